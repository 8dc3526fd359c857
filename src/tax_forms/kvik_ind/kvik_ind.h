#pragma once
// The quick input "Kort indtastning" without its widgets: the return replaced by three main figures per
// person (personal income, capital income, deductions) and the main results of a calculation on them,
// recalculated after every edit. The state before is kept whole and put back unless the user keeps the
// new figures.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_forms {

class KvikIndModel {
 public:
  static constexpr int kRaekker = 11;
  static constexpr int kHjaelp = 2500;
  enum class Art : std::uint8_t { Input = 1, Resultat = 2, Total = 3 };
  struct Raekke {
    std::int32_t TekstNr = 0;
    std::string Tekst;
    std::string Nr1, Nr2;  // the return fields shown beside the caption
    int Hjaelp = 0;
    KvikIndModel::Art Slags = KvikIndModel::Art::Resultat;
    std::array<double, 2> Vaerdi{};
  };

  // Takes the snapshot, clears the return and writes the main figures of the last calculation;
  // calculates. personer: 1 or 2; a person deceased with a divided estate is hidden and not entered.
  // A missing account-text file raises excpKontotekstError.
  KvikIndModel(tax_calc::Beregning& b, int personer, std::array<bool, 2> skjult, const std::string& kontoTekstFil);

  const std::vector<Raekke>& Raekker() const { return raekker_; }
  bool PersonVist(int person) const;
  bool HavdeHovedtal() const { return havdeHovedtal_; }
  bool Aendret() const { return aendret_; }
  bool Beregnet() const { return beregnet_; }

  // An entry in an input row (0 to 2) of a person; a changed amount in whole kroner writes the main
  // figures, recalculates and marks the customer changed (aendretKunde). False when nothing changed.
  bool Rediger(int raekke, int person, double beloeb);
  std::function<void()> AendretKunde;
  // An amount dropped on a person's cell (the calculator's result): taken like an entry in an input
  // row; any other row shows "Beløb kan kun overføres til åbne felter" and nothing changes.
  bool OverfoerBeloeb(int raekke, int person, double beloeb);

  // Enter in a person's column: one row down; from row 2 (the third) or later to the first row of the
  // other person.
  struct Celle {
    int Raekke = 0;
    int Person = 1;
  };
  Celle EnterFra(int raekke, int person) const;

  // OK: the checks, then whether the figures are kept.
  enum class Udfald : std::uint8_t {
    Bliv,        // a check failed or the user stays: the dialog stays open (Celle says where)
    Behold,      // the entered figures stay in the return
    Gendannet,   // the state before is back
  };
  struct OkSvar {
    KvikIndModel::Udfald Resultat = KvikIndModel::Udfald::Bliv;
    std::optional<Celle> Til;  // where the cursor goes when a check failed on a field
  };
  OkSvar OK();
  // Called when the figures replace a return that had figures: the line items of the return go.
  std::function<void()> SletLinjer;

  // Puts back the flat tax record, the derived sums and the work records as they were.
  void GendanSnapshot();
  // When the dialog closes: the result records match no saved data, so the calculation is marked not
  // current (beregningIkkeAktuel).
  void Afslut(const std::function<void()>& beregningIkkeAktuel);

 private:
  void ForberedHovedtal();
  void SkrivHovedtal();
  void Beregn();
  void OpdaterResultater();

  tax_calc::Beregning& b_;
  int personer_;
  std::array<bool, 2> skjult_;
  std::vector<Raekke> raekker_;
  bool havdeHovedtal_ = false;
  bool aendret_ = false;
  bool beregnet_ = false;
  // The snapshot.
  std::vector<std::uint8_t> skatRec_, summer_;
  tax_calc::PersonGrundlagRec personGrundlag_;
  tax_calc::BeregnArbejdsRec arbejd_;
};

}  // namespace quarel::tax_forms
