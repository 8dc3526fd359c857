/*
 * Takes the window for choosing a customer's numbered files through opening, adding a number and
 * moving the selection. The number is the last digit of the file name, and the list is built from
 * the files in the folder given to SaetMappe. VisNy stands in for showing the dialog for a new
 * number, so it has to be set before btnNewClick.
 */
#include "tax_shell/qt/loebenummervinduer.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>

#include "customer_data/prvd_small_blocks.h"
#include "support/temp_dir.h"
#include "ui/qt/qt_fixture.h"

namespace quarel::tax_shell {
namespace {

class Loebenummervinduer : public ui::testutil::WindowTest {};

TEST_F(Loebenummervinduer, NewNumberFromTheOfferedOnesAndNoDeletingOfNumberOne) {
  quarel::testing::TempDir dir;
  // The gap at 3 and 4 separates the first free number from the one after the highest in use.
  for (const int nr : {1, 2, 5}) {
    customer_data::TPrvdLbnrKommentarObj blok;
    blok.Kommentar.SetValue(nr == 1 ? "Selvangivelse" : "Variant " + std::to_string(nr));
    ASSERT_TRUE(customer_data::GemLbnrKommentar(dir.file("1234567.4D" + std::to_string(nr)), blok));
  }
  TLbNrDlg dlg;
  dlg.SaetMappe(dir.path());
  TfLbNrValg valg(dlg);
  valg.SaetFilnavn("1234567.4D1");
  EXPECT_EQ(valg.windowTitle(), QString::fromUtf8("Løbenummer for kundenr. 1234567"));
  ASSERT_EQ(valg.lbLbNr->count(), 3);
  EXPECT_EQ(valg.lbLbNr->item(0)->text(), QStringLiteral(" 1 Selvangivelse"));
  EXPECT_FALSE(valg.btnDelete->isEnabled());

  valg.VisNy = [](TfLbNrNew& ny) {
    QStringList tilbudt;
    for (int i = 0; i < ny.cbxLbNr->count(); ++i) tilbudt << ny.cbxLbNr->itemText(i);
    // Of 1 to 9, the used 1, 2 and 5 are left out. The preselected 6 follows the highest used
    // number, although 3 is free.
    EXPECT_EQ(tilbudt, (QStringList{"3", "4", "6", "7", "8", "9"}));
    EXPECT_EQ(ny.cbxLbNr->currentText(), QStringLiteral("6"));
    SaveShot(ny, QStringLiteral("loebenummer_ny"));
    ny.VaelgNr(3);
    ny.edKommentar->setText(QStringLiteral("Uden fradrag"));
    return true;
  };
  valg.btnNewClick();
  EXPECT_TRUE(std::filesystem::exists(dir.file("1234567.4D3")));
  ASSERT_EQ(valg.lbLbNr->count(), 4);
  EXPECT_EQ(valg.lbLbNr->currentItem()->text(), QStringLiteral(" 3 Uden fradrag"));
  EXPECT_TRUE(valg.btnDelete->isEnabled());
  EXPECT_EQ(valg.HentValgtFilnavn(), "1234567.4D3");

  // A typed number that was not offered is no new number.
  valg.VisNy = [](TfLbNrNew& ny) {
    // Number 5 already has a file, so no row is added even though VisNy returns true.
    ny.cbxLbNr->setEditText(QStringLiteral("5"));
    return true;
  };
  valg.btnNewClick();
  EXPECT_EQ(valg.lbLbNr->count(), 4);

  valg.lbLbNr->setCurrentRow(0);
  EXPECT_FALSE(valg.btnDelete->isEnabled());
  valg.show();
  SaveShot(valg, QStringLiteral("loebenummer_valg"));
}

}  // namespace
}  // namespace quarel::tax_shell
