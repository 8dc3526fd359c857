// The annual tax statement, the preliminary tax assessment and their business-amount blocks on real
// customers, printed on the fixed-metric device.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/calc_driver.h"
#include "customer_data/udland_rec.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_forms/results/resultat_vinduer.h"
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
  // A result window on the customer's calculation, and what a person's cell under a text number shows.
  tax_forms::ResultatTabelKontekst kontekst_{};
  tax_forms::ResultatVindueModel Vindue(tax_forms::ResultatVindueArt art) {
    kontekst_.KontoTekstFil = std::string(QUAREL_RUNTIME_DIR) + "/QuarelRada2014.kto";
    return tax_forms::ResultatVindueModel(art, b(), kontekst_);
  }
  static double Vist(const tax_forms::ResultatVindueModel& m, int side, std::int32_t nr, int person) {
    const tax_forms::ResultatRaekke* r = m.FindRaekke(side, nr);
    EXPECT_NE(r, nullptr) << nr;
    return r == nullptr ? 0 : std::get<double>(tax_forms::ResultatCelleData(person, {}, *r));
  }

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
  EXPECT_EQ(Antal(l, "Aktieindkomst, aktier ikke optaget til handel"), 0);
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

// Fees of 50,000 beside the salary are income with their 8 % contribution, never tax paid. Contribution
// 32,000 + 4,000; personal income 368,000 + 46,000 = 414,000; taxable income 389,000 after the employment
// deduction of 25,000. Bottom tax 6.83 % of 371,200 = 25,353; health contribution 5 % of 346,200 = 17,310;
// municipal tax 23.8 % of 346,200 = 82,396; no green check above 386,733. Tax 161,059, paid the A tax of
// 100,000 and the contribution of 32,000 withheld: 132,000, residual tax 29,059.
TEST_F(Statements, FeesAreIncomeAndNeverCountAsTaxPaid) {
  Kunde(Enlig(), [](customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1210", 1, 50'000);
    SaetBeloeb(skat, "1131", 1, 100'000);
    SaetBeloeb(skat, "1358", 1, 32'000);
  });
  const tax_calc::ResultatPerson& r = b().R3[1];
  EXPECT_EQ(r.ArbejdsmBidr, 36'000);
  EXPECT_EQ(r.SamletSkat, 161'059);
  EXPECT_EQ(r.BetaltSkat, 132'000);
  EXPECT_EQ(r.Rest, 29'059);
  const Linjer l = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  EXPECT_TRUE(test::Har(LinjeMed(l, "Betalt skat i alt"), "132.000")) << LinjeMed(l, "Betalt skat i alt");
  EXPECT_TRUE(test::Har(LinjeMed(l, "Honorarer og vederlag efter AM-bidrag"), "46.000"));
  EXPECT_EQ(Antal(l, "Værdi af personalegoder"), 0);
  EXPECT_TRUE(test::Har(LinjeMed(l, "Restskat  "), "29.059")) << LinjeMed(l, "Restskat  ");
  // Withheld taxes this calculation has no amount for print no line of 0.
  EXPECT_EQ(Antal(l, "Indeholdt udbytteskat, øvrig"), 0);
  EXPECT_EQ(Antal(l, "Indeholdt skat, øvrig"), 0);
  const Linjer uk = Udskriv(UdskrivAarsopgoerelseTil, 1, 1);
  EXPECT_TRUE(test::Har(LinjeMed(uk, "Fees and remuneration after labour-market contribution"), "46,000"));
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

// Each tax value of the personal allowance is the allowance times the rate, in whole kroner: for a wage of
// 304,900 in Aarhus (24.40 %) 42,800 x 6.83 % = 2,923.24, x 5 % = 2,140 and x 24.40 % = 10,443.20, which make
// 15,506.44 and round to 15,506 as the three do. (The bottom tax falls from 19,158.70 to 16,235.46 and the
// municipal tax from 62,752.65 to 52,309.45: 2,924 and 10,444 between the rounded taxes.)
TEST_F(Statements, TheAllowancesTaxValuesAreTheAllowanceAtEachRate) {
  customer_data::StamdataRecType sd = Enlig();
  sd.SetSelvDef(1, true);
  sd.SetPct1(1, 24.40);
  sd.SetPct2(1, 0);
  Kunde(sd, [](customer_data::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "1201", 1, 304'900); });
  for (const UdskriftsRutine& rutine :
       {UdskriftsRutine(UdskrivAarsopgoerelseTil), UdskriftsRutine(UdskrivForskudsOpgoerelseTil)}) {
    const Linjer l = Udskriv(rutine, 1, 0);
    for (const auto& [skat, vaerdi] :
         {std::pair{"bundskat", "-2.923"}, {"sundhedsbidrag", "-2.140"}, {"kommune- og kirkeskat", "-10.443"}}) {
      const std::string linje = LinjeMed(l, std::string("Skatteværdi af personfradrag, ") + skat + ", eget");
      EXPECT_TRUE(test::Har(linje, vaerdi)) << linje;
    }
  }
}

// The amount of a line whose caption, without leading blanks, is exactly the text, or nothing: a caption
// that also starts longer captions ("Personlig indkomst") picks its own lines.
std::optional<std::string> BeloebEfter(const std::string& s, const std::string& tekst) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos || s.compare(a, tekst.size(), tekst) != 0) return std::nullopt;
  const auto z = s.find_last_not_of(' ');
  const auto efter = s.find_first_not_of(' ', a + tekst.size());
  // The caption is followed by blanks and then only the amount.
  if (efter == std::string::npos || efter == a + tekst.size()) return std::nullopt;
  const std::string rest = s.substr(efter, z - efter + 1);
  if (rest.find_first_not_of("-.,0123456789") != std::string::npos) return std::nullopt;
  return rest;
}

// The amounts, in print order, of the lines whose caption is exactly the text.
std::vector<std::string> BeloebFor(const Linjer& l, const std::string& tekst) {
  std::vector<std::string> beloeb;
  for (const std::string& s : l)
    if (const auto b = BeloebEfter(s, tekst)) beloeb.push_back(*b);
  return beloeb;
}
using V = std::vector<std::string>;

// The deduction is the only one, so the block's total is the same amount with the same sign as its line.
TEST_F(Statements, TheDeductionsTotalHasTheSignOfItsLinesInBothStatements) {
  Kunde(Enlig());
  for (const auto& udskriv :
       {UdskriftsRutine(UdskrivAarsopgoerelseTil), UdskriftsRutine(UdskrivForskudsOpgoerelseTil)}) {
    const Linjer l = Udskriv(udskriv, 1, 0);
    EXPECT_TRUE(test::Har(LinjeMed(l, "Beskæftigelsesfradrag"), "-25.000")) << LinjeMed(l, "Beskæftigelsesfradrag");
    EXPECT_EQ(BeloebFor(l, "Ligningsmæssige fradrag"), V{"-25.000"});
  }
}

// A wage of 200,000 in Aarhus with a transport deduction of 10,000: the income is below 253,200, so the
// deduction grows by 37 % of itself, 3,700 (at most 8,900), which has nothing to do with where the person
// lives.
TEST_F(Statements, TheRaisedTransportDeductionIsForALowIncome) {
  customer_data::StamdataRecType sd = Enlig();
  sd.SetSkatKomNr(1, 751);
  Kunde(sd, [](customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 200'000);
    SaetBeloeb(skat, "0417", 1, 10'000);
  });
  const Linjer l = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  EXPECT_EQ(BeloebFor(l, "Forhøjet befordringsfradrag, lav indkomst"), V{"-3.700"});
  EXPECT_EQ(Antal(l, "yderkommuner"), 0);
}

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
  // The wage is captioned as the contribution base has it, and after the contribution as what it is.
  EXPECT_EQ(BeloebFor(l, "Lønindkomst"), V{"399.350"});
  EXPECT_EQ(BeloebFor(l, "Lønindkomst efter AM-bidrag"), V{"368.052"});
  EXPECT_EQ(BeloebFor(l, "Personlig indkomst"), V{"376.502"});
  const Linjer uk = Udskriv(UdskrivAarsopgoerelseTil, 1, 1);
  EXPECT_EQ(BeloebFor(uk, "Salary"), V{"399,350"});
  EXPECT_EQ(BeloebFor(uk, "Salary after labour-market contribution"), V{"368,052"});

  const Linjer f = Udskriv(UdskrivForskudsOpgoerelseTil, 1, 0);
  EXPECT_EQ(BeloebFor(f, "Fri telefon, ægtefællens rabat"), V{"-650"});
  EXPECT_EQ(BeloebFor(f, "Indskud på aldersopsparing over loftet"), V{"9.100"});
  EXPECT_EQ(BeloebFor(f, "Lønindkomst efter AM-bidrag"), V{"368.052"});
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
  // The result window shows the same parts under the same numbers: the business's own 150,000 - 10,000,
  // no spouse's share, fields 0280 and 0292, and the wage in the first group.
  const tax_forms::ResultatVindueModel m = Vindue(tax_forms::ResultatVindueArt::Specifikation);
  EXPECT_EQ(Vist(m, 2, 15005, 1), 140'000);
  EXPECT_EQ(Vist(m, 2, 15006, 1), 0);
  EXPECT_EQ(Vist(m, 2, 15009, 1), 20'000);
  EXPECT_EQ(Vist(m, 2, 15001, 1), 400'000);
  for (std::int32_t nr : {15008, 15023, 15024}) EXPECT_EQ(Vist(m, 2, nr, 1), 0) << nr;
  // The total of the wage and the business base, 400,000 + 160,870, as the statement has it.
  EXPECT_EQ(BeloebFor(l, "Grundlag for arbejdsmarkedsbidrag"), V{"560.870"});
  EXPECT_EQ(Vist(m, 2, 15015, 1), 560'870);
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
  const Linjer d = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  const V detaljeret = BeloebFor(d, "Nettokapitalindkomst");
  EXPECT_FALSE(detaljeret.empty());
  for (const std::string& v : detaljeret) EXPECT_EQ(v, "10.000");
  // The factor that made the amounts of 184 days whole-year amounts: 365 / 184 = 1.98370.
  EXPECT_EQ(BeloebFor(l, "Omregningsfaktor"), V{"1,9837"});
  EXPECT_EQ(BeloebFor(f, "Omregningsfaktor"), V{"1,9837"});
  EXPECT_EQ(BeloebFor(d, "Omregningsfaktor"), V{"1,9837"});
}

// Person 1 has no income and a set-off amount of 20,000 (field 0945, counted among the taxes paid with
// the green check of 1,300 and its supplement of 280 for a low income); person 2 owes tax on the wage.
// Living together, the set-off amount covers person 2's tax; apart, it stays with person 1 unused. Either
// way person 1 gets the green check back.
TEST_F(Statements, TheSetOffAmountShowsUnderOneNumberEverywhereAndTheResidualTaxAddsUp) {
  struct Tilfaelde {
    bool samlevende;
    const char* egen;  // the caption of person 1's 20,000
  };
  Kunde(Par(), [](customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 0);
    SaetBeloeb(skat, "0945", 1, 20'000);
  });
  for (const Tilfaelde& t : {Tilfaelde{true, "Overført til ægtefælle"}, Tilfaelde{false, "Ikke udnyttet modregning"}}) {
    b().Stamdata.SetSamlevAegte(t.samlevende);
    ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
    const Linjer aarsopg1 = Udskriv(UdskrivAarsopgoerelseTil, 1, 0), aarsopg2 = Udskriv(UdskrivAarsopgoerelseTil, 2, 0);
    EXPECT_EQ(BeloebFor(aarsopg1, t.egen), V{"20.000"}) << t.egen;
    EXPECT_EQ(BeloebFor(aarsopg2, "Modtaget fra ægtefælle"), t.samlevende ? V{"-20.000"} : V{}) << t.egen;
    for (const char* anden : {"Overført til ægtefælle", "Ikke udnyttet modregning", "Modtaget fra ægtefælle"})
      if (std::string(anden) != t.egen) {
        EXPECT_TRUE(BeloebFor(aarsopg1, anden).empty()) << anden;
      }
    EXPECT_EQ(Antal(aarsopg1, "CFC-skat dækket"), 0);

    // The detailed calculation's residual tax, person 1's column first: the lines above the residual tax
    // add up to it.
    const Linjer d = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
    const auto fra = std::find_if(d.begin(), d.end(),
                                  [](const std::string& s) { return test::Har(s, "Restskat eller overskydende skat:"); });
    ASSERT_NE(fra, d.end());
    const Linjer rest(fra, std::min(fra + 12, d.end()));
    const auto kolonner = [&](const std::string& tekst) {
      const std::string linje = LinjeMed(rest, tekst);
      std::vector<long> v;
      if (linje.empty()) return std::vector<long>{0, 0};
      std::istringstream in(linje.substr(linje.find(tekst) + tekst.size()));
      for (std::string o; in >> o;) {
        o.erase(std::remove(o.begin(), o.end(), '.'), o.end());
        v.push_back(std::stol(o));
      }
      v.resize(2);
      return v;
    };
    EXPECT_EQ(kolonner(t.egen)[0], 20'000);
    if (t.samlevende) {
      EXPECT_EQ(kolonner("Modtaget fra ægtefælle")[1], -20'000);
    }
    for (std::size_t k = 0; k < 2; ++k) {
      long sum = 0;
      for (const char* linje : {"Skat i alt", "Betalt skat i alt", "Ikke udnyttet modregning", "Overført til ægtefælle",
                                "Modtaget fra ægtefælle"})
        sum += kolonner(linje)[k];
      EXPECT_EQ(sum, kolonner("Restskat/overskydende skat  ")[k]) << k << t.egen;
    }
    EXPECT_EQ(kolonner("Restskat/overskydende skat  ")[0], -1'580);

    // The final-tax page of the result window: the same amounts, and rows that add up to the residual tax.
    const tax_forms::ResultatVindueModel m = Vindue(tax_forms::ResultatVindueArt::IndkomstBeregning);
    EXPECT_EQ(Vist(m, 2, t.samlevende ? 13465 : 13464, 1), 20'000);
    if (t.samlevende) {
      EXPECT_EQ(Vist(m, 2, 13466, 2), -20'000);
    }
    for (int p = 1; p <= 2; ++p) {
      double sum = 0;
      for (const tax_forms::ResultatRaekke* r : m.VisteRaekker(2)) {
        if (r->Data.TekstNr == 13035) break;
        sum += std::get<double>(tax_forms::ResultatCelleData(p, {}, *r));
      }
      EXPECT_EQ(sum, Vist(m, 2, 13035, p)) << p << t.egen;
    }
  }
}

// A person liable from 1 July with a wage of 200,000 in the period and 400,000 for the whole year: the
// part-year block and the detailed calculation's part-year section both start from the whole year's
// personal income, 400,000 less the contribution of the period, 8 % of 200,000, and its taxable income,
// less the employment deduction's ceiling of 25,000.
TEST_F(Statements, PartYearBlocksShowTheWholeYearBasesUnderTheSameNumbers) {
  customer_data::StamdataRecType sd = Enlig();
  sd.SetSkplStart(1, base::DMYToDayNo(1, 7, 2014));
  Kunde(sd);
  b().SkatRec.SetBeloeb("1201", 1, 1, 200'000);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  const Linjer l = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  EXPECT_EQ(BeloebFor(l, "Personlig indkomst, beregningsgrundlag"), V{"384.000"});
  EXPECT_EQ(BeloebFor(l, "Skattepligtig indkomst, helår"), V{"359.000"});
  const Linjer d = Udskriv(UdskrivDetaljeretSkatteberegningTil, 1, 0);
  const auto fra = std::find_if(d.begin(), d.end(),
                                [](const std::string& s) { return test::Har(s, "Omregning af delårsindkomst:"); });
  ASSERT_NE(fra, d.end());
  const Linjer afsnit(fra, std::min(fra + 6, d.end()));
  EXPECT_EQ(BeloebFor(afsnit, "Beregningsgrundlag"), V{"384.000"});
  EXPECT_EQ(BeloebFor(afsnit, "Skattepligtig indkomst"), V{"359.000"});
}

// ---- the share income

// Amount lines with these exact captions appear, each first seen after the one before it.
bool IRaekkefoelge(const Linjer& l, const std::vector<std::string>& tekster) {
  auto fra = l.begin();
  for (const std::string& tekst : tekster) {
    fra = std::find_if(fra, l.end(), [&](const std::string& s) { return BeloebEfter(s, tekst).has_value(); });
    if (fra == l.end()) return false;
  }
  return true;
}

struct AktieForventning {
  const char* tekst;
  V beloeb;  // in print order over the share blocks; empty: no line
};

// A caption too long for its column goes on in lower case on the next line, which carries the amount: the two
// are joined into one line.
Linjer MedSamledeTekster(const Linjer& l) {
  Linjer samlet;
  for (const std::string& s : l) {
    const auto a = s.find_first_not_of(' ');
    const bool fortsat = a != std::string::npos && std::islower(static_cast<unsigned char>(s[a])) && !samlet.empty();
    if (fortsat)
      samlet.back() += " " + s.substr(a);
    else
      samlet.push_back(s);
  }
  return samlet;
}

void ForventAktielinjer(const Linjer& udskrift, const std::vector<AktieForventning>& forventet) {
  const Linjer l = MedSamledeTekster(udskrift);
  for (const AktieForventning& f : forventet) EXPECT_EQ(BeloebFor(l, f.tekst), f.beloeb) << f.tekst;
  EXPECT_EQ(Antal(l, "FEJL TEKST"), 0);
}

// 2014: Danish listed dividends of 5,000 kroner had 27 % dividend tax withheld, 1,350, and share income up
// to 49,200 kroner was taxed at 27 %: the share tax of 1,350 is paid by what was withheld.
TEST_F(Statements, ASinglesDanishDividendsPayTheirShareTaxThroughTheDividendTaxWithheld) {
  Kunde(Enlig(), [](customer_data::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0501", 1, 5'000); });
  EXPECT_EQ(b().SkatRec.Beloeb("0537", 1, 1), 5'000);
  EXPECT_EQ(b().SkatRec.Beloeb("1004", 1, 1), 1'350);
  EXPECT_EQ(b().SkatRec.Beloeb("0539", 1, 1), 0);  // tax withheld abroad: none
  const Linjer l = MedSamledeTekster(Udskriv(UdskrivAarsopgoerelseTil, 1, 0));
  EXPECT_EQ(BeloebFor(l, "Udbytte af danske aktier optaget til handel på et reguleret marked, indberettet"),
            V{"5.000"});
  EXPECT_EQ(BeloebFor(l, "Aktieindkomst i alt"), V{"5.000"});
  EXPECT_EQ(BeloebFor(l, "Udbytteskat indeholdt"), V{"1.350"});
  EXPECT_EQ(BeloebFor(l, "Aktieskat, lav sats"), V{"1.350"});
  // The overview's row 537 is the share income of the calculation, not an amount from the accounts.
  const tax_forms::ResultatVindueModel m = Vindue(tax_forms::ResultatVindueArt::IndkomstBeregning);
  const tax_forms::ResultatRaekke* r537 = nullptr;
  for (int side = 0; side < m.AntalSider() && r537 == nullptr; ++side) r537 = m.FindRaekke(side, 537);
  ASSERT_NE(r537, nullptr);
  EXPECT_EQ(r537->Tekst, "Aktieindkomst i alt");
  EXPECT_EQ(std::get<double>(tax_forms::ResultatCelleData(1, {}, *r537)), 5'000);
}

TEST_F(Statements, ShareIncomeShowsTheLossesOfEarlierYearsAndTheGroup2LossThatItCovered) {
  Kunde(Enlig(), [](customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "0501", 1, 30'000);   // dividends
    SaetBeloeb(skat, "0849", 1, 8'000);    // loss of earlier years against share income
    SaetBeloeb(skat, "0890", 1, 2'000);    // loss of earlier years against group 2, then group 1
    SaetBeloeb(skat, "0312", 1, -15'000);  // loss on unlisted shares (group 2)
  });
  // 30,000 less 8,000 of 0849; 0890 finds no group-2 gain and takes 2,000; the group-2 loss of 15,000
  // takes 15,000 of the 20,000 left, and comes back into its own block.
  const std::vector<AktieForventning> forventet = {
      {"Udbytte af danske aktier optaget til handel på et reguleret marked, indberettet", {"30.000"}},
      {"Fremført tab modregnet", {"-8.000"}},
      {"Fremført tab modregnet i aktieindkomst", {"-2.000"}},
      {"Tab på aktier ikke optaget til handel modregnet", {"-15.000", "15.000"}},
      {"Gevinst/tab på aktier, ikke optaget til handel på et reguleret marked", {"-15.000"}},
      {"Aktieindkomst, aktier optaget til handel", {"5.000"}},
      {"Aktieindkomst, aktier ikke optaget til handel", {"0"}},
      {"Aktieindkomst i alt", {"5.000"}},
      {"Årets tab til fremførsel", {}},
  };
  const Linjer aar = Udskriv(UdskrivAarsopgoerelseTil, 1, 0);
  ForventAktielinjer(aar, forventet);
  EXPECT_TRUE(IRaekkefoelge(MedSamledeTekster(aar), {"Udbytte af danske aktier optaget til handel på et reguleret marked, indberettet", "Fremført tab modregnet",
                                  "Fremført tab modregnet i aktieindkomst",
                                  "Tab på aktier ikke optaget til handel modregnet", "Aktieindkomst, aktier optaget til handel",
                                  "Gevinst/tab på aktier, ikke optaget til handel på et reguleret marked", "Aktieindkomst, aktier ikke optaget til handel",
                                  "Aktieindkomst i alt"}));
  const Linjer forskud = Udskriv(UdskrivForskudsOpgoerelseTil, 1, 0);
  ForventAktielinjer(forskud, forventet);
  // The preliminary assessment lists the loss of the year before the losses of earlier years.
  EXPECT_TRUE(IRaekkefoelge(MedSamledeTekster(forskud), {"Udbytte af danske aktier optaget til handel på et reguleret marked, indberettet", "Tab på aktier ikke optaget til handel modregnet",
                                      "Fremført tab modregnet", "Fremført tab modregnet i aktieindkomst",
                                      "Aktieindkomst, aktier optaget til handel", "Gevinst/tab på aktier, ikke optaget til handel på et reguleret marked",
                                      "Aktieindkomst, aktier ikke optaget til handel", "Aktieindkomst i alt"}));
}

TEST_F(Statements, AShareLossAboveTheGainsIsCarriedForwardAndLeavesTheGroupAtZero) {
  Kunde(Enlig(), [](customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "0501", 1, 20'000);
    SaetBeloeb(skat, "0502", 1, -35'000);  // a loss of the year in group 1
    SaetBeloeb(skat, "0849", 1, 8'000);    // nothing left for it to take
  });
  // The loss takes the 20,000 of dividends; 15,000 of it is carried forward.
  const std::vector<AktieForventning> forventet = {
      {"Udbytte af danske aktier optaget til handel på et reguleret marked, indberettet", {"20.000"}},
      {"Gevinst/tab på aktier optaget til handel på et reguleret marked", {"-35.000"}},
      {"Årets tab til fremførsel", {"15.000"}},
      {"Fremført tab modregnet", {}},
      {"Aktieindkomst, aktier optaget til handel", {"0"}},
      {"Aktieindkomst i alt", {"0"}},
  };
  for (const UdskriftsRutine& rutine :
       {UdskriftsRutine(UdskrivAarsopgoerelseTil), UdskriftsRutine(UdskrivForskudsOpgoerelseTil)}) {
    const Linjer l = Udskriv(rutine, 1, 0);
    ForventAktielinjer(l, forventet);
    // Group 2 has no amount: its block is left out, the total of both groups is not.
    EXPECT_EQ(Antal(l, "Aktieindkomst, aktier ikke optaget til handel"), 0);
  }
}

TEST_F(Statements, SpousesShowTheShareLossesMovedBetweenThemEachInTheirOwnPrintout) {
  customer_data::StamdataRecType sd = Par();
  sd.SetSamlevAegte(true);
  Kunde(sd, [](customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "0502", 1, -10'000);  // person 1's loss of the year
    SaetBeloeb(skat, "1329", 1, 5'000);    // and a special loss of earlier years
    SaetBeloeb(skat, "0501", 2, 25'000);
    SaetBeloeb(skat, "0502", 2, 12'000);
  });
  b().SkatRec.SetToggle("0782", 1, 2);  // the special loss may go to the spouse
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  // Person 2's gains of 37,000 take person 1's loss of 10,000, then 5,000 of the special loss against
  // field 0502: 22,000 are left. Person 1 keeps nothing to carry forward.
  struct Tilfaelde {
    UdskriftsRutine rutine;
    std::uint8_t person;
    std::vector<AktieForventning> forventet;
  };
  const std::vector<Tilfaelde> tilfaelde = {
      {UdskrivAarsopgoerelseTil, 1,
       {{"Gevinst/tab på aktier optaget til handel på et reguleret marked", {"-10.000"}},
        {"Tab modregnet mellem ægtefæller", {"10.000"}},
        {"Særligt fremført tab modregnet hos ægtefællen", {}},
        {"Ægtefællens særlige fremførte tab modregnet", {}},
        {"Årets tab til fremførsel", {}},
        {"Aktieindkomst, aktier optaget til handel", {"0"}},
        {"Aktieindkomst i alt", {"0"}}}},
      {UdskrivAarsopgoerelseTil, 2,
       {{"Udbytte af danske aktier optaget til handel på et reguleret marked, indberettet", {"25.000"}},
        {"Gevinst/tab på aktier optaget til handel på et reguleret marked", {"12.000"}},
        {"Tab modregnet mellem ægtefæller", {"-10.000"}},
        {"Ægtefællens særlige fremførte tab modregnet", {"-5.000"}},
        {"Aktieindkomst, aktier optaget til handel", {"22.000"}},
        {"Aktieindkomst i alt", {"22.000"}}}},
      // The preliminary assessment shows the special loss with its owner, and not with the spouse.
      {UdskrivForskudsOpgoerelseTil, 1,
       {{"Gevinst/tab på aktier optaget til handel på et reguleret marked", {"-10.000"}},
        {"Tab modregnet mellem ægtefæller", {"10.000"}},
        {"Særligt fremført tab modregnet hos ægtefællen", {"-5.000"}},
        {"Aktieindkomst, aktier optaget til handel", {"0"}},
        {"Aktieindkomst i alt", {"0"}}}},
      {UdskrivForskudsOpgoerelseTil, 2,
       {{"Udbytte af danske aktier optaget til handel på et reguleret marked, indberettet", {"25.000"}},
        {"Tab modregnet mellem ægtefæller", {"-10.000"}},
        {"Særligt fremført tab modregnet hos ægtefællen", {}},
        {"Ægtefællens særlige fremførte tab modregnet", {}},
        {"Aktieindkomst, aktier optaget til handel", {"22.000"}},
        {"Aktieindkomst i alt", {"22.000"}}}},
  };
  for (std::size_t i = 0; i < tilfaelde.size(); ++i) {
    const Tilfaelde& t = tilfaelde[i];
    SCOPED_TRACE("case " + std::to_string(i) + ", person " + std::to_string(t.person));
    ForventAktielinjer(Udskriv(t.rutine, t.person, 0), t.forventet);
  }
  // The texts of the special loss moved to the spouse are there in English too.
  const Linjer uk = Udskriv(UdskrivForskudsOpgoerelseTil, 1, 1);
  const std::string saerligt = LinjeMed(uk, "Special losses carried forward set off with the spouse");
  EXPECT_TRUE(test::Har(saerligt, "-5,000")) << saerligt;
  EXPECT_EQ(Antal(uk, "FEJL TEKST"), 0);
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
    EXPECT_TRUE(test::Har(LinjeMed(l, "Overskud af virksomhed, AM-bidragspligtigt"), "150.000"));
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

TEST_F(Statements, TaxCardDeductionsAreTheCalculationsFiguresPerPeriod) {
  Kunde(Enlig());
  tax_calc::ResultatPerson& r = b().R3[1];
  ASSERT_NE(r.SkattekortBeregnet, 0);
  ASSERT_GT(r.DagFradr, 0);
  // A daily deduction of 989,355 is stored truncated, 989, while the week, the fortnight and the month come
  // from the unrounded one: x 365 / 52 = 6.944,5, x 365 / 26 = 13.889,0 and x 365 / 12 = 30.092,9, where the
  // truncated day would give 6.942, 13.884 and 30.082.
  r.DagFradr = 989;
  r.UgeFradr = 6944;
  r.FjortendagsFradr = 13889;
  r.MdlFradr = 30092;
  const Linjer l = Udskriv(UdskrivForskudsOpgoerelseTil, 1, 0);
  EXPECT_GE(Antal(l, "Forskudsopgørelse 2014"), 1);
  EXPECT_EQ(AntalOverskrifter(l, "Skattekort"), 1);
  const std::string fradrag = LinjeMed(l, "Fradrag ");
  for (const char* v : {"989", "6.944", "13.889", "30.092"})
    EXPECT_TRUE(test::Har(fradrag, v)) << fradrag << " lacks " << v;
  for (const char* v : {"6.942", "13.884", "30.082"}) EXPECT_FALSE(test::Har(fradrag, v)) << fradrag;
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

// ---- an undivided estate

// A printed whole number ("-12.590") as a number.
long Tal(std::string t) {
  std::erase_if(t, [](char c) { return c == '.' || c == ','; });
  return std::stol(t);
}

// The amounts of the amount lines from the heading on, added up per amount column, and those of the line
// that has the total.
struct Blok {
  std::array<long, 3> sum{};
  std::array<long, 3> total{};
};
Blok BlokTil(const std::vector<test::Raekke>& raekker, const std::string& overskrift, const std::string& totalTekst) {
  Blok blok;
  auto r = std::find_if(raekker.begin(), raekker.end(), [&](const test::Raekke& x) {
    return !x.tekster.empty() && x.tekster[0].find(overskrift) != std::string::npos;
  });
  EXPECT_NE(r, raekker.end()) << overskrift;
  for (; r != raekker.end(); ++r) {
    if (r->stil != "LineBelobK1K2" || r->tekster.size() < 3) continue;
    const bool total = r->tekster[0].starts_with(totalTekst);
    for (std::size_t k = 1; k <= 2; ++k)
      if (const std::string& t = r->tekster[k];
          t.find_first_of("0123456789") != std::string::npos && t.find_first_not_of("-.,0123456789") == std::string::npos)
        (total ? blok.total : blok.sum)[k] += Tal(r->tekster[k]);
    if (total) return blok;
  }
  ADD_FAILURE() << "no line " << totalTekst;
  return blok;
}

class UndividedEstate : public Statements {
 protected:
  // The customer of the shared cases: person 1 died on 15 August 2014, the estate kept undivided by
  // person 2, the deceased's property value tax typed by hand. With a wage for person 1, which moves the
  // taxes off the fractions where a tax rounded before and after the allowance values falls a krone more
  // than the values rounded.
  void Sag(double loen1 = 0) {
    std::filesystem::copy_file(std::string(std::getenv("QUAREL_TEST_DATA")) + "/kunder/uskiftet-bo-1002.4D1",
                               Sti("1002.4D1"));
    Aabn("1002.4D1");
    for (int del = 1; del <= 2; ++del) b().SkatRec.SetBeloeb("1201", 1, del, loen1);
    ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  }
};

// The survivor carries the estate's taxes on whole-year bases and with them the deceased's part-year
// reductions, which the survivor's total takes off: the statement prints them and the result window shows
// them in the survivor's column.
TEST_F(UndividedEstate, TheSurvivorCarriesTheDeceasedsPartYearReductions) {
  Sag();
  const Linjer l = MedSamledeTekster(Udskriv(UdskrivAarsopgoerelseTil, 2, 0));
  EXPECT_EQ(BeloebFor(l, "Nedslag for delårsskattepligt, bundskat, topskat og udligningsskat"), V{"-12.590"});
  EXPECT_EQ(BeloebFor(l, "Nedslag for delårsskattepligt, sundhedsbidrag, kommune- og kirkeskat"), V{"-44.706"});
  const tax_forms::ResultatVindueModel m = Vindue(tax_forms::ResultatVindueArt::Specifikation);
  EXPECT_EQ(Vist(m, 1, 13520, 1), 0);
  EXPECT_EQ(Vist(m, 1, 13520, 2), -12'590);
  EXPECT_EQ(Vist(m, 1, 13521, 1), 0);
  EXPECT_EQ(Vist(m, 1, 13521, 2), -44'706);
}

TEST_F(UndividedEstate, TheSurvivorsTaxBlockAndTheIncomeTaxColumnsAddUp) {
  Sag(10);
  for (std::uint8_t sprog : {0, 1}) {
    std::vector<test::Raekke> raekker;
    Udskriv(UdskrivAarsopgoerelseTil, 2, sprog, &raekker);
    const Blok blok =
        BlokTil(raekker, sprog == 0 ? "Skatter:" : "Taxes:", sprog == 0 ? "Skat i alt inkl." : "Tax in total incl.");
    EXPECT_EQ(blok.sum[1], blok.total[2]) << int(sprog);
  }
  // The detailed calculation's tax summary, a column a person.
  std::vector<test::Raekke> raekker;
  Udskriv(UdskrivDetaljeretSkatteberegningTil, 2, 0, &raekker);
  const Blok oversigt = BlokTil(raekker, "Skatteoversigt:", "Skat i alt inkl.");
  for (std::size_t k = 1; k <= 2; ++k) EXPECT_EQ(oversigt.sum[k], oversigt.total[k]) << k;
  EXPECT_GT(oversigt.total[1] + oversigt.total[2], 0);
  // "Specifikation" > "Indkomstskat": each column's rows add up to its total.
  const tax_forms::ResultatVindueModel m = Vindue(tax_forms::ResultatVindueArt::Specifikation);
  for (int p = 1; p <= 2; ++p) {
    double sum = 0;
    for (const tax_forms::ResultatRaekke* r : m.VisteRaekker(1)) {
      if (r->Data.TekstNr == 18921) break;
      sum += std::get<double>(tax_forms::ResultatCelleData(p, {}, *r));
    }
    EXPECT_EQ(sum, Vist(m, 1, 18921, p)) << p;
  }
  EXPECT_GT(Vist(m, 1, 18921, 2), 0);
}

}  // namespace
}  // namespace quarel::tax_printouts
