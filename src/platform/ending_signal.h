#pragma once
// What a run leaves that must not outlive it when a signal ends it: SIGTERM, SIGINT, SIGHUP and SIGQUIT that
// the program does not handle itself run the cleanups registered here and then end the program by the
// signal, as before. SIGKILL leaves them to the sweeps of later runs. A program that handles these signals
// itself (the windows' session's end) finishes its work in the ordinary way.

#include <signal.h>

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

// Holds the ending signals off the calling thread while it lives; one that comes meanwhile is handled as
// the object goes. A file is made and registered for removal under it, so that no signal can end the run
// between the two and leave the file.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// The run's outcome is final (its result is in place, and only telling it is left): an ending signal no
// longer ends this process, which finishes as it would have, its cleanups not run. For the rest of the
// process; a child it forks is not bound by it.
void ignoreEndingSignalsFromNow();

}  // namespace quarel::platform
