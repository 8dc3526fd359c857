// The keys a user presses inside an amount cell that is being edited: the editor's own keys act on its
// text, the main window's shortcuts store the cell first and then run, and wrong input is refused with a
// message. The program goes on running through all of it.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QToolTip>
#include <filesystem>

#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;

class Taster : public E2E {
 protected:
  ui::GridView* gitter = nullptr;

  void SetUp() override {
    Start();
    OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
    gitter = &AabnGitter(*this, {"Rediger", "Personlig indkomst"});
    GaaTilFelt(*gitter, "201");
  }
  QLineEdit* Editor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
};

TEST_F(Taster, TheEditorsOwnKeysActOnItsText) {
  Tast("12345");
  QLineEdit* editor = Editor();
  ASSERT_NE(editor, nullptr) << "typing did not open the cell's editor";
  Tryk(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(editor->selectedText().toStdString(), "12345");
  Tryk(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "12345");
  Tryk(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(editor->text().toStdString(), "");
  Tryk(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor->text().toStdString(), "12345");
  Tast("6");
  Tryk(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor->text().toStdString(), "12345");
  Tryk(Qt::Key_Return);
  EXPECT_EQ(CelleTekst(*this, {"Rediger", "Personlig indkomst"}, "201"), "12.345");
}

TEST_F(Taster, TheMainWindowsShortcutsStoreTheCellFirst) {
  Tast("400000");
  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "NytKundeNr", "20002");
    Knap(d, "OK")->click();
  });
  Tryk(Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(VentPaa([this] { return !Hoved().Model().FIkkeGemt; })) << "Ctrl+S did not save the customer";
  EXPECT_TRUE(fs::exists(DataMappe() + "/20002.4D1"));
  EXPECT_FALSE(Hoved().Model().IsModified()) << "the typed wage was not stored before the save";
  EXPECT_EQ(CelleTekst(*this, {"Rediger", "Personlig indkomst"}, "201"), "400.000");

  // Ctrl+O from inside an edit: the cell is stored and the open command asks for a customer.
  GaaTilFelt(AabnGitter(*this, {"Rediger", "Personlig indkomst"}), "201");
  Tast("1");
  haand.Svar("Ønskes ændringerne gemt før indlæsning af ny kunde?", "Annuller");
  Tryk(Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(haand.HarSet("Ønskes ændringerne gemt før indlæsning af ny kunde?"));
  EXPECT_EQ(CelleTekst(*this, {"Rediger", "Personlig indkomst"}, "201"), "1");

  // A key that nothing binds is passed over without ending the program.
  GaaTilFelt(AabnGitter(*this, {"Rediger", "Personlig indkomst"}), "201");
  Tast("2");
  Tryk(Qt::Key_F11, Qt::ControlModifier);
  Tryk(Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
  Tryk(Qt::Key_Escape);
}

TEST_F(Taster, WrongInputIsRefusedWithAMessage) {
  Tast("12a");
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->text().toStdString(), "12");
  EXPECT_TRUE(QToolTip::isVisible() && QToolTip::text().contains(QStringLiteral("beløb")))
      << "no message for a letter: " << QToolTip::text().toStdString();
  Tryk(Qt::Key_Escape);

  // The largest amount a field takes has ten digits: an eleventh is refused as it is typed.
  GaaTilFelt(AabnGitter(*this, {"Rediger", "Personlig indkomst"}), "201");
  QToolTip::hideText();
  Tast("99999999999");
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->text().toStdString(), "9999999999");
  EXPECT_TRUE(QToolTip::isVisible() && QToolTip::text().contains(QStringLiteral("10 cifre")))
      << "no message for an eleventh digit: " << QToolTip::text().toStdString();
  Tryk(Qt::Key_Return);
  EXPECT_EQ(CelleTekst(*this, {"Rediger", "Personlig indkomst"}, "201"), "9.999.999.999");
}

// Alt and the letter of a page of the window the user is in shows that page, every time: the page "&Fradrag i
// personlig indkomst" and the menu "&Fil" are both marked F. (Outside the window Alt+F opens "Fil".)
TEST_F(Taster, AltAndAPagesLetterShowsThatPageEveryTime) {
  QMdiSubWindow* vindue = Hoved().Area()->activeSubWindow();
  ASSERT_NE(vindue, nullptr);
  auto* sider = vindue->findChild<QTabWidget*>();
  ASSERT_NE(sider, nullptr);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Tryk(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(sider->currentIndex(), 1) << "Alt+F";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Alt+F opened a menu";
    if (QWidget* aaben = QApplication::activePopupWidget()) aaben->close();
    Tryk(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(sider->currentIndex(), 0) << "Alt+P";
  }
}

}  // namespace
}  // namespace quarel::e2e
