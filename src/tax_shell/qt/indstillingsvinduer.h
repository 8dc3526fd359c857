#pragma once
// The settings menu's dialogs: the system settings ("Systemopsætning", TfSystemSetup), the firm details
// ("Firmaoplysninger", TfFirmaOpl) and the tax module's support editor (TfSkatEditor, with the log of the
// year conversion).

#include <QDialog>
#include <functional>
#include <string>

#include "customer_data/system_opsaetning.h"
#include "tax_shell/indstillinger.h"
#include "ui/qt/base_dialog.h"
#include "ui/qt/support_editor.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quarel::tax_shell {

class TfSystemSetup : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfSystemSetup(QWidget* parent = nullptr);
  // Shows the settings in the controls.
  void Loaded(const SystemIndstillinger& s);
  // The controls' settings (the customer-list choice kept as read when it may not be changed).
  SystemIndstillinger Indstillinger() const;
  // Asked before storing when the customer list is chosen and the year's data folder is missing: shows
  // the data placement; false keeps the dialog open with nothing stored.
  std::function<bool()> DataPlacering;
  // Stores and closes; called by OK.
  void KWOk1Click();
  void rbKundelisteClick();

  QCheckBox *ChkValidData, *ChkTastNr, *ChkAlwaysMax, *chkAutoEnter, *chkLbNrList;
  QRadioButton *raSlutSkat, *raForSkat, *raStandard, *raAlle, *rbKundeliste, *rbDialog;

 private:
  SystemIndstillinger laest_;
};

class TfFirmaOpl : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfFirmaOpl(QWidget* parent = nullptr);
  void VisFirmaOplysninger(const customer_data::FirmaRecord& firma);
  // Checks the SE number, stores and closes; on a wrong number the field keeps the focus.
  void KWOk1Click();
  bool AeldreVersioner = false;

  QLineEdit *edNavn, *edAdr1, *edAdr2, *edTlf, *edFax, *edCVRSE, *edEMail;
};

class TfSkatEditor : public ui::TfEditor {
  Q_OBJECT

 public:
  // brugermappe: where the year conversion writes "QVKONV.LOG".
  TfSkatEditor(const std::string& brugermappe, QWidget* parent = nullptr);
  void KonvBtnClick();

 private:
  std::string brugermappe_;
};

}  // namespace quarel::tax_shell
