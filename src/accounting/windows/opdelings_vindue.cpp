// The breakdown lines' modal window: one window of the list model for all five members, the member's table
// chosen by what the lines make up.

#include <QApplication>

#include "accounting/forms/opdelings_linjer.h"
#include "accounting/windows/balance_undervinduer.h"
#include "accounting/windows/ind_liste_vindue.h"

namespace quarel::accounting::windows {

namespace {

struct Medlem {
  forms::PRSkaermType type;
  const char* navn;
};

Medlem MedlemAf(OpdelingsArt art) {
  switch (art) {
    case OpdelingsArt::EjendomTilAfgang: return {forms::skaerm::EjdTil, "fEjdTil"};
    case OpdelingsArt::AnpartBevaegelse: return {forms::skaerm::AnpBev, "fAnpBev"};
    case OpdelingsArt::AktivTilAfgang: return {forms::skaerm::AktvTil, "fAktvTil"};
    case OpdelingsArt::AktivKapBevaegelse: return {forms::skaerm::AktvKap, "fAktvKap"};
    case OpdelingsArt::AktivDriftUdgifter: return {forms::skaerm::AktvDri, "fAktvDri"};
  }
  return {forms::skaerm::EjdTil, "fEjdTil"};
}

}  // namespace

void KoerOpdelingsLinjer(TMainForm& main, OpdelingsArt art, int indeks) {
  const Medlem m = MedlemAf(art);
  // Over the window that asked for it (a modal parent), else over the main window.
  QWidget* ejer = QApplication::activeModalWidget();
  KoerModalListe(main, QString::fromLatin1(m.navn), forms::OpdelingsTabel(m.type), indeks,
                 ejer != nullptr ? ejer : static_cast<QWidget*>(&main));
}

}  // namespace quarel::accounting::windows
