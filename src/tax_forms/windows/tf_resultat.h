#pragma once
// The four result windows of a calculation in the main window's area ("Indkomst- og
// beregningsoversigt", "Specifikation af skatteberegning", "Virksomhedsbeløb", "Fremførte underskud"):
// one window class that shows the pages of tax_forms/results/resultat_vinduer.h in a notebook, one
// read-only grid a page. The main window calls OpdaterData after every calculation; every later
// activation refreshes the window too.

#include <array>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "tax_forms/results/resultat_vinduer.h"
#include "ui/qt/sdi_main.h"

class QTabWidget;

namespace quarel::ui {
class GridView;
}

namespace quarel::tax_forms {

class TfResultatVindue : public ui::TfKWSDICh {
  Q_OBJECT

 public:
  // The window with every page built; a missing account-text file raises excpKontotekstError.
  TfResultatVindue(ResultatVindueArt art, const tax_calc::Beregning& b, ResultatTabelKontekst& kontekst,
                   ui::TfKWSDI* main = nullptr);
  ~TfResultatVindue() override;

  ResultatVindueModel& Model() { return *model_; }
  // Rebuilds every page from the current calculation and repaints.
  void OpdaterData();
  // The window's help; the main window's handler does nothing more.
  bool VisHjaelp();
  ui::GridView& View(int side) { return *views_.at(static_cast<std::size_t>(side)); }
  QTabWidget& Notebook() { return *notebook_; }

  // An activation: the main window stores the window number and may calculate.
  std::function<void()> OnAktiveret;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void SideSkiftet(int side);
  void TilpasSide(int side);
  void OmraadeAktiveret(QMdiSubWindow* vindue);

  std::unique_ptr<ResultatVindueModel> model_;
  QTabWidget* notebook_ = nullptr;
  std::vector<ui::GridView*> views_;
  bool aktiv_ = false;
  bool foersteAktivering_ = true;
};

// Opens the result window of the kind in main's area, or brings the open one forward (held in vindue);
// nullptr when it could not be made (a missing account-text file, which has been said).
TfResultatVindue* AabnResultatVindue(QPointer<TfResultatVindue>& vindue, ResultatVindueArt art,
                                     const tax_calc::Beregning& b, ResultatTabelKontekst& kontekst,
                                     ui::TfKWSDI* main);

}  // namespace quarel::tax_forms
