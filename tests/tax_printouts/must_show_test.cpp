// What the printouts must show on real customers where the printouts' own tests leave it open: the whole
// order of a full return's annexes in a print run, the order in which the print selection is saved, and
// the end of the concentrated tax calculation of a customer with foreign income.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <tuple>
#include <vector>

#include "customer_data/aaben_kunde.h"
#include "customer_data/ejendom.h"
#include "customer_data/skat_kunde.h"
#include "platform/registry.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/core/param_record.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/tables/calc_params.h"
#include "tax_printouts/detaljeret_beregning.h"
#include "tax_printouts/udskrift_koersel.h"
#include "tax_forms/results/nettoloen.h"
#include "tax_printouts/udskriftsvalg.h"
#include "tax_printouts/udskriv_detaljeret_ejendomme.h"
#include "tax_printouts/udskriv_nettoloen.h"
#include "tax_printouts/udskriv_valgte.h"

namespace quarel::tax_printouts {
namespace {

namespace cd = customer_data;
using test::Antal;
using test::Linjer;
using U = Udskrift;

class MustShow : public test::UdskriftKoersel {
 protected:
  // A house subject to the property value tax, in Denmark or abroad, person 1's unless shared, entered
  // with the customer's household data of now.
  void Ejendom(bool dansk, double andel2 = 0, double vaerdi = 0) {
    cd::EjdRecType r;
    // The early-retirement code as the program sets it when it loads a customer.
    for (int p = 1; p <= 2; ++p)
      if (b().Stamdata.FEfterLevTilEP(p) < 2) b().Stamdata.SetFEfterLevTilEP(p, 1);
    tax_calc::SaetBeregningsParametre(b());
    std::array<std::uint8_t, tax_calc::BeregnParamRecBytes> param{};
    tax_calc::SkrivParamBytes(b().Param, param);
    cd::SaetEjdHusstand(r, cd::AktuelEjdHusstand(b().Stamdata.CivilSt(), param));
    r.Set<std::uint8_t>(cd::ejd::EjdType.offset, 2);
    r.Set<std::uint8_t>(cd::ejd::Dansk.offset, dansk ? 1 : 0);
    r.Set<double>(cd::ejd::Andel.Nr(1), 100 - andel2);
    r.Set<double>(cd::ejd::Andel.Nr(2), andel2);
    r.Set<double>(cd::ejd::EjdBerGrlAktuel.offset, vaerdi);
    if (dansk) r.Set<std::uint16_t>(cd::ejd::KommuneNr.offset, 157);
    // The schedule shows the calculation only when asked to; the calculation itself never asks for it.
    if (vaerdi > 0) r.Set<std::uint8_t>(cd::ejd::VisBeregningForPerson1.offset, 1);
    auto obj = std::make_unique<cd::TSSpcEjdObj>();
    obj->SetRecord(r);
    cd::TilfoejEjendom(std::move(obj));
  }
};

// ---- the print run: every annex of a full return in its place

class MustShowRun : public MustShow {
 protected:
  void SetUp() override {
    MustShow::SetUp();
    gemt_ = UdskriftsTabel();
    for (UdskriftsIndgang& indgang : UdskriftsTabel())
      indgang.Rutine = [this, u = indgang.Id](const UdskriftsOpgave& o, print::THiPrintNT&) {
        lavet.emplace_back(u, o.Person);
      };
  }
  void TearDown() override {
    UdskriftsTabel() = gemt_;
    AktueltUdskriftsvalg() = {};
    MustShow::TearDown();
  }
  std::vector<std::tuple<U, int>> lavet;
  print::TFixedMetricPrinting printere;

 private:
  std::array<UdskriftsIndgang, kAntalUdskrifter> gemt_;
};

TEST_F(MustShowRun, FullReturnPrintsEveryAnnexInTheFixedOrder) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "2892", 1, 10'000);  // loss carried forward
    SaetBeloeb(skat, "0208", 1, 5'000);   // artists' equalisation
    SaetBeloeb(skat, "0330", 1, 2'000);   // shares
    SaetBeloeb(skat, "0021", 1, 1'000);   // capital explanation
    SvenskLoen(skat);
  });
  Ejendom(true);
  Ejendom(false);
  b().SkatRec.SetJaNej("2119", 1, 1);  // a locked field
  tax_calc::SaetUdlandMarkering(b(), 1);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));

  Udskriftsvalg& valg = AktueltUdskriftsvalg();
  SaetUdskriftsArt(b(), valg);
  HentUdskriftsvalg(b(), valg, true, false, b().SkatRec.Toggle("2901", 1));
  UdskrivValgte(b(), true);
  // Final tax: no property form; the property details are a joint printout before the rates.
  const std::vector<std::tuple<U, int>> venter = {
      {U::UdvidetSelvangivelse, 1}, {U::Ejendom1, 1},       {U::TabUnder, 1},
      {U::UdlignOrdn, 1},           {U::AktierOgInv, 1},    {U::LaasteFelter, 1},
      {U::UdenlandskIndk, 1},       {U::Ejendom0, 1},       {U::KapitalForklaring, 1},
      {U::Aarsopgoerelse, 1},       {U::KoncentreretSkatteberegning, 1},
      {U::DetaljeretSkatteberegning, 1}, {U::DetaljeretEjendomme, 1}, {U::Satser, 1}};
  EXPECT_EQ(lavet, venter);
}

// ---- the print selection is saved key by key in its fixed order

std::string Indhold(const std::string& fil) {
  std::ifstream ind(fil);
  std::stringstream s;
  s << ind.rdbuf();
  return s.str();
}

TEST_F(MustShow, SavingWritesTheSelectionsKeysInTheirOrder) {
  Kunde(Enlig());
  GemUdskriftsvalg(Udskriftsvalg{});
  const std::string register_ = Indhold(platform::registryFile(platform::RegistryRoot::CurrentUser));
  std::size_t forrige = 0;
  for (const char* noegle :
       {"P1_Prn1", "P2_Prn1", "P1_Prn2", "P2_Prn2", "P1_Prn3", "P2_Prn3", "P1_Prn4", "P2_Prn4", "P1_Prn5", "P2_Prn5",
        "Fls_Prn1", "Fls_Prn2", "Nulbelob", "Grafik", "Engelsk", "HiPrint", "P1_Ejendomsskema", "P2_Ejendomsskema",
        "Detaljeret_Ejendomsskema", "Satser"}) {
    const std::size_t her = register_.find(std::string("\n") + noegle + "=");
    ASSERT_NE(her, std::string::npos) << noegle;
    EXPECT_GT(her, forrige) << noegle;
    forrige = her;
  }
}

// ---- the concentrated calculation of a customer with foreign income

TEST_F(MustShow, ConcentratedLeavesOutTheForeignIncomeAndEndsOnAZeroHeightSection) {
  Kunde(Enlig(), SvenskLoen);
  tax_calc::SaetUdlandMarkering(b(), 1);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  // The detailed printout of the same customer has the foreign-income block with the component.
  const Linjer detaljeret = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  EXPECT_EQ(Antal(detaljeret, "Lempelse for udenlandsk indkomst i alt:"), 1);
  EXPECT_EQ(Antal(detaljeret, "Sverige - Ligningslovens § 33"), 1);

  bool nulHoejde = false;
  const Linjer l = Udskriv(
      [&](const UdskriftsOpgave& o, print::THiPrintNT& hp) {
        UdskrivKoncentreretSkatteberegningTil(o, hp);
        // Before the closing spacer that every printout ends with.
        ASSERT_GE(hp.BodySections.size(), 2u);
        const auto* s = dynamic_cast<const print::TBlankSection*>(hp.BodySections[hp.BodySections.size() - 2].get());
        nulHoejde = s != nullptr && s->Height == 0;
      },
      1, 0);
  EXPECT_EQ(Antal(l, "Lempelse for udenlandsk indkomst i alt:"), 0);
  EXPECT_EQ(Antal(l, "Sverige"), 0);
  // The tax overview names the relief in its own line; the residual tax closes the printout.
  EXPECT_EQ(Antal(l, "Lempelse for udenlandsk indkomst"), 1);
  EXPECT_EQ(Antal(l, "Restskat eller overskydende skat:"), 1);
  EXPECT_TRUE(nulHoejde);
}

// ---- the net salary of the window's own calculation

TEST_F(MustShow, NetSalaryOfACalculatedCoupleInEnglishLeavesTheFormatsDanish) {
  Kunde(Par());
  tax_forms::NettoloenModel model(b(), true, {false, false});
  model.Udbetaling = {250'000, 180'000};
  model.AM = {true, false};
  ASSERT_TRUE(model.Beregn());
  const NettoUdskriftData netto = NettoUdskriftFraModel(model);
  std::vector<test::Raekke> raekker;
  Udskriv([&](const UdskriftsOpgave&, print::THiPrintNT& hp) { TNettoLon(hp).Opbyg(1, netto); }, 1, 1, &raekker);
  model.Afslut([] {});
  const auto celler = [&](const std::string& etiket) {
    for (const test::Raekke& r : raekker)
      if (!r.tekster.empty() && r.tekster[0] == etiket) return r.tekster;
    return std::vector<std::string>{};
  };
  using Celler = std::vector<std::string>;
  EXPECT_EQ(celler("Desired pay after total tax"), (Celler{"Desired pay after total tax", "250,000", "", "180,000"}));
  // The gross salary found pays out what was wished for.
  EXPECT_EQ(celler("Pay after total tax"), (Celler{"Pay after total tax", "250,000", "", "180,000"}));
  const Celler am = celler("Income liable to labour market contribution");
  ASSERT_EQ(am.size(), 4u);
  EXPECT_EQ(am[1], "Ja");
  EXPECT_EQ(am[3], "Nej");
  EXPECT_EQ(AktuelleUdskriftsFormater().Tal.thousands, '.');
  EXPECT_EQ(AktuelleUdskriftsFormater().Tal.decimal, ',');
  EXPECT_EQ(AktuelleUdskriftsFormater().DatoTekst(base::DMYToDayNo(31, 12, 2014)), "31-12-2014");
}

// ---- the detailed property schedule with the shipped report texts

TEST_F(MustShow, PropertyScheduleHasACaptionForEveryLineInBothLanguages) {
  Kunde(Par());
  // A house valued at 2,350,000, shared equally: 1 % up to the limit of 3,040,000 is 23,500.
  Ejendom(true, 50, 2'350'000);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  const Linjer da = Udskriv(UdskrivDetaljeretEjendommeTil, 1, 0);
  EXPECT_EQ(Antal(da, "FEJL TEKST"), 0);
  const auto linje = [](const Linjer& l, const std::string& tekst) {
    for (const std::string& x : l)
      if (x.find(tekst) != std::string::npos) return x;
    return std::string();
  };
  EXPECT_TRUE(test::Har(linje(da, "Ejendomsværdiskat før nedslag"), "23.500"));
  // Each person's half, in both columns.
  const std::string person = linje(da, "Ejendomsværdiskat pr. person");
  EXPECT_NE(person.find("11.750"), person.rfind("11.750")) << person;
  const Linjer en = Udskriv(UdskrivDetaljeretEjendommeTil, 1, 1);
  EXPECT_EQ(Antal(en, "FEJL TEKST"), 0);
  EXPECT_TRUE(test::Har(linje(en, "Property value tax per person"), "11,750"));
}

}  // namespace
}  // namespace quarel::tax_printouts
