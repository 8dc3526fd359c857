#pragma once
// A CUPS server of the test's own: cupsd started on a socket in a fresh folder, with one queue whose
// backend writes every job it gets into a file of the folder, and CUPS_SERVER pointing the program (and the
// programs it starts) at it until the server goes. Where cupsd cannot run here, Klar() is false and Grund()
// says why.

#include <memory>
#include <string>
#include <vector>

#include "support/scoped_env.h"

namespace quarel::testing {

class PrivatCups {
 public:
  // koe: the name of the queue, which becomes the server's default.
  explicit PrivatCups(const std::string& koe);
  ~PrivatCups();
  PrivatCups(const PrivatCups&) = delete;
  PrivatCups& operator=(const PrivatCups&) = delete;

  bool Klar() const { return klar_; }
  const std::string& Grund() const { return grund_; }
  // The files of the jobs the queues (the queue koe) have printed, in the order of their numbers.
  std::vector<std::string> Job(const std::string& koe = {}) const;
  // Adds another queue, as an administrator does while the programs run; false when it could not.
  bool TilfoejKoe(const std::string& koe);

 private:
  bool Start(const std::string& koe);
  int Lpadmin(const std::vector<std::string>& argumenter) const;
  std::string mappe_;
  int pid_ = -1;
  bool klar_ = false;
  std::string grund_;
  std::unique_ptr<ScopedEnv> server_;
};

}  // namespace quarel::testing
