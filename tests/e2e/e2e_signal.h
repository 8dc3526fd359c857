#pragma once
// The session's end as a user meets it while a program waits in a box: the test runs again as a process
// of its own (this test program, the one test alone), whose program shows the box and says so; this process
// then sends the signal from outside, as a logout, a shutdown or a kill does, and waits for that process to
// end. What the end left is checked by the other process, once its program has ended, so a test reads:
//
//   const std::optional<std::string> koersel = SignalensKoersel();
//   if (!koersel) return SendVedAabenBoks(SIGTERM);
//   VentVedBoks(haand, "<the box>");
//   ... the steps to the box, the program's event loop, and the checks of what its end left

#include <optional>
#include <string>

#include "e2e_miljoe.h"

namespace quarel::e2e {

// In the process that the signal ends: the case it runs (SendVedAabenBoks's tilfaelde); nothing in the
// test's own process.
std::optional<std::string> SignalensKoersel();
// In that process: the box whose caption or text holds moenster is left open, waiting for an answer, and the
// test's own process is told once it is open.
void VentVedBoks(Haand& haand, const std::string& moenster);
// In the test's own process: runs the test again as above for the case and sends it the signal once its
// box is open; fails naming what it waited for when the box never opens or the process does not end at the
// signal, and with the other process's output when its checks failed.
void SendVedAabenBoks(int signal, const std::string& tilfaelde = "-");

}  // namespace quarel::e2e
