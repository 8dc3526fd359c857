// The test runs as on a Danish accountant's desktop (LANG=da_DK.UTF-8, whose C library writes and reads a
// decimal comma) and in the C locale: the same printouts, figures and messages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <vector>

#include "integration/testkoersel_miljoe.h"
#include "support/dansk_locale.h"
#include "support/program_run.h"

namespace quarel::integration {
namespace {

namespace fs = std::filesystem;

class DanskTestkoersel : public Testkoersel {
 protected:
  quarel::testing::ProgramRun Koer(const std::string& z, bool dansk) {
    quarel::testing::RunEnvironment miljoe;
    if (dansk)
      miljoe.set = quarel::testing::DanishDesktopVariables();
    else
      miljoe.set = {{"LANG", "C"}};
    miljoe.unset = {"LC_ALL", "LC_NUMERIC", "LANGUAGE"};
    if (!dansk) miljoe.unset.push_back("LOCPATH");
    return quarel::testing::runProgram(program, {"/K=" + kundefil, "/Z=" + z}, miljoe, 180);
  }

  // The text of the test print's PDF file as pdftotext gives it: laid out as on paper, or with bbox every word
  // with its place on the page (pages and words only, not the file's dates). The clock of the page headers,
  // which moves between two runs, reads "hh:mm:ss"; in bbox also the across places of its line's words, which
  // its digits' widths move, since the line is set flush right.
  std::string Udskrift(bool bbox) const {
    const std::string valg = bbox ? "-bbox" : "-layout";
    std::string tekst;
    if (FILE* p = ::popen(("pdftotext " + valg + " '" + kunder + "/1234567.4T1.pdf' - 2>/dev/null").c_str(), "r")) {
      char buf[4096];
      for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) tekst.append(buf, n);
      ::pclose(p);
    }
    const std::regex klokken("[0-9]{2}:[0-9]{2}(:[0-9]{2})?");
    if (!bbox) return std::regex_replace(tekst, klokken, "hh:mm:ss");
    std::vector<std::string> ord;
    std::istringstream linjer(tekst);
    for (std::string l; std::getline(linjer, l);)
      if (l.find("<page") != std::string::npos || l.find("<word") != std::string::npos) ord.push_back(l);
    const std::regex hoejde(R"(yMin="[^"]*")");
    const std::regex tvaers(R"(x(Min|Max)="[^"]*")");
    std::vector<std::string> klokkelinjer;  // the heights of the clock's lines on the page at hand
    std::string ud;
    for (std::size_t i = 0; i < ord.size(); ++i) {
      if (ord[i].find("<page") != std::string::npos) {
        klokkelinjer.clear();
        for (std::size_t j = i + 1; j < ord.size() && ord[j].find("<page") == std::string::npos; ++j)
          if (std::smatch y; std::regex_search(ord[j], klokken) && std::regex_search(ord[j], y, hoejde))
            klokkelinjer.push_back(y.str());
      }
      std::string l = std::regex_replace(ord[i], klokken, "hh:mm:ss");
      if (std::smatch y; std::regex_search(l, y, hoejde) &&
                         std::find(klokkelinjer.begin(), klokkelinjer.end(), y.str()) != klokkelinjer.end())
        l = std::regex_replace(l, tvaers, "x$1=\"\"");
      ud += l + "\n";
    }
    return ud;
  }
};

TEST_F(DanskTestkoersel, TheTestPrintIsTheSameOnADanishDesktopAsInTheCLocaleWithTenDigitAmountsWhole) {
  // Wages of 400.000 and 1.234.567.890 more in field 311: the personal income is 92 % of their sum,
  // 1.136.170.458,80, after the labour market contribution of 8 %.
  SkrivKundefil("1234567.4D1", Enlig(), [](customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 400'000);
    SaetBeloeb(skat, "1311", 1, 1'234'567'890);
  });
  const auto reference = Koer("31", false);
  ASSERT_EQ(reference.code, 0) << reference.err;
  std::string tekster[2];
  for (const bool dansk : {false, true}) {
    SCOPED_TRACE(dansk ? "LANG=da_DK.UTF-8" : "LANG=C");
    const auto k = Koer("32", dansk);
    ASSERT_EQ(k.code, 0) << k.err;
    EXPECT_EQ(k.err, "");
    tekster[dansk] = Udskrift(true);
    const std::string tekst = Udskrift(false);
    EXPECT_NE(tekst.find("Koncentreret skatteberegning 2014"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("1.136.170.459"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("**********"), std::string::npos) << "an amount too wide for its column:\n" << tekst;
  }
  EXPECT_EQ(tekster[1], tekster[0]);
}

TEST_F(DanskTestkoersel, ANewerProgramsFileIsRefusedNamingItsVersionWithAPoint) {
  SomNyereProgram(kundefil, 104);
  const auto k = Koer("30", true);
  EXPECT_EQ(k.code, 2);
  EXPECT_NE(k.err.find("der benytter større fil-versionsnummer: 1.04. Data for denne kunde kan derfor ikke indlæses."),
            std::string::npos)
      << k.err;
}

}  // namespace
}  // namespace quarel::integration
