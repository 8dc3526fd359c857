#pragma once
// Every test of every test program runs in folders of its own, never the machine's or a neighbour's: a
// home, settings, cache, data and runtime folder and a temporary folder, made fresh for the test and
// removed after it. What a test changes of the process around it (environment, working folder, umask,
// the program folder's override) is put back before the next test, so tests that share a process meet
// nothing of each other.
//
// The environment a test starts in, <test> being /tmp/q-XXXXXX/<n> (n counts the tests of the process):
//   HOME              <test>/home
//   XDG_CONFIG_HOME   <test>/config     (the Windows folder is its "quarel")
//   XDG_CACHE_HOME    <test>/cache
//   XDG_DATA_HOME     <test>/data
//   XDG_STATE_HOME    <test>/state
//   XDG_RUNTIME_DIR   <test>/run        (mode 0700, as a session's)
//   TMPDIR            <test>/tmp
// and umask 022. The global test environments (one application per program) run in the same kind of
// folders, /tmp/q-XXXXXX/p, made once for the program.

namespace quarel::testing {

// Installs the listener that does it; called by the main of the test programs before RUN_ALL_TESTS.
void GiveEachTestItsOwnFolders();

}  // namespace quarel::testing
