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
  EXPECT_EQ(Tal(underskud, "Underskud i skattepligtig indkomst fra tidligere år"), (Ord{"50.000"}));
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
  EXPECT_EQ(Tal(pension, "Lagt til topskattegrundlaget"), (Ord{"30.000"}));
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
  const Linjer bundskat = Fra(l, "Bundskat:");
  EXPECT_EQ(Tal(bundskat, "Grundlag for bundskat"), (Ord{"276.000", "368.000"}));
  EXPECT_EQ(Tal(bundskat, "Bundskat før personfradrag"), (Ord{"18.851", "25.134"}));
  EXPECT_EQ(Tal(bundskat, "Skatteværdi af personfradrag"), (Ord{"-2.923", "-2.923"}));
  EXPECT_EQ(Tal(bundskat, "Bundskat før uskiftet bo"), (Ord{"15.928", "22.211"}));
  EXPECT_EQ(Tal(bundskat, "Virkning af uskiftet bo"), (Ord{"22.211", "-22.211"}));
  EXPECT_EQ(Tal(bundskat, "Bundskat  "), (Ord{"38.139", "0"}));
  EXPECT_EQ(Antal(bundskat, "Kompensation"), 0);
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
