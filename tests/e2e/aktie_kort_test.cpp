// The shares' and the fund certificates' cards through the accounting module's own start-up on a real
// customer file: opened from the menu bar, a holding typed with keys and read back from the file, and the fund
// certificates' "&Aktieindk." with the stand-in tax module: one calculation, one screen request, and the tax
// module's answer opening the card again; a customer of limited tax liability has the button off. The shares'
// card has no such button.

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "accounting/forms/aktie_former.h"
#include "accounting/pr_block.h"
#include "accounting/securities.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/windows/kort_vindue.h"
#include "accounting/windows/pr_main_form.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "platform/message_channel.h"
#include "platform/folders.h"
#include "pr_e2e.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

using accounting::windows::TfKort;

class AktieKort : public PRModulE2E {
 protected:
  // The card of the securities' menu item, once it is the active window; none when it did not open.
  TfKort* Aabn(const std::string& punkt, const std::string& titel) {
    accounting::windows::TMainForm& h = pr->Hovedvindue();
    QAction* a = MenupunktI(*h.menuBar(), {"Rediger", "Værdipapirer", punkt});
    EXPECT_TRUE(a != nullptr && a->isEnabled()) << punkt;
    if (a == nullptr) return nullptr;
    Udloes(*a);
    return Foran(titel);
  }
  TfKort* Foran(const std::string& titel) {
    TfKort* v = nullptr;
    EXPECT_TRUE(VentTil("the card " + titel + " in front", [&] {
      v = dynamic_cast<TfKort*>(pr->Hovedvindue().Area()->activeSubWindow());
      return v != nullptr && v->windowTitle().toStdString() == titel && v->isActiveWindow();
    }));
    return v;
  }
  static QPushButton* AktieIndk(TfKort& v) { return v.findChild<QPushButton*>(QStringLiteral("btnSkatAktieIndk")); }
  std::unique_ptr<accounting::TPrvdPRKundeObj> Gemt() const { return accounting::LaesPRKundeBlok(Fil()); }
  // The module's own listener, where the tax module's broadcast answer goes (the module runs in the test's
  // process, which the channel's list of peers leaves out).
  static std::string PRSocket(const platform::ChannelMessage& anmodning) {
    return platform::joinPath(platform::channelFolder(),
                              anmodning.sender + "." + std::to_string(anmodning.senderPid) + ".sock");
  }
};

TEST_F(AktieKort, AShareTypedWithKeysIsInTheFileWithItsPriceFromTheValueEntered) {
  SkrivKunde(2);
  StartPR();
  TfKort* kort = Aabn("Aktier", "Aktier");
  ASSERT_NE(kort, nullptr);
  TfKort& v = *kort;
  EXPECT_EQ(v.size(), QSize(730, 480));
  ASSERT_TRUE(VentTil("the focus in the card's heading", [&v] { return v.HeaderView().hasFocus(); }));
  // The shares' card has "&Handler..." and no share-income button of its own.
  EXPECT_EQ(AktieIndk(v), nullptr);
  auto* handler = v.findChild<QPushButton*>(QStringLiteral("TilAfgBtn"));
  ASSERT_NE(handler, nullptr);
  EXPECT_TRUE(handler->isEnabled());
  // The text, the type (the share column hidden for a single customer), then the value entered.
  Tast("Novo Nordisk");
  Tryk(Qt::Key_Return);
  EXPECT_EQ(v.Model().Header().CurrentCol(), 2);
  Tast("1");
  Tryk(Qt::Key_Return);
  Tast("2");
  Tryk(Qt::Key_Return);
  EXPECT_EQ(v.Model().Header().CurrentCol(), 4);
  Klik(v.InputView(), 1, 3);
  ASSERT_TRUE(v.InputView().hasFocus());
  Tast("40");
  Tryk(Qt::Key_Return);
  Klik(v.InputView(), 2, 2);
  Tast("10000");
  Tryk(Qt::Key_Return);
  Foto("aktier");
  // The holding in the sums: worth 10,000 ultimo.
  EXPECT_EQ(v.Model().Sum().Text(2, 0), "Novo Nordisk");
  EXPECT_EQ(v.Model().Sum().Amount(2, 3), 10'000);

  const auto blok = Gemt();
  ASSERT_NE(blok, nullptr);
  const base::TObjList& liste = *blok->GetRKunde().AktieListe;
  ASSERT_EQ(liste.Count(), 2);
  const auto& a = liste.ItemAs<accounting::TAktieObj>(1);
  EXPECT_EQ(a.Tekst, "Novo Nordisk");
  EXPECT_EQ(a.Andel1, 100);
  EXPECT_EQ(a.Princip, 2);
  EXPECT_EQ(a.GetNominel(2), 40);
  EXPECT_EQ(a.GetNominel(1), 40);
  EXPECT_EQ(a.GetKursValue(1), 10'000);
  EXPECT_EQ(a.GetKurs(1), 250);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(AktieKort, ACertificateTypedWithKeysIsInTheFileWithItsShareIncomeInTheSums) {
  SkrivKunde(2);
  StartPR();
  TfKort* kort = Aabn("Investeringsforeningsbeviser", "Investeringsbeviser");
  ASSERT_NE(kort, nullptr);
  TfKort& v = *kort;
  EXPECT_EQ(v.size(), QSize(730, 480));
  ASSERT_TRUE(VentTil("the focus in the card's heading", [&v] { return v.HeaderView().hasFocus(); }));
  Tast("Sparinvest");
  Tryk(Qt::Key_Return);
  // Share income: the gain, less the loss, and both distributions.
  Klik(v.InputView(), 4, 2);
  for (const char* beloeb : {"300", "50"}) {
    Tast(beloeb);
    Tryk(Qt::Key_Return);
  }
  Klik(v.InputView(), 10, 2);
  for (const char* beloeb : {"1000", "200"}) {
    Tast(beloeb);
    Tryk(Qt::Key_Return);
  }
  Foto("investeringsbeviser");
  EXPECT_EQ(v.Model().Sum().Amount(2, 4), 1'150);

  const auto blok = Gemt();
  ASSERT_NE(blok, nullptr);
  const base::TObjList& liste = *blok->GetRKunde().InvesteringsListe;
  ASSERT_EQ(liste.Count(), 2);
  const auto& b = liste.ItemAs<accounting::TInvesteringObj>(1);
  EXPECT_EQ(b.Tekst, "Sparinvest");
  EXPECT_EQ(b.GetAktIndUdlod(1), 300);
  EXPECT_EQ(b.GetAktIndUdlodEjUSkat(1), 50);
  EXPECT_EQ(b.GetAktIndGev(1), 1'000);
  EXPECT_EQ(b.GetAktIndTab(1), 200);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(AktieKort, TheCertificatesShareIncomeSendsOneScreenRequestAndTheTaxModulesAnswerOpensTheCardAgain) {
  SkrivKunde(2);
  MedSkattemodul();
  StartPR();
  struct Kort {
    const char* punkt;
    const char* titel;
    std::uint32_t anmodning, svar;
  };
  for (const Kort& k : {Kort{"Investeringsforeningsbeviser", "Investeringsbeviser", accounting::kSkaermInvest,
                             accounting::kSkaermInvestSvar}}) {
    SCOPED_TRACE(k.titel);
    skat->Skaerme.clear();
    const int beregninger = skat->Anmodninger();
    TfKort* kort = Aabn(k.punkt, k.titel);
    ASSERT_NE(kort, nullptr);
    QPointer<TfKort> v = kort;
    ASSERT_TRUE(VentTil("the focus in the card's heading", [&] { return v->HeaderView().hasFocus(); }));
    Tast("Beholdning");
    Tryk(Qt::Key_Return);
    QTest::mouseClick(AktieIndk(*v), Qt::LeftButton);
    // The tax calculated, every input window closed, the main window waiting for the tax module's screen.
    ASSERT_TRUE(VentTil("the card closed and one screen asked of the tax module",
                        [&] { return v.isNull() && skat->Skaerme.size() == 1; }));
    EXPECT_EQ(skat->Anmodninger(), beregninger + 1);
    EXPECT_FALSE(pr->Hovedvindue().isEnabled());
    const platform::ChannelMessage anmodning = skat->Skaerme.front();
    EXPECT_EQ(anmodning.code, 144u * 65536 + k.anmodning);
    skat->SvarSkaerm(k.svar, anmodning.requestId, PRSocket(anmodning));
    TfKort* igen = Foran(k.titel);
    ASSERT_NE(igen, nullptr);
    EXPECT_TRUE(pr->Hovedvindue().isEnabled());
    EXPECT_EQ(igen->Model().Header().Text(1, 0), "Beholdning");
    // No second request comes: the tax module has read all the module sent once the answer is handled.
    ASSERT_TRUE(VentTilBehandlet("the tax module's answer"));
    skat->Poll();
    EXPECT_EQ(skat->Skaerme.size(), 1u);
    // The close is the window's own: it is gone when close() answers.
    ASSERT_TRUE(igen->close()) << "the card stayed open";
  }
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(AktieKort, ACertificateOfKindZeroKeepsTheWindowsOpenAndAsksForNoScreen) {
  SkrivKunde(2);
  MedSkattemodul();
  StartPR();
  TfKort* kort = Aabn("Investeringsforeningsbeviser", "Investeringsbeviser");
  ASSERT_NE(kort, nullptr);
  QPointer<TfKort> v = kort;
  ASSERT_TRUE(VentTil("the focus in the card's heading", [&] { return v->HeaderView().hasFocus(); }));
  Tast("Sparinvest");
  Tryk(Qt::Key_Return);
  // Kind 0 opens the chooser; cancelled, the 0 stays.
  haand.Svar("Vælg type", "Annuller");
  Tast("0");
  Tryk(Qt::Key_Return);
  ASSERT_TRUE(VentPaaSvar("Vælg type"));
  haand.Svar("Ugyldig type", "OK");
  QTest::mouseClick(AktieIndk(*v), Qt::LeftButton);
  ASSERT_TRUE(VentPaaSvar("Ugyldig type"));
  // The windows stay open and no screen is asked for, once the click is handled and what the module sent read.
  ASSERT_TRUE(VentTilBehandlet("the click with an invalid type"));
  skat->Poll();

  ASSERT_FALSE(v.isNull());
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(skat->Anmodninger(), 1);
  EXPECT_TRUE(skat->Skaerme.empty());
  EXPECT_TRUE(pr->Hovedvindue().isEnabled());
  EXPECT_EQ(v->Model().Header().CurrentCol(), 2);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

TEST_F(AktieKort, ACustomerOfLimitedTaxLiabilityHasTheCertificatesShareIncomeOff) {
  std::filesystem::create_directories(DataMappe());
  accounting::testutil::SkrivPRKunde(Fil(), 2, [](customer_data::StamdataRecType& sd) { sd.SetFBegrSkpl(true); });
  StartPR();
  TfKort* v = Aabn("Investeringsforeningsbeviser", "Investeringsbeviser");
  ASSERT_NE(v, nullptr);
  ASSERT_NE(AktieIndk(*v), nullptr);
  EXPECT_FALSE(AktieIndk(*v)->isEnabled());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
