/*
 * Checks how payments towards residual tax are split into interest and reduction, totalled, loaded
 * and saved. The working list lives inside the calculation, with its period, yearly rate and
 * totals. A payment enters it either by the reduction wanted or by the amount paid, and the other
 * parts are worked out from the date. The stored lines carry just the date and the amount paid, so
 * a load has to work out the split again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/dates.h"
#include "customer_data/linje_lister.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/results/voluntary_payments.h"

namespace quarel::tax_calc {
namespace {

base::DayNo D(int d, int m, int y) { return base::DMYToDayNo(d, m, y); }

struct Linje {
  base::DayNo dato;
  double indbetaling;
  // Memberwise equality lets the tests compare whole vectors, order included.
  bool operator==(const Linje&) const = default;
};

// A person's stored lines.
void Fyld(customer_data::TSSpcFelt0Obj& liste, const std::vector<Linje>& linjer) {
  // Appends and leaves earlier lines in place, so a test can call it twice with a line of another
  // type in between.
  for (const Linje& l : linjer) {
    auto linje = std::make_unique<customer_data::TSSpcFrivilligIndbetalingAfRestskatObj>();
    linje->Dato = l.dato;
    linje->Indbetaling = l.indbetaling;
    liste.AddLine(std::move(linje));
  }
}

std::vector<Linje> Indhold(const customer_data::TSSpcFelt0Obj& liste) {
  std::vector<Linje> linjer;
  for (std::int32_t i = 0; i < liste.Count(); ++i) {
    const auto* l = liste.GetLineAs<customer_data::TSSpcFrivilligIndbetalingAfRestskatObj>(i);
    // A line that is not a payment becomes {0, -1}, which matches no expected line: it makes a
    // comparison fail instead of vanishing from it.
    linjer.push_back(l != nullptr ? Linje{l->Dato, l->Indbetaling} : Linje{0, -1});
  }
  return linjer;
}

class FrivilligeIndbetalinger : public ::testing::Test {
 protected:
  Beregning b;
  // Refers into b and so must be declared after it. Loads through b and changes through f work on
  // the same list.
  FrivilligeIndbetalingerType& f = b.FrivilligeIndbetalinger;
};

// The period lies in the year after income year 2014, while the rate is that of 2014 itself. The
// rate table holds 0 for 2008.
TEST_F(FrivilligeIndbetalinger, PeriodAndRateOfTheIncomeYear) {
  EXPECT_EQ(f.FoersteDato, D(1, 1, 2015));
  EXPECT_EQ(f.SidsteDato, D(1, 7, 2015));
  EXPECT_EQ(f.AarsRenteSats, 0.029);
  EXPECT_EQ(b.Aarstabeller.FrivilligRenteSats.IAar(2008), 0.0);
  EXPECT_EQ(b.Aarstabeller.FrivilligRenteSats.IAar(2009), 0.046);
  EXPECT_EQ(b.Aarstabeller.FrivilligRenteSats.IAar(2013), 0.03);
}

// 10,000 kr. of residual tax paid off at 2.9 % a year, counting both the first day and the payment day.
TEST_F(FrivilligeIndbetalinger, InterestByDate) {
  // Interest is cut to whole kroner, not rounded to the nearest: 182 days give 10,000 x 182 x
  // 0.029 / 365 = 144.6, which becomes 144, and one day gives 0.79, which becomes 0.
  const struct {
    base::DayNo dato;
    int dage;
    double rente;
  } tilfaelde[] = {{D(1, 1, 2015), 1, 0}, {D(1, 2, 2015), 32, 25}, {D(1, 7, 2015), 182, 144}};
  for (const auto& t : tilfaelde) {
    TilfoejFrivilligIndbetaling(f, t.dato, 10'000);
    const FrivilligIndbetalingRec& e = f.Liste.back();
    EXPECT_EQ(e.Dage, t.dage) << t.dage;
    EXPECT_EQ(e.Rente, t.rente) << t.dage;
    EXPECT_EQ(e.Afdrag, 10'000) << t.dage;
    EXPECT_EQ(e.Indbetaling, 10'000 + t.rente) << t.dage;

    // The stored amount paid gives the same split back.
    TilfoejFrivilligIndbetalingBeloeb(f, t.dato, e.Indbetaling);
    // Compares the two newest entries as whole records. For 32 days, 10,025 / (1 + 32 x 0.029 /
    // 365) is about 9,999.58; the interest 25.42 is cut to 25 and leaves exactly 10,000.
    EXPECT_EQ(f.Liste.back(), f.Liste[f.Liste.size() - 2]) << t.dage;
  }
  EXPECT_EQ(AntalFrivilligeIndbetalinger(f), 6);
}

TEST_F(FrivilligeIndbetalinger, ChangingTheDateKeepsTheReduction) {
  TilfoejFrivilligIndbetaling(f, D(1, 1, 2015), 10'000);
  FrivilligIndbetalingRec& e = f.Liste.back();
  // A new date holds the reduction fixed and moves the other parts: the interest goes from 0 to 25
  // and the amount paid follows. A new amount, further down, holds the date fixed and splits
  // again.
  SaetIndbetalingsDato(f, e, D(1, 2, 2015));
  EXPECT_EQ(e.Afdrag, 10'000);
  EXPECT_EQ(e.Indbetaling, 10'025);
  SaetIndbetalingsBeloeb(f, e, 5'000);
  EXPECT_EQ(e.Dato, D(1, 2, 2015));
  EXPECT_EQ(e.Rente, 12);  // 5,000 - 5,000 / (1 + 32 x 0.029 / 365) = 12.68
  // The reduction is what remains after the cut interest, 5,000 - 12, so the two parts add up to
  // the amount paid.
  EXPECT_EQ(e.Afdrag, 4'988);
}

// Both end days belong to the period; the day before and the day after do not.
TEST_F(FrivilligeIndbetalinger, AllowedDates) {
  EXPECT_FALSE(GyldigIndbetalingsDato(f, D(31, 12, 2014)));
  EXPECT_TRUE(GyldigIndbetalingsDato(f, D(1, 1, 2015)));
  EXPECT_TRUE(GyldigIndbetalingsDato(f, D(1, 7, 2015)));
  EXPECT_FALSE(GyldigIndbetalingsDato(f, D(2, 7, 2015)));
  EXPECT_TRUE(AlleIndbetalingsDatoerGyldige(f));  // an empty list
}

TEST_F(FrivilligeIndbetalinger, LoadTotalsThePayments) {
  f.Restskat = 12'000;
  TilfoejFrivilligIndbetaling(f, D(1, 3, 2015), 1);  // replaced by the load
  customer_data::TSSpcFeltObj linjer;
  Fyld(linjer, {{D(1, 2, 2015), 10'025}});
  // Placed between two payments to show that the load goes on after it and that the second payment
  // gets index 1.
  linjer.AddLine(std::make_unique<customer_data::TSSpcLineObj>());  // not a payment: passed over
  Fyld(linjer, {{D(1, 7, 2015), 5'072}});
  IndlaesFrivilligeIndbetalinger(f, linjer);
  ASSERT_EQ(AntalFrivilligeIndbetalinger(f), 2);
  EXPECT_EQ(f.Liste[1].Rente, 72);
  EXPECT_EQ(f.Liste[1].Afdrag, 5'000);
  EXPECT_EQ(f.SumIndbetaling, 15'097);
  EXPECT_EQ(f.SumRente, 97);
  // 10,025 + 5,072 and 25 + 72 give the totals above. The remaining tax is 12,000 - 15,000 and is
  // not held at zero.
  EXPECT_EQ(f.SumAfdrag, 15'000);
  // More paid off than was due.
  EXPECT_EQ(f.RestskatEfterAfdrag, -3'000);

  // An empty load still has to total again, or the old sums would stay. The tax due is kept, so
  // the remainder is back at 12,000.
  IndlaesFrivilligeIndbetalinger(f, customer_data::TSSpcFeltObj());
  EXPECT_EQ(AntalFrivilligeIndbetalinger(f), 0);
  EXPECT_EQ(f.SumIndbetaling, 0);
  EXPECT_EQ(f.SumRente, 0);
  EXPECT_EQ(f.SumAfdrag, 0);
  EXPECT_EQ(f.RestskatEfterAfdrag, 12'000);
}

TEST_F(FrivilligeIndbetalinger, LoadOfTheOpenCustomersPerson) {
  customer_data::TSSpcFeltObj person2;
  Fyld(person2, {{D(1, 2, 2015), 10'025}});
  b.Kunde.FrivilligeLinjer = [&](int p) { return p == 2 ? &person2 : nullptr; };
  IndlaesFrivilligeIndbetalinger(b, 2);
  EXPECT_EQ(f.SumAfdrag, 10'000);
  // The function returns null for person 1. That counts as no payments, and person 2's totals must
  // not linger.
  IndlaesFrivilligeIndbetalinger(b, 1);
  EXPECT_EQ(AntalFrivilligeIndbetalinger(f), 0);
  EXPECT_EQ(f.SumAfdrag, 0);

  b.Kunde.FrivilligeLinjer = nullptr;
  // Puts something in the list, so the load with no function set is seen to empty it.
  TilfoejFrivilligIndbetaling(f, D(1, 2, 2015), 1);
  IndlaesFrivilligeIndbetalinger(b, 2);
  EXPECT_EQ(AntalFrivilligeIndbetalinger(f), 0);
}

TEST_F(FrivilligeIndbetalinger, SaveDropsEmptyPaymentsAndSortsByDate) {
  // Small amounts whose interest is cut to 0, such as 200 over 62 days (0.98), so the stored
  // amounts equal the reductions given here.
  TilfoejFrivilligIndbetaling(f, D(3, 3, 2015), 100);
  TilfoejFrivilligIndbetaling(f, D(1, 1, 2015), 0);  // nothing paid
  TilfoejFrivilligIndbetaling(f, D(3, 3, 2015), 200);
  TilfoejFrivilligIndbetaling(f, D(1, 2, 2015), 300);
  customer_data::TSSpcFeltObj linjer;
  Fyld(linjer, {{D(1, 5, 2015), 999}});

  ASSERT_TRUE(GemFrivilligeIndbetalinger(f, linjer));
  // The two payments of 3 March keep their order.
  const std::vector<Linje> forventet = {{D(1, 2, 2015), 300}, {D(3, 3, 2015), 100}, {D(3, 3, 2015), 200}};
  EXPECT_EQ(Indhold(linjer), forventet);
  // The save also drops the unpaid entry from the working list, not just from the stored lines,
  // whose earlier 999 is replaced.
  EXPECT_EQ(AntalFrivilligeIndbetalinger(f), 3);
}

TEST_F(FrivilligeIndbetalinger, ADateOutOfRangeRefusesTheWholeSaveWithAMessage) {
  platform::ScriptedUserInteraction ui;
  // Must be in place before the save, so that the message lands in ui, where it can be read.
  platform::ScopedUserInteraction scope(ui);
  // The last allowed day. This payment is valid, yet it is not stored either, because the next one
  // is a day late.
  TilfoejFrivilligIndbetaling(f, D(1, 7, 2015), 100);
  TilfoejFrivilligIndbetaling(f, D(2, 7, 2015), 200);
  const std::vector<Linje> gamle = {{D(1, 5, 2015), 999}};
  customer_data::TSSpcFeltObj linjer;
  Fyld(linjer, gamle);

  EXPECT_FALSE(GemFrivilligeIndbetalinger(f, linjer));
  EXPECT_EQ(Indhold(linjer), gamle);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Error);
  EXPECT_NE(ui.shown[0].text.find("02-07-2015"), std::string::npos) << ui.shown[0].text;
  EXPECT_NE(ui.shown[0].text.find("01-01-2015 til 01-07-2015"), std::string::npos) << ui.shown[0].text;
  EXPECT_FALSE(AlleIndbetalingsDatoerGyldige(f));
}

TEST_F(FrivilligeIndbetalinger, RemovingAPaymentTotalsAgain) {
  f.Restskat = 1'000;
  TilfoejFrivilligIndbetaling(f, D(1, 1, 2015), 100);
  TilfoejFrivilligIndbetaling(f, D(1, 1, 2015), 200);
  TilfoejFrivilligIndbetaling(f, D(1, 1, 2015), 300);
  // Indexes start at 0, so 3 is one past the end of three payments. Such an index is ignored and
  // nothing is removed.
  FjernIndbetaling(f, 3);  // not in the list
  FjernIndbetaling(f, -1);
  EXPECT_EQ(AntalFrivilligeIndbetalinger(f), 3);
  FjernIndbetaling(f, 1);
  ASSERT_EQ(AntalFrivilligeIndbetalinger(f), 2);
  // The 300 has moved from index 2 to 1; an index kept from before a removal is no longer good.
  // The sum is 100 + 300, leaving 1,000 - 400 = 600.
  EXPECT_EQ(f.Liste[1].Afdrag, 300);
  EXPECT_EQ(f.SumAfdrag, 400);
  EXPECT_EQ(f.RestskatEfterAfdrag, 600);
}

}  // namespace
}  // namespace quarel::tax_calc
