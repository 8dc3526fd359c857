// The § 33 A wage-income form of the foreign-income overview, on the program's work areas.
#include <gtest/gtest.h>

#include "customer_data/udland_obj.h"
#include "customer_data/udland_rec.h"
#include "customer_data/work_areas.h"
#include "tax_forms/foreign/loen_underform.h"
#include "tax_forms/input_vindue_fixture.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
namespace ln = customer_data::loen;
using platform::Answer;

// These row numbers go into Rediger and Raekke, and the same ones come back from Markoer and
// FejlRaekke.
constexpr int kLoen = 15, kStdFrdr = 27;

class LoenUnderformTest : public testutil::InputVindueMiljoe {
 protected:
  cd::TSUdlandObj kunde;
  // The form is given this record when it is made, so a test that needs amounts from before must
  // set them before it calls Aaben.
  cd::UdlandRecType rec;

  // Opens the form for component 1 or 2, after Kunde has set up the customer. The component also
  // sets two other arguments: 21 and 0 for component 1, 22 and 1 for component 2. Both dates go
  // into column 3, person 1's, and span the whole of 2014.
  std::unique_ptr<LoenUnderform> Aaben(int komponent = 1) {
    auto f = std::make_unique<LoenUnderform>(b(), kunde, komponent == 1 ? 21 : 22, 2, rec, komponent, komponent - 1);
    f->RedigerDato(2, 3, "01.01.2014");
    f->RedigerDato(3, 3, "31.12.2014");
    return f;
  }
  // Reads what the form hands over through a fresh record, not through rec, so a value counts only
  // once AfleverUdlandRecord delivers it. It looks in block 1, which is component 1.
  static double Felt(const LoenUnderform& f, std::size_t felt, int person, int kolonne) {
    cd::UdlandRecType ud;
    f.AfleverUdlandRecord(ud);
    return ud.Blok(1).Beloeb(felt, person, kolonne);
  }
};

TEST_F(LoenUnderformTest, TheWageGivesTheContributionAndTheWageAfterIt) {
  Kunde(Par());
  auto f = Aaben();
  ASSERT_EQ(f->Raekker().size(), 38u);
  EXPECT_EQ(f->Titel, "Lønindtægt efter Pgf. 33 A");
  // Column 3 takes person 1's amount and column 4 the full-year value. The contribution is 8 % of
  // 100,000 = 8,000, which leaves 92,000.
  f->Rediger(kLoen, 3, 100'000);
  EXPECT_EQ(Felt(*f, ln::kArbmBdrLn, 1, 1), 8'000);
  EXPECT_EQ(Felt(*f, ln::kArbmBdrLn, 1, 2), 8'000);
  EXPECT_EQ(Felt(*f, ln::kBdrPlLnEf, 1, 1), 92'000);
  EXPECT_EQ(f->Raekke(kLoen).Beloeb[1], 100'000) << "a whole-year person's full-year value follows";
  // 8 % of 12,345 is 987.6, so ordinary rounding would give 988 here.
  f->Rediger(kLoen, 3, 12'345);
  EXPECT_EQ(Felt(*f, ln::kArbmBdrLn, 1, 1), 987) << "rounded down";
  EXPECT_TRUE(f->Aendret());
}

TEST_F(LoenUnderformTest, APartYearPersonsFullYearWageLosesOnlyThePartYearContribution) {
  auto sd = Par();
  FraJuli(sd, 1);
  Kunde(sd);
  auto f = Aaben();
  f->Rediger(kLoen, 3, 100'000);
  EXPECT_GT(f->Raekke(kLoen).Beloeb[1], 100'000) << "converted to a whole year";
  // A typed full-year wage replaces the converted one but leaves the contribution at 8 % of the
  // 100,000 earned: 200,000 - 8,000 = 192,000, not 200,000 less 8 % = 184,000.
  f->Rediger(kLoen, 4, 200'000);
  EXPECT_EQ(Felt(*f, ln::kBdrPlLnEf, 1, 2), 192'000);
  EXPECT_EQ(Felt(*f, ln::kArbmBdrLn, 1, 2), 8'000);
}

TEST_F(LoenUnderformTest, ANegativeWageFailsAndCancelGoesToItsRow) {
  Kunde(Par());
  auto f = Aaben();
  f->Rediger(kLoen, 6, -5'000);
  // The answer must be queued before Ok, which shows the message and takes the answer during the
  // call.
  ui.queueAnswer(Answer::Cancel);
  EXPECT_FALSE(f->Ok());
  EXPECT_EQ(f->Markoer, (std::pair<int, int>{kLoen, 6}));
  EXPECT_NE(ui.shown.back().text.find("40601"), std::string::npos);
}

TEST_F(LoenUnderformTest, AnErrorOfTheDeductionsGoesToTheFirstDeductionWithAnAmount) {
  Kunde(Par());
  auto f = Aaben();
  EXPECT_EQ(f->FejlRaekke(40203, 1), 1) << "no deduction has an amount";
  // Column 3 belongs to person 1, so the same error for person 2 still falls back to row 1. Error
  // 40602 finds the deduction even when person 2 is passed, because the number outranks the
  // argument.
  f->Rediger(kStdFrdr, 3, 1'000);
  EXPECT_EQ(f->FejlRaekke(40203, 1), kStdFrdr);
  EXPECT_EQ(f->FejlRaekke(40203, 2), 1);
  EXPECT_EQ(f->FejlRaekke(40602, 2), kStdFrdr) << "the primary number wins";
}

TEST_F(LoenUnderformTest, AnInvalidDateKeepsTheFormOpenOnIt) {
  Kunde(Par());
  auto f = Aaben();
  f->RedigerDato(3, 6, "31.02.2014");
  EXPECT_FALSE(f->Ok());
  EXPECT_EQ(f->Markoer, (std::pair<int, int>{3, 6}));
}

TEST_F(LoenUnderformTest, CancellingWithoutKeepingRestoresTheComponent) {
  Kunde(Par());
  // This is stored before the form opens, so that there is an earlier component to go back to when
  // the later edit is dropped.
  rec.Blok(1).SetBeloeb(ln::kBdrPlLnFr, 1, 1, 50'000);
  auto f = Aaben();
  f->Rediger(kLoen, 3, 70'000);
  ui.queueAnswer(Answer::No);
  EXPECT_EQ(f->Annuller(), 2);
  EXPECT_EQ(Felt(*f, ln::kBdrPlLnFr, 1, 1), 50'000);
}

TEST_F(LoenUnderformTest, ResetKeepsDatesAndAnswersAndEmptiesTheCountry) {
  Kunde(Par());
  auto f = Aaben(2);
  f->SaetTitel();
  EXPECT_EQ(f->Titel, "Lønindtægt efter paragraf 33 A (Halv lempelse)");
  EXPECT_EQ(f->HjaelpKontekst, 40400);
  f->Land = "Tyskland";
  // Row 5, column 3 is kept as Svar[0][0], and the date of row 2, column 3 as Datoer[0][0]; both
  // must outlive the reset.
  f->RedigerSvar(5, 3, 1);
  f->Rediger(kLoen, 3, 10'000);
  ui.queueAnswer(Answer::Yes);
  EXPECT_TRUE(f->Nulstil());
  EXPECT_EQ(f->Land, "");
  EXPECT_EQ(f->Raekke(kLoen).Beloeb[0], 0);
  EXPECT_EQ(f->Svar[0][0], 1);
  EXPECT_EQ(f->Datoer[0][0], "01.01.2014");
}

}  // namespace
}  // namespace quarel::tax_forms

#include "tax_forms/foreign/dis_visning.h"

namespace quarel::tax_forms {
namespace {

TEST_F(LoenUnderformTest, TheDisViewShowsThreeClosedRowsAndChangesNothing) {
  Kunde(Par());
  rec.Blok(3).SetBeloeb(cd::dis::kDISIndkomst, 2, 1, 250'000.4);
  bool meldtIkkeAktuel = false;
  DisVisning v(b(), kunde, 13, rec);
  // The callback is set before Ok because Ok reports through it, even though the view has nothing
  // to edit.
  v.BeregningIkkeAktuel = [&] { meldtIkkeAktuel = true; };
  ASSERT_EQ(v.Raekker().size(), 3u);
  EXPECT_EQ(v.Raekke(1).Beloeb[2], 250'000);
  EXPECT_FALSE(v.KanRedigere(1, 6));
  const UdlandKolonner k = v.Kolonner(false);
  EXPECT_EQ(k.Vist, (std::array<bool, 9>{true, false, false, false, false, false, true, false, false}));
  EXPECT_EQ(k.Bredde0, 574);
  EXPECT_EQ(v.HelaarsOverskrift(2), " P2: Helår");
  EXPECT_TRUE(v.Ok());
  EXPECT_TRUE(meldtIkkeAktuel) << "OK marks the calculation as not valid";
  EXPECT_EQ(v.Annuller(), 2);
}

}  // namespace
}  // namespace quarel::tax_forms
