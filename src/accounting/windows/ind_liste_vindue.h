#pragma once
// The list windows of the accounting module on the screen: a subwindow of the main window's area or a
// modal dialog, 730 x 480, showing a list-form model (accounting/forms/liste_form.h) in the one grid component, with
// the line buttons, the person button, the sums, the pop-up menu and the choosers. The window only passes keys, clicks
// and drops to the model; chooser and note requests run as queued calls after the event that made them.

#include <QModelIndex>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "accounting/forms/hjaelp_numre.h"
#include "accounting/forms/liste_form.h"
#include "accounting/windows/pr_main_form.h"
#include "ui/qt/kw_dialogs.h"
#include "ui/qt/sdi_main.h"

class QAction;
class QKeyEvent;
class QMenu;
class QPoint;
class QPushButton;
class QGroupBox;

namespace quarel::ui {
class GridView;
}

namespace quarel::accounting::windows {

// How a list's content stands in its window: a window of several tables shows a line table without sums,
// its own line buttons above it.
struct IndholdValg {
  bool sum = true;
  bool knapperOverst = false;
  const char* gitter = "InputTable1";
  // The object names and texts of the insert, delete and delete-all buttons.
  std::array<const char*, 3> knapNavne{"InsBtn", "DelBtn", "DelAllBtn"};
  std::array<const char*, 3> knapTekster{"&Indsæt linie", "&Slet linie", "Slet &Alt"};
};

// What every list window shows of its model, as an MDI window or in a modal dialog: the grids, the line
// buttons, the sub-window buttons, the person button, the pop-up menu and the choosers.
class ListeIndhold : public QWidget {
  Q_OBJECT

 public:
  ListeIndhold(TMainForm& main, forms::ListeFormModel& model, QWidget* parent, const IndholdValg& valg = {});
  ~ListeIndhold() override;

  ui::GridView& InputView() { return *inputView_; }
  void Fokus();
  void OpdaterPersonKnap();
  // After the person button switched the person.
  std::function<void()> PersonSkiftet;
  // After a sub-window returned.
  std::function<void()> UndervindueLukket;

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The text columns of the lines and the sums take the width the grids leave them.
  void TilpasBredder();
  // The chooser of the column for line r; true when the user chose.
  bool AabnVaelger(forms::Vaelger vaelger, int r);
  void AabnNote();
  void KoerUndervindue(forms::Undervindue hvad, int person);

  TMainForm& main_;
  forms::ListeFormModel& model_;
  ui::GridView* inputView_;
  QWidget* viewport_ = nullptr;
  ui::GridView* sumView_;
  QWidget* sumViewport_ = nullptr;
  QPushButton* personBtn_;
  QMenu* popup_;
  QAction* lommeregner_;
  QAction* sorter_;
  QAction* separator_;
  QAction* hvadErDet_;
  int popupKolonne_ = -1;
  int hjaelpNummer_ = -1;
};

class TfIndListe : public ui::TfKWSDICh, public forms::SkaermVindue, public PRValiderbar {
  Q_OBJECT

 public:
  TfIndListe(TMainForm& main, const QString& navn, const forms::ListeFormTabel& tabel, int person);
  ~TfIndListe() override;

  forms::ListeFormModel& Model() { return *model_; }
  ui::GridView& InputView() { return indhold_->InputView(); }

  // forms::SkaermVindue
  forms::PRSkaermType SkaermType() const override { return model_->Tabel().type; }
  void SaetHjaelpTag(std::string_view kontrol, std::int32_t nummer) override;
  // PRValiderbar
  bool ValidateInput() override;
  // ui::TfKWSDICh
  bool FormCloseQuery() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Aktiveret(QMdiSubWindow* vindue);

  TMainForm& main_;
  std::unique_ptr<forms::ListeFormModel> model_;
  ListeIndhold* indhold_;
};

// A modal sub-window of the main window: listed with the main window's children while it is shown, so help
// numbers find it, and never closed by them.
class PRModalVindue : public ui::TfKWDlg, public forms::SkaermVindue, public ui::ChildWindow {
  Q_OBJECT

 public:
  PRModalVindue(TMainForm& main, const QString& navn, QWidget* ejer);
  ~PRModalVindue() override;

  void SaetHjaelpTag(std::string_view kontrol, std::int32_t nummer) override;
  // ui::ChildWindow
  bool IsVisible() const override { return isVisible(); }
  bool CloseQuery() override { return false; }
  void CloseWindow() override { reject(); }

 protected:
  // The buttons named, the title and help, resizable at 730 x 480 (maximised with the setting).
  void Opsaet(const std::string& titel, std::int32_t hjaelpEmne);
  void showEvent(QShowEvent* event) override;
  // Leaves the main window's children.
  void Afmeld();

  TMainForm& main_;
};

// A modal sub-window of a person's window on the list of its table: the list's grids above "OK" and
// "Annuller". Every way out checks the lines first; Annuller or the close box then ask whether to keep what
// changed.
class TfIndModal : public PRModalVindue {
  Q_OBJECT

 public:
  TfIndModal(TMainForm& main, const QString& navn, const forms::ListeFormTabel& tabel, int person, QWidget* ejer);
  ~TfIndModal() override;

  forms::ListeFormModel& Model() { return *model_; }
  ui::GridView& InputView() { return indhold_->InputView(); }
  forms::PRSkaermType SkaermType() const override { return model_->Tabel().type; }
  void done(int r) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<forms::ListeFormModel> model_;
  ListeIndhold* indhold_;
  bool lukket_ = false;
  bool tipVist_ = false;
};

// Runs the modal window of the table for the person; returns when it has closed.
void KoerModalListe(TMainForm& main, const QString& navn, const forms::ListeFormTabel& tabel, int person,
                    QWidget* ejer);

// The SK numbers of the screen type ("Vælg SK-nummer"); the chosen number, or none when cancelled.
std::optional<std::uint16_t> VaelgSkNr(QWidget* ejer, int aktueltSkNr, forms::PRSkaermType type);
// A code of the column's list ("Vælg type", "Vælg vurderingsprincip"); none when cancelled.
std::optional<std::uint8_t> VaelgKode(QWidget* ejer, const forms::ListeKolonne& kolonne, std::uint8_t aktuel);
// "Noteblok": the lines to keep (the given ones when cancelled).
std::vector<std::string> RedigerNote(QWidget* ejer, const std::vector<std::string>& linjer);

// The read-only sum grid of a window, named "SumTable": no heading, its text column stretched, no focus and
// no marked cell.
ui::GridView* LavSumGitter(ui::GridModel& model, QWidget* ejer, int tekstKolonne = 0);
// As high as its heading and rows, up to the five rows of the largest fixed sum table; more rows scroll.
void VisSumRaekker(ui::GridView& view);
// The help number of the window's control of that name; a name the window does not have is ignored.
void SaetHjaelpTagPaa(QWidget& vindue, std::string_view kontrol, std::int32_t nummer);

// The pop-up menu of an input window: "&Lommeregner" (Alt+C in the whole window, the main window's
// calculator), the separator and "Hvad er det?", which shows the help number that hjaelp holds then.
void ByggPopup(TMainForm& main, QWidget& vindue, QMenu& menu, const int& hjaelp, QAction*& lommeregner,
               QAction*& separator, QAction*& hvadErDet);
// The menu at pos as the content says; its help number kept in hjaelp.
void VisPopup(QMenu& menu, QAction& lommeregner, QAction& separator, QAction& hvadErDet, const forms::PopupIndhold& p,
              int& hjaelp, const QPoint& pos);
// The help tag of the first of the widget and its parents inside the window that is a button or that
// erKontrol accepts: udenTag when that one has no tag, -1 when there is none.
std::int32_t HjaelpTagUnder(QWidget* under, QWidget* vindue, const std::function<bool(QWidget*)>& erKontrol,
                            std::int32_t udenTag);

// The cell of the grid under the global point, the rows of its fixed strip included (under: the widget
// there); invalid beside the cells.
QModelIndex CelleUnder(ui::GridView& gitter, QWidget* under, const QPoint& global);

// The keys a window's model handles itself (Enter, Space, Down) with their modifiers.
std::optional<ui::GridKey> VinduesTast(const QKeyEvent& tast, unsigned& mods);
// The longest word of each heading (row 0) fits its column: the layout's widths are those of a smaller font.
void PasOverskrifter(ui::GridView& view);

// What a window's own button or its second cell action runs: the main window, the window's model, the
// line (the active one for a button) and the window that owns a dialog. The model's cycle follows.
using VinduesHandling = std::function<void(TMainForm& main, forms::ListeFormModel& model, int linje, QWidget* ejer)>;
// The action of the own buttons (Undervindue::Eget) of that object name.
void RegistrerEgenKnap(const std::string& navn, VinduesHandling handling);
// The second cell action of the screen type's windows.
void RegistrerCelleHandling(forms::PRSkaermType type, VinduesHandling handling);

// Makes a top list window of its own class (one that adds to the list window).
using ListeVindueFabrik = TfIndListe* (*)(TMainForm& main, const QString& navn, const forms::ListeFormTabel& tabel,
                                          int person);
// A top list window of the table behind the main window's command: one window of a kind; a customer's
// window is brought forward when open, a person's closes first. FjernIndVinduer removes it again.
void RegistrerListeVindue(TMainForm& main, const char* kommando, const char* navn,
                          const forms::ListeFormTabel& (*tabel)(), ListeVindueFabrik lav = nullptr);

// Registers the openers of the list windows with the main window's commands.
void RegistrerIndVinduer(TMainForm& main);
void FjernIndVinduer();

}  // namespace quarel::accounting::windows
