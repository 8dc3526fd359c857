#pragma once
// The tabbed line-item dialogs (TfPrivateRenteudgifter, TfUnderhold, TfServiceFradrag): one panel of
// the dialog's controls, laid out from its model's control list, under a tab bar of the entries. Enter
// moves to the next control. The dialog keeps its place and size under its name.

#include <QString>
#include <map>
#include <memory>
#include <string>

#include "tax_forms/line_items/tab_poster.h"
#include "ui/qt/base_dialog.h"

class QLabel;
class QPushButton;
class QTabBar;
class QWidget;

namespace quarel::tax_forms {

class TfTabPoster : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  // navn: the form's name ("TfUnderhold"); the model is initialised before the dialog is built.
  TfTabPoster(const QString& navn, std::unique_ptr<TabPostDialog> model, QWidget* parent = nullptr);
  ~TfTabPoster() override;

  TabPostDialog& Model() { return *model_; }
  QWidget* Felt(const std::string& id) const;
  QTabBar* Faner() const { return faner_; }
  // Shows the model's state in the controls and the tabs.
  void Opdater();

  void accept() override;

 protected:
  bool eventFilter(QObject* obj, QEvent* event) override;

 private:
  void Byg();
  void Forlad(const std::string& id);

  std::unique_ptr<TabPostDialog> model_;
  std::map<std::string, QWidget*> felter_;
  std::map<std::string, QLabel*> etiketter_;
  QTabBar* faner_ = nullptr;
  QPushButton *forrige_ = nullptr, *naeste_ = nullptr, *slet_ = nullptr;
  bool opdaterer_ = false;
};

}  // namespace quarel::tax_forms
