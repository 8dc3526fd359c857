/*
 * Runs TTeksterModel, the model behind the document lists, against real files and an in-memory
 * customer. Standard texts are .rtf files in a folder and customer texts are strings in an object
 * list; both are chosen by index and edited through a callback that plays the word processor.
 * Questions are answered from a queue in the order they are asked, so answers are queued before
 * the call that needs them. The last tests choose a customer's work plan and fill its name codes.
 */
#include "accounting/statements/tekster.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "accounting/statements/plan_vaelger.h"
#include "platform/user_interaction.h"
#include "stmt_fixture.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

namespace fs = std::filesystem;
using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

// The model works on kunde_ and the two folders of the fixture, so the tests check results there
// and not through the model alone. ui_ is declared before scope_, which refers to it and so has to
// be destroyed first.
class TeksterTest : public ::testing::Test {
 protected:
  TeksterTest() : scope_(ui_) {}

  // The word processor: notes the file and what it held, and writes the next answer into it.
  TTeksterModel Model(TDokumentArt art = TDokumentArt::Tekst) {
    // The file is read before the answer is written, so redigeret_ holds what the user would have
    // seen on opening it. Without a value in svar_ the file stays as it was; an empty string
    // empties it.
    return TTeksterModel(art, standard_.path(), kunde_, privat_.path(), [this](const std::string& fil) {
      redigeret_.push_back({fil, readFileBytes(fil)});
      if (svar_) writeFileBytes(fil, *svar_);
      return true;
    });
  }
  void Standard(const std::string& navn, const std::string& tekst) { writeFileBytes(standard_.file(navn), tekst); }
  // Expects a TObjString at the index, which is what the tests and the model put into the list.
  std::string Kunde(int i) const { return dynamic_cast<const base::TObjString*>(kunde_.GetObject(i))->GetValue(); }

  TempDir standard_, privat_;
  base::TObjStringList kunde_;
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_;
  std::vector<std::pair<std::string, std::string>> redigeret_;
  std::optional<std::string> svar_;
};

// Only the exact ending ".rtf" is cut from the name, so "Brev.RTF" keeps its ending but is still
// listed. Other file types are left out, and a missing folder gives an empty list.
TEST_F(TeksterTest, StandardListSortsByNameAndKeepsAnEndingInCapitals) {
  Standard("forside.rtf", "{\\rtf1 f}");
  Standard("Brev.RTF", "{\\rtf1 b}");
  Standard("Aftale.rtf", "{\\rtf1 a}");
  Standard("noter.txt", "x");
  std::vector<std::string> navne;
  for (const TTekst& t : ListStandardTexts(standard_.path())) navne.push_back(t.Navn);
  EXPECT_EQ(navne, (std::vector<std::string>{"Aftale", "Brev.RTF", "forside"}));
  EXPECT_TRUE(ListStandardTexts(standard_.file("mangler")).empty());
}

TEST_F(TeksterTest, WriteProtectionOfTheSelectedFiles) {
  for (const char* n : {"A.rtf", "B.rtf", "C.rtf"}) Standard(n, "{\\rtf1}");
  ::chmod(standard_.file("B.rtf").c_str(), 0444);
  // One of three files is protected, which counts as "Nogle". Switching a mixed selection removes
  // the protection from all of them, and the next switch sets it on all.
  TTeksterModel m = Model();
  m.FyldStandard();
  m.ValgteStandard = {0, 1, 2};
  using B = TTeksterModel::TBeskyttelse;
  EXPECT_EQ(m.Skrivebeskyttelse(), B::Nogle);
  m.SkiftSkrivebeskyttelse();
  EXPECT_EQ(m.Skrivebeskyttelse(), B::Ingen);
  m.SkiftSkrivebeskyttelse();
  EXPECT_EQ(m.Skrivebeskyttelse(), B::Alle);
  // The write bits themselves, so it holds for every user.
  struct stat st {};
  ASSERT_EQ(::stat(standard_.file("A.rtf").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0222, 0u);
  m.ValgteStandard.clear();
  EXPECT_EQ(m.Skrivebeskyttelse(), B::IntetValgt);

  // Deleting asks once more for a protected file; No keeps it.
  m.ValgteStandard = {0, 1};
  ui_.queueAnswer(platform::Answer::Yes);
  ui_.queueAnswer(platform::Answer::No);
  ui_.queueAnswer(platform::Answer::Yes);
  m.StdSlet();
  EXPECT_TRUE(fs::exists(standard_.file("A.rtf")));
  EXPECT_FALSE(fs::exists(standard_.file("B.rtf")));
  ASSERT_EQ(ui_.shown.size(), 3u);
  EXPECT_EQ(ui_.shown[1].text, "A er skrivebeskyttet. Ønskes teksten slettet?");
}

TEST_F(TeksterTest, CopyToTheCustomerAsksBeforeOverwriting) {
  Standard("Forside.rtf", "{\\rtf1 ny}");
  Standard("Tom.rtf", "");
  kunde_.AddObject("Forside", std::make_unique<base::TObjString>("{\\rtf1 egen}"));
  TTeksterModel m = Model();
  m.FyldStandard();
  // The list is sorted, so 0 is "Forside" and 1 is "Tom". The empty "Tom" is passed over without a
  // question, which leaves a single message.
  m.ValgteStandard = {0, 1};
  ui_.queueAnswer(platform::Answer::No);
  m.StdTilKunde();
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].text, "Forside findes allerede på kunden. Ønskes teksten overskrevet?");
  EXPECT_EQ(kunde_.Count(), 1);  // an empty text is not copied
  EXPECT_EQ(Kunde(0), "{\\rtf1 egen}");
  ui_.queueAnswer(platform::Answer::Yes);
  m.StdTilKunde();
  EXPECT_EQ(Kunde(0), "{\\rtf1 ny}");
}

TEST_F(TeksterTest, ANewStandardNameMustBeAPlainFileName) {
  TTeksterModel m = Model();
  // Names with a path part, the two dot names and a control character are refused with one message
  // each, six in all, and the folder stays empty.
  for (const char* navn : {"../ude", "a/b", "a\\b", ".", "..", "a\nb"}) {
    EXPECT_FALSE(m.StdOpret(navn)) << navn;
  }
  EXPECT_EQ(ui_.shown.size(), 6u);
  EXPECT_TRUE(fs::is_empty(standard_.path()));
  ASSERT_TRUE(m.StdOpret("Brev"));
  ASSERT_EQ(redigeret_.size(), 1u);
  // A new text starts as a minimal RTF document and is opened in the word processor at once.
  EXPECT_EQ(redigeret_[0], std::make_pair(standard_.file("Brev.rtf"), std::string("{\\rtf1}")));
  EXPECT_FALSE(m.StdOpret("BREV"));  // known without regard to case
  EXPECT_EQ(m.Standard().size(), 1u);
}

// The user's folder beside the program's: a name of both is the user's document; a new one, an edited delivered one
// and a delivered one write-protected are the user's, the delivered files untouched; deleting the user's copy brings
// the delivered one back.
TEST_F(TeksterTest, TheUsersFolderIsWrittenAndTheProgramsOnlyRead) {
  TempDir leveret;
  writeFileBytes(leveret.file("Forside.rtf"), "{\\rtf1 leveret}");
  writeFileBytes(leveret.file("Erklaering.rtf"), "{\\rtf1 erklaering}");
  writeFileBytes(leveret.file("brev.rtf"), "{\\rtf1 gammelt brev}");
  Standard("Brev.rtf", "{\\rtf1 eget brev}");
  // The mapper takes the user's folder first and the delivered one second. "Brev.rtf" and
  // "brev.rtf" count as one name, and the user's file wins, so the list has three entries and not
  // four.
  TTeksterModel m(TDokumentArt::Tekst, TStandardMapper(standard_.path(), leveret.path()), kunde_, privat_.path(),
                  [this](const std::string& fil) {
                    redigeret_.push_back({fil, readFileBytes(fil)});
                    if (svar_) writeFileBytes(fil, *svar_);
                    return true;
                  });
  m.FyldStandard();
  std::vector<std::pair<std::string, bool>> liste;
  for (const TTekst& t : m.Standard()) liste.emplace_back(t.Navn, t.Leveret);
  EXPECT_EQ(liste, (std::vector<std::pair<std::string, bool>>{{"Brev", false}, {"Erklaering", true}, {"Forside", true}}));

  svar_ = "{\\rtf1 rettet}";
  // Index 2 is the delivered "Forside". It is copied to the user's folder before it is opened, so
  // the word processor sees the delivered text but the change lands in the copy.
  m.ValgteStandard = {2};
  m.StdVis();
  EXPECT_EQ(redigeret_.back(), std::make_pair(standard_.file("Forside.rtf"), std::string("{\\rtf1 leveret}")));
  EXPECT_EQ(readFileBytes(standard_.file("Forside.rtf")), "{\\rtf1 rettet}");
  EXPECT_EQ(readFileBytes(leveret.file("Forside.rtf")), "{\\rtf1 leveret}");

  // Protecting a delivered text also works on a copy: the user's file becomes read-only and the
  // delivered one keeps its write bits.
  m.ValgteStandard = {1};
  m.SkiftSkrivebeskyttelse();
  EXPECT_TRUE((TTekst{"Erklaering", standard_.file("Erklaering.rtf")}.IsReadOnly()));
  EXPECT_FALSE((TTekst{"Erklaering", leveret.file("Erklaering.rtf")}.IsReadOnly()));
  EXPECT_EQ(m.Skrivebeskyttelse(), TTeksterModel::TBeskyttelse::Alle);

  EXPECT_FALSE(m.StdOpret("FORSIDE"));  // known in either folder
  ASSERT_TRUE(m.StdOpret("Aftale"));
  EXPECT_TRUE(fs::exists(standard_.file("Aftale.rtf")));
  EXPECT_FALSE(fs::exists(leveret.file("Aftale.rtf")));

  // "Aftale" now comes first in the list, which moves "Forside" from index 2 to 3.
  m.FyldStandard();
  m.ValgteStandard = {3};  // the user's "Forside"
  ASSERT_EQ(m.Standard()[3].Navn, "Forside");
  ui_.queueAnswer(platform::Answer::Yes);
  m.StdSlet();
  // Still four entries: with the user's copy gone, the delivered "Forside" takes its place in the
  // list.
  ASSERT_EQ(m.Standard().size(), 4u);
  EXPECT_TRUE(m.Standard()[3].Leveret);
  EXPECT_EQ(readFileBytes(m.Standard()[3].Fil), "{\\rtf1 leveret}");
}

TEST_F(TeksterTest, ACustomerTextIsEditedAsAPrivateFileAndReadBack) {
  kunde_.AddObject("Brev/2014", std::make_unique<base::TObjString>("{\\rtf1 gammel}"));
  TTeksterModel m = Model();
  m.ValgteKunde = {0};
  svar_ = "{\\rtf1 rettet}";
  m.KundeVis();
  ASSERT_EQ(redigeret_.size(), 1u);
  // The slash cannot stand in a file name and becomes an underscore. The file is removed again
  // once the text has been read back.
  EXPECT_EQ(redigeret_[0], std::make_pair(privat_.file("Brev_2014.rtf"), std::string("{\\rtf1 gammel}")));
  EXPECT_EQ(Kunde(0), "{\\rtf1 rettet}");
  EXPECT_TRUE(fs::is_empty(privat_.path()));

  // An edit that reads back empty keeps the document and says so.
  svar_ = "";
  m.KundeVis();
  EXPECT_EQ(Kunde(0), "{\\rtf1 rettet}");
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].kind, platform::MessageKind::Warning);

  // A file of that name already there is never taken over.
  writeFileBytes(privat_.file("Brev_2014.rtf"), "fremmed");
  svar_ = "{\\rtf1 igen}";
  m.KundeVis();
  // Still the two edits from before: the word processor was not started for the third, and the
  // other file was neither changed nor deleted.
  EXPECT_EQ(redigeret_.size(), 2u);
  EXPECT_EQ(ui_.shown.back().text, "Brev/2014 kunne ikke åbnes. Teksten er allerede åben i et andet vindue");
  EXPECT_EQ(Kunde(0), "{\\rtf1 rettet}");
  EXPECT_EQ(readFileBytes(privat_.file("Brev_2014.rtf")), "fremmed");
}

TEST_F(TeksterTest, CustomerTextsAreCreatedAndDeletedByName) {
  TTeksterModel m = Model();
  EXPECT_FALSE(m.KanKundeVis());
  EXPECT_FALSE(m.KanKundeSlet());
  svar_ = "{\\rtf1 notat}";
  ASSERT_TRUE(m.KundeOpret("Notat"));
  EXPECT_EQ(redigeret_.back().second, "{\\rtf1}");
  EXPECT_FALSE(m.KundeOpret("Notat"));
  // Unlike the standard texts, where "BREV" and "Brev" collide, two customer texts may differ in
  // case alone.
  ASSERT_TRUE(m.KundeOpret("notat"));  // customer names compare exactly
  EXPECT_EQ(m.KundeNavne(), (std::vector<std::string>{"Notat", "notat"}));
  EXPECT_EQ(Kunde(0), "{\\rtf1 notat}");
  m.ValgteKunde = {1};
  ui_.queueAnswer(platform::Answer::Yes);
  m.KundeSlet();
  EXPECT_EQ(m.KundeNavne(), (std::vector<std::string>{"Notat"}));
}

TEST_F(TeksterTest, ACustomerWorkPlanIsShownWithItsCodesFilled) {
  kunde_.AddObject("Plan", std::make_unique<base::TObjString>("{\\rtf1 %NAVN%}"));
  // Built directly, since Model() passes no function for filling codes. The 6 in the replacement
  // is the length of "%NAVN%", which has to be in the text.
  TTeksterModel m(
      TDokumentArt::Arbejdsplan, standard_.path(), kunde_, privat_.path(),
      [this](const std::string& fil) {
        redigeret_.push_back({fil, readFileBytes(fil)});
        return true;
      },
      [](const std::string& t) {
        std::string s = t;
        s.replace(s.find("%NAVN%"), 6, "Hans og Grete");
        return s;
      });
  m.ValgteKunde = {0};
  m.KundeVis();
  ASSERT_EQ(redigeret_.size(), 1u);
  EXPECT_EQ(redigeret_[0].second, "{\\rtf1 Hans og Grete}");
  // The file is read back after the edit, so the filled name replaces the code in the stored plan
  // too.
  EXPECT_EQ(Kunde(0), "{\\rtf1 Hans og Grete}");
}

// "&Arbejdsplan kunde": none told, one taken without asking, of more the chooser preset to the chosen one.
TEST_F(TeksterTest, TheCustomersWorkPlanToEdit) {
  std::vector<std::pair<std::vector<std::string>, int>> spurgt;
  int svar = -1;
  // Notes the names offered and the preset index, then returns svar, where -1 stands for a
  // cancelled choice.
  const TPlanVaelger vaelg = [&](const std::vector<std::string>& navne, int forvalg) {
    spurgt.emplace_back(navne, forvalg);
    return svar;
  };
  EXPECT_EQ(HentArbejdsplan(&kunde_, "", vaelg), -1);
  EXPECT_EQ(HentArbejdsplan(nullptr, "", vaelg), -1);
  ASSERT_EQ(ui_.shown.size(), 2u);
  EXPECT_EQ(ui_.shown[0].text, "Der er ingen arbejdsplan på kunden");

  kunde_.AddObject("Årsplan", std::make_unique<base::TObjString>("{\\rtf1}"));
  // A single plan is taken at once, even though the wanted name "Andet" does not match it.
  EXPECT_EQ(HentArbejdsplan(&kunde_, "Andet", vaelg), 0);
  EXPECT_TRUE(spurgt.empty());

  kunde_.AddObject("Kvartal", std::make_unique<base::TObjString>("{\\rtf1}"));
  svar = 1;
  // "Kvartal" is found at index 1 and becomes the preset. The unknown "Borte" falls back to preset
  // 0, and the cancelled choice is passed on as -1.
  EXPECT_EQ(HentArbejdsplan(&kunde_, "Kvartal", vaelg), 1);
  svar = -1;
  EXPECT_EQ(HentArbejdsplan(&kunde_, "Borte", vaelg), -1);
  ASSERT_EQ(spurgt.size(), 2u);
  EXPECT_EQ(spurgt[0].first, (std::vector<std::string>{"Årsplan", "Kvartal"}));
  EXPECT_EQ(spurgt[0].second, 1);
  EXPECT_EQ(spurgt[1].second, 0);
}

}  // namespace
}  // namespace quarel::accounting

namespace quarel::accounting {
namespace {

// Stands on StmtTest because the codes are filled from the customer in the print environment,
// which TeksterTest does not set up.
class ArbejdsplanKoder : public testutil::StmtTest {};

// A couple's work plan: both names joined by " og ", the Danish letters as RTF escapes.
TEST_F(ArbejdsplanKoder, ACouplesPlanShowsBothNames) {
  Kunde(true).Stamdata.SetNavn(2, "Bo Sørensen");
  // Person 0 means both, so the names are joined. The ø becomes \'F8, its Latin-1 code in
  // hexadecimal; the plain letters stay as they are.
  EXPECT_EQ(UdfyldKoderRTF("{\\rtf1 Plan for %NAVN%}", 0), "{\\rtf1 Plan for Anne Hansen og Bo S\\'F8rensen}");
}

}  // namespace
}  // namespace quarel::accounting
