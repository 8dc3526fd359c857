// The capital explanation (04037) of a real customer.
#include "tax_printouts/forms/kapital_forklaring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/dates.h"
#include "base/texts.h"
#include "tax_forms/input/konto_tekst.h"
#include "tax_printouts/forms/blanket_kunde.h"

namespace quarel::tax_printouts {
namespace {

namespace cd = customer_data;
using RaekkeTekster = std::vector<std::string>;

// The tests read the form as rows of three cells: a caption and the two sides of the explanation.
// The fixture captions are numbered by box, which lets a row be found by its box.
class KapitalForklaring : public test::BlanketKunde {
 protected:
  void SetUp() override {
    BlanketKunde::SetUp();
    std::vector<int> etiketter;
    // The caption number is 21000 plus the box, so box 21 prints as T21021 and box 121 as T21121.
    for (int boks = 1; boks <= 121; ++boks) etiketter.push_back(21000 + boks);
    FixturTekster("04037", etiketter, {}, 999);
  }
  // Hides the Linjer of BlanketKunde, which takes a print function and is therefore called by its
  // qualified name further down. The caption is searched for "T21" anywhere, since box 1 comes
  // wrapped in bold marks as "#BT21001#b".
  std::vector<RaekkeTekster> Linjer(int person) {
    std::vector<RaekkeTekster> ud;
    for (const RaekkeTekster& r : Celler<TPrintKapitalForklaring>(person))
      if (r.size() == 3 && r[0].find("T21") != std::string::npos) ud.push_back(r);
    return ud;
  }
};

// The first part wins when it is positive, however small: 1 prints on the first side and the 5,000
// is not shown. With -200 there, the second part prints on the second side.
TEST_F(KapitalForklaring, BoxOneShowsTheSideThatHoldsTheAmount) {
  Kunde(Enlig());
  struct Tilfaelde {
    double foerste, anden;
    RaekkeTekster linje;
  };
  for (const Tilfaelde& t : {Tilfaelde{-200, 5'000, {"#BT21001#b", "", "5.000"}},
                             Tilfaelde{1, 5'000, {"#BT21001#b", "1", ""}}}) {
    // Both parts are written in every round, so nothing is left over from the case before.
    b().SkatRec.SetBeloeb("0001", 1, 1, t.foerste);
    b().SkatRec.SetBeloeb("0001", 1, 2, t.anden);
    const std::vector<RaekkeTekster> l = Linjer(1);
    EXPECT_TRUE(std::find(l.begin(), l.end(), t.linje) != l.end()) << t.foerste;
  }
}

TEST_F(KapitalForklaring, ExpensesInTheFormsOrderAndOnlyWithAmountsOrZeroLines) {
  Kunde(Enlig());
  // Prints anew at each call and so picks up a changed setting. The prefix "T2102" selects the
  // boxes 21 to 24, and just the captions are kept, in printed order.
  const auto udgifter = [&] {
    RaekkeTekster ud;
    for (const RaekkeTekster& r : Linjer(1))
      if (r[0].starts_with("T2102")) ud.push_back(r[0]);
    return ud;
  };
  EXPECT_TRUE(udgifter().empty());
  test::SkrivPrintIndstilling("Nulbelob", false);
  // The form's order is not the numeric one: box 24 comes between 21 and 22.
  EXPECT_EQ(udgifter(), (RaekkeTekster{"T21021", "T21024", "T21022", "T21023"}));
}

TEST_F(KapitalForklaring, PersonTwoOfAMarriedCoupleComesFirst) {
  cd::StamdataRecType sd = Enlig();
  sd.SetCivilSt(cd::Civilstand::Gift);
  sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(3, 8, 1962)) << 16) | 2468);
  Kunde(sd);
  RaekkeTekster cpr;
  // Rows with an empty first cell and a second cell ending in a colon are the person lines; their
  // third cell is the CPR number.
  for (const RaekkeTekster& r : Celler<TPrintKapitalForklaring>(2))
    if (r.size() == 3 && r[0].empty() && r[1].ends_with(":")) cpr.push_back(r[2]);
  // The person printed for comes first and the spouse second, so printing for person 2 turns the
  // order around.
  EXPECT_EQ(cpr, (RaekkeTekster{"030862-2468", "150560-1234"}));
}

TEST_F(KapitalForklaring, ShippedTexts) {
  SkibedeTekster("04037");
  Kunde(Enlig());
  const std::vector<std::string> l =
      BlanketKunde::Linjer([&](print::THiPrintNT& hp) { UdskrivKapitalForklaring({b(), 1, 0}, hp); });
  EXPECT_TRUE(std::find(l.begin(), l.end(), "Kapitalforklaring for indkomståret 2014") != l.end());
  for (const std::string& linje : l) EXPECT_EQ(linje.find("FEJL TEKST"), std::string::npos) << linje;
}


// The shipped captions name the box each line prints: a box the user types into carries the caption of its
// row in the capital-explanation input window, a computed box says what the calculation puts in it (box 1
// and box 51 the net wealth at the start and at the end of the year, box 43 the private consumption that
// balances the explanation, box 71 the total of each side).
TEST_F(KapitalForklaring, ShippedCaptionsNameTheBoxEachLinePrints) {
  SkibedeTekster("04037");
  Kunde(Enlig());
  test::SkrivPrintIndstilling("Nulbelob", false);  // zero lines too
  // Returns the captions of the printed box lines in one language, stripped of bold marks, so that
  // they can be compared with plain texts.
  const auto etiketter = [&](std::uint8_t sprog) {
    RaekkeTekster ud;
    // Each row is taken by value because its caption may be cut below.
    for (RaekkeTekster r : Celler<TPrintKapitalForklaring>(1, sprog)) {
      // Blank captions and those ending in a colon are not box lines. The blank test stands before
      // back(), which must not be called on an empty string.
      if (r.size() != 3 || base::TrimBlanks(r[0]).empty() || r[0].back() == ':') continue;
      // The marks "#B" and "#b" take two characters each: "#BT21001#b" has 10, so 6 are kept from
      // position 2, giving "T21001".
      if (r[0].starts_with("#B")) r[0] = r[0].substr(2, r[0].size() - 4);
      ud.push_back(r[0]);
    }
    return ud;
  };
  const std::string skaerm = std::string(QUAREL_RUNTIME_DIR) + "/" + std::string(tax_forms::kSkaermTekstFil);
  // The input window's captions use the same numbers, 21000 plus the box, so the expected text is
  // read from the window's file and follows it when it is reworded.
  const auto indtastning = [&](int boks) { return tax_forms::HentKontoTekst(skaerm, 21000 + boks); };
  RaekkeTekster forventet;
  // The order of the list is the printed order and part of the check: 9 captions here, then 1
  // computed, 12 typed and 3 computed, 25 in all.
  for (int boks : {101, 102, 103, 104, 105, 106, 107, 108, 121}) forventet.push_back(indtastning(boks));
  forventet.push_back("Nettoformue primo");
  for (int boks : {11, 12, 13, 21, 24, 22, 23, 31, 32, 33, 41, 42}) forventet.push_back(indtastning(boks));
  for (const char* t : {"Beregnet privatforbrug", "Nettoformue ultimo", "I alt"}) forventet.push_back(t);
  const RaekkeTekster dk = etiketter(0), uk = etiketter(1);
  EXPECT_EQ(dk, forventet);
  // Equal length is needed before both lists are indexed by i.
  ASSERT_EQ(uk.size(), dk.size());
  for (std::size_t i = 0; i < uk.size(); ++i) {
    // A caption that reads the same in both languages counts as untranslated.
    EXPECT_NE(uk[i], dk[i]);
    EXPECT_EQ(uk[i].find("FEJL TEKST"), std::string::npos) << dk[i];
  }
}

}  // namespace
}  // namespace quarel::tax_printouts
