// The balance side's list windows on the list-form model: the cash window with its sums per person, the
// grey total row, the one-person rule and the delete rule, and the options its sub-windows use (reset
// buttons, the second cell action, the snapshot of a window over every item put back into the same
// objects).

#include <gtest/gtest.h>

#include "accounting/capital_items.h"
#include "accounting/forms/balance_kontant.h"
#include "accounting/forms/balance_prioritet.h"
#include "accounting/forms/balance_tilgode_gaeld.h"
#include "accounting/forms/bank_former.h"
#include "accounting/forms/ejendom_former.h"
#include "accounting/forms/indkomst_former.h"
#include "accounting/forms/liste_form_fixture.h"

namespace quarel::accounting::forms {
namespace {

class BalanceListe : public ListeForm {
 protected:
  base::TObjList& Kontant() { return *hoved_->Kunde().KontantListe; }
  TKontantObj& Kasse(int r) { return Kontant().ItemAs<TKontantObj>(r); }
  std::vector<double> SumRaekke(int r) {
    std::vector<double> v;
    for (int c = 1; c < 4; ++c) v.push_back(model_->Sum().Amount(r, c));
    return v;
  }
};

TEST_F(BalanceListe, CashSumsPerPersonUnderAGreyTotal) {
  Aabn(1);
  ListeFormModel& v = Vindue(KontantTabel());
  EXPECT_EQ(v.Titel(), "Kontant beholdning");
  EXPECT_FALSE(v.Input().ColumnHidden(1));
  Skriv(1, 0, "Kasse");
  Skriv(1, 2, "1000");
  Skriv(1, 3, "400");
  // Primo, change, ultimo: the total row and the line's own row.
  EXPECT_EQ(v.Sum().Text(1, 0), "I alt");
  EXPECT_EQ(SumRaekke(1), (std::vector<double>{400, 600, 1000}));
  EXPECT_EQ(v.Sum().Text(2, 0), "Kasse");
  EXPECT_EQ(SumRaekke(2), (std::vector<double>{400, 600, 1000}));
  EXPECT_EQ(v.Sum().Color(1, 1), ui::clGray);
  EXPECT_EQ(v.Sum().Color(2, 1), ui::clSilver);

  // The person filter names its view in sum column 0 and splits by share; the data stay.
  Skriv(1, 1, "60");
  Skriv(1, 2, "1001");
  Skriv(1, 3, "0");
  std::vector<std::pair<std::string, double>> vist;
  for (int visning : {1, 2, 0}) {
    v.SaetSumVisning(visning);
    vist.emplace_back(v.Sum().Text(0, 0), v.Sum().Amount(1, 3));
  }
  EXPECT_EQ(vist,
            (std::vector<std::pair<std::string, double>>{{"Person 1", 601}, {"Person 2", 400}, {"Samlet", 1001}}));
  EXPECT_EQ(Kasse(1).Tal[1], 1001);
  hoved_->GemPRKunde();
  EXPECT_EQ(Gemt()->GetRKunde().KontantListe->ItemAs<TKontantObj>(1).Tal[1], 1001);
}

// Person 1's share is 0 to 100 in every list window that splits its lines between the persons: a larger
// number is refused with its message and stays in the editor to be mended, and none wraps into the byte it is
// kept in.
TEST_F(BalanceListe, AShareAbove100IsRefusedInEveryListWindowWithItsMessage) {
  const char* const kBesked = "Andel person 1 (%) skal være mellem 0 og 100";
  struct Tilfaelde {
    const char* navn;
    const ListeFormTabel& (*tabel)();
  };
  for (const Tilfaelde& w : {Tilfaelde{"kontant", KontantTabel}, Tilfaelde{"bank", BankMlmTabel},
                             Tilfaelde{"ejendom", EjendomTabel}, Tilfaelde{"prioritet", PrioritetTabel},
                             Tilfaelde{"tilgode", TilgodeTabel}, Tilfaelde{"anden gæld", AndenGaeldTabel},
                             Tilfaelde{"forbrug", ForbrugTabel}, Tilfaelde{"ubeskattet", UbeskattetTabel}}) {
    SCOPED_TRACE(w.navn);
    model_.reset();
    Aabn(1);
    ui_.shown.clear();
    holdt_.holdt.clear();
    ListeFormModel& v = Vindue(w.tabel());
    const int c = v.Tabel().andelKolonne;
    ASSERT_EQ(c, 1);
    const ListeKolonne& andel = v.Tabel().kolonner[1];
    const auto Andel = [&] { return andel.tal(v.Tabel().liste(hoved_->Kontekst(), 1).ItemAs<TBasisObj>(1)); };
    ASSERT_EQ(Andel(), 100);
    // 300 is no 44 either.
    for (const char* tastet : {"150", "300"}) {
      Skriv(1, c, tastet);
      EXPECT_EQ(Andel(), 100) << tastet;
      EXPECT_TRUE(v.Input().IsEditing() && v.Input().EditText() == tastet) << tastet;
      v.Input().CancelEdit();
      EXPECT_EQ(v.Input().DisplayText(1, c), "100");
    }
    EXPECT_EQ(holdt_.holdt, std::vector<std::string>(2, kBesked));
    Skriv(1, c, "40");
    EXPECT_EQ(Andel(), 40);
    EXPECT_EQ(holdt_.holdt.size(), 2u);
    EXPECT_TRUE(Vist().empty());
  }
}

// Split by the share refused: 1,000 at the year's end stays person 1's alone, never 1,500 against -500.
TEST_F(BalanceListe, ARefusedShareLeavesTheCashSplitAsItWas) {
  Aabn(1);
  ListeFormModel& v = Vindue(KontantTabel());
  Skriv(1, 0, "Kasse");
  Skriv(1, 2, "1000");
  Skriv(1, 1, "150");
  v.Input().CancelEdit();
  std::vector<double> ultimo;
  for (int visning : {1, 2}) {
    v.SaetSumVisning(visning);
    ultimo.push_back(v.Sum().Amount(1, 3));
  }
  EXPECT_EQ(ultimo, (std::vector<double>{1000, 0}));
  EXPECT_EQ(Gemt()->GetRKunde().KontantListe->ItemAs<TKontantObj>(1).Andel1, 100);
}

// A whole-number column never wraps a number too large for the field it is kept in.
TEST(TalKolonne, ANumberTooLargeForItsFieldLeavesItAsItWas) {
  TKontantObj kasse;
  kasse.Andel1 = 60;
  const ListeKolonne k = TalKolonne(&TKontantObj::Andel1, 3, 43);
  k.saetTal(kasse, 300);
  EXPECT_EQ(kasse.Andel1, 60);
  k.saetTal(kasse, 255);
  EXPECT_EQ(kasse.Andel1, 255);
}

TEST_F(BalanceListe, AnUntouchedCashWindowLeavesTheListEmpty) {
  Aabn(1);
  ListeFormModel& v = Vindue(KontantTabel());
  EXPECT_EQ(Kontant().Count(), 2);
  v.Luk(false);
  hoved_->GemPRKunde();
  EXPECT_EQ(Gemt()->GetRKunde().KontantListe->Count(), 0);
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(BalanceListe, ASingleCustomersCashIsPerson1sAndItsShareColumnHidden) {
  Aabn(2);
  for (std::uint8_t andel : {0, 40}) {
    auto p = std::make_unique<TKontantObj>();
    p->Tekst = "Kasse";
    p->Andel1 = andel;
    hoved_->Kunde().KontantListe->Add(std::move(p));
  }
  ListeFormModel& v = Vindue(KontantTabel());
  EXPECT_TRUE(v.Input().ColumnHidden(1));
  // The placeholder too.
  for (int r : {0, 1}) EXPECT_EQ(Kasse(r).Andel1, 100) << r;
}

TEST_F(BalanceListe, ALineWithFiguresOfTheYearBeforeLastIsKeptButDeleteAllRemovesIt) {
  Aabn(1);
  ListeFormModel& v = Vindue(KontantTabel());
  Skriv(1, 0, "Kasse");
  Kasse(1).Tal[3] = 250;
  v.Input().SetCurrent(1, 0);
  v.SletLinie();
  EXPECT_EQ(Vist(), (std::vector<std::string>{
                        "Linien (Kasse) kan ikke slettes,\rda der er data til kapitalforklaringen fra sidste år"}));
  EXPECT_EQ(Kasse(1).Tekst, "Kasse");
  ui_.queueAnswer(Answer::Yes);
  v.SletAlt();
  ASSERT_EQ(Kontant().Count(), 2);
  EXPECT_TRUE(Kasse(1).IsEmpty());
}

TEST_F(BalanceListe, ATakenOverLineLocksPrimoAndTakesNoDropThere) {
  Aabn(1);
  auto p = std::make_unique<TKontantObj>();
  p->Tekst = "Kasse";
  p->Andel1 = 100;
  p->Tal[2] = 300;
  p->Transfered = 1;
  hoved_->Kunde().KontantListe->Add(std::make_unique<TKontantObj>());
  hoved_->Kunde().KontantListe->Add(std::move(p));
  ListeFormModel& v = Vindue(KontantTabel());
  EXPECT_FALSE(v.Input().Editable(1, 3));
  EXPECT_EQ(v.Input().Color(1, 3), ui::clSilver);
  v.Drop(1, 3, "5.000");
  v.Drop(1, 2, "7.000");
  EXPECT_EQ(Kasse(1).Tal[2], 300);
  EXPECT_EQ(Kasse(1).Tal[1], 7000);
  EXPECT_TRUE(ui_.shown.empty());
  // Unlocked last year the cell opens.
  hoved_->Kunde().UnlockExYear = 1;
  v.EfterAendring();
  EXPECT_TRUE(v.Input().Editable(1, 3));
}

TEST_F(BalanceListe, EnterInTheLastColumnWrapsToTheFirstInputColumn) {
  Aabn(1);
  ListeFormTabel t = KontantTabel();
  for (int foerste : {0, 2}) {
    t.foersteInput = foerste;
    ListeFormModel& v = Vindue(t);
    v.IndsaetLinie(true);
    v.Input().SetCurrent(1, 5);
    EXPECT_TRUE(v.Tast(ui::GridKey::Enter, ui::NoMods));
    EXPECT_EQ(std::pair(v.Input().CurrentRow(), v.Input().CurrentCol()), std::pair(2, foerste));
    // On the last line the row stays.
    v.Input().SetCurrent(2, 5);
    v.Tast(ui::GridKey::Enter, ui::NoMods);
    EXPECT_EQ(std::pair(v.Input().CurrentRow(), v.Input().CurrentCol()), std::pair(2, foerste));
    v.Luk(false);
  }
}

// A window over one part of every cash line: reset buttons, no line buttons, a second cell action.
class DelAfHverPost : public BalanceListe {
 protected:
  DelAfHverPost() {
    tabel_ = KontantTabel();
    tabel_.slags = FormSlags::KundeModal;
    tabel_.linieKnapper = false;
    tabel_.andenHandlingKolonne = 2;
    tabel_.nulstil = [this](TAcctContext& k, int, int r) {
      nulstillet_.push_back(r);
      k.Kunde.KontantListe->ItemAs<TKontantObj>(r).Tal[1] = 0;
    };
    tabel_.kanNulstilles = [](TAcctContext& k, int, int r) {
      return k.Kunde.KontantListe->ItemAs<TKontantObj>(r).Tal[3] == 0;
    };
    tabel_.vedLukning = [this](TAcctContext&, int, const base::TObjBase& kopi) {
      const auto& liste = dynamic_cast<const base::TObjList&>(kopi);
      for (int r = 1; r < liste.Count(); ++r) lukket_.push_back(liste.ItemAs<TKontantObj>(r).Tekst);
    };
  }
  void ToLinier() {
    for (const char* tekst : {"Kasse", "Boks"}) {
      auto p = std::make_unique<TKontantObj>();
      p->Tekst = tekst;
      p->Andel1 = 100;
      p->Tal[1] = 100;
      hoved_->Kunde().KontantListe->Add(std::move(p));
    }
  }
  ListeFormTabel tabel_;
  std::vector<int> nulstillet_;
  std::vector<std::string> lukket_;
};

TEST_F(DelAfHverPost, ResetButtonsInPlaceOfTheLineButtons) {
  Aabn(1);
  hoved_->Kunde().KontantListe->Add(std::make_unique<TKontantObj>());
  ToLinier();
  ListeFormModel& v = Vindue(tabel_);
  EXPECT_EQ(v.Titel(), "Kontant beholdning");
  v.IndsaetLinie(false);
  v.Input().SetCurrent(2, 0);
  v.SletLinie();
  EXPECT_EQ(Kontant().Count(), 3);
  // Down on the last line adds none.
  v.Input().SetCurrent(2, 0);
  v.Input().HandleKey(ui::GridKey::Down, ui::NoMods);
  EXPECT_EQ(Kontant().Count(), 3);

  ui_.queueAnswer(Answer::No);
  v.Input().SetCurrent(1, 0);
  v.NulstilLinie();
  EXPECT_EQ(Kasse(1).Tal[1], 100);
  v.NulstilLinie();
  EXPECT_EQ(Kasse(1).Tal[1], 0);
  // The line's own rule refuses; "Nulstil &Alt" asks no rule and takes the placeholder too.
  Kasse(2).Tal[3] = 1;
  v.Input().SetCurrent(2, 0);
  nulstillet_.clear();
  v.NulstilLinie();
  EXPECT_TRUE(nulstillet_.empty());
  v.NulstilAlt();
  EXPECT_EQ(nulstillet_, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Ønskes linien (Kasse) nulstillet?", "Ønskes linien (Kasse) nulstillet?",
                                              "Ønskes alle linier nulstillet?"}));
  // Closing drops no line, empty or not.
  v.Luk(true);
  EXPECT_EQ(Kontant().Count(), 3);
}

TEST_F(DelAfHverPost, TheSecondCellActionRunsAfterTheKeyOrClickAndSaves) {
  Aabn(1);
  ListeFormModel& v = Vindue(tabel_);
  std::vector<std::function<void()>> koe;
  std::vector<int> koert;
  int noter = 0;
  v.Udsaet = [&](std::function<void()> f) { koe.push_back(std::move(f)); };
  v.AndenHandling = [&](int r) {
    koert.push_back(r);
    Kasse(r).Tekst = "Fra vinduet";
  };
  v.RedigerNote = [&] { ++noter; };
  v.Input().SetCurrent(1, 2);
  EXPECT_TRUE(v.Tast(ui::GridKey::Space, ui::NoMods));
  EXPECT_TRUE(v.Tast(ui::GridKey::Down, ui::AltMod));
  v.Input().ClickBox(1, 5);
  // Another column's Space is the grid's.
  v.Input().SetCurrent(1, 3);
  EXPECT_FALSE(v.Tast(ui::GridKey::Space, ui::NoMods));
  EXPECT_TRUE(koert.empty());
  ASSERT_EQ(koe.size(), 3u);
  for (auto& f : koe) f();
  EXPECT_EQ(koert, (std::vector<int>{1, 1}));
  EXPECT_EQ(noter, 1);
  EXPECT_EQ(Gemt()->GetRKunde().KontantListe->ItemAs<TKontantObj>(1).Tekst, "Fra vinduet");
}

TEST_F(DelAfHverPost, NoPutsTheSnapshotBackIntoTheSameObjectsInTheirOrder) {
  Aabn(1);
  hoved_->Kunde().KontantListe->Add(std::make_unique<TKontantObj>());
  ToLinier();
  const base::TObjBase* kasse = Kontant().GetItem(1);
  const base::TObjBase* boks = Kontant().GetItem(2);
  {
    ListeFormModel& v = Vindue(tabel_);
    ui_.queueAnswer(Answer::Ok);
    ASSERT_TRUE(v.Sorter(0));
    ASSERT_EQ(Kontant().GetItem(1), boks);
    Skriv(1, 2, "900");
    ui_.queueAnswer(Answer::No);
    v.Luk(false);
  }
  // The window's own closing step saw the opening's snapshot before the question.
  EXPECT_EQ(lukket_, (std::vector<std::string>{"Kasse", "Boks"}));
  ASSERT_EQ(Kontant().Count(), 3);
  EXPECT_EQ(Kontant().GetItem(1), kasse);
  EXPECT_EQ(Kontant().GetItem(2), boks);
  EXPECT_EQ(Kasse(2).Tal[1], 100);
  EXPECT_EQ(Vist().back(), "Data er ændret. Ønskes ændringerne gemt?");
}

}  // namespace
}  // namespace quarel::accounting::forms
