#pragma once
// The fixed-row windows of the accounting module on the screen (the comparison figures, a person's tax
// accounts): a subwindow of the main window's area, 730 x 480, showing a fixed-row model
// (accounting/forms/fast_raekke.h) in the one grid component. The panel that shows the model (the voucher
// strip, the grid, the sums, the person button, the pop-up menu with the calculator and "Hvad er det?") is
// also the content of the modal back-shifted year's dialog.

#include <QWidget>
#include <functional>
#include <memory>

#include "accounting/forms/fast_raekke.h"
#include "accounting/forms/hjaelp_numre.h"
#include "accounting/windows/pr_main_form.h"
#include "ui/qt/sdi_main.h"

class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;

namespace quarel::ui {
class GridView;
}

namespace quarel::accounting::windows {

class FastRaekkePanel : public QWidget {
  Q_OBJECT

 public:
  FastRaekkePanel(TMainForm& main, forms::FastRaekkeModel& model, QWidget* ejer);
  ~FastRaekkePanel() override;

  ui::GridView& InputView() { return *view_; }
  ui::GridView* SumView() { return sumView_; }
  QLineEdit* BilagNrField() { return bilagNr_; }
  QCheckBox* NoteCheckbox() { return note_; }
  QPushButton* PersonBtn() { return personBtn_; }
  // The strip and the person button as the record and the person are now.
  void Opdater();
  // The typed voucher number and an edit in progress kept.
  void GemBilagNote();
  void Fokus();
  void SaetHjaelpTag(std::string_view kontrol, std::int32_t nummer);
  // The widths of the grids' free columns from the panel's width.
  void TilpasBredder();
  // After the person button: the window's title.
  std::function<void()> PersonSkiftet;

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void AabnNote();

  TMainForm& main_;
  forms::FastRaekkeModel& model_;
  QWidget* stribe_;
  QLineEdit* bilagNr_ = nullptr;
  QCheckBox* note_ = nullptr;
  ui::GridView* view_;
  ui::GridView* sumView_ = nullptr;
  QPushButton* personBtn_ = nullptr;
  QMenu* popup_;
  QAction* lommeregner_;
  QAction* hvadErDet_;
  int hjaelpNummer_ = -1;
};

class TfIndFast : public ui::TfKWSDICh, public forms::SkaermVindue, public PRValiderbar {
  Q_OBJECT

 public:
  // A person's record window gets the person (1 or 2); the comparison figures none.
  TfIndFast(TMainForm& main, const QString& navn, const forms::FastRaekkeTabel& tabel, int person = 0);
  ~TfIndFast() override;

  forms::FastRaekkeModel& Model() { return *model_; }
  FastRaekkePanel& Panel() { return *panel_; }
  forms::PRSkaermType SkaermType() const override { return tabel_.type; }
  void SaetHjaelpTag(std::string_view kontrol, std::int32_t nummer) override;
  // The voucher number typed and the edit in progress kept before the module saves or closes.
  bool ValidateInput() override;
  bool FormCloseQuery() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TMainForm& main_;
  const forms::FastRaekkeTabel& tabel_;
  std::unique_ptr<forms::FastRaekkeModel> model_;
  FastRaekkePanel* panel_;
};

// The height of a grid that shows all its rows without a scroll bar.
int HeleHoejden(ui::GridView& view);

// Registers the openers of the four tax accounts with the main window's commands.
void RegistrerSkatteKonti(TMainForm& main);
void FjernSkatteKonti();

}  // namespace quarel::accounting::windows
