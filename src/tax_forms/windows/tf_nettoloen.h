#pragma once
// The net-salary window "Nettoløn" (TfUNetto), modal, over the model of tax_forms/results/nettoloen.h.
// Its two print buttons print the net salary through the printout the program hands it; without one they
// are disabled.

#include <array>
#include <cstdint>
#include <functional>

#include "tax_forms/results/nettoloen.h"
#include "ui/qt/base_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quarel::ui {
class TJustEdit;
}

namespace quarel::tax_forms {

// Prints the model's last calculation in the language (0 Danish, 1 English).
using NettoUdskrivning = std::function<void(std::uint8_t sprog, const NettoloenModel& model)>;

class TfUNetto : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  // udelukket: person 1 and person 2 cannot take part (deceased or an estate by the master data).
  TfUNetto(tax_calc::Beregning& b, bool toPersoner, std::array<bool, 2> udelukket, QWidget* parent = nullptr,
           NettoUdskrivning udskrivning = {});
  ~TfUNetto() override;

  NettoloenModel& Model() { return model_; }
  // "&Beregn": one calculation from the fields; a failure is shown and the results stay.
  bool Beregn();
  // "&Udskriv" and "Udskriv på &engelsk": a calculation from the fields, then, when it succeeds, the
  // printout; false when nothing was printed.
  bool UdskrivISprog(std::uint8_t sprog);

  ui::TJustEdit& Udbetaling(int person) { return *udbetaling_.at(Idx(person)); }
  ui::TJustEdit& AndenSkat(int person) { return *andenSkat_.at(Idx(person)); }
  QCheckBox& AM(int person) { return *am_.at(Idx(person)); }
  QCheckBox& Tekniker(int person) { return *tekniker_.at(Idx(person)); }
  QRadioButton& Maade(int nr) { return *maade_.at(static_cast<std::size_t>(nr)); }
  // The shown result labels, in the model's order.
  QLabel& Resultat(int i) { return *resultater_.at(static_cast<std::size_t>(i)); }
  QPushButton& Udskriv() { return *udskriv_; }
  QPushButton& UdskrivEngelsk() { return *udskrivEngelsk_; }

 private:
  static std::size_t Idx(int person) { return static_cast<std::size_t>(person - 1); }
  void LaasFelt(ui::TJustEdit& felt, bool laast);

  NettoloenModel model_;
  NettoUdskrivning udskrivning_;
  std::array<ui::TJustEdit*, 2> udbetaling_{}, andenSkat_{};
  std::array<QCheckBox*, 2> am_{}, tekniker_{};
  std::array<QRadioButton*, 3> maade_{};
  std::array<QLabel*, 8> resultater_{};
  QPushButton* udskriv_ = nullptr;
  QPushButton* udskrivEngelsk_ = nullptr;
};

// "Nettoløn...": the window over the calculation, shown modally; when it closes after a calculation
// beregningIkkeAktuel is called (the derived sums are computed again first).
void VisNettoloen(tax_calc::Beregning& b, bool toPersoner, std::array<bool, 2> udelukket, QWidget* parent,
                  const std::function<void()>& beregningIkkeAktuel, NettoUdskrivning udskrivning = {});

}  // namespace quarel::tax_forms
