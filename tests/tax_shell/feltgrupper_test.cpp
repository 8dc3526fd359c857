// The field groups a change of the master data clears: sailor income with its mark, limited liability
// with its marks and representative, and the foreign income with the fields it fed.

#include <gtest/gtest.h>

#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "shell_miljoe.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/stoetterutiner.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;
using Feltgrupper = testutil::ShellMiljoe;

TEST_F(Feltgrupper, SailorIncomeCountsItsMarkAndTheResetSetsIt) {
  Start();
  SkrivKundefil(Data() + "/12345.4D1", Enlig());
  ASSERT_EQ(model->IndlaesKunde("12345.4D1"), 0);
  cd::SkatRecType& rec = cd::Omraader().skatRec;
  for (int p = 1; p <= 2; ++p) rec.SetJaNej("2116", p, 1);
  EXPECT_TRUE(SoemandsFelterTomme(rec));
  // A person whose mark was taken off has sailor data even without amounts.
  rec.SetJaNej("2116", 2, 0);
  EXPECT_FALSE(SoemandsFelterTomme(rec));
  rec.SetJaNej("2116", 2, 1);
  rec.SetBeloeb("0272", 1, 2, 5000);
  EXPECT_FALSE(SoemandsFelterTomme(rec));

  rec.SetBeloeb("4272", 1, 1, 100);
  rec.SetBeloeb("5272", 2, 2, 200);
  rec.SetBeloeb("0595", 2, 1, 300);
  rec.SetBeloeb("0274", 1, 1, 400);  // D.I.S. income is not a sailor field of the group
  rec.SetJaNej("2116", 1, 0);
  NulstilSoemandsFelter();
  EXPECT_TRUE(SoemandsFelterTomme(rec));
  for (const char* kode : {"0272", "4272", "5272", "0595"})
    for (int p = 1; p <= 2; ++p)
      for (int del = 1; del <= 2; ++del) EXPECT_EQ(rec.Beloeb(cd::FeltKode(kode), p, del), 0) << kode;
  EXPECT_EQ(rec.JaNej("2116", 1), 1);
  EXPECT_EQ(rec.Beloeb("0274", 1, 1), 400);
}

TEST(FeltgruppeMenu, ALimitedLiableCustomerWithoutShareOrSailorDataHasNeitherCommand) {
  MenuGrundlag g;
  g.aaben = true;
  g.begraensetSkattepligtig = true;
  MenuTilstand m = BeregnMenuTilstand(g);
  EXPECT_FALSE(m.aktiv.at("actAktiInd"));
  EXPECT_FALSE(m.aktiv.at("actSoemandsIndkomst"));
  g.soemandsFelterTomme = false;
  m = BeregnMenuTilstand(g);
  EXPECT_TRUE(m.aktiv.at("actSoemandsIndkomst"));
  // Without limited liability the groups do not matter.
  g.begraensetSkattepligtig = false;
  g.soemandsFelterTomme = true;
  EXPECT_TRUE(BeregnMenuTilstand(g).aktiv.at("actSoemandsIndkomst"));
}

// Limited liability without foreign income offers no foreign income, by the menu nor by the button of the
// full tool bar; with foreign income switched on it does, and without limited liability always.
TEST(FeltgruppeMenu, ALimitedLiableCustomerWithoutForeignIncomeHasNoForeignIncomeCommandNorButton) {
  MenuGrundlag g;
  g.aaben = true;
  g.standardVaerktoejslinje = false;
  const struct {
    bool begraenset, udland, aktiv;
  } tilfaelde[] = {{true, false, false}, {true, true, true}, {false, false, true}};
  for (const auto& t : tilfaelde) {
    g.begraensetSkattepligtig = t.begraenset;
    g.udlandsindkomst = t.udland;
    const MenuTilstand m = BeregnMenuTilstand(g);
    EXPECT_EQ(m.aktiv.at("actUdland"), t.aktiv) << t.begraenset << t.udland;
    EXPECT_EQ(m.aktiv.at("tbUdland"), t.aktiv) << t.begraenset << t.udland;
    EXPECT_EQ(m.aktiv.at("tbSoemandsIndkomst"), m.aktiv.at("actSoemandsIndkomst"));
  }
}

TEST_F(Feltgrupper, LimitedLiabilityResetClearsMarksRepresentativeAndForeignIncome) {
  Start();
  SkrivKundefil(Data() + "/12345.4D1", Enlig(), [](cd::TPrvdSkatKundeObj& s) {
    s.KundeObj().ReprObj().Navn.SetValue("Advokat Hansen");
    s.KundeObj().ReprObj().Tlf.SetValue("12345678");
  });
  ASSERT_EQ(model->IndlaesKunde("12345.4D1"), 0);
  cd::Omraader().kundeData->SetUdlandActive(1);
  tax_calc::Beregning& b = model->BeregningObj();
  cd::SkatRecType& rec = b.SkatRec;
  ASSERT_TRUE(BegrSkattepligtFelterTomme(rec));
  rec.SetBeloeb("1025", 1, 1, 300);
  rec.SetBeloeb("0754", 2, 2, 15);
  rec.SetToggle("2902", 1, 7);
  rec.SetJaNej("2113", 2, 0);
  rec.SetJaNej("0142", 1, 1);
  rec.SetJaNej("2107", 1, 0);
  rec.SetJaNej("2108", 1, 1);
  // Amounts that the foreign income fed, and its counter.
  rec.SetBeloeb("0281", 1, 1, 700);
  rec.SetBeloeb("0413", 2, 2, 800);
  rec.SetJaNej("2102", 1, 1);
  tax_calc::SaetUdlandMarkering(b, 1);
  EXPECT_FALSE(BegrSkattepligtFelterTomme(rec));

  NulstilBegrSkattepligtData(b);
  EXPECT_TRUE(BegrSkattepligtFelterTomme(rec));
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(rec.Toggle("2902", p), 1);
    EXPECT_EQ(rec.JaNej("2113", p), 1);
    EXPECT_EQ(rec.JaNej("0142", p), 0);
    EXPECT_EQ(rec.JaNej("2102", p), 0);
  }
  EXPECT_EQ(rec.JaNej("2107", 1), 1);
  EXPECT_EQ(rec.JaNej("2108", 1), 0);
  const cd::TPrvdSkatKundeObj& kunde = *cd::Omraader().kundeData;
  EXPECT_EQ(kunde.KundeObj().ReprObj().Navn.GetValue(), "");
  EXPECT_EQ(kunde.KundeObj().ReprObj().Tlf.GetValue(), "");
  EXPECT_EQ(kunde.GetUdlandActive(), 0);
  EXPECT_EQ(rec.Beloeb("0281", 1, 1), 0);
  EXPECT_EQ(rec.Beloeb("0413", 2, 2), 0);
  EXPECT_EQ(tax_calc::UdlandMarkering(b), 0u);
  // Nothing left to reset: no second save.
  EXPECT_FALSE(NulstilUdlandData(b));
}

}  // namespace
}  // namespace quarel::tax_shell
