#include "base/postal_loader.h"

#include <chrono>
#include <exception>
#include <utility>

namespace quarel::base {

namespace {
constexpr auto kWaitStep = std::chrono::milliseconds(50);
}

PostByKomLoader::~PostByKomLoader() {
  if (result_.valid()) result_.wait();
}

void PostByKomLoader::Start(const std::string& folder, int year) {
  if (state_ != State::NotStarted) return;
  errorShown_ = false;
  result_ = std::async(std::launch::async, [folder, year] { return BuildPostByKomLinks(folder, year); });
  state_ = State::Running;
}

void PostByKomLoader::Finish() {
  try {
    InstallPostByKomLinks(result_.get());
    state_ = State::Installed;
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
    ui.showMessage(platform::MessageKind::Error, "Post- og kommunedata",
                   "Post- og kommunedata kunne ikke indlæses:\n" + error_);
  }
  return state_ == State::Installed;
}

}  // namespace quarel::base
