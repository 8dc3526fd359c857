#pragma once
// The building blocks of the income windows' row tables: a row of a field, the usual input row of the
// return, a heading, and a yes/no choice of the flat tax record.

#include <cstdint>
#include <memory>
#include <string>

#include "customer_data/felt_kode.h"
#include "tax_forms/input/input_vindue.h"

namespace quarel::tax_forms {

inline constexpr auto& Raekke = NyRaekke;
// The block of field felt of the flat tax record.
BlokReference Felt(int felt);
// An input row of the field of its key with boxes: the usual row of the return.
RaekkeDef Ind(std::int16_t noegle, std::string rb, std::int32_t hjaelp);
RaekkeDef Overskrift(std::string tekst);
// "Nej"/"Ja" of a yes/no field of the flat tax record (1 is "Ja").
std::shared_ptr<const ValgRaekke> JaNejRaekke(customer_data::FeltKode kode);

}  // namespace quarel::tax_forms
