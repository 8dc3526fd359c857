// The shares' and the fund certificates' cards on a real customer file with the landed securities
// calculations: the price rules, the holding from additions and disposals, the locks by principle and by
// trade lines, the checks of the three codes, the sums and the share-income button.

#include "accounting/forms/aktie_former.h"

#include <gtest/gtest.h>

#include "accounting/forms/liste_form_fixture.h"
#include "accounting/securities.h"
#include "accounting/shell/pr_hoved.h"

namespace quarel::accounting::forms {
namespace {

using Gitter = KortFormModel::Gitter;

// The tax module as the card sees it: its calculations counted.
class FalskSkat : public SkatteForbindelse {
 public:
  std::optional<tax_exchange::SkatTilPRRec> BeregnSkat() override {
    ++kald;
    return std::nullopt;
  }
  void VisSkatSkaerm(std::uint32_t kode) override { skaerme.push_back(kode); }
  int kald = 0;
  std::vector<std::uint32_t> skaerme;
};

class AktieKort : public PRKundeTest<KortFormModel> {
 protected:
  KortFormModel& Kort(const KortFormTabel& t) {
    model_ = std::make_unique<KortFormModel>(*hoved_, t);
    model_->AabnVaelger = [this](const ListeKolonne& k, TBasisObj&) {
      vaelgere_.push_back(k.vaelgerTitel);
      return false;
    };
    return *model_;
  }
  TRKundeObj& Kunde() { return hoved_->Kunde(); }
  // The holdings of the kind before the card opens, element 0 the placeholder.
  template <class Item>
  Item& Post(std::unique_ptr<base::TObjList>& liste, const std::string& tekst) {
    if (!liste) liste = std::make_unique<base::TObjList>();
    if (liste->Count() == 0) liste->Add(std::make_unique<Item>());
    auto ny = std::make_unique<Item>();
    ny->Tekst = tekst;
    Item& ref = *ny;
    liste->Add(std::move(ny));
    return ref;
  }
  TAktieObj& Aktie(const std::string& tekst) { return Post<TAktieObj>(Kunde().AktieListe, tekst); }
  TInvesteringObj& Bevis(const std::string& tekst) { return Post<TInvesteringObj>(Kunde().InvesteringsListe, tekst); }
  static void Skriv(ui::GridModel& g, int r, int c, const std::string& tekst) { SkrivI(g, r, c, tekst); }

  std::vector<std::string> vaelgere_;
};

constexpr int kKurs = 1, kDette = 2, kSidste = 3;

TEST_F(AktieKort, AShareOfComputedValueIsPriceTimesNumberAndAnEnteredValueGivesThePrice) {
  Aabn();
  TAktieObj& beregnet = Aktie("Novo");
  TAktieObj& indtastet = Aktie("Carlsberg");
  indtastet.Princip = 2;
  KortFormModel& v = Kort(AktieTabel());
  // Last year's 40 shares are this year's; no division by 100 as for bonds.
  Skriv(v.Input(), 2, kKurs, "250");
  Skriv(v.Input(), 1, kSidste, "40");
  EXPECT_EQ(v.Input().Text(1, kDette), "40,00");
  EXPECT_EQ(v.Input().Amount(2, kDette), 10'000);
  EXPECT_EQ(beregnet.GetKursValue(1), 10'000);

  v.Naeste();
  // The price follows from the value entered.
  EXPECT_TRUE(v.Input().Locked(2, kKurs));
  Skriv(v.Input(), 1, kSidste, "40");
  Skriv(v.Input(), 2, kDette, "10000");
  EXPECT_EQ(indtastet.GetKurs(1), 250);
  // Without shares the value goes and the price is 100.
  Skriv(v.Input(), 1, kSidste, "0");
  EXPECT_EQ(indtastet.GetKursValue(1), 0);
  EXPECT_EQ(indtastet.GetKurs(1), 100);
  const auto gemt = Gemt();
  ASSERT_NE(gemt, nullptr);
  EXPECT_EQ(gemt->GetRKunde().AktieListe->ItemAs<TAktieObj>(1).GetKursValue(1), 10'000);
}

TEST_F(AktieKort, ACertificatesHoldingFollowsItsAdditionsAndDisposals) {
  Aabn();
  Bevis("Sparinvest");
  KortFormModel& v = Kort(InvestTabel());
  Skriv(v.Input(), 1, kSidste, "40");
  Skriv(v.Input(), 3, kSidste, "4700");
  Skriv(v.Input(), 15, kDette, "10");
  Skriv(v.Input(), 16, kDette, "1300");
  Skriv(v.Input(), 17, kDette, "20");
  Skriv(v.Input(), 18, kDette, "2600");
  // 40 + 10 - 20; (1,300 + 4,700) x 30 / 50; 2,600 - 4,700 - 1,300 + 3,600.
  EXPECT_EQ(v.Input().Text(1, kDette), "30,00");
  EXPECT_EQ(v.Input().Amount(3, kDette), 3'600);
  EXPECT_EQ(v.Input().Amount(14, kDette), 200);
  // Priced per certificate, with decimals: 125.5 x 30.
  Skriv(v.Input(), 2, kKurs, "125,5");
  EXPECT_EQ(v.Input().Amount(2, kDette), 3'765);
  Skriv(v.Input(), 17, kDette, "20,25");
  EXPECT_EQ(Kunde().InvesteringsListe->ItemAs<TInvesteringObj>(1).GetNominel(1), 29.75);
}

TEST_F(AktieKort, ADropGoesToThePriceOnItsRowAndToTheYearsDisposals) {
  Aabn();
  TAktieObj& a = Aktie("Novo");
  a.SetNominel(2, 100);
  KortFormModel& v = Kort(AktieTabel());
  v.Drop(2, kKurs, "312,5");
  EXPECT_EQ(a.GetKurs(1), 312.5);
  EXPECT_EQ(a.GetKursValue(1), 31'250);
  v.Drop(11, kDette, "12,5");
  EXPECT_EQ(a.GetAfgNominel(1), 12.5);
  EXPECT_EQ(a.GetNominel(1), 87.5);
  // The price column holds nothing off its row: the drop is refused without a word.
  v.Drop(3, kKurs, "1.000");
  EXPECT_EQ(a.GetKurs(1), 312.5);
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(AktieKort, WithTheLinkOnATakenOverShareKeepsOnlyItsValuationPrincipleOpenAndACertificateNothing) {
  Aabn();
  hoved_->Kontekst().KundeHarVaerdipapir = true;
  for (bool invest : {false, true}) {
    SCOPED_TRACE(invest ? "certificate" : "share");
    Kunde().AktieListe = std::make_unique<base::TObjList>();
    Kunde().InvesteringsListe = std::make_unique<base::TObjList>();
    TVPapirObj& p = invest ? static_cast<TVPapirObj&>(Bevis("Overtaget")) : Aktie("Overtaget");
    p.FraQVAnl = 1;
    p.SetNominel(2, 10);
    if (invest) Bevis("Egen");
    else Aktie("Egen");
    KortFormModel& v = Kort(invest ? InvestTabel() : AktieTabel());
    for (int c = 0; c < v.Header().ColCount(); ++c) EXPECT_EQ(v.Header().Locked(1, c), invest || c != 4) << c;
    for (int r = 1; r < v.Input().RowCount(); ++r)
      for (int c = kKurs; c <= kSidste; ++c) EXPECT_TRUE(v.Input().Locked(r, c)) << r << "," << c;
    EXPECT_FALSE(v.SletAktiv());
    EXPECT_FALSE(v.HandelAktiv());
    // Its choosers refuse, the share's valuation principle's excepted.
    vaelgere_.clear();
    for (int c = 2; c <= 4; ++c) {
      ASSERT_TRUE(v.Header().SetCurrent(1, c));
      v.Vaelg();
    }
    EXPECT_EQ(vaelgere_, invest ? std::vector<std::string>{} : std::vector<std::string>{"Vælg vurderingsprincip"});
    // Its neighbour is open.
    v.Naeste();
    EXPECT_FALSE(v.Header().Locked(1, 0));
    EXPECT_FALSE(v.Input().Locked(1, kSidste));
    EXPECT_TRUE(v.SletAktiv());
    EXPECT_TRUE(v.HandelAktiv());
    model_.reset();
  }
}

// Which amount cells of a holding are open, by its principle and whether its trades are lines.
TEST_F(AktieKort, TheComputedRowsTheTradeRowsAndTheValueRowAreLockedByTheHoldingsRules) {
  struct Tilfaelde {
    const char* hvad;
    bool invest;
    int princip;
    bool handler;
    double antalSidsteAar;
    std::vector<std::pair<int, int>> laast, aabne;
  };
  const std::vector<Tilfaelde> tilfaelde = {
      {"share, value computed",
       false,
       1,
       false,
       10,
       {{1, kDette}, {2, kDette}, {3, kDette}, {8, kDette}, {13, kDette}, {14, kDette}},
       {{1, kSidste},
        {2, kSidste},
        {2, kKurs},
        {3, kSidste},
        {4, kDette},
        {7, kDette},
        {8, kSidste},
        {9, kDette},
        {12, kDette}}},
      {"share, value entered, no primo holding",
       false,
       2,
       false,
       0,
       {{2, kSidste}, {2, kKurs}, {1, kKurs}},
       {{2, kDette}}},
      {"share, trades as lines",
       false,
       1,
       true,
       10,
       {{1, kSidste}, {3, kSidste}, {9, kDette}, {10, kDette}, {11, kDette}, {12, kDette}},
       {{9, kSidste}, {12, kSidste}, {4, kDette}}},
      {"certificate, value computed",
       true,
       1,
       false,
       10,
       {{1, kDette}, {2, kDette}, {3, kDette}, {14, kDette}, {19, kDette}, {20, kDette}},
       {{1, kSidste}, {4, kDette}, {13, kDette}, {14, kSidste}, {15, kDette}, {18, kDette}}},
      {"certificate, trades as lines",
       true,
       2,
       true,
       10,
       {{1, kSidste}, {3, kSidste}, {15, kDette}, {16, kDette}, {17, kDette}, {18, kDette}},
       {{2, kDette}, {15, kSidste}, {19, kSidste}}},
  };
  Aabn();
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.hvad);
    Kunde().AktieListe = std::make_unique<base::TObjList>();
    Kunde().InvesteringsListe = std::make_unique<base::TObjList>();
    TVPapirObj& p = t.invest ? static_cast<TVPapirObj&>(Bevis("Papir")) : Aktie("Papir");
    p.Princip = static_cast<std::uint8_t>(t.princip);
    p.TilAfgSpecBool = t.handler ? 1 : 0;
    p.SetNominel(2, t.antalSidsteAar);
    KortFormModel& v = Kort(t.invest ? InvestTabel() : AktieTabel());
    for (auto [r, c] : t.laast) EXPECT_TRUE(v.Input().Locked(r, c)) << r << "," << c;
    for (auto [r, c] : t.aabne) EXPECT_FALSE(v.Input().Locked(r, c)) << r << "," << c;
    model_.reset();
  }
}

TEST_F(AktieKort, EachCodeOutsideItsListOpensItsChooserAndStopsTheCloseInColumnOrder) {
  struct Tilfaelde {
    bool invest;
    int type, kode3, kode4;
    const char* vaelger;  // the chooser the last code opens when its cell is left
    const char* fejl;
    int kolonne;
  };
  const std::vector<Tilfaelde> tilfaelde = {
      {false, 1, 1, 3, "Vælg vurderingsprincip", "Ugyldigt vurderingsprincip", 4},
      {false, 5, 1, 0, "Vælg vurderingsprincip", "Ugyldig type", 2},
      {false, 1, 0, 1, "Vælg inputprincip", "Ugyldigt princip", 3},
      {true, 0, 1, 1, "Vælg type", "Ugyldig type", 2},
      {true, 1, 0, 1, "Vælg papirtype", "Ugyldig type akt/obl", 3},
      {true, 1, 1, 3, "Vælg inputprincip", "Ugyldigt princip", 4},
  };
  Aabn();
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.fejl);
    Kunde().AktieListe = std::make_unique<base::TObjList>();
    Kunde().InvesteringsListe = std::make_unique<base::TObjList>();
    if (t.invest) Bevis("Gyldig");
    else Aktie("Gyldig");
    if (t.invest) Bevis("Fonden");
    else Aktie("Aktien");
    KortFormModel& v = Kort(t.invest ? InvestTabel() : AktieTabel());
    v.Naeste();
    vaelgere_.clear();
    ui_.shown.clear();
    const int koder[] = {t.type, t.kode3, t.kode4};
    // Typed one after the other; the last cell left is the one the chooser belongs to.
    for (int c = 2; c <= 4; ++c) Skriv(v.Header(), 1, c, std::to_string(koder[c - 2]));
    ASSERT_FALSE(vaelgere_.empty());
    EXPECT_EQ(vaelgere_.back(), t.vaelger);
    EXPECT_FALSE(v.ValidateInput());
    EXPECT_EQ(Vist(), std::vector<std::string>{t.fejl});
    EXPECT_EQ(v.Valgt(), 1);
    EXPECT_EQ(v.FokusEjer(), Gitter::Header);
    EXPECT_EQ(v.Header().CurrentCol(), t.kolonne);
    model_.reset();
  }
}

TEST_F(AktieKort, TheSharesSumsShowWealthDividendsWithTaxAndShareIncome) {
  Aabn();
  TAktieObj& a = Aktie("Novo");
  a.SetKurs(1, 250);
  a.SetNominel(2, 40);
  a.SetKursValue(2, 8'000);
  a.SetUdbytteMed(1, 500);
  a.SetUdbytteUden(1, 100);
  a.SetAktIndGev(1, 2'000);
  a.SetAktIndTab(1, 300);
  KortFormModel& v = Kort(AktieTabel());
  ui::GridModel& s = v.Sum();
  EXPECT_EQ(s.Text(1, 0), "I alt");
  EXPECT_EQ(s.Text(2, 0), "Novo");
  // Primo, regulation, ultimo, dividends with tax withheld, gains less losses plus dividends without.
  const std::vector<double> forventet = {8'000, 2'000, 10'000, 500, 1'800};
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(s.Amount(r, c), forventet[static_cast<std::size_t>(c - 1)]) << r << "," << c;
}

TEST_F(AktieKort, TheCertificatesShareIncomeTakesGainsLossAndDistributionsButNoTaxFreeOnes) {
  Aabn();
  TInvesteringObj& b = Bevis("Sparinvest");
  b.SetAktIndGev(1, 1'000);
  b.SetAktIndTab(1, 200);
  b.SetAktIndUdlod(1, 300);
  b.SetAktIndUdlodEjUSkat(1, 50);
  b.SetKapIndGev(1, 400);
  b.SetKapIndTab(1, 100);
  b.SetKapIndUdlod(1, 20);
  b.SetKapIndUdlodEjUSkat(1, 5);
  b.SetEjSKUdlod(1, 7'000);
  b.SetEjSkUdlodEjUSkat(1, 9'000);
  KortFormModel& v = Kort(InvestTabel());
  EXPECT_EQ(v.Sum().Amount(2, 4), 1'150);
  EXPECT_EQ(v.Sum().Amount(2, 5), 325);
  EXPECT_EQ(v.Sum().Amount(1, 4), 1'150);
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(v.Sum().Amount(2, c), 0) << c;
}

TEST_F(AktieKort, ShareIncomeCalculatesTheTaxAndAsksForTheCertificatesScreenUnlessTheTaxLiabilityIsLimited) {
  Aabn();
  FalskSkat skat;
  {
    KortFormModel& v = Kort(InvestTabel());
    ASSERT_TRUE(v.AktieIndkAktiv());
    // A text still in its editor is kept and saved before the tax module reads the file.
    ASSERT_TRUE(v.Header().SetCurrent(1, 0));
    ASSERT_TRUE(v.Header().BeginEdit("Sparinvest"));
    EXPECT_EQ(v.AktieIndkomst(skat), kSkaermInvest);
    EXPECT_EQ(skat.kald, 1);
    EXPECT_EQ(Gemt()->GetRKunde().InvesteringsListe->ItemAs<TInvesteringObj>(1).Tekst, "Sparinvest");
    model_.reset();
  }
  // The shares' card has no share-income button: nothing is calculated or asked for.
  EXPECT_FALSE(Kort(AktieTabel()).AktieIndkAktiv());
  EXPECT_EQ(Kort(AktieTabel()).AktieIndkomst(skat), 0u);
  EXPECT_EQ(skat.kald, 1);
  model_.reset();

  hoved_.reset();
  Aabn(1, [](customer_data::StamdataRecType& sd) { sd.SetFBegrSkpl(true); });
  KortFormModel& v = Kort(InvestTabel());
  EXPECT_FALSE(v.AktieIndkAktiv());
  EXPECT_EQ(v.AktieIndkomst(skat), 0u);
  model_.reset();
  EXPECT_EQ(skat.kald, 1);
  EXPECT_TRUE(skat.skaerme.empty());
}

}  // namespace
}  // namespace quarel::accounting::forms
