// The surplus-disposition printouts and the VSO information, the result and sum schemes and the
// simulation printouts, section by section and as printed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/texts.h"
#include "business/printouts/disp_sektioner.h"
#include "business/printouts/prn_form.h"
#include "business/printouts/sim_udskrift.h"
#include "business/printouts/vso_sektioner.h"
#include "business/virk_beregning.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "print/fixed_metric_device.h"
#include "support/isolated_folders.h"
#include "../virk_test_util.h"

namespace quarel::business::printouts {
namespace {

using P = Persontype;
using OD = OverDispType;
using R = ResultType;
using ArtLinjer = std::vector<std::pair<int, std::string>>;

// Tests printout sections at two levels. Most tests call a section function, which appends rows to
// a Linjer, and compare kinds and captions through ArterAf and HarTekst; the last one also prints
// a body with Udskriv and searches the page text. The fixture holds a couple in m and the run
// settings in k, which aktuel makes current, so a change of k.NoZero affects the section calls
// that follow. Since sections append, a list used again is cleared first, unless it is known to be
// empty.
ArtLinjer ArterAf(const Linjer& l) {
  ArtLinjer v;
  for (const UdskriftLinje& n : l) v.emplace_back(n.Art, n.Tekst);
  return v;
}
// Matches a part of a caption, so "24,5%" finds any row that names that rate.
bool HarTekst(const Linjer& l, const std::string& tekst) {
  return std::any_of(l.begin(), l.end(),
                     [&](const UdskriftLinje& n) { return n.Tekst.find(tekst) != std::string::npos; });
}

class Dispositioner : public ::testing::Test {
 protected:
  Dispositioner() : aktuel(k) {
    testutil::SaetCivilstand(m, 1, true);
    m.Stamdata.SetNavn(1, "Jens Ærø");
    m.Stamdata.SetNavn(2, "Karen Ærø");
    platform::ensureFolder(mapper.settings());
  }
  // Gives person p a business named "V1" or "V2" and sets the scheme for this year and last year.
  // Without a third argument last year counts as having no scheme.
  void Person(int p, std::uint8_t ordning, std::uint8_t sidsteAar = kIngenOrdning) {
    testutil::NyVirk(m, p, "V" + std::to_string(p));
    OpdaterVirkPrPerson(m);
    m.Person(p)[P::UseVOiAar] = ordning;
    m.Person(p)[P::UseVOExAar] = sidsteAar;
  }
  // Disp and Res return views into m: an amount assigned through them is what the next section
  // call reads.
  Visning<OD> Disp(int p) { return m.Person(p)[P::OverDisp]; }
  Visning<R> Res(int p) { return m.Person(p)[P::Resultat]; }
  std::vector<std::vector<std::string>> Udskriv(std::function<void()> krop) {
    // The printer object is created before the form and lives until the pages have been fetched.
    // Without a job there is no last job to ask for, so the answer is then an empty list.
    print::TFixedMetricPrinting printere;
    TfPrnForm form(m, 2, std::move(krop), nullptr, mapper.settings());
    form.PrintPrintBtnClick();
    return printere.System().Jobs.empty() ? std::vector<std::vector<std::string>>{} : printere.System().LastJobPages();
  }

  // Members are built in this order and destroyed in reverse, so ui outlives scope and k outlives
  // aktuel, which refer to them.
  quarel::testing::IsolatedFolders mapper;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  VirkModul m;
  VirkUdskriftKoersel k;
  AktuelKoersel aktuel;
};

TEST_F(Dispositioner, AKAOPersonWithoutReservesGetsTheStartReserveSectionOnlyWithZeroLinesShown) {
  Person(1, kKAO);
  Linjer l;
  SektionKonjPrimo(m, 1, l);
  EXPECT_TRUE(l.empty());
  // With NoZero on, the missing reserve removes the heading as well as the row. Turned off, both
  // appear, with the amount 0.
  k.NoZero = false;
  SektionKonjPrimo(m, 1, l);
  EXPECT_EQ(ArterAf(l),
            (ArtLinjer{{1, "KONJUNKTURUDLIGNINGSHENLÆGGELSE PRIMO"}, {3, "Konjunkturudligningshenlæggelse primo"}}));
  EXPECT_EQ(l[1].Beloeb[0], 0);
  // The end-of-year section always prints and lists the 24,5 % class.
  Visning<KonjType> ult = Disp(1)[OD::KonjUlt];
  // Class and sum are both set by hand, as no calculation runs here; a section reads the stored
  // sum and does not add up the classes.
  ult[KonjType::Konj245] = 900;
  ult[KonjType::KonjSum] = 900;
  l.clear();
  SektionKonjUltimo(m, 1, l);
  EXPECT_EQ(ArterAf(l), (ArtLinjer{{1, "KONJUNKTURUDLIGNINGSHENLÆGGELSE ULTIMO"},
                               {3, "Konjunkturudligningshenlæggelse ultimo 24,5%"}}));
  // A transfer to personal income under 0.50 with zero lines shown: a plain row and no total.
  Disp(1)[OD::VKapAfkPers] = 0.3;
  l.clear();
  SektionBeregningKapitalafkast(m, 1, l);
  EXPECT_EQ(ArterAf(l).back(), (std::pair<int, std::string>{3, "Heraf overført til personlig indkomst"}));
}

TEST_F(Dispositioner, KAOInformationSectionsAndTheSpousesCapitalIncome) {
  Person(1, kKAO);
  Linjer l;
  SektionKapitalindkomstUdenfor(m, 1, l);
  EXPECT_TRUE(HarTekst(l, "Kapitalindkomst uden for virksomhed ægtefælle"));
  // From here person 1 is single, and the spouse's row must go.
  testutil::SaetCivilstand(m, 2, false);
  l.clear();
  SektionKapitalindkomstUdenfor(m, 1, l);
  EXPECT_FALSE(HarTekst(l, "ægtefælle"));
  l.clear();
  SektionKAOSpec(m, 1, false, l);
  EXPECT_TRUE(l.empty());
  // This flag decides the whole section: without it there are no rows, with it all twelve.
  m.Person(1)[P::Input][InputType::SpecPrimo] = true;
  SektionKAOSpec(m, 1, false, l);
  EXPECT_EQ(l.size(), 12u);  // every row, zero or not
  EXPECT_EQ(l[8].Art, 52);
}

TEST_F(Dispositioner, APSLSurplusWithOneAddendIsUnderlinedAndTheLastYearReserveNeedsAnAmount) {
  Person(1, kPSL);
  // Both amounts are 50.000, which leaves a single addend: one row of the underlined kind 4, then
  // the total of kind 6.
  Res(1)[R::VirkRes] = 50'000;
  Res(1)[R::VResEfMedarb] = 50'000;
  Linjer l;
  SektionSkattepligtigtOverskud(m, 1, l);
  EXPECT_EQ(ArterAf(l), (ArtLinjer{{1, "ÅRETS SKATTEPLIGTIGE OVERSKUD"},
                               {4, "Skattemæssigt resultat"},
                               {6, "Årets skattepligtige overskud"}}));
  l.clear();
  // Showing zero lines does not bring out this section, unlike the start reserve of a KAO person;
  // it takes an amount in KonjSum.
  k.NoZero = false;
  SektionKonjSidsteAar(m, 1, l);
  EXPECT_TRUE(l.empty());
  m.Person(1)[P::KonjPri][KonjType::KonjSum] = 2'000;
  SektionKonjSidsteAar(m, 1, l);
  EXPECT_EQ(ArterAf(l).back(),
            (std::pair<int, std::string>{6, "Indtægtsført konjunkturudligningshenlæggelse til beskatning 2013"}));
}

TEST_F(Dispositioner, SharedSectionsRateClassesAndTheirTotals) {
  Person(1, kVSO);
  Linjer l;
  // All-zero: the taxable income section prints its heading and total.
  SektionSkattepligtigIndkomst(m, 1, l);
  EXPECT_EQ(ArterAf(l), (ArtLinjer{{1, "SKATTEPLIGTIG INDKOMST FRA VIRKSOMHED FØR AM-BIDRAG"},
                               {6, "Skattepligtig indkomst fra virksomhed i alt"}}));
  // A class record whose sum rounds to zero gives no rows; a zero class none either.
  Visning<OpOvType> haev = Res(1)[R::PiOpOvHaev];
  // The class gets 1.000 while the sum is still 0, so the section stays empty. Once OpOvSum is set
  // too, the same class prints its row.
  haev[OpOvType::OpOv25] = 1'000;
  l.clear();
  SektionPersonligIndkomst(m, 1, l);
  EXPECT_TRUE(l.empty());
  haev[OpOvType::OpOvSum] = 1'000;
  // A second source of income beside the 1.000 makes the section close the first with a subtotal
  // of kind 5, add the 5.000 as a row of kind 4 and end with the total of kind 6.
  Res(1)[R::PiMedarb] = 5'000;
  SektionPersonligIndkomst(m, 1, l);
  EXPECT_EQ(ArterAf(l), (ArtLinjer{{1, "PERSONLIG INDKOMST FRA VIRKSOMHED FØR AM-BIDRAG"},
                               {4, "Hævet opsparet overskud inkl. 25% virksomhedsskat"},
                               {5, "Personlig indkomst fra virksomhed før AM-bidrag"},
                               {4, "Indkomst som medarbejdende ægtefælle før AM-bidrag"},
                               {6, "Personlig indkomst fra virksomhed i alt før AM-bidrag"}}));
  // Last year's sale has a record of its own, whose caption carries both the year and the rate of
  // the class.
  Res(1)[R::PiSalgExAar][OpOvType::OpOv50] = 10;
  Res(1)[R::PiSalgExAar][OpOvType::OpOvSum] = 10;
  l.clear();
  SektionPersonligIndkomst(m, 1, l);
  EXPECT_TRUE(HarTekst(l, "Hævet opsparet overskud vedr. afstået virksomhed 2013 (50%)"));
}

TEST_F(Dispositioner, VSOInformationAfterVSOLastYear) {
  Person(1, kVSO, kVSO);
  Visning<VSOOplType> vso = m.Person(1)[P::Input][InputType::VSOOpl];
  vso[VSOOplType::IndktoUExAar] = 80'000;
  const VSOKilde kilde = VSOKildeAf(m, 0, 1);
  Linjer l;
  VSOSektion(m, kilde, 1, l);
  EXPECT_TRUE(l.empty());
  VSOSektion(m, kilde, 3, l);
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[1].Tekst, "Indskudskonto ultimo 2013");
  l.clear();
  VSOSektion(m, kilde, 2, l);
  EXPECT_EQ(l[1].Tekst, "Skattemæssigt indestående");
  EXPECT_EQ(l.back().Art, 6);  // no adjustment: the start basis is the total
  // KAO last year: the deposit obligation, negated.
  m.Person(1)[P::UseVOExAar] = kKAO;
  vso[VSOOplType::IndKonj] = 4'000;
  l.clear();
  // The source is fetched again because last year's scheme was changed after kilde was made.
  VSOSektion(m, VSOKildeAf(m, 0, 1), 3, l);
  const auto it = std::find_if(l.begin(), l.end(), [](const UdskriftLinje& n) {
    return n.Tekst == "Indskudsforpligtelse, konjunkturudligningskonto";
  });
  // The search gives l.end() when the row is missing, so this must hold before the amount is read.
  ASSERT_NE(it, l.end());
  EXPECT_EQ(it->Beloeb[0], -4'000);
}

TEST_F(Dispositioner, SavedSurplusCaptionsFollowTheSignAndOnlyS8ListsTheLowestClass) {
  Person(1, kVSO);
  // The amount is negative but rounds to zero. Section 6 still ends with the caption for saved
  // surplus, while section 7 takes the caption for withdrawn surplus.
  Disp(1)[OD::OpOvOpsparOrHaev] = -0.3;
  Linjer s6, s7;
  VSODispSektion(m, 1, 6, s6);
  VSODispSektion(m, 1, 7, s7);
  EXPECT_EQ(s6.back().Tekst, "Årets opsparede overskud");
  EXPECT_TRUE(HarTekst(s7, "Hævet opsparet overskud"));
  EXPECT_FALSE(HarTekst(s7, "Årets opsparede overskud"));

  // Every rate-class record of the person with a 24.5 % class.
  for (auto felt : {OD::OPOvPriXSkat, OD::ModOpsOvs, OD::ModUndsk, OD::ModUndskXSkat, OD::OPOvHaevXSkat,
                    OD::OPOvBeskatIAarXSkat, OD::OPOvUltFor, OD::OPOvUltAfs, OD::OpOvDelOmdanRedukXSkat}) {
    Disp(1)[felt][OpOvType::OpOv245] = 700;
    Disp(1)[felt][OpOvType::OpOvSum] = 700;
  }
  std::vector<int> med245;
  for (int nr = 1; nr <= 24; ++nr) {
    // A new list for each section number, so that a hit on "24,5%" belongs to nr and not to a
    // section before it.
    Linjer l;
    VSODispSektion(m, 1, nr, l, true);
    if (HarTekst(l, "24,5%")) med245.push_back(nr);
  }
  EXPECT_EQ(med245, std::vector<int>{8});
}

TEST_F(Dispositioner, TheComparisonByCivilStatusAndTheSimulationSteps) {
  Person(1, kVSO);
  OrdningsValgTabel t;
  // Builds the sections anew from m at each call, so the same lambda serves the couple, the couple
  // with two businesses and the single person.
  const auto sektioner = [&] { return OrdningsValgSektioner(m, t); };
  // A couple where one person runs a business: C0 to C3; "Skat i år ved valg af PSL" bold.
  std::vector<Linjer> par = sektioner();
  ASSERT_EQ(par.size(), 4u);
  EXPECT_EQ(par[3][1].Art, 6);
  EXPECT_EQ(ArterAf(par[1])[1], (std::pair<int, std::string>{1, "VIRKSOMHEDSORDNINGEN"}));
  Person(2, kKAO);
  EXPECT_EQ(sektioner().size(), 10u);

  // Person 2 still has a business, yet a single person gets four sections, not the ten of a couple
  // who both run one.
  testutil::SaetCivilstand(m, 2, false);
  std::vector<Linjer> enlig = sektioner();
  ASSERT_EQ(enlig.size(), 4u);
  EXPECT_EQ(enlig[3][1].Art, 3);
  // A single person has a blank row of kind 7 where the couple has the scheme's heading of kind 1.
  EXPECT_EQ(ArterAf(enlig[1])[1].first, 7);
  // Printed: one column headed "PERSON 1", a blank line before "VIRKSOMHEDSORDNINGEN".
  t(1, 1) = 123'456;
  const auto sider = Udskriv([&t] { UdskrivOrdningsValg(t); });
  ASSERT_FALSE(sider.empty());
  const auto& s = sider[0];
  // Gives the index of the first page line with the text, or s.size() if there is none. The
  // ASSERT_LT below therefore comes before the line after "PERSON 1" is read.
  const auto ix = [&](const std::string& tekst) {
    return std::find_if(s.begin(), s.end(), [&](const std::string& l) { return l.find(tekst) != std::string::npos; }) -
           s.begin();
  };
  ASSERT_LT(ix("PERSON 1"), static_cast<long>(s.size()));
  EXPECT_EQ(ix("VIRKSOMHEDSORDNINGEN"), ix("PERSON 1") + 2);
  EXPECT_EQ(base::TrimBlanks(s[static_cast<std::size_t>(ix("PERSON 1") + 1)]), "");
  EXPECT_NE(s[static_cast<std::size_t>(ix("Skat i år ved valg af VSO"))].find("123.456"), std::string::npos);
  EXPECT_EQ(s[static_cast<std::size_t>(ix("PERSON 1"))].find("PERSON 2"), std::string::npos);

  SimTabel sim;
  // Each step has its own amount, 1.000 up to 21.000, so a value printed at the wrong step is
  // noticed.
  for (int n = 1; n <= 21; ++n) sim[n].Vaerdi = 1000 * n;
  const auto grid = Udskriv([&sim] { UdskrivSimTabel(12, 1, sim); });
  ASSERT_EQ(grid.size(), 1u);
  for (int n = 1; n <= 21; ++n) {
    const std::string trin = std::to_string(n) + ".";
    EXPECT_TRUE(std::any_of(grid[0].begin(), grid[0].end(), [&](const std::string& l) {
      // The step number must open the trimmed line and be followed by a blank: "1. " does not
      // match the line that starts with "11. ".
      return base::TrimBlanks(l).rfind(trin + " ", 0) == 0 && l.find(FormaterBeloeb(1000 * n)) != std::string::npos;
    })) << trin;
  }
}

}  // namespace
}  // namespace quarel::business::printouts
