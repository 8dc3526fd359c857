/*
 * Looks up window captions by screen type and a position in that type's list. The four
 * table-driven functions go through Opslag, whose null result leaves the caller's text alone for
 * input headings and becomes an empty string for the others. The two letting-window functions
 * ignore the type and index fixed arrays.
 */
#include "accounting/forms/skaerm_tabeller.h"

namespace quarel::accounting::forms {

namespace {

const std::string_view* Opslag(const detail::KolonneTabel& tabel, PRSkaermType type, std::size_t index) {
  auto it = tabel.find(type);
  if (it == tabel.end() || index >= it->second.size()) return nullptr;
  // Points into the table itself, so callers copy the text at once instead of keeping the pointer.
  return &it->second[index];
}

std::string Eller(const std::string_view* tekst) { return tekst ? std::string(*tekst) : std::string(); }

}  // namespace

void HentInputKolonneTitel(PRSkaermType type, std::uint8_t kolonne, std::string& text) {
  if (auto* t = Opslag(detail::InputKolonner(), type, kolonne)) text = *t;
}

std::string HentSumKolonneTitel(PRSkaermType type, std::uint8_t kolonne) {
  return Eller(Opslag(detail::SumKolonner(), type, kolonne));
}

std::string HentHeaderKolonneTitel(PRSkaermType type, std::uint8_t kolonne) {
  return Eller(Opslag(detail::HeaderKolonner(), type, kolonne));
}

std::string HentFastRaekkeTekst(PRSkaermType type, std::uint8_t raekke) {
  if (raekke == 0) return {};
  // Row 1 reads entry 0, since the heading row has no entry in the list.
  return Eller(Opslag(detail::FasteRaekker(), type, raekke - 1u));
}

void HentAarKolonneTitel(PRSkaermType, std::uint8_t kolonne, std::string& text) {
  static constexpr std::string_view kAar[] = {"", "Dette år\r", "Sidste år\r"};
  if (kolonne < 3) text = kAar[kolonne];
}

void HentUdlejUdgiftKolonneTitel(PRSkaermType, std::uint8_t kolonne, std::string& text) {
  static constexpr std::string_view kUdgift[] = {"Udgifter\r\rTekst",       "Dette år\rudgift", "Sidste år\rudgift",
                                                 "Ej fradrags- berettiget", "Bilag\rnr.",       "Note\r ···"};
  if (kolonne < 6) text = kUdgift[kolonne];
}

}  // namespace quarel::accounting::forms
