// A customer from the file on disk through the calculation and back: opened as the main window opens
// it, calculated on the program's Beregning, saved, opened again and exported to XML.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "base/texts.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/work_areas.h"
#include "platform/codec.h"
#include "program_miljoe.h"
#include "support/temp_dir.h"
#include "tax_calc/core/calc_driver.h"

namespace quarel::integration {
namespace {

namespace cd = customer_data;
using quarel::testing::readFileBytes;

const std::string kFil = "1234567.4D1";

// The lines of a document without their indentation.
std::vector<std::string> Linjer(const std::string& tekst) {
  std::vector<std::string> ud;
  std::istringstream in(tekst);
  for (std::string l; std::getline(in, l);) ud.push_back(base::TrimBlanks(l));
  return ud;
}

bool Har(const std::vector<std::string>& linjer, const std::string& linje) {
  return std::find(linjer.begin(), linjer.end(), linje) != linjer.end();
}

std::string Felt(const std::string& id, int p, const std::string& v, const char* type = nullptr) {
  return "<Felt id=\"" + id + "\" person=\"" + std::to_string(p) + "\"" +
         (type ? std::string(" type=\"") + type + "\"" : std::string()) + ">" + v + "</Felt>";
}

class EnLoenmodtager : public ProgramMiljoe {
 protected:
  // A salary of 400,000 for the whole year; person 2 has an amount the file should not have for a
  // single customer.
  void SetUp() override {
    ProgramMiljoe::SetUp();
    SkrivKundefil(kFil, Enlig(), [](cd::TPrvdSkatKundeObj& skat) {
      SaetBeloeb(skat, "1201", 1, 400'000);
      SaetBeloeb(skat, "0200", 2, 5'000);
    });
  }

  // The 2014 taxes of the salary, worked out by hand. Labour-market contribution 8 % of 400,000 =
  // 32,000, personal income 368,000. Employment deduction 7.65 % of 400,000 = 30,600, capped at 25,000;
  // taxable income 343,000. Personal allowance 42,800. Bottom tax 6.83 % of 325,200 = 22,211.16;
  // health contribution 5 % of 300,200 = 15,010; municipal tax of København, 23.8 % of 300,200 =
  // 71,447.6. Below the top-tax threshold; no church tax.
  void ForventSkatten() {
    const tax_calc::ResultatPerson& r = b().R3[1];
    EXPECT_EQ(r.ArbejdsmBidr, 32'000);
    EXPECT_EQ(r.PersIndk, 368'000);
    EXPECT_EQ(r.LignFradr, 25'000);
    EXPECT_EQ(r.BundSkat, 22'211);
    EXPECT_EQ(r.SundSkat, 15'010);
    EXPECT_EQ(r.KommSkat, 71'448);
    EXPECT_EQ(r.TopSkat, 0);
    EXPECT_EQ(r.KirkeSkat, 0);
    EXPECT_EQ(r.IndkomstSkat, 22'211 + 15'010 + 71'448);
    EXPECT_EQ(b().R3[2].IndkomstSkat, 0);
  }
};

TEST_F(EnLoenmodtager, FromTheFileToTheTaxesAndBack) {
  Aabn(kFil);
  EXPECT_TRUE(cd::HolderKundeLaas(cd::KundeTilstand.LaasFilnavn)) << "the customer is locked while open";
  cd::SkatRecType& rec = cd::Omraader().skatRec;
  EXPECT_EQ(rec.Beloeb("1201", 1, 1), 400'000);
  EXPECT_EQ(rec.Beloeb("1201", 1, 2), 400'000);
  // A single customer's person 2 is reset on opening, in the record and in the tax objects alike.
  EXPECT_EQ(rec.Beloeb("0200", 2, 1), 0);
  EXPECT_EQ(Beloeb(cd::AabenKunde(), "0200", 2, 1), 0);
  EXPECT_EQ(rec.Toggle("0184", 2), 3);
  EXPECT_EQ(rec.Toggle("2902", 2), 1);

  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  EXPECT_TRUE(b().Beregnet);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(b().KommuneNavn[1], "København") << "the municipality from the shipped postal data";
  ForventSkatten();

  // Saved, opened again and saved again: the same file, and the same taxes.
  cd::GemKundeData(false);
  const std::string gemt = readFileBytes(Sti(kFil));
  cd::AabnAktuelKunde(true);
  EXPECT_EQ(readFileBytes(Sti(kFil)), gemt) << "opening never writes";
  EXPECT_EQ(rec.Beloeb("1201", 1, 1), 400'000);
  EXPECT_EQ(rec.Toggle("2901", 1), 1);
  cd::GemKundeData(false);
  EXPECT_EQ(readFileBytes(Sti(kFil)), gemt);
  b().NulstilResultatRecords();
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  ForventSkatten();
}

// The tax card of the same salary from 1 January. The employer takes the card's deduction off the pay after
// the labour-market contribution, so the income to come is 368,000. The proportional rate is 5 + 23.8 +
// 6.83 = 35.63 %, rounded up to 36 %. The tax to collect is the year's taxes of 22,211 + 15,010 + 71,448 =
// 108,669 less the green check of 1,300 (personal income below 369,400), which the card pays out: 107,369.
// At 35.63 % that needs an income of 301,344.37, which leaves a deduction of 368,000 - 301,344.37 =
// 66,655.63: the allowance of 42,800, the employment deduction of 25,000 at 28.8 / 35.63 of its value and
// the green check at 1 / 35.63 %. Per day 66,655.63 / 365 = 182.62, a month x 365 / 12 = 5,554.64, a week
// x 365 / 52 = 1,281.84, a fortnight x 365 / 26 = 2,563.68, each cut to whole kroner. From the pay before
// the contribution the deduction would have been 32,000 larger.
TEST_F(EnLoenmodtager, TheTaxCardDeductsFromThePayAfterTheContribution) {
  Aabn(kFil);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  const tax_calc::ResultatPerson& r = b().R3[1];
  EXPECT_EQ(r.SkattekortBeregnet, 1);
  EXPECT_EQ(r.TraekPct, 36);
  EXPECT_EQ(r.PaaregnetBetalt, 1'300);
  EXPECT_EQ(r.AarsFradr, 66'655);
  EXPECT_EQ(r.DagFradr, 182);
  EXPECT_EQ(r.MdlFradr, 5'554);
  EXPECT_EQ(r.UgeFradr, 1'281);
  EXPECT_EQ(r.FjortendagsFradr, 2'563);
  EXPECT_EQ(r.FriKort, 0);
  EXPECT_EQ(r.BSkatRate, 0);
}

TEST_F(EnLoenmodtager, TheExportWritesTheSavedCustomerWithTheCalculationsFigures) {
  Aabn(kFil);
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true));
  cd::GemKundeData(false);

  const std::string resultat = folders.root() + "/Ud/kunde.xml";
  int kode = -1;
  ASSERT_TRUE(cd::EksporterKundeTilXml(Sti(kFil), resultat, 0, false, kode, "Quarel:Rada2014", "2.0.3.0"));
  EXPECT_EQ(kode, 0);
  const auto l = Linjer(platform::cp1252ToUtf8(readFileBytes(resultat)));
  EXPECT_TRUE(Har(l, Felt("1201", 1, "400000", "P")));
  EXPECT_TRUE(Har(l, Felt("2901", 1, "1")));
  EXPECT_TRUE(Har(l, Felt("0184", 1, "3")));
  EXPECT_TRUE(Har(l, Felt("2902", 1, "1")));
  EXPECT_TRUE(Har(l, Felt("Skift", 1, "false"))) << "no business amounts";
  EXPECT_FALSE(Har(l, Felt("0200", 2, "5000", "P")));
}

}  // namespace
}  // namespace quarel::integration
