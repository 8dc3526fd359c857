// The accounting module's main window as a model on real customer files: the opening with its checks and
// last year's offer, the save, the close that has a stand-in tax module calculate over the channel, the
// screen requests and the commands' person choice.

#include "accounting/shell/pr_hoved.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "accounting/acct_bytes.h"
#include "accounting/holdings_block.h"
#include "accounting/item_bytes.h"
#include "accounting/calc/shared.h"
#include "accounting/income_items.h"
#include "accounting/year_figures.h"
#include "accounting/shell/pr_kunde.h"
#include "base/dates.h"
#include "base/sys_ini.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/prvd_small_blocks.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/prvd_stream_versions.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "support/file_faults.h"
#include "support/isolated_folders.h"
#include "support/r75_viewer_stand_in.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

namespace cd = customer_data;
namespace fs = std::filesystem;
namespace tb = testbytes;
using testutil::SkattemodulAttrap;
using Svar = SkattemodulAttrap::Svar;

const char* const kIkkeAktiv = "Fejl i skatteberegning. Årsag: Quarel:Zori er ikke aktiv!";

class PRHovedTest : public ::testing::Test {
 protected:
  PRHovedTest() {
    accounting::testutil::OpretPRMapper(folders_.root(), folders_.settings(), mappe_);
  }
  ~PRHovedTest() override {
    hoved_.reset();
    attrap_.reset();
  }
  std::unique_ptr<PRHoved>& Hoved() {
    const PRKommandolinje k =
        LaesPRKommandolinje({"QuarelPR2014", "/W=4", "/M=2.00", "/X=2.09", "/O=ABC", "/K=" + fil_});
    hoved_ = std::make_unique<PRHoved>(k, InitStier(k));
    hoved_->Svartid = 400;
    hoved_->HoldLiv = [this] {
      if (attrap_) attrap_->Poll();
    };
    return hoved_;
  }
  bool Set(const std::string& del) const {
    for (const auto& s : ui_.shown)
      if (s.text.find(del) != std::string::npos) return true;
    return false;
  }
  std::unique_ptr<TPrvdPRKundeObj> Gemt() const { return LaesPRKundeBlok(fil_); }

  quarel::testing::IsolatedFolders folders_;
  quarel::testing::ScopedEnv runtime_{"XDG_RUNTIME_DIR", folders_.root() + "/run"};
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
  std::string mappe_ = folders_.root() + "/data/2014";
  std::string fil_ = mappe_ + "/1234.4D1";
  std::unique_ptr<SkattemodulAttrap> attrap_;
  std::unique_ptr<PRHoved> hoved_;
};

TEST_F(PRHovedTest, AFileWithoutAccountsOpensEmptyAndTheCloseSavesThemStampedEvenWithNoTaxModule) {
  testutil::SkrivPRKunde(fil_, 2);
  ASSERT_EQ(Hoved()->AabnKunde(), 0);
  EXPECT_TRUE(hoved_->KundeAaben);
  EXPECT_EQ(hoved_->Titel(), "Quarel:Zori 2014 Regnskabsmodul    Fil: 1234.4D1 (Jens Ærø)");
  EXPECT_EQ(Gemt(), nullptr);
  hoved_->Luk();
  EXPECT_TRUE(Set(kIkkeAktiv));
  const auto blok = Gemt();
  ASSERT_NE(blok, nullptr);
  EXPECT_EQ(blok->GetRKunde().Version, 220);
  EXPECT_EQ(blok->GetRKunde().RetOpr, "ABC");
  EXPECT_EQ(blok->GetRKunde().RetDato, base::TodayDayNo());
  std::array<std::int16_t, 10> v{};
  ASSERT_TRUE(cd::ReadPrvdStreamVersions(fil_, v));
  EXPECT_EQ(v[6], 220);
}

TEST_F(PRHovedTest, TheBlockVersionOfTheHeaderDecidesWhetherTheCustomerOpens) {
  for (const int version : {151, 152}) {
    ui_.shown.clear();
    quarel::testing::writeFileBytes(
        fil_, tb::CustomerFile(version, {{"PRKUNDE", tb::PRBlockRecord(tb::CustomerRecord(151, 151))}}));
    testutil::SkrivPRKunde(fil_, 2);
    const int kode = Hoved()->AabnKunde();
    if (version == 151) {
      EXPECT_EQ(kode, 0);
      EXPECT_TRUE(ui_.shown.empty());
    } else {
      EXPECT_EQ(kode, 18);
      EXPECT_TRUE(Set(fil_ + ": PR-data er fundet i version 152, og understøttes ikke af denne version af "
                             "Regnskabsmodulet."));
    }
  }
  fs::remove(fil_);
  EXPECT_EQ(Hoved()->AabnKunde(), 18);
  EXPECT_TRUE(Set("Filen " + fil_ + " er ikke fundet i InitValgtKunde."));
}

TEST_F(PRHovedTest, LastYearsAccountsAreOfferedAndRolledOverOnYes) {
  const std::string sidste = folders_.root() + "/data/2013/1234.3D1";
  fs::create_directories(fs::path(sidste).parent_path());
  {
    TPrvdPRKundeObj blok;
    auto loen = std::make_unique<TLonIndkObj>();
    loen->SkNr = 202;
    loen->SetIndkomst(1, 10000);
    loen->SetIndkomst(2, 8000);
    TilfoejPost(*blok.GetRKunde().GetPerson(1).LonIndkList, std::move(loen));
    ASSERT_TRUE(GemPRKundeBlok(sidste, blok));
  }
  testutil::SkrivPRKunde(fil_, 2);
  const std::string foer = quarel::testing::readFileBytes(fil_);
  ui_.queueAnswer(platform::Answer::No);
  ASSERT_EQ(Hoved()->AabnKunde(), 0);
  EXPECT_TRUE(Set("Der findes regnskabsdata til denne kunde fra sidste år."));
  EXPECT_EQ(quarel::testing::readFileBytes(fil_), foer);

  ui_.queueAnswer(platform::Answer::Yes);
  ASSERT_EQ(Hoved()->AabnKunde(), 0);
  const auto blok = Gemt();
  ASSERT_NE(blok, nullptr);
  const auto* l = ItemAt<TLonIndkObj>(blok->GetRKunde().GetPerson(1).LonIndkList.get(), 1);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->GetIndkomst(1), 0);
  EXPECT_EQ(l->GetIndkomst(2), 10000);
  const auto o = cd::LaesOverfoersel(fil_);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->SidstePR.GetValue(), sidste);
}

// A customer of the business module: its business (unique number 5) stays linked through the roll-over, so
// that neither the roll-over nor the next opening adds a second line for it.
TEST_F(PRHovedTest, TheRollOverKeepsTheBusinessLinksAndTheNextOpeningAddsNoSecondLine) {
  testutil::SkrivSidsteAarsVirkLinje(folders_.root() + "/data/2013/1234.3D1", 5, "Tømreren", 200'000);
  testutil::SkrivPRKunde(fil_, 2);
  testutil::SkrivVirksomhed(fil_, 5, "Tømreren");
  const auto Linjer = [this] {
    std::vector<std::pair<int, std::string>> l;
    const auto blok = Gemt();
    EXPECT_NE(blok, nullptr);
    if (blok == nullptr) return l;
    const base::TObjList& liste = *blok->GetRKunde().VirkTalListe;
    for (std::int32_t i = 0; i < liste.Count(); ++i) {
      const auto& v = liste.ItemAs<TVirkTalObj>(i);
      l.emplace_back(v.UnikNr, v.Tekst);
    }
    return l;
  };
  const std::vector<std::pair<int, std::string>> enLinje = {{5, "Tømreren"}};
  ui_.queueAnswer(platform::Answer::Yes);
  ASSERT_EQ(Hoved()->AabnKunde(), 0);
  ASSERT_TRUE(Set("Der findes regnskabsdata til denne kunde fra sidste år."));
  EXPECT_EQ(Linjer(), enLinje);
  EXPECT_EQ(Gemt()->GetRKunde().VirkTalListe->ItemAs<TVirkTalObj>(0).GetTal(2, TVirkTalObj::Tal::kFormue), 200'000);
  hoved_.reset();
  ASSERT_EQ(Hoved()->AabnKunde(), 0);
  hoved_->GemPRKunde();
  EXPECT_EQ(Linjer(), enLinje);
}

// The securities program's block damaged (a holding of a class no loader knows): told in Danish, the
// customer opens without it, and the block stays in the file byte for byte through the saves.
TEST_F(PRHovedTest, ADamagedSecuritiesBlockIsToldTheCustomerOpensAndTheBlockStaysAsItWas) {
  std::string blok = tb::Anlaeg2PRBlock(430, {tb::APAktieRecord(430)});
  const std::size_t id = blok.find(tb::U16(TAPAktieObj::kRegId));
  ASSERT_NE(id, std::string::npos);
  blok.replace(id, 2, tb::U16(0xFFFF));
  quarel::testing::writeFileBytes(fil_, tb::CustomerFile(220, {{"ANLAEG2PR", blok}}));
  testutil::SkrivPRKunde(fil_, 2);
  {
    std::unique_ptr<cd::TPrvdSkatKundeObj> skat = cd::LaesSkatKundeBlok(fil_);
    ASSERT_NE(skat, nullptr);
    skat->AnlaegActive = 1;
    ASSERT_TRUE(cd::GemSkatKundeBlok(fil_, *skat));
  }
  ASSERT_NE(quarel::testing::readFileBytes(fil_).find(blok), std::string::npos);
  ASSERT_EQ(Hoved()->AabnKunde(), 0);
  EXPECT_TRUE(hoved_->KundeAaben);
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown.front().kind, platform::MessageKind::Error);
  EXPECT_EQ(ui_.shown.front().text,
            "Værdipapirprogrammets data (ANLAEG2PR) i kundefilen " + fil_ +
                " er beskadiget og kan ikke læses.\r\n\r\nKunden åbnes uden beholdningerne fra "
                "værdipapirprogrammet; dataene bliver stående i kundefilen, som de er.");
  EXPECT_TRUE(hoved_->GemPRKunde());
  EXPECT_TRUE(hoved_->Luk());
  EXPECT_NE(quarel::testing::readFileBytes(fil_).find(blok), std::string::npos);
  EXPECT_EQ(hoved_->Slutkode(), 0);
}

TEST_F(PRHovedTest, AnUndividedEstateIsWarnedOf) {
  testutil::SkrivPRKunde(fil_, 1, [](cd::StamdataRecType& sd) {
    sd.SetDodPerson(2);
    sd.SetDodSkifte(2);
  });
  ASSERT_EQ(Hoved()->AabnKunde(), 0);
  EXPECT_TRUE(Set("Uskiftet bo håndteres ikke korrekt af Regnskabsmodulet!"));
}

TEST_F(PRHovedTest, TheCloseKeepsTheResidualTaxTheTaxModuleCalculatedAndLeavesItsLock) {
  testutil::SkrivPRKunde(fil_, 2);
  const std::string laas = mappe_ + "/1234.LCK";
  ASSERT_TRUE(cd::TagKundeLaas("1234", laas, false, true));
  attrap_ = std::make_unique<SkattemodulAttrap>(fil_, Svar::Beregnet);
  ASSERT_EQ(Hoved()->AabnKunde(), 0);
  hoved_->Luk();
  EXPECT_EQ(attrap_->Anmodninger(), 1);
  EXPECT_TRUE(ui_.shown.empty()) << ui_.shown.front().text;
  const auto blok = Gemt();
  ASSERT_NE(blok, nullptr);
  EXPECT_DOUBLE_EQ(blok->GetRKunde().NuAarTal->GetTal(1, kRestskat), 12'345.67);
  EXPECT_TRUE(fs::exists(laas));
  EXPECT_TRUE(cd::HolderKundeLaas(laas));
  cd::FrigivKundeLaas(laas);
}

TEST_F(PRHovedTest, TheCloseBuildsEachPersonsStatementsIntoThisYearsFigures) {
  testutil::SkrivPRKunde(fil_, 1);
  attrap_ = std::make_unique<SkattemodulAttrap>(fil_, Svar::Beregnet);
  ASSERT_EQ(Hoved()->AabnKunde(), 0);
  for (int p = 1; p <= 2; ++p) {
    auto& loen = TilfoejPost(*hoved_->Kunde().GetPerson(p).LonIndkList, std::make_unique<TLonIndkObj>());
    loen.SkNr = 202;
    loen.Tekst = "Løn";
    loen.SetIndkomst(1, 1000.0 * p);
  }
  hoved_->Luk();
  EXPECT_TRUE(ui_.shown.empty()) << ui_.shown.front().text;  // the capital explanations balance
  const auto blok = Gemt();
  ASSERT_NE(blok, nullptr);
  const TExAarTalObj& nu = *blok->GetRKunde().NuAarTal;
  // The salary is spent: the computed consumption is this year's private consumption.
  EXPECT_EQ(nu.GetTal(1, 41), 1000);  // PrivForbrug1
  EXPECT_EQ(nu.GetTal(2, 41), 2000);
  EXPECT_DOUBLE_EQ(nu.GetTal(1, kRestskat), 12'345.67);
}

TEST_F(PRHovedTest, AnAnswerThatIsNoCalculationOrNoneOfTheTaxModulesEndsWithItsMessage) {
  struct Tilfaelde {
    Svar svar;
    const char* besked;
  };
  for (const Tilfaelde& t : {Tilfaelde{Svar::IkkeBeregnet, "Resultat fra beregningsmodul: Beregning ikke foretaget!"},
                             Tilfaelde{Svar::Tavs, kIkkeAktiv}, Tilfaelde{Svar::FremmedAfsender, kIkkeAktiv},
                             Tilfaelde{Svar::AndenForbindelse, kIkkeAktiv}}) {
    ui_.shown.clear();
    testutil::SkrivPRKunde(fil_, 2);
    // The module's own listener, where an answer on another connection arrives.
    platform::ChannelServer egen(platform::joinPath(platform::channelFolder(), "QuarelPR2014.999999998.sock"),
                                 [this](const platform::ChannelMessage& m) {
                                   hoved_->ModtagSkaermSvar(m);
                                   return std::optional<platform::ChannelMessage>();
                                 });
    attrap_ = std::make_unique<SkattemodulAttrap>(fil_, t.svar);
    attrap_->AndenSocket = egen.socketPath();
    ASSERT_EQ(Hoved()->AabnKunde(), 0);
    hoved_->HoldLiv = [this, &egen] {
      attrap_->Poll();
      egen.poll();
    };
    const auto start = std::chrono::steady_clock::now();
    hoved_->Luk();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(Set(t.besked)) << t.besked;
    // The close saved all the same, without this year's figures.
    const auto blok = Gemt();
    ASSERT_NE(blok, nullptr);
    EXPECT_EQ(blok->GetRKunde().NuAarTal->GetTal(1, kRestskat), 0);
    attrap_.reset();
    fs::remove(fil_);
  }
}

// The close's one step fails (the tax data unreadable, or the file no container any more): nothing is
// transferred and no calculation asked for; the message asks whether to end all the same, and a module
// ended so says that it failed.
TEST_F(PRHovedTest, ACloseWhoseSaveFailsTransfersNothingAndAsksWhetherToEndAllTheSame) {
  struct Tilfaelde {
    const char* hvad;
    std::function<std::string(std::string)> oedelaeg;
  };
  const Tilfaelde tabel[] = {
      {"tax data unreadable",
       [](std::string bytes) {
         const std::size_t navn = bytes.find("SKATKUNDE");
         EXPECT_NE(navn, std::string::npos);
         bytes[navn - 4] = '\xFF';
         bytes[navn - 3] = '\xFF';
         return bytes;
       }},
      {"no container", [](const std::string&) { return std::string("ikke en kundefil"); }},
  };
  for (const Tilfaelde& t : tabel) {
    SCOPED_TRACE(t.hvad);
    for (const platform::Answer svar : {platform::Answer::No, platform::Answer::Yes}) {
      ui_.shown.clear();
      fs::remove(fil_);
      testutil::SkrivPRKunde(fil_, 2);
      attrap_ = std::make_unique<SkattemodulAttrap>(fil_, Svar::Beregnet);
      ASSERT_EQ(Hoved()->AabnKunde(), 0);
      hoved_->Kunde().ValgtArbejdsplan = "Plan A";
      const std::string oedelagt = t.oedelaeg(quarel::testing::readFileBytes(fil_));
      quarel::testing::writeFileBytes(fil_, oedelagt);
      ui_.queueAnswer(svar);
      EXPECT_EQ(hoved_->Luk(), svar == platform::Answer::Yes);
      EXPECT_EQ(attrap_->Anmodninger(), 0);
      EXPECT_EQ(quarel::testing::readFileBytes(fil_), oedelagt);
      ASSERT_EQ(ui_.shown.size(), 1u);
      EXPECT_TRUE(ui_.shown.front().question);
      EXPECT_EQ(ui_.shown.front().kind, platform::MessageKind::Error);
      EXPECT_TRUE(Set("Regnskabsdata er ikke gemt, og intet er overført til Skattemodulet.\r\n\r\nØnskes "
                      "Regnskabsmodulet alligevel afsluttet?"));
      EXPECT_EQ(hoved_->Slutkode(), svar == platform::Answer::Yes ? 1 : 0);
      hoved_.reset();
      attrap_.reset();
    }
  }
  // The session's end asks nothing: the module ends, and says that it failed.
  ui_.shown.clear();
  fs::remove(fil_);
  testutil::SkrivPRKunde(fil_, 2);
  ASSERT_EQ(Hoved()->AabnKunde(), 0);
  quarel::testing::writeFileBytes(fil_, "ikke en kundefil");
  EXPECT_TRUE(hoved_->Luk(false));
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_FALSE(ui_.shown.front().question);
  EXPECT_EQ(hoved_->Slutkode(), 1);
}

// A customer named and never opened ends the module with the code of a refused start.
TEST_F(PRHovedTest, ACustomerNeverOpenedEndsWithTheCodeOfARefusedStart) {
  testutil::SkrivPRKunde(fil_, 2);
  EXPECT_EQ(Hoved()->Slutkode(), 18);
  ASSERT_EQ(hoved_->AabnKunde(), 0);
  EXPECT_EQ(hoved_->Slutkode(), 0);
}

// The close at any file call that goes wrong (an input/output error, a disk gone, a kill, a torn write):
// the customer file is the old one or the new one whole, the accounts beside the figures they give in
// the tax data.
TEST_F(PRHovedTest, TheCloseFailingAtAnyFileCallLeavesTheFileOldOrWholeNew) {
  testutil::SkrivPRKunde(fil_, 2);
  ASSERT_EQ(Hoved()->AabnKunde(), 0);
  const std::string gammel = quarel::testing::readFileBytes(fil_);
  const int kald = quarel::testing::RunAtEveryFileCall(
      [&] {
        quarel::testing::writeFileBytes(fil_, gammel);
        base::TObjList& loen = *hoved_->Kunde().GetPerson(1).LonIndkList;
        loen.Clear();
        auto& l = TilfoejPost(loen, std::make_unique<TLonIndkObj>());
        l.SkNr = 202;
        l.Tekst = "Løn";
        l.SetIndkomst(1, 250'000);
        ui_.shown.clear();
        ui_.queueAnswer(platform::Answer::No);
      },
      [&] { return hoved_->Luk() && !Set("ikke gemt"); },
      [&](const quarel::testing::FaultRun& r) {
        const std::string nu = quarel::testing::readFileBytes(fil_);
        if (nu == gammel) return;
        EXPECT_FALSE(r.reported) << r.call;
        const auto blok = Gemt();
        ASSERT_NE(blok, nullptr) << r.call;
        const auto* l = ItemAt<TLonIndkObj>(blok->GetRKunde().GetPerson(1).LonIndkList.get(), 1);
        ASSERT_NE(l, nullptr) << r.call;
        EXPECT_EQ(l->GetIndkomst(1), 250'000) << r.call;
        auto omr = std::make_unique<cd::Beregningsomraader>();
        const cd::OmraaderIBrug brug(*omr);
        cd::LaesSkatKundeTilSkattePost(fil_, omr->skatRec);
        EXPECT_EQ(omr->skatRec.Beloeb("1201", 1, 1), 250'000) << r.call;
      });
  EXPECT_GT(kald, 0);
}

TEST_F(PRHovedTest, AFailedSaveIsToldAndTheDataStayInMemory) {
  testutil::SkrivPRKunde(fil_, 2);
  ASSERT_EQ(Hoved()->AabnKunde(), 0);
  hoved_->Kunde().ValgtArbejdsplan = "Plan A";
  // The file is no container any more: nothing can be written into it.
  const std::string bytes = quarel::testing::readFileBytes(fil_);
  quarel::testing::writeFileBytes(fil_, "ikke en kundefil");
  EXPECT_FALSE(hoved_->GemPRKunde());
  quarel::testing::writeFileBytes(fil_, bytes);
  EXPECT_TRUE(Set("Regnskabsdata kunne ikke gemmes i kundefilen."));
  EXPECT_EQ(hoved_->Kunde().ValgtArbejdsplan, "Plan A");
  EXPECT_TRUE(hoved_->GemPRKunde());
  EXPECT_EQ(Gemt()->GetRKunde().ValgtArbejdsplan, "Plan A");
}

TEST_F(PRHovedTest, AScreenRequestDisablesTheWindowUntilItsOwnAnswerOrTheTaxModulesEnd) {
  testutil::SkrivPRKunde(fil_, 2);
  bool aktiv = true;
  int ejendom = 0;
  RegistrerPRVindue("miEjendom", [&ejendom](int) { ++ejendom; });
  ASSERT_EQ(Hoved()->AabnKunde(), 0);
  hoved_->SaetAktiv = [&aktiv](bool a) { aktiv = a; };
  // No tax module takes it: nothing waits.
  EXPECT_EQ(hoved_->VisSkatSkaerm(kSkaermEjendom), 0u);
  EXPECT_TRUE(aktiv);

  attrap_ = std::make_unique<SkattemodulAttrap>(fil_, Svar::Tavs);
  platform::ChannelServer egen(platform::joinPath(platform::channelFolder(), "QuarelPR2014.999999998.sock"),
                               [this](const platform::ChannelMessage& m) {
                                 hoved_->ModtagSkaermSvar(m);
                                 return std::optional<platform::ChannelMessage>();
                               });
  const std::uint32_t id = hoved_->VisSkatSkaerm(kSkaermEjendom);
  ASSERT_NE(id, 0u);
  EXPECT_FALSE(aktiv);
  // An answer with another id changes nothing.
  attrap_->SvarSkaerm(kSkaermEjendom, id + 1, egen.socketPath());
  for (int i = 0; i < 20; ++i) egen.poll();
  EXPECT_FALSE(aktiv);
  EXPECT_EQ(ejendom, 0);
  attrap_->SvarSkaerm(kSkaermEjendom, id, egen.socketPath());
  for (int i = 0; i < 20 && !aktiv; ++i) egen.poll();
  EXPECT_TRUE(aktiv);
  EXPECT_EQ(ejendom, 1);

  // While the tax module runs, the request waits for its answer however long the user stays in its screen.
  const std::uint32_t id2 = hoved_->VisSkatSkaerm(kSkaermEjendom);
  EXPECT_FALSE(aktiv);
  EXPECT_TRUE(hoved_->VentPaaSkaerm(id2));
  EXPECT_FALSE(aktiv);
  attrap_->SvarSkaerm(kSkaermEjendom, id2, egen.socketPath());
  for (int i = 0; i < 20 && !aktiv; ++i) egen.poll();
  EXPECT_TRUE(aktiv);
  EXPECT_EQ(ejendom, 2);
  EXPECT_FALSE(hoved_->VentPaaSkaerm(id2));
  // A tax module that ends without answering: the window is enabled again, and nothing opens.
  const std::uint32_t id3 = hoved_->VisSkatSkaerm(kSkaermEjendom);
  EXPECT_FALSE(aktiv);
  attrap_.reset();
  EXPECT_FALSE(hoved_->VentPaaSkaerm(id3));
  EXPECT_TRUE(aktiv);
  EXPECT_EQ(ejendom, 2);
  FjernPRVindue("miEjendom");
}

TEST_F(PRHovedTest, ThePersonOfAnInputWindowAndWhatTheCommandsNeed) {
  testutil::SkrivPRKunde(fil_, 1);
  std::vector<int> aabnet;
  int lukket = 0;
  RegistrerPRVindue("miIndkomst", [&aabnet](int p) { aabnet.push_back(p); });
  ASSERT_EQ(Hoved()->AabnKunde(), 0);
  hoved_->LukAabentVindue = [&lukket](const std::string& k) { lukket += k == "miIndkomst"; };
  int valg = 2;
  hoved_->PersonValg = [&valg](const std::string& n1, const std::string& n2) {
    EXPECT_EQ(n1, "Jens Ærø");
    EXPECT_EQ(n2, "Hanne Ærø");
    return valg;
  };
  EXPECT_TRUE(hoved_->AabnVindue("miIndkomst"));
  // Cancelling the chooser closes the window that was open and opens none.
  valg = 0;
  EXPECT_FALSE(hoved_->AabnVindue("miIndkomst"));
  EXPECT_EQ(aabnet, std::vector<int>{2});
  EXPECT_EQ(lukket, 2);
  EXPECT_TRUE(hoved_->KanImportereR75(2));

  // No printer: the statements say so.
  hoved_->HarPrinter = [] { return false; };
  EXPECT_FALSE(hoved_->KontrollerPrinter());
  EXPECT_TRUE(Set("Der er endnu ikke valgt en standardprinter"));

  // One person: no chooser.
  testutil::SkrivPRKunde(fil_, 2);
  ASSERT_EQ(Hoved()->AabnKunde(), 0);
  hoved_->PersonValg = [](const std::string&, const std::string&) -> int {
    ADD_FAILURE() << "the chooser was shown";
    return 0;
  };
  EXPECT_TRUE(hoved_->AabnVindue("miIndkomst"));
  EXPECT_EQ(aabnet.back(), 1);
  EXPECT_FALSE(hoved_->KanImportereR75(2));
  EXPECT_TRUE(hoved_->KanImportereR75(1));
  FjernPRVindue("miIndkomst");
}

// The R75 command: without the installation's mapping file its message and nothing starts; with it the
// viewer's salary line is stored for the person and saved, the window disabled while the viewer runs.
TEST_F(PRHovedTest, TheR75ImportStoresTheViewersResultForThePersonAndSavesIt) {
  testutil::SkrivPRKunde(fil_, 1);
  ASSERT_EQ(Hoved()->AabnKunde(), 0);
  std::vector<bool> skjult;
  hoved_->SkjulUnderViewer = [&skjult](bool s) { skjult.push_back(s); };
  EXPECT_FALSE(hoved_->ImporterR75(1));
  EXPECT_TRUE(Set("R75PRMapping.xml findes ikke"));
  EXPECT_TRUE(skjult.empty());

  quarel::testing::writeFileBytes(folders_.settings() + "/R75PRFelter.xml",
                                  "<R75Felter><Gruppe shortName=\"PIIND\"><Felt id=\"202\"/></Gruppe></R75Felter>");
  quarel::testing::writeFileBytes(folders_.settings() + "/R75PRMapping.xml", "<R75Mappings/>");
  const std::string svar = folders_.root() + "/svar.xml";
  quarel::testing::writeFileBytes(
      svar,
      "<R75Import><Sekvens gruppe=\"35\"><SekvensIdentifikation><Identifikationer>"
      "<Identifikation kvalifikator=\"ABG\"><Navn>Firma A/S</Navn><Identifikator>12345678</Identifikator>"
      "</Identifikation></Identifikationer></SekvensIdentifikation>"
      "<Felter><Felt navn=\"202\"><Beloeb beloeb=\"300000\"/></Felt></Felter></Sekvens></R75Import>");
  quarel::testing::ScopedEnv optag{"QUAREL_OPTAG", folders_.root() + "/argumenter.txt"};
  quarel::testing::ScopedEnv resultat{"QUAREL_R75_RESULTAT", svar};
  quarel::testing::InstallerR75Viewer(folders_.program());
  ui_.shown.clear();
  ASSERT_TRUE(hoved_->ImporterR75(1));
  EXPECT_EQ(skjult, (std::vector<bool>{true, false}));
  EXPECT_NE(quarel::testing::readFileBytes(folders_.root() + "/argumenter.txt").find("1505601234"), std::string::npos);
  // Nothing to take away yet: no question.
  EXPECT_TRUE(ui_.shown.empty()) << ui_.shown.front().text;
  const auto Loen = [this] {
    std::vector<std::pair<std::string, double>> l;
    const std::unique_ptr<TPrvdPRKundeObj> blok = Gemt();
    const base::TObjList& liste = *blok->GetRKunde().GetPerson(1).LonIndkList;
    for (int i = 1; i < liste.Count(); ++i) {
      const auto& linje = liste.ItemAs<TLonIndkObj>(i);
      l.emplace_back(linje.Tekst, linje.Indkomst[1]);
    }
    return l;
  };
  EXPECT_EQ(Loen(), (std::vector<std::pair<std::string, double>>{{"Firma A/S", 300000}}));

  // A line of the user's own beside the imported one: the next import asks first, as it takes both.
  auto& egen = TilfoejPost(*hoved_->Kunde().GetPerson(1).LonIndkList, std::make_unique<TLonIndkObj>());
  egen.SkNr = 202;
  egen.Tekst = "Udenlandsk arbejdsgiver";
  egen.SetIndkomst(1, 50000);
  ASSERT_TRUE(hoved_->GemPRKunde());
  const auto begge = Loen();
  for (const platform::Answer besvarelse : {platform::Answer::No, platform::Answer::Yes}) {
    ui_.shown.clear();
    skjult.clear();
    ui_.queueAnswer(besvarelse);
    EXPECT_EQ(hoved_->ImporterR75(1), besvarelse == platform::Answer::Yes);
    ASSERT_FALSE(ui_.shown.empty());
    EXPECT_TRUE(ui_.shown.front().question);
    EXPECT_EQ(ui_.shown.front().text,
              "Importen fra Skattemappen erstatter årets beløb for Jens Ærø i lønindkomst, oplysningssedler, "
              "jubilæumsgratialer, genvundne afskrivninger, personalegoder, fradrag og søindkomst.\r\nLinier uden "
              "beløb fra sidste år slettes, også linier, der er tastet ind.\r\n\r\nØnskes data importeret fra "
              "Skattemappen?");
    if (besvarelse == platform::Answer::No) {
      EXPECT_TRUE(skjult.empty()) << "the viewer never ran";
      EXPECT_EQ(Loen(), begge);
    }
  }
  EXPECT_EQ(Loen(), (std::vector<std::pair<std::string, double>>{{"Firma A/S", 300000}}));
}

}  // namespace
}  // namespace quarel::accounting
