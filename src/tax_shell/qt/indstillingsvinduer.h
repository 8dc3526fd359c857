#pragma once
// The settings menu's dialogs: the system settings ("Systemopsætning", TfSystemSetup), the firm details
// ("Firmaoplysninger", TfFirmaOpl) and the support editor ("Support editor", TfEditor with the tax
// module's TfSkatEditor).

#include <QDialog>
#include <functional>
#include <string>

#include "customer_data/system_opsaetning.h"
#include "tax_shell/indstillinger.h"
#include "ui/qt/base_dialog.h"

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

class TfEditor : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  // Warns that the editor is meant for support staff.
  explicit TfEditor(QWidget* parent = nullptr);
  // Loads the file into the memo; false (with the message) when it cannot be read.
  bool HentFil(const std::string& fil);
  void HentBtnClick();
  // Saves under the file loaded last, without asking.
  void GemBtnClick();
  void PrintBtnClick();
  // The folder the file dialogs start in.
  std::string StartMappe;

  QPlainTextEdit* Memo() const { return memo_; }
  QLabel* FilNavn() const { return filnavn_; }
  // Closing asks first about a changed memo.
  void done(int result) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  QHBoxLayout* knapRaekke_ = nullptr;

 private:
  // Asks about a changed memo; false keeps the window open.
  bool MaaLukke();
  QPlainTextEdit* memo_;
  QLabel* filnavn_;
  QPushButton* hent_;
  QPushButton* print_;
  std::string fil_;
};

class TfSkatEditor : public TfEditor {
  Q_OBJECT

 public:
  // brugermappe: where the year conversion writes "QVKONV.LOG".
  TfSkatEditor(const std::string& brugermappe, QWidget* parent = nullptr);
  void KonvBtnClick();

 private:
  std::string brugermappe_;
};

}  // namespace quarel::tax_shell
