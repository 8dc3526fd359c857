// The property form (04039) of a real customer.
#include "tax_printouts/forms/ejd_skema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "customer_data/aaben_kunde.h"
#include "customer_data/ejendom.h"
#include "tax_printouts/forms/blanket_kunde.h"

namespace quarel::tax_printouts {
namespace {

using test::Har;
using test::Indeholder;
namespace cd = customer_data;
namespace ejd = cd::ejd;
using RaekkeTekster = std::vector<std::string>;

class EjdSkema : public test::BlanketKunde {
 protected:
  void SetUp() override {
    BlanketKunde::SetUp();
    FixturTekster("04039", {});
    // The customer must be open before Ejendom adds properties to it. The calculation is then
    // already done, so the properties affect the form only.
    Kunde(Enlig());
  }
  // Adds a property to the open customer, with person 1's share in per cent. The defaults make one
  // that the form prints; registreret marks it as agreeing with the registration, which leaves it
  // out.
  static void Ejendom(const std::string& nummer, double andel1, bool registreret = false) {
    cd::EjdRecType r;
    r.Set<std::uint8_t>(ejd::EjdType.offset, 2);
    r.Set<std::uint8_t>(ejd::Dansk.offset, 1);
    r.SetShortString(ejd::EjendomsNr.offset, ejd::EjendomsNr.MaxTegn(), nummer);
    r.Set<double>(ejd::Andel.Nr(1), andel1);
    r.Set<std::uint8_t>(ejd::RegHosToldSkatOK.offset, registreret ? 1 : 0);
    auto obj = std::make_unique<cd::TSSpcEjdObj>();
    obj->SetRecord(r);
    // The record is complete before the object is handed over, as obj is empty after the move.
    cd::TilfoejEjendom(std::move(obj));
  }
};

TEST_F(EjdSkema, ACopyPerQualifyingPropertyEachAfterTheFirstOnANewPageWithoutTitle) {
  Ejendom("11111", 100);
  Ejendom("22222", 50);
  // Placed between two that qualify, so the test also shows that a skipped property neither ends
  // the run nor leaves a page: four properties give three pages.
  Ejendom("99999", 100, true);  // agrees with the registration
  Ejendom("33333", 100);
  const std::vector<test::Side> sider =
      Udskriv([&](print::THiPrintNT& hp) { UdskrivEjdSkema({b(), 1, 0}, hp); });
  ASSERT_EQ(sider.size(), 3u);
  const char* numre[] = {"11111", "22222", "33333"};
  for (std::size_t i = 0; i < 3; ++i) {
    // T100 is the title text of the fixture, expected on the first copy alone.
    EXPECT_EQ(Har(sider[i], "T100"), i == 0) << i;
    EXPECT_TRUE(Indeholder(sider[i], numre[i])) << i;
    EXPECT_FALSE(Indeholder(sider[i], "99999")) << i;
  }
}

TEST_F(EjdSkema, ShareWithTwoDecimalsAndThePurchaseAndSaleMarks) {
  // A third gives 33.333..., which must come out as "33,33" with a decimal comma.
  Ejendom("11111", 100.0 / 3);
  const std::vector<RaekkeTekster> c = Celler<TPrintEjdSkema>(1);
  EXPECT_TRUE(std::find(c.begin(), c.end(), RaekkeTekster{"78", "T78", "33,33", "735"}) != c.end());
  // Ejendom sets nothing about a purchase or a sale, so the cross falls on the third choice, T203.
  EXPECT_TRUE(std::find(c.begin(), c.end(), RaekkeTekster{"", "#B<  > :T201      <  > :T202   <X> :T203#b"}) != c.end());
}

TEST_F(EjdSkema, ShippedTexts) {
  // Replaces the fixture's "T<n>" texts from SetUp, so the title can be compared with its real
  // wording.
  SkibedeTekster("04039");
  Ejendom("11111", 100);
  const std::vector<std::string> l = Linjer([&](print::THiPrintNT& hp) { UdskrivEjdSkema({b(), 1, 0}, hp); });
  EXPECT_TRUE(std::find(l.begin(), l.end(), "Ejendomsskema for indkomståret 2014") != l.end());
  for (const std::string& linje : l) EXPECT_EQ(linje.find("FEJL TEKST"), std::string::npos) << linje;
}

}  // namespace
}  // namespace quarel::tax_printouts
