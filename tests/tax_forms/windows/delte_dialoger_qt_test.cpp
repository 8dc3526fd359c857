#include "tax_forms/windows/delte_dialoger.h"
#include "tax_forms/windows/tf_linjeposter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "alle_kolonner.h"
#include "base/dates.h"
#include "customer_data/beloeb_blok.h"
#include "customer_data/work_areas.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

// With QUAREL_SKAERMBILLEDER set to a folder, the dialog is saved there as a picture to look at.
void Billede(QWidget& w, const char* navn) {
  const char* mappe = std::getenv("QUAREL_SKAERMBILLEDER");
  if (mappe == nullptr) return;
  w.show();
  QCoreApplication::processEvents();
  w.grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(mappe), QString::fromLatin1(navn)));
}

// A single person liable the whole of 2014, with the calculation's work areas made.
cd::StamdataRecType EnligHeleAaret() {
  cd::OpretBeregningsomraader();
  cd::StamdataRecType sd;
  sd.SetCivilSt(2);
  sd.SetSkplStart(1, base::DMYToDayNo(1, 1, 2014));
  sd.SetSkplSlut(1, base::DMYToDayNo(31, 12, 2014));
  return sd;
}

// Each kind of line-item dialog, with and without its whole-year column, opens showing every column: the
// contributions' "AM-bidrag" last of six (field 201 of a part-year person) as much as a plain list's one amount.
TEST(DelteDialogerQt, EveryLineItemDialogOpensWideEnoughForAllItsColumns) {
  const cd::StamdataRecType sd = EnligHeleAaret();
  struct Tilfaelde {
    const char* navn;
    int kolonner;
    std::function<void(UnderSpecifikation&, cd::TSSpcFelt0Obj&, bool helaar)> initialiser;
  };
  const std::vector<Tilfaelde> tilfaelde = {
      {"AM-bidrag", 5,
       [&sd](UnderSpecifikation& m, cd::TSSpcFelt0Obj& felt, bool helaar) {
         m.InitialiserAM(felt, 2, "201", 1, helaar, 1, {}, sd, AMBidragSatser{0.08, 0.08, false});
       }},
      {"Skat", 3,
       [&sd](UnderSpecifikation& m, cd::TSSpcFelt0Obj& felt, bool helaar) {
         m.InitialiserSkat(felt, "202", 1, helaar, 1, {}, {}, sd);
       }},
      {"Linjer", 2,
       [&sd](UnderSpecifikation& m, cd::TSSpcFelt0Obj& felt, bool helaar) {
         m.Initialiser(felt, "363", 2, helaar, 1, {}, 0, sd);
       }},
  };
  for (const Tilfaelde& t : tilfaelde)
    for (const bool helaar : {false, true}) {
      SCOPED_TRACE(std::string(t.navn) + (helaar ? " with the whole-year column" : ""));
      cd::TSSpcFeltObj felt;
      TfUnderSpec dlg;
      t.initialiser(dlg.Model(), felt, helaar);
      dlg.Vis();
      ASSERT_EQ(dlg.Model().Kolonner(), t.kolonner + (helaar ? 1 : 0));
      EXPECT_TRUE(testutil::AlleKolonnerSes(dlg));
    }
}

TEST(DelteDialogerQt, LinesTypedInTheGridGiveTheSums) {
  const cd::StamdataRecType sd = EnligHeleAaret();
  cd::TSSpcFeltObj felt;
  cd::Blok48 blok{};
  TfUnderSpec dlg;
  dlg.Model().Overskrift = "Renteindtægter";
  dlg.Initialiser(felt, "202", 2, true, 1, blok, 0, sd);
  ui::GridModel& g = dlg.Grid();
  ASSERT_EQ(g.RowCount(), 1);
  EXPECT_EQ(g.Heading(1), "Indtægt");
  g.SetCurrent(0, 0);
  g.BeginEdit(std::string("Bank A"));
  g.CommitEdit();
  g.SetCurrent(0, 1);
  g.BeginEdit(std::string("1200"));
  g.CommitEdit();
  // Moving on from the last open cell adds a line.
  g.Execute(ui::GridCommand::NextOpenCell);
  g.Execute(ui::GridCommand::NextOpenCell);
  EXPECT_EQ(g.RowCount(), 2);
  g.SetCurrent(1, 1);
  g.BeginEdit(std::string("300"));
  // Down on the last line keeps the edit and adds a line; with Shift it adds none.
  EXPECT_FALSE(g.HandleKey(ui::GridKey::Down, ui::ShiftMod));
  EXPECT_EQ(g.RowCount(), 2);
  g.HandleKey(ui::GridKey::Down, ui::NoMods);
  EXPECT_EQ(g.RowCount(), 3);
  EXPECT_EQ(g.CurrentRow(), 2);
  Billede(dlg, "underspecifikation");
  dlg.accept();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  cd::Blok48 ud{};
  EXPECT_TRUE(dlg.HentSummer(ud));
  EXPECT_EQ(cd::BeloebBlok(ud).Beloeb(1, 1), 1500);
  // The blank line added last is not kept.
  EXPECT_EQ(felt.Count(), 2);
}

TEST(DelteDialogerQt, NewMunicipalityAndCountryLink) {
  NyKommuneValg valg;
  valg.overskrift = "Vælg beskatningskommune for person 1 (Jens) ";
  valg.gammeltNavn = "Gammel Kommune";
  valg.gammeltNr = 123;
  valg.efterfoelgere = {{"Aarhus", 751}, {"Favrskov", 710}, {"Skanderborg", 746}};
  TfNyKomValg dlg(valg);
  Billede(dlg, "ny_kommune");
  EXPECT_EQ(dlg.Valgt(), "751");
  // Each box sorts its own items; choosing in one brings the other to the same municipality.
  auto* navne = dlg.findChild<QComboBox*>(QStringLiteral("cbxNewKomNavn"));
  auto* numre = dlg.findChild<QComboBox*>(QStringLiteral("cbxNewKomNr"));
  ASSERT_TRUE(navne && numre);
  const auto tekster = [](QComboBox* c) {
    std::vector<std::string> t;
    for (int i = 0; i < c->count(); ++i) t.push_back(c->itemText(i).toStdString());
    return t;
  };
  EXPECT_EQ(tekster(navne), (std::vector<std::string>{"Aarhus", "Favrskov", "Skanderborg"}));
  EXPECT_EQ(tekster(numre), (std::vector<std::string>{"710", "746", "751"}));
  numre->setCurrentIndex(0);
  EXPECT_EQ(navne->currentText().toStdString(), "Favrskov");
  navne->setCurrentIndex(2);
  EXPECT_EQ(dlg.Valgt(), "746");

  auto rec = std::make_unique<cd::UdlandRecType>();
  rec->SetMarkering(5, 1, 1);
  rec->Blok(5).SetTekst(cd::land::kLand, cd::land::kLandTegn, "Sverige");
  rec->Blok(5).SetHeltal(cd::land::kLandId, 20);
  TfTilknytLand land([&rec] { return rec.get(); }, {});
  land.VaelgVaerdi(5);
  Billede(land, "lande");
  EXPECT_EQ(land.findChild<QListWidget*>(QStringLiteral("lbLande"))->count(), 1);
  EXPECT_EQ(land.Model().ValgtVaerdi(), 5);
  EXPECT_FALSE(land.findChild<QPushButton*>(QStringLiteral("btnNew"))->isEnabled()) << "no foreign-income window";

  // "Ny/rediger" opens the foreign-income window; an entry made there is in the list at once.
  int aabnet = 0;
  TfTilknytLand medVindue([&rec] { return rec.get(); }, [&] {
    ++aabnet;
    rec->SetMarkering(6, 2, 1);
    rec->Blok(6).SetTekst(cd::land::kLand, cd::land::kLandTegn, "Norge");
    rec->Blok(6).SetHeltal(cd::land::kLandId, 30);
  });
  auto* ny = medVindue.findChild<QPushButton*>(QStringLiteral("btnNew"));
  ASSERT_TRUE(ny->isEnabled());
  ny->click();
  EXPECT_EQ(aabnet, 1);
  EXPECT_EQ(medVindue.findChild<QListWidget*>(QStringLiteral("lbLande"))->count(), 2);
  EXPECT_EQ(medVindue.Model().ValgtVaerdi(), -1);
}

}  // namespace
}  // namespace quarel::tax_forms
