/*
 * Loads, copies and saves the property record as one run of bytes, and answers questions about its
 * contents. The household functions share one order of eight values, so a current set can be
 * compared with a stored one element by element. HarEjendom fetches records through a callback and
 * therefore does not depend on how the caller keeps its properties.
 */
#include "customer_data/ejendom.h"

#include <algorithm>

namespace quarel::customer_data {

TSSpcEjdObj::TSSpcEjdObj(base::TStrmDskObj& s) : TSSpcObj(s) {
  s.Read(record_.Bytes().data(), static_cast<std::int32_t>(kEjdRecStoerrelse));
  // The clearing happens on loading only. Save writes the record as held, so bytes put into these
  // stretches through SetRecord are stored but are gone after the next load.
  for (const EjdFelt& f : ejd::kNulstilVedIndlaesning) std::ranges::fill(record_.Range(f.offset, f.bredde), 0);
}

void TSSpcEjdObj::CopyTo(base::TObjBase& dest) const {
  TSSpcObj::CopyTo(dest);
  CastDest<TSSpcEjdObj>(dest).record_ = record_;
}

void TSSpcEjdObj::Save(base::TStrmDskObj& s) const {
  TSSpcObj::Save(s);
  s.Write(record_.Bytes().data(), static_cast<std::int32_t>(kEjdRecStoerrelse));
}

EjdHusstand AktuelEjdHusstand(std::uint8_t civilSt, std::span<const std::uint8_t, 45> beregnParam) {
  const auto heltal = [&](std::size_t at) { return LoadLE<std::int32_t>(beregnParam.data() + at); };
  EjdHusstand h{};
  h[0] = civilSt;
  h[1] = beregnParam[13];
  // For person 1 the ages are at bytes 37 and 29, for person 2 at 41 and 33; the last read ends
  // exactly at byte 45.
  for (std::size_t p = 1; p <= 2; ++p) {
    // The age at the end of the year against the state-pension age.
    h[1 + p] = heltal(33 + 4 * p) >= heltal(25 + 4 * p) ? 1 : 0;
    h[3 + p] = beregnParam[18 + p];
    h[5 + p] = beregnParam[16 + p];
  }
  return h;
}

EjdHusstand HentEjdHusstand(const EjdRecType& rec) {
  EjdHusstand h{};
  for (std::size_t i = 0; i < h.size(); ++i) h[i] = rec.Get<std::uint8_t>(kEjdHusstandOffsets[i]);
  return h;
}

void SaetEjdHusstand(EjdRecType& rec, const EjdHusstand& husstand) {
  for (std::size_t i = 0; i < husstand.size(); ++i) rec.Set<std::uint8_t>(kEjdHusstandOffsets[i], husstand[i]);
}

bool HarEjendom(std::int32_t antal, const std::function<EjdRecType(std::int32_t n)>& hent, int person, int dansk,
                int maerke) {
  constexpr std::uint8_t ingen = 1;  // the kind of a record that holds no property
  bool fundet = false;
  for (std::int32_t n = 1; n <= antal; ++n) {
    const EjdRecType e = hent(n);
    const bool ejet = e.Get<std::uint8_t>(ejd::EjdType.offset) > ingen && e.Get<double>(ejd::Andel.Nr(person)) / 100 > 0;
    const bool erDansk = e.Get<std::uint8_t>(ejd::Dansk.offset) != 0;
    const bool passerSted = dansk == 0 || (dansk == 1 && erDansk) || (dansk == 2 && !erDansk);
    if (!ejet || !passerSted) continue;
    const bool maerket = e.Get<std::uint8_t>(ejd::RegHosToldSkatOK.offset) != 0;
    const bool passerMaerke = maerke == 0 || ((maerke == 1 || maerke == 3) && maerket) ||
                              ((maerke == 2 || maerke == 4) && !maerket);
    // One mismatch settles the "all of them" question, even after earlier matches. When the person
    // owns nothing in the place, modes 3 and 4 also give false, because fundet was never set.
    if (passerMaerke)
      fundet = true;
    else if (maerke == 3 || maerke == 4)
      return false;
  }
  return fundet;
}

}  // namespace quarel::customer_data
