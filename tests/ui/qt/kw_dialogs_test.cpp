// The in-house message box, the modal base dialogs' close check and the notice
// window with its print button.

#include "ui/qt/kw_dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "qt_fixture.h"
#include "ui/qt/kw_buttons.h"
#include "ui/qt/sdi_main.h"

namespace quarel::ui {
namespace {

using KwDialoger = testutil::WindowTest;

TEST_F(KwDialoger, AYesNoBoxDefaultsToYesAndEscapeAnswersNoWithTheButtonsInTheirFixedOrder) {
  std::vector<std::string> knapper;
  std::string standard, titel;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    titel = box->windowTitle().toStdString();
    for (QAbstractButton* b : box->buttons()) knapper.push_back(b->text().toStdString());
    standard = box->defaultButton() != nullptr ? box->defaultButton()->text().toStdString() : "";
    QTest::keyClick(box, Qt::Key_Escape);
  });
  // Asked for No before Yes: shown Yes, No all the same.
  EXPECT_EQ(KwMessageDlg("Er dette i orden?", KwDlgType::Bekraeft, platform::No | platform::Yes), platform::Answer::No);
  EXPECT_EQ(titel, "Bekræft");
  EXPECT_EQ(standard, "&Ja");
  EXPECT_EQ(knapper, (std::vector<std::string>{"&Ja", "&Nej"}));
}

class AendretDialog : public TfKWDlg {
 public:
  AendretDialog() : TfKWDlg(QStringLiteral("TestDlg")) {}
  bool ErAendret() override { return aendret; }
  void GemDialog() override { ++gemt; }
  void InitDialog() override { ++initieret; }
  bool aendret = true;
  int gemt = 0;
  int initieret = 0;
};

TEST_F(KwDialoger, ClosingAChangedDialogWithoutOKAsksWhetherToSave) {
  struct Tilfaelde {
    platform::Answer svar;
    bool lukket;
    int gemt;
  };
  for (const Tilfaelde t : {Tilfaelde{platform::Answer::Cancel, false, 0}, Tilfaelde{platform::Answer::No, true, 0},
                            Tilfaelde{platform::Answer::Yes, true, 1}}) {
    AendretDialog d;
    d.show();
    d.show();  // a second showing does not initialise again
    ui.shown.clear();
    ui.queueAnswer(t.svar);
    d.reject();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Gem ændringer?");
    EXPECT_EQ(d.isVisible(), !t.lukket);
    EXPECT_EQ(d.gemt, t.gemt);
    EXPECT_EQ(d.initieret, 1);
  }
  // Unchanged: OK closes without storing or asking.
  AendretDialog d;
  d.aendret = false;
  d.show();
  ui.shown.clear();
  d.bnxOK()->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.gemt, 0);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(d.bnxOK()->size(), QSize(75, 25));
  // A dialog border: the size of the first showing is kept.
  EXPECT_EQ(d.minimumSize(), d.maximumSize());
}

// A dialog with two entry fields, one of them checked, and an editable combo
// box, whose line edit is no entry field of the dialog.
class FeltDialog : public TfOvcDlg {
 public:
  FeltDialog() : TfOvcDlg(QStringLiteral("FeltDlg")) {
    auto* lag = new QVBoxLayout(Indhold());
    navn = new QLineEdit(Indhold());
    postnr = new QLineEdit(Indhold());
    postnr->setInputMask(QStringLiteral("9999"));
    kombi = new QComboBox(Indhold());
    kombi->setEditable(true);
    lag->addWidget(navn);
    lag->addWidget(postnr);
    lag->addWidget(kombi);
    SetEntryCheck(navn, [](const QString& t) { return t == "x" ? std::string("Navnet må ikke være x.") : ""; });
  }
  void InitDialog() override {
    navn->setText(QStringLiteral("Hansen"));
    postnr->setText(QStringLiteral("8000"));
  }
  void GemDialog() override { ++gemt; }
  QLineEdit* navn;
  QLineEdit* postnr;
  QComboBox* kombi;
  int gemt = 0;
};

TEST_F(KwDialoger, TheEntryFieldDialogReadsTwoDigitYearsFrom1900WhereAChildWindowReadsThemFrom2000) {
  FeltDialog d;
  TfKWSDICh barn(QStringLiteral("Barn"));
  struct Tilfaelde {
    int aar, dialog, vindue;
  };
  for (const Tilfaelde t :
       {Tilfaelde{0, 1900, 2000}, Tilfaelde{14, 1914, 2014}, Tilfaelde{99, 1999, 2099}, Tilfaelde{2014, 2014, 2014}}) {
    EXPECT_EQ(d.FullYear(t.aar), t.dialog) << t.aar;
    EXPECT_EQ(barn.FullYear(t.aar), t.vindue) << t.aar;
  }
  EXPECT_EQ(d.Epoch(), 1900);
  EXPECT_EQ(barn.Epoch(), 2000);
  // The controller's tables are the standard ones, not the child window's.
  EXPECT_TRUE(d.OvcControllerMaster()->IsActive("Default"));
  EXPECT_FALSE(d.OvcControllerMaster()->IsActive("Grid"));
  EXPECT_NE(d.OvcControllerMaster(), barn.OvcControllerMaster());
}

TEST_F(KwDialoger, TheEntryFieldDialogIsChangedByAnEditedFieldAndKeptOpenOnTheFirstInvalidOne) {
  // Unchanged (filled by InitDialog, typing in the combo box): Escape closes at
  // once, asking and storing nothing.
  {
    FeltDialog d;
    Activate(d);
    QTest::keyClicks(d.kombi, "abc");
    ui.shown.clear();
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(d.gemt, 0);
  }
  // An invalid name: OK keeps the dialog open with the field's error, focus on
  // the field; Escape then asks "Gem ændringer?" again.
  FeltDialog d;
  Activate(d);
  d.navn->selectAll();
  QTest::keyClicks(d.navn, "x");
  d.postnr->setFocus();
  ui.shown.clear();
  d.bnxOK()->click();
  EXPECT_TRUE(d.isVisible());
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Navnet må ikke være x.");
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Error);
  EXPECT_TRUE(d.navn->hasFocus());
  EXPECT_EQ(d.gemt, 0);
  ui.shown.clear();
  ui.queueAnswer(platform::Answer::Cancel);
  QTest::keyClick(&d, Qt::Key_Escape);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Gem ændringer?");
  EXPECT_TRUE(d.isVisible());
  // A postal code that does not fill its mask is refused before the name's own
  // check; mended, OK stores once and closes.
  d.navn->selectAll();
  QTest::keyClicks(d.navn, "Jensen");
  d.postnr->clear();
  QTest::keyClicks(d.postnr, "80");
  ui.shown.clear();
  d.bnxOK()->click();
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Feltet indeholder ikke en gyldig værdi.");
  EXPECT_TRUE(d.postnr->hasFocus());
  d.postnr->setText(QStringLiteral("8000"));
  d.bnxOK()->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.gemt, 1);
}

TEST_F(KwDialoger, ARefusedEntryFieldShowsInTheWindowColoursUnlessOthersAreGiven) {
  FeltDialog d;
  Activate(d);
  const QColor tekst = d.navn->palette().color(QPalette::Text);
  d.navn->selectAll();
  QTest::keyClicks(d.navn, "x");
  d.bnxOK()->click();
  EXPECT_EQ(d.navn->palette().color(QPalette::Text), tekst);
  d.SetErrorColors(clRed, clWindow);
  d.bnxOK()->click();
  EXPECT_EQ(d.navn->palette().color(QPalette::Text), QColor(Qt::red));
  // Typing takes the error colours away again.
  QTest::keyClicks(d.navn, "y");
  EXPECT_EQ(d.navn->palette().color(QPalette::Text), tekst);
}

TEST_F(KwDialoger, TheNoticesPrintButtonClosesWithPrintChosenAndPrintsNothingItself) {
  TMsgDlg m;
  m.Titel = "Meddelelse";
  m.PrintBtn = true;
  m.Txt = {"UDENLANDSKE VIRKSOMHEDER", "", "Linje 3"};
  std::string vist;
  m.VedVisning = [&](QDialog& d) {
    vist = d.findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->toPlainText().toStdString();
    SaveShot(d, QStringLiteral("TMsgDlg"));
    d.findChild<QPushButton*>(QStringLiteral("PrintButton"))->click();
  };
  EXPECT_TRUE(m.Execute());
  EXPECT_TRUE(m.PrintChosen);
  EXPECT_EQ(vist, "UDENLANDSKE VIRKSOMHEDER\n\nLinje 3");
  // The close box answers false and leaves the choice as it was.
  m.VedVisning = [](QDialog& d) { d.reject(); };
  EXPECT_FALSE(m.Execute());
  EXPECT_TRUE(m.PrintChosen);
}

}  // namespace
}  // namespace quarel::ui
