#pragma once
// The business module's disposition windows (modal, one per scheme, on
// dispositions::DispSkaerm) and its two result windows in the main window's
// area: "Skatteberegning" and "Ultimo specifikationer".

#include <QDialog>
#include <functional>
#include <memory>

#include "business/dispositions/disp_skaerm.h"
#include "business/dispositions/resultat_skaerme.h"
#include "business/shell/virk_hoved.h"
#include "ui/qt/sdi_main.h"

class QTabWidget;
class QPushButton;

namespace quarel::ui {
class GridView;
}

namespace quarel::business {

class TfDispVindue : public QDialog {
  Q_OBJECT

 public:
  TfDispVindue(dispositions::DispSkaerm& model, QWidget* parent = nullptr);
  ~TfDispVindue() override;

  dispositions::DispSkaerm& Model() { return model_; }
  ui::GridView& View(int side) { return *views_[side]; }
  QTabWidget& Faner() { return *faner_; }
  QPushButton& OKKnap() { return *ok_; }
  QPushButton& AnnullerKnap() { return *annuller_; }
  QPushButton* TopskatKnap() { return topskat_; }
  QPushButton* TopskatPIKnap() { return topskatPI_; }

  void done(int r) override;
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void OKKlik();
  void OpdaterKnapper();
  void TilpasRaekkeHoejder(int side);
  void Markoer(int side, int row, int col, bool rediger);

  dispositions::DispSkaerm& model_;
  QTabWidget* faner_;
  ui::GridView* views_[2];
  QPushButton* ok_;
  QPushButton* annuller_;
  QPushButton* topskat_ = nullptr;
  QPushButton* topskatPI_ = nullptr;
  bool lukker_ = false;
};

// A read-only result window of the main window's area on its grid.
class TfResultatVindue : public ui::TfKWSDICh {
  Q_OBJECT

 public:
  TfResultatVindue(const QString& navn, const QString& titel, const QString& fane, int hjaelp, ui::GridModel& grid,
                   ui::TfKWSDI* main);
  ~TfResultatVindue() override;
  ui::GridView& View() { return *view_; }
  // Below the main window's strip, as wide as the area, when maximised.
  void TilpasTilHovedvindue(bool ogBredde);
  // Once shown: within the area below its top edge, the grid at its first row with the cursor in sight.
  void VisFraToppen();
  // "&Udskriv" under the grid, enabled only when a print is given.
  QPushButton* UdskrivKnap() { return udskriv_; }
  // Runs each time the window becomes the active one, before the figures are shown again.
  std::function<void()> VedAktivering;

 protected:
  // Every activation shows the figures again.
  virtual void Udfyld() {}
  void resizeEvent(QResizeEvent* event) override;
  void TilfoejUdskriv(std::function<bool()> udskriv);
  // The view goes before the model of a descendant whose grid it shows.
  void FrigivVisning();

 private:
  void TilpasRaekkeHoejder();
  QPushButton* udskriv_ = nullptr;
  ui::GridView* view_;
  ui::GridModel& grid_;
};

class TfBeregnSkat : public TfResultatVindue {
  Q_OBJECT

 public:
  ~TfBeregnSkat() override { FrigivVisning(); }
  TfBeregnSkat(std::unique_ptr<dispositions::BeregnSkatSkaerm> model, ui::TfKWSDI* main);
  dispositions::BeregnSkatSkaerm& Model() { return *model_; }

 protected:
  void Udfyld() override { model_->UdfyldVaerdier(); }

 private:
  std::unique_ptr<dispositions::BeregnSkatSkaerm> model_;
};

class TfBeregnUlt : public TfResultatVindue {
  Q_OBJECT

 public:
  ~TfBeregnUlt() override { FrigivVisning(); }
  TfBeregnUlt(std::unique_ptr<dispositions::UltimoSkaerm> model, ui::TfKWSDI* main);
  dispositions::UltimoSkaerm& Model() { return *model_; }

 protected:
  void Udfyld() override { model_->UdfyldVaerdier(); }

 private:
  std::unique_ptr<dispositions::UltimoSkaerm> model_;
};

// Registers the disposition and result windows with the main window's
// commands and connects the model's hiding of the result windows.
void RegistrerDispVinduer(shell::VirkHoved& hoved);
// A result window shown in the main window's area: maximised with the
// setting "AlwaysMax", restored when minimised, and made the active one.
void VisResultatVindue(ui::TfKWSDICh* w);
// The open result windows; nullptr when closed.
TfBeregnSkat* AabentSkattevindue();
TfBeregnUlt* AabentUltimovindue();
// The shell's step after a completed disposition: the tax window, when open,
// shown again with the new figures.
void VisSkatteberegning(shell::VirkHoved& hoved);

}  // namespace quarel::business
