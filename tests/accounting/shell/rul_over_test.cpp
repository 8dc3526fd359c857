// The roll-over of last year's accounts: columns move one year on, every item is carried over, seafarer lines without
// an SK number go, quoted rates start at 100, and last year's residual tax becomes the computed debt.

#include "accounting/shell/rul_over.h"

#include <gtest/gtest.h>

#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/securities.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

// Builds a customer with one item for each rule of the roll-over, saves it and takes it through
// the real sequence: load, roll, switch. The loaded customer is state shared between these calls,
// so the order matters, and the switch hands it to the caller and leaves nothing behind. The
// checks then read the items from the customer handed over.
TEST(RulOver, LastYearsAccountsMoveOneYearOn) {
  quarel::testing::TempDir dir;
  const std::string fil = dir.file("sidste.4D1");
  // Both a missing file and a roll with nothing loaded are answered with false, not with an
  // exception.
  EXPECT_FALSE(LaesSidsteAarsKunde(fil));
  EXPECT_FALSE(RulRegnskabsaarOver());

  TPrvdPRKundeObj blok;
  TRKundeObj& k = blok.GetRKunde();
  TPersonObj& p1 = k.GetPerson(1);
  auto loen = std::make_unique<TLonIndkObj>();
  loen->SkNr = 202;
  loen->SetIndkomst(1, 10000);
  loen->SetIndkomst(2, 8000);
  loen->BilagNr = 17;
  loen->Finished = 1;
  TilfoejPost(*p1.LonIndkList, std::move(loen));
  // Has days but no SK number, so the roll drops it. The next line differs by its number 272 and
  // stays, with its days set to 0.
  auto soUden = std::make_unique<TSoIndkObj>();
  soUden->Dage = 30;
  TilfoejPost(*p1.SoIndkList, std::move(soUden));
  auto soMed = std::make_unique<TSoIndkObj>();
  soMed->SkNr = 272;
  soMed->Dage = 200;
  TilfoejPost(*p1.SoIndkList, std::move(soMed));
  auto bank = std::make_unique<TBankMlmObj>();
  // Three different amounts show the direction of the move: 5, 4, 3 become 0, 5, 4, and the oldest
  // falls out.
  bank->SetFormue(1, 5);
  bank->SetFormue(2, 4);
  bank->SetFormue(3, 3);
  TilfoejPost(*k.BankMlmListe, std::move(bank));
  auto henlag = std::make_unique<THenlaeggelseObj>();
  // The percentage is copied and not moved: 25 stands in both years afterwards.
  henlag->UdsSkatPct[1] = 25;
  k.HenlagtListe->Add(std::move(henlag));
  auto obl = std::make_unique<TObligationObj>();
  obl->SetKurs(1, 98.5);
  TilfoejPost(*k.ObligationsListe, std::move(obl));
  auto aktie = std::make_unique<TAktieObj>();
  // Rates do not move like amounts: only the first is reset, so 250, 200, 150 become 100, 200,
  // 150.
  aktie->SetKurs(1, 250);
  aktie->SetKurs(2, 200);
  aktie->SetKurs(3, 150);
  TilfoejPost(*k.AktieListe, std::move(aktie));
  // Followed to three places: 7000 moves to last year's figures, this year's becomes 0, and the
  // tax object shows -7000 as a debt for year 2.
  k.NuAarTal->SetTal(1, 24, 7000);  // Restskat
  ASSERT_TRUE(GemPRKundeBlok(fil, blok));

  ASSERT_TRUE(LaesSidsteAarsKunde(fil));
  ASSERT_TRUE(RulRegnskabsaarOver());
  std::unique_ptr<TPrvdPRKundeObj> aktuel;
  bool gemt = false;
  SkiftTilSidsteAarsKunde(aktuel, [&gemt] { gemt = true; });
  EXPECT_TRUE(gemt);
  // The customer now belongs to aktuel, and the pointers fetched below are valid only as long as
  // it lives.
  EXPECT_EQ(SidsteAarsKunde(), nullptr);
  ASSERT_NE(aktuel, nullptr);
  TRKundeObj& r = aktuel->GetRKunde();

  const auto* l = ItemAt<TLonIndkObj>(r.GetPerson(1).LonIndkList.get(), 1);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->GetIndkomst(1), 0);
  EXPECT_EQ(l->GetIndkomst(2), 10000);
  EXPECT_EQ(l->BilagNr, 0);
  EXPECT_EQ(l->Finished, 0);
  EXPECT_EQ(l->Transfered, 1);

  const base::TObjList& so = *r.GetPerson(1).SoIndkList;
  ASSERT_EQ(AntalPoster(&so), 1);
  EXPECT_EQ(ItemAt<TSoIndkObj>(&so, 1)->SkNr, 272);
  EXPECT_EQ(ItemAt<TSoIndkObj>(&so, 1)->Dage, 0);

  const auto* b = ItemAt<TBankMlmObj>(r.BankMlmListe.get(), 1);
  EXPECT_EQ((std::array<double, 3>{b->GetFormue(1), b->GetFormue(2), b->GetFormue(3)}),
            (std::array<double, 3>{0, 5, 4}));
  const auto& h = dynamic_cast<const THenlaeggelseObj&>(*r.HenlagtListe->GetItem(0));
  EXPECT_EQ(h.UdsSkatPct[1], 25);
  EXPECT_EQ(h.UdsSkatPct[2], 25);
  EXPECT_EQ(h.Transfered, 1);
  const auto* o = ItemAt<TObligationObj>(r.ObligationsListe.get(), 1);
  EXPECT_EQ((std::array<double, 3>{o->GetKurs(1), o->GetKurs(2), o->GetKurs(3)}),
            (std::array<double, 3>{100, 100, 100}));
  const auto* a = ItemAt<TAktieObj>(r.AktieListe.get(), 1);
  EXPECT_EQ((std::array<double, 3>{a->GetKurs(1), a->GetKurs(2), a->GetKurs(3)}),
            (std::array<double, 3>{100, 200, 150}));

  EXPECT_EQ(r.ExAarTal->GetTal(1, 24), 7000);
  EXPECT_EQ(r.ExAarTal->Transfered, 1);
  EXPECT_EQ(r.NuAarTal->GetTal(1, 24), 0);
  EXPECT_EQ(r.GetPerson(1).SkatObj->GetBerTilgodeSkyldig(2), -7000);
  EXPECT_EQ(r.GetPerson(1).SkatObj->GetBerTilgodeSkyldig(1), 0);
  EXPECT_EQ(r.KonvVersion, r.DataVersion);
  // An item created after the roll is not marked as transferred; the mark belongs to the carried
  // items alone.
  EXPECT_EQ(TLonIndkObj().Transfered, 0);
}

}  // namespace
}  // namespace quarel::accounting
