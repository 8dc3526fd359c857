#pragma once
// The property window: the property list on the list window, with the buttons of the acquisition window and of
// the tax module's property screen, and under the sums a status line with the property value tax that the tax
// module calculates after each activation of the window.

#include <memory>

#include "accounting/forms/ejendom_former.h"
#include "accounting/windows/ind_liste_vindue.h"

class QLabel;
class QStatusBar;

namespace quarel::accounting::windows {

class TfEjendom : public TfIndListe {
  Q_OBJECT

 public:
  TfEjendom(TMainForm& main, const QString& navn, const forms::ListeFormTabel& tabel, int person);
  ~TfEjendom() override;

  QStatusBar& MessageBar() { return *statuslinje_; }
  // The text of the status line's one panel.
  QString StatusTekst() const;
  forms::EjendomSkatLinje& SkatLinje() { return *skat_; }
  // The window is active again (also after a sub-window): the tax asked anew once the event has ended.
  void Genaktiveret();

 private:
  void Aktiv(QMdiSubWindow* vindue);

  TMainForm& main_;
  std::unique_ptr<forms::EjendomSkatLinje> skat_;
  QStatusBar* statuslinje_ = nullptr;
  QLabel* panel_ = nullptr;
  bool aktiv_ = false;
};

// "&Ejendom", the property window's buttons and its letting box, and the acquisition window's breakdown box.
void RegistrerEjendomVinduer(TMainForm& main);

}  // namespace quarel::accounting::windows
