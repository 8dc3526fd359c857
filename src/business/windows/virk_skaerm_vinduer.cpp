/*
 * Connects menu command names to the windows and the dialog they open, and keeps track of which
 * screens are open. RegistrerVirkSkaerme stores one opener per command; a grid opener goes through
 * AabnSkaerm, which looks in the shared map Aabne and calls the builder it was given only when no
 * window is there. A builder makes the model, runs Opret on it and hands it over to a new window.
 * GemAabneSkaerme walks the same map to store what the open screens hold.
 */
#include "business/windows/virk_skaerm_vinduer.h"

#include <QMdiArea>
#include <QPointer>
#include <map>

#include "business/screens/basis_skaerm.h"
#include "business/screens/ejendom_skaerm.h"
#include "business/screens/hovedtal_skaerm.h"
#include "business/screens/kao_skaerm.h"
#include "business/screens/skema_skaerm.h"
#include "business/screens/vso_skaerm.h"
#include "business/shell/virk_kommandoer.h"
#include "business/shell/virk_start.h"
#include "business/windows/basis_vindue.h"
#include "business/windows/ejendom_vindue.h"
#include "business/windows/kao_vindue.h"
#include "business/windows/virk_gitter_vindue.h"
#include "business/windows/virk_stamdata_dialog.h"
#include "business/windows/vso_vindue.h"

namespace quarel::business {
namespace {

using screens::SkaermNr;

// An entry stays in the map after its window is gone: QPointer turns null when the window is
// deleted, so a reader must test the pointer and not just the key. The next opening overwrites the
// entry.
std::map<SkaermNr, QPointer<TfVirkGitterVindue>>& Aabne() {
  static std::map<SkaermNr, QPointer<TfVirkGitterVindue>> aabne;
  return aabne;
}

// Opens the screen's window once, maximised with "Vinduer starter maksimeret"; a second call restores it
// when minimised and raises it, in the size it has.
template <class Lav>
TfVirkGitterVindue* AabnSkaerm(SkaermNr nr, Lav lav) {
  TfVirkGitterVindue* w = AabentSkaermvindue(nr);
  if (w == nullptr) {
    w = lav(ui::TfKWSDI::ApplicationMainForm());
    Aabne()[nr] = w;
    if (shell::VirkIndstillinger::Laes().AlwaysMax) w->showMaximized();
  }
  if (w->isMinimized()) w->showNormal();
  w->show();
  if (w->mdiArea() != nullptr) w->mdiArea()->setActiveSubWindow(w);
  return w;
}

// A grid screen's window on its model, built.
template <class Skaerm, class... A>
TfVirkGitterVindue* NytVindue(const char* navn, ui::TfKWSDI* main, A&&... a) {
  auto model = std::make_unique<Skaerm>(std::forward<A>(a)...);
  // Opret runs before the window is built, so the window's constructor receives a model that is
  // already set up; std::move then passes the model on.
  model->Opret();
  return new TfVirkGitterVindue(QString::fromLatin1(navn), std::move(model), main);
}

}  // namespace

// Two cases give nullptr: a screen never opened, and one whose window has been deleted since.
TfVirkGitterVindue* AabentSkaermvindue(SkaermNr nr) {
  const auto it = Aabne().find(nr);
  return it == Aabne().end() ? nullptr : it->second.data();
}

void GemAabneSkaerme() {
  for (auto& [nr, w] : Aabne())
    if (w != nullptr) w->Skaerm().GemFoerLuk();
}

void RegistrerVirkSkaerme(shell::VirkHoved& hoved) {
  hoved.GemSkaerme = [] { GemAabneSkaerme(); };
  shell::RegistrerSkaerm("miHovedtal", [](shell::VirkHoved& h, Personer) {
    // The persons come from the module when the window is built, not from the command's interval.
    // The builder may hold h by reference because AabnSkaerm runs it before returning.
    return AabnSkaerm(SkaermNr::Hovedtal, [&h](ui::TfKWSDI* main) {
             const Personer iv = PersonerMedVirk(h.Modul);
             return NytVindue<screens::HovedtalSkaerm>("TfHovedtal", main, h, iv.Foerste, iv.Sidste);
           }) != nullptr;
  });
  shell::RegistrerSkaerm("miSkemaS569", [](shell::VirkHoved& h, Personer) {
    return AabnSkaerm(SkaermNr::Skema, [&h](ui::TfKWSDI* main) {
             TfVirkGitterVindue* w = NytVindue<screens::SkemaSkaerm>("TfS569Ind", main, h);
             // The key figures are the schema's result: their screen closes when
             // the schema's becomes active.
             w->FoerAktivering = [] {
               if (TfVirkGitterVindue* hovedtal = AabentSkaermvindue(SkaermNr::Hovedtal)) hovedtal->close();
             };
             return w;
           }) != nullptr;
  });
  shell::RegistrerSkaerm("miVirkStamdata", [](shell::VirkHoved& h, Personer) {
    // A dialog, not a grid window: it is not entered in Aabne, and the opener's result tells
    // whether it was accepted.
    return VisVirkStamdata(h, ui::TfKWSDI::ApplicationMainForm());
  });
  shell::RegistrerSkaerm("miEjendom", [](shell::VirkHoved& h, Personer) {
    return AabnSkaerm(SkaermNr::Ejendom, [&h](ui::TfKWSDI* main) -> TfVirkGitterVindue* {
             auto model = std::make_unique<screens::EjendomSkaerm>(h);
             model->Opret();
             return new TfEjendomVindue(std::move(model), main);
           }) != nullptr;
  });
  shell::RegistrerSkaerm("miKAOOpl", [](shell::VirkHoved& h, Personer iv) {
    // Here the command's interval is used, but only in building: with the screen already open the
    // builder is not called and iv goes unused.
    return AabnSkaerm(SkaermNr::KAO, [&h, iv](ui::TfKWSDI* main) -> TfVirkGitterVindue* {
             auto model = std::make_unique<screens::KaoSkaerm>(h, iv.Foerste, iv.Sidste);
             model->Opret();
             return new TfKaoVindue(std::move(model), main);
           }) != nullptr;
  });
  shell::RegistrerSkaerm("miVSOOpl", [](shell::VirkHoved& h, Personer iv) {
    return AabnSkaerm(SkaermNr::VSO, [&h, iv](ui::TfKWSDI* main) -> TfVirkGitterVindue* {
             auto model = std::make_unique<screens::VsoSkaerm>(h, iv.Foerste, iv.Sidste);
             model->Opret();
             return new TfVSOInd(std::move(model), main);
           }) != nullptr;
  });
  shell::RegistrerSkaerm("miBasis", [](shell::VirkHoved& h, Personer) {
    return AabnSkaerm(SkaermNr::Basis, [&h](ui::TfKWSDI* main) -> TfVirkGitterVindue* {
             auto model = std::make_unique<screens::BasisSkaerm>(h, AntalPersonerVirk(h.Modul));
             model->Opret();
             return new TfBasisVindue(std::move(model), main);
           }) != nullptr;
  });
}

}  // namespace quarel::business
