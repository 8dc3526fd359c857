// The breakdown lines behind one amount of one item: the item's own totals, the carry-over of last year's
// total into an empty list, the undo copy put back into the same objects, and closing untouched.

#include <gtest/gtest.h>

#include "accounting/asset_items.h"
#include "accounting/forms/liste_form_fixture.h"
#include "accounting/forms/opdelings_linjer.h"
#include "accounting/property_items.h"

namespace quarel::accounting::forms {
namespace {

// Tests one window model that serves several breakdown lists, where OpdelingsTabel(type) decides
// which list of which item it edits. A property, asset or share is put straight into the open
// customer, the window is opened on it by its position in the list, and lines are typed or
// dropped. Every line change must reach the item's own total, and the sum grid shows that total.
// Luk(true) keeps the work, while Luk(false) asks if something changed and on No puts the undo
// copy back. The item references stay in use across windows, so restoring must fill the existing
// objects and not exchange them.
class OpdelingsLinjer : public ListeForm {
 protected:
  TEjendomObj& NyEjendom(const std::string& tekst) {
    auto& liste = hoved_->Kunde().EjendomsListe;
    // Item 0 is a filler, since real items count from 1. It is added once, when the list is still
    // empty.
    if (liste->Count() == 0) liste->Add(std::make_unique<TEjendomObj>());
    auto e = std::make_unique<TEjendomObj>();
    e->Tekst = tekst;
    e->Andel1 = 100;
    e->AnskSalgObj->SpecBool = 1;
    e->AnskSalgObj->TilAfgSpecBool = 1;
    // The reference is taken before the move. Ownership passes to the list, but the object stays
    // where it is, so the reference holds as long as the list keeps the item.
    auto& ref = *e;
    liste->Add(std::move(e));
    return ref;
  }
  TAktivObj& NytAktiv(const std::string& tekst) {
    // Same layout as for the properties: filler at 0, first asset at 1.
    auto& liste = hoved_->Kunde().AktivListe;
    if (liste->Count() == 0) liste->Add(std::make_unique<TAktivObj>());
    auto a = std::make_unique<TAktivObj>();
    a->Tekst = tekst;
    a->KapBevSpecBool = 1;
    auto& ref = *a;
    liste->Add(std::move(a));
    return ref;
  }
};

TEST_F(OpdelingsLinjer, ThePropertysLinesMakeUpItsAdditionsAndAreSaved) {
  Aabn();
  // A first property makes "Villa" number 2, so a window that ignored the position would show the
  // wrong title and sums.
  NyEjendom("Sommerhus");
  TEjendomObj& ejd = NyEjendom("Villa");
  ListeFormModel& v = Vindue(OpdelingsTabel(skaerm::EjdTil), 2);
  EXPECT_EQ(v.Titel(), "Ejendom til/afgang Villa");
  EXPECT_EQ(v.Input().Text(0, 1), "Dette år\ntil/afgang");
  Skriv(1, 0, "Tilbygning");
  Skriv(1, 1, "50000");
  v.IndsaetLinie(true);
  Skriv(2, 0, "Nedrivning");
  Skriv(2, 1, "-8000");
  Skriv(2, 2, "1200");
  // The total follows the typing, before any close: 50000 - 8000 = 42000.
  EXPECT_EQ(ejd.AnskSalgObj->TilAfgang[1], 42000);
  // One sum row: the item's own totals, silver.
  EXPECT_EQ(v.Sum().RowCount(), 2);
  EXPECT_EQ(v.Sum().Text(1, 0), "Villa");
  EXPECT_EQ(std::pair(v.Sum().Amount(1, 1), v.Sum().Amount(1, 2)), std::pair(42000.0, 1200.0));
  EXPECT_EQ(v.Sum().Color(1, 1), ui::clSilver);
  v.Luk(true);
  EXPECT_TRUE(ui_.shown.empty());
  auto gemt = Gemt();
  const auto& a = *gemt->GetRKunde().EjendomsListe->ItemAs<TEjendomObj>(2).AnskSalgObj;
  EXPECT_EQ(a.TilAfgang[1], 42000);
  // Item 0 plus the two typed lines.
  ASSERT_EQ(a.TilAfgListe->Count(), 3);
  EXPECT_EQ(a.TilAfgListe->ItemAs<TTilAfgObj>(2).Tekst, "Nedrivning");
}

TEST_F(OpdelingsLinjer, UntouchedItAsksNothingAndLeavesTheListEmpty) {
  Aabn();
  TAktivObj& aktiv = NytAktiv("Maskine");
  for (PRSkaermType type : {skaerm::AktvTil, skaerm::AktvKap, skaerm::AktvDri}) {
    ListeFormModel& v = Vindue(OpdelingsTabel(type), 1);
    // The heading and one blank line to type in. That line exists only while the window is open;
    // after the close the list must be down to 0 items, without even a filler.
    EXPECT_EQ(v.Input().RowCount(), 2) << type;
    v.Luk(false);
  }
  EXPECT_TRUE(ui_.shown.empty());
  EXPECT_EQ(aktiv.TilAfgListe->Count(), 0);
  EXPECT_EQ(aktiv.KapBevListe->Count(), 0);
  EXPECT_EQ(aktiv.DriftUdgListe->Count(), 0);
}

TEST_F(OpdelingsLinjer, RunningCostsTakeANegativeAmountFromADropOnly) {
  Aabn();
  TAktivObj& aktiv = NytAktiv("Maskine");
  ListeFormModel& v = Vindue(OpdelingsTabel(skaerm::AktvDri), 1);
  // The minus is refused as it is typed.
  ASSERT_TRUE(v.Input().SetCurrent(1, 1));
  EXPECT_FALSE(v.Input().BeginEdit("-500"));
  EXPECT_EQ(aktiv.DriftUdgListe->ItemAs<TTilAfgObj>(1).Tal[1], 0);
  // A drop skips the check made during typing, so the same -500 goes in.
  v.Drop(1, 1, "-500");
  EXPECT_EQ(aktiv.DriftUdgListe->ItemAs<TTilAfgObj>(1).Tal[1], -500);
  // The other members take a typed minus.
  ListeFormModel& kap = Vindue(OpdelingsTabel(skaerm::AktvKap), 1);
  Skriv(1, 1, "-500");
  EXPECT_EQ(aktiv.KapBevListe->ItemAs<TTilAfgObj>(1).Tal[1], -500);
  kap.Luk(true);
}

TEST_F(OpdelingsLinjer, ATakenOverShareOpensWithLastYearsTotalLockedAndCancelAsks) {
  Aabn();
  auto& liste = hoved_->Kunde().AnpartsListe;
  liste->Add(std::make_unique<TAnpartObj>());
  auto anpart = std::make_unique<TAnpartObj>();
  anpart->Tekst = "K/S Skib";
  // Taken over from last year with a total of 800 but no lines behind it: this is the case where
  // the window makes a first line out of the total.
  anpart->Transfered = 1;
  anpart->Bevaegelse[2] = 800;
  liste->Add(std::move(anpart));
  ListeFormModel& v = Vindue(OpdelingsTabel(skaerm::AnpBev), 1);
  EXPECT_EQ(v.Input().Amount(1, 2), 800);
  EXPECT_FALSE(v.Input().Editable(1, 2));
  EXPECT_EQ(v.Input().Color(1, 2), ui::clSilver);
  EXPECT_TRUE(v.Input().Editable(1, 1));
  // Amounts go to the two year columns only.
  v.Drop(1, 3, "500");
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Beløb kan kun overføres til felter indeholdende beløb"}));
  ui_.shown.clear();
  // Nothing was typed and the drop was refused, yet closing asks, because the carried-over line
  // itself counts as a change. No takes it out again, and the list is back to 0 items.
  ui_.queueAnswer(Answer::No);
  v.Luk(false);
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Data er ændret. Ønskes ændringerne gemt?"}));
  EXPECT_EQ(hoved_->Kunde().AnpartsListe->ItemAs<TAnpartObj>(1).BevList->Count(), 0);
}

TEST_F(OpdelingsLinjer, CancelAndNoBringBackTheLinesAndTheRecordAsTheyWere) {
  Aabn();
  TAktivObj& aktiv = NytAktiv("Maskine");
  {
    ListeFormModel& v = Vindue(OpdelingsTabel(skaerm::AktvKap), 1);
    Skriv(1, 0, "Indskud");
    Skriv(1, 1, "700");
    v.Luk(true);
  }
  EXPECT_EQ(aktiv.KapBevaeg[1], 700);
  // The address is kept to compare identity. An undo that built a new line with equal figures
  // would pass a check on values but fail this one.
  const base::TObjBase* linje = aktiv.KapBevListe->GetItem(1);
  {
    ListeFormModel& v = Vindue(OpdelingsTabel(skaerm::AktvKap), 1);
    // Two questions are answered in this block: Yes to deleting the line, and later No to saving
    // on close.
    ui_.queueAnswer(Answer::Yes);
    v.Input().SetCurrent(1, 0);
    v.SletLinie();
    Skriv(1, 0, "Ny");
    ui_.queueAnswer(Answer::No);
    v.Luk(false);
  }
  // The same line object again, with its figures.
  ASSERT_EQ(aktiv.KapBevListe->Count(), 2);
  EXPECT_EQ(aktiv.KapBevListe->GetItem(1), linje);
  EXPECT_EQ(aktiv.KapBevListe->ItemAs<TTilAfgObj>(1).Tal[1], 700);

  // The property's undo copy is its whole acquisition and sale record, put back into the same record.
  TEjendomObj& ejd = NyEjendom("Villa");
  ejd.AnskSalgObj->SalgSum[1] = 100;
  const TAnskSalgObj* post = ejd.AnskSalgObj.get();
  {
    ListeFormModel& v = Vindue(OpdelingsTabel(skaerm::EjdTil), 1);
    Skriv(1, 1, "3000");
    // Changed directly, outside the lines the window edits. It must still go back from 900 to 100,
    // which shows that the undo covers the whole record.
    ejd.AnskSalgObj->SalgSum[1] = 900;
    ui_.queueAnswer(Answer::No);
    v.Luk(false);
  }
  // The record must be the same object, with the total and the list back to nothing after the 3000
  // typed above.
  EXPECT_EQ(ejd.AnskSalgObj.get(), post);
  EXPECT_EQ(post->SalgSum[1], 100);
  EXPECT_EQ(post->TilAfgang[1], 0);
  EXPECT_EQ(post->TilAfgListe->Count(), 0);
}

}  // namespace
}  // namespace quarel::accounting::forms
