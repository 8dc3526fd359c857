#pragma once
// Start-up loading of the shared postal links on a worker thread. The worker builds the links and
// hands them over through a future; only the main thread installs them as the shared instances, so
// nothing touches those before the load is complete. A failed load reaches the main thread as an
// error text, and waiting for it always ends.

#include <future>
#include <string>

#include "base/postal_data.h"
#include "platform/user_interaction.h"

namespace quarel::base {

// What the user is told of postal data that could not be loaded: the data file and what is wrong with it,
// that no customer can be opened or calculated without the data, and what to do. For a failure of no data
// file (file empty), the failure's own text.
std::string PostdataFejltekst(const std::string& file, const std::string& error);

class PostByKomLoader {
 public:
  PostByKomLoader() = default;
  // Waits for a worker that is still running.
  ~PostByKomLoader();
  PostByKomLoader(const PostByKomLoader&) = delete;
  PostByKomLoader& operator=(const PostByKomLoader&) = delete;

  // Starts loading the data files of the income year from folder. Main thread, once.
  void Start(const std::string& folder, int year);

  // Main thread, without waiting: true once the worker has ended; the shared instances are then
  // installed (on success) or Error() tells why not.
  bool Poll();

  // Main thread: waits for the worker, showing a waiting text and letting events run, then installs
  // the shared instances. True when they are installed. A failure is shown to the user once and
  // answered false, here and at every later call; so is a load that was never started.
  bool Wait(platform::UserInteraction& ui);

  bool Succeeded() const { return state_ == State::Installed; }
  const std::string& Error() const { return error_; }
  // The data file that failed (EPostByKomError::File); empty when it was none.
  const std::string& ErrorFile() const { return errorFile_; }

 private:
  enum class State { NotStarted, Running, Installed, Failed };
  void Finish();

  State state_ = State::NotStarted;
  std::future<PostByKomLinks> result_;
  std::string error_;
  std::string errorFile_;
  bool errorShown_ = false;
};

}  // namespace quarel::base
