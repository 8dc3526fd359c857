// The business schema and the basis screens on the grid-screen model: their
// locks, what a store writes back, the sign column, the cursor after a failed
// check, and the basis screen's lists.

#include "business/screens/basis_skaerm.h"
#include "business/screens/skema_skaerm.h"
#include "skaerm_fixture.h"

namespace quarel::business::screens {
namespace {

using S = S569Type;
using V = VirkRecType;
using P = Persontype;
using platform::Answer;
using Liste = BasisSkaerm::Liste;

// Column 1 holds the sign of the line and column 2 the amount, so the tests type and look in
// column 2.
class SkemaSkaermTest : public testutil::SkaermTest {
 protected:
  std::unique_ptr<SkemaSkaerm> Skaerm() {
    auto s = std::make_unique<SkemaSkaerm>(*hoved);
    s->Opret();
    return s;
  }
  static int R(const VirkGitterSkaerm& s, int tekst) { return s.RaekkeForTekst(tekst); }
};

TEST_F(SkemaSkaermTest, OnlyASchemaBusinessTakesAmountsAndAForeignOneNotTheGifts) {
  Aabn({"Snedkeren", "Maleren"});
  // Business 1 stays on key figures, so the first page is fully locked and the second, on the
  // schema, is open.
  M().Data.Virk(2)[V::Skema569] = 2;
  M().Data.Virk(2)[V::Udenlandsk] = true;
  auto s = Skaerm();
  EXPECT_EQ(s->Raekker().size(), 70u);
  EXPECT_EQ(s->Titel(), "Virksomhedsskema for virksomhed nr. 1 - Snedkeren");
  // A business on key figures: everything shown, nothing open, a drop refused.
  for (int row = 0; row < s->Grid().RowCount(); ++row) EXPECT_FALSE(s->Grid().Editable(row, 2)) << row;
  EXPECT_FALSE(s->Grid().DropText(R(*s, 10025), 2, "100"));
  EXPECT_TRUE(Set("Beløb kan kun overføres til åbne felter"));

  s->NaesteSide();
  for (const auto& r : s->Raekker()) {
    const int row = R(*s, r.TekstNr);
    EXPECT_EQ(s->Grid().Editable(row, 2), r.Type == shell::kInputRaekke && r.TekstNr != 10048) << r.TekstNr;
    EXPECT_FALSE(s->Grid().Editable(row, 1)) << r.TekstNr;
  }
  // The sign column by the line.
  EXPECT_EQ(s->Grid().Text(R(*s, 10025), 1), "+");
  EXPECT_EQ(s->Grid().Text(R(*s, 10026), 1), "-");
  EXPECT_EQ(s->Grid().Text(R(*s, 10042), 1), "");
  EXPECT_EQ(s->Grid().Text(R(*s, 10070), 1), "-");
}

TEST_F(SkemaSkaermTest, AStoreKeepsTheOereSetsElement15To0AndLeavesTheSumsToTheCalculation) {
  Aabn({"Snedkeren"});
  V& v = M().Data.Virk(1);
  v[V::Skema569] = 2;
  v[V::S569][S::DriftsResultat1] = 12.3;
  // The 99 is planted to show that the screen clears this element as soon as it is created.
  v[V::S569][Element(15)] = 99;
  auto s = Skaerm();
  // The schema keeps the øre, unlike the key figures, which are rounded to whole kroner.
  EXPECT_EQ(s->Grid().Amount(R(*s, 10025), 2), 12.3);
  EXPECT_EQ(v[V::S569][Element(15)], 0.0);
  // Below the whole krone an edit is no change.
  s->AendretFlag = false;
  s->Grid().SetAmount(R(*s, 10025), 2, 12.4);
  // Both 12.3 and 12.4 are 12 in whole kroner, so the change flag stays down.
  s->CelleAendret(R(*s, 10025), 2);
  EXPECT_FALSE(s->AendretFlag);
  // A sum typed over is the calculation's again after the store.
  s->Grid().SetAmount(R(*s, 10036), 2, 5000);
  s->Grid().SetAmount(R(*s, 10026), 2, 2);
  s->CelleAendret(R(*s, 10026), 2);
  EXPECT_TRUE(s->AendretFlag);
  // The 12.4 is in the record by now, although its own edit raised no flag.
  EXPECT_EQ(v[V::S569][S::DriftsResultat1], 12.4);
  // The sum is calculated as 12.4 - 2 = 10.4 and replaces the 5000. The comparison allows for
  // binary rounding, since these decimals have no exact form.
  EXPECT_DOUBLE_EQ(v[V::S569][S::Sum1], 10.4);
  EXPECT_DOUBLE_EQ(s->Grid().Amount(R(*s, 10036), 2), 10.4);
}

TEST_F(SkemaSkaermTest, ANegativeAmountPutsTheCursorOnItsLineOfItsBusiness) {
  Aabn({"Snedkeren", "Maleren"});
  M().Data.Virk(2)[V::Skema569] = 2;
  M().Data.Virk(2)[V::S569][S::DriftsResultat1] = -5;
  auto s = Skaerm();
  ui.queueAnswer(Answer::Cancel);
  EXPECT_FALSE(s->Validate());
  EXPECT_TRUE(Set("Fejl 60025"));
  EXPECT_EQ(s->Side(), 2);
  // Grid rows count from 0, so this is the second row.
  EXPECT_EQ(s->Grid().CurrentRow(), 1);
  EXPECT_EQ(s->Grid().CurrentCol(), 2);
  // The schema's own check names its line by its number.
  M().Data.Virk(2)[V::S569][S::DriftsResultat1] = 0;
  M().Data.Virk(2)[V::S569][S::DriftsResultat11] = -1;
  // The record was written directly, so the grid is filled again before the check reads it.
  s->Vis();
  // Going back to business 1 makes the page after the check prove that the failure was found on
  // business 2.
  s->VaelgSide(1);
  ui.queueAnswer(Answer::Cancel);
  EXPECT_FALSE(s->Validate());
  EXPECT_EQ(s->Side(), 2);
}

TEST_F(SkemaSkaermTest, TwentyBusinessesWrapFromTheLastToTheFirst) {
  std::vector<std::string> navne;
  for (int i = 1; i <= 20; ++i) navne.push_back("V" + std::to_string(i));
  Aabn(navne);
  auto s = Skaerm();
  EXPECT_EQ(s->AntalSider(), 20);
  s->VaelgSide(20);
  s->NaesteSide();
  EXPECT_EQ(s->Side(), 1);
  // The change of page leaves the cursor in the amount column.
  EXPECT_EQ(s->Grid().CurrentCol(), 2);
}

// The grid has one column per person, and the choices of scheme are made in lists outside it
// through VaelgListe.
class BasisSkaermTest : public testutil::SkaermTest {
 protected:
  std::unique_ptr<BasisSkaerm> Skaerm(int antal) {
    auto s = std::make_unique<BasisSkaerm>(*hoved, antal);
    s->Opret();
    return s;
  }
  // Gives the open rows of a column counted from 1, while SetCurrent and CurrentRow count from 0:
  // row 9 here is index 8 there.
  static std::vector<int> AabneRaekker(const BasisSkaerm& s, int col) {
    std::vector<int> r;
    for (int row = 0; row < s.Grid().RowCount(); ++row)
      if (s.Grid().Editable(row, col)) r.push_back(row + 1);
    return r;
  }
};

TEST_F(BasisSkaermTest, LastYearsSchemeOpensItsBalancesOnly) {
  Aabn({"Snedkeren"}, 1);
  // Two persons need the married couple from Aabn. Person 2 gets KAO, which opens rows 9 to 11 in
  // that column alone and leaves person 1's rows as they are.
  M().Person(2)[P::UseVOExAar] = kKAO;
  auto s = Skaerm(2);
  EXPECT_EQ(AabneRaekker(*s, 1), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16, 17, 18, 19}));
  EXPECT_EQ(AabneRaekker(*s, 2), (std::vector<int>{9, 10, 11}));
  // The list counts from 0: 0 is VSO, 1 is KAO, and the two tried here open no rows at all.
  for (int valg : {2, 3}) {  // "PSL", "NEJ"
    s->VaelgListe(Liste::ExAar, 2, valg);
    EXPECT_TRUE(AabneRaekker(*s, 2).empty()) << valg;
  }
}

TEST_F(BasisSkaermTest, VSOLastYearMovesTheCursorAndTheStoreClearsTheReserves) {
  Aabn({"Snedkeren"});
  Visning<P> p = M().Person(1);
  p[P::UseVOExAar] = kIngenOrdning;
  auto s = Skaerm(1);
  // The cursor starts on row index 0, so the move to the first row that VSO opens can be seen.
  s->Grid().SetCurrent(0, 1);
  s->VaelgListe(Liste::ExAar, 1, 0);  // "NEJ" to "VSO"
  EXPECT_EQ(p[P::UseVOExAar], kVSO);
  EXPECT_EQ(s->Grid().CurrentRow(), 1);
  EXPECT_EQ(s->Grid().CurrentCol(), 1);
  EXPECT_TRUE(s->AendretFlag);
  EXPECT_TRUE(s->KontrolPaakraevet);

  // Reserves shown under KAO go when last year becomes VSO.
  s->VaelgListe(Liste::ExAar, 1, 1);
  // Under KAO the first open row is index 8, where the 500 is then typed.
  EXPECT_EQ(s->Grid().CurrentRow(), 8);
  ASSERT_TRUE(s->Grid().BeginEdit("500"));
  ASSERT_TRUE(s->Grid().CommitEdit());
  EXPECT_EQ(p[P::KonjPri][KonjType::Konj30], 500.0);
  s->VaelgListe(Liste::ExAar, 1, 0);
  EXPECT_EQ(s->Grid().CurrentRow(), 1);
  // The row is closed under VSO, so the reserve typed there is removed from the record and not
  // just hidden.
  EXPECT_EQ(p[P::KonjPri][KonjType::Konj30], 0.0);
}

TEST_F(BasisSkaermTest, TheEarlierPeriodIsAskedOnlyForVSOAfterAnotherSchemeLastYear) {
  Aabn({"Snedkeren"});
  Visning<P> p = M().Person(1);
  // The question needs both conditions: VSO this year and another scheme last year.
  p[P::UseVOiAar] = kVSO;
  p[P::UseVOExAar] = kPSL;
  auto s = Skaerm(1);
  EXPECT_TRUE(s->Ex5AarSynlig(1));
  s->VaelgListe(Liste::Ex5Aar, 1, 0);  // "JA"
  EXPECT_TRUE(p[P::UseVO5ExAar]);
  // VSO last year hides the question, and its answer goes with it.
  s->VaelgListe(Liste::ExAar, 1, 0);
  EXPECT_FALSE(s->Ex5AarSynlig(1));
  // A hidden answer must not stay in the record, where it would still count as given.
  EXPECT_FALSE(p[P::UseVO5ExAar]);
  s->VaelgListe(Liste::IAar, 1, 1);  // "KAO"
  EXPECT_FALSE(s->Ex5AarSynlig(1));
}

TEST_F(BasisSkaermTest, ASinglePersonIsNeverCheckedAsACoupleAndAmountsAreWhole) {
  Aabn({"Snedkeren"});
  Visning<P> p = M().Person(1);
  p[P::UseVOExAar] = kVSO;
  p[P::OpOvPri][OpOvType::OpOv50] = 10.4;
  auto s = Skaerm(1);
  EXPECT_TRUE(s->Grid().ColumnHidden(2));
  int skema = 0;
  // The hook counts its calls and passes each one; the comma expression returns true after the
  // increment.
  s->KontrolSkema = [&skema](const VirkModul&, int, int, VirkKontrolResultat&) { return ++skema, true; };
  EXPECT_TRUE(s->Validate());
  // With one person the scheme check isn't called at all, and the screen still counts as valid.
  EXPECT_EQ(skema, 0);
  EXPECT_TRUE(s->Gyldig);
  // The stored 10.4 has become whole kroner without an edit of that row.
  EXPECT_EQ(p[P::OpOvPri][OpOvType::OpOv50], 10.0);
  ASSERT_TRUE(s->Grid().SetCurrent(2, 1));
  ASSERT_TRUE(s->Grid().BeginEdit("12"));
  ASSERT_TRUE(s->Grid().CommitEdit());
  EXPECT_EQ(p[P::OpOvPri][OpOvType::OpOv38], 12.0);
}

TEST_F(BasisSkaermTest, ACoupleFailingTheSchemeCheckLandsOnPersonTwosList) {
  Aabn({"Snedkeren"}, 1);
  auto s = Skaerm(2);
  std::string kontrol;
  s->OnKontrolFokus = [&kontrol](const std::string& k) { kontrol = k; };
  // The hook fills in a number and a text for both persons, but the return value decides: only
  // person 2 fails.
  s->KontrolSkema = [](const VirkModul&, int, int nr, VirkKontrolResultat& r) {
    r.FejlNr = 30001;
    r.Meddelelse = "Valget passer ikke";
    return nr != 2;
  };
  ui.queueAnswer(Answer::Cancel);
  EXPECT_FALSE(s->Validate());
  // The failure belongs to a list and not to a grid cell, so the screen hands out the name of the
  // control to focus, ending in the person's number.
  EXPECT_EQ(kontrol, "CoVOiAar2");
}

}  // namespace
}  // namespace quarel::business::screens
