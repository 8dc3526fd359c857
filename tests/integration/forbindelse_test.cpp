// The program's connection of the calculation and the customer data: every hook of the customer data
// answers with the calculation's own step, and the calculation reaches the open customer's objects.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/exceptions.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/ejendom.h"
#include "customer_data/felt_kode.h"
#include "customer_data/linje_lister.h"
#include "customer_data/sind_obj.h"
#include "customer_data/udland_obj.h"
#include "customer_data/work_areas.h"
#include "program_miljoe.h"
#include "tax_calc/checks/check_chain.h"
#include "tax_calc/core/program_binding.h"

namespace quarel::integration {
namespace {

namespace cd = customer_data;

using Forbindelse = ProgramMiljoe;

TEST_F(Forbindelse, TheCustomerDatasHooksAnswerWithTheCalculationsSteps) {
  cd::SkatRecType& rec = cd::Omraader().skatRec;
  // The amount lists of the part-year column: any amount other than 0 counts; field 1023 does not.
  rec.SetBeloeb("1023", 1, 1, 7);
  EXPECT_FALSE(cd::PersonHarBeloebIListe(1));
  rec.SetBeloeb("0213", 1, 1, 0.0001);
  EXPECT_TRUE(cd::PersonHarBeloebIListe(1));
  EXPECT_FALSE(cd::PersonHarBeloebIListe(2));
  rec.SetBeloeb("0698", 2, 2, 10);
  EXPECT_FALSE(cd::PersonHarBeloebIListe4(2)) << "a whole-year amount";
  rec.SetBeloeb("0698", 2, 1, 10);
  EXPECT_TRUE(cd::PersonHarBeloebIListe4(2));
  rec.SetBeloeb("0835", 1, 1, -1);
  EXPECT_TRUE(cd::PersonHarBeloebIListe5(1));
  EXPECT_FALSE(cd::PersonHarBeloebIListe5(2));

  // The lists went into the business fields of the record; the summary below starts afresh.
  rec.Clear();

  // The summary of the shown result, column 1, line i at 16 (i - 1) with person 1 first: line 5 the
  // negated field 0435, lines 83 and 84 field 1221 less field 0435 when positive and negated when not.
  rec.SetBeloeb("1221", 1, 1, 5'000);
  rec.SetBeloeb("0435", 1, 1, 1'000);
  rec.SetBeloeb("0435", 2, 1, 300);
  rec.SetBeloeb("0435", 1, 2, 99'999);  // the whole-year column is not asked for
  cd::ResultatOversigtBytes oversigt;
  oversigt.Set<double>(8, 1);
  cd::UdfyldResultatOversigt(oversigt);
  EXPECT_EQ(oversigt.Get<double>(64), -1'000);
  EXPECT_EQ(oversigt.Get<double>(72), -300);
  EXPECT_EQ(oversigt.Get<double>(1312), 4'000);
  EXPECT_EQ(oversigt.Get<double>(1320), 0);
  EXPECT_EQ(oversigt.Get<double>(1328), 0);
  EXPECT_EQ(oversigt.Get<double>(1336), 300);
  EXPECT_EQ(oversigt.Get<double>(8), 0) << "line 1 of person 2: field 2001, nothing";

  EXPECT_EQ(cd::LandKode(3), "SE");
  EXPECT_EQ(cd::LandKode(53), "  ");

  // The labour-market contribution of 2014; the special pension contribution is 0.
  cd::SaetBeregningsParametre();
  EXPECT_DOUBLE_EQ(cd::PersonSatsPct(1), 0.08);

  // The whole reset of the record resets the open customer's objects with it.
  cd::AabenKunde().KundeObj().Kommentar().SetValue("Gammel");
  cd::TilfoejEjendom(std::make_unique<cd::TSSpcEjdObj>());
  rec.SetBeloeb("0213", 1, 1, 500);
  cd::NulstilKundeData(0, 0, true, rec, cd::kKundedataTitel);
  EXPECT_EQ(rec.Beloeb("0213", 1, 1), 0);
  EXPECT_EQ(rec.Toggle("0184", 1), 3);
  std::int32_t antal = -1;
  EXPECT_FALSE(cd::HarEjendomme(antal)) << "the properties go with a whole reset";
  EXPECT_EQ(cd::AabenKunde().KundeObj().Kommentar().GetValue(), "");
  const auto* ordning = cd::AabenKunde().KundeObj().IndObj().FindFeltAs<cd::TSToggFeltObj>("0184");
  ASSERT_NE(ordning, nullptr);
  EXPECT_EQ(ordning->GetValue(1), 255 - 3) << "the objects mirror the record";

  tax_calc::AfbrydBeregningOgKundedata(b());
  try {
    cd::BeregnSummer();
    ADD_FAILURE() << "an unconnected step must raise";
  } catch (const base::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("BeregnSummer"), std::string::npos) << e.what();
  }
}

TEST_F(Forbindelse, TheCalculationReachesTheOpenCustomersObjects) {
  tax_calc::AabenKunde& k = b().Kunde;
  cd::TPrvdSkatKundeObj& kunde = cd::AabenKunde();

  // Properties, counted from 1.
  EXPECT_EQ(k.HarEjendomme(), 0);
  auto ejendom = std::make_unique<cd::TSSpcEjdObj>();
  ejendom->Record().Set<std::uint8_t>(cd::ejd::EjdType.offset, 2);
  cd::TilfoejEjendom(std::move(ejendom));
  ASSERT_EQ(k.HarEjendomme(), 1);
  cd::EjdRecType rec = k.HentEjendom(1);
  EXPECT_EQ(rec.Get<std::uint8_t>(cd::ejd::EjdType.offset), 2);
  rec.Set<double>(cd::ejd::EjenSkat.offset, 6'000);
  k.GemEjendom(1, rec);
  EXPECT_EQ(kunde.GetEjendomme().ItemAs<cd::TSSpcEjdObj>(0).Record().Get<double>(cd::ejd::EjenSkat.offset), 6'000);

  // The voluntary payments are the person's list of the tax data's payments object.
  EXPECT_EQ(k.FrivilligeLinjer(2), &kunde.KundeObj().IndObj().Frivillige().GetSpcFelt(2));

  // Specification lines of the part-year column; a code with a letter has none.
  kunde.KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>("1201")->GetSpcFelt(1, 1).AddLine(
      std::make_unique<cd::TSSpcLineObj>());
  EXPECT_EQ(k.AntalLinjer(cd::FeltKode("1201"), 1), 1u);
  EXPECT_EQ(k.AntalLinjer(cd::FeltKode("1201"), 2), 0u);
  EXPECT_EQ(k.AntalLinjer(cd::FeltKode("T201"), 1), 0u);

  // Foreign income switched on and off in the tax block.
  EXPECT_EQ(k.UdlandObj(), nullptr);
  EXPECT_FALSE(k.UdlandRecordHarData(true, true, true, true));
  k.SetUdlandActive(true);
  EXPECT_EQ(kunde.GetUdlandActive(), 1);
  EXPECT_EQ(k.UdlandObj(), kunde.GetUdlandObj());
  EXPECT_NE(k.UdlandObj(), nullptr);
  EXPECT_FALSE(k.UdlandRecordHarData(true, true, true, true)) << "an empty record";
  k.SetUdlandActive(false);
  EXPECT_EQ(k.UdlandObj(), nullptr);

  k.SetModified();
  EXPECT_EQ(aendret, 1);
}

TEST_F(Forbindelse, TheChecksSeeTheTaxBlocksFlagsAndBusinessSheets) {
  const tax_calc::KontrolTjenester& t = b().Kontroltjenester;
  cd::TPrvdSkatKundeObj& kunde = cd::AabenKunde();
  kunde.PRActive = 1;
  kunde.KundeObj().VirkActive = 1;
  kunde.KundeObj().DispositionGennemfoert = 0;
  EXPECT_TRUE(t.RegnskabsmodulIBrug());
  EXPECT_TRUE(t.VirksomhedsmodulIBrug());
  EXPECT_FALSE(t.OverskudsdisponeringUdfoert());
  kunde.PRActive = 0;
  kunde.KundeObj().VirkActive = 0;
  kunde.KundeObj().DispositionGennemfoert = 1;
  EXPECT_FALSE(t.RegnskabsmodulIBrug());
  EXPECT_FALSE(t.VirksomhedsmodulIBrug());
  EXPECT_TRUE(t.OverskudsdisponeringUdfoert());
  EXPECT_TRUE(t.KontrollerUdland);

  // The property step checks the open customer's properties and names the one that fails.
  ASSERT_TRUE(t.KontrollerEjendomme) << "the program's calculation checks the properties";
  cd::EjdRecType hus{};
  hus.Set<std::uint8_t>(cd::ejd::EjdType.offset, 2);
  hus.Set<std::uint8_t>(cd::ejd::Dansk.offset, 1);
  hus.Set<double>(cd::ejd::Andel.Nr(1), 120);
  auto ejendom = std::make_unique<cd::TSSpcEjdObj>();
  ejendom->SetRecord(hus);
  cd::TilfoejEjendom(std::move(ejendom));
  tax_calc::KontrolRapport rapport;
  std::uint16_t ejendomNr = 0;
  EXPECT_FALSE(t.KontrollerEjendomme(rapport, ejendomNr));
  EXPECT_EQ(ejendomNr, 1);
  EXPECT_EQ(rapport.FejlNr, 35002);
  EXPECT_EQ(rapport.Omraade, "Ejendom nr. 1");
  EXPECT_EQ(rapport.Meddelelse, "Ejerandelen skal være mellem 0 og 100 %");

  // A sheet: per person the part-year amounts and the two turnover answers.
  cd::TilfoejVirkRegnskObj();
  cd::TilfoejVirkRegnskObj();
  cd::VirkRegnskRecType blad;
  blad.Set<double>(cd::VirkRegnskRecType::kFoersteBeloeb + 24, 1'500);      // 0641 person 2 part-year
  blad.Set<double>(cd::VirkRegnskRecType::kFoersteBeloeb + 48 * 9, -200);  // 0631 person 1 part-year
  blad.Set<std::uint8_t>(24, 1);                                             // 0603 person 1
  blad.Set<std::uint8_t>(31, 1);                                             // 3604 person 2
  cd::GemVirkRegnskRecord(2, blad);
  ASSERT_EQ(t.AntalVirkRegnskBlade(), 2);
  const tax_calc::VirkRegnskBlad anden = t.HentVirkRegnskBlad(2);
  EXPECT_EQ(anden.Beloeb(641, 2), 1'500);
  EXPECT_EQ(anden.Beloeb(631, 1), -200);
  EXPECT_EQ(anden.Beloeb(641, 1), 0);
  EXPECT_TRUE(anden.OmsaetningUnder300000[1]);
  EXPECT_FALSE(anden.OmsaetningOver25Mio[1]);
  EXPECT_TRUE(anden.OmsaetningOver25Mio[2]);
  EXPECT_FALSE(t.HentVirkRegnskBlad(1).OmsaetningUnder300000[1]);
}

TEST_F(Forbindelse, TheBusinessWindowsCheckFindsTheOpenCustomersContradictoryTurnover) {
  SkrivKundefil("1234567.4D1", Enlig(), [](cd::TPrvdSkatKundeObj& skat) {
    skat.GetVirkRegnskListe().Add(std::make_unique<cd::TSSpcVirkRegnskOplObj>());
    auto& virk = skat.GetVirkRegnskListe().ItemAs<cd::TSSpcVirkRegnskOplObj>(0);
    for (const char* kode : {"0603", "3604"}) dynamic_cast<cd::TSBoolFeltObj&>(*virk.FindFelt(kode)).SetValue(1, 1);
  });
  Aabn("1234567.4D1");
  constexpr std::uint8_t virksomhedsbeloeb = 4;  // the area code of the business-amounts window
  ui.queueAnswer(platform::Answer::Cancel);
  const tax_calc::VinduesKontrol v = tax_calc::KontrollerVedForladVindue(b(), virksomhedsbeloeb);
  EXPECT_EQ(v.Udfald, tax_calc::VinduesUdfald::TilFejl);
  EXPECT_EQ(v.BladNr, 1);
  EXPECT_EQ(v.Rapport.FejlNr, 21004);
  EXPECT_EQ(v.Rapport.Omraade, "Regnskabsoplysninger: Blad 1");
  EXPECT_EQ(v.Rapport.Person, 1);
  EXPECT_EQ(v.Rapport.Meddelelse, "Omsætningen kan ikke både være over 25 mio og under 300.000 kr.");

  // One of the answers alone passes.
  auto& virk = cd::AabenKunde().GetVirkRegnskListe().ItemAs<cd::TSSpcVirkRegnskOplObj>(0);
  dynamic_cast<cd::TSBoolFeltObj&>(*virk.FindFelt("3604")).SetValue(1, 0);
  const tax_calc::VinduesKontrol igen = tax_calc::KontrollerVedForladVindue(b(), virksomhedsbeloeb);
  EXPECT_EQ(igen.Udfald, tax_calc::VinduesUdfald::Godkendt) << igen.Rapport.FejlNr << " " << igen.Rapport.Meddelelse;
}

}  // namespace
}  // namespace quarel::integration
