// The customer's work plans and a new text through the accounting module's own start-up, a small script standing in
// for the word processor: "&Arbejdsplan kunde" of a couple with two plans asks which, preset to the chosen one, shows
// it with both names in place of its code and keeps what the word processor wrote; "&Ny tekst" adds a text so
// written, which the texts window then lists among the customer's.

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <QMenuBar>
#include <filesystem>
#include <utility>
#include <vector>

#include "accounting/pr_block.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/shell/pr_start.h"
#include "accounting/windows/tekster_vindue.h"
#include "base/sys_regi.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;

using Arbejdsplan = PRModulE2E;

std::string Tekst(const base::TObjStringList& liste, const std::string& navn) {
  const std::int32_t i = liste.IndexOf(navn);
  if (i < 0) return "(mangler)";
  return dynamic_cast<const base::TObjString*>(liste.GetObject(i))->GetValue();
}

TEST_F(Arbejdsplan, TheChosenPlanIsShownWithTheNamesAndKeptAsEditedAndANewTextIsAdded) {
  SkrivKunde(1);
  {
    accounting::TPrvdPRKundeObj blok;
    auto& planer = blok.GetRKunde().ArbejdsplanList;
    planer = std::make_unique<base::TObjStringList>();
    planer->AddObject("Årsplan", std::make_unique<base::TObjString>("{\\rtf1 Plan for %NAVN%}"));
    planer->AddObject("Kvartal", std::make_unique<base::TObjString>("{\\rtf1 Kvartal}"));
    blok.GetRKunde().ValgtArbejdsplan = "Kvartal";
    ASSERT_TRUE(accounting::GemPRKundeBlok(Fil(), blok));
  }
  // The word processor: notes what it was given and writes its own edit.
  const std::string spor = folders.root() + "/spor.rtf";
  const std::string behandler = folders.root() + "/wordpad";
  testing::writeFileBytes(behandler,
                          "#!/bin/sh\ncat \"$1\" >> '" + spor + "'\nprintf '%s' '{\\rtf1 rettet}' > \"$1\"\n");
  fs::permissions(behandler, fs::perms::owner_all);
  base::WriteStrToRegDB(1, "SOFTWARE\\Microsoft\\windows\\currentVersion\\App Paths\\WORDPAD.EXE", "", behandler);
  StartPR();
  accounting::PRIndstillinger()->Get<accounting::TStringSetting>("WordProcessor").SetValue("Wordpad");

  std::vector<std::string> tilbudt;
  std::string forvalgt;
  haand.Goer("Vælg kundens arbejdsplan", [&](QWidget& d) {
    Foto("plan_vaelger");
    auto* planer = d.findChild<QComboBox*>(QStringLiteral("cbArbejdsplaner"));
    ASSERT_NE(planer, nullptr);
    for (int i = 0; i < planer->count(); ++i) tilbudt.push_back(planer->itemText(i).toStdString());
    forvalgt = planer->currentText().toStdString();
    planer->setCurrentIndex(0);
    Knap(d, "OK")->click();
  });
  QAction* plan = MenupunktI(*pr->Hovedvindue().menuBar(), {"Arbejdsplan", "Arbejdsplan kunde"});
  ASSERT_NE(plan, nullptr);
  ASSERT_TRUE(plan->isEnabled());
  Udloes(*plan);
  EXPECT_EQ(tilbudt, (std::vector<std::string>{"Årsplan", "Kvartal"}));
  EXPECT_EQ(forvalgt, "Kvartal");
  // Both names of the couple, as RTF.
  EXPECT_EQ(testing::readFileBytes(spor), "{\\rtf1 Plan for Jens \\'C6r\\'F8 og Hanne \\'C6r\\'F8}");

  haand.Goer("Opret tekst", [](QWidget& d) {
    Skriv(d, "", "Brev");
    Knap(d, "OK")->click();
  });
  QAction* ny = MenupunktI(*pr->Hovedvindue().menuBar(), {"Tekster", "Ny tekst"});
  ASSERT_NE(ny, nullptr);
  Udloes(*ny);

  // The texts window shows the new text among the customer's.
  std::vector<std::string> kundetekster;
  haand.Goer("Tekster", [&kundetekster](QWidget& d) {
    auto* v = dynamic_cast<accounting::windows::TfTekster*>(&d);
    ASSERT_NE(v, nullptr) << "the window is a " << d.metaObject()->className();
    Foto("tekster_standard");
    v->Faner()->setCurrentIndex(1);
    Foto("tekster_kunde");
    for (int i = 0; i < v->KundeListe()->count(); ++i)
      kundetekster.push_back(v->KundeListe()->item(i)->text().toStdString());
    Knap(d, "Annuller")->click();
  });
  QAction* tekster = MenupunktI(*pr->Hovedvindue().menuBar(), {"Tekster", "Rediger"});
  ASSERT_NE(tekster, nullptr);
  Udloes(*tekster);
  EXPECT_EQ(kundetekster, (std::vector<std::string>{"Brev"}));

  const auto gemt = accounting::LaesPRKundeBlok(Fil());
  ASSERT_NE(gemt, nullptr);
  const accounting::TRKundeObj& k = gemt->GetRKunde();
  ASSERT_NE(k.ArbejdsplanList, nullptr);
  EXPECT_EQ(Tekst(*k.ArbejdsplanList, "Årsplan"), "{\\rtf1 rettet}");
  EXPECT_EQ(Tekst(*k.ArbejdsplanList, "Kvartal"), "{\\rtf1 Kvartal}");
  ASSERT_NE(k.TeksterList, nullptr);
  EXPECT_EQ(Tekst(*k.TeksterList, "Brev"), "{\\rtf1 rettet}");
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty());
}

// "Vis/Rediger" of a standard text hands it to the word processor the machine has, which the system set-up lists:
// here only the desktop's program for RTF files (xdg-open, the environment's stand-in), which does not wait, so the
// module asks for the user's OK; with no word processor at all it says so.
TEST_F(Arbejdsplan, AStandardTextOpensInTheDesktopsProgramAndWithoutAnyTheUserIsTold) {
  SkrivKunde(2);
  const std::string mappe = accounting::PrintDefTeksterMappe(Programmappe());
  fs::create_directories(mappe);
  const std::string forside = mappe + "/Forside.rtf";
  testing::writeFileBytes(forside, "{\\rtf1 Forside}");
  // The programs the module may find are the stand-ins alone.
  quarel::testing::ScopedEnv sti{"PATH", folders.root() + "/desktop"};
  StartPR();

  std::vector<std::string> tilbudt;
  haand.Goer("Systemopsætning", [&tilbudt](QWidget& d) {
    auto* liste = d.findChild<QListWidget*>(QStringLiteral("lbWordProcessor"));
    ASSERT_NE(liste, nullptr);
    for (int i = 0; i < liste->count(); ++i) tilbudt.push_back(liste->item(i)->text().toStdString());
    Foto("systemopsaetning_tekstbehandler");
    Knap(d, "Annuller")->click();
  });
  QAction* opsaetning = MenupunktI(*pr->Hovedvindue().menuBar(), {"System", "Systemopsætning..."});
  ASSERT_NE(opsaetning, nullptr);
  Udloes(*opsaetning);
  EXPECT_EQ(tilbudt, (std::vector<std::string>{"Skrivebordets program til RTF"}));

  const auto visStandard = [this] {
    haand.Goer("Tekster", [](QWidget& d) {
      auto* v = dynamic_cast<accounting::windows::TfTekster*>(&d);
      ASSERT_NE(v, nullptr);
      const auto fundne = v->StdListe()->findItems(QStringLiteral("Forside"), Qt::MatchExactly);
      ASSERT_EQ(fundne.size(), 1);
      v->StdListe()->setCurrentItem(fundne.front());
      ASSERT_TRUE(v->Knap("aStdShow")->isEnabled());
      v->Knap("aStdShow")->click();
      Knap(d, "Annuller")->click();
    });
    QAction* tekster = MenupunktI(*pr->Hovedvindue().menuBar(), {"Tekster", "Rediger"});
    ASSERT_NE(tekster, nullptr);
    Udloes(*tekster);
  };
  haand.Svar("Gem teksten og luk den", "OK");
  visStandard();
  EXPECT_TRUE(haand.HarSet("Gem teksten og luk den"));
  // The delivered text is edited as the user's own copy.
  const std::string kopi = folders.home() + "/Quarel/PrintDef/Tekster/Forside.rtf";
  EXPECT_NE(testing::readFileBytes(Overdraget()).find("xdg-open " + kopi), std::string::npos)
      << testing::readFileBytes(Overdraget());
  EXPECT_EQ(testing::readFileBytes(kopi), "{\\rtf1 Forside}");

  // No word processor in the PATH: the module says so.
  fs::remove(folders.root() + "/desktop/xdg-open");
  haand.Svar("Der er ikke noget tekstbehandlingsprogram", "OK");
  visStandard();
  EXPECT_TRUE(haand.HarSet("Installér LibreOffice Writer"));
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

// The program folder as a packaged installation has it, where nothing can be made, renamed or removed: the write bits
// of its folders off while the object lives, and given back as they were. Its files keep theirs, as a package's do
// (they are another user's there).
class SkrivebeskyttetMappe {
 public:
  explicit SkrivebeskyttetMappe(const std::string& mappe) {
    const auto luk = [this](const fs::path& p) {
      const fs::file_status st = fs::symlink_status(p);
      if (!fs::is_directory(st)) return;
      foer_.emplace_back(p, st.permissions());
      fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
    };
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(mappe)) luk(e.path());
    luk(mappe);
  }
  ~SkrivebeskyttetMappe() {
    for (auto it = foer_.rbegin(); it != foer_.rend(); ++it) fs::permissions(it->first, it->second);
  }
  SkrivebeskyttetMappe(const SkrivebeskyttetMappe&) = delete;
  SkrivebeskyttetMappe& operator=(const SkrivebeskyttetMappe&) = delete;

 private:
  std::vector<std::pair<fs::path, fs::perms>> foer_;
};

// A packaged installation cannot write its program folder: a standard text and a work plan created in their windows,
// and a delivered text edited there, go into the user's data, where the windows and the print selection find them
// beside the delivered ones; the program folder stays as it was.
TEST_F(Arbejdsplan, WithAReadOnlyProgramFolderStandardTextsAndWorkPlansAreSavedInTheUsersData) {
  SkrivKunde(1);
  const std::string leveret = accounting::PrintDefTeksterMappe(Programmappe());
  fs::create_directories(leveret);
  testing::writeFileBytes(leveret + "/Forside.rtf", "{\\rtf1 Forside}");
  // The word processor: notes the file it was given and writes its own edit.
  const std::string spor = folders.root() + "/spor.txt";
  const std::string behandler = folders.root() + "/wordpad";
  testing::writeFileBytes(behandler,
                          "#!/bin/sh\necho \"$1\" >> '" + spor + "'\nprintf '%s' '{\\rtf1 rettet}' > \"$1\"\n");
  fs::permissions(behandler, fs::perms::owner_all);
  base::WriteStrToRegDB(1, "SOFTWARE\\Microsoft\\windows\\currentVersion\\App Paths\\WORDPAD.EXE", "", behandler);
  const SkrivebeskyttetMappe beskyttet(Programmappe());
  StartPR();
  accounting::PRIndstillinger()->Get<accounting::TStringSetting>("WordProcessor").SetValue("Wordpad");

  const auto opret = [this](const char* titel, const std::vector<std::string>& menu, const std::string& navn,
                            std::vector<std::string>& standard) {
    haand.Goer(titel, [this, navn, &standard](QWidget& d) {
      auto* v = dynamic_cast<accounting::windows::TfTekster*>(&d);
      ASSERT_NE(v, nullptr) << "the window is a " << d.metaObject()->className();
      haand.Goer("Opret tekst", [navn](QWidget& input) {
        Skriv(input, "", navn);
        Knap(input, "OK")->click();
      });
      v->Knap("aStdCreate")->click();
      // The delivered text edited: the user's own copy takes its place.
      if (const auto fundne = v->StdListe()->findItems(QStringLiteral("Forside"), Qt::MatchExactly); !fundne.empty()) {
        v->StdListe()->clearSelection();
        v->StdListe()->setCurrentItem(fundne.front());
        ASSERT_TRUE(v->Knap("aStdShow")->isEnabled());
        v->Knap("aStdShow")->click();
      }
      for (int i = 0; i < v->StdListe()->count(); ++i) standard.push_back(v->StdListe()->item(i)->text().toStdString());
      Knap(d, "OK")->click();
    });
    QAction* punkt = MenupunktI(*pr->Hovedvindue().menuBar(), menu);
    ASSERT_NE(punkt, nullptr);
    Udloes(*punkt);
  };
  std::vector<std::string> tekster, planer;
  opret("Tekster", {"Tekster", "Rediger"}, "Brev", tekster);
  opret("Arbejdsplan", {"Arbejdsplan", "Opret/Vælg"}, "Plan", planer);
  EXPECT_EQ(tekster, (std::vector<std::string>{"Brev", "Forside"}));
  EXPECT_EQ(planer, (std::vector<std::string>{"Plan"}));

  const std::string egne = folders.home() + "/Quarel/PrintDef/Tekster";
  const std::string egnePlaner = folders.home() + "/Quarel/ArbPlan";
  EXPECT_EQ(testing::readFileBytes(spor),
            egne + "/Brev.rtf\n" + egne + "/Forside.rtf\n" + egnePlaner + "/Plan.rtf\n");
  EXPECT_EQ(testing::readFileBytes(egne + "/Brev.rtf"), "{\\rtf1 rettet}");
  EXPECT_EQ(testing::readFileBytes(egne + "/Forside.rtf"), "{\\rtf1 rettet}");
  EXPECT_EQ(testing::readFileBytes(egnePlaner + "/Plan.rtf"), "{\\rtf1 rettet}");
  EXPECT_EQ(testing::readFileBytes(leveret + "/Forside.rtf"), "{\\rtf1 Forside}");
  EXPECT_FALSE(fs::exists(leveret + "/Brev.rtf"));
  EXPECT_FALSE(fs::exists(accounting::ArbPlanMappe(Programmappe())));

  // The print selection offers the user's texts and the delivered one, each once.
  std::vector<std::string> tilbudt;
  haand.Goer("Udskriftsvalg", [&tilbudt](QWidget& d) {
    auto* alle = d.findChild<QListWidget*>(QStringLiteral("ListAll"));
    ASSERT_NE(alle, nullptr);
    for (int i = 0; i < alle->count(); ++i)
      if (alle->item(i)->text().startsWith(QStringLiteral("STD-"))) tilbudt.push_back(alle->item(i)->text().toStdString());
    Knap(d, "Annuller")->click();
  });
  QAction* udskriv = MenupunktI(*pr->Hovedvindue().menuBar(), {"Fil", "Udskriv..."});
  ASSERT_NE(udskriv, nullptr);
  Udloes(*udskriv);
  EXPECT_EQ(tilbudt, (std::vector<std::string>{"STD-Brev", "STD-Forside"}));
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
