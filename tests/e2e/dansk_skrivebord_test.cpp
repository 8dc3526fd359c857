// The tax module on a Danish accountant's desktop: started with LANG=da_DK.UTF-8 (the suite's entries in
// tests/e2e/CMakeLists.txt), so Qt hands the Danish locale to the C library as the program starts. What the
// user types and sees stays in the Danish format, and what the program reads and writes for itself in its
// own, whatever the machine's locale.

#include <QApplication>
#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "tax_shell/qt/main_form.h"

namespace quarel::e2e {
namespace {

using DanskSkrivebord = E2E;

std::size_t Antal(const std::vector<std::string>& linjer, const std::string& del) {
  return static_cast<std::size_t>(
      std::count_if(linjer.begin(), linjer.end(), [&del](const std::string& l) { return l.find(del) != std::string::npos; }));
}

TEST_F(DanskSkrivebord, TheSuiteRunsUnderTheDanishLocale) {
  // The environment of the suite: without it the tests below prove nothing.
  EXPECT_STREQ(std::getenv("LANG"), "da_DK.UTF-8");
  EXPECT_STREQ(std::setlocale(LC_MONETARY, nullptr), "da_DK.UTF-8") << "Qt gave the C library no Danish locale";
}

// Qt hands the desktop's locale to the C library as the application starts; the started program keeps the C
// library's numbers in the one format of its files, settings and print styles.
TEST_F(DanskSkrivebord, TheStartedProgramKeepsTheCLibrarysNumbersInTheCLocale) {
  Start();
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C") << "the program left the C library the desktop's decimal comma";
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

TEST_F(DanskSkrivebord, AnOwnChurchRateWithADecimalCommaIsTakenAndUsedInTheCalculation) {
  Start();
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751", "1,02");
  EXPECT_FALSE(haand.HarSet("er ikke lovlig")) << SeteDialoger(haand);
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");
  Vaelg({"Beregninger", "Beregn skat"});
  EXPECT_FALSE(haand.HarSet("ingen kirkeskatteprocent")) << SeteDialoger(haand);
  const tax_calc::Beregning& b = Hoved().Model().BeregningObj();
  EXPECT_DOUBLE_EQ(b.Stamdata.Pct2(1), 1.02);
  // The wage less the labour market contribution of 8 % and the employment deduction of at most 25.000 is
  // a taxable income of 343.000; less the personal allowance of 42.800 the church tax takes 1,02 % of
  // 300.200: 3.062,04.
  EXPECT_EQ(b.R3[1].KirkeSkat, 3062);
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

TEST_F(DanskSkrivebord, TenDigitAmountsPrintWholeInTheReturnAndTheConciseCalculation) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundefil(fil, Aegtepar);
  Start({"QuarelRada2014", fil});
  ASSERT_TRUE(VentPaa([this] { return Hoved().Model().KundeAaben(); }));
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "311", "1234567890");
  // The check before the calculation asks about the base of the equalisation tax of so large an income.
  haand.Svar("Grundlaget for udligningsskat", "Ja");
  Vaelg({"Beregninger", "Beregn skat"});
  // Box 11 of the return totals fields 201 and 311.
  const std::vector<std::string> retur = UdskrivValgte(*this, {{"Person 1", "Selvangivelse"}}, false, "retur");
  EXPECT_EQ(Antal(retur, "1.234.967.890"), 1u) << ::testing::PrintToString(retur);
  // The personal income after the labour market contribution of 8 %: 1.136.170.458,80.
  const std::vector<std::string> beregning =
      UdskrivValgte(*this, {{"Fælles oplysninger", "Koncentreret skatteberegning"}}, false, "beregning");
  EXPECT_GE(Antal(beregning, "1.136.170.459"), 1u) << ::testing::PrintToString(beregning);
  for (const auto* linjer : {&retur, &beregning})
    EXPECT_EQ(Antal(*linjer, "**********"), 0u) << "an amount too wide for its column: " << ::testing::PrintToString(*linjer);
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

}  // namespace
}  // namespace quarel::e2e
