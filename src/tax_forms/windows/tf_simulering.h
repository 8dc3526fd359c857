#pragma once
// The tax simulation's three modal windows: the set-up "Skattesimulering" (TfSimu1), the list
// "Simulerede resultater" (TfVisSimu) and the chart "Marginalskatteprocent graf" (TfSimuGra), over the
// model of tax_forms/results/simulering.h.

#include <QDialog>
#include <array>
#include <functional>

#include "tax_forms/results/simulering.h"
#include "ui/qt/base_dialog.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace quarel::ui {
class TJustEdit;
class TSoejleDiagram;
}  // namespace quarel::ui

namespace quarel::tax_forms {

class TfSimu1 : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  TfSimu1(tax_calc::Beregning& b, QWidget* parent = nullptr);
  ~TfSimu1() override;

  SimuleringModel& Model() { return model_; }
  // Enables the person-2 and joint-tax choices with two persons.
  void SaetPersoner(bool toPersoner);
  // One simulation; its list is shown by VisResultat (a modal TfVisSimu unless a test replaces it). A
  // calculation error is shown as a message and the window stays open.
  void StartSimBtnClick();
  std::function<void(const SimuleringsListe&)> VisResultat;

  QRadioButton& Valg(int nr) { return *valg_.at(static_cast<std::size_t>(nr - 1)); }
  QRadioButton& Indkomst(int nr) { return *indkomst_.at(static_cast<std::size_t>(nr - 1)); }
  ui::TJustEdit& Foerste() { return *foerste_; }
  ui::TJustEdit& Sidste() { return *sidste_; }

 private:
  void LaesValg();

  SimuleringModel model_;
  std::array<QRadioButton*, kSimuleringsValg> valg_{};
  std::array<QLabel*, kSimuleringsValg> konsekvenser_{};
  std::array<QRadioButton*, 3> indkomst_{};
  ui::TJustEdit* foerste_ = nullptr;
  ui::TJustEdit* sidste_ = nullptr;
};

class TfVisSimu : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  TfVisSimu(const std::array<tax_calc::SimuleringsPunkt, 21>& punkter, std::uint8_t indkomsttype,
            QWidget* parent = nullptr);
  // The label of a value: amount (kolonne 0) or percentage (1) of a row of the left (0) or right (1)
  // block.
  QLabel& Vaerdi(int blok, int raekke, int kolonne);
  // Opens the chart modally.
  void GrafBtnClick();

 private:
  const std::array<tax_calc::SimuleringsPunkt, 21>& punkter_;
  std::uint8_t indkomsttype_;
  std::array<std::vector<std::array<QLabel*, 2>>, 2> vaerdier_;
};

class TfSimuGra : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfSimuGra(QWidget* parent = nullptr);
  // Title and axis title (each at most 40 characters); one bar per entry.
  void Opsaet(const std::string& titel, const std::string& akseTitel,
              const std::array<tax_calc::SimuleringsPunkt, 21>& punkter);
  ui::TSoejleDiagram& Diagram() { return *diagram_; }

 private:
  ui::TSoejleDiagram* diagram_ = nullptr;
};

// "Si&mulering...": the set-up window for the calculation, shown modally; when it closes after a
// simulation beregningIkkeAktuel is called (the derived sums are computed again first).
void VisSimulering(tax_calc::Beregning& b, QWidget* parent, const std::function<void()>& beregningIkkeAktuel);

}  // namespace quarel::tax_forms
