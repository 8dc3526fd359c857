/*
 * Maintains a business's property entries and fills the year-end table. Clearing, deleting,
 * searching and checking address an entry by business slot and entry number, and the amounts they
 * move or test come from one shared field list. The year-end part is separate: it only reads each
 * person's surplus disposition and spreads it over fixed row numbers.
 */
#include "business/virk_ejendom.h"

#include "base/texts.h"
#include "business/virk_beregning.h"
#include "platform/codec.h"
#include "tax_calc/checks/check_report.h"

namespace quarel::business {
namespace {

using E = EjdType;
using V = VirkRecType;
using OD = OverDispType;

// Runs parallel to kTekstNr: the amount at an index is checked under the text number at the same
// index, so VEjd2 goes with 103. A new amount needs a place in both.
constexpr DoubleFelt kBeloeb[] = {E::VEjd1, E::VEjd2, E::VEjd3, E::VEjd4,  E::VEjd5, E::VEjd6,
                                  E::VEjd7, E::VEjd8, E::VEjd9, E::VEjd10, E::VEjd11};
constexpr int kTekstNr[] = {101, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112};
constexpr int kEjendomme = 3;

}  // namespace

void NyEjendom(VirkModul& m, int k, int n) {
  Visning<EjdType> e = m.Data.Virk(k).Ejendom(n);
  // Clears the whole group, principle bytes included, so these must be set afterwards.
  e.Nulstil();
  e[E::VPrincip1] = 1;
  e[E::VPrincip2] = 1;
}

void SletEjendom(VirkModul& m, int k, int n) {
  VirkRecType& v = m.Data.Virk(k);
  // Going upwards reads each entry before it is overwritten: deleting 1 moves 2 to 1 and 3 to 2.
  // For entry 3 the loop does not run and the entry is just renewed.
  for (int j = n; j <= kEjendomme - 1; ++j) {
    const Visning<EjdType> til = v.Ejendom(j);
    const KonstVisning<EjdType> fra = v.Ejendom(j + 1);
    // Copied field by field because KopierFra would bring the principle bytes along.
    til[E::VEjdNavn] = fra[E::VEjdNavn];
    for (const DoubleFelt b : kBeloeb) til[b] = fra[b];
  }
  NyEjendom(m, k, kEjendomme);
}

bool EjendomIBrug(const VirkModul& m, int k, int n) {
  const KonstVisning<EjdType> e = m.Data.Virk(k).Ejendom(n);
  if (!base::TrimBlanks(e[E::VEjdNavn]).empty()) return true;
  // A negative amount counts as use too, but the principle bytes do not, so an entry fresh from
  // NyEjendom is not in use.
  for (const DoubleFelt b : kBeloeb)
    if (e[b] != 0.0) return true;
  return false;
}

// The starting entry is itself tested, so a caller going on from a hit passes entry + 1. After
// entry 3 of a business the person runs, that is 4: the inner loop is skipped and the next
// business starts at entry 1. The slot must be at least 1.
bool NaesteEjendomIBrug(const VirkModul& m, int& slot, int& entry, int p) {
  int fra = entry;
  for (int b = slot; b <= m.Data.Antal(); ++b) {
    if (m.Data.Virk(b)[V::Driftleder] != p) continue;
    for (int e = fra; e <= kEjendomme; ++e) {
      if (e >= 1 && EjendomIBrug(m, b, e)) {
        slot = b;
        entry = e;
        return true;
      }
    }
    fra = 1;
  }
  return false;
}

bool KontrollerEjendomIndtastning(const VirkModul& m, int kode, int k, int n, VirkKontrolResultat& r) {
  r = {};
  r.Omraade = "Fortegn";
  if (kode != 0 && kode != 3) return true;
  r.Omraade = "Ejendomsoplysninger";
  SkaermTekster tekster(m);
  const KonstVisning<EjdType> e = m.Data.Virk(k).Ejendom(n);
  for (std::size_t i = 0; i < std::size(kBeloeb); ++i)
    if (KontrollerIkkeNegativ(tekster, kTekstNr[i], e[kBeloeb[i]], r)) return false;
  return true;
}

std::uint8_t BekraeftGemEjendomTrodsFejl(std::string_view titel, std::uint16_t fejlNr, std::string_view omraade,
                                         std::string_view meddelelse, std::string_view tekst2,
                                         std::string_view tekst1, int entry, int k) {
  const std::string emne = entry == 0 && k == 0 ? std::string()
                                                : platform::utf8Truncate("Virk. " + std::to_string(k) + " Ejendom " +
                                                                             std::to_string(entry),
                                                                         17);
  return tax_calc::SpoergGemTrodsFejl(titel,
                                      tax_calc::FejlTekstMedEmne(titel, fejlNr, omraade, emne, tekst1, tekst2, meddelelse));
}

void UltimoSpecRaekker(const VirkModul& m, UltimoTabel& tabel, int foerste, int sidste) {
  // Both columns are cleared, so a person outside the range shows zeros rather than an earlier
  // run's amounts.
  for (auto& kolonne : tabel) kolonne.fill(0.0);
  for (int p = foerste; p <= sidste; ++p) {
    const KonstVisning<OverDispType> od = m.Person(p)[Persontype::OverDisp];
    auto& r = tabel[static_cast<std::size_t>(p - 1)];
    const KonstVisning<OpOvType> priXSkat = od[OD::OPOvPriXSkat];
    const KonstVisning<OpOvType> undskXSkat = od[OD::ModUndskXSkat];
    const KonstVisning<OpOvType> ultFor = od[OD::OPOvUltFor];
    const KonstVisning<OpOvType> ultAfs = od[OD::OPOvUltAfs];
    r[0] = od[OD::ResultAar];
    r[1] = od[OD::HvnRelevantAar];
    r[2] = od[OD::OpsOvsAar];
    // Rows 3 to 9 take the classes 50 down to 25: 1,000 before and 200 deducted gives 800.
    for (std::size_t i = 0; i < 7; ++i) r[3 + i] = priXSkat[kOpOvKlasser[i]] - undskXSkat[kOpOvKlasser[i]];
    r[10] = -od[OD::VRedOpsOvsOmdan];
    r[11] = -od[OD::IndsKtoHaev];
    r[12] = ultFor[OpOvType::OpOvSum] + ultAfs[OpOvType::OpOvSum];
    // The two closing groups alternate, so class 50 fills rows 13 and 14 and class 24.5 rows 27
    // and 28, just before row 29.
    for (std::size_t i = 0; i < 8; ++i) {
      r[13 + 2 * i] = ultFor[kOpOvKlasser[i]];
      r[14 + 2 * i] = ultAfs[kOpOvKlasser[i]];
    }
    r[29] = od[OD::IndsKtoPri];
    r[30] = -od[OD::IndsKtoUNedAfstOmdan];
    r[31] = od[OD::IndsKtoIndskud];
    r[32] = od[OD::IndsKtoHaev];
    // The same field stands negated in row 11 and with its stored sign here and in row 38.
    r[33] = od[OD::VIndsKtoU];
    r[34] = od[OD::ResultAar];
    r[35] = od[OD::IndOpOvHaev];
    r[36] = -od[OD::HvnRelevantAar];
    r[37] = od[OD::VOpSpar];
    r[38] = od[OD::IndsKtoHaev];
  }
}

}  // namespace quarel::business
