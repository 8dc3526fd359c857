#pragma once
// The sequence-number windows: the choice ("Vælg løbenummer", TfLbNrValg), a new number ("Opret
// løbenummer", TfLbNrNew) and a comment ("Rediger kommentar til løbenummer", TfLbNrEdit).

#include <string>

#include "tax_shell/loebenumre.h"
#include "ui/qt/base_dialog.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quarel::tax_shell {

class TfLbNrNew : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfLbNrNew(QWidget* parent = nullptr);
  void TilfoejNr(int nr);
  void VaelgNr(int nr);
  // The typed or chosen number; 0 when it is no number.
  int Nummer() const;
  std::string Kommentar() const;

  QComboBox* cbxLbNr;
  QLineEdit* edKommentar;
};

class TfLbNrEdit : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfLbNrEdit(QWidget* parent = nullptr);
  void Vis(int nr, const std::string& kommentar);
  std::string Kommentar() const;

  QLineEdit* edLbNr;
  QLineEdit* edKommentar;
};

class TfLbNrValg : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  TfLbNrValg(TLbNrDlg& dlg, QWidget* parent = nullptr);
  void SaetFilnavn(const std::string& filnavn);
  std::string HentValgtFilnavn() const { return valg_.HentValgtFilnavn(); }
  void btnNewClick();
  void btnEditClick();
  void btnDeleteClick();
  // The dialogs of "&Ny" and "&Rediger"; tests answer them without showing them.
  std::function<bool(TfLbNrNew&)> VisNy = [](TfLbNrNew& d) { return d.exec() == QDialog::Accepted; };
  std::function<bool(TfLbNrEdit&)> VisRediger = [](TfLbNrEdit& d) { return d.exec() == QDialog::Accepted; };

  QListWidget* lbLbNr;
  QPushButton *btnNew, *btnEdit, *btnDelete;

 private:
  void Genopbyg();
  void lbLbNrClick();
  LbNrValg valg_;
};

// The main window's command: the chosen file name, empty when cancelled.
std::string VaelgLoebenummer(QWidget* parent, const std::string& mappe, const std::string& fil);

}  // namespace quarel::tax_shell
