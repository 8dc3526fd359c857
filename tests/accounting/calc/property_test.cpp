// Properties: valuation, acquisition and sale, letting.

#include "accounting/calc/property.h"

#include <gtest/gtest.h>

#include "accounting/calc/shared.h"
#include "accounting/property_items.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

class Ejendomme : public ::testing::Test {
 protected:
  TEjendomObj& Ny(int fType = 1, int andel1 = 100) {
    auto p = std::make_unique<TEjendomObj>();
    p->FType = static_cast<std::uint8_t>(fType);
    p->Andel1 = static_cast<std::uint8_t>(andel1);
    return TilfoejPost(*kunde_.EjendomsListe, std::move(p));
  }
  template <class Line>
  static Line& Linje(base::TObjList& list, double tal1) {
    auto l = std::make_unique<Line>();
    l->SetTal(1, tal1);
    return TilfoejPost(list, std::move(l));
  }
  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
};

TEST_F(Ejendomme, PublicValuationSplitByShare) {
  TEjendomObj& e = Ny(1, 50);
  e.SetVurdering(2, 2000000);
  e.SetVurdering(1, 2100000);
  BeregnSumEjendom(k_, true);
  const TSumEjendomObj& s = k_.Sum.SumEjendom;
  EXPECT_EQ(s.GetBeloeb1(0, 1), 2000000);
  EXPECT_EQ(s.GetBeloeb2(0, 1), 2100000);
  EXPECT_EQ(s.GetBeloeb3(0, 1), 100000);
  for (int i : {1, 2}) {
    EXPECT_EQ(s.GetBeloeb1(i, 1), 1000000);
    EXPECT_EQ(s.GetBeloeb2(i, 1), 1050000);
    EXPECT_EQ(s.GetBeloeb3(i, 1), 50000);
  }
  EXPECT_EQ(s.GetBeloeb3(0, 0), 100000);
}

TEST_F(Ejendomme, AcquisitionSumCarriedForwardAndASale) {
  for (bool specificeret : {false, true}) {
    kunde_.EjendomsListe->Clear();
    TEjendomObj& e = Ny();
    e.Princip = 2;
    TAnskSalgObj& a = *e.AnskSalgObj;
    a.SpecBool = 1;
    a.SetAnskafSum(2, 1500000);
    if (specificeret) {
      a.TilAfgSpecBool = 1;
      Linje<TTilAfgObj>(*a.TilAfgListe, 60000);
      Linje<TTilAfgObj>(*a.TilAfgListe, 40000);
    } else {
      a.SetTilAfgang(1, 100000);
    }
    OpdaterEjendomme(k_);
    EXPECT_EQ(a.GetTilAfgang(1), 100000);
    EXPECT_EQ(a.GetAnskafSum(1), 1600000);
    EXPECT_EQ(a.Profit, 0);

    e.SetVurdering(1, 1700000);
    a.SetSalgSum(1, 1900000);
    OpdaterEjendomme(k_);
    EXPECT_EQ(e.GetVurdering(1), 0);
    EXPECT_EQ(a.GetAnskafSum(1), 0);
    EXPECT_EQ(a.Profit, 300000);
    EXPECT_TRUE(ErEjendomSolgt(k_, 1));
    BeregnSumEjendom(k_, false);
    const TSumEjendomObj& s = k_.Sum.SumEjendom;
    EXPECT_EQ(s.GetBeloeb1(0, 1), 1500000);
    EXPECT_EQ(s.GetBeloeb2(0, 1), 0);
    EXPECT_EQ(s.GetBeloeb3(0, 1), -1500000);
    EXPECT_EQ(s.GetBeloeb8(0, 1), 1800000);
    EXPECT_EQ(s.GetBeloeb7(0, 1), specificeret ? 400000 : 300000);
    BeregnSumAnskSalg(k_);
    EXPECT_EQ(k_.Sum.SumAnskSalg.GetBeloeb4(0, 1), 300000);
    EXPECT_EQ(k_.Sum.SumAnskSalg.GetBeloeb2(0, 1), -1500000);
  }
}

TEST_F(Ejendomme, SummerHouseDeductionsHeldToTheirLimits) {
  TEjendomObj& e = Ny(3);
  e.UdlejBool = 1;
  TUdlejObj& u = *e.UdlejObj;
  Linje<TUdlejIndtaegtObj>(*u.IndtaegtList, 30000);
  u.SetBundFradrag(1, 25000);
  u.SetRestFradrag(1, 5000);
  u.SetBundFraBool(1, 1);
  OpdaterEjendomme(k_);
  KontrollerRestfradrag(k_, 1, false);
  EXPECT_EQ(u.GetBundFradrag(1), 20400);
  EXPECT_DOUBLE_EQ(u.GetRestFradrag(1), 3840);
  EXPECT_TRUE(ui_.shown.empty());

  u.SetBundFradrag(1, 25000);
  u.SetRestFradrag(1, 5000);
  KontrollerRestfradrag(k_, 1, true);
  ASSERT_EQ(ui_.shown.size(), 2u);
  EXPECT_EQ(ui_.shown[0].text, "Bundfradraget kan ikke overstige kr. " + std::string(9, ' ') + "20.400");
  EXPECT_EQ(ui_.shown[1].text, "Restfradraget kan ikke overstige kr. " + std::string(10, ' ') + "3.840");
  EXPECT_EQ(ui_.shown[1].kind, platform::MessageKind::Information);

  // The basic deduction used: both deductions against the income.
  BeregnSumEjendom(k_, false);
  EXPECT_DOUBLE_EQ(k_.Sum.SumUdlej.GetBeloeb3(0, 1), 24240);
  EXPECT_DOUBLE_EQ(k_.Sum.SumUdlej.GetBeloeb5(0, 1), 5760);
  EXPECT_EQ(k_.Sum.SumEjendom.GetBeloeb5(0, 1), 5760);
  EXPECT_EQ(k_.Sum.SumEjendom.GetBeloeb9(0, 1), 24240);
}

TEST_F(Ejendomme, LettingWithExpensesAPlotAndAPropertyNotLet) {
  TEjendomObj& hus = Ny(1, 50);
  hus.UdlejBool = 1;
  TUdlejObj& u = *hus.UdlejObj;
  u.SetBundFraBool(1, 0);  // the actual expenses
  Linje<TUdlejIndtaegtObj>(*u.IndtaegtList, 10000);
  Linje<TUdlejUdgiftObj>(*u.UdgiftList, 12000);
  Linje<TUdlejUdgiftObj>(*u.UdgiftList, 1000).EjFradragBool = 1;
  hus.SetSKEjdFradrag(1, 1000);
  TEjendomObj& grund = Ny(4);
  grund.UdlejObj->SetBundFraBool(1, 1);
  grund.UdlejObj->SetBundFradrag(1, 500);
  grund.UdlejObj->SetBundFradrag(2, 600);
  grund.UdlejObj->SetRestFradrag(2, 700);
  TEjendomObj& ikkeUdlejet = Ny();
  ikkeUdlejet.SetSKEjdFradrag(1, 5000);

  OpdaterEjendomme(k_);
  EXPECT_EQ(u.GetUdgiftSKSum(1), 12000);
  EXPECT_EQ(u.GetUdgiftEjSKSum(1), 1000);
  KontrollerRestfradrag(k_, 2, true);
  EXPECT_EQ(grund.UdlejObj->GetBundFraBool(1), 0);
  EXPECT_EQ(grund.UdlejObj->GetBundFradrag(1), 0);
  EXPECT_EQ(grund.UdlejObj->GetBundFradrag(2), 0);
  EXPECT_EQ(grund.UdlejObj->GetRestFradrag(2), 0);
  EXPECT_TRUE(ErGrund(k_, 2));
  EXPECT_TRUE(ui_.shown.empty());

  BeregnSumEjendom(k_, true);
  const TSumUdlejObj& l = k_.Sum.SumUdlej;
  EXPECT_EQ(l.GetBeloeb2(0, 1), 13000);
  EXPECT_EQ(l.GetBeloeb3(0, 1), 12000);  // the deductible expenses
  EXPECT_EQ(l.GetBeloeb4(0, 1), -3000);
  EXPECT_EQ(l.GetBeloeb5(0, 1), 0);
  EXPECT_EQ(l.GetBeloeb6(0, 1), 0);
  EXPECT_EQ(l.GetBeloeb7(0, 1), 3000);
  EXPECT_EQ(l.GetBeloeb4(1, 1), -1500);
  const TSumEjendomObj& s = k_.Sum.SumEjendom;
  EXPECT_EQ(s.GetBeloeb10(0, 1), 3000);
  EXPECT_EQ(s.GetBeloeb10(2, 1), 1500);
  EXPECT_EQ(s.GetBeloeb5(0, 1), -1000);
  EXPECT_EQ(s.GetBeloeb5(0, 3), -5000);
  EXPECT_EQ(s.GetBeloeb5(0, 0), -6000);
}

TEST_F(Ejendomme, AcquisitionSumsPerPersonAndLinesThatStay) {
  TEjendomObj& e = Ny(1, 30);
  e.Tekst = "Villa";
  e.AnskSalgObj->SetAnskafSum(2, 1000);
  e.AnskSalgObj->SetAnskafSum(1, 1500);
  BeregnSumAnskSalg(k_);
  const TSumAnskSalgObj& s = k_.Sum.SumAnskSalg;
  EXPECT_EQ(s.GetBeloeb1(1, 1), 300);
  EXPECT_EQ(s.GetBeloeb1(2, 1), 700);
  EXPECT_EQ(s.GetBeloeb2(1, 1), 150);
  EXPECT_EQ(s.GetBeloeb3(0, 0), 1500);
  EXPECT_EQ(s.GetBeloeb3(1, 0), 0);  // row 0 holds person 0 only

  EXPECT_TRUE(KanEjendomSlettes(k_, 1));
  e.SetVurdering(3, 1);
  EXPECT_FALSE(KanEjendomSlettes(k_, 1));
  EXPECT_TRUE(KanEjendomNulstilles(k_, 1));
  e.AnskSalgObj->SetAnskafSum(3, 1);
  EXPECT_FALSE(KanEjendomNulstilles(k_, 1));
  ASSERT_EQ(ui_.shown.size(), 2u);
  EXPECT_EQ(ui_.shown[1].text,
            "Linien (Villa) kan ikke nulstilles,\rda der er "
            "data til kapitalforklaringen fra sidste år");
  EXPECT_TRUE(HarEjendomData(k_));
}

}  // namespace
}  // namespace quarel::accounting
