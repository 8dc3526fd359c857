/*
 * Builds the customer, businesses and comma files an import test starts from, and turns what the
 * import left behind into plain vectors to compare. Input text is converted from UTF-8 to
 * Windows-1252 on its way to disk and the log is converted back, so tests can state both in UTF-8.
 */
#include "import_fixture.h"

#include <algorithm>

#include "../virk_test_util.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "support/temp_dir.h"

namespace quarel::business::testutil {

ImportTest::ImportTest() {
  SaetCivilstand(m, 2, false);
  // The data folder must exist before Fil writes into it.
  platform::ensureFolder(Mappe());
  m.KundeFil = Mappe() + "/K0001.dat";
  SaetAktuelEndelse(kStandardEndelse);
}

std::string ImportTest::Mappe() const { return folders.root() + "/data"; }

VirkRecType& ImportTest::Virk(std::string_view seNr, std::string_view navn) {
  VirkRecType& v = NyVirk(m, 1, navn);
  v[VirkRecType::SENr] = seNr;
  return v;
}

std::string ImportTest::Fil(const std::string& navn, std::string_view tekst) {
  const std::string sti = Mappe() + "/" + navn;
  quarel::testing::writeFileBytes(sti, platform::utf8ToCp1252(tekst));
  return sti;
}

std::vector<std::string> ImportTest::Log() const {
  const std::string tekst = platform::cp1252ToUtf8(quarel::testing::readFileBytes(VirkImportLogFil()));
  std::vector<std::string> linjer;
  std::size_t start = 0;
  while (start < tekst.size()) {
    const std::size_t slut = tekst.find("\r\n", start);
    // On a last line without a line end slut is npos, and substr then cuts at the end of the text.
    std::string l = tekst.substr(start, slut - start);
    // "dd-mm-yyyy hh:mm:ss: " before the text.
    if (l.size() >= 21 && l.compare(19, 2, ": ") == 0 && l[2] == '-') l.erase(0, 21);
    linjer.push_back(l);
    if (slut == std::string::npos) break;
    start = slut + 2;
  }
  return linjer;
}

// The whole line must match, without its stamp; part of a line is not enough.
bool ImportTest::LogHar(std::string_view linje) const {
  const std::vector<std::string> log = Log();
  return std::find(log.begin(), log.end(), linje) != log.end();
}

std::vector<std::string> ImportTest::Vist() const {
  std::vector<std::string> ud;
  for (const auto& s : ui.shown) ud.push_back(s.text);
  return ud;
}

}  // namespace quarel::business::testutil
