/*
 * Answers for the user in an export run: texts go to standard error and the optional log, and
 * questions get the most declining button on offer.
 */
#include "ui/core/eksport_dialog.h"

#include <cstdio>

namespace quarel::ui {

// The lambda takes its own copy of the name, because the base class is built before programNavn is
// moved into the member.
EksportBrugerdialog::EksportBrugerdialog(std::string programNavn, LogSink log)
    : SilentUserInteraction([navn = programNavn, log = std::move(log)](const std::string& tekst) {
        std::fprintf(stderr, "%s: %s\n", navn.c_str(), platform::withPlainLineEnds(tekst).c_str());
        if (log) log(tekst);
      }),
      programNavn_(std::move(programNavn)) {}

platform::Answer EksportBrugerdialog::ask(platform::MessageKind kind, const std::string& title, const std::string& text,
                                          unsigned buttons, platform::Answer defaultAnswer) {
  (void)defaultAnswer;
  // Logged as the silent interaction logs it; the answer is the export's, never the question's default.
  SilentUserInteraction::ask(kind, title, text, buttons, platform::Answer::No);
  // No goes before Cancel when both are offered; Ok is the answer when neither is.
  if ((buttons & platform::No) != 0) return platform::Answer::No;
  if ((buttons & platform::Cancel) != 0) return platform::Answer::Cancel;
  return platform::Answer::Ok;
}

}  // namespace quarel::ui
