// The property annex (04052 and 04053) of a real customer, on the fixed-metric device.
#include "tax_printouts/forms/ejendom_bilag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/dates.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/ejendom.h"
#include "tax_printouts/forms/blanket_kunde.h"
#include "tax_printouts/udskriftsvalg.h"

namespace quarel::tax_printouts {
namespace {

using test::Har;
using test::Indeholder;
namespace cd = customer_data;
namespace ejd = cd::ejd;

using RaekkeTekster = std::vector<std::string>;

// The whole first cell must equal foerste, so a section is looked up with its colon, as "T151:".
// Empty rows are passed over before r[0] is read, and the other cells of the row play no part.
bool StarterMed(const std::vector<RaekkeTekster>& c, const std::string& foerste) {
  return std::any_of(c.begin(), c.end(), [&](const RaekkeTekster& r) { return !r.empty() && r[0] == foerste; });
}

// SetUp registers the captions, Ejendom adds houses and Sider prints them as pages. Kunde has to
// come before Ejendom, because a house is added to whatever customer is open and no customer is
// passed along.
class EjendomsBilag : public test::BlanketKunde {
 protected:
  void SetUp() override {
    BlanketKunde::SetUp();
    const std::vector<int> numre = {17804, 17807, 17811, 17813, 17815, 17817, 17826, 17832, 17855, 17856, 17857,
                                    17858, 17859, 17875, 17896, 17911, 17912, 17913, 17914, 17915, 17916, 17933,
                                    17935, 17937, 17940, 17947, 17948, 17949, 17950, 17951};
    FixturTekster("04052", numre);
    // These two captions carry a <<>> slot that the print fills: 17807 comes out as "T17807
    // Strandvejen 1" and 17826 as "T17826 Sverige". The other captions are expected as T and their
    // number.
    FixturTekster("04053", numre, {{17807, "T17807 <<>>"}, {17826, "T17826 <<>>"}});
  }

  // A house of the open customer in municipality 101 (abroad: none), owned by person 1 unless told.
  static void Ejendom(bool dansk, const std::string& nummer, double andel1 = 100, double andel2 = 0,
                      bool registreret = false) {
    cd::EjdRecType r;
    r.Set<std::uint8_t>(ejd::EjdType.offset, 2);
    r.Set<std::uint8_t>(ejd::Dansk.offset, dansk ? 1 : 0);
    r.SetShortString(ejd::EjendomsNr.offset, ejd::EjendomsNr.MaxTegn(), nummer);
    r.SetShortString(ejd::Adresse.Nr(1), ejd::Adresse.MaxTegn(), "Strandvejen 1");
    r.Set<double>(ejd::Andel.Nr(1), andel1);
    // The shares are percentages per person. With 0 and 100 the house is person 2's alone and
    // stays off the pages of person 1.
    r.Set<double>(ejd::Andel.Nr(2), andel2);
    r.Set<std::uint8_t>(ejd::RegHosToldSkatOK.offset, registreret ? 1 : 0);
    // The municipality stands before the property number on the Danish page, "171 101 11111"; the
    // page for a house abroad has the number alone, "210 55555".
    if (dansk) r.Set<std::uint16_t>(ejd::KommuneNr.offset, 101);
    if (!dansk) r.SetShortString(ejd::Land.offset, ejd::Land.MaxTegn(), "Sverige");
    auto obj = std::make_unique<cd::TSSpcEjdObj>();
    obj->SetRecord(r);
    // Ownership moves to the callee, so obj must not be used after this call. A later change goes
    // through HentEjendom and GemEjendom with the number of the house, 1 for the first.
    cd::TilfoejEjendom(std::move(obj));
  }

  // Prints for person 1 in language 0, whoever owns the houses. The result holds one entry per
  // page, so its size tells how many houses got a page.
  std::vector<test::Side> Sider(bool dansk) {
    return Udskriv([&](print::THiPrintNT& hp) {
      const UdskriftsOpgave opgave{b(), 1, 0};
      if (dansk)
        UdskrivEjendomDansk(opgave, hp);
      else
        UdskrivEjendomUdland(opgave, hp);
    });
  }
};

// Five houses go in and three pages come out: 11111 and 22222 on the Danish form, 55555 on the
// form for property abroad.
TEST_F(EjendomsBilag, OnePagePerPropertyOfThePersonThatDiffersFromTheRegistration) {
  Kunde(Enlig());
  Ejendom(true, "11111");
  Ejendom(true, "22222");
  Ejendom(true, "33333", 100, 0, true);   // as registered
  Ejendom(true, "44444", 0, 100);          // the other person's
  Ejendom(false, "55555");                 // abroad

  const std::vector<test::Side> dk = Sider(true);
  // A wrong page count has to end the test here, since the lines below index dk[0] and dk[1].
  ASSERT_EQ(dk.size(), 2u);
  EXPECT_TRUE(Har(dk[0], "T100"));
  // The title belongs to the first page; later pages of the same annex go without it.
  EXPECT_FALSE(Har(dk[1], "T100"));
  EXPECT_TRUE(Har(dk[0], "T17804 171 101 11111 711"));
  EXPECT_TRUE(Har(dk[1], "T17804 171 101 22222 711"));
  // Both pages are searched, so a house that should be left out cannot slip in on the second one
  // either.
  for (const test::Side& side : dk)
    for (const char* fravaer : {"33333", "44444", "55555"}) EXPECT_FALSE(Indeholder(side, fravaer)) << fravaer;
  EXPECT_TRUE(Har(dk[0], "Personnummer: 150560-1234"));
  EXPECT_TRUE(Indeholder(dk[0], "Strandvejen 1"));

  const std::vector<test::Side> udland = Sider(false);
  ASSERT_EQ(udland.size(), 1u);
  EXPECT_TRUE(Har(udland[0], "T17804 210 55555 711"));
  EXPECT_TRUE(Har(udland[0], "T17807 Strandvejen 1 211 703"));
  EXPECT_TRUE(Har(udland[0], "T17826 Sverige 211 105"));
  EXPECT_FALSE(Indeholder(udland[0], "11111"));
}

// A couple's summer house: the annex is the form of what differs from the registration, so a house whose
// data agree with it gives neither of them an annex to print, and one that differs prints for each its
// values, whatever its acquisition before 1998.
TEST_F(EjendomsBilag, ACouplesHouseHasAnAnnexToPrintOnlyWhenItDiffersFromTheRegistration) {
  Kunde(Par());
  Ejendom(true, "11111", 50, 50, true);
  // With shares of 50 and 50 both persons own the house, so the missing annex is due to the
  // registration and not to the ownership.
  for (int p : {1, 2}) EXPECT_FALSE(HarEjendomsvaerdiskatBilag(b(), p, true)) << p;
  cd::EjdRecType r;
  // The record is fetched as a copy, changed and stored back whole. That keeps the number and the
  // shares Ejendom wrote, and the change reaches the customer with GemEjendom.
  cd::HentEjendom(1, r);
  r.Set<std::uint8_t>(ejd::RegHosToldSkatOK.offset, 0);
  r.Set<std::uint8_t>(ejd::AnskF.offset, 1);
  r.Set<double>(ejd::EjdBerGrlAktuel.offset, 1'250'000);
  cd::GemEjendom(1, r);
  for (int p : {1, 2}) {
    EXPECT_TRUE(HarEjendomsvaerdiskatBilag(b(), p, true)) << p;
    // The last argument chooses the annex: true for Danish property, false for property abroad.
    // The house is Danish, so the second stays empty for both owners.
    EXPECT_FALSE(HarEjendomsvaerdiskatBilag(b(), p, false)) << p;
  }
  const std::vector<test::Side> dk = Sider(true);
  // One page, although two persons own the house, because Sider prints person 1.
  ASSERT_EQ(dk.size(), 1u);
  EXPECT_TRUE(Har(dk[0], "T17804 171 101 11111 711"));
  EXPECT_TRUE(Har(dk[0], "T17913 172 1.250.000 616"));
  // A share prints with two decimals and a comma, 50 as "50,00", while the amount above prints
  // with dots and no decimals.
  EXPECT_TRUE(Har(dk[0], "T17813 177 50,00 735"));
}

TEST_F(EjendomsBilag, NoPropertyToPrintGivesNoTitle) {
  Kunde(Enlig());
  Ejendom(true, "33333", 100, 0, true);
  // Both no page at all and pages without the title satisfy this loop; with no page its body does
  // not run.
  for (const test::Side& side : Sider(true)) EXPECT_FALSE(Har(side, "T100"));
}

// The house has a type, number, address, municipality and share but no amounts or dates. That
// separates the sections that print regardless from those that need a value or the zero lines.
TEST_F(EjendomsBilag, ABarePropertyPrintsTheFixedSectionsAndZeroLinesAddTheRest) {
  Kunde(Enlig());
  Ejendom(true, "11111");
  std::vector<RaekkeTekster> c = Celler<TPrintEjendom>(1);
  for (const char* afsnit : {"T150:", "T152:", "T153:", "T164"}) EXPECT_TRUE(StarterMed(c, afsnit)) << afsnit;
  for (const char* afsnit : {"T151:", "T155:", "T156:", "T157:", "T158:", "T159:", "T160:", "T161:"})
    EXPECT_FALSE(StarterMed(c, afsnit)) << afsnit;
  EXPECT_TRUE(std::find(c.begin(), c.end(), RaekkeTekster{"T17813", "177", "100,00", "735"}) != c.end());

  // The setting works in reverse: false turns the zero lines on, and the sections missing above
  // then appear.
  test::SkrivPrintIndstilling("Nulbelob", false);
  // The cells are fetched again because c still holds the print made under the earlier setting.
  c = Celler<TPrintEjendom>(1);
  for (const char* afsnit : {"T151:", "T155:", "T156:", "T157:", "T158:", "T159:", "T160:", "T161:"})
    EXPECT_TRUE(StarterMed(c, afsnit)) << afsnit;
  // Not a two-family house: the three lines empty; a purchase not made: its date empty.
  EXPECT_TRUE(std::find(c.begin(), c.end(), RaekkeTekster{"T17916", "190", "", "626"}) != c.end());
  EXPECT_TRUE(std::find(c.begin(), c.end(), RaekkeTekster{"T17815", "181", "", "732"}) != c.end());
  // A count of zero is absent: empty, not "0".
  EXPECT_TRUE(std::find(c.begin(), c.end(), RaekkeTekster{"T17937", "195", "", "768"}) != c.end());
}

TEST_F(EjendomsBilag, MovingInOnTheDayOfTakeoverPrintsNoMoveInLine) {
  Kunde(Enlig());
  const base::DayNo overtaget = base::DMYToDayNo(1, 3, 2014);
  struct Tilfaelde {
    base::DayNo indflytning;
    // Whether the move-in line T17933 is expected.
    bool linje;
  };
  Ejendom(true, "11111");
  // The same house is rewritten in each round. Moving in on 1 March, the day of takeover, gives no
  // line; moving in on 15 March gives one.
  for (const Tilfaelde t : {Tilfaelde{overtaget, false}, Tilfaelde{base::DMYToDayNo(15, 3, 2014), true}}) {
    cd::EjdRecType r;
    cd::HentEjendom(1, r);
    // The flag goes with the date below. A house with neither of them prints T17815 with an empty
    // date.
    r.Set<std::uint8_t>(ejd::Overtaget.offset, 1);
    // The record holds dates as 16-bit day numbers, hence the cast.
    r.Set<std::uint16_t>(ejd::EjerFra.offset, static_cast<std::uint16_t>(overtaget));
    r.Set<std::uint16_t>(ejd::IndFlytDato.offset, static_cast<std::uint16_t>(t.indflytning));
    cd::GemEjendom(1, r);
    const std::vector<RaekkeTekster> c = Celler<TPrintEjendom>(1);
    EXPECT_TRUE(std::find(c.begin(), c.end(), RaekkeTekster{"T17815", "181", "01-03-2014", "732"}) != c.end());
    EXPECT_EQ(std::find(c.begin(), c.end(), RaekkeTekster{"T17933", "183", "15-03-2014", "766"}) != c.end(), t.linje);
    // The check above looks for 15-03-2014 and would miss a line printed with the takeover date.
    // This one rules out T17933 with any date in the first case.
    EXPECT_EQ(StarterMed(c, "T17933"), t.linje);
    EXPECT_TRUE(std::find(c.begin(), c.end(), RaekkeTekster{"T17940", "185", "Nej", "772"}) != c.end());
  }
}

}  // namespace
}  // namespace quarel::tax_printouts
