/*
 * Builds the application object under a temporary Qt message handler that holds back platform
 * messages and turns a fatal one into a process exit. StartApplication keeps the guard on its own
 * stack and reaches it from the handler through g_guard, which is therefore set only around the
 * construction.
 */
#include "ui/qt/screen_start.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quarel::ui {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

// StartApplication fills this by position, so the order of the fields matters.
struct Guard {
  std::string program;
  int exitCode = 1;
  QtMessageHandler previous = nullptr;
  std::vector<HeldMessage> held;
};

Guard* g_guard = nullptr;

// DISPLAY=:0 alone gives " (DISPLAY=:0)"; variables unset or empty are skipped, and with none left
// the text is empty.
std::string ScreenName() {
  std::string which;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v != nullptr && *v != '\0')
      which += (which.empty() ? "" : ", ") + std::string(name) + "=" + v;
  return which.empty() ? std::string() : " (" + which + ")";
}

void Pass(QtMessageHandler to, QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (to != nullptr) {
    to(type, context, text);
    return;
  }
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, text).toLocal8Bit().constData());
}

void WhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  Guard& g = *g_guard;
  // Tested before the category, so a fatal platform message is not held. Qt aborts once a handler
  // returns from one, so the process ends here; _Exit runs no destructors or exit handlers.
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n",
                 NeedsScreenText(g.program, "skærmen" + ScreenName() + " kan ikke åbnes").c_str());
    std::fflush(stderr);
    std::_Exit(g.exitCode);
  }
  const QByteArray category = context.category != nullptr ? QByteArray(context.category) : QByteArray();
  // The platform's complaints while it tries a screen belong with the outcome.
  if (category.startsWith("qt.qpa")) {
    g.held.push_back({type, category, text});
    return;
  }
  Pass(g.previous, type, context, text);
}

}  // namespace

std::string NeedsScreenText(const std::string& program, const std::string& reason) {
  return program + " skal startes fra et skrivebord: " + reason + ".";
}

std::unique_ptr<QuarelApplication> StartApplication(int& argc, char** argv, const std::string& program, int exitCode) {
  Guard guard{program, exitCode, nullptr, {}};
  g_guard = &guard;
  guard.previous = qInstallMessageHandler(WhileOpening);
  auto app = std::make_unique<QuarelApplication>(argc, argv);
  qInstallMessageHandler(guard.previous);
  g_guard = nullptr;
  for (const HeldMessage& m : guard.held) {
    // The context only borrows the category's bytes, which the held message owns until the
    // function returns.
    const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
    Pass(guard.previous, m.type, context, m.text);
  }
  return app;
}

}  // namespace quarel::ui
