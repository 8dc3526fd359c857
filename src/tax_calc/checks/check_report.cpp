/*
 * Turns a failed check into a report, a message text and a box on the screen, and gives the checks
 * guarded access to optional services. Texts carry underscores as line-break marks until the whole
 * message is assembled, and are cut by characters, not bytes. The display functions come in pairs,
 * where the one taking a report unpacks it for the one taking single values. The sheet walk builds
 * on the same cell walk as the other checks.
 */
#include "tax_calc/checks/check_report.h"

#include "base/exceptions.h"
#include "base/numbers.h"
#include "base/texts.h"
#include "platform/codec.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/check_cells.h"
#include "tax_calc/checks/check_services.h"

namespace quarel::tax_calc {

std::string Klip(std::string_view tekst, std::size_t n) { return platform::utf8Truncate(tekst, n); }

void KontrolRapport::SaetOmraade(std::string_view omraade) {
  // A text of no more bytes than the capacity has no more characters either.
  const std::size_t bytes =
      omraade.size() <= OmraadeTegn ? omraade.size() : platform::utf8PrefixBytes(omraade, OmraadeTegn);
  Omraade.assign(omraade.substr(0, bytes));
}

// The result is always false, so a check can fail with a single return statement. Area, person and
// column aren't touched here and must be set by the caller.
bool KontrolRapport::Fejl(std::uint16_t nr, std::string_view meddelelse, std::string_view tekst1,
                          std::string_view tekst2) {
  FejlNr = nr;
  Meddelelse = Klip(meddelelse, TekstTegn);
  Tekst1 = Klip(tekst1, TekstTegn);
  Tekst2 = Klip(tekst2, TekstTegn);
  return false;
}

std::string FejlTekstMedEmne(std::string_view titel, std::uint16_t fejlNr, std::string_view omraade,
                             std::string_view emne, std::string_view meddelelse, std::string_view tekst1,
                             std::string_view tekst2) {
  std::string t = Klip(titel, 20);
  t += "__Fejl ";
  t += base::FormatReal(5, 0, false, fejlNr);
  t += "_";
  t += omraade;
  // Each cut applies to the whole text so far. A 20-character title, the error number and the
  // marks take 33 characters, leaving 89 for the area; a shorter title leaves more.
  t = Klip(t, 122);
  t += "_";
  t += emne;
  t = Klip(t, 131);
  t += "__";
  t += meddelelse;
  // When the text before it is full at 131, two line breaks and 64 characters of the message fit.
  // The two texts that follow aren't cut here.
  t = Klip(t, 197);
  t += tekst1;
  t += tekst2;
  // Converting last means that underscores inside the message parts also become breaks, which the
  // business-scheme messages rely on.
  return base::UnderscoreTilLinjeskift(t);
}

std::string FejlMeddelelsesTekst(std::string_view titel, std::uint16_t fejlNr, std::string_view omraade,
                                 std::uint8_t person, std::string_view meddelelse, std::string_view tekst1,
                                 std::string_view tekst2) {
  // "Person 1" is exactly 8 characters. Person 0 gives an empty subject, whose line stays blank.
  return FejlTekstMedEmne(titel, fejlNr, omraade,
                          person != 0 ? Klip("Person " + std::to_string(person), 8) : std::string(), meddelelse,
                          tekst1, tekst2);
}

std::uint8_t SpoergGemTrodsFejl(std::string_view titel, const std::string& fejlTekst) {
  // The failure text has had its underscores converted already, so only the added question needs
  // it.
  const std::string tekst = fejlTekst + base::UnderscoreTilLinjeskift("__Ønskes alligevel gemt?");
  const platform::Answer svar =
      platform::userInteraction().ask(platform::MessageKind::Error, std::string(titel), tekst,
                                      platform::Yes | platform::Cancel, platform::Answer::Cancel);
  switch (svar) {
    case platform::Answer::Yes: return 1;
    case platform::Answer::Cancel: return 3;  // also a box closed without a button
    default: return 0;
  }
}

void VisFejlMeddelelse(std::string_view titel, std::uint16_t fejlNr, std::string_view omraade, std::uint8_t person,
                       std::string_view meddelelse, std::string_view tekst1, std::string_view tekst2) {
  platform::userInteraction().showMessage(
      platform::MessageKind::Error, std::string(titel),
      FejlMeddelelsesTekst(titel, fejlNr, omraade, person, meddelelse, tekst1, tekst2));
}

void VisFejlMeddelelse(std::string_view titel, const KontrolRapport& r) {
  VisFejlMeddelelse(titel, r.FejlNr, r.Omraade, r.Person, r.Meddelelse, r.Tekst1, r.Tekst2);
}

std::uint8_t VisFejlSpoergGem(std::string_view titel, std::uint16_t fejlNr, std::string_view omraade,
                              std::uint8_t person, std::string_view meddelelse, std::string_view tekst1,
                              std::string_view tekst2) {
  return SpoergGemTrodsFejl(titel, FejlMeddelelsesTekst(titel, fejlNr, omraade, person, meddelelse, tekst1, tekst2));
}

std::uint8_t VisFejlSpoergGem(std::string_view titel, const KontrolRapport& r) {
  return VisFejlSpoergGem(titel, r.FejlNr, r.Omraade, r.Person, r.Meddelelse, r.Tekst1, r.Tekst2);
}

bool KontrollerDiverse(const Beregning& b, std::uint8_t /*omraadeKode*/, KontrolRapport& r) {
  r.Nulstil();
  r.SaetOmraade("Diverse");
  return kontrol::GaaCeller(b, r, [](int, int) { return true; });
}

bool kontrol::GaaVirkRegnskBlade(const Beregning& b, std::uint8_t omraadeKode, const char* startOmraade,
                                 std::uint16_t& bladNr, KontrolRapport& r, BladKontrol kontrol) {
  r.Nulstil();
  bladNr = 0;
  r.SaetOmraade(startOmraade);
  const KontrolTjenester& t = b.Kontroltjenester;
  // The column is ignored because a sheet's amounts are kept by person only; a failure is
  // therefore always placed in column 1.
  return GaaCeller(b, r, [&](int p, int) {
    // For other area codes the walk passes, with bladNr 0 and the start area still in the report.
    if (!OmraadeKoerer(omraadeKode, 4)) return true;
    r.SaetOmraade("Virksomhedsbeløb");
    const int antal = AntalVirkRegnskBlade(t);
    for (int n = 1; n <= antal; ++n) {
      // The callback writes the number and message straight into the report, without going through
      // Fejl and its cutting.
      if (kontrol(p, t.HentVirkRegnskBlad(n), r.FejlNr, r.Meddelelse)) continue;
      bladNr = static_cast<std::uint16_t>(n);
      r.Kolonne = 1;
      r.SaetOmraade("Regnskabsoplysninger: Blad " + std::to_string(n));
      return false;
    }
    return true;
  });
}

// --- Services ---

namespace {

// A field that isn't in the sheet's list ends in run error 201, for reading and writing alike.
std::size_t BladPlads(std::uint16_t felt) {
  for (std::size_t i = 0; i < VirkRegnskBlad::Felter.size(); ++i)
    if (VirkRegnskBlad::Felter[i] == felt) return i;
  base::RaiseRunError(201);
}

}  // namespace

// Only the field is looked up; person is used directly as an index, so it must be valid on entry.
double VirkRegnskBlad::Beloeb(std::uint16_t felt, int person) const { return beloeb_[person][BladPlads(felt)]; }

void VirkRegnskBlad::SaetBeloeb(std::uint16_t felt, int person, double beloeb) {
  beloeb_[person][BladPlads(felt)] = beloeb;
}

// Here and in the two functions below, an unset callback counts as no.
bool RegnskabsmodulIBrug(const KontrolTjenester& t) { return t.RegnskabsmodulIBrug && t.RegnskabsmodulIBrug(); }
bool VirksomhedsmodulIBrug(const KontrolTjenester& t) {
  return t.VirksomhedsmodulIBrug && t.VirksomhedsmodulIBrug();
}
bool OverskudsdisponeringUdfoert(const KontrolTjenester& t) {
  return t.OverskudsdisponeringUdfoert && t.OverskudsdisponeringUdfoert();
}
int AntalVirkRegnskBlade(const KontrolTjenester& t) {
  // Both callbacks are required because the sheet walk fetches every counted sheet without testing
  // HentVirkRegnskBlad again; a count of 0 keeps its loop from starting.
  return t.AntalVirkRegnskBlade && t.HentVirkRegnskBlad ? t.AntalVirkRegnskBlade() : 0;
}

}  // namespace quarel::tax_calc
