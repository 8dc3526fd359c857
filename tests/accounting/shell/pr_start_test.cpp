// The accounting module's start: its gates, the optional columns of the input tables, last year's file and
// the record of transfers, the first start's migration, the old standard texts and the set-up's decimals.

#include "accounting/shell/pr_start.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "accounting/shell/pr_opsaetning.h"
#include "accounting/standard_texts.h"
#include "base/sys_regi.h"
#include "platform/user_interaction.h"
#include "platform/folders.h"
#include "support/isolated_folders.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

namespace fs = std::filesystem;

class PRStart : public ::testing::Test {
 protected:
  PRStart() {
    RegistrerPRSettings(c_);
    PRIndstillinger() = &c_;
  }
  ~PRStart() override { PRIndstillinger() = nullptr; }
  void Vis(const char* navn, bool v) { c_.Get<TBooleanSetting>(navn).SetValue(v); }

  quarel::testing::IsolatedFolders folders_;
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
  TPRSettingContainer c_;
};

TEST_F(PRStart, OnlyTheTaxModulesStartWithAVersionWindowHolding203Passes) {
  const std::string version =
      "Regnskabsmodulet har forkert versionsnummer: 2.03! Det benyttede skattemodul accepterer kun et Regnskabsmodul "
      "med versionsnummer mellem ";
  struct Tilfaelde {
    std::vector<std::string> args;
    std::string svar;
  };
  for (const Tilfaelde& t : {
           Tilfaelde{{}, "Quarel:Zori 2014 Regnskabsmodul kan kun startes via QuarelRada2014."},
           Tilfaelde{{"/W=3", "/M=2.00", "/X=2.09"},
                     "Quarel:Zori 2014 Regnskabsmodul kan kun startes via QuarelRada2014."},
           Tilfaelde{{"/W=4", "/M=2.04", "/X=2.09"}, version + "2.04 og 2.09\r\n\r\nOpdatér snarest."},
           Tilfaelde{{"/W=4"}, version + " og \r\n\r\nOpdatér snarest."},
           Tilfaelde{{"/W=4", "/M=2.00", "/X=2.09"}, ""},
       }) {
    std::vector<std::string> argv = {"QuarelPR2014"};
    argv.insert(argv.end(), t.args.begin(), t.args.end());
    EXPECT_EQ(KontrollerPRStart(LaesPRKommandolinje(argv)), t.svar) << argv.size();
  }
}

TEST_F(PRStart, AMissingSystemFolderEndsTheStartWithItsMessage) {
  const PRKommandolinje k = LaesPRKommandolinje({"QuarelPR2014", "/W=4", "/M=2.00", "/X=2.09"});
  try {
    InitStier(k);
    FAIL() << "no system folder, yet the start went on";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Systemdatadrev \"", 0), 0u) << e.what();
    EXPECT_NE(std::string(e.what()).find("er ikke fundet. Programmet afbrydes."), std::string::npos);
  }
}

TEST_F(PRStart, HiddenColumnsFollowTheSettingsAndTheListsOfNoColumn) {
  SkjulteKolonner basis{};
  basis[15] = true;
  Vis("VisLastYearColumns", false);
  // A last-year list of the one entry "no column" hides nothing.
  SkjulteKolonner s = GetHiddenColumns({kIngenKolonne}, {}, basis);
  EXPECT_EQ(s, basis);
  s = GetHiddenColumns({3, 4}, {}, basis);
  EXPECT_TRUE(s[3] && s[4] && s[15]);
  Vis("VisLastYearColumns", true);

  // An other list of one entry is the note column alone.
  Vis("VisIDColumns", false);
  Vis("VisBilagColumns", false);
  s = GetHiddenColumns({}, {7}, {});
  EXPECT_FALSE(s[7]);
  Vis("VisNoteColumns", false);
  s = GetHiddenColumns({}, {7}, {});
  EXPECT_TRUE(s[7]);
  // ID columns, voucher, note.
  Vis("VisNoteColumns", true);
  s = GetHiddenColumns({}, {1, 2, 5, 6}, {});
  EXPECT_TRUE(s[1] && s[2] && s[5]);
  EXPECT_FALSE(s[6]);

  EXPECT_EQ(CalcRemainingColumnWidth(300, {100, 200, 50}, {}, 0), 70);
  SkjulteKolonner skjul{};
  skjul[1] = true;
  EXPECT_EQ(CalcRemainingColumnWidth(300, {100, 200, 50}, skjul, 0), 300 - 27 - 50);
  EXPECT_EQ(LastVisibleColumn(skjul, 2), 0);
}

TEST_F(PRStart, LastYearsFileAndTheRecordOfTransfers) {
  // With the customer list: the sibling folder of last year, the same run number.
  EXPECT_EQ(SidsteAarsKundefil("/data/Kunder/2014/1234.4D9", folders_.settings()), "/data/Kunder/2013/1234.3D9");
  const std::string a = "C:\\Gammel\\2013\\1234.3D1", b = "/andet/sted/1234.3d1", c = "/data/2013/9999.3D1";
  EXPECT_TRUE(SammeOverfoerselsfil(&a, b));
  EXPECT_FALSE(SammeOverfoerselsfil(&a, c));
  const std::string tom;
  EXPECT_TRUE(SammeOverfoerselsfil(&tom, c));
  EXPECT_TRUE(SammeOverfoerselsfil(nullptr, c));
  EXPECT_EQ(OverfoertFraTekst("Virksomhedsmodulet", &a, c),
            "Overførsel fra sidste år i Virksomhedsmodulet er sket fra fil:" + a + "\r\n");
  EXPECT_EQ(TidligereOverfoertTekst("Virksomhedsmodulet", &a, b), "");
}

TEST_F(PRStart, TheFirstStartTakesLastYearsFilesOverOnce) {
  const fs::path gammel = fs::path(folders_.root()) / "gammel";
  fs::create_directories(gammel / "Indstillinger");
  fs::create_directories(gammel / "PrintDef" / "Tekster");
  quarel::testing::writeFileBytes((gammel / "Indstillinger" / "HeadPR13.dat").string(), "top");
  quarel::testing::writeFileBytes((gammel / "PrintDef" / "Tekster" / "Brev.rtf").string(), "{\\rtf1 brev}");
  quarel::testing::writeFileBytes((gammel / "PrintDef" / "Tekster" / "PRForside.rtf").string(), "{\\rtf1}");
  base::WriteStrToRegDB(0, base::GetRegKey("Quarel:Zori 2013 Skattemodul", "ProgramInfo"), "InstalledIn",
                        gammel.string());
  base::WriteBoolToRegDB(0, base::GetRegKey("Quarel:Zori 2013 Regnskabsmodul", "ProgramInfo"), "Holmkant", true);
  const std::string prog = folders_.program();

  FoersteStart(&c_, prog, folders_.settings());
  EXPECT_EQ(quarel::testing::readFileBytes(folders_.settings() + "/HeadPR14.dat"), "top");
  // Last year's texts go into the user's folder, never into the program's.
  EXPECT_TRUE(fs::exists(folders_.home() + "/Quarel/PrintDef/Tekster/Brev.rtf"));
  EXPECT_FALSE(fs::exists(BrugerTeksterMappe() + "/PRForside.rtf"));
  EXPECT_FALSE(fs::exists(PrintDefTeksterMappe(prog)));
  EXPECT_TRUE(PRModulFlag().Holmkant);
  PRModulFlag().Holmkant = false;

  // The second start finds FirstStart off and takes nothing.
  fs::remove(folders_.settings() + "/HeadPR14.dat");
  FoersteStart(&c_, prog, folders_.settings());
  EXPECT_FALSE(fs::exists(folders_.settings() + "/HeadPR14.dat"));
}

TEST_F(PRStart, OldStandardTextsBecomeFilesButANameThatLeavesTheFolderIsNotWritten) {
  const std::string kunder = folders_.root() + "/kunder";
  fs::create_directories(kunder);
  TTeksterObj t;
  t.Tekster->AddObject("Standardtekst - Brev", std::make_unique<base::TObjString>("{\\rtf1 kære kunde}"));
  t.Tekster->AddObject("Standardtekst - ../../udenfor", std::make_unique<base::TObjString>("{\\rtf1 ondt}"));
  t.Tekster->AddObject("Standardtekst - Tom", std::make_unique<base::TObjString>(""));
  ASSERT_TRUE(GemTekster(kunder + "/Tekster.stm", t));
  ui_.queueAnswer(platform::Answer::No);
  KonverterStandardtekster(kunder, folders_.program());
  // Into the user's folder, never into the program's.
  EXPECT_EQ(quarel::testing::readFileBytes(folders_.home() + "/Quarel/PrintDef/Tekster/Brev.rtf"),
            "{\\rtf1 kære kunde}");
  // An empty text is still a document.
  EXPECT_EQ(quarel::testing::readFileBytes(BrugerTeksterMappe() + "/Tom.rtf"), "{\\rtf1}");
  EXPECT_FALSE(fs::exists(PrintDefTeksterMappe(folders_.program())));
  EXPECT_FALSE(fs::exists(folders_.root() + "/udenfor.rtf"));
  EXPECT_FALSE(fs::exists(folders_.program() + "/udenfor.rtf"));
  // Not all converted, and the user keeps the old file.
  EXPECT_TRUE(fs::exists(kunder + "/Tekster.stm"));
}

TEST_F(PRStart, TheWordProcessorTheMachineNamesGetsTheFileAsItsOneArgumentAndIsWaitedFor) {
  const std::string fil = folders_.root() + "/plan med blank.rtf";
  quarel::testing::writeFileBytes(fil, "{\\rtf1}");
  const std::string spor = folders_.root() + "/spor.txt";
  const std::string program = folders_.root() + "/wordpad";
  quarel::testing::writeFileBytes(program, "#!/bin/sh\necho \"$#:$1\" > '" + spor + "'\n");
  const std::string noegle = "SOFTWARE\\Microsoft\\windows\\currentVersion\\App Paths\\WORDPAD.EXE";
  c_.Get<TStringSetting>("WordProcessor").SetValue("Wordpad");
  // Not executable: not started.
  base::WriteStrToRegDB(1, noegle, "", "\"" + program + "\" ");
  std::string sti;
  ASSERT_TRUE(WordpadSti(sti));
  EXPECT_EQ(sti, program);
  EXPECT_FALSE(VisTekstIBehandler(fil, {}));
  EXPECT_FALSE(fs::exists(spor));
  fs::permissions(program, fs::perms::owner_all);
  int runder = 0;
  EXPECT_TRUE(VisTekstIBehandler(fil, [&runder] { ++runder; }));
  EXPECT_EQ(quarel::testing::readFileBytes(spor), "1:" + fil + "\n");
  // Nothing entered for Word: not used.
  EXPECT_FALSE(BrugerWord());
}

// The word processors this machine has, each found by its program in the PATH: the choice of the set-up when it is
// there, else the first one; LibreOffice Writer run on a profile of its own and waited for, the desktop's program
// (which hands the file on) followed by the user's OK, and none at all told.
TEST_F(PRStart, TheWordProcessorsInThePathAreOfferedAndTheChosenOneOrTheFirstOpensTheText) {
  const std::string fil = folders_.root() + "/brev.rtf";
  quarel::testing::writeFileBytes(fil, "{\\rtf1}");
  const std::string bin = folders_.root() + "/bin";
  fs::create_directories(bin);
  const std::string spor = folders_.root() + "/spor.txt";
  const quarel::testing::ScopedEnv sti("PATH", bin);
  // A stand-in that writes its name and arguments once it has waited a little (so that a caller who did not wait
  // finds nothing), and ends with the code given.
  const auto standIn = [&](const char* navn, int kode = 0) {
    quarel::testing::writeFileBytes(bin + "/" + navn, "#!/bin/sh\nsleep 0.2\necho \"" + std::string(navn) +
                                                         " $*\" > '" + spor + "'\nexit " + std::to_string(kode) + "\n");
    fs::permissions(bin + "/" + navn, fs::perms::owner_all);
  };
  const auto koer = [&](const char* valg) {
    fs::remove(spor);
    ui_.shown.clear();
    c_.Get<TStringSetting>("WordProcessor").SetValue(valg);
    const bool startet = VisTekstIBehandler(fil, {});
    return std::pair(startet, fs::exists(spor) ? quarel::testing::readFileBytes(spor) : std::string());
  };
  const auto besked = [this] { return ui_.shown.empty() ? std::string() : ui_.shown.back().text; };

  EXPECT_TRUE(Tekstbehandlere().empty());
  EXPECT_EQ(koer("Microsoft Word"), std::pair(false, std::string()));
  EXPECT_NE(besked().find("Installér LibreOffice Writer"), std::string::npos) << besked();

  standIn("soffice");
  standIn("xdg-open");
  EXPECT_EQ(Tekstbehandlere(), (std::vector<std::string>{"Skrivebordets program til RTF", "LibreOffice Writer"}));
  const std::string profil = "-env:UserInstallation=file://" + platform::windowsFolder() + "/libreoffice";
  EXPECT_EQ(koer("LibreOffice Writer"),
            std::pair(true, "soffice " + profil + " --norestore --writer " + fil + "\n"));
  EXPECT_TRUE(ui_.shown.empty());
  standIn("lowriter");
  EXPECT_EQ(koer("LibreOffice Writer"), std::pair(true, "lowriter " + profil + " --norestore " + fil + "\n"));
  // A choice this machine does not have: the first there is.
  EXPECT_EQ(koer("Microsoft Word"), std::pair(true, "xdg-open " + fil + "\n"));
  EXPECT_NE(besked().find("Gem teksten og luk den"), std::string::npos) << besked();
  standIn("xdg-open", 3);
  EXPECT_EQ(koer("Skrivebordets program til RTF"), std::pair(false, "xdg-open " + fil + "\n"));
  EXPECT_NE(besked().find("intet program til RTF-filer"), std::string::npos) << besked();
}

TEST_F(PRStart, TheDecimalsFieldHoldsZeroToFour) {
  struct Tilfaelde {
    const char* ind;
    const char* ud;
    const char* besked;
  };
  for (const Tilfaelde& t :
       {Tilfaelde{"7", "4", "Antal decimaler kan ikke være højere end 4"},
        Tilfaelde{"abc", "4", "Antal decimaler skal være mellem 0 og 4"},
        Tilfaelde{"-1", "0", "Antal decimaler kan ikke være mindre end 0"}, Tilfaelde{"3", "3", nullptr}}) {
    ui_.shown.clear();
    EXPECT_EQ(KontrollerKursDecimal(t.ind), t.ud) << t.ind;
    if (t.besked == nullptr) EXPECT_TRUE(ui_.shown.empty()) << t.ind;
    else {
      ASSERT_EQ(ui_.shown.size(), 1u) << t.ind;
      EXPECT_EQ(ui_.shown[0].text, t.besked);
    }
  }
  // OK stores a definition only when its file is in the definitions folder.
  const std::string def = DefinitionsMappe(folders_.program());
  fs::create_directories(def);
  quarel::testing::writeFileBytes(def + "/Min.PR", "x");
  PRSystemOpsaetning o = PRSystemOpsaetning::Laes(c_);
  o.DefaultIndName = "Min.PR";
  o.DefaultForName = "Andet.PR";
  o.KursDecimal = "3";
  o.Gem(c_, def);
  EXPECT_EQ(c_.Get<TStringSetting>("DefaultIndName").GetValue(), "Min.PR");
  EXPECT_EQ(c_.Get<TStringSetting>("DefaultForName").GetValue(), "");
  EXPECT_EQ(c_.Get<TIntegerSetting>("VPapirSpecDec").GetValue(), 3);
}

}  // namespace
}  // namespace quarel::accounting
