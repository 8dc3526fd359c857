/*
 * Reads two-digit years in a century window and checks a dialog's fields in list order, stopping
 * at the first one refused.
 */
#include "ui/core/ovc_controller.h"

#include <algorithm>

#include "platform/user_interaction.h"

namespace quarel::ui {

int TfOvcSize::FullYear(int year) const {
  if (year < 0 || year > 99) return year;
  // With epoch 1950, 49 first gives 1949, which lies before the epoch and becomes 2049; 50 stays
  // 1950.
  int full = epoch_ / 100 * 100 + year;
  if (full < epoch_) full += 100;
  return full;
}

bool AnyFieldModified(const std::vector<OvcEntryField*>& fields) {
  return std::any_of(fields.begin(), fields.end(), [](const OvcEntryField* f) { return f->Modified(); });
}

bool ValidateFields(const std::vector<OvcEntryField*>& fields) {
  for (OvcEntryField* f : fields) {
    const std::string error = f->Error();
    if (error.empty()) continue;
    platform::userInteraction().ask(platform::MessageKind::Error, "", error, platform::Ok, platform::Answer::Ok);
    f->TakeFocus();
    return false;
  }
  return true;
}

}  // namespace quarel::ui
