/*
 * Checks how single values of an import file are read, validated and stored. The first tests call
 * plain functions on field numbers, keywords and dates. The later ones share a fixture that
 * creates the global calculation areas, sets the tax periods of two persons and frees the areas
 * again. There an amount is sent in by person, line and field number and then read back from the
 * tax record, the foreign-income record, or a business or property record. The answer tells
 * whether the field number was handled, and a line skipped with a warning counts as handled.
 */
#include "tax_exchange/import_vaerdier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/dates.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/specifikation_linjer.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"

namespace quarel::tax_exchange {
namespace {

using customer_data::Omraader;
using customer_data::SkatRecType;
using customer_data::UdlandRecType;

// A number can change in more ways than losing its letter: "892b" becomes 2892 in either case,
// "304a" becomes 304, and "201" becomes 1201. "0201" only loses its zero and stays 201, so the
// result is not normalised a second time. An unknown letter, as in "892c", leaves the text alone.
TEST(ImportFeltNumre, NormalisedAsTheFileWritesThem) {
  const std::pair<std::string, std::string> cases[] = {
      {"892b", "2892"}, {"892B", "2892"}, {"304a", "304"}, {"329a", "1329"}, {"202", "1201"}, {"204", "304"},
      {"201", "1201"},  {"342", "1134"},  {"361", "1131"}, {"0201", "201"},  {"0466", "466"}, {"12345", "12345"},
      {"200", "200"},   {"892c", "892c"}};
  for (const auto& [tekst, normal] : cases) {
    // The function changes its argument in place, so it works on a copy and tekst still names the
    // case in a failure.
    std::string t = tekst;
    NormaliserFeltNummer(t);
    EXPECT_EQ(t, normal) << tekst;
  }
  std::int32_t nr = 0;
  EXPECT_TRUE(FeltNummerTilTal("892b", nr));
  EXPECT_EQ(nr, 2892);
  // The unchanged "892c" still holds a letter and so cannot become a number.
  EXPECT_FALSE(FeltNummerTilTal("892c", nr));

  // The check also rewrites its argument to the normalised form: "0184" comes back as "184".
  std::string valg = "0184";
  EXPECT_TRUE(ErValgFeltNr(valg));
  EXPECT_EQ(valg, "184");
  std::string saer = "14008";
  EXPECT_TRUE(ErSaerFeltNr(saer));
  saer = "14009";
  EXPECT_FALSE(ErSaerFeltNr(saer));
  std::string tekst = "9043";
  EXPECT_TRUE(ErTekstFeltNr(tekst));

  // Starts at 9 so that the 0 expected below proves that the call wrote it.
  std::uint8_t flag = 9;
  EXPECT_TRUE(ErIkkeImportFelt(295, flag));
  EXPECT_EQ(flag, 0);
  EXPECT_TRUE(ErIkkeImportFelt(16086, flag));
  EXPECT_FALSE(ErIkkeImportFelt(200, flag));
}

// The keywords are matched in capitals only, so "gift" is refused. ErGyldigJaNej does not take the
// single letter J, which JaNejKode does.
TEST(ImportVaerdier, KeywordsAndSmallValues) {
  EXPECT_TRUE(ErGyldigCivilstand("SAMBOENDE"));
  EXPECT_FALSE(ErGyldigCivilstand("gift"));
  EXPECT_TRUE(ErGyldigSkatteart("SLUTSKAT"));
  EXPECT_TRUE(ErGyldigHelDel("DEL"));
  EXPECT_FALSE(ErGyldigJaNej("J"));
  // Yes is 2 and no is 1. Anything else, even a small j, gives 0.
  EXPECT_EQ(JaNejKode('J'), 2);
  EXPECT_EQ(JaNejKode('N'), 1);
  EXPECT_EQ(JaNejKode('j'), 0);
  EXPECT_TRUE(ErGyldigImportDato("31.12.2014"));
  EXPECT_FALSE(ErGyldigImportDato("31.02.2014"));
  // Equal days pass, because the test is "not before" and not "after".
  EXPECT_TRUE(ErIkkeFoer(100, 100));
  EXPECT_FALSE(ErIkkeFoer(101, 100));
}

// An open customer of the calendar year 2014: person 1 liable all year, person 2 from 1 July (184
// days), whose part-year amounts are scaled to whole-year values.
class ImportBeloeb : public ::testing::Test {
 protected:
  platform::ScriptedUserInteraction ui;
  // Declared after ui, so it is destroyed first and never outlives the object it refers to.
  platform::ScopedUserInteraction scope{ui};
  UdlandRecType udland;

  void SetUp() override {
    // The master data and the tax record live in these areas, so they must exist before the lines
    // below use them.
    customer_data::OpretBeregningsomraader();
    auto& sd = Omraader().stamdata;
    sd.SetRegnskPerFra(base::DMYToDayNo(1, 1, 2014));
    sd.SetRegnskPerTil(base::DMYToDayNo(31, 12, 2014));
    sd.SetSkplStart(1, base::DMYToDayNo(1, 1, 2014));
    sd.SetSkplSlut(1, base::DMYToDayNo(31, 12, 2014));
    sd.SetSkplStart(2, base::DMYToDayNo(1, 7, 2014));
    sd.SetSkplSlut(2, base::DMYToDayNo(31, 12, 2014));
  }
  // Frees the areas after each test, so amounts from one test are not seen by the next.
  void TearDown() override { customer_data::FrigivBeregningsomraader(); }

  static SkatRecType& Skat() { return Omraader().skatRec; }
  // The fixed "7" is the line number that error messages quote. linje is the line within a
  // foreign-income section and stays 0 for ordinary fields.
  bool Importer(int person, std::int32_t feltNr, double beloeb, bool helaar = false, int linje = 0) {
    return ImporterFeltVaerdi(person, linje, "7", udland, Skat(), helaar, beloeb, feltNr);
  }
};

TEST_F(ImportBeloeb, PartYearAmountsAreScaledAndWholeYearOnesKeptApart) {
  EXPECT_TRUE(Importer(2, 200, 18400.0));
  EXPECT_DOUBLE_EQ(Skat().Beloeb(customer_data::FeltKode("0200"), 2, 1), 18400.0);
  // Index 1 holds the amount as given and index 2 its whole-year value: 18400 / 184 days * 365
  // days = 36500.
  EXPECT_DOUBLE_EQ(Skat().Beloeb(customer_data::FeltKode("0200"), 2, 2), 36500.0);

  EXPECT_TRUE(Importer(1, 200, 5000.0, true));
  EXPECT_DOUBLE_EQ(Skat().Beloeb(customer_data::FeltKode("0200"), 1, 2), 5000.0);
  // An amount given as a whole-year value goes to index 2 only, and index 1 stays 0.
  EXPECT_DOUBLE_EQ(Skat().Beloeb(customer_data::FeltKode("0200"), 1, 1), 0.0);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ImportBeloeb, AOneOffAmountRefusesAWholeYearValue) {
  // 0203 is never scaled: a whole-year choice for it is an error of the file.
  EXPECT_TRUE(Importer(1, 203, 700.0, true));
  // The call above answers true although nothing is stored: the line is dealt with by the warning,
  // and the import can go on.
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Warning);
  EXPECT_EQ(ui.shown[0].text,
            "Importfejl i linje 7: Feltnummer indeholder et engangsbeløb,\r\n"
            "og der må således ikke være valgt Helårsberegning. Linjen over-\r\n"
            "springes, og importen fortsætter.");
  EXPECT_DOUBLE_EQ(Skat().Beloeb(customer_data::FeltKode("0203"), 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(Skat().Beloeb(customer_data::FeltKode("0203"), 1, 2), 0.0);

  // Without the choice it is stored, its whole-year value the same.
  EXPECT_TRUE(Importer(2, 203, 700.0));
  EXPECT_DOUBLE_EQ(Skat().Beloeb(customer_data::FeltKode("0203"), 2, 1), 700.0);
  // Person 2 is liable for 184 days only, so scaling would have given about 1388.59 here.
  EXPECT_DOUBLE_EQ(Skat().Beloeb(customer_data::FeltKode("0203"), 2, 2), 700.0);
}

TEST_F(ImportBeloeb, SharedBlocksUnknownNumbersAndReplacedLines) {
  // The 99 put in first shows that field 469 writes to the block of 0467 and replaces the amount
  // there: the result is 123, not 222.
  Skat().SetBeloeb(customer_data::FeltKode("0467"), 1, 1, 99.0);
  EXPECT_TRUE(Importer(1, 469, 123.0));
  EXPECT_DOUBLE_EQ(Skat().Beloeb(customer_data::FeltKode("0467"), 1, 1), 123.0);

  EXPECT_FALSE(Importer(1, 201, 1.0));  // one of the fields that are not imported
  EXPECT_FALSE(Importer(1, 9999, 1.0));

  // The lines behind an amount go when the amount is imported.
  auto& ind = customer_data::AabenKunde().KundeObj().IndObj();
  // A reference into the open customer's own object, so the count read after the import shows what
  // the import did to it.
  auto& linjer = ind.FindFeltAs<customer_data::TSDoubFeltObj>("0200")->GetSpcFelt(1, 1);
  auto linje = std::make_unique<customer_data::TSSpcLineObj>();
  linje->SetTekst("Løn");
  // The list takes over the line, and linje is empty from here on.
  linjer.AddLine(std::move(linje));
  EXPECT_TRUE(Importer(1, 200, 10.0));
  EXPECT_EQ(linjer.Count(), 0);

  // Every number either stores or answers false: none reaches a field without an amount block.
  for (std::int32_t nr = 0; nr <= 9999; ++nr) EXPECT_NO_THROW(Importer(1, nr, 1.0)) << nr;
}

TEST_F(ImportBeloeb, ForeignIncomeByLine) {
  EXPECT_TRUE(Importer(2, 16001, 250.0, false, 2));
  EXPECT_EQ(udland.Bytes()[20], 1);
  EXPECT_DOUBLE_EQ(udland.Get<double>(2475 + 51 + 16), 250.0);
  // The neighbouring amount 16 bytes earlier must stay untouched.
  EXPECT_DOUBLE_EQ(udland.Get<double>(2475 + 51), 0.0);

  EXPECT_FALSE(Importer(2, 16001, 250.0, false, 4));
  EXPECT_EQ(udland.Bytes()[18 + 4], 1);  // the line is marked all the same
  EXPECT_FALSE(Importer(1, 16001, 250.0, false, 3));

  // A country line recomputes field 16085 from its parts and the section's rate.
  const std::size_t linje5 = 4390 + 3720;
  // The rate must be in place before the amounts arrive, since the sum is worked out during the
  // import. The two amounts below make 1500, and 40 % of that is the 600 expected.
  udland.Set<std::int32_t>(linje5 + 54, 40);
  EXPECT_TRUE(Importer(1, 16093, 1000.0, false, 5));
  EXPECT_TRUE(Importer(1, 16124, 500.0, false, 5));
  EXPECT_DOUBLE_EQ(udland.Get<double>(linje5 + 1182), 600.0);
}

TEST_F(ImportBeloeb, ResettingThePeriodsMakesBothPersonsLiableAllYear) {
  // Everything starts at a value other than the reset one, so each check below can only pass if
  // the call changed it.
  bool valgt = true;
  int person = 2;
  std::uint8_t flag = 5;
  bool helaar[2] = {true, true};
  auto& sd = Omraader().stamdata;
  sd.SetFBegrSkpl(true);
  NulstilImportPerioder(valgt, person, flag, "2014", Skat(), sd, helaar);
  EXPECT_EQ(sd.SkplStart(2), base::DMYToDayNo(1, 1, 2014));
  EXPECT_EQ(sd.SkplSlut(2), base::DMYToDayNo(31, 12, 2014));
  EXPECT_FALSE(sd.FBegrSkpl());
  EXPECT_EQ(Skat().Toggle("2901", 1), 1);
  EXPECT_EQ(Skat().Toggle("2901", 2), 1);
  EXPECT_FALSE(valgt || helaar[0] || helaar[1]);
  EXPECT_EQ(person + flag, 0);
  EXPECT_TRUE(ErHelaarsImportPeriode(sd, "HEL", 1, "2014"));
  EXPECT_FALSE(ErHelaarsImportPeriode(sd, "DEL", 1, "2014"));
  // One day is enough: with a start on 2 January even the keyword "HEL" no longer counts as a
  // whole year. The keyword and the dates must both agree.
  sd.SetSkplStart(1, base::DMYToDayNo(2, 1, 2014));
  EXPECT_FALSE(ErHelaarsImportPeriode(sd, "HEL", 1, "2014"));
}

TEST_F(ImportBeloeb, BusinessValuesGoIntoTheirBusiness) {
  // One business is added here, yet the import names number 3, and the count read afterwards is 3.
  customer_data::TilfoejVirkRegnskObj();
  EXPECT_TRUE(ImporterFeltVaerdiA(2, 3, 602, "1", 0, "12345678", "12345678"));
  std::int32_t antal = 0;
  EXPECT_TRUE(customer_data::HarVirkRegnskObj(antal));
  EXPECT_EQ(antal, 3);
  EXPECT_TRUE(ImporterFeltVaerdiA(2, 3, 1604, "2", 0, "JA", "JA"));
  EXPECT_TRUE(ImporterFeltVaerdiA(2, 3, 607, "3", 0, "J", "J"));
  EXPECT_TRUE(ImporterFeltVaerdiA(2, 3, 641, "4", 1500.0, "1500", "1500"));
  // With a current business an unknown field number answers false. The next call sends the same
  // number with business 0 and gets true.
  EXPECT_FALSE(ImporterFeltVaerdiA(2, 3, 700, "5", 1.0, "1", "1"));
  EXPECT_TRUE(ImporterFeltVaerdiA(2, 0, 700, "6", 1.0, "1", "1"));  // no current business: ignored

  customer_data::VirkRegnskRecType rec;
  customer_data::HentVirkRegnskRecord(3, rec);
  EXPECT_EQ(rec.Nummer(2), "12345678");
  // The two yes/no fields use different codes: "JA" in 1604 is stored as 1, while "J" in 0607 is
  // stored as 2.
  EXPECT_EQ(customer_data::VirkRegnskParVaerdi(rec, "1604", 2), 1);
  EXPECT_EQ(customer_data::VirkRegnskParVaerdi(rec, "0607", 2), 2);
  EXPECT_DOUBLE_EQ(customer_data::VirkRegnskBeloeb(rec, "0641", 2), 1500.0);
  // The same record is filled again, now from business 1, so the check below no longer reads
  // business 3.
  customer_data::HentVirkRegnskRecord(1, rec);
  EXPECT_NE(rec.Nummer(2), "12345678");  // the first business is untouched
}

TEST_F(ImportBeloeb, PropertyValuesAndTheMunicipalityNumber) {
  // The text is passed as written and in capitals. The kind is stored as a code in byte 0: 2 for
  // this one and 1 for "VILLA" further down.
  EXPECT_TRUE(ImporterFeltVaerdiB(1, 2, 17801, "1", 0, "Helårshus", "HELÅRSHUS", "HELÅRSHUS"));
  EXPECT_TRUE(ImporterFeltVaerdiB(1, 2, 17804, "2", 0, "AB1234XYZ", "AB1234XYZ", "AB1234XYZ"));
  EXPECT_TRUE(ImporterFeltVaerdiB(1, 2, 17805, "3", 147, "147", "147", "147"));
  EXPECT_TRUE(ImporterFeltVaerdiB(2, 2, 17943, "4", 900.5, "900,5", "900,5", "900,5"));
  EXPECT_FALSE(ImporterFeltVaerdiB(1, 2, 17806, "5", 0, "1", "1", "1"));
  std::int32_t antal = 0;
  EXPECT_TRUE(customer_data::HarEjendomme(antal));
  // No property was added by hand. Naming property 2 is enough to make the count 2.
  EXPECT_EQ(antal, 2);

  customer_data::EjdRecType rec;
  customer_data::HentEjendom(2, rec);
  EXPECT_EQ(rec.Get<std::uint8_t>(0), 2);
  // The number keeps six characters, and the municipality leaves it alone.
  EXPECT_EQ(rec.GetShortString(2, 8), "AB1234");
  EXPECT_EQ(rec.Get<std::uint16_t>(347), 147);
  EXPECT_DOUBLE_EQ(rec.Get<double>(768), 900.5);

  // Property 1 is filled after property 2, so the order in which the file names them does not
  // matter.
  EXPECT_TRUE(ImporterFeltVaerdiB(1, 1, 17801, "6", 0, "Villa", "VILLA", "VILLA"));
  customer_data::HentEjendom(1, rec);
  EXPECT_EQ(rec.Get<std::uint8_t>(0), 1);
}

}  // namespace
}  // namespace quarel::tax_exchange
