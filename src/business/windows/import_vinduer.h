#pragma once
// The windows of the comma-file import of business data: the import dialog
// "Importér virksomhedsdata" (TfDataIndVindue) and the error list of a failed
// import (TfImpErrVindue). Both only show their models of
// business/import/data_ind.h and turn clicks into the models' calls.

#include <QString>
#include <functional>
#include <string>

#include "business/import/data_ind.h"
#include "ui/qt/base_dialog.h"
#include "ui/qt/business_forms.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

namespace quarel::business {

class TfDataIndVindue : public ui::TfModalAnc {
  Q_OBJECT

 public:
  TfDataIndVindue(VirkModul& m, QWidget* parent = nullptr);
  ~TfDataIndVindue() override;

  TfDataInd& DataInd() { return model_; }
  QGroupBox* GroupBox1() const { return groupBox1_; }
  QLineEdit* SepChar() const { return sepChar_; }
  QLineEdit* TxtChar() const { return txtChar_; }
  QLineEdit* eExt() const { return eExt_; }
  QCheckBox* chkSilent() const { return chkSilent_; }
  QCheckBox* chkDelete() const { return chkDelete_; }
  QCheckBox* chkImportVirk() const { return chkImportVirk_; }
  QLabel* lSEnr() const { return lSEnr_; }
  QLabel* lVirkNavn() const { return lVirkNavn_; }
  QLineEdit* eDatafilNavn() const { return eDatafilNavn_; }
  QPushButton* SearchBtn() const { return searchBtn_; }
  QLineEdit* eProcentdel() const { return eProcentdel_; }
  QTabBar* ActiveVirk() const { return activeVirk_; }
  QPushButton* PrevBtn() const { return prevBtn_; }
  QPushButton* NextBtn() const { return nextBtn_; }

  // The data file chosen in the open-file dialog of the search button (a test
  // answers it itself).
  std::function<std::string(const DatafilSoegning&)> VaelgFil;

  // The close check of the ancestor: OK runs the import, Cancel and the close
  // box ask first.
  bool MaaLukke(bool ok);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TilModel();
  void FraModel();
  void VaelgFane(int fane);

  TfDataInd model_;
  bool opdaterer_ = false;
  QMetaObject::Connection fokus_;
  QGroupBox* groupBox1_;
  QLineEdit* sepChar_;
  QLineEdit* txtChar_;
  QLineEdit* eExt_;
  QCheckBox* chkSilent_;
  QCheckBox* chkDelete_;
  QCheckBox* chkImportVirk_;
  QLabel* lSEnr_;
  QLabel* lVirkNavn_;
  QLabel* lDatafilNavn_;
  QLineEdit* eDatafilNavn_;
  QPushButton* searchBtn_;
  QLabel* lProcentdel_;
  QLineEdit* eProcentdel_;
  QTabBar* activeVirk_;
  QPushButton* prevBtn_;
  QPushButton* nextBtn_;
};

class TfImpErrVindue : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfImpErrVindue(QWidget* parent = nullptr);

  TfImpErr& ImpErr() { return model_; }
  void SaetLogFil(const std::string& filNavn) { model_.SaetLogFil(filNavn); }
  QPlainTextEdit* LogMemo() const { return logMemo_; }
  QPushButton* btnOk() const { return btnOk_; }
  QPushButton* btnPrint() const { return btnPrint_; }
  void btnPrintClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TfImpErr model_;
  QPlainTextEdit* logMemo_;
  QPushButton* btnOk_;
  QPushButton* btnPrint_;
};

// The dialog step of the import: the import dialog shown modally over parent;
// true when it closed after an accepted import.
bool VisDataIndDialog(VirkModul& m, QWidget* parent);

}  // namespace quarel::business
