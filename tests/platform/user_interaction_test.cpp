#include "platform/user_interaction.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quarel::platform {

// An answer by its button in a failure's message.
static void PrintTo(Answer a, std::ostream* os) {
  static const char* const kKnapper[] = {"Ok", "Cancel", "Yes", "No", "All"};
  *os << kKnapper[static_cast<int>(a)];
}

namespace {

// The session ended for the life of the object.
struct SessionenSlut {
  SessionenSlut() { setSessionEnded(true); }
  ~SessionenSlut() { setSessionEnded(false); }
  SessionenSlut(const SessionenSlut&) = delete;
  SessionenSlut& operator=(const SessionenSlut&) = delete;
};

// A run without a user takes a question's default; once the session has ended nobody answers it, and the
// question gets what a box closed unanswered gives: Cancel where offered, else No, else OK.
TEST(StilleBrugerdialog, AfterTheSessionsEndAQuestionIsLeftUnansweredNeverGivenItsDefault) {
  struct Tilfaelde {
    const char* knapper;
    unsigned valg;
    Answer standard;
    Answer efterSlut;
  };
  const Tilfaelde tabel[] = {
      {"Yes|No", Yes | No, Answer::Yes, Answer::No},
      {"Ok|Cancel", Ok | Cancel, Answer::Ok, Answer::Cancel},
      {"Ok", Ok, Answer::Ok, Answer::Ok},
      {"Yes|No|Cancel", Yes | No | Cancel, Answer::Yes, Answer::Cancel},
  };
  // What it asks goes to a log of its own.
  SilentUserInteraction ui([](const std::string&) {});
  for (const Tilfaelde& t : tabel) {
    SCOPED_TRACE(t.knapper);
    EXPECT_EQ(ui.ask(MessageKind::Warning, "Quarel", "Ønskes ændringerne gemt?", t.valg, t.standard), t.standard);
    const SessionenSlut slut;
    EXPECT_EQ(ui.ask(MessageKind::Warning, "Quarel", "Ønskes ændringerne gemt?", t.valg, t.standard), t.efterSlut)
        << "after the session's end";
  }
}

}  // namespace
}  // namespace quarel::platform
