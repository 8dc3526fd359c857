#pragma once
// The running program's title, as the window library's application title: the key of its own settings
// and the caption of its message boxes. The program's file name until the program sets its own. And
// whether there is a screen to show windows on to a user.

#include <chrono>
#include <string>

namespace quarel::platform {

std::string applicationTitle();
// An empty title restores the default.
void setApplicationTitle(const std::string& title);

// Whether a user can see the program's windows: the window system that the environment names (DISPLAY,
// WAYLAND_DISPLAY, QT_QPA_PLATFORM) answers within the wait. A platform that shows no one anything
// (offscreen, minimal) is no screen, and neither is a display that refuses or does not answer: Qt would
// stop the program with an English message of its own, or wait for it for ever.
struct ScreenCheck {
  bool answers = false;
  std::string reason;  // why not, in Danish, to follow "... skal startes fra et skrivebord: "
};
ScreenCheck screenForUser(std::chrono::milliseconds wait = std::chrono::seconds(5));
// The screen that the window library is to open for a program started to show its windows: a platform
// that QT_QPA_PLATFORM names is the library's to open (the offscreen one that tests and containers set
// included: whoever set it drives the windows); without one, a display of the environment must answer.
ScreenCheck screenToOpen(std::chrono::milliseconds wait = std::chrono::seconds(5));

// The X server of a DISPLAY value answers the start of a connection within the wait (any answer, a
// refusal of its access control too: the window library brings its own authorisation).
bool x11DisplayAnswers(const std::string& display, std::chrono::milliseconds wait);
// The Wayland compositor of a WAYLAND_DISPLAY value takes a connection.
bool waylandDisplayAnswers(const std::string& display);

}  // namespace quarel::platform
