#pragma once
// The window of an input-window model (tax_forms/input/input_vindue.h): one grid per page, in a notebook
// when the window has several pages, and below them the persons' liable days. Every income window of the
// tax return is this window with its own definition; nothing of the steps is written again per window.

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "tax_forms/input/input_vindue.h"
#include "tax_forms/input/raekke_gitter.h"
#include "tax_forms/windows/tf_kw_skat_ind.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;

namespace quarel::ui {
class GridView;
}

namespace quarel::tax_forms {

class TfInputVindue : public TfKwSkatInd {
  Q_OBJECT

 public:
  // The window of the definition in main's area (the program's main window when none is given), built
  // from the customer's data; nullptr when it cannot be built (the screen-text file is missing, which
  // has been said). The window's name (its place is kept under it) is navn.
  static TfInputVindue* Opret(const QString& navn, InputVindueDefinition definition, tax_calc::Beregning& b,
                              VindueMiljoe miljoe, std::uint8_t layout, ui::TfKWSDI* main = nullptr);

  ~TfInputVindue() override;

  InputVindue& Input() { return static_cast<InputVindue&>(Model()); }
  int AntalSider() const { return static_cast<int>(sider_.size()); }
  ui::GridModel& Grid(int side) { return *sider_.at(static_cast<std::size_t>(side)).grid; }
  ui::GridView& View(int side) { return *sider_.at(static_cast<std::size_t>(side)).view; }
  // The page of the window's own controls (a page of the model without rows), for the opener to fill;
  // nullptr for a page of rows.
  QWidget* EgenSide(int side) { return sider_.at(static_cast<std::size_t>(side)).egen; }
  // The cursor to the column in the first row of the current page (the window before it moved on).
  void GaaTilKolonne(int kolonne);
  // The first page shown and the cursor in the column of its first row that is not a heading.
  void GaaTilStart(int kolonne);

  // A button of the window's own at the right of the line below the pages.
  QPushButton* TilfoejKnap(const QString& tekst);
  // The help context of a control of a page of the window's own (the window's when it has none).
  static void SaetHjaelp(QWidget& kontrol, int hjaelp);
  // A note of the window's own below the rows of a page, wrapped to the page's width.
  QLabel* TilfoejNote(int side, const QString& tekst);

  // A check outside the window failed (the calculation's): when the window holds the field, it becomes the
  // area's active window with the cursor on it; false when it does not hold it.
  bool VisFejlFelt(const tax_calc::KontrolRapport& r);

  // Enter on the last row of the last page, in the column: on to the next window. True when it moved on;
  // unset or false, the cursor stays.
  std::function<bool(int kolonne)> OnVidere;

 protected:
  void SynkAktivCelle() override;
  void VisMarkoer() override;
  void Aktiveret() override;

 protected:
  TfInputVindue(const QString& navn, std::unique_ptr<InputVindue> model, ui::TfKWSDI* main);
  QTabWidget* Notebook() const { return notebook_; }

 private:
  struct Side {
    std::unique_ptr<ui::GridModel> grid;
    std::unique_ptr<RaekkeGitter> gitter;
    ui::GridView* view = nullptr;  // none on a page of the window's own controls
    QWidget* egen = nullptr;
  };
  int AktivSide() const;
  void TilpasRaekkeHoejder(int side);
  void Byg();
  // The notebook shows another page: the edit of the page left is kept and taken in first.
  void SideSkiftet(int ny);
  bool SlutNaaet(int side);
  // The focus to the named control of a page of the window's own, or to the page's first control.
  void FokusPaaKontrol(int side, const QString& navn);

  std::vector<Side> sider_;
  QTabWidget* notebook_ = nullptr;
  int visteSide_ = 0;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QHBoxLayout* bund_ = nullptr;
  // The control a failed check put the user on.
  QString fejlKontrol_;
};

}  // namespace quarel::tax_forms
