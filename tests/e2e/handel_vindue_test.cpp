// The trade window of a security through the accounting module's own start-up on a real customer file, from the
// shares card of the menu bar and opened directly for a share of the file: a holding's purchase and sale typed
// with keys, dates as dd-mm-yyyy, in the file read back with their day numbers, and then in the accounting
// module's converter's export under the shares.

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QDropEvent>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <sstream>
#include <pugixml.hpp>

#include "accounting/pr_block.h"
#include "accounting/securities.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/windows/balance_undervinduer.h"
#include "accounting/windows/kort_vindue.h"
#include "customer_data/start_options.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "platform/codec.h"
#include "pr_e2e.h"
#include "support/temp_dir.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
using accounting::windows::TfKort;

// Days since 1 January 1600 (31 December 2014 is 151575).
constexpr std::int32_t k1mar2014 = 151575 - 305, k1jun2014 = 151575 - 213;

class HandelVindue : public PRModulE2E {
 protected:
  // The shares' card from the menu bar, in front with the focus in its header, and a holding named in it; none
  // when the card did not open.
  TfKort* AabnAktie(const std::string& navn) {
    accounting::windows::TMainForm& h = pr->Hovedvindue();
    QAction* a = MenupunktI(*h.menuBar(), {"Rediger", "Værdipapirer", "Aktier"});
    EXPECT_TRUE(a != nullptr && a->isEnabled());
    Udloes(*a);
    TfKort* kort = nullptr;
    const ::testing::AssertionResult foran = VentTil("the shares' card in front with the focus in its header", [&] {
      kort = dynamic_cast<TfKort*>(h.Area()->activeSubWindow());
      return kort != nullptr && kort->HeaderView().hasFocus();
    });
    EXPECT_TRUE(foran);
    if (!foran) return nullptr;
    Tast(navn);
    Tryk(Qt::Key_Return);
    return kort;
  }
  std::unique_ptr<accounting::TPrvdPRKundeObj> Gemt() const { return accounting::LaesPRKundeBlok(Fil()); }
  // A purchase of 300 at 150 and a sale of 200 at 160 typed into the trade window in front.
  void TastHandler(QWidget& d) {
    auto* gitter = d.findChild<ui::GridView*>(QStringLiteral("InputTable1"));
    ASSERT_NE(gitter, nullptr);
    ASSERT_TRUE(VentTil("the focus in the trades' lines", [gitter] { return gitter->hasFocus(); }));
    ui::GridModel& g = gitter->Grid();
    ASSERT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(1, 0));
    const char* linjer[][4] = {{"Køb", "01-03-2014", "300", "150"}, {"Salg", "01-06-2014", "-200", "160"}};
    for (int r = 1; r <= 2; ++r) {
      const auto& l = linjer[r - 1];
      Tast(l[0]);
      Tryk(Qt::Key_Return);
      Tast(l[1]);
      Tryk(Qt::Key_Return);
      // "Kursværdi beregnes", whatever the set-up's default for a new line is.
      Tast("1");
      Tryk(Qt::Key_Return);
      ASSERT_EQ(g.CurrentCol(), 3);
      Tast(l[2]);
      Tryk(Qt::Key_Return);
      ASSERT_EQ(g.CurrentCol(), 4);
      Tast(l[3]);
      // Down on the last line adds the next; Return after the last keeps it.
      Tryk(r == 1 ? Qt::Key_Down : Qt::Key_Return);
    }
    EXPECT_EQ(g.Text(1, 1), "01-03-2014");
    EXPECT_EQ(g.Text(2, 1), "01-06-2014");
    EXPECT_EQ(g.Amount(2, 5), -32'000);
    // Holding 0 and 100, acquisition sums 0 and 15,000, and a realised 32,000 - 2/3 of 45,000.
    auto* sum = d.findChild<ui::GridView*>(QStringLiteral("SumTable"));
    ASSERT_NE(sum, nullptr);
    std::vector<double> raekke;
    for (int c = 1; c <= 5; ++c) raekke.push_back(sum->Grid().Amount(1, c));
    EXPECT_EQ(raekke, (std::vector<double>{0, 100, 0, 15'000, 2'000}));
    Foto("handel");
  }
  // The trades of the customer's first share in the file read back, with their dates' day numbers.
  void TradesIFilen() {
    const auto blok = Gemt();
    ASSERT_NE(blok, nullptr);
    const auto& a = blok->GetRKunde().AktieListe->ItemAs<accounting::TAktieObj>(1);
    EXPECT_EQ(a.Tekst, "Novo Nordisk");
    EXPECT_EQ(a.TilAfgSpecBool, 1);
    ASSERT_EQ(a.TilAfgListe->Count(), 3);
    const auto& koeb = a.TilAfgListe->ItemAs<accounting::TVPapirTilAfgObj>(1);
    const auto& salg = a.TilAfgListe->ItemAs<accounting::TVPapirTilAfgObj>(2);
    EXPECT_EQ(std::pair(koeb.Tekst, koeb.Dato), std::pair(std::string("Køb"), k1mar2014));
    EXPECT_EQ(std::pair(salg.Tekst, salg.Dato), std::pair(std::string("Salg"), k1jun2014));
    EXPECT_EQ(std::pair(koeb.Nominel, koeb.KursValue), std::pair(300.0, 45'000.0));
    EXPECT_EQ(std::pair(salg.Nominel, salg.KursValue), std::pair(-200.0, -32'000.0));
    EXPECT_EQ(std::pair(a.GetNominel(1), a.GetRealiseret(1)), std::pair(100.0, 2'000.0));
  }
  // The module ended, its converter run as a process writes the trades under the shares.
  void TradesIEksporten() {
    pr.reset();
    const std::string ud = folders.root() + "/ud/pr.xml";
    fs::create_directories(fs::path(ud).parent_path());
    const Koersel k =
        KoerProgram(Programmappe() + "/QuarelPR2014Konverter",
                    {"/W=4", "/M=2.00", "/X=2.09", "/K=" + customer_data::BlankTilLodret(Fil()), "/Q=" + ud});
    EXPECT_EQ(k.kode, 0);
    EXPECT_EQ(k.fejl, "");
    const std::string xml = platform::cp1252ToUtf8(quarel::testing::readFileBytes(ud));
    pugi::xml_document dok;
    ASSERT_TRUE(dok.load_string(xml.c_str())) << xml.substr(0, 300);
    const pugi::xpath_node liste = dok.select_node("//*[@name='AktieListe']");
    ASSERT_TRUE(liste) << xml.substr(0, 3000);
    std::ostringstream s;
    liste.node().print(s);
    const std::string under = s.str();
    for (const char* del : {"Novo Nordisk", "Køb", "Salg", "01-03-2014", "01-06-2014"})
      EXPECT_NE(under.find(del), std::string::npos) << del << "\n" << under.substr(0, 3000);
  }
  // The module on a customer of one share, "Novo Nordisk", without trades.
  accounting::windows::TMainForm& StartMedAktie() {
    SkrivKunde(1);
    haand.Altid("ikke aktiv", "OK");
    StartPR();
    accounting::windows::TMainForm& h = pr->Hovedvindue();
    auto& aktier = *h.Model().Kunde().AktieListe;
    if (aktier.Count() == 0) aktier.Add(std::make_unique<accounting::TAktieObj>());
    auto aktie = std::make_unique<accounting::TAktieObj>();
    aktie->Tekst = "Novo Nordisk";
    aktie->Andel1 = 100;
    aktier.Add(std::move(aktie));
    return h;
  }
  // The trade window, when it comes, typed into and closed with OK.
  void TastHandlerOgOK(bool& set) {
    haand.Goer("Aktier handler Novo Nordisk", [&set, this](QWidget& d) {
      set = true;
      EXPECT_EQ(d.size(), QSize(730, 480));
      TastHandler(d);
      if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
    });
  }
};

TEST_F(HandelVindue, TwoTradesTypedFromTheSharesCardAreInTheFileAndInTheConvertersExport) {
  SkrivKunde(1);
  haand.Altid("ikke aktiv", "OK");
  StartPR();
  TfKort* kort = AabnAktie("Novo Nordisk");
  ASSERT_NE(kort, nullptr);
  auto* handler = kort->findChild<QPushButton*>(QStringLiteral("TilAfgBtn"));
  ASSERT_NE(handler, nullptr);
  ASSERT_EQ(handler->text().toStdString(), "&Handler...");
  bool set = false;
  TastHandlerOgOK(set);
  handler->click();
  ASSERT_TRUE(VentPaaSvar("Aktier handler Novo Nordisk"));
  ASSERT_TRUE(set);
  // The card shows what the trades made of the holding.
  EXPECT_EQ(kort->windowTitle().toStdString(), "Aktier");
  Foto("handel_kort");
  TradesIFilen();
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
  TradesIEksporten();
}

TEST_F(HandelVindue, TheWindowOpenedForAShareOfTheFileKeepsItsTrades) {
  accounting::windows::TMainForm& h = StartMedAktie();
  bool set = false;
  TastHandlerOgOK(set);
  accounting::windows::KoerVPapirHandler(h, accounting::VPapirArt::Aktie, 1);
  ASSERT_TRUE(set);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The window leaves the save to the one that opened it.
  h.Model().GemPRKunde();
  TradesIFilen();
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
  TradesIEksporten();
}


TEST_F(HandelVindue, AnAmountDroppedOnTheQuotationIsTakenWithItsDecimals) {
  SkrivKunde(1);
  haand.Altid("ikke aktiv", "OK");
  haand.Svar("felter indeholdende beløb", "OK");
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  auto& obligationer = *h.Model().Kunde().ObligationsListe;
  if (obligationer.Count() == 0) obligationer.Add(std::make_unique<accounting::TObligationObj>());
  auto obl = std::make_unique<accounting::TObligationObj>();
  obl->Tekst = "Stat 2020";
  obligationer.Add(std::move(obl));
  bool set = false;
  haand.Goer("Obligationer handler Stat 2020", [&set](QWidget& d) {
    set = true;
    auto* gitter = d.findChild<ui::GridView*>(QStringLiteral("InputTable1"));
    ASSERT_NE(gitter, nullptr);
    ASSERT_TRUE(VentTil("the focus in the trades' lines", [gitter] { return gitter->hasFocus(); }));
    Tast("Køb");
    Tryk(Qt::Key_Return);
    Tast("01-03-2014");
    Tryk(Qt::Key_Return);
    Tast("1");
    Tryk(Qt::Key_Return);
    Tast("10000");
    Tryk(Qt::Key_Return);
    const auto slip = [gitter](int r, int c, const char* tekst) {
      QMimeData data;
      data.setText(QString::fromUtf8(tekst));
      const QPoint paa = gitter->visualRect(gitter->model()->index(r, c)).center();
      QDragEnterEvent ind(paa, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(gitter->viewport(), &ind);
      QDropEvent drop(paa, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(gitter->viewport(), &drop);
    };
    slip(1, 4, "98,5");
    EXPECT_EQ(gitter->Grid().Text(1, 4), "98,5000");
    EXPECT_EQ(gitter->Grid().Amount(1, 5), 9'850);
    slip(1, 2, "1.000");
    if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
  });
  accounting::windows::KoerVPapirHandler(h, accounting::VPapirArt::Obligation, 1);
  ASSERT_TRUE(set);
  EXPECT_TRUE(haand.HarSet("felter indeholdende beløb"));
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

// The sums show the holding with its decimals as the user sees it: a purchase of 1.234,56 shares and a sale of
// 1.224,06 leave 1.234,56 and then 10,50 at the year's end, not the whole numbers 1.235 and 11.
TEST_F(HandelVindue, TheSumsShowTheHoldingWithItsDecimals) {
  accounting::windows::TMainForm& h = StartMedAktie();
  std::vector<std::string> ultimo;
  haand.Goer("Aktier handler Novo Nordisk", [&ultimo](QWidget& d) {
    auto* gitter = d.findChild<ui::GridView*>(QStringLiteral("InputTable1"));
    auto* sum = d.findChild<ui::GridView*>(QStringLiteral("SumTable"));
    ASSERT_TRUE(gitter != nullptr && sum != nullptr);
    ASSERT_TRUE(VentTil("the focus in the trades' lines", [gitter] { return gitter->hasFocus(); }));
    ASSERT_EQ(sum->Grid().Text(0, 2), "Antal\nultimo");
    const char* linjer[][5] = {{"Køb", "01-03-2014", "1", "1.234,56", "100"},
                               {"Salg", "01-06-2014", "1", "-1.224,06", "100"}};
    for (int r = 1; r <= 2; ++r) {
      for (const char* felt : linjer[r - 1]) {
        Tast(felt);
        Tryk(Qt::Key_Return);
      }
      // What the sums' cell shows on the screen.
      ultimo.push_back(sum->model()->index(1, 2).data(Qt::DisplayRole).toString().toStdString());
      if (r == 1) Tryk(Qt::Key_Down);
    }
    Foto("handel_antal_decimaler");
    Knap(d, "OK")->click();
  });
  accounting::windows::KoerVPapirHandler(h, accounting::VPapirArt::Aktie, 1);
  EXPECT_EQ(ultimo, (std::vector<std::string>{"1.234,56", "10,50"}));
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

// A share carried over from last year with 12,5 shares: the sums show the holding at the start of the year with its
// decimals, 12,50, not the whole numbers 13 or 12, and the same holding at the year's end.
TEST_F(HandelVindue, TheSumsShowTheHoldingAtTheStartOfTheYearWithItsDecimals) {
  accounting::windows::TMainForm& h = StartMedAktie();
  auto& aktie = h.Model().Kunde().AktieListe->ItemAs<accounting::TAktieObj>(1);
  aktie.Transfered = 1;
  aktie.SetNominel(2, 12.5);
  aktie.SetAnskafSum(2, 5'000);
  std::string overskrift, primo, ultimo;
  haand.Goer("Aktier handler Novo Nordisk", [&](QWidget& d) {
    auto* sum = d.findChild<ui::GridView*>(QStringLiteral("SumTable"));
    ASSERT_NE(sum, nullptr);
    overskrift = sum->Grid().Text(0, 1);
    // What the sums' cells show on the screen.
    primo = sum->model()->index(1, 1).data(Qt::DisplayRole).toString().toStdString();
    ultimo = sum->model()->index(1, 2).data(Qt::DisplayRole).toString().toStdString();
    Foto("handel_antal_primo");
    Knap(d, "OK")->click();
  });
  accounting::windows::KoerVPapirHandler(h, accounting::VPapirArt::Aktie, 1);
  EXPECT_EQ(overskrift, "Antal\nprimo");
  EXPECT_EQ(primo, "12,50");
  EXPECT_EQ(ultimo, "12,50");
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

// A holding typed on the shares card without trades: its trade window shows the holding typed, not the 0 of its
// empty line, and Annuller asks nothing and keeps it. With a trade typed, Annuller asks with "Nej" marked, which
// keeps the holding as it was typed.
TEST_F(HandelVindue, AHoldingTypedWithoutTradesKeepsItsFiguresWhileItsTradesAreShownAndCancelled) {
  SkrivKunde(2);
  haand.Altid("ikke aktiv", "OK");
  StartPR();
  // 40 shares from last year, worth 10.000 now (the value entered): a price of 250.
  TfKort* kort = AabnAktie("Novo Nordisk");
  ASSERT_NE(kort, nullptr);
  Tast("1");
  Tryk(Qt::Key_Return);
  Tast("2");
  Tryk(Qt::Key_Return);
  ui::GridView& input = kort->InputView();
  Klik(input, 1, 3);
  Tast("40");
  Tryk(Qt::Key_Return);
  Klik(input, 2, 2);
  Tast("10000");
  Tryk(Qt::Key_Return);
  const auto beholdning = [this] {
    const auto blok = Gemt();
    const auto& aktie = blok->GetRKunde().AktieListe->ItemAs<accounting::TAktieObj>(1);
    return std::vector<double>{aktie.GetNominel(2), aktie.GetNominel(1), aktie.GetKursValue(1), aktie.GetKurs(1)};
  };
  const std::vector<double> tastet{40, 40, 10'000, 250};
  ASSERT_EQ(beholdning(), tastet);
  auto* handler = kort->findChild<QPushButton*>(QStringLiteral("TilAfgBtn"));
  ASSERT_NE(handler, nullptr);

  // Only a look: the holding primo and ultimo in the sums, Annuller without a question.
  std::vector<double> vist;
  haand.Goer("Aktier handler Novo Nordisk", [&vist](QWidget& d) {
    auto* sum = d.findChild<ui::GridView*>(QStringLiteral("SumTable"));
    ASSERT_NE(sum, nullptr);
    vist = {sum->Grid().Amount(1, 1), sum->Grid().Amount(1, 2)};
    Knap(d, "Annuller")->click();
  });
  handler->click();
  ASSERT_TRUE(VentPaaSvar("Aktier handler Novo Nordisk"));
  EXPECT_EQ(vist, (std::vector<double>{40, 40}));
  EXPECT_FALSE(haand.HarSet("Data er ændret"));
  EXPECT_EQ(beholdning(), tastet);

  // A purchase typed, then Annuller: Enter on the question takes its marked answer, "Nej".
  std::string markeret;
  haand.Goer("Aktier handler Novo Nordisk", [](QWidget& d) {
    auto* gitter = d.findChild<ui::GridView*>(QStringLiteral("InputTable1"));
    ASSERT_NE(gitter, nullptr);
    ASSERT_TRUE(VentTil("the focus in the trades' lines", [gitter] { return gitter->hasFocus(); }));
    for (const char* felt : {"Køb", "01-03-2014", "1", "10", "260"}) {
      Tast(felt);
      Tryk(Qt::Key_Return);
    }
    Knap(d, "Annuller")->click();
  });
  haand.Goer("Data er ændret. Ønskes ændringerne gemt?", [&markeret](QWidget& d) {
    if (auto* boks = qobject_cast<QMessageBox*>(&d); boks != nullptr && boks->defaultButton() != nullptr)
      markeret = boks->defaultButton()->text().remove(QLatin1Char('&')).toStdString();
    Tryk(Qt::Key_Return);
  });
  handler->click();
  ASSERT_TRUE(VentPaaSvar("Aktier handler Novo Nordisk"));
  EXPECT_EQ(markeret, "Nej");
  EXPECT_EQ(beholdning(), tastet);
  EXPECT_EQ(Gemt()->GetRKunde().AktieListe->ItemAs<accounting::TAktieObj>(1).TilAfgSpecBool, 0);
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
