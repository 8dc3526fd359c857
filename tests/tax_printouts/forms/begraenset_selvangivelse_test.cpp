// The return under limited tax liability (04009) of a real customer, on the fixed-metric device.
#include "tax_printouts/forms/begraenset_selvangivelse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tax_printouts/forms/blanket_kunde.h"
#include "tax_printouts/forms/udvidet_selvangivelse.h"

namespace quarel::tax_printouts {
namespace {

using test::Har;
namespace cd = customer_data;

class BegraensetSelvangivelse : public test::BlanketKunde {
 protected:
  void SetUp() override {
    BlanketKunde::SetUp();
    // The numbers 71 to 2999 make 2,929 texts and these 13 bring the file to 2,942, under the
    // reader's limit of 3,000. A text added to the form with a number above 2999 must be listed
    // here as well.
    FixturTekster("04009", {20214, 20215, 20231, 20232, 3013, 3014, 3604, 3608, 4608, 3609, 3612, 3676, 4676});
  }
  std::vector<std::string> Print() {
    return Linjer([&](print::THiPrintNT& hp) { UdskrivBegraensetSelvangivelse({b(), 1, 0}, hp); });
  }
};

TEST_F(BegraensetSelvangivelse, Line775OnlyForResidentsOfCountry11AndLinesFromTheirOwnFields) {
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0250", 1, 3'000); });
  // The printout reads the calculated record; these go straight into it.
  cd::SkatRecType& rec = b().SkatRec;
  rec.SetBeloeb("1026", 1, 1, 5'000);
  rec.SetBeloeb("0458", 1, 1, 111);
  rec.SetBeloeb("2458", 1, 1, 2'000);
  rec.SetBeloeb("1230", 1, 1, 4'000);
  test::SkrivPrintIndstilling("Nulbelob", false);  // brings out the business sections

  struct Tilfaelde {
    std::uint8_t land;
    const char* linje775;
  };
  for (const Tilfaelde t : {Tilfaelde{11, "T775 775 5.000 775"}, Tilfaelde{12, "T775 775 775"}}) {
    rec.SetToggle("2902", 1, t.land);
    const std::vector<std::string> l = Print();
    EXPECT_TRUE(Har(l, t.linje775)) << static_cast<int>(t.land);
    EXPECT_TRUE(Har(l, "T458 50 2.000 458"));
    EXPECT_TRUE(Har(l, "T230 144 4.000 230"));
  }
}

TEST_F(BegraensetSelvangivelse, AnEmptyReturnHoldsTheFixedSectionsOnly) {
  Kunde(Enlig());
  std::vector<std::string> overskrifter;
  // Reads the cells and not the printed lines, as the device may wrap a heading in a narrow cell.
  // The fixture makes a heading "T<n>:", which the filter picks out.
  for (const std::vector<std::string>& r : Celler<TPrintBegraensetSelvangivelse>(1))
    if (!r.empty() && r[0].starts_with("T") && r[0].ends_with(":")) overskrifter.push_back(r[0]);
  // The comparison covers the order too, which is that of the form and not of the text numbers.
  EXPECT_EQ(overskrifter, (std::vector<std::string>{"T135:", "T118:", "T137:"}));
}

// The labels of the person box, from its opening to its bottom rule: the first cell, or the second where
// the first is empty.
std::vector<std::string> PersonBoks(const std::vector<std::vector<std::string>>& celler) {
  std::vector<std::string> ud;
  bool i = false;
  for (const std::vector<std::string>& r : celler) {
    if (!r.empty() && r[0] == "Selvangivelse") i = true;
    if (!i) continue;
    // A row with a single blank cell is the bottom rule. It is tested only once the box has
    // opened, so such a row further up does not end the search; without one, the rows to the end
    // are taken.
    if (r == std::vector<std::string>{" "}) break;
    ud.push_back(r[0].empty() && r.size() > 1 ? r[1] : r[0]);
  }
  return ud;
}

TEST_F(BegraensetSelvangivelse, ThePersonBoxNamesTheMunicipalityOnlyOnTheFullReturn) {
  // A married couple is needed to bring out the label for the spouse's number.
  Kunde(Par());
  const std::vector<std::string> aabning = {"Selvangivelse", "Indkomstår", "2014"};
  const auto med = [&](std::vector<std::string> resten) {
    std::vector<std::string> v = aabning;
    v.insert(v.end(), resten.begin(), resten.end());
    return v;
  };
  EXPECT_EQ(PersonBoks(Celler<TPrintUdvidetSelvangivelse>(1)),
            med({"Kommune:", "Personnummer:", "Ægtefællens personnummer:"}));
  EXPECT_EQ(PersonBoks(Celler<TPrintBegraensetSelvangivelse>(1)), med({"Personnummer:", "Ægtefællens personnummer:"}));
}

TEST_F(BegraensetSelvangivelse, ShippedTexts) {
  // Overwrites the fixture that SetUp wrote under the same file name, so it must come before the
  // printing.
  SkibedeTekster("04009");
  Kunde(Enlig(), [](cd::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0250", 1, 3'000); });
  const std::vector<std::string> l = Print();
  EXPECT_TRUE(Har(l, "Selvangivelse ved begrænset skattepligt, indkomståret 2014"));
  EXPECT_TRUE(Har(l, "Anden personlig indkomst, herunder mindre personalegoder over"));
  // The long caption wraps: its end, "1.100 kr.", shares the second line with box 20, the amount
  // 3.000 and field number 250.
  EXPECT_TRUE(Har(l, "1.100 kr. 20 3.000 250"));
  for (const std::string& linje : l) EXPECT_EQ(linje.find("FEJL TEKST"), std::string::npos) << linje;
}

}  // namespace
}  // namespace quarel::tax_printouts
