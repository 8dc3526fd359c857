#include "tax_exchange/r75_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "base/dates.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/specifikation_linjer.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"
#include "support/r75_viewer_stand_in.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "tekst_linjer.h"

namespace quarel::tax_exchange {
namespace {

namespace fs = std::filesystem;
namespace cd = customer_data;
using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

std::string Fixture(const std::string& navn) { return std::string(std::getenv("QUAREL_TEST_DATA")) + "/r75/" + navn; }

TEST(R75Beloeb, XmlNumbersAndADecimalComma) {
  const std::pair<const char*, double> tilfaelde[] = {
      {"1234.50", 1234.5}, {"1234,50", 1234.5}, {"-12", -12}, {"+7", 7},       {" 300000 ", 300000},
      {"1.234,50", 0},     {"abc", 0},          {"", 0},      {"1e3", 0},      {"inf", 0},
      {"12kr", 0},         {"++1", 0}};
  for (const auto& [tekst, beloeb] : tilfaelde) EXPECT_DOUBLE_EQ(R75Beloeb(tekst), beloeb) << tekst;
}

TEST(LaesR75Resultat, SequencesWithTheirIdentification) {
  std::vector<R75Sekvens> s;
  ASSERT_EQ(LaesR75Resultat(Fixture("person.xml"), s), R75Resultat::Indlaest);
  // The sequence without fields is skipped.
  ASSERT_EQ(s.size(), 6u);
  ASSERT_EQ(s[0].size(), 6u);
  EXPECT_EQ(s[0][0].LinjeTekst, "R75: X");
  EXPECT_EQ(s[0][1].Tag, "Askat");
  EXPECT_DOUBLE_EQ(s[0][2].Beloeb, 24000);
  EXPECT_EQ(s[5][0].LinjeTekst, "R75: R75");

  const TFelt& bidrag = s[1][0];
  EXPECT_EQ(bidrag.LinjeTekst, "R75: Børnebidrag");
  EXPECT_EQ(bidrag.IdentKvalifikator, "MOD");
  EXPECT_EQ(bidrag.IdentifikatorType, "PersonCivilRegistrationIdentifier");
  EXPECT_EQ(bidrag.Identifikator, "0101801234");
  EXPECT_EQ(bidrag.SlutDato, "2014-12-31");
  EXPECT_EQ(bidrag.AftaleKode, "1");
  EXPECT_EQ(bidrag.AftaleTekst, "privat aftale");

  // Fewer than four address lines: the country is the fourth.
  const TFelt& rente = s[4][0];
  EXPECT_EQ(rente.Indeks, "5200310");
  EXPECT_EQ(rente.Adresse[0], "Havnegata 2");
  EXPECT_EQ(rente.Adresse[1], "");
  EXPECT_EQ(rente.Adresse[3], "Norge");
  EXPECT_DOUBLE_EQ(rente.Beloeb, 2500.75);
}

TEST(LaesR75Resultat, DeclaredCodePageLastIndexAndFailures) {
  std::vector<R75Sekvens> s;
  ASSERT_EQ(LaesR75Resultat(Fixture("tegnsaet.xml"), s), R75Resultat::Indlaest);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0][0].LinjeTekst, "R75: Løn");
  EXPECT_EQ(s[0][0].ArbejdsTypeTekst, "Rengøring");
  EXPECT_EQ(s[0][0].Indeks, "2") << "the last index present: Dato's over Identifikation's";
  EXPECT_DOUBLE_EQ(s[0][0].Beloeb, 0) << "no XML number";

  EXPECT_EQ(LaesR75Resultat(Fixture("anden_rod.xml"), s), R75Resultat::AndenRod);
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(LaesR75Resultat(Fixture("findes_ikke.xml"), s), R75Resultat::IkkeFundet);
  TempDir dir;
  writeFileBytes(dir.file("halv.xml"), "<R75Import><S><Felter>");
  EXPECT_EQ(LaesR75Resultat(dir.file("halv.xml"), s), R75Resultat::Ulaeselig);
  // A document type is not processed: no entity of it is expanded, nothing is fetched.
  writeFileBytes(dir.file("dtd.xml"), "<!DOCTYPE R75Import SYSTEM \"http://localhost:1/x.dtd\" [<!ENTITY e \"9\">]>"
                                      "<R75Import><S><Felter><F navn=\"1201\"><Beloeb beloeb=\"&e;\"/></F></Felter>"
                                      "</S></R75Import>");
  ASSERT_EQ(LaesR75Resultat(dir.file("dtd.xml"), s), R75Resultat::Indlaest);
  for (const R75Sekvens& sekvens : s) EXPECT_DOUBLE_EQ(sekvens.at(0).Beloeb, 0);
}

// An open customer of the whole year 2014 with person 1's CPR number, the contribution rate 8 per cent,
// and a stand-in viewer that records its arguments and writes the result file named by QUAREL_R75_RESULTAT.
class R75Import : public ::testing::Test {
 protected:
  TempDir dir;
  std::string bruger = dir.file("bruger");
  std::string program = dir.file("program");
  std::string optag = dir.file("argumenter.txt");
  quarel::testing::ScopedEnv optagEnv{"QUAREL_OPTAG", optag};
  quarel::testing::ScopedEnv resultatEnv{"QUAREL_R75_RESULTAT", Fixture("person.xml")};
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  std::function<double(int)> gammelSats;

  void SetUp() override {
    cd::OpretBeregningsomraader();
    auto& sd = cd::Omraader().stamdata;
    sd.SetCivilSt(cd::Civilstand::Gift);
    sd.SetRegnskPerFra(base::DMYToDayNo(1, 1, 2014));
    sd.SetRegnskPerTil(base::DMYToDayNo(31, 12, 2014));
    for (int p = 1; p <= 2; ++p) {
      sd.SetSkplStart(p, base::DMYToDayNo(1, 1, 2014));
      sd.SetSkplSlut(p, base::DMYToDayNo(31, 12, 2014));
    }
    sd.SetCprNr(1, base::StrToCprLong("1505601234"));
    gammelSats = cd::Beregningskobling().PersonSatsPct;
    cd::Beregningskobling().PersonSatsPct = [](int) { return 0.08; };
  }
  void TearDown() override {
    cd::Beregningskobling().PersonSatsPct = gammelSats;
    cd::FrigivBeregningsomraader();
  }

  void InstallerViewer() { quarel::testing::InstallerR75Viewer(program); }
  TR75Importer Importer() { return TR75Importer(bruger, program); }

  static cd::SkatRecType& Rec() { return cd::Omraader().skatRec; }
  static double Felt(int nr, int person = 1, int del = 1) { return Rec().Beloeb(cd::FeltKode(nr), person, del); }
  static cd::TSSpcFeltObj& Liste(int nr, int person = 1) { return cd::HentFeltSpcListe(nr, person, 1); }
};

TEST_F(R75Import, ViewerArgumentsInOrderTheCacheGoneAndTheLogMasked) {
  InstallerViewer();
  const std::string mappe = bruger + "/R75/1505601234/Import/Rada2014";
  fs::create_directories(mappe);
  writeFileBytes(mappe + "/R75.xml", "gammel");
  TR75Importer imp = Importer();
  imp.FirmaSEnummer = "12345678";
  ASSERT_TRUE(imp.Import(1));

  const std::vector<std::string> argv = Linjer(readFileBytes(optag));
  ASSERT_EQ(argv.size(), 20u) << "no cache file at the viewer's start";
  const std::string out = argv[9];
  EXPECT_EQ(argv, (std::vector<std::string>{"-map", program + "/Indstillinger/R75Mapping.xml", "-flt",
                                            program + "/Indstillinger/R75Felter.xml", "-ucfg",
                                            bruger + "/R75/UserConfig.xml", "-ccfg", mappe + "/Config.xml", "-out",
                                            out, "-cache", mappe + "/R75.xml", "-se_nummer", "12345678", "-cpr",
                                            "1505601234", "-aar", "2014", "-production", "true"}));
  EXPECT_EQ(out.substr(0, mappe.size() + 1), mappe + "/");
  EXPECT_EQ(out.substr(out.size() - 11), "/Result.xml");
  EXPECT_EQ(out.size(), mappe.size() + 1 + 15 + 11) << "yyyymmdd-hhnnss";

  const std::vector<std::string> log = Linjer(readFileBytes(bruger + "/log.txt"));
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[2], "R75Viewer sluttede med 0") << "the exit code is logged, the result file decides";
  EXPECT_EQ(log[1].find("1505601234"), std::string::npos) << log[1];
  EXPECT_NE(log[1].find("-out \"" + bruger + "/R75/150560XXXX/Import/Rada2014/"), std::string::npos) << log[1];
  EXPECT_NE(log[1].find("-cpr 150560XXXX -aar 2014 -production true"), std::string::npos) << log[1];
  struct stat st {};
  ASSERT_EQ(::stat(fs::path(out).parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(R75Import, SeNumberOnlyWhenValidAndProductionFromTheCaller) {
  InstallerViewer();
  for (const char* se : {"00000000", "1234567", "", "123456789"}) {
    TR75Importer imp = Importer();
    imp.FirmaSEnummer = se;
    imp.Production = false;
    imp.Import(1);
    const std::vector<std::string> argv = Linjer(readFileBytes(optag));
    ASSERT_EQ(argv.size(), 18u) << se;
    EXPECT_EQ(argv[12], "-cpr") << se;
    EXPECT_EQ(argv[17], "false");
  }
  struct stat st {};
  ASSERT_EQ(::stat((bruger + "/R75").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(R75Import, LinesOfEveryKindAndTheWithheldTaxes) {
  InstallerViewer();
  Rec().SetBeloeb(cd::FeltKode(1107), 1, 1, 555);
  ASSERT_TRUE(Importer().Import(1));

  cd::TSSpcFeltObj& loen = Liste(1201);
  ASSERT_EQ(loen.Count(), 1);
  const auto* l = loen.GetLineAs<cd::TSSpcLineObj>(0);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->GetTekst(), "R75: X");
  EXPECT_EQ(l->Kodefelt, 100);
  const double forventet[] = {300000, 24000, 276000, 276000, 100000, 24000, 0, 0, 0};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(l->Beloeb[k], forventet[k], 1e-6) << "column " << k + 1;
  EXPECT_NEAR(Felt(1201), 300000, 1e-6);
  EXPECT_NEAR(Felt(1201, 1, 2), 300000, 1e-6);
  EXPECT_DOUBLE_EQ(Felt(1101), 100000);
  EXPECT_DOUBLE_EQ(Felt(9101), 24000);
  EXPECT_DOUBLE_EQ(Felt(1107), 555) << "an Askat element without a line of its sequence changes nothing";
  EXPECT_EQ(Liste(1207).Count(), 0);
  EXPECT_EQ(Liste(1201, 2).Count(), 0) << "person 2 untouched";

  // Maintenance: the whole year with a known CPR and a private agreement; part of the year by name.
  cd::TSSpcFeltObj& underhold = Liste(411);
  ASSERT_EQ(underhold.Count(), 2);
  const auto* hel = underhold.GetLineAs<cd::TSSpcUnderholdLinjeObj>(0);
  const auto* del = underhold.GetLineAs<cd::TSSpcUnderholdLinjeObj>(1);
  ASSERT_TRUE(hel && del);
  EXPECT_EQ(hel->KodeFelt, 100);
  EXPECT_EQ(hel->CPRKendt, 1);
  EXPECT_EQ(hel->CPR, base::StrToCprLong("0101801234"));
  EXPECT_EQ(hel->BidragHeleAaret, 1);
  EXPECT_EQ(hel->BidragDelAfAaret, 0);
  EXPECT_EQ(hel->BelobPrivatAftale, 1);
  EXPECT_DOUBLE_EQ(hel->SamletBelob, 12000.5);
  EXPECT_EQ(del->BidragType, cd::TSSpcUnderholdLinjeObj::kBoernebidrag);
  EXPECT_EQ(del->CPRKendt, 0);
  EXPECT_EQ(del->Navn.GetValue(), "Eva Holm");
  EXPECT_EQ(del->Adresse[1].GetValue(), "Malmö");
  EXPECT_EQ(del->Adresse[3].GetValue(), "Sverige");
  EXPECT_EQ(del->BidragHeleAaret, 0);
  EXPECT_EQ(del->BidragDelAfAaret, 1);
  EXPECT_EQ(del->DaekningPeriodeStart, base::DMYToDayNo(1, 3, 2014));
  EXPECT_EQ(del->Felt16, base::DMYToDayNo(1, 3, 2014));
  EXPECT_EQ(del->BelobPrivatAftale, 0);
  EXPECT_DOUBLE_EQ(Felt(411), 20000.5);

  // A service deduction from a VAT-registered provider is stored without VAT and counts with it.
  const auto* service = Liste(460).GetLineAs<cd::TSSpcServicefradragLinjeObj>(0);
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->CPRellerCVRellerVATType, 2);
  EXPECT_EQ(service->ModtagerCPRellerCVRellerVAT.GetValue(), "12345678");
  EXPECT_DOUBLE_EQ(service->AngivelseBeloeb, 1000);
  EXPECT_EQ(service->BoligType, 1);
  EXPECT_EQ(service->ArbejdstypeKode, 0);
  EXPECT_EQ(service->BetalingDato, base::DMYToDayNo(17, 5, 2014));
  EXPECT_DOUBLE_EQ(Felt(460), 1250);

  const auto* rente = Liste(485).GetLineAs<cd::TSSpcRenteudgifterAndengaeldLinjeObj>(0);
  ASSERT_NE(rente, nullptr);
  EXPECT_EQ(rente->RenteudgiftType, cd::TSSpcRenteudgifterAndengaeldLinjeObj::kGaeldTilPrivate);
  EXPECT_EQ(rente->CPRellerCVRType, 0);
  EXPECT_EQ(rente->ModtagerNavn.GetValue(), "Ole Berg");
  EXPECT_EQ(rente->Adresse[3].GetValue(), "Norge");
  EXPECT_DOUBLE_EQ(Felt(485), 2500.75);

  // The field objects hold what the record holds.
  cd::AabenKunde().KundeObj().GemISkattePost(Rec());
  EXPECT_NEAR(Felt(1201), 300000, 1e-6);
  EXPECT_DOUBLE_EQ(Felt(1101), 100000);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(R75Import, ASecondImportReplacesItsLinesAndATypedAmountStays) {
  InstallerViewer();
  Rec().SetBeloeb(cd::FeltKode(1201), 1, 1, 50000);
  Rec().SetBeloeb(cd::FeltKode(1201), 1, 2, 50000);
  // A line the user typed in a field of its own class stays too.
  auto egen = std::make_unique<cd::TSSpcServicefradragLinjeObj>();
  egen->AngivelseBeloeb = 400;
  Liste(460).AddLine(std::move(egen));

  for (int gang = 1; gang <= 2; ++gang) {
    ASSERT_TRUE(Importer().Import(1)) << gang;
    cd::TSSpcFeltObj& loen = Liste(1201);
    ASSERT_EQ(loen.Count(), 2) << gang;
    const auto* indtastet = loen.GetLineAs<cd::TSSpcLineObj>(0);
    EXPECT_EQ(indtastet->GetTekst(), "Indtastet beløb");
    EXPECT_EQ(indtastet->Kodefelt, 0);
    EXPECT_NEAR(indtastet->Beloeb[1], 4000, 1e-6);
    EXPECT_NEAR(indtastet->Beloeb[2], 46000, 1e-6);
    EXPECT_NEAR(indtastet->Beloeb[3], 46000, 1e-6);
    EXPECT_EQ(loen.GetLineAs<cd::TSSpcLineObj>(1)->GetTekst(), "R75: X");
    EXPECT_NEAR(Felt(1201), 350000, 1e-6) << gang;
    EXPECT_EQ(Liste(411).Count(), 2) << gang;
    EXPECT_EQ(Liste(460).Count(), 2) << gang;
    EXPECT_DOUBLE_EQ(Felt(460), 1750) << gang;
    EXPECT_DOUBLE_EQ(Felt(1101), 100000) << gang;
  }
}

TEST_F(R75Import, NoImportLeavesTheCustomerAndTellsTheUser) {
  Rec().SetBeloeb(cd::FeltKode(1201), 1, 1, 50000);
  const auto foer = Rec().Bytes();
  const std::vector<std::uint8_t> foerBytes(foer.begin(), foer.end());
  // No viewer.
  EXPECT_FALSE(Importer().Import(1));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "R75-programmet kunne ikke startes:\r\n" + program + "/R75Viewer/R75Viewer");
  // A viewer that writes nothing, or a result of another root.
  InstallerViewer();
  for (const std::string& resultat : {std::string(), Fixture("anden_rod.xml")}) {
    quarel::testing::ScopedEnv env{"QUAREL_R75_RESULTAT", resultat};
    EXPECT_FALSE(Importer().Import(1));
    EXPECT_EQ(ui.shown.back().text, "Der er ikke indlæst data fra R75.");
  }
  EXPECT_EQ(ui.shown.size(), 3u);
  const auto efter = Rec().Bytes();
  EXPECT_TRUE(std::equal(efter.begin(), efter.end(), foerBytes.begin()));
  EXPECT_EQ(Liste(1201).Count(), 0);

  // A readable result that removes and adds nothing.
  std::vector<R75Sekvens> tom(1);
  EXPECT_FALSE(Importer().ImporterSekvenser(1, tom));
}

TEST_F(R75Import, TheDeceasedOfAnUndividedEstateGetsNoRateShare) {
  auto& sd = cd::Omraader().stamdata;
  sd.SetDodPerson(cd::Afdoede::Person1);
  sd.SetDodSkifte(cd::Boskifte::Uskiftet);
  std::vector<R75Sekvens> s;
  ASSERT_EQ(LaesR75Resultat(Fixture("person.xml"), s), R75Resultat::Indlaest);
  ASSERT_TRUE(Importer().ImporterSekvenser(1, s));
  const auto* l = Liste(1201).GetLineAs<cd::TSSpcLineObj>(0);
  EXPECT_DOUBLE_EQ(l->Beloeb[1], 0);
  EXPECT_DOUBLE_EQ(l->Beloeb[2], 300000);
}

}  // namespace
}  // namespace quarel::tax_exchange
