/*
 * Drives the dialog for voluntary payments without a screen: Initialiser fills it from the stored
 * lines or proposes a payment, SaetCelle enters texts as a user would, and Ok checks the dates and
 * writes the lines back. The period and rate come from the list object shared with the dialog, and
 * the expected interest is worked out by hand from them. HentSummer is called after a successful
 * Ok to pass the totals on to the amount blocks.
 */
#include "tax_forms/liability/frivillig_indbetaling.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/dates.h"
#include "customer_data/linje_lister.h"
#include "customer_data/skat_felter.h"
#include "platform/user_interaction.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

// The list as the program sets it for 2014: payments from 1 January to 1 July 2015 at 2.9 % a year.
class FrivilligTest : public ::testing::Test {
 protected:
  platform::ScriptedUserInteraction ui;
  // Declared after ui, so it is destroyed first and the scope does not outlive the object it
  // refers to.
  platform::ScopedUserInteraction scope{ui};
  tax_calc::FrivilligeIndbetalingerType liste;
  cd::TSSpcFelt0Obj linjer;
  // Built before SetUp fills in the list, so the dialog has to read the period from the shared
  // object later on, not when it is constructed.
  FrivilligIndbetalingDialog dialog{liste};

  void SetUp() override {
    liste.FoersteDato = base::DMYToDayNo(1, 1, 2015);
    liste.SidsteDato = base::DMYToDayNo(1, 7, 2015);
    liste.AarsRenteSats = 0.029;
  }
  void Linje(int d, int m, double beloeb) {
    auto l = std::make_unique<cd::TSSpcFrivilligIndbetalingAfRestskatObj>();
    l->Dato = base::DMYToDayNo(d, m, 2015);
    l->Indbetaling = beloeb;
    // The list takes over the line. Just the date and the total are set here; the dialog works out
    // the split into principal and interest itself.
    linjer.AddLine(std::move(l));
  }
  const cd::TSSpcFrivilligIndbetalingAfRestskatObj* Gemt(int i) const {
    return linjer.GetLineAs<cd::TSSpcFrivilligIndbetalingAfRestskatObj>(i);
  }
};

TEST_F(FrivilligTest, AFirstOpeningProposesTheWholeResidualTaxOnTheFirstDay) {
  dialog.Initialiser("Frivillige indbetalinger af restskat", 2, linjer, 10'000, 0.029);
  using R = FrivilligIndbetalingDialog::Raekke;
  EXPECT_EQ(dialog.Caption(), "Frivillige indbetalinger af restskat for person 2");
  EXPECT_EQ(dialog.Overskrifter(), (R{"Restskat", "Dato", "Afdrag", "Rente 2,9% p.a.", "Indbetaling"}));
  // With true the date heading is left blank.
  EXPECT_EQ(dialog.Overskrifter(true)[kFrivDato], "");
  ASSERT_EQ(dialog.Raekker().size(), 1U);
  // The first day already counts as one day, but trunc(10,000 × 0.029 × 1 / 365) is 0, so the
  // payment equals the principal.
  EXPECT_EQ(dialog.Raekker()[0], (R{"10.000", "01.01.2015", "10.000", "0", "10.000"}));
  EXPECT_EQ(dialog.SumRaekke(), (R{"0", "", "10.000", "0", "10.000"}));
}

TEST_F(FrivilligTest, InterestGrowsWithTheDaysFromTheFirstDateAndATotalSplitsIntoPrincipalAndInterest) {
  dialog.Initialiser("", 1, linjer, 10'000, 0.029);
  // 1 July 2015 counts 182 days: trunc(10,000 × 0.029 × 182 / 365) = 144.
  dialog.SaetCelle(0, kFrivDato, "01.07.2015");
  EXPECT_EQ(dialog.Liste().Liste[0].Rente, 144);
  // Changing the date keeps the principal of 10,000 and lets the total follow.
  EXPECT_EQ(dialog.Liste().Liste[0].Indbetaling, 10'144);
  // 5,000 paid on 1 February (32 days): trunc(5,000 − 5,000 / (32 × 0.029 / 365 + 1)) = 12.
  dialog.SaetCelle(0, kFrivDato, "01.02.2015");
  // Entering the total works the other way: interest is taken out of it and the rest becomes
  // principal, 5,000 - 12 = 4,988.
  dialog.SaetCelle(0, kFrivIndbetaling, "5.000");
  EXPECT_EQ(dialog.Liste().Liste[0].Rente, 12);
  EXPECT_EQ(dialog.Liste().Liste[0].Afdrag, 4'988);
  // The sum row shows what is left after the payments: 10,000 - 4,988.
  EXPECT_EQ(dialog.SumRaekke()[kFrivRestskat], "5.012");
  // A date outside the period, an unreadable date and a text that is no number are ignored.
  for (const char* t : {"02.07.2015", "31.12.2014", "17.6", ""}) dialog.SaetCelle(0, kFrivDato, t);
  dialog.SaetCelle(0, kFrivAfdrag, "mange");
  EXPECT_EQ(dialog.Raekker()[0][kFrivDato], "01.02.2015");
  EXPECT_EQ(dialog.Liste().Liste[0].Afdrag, 4'988);
}

TEST_F(FrivilligTest, InsertingFollowsTheLatestDateUpToTheLastAndNeverProposesANegativePrincipal) {
  dialog.Initialiser("", 1, linjer, 1'000, 0.029);
  dialog.SaetCelle(0, kFrivDato, "01.07.2015");
  // Pays more than the 1,000 owed, so 1,000 - 3,000 = -2,000 is left for the next line.
  dialog.SaetCelle(0, kFrivAfdrag, "3.000");
  const int ny = dialog.IndsaetLinje();
  ASSERT_EQ(ny, 1);
  EXPECT_EQ(dialog.Raekker()[1][kFrivDato], "01.07.2015") << "the last allowed date caps the new date";
  EXPECT_EQ(dialog.Liste().Liste[1].Afdrag, 0) << "residual tax left is -2,000";
  // A row shows the residual tax before its own payment, here after the 3,000 of row 0.
  EXPECT_EQ(dialog.Raekker()[1][kFrivRestskat], "-2.000");
}

TEST_F(FrivilligTest, OkStoresTheNonEmptyPaymentsByDateAndDeletedOnesDisappear) {
  // Stored out of date order on purpose: March comes before February.
  Linje(1, 3, 2'000);
  Linje(1, 2, 1'000);
  dialog.Initialiser("", 1, linjer, 0, 0.029);
  ASSERT_EQ(dialog.AntalIndbetalinger(), 2);
  // No residual tax is left, so the new line gets principal 0 and is dropped as empty by Ok.
  dialog.IndsaetLinje();
  // Loading keeps the stored order, so index 0 is the March payment and the February one remains.
  dialog.SletLinje(0);
  ASSERT_TRUE(dialog.Ok());
  ASSERT_EQ(linjer.Count(), 1);
  EXPECT_EQ(Gemt(0)->Dato, base::DMYToDayNo(1, 2, 2015));
  EXPECT_EQ(Gemt(0)->Indbetaling, 1'000);
}

TEST_F(FrivilligTest, AStoredDateOutsideThePeriodKeepsTheDialogOpenAndTheFieldsUntouched) {
  Linje(1, 2, 1'000);
  Linje(1, 8, 2'000);
  dialog.Initialiser("", 1, linjer, 0, 0.029);
  int fejl = -1;
  EXPECT_FALSE(dialog.Ok(&fejl));
  // The index of the offending row, counted from 0.
  EXPECT_EQ(fejl, 1);
  ASSERT_EQ(ui.shown.size(), 1U);
  EXPECT_EQ(ui.shown[0].text, kFrivilligDatoUdenforPeriode);
  EXPECT_EQ(linjer.Count(), 2) << "the stored lines stay";

  // 2,000 on 1 August held interest trunc(33.3) = 33, so principal 1,967; moved to 1 June (152 days) it
  // carries trunc(1,967 × 0.029 × 152 / 365) = 23: 1,990 in all, with the first payment 2,990.
  dialog.SaetCelle(1, kFrivDato, "01.06.2015");
  ASSERT_TRUE(dialog.Ok());
  std::array<std::uint8_t, cd::kBlok48> b1019{}, b1014{};
  EXPECT_TRUE(dialog.HentSummer(cd::BeloebBlok(b1019), cd::BeloebBlok(b1014)));
  EXPECT_EQ(cd::BeloebBlok(b1019).Beloeb(1, 1), 2'990);
  // Both cells of the person get the same total.
  EXPECT_EQ(cd::BeloebBlok(b1019).Beloeb(1, 2), 2'990);
  // Interest of both payments: trunc(2.5) = 2 for the first and 23 for the second, 25 in all.
  EXPECT_EQ(cd::BeloebBlok(b1014).Beloeb(1, 1), dialog.Liste().SumRente);
  EXPECT_EQ(cd::BeloebBlok(b1014).Beloeb(2, 1), 0) << "only the dialog's person";
}

TEST_F(FrivilligTest, ColumnsWithoutEntriesAreSkippedInTheDirectionOfTheMove) {
  struct Tilfaelde {
    int fra, til, ud;
  };
  // Residual tax and interest take no entry. One step left from the date reaches the residual tax
  // and goes round to the payment, while a jump there from the payment ends on the date.
  for (const Tilfaelde t : {Tilfaelde{kFrivIndbetaling, kFrivRestskat, kFrivDato},
                            Tilfaelde{kFrivDato, kFrivRestskat, kFrivIndbetaling},
                            Tilfaelde{kFrivIndbetaling, kFrivRente, kFrivAfdrag},
                            Tilfaelde{kFrivAfdrag, kFrivRente, kFrivIndbetaling},
                            Tilfaelde{kFrivDato, kFrivAfdrag, kFrivAfdrag}})
    EXPECT_EQ(FrivilligIndbetalingDialog::TilladtKolonne(t.fra, t.til), t.ud) << t.fra << "->" << t.til;
}

}  // namespace
}  // namespace quarel::tax_forms
