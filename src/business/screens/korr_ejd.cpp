/*
 * Walks the properties in use one at a time and sums the correction of each under a principle.
 * slot_ and entry_ name the property shown; Beregn turns its fields into the three columns, and
 * VisKnapper preselects the principle from the entry. GetData then adds row 7 of the chosen column
 * to total_ and, for some kinds, records the principle. Naeste, AutoKorrektion and Ok differ in
 * how far they walk, but all go through PrincipValgt and GetData.
 */
#include "business/screens/korr_ejd.h"

#include "business/virk_ejendom.h"
#include "platform/user_interaction.h"

namespace quarel::business::screens {
namespace {

using P = Persontype;
using V = VirkRecType;
using E = EjdType;
using shell::kBeloebRaekke;
using shell::kResultatRaekke;

constexpr int kEjendomme = 3;

}  // namespace

KorrEjdSkaerm::KorrEjdSkaerm(shell::VirkHoved& hoved, int slot, int person, KorrektionsArt art, bool enVirk)
    : VirkGitterSkaerm(hoved, SkaermNr::VSO, 2800, 3), slot_(slot), person_(person), art_(art), enVirk_(enVirk) {
  int s = slot_, e = 1;
  bool fundet = false;
  if (enVirk_) {
    // The loop steps e once more after a hit, and the decrement below takes that back: a hit at 2
    // leaves the loop with e = 3 and ends as 2.
    for (e = 1; e <= kEjendomme && !fundet; ++e) fundet = EjendomIBrug(Modul(), s, e);
    --e;
  } else {
    fundet = NaesteEjendomIBrug(Modul(), s, e, person_);
  }
  // With no property in use the screen still needs an entry to read, so it falls back to entry 1
  // of the given business, or of business 1 when walking the person's businesses.
  slot_ = fundet ? s : (enVirk_ ? slot_ : 1);
  entry_ = fundet ? e : 1;
  Beregn();
}

std::string KorrEjdSkaerm::VirkTekst() const {
  return "Virksomhedens navn og nr.: " + std::string(Modul().Data.Virk(slot_)[V::VirkNavn]) + " - " +
         std::to_string(slot_);
}

std::string KorrEjdSkaerm::EjendomTekst() const {
  return "Ejendommens navn: " + std::string(Modul().Data.Virk(slot_).Ejendom(entry_)[E::VEjdNavn]);
}

void KorrEjdSkaerm::BygRaekker() {
  const int a = static_cast<int>(art_);
  TilfoejRaekke(a == 3 ? 114 : 113, kBeloebRaekke, 1);
  TilfoejRaekke(101, kBeloebRaekke, 2);
  TilfoejRaekke(102, kBeloebRaekke, 3);
  TilfoejRaekke(a == 1 ? 106 : a == 2 ? 117 : 116, kBeloebRaekke, 4);
  TilfoejRaekke(0, kResultatRaekke, 5);
  TilfoejRaekke(a == 2 ? 111 : 110, kBeloebRaekke, 6);
  TilfoejRaekke(115, kResultatRaekke, 7);
}

void KorrEjdSkaerm::BygKolonner() {
  const bool indskud = art_ == KorrektionsArt::Indskudskonto;
  Grid().SetHeading(0, "KORREKTION TIL EJENDOM");
  Grid().SetHeading(1, indskud ? " Kontant\n ejd. vurd." : " 18. alm.\n vurdering");
  Grid().SetHeading(2, " Kontant\n ansk. sum.");
  Grid().SetHeading(3, " Tidligere\n anv. værdi");
  Grid().SetColumnHidden(3, !indskud);
  AlmVurdering.Tekst = indskud ? "Kontant ejd. vurd." : "18. alm. vurdering";
  KontantAnskaffelse.Tekst = "Kontant ansk. sum";
  TotaltAfstaaet.Tekst = "Totalt afstået";
  VisKnapper();
}

// Reads the computed columns and not the record, so Beregn must have run for the current slot_ and
// entry_ before the grid is shown.
double KorrEjdSkaerm::Hent(const Raekke& r, int col) const {
  return kolonner_[static_cast<std::size_t>(col - 1)][static_cast<std::size_t>(r.Element - 1)];
}

bool KorrEjdSkaerm::TotaltAfstaaetVirk() const {
  const V& v = Modul().Data.Virk(slot_);
  return v[V::SolgtiAar] && v[V::SolgtDel] == 100;
}

// Index 0 to 6 is row 1 to 7: row 5 is the value under the principle, row 6 the value it is held
// against and row 7 the difference. In column 2, amounts of 1000 and 200 less 150 give 1050 in row
// 5; against 900 in row 6 the correction is 150. Column 3 is filled for the deposit account only
// and is otherwise zero.
void KorrEjdSkaerm::Beregn() {
  const KonstVisning<EjdType> e = Modul().Data.Virk(slot_).Ejendom(entry_);
  Kolonne a{}, b{}, c{};
  switch (art_) {
    case KorrektionsArt::AfkastUltimo:
      a[0] = e[E::VEjd7];
      a[2] = e[E::VEjd3] + e[E::VEjd4];
      b[1] = e[E::VEjd1];
      b[2] = e[E::VEjd2] + e[E::VEjd3] + e[E::VEjd4];
      b[3] = e[E::VEjd5] + e[E::VEjd6];
      a[4] = a[0] + a[1] + a[2];
      a[5] = b[5] = e[E::VEjd10];
      break;
    case KorrektionsArt::Indskudskonto:
      a[0] = e[E::VEjd8];
      b[1] = e[E::VEjd1];
      b[2] = e[E::VEjd2] + e[E::VEjd3];
      b[3] = e[E::VEjd5];
      a[4] = a[0] + a[1] + a[2] - a[3];
      a[5] = b[5] = e[E::VEjd9];
      c[4] = e[E::VEjd11];
      c[5] = e[E::VEjd9];
      break;
    default:
      a[0] = e[E::VEjd7];
      a[2] = e[E::VEjd3];
      b[1] = e[E::VEjd1];
      b[2] = e[E::VEjd2] + e[E::VEjd3];
      b[3] = e[E::VEjd5];
      a[4] = a[0] + a[1] + a[2];
      a[5] = b[5] = e[E::VEjd9];
      break;
  }
  b[4] = b[0] + b[1] + b[2] - b[3];
  for (Kolonne* k : {&a, &b, &c}) (*k)[6] = (*k)[4] - (*k)[5];
  kolonner_ = {a, b, c};
}

void KorrEjdSkaerm::VisEjendom() {
  VisKnapper();
  Vis();
}

void KorrEjdSkaerm::VisKnapper() {
  Beregn();
  const KonstVisning<EjdType> e = Modul().Data.Virk(slot_).Ejendom(entry_);
  const std::uint8_t afkast = e[E::VPrincip1];
  const std::uint8_t indskud = e[E::VPrincip2];
  // Only a stored 1 means the public valuation; an entry with no principle yet, 0, preselects the
  // cash acquisition sum.
  const auto efter = [](std::uint8_t p) { return p == 1 ? Princip::AlmVurdering : Princip::KontantAnskaffelse; };
  AlmVurdering.Synlig = KontantAnskaffelse.Synlig = true;
  AlmVurdering.Aktiv = KontantAnskaffelse.Aktiv = true;
  TotaltAfstaaet.Synlig = TotaltAfstaaet.Aktiv = false;
  switch (art_) {
    case KorrektionsArt::AfkastUltimo:
      // The principle of the start holds for the end; a business disposed of
      // in full may leave the property out.
      AlmVurdering.Aktiv = KontantAnskaffelse.Aktiv = false;
      Valgt = efter(afkast);
      if (TotaltAfstaaetVirk()) {
        Valgt = Princip::TotaltAfstaaet;
        (afkast == 1 ? AlmVurdering : KontantAnskaffelse).Aktiv = true;
        TotaltAfstaaet.Synlig = TotaltAfstaaet.Aktiv = true;
      }
      break;
    case KorrektionsArt::Indskudskonto: {
      Valgt = efter(indskud);
      const KonstVisning<P> person = Modul().Person(person_);
      // Here GetData takes column 3 whatever is checked, so there is nothing to choose. Valgt
      // stays set, which lets PrincipValgt pass.
      if (person[P::UseVOExAar] != kVSO && person[P::UseVO5ExAar])
        AlmVurdering.Synlig = KontantAnskaffelse.Synlig = false;
      break;
    }
    default: Valgt = efter(afkast); break;
  }
  // Copies, so that looking ahead for the button does not move the screen to the next property.
  int s = slot_, n = entry_;
  naesteAktiv_ = !auto_ && FindNaeste(s, n);
}

// slot and entry are changed only on a hit. After entry 3 the search over the person's businesses
// starts at entry 4, which is past the last property of that business.
bool KorrEjdSkaerm::FindNaeste(int& slot, int& entry) const {
  if (enVirk_) {
    for (int e = entry + 1; e <= kEjendomme; ++e)
      if (EjendomIBrug(Modul(), slot, e)) {
        entry = e;
        return true;
      }
    return false;
  }
  int s = slot, e = entry + 1;
  if (!NaesteEjendomIBrug(Modul(), s, e, person_)) return false;
  slot = s;
  entry = e;
  return true;
}

bool KorrEjdSkaerm::PrincipValgt() const {
  const bool ok = art_ == KorrektionsArt::AfkastUltimo && TotaltAfstaaetVirk()
                      ? Valgt != Princip::Ingen
                      : Valgt == Princip::AlmVurdering || Valgt == Princip::KontantAnskaffelse;
  if (!ok)
    platform::userInteraction().showMessage(platform::MessageKind::Error, "",
                                            "Der skal vælges et princip for korrektion.");
  return ok;
}

void KorrEjdSkaerm::GetData() {
  Visning<EjdType> e = Modul().Data.Virk(slot_).Ejendom(entry_);
  const bool alm = Valgt == Princip::AlmVurdering;
  const Kolonne* valgt = nullptr;
  switch (art_) {
    case KorrektionsArt::AfkastUltimo:
      if (TotaltAfstaaetVirk() && Valgt == Princip::TotaltAfstaaet) return;
      // For the end of the year the column follows the principle stored in the entry, not Valgt,
      // so under AutoKorrektion each property keeps its own principle.
      valgt = &kolonner_[e[E::VPrincip1] == 1 ? 0 : 1];
      break;
    case KorrektionsArt::Indskudskonto: {
      const KonstVisning<P> person = Modul().Person(person_);
      if (person[P::UseVOExAar] != kVSO && person[P::UseVO5ExAar]) {
        valgt = &kolonner_[2];
      } else {
        e[E::VPrincip2] = static_cast<std::uint8_t>(alm ? 1 : 2);
        valgt = &kolonner_[alm ? 0 : 1];
      }
      break;
    }
    default:
      e[E::VPrincip1] = static_cast<std::uint8_t>(alm ? 1 : 2);
      valgt = &kolonner_[alm ? 0 : 1];
      break;
  }
  total_ += (*valgt)[6];
}

// VisEjendom sets Valgt again from the next property's entry, so a choice made here is not carried
// over as it is in AutoKorrektion.
bool KorrEjdSkaerm::Naeste() {
  if (!PrincipValgt()) return false;
  GetData();
  int s = slot_, n = entry_;
  if (FindNaeste(s, n)) {
    slot_ = s;
    entry_ = n;
  }
  VisEjendom();
  return true;
}

// Goes on from the property shown, so those already applied with Naeste are not counted twice. The
// loop calls Beregn but not VisKnapper, which would replace the user's choice in Valgt. Beregn
// must come before GetData, or the previous property's columns would be added.
bool KorrEjdSkaerm::AutoKorrektion() {
  if (!PrincipValgt()) return false;
  auto_ = true;
  naesteAktiv_ = false;
  for (;;) {
    for (int n = entry_; n <= kEjendomme; ++n) {
      if (!EjendomIBrug(Modul(), slot_, n)) continue;
      entry_ = n;
      Beregn();
      GetData();
    }
    if (enVirk_) break;
    int s = slot_ + 1, e = 1;
    if (!NaesteEjendomIBrug(Modul(), s, e, person_)) break;
    slot_ = s;
    entry_ = e;
  }
  Beregn();
  Vis();
  return true;
}

bool KorrEjdSkaerm::Ok() {
  // AutoKorrektion has already added the last property; applying it here would count it twice.
  if (auto_) return true;
  int s = slot_, n = entry_;
  if (FindNaeste(s, n)) {
    Naeste();
    return false;
  }
  if (!PrincipValgt()) return false;
  GetData();
  return true;
}

bool KorrEjdSkaerm::Annuller() {
  if (total_ <= 0) return true;
  return platform::userInteraction().ask(
             platform::MessageKind::Warning, "", "Ønskes afslutning uden beregning af korrektion til ejendom?",
             platform::Ok | platform::Cancel, platform::Answer::Cancel) == platform::Answer::Ok;
}

}  // namespace quarel::business::screens
