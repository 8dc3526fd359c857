// The property windows on a real customer file: the property list with its checks, locks and cycle, the
// status line's property value tax from a fake tax module, and the acquisition and sale of every property.

#include "accounting/forms/ejendom_former.h"

#include <gtest/gtest.h>

#include <cstring>

#include "accounting/calc/property.h"
#include "accounting/forms/liste_form_fixture.h"
#include "accounting/property_items.h"
#include "base/strm_dsk.h"

namespace quarel::accounting::forms {
namespace {

using tax_exchange::SkatTilPRRec;

// The tax module as the property window sees it: the answer it is told to give, counted.
class FalskSkat : public SkatteForbindelse {
 public:
  // The order matters: the request is counted, then undervejs acts while it is pending, and only
  // then does it fail or answer. A test can therefore call back into the status line, or destroy
  // it, in the middle of a request.
  std::optional<SkatTilPRRec> BeregnSkat() override {
    ++kald;
    if (undervejs) undervejs();
    if (kast) throw base::EStrmDskError("Read beyond end of stream");
    return svar;
  }
  void VisSkatSkaerm(std::uint32_t kode) override { skaerme.push_back(kode); }

  std::optional<SkatTilPRRec> svar;
  bool kast = false;
  std::function<void()> undervejs;
  int kald = 0;
  std::vector<std::uint32_t> skaerme;
};

// A results record with the property value tax of both persons.
SkatTilPRRec Resultater(double person1, double person2) {
  // Starts from zeros, so the two figures copied in are the only ones in the record.
  SkatTilPRRec r{};
  // Person 1's figure lies at byte 21 + 280 = 301 and person 2's at 589 + 280 = 869. Neither
  // offset is a multiple of eight, so the doubles are copied bytewise and not stored through a
  // pointer.
  std::memcpy(r.data() + 21 + 280, &person1, sizeof person1);
  std::memcpy(r.data() + 589 + 280, &person2, sizeof person2);
  return r;
}

// Gives the tests the customer's property list and a fake tax module. Ejd(i) follows the input
// row, since index 0 is the placeholder.
class Ejendom : public ListeForm {
 protected:
  base::TObjList& Ejendomme() { return *hoved_->Kunde().EjendomsListe; }
  TEjendomObj& Ejd(int i) { return Ejendomme().ItemAs<TEjendomObj>(i); }
  FalskSkat skat_;
};

TEST_F(Ejendom, TheStatusLineShowsEachPersonsPropertyValueTax) {
  Aabn();
  EjendomSkatLinje linje(*hoved_, skat_);
  std::vector<std::string> vist;
  linje.Vist = [&](const std::string& t) { vist.push_back(t); };
  skat_.svar = Resultater(5432, 1234);
  ASSERT_TRUE(linje.Beregn());
  EXPECT_EQ(linje.Tekst(), "Beregnet ejendomsværdiskat, person 1:           5.432, person 2:           1.234");
  // A request answered without a calculation replaces the old figure.
  skat_.svar.reset();
  ASSERT_TRUE(linje.Beregn());
  EXPECT_EQ(linje.Tekst(), "Ejendomsværdiskat kan ikke beregnes");
  // So does a results record that cannot be read.
  skat_.svar = Resultater(5432, 1234);
  // Brings a figure back first, so that the text checked below must come from the failing request
  // and not be left over from the empty answer.
  linje.Beregn();
  skat_.kast = true;
  // The stream error must be caught inside Beregn; here it would otherwise end the test.
  linje.Beregn();
  EXPECT_EQ(linje.Tekst(), "Ejendomsværdiskat kan ikke beregnes");
  // Each of the four requests gave one text to Vist, the two without a figure included.
  EXPECT_EQ(vist.size(), 4u);
  EXPECT_EQ(skat_.kald, 4);
}

TEST_F(Ejendom, ASingleCustomersTaxFollowsTheTextDirectly) {
  // The customer is opened as a single person, so the text has no person labels and the 999 of the
  // second person is not shown.
  Aabn(2);
  EjendomSkatLinje linje(*hoved_, skat_);
  skat_.svar = Resultater(12'345'678, 999);
  linje.Beregn();
  EXPECT_EQ(linje.Tekst(), "Beregnet ejendomsværdiskat     12.345.678");
}

TEST_F(Ejendom, AnActivationDuringAPendingRequestSendsNone) {
  Aabn();
  EjendomSkatLinje linje(*hoved_, skat_);
  skat_.svar = Resultater(100, 200);
  // Starts as true, so the check for false passes only if the inner call really ran and was turned
  // away.
  bool igen = true;
  skat_.undervejs = [&] {
    EXPECT_TRUE(linje.Venter());
    igen = linje.Beregn();
  };
  EXPECT_TRUE(linje.Beregn());
  EXPECT_FALSE(igen);
  EXPECT_EQ(skat_.kald, 1);
  EXPECT_FALSE(linje.Venter());
  // The next activation asks again.
  skat_.undervejs = nullptr;
  EXPECT_TRUE(linje.Beregn());
  EXPECT_EQ(skat_.kald, 2);
}

TEST_F(Ejendom, AWindowClosedWhileItsRequestRunsIsLeftAlone) {
  Aabn();
  auto linje = std::make_unique<EjendomSkatLinje>(*hoved_, skat_);
  std::vector<std::string> vist;
  linje->Vist = [&](const std::string& t) { vist.push_back(t); };
  skat_.svar = Resultater(100, 200);
  // The request keeps the event loop alive; the user closes the window meanwhile.
  skat_.undervejs = [&] { linje.reset(); };
  // Taken beforehand because linje is empty once the request has run. The object is destroyed
  // while its own Beregn is still on the stack, so after the request Beregn may not touch a
  // member; it returns false and shows nothing.
  EjendomSkatLinje* l = linje.get();
  EXPECT_FALSE(l->Beregn());
  EXPECT_TRUE(vist.empty());
}

TEST_F(Ejendom, TypeAndPrincipleAreCheckedAndALineWithOnlyATypeIsEmpty) {
  Aabn();
  ListeFormModel& v = Vindue(EjendomTabel());
  std::vector<Vaelger> valgt;
  // Records which chooser opened and cancels it, so the typed code outside the list stays for
  // ValidateInput to find.
  v.AabnVaelger = [&](Vaelger hvilken, int) {
    valgt.push_back(hvilken);
    return false;  // cancelled
  };
  // The code columns point at their lists.
  EXPECT_EQ(std::vector<std::string>({v.Hint(2), v.Hint(3), v.Hint(4)}),
            std::vector<std::string>({"Vælg fra listen", "Vælg fra listen", "<Pil ned> giver ny linie"}));
  Skriv(1, 0, "Sommerhus Vej");
  Skriv(1, 2, "7");
  EXPECT_EQ(valgt, std::vector<Vaelger>{Vaelger::Type});
  EXPECT_EQ(Ejd(1).FType, 7);
  v.IndsaetLinie(true);
  // A second line with a type and no text. Its 9 is outside the list too, but gives no message of
  // its own.
  Skriv(2, 2, "9");
  ASSERT_EQ(Ejendomme().Count(), 3);

  EXPECT_FALSE(v.ValidateInput());
  EXPECT_EQ(Vist(), std::vector<std::string>{"Ugyldig type"});
  EXPECT_EQ(std::pair(v.Input().CurrentRow(), v.Input().CurrentCol()), std::pair(1, 2));
  // The line with only a type went, unchecked.
  EXPECT_EQ(Ejendomme().Count(), 2);

  // With a type from the list the check gets as far as the principle, where 5 is refused in column
  // 3.
  Skriv(1, 2, "3");
  Skriv(1, 3, "5");
  EXPECT_EQ(valgt.back(), Vaelger::Princip);
  ui_.shown.clear();
  EXPECT_FALSE(v.ValidateInput());
  EXPECT_EQ(Vist(), std::vector<std::string>{"Ugyldigt princip"});
  EXPECT_EQ(v.Input().CurrentCol(), 3);
  Skriv(1, 3, "2");
  EXPECT_TRUE(v.ValidateInput());
}

TEST_F(Ejendom, TheSumsSplitByShareInTheirColumnsAndTheFilterNamesThePerson) {
  Aabn();
  ListeFormModel& v = Vindue(EjendomTabel());
  Skriv(1, 0, "Villa");
  Skriv(1, 1, "60");
  // Column 5 is the valuation at the start of the year and column 4 at its end, so the change in
  // the sums is 2000 - 1001 = 999.
  Skriv(1, 5, "1001");
  Skriv(1, 4, "2000");
  ui::GridModel& sum = v.Sum();
  EXPECT_EQ(sum.Text(0, 0), "Samlet");
  EXPECT_EQ(sum.Text(1, 0), "I alt");
  EXPECT_EQ(sum.Text(2, 0), "Villa");
  // Primo, the change, ultimo.
  EXPECT_EQ(std::vector<double>({sum.Amount(1, 1), sum.Amount(1, 2), sum.Amount(1, 3)}),
            std::vector<double>({1001, 999, 2000}));
  EXPECT_EQ(sum.Color(1, 1), ui::clGray);
  v.SaetSumVisning(1);
  EXPECT_EQ(sum.Text(0, 0), "Person 1");
  // 60 percent of 1001 is 600.6, shown as 601. Person 2 has 400 below, so the two rounded shares
  // still add up to 1001.
  EXPECT_EQ(sum.Amount(2, 1), 601);
  v.SaetSumVisning(2);
  EXPECT_EQ(sum.Amount(2, 1), 400);
  // The split is for display only; the stored valuation stays whole.
  EXPECT_EQ(Ejd(1).Vurdering[2], 1001);
}

TEST_F(Ejendom, APropertyWithFiguresOfTheYearBeforeLastIsNotDeleted) {
  Aabn();
  ListeFormModel& v = Vindue(EjendomTabel());
  Skriv(1, 0, "Gården");
  v.IndsaetLinie(true);
  Skriv(2, 0, "Grunden");
  // Index 3 is the year before last. It is set on the object directly, and this one figure is
  // enough to stop the deletion.
  Ejd(1).Vurdering[3] = 500'000;
  v.Input().SetCurrent(1, 0);
  // Refused without a question, so no answer is queued. The property without such figures is asked
  // about below and goes after Yes.
  v.SletLinie();
  EXPECT_EQ(Vist(), std::vector<std::string>{
                        "Linien (Gården) kan ikke slettes,\rda der er data til kapitalforklaringen fra sidste år"});
  EXPECT_EQ(Ejendomme().Count(), 3);
  ui_.queueAnswer(Answer::Yes);
  v.Input().SetCurrent(2, 0);
  v.SletLinie();
  ASSERT_EQ(Ejendomme().Count(), 2);
  EXPECT_EQ(Ejd(1).Tekst, "Gården");
}

TEST_F(Ejendom, TheLettingBoxRunsTheLettingAndAPropertyWithoutLettingIsNotLet) {
  Aabn();
  ListeFormModel& v = Vindue(EjendomTabel());
  Skriv(1, 0, "Sommerhus");
  // Set to 0 so that the 1 found below shows EfterUdlejning resetting a letting that has no lines.
  Ejd(1).UdlejObj->SetBundFraBool(1, 0);
  int koert = 0;
  // Takes the place of the letting window: it counts the call, changes nothing, and then runs the
  // step that follows the window.
  v.AndenHandling = [&](int r) {
    ++koert;
    EfterUdlejning(v.Kontekst(), r);
  };
  v.Input().SetCurrent(1, 8);
  EXPECT_TRUE(v.Tast(ui::GridKey::Space, ui::NoMods));
  EXPECT_EQ(koert, 1);
  EXPECT_EQ(Ejd(1).UdlejBool, 0);
  EXPECT_EQ(Ejd(1).UdlejObj->GetBundFraBool(1), 1);
  EXPECT_EQ(v.Input().BoxState(1, 8), ui::kBoxNoLines);

  // A letting with an income line marks the property let.
  v.AndenHandling = [&](int r) {
    auto& ind = *Ejd(r).UdlejObj->IndtaegtList;
    // The first entry of the income list is a placeholder too. It is added only when the list is
    // empty, so the line added after it is the one that counts.
    if (ind.Count() == 0) ind.Add(std::make_unique<TUdlejIndtaegtObj>());
    auto l = std::make_unique<TUdlejIndtaegtObj>();
    l->Tal[1] = 12'000;
    ind.Add(std::move(l));
    EfterUdlejning(v.Kontekst(), r);
  };
  v.KoerAndenHandling(1);
  EXPECT_EQ(Ejd(1).UdlejBool, 1);
  EXPECT_EQ(v.Input().BoxState(1, 8), ui::kBoxLines);
  // The mark must also reach the stored customer, not only the open one.
  EXPECT_EQ(Gemt()->GetRKunde().EjendomsListe->ItemAs<TEjendomObj>(1).UdlejBool, 1);
}

TEST_F(Ejendom, TheCycleTotalsTheLettingBeforeItHoldsTheDeductions) {
  Aabn();
  {
    auto e = std::make_unique<TEjendomObj>();
    e->Tekst = "Sommerhus";
    e->FType = 3;
    e->UdlejBool = 1;
    TUdlejObj& u = *e->UdlejObj;
    u.IndtaegtList->Add(std::make_unique<TUdlejIndtaegtObj>());
    auto ind = std::make_unique<TUdlejIndtaegtObj>();
    ind->Tal[1] = 10'000;
    u.IndtaegtList->Add(std::move(ind));
    // The totals of the income of 30,000 it had, before the line was lowered.
    u.IndtaegtSum[1] = 30'000;
    // These deductions fit the old income: 20,400 off 30,000 leaves 9,600, and 3,840 is 40 percent
    // of that.
    u.BundFradrag[1] = 20'400;
    u.RestFradrag[1] = 3'840;
    // The placeholder goes in first, so that the summer house becomes Ejd(1).
    hoved_->Kunde().EjendomsListe->Add(std::make_unique<TEjendomObj>());
    hoved_->Kunde().EjendomsListe->Add(std::move(e));
  }
  // Opening the window runs the cycle; no cell is typed in.
  ListeFormModel& v = Vindue(EjendomTabel());
  const TUdlejObj& u = *Ejd(1).UdlejObj;
  EXPECT_EQ(u.IndtaegtSum[1], 10'000);
  // The income must be totalled first. Held against the old 30,000 the deductions would stay at
  // 20,400 and 3,840; against the new 10,000 the first is cut to 10,000 and the second to 0.
  EXPECT_EQ(u.BundFradrag[1], 10'000);
  EXPECT_EQ(u.RestFradrag[1], 0);
  EXPECT_TRUE(ui_.shown.empty());
  // The letting surplus for the tax return follows: nothing is left over.
  EXPECT_EQ(v.Sum().Amount(2, 5), 0);
}

// Keeps the acquisition window in ansk_ beside the list window in model_, so both are open on the
// same properties. Skriv types into the list window, while SkrivI with the grid of Ansk types into
// the other.
class EjdAnsk : public Ejendom {
 protected:
  // Properties typed into the list window, which stays open as in the program.
  void Ejendomme(const std::vector<std::string>& navne) {
    ListeFormModel& liste = Vindue(EjendomTabel());
    for (std::size_t i = 0; i < navne.size(); ++i) {
      if (i > 0) liste.IndsaetLinie(true);
      SkrivI(liste.Input(), static_cast<int>(i) + 1, 0, navne[i]);
    }
  }
  ListeFormModel& Ansk() {
    ansk_ = std::make_unique<ListeFormModel>(*hoved_, EjdAnskTabel(), 0);
    return *ansk_;
  }
  using Ejendom::Ejendomme;
  std::unique_ptr<ListeFormModel> ansk_;
};

TEST_F(EjdAnsk, ASaleThisYearGivesTheGainClearsUltimoAndLocksTheValuation) {
  Aabn();
  Ejendomme({"Villa"});
  Skriv(1, 4, "2000000");
  ListeFormModel& a = Ansk();
  EXPECT_EQ(a.Titel(), "Ejendom anskaffelse/salg");
  EXPECT_EQ(a.Hint(1), "");
  EXPECT_FALSE(a.Input().Editable(1, 0));
  SkrivI(a.Input(), 1, 1, "1000000");
  SkrivI(a.Input(), 1, 2, "50000");
  // The sale price completes the gain: 1,200,000 less the 1,000,000 paid and the 50,000 added is
  // 150,000. It also clears the acquisition sum and the valuation at the end of the year, which
  // stood at 2,000,000.
  SkrivI(a.Input(), 1, 5, "1200000");
  const TAnskSalgObj& r = *Ejd(1).AnskSalgObj;
  EXPECT_EQ(r.AnskafSum[1], 0);
  EXPECT_EQ(Ejd(1).Vurdering[1], 0);
  EXPECT_EQ(a.Sum().Text(1, 0), "I alt");
  EXPECT_EQ(a.Sum().Amount(1, 4), 150'000);
  EXPECT_EQ(a.Sum().Amount(2, 1), 1'000'000);
  a.Luk(true);
  EXPECT_TRUE(ui_.shown.empty());
  EXPECT_EQ(r.SpecBool, 1);
  // The list window's next cycle locks the sold property's ultimo valuation.
  model_->EfterAendring();
  EXPECT_TRUE(model_->Laast(1, 4));
  EXPECT_FALSE(model_->Laast(1, 6));
  const auto gemt = Gemt();
  EXPECT_EQ(gemt->GetRKunde().EjendomsListe->ItemAs<TEjendomObj>(1).AnskSalgObj->Profit, 150'000);
}

TEST_F(EjdAnsk, TheBreakdownLeftWithoutLinesKeepsTheTypedAdditions) {
  Aabn();
  Ejendomme({"Villa"});
  ListeFormModel& a = Ansk();
  SkrivI(a.Input(), 1, 2, "50000");
  SkrivI(a.Input(), 1, 4, "-20000");
  TAnskSalgObj& r = *Ejd(1).AnskSalgObj;
  // The breakdown window's own cycle sums its lines while the additions are specified.
  std::function<void()> vindue = [&] { OpdaterEjendomme(a.Kontekst()); };
  // The lambda holds vindue by reference, so the new function assigned further down is used
  // without setting the handler again.
  a.AndenHandling = [&](int linje) { RedigerTilAfgang(a.Kontekst(), linje, vindue); };
  a.Input().SetCurrent(1, 3);
  EXPECT_TRUE(a.Tast(ui::GridKey::Space, ui::NoMods));
  // Without lines the mark is taken off, and the typed 50,000 and -20,000 are still there although
  // the sum of an empty breakdown is 0.
  EXPECT_EQ(r.TilAfgSpecBool, 0);
  EXPECT_EQ(r.TilAfgang[1], 50'000);
  EXPECT_EQ(r.TilAfgang[2], -20'000);
  EXPECT_FALSE(a.Laast(1, 2));

  // With a line the additions are its sums, locked, and the sums follow at once.
  vindue = [&] {
    // The placeholder again; the 70,000 goes into the entry after it.
    r.TilAfgListe->Add(std::make_unique<TTilAfgObj>());
    auto l = std::make_unique<TTilAfgObj>();
    l->Tekst = "Tilbygning";
    l->Tal[1] = 70'000;
    r.TilAfgListe->Add(std::move(l));
    OpdaterEjendomme(a.Kontekst());
  };
  SkrivI(a.Input(), 1, 1, "1000000");
  a.KoerAndenHandling(1);
  EXPECT_EQ(r.TilAfgSpecBool, 1);
  // The line replaces the typed figures and is not added to them: 50,000 becomes 70,000, and the
  // -20,000 becomes 0 as no line has a figure for it.
  EXPECT_EQ(r.TilAfgang[1], 70'000);
  EXPECT_EQ(r.TilAfgang[2], 0);
  EXPECT_TRUE(a.Laast(1, 2));
  EXPECT_TRUE(a.Laast(1, 4));
  EXPECT_EQ(a.Input().BoxState(1, 3), ui::kBoxLines);
  // The purchase of 1,000,000 plus the additions of 70,000, without another edit in the window.
  EXPECT_EQ(a.Sum().Amount(1, 3), 1'070'000);
}

TEST_F(EjdAnsk, CancelAndNoRestoreEveryPropertyAndAnUntouchedWindowAsksNothing) {
  Aabn();
  Ejendomme({"Anden", "Første"});
  Skriv(1, 4, "900000");
  {
    ListeFormModel& a = Ansk();
    a.Luk(false);
    EXPECT_TRUE(ui_.shown.empty());
  }
  // Opening and cancelling leaves no mark on the property.
  EXPECT_EQ(Ejd(1).AnskSalgObj->SpecBool, 0);
  const TBasisObj* anden = &Ejd(1);
  const TBasisObj* foerste = &Ejd(2);
  ListeFormModel& a = Ansk();
  SkrivI(a.Input(), 1, 5, "1500000");
  EXPECT_EQ(Ejd(1).Vurdering[1], 0);
  // Changes the second property on its object, while the sale was typed on the first. The restore
  // has to cover every property, not only the line last edited.
  Ejd(2).AnskSalgObj->TilAfgListe->Add(std::make_unique<TTilAfgObj>());
  Ejd(2).AnskSalgObj->TilAfgListe->Add(std::make_unique<TTilAfgObj>());
  ui_.queueAnswer(Answer::Ok);
  // "Anden" already stands first, so this sort changes nothing. Sorting by the same column again
  // reverses the order, which gives the restore something to put back.
  ASSERT_TRUE(a.Sorter(0));
  ASSERT_EQ(Ejd(1).Tekst, "Anden");
  ui_.queueAnswer(Answer::Ok);
  ASSERT_TRUE(a.Sorter(0));
  ASSERT_EQ(Ejd(1).Tekst, "Første");
  // Removes the messages from the two sorts, so that only the closing question is compared.
  ui_.shown.clear();
  ui_.queueAnswer(Answer::No);
  a.Luk(false);
  EXPECT_EQ(Vist(), std::vector<std::string>{"Data er ændret. Ønskes ændringerne gemt?"});
  ASSERT_EQ(Ejendomme().Count(), 3);
  // Compares addresses: the same objects are back in the order they had when the window opened.
  EXPECT_EQ(&Ejd(1), anden);
  EXPECT_EQ(&Ejd(2), foerste);
  EXPECT_EQ(Ejd(1).AnskSalgObj->SalgSum[1], 0);
  // The typed sale had set this valuation to 0; No brings back the 900,000 from the list window.
  EXPECT_EQ(Ejd(1).Vurdering[1], 900'000);
  EXPECT_EQ(Ejd(2).AnskSalgObj->TilAfgListe->Count(), 0);
}

TEST_F(EjdAnsk, ClearingOneLineRespectsLastYearsFiguresClearingAllDoesNot) {
  Aabn();
  Ejendomme({"Villa", "Grund"});
  ListeFormModel& a = Ansk();
  // Index 3 again holds the older year's figure, which the window must not lose when a single line
  // is reset.
  Ejd(1).AnskSalgObj->AnskafSum[3] = 400'000;
  SkrivI(a.Input(), 2, 1, "300000");
  a.Input().SetCurrent(1, 1);
  a.NulstilLinie();
  EXPECT_EQ(Vist(), std::vector<std::string>{
                        "Linien (Villa) kan ikke nulstilles,\rda der er data til kapitalforklaringen fra sidste år"});
  EXPECT_EQ(Ejd(1).AnskSalgObj->AnskafSum[3], 400'000);
  ui_.shown.clear();
  ui_.queueAnswer(Answer::Yes);
  a.Input().SetCurrent(2, 1);
  a.NulstilLinie();
  EXPECT_EQ(Vist(), std::vector<std::string>{"Ønskes linien (Grund) nulstillet?"});
  // The 300,000 typed in column 1 was stored at index 2, so that is where the reset has to show.
  EXPECT_EQ(Ejd(2).AnskSalgObj->AnskafSum[2], 0);
  ui_.queueAnswer(Answer::Yes);
  a.NulstilAlt();
  // After one Yes, resetting all lines clears the 400,000 too, the figure that stopped the single
  // reset above.
  EXPECT_EQ(Ejd(1).AnskSalgObj->AnskafSum[3], 0);
  // Only the acquisition records are emptied; both properties and the placeholder stay in the
  // list.
  EXPECT_EQ(Ejendomme().Count(), 3);
}

TEST_F(EjdAnsk, TheNoteAndVoucherAreTheRecordsOwn) {
  Aabn();
  Ejendomme({"Villa"});
  ListeFormModel& a = Ansk();
  SkrivI(a.Input(), 1, 9, "12");
  // The note goes to the line the cursor is on, so the cursor is placed before SaetNote.
  a.Input().SetCurrent(1, 10);
  a.SaetNote({"Købt af dødsbo"});
  const TAnskSalgObj& r = *Ejd(1).AnskSalgObj;
  EXPECT_EQ(r.BilagNr, 12);
  EXPECT_EQ(r.NoteBool, 1);
  EXPECT_EQ(a.Note(), std::vector<std::string>{"Købt af dødsbo"});
  // The property has a voucher number and a note mark of its own under the same names. Both must
  // stay 0 when the window writes to its record.
  EXPECT_EQ(Ejd(1).BilagNr, 0);
  EXPECT_EQ(Ejd(1).NoteBool, 0);
  EXPECT_EQ(a.Input().BoxState(1, 10), ui::kBoxLines);
}

}  // namespace
}  // namespace quarel::accounting::forms
