// The detailed and the concentrated tax calculation on real customers: written, opened, calculated and
// printed on the fixed-metric device.
#include "tax_printouts/detaljeret_beregning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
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

#include "tax_forms/results/resultat_vinduer.h"
#include "tax_printouts/udskrift_koersel.h"
#include "tax_printouts/udskriv_aarsopgoerelse.h"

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

// The lines from the heading on.
Linjer Fra(const Linjer& l, const std::string& overskrift) {
  for (std::size_t i = 0; i < l.size(); ++i)
    if (Har(l[i], overskrift)) return Linjer(l.begin() + static_cast<std::ptrdiff_t>(i), l.end());
  return {};
}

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
  // Before the personal allowance of 42,800 its value took 6.83 % of it off: 25,134 less 2,923.
  const Linjer bundskat = Fra(l, "Bundskat:");
  EXPECT_EQ(Tal(bundskat, "Bundskat før personfradrag"), (Ord{"25.134"}));
  EXPECT_EQ(Tal(bundskat, "Skatteværdi af personfradrag"), (Ord{"-2.923"}));
  EXPECT_EQ(Antal(bundskat, "Virkning af uskiftet bo"), 0);
  long sum = 0;
  for (std::size_t i = 1; i < afsnit.size(); ++i) {
    std::istringstream in(afsnit[i]);
    std::string ord, sidste;
    while (in >> ord) sidste = ord;
    if (!sidste.empty() && (std::isdigit(static_cast<unsigned char>(sidste.back())) != 0)) sum += TalVaerdi(sidste);
  }
  EXPECT_EQ(Tal(l, "Skatter i alt"), (Ord{base::FormatReal(0, 0, true, static_cast<double>(sum), {})}));
}

// 2014: the business tax on profit retained in the business scheme is 24.5 %; both tax summaries show it
// on the first business-tax line.
TEST_F(DetailedCalculation, BusinessTaxOnRetainedProfitInBothSummaries) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "2001", 1, 150'000);
    SaetBeloeb(skat, "0434", 1, 10'000);
  });
  b().SkatRec.SetToggle("0184", 1, 1);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true)) << b().Kontrolrapport.Besked();
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(l);
  for (const char* afsnit : {"Skatteoversigt:", "Skatter efter beregningen:"}) {
    const Linjer oversigt = Fra(l, afsnit);
    EXPECT_EQ(Tal(oversigt, "Virksomhedsskat  "), (Ord{"2.450"})) << afsnit;
    EXPECT_EQ(Antal(Linjer(oversigt.begin(), oversigt.begin() + 12), "Virksomhedsskat, kapitalafkastordningen"), 0)
        << afsnit;
  }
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
  // Dividends of listed shares count in the first group; the second, the unlisted shares, has none.
  EXPECT_EQ(Tal(l, "Aktieindkomst, aktier optaget til handel"), (Ord{"0", "10.000"}));
  EXPECT_EQ(Tal(l, "Aktieindkomst, aktier ikke optaget til handel"), (Ord{"0", "0"}));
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

// Dividends of 1,600 are taxed at the low rate, 27 %, all of them within the limit of 49,200: both summaries
// of both printouts show the 432 under the low rate's caption, as the share-tax section does.
TEST_F(DetailedCalculation, TheSummariesCaptionTheShareTaxAtTheRateItWasTaxedAt) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0501", 1, 1'600); });
  const Linjer detaljeret = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(detaljeret);
  const Linjer aktieskat = Afsnit(detaljeret, "Aktieskat:");
  EXPECT_EQ(Tal(aktieskat, "Aktieskat, høj sats"), (Ord{"0"}));
  EXPECT_EQ(Tal(aktieskat, "Aktieskat, lav sats"), (Ord{"432"}));
  for (const Linjer& l : {detaljeret, Udskriv(UdskrivKoncentreretSkatteberegningTil, 1, 0)}) {
    for (const char* oversigt : {"Skatteoversigt:", "Skatter efter beregningen:"}) {
      const Linjer afsnit = Afsnit(l, oversigt);
      if (afsnit.empty()) continue;  // the concentrated printout has the first only
      SCOPED_TRACE(oversigt);
      EXPECT_EQ(Tal(afsnit, "Aktieskat, lav sats"), (Ord{"432"}));
      EXPECT_EQ(Antal(afsnit, "Aktieskat, høj sats"), 0);
      EXPECT_EQ(Antal(afsnit, "Aktieskat i øvrigt"), 0);
    }
  }
  EXPECT_EQ(Antal(Afsnit(detaljeret, "Skatteoversigt:"), "Aktieskat"), 1);
}

TEST_F(DetailedCalculation, ShareIncomeSpecificationsFromEntriesToTheTaxedIncome) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) { Aktier(skat, 1); });
  ASSERT_TRUE(b().Beregnet) << b().Kontrolrapport.Besked();
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(l);
  EXPECT_EQ(Antal(l, "FEJL TEKST"), 0);
  EXPECT_EQ(Antal(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 1), "FEJL TEKST"), 0);
  const Linjer indkomst = Afsnit(l, "Specifikation af aktier optaget til handel:");
  EXPECT_EQ(Tal(indkomst, "Indtastet aktieindkomst"), (Ord{"80.000"}));
  // Nothing calculated: no subtotal of the two parts.
  EXPECT_EQ(Antal(indkomst, "Beregnet aktieindkomst"), 0);
  EXPECT_EQ(Antal(indkomst, "Aktieindkomst før modregning"), 0);
  EXPECT_EQ(Tal(indkomst, "Fremført tab modregnet  "), (Ord{"-10.000"}));
  EXPECT_EQ(Tal(indkomst, "Tab på aktier ikke optaget til handel modregnet"), (Ord{"-5.000"}));
  EXPECT_EQ(Tal(indkomst, "Aktieindkomst, aktier optaget til handel"), (Ord{"65.000"}));
  const Linjer tab = Afsnit(l, "Fremført tab på aktier optaget til handel:");
  EXPECT_EQ(Tal(tab, "Tab på aktier optaget til handel, fremført fra tidligere år"), (Ord{"10.000"}));
  EXPECT_EQ(Tal(tab, "Fremført tab modregnet  "), (Ord{"-10.000"}));
  EXPECT_EQ(Tal(tab, "Tab på aktier optaget til handel til fremførsel"), (Ord{"0"}));
  const Linjer unoterede = Afsnit(l, "Specifikation af aktier ikke optaget til handel:");
  EXPECT_EQ(Tal(unoterede, "Indtastet aktieindkomst"), (Ord{"-5.000"}));
  EXPECT_EQ(Tal(unoterede, "Tab på aktier ikke optaget til handel modregnet"), (Ord{"5.000"}));
  EXPECT_EQ(Tal(unoterede, "Aktieindkomst, aktier ikke optaget til handel"), (Ord{"0"}));
  // No loss on unlisted shares carried forward: that specification is left out.
  EXPECT_EQ(Antal(l, "Fremført tab på aktier ikke optaget til handel:"), 0);
  // The specifications come first, in their order, then the summary of both groups.
  const int i155 = Linje(l, "Specifikation af aktier optaget til handel:");
  const int i157 = Linje(l, "Fremført tab på aktier optaget til handel:");
  const int i156 = Linje(l, "Specifikation af aktier ikke optaget til handel:");
  const int i104 = Linje(l, "Aktieindkomst:");
  EXPECT_TRUE(i155 > 0 && i155 < i157 && i157 < i156 && i156 < i104);
  const Linjer summary = Afsnit(l, "Aktieindkomst:");
  EXPECT_EQ(Tal(summary, "Aktieindkomst, aktier optaget til handel"), (Ord{"65.000"}));
  EXPECT_EQ(Tal(summary, "Aktieindkomst, aktier ikke optaget til handel"), (Ord{"0"}));
  EXPECT_EQ(Tal(summary, "Aktieindkomst i alt"), (Ord{"65.000"}));
  // The concentrated printout opens with the same share-income sections.
  const Linjer k = Udskriv(UdskrivKoncentreretSkatteberegningTil, 1, 0);
  EXPECT_EQ(Tal(Afsnit(k, "Specifikation af aktier optaget til handel:"),
                "Aktieindkomst, aktier optaget til handel"),
            (Ord{"65.000"}));
  EXPECT_EQ(Tal(Afsnit(k, "Aktieindkomst:"), "Aktieindkomst i alt"), (Ord{"65.000"}));
}

// A gain of 8,000 on listed shares (field 0502) is share income of the listed shares: each specification and
// each line of the summary names the group of shares it holds, in both printouts and both languages.
TEST_F(DetailedCalculation, AGainOnListedSharesShowsUnderTheListedShares) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0502", 1, 8'000); });
  for (auto* udskriv : {&UdskrivDetaljeretSkatteberegningTil, &UdskrivKoncentreretSkatteberegningTil}) {
    const Linjer l = Udskriv(*udskriv, 1, 0);
    Vis(l);
    const Linjer noterede = Afsnit(l, "Specifikation af aktier optaget til handel:");
    EXPECT_EQ(Tal(noterede, "Indtastet aktieindkomst"), (Ord{"8.000"}));
    EXPECT_EQ(Tal(noterede, "Aktieindkomst, aktier optaget til handel"), (Ord{"8.000"}));
    EXPECT_EQ(Tal(Afsnit(l, "Specifikation af aktier ikke optaget til handel:"),
                  "Aktieindkomst, aktier ikke optaget til handel"),
              (Ord{"0"}));
    const Linjer summary = Afsnit(l, "Aktieindkomst:");
    EXPECT_EQ(Tal(summary, "Aktieindkomst, aktier optaget til handel"), (Ord{"8.000"}));
    EXPECT_EQ(Tal(summary, "Aktieindkomst, aktier ikke optaget til handel"), (Ord{"0"}));
    EXPECT_EQ(Tal(summary, "Aktieindkomst i alt"), (Ord{"8.000"}));
    EXPECT_EQ(Antal(l, "ktiegevinster"), 0);
    const Linjer uk = Udskriv(*udskriv, 1, 1);
    EXPECT_EQ(Tal(Afsnit(uk, "Specification of listed shares:"), "Share income entered"), (Ord{"8,000"}));
    EXPECT_EQ(Tal(Afsnit(uk, "Share income:"), "Share income, listed shares"), (Ord{"8,000"}));
    EXPECT_EQ(Antal(uk, "ains and losses"), 0);
  }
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
  const Linjer indkomst = Afsnit(l, "Specifikation af aktier optaget til handel:");
  EXPECT_EQ(Tal(indkomst, "Indtastet aktieindkomst"), (Ord{"80.000", "-20.000"}));
  EXPECT_EQ(Tal(indkomst, "Tab modregnet mellem ægtefæller"), (Ord{"-20.000", "20.000"}));
  EXPECT_EQ(Tal(indkomst, "Aktieindkomst, aktier optaget til handel"), (Ord{"60.000", "0"}));
  // No loss carried forward; neither has unlisted shares, which their specification shows with its total.
  EXPECT_EQ(Antal(l, "Fremført tab på aktier optaget til handel:"), 0);
  const Linjer unoterede = Afsnit(l, "Specifikation af aktier ikke optaget til handel:");
  EXPECT_EQ(unoterede.size(), 2U);
  EXPECT_EQ(Tal(unoterede, "Aktieindkomst, aktier ikke optaget til handel"), (Ord{"0", "0"}));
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
  const Linjer begge = Afsnit(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0),
                              "Specifikation af aktier optaget til handel:");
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
  EXPECT_EQ(Tal(l, "Overskud af virksomhed, AM-bidragspligtigt"), (Ord{"150.000"}));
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

// Under preliminary tax field 0364 is tax to pay and goes into the residual tax; the residual-tax section,
// which has no line for it, is not printed then.
TEST_F(DetailedCalculation, PreliminaryCalculationPaysBy126WithoutResidualTax) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) {
    auto* type = skat.KundeObj().IndObj().FindFeltAs<cd::TSToggFeltObj>("2901");
    for (int p = 1; p <= 2; ++p) type->SetValue(p, 255 - 2);
    SaetBeloeb(skat, "0364", 1, 5'000);
  });
  const tax_calc::ResultatPerson& r = b().R3[1];
  ASSERT_NEAR(r.Rest, r.SamletSkat + 5'000 - r.BetaltSkat, 0.5);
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


// The amount of a column (0 the first) of the line that has the label, 0 when the line is left out.
long KolonneBeloeb(const Linjer& l, const std::string& label, std::size_t kolonne = 0) {
  const Ord ord = Tal(l, label);
  return kolonne < ord.size() ? TalVaerdi(ord[kolonne]) : 0;
}

// 8 % of each income group: a salary of 400,000, a fee of 10,000 in the second group and a business profit
// of 150,000 in the third; the spouse's salary of 300,000.
// The section from the first line that names the heading to the next heading, empty lines included.
Linjer AfsnitMedTomme(const Linjer& l, const std::string& overskrift) {
  auto fra = std::find_if(l.begin(), l.end(), [&](const std::string& s) { return Har(s, overskrift); });
  if (fra == l.end()) return {};
  auto til = std::find_if(fra + 1, l.end(), [](const std::string& s) {
    const std::size_t kolon = s.find(':');
    return kolon != std::string::npos && s.find("Person") != std::string::npos;
  });
  return Linjer(fra, til);
}

TEST_F(DetailedCalculation, TaxSummaryShowsTheContributionPerIncomeGroup) {
  Kunde(Par(), [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1207", 1, 10'000);
    SaetBeloeb(skat, "2001", 1, 150'000);
  });
  b().SkatRec.SetToggle("0184", 1, 1);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  const Linjer l = AfsnitMedTomme(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0), "Skatteopgørelse:");
  Vis(l);
  EXPECT_EQ(Tal(l, "Arbejdsmarkedsbidrag, 1. indkomstgruppe"), (Ord{"32.000", "24.000"}));
  EXPECT_EQ(Tal(l, "Arbejdsmarkedsbidrag, 2. indkomstgruppe"), (Ord{"800", "0"}));
  EXPECT_EQ(Tal(l, "Arbejdsmarkedsbidrag, 3. indkomstgruppe, del 1"), (Ord{"12.000", "0"}));
  // Parts without an amount in either column, and a relief of none, are left out.
  for (const char* uden : {"del 2", "del 3", "del 4", "Lempelse af arbejdsmarkedsbidrag"})
    EXPECT_EQ(Antal(l, uden), 0) << uden;
  EXPECT_EQ(Tal(l, "Arbejdsmarkedsbidrag i alt"), (Ord{"44.800", "24.000"}));
  EXPECT_EQ(KolonneBeloeb(l, "Arbejdsmarkedsbidrag i alt"), static_cast<long>(b().R3[1].ArbejdsmBidr));
  // The total tax less the green check and the senior tax reduction, both printed as taken off.
  EXPECT_EQ(Tal(l, "Grøn check"), (Ord{"0", "-1.300"}));
  for (std::size_t k = 0; k < 2; ++k)
    EXPECT_EQ(KolonneBeloeb(l, "Skat i alt", k) + KolonneBeloeb(l, "Grøn check", k) +
                  KolonneBeloeb(l, "Skattenedslag for seniorer", k),
              KolonneBeloeb(l, "Skat efter grøn check", k));
  // The concentrated printout has the same section.
  const Linjer koncentreret = AfsnitMedTomme(Udskriv(UdskrivKoncentreretSkatteberegningTil, 1, 0), "Skatteopgørelse:");
  ASSERT_GE(koncentreret.size(), l.size());
  EXPECT_EQ(Linjer(koncentreret.begin(), koncentreret.begin() + static_cast<long>(l.size())), l);
}

// 2014: gains of 1.5 % of the bottom-tax base over 45,700, 6 % of the middle base over 369,400 and 15 % of
// the top-tax base between 369,400 and 449,100; losses of 3 % of the negative capital income above 50,000
// and of the deductions. Each line is rounded by itself, so a total may differ by 1 from its lines.
TEST_F(DetailedCalculation, CompensationSectionAddsUpItsGainsAndLosses) {
  // A salary of 402,500 leaves a personal income of 370,300; interest expenses of 300,000.
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 402'500);
    SaetBeloeb(skat, "0483", 1, 300'000);
  });
  const Linjer alle = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  const Linjer l = AfsnitMedTomme(alle, "Kompensation efter skattereformen:");
  Vis(l);
  ASSERT_FALSE(l.empty());
  // After the green check, before the tax summary.
  EXPECT_LT(Linje(alle, "Grøn check:"), Linje(alle, "Kompensation efter skattereformen:"));
  EXPECT_LT(Linje(alle, "Kompensation efter skattereformen:"), Linje(alle, "Skatteopgørelse:"));
  EXPECT_EQ(KolonneBeloeb(l, "Gevinst, bundskat"), 4'869);
  EXPECT_EQ(KolonneBeloeb(l, "Gevinst, mellemskat"), 54);
  EXPECT_EQ(KolonneBeloeb(l, "Gevinst, topskattegrænse"), 135);
  EXPECT_EQ(KolonneBeloeb(l, "Tab, negativ kapitalindkomst"), 7'500);
  const tax_calc::ResultatPerson& r = b().R3[1];
  EXPECT_EQ(KolonneBeloeb(l, "Gevinst, skatteloft"), std::lround(r.KompLoftDel));
  EXPECT_EQ(KolonneBeloeb(l, "Tab, ligningsmæssige fradrag"), std::lround(r.KompFradragTab));
  long gevinst = 0;
  for (const char* del : {"bundskat", "mellemskat", "topskattegrænse", "aktieindkomst", "skatteloft"})
    gevinst += KolonneBeloeb(l, std::string("Gevinst, ") + del);
  EXPECT_LT(KolonneBeloeb(l, "Skatteværdi af fradragsbeløb"), 0);
  EXPECT_NEAR(gevinst + KolonneBeloeb(l, "Skatteværdi af fradragsbeløb"), KolonneBeloeb(l, "Gevinst i alt"), 1);
  EXPECT_NEAR(KolonneBeloeb(l, "Tab, negativ kapitalindkomst") + KolonneBeloeb(l, "Tab, ligningsmæssige fradrag"),
              KolonneBeloeb(l, "Tab i alt"), 1);
  EXPECT_NEAR(KolonneBeloeb(l, "Gevinst i alt") - KolonneBeloeb(l, "Tab i alt"), KolonneBeloeb(l, "Gevinst efter tab"),
              1);
  // The losses are the larger: the difference is set off against the taxes.
  EXPECT_LT(KolonneBeloeb(l, "Gevinst efter tab"), 0);
  EXPECT_EQ(KolonneBeloeb(l, "Kompensation modregnet i skatterne"), -KolonneBeloeb(l, "Gevinst efter tab"));
  EXPECT_EQ(Antal(l, "Overført mellem ægtefæller"), 0);
  EXPECT_EQ(Antal(Udskriv(UdskrivKoncentreretSkatteberegningTil, 1, 0), "Kompensation efter"), 0);
}

// Spouses taxed together: person 1's pension contribution of 30,000 gives a personal income of -30,000
// beside interest of 10,000; person 2's wage of 21,740 less the contribution of 1,739 leaves 20,001, and
// interest of 5,000. The deficit takes the spouse's 20,001 first and the rest, 9,999, from person 1's own
// capital income, which keeps 1. Both sections show every step and add up.
TEST_F(DetailedCalculation, TheSetOffOfNegativePersonalIncomeShowsInBothBases) {
  cd::StamdataRecType sd = Par();
  sd.SetSamlevAegte(true);
  Kunde(sd, [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 0);
    SaetBeloeb(skat, "0416", 1, 30'000);
    SaetBeloeb(skat, "0233", 1, 10'000);
    SaetBeloeb(skat, "1201", 2, 21'740);
    SaetBeloeb(skat, "0233", 2, 5'000);
  });
  const Linjer alle = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  const Linjer pi = AfsnitMedTomme(alle, "Personlig indkomst som beregningsgrundlag:");
  Vis(pi);
  EXPECT_EQ(Tal(pi, "Personlig indkomst før modregning"), (Ord{"-30.000", "20.001"}));
  EXPECT_EQ(Tal(pi, "Negativ personlig indkomst modregnet hos ægtefælle"), (Ord{"20.001", "-20.001"}));
  EXPECT_EQ(Tal(pi, "Negativ personlig indkomst modregnet i egen kapitalindkomst"), (Ord{"9.999", "0"}));
  EXPECT_EQ(Tal(pi, "Beregningsgrundlag"), (Ord{"0", "0"}));
  const Linjer kap = AfsnitMedTomme(alle, "Nettokapitalindkomst:");
  Vis(kap);
  EXPECT_EQ(Tal(kap, "Kapitalindkomst"), (Ord{"10.000", "5.000"}));
  EXPECT_EQ(Tal(kap, "Negativ personlig indkomst modregnet i egen kapitalindkomst"), (Ord{"-9.999", "0"}));
  EXPECT_EQ(Tal(kap, "Nettokapitalindkomst  "), (Ord{"1", "5.000"}));
  // The spouses' positive net capital income starts from the same amounts.
  const Linjer par = AfsnitMedTomme(alle, "Positiv nettokapitalindkomst, ægtefæller:");
  EXPECT_EQ(Tal(par, "Nettokapitalindkomst, ægtefæller i alt"), (Ord{"5.001", "5.001"}));
  EXPECT_EQ(Antal(alle, "FEJL TEKST"), 0);
}

// The amounts of column k of each line of a section, from its heading to the line before the label.
long KolonneSum(const Linjer& afsnit, const std::string& total, std::size_t k, bool toKolonner) {
  long sum = 0;
  for (std::size_t i = 1; i < afsnit.size() && !Har(afsnit[i], total); ++i) {
    std::vector<std::string> ord;
    std::istringstream in(afsnit[i]);
    for (std::string o; in >> o;) ord.push_back(o);
    const std::size_t n = toKolonner ? 2 : 1;
    if (ord.size() <= n) continue;
    const std::string& tal = ord[ord.size() - n + k];
    if (tal.find_first_not_of("-.0123456789") != std::string::npos) continue;
    sum += TalVaerdi(tal);
  }
  return sum;
}

// The tax summary starts from the taxes before the personal allowance and takes off, line by line, the
// allowance values (own and the spouse's), the reduction for negative capital income, the compensation
// and the relief, so that each column adds up to the total tax. Each allowance value is the allowance at
// its rate in whole kroner, not what a tax fell by in whole kroner; the bottom tax, the health
// contribution and the municipal tax each round once before and once after it, so a column may be off
// the total by a krone for each of the three, never more.
constexpr long kAfrundingPrSkat = 1, kSkatterMedPersonfradrag = 3;
struct Indtastning {
  const char* kode;
  int person;
  double beloeb;
};
struct Skatteoversigtstilfaelde {
  const char* navn;
  bool par;
  std::vector<Indtastning> beloeb;
  // Lines worked out by hand, with their amounts.
  std::vector<std::pair<const char*, Ord>> linjer;
  bool delaar = false;  // person 1 liable from 1 September, with a quarter of the year's wage in that part
  bool kirke = false;   // both members of the church
};

// The rows of the result window's page, each with its sign, up to the total row, and the total.
std::pair<std::array<double, 2>, std::array<double, 2>> SideSum(const tax_forms::ResultatVindueModel& m, int side) {
  const auto& raekker = m.SideNr(side).Raekker;
  std::array<double, 2> sum{}, total{};
  for (std::size_t i = 0; i < raekker.size(); ++i) {
    const tax_forms::ResultatRaekkeData& d = raekker[i].Data;
    for (std::size_t k = 0; k < 2; ++k) {
      if (i + 1 == raekker.size())
        total[k] = d.Beloeb[k];
      else
        sum[k] += d.VendFortegn[k] ? -d.Beloeb[k] : d.Beloeb[k];
    }
  }
  return {sum, total};
}

class TaxSummary : public DetailedCalculation, public ::testing::WithParamInterface<Skatteoversigtstilfaelde> {};

TEST_P(TaxSummary, ColumnsAddUpToTheTotalTax) {
  const Skatteoversigtstilfaelde& t = GetParam();
  cd::StamdataRecType sd = EgneSatser(t.par ? Par() : Enlig());
  sd.SetSamlevAegte(t.par);
  if (t.delaar) sd.SetSkplStart(1, base::DMYToDayNo(1, 9, 2014));
  for (int p = 1; p <= 2; ++p) sd.SetMedlem(p, t.kirke);
  Kunde(sd, [&](cd::TPrvdSkatKundeObj& skat) {
    if (t.delaar) {
      auto* loen = skat.KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>("1201");
      loen->GetSpcFelt(1, 1).SetTotal(cd::TSIndObj::XorBeloeb(100'000));
    }
    for (const Indtastning& i : t.beloeb) SaetBeloeb(skat, i.kode, i.person, i.beloeb);
  });
  // The specification window's income-tax page adds up to its income tax the same way.
  tax_forms::ResultatTabelKontekst kontekst;
  kontekst.KontoTekstFil = std::string(QUAREL_RUNTIME_DIR) + "/QuarelRada2014.kto";
  const tax_forms::ResultatVindueModel vindue(tax_forms::ResultatVindueArt::Specifikation, b(), kontekst);
  const auto [raekkeSum, indkomstskat] = SideSum(vindue, 1);
  EXPECT_EQ(vindue.SideNr(1).Raekker.back().Data.TekstNr, 18921);
  for (std::size_t k = 0; k < (t.par ? 2U : 1U); ++k)
    EXPECT_LE(std::abs(raekkeSum[k] - indkomstskat[k]), kAfrundingPrSkat * kSkatterMedPersonfradrag)
        << "window, person " << k + 1;
  const Linjer l = AfsnitMedTomme(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0), "Skatteoversigt:");
  Vis(l);
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(Antal(l, "FEJL TEKST"), 0);
  for (const auto& [label, beloeb] : t.linjer) EXPECT_EQ(Tal(l, label), beloeb) << label;
  const std::string total = "Skat i alt inkl. ejendomsværdiskat";
  for (std::size_t k = 0; k < (t.par ? 2U : 1U); ++k)
    EXPECT_LE(std::abs(KolonneSum(l, total, k, t.par) - KolonneBeloeb(l, total, k)),
              kAfrundingPrSkat * kSkatterMedPersonfradrag)
        << "column " << k;
  // The annual statement's tax summary shows the same amounts under the same numbers, one person each.
  for (int p = 1; p <= (t.par ? 2 : 1); ++p) {
    const Linjer a = AfsnitMedTomme(Udskriv(UdskrivAarsopgoerelseTil, p, 0), "Skatter:");
    Vis(a);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(KolonneBeloeb(a, total), KolonneBeloeb(l, total, p - 1)) << "person " << p;
    EXPECT_EQ(KolonneSum(a, total, 0, false), KolonneSum(l, total, p - 1, t.par)) << "statement, person " << p;
    for (const auto& [label, beloeb] : t.linjer) {
      if (beloeb[p - 1] == "0") continue;
      EXPECT_EQ(Tal(a, label), Ord{beloeb[p - 1]}) << label << ", statement, person " << p;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    DetailedCalculation, TaxSummary,
    ::testing::Values(
        // A spouse without income gives the whole allowance value of 42,800 to the other, at the other's
        // rates: 6.83 %, 5 % and 24.90 %. The contribution withheld is paid, not taken off the tax.
        Skatteoversigtstilfaelde{"spouse without income",
                                 true,
                                 {{"1201", 2, 0}, {"1358", 1, 32'000}},
                                 {{"Skatteværdi af personfradrag, bundskat, ægtefælle", {"-2.923", "0"}},
                                  {"Skatteværdi af personfradrag, sundhedsbidrag, ægtefælle", {"-2.140", "0"}},
                                  {"Bundskat  ", {"25.134", "0"}}}},
        // Interest expenses: 3 % of the negative capital income up to 50,000 off the taxes, and the
        // compensation.
        Skatteoversigtstilfaelde{"interest expenses",
                                 false,
                                 {{"0483", 1, 300'000}},
                                 {{"Nedslag for negativ nettokapitalindkomst", {"-1.500"}}}},
        // The spouse without negative capital income leaves the other 50,000 of the limit: 3 % of 100,000,
        // taken off person 1's taxes, as person 2's contribution takes none.
        Skatteoversigtstilfaelde{"spouse's interest expenses",
                                 true,
                                 {{"0483", 2, 500'000}},
                                 {{"Nedslag for negativ nettokapitalindkomst", {"-3.000", "0"}}}},
        // The ceiling of 51.7 % on 6.83 + 5 + 24.90 + 15 %: 0.03 % of the personal income of 1,104,000 above
        // 449,100.
        Skatteoversigtstilfaelde{"high income",
                                 true,
                                 {{"1201", 1, 1'200'000}},
                                 {{"Nedslag, skatteloft for personlig indkomst", {"-196", "0"}}}},
        // A loss of 3,000 from earlier years offset against the tax, all of it taken by the debt-relief
        // amount of 30,000 (20,000 against field 0454, 40 % of the rest).
        Skatteoversigtstilfaelde{"loss offset against the tax",
                                 false,
                                 {{"0576", 1, 3'000}, {"0465", 1, 30'000}, {"0454", 1, 20'000}},
                                 {{"Underskud fra tidligere år modregnet i skatten", {"-3.000"}},
                                  {"Øvrig modregning i skatten", {"3.000"}}}},
        Skatteoversigtstilfaelde{"part year", true, {}, {}, true},
        // The part-year conversion's reductions of the whole-year taxes.
        Skatteoversigtstilfaelde{"part year with church tax", true, {{"0233", 1, 12'345}}, {}, true, true},
        // Fees beside the wage, with their contribution.
        Skatteoversigtstilfaelde{"fees", false, {{"1210", 1, 50'000}, {"1131", 1, 100'000}}, {}},
        // Both above the top-tax threshold, with capital income above its threshold; church members.
        Skatteoversigtstilfaelde{"top tax",
                                 true,
                                 {{"1201", 1, 600'000}, {"0233", 1, 50'000}, {"1201", 2, 560'000},
                                  {"0233", 2, 70'000}},
                                 {},
                                 false,
                                 true},
        // Dividends at both share-tax rates and a loss of the second group.
        Skatteoversigtstilfaelde{"share income", false, {{"0501", 1, 80'000}, {"0312", 1, -5'000}}, {}},
        // Negative personal income set off against the spouse's and the own capital income.
        Skatteoversigtstilfaelde{"negative personal income",
                                 true,
                                 {{"1201", 1, 0}, {"0416", 1, 30'000}, {"0233", 1, 10'000}, {"1201", 2, 21'740},
                                  {"0233", 2, 5'000}},
                                 {}},
        // Odd amounts whose allowance values and reductions each round by themselves.
        Skatteoversigtstilfaelde{"odd amounts",
                                 true,
                                 {{"1201", 1, 287'613}, {"0483", 1, 77'777}, {"0458", 1, 2'111}, {"1201", 2, 13'013},
                                  {"0233", 2, 3'333}},
                                 {},
                                 false,
                                 true}),
    [](const ::testing::TestParamInfo<Skatteoversigtstilfaelde>& i) {
      std::string navn;
      for (char c : std::string(i.param.navn))
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) navn += c;
      return navn;
    });

// Person 2's interest expenses of 500,000 give a loss of 3 % of the negative capital income above the limit
// of 50,000, which spouses living together share: 3 % of 450,000 apart, of 400,000 together. Together,
// person 1's surplus of gains covers person 2's loss.
TEST_F(DetailedCalculation, CompensationMovesBetweenSpousesLivingTogetherOnly) {
  Kunde(Par(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0483", 2, 500'000); });
  const std::string overfoert = "Overført mellem ægtefæller";
  const Linjer hverForSig = AfsnitMedTomme(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0), "Kompensation efter");
  Vis(hverForSig);
  EXPECT_EQ(KolonneBeloeb(hverForSig, "Tab, negativ kapitalindkomst", 1), 13'500);
  EXPECT_EQ(Antal(hverForSig, overfoert), 0);
  EXPECT_EQ(Antal(hverForSig, "Gevinst efter overførsel"), 0);
  b().Stamdata.SetSamlevAegte(true);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  const Linjer l = AfsnitMedTomme(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0), "Kompensation efter");
  Vis(l);
  EXPECT_EQ(KolonneBeloeb(l, "Tab, negativ kapitalindkomst", 1), 12'000);
  EXPECT_GT(KolonneBeloeb(l, overfoert, 1), 0);
  EXPECT_EQ(KolonneBeloeb(l, overfoert, 0), -KolonneBeloeb(l, overfoert, 1));
  for (std::size_t k = 0; k < 2; ++k)
    EXPECT_NEAR(KolonneBeloeb(l, "Gevinst efter tab", k) + KolonneBeloeb(l, overfoert, k),
                KolonneBeloeb(l, "Gevinst efter overførsel", k), 1);
}

// Person 1's set-off amount of 200,000 pays the own tax and then the spouse's: each column of the residual
// tax adds up to its residual tax.
TEST_F(DetailedCalculation, ResidualTaxAddsUpWithTheSetOffGivenToTheSpouse) {
  cd::StamdataRecType sd = Par();
  sd.SetSamlevAegte(true);
  Kunde(sd, [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0945", 1, 200'000); });
  const Linjer l = AfsnitMedTomme(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0), "Restskat eller overskydende skat:");
  Vis(l);
  ASSERT_GT(b().R3[1].OverfoertTilAegtefaelle, 0);
  EXPECT_EQ(KolonneBeloeb(l, "Overført til ægtefælle"), std::lround(b().R3[1].OverfoertTilAegtefaelle));
  EXPECT_EQ(KolonneBeloeb(l, "Modtaget fra ægtefælle", 1), -std::lround(b().R3[2].ModtagetFraAegtefaelle));
  for (std::size_t k = 0; k < 2; ++k) {
    long sum = 0;
    for (const char* linje : {"Skat i alt", "Betalt skat i alt", "Overført til ægtefælle", "Ikke udnyttet modregning",
                              "Modtaget fra ægtefælle"})
      sum += KolonneBeloeb(l, linje, k);
    EXPECT_EQ(sum, KolonneBeloeb(l, "Restskat/overskydende skat  ", k)) << k;
  }
}

// The contribution withheld and 24.5 % of field 825 are paid; the share of field 825 belongs to the final
// calculation only.
TEST_F(DetailedCalculation, PaidTaxesWithTheContributionWithheldAndTheShareOfField825) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1358", 1, 32'000);
    SaetBeloeb(skat, "0825", 1, 10'000);
  });
  const Linjer l = AfsnitMedTomme(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0), "Betalte skatter mv.:");
  Vis(l);
  EXPECT_EQ(Tal(l, "Indeholdt og betalt AM-bidrag"), (Ord{"32.000"}));
  EXPECT_EQ(Tal(l, "Skat af beløb i felt 825"), (Ord{"(24,5", "%)", "2.450"}));
  EXPECT_EQ(Antal(l, "Skat af beløb i felt 931"), 0);
}

// ---- the tax cascades

// The lines of the section from its heading up to the next heading.
Linjer Afsnit(const Linjer& l, const std::string& overskrift, const std::string& naeste) {
  const auto fra = std::find_if(l.begin(), l.end(), [&](const std::string& s) { return Har(s, overskrift); });
  const auto til = std::find_if(fra, l.end(), [&](const std::string& s) { return Har(s, naeste); });
  return Linjer(fra, til);
}

long BeloebI(const Linjer& l, const std::string& label, std::size_t kolonne = 0) {
  const Ord ord = Tal(l, label);
  return kolonne < ord.size() ? TalVaerdi(ord[kolonne]) : -999'999'999;
}

// 2014: the personal allowance of 42,800 kroner is worth 5 % in health contribution and the person's own
// rates in municipal and church tax; a member of the church for the whole year has 365 church days.
TEST_F(DetailedCalculation, CascadesTakeThePersonalAllowanceOffAndEndOnTheCalculatedTax) {
  cd::StamdataRecType sd = EgneSatser(Enlig());
  sd.SetMedlem(1, true);
  Kunde(sd);
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(l);
  const Linjer sund = Afsnit(l, "Sundhedsbidrag:", "Kommuneskat:");
  const Linjer komm = Afsnit(l, "Kommuneskat:", "Kirkeskat:");
  const Linjer kirke = Afsnit(l, "Kirkeskat:", "Ejendomsværdiskat:");
  EXPECT_EQ(BeloebI(sund, "Skatteværdi af personfradrag, sundhedsbidrag"), -2'140);
  EXPECT_NEAR(BeloebI(komm, "Skatteværdi af personfradrag, kommuneskat"), -42'800 * 0.249, 1);
  EXPECT_NEAR(BeloebI(kirke, "Skatteværdi af personfradrag, kirkeskat"), -42'800 * 0.008, 1);
  EXPECT_EQ(Tal(kirke, "Dage i folkekirken"), (Ord{"365"}));
  const tax_calc::ResultatPerson& r3 = b().R3[1];
  struct Kaskade {
    const Linjer& afsnit;
    const char *foer, *vaerdi, *slut;
    double skat;
  };
  for (const Kaskade& k :
       {Kaskade{sund, "Sundhedsbidrag før personfradrag", "personfradrag, sundhedsbidrag", "Sundhedsbidrag  ",
                r3.SundSkat},
        Kaskade{komm, "Kommuneskat før personfradrag", "personfradrag, kommuneskat", "Kommuneskat  ", r3.KommSkat},
        Kaskade{kirke, "Kirkeskat før personfradrag", "personfradrag, kirkeskat", "Kirkeskat  ", r3.KirkeSkat}}) {
    EXPECT_GT(k.skat, 0) << k.slut;
    EXPECT_EQ(BeloebI(k.afsnit, k.slut), static_cast<long>(k.skat)) << k.slut;
    EXPECT_EQ(BeloebI(k.afsnit, k.foer) + BeloebI(k.afsnit, k.vaerdi), static_cast<long>(k.skat)) << k.slut;
    // Nothing foreign, part-year, estate or compensation about this return.
    for (const char* uden : {"Lempelse", "helår", "uskiftet bo", "før nedslag", "Kompensation", "ægtefælle"})
      EXPECT_EQ(Antal(k.afsnit, uden), 0) << k.slut << ": " << uden;
  }
  // No property: the property value tax still prints, as 0.
  EXPECT_EQ(Tal(Afsnit(l, "Ejendomsværdiskat:", "Grøn check:"), "Ejendomsværdiskat  "), (Ord{"0"}));
}

// A part-year person's tax is the whole-year tax less the conversion the calculation explains in its text.
TEST_F(DetailedCalculation, PartYearConversionIsACalculationLineOfTheCascade) {
  DelaarsPar();
  ASSERT_TRUE(b().Beregnet) << b().Kontrolrapport.Besked();
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(l);
  const Linjer komm = Afsnit(l, "Kommuneskat:", "Kirkeskat:");
  const tax_calc::ResultatPerson& r3 = b().R3[1];
  ASSERT_FALSE(r3.KommSkatDelaarsTekst.empty());
  const double omregning = b().R2[1].KommSkatDelaarsDiff;
  EXPECT_GT(omregning, 0);
  // The label with the calculation's own text, wrapped above it, and the amount taken off; nothing for
  // person 2, who is liable all year.
  const int fra = Linje(komm, "Kommuneskat, helår"), til = Linje(komm, "Omregning til delår");
  ASSERT_GT(til, fra);
  const auto ordAf = [](const std::string& s) {
    Ord ord;
    std::istringstream in(s);
    for (std::string o; in >> o;) ord.push_back(o);
    return ord;
  };
  Ord tekst;
  for (int i = fra + 1; i <= til; ++i)
    for (const std::string& o : ordAf(komm[static_cast<std::size_t>(i)]))
      if (o != "Omregning" && o != "til" && o != "delår") tekst.push_back(o);
  ASSERT_GE(tekst.size(), 2u);
  EXPECT_EQ((Ord{tekst.end() - 2, tekst.end()}), (Ord{base::FormatReal(0, 0, true, -omregning, {}), "0"}));
  tekst.resize(tekst.size() - 2);
  EXPECT_EQ(tekst, ordAf(r3.KommSkatDelaarsTekst));
  const long helaar = BeloebI(komm, "Kommuneskat, helår");
  EXPECT_EQ(helaar, static_cast<long>(b().R1[1].KommSkat));
  EXPECT_NEAR(helaar - omregning, r3.KommSkat, 1);
  EXPECT_EQ(BeloebI(komm, "Kommuneskat  "), static_cast<long>(r3.KommSkat));
  EXPECT_EQ(BeloebI(komm, "Kommuneskat  ", 1), static_cast<long>(b().R3[2].KommSkat));
  EXPECT_EQ(Antal(l, "FEJL TEKST"), 0);
  const Linjer uk = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 1);
  EXPECT_EQ(Antal(uk, "FEJL TEKST"), 0);
  // The bottom tax, the health contribution and the municipal tax; no church tax, no equalisation tax.
  EXPECT_EQ(Antal(uk, "Converted to part year"), 3);
}

// Under an undivided estate the survivor carries the deceased spouse's tax: the block shows each
// spouse's tax before the rule and what the rule moved.
TEST_F(DetailedCalculation, UndividedEstateMovesTheDeceasedSpousesTaxToTheSurvivor) {
  Kunde(ParMedDoedsbo(cd::Boskifte::Uskiftet));
  ASSERT_TRUE(b().Beregnet) << b().Kontrolrapport.Besked();
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 2, 0);
  Vis(l);
  const Linjer sund = Afsnit(l, "Sundhedsbidrag:", "Kommuneskat:");
  // Person 2, the survivor, first.
  const long foerAfdoed = BeloebI(sund, "Sundhedsbidrag før uskiftet bo", 1);
  EXPECT_GT(foerAfdoed, 0);
  EXPECT_EQ(BeloebI(sund, "Sundhedsbidrag overført ved uskiftet bo", 1), -foerAfdoed);
  EXPECT_EQ(BeloebI(sund, "Sundhedsbidrag overført ved uskiftet bo"), foerAfdoed);
  EXPECT_EQ(BeloebI(sund, "Sundhedsbidrag  ", 1), 0);
  EXPECT_EQ(BeloebI(sund, "Sundhedsbidrag  "), static_cast<long>(b().R3[2].SundSkat));
  EXPECT_EQ(BeloebI(sund, "Sundhedsbidrag før uskiftet bo") + foerAfdoed, static_cast<long>(b().R3[2].SundSkat));
  const Linjer uk = Afsnit(Udskriv(UdskrivDetaljeretSkatteberegningTil, 2, 1), "Equalisation tax:",
                           "Property value tax:");
  // The health contribution and the municipal tax; no church tax, no equalisation tax.
  EXPECT_EQ(Antal(uk, "moved by undivided estate"), 2);
  EXPECT_EQ(Antal(uk, "FEJL TEKST"), 0);
}

// 2014: 6 % of the pension base above 369,400 kroner.
TEST_F(DetailedCalculation, EqualisationTaxFromThePensionBase) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0303", 1, 500'000); });
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(l);
  const Linjer udl = Afsnit(l, "Udligningsskat:", "Sundhedsbidrag:");
  EXPECT_EQ(Tal(udl, "ATP-pension"), (Ord{"500.000"}));
  EXPECT_EQ(Tal(udl, "Pensionsudbetalinger i alt"), (Ord{"500.000"}));
  EXPECT_EQ(Tal(udl, "Pensionsudbetalinger  "), (Ord{"500.000"}));
  EXPECT_EQ(Tal(udl, "Bundfradrag"), (Ord{"-369.400"}));
  EXPECT_EQ(Tal(udl, "Grundlag ud over bundfradrag"), (Ord{"130.600"}));
  EXPECT_EQ(Tal(udl, "Udligningsskat  "), (Ord{"7.836"}));
  EXPECT_EQ(b().R3[1].UdlignSkat, 7'836);
  // Zero lines, the entered base and the spouse's allowance stay out.
  for (const char* uden : {"folkepensionens grundbeløb", "indtastet", "ægtefællens bundfradrag", "Overførsel af"})
    EXPECT_EQ(Antal(udl, uden), 0) << uden;
}

// The relief for foreign income and the reductions after the set-off of negative taxes are stages of the
// equalisation tax: the first relief pass (stage A to B) of the whole-year record and what the run did after
// the set-off (stage 2 to A). A pensioner's calculation given those stages shows them as its steps.
TEST_F(DetailedCalculation, EqualisationTaxReliefAndReductionAfterTheSetOffAreItsStages) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0303", 1, 500'000); });
  tax_calc::ResultatPerson &r1 = b().R1[1], &r3 = b().R3[1];
  r1.UdlignSkatTrin2 = r3.UdlignSkatTrin2 = 8'536;
  r3.UdlignSkatDiff2A = 400;
  r1.UdlignSkatTrinA = 8'136;
  r1.UdlignSkatDiffAB = 300;
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  const Linjer udl = Afsnit(l, "Udligningsskat:", "Sundhedsbidrag:");
  Vis(udl);
  EXPECT_EQ(Tal(udl, "Udligningsskat før lempelse"), (Ord{"8.136"}));
  EXPECT_EQ(Tal(udl, "Lempelse for udenlandsk indkomst, udligningsskat"), (Ord{"-300"}));
  EXPECT_EQ(Tal(udl, "Udligningsskat efter modregning af negativ skat"), (Ord{"8.536"}));
  EXPECT_EQ(Tal(udl, "Øvrige nedslag i udligningsskat"), (Ord{"-400"}));
  EXPECT_EQ(Tal(udl, "Udligningsskat  "), (Ord{"7.836"}));
  // The steps the calculation does not name stay out; so does the set-off, which changed nothing.
  for (const char* uden : {"Beregnet udligningsskat", "Nedslag i beregnet", "Nedslag efter modregning",
                           "Modregning af negativ skat"})
    EXPECT_EQ(Antal(udl, uden), 0) << uden;
}

// Both spouses with an entered base: the pension base from the amounts is not shown.
TEST_F(DetailedCalculation, EqualisationBaseEnteredByBothSpouses) {
  Kunde(Par(), [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "0318", 1, 400'000);
    SaetBeloeb(skat, "0303", 2, 500'000);
  });
  for (int p = 1; p <= 2; ++p) b().SkatRec.SetJaNej("2117", p, 1);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  const Linjer udl = Afsnit(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0), "Udligningsskat:", "Sundhedsbidrag:");
  EXPECT_EQ(Tal(udl, "Grundlag for udligningsskat, indtastet"), (Ord{"400.000", "0"}));
  for (const char* uden : {"ATP-pension", "Pensionsudbetalinger i alt"}) EXPECT_EQ(Antal(udl, uden), 0);
  // Person 2's pension does not count: the entered base of 0 replaces it.
  EXPECT_EQ(Tal(udl, "Udligningsskat  "), (Ord{"1.836", "0"}));
}

// A base entered in field 0318 stands in the column of the spouse who marked field 2117.
TEST_F(DetailedCalculation, EqualisationBaseEnteredByOneSpouseOnly) {
  Kunde(Par(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0318", 1, 400'000); });
  b().SkatRec.SetJaNej("2117", 1, 1);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  for (const std::uint8_t person : {1, 2}) {
    const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, person, 0);
    Vis(l);
    const Linjer udl = Afsnit(l, "Udligningsskat:", "Sundhedsbidrag:");
    const int indtastet = Linje(udl, "Grundlag for udligningsskat, indtastet");
    ASSERT_GE(indtastet, 0);
    EXPECT_EQ(Tal(udl, "Grundlag for udligningsskat, indtastet"), (Ord{"400.000"}));
    // In person 1's column, under person 1's base.
    const int grundlag = Linje(udl, "Pensionsudbetalinger  ");
    ASSERT_GE(grundlag, 0);
    EXPECT_EQ(udl[static_cast<std::size_t>(indtastet)].find("400.000"),
              udl[static_cast<std::size_t>(grundlag)].find("400.000"));
    // 6 % of 400,000 less 369,400; the spouse's own income leaves no room for the unused allowance.
    EXPECT_EQ(Tal(udl, "Udligningsskat  "), (person == 1 ? Ord{"1.836", "0"} : Ord{"0", "1.836"}));
  }
}

// A deficit of personal income from earlier years is set off first against the positive net capital
// income and then against the personal income; employer-administered pension goes into the top-tax base
// and out of the base of the bottom tax.
TEST_F(DetailedCalculation, IncomeBasesWithAnEarlierDeficitAndAnEmployerPension) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "0455", 1, 50'000);
    SaetBeloeb(skat, "0233", 1, 20'000);
    SaetBeloeb(skat, "0546", 1, 30'000);
  });
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(l);
  EXPECT_EQ(Antal(l, "FEJL TEKST"), 0);
  // In the order of the sections.
  const std::vector<std::string> orden = {"Skatter efter beregningen:",
                                          "Underskud i personlig indkomst fra tidligere år:",
                                          "Personlig indkomst som beregningsgrundlag:",
                                          "Nettokapitalindkomst:",
                                          "Positiv nettokapitalindkomst:",
                                          "Arbejdsgiveradministreret pension i topskattegrundlaget:",
                                          "Bundskat:"};
  for (std::size_t i = 1; i < orden.size(); ++i) EXPECT_LT(Linje(l, orden[i - 1]), Linje(l, orden[i])) << orden[i];

  const Linjer underskud = Fra(l, "Underskud i personlig indkomst fra tidligere år:");
  // Field 0455 is the deficit of personal income, under the caption of the section's heading.
  EXPECT_EQ(Tal(Linjer(underskud.begin() + 1, underskud.end()), "Underskud i personlig indkomst fra tidligere år"),
            (Ord{"50.000"}));
  EXPECT_EQ(Tal(underskud, "Anvendt mod kapitalindkomst"), (Ord{"-20.000"}));
  EXPECT_EQ(Tal(underskud, "Anvendt mod personlig indkomst"), (Ord{"-30.000"}));
  EXPECT_EQ(Tal(underskud, "Underskud i personlig indkomst til fremførsel"), (Ord{"0"}));
  EXPECT_EQ(Antal(l, "Årets underskud"), 0);

  const Linjer personlig = Fra(l, "Personlig indkomst som beregningsgrundlag:");
  const long indkomst = TalVaerdi(Tal(personlig, "Personlig indkomst  ").at(0));
  const auto kr = [](long v) { return base::FormatReal(0, 0, true, static_cast<double>(v), {}); };
  EXPECT_EQ(Tal(personlig, "Arbejdsgiveradministreret pension  "), (Ord{"30.000"}));
  EXPECT_EQ(Tal(personlig, "Personlig indkomst før modregning"), (Ord{kr(indkomst + 30'000)}));
  EXPECT_EQ(Tal(personlig, "Nedsat med underskud fra tidligere år"), (Ord{"-30.000"}));
  EXPECT_EQ(Tal(personlig, "Pension lagt til topskattegrundlaget"), (Ord{"-30.000"}));
  EXPECT_EQ(Tal(personlig, "Beregningsgrundlag  "), (Ord{kr(indkomst - 30'000)}));

  const Linjer kapital = Fra(l, "Nettokapitalindkomst:");
  EXPECT_EQ(Tal(kapital, "Kapitalindkomst  "), (Ord{"20.000"}));
  EXPECT_EQ(Tal(kapital, "Nedsat med underskud fra tidligere år"), (Ord{"-20.000"}));
  EXPECT_EQ(Tal(kapital, "Nettokapitalindkomst  "), (Ord{"0"}));
  EXPECT_EQ(Tal(Fra(l, "Positiv nettokapitalindkomst:"), "Positiv nettokapitalindkomst over grænsen"), (Ord{"0"}));
  // A whole year: no part-year line.
  EXPECT_EQ(Antal(l, "Nettokapitalindkomst, delår"), 0);

  const Linjer pension = Fra(l, "Arbejdsgiveradministreret pension i topskattegrundlaget:");
  EXPECT_EQ(Tal(pension, "Arbejdsgiveradministreret kapitalpension"), (Ord{"30.000"}));
  EXPECT_EQ(Tal(pension, "Arbejdsgiveradm. pension i alt"), (Ord{"30.000"}));
  EXPECT_EQ(Tal(pension, "Pension lagt til grundlaget"), (Ord{"30.000"}));
  EXPECT_EQ(Antal(pension, "Ikke anvendt i topskattegrundlaget"), 0);
  EXPECT_EQ(Antal(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 1), "FEJL TEKST"), 0);
}

// Without an earlier deficit or pension those sections leave no trace; a part-year person gets the net
// capital income of the period.
TEST_F(DetailedCalculation, IncomeBasesWithoutDeficitOrPensionForAPartYear) {
  cd::StamdataRecType sd = Enlig();
  sd.SetSkplStart(1, base::DMYToDayNo(1, 9, 2014));
  Kunde(sd);
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(l);
  EXPECT_EQ(Antal(l, "Underskud i personlig indkomst fra tidligere år:"), 0);
  EXPECT_EQ(Antal(l, "Arbejdsgiveradministreret pension i topskattegrundlaget:"), 0);
  EXPECT_EQ(Antal(l, "Nettokapitalindkomst:"), 1);
  EXPECT_EQ(Tal(l, "Nettokapitalindkomst, delår"), (Ord{"0"}));
}

// Spouses taxed together share the deficit: one amount a line, in the second column, the couple's sum;
// their net capital income is shown with the spouse's and the couple's.
TEST_F(DetailedCalculation, SpousesTaxedTogetherPoolTheirDeficit) {
  cd::StamdataRecType sd = Par();
  sd.SetSamlevAegte(true);
  Kunde(sd, [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "0455", 2, 700'000);
    SaetBeloeb(skat, "0233", 1, 10'000);
  });
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(l);
  EXPECT_EQ(Antal(l, "FEJL TEKST"), 0);
  EXPECT_EQ(Antal(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 1), "FEJL TEKST"), 0);
  EXPECT_EQ(Antal(l, "Underskud i personlig indkomst fra tidligere år:"), 1);
  const Linjer underskud = Fra(l, "Underskud i personlig indkomst fra tidligere år:");
  // The heading has no column captions.
  EXPECT_EQ(Antal(Linjer(underskud.begin(), underskud.begin() + 1), "Person"), 0);
  EXPECT_EQ(Tal(underskud, "Eget underskud fra tidligere år"), (Ord{"0"}));
  EXPECT_EQ(Tal(underskud, "Ægtefælles underskud fra tidligere år"), (Ord{"700.000"}));
  // Person 2's pool meets person 1's capital income of 10,000, then person 2's personal income of
  // 276,000 and person 1's of 368,000: 46,000 are left.
  EXPECT_EQ(Tal(underskud, "Anvendt mod kapitalindkomst"), (Ord{"-10.000"}));
  EXPECT_EQ(Tal(underskud, "Anvendt mod personlig indkomst"), (Ord{"-644.000"}));
  EXPECT_EQ(Tal(underskud, "Underskud i personlig indkomst til fremførsel"), (Ord{"46.000"}));
  // One amount, standing under the second column of a two-column line.
  const std::string& total = underskud[static_cast<std::size_t>(Linje(underskud, "til fremførsel"))];
  const std::string& toKolonner = l[static_cast<std::size_t>(Linje(l, "Personlig indkomst  "))];
  // Columns as printed: a letter of several bytes takes one.
  const auto kolonne = [](const std::string& s, std::size_t slut) {
    return std::count_if(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(slut),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  };
  EXPECT_EQ(kolonne(total, total.rfind("46.000") + 6), kolonne(toKolonner, toKolonner.rfind("276.000") + 7));

  EXPECT_EQ(Tal(Fra(l, "Personlig indkomst som beregningsgrundlag:"), "Nedsat med underskud fra tidligere år"),
            (Ord{"-368.000", "-276.000"}));
  EXPECT_EQ(Antal(l, "Positiv nettokapitalindkomst:"), 0);
  const Linjer kapital = Fra(l, "Positiv nettokapitalindkomst, ægtefæller:");
  ASSERT_FALSE(kapital.empty());
  EXPECT_EQ(Tal(kapital, "Nettokapitalindkomst  "), (Ord{"0", "0"}));
  EXPECT_EQ(Tal(kapital, "Nettokapitalindkomst, ægtefæller i alt"), (Ord{}));
  // Married, living together, a whole year: the couple's capital income above the threshold is taxed jointly.
  EXPECT_EQ(Tal(kapital, "Positiv nettokapitalindkomst over grænsen, fælles"), (Ord{"0", "0"}));
}

// The bottom tax from its base: 6.83 % of each base less the value of the allowance of 42,800 (2,923);
// in an undivided estate the survivor then carries the deceased spouse's tax.
TEST_F(DetailedCalculation, BottomTaxStepsOfAnUndividedEstate) {
  Kunde(ParMedDoedsbo(cd::Boskifte::Uskiftet));
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 2, 0);
  Vis(l);
  const Linjer bundskat = Afsnit(l, "Bundskat:");
  EXPECT_EQ(Tal(bundskat, "Grundlag for bundskat"), (Ord{"276.000", "368.000"}));
  EXPECT_EQ(Tal(bundskat, "Bundskat før personfradrag"), (Ord{"18.851", "25.134"}));
  EXPECT_EQ(Tal(bundskat, "Skatteværdi af personfradrag"), (Ord{"-2.923", "-2.923"}));
  EXPECT_EQ(Tal(bundskat, "Bundskat før uskiftet bo"), (Ord{"15.928", "22.211"}));
  EXPECT_EQ(Tal(bundskat, "Virkning af uskiftet bo"), (Ord{"22.211", "-22.211"}));
  EXPECT_EQ(Tal(bundskat, "Bundskat  "), (Ord{"38.139", "0"}));
  EXPECT_EQ(Antal(bundskat, "Kompensation"), 0);
}

// Interest expenses of 600,000 against a salary of 400,000: the tax value of the negative taxable income
// takes the whole bottom tax of 368,000 x 6.83 % = 25,134 in the set-off of the run, and no later step
// has anything left to change.
TEST_F(DetailedCalculation, BottomTaxTakenByTheSetOffOfANegativeTaxableIncome) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0483", 1, 600'000); });
  const Linjer bundskat = Afsnit(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0), "Bundskat:");
  Vis(bundskat);
  EXPECT_EQ(Tal(bundskat, "Bundskat, beregnet"), (Ord{"25.134"}));
  EXPECT_EQ(Tal(bundskat, "Modregning af negativ skat"), (Ord{"-25.134"}));
  EXPECT_EQ(Tal(bundskat, "Bundskat  "), (Ord{"0"}));
  for (const char* uden : {"efter modregning", "før lempelse", "før personfradrag", "Skatteværdi", "helår",
                           "uskiftet bo", "FEJL TEKST"})
    EXPECT_EQ(Antal(bundskat, uden), 0) << uden;
  const Linjer engelsk = Afsnit(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 1), "Bottom tax:");
  EXPECT_EQ(Tal(engelsk, "Bottom tax, calculated"), (Ord{"25,134"}));
  EXPECT_EQ(Antal(engelsk, "FEJL TEKST"), 0);
}

// A part-year person's bottom tax: the whole-year tax, the conversion beside the calculation's own text of
// it, and the part-year tax; the spouse, liable all year, has no conversion.
TEST_F(DetailedCalculation, PartYearConversionOfTheBottomTax) {
  DelaarsPar();
  ASSERT_TRUE(b().Beregnet) << b().Kontrolrapport.Besked();
  const Linjer bundskat = Afsnit(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0), "Bundskat:");
  Vis(bundskat);
  const tax_calc::ResultatPerson& r3 = b().R3[1];
  const double omregning = b().R2[1].BundSkatDelaarsDiff;
  ASSERT_FALSE(r3.BundSkatDelaarsTekst.empty());
  ASSERT_GT(omregning, 0);
  const long helaar = BeloebI(bundskat, "Bundskat, helår");
  EXPECT_EQ(helaar, static_cast<long>(b().R1[1].BundSkat));
  // The text may wrap above the label; the amounts end the label's line.
  const int linje = Linje(bundskat, "Omregning til delår");
  ASSERT_GE(linje, 0);
  std::string tekst;
  for (int i = Linje(bundskat, "Bundskat, helår") + 1; i <= linje; ++i) tekst += bundskat[static_cast<std::size_t>(i)];
  std::istringstream ord(r3.BundSkatDelaarsTekst);
  for (std::string o; ord >> o;) EXPECT_TRUE(Har(tekst, o)) << o;
  const Ord beloeb = Tal(bundskat, "Omregning til delår");
  ASSERT_GE(beloeb.size(), 2u);
  EXPECT_EQ((Ord{beloeb.end() - 2, beloeb.end()}), (Ord{base::FormatReal(0, 0, true, -omregning, {}), "0"}));
  EXPECT_NEAR(helaar - omregning, r3.BundSkat, 1);
  EXPECT_EQ(Tal(bundskat, "Bundskat  "), (Ord{base::FormatReal(0, 0, true, r3.BundSkat, {}),
                                             base::FormatReal(0, 0, true, b().R3[2].BundSkat, {})}));
}

// Dividends of 200,000 and interest expenses of 100,000, nothing else: the reduction for negative net
// capital income and the compensation reduction are taken from the high-rate share tax of the third
// record. The tax runs from its base through every step that changed it to its final amount.
TEST_F(DetailedCalculation, ShareTaxReducedForNegativeCapitalIncomeAndByTheCompensation) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 0);
    SaetBeloeb(skat, "0501", 1, 200'000);
    SaetBeloeb(skat, "0483", 1, 100'000);
  });
  const Linjer aktieskat = Afsnit(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0), "Aktieskat:");
  Vis(aktieskat);
  const tax_calc::ResultatPerson& r3 = b().R3[1];
  ASSERT_GT(r3.NedslagNegativKapital, 0);
  // 42 % of the income above the progression limit of 49,200 and 27 % of the income within it.
  EXPECT_EQ(Tal(aktieskat, "Aktieskat, høj sats, beregnet"), (Ord{"63.336"}));
  EXPECT_EQ(Tal(aktieskat, "Aktieskat, lav sats"), (Ord{"13.284"}));
  const long foerNedslag = BeloebI(aktieskat, "Aktieskat, høj sats, før nedslag");
  EXPECT_EQ(BeloebI(aktieskat, "Aktieskat før personfradrag") + BeloebI(aktieskat, "Regulering før nedslag"),
            foerNedslag);
  EXPECT_EQ(BeloebI(aktieskat, "Nedslag for negativ nettokapitalindkomst"),
            -static_cast<long>(r3.NedslagNegativKapital));
  const long efterNedslag = BeloebI(aktieskat, "Aktieskat, høj sats, efter nedslag");
  EXPECT_EQ(foerNedslag - static_cast<long>(r3.NedslagNegativKapital), efterNedslag);
  const long kompensation = BeloebI(aktieskat, "Reduktion for kompensation");
  EXPECT_LT(kompensation, 0);
  EXPECT_EQ(efterNedslag + kompensation, static_cast<long>(r3.AktieskatH));
  EXPECT_EQ(BeloebI(aktieskat, "Aktieskat, høj sats  "), static_cast<long>(r3.AktieskatH));
}

// ---- the top tax: 15 % above 449,100 kroner, the rate cut where bottom tax (6.83 %), health contribution
// (5 %), municipal tax and top tax pass 51.7 % on personal and 42 % on capital income; capital income
// above 40,800 kroner counts in the base.

// Each label in turn, searched from the line after the last one found, with the words after it.
void LinjerIOrden(const Linjer& afsnit, const std::vector<std::pair<std::string, Ord>>& forventet) {
  std::size_t i = 0;
  for (const auto& [label, ord] : forventet) {
    while (i < afsnit.size() && !Har(afsnit[i], label)) ++i;
    ASSERT_LT(i, afsnit.size()) << label;
    EXPECT_EQ(Tal(Linjer{afsnit[i]}, label), ord) << label;
    ++i;
  }
}

// The cells after the caption of the calculation line with the caption: the texts, then the amounts.
Ord Beregning(const std::vector<test::Raekke>& raekker, const std::string& tekst) {
  for (const test::Raekke& r : raekker)
    if (r.stil == "LineBeregningBelobK1ogK2" && !r.tekster.empty() && r.tekster[0] == tekst)
      return Ord(r.tekster.begin() + 1, r.tekster.end());
  return {};
}

// A single person with salary 600,000 (personal income 552,000 after the contribution of 8 %), an employer
// pension of 30,000 added to the top-tax base and interest of 60,000, 19,200 of it above the threshold.
// Municipal tax 24.90 %: the rate is cut by 0.03 points on personal and 9.73 points on capital income.
TEST_F(DetailedCalculation, TopTaxOfASinglePersonWithPensionAndCapitalIncome) {
  Kunde(EgneSatser(Enlig()), [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 600'000);
    SaetBeloeb(skat, "0546", 1, 30'000);
    SaetBeloeb(skat, "0233", 1, 60'000);
  });
  std::vector<test::Raekke> raekker;
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0, &raekker);
  Vis(l);
  EXPECT_EQ(Antal(l, "FEJL TEKST"), 0);
  const Linjer top = Afsnit(l, "Topskat:");
  LinjerIOrden(top, {{"Topskatteprocent", {"15,00"}},
                     {"Beregningsgrundlag", {"552.000"}},
                     {"Pension lagt til grundlaget", {"30.000"}},
                     {"Beregningsgrundlag i alt", {"582.000"}},
                     {"Bundfradrag", {"-449.100"}},
                     {"Personligt grundlag over bundfradraget", {"132.900"}},
                     // 132,900 x 15 %
                     {"Topskat af personlig indkomst, fuld sats", {"19.935"}},
                     // The base again, now with the capital income above its threshold.
                     {"Beregningsgrundlag", {"552.000"}},
                     {"Pension lagt til grundlaget", {"30.000"}},
                     {"Positiv nettokapitalindkomst over grænsen", {"19.200"}},
                     {"Samlet grundlag", {"601.200"}},
                     {"Bundfradrag, samlet grundlag", {"-449.100"}},
                     {"Samlet grundlag over bundfradraget", {"152.100"}},
                     {"Topskat af samlet grundlag, fuld sats", {"22.815"}},
                     {"Topskat af personlig indkomst, fuld sats", {"-19.935"}},
                     {"Topskat af kapitalindkomst, fuld sats", {"2.880"}},
                     {"Nedslag i topskatten efter skatteloftet:", {}},
                     {"Nedslag, personlig indkomst", {"-0,03"}},
                     {"Topskatteprocent, personlig indkomst", {"14,97"}},
                     {"Nedslag, kapitalindkomst", {"-9,73"}},
                     {"Topskatteprocent, kapitalindkomst", {"5,27"}},
                     {"Topskat  ", {"20.907"}}});
  // 132,900 x 14.97 % = 19,895.13; 2,880 x 5.27 / 15 = 1,011.84.
  EXPECT_EQ(Beregning(raekker, "Topskat af personlig indkomst"), (Ord{"19.935 * 14,97 / 15,00", "", "", "19.895"}));
  EXPECT_EQ(Beregning(raekker, "Topskat af kapitalindkomst"), (Ord{"2.880 * 5,27 / 15,00", "", "", "1.012"}));
  // Taxed alone: no joint capital income and no split.
  for (const char* uden : {"fælles", "Personligt grundlag  ", "Andel af kapitaltopskat"})
    EXPECT_EQ(Antal(top, uden), 0) << uden;
}

// Spouses living together: person 1's interest of 100,000 uses person 2's unused threshold, so 18,400 is
// above the couple's thresholds; person 1, with the larger base, carries it, and the tax on it,
// (570,400 - 449,100) x 15 % - 15,435 = 2,760, is split back by the own excess over 40,800: all of it
// person 1's, whose own excess is 59,200. Person 2 (municipal tax 25.50 %) stays below the threshold.
TEST_F(DetailedCalculation, TopTaxOfSpousesWhereOneUsesTheOthersThreshold) {
  cd::StamdataRecType sd = EgneSatser(Par());
  sd.SetSamlevAegte(true);
  Kunde(sd, [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 600'000);
    SaetBeloeb(skat, "0233", 1, 100'000);
  });
  std::vector<test::Raekke> raekker;
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0, &raekker);
  Vis(l);
  const Linjer top = Afsnit(l, "Topskat:");
  LinjerIOrden(top, {{"Beregningsgrundlag", {"552.000", "276.000"}},
                     {"Beregningsgrundlag i alt", {"552.000", "276.000"}},
                     // The threshold, as the caption says, also where the base stays below it.
                     {"Bundfradrag", {"-449.100", "-449.100"}},
                     {"Personligt grundlag over bundfradraget", {"102.900", "0"}},
                     {"Topskat af personlig indkomst, fuld sats", {"15.435", "0"}},
                     {"Personligt grundlag", {"552.000", "0"}},
                     {"Positiv nettokapitalindkomst over grænsen, fælles", {"18.400", "0"}},
                     {"Samlet grundlag", {"570.400", "0"}},
                     {"Bundfradrag, samlet grundlag", {"-449.100", "-449.100"}},
                     {"Samlet grundlag over bundfradraget", {"121.300", "0"}},
                     {"Topskat af samlet grundlag, fuld sats", {"18.195", "0"}},
                     {"Topskat af personlig indkomst, fuld sats", {"-15.435", "0"}},
                     {"Topskat af kapitalindkomst, fuld sats", {"2.760", "0"}},
                     {"Nedslag, personlig indkomst", {"-0,03", "-0,63"}},
                     {"Nedslag, kapitalindkomst", {"-9,73", "-10,33"}}});
  // The split as reckoned: the couple's tax times the own excess over both excesses.
  EXPECT_EQ(Beregning(raekker, "Andel af kapitaltopskat"),
            (Ord{"2.760 * 59.200 / 59.200", "2.760 * 0 / 59.200", "2.760", "0"}));
  // 102,900 x 14.97 % = 15,404.13; 2,760 x 5.27 / 15 = 969.68.
  EXPECT_EQ(Beregning(raekker, "Topskat af personlig indkomst"),
            (Ord{"15.435 * 14,97 / 15,00", "0 * 14,37 / 15,00", "15.404", "0"}));
  EXPECT_EQ(Beregning(raekker, "Topskat af kapitalindkomst"),
            (Ord{"2.760 * 5,27 / 15,00", "0 * 4,67 / 15,00", "970", "0"}));
  // The joint block replaces the own one; no pension, so its line is left out.
  EXPECT_EQ(Antal(top, "Positiv nettokapitalindkomst over grænsen  "), 0);
  EXPECT_EQ(Antal(top, "Pension lagt til grundlaget"), 0);
  // Every caption of the section in English too.
  EXPECT_EQ(Antal(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 1), "FEJL TEKST"), 0);
}

// Both spouses above the threshold, each with capital income above 40,800 (9,200 and 29,200): the couple's
// 38,400 goes to person 1's larger base and the tax on it, 21,195 - 15,435 = 5,760, is split 9,200 : 29,200.
// Printed for person 2, whose column comes first.
TEST_F(DetailedCalculation, TopTaxOfSpousesBothAboveTheThresholdSplitsTheCapitalTax) {
  cd::StamdataRecType sd = EgneSatser(Par());
  sd.SetSamlevAegte(true);
  Kunde(sd, BeggeOverTopskattegraensen);
  std::vector<test::Raekke> raekker;
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 2, 0, &raekker);
  Vis(l);
  const Linjer top = Afsnit(l, "Topskat:");
  LinjerIOrden(top, {{"Beregningsgrundlag i alt", {"515.200", "552.000"}},
                     {"Bundfradrag", {"-449.100", "-449.100"}},
                     {"Personligt grundlag over bundfradraget", {"66.100", "102.900"}},
                     {"Topskat af personlig indkomst, fuld sats", {"9.915", "15.435"}},
                     {"Personligt grundlag", {"0", "552.000"}},
                     {"Positiv nettokapitalindkomst over grænsen, fælles", {"0", "38.400"}},
                     {"Samlet grundlag", {"0", "590.400"}},
                     {"Samlet grundlag over bundfradraget", {"0", "141.300"}},
                     {"Topskat af samlet grundlag, fuld sats", {"9.915", "21.195"}},
                     {"Topskat af personlig indkomst, fuld sats", {"-9.915", "-15.435"}},
                     {"Topskat af kapitalindkomst, fuld sats", {"0", "5.760"}},
                     {"Topskat  ", {"10.863", "15.889"}}});
  EXPECT_EQ(Beregning(raekker, "Andel af kapitaltopskat"),
            (Ord{"5.760 * 29.200 / 38.400", "5.760 * 9.200 / 38.400", "4.380", "1.380"}));
  // 66,100 x 14.37 % = 9,498.57; 4,380 x 4.67 / 15 = 1,363.64 and 1,380 x 5.27 / 15 = 484.84.
  EXPECT_EQ(Beregning(raekker, "Topskat af personlig indkomst"),
            (Ord{"9.915 * 14,37 / 15,00", "15.435 * 14,97 / 15,00", "9.499", "15.404"}));
  EXPECT_EQ(Beregning(raekker, "Topskat af kapitalindkomst"),
            (Ord{"4.380 * 4,67 / 15,00", "1.380 * 5,27 / 15,00", "1.364", "485"}));
}

// Liable from 1 September with 200,000 of the year's 600,000 of wages in the period, the contribution of 8 %
// paid on those 200,000 only: the whole year's base is 584,000, its top tax 134,900 x 14.97 % = 20,194.53,
// converted by the period's personal base over the year's, 184,000 / 584,000, to 6,363; the conversion takes
// 13,832 off.
TEST_F(DetailedCalculation, TopTaxOfAPartYearPersonIsConvertedAfterTheComputation) {
  cd::StamdataRecType sd = EgneSatser(Enlig());
  sd.SetSkplStart(1, base::DMYToDayNo(1, 9, 2014));
  Kunde(sd, [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 600'000);
    auto* loen = skat.KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>("1201");
    loen->GetSpcFelt(1, 1).SetTotal(cd::TSIndObj::XorBeloeb(200'000));
  });
  ASSERT_TRUE(b().Beregnet) << b().Kontrolrapport.Besked();
  std::vector<test::Raekke> raekker;
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0, &raekker);
  Vis(l);
  const Linjer top = Afsnit(l, "Topskat:");
  // The computation is the whole year's.
  LinjerIOrden(top, {{"Beregningsgrundlag i alt", {"584.000"}},
                     {"Personligt grundlag over bundfradraget", {"134.900"}},
                     {"Topskat, helår", {"20.195"}},
                     {"Topskat  ", {"6.363"}}});
  EXPECT_EQ(Beregning(raekker, "Topskat af personlig indkomst"), (Ord{"20.235 * 14,97 / 15,00", "", "", "20.195"}));
  EXPECT_EQ(Beregning(raekker, "Delår, personlig indkomst"),
            (Ord{"20.195 - (20.195 * 184.000 / 584.000)", "", "", "-13.832"}));
  // No capital income: its conversion line shows 0, and no other step changed the tax.
  EXPECT_EQ(Beregning(raekker, "Delår, kapitalindkomst"), (Ord{"", "", "", "0"}));
  EXPECT_EQ(Antal(top, "Topskat før"), 0);
}

// Salary 600,000 (personal income 552,000) against interest expenses of 2,000,000: the top tax of
// (552,000 - 449,100) x 15 % = 15,435 is taken whole by the set-off of the negative taxable income, after
// the bottom tax.
TEST_F(DetailedCalculation, TopTaxTakenByTheSetOffOfANegativeTaxableIncome) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 600'000);
    SaetBeloeb(skat, "0483", 1, 2'000'000);
  });
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  const Linjer top = Afsnit(l, "Topskat:");
  Vis(top);
  LinjerIOrden(top, {{"Topskat af personlig indkomst, fuld sats", {"15.435"}},
                     {"Topskat, beregnet", {"15.435"}},
                     {"Modregning af negativ skat", {"-15.435"}},
                     {"Topskat  ", {"0"}}});
  for (const char* uden : {"efter modregning", "før lempelse", "Lempelse", "FEJL TEKST"})
    EXPECT_EQ(Antal(top, uden), 0) << uden;
  const Linjer engelsk = Afsnit(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 1), "Top tax:");
  EXPECT_EQ(Tal(engelsk, "Top tax, calculated"), (Ord{"15,435"}));
  EXPECT_EQ(Antal(engelsk, "FEJL TEKST"), 0);
}

class ForeignIncome : public DetailedCalculation {
 protected:
  // Foreign income switched on; komponent 4 (a salary of 100,000 taxed 30,000 abroad) when asked.
  void UdlandsKunde(bool medKomponent) {
    Kunde(Enlig(), [&](cd::TPrvdSkatKundeObj& skat) {
      skat.SetUdlandActive(1);
      if (medKomponent) SvenskLoen(skat);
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

// Credit relief of the Swedish salary of 100,000 kroner less the labour-market contribution of 8 %: the
// Danish health contribution (5 %) and municipal tax (23.80 %) on 92,000, as the first stage.
TEST_F(ForeignIncome, ReliefIsTheFirstStageOfTheHealthContributionAndTheMunicipalTax) {
  UdlandsKunde(true);
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  const Linjer sund = Afsnit(l, "Sundhedsbidrag:", "Kommuneskat:");
  const Linjer komm = Afsnit(l, "Kommuneskat:", "Kirkeskat:");
  EXPECT_EQ(Tal(sund, "Lempelse for udenlandsk indkomst, sundhedsbidrag"), (Ord{"-4.600"}));
  EXPECT_EQ(Tal(komm, "Lempelse for udenlandsk indkomst, kommuneskat"), (Ord{"-21.896"}));
  EXPECT_EQ(BeloebI(sund, "Sundhedsbidrag før lempelse") - 4'600, BeloebI(sund, "Sundhedsbidrag før personfradrag"));
  EXPECT_EQ(BeloebI(komm, "Kommuneskat før lempelse") - 21'896, BeloebI(komm, "Kommuneskat før personfradrag"));
  EXPECT_EQ(BeloebI(komm, "Kommuneskat  "), static_cast<long>(b().R3[1].KommSkat));
}

// The contribution of 8 % on the Swedish salary of 100,000 is relieved in full, as the health contribution
// and the municipal tax on it are: the tax summary takes the 8,000 off the contribution of 32,000 on the
// Danish salary of 400,000 and 8,000 on the Swedish, and so does the summary of the total tax.
TEST_F(ForeignIncome, ContributionReliefInTheTaxSummaries) {
  UdlandsKunde(true);
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  Vis(l);
  const Linjer opgoerelse = AfsnitMedTomme(l, "Skatteopgørelse:");
  EXPECT_EQ(Tal(opgoerelse, "Lempelse af arbejdsmarkedsbidrag"), (Ord{"-8.000"}));
  EXPECT_EQ(Tal(opgoerelse, "Arbejdsmarkedsbidrag i alt"), (Ord{"32.000"}));
  const Linjer oversigt = AfsnitMedTomme(l, "Skatteoversigt:");
  EXPECT_EQ(Tal(oversigt, "Arbejdsmarkedsbidrag  "), (Ord{"40.000"}));
  EXPECT_EQ(Tal(oversigt, "Lempelse af arbejdsmarkedsbidrag"), (Ord{"-8.000"}));
  // The taxes stand before the relief, which the summary takes off once, in total.
  const std::string total = "Skat i alt inkl. ejendomsværdiskat";
  EXPECT_NEAR(KolonneSum(oversigt, total, 0, false), KolonneBeloeb(oversigt, total), 2);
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

// The same relief takes 6.83 % of 92,000 = 6,284 off the bottom tax of 460,000 x 6.83 % = 31,418, as the
// step between the tax before the relief and the tax before the personal allowance (42,800 x 6.83 % = 2,923).
TEST_F(ForeignIncome, ReliefIsAStepOfTheBottomTax) {
  UdlandsKunde(true);
  const Linjer bundskat = Afsnit(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0), "Bundskat:");
  Vis(bundskat);
  const std::vector<std::pair<const char*, const char*>> trin = {
      {"Bundskat før lempelse", "31.418"},
      {"Lempelse for udenlandsk indkomst, bundskat", "-6.284"},
      {"Bundskat før personfradrag", "25.134"},
      {"Skatteværdi af personfradrag", "-2.923"},
      {"Bundskat  ", "22.211"},
  };
  int forrige = -1;
  for (const auto& [label, beloeb] : trin) {
    const int linje = Linje(bundskat, label);
    EXPECT_GT(linje, forrige) << label;
    forrige = linje;
    EXPECT_EQ(Tal(bundskat, label), (Ord{beloeb})) << label;
  }
  EXPECT_EQ(Antal(bundskat, "beregnet"), 0);
}

// The top tax of the same customer, (460,000 - 449,100) x 15 % = 1,635, is relieved by the foreign share of
// the personal income, 92,000 / 460,000, so 327, between the tax before the relief and the tax after it.
TEST_F(ForeignIncome, ReliefIsAStepOfTheTopTax) {
  UdlandsKunde(true);
  const Linjer top = Afsnit(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0), "Topskat:");
  Vis(top);
  LinjerIOrden(top, {{"Topskat før lempelse", {"1.635"}},
                     {"Lempelse for udenlandsk indkomst, topskat", {"-327"}},
                     {"Topskat  ", {"1.308"}}});
  EXPECT_EQ(Antal(top, "beregnet"), 0);
}

// The customer of the shared cases with a Swedish wage of 300,000 under exemption with progression, in
// one of the country components: the component names its method, and the relief block of the wage shows
// each tax's share on the tax's own line. 2014: the health contribution is 5 %, of the taxable income of
// 389,000 19,450, of the foreign wage less the contribution of 8 %, 276,000, 13,800; the equalisation tax
// falls on large pensions only, and the contribution of the wage is 24,000.
TEST_F(ForeignIncome, TheReliefBlockNamesItsMethodAndShowsEachTaxOnItsOwnLine) {
  std::filesystem::copy_file(std::string(std::getenv("QUAREL_TEST_DATA")) + "/kunder/loen-fra-sverige-3001.4D1",
                             Sti("3001.4D1"));
  Aabn("3001.4D1");
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  std::vector<test::Raekke> raekker;
  const Linjer l = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0, &raekker);
  Vis(l);
  const auto raekke = [&](const std::string& stil, const std::string& label, auto fra) {
    return std::find_if(fra, raekker.end(), [&](const test::Raekke& r) {
      return r.stil == stil && !r.tekster.empty() && r.tekster[0] == label;
    });
  };
  const auto metode = raekke("c3Koll", "Lempelsesmetode", raekker.begin());
  ASSERT_NE(metode, raekker.end());
  EXPECT_EQ(metode->tekster.at(1), "Eksemption med progressionsforbehold");
  // The method's name starts on the line of its caption, in a column wide enough for its words.
  const Ord ord = Tal(l, "Lempelsesmetode");
  EXPECT_EQ(Ord(ord.begin(), ord.begin() + std::min<std::ptrdiff_t>(2, std::ssize(ord))), (Ord{"Eksemption", "med"}));
  const auto blok = raekke("LineBelobK1", "#BLempelse, personlig indkomst:#b", raekker.begin());
  ASSERT_NE(blok, raekker.end());
  struct Forventet {
    const char* skat;
    const char* beregning;
    const char* beloeb;
  };
  for (const Forventet& f : {Forventet{"Sundhedsbidrag", "19.450 * 276.000 / 389.000", "13.800"},
                             Forventet{"Udligningsskat", "", "0"}, Forventet{"Arbejdsmarkedsbidrag", "", "24.000"}}) {
    const auto r = raekke("LineBeregningBelobK1K2", f.skat, blok);
    ASSERT_NE(r, raekker.end()) << f.skat;
    EXPECT_EQ(r->tekster.at(1), f.beregning) << f.skat;
    EXPECT_EQ(r->tekster.at(4), f.beloeb) << f.skat;
  }
  // The contribution's caption stands on one line with its amount.
  EXPECT_EQ(Tal(Fra(l, "Lempelse, personlig indkomst:"), "Arbejdsmarkedsbidrag"), (Ord{"24.000"}));
  // The annual statement captions the relief of foreign income as the detailed calculation does.
  const Linjer aarsopgoerelse = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  EXPECT_EQ(Antal(aarsopgoerelse, "Lempelse for udenlandsk indkomst"), 1);
  EXPECT_EQ(Antal(aarsopgoerelse, "kapitalafkastordningen"), 0);
}

}  // namespace
}  // namespace quarel::tax_printouts
