#pragma once
// The silent interaction of a sibling program's export run ("/Q="): every text to standard error under
// the program's name, No (or Cancel) to every question, never the question's own default.

#include <string>

#include "platform/user_interaction.h"

namespace quarel::ui {

class EksportBrugerdialog : public platform::SilentUserInteraction {
 public:
  // log: where each text also goes (the program's log), besides standard error.
  explicit EksportBrugerdialog(std::string programNavn, LogSink log = {});
  platform::Answer ask(platform::MessageKind kind, const std::string& title, const std::string& text, unsigned buttons,
                       platform::Answer defaultAnswer) override;

 private:
  std::string programNavn_;
};

}  // namespace quarel::ui
