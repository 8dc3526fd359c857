#pragma once
// What each window test starts with: its own user folders (registry and ini files), a scripted user
// for the boxes, and the application's title as the tax module has it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "platform/application.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"

namespace quarel::ui::testutil {

class WindowTest : public ::testing::Test {
 protected:
  quarel::testing::IsolatedFolders folders;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};

  void SetUp() override { platform::setApplicationTitle("Quarel:Zori 2014 Skattemodul"); }
  void TearDown() override {
    platform::setApplicationTitle("");
    // Windows closed with delete-on-close go now, while the test's folders still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // With QUAREL_WINDOW_SHOTS set, the window's picture is saved there as <name>.png, to be looked at.
  static void SaveShot(QWidget& w, const QString& name) {
    const QByteArray folder = qgetenv("QUAREL_WINDOW_SHOTS");
    if (folder.isEmpty()) return;
    QCoreApplication::processEvents();
    w.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
  }

  // Shows the window and makes it the active one, as a user's click would.
  static void Activate(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QCoreApplication::processEvents();
  }
};

}  // namespace quarel::ui::testutil
