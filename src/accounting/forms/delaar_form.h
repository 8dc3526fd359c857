#pragma once
// The part-year window of one amount without a screen: one line with the amount's text and figure, its input
// principle and conversion method (each with a chooser) and the days or months the method asks for; the sum
// grid tells whether the amount counts as a part-year amount, a full-year amount or both. The window edits
// the part-year object it is handed; leaving without OK may copy the opening state back onto it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounting/calc/sum_tables.h"
#include "accounting/forms/liste_form.h"
#include "accounting/item_base.h"
#include "ui/core/grid_model.h"

namespace quarel::accounting {
class PRHoved;
}

namespace quarel::accounting::forms {

class DelAarModel {
 public:
  // The columns of the one line.
  enum Kolonne { Tekst = 0, Beloeb = 1, Princip = 2, Metode = 3, Dage = 4, Mdr = 5, Bilag = 6, Note = 7 };

  DelAarModel(PRHoved& hoved, TDelAarObj& delAar, double beloeb, std::string tekst);
  ~DelAarModel();
  DelAarModel(const DelAarModel&) = delete;
  DelAarModel& operator=(const DelAarModel&) = delete;

  ui::GridModel& Input() { return *input_; }
  ui::GridModel& Sum() { return *sum_; }
  const TDelAarObj& DelAar() const { return delAar_; }
  const TSumDelAarObj& Summer() const { return summer_; }
  // The column descriptions (choosers with their codes, texts, captions and help numbers).
  const std::vector<ListeKolonne>& Kolonner() const;
  static std::string Titel() { return "Delår"; }
  std::int32_t HjaelpEmne() const;

  // The window became active: its screen type is the active one, headings refilled.
  void Aktiver();
  // The locks (which clear what they lock), the save, the line and the sums.
  void EfterAendring();
  bool Laast(int kolonne) const;

  // The chooser of a code column: the chosen code, none when cancelled.
  std::function<std::optional<std::uint8_t>(const ListeKolonne& kolonne, std::uint8_t aktuel)> AabnVaelger;
  // The chooser of the active cell from its button or key.
  void Vaelg();
  // The input grid was entered: a code outside its list opens its chooser (principle first), then the cycle.
  void Indgang();
  // Keys the window handles itself: true when used.
  bool Tast(ui::GridKey key, unsigned mods);
  bool AutoEnter = true;

  // "&Standard": asks, then the default settings copied onto the object.
  void Standard();
  // Closing: an open edit kept; without OK, a changed object asks "Data er ændret. Ønskes ændringerne
  // gemt?" and anything but Yes copies the opening state back.
  void Luk(bool ok);
  bool Lukker() const { return lukker_; }

 private:
  void Laas();
  void FyldInput();
  void FyldSum();
  bool Ugyldig(int kolonne) const;
  // Runs the chooser of column c; true when a code was chosen.
  bool KoerVaelger(int kolonne);

  PRHoved& hoved_;
  TDelAarObj& delAar_;
  double beloeb_;
  std::string tekst_;
  std::unique_ptr<TDelAarObj> kopi_;
  std::unique_ptr<ui::GridModel> input_;
  std::unique_ptr<ui::GridModel> sum_;
  TSumDelAarObj summer_;
  std::vector<bool> laast_;
  bool lukker_ = false;
  bool fylder_ = false;
};

}  // namespace quarel::accounting::forms
