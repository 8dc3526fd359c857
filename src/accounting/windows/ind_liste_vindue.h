#pragma once
// The list windows of the accounting module on the screen: a subwindow of the main window's area, 730 x
// 480, showing a list-form model (accounting/forms/liste_form.h) in the one grid component, with the line
// buttons, the person button, the sums, the pop-up menu and the choosers. The window only passes keys,
// clicks and drops to the model; chooser and note requests run as queued calls after the event that made
// them.

#include <QPointer>
#include <memory>

#include "accounting/forms/hjaelp_numre.h"
#include "accounting/forms/liste_form.h"
#include "accounting/windows/pr_main_form.h"
#include "ui/qt/sdi_main.h"

class QKeyEvent;
class QMenu;
class QPushButton;
class QGroupBox;

namespace quarel::ui {
class GridView;
}

namespace quarel::accounting::windows {

class TfIndListe : public ui::TfKWSDICh, public forms::SkaermVindue, public PRValiderbar {
  Q_OBJECT

 public:
  TfIndListe(TMainForm& main, const QString& navn, const forms::ListeFormTabel& tabel, int person);
  ~TfIndListe() override;

  forms::ListeFormModel& Model() { return *model_; }
  ui::GridView& InputView() { return *inputView_; }

  // forms::SkaermVindue
  forms::PRSkaermType SkaermType() const override { return model_->Tabel().type; }
  void SaetHjaelpTag(std::string_view kontrol, std::int32_t nummer) override;
  // PRValiderbar
  bool ValidateInput() override;
  // ui::TfKWSDICh
  bool FormCloseQuery() override;

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Aktiveret(QMdiSubWindow* vindue);
  void OpdaterPersonKnap();
  void Fokus();
  // The chooser of the column for line r; true when the user chose.
  bool AabnVaelger(forms::Vaelger vaelger, int r);
  void AabnNote();

  TMainForm& main_;
  std::unique_ptr<forms::ListeFormModel> model_;
  ui::GridView* inputView_;
  QWidget* viewport_ = nullptr;
  ui::GridView* sumView_;
  QPushButton* personBtn_;
  QMenu* popup_;
  QAction* lommeregner_;
  QAction* sorter_;
  QAction* separator_;
  QAction* hvadErDet_;
  int popupKolonne_ = -1;
  int hjaelpNummer_ = -1;
};

// The SK numbers of the screen type ("Vælg SK-nummer"); the chosen number, or none when cancelled.
std::optional<std::uint16_t> VaelgSkNr(QWidget* ejer, int aktueltSkNr, forms::PRSkaermType type);
// A code of the column's list ("Vælg type", "Vælg vurderingsprincip"); none when cancelled.
std::optional<std::uint8_t> VaelgKode(QWidget* ejer, const forms::ListeKolonne& kolonne, std::uint8_t aktuel);
// "Noteblok": the lines to keep (the given ones when cancelled).
std::vector<std::string> RedigerNote(QWidget* ejer, const std::vector<std::string>& linjer);

// The keys a window's model handles itself (Enter, Space, Down) with their modifiers.
std::optional<ui::GridKey> VinduesTast(const QKeyEvent& tast, unsigned& mods);
// The longest word of each heading (row 0) fits its column: the layout's widths are those of a smaller font.
void PasOverskrifter(ui::GridView& view);

// Registers the openers of the list windows with the main window's commands.
void RegistrerIndVinduer(TMainForm& main);
void FjernIndVinduer();

}  // namespace quarel::accounting::windows
