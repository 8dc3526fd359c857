// The wage window's model on a real customer file: the cells' kinds and locks by SK number, slip lines,
// the sums, and the gate in front of its five sub-windows.

#include <gtest/gtest.h>

#include "accounting/capital_items.h"
#include "accounting/forms/indkomst_former.h"
#include "accounting/forms/liste_form_fixture.h"
#include "base/dates.h"

namespace quarel::accounting::forms {
namespace {

// Drives the wage list's model the way its window does: a customer is opened, a model is built
// over person 1's wage lines, text is typed into cells, and the result is read back from three
// places, namely the live list, the sum grid and the saved customer. Aabn has to come before
// Vindue, because the model works on the customer that is open. Row and list index agree: typed
// row 1 is item 1 of the list. The SK number goes into column 1 before the amounts, since it
// decides which cells are open and whether a minus is allowed. Messages and answers pass through
// ui_, where an answer is queued before the call that asks for it.
class LonForm : public ListeForm {
 protected:
  base::TObjList& Lon(int person = 1) { return *hoved_->Kunde().GetPerson(person).LonIndkList; }
  TLonIndkObj& Linje(int r) { return Lon().ItemAs<TLonIndkObj>(r); }
  // The line lives inside the loaded block, so blok_ holds that block after the return. The next
  // call replaces it, and a reference from an earlier call must not be used after that.
  const TLonIndkObj& GemtLinje(int r) {
    blok_ = Gemt();
    return GemtPerson(*blok_, 1).LonIndkList->ItemAs<TLonIndkObj>(r);
  }
  // The accounting period starts on the date given.
  void AabnFra(int dag, int maaned, int aar) {
    Aabn(1, [=](customer_data::StamdataRecType& sd) { sd.SetRegnskPerFra(base::DMYToDayNo(dag, maaned, aar)); });
  }
  std::unique_ptr<TPrvdPRKundeObj> blok_;
};

TEST_F(LonForm, Sk207LocksTheATaxAndAmCellsAndSavesThemAsZero) {
  Aabn();
  ListeFormModel& v = Vindue(LonIndkTabel());
  EXPECT_EQ(v.Titel(), "Personlig Indkomst Jens Ærø");
  Skriv(1, 1, "202");
  // Each column gets a value of its own, 200 in column 2 up to 800 in column 8, so a mix-up of
  // columns would show. Columns 5 and 9 are left out because they are hidden.
  for (int c : {2, 3, 4, 6, 7, 8}) Skriv(1, c, std::to_string(100 * c));
  Skriv(1, 1, "207");
  for (int c : {3, 4, 5, 7, 8, 9}) {
    EXPECT_FALSE(v.Input().Editable(1, c)) << c;
    EXPECT_EQ(v.Input().Color(1, c), ui::clSilver) << c;
  }
  EXPECT_TRUE(v.Input().Editable(1, 2) && v.Input().Editable(1, 6));
  const TLonIndkObj& gemt = GemtLinje(1);
  EXPECT_EQ(gemt.SkNr, 207);
  EXPECT_EQ(gemt.Indkomst[1], 200);
  EXPECT_EQ(gemt.Indkomst[2], 600);
  // Index 1 is this year and 2 is last year. Columns 3, 4, 7 and 8 held 300, 400, 700 and 800
  // under SK 202; after the change to 207 they must reach the file as 0, while the incomes 200 and
  // 600 stay.
  for (int aar : {1, 2}) {
    EXPECT_EQ(gemt.ASkat[aar], 0) << aar;
    EXPECT_EQ(gemt.AMBidrag[aar], 0) << aar;
  }
  // The SP columns never show; SK 202 leaves A-tax and AM open.
  EXPECT_TRUE(v.Input().ColumnHidden(5) && v.Input().ColumnHidden(9));
  Skriv(1, 1, "202");
  EXPECT_TRUE(v.Input().Editable(1, 3) && v.Input().Editable(1, 4));
  EXPECT_FALSE(v.Input().Editable(1, 5));
}

TEST_F(LonForm, OnlySk317TakesANegativeIncome) {
  Aabn();
  ListeFormModel& v = Vindue(LonIndkTabel());
  Skriv(1, 1, "202");
  // No sign on SK 202: the minus is refused as it is typed.
  ASSERT_TRUE(v.Input().SetCurrent(1, 2));
  EXPECT_FALSE(v.Input().BeginEdit("-5000"));
  EXPECT_EQ(Linje(1).Indkomst[1], 0);
  EXPECT_FALSE(v.MedFortegn(1, 2));
  Skriv(1, 1, "317");
  // The sign belongs to the two income columns, 2 and 6. The A-tax in column 3 stays unsigned even
  // on SK 317.
  EXPECT_TRUE(v.MedFortegn(1, 2) && v.MedFortegn(1, 6));
  EXPECT_FALSE(v.MedFortegn(1, 3));
  Skriv(1, 2, "-5000");
  // Below the signed range: the digit that takes it there is refused as it is typed.
  ASSERT_TRUE(v.Input().SetCurrent(1, 6));
  EXPECT_FALSE(v.Input().BeginEdit("-100000000"));
  EXPECT_EQ(Linje(1).Indkomst[1], -5000);
  EXPECT_EQ(Linje(1).Indkomst[2], 0);
  EXPECT_TRUE(Vist().empty());
  // The -5000 is still in the line when the number goes back to 202. No minus can be typed there,
  // so the change of number itself has to bring the message.
  Skriv(1, 1, "202");
  EXPECT_FALSE(v.MedFortegn(1, 2));
  EXPECT_EQ(Vist().back(), "Negative tal er kun tilladt ved SK-nr. 317.");
}

TEST_F(LonForm, AResearchersSkNumberWithoutTheSchemeLosesThisYearsAmounts) {
  Aabn();
  Vindue(LonIndkTabel());
  Skriv(1, 1, "202");
  Skriv(1, 2, "30000");
  Skriv(1, 6, "20000");
  // Only this year's amount falls: 30000 is saved as 0, while last year's 20000 is kept.
  Skriv(1, 1, "334");
  EXPECT_EQ(Vist(), (std::vector<std::string>{"SK-nr. 334 må kun bruges ved forskerordningen."}));
  EXPECT_EQ(GemtLinje(1).Indkomst[1], 0);
  EXPECT_EQ(GemtLinje(1).Indkomst[2], 20000);
}

TEST_F(LonForm, ASlipLineIsGreyUndeletableAndOpensNoChooser) {
  Aabn();
  ListeFormModel& v = Vindue(LonIndkTabel());
  int valgt = 0;
  // The comma expression counts the call and then answers false, meaning nothing was chosen.
  v.AabnVaelger = [&](Vaelger, int) { return ++valgt, false; };
  Skriv(1, 0, "Løn");
  Skriv(1, 1, "202");
  // The slip number is written straight into the line object, past the grid, so EfterAendring is
  // called further down before the locks are read.
  Linje(1).OplSedNr = 3;
  v.IndsaetLinie(true);
  Skriv(2, 0, "Bestyrelse");
  Skriv(2, 1, "202");
  v.EfterAendring();
  for (int c = 0; c <= 12; ++c) EXPECT_FALSE(v.Input().Editable(1, c)) << c;
  EXPECT_EQ(v.Input().Color(1, 0), ui::clSilver);
  v.Input().SetCurrent(1, 1);
  // The key may be handled or not; what matters is that it opens no chooser. The count of 0 after
  // the mouse click covers both ways in.
  EXPECT_FALSE(v.Tast(ui::GridKey::Space, ui::NoMods) && valgt > 0);
  v.Input().ClickChooser(1, 1);
  EXPECT_EQ(valgt, 0);
  v.SletLinie();
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Linien (Løn) kan kun slettes fra Oplysningsseddel nr. 3"}));
  // SletAlt asks first. With Yes it removes "Bestyrelse" but not the slip line, so the count of 2
  // is the unused item 0 plus "Løn".
  ui_.queueAnswer(Answer::Yes);
  v.SletAlt();
  ASSERT_EQ(Lon().Count(), 2);
  EXPECT_EQ(Linje(1).Tekst, "Løn");
}

TEST_F(LonForm, SumsPerSkNumberAndADropOnLastYearsATax) {
  Aabn();
  ListeFormModel& v = Vindue(LonIndkTabel());
  Skriv(1, 1, "202");
  Skriv(1, 2, "1000");
  Skriv(1, 3, "300");
  Skriv(1, 4, "80");
  v.IndsaetLinie(true);
  Skriv(2, 1, "202");
  Skriv(2, 2, "500");
  Skriv(2, 3, "100");
  // Two rows are the heading and one row for SK 202, since both lines share that number: 1000 +
  // 500 = 1500, 300 + 100 = 400, and 80 from the first line alone.
  ASSERT_EQ(v.Sum().RowCount(), 2);
  EXPECT_EQ(v.Sum().DisplayText(1, 0), "202");
  EXPECT_EQ(v.Sum().Amount(1, 2), 1500);
  EXPECT_EQ(v.Sum().Amount(1, 3), 400);
  EXPECT_EQ(v.Sum().Amount(1, 4), 80);
  // The dot is the Danish thousands separator, so the text means 1234. Column 7 is last year's
  // A-tax, index 2.
  v.Drop(2, 7, "1.234");
  EXPECT_EQ(Linje(2).ASkat[2], 1234);
  EXPECT_EQ(GemtLinje(2).ASkat[2], 1234);
  ui_.shown.clear();
  v.Drop(2, 0, "1.234");
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Beløb kan kun overføres til felter indeholdende beløb"}));
}

// The calls the buttons make, in their order.
struct Spor {
  std::vector<std::string> kald;
  // The callbacks keep a pointer to this Spor, so it must outlive any call the model makes through
  // them. Calling Saet again replaces callbacks a test has put in their place.
  void Saet(ListeFormModel& v) {
    v.LukLommeregner = [this] { kald.push_back("lommeregner"); };
    v.LukUbeskattet = [this] { kald.push_back("ubeskattet"); };
    v.AabnUndervindue = [this](Undervindue hvad, int person) {
      // The window is logged by its enum number, which is why the expected texts read "vindue 0",
      // "vindue 1" and "vindue 3".
      kald.push_back("vindue " + std::to_string(static_cast<int>(hvad)) + " for " + std::to_string(person));
    };
  }
};

TEST_F(LonForm, AWrongSkNumberStopsEverySubWindowButton) {
  // The period starts on 1 July so that the button for a back-shifted year is enabled too. In an
  // ordinary year that button stops without a message, and the loop expects the message from all
  // five.
  AabnFra(1, 7, 2013);
  ListeFormModel& v = Vindue(LonIndkTabel());
  v.AabnVaelger = [](Vaelger, int) { return false; };
  Spor spor;
  spor.Saet(v);
  Skriv(1, 0, "Løn");
  Skriv(1, 1, "999");
  ASSERT_EQ(v.Tabel().knapper.size(), 5u);
  for (const UndervindueKnap& k : v.Tabel().knapper) {
    ui_.shown.clear();
    // The cell is moved away from the SK number before each button, so ending in column 1 proves
    // that the gate put the user back on the wrong number.
    v.Input().SetCurrent(1, 0);
    EXPECT_FALSE(v.KoerUndervindue(k.hvad)) << k.tekst;
    EXPECT_EQ(Vist(), (std::vector<std::string>{"Ugyldigt SK-nr."})) << k.tekst;
    EXPECT_EQ(v.Input().CurrentCol(), 1);
  }
  // The check comes before everything else: not even the calculator has been closed.
  EXPECT_TRUE(spor.kald.empty());
}

TEST_F(LonForm, TheSlipButtonClosesTheCalculatorAndUntaxedWindowFirstAndTidiesTheListAfter) {
  Aabn();
  ListeFormModel& v = Vindue(LonIndkTabel());
  Spor spor;
  spor.Saet(v);
  Skriv(1, 1, "202");
  Skriv(1, 2, "1000");
  // The slip adds a line of its own and leaves an empty one behind.
  v.AabnUndervindue = [&](Undervindue hvad, int person) {
    spor.kald.push_back("vindue " + std::to_string(static_cast<int>(hvad)) + " for " + std::to_string(person));
    auto slip = std::make_unique<TLonIndkObj>();
    slip->SkNr = 202;
    slip->Indkomst[1] = 2000;
    slip->OplSedNr = 1;
    Lon().Add(std::move(slip));
    Lon().Add(std::make_unique<TLonIndkObj>());
  };
  EXPECT_TRUE(v.KoerUndervindue(Undervindue::OplSeddel));
  EXPECT_EQ(spor.kald, (std::vector<std::string>{"lommeregner", "ubeskattet", "vindue 0 for 1"}));
  ASSERT_EQ(Lon().Count(), 3);
  EXPECT_EQ(v.Input().RowCount(), 3);
  EXPECT_EQ(v.Sum().Amount(1, 2), 3000);
  EXPECT_EQ(GemtPerson(*Gemt(), 1).LonIndkList->Count(), 3);
  // The other buttons leave the untaxed-income window open.
  spor.Saet(v);
  spor.kald.clear();
  EXPECT_TRUE(v.KoerUndervindue(Undervindue::PersGoder));
  EXPECT_EQ(spor.kald, (std::vector<std::string>{"lommeregner", "vindue 1 for 1"}));
}

TEST_F(LonForm, TheBackShiftedYearsButtonIsHiddenAndEnabledOnlyForABackShiftedYear) {
  // Returns a copy, because LonIndkTabel() is passed as a temporary. Without a match the result is
  // a default button, whose text would fail the check below.
  const auto forskudt = [](const ListeFormTabel& t) {
    for (const UndervindueKnap& k : t.knapper)
      if (k.hvad == Undervindue::Forskudt) return k;
    return UndervindueKnap{};
  };
  EXPECT_TRUE(forskudt(LonIndkTabel()).skjult);
  EXPECT_EQ(forskudt(LonIndkTabel()).tekst, "&Bagudforskudt år...");
  Aabn();
  Spor spor;
  {
    ListeFormModel& v = Vindue(LonIndkTabel());
    spor.Saet(v);
    EXPECT_FALSE(v.KnapAktiv(Undervindue::Forskudt));
    EXPECT_TRUE(v.KnapAktiv(Undervindue::OplSeddel));
    // A disabled button refuses the call too, before the calculator is closed, so the log stays
    // empty.
    EXPECT_FALSE(v.KoerUndervindue(Undervindue::Forskudt));
    EXPECT_TRUE(spor.kald.empty());
  }
  // The model built on the first customer is dropped before another is opened. The block above
  // ends the use of v for the same reason.
  model_.reset();
  AabnFra(1, 7, 2013);
  ListeFormModel& v = Vindue(LonIndkTabel());
  spor.Saet(v);
  EXPECT_TRUE(v.KnapAktiv(Undervindue::Forskudt));
  EXPECT_TRUE(v.KoerUndervindue(Undervindue::Forskudt));
  EXPECT_EQ(spor.kald, (std::vector<std::string>{"lommeregner", "vindue 3 for 1"}));
}

}  // namespace
}  // namespace quarel::accounting::forms
