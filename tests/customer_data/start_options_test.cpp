#include "customer_data/start_options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "platform/folders.h"
#include "support/temp_dir.h"

namespace quarel::customer_data {
namespace {

using quarel::testing::TempDir;

RTParamRec parse(std::vector<std::string> args) {
  args.insert(args.begin(), "/opt/quarel/QuarelRada2014");
  RTParamRec rec;
  rec.Initialer = "old";  // the parser starts from the defaults
  LaesKommandolinje(rec, args);
  return rec;
}

// Every field of the record as text, by name.
std::map<std::string, std::string> fields(const RTParamRec& r) {
  const auto n = [](std::uint8_t v) { return std::to_string(v); };
  return {{"ParamAngivet", n(r.ParamAngivet)}, {"Initialer", r.Initialer},
          {"VisStartbillede", n(r.VisStartbillede)}, {"Kundefil", r.Kundefil},
          {"Kundemappe", r.Kundemappe},           {"NVaerdi", r.NVaerdi},
          {"WhereTo", r.WhereTo},                 {"ZVaerdi", n(r.ZVaerdi)},
          {"FastFlag", n(r.FastFlag)},            {"LFlag", n(r.LFlag)},
          {"RFlag", n(r.RFlag)},                  {"IFlag", n(r.IFlag)},
          {"KaldVersion", r.KaldVersion},         {"SFlag", n(r.SFlag)},
          {"ImporterStamdata", n(r.ImporterStamdata)}};
}

TEST(LaesKommandolinje, WithoutArgumentsEveryFieldKeepsItsDefault) {
  const RTParamRec rec = parse({});
  EXPECT_EQ(fields(rec), fields(RTParamRec{}));
  EXPECT_EQ(rec.VisStartbillede, 1);
  EXPECT_EQ(rec.FastFlag, 1);
  EXPECT_EQ(rec.RFlag, 1);
  EXPECT_EQ(rec.ParamAngivet, 0);
  EXPECT_EQ(StartFirmanavn, "");
  EXPECT_FALSE(TestKoersel);
}

TEST(LaesKommandolinje, SwitchesAndTheirValues) {
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::string> changed;  // fields that differ from the defaults
  };
  const Case cases[] = {
      {{"/o=abc"}, {{"ParamAngivet", "1"}, {"Initialer", "abc"}}},
      {{"/O=ABCD"}, {{"ParamAngivet", "1"}, {"Initialer", "ABC"}}},
      {{"/O=æøåÆ"}, {{"ParamAngivet", "1"}, {"Initialer", "æøå"}}},
      {{"/V=2.03.1234567"}, {{"ParamAngivet", "1"}, {"KaldVersion", "2.03.12345"}}},
      {{"/N=xyz", "/w=4"}, {{"ParamAngivet", "1"}, {"NVaerdi", "x"}, {"WhereTo", "4"}}},
      {{"/W="}, {{"ParamAngivet", "1"}}},
      {{"/Z=abc"}, {{"ParamAngivet", "1"}}},
      {{"/Z=300"}, {{"ParamAngivet", "1"}, {"ZVaerdi", "44"}}},
      {{"/Z=32"}, {{"ParamAngivet", "1"}, {"ZVaerdi", "32"}}},
      {{"/Z=-1"}, {{"ParamAngivet", "1"}, {"ZVaerdi", "255"}}},
      {{"/z= importerstamdata\t"}, {{"ParamAngivet", "1"}, {"ImporterStamdata", "1"}}},
      {{"/0"}, {{"VisStartbillede", "0"}}},
      {{"/0x", "/Rabc", "/install", "/SILENT"}, {{"VisStartbillede", "0"}, {"RFlag", "0"}, {"IFlag", "1"}, {"SFlag", "1"}}},
      {{"/T=Bogholderi_og_Skat"}, {}},
      {{"/L=1"}, {}},
      {{"/K=1234567.4D1"}, {{"ParamAngivet", "1"}, {"Kundefil", "1234567.4D1"}}},
      {{"/k=C:\\Kunder\\Ny Kunde.4D1"}, {{"ParamAngivet", "1"}, {"Kundefil", "Ny Kunde.4D1"}, {"Kundemappe", "C:\\Kunder"}}},
      {{"/K=C:\\1234567.4D1"}, {{"ParamAngivet", "1"}, {"Kundefil", "1234567.4D1"}, {"Kundemappe", "C:\\"}}},
      {{"/K=/1234567.4D1"}, {{"ParamAngivet", "1"}, {"Kundefil", "1234567.4D1"}, {"Kundemappe", "/"}}},
      {{"/K=/home/anna/Quarel/Data/2014/Ny|Kunde.4D1"},
       {{"ParamAngivet", "1"}, {"Kundefil", "Ny|Kunde.4D1"}, {"Kundemappe", "/home/anna/Quarel/Data/2014"}}},
      {{"/M=2.00", "/X=2.09", "/Q=/tmp/resultat.xml", "/TESTKOERSEL"}, {{"ParamAngivet", "1"}}},
      {{"ukendt", "/0"}, {{"VisStartbillede", "0"}}},
      // A path begins with "/" too, but is no switch, whatever letter its first folder begins with.
      {{"/srv/kunder/1234567.4D1"}, {}},
      {{"/root/Quarel/1234567.4D1", "/install/x", "/0data/x", "/Sys/x", "/testdata/x.4D1"}, {}},
  };
  for (const auto& c : cases) {
    auto expected = fields(RTParamRec{});
    for (const auto& [name, value] : c.changed) expected[name] = value;
    EXPECT_EQ(fields(parse(c.args)), expected) << c.args[0];
  }
}

TEST(LaesKommandolinje, ProgramWideValues) {
  parse({"/T=Bogholderi_og_Skat", "/M=2.00", "/x=2.09", "/Q=/tmp/Resultat Fil.xml", "/test"});
  EXPECT_EQ(StartFirmanavn, "Bogholderi og Skat");
  EXPECT_EQ(MinModulVersion, "2.00");
  EXPECT_EQ(MaxModulVersion, "2.09");
  EXPECT_EQ(XmlResultatfil, "/tmp/Resultat Fil.xml");
  EXPECT_TRUE(TestKoersel);
  // A second parse starts from scratch.
  parse({"/0"});
  EXPECT_EQ(StartFirmanavn, "");
  EXPECT_EQ(MinModulVersion, "");
  EXPECT_EQ(XmlResultatfil, "");
  EXPECT_FALSE(TestKoersel);
}

TEST(LaesKommandolinje, ALoneExistingFileIsTheCustomerFile) {
  TempDir dir;
  platform::ensureFolder(dir.file("Kunder"));
  const std::string file = dir.file("Kunder/1234567.4D1");
  quarel::testing::writeFileBytes(file, "x");

  const RTParamRec alone = parse({file});
  EXPECT_EQ(alone.Kundefil, "1234567.4D1");
  EXPECT_EQ(alone.Kundemappe, dir.file("Kunder"));
  EXPECT_EQ(alone.ParamAngivet, 0);

  const RTParamRec beside = parse({file, "/0"});
  EXPECT_EQ(beside.Kundefil, "");
  EXPECT_EQ(beside.VisStartbillede, 0);
  EXPECT_EQ(parse({file, file}).Kundefil, "");
  EXPECT_EQ(parse({dir.file("Kunder/mangler.4D1")}).Kundefil, "");
  EXPECT_EQ(parse({dir.file("Kunder")}).Kundefil, "");  // a folder is no file
}

TEST(UkendtTilvalg, APathIsNoSwitch) {
  EXPECT_EQ(UkendtTilvalg({"QuarelRada2014", "/K=/srv/kunder/1.4D1", "/SILENT", "/Z=30"}), "");
  EXPECT_EQ(UkendtTilvalg({"QuarelRada2014", "/K=/tmp/1.4D1", "/srv/kunder/mangler.4D1"}), "/srv/kunder/mangler.4D1");
}

TEST(LaesKommandolinje, ReadsTheProgramsOwnCommandLine) {
  // The test program runs with test-runner options only, none of them a switch of the suite.
  RTParamRec rec;
  rec.ParamAngivet = 7;
  LaesKommandolinje(rec);
  EXPECT_EQ(rec.ParamAngivet, 0);
  EXPECT_EQ(rec.Kundefil, "");
}

TEST(BlankTilLodret, TurnsBlanksIntoBarsAndBack) {
  EXPECT_EQ(BlankTilLodret("Ny Kunde 2.4D1"), "Ny|Kunde|2.4D1");
  EXPECT_EQ(LodretTilBlank("Ny|Kunde|2.4D1"), "Ny Kunde 2.4D1");
  EXPECT_EQ(BlankTilLodret(""), "");
}

TEST(VersionIVindue, VersionsCompareAsNumbers) {
  struct Case {
    const char* version;
    const char* min;
    const char* max;
    bool inside;
  };
  const Case cases[] = {
      {"2.03", "2.00", "2.09", true},   {"2.00", "2.00", "2.09", true},  {"2.09", "2.00", "2.09", true},
      {"2.10", "2.00", "2.09", false},  {"1.99", "2.00", "2.09", false}, {"10.00", "9.00", "11.00", true},
      {"9.50", "10.00", "11.00", false}, {" 2.03 ", "2.00", "2.09", true}, {"2", "2.00", "2.09", true},
      {"", "2.00", "2.09", false},      {"2.03", "", "2.09", false},     {"2.03", "2.00", "", false},
      {"NA", "2.00", "2.09", false},    {"2.0.3", "2.00", "2.09", false}, {"-2.03", "-3", "2.09", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VersionIVindue(c.version, c.min, c.max), c.inside) << c.version << " " << c.min << " " << c.max;
}

std::string ownVersionText() {
  unsigned v[4] = {};
  std::sscanf(QUAREL_TEST_FILE_VERSION, "%u.%u.%u.%u", &v[0], &v[1], &v[2], &v[3]);
  return std::to_string(v[0]) + "." + std::to_string(v[1]) + std::to_string(v[2]);
}

TEST(ByggeModulKommandolinje, TheArgumentsOfASiblingModule) {
  const auto argv = ByggeModulKommandolinje("/opt/quarel/QuarelVirk2014", "ABC", "/home/anna/Quarel Data/2014",
                                            "Ny Kunde.4D1", std::string("Hansen & Søn Revision\0gammelt", 29),
                                            "2.00", "2.09");
  const std::vector<std::string> expected = {"/opt/quarel/QuarelVirk2014",
                                             "/0",
                                             "/O=ABC",
                                             "/K=/home/anna/Quarel Data/2014/Ny|Kunde.4D1",
                                             "/I",
                                             "/W=4",
                                             "/T=Hansen_&_Søn_Revision",
                                             "/M=2.00",
                                             "/X=2.09",
                                             "/V=" + ownVersionText()};
  EXPECT_EQ(argv, expected);

  const auto exportRun = ByggeModulKommandolinje("/opt/quarel/QuarelPR2014Konverter", "", "/data/2014/", "1.4D1",
                                                 "", "2.00", "2.09", "/tmp/Resultat 1.xml");
  EXPECT_EQ(exportRun[3], "/K=/data/2014/1.4D1");
  EXPECT_EQ(exportRun[2], "/O=");
  EXPECT_EQ(exportRun[6], "/T=");
  EXPECT_EQ(exportRun.back(), "/Q=/tmp/Resultat 1.xml");
  EXPECT_EQ(exportRun.size(), 11u);
}

TEST(ByggeModulKommandolinje, TheSiblingReadsWhatTheTaxModuleMeant) {
  const auto argv = ByggeModulKommandolinje("/opt/quarel/QuarelVirk2014", "MJ", "/home/anna/Quarel Data/2014",
                                            "Ny Kunde.4D1", "Revision og Skat", "2.00", "2.09", "/tmp/ud.xml");
  RTParamRec rec;
  LaesKommandolinje(rec, argv);
  EXPECT_EQ(rec.ParamAngivet, 1);
  EXPECT_EQ(rec.VisStartbillede, 0);
  EXPECT_EQ(rec.Initialer, "MJ");
  EXPECT_EQ(LodretTilBlank(rec.Kundefil), "Ny Kunde.4D1");
  EXPECT_EQ(rec.Kundemappe, "/home/anna/Quarel Data/2014");
  EXPECT_EQ(rec.IFlag, 1);
  EXPECT_EQ(rec.WhereTo, "4");
  EXPECT_EQ(rec.KaldVersion, ownVersionText());
  EXPECT_EQ(StartFirmanavn, "Revision og Skat");
  EXPECT_EQ(MinModulVersion, "2.00");
  EXPECT_EQ(MaxModulVersion, "2.09");
  EXPECT_EQ(XmlResultatfil, "/tmp/ud.xml");
}

TEST(StartProgramOgVent, EachArgumentReachesTheProgramWholeAndOnlyAStartCounts) {
  TempDir dir;
  const std::string ud = dir.file("ud.txt");
  // Blanks, a semicolon and a quote stay inside their argument: no shell reads the command line.
  EXPECT_TRUE(StartProgramOgVent({"/bin/sh", "-c", "printf '%s|%s' \"$1\" \"$2\" > \"$3\"; exit 3", "sh",
                                  "/K=/data/Ny|Kunde.4D1", "/T=Hansen_&_S\u00f8n; echo \"x\"", ud}))
      << "a program that ends with an error code was started all the same";
  EXPECT_EQ(quarel::testing::readFileBytes(ud), "/K=/data/Ny|Kunde.4D1|/T=Hansen_&_S\u00f8n; echo \"x\"");

  EXPECT_FALSE(StartProgramOgVent({dir.file("QuarelVirk2014Konverter"), "/0"}));
  EXPECT_FALSE(StartProgramOgVent({}));
}

}  // namespace
}  // namespace quarel::customer_data
