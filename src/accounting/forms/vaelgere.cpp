/*
 * Builds the rows and the active index of the two choosers once, in their constructors, so that a
 * dialog needs to pass back only a row index to get the chosen number or code.
 */
#include "accounting/forms/vaelgere.h"

#include "accounting/calc/schema.h"
#include "base/texts.h"

namespace quarel::accounting::forms {

SkNrVaelger::SkNrVaelger(int aktueltSkNr, PRSkaermType type) {
  if (type == skaerm::IndLon || type == skaerm::IndSo || type == skaerm::FraPers || type == skaerm::FraLign) {
    overskrift_ = type == skaerm::IndLon ? "Oplysningsseddel pkt. / Tekst" : "Tekst";
    const TSkemaS10Obj skema;
    for (std::uint16_t sk : SKGruppe(type)) raekker_.push_back({sk, base::TrimBlanks(skema.HentTekst(sk, false))});
  }
  for (std::size_t i = 0; i < raekker_.size(); ++i)
    if (raekker_[i].skNr == aktueltSkNr) aktiv_ = static_cast<int>(i);
}

std::uint16_t SkNrVaelger::Resultat(int raekke) const {
  // The range is checked before the cast, since a negative index would become a huge size_t.
  if (raekke < 0 || raekke >= static_cast<int>(raekker_.size())) return 0;
  return raekker_[static_cast<std::size_t>(raekke)].skNr;
}

KodeVaelger::KodeVaelger(std::uint8_t aktuel, std::vector<std::uint8_t> koder, std::vector<std::string> tekster)
    : koder_(std::move(koder)), tekster_(std::move(tekster)) {
  for (std::string& t : tekster_) {
    if (t.size() <= 60) continue;
    // The limit counts bytes. Byte 60 is the first one dropped: if a two-byte letter fills bytes
    // 59 and 60, n steps back to 59 and the whole letter goes.
    std::size_t n = 60;
    // Never in the middle of a character.
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
    t.resize(n);
  }
  for (std::size_t i = 0; i < koder_.size(); ++i)
    if (koder_[i] == aktuel) aktiv_ = static_cast<int>(i);
}

std::uint8_t KodeVaelger::Resultat(int raekke) const {
  if (raekke < 0 || raekke >= static_cast<int>(koder_.size())) return 0;
  return koder_[static_cast<std::size_t>(raekke)];
}

}  // namespace quarel::accounting::forms
