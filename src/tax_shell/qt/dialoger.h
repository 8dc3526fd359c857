#pragma once
// The main window's small dialogs: the customer number of a new file ("Gem kunde", TfNytKundeNr), the
// question about final tax ("Beregningstype", TfSkatType) and the wait for the postal data
// (TfLinkWaitDlg).

#include <QDialog>
#include <functional>
#include <string>

#include "tax_shell/postdata.h"
#include "ui/qt/base_dialog.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTimer;

namespace quarel::tax_shell {

// The row of "OK" (default; runs ok, or accepts when none is given), "Annuller" and "&Hjælp" (the help
// topic) at the bottom of a settings dialog.
QHBoxLayout* OkAnnullerHjaelp(QDialog* dialog, int hjaelp, const std::function<void()>& ok = {});

class TfNytKundeNr : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  // kontrol checks the typed number and may change it; on false the dialog stays open.
  TfNytKundeNr(QWidget* parent, const QString& caption, double breddeFaktor,
               std::function<bool(std::string&)> kontrol);
  std::string KundeNr() const { return nr_; }
  QLineEdit* NytKundeNr() const { return edit_; }
  void KWOk1Click();

 private:
  QLineEdit* edit_;
  std::function<bool(std::string&)> kontrol_;
  std::string nr_;
};

class TfSkatType : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  TfSkatType(QWidget* parent, int spoergsmaal);
  bool KontrollerIkkeIgen() const;
  QCheckBox* cbKontroller() const { return kontroller_; }

 private:
  QCheckBox* kontroller_;
};

// Shown modally until the postal data are ready or failed; the user may close it.
class TfLinkWaitDlg : public QDialog, public PostdataVentedialog {
  Q_OBJECT

 public:
  explicit TfLinkWaitDlg(QWidget* parent);
  Udfald Vis(Postdata& postdata) override;

 private:
  QTimer* timer_;
};

}  // namespace quarel::tax_shell
