#pragma once
// What the statement builders share: the tax data of the customer file read for the length of one build, the tax
// module's results read by their offsets, last year's and this year's tax figures, the lines built from them and the
// postings into the capital explanation.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include "accounting/calc/context.h"
#include "accounting/calc/shared.h"
#include "accounting/statements/stmt_root.h"
#include "tax_exchange/skat_til_pr.h"

namespace quarel::customer_data {
class TPrvdSkatKundeObj;
}

namespace quarel::accounting {

// A failure to read the tax data of a statement; carries only its message.
class TReadSkatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kKundeNilTekst = "Fatal fejl: Kunde = NIL under overførsel fra skat!";
// The capital explanation's wording of the same condition.
inline constexpr const char* kKundeNilTekstKap = "Fatal fejl:  Kunde = NIL under overførsel fra skat!";

// The tax data of the open customer file (the context's KundeFilNavn) for one build: read afresh into the context's
// flat record, which HentSkatFelt reads, and the context's own record put back when the scope ends, however it ends.
class TSkatLaesning {
 public:
  explicit TSkatLaesning(TAcctContext& k, const char* nilTekst = kKundeNilTekst);
  ~TSkatLaesning();
  TSkatLaesning(const TSkatLaesning&) = delete;
  TSkatLaesning& operator=(const TSkatLaesning&) = delete;

  const customer_data::TPrvdSkatKundeObj& Blok() const { return *blok_; }

 private:
  TAcctContext& k_;
  std::unique_ptr<customer_data::SkatRecType> egen_;
  std::unique_ptr<customer_data::TPrvdSkatKundeObj> blok_;
};

// The kinds of the year figures by name.
namespace aartal {
enum : int {
  PerVirk,
  PerMedarb,
  PerVirkAM,
  PerAM,
  JubiAM,
  JubiSkatFri,
  PerUdl,
  PerUdlAM,
  KapAfkVirkDK,
  KapAfkVirkUdl,
  KapRenteVirk,
  KapRenteKorrDK,
  KapRenteKorrUdl,
  DummyKapEjdSKAvanceSalg,
  KapIndkUdl,
  LigUdenrigs,
  LigNarfart,
  LigDIS,
  LigVirkDK,
  LigVirkUdl,
  LigUdland,
  AktIndkUdl,
  VirkIndkDK,
  VirkIndkUdl,
  Restskat,
  RestAM,
  RestSP,
  BefordTill,
  EgenKapPri,
  KapAfkTilFaelle,
  BetaltSkatUdlodInv,
  BetaltSkatDKUdbytte,
  BetaltSkatUdl,
  BetaltAmUdl,
  BetaltSkatUdlUdbytte,
  HaevetOpsparetOverskud,
  BeskaeftFradrag,
  ABL45KapIndTil,
  ABL45AktIndFra,
  GodtgorBiblioteksAfgift,
  UdlLempAM,
  PrivForbrug1,
  PrivForbrug2,
  PrivForbrug3,
  PrivForbrug4,
  PrivForbrug5,
  MultiMedieAegteFaelleRabat,
  ReduktionRatepension,
  ReduktionKappension,
  ReduktionFagligtKontingent,
  ReduktionServicefradrag,
  ReduktionGaverForening,
  PISikkerhedFra11Juni,
  BeskaeftFradragEnligForsoerger
};
}

// One build of one person's statement: the inputs every line reads and the rule every line follows.
class TStmtBygning {
 public:
  TStmtBygning(TAcctContext& k, int person, const tax_exchange::SkatTilPRRec& resultater, TRootNodeObj& root);

  TAcctContext& K;
  const int Person;
  const tax_exchange::SkatTilPRRec& Resultater;
  TRootNodeObj& Root;

  // Results field offset of the person.
  double R(std::size_t offset) const { return HentResultatFelt(Resultater, Person, offset); }
  // The rounded field of the flat record, column 1, of the person (or of person p).
  double F(const char* code) const { return F(code, Person); }
  double F(const char* code, int p) const;
  // Last year's figure of the kind; this year's figure stored.
  double X(int kind) const;
  void Nu(int kind, double value);

  // Appends a line when either amount is not 0 (unrounded), or always; true when it was added.
  static bool Linje(TBaseNodeObj& node, const std::string& text, const BeloebPar& par, bool altid = false);

  // The capital explanation's places: "Kapitalreguleringer", "Indtægter", the person's taxes, "Privatforbrug, liste"
  // and "Øvrigt privatforbrug, beregnet til" (which takes the pair negated).
  void KapRegulering(const std::string& text, const BeloebPar& par);
  void KapIndtaegt(const std::string& text, const BeloebPar& par);
  void KapSkat(int person, const std::string& text, const BeloebPar& par);
  void KapForbrug(const std::string& text, const BeloebPar& par);
  void KapForbrugBeregnet(const std::string& text, const BeloebPar& par);
};

}  // namespace quarel::accounting
