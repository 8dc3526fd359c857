/*
 * Loads a customer's tax data into the context for one build and gives the statement builders
 * their figures and postings. A TSkatLaesning must be alive while F is used, because F reads the
 * record it placed in the context. The Kap methods reach their places in the capital explanation
 * by fixed node numbers under Root.
 */
#include "accounting/statements/skat_resultater.h"

#include <algorithm>

#include "accounting/tax_accounts.h"
#include "base/fixed_record.h"
#include "base/shared_file.h"
#include "base/texts.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"

namespace quarel::accounting {

namespace cd = customer_data;

TSkatLaesning::TSkatLaesning(TAcctContext& k, const char* nilTekst) : k_(k) {
  const std::string fil = base::TrimBlanks(k.Globals.KundeFilNavn);
  if (fil.empty()) throw TReadSkatException("Det er ikke muligt at læse data fra Skattemodulet");
  if (base::FileExistsAny(fil)) {
    try {
      blok_ = cd::LaesSkatKundeBlok(fil);
    } catch (const std::exception&) {
      blok_.reset();
    }
  }
  // A missing file and a failed read end here alike, with the caller's wording.
  if (!blok_) throw TReadSkatException(nilTekst);
  // The record is filled through work areas of the build's own, freed with them.
  auto omr = std::make_unique<cd::Beregningsomraader>();
  auto rec = std::make_unique<cd::SkatRecType>();
  {
    const cd::OmraaderIBrug brug(*omr);
    blok_->KundeObj().GemISkattePost(*rec);
  }
  // The swap comes last: if anything above throws, the destructor does not run, and the context
  // must still hold its own record.
  egen_ = std::move(k.SkatRec);
  k.SkatRec = std::move(rec);
}

// Putting the old record back also frees the one made for the build.
TSkatLaesning::~TSkatLaesning() { k_.SkatRec = std::move(egen_); }

TStmtBygning::TStmtBygning(TAcctContext& k, int person, const tax_exchange::SkatTilPRRec& resultater,
                           TRootNodeObj& root)
    : K(k), Person(person), Resultater(resultater), Root(root) {}

double TStmtBygning::F(const char* code, int p) const { return HentSkatFelt(K, code, p, 1); }

double TStmtBygning::X(int kind) const { return K.Kunde.GetExAarTal().GetTal(Person, kind); }

void TStmtBygning::Nu(int kind, double value) { K.Kunde.NuAarTal->SetTal(Person, kind, value); }

bool TStmtBygning::Linje(TBaseNodeObj& node, const std::string& text, const BeloebPar& par, bool altid) {
  // The test is on unrounded amounts: 0 and 0.4 give a line, 0 and 0 do not unless altid is set.
  if (!altid && par[0] == 0 && par[1] == 0) return false;
  node.AddLeaf(text, par[0], par[1]);
  return true;
}

namespace {
TKapForNodeObj& KapLinje(TRootNodeObj& root, std::uint8_t nr) { return root.CapitalExplanation->FindNode(nr); }
// Node 3 must really be of this type; the cast to a reference throws otherwise.
TKapIndNodeObj& KapOpsparet(TRootNodeObj& root) { return dynamic_cast<TKapIndNodeObj&>(KapLinje(root, 3)); }
}  // namespace

void TStmtBygning::KapRegulering(const std::string& text, const BeloebPar& par) {
  KapLinje(Root, 1).AddLeaf(text, par[0], par[1]);
}

void TStmtBygning::KapIndtaegt(const std::string& text, const BeloebPar& par) {
  KapOpsparet(Root).FindNode(0).AddLeaf(text, par[0], par[1]);
}

void TStmtBygning::KapSkat(int person, const std::string& text, const BeloebPar& par) {
  // Persons 1 and 2 post to nodes 0 and 1; for another number nothing is posted.
  if (person != 1 && person != 2) return;
  auto& skat = dynamic_cast<TKapIndSkatNodeObj&>(KapOpsparet(Root).FindNode(1));
  skat.FindNode(static_cast<std::uint8_t>(person - 1)).AddLeaf(text, par[0], par[1]);
}

void TStmtBygning::KapForbrug(const std::string& text, const BeloebPar& par) {
  dynamic_cast<TKapIndForbrugNodeObj&>(KapOpsparet(Root).FindNode(3)).FindNode(0).AddLeaf(text, par[0], par[1]);
}

void TStmtBygning::KapForbrugBeregnet(const std::string& text, const BeloebPar& par) {
  // The signs are turned here, so callers pass the pair as it is: 500 and 200 are added as -500
  // and -200.
  dynamic_cast<TKapIndForbrugNodeObj&>(KapOpsparet(Root).FindNode(3)).FindNode(1).AddLeaf(text, -par[0], -par[1]);
}

}  // namespace quarel::accounting
