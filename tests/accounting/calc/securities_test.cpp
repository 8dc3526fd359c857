// Bonds, mortgage deeds, shares, investment certificates and their trades.

#include "accounting/securities.h"

#include <gtest/gtest.h>

#include "accounting/calc/bonds.h"
#include "accounting/calc/certificates.h"
#include "accounting/calc/shares.h"
#include "accounting/calc/trades.h"

namespace quarel::accounting {
namespace {

class Vaerdipapirer : public ::testing::Test {
 protected:
  Vaerdipapirer() {
    customer_data::StamdataRecType sd;
    sd.SetCivilSt(2);
    sd.SetRegnskPerFra(base::DMYToDayNo(1, 1, 2014));
    sd.SetRegnskPerTil(base::DMYToDayNo(31, 12, 2014));
    k_.SaetStamdata(sd);
  }
  template <class T>
  T& Ny(base::TObjList& list) {
    auto p = std::make_unique<T>();
    p->Andel1 = 100;
    return TilfoejPost(list, std::move(p));
  }
  // A trade line of the bond q.
  static TVPapirTilAfgObj& Handel(TVPapirObj& p, std::int32_t dato, double nominel, double kurs, int princip = 1,
                                  double kursValue = 0) {
    auto l = std::make_unique<TVObligationTilAfgObj>();
    l->Dato = dato;
    l->Nominel = nominel;
    l->Kurs = kurs;
    l->Princip = static_cast<std::uint8_t>(princip);
    l->KursValue = kursValue;
    return TilfoejPost(*p.TilAfgListe, std::move(l));
  }
  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
};

TEST_F(Vaerdipapirer, TypedBondFiguresGiveHoldingAcquisitionSumAndGain) {
  auto& o = Ny<TObligationObj>(*kunde_.ObligationsListe);
  o.SetNominel(2, 10000);
  o.SetAnskafSum(2, 9500);
  o.SetTilNominel(1, 5000);
  o.SetTilKursValue(1, 5200);
  o.SetAfgNominel(1, 3000);
  o.SetAfgKursValue(1, 3100);
  BeregnObligationer(k_);
  EXPECT_EQ(o.GetNominel(1), 12000);
  EXPECT_DOUBLE_EQ(o.GetAnskafSum(1), 11760);
  EXPECT_DOUBLE_EQ(o.GetRealiseret(1), 160);

  // Everything sold.
  o.SetAfgNominel(1, 15000);
  BeregnObligationer(k_);
  EXPECT_EQ(o.GetAnskafSum(1), 0);
  EXPECT_DOUBLE_EQ(o.GetRealiseret(1), 3100 - 9500 - 5200);
}

TEST_F(Vaerdipapirer, PricesByPrincipleAndThePriceAdjustments) {
  auto& o = Ny<TObligationObj>(*kunde_.ObligationsListe);
  o.Princip = 1;
  o.SetNominel(2, 50000);
  o.SetKurs(1, 102);
  o.SetKurs(2, 100);
  BeregnObligationer(k_);
  EXPECT_DOUBLE_EQ(o.GetKurs(3), 102);
  EXPECT_DOUBLE_EQ(o.GetKursValue(1), 51000);
  o.SetKurs(2, 110);
  BeregnObligationer(k_);
  EXPECT_DOUBLE_EQ(o.GetKurs(3), 112.2);

  o.Princip = 2;
  o.SetKursValue(1, 51000);
  BeregnObligationer(k_);
  EXPECT_DOUBLE_EQ(o.GetKurs(3), 102);
  EXPECT_EQ(o.GetKurs(1), 100);
  EXPECT_EQ(o.GetKurs(2), 100);

  o.SetNominel(2, 10000);
  o.SetKursValue(2, 10100);
  o.SetTilNominel(1, 5000);
  o.SetTilKursValue(1, 5200);
  o.SetAfgNominel(1, 3000);
  o.SetAfgKursValue(1, 3150);
  o.SetKursValue(1, 12480);
  BeregnObligationer(k_);
  EXPECT_EQ(o.GetNominel(1), 12000);
  EXPECT_DOUBLE_EQ(o.GetKursRegAfgang(1), 90);
  EXPECT_DOUBLE_EQ(o.GetKursRegBehold(1), 240);
}

TEST_F(Vaerdipapirer, AHoldingBelowHalfAHundredthGivesNoPriceAdjustment) {
  auto& o = Ny<TObligationObj>(*kunde_.ObligationsListe);
  o.SetNominel(2,
               0.004);  // 0.40 at two decimals once multiplied by 100, 0.00 as it stands
  o.SetKursValue(2, 100);
  o.SetAfgNominel(1, 0.004);
  o.SetAfgKursValue(1, 50);
  EXPECT_EQ(BeregnKursRegAfgangObligation(k_, 1, 0, 1), 0);
  EXPECT_EQ(BeregnKursRegBeholdObligation(k_, 1, 1, 1), 0);
}

TEST_F(Vaerdipapirer, BondTypesReachTheirColumnsAndATaxFreeBondNone) {
  for (const int type : {1, 2, 3}) {
    auto& o = Ny<TObligationObj>(*kunde_.ObligationsListe);
    o.FType = static_cast<std::uint8_t>(type);
    o.Andel1 = 60;
    o.SetSKKursAvance(1, 1001);
    o.SetSKKursAvance(2, 500);
    o.SetRenteInd(1, 300);
    o.SetHandelsRente(1, -20);
  }
  BeregnObligationer(k_);
  BeregnSumObligation(k_, true);
  const TSumObligationObj& s = k_.Sum.SumObligation;
  EXPECT_EQ(s.GetBeloeb5(0, 1), 0);  // cleared by the recalculation
  EXPECT_EQ(s.GetBeloeb9(0, 1) + s.GetBeloeb10(0, 1), 0);
  EXPECT_EQ(s.GetBeloeb5(0, 2), 1001);
  EXPECT_EQ(s.GetBeloeb5(1, 2), 601);
  EXPECT_EQ(s.GetBeloeb5(2, 2), 400);
  EXPECT_EQ(s.GetBeloeb9(0, 2), 1001);
  EXPECT_EQ(s.GetBeloeb10(0, 2), 0);
  EXPECT_EQ(s.GetBeloeb10(0, 3), 1001);
  EXPECT_EQ(s.GetBeloeb4(0, 1), 280);
  EXPECT_EQ(s.GetBeloeb5(0, 0), 2002);
  EXPECT_EQ(s.GetBeloeb9(0, 0), 1001);
  // Last year's table: its own taxable gain, no market values.
  EXPECT_EQ(k_.Sum.SumObligationSidsteAar.GetBeloeb5(0, 1), 500);
  EXPECT_EQ(k_.Sum.SumObligationSidsteAar.GetBeloeb1(0, 0), 0);
}

TEST_F(Vaerdipapirer, AnItemOfTheSecuritiesProgramIsLeftAsItIs) {
  auto& o = Ny<TObligationObj>(*kunde_.ObligationsListe);
  auto& a = Ny<TAktieObj>(*kunde_.AktieListe);
  for (TVPapirObj* p : {static_cast<TVPapirObj*>(&o), static_cast<TVPapirObj*>(&a)}) {
    p->FraQVAnl = 1;
    p->SetNominel(2, 100);
    p->SetNominel(1, 7);
  }
  a.SetKapIndGev(1, 500);
  k_.KundeHarVaerdipapir = true;
  BeregnObligationer(k_);
  BeregnAktier(k_);
  EXPECT_EQ(o.GetNominel(1), 7);
  EXPECT_EQ(a.GetNominel(1), 7);
  EXPECT_EQ(a.GetKapIndGev(1), 0);
  k_.KundeHarVaerdipapir = false;
  BeregnObligationer(k_);
  EXPECT_EQ(o.GetNominel(1), 100);
}

TEST_F(Vaerdipapirer, ShareColumnsOfAListedAndAnUnlistedShare) {
  for (const int type : {1, 4}) {
    auto& a = Ny<TAktieObj>(*kunde_.AktieListe);
    a.FType = static_cast<std::uint8_t>(type);
    a.VurdPrincip = type == 1 ? 1 : 2;
    a.SetAktIndGev(1, 10000);
    a.SetAktIndTab(1, 2000);
    a.SetUdbytteUden(1, 500);
    a.SetUdbytteMed(1, 1200);
    a.SetAfgKursValue(1, 3000);
    a.SetTilKursValue(1, 1000);
  }
  BeregnSumAktie(k_, false);
  const TSumAktieObj& s = k_.Sum.SumAktie;
  EXPECT_EQ(s.GetBeloeb4(0, 1), 8500);
  EXPECT_EQ(s.GetBeloeb5(0, 1), 1200);
  EXPECT_EQ(s.GetBeloeb6(0, 1), 8000);
  EXPECT_EQ(s.GetBeloeb15(0, 1), 3000 - 1000 + 1700);
  EXPECT_EQ(s.GetBeloeb16(0, 1), 1200);
  EXPECT_EQ(s.GetBeloeb20(0, 1), 8000);
  EXPECT_EQ(s.GetBeloeb21(0, 1), 0);
  EXPECT_EQ(s.GetBeloeb22(0, 1), 500);
  EXPECT_EQ(s.GetBeloeb7(0, 1), 8000);
  EXPECT_EQ(s.GetBeloeb8(0, 1), 0);

  EXPECT_EQ(s.GetBeloeb19(0, 2), 1200);
  EXPECT_EQ(s.GetBeloeb16(0, 2), 0);
  EXPECT_EQ(s.GetBeloeb20(0, 2), 0);
  EXPECT_EQ(s.GetBeloeb21(0, 2), 8500);
  EXPECT_EQ(s.GetBeloeb22(0, 2), 0);
  EXPECT_EQ(s.GetBeloeb8(0, 2), 8000);
  EXPECT_EQ(s.GetBeloeb7(0, 2), 0);
  EXPECT_EQ(s.GetBeloeb6(0, 0), 16000);
}

TEST_F(Vaerdipapirer, ASharesValueIsPricePerShareAndHalvesGoAwayFromZero) {
  auto& a = Ny<TAktieObj>(*kunde_.AktieListe);
  a.Princip = 1;
  a.SetNominel(2, 250);
  a.SetKurs(1, 312.50);
  a.Andel1 = 50;
  a.SetUdbytteMed(1, 1001);
  BeregnAktier(k_);
  EXPECT_DOUBLE_EQ(a.GetKursValue(1), 78125);
  BeregnSumAktie(k_, false);
  EXPECT_EQ(k_.Sum.SumAktie.GetBeloeb5(1, 1), 501);
  EXPECT_EQ(k_.Sum.SumAktie.GetBeloeb5(2, 1), 500);
}

TEST_F(Vaerdipapirer, CertificatesKeepShareIncomeCapitalIncomeAndTaxFreeApart) {
  struct Bevis {
    int type, kind;
  };
  for (const Bevis b : {Bevis{1, 1}, Bevis{3, 1}, Bevis{1, 2}}) {
    auto& v = Ny<TInvesteringObj>(*kunde_.InvesteringsListe);
    v.FType = static_cast<std::uint8_t>(b.type);
    v.PapirType = static_cast<std::uint8_t>(b.kind);
    if (b.kind == 1) {
      v.SetAktIndGev(1, 3000);
      v.SetAktIndTab(1, 500);
      v.SetAktIndUdlod(1, 800);
    } else {
      v.SetKapIndGev(1, 1000);
      v.SetKapIndTab(1, 200);
      v.SetKapIndUdlodEjUSkat(1, 300);
      v.SetEjSKUdlod(1, 40);
      v.SetEjSkUdlodEjUSkat(1, 60);
    }
  }
  BeregnSumInvestering(k_, false);
  const TSumInvesteringObj& s = k_.Sum.SumInvestering;
  const auto c = [&s](int col, int row) { return s.Get(col, 0, row); };
  EXPECT_EQ(c(4, 1), 2500);
  EXPECT_EQ(c(6, 1), 800);
  EXPECT_EQ(c(18, 1), 800);
  EXPECT_EQ(c(19, 1), 0);
  EXPECT_EQ(c(20, 1), 3000);
  EXPECT_EQ(c(21, 1), -500);
  EXPECT_EQ(c(27, 1), 800);
  EXPECT_EQ(c(4, 1) + c(6, 1) + c(10, 1), 3300);

  EXPECT_EQ(c(19, 2), 800);
  EXPECT_EQ(c(22, 2), 3000);
  EXPECT_EQ(c(23, 2), -500);
  EXPECT_EQ(c(29, 2), 800);
  EXPECT_EQ(c(20, 2), 0);

  EXPECT_EQ(c(5, 3), 800);
  EXPECT_EQ(c(25, 3), 800);
  EXPECT_EQ(c(9, 3), 300);
  EXPECT_EQ(c(13, 3), 300);
  EXPECT_EQ(c(11, 3) + c(12, 3), 0);
  EXPECT_EQ(c(5, 3) + c(7, 3) + c(9, 3), 1100);
  EXPECT_EQ(c(8, 3), 40);
  EXPECT_EQ(c(14, 3), 60);
  EXPECT_EQ(c(17, 3), 300 + 40 + 60);
}

TEST_F(Vaerdipapirer, ASaleAgainstThePrimoLineRealisesAtTheAverageCost) {
  auto& o = Ny<TObligationObj>(*kunde_.ObligationsListe);
  o.Transfered = 1;
  o.SetNominel(2, 10000);
  o.SetAnskafSum(2, 9000);
  o.TilAfgListe->Add(std::make_unique<TVObligationTilAfgObj>());
  o.TilAfgListe->Add(std::make_unique<TVObligationTilAfgObj>());
  IndsaetPrimoLinieObligation(k_, 1);
  auto& primo = o.TilAfgListe->ItemAs<TVPapirTilAfgObj>(1);
  EXPECT_EQ(primo.Tekst, "Primo overført fra sidste år");
  EXPECT_EQ(primo.Dato, 151210);  // 31 December 2013
  EXPECT_DOUBLE_EQ(primo.Kurs, 90);
  EXPECT_EQ(primo.KursValue, 9000);
  EXPECT_EQ(primo.Transfered, 1);
  // Only once: the list holds more than one line now.
  Handel(o, 151300, -4000, 105);
  IndsaetPrimoLinieObligation(k_, 1);
  EXPECT_EQ(o.TilAfgListe->ItemAs<TVPapirTilAfgObj>(2).Tekst, "");

  o.TilAfgSpecBool = 1;
  BeregnObligationer(k_);
  EXPECT_EQ(o.TilAfgListe->ItemAs<TVPapirTilAfgObj>(2).KursValue, -4200);
  EXPECT_DOUBLE_EQ(o.GetRealiseret(1), 600);
  EXPECT_DOUBLE_EQ(o.GetAnskafSum(1), 5400);
  EXPECT_DOUBLE_EQ(o.GetAnskafSum(2), 9000);
  EXPECT_EQ(o.GetNominel(1), 6000);
  EXPECT_EQ(o.GetNominel(2), 10000);
  EXPECT_EQ(o.GetAfgNominel(1), 4000);
  EXPECT_EQ(o.GetAfgKursValue(1), 4200);

  BeregnSumObligationTilAfg(k_, 1);
  EXPECT_DOUBLE_EQ(k_.Sum.SumObligationHandler.GetBeloeb5(0, 1), 600);
  EXPECT_DOUBLE_EQ(k_.Sum.SumObligationHandler.GetBeloeb4(0, 1), 9000);
  EXPECT_EQ(k_.Sum.SumObligationHandler.GetBeloeb5(0, 0), 0);
}

TEST_F(Vaerdipapirer, TradesAreOrderedByDateStablyAndALineAfterThePeriodChangesOnlyItself) {
  auto& o = Ny<TObligationObj>(*kunde_.ObligationsListe);
  o.TilAfgSpecBool = 1;
  o.TilAfgListe->Add(std::make_unique<TVObligationTilAfgObj>());
  Handel(o, 151575 + 10, 1000, 120);         // after the period
  Handel(o, 151400, 2000, 100).Tekst = "a";  // the same date, in list order
  Handel(o, 151300, 4000, 100);
  Handel(o, 151400, -1000, 110).Tekst = "b";
  BeregnObligationer(k_);
  const base::TObjList& l = *o.TilAfgListe;
  EXPECT_EQ(l.ItemAs<TVPapirTilAfgObj>(1).Dato, 151300);
  EXPECT_EQ(l.ItemAs<TVPapirTilAfgObj>(2).Tekst, "a");
  EXPECT_EQ(l.ItemAs<TVPapirTilAfgObj>(3).Tekst, "b");
  EXPECT_EQ(l.ItemAs<TVPapirTilAfgObj>(4).KursValue, 1200);
  EXPECT_EQ(o.GetNominel(1), 5000);
  EXPECT_EQ(o.GetTilNominel(1), 6000);
  // 1,000 of 6,000 costing 6,000 leave at 1,100.
  EXPECT_DOUBLE_EQ(o.GetRealiseret(1), 100);
  EXPECT_DOUBLE_EQ(o.GetAnskafSum(1), 5000);
  EXPECT_EQ(o.GetNominel(2), 0);
}

TEST_F(Vaerdipapirer, ASaleAboveTheHoldingLeavesNoAcquisitionSumAndNoGain) {
  auto& o = Ny<TObligationObj>(*kunde_.ObligationsListe);
  o.TilAfgSpecBool = 1;
  o.TilAfgListe->Add(std::make_unique<TVObligationTilAfgObj>());
  Handel(o, 151300, 1000, 100);
  Handel(o, 151301, -3000, 0, 2, 3300);
  BeregnObligationer(k_);
  EXPECT_EQ(o.GetNominel(1), -2000);
  EXPECT_EQ(o.GetAnskafSum(1), 0);
  EXPECT_EQ(o.GetRealiseret(1), 0);
  // The typed positive value of the sale is stored negative with a positive price.
  EXPECT_EQ(o.TilAfgListe->ItemAs<TVPapirTilAfgObj>(2).KursValue, -3300);
  EXPECT_DOUBLE_EQ(o.TilAfgListe->ItemAs<TVPapirTilAfgObj>(2).Kurs, 110);
  EXPECT_EQ(o.GetAfgKursValue(1), 3300);
  EXPECT_TRUE(ErObligationLinieKursvaerdiIndtastet(k_, 1, 2));
  EXPECT_FALSE(ErObligationLinieKursvaerdiIndtastet(k_, 1, 3));
  EXPECT_FALSE(ErObligationLinieKursvaerdiIndtastet(k_, 1, 0));
}

}  // namespace
}  // namespace quarel::accounting
