#pragma once
// The small dialogs of the foreign-income forms: the country pick list (TfLandeList), the standard
// deduction per day (TfUdland5) and board or lodging abroad (TfUdland6), over their models in
// tax_forms/foreign.

#include <QDialog>
#include <map>
#include <string>

#include "tax_forms/foreign/lande_valg.h"
#include "tax_forms/foreign/udland_fradrag.h"

class QLineEdit;
class QListWidget;

namespace quarel::tax_forms {

class TfLandeList : public QDialog {
  Q_OBJECT

 public:
  explicit TfLandeList(QWidget* parent = nullptr);
  LandeValg& Model() { return model_; }
  QListWidget* Liste() const { return liste_; }
  std::uint8_t ValgtLand() const { return model_.ValgtLand(); }
  void accept() override;

 private:
  LandeValg model_;
  QListWidget* liste_;
};

// TfUdland5 and TfUdland6: the model's edits in a grid of labelled line edits. TfUdland6 has a close box,
// which cancels without asking.
class TfUdlandFradrag : public QDialog {
  Q_OBJECT

 public:
  // The model is initialised before; standard: TfUdland5, else TfUdland6.
  TfUdlandFradrag(StandardFradrag* standard, KostBoligFradrag* kostBolig, QWidget* parent = nullptr);
  QLineEdit* Felt(const std::string& id) const { return felter_.at(id); }
  void accept() override;
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  UdlandFradragDialog& Model();
  // After a refused OK: the edits shown again, the focus on the one to mend.
  void Afvist();
  void LaesFelter();
  void Vis();

  StandardFradrag* standard_;
  KostBoligFradrag* kostBolig_;
  std::map<std::string, QLineEdit*> felter_;
};

}  // namespace quarel::tax_forms
