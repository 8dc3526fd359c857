// The tax module: reads its command line, makes sure there is a screen, and hands over to the start-up
// that its end-to-end tests run too.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "customer_data/start_options.h"
#include "platform/application.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/qt/skattemodul_start.h"
#include "ui/qt/application.h"

int main(int argc, char** argv) {
  namespace ts = quarel::tax_shell;
  const std::vector<std::string> args(argv, argv + argc);
  const int testTilstand = ts::TestTilstandAf(args);
  if (testTilstand < 0 || (testTilstand > 0 && !ts::HarKundefil(args))) {
    std::fprintf(stderr, "QuarelRada2014: en testkørsel kræver /K=<kundefil> og /Z=30, 31, 32, 33 eller 34.\n");
    return 4;
  }
  // A script's mistyped option would otherwise be passed over without a word.
  if (const std::string ukendt = testTilstand > 0 ? quarel::customer_data::UkendtTilvalg(args) : std::string(); !ukendt.empty()) {
    std::fprintf(stderr, "QuarelRada2014: testkørslen kender ikke tilvalget \"%s\".\n", ukendt.c_str());
    return 4;
  }
  // A test run needs no screen: without one it runs on the offscreen platform, where nobody answers.
  const bool udenSkaerm = testTilstand > 0 && !quarel::platform::hasDisplay();
  if (udenSkaerm) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!quarel::platform::hasDisplay()) {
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
