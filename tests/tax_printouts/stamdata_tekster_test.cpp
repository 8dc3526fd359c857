/*
 * Checks the texts that printouts make from master data: CPR number, birth date, name and address,
 * the church percentage, and a property's municipality and address. The functions for persons take
 * only a person number and read the work areas the fixture has put in use, so a test writes to
 * `sd` and then calls them. Those for properties are handed a record and a table of
 * municipalities.
 */
#include "tax_printouts/stamdata_tekster.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "base/dates.h"
#include "customer_data/work_areas.h"

namespace quarel::tax_printouts {
namespace {

// Packs the day number into the upper 16 bits and the serial into the lower 16. A serial above
// 65535 would spill into the date.
std::uint32_t Cpr(int dag, int maaned, int aar, std::uint32_t loebenr) {
  return (static_cast<std::uint32_t>(base::DMYToDayNo(dag, maaned, aar)) << 16) | loebenr;
}

class Stamdata : public ::testing::Test {
 protected:
  std::unique_ptr<customer_data::Beregningsomraader> omraader = std::make_unique<customer_data::Beregningsomraader>();
  customer_data::OmraaderIBrug iBrug{*omraader};
  // Refers into `*omraader`, so what a test writes here is what the functions read.
  customer_data::StamdataRecType& sd = omraader->stamdata;
};

TEST_F(Stamdata, CprNumberAndBirthDate) {
  sd.SetCprNr(1, Cpr(3, 4, 1965, 1234));
  // With serial 0 only the six digits of the date print, without a hyphen.
  sd.SetCprNr(2, Cpr(31, 12, 1970, 0));
  EXPECT_EQ(HentCprNrTekst(1), "030465-1234");
  EXPECT_EQ(HentCprNrTekst(2), "311270");
  EXPECT_EQ(HentCprNrTekst(7), "311270");  // any other person is person 2
  EXPECT_EQ(HentPersonDato(1, '.'), "03.04.1965");
  // A serial of five digits does not unpack into ten.
  sd.SetCprNr(1, Cpr(1, 1, 1970, 65535));
  EXPECT_EQ(HentPersonDato(1, '-'), "******-****");
}

TEST_F(Stamdata, NameAddressAndPostalLine) {
  sd.SetNavn(1, "Anne Ærø");
  sd.SetAdresse2(1, "Strandvejen 1");
  sd.SetPostBy(1, "Udlandet");
  EXPECT_EQ(HentPersonNavnTilUdskrift(1), "Anne Ærø");
  EXPECT_EQ(HentAdresselinje1(1), "");
  EXPECT_EQ(HentAdresselinje2(1), "Strandvejen 1");
  // Without a postal code the two separating spaces still print.
  EXPECT_EQ(HentPostNrByLinje(1), "  Udlandet");
  // Seven digits are cut to the first six.
  sd.SetPostNr(1, 1234567);
  EXPECT_EQ(HentPostNrByLinje(1), "123456  Udlandet");
  EXPECT_EQ(TekstEllerBlank(""), " ");
  EXPECT_EQ(TekstEllerBlank("x"), "x");
}

TEST_F(Stamdata, ChurchPercentOfANonMemberWhoLeftOnNewYearsDay) {
  sd.SetPct2(1, 0.7);
  sd.SetMedlem(1, false);
  // The percentage becomes 0 only when both conditions hold: not a member, and the date is 1
  // January 2014. A date one day later, or membership, keeps 0.7.
  sd.SetIndUdMeldtDato(1, base::DMYToDayNo(1, 1, 2014));
  EXPECT_EQ(HentPct2(1), 0);
  sd.SetIndUdMeldtDato(1, base::DMYToDayNo(2, 1, 2014));
  EXPECT_DOUBLE_EQ(HentPct2(1), 0.7);
  sd.SetMedlem(1, true);
  sd.SetIndUdMeldtDato(1, base::DMYToDayNo(1, 1, 2014));
  EXPECT_DOUBLE_EQ(HentPct2(1), 0.7);
}

// Municipality 1 ("Gammelby") merged into 3 ("Nyby") from 2012.
std::unique_ptr<base::TPostByKomLink> Kommuner() {
  // Without the variable the path is relative to the working directory.
  const char* rod = std::getenv("QUAREL_TEST_DATA");
  auto link = std::make_unique<base::TPostByKomLink>();
  link->SetXMLFile(std::string(rod ? rod : "tests/data") + "/postal/kommuneskift.xml");
  // The year and the file are set before the link is activated; 2012 is the year from which number
  // 1 counts as 3.
  link->SetAppYear(2012);
  link->ActivateLink();
  return link;
}

customer_data::EjdRecType Ejendom(bool dansk, std::uint16_t komNr, const std::string& nr) {
  customer_data::EjdRecType rec;
  rec.Set<std::uint8_t>(customer_data::ejd::Dansk.offset, dansk ? 1 : 0);
  rec.Set<std::uint16_t>(customer_data::ejd::KommuneNr.offset, komNr);
  rec.SetShortString(customer_data::ejd::EjendomsNr.offset, customer_data::ejd::EjendomsNr.MaxTegn(), nr);
  return rec;
}

TEST_F(Stamdata, PropertyOfAMergedMunicipality) {
  const auto kommuner = Kommuner();
  std::uint16_t komNr = 1;
  // The number also comes back through the second argument: 3 after the merger and 0 for the
  // unknown 99. For a foreign property it is still 1 afterwards.
  EXPECT_EQ(HentEjendomPostNrBy(Ejendom(true, 1, "12345678"), komNr, kommuner.get()), "Nyby");
  EXPECT_EQ(komNr, 3);
  EXPECT_EQ(HentEjendomAdresse(Ejendom(true, 1, "12345678"), kommuner.get()), "3 12345678");

  komNr = 99;
  EXPECT_EQ(HentEjendomPostNrBy(Ejendom(true, 99, ""), komNr, kommuner.get()), " ");
  EXPECT_EQ(komNr, 0);
  EXPECT_EQ(HentEjendomAdresse(Ejendom(true, 99, ""), kommuner.get()), " ");

  komNr = 1;
  EXPECT_EQ(HentEjendomPostNrBy(Ejendom(false, 1, "F-77"), komNr, kommuner.get()), "");
  EXPECT_EQ(komNr, 1);
  EXPECT_EQ(HentEjendomAdresse(Ejendom(false, 1, "F-77"), kommuner.get()), "F-77");
}

}  // namespace
}  // namespace quarel::tax_printouts
