// The letting window's model on a real customer file: a summer house's deductions held to their limits in the
// cycle of the change that lowers them, a plot of land's locks, the method, the deductible mark, the tables'
// own sorting and keys, and Annuller with No putting the letting record back into the property's own objects.

#include "accounting/forms/ejendom_udlejning.h"

#include "accounting/calc/shared.h"
#include "accounting/pr_block.h"
#include "accounting/property_items.h"
#include <tuple>

#include "liste_form_fixture.h"

namespace quarel::accounting::forms {
namespace {

class Udlejning : public PRKundeTest<UdlejningModel> {
 protected:
  // A customer with one property of the type; the letting window opened on it.
  UdlejningModel& Aabn(int fType, const std::function<void(TEjendomObj&)>& ret = {}) {
    PRKundeTest::Aabn();
    auto e = std::make_unique<TEjendomObj>();
    e->Tekst = "Sommerhuset";
    e->FType = static_cast<std::uint8_t>(fType);
    if (ret) ret(*e);
    ejendom_ = &TilfoejPost(*hoved_->Kunde().EjendomsListe, std::move(e));
    model_ = std::make_unique<UdlejningModel>(*hoved_, 1);
    return *model_;
  }
  TUdlejObj& Record() const { return *ejendom_->UdlejObj; }
  // The letting record of the file read back.
  std::unique_ptr<TPrvdPRKundeObj> gemt_;
  const TUdlejObj& Gemt() {
    gemt_ = PRKundeTest::Gemt();
    return *gemt_->GetRKunde().EjendomsListe->ItemAs<TEjendomObj>(1).UdlejObj;
  }
  std::vector<double> Resultat() {
    std::vector<double> r;
    for (int c = 1; c <= 5; ++c) r.push_back(model_->Resultat().Amount(1, c));
    return r;
  }
  TEjendomObj* ejendom_ = nullptr;
};

// A limit's message: the amount right-aligned in 15 characters with thousands points.
std::string Graense(const std::string& fradrag, const std::string& beloeb) {
  return fradrag + " kan ikke overstige kr. " + std::string(15 - beloeb.size(), ' ') + beloeb;
}

TEST_F(Udlejning, ASummerHousesDeductionsAreHeldToTheirLimitsAndFollowALoweredIncomeInTheSameCycle) {
  UdlejningModel& m = Aabn(3);
  EXPECT_EQ(m.Titel(), "Ejendom udlejning Sommerhuset");
  SkrivI(m.Indtaegt().Input(), 1, 0, "Leje");
  SkrivI(m.Indtaegt().Input(), 1, 1, "30000");
  ui_.shown.clear();
  SkrivI(m.Fradrag().Input(), 1, 1, "25000");
  SkrivI(m.Fradrag().Input(), 2, 1, "5000");
  // The limits: 20,400, then 40 % of 30,000 - 20,400; right-aligned in 15 characters.
  EXPECT_EQ(Vist(), (std::vector<std::string>{Graense("Bundfradraget", "20.400"), Graense("Restfradraget", "3.840")}));
  EXPECT_EQ(m.Fradrag().Input().Amount(1, 1), 20400);
  EXPECT_EQ(m.Fradrag().Input().Amount(2, 1), 3840);
  // Income, expenses, result, deduction, surplus.
  EXPECT_EQ(Resultat(), (std::vector<double>{30000, 0, 30000, 24240, 5760}));
  EXPECT_EQ(m.Resultat().Text(1, 0), "Sommerhuset");
  EXPECT_EQ(Gemt().BundFradrag[1], 20400);
  EXPECT_EQ(Gemt().RestFradrag[1], 3840);

  // One edit of the income: both deductions follow it at once, and the file holds them.
  ui_.shown.clear();
  SkrivI(m.Indtaegt().Input(), 1, 1, "10000");
  EXPECT_EQ(Vist(), (std::vector<std::string>{Graense("Bundfradraget", "10.000"), Graense("Restfradraget", "0")}));
  EXPECT_EQ(m.Fradrag().Input().Amount(1, 1), 10000);
  EXPECT_EQ(m.Fradrag().Input().Amount(2, 1), 0);
  EXPECT_EQ(Resultat(), (std::vector<double>{10000, 0, 10000, 10000, 0}));
  EXPECT_EQ(Gemt().BundFradrag[1], 10000);
  EXPECT_EQ(Gemt().RestFradrag[1], 0);
  EXPECT_EQ(Gemt().IndtaegtSum[1], 10000);
}

TEST_F(Udlejning, ABasicDeductionBeforeAnyIncomeIsLoweredToNothing) {
  UdlejningModel& m = Aabn(1);
  SkrivI(m.Fradrag().Input(), 1, 1, "8000");
  EXPECT_EQ(Vist(), (std::vector<std::string>{Graense("Bundfradraget", "0")}));
  EXPECT_EQ(Record().BundFradrag[1], 0);
  SkrivI(m.Indtaegt().Input(), 1, 1, "12000");
  SkrivI(m.Fradrag().Input(), 1, 1, "8000");
  EXPECT_EQ(Record().BundFradrag[1], 8000);
  // A house or a flat has no 40 % deduction: its row is locked.
  EXPECT_TRUE(m.Fradrag().Input().Locked(2, 1));
  EXPECT_FALSE(m.Fradrag().Input().Locked(1, 1));
  EXPECT_EQ(Resultat(), (std::vector<double>{12000, 0, 12000, 8000, 4000}));
}

TEST_F(Udlejning, APlotOfLandLocksTheDeductionsAndTheMethodAndDeductsTheDeductibleExpenses) {
  UdlejningModel& m = Aabn(4, [](TEjendomObj& e) {
    e.UdlejObj->SetBundFradrag(1, 5000);
    e.UdlejObj->SetRestFradrag(1, 700);
  });
  for (int r : {1, 2})
    for (int c : {1, 2}) EXPECT_TRUE(m.Fradrag().Input().Locked(r, c)) << r << "," << c;
  EXPECT_FALSE(m.MetodeAktiv());
  EXPECT_FALSE(m.MedBundfradrag());
  EXPECT_EQ(Record().BundFradrag[1], 0);
  EXPECT_EQ(Record().RestFradrag[1], 0);

  SkrivI(m.Indtaegt().Input(), 1, 1, "9000");
  SkrivI(m.Udgift().Input(), 1, 1, "1000");
  m.Udgift().IndsaetLinie(true);
  SkrivI(m.Udgift().Input(), 2, 1, "500");
  // A click on the mark flips it once; a not deductible expense counts in the expenses only.
  m.Udgift().Input().ClickBox(2, 3);
  EXPECT_EQ(m.Udgift().Input().BoxState(2, 3), ui::kBoxLines);
  EXPECT_EQ(Resultat(), (std::vector<double>{9000, 1500, 7500, 1000, 8000}));
  EXPECT_EQ(Gemt().UdgiftSKSum[1], 1000);
  EXPECT_EQ(Gemt().UdgiftEjSKSum[1], 500);
  EXPECT_EQ(Gemt().UdgiftList->ItemAs<TUdlejUdgiftObj>(2).EjFradragBool, 1);
  // Space on it flips it back.
  ASSERT_TRUE(m.Udgift().Input().SetCurrent(2, 3));
  EXPECT_TRUE(m.Udgift().Tast(ui::GridKey::Space, ui::NoMods));
  EXPECT_EQ(Record().UdgiftList->ItemAs<TUdlejUdgiftObj>(2).EjFradragBool, 0);
  EXPECT_EQ(Resultat()[3], 1500);
}

TEST_F(Udlejning, TheMethodChoosesBetweenTheBasicDeductionAndTheDeductibleExpenses) {
  UdlejningModel& m = Aabn(1);
  EXPECT_TRUE(m.MetodeAktiv());
  EXPECT_TRUE(m.MedBundfradrag());
  SkrivI(m.Indtaegt().Input(), 1, 1, "20000");
  SkrivI(m.Udgift().Input(), 1, 1, "3000");
  SkrivI(m.Fradrag().Input(), 1, 1, "6000");
  EXPECT_EQ(Resultat()[3], 6000);
  m.SaetMetode(false);
  EXPECT_EQ(Resultat()[3], 3000);
  EXPECT_EQ(Resultat()[4], 17000);
  EXPECT_EQ(Gemt().BundFraBool[1], 0);
}

TEST_F(Udlejning, LastYearsColumnIsLockedForATransferredProperty) {
  UdlejningModel& m = Aabn(3, [](TEjendomObj& e) { e.Transfered = 1; });
  EXPECT_TRUE(m.Fradrag().Input().Locked(1, 2));
  EXPECT_TRUE(m.Fradrag().Input().Locked(2, 2));
  EXPECT_FALSE(m.Fradrag().Input().Locked(2, 1));
}

TEST_F(Udlejning, AnnullerAndNoPutTheRecordBackIntoThePropertysOwnObjects) {
  UdlejningModel& m = Aabn(1, [](TEjendomObj& e) {
    auto& l = TilfoejPost(*e.UdlejObj->IndtaegtList, std::make_unique<TUdlejIndtaegtObj>());
    l.Tekst = "Værelse";
    l.SetTal(1, 5000);
  });
  const TUdlejObj* record = &Record();
  const base::TObjList* indtaegter = Record().IndtaegtList.get();
  const base::TObjList* udgifter = Record().UdgiftList.get();
  m.Indtaegt().IndsaetLinie(true);
  SkrivI(m.Indtaegt().Input(), 2, 0, "Garage");
  SkrivI(m.Indtaegt().Input(), 2, 1, "1200");
  SkrivI(m.Udgift().Input(), 1, 1, "300");
  SkrivI(m.Fradrag().Input(), 1, 1, "4000");
  m.SaetMetode(false);
  ui_.queueAnswer(Answer::No);
  m.Luk(false);
  EXPECT_EQ(ui_.shown.back().text, "Data er ændret. Ønskes ændringerne gemt?");
  EXPECT_EQ(&Record(), record);
  EXPECT_EQ(Record().IndtaegtList.get(), indtaegter);
  EXPECT_EQ(Record().UdgiftList.get(), udgifter);
  ASSERT_EQ(indtaegter->Count(), 2);
  EXPECT_EQ(indtaegter->ItemAs<TUdlejIndtaegtObj>(1).Tekst, "Værelse");
  EXPECT_EQ(indtaegter->ItemAs<TUdlejIndtaegtObj>(1).Tal[1], 5000);
  EXPECT_EQ(Record().BundFradrag[1], 0);
  EXPECT_EQ(Record().BundFraBool[1], 1);
  EXPECT_EQ(Gemt().IndtaegtList->Count(), 2);
  EXPECT_EQ(Gemt().UdgiftList->Count(), 0);
  EXPECT_EQ(Gemt().BundFraBool[1], 1);
}

TEST_F(Udlejning, ClosingKeepsTheFilledLinesAndLeavesAListWithoutThemEmpty) {
  UdlejningModel& m = Aabn(1);
  SkrivI(m.Indtaegt().Input(), 1, 1, "700");
  m.Indtaegt().IndsaetLinie(true);
  m.Luk(true);
  EXPECT_EQ(Record().IndtaegtList->Count(), 2);
  EXPECT_EQ(Record().UdgiftList->Count(), 0);
  // Opened again and left by Annuller without a change: no question.
  model_ = std::make_unique<UdlejningModel>(*hoved_, 1);
  ui_.shown.clear();
  model_->Luk(false);
  EXPECT_TRUE(ui_.shown.empty());
  EXPECT_EQ(Record().IndtaegtList->Count(), 2);
  EXPECT_EQ(Record().UdgiftList->Count(), 0);
}

TEST_F(Udlejning, EachLineTableSortsByItsOwnMemory) {
  UdlejningModel& m = Aabn(1);
  for (auto [r, tekst, tal] : {std::tuple{1, "B", "200"}, {2, "A", "300"}, {3, "C", "100"}}) {
    if (r > 1) m.Indtaegt().IndsaetLinie(true);
    SkrivI(m.Indtaegt().Input(), r, 0, tekst);
    SkrivI(m.Indtaegt().Input(), r, 1, tal);
  }
  const auto orden = [&] {
    std::string s;
    for (int r = 1; r < m.Indtaegt().Input().RowCount(); ++r) s += m.Indtaegt().Input().Text(r, 0);
    return s;
  };
  ui_.queueAnswer(Answer::Ok);
  ASSERT_TRUE(m.Indtaegt().Sorter(1));
  EXPECT_EQ(orden(), "CBA");
  // Another window's sort of the same column in between changes nothing: the table flips its own.
  ModulTilstand().SortSkaermType = UdlejningModel::kType;
  ModulTilstand().SortKolonne = 0;
  ui_.queueAnswer(Answer::Ok);
  ASSERT_TRUE(m.Indtaegt().Sorter(1));
  EXPECT_EQ(orden(), "ABC");
  ui_.queueAnswer(Answer::Ok);
  ASSERT_TRUE(m.Indtaegt().Sorter(0));
  EXPECT_EQ(orden(), "ABC");
  EXPECT_EQ(ui_.shown.back().text,
            "Ønskes sortering efter kolonnen\r\rIndtægter\r\rTekst ?\r\rDen indtastede rækkefølge kan ikke genskabes.");
  // The expense table asks with its own heading.
  ui_.queueAnswer(Answer::Cancel);
  EXPECT_FALSE(m.Udgift().Sorter(3));
  EXPECT_EQ(
      ui_.shown.back().text,
      "Ønskes sortering efter kolonnen\r\rEj fradrags- berettiget ?\r\rDen indtastede rækkefølge kan ikke genskabes.");
  // Entering the other line table: the next sort in any window starts ascending.
  m.Betraed(UdlejningModel::UdgiftTabel);
  EXPECT_EQ(ModulTilstand().SortSkaermType, 0);
  EXPECT_EQ(m.Aktuel(), UdlejningModel::UdgiftTabel);
}

TEST_F(Udlejning, EnterMovesToTheNextLineFromTheLastColumnAndStopsInTheDeductionTable) {
  UdlejningModel& m = Aabn(3);
  m.Indtaegt().IndsaetLinie(true);
  ui::GridModel& g = m.Indtaegt().Input();
  int sidste = 4;
  while (g.ColumnHidden(sidste)) --sidste;
  for (bool autoEnter : {true, false}) {
    m.Indtaegt().AutoEnter = autoEnter;
    ASSERT_TRUE(g.SetCurrent(1, sidste));
    EXPECT_TRUE(m.Indtaegt().Tast(ui::GridKey::Enter, ui::NoMods)) << autoEnter;
    EXPECT_EQ(g.CurrentRow(), 2);
    EXPECT_EQ(g.CurrentCol(), 0);
  }
  ui::GridModel& f = m.Fradrag().Input();
  m.AutoEnter = true;
  ASSERT_TRUE(f.SetCurrent(1, 1));
  EXPECT_TRUE(f.OnKey(ui::GridKey::Enter, ui::NoMods));
  EXPECT_EQ(f.CurrentCol(), 2);
  EXPECT_TRUE(f.OnKey(ui::GridKey::Enter, ui::NoMods));
  EXPECT_EQ(f.CurrentRow(), 1);
  EXPECT_EQ(f.CurrentCol(), 2);
  m.AutoEnter = false;
  EXPECT_TRUE(f.OnKey(ui::GridKey::Enter, ui::NoMods));
  EXPECT_TRUE(f.IsEditing());
  EXPECT_TRUE(f.OnKey(ui::GridKey::Enter, ui::NoMods));
  EXPECT_FALSE(f.IsEditing());
}

}  // namespace
}  // namespace quarel::accounting::forms
