#pragma once
// The result records of the calculation. A calculation fills three of them (R1 the whole-year result,
// R2 the result before the undivided-estate rule, R3 the result everybody reads); each has a block of
// identical layout per person. The fields are those of result_fields.h.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "tax_calc/core/person_index.h"
#include "tax_calc/core/result_fields.h"

namespace quarel::tax_calc {

struct BeregnParamRec;

// What the undivided-estate rule does with a field (see result_fields.h).
enum class Boregel : std::uint8_t { Summeres, Beholdes, Efterlevende, Nulstilles };

enum class FeltArt : std::uint8_t { Beloeb, Byte, Heltal, Tekst };

namespace felt_type {
using Beloeb = double;
using Byte = std::uint8_t;
using Heltal = std::int32_t;
using Tekst = std::string;  // at most 40 characters
}  // namespace felt_type

struct ResultatPerson {
#define QUAREL_FELT(navn, art, regel, betydning) felt_type::art navn{};
  QUAREL_RESULTAT_FELTER(QUAREL_FELT)
#undef QUAREL_FELT

  bool operator==(const ResultatPerson&) const = default;
};

struct ResultatRec {
  PersonPar<ResultatPerson> person;

  ResultatPerson& operator[](int p) { return person[p]; }
  const ResultatPerson& operator[](int p) const { return person[p]; }
  bool operator==(const ResultatRec&) const = default;
};

struct ResultatFeltInfo {
  std::string_view navn;
  FeltArt art;
  Boregel regel;
  std::string_view betydning;
};

// Every field of a person block, in list order.
std::span<const ResultatFeltInfo> ResultatFelter();
// The field of that name, or nullptr.
const ResultatFeltInfo* FindResultatFelt(std::string_view navn);

// Calls f(info, value) for every field of the block, in list order; value is a (const) reference to the
// field of its own type.
template <class Blok, class F>
  requires std::is_same_v<std::remove_const_t<Blok>, ResultatPerson>
void BesoegFelter(Blok& blok, F&& f) {
  const ResultatFeltInfo* info = ResultatFelter().data();
#define QUAREL_FELT(navn, art, regel, betydning) f(*info++, blok.navn);
  QUAREL_RESULTAT_FELTER(QUAREL_FELT)
#undef QUAREL_FELT
}

// Clears every field of a block, or of both blocks.
void Nulstil(ResultatPerson& blok);
void Nulstil(ResultatRec& rec);

// Clears the fields that carry the given rule.
void NulstilFelter(ResultatPerson& blok, Boregel regel);
// Copies the fields that carry the given rule from kilde into maal.
void KopierFelter(ResultatPerson& maal, const ResultatPerson& kilde, Boregel regel);
// Adds the amount fields that carry the given rule of kilde into maal.
void LaegTilFelter(ResultatPerson& maal, const ResultatPerson& kilde, Boregel regel);

// Rebuilds maal from kilde by the undivided-estate rule, the survivor being EfterlevendePerson of the
// parameters: maal is cleared, each person keeps its Beholdes fields, the survivor's block gets the sum
// of both persons' Summeres fields and its own Efterlevende fields. Without a survivor (0, or both
// deceased) there is nobody to carry the estate, and maal becomes a copy of kilde.
void BeregnUskiftetBoResultat(const BeregnParamRec& param, const ResultatRec& kilde, ResultatRec& maal);

}  // namespace quarel::tax_calc
