/*
 * Runs the separate checks in a fixed order and stops at the first failure, either as the full
 * chain or for one input window. The checks share one KontrolRapport, and the short-circuiting &&
 * keeps a later check from overwriting the failure of an earlier one.
 */
#include "tax_calc/checks/check_chain.h"

#include "customer_data/stamdata_kontrol.h"
#include "tax_calc/checks/business_scheme_checks.h"
#include "tax_calc/checks/consistency_checks.h"
#include "tax_calc/checks/sign_checks.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {
namespace {

bool Stamdata(const Beregning& b, KontrolRapport& r) {
  customer_data::StamdataFejl fejl;
  // This check fills a failure record of its own, which is copied into the report so that it can
  // be shown like the others.
  if (customer_data::KontrollerStamdata(b.Stamdata, IndkomstAar, fejl, b.Omraader.Udgave)) return true;
  r.Nulstil();
  r.SaetOmraade(fejl.omraade);
  r.Person = fejl.person;
  return r.Fejl(fejl.nr, fejl.tekst1, fejl.tekst2, fejl.tekst3);
}

bool Ejendomme(const Beregning& b, KontrolRapport& r) {
  const auto& kontrol = b.Kontroltjenester.KontrollerEjendomme;
  // Without a callback the area counts as passed.
  if (!kontrol) return true;
  r.Nulstil();
  std::uint16_t ejendomNr = 0;
  if (kontrol(r, ejendomNr)) return true;
  // Person 0 leaves the person out of the message.
  r.Person = 0;
  return false;
}

// The tax record's foreign-data marker: the customer holds foreign income.
bool HarUdlandMarkering(const Beregning& b) { return b.SkatRec.FeltBlok("2088").Ord(1, 1) != 0; }

bool Udland(const Beregning& b, KontrolRapport& r) {
  const auto& kontrol = b.Kontroltjenester.KontrollerUdland;
  if (!HarUdlandMarkering(b) || !kontrol) return true;
  r.Nulstil();
  return kontrol(r);
}

}  // namespace

bool KontrolKaede(const Beregning& b, bool vis, KontrolRapport& r) {
  r.Nulstil();
  const bool ok = Stamdata(b, r) && KontrollerFortegn(b, 0, r) && KontrollerSammenhaeng(b, 0, r) &&
                  KontrollerDiverse(b, 0, r) && KontrollerVirksomhedsordning(b, VirkKontrol, r) &&
                  Ejendomme(b, r) && Udland(b, r);
  if (!ok && vis) VisFejlMeddelelse(ProgramTitel, r);
  return ok;
}

bool KontrolKaede(const Beregning& b, bool vis) {
  // The details vanish with this local report, so with vis false the caller learns only that
  // something failed.
  KontrolRapport r;
  return KontrolKaede(b, vis, r);
}

VinduesKontrol KontrollerVedForladVindue(const Beregning& b, std::uint8_t omraadeKode) {
  return KontrollerVedForladVindue(b, omraadeKode, omraadeKode);
}

VinduesKontrol KontrollerVedForladVindue(const Beregning& b, std::uint8_t bemaerkningsKode, std::uint8_t omraadeKode) {
  VinduesKontrol v;
  // A remark that sends the user back ends the work here, before any check has run, so Rapport
  // stays unfilled.
  if (!KontrollerFradragsgraenser(b, bemaerkningsKode, v.Bem)) {
    v.Udfald = VinduesUdfald::TilBemaerkning;
    return v;
  }
  constexpr std::uint8_t Virksomhed = 4;
  KontrolRapport& r = v.Rapport;
  const bool ok = omraadeKode == Virksomhed
                      ? KontrollerFortegn(b, Virksomhed, r) && KontrollerRegnskabsFortegn(b, Virksomhed, v.BladNr, r) &&
                            KontrollerSammenhaeng(b, Virksomhed, r) &&
                            KontrollerRegnskabsoplysninger(b, Virksomhed, v.BladNr, r) &&
                            KontrollerVirksomhedsordning(b, VirkKontrol, r)
                      : KontrollerFortegn(b, omraadeKode, r) && KontrollerSammenhaeng(b, omraadeKode, r);
  // Only the answer 1 (Yes) keeps the data; every other code leads back to the failed cell.
  if (!ok) v.Udfald = VisFejlSpoergGem(ProgramTitel, r) == 1 ? VinduesUdfald::GemTrodsFejl : VinduesUdfald::TilFejl;
  return v;
}

}  // namespace quarel::tax_calc
