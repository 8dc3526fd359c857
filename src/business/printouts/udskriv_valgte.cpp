/*
 * Decides which of the chosen printouts are made and in what order. For each person with
 * businesses, UdskrivVirkValgte walks a fixed table of steps and runs those whose choice is set
 * and whose scheme fits. Two of the steps go through UdskrivVirksomheder, which picks the person's
 * businesses and makes the printouts per business.
 */
#include "business/printouts/udskriv_virk.h"

namespace quarel::business::printouts {

namespace {

using P = Persontype;
using V = VirkRecType;

bool Valgt(const VirkModul& m, int p, int n) { return m.Data.KundeRec.PrintBestValg(p, n); }

// One step of a person's printouts: run when any of the choices is set and the person's scheme is the
// one named (0 any scheme). A printout that is not made here has no step.
constexpr unsigned B(int n) { return 1u << n; }
struct Trin {
  unsigned Valg;  // the choices as bits
  int Ordning;
  void (*Udskriv)(int p);
};

// The order here is the print order. The first step covers three choices in one call, so the
// businesses are walked once and each choice is tested again inside.
const Trin kTrin[] = {
    {B(1) | B(2) | B(3), 0, [](int p) { UdskrivVirksomheder(p, 1); }},
    {B(2), 0, [](int p) { UdskrivHovedtal(0, p); }},
    {B(3), kVSO, [](int p) { UdskrivVSOOplysninger(0, p); }},
    {B(4), kKAO, UdskrivKAOOplysninger},
    {B(5), kVSO, UdskrivOverskudsdispVSO},
    {B(5), kKAO, UdskrivOverskudsdispKAO},
    {B(5), kPSL, UdskrivOverskudsdispPSL},
    {B(6), 0, [](int p) { UdskrivVirksomheder(p, 6); }},
    {B(7), kVSO, UdskrivSumskema},
    {B(8), kVSO, UdskrivResultatskema},
    {B(9), kVSO, UdskrivOverskudsdispSkaerm},
    {B(10), kVSO, UdskrivVSOOverblik},
};

}  // namespace

void UdskrivVirkValgte() {
  VirkUdskriftKoersel& k = Koersel();
  const VirkModul& m = *k.Modul;
  k.FoersteUdskrift = true;
  // If only one person has businesses the loop runs for that person; if neither has, it goes from
  // 2 to 1 and prints nothing.
  const int foerste = m.Person(1)[P::PersonHarVirks] ? 1 : 2;
  const int sidste = m.Person(2)[P::PersonHarVirks] ? 2 : 1;
  for (int p = foerste; p <= sidste; ++p) {
    const int ordning = m.Person(p)[P::UseVOiAar];
    for (const Trin& t : kTrin) {
      bool valgt = false;
      for (int n = 1; n <= 10; ++n) valgt = valgt || ((t.Valg & B(n)) != 0 && Valgt(m, p, n));
      if (valgt && (t.Ordning == 0 || t.Ordning == ordning)) t.Udskriv(p);
    }
  }
}

void UdskrivVirksomheder(int p, int mode) {
  const VirkModul& m = *Koersel().Modul;
  const int antal = m.Data.Antal();
  const bool beggeHarVirk = m.Person(1)[P::PersonHarVirks] && m.Person(2)[P::PersonHarVirks];
  for (int b = 1; b <= antal; ++b) {
    const VirkRecType& v = m.Data.Virk(b);
    if (v[V::Driftleder] != p) continue;
    const bool markeret = m.Data.KundeRec.PrintVirkValg(b) == 1;
    // An unmarked business still counts when it is the only one, or one of two while both persons
    // have businesses.
    if (markeret || antal == 1 || (antal == 2 && beggeHarVirk)) {
      if (mode == 1 && Valgt(m, p, 1)) UdskrivStamoplysninger(b);
      if (mode == 6 && v[V::Skema569] == 2) UdskrivVirksomhedsskema(b);
    }
    // Figures per business need an explicit mark and more than one business for the person;
    // otherwise only the person-level steps print them.
    if (!markeret || mode != 1 || m.Person(p)[P::AntalVirk] <= 1) continue;
    if (Valgt(m, p, 2)) UdskrivHovedtal(b, p);
    if (Valgt(m, p, 3) && m.Person(p)[P::UseVOiAar] == kVSO && m.Person(p)[P::Input][InputType::SpecVirk])
      UdskrivVSOOplysninger(b, p);
  }
}

}  // namespace quarel::business::printouts
