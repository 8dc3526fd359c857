// The main window's command table and window registry as data, the places of "&Arrangér vinduer",
// the focus after "&Luk aktivt vindue", and the help dispatch on the active-window number.

#include "tax_shell/hovedkommandoer.h"

#include <gtest/gtest.h>

#include <set>

#include "tax_shell/hovedvindue.h"

namespace quarel::tax_shell {
namespace {

// Item names and the non-empty handling names go into one set, so a name used in both columns
// fails just like one repeated within a column.
TEST(Kommandotabel, NamesAreUniqueAndCaptionsAreTheProgramsOwn) {
  std::set<std::string> navne;
  for (const KommandoPost& p : Kommandotabel()) {
    EXPECT_TRUE(navne.insert(std::string(p.punkt)).second) << p.punkt;
    // The first character is read, so a command without a handling must hold an empty string; a
    // null pointer would crash here.
    if (*p.handling) {
      EXPECT_TRUE(navne.insert(std::string(p.handling)).second) << p.handling;
    }
    EXPECT_NE(std::string(p.haandtering), "") << p.punkt;
  }
  struct Tilfaelde {
    const char* navn;
    const char* tekst;
    const char* menu;
  };
  for (const Tilfaelde& t : {Tilfaelde{"actBetsInd", "Be&talte skatter", "&Rediger"},
                             Tilfaelde{"mKapFor", "Kapitalfo&rklaring", "&Rediger"},
                             Tilfaelde{"mReorgUnder", "&G&enberegn underspec.", "S&ystem"},
                             Tilfaelde{"miSAProLogpath", "&Log path", "&Datahåndtering/&E-indberetning til SKAT"},
                             Tilfaelde{"actImportR75P2", "Person &2", "&Datahåndtering/Importér data fra &Skattemappen"},
                             Tilfaelde{"mOver1", "Overfør data fra &tidligere år...", "&Datahåndtering"},
                             Tilfaelde{"miWindowList", "Quarel:Zori 2014 vinduesliste...", "&Vinduer"}}) {
    const KommandoPost* p = FindKommandoPost(t.navn);
    ASSERT_NE(p, nullptr) << t.navn;
    EXPECT_STREQ(p->tekst, t.tekst);
    EXPECT_STREQ(p->menu, t.menu);
  }
  // An unknown name has to give a null pointer, which callers must test before they read the row.
  EXPECT_EQ(FindKommandoPost("Kopier1"), nullptr);
}

TEST(Kommandotabel, EveryRuleNamesAStateTheMenuStateComputes) {
  MenuGrundlag g;
  g.aaben = true;
  const MenuTilstand m = BeregnMenuTilstand(g);
  for (const KommandoPost& p : Kommandotabel()) {
    // An empty regel names no state and is skipped. For the others the key just has to be present
    // in aktiv; whether its value is true depends on the basis and is tested separately.
    if (*p.regel) {
      EXPECT_TRUE(m.aktiv.contains(p.regel)) << p.regel;
    }
  }
}

TEST(Kommandotabel, TheCalculationKindAndTheResearcherEnableTheirCommands) {
  MenuGrundlag g;
  g.aaben = true;
  g.ikkeGemt = false;
  g.beregningstype = 1;
  MenuTilstand m = BeregnMenuTilstand(g);
  for (const char* navn : {"actBetsInd", "actSupInd", "mKapFor"}) EXPECT_TRUE(m.aktiv[navn]) << navn;
  // forsker is still at its default here, so the researcher's command is off for a reason of its
  // own, not because of the calculation kind.
  EXPECT_FALSE(m.aktiv["actSkkoInd"]);
  EXPECT_FALSE(m.aktiv["actForskerInd"]);
  // Two inputs change together: going from 1 to 2 swaps the first three commands for actSkkoInd,
  // while forsker switches on actForskerInd.
  g.beregningstype = 2;
  g.forsker = true;
  m = BeregnMenuTilstand(g);
  for (const char* navn : {"actBetsInd", "actSupInd", "mKapFor"}) EXPECT_FALSE(m.aktiv[navn]) << navn;
  EXPECT_TRUE(m.aktiv["actSkkoInd"]);
  EXPECT_TRUE(m.aktiv["actForskerInd"]);
}

TEST(Vinduesregister, KindsClassesAndTheCommandsThatCloseThem) {
  // The results are dereferenced directly, so a kind that drops out of the registry ends the test
  // run here rather than as a failed comparison.
  EXPECT_STREQ(FindVindue(15)->klasse, "TfBetSkatInd");
  EXPECT_STREQ(FindVindue(28)->boOmraade, "Delårsskattepligt");
  EXPECT_EQ(FindVindue(24)->bo, BoTilstand::Vis);
  EXPECT_EQ(FindVindue(16), nullptr);
  for (int kind : {5, 6, 7, 8, 9, 11, 13, 14, 15, 17, 19, 21, 22, 24, 25, 26, 27, 28, 29, 30})
    EXPECT_TRUE(LukkesAfLukAktivt(kind)) << kind;
  // These kinds stay open on "&Luk aktivt vindue". 10 is also passed over when the focus is
  // placed, as the focus test below shows.
  for (int kind : {0, 10, 12, 18, 20}) EXPECT_FALSE(LukkesAfLukAktivt(kind)) << kind;
  // Every window of the focus order is registered.
  for (int kind : FokusRaekkefoelge()) EXPECT_NE(FindVindue(kind), nullptr) << kind;
}

TEST(Vinduesstyring, ArrangingStartsNewColumnsAtTheFirstSixthTwelfthAndEighteenth) {
  const Punkt start{0, 0};
  const std::vector<Punkt> syv = ArrangerPladser(7, start);
  ASSERT_EQ(syv.size(), 7u);
  EXPECT_EQ(syv[0].x, 0);
  // Each place lies 20 further right and down than the one before, so index 4 is at 4 * 20 = 80.
  // Index 5 is back at the start in both coordinates.
  EXPECT_EQ(syv[4].x, 80);
  EXPECT_EQ(syv[4].y, 80);
  EXPECT_EQ(syv[5].x, 0);
  EXPECT_EQ(syv[5].y, 0);
  EXPECT_EQ(syv[6].x, 20);
  const std::vector<Punkt> mange = ArrangerPladser(25, {5, 7});
  // No more than 20 places come back for 25 windows, so a caller must not index the result by its
  // own window count.
  ASSERT_EQ(mange.size(), 20u);
  for (int i : {0, 5, 11, 17}) {
    EXPECT_EQ(mange[i].x, 5) << i;
    EXPECT_EQ(mange[i].y, 7) << i;
  }
  // The last restart is at index 17, so index 19 is two steps on: 5 + 2 * 20 = 45.
  EXPECT_EQ(mange[19].x, 5 + 2 * 20);
}

TEST(Vinduesstyring, TheFocusGoesToTheFirstOpenWindowOfTheOrder) {
  // The order decides, not the size of the number: 28 comes before 7, yet 5 comes before 22 in the
  // next check.
  EXPECT_EQ(FoersteAabneVindue([](int k) { return k == 7 || k == 28 || k == 10; }), 28);
  EXPECT_EQ(FoersteAabneVindue([](int k) { return k == 22 || k == 5; }), 5);
  // An open window outside the order counts as none, and the result is an empty optional.
  EXPECT_EQ(FoersteAabneVindue([](int k) { return k == 10; }), std::nullopt);
}

class Hjaelp : public ::testing::Test {
 protected:
  HjaelpStyring h;
  std::vector<std::pair<std::string, int>> vist;
  std::vector<int> spurgte;
  bool hovedAktiv = true;

  void SetUp() override {
    h.Brugermappe = "/u";
    h.VisEmne = [this](const std::string& fil, int emne) { vist.emplace_back(fil, emne); };
    h.HovedvindueAktivt = [this] { return hovedAktiv; };
    // Windows 6 and 12 exist and show their own topic (kind * 100).
    h.VindueHjaelp = [this](int kind, bool& callHelp) {
      // The kind is noted before the answer is given, so spurgte also shows questions about
      // windows that do not exist.
      spurgte.push_back(kind);
      if (kind != 6 && kind != 12) return false;
      vist.emplace_back(h.AktuelHjaelpFil(), kind * 100);
      // Clearing callHelp tells the handler that the topic has been shown; otherwise its own topic
      // would follow as a second entry in vist. The return value says whether the window exists.
      callHelp = false;
      return true;
    };
  }
};

TEST_F(Hjaelp, TheActiveWindowAnswersAndAMissingWindowLeavesTheTopicToTheHandler) {
  // The number packs two bytes, and BeggeBytes puts the same kind in both. Window 6 answers with 6
  // * 100 = 600, so the 42 passed in is not shown.
  std::uint16_t nr = BeggeBytes(6);
  h.HjaelpHaandtering(kHjaelpKontekst, 42, nr);
  EXPECT_EQ(vist, (std::vector<std::pair<std::string, int>>{{"/u/help/QuarelRada2014.chm", 600}}));
  EXPECT_EQ(nr, MedAndenByte(0, 6));  // the first byte back to 0 while the main window is active
  vist.clear();
  // There is no window 7, so the topic passed in, 42, is shown from the ordinary help file.
  nr = BeggeBytes(7);
  h.HjaelpHaandtering(kHjaelpKontekst, 42, nr);
  EXPECT_EQ(vist, (std::vector<std::pair<std::string, int>>{{"/u/help/QuarelRada2014.chm", 42}}));
}

TEST_F(Hjaelp, TheForeignIncomeDialogUsesTheForeignHelpFile) {
  // The bytes differ on purpose: 12 in the first and 7 in the second. That 12 is asked shows that
  // the dispatch goes by the first byte.
  std::uint16_t nr = MedFoersteByte(BeggeBytes(7), 12);
  hovedAktiv = false;
  h.HjaelpHaandtering(kHjaelpKontekst, 0, nr);
  // The window's callback reads AktuelHjaelpFil itself, so the handler must have switched to the
  // foreign file before it calls the window.
  EXPECT_EQ(vist, (std::vector<std::pair<std::string, int>>{{"/u/help/QuarelRada2014Udland.chm", 1200}}));
  // With the main window inactive the first byte is kept, unlike in the test above where it goes
  // back to 0.
  EXPECT_EQ(FoersteByte(nr), 12);
  EXPECT_EQ(spurgte, std::vector<int>{12});
}

TEST_F(Hjaelp, LatestNewsAndSupportSkipTheDispatch) {
  std::uint16_t nr = BeggeBytes(6);
  h.SidsteNyt(nr);
  h.Support(nr);
  h.Indhold(nr);
  EXPECT_EQ(vist, (std::vector<std::pair<std::string, int>>{{"/u/help/QuarelRada2014.chm", kHjaelpSidsteNyt},
                                                            {"/u/help/QuarelRada2014.chm", kHjaelpSupport},
                                                            {"/u/help/QuarelRada2014.chm", 600}}));
  // Three commands give a single question: only Indhold goes through the window, and it still
  // finds 6 in the number after the other two calls.
  EXPECT_EQ(spurgte, std::vector<int>{6});
}

}  // namespace
}  // namespace quarel::tax_shell
