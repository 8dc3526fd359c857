#pragma once
// "Grænser og satser" (TfSatser): the read-only view of the income year's rates and limits for the open
// customer (tax_forms/income/satser.h) in the main window's area. The main window's calculation refreshes
// it while it is open (Opdater); every activation after the first refreshes it too and then asks the
// main window for a calculation when none is current.

#include <QPointer>
#include <functional>
#include <vector>

#include "ui/qt/sdi_main.h"

class QLabel;

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_forms {

struct SatserTekster;

class TfSatser : public ui::TfKWSDICh {
  Q_OBJECT

 public:
  TfSatser(tax_calc::Beregning& b, bool toPersoner, ui::TfKWSDI* main = nullptr);
  ~TfSatser() override;

  // Fills every value label from the calculation.
  void Opdater();
  // The label of a value by its name (lBundPct1, lSats7, lVirk2014, ...), for tests.
  QString Vaerdi(const QString& navn) const;
  // Help on the view; the request is handled.
  bool Hjaelp();

  // An activation: the active-window number (5) and the calculation without force.
  std::function<void()> OnAktiveret;

  static constexpr int kHjaelp = 3000;
  static constexpr int kVinduesNr = 5;

 private:
  void Byg();
  void Vis(const SatserTekster& s);
  void OmraadeAktiveret(QMdiSubWindow* vindue);
  QLabel* Label(const char* navn) const;

  tax_calc::Beregning& b_;
  bool toPersoner_;
  bool foersteAktivering_ = true;
  bool aktiv_ = false;
};

}  // namespace quarel::tax_forms
