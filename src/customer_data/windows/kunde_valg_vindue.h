#pragma once
// The customer selection window (TfKundeValg): the list of the local data area or of the archive as a
// grid with a mark column, sorted by a header (the header's sort indicator shows the column and the
// direction), and a menu of the list's commands. The logic is customer_data::TfKundeValg's; the window
// shows it and answers its dialogs.

#include <QDialog>
#include <memory>
#include <string>

#include "customer_data/kunde_valg.h"
#include "ui/core/grid_model.h"
#include "ui/qt/base_dialog.h"

class QMenu;
class QPushButton;

namespace quarel::ui {
class GridView;
}

namespace quarel::customer_data {

class TfKundeValgVindue : public ui::TfQDBaseDialog, public KundeValgDialoger {
 public:
  // model is prepared (TfKundeValg::Initialiser) and outlives the window.
  TfKundeValgVindue(QWidget* parent, TfKundeValg& model);
  ~TfKundeValgVindue() override;

  // The result code (0 chosen or closed, -1 cancelled, 1 or 2 go to that list) and the chosen file.
  int GetValgtKunde(std::string& fil) const;

  // Shows the model's rows again (after a sort, a command or a reload).
  void FyldGitter();
  void bnHeadClick(int gridKolonne);
  void OkBtnClick();
  void MenuKommando(int tag);

  ui::GridModel& Grid() { return grid_; }
  ui::GridView* sgKundeListe() const { return view_; }
  QMenu* PopupMenu() const { return menu_; }
  QPushButton* OKBtn() const { return ok_; }
  QPushButton* CancelBtn() const { return cancel_; }

  // KundeValgDialoger
  int SletValg(const std::string& titel, const std::string& aarTekst, bool detteAar, bool loebenumre) override;
  std::optional<std::string> VaelgLoebenumre(const std::string& overskrift, bool flervalg, bool sletning,
                                             const std::vector<std::string>& linjer) override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void done(int result) override;

 private:
  void ByggMenu();
  void Laeg();
  void TagAktuelRaekke();

  TfKundeValg& model_;
  ui::GridModel grid_;
  ui::GridView* view_ = nullptr;
  QMenu* menu_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* help_ = nullptr;
  QPushButton* menuBtn_ = nullptr;
};

}  // namespace quarel::customer_data
