#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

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
