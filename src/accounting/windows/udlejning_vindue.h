#pragma once
// The letting window of one property on the screen: a modal dialog, 730 x 480, showing the letting model
// (accounting/forms/ejendom_udlejning.h): the income and expense lines side by side, each with its line
// buttons above it, the two-row deduction table beside the choice of taxation method, the result row, and
// OK, "Annuller" and help. Focus changes between the tables reach the model; keys typed outside the tables
// go to the table entered last.

#include <memory>

#include "accounting/forms/ejendom_udlejning.h"
#include "accounting/forms/hjaelp_numre.h"
#include "accounting/windows/ind_liste_vindue.h"

class QAction;
class QMenu;
class QRadioButton;
class QWidget;

namespace quarel::ui {
class GridView;
}

namespace quarel::accounting::windows {

class FastRaekkePanel;

class TfEjdUdl : public PRModalVindue {
  Q_OBJECT

 public:
  TfEjdUdl(TMainForm& main, int indeks, QWidget* ejer);
  ~TfEjdUdl() override;

  forms::UdlejningModel& Model() { return *model_; }
  // The grid of the table (1 income, 2 expenses, 3 deductions).
  ui::GridView& View(int tabel);

  forms::PRSkaermType SkaermType() const override { return forms::UdlejningModel::kType; }
  void done(int r) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;
  // Over the result, the method's buttons and the other buttons: "Hvad er det?" with their help tags.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  int TabelAf(QObject* objekt) const;
  void VisMetode();

  std::unique_ptr<forms::UdlejningModel> model_;
  ListeIndhold* indtaegt_;
  ListeIndhold* udgift_;
  FastRaekkePanel* fradrag_;
  ui::GridView* resultat_;
  QWidget* metode_;
  QRadioButton* bundfradrag_;
  QRadioButton* udgifter_;
  QMenu* popup_;
  QAction* lommeregner_ = nullptr;
  QAction* separator_ = nullptr;
  QAction* hvadErDet_ = nullptr;
  int hjaelpNummer_ = -1;
  bool lukket_ = false;
  int fokusTabel_ = 0;  // the table whose grid (or cell editor) had the focus last
};

}  // namespace quarel::accounting::windows
