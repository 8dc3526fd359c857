// Build-time tool: writes an account-text file from a UTF-8 table.
//
//   quarel_kto_skriver <table> <account-text file> [most texts]
//
// Each line of the table is a text number, a tab and the caption; empty lines and lines starting with
// "#" are skipped. Captions are stored in Windows-1252, so a character that code page cannot hold, a
// caption of more than 255 characters, a number outside -32768..32767 or a number given twice stops the
// tool with the line named, and no file is written.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "platform/codec.h"

namespace {

constexpr std::size_t kPost = 256;
constexpr long kStandardGraense = 3000;

struct Fejl {
  std::string tekst;
};

std::map<std::int16_t, std::string> laesTabel(const std::string& sti) {
  std::ifstream ind(sti, std::ios::binary);
  if (!ind) throw Fejl{"cannot read " + sti};
  std::map<std::int16_t, std::string> tekster;
  std::string linje;
  int linjeNr = 0;
  while (std::getline(ind, linje)) {
    ++linjeNr;
    if (!linje.empty() && linje.back() == '\r') linje.pop_back();
    if (linje.empty() || linje[0] == '#') continue;
    const std::string hvor = sti + ":" + std::to_string(linjeNr) + ": ";
    const std::size_t tab = linje.find('\t');
    if (tab == std::string::npos) throw Fejl{hvor + "no tab after the number"};
    std::size_t slut = 0;
    long nr = 0;
    try {
      nr = std::stol(linje.substr(0, tab), &slut);
    } catch (const std::exception&) {
      slut = std::string::npos;
    }
    if (slut != tab || nr < INT16_MIN || nr > INT16_MAX) throw Fejl{hvor + "not a text number"};
    const std::string tekst = linje.substr(tab + 1);
    std::size_t pos = 0;
    while (pos < tekst.size())
      if (quarel::platform::codePointToCp1252(quarel::platform::utf8Next(tekst, pos)) < 0)
        throw Fejl{hvor + "a character Windows-1252 cannot hold"};
    if (quarel::platform::utf8Length(tekst) > kPost - 1) throw Fejl{hvor + "caption longer than 255 characters"};
    if (!tekster.emplace(static_cast<std::int16_t>(nr), tekst).second) throw Fejl{hvor + "number given twice"};
  }
  return tekster;
}

void put(std::string& ud, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) ud += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Records in number order, the index, the count.
std::string filBytes(const std::map<std::int16_t, std::string>& tekster) {
  std::string poster, indeks;
  for (const auto& [nr, tekst] : tekster) {
    put(indeks, static_cast<std::uint16_t>(nr), 2);
    put(indeks, poster.size(), 4);
    const std::string bytes = quarel::platform::utf8ToCp1252(tekst);
    std::string post(kPost, '\0');
    post[0] = static_cast<char>(bytes.size());
    post.replace(1, bytes.size(), bytes);
    poster += post;
  }
  std::string ud = poster + indeks;
  put(ud, tekster.size(), 2);
  return ud;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: quarel_kto_skriver <table> <account-text file> [most texts]\n";
    return 2;
  }
  try {
    const long graense = argc == 4 ? std::stol(argv[3]) : kStandardGraense;
    const auto tekster = laesTabel(argv[1]);
    if (static_cast<long>(tekster.size()) > graense)
      throw Fejl{std::string(argv[1]) + ": " + std::to_string(tekster.size()) + " texts, at most " +
                 std::to_string(graense) + " are read"};
    const std::filesystem::path maal(argv[2]);
    const std::filesystem::path midlertidig = maal.string() + ".tmp";
    {
      std::ofstream ud(midlertidig, std::ios::binary | std::ios::trunc);
      const std::string bytes = filBytes(tekster);
      ud.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      if (!ud.flush()) throw Fejl{"cannot write " + midlertidig.string()};
    }
    std::filesystem::rename(midlertidig, maal);
  } catch (const Fejl& f) {
    std::cerr << "quarel_kto_skriver: " << f.tekst << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "quarel_kto_skriver: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
