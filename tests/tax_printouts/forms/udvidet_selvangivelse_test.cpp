// The full tax return (04003) of a real customer, on the fixed-metric device.
#include "tax_printouts/forms/udvidet_selvangivelse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/dates.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/beloeb_blok.h"
#include "customer_data/ejendom.h"
#include "customer_data/virk_regnsk.h"
#include "tax_printouts/forms/blanket_kunde.h"

namespace quarel::tax_printouts {
namespace {

using test::Har;
using test::Indeholder;
using test::Plads;
namespace cd = customer_data;

// Print gives the return as text lines, which suits checks of order and content. The business
// annex is read as cells instead, where an empty or blank cell can be told apart.
class Selvangivelse : public test::BlanketKunde {
 protected:
  void SetUp() override {
    BlanketKunde::SetUp();
    FixturTekster("04003", {3013, 3014, 3419, 3604, 3608, 4608, 3609, 3612, 3676, 4676, 20214, 20215, 20231, 20232},
                  {{1023, "T1023 <<beløb>>"}});
  }

  // The cast is needed because the braces do not allow an int to be narrowed to the 8-bit person
  // number.
  std::vector<std::string> Print(int person = 1, std::uint8_t sprog = 0) {
    return Linjer([&](print::THiPrintNT& hp) { UdskrivUdvidetSelvangivelse({b(), static_cast<std::uint8_t>(person), sprog}, hp); });
  }
};

TEST_F(Selvangivelse, WageEarnerShowsItsFieldsUnderTheFormsBoxesAndTheProgramsFields) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "0303", 1, 12'000);  // summed into 5304
    SaetBeloeb(skat, "0416", 1, 8'000);   // 2416 within the ceiling of 54,700
    SaetBeloeb(skat, "0330", 1, 1'500);
    SaetBeloeb(skat, "0239", 1, 2'500);
    SaetBeloeb(skat, "0218", 1, 700);
  });
  const std::vector<std::string> l = Print();
  EXPECT_TRUE(Har(l, "T100"));
  EXPECT_TRUE(Har(l, "Personnummer: 150560-1234"));
  EXPECT_TRUE(Har(l, "Jens Ærø"));
  // Shown under the printed line's caption and number, whatever field holds the amount.
  EXPECT_TRUE(Har(l, "T204 16 12.000 204"));
  EXPECT_TRUE(Har(l, "T416 21 8.000 416"));
  // 330 first in its section, 239 after 218.
  const int kapital = Plads(l, "T104:");
  const int l330 = Plads(l, "T330 30 1.500 330");
  const int l218 = Plads(l, "T218 37 700 218");
  const int l239 = Plads(l, "T239 38 2.500 239");
  // The positions below are compared with the heading's, which means nothing if the heading is
  // missing and Plads gives no valid index.
  ASSERT_GE(kapital, 0);
  // The three lines must follow the heading directly, one after the other, so a line squeezed in
  // between fails as well.
  EXPECT_EQ(l330, kapital + 1);
  EXPECT_EQ(l218, l330 + 1);
  EXPECT_EQ(l239, l218 + 1);
  // Without zero lines a section without values is left out, heading and all.
  EXPECT_FALSE(Indeholder(l, "T105:"));
  // The trailing blank keeps captions such as T20214 or T20231 from counting as T202.
  EXPECT_FALSE(Indeholder(l, "T202 "));
  // No spouse line for a single person, and no part-year section for a whole year.
  EXPECT_FALSE(Indeholder(l, "Ægtefællens personnummer"));
  EXPECT_FALSE(Indeholder(l, "T123:"));
  EXPECT_TRUE(Indeholder(l, "Jeg erklærer, at oplysningerne er givet efter bedste overbevisning."));
}

TEST_F(Selvangivelse, AFieldOfTheCapitalSectionAloneStillPrintsItsLine) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0330", 1, 900); });
  const std::vector<std::string> l = Print();
  const int kapital = Plads(l, "T104:");
  // Stops the test before the heading's position is used as an index on the next line.
  ASSERT_GE(kapital, 0);
  // One amount is enough to bring the heading, with its line directly beneath.
  EXPECT_EQ(l[static_cast<std::size_t>(kapital) + 1], "T330 30 900 330");
}

TEST_F(Selvangivelse, ZeroLinesAddLinesButTheCarLinesNeverShowZero) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0303", 1, 12'000); });
  const std::vector<std::string> uden = Print();
  test::SkrivPrintIndstilling("Nulbelob", false);
  const std::vector<std::string> med = Print();

  // Turning on the zero lines may add lines but must not drop or change those printed without
  // them.
  for (const std::string& linje : uden) EXPECT_TRUE(Har(med, linje)) << linje;
  EXPECT_GT(med.size(), uden.size());
  EXPECT_TRUE(Har(med, "T202 11 0 202"));
  EXPECT_TRUE(Indeholder(med, "T105:"));
  // These four are looked for by caption and a blank, so they are missed whatever value they would
  // show.
  for (const char* m2 : {"T258 ", "T259 ", "T568 ", "T569 "}) EXPECT_FALSE(Indeholder(med, m2)) << m2;
}

TEST_F(Selvangivelse, APartYearPersonGetsBothDatesAWholeYearPersonNone) {
  cd::StamdataRecType sd = Enlig();
  // Starting on 2 January, one day late, already makes a part year. The end is not touched and
  // prints as 31-12-2014.
  sd.SetSkplStart(1, base::DMYToDayNo(2, 1, 2014));
  Kunde(sd);
  const std::vector<std::string> l = Print();
  const int afsnit = Plads(l, "T123:");
  ASSERT_GE(afsnit, 0);
  EXPECT_EQ(l[static_cast<std::size_t>(afsnit) + 1], "T20231 02-01-2014");
  EXPECT_EQ(l[static_cast<std::size_t>(afsnit) + 2], "T20232 31-12-2014");
}

TEST_F(Selvangivelse, UndividedEstateGivesTheSurvivorBothAmountsAndTheDeceasedNone) {
  cd::StamdataRecType sd = Par();
  sd.SetDodPerson(static_cast<std::uint8_t>(cd::Afdoede::Person1));
  sd.SetDodSkifte(static_cast<std::uint8_t>(cd::Boskifte::Uskiftet));
  Kunde(sd, [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "0303", 1, 10'000);
    SaetBeloeb(skat, "0303", 2, 20'000);
  });
  const std::vector<std::string> efterlevende = Print(2);
  // 10,000 of the deceased and 20,000 of the survivor make 30,000 on the survivor's return.
  EXPECT_TRUE(Har(efterlevende, "T204 16 30.000 204"));
  // The married couple's box names the other person.
  EXPECT_TRUE(Indeholder(efterlevende, "150560-1234"));
  // The deceased's own 10,000 does not bring the line back; with zero lines on it shows 0.
  EXPECT_FALSE(Indeholder(Print(1), "T204 "));
  test::SkrivPrintIndstilling("Nulbelob", false);
  EXPECT_TRUE(Har(Print(1), "T204 16 0 204"));
}

TEST_F(Selvangivelse, TheYearOfClosureGoesIntoTheCaption) {
  // The field holds a year as its amount. It fills the slot of caption 1023 without a thousands
  // separator, giving "T1023 2014", and the box itself answers "Ja".
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "1023", 1, 2014); });
  EXPECT_TRUE(Har(Print(), "T1023 2014 71 Ja 131"));
}

// A business-accounts object of the open customer.
void Virksomhed(const std::string& nummer, double beloeb0641) {
  cd::TilfoejVirkRegnskObj();
  std::int32_t antal = 0;
  // Writes the number of objects into antal. The new object is the last one, so the count is also
  // its number in the calls below.
  cd::HarVirkRegnskObj(antal);
  cd::VirkRegnskRecType rec;
  cd::HentVirkRegnskRecord(antal, rec);
  rec.SetNummer(1, nummer);
  // The block lies over the record's own bytes from the first amount on, so the amount lands in
  // rec and must be set before rec is stored.
  cd::BlokIOmraade(std::span<std::uint8_t>(rec.Bytes()).subspan(cd::VirkRegnskRecType::kFoersteBeloeb), 0)
      .SetBeloeb(1, 1, beloeb0641);
  cd::GemVirkRegnskRecord(antal, rec);
}

using Raekke = std::vector<std::string>;

// Whole rows are compared, so a blank cell " " and an empty cell "" are different results.
bool HarCeller(const std::vector<Raekke>& c, const Raekke& linje) {
  return std::find(c.begin(), c.end(), linje) != c.end();
}

TEST_F(Selvangivelse, BusinessAnnexPrintsTheCprForAnEmptyNumberAndOneObjectUnderZeroLines) {
  Kunde(Enlig());
  // A number of eight zeros counts as empty, and the person's CPR number prints in its place.
  Virksomhed("00000000", 100'000);
  // Has a number but no amount, which is not enough for an annex of its own.
  Virksomhed("12345678", 0);
  std::vector<Raekke> c = Celler<TPrintUdvidetSelvangivelse>(1);
  EXPECT_TRUE(HarCeller(c, {"T602", "300", "150560-1234", "602"}));
  EXPECT_TRUE(HarCeller(c, {"T641", "320", "100.000", "641"}));
  // The second object has nothing of the person's.
  EXPECT_FALSE(HarCeller(c, {"T602", "300", "12345678", "602"}));
  // The heading is counted, not just looked for, because a second annex would repeat it.
  EXPECT_EQ(std::count(c.begin(), c.end(), Raekke{"T130:", "Rb.", "", "Felt"}), 1);

  cd::VirkRegnskRecType tom;
  // A fresh record replaces the first object, so neither of the two now holds an amount of the
  // person's.
  cd::GemVirkRegnskRecord(1, tom);
  c = Celler<TPrintUdvidetSelvangivelse>(1);
  EXPECT_EQ(std::count(c.begin(), c.end(), Raekke{"T130:", "Rb.", "", "Felt"}), 0);
  test::SkrivPrintIndstilling("Nulbelob", false);
  c = Celler<TPrintUdvidetSelvangivelse>(1);
  // Two objects without amounts still give one annex, not two.
  EXPECT_EQ(std::count(c.begin(), c.end(), Raekke{"T130:", "Rb.", "", "Felt"}), 1);
  // Nothing of the person's: a blank in place of the CPR.
  EXPECT_TRUE(HarCeller(c, {"T602", "300", " ", "602"}));
}

TEST_F(Selvangivelse, ShippedTextsInBothLanguages) {
  SkibedeTekster("04003");
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0303", 1, 12'000); });
  const std::vector<std::string> dk = Print(1, 0);
  EXPECT_TRUE(Har(dk, "Selvangivelse for indkomståret 2014"));
  // A caption too long for its cell goes on on the next line, beside the amount.
  EXPECT_TRUE(Har(dk, "Folkepension, førtidspension, efterløn, dagpenge,"));
  EXPECT_TRUE(Har(dk, "kontanthjælp, SU mv. 16 12.000 204"));
  const std::vector<std::string> uk = Print(1, 1);
  EXPECT_TRUE(Har(uk, "Tax return for the income year 2014"));
  EXPECT_TRUE(Har(uk, "State pension, early retirement, daily allowances, social"));
  // Language 1 also changes the thousands separator: 12,000 where the Danish print has 12.000.
  EXPECT_TRUE(Har(uk, "benefits, student grants etc. 16 12,000 204"));
  EXPECT_FALSE(Indeholder(dk, "FEJL TEKST"));
  EXPECT_FALSE(Indeholder(uk, "FEJL TEKST"));
}

// A couple's summer house: the two statements on the properties read as the property window's answer
// whether the entered data agree with the tax authority's registration, for both persons alike, whatever
// the answer on the acquisition before 1998.
TEST_F(Selvangivelse, ThePropertyStatementsFollowTheAnswerOnTheRegistration) {
  Kunde(Par());
  // Kept for the whole test: each case changes two flags in it and writes it over property 1.
  cd::EjdRecType r;
  r.Set<std::uint8_t>(cd::ejd::EjdType.offset, 5);
  r.Set<std::uint8_t>(cd::ejd::Dansk.offset, 1);
  // Equal shares make both persons owners, so the statements can be expected on both returns.
  r.Set<double>(cd::ejd::Andel.Nr(1), 50);
  r.Set<double>(cd::ejd::Andel.Nr(2), 50);
  auto obj = std::make_unique<cd::TSSpcEjdObj>();
  obj->SetRecord(r);
  cd::TilfoejEjendom(std::move(obj));
  struct Tilfaelde {
    bool registreret;
    bool foer1998;
    const char* alle;     // box 166
    const char* afviger;  // box 167
  };
  // The two flags take opposite values in each case. Statements that followed the acquisition
  // before 1998 would come out the other way round and fail.
  for (const Tilfaelde& t : {Tilfaelde{true, false, "Ja", "Nej"}, Tilfaelde{false, true, "Nej", "Ja"}}) {
    // Names the case in a failure message, as the checks below add just the person.
    SCOPED_TRACE(t.registreret);
    r.Set<std::uint8_t>(cd::ejd::RegHosToldSkatOK.offset, t.registreret ? 1 : 0);
    r.Set<std::uint8_t>(cd::ejd::AnskF.offset, t.foer1998 ? 1 : 0);
    cd::GemEjendom(1, r);
    for (int person : {1, 2}) {
      const std::vector<std::string> l = Print(person);
      EXPECT_TRUE(Har(l, std::string("T3013 166 ") + t.alle + " 129")) << person;
      EXPECT_TRUE(Har(l, std::string("T3014 167 ") + t.afviger + " 130")) << person;
    }
  }
}

}  // namespace
}  // namespace quarel::tax_printouts
