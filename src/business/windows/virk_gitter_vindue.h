#pragma once
// The window of a grid screen of the business module (business/screens): a
// subwindow of the main window's area with the screen's grid, the tab strip
// "1".."n" of the businesses with "<< &Forrige" and "&Næste >>" under it, and
// the input-window steps of the suite (tax_forms::TfKwSkatInd) for leaving,
// closing and help. Each screen is open once: its opener raises the window
// that is open.

#include <QPointer>
#include <functional>
#include <memory>

#include "business/screens/virk_gitter_skaerm.h"
#include "tax_forms/windows/tf_kw_skat_ind.h"

class QTabBar;
class QPushButton;
class QVBoxLayout;
class QHBoxLayout;
class QLabel;

namespace quarel::ui {
class GridView;
}

namespace quarel::business {

class TfVirkGitterVindue : public tax_forms::TfKwSkatInd {
  Q_OBJECT

 public:
  // The screen's model made and built (Opret) already.
  TfVirkGitterVindue(const QString& navn, std::unique_ptr<screens::VirkGitterSkaerm> model, ui::TfKWSDI* main);
  ~TfVirkGitterVindue() override;

  screens::VirkGitterSkaerm& Skaerm() { return static_cast<screens::VirkGitterSkaerm&>(Model()); }
  ui::GridView& View() { return *view_; }
  QTabBar& Faner() { return *faner_; }
  QPushButton& ForrigeKnap() { return *forrige_; }
  QPushButton& NaesteKnap() { return *naeste_; }
  // Runs when the window becomes active, before the screen shows itself
  // again.
  std::function<void()> FoerAktivering;

 protected:
  // A panel above the grid (the basis screen's lists); call before the first
  // showing.
  void IndsaetOverGitter(QWidget* panel);
  // A button of the screen's own beside the page buttons.
  QPushButton* TilfoejKnap(const QString& tekst, const QString& navn);
  // Runs after every move of the active cell (the screen's buttons follow it).
  void FoelgCelle(std::function<void()> opdater);
  // The leave check put the cursor on a control of the window.
  virtual void FokusPaaKontrol(const QString& navn) { (void)navn; }
  // The screen shown again: the controls of a descendant follow.
  virtual void Opdateret() {}
  void VisMarkoer() override;
  void Aktiveret() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Opdater();
  void FaneSkiftet(int indeks);
  void TilpasStoerrelse();
  void TilpasRaekkeHoejder();
  // Back active, the keyboard on the grid.
  void TagFokus();
  // Out of the main window's register of open screens.
  void Afmeld();

  ui::GridView* view_;
  QTabBar* faner_;
  QPushButton* forrige_;
  QPushButton* naeste_;
  QVBoxLayout* lag_;
  QHBoxLayout* knapper_ = nullptr;
  QLabel* overskrift_ = nullptr;
  bool opdaterer_ = false;
};

}  // namespace quarel::business
