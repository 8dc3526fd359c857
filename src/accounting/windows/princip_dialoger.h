#pragma once
// The dialogs of the standard principles ("Inputprincip", "Vurderingsprincip") on the modal base dialog, over their
// model (accounting/shell/princip_dialoger.h); and the combo box whose drop-down list widens to its longest item.

#include <QComboBox>
#include <QLineEdit>
#include <vector>

#include "accounting/shell/princip_dialoger.h"
#include "ui/qt/kw_dialogs.h"

namespace quarel::accounting::windows {

class TQDComboBox : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;

 protected:
  // On taking the focus the drop-down list gets the width of the longest item (DropDownBredde).
  void focusInEvent(QFocusEvent* event) override;
};

class TfPrincipDialog : public ui::TfKWDlg {
  Q_OBJECT

 public:
  TfPrincipDialog(const QString& navn, const QString& titel, int hjaelp, TPRSettingContainer& container,
                  std::span<const PrincipValg> valg, bool medProcenter, QWidget* parent = nullptr);

  TPrincipModel& Model() { return model_; }
  QComboBox* Kombi(const char* kontrol) const;
  QLineEdit* Procent(int i) const { return procenter_.at(static_cast<std::size_t>(i)); }

  void InitDialog() override;
  void GemDialog() override;
  void done(int r) override;

 private:
  void ProcentForladt(int i);

  TPrincipModel model_;
  std::vector<QComboBox*> kombier_;
  std::vector<QLineEdit*> procenter_;
};

// "Inputprincip" (help 8400) and "Vurderingsprincip" (help 8410), each for one showing.
class TfPrinStd : public TfPrincipDialog {
  Q_OBJECT

 public:
  explicit TfPrinStd(TPRSettingContainer& container, QWidget* parent = nullptr);
};

class TfStdVurd : public TfPrincipDialog {
  Q_OBJECT

 public:
  explicit TfStdVurd(TPRSettingContainer& container, QWidget* parent = nullptr);
};

}  // namespace quarel::accounting::windows
