// The statement classes and their captions, the print codes, the page headers and footers, the note list and the
// note headings.

#include <gtest/gtest.h>

#include <filesystem>

#include "accounting/statements/captions.h"
#include "accounting/statements/print_codes.h"
#include "accounting/statements/stmt_fixture.h"
#include "accounting/statements/stmt_root.h"
#include "accounting/statements/stmt_spec.h"
#include "print/prt_he_fo.h"

namespace quarel::accounting {
namespace {

// Adds nothing to its base, which supplies the helpers the tests share, such as Kunde, BoundRoot,
// SetStr, SetBool and folders_.
class Klasser : public testutil::StmtTest {};

TEST_F(Klasser, FindNodeWalksTheFamiliesOfTheDefaultShape) {
  TRootNodeObj root;
  TIndOpgObj& ind = *root.IncomeStatement;
  try {
    ind.FindNode(7);
    ADD_FAILURE();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "TIndOpgObj: Node \"7\" not found");
  }
  EXPECT_EQ(ind.FindNode(3).GetDefaultText(0), "SKATTEPLIGTIG INDKOMST");
  EXPECT_EQ(ind.FindNode(6).GetDefaultText(0), "SAMLET INDKOMST");
  auto& kai = static_cast<TIndKaINodeObj&>(ind.FindNode(1));
  // The node number is not the child position: number 5 is child 8 and number 0 is child 1.
  // Comparing addresses shows that FindNode returns the child itself and not an equal one.
  EXPECT_EQ(&kai.FindNode(5), kai.GetChild(8));
  EXPECT_EQ(kai.FindNode(5).GetRegId(), 12072);
  EXPECT_EQ(&kai.FindNode(0), kai.GetChild(1));

  auto& passiv = static_cast<TForPassivNodeObj&>(root.WealthStatement->FindNode(1));
  EXPECT_EQ(&passiv.FindNode(1), passiv.GetChild(2));
  EXPECT_EQ(passiv.FindNode(1).GetDefaultText(1), "GÆLD I ALT");
  EXPECT_EQ(passiv.FindNode(0).GetDefaultText(1), "Egenkapital");
  EXPECT_THROW(passiv.FindNode(3), base::Exception);
  try {
    passiv.FindNode(3);
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("TForPassivNodeObj: Node ", 0), 0u);
  }
  TForOpgNodeObj seven;
  // A line number without a caption leaves the bare ending, including its leading blank.
  seven.LineNo = 7;
  EXPECT_EQ(seven.GetDefaultText(1), " I ALT");
  EXPECT_EQ(root.WealthStatement->FindNode(0).GetDefaultText(1), "AKTIVER I ALT");
  // The constructor's argument is not the line number, which stays 0.
  EXPECT_EQ(TForHensatLeafObj(5).LineNo, 0);
  auto& saving = static_cast<TKapIndNodeObj&>(root.CapitalExplanation->FindNode(3));
  EXPECT_EQ(&saving.FindNode(2), saving.GetChild(2));
  EXPECT_EQ(saving.FindNode(2).GetDefaultText(0), "Disponibel til forbrug");
}

TEST_F(Klasser, CaptionsAtTheirEdges) {
  EXPECT_EQ(HentKapIndTekst(1), "Personlige skatter for 2014");
  EXPECT_EQ(HentKapIndTekst(1).size(), 27u);
  EXPECT_EQ(HentIndKaITekst(11), "");
  EXPECT_EQ(HentIndKaIEjdTekst(1), "Værelses- og sommerhusudlejning ");
  EXPECT_EQ(HentForPassivTekst(0, 1), "Egenkapital");
  EXPECT_EQ(HentForPassivTekst(2, 1), "HENSÆTTELSER TIL UDSKUDT SKAT I ALT");
  EXPECT_EQ(HentKapIndSkatTekst(2), "");
  EXPECT_EQ(HentKapIndSkatTekst(0), "");  // no customer open
  // From here a customer with two persons is open, and index 1 gives the second one's name; with
  // none open the caption was empty.
  Kunde(true);
  EXPECT_EQ(HentKapIndSkatTekst(1), "Bo Hansen");
  // 19 still has a caption, whereas 20 gives an empty text and no error.
  EXPECT_EQ(HentIndLigTekst(19), "Fradrag forsikring medarbejdende ægtefæller");
  EXPECT_EQ(HentIndLigTekst(20), "");
}

// Builds the expected list in table order: 7 x 3 codes, 4, 3 for TELEFON, 11 x 3 and 9, which
// makes the 70 the test counts. The order matters, as the test compares the lists element by
// element.
std::vector<std::string> ExpectedCodes() {
  std::vector<std::string> c;
  // NAVN gives %NAVN%, %NAVN1% and %NAVN2%: the plain code first, then one for each person.
  auto three = [&](const std::string& stem, const char* a, const char* b) {
    c.push_back("%" + stem + a + "%");
    c.push_back("%" + stem + "1%");
    c.push_back("%" + stem + "2%");
    (void)b;
  };
  for (const char* s : {"NAVN", "CPRNR", "ADRESSE", "POSTBY", "BY", "POSTNR", "SKATTEKOMMUNE"}) three(s, "", "");
  for (const char* s : {"%DETTEAAR%", "%SIDSTEAAR%", "%NAESTEAAR%", "%KUNDENUMMER%"}) c.push_back(s);
  three("TELEFON", "", "");
  for (const char* s : {"SENR", "EJERNAVN", "FAELLENAVN", "EJERADR", "EJERPOSTBY", "VIRKNAVN", "VIRKADR", "VIRKPOSTBY",
                        "REVINAVN", "REVIADR", "REVIPOSTBY"}) {
    // These stems have no plain form: SENR gives %SENR1%, %SENRP1% and %SENRP2%.
    c.push_back("%" + std::string(s) + "1%");
    c.push_back("%" + std::string(s) + "P1%");
    c.push_back("%" + std::string(s) + "P2%");
  }
  for (const char* s : {"%REVFIRNAVN%", "%REVFIRADR%", "%REVFIRPOSTBY%", "%REVISOR1NAVN%", "%REVISOR2NAVN%",
                        "%REVISOR1TITEL%", "%REVISOR2TITEL%", "%SPECNR%", "%SPECTEKST%"})
    c.push_back(s);
  return c;
}

std::string Value(const print::TKodeParser& p, const std::string& code) {
  for (std::int32_t i = 0; i < p.Codes.Count(); ++i)
    if (p.Codes.GetKode(i).GetCodeText() == code) return p.Codes.GetKode(i).GetValue();
  return "<none>";
}

TEST_F(Klasser, TheCodeTableInOrderWithThePersonsValues) {
  print::TKodeParser p;
  FyldKodeTabel(0, p);
  std::vector<std::string> codes;
  for (std::int32_t i = 0; i < p.Codes.Count(); ++i) codes.push_back(p.Codes.GetKode(i).GetCodeText());
  EXPECT_EQ(codes, ExpectedCodes());
  EXPECT_EQ(codes.size(), 70u);
  EXPECT_EQ(Value(p, "%NAVN%"), "");  // no customer open
  EXPECT_EQ(p.Codes.GetKode(1).GetName(), "Navn person 1");
  EXPECT_EQ(Value(p, "%DETTEAAR%"), "2014");
  EXPECT_EQ(Value(p, "%SIDSTEAAR%"), "2013");
  EXPECT_EQ(Value(p, "%NAESTEAAR%"), "2015");

  Kunde(true);
  StmtEnv().FirmaNavn = "Revision & Co";
  // Person 0 joins both persons' names and numbers, 1 and 2 pick one. A code with its own number
  // ignores that choice: %NAVN2% is Bo Hansen even for person 1.
  struct Case {
    int person;
    const char* code;
    const char* value;
  };
  for (const Case& c :
       {Case{0, "%NAVN%", "Anne Hansen og Bo Hansen"}, Case{0, "%CPRNR%", "010160-1234 - 200259-5678"},
        Case{0, "%ADRESSE%", "Vestergade 1"}, Case{2, "%NAVN%", "Bo Hansen"}, Case{2, "%POSTBY%", "5000 Odense C"},
        Case{2, "%SKATTEKOMMUNE%", "Odense"}, Case{1, "%CPRNR%", "010160-1234"}, Case{1, "%NAVN2%", "Bo Hansen"},
        Case{2, "%SPECNR%", "*SPECNR*"}, Case{0, "%SPECTEKST%", "*SPECTEKST*"},
        Case{0, "%REVFIRNAVN%", "Revision & Co"}}) {
    // The same parser is filled again for each case, and Value takes the first match, so a refill
    // that merely appended would return the old values.
    FyldKodeTabel(c.person, p);
    EXPECT_EQ(Value(p, c.code), c.value) << c.person << " " << c.code;
  }
  Kunde(false);
  FyldKodeTabel(0, p);
  EXPECT_EQ(Value(p, "%NAVN%"), "Anne Hansen");
  EXPECT_EQ(Value(p, "%CPRNR%"), "010160-1234");
}

// The tone is a percentage of black: 255 x tone / 100 is rounded and subtracted from 255 in each
// colour channel. 50 gives 127.5, rounded to 128, and 255 - 128 = 127 is 0x7F.
TEST_F(Klasser, TheGreyToneHalvesToEven) {
  EXPECT_EQ(GraaToneFarve(0), 0xFFFFFFu);
  EXPECT_EQ(GraaToneFarve(50), 0x7F7F7Fu);
  EXPECT_EQ(GraaToneFarve(10), 0xE5E5E5u);  // 25.5 -> 26
  EXPECT_EQ(GraaToneFarve(100), 0u);
}

TEST_F(Klasser, PageHeaderAndFooterFromTheDefinitionFiles) {
  const std::string folder = folders_.settings();
  std::filesystem::create_directories(folder);
  SidehovedMappe() = folder;
  print::TPrintHeaderDlg head;
  head.FileName = folder + "/headpr14.DAT";  // found without regard to case
  head.IncludeLinePageOne = {false, true, false};
  head.IncludeLineRemainPages = {false, false, false};
  head.Margin = true;
  head.SaveToFile();
  print::THiPrintNT w;
  OpsaetSidehovedFod(w);
  // Cleared before the first check, so a failed ASSERT cannot leave the folder set for the next
  // test.
  SidehovedMappe().clear();
  ASSERT_EQ(w.FirstPageHeaderSections.size(), 2u);
  const auto* line = dynamic_cast<const print::TSection*>(w.FirstPageHeaderSections[1].get());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->DefName, "FPHeaderLine2");
  EXPECT_EQ(line->Texts, (std::vector<std::string>{"#CHEADER4#c", "#CHEADER5#c", "#CHEADER6#c"}));
  EXPECT_NE(w.FindSectionDef("FPHeaderLine2"), nullptr);
  EXPECT_EQ(w.PageHeaderSections.size(), 1u);  // the spacer only
  EXPECT_TRUE(w.HeaderInMargin);
  EXPECT_EQ(w.FirstPageFooterSections.size(), 1u);  // no footer file: the spacer only
}

// A settings folder without the files, as a fresh installation has it: the filled default header on every page,
// written into the folder, and an empty footer.
TEST_F(Klasser, AFreshSettingsFolderGetsTheDefaultHeaderAndAnEmptyFooter) {
  const std::string folder = folders_.settings();
  std::filesystem::create_directories(folder);
  SidehovedMappe() = folder;
  print::THiPrintNT w;
  // Finding no files, this call also writes them, which the last checks rely on.
  OpsaetSidehovedFod(w);
  SidehovedMappe().clear();
  ASSERT_EQ(w.FirstPageHeaderSections.size(), 4u);  // the spacer and the three lines
  ASSERT_EQ(w.PageHeaderSections.size(), 4u);
  const auto* line = dynamic_cast<const print::TSection*>(w.PageHeaderSections[1].get());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->DefName, "RPHeaderLine1");
  EXPECT_EQ(line->Texts, (std::vector<std::string>{"#CHEADER1#c", "#CHEADER2#c", "#CHEADER3#c"}));
  EXPECT_EQ(w.FirstPageFooterSections.size(), 1u);
  EXPECT_EQ(w.PageFooterSections.size(), 1u);
  print::TPrintHeaderDlg head;
  head.FileName = folder + "/HeadPR14.dat";
  EXPECT_EQ(head.GetCells(0)[2].Text, "Side %Side% af  %Sider ialt%");
  EXPECT_TRUE(std::filesystem::exists(folder + "/FootPR14.dat"));
}

TEST_F(Klasser, TheMarginSwitchStoredLast) {
  const std::string file = folders_.root() + "/head.dat";
  print::TPrintHeaderDlg saved;
  saved.FileName = file;
  saved.Margin = true;
  saved.SaveToFile();
  print::TPrintHeaderDlg reader;
  reader.FileName = file;
  EXPECT_EQ(reader.GetLastOption(), 1);
  std::filesystem::remove(file);
  // GetLastOption keeps what it has read, so removing the file does not change this reader's
  // answer; a new reader without a file gives 0.
  EXPECT_EQ(reader.GetLastOption(), 1);  // the value read before
  print::TPrintHeaderDlg fresh;
  fresh.FileName = file;
  EXPECT_EQ(fresh.GetLastOption(), 0);
}

// Pages by caption: "Bank" a shared page type, "Std" a standard page per person.
class Page : public TStdSpecPage {
 public:
  // Records what is written to the page in rows as text, so a test can compare lines without
  // printing. PerPerson answers with the constructor's flag.
  Page(bool two, bool perPerson) : TStdSpecPage(two), perPerson_(perPerson) {}
  bool Fill(TLeafObj&) override { return true; }
  bool PerPerson() const override { return perPerson_; }
  void WriteTextLine(std::uint8_t kind, const std::vector<std::string>& t) override {
    rows.push_back(std::to_string(kind) + "|" + t.at(0) + "|" + t.at(1));
  }
  void WriteAmountLine(std::uint8_t kind, const std::string& text, double, double) override {
    rows.push_back(std::to_string(kind) + "|" + text);
  }
  std::vector<std::string> rows;

 private:
  bool perPerson_;
};

class Pages : public TSpecPages {
 public:
  // 0 marks an unknown caption, for which FindSpecNumber gives -2; a known one not yet added gives
  // -1.
  std::uint8_t HentSpecType(const std::string& n) override { return n == "Bank" ? 5 : n == "Std" ? 1 : 0; }
  std::unique_ptr<TBaseSpecObj> OpretSpecObj(const std::string& n, bool two) override {
    return std::make_unique<Page>(two, n == "Std");
  }
  std::unique_ptr<TBaseSpecObj> OpretSpecVirkObj(const std::string&, bool, print::THiPrintNT&) override {
    throw base::Exception("Fejl : Spectype ikke defineret");
  }
  std::string VirksomhedsTitel(const std::string&, std::int32_t) override { return {}; }
};

TEST_F(Klasser, TheNoteListNumbersItsPages) {
  Pages pages;
  // SpecPages() now points to a local object, so it has to be set back to null before pages goes
  // out of scope, which the last line does.
  SpecPages() = &pages;
  TLeafObj node;
  TNoteListObj notes;
  EXPECT_EQ(notes.FindSpecNumber("Ingen"), -2);
  EXPECT_EQ(notes.FindSpecNumber("Bank"), -1);
  EXPECT_EQ(notes.AddSpec("Bank", node, true), 1);
  notes.Person = 2;
  EXPECT_EQ(notes.FindSpecNumber("Bank"), 1);  // shared by both groups and persons
  notes.Person = 1;
  EXPECT_EQ(notes.AddSpec("Std", node, true), 2);
  notes.Person = 2;
  EXPECT_EQ(notes.FindSpecNumber("Std"), -1);
  // Person 1's Std page has number 2, but Std is kept per person, so person 2 gets a new page and
  // the next free number.
  EXPECT_EQ(notes.AddSpec("Std", node, true), 3);
  print::THiPrintNT w;
  notes.PrintAll(w);
  std::vector<double> gaps;
  for (const auto& s : w.BodySections)
    if (auto* b = dynamic_cast<const print::TBlankSection*>(s.get())) gaps.push_back(b->Height);
  EXPECT_EQ(gaps, (std::vector<double>{0.1, 0.9, 0.1, 0.9, 0.1, 0.1}));
  SpecPages() = nullptr;
}

TEST_F(Klasser, TheNoteHeadingGivesTheNumberAndText) {
  auto root = BoundRoot();
  // Switches the heading to the user texts below. *SPECNR* becomes the page number and *SPECTEKST*
  // the group's caption, and codes such as %SIDSTEAAR% are resolved as well.
  root->SpecHeading->UserTexts = 1;
  root->SpecHeading->SetUserText(0, "Note *SPECNR*");
  root->SpecHeading->SetUserText(1, "*SPECTEKST*");
  root->SpecHeading->SetUserText(3, "I år");
  root->SpecHeading->SetUserText(4, "%SIDSTEAAR%");
  Page page(true, true);
  page.Number = 3;
  auto& group = root->IncomeStatement->FindNode(2).ChildNode(0);
  group.AddLeaf("HK", 1000, 0);
  group.AddToSpec(page);
  // An ASSERT, because rows[0] on an empty vector would be undefined.
  ASSERT_FALSE(page.rows.empty());
  // The number before the first bar is the line kind: 2 for the column headings, 0 for the note
  // heading, 3 for a leaf and 4 for the closing line with the group's caption.
  EXPECT_EQ(page.rows[0], "2|I år|2013");
  EXPECT_EQ(page.rows[1], "0|Note 3|Fagligt kontingent");
  EXPECT_EQ(page.rows[2], "3|HK");
  EXPECT_EQ(page.rows.back(), "4|Fagligt kontingent");

  // The standard texts give the same through the codes.
  auto plain = BoundRoot();
  Page p2(true, true);
  p2.Number = 2;
  plain->IncomeStatement->FindNode(2).ChildNode(0).AddToSpec(p2);
  // The standard heading holds the bare number, 2, where the user text put Note in front.
  EXPECT_EQ(p2.rows[1], "0|2|Fagligt kontingent");

  // An unknown layout name is refused in DefineSections, not when the setting is stored; the same
  // page works once the name is valid again.
  SetStr("HeaderTypo", "Type-3");
  Page p3(true, true);
  try {
    p3.DefineSections(0);
    ADD_FAILURE();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Ugyldig liniedefinition");
  }
  SetStr("HeaderTypo", "Type-1");
  SetBool("SpecMaksimerTekst", false);
  EXPECT_TRUE(p3.DefineSections(0));
  EXPECT_EQ(p3.Writer->FindSectionDef("SpecOverskrift")->CellJusts[0], 1);
}

}  // namespace
}  // namespace quarel::accounting
