/*
 * Handles settings at two levels: per-user defaults, which go through one read and one write
 * helper under a shared section, and per-customer choices, kept as toggle bytes in the customer's
 * tax record. Nothing here carries a default over into a record. It also derives an owned period,
 * clipped to the accounting period.
 */
#include "tax_calc/tables/calc_type.h"

#include <algorithm>

#include "base/settings.h"
#include "base/sys_ini.h"
#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {
namespace {

constexpr customer_data::FeltKode Felt2901("2901");
constexpr customer_data::FeltKode Felt2903("2903");

// Both 0 and 65535 count as no date, so HentEjerperiode then falls back to start or slut.
bool ErDato(std::uint16_t d) { return d > 0 && d < 65535; }

constexpr std::uint8_t AktuelBruger = 0;
constexpr int NavngivetProgram = 2;
const std::string Sektion = "Beregningstype";

bool LaesIndstilling(const std::string& navn, bool standard) {
  return base::ReadBoolSetting(AktuelBruger, SkattemodulProgramNavn(), NavngivetProgram, Sektion, navn,
                               base::GetIniFileName(""), Sektion, navn, false, standard);
}

void GemIndstilling(const std::string& navn, bool vaerdi) {
  bool advaret = false;
  bool ok = true;
  base::WriteBoolSetting(true, AktuelBruger, SkattemodulProgramNavn(), NavngivetProgram, Sektion, navn, true, "",
                         Sektion, navn, vaerdi, advaret, ok);
}

}  // namespace

std::string SkattemodulProgramNavn() { return "Quarel:Zori " + std::string(IndkomstAarTekst) + " Skattemodul"; }

std::uint8_t LaesBeregningstype() { return LaesIndstilling("Slutskat", false) ? Slutskat : Forskudsskat; }

void GemBeregningstype(std::uint8_t type) {
  // The read also answers the default when nothing is stored, so choosing preliminary tax at that
  // point writes nothing.
  if (LaesBeregningstype() != type) GemIndstilling("Slutskat", type == Slutskat);
}

bool LaesKontrolBeregningstype() { return LaesIndstilling("Kontroller", true); }

void GemKontrolBeregningstype(bool kontroller) {
  if (LaesKontrolBeregningstype() != kontroller) GemIndstilling("Kontroller", kontroller);
}

std::uint8_t HentBeregningstype(const Beregning& b) { return b.SkatRec.Toggle(Felt2901, 1); }

void SaetBeregningstype(Beregning& b, std::uint8_t type) {
  b.SkatRec.SetToggle(Felt2901, 1, type);
  b.SkatRec.SetToggle(Felt2901, 2, type);
}

bool SkalSpoergeOmSlutskat(const Beregning& b) { return b.SkatRec.Toggle(Felt2903, 1) == 0; }

// Stored inverted: 1 silences the question, and a byte of 0 asks.
void SaetSpoergOmSlutskat(Beregning& b, bool spoerg) { b.SkatRec.SetToggle(Felt2903, 1, spoerg ? 0 : 1); }

Ejerperiode HentEjerperiode(const Beregning& b, int person, std::uint16_t start, std::uint16_t slut,
                            std::uint16_t startDato, std::uint16_t slutDato, bool medStart, bool medSlut) {
  Ejerperiode e;
  e.RegnFra = static_cast<std::uint16_t>(b.Stamdata.RegnskPerFra());
  e.RegnTil = static_cast<std::uint16_t>(b.Stamdata.RegnskPerTil());
  // The liability period is only copied along; it narrows neither Fra nor Til.
  e.SkplFra = b.Stamdata.SkplStart(person);
  e.SkplTil = b.Stamdata.SkplSlut(person);
  if (medStart) {
    // With start 100, a startDato of 150 gives 151 and one of 80 gives 101; RegnFra 120 would lift
    // the latter to 120. Computing in int lets the clamp catch 65536 before the cast could wrap it
    // to 0.
    const int fra = ErDato(startDato) && startDato > start ? startDato + 1 : start + 1;
    e.Fra = static_cast<std::uint16_t>(std::clamp<int>(fra, e.RegnFra, 65535));
  } else {
    e.Fra = e.RegnFra;
  }
  if (medSlut) {
    const std::uint16_t til = ErDato(slutDato) && slutDato < slut ? slutDato : slut;
    // Capped only from above, independently of Fra, so Til can lie before Fra.
    e.Til = std::min(til, e.RegnTil);
  } else {
    e.Til = e.RegnTil;
  }
  return e;
}

}  // namespace quarel::tax_calc
