#pragma once
// "Korrektion til ejendom" on the suite's grid dialog: the property's name
// above a read-only grid of its three columns, the principle below, and
// "&Auto korrektion" and "&Næste >>" beside OK, Annuller and Hjælp. The steps
// are the model's (screens/korr_ejd.h).

#include "business/screens/korr_ejd.h"
#include "ui/qt/kw_dialogs.h"

class QLabel;
class QRadioButton;
class QPushButton;

namespace quarel::ui {
class GridView;
}

namespace quarel::business {

class TfKorrEjd : public ui::TfOvcDlg {
  Q_OBJECT

 public:
  TfKorrEjd(screens::KorrEjdSkaerm& model, QWidget* parent = nullptr);
  ~TfKorrEjd() override;

  ui::GridView& View() { return *view_; }
  QRadioButton& AlmVurdKnap() { return *alm_; }
  QRadioButton& KontAnskKnap() { return *kontant_; }
  QRadioButton& TotalafstKnap() { return *total_; }
  QPushButton& NaesteKnap() { return *naeste_; }
  QPushButton& AutoKnap() { return *auto_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Opdater();
  void Valgt();

  screens::KorrEjdSkaerm& model_;
  QLabel* labVirk_;
  QLabel* labEjd_;
  ui::GridView* view_;
  QRadioButton* alm_;
  QRadioButton* kontant_;
  QRadioButton* total_;
  QPushButton* auto_;
  QPushButton* naeste_;
  bool placeret_ = false;
};

}  // namespace quarel::business
