#pragma once
// "VSO oplysninger" on the grid-screen window, with "&Korrektion ejendom...",
// "&Specifikation virksomhed..." and "S&let specifikation..." below the grid;
// and the modal window of one person's figures per business.

#include <QDialog>

#include "business/screens/vso_skaerm.h"
#include "business/windows/virk_gitter_vindue.h"

class QTabBar;

namespace quarel::ui {
class GridView;
}

namespace quarel::business {

class TfVSOInd : public TfVirkGitterVindue {
  Q_OBJECT

 public:
  TfVSOInd(std::unique_ptr<screens::VsoSkaerm> model, ui::TfKWSDI* main);

  screens::VsoSkaerm& Vso() { return static_cast<screens::VsoSkaerm&>(Skaerm()); }
  QPushButton& EjendomKnap() { return *ejendom_; }
  QPushButton& SpecKnap() { return *spec_; }
  QPushButton& SletKnap() { return *slet_; }

 private:
  void OpdaterKnapper();

  QPushButton* ejendom_ = nullptr;
  QPushButton* spec_ = nullptr;
  QPushButton* slet_ = nullptr;
};

// The figures of one person per business: a tab per business, the person's
// totals beside; its end is the model's (AfslutVsoVirk).
class TfUnderVSOInd : public QDialog {
  Q_OBJECT

 public:
  TfUnderVSOInd(screens::VsoVirkSkaerm& model, QWidget* parent = nullptr);
  ~TfUnderVSOInd() override;

  screens::VsoVirkSkaerm& Model() { return model_; }
  ui::GridView& View() { return *view_; }
  QTabBar& Faner() { return *faner_; }
  void done(int result) override;

 private:
  void Opdater();

  screens::VsoVirkSkaerm& model_;
  ui::GridView* view_;
  QTabBar* faner_;
  QPushButton* ejendom_;
};

// The property correction of the active cell of either screen: the dialog for
// the kind, shown modally; the total after OK.
std::optional<double> KorrigerEjendom(shell::VirkHoved& hoved, int slot, int person, screens::KorrektionsArt art,
                                      bool enVirk, QWidget* parent);

}  // namespace quarel::business
