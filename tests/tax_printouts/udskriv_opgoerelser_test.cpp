// The annual tax statement, the preliminary tax assessment and their business-amount blocks on real
// customers, printed on the fixed-metric device.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <string>
#include <vector>

#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/calc_driver.h"
#include "customer_data/udland_rec.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_printouts/detaljeret_beregning.h"
#include "tax_printouts/udskrift_koersel.h"
#include "tax_printouts/udskriv_aarsopgoerelse.h"
#include "tax_printouts/udskriv_forskuds_opgoerelse.h"

namespace quarel::tax_printouts {
namespace {

using test::Antal;
using test::Linjer;

// A whole number as the Danish printouts show it: rounded half away from zero, dots between thousands.
std::string Kroner(double v) {
  const long long n = std::llround(v);
  std::string cifre = std::to_string(n < 0 ? -n : n);
  for (int i = static_cast<int>(cifre.size()) - 3; i > 0; i -= 3) cifre.insert(static_cast<std::size_t>(i), ".");
  return (n < 0 ? "-" : "") + cifre;
}

// The line that has the caption, or empty.
std::string LinjeMed(const Linjer& l, const std::string& tekst) {
  for (const std::string& s : l)
    if (s.find(tekst) != std::string::npos) return s;
  return {};
}

// The lines that hold the text and nothing else (a heading).
int AntalOverskrifter(const Linjer& l, const std::string& tekst) {
  int n = 0;
  for (const std::string& s : l) {
    const auto a = s.find_first_not_of(' '), z = s.find_last_not_of(' ');
    if (a != std::string::npos && s.substr(a, z - a + 1) == tekst) ++n;
  }
  return n;
}

class Statements : public test::UdskriftKoersel {
 protected:
  // A tax withheld (field 1131, a part of the A tax of field 0361) that leaves about rest of the tax
  // unpaid; recalculated.
  void BetalSaaRestskatBliver(double rest) {
    const tax_calc::ResultatPerson& r = b().R3[1];
    const double aSkat = b().SkatRec.Beloeb("1131", 1, 1) + r.SamletSkat - r.BetaltSkat - rest;
    for (int del = 1; del <= 2; ++del) b().SkatRec.SetBeloeb("1131", 1, del, aSkat);
    ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  }
};

// ---- the annual tax statement

TEST_F(Statements, ResidualTaxAboveTheLimitIsSplitAtTheLimit) {
  Kunde(Enlig());
  const double rest = b().R3[1].RestOverSkat;
  // The limit is 1.049 x 18,700 = 19,616.30 of the year's tables.
  ASSERT_GT(rest, 19'616.3);
  const Linjer l = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  EXPECT_GE(Antal(l, "Årsopgørelse 2014"), 1);
  const std::string under = LinjeMed(l, "Restskat, der opkræves over skattekortet");
  EXPECT_TRUE(test::Har(under, "19.616")) << under;
  const std::string over = LinjeMed(l, "Restskat ud over grænsen");
  EXPECT_TRUE(test::Har(over, Kroner(rest - 19'616.3))) << over;
  EXPECT_EQ(Antal(l, "Overskydende skat i alt"), 0);  // tax to pay
  // The settlement of the residual tax, and never the overpaid one.
  EXPECT_EQ(Antal(l, "Restskat til betaling"), 1);
  EXPECT_EQ(Antal(l, "Overskydende skat til udbetaling"), 0);
}

TEST_F(Statements, SmallResidualTaxIsCollectedWholeAndAnOverpaymentShowsItsLine) {
  Kunde(Enlig());
  BetalSaaRestskatBliver(8'000);
  ASSERT_GT(b().R3[1].RestOverSkat, 0);
  ASSERT_LE(b().R3[1].RestOverSkat, 10'000);
  Linjer l = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  EXPECT_EQ(Antal(l, "Restskat, der opkræves over skattekortet"), 1);
  EXPECT_EQ(Antal(l, "Restskat ud over grænsen"), 0);
  EXPECT_EQ(Antal(l, "Overskydende skat i alt"), 0);

  BetalSaaRestskatBliver(-3'000);
  ASSERT_LT(b().R3[1].RestOverSkat, 0);
  l = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  const std::string overskydende = LinjeMed(l, "Overskydende skat i alt");
  EXPECT_TRUE(test::Har(overskydende, Kroner(-b().R3[1].RestOverSkat))) << overskydende;
  EXPECT_EQ(Antal(l, "Restskat, der opkræves over skattekortet"), 0);
  EXPECT_EQ(Antal(l, "Overskydende skat til udbetaling"), 1);
  EXPECT_EQ(Antal(l, "Restskat til betaling"), 0);
}

TEST_F(Statements, MunicipalityBoxHasTwoRatesOrOneUnderLimitedLiability) {
  customer_data::StamdataRecType sd = Enlig();
  sd.SetMedlem(1, true);
  Kunde(sd);
  // The rates the master data hold once calculated, with two decimals.
  const auto pct = [](double v) {
    std::string t = std::to_string(std::llround(v * 100) / 100) + "," + std::to_string(std::llround(v * 100) % 100);
    if (t.size() - t.find(',') == 2) t.insert(t.find(',') + 1, "0");
    return t;
  };
  Linjer l = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  const std::string kommune = LinjeMed(l, "Kommuneskat i procent"), kirke = LinjeMed(l, "Kirkeskat i procent");
  EXPECT_TRUE(test::Har(kommune, pct(b().Stamdata.Pct1(1)))) << kommune;
  EXPECT_TRUE(test::Har(kirke, pct(b().Stamdata.Pct2(1)))) << kirke;

  b().Stamdata.SetFBegrSkpl(true);
  b().Stamdata.SetBegrPct(1, 27);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  l = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  const std::string begr = pct(b().Stamdata.BegrPct(1));
  EXPECT_EQ(std::count_if(l.begin(), l.end(),
                          [&](const std::string& s) {
                            return test::Har(s, "Begrænset skattepligt") && test::Har(s, begr);
                          }),
            1)
      << begr;
  EXPECT_EQ(Antal(l, "Kommuneskat i procent"), 0);
  EXPECT_EQ(Antal(l, "Kirkeskat i procent"), 0);
  EXPECT_EQ(Antal(l, "Delårsberegning"), 0);
}

TEST_F(Statements, PersonWithoutOtherIncomeGetsTheFixedBlocksAndTheirTotals) {
  Kunde(Enlig());
  const Linjer l = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  for (const char* total : {"Grundlag for arbejdsmarkedsbidrag", "Personlig indkomst", "Kapitalindkomst",
                            "Ligningsmæssige fradrag", "Indkomst i alt", "Aktieindkomst i alt"})
    EXPECT_GE(Antal(l, total), 1) << total;
  EXPECT_TRUE(test::Har(LinjeMed(l, "Lønindkomst"), "400.000")) << LinjeMed(l, "Lønindkomst");
  // No shares, no researcher scheme, no business, no payments.
  EXPECT_EQ(Antal(l, "Aktiegevinster og -tab"), 0);
  EXPECT_EQ(Antal(l, "Indkomst efter forskerordningen i alt"), 0);
  EXPECT_EQ(Antal(l, "Virksomhedsordningen anvendt"), 0);
  EXPECT_EQ(Antal(l, "Frivillig indbetaling"), 0);
  EXPECT_EQ(Antal(l, "FEJL TEKST"), 0);
  const Linjer uk = Udskriv(UdskrivAarsopgoerelseTil, 1, 1);
  EXPECT_GE(Antal(uk, "Annual tax statement 2014"), 1);
  EXPECT_TRUE(test::Har(LinjeMed(uk, "Salary"), "400,000")) << LinjeMed(uk, "Salary");
  EXPECT_EQ(Antal(uk, "FEJL TEKST"), 0);
}

TEST_F(Statements, PaymentLinesShowTheContributionWithheldAndTheTaxOfFields825And931) {
  Kunde(Enlig(), [](customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1358", 1, 32'000);  // 8 % of the wage of 400,000, withheld
    SaetBeloeb(skat, "0825", 1, 10'000);
    SaetBeloeb(skat, "0931", 1, 2'000);
  });
  const Linjer l = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  const std::string bidrag = LinjeMed(l, "Indeholdt og betalt AM-bidrag");
  EXPECT_TRUE(test::Har(bidrag, "32.000")) << bidrag;
  const std::string felt825 = LinjeMed(l, "Skat af beløb i felt 825");
  EXPECT_TRUE(test::Har(felt825, "2.450")) << felt825;  // 24.5 %
  const std::string felt931 = LinjeMed(l, "Skat af beløb i felt 931");
  EXPECT_TRUE(test::Har(felt931, "490")) << felt931;
  // The lines above the rule make up the tax paid, with the green check of 1,300 counted as paid.
  const std::string betalt = LinjeMed(l, "Betalt skat i alt");
  EXPECT_TRUE(test::Har(betalt, "36.240")) << betalt;
}

TEST_F(Statements, AllowanceValuesAndTheEmploymentDeductionOfASingleWageEarner) {
  Kunde(Enlig());
  const Linjer l = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  // The personal allowance of 2014 is 42,800; its value is the rate of each tax on it, taken off.
  const std::string sund = LinjeMed(l, "Skatteværdi af personfradrag, sundhedsbidrag, eget");
  EXPECT_TRUE(test::Har(sund, "-2.140")) << sund;  // 5 %
  const std::string bund = LinjeMed(l, "Skatteværdi af personfradrag, bundskat, eget");
  EXPECT_TRUE(test::Har(bund, "-2.923")) << bund;  // 6.83 %
  // A single person has no value from a spouse, and each value is taken off once.
  EXPECT_EQ(Antal(l, "Skatteværdi af personfradrag, bundskat"), 1);
  EXPECT_EQ(Antal(l, "Skatteværdi af personfradrag, sundhedsbidrag"), 1);
  // At 23.80 % municipal tax: 32,000 + 25,134.40 + 17,150 + 81,634 - 2,923.24 - 2,140 - 10,186.40.
  const std::string skat = LinjeMed(l, "Skat i alt inkl. ejendomsværdiskat");
  EXPECT_TRUE(test::Har(skat, "140.669")) << skat;
  // 7.65 % of the wage reaches the ceiling of 25,000.
  const std::string beskaeftigelse = LinjeMed(l, "Beskæftigelsesfradrag");
  EXPECT_TRUE(test::Har(beskaeftigelse, "-25.000")) << beskaeftigelse;
}

// The amounts, in print order, of the lines whose caption, without leading blanks, is exactly the text:
// a caption that also starts longer captions ("Personlig indkomst") picks its own lines.
std::vector<std::string> BeloebFor(const Linjer& l, const std::string& tekst) {
  std::vector<std::string> beloeb;
  for (const std::string& s : l) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos || s.compare(a, tekst.size(), tekst) != 0) continue;
    const auto z = s.find_last_not_of(' ');
    const auto efter = s.find_first_not_of(' ', a + tekst.size());
    // The caption is followed by blanks and then only the amount.
    if (efter == std::string::npos || efter == a + tekst.size()) continue;
    const std::string rest = s.substr(efter, z - efter + 1);
    if (rest.find_first_not_of("-.0123456789") == std::string::npos) beloeb.push_back(rest);
  }
  return beloeb;
}
using V = std::vector<std::string>;

TEST_F(Statements, PersonalIncomeTakesTheSpouseDiscountAndAddsFreeSavingsAboveTheCeiling) {
  customer_data::StamdataRecType sd = Par();
  sd.SetSamlevAegte(true);
  Kunde(sd, [](customer_data::TPrvdSkatKundeObj& skat) {
    // A free telephone all year for both: 2,600 a year each, together above 3,400, so a quarter of it.
    SaetBeloeb(skat, "9201", 1, 12);
    SaetBeloeb(skat, "9201", 2, 12);
    // 9,100 of field 0629 above the rate-pension ceiling of 50,900 (field 0628 holds 0629).
    SaetBeloeb(skat, "0628", 1, 60'000);
    SaetBeloeb(skat, "0629", 1, 60'000);
  });
  const Linjer l = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  EXPECT_EQ(BeloebFor(l, "Fri telefon, ægtefællens rabat"), V{"-650"});
  EXPECT_EQ(BeloebFor(l, "Indskud på aldersopsparing over loftet"), V{"9.100"});
  // The contribution base 400,000 - 650; the wage less 8 % of that; the block's total with the two lines.
  EXPECT_EQ(BeloebFor(l, "Lønindkomst"), (V{"399.350", "368.052"}));
  EXPECT_EQ(BeloebFor(l, "Personlig indkomst"), V{"376.502"});

  const Linjer f = Udskriv(UdskrivForskudsOpgoerelseTil, 1, 0);
  EXPECT_EQ(BeloebFor(f, "Fri telefon, ægtefællens rabat"), V{"-650"});
  EXPECT_EQ(BeloebFor(f, "Indskud på aldersopsparing over loftet"), V{"9.100"});
}

TEST_F(Statements, ForeignSocialContributionsAreTakenOffPersonalIncomeByTheirRelief) {
  Kunde(Enlig());
  namespace land = customer_data::land;
  customer_data::UdlandRecType rec;
  tax_calc::NulstilUdlandRecord(rec);
  const auto arbejde = [&](int komponent, std::int32_t landNr, std::uint8_t lempelse, double bidrag) {
    rec.SetMarkering(komponent, 1, 1);
    customer_data::UdlandBlok blok = rec.Blok(komponent);
    blok.SetHeltal(land::kLandId, landNr);
    blok.SetByte(land::kIndkLempelse, lempelse);
    blok.SetPersonByte(land::kPrivatArbejdsgiver, 1, 1);
    blok.SetPersonByte(land::kUdlArbejdsgiver, 1, 1);
    for (int del = 1; del <= 2; ++del) {
      blok.SetBeloeb(land::kLnBdrPlFr, 1, del, 50'000);
      blok.SetBeloeb(land::kOblSocB, 1, del, bidrag);
    }
  };
  arbejde(5, 44, 1, 4'000);  // Norway, exemption under the new rules
  arbejde(6, 11, 2, 1'500);  // France, exemption under the old rules
  tax_calc::GemUdlandRecordIKunde(b(), rec);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  for (const UdskriftsRutine& rutine :
       {UdskriftsRutine(UdskrivAarsopgoerelseTil), UdskriftsRutine(UdskrivForskudsOpgoerelseTil)}) {
    const Linjer l = Udskriv(rutine, 1, 0);
    EXPECT_EQ(BeloebFor(l, "Udenlandske obligatoriske sociale bidrag"), V{"-4.000"});
    EXPECT_EQ(BeloebFor(l, "Udenlandske obligatoriske sociale bidrag, exemption (gl.)"), V{"-1.500"});
  }
}

TEST_F(Statements, TheDebtReliefAmountUsedAgainstFields454And576IsShownBesideThem) {
  Kunde(Enlig(), [](customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "0454", 1, 20'000);
    SaetBeloeb(skat, "0465", 1, 30'000);
    SaetBeloeb(skat, "0576", 1, 3'000);
  });
  // 20,000 of the 30,000 cover field 0454; of the 10,000 left 7,500 cover field 0576's 3,000 at 40 %.
  // The statement also lists both fields as stored among the losses.
  Linjer l = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  EXPECT_EQ(BeloebFor(l, "Underskud i skattepligtig indkomst fra tidligere år"), (V{"-20.000", "20.000"}));
  EXPECT_EQ(BeloebFor(l, "Underskud fra tidligere år modregnet i skatten"), (V{"3.000", "-3.000"}));
  EXPECT_EQ(BeloebFor(l, "Øvrige reguleringer"), V{"20.000"});
  EXPECT_EQ(BeloebFor(l, "Øvrig modregning i skatten"), V{"3.000"});
  // So the taxable income stays the wage after the contribution less the employment deduction.
  EXPECT_EQ(BeloebFor(l, "Skattepligtig indkomst"), V{"343.000"});

  l = Udskriv(UdskrivForskudsOpgoerelseTil, 1, 0);
  EXPECT_EQ(BeloebFor(l, "Underskud i skattepligtig indkomst fra tidligere år"), V{"-20.000"});
  EXPECT_EQ(BeloebFor(l, "Underskud fra tidligere år modregnet i skatten"), V{"-3.000"});
  EXPECT_EQ(BeloebFor(l, "Øvrige reguleringer"), V{"20.000"});
  EXPECT_EQ(BeloebFor(l, "Øvrig modregning i skatten"), V{"3.000"});
  EXPECT_EQ(BeloebFor(l, "Skattepligtig indkomst"), V{"343.000"});
}

TEST_F(Statements, TheSelfEmployedContributionBaseShowsEachOfItsParts) {
  Kunde(Enlig(), [](customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "2001", 1, 150'000);
    SaetBeloeb(skat, "0874", 1, 10'000);  // set aside for later withdrawal: no contribution
    SaetBeloeb(skat, "0280", 1, 20'000);
    SaetBeloeb(skat, "0331", 1, 10'000);  // fees without contribution, grossed up by 8.7 % into 0232
  });
  b().SkatRec.SetToggle("0184", 1, 1);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  const Linjer l = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  EXPECT_EQ(BeloebFor(l, "Virksomhedens bidragsgrundlag før fradrag"), V{"150.000"});
  EXPECT_EQ(BeloebFor(l, "Hensat til senere hævning m.v."), V{"-10.000"});
  EXPECT_EQ(Antal(l, "Grundlag, medarbejdende ægtefælles andel"), 0);  // no spouse
  EXPECT_EQ(BeloebFor(l, "Grundlag, felt 280 og 292"), V{"20.000"});
  EXPECT_EQ(BeloebFor(l, "Grundlag, felt 232"), V{"870"});
  EXPECT_EQ(BeloebFor(l, "Bidragsgrundlag, virksomhed"), V{"160.870"});
}

TEST_F(Statements, PartYearBlocksShowTheNetCapitalIncome) {
  customer_data::StamdataRecType sd = Enlig();
  sd.SetSkplStart(1, base::DMYToDayNo(1, 7, 2014));
  // A room let out: capital income that is never scaled to a whole year.
  Kunde(sd, [](customer_data::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0249", 1, 10'000); });
  const Linjer l = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  ASSERT_EQ(Antal(l, "Delårsberegning"), 1);
  EXPECT_EQ(BeloebFor(l, "Nettokapitalindkomst"), V{"10.000"});
  // The preliminary assessment has it twice: in the summary and in the part-year block.
  const Linjer f = Udskriv(UdskrivForskudsOpgoerelseTil, 1, 0);
  ASSERT_EQ(Antal(f, "Delårsberegning"), 1);
  EXPECT_EQ(BeloebFor(f, "Nettokapitalindkomst"), (V{"10.000", "10.000"}));
  // The detailed calculation's part-year section too.
  const V detaljeret = BeloebFor(Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0), "Nettokapitalindkomst");
  EXPECT_FALSE(detaljeret.empty());
  for (const std::string& v : detaljeret) EXPECT_EQ(v, "10.000");
}

// ---- the business amounts

struct Ordning {
  std::uint8_t valg;
  int sektioner;       // business sections (heading "Virksomhed")
  const char* ja;      // the scheme answered yes, or nullptr
  const char* slutsum; // the closing sum of the section
};

class BusinessAmounts : public Statements, public ::testing::WithParamInterface<Ordning> {};

TEST_P(BusinessAmounts, TheSchemeChoosesTheSectionAndTheAnswers) {
  const Ordning o = GetParam();
  Kunde(Enlig(), [&](customer_data::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "2001", 1, 150'000); });
  b().SkatRec.SetToggle("0184", 1, o.valg);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  const Linjer l = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  EXPECT_EQ(AntalOverskrifter(l, "Virksomhed"), o.sektioner);
  EXPECT_EQ(Antal(l, "Virksomhedsordningen anvendt"), 1);
  EXPECT_EQ(Antal(l, "Kapitalafkastordningen anvendt"), 1);
  const std::string vso = LinjeMed(l, "Virksomhedsordningen anvendt");
  const std::string kao = LinjeMed(l, "Kapitalafkastordningen anvendt");
  EXPECT_EQ(test::Har(vso, "Ja"), o.valg == 1) << vso;
  EXPECT_EQ(test::Har(kao, "Ja"), o.valg == 2) << kao;
  if (o.slutsum) {
    EXPECT_EQ(Antal(l, o.slutsum), 1) << o.slutsum;
  }
  if (o.sektioner > 0) {
    EXPECT_TRUE(test::Har(LinjeMed(l, "Resultat af virksomhed"), "150.000"));
  }
  // The person caption heads a section only under an undivided estate.
  EXPECT_EQ(Antal(l, "Person 1"), 0);
}

INSTANTIATE_TEST_SUITE_P(Schemes, BusinessAmounts,
                         ::testing::Values(Ordning{1, 1, "Ja", "Kapitalindkomst fra virksomhed"},
                                           Ordning{2, 1, "Ja", "Kapitalindkomst fra virksomhed"},
                                           // The personal-tax-act treatment shares the layout, and both
                                           // answers read no.
                                           Ordning{3, 1, nullptr, "Kapitalindkomst fra virksomhed"},
                                           Ordning{0, 0, nullptr, nullptr}));

TEST_F(Statements, WithoutBusinessAmountsNothingOfTheBlockIsWritten) {
  Kunde(Enlig());
  b().SkatRec.SetToggle("0184", 1, 1);
  const Linjer l = Udskriv(UdskrivForskudsOpgoerelseTil, 1, 0);
  EXPECT_EQ(AntalOverskrifter(l, "Virksomhed"), 0);
  EXPECT_EQ(Antal(l, "Virksomhedsordningen anvendt"), 0);
}

TEST_F(Statements, UndividedEstateWritesTheBusinessBlockForBothPersons) {
  const customer_data::StamdataRecType sd = ParMedDoedsbo(customer_data::Boskifte::Uskiftet);
  Kunde(sd, [&](customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "2001", 1, 80'000);
    SaetBeloeb(skat, "2001", 2, 60'000);
  });
  for (int p = 1; p <= 2; ++p) b().SkatRec.SetToggle("0184", p, 1);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  ASSERT_EQ(b().Param.EfterlevendePerson, 2);
  const Linjer l = Udskriv(UdskrivAarsopgoerelseTil, 2, 0);
  EXPECT_EQ(Antal(l, "Virksomhedsordningen anvendt"), 2);
  EXPECT_EQ(Antal(l, "Person 2"), 1);
  EXPECT_EQ(Antal(l, "Person 1"), 1);
  const Linjer f = Udskriv(UdskrivForskudsOpgoerelseTil, 2, 0);
  EXPECT_EQ(Antal(f, "Virksomhedsordningen anvendt"), 2);
}

// ---- the preliminary tax assessment

TEST_F(Statements, TaxCardDeductionsAreTheDailyOneConvertedToWeeksFortnightsAndMonths) {
  Kunde(Enlig());
  const tax_calc::ResultatPerson& r = b().R3[1];
  ASSERT_NE(r.SkattekortBeregnet, 0);
  const double dag = r.DagFradr;
  ASSERT_GT(dag, 0);
  const Linjer l = Udskriv(UdskrivForskudsOpgoerelseTil, 1, 0);
  EXPECT_GE(Antal(l, "Forskudsopgørelse 2014"), 1);
  EXPECT_EQ(AntalOverskrifter(l, "Skattekort"), 1);
  const std::string fradrag = LinjeMed(l, "Fradrag ");
  for (double v : {dag, dag * 365 / 52, dag * 365 / 26, dag * 365 / 12})
    EXPECT_TRUE(test::Har(fradrag, Kroner(v))) << fradrag << " lacks " << Kroner(v);
  EXPECT_EQ(Antal(l, "Pr. uge"), 1);
  EXPECT_EQ(Antal(l, "FEJL TEKST"), 0);
  const Linjer uk = Udskriv(UdskrivForskudsOpgoerelseTil, 1, 1);
  EXPECT_GE(Antal(uk, "Preliminary tax assessment 2014"), 1);
  EXPECT_EQ(Antal(uk, "FEJL TEKST"), 0);
}

TEST_F(Statements, APersonWithoutATaxCardGetsNoTaxCardSectionButTheRest) {
  // The deceased person of an undivided estate, for whom the calculation makes no tax card.
  const customer_data::StamdataRecType sd = ParMedDoedsbo(customer_data::Boskifte::Uskiftet);
  Kunde(sd);
  ASSERT_EQ(b().R3[1].SkattekortBeregnet, 0);
  const Linjer l = Udskriv(UdskrivForskudsOpgoerelseTil, 1, 0);
  EXPECT_EQ(AntalOverskrifter(l, "Skattekort"), 0);
  EXPECT_EQ(Antal(l, "Trækprocent"), 0);
  EXPECT_EQ(Antal(l, "Pr. uge"), 0);
  EXPECT_EQ(Antal(l, "Kommune:"), 1);
  EXPECT_EQ(Antal(l, "Beregnet skat"), 1);
  EXPECT_EQ(Antal(l, "Forskudsskat"), 1);
}

TEST_F(Statements, PartYearSectionOnlyForALiabilityPeriodShorterThanTheYear) {
  Kunde(Enlig());
  EXPECT_EQ(Antal(Udskriv(UdskrivForskudsOpgoerelseTil, 1, 0), "Delårsberegning"), 0);
  b().Stamdata.SetSkplStart(1, base::DMYToDayNo(2, 1, 2014));
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  EXPECT_EQ(Antal(Udskriv(UdskrivForskudsOpgoerelseTil, 1, 0), "Delårsberegning"), 1);
}

}  // namespace
}  // namespace quarel::tax_printouts
