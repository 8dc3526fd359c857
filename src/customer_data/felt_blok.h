#pragma once
// One field of the return copied between its field object and a block of the flat form: the amount
// routines on 48-byte amount blocks and the small values of the yes/no, toggle and small-number fields
// packed into one word (person 1 in the low byte, person 2 in the high byte).

#include <cstdint>

#include "customer_data/beloeb_blok.h"
#include "customer_data/skat_felter.h"

namespace quarel::customer_data {

// The block's cell (p, k) := the total of the field's line list (p, k), unscrambled on the way when
// klar is set, else its eight bytes as held. The block is built whole, so its four 4-byte words become 0.
void FeltTilSkattePostBlok(const TSDoubFeltObj& felt, bool klar, BeloebBlok blok);
// The total of the field's line list (p, k) := the block's cell (p, k), scrambled on the way when
// scramble is set. The 4-byte words are not read.
void SkattePostBlokTilFelt(ConstBeloebBlok blok, TSDoubFeltObj& felt, bool scramble);

// The held bytes of both persons; with inverter set the plain values of the flat tax record (a yes/no
// exclusive-or 1, a toggle or a small number 255 minus the byte).
std::uint16_t BoolFeltBits(const TSBoolFeltObj& felt, bool inverter);
std::uint16_t ToggFeltBits(const TSToggFeltObj& felt, bool inverter);
std::uint16_t ByteFeltBytes(const TSByteFeltObj& felt, bool inverter);

}  // namespace quarel::customer_data
