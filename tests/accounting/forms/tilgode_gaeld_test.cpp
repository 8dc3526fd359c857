// The receivables' and the other debt's windows on the list-form model: their sums (principle 1 kept out, debt
// negated), the business current-account line's locks and delete button, the choosers and the type check, the
// drops, and the buttons that open the income side's windows beside them.

#include <gtest/gtest.h>

#include "accounting/capital_items.h"
#include "accounting/forms/balance_tilgode_gaeld.h"
#include "accounting/forms/liste_form_fixture.h"

namespace quarel::accounting::forms {
namespace {

// Works on the customer, window model and messages that ListeForm holds. List index 0 is a
// placeholder, so index r is input row r; in the sum table row 1 is the total and line r stands in
// row r + 1.
class TilgodeGaeld : public ListeForm {
 protected:
  // The lines of the list before the window opens, after its placeholder.
  static void Linjer(std::unique_ptr<base::TObjList>& liste, std::vector<std::unique_ptr<TDivKapObj>> linjer) {
    // Replaces the whole list, which ends references into the old one; Tilgode() and Gaeld() fetch
    // the current list at each call.
    liste = std::make_unique<base::TObjList>();
    liste->Add(std::make_unique<TDivKapObj>());
    for (auto& l : linjer) liste->Add(std::move(l));
  }
  static std::unique_ptr<TDivKapObj> Linje(const std::string& tekst, double ultimo, double primo, double rente = 0) {
    auto l = std::make_unique<TDivKapObj>();
    l->Tekst = tekst;
    l->Andel1 = 100;
    l->Tal[1] = ultimo;
    l->Tal[2] = primo;
    l->Rente[1] = rente;
    return l;
  }
  std::vector<double> SumRaekke(int r) {
    std::vector<double> v;
    // Columns 1 to 4 are opening balance, movement, closing balance and interest: 400, 600, 1,000
    // and 50 for a line that goes from 400 to 1,000.
    for (int c = 1; c <= 4; ++c) v.push_back(model_->Sum().Amount(r, c));
    return v;
  }
  base::TObjList& Tilgode() { return *hoved_->Kunde().TilgodeListe; }
  TDivKapObj& Krav(int r) { return Tilgode().ItemAs<TDivKapObj>(r); }
  base::TObjList& Gaeld() { return *hoved_->Kunde().DivGaeldListe; }
};

TEST_F(TilgodeGaeld, AReceivableOfPrinciple1HasAZeroRowOutsideTheTotal) {
  Aabn();
  auto ude = Linje("Depositum", 5'000, 2'000, 100);
  ude->Princip = 1;
  Linjer(hoved_->Kunde().TilgodeListe, {});
  Tilgode().Add(Linje("Lån til søn", 1'000, 400, 50));
  Tilgode().Add(std::move(ude));
  ListeFormModel& v = Vindue(TilgodeTabel());
  EXPECT_EQ(v.Titel(), "Tilgodehavender i øvrigt (anden kapitalindkomst)");
  EXPECT_EQ(v.Sum().Text(1, 0), "I alt");
  // With the deposit of principle 1 counted, the total would be 2,400, 3,600, 6,000 and 150.
  EXPECT_EQ(SumRaekke(1), (std::vector<double>{400, 600, 1'000, 50}));
  EXPECT_EQ(v.Sum().Text(2, 0), "Lån til søn");
  EXPECT_EQ(SumRaekke(2), (std::vector<double>{400, 600, 1'000, 50}));
  EXPECT_EQ(v.Sum().Text(3, 0), "Depositum");
  EXPECT_EQ(SumRaekke(3), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(v.Sum().Color(1, 1), ui::clGray);
}

TEST_F(TilgodeGaeld, DebtIsNegatedInTheSumsAndItsInterestIsNot) {
  Aabn();
  ListeFormModel& v = Vindue(AndenGaeldTabel());
  EXPECT_EQ(v.Titel(), "Gæld i øvrigt (anden gæld)");
  Skriv(1, 0, "Lån hos forældre");
  Skriv(1, 3, "100000");
  Skriv(1, 4, "80000");
  Skriv(1, 5, "3000");
  // The movement is closing minus opening, 100,000 - 80,000, and takes the minus sign as the
  // balances do; the interest stays positive.
  EXPECT_EQ(SumRaekke(1), (std::vector<double>{-80'000, -20'000, -100'000, 3'000}));
  EXPECT_EQ(SumRaekke(2), (std::vector<double>{-80'000, -20'000, -100'000, 3'000}));
  // Person 1 holds 60 %: rounded parts, person 2 the rest.
  Skriv(1, 1, "60");
  v.SaetSumVisning(1);
  EXPECT_EQ(SumRaekke(1), (std::vector<double>{-48'000, -12'000, -60'000, 1'800}));
  v.SaetSumVisning(2);
  EXPECT_EQ(SumRaekke(1), (std::vector<double>{-32'000, -8'000, -40'000, 1'200}));
  // blok is held because gemt refers into the loaded customer. The saved amounts are whole and
  // positive: neither the sign nor the person view of the sums reaches the data.
  const auto blok = Gemt();
  const auto& gemt = blok->GetRKunde().DivGaeldListe->ItemAs<TDivKapObj>(1);
  EXPECT_EQ(gemt.Tal[1], 100'000);
  EXPECT_EQ(gemt.Tal[2], 80'000);
  EXPECT_EQ(gemt.FType, 1);
}

TEST_F(TilgodeGaeld, ABusinessCurrentAccountLineIsLockedButForItsTextPrincipleVoucherAndNoteAndCannotBeDeleted) {
  Aabn();
  // Set before the window opens; together with Id 1 on the line it brings about the locks. Without
  // it, further down, the same line can be edited.
  hoved_->Kontekst().KundeHarVirk = true;
  auto mlm = Linje("Mellemregningskonto", 12'000, 9'000);
  mlm->Id = 1;
  Linjer(hoved_->Kunde().TilgodeListe, {});
  Tilgode().Add(std::move(mlm));
  Tilgode().Add(Linje("Lån til søn", 1'000, 400));
  ListeFormModel& v = Vindue(TilgodeTabel());
  int skift = 0;
  v.SletSkiftet = [&skift] { ++skift; };
  std::vector<bool> aabne;
  for (int c = 0; c <= 8; ++c) aabne.push_back(!v.Input().Locked(1, c));
  EXPECT_EQ(aabne, (std::vector<bool>{true, false, true, false, false, false, false, true, true}));
  for (int c = 0; c <= 8; ++c) EXPECT_FALSE(v.Input().Locked(2, c)) << c;
  // The delete button follows the cursor's line.
  ASSERT_TRUE(v.Input().SetCurrent(1, 0));
  EXPECT_FALSE(v.SletAktiv());
  // Deleting the locked line does nothing and says nothing: the count stays at the placeholder
  // plus two lines and no message is shown.
  v.SletLinie();
  EXPECT_EQ(Tilgode().Count(), 3);
  ASSERT_TRUE(v.Input().SetCurrent(2, 0));
  EXPECT_TRUE(v.SletAktiv());
  EXPECT_GT(skift, 0);
  EXPECT_TRUE(ui_.shown.empty());

  // Without business data the line is an ordinary receivable.
  model_.reset();
  hoved_->Kontekst().KundeHarVirk = false;
  ListeFormModel& uden = Vindue(TilgodeTabel());
  EXPECT_TRUE(uden.Input().Editable(1, 3));
  ASSERT_TRUE(uden.Input().SetCurrent(1, 0));
  EXPECT_TRUE(uden.SletAktiv());
}

TEST_F(TilgodeGaeld, ALineCarriedOverKeepsItsPrimoAndLastYearsInterestLockedUntilTheYearIsUnlocked) {
  Aabn();
  auto overfoert = Linje("Lån", 1'000, 900);
  overfoert->Transfered = 1;
  Linjer(hoved_->Kunde().DivGaeldListe, {});
  Gaeld().Add(std::move(overfoert));
  // The window is opened anew in each round after the flag is set; the line itself stays in the
  // customer. Columns 4 and 6 follow the flag, while this year's closing balance and interest in 3
  // and 5 stay open in both rounds.
  for (std::uint8_t aaben : {0, 1}) {
    hoved_->Kunde().UnlockExYear = aaben;
    model_.reset();
    ListeFormModel& v = Vindue(AndenGaeldTabel());
    for (int c : {4, 6}) EXPECT_EQ(v.Input().Editable(1, c), aaben != 0) << c;
    for (int c : {3, 5}) EXPECT_TRUE(v.Input().Editable(1, c)) << c;
  }
}

TEST_F(TilgodeGaeld, ACodeOutsideTheChoosersOpensItAndADebtOfType0KeepsTheWindowOpen) {
  Aabn();
  for (const ListeFormTabel* t : {&TilgodeTabel(), &AndenGaeldTabel()}) {
    model_.reset();
    ListeFormModel& v = Vindue(*t);
    std::vector<std::string> valgt;
    // Records the chooser's title and returns false, as when nothing is picked. Two codes are
    // typed and one title is recorded, since 2 is a listed code and 3 is not.
    v.AabnVaelger = [&](Vaelger, int) {
      valgt.push_back(v.Tabel().kolonner[2].vaelgerTitel);
      return false;
    };
    Skriv(1, 0, "Linie");
    Skriv(1, 2, "2");
    Skriv(1, 2, "3");
    EXPECT_EQ(valgt, (std::vector<std::string>{t == &TilgodeTabel() ? "Vælg vurderingsprincip" : "Vælg type"}));
  }
  // The receivables have no check of their own; the debt window refuses a type outside 1 and 2.
  model_.reset();
  auto linje = Linje("Gæld", 10, 0);
  // The type is set in the data, since an unlisted code typed in the cell would bring up the
  // chooser. The good line ahead of it means the check has to get past row 1 and put the cursor on
  // the type cell of row 2.
  linje->FType = 0;
  Linjer(hoved_->Kunde().DivGaeldListe, {});
  Gaeld().Add(Linje("God", 5, 0));
  Gaeld().Add(std::move(linje));
  ui_.shown.clear();
  ListeFormModel& v = Vindue(AndenGaeldTabel());
  EXPECT_FALSE(v.ValidateInput());
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Ugyldig type"}));
  EXPECT_EQ(std::pair(v.Input().CurrentRow(), v.Input().CurrentCol()), std::pair(2, 2));
}

TEST_F(TilgodeGaeld, DropsReachTheBalancesAndTheReceivablesInterestButNeverTheDebtsInterest) {
  Aabn();
  {
    ListeFormModel& v = Vindue(AndenGaeldTabel());
    // The point is a thousands separator, so the text means -1,500, and the negative amount is
    // taken as it is. The interest cell refuses the drop although it can be typed in, and its
    // figure stays 0.
    v.Drop(1, 3, "-1.500");
    v.Drop(1, 5, "700");
    v.Drop(1, 0, "700");
    EXPECT_EQ(Gaeld().ItemAs<TDivKapObj>(1).Tal[1], -1'500);
    EXPECT_EQ(Gaeld().ItemAs<TDivKapObj>(1).Rente[1], 0);
    EXPECT_EQ(Vist(), (std::vector<std::string>{"Beløb kan kun overføres til felter indeholdende beløb",
                                                "Beløb kan kun overføres til felter indeholdende beløb"}));
    EXPECT_EQ(Gemt()->GetRKunde().DivGaeldListe->ItemAs<TDivKapObj>(1).Tal[1], -1'500);
  }
  model_.reset();
  ui_.shown.clear();
  ListeFormModel& v = Vindue(TilgodeTabel());
  v.Drop(1, 5, "-250");
  v.Drop(1, 6, "1.000");
  EXPECT_EQ(Krav(1).Rente[1], -250);
  EXPECT_EQ(Krav(1).Rente[2], 1'000);
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(TilgodeGaeld, ALineWithFiguresOfTheYearBeforeLastIsNotDeleted) {
  Aabn();
  auto gammel = Linje("Gammelt lån", 1'000, 1'000);
  // A figure two years back is enough to refuse the deletion. Unlike with the current-account
  // line, the refusal is told in a message, which names the line.
  gammel->Tal[3] = 1'000;
  Linjer(hoved_->Kunde().TilgodeListe, {});
  Tilgode().Add(std::move(gammel));
  ListeFormModel& v = Vindue(TilgodeTabel());
  ASSERT_TRUE(v.Input().SetCurrent(1, 0));
  v.SletLinie();
  EXPECT_EQ(Tilgode().Count(), 2);
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_NE(ui_.shown[0].text.find("Gammelt lån"), std::string::npos);
}

TEST_F(TilgodeGaeld, TheIncomeSidesButtonsOpenTheirWindowsBesideWithoutACycleAfter) {
  Aabn();
  ListeFormModel& v = Vindue(TilgodeTabel());
  std::vector<std::string> knapper;
  for (const UndervindueKnap& k : v.Tabel().knapper) knapper.push_back(k.tekst);
  EXPECT_EQ(knapper, (std::vector<std::string>{"&Ubeskattet indkomst...", "&Privatforbrug..."}));
  std::vector<std::string> koert;
  bool lommeregnerLukket = false;
  v.LukLommeregner = [&] { lommeregnerLukket = true; };
  // The window that opens becomes the active one; nothing of this window may follow.
  v.EgenKnap = [&](const std::string& navn, int) {
    koert.push_back(navn);
    // Plays the part of the window that opens beside. If KoerEgenKnap set the active screen type
    // back after the callback, the last check would not find 30.
    ModulTilstand().AktivSkaermType = 30;
  };
  Skriv(1, 0, "Ufærdig");
  EXPECT_TRUE(v.KoerEgenKnap(kForbrugKnap));
  EXPECT_TRUE(v.KoerEgenKnap(kUbeskattetKnap));
  EXPECT_EQ(koert, (std::vector<std::string>{"ForbrugBtn", "EjSkatBtn"}));
  EXPECT_TRUE(lommeregnerLukket);
  EXPECT_EQ(ModulTilstand().AktivSkaermType, 30);
}

}  // namespace
}  // namespace quarel::accounting::forms
