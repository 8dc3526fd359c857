#pragma once
// "Vælg kundens arbejdsplan": the chooser of the customer's work plan when there are two or more.

#include <QComboBox>
#include <string>
#include <vector>

#include "accounting/statements/plan_vaelger.h"
#include "ui/qt/kw_dialogs.h"

namespace quarel::accounting::windows {

class TfPlanVlg : public ui::TfKWDlg {
  Q_OBJECT

 public:
  explicit TfPlanVlg(QWidget* parent = nullptr);

  QComboBox* cbArbejdsplaner() const { return cbArbejdsplaner_; }
  void FyldArbejdsplanValg(const std::vector<std::string>& navne);
  // The first entry when the name is not in the list.
  void VaelgArbejdsplan(const std::string& navn);

 private:
  QComboBox* cbArbejdsplaner_;
};

// The chooser as the model asks for it: shown modally over ejer.
TPlanVaelger PlanVaelger(QWidget* ejer);

}  // namespace quarel::accounting::windows
