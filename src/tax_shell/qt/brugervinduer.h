#pragma once
// The operators' windows: the login at start ("Opstart", TfLogon), one operator's initials and name
// ("Brugeroprettelse"/"Brugerrettelse", TfBruger) and the user list ("Brugerhåndtering", TfBrugLst).

#include <functional>
#include <optional>
#include <string>

#include "tax_shell/brugere.h"
#include "tax_shell/tjenester.h"
#include "ui/qt/base_dialog.h"
#include "ui/qt/history_combo.h"

class QCheckBox;
class QLineEdit;
class QTreeWidget;

namespace quarel::tax_shell {

class TfBruger : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  TfBruger(QWidget* parent, const std::string& initialer, const std::string& navn);
  void Setdata(const QString& caption) { setWindowTitle(caption); }
  // Refuses an empty name.
  void KWOk1Click();
  std::string Navn() const;

  QLineEdit *edId, *edNavn;

 protected:
  void showEvent(QShowEvent* event) override;
};

// The user dialog for an operator: the typed name, nothing when cancelled.
std::optional<std::string> VisBrugerDialog(QWidget* parent, const std::string& initialer, const std::string& navn,
                                           const QString& caption);

class TfLogon : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfLogon(QWidget* parent = nullptr);
  void Forbered(const std::string& aktuelle);
  void KWOk1Click();
  // The operator logged in by OK.
  const Operatoer& Bruger() const { return bruger_; }

  QLineEdit* UserId;
  QCheckBox* cbGem;

 private:
  Operatoer bruger_;
};

class TfBrugLst : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfBrugLst(QWidget* parent = nullptr);
  // Reads the operator file afresh into the list and selects the first line.
  void FormCreate();
  void DelBtnClick();
  void RetBtnClick();

  QTreeWidget* OprList;

 private:
  std::string Markeret() const;
};

// "Indtast kundenummer...": a customer number typed to open a customer, its history kept as
// "TastHistory".
class TfTastNr : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfTastNr(QWidget* parent = nullptr);
  // kontrol checks the typed text on OK; false keeps the dialog open.
  void Forbered(const std::string& aarCiffer, std::function<bool(std::string&)> kontrol = {});
  void KWBmpBtn1Click();
  // The customer file of the typed number; empty when nothing was typed.
  std::string HentFilnavn() const;

  ui::THistoryCombo* edKundeNr;

 private:
  std::string aarCiffer_;
  std::function<bool(std::string&)> kontrol_;
};

// The customer file typed in TfTastNr ("" for the customer list); nothing when cancelled. kontrol checks
// the typed text on OK and keeps the dialog open on false (it has said why).
std::optional<std::string> VisTastNr(QWidget* parent, const std::string& aarCiffer,
                                     const std::function<bool(std::string&)>& kontrol = {});

// The login service of the main window.
class LoginTjeneste : public Login {
 public:
  explicit LoginTjeneste(QWidget* hovedvindue) : hovedvindue_(hovedvindue) {}
  bool Logon(std::string& initialer) override;

 private:
  QWidget* hovedvindue_;
};

}  // namespace quarel::tax_shell
