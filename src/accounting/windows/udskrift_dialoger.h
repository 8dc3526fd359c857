#pragma once
// The print dialog's "Udskriftsmargin" and "Skrifttype" on the modal base dialog, over their models
// (accounting/statements/udskrift_dialoger.h).

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <array>
#include <vector>

#include "accounting/statements/udskrift_dialoger.h"
#include "ui/qt/kw_dialogs.h"

namespace quarel::accounting::windows {

class Tfmargins : public ui::TfKWDlg {
  Q_OBJECT

 public:
  // medAfstand: the group "Afstand fra kanten" is shown (Word is the word processor).
  Tfmargins(TSettingContainer& c, bool medAfstand, QWidget* parent = nullptr);

  QLineEdit* Felt(std::size_t i) const { return felter_.at(i); }
  QGroupBox* grpFromEdge() const { return afstand_; }

  void InitDialog() override;
  void GemDialog() override;
  bool ErAendret() override;

 private:
  void LaesFelter();

  TMarginModel model_;
  std::array<QLineEdit*, 6> felter_{};
  QGroupBox* afstand_;
};

class TfFontPrn : public ui::TfKWDlg {
  Q_OBJECT

 public:
  explicit TfFontPrn(TSettingContainer& c, QWidget* parent = nullptr);

  QLineEdit* Navn(std::size_t r) const { return navne_.at(r); }
  QLineEdit* Stoerrelse(std::size_t r) const { return stoerrelser_.at(r); }
  QComboBox* Kombi(std::size_t i) const { return kombier_.at(i); }

  void done(int r) override;

 private:
  void Gennemse(std::size_t r);

  TFontModel model_;
  std::vector<QLineEdit*> navne_, stoerrelser_;
  std::vector<QComboBox*> kombier_;
};

}  // namespace quarel::accounting::windows
