/*
 * Builds the texts and the percentage that the small shared dialogs show. The support number comes
 * from a setting in the shared ini file, and the error text receives it as an argument, so the
 * caller fetches it first.
 */
#include "ui/core/dialog_texts.h"

#include <cmath>

#include "base/sys_ini.h"
#include "base/texts.h"
#include "platform/application.h"
#include "platform/folders.h"

namespace quarel::ui {

std::string QuarelIniSetting(const std::string& section, const std::string& key) {
  const std::string ini = platform::resolvePathCase(platform::joinPath(platform::settingsFolder(), "Quarel.ini"));
  return base::TrimBlanks(base::IniReadStr(ini, section, key, ""));
}

std::string SupportTelefon() {
  const std::string telefon = QuarelIniSetting("Support", "Telefon");
  return telefon.empty() ? "ikke oplyst" : telefon;
}

std::string ApplicationExceptionText(const std::string& message, const std::string& address,
                                     const std::string& telefon) {
  return base::StrBeforeNul(message) + "\r\nMemory-adresse: " + address +
         "\r\n\r\nMeddel venligst fejlmeddelelse og memory-adresse ved\r\nevt. henvendelse til hotline/support."
         "\r\n\r\nSupport telefon: " +
         telefon + ".";
}

std::string ApplicationExceptionTitle() { return platform::applicationTitle() + "-fejl"; }

std::string PersonCaption(int person, const std::string& text) {
  // The two blanks after the number stay when the text is empty.
  std::string caption = "Person " + std::to_string(person) + "  ";
  if (!text.empty()) caption += "(" + text + ")";
  return caption;
}

std::optional<int> ProgressPercent(double value, double total) {
  // Written as a negated comparison so that a NaN total is turned away together with 0 and
  // negative ones.
  if (!(total > 0)) return std::nullopt;
  const double percent = std::round(value / total * 100.0);
  // The limit applies after rounding: 2 of 3 gives 67, 100.4 of 100 gives 100, and 201 of 200
  // rounds to 101 and gives nothing. NaN fails here as well.
  if (!(percent <= 100.0)) return std::nullopt;
  return static_cast<int>(percent);
}

}  // namespace quarel::ui
