#pragma once
// The property entries of a business (the screen edits entries 1 to 3) and the rows of the year-end
// specification of the VSO disposition.

#include <array>
#include <cstdint>
#include <string_view>

#include "business/virk_kontrol.h"
#include "business/virk_modul.h"

namespace quarel::business {

// Entry n of business slot k cleared, with both principle bytes 1.
void NyEjendom(VirkModul& m, int k, int n);
// Deletes entry n (1..3): the name and amounts of the later entries move up one place, entry 3 becomes
// new. The principle bytes stay with their place.
void SletEjendom(VirkModul& m, int k, int n);
// A name (other than blanks) or an amount.
bool EjendomIBrug(const VirkModul& m, int k, int n);
// From slot and entry on, the next entry in use (1..3) of a business run by the person; slot and entry
// are set to it. False, both unchanged, when there is none.
bool NaesteEjendomIBrug(const VirkModul& m, int& slot, int& entry, int p);
// The sign checks of entry n of business k for the area codes 0 and 3; other codes pass.
bool KontrollerEjendomIndtastning(const VirkModul& m, int kode, int k, int n, VirkKontrolResultat& r);
// The error text of a property ("Virk. k Ejendom n") asking whether to save anyway: 1 Yes, 3 Cancel.
std::uint8_t BekraeftGemEjendomTrodsFejl(std::string_view titel, std::uint16_t fejlNr, std::string_view omraade,
                                         std::string_view meddelelse, std::string_view tekst2,
                                         std::string_view tekst1, int entry, int k);

// 39 amounts per person (column 0 person 1, column 1 person 2).
using UltimoTabel = std::array<std::array<double, 39>, 2>;
// The table cleared, then the rows of the persons foerste..sidste from their surplus disposition.
void UltimoSpecRaekker(const VirkModul& m, UltimoTabel& tabel, int foerste, int sidste);

}  // namespace quarel::business
