// The mortgage debt window and its four windows over one part of every loan, on a real customer file: the
// locks, the type check, the mortgage-credit button, the sums and the market-value figures.

#include <gtest/gtest.h>

#include "accounting/forms/balance_prioritet.h"
#include "accounting/forms/liste_form_fixture.h"
#include "accounting/loan_items.h"

namespace quarel::accounting::forms {
namespace {

class Prioritet : public ListeForm {
 protected:
  base::TObjList& Laan() {
    auto& l = hoved_->Kunde().PrioritetsListe;
    if (!l) l = std::make_unique<base::TObjList>();
    return *l;
  }
  TPrioritetObj& Loan(int r) { return Laan().ItemAs<TPrioritetObj>(r); }
  // A loan added to the list (the placeholder first when the list is empty).
  TPrioritetObj& NytLaan(const std::string& tekst, std::uint8_t type = 1) {
    if (Laan().Count() == 0) Laan().Add(std::make_unique<TPrioritetObj>());
    auto p = std::make_unique<TPrioritetObj>();
    p->Tekst = tekst;
    p->Andel1 = 100;
    p->FType = type;
    auto& ref = *p;
    Laan().Add(std::move(p));
    return ref;
  }
  std::vector<int> LaasteKolonner(int r) {
    std::vector<int> l;
    for (int c = 1; c <= 12; ++c)
      if (model_->Laast(r, c)) l.push_back(c);
    return l;
  }
};

TEST_F(Prioritet, LocksOfTheLoansParts) {
  struct Tilfaelde {
    const char* navn;
    std::function<void(TPrioritetObj&)> saet;
    bool aabentAar;
    std::vector<int> laaste;
  };
  const std::vector<Tilfaelde> tilfaelde = {
      {"market value", [](TPrioritetObj& p) { p.KursSpecBool = 1; }, false, {3, 4}},
      {"raised this year",
       [](TPrioritetObj& p) {
         p.OptagSpecBool = 1;
         p.OptagObj->NomBelob[1] = 100'000;
       },
       false,
       {4}},
      {"redeemed this year",
       [](TPrioritetObj& p) {
         p.IndfriSpecBool = 1;
         p.IndfriObj->RestGaeld[1] = 50'000;
       },
       false,
       {3}},
      {"transferred", [](TPrioritetObj& p) { p.Transfered = 1; }, false, {4, 6}},
      {"transferred, year unlocked", [](TPrioritetObj& p) { p.Transfered = 1; }, true, {}},
  };
  Aabn(1);
  for (const Tilfaelde& t : tilfaelde) {
    Laan().Clear();
    t.saet(NytLaan("Lån"));
    hoved_->Kunde().UnlockExYear = t.aabentAar ? 1 : 0;
    Vindue(PrioritetTabel());
    EXPECT_EQ(LaasteKolonner(1), t.laaste) << t.navn;
    model_->Luk(false);
  }
}

TEST_F(Prioritet, RaisingOfThisYearOnALoanRaisedLastYearIsClearedBeforeTheSave) {
  Aabn(1);
  TPrioritetObj& p = NytLaan("Lån");
  p.Formue[1] = 90'000;
  p.Formue[2] = 95'000;
  p.OptagObj->NomBelob[2] = 100'000;
  p.OptagObj->NomBelob[1] = 100'000;
  Vindue(PrioritetTabel());
  EXPECT_EQ(p.OptagObj->NomBelob[1], 0);
  // Not raised this year: the start of the year stays open and keeps its debt.
  EXPECT_EQ(LaasteKolonner(1), std::vector<int>{});
  EXPECT_EQ(p.Formue[2], 95'000);
  const auto blok = Gemt();
  EXPECT_EQ(blok->GetRKunde().PrioritetsListe->ItemAs<TPrioritetObj>(1).OptagObj->NomBelob[1], 0);
}

TEST_F(Prioritet, TheMortgageCreditButtonWaitsForALineOfType1) {
  Aabn(1);
  NytLaan("Pantebrev", 2);
  NytLaan("Depot", 3);
  ListeFormModel& v = Vindue(PrioritetTabel());
  EXPECT_EQ(v.Titel(), "Prioritetsgæld");
  EXPECT_FALSE(v.KnapAktiv("KreditBtn"));
  for (const char* navn : {"KursBtn", "IndfriBtn", "OptagBtn"}) EXPECT_TRUE(v.KnapAktiv(navn)) << navn;
  Skriv(2, 2, "1");
  EXPECT_EQ(Loan(2).FType, 1);
  EXPECT_TRUE(v.KnapAktiv("KreditBtn"));
  EXPECT_EQ(v.Hint(2), "Vælg fra listen");
  EXPECT_EQ(v.Hint(3), "<Pil ned> giver ny linie");
}

TEST_F(Prioritet, AFilledLineOfAnUnknownTypeKeepsTheWindow) {
  Aabn(1);
  ListeFormModel& v = Vindue(PrioritetTabel());
  // The chooser the typed type opens is cancelled.
  v.AabnVaelger = [](Vaelger, int) { return false; };
  Skriv(1, 0, "Realkredit Danmark");
  Skriv(1, 2, "4");
  Skriv(1, 3, "500000");
  EXPECT_FALSE(v.ValidateInput());
  EXPECT_EQ(Vist(), std::vector<std::string>{"Ugyldig type"});
  EXPECT_EQ(std::pair(v.Input().CurrentRow(), v.Input().CurrentCol()), std::pair(1, 2));
  Skriv(1, 2, "2");
  EXPECT_TRUE(v.ValidateInput());
}

TEST_F(Prioritet, SumsOfDebtAndInterest) {
  Aabn(1);
  ListeFormModel& v = Vindue(PrioritetTabel());
  Skriv(1, 0, "Nykredit");
  Skriv(1, 3, "100000");
  Skriv(1, 4, "80000");
  Skriv(1, 5, "-500");
  // Primo, change, ultimo as wealth (negative), interest as the return shows it.
  for (int r : {1, 2}) {
    std::vector<double> vist;
    for (int c = 1; c <= 4; ++c) vist.push_back(v.Sum().Amount(r, c));
    EXPECT_EQ(vist, (std::vector<double>{-80'000, -20'000, -100'000, -500})) << r;
  }
  EXPECT_EQ(v.Sum().Text(1, 0), "I alt");
  EXPECT_EQ(v.Sum().Text(2, 0), "Nykredit");
  EXPECT_EQ(v.Sum().Color(1, 1), ui::clGray);
  v.Luk(false);
  hoved_->GemPRKunde();
  const auto blok = Gemt();
  const auto& gemt = blok->GetRKunde().PrioritetsListe->ItemAs<TPrioritetObj>(1);
  EXPECT_EQ(std::tuple(gemt.Tekst, gemt.Formue[1], gemt.Formue[2], gemt.Rente[1]),
            std::tuple(std::string("Nykredit"), 100'000.0, 80'000.0, -500.0));
}

}  // namespace
}  // namespace quarel::accounting::forms
