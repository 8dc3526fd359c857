#pragma once
// The paid-taxes window ("Indtastning af betalte skatter", the input window of its definition in
// tax_forms/liability/betalte_skatter.h) and the dialog of the voluntary payments of residual tax behind
// its row 1019 (TfFrivilligIndbetalingAfRestskat, on the suite's grid).

#include <QDialog>

#include "tax_forms/liability/frivillig_indbetaling.h"
#include "tax_forms/windows/tf_input_vindue.h"
#include "ui/core/grid_model.h"

class QLabel;

namespace quarel::ui {
class GridView;
}

namespace quarel::tax_forms {

// The paid-taxes window of the open customer in main's area, with the layout of the customer's data;
// nullptr when it cannot be built (said already). The main window's command calls it once and keeps it.
TfInputVindue* OpretBetSkatInd(tax_calc::Beregning& b, VindueMiljoe miljoe, ui::TfKWSDI* main = nullptr);

class TfFrivilligIndbetalingAfRestskat : public QDialog {
  Q_OBJECT

 public:
  // The dialog on its model, set up (FrivilligIndbetalingDialog::Initialiser) by the caller.
  // With autoEnter Enter moves on from cell to cell as the setting "AutoEnter" does.
  TfFrivilligIndbetalingAfRestskat(FrivilligIndbetalingDialog& model, QWidget* parent, bool autoEnter);
  ~TfFrivilligIndbetalingAfRestskat() override;

  ui::GridModel& Grid() { return grid_; }
  ui::GridModel& SumGrid() { return sumGrid_; }
  void IndsaetLinie();
  void SletLinie();
  void SletAlt();

  // OK: stored, or the dialog stays on the payment whose date is outside the period.
  void accept() override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void BindRaekke(int r);
  void Opdater();

  FrivilligIndbetalingDialog& model_;
  bool autoEnter_;
  ui::GridModel grid_{1, kFrivilligKolonner};
  ui::GridModel sumGrid_{2, kFrivilligKolonner};
  ui::GridView* view_;
  ui::GridView* sumView_;
  // The payments the grid's rows are bound to (-1: none yet).
  int bundne_ = -1;
};

// Makes every click on the voluntary payments' box show the dialog over parent.
void InstallerFrivilligDialog(QWidget* parent);

}  // namespace quarel::tax_forms
