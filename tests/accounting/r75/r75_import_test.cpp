/*
 * Runs the R75 import against a temporary program folder and user folder. Execute starts a test
 * viewer, which records its arguments and delivers a prepared result; other tests hand XML
 * straight to ImporterFil, the sequence parser or TPRR75Import. A result passes through the parser
 * and the field file, which ties each field to a group, before it becomes salary lines, bank
 * accounts or slips on the customer. Refused input must leave the customer as it was, while a
 * repeated import must replace or find its lines and not double them.
 */
#include "accounting/r75/r75_importer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include "accounting/calc/schema.h"
#include "accounting/calc/slips.h"
#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "platform/user_interaction.h"
#include "tax_exchange/r75_import.h"
#include "support/r75_viewer_stand_in.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quarel::accounting::r75 {
namespace {

namespace fs = std::filesystem;
using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

// Gives three outcomes for a lookup: a listed field has its group's short name, the field "Ingen"
// has an empty one because its group has none, and an id that isn't listed is handled apart.
constexpr const char* kFeltFil = R"(<?xml version="1.0" encoding="UTF-8"?>
<R75Felter>
  <Gruppe shortName="PIIND"><Felt id="202"/><Felt id="203"/></Gruppe>
  <Gruppe shortName="BANK"><Felt id="Bank"/></Gruppe>
  <Gruppe shortName="PIOPL"><Felt id="13"/></Gruppe>
  <Gruppe><Felt id="Ingen"/></Gruppe>
</R75Felter>
)";

// The root's name can be changed so that a well-formed file with the right contents is still no
// R75 result.
std::string Resultat(const std::string& sekvenser, const std::string& rod = "R75Import") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + rod + ">" + sekvenser + "</" + rod + ">\n";
}

// An employer's sequence of group 35 with fields "navn|beloeb|tag".
std::string Arbejdsgiver(const std::vector<std::string>& felter, const std::string& gruppe = "35") {
  // The wrong identification comes first on purpose: the parser must choose by the qualifier ABG
  // and not take the first one it meets.
  std::string s = "<Sekvens gruppe=\"" + gruppe +
                  "\"><SekvensIdentifikation><Identifikationer>"
                  "<Identifikation kvalifikator=\"XYZ\"><Navn>Forkert</Navn><Identifikator>99</Identifikator>"
                  "</Identifikation>"
                  "<Identifikation kvalifikator=\"ABG\"><Navn>Firma A/S</Navn><Identifikator>12345678</Identifikator>"
                  "</Identifikation></Identifikationer></SekvensIdentifikation><Felter>";
  for (const std::string& f : felter) {
    // Both bars are required, even with an empty tag. In "202|100000|Askat" they stand at 3 and
    // 10, which gives the name 202, the six digits between them and the tag Askat.
    const std::size_t a = f.find('|'), b = f.find('|', a + 1);
    s += "<Felt navn=\"" + f.substr(0, a) + "\"><Beloeb beloeb=\"" + f.substr(a + 1, b - a - 1) + "\" tag=\"" +
         f.substr(b + 1) + "\"/></Felt>";
  }
  return s + "</Felter></Sekvens>";
}

std::string Bank(const std::string& ins, const std::string& rit) {
  // Both fields bear the same name, so only the qualifier of the amount tells the balance (INS)
  // from the interest (RIT). The references likewise tell the bank's number (RES) from the
  // account's (KTD).
  return "<Konto gruppe=\"45\"><SekvensIdentifikation><Referencer>"
         "<Reference kvalifikator=\"RES\" tekst=\"9570\"/><Reference kvalifikator=\"KTD\" tekst=\"1234567890\"/>"
         "</Referencer></SekvensIdentifikation><Felter>"
         "<Felt navn=\"Bank\"><Beloeb kvalifikator=\"INS\" beloeb=\"" +
         ins + "\"/></Felt><Felt navn=\"Bank\"><Beloeb kvalifikator=\"RIT\" beloeb=\"" + rit +
         "\"/></Felt></Felter></Konto>";
}

class R75 : public ::testing::Test {
 protected:
  // The order of the members matters: paths are built from dir, the environment from the paths,
  // scope from ui, and imp from k, which refers to kunde. They are destroyed in reverse, so none
  // outlives what it uses.
  quarel::testing::TempDir dir;
  std::string program = dir.file("program");
  std::string bruger = dir.file("bruger");
  std::string optag = dir.file("argumenter.txt");
  std::string svar = dir.file("svar.xml");
  // These two variables tell the test viewer where to write its arguments and where to find the
  // result to deliver.
  quarel::testing::ScopedEnv optagEnv{"QUAREL_OPTAG", optag};
  quarel::testing::ScopedEnv svarEnv{"QUAREL_R75_RESULTAT", svar};
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  TRKundeObj kunde;
  TAcctContext k{kunde};
  TR75Importer imp{k};

  void SetUp() override {
    fs::create_directories(program + "/Indstillinger");
    writeFileBytes(program + "/Indstillinger/R75PRFelter.xml", kFeltFil);
    writeFileBytes(program + "/Indstillinger/R75PRMapping.xml", "<R75Mappings/>");
    imp.SetProgramFolder(program);
    imp.SetBrugerMappe(bruger);
  }

  // The viewer ends with exit code 3, a code other than success, which must reach the log without
  // stopping the import.
  void InstallerViewer() { quarel::testing::InstallerR75Viewer(program, 3); }
  // One argument per line, from the latest run only. No file means that the viewer never ran, and
  // gives an empty list.
  std::vector<std::string> Argumenter() {
    std::vector<std::string> r;
    std::string s = fs::exists(optag) ? readFileBytes(optag) : "";
    for (std::size_t p = 0; p < s.size();) {
      const std::size_t nl = s.find('\n', p);
      r.push_back(s.substr(p, nl - p));
      p = nl + 1;
    }
    return r;
  }
  // Skips the viewer and imports the XML from a file, so a test needs neither a CPR number nor an
  // installed program.
  bool Importer(const std::string& xml, int person = 1) {
    writeFileBytes(dir.file("r.xml"), xml);
    return imp.ImporterFil(person, dir.file("r.xml"));
  }
  base::TObjList& Loen(int person = 1) { return *kunde.GetPerson(person).LonIndkList; }
  // Item 0 is the placeholder line that the list keeps in front, so the first imported line is
  // L(1).
  TLonIndkObj& L(int i) { return Loen().ItemAs<TLonIndkObj>(i); }
};

TEST_F(R75, ViewerArgumentsTheCacheGoneAndTheExitCodeOnlyLogged) {
  InstallerViewer();
  // A result without sequences is still a result of this run, so Execute succeeds although nothing
  // is imported.
  writeFileBytes(svar, Resultat(""));
  const std::string mappe = bruger + "/R75/1505601234/Import/PR2014";
  fs::create_directories(mappe);
  // An old cache is planted at the very path later passed as -cache, so the run has something to
  // remove before the viewer starts.
  writeFileBytes(mappe + "/R75.xml", "gammel");
  // The blanks around the SE number must be gone in the argument list below.
  ASSERT_TRUE(imp.Execute(1, "1505601234", " 12345678 "));

  const std::vector<std::string> argv = Argumenter();
  ASSERT_EQ(argv.size(), 20u) << "no cache file at the viewer's start";
  // This path holds the time of the run and can't be known in advance, so it is taken as given
  // here and its folder and length are checked afterwards.
  const std::string out = argv[9];
  EXPECT_EQ(argv, (std::vector<std::string>{"-map",        program + "/Indstillinger/R75PRMapping.xml",
                                            "-flt",        program + "/Indstillinger/R75PRFelter.xml",
                                            "-ucfg",       bruger + "/R75/UserConfig.xml",
                                            "-ccfg",       mappe + "/Config.xml",
                                            "-out",        out,
                                            "-cache",      mappe + "/R75.xml",
                                            "-se_nummer",  "12345678",
                                            "-cpr",        "1505601234",
                                            "-aar",        "2014",
                                            "-production", "true"}));
  EXPECT_EQ(out.substr(0, mappe.size() + 1), mappe + "/");
  EXPECT_EQ(out.size(), mappe.size() + 1 + 15 + 11) << "yyyymmdd-hhnnss/Result.xml";
  struct stat st {};
  ASSERT_EQ(::stat(fs::path(out).parent_path().c_str(), &st), 0);
  // Only the owner may enter the folder that receives the result.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  const std::string log = readFileBytes(bruger + "/log.txt");
  // The log must report the exit code but never the CPR number, even though the number is part of
  // the paths in use.
  EXPECT_EQ(log.find("1505601234"), std::string::npos);
  EXPECT_NE(log.find("sluttede med 3"), std::string::npos) << log;
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(R75, SeNumberOnlyWhenValidTestServerAndBadCprStartsNothing) {
  InstallerViewer();
  // Zeros, nothing, blanks and seven digits are no SE number. The option and its value then both
  // fall away: 20 arguments become 18, and -cpr moves from position 14 to 12.
  for (const char* se : {"00000000", "", "   ", "1234567"}) {
    imp.SetProduction(false);
    imp.Execute(1, "1505601234", se);
    const std::vector<std::string> argv = Argumenter();
    ASSERT_EQ(argv.size(), 18u) << se;
    EXPECT_EQ(argv[12], "-cpr") << se;
    EXPECT_EQ(argv[17], "false");
  }
  writeFileBytes(dir.file("Quarel.ini"), "[R75]\nServer=Test\n");
  EXPECT_FALSE(R75Produktion(dir.file("Quarel.ini")));
  writeFileBytes(dir.file("Quarel.ini"), "[R75]\nServer=Prod\n");
  EXPECT_TRUE(R75Produktion(dir.file("Quarel.ini")));

  // The record of the runs above is removed first, or it would look as if the viewer had been
  // started here.
  fs::remove(optag);
  ui.shown.clear();
  // The CPR number becomes a folder name, so it is checked before any folder is made or program
  // started, and the user is told.
  EXPECT_FALSE(imp.Execute(1, "12/../x", "12345678"));
  EXPECT_FALSE(fs::exists(optag));
  EXPECT_FALSE(fs::exists(bruger + "/R75/12"));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_NE(ui.shown[0].text.find("CPR-nummer"), std::string::npos);
}

TEST_F(R75, OnlyAResultOfThisRunCountsAndTheSampleOnlyAfterYes) {
  InstallerViewer();
  // Result files already there for the seconds the run may take: none of them is this run's.
  const std::string mappe = bruger + "/R75/1505601234/Import/PR2014";
  const std::time_t nu = std::time(nullptr);
  // The stamps count whole seconds and the run may start a little later, so folders are laid out
  // for now and the next two seconds.
  for (int s = 0; s < 3; ++s) {
    const std::time_t t = nu + s;
    std::tm tm{};
    localtime_r(&t, &tm);
    char stempel[32];
    std::strftime(stempel, sizeof stempel, "%Y%m%d-%H%M%S", &tm);
    fs::create_directories(mappe + "/" + stempel);
    writeFileBytes(mappe + "/" + stempel + "/Result.xml", Resultat(Arbejdsgiver({"202|1|"})));
  }
  // No answer was prepared for the viewer, so the planted files are the only results around.
  // Taking one of them would give a salary line of 1.
  EXPECT_FALSE(imp.Execute(1, "1505601234", ""));
  EXPECT_EQ(Loen().Count(), 0);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Der er ikke indlæst data fra R75.");

  // The installed sample: No (also what a run without a user answers) imports nothing, Yes imports it.
  fs::create_directories(program + "/R75Viewer");
  writeFileBytes(program + "/R75Viewer/resultat.pr.xml", Resultat(Arbejdsgiver({"202|300000|"})));
  // With the program gone the start fails, and the user gets two messages: the failure, and then
  // the question whether to use the sample.
  fs::remove(program + "/R75Viewer/R75Viewer");
  ui.shown.clear();
  EXPECT_FALSE(imp.Execute(1, "1505601234", ""));
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_NE(ui.shown[0].text.find("R75-programmet kunne ikke startes:"), std::string::npos);
  EXPECT_TRUE(ui.shown[1].question);
  EXPECT_NE(ui.shown[1].text.find(program + "/R75Viewer/resultat.pr.xml"), std::string::npos);
  EXPECT_EQ(Loen().Count(), 0);
  // Without a queued answer the question above counted as No; with Yes the same call imports the
  // sample.
  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_TRUE(imp.Execute(1, "1505601234", ""));
  ASSERT_EQ(Loen().Count(), 2);
  EXPECT_EQ(L(1).Indkomst[1], 300000);
}

TEST_F(R75, ParsersByGroupAndTheIdentificationsQualifier) {
  const struct {
    const char* gruppe;
    SekvensParser parser;
  } kCases[] = {{"35", SekvensParser::Arbejdsgiver}, {"41", SekvensParser::Medlem}, {"45", SekvensParser::Konto},
                {"52", SekvensParser::Konto},        {"53", SekvensParser::Plain},  {"55", SekvensParser::Police},
                {"58", SekvensParser::Police},       {"59", SekvensParser::Plain},  {"60", SekvensParser::Modtager},
                {"62", SekvensParser::Matrikel},     {"x", SekvensParser::Plain}};
  // A group that isn't in the table, such as "x", falls back to the plain parser.
  for (const auto& c : kCases) EXPECT_EQ(ParserFor(c.gruppe), c.parser) << c.gruppe;

  std::vector<TSekvens> s;
  // The second sequence has a namespace prefix on its elements, which must not keep the parser
  // from recognising them.
  ASSERT_EQ(LaesSekvenserAfTekst(Resultat(Arbejdsgiver({"202|300000,00|", "203|300000.00|", "204|1.234,5|"}) +
                                          "<a:Sekvens xmlns:a=\"urn:x\" gruppe=\"62\"><a:SekvensIdentifikation>"
                                          "<a:Referencer><a:Reference kvalifikator=\"ERN\" tekst=\"12-34\"/>"
                                          "<a:Reference kvalifikator=\"MTK\" tekst=\"Matr. 7a\"/></a:Referencer>"
                                          "</a:SekvensIdentifikation><a:Felter><a:Felt navn=\"EjdVurdUlt\"/>"
                                          "</a:Felter></a:Sekvens>"),
                                 s),
            LaesUdfald::Indlaest);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].Identifikation.Navn, "Firma A/S");
  EXPECT_EQ(s[0].Identifikation.Identifikator, 12345678);
  ASSERT_EQ(s[0].Felter.size(), 3u);
  // A comma and a point both serve as decimal sign, so the first two fields give 300000. An amount
  // with both, as 1.234,5, isn't taken as a number and gives 0.
  EXPECT_EQ(s[0].Felter[0].Beloeb, 300000);
  EXPECT_EQ(s[0].Felter[1].Beloeb, 300000);
  EXPECT_EQ(s[0].Felter[2].Beloeb, 0) << "no number";
  // For a property the two references fill different fields: ERN gives the reference and MTK the
  // name.
  EXPECT_EQ(s[1].Identifikation.Reference, "12-34");
  EXPECT_EQ(s[1].Identifikation.Navn, "Matr. 7a");
  // A field without an amount is kept, with 0 and empty texts, since its name alone can carry
  // meaning.
  ASSERT_EQ(s[1].Felter.size(), 1u);
  EXPECT_EQ(s[1].Felter[0].Navn, "EjdVurdUlt");
  EXPECT_EQ(s[1].Felter[0].Beloeb, 0);
  EXPECT_EQ(s[1].Felter[0].Tag, "");
  EXPECT_EQ(s[1].Felter[0].Kvalifikator, "");

  TFeltDokument d;
  ASSERT_TRUE(d.LaesTekst(kFeltFil));
  EXPECT_EQ(d.KortNavn("202"), "PIIND");
  EXPECT_EQ(d.KortNavn("Ingen"), "");
  // An id missing from the file gives "DUMMY", which keeps it apart from the empty name of a
  // listed field.
  EXPECT_EQ(d.KortNavn("777"), "DUMMY");
  EXPECT_FALSE(d.LaesTekst("<Andet/>"));
}

TEST_F(R75, AnotherRootIsNoImportAndClearsNothing) {
  // A good import comes first, so there are lines that a refused file could wrongly clear.
  ASSERT_TRUE(Importer(Resultat(Arbejdsgiver({"202|300000|"}))));
  ASSERT_EQ(Loen().Count(), 2);
  EXPECT_FALSE(Importer(Resultat(Arbejdsgiver({"202|1|"}), "Andet")));
  EXPECT_EQ(Loen().Count(), 2);
  EXPECT_EQ(L(1).Indkomst[1], 300000);
  // XML that breaks off is refused in the same way as a wrong root: the result is read in full
  // before the old lines are touched.
  EXPECT_FALSE(Importer("<R75Import><ikke lukket"));
  EXPECT_EQ(L(1).Indkomst[1], 300000);
}

// A result file is read only up to its bound: a larger one (a valid result padded out) is no import and
// clears nothing; one of exactly the bound is read.
TEST_F(R75, AResultFileAboveItsBoundIsNotReadAndClearsNothing) {
  ASSERT_TRUE(Importer(Resultat(Arbejdsgiver({"202|300000|"}))));
  const std::string resultat = Resultat(Arbejdsgiver({"202|1|"}));
  // Blanks after the root element are allowed in XML, so the padding changes the size and nothing
  // else.
  const auto Fyldt = [&resultat](std::int64_t storrelse) {
    return resultat + std::string(static_cast<std::size_t>(storrelse) - resultat.size(), ' ');
  };
  ui.shown.clear();
  EXPECT_FALSE(Importer(Fyldt(tax_exchange::kR75MaksBytes + 1)));
  EXPECT_EQ(L(1).Indkomst[1], 300000);
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_EQ(ui.shown.back().text, tax_exchange::kR75IkkeIndlaest);
  EXPECT_TRUE(Importer(Fyldt(tax_exchange::kR75MaksBytes)));
  // The amount 1 replaces 300000, which shows that the file of exactly the bound was really
  // imported.
  EXPECT_EQ(L(1).Indkomst[1], 1);
}

TEST_F(R75, SalaryWithItsTaxesOnceAndOnlyOnce) {
  const std::string r = Resultat(Arbejdsgiver({"202|300000|", "202|100000|Askat", "202|24000|AM"}));
  // The second round imports the same file again. The old line must be replaced, or there would be
  // three items, or a tax of 200000.
  for (int gang = 1; gang <= 2; ++gang) {
    ASSERT_TRUE(Importer(r)) << gang;
    ASSERT_EQ(Loen().Count(), 2) << "the placeholder and one line, import " << gang;
    EXPECT_EQ(L(1).SkNr, 202);
    EXPECT_EQ(L(1).Tekst, "Firma A/S");
    EXPECT_EQ(L(1).SENr, 12345678);
    EXPECT_EQ(L(1).Indkomst[1], 300000);
    EXPECT_EQ(L(1).ASkat[1], 100000);
    EXPECT_EQ(L(1).AMBidrag[1], 24000);
  }

  // Two income fields of one SK number: one line, the A tax added once.
  ASSERT_TRUE(Importer(Resultat(Arbejdsgiver({"202|1000|", "202|2000|", "202|500|Askat"}))));
  ASSERT_EQ(Loen().Count(), 2);
  // The later income field takes over from the first, so the line shows 2000 and not 3000, and the
  // tax of 500 isn't counted for each of them.
  EXPECT_EQ(L(1).Indkomst[1], 2000);
  EXPECT_EQ(L(1).ASkat[1], 500);

  // A tax without its income field gets a line of its own.
  ASSERT_TRUE(Importer(Resultat(Arbejdsgiver({"203|700|Askat"}))));
  ASSERT_EQ(Loen().Count(), 2);
  EXPECT_EQ(L(1).SkNr, 203);
  EXPECT_EQ(L(1).ASkat[1], 700);
  EXPECT_EQ(L(1).Indkomst[1], 0);
}

TEST_F(R75, BankAccountFoundAgainAndOwnedByTheImportingPerson) {
  for (int gang = 1; gang <= 2; ++gang) {
    ASSERT_TRUE(Importer(Resultat(Bank("50000,00", "125"))));
    base::TObjList& b = *kunde.BankMlmListe;
    // The placeholder and one account. The second import must find the account by its numbers and
    // owner instead of adding another.
    ASSERT_EQ(b.Count(), 2) << "import " << gang;
    const TBankMlmObj& konto = b.ItemAs<TBankMlmObj>(1);
    EXPECT_EQ(konto.RegNr, 9570);
    EXPECT_EQ(konto.KontoNr, "1234567890");
    EXPECT_EQ(konto.Andel1, 100);
    EXPECT_EQ(konto.Formue[1], 50000);
    // The interest lies in BankRntObj while this flag is 1, and the net interest on the account
    // must show the same 125.
    ASSERT_EQ(konto.RenteSpecBool, 1);
    EXPECT_EQ(konto.BankRntObj->Indtaegt[1], 125);
    EXPECT_EQ(konto.NettoRente[1], 125);
  }
  // Person 2's account of the same numbers is another: person 1 owns the first.
  ASSERT_TRUE(Importer(Resultat(Bank("10", "0")), 2));
  ASSERT_EQ(kunde.BankMlmListe->Count(), 3);
  // Andel1 is person 1's share: 100 on an account that person 1 imports and 0 on one from person
  // 2. That is what keeps two accounts with equal numbers apart.
  EXPECT_EQ(kunde.BankMlmListe->ItemAs<TBankMlmObj>(2).Andel1, 0);
  EXPECT_EQ(kunde.BankMlmListe->ItemAs<TBankMlmObj>(1).Formue[1], 50000);
}

TEST_F(R75, ASlipOfThisYearAlreadyFilledStartsANewOne) {
  OplSedRec rec;
  // HentOplSedPktNr counts from 1 and the array from 0, hence the subtraction.
  rec.Punkter[static_cast<std::size_t>(HentOplSedPktNr(13) - 1)].PktKode = 13;
  rec.Punkter[static_cast<std::size_t>(HentOplSedPktNr(13) - 1)].Beloeb = {1000, 900};
  // The slip and the sequence below have the same SE number, so the new slip is due to the amount
  // already filled in and not to another employer.
  k.OplSedHusk.SENr = 12345678;
  GemOplysningsseddel(k, rec, 1, 1);
  ASSERT_EQ(HentHoejesteOplSedNr(k, 1), 1);

  TSekvens s;
  s.Gruppe = "35";
  s.Identifikation.Identifikator = 12345678;
  // Field 13 belongs to the group PIOPL in the field file, which is what sends the amount to a
  // slip and not to a salary line.
  s.Felter.push_back({"13", 0, "", "", 5000, ""});
  TFeltDokument d;
  ASSERT_TRUE(d.LaesTekst(kFeltFil));
  TPRR75Import import(k, d);
  import.ImporterSekvens(1, s);
  // Slip 1 already has 1000 at this point, so the 5000 goes to a new slip 2 instead of overwriting
  // it.
  EXPECT_EQ(HentHoejesteOplSedNr(k, 1), 2);
  OplSedRec ny;
  HentOplysningsseddel(k, ny, 1, 2);
  EXPECT_EQ(ny.Punkter[static_cast<std::size_t>(HentOplSedPktNr(13) - 1)].Beloeb[0], 5000);
  // The SE number remembered in the context must be the same after the import as before.
  EXPECT_EQ(k.OplSedHusk.SENr, 12345678);
}

}  // namespace
}  // namespace quarel::accounting::r75
