// The tax module: reads its command line, makes sure there is a screen, and hands over to the start-up
// that its end-to-end tests run too.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tax_shell/hovedvindue.h"
#include "tax_shell/qt/skattemodul_start.h"
#include "ui/qt/application.h"

namespace {

// Qt stops the program with an English message of its own when there is no screen to open on.
bool HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = std::getenv(name);
    if (v != nullptr && *v != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  namespace ts = quarel::tax_shell;
  const std::vector<std::string> args(argv, argv + argc);
  const int testTilstand = ts::TestTilstandAf(args);
  if (testTilstand < 0 || (testTilstand > 0 && !ts::HarKundefil(args))) {
    std::fprintf(stderr, "QuarelRada2014: en testkørsel kræver /K=<kundefil> og /Z=30, 31, 32, 33 eller 34.\n");
    return 4;
  }
  // A test run needs no screen: without one it runs on the offscreen platform, where nobody answers.
  const bool udenSkaerm = testTilstand > 0 && !HasDisplay();
  if (udenSkaerm) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "QuarelRada2014 skal startes fra et skrivebord: der er ingen skærm (hverken DISPLAY eller "
                 "WAYLAND_DISPLAY er sat).\n");
    return 2;
  }
  quarel::ui::QuarelApplication app(argc, argv);
  int slutkode = 0;
  auto program = ts::Skattemodul::Start(args, udenSkaerm, slutkode);
  if (program == nullptr) return slutkode;
  return program->Koer();
}
