#pragma once
// The property windows' tables and rules: the property list (screen type 13) with its status line of the
// property value tax, and the acquisition and sale of every property (screen type 15).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "accounting/forms/liste_form.h"
#include "accounting/forms/skatte_forbindelse.h"

namespace quarel::accounting::forms {

namespace skaerm {
inline constexpr PRSkaermType Ejendom = 13, EjdAnsk = 15;
}

// The customer's properties (screen type 13).
const ListeFormTabel& EjendomTabel();
// The acquisition and sale record of every property (screen type 15), a modal window over the property list.
const ListeFormTabel& EjdAnskTabel();

// The status line's text for a calculation's results: "Beregnet ejendomsværdiskat" and each handled person's
// property value tax right-aligned in 15 characters (", person N: " before it for a couple); without results
// "Ejendomsværdiskat kan ikke beregnes".
std::string EjendomsvaerdiskatTekst(const TAcctContext& k, const std::optional<tax_exchange::SkatTilPRRec>& r);

// The property window's status line, asked of the tax module after each activation of the window.
class EjendomSkatLinje {
 public:
  EjendomSkatLinje(PRHoved& hoved, SkatteForbindelse& skat) : hoved_(hoved), skat_(skat) {}
  ~EjendomSkatLinje() { *levende_ = false; }
  EjendomSkatLinje(const EjendomSkatLinje&) = delete;
  EjendomSkatLinje& operator=(const EjendomSkatLinje&) = delete;

  // One request at a time: false, nothing asked, while one runs (the request keeps the event loop alive, so
  // an activation can come meanwhile). A failure of the request reads as no result.
  bool Beregn();
  bool Venter() const { return venter_; }
  const std::string& Tekst() const { return tekst_; }
  // The text changed.
  std::function<void(const std::string&)> Vist;

 private:
  PRHoved& hoved_;
  SkatteForbindelse& skat_;
  std::string tekst_;
  bool venter_ = false;
  // The window may be closed and freed while the request keeps the event loop alive.
  std::shared_ptr<bool> levende_ = std::make_shared<bool>(true);
};

// After the letting window of the property at indeks returned: a property without letting data is not let
// and has the basic deduction chosen.
void EfterUdlejning(TAcctContext& k, int indeks);

// The breakdown of the property's additions and disposals, run by koer; the property is specified while it
// has a line that is not empty, and a property left without lines keeps the amounts typed before.
void RedigerTilAfgang(TAcctContext& k, int indeks, const std::function<void()>& koer);

// Opening the acquisition window puts every property's record in use; closing keeps in use only those that
// hold data.
void AnskSalgIBrug(TAcctContext& k);
void OpdaterSpecBool(TAcctContext& k);

}  // namespace quarel::accounting::forms
