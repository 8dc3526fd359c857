// The country pick list and the deduction dialogs of the foreign-income forms: the standard deduction
// per day and board or lodging abroad.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "base/dates.h"
#include "customer_data/beloeb_blok.h"
#include "customer_data/linje_lister.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"
#include "tax_forms/foreign/lande_valg.h"
#include "tax_forms/foreign/udland_fradrag.h"
#include "tax_forms/foreign/udland_kolonner.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
using platform::Answer;

TEST(LandeValg, TheListHoldsTheCountryTableAndAnswersItsNumbers) {
  LandeValg v;
  ASSERT_EQ(v.Navne().size(), 61u);
  EXPECT_EQ(v.Navne().front(), "Ikke oplyst");
  // Ok returns the country's number, not its place in the list: the entry at index 0 answers 1.
  EXPECT_EQ(v.Ok(), 1) << "OK without a choice: the first entry";
  // One country can stand in the list once per relief method, each with its own number, so the
  // full text is needed to tell the entries apart.
  for (const auto& [navn, nr] : {std::pair{"Argentina (Credit)", 47}, std::pair{"Argentina (Exemption)", 55}}) {
    const auto it = std::find(v.Navne().begin(), v.Navne().end(), navn);
    ASSERT_NE(it, v.Navne().end()) << navn;
    // Valgt is the zero-based position in Navne, which Ok turns into the country number.
    v.Valgt = static_cast<int>(it - v.Navne().begin());
    EXPECT_EQ(v.Ok(), nr) << navn;
  }
  EXPECT_EQ(std::count(v.Navne().begin(), v.Navne().end(), "Frankrig"), 0);
}

// Sets up the field, block and customer shared by the deduction dialogs, with both persons liable
// for all of 2014 and an accounting period of the same length. Tests change sd before Initialiser
// when they need a shorter liability.
struct UdlandFradrag : ::testing::Test {
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  cd::TSSpcFeltObj felt;
  cd::Blok48 blok{};
  cd::StamdataRecType sd;
  static constexpr int kFelt = 201;

  UdlandFradrag() {
    cd::OpretBeregningsomraader();
    for (int p = 1; p <= 2; ++p) {
      sd.SetSkplStart(p, base::DMYToDayNo(1, 1, 2014));
      sd.SetSkplSlut(p, base::DMYToDayNo(31, 12, 2014));
    }
    sd.SetRegnskPerFra(base::DMYToDayNo(1, 1, 2014));
    sd.SetRegnskPerTil(base::DMYToDayNo(31, 12, 2014));
  }
  // Person 1 liable for 200 days, converted to a whole year.
  void Delaar() {
    // Only the start moves; the end stays at 31 December. The change lasts for the rest of the
    // test.
    sd.SetSkplStart(1, base::DMYToDayNo(15, 6, 2014));
  }
  // del 1 reads the amount for the period itself and del 2 the amount converted to a whole year.
  // The block starts at zero, so a dialog that has stored nothing reads as 0.
  double Ud(const UdlandFradragDialog& d, int del) const {
    cd::Blok48 ud{};
    d.HentSummer(ud);
    return cd::ConstBeloebBlok(ud).Beloeb(1, del);
  }
};

TEST_F(UdlandFradrag, DaysTimesTheAmountPerDay) {
  struct Tilfaelde {
    bool delaar;
    double helaar;
  };
  // 40 days at 250 give 10,000 in both cases. With 200 days of liability the whole-year amount is
  // 10,000 × 365 / 200 = 18,250. The full year must come first, because Delaar is not undone
  // between the passes.
  for (const Tilfaelde& t : {Tilfaelde{false, 10'000}, Tilfaelde{true, 18'250}}) {
    if (t.delaar) Delaar();
    StandardFradrag d;
    // With no country name the title follows the second argument: 0 gives the plain paragraph and
    // 1 the one with half relief. A country name takes the title's place instead.
    d.Initialiser(felt, 0, "", 1, blok, t.delaar, kFelt, sd);
    EXPECT_EQ(d.Titel, "Specifikation - pgf. 33 A");
    EXPECT_EQ(d.SpecTekst, "Specifikation af felt 201");
    d.Dogn = "40";
    // The edits hold text in Danish format, with a comma before the decimals.
    d.BeloebPrDag = "250,00";
    d.Genberegn();
    EXPECT_EQ(d.DelAar(), 10'000);
    ASSERT_TRUE(d.Ok());
    EXPECT_EQ(Ud(d, 1), 10'000);
    EXPECT_EQ(Ud(d, 2), t.helaar);
  }
  // The second pass replaced the line of the first instead of adding one. The line keeps the
  // period's 10,000 even though that pass converted to 18,250.
  ASSERT_EQ(felt.Count(), 1);
  EXPECT_EQ(felt.GetLineAs<cd::TSSpcLineObj>(0)->Beloeb[2], 10'000);
}

TEST_F(UdlandFradrag, DaysSetBackToZeroGiveNoDeduction) {
  auto l = std::make_unique<cd::TSSpcLineObj>();
  // The first two elements are the days and the amount per day that the dialog shows when it
  // opens; the third is their product.
  l->Beloeb = {40, 250, 10'000, 10'000, 0, 0, 0, 0, 0};
  felt.AddLine(std::move(l));
  StandardFradrag d;
  d.Initialiser(felt, 1, "", 1, blok, false, kFelt, sd);
  EXPECT_EQ(d.Titel, "Specifikation - pgf. 33 A - halv lempelse");
  EXPECT_EQ(d.Dogn, "40");
  // A typed 0 is a valid count and passes Ok, unlike a blank edit. The stored 10,000 must give way
  // to the new product of 0.
  d.Dogn = "0";
  d.BeloebPrDag = "0";
  ASSERT_TRUE(d.Ok());
  EXPECT_EQ(Ud(d, 1), 0);
}

TEST_F(UdlandFradrag, ABlankDayCountIsRefused) {
  StandardFradrag d;
  d.Initialiser(felt, 0, "Tyskland", 2, blok, false, kFelt, sd);
  EXPECT_EQ(d.Titel, "Specifikation - Tyskland");
  EXPECT_EQ(d.GruppeTekst, " Person 2 ");
  // Fortryd returns 2 when the dialog may close and 0 when it has to stay open.
  EXPECT_EQ(d.Fortryd(), 2) << "nothing typed: Cancel without a question";
  EXPECT_TRUE(ui.shown.empty());
  // One edit filled and the other blank: Ok stops at the blank one, moves the focus there and
  // stores nothing. Below the roles are swapped, and the focus goes to edBelob.
  d.BeloebPrDag = "100";
  EXPECT_FALSE(d.Ok());
  EXPECT_EQ(d.Fokus, "edDogn");
  EXPECT_EQ(ui.shown.back().text, "Feltet skal udfyldes!");
  EXPECT_EQ(felt.Count(), 0);
  // The changes kept with "Ja" run the same OK: refused, the dialog stays with what was typed.
  d.Dogn = "40";
  d.BeloebPrDag.clear();
  ui.queueAnswer(Answer::Yes);
  EXPECT_EQ(d.Fortryd(), 0);
  EXPECT_EQ(d.Fokus, "edBelob");
  EXPECT_EQ(d.Dogn, "40");
  EXPECT_EQ(felt.Count(), 0);
}

// OK saves the customer and marks it changed; a save that fails is told by the save and leaves the dialog as it
// was, the caller's lines untouched.
TEST_F(UdlandFradrag, OkSavesTheCustomerAndAFailedSaveKeepsTheDialogOpen) {
  // The failing save runs first, while felt is still empty, so a count of 0 proves that the
  // refused Ok added no line.
  for (const bool skrevet : {false, true}) {
    SCOPED_TRACE(skrevet);
    int gemt = 0, aendret = 0;
    StandardFradrag d;
    d.GemKundeData = [&] {
      ++gemt;
      return skrevet;
    };
    d.SetModified = [&] { ++aendret; };
    d.Initialiser(felt, 0, "", 1, blok, false, kFelt, sd);
    d.Dogn = "40";
    d.BeloebPrDag = "250";
    // Ok passes on the answer of GemKundeData. SetModified runs only after a successful save, and
    // the sums stay at 0 without one.
    EXPECT_EQ(d.Ok(), skrevet);
    EXPECT_EQ(gemt, 1);
    EXPECT_EQ(aendret, skrevet ? 1 : 0);
    EXPECT_EQ(felt.Count(), skrevet ? 1 : 0);
    EXPECT_EQ(Ud(d, 1), skrevet ? 10'000 : 0);
  }
}

// What the edits take as they are typed: digits, the thousands points and the decimals of their format, up to
// their lengths (the points not counted), and no sign.
TEST(UdlandTastAfvisning, EachEditTakesTheDigitsAndDecimalsOfItsFormat) {
  struct Tilfaelde {
    const char* felt;
    const char* tekst;
    const char* grund;  // a word of the refusal; empty when taken
  };
  for (const Tilfaelde& t : std::initializer_list<Tilfaelde>{
           {"edDogn", "40", ""},
           {"edDogn", "4x", "antal døgn: kun cifre."},
           {"edDogn", "4,", "antal døgn: kun cifre."},
           {"edDogn", "-", "kun cifre"},
           {"edDogn1", "1.200", ""},
           {"edBelob", "1.250,50", ""},
           {"edBelob", "250,005", "højst to decimaler"},
           {"edBelob", "25a", "beløb pr. dag: kun cifre"},
           {"edBelob", "1.2345", "tusindtalspunktum"},
           {"edBelob", "123456789,12", ""},
           {"edBelob", "1.234.567.890,1", ""},
           {"edBelob", "1.234.567.890,12", "højst indeholde 12 tegn"},
           {"edSats2", "300,1234", ""},
           {"edSats1", "300,12345", "højst fire decimaler"},
           {"edKurs", "745,5", ""},
           {"edKurs", "7e2", "kurs: kun cifre"},
           {"edGodt", "20.000", ""},
           {"edGodt", "20000,5", "beløb i hele kroner: kun cifre."},
           {"edGodt", "1234567890123", "højst indeholde 12 tegn"},
           {"edValuta", "nok", ""},
       }) {
    const std::string grund = UdlandTastAfvisning(t.felt, t.tekst);
    SCOPED_TRACE(std::string(t.felt) + " " + t.tekst + ": " + grund);
    // The empty case needs its own check: find with an empty string succeeds in any text, so a
    // refusal would pass unnoticed.
    if (*t.grund == '\0')
      EXPECT_TRUE(grund.empty());
    else
      EXPECT_NE(grund.find(t.grund), std::string::npos);
  }
}

TEST_F(UdlandFradrag, BoardAbroadAtTheExchangeRateLessTheAllowance) {
  KostBoligFradrag d;
  // The last argument selects the kind of cost; 1 is board.
  d.Initialiser(felt, 0, "Norge", 1, blok, false, kFelt, sd, 1);
  EXPECT_EQ(d.ArtTekst, "Kostudgifter");
  EXPECT_EQ(d.GruppeTekst, " Specifikation af felt 201 for Person 1 ");
  d.Dogn1 = "10";
  d.Sats1 = "300";
  d.Dogn2 = "5";
  d.Sats2 = "150";
  d.Valuta = "NOK";
  // The rate is the price of 100 units of the currency: 3,750 × 745 / 100 = 27,937.50.
  d.Kurs = "745";
  d.Godt = "20000";
  d.Genberegn();
  EXPECT_EQ(d.Beloeb1, 3'000);
  EXPECT_EQ(d.Beloeb2, 750);
  EXPECT_EQ(d.IAlt, 3'750);
  EXPECT_DOUBLE_EQ(d.DKSum, 27'937.5);
  // DelAar keeps the half krone after the allowance of 20,000 is taken off. Rounding to 7,938
  // happens only in the sums given to the caller.
  EXPECT_DOUBLE_EQ(d.DelAar(), 7'937.5);
  ASSERT_TRUE(d.Ok());
  EXPECT_EQ(Ud(d, 1), 7'938);
  ASSERT_EQ(felt.Count(), 3);
  // The entries are spread over three lines: the first day count is in element 4 of the first
  // line, and the currency is the text of the third.
  EXPECT_EQ(felt.GetLineAs<cd::TSSpcLineObj>(0)->Beloeb[4], 10);
  EXPECT_EQ(felt.GetLineAs<cd::TSSpcLineObj>(2)->GetTekst(), "NOK");

  // An allowance above the cost: a negative deduction keeps its sign (−2,062.5, half away from zero).
  KostBoligFradrag igen;
  igen.Initialiser(felt, 0, "Norge", 1, blok, false, kFelt, sd, 1);
  EXPECT_EQ(igen.Dogn1, "10");
  // Genberegn is not called after this change, so Ok has to recalculate: 27,937.50 − 30,000 =
  // −2,062.50.
  igen.Godt = "30000";
  ASSERT_TRUE(igen.Ok());
  EXPECT_EQ(Ud(igen, 1), -2'063);
}

TEST_F(UdlandFradrag, ResetRemovesTheLinesAndKeepsTheAmounts) {
  cd::BeloebBlok(blok).SetBeloeb(1, 1, 5'000);
  KostBoligFradrag d;
  d.Initialiser(felt, 0, "", 1, blok, false, kFelt, sd, 2);
  ui.queueAnswer(Answer::Yes);
  // Even a reset needs the currency filled in. The refusal moves the focus to the empty edit, and
  // the second attempt is made only after both currency and rate are set.
  EXPECT_FALSE(d.Nulstil()) << "no currency: refused";
  EXPECT_EQ(d.Fokus, "edValuta");
  d.Valuta = "SEK";
  d.Kurs = "80";
  ui.queueAnswer(Answer::Yes);
  EXPECT_TRUE(d.Nulstil());
  cd::Blok48 ud{};
  EXPECT_FALSE(d.HentSummer(ud));
  EXPECT_EQ(cd::ConstBeloebBlok(ud).Ord(1, 1), 0u);
  EXPECT_EQ(felt.Count(), 0);
}

}  // namespace
}  // namespace quarel::tax_forms

namespace quarel::tax_forms {
namespace {

TEST(UdlandKolonner, TheLayoutValueChoosesTheColumnsAndTheCaptionWidth) {
  struct Tilfaelde {
    int layout;
    bool doed1, doed2, stor;
    std::array<bool, 9> vist;
    int bredde0, bredde;
  };
  // Adding 8 to the layout shows the last column and takes 32 from Bredde but not from Bredde0:
  // 464 becomes 432, and 269 becomes 237 for layout 15. Layout 1 has an extra column for person 1,
  // which goes away when doed1 is set, and the width returns to 464. The large size scales the
  // width and drops the fraction: 561.25 becomes 561.
  const std::vector<Tilfaelde> tilfaelde{
      {0, false, false, false, {1, 1, 1, 1, 0, 0, 0, 0, 0}, 464, 464},
      {8, false, false, false, {1, 1, 1, 1, 0, 0, 0, 0, 1}, 464, 432},
      {1, false, false, false, {1, 1, 1, 1, 1, 0, 0, 0, 0}, 374, 374},
      {1, true, false, false, {1, 1, 1, 1, 0, 0, 0, 0, 0}, 464, 464},
      {3, false, true, false, {1, 1, 1, 1, 1, 1, 1, 0, 0}, 269, 269},
      {5, false, false, true, {1, 1, 0, 0, 0, 1, 1, 0, 0}, 561, 561},  // 449 × 1.25
      {15, false, false, false, {1, 1, 1, 1, 0, 1, 1, 1, 1}, 269, 237},
  };
  for (const Tilfaelde& t : tilfaelde) {
    const UdlandKolonner k = SaetUdlandKolonneSynlighed(t.layout, t.doed1, t.doed2, t.stor);
    EXPECT_EQ(k.Vist, t.vist) << t.layout;
    EXPECT_EQ(k.Bredde0, t.bredde0) << t.layout;
    EXPECT_EQ(k.Bredde, t.bredde) << t.layout;
  }
}

}  // namespace
}  // namespace quarel::tax_forms
