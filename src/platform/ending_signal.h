#pragma once
// What a run leaves that must not outlive it when a signal ends it: SIGTERM, SIGINT, SIGHUP and SIGQUIT that
// the program does not handle itself run the cleanups registered here and then end the program by the
// signal, as before. SIGKILL leaves them to the sweeps of later runs. A program that handles these signals
// itself (the windows' session's end) finishes its work in the ordinary way.

#include <string>

namespace quarel::platform {

// Registers an async-signal-safe cleanup (a few per process; the same one once) and puts the handler in
// place for those of the signals that nobody handles yet.
void runAtEndingSignal(void (*cleanup)());

// A file this run made or holds, removed by an ending signal while its name still leads to the file that
// stood there when it was registered: a name that another program has taken over meanwhile is left
// alone. Answers the slot to give up when the run is done with the file itself (before it lets the file
// go, so that no other file can take its place under the name meanwhile); -1 when nothing stands under
// the name or no slot is free.
int removeAtEndingSignal(const std::string& path);
// Gives up the slot (-1 afterwards); nothing for -1.
void forgetAtEndingSignal(int& slot);

}  // namespace quarel::platform
