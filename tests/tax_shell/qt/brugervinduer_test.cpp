/*
 * Drives the operator login, the operator list and the customer number dialog as real windows and
 * checks their texts, results and stored data. Button handlers are called directly, and message
 * boxes take the answers queued beforehand in ui, which also records the texts shown. The user
 * dialog, which runs modally, is operated from a zero timer set before the call that opens it.
 */
#include "tax_shell/qt/brugervinduer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

#include "customer_data/system_opsaetning.h"
#include "platform/folders.h"
#include "tax_shell/hovedvindue.h"
#include "ui/qt/qt_fixture.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;

class Brugervinduer : public ui::testutil::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    cd::Stier.SystemSti = folders.program();
    platform::ensureFolder(folders.program());
  }
  // Stier and Hoved are globals that outlive the test, so the paths and the current operator are
  // reset here before the base class tears down.
  void TearDown() override {
    cd::Stier = {};
    Hoved.OperatoerInitialer.clear();
    Hoved.OperatoerNavn.clear();
    WindowTest::TearDown();
  }
};

TEST_F(Brugervinduer, LoginCreatesAnUnknownOperatorThroughTheUserDialog) {
  TfLogon logon;
  logon.Forbered("");
  EXPECT_EQ(logon.windowTitle(), QStringLiteral("Opstart"));
  EXPECT_TRUE(logon.UserId->text().isEmpty());
  EXPECT_FALSE(logon.cbGem->isChecked());
  logon.show();
  SaveShot(logon, QStringLiteral("login"));
  logon.UserId->setText(QStringLiteral("ABC"));
  // Answers the question whether to create ABC; queued first, because the question comes up inside
  // KWOk1Click.
  ui.queueAnswer(platform::Answer::Yes);
  bool vist = false;
  // KWOk1Click does not return while the user dialog is open, so this runs from that dialog's own
  // event loop. A failed ASSERT leaves only the lambda; vist tells the test whether it got past
  // the window check.
  QTimer::singleShot(0, [&] {
    auto* bruger = qobject_cast<TfBruger*>(QApplication::activeModalWidget());
    ASSERT_NE(bruger, nullptr);
    vist = true;
    EXPECT_EQ(bruger->windowTitle(), QStringLiteral("Brugeroprettelse"));
    EXPECT_EQ(bruger->edId->text(), QStringLiteral("ABC"));
    EXPECT_FALSE(bruger->edId->isEnabled());
    SaveShot(*bruger, QStringLiteral("brugeroprettelse"));
    bruger->KWOk1Click();  // an empty name is refused
    EXPECT_TRUE(bruger->isVisible());
    bruger->edNavn->setText(QStringLiteral("Anne Berit Cort"));
    bruger->KWOk1Click();
  });
  logon.KWOk1Click();
  EXPECT_TRUE(vist);
  EXPECT_EQ(logon.result(), QDialog::Accepted);
  EXPECT_EQ(logon.Bruger(), (Operatoer{"ABC", "Anne Berit Cort"}));
  ASSERT_GE(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].text, "Bruger (ABC) findes ikke. Ønsker du at oprette bruger?");
  EXPECT_EQ(ui.shown[1].text, "Brugers navn skal udfyldes. Prøv igen.");
}

TEST_F(Brugervinduer, UserListRefusesDeletingTheCurrentOperator) {
  Operatoer aktuel;
  // KL is created before ABC, so the order checked in the list below comes from sorting and not
  // from insertion.
  for (const char* id : {"KL", "ABC"}) {
    ui.queueAnswer(platform::Answer::Yes);
    ASSERT_EQ(KontrollerBruger(id, false, [id](const std::string&) { return std::optional<std::string>(std::string("Navn ") + id); },
                               aktuel),
              LogonUdfald::Ok);
  }
  Hoved.OperatoerInitialer = "ABC";
  TfBrugLst liste;
  EXPECT_EQ(liste.windowTitle(), QString::fromUtf8("Brugerhåndtering"));
  ASSERT_EQ(liste.OprList->topLevelItemCount(), 2);
  // Sorted by the initials; the first line selected.
  EXPECT_EQ(liste.OprList->currentItem()->text(0), QStringLiteral("ABC"));
  liste.show();
  SaveShot(liste, QStringLiteral("brugerhaandtering"));
  liste.DelBtnClick();
  EXPECT_EQ(ui.shown.back().text, "Du kan ikke slette dig selv som bruger!");
  // The second line is KL, which is not the current operator. With the Yes queued it is deleted,
  // and the file read afresh holds ABC alone.
  liste.OprList->setCurrentItem(liste.OprList->topLevelItem(1));
  ui.queueAnswer(platform::Answer::Yes);
  liste.DelBtnClick();
  ASSERT_EQ(liste.OprList->topLevelItemCount(), 1);
  EXPECT_EQ(LaesOperatoerer(BrugerFil()), (std::vector<Operatoer>{{"ABC", "Navn ABC"}}));
}

TEST_F(Brugervinduer, TheCustomerNumberDialogRemembersTheTypedNumber) {
  {
    TfTastNr dialog;
    dialog.Forbered("4");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Indtast kundenummer..."));
    EXPECT_EQ(dialog.width(), 350);
    EXPECT_EQ(dialog.edKundeNr->lineEdit()->maxLength(), 76);
    EXPECT_TRUE(dialog.edKundeNr->currentText().isEmpty());
    EXPECT_EQ(dialog.HentFilnavn(), "");  // the customer list
    dialog.show();
    // kl.77 gives the file name KL77.4D1: the dot is dropped, the letters become capitals and the
    // extension is added. The list offered next time keeps the text as it was typed.
    dialog.edKundeNr->setEditText(QStringLiteral("kl.77"));
    SaveShot(dialog, QStringLiteral("indtast-kundenummer"));
    dialog.KWBmpBtn1Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.HentFilnavn(), "KL77.4D1");
  }
  // The next dialog offers the number again, its text still empty.
  TfTastNr igen;
  igen.Forbered("4");
  ASSERT_EQ(igen.edKundeNr->count(), 1);
  EXPECT_EQ(igen.edKundeNr->itemText(0), QStringLiteral("kl.77"));
  EXPECT_TRUE(igen.edKundeNr->currentText().isEmpty());
}

}  // namespace
}  // namespace quarel::tax_shell
