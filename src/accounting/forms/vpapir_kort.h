#pragma once
// The item cards of bonds and of mortgage deeds with financial contracts: holdings with their prices, values,
// interest, gains, purchases and sales of the two years, and the sums of every paper.

#include <utility>

#include "accounting/forms/kort_form.h"

namespace quarel::accounting::forms {

namespace skaerm {
inline constexpr PRSkaermType Obligation = 36, Pantebrev = 38;
}

// Bonds (screen type 36): three price columns, the securities lock on papers taken over.
const KortFormTabel& ObligationTabel();
// Mortgage deeds and financial contracts (screen type 38): one price column, never locked.
const KortFormTabel& PantebrevTabel();

// What the securities' cards have apart in their list, header, code checks and sums; the rest is one card.
struct VPapirKort {
  PRSkaermType type;
  VPapirArt art;
  std::unique_ptr<base::TObjList> TRKundeObj::*liste;
  std::function<std::unique_ptr<TBasisObj>()> nyPost;
  // Header columns 2 on: the codes with their choosers.
  std::vector<ListeKolonne> koder;
  // The code of a code column and the checks before closing, in column order.
  std::function<int(const TVPapirObj&, int kolonne)> kode;
  std::vector<std::pair<int, const char*>> kodeFejl;
  void (*beregnSum)(TAcctContext&, bool);
  // The five sum columns of a row and person after beregnSum.
  std::function<std::vector<double>(TAcctContext&, int person, int raekke)> sum;
  std::string sletNavn;
  // Mortgage deeds never come from the securities program, so only the others lock.
  bool vpLaas = true;
};

// The card's list, header, codes with their checks, securities lock, trades and sums; the rows and prices are
// the caller's.
KortFormTabel LavVPapirKort(const VPapirKort& v);

}  // namespace quarel::accounting::forms
