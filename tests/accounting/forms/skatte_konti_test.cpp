// The fixed-row windows of a person's record on a real customer file: the four tax accounts with their
// locks, sums, drops, keys, voucher number and note, and the back-shifted income year with its shares and
// its Cancel.

#include "accounting/forms/skatte_konti.h"

#include <gtest/gtest.h>

#include "accounting/forms/liste_form_fixture.h"

#include "accounting/forms/hjaelp_numre.h"
#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/tax_accounts.h"
#include "base/dates.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "support/scoped_env.h"

namespace quarel::accounting::forms {
namespace {

using platform::Answer;

// Opens one fixed-row window at a time on a person of the customer in hoved_. Row 0 of the grid is
// the heading. In the tax accounts column 1 is this year and column 2 last year, the same numbers
// the records use for the year.
class SkatteKonti : public PRKundeTest<FastRaekkeModel> {
 protected:
  FastRaekkeModel& Vindue(const FastRaekkeTabel& t, int person = 1) {
    // The old window is destroyed before the new one is built, so two never work on the same
    // record. A reference from an earlier call is dead after this.
    model_.reset();
    model_ = std::make_unique<FastRaekkeModel>(*hoved_, t, person);
    return *model_;
  }
  ui::GridModel& G() { return model_->Input(); }
  void Skriv(int r, int c, const std::string& tekst) { SkrivI(G(), r, c, tekst); }
  TPersonObj& Person(int p = 1) { return hoved_->Kunde().GetPerson(p); }
  // A salary line of this year.
  void Loen(std::uint16_t skNr, double beloeb) {
    base::TObjList& l = *Person().LonIndkList;
    // Index 0 of the list is a placeholder, so the first salary line gets index 1.
    if (l.Count() == 0) l.Add(std::make_unique<TLonIndkObj>());
    auto linje = std::make_unique<TLonIndkObj>();
    linje->SkNr = skNr;
    linje->SetIndkomst(1, beloeb);
    l.Add(std::move(linje));
  }
  // The income year started in the calendar year before.
  void Bagudforskudt() {
    // The year runs from 1 July 2013 to 30 June 2014. The dates are set before the window is
    // opened.
    hoved_->Kontekst().Stamdata.SetRegnskPerFra(static_cast<std::uint32_t>(base::DMYToDayNo(1, 7, 2013)));
    hoved_->Kontekst().Stamdata.SetRegnskPerTil(static_cast<std::uint32_t>(base::DMYToDayNo(30, 6, 2014)));
  }
};

TEST_F(SkatteKonti, TheFourAccountsShowTheirRowsWithTheirCaptionsAndTheNameInTheTitle) {
  Aabn();
  struct Tilfaelde {
    const FastRaekkeTabel& tabel;
    int raekker;
    std::string titel, sidsteRaekke;
  };
  for (const Tilfaelde& t : {Tilfaelde{SkatKontoTabel(), 10, "Skat tidligere år Jens Ærø",
                                       "Beregnet tilgodehavende(+)/skyldig(-) sidste år"},
                             Tilfaelde{AMBidragKontoTabel(), 8, "AM-bidrag tidligere år Jens Ærø", "Udbetalt"},
                             Tilfaelde{BSkatKontoTabel(), 6, "B-skat Jens Ærø", "§ 55 tilbagebetaling af skat i året"},
                             Tilfaelde{BAMBidragKontoTabel(), 6, "AM-bidrag af B-indkomst Jens Ærø", "Betalt"}}) {
    FastRaekkeModel& v = Vindue(t.tabel);
    SCOPED_TRACE(t.titel);
    // The count includes the heading and any hidden rows: 10 means rows 1 to 9, and the last
    // caption stands at the count less one.
    EXPECT_EQ(G().RowCount(), t.raekker);
    EXPECT_EQ(v.Titel(), t.titel);
    EXPECT_EQ(G().Text(t.raekker - 1, 0), t.sidsteRaekke);
    EXPECT_EQ(G().Text(0, 1), "Dette år\n");
    EXPECT_EQ(G().Text(0, 2), "Sidste år\n");
    EXPECT_EQ(v.Sum().Text(0, 1), "Formue\nprimo");
    EXPECT_EQ(v.Sum().Text(1, 0), "I alt");
    EXPECT_TRUE(v.HarPersonKnap());
    EXPECT_TRUE(v.Stribe().vist);
  }
  // The B-contribution form hides the two shares of the assessed contribution.
  Vindue(BAMBidragKontoTabel());
  // Hidden rows keep their numbers, so the payment below them is still row 5.
  EXPECT_TRUE(G().RowHidden(3));
  EXPECT_TRUE(G().RowHidden(4));
  EXPECT_FALSE(G().RowHidden(5));
}

TEST_F(SkatteKonti, ThePrimosSignLocksAndClearsTheAdjustmentsOfItsYear) {
  Aabn();
  TSkatObj& a = *Person().SkatObj;
  a.SetTilgode(1, 100);
  a.SetTilgodeKapSkat(1, 200);
  a.SetSkyldig(1, 300);
  a.SetPrimo(2, 500);
  FastRaekkeModel& v = Vindue(SkatKontoTabel());
  // A primo of 0 locks neither pair.
  for (int r = 2; r <= 5; ++r) EXPECT_TRUE(G().Editable(r, 1)) << r;
  // A negative primo locks the two credit rows, 2 and 4, and sets them to 0. The debt rows 3 and 5
  // stay open and keep their amounts.
  Skriv(1, 1, "-1000");
  EXPECT_FALSE(G().Editable(2, 1));
  EXPECT_FALSE(G().Editable(4, 1));
  EXPECT_EQ(G().Color(2, 1), ui::clSilver);
  EXPECT_TRUE(G().Editable(3, 1));
  EXPECT_TRUE(G().Editable(5, 1));
  EXPECT_EQ(a.GetTilgode(1), 0);
  EXPECT_EQ(a.GetTilgodeKapSkat(1), 0);
  EXPECT_EQ(a.GetSkyldig(1), 300);
  // The clearing is saved along with the typed primo.
  EXPECT_EQ(Gemt()->GetRKunde().GetPerson(1).SkatObj->GetTilgode(1), 0);
  // Last year's column follows last year's primo (positive: the debt rows).
  EXPECT_TRUE(G().Editable(2, 2));
  // Last year's primo is 500, so there the debt rows are the locked ones, whatever this year's
  // sign is.
  EXPECT_FALSE(G().Editable(3, 2));
  EXPECT_FALSE(G().Editable(5, 2));
  // Row 9 is computed from last year: this year's cell never opens.
  EXPECT_FALSE(G().Editable(9, 1));
  EXPECT_TRUE(G().Editable(9, 2));
  // Sum: primo -1000, ultimo -1000 + 300 owed less = -1300.
  EXPECT_EQ(v.Sum().Amount(1, 1), -1000);
  // The 300 owed counts as a minus: -1000 - 300 = -1300.
  EXPECT_EQ(v.Sum().Amount(1, 2), -300);
  EXPECT_EQ(v.Sum().Amount(1, 3), -1300);
}

TEST_F(SkatteKonti, ATransferredAccountsPrimoIsComputedAndLastYearStaysUntilUnlocked) {
  Aabn();
  TSkatObj& a = *Person().SkatObj;
  a.Transfered = 1;
  a.SetPrimo(2, 1000);
  a.SetTilgode(2, 200);
  a.SetSkyldig(2, 50);
  a.SetBetalt(2, 300);
  a.SetUdbetalt(2, 100);
  a.SetRestSkat(2, 40);
  a.SetBerTilgodeSkyldig(2, 10);
  Vindue(SkatKontoTabel());
  // 1000 + 200 - 50 + 300 - 100 + 40 + 10.
  EXPECT_EQ(G().Amount(1, 1), 1400);
  // This year's primo is last year's closing balance, so it cannot be typed.
  EXPECT_FALSE(G().Editable(1, 1));
  for (int r = 1; r <= 9; ++r) EXPECT_FALSE(G().Editable(r, 2)) << r;
  // The positive primo clears this year's debt.
  a.SetSkyldig(1, 70);
  // The debt was set directly in the record, past the grid, so the window has to be told to apply
  // its rules again.
  model_->EfterAendring();
  // The computed primo is 1400 and positive, so the 70 owed is cleared just as if the primo had
  // been typed.
  EXPECT_EQ(a.GetSkyldig(1), 0);
  // Unlocking opens last year's column only. This year's primo is still computed and stays locked.
  hoved_->Kunde().UnlockExYear = 1;
  model_->EfterAendring();
  EXPECT_TRUE(G().Editable(6, 2));
  EXPECT_FALSE(G().Editable(1, 1));

  // B-tax: last year's primo - assessed + paid.
  TBSkatObj& b = *Person().BSkatObj;
  b.Transfered = 1;
  b.SetTal(2, 0, 5000);
  b.SetTal(2, 1, 8000);
  b.SetTal(2, 4, 6000);
  Vindue(BSkatKontoTabel());
  // 5000 - 8000 + 6000 = 3000.
  EXPECT_EQ(G().Amount(1, 1), 3000);
  EXPECT_FALSE(G().Editable(1, 1));
  // A B-contribution account that is not transferred keeps what is typed.
  Vindue(BAMBidragKontoTabel());
  Skriv(1, 1, "-250");
  // Row 1 is stored at index 0; the figures count from 0 and the rows from 1.
  EXPECT_EQ(Person().BSkatAmbiObj->GetTal(1, 0), -250);
}

TEST_F(SkatteKonti, ADroppedAmountIsStoredAndSavedAtOnceAndRowsWithoutSignRefuseNegatives) {
  Aabn();
  Vindue(SkatKontoTabel());
  // The dot groups thousands, so this is 1234.
  model_->Drop(6, 2, "1.234");
  EXPECT_EQ(Person().SkatObj->GetBetalt(2), 1234);
  EXPECT_EQ(Gemt()->GetRKunde().GetPerson(1).SkatObj->GetBetalt(2), 1234);
  EXPECT_EQ(std::pair(G().CurrentRow(), G().CurrentCol()), std::pair(6, 2));
  // No sign on rows 6 to 8: refused as typed and, dropped, without a word.
  ASSERT_TRUE(G().SetCurrent(7, 1));
  // The minus is refused as the edit begins, so no editor opens.
  EXPECT_FALSE(G().BeginEdit("-5"));
  model_->Drop(6, 1, "-500");
  EXPECT_EQ(Person().SkatObj->GetBetalt(1), 0);
  EXPECT_TRUE(ui_.shown.empty());
  // Beside the cells, on the heading row and on the texts.
  model_->Drop(-1, -1, "5");
  model_->Drop(0, 1, "5");
  model_->Drop(3, 0, "5");
  // The first two drops hit no cell that can be opened, the third a caption, which gets the other
  // message.
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Beløb kan kun overføres til åbne felter",
                                              "Beløb kan kun overføres til åbne felter",
                                              "Beløb kan kun overføres til felter indeholdende beløb"}));

  // The contribution account: row 7 is this year's payment out.
  Vindue(AMBidragKontoTabel());
  model_->Drop(7, 1, "800");
  EXPECT_EQ(Person().SkatAmbiObj->GetUdbetalt(1), 800);
  // Guards against the amount landing in the neighbouring figure: the two accounts do not have the
  // same fields on the same row numbers.
  EXPECT_EQ(Person().SkatAmbiObj->GetBerTilgodeSkyldig(1), 0);
}

TEST_F(SkatteKonti, BTaxsVoluntaryPaymentTakesDropsAndLeavesTheSums) {
  Aabn();
  FastRaekkeModel& v = Vindue(BSkatKontoTabel());
  Skriv(2, 1, "10000");
  Skriv(3, 1, "4000");
  // Paid less assessed: 4000 - 10000 = -6000.
  EXPECT_EQ(v.Sum().Amount(1, 3), -6000);
  model_->Drop(4, 1, "2.500");
  model_->Drop(5, 2, "700");
  const auto blok = Gemt();
  const TBSkatObj& b = *blok->GetRKunde().GetPerson(1).BSkatObj;
  EXPECT_EQ(b.GetIndbetalt(1), 2500);
  EXPECT_EQ(b.GetTilbagebetalt(2), 700);
  // The 2500 paid in voluntarily is stored but enters none of the three sums, which stay as they
  // were before the drop.
  EXPECT_EQ(v.Sum().Amount(1, 1), 0);
  EXPECT_EQ(v.Sum().Amount(1, 2), -6000);
  EXPECT_EQ(v.Sum().Amount(1, 3), -6000);
  // Last year's voluntary payment leaves this year's computed primo as it was.
  Person().BSkatObj->Transfered = 1;
  // A transferred account has last year locked; without this the two entries below would not be
  // taken.
  hoved_->Kunde().UnlockExYear = 1;
  Skriv(1, 2, "900");
  Skriv(4, 2, "300");
  // Just the typed primo of 900. Neither the 300 paid in nor the 700 paid back last year is
  // counted.
  EXPECT_EQ(G().Amount(1, 1), 900);

  // The hidden shares of the B-contribution are kept through every store.
  Person().BSkatAmbiObj->SetTal(1, 2, 111);
  Person().BSkatAmbiObj->SetTal(1, 3, 222);
  Vindue(BAMBidragKontoTabel());
  // The payment in row 5 is stored at index 4. The hidden rows 3 and 4 hold indexes 2 and 3, and a
  // store that wrote empty hidden cells back would wipe them.
  Skriv(5, 1, "5000");
  const auto gemt = Gemt();
  const TBSkatAmbiObj& ab = *gemt->GetRKunde().GetPerson(1).BSkatAmbiObj;
  EXPECT_EQ(ab.GetTal(1, 2), 111);
  EXPECT_EQ(ab.GetTal(1, 3), 222);
  EXPECT_EQ(ab.GetTal(1, 4), 5000);
}

TEST_F(SkatteKonti, EnterGoesAlongTheRowAndStaysOnTheLastRow) {
  Aabn();
  FastRaekkeModel& v = Vindue(SkatKontoTabel());
  // Asks for the grid at each call, so it follows the window that is open now, also after the
  // second Vindue below.
  const auto hvor = [this] { return std::pair(G().CurrentRow(), G().CurrentCol()); };
  G().SetCurrent(3, 1);
  EXPECT_TRUE(v.Tast(ui::GridKey::Enter, ui::NoMods));
  EXPECT_EQ(hvor(), std::pair(3, 2));
  EXPECT_TRUE(v.Tast(ui::GridKey::Enter, ui::NoMods));
  EXPECT_EQ(hvor(), std::pair(4, 1));
  G().SetCurrent(9, 2);
  ASSERT_TRUE(G().BeginEdit("42"));
  EXPECT_TRUE(v.Tast(ui::GridKey::Enter, ui::NoMods));
  // There is no row below 9, so Enter goes back to the first column of the same row, although that
  // cell is locked. The open edit is stored first, which puts 42 in last year's figure.
  EXPECT_EQ(hvor(), std::pair(9, 1));
  EXPECT_EQ(Person().SkatObj->GetBerTilgodeSkyldig(2), 42);
  // The B-contribution form passes over its hidden rows.
  FastRaekkeModel& b = Vindue(BAMBidragKontoTabel());
  G().SetCurrent(2, 2);
  b.Tast(ui::GridKey::Enter, ui::NoMods);
  // From the end of row 2 the next visible row is 5.
  EXPECT_EQ(hvor(), std::pair(5, 1));
  // Without AutoEnter Enter starts an edit and ends it again.
  b.AutoEnter = false;
  EXPECT_TRUE(b.Tast(ui::GridKey::Enter, ui::NoMods));
  EXPECT_TRUE(G().IsEditing());
  EXPECT_TRUE(b.Tast(ui::GridKey::Enter, ui::NoMods));
  EXPECT_FALSE(G().IsEditing());
}

TEST_F(SkatteKonti, TheVoucherNumberAndTheNoteAreSavedAtOnce) {
  Aabn();
  FastRaekkeModel& v = Vindue(BSkatKontoTabel());
  EXPECT_TRUE(v.SaetBilagNr("417"));
  EXPECT_EQ(Gemt()->GetRKunde().GetPerson(1).BSkatObj->BilagNr, 417);
  for (const char* forkert : {"1000", "12a", "-1"}) EXPECT_FALSE(v.SaetBilagNr(forkert)) << forkert;
  // A refused text leaves the number as it was.
  EXPECT_EQ(v.BilagNr(), 417);
  // An empty text is accepted and stands for no number, stored as 0.
  EXPECT_TRUE(v.SaetBilagNr(""));
  EXPECT_EQ(v.BilagNr(), 0);
  v.SaetNote({"Betalt via netbank", "Se kvittering"});
  auto blok = Gemt();
  const TBSkatObj& b = *blok->GetRKunde().GetPerson(1).BSkatObj;
  EXPECT_EQ(b.NoteBool, 1);
  ASSERT_NE(b.NoteObj, nullptr);
  // The lines count from 0, so this is the second one.
  EXPECT_EQ(b.NoteObj->GetString(1), "Se kvittering");
  // A note without lines removes the note and its mark, also in the saved customer.
  v.SaetNote({});
  EXPECT_FALSE(v.HarNote());
  EXPECT_EQ(Gemt()->GetRKunde().GetPerson(1).BSkatObj->NoteBool, 0);
}

TEST_F(SkatteKonti, ThePersonButtonSwitchesToTheOtherPersonsAccountAndASingleHasNone) {
  Aabn();
  FastRaekkeModel& v = Vindue(AMBidragKontoTabel());
  // The button names the person it leads to, not the one shown.
  EXPECT_EQ(v.PersonKnapTekst(), "&Person 2");
  ASSERT_TRUE(G().SetCurrent(6, 1));
  // The edit is left open on purpose: the switch has to store it before the grid changes person.
  ASSERT_TRUE(G().BeginEdit("300"));
  EXPECT_TRUE(v.SkiftPerson());
  // The edit in progress belongs to person 1.
  EXPECT_EQ(Person(1).SkatAmbiObj->GetBetalt(1), 300);
  EXPECT_EQ(v.Titel(), "AM-bidrag tidligere år Hanne Ærø");
  EXPECT_EQ(v.PersonKnapTekst(), "&Person 1");
  // Person 2 has no payment; a 300 here would mean that the edit had followed along.
  EXPECT_EQ(G().Amount(6, 1), 0);
  Skriv(6, 1, "700");
  EXPECT_EQ(Person(2).SkatAmbiObj->GetBetalt(1), 700);

  // This customer has one person, so there is nobody to switch to.
  Aabn(2);
  FastRaekkeModel& enlig = Vindue(AMBidragKontoTabel());
  EXPECT_FALSE(enlig.HarPersonKnap());
  EXPECT_FALSE(enlig.SkiftPerson());
}

TEST_F(SkatteKonti, HelpNumbersFollowTheRowOfAnOpenAccountWindow) {
  Aabn();
  FastRaekkeModel& v = Vindue(BSkatKontoTabel());
  // The smallest window that reports itself as the open B-tax account. The popup looks up its help
  // number from the open windows in the list.
  struct Aaben : ui::ChildWindow, SkaermVindue {
    PRSkaermType SkaermType() const override { return skaerm::SkBSkat; }
    bool IsVisible() const override { return true; }
    bool CloseQuery() override { return true; }
    void CloseWindow() override {}
  } vindue;
  ui::ChildList aabne;
  aabne.Add(&vindue);
  // The number depends on the row alone: both years of row 2 give the same one, while row 4 has
  // its own.
  EXPECT_EQ(v.PopupOverInput(aabne, 2, 1).hjaelp, 6502);
  EXPECT_EQ(v.PopupOverInput(aabne, 2, 2).hjaelp, 6502);
  EXPECT_EQ(v.PopupOverInput(aabne, 4, 1).hjaelp, 6503);
  // Outside the cells there is no row to look up, and the number is -1.
  EXPECT_EQ(v.PopupOverInput(aabne, -1, -1).hjaelp, -1);
  EXPECT_TRUE(v.PopupOverInput(aabne, 2, 1).lommeregner);
}

// ---- the back-shifted income year

TEST_F(SkatteKonti, LastYearsShareIsCappedAtItsTotal) {
  Aabn();
  Bagudforskudt();
  // The field number of a salary line decides its row: 334 is counted in row 6 and 202 in row 1.
  Loen(334, 30'000);
  Loen(202, 100'000);
  FastRaekkeModel& v = Vindue(ForskudtIndkTabel());
  EXPECT_EQ(G().RowCount(), 8);
  EXPECT_TRUE(G().RowHidden(2));
  EXPECT_TRUE(G().RowHidden(3));
  EXPECT_EQ(G().Text(6, 0), "Forskerløn mv.");
  EXPECT_EQ(G().Text(0, 2), "Sidste år\nandel");
  EXPECT_FALSE(v.HarPersonKnap());
  // The cursor starts on the first cell that takes an entry.
  EXPECT_EQ(std::pair(G().CurrentRow(), G().CurrentCol()), std::pair(1, 2));
  // Last year's share cannot exceed the total: 50,000 is cut to 30,000, which leaves 0 for this
  // year.
  Skriv(6, 2, "50000");
  EXPECT_EQ(G().Amount(6, 1), 30'000);
  EXPECT_EQ(G().Amount(6, 2), 30'000);
  EXPECT_EQ(G().Amount(6, 3), 0);
  EXPECT_EQ(Gemt()->GetRKunde().GetPerson(1).ForskudtIndkObj->ForskerLoen, 30'000);
  Skriv(1, 2, "40000");
  // This year's share is the rest: 100,000 - 40,000 = 60,000.
  EXPECT_EQ(G().Amount(1, 3), 60'000);
  // Only last year's share is typed; the sums name this year's share per field.
  for (int c : {1, 3}) EXPECT_FALSE(G().Editable(1, c));
  const std::vector<std::string> sk = {"261", "266", "7266", "338", "339"};
  // Row 0 is the heading, hence the list index one below the row.
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(v.Sum().Text(r, 0), sk[static_cast<std::size_t>(r - 1)]);
  EXPECT_EQ(v.Sum().Amount(1, 2), 60'000);
  EXPECT_EQ(v.Sum().Amount(4, 2), 0);
  EXPECT_EQ(v.Sum().Text(0, 1), "Skatteberegningsfelt");
  // Drops go to last year's share only.
  ui_.shown.clear();
  model_->Drop(1, 1, "5");
  model_->Drop(1, 3, "5");
  EXPECT_EQ(Vist(), (std::vector<std::string>(2, "Beløb kan kun overføres til felter indeholdende beløb")));
  model_->Drop(1, 2, "10.000");
  // The drop replaces the 40,000 typed before; it is not added to it.
  EXPECT_EQ(Person().ForskudtIndkObj->Indkomst, 10'000);
}

TEST_F(SkatteKonti, AYearThatIsNotBackShiftedShowsTheFiveFieldsWithNothing) {
  Aabn();
  Loen(202, 100'000);
  FastRaekkeModel& v = Vindue(ForskudtIndkTabel());
  Skriv(1, 2, "40000");
  // Heading plus five fields. The test stops here if a row is missing, since the loop reads them
  // all.
  ASSERT_EQ(v.Sum().RowCount(), 6);
  const std::vector<std::string> sk = {"261", "266", "7266", "338", "339"};
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(v.Sum().Text(r, 0), sk[static_cast<std::size_t>(r - 1)]);
    // The 40,000 typed above gives no amount in any field, because the income year was not moved.
    EXPECT_EQ(v.Sum().Amount(r, 2), 0) << r;
  }
}

TEST_F(SkatteKonti, CancelAndNoPutsTheRecordBackAndOkNeverAsks) {
  Aabn();
  Loen(202, 100'000);
  // Set before the window opens, so it is part of the state that Cancel has to bring back.
  Person().ForskudtIndkObj->Indkomst = 5'000;
  {
    FastRaekkeModel& v = Vindue(ForskudtIndkTabel());
    Skriv(1, 2, "20000");
    v.SaetBilagNr("12");
    v.SaetNote({"Ny"});
    // Entries are saved as they are made, so by now the saved customer already holds the new
    // share. Cancel must therefore undo it there as well as in memory.
    EXPECT_EQ(Gemt()->GetRKunde().GetPerson(1).ForskudtIndkObj->Indkomst, 20'000);
    ui_.queueAnswer(Answer::No);
    v.Luk(false);
  }
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Data er ændret. Ønskes ændringerne gemt?"}));
  const auto gemt = Gemt();
  // Checks the record in memory and the saved one against the same values; the voucher number and
  // the note must be gone from both.
  for (const TForskudtIndkObj* f :
       {Person().ForskudtIndkObj.get(), gemt->GetRKunde().GetPerson(1).ForskudtIndkObj.get()}) {
    EXPECT_EQ(f->Indkomst, 5'000);
    EXPECT_EQ(f->BilagNr, 0);
    EXPECT_EQ(f->NoteBool, 0);
  }
  ui_.shown.clear();
  {
    FastRaekkeModel& v = Vindue(ForskudtIndkTabel());
    Skriv(1, 2, "30000");
    ui_.queueAnswer(Answer::Yes);
    v.Luk(false);
  }
  // Yes keeps the entry even though the window was closed with Cancel.
  EXPECT_EQ(Person().ForskudtIndkObj->Indkomst, 30'000);
  ui_.shown.clear();
  {
    FastRaekkeModel& v = Vindue(ForskudtIndkTabel());
    Skriv(1, 2, "1000");
    // No answer is queued here, because OK closes without a question.
    v.Luk(true);
  }
  EXPECT_TRUE(ui_.shown.empty());
  EXPECT_EQ(Gemt()->GetRKunde().GetPerson(1).ForskudtIndkObj->Indkomst, 1'000);
}

TEST_F(SkatteKonti, TheStripFollowsTheVoucherAndNoteSettings) {
  Aabn();
  // The settings are registered before they are fetched by name, and the global pointer is set
  // before a window is opened.
  RegistrerPRSettings(indstillinger_);
  PRIndstillinger() = &indstillinger_;
  // Opens a new window for each pair of settings and returns its strip by value, so the result can
  // still be read after that window has been replaced.
  const auto stribe = [this](bool bilag, bool note) {
    indstillinger_.Get<TBooleanSetting>("VisBilagColumns").SetValue(bilag);
    indstillinger_.Get<TBooleanSetting>("VisNoteColumns").SetValue(note);
    return Vindue(ForskudtIndkTabel()).Stribe();
  };
  // With both settings off there is nothing to show, and the whole strip goes.
  EXPECT_FALSE(stribe(false, false).vist);
  const BilagStribe kunNote = stribe(false, true);
  EXPECT_TRUE(kunNote.vist);
  EXPECT_FALSE(kunNote.bilag);
  EXPECT_TRUE(kunNote.note);
  // The tax accounts keep their strip whatever the settings say.
  stribe(false, false);
  EXPECT_TRUE(Vindue(SkatKontoTabel()).Stribe().bilag);
}

}  // namespace
}  // namespace quarel::accounting::forms
