/*
 * Carries out one window command: it runs the command's hooks, creates the window if there is
 * none, and brings it to the front.
 */
#include "tax_forms/windows/vindue_aabning.h"

#include <QMdiArea>

#include "platform/user_interaction.h"

namespace quarel::tax_forms::detail {
namespace {

// The busy cursor for the length of the command, also when creating the window raises.
class Travl {
 public:
  Travl() { platform::userInteraction().setBusy(true); }
  ~Travl() { platform::userInteraction().setBusy(false); }
  Travl(const Travl&) = delete;
  Travl& operator=(const Travl&) = delete;
};

}  // namespace

ui::TfKWSDICh* AabnVindue(ui::TfKWSDICh* vindue, const VindueKommando& kommando,
                          const std::function<ui::TfKWSDICh*()>& opret, bool& stoppet) {
  stoppet = false;
  if (kommando.SkjulStartDialog) kommando.SkjulStartDialog();
  // stoppet lets the caller tell a refusal from a window that could not be made, as both return
  // nullptr.
  if (kommando.BoKontrol && !kommando.BoKontrol()) {
    stoppet = true;
    return nullptr;
  }
  // Set after the check, so a refusal appears without the busy cursor.
  const Travl travl;
  if (vindue == nullptr) {
    vindue = opret();
    if (vindue == nullptr) return nullptr;
    if (kommando.AlwaysMax) {
      vindue->showMaximized();
    }
  }
  if (vindue->isMinimized()) vindue->showNormal();
  vindue->show();
  if (QMdiArea* omraade = vindue->mdiArea()) omraade->setActiveSubWindow(vindue);
  return vindue;
}

}  // namespace quarel::tax_forms::detail
