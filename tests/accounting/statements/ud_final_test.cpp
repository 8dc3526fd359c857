/*
 * Builds print documents from a list of names with TfUdFinal and checks the order of the pages,
 * where the notes land and what is shown on failure. TestKilde stands in for the statements and
 * writes short marker lines, which Sider reads back from the writer's body. The fixture supplies
 * standard texts as files, customer texts in memory and a scripted user interaction that collects
 * the messages. The last test writes an RTF file and examines its bytes and the folders around it.
 */
#include "accounting/statements/ud_final.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "accounting/statements/rtf_files.h"
#include "platform/temp_files.h"
#include "platform/user_interaction.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

namespace fs = std::filesystem;
using quarel::testing::readFileBytes;
using quarel::testing::TempDir;

const print::THiFont kTimes{"Times New Roman", 11, 0};

// Builders of its own: each statement prints one line naming itself and whether it carries note numbers.
class TestKilde : public TUdskriftKilde {
 public:
  bool ByggOpgoerelser(const TOpgValg&, bool) override { return resultater; }
  void PrintOpgoerelse(TOpgArt art, int person, bool medNoter, print::THiPrintNT& w) override {
    // Thrown before a line is written; the failure test looks for this text in the message shown.
    if (fejl) throw base::Exception("bygger fejlede");
    // Income for person 1 with notes gives "I1 noter"; wealth for person 0, the common statement,
    // without them gives "F0".
    Linie(w, std::string(art == TOpgArt::Indkomst ? "I"
                         : art == TOpgArt::Formue ? "F"
                                                  : "K") +
                 std::to_string(person) + (medNoter ? " noter" : ""));
    // Set but not cleared here, so a later statement without note numbers keeps the request of an
    // earlier one.
    if (medNoter) noter = true;
  }
  bool HarNoter() override { return noter; }
  void PrintNoter(int, print::THiPrintNT& w) override {
    Linie(w, "Noter");
    // Printing clears the request, so HarNoter stays false until another statement carries note
    // numbers.
    noter = false;
  }
  std::vector<std::string> VirkUdskriftNavne() override { return {}; }
  void PrintVirkUdskrift(const std::string&, int, print::THiPrintNT&) override {}
  void FyldTekstKoder(int person, print::TKodeParser& p) override {
    // Person 0 gets both names and the others one, so a merged text shows whose value it was
    // given.
    p.Codes.AddKode(std::make_unique<print::TKode>("Navn", "%NAVN%", person == 0 ? "Søren og Åse" : "Søren"));
  }
  void OpsaetSidehovedFod(print::THiPrintNT& w) override {
    // Defined once per writer, since the source can be called several times on the same one.
    if (w.FindSectionDef("Fod") == nullptr)
      w.DefineSection("Fod", 1, 0.5, {10.0}, {0}, {kTimes}, {true}, {0}, {0}, {0}, {0});
    w.AddSection(print::kPlacePageFooter, "Fod", {"#CFOOTER1#c"});
  }
  std::vector<std::string> BrugteStile(const TOpgValg&) override { return {}; }

  static void Linie(print::THiPrintNT& w, const std::string& tekst) {
    if (w.FindSectionDef("L") == nullptr)
      w.DefineSection("L", 1, 0.5, {10.0}, {0}, {kTimes}, {true}, {0}, {0}, {0}, {0});
    w.AddSection(print::kPlaceBody, "L", {tekst});
  }

  bool resultater = true, fejl = false, noter = false;
};

// Only flags are kept, so the order of the names is lost. Each name must be one FindOpgoerelse
// knows, as its result is used at once.
TOpgValg Valg(std::initializer_list<const char*> navne) {
  TOpgValg v;
  for (const char* n : navne) {
    const TOpgNavn* o = FindOpgoerelse(n);
    v.Af(o->Art)[static_cast<std::size_t>(o->Person)] = true;
  }
  return v;
}

// The body as lines: each row's first cell, "|" for a page break after it; spacer rows left out.
std::vector<std::string> Sider(const print::THiPrintNT& w) {
  std::vector<std::string> ud;
  for (const auto& s : w.BodySections) {
    // A section of another class gives null: its text is left out, but its page break still counts
    // below.
    const auto* row = dynamic_cast<const print::TSection*>(s.get());
    if (row != nullptr) ud.push_back(row->Texts.at(0));
    if (s->NewPageAfter) ud.push_back("|");
  }
  return ud;
}

class UdFinalTest : public ::testing::Test {
 protected:
  UdFinalTest() : scope_(ui_) {
    // The same name as a standard file but other words, so the page text tells which of the two
    // was taken.
    kundeTekster_.AddObject("Forside", std::make_unique<base::TObjString>(
                                           "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 Kunde: %NAVN%\\par}"));
    CreateRTFFile(standard_.file("Forside.rtf"),
                  "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 Standardforside\\par}");
    CreateRTFFile(standard_.file("Erklæring.rtf"), "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 Erklæring\\par}");
    o_.StandardTekster = standard_.path();
    o_.KundeTekster = &kundeTekster_;
  }

  TempDir standard_;
  base::TObjStringList kundeTekster_;
  TUdFinalOpsaetning o_;
  TestKilde kilde_;
  // Must stand before scope_, which is constructed with it and has to be destroyed first.
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_;
};

// In the first case the common statement is still to come when person 1 is printed, so "F1" has no
// note numbers. In the second no common one waits, so both carry them. Either way the notes come
// once, at the end.
TEST_F(UdFinalTest, APersonsStatementLeavesTheNotesToTheCommonOneThatWaits) {
  using V = std::vector<std::string>;
  const std::vector<std::pair<std::vector<std::string>, V>> cases = {
      {{"Formueopgørelse - Person 1", "Formueopgørelse - Fælles"}, {"F1", "|", "F0 noter", "|", "Noter"}},
      {{"Formueopgørelse - Fælles", "Formueopgørelse - Person 1"}, {"F0 noter", "|", "F1 noter", "|", "Noter"}},
  };
  for (const auto& [liste, sider] : cases) {
    TestKilde kilde;
    TfUdFinal host(kilde, o_, true);
    ASSERT_TRUE(host.BuildDocuments(&liste, true, Valg({"Formueopgørelse - Person 1", "Formueopgørelse - Fælles"})));
    EXPECT_EQ(Sider(host.HiPrintNT), sider) << liste[0];
  }
}

// A name from the list that matches nothing ("Ukendt") is passed over without failing the build.
TEST_F(UdFinalTest, NotesFollowTheLastStatementAndTextsTakeTheirPlaceInTheList) {
  const std::vector<std::string> liste = {"STD-Erklæring", "Indkomstopgørelse - Person 1",
                                          "Forside",       "Formueopgørelse - Person 1",
                                          "STD-Forside",   "Ukendt"};
  TfUdFinal host(kilde_, o_, true);
  ASSERT_TRUE(host.BuildDocuments(&liste, true, Valg({"Indkomstopgørelse - Person 1", "Formueopgørelse - Person 1"})));
  // The customer's own "Forside" both times; its code in the person's value.
  EXPECT_EQ(Sider(host.HiPrintNT), (std::vector<std::string>{"Erklæring", "|", "I1 noter", "|", "Kunde: Søren", "|",
                                                             "F1 noter", "|", "Noter", "|", "Kunde: Søren"}));
  // Six pages but five documents: three texts and two statements. The notes page adds nothing to
  // the count.
  EXPECT_EQ(host.DocumentCount, 5);

  // Without a list: the chosen statements in their order, and the notes they refer to after the last of them.
  TestKilde kilde;
  TfUdFinal uden(kilde, o_, true);
  // Wealth is named first here, yet income is printed first, because the choice carries no order.
  ASSERT_TRUE(
      uden.BuildDocuments(nullptr, false, Valg({"Formueopgørelse - Person 1", "Indkomstopgørelse - Person 1"})));
  EXPECT_EQ(Sider(uden.HiPrintNT), (std::vector<std::string>{"I1 noter", "|", "F1 noter", "|", "Noter"}));
}

// An exception from the source is caught, shown once and turned into false. When the source itself
// reports no results, the build also returns false but adds no message, so the count stays at one.
TEST_F(UdFinalTest, AFailedBuildIsToldOnceAndMissingResultsByTheirFetch) {
  const std::vector<std::string> liste = {"Indkomstopgørelse - Person 1"};
  kilde_.fejl = true;
  TfUdFinal host(kilde_, o_, true);
  EXPECT_FALSE(host.BuildDocuments(&liste, true, Valg({"Indkomstopgørelse - Person 1"})));
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_NE(ui_.shown[0].text.find("bygger fejlede"), std::string::npos);
  kilde_.fejl = false;
  kilde_.resultater = false;
  EXPECT_FALSE(host.BuildDocuments(&liste, true, Valg({"Indkomstopgørelse - Person 1"})));
  EXPECT_EQ(ui_.shown.size(), 1u);
}

// The hyphen inside a number goes while the " - " between two numbers stays, and "#" in a name is
// doubled.
TEST(PRKodeParser, TheCprNumbersAndNamesFollowThePersonSelection) {
  const auto koder = [] {
    return std::vector<customer_data::UdskriftKode>{{"Dato", "19.12.2026"},
                                                    {"Cpr-numre", "010160-1234 - 020262-5678"},
                                                    {"Cpr-nummer person 1", "010160-1234"},
                                                    {"Cpr-nummer person 2", "020262-5678"},
                                                    {"Kundenavne", "Hans og Grete"},
                                                    {"Kundenavn 1", "Hans #1"},
                                                    {"Kundenavn 2", "Grete"}};
  };
  // Person selection, RTF or not, expected text. For selection 0 the names are joined from the two
  // single ones, which is why "##1" appears although "Kundenavne" lacks it. With RTF the date code
  // is left standing.
  const std::vector<std::tuple<int, bool, std::string>> cases = {
      {0, false, "0101601234 - 0202625678 Hans ##1 og Grete 19.12.2026"},
      {1, false, "0101601234 Hans ##1 19.12.2026"},
      {2, false, "0202625678 Grete 19.12.2026"},
      {0, true, "0101601234 - 0202625678 Hans ##1 og Grete %Dato%"},
  };
  for (const auto& [valg, rtf, tekst] : cases) {
    print::TPrintHeaderDlg definition;
    auto p = print::TPrtTextParser::Make<TPRKodeParser>(definition, valg, rtf, koder);
    std::string t = "%Cpr-numre% %Kundenavne% %Dato%";
    p->Parser().ReplaceCodes(t);
    EXPECT_EQ(t, tekst) << valg;
  }
}

TEST_F(UdFinalTest, RTFIsOneFileWithTheTextsMergedAndTheFooterFields) {
  TempDir ud;
  print::TPrintFooterDlg fod;
  fod.FileName = ud.file("FootPR14.dat");
  print::TPrintDlg::ResetCells(fod.PrtCellsPageOne);
  print::TPrintDlg::ResetCells(fod.PrtCellsRemainPages);
  fod.PrtCellsPageOne[0].Text = "Side %Side% af %Sider ialt%";
  fod.PrtCellsRemainPages[0].Text = "Side %Side% af %Sider ialt%";
  fod.SaveToFile();
  o_.FodFil = fod.FileName;
  // No standard codes at all, so the page fields checked in the footer below can't come from here.
  o_.StandardKoder = [] { return std::vector<customer_data::UdskriftKode>{}; };
  const std::vector<std::string> liste = {"Indkomstopgørelse - Person 1", "Forside"};
  std::string privat;
  {
    // The inner scope ends the host's life, so the removal of its private folder can be checked
    // afterwards.
    TfUdFinal host(kilde_, o_, true);
    ASSERT_TRUE(host.BuildDocumentsRTF(&liste, Valg({"Indkomstopgørelse - Person 1"})));
    host.OutputFile = ud.file("Hansen.rtf");
    ASSERT_TRUE(host.Output(TfUdFinal::kRTF));
    privat = host.PrivatMappe();
    // Output has emptied the folder, but the folder itself lasts as long as the host.
    EXPECT_TRUE(fs::is_empty(privat));
  }
  EXPECT_FALSE(fs::exists(privat));
  const std::string rtf = readFileBytes(ud.file("Hansen.rtf"));
  // The name is merged in as RTF, where "ø" is the escape \'F8.
  EXPECT_NE(rtf.find("Kunde: S\\'F8ren"), std::string::npos) << rtf;
  EXPECT_EQ(rtf.find("bkmkstart"), std::string::npos);
  // %Side% has become the page number control word and %Sider ialt% a NUMPAGES field, so the
  // reader of the file fills in both.
  EXPECT_NE(rtf.find("Side \\chpgn  af {\\field{\\*\\fldinst {\\cgrid0  NUMPAGES }}}"), std::string::npos) << rtf;
  // Nothing but the one file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(ud.path()), fs::directory_iterator()), 2);

  TfUdFinal host(kilde_, o_, true);
  ASSERT_TRUE(host.BuildDocumentsRTF(&liste, Valg({"Indkomstopgørelse - Person 1"})));
  // The folder "mangler" does not exist. Building still succeeds; the failure comes at output and
  // its message names the whole path.
  host.OutputFile = ud.file("mangler/x.rtf");
  EXPECT_FALSE(host.Output(TfUdFinal::kRTF));
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_NE(ui_.shown[0].text.find(ud.file("mangler/x.rtf")), std::string::npos);
}

}  // namespace
}  // namespace quarel::accounting
