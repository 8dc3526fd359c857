// The information-slip dialog's model on a real customer file: the point table and its locks, tabs, New and Delete,
// the header, the director box, keys and drops, the warnings on closing and Annuller with No.

#include "accounting/forms/opl_seddel.h"

#include "accounting/capital_items.h"
#include "accounting/forms/liste_form_fixture.h"

namespace quarel::accounting::forms {
namespace {

using M = OplSeddelModel;

// Tests the dialog that shows wage, benefit and untaxed lines sharing a slip number as one table
// of points per slip, with a tab for each number. The tests seed lines in the customer's lists,
// open the dialog, type in the table, and then look at which lines come out in the lists and in
// the saved file. Leaving a slip, by New or another tab, writes it to both at once, so cancelling
// has to undo the file as well as the lists. Luk(true) keeps the work and may warn; Luk(false)
// asks only after a change. Table rows are points 1 to 26, column 2 is this year and column 3 last
// year.
class OplSeddel : public ListeForm {
 protected:
  // The dialog is built on *hoved_, which belongs to the base fixture, so it is taken down before
  // that one is.
  ~OplSeddel() override { dialog_.reset(); }
  OplSeddelModel& Dialog(int person = 1) {
    // Assigning alone would build the new dialog while the old one was still alive. The reset ends
    // the old one first, and with it every reference to it or to its grid.
    dialog_.reset();
    dialog_ = std::make_unique<OplSeddelModel>(*hoved_, person);
    return *dialog_;
  }
  base::TObjList& Lon(int person = 1) const { return *hoved_->Kunde().GetPerson(person).LonIndkList; }
  base::TObjList& Goder(int person = 1) const { return *hoved_->Kunde().GetPerson(person).PersGoderList; }
  base::TObjList& Ubeskattet() const { return *hoved_->Kunde().UbeskattetListe; }
  // A salary line of slip nr at the point.
  TLonIndkObj& LonLinje(int person, int nr, int pkt, double beloeb, int skNr = 202) {
    base::TObjList& l = Lon(person);
    // Item 0 is a filler that the dialog and the counts pass over; slip lines start at 1.
    if (l.Count() == 0) l.Add(std::make_unique<TLonIndkObj>());
    auto linje = std::make_unique<TLonIndkObj>();
    linje->OplSedNr = static_cast<std::uint16_t>(nr);
    linje->OplSedPkt = static_cast<std::uint8_t>(pkt);
    linje->SkNr = static_cast<std::uint16_t>(skNr);
    linje->Tekst = "Løn " + std::to_string(nr);
    linje->SetIndkomst(1, beloeb);
    TLonIndkObj& ref = *linje;
    l.Add(std::move(linje));
    return ref;
  }
  // Types text into a cell of the point table and keeps it.
  void Skriv(int r, int c, const std::string& tekst) {
    ui::GridModel& g = dialog_->Input();
    ASSERT_TRUE(g.SetCurrent(r, c));
    ASSERT_TRUE(g.BeginEdit(tekst)) << r << "," << c;
    g.CommitEdit();
  }
  // The salary lines of a slip in the person's list.
  std::vector<const TLonIndkObj*> SeddelLon(const base::TObjList& l, int nr) const {
    std::vector<const TLonIndkObj*> v;
    for (int i = 1; i < l.Count(); ++i)
      if (const auto& linje = l.ItemAs<TLonIndkObj>(i); linje.OplSedNr == nr) v.push_back(&linje);
    return v;
  }
  std::unique_ptr<OplSeddelModel> dialog_;
};

TEST_F(OplSeddel, APersonWithoutSlipsOpensOnOneEmptyTabWithTheDefaultTexts) {
  Aabn();
  OplSeddelModel& d = Dialog();
  EXPECT_EQ(d.Titel(), "Oplysningsseddel Jens Ærø");
  EXPECT_EQ(d.Faner(), std::vector<std::string>{"1"});
  EXPECT_FALSE(d.ForrigeAktiv());
  EXPECT_FALSE(d.NaesteAktiv());
  const ui::GridModel& g = d.Input();
  // The heading plus 26 points.
  EXPECT_EQ(g.RowCount(), 27);
  EXPECT_EQ(g.Text(0, 2), "Dette år\nindkomst");
  EXPECT_EQ(g.RowHeight(0), 42);
  struct Punkt {
    int raekke;
    const char* kode;
    const char* tekst;
    bool tekstAaben;
  };
  // A sample of each kind of row: points whose text may be edited, the withheld taxes with fixed
  // texts, and the director row without a point number.
  for (const Punkt& p :
       {Punkt{1, "13", "A-indkomst, hvoraf der skal betales AM-bidrag", true},
        Punkt{7, "15", "Indeholdt A-skat", false}, Punkt{8, "16", "Indeholdt AM-bidrag", false},
        Punkt{16, "48", "Skattefri rejse- og befordringsgodtgørelse", true},
        Punkt{17, "", "Direktør mv. der skal betale AM-bidrag af fri bolig, sommerhus og lystbåd", false},
        Punkt{26, "71", "..heraf værdi af tingsgaver", true}}) {
    EXPECT_EQ(g.Text(p.raekke, M::kKolPkt), p.kode) << p.raekke;
    EXPECT_EQ(g.Text(p.raekke, M::kKolTekst), p.tekst) << p.raekke;
    EXPECT_EQ(g.Editable(p.raekke, M::kKolTekst), p.tekstAaben) << p.raekke;
    EXPECT_FALSE(g.Editable(p.raekke, M::kKolPkt));
  }
  // Row 17 holds the director box and no amounts.
  EXPECT_FALSE(g.Editable(17, 2));
  EXPECT_FALSE(g.Editable(17, 3));
  EXPECT_EQ(g.Color(17, 3), ui::clSilver);
  EXPECT_TRUE(g.Editable(16, 2));
  // Filling in the default texts is not a change, so cancelling closes without a question.
  EXPECT_FALSE(d.Aendret());
  EXPECT_TRUE(d.Luk(false));
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(OplSeddel, AnAmountOnPoint13OfANewSlip2AndOkGiveItsSalaryLine) {
  Aabn();
  LonLinje(1, 1, 13, 500);
  {
    OplSeddelModel& d = Dialog();
    // Slip 1 exists already, so the new slip gets the next number and becomes the active tab, with
    // the cursor on the first point's text.
    d.Opret();
    EXPECT_EQ(d.Faner(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(d.SeddelNr(), 2);
    EXPECT_TRUE(d.ForrigeAktiv());
    EXPECT_FALSE(d.NaesteAktiv());
    EXPECT_EQ(std::pair(d.Input().CurrentRow(), d.Input().CurrentCol()), std::pair(1, 1));
    EXPECT_EQ(d.Input().Amount(1, 2), 0);
    Skriv(1, 2, "1000");
    EXPECT_TRUE(d.Luk(true));
  }
  EXPECT_TRUE(ui_.shown.empty());
  auto blok = Gemt();
  const auto linjer = SeddelLon(*blok->GetRKunde().GetPerson(1).LonIndkList, 2);
  ASSERT_EQ(linjer.size(), 1u);
  EXPECT_EQ(linjer[0]->OplSedPkt, 13);
  EXPECT_EQ(linjer[0]->SkNr, 202);
  EXPECT_EQ(linjer[0]->GetIndkomst(1), 1000);
  // The text was never typed; the line takes the default text of its point.
  EXPECT_EQ(linjer[0]->Tekst, "A-indkomst, hvoraf der skal betales AM-bidrag");
  EXPECT_EQ(SeddelLon(*blok->GetRKunde().GetPerson(1).LonIndkList, 1).size(), 1u);
  // A dialog opened afresh finds its tabs from the slip numbers on the lines, so slip 2 has to be
  // there again.
  EXPECT_EQ(Dialog().Faner(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(OplSeddel, DeletingSlip2OfThreeNumbersSlip3DownAndIsSavedAtOnce) {
  Aabn();
  // The amounts 100, 200 and 300 mark the slips, so that they can be told apart after the
  // numbering has changed.
  for (int nr = 1; nr <= 3; ++nr) LonLinje(1, nr, 13, 100.0 * nr);
  OplSeddelModel& d = Dialog();
  ASSERT_EQ(d.Faner().size(), 3u);
  // Tabs count from 0: index 1 is slip 2.
  d.VaelgFane(1);
  EXPECT_EQ(d.Input().Amount(1, 2), 200);
  // No keeps the slip but marks the dialog changed.
  ui_.queueAnswer(Answer::No);
  d.Slet();
  EXPECT_EQ(Vist(), std::vector<std::string>{"Ønskes oplysningssedlen slettet?"});
  EXPECT_EQ(d.Faner().size(), 3u);
  EXPECT_TRUE(d.Aendret());
  ui_.queueAnswer(Answer::Yes);
  d.Slet();
  EXPECT_EQ(d.Faner(), (std::vector<std::string>{"1", "2"}));
  // The index stays at 1, but that tab now holds the former slip 3, hence 300. Its lines have been
  // renumbered to 2, and no line with 3 is left.
  EXPECT_EQ(d.AktivFane(), 1);
  EXPECT_EQ(d.Input().Amount(1, 2), 300);
  EXPECT_FALSE(d.NaesteAktiv());
  // Read back while the dialog is still open: the deletion does not wait for OK.
  auto blok = Gemt();
  const base::TObjList& gemt = *blok->GetRKunde().GetPerson(1).LonIndkList;
  ASSERT_EQ(SeddelLon(gemt, 2).size(), 1u);
  EXPECT_EQ(SeddelLon(gemt, 2)[0]->GetIndkomst(1), 300);
  EXPECT_TRUE(SeddelLon(gemt, 3).empty());
  // The last tab deleted: the new last one is selected; the only one stays as an empty slip.
  ui_.queueAnswer(Answer::Yes);
  d.Slet();
  EXPECT_EQ(d.Faner(), std::vector<std::string>{"1"});
  EXPECT_EQ(d.Input().Amount(1, 2), 100);
  ui_.queueAnswer(Answer::Yes);
  d.Slet();
  EXPECT_EQ(d.Faner(), std::vector<std::string>{"1"});
  EXPECT_EQ(d.Input().Amount(1, 2), 0);
  EXPECT_TRUE(SeddelLon(Lon(), 1).empty());
}

TEST_F(OplSeddel, EqualSlipsWarnOnClosingCancelKeepsTheDialogAndTheSlipsNoteStays) {
  Aabn(1);
  // Only this year's amounts: such a slip is not empty.
  LonLinje(1, 1, 13, 1000);
  LonLinje(2, 1, 13, 1000);
  OplSeddelModel& d = Dialog(1);
  d.SaetNote({"Fra arbejdsgiver A"});
  // Cancel on the warning makes Luk return false, and the same dialog is used again below.
  ui_.queueAnswer(Answer::Cancel);
  EXPECT_FALSE(d.Luk(true));
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].text, "Oplysningerne på Oplysningssedlerne 1 for person 1 og 1 for person 2 er ens");
  EXPECT_EQ(ui_.shown[0].kind, platform::MessageKind::Warning);
  // The search gathered the other person's slip too; this slip keeps its own note.
  d.SaetBilagNr(7);
  ui_.queueAnswer(Answer::Ok);
  EXPECT_TRUE(d.Luk(true));
  const auto linjer = SeddelLon(Lon(1), 1);
  // Still one line for person 1: comparing the slips must not leave the other person's line in
  // this list.
  ASSERT_EQ(linjer.size(), 1u);
  EXPECT_EQ(linjer[0]->BilagNr, 7);
  ASSERT_NE(linjer[0]->NoteObj, nullptr);
  ASSERT_EQ(linjer[0]->NoteObj->Count(), 1);
  EXPECT_EQ(linjer[0]->NoteObj->GetString(0), "Fra arbejdsgiver A");
}

// The benefits add up to 30000 + 30000 = 60000 against an A-income of 50000. This warning does not
// hold the dialog open.
TEST_F(OplSeddel, BenefitsAboveTheAIncomeWarnOnClosing) {
  Aabn();
  OplSeddelModel& d = Dialog();
  Skriv(1, 2, "50000");
  Skriv(9, 2, "30000");   // Fri bil
  Skriv(12, 2, "30000");  // health insurance
  EXPECT_TRUE(d.Luk(true));
  EXPECT_EQ(Vist(), std::vector<std::string>{"Summen af personalegoder overstiger A-indkomst i oplysningspunkt 13"});
  // The benefits are benefit lines of the slip.
  ASSERT_EQ(Goder().Count(), 3);
  EXPECT_EQ(Goder().ItemAs<TPersGoderObj>(1).OplSedNr, 1);
}

TEST_F(OplSeddel, LastYearsLocks) {
  Aabn();
  LonLinje(1, 1, 13, 1000);
  // Slip 2 is marked as taken over, while slip 1 stays ordinary, so each tab shows one of the two
  // lock rules.
  LonLinje(1, 2, 13, 2000).Transfered = 1;
  OplSeddelModel& d = Dialog();
  const ui::GridModel& g = d.Input();
  // In 2014 last year of points 143 and 144 is grey.
  EXPECT_FALSE(g.Editable(5, 3));
  EXPECT_FALSE(g.Editable(6, 3));
  EXPECT_EQ(g.Color(5, 3), ui::clSilver);
  EXPECT_TRUE(g.Editable(4, 3));
  EXPECT_TRUE(g.Editable(5, 2));
  // A slip taken over from last year: the whole column, unless last year is unlocked.
  d.VaelgFane(1);
  EXPECT_TRUE(d.Overfoert());
  EXPECT_FALSE(g.Editable(1, 3));
  EXPECT_FALSE(g.Editable(26, 3));
  EXPECT_TRUE(g.Editable(1, 2));
  hoved_->Kunde().UnlockExYear = 1;
  // The locks are set when a slip is shown, so the test goes to the other tab and back to have the
  // new setting take effect.
  d.VaelgFane(0);
  d.VaelgFane(1);
  EXPECT_TRUE(g.Editable(1, 3));
  // Unlocking last year lifts the lock on a taken-over slip only; the lock on point 143 remains.
  EXPECT_FALSE(g.Editable(5, 3));
}

TEST_F(OplSeddel, AnnullerAndNoBringBackTheListsIncludingTheUntaxedLineOfPoint48) {
  Aabn();
  LonLinje(1, 1, 13, 1000);
  {
    OplSeddelModel& d = Dialog();
    // Point 48 becomes a line in the untaxed list, which belongs to the customer and not to the
    // person. The first session creates it, so the second has something to restore.
    Skriv(16, 2, "300");
    EXPECT_TRUE(d.Luk(true));
  }
  ASSERT_EQ(Ubeskattet().Count(), 2);
  // Kept for comparing addresses at the end: the lists must be refilled, not replaced.
  base::TObjList* lon = &Lon();
  base::TObjList* ubeskattet = &Ubeskattet();
  // Puts the starting point, 1000 and 300, in the file.
  hoved_->GemPRKunde();
  OplSeddelModel& d = Dialog();
  EXPECT_EQ(d.Input().Amount(16, 2), 300);
  Skriv(1, 2, "2000");
  Skriv(16, 2, "500");
  // New leaves slip 1 and thereby saves its 2000 and 500. When No is answered later, the file
  // already holds values that must go.
  d.Opret();
  Skriv(1, 2, "4000");
  ui_.queueAnswer(Answer::No);
  EXPECT_TRUE(d.Luk(false));
  EXPECT_EQ(Vist(), std::vector<std::string>{"Data er ændret. Ønskes ændringerne gemt?"});
  // The same list objects, as they were; in the file too; and nothing written after the close.
  d.Gem();
  const auto fil = Gemt();
  // The open customer and the file are held to the same checks.
  for (const TRKundeObj* blok : {&hoved_->Kunde(), &fil->GetRKunde()}) {
    const base::TObjList& l = *blok->GetPerson(1).LonIndkList;
    ASSERT_EQ(SeddelLon(l, 1).size(), 1u);
    EXPECT_EQ(SeddelLon(l, 1)[0]->GetIndkomst(1), 1000);
    EXPECT_TRUE(SeddelLon(l, 2).empty());
    ASSERT_EQ(blok->UbeskattetListe->Count(), 2);
    const auto& u = blok->UbeskattetListe->ItemAs<TUbeskattetObj>(1);
    EXPECT_EQ(u.GetTal(1), 300);
    EXPECT_EQ(u.OplSedPkt, 48);
  }
  EXPECT_EQ(&Lon(), lon);
  EXPECT_EQ(&Ubeskattet(), ubeskattet);
}

TEST_F(OplSeddel, AnnullerAsksOnlyWhenSomethingChangedAndYesKeeps) {
  Aabn();
  LonLinje(1, 1, 13, 1000);
  // Opened and cancelled without an edit: no question.
  EXPECT_TRUE(Dialog().Luk(false));
  EXPECT_TRUE(ui_.shown.empty());
  OplSeddelModel& d = Dialog();
  Skriv(1, 2, "1500");
  // Yes to the question on cancelling has the same effect as OK: the 1500 is in the file.
  ui_.queueAnswer(Answer::Yes);
  EXPECT_TRUE(d.Luk(false));
  EXPECT_EQ(ui_.shown.size(), 1u);
  const auto blok = Gemt();
  const auto linjer = SeddelLon(*blok->GetRKunde().GetPerson(1).LonIndkList, 1);
  ASSERT_EQ(linjer.size(), 1u);
  EXPECT_EQ(linjer[0]->GetIndkomst(1), 1500);
}

TEST_F(OplSeddel, TheHeaderGoesToEveryLineOfTheSlipAndLeavingASlipSavesIt) {
  Aabn();
  OplSeddelModel& d = Dialog();
  Skriv(1, 2, "40000");
  // Point 15 gets no line of its own. The tax is stored on the line for point 13, so five typed
  // cells give two wage lines and one benefit line.
  Skriv(7, 2, "15000");  // withheld A tax, on the A-income line
  Skriv(10, 2, "2500");  // Fri telefon
  Skriv(2, 1, "Dagpenge fra A-kassen");
  Skriv(2, 2, "8000");
  d.SaetSENr(12345678);
  d.SaetBilagNr(12);
  d.SaetNote({"Årsopgørelse"});
  EXPECT_TRUE(d.NoteMaerke());
  d.Opret();
  // Slip 1 is in the file before slip 2 is shown.
  auto blok = Gemt();
  const auto lon = SeddelLon(*blok->GetRKunde().GetPerson(1).LonIndkList, 1);
  ASSERT_EQ(lon.size(), 2u);
  EXPECT_EQ(lon[0]->GetASkat(1), 15000);
  EXPECT_EQ(lon[1]->Tekst, "Dagpenge fra A-kassen");
  const auto& goder = blok->GetRKunde().GetPerson(1).PersGoderList->ItemAs<TPersGoderObj>(1);
  // Wage and benefit lines are different types, so the casts to their common base let one loop
  // check voucher and note on all three.
  for (const TBasisObj* l : {static_cast<const TBasisObj*>(lon[0]), static_cast<const TBasisObj*>(lon[1]),
                             static_cast<const TBasisObj*>(&goder)}) {
    EXPECT_EQ(l->BilagNr, 12);
    EXPECT_EQ(l->NoteBool, 1);
  }
  EXPECT_EQ(lon[0]->SENr, 12345678);
  EXPECT_EQ(goder.SEnr, 12345678);
  // The new slip starts with an empty header, and nothing is carried over from slip 1.
  EXPECT_EQ(d.SENr(), 0);
  d.VaelgFane(0);
  EXPECT_EQ(d.SENr(), 12345678);
  EXPECT_EQ(d.Note(), std::vector<std::string>{"Årsopgørelse"});
  EXPECT_EQ(d.Input().Text(2, 1), "Dagpenge fra A-kassen");
  // Values outside the fields are refused.
  d.SaetBilagNr(1000);
  EXPECT_EQ(d.BilagNr(), 12);
}

TEST_F(OplSeddel, TheDirectorBoxMakesTheFreeHomeAnAmLiableLine) {
  Aabn();
  {
    OplSeddelModel& d = Dialog();
    // Ticking the box is a change in itself, before any amount is typed.
    d.SaetDirektoer(true);
    EXPECT_TRUE(d.Aendret());
    Skriv(18, 2, "60000");  // Fri helårsbolig
    EXPECT_TRUE(d.Luk(true));
  }
  ASSERT_EQ(SeddelLon(Lon(), 1).size(), 1u);
  // With the box ticked, the free home on row 18 gives a wage line with SK 210. A new dialog shows
  // the box ticked again, so the choice is kept with the customer.
  EXPECT_EQ(SeddelLon(Lon(), 1)[0]->SkNr, 210);
  EXPECT_TRUE(Dialog().Direktoer());
}

TEST_F(OplSeddel, EnterMovesDownAndFromTheLastPointToTheNextColumn) {
  // The settings are registered and made the current ones before the customer and the dialog are
  // opened, so that changes to them further down reach the dialog.
  RegistrerPRSettings(indstillinger_);
  PRIndstillinger() = &indstillinger_;
  Aabn();
  struct Tilfaelde {
    int r, c, tilR, tilC;
  };
  // Row 26 leads to the top of the next column: text to this year, this year to last year. Last
  // year has no column after it, so {26, 3} goes to the top of its own column.
  for (const Tilfaelde& t :
       {Tilfaelde{1, 2, 2, 2}, Tilfaelde{26, 2, 1, 3}, Tilfaelde{26, 3, 1, 3}, Tilfaelde{26, 1, 1, 2}}) {
    ui::GridModel& g = Dialog().Input();
    g.SetCurrent(t.r, t.c);
    EXPECT_TRUE(dialog_->Tast(ui::GridKey::Enter, ui::NoMods));
    EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(t.tilR, t.tilC)) << t.r << "," << t.c;
  }
  // The same with the cell's editor open, as the grid hands its Enter on.
  ui::GridModel& g = Dialog().Input();
  g.SetAutoEnter(true);
  g.SetCurrent(1, 2);
  ASSERT_TRUE(g.BeginEdit("5"));
  // One Enter has to do both: end the edit, keeping the 5, and move down a row.
  EXPECT_TRUE(g.HandleKey(ui::GridKey::Enter, ui::NoMods));
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(2, 2));
  // Row 1 is Punkter[0] and column 2 is Beloeb[0]; the slip counts from 0, the grid does not.
  EXPECT_EQ(dialog_->Seddel().Punkter[0].Beloeb[0], 5);
  // Without last year's column the last point goes back to the top of this year's.
  indstillinger_.Get<TBooleanSetting>("VisLastYearColumns").SetValue(false);
  OplSeddelModel& d = Dialog();
  EXPECT_TRUE(d.Input().ColumnHidden(3));
  d.Input().SetCurrent(26, 2);
  d.Tast(ui::GridKey::Enter, ui::NoMods);
  EXPECT_EQ(std::pair(d.Input().CurrentRow(), d.Input().CurrentCol()), std::pair(1, 2));
  // Without AutoEnter, Enter starts and ends the edit.
  d.AutoEnter = false;
  d.Input().SetCurrent(3, 2);
  // The first Enter opens the editor and the second closes it, and the cursor stays on row 3
  // throughout.
  d.Tast(ui::GridKey::Enter, ui::NoMods);
  EXPECT_TRUE(d.Input().IsEditing());
  d.Tast(ui::GridKey::Enter, ui::NoMods);
  EXPECT_FALSE(d.Input().IsEditing());
  EXPECT_EQ(d.Input().CurrentRow(), 3);
}

TEST_F(OplSeddel, TheTopPanelFollowsTheSettings) {
  RegistrerPRSettings(indstillinger_);
  PRIndstillinger() = &indstillinger_;
  Aabn();
  // Only the voucher column is turned off, so its field is disabled while the panel and the other
  // two fields stay.
  indstillinger_.Get<TBooleanSetting>("VisBilagColumns").SetValue(false);
  OplSeddelModel& d = Dialog();
  EXPECT_TRUE(d.TopPanelSynligt());
  EXPECT_TRUE(d.SENrAktiv());
  EXPECT_FALSE(d.BilagAktiv());
  EXPECT_TRUE(d.NoteAktiv());
  indstillinger_.Get<TBooleanSetting>("VisIDColumns").SetValue(false);
  indstillinger_.Get<TBooleanSetting>("VisNoteColumns").SetValue(false);
  // The panel disappears when all three settings are off. A new dialog is opened to read them.
  EXPECT_FALSE(Dialog().TopPanelSynligt());
}

TEST_F(OplSeddel, DropsAndTypedAmountsOutsideTheCells) {
  Aabn();
  OplSeddelModel& d = Dialog();
  struct Tilfaelde {
    int r, c;
    const char* besked;
  };
  // Two different refusals: outside the points (heading or no cell) the message speaks of open
  // fields, while the director row and the text column get the one about amounts. The locked cell
  // {5, 3} has a null message, meaning the drop is ignored in silence.
  for (const Tilfaelde& t :
       {Tilfaelde{0, 2, "Beløb kan kun overføres til åbne felter"},
        Tilfaelde{-1, -1, "Beløb kan kun overføres til åbne felter"},
        Tilfaelde{17, 2, "Beløb kan kun overføres til felter indeholdende beløb"},
        Tilfaelde{3, 1, "Beløb kan kun overføres til felter indeholdende beløb"}, Tilfaelde{5, 3, nullptr}}) {
    ui_.shown.clear();
    d.Drop(t.r, t.c, "1.234");
    EXPECT_EQ(Vist(), t.besked ? std::vector<std::string>{t.besked} : std::vector<std::string>{}) << t.r;
  }
  // None of the refused drops may mark the dialog as changed; the accepted one that follows does.
  EXPECT_FALSE(d.Aendret());
  d.Drop(3, 2, "1.234");
  EXPECT_EQ(d.Seddel().Punkter[2].Beloeb[0], 1234);
  EXPECT_TRUE(d.Aendret());
  ui_.shown.clear();
  // Here the minus can be typed, and Skriv relies on that. The range check comes when the edit is
  // kept: message shown, amount still 0.
  Skriv(4, 2, "-500");
  EXPECT_EQ(Vist(), std::vector<std::string>{"Beløbet skal være mellem 0 og 999.999.999"});
  EXPECT_EQ(d.Seddel().Punkter[3].Beloeb[0], 0);
  EXPECT_EQ(d.Input().Amount(4, 2), 0);
}

TEST_F(OplSeddel, HelpNumbersOfThePointsAndTheControls) {
  Aabn();
  OplSeddelModel& d = Dialog();
  EXPECT_EQ(d.HjaelpEmne(), 1200);
  // The help number does not follow from the row number: row 17 gives 1223 and row 26 gives 1218.
  EXPECT_EQ(d.PopupOverTabel(1).hjaelp, 1201);
  EXPECT_EQ(d.PopupOverTabel(17).hjaelp, 1223);
  EXPECT_EQ(d.PopupOverTabel(26).hjaelp, 1218);
  // Outside the table, the menu still offers the calculator but has no help number, shown as -1.
  EXPECT_TRUE(d.PopupOverTabel(-1).lommeregner);
  EXPECT_EQ(d.PopupOverTabel(-1).hjaelp, -1);
  std::map<std::string, std::int32_t> tags;
  d.SaetHjaelpTag = [&tags](std::string_view k, std::int32_t n) { tags[std::string(k)] = n; };
  d.SaetHjaelpTags();
  EXPECT_EQ(tags["SENrField"], 1109);
  EXPECT_EQ(tags["NewBtn"], 1221);
  // A missing key would read as 0 from the map, so -1 proves that the tag really was set.
  EXPECT_EQ(tags["ActiveOpl"], -1);
  // This is state shared by the module, not a member of the dialog.
  EXPECT_EQ(ModulTilstand().AktivSkaermType, 2);
}

}  // namespace
}  // namespace quarel::accounting::forms
