/*
 * Expands one field-list macro with different bodies to build the metadata table and the clear,
 * copy and add operations on a person's result block, so a field added to the list reaches each of
 * them. BeregnUskiftetBoResultat combines these operations to merge two persons' blocks into the
 * survivor's. No state is held apart from the constant table.
 */
#include "tax_calc/core/result_record.h"

#include <array>
#include <type_traits>

#include "tax_calc/core/param_record.h"

namespace quarel::tax_calc {
namespace {

#define QUAREL_FELT(navn, art, regel, betydning) +1
// Each entry expands to +1, so the list counts itself: three entries give 0 +1 +1 +1 = 3.
constexpr std::size_t AntalFelter = 0 QUAREL_RESULTAT_FELTER(QUAREL_FELT);
#undef QUAREL_FELT

constexpr std::array<ResultatFeltInfo, AntalFelter> Felter{{
#define QUAREL_FELT(navn, art, regel, betydning) {#navn, FeltArt::art, Boregel::regel, betydning},
    QUAREL_RESULTAT_FELTER(QUAREL_FELT)
#undef QUAREL_FELT
}};

// Only amounts can be added up.
#define QUAREL_FELT(navn, art, regel, betydning)                                      \
  static_assert(Boregel::regel != Boregel::Summeres || FeltArt::art == FeltArt::Beloeb, \
                #navn " is summed but is no amount");
QUAREL_RESULTAT_FELTER(QUAREL_FELT)
#undef QUAREL_FELT

}  // namespace

std::span<const ResultatFeltInfo> ResultatFelter() { return Felter; }

const ResultatFeltInfo* FindResultatFelt(std::string_view navn) {
  for (const ResultatFeltInfo& f : Felter) {
    if (f.navn == navn) return &f;
  }
  return nullptr;
}

void Nulstil(ResultatPerson& blok) { blok = ResultatPerson{}; }

void Nulstil(ResultatRec& rec) { rec = ResultatRec{}; }

void NulstilFelter(ResultatPerson& blok, Boregel regel) {
#define QUAREL_FELT(navn, art, r, betydning) \
  if (Boregel::r == regel) blok.navn = felt_type::art{};
  QUAREL_RESULTAT_FELTER(QUAREL_FELT)
#undef QUAREL_FELT
}

void KopierFelter(ResultatPerson& maal, const ResultatPerson& kilde, Boregel regel) {
#define QUAREL_FELT(navn, art, r, betydning) \
  if (Boregel::r == regel) maal.navn = kilde.navn;
  QUAREL_RESULTAT_FELTER(QUAREL_FELT)
#undef QUAREL_FELT
}

void LaegTilFelter(ResultatPerson& maal, const ResultatPerson& kilde, Boregel regel) {
// Without the test for amounts, a call with a rule such as Beholdes would also add up bytes and
// append texts.
#define QUAREL_FELT(navn, art, r, betydning)                             \
  if constexpr (FeltArt::art == FeltArt::Beloeb) {                       \
    if (Boregel::r == regel) maal.navn += kilde.navn;                    \
  }
  QUAREL_RESULTAT_FELTER(QUAREL_FELT)
#undef QUAREL_FELT
}

void BeregnUskiftetBoResultat(const BeregnParamRec& param, const ResultatRec& kilde, ResultatRec& maal) {
  const int s = param.EfterlevendePerson;
  if (s != 1 && s != 2) {
    maal = kilde;
    return;
  }
  // kilde must be another record than maal, since maal is emptied before kilde is read.
  Nulstil(maal);
  for (int p = 1; p <= 2; ++p) {
    KopierFelter(maal[p], kilde[p], Boregel::Beholdes);
    // With survivor 2 and a Summeres amount of 100 for person 1 and 40 for person 2, block 2 ends
    // at 140 and block 1 at 0.
    LaegTilFelter(maal[s], kilde[p], Boregel::Summeres);
  }
  KopierFelter(maal[s], kilde[s], Boregel::Efterlevende);
}

}  // namespace quarel::tax_calc
