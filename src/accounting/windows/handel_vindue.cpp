// The trades' modal window of a security: one window of the list model for all four kinds, the kind's table
// chosen by the security.

#include <QApplication>

#include "accounting/forms/vpapir_handler.h"
#include "accounting/windows/balance_undervinduer.h"
#include "accounting/windows/ind_liste_vindue.h"

namespace quarel::accounting::windows {

namespace {

const char* Navn(VPapirArt art) {
  switch (art) {
    case VPapirArt::Aktie: return "fVAktTil";
    case VPapirArt::Obligation: return "fVOblTil";
    case VPapirArt::Pantebrev: return "fVPanTil";
    case VPapirArt::Investering: return "fVInvTil";
  }
  return "fVAktTil";
}

}  // namespace

void KoerVPapirHandler(TMainForm& main, VPapirArt art, int indeks) {
  // Over the card that asked for it, else over the main window.
  QWidget* ejer = QApplication::activeModalWidget();
  if (ejer == nullptr) ejer = QApplication::activeWindow();
  KoerModalListe(main, QString::fromLatin1(Navn(art)), forms::VPapirHandelTabel(art), indeks,
                 ejer != nullptr ? ejer : static_cast<QWidget*>(&main));
}

}  // namespace quarel::accounting::windows
