#pragma once
// The rows of the estate input window as data: for each of its six pages the rows in display order with
// their account-text number, item number, column kind, the record fields bound to the item column (value
// column 1) and the statement column (value column 2), help number and marks. Rows that exist only for a
// taxable estate, or only with an accounting period that begins before or in the income year, are left
// out by SkiftetBoSider, and the item numbers close up.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "tax_forms/estate/skiftet_bo_poster.h"
#include "tax_forms/estate/skiftet_bo_regler.h"

namespace quarel::tax_forms {

// The column kinds of the rows.
enum class KolonneArt : std::uint8_t { SEP, IB, IT, IBV, VB, VT, HD, V2, ST, SB, S2, CT };

// A value column's state: 1 open, 2 locked, 3 sum, 4 separator; whether it shows a value and whether it
// has a line-item box.
struct KolonneTilstand {
  std::uint8_t Tilstand = 0;
  bool Vist = false;
  bool Boks = false;
  bool operator==(const KolonneTilstand&) const = default;
};
struct KolonneArtRec {
  KolonneTilstand Kolonne1, Kolonne2;
  bool operator==(const KolonneArtRec&) const = default;
};
KolonneArtRec KolonneArtFor(KolonneArt art);

// The record field a value column is bound to.
class SkiftetBoFelt {
 public:
  SkiftetBoFelt() = default;
  // The input (P), income (I), saved surplus (O: a group of seven by its rate's index in OpsparingsSatser,
  // or a single amount), share (A), statement (R) and foreign total row (U) records; the business scheme
  // byte of the input for the choice row.
  static SkiftetBoFelt P(double SkiftetBoPersonRec::*f) { return SkiftetBoFelt(f); }
  static SkiftetBoFelt I(double SkiftetBoIndkomstRec::*f) { return SkiftetBoFelt(f); }
  static SkiftetBoFelt O(SyvBeloeb SkiftetBoOpsparingRec::*f, int satsIndeks) { return SkiftetBoFelt(f, satsIndeks); }
  static SkiftetBoFelt O(double SkiftetBoOpsparingRec::*f) { return SkiftetBoFelt(f); }
  static SkiftetBoFelt A(double SkiftetBoAktieRec::*f) { return SkiftetBoFelt(f); }
  static SkiftetBoFelt R(double SkiftetBoResultatRec::*f) { return SkiftetBoFelt(f); }
  static SkiftetBoFelt U(double SkiftetBoUdlandRaekke::*f) { return SkiftetBoFelt(f); }
  static SkiftetBoFelt Virksomhedsordning() { return SkiftetBoFelt(&SkiftetBoPersonRec::Virksomhedsordning); }

  bool ErBundet() const { return !std::holds_alternative<std::monostate>(felt_); }
  bool ErValg() const { return std::holds_alternative<std::uint8_t SkiftetBoPersonRec::*>(felt_); }
  // The bound amount in the records; nullptr for the choice and for no binding.
  double* Beloeb(SkiftetBoPoster& poster) const;
  // The bound byte of the choice; nullptr otherwise.
  std::uint8_t* Valg(SkiftetBoPoster& poster) const;
  // The input field, for an amount bound to the input record; nullptr otherwise.
  SkiftetBoBeloeb PersonFelt() const;

 private:
  template <class F>
  explicit SkiftetBoFelt(F f, int satsIndeks = 0) : felt_(f), satsIndeks_(satsIndeks) {}

  std::variant<std::monostate, double SkiftetBoPersonRec::*, std::uint8_t SkiftetBoPersonRec::*,
               double SkiftetBoIndkomstRec::*, SyvBeloeb SkiftetBoOpsparingRec::*, double SkiftetBoOpsparingRec::*,
               double SkiftetBoAktieRec::*, double SkiftetBoResultatRec::*, double SkiftetBoUdlandRaekke::*>
      felt_;
  int satsIndeks_ = 0;
};

// One row of a page, for the estate kind and period it was built for.
struct SkiftetBoRaekke {
  // The account-text number of the label after TekstnrForBoArt; -1 an empty separator; 0 a label of
  // EtiketTekst followed by the days of the period (SkiftetBoEtiket).
  std::int32_t Tekst = 0;
  std::int32_t EtiketTekst = 0;
  std::int32_t Hjaelp = 0;
  // The item number, empty when the row has none.
  std::string Nummer;
  // The text number as the list gives it, which a check error names; 0 when the row must not receive
  // the cursor after an error.
  std::int32_t FejlNoegle = 0;
  KolonneArt Art = KolonneArt::SEP;
  SkiftetBoFelt Felt1, Felt2;
  // Shows a positive amount of the column with a minus sign.
  bool Neg1 = false, Neg2 = false;
  // The block position whose line list the row's box specifies (the input field's); 0 for rows without
  // line items.
  int LinjePosition = 0;
};

inline constexpr int kSkiftetBoSider = 6;
// The window's help context, which many rows take as their help number.
inline constexpr std::int32_t kSkiftetBoHjaelp = 125000;
// The help number of every row of the saved-surplus page, raised by 1 while KAO is chosen.
inline constexpr std::int32_t kOpsparingHjaelpTekst = 25124;

// The six pages, numbered across them from 1.
std::array<std::vector<SkiftetBoRaekke>, kSkiftetBoSider> SkiftetBoSider(std::uint8_t skiftetBoArt,
                                                                          bool tidligPeriode);

// The label of a row: empty for a separator, else the text, and for a text-0 row the days of the period.
std::string SkiftetBoEtiket(const SkiftetBoRaekke& raekke, const SkiftetBoNoeglerRec& noegler,
                            const KontoTekstOpslag& tekster);

}  // namespace quarel::tax_forms
