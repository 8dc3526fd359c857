/*
 * Drives the Qt controls and small dialogs of the program as a user would, with clicks, typed keys
 * and changes of focus. Edits that react to losing focus are tested in an active window with a
 * second box to move to. Dialogs that block inside Execute or ask are answered by a zero timer
 * started beforehand, which fires once the dialog's own event loop runs. The last test uses a
 * small business object and a dialog made for it, and the fixture's ui supplies the queued
 * answers.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "base/exceptions.h"
#include "base/sys_regi.h"
#include "qt_fixture.h"
#include "ui/qt/business_forms.h"
#include "ui/qt/calculator.h"
#include "ui/qt/caption_text_width.h"
#include "ui/qt/history_combo.h"
#include "ui/qt/just_edit.h"
#include "ui/qt/person_valg.h"
#include "ui/qt/popup.h"
#include "ui/qt/progress_dlg.h"
#include "ui/qt/qt_user_interaction.h"

namespace quarel::ui {
namespace {

using testutil::WindowTest;

class Controls : public WindowTest {};

// Searches all descendants by objectName, not by the text on the button. findChild gives null when
// no button has that name, so the name must match exactly.
QPushButton* Button(QWidget& w, const char* name) { return w.findChild<QPushButton*>(QString::fromLatin1(name)); }

TEST_F(Controls, CalculatorButtonsKeysAndMemoryPanel) {
  QWidget owner;
  TCalcDlg dlg(&owner);
  // The refused number must leave the setting as it was, at 0.
  EXPECT_THROW(dlg.SetDecimals(7), base::Exception);
  EXPECT_EQ(dlg.Decimals(), 0);
  dlg.Execute();
  TCalculator& calc = *dlg.Form();
  EXPECT_EQ(calc.windowTitle(), QStringLiteral("Lommeregner"));
  EXPECT_EQ(calc.property("Tag").toInt(), 999);
  // 12 + 3 = 15. The 5 typed next starts a new number instead of extending the result, so 5 - 8
  // gives -3.
  for (const char* name : {"Button1", "Button2", "ButtonAdd", "Button3", "ButtonEq"}) Button(calc, name)->click();
  EXPECT_EQ(calc.DisplayText(), QStringLiteral("15"));
  QTest::keyClicks(&calc, "5-8");
  QTest::keyClick(&calc, Qt::Key_Return);
  EXPECT_EQ(calc.DisplayText(), QStringLiteral("-3"));

  const int narrow = calc.width();
  QPushButton* mem = Button(calc, "MemBtn");
  mem->click();
  EXPECT_EQ(mem->text(), QStringLiteral("<<"));
  EXPECT_GT(calc.width(), narrow);
  EXPECT_FALSE(calc.findChild<QWidget*>(QStringLiteral("Panel1"))->isHidden());
  // Stores the -3 on display. Closing the calculator later clears the display, but the memory must
  // still hold this number.
  Button(calc, "Store1Btn")->click();
  mem->click();
  EXPECT_EQ(calc.width(), narrow);
  EXPECT_TRUE(calc.findChild<QWidget*>(QStringLiteral("Panel1"))->isHidden());

  dlg.CloseCalculator();  // clears, hides, keeps the memories
  EXPECT_FALSE(calc.isVisible());
  EXPECT_EQ(calc.DisplayText(), QStringLiteral("0"));
  EXPECT_EQ(calc.Engine().Memory(1), -3);
  dlg.Execute();
  EXPECT_EQ(dlg.Form(), &calc);  // one calculator per program
}

TEST_F(Controls, NumericEditShowsBareDigitsWhileEditedAndTheNumberOtherwise) {
  QWidget form;
  auto* edit = new TJustEdit(&form);
  auto* other = new QLineEdit(&form);
  auto* layout = new QVBoxLayout(&form);
  layout->addWidget(edit);
  layout->addWidget(other);
  // The rules are set before the text, so that SetText already writes the number with separators
  // and two decimals.
  edit->Rules().SetComma(true);
  edit->Rules().SetDecimals(2);
  edit->SetAlignment(TAlignment::taRightJustify);
  edit->SetText("1234567");
  EXPECT_EQ(edit->Text(), "1.234.567,00");
  EXPECT_EQ(edit->ValueDouble(), 1234567);
  // Qt gives a widget keyboard focus only in an active window, and the edit changes its text on
  // focus coming and going.
  Activate(form);
  edit->setFocus();
  EXPECT_EQ(edit->text(), QStringLiteral("1234567,00"));
  QTest::keyClicks(edit, "98x,5,");  // the whole text is selected and replaced; "x" and a second "," refused
  EXPECT_EQ(edit->text(), QStringLiteral("98,5"));
  // Leaving the box fills the typed 98,5 up to two decimals.
  other->setFocus();
  EXPECT_EQ(edit->text(), QStringLiteral("98,50"));
  EXPECT_EQ(edit->ValueDouble(), 1234567);  // typing does not change the value
}

TEST_F(Controls, HistoryComboRemembersATypedWordOnceTrimmed) {
  QWidget form;
  auto* combo = new THistoryCombo(QStringLiteral("fDataSti"), &form);
  auto* other = new QLineEdit(&form);
  auto* layout = new QVBoxLayout(&form);
  layout->addWidget(combo);
  layout->addWidget(other);
  combo->SetIniFileName(QStringLiteral("x"));
  combo->SetIniSectionName(QStringLiteral("Mapper"));
  Activate(form);
  combo->setFocus();
  combo->setEditText(QStringLiteral("  Kunder  "));
  other->setFocus();
  // Leaving the box a second time with the same word must not add it again, hence the count of 1
  // below.
  combo->setFocus();
  other->setFocus();
  ASSERT_EQ(combo->count(), 1);
  EXPECT_EQ(combo->itemText(0), QStringLiteral("Kunder"));
  delete combo;  // the list is written when the box goes away
  // The name given to the constructor and the section name make up the key, and the first word is
  // stored under "1".
  EXPECT_EQ(base::ReadStrFromRegDB(0, base::GetAppRegKey("fDataSti\\Mapper"), "1", ""), "Kunder");
}

TEST_F(Controls, PersonChooserAnswersCancelOrThePersonChosen) {
  TPersonValg valg;
  valg.SetTexts(QStringLiteral("Hans"), QString());
  // Execute does not return until the dialog is closed, so the checks and the click are queued
  // first. The lambda may hold valg by reference because it runs while Execute is still waiting.
  QTimer::singleShot(0, [&] {
    ASSERT_NE(valg.Form(), nullptr);
    EXPECT_EQ(valg.Form()->radPers1()->text(), QStringLiteral("Person 1  (Hans)"));
    // Without a name the parentheses are left out too, while both blanks after the number stay.
    EXPECT_EQ(valg.Form()->radPers2()->text(), QStringLiteral("Person 2  "));
    EXPECT_TRUE(valg.Form()->HelpBtn()->isHidden());
    Button(*valg.Form(), "KWBmpBtn2")->click();
  });
  EXPECT_EQ(valg.Execute(), platform::Answer::Cancel);

  QTimer::singleShot(0, [&] {
    valg.Form()->radPers2()->setChecked(true);
    Button(*valg.Form(), "KWBmpBtn1")->click();
  });
  EXPECT_EQ(valg.Execute(), platform::Answer::Ok);
  EXPECT_EQ(valg.GetPerson(), 2);
}

// A step that counts thousands of files through the popup: the popup always holds the newest count, but
// is not painted anew for each; another text is painted at once.
TEST_F(Controls, APopupCountingFilesHoldsTheNewestCountWithoutARepaintForEach) {
  TfPopup popup;
  auto* label = popup.findChild<QLabel*>(QStringLiteral("Label1"));
  ASSERT_NE(label, nullptr);
  // Counts paint events on their way to the label. Returning false lets each event go on, so the
  // label is painted as usual. The filter is declared after the popup and is therefore destroyed
  // first; QObject then takes it off the label by itself.
  struct Maling : QObject {
    int antal = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++antal;
      return false;
    }
  } maling;
  label->installEventFilter(&maling);
  const auto tekst = [](int i) { return QStringLiteral("Opbygger kundeliste fra /data/2014. Antal: %1").arg(i); };
  popup.ShowPopup(tekst(1));
  // The first text was painted before ShowPopup returned, as the test runs no event loop itself.
  // Later counts are measured from here.
  const int foerste = maling.antal;
  EXPECT_GE(foerste, 1);
  for (int i = 2; i <= 500; ++i) {
    popup.ShowPopup(tekst(i));
    ASSERT_EQ(popup.Text(), tekst(i));
  }
  // A repaint every tenth of a second at most: far fewer than the counts.
  EXPECT_LT(maling.antal - foerste, 50);
  const int foerAndenTekst = maling.antal;
  popup.ShowPopup(QStringLiteral("Gemmer kundelisten..."));
  EXPECT_GT(maling.antal, foerAndenTekst);
  EXPECT_EQ(label->text(), QStringLiteral("Gemmer kundelisten..."));
  popup.HidePopup();
}

TEST_F(Controls, PopupProgressAndBusyCursor) {
  QtUserInteraction qtUi;
  qtUi.showWaiting("Opbygger kundeliste...");
  TfPopup& popup = qtUi.Popup();
  EXPECT_TRUE(popup.isVisible());
  EXPECT_EQ(popup.Text(), QStringLiteral("Opbygger kundeliste..."));
  EXPECT_EQ(popup.windowTitle(), QStringLiteral("Quarel:Zori 2014 Skattemodul"));
  // The popup must have room for the whole window title, even when the text inside is shorter.
  EXPECT_GE(popup.width(), CaptionTextWidth("Quarel:Zori 2014 Skattemodul") + 8);
  EXPECT_NE(QApplication::overrideCursor(), nullptr);
  qtUi.hideWaiting();
  EXPECT_FALSE(popup.isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // The calls nest: the depth goes 0, 1, 2, 1, and the cursor is still set because one true is
  // unanswered. The next false brings it to 0, and one more leaves it there instead of going
  // below.
  qtUi.setBusy(false);  // nothing to restore
  qtUi.setBusy(true);
  qtUi.setBusy(true);
  qtUi.setBusy(false);
  EXPECT_NE(QApplication::overrideCursor(), nullptr);
  qtUi.setBusy(false);
  qtUi.setBusy(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(qtUi.BusyDepth(), 0);

  TfProgressDlg progress;
  EXPECT_EQ(progress.size(), QSize(380, 139));
  // 1 of 3 is 33.3 percent and shown as 33; 4 of 3 would be 133.
  VisProgress(progress, 1, 3);
  EXPECT_EQ(progress.Gauge1().Progress(), 33);
  VisProgress(progress, 4, 3);  // above 100 %: left as it was
  EXPECT_EQ(progress.Gauge1().Progress(), 33);
}

TEST_F(Controls, QuestionsHaveDanishButtonsAndTheDefaultFocused) {
  QtUserInteraction qtUi;
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Quarel:Zori 2014 Skattemodul"));
    QStringList captions;
    for (QAbstractButton* b : box->buttons()) captions << b->text();
    // Sorted because the order of the buttons in a message box depends on the platform's style.
    // The ampersand marks the shortcut letter and sorts before the A of Annuller.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nej"), QStringLiteral("Annuller")}));
    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("&Nej"));
    EXPECT_EQ(box->escapeButton()->text(), QStringLiteral("Annuller"));
    box->defaultButton()->click();
  });
  EXPECT_EQ(qtUi.ask(platform::MessageKind::Information, "", "Skal ændringerne gemmes?",
                     platform::Yes | platform::No | platform::Cancel, platform::Answer::No),
            platform::Answer::No);
}

TEST_F(Controls, CaptionWidthAndControlTexts) {
  // Widths depend on the font in use, so two are compared instead of expecting a fixed number.
  EXPECT_GT(CaptionTextWidth("Lommeregner"), CaptionTextWidth("L"));
  EXPECT_EQ(CaptionTextWidth(""), 0);

  QLineEdit edit(QStringLiteral("Hansen"));
  QCheckBox check;
  check.setChecked(true);
  QRadioButton radio;
  QSlider slider;
  EXPECT_EQ(GetVisualControlStr(edit), "Hansen");
  // A check box or radio button has its state written as a marker text, not its caption. A control
  // of a kind the function does not know raises an error naming its class.
  EXPECT_EQ(GetVisualControlStr(check), "@@TRUE@@");
  EXPECT_EQ(GetVisualControlStr(radio), "@@FALSE@@");
  try {
    GetVisualControlStr(slider);
    FAIL() << "no error";
  } catch (const base::Exception& e) {
    EXPECT_STREQ(e.what(), "'QSlider' is unsupported in 'GetVisualControlStr'");
  }
}

// A dialog for one name, on the modal business-object dialog.
class TNavn : public TBusinessObjClass<TNavn, TBusinessObj> {
 public:
  using TBusinessObjClass::TBusinessObjClass;
  std::string Navn;
  void Assign(const TBusinessObj& src, int mode, int extra, int context) override {
    // The base part is copied first, then the name. The cast is unchecked, so src must be a TNavn.
    TBusinessObjClass::Assign(src, mode, extra, context);
    Navn = static_cast<const TNavn&>(src).Navn;
  }
};

// Carries the name between a TNavn and one line edit. Both casts are unchecked, so the dialog may
// only be given a TNavn. QLineEdit clears its modified flag in setText and sets it when the user
// types, so filling the box does not count as a change.
class NavnDialog : public TfModalAnc {
 public:
  QLineEdit* edit;
  explicit NavnDialog() : TfModalAnc(QStringLiteral("fNavn")) {
    edit = new QLineEdit(ClientPanel());
    (new QVBoxLayout(ClientPanel()))->addWidget(edit);
  }
  void ObjToControls(TBusinessObj& o) override { edit->setText(QString::fromStdString(static_cast<TNavn&>(o).Navn)); }
  void ControlsToObj(TBusinessObj& o) override { static_cast<TNavn&>(o).Navn = edit->text().toStdString(); }
  bool IsModified() override { return edit->isModified(); }
};

TEST_F(Controls, ModalDialogAsksBeforeCancelDropsAChange) {
  TNavn navn;
  navn.Navn = "Hansen";
  NavnDialog d;
  d.EditObject(navn);
  Activate(d);
  EXPECT_EQ(d.edit->text(), QStringLiteral("Hansen"));
  EXPECT_EQ(d.btnCancel()->text(), QStringLiteral("Annuller"));
  EXPECT_EQ(d.focusWidget(), d.edit);  // the dialog opens in its first field, the buttons come after it
  // The focus chain also holds widgets that Tab passes over, so these are skipped to find where
  // Tab would really go.
  QWidget* next = d.edit->nextInFocusChain();
  while ((next->focusPolicy() & Qt::TabFocus) == 0) next = next->nextInFocusChain();
  EXPECT_EQ(next, d.btnOK());
  // End puts the cursor after the text and drops any selection; otherwise the typed letters could
  // replace the name instead of making Hansensen.
  QTest::keyClick(d.edit, Qt::Key_End);
  QTest::keyClicks(d.edit, "sen");
  // Cancel as the answer keeps the dialog open with the change in it. Yes, queued further down,
  // stores the change and closes.
  ui.queueAnswer(platform::Answer::Cancel);
  d.btnCancel()->click();
  EXPECT_TRUE(d.isVisible());
  ui.queueAnswer(platform::Answer::Yes);
  d.btnCancel()->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(navn.Navn, "Hansensen");
}

}  // namespace
}  // namespace quarel::ui
