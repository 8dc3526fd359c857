// The trades of a security: the primo line carried over from last year, the holding and sums the kind's
// recalculation derives from the lines, the date cell over the day serial of the accounting data, the checks
// on closing, the holding typed without trades kept after a look, and the item put back in place after No.

#include <gtest/gtest.h>

#include "accounting/calc/shares.h"
#include "accounting/forms/celle_tekster.h"
#include "accounting/forms/liste_form_fixture.h"
#include "accounting/forms/vpapir_handler.h"
#include "accounting/securities.h"

namespace quarel::accounting::forms {
namespace {

// Days since 1 January 1600 of dates in 2013 and 2014 (31 December 2014 is 151575).
constexpr std::int32_t k31dec2013 = 151575 - 365, k1mar2014 = 151575 - 305, k1jun2014 = 151575 - 213;

enum { kTekst, kDato, kPrincip, kNominel, kKurs, kKursVaerdi, kBilag, kNote };

class VPapirHandler : public ListeForm {
 protected:
  // A new customer file each time: the saves of a former round stay in the file otherwise.
  void NyKunde() {
    hoved_.reset();
    fs::remove(fil_);
    // A new line's principle is the defaults' (other tests change them).
    ItemDefaults() = {};
    Aabn();
  }
  template <class Papir = TAktieObj>
  Papir& NytPapir(std::unique_ptr<base::TObjList>& liste, const std::string& tekst) {
    if (liste->Count() == 0) liste->Add(std::make_unique<Papir>());
    auto p = std::make_unique<Papir>();
    p->Tekst = tekst;
    p->Andel1 = 100;
    auto& ref = *p;
    liste->Add(std::move(p));
    return ref;
  }
  // A share carried over from last year: 500 units acquired for 60,000.
  TAktieObj& OverfoertAktie() {
    TAktieObj& a = NytPapir(hoved_->Kunde().AktieListe, "Novo");
    a.Transfered = 1;
    a.Nominel[2] = 500;
    a.AnskafSum[2] = 60'000;
    a.Kurs[2] = 130;
    a.KursValue[2] = 65'000;
    return a;
  }
  ListeFormModel& Handler(VPapirArt art = VPapirArt::Aktie, int indeks = 1) {
    return Vindue(VPapirHandelTabel(art), indeks);
  }
  const TVPapirTilAfgObj& Linie(const TVPapirObj& p, int r) { return p.TilAfgListe->ItemAs<TVPapirTilAfgObj>(r); }
  std::vector<double> SumRaekke() {
    std::vector<double> v;
    for (int c = 1; c <= 5; ++c) v.push_back(model_->Sum().Amount(1, c));
    return v;
  }
  void Handel(int r, const std::string& tekst, const std::string& dato, const std::string& nominel,
              const std::string& kurs) {
    Skriv(r, kTekst, tekst);
    Skriv(r, kDato, dato);
    Skriv(r, kNominel, nominel);
    Skriv(r, kKurs, kurs);
  }
};

TEST_F(VPapirHandler, ATransferredShareOpensWithItsPrimoLineGreyUnlessTheYearIsUnlocked) {
  for (const std::uint8_t aaben : {0, 1}) {
    NyKunde();
    hoved_->Kunde().UnlockExYear = aaben;
    TAktieObj& a = OverfoertAktie();
    ListeFormModel& v = Handler();
    EXPECT_EQ(v.Titel(), "Aktier handler Novo");
    EXPECT_EQ(v.Input().Text(0, kNominel), "Antal");
    ASSERT_EQ(v.Input().RowCount(), 2);
    EXPECT_EQ(v.Input().Text(1, kTekst), "Primo overført fra sidste år");
    EXPECT_EQ(v.Input().Text(1, kDato), "31-12-2013");
    EXPECT_EQ(v.Input().Text(1, kNominel), "500,00");
    EXPECT_EQ(v.Input().Text(1, kKurs), "120,0000");
    EXPECT_EQ(v.Input().Amount(1, kKursVaerdi), 60'000);
    EXPECT_EQ(Linie(a, 1).Dato, k31dec2013);
    // Made of last year's figures, it specifies nothing of this year's until a trade is typed.
    EXPECT_EQ(a.TilAfgSpecBool, 0);
    for (int c = kTekst; c <= kKurs; ++c) {
      EXPECT_EQ(v.Input().Editable(1, c), aaben != 0) << c;
      EXPECT_EQ(v.Input().Color(1, c), aaben ? ui::clWindow : ui::clSilver) << c;
    }
    // The market value follows from the quotation; voucher and note stay open.
    EXPECT_FALSE(v.Input().Editable(1, kKursVaerdi));
    EXPECT_TRUE(v.Input().Editable(1, kBilag));
    // Last year's market value stays, whatever the recalculation does with it.
    EXPECT_EQ(a.KursValue[2], 65'000);
    model_.reset();
    hoved_.reset();
  }
  // A bond is quoted per 100: nominal 500 acquired for 600 is at 120 as well.
  NyKunde();
  auto& obl = NytPapir<TObligationObj>(hoved_->Kunde().ObligationsListe, "Stat");
  obl.Transfered = 1;
  obl.Nominel[2] = 500;
  obl.AnskafSum[2] = 600;
  ListeFormModel& v = Handler(VPapirArt::Obligation);
  EXPECT_EQ(v.Input().Text(0, kNominel), "Nominel værdi");
  EXPECT_EQ(v.Input().Text(1, kKurs), "120,0000");
  EXPECT_EQ(v.Input().Amount(1, kKursVaerdi), 600);
}

TEST_F(VPapirHandler, TheLinesInDateOrderMakeUpTheHoldingAcquisitionSumsAndRealisedGain) {
  NyKunde();
  TAktieObj& a = OverfoertAktie();
  ListeFormModel& v = Handler();
  v.IndsaetLinie(true);
  Handel(2, "Køb", "01-03-2014", "100", "150");
  v.IndsaetLinie(true);
  Handel(3, "Salg", "01-06-2014", "-200", "160");
  v.IndsaetLinie(true);
  // After the income year: stays in the list, counts nowhere.
  Handel(4, "Køb 2015", "15-01-2015", "50", "170");
  EXPECT_EQ(v.Input().Amount(3, kKursVaerdi), -32'000);
  EXPECT_EQ(SumRaekke(), (std::vector<double>{500, 400, 60'000, 50'000, 7'000}));
  EXPECT_EQ(v.Sum().Text(1, 0), "Novo");
  EXPECT_EQ(a.Nominel[1], 400);
  // An empty last line goes when the window closes; the filled ones keep the holding specified.
  v.IndsaetLinie(true);
  v.Luk(true);
  EXPECT_TRUE(ui_.shown.empty());
  // The card's refresh after the window saves.
  hoved_->GemPRKunde();
  auto gemt = Gemt();
  const auto& g = gemt->GetRKunde().AktieListe->ItemAs<TAktieObj>(1);
  EXPECT_EQ(g.TilAfgSpecBool, 1);
  ASSERT_EQ(g.TilAfgListe->Count(), 5);
  EXPECT_EQ(Linie(g, 2).Dato, k1mar2014);
  EXPECT_EQ(Linie(g, 3).Dato, k1jun2014);
  EXPECT_EQ(Linie(g, 3).Nominel, -200);
  EXPECT_EQ(g.Realiseret[1], 7'000);
}

TEST_F(VPapirHandler, QuotationOrMarketValueByThePrinciplePerHundredForBondsAndPerUnitForShares) {
  struct Tilfaelde {
    VPapirArt art;
    std::string princip, nominel, kurs;
    double kursVaerdi;  // typed with principle 2
    double venteKurs, venteVaerdi;
  } tilfaelde[] = {
      {VPapirArt::Obligation, "1", "10.000", "98,5", 0, 98.5, 9'850},
      {VPapirArt::Obligation, "2", "10000", "", 9'850, 98.5, 9'850},
      {VPapirArt::Obligation, "2", "0", "", 9'850, 100, 9'850},
      {VPapirArt::Aktie, "1", "-100", "250", 0, 250, -25'000},
      // A sale typed with a positive value gets its sign.
      {VPapirArt::Aktie, "2", "-100", "", 25'000, 250, -25'000},
  };
  for (const auto& t : tilfaelde) {
    NyKunde();
    if (t.art == VPapirArt::Obligation) NytPapir<TObligationObj>(hoved_->Kunde().ObligationsListe, "Stat");
    else NytPapir(hoved_->Kunde().AktieListe, "Novo");
    ListeFormModel& v = Handler(t.art);
    Skriv(1, kPrincip, t.princip);
    Skriv(1, kNominel, t.nominel);
    if (!t.kurs.empty()) Skriv(1, kKurs, t.kurs);
    else {
      EXPECT_FALSE(v.Input().Editable(1, kKurs));
      v.Input().SetCurrent(1, kKursVaerdi);
      ASSERT_TRUE(v.Input().BeginEdit(std::to_string(static_cast<int>(t.kursVaerdi))));
      v.Input().CommitEdit();
    }
    const auto& l = Linie(*VPapirPost(v.Kontekst(), t.art, 1), 1);
    EXPECT_DOUBLE_EQ(l.Kurs, t.venteKurs) << t.nominel;
    EXPECT_DOUBLE_EQ(l.KursValue, t.venteVaerdi) << t.nominel;
    model_.reset();
    hoved_.reset();
  }
}

TEST_F(VPapirHandler, TheDateCellReadsDanishDatesAndWarnsOncePerVisit) {
  const std::pair<const char*, const char*> fejl[] = {
      // Empty first: the cell shows no date after each of these.
      {"", "Ugyldig dato"},
      {"31-02-2014", "Ugyldig dato"},
      {"1-13-2014", "Ugyldig dato"},
      {"31-12-1899", "Dato skal være mellem 1-1-1900 og 31-12-3999"},
      {"01-01-4000", "Dato skal være mellem 1-1-1900 og 31-12-3999"},
  };
  for (const auto& [tekst, besked] : fejl) {
    std::int32_t serial = 7;
    EXPECT_NE(LaesDatoCelle(tekst, serial), DatoLaesning::Gyldig) << tekst;
    EXPECT_EQ(serial, 7) << tekst;
  }
  for (const char* tekst : {"1-3-2014", "01.03.2014", "01032014", "010314", "1/3/2014"}) {
    std::int32_t serial = 0;
    EXPECT_EQ(LaesDatoCelle(tekst, serial), DatoLaesning::Gyldig) << tekst;
    EXPECT_EQ(serial, k1mar2014) << tekst;
  }
  EXPECT_EQ(DatoCelleTekst(0), "01-01-1600");
  EXPECT_EQ(DatoCelleTekst(-1), "");

  NyKunde();
  NytPapir(hoved_->Kunde().AktieListe, "Novo");
  ListeFormModel& v = Handler();
  EXPECT_EQ(v.Input().Text(1, kDato), "31-12-2014");
  for (const auto& [tekst, besked] : fejl) {
    ui_.shown.clear();
    v.Input().SetCurrent(1, kTekst);
    Skriv(1, kDato, tekst);
    Skriv(1, kDato, "30-02-2014");
    // One message while the cell is visited; the line has no date.
    EXPECT_EQ(Vist(), std::vector<std::string>{besked}) << tekst;
    EXPECT_EQ(ui_.shown.at(0).kind, platform::MessageKind::Error);
    EXPECT_LT(Linie(*VPapirPost(v.Kontekst(), VPapirArt::Aktie, 1), 1).Dato, 0);
    EXPECT_EQ(v.Input().Text(1, kDato), "");
  }
  ui_.shown.clear();
  Skriv(1, kDato, "31-12-3999");
  EXPECT_TRUE(ui_.shown.empty());
  EXPECT_EQ(v.Input().Text(1, kDato), "31-12-3999");
}

TEST_F(VPapirHandler, ClosingRefusesALineWithoutAValidDateOrPrinciple) {
  struct Tilfaelde {
    int kolonne;
    std::string tekst, besked;
  } tilfaelde[] = {{kDato, "31-02-2014", "Ugyldig dato"}, {kPrincip, "3", "Ugyldigt princip"}};
  for (const auto& t : tilfaelde) {
    NyKunde();
    NytPapir(hoved_->Kunde().AktieListe, "Novo");
    ListeFormModel& v = Handler();
    Skriv(1, kNominel, "10");
    Skriv(1, t.kolonne, t.tekst);
    v.Input().SetCurrent(1, kTekst);
    ui_.shown.clear();
    EXPECT_FALSE(v.ValidateInput());
    EXPECT_EQ(Vist(), std::vector<std::string>{t.besked});
    EXPECT_EQ(std::pair(v.Input().CurrentRow(), v.Input().CurrentCol()), std::pair(1, t.kolonne));
    model_.reset();
    hoved_.reset();
  }
}

TEST_F(VPapirHandler, AHoldingTypedWithoutTradesSurvivesALookAtThem) {
  for (const bool ok : {true, false}) {
    NyKunde();
    TAktieObj& a = NytPapir(hoved_->Kunde().AktieListe, "Mærsk");
    a.Nominel[2] = 40;
    a.AnskafSum[2] = 8'000;
    a.TilNominel[1] = 10;
    a.TilKursValue[1] = 2'500;
    a.Kurs[1] = 250;
    a.KursValue[2] = 9'000;
    BeregnAktier(hoved_->Kontekst());
    const auto foer = base::CloneAs(a);
    ListeFormModel& v = Handler();
    // The holding primo and ultimo as typed, not the 0 of the empty line.
    EXPECT_EQ(v.Sum().Amount(1, 1), 40);
    EXPECT_EQ(v.Sum().Amount(1, 2), 50);
    EXPECT_EQ(v.Sum().Amount(1, 4), 10'500);
    EXPECT_EQ(a.TilAfgSpecBool, 0);
    v.Luk(ok);
    EXPECT_TRUE(ui_.shown.empty()) << ok;
    EXPECT_EQ(a.TilAfgSpecBool, 0);
    EXPECT_EQ(a.TilAfgListe->Count(), 0);
    EXPECT_EQ(a.Nominel[1], 50) << ok;
    EXPECT_EQ(a.AnskafSum[1], 10'500) << ok;
    EXPECT_TRUE(a.IsEqual(foer.get())) << ok;
    model_.reset();
    hoved_.reset();
  }
}

// A holding carried over from last year with this year's purchase typed: its primo line shows, this year's figures
// stay until a trade is typed, which then makes them; Annuller asks with "Nej" marked, as "Ja" would lose them.
TEST_F(VPapirHandler, ACarriedOverHoldingKeepsThisYearsTypedFiguresUntilATradeIsTyped) {
  NyKunde();
  TAktieObj& a = OverfoertAktie();
  a.TilNominel[1] = 100;
  a.TilKursValue[1] = 15'000;
  BeregnAktier(hoved_->Kontekst());
  ASSERT_EQ(a.Nominel[1], 600);
  const auto foer = base::CloneAs(a);
  ListeFormModel& v = Handler();
  EXPECT_EQ(v.Input().Text(1, kTekst), "Primo overført fra sidste år");
  EXPECT_EQ(SumRaekke(), (std::vector<double>{500, 600, 60'000, 75'000, 0}));
  v.IndsaetLinie(true);
  Handel(2, "Køb", "01-03-2014", "50", "150");
  EXPECT_EQ(a.TilAfgSpecBool, 1);
  EXPECT_EQ(a.Nominel[1], 550);
  v.Luk(false);
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].text, "Data er ændret. Ønskes ændringerne gemt?");
  EXPECT_TRUE(a.IsEqual(foer.get()));
}

TEST_F(VPapirHandler, CancelAndNoPutTheItemBackInPlace) {
  NyKunde();
  NytPapir(hoved_->Kunde().AktieListe, "Novo");
  TAktieObj& a = OverfoertAktie();
  const auto foer = base::CloneAs(a);
  ListeFormModel& v = Handler(VPapirArt::Aktie, 2);
  v.IndsaetLinie(true);
  Handel(2, "Køb", "01-03-2014", "100", "150");
  EXPECT_EQ(a.Nominel[1], 600);
  ui_.queueAnswer(Answer::No);
  v.Luk(false);
  EXPECT_EQ(Vist(), std::vector<std::string>{"Data er ændret. Ønskes ændringerne gemt?"});
  EXPECT_EQ(&hoved_->Kunde().AktieListe->ItemAs<TAktieObj>(2), &a);
  EXPECT_TRUE(a.IsEqual(foer.get()));
  EXPECT_EQ(a.TilAfgSpecBool, 0);
}

TEST_F(VPapirHandler, ASortShowsTheNewOrderAndTheNextChangeBringsBackTheDateOrder) {
  NyKunde();
  TAktieObj& a = NytPapir(hoved_->Kunde().AktieListe, "Novo");
  ListeFormModel& v = Handler();
  Handel(1, "B", "01-06-2014", "10", "100");
  v.IndsaetLinie(true);
  Handel(2, "A", "01-07-2014", "10", "100");
  ui_.queueAnswer(Answer::Ok);
  ASSERT_TRUE(v.Sorter(kTekst));
  EXPECT_EQ(v.Input().Text(1, kTekst), "A");
  EXPECT_EQ(ModulTilstand().SortVPapirIndex, 1);
  EXPECT_EQ(a.TilAfgListe->Count(), 3);
  Skriv(2, kNominel, "20");
  EXPECT_EQ(v.Input().Text(1, kTekst), "B");
  EXPECT_EQ(Linie(a, 1).Nominel, 20);
}

TEST_F(VPapirHandler, DeletingLeavesOneEmptyLineAndDropsGoToTheAmountCellsOnly) {
  NyKunde();
  TAktieObj& a = NytPapir(hoved_->Kunde().AktieListe, "Novo");
  ListeFormModel& v = Handler();
  Handel(1, "Køb", "01-03-2014", "100", "150");
  v.Drop(1, kKurs, "160");
  EXPECT_EQ(Linie(a, 1).KursValue, 16'000);
  for (int c : {kPrincip, kBilag, kNote}) v.Drop(1, c, "1.000");
  EXPECT_EQ(Vist(), std::vector<std::string>(3, "Beløb kan kun overføres til felter indeholdende beløb"));
  // The market value of a line of principle 1 is computed: a drop there changes nothing.
  ui_.shown.clear();
  v.Drop(1, kKursVaerdi, "1.000");
  v.Drop(1, kNominel, "1.000.000.000");
  EXPECT_TRUE(ui_.shown.empty());
  EXPECT_EQ(Linie(a, 1).KursValue, 16'000);
  ui_.queueAnswer(Answer::Yes);
  v.Input().SetCurrent(1, kTekst);
  v.SletLinie();
  EXPECT_EQ(v.Input().RowCount(), 2);
  EXPECT_TRUE(Linie(a, 1).IsEmpty());
  Handel(1, "Køb", "01-03-2014", "100", "150");
  v.IndsaetLinie(true);
  Handel(2, "Salg", "01-06-2014", "-50", "160");
  ui_.queueAnswer(Answer::Yes);
  v.SletAlt();
  EXPECT_EQ(a.TilAfgListe->Count(), 2);
  EXPECT_TRUE(Linie(a, 1).IsEmpty());
}

}  // namespace
}  // namespace quarel::accounting::forms
