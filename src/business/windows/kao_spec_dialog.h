#pragma once
// "KAO specifikation": the modal dialog of a person's basis breakdown on
// the grid of the window framework, with "OK", "Annuller" and "&Hjælp"; its
// end is the model's (AfslutKaoSpec).

#include <QDialog>

#include "business/screens/kao_spec.h"

namespace quarel::ui {
class GridView;
}

namespace quarel::business {

class TfKAOSpec : public QDialog {
  Q_OBJECT

 public:
  TfKAOSpec(screens::KaoSpecSkaerm& model, QWidget* parent = nullptr);
  ~TfKAOSpec() override;

  ui::GridView& View() { return *view_; }
  void done(int result) override;

 private:
  screens::KaoSpecSkaerm& model_;
  ui::GridView* view_;
};

}  // namespace quarel::business
