// The business module's own tax calculation and its work areas.

#include "business/virk_skatteberegning.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "business/virk_beregning.h"
#include "business/virk_vso_disp.h"
#include "base/exceptions.h"
#include "customer_data/ejendom.h"
#include "customer_data/skat_kunde.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "support/temp_dir.h"
#include "tax_calc/run/property_tax.h"
#include "virk_test_util.h"

namespace quarel::business {
namespace {

using testutil::SaetCivilstand;
using P = Persontype;
using H = HovedTalType;

// A single person under VSO with its disposition made; the customer file has no tax data yet.
class EgenBeregning : public ::testing::Test {
 protected:
  void SetUp() override {
    SaetCivilstand(m, 2, false);
    testutil::GyldigeStamdata(m);
    m.KundeFil = mapper.root() + "/1234567.4D1";
    testutil::VSOPerson(m, 1, 400'000, 500'000, 300'000);
    Disponer();
  }
  // A test that changes a business figure calls this again before the tax run, so that totals and
  // disposition match the new figure.
  void Disponer() {
    BeregnVirkTotaler(m);
    BeregnVSODispFuld(m, 1, 1);
  }

  quarel::testing::IsolatedFolders mapper;
  VirkModul m;
  platform::ScriptedUserInteraction ui;
  // Declared after ui so that the redirection ends before ui is destroyed.
  platform::ScopedUserInteraction scope{ui};
};

TEST_F(EgenBeregning, TwoRunsAgreeAndFollowUnsavedChanges) {
  tax_calc::ResultatRec foerste, anden;
  ASSERT_TRUE(BeregnSkatMedVirk(m, foerste)) << (ui.shown.empty() ? "" : ui.shown[0].text);
  // The second run overwrites anden and must give the same figures, so the first may leave nothing
  // behind in m that changes the tax.
  ASSERT_TRUE(BeregnSkatMedVirk(m, anden));
  EXPECT_EQ(foerste, anden);
  EXPECT_GT(foerste[1].SamletSkat, 0);

  // The higher result is set in m without a call to save it, so the rise in tax shows that the run
  // reads the working data and not the file.
  m.Data.Virk(1)[VirkRecType::HovedTal][H::VResOpg1] = 500'000;
  Disponer();
  ASSERT_TRUE(BeregnSkatMedVirk(m, anden));
  EXPECT_GT(anden[1].SamletSkat, foerste[1].SamletSkat);
  EXPECT_THROW(customer_data::Omraader(), base::Exception);  // the run's areas are released
}

TEST_F(EgenBeregning, NothingOfTheRunIsWrittenBack) {
  // A home of 2,000,000 owned by person 1, whose value tax the run computes into its own copy.
  customer_data::TPrvdSkatKundeObj blok;
  // The block takes over the property, so the record is filled through e before the move.
  auto ejendom = std::make_unique<customer_data::TSSpcEjdObj>();
  customer_data::EjdRecType& e = ejendom->Record();
  e.Set<std::uint8_t>(customer_data::ejd::EjdType.offset, tax_calc::ejd_art::Helaarshus);
  e.Set<std::uint8_t>(customer_data::ejd::Dansk.offset, 1);
  e.Set<double>(customer_data::ejd::EjdBerGrlAktuel.offset, 2'000'000);
  e.Set<double>(customer_data::ejd::Andel.Nr(1), 100);
  blok.GetEjendomme().Add(std::move(ejendom));
  ASSERT_TRUE(customer_data::GemSkatKundeBlok(m.KundeFil, blok));
  const std::string foer = quarel::testing::readFileBytes(m.KundeFil);

  tax_calc::ResultatRec r;
  ASSERT_TRUE(BeregnSkatMedVirk(m, r)) << (ui.shown.empty() ? "" : ui.shown[0].text);
  // A positive property tax shows that the home was read from the file; without this, the
  // unchanged bytes below would prove little.
  EXPECT_GT(r[1].EjdSkat, 0);
  EXPECT_EQ(quarel::testing::readFileBytes(m.KundeFil), foer);
}

TEST_F(EgenBeregning, APersonWithoutBusinessesIsTaxedUnderTheOrdinaryRules) {
  SaetCivilstand(m, 1, true);
  // The person's own choice says VSO, but with no businesses behind it the tax data must get kPSL.
  // The replaced hook notes both schemes as they reach the calculation.
  m.Person(2)[P::UseVOiAar] = kVSO;
  ASSERT_FALSE(m.Person(2)[P::PersonHarVirks]);
  std::uint8_t ordning1 = 0, ordning2 = 0;
  m.Kobling.BeregnSkat = [&](tax_calc::Beregning& b, bool) {
    ordning1 = b.SkatRec.Toggle("0184", 1);
    ordning2 = b.SkatRec.Toggle("0184", 2);
    return true;
  };
  tax_calc::ResultatRec r;
  EXPECT_TRUE(BeregnSkatMedVirk(m, r));
  EXPECT_EQ(ordning1, kVSO);
  EXPECT_EQ(ordning2, kPSL);
}

TEST_F(EgenBeregning, ARefusedDeductionLimitShowsItsRemark) {
  auto rec = std::make_unique<customer_data::SkatRecType>();
  rec->SetBeloeb("0455", 1, 1, 10'000);
  rec->SetBeloeb("0467", 1, 1, 5'000);
  customer_data::TPrvdSkatKundeObj blok;
  blok.KundeObj().HentFraSkattePost(*rec);
  ASSERT_TRUE(customer_data::GemSkatKundeBlok(m.KundeFil, blok));
  // The answer must be queued before the run, which asks while it works. The 5,000 in 0467 is less
  // than the 10,000 in 0455, and the No makes the run return false.
  ui.queueAnswer(platform::Answer::No);

  tax_calc::ResultatRec r;
  // A figure from before, to show that a refused run hands back an empty result.
  r[1].SamletSkat = 1;
  EXPECT_FALSE(BeregnSkatMedVirk(m, r));
  EXPECT_EQ(r, tax_calc::ResultatRec{});
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_TRUE(ui.shown[0].question);
  EXPECT_NE(ui.shown[0].text.find("Værdien i felt 467 er mindre end uudnyttet underskud"), std::string::npos);
}

TEST_F(EgenBeregning, TheBusinessBuildsMasterDataCheckStopsTheRun) {
  // Person 1 died and the estate is divided; the deceased person's end of liability lies after the year.
  SaetCivilstand(m, 1, true, 2, 1);
  m.Stamdata.SetSkplSlut(1, base::DMYToDayNo(1, 1, 2015));
  tax_calc::ResultatRec r;
  EXPECT_FALSE(BeregnSkatMedVirk(m, r));
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_NE(ui.shown.back().text.find("Dato for skattepligts ophør skal ligge i indkomståret"), std::string::npos);
}

TEST_F(EgenBeregning, ASecondSetOfAreasIsItsOwnAndGivesTheFirstBack) {
  // The sets nest: the last one made is the current one, and its release makes the one before it
  // current again.
  VirkSkatteOmraader ydre(m);
  EXPECT_EQ(&customer_data::Omraader(), &ydre.Beregning().Omraader);
  EXPECT_EQ(ydre.Beregning().Omraader.Udgave.OpdaterKommuneSatser, false);
  {
    VirkSkatteOmraader indre(m);
    EXPECT_EQ(&customer_data::Omraader(), &indre.Beregning().Omraader);
    EXPECT_NE(&indre.Beregning(), &ydre.Beregning());
  }
  EXPECT_EQ(&customer_data::Omraader(), &ydre.Beregning().Omraader);
  // The customer data's hooks reach the held set's calculation again.
  ydre.Beregning().SkatRec.SetBeloeb("0200", 1, 1, 100'000);
  // Has no expectation of its own; it passes when the sums run without an exception on the outer
  // set.
  customer_data::BeregnSummer();
}

TEST(UdskudtSkat, DefaultRatesFromTheYearTablesAndPersonOnesRates) {
  VirkModul m;
  m.Stamdata.SetPct1(1, 24.9);
  m.Stamdata.SetPct2(1, 0.7);
  BeregnUdskudtSkatSatser(m);
  // The sum is 0.5173, just above the ceiling of 0.517, so the ceiling applies; person 1's 0.7 %
  // is added after it and is not capped.
  EXPECT_NEAR(m.UdskudtSkatPct, 0.524, 1e-12);  // min(0.1183 + 0.15 + 0.249, 0.517) + 0.007
  EXPECT_NEAR(m.UdskudtAMBidragPct, 0.08, 1e-12);
}

}  // namespace
}  // namespace quarel::business
