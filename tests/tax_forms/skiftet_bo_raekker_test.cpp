// The rows of the estate input window: which exist for the estate kind and the period, their item
// numbers, help numbers, bindings and line-item fields.

#include "tax_forms/estate/skiftet_bo_raekker.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quarel::tax_forms {
namespace {

using Sider = std::array<std::vector<SkiftetBoRaekke>, kSkiftetBoSider>;

// The first row of the page with that error key.
const SkiftetBoRaekke& Raekke(const Sider& sider, int side, std::int32_t noegle) {
  const auto& s = sider[static_cast<std::size_t>(side)];
  const auto it = std::find_if(s.begin(), s.end(), [&](const SkiftetBoRaekke& r) { return r.FejlNoegle == noegle; });
  EXPECT_NE(it, s.end()) << noegle;
  // The row is a reference into sider, so the caller must keep the pages alive for as long as the
  // row is used.
  return *it;
}

// Looks through all pages and reports no failure itself, which makes it fit for testing that a row
// is absent.
bool Har(const Sider& sider, std::int32_t noegle) {
  for (const auto& s : sider)
    for (const SkiftetBoRaekke& r : s)
      if (r.FejlNoegle == noegle) return true;
  return false;
}

TEST(SkiftetBoRaekker, RowsPerPageByEstateKindAndPeriod) {
  // The period changes page 2 alone, from 15 rows to 7. The tax-exempt kind takes two rows from
  // page 0 and two from page 1 and leaves the other pages as they are.
  const struct {
    std::uint8_t art;
    bool tidlig;
    std::array<std::size_t, kSkiftetBoSider> antal;
  } tilfaelde[] = {
      {kSkattepligtigtBo, true, {30, 23, 15, 13, 23, 47}},
      {kSkattepligtigtBo, false, {30, 23, 7, 13, 23, 47}},
      {kSkattefritagetBo, false, {28, 21, 7, 13, 23, 47}},
  };
  for (const auto& t : tilfaelde) {
    const Sider sider = SkiftetBoSider(t.art, t.tidlig);
    for (int s = 0; s < kSkiftetBoSider; ++s)
      EXPECT_EQ(sider[static_cast<std::size_t>(s)].size(), t.antal[static_cast<std::size_t>(s)])
          << int(t.art) << " " << t.tidlig << " page " << s;
  }
}

TEST(SkiftetBoRaekker, ATaxExemptEstateLacksFourRowsAndTheNumbersCloseUp) {
  const Sider skattepligtigt = SkiftetBoSider(kSkattepligtigtBo, false);
  const Sider fritaget = SkiftetBoSider(kSkattefritagetBo, false);
  for (std::int32_t noegle : {25165, 25166, 25236, 25237}) {
    EXPECT_TRUE(Har(skattepligtigt, noegle));
    EXPECT_FALSE(Har(fritaget, noegle)) << noegle;
  }
  // The shift grows with the rows left out: 25201 moves from 15 to 13 after the two missing on
  // page 0, and 25097 from 28 to 24 after all four. Row 25102 carries no number for either kind.
  const struct {
    int side;
    std::int32_t noegle;
    const char *skattepligtigt, *fritaget;
  } numre[] = {
      {0, 25101, "1", "1"},   {0, 25168, "10", "10"}, {0, 25096, "13", "11"}, {1, 25201, "15", "13"},
      {1, 25097, "28", "24"}, {2, 25305, "32", "28"}, {4, 25686, "37", "33"}, {0, 25102, "", ""},
  };
  for (const auto& n : numre) {
    EXPECT_EQ(Raekke(skattepligtigt, n.side, n.noegle).Nummer, n.skattepligtigt) << n.noegle;
    EXPECT_EQ(Raekke(fritaget, n.side, n.noegle).Nummer, n.fritaget) << n.noegle;
  }
  // The labels and help numbers of the tax-exempt wording.
  EXPECT_EQ(Raekke(fritaget, 0, 25120).Tekst, 25121);
  // The help number follows the label: 200,000 + 25,121 for a tax-exempt estate, 100,000 + 25,120
  // for a taxable one. The error key stays 25120 for both, so the row is found under the same key.
  EXPECT_EQ(Raekke(fritaget, 0, 25120).Hjaelp, 225121);
  EXPECT_EQ(Raekke(skattepligtigt, 0, 25120).Hjaelp, 125120);
}

TEST(SkiftetBoRaekker, ThePeriodDecidesHowPageTwoShowsTheTotals) {
  const Sider tidlig = SkiftetBoSider(kSkattepligtigtBo, true);
  const Sider sen = SkiftetBoSider(kSkattepligtigtBo, false);
  // Used for its addresses only. Comparing pointers shows which field a row is bound to, where
  // comparing amounts could not tell two equal fields apart.
  SkiftetBoPoster p;
  EXPECT_EQ(Raekke(tidlig, 2, 25301).Art, KolonneArt::VB);
  EXPECT_EQ(Raekke(sen, 2, 25301).Art, KolonneArt::VT);
  EXPECT_EQ(Raekke(sen, 2, 25301).Felt2.Beloeb(p), &p.Indkomst.IndkomstIAlt);
  EXPECT_TRUE(Har(tidlig, 25512));
  EXPECT_FALSE(Har(sen, 25512));
  EXPECT_FALSE(Har(sen, 25513));
  // A row whose label is a text with the days of the period.
  const SkiftetBoRaekke& periode = tidlig[2][2];
  // Text number 0 marks a label that is put together, here from text 25199 and the two day counts,
  // so the row is picked by its position.
  EXPECT_EQ(periode.Tekst, 0);
  EXPECT_EQ(periode.Felt2.Beloeb(p), &p.Indkomst.IndkomstPeriode);
  SkiftetBoNoeglerRec k;
  k.DageIAar = 181;
  k.DageIAlt = 365;
  // Answers any number with that number, so the label shows which text was asked for. An empty
  // label, as for row 6 below, then means that no text was used.
  const KontoTekstOpslag tekster = [](std::int32_t nr) { return "Tekst " + std::to_string(nr); };
  EXPECT_EQ(SkiftetBoEtiket(periode, k, tekster), "Tekst 25199 (181 dage / 365 dage)");
  EXPECT_EQ(SkiftetBoEtiket(tidlig[2][6], k, tekster), "");
  EXPECT_EQ(SkiftetBoEtiket(tidlig[2][0], k, tekster), "Tekst 25301");
}

TEST(SkiftetBoRaekker, BindingsMarksAndLineItemFields) {
  const Sider sider = SkiftetBoSider(kSkattepligtigtBo, true);
  SkiftetBoPoster p;
  const SkiftetBoRaekke& loen = Raekke(sider, 0, 25101);
  EXPECT_EQ(loen.Felt1.Beloeb(p), &p.Person.Loenindkomst);
  // A column without an amount gives a null pointer, which code that reads the binding has to
  // expect.
  EXPECT_EQ(loen.Felt2.Beloeb(p), nullptr);
  EXPECT_EQ(loen.LinjePosition, 1);
  EXPECT_EQ(loen.Hjaelp, 125101);

  const SkiftetBoRaekke& pension = Raekke(sider, 0, 25142);
  EXPECT_EQ(pension.Felt2.Beloeb(p), &p.Person.PensionerDagpenge);
  EXPECT_EQ(pension.LinjePosition, 9);

  const SkiftetBoRaekke& fri = Raekke(sider, 0, 25103);
  EXPECT_TRUE(fri.Neg1);
  // A row that takes no input has line position 0 and the general help number.
  EXPECT_EQ(fri.Hjaelp, kSkiftetBoHjaelp);
  EXPECT_EQ(fri.LinjePosition, 0);

  const SkiftetBoRaekke& rest = Raekke(sider, 2, 25308);
  // The row borrows the help of row 25305, so help numbers cannot be derived from the row's own
  // key.
  EXPECT_EQ(rest.Hjaelp, 125305);
  EXPECT_TRUE(rest.Neg2);

  // Udlodning2 is entered on page 4 and only shown on page 3, which takes no cursor after an error.
  EXPECT_EQ(Raekke(sider, 4, 25624).Felt1.Beloeb(p), &p.Person.Udlodning2);
  EXPECT_EQ(Raekke(sider, 4, 25624).LinjePosition, 47);
  // Rows without an error key cannot be found with Raekke, so this one is sought by its text
  // number.
  const auto& side3 = sider[3];
  EXPECT_TRUE(std::any_of(side3.begin(), side3.end(), [&](const SkiftetBoRaekke& r) {
    return r.Tekst == 25624 && r.FejlNoegle == 0 && r.Felt2.Beloeb(p) == &p.Person.Udlodning2;
  }));

  const SkiftetBoRaekke& udbytte = Raekke(sider, 4, 25661);
  EXPECT_EQ(udbytte.Felt2.Beloeb(p), &p.Aktie.SkatUdbytte1);
  EXPECT_EQ(udbytte.LinjePosition, 64);
  // The pointers agree only if Total() returns a reference to the same stored object at each call.
  EXPECT_EQ(Raekke(sider, 2, 25854).Felt1.Beloeb(p), &p.Udland.Total().NettoIndkomst);
}

TEST(SkiftetBoRaekker, TheSavedSurplusPage) {
  const Sider sider = SkiftetBoSider(kSkattefritagetBo, false);
  const auto& side5 = sider[5];
  SkiftetBoPoster p;
  EXPECT_EQ(side5[0].Art, KolonneArt::CT);
  // A choice is bound through Valg and an amount through Beloeb; this row has the first, so the
  // second is null.
  EXPECT_EQ(side5[0].Felt2.Valg(p), &p.Person.Virksomhedsordning);
  EXPECT_EQ(side5[0].Felt2.Beloeb(p), nullptr);
  for (const SkiftetBoRaekke& r : side5) EXPECT_EQ(r.Hjaelp, 225124) << r.Tekst;
  // The rows of the 32 % rate: input, tax, gross amount.
  const SkiftetBoRaekke& input = Raekke(sider, 5, 25714);
  // In the rate rows the last digit of the key is the index plus one: 25724 is Skat[3], 25757
  // Fordelt[6] and 25761 Credit[0]. A new rate in the middle would shift both.
  EXPECT_EQ(input.Felt1.Beloeb(p), &p.Person.OpsparetOverskud32);
  EXPECT_EQ(input.LinjePosition, 52);
  EXPECT_EQ(Raekke(sider, 5, 25724).Felt1.Beloeb(p), &p.Opsparing.Skat[3]);
  EXPECT_EQ(Raekke(sider, 5, 25734).Felt2.Beloeb(p), &p.Opsparing.Brutto[3]);
  EXPECT_EQ(Raekke(sider, 5, 25757).Felt1.Beloeb(p), &p.Opsparing.Fordelt[6]);
  EXPECT_EQ(Raekke(sider, 5, 25761).Felt1.Beloeb(p), &p.Opsparing.Credit[0]);
  EXPECT_TRUE(Raekke(sider, 5, 25770).Neg2);
}

TEST(SkiftetBoRaekker, ColumnKinds) {
  // IB and IBV differ in one value of the second column, so each kind is compared as a whole
  // record.
  EXPECT_EQ(KolonneArtFor(KolonneArt::IB), (KolonneArtRec{{1, true, true}, {2, false, false}}));
  EXPECT_EQ(KolonneArtFor(KolonneArt::IBV), (KolonneArtRec{{1, true, true}, {2, true, false}}));
  EXPECT_EQ(KolonneArtFor(KolonneArt::ST), (KolonneArtRec{{3, false, false}, {3, true, false}}));
  EXPECT_EQ(KolonneArtFor(KolonneArt::CT), (KolonneArtRec{{2, false, false}, {1, true, false}}));
  EXPECT_EQ(KolonneArtFor(KolonneArt::SEP), (KolonneArtRec{{4, false, false}, {4, false, false}}));
}

}  // namespace
}  // namespace quarel::tax_forms
