#pragma once
// The business module's state while a customer is open, and the questions every calculation asks first:
// one person or a couple, spouses living together, a death with a divided or undivided estate, which
// persons are processed and which run businesses under which scheme.
//
// The state is one object (VirkModul) that the routines take, so that a program holds one and a test
// makes a fresh one: the work area, the open customer's master data, the civil-status flags and the
// operator's initials. The predicates compute anew from it on every call.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "business/virk_blok.h"
#include "customer_data/stamdata_rec.h"
#include "tax_calc/core/koblinger.h"
#include "tax_calc/core/param_record.h"

namespace quarel::business {

// The scheme codes of UseVOiAar and UseVOExAar.
inline constexpr std::uint8_t kVSO = 1;
inline constexpr std::uint8_t kKAO = 2;
inline constexpr std::uint8_t kPSL = 3;
inline constexpr std::uint8_t kIngenOrdning = 4;

// Set only by SaetCivilstandFlag.
struct CivilstandFlag {
  bool ErGift = false;
  bool ErUgift = false;
  bool ErSamboende = false;
  bool ErSamlevende = false;
  bool UskiftetBoDoedsfald = false;
  bool SkiftetBoMedOverlevende = false;
};

// The foreign businesses of a person, which the transfer into the tax data takes out of the person's
// totals (the last three: the foreign shares taken out of the scheme fields).
struct UdlandVirkSum {
  double Kontingent = 0;
  double Overskud = 0;
  double Underskud = 0;
  double Renteindtaegter = 0;
  double Renteudgifter = 0;
  double Egenkapital = 0;
  double AndenKapitalindkomst = 0;
  double Udlodning = 0;
  double Kapitalafkast = 0;
  double Virksomhedsindkomst = 0;
  double Rentekorrektion = 0;
};

struct VirkModul {
  VirkData Data;
  customer_data::StamdataRecType Stamdata;
  CivilstandFlag Flag;
  // The operator's initials of the command line ("/O=").
  std::string Operatoer;
  // The module's screen-text file; the program folder's QUARELVIRK2014.KTO when empty.
  std::string SkaermTekstFil;
  // The open customer's file ("/K="), whose tax data the module reads and writes.
  std::string KundeFil;

  // What the last transfer into the tax data left: each person's foreign businesses (index 0 unused),
  // and whether a processed person had any.
  std::array<UdlandVirkSum, 3> UdlandSum{};
  bool UdenlandskVirkOverfoert = false;

  // The marginal rates of the deferred tax on saved surplus and reserves, as fractions.
  double UdskudtSkatPct = 0;
  double UdskudtAMBidragPct = 0;

  // Receives the notice of foreign businesses not handed over, line by line; the program shows it with
  // its print button.
  std::function<void(const std::vector<std::string>& linjer)> VisOverfoertTekst;
  // The module's save (the business data and their results in the tax data, in one step), which a
  // simulation runs after putting the work area back; false when the file could not be written.
  std::function<bool()> GemVirksomhedsdata;
  // The steps the module's tax calculation runs through: the calculation's own unless a test connects
  // stand-ins.
  tax_calc::Koblinger Kobling = tax_calc::StandardKoblinger();

  Visning<Persontype> Person(int p) { return Data.KundeRec.Person(p); }
  KonstVisning<Persontype> Person(int p) const { return Data.KundeRec.Person(p); }
};

// The persons a routine processes, in ascending order (1..1, 2..2 or 1..2; 2..1 is empty).
struct Personer {
  int Foerste = 0;
  int Sidste = 0;
};

// ---- the customer record and the persons' parts

// The customer record of a new customer (ny) or the head of an existing one: the name, the operator's
// initials and today's date as created and changed, person 2 new; a new one also gets CurrUnikNr 1, VSO
// this and last year for person 1 and print choice 2 for every business slot. The name's positions after
// the text are cleared, so a shorter name never shows the tail of an earlier one.
void InitKundeRecord(VirkModul& m, bool ny, std::string_view navn);
// Person p's part new (VSO this and last year, its print choices off); the other person's OverDisp.VMedArb
// is cleared.
void InitPerson(VirkModul& m, int p);

// ---- civil status

// Loads the flags from the master data and the calculation parameters (SaetBeregningsParametre of the
// tax calculation, run on the same master data); answers UskiftetBoDoedsfald.
bool SaetCivilstandFlag(VirkModul& m, const tax_calc::BeregnParamRec& param);
// True, with the surviving person, when one spouse died and the estate is divided.
bool SkiftetBoOverlevende(const VirkModul& m, int& overlevende);
// The persons the calculations process: a single person 1..1, the survivor of a divided estate alone,
// otherwise 1..2.
Personer PersonInterval(const VirkModul& m);
// 2 for a married or cohabiting couple, else 1.
int AntalPersonerVirk(const VirkModul& m);
// The person's name from the master data; empty for another number.
std::string PersonNavn(const VirkModul& m, int p);

bool SamlevendeAegtefaeller(const VirkModul& m);
inline bool GiftOgSamlevende(const VirkModul& m) { return SamlevendeAegtefaeller(m); }
// The spouse rules of the schemes apply.
bool AegtefaelleReglerGaelder(const VirkModul& m);
bool BeggePersonerHarVirk(const VirkModul& m);

// ---- persons and schemes

Personer PersonerMedVirk(const VirkModul& m);
// The persons of the processed interval with scheme k and a business; false, and 0..0, when none.
bool PersonerMedOrdning(const VirkModul& m, std::uint8_t k, Personer& iv);
bool PersonerMedVSO(const VirkModul& m, Personer& iv);
bool PersonerMedKAO(const VirkModul& m, Personer& iv);
bool PersonerMedPSL(const VirkModul& m, Personer& iv);
bool PersonBrugerKAO(const VirkModul& m, int p);
bool AegtefaelleMedPSL(const VirkModul& m, int p);
bool OverskudsdispositionGennemfoert(const VirkModul& m);

// ---- businesses

bool HarVirk(const VirkModul& m);
// The first slot run by the person; 0 when none.
int FoersteVirkForPerson(const VirkModul& m, int p);
bool NogenVirkSkema569Er2(const VirkModul& m);
bool PersonHarVirkSkema569Er2(const VirkModul& m, int p);
bool NogenUdenlandskVirk(const VirkModul& m);
// The business is on the schema with one of its capital items filled.
bool VirkSkema569Udfyldt(const VirkRecType& v);
bool PersonAlleVirkSkema569Udfyldt(const VirkModul& m, int p);
bool AlleVirkOmdannet(const VirkModul& m, int p);
bool AlleVirkSolgt(const VirkModul& m, int p);
bool AlleVirkAfstaaet(const VirkModul& m, int p);
bool DelvisEjetAfAegtefaelle(const VirkModul& m, int p);
// Some slot's master data differ from the copy saved for it (gemte holds one record per slot, in order),
// or a copy is missing.
bool VirkStamdataAendret(const VirkModul& m, const std::vector<VirkRecType>& gemte);

}  // namespace quarel::business
