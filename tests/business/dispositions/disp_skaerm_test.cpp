// The surplus disposition screens as the main window opens them on a customer
// file: the figures of the scheme calculations, the locks of the input rows, a
// typed choice recalculated, and the ends of the screen.

#include "business/dispositions/disp_skaerm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "business/virk_beregning.h"
#include "business/virk_blok.h"
#include "customer_data/skat_kunde.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "business/shell/virk_kunde.h"
#include "business/virk_test_util.h"

namespace quarel::business::dispositions {
namespace {

namespace cd = customer_data;
using P = Persontype;
using OD = OverDispType;
using V = VirkRecType;
using shell::Disposition;

// Turns a position counted from 1 into the byte offset of that double: El(1) is 0, El(2) is 8 and
// El(5) is 32. Position 0 would wrap in the unsigned 16-bit offset, so the count must start at 1.
constexpr DoubleFelt El(int n) { return DoubleFelt{static_cast<std::uint16_t>(8 * (n - 1))}; }

// A test opens a customer through Aabn, VSOKunde or KAOKunde and builds the screen on the main
// window it gets back, which h owns. Opening another customer replaces h, so a reference from an
// earlier call is dead after that.
class DispTest : public ::testing::Test {
 protected:
  std::string Mappe() const { return mapper.home() + "/Quarel/Data/2014"; }
  std::string Fil() const { return Mappe() + "/Kunde 1.4D1"; }
  // A customer file with one business per name, person 1 running them.
  shell::VirkHoved& Aabn(const std::vector<std::string>& virksomheder, std::uint8_t civilSt = 2) {
    EXPECT_FALSE(testutil::SkrivVirkKunde(Mappe(), "Kunde 1.4D1", virksomheder, civilSt).empty());
    h = testutil::NyVirkHoved(Mappe(), "Kunde 1.4D1");
    EXPECT_EQ(h->AabnKunde(), shell::kKoerte);
    h->Modul.SkaermTekstFil = testutil::SkaermTekstFil();
    // Messages from opening the file are dropped, so a test that counts ui.shown or reads its
    // front sees just what came afterwards.
    ui.shown.clear();
    return *h;
  }
  // The business-calculations' single person: a surplus of 400,000, a basis
  // of 500,000, withdrawals of 300,000, twelve months, first year of VSO.
  shell::VirkHoved& VSOKunde() {
    shell::VirkHoved& hv = Aabn({"Tømreren"});
    Visning<Persontype> p = hv.Modul.Person(1);
    // The result goes on the business and OpdaterVirkPrPerson runs before the scheme fields are
    // written through p, a view into the customer record. BeregnVirkTotaler comes last, when both
    // the result and the VSO input are in place.
    hv.Modul.Data.Virk(1)[V::HovedTal][HovedTalType::VResOpg1] = 400'000;
    OpdaterVirkPrPerson(hv.Modul);
    p[P::UseVOiAar] = kVSO;
    p[P::UseVOExAar] = kIngenOrdning;
    p[P::Input][InputType::VSOOpl][VSOOplType::IndsKtoP1] = 500'000;
    p[P::Input][InputType::VSOOpl][VSOOplType::VHaevn] = 300'000;
    BeregnVirkTotaler(hv.Modul);
    return hv;
  }
  // primo holds the opening reserves of the three classes in order. {0, 10'000, 0} lands at El(1)
  // to El(3) and gives a KonjSum of 10,000, set by hand here so that it agrees with its parts. The
  // array counts from 0 and the classes from 1, hence n - 1.
  shell::VirkHoved& KAOKunde(double resultat, std::array<double, 3> primo) {
    shell::VirkHoved& hv = Aabn({"Tømreren"});
    hv.Modul.Data.Virk(1)[V::HovedTal][HovedTalType::VResOpg1] = resultat;
    OpdaterVirkPrPerson(hv.Modul);
    Visning<Persontype> p = hv.Modul.Person(1);
    p[P::UseVOiAar] = kKAO;
    p[P::UseVOExAar] = kKAO;
    for (int n = 1; n <= 3; ++n) p[P::KonjPri][El(n)] = primo[static_cast<std::size_t>(n - 1)];
    p[P::KonjPri][KonjType::KonjSum] = primo[0] + primo[1] + primo[2];
    p[P::Input][InputType::KAOAfkGrP] = 100'000;
    p[P::Input][InputType::KAOMdiAar] = 12;
    BeregnVirkTotaler(hv.Modul);
    return hv;
  }
  // Types a whole amount into a person's cell of page 1 and ends the edit.
  static void Tast(DispSkaerm& s, int row, int col, const std::string& tekst) {
    // The ASSERT macros return from Tast alone, not from the calling test, and they need a
    // function without a return value. A test that types into a locked row is marked as failed but
    // still runs its remaining lines.
    ui::GridModel& g = s.Grid(0);
    ASSERT_TRUE(g.SetCurrent(row, col));
    ASSERT_TRUE(g.BeginEdit(tekst)) << "row " << row << " locked";
    ASSERT_TRUE(g.CommitEdit());
  }
  // The grid row of a row counted from 1 as the tables count them.
  static int R(int raekke) { return raekke - 1; }
  bool Vist(const std::string& del) const {
    return std::any_of(ui.shown.begin(), ui.shown.end(),
                       [&](const auto& s) { return s.text.find(del) != std::string::npos; });
  }

  // The declaration order matters: the isolated folders exist before a customer file is written,
  // and scope refers to ui, which must outlive it. Destruction runs backwards, so the main window
  // in h goes first and the folders last.
  quarel::testing::IsolatedFolders mapper;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  std::unique_ptr<shell::VirkHoved> h;
};

TEST_F(DispTest, TheVSOPersonsFiguresRecalculateAfterTheWantedPersonalIncomeAndOKMarksTheDispositionDone) {
  shell::VirkHoved& hv = VSOKunde();
  // The checks sit inside the callback, so a Disponer that never called it would skip them without
  // a failure. This flag makes that case visible.
  bool aabnet = false;
  const bool ok = hv.Disponer(Disposition::VSO, [&](VirkModul&, Personer iv) {
    aabnet = true;
    DispSkaerm s(hv, Disposition::VSO, iv);
    const ui::GridModel& g = s.Grid(0);
    EXPECT_EQ(g.RowCount(), 154);
    EXPECT_EQ(s.Grid(1).RowCount(), 26);
    EXPECT_EQ(g.DisplayText(R(43), 1), "257.550");
    EXPECT_EQ(g.DisplayText(R(45), 1), "390.000");
    EXPECT_TRUE(g.ColumnHidden(2));
    // No spouse rules: the transfer to a spouse stays locked.
    EXPECT_TRUE(g.Locked(R(5), 1));
    EXPECT_FALSE(g.Locked(R(47), 1));
    s.Grid(0).SetCurrent(R(47), 1);
    EXPECT_TRUE(s.TopskatKnapperAktive());
    s.Grid(0).SetCurrent(R(45), 1);
    EXPECT_FALSE(s.TopskatKnapperAktive());
    // The ratio of twelve months, with two decimals.
    EXPECT_EQ(g.DisplayText(R(35), 1), "1,00");

    // Typing 300.000 leaves 90.000 up to the 390.000 in row 45. Less 24.5 % tax that is the 67.950
    // in row 52, and together with the 32.050 in row 50 it makes 100.000, the surplus of 400.000
    // less the withdrawals of 300.000.
    Tast(s, R(47), 1, "300000");
    EXPECT_EQ(g.DisplayText(R(47), 1), "300.000");
    EXPECT_EQ(g.DisplayText(R(52), 1), "67.950");
    EXPECT_EQ(g.DisplayText(R(50), 1), "32.050");
    return s.OK();
  });
  ASSERT_TRUE(aabnet);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(hv.Modul.Person(1)[P::OverDispOK]);
  EXPECT_EQ(hv.Modul.Person(1)[P::ODVirkSkatPct], 24.5);
  // Reads the file afresh into a record of its own, because the checks on hv.Modul would also pass
  // if the disposition had stayed in memory.
  VirkData gemt;
  LaesVirkKunde(Fil())->HentVirkData(gemt);
  EXPECT_TRUE(gemt.KundeRec.Person(1)[P::OverDispOK]);
  EXPECT_EQ(gemt.KundeRec.Person(1)[P::OverDisp][OD::VPers], 300'000);
  // The same file holds the tax customer block, and the finished disposition must reach that too:
  // the done mark as 1 and the rate as 24.5.
  auto skat = cd::LaesSkatKundeBlok(Fil());
  ASSERT_TRUE(skat);
  EXPECT_EQ(skat->KundeObj().DispositionGennemfoert, 1);
  EXPECT_EQ(skat->KundeObj().VirkSkattesats, 24.5);
}

TEST_F(DispTest, TheReductionRowsOpenOnlyForFreeChoiceAndForYearsWithSavedSurplus) {
  shell::VirkHoved& hv = VSOKunde();
  DispSkaerm s(hv, Disposition::VSO, {1, 1});
  Visning<Persontype> p = hv.Modul.Person(1);
  // These writes go straight to the record after the screen was built, past the grid, so
  // UdfyldVaerdier has to run before the locks are read. Savings exist in years 2 and 5 alone, and
  // the reduction of 2,000 is what opens row 8.
  p[P::OpOvPri][El(2)] = 10'000;
  p[P::OpOvPri][El(5)] = 5'000;
  p[P::OverDisp][OD::VRedOpsOvsDelOmdan] = 2'000;
  for (int valg = 0; valg <= 3; ++valg) {
    p[P::OverDisp][OD::OpOvDelOmdanRedukType] = static_cast<std::uint8_t>(valg);
    s.UdfyldVaerdier();
    EXPECT_FALSE(s.Grid(0).Locked(R(8), 1));
    // Year n sits in row 8 + n. Under choice 3, year 5 is expected open in row 13, while year 4
    // has no savings and stays locked in row 12. Under choices 0 to 2 the seven rows are locked.
    for (int n = 1; n <= 7; ++n)
      EXPECT_EQ(s.Grid(0).Locked(R(8 + n), 1), valg != 3 || (n != 2 && n != 5)) << "choice " << valg << " year " << n;
  }
  EXPECT_EQ(s.Grid(0).Kind(R(8), 1), ui::CellKind::Choice);
  EXPECT_EQ(s.Grid(0).Choices(R(8), 1),
            (std::vector<std::string>{"Ældst først", "Nyest først", "Forholdsvis", "Frit valg"}));
  // F2 or Enter ends the choice on the cell.
  ASSERT_TRUE(s.Grid(0).EnterKeepsCell);
  EXPECT_TRUE(s.Grid(0).EnterKeepsCell(R(8), 1));
  EXPECT_FALSE(s.Grid(0).EnterKeepsCell(R(47), 1));
  // Without a reduction nothing of the rows opens.
  p[P::OverDisp][OD::VRedOpsOvsDelOmdan] = 0;
  s.UdfyldVaerdier();
  EXPECT_TRUE(s.Grid(0).Locked(R(8), 1));

  // Equal bounds lock the wanted personal income and the buttons.
  p[P::OverDisp][OD::VMinPers] = 300'000;
  p[P::OverDisp][OD::VMaxPers] = 300'000;
  s.UdfyldVaerdier();
  EXPECT_TRUE(s.Grid(0).Locked(R(47), 1));
  // The cursor stands on the row that turned the buttons on in the test before, so it is the equal
  // bounds that keep them off here.
  s.Grid(0).SetCurrent(R(47), 1);
  EXPECT_FALSE(s.TopskatKnapperAktive());
}

TEST_F(DispTest, AKAOSpouseBesideKeepsTheTopTaxButtonsOff) {
  shell::VirkHoved& hv = VSOKunde();
  DispSkaerm s(hv, Disposition::VSO, {1, 1});
  s.Grid(0).SetCurrent(R(47), 1);
  ASSERT_TRUE(s.TopskatKnapperAktive());
  hv.Modul.Person(2)[P::PersonHarVirks] = true;
  hv.Modul.Person(2)[P::UseVOiAar] = kKAO;
  hv.Modul.Stamdata.SetCivilSt(1);
  SaetCivilstandFlag(hv.Modul, hv.Param);
  Personer iv;
  // Confirms that the changes above really yield a person under KAO, so the false below has that
  // cause. No refresh of the screen runs in between: TopskatKnapperAktive must notice the changed
  // module by itself.
  ASSERT_TRUE(PersonerMedKAO(hv.Modul, iv));
  EXPECT_FALSE(s.TopskatKnapperAktive());
}

TEST_F(DispTest, CancelAsksAndNoPutsTheRecordBackByteForByte) {
  shell::VirkHoved& hv = VSOKunde();
  // VSOKunde runs OpdaterVirkPrPerson before it fills in the scheme fields. Both calculations are
  // repeated with those fields in place, so the copy taken next is of a settled record.
  OpdaterVirkPrPerson(hv.Modul);
  BeregnVirkTotaler(hv.Modul);
  const VKundeType foer = hv.Modul.Data.KundeRec;
  EXPECT_FALSE(hv.Disponer(Disposition::VSO, [&](VirkModul&, Personer iv) {
    DispSkaerm s(hv, Disposition::VSO, iv);
    Tast(s, R(47), 1, "300000");
    ui.shown.clear();
    ui.queueAnswer(platform::Answer::No);
    const Luk l = s.KanLukke(true);
    EXPECT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown.front().text, "Ønskes ændringerne gemt?");
    return l == Luk::OK;
  }));
  // The size is checked by itself because two empty byte ranges would also compare as equal.
  EXPECT_EQ(hv.Modul.Data.KundeRec.Bytes().size(), 12'780u);
  EXPECT_TRUE(std::ranges::equal(hv.Modul.Data.KundeRec.Bytes(), foer.Bytes()));
}

TEST_F(DispTest, YesToTheQuestionWithAFailedCheckStaysAtTheErrorsCell) {
  shell::VirkHoved& hv = VSOKunde();
  DispSkaerm s(hv, Disposition::VSO, {1, 1});
  // A consistency check of the wanted personal income fails.
  s.KontrolSkema = [](const VirkModul&, int kode, int, VirkKontrolResultat& r) {
    EXPECT_EQ(kode, 11);
    // Error 21,235 has to lead the screen to page 0, row 47, column 1. The cursor is put on row 2
    // first, so ending on row 47 proves a move.
    r.FejlNr = 20'000 + 1235;
    r.Omraade = "Overskudsdisponering";
    r.Meddelelse = "Ugyldig";
    return false;
  };
  s.Grid(0).SetCurrent(R(2), 1);
  ui.queueAnswer(platform::Answer::Yes);     // "Ønskes ændringerne gemt?"
  ui.queueAnswer(platform::Answer::Cancel);  // the error box
  EXPECT_EQ(s.KanLukke(true), Luk::Bliv);
  EXPECT_EQ(s.Side(), 0);
  EXPECT_EQ(s.Grid(0).CurrentRow(), R(47));
  EXPECT_EQ(s.Grid(0).CurrentCol(), 1);
  EXPECT_FALSE(hv.Modul.Person(1)[P::OverDispOK]);

  // Saving despite the error ends with OK (the main window keeps the values)
  // and clears both persons' done flags.
  hv.Modul.Person(2)[P::OverDispOK] = true;
  // OK does not ask whether to save, so the single answer queued next goes to the error box.
  // KanLukke above needed two.
  Tast(s, R(47), 1, "300000");
  ui.queueAnswer(platform::Answer::Yes);  // the error box: save anyway
  EXPECT_TRUE(s.OK());
  EXPECT_FALSE(hv.Modul.Person(1)[P::OverDispOK]);
  EXPECT_FALSE(hv.Modul.Person(2)[P::OverDispOK]);
}

TEST_F(DispTest, ARaisedCapitalReturnInformsStaysOnItsRowAndTheSecondOKCloses) {
  shell::VirkHoved& hv = VSOKunde();
  DispSkaerm s(hv, Disposition::VSO, {1, 1});
  Visning<OverDispType> od = hv.Modul.Person(1)[P::OverDisp];
  ASSERT_GT(od[OD::VKapAfkBerVSO], 0);
  // Kept as a number of its own, since od looks into the live record. It must be above 0, or the
  // wanted return of 0 set next would not lie below it.
  const double beregnet = od[OD::VKapAfkBerVSO];
  // A wanted return below the computed one, as an earlier use left it.
  od[OD::VKapAfkast] = 0;
  s.UdfyldVaerdier();
  s.Grid(0).SetCurrent(R(2), 1);
  ui.shown.clear();
  EXPECT_FALSE(s.OK());
  EXPECT_FALSE(ui.shown.empty());
  EXPECT_EQ(s.Grid(0).CurrentRow(), R(40));
  EXPECT_EQ(od[OD::VKapAfkast], beregnet);
  // The record keeps the unrounded return while the cell holds it rounded to a whole amount. The
  // next OK finds the wanted return already raised and closes.
  EXPECT_EQ(s.Grid(0).Amount(R(40), 1), std::round(beregnet));
  EXPECT_TRUE(s.OK());
  EXPECT_TRUE(hv.Modul.Person(1)[P::OverDispOK]);
}

TEST_F(DispTest, KAOReservesOfTheYoungerClassesOpenOnlyAfterTheOlderAreTakenInFull) {
  shell::VirkHoved& hv = KAOKunde(200'000, {0, 10'000, 0});
  DispSkaerm s(hv, Disposition::KAO, {1, 1});
  EXPECT_EQ(s.Grid(0).RowCount(), 45);
  EXPECT_EQ(s.Grid(1).RowCount(), 14);
  // Class 1 is empty, so row 8 has nothing to take, but it does not hold back class 2 in row 9.
  // Class 3 in row 10 is empty and also comes after 10,000 not yet taken.
  EXPECT_TRUE(s.Grid(0).Locked(R(8), 1));
  EXPECT_FALSE(s.Grid(0).Locked(R(9), 1));
  EXPECT_TRUE(s.Grid(0).Locked(R(10), 1));
  EXPECT_EQ(s.Grid(0).DisplayText(R(18), 1), "1,00");
}

TEST_F(DispTest, AKAOIncomeRecognitionAboveTheReserveIsReducedAndReported) {
  shell::VirkHoved& hv = KAOKunde(200'000, {10'000, 0, 0});
  DispSkaerm s(hv, Disposition::KAO, {1, 1});
  ui.shown.clear();
  Tast(s, R(8), 1, "15000");
  EXPECT_EQ(hv.Modul.Person(1)[P::OverDisp][OD::KonjHaev][El(1)], 10'000);
  ASSERT_FALSE(ui.shown.empty());
  const std::string& t = ui.shown.front().text;
  EXPECT_NE(t.find("Indtægtsført konjunkturudligningshenlæggelse 30%"), std::string::npos) << t;
  EXPECT_NE(t.find("15.000"), std::string::npos) << t;
  EXPECT_NE(t.find("10.000"), std::string::npos) << t;
}

TEST_F(DispTest, AllBusinessesSoldLockTheReserveRows) {
  shell::VirkHoved& hv = KAOKunde(200'000, {10'000, 10'000, 10'000});
  // Aabn wrote a single business, so selling 100 percent of it sells them all. The three classes
  // hold 10,000 apiece, so an empty class cannot be the reason for the locks.
  hv.Modul.Data.Virk(1)[V::SolgtiAar] = true;
  hv.Modul.Data.Virk(1)[V::SolgtDel] = 100.0;
  DispSkaerm s(hv, Disposition::KAO, {1, 1});
  for (int r : {3, 8, 9, 10}) EXPECT_TRUE(s.Grid(0).Locked(R(r), 1)) << r;
}

TEST_F(DispTest, AForcedIncomeRecognitionKeepsTheWindowOnRow12) {
  shell::VirkHoved& hv = KAOKunde(-50'000, {20'000, 0, 0});
  DispSkaerm s(hv, Disposition::KAO, {1, 1});
  s.Grid(0).SetCurrent(R(3), 1);
  // The loss of 50,000 meets a reserve of 20,000. The first OK refuses and moves the cursor from
  // row 3 to row 12; the second passes without any input in between.
  EXPECT_FALSE(s.OK());
  EXPECT_EQ(s.Grid(0).CurrentRow(), R(12));
  EXPECT_EQ(s.Grid(0).CurrentCol(), 1);
  EXPECT_FALSE(hv.Modul.Person(1)[P::OverDispOK]);
  EXPECT_TRUE(s.OK());
  EXPECT_TRUE(hv.Modul.Person(1)[P::OverDispOK]);
}

TEST_F(DispTest, APSLDispositionAsksOnCancelOnlyWhenNotDoneOrChanged) {
  shell::VirkHoved& hv = Aabn({"Tømreren"});
  hv.Modul.Data.Virk(1)[V::HovedTal][HovedTalType::VResOpg1] = 100'000;
  OpdaterVirkPrPerson(hv.Modul);
  hv.Modul.Person(1)[P::UseVOiAar] = kPSL;
  BeregnVirkTotaler(hv.Modul);
  {
    // Not done: the question even without a change.
    DispSkaerm s(hv, Disposition::PSL, {1, 1});
    EXPECT_EQ(s.Grid(0).RowCount(), 22);
    EXPECT_EQ(s.Grid(1).RowCount(), 12);
    // Neither spouse rules nor an estate: both inputs locked.
    EXPECT_TRUE(s.Grid(0).Locked(R(3), 1));
    EXPECT_TRUE(s.Grid(0).Locked(R(15), 1));
    ui.queueAnswer(platform::Answer::No);
    EXPECT_EQ(s.KanLukke(true), Luk::Annuller);
    EXPECT_TRUE(Vist("Ønskes ændringerne gemt?"));
    EXPECT_TRUE(s.OK());
    EXPECT_TRUE(hv.Modul.Person(1)[P::OverDispOK]);
  }
  ui.shown.clear();
  DispSkaerm s(hv, Disposition::PSL, {1, 1});
  // No answer is queued because the question must not come: the OK above set the done flag, and
  // nothing was changed on this new screen.
  EXPECT_EQ(s.KanLukke(true), Luk::Annuller);
  EXPECT_FALSE(Vist("Ønskes ændringerne gemt?"));
}

}  // namespace
}  // namespace quarel::business::dispositions
