// The sub-specifications printout on real customers: the tables of the layout kinds with their sums,
// the pending headings, long lists, fields the customer lacks, and the foreign-income lists.
#include "tax_printouts/udskriv_underspecifikationer.h"

#include <gtest/gtest.h>

#include <memory>

#include "customer_data/aaben_kunde.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/udland_obj.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_printouts/udskrift_koersel.h"

namespace quarel::tax_printouts {
namespace {

namespace cd = customer_data;
using test::Raekke;
using Tekster = std::vector<std::string>;

void Linje(cd::TSSpcFelt0Obj& liste, const std::string& tekst, std::initializer_list<std::pair<int, double>> beloeb) {
  auto l = std::make_unique<cd::TSSpcLineObj>();
  l->SetTekst(tekst);
  for (const auto& [kolonne, v] : beloeb) l->Beloeb.at(static_cast<std::size_t>(kolonne - 1)) = v;
  liste.AddLine(std::move(l));
}

class SubSpecifications : public test::UdskriftKoersel {
 protected:
  std::vector<Raekke> Udskriv(std::uint8_t person = 1) {
    std::vector<Raekke> raekker;
    UdskriftKoersel::Udskriv(UdskrivUnderspecifikationerTil, person, 0, &raekker);
    return raekker;
  }
  static std::vector<Raekke> MedStil(const std::vector<Raekke>& raekker, const std::string& stil) {
    std::vector<Raekke> ud;
    for (const Raekke& r : raekker) {
      if (r.stil != stil) continue;
      // The engine fills the cells a row leaves out with blanks.
      Raekke kort = r;
      while (!kort.tekster.empty() && kort.tekster.back().find_first_not_of(' ') == std::string::npos)
        kort.tekster.pop_back();
      ud.push_back(kort);
    }
    return ud;
  }
  static cd::TSSpcFelt0Obj& Felt(int nr) { return cd::HentFeltSpcListe(nr, 1, 1); }
};

TEST_F(SubSpecifications, ACustomerWithoutLinesGetsTheFrameOnly) {
  Kunde(Enlig());
  const std::vector<Raekke> r = Udskriv();
  EXPECT_TRUE(MedStil(r, "KatagoriHeader").empty());
  EXPECT_TRUE(MedStil(r, "UnderKatagoriHeader").empty());
  EXPECT_TRUE(MedStil(r, "TabelOverskrift").empty());
  EXPECT_EQ(MedStil(r, "SideOverskrift").at(0).tekster.at(0), "Underspecifikationer");
}

TEST_F(SubSpecifications, KindOneSumsAndTheSalaryFieldOnce) {
  Kunde(Enlig());
  Linje(Felt(1201), "Firma A", {{1, 300'000}, {2, 20'000}, {3, 250'000}, {5, 20'000}, {6, 90'000}, {7, 1'000}});
  Linje(Felt(1201), "Firma B", {{1, 100'000}, {2, 5'000}, {3, 80'000}, {5, 8'000}, {6, 30'000}});
  // A line with an empty text and no amounts is no row, but one with an amount is.
  Linje(Felt(1201), " ", {});
  Linje(Felt(1201), "", {{6, 1'500}});
  const std::vector<Raekke> r = Udskriv();
  // The salary is the first field of the first category and sub-category, captioned from the form.
  EXPECT_EQ(MedStil(r, "KatagoriHeader").at(0).tekster.at(0), "Personlig indkomst");
  EXPECT_EQ(MedStil(r, "UnderKatagoriHeader").at(0).tekster.at(0), "Løn og honorarer");
  ASSERT_EQ(MedStil(r, "TabelOverskrift").size(), 1u);
  EXPECT_EQ(MedStil(r, "TabelOverskrift").at(0).tekster, (Tekster{"202 Lønindkomst, bestyrelseshonorar, fri telefon, fri bil mv."}));
  const std::vector<Raekke> linjer = MedStil(r, "Tabel1IndholdsLinie");
  ASSERT_EQ(linjer.size(), 3u);
  EXPECT_EQ(linjer[0].tekster, (Tekster{"Firma A", "300.000", "250.000", "0", "20.000", "90.000", "1.000"}));
  EXPECT_EQ(linjer[2].tekster, (Tekster{"", "0", "0", "0", "0", "1.500", "0"}));
  EXPECT_EQ(MedStil(r, "Tabel1SumLinieTop").at(0).tekster,
            (Tekster{"I alt", "400.000", "330.000", "0", "28.000", "121.500", "1.000"}));
  EXPECT_EQ(MedStil(r, "Tabel1SumLinie").at(0).tekster, (Tekster{"Fradrag", "25.000"}));
  EXPECT_EQ(MedStil(r, "Tabel1SumLinieBund").at(0).tekster, (Tekster{"I alt efter fradrag", "375.000"}));
}

// A line in every amount field of the return of a person under limited liability, which the walk adds to:
// each field the printout walks shows its caption in both languages, on the final-tax return (form
// 04003) and on the preliminary-tax one (04030).
TEST_F(SubSpecifications, EveryWalkedFieldHasItsCaptionInTheReportTexts) {
  cd::StamdataRecType sd = Enlig();
  sd.SetFBegrSkpl(true);
  Kunde(sd);
  int felter = 0;
  for (int nr = 1; nr <= 9999; ++nr)
    if (auto* felt = cd::KundeDataObj()->KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>(
            cd::TPrvdSkatKundeObj::FeltKode(nr))) {
      Linje(felt->GetSpcFelt(1, 1), "Linje", {{3, 100}, {4, 100}});
      ++felter;
    }
  ASSERT_GT(felter, 100);
  for (const std::uint8_t type : {tax_calc::Slutskat, tax_calc::Forskudsskat}) {
    tax_calc::SaetBeregningstype(b(), type);
    for (const std::uint8_t sprog : {0, 1}) {
      const test::Linjer linjer = UdskriftKoersel::Udskriv(UdskrivUnderspecifikationerTil, 1, sprog);
      for (const std::string& l : linjer)
        EXPECT_EQ(l.find("FEJL TEKST"), std::string::npos)
            << "calculation type " << int{type} << ", language " << int{sprog} << ": " << l;
    }
  }
}

TEST_F(SubSpecifications, LongListsPrintWholeAndOddLinesAreSkipped) {
  Kunde(Enlig());
  for (int i = 1; i <= 300; ++i) Linje(Felt(416), "Indbetaling " + std::to_string(i), {{3, 10}});
  // Not a plain line: left out, and the printout goes on.
  Felt(416).AddLine(std::make_unique<cd::TSSpcFrivilligIndbetalingAfRestskatObj>());
  Linje(Felt(416), "Efter", {{3, 5}});
  // A field the customer file lacks (a customer converted from an earlier year) has no lines.
  cd::TSIndObj& ind = cd::AabenKunde().KundeObj().IndObj();
  ind.Felter().Delete(ind.Felter().IndexOf(ind.FindFelt("0260")));
  const std::vector<Raekke> r = Udskriv();
  EXPECT_EQ(MedStil(r, "Tabel3IndholdsLinie").size(), 301u);
  EXPECT_EQ(MedStil(r, "Tabel3SumLinie").at(0).tekster, (Tekster{"I alt", "3.005", "0"}));
  // The pension sub-category stands above the table, the salary sub-category was replaced unseen.
  EXPECT_EQ(MedStil(r, "UnderKatagoriHeader").size(), 1u);
  EXPECT_EQ(MedStil(r, "UnderKatagoriHeader").at(0).tekster.at(0), "Pension og fradrag i den personlige indkomst");
}

TEST_F(SubSpecifications, TheBusinessModulesFieldsAndTheFormChoiceDecideWhatPrints) {
  Kunde(Enlig());
  Linje(Felt(473), "Virksomhed", {{3, 1'000}});
  Linje(Felt(209), "Ægtefælle", {{3, 2'000}});
  Linje(Felt(215), "Pension", {{3, 3'000}});
  const auto tabeller = [&] { return MedStil(Udskriv(), "Tabel3IndholdsLinie").size(); };
  // Field 0215 prints in the income group or the business group by field 2901 of person 1, and with
  // neither form chosen nowhere.
  b().SkatRec.SetToggle("2901", 1, 0);
  EXPECT_EQ(tabeller(), 2u);
  b().SkatRec.SetToggle("2901", 1, 1);
  EXPECT_EQ(tabeller(), 3u);
  b().SkatRec.SetToggle("2901", 1, 2);
  EXPECT_EQ(tabeller(), 3u);
  // With the business module in use, the field it fills is its own.
  cd::AabenKunde().KundeObj().VirkActive = 1;
  const std::vector<Raekke> r = MedStil(Udskriv(), "Tabel3IndholdsLinie");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].tekster.at(0), "Pension");
  EXPECT_EQ(r[1].tekster.at(0), "Ægtefælle");
}

class ForeignSubSpecifications : public SubSpecifications {
 protected:
  void SetUp() override {
    SubSpecifications::SetUp();
    Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) { skat.SetUdlandActive(1); });
    auto rec = std::make_unique<cd::UdlandRecType>();
    tax_calc::NulstilUdlandRecord(*rec);
    for (int komponent : {1, 3, 4, 7}) rec->SetMarkering(komponent, 1, 1);
    // A country number the country table lacks.
    rec->Blok(7).SetHeltal(cd::land::kLandId, 250);
    tax_calc::GemUdlandRecordIKunde(b(), *rec);
  }
  static cd::TSSpcFelt0Obj& Liste(int komponent, int slot) {
    return *cd::AabenKunde().GetUdlandObj()->Liste(komponent, 1, slot);
  }
};

TEST_F(ForeignSubSpecifications, KindSixWorksOutItsRowsFromTheFirstThreeLines) {
  cd::TSSpcFelt0Obj& kost = Liste(1, 2);
  Linje(kost, "Hele døgn", {{1, 464}, {5, 10}});
  Linje(kost, "Halve døgn", {{1, 199}, {5, 10}});
  Linje(kost, "dkk", {{5, 25}, {1, 1'000}, {4, 12}});
  Linje(kost, "Ignoreres", {{1, 1}, {5, 1}});
  const std::vector<Raekke> r = Udskriv();
  EXPECT_EQ(MedStil(r, "KatagoriHeader").at(0).tekster.at(0), "Lempelse for udenlandsk indkomst");
  EXPECT_EQ(MedStil(r, "UnderKatagoriHeader").at(0).tekster.at(0), "§33 A, Fuld lempelse");
  const std::vector<Raekke> linjer = MedStil(r, "Tabel6IndholdsLinie");
  ASSERT_EQ(linjer.size(), 4u);
  EXPECT_EQ(linjer[0].tekster, (Tekster{"Antal hele døgn 10 à 464,0000", "4.640"}));
  EXPECT_EQ(linjer[1].tekster, (Tekster{"Antal halve døgn 10 à 199,0000", "1.990"}));
  EXPECT_EQ(linjer[2].tekster, (Tekster{"Fradragsberettiget", "1.658"}));
  EXPECT_EQ(linjer[3].tekster, (Tekster{"Modtaget godtgørelse", "1.000"}));
  EXPECT_EQ(MedStil(r, "Tabel6SumLinieTop").at(0).tekster, (Tekster{"I alt DKK med sats 25,0000", "6.630"}));
  EXPECT_EQ(MedStil(r, "Tabel6SumLinieBund").at(0).tekster, (Tekster{"Fradrag", "658", "12"}));
}

TEST_F(ForeignSubSpecifications, ComponentHeadingsOfTheComponentsWithLines) {
  Linje(Liste(4, 1), "Tyskland", {{3, 700}});
  Linje(Liste(7, 0), "Ukendt", {{1, 2}, {2, 3}, {3, 900}});
  const std::vector<Raekke> r = Udskriv();
  const std::vector<Raekke> under = MedStil(r, "UnderKatagoriHeader");
  ASSERT_EQ(under.size(), 2u);
  EXPECT_EQ(under[0].tekster.at(0), "§33");
  EXPECT_EQ(under[1].tekster.at(0), "Land: ");
  // Kind 5: amount 1, title 216 and amount 2 in one cell, amount 3 beside it; no sum row.
  EXPECT_EQ(MedStil(r, "Tabel5SumLinie").at(0).tekster, (Tekster{"2 à 3", "900"}));
  EXPECT_EQ(MedStil(r, "Tabel3IndholdsLinie").at(0).tekster, (Tekster{"Tyskland", "700", "0"}));
}

}  // namespace
}  // namespace quarel::tax_printouts
