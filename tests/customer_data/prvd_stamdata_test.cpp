/*
 * Checks how a customer's master data is read, repaired, reset, started afresh and written as XML.
 * The reading tests put values into a 1715-byte record at fixed offsets; Load wraps the record in
 * a container file and reads it back, so that the repairs made on loading show in the getters. The
 * other tests work on an object in memory. Those for new customers also depend on stored settings,
 * which is why they hold an IsolatedFolders object for their whole length.
 */
#include "customer_data/prvd_stamdata.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "base/dates.h"
#include "base/settings.h"
#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "customer_data/prvd_container.h"
#include "customer_data/prvd_test_util.h"
#include "support/isolated_folders.h"
#include "support/temp_dir.h"

namespace quarel::customer_data {
namespace {

using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;
using testutil::ContainerFile;
using testutil::DataBlockRecord;
using testutil::LE16;
using testutil::LE32;
using testutil::NewHeaderText;

// Day numbers: 01.01.2013 41273, 01.03.2013 41332, 01.01.2014 41638, 31.12.2014 42002.
constexpr std::uint16_t k01012013 = 41273, k01032013 = 41332, k01012014 = 41638, k31122014 = 42002;

// A master data block file whose record (in its file form) is rec.
std::unique_ptr<TPrvdStamdataObj> Load(const std::string& rec) {
  TempDir dir;
  const std::string file = dir.file("kunde.4D1");
  writeFileBytes(file, ContainerFile(NewHeaderText(), {{"STAMDATA", DataBlockRecord(8030, "STAMDATA", 0, rec)}}));
  return LaesStamdata(file);
}

// The byte at 1633 tells whether the municipality numbers are set. While it is 0, loading looks
// the numbers up from the two indexes, clears the spare bytes and sets the flag; once it is 1, the
// numbers and the spare bytes stay as stored.
TEST(PrvdStamdata, MunicipalityNumbersNeverSetComeFromTheIndexesBeforeTheExchange) {
  std::string rec(1715, '\0');
  rec.replace(207, 2, LE16(273));  // SkatKom[1]: index 273 is municipality 751
  rec.replace(209, 2, LE16(125));  // SkatKom[2]: index 125 is municipality 101
  // These four bytes load as SkatKomNr, so 999 and 998 must come through unchanged while the
  // looked-up 751 and 101 land in KommuneNr.
  rec.replace(1636, 4, LE16(999) + LE16(998));
  rec.replace(1690, 25, std::string(25, '\xFF'));  // the spare bytes
  const auto sd = Load(rec);
  ASSERT_TRUE(sd);
  // The numbers set in the file form at 1629 are, after the exchange, the numbers at KommuneNr.
  EXPECT_EQ(sd->Rec.KommuneNr(1), 751);
  EXPECT_EQ(sd->Rec.KommuneNr(2), 101);
  EXPECT_EQ(sd->Rec.SkatKomNr(1), 999);
  EXPECT_EQ(sd->Rec.SkatKomNr(2), 998);
  EXPECT_TRUE(sd->Rec.ErSkatKomNrSat());
  for (std::size_t i = 1690; i < 1715; ++i) EXPECT_EQ(sd->Rec.Bytes()[i], 0) << i;

  // Numbers already set are left alone, and so are the spare bytes.
  rec[1633] = 1;
  // With the flag set, 330 must stay although SkatKom[1] is still index 273, which would give 751.
  rec.replace(1629, 4, LE16(330) + LE16(0));
  const auto set = Load(rec);
  EXPECT_EQ(set->Rec.KommuneNr(1), 330);
  EXPECT_EQ(set->Rec.Bytes()[1700], 0xFF);
}

// The values 65535, 10000h and FFFFFFFFh count as no date for the period. It is then taken from
// the year of the liability dates, or from 2014 if they hold no date either. With liability dates
// of 01.03.2013 the period becomes 41273 to 41637, the whole of 2013.
TEST(PrvdStamdata, AnAccountingPeriodThatIsNoDateIsRepaired) {
  const struct {
    const char* what;
    std::uint32_t fra, til;
    std::uint16_t skplStart, skplSlut;
    std::uint32_t wantFra, wantTil;
  } cases[] = {
      {"valid dates stay", k01032013, k31122014, 65535, 65535, k01032013, k31122014},
      {"from the liability year", 0x10000, 65535, k01032013, k01032013, k01012013, 41638 - 1},
      {"from the defaults", 65535, 0xFFFFFFFF, 65535, 65535, k01012014, k31122014},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string rec(1715, '\0');
    // Marks the municipality numbers as set, which keeps that repair out of this test.
    rec[1633] = 1;
    rec.replace(1233, 2, LE16(c.skplStart));
    rec.replace(1237, 2, LE16(c.skplSlut));
    rec.replace(1241, 4, LE32(c.fra));
    rec.replace(1245, 4, LE32(c.til));
    const auto sd = Load(rec);
    ASSERT_TRUE(sd);
    EXPECT_EQ(sd->Rec.RegnskPerFra(), c.wantFra);
    EXPECT_EQ(sd->Rec.RegnskPerTil(), c.wantTil);
  }
}

TEST(PrvdStamdata, NewBlockCopyAndDump) {
  TPrvdStamdataObj sd;
  EXPECT_EQ(sd.GetBookMarkStr(), "STAMDATA");
  EXPECT_TRUE(sd.Rec == StamdataRecType());
  sd.Rec.SetNavn(1, "Anne Marie Hansen");
  const auto copy = base::CloneAs(sd);
  EXPECT_EQ(copy->Rec.Navn(1), "Anne Marie Hansen");
  // The name is split at its last space and both halves keep that space; the XML output has them
  // without it.
  EXPECT_EQ(TPrvdStamdataObj::Fornavn(copy->Rec.Navn(1)), "Anne Marie ");
  EXPECT_EQ(TPrvdStamdataObj::Efternavn(copy->Rec.Navn(1)), " Hansen");
  copy->Nulstil();
  EXPECT_EQ(copy->Rec.Navn(1), "");

  std::ostringstream dump;
  sd.WriteTxt(dump, 0);
  EXPECT_EQ(dump.str(),
            "<TPrvdStamdataObj:8030>\n"
            "   DescStr     =\n"
            "   BookMarkStr =STAMDATA\n"
            "   Version     =0\n"
            "   STAMDATA-REC:\n");
}

// With no settings stored the fallbacks show: 8000 Århus C for person 1, no postal number for
// person 2 and no default municipality. The year text 2014 gives the first and last day of both
// the liability period and the accounting period.
TEST(PrvdStamdata, ANewCustomersMasterData) {
  testing::IsolatedFolders folders;
  TPrvdStamdataObj sd;
  // Stands for data left over from an earlier use; the start must wipe it and not only fill in
  // defaults.
  sd.Rec.SetNavn(1, "gammel");
  InitNyStamdata(sd, 0, true, "2014", 51.5, "ABCD");
  const StamdataRecType& r = sd.Rec;
  EXPECT_EQ(r.Navn(1), "");
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(r.CprNr(p), 25849u << 16);  // 10.10.1970 is day 25,849; serial 0000
    EXPECT_TRUE(r.Medlem(p));
    EXPECT_EQ(r.IndUdMeldtDato(p), k01012014);
    EXPECT_EQ(r.BegrPct(p), 51.5);
    EXPECT_TRUE(r.EndeligPct(p));
    EXPECT_EQ(r.FEfterLevTilEP(p), 1);
    EXPECT_EQ(r.SkplStart(p), k01012014);
    EXPECT_EQ(r.SkplSlut(p), k31122014);
    EXPECT_EQ(r.DoedDato(p), k31122014);
    EXPECT_EQ(r.SkaeringsDato(p), k31122014);
    // No default municipality: number 0, the average municipality at index 57.
    EXPECT_EQ(r.SkatKomNr(p), 0);
    EXPECT_EQ(r.SkatKom(p), 57);
    EXPECT_EQ(r.KommuneNr(p), 999);
  }
  // The last argument is cut to three characters: ABCD becomes ABC.
  EXPECT_EQ(r.OprOpr(), "ABC");
  EXPECT_EQ(r.RetOpr(), "ABC");
  EXPECT_EQ(r.OprDato(), base::TodayDayNo());
  EXPECT_EQ(r.RetDato(), r.OprDato());
  EXPECT_EQ(r.CivilSt(), 1);
  EXPECT_TRUE(r.SamlevAegte());
  EXPECT_EQ(r.DodPerson(), 1);
  EXPECT_EQ(r.DodSkifte(), 1);
  EXPECT_EQ(r.DodSamliv(), 1);
  EXPECT_EQ(r.SkiftetBoArt(), 2);
  EXPECT_TRUE(r.SammeAdrSom1());
  EXPECT_EQ(r.RegnskPerFra(), k01012014);
  EXPECT_EQ(r.RegnskPerTil(), k31122014);
  EXPECT_FALSE(r.Autokomm(1));
  EXPECT_EQ(r.PostNr(1), 8000);
  EXPECT_EQ(r.PostBy(1), "Århus C");
  EXPECT_EQ(r.PostNr(2), 0);
  EXPECT_TRUE(r.ErSkatKomNrSat());
}

// PostBy is found in the registry and wins over the ini file, while the postal number is missing
// there and comes from the ini file. The default municipality 751 also reaches person 2, as index
// 273.
TEST(PrvdStamdata, ANewCustomerTakesTheDefaultAddressOfTheSettings) {
  testing::IsolatedFolders folders;
  const std::string key = base::SettingsRegKey(1, "", "DefaultAdresse");
  const std::string ini = base::GetIniFileName("");
  base::WriteStrToRegDB(0, key, "Kommune", "751");
  base::WriteStrToRegDB(0, key, "PostBy", "Risskov");
  base::IniWriteStr(ini, "DefaultAdresse", "Postby", "Aarhus N");  // hidden by the registry
  base::IniWriteStr(ini, "DefaultAdresse", "Postnr", "8200");
  base::IniWriteBool(ini, "DefaultAdresse", "AutoSelect", true);
  base::IniWriteStr(ini, "DefaultAdresse", "Kommune", "101");  // read from the registry only

  TPrvdStamdataObj sd;
  InitNyStamdata(sd, 0, false, "2014", 0, "AH");
  EXPECT_EQ(sd.Rec.PostNr(1), 8200);
  EXPECT_EQ(sd.Rec.PostBy(1), "Risskov");
  EXPECT_TRUE(sd.Rec.Autokomm(1));
  EXPECT_EQ(sd.Rec.SkatKomNr(2), 751);
  EXPECT_EQ(sd.Rec.SkatKom(2), 273);
  EXPECT_FALSE(sd.Rec.EndeligPct(1));

  // Up to 2006 the entered municipality number stays unset; 2005 takes the table index given.
  InitNyStamdata(sd, 0, false, "2006", 0, "AH");
  EXPECT_EQ(sd.Rec.KommuneNr(1), 0);
  EXPECT_EQ(sd.Rec.SkatKomNr(1), 751);
  // Index 125 is given here and wins over the default 751, so municipality 101 comes out.
  InitNyStamdata(sd, 125, false, "2005", 0, "AH");
  EXPECT_EQ(sd.Rec.SkatKom(1), 125);
  EXPECT_EQ(sd.Rec.SkatKomNr(1), 101);
  EXPECT_EQ(sd.Rec.SkplStart(1), base::DMYToDayNo(1, 1, 2005));
}

// The output is compared whole, so a field that is added, dropped or moved fails the test. Empty
// texts and a zero PostNr or SkatKom are left out, which is why person 2 has no such lines, while
// false flags and zero dates are written.
TEST(PrvdStamdata, XmlSectionWritesTheFieldsInOrder) {
  TPrvdStamdataObj sd;
  StamdataRecType& r = sd.Rec;
  r.SetKundeId("1234567");
  // The upper 16 bits hold the day of birth and the lower 16 the serial: day 25567 is 01.01.1970,
  // which with 4123 gives 0101704123. Person 2 keeps 0, which comes out as 0101000000.
  r.SetCprNr(1, (25567u << 16) + 4123);  // 0101704123
  r.SetNavn(1, "Anne Marie Hansen");
  r.SetOprOpr("AH");
  r.SetOprDato(k01012014);
  r.SetRetDato(k31122014);
  r.SetCivilSt(1);
  r.SetSkatKom(1, 273);
  r.SetAdresse1(1, "Vej 1 & 2");
  r.SetPostBy(1, "Århus C");
  r.SetPostNr(1, 8000);
  r.SetMedlem(1, true);
  r.SetIndUdMeldtDato(1, k01012014);
  r.SetIndUdMeldtDato(2, k01012014);
  // With just one person self-defined, Pct1 and Pct3 are expected once each and without a person
  // attribute.
  r.SetSelvDef(2, true);
  r.SetPct1(1, 9);  // not self-defined: not written
  r.SetPct1(2, 1.5);
  r.SetPct3(2, 0.25);
  r.SetBegrPct(1, 51.5);
  r.SetBegrPct(2, 51.5);
  r.SetErSkatKomNrSat(true);

  base::TXmlTransformer t(0, "", "", false);
  sd.SaveToXml(t, base::TXmlMapper());
  const auto S = [](const std::string& id, const std::string& v) { return "  <Felt id=\"" + id + "\">" + v + "</Felt>"; };
  const auto P = [](const std::string& id, int p, const std::string& v) {
    return "  <Felt id=\"" + id + "\" person=\"" + std::to_string(p) + "\">" + v + "</Felt>";
  };
  // Puts a CRLF between the two lines itself, because the loop that builds the expected text adds
  // one after each list entry only.
  const auto PP = [&](const std::string& id, const std::string& v1, const std::string& v2) {
    return P(id, 1, v1) + "\r\n" + P(id, 2, v2);
  };
  const std::string no = "01-01-1900";  // day number 0
  const std::vector<std::string> lines = {
      "<Section id=\"Stamdata\">",
      S("KundeId", "1234567"),
      PP("CprNr", "0101704123", "0101000000"),
      P("Fornavn", 1, "Anne Marie"),
      P("Efternavn", 1, "Hansen"),
      S("OprOpr", "AH"),
      S("OprDato", "01-01-2014"),
      S("RetDato", "31-12-2014"),
      S("CivilSt", "1"),
      S("SamlevAegte", "false"),
      S("Nygift", "false"),
      S("EnkeMK", "false"),
      P("SkatKom", 1, "273"),
      P("Adresse1", 1, "Vej 1 &amp; 2"),
      P("PostBy", 1, "Århus C"),
      P("PostNr", 1, "8000"),
      PP("PensBer", "false", "false"),
      PP("Medlem", "true", "false"),
      PP("IndUdMeldtDato", "01-01-2014", "01-01-2014"),
      PP("SelvDef", "false", "true"),
      S("Pct1", "1,5"),
      S("Pct3", "0,25"),
      PP("BegrPct", "51,5", "51,5"),
      PP("EndeligPct", "false", "false"),
      S("DodGift", "false"),
      PP("SkplStart", no, no),
      PP("SkplSlut", no, no),
      S("RegnskPerFra", no),
      S("RegnskPerTil", no),
      S("SammeAdrSom1", "false"),
      S("FBegrSkpl", "false"),
      PP("Autokomm", "false", "false"),
      S("GlCprID", "false"),
      PP("Pgf48E", "false", "false"),
      PP("FEftLonForPens", "false", "false"),
      PP("DoedDato", no, no),
      PP("SkaeringsDato", no, no),
      S("ErSkatKomNrSat", "true"),
      PP("BegrDelAarOmregning", "false", "false"),
      PP("AutoKomNy", "false", "false"),
      "</Section>",
  };
  std::string expected;
  for (const auto& line : lines) expected += line + "\r\n";
  EXPECT_EQ(t.Output, expected);

  // Both persons self-defined: pairs; the civil status filter keeps person 2 out of the pairs.
  r.SetSelvDef(1, true);
  base::TXmlTransformer both(0, "", "", false);
  both.PersonFilter = 1;
  sd.SaveToXml(both, base::TXmlMapper());
  // BegrPct follows Pct1 directly because person 1 has no Pct3 and the one of person 2 is filtered
  // out.
  EXPECT_NE(both.Output.find(P("Pct1", 1, "9") + "\r\n" + P("BegrPct", 1, "51,5")), std::string::npos);
  EXPECT_EQ(both.Output.find("person=\"2\""), std::string::npos);
}

}  // namespace
}  // namespace quarel::customer_data
