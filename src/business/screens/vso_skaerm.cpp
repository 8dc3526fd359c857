/*
 * Shows and stores the VSO figures in two grid screens built from one row table: one column per
 * person, or one page per business of a single person with that person's total beside it. Cells
 * are written straight into the module's records through an element number that maps to a field.
 * NySpecifikation opens the per-business screen, which first copies the figures it may change;
 * AfslutVsoVirk turns its closing into accepted, rejected or stay open, and TagSpecifikation keeps
 * or restores the figures accordingly. While a person's SpecVirk mark is set, that person's column
 * is locked in the first screen.
 */
#include "business/screens/vso_skaerm.h"

#include <cmath>
#include <cstring>

#include "base/numbers.h"
#include "business/virk_beregning.h"
#include "business/virk_blok.h"
#include "business/virk_beskeder.h"
#include "business/virk_ejendom.h"
#include "business/virk_vso_indtastning.h"
#include "platform/codec.h"
#include "platform/user_interaction.h"

namespace quarel::business::screens {
namespace {

using P = Persontype;
using I = InputType;
using V = VirkRecType;
using VO = VSOOplType;
using shell::kBeloebRaekke;
using shell::kInputRaekke;
using shell::kOverskrift;
using shell::kResultatRaekke;

// The fields of the VSO figures by element number (1-based).
constexpr std::array<DoubleFelt, 34> kFelter{
    VO::IndsKtoP1,   VO::IndsKtoP2,       VO::IndsKtoP3,       VO::IndsKtoP4,         VO::IndsKtoP5,
    VO::IndsKtoP6,   VO::IndsKtoBerGrP,   VO::AfkGrP1,         VO::AfkGrP2,           VO::AfkastGrP,
    VO::FinAkt,      VO::AfkastGrPAegtef, VO::IndktoUExAar,    VO::KorrEjd,           VO::IndKonj,
    VO::IndsKtoFReg, VO::RegNegIndsKto,   VO::RegIndsKto,      VO::VIndskud,          VO::VHaevn,
    VO::VPrvAndel,   VO::VHaevnTotal,     VO::VAfkast1,        VO::VAfkast2,          VO::VAfkast3,
    VO::VAfkast4,    VO::VAfkast5,        VO::VBeregnGr,       VO::VEjendom,          VO::VAfkastU,
    VO::VHensat,     VO::FinAktU,         VO::Sikkerhed10Juni, VO::SikkerhedFra11Juni};
// Two rows show a value of their own: the basis for the deposit account (0
// after a year on the scheme) and the subscriptions and gifts of the key
// figures.
constexpr int kGrundlag = 100;
// Both numbers lie above the 34 field elements, so Element < kGrundlag is the test for a row that
// has a field to store into.
constexpr int kKontOgGaver = 101;

// Finds the element number by comparing offsets, so the table below can name fields and not
// positions: E(VO::IndsKtoP1) is 1 and E(VO::FinAktU) is 32. Reordering kFelter renumbers the rows
// with it.
constexpr int E(DoubleFelt f) {
  for (std::size_t i = 0; i < kFelter.size(); ++i)
    if (kFelter[i].off == f.off) return static_cast<int>(i) + 1;
  // 0 is also the element of the headings, which have no field; Felt must not be called with it.
  return 0;
}

// Both screens build their rows from this table, in this order. The text number is also the key
// for the locks, the corrections and the cursor position after a sum question, so changing one
// here means changing those switches and constants too.
constexpr RaekkeSkabelon kRaekker[] = {{201, kOverskrift, 600, 0},
                                       {203, kInputRaekke, 600, E(VO::IndsKtoP1)},
                                       {204, kInputRaekke, 600, E(VO::IndsKtoP2)},
                                       {205, kInputRaekke, 600, E(VO::IndsKtoP3)},
                                       {207, kInputRaekke, 600, E(VO::IndsKtoP4)},
                                       {208, kInputRaekke, 600, E(VO::IndsKtoP5)},
                                       {209, kInputRaekke, 600, E(VO::IndsKtoP6)},
                                       {210, kResultatRaekke, 600, E(VO::IndsKtoBerGrP)},
                                       {211, kOverskrift, 602, 0},
                                       {212, kBeloebRaekke, 602, E(VO::AfkGrP1)},
                                       {213, kInputRaekke, 602, E(VO::AfkGrP2)},
                                       {214, kResultatRaekke, 602, E(VO::AfkastGrP)},
                                       {215, kInputRaekke, 602, E(VO::FinAkt)},
                                       {250, kInputRaekke, 602, E(VO::AfkastGrPAegtef)},
                                       {216, kOverskrift, 601, 0},
                                       {217, kInputRaekke, 601, E(VO::IndktoUExAar)},
                                       {218, kBeloebRaekke, 601, kGrundlag},
                                       {219, kInputRaekke, 601, E(VO::KorrEjd)},
                                       {221, kInputRaekke, 601, E(VO::IndKonj)},
                                       {222, kResultatRaekke, 601, E(VO::IndsKtoFReg)},
                                       {223, kInputRaekke, 601, E(VO::RegNegIndsKto)},
                                       {224, kResultatRaekke, 601, E(VO::RegIndsKto)},
                                       {230, kOverskrift, 604, 0},
                                       {231, kInputRaekke, 604, E(VO::VIndskud)},
                                       {232, kOverskrift, 604, 0},
                                       {233, kInputRaekke, 604, E(VO::VHaevn)},
                                       {234, kBeloebRaekke, 604, kKontOgGaver},
                                       {235, kInputRaekke, 604, E(VO::VPrvAndel)},
                                       {237, kResultatRaekke, 604, E(VO::VHaevnTotal)},
                                       {260, kOverskrift, 604, 0},
                                       {261, kInputRaekke, 604, E(VO::Sikkerhed10Juni)},
                                       {262, kInputRaekke, 604, E(VO::SikkerhedFra11Juni)},
                                       {238, kOverskrift, 605, 0},
                                       {239, kBeloebRaekke, 605, E(VO::VAfkast1)},
                                       {240, kBeloebRaekke, 605, E(VO::VAfkast2)},
                                       {242, kInputRaekke, 605, E(VO::VAfkast3)},
                                       {243, kInputRaekke, 605, E(VO::VAfkast4)},
                                       {244, kInputRaekke, 605, E(VO::VAfkast5)},
                                       {245, kResultatRaekke, 605, E(VO::VBeregnGr)},
                                       {246, kInputRaekke, 605, E(VO::VEjendom)},
                                       {247, kResultatRaekke, 605, E(VO::VAfkastU)},
                                       {248, kBeloebRaekke, 605, E(VO::VHensat)},
                                       {249, kInputRaekke, 605, E(VO::FinAktU)}};
// Stops the build when a row is added or dropped without this count being changed along with it.
static_assert(std::size(kRaekker) == 43);

// The rows that differ between the two screens: VsoVirkSkaerm::BygRaekker swaps their types, and
// each has a lock rule of its own where it is an input row.
constexpr int kSpouseTekst = 250;
constexpr int kHensatTekst = 248;

// Reverses E. The element must be 1 to 34: 0, 100 and 101 would index outside the table, so
// VisVaerdi and the Gemmes overrides sort out the last two.
DoubleFelt Felt(int element) { return kFelter[static_cast<std::size_t>(element - 1)]; }

// The lock of an input row by last year's scheme, alike for a person and a
// business: open (true), locked, or the row's own rule (nullopt).
std::optional<bool> AabenEfterSidsteAar(int tekst, std::uint8_t sidsteAar, double indsKtoFReg) {
  // After a year on kKAO, for example, 204, 205 and 217 are locked, 219 and 221 are open, and 223
  // is open only if IndsKtoFReg is negative. After kVSO it is the reverse for the first four, and
  // 221 and 223 are locked.
  switch (tekst) {
    case 204:
    case 205:
    case 217: return sidsteAar == kVSO;
    case 219: return sidsteAar != kVSO;
    case 221: return sidsteAar == kKAO;
    case 223: return sidsteAar != kVSO && indsKtoFReg < 0;
    default: return std::nullopt;
  }
}

bool HaevningsRaekke(int tekst) { return tekst == 231 || tekst == 233 || tekst == 235; }

// The two special elements must be handled before Felt is reached, since they have no entry in
// kFelter. With IndsKtoBerGrP at 5000, the basis row shows 0 after a year on kVSO and 5000 after
// any other.
double VisVaerdi(int element, KonstVisning<VSOOplType> vso, double kontOgGaver, std::uint8_t sidsteAar) {
  if (element == kKontOgGaver) return kontOgGaver;
  if (element == kGrundlag) return sidsteAar == kVSO ? 0.0 : vso[VO::IndsKtoBerGrP];
  return vso[Felt(element)];
}

bool HarEjendomIBrug(const VirkModul& m, int slot) {
  for (int n = 1; n <= 3; ++n)
    if (EjendomIBrug(m, slot, n)) return true;
  return false;
}

// Row 219 takes a correction only when indskudTilladt is true; both callers pass the same
// condition that opens that row in AabenEfterSidsteAar, so a total is not offered for a locked
// cell. The yield basis rows do not depend on it.
KorrektionsArt Korrektion(int tekst, bool indskudTilladt) {
  const KorrektionsArt art = KorrektionForTekst(tekst);
  return art == KorrektionsArt::Indskudskonto && !indskudTilladt ? KorrektionsArt::Ingen : art;
}

// The VSO figures compared without the provision for later withdrawal, which
// the disposition writes.
bool UdenHensatForskellig(KonstVisning<VSOOplType> a, const GruppeBytes<VSOOplType>& b) {
  // Works on two copies with VHensat set to 0 in both, so the live record and the opening copy
  // stay untouched and every other byte of the group still counts.
  GruppeBytes<VSOOplType> x{};
  std::memcpy(x.data(), a.Bytes().data(), x.size());
  GruppeBytes<VSOOplType> y = b;
  Visning<VSOOplType>{x}[VO::VHensat] = 0.0;
  Visning<VSOOplType>{y}[VO::VHensat] = 0.0;
  return x != y;
}

// Takes a copy detached from the live record, calculated fields included, so later edits do not
// reach it. Tilbage writes such a copy back.
GruppeBytes<VSOOplType> Kopi(KonstVisning<VSOOplType> v) {
  GruppeBytes<VSOOplType> b{};
  std::memcpy(b.data(), v.Bytes().data(), b.size());
  return b;
}

void Tilbage(Visning<VSOOplType> v, const GruppeBytes<VSOOplType>& b) {
  std::memcpy(v.Bytes().data(), b.data(), b.size());
}

}  // namespace

KorrektionsArt KorrektionForTekst(int tekstNr) {
  switch (tekstNr) {
    case 213: return KorrektionsArt::AfkastPrimo;
    case 246: return KorrektionsArt::AfkastUltimo;
    case 219: return KorrektionsArt::Indskudskonto;
    default: return KorrektionsArt::Ingen;
  }
}

// ---- the persons' screen

VsoSkaerm::VsoSkaerm(shell::VirkHoved& hoved, int foerste, int sidste)
    : VirkGitterSkaerm(hoved, SkaermNr::VSO, 600, 2), foerste_(foerste), sidste_(sidste) {}

VsoSkaerm::~VsoSkaerm() = default;

void VsoSkaerm::BygRaekker() { TilfoejRaekker(kRaekker); }

void VsoSkaerm::BygKolonner() {
  Grid().SetHeading(1, " Person 1");
  Grid().SetHeading(2, " Person 2");
  shell::VisPersonKolonner(Grid(), foerste_, sidste_);
}

// The column number is the person number. A person outside foerste_ to sidste_ shows 0 whatever
// the record holds.
double VsoSkaerm::Hent(const Raekke& r, int col) const {
  if (!IInterval(col)) return 0.0;
  const KonstVisning<P> person = Modul().Person(col);
  return VisVaerdi(r.Element, person[P::Input][I::VSOOpl], person[P::Input][I::HovedTal][HovedTalType::VKontOgGaver],
                   person[P::UseVOExAar]);
}

// Writes directly to the live record and checks nothing itself; Gemmes is where columns out of
// range, specified persons and rows without a field are refused.
void VsoSkaerm::Saet(const Raekke& r, int col, double v) {
  Modul().Person(col)[P::Input][I::VSOOpl][Felt(r.Element)] = v;
}

bool VsoSkaerm::Gemmes(const Raekke& r, int col) const {
  // A person's figures spread over the businesses are their sums.
  return IInterval(col) && !Modul().Person(col)[P::Input][I::SpecVirk] && r.Element < kGrundlag &&
         VirkGitterSkaerm::Gemmes(r, col);
}

// Works out each input cell for both persons. A column out of range or with the SpecVirk mark
// starts closed, and since every rule is joined with &&, no row rule can open it again.
void VsoSkaerm::SaetLaase() {
  const VirkModul& m = Modul();
  for (int row = 0; row < static_cast<int>(Raekker().size()); ++row) {
    const Raekke& r = Raekker()[static_cast<std::size_t>(row)];
    if (r.Type != kInputRaekke) continue;
    for (int p = 1; p <= 2; ++p) {
      const KonstVisning<P> person = m.Person(p);
      const KonstVisning<VSOOplType> vso = person[P::Input][I::VSOOpl];
      bool aaben = IInterval(p) && !person[P::Input][I::SpecVirk];
      // The condition asks whether a rule exists, not whether it says open; *regel holds the
      // answer. A rule that says locked therefore ends the chain and does not fall through to the
      // tests below.
      if (const std::optional<bool> regel = AabenEfterSidsteAar(r.TekstNr, person[P::UseVOExAar], vso[VO::IndsKtoFReg]))
        aaben = aaben && *regel;
      else if (HaevningsRaekke(r.TekstNr)) aaben = aaben && !PersonAlleVirkSkema569Udfyldt(m, p);
      else if (r.TekstNr == kSpouseTekst) aaben = aaben && person[P::AntalVirk] != 1 && DelvisEjetAfAegtefaelle(m, p);
      Aaben(row, p, aaben);
    }
  }
}

void VsoSkaerm::EfterGem() {
  for (int p = foerste_; p <= sidste_; ++p) BeregnIndskudskonto(Modul(), p);
}

void VsoSkaerm::VedAktivering() {
  // The business totals are refreshed first, so the deposit accounts are computed with the new
  // totals in place.
  BeregnVirkTotaler(Modul());
  EfterGem();
}

// Looks at both persons, also one outside foerste_ to sidste_: one of them on kVSO this year is
// enough.
bool VsoSkaerm::NulstilDispositionVedRettelse() const {
  return Modul().Person(1)[P::UseVOiAar] == kVSO || Modul().Person(2)[P::UseVOiAar] == kVSO;
}

// Stops at the first failure and takes the persons in turn, so person 1's form check comes before
// person 2's entry check. The failing check fills r, which PersonFejl then reads.
std::optional<VirkGitterSkaerm::Fejl> VsoSkaerm::Kontroller() {
  const VirkModul& m = Modul();
  VirkKontrolResultat r;
  for (int p = foerste_; p <= sidste_; ++p) {
    if (!KontrolIndtastning(m, 5, p, r)) return PersonFejl(r, p, 0, p, 50'000);
    if (!KontrolSkema(m, 5, p, r)) return PersonFejl(r, p, 0, p, 20'000);
  }
  return std::nullopt;
}

int VsoSkaerm::AktivPerson() const {
  const int c = Grid().CurrentCol();
  return c == 1 || c == 2 ? c : 0;
}

bool VsoSkaerm::KanSpecificere() const {
  const int p = AktivPerson();
  return p > 0 && IInterval(p) && Modul().Person(p)[P::PersonHarVirks];
}

bool VsoSkaerm::KanSletteSpecifikation() const {
  const int p = AktivPerson();
  return p > 0 && IInterval(p) && Modul().Person(p)[P::Input][I::SpecVirk];
}

// Needs a cell inside the grid, a person whose figures are not specified per business, and at
// least one business run by that person with a property in use. The search ends at the first such
// business.
KorrektionsArt VsoSkaerm::Korrektion() const {
  const int p = AktivPerson();
  const int row = Grid().CurrentRow();
  if (p == 0 || row < 0 || row >= static_cast<int>(Raekker().size())) return KorrektionsArt::Ingen;
  const VirkModul& m = Modul();
  if (m.Person(p)[P::Input][I::SpecVirk]) return KorrektionsArt::Ingen;
  bool ejendom = false;
  for (int k = 1; k <= m.Data.Antal() && !ejendom; ++k)
    ejendom = m.Data.Virk(k)[V::Driftleder] == p && HarEjendomIBrug(m, k);
  if (!ejendom) return KorrektionsArt::Ingen;
  // The qualifier is needed: inside the class the plain name finds this member function, which
  // takes no arguments.
  return screens::Korrektion(Raekker()[static_cast<std::size_t>(row)].TekstNr,
                             IInterval(p) && m.Person(p)[P::UseVOExAar] != kVSO);
}

// The target is the cell that is current now, not one remembered from when Korrektion was asked,
// so the cursor must not move in between.
void VsoSkaerm::TagKorrektion(double total) {
  const int row = Grid().CurrentRow();
  const int col = Grid().CurrentCol();
  Grid().SetAmount(row, col, total);
  CelleAendret(row, col);
}

std::unique_ptr<VsoVirkSkaerm> VsoSkaerm::NySpecifikation() {
  if (!KanSpecificere()) return nullptr;
  // The open edit and the page must be stored before the sub-screen is constructed, because its
  // constructor copies the figures. A later Fortryd then returns to what the user had just typed.
  CommitEdit();
  Gem();
  auto sub = std::make_unique<VsoVirkSkaerm>(Hoved(), AktivPerson());
  sub->Opret();
  return sub;
}

// Expects the outcome of AfslutVsoVirk. A rejected sub-screen is rolled back before Aktiver, so
// this screen comes up again on the restored figures.
void VsoSkaerm::TagSpecifikation(VsoVirkSkaerm& sub, bool accepteret) {
  const int p = sub.Person();
  if (!accepteret) {
    sub.Fortryd();
    Aktiver();
    return;
  }
  // Must be worked out before the mark is set below. The first acceptance counts as a change even
  // without an edit, because the mark itself has to reach the file.
  const bool aendret = sub.AendretSidenAabning() || !Modul().Person(p)[P::Input][I::SpecVirk];
  Modul().Person(p)[P::Input][I::SpecVirk] = true;
  // Brings the person's figures up to date from the businesses before PersonAendret compares them
  // with the opening. If only VHensat differs, PersonAendret is false and aendret is true: the
  // file is saved, but nothing is recalculated.
  BeregnVSOIndtastning(Modul(), p);
  Aktiver();
  if (sub.PersonAendret()) {
    AendretFlag = true;
    Recalculate(0);
  }
  // The figures are kept: the file has them.
  if (aendret) StoreData();
}

// Does nothing unless the active person has a specification and the user answers Yes; No is the
// default. The person number is read at the start and used throughout, so the whole deletion
// concerns the same person.
bool VsoSkaerm::SletSpecifikation() {
  const int p = AktivPerson();
  if (!KanSletteSpecifikation()) return false;
  if (platform::userInteraction().ask(platform::MessageKind::Warning, "",
                                      "Ønskes virksomhedsspecifikationen for person " + std::to_string(p) + " slettet?",
                                      platform::Yes | platform::No, platform::Answer::No) != platform::Answer::Yes)
    return false;
  CommitEdit();
  NulstilVSOVirkData(Modul(), p);
  // Without this the column would stay locked, since SaetLaase and Gemmes both refuse a person
  // with the mark.
  Modul().Person(p)[P::Input][I::SpecVirk] = false;
  EfterGem();
  Vis();
  AendretFlag = true;
  Recalculate(0);
  // Leaves the cursor in the person's column, so that AktivPerson still gives the same person
  // afterwards.
  Grid().SetCurrent(Grid().CurrentRow(), p);
  return true;
}

// ---- one person's figures per business

VsoVirkSkaerm::VsoVirkSkaerm(shell::VirkHoved& hoved, int person)
    : VirkGitterSkaerm(hoved, SkaermNr::VSO, 600, 2), person_(person) {
  // slots_ lists only the businesses this person runs, while virk0_ copies all of them. With
  // businesses 1 and 3 run by the person out of three, slots_ is {1, 3}, page 2 is business 3, and
  // virk0_ has three entries, business k at index k - 1.
  const VirkModul& m = Modul();
  for (int k = 1; k <= m.Data.Antal(); ++k) {
    if (m.Data.Virk(k)[V::Driftleder] == person_) slots_.push_back(k);
    virk0_.push_back(Kopi(m.Data.Virk(k)[V::VSOOpl]));
  }
  // Keeps at least one page, as Slot would throw on an empty list. Business 1 may then belong to
  // someone else, which Korrektion checks for.
  if (slots_.empty()) slots_.push_back(1);
  person0_ = Kopi(m.Person(person_)[P::Input][I::VSOOpl]);
  specVirk0_ = m.Person(person_)[P::Input][I::SpecVirk];
}

// The number is that of the business, not of the page: the second page can be titled nr. 3.
std::string VsoVirkSkaerm::Titel() const {
  return "VSO-oplysninger for virksomhed nr. " + std::to_string(Slot()) + " - " +
         std::string(Modul().Data.Virk(Slot())[V::VirkNavn]);
}

void VsoVirkSkaerm::BygRaekker() {
  // Each row is taken by value, so the type changes below stay out of the table shared with
  // VsoSkaerm.
  for (RaekkeSkabelon r : kRaekker) {
    // The spouse's share of a business is computed from the business; the
    // provision for later withdrawal is entered per business.
    if (r.tekst == kSpouseTekst) r.type = kBeloebRaekke;
    if (r.tekst == kHensatTekst) r.type = kInputRaekke;
    TilfoejRaekke(r.tekst, r.type, r.element, r.hjaelp);
  }
}

// Only the total column has a fixed heading; the business column is named in SaetLaase, since its
// name changes with the page.
void VsoVirkSkaerm::BygKolonner() {
  Grid().SetHeading(kPersonKolonne, " Person " + std::to_string(person_) + " i alt");
}

double VsoVirkSkaerm::Hent(const Raekke& r, int col) const {
  const VirkModul& m = Modul();
  // Last year's scheme belongs to the person, so both columns follow the same one.
  const std::uint8_t sidsteAar = m.Person(person_)[P::UseVOExAar];
  if (col == kVirkKolonne) {
    const V& v = m.Data.Virk(Slot());
    return VisVaerdi(r.Element, v[V::VSOOpl], v[V::HovedTal][HovedTalType::VKontOgGaver], sidsteAar);
  }
  const KonstVisning<P> person = m.Person(person_);
  return VisVaerdi(r.Element, person[P::Input][I::VSOOpl], person[P::Input][I::HovedTal][HovedTalType::VKontOgGaver],
                   sidsteAar);
}

// The column is ignored because Gemmes accepts only the business column; the target is the
// business of the current page.
void VsoVirkSkaerm::Saet(const Raekke& r, int, double v) { Modul().Data.Virk(Slot())[V::VSOOpl][Felt(r.Element)] = v; }

bool VsoVirkSkaerm::Gemmes(const Raekke& r, int col) const {
  return col == kVirkKolonne && r.Element < kGrundlag && VirkGitterSkaerm::Gemmes(r, col);
}

void VsoVirkSkaerm::SaetLaase() {
  const VirkModul& m = Modul();
  const V& v = m.Data.Virk(Slot());
  Grid().SetHeading(kVirkKolonne, platform::utf8Truncate(std::string(v[V::VirkNavn]), 100));
  const std::uint8_t sidsteAar = m.Person(person_)[P::UseVOExAar];
  // IndsKtoFReg comes from the business and last year's scheme from the person, so row 223 can be
  // open on one page and locked on the next.
  const KonstVisning<VSOOplType> vso = v[V::VSOOpl];
  for (int row = 0; row < static_cast<int>(Raekker().size()); ++row) {
    const Raekke& r = Raekker()[static_cast<std::size_t>(row)];
    if (r.Type != kInputRaekke) continue;
    bool aaben = true;
    if (const std::optional<bool> regel = AabenEfterSidsteAar(r.TekstNr, sidsteAar, vso[VO::IndsKtoFReg]))
      aaben = *regel;
    else if (HaevningsRaekke(r.TekstNr)) aaben = !VirkSkema569Udfyldt(v);
    else if (r.TekstNr == kHensatTekst) aaben = AntalSider() > 1;
    // VHensat is entered here only when there are several businesses to spread it over. The person
    // column is a total and stays locked in every input row.
    Aaben(row, kVirkKolonne, aaben);
    Aaben(row, kPersonKolonne, false);
  }
}

// Recomputes the person from the businesses after a page is stored, so the total column and the
// later comparisons with person0_ see current figures.
void VsoVirkSkaerm::EfterGem() { BeregnVSOIndtastning(Modul(), person_); }

std::optional<VirkGitterSkaerm::Fejl> VsoVirkSkaerm::Kontroller() {
  const VirkModul& m = Modul();
  VirkKontrolResultat r;
  // Adds the page to the error, since VirkFejl is given the business number and the two can
  // differ. r is captured by reference so the lambda reads what the failing check has just put
  // there.
  const auto fejl = [this, &r](int side, int fradrag) {
    Fejl f = VirkFejl(r, Slot(side), kVirkKolonne, fradrag);
    f.Side = side;
    return f;
  };
  // All pages pass the entry check before any gets the form check, so an entry error on the last
  // page is reported ahead of a form error on the first.
  for (int s = 1; s <= AntalSider(); ++s)
    if (!KontrolIndtastning(m, 20, Slot(s), r)) return fejl(s, 50'000);
  for (int s = 1; s <= AntalSider(); ++s)
    if (!KontrolSkema(m, 20, Slot(s), r)) return fejl(s, 20'000);
  return std::nullopt;
}

// Compares the sum over the pages with the person's figure at the opening, not the current one,
// which is recomputed from the businesses. True means no objection: equal amounts, or a Yes now or
// earlier.
bool VsoVirkSkaerm::SumSpoergsmaal(int i, int tekstNr, DoubleFelt felt, const std::string& indledning, bool afrund) {
  if (sumJa_[static_cast<std::size_t>(i)]) return true;
  double sum = 0;
  for (int s = 1; s <= AntalSider(); ++s) sum += Modul().Data.Virk(Slot(s))[V::VSOOpl][felt];
  double foer = KonstVisning<VSOOplType>(person0_)[felt];
  // Both sides are rounded, so decimals alone raise no question: 100.4 + 200.3 gives 301, which
  // equals an opening figure of 301.2 rounded.
  if (afrund) {
    sum = base::RoundDecimals(0, sum);
    foer = base::RoundDecimals(0, foer);
  }
  // A tiny remainder from the addition counts as 0 here, so it does not differ from an opening
  // figure of 0.
  if (base::ZeroIfTiny(sum) == base::ZeroIfTiny(foer)) return true;
  const std::string s = base::FormatReal(17, 0, true, sum);
  if (BekraeftJaNej(indledning + "på virksomheder summeres til" + s + ".__Summen er tidligere angivet til" +
                    base::FormatReal(17, 0, true, foer) + "!__Er det i orden at ændre summen til" + s + "?")) {
    // A Yes holds for as long as this sub-screen lives, even if the sum changes again before it
    // closes.
    sumJa_[static_cast<std::size_t>(i)] = true;
    return true;
  }
  // After a No the user is taken to the row in question on the first page, and the false makes
  // Validate fail, which keeps the window open.
  VaelgSide(1);
  Grid().SetCurrent(RaekkeForTekst(tekstNr), kVirkKolonne);
  return false;
}

// Each step runs only if the one before it passed. The third question is asked only when
// OverDispOK is set, and it is the only one that compares rounded amounts.
bool VsoVirkSkaerm::Validate() {
  if (!VirkGitterSkaerm::Validate()) return false;
  if (!SumSpoergsmaal(0, 205, VO::IndsKtoP3, "Hensat til senere faktisk hævning primo fordelt_", false)) return false;
  if (!SumSpoergsmaal(1, 217, VO::IndktoUExAar, "Indskudskonto ultimo " + std::string(kSidsteAar) + " fordelt_", false))
    return false;
  if (Modul().Person(person_)[P::OverDispOK] &&
      !SumSpoergsmaal(2, kHensatTekst, VO::VHensat, "Hensat til senere hævning ultimo fordelt_", true))
    return false;
  return true;
}

KorrektionsArt VsoVirkSkaerm::Korrektion() const {
  const int row = Grid().CurrentRow();
  if (Grid().CurrentCol() != kVirkKolonne || row < 0 || row >= static_cast<int>(Raekker().size()))
    return KorrektionsArt::Ingen;
  const VirkModul& m = Modul();
  // The owner is tested because the page may be the fallback business 1, which this person need
  // not run.
  if (m.Data.Virk(Slot())[V::Driftleder] != person_ || !HarEjendomIBrug(m, Slot())) return KorrektionsArt::Ingen;
  return screens::Korrektion(Raekker()[static_cast<std::size_t>(row)].TekstNr,
                             m.Person(person_)[P::UseVOExAar] != kVSO);
}

// The column is fixed, so only the row follows the cursor.
void VsoVirkSkaerm::TagKorrektion(double total) {
  const int row = Grid().CurrentRow();
  Grid().SetAmount(row, kVirkKolonne, total);
  CelleAendret(row, kVirkKolonne);
}

bool VsoVirkSkaerm::PersonAendret() const {
  return UdenHensatForskellig(Modul().Person(person_)[P::Input][I::VSOOpl], person0_);
}

// A byte comparison that includes VHensat, unlike PersonAendret. It covers every business copied
// at the opening, also those this person does not run.
bool VsoVirkSkaerm::AendretSidenAabning() const {
  const VirkModul& m = Modul();
  if (std::memcmp(KonstVisning<VSOOplType>(m.Person(person_)[P::Input][I::VSOOpl]).Bytes().data(), person0_.data(),
                  person0_.size()) != 0)
    return true;
  for (std::size_t k = 0; k < virk0_.size(); ++k)
    if (std::memcmp(KonstVisning<VSOOplType>(m.Data.Virk(static_cast<int>(k) + 1)[V::VSOOpl]).Bytes().data(),
                    virk0_[k].data(), virk0_[k].size()) != 0)
      return true;
  return false;
}

// Needed because edits go into the live records while the sub-screen is open. The person's sums
// and mark are put back along with the businesses, so the figures agree with each other again, and
// the change flag is cleared last.
void VsoVirkSkaerm::Fortryd() {
  VirkModul& m = Modul();
  Tilbage(m.Person(person_)[P::Input][I::VSOOpl], person0_);
  m.Person(person_)[P::Input][I::SpecVirk] = specVirk0_;
  for (std::size_t k = 0; k < virk0_.size() && static_cast<int>(k) < m.Data.Antal(); ++k)
    Tilbage(m.Data.Virk(static_cast<int>(k) + 1)[V::VSOOpl], virk0_[k]);
  AendretFlag = false;
}

std::optional<bool> AfslutVsoVirk(VsoVirkSkaerm& sub, bool ok) {
  sub.CommitEdit();
  // Read before EfterRettelse and kept, because the question below depends on it after that call
  // has run.
  const bool celle = sub.IsChanged();
  if (celle) sub.EfterRettelse();
  // Opening shows the person's figures as the businesses' sums; only an edit
  // counts as a change.
  if (!ok && (celle || sub.AendretFlag)) {
    const platform::Answer svar =
        platform::userInteraction().ask(platform::MessageKind::Warning, "", "Data er ændret. Ønskes ændringerne gemt?",
                                        platform::Yes | platform::No | platform::Cancel, platform::Answer::Yes);
    if (svar == platform::Answer::Cancel) return std::nullopt;
    if (svar == platform::Answer::No) return false;
    // From here a Yes is treated like OK and must pass the same validation.
    ok = true;
  }
  if (!ok) return false;
  // A failed check or a No to a sum question gives nullopt, not false, so the window stays open
  // and the entries are kept for correction.
  if (!sub.Validate()) return std::nullopt;
  return true;
}

}  // namespace quarel::business::screens
