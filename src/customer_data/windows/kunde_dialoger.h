#pragma once
// The small dialogs of the customer selection window: what to delete of a customer (TfDeleteDlg), the
// search (TfSeek), the window's data columns (TfKLCust) and the choice among a customer's løbenumre
// (TfLoebLstDlg).

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "ui/qt/base_dialog.h"

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace quarel::customer_data {

class TfDeleteDlg : public ui::TfQDBaseDialog {
 public:
  explicit TfDeleteDlg(QWidget* parent);
  // The caption "Sletning af: " + titel, the year in the choices' texts, and which choices are open;
  // without the this-year choice, all years is chosen.
  void Opsaet(const std::string& aarTekst, const std::string& titel, bool detteAar, bool loebenumre);
  // 0 all years, 1 this year, 2 chosen løbenumre.
  int HentValg() const;

  QRadioButton* radAll;
  QRadioButton* radAllAar;
  QRadioButton* radLbNr;
};

// Searches the selection window's list through soeg(text, kind, fromStart).
class TfSeek : public ui::TfQDBaseDialog {
 public:
  using Soeger = std::function<bool(const std::string& tekst, int art, bool fraStart)>;
  TfSeek(QWidget* parent, Soeger soeg);
  void bnFindFirstClick();
  void bnFindNextClick();

  QLineEdit* eSearchStr;
  QRadioButton* rbKundenr;
  QRadioButton* rbNavn;

 private:
  void Soeg(bool fraStart);
  Soeger soeg_;
  bool searched_ = false;
};

class TfKLCust : public ui::TfQDBaseDialog {
 public:
  TfKLCust(QWidget* parent, std::uint16_t maske);
  std::uint16_t GetMask() const { return maske_; }

 private:
  std::uint16_t maske_;
};

class TfLoebLstDlg : public ui::TfQDBaseDialog {
 public:
  explicit TfLoebLstDlg(QWidget* parent);
  void SaetOverskrift(const std::string& overskrift);
  void SaetFlervalg(bool on);
  // post: digit "#" text.
  void TilfoejLinje(const std::string& post);
  std::string HentValgte() const;
  // OK refuses løbenummer 1 chosen without all others.
  bool Sletning = false;

  QListWidget* lbLoebenumre;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OkClick();
};

}  // namespace quarel::customer_data
