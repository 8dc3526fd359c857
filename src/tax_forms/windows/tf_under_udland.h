#pragma once
// The grid sub-forms of the foreign-income overview (TfUnderUdland2 and the forms after it) on the
// suite's grid component, over a UdlandUnderform model; the boxes open TfUdland5, TfUdland6 or the
// line-item dialog TfUnderSpec3.

#include <QDialog>
#include <functional>
#include <memory>

#include "customer_data/stamdata_rec.h"
#include "tax_forms/foreign/udland_underform.h"
#include "ui/core/grid_model.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarel::ui {
class GridView;
}

namespace quarel::tax_forms {

class TfUnderUdland : public QDialog {
  Q_OBJECT

 public:
  // land: the form has the "Land:" edit (the § 33 A form), bound to that text of the model.
  TfUnderUdland(UdlandUnderform& model, std::string* land, QWidget* parent = nullptr);
  ~TfUnderUdland() override;

  ui::GridModel& Grid() { return grid_; }
  // A panel of the form's own above the grid.
  void IndsaetPanel(QWidget* panel);
  // After an OK or a kept Cancel that failed, with the cursor on the failing cell.
  std::function<void()> EfterFejl;
  void Vis();
  // The DIS view: a fixed dialog in the middle of the screen without border icons, left with "&OK" or
  // "&Fortryd", without a reset; Enter starts and ends an edit whatever AutoEnter says.
  void SomVisning();
  void accept() override;
  void reject() override;

 private:
  void CelleAendret(int row, int col);
  void Gaa(std::pair<int, int> markoer);

  UdlandUnderform& model_;
  std::string* land_;
  ui::GridModel grid_;
  ui::GridView* view_;
  QLineEdit* landEdit_ = nullptr;
  QPushButton* nulstil_ = nullptr;
  QPushButton* annuller_ = nullptr;
  bool viser_ = false;
};

// The line-item dialogs of the boxes, modal over parent. The standard-deduction and board-and-lodging
// dialogs save the customer with gemKundeData and mark it changed with setModified as their OK closes them.
UdlandLinjeAabner UdlandLinjeDialoger(QWidget* parent, const customer_data::StamdataRecType& sd,
                                      std::function<bool()> gemKundeData, std::function<void()> setModified);

// What the foreign-income overview opens for a component: the § 33 A form (components 1 and 2, mode 21
// or 22), which on OK hands its record into kopi, marks the customer changed and answers true; and the
// DIS view (component 3), which hands nothing back.
bool VisUnderUdland2(QWidget* parent, tax_calc::Beregning& b, customer_data::TSUdlandObj& kunde, int mode, int layout,
                     customer_data::UdlandRecType& kopi, int komponent, int halvLempelse,
                     const std::function<void()>& setModified, const std::function<bool()>& gemKundeData);
class LandUnderform;
// The foreign income and wealth form's window over its model, with the relief panel above the grid.
std::unique_ptr<TfUnderUdland> OpretUnderUdland3(QWidget* parent, LandUnderform& form);
// The foreign income and wealth form (component 4 with pgf33, else a treaty country 5 to 19; mode 31 or
// 32), which on OK hands its record into kopi, marks the customer changed and answers true.
bool VisUnderUdland3(QWidget* parent, tax_calc::Beregning& b, customer_data::TSUdlandObj& kunde, bool pgf33,
                     int komponent, customer_data::UdlandRecType& kopi, std::uint16_t ordning, int layout, int mode,
                     bool fraLandeDialog, const std::function<void()>& setModified,
                     const std::function<bool()>& gemKundeData);
void VisUnderUdland4(QWidget* parent, tax_calc::Beregning& b, customer_data::TSUdlandObj& kunde, int layout,
                     const customer_data::UdlandRecType& kopi);

}  // namespace quarel::tax_forms
