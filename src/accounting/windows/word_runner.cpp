/*
 * Starts the word processor as a QProcess and holds the caller in a modal message box while it
 * runs. RunWaiting returns when the box closes: by OK, or by the finished handler unless keepOpen
 * asks for it to stay. The handler runs keepOpen, the box and onEnd in that order.
 */
#include "accounting/windows/word_runner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <memory>

namespace quarel::accounting::windows {

bool TQtWordRunner::RunWaiting(const std::string& program, const std::vector<std::string>& args,
                               const std::string& message, const std::function<bool(std::int64_t ms)>& keepOpen,
                               const std::function<void()>& onEnd) {
  // The process outlives this call when OK comes first: it belongs to the application then.
  auto* proces = new QProcess(qApp);
  QStringList argumenter;
  for (const std::string& a : args) argumenter << QString::fromStdString(a);
  proces->setProgram(QString::fromStdString(program));
  proces->setArguments(argumenter);
  QElapsedTimer ur;
  ur.start();
  proces->start();
  // Blocks for at most ten seconds. On failure no box is shown and onEnd is not called.
  if (!proces->waitForStarted(10000)) {
    delete proces;
    return false;
  }
  QMessageBox boks(QMessageBox::NoIcon, QString(), QString::fromStdString(message), QMessageBox::Ok,
                   QApplication::activeWindow());
  boks.setObjectName(QStringLiteral("WordWaitForm"));
  // The box lives on this stack frame; the guarded pointer turns null once OK has ended the call,
  // so a later finish leaves it alone.
  QPointer<QMessageBox> vent(&boks);
  const auto slut = std::make_shared<std::function<void()>>(onEnd);
  QObject::connect(proces, &QProcess::finished, proces, [proces, vent, keepOpen, slut, ur] {
    const bool bliv = keepOpen && keepOpen(ur.elapsed());
    if (vent && !bliv) vent->accept();
    if (*slut) (*slut)();
    proces->deleteLater();
  });
  boks.exec();
  return true;
}

}  // namespace quarel::accounting::windows
