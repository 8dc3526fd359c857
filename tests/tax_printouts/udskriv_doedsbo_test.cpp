// The papers of a divided estate on real customers: person 1 of a couple died on 30 June 2014, the estate
// divided, its data written into the customer file as the estate window stores them.
#include "tax_printouts/udskriv_doedsbo.h"

#include <gtest/gtest.h>

#include <functional>
#include <fstream>
#include <iterator>

#include "customer_data/doedsbo.h"
#include "customer_data/udland_rec.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_forms/estate/doedsbo_fil.h"
#include "tax_forms/estate/skiftet_bo_poster.h"
#include "tax_printouts/udskrift_koersel.h"
#include "tax_printouts/udskriftsvalg.h"
#include "tax_printouts/udskriv_underspecifikationer.h"
#include "tax_printouts/udskriv_valgte.h"

namespace quarel::tax_printouts {
namespace {

namespace cd = customer_data;
using P = tax_forms::SkiftetBoPersonRec;
using test::Raekke;
using Tekster = std::vector<std::string>;

class EstatePapers : public test::UdskriftKoersel {
 protected:
  void SetUp() override {
    UdskriftKoersel::SetUp();
    test::KopierSkaermTekster(folders.program());
  }

  // The estate of person 1: taxable (art 1) or tax-exempt (2), the accounting period from 1 January 2014.
  void Bo(std::uint8_t art, const std::function<void(cd::TPrvdSkatKundeObj&)>& aendre = {}) {
    cd::StamdataRecType sd = ParMedDoedsbo(cd::Boskifte::Skiftet);
    sd.SetSkiftetBoArt(art);
    sd.SetRegnskPerFra(base::DMYToDayNo(1, 1, 2014));
    sd.SetSkaeringsDato(1, base::DMYToDayNo(30, 9, 2014));
    Kunde(sd, aendre);
  }
  // Person 1's amount of the estate window's field, stored in the customer file.
  void Beloeb(double P::*felt, double v) { beloeb_.emplace_back(felt, v); }
  void GemBo() {
    cd::TPrvdDoedsboObj blok;
    for (const auto& [felt, v] : beloeb_) blok.Beloeb(tax_forms::DoedsboPositionAf(felt)).GetSpcFelt(1).SetTotal(v);
    ASSERT_TRUE(tax_forms::GemDoedsboBlok(AabenKundefil(), blok));
  }

  std::vector<Raekke> Udskriv(void (*rutine)(const UdskriftsOpgave&, print::THiPrintNT&), bool udelad = false) {
    std::vector<Raekke> raekker;
    UdskriftKoersel::Udskriv(
        [&](const UdskriftsOpgave& o, print::THiPrintNT& hp) {
          UdskriftsOpgave opgave = o;
          opgave.UdeladNulLinjer = udelad;
          rutine(opgave, hp);
        },
        1, 0, &raekker);
    return raekker;
  }

  // The rows whose label (the cell after the item number of the 4-column styles) is the text.
  static std::vector<Raekke> Med(const std::vector<Raekke>& raekker, const std::string& etiket) {
    std::vector<Raekke> ud;
    for (const Raekke& r : raekker)
      if (!r.tekster.empty() && (r.tekster[0] == etiket || (r.tekster.size() > 1 && r.tekster[1] == etiket)))
        ud.push_back(Kort(r));
    return ud;
  }
  static std::vector<Raekke> MedStil(const std::vector<Raekke>& raekker, const std::string& stil) {
    std::vector<Raekke> ud;
    for (const Raekke& r : raekker)
      if (r.stil == stil) ud.push_back(Kort(r));
    return ud;
  }
  // The engine fills the cells a row leaves out with blanks.
  static Raekke Kort(Raekke r) {
    for (std::string& t : r.tekster)
      if (t.find_first_not_of(' ') == std::string::npos) t.clear();
    return r;
  }

  // The pages the print run makes of the printout for the person, straight to the printer.
  std::size_t Sider(Udskrift u, std::uint8_t person) {
    print::TFixedMetricPrinting printere;
    tax_printouts::Udskriv(u, b(), person, 0, true);
    return printere.System().Jobs.empty() ? 0u : printere.System().LastJobPages().size();
  }

  std::vector<std::pair<double P::*, double>> beloeb_;
};

TEST_F(EstatePapers, TheReturnNumbersItsItemsAndSumsItsGroups) {
  Bo(1);
  Beloeb(&P::Loenindkomst, 100'000);
  Beloeb(&P::AMBidragLoen, 8'000);
  Beloeb(&P::PensionerDagpenge, 50'000);
  GemBo();
  const std::vector<Raekke> r = Udskriv(UdskrivDoedsbo1Til);
  EXPECT_EQ(MedStil(r, "SideOverskrift").at(0).tekster.at(0), "Selvangivelse for bobeskatningsperioden");
  EXPECT_EQ(Med(r, "Lønindkomst").at(0).tekster, (Tekster{"1", "Lønindkomst", "100.000", ""}));
  EXPECT_EQ(Med(r, "Lønindkomst").at(0).stil, "TabelLinieUdenBundIPinkt");
  // Without the option every line prints, zero included, and the minus sign is the printout's.
  EXPECT_EQ(Med(r, "Hædersgaver").at(0).tekster, (Tekster{"", "Hædersgaver", "0", ""}));
  EXPECT_EQ(Med(r, "Arbejdsmarkedsbidrag af løn").at(0).tekster,
            (Tekster{"", "Arbejdsmarkedsbidrag af løn", "-8.000", ""}));
  const Raekke sum = Med(r, "Lønindkomst efter arbejdsmarkedsbidrag").at(0);
  EXPECT_EQ(sum.stil, "TabelLinieSum");
  EXPECT_EQ(sum.tekster, (Tekster{"", "Lønindkomst efter arbejdsmarkedsbidrag", "92.000", "92.000"}));
  EXPECT_EQ(Med(r, "Pensioner, dagpenge og understøttelse").at(0).tekster,
            (Tekster{"3", "Pensioner, dagpenge og understøttelse", "", "50.000"}));
  // The closing line of the income is forced, numbered and dark.
  const Raekke indkomst = Med(r, "Indkomst i alt").at(0);
  EXPECT_EQ(indkomst.stil, "TabelLinieSum2");
  EXPECT_EQ(indkomst.tekster.at(3), "142.000");
  // A period that begins in the income year: income and deductions in column B, no one-off items.
  ASSERT_EQ(Med(r, "Indkomst i alt").size(), 2u);
  EXPECT_EQ(Med(r, "Indkomst i alt").at(1).tekster.at(2), "");
  EXPECT_EQ(Med(r, "Indkomst i alt").at(1).tekster.at(3), "142.000");
  EXPECT_TRUE(Med(r, "Engangsindtægter").empty());
  EXPECT_EQ(Med(r, "Nettoindkomst fra udlandet").at(0).tekster, (Tekster{"", "Nettoindkomst fra udlandet", "", "0"}));
  // The taxable estate's own items, the headings and the signature box.
  EXPECT_EQ(Med(r, "Efterløn").size(), 1u);
  EXPECT_EQ(MedStil(r, "TabelLinieOverskrift").size(), 5u);
  EXPECT_EQ(MedStil(r, "UnderskriftTop").at(0).tekster.at(0), "Dato og underskrift (boets repræsentant)");
  const Raekke navn = MedStil(r, "NavneLinie").at(0);
  EXPECT_EQ(navn.tekster.at(0), "Boet efter:");
  const Tekster head = MedStil(r, "HeaderTekst1Sojle").at(0).tekster;
  EXPECT_NE(head.at(0).find("fra den: 01.01.2014 til skæringsdagen: 30.09.2014. Dødsdato  : 30.06.2014."),
            std::string::npos);
}

TEST_F(EstatePapers, LeavingOutZeroLinesPassesAnItemsNumberToItsNextWrittenLine) {
  Bo(1);
  Beloeb(&P::Loenindkomst, 100'000);
  Beloeb(&P::Renteindtaegter1, 2'000);
  GemBo();
  const std::vector<Raekke> r = Udskriv(UdskrivDoedsbo1Til, true);
  EXPECT_TRUE(Med(r, "Hædersgaver").empty());
  // Items 2 to 4 have no amounts; item 5's caption is zero, so its number goes to its first amount.
  EXPECT_TRUE(Med(r, "Renteindtægter").empty());
  const Raekke renter = Med(r, "Renteindtægter af bankindeståender").at(0);
  EXPECT_EQ(renter.tekster, (Tekster{"5", "Renteindtægter af bankindeståender", "2.000", ""}));
  EXPECT_EQ(renter.stil, "TabelLinieUdenBundIPinkt");
  EXPECT_EQ(Med(r, "Renteindtægter i alt").at(0).tekster.at(3), "2.000");
  // A group with nothing written has no sum, a forced line prints at zero.
  EXPECT_TRUE(Med(r, "Virksomhedsindkomst i alt").empty());
  EXPECT_EQ(Med(r, "Fradrag i alt").at(0).tekster.at(3), "0");
}

TEST_F(EstatePapers, ATaxExemptEstateHasItsOwnHeadTextsAndItems) {
  Bo(2);
  Beloeb(&P::OverskudVirksomhed, 30'000);
  GemBo();
  const std::vector<Raekke> r = Udskriv(UdskrivDoedsbo1Til);
  EXPECT_EQ(MedStil(r, "SideOverskrift").at(0).tekster.at(0), "Selvangivelse for mellemperioden");
  const std::string head = MedStil(r, "HeaderTekst").at(0).tekster.at(0);
  EXPECT_TRUE(head.starts_with("Indkomståret : 2014    Afdødes personnummer : ")) << head;
  EXPECT_EQ(MedStil(r, "HeaderTekst1Sojle").at(1).tekster.at(0),
            "begyndelse : 01.01.2014 til dødsdagen den 30.06.2014");
  EXPECT_EQ(Med(r, "Overskud af selvstændig virksomhed før dødsfaldet").at(0).tekster.at(2), "30.000");
  EXPECT_TRUE(Med(r, "Overskud af selvstændig virksomhed").empty());
  for (const char* kun : {"Efterløn", "Fortjeneste ved udlodning og salg af aktiver",
                          "Fradrag for efterlevende ægtefælles andel", "Tab ved udlodning og salg af aktiver"})
    EXPECT_TRUE(Med(r, kun).empty()) << kun;
  EXPECT_EQ(Med(r, "Boets indkomst i alt").size(), 1u);
}

TEST_F(EstatePapers, TheSavedSurplusPrintsOnlyWithAnAmount) {
  Bo(1);
  GemBo();
  std::vector<Raekke> r = Udskriv(UdskrivDoedsbo2Til);
  // Only the header and footer, which are not body rows, and the closing spacer.
  for (const Raekke& raekke : r) EXPECT_TRUE(raekke.stil.empty()) << raekke.stil;
  EXPECT_FALSE(SkiftetBoHarOpsparetOverskud(1));

  Beloeb(&P::OpsparetOverskud25, 10'000);
  GemBo();
  EXPECT_TRUE(SkiftetBoHarOpsparetOverskud(1));
  EXPECT_FALSE(SkiftetBoHarOpsparetOverskud(2));
  // The print run and its preview list ask the same.
  EXPECT_TRUE(UdskriftsKoersel().HarSkiftetBoBeloeb(1));
  r = Udskriv(UdskrivDoedsbo2Til, true);
  EXPECT_EQ(MedStil(r, "SideOverskrift").at(0).tekster.at(0), "Specifikation af opsparet overskud");
  EXPECT_EQ(MedStil(r, "TabelLinieSpecUdenPunkt").at(0).tekster,
            (Tekster{"Virksomhedsordning", "Virksomhedsordning (VSO)"}));
  EXPECT_EQ(Med(r, "Opsparet overskud 25 %").at(0).tekster, (Tekster{"Opsparet overskud 25 %", "10.000", ""}));
  // The other rates' groups are left out whole; this group's gross line closes it, forced and dark.
  EXPECT_TRUE(Med(r, "Opsparet overskud 50 %").empty());
  EXPECT_EQ(Med(r, "Opsparet overskud brutto 25 %").at(0).stil, "TabelLinieSumUdenPunkt");
  EXPECT_TRUE(Med(r, "Opsparet overskud brutto 50 %").empty());
}

// Asked for by their numbers, the estate papers make no page for a person who is no deceased person of a
// divided estate, nor the saved surplus for an estate without one; the estate's return does.
TEST_F(EstatePapers, PapersWithNothingToSayMakeNoPage) {
  Bo(1);
  GemBo();
  EXPECT_GT(Sider(Udskrift::Doedsbo1, 1), 0u);
  EXPECT_GT(Sider(Udskrift::Doedsbo3, 1), 0u);
  EXPECT_EQ(Sider(Udskrift::Doedsbo2, 1), 0u);
  EXPECT_EQ(Sider(Udskrift::Doedsbo1, 2), 0u);  // the survivor
}

TEST_F(EstatePapers, ACustomerWhoIsNoEstateHasNoEstatePages) {
  Kunde(Enlig());
  for (Udskrift u : {Udskrift::Doedsbo1, Udskrift::Doedsbo2, Udskrift::Doedsbo3}) EXPECT_EQ(Sider(u, 1), 0u);
}

TEST_F(EstatePapers, TheAnnualStatementEndsWithItsResult) {
  Bo(1);
  Beloeb(&P::Loenindkomst, 100'000);
  Beloeb(&P::ASkat, 60'000);
  GemBo();
  const std::vector<Raekke> r = Udskriv(UdskrivDoedsbo3Til);
  EXPECT_EQ(MedStil(r, "SideOverskrift").at(0).tekster.at(0), "Årsopgørelse for bobeskatningsperioden");
  EXPECT_TRUE(MedStil(r, "CprnrLinie").at(0).tekster.at(1).starts_with("Afdødes personnummer : "));
  // The dates of the period, framed above and below; a period from January shows no start date.
  const std::vector<Raekke> top = MedStil(r, "HeaderTekstMedTop");
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].tekster, (Tekster{"Dødsdato", "30.06.2014"}));
  EXPECT_EQ(MedStil(r, "HeaderTekstMedBund").at(0).tekster.at(0), "Dage i perioden i alt");
  EXPECT_EQ(Med(r, "A-skat og arbejdsmarkedsbidrag").at(0).tekster.at(1), "60.000");
  // Lines that skip zero are gone, those that do not print 0.
  EXPECT_TRUE(Med(r, "B-skat").empty());
  EXPECT_EQ(Med(r, "Indregnet restskat").at(0).tekster.at(1), "0");
  const std::vector<Raekke> resultat = MedStil(r, "TabelLinieOverskriftSkraveret");
  ASSERT_EQ(resultat.size(), 1u);
  EXPECT_EQ(resultat[0].tekster.at(0), "RESULTAT AF ÅRSOPGØRELSEN");
  // Overpaid or residual tax in column B with the rule over that column only.
  std::size_t n = Med(r, "Restskat").size() + Med(r, "Overbetalt skat").size();
  EXPECT_EQ(n, 1u);
  EXPECT_EQ(MedStil(r, "TabelLinieAarSumUdenPunktSoejle3").size(), 1u);
  // No foreign income: no relief specification.
  EXPECT_TRUE(Med(r, "SPECIFIKATION AF LEMPELSESBEREGNING").empty());
}

TEST_F(EstatePapers, TheReliefIsSpecifiedPerCountryAndDistributedOverTwoOrMore) {
  Bo(1, [](cd::TPrvdSkatKundeObj& skat) { skat.SetUdlandActive(1); });
  Beloeb(&P::Loenindkomst, 300'000);
  GemBo();
  auto rec = std::make_unique<cd::UdlandRecType>();
  tax_calc::NulstilUdlandRecord(*rec);
  const auto land = [&](int komponent, const char* navn, double loen) {
    rec->SetMarkering(komponent, 1, 1);
    cd::UdlandBlok blok = rec->Blok(komponent);
    blok.SetTekst(cd::land::kLand, cd::land::kLandTegn, navn);
    blok.SetByte(cd::land::kIndkLempelse, 1);
    blok.SetHeltal(cd::land::kMxUdbtt, 15);
    blok.SetBeloeb(cd::land::kLnBdrPlFr, 1, 1, loen);
  };
  // The § 33 component: no treaty rates and no share relief of its own.
  land(4, "Norge", 50'000);
  tax_calc::GemUdlandRecordIKunde(b(), *rec);
  std::vector<Raekke> r = Udskriv(UdskrivDoedsbo3Til);
  EXPECT_EQ(Med(r, "SPECIFIKATION AF LEMPELSESBEREGNING").size(), 1u);
  EXPECT_EQ(MedStil(r, "HeaderTekstFedMedBund").at(0).tekster.at(0), "§ 33 - Norge");
  EXPECT_EQ(Med(r, "Lempelsesmetode").at(0).tekster, (Tekster{"Lempelsesmetode", "", "Eksemption"}));
  EXPECT_EQ(Med(r, "Lønindkomst").at(0).tekster, (Tekster{"Lønindkomst", "50.000", ""}));
  EXPECT_TRUE(Med(r, "Maksimal kildeskat på udbytter efter overenskomsten").empty());
  EXPECT_TRUE(Med(r, "Lempelse for aktieindkomst").empty());
  EXPECT_TRUE(Med(r, "LEMPELSE FORDELT PÅ LANDE").empty());

  land(5, "Sverige", 20'000);
  tax_calc::GemUdlandRecordIKunde(b(), *rec);
  r = Udskriv(UdskrivDoedsbo3Til);
  ASSERT_EQ(MedStil(r, "HeaderTekstFedMedBund").size(), 2u);
  EXPECT_EQ(MedStil(r, "HeaderTekstFedMedBund").at(1).tekster.at(0), "Sverige");
  EXPECT_EQ(Med(r, "Maksimal kildeskat på udbytter efter overenskomsten").at(0).tekster.at(2), "15%");
  EXPECT_EQ(Med(r, "Lempelse for aktieindkomst").size(), 1u);
  EXPECT_EQ(Med(r, "LEMPELSE FORDELT PÅ LANDE").size(), 1u);
  EXPECT_EQ(Med(r, "Norge").size(), 0u);  // the § 33 caption is not the bare country name
  EXPECT_EQ(Med(r, "§ 33 - Norge").size(), 2u);
  EXPECT_EQ(Med(r, "Sverige").size(), 2u);
  EXPECT_EQ(Med(r, "Lempelse for udenlandsk indkomst i alt").at(0).stil, "TabelLinieAarSumUdenPunktSoejle3");
}

TEST_F(EstatePapers, PrintingACustomerWithoutEstateDataLeavesItsFileAsItWas) {
  Bo(1);
  const auto laes = [] {
    std::ifstream f(AabenKundefil(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string foer = laes();
  ASSERT_FALSE(foer.empty());
  for (auto rutine : {UdskrivDoedsbo1Til, UdskrivDoedsbo2Til, UdskrivDoedsbo3Til, UdskrivUnderspecifikationerTil})
    Udskriv(rutine);
  EXPECT_EQ(laes(), foer);
  EXPECT_EQ(tax_forms::HentDoedsboBlok(AabenKundefil()), nullptr);
}

TEST_F(EstatePapers, TheSubSpecificationsShowThePersonsEstateLinesUnderTheEstatesCaptions) {
  Bo(2);
  cd::TPrvdDoedsboObj blok;
  const auto linje = [&](double P::*felt, int person, const std::string& tekst, double v) {
    auto l = std::make_unique<cd::TSSpcLineObj>();
    l->SetTekst(tekst);
    l->Beloeb[2] = v;
    blok.Beloeb(tax_forms::DoedsboPositionAf(felt)).GetSpcFelt(person).AddLine(std::move(l));
  };
  linje(&P::OverskudVirksomhed, 1, "Butik", 30'000);
  linje(&P::ASkat, 1, "Arbejdsgiver", 12'000);
  linje(&P::Loenindkomst, 2, "Ikke afdødes", 1'000);
  ASSERT_TRUE(tax_forms::GemDoedsboBlok(AabenKundefil(), blok));
  const std::vector<Raekke> r = Udskriv(UdskrivUnderspecifikationerTil);
  EXPECT_EQ(MedStil(r, "KatagoriHeader").at(0).tekster.at(0), "Dødsbo");
  const std::vector<Raekke> under = MedStil(r, "UnderKatagoriHeader");
  ASSERT_EQ(under.size(), 2u);
  EXPECT_EQ(under[0].tekster.at(0), "Boets indkomst");
  EXPECT_EQ(under[1].tekster.at(0), "Betalte skatter");
  // The tax-exempt estate's wording of the caption.
  const std::vector<Raekke> tabeller = MedStil(r, "TabelOverskrift");
  ASSERT_EQ(tabeller.size(), 2u);
  EXPECT_EQ(tabeller[0].tekster.at(0), "Overskud af selvstændig virksomhed før dødsfaldet");
  EXPECT_EQ(tabeller[1].tekster.at(0), "A-skat og arbejdsmarkedsbidrag");
  EXPECT_EQ(MedStil(r, "Tabel3IndholdsLinie").at(0).tekster.at(0), "Butik");
  EXPECT_TRUE(Med(r, "Ikke afdødes").empty());
}

}  // namespace
}  // namespace quarel::tax_printouts
