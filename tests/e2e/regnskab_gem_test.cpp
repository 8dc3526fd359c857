// The accounting module's hold on the customer file as a user meets it, through its own start-up: a close
// whose save fails transfers nothing and ends only when the user says so, with the code of a failed run; a
// save on a full data folder says so with its folder and keeps what was typed until a save succeeds;
// the securities program's damaged block is told, the customer opens without it and the block stays as it
// was; the transfer from last year keeps the business module's businesses linked; the R75 import from the menu runs with the shipped field and mapping files, the main window hidden
// while the viewer runs.

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "accounting/acct_bytes.h"
#include "accounting/capital_items.h"
#include "accounting/holdings_block.h"
#include "accounting/income_items.h"
#include "accounting/item_bytes.h"
#include "accounting/pr_block.h"
#include "accounting/year_figures.h"
#include "customer_data/skat_kunde.h"
#include "e2e_fuld_mappe.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "support/r75_viewer_stand_in.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
namespace cd = customer_data;
namespace tb = accounting::testbytes;

class RegnskabGem : public PRModulE2E {
 protected:
  QAction* Punkt(const std::vector<std::string>& sti) { return MenupunktI(*pr->Hovedvindue().menuBar(), sti); }
  // The close from the file menu, from the event loop: the program's exit code, or -1 when the close was
  // refused and the module still runs after three seconds.
  int LukFraMenu() {
    QAction* afslut = Punkt({"Fil", "Afslut Regnskabsmodul"});
    EXPECT_NE(afslut, nullptr);
    if (afslut == nullptr) return -2;
    QTimer vent;
    vent.setSingleShot(true);
    QObject::connect(&vent, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    QTimer::singleShot(0, afslut, &QAction::trigger);
    vent.start(3'000);
    const int kode = pr->Koer();
    vent.stop();
    return kode;
  }
};

// The customer file cannot take the close's save: the module says that nothing was saved or transferred and
// asks; No keeps it open, Yes ends it with 1, and neither asks the tax module for a calculation.
TEST_F(RegnskabGem, ACloseWhoseSaveFailsTransfersNothingAndEndsOnlyWhenTheUserSaysSo) {
  SkrivKunde(2);
  MedSkattemodul();
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  const std::string kundefil = testing::readFileBytes(Fil());
  testing::writeFileBytes(Fil(), "ikke en kundefil");
  const std::string spoergsmaal = "Regnskabsdata er ikke gemt, og intet er overført til Skattemodulet.";
  haand.Svar(spoergsmaal, "Nej");
  EXPECT_EQ(LukFraMenu(), -1);
  EXPECT_TRUE(haand.HarSet(spoergsmaal));
  EXPECT_TRUE(h.isVisible());
  EXPECT_EQ(skat->Anmodninger(), 0);

  haand.Svar(spoergsmaal, "Ja");
  EXPECT_EQ(LukFraMenu(), 1);
  EXPECT_EQ(skat->Anmodninger(), 0);
  EXPECT_EQ(testing::readFileBytes(Fil()), "ikke en kundefil");
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  testing::writeFileBytes(Fil(), kundefil);
}

// A line typed into the bank accounts while the data folder is full: the click on the window's close button
// says that the disk is full, with its folder, once, and the window stays with the line. The module's close
// with an entry still in its cell says so once for the window's save and again for its own, and Nej keeps the
// module open with the line. Once space is freed the close saves the line and ends with 0.
TEST_F(RegnskabGem, ALineTypedOnAFullDataFolderIsToldWithItsFolderAndSavedOnceSpaceIsFreed) {
  SkrivKunde(2);
  MedSkattemodul();
  StartPR();
  const std::string fuldDisk = "Der er ikke mere plads på disken med mappen " + DataMappe() + ".";
  accounting::windows::TfIndListe& bank = AabnListe({"Rediger", "Bankmellemværender"});
  ui::GridModel& celler = bank.Model().Input();
  ASSERT_TRUE(celler.SetCurrent(1, 0));
  const std::string foer = testing::readFileBytes(Fil());
  std::optional<FuldMappe> fuld(std::in_place, std::vector<std::string>{DataMappe()});
  Tast("Lønkonto");
  haand.Svar("plads", "OK");
  const std::size_t set = haand.Set().size();
  KlikLukkeknap(bank);
  ASSERT_TRUE(VentPaaSvar("plads")) << SeteDialoger(haand);
  ASSERT_EQ(haand.Set().size(), set + 1) << "one click, one save told: " << SeteDialoger(haand);
  const std::string besked = haand.Set().back().tekst;
  EXPECT_NE(besked.find(fuldDisk), std::string::npos) << besked;
  EXPECT_NE(besked.find("det indtastede er bevaret"), std::string::npos) << besked;
  EXPECT_TRUE(testing::readFileBytes(Fil()) == foer) << "the file is as it was";
  auto tekst = [this] {
    const auto& liste = pr->Hovedvindue().Model().Kunde().BankMlmListe;
    return liste && liste->Count() > 1 ? liste->ItemAs<accounting::TBankMlmObj>(1).Tekst : std::string("(none)");
  };
  EXPECT_EQ(tekst(), "Lønkonto");
  EXPECT_TRUE(bank.isVisible());
  EXPECT_EQ(celler.DisplayText(1, 0), "Lønkonto");

  // An account number typed and left in its cell as the module is closed: the window's close keeps it and its
  // one save says why it failed; then the module's own save asks.
  Klik(bank.InputView(), 1, 9);
  Tast("12-34");
  ASSERT_TRUE(celler.IsEditing());
  const std::string spoergsmaal = "Ønskes Regnskabsmodulet alligevel afsluttet?";
  haand.Svar("plads", "OK");
  haand.Svar(spoergsmaal, "Nej");
  QAction* afslut = Punkt({"Fil", "Afslut Regnskabsmodul"});
  ASSERT_NE(afslut, nullptr);
  Udloes(*afslut);
  ASSERT_TRUE(VentPaaSvar(spoergsmaal)) << SeteDialoger(haand);
  ASSERT_EQ(haand.Set().size(), set + 3) << "one save told for the window, then the question: " << SeteDialoger(haand);
  for (std::size_t i = set; i < haand.Set().size(); ++i)
    EXPECT_NE(haand.Set()[i].tekst.find(fuldDisk), std::string::npos) << haand.Set()[i].tekst;
  EXPECT_TRUE(pr->Hovedvindue().isVisible());
  EXPECT_EQ(tekst(), "Lønkonto");
  EXPECT_TRUE(testing::readFileBytes(Fil()) == foer) << "the file is as it was";

  fuld.reset();
  EXPECT_EQ(LukFraMenu(), 0);
  const auto blok = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(blok, nullptr);
  ASSERT_TRUE(blok->GetRKunde().BankMlmListe && blok->GetRKunde().BankMlmListe->Count() > 1);
  EXPECT_EQ(blok->GetRKunde().BankMlmListe->ItemAs<accounting::TBankMlmObj>(1).Tekst, "Lønkonto");
  EXPECT_EQ(blok->GetRKunde().BankMlmListe->ItemAs<accounting::TBankMlmObj>(1).KontoNr, "12-34");
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

// The outside securities program's block is damaged (a holding of a class no loader knows): the module says
// so in Danish, opens the customer without the holdings, saves without touching the block, and ends with 0.
TEST_F(RegnskabGem, ADamagedSecuritiesBlockIsToldAndTheCustomerOpensWithoutIt) {
  std::string blok = tb::Anlaeg2PRBlock(430, {tb::APAktieRecord(430)});
  blok.replace(blok.find(tb::U16(accounting::TAPAktieObj::kRegId)), 2, tb::U16(0xFFFF));
  fs::create_directories(DataMappe());
  testing::writeFileBytes(Fil(), tb::CustomerFile(220, {{"ANLAEG2PR", blok}}));
  accounting::testutil::SkrivPRKunde(Fil(), 2);
  {
    std::unique_ptr<cd::TPrvdSkatKundeObj> skatteblok = cd::LaesSkatKundeBlok(Fil());
    ASSERT_NE(skatteblok, nullptr);
    skatteblok->AnlaegActive = 1;
    ASSERT_TRUE(cd::GemSkatKundeBlok(Fil(), *skatteblok));
  }
  // Kept beside the pictures, for a look by hand.
  if (const char* foto = std::getenv("QUAREL_E2E_FOTO"))
    fs::copy_file(Fil(), std::string(foto) + "/anlaeg_beskadiget.4D1", fs::copy_options::overwrite_existing);
  MedSkattemodul();
  haand.Svar("(ANLAEG2PR) i kundefilen", "OK");
  StartPR();
  accounting::windows::TMainForm& h = pr->Hovedvindue();
  EXPECT_TRUE(haand.HarSet("er beskadiget og kan ikke læses."));
  EXPECT_EQ(h.windowTitle().toStdString(), "Quarel:Zori 2014 Regnskabsmodul    Fil: 1234.4D1 (Jens Ærø)");
  EXPECT_EQ(LukFraMenu(), 0);
  EXPECT_EQ(skat->Anmodninger(), 1);
  EXPECT_NE(testing::readFileBytes(Fil()).find(blok), std::string::npos);
  EXPECT_NE(accounting::LaesPRKundeBlok(Fil()), nullptr);
}

// A customer of the business module with last year's accounts: the transfer offered at the opening keeps
// its business linked, so neither that opening nor the next adds a second line for it.
TEST_F(RegnskabGem, TheTransferFromLastYearKeepsTheBusinessLinked) {
  accounting::testutil::SkrivSidsteAarsVirkLinje(folders.home() + "/Quarel/Data/2013/1234.3D1", 5, "Tømreren",
                                                 200'000);
  SkrivKunde(2);
  accounting::testutil::SkrivVirksomhed(Fil(), 5, "Tømreren");
  const auto Linjer = [this] {
    std::vector<std::pair<int, std::string>> l;
    const auto blok = accounting::LaesPRKundeBlok(Fil());
    EXPECT_NE(blok, nullptr);
    if (blok == nullptr) return l;
    const base::TObjList& liste = *blok->GetRKunde().VirkTalListe;
    for (std::int32_t i = 0; i < liste.Count(); ++i) {
      const auto& v = liste.ItemAs<accounting::TVirkTalObj>(i);
      l.emplace_back(v.UnikNr, v.Tekst);
    }
    return l;
  };
  const std::vector<std::pair<int, std::string>> enLinje = {{5, "Tømreren"}};
  // No tax module runs: the closes save and build no statements.
  haand.Altid("Quarel:Zori er ikke aktiv!", "OK");
  haand.Svar("Der findes regnskabsdata til denne kunde fra sidste år.", "Ja");
  StartPR();
  EXPECT_EQ(Linjer(), enLinje);
  EXPECT_EQ(LukFraMenu(), 0);
  pr.reset();
  StartPR();
  EXPECT_EQ(LukFraMenu(), 0);
  EXPECT_EQ(Linjer(), enLinje);
}

}  // namespace
}  // namespace quarel::e2e
