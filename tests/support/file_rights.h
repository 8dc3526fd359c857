#pragma once
// A file that its user may not read, as an ordinary user meets it, also where the tests run as the
// administrator (root), who reads and writes every file whatever its permissions say. While an
// OrdinaryFileRights lives, the calling thread, and the threads it starts, have the administrator's
// rights over files taken away (the capabilities that override file permissions); they come back when
// it ends. A run of a program as a process gets the same with RunEnvironment::ordinaryFileRights.

namespace quarel::testing {

class OrdinaryFileRights {
 public:
  OrdinaryFileRights();
  ~OrdinaryFileRights();
  OrdinaryFileRights(const OrdinaryFileRights&) = delete;
  OrdinaryFileRights& operator=(const OrdinaryFileRights&) = delete;

  // Whether file permissions now hold for this thread: false only where the rights could not be taken.
  bool hold() const { return hold_; }

 private:
  bool hold_ = false;
  bool restore_ = false;
  bool restoreSecurebits_ = false;
  int securebits_ = -1;
  unsigned effective_[2] = {0, 0};
};

// For the child of a fork, before it starts its program: takes the administrator's rights over files away
// for good; false when they cannot be taken (async-signal-safe).
bool dropFileOverrideRights();

}  // namespace quarel::testing
