#pragma once
// What a run leaves that must not outlive it when a signal ends it: SIGTERM, SIGINT, SIGHUP and SIGQUIT that
// the program does not handle itself run the cleanups registered here and then end the program by the
// signal, as before. SIGKILL leaves them to the sweeps of later runs. A program that handles these signals
// itself (the windows' session's end) finishes its work in the ordinary way.

namespace quarel::platform {

// Registers an async-signal-safe cleanup (a few per process; the same one once) and puts the handler in
// place for those of the signals that nobody handles yet.
void runAtEndingSignal(void (*cleanup)());

}  // namespace quarel::platform
