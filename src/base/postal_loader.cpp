/*
 * Runs one load through its states: Start launches the worker, and Poll or Wait sees it end and
 * calls Finish, which leaves Installed or Failed. Both end states are final, since Start acts in
 * NotStarted alone. The future carries the links or the worker's exception, and Finish takes it
 * once.
 */
#include "base/postal_loader.h"

#include <chrono>
#include <exception>
#include <utility>

#include "platform/file.h"
#include "platform/file_info.h"

namespace quarel::base {

namespace {
// Longest pause between two rounds of event handling in Wait.
constexpr auto kWaitStep = std::chrono::milliseconds(50);
}

std::string PostdataFejltekst(const std::string& file, const std::string& error) {
  if (file.empty()) return "Post- og kommunedata kunne ikke indlæses:\n" + error;
  // A file that reads, but not as the data, is damaged.
  const std::string grund = platform::unreadableFileReason(file);
  // A path without a slash is kept whole, as npos + 1 is 0; "data/post.txt" gives "post.txt".
  return "Post- og kommunedata kunne ikke indlæses: filen " + file + " " + (grund.empty() ? "er beskadiget" : grund) +
         ". Uden post- og kommunedata kan ingen kunde åbnes eller beregnes. Installér programmet igen, eller læg en "
         "hel " + file.substr(file.rfind('/') + 1) + " fra en sikkerhedskopi i mappen " + platform::folderOfPath(file) + ".";
}

PostByKomLoader::~PostByKomLoader() {
  // The future is invalid before Start and after get(), and waiting on it then is undefined.
  if (result_.valid()) result_.wait();
}

void PostByKomLoader::Start(const std::string& folder, int year) {
  if (state_ != State::NotStarted) return;
  errorShown_ = false;
  // A deferred launch would never report ready, so Wait would loop forever. The worker holds its
  // own copies of the arguments.
  result_ = std::async(std::launch::async, [folder, year] { return BuildPostByKomLinks(folder, year); });
  state_ = State::Running;
}

void PostByKomLoader::Finish() {
  try {
    // get() rethrows the worker's exception here, so load and install failures share the handlers
    // below.
    InstallPostByKomLinks(result_.get());
    state_ = State::Installed;
  } catch (const EPostByKomError& e) {
    error_ = e.what();
    errorFile_ = e.File();
    state_ = State::Failed;
  } catch (const std::exception& e) {
    error_ = e.what();
    state_ = State::Failed;
  } catch (...) {
    error_ = "Unknown error";
    state_ = State::Failed;
  }
}

bool PostByKomLoader::Poll() {
  if (state_ == State::Running && result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    Finish();
  }
  return state_ == State::Installed || state_ == State::Failed;
}

bool PostByKomLoader::Wait(platform::UserInteraction& ui) {
  if (state_ == State::Running) {
    // A worker that has already ended is finished here without the waiting text appearing.
    if (!Poll()) {
      ui.showWaiting("Indlæser post- og kommunedata ...");
      while (result_.wait_for(kWaitStep) != std::future_status::ready) ui.processEvents();
      ui.hideWaiting();
      Finish();
    }
  } else if (state_ == State::NotStarted) {
    error_ = "Indlæsningen er ikke startet";
  }
  if (state_ != State::Installed && !errorShown_) {
    errorShown_ = true;
    ui.showMessage(platform::MessageKind::Error, "Post- og kommunedata", PostdataFejltekst(errorFile_, error_));
  }
  return state_ == State::Installed;
}

}  // namespace quarel::base
