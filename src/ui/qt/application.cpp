#include "ui/qt/application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QWidget>
#include <clocale>

#include "platform/user_interaction.h"
#include "ui/core/crash_report.h"
#include "ui/core/dialog_texts.h"
#include "ui/qt/tegnsaet_vagt.h"

namespace quarel::ui {

QuarelApplication::QuarelApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Qt has just set the C library's locale from LANG; numbers in files, settings, print styles and
  // messages are read and written in one fixed format, so the C library's numeric part stays "C". What a
  // user types and sees is formatted by the suite's own Danish routines and the Danish QLocale below.
  std::setlocale(LC_NUMERIC, "C");
  // The toolkit's own dialogs (printing, page set-up, files) speak Danish on every machine.
  QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
  if (translator_.load(QLocale(QLocale::Danish), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&translator_);
}

QuarelApplication::~QuarelApplication() = default;

QuarelApplication* QuarelApplication::Instance() { return qobject_cast<QuarelApplication*>(QCoreApplication::instance()); }

void QuarelApplication::SetExceptionHandler(ExceptionHandler handler) { handler_ = std::move(handler); }

void QuarelApplication::ShowApplicationException(const std::string& message) {
  const std::string address = crash::LastReportAddress();
  platform::userInteraction().showMessage(platform::MessageKind::Error, ApplicationExceptionTitle(),
                                          ApplicationExceptionText(message, address.empty() ? ":" : address, SupportTelefon()));
}

void QuarelApplication::Handle(const std::string& message) {
  try {
    if (handler_)
      handler_(message);
    else
      ShowApplicationException(message);
  } catch (...) {
    // The handler itself failed: nothing more can be shown, and the program must go on.
  }
}

namespace {
int g_eventDepth = 0;
}  // namespace

int QuarelApplication::EventDepth() { return g_eventDepth; }

bool QuarelApplication::notify(QObject* receiver, QEvent* event) {
  struct Depth {
    Depth() { ++g_eventDepth; }
    ~Depth() { --g_eventDepth; }
  } depth;
  try {
    if (event->type() == QEvent::Polish)
      if (auto* w = qobject_cast<QWidget*>(receiver)) VogtTegnsaet(*w);
    const Brugerinput input(receiver, *event);
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    crash::WriteCrashReport(&e, e.what());
    Handle(e.what());
  } catch (...) {
    crash::WriteCrashReport(nullptr, "Ukendt fejl");
    Handle("Ukendt fejl");
  }
  return false;
}

}  // namespace quarel::ui
