#pragma once
// The dialogs "Overfør fra tidligere indkomstår": TfImport (with the customer list) and TfImportNy (with
// the two files chosen), which show their models of tax_exchange/overfoersel.h; and the customer-file
// dialog with preview for one earlier year, which TfImportNy and the loss transfers browse with.

#include <functional>
#include <string>

#include "tax_exchange/overfoersel.h"
#include "ui/qt/base_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarel::tax_exchange {

// The customer-file dialog with preview set to the year (2013 or 2012) alone, starting from start (a
// file or a folder); the chosen file, or empty.
std::string GennemseKundefil(QWidget* parent, int aar, const std::string& start);

class TfImport : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfImport(QWidget* parent = nullptr);

  TfImportModel& Model() { return model_; }
  // TfImport.Forbered: the headings, the løbenummer "1" and the customer number.
  void Forbered(const std::string& forrigeAar, const std::string& sidsteAar, const std::string& kundeNr);
  bool Vis() { return exec() == QDialog::Accepted; }

  QLineEdit* edKuNr() const { return kuNr_; }
  QLineEdit* edLbNr() const { return lbNr_; }
  QCheckBox* chkForskudForrigeAar() const { return forskudForrige_; }
  QCheckBox* chkForskudSidsteAar() const { return forskudSidste_; }
  QCheckBox* chkEjendomSidsteAar() const { return ejendomSidste_; }
  QCheckBox* chkAlleIndkomster() const { return alle_; }
  QPushButton* ImportBtn() const { return import_; }
  void ImportBtnClick();

 private:
  TfImportModel model_;
  QLabel* lblForrigeAar_;
  QLabel* lblSidsteAar_;
  QLineEdit* kuNr_;
  QLineEdit* lbNr_;
  QCheckBox* forskudForrige_;
  QCheckBox* forskudSidste_;
  QCheckBox* ejendomSidste_;
  QCheckBox* alle_;
  QPushButton* import_;

  void Klik(QCheckBox* boks, void (TfImportModel::*regel)());
  void VisModel();
};

class TfImportNy : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  // gennemse: the customer-file dialog of a year from a start (GennemseKundefil when empty).
  explicit TfImportNy(QWidget* parent = nullptr,
                      std::function<std::string(int aar, const std::string& start)> gennemse = {});

  TfImportNyModel& Model() { return model_; }
  // TfImportNy.Forbered: the transfer list of the customer file gives the two fields.
  void Forbered(const std::string& kundefil);
  bool Vis() { return exec() == QDialog::Accepted; }

  QCheckBox* chkIndkomstForrige() const { return indkomstForrige_; }
  QCheckBox* chkIndkomstSidste() const { return indkomstSidste_; }
  QCheckBox* chkEjendomme() const { return ejendomme_; }
  QCheckBox* chkUreguleret() const { return ureguleret_; }
  QLineEdit* edForrige() const { return forrige_; }
  QLineEdit* edSidste() const { return sidste_; }
  QPushButton* ImportBtn() const { return import_; }
  void Gennemse(int aar);

 private:
  TfImportNyModel model_;
  std::function<std::string(int, const std::string&)> gennemse_;
  QCheckBox* indkomstForrige_;
  QCheckBox* indkomstSidste_;
  QCheckBox* ejendomme_;
  QCheckBox* ureguleret_;
  QLineEdit* forrige_;
  QLineEdit* sidste_;
  QPushButton* import_;

  void Klik(QCheckBox* boks, void (TfImportNyModel::*regel)());
  void VisModel();
};

}  // namespace quarel::tax_exchange
