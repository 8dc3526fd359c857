/*
 * Runs a dialog's one-time fill and its close check, calling the operations that a derived dialog
 * overrides. MaaLukke asks first, then validates, then stores, and the OK mark carries the user's
 * consent between these steps.
 */
#include "ui/core/kw_dialog_model.h"

#include "platform/user_interaction.h"

namespace quarel::ui {

void KWDlgModel::FormShow() {
  if (!foersteVisning_) return;
  foersteVisning_ = false;
  InitDialog();
}

bool KWDlgModel::MaaLukke() {
  bool luk = true;
  if (ErAendret() && !ok_) {
    const platform::Answer svar =
        platform::userInteraction().ask(platform::MessageKind::Information, "", "Gem ændringer?",
                                        platform::Yes | platform::No | platform::Cancel, platform::Answer::Yes);
    if (svar == platform::Answer::Cancel) luk = false;
    if (svar == platform::Answer::Yes) ok_ = true;
  }
  if (luk && ok_) {
    if (!ErGyldig()) {
      luk = false;
    } else if (ErAendret()) {
      platform::userInteraction().showWaiting("Gemmer ændringer...");
      // The destructor takes the wait text away even when GemDialog throws.
      struct Skjul {
        ~Skjul() { platform::userInteraction().hideWaiting(); }
      } skjul;
      GemDialog();
    }
  }
  // A mark left standing would make the next close skip the question.
  if (!luk) ok_ = false;
  return luk;
}

}  // namespace quarel::ui
