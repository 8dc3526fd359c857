// The tax module: reads its command line, makes sure there is a screen where a user is to answer, and
// hands over to the start-up that its end-to-end tests run too.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "customer_data/start_options.h"
#include "platform/application.h"
#include "tax_shell/qt/skattemodul_start.h"
#include "ui/qt/screen_start.h"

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
  // A test run has no user, whatever screen the environment names: it shows its windows to no one, and
  // a display that does not answer cannot stop it.
  if (testTilstand > 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  } else if (const quarel::platform::ScreenCheck skaerm = quarel::platform::screenToOpen(); !skaerm.answers) {
    std::fprintf(stderr, "%s\n", quarel::ui::NeedsScreenText("QuarelRada2014", skaerm.reason).c_str());
    return 2;
  }
  const auto app = quarel::ui::StartApplication(argc, argv, "QuarelRada2014", testTilstand > 0 ? 4 : 2);
  int slutkode = 0;
  auto program = ts::Skattemodul::Start(args, slutkode);
  if (program == nullptr) return slutkode;
  return program->Koer();
}
