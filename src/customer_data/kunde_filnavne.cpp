#include "customer_data/kunde_filnavne.h"

#include <sys/stat.h>

#include <cstdint>

#include "base/dates.h"
#include "base/numbers.h"
#include "base/texts.h"
#include "platform/folders.h"

namespace quarel::customer_data {

namespace {

char CodeCharacter(std::uint32_t v) { return static_cast<char>(v < 10 ? '0' + v : 'A' + (v - 10)); }

std::string WithSlash(const std::string& folder) {
  return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

int DigitValue(std::string_view digit) { return digit.empty() ? 0 : digit.front() - '0'; }

std::string YearFolder(const std::string& folder, int year) {
  return WithSlash(folder) + base::ZeroPadLeft(std::to_string(year), 4) + "/";
}

// The operating system's file test: a plain file, its name matched without regard to case.
bool FileExists(const std::string& name) {
  struct stat st {};
  return ::stat(platform::resolvePathCase(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void ListLoebenumre(std::string_view kundeKode, const std::string& yearFolder, int d,
                    std::vector<std::string>& list) {
  const std::string bare = std::string(kundeKode) + "." + std::to_string(d) + "D";
  for (int n = 1; n <= 9; ++n) {
    const std::string name = bare + std::to_string(n);
    if (FileExists(yearFolder + name)) list.push_back(name);
  }
}

}  // namespace

std::string KundeNrTilFilNavn(std::string_view kundeNr) {
  const std::size_t digits = kundeNr.size();
  if (digits < 5 || digits > 10 || !base::AllDigits(kundeNr)) return {};
  std::uint32_t value = 0;
  if (digits == 10) {
    value = base::StrToCprLong(kundeNr);
    // Only a number that reads back unchanged has a file-name form.
    if (base::CprLongToStr(value) != kundeNr) return {};
  } else {
    value = static_cast<std::uint32_t>(std::stoul(std::string(kundeNr)));
    if (value == 0) return {};
  }
  std::string code(7, '0');
  std::uint32_t high = value >> 2;
  for (int i = 5; i >= 0; --i) {
    code[static_cast<std::size_t>(i)] = CodeCharacter(high % 32);
    high /= 32;
  }
  code[6] = CodeCharacter((value & 3) * 8 + static_cast<std::uint32_t>(digits - 4));
  return code;
}

std::string KundefilNavn(const std::string& yearFolder, std::string_view kundeKode, std::string_view yearDigit,
                         int loebeNr) {
  return WithSlash(yearFolder) + std::string(kundeKode) + "." + std::string(yearDigit.substr(0, 1)) + "D" +
         std::to_string(loebeNr);
}

int ForrigeAarsCiffer(std::string_view digit) { return AarsCifferFor(digit, 1); }

int AarsCifferFor(std::string_view digit, int count) {
  int d = DigitValue(digit);
  for (int i = 0; i < count; ++i) d = d == 0 ? 9 : d - 1;
  return d;
}

bool FindesTidligereAarsKundefil(std::string_view kundeKode, const std::string& folder, std::string_view digit,
                                 int year) {
  return FindesAarsKundefil(kundeKode, folder, digit, year, year - 1);
}

bool FindesAarsKundefil(std::string_view kundeKode, const std::string& folder, std::string_view digit, int year,
                        int fromYear) {
  return FileExists(AarsFilnavn(kundeKode, folder, digit, year, fromYear) + "1");
}

std::string TidligereAarsFilnavn(std::string_view kundeKode, const std::string& folder, std::string_view digit,
                                 int year) {
  return AarsFilnavn(kundeKode, folder, digit, year, year - 1);
}

std::string AarsFilnavn(std::string_view kundeKode, const std::string& folder, std::string_view digit, int year,
                        int fromYear) {
  return YearFolder(folder, fromYear) + std::string(kundeKode) + "." +
         std::to_string(AarsCifferFor(digit, year - fromYear)) + "D";
}

void ListTidligereAarsLoebenumre(std::string_view kundeKode, const std::string& folder, std::string_view digit,
                                 int year, std::vector<std::string>& list) {
  ListAarsLoebenumre(kundeKode, folder, digit, year, year - 1, list);
}

void ListAarsLoebenumre(std::string_view kundeKode, const std::string& folder, std::string_view digit, int year,
                        int fromYear, std::vector<std::string>& list) {
  ListLoebenumre(kundeKode, YearFolder(folder, fromYear), AarsCifferFor(digit, year - fromYear), list);
}

bool HarKundefilEndelse(std::string_view navn) {
  const auto ciffer = [](char c) { return c >= '0' && c <= '9'; };
  const std::size_t n = navn.size();
  return n >= 4 && navn[n - 4] == '.' && ciffer(navn[n - 3]) && (navn[n - 2] == 'D' || navn[n - 2] == 'd') &&
         ciffer(navn[n - 1]);
}

}  // namespace quarel::customer_data
