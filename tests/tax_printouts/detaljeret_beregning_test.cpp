// The detailed and the concentrated tax calculation on real customers: written, opened, calculated and
// printed on the fixed-metric device.
#include "tax_printouts/detaljeret_beregning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <vector>

#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/udland_obj.h"
#include "customer_data/udland_rec.h"
#include "customer_data/work_areas.h"
#include "tax_calc/foreign/udland_omraader.h"
#include "tax_calc/foreign/udland_record.h"

#include "tax_printouts/udskrift_koersel.h"

namespace quarel::tax_printouts {
namespace {

using test::Antal;
using test::Har;
using test::Linjer;
namespace cd = customer_data;

class DetailedCalculation : public test::UdskriftKoersel {
 protected:
  // Own rates: person 1 24.90 % and 0.80 %, person 2 25.50 % and 0.70 %.
  static cd::StamdataRecType EgneSatser(cd::StamdataRecType sd) {
    for (int p = 1; p <= 2; ++p) sd.SetSelvDef(p, true);
    sd.SetPct1(1, 24.90);
    sd.SetPct2(1, 0.80);
    sd.SetPct1(2, 25.50);
    sd.SetPct2(2, 0.70);
    return sd;
  }

  static void Vis(const Linjer& l) {
    if (std::getenv("QUAREL_VIS_UDSKRIFT") == nullptr) return;
    for (const std::string& s : l) std::cout << s << '\n';
  }

  // Dividends of 80,000 in the first group; a loss of 5,000 in the second group, which the dividends
  // cover; a loss of 10,000 carried forward from earlier years, which the dividends take first.
  static void Aktier(cd::TPrvdSkatKundeObj& skat, int p) {
    SaetBeloeb(skat, "0501", p, 80'000);
    SaetBeloeb(skat, "0312", p, -5'000);
    SaetBeloeb(skat, "0849", p, 10'000);
  }

  // The first line that has the text, or -1.
  static int Linje(const Linjer& l, const std::string& tekst, int fra = 0) {
    for (int i = fra; i < static_cast<int>(l.size()); ++i)
      if (Har(l[static_cast<std::size_t>(i)], tekst)) return i;
    return -1;
  }
};

// The words of the line that has the label, after the label.
std::vector<std::string> Tal(const Linjer& l, const std::string& label) {
  for (const std::string& s : l) {
    const std::size_t i = s.find(label);
    if (i == std::string::npos) continue;
    std::vector<std::string> ord;
    std::istringstream in(s.substr(i + label.size()));
    for (std::string o; in >> o;) ord.push_back(o);
    return ord;
  }
  return {};
}

using Ord = std::vector<std::string>;

// An amount as printed with Danish separators.
long TalVaerdi(const std::string& tekst) {
  std::string tal;
  for (char c : tekst)
    if (c != '.') tal += c;
  return std::stol(tal);
}

TEST_F(DetailedCalculation, CoupleForPerson2HasPerson2First) {
  Kunde(EgneSatser(Par()));
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 2, 0);
  Vis(l);
  EXPECT_EQ(Tal(l, "Indkomstopgørelse:"), (Ord{"Person", "2", "Person", "1"}));
  EXPECT_EQ(Tal(l, "Topskat:"), (Ord{"Person", "2", "Person", "1"}));
  // The wages less the labour-market contribution of 8 %.
  EXPECT_EQ(Tal(l, "Personlig indkomst  "), (Ord{"276.000", "368.000"}));
  // The 2014 rates in both columns; each person's own municipal and church rate.
  EXPECT_EQ(Tal(l, "Bundskatteprocent"), (Ord{"6,83", "6,83"}));
  EXPECT_EQ(Tal(l, "Topskatteprocent  "), (Ord{"15,00", "15,00"}));
  EXPECT_EQ(Tal(l, "Sundhedsbidragsprocent"), (Ord{"5,00", "5,00"}));
  EXPECT_EQ(Tal(l, "Udligningsskatteprocent"), (Ord{"6,00", "6,00"}));
  EXPECT_EQ(Tal(l, "Kommuneskatteprocent"), (Ord{"25,50", "24,90"}));
  EXPECT_EQ(Tal(l, "Kirkeskatteprocent"), (Ord{"0,70", "0,80"}));
  // The ceiling of 51.7 % on personal and 42 % on capital income over bottom tax, health contribution,
  // municipal tax and top tax (church tax outside): 52.33 % and 51.73 %.
  EXPECT_EQ(Tal(l, "Nedslag, personlig indkomst"), (Ord{"-0,63", "-0,03"}));
  EXPECT_EQ(Tal(l, "Topskatteprocent, personlig indkomst"), (Ord{"14,37", "14,97"}));
  EXPECT_EQ(Tal(l, "Nedslag, kapitalindkomst"), (Ord{"-10,33", "-9,73"}));
  // Both names and municipalities in the head, the printout's person first.
  const int karen = Linje(l, "Karen Ærø");
  ASSERT_GE(karen, 0);
  EXPECT_LT(karen, Linje(l, "Jens"));
}

// The shared line texts caption, under a few numbers, what the annual statement shows there; this printout
// shows another amount and keeps its own caption.
TEST_F(DetailedCalculation, LinesKeepTheirOwnCaptions) {
  Kunde(EgneSatser(Par()));
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 2, 0);
  Vis(l);
  EXPECT_EQ(Antal(l, "FEJL TEKST"), 0);
  for (const char* fremmed : {"Underskud til fremførsel", "Skattepligtig indkomst, helår",
                              "Skattepligtig indkomst, delår", "Lempelse af arbejdsmarkedsbidrag"})
    EXPECT_EQ(Antal(l, fremmed), 0) << fremmed;
  // The bases of the bottom and the top tax are the personal income after the 8 % contribution.
  EXPECT_EQ(Tal(l, "Beregningsgrundlag  "), (Ord{"276.000", "368.000"}));
  // Without negative income the income statement ends on the taxable income.
  EXPECT_EQ(Tal(l, "Skattepligtig indkomst i alt"), Tal(l, "Skattepligtig indkomst  "));
  const Linjer uk = Udskriv(UdskrivDetaljeretSkatteberegningTil, 2, 1);
  EXPECT_EQ(Antal(uk, "FEJL TEKST"), 0);
  EXPECT_EQ(Antal(uk, "Deficit carried forward"), 0);
  EXPECT_EQ(Antal(uk, "Taxable income, total"), 1);
}

TEST_F(DetailedCalculation, TaxesAfterTheCalculationAddUpToTheirTotal) {
  Kunde(EgneSatser(Enlig()));
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  const int hoved = Linje(l, "Skatter efter beregningen:");
  const int total = Linje(l, "Skatter i alt", hoved);
  ASSERT_GT(hoved, 0);
  ASSERT_GT(total, hoved);
  const Linjer afsnit(l.begin() + hoved, l.begin() + total);
  // 8 % of the wages of 400,000; 6.83 % of the personal income of 368,000 less the allowance of 42,800.
  EXPECT_EQ(Tal(afsnit, "Arbejdsmarkedsbidrag"), (Ord{"32.000"}));
  EXPECT_EQ(Tal(afsnit, "Bundskat"), (Ord{"22.211"}));
  long sum = 0;
  for (std::size_t i = 1; i < afsnit.size(); ++i) {
    std::istringstream in(afsnit[i]);
    std::string ord, sidste;
    while (in >> ord) sidste = ord;
    if (!sidste.empty() && (std::isdigit(static_cast<unsigned char>(sidste.back())) != 0)) sum += TalVaerdi(sidste);
  }
  EXPECT_EQ(Tal(l, "Skatter i alt"), (Ord{base::FormatReal(0, 0, true, static_cast<double>(sum), {})}));
}

// 2014: 1,300 kroner an adult and 300 a child for at most two children, phased out only above incomes
// far over person 2's 276,000.
TEST_F(DetailedCalculation, GreenCheckPerAdultAndForTwoChildrenAtMost) {
  cd::StamdataRecType sd = Par();
  sd.SetAntalBarn(2, 3);
  Kunde(sd);
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 2, 0);
  Vis(l);
  EXPECT_EQ(Tal(l, "Grøn check, voksne  "), (Ord{"1.300", "1.300"}));
  EXPECT_EQ(Tal(l, "Grøn check, børn  "), (Ord{"600", "0"}));
  EXPECT_EQ(Tal(l, "Grøn check, børn, efter aftrapning"), (Ord{"600", "0"}));
  EXPECT_EQ(Antal(Udskriv(UdskrivKoncentreretSkatteberegningTil, 2, 0), "Grøn check:"), 0);
}

TEST_F(DetailedCalculation, ResearcherSchemeOfTheSpouseOnlyLeavesTheOtherColumnEmpty) {
  cd::StamdataRecType sd = Par();
  sd.SetPgf48E(2, true);
  sd.SetPgf48EArt(2, 1);
  Kunde(sd, [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0334", 2, 200'000); });
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(l);
  EXPECT_EQ(Antal(l, "Forskerordningen:"), 1);
  // Chosen from 1 July 2004.
  EXPECT_EQ(Tal(l, "Forskerordning  "), (Ord{"Nej", "Ja,", "1/7-04"}));
  // 200,000 less the labour-market contribution of 8 %.
  EXPECT_EQ(Tal(l, "Indkomst efter forskerordningen  "), (Ord{"184.000"}));
  EXPECT_EQ(Tal(l, "Indkomst efter forskerordningen i alt"), (Ord{"184.000"}));
  // Person 1's column of the total is empty: the amount stands under person 2's personal income.
  const std::string& total = l[static_cast<std::size_t>(Linje(l, "Indkomst efter forskerordningen i alt"))];
  const std::string& indkomst = l[static_cast<std::size_t>(Linje(l, "Personlig indkomst  "))];
  EXPECT_EQ(total.find("184.000"), indkomst.find("276.000"));
}

// 2014: share income up to 49,200 kroner is taxed at 27 %. The spouse's dividends alone bring the share
// income, the share tax and the CFC tax in, with the printout's person at 0.
TEST_F(DetailedCalculation, ShareTaxOfTheSpouseAtTheLowRate) {
  Kunde(Par(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0501", 2, 10'000); });
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(l);
  // Dividends count in the first group; the gains on listed shares of the second are none.
  EXPECT_EQ(Tal(l, "Aktieindkomst  "), (Ord{"0", "10.000"}));
  EXPECT_EQ(Tal(l, "Aktiegevinster og -tab"), (Ord{"0", "0"}));
  EXPECT_EQ(Tal(l, "Aktieindkomst i alt"), (Ord{"0", "10.000"}));
  EXPECT_EQ(Antal(Udskriv(UdskrivKoncentreretSkatteberegningTil, 1, 0), "Aktieindkomst:"), 1);
  const int aktieskat = Linje(l, "Aktieskat:");
  ASSERT_GT(aktieskat, 0);
  EXPECT_LT(aktieskat, Linje(l, "CFC-skat:"));
  EXPECT_EQ(Tal(Linjer(l.begin() + aktieskat, l.end()), "Aktieskat, lav sats"), (Ord{"0", "2.700"}));
  EXPECT_EQ(Tal(Linjer(l.begin() + aktieskat, l.end()), "Aktieskat, høj sats"), (Ord{"0", "0"}));
}

// The lines of the section from its heading to the next heading with column captions, without the empty
// lines that rules print as.
Linjer Afsnit(const Linjer& l, const std::string& overskrift) {
  const auto hoved = [](const std::string& s) { return Har(s, ":") && Har(s, "Person "); };
  auto i = std::find_if(l.begin(), l.end(), [&](const std::string& s) { return Har(s, overskrift) && hoved(s); });
  if (i == l.end()) return {};
  Linjer afsnit{*i};
  for (++i; i != l.end() && !hoved(*i); ++i)
    if (i->find_first_not_of(' ') != std::string::npos) afsnit.push_back(*i);
  return afsnit;
}

TEST_F(DetailedCalculation, ShareIncomeSpecificationsFromEntriesToTheTaxedIncome) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) { Aktier(skat, 1); });
  ASSERT_TRUE(b().Beregnet) << b().Kontrolrapport.Besked();
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(l);
  EXPECT_EQ(Antal(l, "FEJL TEKST"), 0);
  EXPECT_EQ(Antal(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 1), "FEJL TEKST"), 0);
  const Linjer indkomst = Afsnit(l, "Specifikation af aktieindkomst:");
  EXPECT_EQ(Tal(indkomst, "Indtastet aktieindkomst"), (Ord{"80.000"}));
  // Nothing calculated: no subtotal of the two parts.
  EXPECT_EQ(Antal(indkomst, "Beregnet aktieindkomst"), 0);
  EXPECT_EQ(Antal(indkomst, "Aktieindkomst før modregning"), 0);
  EXPECT_EQ(Tal(indkomst, "Fremført tab modregnet  "), (Ord{"-10.000"}));
  EXPECT_EQ(Tal(indkomst, "Tab på aktiegevinster modregnet i aktieindkomst"), (Ord{"-5.000"}));
  EXPECT_EQ(Tal(indkomst, "Aktieindkomst  "), (Ord{"65.000"}));
  const Linjer tab = Afsnit(l, "Fremført tab på aktier:");
  EXPECT_EQ(Tal(tab, "Tab på aktier fra tidligere år"), (Ord{"10.000"}));
  EXPECT_EQ(Tal(tab, "Fremført tab modregnet  "), (Ord{"-10.000"}));
  EXPECT_EQ(Tal(tab, "Tab på aktier til fremførsel"), (Ord{"0"}));
  const Linjer gevinster = Afsnit(l, "Specifikation af aktiegevinster og -tab:");
  EXPECT_EQ(Tal(gevinster, "Indtastede aktiegevinster og -tab"), (Ord{"-5.000"}));
  EXPECT_EQ(Tal(gevinster, "Tab på aktiegevinster modregnet i aktieindkomst"), (Ord{"5.000"}));
  EXPECT_EQ(Tal(gevinster, "Aktiegevinster og -tab  "), (Ord{"0"}));
  // No loss on listed shares: that specification is left out.
  EXPECT_EQ(Antal(l, "Fremført tab på børsnoterede aktier:"), 0);
  // The specifications come first, in their order, then the summary of both groups.
  const int i155 = Linje(l, "Specifikation af aktieindkomst:");
  const int i157 = Linje(l, "Fremført tab på aktier:");
  const int i156 = Linje(l, "Specifikation af aktiegevinster og -tab:");
  const int i104 = Linje(l, "Aktieindkomst:");
  EXPECT_TRUE(i155 > 0 && i155 < i157 && i157 < i156 && i156 < i104);
  const Linjer summary = Afsnit(l, "Aktieindkomst:");
  EXPECT_EQ(Tal(summary, "Aktieindkomst  "), (Ord{"65.000"}));
  EXPECT_EQ(Tal(summary, "Aktiegevinster og -tab  "), (Ord{"0"}));
  EXPECT_EQ(Tal(summary, "Aktieindkomst i alt"), (Ord{"65.000"}));
  // The concentrated printout opens with the same share-income sections.
  const Linjer k = Udskriv(UdskrivKoncentreretSkatteberegningTil, 1, 0);
  EXPECT_EQ(Tal(Afsnit(k, "Specifikation af aktieindkomst:"), "Aktieindkomst  "), (Ord{"65.000"}));
  EXPECT_EQ(Tal(Afsnit(k, "Aktieindkomst:"), "Aktieindkomst i alt"), (Ord{"65.000"}));
}

// 2014: 27 % of share income up to 49,200 kroner and 42 % above. A simple return shows the base, its split
// at the limit and the final taxes; no stage changed the tax, so no block of the cascade prints.
TEST_F(DetailedCalculation, ShareTaxSplitsTheIncomeAtTheLimit) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) { Aktier(skat, 1); });
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  const Linjer skat = Afsnit(l, "Aktieskat:");
  Vis(skat);
  EXPECT_EQ(Tal(skat, "Aktieindkomst til beskatning"), (Ord{"65.000"}));
  EXPECT_EQ(Tal(skat, "Aktieindkomst inden for progressionsgrænsen"), (Ord{"-49.200"}));
  EXPECT_EQ(Antal(skat, "Progressionsgrænse overført fra ægtefælle"), 0);
  EXPECT_EQ(Tal(skat, "Aktieindkomst over progressionsgrænsen"), (Ord{"15.800"}));
  EXPECT_EQ(Tal(skat, "Aktieskat, høj sats  "), (Ord{"6.636"}));
  EXPECT_EQ(TalVaerdi(Tal(skat, "Aktieskat, lav sats  ").at(0)) + TalVaerdi(Tal(skat, "Aktieskat i øvrigt").at(0)),
            13'284);
  for (const char* blok : {"beregnet", "Modregning af negativ skat", "før lempelse", "Aktieskat før personfradrag",
                           "før nedslag", "før uskiftet bo", "før overført personfradrag", "Regulering"})
    EXPECT_EQ(Antal(skat, blok), 0) << blok;
}

// The block from the tax before the personal allowance to the tax before the reduction for negative
// capital income prints the change it shows, and only a change: never a zero.
TEST_F(DetailedCalculation, ShareTaxBlockBeforeTheReductionPrintsOnlyAChange) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) { Aktier(skat, 1); });
  tax_calc::ResultatPerson& r1 = b().R1[1];
  // Nothing changed between the two stages, whatever the second record holds.
  r1.AktieskatHTrinE = r1.AktieskatHTrinB;
  b().R2[1].AktieskatHTrinE = 0;
  ASSERT_NE(r1.UdbSkatHighFoerPF, 0);
  EXPECT_EQ(Antal(Afsnit(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0), "Aktieskat:"), "Regulering før nedslag"),
            0);
  // A change of 500 prints as the reduction it is, between the two stages.
  r1.AktieskatHTrinE = r1.AktieskatHTrinB - 500;
  b().R2[1].AktieskatHTrinE = r1.UdbSkatHighFoerPF;
  const Linjer skat = Afsnit(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0), "Aktieskat:");
  Vis(skat);
  EXPECT_EQ(Tal(skat, "Regulering før nedslag"), (Ord{"-500"}));
  EXPECT_EQ(Tal(skat, "Aktieskat før personfradrag"), (Ord{"6.636"}));
  EXPECT_LT(Linje(skat, "Aktieskat før personfradrag"), Linje(skat, "Regulering før nedslag"));
  EXPECT_EQ(Antal(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 1), "FEJL TEKST"), 0);
}

// Spouses living together: the husband's dividends cover the wife's loss, and the wife's unused
// progression limit lets his share income of 60,000 stay at the low rate.
TEST_F(DetailedCalculation, ShareIncomeOfSpousesOffsetsTheLossAndSharesTheLimit) {
  cd::StamdataRecType sd = Par();
  sd.SetSamlevAegte(true);
  Kunde(sd, [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "0501", 1, 80'000);
    SaetBeloeb(skat, "0502", 2, -20'000);
  });
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(l);
  const Linjer indkomst = Afsnit(l, "Specifikation af aktieindkomst:");
  EXPECT_EQ(Tal(indkomst, "Indtastet aktieindkomst"), (Ord{"80.000", "-20.000"}));
  EXPECT_EQ(Tal(indkomst, "Tab modregnet mellem ægtefæller"), (Ord{"-20.000", "20.000"}));
  EXPECT_EQ(Tal(indkomst, "Aktieindkomst  "), (Ord{"60.000", "0"}));
  // No loss carried forward; the gains of both are none, which their specification shows with its total.
  EXPECT_EQ(Antal(l, "Fremført tab på aktier:"), 0);
  const Linjer gevinster = Afsnit(l, "Specifikation af aktiegevinster og -tab:");
  EXPECT_EQ(gevinster.size(), 2U);
  EXPECT_EQ(Tal(gevinster, "Aktiegevinster og -tab"), (Ord{"0", "0"}));
  const Linjer skat = Afsnit(l, "Aktieskat:");
  EXPECT_EQ(Tal(skat, "Aktieindkomst til beskatning"), (Ord{"60.000", "0"}));
  EXPECT_EQ(Tal(skat, "Aktieindkomst inden for progressionsgrænsen"), (Ord{"-49.200", "0"}));
  EXPECT_EQ(Tal(skat, "Progressionsgrænse overført fra ægtefælle"), (Ord{"-10.800", "0"}));
  EXPECT_EQ(Tal(skat, "Aktieindkomst over progressionsgrænsen"), (Ord{"0", "0"}));
  EXPECT_EQ(Tal(skat, "Aktieskat, høj sats  "), (Ord{"0", "0"}));
  EXPECT_EQ(TalVaerdi(Tal(skat, "Aktieskat, lav sats  ").at(0)) + TalVaerdi(Tal(skat, "Aktieskat i øvrigt").at(0)),
            16'200);
  // Both parts of an income bring the subtotal before the offsets.
  b().Summer.Saet(tax_calc::sum::Aktie1Afledt, 2, 1, 5'000);
  b().Summer.Saet(tax_calc::sum::Aktie1IAlt, 2, 1, -15'000);
  const Linjer begge = Afsnit(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0), "Specifikation af aktieindkomst:");
  EXPECT_EQ(Tal(begge, "Beregnet aktieindkomst"), (Ord{"0", "5.000"}));
  EXPECT_EQ(Tal(begge, "Aktieindkomst før modregning"), (Ord{"80.000", "-15.000"}));
}

// The survivor of an undivided estate is taxed on both spouses' share income: the blocks of the rule
// show each tax before it and what it moved, and add up to the final taxes.
TEST_F(DetailedCalculation, ShareTaxOfAnUndividedEstateMovesToTheSurvivor) {
  Kunde(ParMedDoedsbo(cd::Boskifte::Uskiftet), [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "0501", 1, 80'000);
    SaetBeloeb(skat, "0501", 2, 30'000);
  });
  const Linjer skat = Afsnit(Udskriv(UdskrivDetaljeretSkatteberegningTil, 2, 0), "Aktieskat:");
  Vis(skat);
  // The deceased's 30,800 above the limit at 42 %, and 49,200 and 30,000 at 27 %.
  EXPECT_EQ(Tal(skat, "Aktieskat, høj sats, før uskiftet bo"), (Ord{"0", "12.936"}));
  EXPECT_EQ(Tal(skat, "Aktieskat, lav sats, før uskiftet bo"), (Ord{"8.100", "13.284"}));
  EXPECT_EQ(Antal(skat, "Regulering for uskiftet bo"), 2);
  EXPECT_EQ(Tal(skat, "Aktieskat, høj sats  "), (Ord{"12.936", "0"}));
  EXPECT_EQ(Tal(skat, "Aktieskat, lav sats  "), (Ord{"21.384", "0"}));
  // Nothing of the further tax to move.
  EXPECT_EQ(Antal(skat, "Aktieskat i øvrigt før uskiftet bo"), 0);
  EXPECT_EQ(Antal(skat, "FEJL TEKST"), 0);
  const Linjer uk = Udskriv(UdskrivDetaljeretSkatteberegningTil, 2, 1);
  for (const std::string& s : uk)
    if (Har(s, "FEJL TEKST")) ADD_FAILURE() << s;
}

TEST_F(DetailedCalculation, BusinessAmountsFollowTheResultForTheSpouseWhoHasThem) {
  Kunde(Par(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "2001", 1, 150'000); });
  b().SkatRec.SetToggle("0184", 1, 1);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 2, 0);
  Vis(l);
  const int virksomhed = Linje(l, "Virksomhed:");
  ASSERT_GT(virksomhed, Linje(l, "Restskat eller overskydende skat:"));
  EXPECT_EQ(Antal(l, "Virksomhed:"), 1);
  EXPECT_TRUE(Har(l[static_cast<std::size_t>(virksomhed)], "Person 1"));
  EXPECT_EQ(Tal(l, "Resultat af virksomhed"), (Ord{"150.000"}));
  EXPECT_EQ(Antal(Udskriv(UdskrivKoncentreretSkatteberegningTil, 2, 0), "Virksomhed:"), 0);
}

TEST_F(DetailedCalculation, EnglishRatesWithTheTopTaxTextsInDanish) {
  Kunde(EgneSatser(Par()));
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 2, 1);
  EXPECT_EQ(Tal(l, "Bottom-tax rate"), (Ord{"6.83", "6.83"}));
  EXPECT_EQ(Tal(l, "Municipal tax rate"), (Ord{"25.50", "24.90"}));
  EXPECT_EQ(Tal(l, "Personal income  "), (Ord{"276,000", "368,000"}));
  // Below the top-tax threshold the top tax is 0 kroner at the reduced rate.
  EXPECT_EQ(Antal(l, "0 * 14,37 / 15,00"), 1);
}

TEST_F(DetailedCalculation, SinglePersonHasOneColumnAndZeroSectionsLeaveNoTrace) {
  Kunde(Enlig());
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(l);
  EXPECT_EQ(Antal(l, "Person 2"), 0);
  EXPECT_EQ(Tal(l, "Indkomstopgørelse:"), (Ord{"Person", "1"}));
  EXPECT_EQ(Tal(l, "Bundskatteprocent"), (Ord{"6,83"}));
  EXPECT_EQ(Tal(l, "Personlig indkomst  "), (Ord{"368.000"}));
  // No share income, no limited liability, a final calculation, a whole year.
  for (const char* overskrift :
       {"CFC-skat:", "Aktieskat:", "Aktieindkomst:", "Endelig skat af udbytte", "Betalt forskudsskat mv.:",
        "Forskerordningen:", "Virksomhed:", "Omregning af delårsindkomst:", "Udligningsskat:",
        "Lempelse for udenlandsk"})
    EXPECT_EQ(Antal(l, overskrift), overskrift == std::string("Udligningsskat:") ? 1 : 0) << overskrift;
  EXPECT_EQ(Antal(l, "Betalte skatter mv.:"), 1);
  EXPECT_EQ(Antal(l, "Restskat eller overskydende skat:"), 1);
}

TEST_F(DetailedCalculation, PartYearPersonAndAnAccountingPeriodFromJuly) {
  cd::StamdataRecType sd = Par();
  sd.SetSkplStart(1, base::DMYToDayNo(1, 9, 2014));
  sd.SetRegnskPerFra(base::DMYToDayNo(1, 7, 2014));
  sd.SetRegnskPerTil(base::DMYToDayNo(30, 6, 2015));
  sd.SetMedlem(2, true);  // joined on 1 January: no joining line
  Kunde(sd);
  ASSERT_TRUE(b().Beregnet) << b().Kontrolrapport.Besked();
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(l);
  EXPECT_EQ(Tal(l, "Skattepligt begyndt"), (Ord{"01-09-2014"}));
  EXPECT_EQ(Tal(l, "Antal dage med skattepligt"), (Ord{"122"}));
  EXPECT_EQ(Antal(l, "Skattepligt ophørt"), 0);
  EXPECT_EQ(Tal(l, "Regnskabsperiode fra"), (Ord{"01-07-2014", "01-07-2014"}));
  EXPECT_EQ(Tal(l, "Regnskabsperiode til"), (Ord{"30-06-2015", "30-06-2015"}));
  EXPECT_EQ(Tal(l, "Medlem af folkekirken"), (Ord{"Nej", "Ja"}));
  EXPECT_EQ(Antal(l, "Indmeldt i folkekirken"), 0);
  // The part-year lines and section.
  EXPECT_EQ(Antal(l, "Omregning af delårsindkomst:"), 1);
  EXPECT_EQ(Antal(l, "Personlig indkomst, delår"), 1);
}

TEST_F(DetailedCalculation, ConcentratedHasOnlyTheSummarySections) {
  Kunde(Par());
  const Linjer l = Udskriv(UdskrivKoncentreretSkatteberegningTil, 1, 0);
  Vis(l);
  EXPECT_GE(Antal(l, "Koncentreret skatteberegning 2014"), 1);
  EXPECT_EQ(Antal(l, "Detaljeret skatteberegning"), 0);
  for (const char* med : {"Personoplysninger:", "Indkomstopgørelse:", "Skatteoversigt:", "Skatteopgørelse:",
                          "Betalte skatter mv.:", "Restskat eller overskydende skat:"})
    EXPECT_EQ(Antal(l, med), 1) << med;
  for (const char* uden : {"Bundskat:", "Topskat:", "Sundhedsbidrag:", "Kommuneskat:", "Ejendomsværdiskat:",
                           "Betalt forskudsskat mv.:", "Lempelse for udenlandsk"})
    EXPECT_EQ(Antal(l, uden), 0) << uden;
}

TEST_F(DetailedCalculation, PreliminaryCalculationPaysBy126WithoutResidualTax) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) {
    auto* type = skat.KundeObj().IndObj().FindFeltAs<cd::TSToggFeltObj>("2901");
    for (int p = 1; p <= 2; ++p) type->SetValue(p, 255 - 2);
  });
  for (const auto& rutine : {UdskrivKoncentreretSkatteberegningTil, UdskrivDetaljeretSkatteberegningTil}) {
    const Linjer l = Udskriv(rutine, 1, 0);
    EXPECT_EQ(Antal(l, "Betalt forskudsskat mv.:"), 1);
    EXPECT_EQ(Antal(l, "Betalte skatter mv.:"), 0);
    EXPECT_EQ(Antal(l, "Restskat eller overskydende skat:"), 0);
  }
}

TEST_F(DetailedCalculation, LimitedLiabilityShowsEachPersonsDividendTaxInOneColumn) {
  cd::StamdataRecType sd = Par();
  sd.SetFBegrSkpl(true);
  Kunde(sd);
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 2, 0);
  Vis(l);
  const int a = Linje(l, "Endelig skat af udbytte - Person 2:");
  const int b = Linje(l, "Endelig skat af udbytte - Person 1:");
  ASSERT_GE(a, 0);
  EXPECT_GT(b, a);
  const Linjer k = Udskriv(UdskrivKoncentreretSkatteberegningTil, 2, 0);
  EXPECT_EQ(Antal(k, "Endelig skat af udbytte -"), 0);
}

TEST_F(DetailedCalculation, LimitedLiabilityOfASinglePersonShowsOnlyThePerson) {
  cd::StamdataRecType sd = Enlig();
  sd.SetFBegrSkpl(true);
  Kunde(sd);
  const Linjer enlig = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  EXPECT_EQ(Antal(enlig, "Endelig skat af udbytte - Person 1:"), 1);
  EXPECT_EQ(Antal(enlig, "Endelig skat af udbytte - Person 2:"), 0);
}

class ForeignIncome : public DetailedCalculation {
 protected:
  // Foreign income switched on; komponent 4 (a salary of 100,000 taxed 30,000 abroad) when asked.
  void UdlandsKunde(bool medKomponent) {
    Kunde(Enlig(), [&](cd::TPrvdSkatKundeObj& skat) {
      skat.SetUdlandActive(1);
      if (!medKomponent) return;
      cd::UdlandRecType& rec = skat.GetUdlandObj()->Record();
      rec.SetMarkering(4, 1, 1);
      const cd::UdlandBlok blok = rec.Blok(4);
      blok.SetTekst(cd::land::kLand, cd::land::kLandTegn, "Sverige");
      for (int del = 1; del <= 2; ++del) {
        blok.SetBeloeb(cd::land::kLnBdrPlFr, 1, del, 100'000);
        blok.SetBeloeb(cd::land::kSKBtltIndkSkt, 1, del, 30'000);
      }
    });
    tax_calc::SaetUdlandMarkering(b(), 1);
    ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  }
};

TEST_F(ForeignIncome, MarkedComponentPrintsItsEntriesAndRelief) {
  UdlandsKunde(true);
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(l);
  EXPECT_EQ(Tal(l, "Løn før AM-bidrag"), (Ord{"100.000"}));
  EXPECT_EQ(Tal(l, "Betalt udenlandsk skat i alt"), (Ord{"30.000"}));
  EXPECT_EQ(Antal(l, "Sverige - Ligningslovens § 33"), 1);
  // The relief of the component as the foreign-income calculation found it.
  const double lempelse = b().Udland->Specifikation.UdlandTotal16226[1];
  EXPECT_GT(lempelse, 0);
  EXPECT_EQ(Tal(l, "Lempelse i alt"), (Ord{base::FormatReal(0, 0, true, lempelse, {})}));
}

TEST_F(ForeignIncome, OverviewPrintsWithoutMarkedComponents) {
  UdlandsKunde(false);
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  EXPECT_EQ(Antal(l, "Lempelse for udenlandsk indkomst i alt:"), 1);
  EXPECT_EQ(Tal(l, "Lempelse i alt"), (Ord{"0"}));
  EXPECT_EQ(Antal(l, "Lempelse i arbejdsmarkedsbidrag"), 1);
  EXPECT_EQ(Antal(l, "Lempelse i aktieskat:"), 0);
}

// The kind of a component is read by its three indexes: the last kind of component 20 is not the
// first entry of a next kind.
TEST_F(ForeignIncome, LastKindOfReverseCreditReadsItsOwnAmounts) {
  UdlandsKunde(false);
  cd::KundeDataObj()->GetUdlandObj()->Record().SetMarkering(20, 1, 1);
  tax_calc::UdlandBeregningRec& spec = b().Udland->Specifikation;
  spec.ArtVises[12][20][1] = 1;
  spec.ArtSum1[12][20][1] = 1'234;
  spec.ArtSum2[12][20][1] = 567;
  spec.ArtSum1[13][0][1] = 9'999;
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(l);
  EXPECT_EQ(Tal(l, "Betalt udenlandsk skat"), (Ord{"1.234"}));
  EXPECT_EQ(Tal(l, "Lempelse  "), (Ord{"567"}));
  EXPECT_EQ(Antal(l, "9.999"), 0);
}

}  // namespace
}  // namespace quarel::tax_printouts
