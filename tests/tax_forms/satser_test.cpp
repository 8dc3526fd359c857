/*
 * Tests the texts of the rates view, which BeregnSatser makes from the customer's master data and
 * the parameters of the year. Each test fills a master-data record, hands it over with Kunde and
 * then asks for the texts. A change to the record counts only after Kunde is called again. Results
 * are compared as strings, so decimal comma, thousands point and number of decimals are part of
 * what is checked.
 */
#include "tax_forms/income/satser.h"

#include <gtest/gtest.h>

#include "base/dates.h"
#include "customer_data/work_areas.h"
#include "tax_calc/tables/calc_params.h"
#include "tax_forms/input_vindue_fixture.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

class SatserTest : public testutil::InputVindueMiljoe {};

// The 2014 rates and limits: bottom tax 6.83 %, top tax 15 %, health contribution 5 %, personal
// allowance 42,800, top-tax limit 449,100, labour-market contribution 8 %.
TEST_F(SatserTest, TheYearsRatesAndLimits) {
  cd::StamdataRecType sd = Par();
  // The user's own rates, which the calculation's parameters keep.
  sd.SetSelvDef(1, true);
  // The persons live in different municipalities, so the health contribution can be 5,00 for one
  // and 0,00 for the other.
  sd.SetSkatKomNr(1, 101);
  sd.SetSkatKomNr(2, 411);
  sd.SetPct1(1, 23.8);
  sd.SetPct2(1, 0.8);
  sd.SetMedlem(1, true);
  Kunde(sd);
  const SatserTekster s = BeregnSatser(b(), true);
  const SatserPerson& p1 = s.Person[0];
  EXPECT_EQ(p1.Bund, "6,83");
  EXPECT_EQ(p1.Top, "15,00");
  EXPECT_EQ(p1.Sundhed, "5,00");
  EXPECT_EQ(p1.Kommuneskat, "23,80");
  EXPECT_EQ(p1.Kirkeskat, "0,80");
  EXPECT_EQ(s.Person[1].Sundhed, "0,00") << "municipality 411 has no health contribution";
  EXPECT_EQ(s.PersonfradragStat, "42.800");
  EXPECT_EQ(s.TopskatGraense, "449.100");
  EXPECT_EQ(s.AMSats, "8,00");
  // The size is asserted first because front, back and index 7 are read below.
  ASSERT_EQ(s.Virksomhedsskat.size(), 10u);
  EXPECT_EQ(s.Virksomhedsskat.front(), (std::pair<std::string, std::string>{"Virksomhedsskat (1987-1990)", "50,00"}));
  EXPECT_EQ(s.Virksomhedsskat[7].second, "24,50");
  EXPECT_EQ(s.Virksomhedsskat.back().second, "22,00");
  EXPECT_EQ(s.Konjunkturudligning.front().second, "34,00");
  EXPECT_EQ(s.Konjunkturudligning[5].second, "24,50");
}

TEST_F(SatserTest, LimitedLiabilityChurchMembershipAndASinglePerson) {
  cd::StamdataRecType sd = Enlig();
  sd.SetSelvDef(1, true);
  sd.SetPct2(1, 0.9);
  sd.SetMedlem(1, false);
  sd.SetIndUdMeldtDato(1, static_cast<std::uint16_t>(base::DMYToDayNo(1, 1, 2014)));
  Kunde(sd);
  SatserTekster s = BeregnSatser(b(), false);
  EXPECT_EQ(s.Person[0].Kirkeskat, "0,00") << "left the church on New Year's Day";
  EXPECT_EQ(s.Person[1].Kommune, "Ingen");
  // The decimal point tells the cases apart: "0.00" is the untouched start text, while a
  // calculated zero reads "0,00".
  for (const std::string* sats : {&s.Person[1].Bund, &s.Person[1].Top, &s.Person[1].Udlign, &s.Person[1].Sundhed,
                                  &s.Person[1].Kommuneskat, &s.Person[1].Kirkeskat})
    EXPECT_EQ(*sats, "0.00") << "a person not on the return keeps the view's blank rates";

  // Leaving during the year, here on 1 March, keeps the full 0,90 for 2014; leaving on 1 January
  // gave none.
  sd.SetIndUdMeldtDato(1, static_cast<std::uint16_t>(base::DMYToDayNo(1, 3, 2014)));
  Kunde(sd);
  EXPECT_EQ(BeregnSatser(b(), false).Person[0].Kirkeskat, "0,90");

  // Limited liability replaces the municipality's name and takes the rate from SetBegrPct, 24. The
  // church rate becomes a bare "0", without decimals.
  sd.SetFBegrSkpl(true);
  sd.SetBegrPct(1, 24);
  Kunde(sd);
  s = BeregnSatser(b(), false);
  EXPECT_EQ(s.Person[0].Kommune, "Begrænset skattepligt");
  EXPECT_EQ(s.Person[0].Kirkeskat, "0");
  EXPECT_EQ(s.Person[0].Kommuneskat, "24,00");
}

}  // namespace
}  // namespace quarel::tax_forms
