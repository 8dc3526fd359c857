#pragma once
// "Systemopsætning" of the accounting module (TfSystemSetup) on the suite's dialog: it shows the model
// (accounting/shell/pr_opsaetning.h) and writes it back on OK.

#include <string>

#include "accounting/shell/pr_opsaetning.h"
#include "ui/qt/kw_dialogs.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QSlider;
class QFrame;

namespace quarel::accounting::windows {

class TfSystemSetup : public ui::TfKWDlg {
  Q_OBJECT

 public:
  static constexpr int kHjaelp = 4300;
  TfSystemSetup(TPRSettingContainer& indstillinger, std::string definitionsMappe, QWidget* parent = nullptr);

  QLineEdit* KursDecimal() const { return kursDecimal_; }
  QListWidget* lbWordProcessor() const { return tekstbehandler_; }
  const PRSystemOpsaetning& Vaerdier() const { return v_; }

  // The decimals field left: its text corrected after the warning.
  void KursDecimalExit();
  bool ErAendret() override { return OK(); }
  void GemDialog() override;

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  void HentStandard(QLineEdit* felt, const char* titel);
  void FarveAendret(int position);

  TPRSettingContainer& indstillinger_;
  std::string definitionsMappe_;
  PRSystemOpsaetning v_;
  QCheckBox *alwaysMax_, *lastYear_, *seNr_, *bilagNr_, *note_, *autoEnter_, *visHint_;
  QListWidget* tekstbehandler_;
  QLineEdit *indName_, *forName_, *kapName_;
  QSlider* farve_;
  QFrame* proeve_;
  QLineEdit* kursDecimal_;
};

}  // namespace quarel::accounting::windows
