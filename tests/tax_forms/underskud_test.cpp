/*
 * Checks an input window built from its definition: the number and place of its rows, how edited
 * cells reach the tax record, and where a failed check puts the cursor. The fixture opens the
 * window on a customer and collects each cursor placement in markoer. Edits go through the window
 * and are read back from the shared work area, so a second window opened in the same test sees
 * what the first one stored. A customer must be set up with Kunde before the window is opened.
 */
#include "tax_forms/liability/underskud.h"

#include <gtest/gtest.h>

#include "base/dates.h"
#include "customer_data/work_areas.h"
#include "tax_forms/input_vindue_fixture.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

class UUdnytIndTest : public testutil::InputVindueMiljoe {
 protected:
  cd::SkatRecType& rec() { return cd::Omraader().skatRec; }
  std::unique_ptr<InputVindue> Aaben(InputVindueDefinition def = UUdnytIndDefinition(), std::uint8_t layout = 0) {
    auto m = Vindue(std::move(def), layout);
    // Connected before Opret, so placements made while the window opens are recorded too.
    m->OnPlacerMarkoer = [this](int side, int raekke, int kolonne) { markoer.push_back({side, raekke, kolonne}); };
    EXPECT_TRUE(m->Opret());
    return m;
  }
  // value() throws when no row has the key, so a wrong key ends the test instead of pointing at
  // some other row.
  static RaekkePlads Plads(const InputVindue& m, std::int16_t noegle) { return m.FindRaekke(noegle).value(); }
  std::vector<std::array<int, 3>> markoer;
};

TEST_F(UUdnytIndTest, TwoPagesOfSixAndFortyThreeRows) {
  Kunde(Par());
  auto m = Aaben();
  ASSERT_EQ(m->AntalSider(), 2);
  EXPECT_EQ(m->Side(0).size(), 6U);
  EXPECT_EQ(m->Side(1).size(), 43U);
  EXPECT_EQ(Plads(*m, 892), (RaekkePlads{1, 8})) << "row 9 of page 2";
  // These rows refuse typed amounts.
  for (std::int16_t noegle : {3892, 3893, 4329, 3329, 892, 9000})
    EXPECT_FALSE(m->Rediger(1, Plads(*m, noegle).Raekke, kKolP1Del, 1)) << noegle;
}

TEST_F(UUdnytIndTest, AConvertedPersonsAmountGetsItsWholeYearAmountByTheFieldsRule) {
  // Liable from 23 September: 100 days.
  cd::StamdataRecType sd = Enlig();
  // 8 days of September plus 31, 30 and 31 make the 100 days.
  sd.SetSkplStart(1, base::DMYToDayNo(23, 9, 2014));
  Kunde(sd);
  auto m = Aaben(UUdnytIndDefinition(), 1);
  ASSERT_TRUE(m->Omregnet(1));
  ASSERT_TRUE(m->Rediger(0, Plads(*m, 945).Raekke, kKolP1Del, 36'500));
  EXPECT_EQ(rec().Beloeb("0945", 1, 2), 133'225) << "36,500 x 365 / 100";
  ASSERT_TRUE(m->Rediger(0, Plads(*m, 454).Raekke, kKolP1Del, 36'500));
  // This field follows another rule: its whole-year amount is the amount itself, not 36,500 × 365
  // / 100.
  EXPECT_EQ(rec().Beloeb("0454", 1, 2), 36'500);
  EXPECT_TRUE(m->Udseende(0, Plads(*m, 945).Raekke, kKolP1Hel).Skrivebeskyttet);
  // The whole-year cell is derived from the one beside it, so typing there must be refused.
  EXPECT_FALSE(m->Rediger(0, Plads(*m, 945).Raekke, kKolP1Hel, 1));
}

TEST_F(UUdnytIndTest, TheChoiceOf782IsStoredAsItsIndexAndTheTextsOfTheNegativeReturns) {
  Kunde(Par());
  auto m = Aaben();
  const int r782 = Plads(*m, 782).Raekke;
  EXPECT_EQ(m->RaekkeAt(1, r782).Valg->Valg, (std::vector<std::string>{"Nej", "1: I egne", "2: I begges"}));
  // Setting the shown value stores nothing by itself; CelleRedigeret carries it to the record.
  // Persons count from 1 here but from 0 in Vist.Valg, so person 2 is element 1.
  m->SaetVistValg(1, r782, 2, 2);
  m->CelleRedigeret(1, r782, kKolP2Del);
  EXPECT_EQ(rec().Toggle("0782", 2), 2);
  auto igen = Aaben();
  EXPECT_EQ(igen->RaekkeAt(1, r782).Vist.Valg[1], 2) << "reads back as it was stored";

  const int tekst = Plads(*m, 9013).Raekke;
  m->SaetVistTekst(1, tekst, 1, "Police Ærø 12345678901234567890");
  m->CelleRedigeret(1, tekst, kKolP1Del);
  // Æ and ø count as one character each: 11 characters up to the second blank and 12 digits make
  // 23.
  EXPECT_EQ(m->RaekkeAt(1, tekst).Vist.Tekster[0], "Police Ærø 123456789012") << "23 characters";
}

TEST_F(UUdnytIndTest, ErrorsOpenThePageAndRowOfTheirField) {
  Kunde(Par());
  // An error number leads to the row of its field, here 50892 to the row of key 892. One without a
  // row in this window still makes the check fail but moves no cursor.
  for (const auto& [fejl, plads] : {std::pair<std::uint16_t, std::optional<RaekkePlads>>{50892, RaekkePlads{1, 8}},
                                    {20808, RaekkePlads{0, 3}},
                                    {51041, std::nullopt}}) {
    auto m = Aaben(testutil::MedKontrol(UUdnytIndDefinition(),
                                        testutil::Kontrolsvar(tax_calc::VinduesUdfald::TilFejl, fejl, 1)));
    // Drops placements from opening the window, so what remains comes from the check.
    markoer.clear();
    EXPECT_FALSE(m->KontrollerVedAfslut());
    if (!plads) {
      EXPECT_TRUE(markoer.empty()) << fejl;
      continue;
    }
    ASSERT_EQ(markoer.size(), 1U) << fejl;
    EXPECT_EQ(markoer[0], (std::array<int, 3>{plads->Side, plads->Raekke, kKolP1Del})) << fejl;
  }
}

}  // namespace
}  // namespace quarel::tax_forms
