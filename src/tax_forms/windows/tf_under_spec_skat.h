#pragma once
// TfUnderSpec1 and TfUnderSpec2: the line-item dialogs of fields whose lines carry tax withheld, on the
// suite's grid, over their model in tax_forms/line_items.

#include <QDialog>

#include "tax_forms/line_items/skat_linjer.h"
#include "ui/core/grid_model.h"

class QLabel;
class QPushButton;

namespace quarel::ui {
class GridView;
}

namespace quarel::tax_forms {

class TfUnderSpecSkat : public QDialog {
  Q_OBJECT

 public:
  explicit TfUnderSpecSkat(QWidget* parent = nullptr);
  ~TfUnderSpecSkat() override;

  // OverskriftTekst is set on the model, then InitialiserAM or InitialiserSkat, then Vis.
  SkatUnderSpecifikation& Model() { return model_; }
  // Builds the grids after the model was initialised.
  void Vis();
  ui::GridModel& Grid() { return grid_; }
  ui::GridModel& SumGrid() { return sumGrid_; }

  void accept() override;
  void reject() override;
  void IndsaetLinie();

 private:
  void BindRaekke(int raekke);
  void Opdater();

  SkatUnderSpecifikation model_;
  ui::GridModel grid_{1, 6};
  ui::GridModel sumGrid_{4, 6};
  ui::GridView* view_;
  ui::GridView* sumView_;
  QLabel* overskrift_;
  QPushButton *indsaet_, *slet_, *sletAlt_;
};

}  // namespace quarel::tax_forms
