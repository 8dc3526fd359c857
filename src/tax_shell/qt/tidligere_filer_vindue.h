#pragma once
// "Tidligere års kundefiler" (TfTidligereFiler): the customer's files of the two previous income years,
// and the desktop services of the main window: the customer files' desktop entry and the mail.

#include <string>

#include "tax_shell/tjenester.h"
#include "ui/qt/base_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarel::tax_shell {

class TfTidligereFiler : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfTidligereFiler(QWidget* parent = nullptr);
  void SaetAar(int aar);
  std::string Sidste() const;
  std::string Forrige() const;
  void SaetSidste(const std::string& s);
  void SaetForrige(const std::string& s);
  // OK enabled exactly when both fields are empty or valid for their year.
  void edTidligereChange();

  QLabel *lblFraSidste, *lblFraForrige;
  QLineEdit *edSidste, *edForrige;
  QPushButton* btnOK;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Hent(QLineEdit* felt, int aar);
  int aar_ = 2014;
};

// The main window's command: the dialog on the customer file; true when the answer was stored.
bool VisTidligereFiler(QWidget* parent, const std::string& kundefil, int aar);

// The customer files' desktop entry, written at the first activation.
class FiltilknytningTjeneste : public Filtilknytning {
 public:
  void Registrer() override;
  // The open command without the customer list names the other year's file itself.
  std::string TidligereAarsFil() override { return {}; }
};

// "Send fil...": the customer file handed to the desktop's mail program; a failure is shown.
void SendKundefil(const std::string& mappe, const std::string& filNavn);

}  // namespace quarel::tax_shell
