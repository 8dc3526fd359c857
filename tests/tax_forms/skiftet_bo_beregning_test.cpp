// The estate statement: the input check, the saved business surplus, the items, the periods and the
// conclusions, with figures worked by hand from the 2014 rates.

#include "tax_forms/estate/skiftet_bo_beregning.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bo_fixture.h"

namespace quarel::tax_forms {
namespace {

using test::Dato;

// A deceased person 1 with the keys' inputs loaded: by default a taxable estate, accounting period from
// 01.01.2014, death on 31.03.2014, cut-off date 30.06.2014.
struct Opgoerelse {
  SkiftetBoPoster p;
  std::unique_ptr<customer_data::SkatRecType> skatRec = std::make_unique<customer_data::SkatRecType>();

  // The default dates give 90 days from 1 January through the day of death and 91 days from 1
  // April through 30 June, 181 in all. The expected months, allowances and shares rest on these
  // counts.
  explicit Opgoerelse(std::uint8_t art = kSkattepligtigtBo, DayNo regnskPerFra = Dato(1, 1, 2014),
                      DayNo doed = Dato(31, 3, 2014), DayNo skaering = Dato(30, 6, 2014)) {
    p.Noegler.SkiftetBoArt = art;
    p.Noegler.RegnskPerFra = regnskPerFra;
    p.Noegler.DoedDato = doed;
    p.Noegler.SkaeringsDato = skaering;
    p.Person.Virksomhedsordning = kVSO;
  }
  // Inputs must be set before the call. The result is a reference into p, so another call on the
  // same object changes what an earlier reference shows.
  const SkiftetBoResultatRec& Beregn() {
    BeregnSkiftetBoOpgoerelse(1, 2014, p, *skatRec, nullptr);
    return p.Resultat;
  }
};

TEST(SkiftetBoKontrol, TheFirstNegativeInputAndSurplusUnderKAOAreRefused) {
  // Each case sets one field through a pointer to member. The amount -0.4 would round to 0 and is
  // still refused, so the check must look at the unrounded value. Reserve1 may be negative, and
  // under KAO the 32 % surplus is accepted while those at 50 and 34 % are not.
  const struct {
    double SkiftetBoPersonRec::*felt;
    double beloeb;
    std::uint8_t ordning;
    std::uint16_t fejlNr;  // 0: accepted
    const char* tekst;
  } tilfaelde[] = {
      {&SkiftetBoPersonRec::Loenindkomst, -1, kVSO, 25101, "Lønindkomst må ikke være negativ"},
      {&SkiftetBoPersonRec::PensionerDagpenge, -0.4, kVSO, 25140, "Pensioner, dagpenge mv. må ikke være negativ"},
      {&SkiftetBoPersonRec::GrundlagAFSL40C, -5, kVSO, 25365, "Grundlag AFSL § 40 C må ikke være negativ"},
      {&SkiftetBoPersonRec::Engangsudgifter, -5, kVSO, 25513, "Engangsudgifter må ikke være negativ"},
      {&SkiftetBoPersonRec::Reserve1, -5, kVSO, 0, ""},
      {&SkiftetBoPersonRec::OpsparetOverskud50, 1, kKAO, 25902, "Opsparet overskud 50% udfyldes ikke når KAO er valgt"},
      {&SkiftetBoPersonRec::OpsparetOverskud34, 1, kKAO, 25904, "Opsparet overskud 34% udfyldes ikke når KAO er valgt"},
      {&SkiftetBoPersonRec::OpsparetOverskud32, 1, kKAO, 0, ""},
      {&SkiftetBoPersonRec::OpsparetOverskud50, 1, kVSO, 0, ""},
  };
  for (const auto& t : tilfaelde) {
    // A fresh record for each case leaves the field under test as the only thing the check can
    // object to.
    SkiftetBoPersonRec rec{};
    rec.Virksomhedsordning = t.ordning;
    rec.*t.felt = t.beloeb;
    SkiftetBoFejl fejl;
    EXPECT_EQ(KontrollerSkiftetBoIndtastning(rec, fejl), t.fejlNr == 0) << t.tekst;
    EXPECT_EQ(fejl.FejlNr, t.fejlNr);
    EXPECT_EQ(fejl.Tekst, t.tekst);
    // The area is filled in for accepted input too, so it is FejlNr, not Omraade, that tells
    // whether something was wrong.
    EXPECT_EQ(fejl.Omraade, "Skiftet bo");
  }
  // The first in the check's order stops it, not the first in the record.
  SkiftetBoPersonRec rec{};
  // Three fields are negative but one number comes back. Reordering the checks would change which
  // error the user meets first.
  rec.Engangsindtaegter = -1;
  rec.Overgangssaldo = -1;
  rec.OpsparetOverskud38 = -1;
  SkiftetBoFejl fejl;
  EXPECT_FALSE(KontrollerSkiftetBoIndtastning(rec, fejl));
  EXPECT_EQ(fejl.FejlNr, 25686);
}

TEST(SkiftetBoKontrol, AFailureIsShownInTheErrorLayoutOfTheChecks) {
  test::BoKunde k;
  k.bo.Poster.Person.Loenindkomst = -100;
  // The check shows the message itself and also returns false, so the caller has nothing more to
  // show. Its argument is the person named in the text.
  EXPECT_FALSE(k.bo.KontrollerSkiftetBo(1));
  ASSERT_EQ(k.ui.shown.size(), 1u);
  EXPECT_EQ(k.ui.shown[0].kind, platform::MessageKind::Error);
  EXPECT_EQ(k.ui.shown[0].text,
            "Quarel:Zori 2014\r\n\r\nFejl 25101\r\nSkiftet bo\r\nPerson 1\r\n\r\nLønindkomst må ikke være negativ");
}

TEST(SkiftetBoOpsparing, SurplusAboveTheThresholdIsTaxedWithCreditForTheCompanyTax) {
  Opgoerelse o;
  o.p.Person.OpsparetOverskud25 = 150'000;
  o.Beregn();
  const SkiftetBoOpsparingRec& s = o.p.Opsparing;
  // Index 6 is the 25 % rate. The 150,000 is what was left after company tax, so the tax is
  // 150,000 x 25 / 75 = 50,000 and the gross amount 200,000.
  EXPECT_EQ(s.Skat[6], 50'000);
  EXPECT_EQ(s.Brutto[6], 200'000);
  EXPECT_EQ(s.BruttoIAlt, 200'000);
  EXPECT_EQ(s.Bundgraense, 155'000);
  // Only the part above the threshold is taxed: 200,000 - 155,000 = 45,000, at 50 % 22,500. The
  // company tax on that part, 45,000 x 25 % = 11,250, is credited, which leaves 11,250.
  EXPECT_EQ(s.Overskydende, 45'000);
  EXPECT_EQ(s.SkatAfOverskydende, 22'500);
  EXPECT_EQ(s.Fordelt[6], 45'000);
  EXPECT_EQ(s.Credit[6], 11'250);
  EXPECT_EQ(s.CreditIAlt, 11'250);
  EXPECT_EQ(s.NettoSkat, 11'250);
  // The income takes up the excess of 45,000, neither the gross 200,000 nor the 150,000 typed in.
  EXPECT_EQ(o.p.Indkomst.OpsparingVSO, 45'000);
  EXPECT_EQ(o.p.Indkomst.Virksomhed, 45'000);
  EXPECT_EQ(o.p.Resultat.OpsparingCredit, 11'250);
}

TEST(SkiftetBoOpsparing, TheExcessIsTakenFromTheLowestRateFirst) {
  Opgoerelse o;
  o.p.Person.OpsparetOverskud25 = 75'000;  // gross 100,000
  o.p.Person.OpsparetOverskud50 = 50'000;  // gross 100,000
  o.Beregn();
  const SkiftetBoOpsparingRec& s = o.p.Opsparing;
  EXPECT_EQ(s.Skat[0], 50'000);
  EXPECT_EQ(s.Overskydende, 45'000);
  // The 100,000 gross at 25 % covers the whole excess, so nothing is taken at index 0, the 50 %
  // rate. The order matters for the credit: 45,000 taken at 50 % would give 22,500 instead of
  // 11,250.
  EXPECT_EQ(s.Fordelt[6], 45'000);
  EXPECT_EQ(s.Fordelt[0], 0);
  EXPECT_EQ(s.CreditIAlt, 11'250);

  // A gross amount of 100,000 is below the 155,000. The tax and gross amount are still worked out,
  // but there is no excess and so no credit.
  Opgoerelse under;
  under.p.Person.OpsparetOverskud25 = 75'000;
  under.Beregn();
  EXPECT_EQ(under.p.Opsparing.Skat[6], 25'000);
  EXPECT_EQ(under.p.Opsparing.Brutto[6], 100'000);
  EXPECT_EQ(under.p.Opsparing.Overskydende, 0);
  EXPECT_EQ(under.p.Opsparing.CreditIAlt, 0);
}

TEST(SkiftetBoOpsparing, UnderKAOTheSurplusIsNotGrossedUp) {
  Opgoerelse o;
  o.p.Person.Virksomhedsordning = kKAO;
  o.p.Person.OpsparetOverskud32 = 10'000;
  // The calculation is called without the input check, which would refuse a 34 % surplus under
  // KAO.
  o.p.Person.OpsparetOverskud34 = 20'000;
  o.Beregn();
  // Index 3 is the 32 % rate and index 2 the 34 % rate. Grossing up would turn 10,000 into 10,000
  // / 0.68, about 14,706; here the gross amount stays as typed, even where a tax of 3,200 is
  // worked out.
  EXPECT_EQ(o.p.Opsparing.Skat[3], 3'200);
  EXPECT_EQ(o.p.Opsparing.Brutto[3], 10'000);
  EXPECT_EQ(o.p.Opsparing.Skat[2], 0);
  EXPECT_EQ(o.p.Opsparing.Brutto[2], 20'000);
  EXPECT_EQ(o.p.Opsparing.BruttoIAlt, 30'000);
}

TEST(SkiftetBoPoster, TaxFreePartsOfGratuitiesAndGifts) {
  // The gratuity is free up to 8,000, so 10,000 leaves 2,000 to tax and exactly 8,000 leaves
  // nothing. Of the 30,000 in gifts, 15 % or 4,500 is taxable.
  const struct {
    double jubilaeum, gaver;
    double jubilaeumFri, jubilaeumSkattepligtig, gaveFri, gaveSkattepligtig;
  } tilfaelde[] = {
      {10'000, 0, 8'000, 2'000, 0, 0},
      {8'000, 30'000, 8'000, 0, 25'500, 4'500},
  };
  for (const auto& t : tilfaelde) {
    Opgoerelse o;
    o.p.Person.Jubilaeumsgratiale = t.jubilaeum;
    o.p.Person.Haedersgaver = t.gaver;
    o.Beregn();
    const SkiftetBoIndkomstRec& i = o.p.Indkomst;
    EXPECT_EQ(i.JubilaeumFri, t.jubilaeumFri);
    EXPECT_EQ(i.JubilaeumSkattepligtig, t.jubilaeumSkattepligtig);
    EXPECT_EQ(i.HaedersgaveFri, t.gaveFri);
    EXPECT_EQ(i.HaedersgaveSkattepligtig, t.gaveSkattepligtig);
    EXPECT_EQ(i.LoenIndkomst, t.jubilaeumSkattepligtig + t.gaveSkattepligtig);
  }
}

TEST(SkiftetBoPoster, ShareIncomeIsTaxedAtTwoRatesAfterSetOffOfANegativeIncome) {
  // The rates are 27 and 42 %. Of 60,000, 49,200 x 27 % = 13,284 and 10,800 x 42 % = 4,536. A
  // set-off of 20,000 leaves 40,000, all at the low rate: 10,800. In the last case the set-off
  // stops at the 30,000 of dividends, though the negative income is 40,000.
  const struct {
    double udbytte, fradrag;
    double modregnet, lav, hoej, udbytteskat;
  } tilfaelde[] = {
      {60'000, 0, 0, 13'284, 4'536, 16'200},
      {60'000, 20'000, 20'000, 10'800, 0, 16'200},
      {30'000, 40'000, 30'000, 0, 0, 8'100},
  };
  for (const auto& t : tilfaelde) {
    Opgoerelse o;
    o.p.Person.Udbytte1 = t.udbytte;
    o.p.Person.Befordring = t.fradrag;
    const SkiftetBoResultatRec& r = o.Beregn();
    // The share income is kept as it was before the set-off, which stands beside it with the
    // opposite sign. The withheld tax is not reduced either: 60,000 gives 16,200 with and without
    // a set-off.
    EXPECT_EQ(o.p.Aktie.Aktieindkomst, t.udbytte);
    EXPECT_EQ(r.ModregnetNegativ, t.modregnet);
    EXPECT_EQ(o.p.Aktie.Modregnet, -t.modregnet);
    // The rates have no exact binary form, so these products are compared with a tolerance.
    EXPECT_NEAR(r.AktieskatLav, t.lav, 1e-6);
    EXPECT_NEAR(r.AktieskatHoej, t.hoej, 1e-6);
    // 27 % of the dividends was withheld and is credited.
    EXPECT_EQ(r.Udbytteskat, t.udbytteskat);
  }
}

TEST(SkiftetBoPoster, ANegativeIncomeIsValuedForATaxableEstate) {
  Opgoerelse o;
  o.p.Person.Befordring = 20'000;
  const SkiftetBoResultatRec& r = o.Beregn();
  EXPECT_EQ(r.Beregningsgrundlag, -20'000);
  // The negative income is valued at 30 %: 20,000 gives 6,000, and with no tax to meet, all of it
  // is paid back. The conclusion number 25902 is not the input error 25902 of the check.
  EXPECT_EQ(r.NegativVaerdi, 6'000);
  EXPECT_EQ(r.Boskat, 0);
  EXPECT_EQ(r.Overbetalt, 6'000);
  EXPECT_EQ(r.Konklusion[0], 25902);
  EXPECT_EQ(r.Konklusion[1], 25903);
  EXPECT_EQ(r.Tilbage, 6'000);

  Opgoerelse fritaget(kSkattefritagetBo);
  fritaget.p.Person.Befordring = 20'000;
  EXPECT_EQ(fritaget.Beregn().NegativVaerdi, 0);
}

TEST(SkiftetBoPerioder, ATaxExemptEstateHasNoAllowanceAfterTheDeath) {
  Opgoerelse o(kSkattefritagetBo);
  o.p.Person.Loenindkomst = 100'000;
  const SkiftetBoResultatRec& r = o.Beregn();
  // The cut-off date is still 30 June, but for this kind the days after the death do not count.
  // The tax is 100,000 x 50 % = 50,000, less 3 x 2,000.
  EXPECT_EQ(o.p.Noegler.DageEfterDoed, 0);
  EXPECT_EQ(o.p.Noegler.DageIAar, 90);
  EXPECT_EQ(r.MaanederEfter, 0);
  EXPECT_EQ(r.FradragPrMaanedEfter, 0);
  EXPECT_EQ(r.FradragEfter, 0);
  EXPECT_EQ(r.MaanederFoer, 3);
  EXPECT_EQ(r.FradragFoer, 6'000);
  EXPECT_EQ(r.SkatEfterFradrag, 44'000);
}

TEST(SkiftetBoPerioder, APeriodFromAnEarlierYearCountsTheIncomeYearsShare) {
  const struct {
    DayNo doed, skaering;
    std::int32_t dageIAlt;
    double indkomst, fradrag;
  } tilfaelde[] = {
      // 01.07.2013 to 31.03.2014 before the death and 91 days after it; 181 of the 365 in 2014. The
      // one-off income counts in full.
      {Dato(31, 3, 2014), Dato(30, 6, 2014), 365, 10'000 + 181'000, 1'810},
      // The dates are not typed in yet: no days, no income for the period.
      {0, 0, 0, 0, 0},
  };
  for (const auto& t : tilfaelde) {
    Opgoerelse o(kSkattepligtigtBo, Dato(1, 7, 2013), t.doed, t.skaering);
    o.p.Person.Loenindkomst = 375'000;
    o.p.Person.Engangsindtaegter = 10'000;
    o.p.Person.Befordring = 3'650;
    o.Beregn();
    EXPECT_EQ(o.p.Noegler.DageIAlt, t.dageIAlt);
    // The total includes the one-off 10,000. The remaining 365,000 is shared by days, 365,000 x
    // 181 / 365 = 181,000, and the 10,000 is added back whole. The deduction is shared alike:
    // 3,650 x 181 / 365 = 1,810.
    EXPECT_EQ(o.p.Indkomst.IndkomstIAlt, 375'000);
    EXPECT_EQ(o.p.Indkomst.IndkomstPeriode, t.indkomst);
    EXPECT_EQ(o.p.Indkomst.FradragPeriode, t.fradrag);
    // Without dates DageIAlt is 0, and a share by days would divide by it. The amount to pay must
    // still be a finite number.
    EXPECT_TRUE(std::isfinite(o.p.Resultat.AtBetale));
  }
}

TEST(SkiftetBoPerioder, AnUnknownEstateKindKeepsNoDaysOfTheLastPerson) {
  Opgoerelse o;
  o.Beregn();
  EXPECT_EQ(o.p.Noegler.DageEfterDoed, 91);
  EXPECT_EQ(o.p.Noegler.DageIAar, 181);
  // The 91 and 181 days of the first run are still in p here. The calculation has to clear them
  // itself, or they would be carried over to the next statement.
  o.p.Noegler.SkiftetBoArt = 0;
  o.Beregn();
  EXPECT_EQ(o.p.Noegler.DageEfterDoed, 0);
  EXPECT_EQ(o.p.Noegler.DageIAar, 0);
  EXPECT_EQ(o.p.Resultat.Konklusion, (std::array<std::uint16_t, 5>{}));
}

TEST(SkiftetBoOpgoerelse, ATaxableEstateWorkedByHand) {
  Opgoerelse o;
  o.p.Person.Loenindkomst = 300'000;
  o.p.Person.AMBidragLoen = 24'000;
  o.p.Person.ASkat = 80'000;
  const SkiftetBoResultatRec& r = o.Beregn();
  EXPECT_EQ(o.p.Noegler.DageFoerDoed, 90);
  EXPECT_EQ(o.p.Noegler.DageEfterDoed, 91);
  EXPECT_EQ(o.p.Noegler.DageIAlt, 181);
  // The labour market contribution comes off first: 300,000 - 24,000 = 276,000, and half of that
  // is the estate tax of 138,000.
  EXPECT_EQ(o.p.Indkomst.LoenIndkomst, 276'000);
  EXPECT_EQ(r.SkattepligtigIndkomst, 276'000);
  EXPECT_EQ(r.Beregningsgrundlag, 276'000);
  EXPECT_EQ(r.Boskat, 138'000);
  EXPECT_EQ(r.MaanederEfter, 3);
  EXPECT_EQ(r.FradragPrMaanedEfter, 5'300);
  EXPECT_EQ(r.FradragEfter, 15'900);
  EXPECT_EQ(r.MaanederFoer, 3);
  EXPECT_EQ(r.FradragPrMaanedFoer, 2'000);
  EXPECT_EQ(r.FradragFoer, 6'000);
  // The allowances are 15,900 + 6,000 = 21,900, which leaves 116,100. With no share income and
  // nothing in field 0576 the next two totals repeat it, and 80,000 already paid leaves 36,100.
  EXPECT_EQ(r.SkatEfterFradrag, 116'100);
  EXPECT_EQ(r.SkatInklAktieskat, 116'100);
  EXPECT_EQ(r.SkatEfter0576, 116'100);
  EXPECT_EQ(r.BetaltIAlt, 80'000);
  EXPECT_EQ(r.Restskat, 36'100);
  EXPECT_EQ(r.Overbetalt, 0);
  EXPECT_EQ(r.Konklusion, (std::array<std::uint16_t, 5>{25901, 0, 0, 0, 0}));
  EXPECT_EQ(r.AtBetale, 36'100);
  EXPECT_EQ(r.Tilbage, 0);
}

TEST(SkiftetBoOpgoerelse, TaxReturnFieldsOfThePersonEnterTheStatement) {
  Opgoerelse o;
  customer_data::SkatRecType& rec = *o.skatRec;
  rec.SetBeloeb("0274", 1, 1, 100'000);
  rec.SetBeloeb("0272", 1, 1, 2'000);
  rec.SetBeloeb("0267", 1, 1, 1'000);
  rec.SetBeloeb("0453", 1, 1, 4'000);
  rec.SetBeloeb("0454", 1, 1, 3'000);
  rec.SetBeloeb("0465", 1, 1, 1'000);
  rec.SetBeloeb("0576", 1, 1, 500);
  rec.SetBeloeb("0274", 2, 1, 99'000);  // the other person's
  rec.SetBeloeb("0274", 1, 2, 99'000);  // the whole-year cell
  const SkiftetBoResultatRec& r = o.Beregn();
  EXPECT_EQ(o.p.Person.Felt0272Og0267, 3'000);
  EXPECT_EQ(o.p.Indkomst.NettoPeriode, 99'000);
  // The 3,000 of field 0454 is split into 1,000 set off and 2,000 left over. The rest is taken
  // from the net 99,000, so 97,000 is taxed at 50 %.
  EXPECT_EQ(o.p.Indkomst.Felt0454Modregnet, 1'000);
  EXPECT_EQ(o.p.Indkomst.Felt0454Rest, 2'000);
  EXPECT_EQ(r.SkattepligtigIndkomst, 97'000);
  EXPECT_EQ(r.Boskat, 48'500);
  EXPECT_EQ(r.SkatEfterFradrag, 26'600);  // less 21,900 of allowances
  // Field 0576 comes off after the allowances: 26,600 - 500 = 26,100.
  EXPECT_EQ(r.Modregning0576, 500);
  EXPECT_EQ(r.SkatEfter0576, 26'100);
}

TEST(SkiftetBoOpgoerelse, ConclusionsOfATaxExemptEstate) {
  // The two limits work differently. Of a residual tax of 40,000 only 6,700, the part above
  // 33,300, is collected, while an overpayment of 3,000 is above its limit and is repaid whole.
  // The repayment is not 9,000, since the 6,000 of allowances cannot bring the tax below zero.
  const struct {
    double loen, aSkat;
    std::array<std::uint16_t, 5> konklusion;
    double atBetale, tilbage;
  } tilfaelde[] = {
      // 50 % of the income less 3 months x 2,000 before the death.
      {72'000, 0, {25913, 0, 0, 0, 0}, 0, 0},       // residual tax 30,000, below 33,300
      {92'000, 0, {25917, 25915, 0, 0, 0}, 6'700, 0},  // 40,000: the part above 33,300 is collected
      {0, 3'000, {25912, 0, 0, 0, 0}, 0, 3'000},     // overpaid from 2,900 is paid back
      {0, 2'000, {25914, 0, 0, 0, 0}, 0, 0},         // a smaller amount is not
  };
  for (const auto& t : tilfaelde) {
    Opgoerelse o(kSkattefritagetBo);
    o.p.Person.Loenindkomst = t.loen;
    o.p.Person.ASkat = t.aSkat;
    const SkiftetBoResultatRec& r = o.Beregn();
    EXPECT_EQ(r.Konklusion, t.konklusion) << t.loen << " " << t.aSkat;
    EXPECT_EQ(r.AtBetale, t.atBetale);
    EXPECT_EQ(r.Tilbage, t.tilbage);
  }
}

}  // namespace
}  // namespace quarel::tax_forms
