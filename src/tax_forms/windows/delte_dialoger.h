#pragma once
// The dialogs the windows share: the country link of a foreign property (TfTilknytLand) and the choice
// of a new municipality (TfNyKomValg), each over its model of tax_forms/master_data, and the parts the
// line-item dialogs (tf_linjeposter.h) share with other windows.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "tax_forms/master_data/land_tilknytning.h"
#include "tax_forms/master_data/ny_kommune.h"
#include "ui/core/grid_model.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace quarel::ui {
class GridView;
}

namespace quarel::tax_forms {

// The sums of a line-item dialog under its lines, column under column: a disabled grid without
// headings or a chosen cell, as high as its rows.
ui::GridView* SumGitter(ui::GridModel& sumGrid, QWidget* parent);

// The width at which a dialog shows every column of its grid: the grid's own (ui::GridView::ColumnsWidth) and
// the margins of the dialog's layout around it.
int BreddeTilAlleKolonner(const QWidget& dialog, const ui::GridView& view);

// The item "Lommeregner" (Alt+C) of a dialog's popup menu, opening the main window's calculator; the
// calculator closes with the dialog.
void TilfoejLommeregner(QDialog& dialog);

class TfTilknytLand : public QDialog {
  Q_OBJECT

 public:
  // kilde: the customer's foreign-income record, nullptr when it has none; nyRediger opens the
  // foreign-income window (none: "Ny/rediger" is disabled).
  TfTilknytLand(std::function<const customer_data::UdlandRecType*()> kilde, std::function<void()> nyRediger,
                QWidget* parent = nullptr);
  TilknytLand& Model() { return model_; }
  void Fyld();
  void VaelgVaerdi(int vaerdi);

 private:
  void Vis();

  TilknytLand model_;
  std::function<const customer_data::UdlandRecType*()> kilde_;
  QListWidget* liste_;
  QPushButton* ok_;
};

class TfNyKomValg : public QDialog {
  Q_OBJECT

 public:
  explicit TfNyKomValg(const NyKommuneValg& valg, QWidget* parent = nullptr);
  // The number box's text.
  std::string Valgt() const;

 private:
  QComboBox* navne_;
  QComboBox* numre_;
};

// The chooser of VaelgNyKommune: the dialog, modal, over parent.
NyKommuneVaelger NyKommuneDialog(QWidget* parent);

}  // namespace quarel::tax_forms
