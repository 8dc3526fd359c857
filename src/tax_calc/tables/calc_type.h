#pragma once
// Whether a customer is calculated for final tax ("slutskat") or preliminary tax ("forskudsskat"), as the
// flat tax record keeps it, and the owned period of a property or foreign income within the year.

#include <cstdint>
#include <string>

namespace quarel::tax_calc {

class Beregning;

inline constexpr std::uint8_t Slutskat = 1;
inline constexpr std::uint8_t Forskudsskat = 2;

// The program under whose key the calculation's settings are kept: "Quarel:Zori 2014 Skattemodul".
std::string SkattemodulProgramNavn();

// The user's default for new customers, a per-user setting (section "Beregningstype", registry first, then
// the program's ini file): 1 when "Slutskat" is set, else 2 (default preliminary tax).
std::uint8_t LaesBeregningstype();
// Stores the default when it differs from the stored one (registry only).
void GemBeregningstype(std::uint8_t type);
// Whether the program offers to change that default from preliminary to final tax ("Kontroller",
// default true); stored the same way.
bool LaesKontrolBeregningstype();
void GemKontrolBeregningstype(bool kontroller);

// The customer's calculation type: person 1's byte of field 2901.
std::uint8_t HentBeregningstype(const Beregning& b);
// Sets both persons' bytes of field 2901.
void SaetBeregningstype(Beregning& b, std::uint8_t type);
// Whether to ask again if preliminary tax is to become final tax: person 1's byte of field 2903 is 0.
bool SkalSpoergeOmSlutskat(const Beregning& b);
void SaetSpoergOmSlutskat(Beregning& b, bool spoerg);

// Day numbers of the accounting period, the person's liability period and the owned period.
struct Ejerperiode {
  std::uint16_t RegnFra = 0, RegnTil = 0;
  std::uint16_t SkplFra = 0, SkplTil = 0;
  std::uint16_t Fra = 0, Til = 0;
  bool operator==(const Ejerperiode&) const = default;
};

// The owned period within the accounting period. With medStart (acquired in the year) it starts the day
// after startDato when that is a date after start, else the day after start, never before the
// accounting period; with medSlut (sold in the year) it ends on slutDato when that is a date before slut,
// else on slut, never after the accounting period. Without them it is the accounting period.
Ejerperiode HentEjerperiode(const Beregning& b, int person, std::uint16_t start, std::uint16_t slut,
                            std::uint16_t startDato, std::uint16_t slutDato, bool medStart, bool medSlut);

}  // namespace quarel::tax_calc
