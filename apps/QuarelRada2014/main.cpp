// The tax module: the application, the Danish dialogs of the window framework and the main window.

#include <cstdio>
#include <cstdlib>

#include "platform/application.h"
#include "platform/user_interaction.h"
#include "ui/qt/application.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/qt_user_interaction.h"
#include "ui/qt/sdi_main.h"

namespace {

constexpr const char* kTitle = "Quarel:Zori 2014 Skattemodul";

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
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "QuarelRada2014 skal startes fra et skrivebord: der er ingen skærm (hverken DISPLAY eller "
                 "WAYLAND_DISPLAY er sat).\n");
    return 2;
  }
  quarel::ui::QuarelApplication app(argc, argv);
  quarel::platform::setApplicationTitle(kTitle);
  quarel::ui::QtUserInteraction ui;
  quarel::platform::setUserInteraction(&ui);

  quarel::ui::TfKWSDI main;
  main.setWindowTitle(quarel::ui::Q(kTitle));
  // The customer commands and the about box come with the program's own main window.
  for (QAction* a : {main.miOpen, main.miCloseFile, main.miNew, main.miSave, main.miSaveAs, main.miPreview,
                     main.miAbout})
    a->setEnabled(false);
  main.resize(1000, 700);
  main.show();
  const int result = app.exec();
  quarel::platform::setUserInteraction(nullptr);
  return result;
}
