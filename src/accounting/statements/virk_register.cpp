/*
 * Keeps the register of business printouts and decides which of them can be printed for the couple
 * or for either person. The printout name, a prefix plus a person suffix, ties it together:
 * HentVirkUdskriftNavne lists the names available, FindVirksomhedsSpecifikation leads a name back
 * to its entry, and the entry's type selects the page class. OpretVirkSpecifikationer must run
 * first; until then the list is empty and no name is found.
 */
#include "accounting/statements/virk_register.h"

#include "accounting/calc/business_data.h"
#include "accounting/calc/shared.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/statements/virk_spec_adgang.h"
#include "base/exceptions.h"
#include "print/prt_glo.h"

namespace quarel::accounting {
namespace {

// Null before OpretVirkSpecifikationer and again after FrigivVirkSpecifikationer, so users must
// test the pointer.
std::unique_ptr<TVirkSpecifikationer>& registret() {
  static std::unique_ptr<TVirkSpecifikationer> r;
  return r;
}

// The person's part of the business record when the printout's base rule holds; nil otherwise. The tests stop at the
// first false one, so no business data is read for the common part.
const TAcctContext* basisRegel(const TVirksomhedsSpecifikation& s, int person) {
  // The range test must come first, since person is then used as an array index.
  if (person < 0 || person > 2 || !s.TilladtePersoner()[static_cast<std::size_t>(person)]) return nullptr;
  if (!ErPersonMedtaget(person)) return nullptr;
  const TAcctContext* k = TSpecVirkObj::VirkKontekst();
  if (k == nullptr || VirkPerson(*k, person)[business::Persontype::PersonHarVirks] == 0) return nullptr;
  return k;
}

// Adds one demand to the base rule: the person's scheme must be 1, the value the business note
// captions "Virksomhedsordningen anvendes."
bool vsoRegel(const TVirksomhedsSpecifikation& s, int person) {
  const TAcctContext* k = basisRegel(s, person);
  return k != nullptr && VirkPerson(*k, person)[business::Persontype::UseVOiAar] == 1;
}

}  // namespace

// The position is the person number, with 0 for both together. Names are built from these texts
// and also recognised by them, so a changed text no longer matches names stored earlier.
const std::array<std::string, 3>& PersonSuffiks() {
  static const std::array<std::string, 3> s{"Fælles", "Person 1", "Person 2"};
  return s;
}

bool ErPersonMedtaget(int person) {
  const TAcctContext* k = StmtEnv().Kontekst;
  if (k == nullptr || person < 0 || person > 2) return false;
  int foerste = 0, sidste = 0;
  // If the interval comes back as 1 to 1, person 1 passes while 0 and 2 fail; the common part
  // needs the full 1 to 2.
  HentPersonInterval(*k, person, foerste, sidste);
  if (person == 0) return foerste == 1 && sidste == 2;
  if (person == 1) return foerste == 1;
  return sidste == 2;
}

// ---- the entries

bool TVirksomhedsSpecifikation::HarUdskriftNavn(const std::string& name) const {
  // Tries all three suffixes without asking ErTilgaengelig, so a name can be found although its
  // printout is not available now.
  for (int i = 0; i < 3; ++i)
    if (UdskriftNavn(i) == name) return true;
  return false;
}

bool TVirksomhedsSpecifikation::ErTilgaengelig(int person) const { return basisRegel(*this, person) != nullptr; }

std::string TVirksomhedsSpecifikation::UdskriftNavn(int suffixIndex) const {
  if (suffixIndex < 0 || suffixIndex > 2) return {};
  return Prefiks() + PersonSuffiks()[static_cast<std::size_t>(suffixIndex)];
}

// For the common part, or with no open context, the heading is the prefix alone. Only the person's
// name goes through EscapeCodes.
std::string TVirksomhedsSpecifikation::Overskrift(int person) const {
  const TAcctContext* k = StmtEnv().Kontekst;
  const std::string navn = k != nullptr && (person == 1 || person == 2) ? HentPersonNavn(*k, person) : std::string();
  return OverskriftPrefiks() + print::EscapeCodes(navn);
}

bool TVirkSpecVSOResultatSkema::ErTilgaengelig(int person) const { return vsoRegel(*this, person); }
bool TVirkSpecVSOResultatSkema::Udfyld(TSpecVirkObj& spec) const {
  // The page must be of the class belonging to this entry; with another one the cast throws
  // std::bad_cast.
  return UdfyldVSOResultatSkema(dynamic_cast<TSpecVirkVSOResultatSkemaObj&>(spec));
}

bool TVirkSpecVSOOverblik::ErTilgaengelig(int person) const { return vsoRegel(*this, person); }
bool TVirkSpecVSOOverblik::Udfyld(TSpecVirkObj& spec) const {
  return UdfyldVSOOverblik(dynamic_cast<TSpecVirkVSOOverblikObj&>(spec));
}

bool TVirkSpecRegnskab::Udfyld(TSpecVirkObj& spec) const {
  return UdfyldVirksomhedsregnskab(dynamic_cast<TSpecVirkRegnskabObj&>(spec));
}

// ---- the registry

TVirkSpecifikationer* VirkSpecifikationer() { return registret().get(); }

// The new register is complete before it replaces the old one. The replacement destroys the old
// entries, so pointers from FindVirksomhedsSpecifikation must not be kept across this call or
// FrigivVirkSpecifikationer.
void OpretVirkSpecifikationer() {
  auto r = std::make_unique<TVirkSpecifikationer>();
  (*r)[0] = std::make_unique<TVirkSpecRegnskab>();
  (*r)[1] = std::make_unique<TVirkSpecVSOOverblik>();
  (*r)[2] = std::make_unique<TVirkSpecVSOResultatSkema>();
  registret() = std::move(r);
}

void FrigivVirkSpecifikationer() { registret().reset(); }

// Ordered by entry first and person second, so the slots filled above also decide the order of the
// list.
std::vector<std::string> HentVirkUdskriftNavne() {
  std::vector<std::string> navne;
  if (TVirkSpecifikationer* r = VirkSpecifikationer())
    for (const auto& s : *r)
      for (int i = 0; i < 3; ++i)
        if (s->ErTilgaengelig(i)) navne.push_back(s->UdskriftNavn(i));
  return navne;
}

// Nil stands both for an unknown name and for a register not yet created.
const TVirksomhedsSpecifikation* FindVirksomhedsSpecifikation(const std::string& name) {
  if (TVirkSpecifikationer* r = VirkSpecifikationer())
    for (const auto& s : *r)
      if (s->HarUdskriftNavn(name)) return s.get();
  return nullptr;
}

std::uint8_t HentVirkSpecType(const std::string& name) {
  const TVirksomhedsSpecifikation* s = FindVirksomhedsSpecifikation(name);
  if (s == nullptr) throw base::Exception("Der er ingen udskrifter, der kan udskrive: \"" + name + "\"");
  return s->SpecType();
}

int HentPersonSuffiksIndeks(const std::string& name) {
  for (int i = 0; i < 3; ++i) {
    const std::string& s = PersonSuffiks()[static_cast<std::size_t>(i)];
    // The length test keeps the subtraction from wrapping round for a name shorter than the
    // suffix. A name ending in "Person 2" gives 2.
    if (name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0) return i;
  }
  return -1;
}

std::unique_ptr<TSpecVirkObj> OpretSpecVirkObj(const std::string& name, bool twoYears, print::THiPrintNT& writer) {
  // These numbers are the entries' SpecType, not their slots: the business accounts sit in slot 0
  // but are type 2 here. The class made must be the one the entry's Udfyld casts to.
  switch (HentVirkSpecType(name)) {
    case 0: return std::make_unique<TSpecVirkVSOResultatSkemaObj>(twoYears, writer);
    case 1: return std::make_unique<TSpecVirkVSOOverblikObj>(twoYears, writer);
    case 2: return std::make_unique<TSpecVirkRegnskabObj>(twoYears, writer);
    default: throw base::Exception("Fejl : Spectype ikke defineret");
  }
}

// ---- what the page classes forward

std::unique_ptr<TBaseSpecObj> OpretVirkSpecSide(const std::string& name, bool twoYears, print::THiPrintNT& writer) {
  return OpretSpecVirkObj(name, twoYears, writer);
}

// An unknown name gives an empty title here, where HentVirkSpecType would throw. The person comes
// from the argument, not from the suffix in the name.
std::string VirkSpecTitel(const std::string& name, std::int32_t person) {
  const TVirksomhedsSpecifikation* s = FindVirksomhedsSpecifikation(name);
  return s != nullptr ? s->Overskrift(person) : std::string();
}

}  // namespace quarel::accounting
