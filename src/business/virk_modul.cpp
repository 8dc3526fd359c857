/*
 * Sets up the customer record and answers questions about civil status, schemes and businesses
 * from the one VirkModul passed in. Civil status is read in two ways: some predicates go straight
 * to the master data, others read m.Flag. SaetCivilstandFlag must therefore run first, and again
 * after the master data or parameters change, or the flag readers answer from old values. Several
 * questions about one person's businesses go through hverVirk, which stops at the first business
 * failing the test.
 */
#include "business/virk_modul.h"

#include <algorithm>

#include "base/dates.h"
#include "base/numbers.h"
#include "business/virk_tal.h"

namespace quarel::business {
namespace {

using V = VirkRecType;
using P = Persontype;

// Master-data codes.
constexpr std::uint8_t kGift = 1, kUgift = 2, kSamboende = 3;
// The code is one above the person's number (2 for person 1, 3 for person 2), so it cannot serve
// as a person index.
constexpr std::uint8_t kDoedPerson1 = 2, kDoedPerson2 = 3;
constexpr std::uint8_t kSkiftetBo = 1;

// Calls f for every business run by person p, in slot order, until f answers false; answers whether it
// ran to the end.
template <class F>
bool hverVirk(const VirkModul& m, int p, F f) {
  for (int slot = 1; slot <= m.Data.Antal(); ++slot) {
    const VirkRecType& v = m.Data.Virk(slot);
    // Other people's businesses are skipped, so a person who runs none gets true; callers needing
    // at least one must test for that themselves.
    if (v[V::Driftleder] == p && !f(v)) return false;
  }
  return true;
}


}  // namespace

// ---- the customer record

void InitKundeRecord(VirkModul& m, bool ny, std::string_view navn) {
  VKundeType& k = m.Data.KundeRec;
  if (ny) k.Clear();
  k.SaetKundeNavn(navn);
  k[VKundeType::OprOpr] = m.Operatoer;
  k[VKundeType::RetOpr] = m.Operatoer;
  const base::DayNo idag = base::TodayDayNo();
  k[VKundeType::OprDato] = idag;
  k[VKundeType::RetDato] = idag;
  // Runs for an existing customer too: person 2's part is reset and person 1's OverDisp.VMedArb
  // cleared, while the rest of person 1 stays.
  InitPerson(m, 2);
  if (ny) {
    k[VKundeType::CurrUnikNr] = 1;
    m.Person(1)[P::UseVOiAar] = kVSO;
    m.Person(1)[P::UseVOExAar] = kVSO;
    for (int slot = 1; slot <= kMaksVirk; ++slot) k.PrintVirkValg(slot) = 2;
  }
}

void InitPerson(VirkModul& m, int p) {
  Visning<Persontype> person = m.Person(p);
  person.Nulstil();
  person[P::UseVOiAar] = kVSO;
  person[P::UseVOExAar] = kVSO;
  for (int n = 1; n <= 10; ++n) m.Data.KundeRec.PrintBestValg(p, n) = false;
  // 3 - p turns 1 into 2 and 2 into 1, so p must be 1 or 2.
  m.Person(3 - p)[P::OverDisp][OverDispType::VMedArb] = 0.0;
}

// ---- civil status

bool SaetCivilstandFlag(VirkModul& m, const tax_calc::BeregnParamRec& param) {
  const std::uint8_t civilSt = m.Stamdata.CivilSt();
  CivilstandFlag& f = m.Flag;
  f.ErGift = civilSt == kGift;
  f.ErUgift = civilSt == kUgift;
  f.ErSamboende = civilSt == kSamboende;
  f.ErSamlevende = m.Stamdata.SamlevAegte();
  int overlevende = 0;
  f.SkiftetBoMedOverlevende = SkiftetBoOverlevende(m, overlevende);
  f.UskiftetBoDoedsfald = param.Doedsfald != 0 && param.UskiftetBo != 0;
  return f.UskiftetBoDoedsfald;
}

// Reads the master data, not the flags, because SaetCivilstandFlag calls it while filling them.
// Death code 2 gives survivor 2 and code 3 gives survivor 1; on false, overlevende is 0.
bool SkiftetBoOverlevende(const VirkModul& m, int& overlevende) {
  overlevende = 0;
  if (m.Stamdata.CivilSt() == kUgift || m.Stamdata.DodSkifte() != kSkiftetBo) return false;
  const std::uint8_t doed = m.Stamdata.DodPerson();
  if (doed != kDoedPerson1 && doed != kDoedPerson2) return false;
  overlevende = doed == kDoedPerson1 ? 2 : 1;
  return true;
}

Personer PersonInterval(const VirkModul& m) {
  if (m.Stamdata.CivilSt() == kUgift) return {1, 1};
  int overlevende = 0;
  if (SkiftetBoOverlevende(m, overlevende)) return {overlevende, overlevende};
  return {1, 2};
}

// Counts by civil status alone: a married customer with a divided estate gives 2 here, although
// PersonInterval then holds just the survivor.
int AntalPersonerVirk(const VirkModul& m) { return m.Flag.ErGift || m.Flag.ErSamboende ? 2 : 1; }

std::string PersonNavn(const VirkModul& m, int p) { return p == 1 || p == 2 ? m.Stamdata.Navn(p) : std::string(); }

bool SamlevendeAegtefaeller(const VirkModul& m) {
  const CivilstandFlag& f = m.Flag;
  return f.ErGift && f.ErSamlevende && !f.UskiftetBoDoedsfald && !f.SkiftetBoMedOverlevende && !f.ErUgift &&
         !f.ErSamboende;
}

// Wider than SamlevendeAegtefaeller: a divided estate with a survivor qualifies even when
// ErSamlevende is false.
bool AegtefaelleReglerGaelder(const VirkModul& m) {
  const CivilstandFlag& f = m.Flag;
  return !f.ErUgift && !f.ErSamboende &&
         (f.SkiftetBoMedOverlevende || (f.ErGift && f.ErSamlevende && !f.UskiftetBoDoedsfald));
}

bool BeggePersonerHarVirk(const VirkModul& m) {
  return (m.Flag.ErGift || m.Flag.ErSamboende) && !m.Flag.UskiftetBoDoedsfald && m.Person(1)[P::PersonHarVirks] &&
         m.Person(2)[P::PersonHarVirks];
}

// ---- persons and schemes

Personer PersonerMedVirk(const VirkModul& m) {
  // The bounds cross when neither person has a business, giving 2..1, so an ascending loop does
  // nothing. Only person 2 gives 2..2. Civil status is not consulted.
  return {m.Person(1)[P::PersonHarVirks] ? 1 : 2, m.Person(2)[P::PersonHarVirks] ? 2 : 1};
}

bool PersonerMedOrdning(const VirkModul& m, std::uint8_t k, Personer& iv) {
  iv = {};
  const Personer interval = PersonInterval(m);
  for (int p = interval.Foerste; p <= interval.Sidste; ++p) {
    if (m.Person(p)[P::UseVOiAar] != k || !m.Person(p)[P::PersonHarVirks]) continue;
    // Foerste is set once and Sidste moves along: with 1..2 processed and only person 2 on scheme
    // k, the result is 2..2.
    if (iv.Foerste == 0) iv.Foerste = p;
    iv.Sidste = p;
  }
  return iv.Foerste != 0;
}

bool PersonerMedVSO(const VirkModul& m, Personer& iv) { return PersonerMedOrdning(m, kVSO, iv); }
bool PersonerMedKAO(const VirkModul& m, Personer& iv) { return PersonerMedOrdning(m, kKAO, iv); }
bool PersonerMedPSL(const VirkModul& m, Personer& iv) { return PersonerMedOrdning(m, kPSL, iv); }

bool PersonBrugerKAO(const VirkModul& m, int p) {
  return m.Person(p)[P::UseVOiAar] == kKAO && m.Person(p)[P::PersonHarVirks];
}

bool AegtefaelleMedPSL(const VirkModul& m, int p) {
  return SamlevendeAegtefaeller(m) && m.Person(p)[P::UseVOiAar] == kPSL && m.Person(p)[P::PersonHarVirks];
}

// A person without businesses does not hold the answer back, so it is true when neither has any.
bool OverskudsdispositionGennemfoert(const VirkModul& m) {
  for (int p = 1; p <= 2; ++p)
    if (m.Person(p)[P::PersonHarVirks] && !m.Person(p)[P::OverDispOK]) return false;
  return true;
}

// ---- businesses

bool HarVirk(const VirkModul& m) {
  return m.Data.Antal() >= 1 && !static_cast<std::string>(m.Data.Virk(1)[V::VirkNavn]).empty();
}

int FoersteVirkForPerson(const VirkModul& m, int p) {
  for (int slot = 1; slot <= m.Data.Antal(); ++slot)
    if (m.Data.Virk(slot)[V::Driftleder] == p) return slot;
  return 0;
}

bool NogenVirkSkema569Er2(const VirkModul& m) {
  for (int slot = 1; slot <= m.Data.Antal(); ++slot)
    if (m.Data.Virk(slot)[V::Skema569] == 2) return true;
  return false;
}

bool PersonHarVirkSkema569Er2(const VirkModul& m, int p) {
  // The test is inverted: the walk breaks off at the first business with value 2, and that false
  // becomes true here.
  return !hverVirk(m, p, [](const VirkRecType& v) { return v[V::Skema569] != 2; });
}

bool NogenUdenlandskVirk(const VirkModul& m) {
  for (int slot = 1; slot <= m.Data.Antal(); ++slot)
    if (m.Data.Virk(slot)[V::Udenlandsk]) return true;
  return false;
}

bool VirkSkema569Udfyldt(const VirkRecType& v) {
  if (v[V::Skema569] != 2) return false;
  const KonstVisning<S569Type> s = v[V::S569];
  if (!nul(s[S569Type::KapitalPost1])) return true;
  // Items 1 and 3 to 8 are tested; number 2 is not.
  for (int n = 3; n <= 8; ++n)
    if (!nul(s[S569Type::KapitalPost(n)])) return true;
  return false;
}

bool PersonAlleVirkSkema569Udfyldt(const VirkModul& m, int p) { return hverVirk(m, p, VirkSkema569Udfyldt); }

bool AlleVirkOmdannet(const VirkModul& m, int p) {
  // Without this guard a person with no businesses would count as having converted them all, since
  // hverVirk answers true on an empty walk.
  if (m.Person(p)[P::AntalVirk] == 0) return false;
  return hverVirk(m, p, [](const VirkRecType& v) { return v[V::Omdannet] && v[V::OmdanDel] >= 100.0; });
}

bool AlleVirkSolgt(const VirkModul& m, int p) {
  if (m.Person(p)[P::AntalVirk] == 0) return false;
  return hverVirk(m, p, [](const VirkRecType& v) { return v[V::SolgtiAar] && v[V::SolgtDel] >= 100.0; });
}

// Needs both kinds of disposal among the person's businesses, though not in the same one. One
// business 60 converted and 40 sold passes, as does one fully converted beside one fully sold; if
// all are only sold, the answer is false.
bool AlleVirkAfstaaet(const VirkModul& m, int p) {
  if (m.Person(p)[P::AntalVirk] < 1) return false;
  bool omdannet = false, solgt = false;
  const bool alle = hverVirk(m, p, [&](const VirkRecType& v) {
    omdannet = omdannet || v[V::Omdannet];
    solgt = solgt || v[V::SolgtiAar];
    return v[V::OmdanDel] + v[V::SolgtDel] >= 100.0;
  });
  return alle && omdannet && solgt;
}

bool DelvisEjetAfAegtefaelle(const VirkModul& m, int p) {
  return !hverVirk(m, p, [p](const VirkRecType& v) {
    // EjerAndel1 is person 1's percentage, so full ownership is 100 for person 1 but 0 for person
    // 2. A business run by person 2 with EjerAndel1 at 25 makes the answer true.
    const double andel = v[V::EjerAndel1];
    return p == 1 ? andel >= 100.0 : andel <= 0.0;
  });
}

bool VirkStamdataAendret(const VirkModul& m, const std::vector<VirkRecType>& gemte) {
  for (int slot = 1; slot <= m.Data.Antal(); ++slot) {
    // Slots count from 1 and the copies from 0; testing the size first keeps the index in range.
    // With three slots and two copies, slot 3 answers true.
    if (static_cast<std::size_t>(slot) > gemte.size()) return true;
    const VirkRecType& a = m.Data.Virk(slot);
    const VirkRecType& b = gemte[static_cast<std::size_t>(slot - 1)];
    // Values are compared exactly, without tolerance. A field left out of this list can change
    // unnoticed, so a new master-data field must be added here.
    if (a[V::VirkNavn] != b[V::VirkNavn] || a[V::Udenlandsk] != b[V::Udenlandsk] || a[V::NyVirk] != b[V::NyVirk] ||
        a[V::EjerAndel1] != b[V::EjerAndel1] || a[V::Driftleder] != b[V::Driftleder] ||
        a[V::Skema569] != b[V::Skema569] || a[V::SolgtiAar] != b[V::SolgtiAar] || a[V::SolgtDel] != b[V::SolgtDel] ||
        a[V::AntMdiAar] != b[V::AntMdiAar] || a[V::AdskPriv] != b[V::AdskPriv] || a[V::KtVed] != b[V::KtVed] ||
        a[V::Omdannet] != b[V::Omdannet] || a[V::OmdanDel] != b[V::OmdanDel] ||
        a[V::OmdanNedOpsOvs] != b[V::OmdanNedOpsOvs] || a[V::OmdanKtVed] != b[V::OmdanKtVed] ||
        a[V::OmdanAfkGrund] != b[V::OmdanAfkGrund])
      return true;
  }
  return false;
}

}  // namespace quarel::business
