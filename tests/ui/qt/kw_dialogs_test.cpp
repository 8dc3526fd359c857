// The in-house message box, the modal base dialog's close check and the notice
// window with its print button.

#include "ui/qt/kw_dialogs.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "qt_fixture.h"
#include "ui/qt/kw_buttons.h"

namespace quarel::ui {
namespace {

using KwDialoger = testutil::WindowTest;

TEST_F(KwDialoger, AYesNoBoxDefaultsToYesAndEscapeAnswersNoWithTheButtonsInTheirFixedOrder) {
  std::vector<std::string> knapper;
  std::string standard, titel;
  QTimer::singleShot(0, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    titel = box->windowTitle().toStdString();
    for (QAbstractButton *b : box->buttons()) knapper.push_back(b->text().toStdString());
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
}

TEST_F(KwDialoger, TheNoticesPrintButtonClosesWithPrintChosenAndPrintsNothingItself) {
  TMsgDlg m;
  m.Titel = "Meddelelse";
  m.PrintBtn = true;
  m.Txt = {"UDENLANDSKE VIRKSOMHEDER", "", "Linje 3"};
  std::string vist;
  m.VedVisning = [&](QDialog &d) {
    vist = d.findChild<QPlainTextEdit *>(QStringLiteral("Memo"))->toPlainText().toStdString();
    SaveShot(d, QStringLiteral("TMsgDlg"));
    d.findChild<QPushButton *>(QStringLiteral("PrintButton"))->click();
  };
  EXPECT_TRUE(m.Execute());
  EXPECT_TRUE(m.PrintChosen);
  EXPECT_EQ(vist, "UDENLANDSKE VIRKSOMHEDER\n\nLinje 3");
  // The close box answers false and leaves the choice as it was.
  m.VedVisning = [](QDialog &d) { d.reject(); };
  EXPECT_FALSE(m.Execute());
  EXPECT_TRUE(m.PrintChosen);
}

}  // namespace
}  // namespace quarel::ui
