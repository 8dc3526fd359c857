#!/usr/bin/env bash
# Writes the country box's items (src/tax_forms/line_items/lande_liste.inc) from ICU's Danish region
# names: the ISO 3166-1 alpha-2 codes without BL, BQ, CW, MF, SS and SX, plus the withdrawn or reserved
# codes AC, AN, BU, CP, CT, DG, EA, NQ, UK and YD, each as "code name", in Danish collation by name, with
# "PS Palestina" right after "BM Bermuda". Run once; the output is kept in the repository.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat > "$work/lande.cpp" <<'CPP'
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

int main() {
  // Names the program has always shown for these codes, where ICU has another or none.
  const std::map<std::string, std::string> egne{
      {"DK", "Denmark"},
      {"US", "Amerikas Forenede Stater (USA)"},
      {"GB", "Storbritannien"},
      {"PS", "Palestina"},
      {"UK", "England [anvend GB Storbritannien i stedet]"},
      {"BU", "Burma [Myanmar]- brug MM[Myanmar] i stedet"},
      {"YD", "Demokratisk Yemen [Yemen]. Brug YE[Ymen] i stedet."},
      {"AN", "Nederlandske Antiller"},
      {"CT", "Canton- og Enderburyøerne"},
      {"NQ", "Dronning Maud Land"},
      {"AX", "Ålandsøerne"},
  };
  // ICU's list also holds DG, EA, IC and XK, which ISO 3166-1 does not; DG and EA come back below.
  const std::set<std::string> uden{"BL", "BQ", "CW", "MF", "SS", "SX", "DG", "EA", "IC", "XK"};
  std::vector<std::string> koder;
  for (const char* const* k = uloc_getISOCountries(); *k != nullptr; ++k)
    if (!uden.count(*k)) koder.emplace_back(*k);
  for (const char* k : {"AC", "AN", "BU", "CP", "CT", "DG", "EA", "NQ", "UK", "YD"})
    if (std::find(koder.begin(), koder.end(), k) == koder.end()) koder.emplace_back(k);
  const icu::Locale da("da");
  struct Land {
    std::string kode;
    icu::UnicodeString navn;
  };
  std::vector<Land> lande;
  for (const std::string& k : koder) {
    icu::UnicodeString navn;
    if (auto it = egne.find(k); it != egne.end()) {
      navn = icu::UnicodeString::fromUTF8(it->second);
    } else {
      icu::Locale("", k.c_str()).getDisplayCountry(da, navn);
    }
    lande.push_back({k, navn});
  }
  UErrorCode fejl = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> kollation(icu::Collator::createInstance(da, fejl));
  if (U_FAILURE(fejl)) return 1;
  std::stable_sort(lande.begin(), lande.end(), [&](const Land& a, const Land& b) {
    UErrorCode f = U_ZERO_ERROR;
    return kollation->compare(a.navn, b.navn, f) == UCOL_LESS;
  });
  const auto ps = std::find_if(lande.begin(), lande.end(), [](const Land& l) { return l.kode == "PS"; });
  Land palestina = *ps;
  lande.erase(ps);
  const auto bm = std::find_if(lande.begin(), lande.end(), [](const Land& l) { return l.kode == "BM"; });
  lande.insert(bm + 1, palestina);
  std::cout << "// Made by scripts/make_country_list.sh from ICU's Danish region names; do not edit.\n";
  for (const Land& l : lande) {
    std::string navn;
    l.navn.toUTF8String(navn);
    std::cout << "\"" << l.kode << " " << navn << "\",\n";
  }
  return lande.size() == 253 ? 0 : 2;
}
CPP
g++ -std=c++20 -O1 -o "$work/lande" "$work/lande.cpp" $(pkg-config --cflags --libs icu-i18n icu-uc)
"$work/lande" > "$root/src/tax_forms/line_items/lande_liste.inc"
