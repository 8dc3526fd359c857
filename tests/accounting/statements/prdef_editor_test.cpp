#include "accounting/statements/prdef_editor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>

#include "stmt_fixture.h"

namespace quarel::accounting {
namespace {

namespace fs = std::filesystem;

class PRDefEditorTest : public testutil::StmtTest {
 protected:
  PRDefEditorTest() {
    fs::create_directories(folders_.program());
    editor_ = std::make_unique<TPRDefEditor>(
        folders_.program(), [this](const std::string&, const std::string&, const std::string&) { return Next(); },
        [this](const std::string& titel, const std::string& mappe, const std::string&) {
          gemTitler_.push_back(titel + "|" + mappe);
          return Next();
        });
  }
  std::string Next() {
    if (filer_.empty()) return {};
    std::string f = filer_.front();
    filer_.pop_front();
    return f;
  }
  std::string Def(const std::string& navn) const { return folders_.program() + "/PrintDef/" + navn; }
  TRootNodeObj& Rod() { return *editor_->Definition(); }
  void Vaelg(const TLeafObj& n) { editor_->Outline().SetSelectedItem(editor_->Outline().GetDataItem(&n)); }
  std::int32_t Punkt(const TLeafObj& n) { return editor_->Outline().GetDataItem(&n); }
  // The line numbers of the wealth statement's assets, in order (the first n).
  std::vector<int> Aktiver(std::int32_t n = 1000) {
    std::vector<int> nr;
    TBaseNodeObj& a = Rod().WealthStatement->ChildNode(0);
    for (std::int32_t i = 0; i < a.ChildCount() && i < n; ++i) nr.push_back(a.ChildNode(i).LineNumber());
    return nr;
  }
  std::vector<std::string> Beskeder() const {
    std::vector<std::string> t;
    for (const auto& s : ui_.shown) t.push_back(s.text);
    return t;
  }

  std::deque<std::string> filer_;
  std::vector<std::string> gemTitler_;
  std::unique_ptr<TPRDefEditor> editor_;
};

TEST_F(PRDefEditorTest, StartsOnTheLastDefinitionOrANewUntitledOne) {
  // The setting names a file that is gone: a new default definition.
  SetStr("EditTemplate", "C:\\Quarel\\PrintDef\\Borte.PR");
  editor_->Start();
  ASSERT_NE(editor_->Definition(), nullptr);
  EXPECT_EQ(editor_->Caption(), "Rediger udskriftstandard Fil: Ikke navngivet");
  EXPECT_FALSE(editor_->Changed());
  EXPECT_TRUE(fs::is_directory(folders_.program() + "/PrintDef"));

  // Saved, closed and started again: that file, by its name only.
  filer_ = {Def("Min.PR")};
  editor_->Gem();
  EXPECT_EQ(gemTitler_, (std::vector<std::string>{"Gem udskriftstandard|" + folders_.program() + "/PrintDef"}));
  EXPECT_EQ(editor_->Caption(), "Rediger udskriftstandard Fil: Min.PR");
  ASSERT_TRUE(editor_->KanLukkes());
  EXPECT_EQ(Setting<TStringSetting>("EditTemplate").GetValue(), "Min.PR");
  TPRDefEditor igen(folders_.program(), {}, {});
  igen.Start();
  EXPECT_EQ(igen.Caption(), "Rediger udskriftstandard Fil: Min.PR");
  EXPECT_EQ(igen.FilNavn(), Def("Min.PR"));

  // A file that is no definition: nothing open, without a message at the start, with one on "&Åbn...".
  std::ofstream(Def("Skrald.PR")) << "ikke en definition";
  SetStr("EditTemplate", "Skrald.PR");
  TPRDefEditor skrald(folders_.program(), [this](auto&&...) { return Def("Skrald.PR"); }, {});
  skrald.Start();
  EXPECT_EQ(skrald.Definition(), nullptr);
  EXPECT_EQ(skrald.Caption(), "Rediger udskriftstandard");
  EXPECT_TRUE(ui_.shown.empty());
  skrald.Aabn();
  EXPECT_EQ(Beskeder(), (std::vector<std::string>{"Fejl : Kunne ikke åbne filen : " + Def("Skrald.PR")}));
  EXPECT_EQ(skrald.Outline().ItemCount(), 0);
}

TEST_F(PRDefEditorTest, DraggingMovesWithinTheParentOnly) {
  editor_->Start();
  TBaseNodeObj& aktiver = Rod().WealthStatement->ChildNode(0);
  auto g = [&aktiver](int i) -> TBaseNodeObj& { return aktiver.ChildNode(i); };
  const std::vector<int> foer = Aktiver();
  // The second of the first four onto the fourth, then the (new) fourth onto the second.
  EXPECT_TRUE(editor_->Traek(Punkt(g(1)), Punkt(g(3))));
  EXPECT_EQ(Aktiver(4), (std::vector<int>{foer[0], foer[2], foer[3], foer[1]}));
  EXPECT_EQ(static_cast<TLeafObj*>(editor_->ValgtNode()), &g(3));
  EXPECT_TRUE(editor_->Changed());

  // A fresh tree, the changes not saved.
  ui_.queueAnswer(platform::Answer::No);
  editor_->Opret();
  TBaseNodeObj& a2 = Rod().WealthStatement->ChildNode(0);
  EXPECT_TRUE(editor_->Traek(Punkt(a2.ChildNode(3)), Punkt(a2.ChildNode(1))));
  EXPECT_EQ(Aktiver(4), (std::vector<int>{foer[0], foer[3], foer[1], foer[2]}));

  // Onto a group of another section, onto a statement head, or onto itself: refused, nothing moves.
  const std::vector<int> nu = Aktiver();
  TBaseNodeObj& passiv = Rod().WealthStatement->ChildNode(1).ChildNode(0);
  for (std::int32_t til : {Punkt(passiv.ChildNode(0)), Punkt(*Rod().WealthStatement), Punkt(a2.ChildNode(2))})
    EXPECT_FALSE(editor_->Traek(Punkt(a2.ChildNode(2)), til));
  EXPECT_FALSE(editor_->KanTraekke(Punkt(*Rod().IncomeStatement), Punkt(*Rod().WealthStatement)));
  EXPECT_EQ(Aktiver(), nu);
}

TEST_F(PRDefEditorTest, AFailedSaveKeepsTheEditsAndTheWindow) {
  editor_->Start();
  TBaseNodeObj& sektion = Rod().WealthStatement->ChildNode(0);
  Vaelg(sektion);
  TDefSide s = editor_->ShowNodePage();
  ASSERT_EQ(s.Art, TDefSideArt::Sektion);
  editor_->VaelgTekster(s, true);
  s.Tekster[0] = "Mine aktiver";
  editor_->StorePage(s);
  ASSERT_TRUE(editor_->Changed());

  // A folder that does not exist: the writer's message, still changed, no file.
  filer_ = {folders_.program() + "/mangler/X.PR"};
  editor_->Gem();
  EXPECT_EQ(Beskeder(), (std::vector<std::string>{"Fejl under skrivning af Udskriftdefinition til disk !"}));
  EXPECT_TRUE(editor_->Changed());
  EXPECT_EQ(editor_->FilNavn(), "");

  // Closing: "Ja", then the save dialog cancelled: the window and the edits stay.
  ui_.queueAnswer(platform::Answer::Yes);
  EXPECT_FALSE(editor_->KanLukkes());
  ASSERT_NE(editor_->Definition(), nullptr);
  EXPECT_TRUE(editor_->Changed());
  // "Annuller" keeps it too; "Ja" with a file saves and closes.
  ui_.queueAnswer(platform::Answer::Cancel);
  EXPECT_FALSE(editor_->KanLukkes());
  ui_.queueAnswer(platform::Answer::Yes);
  filer_ = {Def("Ny.PR")};
  EXPECT_TRUE(editor_->KanLukkes());
  EXPECT_EQ(editor_->Definition(), nullptr);

  std::unique_ptr<TRootNodeObj> laest;
  ASSERT_TRUE(LaesUdskriftDefinition(Def("Ny.PR"), laest));
  EXPECT_EQ(laest->WealthStatement->ChildNode(0).UserTexts, 1);
  EXPECT_EQ(laest->WealthStatement->ChildNode(0).GetUserText(0), "Mine aktiver");
}

TEST_F(PRDefEditorTest, WriteProtectionClearsTheWriteBitsAndStopsSaving) {
  editor_->Start();
  EXPECT_TRUE(editor_->SkrivebeskytSynlig());
  // Cancelling its save dialog leaves the definition writable.
  ui_.queueAnswer(platform::Answer::Yes);
  editor_->WriteProtect();
  EXPECT_EQ(Rod().WriteProtected, 0);

  ui_.queueAnswer(platform::Answer::Yes);
  filer_ = {Def("Last.PR")};
  editor_->WriteProtect();
  EXPECT_EQ(editor_->Caption(), "Rediger udskriftstandard Fil: Last.PR (Skrivebeskyttet)");
  EXPECT_FALSE(editor_->SkrivebeskytSynlig());
  EXPECT_FALSE(editor_->Changed());
  struct stat st {};
  ASSERT_EQ(::stat(Def("Last.PR").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0222, 0u);

  // A change cannot be saved; closing asks the protected question, and "Annuller" keeps it.
  Rod().IncomeStatement->PrintRule = -1;
  editor_->Gem();
  ui_.queueAnswer(platform::Answer::Cancel);
  EXPECT_FALSE(editor_->KanLukkes());
  EXPECT_EQ(ui_.shown.back().text,
            "Udskriftstandarden er skrivebeskyttet og kan ikke gemmes. Ønskes redigeringen afsluttet?");

  // A writable copy, opened at once, brings the command back.
  filer_ = {Def("Kopi.PR")};
  ui_.queueAnswer(platform::Answer::Yes);  // open the copy
  ui_.queueAnswer(platform::Answer::Ok);   // end the protected editing
  editor_->MakeCopy();
  EXPECT_EQ(editor_->Caption(), "Rediger udskriftstandard Fil: Kopi.PR");
  EXPECT_TRUE(editor_->SkrivebeskytSynlig());
  std::unique_ptr<TRootNodeObj> last;
  ASSERT_TRUE(LaesUdskriftDefinition(Def("Last.PR"), last));
  EXPECT_EQ(last->IncomeStatement->PrintRule, 0);
}

TEST_F(PRDefEditorTest, PagesStoreWhatTheUserSet) {
  editor_->Start();
  TBaseNodeObj& sektion = Rod().WealthStatement->ChildNode(0);
  Vaelg(sektion);
  TDefSide s = editor_->ShowNodePage();
  // Standard texts: the fields disabled and showing the default texts.
  EXPECT_FALSE(s.BrugerTekster);
  EXPECT_EQ(s.Tekster[0], sektion.GetDefaultText(0));
  EXPECT_FALSE(s.TekstAktiv[0]);
  // The reserved names are offered only to the group-line boxes.
  for (const char* r : kReservedStyleNames) EXPECT_EQ(std::count(s.Stile.begin(), s.Stile.end(), r), 0) << r;
  EXPECT_EQ(std::count(s.AlleStile.begin(), s.AlleStile.end(), "BLANKLINIE"), 1);

  // "Sum :" unchecked stores -1; checked again, the placement chosen.
  s.Sum = false;
  editor_->StorePage(s);
  EXPECT_EQ(sektion.SumPlacement, -1);
  s = editor_->ShowNodePage();
  EXPECT_EQ(s.SumPlacering, -1);
  s.Sum = true;
  s.SumPlacering = 2;
  s.BlankeLinier = kBlankAfterHeading | kBlankAfterSum;
  editor_->StorePage(s);
  EXPECT_EQ(sektion.SumPlacement, 2);
  EXPECT_EQ(sektion.BlankLines, 5);

  // A group's limits: "Nej", "Ja" and the "if" button with a number, "x" or nothing stored as 1.
  TBaseNodeObj& gruppe = sektion.ChildNode(0);
  Vaelg(gruppe);
  struct Fall {
    std::int32_t valg;
    const char* tal;
    std::int32_t gemt;
  };
  for (const Fall f : {Fall{0, "", -1}, Fall{1, "", 0}, Fall{2, "7", 7}, Fall{2, "x", 1}, Fall{2, "", 1}}) {
    TDefSide g = editor_->ShowNodePage();
    ASSERT_EQ(g.Art, TDefSideArt::Gruppe);
    g.Spec = g.KunSum = f.valg;
    g.SpecAntal = g.KunSumAntal = f.tal;
    editor_->StorePage(g);
    EXPECT_EQ(gruppe.SpecLimit, f.gemt) << f.tal;
    EXPECT_EQ(gruppe.OnlySumLimit, f.gemt) << f.tal;
  }
  TDefSide g = editor_->ShowNodePage();
  EXPECT_EQ(g.SpecAntal, "1");
  EXPECT_EQ(g.Spec, 2);

  // Copying the group's definition reaches its siblings, not their texts.
  gruppe.SetUserText(0, "Egen");
  editor_->KopierGruppe();
  EXPECT_EQ(sektion.ChildNode(3).OnlySumLimit, 1);
  EXPECT_EQ(sektion.ChildNode(3).Texts.Count(), 0);
  EXPECT_EQ(editor_->KopiMenu().Gruppe, "Kopier gruppedefinition til alle grupper i " + sektion.GetDefaultText(0));
  EXPECT_EQ(editor_->KopiMenu().Sektion, "");
}

TEST_F(PRDefEditorTest, HiddenStatementsLeaveTheNoteHeadsInTheOutline) {
  editor_->Start();
  editor_->VisSektioner(false, false, false);
  EXPECT_EQ(editor_->Outline().ItemCount(), 3);
  EXPECT_EQ(editor_->VisteOpgoerelser(), (std::array<bool, 3>{false, false, false}));
  EXPECT_TRUE(editor_->Changed());
  editor_->VisSektioner(false, true, false);
  EXPECT_EQ(editor_->Outline().Items(1).Data, static_cast<void*>(static_cast<TLeafObj*>(Rod().WealthStatement.get())));
}

TEST_F(PRDefEditorTest, TheStyleSheetShowsEachTwoYearStyleOnce) {
  print::THiPrintNT ark;
  ByggTypografiark(PRPrnDf(), ark);
  const std::vector<std::string> raekker = testutil::BodyRows(ark);
  std::size_t yes = 0;
  for (const TfPRPrnDf::Style& st : PRPrnDf().StyleList())
    if (st.Name.size() > 4 && st.Name.substr(st.Name.size() - 4) == "_YES") ++yes;
  ASSERT_GT(yes, 3u);
  // A sample and a blank for each.
  ASSERT_EQ(raekker.size(), 2 * yes);
  EXPECT_EQ(raekker[1], "blank 0.5");
  const TfPRPrnDf::Style* linie = nullptr;
  for (const TfPRPrnDf::Style& st : PRPrnDf().StyleList())
    if (st.Name == "NORMTYPE_YES") linie = &st;
  ASSERT_NE(linie, nullptr);
  std::string forventet = "NORMTYPE_YES";
  for (std::int32_t c = 0; c < linie->Def->CellCount; ++c) {
    const auto i = static_cast<std::size_t>(c);
    forventet += "|" + std::string(linie->Def->AutoWidth[i]        ? "NORMTYPE"
                                   : linie->Def->CellJusts[i] == 2 ? "H"
                                   : linie->Def->CellJusts[i] == 1 ? "C"
                                                                   : "V");
  }
  EXPECT_NE(std::find(raekker.begin(), raekker.end(), forventet), raekker.end()) << forventet;
  for (const std::string& r : raekker) EXPECT_EQ(r.find("_NO|"), std::string::npos) << r;
}

}  // namespace
}  // namespace quarel::accounting
