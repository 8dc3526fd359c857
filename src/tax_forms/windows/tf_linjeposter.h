#pragma once
// The line-item dialogs TfUnderSpec1, TfUnderSpec2 and TfUnderSpec3 as one window on the suite's grid,
// over the one model of tax_forms/line_items/under_spec.h: the lines, their sums below them, the line
// buttons, the calculator in the popup menu and its result dropped on an amount cell.

#include <QDialog>
#include <string>

#include "tax_forms/line_items/under_spec.h"
#include "ui/core/grid_model.h"

class QLabel;
class QPushButton;

namespace quarel::ui {
class GridView;
}

namespace quarel::tax_forms {

class TfUnderSpec : public QDialog {
  Q_OBJECT

 public:
  explicit TfUnderSpec(QWidget* parent = nullptr);
  ~TfUnderSpec() override;

  // Overskrift, IkkeMarkerAendret and SetModified are set on the model, then the model is initialised
  // (Initialiser, InitialiserAM or InitialiserSkat), then Vis builds the grids.
  UnderSpecifikation& Model() { return model_; }
  void Vis();
  // TfUnderSpec3: the model initialised and the grids built.
  void Initialiser(customer_data::TSSpcFelt0Obj& feltLinjer, const std::string& feltNr, int kolonneArt,
                   bool harHelaarsKolonne, int person, const customer_data::Blok48& summer, int maalcelle,
                   const customer_data::StamdataRecType& sd);
  bool HentSummer(customer_data::Blok48& blok) const { return model_.HentSummer(blok); }
  ui::GridModel& Grid() { return grid_; }
  ui::GridModel& SumGrid() { return sumGrid_; }

  void accept() override;
  void reject() override;
  void IndsaetLinie();

 private:
  static constexpr int kMaksKolonner = 6;
  void BindRaekke(int raekke);
  void Opdater();

  UnderSpecifikation model_;
  ui::GridModel grid_{1, kMaksKolonner};
  ui::GridModel sumGrid_{4, kMaksKolonner};
  ui::GridView* view_;
  ui::GridView* sumView_;
  QLabel* overskrift_;
  QPushButton *indsaet_, *slet_, *sletAlt_;
};

}  // namespace quarel::tax_forms
