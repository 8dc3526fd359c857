// The rates and limits printout on real customers against the published 2014 rates and limits.
#include "tax_printouts/udskriv_satser.h"

#include <gtest/gtest.h>

#include "tax_printouts/udskrift_koersel.h"

namespace quarel::tax_printouts {
namespace {

using test::Antal;
using test::Linjer;

class RatesPrintout : public test::UdskriftKoersel {
 protected:
  static customer_data::StamdataRecType EgneSatser(customer_data::StamdataRecType sd) {
    sd.SetSelvDef(1, true);
    sd.SetPct1(1, 24.90);
    sd.SetPct2(1, 0.80);
    return sd;
  }
};

TEST_F(RatesPrintout, DanishSinglePersonShowsThePublished2014Figures) {
  Kunde(EgneSatser(Enlig()));
  const Linjer l = Udskriv(UdskrivSatserTil, 1, 0);
  struct Tal {
    const char* tekst;
    int gange;
  };
  const Tal tabel[] = {// Municipal and church rate of the master data, labour-market and special pension contribution.
                       {"24,90 %", 1},
                       {"0,80 %", 1},
                       {"8,00 %", 1},
                       {"0,00 %", 1},
                       // Income tax: bottom, top, equalisation, ceilings, share income; limits and allowances.
                       {"6,83 %", 1},
                       {"15,00 %", 1},
                       {"6,00 %", 1},
                       {"51,70 %", 1},
                       {"42,00 %", 2},
                       {"27,00 %", 1},
                       {"449.100", 1},
                       {"369.400", 1},
                       {"123.200", 1},
                       {"49.200", 1},
                       {"42.800", 2},
                       {"32.100", 1},
                       // Property value tax, estates, residual tax, deductions.
                       {"3.040.000", 1},
                       {"177.800", 1},
                       {"273.500", 1},
                       {"2.641.900", 2},
                       {"63.500", 1},
                       {"18.700", 1},
                       {"4,90 %", 1},
                       {"0,50 %", 1},
                       {"7,65 %", 1},
                       {"25.000", 1},
                       {"56.900", 1},
                       // Business tax and cyclical equalisation tax by period; the artists' scheme.
                       {"24,50 %", 2},
                       {"23,50 %", 2},
                       {"22,00 %", 2},
                       {"38,00 %", 1},
                       {"638.300", 1},
                       {"598.400", 1}};
  for (const Tal& t : tabel) EXPECT_EQ(Antal(l, t.tekst), t.gange) << t.tekst;
  EXPECT_GE(Antal(l, "5,00 %"), 1);  // the health contribution
  // The title, repeated as the table head of the second page.
  EXPECT_EQ(Antal(l, "Satser og grænsebeløb 2014"), 2);
  // One person: one column head, no second name.
  EXPECT_EQ(Antal(l, "Person 1"), 1);
  EXPECT_EQ(Antal(l, "Person 2"), 0);
  EXPECT_EQ(Antal(l, "Selvvalgte satser"), 1);
}

TEST_F(RatesPrintout, EnglishSeparatorsAndDanishAgainAfterIt) {
  Kunde(Enlig());
  const Linjer en = Udskriv(UdskrivSatserTil, 1, 1);
  EXPECT_EQ(Antal(en, "6.83 %"), 1);
  EXPECT_EQ(Antal(en, "449,100"), 1);
  EXPECT_EQ(Antal(en, "3,040,000"), 1);
  EXPECT_EQ(Antal(en, "Rates and limits 2014"), 2);
  const Linjer da = Udskriv(UdskrivSatserTil, 1, 0);
  EXPECT_EQ(Antal(da, "449.100"), 1);
  EXPECT_EQ(Antal(da, "449,100"), 0);
}

TEST_F(RatesPrintout, LimitedLiabilityGivesOneRateLine) {
  customer_data::StamdataRecType sd = Enlig();
  sd.SetFBegrSkpl(true);
  sd.SetBegrPct(1, 24.0);
  Kunde(sd);
  const Linjer l = Udskriv(UdskrivSatserTil, 1, 0);
  EXPECT_EQ(Antal(l, "Skatteprocent ved begrænset skattepligt"), 1);
  EXPECT_EQ(Antal(l, "24,00 %"), 1);
  EXPECT_EQ(Antal(l, "Kommuneskatteprocent"), 0);
  EXPECT_EQ(Antal(l, "Kirkeskatteprocent"), 0);
}

TEST_F(RatesPrintout, CouplePrintedForPersonTwoListsPersonTwoFirst) {
  customer_data::StamdataRecType sd = EgneSatser(Par());
  sd.SetSelvDef(2, true);
  sd.SetPct1(2, 22.50);
  sd.SetPct2(2, 1.10);
  Kunde(sd);
  const Linjer l = Udskriv(UdskrivSatserTil, 2, 0);
  const auto plads = [&](const std::string& tekst) {
    return std::find_if(l.begin(), l.end(), [&](const std::string& s) { return s.find(tekst) != std::string::npos; }) -
           l.begin();
  };
  EXPECT_LT(plads("Karen Ærø"), plads("Jens Ærø"));
  // Both heads on one line, person 2 first; the rate lines likewise.
  const std::string hoved = l[static_cast<std::size_t>(plads("Person 2"))];
  EXPECT_LT(hoved.find("Person 2"), hoved.find("Person 1"));
  const std::string kommune = l[static_cast<std::size_t>(plads("Kommuneskatteprocent"))];
  EXPECT_LT(kommune.find("22,50 %"), kommune.find("24,90 %"));
  const std::string kirke = l[static_cast<std::size_t>(plads("Kirkeskatteprocent"))];
  EXPECT_LT(kirke.find("1,10 %"), kirke.find("0,80 %"));
}

TEST_F(RatesPrintout, MissingReportTextFileFails) {
  Kunde(Enlig());
  std::filesystem::remove(folders.program() + "/sats_14.DK");
  EXPECT_THROW(Udskriv(UdskrivSatserTil, 1, 0), EReportException);
}

}  // namespace
}  // namespace quarel::tax_printouts
