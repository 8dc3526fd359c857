// The annexes of foreign income (04012), foreign business income (04011) and foreign pension (04064) of a
// real customer.
#include "tax_printouts/forms/udenlandsk_virksomhed_pension.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "customer_data/udland_rec.h"
#include "tax_printouts/forms/udenlandsk_indkomst.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_printouts/forms/blanket_kunde.h"

namespace quarel::tax_printouts {
namespace {

using test::Har;
using test::Indeholder;
namespace cd = customer_data;
namespace land = cd::land;

// Each test fills rec_ component by component, and Sider stores it in the customer and prints it.
// A change to rec_ is not in the print until it has been stored.
class UdlandBilag : public test::BlanketKunde {
 protected:
  void SetUp() override {
    BlanketKunde::SetUp();
    FixturTekster("04011", {16025, 16026, 16027, 16046, 16047, 16048, 16055, 16090, 16100, 16101, 16102, 16103, 16104,
                            16105, 16147},
                  {{112, "T112 <<>> <<>>"}, {109, "T109 <<>>"}});
    FixturTekster("04064", {16171, 16172, 16173, 16178, 16179}, {{112, "T112 <<>> <<>>"}});
    std::vector<int> indkomst;
    for (int n = 14001; n <= 14008; ++n) indkomst.push_back(n);
    for (int n : {1570, 14199, 14398, 14400}) indkomst.push_back(n);
    for (int n = 16000; n <= 16180; ++n) indkomst.push_back(n);
    // The captions with slots take the country and the relief: 112 becomes "T112 Sverige
    // (Credit)".
    FixturTekster("04012", indkomst, {{112, "T112 <<>> <<>>"}, {113, "T113 <<>><<>>"}}, 999);
    Kunde(Enlig());
    rec_ = std::make_unique<cd::UdlandRecType>();
    // Cleared first, so the components a test does not fill have nothing to print.
    tax_calc::NulstilUdlandRecord(*rec_);
  }

  // A country of the table by its number in a component of person 1.
  cd::UdlandBlok Land(int komponent, std::int32_t landNr, std::uint8_t metode) {
    rec_->SetMarkering(komponent, 1, 1);
    // The block is a view into rec_: amounts set through it, even on the returned temporary, end
    // up in the record that Sider stores.
    cd::UdlandBlok blok = rec_->Blok(komponent);
    blok.SetHeltal(land::kLandId, landNr);
    blok.SetByte(land::kIndkLempelse, metode);
    return blok;
  }

  // Storing comes before printing, because the routine gets the customer and knows nothing of
  // rec_. It prints for person 1 in language 0.
  std::vector<test::Side> Sider(const UdskriftsRutine& rutine) {
    tax_calc::GemUdlandRecordIKunde(b(), *rec_);
    return Udskriv([&](print::THiPrintNT& hp) { rutine({b(), 1, 0}, hp); });
  }

  // Must outlive the blocks handed out by Land, which write into it.
  std::unique_ptr<cd::UdlandRecType> rec_;
};

// Pages follow the component number, not the order of filling: component 5 gives the first page
// and 7 the second, while 6 has no business income and gives none.
TEST_F(UdlandBilag, OneBusinessFormPerCountryWithItsOwnPersonBlockAndSignature) {
  Land(5, 3, 3).SetBeloeb(land::kPIVrkOv, 1, 1, 100'000);  // Sweden, credit
  // Country 2 comes out as Storbritannien in the country line of the second page.
  cd::UdlandBlok norge = Land(7, 2, 4);
  norge.SetBeloeb(land::kPIVrkOv, 1, 1, 40'000);
  norge.SetTekst(land::kPIVrkSeNr, land::kPIVrkSeNrTegn, "00000000");
  Land(6, 4, 1);  // a country without business income

  const std::vector<test::Side> sider = Sider(UdskrivUdenlandskVirkIndk);
  ASSERT_EQ(sider.size(), 2u);
  EXPECT_TRUE(Har(sider[0], "T16025 460 100.000 296"));
  EXPECT_TRUE(Har(sider[1], "T16025 460 40.000 296"));
  // Both pages are checked, since each country's form has to stand alone with its own CPR number
  // and declaration.
  for (const test::Side& side : sider) {
    EXPECT_TRUE(Har(side, "Personnummer: 150560-1234"));
    EXPECT_TRUE(Indeholder(side, "Jeg erklærer"));
  }
  EXPECT_TRUE(Har(sider[0], "T112 Sverige (Credit) 401"));
  // The relief of method 4 shows in the country line but not in the insert of the tax section.
  EXPECT_TRUE(Indeholder(sider[1], "T112 Storbritannien ("));
  EXPECT_TRUE(Har(sider[1], "T109 499"));
  // "00000000" is no number.
  EXPECT_TRUE(Har(sider[1], "T16090"));
}

TEST_F(UdlandBilag, PensionFormForTheCountriesWithPensionOnly) {
  Land(5, 3, 3).SetBeloeb(land::kPIPensionSoCredit, 1, 1, 60'000);
  // Business income without pension, so this country must not get a page.
  Land(6, 4, 1).SetBeloeb(land::kPIVrkOv, 1, 1, 10'000);
  const std::vector<test::Side> sider = Sider(UdskrivUdenlandskPension);
  ASSERT_EQ(sider.size(), 1u);
  EXPECT_TRUE(Har(sider[0], "T16172 419 60.000 223"));
  EXPECT_TRUE(Har(sider[0], "T112 Sverige (Credit) 401"));
}

TEST_F(UdlandBilag, IncomeFormForEachWageAndCountryComponentInOrder) {
  // A wage component has its own set of fields and names its country as text, where a country
  // component takes a number from the table.
  rec_->SetMarkering(1, 1, 1);
  rec_->Blok(1).SetBeloeb(cd::loen::kBdrPlLnFr, 1, 1, 300'000);
  rec_->Blok(1).SetTekst(cd::loen::kLand, cd::loen::kLandTegn, "Norge");
  Land(5, 3, 3).SetBeloeb(land::kLnBdrPlFr, 1, 1, 50'000);
  cd::UdlandBlok tyskland = Land(7, 4, 1);
  tyskland.SetBeloeb(land::kKIRntInd, 1, 1, 7'000);
  tyskland.SetPersonByte(land::kPrivatArbejdsgiver, 1, 1);  // without wage it stays unanswered
  // Component 3 is marked and filled like component 1 but belongs on no page; its amount of 99,000
  // is what the loop below searches for.
  rec_->SetMarkering(3, 1, 1);
  rec_->Blok(3).SetBeloeb(cd::loen::kBdrPlLnFr, 1, 1, 99'000);

  const std::vector<test::Side> sider = Sider(UdskrivUdenlandskIndk);
  // Components 1, 5 and 7, in that order.
  ASSERT_EQ(sider.size(), 3u);
  EXPECT_TRUE(Har(sider[0], "T16017 404 300.000"));

  EXPECT_TRUE(Har(sider[1], "T16017 404 50.000"));

  EXPECT_TRUE(Har(sider[1], "T112 Sverige (Credit) 401"));
  EXPECT_TRUE(Har(sider[2], "T16036 431 7.000"));

  for (const test::Side& side : sider) {
    EXPECT_TRUE(Har(side, "Personnummer: 150560-1234"));
    EXPECT_TRUE(Indeholder(side, "Jeg erklærer"));
    EXPECT_FALSE(Indeholder(side, "99.000"));
  }
  // The answers of the three forms, in order; the flag of a component without wage is not answered.
  std::vector<std::vector<std::string>> svar;
  // Celler returns the rows of all three forms in one list, so the answers are picked out by
  // caption and keep the order of the pages.
  for (const std::vector<std::string>& r : Celler<TPrintUdenlandskIndk>(1))
    if (r.size() == 4 && (r[0] == "T14400" || r[0] == "T14001")) svar.push_back(r);
  // The first two forms have two answer rows each, with Ja and then Nej in T14400. The third has
  // interest but no wage and so has just the empty T14001 row.
  const std::vector<std::vector<std::string>> forventet = {
      {"T14400", "403C", "Ja", "   "},  {"T14001", "403D", "", "   "}, {"T14400", "403C", "Nej", "   "},
      {"T14001", "403D", "", "   "}, {"T14001", "403D", "", "   "}};
  EXPECT_EQ(svar, forventet);
}

TEST_F(UdlandBilag, UnionDuesOnlyOnTheFormsOfTheComponentsTheirDeductionIsSharedTo) {
  rec_->SetMarkering(1, 1, 1);
  rec_->Blok(1).SetBeloeb(cd::loen::kBdrPlLnFr, 1, 1, 300'000);
  rec_->Blok(1).SetTekst(cd::loen::kLand, cd::loen::kLandTegn, "Norge");
  Land(7, 4, 1).SetBeloeb(land::kKIRntInd, 1, 1, 7'000);  // interest carries no share of a wage deduction
  // The calculation in kontingent works on the customer, so the record has to be stored before the
  // first call; Sider stores it again later.
  tax_calc::GemUdlandRecordIKunde(b(), *rec_);
  // Sets both parts of the dues and recalculates, so that the next print rests on the new amount.
  // A failed ASSERT leaves the lambda, not the test, and for that the lambda must return void.
  const auto kontingent = [&](double beloeb) {
    for (int del = 1; del <= 2; ++del) b().SkatRec.SetBeloeb("0458", 1, del, beloeb);
    ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  };

  kontingent(3'000);
  std::vector<test::Side> sider = Sider(UdskrivUdenlandskIndk);
  ASSERT_EQ(sider.size(), 2u);
  // The wage component takes the full 3,000; the component with interest gets no line at all.
  EXPECT_TRUE(Har(sider[0], "T1570 3.000 570"));
  EXPECT_FALSE(Indeholder(sider[1], "T1570"));

  // With no dues the line disappears from the wage form too.
  kontingent(0);
  for (const test::Side& side : Sider(UdskrivUdenlandskIndk)) EXPECT_FALSE(Indeholder(side, "T1570"));
}

}  // namespace
}  // namespace quarel::tax_printouts
