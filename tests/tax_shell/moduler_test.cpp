// The calculation wrapper, the accounting module's requests by the message channel, the sibling modules
// started and waited for, and the other years' programs.

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "base/settings.h"
#include "base/sys_ini.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "platform/codec.h"
#include "platform/file.h"
#include "platform/message_channel.h"
#include "platform/process.h"
#include "shell_miljoe.h"
#include "support/scoped_env.h"
#include "tax_calc/checks/business_scheme_checks.h"
#include "tax_calc/core/calc_context.h"
#include "tax_exchange/skat_til_pr.h"
#include "tax_shell/andre_aar.h"
#include "tax_shell/modulkobling.h"
#include "tax_shell/stoetterutiner.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;
namespace fs = std::filesystem;
namespace kind = platform::channel_kind;
using ScopedEnv = quarel::testing::ScopedEnv;

std::string LaesFil(const std::string& sti) {
  std::ifstream f(sti);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> Linjer(const std::string& tekst) {
  std::vector<std::string> l;
  std::istringstream s(tekst);
  for (std::string linje; std::getline(s, linje);) l.push_back(linje);
  return l;
}

class Moduler : public testutil::ShellMiljoe {
 protected:
  std::string fil;

  void SetUp() override {
    ShellMiljoe::SetUp();
    fs::create_directories(folders.root() + "/run");
  }

  // A single person with a salary, open in the tax module; aendre changes the tax block first.
  void AabnKunde(const std::function<void(cd::TPrvdSkatKundeObj&)>& aendre = {}) {
    Start();
    fil = Data() + "/12345.4D1";
    SkrivKundefil(fil, Enlig(), aendre);
    ASSERT_EQ(model->IndlaesKunde("12345.4D1"), 0);
    ASSERT_TRUE(model->FKundeAaben) << (Viste().empty() ? "" : Viste().front());
    cd::Omraader().skatRec.SetBeloeb("0200", 1, 1, 300'000);
    ASSERT_TRUE(model->GemKunde());
    ui.shown.clear();
  }

  // The stand-in program as the sibling of that name beside the tax module.
  void InstallerSoeskende(const std::string& navn) {
    fs::create_symlink(QUAREL_SOESKENDE, folders.program() + "/" + navn);
  }

  // The tax module's channel, served while a sibling runs.
  std::unique_ptr<platform::ChannelServer> kanal;
  int ubesvarede = 0;  // requests the tax module handled without an answer
  void AabnKanal() {
    kanal = std::make_unique<platform::ChannelServer>([this](const platform::ChannelMessage& m) {
      auto svar = model->HaandterKanalBesked(m);
      if (!svar) ++ubesvarede;
      return svar;
    });
    visning.haendelser = [this] { kanal->poll(); };
  }

  // Sends a request from another thread, as a peer does, and serves the channel until it is answered,
  // or until the tax module has handled it without an answer: then the channel closes its end, as at
  // the peer's time-out, and opens again.
  std::optional<platform::ChannelMessage> Anmod(std::uint16_t art, std::uint32_t kode,
                                                std::uint32_t* id = nullptr) {
    if (!kanal) AabnKanal();
    platform::ChannelMessage anmodning = platform::channelMessage(art, kode);
    anmodning.senderPid = static_cast<std::uint32_t>(::getpid()) + 1;  // as from another program
    if (id != nullptr) *id = anmodning.requestId;
    std::optional<platform::ChannelMessage> svar;
    std::atomic<bool> faerdig = false;
    const int foer = ubesvarede;
    const std::string sokkel = kanal->socketPath();
    std::thread peer([&] {
      svar = platform::channelRequest(sokkel, anmodning, 3000);
      faerdig = true;
    });
    while (!faerdig) {
      if (kanal) {
        kanal->poll();
        // What the module says to a request is sent before the handling returns: nothing is lost.
        if (ubesvarede > foer) kanal.reset();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    peer.join();
    if (!kanal) AabnKanal();
    return svar;
  }
};

// ---- the wrapper

TEST_F(Moduler, WithoutTheBusinessModulesDispositionNothingIsCalculated) {
  AabnKunde([](cd::TPrvdSkatKundeObj& k) {
    k.KundeObj().VirkActive = 1;
    k.KundeObj().DispositionGennemfoert = 0;
  });
  EXPECT_FALSE(model->BeregnOgOpdater(true));
  EXPECT_EQ(Viste(), std::vector<std::string>{"Der kan ikke foretages en skatteberegning før du har lavet en ny "
                                              "overskudsdisponering i Virksomhedsmodulet."});
  EXPECT_FALSE(Hoved.BeregningAktuel);
}

TEST_F(Moduler, BusinessFiguresChangedSinceTheModuleReturnedRefuseAndClearTheDisposition) {
  AabnKunde([](cd::TPrvdSkatKundeObj& k) { k.KundeObj().VirkActive = 1; });
  EXPECT_TRUE(model->BeregnOgOpdater(true)) << (Viste().empty() ? "" : Viste().front());
  EXPECT_TRUE(Hoved.BeregningAktuel);
  EXPECT_TRUE(model->BeregnOgOpdater(false)) << "a current calculation is not run again";

  cd::SkatRecType& rec = cd::Omraader().skatRec;
  rec.SetToggle("0184", 1, tax_calc::KAO);
  rec.SetBeloeb("0217", 1, 1, 12'000);
  EXPECT_FALSE(model->BeregnOgOpdater(true));
  EXPECT_EQ(AntalViste("Der kan ikke foretages en skatteberegning før du har lavet en ny overskudsdisponering"), 1);
  EXPECT_EQ(cd::KundeDataObj()->KundeObj().DispositionGennemfoert, 0);
}

TEST_F(Moduler, TheSnapshotComparisonAndTheRecordedRate) {
  Start();
  cd::Omraader().stamdata = Enlig();
  NulstilHeleSkatteRecord();
  TModulkobling* kobling = AktuelModulkobling();
  ASSERT_NE(kobling, nullptr);
  cd::TSKundeObj& k = cd::KundeDataObj()->KundeObj();
  cd::SkatRecType& rec = cd::Omraader().skatRec;
  k.VirkActive = 1;
  k.DispositionGennemfoert = 1;
  kobling->GemPersonSnapshot();

  rec.SetToggle("0184", 1, tax_calc::VSO);
  rec.SetBeloeb("0217", 1, 1, 5'000);
  EXPECT_FALSE(kobling->VirkBeloebAendret()) << "without KAO the figures are not compared";
  rec.SetToggle("0184", 2, tax_calc::KAO);
  EXPECT_TRUE(kobling->VirkBeloebAendret()) << "either person's KAO makes the test";
  kobling->GemPersonSnapshot();
  EXPECT_FALSE(kobling->VirkBeloebAendret());
  k.VirkActive = 0;
  rec.SetBeloeb("0217", 1, 1, 6'000);
  EXPECT_FALSE(kobling->VirkBeloebAendret()) << "only for a customer of the business module";

  k.VirkActive = 1;
  rec.SetToggle("0184", 1, tax_calc::VSO);
  k.VirkSkattesats = 24.5;
  kobling->KontrollerVirkSats();
  EXPECT_EQ(k.DispositionGennemfoert, 1);
  k.VirkSkattesats = 25.0;
  kobling->KontrollerVirkSats();
  EXPECT_EQ(k.DispositionGennemfoert, 0);
}

TEST(FeltListe, NumbersJoinedWithOgAndAFullStop) {
  const int seks[] = {1, 2, 3, 4, 5, 6};
  const int to[] = {1, 2};
  const int en[] = {7};
  EXPECT_EQ(FeltListeTekst(seks), "1, 2, 3, 4, 5 og 6.");
  EXPECT_EQ(FeltListeTekst(to), "1 og 2.");
  EXPECT_EQ(FeltListeTekst(en), "7.");
  EXPECT_TRUE(ErVirksomhedsmodulFelt(1960));
  EXPECT_TRUE(ErVirksomhedsmodulFeltTekst("438"));
  EXPECT_FALSE(ErVirksomhedsmodulFeltTekst("438x"));
  EXPECT_FALSE(ErVirksomhedsmodulFelt(200));
  EXPECT_EQ(VirksomhedsordningNavn(2), "Kapitalafkastordning (KAO)");
  EXPECT_EQ(VirksomhedsordningNavn(0), "ikke angivet");
}

// ---- the calculation request

TEST_F(Moduler, ACalculationRequestReloadsCalculatesWritesTheResultsAndAnswers361) {
  AabnKunde();
  // The sender has changed the file: the request calculates what the file holds now.
  cd::Omraader().skatRec.SetBeloeb("0200", 1, 1, 0);
  Hoved.BeregningAktuel = true;
  std::uint32_t id = 0;
  const auto svar = Anmod(kind::kBeregning, 144, &id);
  ASSERT_TRUE(svar) << (Viste().empty() ? "" : Viste().front());
  EXPECT_EQ(svar->code, 361u);
  EXPECT_EQ(svar->requestId, id);
  EXPECT_EQ(cd::Omraader().skatRec.Beloeb("0200", 1, 1), 300'000);

  const auto blok = tax_exchange::LaesSkPrBlok(fil);
  ASSERT_TRUE(blok);
  tax_exchange::SkatTilPRRec r{};
  blok->GetSkPr().GetResultater(r);
  EXPECT_EQ(r[0], 4);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r[1]), 4), "2014");
  double version = 0;
  std::memcpy(&version, &r[13], sizeof version);
  EXPECT_EQ(version, 2.02);
  EXPECT_TRUE(std::any_of(r.begin() + 21, r.begin() + 589, [](std::uint8_t b) { return b != 0; }))
      << "person 1's block holds the calculation";

  // The fixed twin of the message behaves the same and answers with its own kind.
  const auto fast = Anmod(kind::kBeregningFast, 144);
  ASSERT_TRUE(fast);
  EXPECT_EQ(fast->kind, kind::kBeregningFast);
  EXPECT_EQ(fast->code, 361u);
}

TEST_F(Moduler, ARequestThatCannotBeCalculatedIsAnswered344AndWritesNoResults) {
  AabnKunde([](cd::TPrvdSkatKundeObj& k) {
    k.KundeObj().VirkActive = 1;
    k.KundeObj().DispositionGennemfoert = 0;
  });
  auto svar = Anmod(kind::kBeregning, 144);
  ASSERT_TRUE(svar);
  EXPECT_EQ(svar->code, 344u);
  EXPECT_FALSE(tax_exchange::LaesSkPrBlok(fil));

  // A file that no longer loads: shown, and still answered.
  {
    std::ofstream(fil, std::ios::binary | std::ios::trunc) << std::string(300, '\x7f');
  }
  svar = Anmod(kind::kBeregning, 144);
  ASSERT_TRUE(svar);
  EXPECT_EQ(svar->code, 344u);
}

TEST_F(Moduler, ABeepAnOwnMessageAndOtherCodesGetNoAnswer) {
  AabnKunde();
  EXPECT_FALSE(Anmod(kind::kBeregning, 678));
  EXPECT_EQ(visning.bip, 1);
  EXPECT_FALSE(Anmod(kind::kBeregning, 131));

  platform::ChannelMessage egen = platform::channelMessage(kind::kBeregning, 144);
  EXPECT_FALSE(model->HaandterKanalBesked(egen)) << "the tax module's own broadcast";
  EXPECT_FALSE(tax_exchange::LaesSkPrBlok(fil));
}

TEST_F(Moduler, APeerOfAnotherUserIsRefusedUnread) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a second user";
  AabnKunde();
  AabnKanal();
  std::vector<unsigned> afvist;
  kanal->setRefusedPeerHandler([&](unsigned uid) { afvist.push_back(uid); });
  // The folder and socket are opened to the other user only for this test.
  const std::string mappe = fs::path(kanal->socketPath()).parent_path().string();
  for (const std::string& m : {folders.root(), folders.root() + "/run", mappe}) ::chmod(m.c_str(), 0755);
  ::chmod(kanal->socketPath().c_str(), 0777);
  // The other user's program is a process of its own, not a fork of this one: a fork of a process with
  // threads may wait for ever on a lock that another thread held.
  ScopedEnv anmod("QUAREL_SOESKENDE_ANMOD", kanal->socketPath());
  ScopedEnv bruger("QUAREL_SOESKENDE_BRUGER", "65534");
  platform::ProcessResult fremmed;
  std::atomic<bool> slut = false;
  std::thread andenBruger([&] {
    fremmed = platform::runProcessAndWait(QUAREL_SOESKENDE, {});
    slut = true;
  });
  // Refused when the server takes the connection, which ends the other program's wait; the bound only
  // keeps a broken server from holding the test.
  const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while ((!slut || afvist.empty()) && std::chrono::steady_clock::now() < frist) {
    kanal->poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  andenBruger.join();
  for (const std::string& m : {folders.root(), mappe}) ::chmod(m.c_str(), 0700);
  EXPECT_EQ(fremmed.exitCode, 0) << "no answer to another user";
  EXPECT_EQ(afvist, std::vector<unsigned>{65534});
  EXPECT_FALSE(tax_exchange::LaesSkPrBlok(fil));
}

// ---- the screen and reopen requests

TEST_F(Moduler, ScreenRequestsShowTheirWindowAndAreAnsweredByABroadcast) {
  AabnKunde();
  InstallerSoeskende("QuarelPR2014");
  const std::string svarFil = folders.root() + "/svar";
  ScopedEnv lyt("QUAREL_SOESKENDE_LYT", "1");
  ScopedEnv svar("QUAREL_SOESKENDE_SVAR", svarFil);
  bool modal = false;
  visning.vedAktieVindue = [&] { modal = model->FAktieIndModal; };
  struct Tilfaelde {
    std::uint32_t anmodning, svar;
    int aktieVist;
  };
  // The properties, and the two share-income requests, the second answered 3529.
  for (const Tilfaelde t : {Tilfaelde{3526, 3526, 0}, Tilfaelde{3527, 3527, 1}, Tilfaelde{3528, 3529, 2}}) {
    SCOPED_TRACE(t.anmodning);
    fs::remove(svarFil);
    platform::ProcessResult lytter;
    std::thread accounting([&] { lytter = platform::runProcessAndWait(QUAREL_SOESKENDE, {}); });
    while (platform::channelPeers("QuarelPR2014").empty())
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    platform::ChannelMessage anmodning = platform::channelMessage(kind::kVisSkaerm, 144 * 65536 + t.anmodning);
    anmodning.senderPid = 1;  // from another program
    EXPECT_FALSE(model->HaandterKanalBesked(anmodning));
    accounting.join();
    EXPECT_EQ(lytter.exitCode, 0);
    EXPECT_EQ(LaesFil(svarFil), std::to_string(361 * 65536 + t.svar) + " " + std::to_string(anmodning.requestId));
    EXPECT_EQ(visning.aktieVist, t.aktieVist);
    EXPECT_EQ(cd::KundeDataObj()->PRActive, t.aktieVist > 0 ? 1 : 0) << "the share requests set the link";
  }
  EXPECT_TRUE(modal);
  EXPECT_FALSE(model->FAktieIndModal);

  platform::ChannelMessage anmodning = platform::channelMessage(kind::kVisSkaerm, 143 * 65536 + 3527);
  anmodning.senderPid = 1;
  model->HaandterKanalBesked(anmodning);
  EXPECT_EQ(visning.aktieVist, 2) << "the high word must be 144";
}

TEST_F(Moduler, TheReopenRequestOpensTheLastCustomerOnlyWithCode361) {
  Start();
  const std::string sti = Data() + "/12345.4D1";
  SkrivKundefil(sti, Enlig());
  GemGenaabningsKunde("12345.4D1");
  platform::ChannelMessage m = platform::channelMessage(kind::kGenaabn, 360);
  m.senderPid = 1;
  model->HaandterKanalBesked(m);
  EXPECT_FALSE(model->FKundeAaben);
  m.code = 361;
  model->HaandterKanalBesked(m);
  EXPECT_TRUE(model->FKundeAaben);
  EXPECT_EQ(cd::KundeTilstand.ValgtNavn, "12345.4D1");
}

// ---- the sibling modules

TEST_F(Moduler, TheAccountingModuleRunsAndTheCustomerIsReloadedAndLinked) {
  AabnKunde();
  InstallerSoeskende("QuarelPR2014");
  cd::Firma.FirmaNavn = "Revision & Co ApS";
  const std::string argsFil = folders.root() + "/args";
  ScopedEnv args("QUAREL_SOESKENDE_ARGS", argsFil);
  // The module asks for a calculation while the tax module waits for it.
  const std::string svarFil = folders.root() + "/svar";
  ScopedEnv beregn("QUAREL_SOESKENDE_BEREGN", platform::channelProgramName());
  ScopedEnv svar("QUAREL_SOESKENDE_SVAR", svarFil);
  AabnKanal();
  ui.queueAnswer(platform::Answer::Yes);  // not yet linked: data will be replaced
  ui.waitingTexts.clear();

  model->AabnRegnskabsmodul();
  // The save before the start is the module's: no popup of its own.
  EXPECT_EQ(std::count(ui.waitingTexts.begin(), ui.waitingTexts.end(), "Gemmer data - vent et øjeblik..."), 0);
  EXPECT_EQ(LaesFil(svarFil), "361");
  EXPECT_EQ(visning.modulStartet, 1);
  EXPECT_EQ(visning.modulSluttet, 1);
  EXPECT_GE(visning.hovedvindueVist, 1);
  EXPECT_FALSE(model->ModulKoerer);
  EXPECT_EQ(cd::KundeDataObj()->PRActive, 1);
  EXPECT_TRUE(model->IsModified());
  EXPECT_TRUE(model->Menu().synlig.at("mFjernPr"));
  std::vector<std::string> linjer = Linjer(LaesFil(argsFil));
  ASSERT_EQ(linjer.size(), 9u);
  EXPECT_EQ(linjer.back().rfind("/V=", 0), 0u);
  linjer.pop_back();
  EXPECT_EQ(linjer, (std::vector<std::string>{"/0", "/O=", "/K=" + Data() + "/12345.4D1", "/I", "/W=4",
                                              "/T=Revision_&_Co_ApS", "/M=2.00", "/X=2.09"}));
  EXPECT_EQ(Viste().size(), 1u) << "the one question";
  cd::Firma.FirmaNavn.clear();
}

// "Nej" at the close takes back what was typed in the tax module, never what a module saved meanwhile.
TEST_F(Moduler, WhatAModuleSavedStaysWhenTheCustomerIsClosedWithoutSaving) {
  AabnKunde();
  InstallerSoeskende("QuarelVirk2014");
  // The module saves the customer while the tax module waits for it.
  const auto modulGemmer = [this] {
    auto blok = cd::LaesSkatKundeBlok(fil);
    ASSERT_NE(blok, nullptr);
    auto* felt = blok->KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>("0200");
    ASSERT_NE(felt, nullptr);
    felt->GetSpcFelt(1, 1).SetTotal(cd::TSIndObj::XorBeloeb(444'000));
    ASSERT_TRUE(cd::GemSkatKundeBlok(fil, *blok));
  };
  bool gemt = false;
  visning.haendelser = [&] {
    if (!gemt) modulGemmer();
    gemt = true;
  };
  std::uint8_t aendret = 0;
  ASSERT_TRUE(model->StartVirksomhedsmodul(aendret));
  ASSERT_TRUE(gemt);
  EXPECT_EQ(cd::Omraader().skatRec.Beloeb("0200", 1, 1), 444'000) << "the module's figure reloaded";

  // Typed after the module's return, then not saved.
  cd::Omraader().skatRec.SetBeloeb("0200", 1, 1, 1);
  model->SetModified(true);
  ui.queueAnswer(platform::Answer::No);
  ASSERT_TRUE(model->FormClose());
  auto blok = cd::LaesSkatKundeBlok(fil);
  ASSERT_NE(blok, nullptr);
  const auto* felt = blok->KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>("0200");
  EXPECT_EQ(cd::TSIndObj::XorBeloeb(felt->GetSpcFelt(1, 1).GetTotal()), 444'000);
}

TEST_F(Moduler, AModuleThatEndsWithAnErrorIsReloadedButNotLinked) {
  AabnKunde();
  InstallerSoeskende("QuarelPR2014");
  ScopedEnv kode("QUAREL_SOESKENDE_KODE", "3");
  cd::Firma.FirmaNavn.clear();
  const std::string argsFil = folders.root() + "/args";
  ScopedEnv args("QUAREL_SOESKENDE_ARGS", argsFil);
  // What the module wrote is the truth, also when it failed afterwards.
  cd::Omraader().skatRec.SetBeloeb("0200", 1, 1, 1);
  model->SetModified(false);

  model->StartRegnskabsmodul();
  EXPECT_EQ(cd::Omraader().skatRec.Beloeb("0200", 1, 1), 300'000);
  EXPECT_EQ(cd::KundeDataObj()->PRActive, 0);
  EXPECT_FALSE(model->IsModified());
  EXPECT_EQ(Viste(), std::vector<std::string>{"Regnskabsmodulet blev afsluttet med fejl (kode 3)."});
  EXPECT_EQ(Linjer(LaesFil(argsFil)).at(5), "/T=");

  std::uint8_t aendret = 7;
  InstallerSoeskende("QuarelVirk2014");
  EXPECT_FALSE(model->StartVirksomhedsmodul(aendret));
  EXPECT_EQ(aendret, 7) << "the changes byte of a failed run is not taken";
}

TEST_F(Moduler, AMissingProgramAndAnUnnamedCustomerAreRefusedWithTheirBoxes) {
  AabnKunde();
  model->StartRegnskabsmodul();
  const std::string sti = folders.program() + "/QuarelPR2014";
  ASSERT_EQ(Viste().size(), 1u);
  EXPECT_EQ(Viste()[0].rfind("Der opstod en fejl under opstart af " + sti + ".\r\n\r\nCode = ", 0), 0u) << Viste()[0];
  EXPECT_EQ(visning.modulStartet, 0);
  EXPECT_EQ(cd::KundeDataObj()->PRActive, 0);

  // A new customer without a number cannot be saved for the module.
  model->miCloseFileClick();
  model->miNewClick();
  ui.shown.clear();
  InstallerSoeskende("QuarelPR2014");
  ui.queueAnswer(platform::Answer::Yes);
  model->AabnRegnskabsmodul();
  EXPECT_EQ(AntalViste("Regnskabsmodulet kan ikke starte\r\nKunden er ikke blevet tildelt et kundenr."), 1)
      << ::testing::PrintToString(Viste());
  EXPECT_EQ(visning.modulStartet, 0);
}

// ---- other years

TEST_F(Moduler, TheOtherYearsMenuAndTheSwitchWithTheCustomer) {
  AabnKunde();
  for (const char* aar : {"2012", "2013", "2016"}) {
    const std::string mappe = folders.root() + "/Skat" + aar;
    fs::create_directories(mappe);
    const std::string program = mappe + "/QuarelSkat" + aar;
    std::ofstream(program) << "#!/bin/sh\nexit 0\n";
    fs::permissions(program, fs::perms::owner_all);
    base::IniWriteStr(folders.windows() + "/QuarelSkat" + aar + ".INI", "ExePath", "InstalledIn", mappe);
  }
  model->ByggeGaaTilMenu();
  const auto& p = model->AndreAarsProgrammer();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].tekst, "&Quarel:Zori 2012");
  EXPECT_EQ(p[1].tekst, "Q&uarel:Zori 2013");
  EXPECT_EQ(p[2].tekst, "Qu&arel:Zori 2016");
  EXPECT_TRUE(model->Menu().synlig.at("mGoto"));

  EXPECT_EQ(AndetAarsArgumenter("ABC", "12345.4D3", ProgramAarsKode("QuarelSkat2013"), "Revision & Co"),
            (std::vector<std::string>{"/O=ABC", "/K=12345.3D1", "/W=4", "/T=Revision_&_Co", "/R", "/I", "/0"}));
  EXPECT_EQ(AndetAarsArgumenter("ABC", "", '3', ""), (std::vector<std::string>{"/O=ABC", "/T=", "/R", "/I", "/0"}));

  // A program that is gone by the time it is chosen: the box, and this program goes on.
  fs::remove(p[1].sti);
  model->StartAndetAarsProgram(1);
  ASSERT_EQ(Viste().size(), 1u);
  EXPECT_EQ(Viste()[0].rfind("Der opstod en fejl under opstart af " + p[1].sti + ".\r\n\r\nRC = ", 0), 0u);
  EXPECT_EQ(visning.afsluttet, 0);
  EXPECT_EQ(visning.modulSluttet, 1);

  model->StartAndetAarsProgram(0);
  EXPECT_EQ(visning.afsluttet, 1);
}

// ---- support routines

TEST_F(Moduler, PersonsSettingsAndTheShareCommandOfALimitedLiableCustomer) {
  Start();
  ASSERT_TRUE(model->VentPaaPostdata(true));
  cd::Omraader().stamdata = Enlig();
  NulstilHeleSkatteRecord();
  cd::SaetBeregningsParametre();
  EXPECT_EQ(PersonerPaaSelvangivelse(model->BeregningObj()), (std::array<std::uint8_t, 2>{1, 0}));
  EXPECT_EQ(AntalPersoner(3), 2);
  EXPECT_EQ(AntalPersoner(2), 1);

  const std::string ini = folders.settings() + "/Quarel.ini";
  base::IniWriteStr(ini, "R75", "Server", "test");
  EXPECT_TRUE(R75Produktion()) << "the comparison is exact";
  base::IniWriteStr(ini, "R75", "Server", "Test");
  EXPECT_FALSE(R75Produktion());

  MenuGrundlag g;
  g.aaben = true;
  g.begraensetSkattepligtig = true;
  g.aktieFelterTomme = AktieFelterTomme(cd::Omraader().skatRec);
  EXPECT_FALSE(BeregnMenuTilstand(g).aktiv.at("actAktiInd"));
  cd::Omraader().skatRec.SetBeloeb("0501", 2, 2, 100);
  g.aktieFelterTomme = AktieFelterTomme(cd::Omraader().skatRec);
  EXPECT_TRUE(BeregnMenuTilstand(g).aktiv.at("actAktiInd"));
}

}  // namespace
}  // namespace quarel::tax_shell

namespace quarel::tax_shell {
namespace {

TEST(VaerdipapirMenupunkt, TheItemFollowsTheTakeOverAndFallsBackOnTheLink) {
  MenuGrundlag g;
  g.aaben = true;
  g.ikkeGemt = false;
  g.afhaengigVaerdipapir = true;
  MenuTilstand m = BeregnMenuTilstand(g);
  EXPECT_TRUE(m.synlig.at("mAfhaengigAfSPAnlaeg"));
  EXPECT_EQ(m.vaerdipapirTekst, "Fjern afhængighed af V&ærdipapirmodul");

  // A link without a block: the take-over hides the item.
  g.vaerdipapirPunkt = VaerdipapirPunkt{false, false, ""};
  EXPECT_FALSE(BeregnMenuTilstand(g).synlig.at("mAfhaengigAfSPAnlaeg"));

  // A block without the link offers to create it.
  g.afhaengigVaerdipapir = false;
  g.vaerdipapirPunkt = VaerdipapirPunkt{true, true, "Opret afhængighed af V&ærdipapirmodul"};
  m = BeregnMenuTilstand(g);
  EXPECT_TRUE(m.synlig.at("mAfhaengigAfSPAnlaeg"));
  EXPECT_TRUE(m.aktiv.at("mAfhaengigAfSPAnlaeg"));
  EXPECT_EQ(m.vaerdipapirTekst, "Opret afhængighed af V&ærdipapirmodul");

  // Not for a customer without a file of its own.
  g.ikkeGemt = true;
  EXPECT_FALSE(BeregnMenuTilstand(g).synlig.at("mAfhaengigAfSPAnlaeg"));
}

}  // namespace
}  // namespace quarel::tax_shell
