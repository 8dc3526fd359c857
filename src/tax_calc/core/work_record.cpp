/*
 * Expands the field list of the work record twice: first to refuse, when compiling, a moving field
 * that is not per person, then to copy each moving field from person fra of gemt to person til of
 * arbejd.
 */
#include "tax_calc/core/work_record.h"

namespace quarel::tax_calc {
namespace {

template <Flyt regel, class T>
void FlytFelt(T& arbejd, const T& gemt, int fra, int til) {
  // For other fields the body is empty and the indexing is never compiled, so they may have types
  // without an index.
  if constexpr (regel == Flyt::Flyttes) arbejd[til] = gemt[fra];
}

// Only per-person fields can move.
template <class T>
constexpr bool ErPrPerson = false;
template <class T>
constexpr bool ErPrPerson<PersonPar<T>> = true;
template <class T>
constexpr bool ErPrPerson<ParOgPersoner<T>> = true;

#define QUAREL_FELT(navn, art, flyt)                                                \
  static_assert(Flyt::flyt == Flyt::Beholdes || ErPrPerson<arbejd_type::art>, \
                #navn " moves but is no per-person field");
QUAREL_ARBEJDS_FELTER(QUAREL_FELT)
#undef QUAREL_FELT

}  // namespace

void FlytArbejdsPerson(int fra, int til, BeregnArbejdsRec& arbejd, const BeregnArbejdsRec& gemt) {
#define QUAREL_FELT(navn, art, flyt) FlytFelt<Flyt::flyt>(arbejd.navn, gemt.navn, fra, til);
  QUAREL_ARBEJDS_FELTER(QUAREL_FELT)
#undef QUAREL_FELT
}

}  // namespace quarel::tax_calc
