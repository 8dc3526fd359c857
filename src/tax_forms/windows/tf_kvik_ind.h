#pragma once
// The quick input "Kort indtastning" (TfKvikInd), modal: the grid of three main figures and the main
// results per person over the model of tax_forms/kvik_ind/kvik_ind.h, with the calculator in its popup
// menu and the calculator's result taken by dropping it on a cell.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "tax_forms/kvik_ind/kvik_ind.h"
#include "ui/core/grid_model.h"
#include "ui/qt/base_dialog.h"

namespace quarel::ui {
class GridView;
}

namespace quarel::tax_forms {

class TfKvikInd : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  // Raises excpKontotekstError when the account texts are missing (nothing has changed then).
  TfKvikInd(tax_calc::Beregning& b, int personer, std::array<bool, 2> skjult, const std::string& kontoTekstFil,
            QWidget* parent = nullptr);
  ~TfKvikInd() override;

  KvikIndModel& Model() { return *model_; }
  ui::GridModel& Grid() { return grid_; }
  ui::GridView& View() { return *view_; }
  static constexpr int kKolPerson1 = 3;
  static int Kolonne(int person) { return kKolPerson1 + person - 1; }

  // Enter in a person's column: the entry taken over, the cursor on as the model says.
  void Enter();
  // "&OK": the checks; the dialog closes with Accepted when the figures stay, Rejected when the state
  // before is back, and stays open otherwise.
  void OkClick();
  // Closing without OK (Esc, the window's close box) puts the state before back.
  void reject() override;

 private:
  void Vis();
  bool eventFilter(QObject* o, QEvent* e) override;

  std::unique_ptr<KvikIndModel> model_;
  ui::GridModel grid_{KvikIndModel::kRaekker, 5};
  ui::GridView* view_ = nullptr;
  bool afsluttet_ = false;
  bool dropVenter_ = false;
};

// "Kort i&ndtastning": the dialog over the calculation, shown modally; true when the entered figures
// stay in the return (the caller saves the tax data). beregningIkkeAktuel is called when it closes;
// sletLinjer when the figures replace a return that had figures.
bool VisKvikInd(tax_calc::Beregning& b, int personer, std::array<bool, 2> skjult, const std::string& kontoTekstFil,
                QWidget* parent, const std::function<void()>& beregningIkkeAktuel,
                const std::function<void()>& sletLinjer);

}  // namespace quarel::tax_forms
