// The partnership shares' card on a real customer file: the wealth and loss figures by type and principle,
// the locks, the movement lines behind the box, the drops, the loss question, deleting tabs and the checks.

#include <gtest/gtest.h>

#include <utility>

#include "accounting/asset_items.h"
#include "accounting/forms/kort_form.h"
#include "accounting/forms/kort_former.h"
#include "accounting/forms/liste_form_fixture.h"
#include "accounting/property_items.h"

namespace quarel::accounting::forms {
namespace {

using Gitter = KortFormModel::Gitter;

// The customer and its shares are set up first and the card is opened on them last: the model is
// built on *hoved_ and reads the data as it stands then. Element 0 of the list is a placeholder,
// so the first share is Anpart(1). Amounts are held by year, 1 for this year and 2 for last year,
// while the input grid shows them in columns 2 and 3, so grid column 3 is year 2 in the data.
class AnpartKort : public PRKundeTest<KortFormModel> {
 protected:
  // A second call replaces the model, so a reference from an earlier call must not be used after
  // it.
  KortFormModel& Kort() {
    model_ = std::make_unique<KortFormModel>(*hoved_, AnpartTabel());
    model_->AabnVaelger = [](const ListeKolonne&, TBasisObj&) { return false; };
    return *model_;
  }
  base::TObjList& Liste() { return *hoved_->Kunde().AnpartsListe; }
  TAnpartObj& Anpart(int i) { return Liste().ItemAs<TAnpartObj>(i); }
  // The shares of the customer with these texts before the card opens, the placeholder first.
  void Anparter(std::initializer_list<const char*> tekster) {
    // The whole list is replaced, so references taken through Liste() or Anpart() before this call
    // are dead after it.
    hoved_->Kunde().AnpartsListe = std::make_unique<base::TObjList>();
    Liste().Add(std::make_unique<TAnpartObj>());
    for (const char* t : tekster) {
      auto a = std::make_unique<TAnpartObj>();
      a->Tekst = t;
      Liste().Add(std::move(a));
    }
  }
  static void Skriv(ui::GridModel& g, int r, int c, const std::string& tekst) { SkrivI(g, r, c, tekst); }
  // A type-2 share with a loss of 8,000 brought forward, its card open.
  KortFormModel& KortMedFremfoertTab() {
    Aabn();
    Anparter({"A"});
    Anpart(1).FType = 2;
    Anpart(1).SetUnderskud(2, 8'000);
    return Kort();
  }
  // Counts only questions with exactly this text, not plain messages. The count is a running total
  // since the start of the test, which is why the expected numbers grow from 1 to 2 to 3.
  std::size_t Spurgt(const std::string& tekst) const {
    std::size_t n = 0;
    for (const auto& s : ui_.shown) n += s.question && s.text == tekst ? 1 : 0;
    return n;
  }
  static constexpr const char* kTabSpoergsmaal =
      "Fremført underskud primo vil blive slettet,\r\nda anparttypen ikke er 2.\r\n\r\n"
      "Ønskes fremført underskud primo slettet?";
};

TEST_F(AnpartKort, UnderPrincipleOneTheWealthUltimoIsComputedAndSaved) {
  Aabn();
  KortFormModel& v = Kort();
  // Tab "1" is element 1: the placeholder stays before it.
  ASSERT_EQ(Liste().Count(), 2);
  EXPECT_EQ(v.Header().Text(0, 1), "Andel person\n1 (%)");
  EXPECT_EQ(v.Input().Text(6, 0), "Formuebevægelse");
  Skriv(v.Header(), 1, 0, "Rederi K/S");
  Skriv(v.Header(), 1, 2, "2");
  Skriv(v.Header(), 1, 3, "1");
  // Columns 2 and 3 are this year and last year.
  Skriv(v.Input(), 3, 2, "10000");
  Skriv(v.Input(), 1, 3, "50000");
  Skriv(v.Input(), 5, 2, "5000");
  Skriv(v.Input(), 4, 2, "2000");
  Skriv(v.Input(), 6, 2, "1000");
  // 50,000 from last year + 10,000 + 5,000 - 2,000 + 1,000 of movement = 64,000. Row 4 is the one
  // that is subtracted.
  EXPECT_EQ(v.Input().Amount(1, 2), 64'000);
  EXPECT_FALSE(v.Input().Editable(1, 2));
  EXPECT_TRUE(v.Input().Editable(6, 2));
  // Nothing in the test asks for a save, so the figure can only be in the file because the entries
  // themselves put it there.
  const auto blok = Gemt();
  EXPECT_EQ(blok->GetRKunde().AnpartsListe->ItemAs<TAnpartObj>(1).GetFormue(1), 64'000);
  // "I alt" first, then the share: primo and ultimo.
  ASSERT_EQ(v.Sum().RowCount(), 3);
  EXPECT_EQ(v.Sum().Text(2, 0), "Rederi K/S");
  EXPECT_EQ(v.Sum().Amount(1, 1), 50'000);
  EXPECT_EQ(v.Sum().Amount(1, 3), 64'000);
  EXPECT_EQ(v.Sum().Amount(2, 3), 64'000);

  // Entered instead: the wealth is open and the movement computed.
  Skriv(v.Header(), 1, 3, "2");
  EXPECT_TRUE(v.Input().Editable(1, 2));
  EXPECT_FALSE(v.Input().Editable(6, 2));
  Skriv(v.Input(), 1, 2, "70000");
  // 70,000 - 50,000 - 10,000 - 5,000 + 2,000.
  EXPECT_EQ(Anpart(1).GetBevaegelse(1), 7'000);
}

// The figures are typed in last year's column and the loss carried forward is read in year 1:
// 30,000 - 12,000 gives 18,000, while 10,000 - 12,000 gives 0 and not -2,000.
TEST_F(AnpartKort, TypeTwoCarriesLastYearsLossLessItsResultNeverBelowNil) {
  struct Tilfaelde {
    double tab, resultat, fremfoert;
  };
  for (const Tilfaelde& t : {Tilfaelde{30'000, 12'000, 18'000}, Tilfaelde{10'000, 12'000, 0}}) {
    Aabn();
    Anparter({"A"});
    Anpart(1).FType = 2;
    KortFormModel& v = Kort();
    // The cast to int keeps the typed text a whole number; std::to_string on the double would give
    // "30000.000000".
    Skriv(v.Input(), 2, 3, std::to_string(static_cast<int>(t.tab)));
    Skriv(v.Input(), 3, 3, std::to_string(static_cast<int>(t.resultat)));
    EXPECT_EQ(Anpart(1).GetUnderskud(1), t.fremfoert) << t.tab << " " << t.resultat;
    EXPECT_FALSE(v.Input().Editable(2, 2));
    EXPECT_TRUE(v.Input().Editable(2, 3));
    // The model works on *hoved_, so it goes before it; the next round then opens a fresh
    // customer.
    model_.reset();
    hoved_.reset();
  }
}

TEST_F(AnpartKort, TypeOneLocksTheLossAndAsksAgainAfterNoAtEveryChange) {
  KortFormModel& v = KortMedFremfoertTab();
  EXPECT_EQ(Spurgt(kTabSpoergsmaal), 0u);
  // Changing the type from 2 to 1 is what makes the loss brought forward invalid. No answer is
  // queued here, and the loss of 8,000 is still there afterwards.
  Skriv(v.Header(), 1, 2, "1");
  EXPECT_EQ(Spurgt(kTabSpoergsmaal), 1u);
  EXPECT_FALSE(v.Input().Editable(2, 2));
  EXPECT_FALSE(v.Input().Editable(2, 3));
  EXPECT_EQ(Anpart(1).GetUnderskud(2), 8'000);
  // The entry is in the result row and has nothing to do with the loss, yet it brings the question
  // back, as the loss still stands under type 1.
  Skriv(v.Input(), 3, 2, "100");
  EXPECT_EQ(Spurgt(kTabSpoergsmaal), 2u);
  ui_.queueAnswer(Answer::Yes);
  Skriv(v.Input(), 3, 2, "200");
  EXPECT_EQ(Spurgt(kTabSpoergsmaal), 3u);
  EXPECT_EQ(Anpart(1).GetUnderskud(1), 0);
  EXPECT_EQ(Anpart(1).GetUnderskud(2), 0);
  // After the Yes there is no loss left to delete, so a further entry asks nothing and the count
  // stays at 3.
  Skriv(v.Input(), 3, 2, "300");
  EXPECT_EQ(Spurgt(kTabSpoergsmaal), 3u);
}

// The question's box takes the focus from the grid and gives it back: that is no change, and a No stands until the
// next entry.
TEST_F(AnpartKort, TheFocusGoingToTheLossQuestionAndBackAsksNothingAgain) {
  KortFormModel& v = KortMedFremfoertTab();
  v.Indtraadt(Gitter::Header);
  Skriv(v.Header(), 1, 2, "1");
  ASSERT_EQ(Spurgt(kTabSpoergsmaal), 1u);
  // Leaves and enters the grids repeatedly without an entry, ending in the other grid as well, and
  // the count must stay at 1.
  for (int i = 0; i < 3; ++i) {
    v.Forladt();
    v.Indtraadt(Gitter::Header);
    v.Forladt();
    v.Indtraadt(Gitter::Input);
  }
  EXPECT_EQ(Spurgt(kTabSpoergsmaal), 1u);
  EXPECT_EQ(Anpart(1).GetUnderskud(2), 8'000);
  EXPECT_FALSE(v.Input().Editable(2, 3));
  Skriv(v.Input(), 3, 2, "100");
  EXPECT_EQ(Spurgt(kTabSpoergsmaal), 2u);
  // Closing checks the card once; the close after it changes nothing and asks nothing.
  EXPECT_TRUE(v.ValidateInput());
  EXPECT_EQ(Spurgt(kTabSpoergsmaal), 3u);
  v.Luk();
  EXPECT_EQ(Spurgt(kTabSpoergsmaal), 3u);
  EXPECT_EQ(Gemt()->GetRKunde().AnpartsListe->ItemAs<TAnpartObj>(1).GetUnderskud(2), 8'000);
  model_.reset();
}

TEST_F(AnpartKort, TheMovementLinesGiveTheMovementOrLeaveItAsItWas) {
  Aabn();
  Anparter({"A"});
  Anpart(1).SetBevaegelse(1, 700);
  Anpart(1).SetBevaegelse(2, 300);
  KortFormModel& v = Kort();
  EXPECT_EQ(v.Input().Kind(6, 1), ui::CellKind::SubSpecBox);
  EXPECT_EQ(v.Input().BoxState(6, 1), ui::kBoxNoLines);
  EXPECT_EQ(v.Input().Kind(5, 1), ui::CellKind::Empty);
  int vist = 0;
  bool markeretUnderVejs = false;
  // Closed without lines: both years' movement back, the box clear.
  v.AabnRaekkeVindue = [&](int raekke, int element) {
    ++vist;
    EXPECT_EQ(std::pair(raekke, element), std::pair(6, 1));
    markeretUnderVejs = Anpart(1).BevSpecBool != 0;
    Anpart(1).SetBevaegelse(1, 0);
    Anpart(1).SetBevaegelse(2, 0);
  };
  ASSERT_TRUE(v.Input().SetCurrent(6, 1));
  // BoksOenskes is not set yet, so the click runs the whole course at once, window included.
  v.Input().ClickBox(6, 1);
  EXPECT_EQ(vist, 1);
  EXPECT_TRUE(markeretUnderVejs);
  EXPECT_EQ(Anpart(1).BevSpecBool, 0);
  EXPECT_EQ(Anpart(1).GetBevaegelse(1), 700);
  EXPECT_EQ(Anpart(1).GetBevaegelse(2), 300);

  // With lines: their sums under principle 1, the movement locked in both years.
  v.AabnRaekkeVindue = [&](int, int) {
    auto& linjer = *(Anpart(1).BevList = std::make_unique<base::TObjList>());
    linjer.Add(std::make_unique<TTilAfgObj>());
    // This year's lines add up to 1,500 + 2,500 = 4,000, and last year's, a tenth of them, to 150
    // + 250 = 400.
    for (double tal : {1'500.0, 2'500.0}) {
      auto l = std::make_unique<TTilAfgObj>();
      l->Tekst = "Linje";
      l->SetTal(1, tal);
      l->SetTal(2, tal / 10);
      linjer.Add(std::move(l));
    }
  };
  // A window asks for the box to run after the click.
  int oensket = 0;
  // Once this callback is set, the click only reports the row. The box stays clear and no window
  // opens until KoerBoks is called with that row.
  v.BoksOenskes = [&](int raekke) { oensket = raekke; };
  v.Input().ClickBox(6, 1);
  EXPECT_EQ(oensket, 6);
  EXPECT_EQ(Anpart(1).BevSpecBool, 0);
  v.KoerBoks(oensket);
  EXPECT_EQ(Anpart(1).BevSpecBool, 1);
  EXPECT_EQ(Anpart(1).GetBevaegelse(1), 4'000);
  EXPECT_EQ(Anpart(1).GetBevaegelse(2), 400);
  EXPECT_EQ(v.Input().BoxState(6, 1), ui::kBoxLines);
  EXPECT_FALSE(v.Input().Editable(6, 2));
  EXPECT_FALSE(v.Input().Editable(6, 3));
  EXPECT_EQ(Gemt()->GetRKunde().AnpartsListe->ItemAs<TAnpartObj>(1).GetBevaegelse(1), 4'000);
}

TEST_F(AnpartKort, DropsGoToTheAmountsButNotLastYearsOpeningFigures) {
  Aabn();
  Anparter({"A"});
  // Under principle 2 this year's wealth is entered and not computed, so the drop on it below has
  // an open cell to land in.
  Anpart(1).Princip = 2;
  KortFormModel& v = Kort();
  // The point in the dropped text separates thousands: 12.345 is stored as 12,345.
  v.Drop(1, 2, "12.345");
  EXPECT_EQ(Anpart(1).GetFormue(1), 12'345);
  v.Drop(7, 3, "-500");
  EXPECT_EQ(Anpart(1).GetResOphoer(2), -500);
  EXPECT_TRUE(ui_.shown.empty());
  // Three refusals, one message apiece: last year's wealth, last year's loss and the box column.
  v.Drop(1, 3, "100");
  v.Drop(2, 3, "100");
  v.Drop(6, 1, "100");
  EXPECT_EQ(Anpart(1).GetFormue(2), 0);
  EXPECT_EQ(Anpart(1).GetUnderskud(2), 0);
  const std::string ikkeBeloeb = "Beløb kan kun overføres til felter indeholdende beløb";
  EXPECT_EQ(Vist(), (std::vector<std::string>{ikkeBeloeb, ikkeBeloeb, ikkeBeloeb}));
  // This year's loss is computed: the drop is ignored without a word.
  v.Drop(2, 2, "100");
  EXPECT_EQ(Anpart(1).GetUnderskud(1), 0);
  EXPECT_EQ(ui_.shown.size(), 3u);
}

TEST_F(AnpartKort, DeletingTheMiddleOfThreeTabsShowsTheFormerThird) {
  Aabn();
  Anparter({"A", "B", "C"});
  KortFormModel& v = Kort();
  // Tabs are counted from 0, so this is the tab labelled "2" and element 2 of the list, share B.
  v.VaelgFane(1);
  ui_.queueAnswer(Answer::Yes);
  v.Slet();
  EXPECT_EQ(ui_.shown.back().text, "Ønskes anparten (B) slettet?");
  // The labels are numbered anew after a deletion, so only the header text shows which share has
  // moved up.
  EXPECT_EQ(v.Faner(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(v.Valgt(), 1);
  EXPECT_EQ(v.Header().Text(1, 0), "C");
  // The placeholder, A and C.
  ASSERT_EQ(Liste().Count(), 3);
  // The last one deleted: the new last tab.
  ui_.queueAnswer(Answer::Yes);
  v.Slet();
  EXPECT_EQ(v.Faner(), (std::vector<std::string>{"1"}));
  EXPECT_EQ(v.Header().Text(1, 0), "A");
}

TEST_F(AnpartKort, AnInvalidTypeOrPrincipleKeepsTheCardOpenOnIt) {
  struct Tilfaelde {
    int type, princip;
    const char* besked;
    int kolonne;
  };
  // The second case has a valid type, so that the check gets as far as the principle. The last
  // number is the header column the cursor must end in.
  for (const Tilfaelde& t : {Tilfaelde{3, 1, "Ugyldig type", 2}, Tilfaelde{1, 0, "Ugyldigt princip", 3}}) {
    Aabn();
    Anparter({"A", "B"});
    // The bad values are set in the data before the card opens, on the second share, so validation
    // has to leave the first tab and move to the one at fault.
    Anpart(2).FType = static_cast<std::uint8_t>(t.type);
    Anpart(2).Princip = static_cast<std::uint8_t>(t.princip);
    KortFormModel& v = Kort();
    EXPECT_FALSE(v.ValidateInput());
    EXPECT_EQ(ui_.shown.back().text, t.besked);
    EXPECT_EQ(v.Valgt(), 1);
    EXPECT_EQ(v.FokusEjer(), Gitter::Header);
    EXPECT_EQ(v.Header().CurrentCol(), t.kolonne);
    model_.reset();
    hoved_.reset();
  }
}

TEST_F(AnpartKort, ThePersonFilterSplitsTheSumsByTheShareOfPersonOne) {
  Aabn();
  Anparter({"A"});
  Anpart(1).FType = 2;
  // Person 1 gets 60 percent, 6,000 of 10,000 and 1,200 of 2,000; person 2 gets the remaining
  // 4,000 and 800.
  Anpart(1).Andel1 = 60;
  Anpart(1).SetResultat(1, 10'000);
  Anpart(1).SetResOphoer(1, 2'000);
  KortFormModel& v = Kort();
  struct Tilfaelde {
    int visning;
    const char* overskrift;
    double resultat, ophoer;
  };
  for (const Tilfaelde& t : {Tilfaelde{0, "Samlet", 10'000, 2'000}, Tilfaelde{1, "Person 1", 6'000, 1'200},
                             Tilfaelde{2, "Person 2", 4'000, 800}}) {
    v.SaetSumVisning(t.visning);
    EXPECT_EQ(v.Sum().Text(0, 0), t.overskrift);
    EXPECT_EQ(v.Sum().Text(0, 4), "Selvangivelse resultat");
    // With a single share, the total in row 1 and the share's own row 2 must show the same
    // figures.
    for (int r : {1, 2}) {
      EXPECT_EQ(v.Sum().Amount(r, 4), t.resultat) << t.visning << " " << r;
      EXPECT_EQ(v.Sum().Amount(r, 6), t.ophoer) << t.visning << " " << r;
    }
  }
}

TEST_F(AnpartKort, ASingleCustomerHasNoShareColumnAndOwnsEveryShare) {
  Aabn(2);
  Anparter({"A"});
  Anpart(1).Andel1 = 40;
  KortFormModel& v = Kort();
  EXPECT_TRUE(v.Header().ColumnHidden(1));
  // Opening the card has overwritten the 40 in the data itself. With the column hidden, a share
  // other than 100 could be neither seen nor changed there.
  EXPECT_EQ(Anpart(1).Andel1, 100);
}

}  // namespace
}  // namespace quarel::accounting::forms
