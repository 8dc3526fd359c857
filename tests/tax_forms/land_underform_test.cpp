// The foreign income and wealth form of one country component, on the program's work areas.
#include <gtest/gtest.h>

#include "customer_data/felt_katalog.h"
#include "customer_data/udland_obj.h"
#include "customer_data/udland_rec.h"
#include "customer_data/work_areas.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_forms/estate/skiftet_bo_regler.h"
#include "tax_forms/foreign/land_underform.h"
#include "tax_forms/input_vindue_fixture.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
namespace ld = customer_data::land;
using platform::Answer;

// Rows of a treaty country's form.
constexpr int kLoen = 15, kHonorar = 16, kSocialPension = 17, kSocialAndel = 18, kAnden = 27, kUnotUdbytte = 40,
              kNotUdbytte = 42, kBeregnetUdbytteskat = 45, kBetaltUdbytteskat = 47, kUdbytte = 50, kRenteInd = 51,
              kRenteUdg = 52, kStdLn = 61, kKapitalafkast = 74, kRentekorrektion = 76, kSkatVirksomhed = 94,
              kSkatUdbytte = 95, kSkatPensionSo = 101, kSkatIOevrigt = 102, kAMIndeholdt = 105;
// The numbers go into kLandId. Land() does not derive the relief method or the percentage from
// them, so a test must pass values that suit the country, as the one for kNorgeEksemption does
// with 1 and 0.
constexpr int kTyskland = 29, kCypern = 9, kCanada = 8, kNorgeEksemption = 44;

// A test sets the customer with Kunde(), fills block 5 with Land() or writes to rec directly, and
// then opens the form with Aaben(). What is written to rec must be there before the form it is
// meant for is opened. Results are read back through Record(), which asks the form to deliver its
// data.
class LandUnderformTest : public testutil::InputVindueMiljoe {
 protected:
  cd::TSUdlandObj kunde;
  // Shared by the forms a test opens one after the other, so amounts written for the first are
  // still there for the next unless they are overwritten.
  cd::UdlandRecType rec;

  // Component 5 for a treaty country, with its relief method and dividend percentage.
  void Land(int nr, int metode = 3, int mxUdbytte = 15) {
    // The block gives access to the bytes of rec and is no copy: what is set through it is what
    // Aaben() later hands to the form.
    cd::UdlandBlok blok = rec.Blok(5);
    blok.SetHeltal(ld::kLandId, nr);
    blok.SetByte(ld::kIndkLempelse, static_cast<std::uint8_t>(metode));
    blok.SetHeltal(ld::kMxUdbtt, mxUdbytte);
  }
  // Component 4 differs from the others in two of the arguments, the flag and the number 31
  // instead of 32, and both are derived from komponent here so that they cannot disagree.
  std::unique_ptr<LandUnderform> Aaben(int komponent = 5, std::uint16_t ordning = 0, bool fraLandeDialog = false) {
    auto f = std::make_unique<LandUnderform>(b(), kunde, komponent == 4, komponent, rec, ordning, 2,
                                             komponent == 4 ? 31 : 32, fraLandeDialog);
    // Columns 3 and 6 are the amounts of person 1 and person 2, and rows 2 and 3 hold the period.
    // Valid dates are entered for both, since Ok() stops at a wrong date before it reaches what a
    // test is after.
    for (int kolonne : {3, 6}) {
      f->RedigerDato(2, kolonne, "01.01.2014");
      f->RedigerDato(3, kolonne, "31.12.2014");
    }
    return f;
  }
  // Delivered into a new record and not into rec, so a value found here came from the form and not
  // from the test's own setup.
  static cd::UdlandRecType Record(const LandUnderform& f) {
    cd::UdlandRecType ud;
    f.AfleverUdlandRecord(ud);
    return ud;
  }
  // The column here is that of the record, 1 for the amount of the year and 2 for the full-year
  // value. It is not the screen column that Rediger takes: screen column 4 is person 1, column 2.
  static double Felt(const LandUnderform& f, std::size_t felt, int person, int kolonne) {
    return Record(f).Blok(f.Komponent()).Beloeb(felt, person, kolonne);
  }
  // For the matching credit the byte is 1 when no question was needed, 2 after Yes (the calculated
  // tax), 3 after No (the tax paid), and 0 while undecided.
  static std::uint8_t Udfald(const LandUnderform& f, std::size_t felt, int person) {
    return Record(f).Blok(f.Komponent()).PersonByte(felt, person);
  }
};

TEST_F(LandUnderformTest, ComponentFourHasItsOwnRowsAndNoPercentages) {
  Kunde(Par());
  // A percentage is stored on purpose, to show that component 4 displays 0 all the same.
  rec.Blok(4).SetHeltal(ld::kMxUdbtt, 15);
  auto f = Aaben(4);
  ASSERT_EQ(f->Raekker().size(), 103u);
  EXPECT_EQ(f->Titel, "Udenlandsk indkomst/formue");
  EXPECT_EQ(f->HjaelpKontekst, 40100);
  EXPECT_EQ(f->MxTekst, (std::array<std::string, 3>{"0", "0", "0"}));
  EXPECT_FALSE(f->MxVist);
  EXPECT_FALSE(f->LempelseAktiv);
  EXPECT_TRUE(f->LandAktiv);
  EXPECT_EQ(f->Land, "Ikke oplyst");
  for (int nr : {25, 26, 45, 95, 96, 97, 99}) EXPECT_EQ(f->Raekke5(nr), 0) << nr;
  EXPECT_EQ(f->Raekke(92).Tekst, "Betalt indkomstskat vedrørende kapitalindkomst (felt 298)");
  // Row numbers depend on the component. This text is row 99 here, while kAMIndeholdt is 105 in
  // component 5, so the constants above do not fit this form.
  EXPECT_EQ(f->Raekke(99).Tekst, "Indeholdt AM-bidrag");

  Land(kTyskland);
  EXPECT_EQ(Aaben()->Raekker().size(), 109u);
}

TEST_F(LandUnderformTest, ContributionIsRoundedDownAndTheAmountsAfterItFollow) {
  Kunde(Par());
  Land(kTyskland);
  auto f = Aaben();
  f->Rediger(kLoen, 3, 12'345);
  // 8 % of 12,345 is 987.60, cut to 987, which leaves 12,345 - 987 = 11,358. The person is liable
  // for the whole year, so both columns get the same amount.
  EXPECT_EQ(Felt(*f, ld::kLnArbmBdr, 1, 1), 987);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(Felt(*f, ld::kLnBdrPlEf, 1, k), 11'358) << k;
    EXPECT_EQ(Felt(*f, ld::kPILn, 1, k), 11'358) << k;
  }
  f->Rediger(kHonorar, 6, -1'001);
  // 8 % of -1,001 is -80.08. Rounding down gives -81 where cutting the decimals would give -80,
  // and the rest is -1,001 + 81 = -920.
  EXPECT_EQ(Felt(*f, ld::kPIBestHonorarBdr, 2, 1), -81) << "rounded down, away from zero";
  EXPECT_EQ(Felt(*f, ld::kPIBestHonorarEf, 2, 1), -920);
  f->Rediger(kAnden, 3, -1'001);
  EXPECT_EQ(Felt(*f, ld::kAndnArbmBdr, 1, 1), -81);
}

TEST_F(LandUnderformTest, APartYearSalaryIsConvertedAfterTheContribution) {
  auto sd = Par();
  // The period is changed in sd before Kunde() passes it on; the same sd is used below to work out
  // the expected value.
  FraJuli(sd, 1);
  Kunde(sd);
  Land(kTyskland);
  auto f = Aaben();
  f->Rediger(kLoen, 3, 100'000);
  // The contribution of 8,000 is taken off first, the remaining 92,000 is converted to a full
  // year, and the 8,000 is added back unconverted. Converting the whole 100,000 would scale the
  // contribution too.
  const double helaar = cd::BeregnHelaarsVaerdiF(16017, sd, 1, 92'000) + 8'000;
  EXPECT_GT(helaar, 100'000);
  EXPECT_DOUBLE_EQ(Felt(*f, ld::kLnBdrPlFr, 1, 2), helaar);
  EXPECT_EQ(Record(*f).Blok(5).PersonByte(ld::kTastetLnBdrPlFr, 1), 0);
  f->Rediger(kLoen, 4, 200'000);
  EXPECT_EQ(Felt(*f, ld::kLnBdrPlFr, 1, 2), 200'000) << "the typed full-year value stays";
  // The contribution is still the 8,000 of the year's salary, not 8 % of the typed 200,000, so
  // 192,000 is left. The flag below tells a typed value from a calculated one.
  EXPECT_EQ(Felt(*f, ld::kLnBdrPlEf, 1, 2), 192'000);
  EXPECT_EQ(Record(*f).Blok(5).PersonByte(ld::kTastetLnBdrPlFr, 1), 1);
}

TEST_F(LandUnderformTest, DividendsSetTheCreditableAndThePaidDividendTax) {
  Kunde(Par());
  Land(kTyskland, 3, 15);
  auto f = Aaben();
  f->Rediger(kUnotUdbytte, 3, 500);
  f->Rediger(kBetaltUdbytteskat, 3, 999);
  f->Rediger(kNotUdbytte, 3, 1'000);
  // 500 + 1,000 = 1,500 in dividends, and 15 % of that is 225. The edit of a dividend row after
  // the 999 is what overwrites it.
  EXPECT_EQ(f->Raekke(kBetaltUdbytteskat).Beloeb[0], 225) << "what was typed is replaced";
  EXPECT_EQ(f->Raekke(kBeregnetUdbytteskat).Beloeb[0], 225);
  EXPECT_FALSE(f->KanRedigere(kBeregnetUdbytteskat, 3));
}

TEST_F(LandUnderformTest, AnExemptionCountryHidesTheReliefAndClearsItsRowsForBothPersons) {
  Kunde(Par());
  Land(kNorgeEksemption, 1, 0);
  for (int p = 1; p <= 2; ++p) {
    // The amounts are in the record before the form opens, because it is the opening that clears
    // them. Both persons get some, so that clearing only one would show.
    rec.Blok(5).SetBeloeb(ld::kPIBestHonorarFr, p, 1, 5'000);
    rec.Blok(5).SetBeloeb(ld::kSKBtltIndkSkt, p, 1, 700);
  }
  rec.Blok(5).SetBeloeb(ld::kLnBdrPlFr, 1, 1, 9'000);
  auto f = Aaben();
  EXPECT_FALSE(f->MxVist);
  EXPECT_FALSE(f->LempelseAktiv);
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(Felt(*f, ld::kPIBestHonorarFr, p, 1), 0) << p;
    EXPECT_EQ(Felt(*f, ld::kSKBtltIndkSkt, p, 1), 0) << p;
    EXPECT_FALSE(f->KanRedigere(kHonorar, p == 1 ? 3 : 6));
    EXPECT_FALSE(f->KanRedigere(kSkatIOevrigt, p == 1 ? 3 : 6));
  }
  EXPECT_EQ(f->Raekke(kHonorar).Hjaelp, 0);
  EXPECT_EQ(Felt(*f, ld::kLnBdrPlFr, 1, 1), 9'000) << "the salary is no exemption row";
}

TEST_F(LandUnderformTest, DanishTaxingRightZeroesThePercentagesAndLocksThePaidTaxes) {
  Kunde(Par());
  Land(kTyskland, 3, 15);
  rec.Blok(5).SetBeloeb(ld::kSKBtltIndkSktVrk, 1, 1, 400);
  auto f = Aaben();
  EXPECT_TRUE(f->KanRedigere(kSkatVirksomhed, 3)) << "credit opens the paid taxes";
  EXPECT_TRUE(f->KanRedigere(kSkatUdbytte, 3));
  // Land() sets a percentage for dividends alone. The first label therefore says Credit, while the
  // second already names the Danish taxing right before the method is changed.
  EXPECT_EQ(f->Etiket[0], "Credit");
  EXPECT_EQ(f->Etiket[1], "Dansk beskatningsret");
  f->VaelgLempelse(3);
  EXPECT_EQ(f->MxTekst, (std::array<std::string, 3>{"0", "0", "0"}));
  EXPECT_EQ(f->MxAktiv, (std::array<bool, 3>{false, false, false}));
  for (const std::string& e : f->Etiket) EXPECT_EQ(e, "Dansk beskatningsret");
  EXPECT_FALSE(f->KanRedigere(kSkatVirksomhed, 3));
  EXPECT_EQ(Felt(*f, ld::kSKBtltIndkSktVrk, 1, 1), 0);
  EXPECT_FALSE(f->KanRedigere(kSkatUdbytte, 6)) << "locked through its percentage 0";
  EXPECT_TRUE(f->KanRedigere(kSkatPensionSo, 3));
  // The list index counts from 0 and the stored method from 1, so choice 3 is stored as 4. In the
  // same way the default method 3 is index 2, Credit.
  EXPECT_EQ(Record(*f).Blok(5).Byte(ld::kIndkLempelse), 4);

  // Only the method changed: leaving asks whether to keep it.
  ui.queueAnswer(Answer::No);
  EXPECT_EQ(f->Annuller(), 2);
  EXPECT_NE(ui.shown.back().text.find("Data er ændret"), std::string::npos);
  // Answering No takes the method back from 4 to the 3 the form was opened with.
  EXPECT_EQ(Record(*f).Blok(5).Byte(ld::kIndkLempelse), 3);
}

TEST_F(LandUnderformTest, PensionCodesAndBusinessSchemesLockTheirRows) {
  Kunde(Par());
  Land(kCanada);  // "Canada (Credit)": code 2 for every pension
  // One byte per person: the low byte is the scheme of person 1 and the high byte that of person
  // 2, hence KAO in column 3 and PSL in column 6 below.
  const std::uint16_t ordning = kOrdningKAO | (kOrdningPSL << 8);
  auto f = Aaben(5, ordning);
  EXPECT_FALSE(f->KanRedigere(kSocialPension, 3));
  EXPECT_FALSE(f->KanRedigere(kSocialPension, 6));
  EXPECT_TRUE(f->KanRedigere(kSocialAndel, 3)) << "the share row stays open";
  EXPECT_TRUE(f->KanRedigere(kKapitalafkast, 3)) << "KAO";
  EXPECT_FALSE(f->KanRedigere(kRentekorrektion, 3)) << "KAO";
  EXPECT_FALSE(f->KanRedigere(kKapitalafkast, 6)) << "PSL";
  EXPECT_TRUE(f->MxAktiv[0]) << "Canada's dividend percentage may be typed";
  EXPECT_FALSE(f->MxAktiv[1]);
}

TEST_F(LandUnderformTest, MatchingCreditDecidesByModeAmountsAndAnswer) {
  Kunde(Par());
  Land(kTyskland);
  rec.Blok(5).SetBeloeb(ld::kKIUdbtt, 1, 1, 1'000);
  rec.Blok(5).SetBeloeb(ld::kSKBtltIndkSktUdb, 1, 1, 200);
  auto f = Aaben();
  const std::size_t vist = ui.shown.size();
  EXPECT_TRUE(f->KontrollerMatchingCredit());
  // 15 % of 1,000 is 150 and 200 has been paid. The paid tax covers the calculated one, so there
  // is nothing to ask.
  EXPECT_EQ(Udfald(*f, ld::kUdbytteMetode, 1), 1);
  f->Rediger(95, 3, 100);
  EXPECT_TRUE(f->KontrollerMatchingCredit());
  EXPECT_EQ(Udfald(*f, ld::kUdbytteMetode, 1), 1) << "mode 0, a treaty country: no question";
  EXPECT_EQ(ui.shown.size(), vist);

  Land(kCypern);  // mode 2 for dividends and interest, 10 % on interest
  // The dividend of 1,000 is still in rec, so 150 is calculated against 100 paid, and this time
  // the mode leads to a question.
  rec.Blok(5).SetBeloeb(ld::kSKBtltIndkSktUdb, 1, 1, 100);
  rec.Blok(5).SetBeloeb(ld::kKIRntInd, 2, 1, 1'000);
  // Interest counts net: 1,000 - 400 = 600, and 10 % gives the 60 in the second question.
  rec.Blok(5).SetBeloeb(ld::kKIRntUdg, 2, 1, 400);
  auto g = Aaben();
  ui.queueAnswer(Answer::Yes);
  ui.queueAnswer(Answer::Cancel);
  EXPECT_FALSE(g->KontrollerMatchingCredit()) << "a Cancel fails the check";
  ASSERT_EQ(ui.shown.size(), vist + 2);
  const std::string& udbytte = ui.shown[vist].text;
  EXPECT_NE(udbytte.find("I skatten af udbytteindtægt for person 1 kan der lempes"), std::string::npos);
  EXPECT_NE(udbytte.find("med den beregnede skat kr 150. Er dette OK ?\r\n\r\nVælges Nej lempes med den faktisk "
                         "betalte skat kr 100."),
            std::string::npos);
  EXPECT_NE(ui.shown[vist + 1].text.find("I skatten af renteindtægt for person 2"), std::string::npos);
  EXPECT_NE(ui.shown[vist + 1].text.find("beregnede skat kr 60."), std::string::npos);
  // The Yes was kept although the Cancel after it made the whole check fail; each decision is
  // stored on its own.
  EXPECT_EQ(Udfald(*g, ld::kUdbytteMetode, 1), 2);
  EXPECT_EQ(Udfald(*g, ld::kRenteMetode, 2), 0) << "a cancelled decision keeps the outcome";

  // OK on a form never shown asks the same and reports the failure.
  ui.queueAnswer(Answer::No);
  ui.queueAnswer(Answer::Cancel);
  EXPECT_FALSE(g->Ok());
  EXPECT_EQ(Udfald(*g, ld::kUdbytteMetode, 1), 3);
}

TEST_F(LandUnderformTest, FailedChecksPointAtTheirRow) {
  Kunde(Par());
  Land(kTyskland);
  auto f = Aaben();
  const struct {
    std::int32_t fejl;
    int person, raekke;
  } tilfaelde[] = {{40720, 1, kNotUdbytte}, {40751, 1, kUnotUdbytte}, {40747, 1, kAnden}, {40730, 1, 56},
                   {40714, 1, kSkatIOevrigt}, {40329, 2, 7},        {40313, 1, 1}};
  for (const auto& t : tilfaelde) EXPECT_EQ(f->FejlRaekke(t.fejl, t.person), t.raekke) << t.fejl;
  f->Rediger(kStdLn, 3, 2'000);
  // Error 40313 has no fixed row. It goes to a deduction row of that person with an amount, and to
  // row 1 when there is none, as for person 2 on the next line.
  EXPECT_EQ(f->FejlRaekke(40313, 1), kStdLn) << "the first deduction row with an amount";
  EXPECT_EQ(f->FejlRaekke(40313, 2), 1);

  f->RedigerDato(3, 6, "31.13.2014");
  EXPECT_FALSE(f->Ok());
  EXPECT_EQ(f->Markoer, (std::pair<int, int>{3, 6}));
  EXPECT_NE(ui.shown.back().text.find("Dato eller datoformat er ikke korrekt."), std::string::npos);
}

TEST_F(LandUnderformTest, TheEstateQuestionIsAskedOnceForBothPersons) {
  auto sd = Par();
  sd.SetDodPerson(4);
  sd.SetDodSkifte(kSkiftetBo);
  Kunde(sd);
  Land(kTyskland);
  auto f = Aaben();
  f->Rediger(kLoen, 3, 10'000);
  f->Rediger(kLoen, 6, 10'000);
  const std::size_t vist = ui.shown.size();
  // One answer is queued although both persons have a salary and no contribution withheld. Yes
  // means going back to correct it: Ok() fails and the cursor lands in the column of person 2.
  ui.queueAnswer(Answer::Yes);
  EXPECT_FALSE(f->Ok());
  EXPECT_EQ(ui.shown.size(), vist + 1);
  EXPECT_EQ(f->Markoer, (std::pair<int, int>{kAMIndeholdt, 6}));
}

TEST_F(LandUnderformTest, ResetKeepsDatesAndAnswersAndTakesTheCountryFromTheTable) {
  Kunde(Par());
  Land(kTyskland);
  rec.Blok(5).SetTekst(ld::kLand, ld::kLandTegn, "Tyskland");
  rec.Blok(5).SetTekst(ld::kPIVrkSeNr, ld::kPIVrkSeNrTegn, "12345678");
  auto f = Aaben();
  EXPECT_FALSE(f->LandAktiv) << "a treaty country's name is not typed";
  // The number of person 2 was never set and is shown as eight zeros, the same text a reset leaves
  // for person 1.
  EXPECT_EQ(f->SeNr, (std::array<std::string, 2>{"12345678", "00000000"}));
  f->RedigerSvar(5, 3, 1);
  f->Rediger(kLoen, 3, 10'000);
  ui.queueAnswer(Answer::Yes);
  ASSERT_TRUE(f->Nulstil());
  EXPECT_NE(ui.shown.back().text.find("Angivne oplysninger for dette land mistes ved nulstilling."), std::string::npos);
  EXPECT_EQ(f->Land, "Tyskland (Credit)") << "the name of number 29 in the table with the credit variants";
  EXPECT_EQ(f->SeNr[0], "00000000");
  EXPECT_EQ(f->Raekke(kLoen).Beloeb[0], 0);
  EXPECT_EQ(f->Svar[0][0], 1);
  EXPECT_EQ(f->Datoer[0][0], "01.01.2014");

  rec.Blok(4).SetByte(ld::kIndkLempelse, 1);
  auto g = Aaben(4);
  ui.queueAnswer(Answer::Yes);
  ASSERT_TRUE(g->Nulstil());
  // Component 4 has no entry in the table to take a name from, so the name becomes empty, and the
  // method goes from the stored 1 to Credit.
  EXPECT_EQ(g->Land, "");
  EXPECT_EQ(g->LempelsesIndeks, 2) << "Credit";
}

TEST_F(LandUnderformTest, TheMarginsAndThePropertyRowsFollowTheCalculationAndTheCaller) {
  Kunde(Par(), tax_calc::Forskudsskat);
  Land(kTyskland);
  // This form differs from the one opened later in two ways, the calculation type and the last
  // argument, so the two sets of expectations belong to the pair and not to one of them.
  auto f = Aaben(5, 0, true);
  EXPECT_EQ(f->RandTekster(f->Raekke(23)), (std::array<std::string, 2>{"223", " "}));
  EXPECT_FALSE(f->Kolonner(false).Vist[8]);
  for (int r : {55, 98}) {
    EXPECT_EQ(f->Raekke(r).CelleArt, kCelleIkkeRelevant) << r;
    EXPECT_EQ(f->TekstCelle(f->Raekke(r), 2), "Ikke relevant");
  }
  Kunde(Par());
  auto g = Aaben();
  EXPECT_EQ(g->RandTekster(g->Raekke(23)), (std::array<std::string, 2>{"419", "223"}));
  EXPECT_EQ(g->Raekke(55).CelleArt, kCelleBeloeb);
  // An amount cell is not the same as an open one: row 55 shows an amount here but still cannot be
  // typed in.
  EXPECT_FALSE(g->KanRedigere(55, 3));
}

}  // namespace
}  // namespace quarel::tax_forms
