#pragma once
// Steps of the window tests: waiting in the event loop a modal window runs, and saving a window as a
// picture when QUAREL_WINDOW_SHOTS names a folder (on an X display also the whole screen).

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <string>

#include "platform/process.h"

namespace quarel::print::windows {

// Runs then once ready answers true, polling the event loop the window runs (at most ten seconds).
inline void WhenReady(const std::function<bool()>& ready, const std::function<void()>& then) {
  auto* timer = new QTimer;
  const auto start = std::chrono::steady_clock::now();
  QObject::connect(timer, &QTimer::timeout, [=] {
    if (!ready() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) return;
    timer->stop();
    timer->deleteLater();
    then();
  });
  timer->start(20);
}

inline void Snapshot(QWidget& window, const std::string& name) {
  const QByteArray folder = qgetenv("QUAREL_WINDOW_SHOTS");
  if (folder.isEmpty()) return;
  QApplication::processEvents();
  window.grab().save(QString::fromUtf8(folder) + "/" + QString::fromStdString(name) + ".png");
  if (qgetenv("QT_QPA_PLATFORM") == "xcb")
    platform::runProcessAndWait("/usr/bin/import", {"-window", "root", folder.toStdString() + "/" + name + "-screen.png"});
}

}  // namespace quarel::print::windows
