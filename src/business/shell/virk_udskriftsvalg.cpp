/*
 * Keeps a working copy of the print choices between the customer record and the screen. LaesValg
 * copies them out of the record, Klik changes the copy and reruns OpdaterValg, and GemValg writes
 * the copy back. ErValgt and Titel read the record and not the copy, so a click counts there only
 * after GemValg; ForberedUdskrift keeps that order. The registered print run is separate from this
 * state and shared by the whole program.
 */
#include "business/shell/virk_udskriftsvalg.h"

#include <algorithm>

#include "base/sys_regi.h"
#include "business/virk_beskeder.h"
#include "platform/codec.h"

namespace quarel::business::shell {

namespace {

using P = Persontype;
using V = VirkRecType;

// The choices by number.
constexpr int kVSOOpl = 3, kKAOOpl = 4, kSkema = 6, kSumSkema = 7, kResultat = 8, kDispSkaerm = 9, kOverblik = 10;

// A local static is constructed at the first call, so a registration made while other static
// objects are still being initialised finds it ready.
VirkUdskrivning& Udskrivning() {
  static VirkUdskrivning u;
  return u;
}

}  // namespace

const char* UdskriftTekst(int n) {
  static constexpr const char* kTekster[] = {"Stamoplysninger",
                                             "Hovedtal",
                                             "VSO-oplysninger",
                                             "KAO-oplysninger",
                                             "Overskudsdisponering",
                                             "Virksomhedsskema",
                                             "Koncentreret sumskema",
                                             "Resultatskema",
                                             "Overskudsdisponering skærm",
                                             "VSO overblik"};
  return n >= 1 && n <= kAntalUdskrifter ? kTekster[n - 1] : "";
}

void VirkUdskriftsvalg::LaesValg(int foerste, int sidste) {
  // Klik returns at once while this is set, so it cannot change a half-filled selection.
  indlaeser_ = true;
  for (int p = 1; p <= 2; ++p) {
    gruppe_[Ix(p)] = p == 1 ? foerste == 1 : sidste == 2;
    for (int n = 1; n <= kAntalUdskrifter; ++n) {
      // SlaaFra only turns boxes off, so this is the one place where a box is allowed again.
      tilladt_[Ix(p)][Ix(n)] = true;
      valgt_[Ix(p)][Ix(n)] = gruppe_[Ix(p)] && m_.Data.KundeRec.PrintBestValg(p, n);
    }
  }
  // Sizes the marks before SaetVirkMarkering indexes them; AntalVirk is read from this size.
  mark_.assign(static_cast<std::size_t>(m_.Data.Antal()), false);
  for (int i = 1; i <= m_.Data.Antal(); ++i) SaetVirkMarkering(i, m_.Data.KundeRec.PrintVirkValg(i));
  indlaeser_ = false;
  const std::string noegle = base::GetAppRegKey("Print");
  Grafik = base::ReadBoolFromRegDB(0, noegle, "Grafik", true);
  NoZero = base::ReadBoolFromRegDB(0, noegle, "NoZero", true);
  OpdaterValg();
}

void VirkUdskriftsvalg::SlaaFra(int p, int n) {
  valgt_[Ix(p)][Ix(n)] = false;
  tilladt_[Ix(p)][Ix(n)] = false;
}

void VirkUdskriftsvalg::OpdaterValg() {
  VKundeType& k = m_.Data.KundeRec;
  const int antal = m_.Data.Antal();
  // A single business is marked whatever was stored. With two businesses and both persons having
  // some, a business is marked when its manager has at least one box on: with Driftleder 2 and one
  // box on for person 2 it gets 1, otherwise 2.
  if (antal == 1) {
    k.PrintVirkValg(1) = 1;
    SaetVirkMarkering(1, 1);
  } else if (antal == 2 && m_.Person(1)[P::PersonHarVirks] && m_.Person(2)[P::PersonHarVirks]) {
    const auto nogen = [&](int p) {
      // Starts at index 1 because printouts are numbered from 1 and slot 0 is unused.
      return std::any_of(valgt_[Ix(p)].begin() + 1, valgt_[Ix(p)].end(), [](bool b) { return b; });
    };
    for (int i = 1; i <= 2; ++i) {
      const int driftleder = m_.Data.Virk(i)[V::Driftleder];
      const std::uint8_t vaerdi = (driftleder == 1 && nogen(1)) || (driftleder == 2 && nogen(2)) ? 1 : 2;
      k.PrintVirkValg(i) = vaerdi;
      SaetVirkMarkering(i, vaerdi);
    }
  }
  for (int p = 1; p <= 2; ++p) {
    if (!m_.Person(p)[P::PersonHarVirks]) {
      gruppe_[Ix(p)] = false;
      continue;
    }
    if (!PersonHarVirkSkema569Er2(m_, p)) SlaaFra(p, kSkema);
    switch (m_.Person(p)[P::UseVOiAar]) {
      case kVSO: SlaaFra(p, kKAOOpl); break;
      case kKAO:
        for (int n : {kVSOOpl, kResultat, kSumSkema, kDispSkaerm, kOverblik}) SlaaFra(p, n);
        break;
      case kPSL:
        for (int n : {kVSOOpl, kKAOOpl, kResultat, kSumSkema, kDispSkaerm, kOverblik}) SlaaFra(p, n);
        break;
      default: break;
    }
  }
}

void VirkUdskriftsvalg::Klik(int p, int n, bool valgt) {
  if (indlaeser_ || !Tilladt(p, n)) return;
  valgt_[Ix(p)][Ix(n)] = valgt;
  OpdaterValg();
}

std::string VirkUdskriftsvalg::VirkTekst(int i) const {
  const auto navn = static_cast<std::string>(m_.Data.Virk(i)[V::VirkNavn]);
  return std::string(mark_[Ix(i) - 1] ? "+" : " ") + "\t" + std::to_string(i) + "\t" + platform::utf8Truncate(navn, 15);
}

// The toggle follows the calls to this method and not the single marks: the first call marks
// everything even if the user has already marked each business by hand.
void VirkUdskriftsvalg::MarkerAlle() {
  alleMarkeret_ = !alleMarkeret_;
  for (int i = 1; i <= AntalVirk(); ++i) {
    SaetVirkMarkering(i, alleMarkeret_ ? 1 : 2);
    m_.Data.KundeRec.PrintVirkValg(i) = alleMarkeret_ ? 1 : 2;
  }
}

void VirkUdskriftsvalg::GemValg() {
  VKundeType& k = m_.Data.KundeRec;
  for (int p = 1; p <= 2; ++p)
    for (int n = 1; n <= kAntalUdskrifter; ++n) k.PrintBestValg(p, n) = valgt_[Ix(p)][Ix(n)];
  // Sets the full range to 2 first, so slots above the current number of businesses keep no mark
  // from earlier.
  for (int i = 1; i <= kMaksVirk; ++i) k.PrintVirkValg(i) = 2;
  for (int i = 1; i <= AntalVirk(); ++i) k.PrintVirkValg(i) = static_cast<std::uint8_t>(VirkMarkering(i));
}

bool VirkUdskriftsvalg::ErValgt() const {
  for (int p = 1; p <= 2; ++p)
    for (int n = 1; n <= kAntalUdskrifter; ++n)
      if (m_.Data.KundeRec.PrintBestValg(p, n)) return true;
  VisInformation("Ingen udskrift valgt.");
  return false;
}

// The printout number is the outer loop, so one chosen for both persons is named once: 1 and 3 for
// person 1 and 3 for person 2 give "Stamoplysninger, VSO-oplysninger".
std::string VirkUdskriftsvalg::Titel() const {
  std::string titel;
  for (int n = 1; n <= kAntalUdskrifter; ++n)
    if (m_.Data.KundeRec.PrintBestValg(1, n) || m_.Data.KundeRec.PrintBestValg(2, n))
      titel += (titel.empty() ? "" : ", ") + std::string(UdskriftTekst(n));
  return titel;
}

// GemValg must come before ErValgt, which reads the record. Options and choices are stored even
// when the result is false.
bool VirkUdskriftsvalg::ForberedUdskrift() {
  const std::string noegle = base::GetAppRegKey("Print");
  base::WriteBoolToRegDB(0, noegle, "Grafik", Grafik);
  base::WriteBoolToRegDB(0, noegle, "NoZero", NoZero);
  GemValg();
  return ErValgt();
}

// The length is fixed at two times ten boxes plus kMaksVirk marks, so two results can be compared
// element by element.
std::vector<std::uint8_t> PrintValg(const VKundeType& k) {
  std::vector<std::uint8_t> v;
  for (int p = 1; p <= 2; ++p)
    for (int n = 1; n <= kAntalUdskrifter; ++n) v.push_back(k.PrintBestValg(p, n) ? 1 : 0);
  for (int i = 1; i <= kMaksVirk; ++i) v.push_back(k.PrintVirkValg(i));
  return v;
}

void RegistrerVirkUdskrivning(VirkUdskrivning udskrivning) { Udskrivning() = std::move(udskrivning); }

// Null while the stored function is empty. The pointer leads to the shared slot, so a later
// registration changes what it calls.
const VirkUdskrivning* FindVirkUdskrivning() { return Udskrivning() ? &Udskrivning() : nullptr; }

}  // namespace quarel::business::shell
