#pragma once
// The supplementary return "Supplerende oplysninger til selvangivelse" (the definition of
// tax_forms/supplerende/suppl_selv.h shown by TfInputVindue) with its button "&Begrundelse...", and the
// reasons dialog "Begrundelse for fritagelse" (TfSupSelvBegrund).

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "tax_forms/supplerende/suppl_selv.h"
#include "tax_forms/windows/tf_input_vindue.h"
#include "ui/qt/base_dialog.h"

class QLineEdit;
class QTabWidget;

namespace quarel::tax_forms {

class TfSupSelvBegrund : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  // The page of the person is shown first; person 2's page only with two persons.
  TfSupSelvBegrund(customer_data::TSBegrundObj& begrund, int person, bool toPersoner, QWidget* parent = nullptr);
  ~TfSupSelvBegrund() override;
  BegrundelseModel& Model() { return model_; }
  QTabWidget& Notebook() { return *notebook_; }
  QLineEdit& Linje(int person, int linje) {
    return *linjer_.at(static_cast<std::size_t>(person - 1)).at(static_cast<std::size_t>(linje - 1));
  }
  // The texts of the edits stored in the customer's reasons.
  void GemBegrundelser();

 private:
  BegrundelseModel model_;
  QTabWidget* notebook_ = nullptr;
  std::array<std::array<QLineEdit*, BegrundelseModel::kLinjer>, 2> linjer_{};
};

// The window in main's area; nullptr when it cannot be built (said already). begrundelser gives the open
// customer's reasons object; webAdresse the address in the heading over the second question.
TfInputVindue* OpretSupplSelv(tax_calc::Beregning& b, VindueMiljoe miljoe, std::uint8_t layout,
                              std::function<customer_data::TSBegrundObj*()> begrundelser,
                              const std::string& webAdresse, ui::TfKWSDI* main = nullptr);

}  // namespace quarel::tax_forms
