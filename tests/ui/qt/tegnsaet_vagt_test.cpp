#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include "qt_fixture.h"

namespace quarel::ui {
namespace {

using testutil::WindowTest;

class Tegnsaetvagt : public WindowTest {};

// One key of any keyboard layout, at the end of the field.
void TastTegnet(QLineEdit& felt, const QString& tegn) {
  felt.end(false);
  QKeyEvent ned(QEvent::KeyPress, 0, Qt::NoModifier, tegn);
  QKeyEvent op(QEvent::KeyRelease, 0, Qt::NoModifier, tegn);
  QApplication::sendEvent(&felt, &ned);
  QApplication::sendEvent(&felt, &op);
}

TEST_F(Tegnsaetvagt, AFieldRefusesWhatTheUserBringsInThatItCannotStoreAndKeepsWhatTheProgramSet) {
  QWidget w;
  auto* felt = new QLineEdit(&w);
  Activate(w);
  // A folder's name from the file system: shown as it is, and still editable.
  felt->setText(QString::fromUtf8("/home/Świętego"));
  TastTegnet(*felt, QStringLiteral("x"));
  EXPECT_EQ(felt->text(), QString::fromUtf8("/home/Świętegox"));
  TastTegnet(*felt, QString::fromUtf8("Ł"));
  TastTegnet(*felt, QString::fromUtf8("æ"));
  EXPECT_EQ(felt->text(), QString::fromUtf8("/home/Świętegoxæ"));
  EXPECT_TRUE(ui.shown.empty()) << "a typed character is told beside the field";

  felt->clear();
  QApplication::clipboard()->setText(QString::fromUtf8("Ørsted ąb"));
  felt->setFocus();
  QTest::keySequence(felt, QKeySequence::Paste);
  QCoreApplication::processEvents();
  EXPECT_EQ(felt->text(), QString());
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text,
            "Feltet kan ikke indeholde tegnet \"ą\": programmet gemmer tekster i tegnsættet Windows-1252, som ikke har det.");
}

// A field of one line takes no more than its length, and what the user brings in beyond it is refused with the
// reason, as the grids refuse it: a typed key beside the field, a paste in a message, the field then as it was.
// A text the program sets is cut to the length, as the field itself cuts it.
TEST_F(Tegnsaetvagt, AFieldOfOneLineRefusesWhatTheUserBringsInBeyondItsLengthAndCutsTheProgramsText) {
  QWidget w;
  auto* felt = new QLineEdit(&w);
  felt->setMaxLength(5);
  felt->setText(QStringLiteral("ab"));
  felt->setSelection(0, 1);
  Activate(w);
  EXPECT_EQ(Feltlaengde(*felt), 5);
  EXPECT_EQ(felt->selectedText().toStdString(), "a") << "the field as the program left it";

  felt->setText(QStringLiteral("abcdefgh"));
  EXPECT_EQ(felt->text().toStdString(), "abcde");
  EXPECT_TRUE(ui.shown.empty());

  felt->setText(QStringLiteral("abcd"));
  felt->setFocus();
  QApplication::clipboard()->setText(QStringLiteral("xyz"));
  felt->end(false);
  QTest::keySequence(felt, QKeySequence::Paste);
  QCoreApplication::processEvents();
  EXPECT_EQ(felt->text().toStdString(), "abcd");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Feltet kan højst indeholde 5 tegn.");

  TastTegnet(*felt, QStringLiteral("e"));
  TastTegnet(*felt, QStringLiteral("f"));
  EXPECT_EQ(felt->text().toStdString(), "abcde");
  EXPECT_EQ(ui.shown.size(), 1u) << "a typed key is told beside the field";
  EXPECT_EQ(QToolTip::text().toStdString(), "Feltet kan højst indeholde 5 tegn.");
  felt->undo();
  EXPECT_EQ(felt->text().toStdString(), "abcd") << "the field's undo as before";

  // A paste in place of a selection that leaves the text within the length is taken.
  felt->setSelection(1, 3);
  QTest::keySequence(felt, QKeySequence::Paste);
  EXPECT_EQ(felt->text().toStdString(), "axyz");
  EXPECT_EQ(ui.shown.size(), 1u);
}

TEST_F(Tegnsaetvagt, FieldsWithRulesOfTheirOwnAndTheToolkitsFileDialogAreLeftAlone) {
  QWidget w;
  auto* tal = new QLineEdit(&w);
  auto* egen = new QIntValidator(0, 99, tal);
  tal->setValidator(egen);
  Activate(w);
  EXPECT_EQ(tal->validator(), egen);

  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.show();
  auto* navn = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(navn, nullptr);
  EXPECT_EQ(navn->validator(), nullptr) << "a file name is the file system's";
  dialog.hide();
}

}  // namespace
}  // namespace quarel::ui
