#pragma once
// The tax-card window ("Skattekort-oplysninger", the input window of its definition in
// tax_forms/liability/skattekort.h) with its "&Note..." button, and the remarks dialog behind it
// (TfSkatKortBem).

#include <QDialog>
#include <array>

#include "tax_forms/liability/skattekort.h"
#include "tax_forms/windows/tf_input_vindue.h"

class QLineEdit;
class QTabWidget;

namespace quarel::customer_data {
class TSBemObj;
}

namespace quarel::tax_forms {

// The tax-card window of the open customer in main's area; nullptr when it cannot be built (said
// already). noter gives the open customer's notes object (nullptr: the button opens nothing).
TfInputVindue* OpretSkatKortInd(tax_calc::Beregning& b, VindueMiljoe miljoe,
                                std::function<customer_data::TSBemObj*()> noter, ui::TfKWSDI* main = nullptr);

class TfSkatKortBem : public QDialog {
  Q_OBJECT

 public:
  TfSkatKortBem(SkatKortNoter& noter, QWidget* parent = nullptr);
  QTabWidget& Sider() { return *sider_; }
  QLineEdit& Bemaerkning(int person, int linje) { return *bem_[I(person)][I(linje)]; }
  QLineEdit& Arbejdsgiver(int person, int linje) { return *arbg_[I(person)][I(linje)]; }
  void accept() override;

 private:
  static std::size_t I(int n) { return static_cast<std::size_t>(n - 1); }
  SkatKortNoter& noter_;
  QTabWidget* sider_;
  std::array<std::array<QLineEdit*, 4>, 2> bem_{};
  std::array<std::array<QLineEdit*, 4>, 2> arbg_{};
};

}  // namespace quarel::tax_forms
