// The part-year window on a part-year object: the sums by input principle, the locks that clear what they
// lock, the choosers of the two code columns, "&Standard" and the closing question.

#include "accounting/forms/delaar_form.h"

#include <gtest/gtest.h>

#include "accounting/forms/liste_form_fixture.h"

namespace quarel::accounting::forms {
namespace {

// Opens the window model on a single part-year object and checks what typing, choosing and closing
// leave in it. The object belongs to the fixture and outlives each window, so settings kept by one
// window are the opening settings of the next. Vindue builds the model and answers its choosers
// from svar_, while valgt_ records what each chooser was asked. Typing goes to row 1, the only
// line.
class DelAarForm : public PRKundeTest<DelAarModel> {
 protected:
  // Replaces the model at each call, so a reference from an earlier call is no longer valid. The
  // settings in delAar_ at this moment are the ones a cancelled window goes back to.
  DelAarModel& Vindue(double beloeb = 1234) {
    model_ = std::make_unique<DelAarModel>(*hoved_, delAar_, beloeb, "Renter Danske Bank");
    // Each call records the chooser's title and the code it was given, then takes the next queued
    // answer. With none queued it returns no value, which counts as cancelling.
    model_->AabnVaelger = [this](const ListeKolonne& k, std::uint8_t aktuel) -> std::optional<std::uint8_t> {
      valgt_.push_back({k.vaelgerTitel, aktuel});
      if (svar_.empty()) return std::nullopt;
      const auto s = svar_.front();
      svar_.erase(svar_.begin());
      return s;
    };
    return *model_;
  }
  void Skriv(int c, const std::string& tekst) { SkrivI(model_->Input(), 1, c, tekst); }
  std::pair<double, double> Summer() const { return {model_->Sum().Amount(1, 1), model_->Sum().Amount(1, 2)}; }

  TDelAarObj delAar_;
  std::vector<std::pair<std::string, int>> valgt_;
  std::vector<std::optional<std::uint8_t>> svar_;
};

TEST_F(DelAarForm, TheSumsFollowTheInputPrinciple) {
  Aabn();
  struct Tilfaelde {
    std::uint8_t princip;
    std::pair<double, double> summer;
  };
  // Principle 1 puts the whole 1234 in the first sum, 2 puts it in the second, and 3 puts it in
  // both.
  for (const Tilfaelde& t : {Tilfaelde{1, {1234, 0}}, Tilfaelde{2, {0, 1234}}, Tilfaelde{3, {1234, 1234}}}) {
    delAar_.InputPrincip = t.princip;
    Vindue();
    EXPECT_EQ(Summer(), t.summer) << int(t.princip);
    EXPECT_EQ(model_->Sum().Text(1, 0), "Delårsomregning");
  }
  EXPECT_EQ(model_->Input().Text(1, 0), "Renter Danske Bank");
  EXPECT_EQ(model_->Input().Amount(1, 1), 1234);
  EXPECT_EQ(model_->Input().Text(0, 2), "Input\nprincip");
  EXPECT_EQ(model_->Sum().Text(0, 1), "Delårsbeløb");
  // Only the line's codes and the method's own count are open; voucher and note never show.
  for (int c : {0, 1}) EXPECT_FALSE(model_->Input().Editable(1, c)) << c;
  for (int c : {6, 7}) EXPECT_TRUE(model_->Input().ColumnHidden(c)) << c;
}

TEST_F(DelAarForm, AOneOffAmountLocksTheMethodAtStandardAndClearsTheCounts) {
  Aabn();
  // Method 2 counts in days, so only the day cell is open at the start. The 120 days give the lock
  // below something to clear.
  delAar_.OmregnMetode = 2;
  delAar_.AntalDage = 120;
  DelAarModel& v = Vindue();
  EXPECT_TRUE(v.Input().Editable(1, DelAarModel::Dage));
  EXPECT_FALSE(v.Input().Editable(1, DelAarModel::Mdr));

  // One typed code changes three fields: principle 3 sets the method back to 1 and both counts to
  // 0. A count left behind in a locked cell could no longer be corrected by the user.
  Skriv(DelAarModel::Princip, "3");
  EXPECT_EQ(delAar_.InputPrincip, 3);
  EXPECT_EQ(delAar_.OmregnMetode, 1);
  EXPECT_EQ(delAar_.AntalDage, 0);
  EXPECT_EQ(delAar_.AntalMdr, 0);
  for (int c : {DelAarModel::Metode, DelAarModel::Dage, DelAarModel::Mdr}) {
    EXPECT_FALSE(v.Input().Editable(1, c)) << c;
    EXPECT_EQ(v.Input().Color(1, c), ui::clSilver) << c;
  }
  EXPECT_EQ(Summer(), std::pair(1234.0, 1234.0));
  // 3 is in the list of principles, so no chooser opens.
  EXPECT_TRUE(valgt_.empty());
}

TEST_F(DelAarForm, SwitchingTheMethodFromDaysToMonthsClearsTheDays) {
  Aabn();
  DelAarModel& v = Vindue();
  // The method comes first, because the day cell is open only under method 2.
  Skriv(DelAarModel::Metode, "2");
  Skriv(DelAarModel::Dage, "90");
  EXPECT_EQ(delAar_.AntalDage, 90);
  Skriv(DelAarModel::Metode, "3");
  EXPECT_EQ(delAar_.AntalDage, 0);
  EXPECT_FALSE(v.Input().Editable(1, DelAarModel::Dage));
  EXPECT_TRUE(v.Input().Editable(1, DelAarModel::Mdr));
  Skriv(DelAarModel::Mdr, "7");
  EXPECT_EQ(delAar_.AntalMdr, 7);
}

TEST_F(DelAarForm, ACodeOutsideTheListOpensItsChooserUntilOneIsChosen) {
  Aabn();
  DelAarModel& v = Vindue();
  // Typed 5 in the method: the chooser, cancelled, leaves 5.
  Skriv(DelAarModel::Metode, "5");
  ASSERT_EQ(valgt_.size(), 1u);
  // The chooser is given the rejected 5 as the current code, not the method that stood there
  // before.
  EXPECT_EQ(valgt_[0], std::pair(std::string("Vælg omregningsmetode"), 5));
  EXPECT_EQ(delAar_.OmregnMetode, 5);
  // The next entry into the table asks again; a choice there stays.
  svar_ = {std::uint8_t{2}};
  v.Indgang();
  ASSERT_EQ(valgt_.size(), 2u);
  EXPECT_EQ(delAar_.OmregnMetode, 2);
  // The method is now 2, a code in the list, so this entry asks nothing and the count stays at
  // two.
  v.Indgang();
  EXPECT_EQ(valgt_.size(), 2u);

  // Space on the principle cell: its chooser with the line's code.
  svar_ = {std::uint8_t{2}};
  v.Input().SetCurrent(1, DelAarModel::Princip);
  EXPECT_TRUE(v.Tast(ui::GridKey::Space, ui::NoMods));
  ASSERT_EQ(valgt_.size(), 3u);
  // The new object starts with principle 1, and that is the code handed to the chooser.
  EXPECT_EQ(valgt_[2], std::pair(std::string("Vælg inputprincip"), 1));
  EXPECT_EQ(delAar_.InputPrincip, 2);
  // A choice made in the chooser recalculates the sums just as a typed code does.
  EXPECT_EQ(Summer(), std::pair(0.0, 1234.0));
}

TEST_F(DelAarForm, StandardThenCancelAndNoBringBackTheOpeningSettings) {
  Aabn();
  // Set before the window opens, so that these three are what No must bring back after Standard
  // has reset them.
  delAar_.InputPrincip = 2;
  delAar_.OmregnMetode = 3;
  delAar_.AntalMdr = 6;
  DelAarModel& v = Vindue();
  ui_.queueAnswer(Answer::Yes);
  v.Standard();
  EXPECT_EQ(Vist(), std::vector<std::string>{"Ønskes standard delårs-omregning?"});
  EXPECT_TRUE(delAar_.IsStandard());
  // The standard settings have principle 1, so the amount moves from the second sum to the first.
  EXPECT_EQ(Summer(), std::pair(1234.0, 0.0));
  ui_.queueAnswer(Answer::No);
  v.Luk(false);
  EXPECT_EQ(Vist().back(), "Data er ændret. Ønskes ændringerne gemt?");
  EXPECT_EQ(delAar_.InputPrincip, 2);
  EXPECT_EQ(delAar_.OmregnMetode, 3);
  EXPECT_EQ(delAar_.AntalMdr, 6);
}

TEST_F(DelAarForm, OkAndYesKeepTheChangesAndAnUnchangedObjectIsNotAsked) {
  Aabn();
  {
    DelAarModel& v = Vindue();
    v.Luk(false);
    EXPECT_TRUE(ui_.shown.empty());
  }
  {
    // The three windows share one object. This one starts at principle 1 and Ok keeps 2 without
    // asking; the next starts at 2, so typing 3 is a change, and cancelling asks.
    DelAarModel& v = Vindue();
    Skriv(DelAarModel::Princip, "2");
    v.Luk(true);
    EXPECT_TRUE(ui_.shown.empty());
    EXPECT_EQ(delAar_.InputPrincip, 2);
  }
  {
    DelAarModel& v = Vindue();
    Skriv(DelAarModel::Princip, "3");
    ui_.queueAnswer(Answer::Yes);
    v.Luk(false);
    EXPECT_EQ(delAar_.InputPrincip, 3);
  }
}

TEST_F(DelAarForm, NoCellTakesADroppedAmount) {
  Aabn();
  delAar_.OmregnMetode = 2;
  DelAarModel& v = Vindue();
  // The amount cell is locked and the day cell open under method 2, yet both give the same
  // refusal, as neither takes a dropped amount. The heading row below gets the message about open
  // cells instead.
  for (int c : {DelAarModel::Beloeb, DelAarModel::Dage}) v.Input().DropText(1, c, "1.000");
  v.Input().DropText(0, DelAarModel::Dage, "1.000");
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Beløb kan kun overføres til felter indeholdende beløb",
                                              "Beløb kan kun overføres til felter indeholdende beløb",
                                              "Beløb kan kun overføres til åbne felter"}));
  EXPECT_EQ(delAar_.AntalDage, 0);
  EXPECT_EQ(v.Input().Amount(1, 1), 1234);
}

}  // namespace
}  // namespace quarel::accounting::forms
