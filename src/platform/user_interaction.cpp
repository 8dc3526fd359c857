/*
 * Sends the logic's messages and questions to the interface g_current points at, or to a silent
 * fallback while it is null. The silent interface logs each text and answers with the default
 * until the session-ended flag is set; the scripted one records them and answers from its queue.
 */
#include "platform/user_interaction.h"

#include <atomic>
#include <iostream>

namespace quarel::platform {
namespace {

UserInteraction* g_current = nullptr;
std::atomic<bool> g_sessionEnded{false};

const char* kindName(MessageKind k) {
  switch (k) {
    case MessageKind::Information: return "INFO";
    case MessageKind::Warning: return "WARNING";
    case MessageKind::Error: return "ERROR";
  }
  return "";
}

}  // namespace

UserInteraction& userInteraction() {
  // Built at the first call and kept until exit, so the reference stays good when another
  // interface is installed later.
  static SilentUserInteraction fallback;
  return g_current ? *g_current : fallback;
}

void setUserInteraction(UserInteraction* ui) { g_current = ui; }

bool sessionEnded() { return g_sessionEnded.load(); }

void setSessionEnded(bool ended) { g_sessionEnded = ended; }

// Yes | No gives No, Ok alone gives Ok, and Yes | No | Cancel falls through to Cancel.
Answer unanswered(unsigned buttons) {
  if ((buttons & No) != 0 && (buttons & Cancel) == 0) return Answer::No;
  if ((buttons & Ok) != 0 && (buttons & Cancel) == 0) return Answer::Ok;
  return Answer::Cancel;
}

// previous_ takes the old pointer before it is replaced, so nested guards must end in reverse
// order; ui is not owned and must outlive its guard.
ScopedUserInteraction::ScopedUserInteraction(UserInteraction& ui) : previous_(g_current) { g_current = &ui; }
ScopedUserInteraction::~ScopedUserInteraction() { g_current = previous_; }

std::string withPlainLineEnds(const std::string& text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      plain += c;
      continue;
    }
    plain += '\n';
    // The other half of a pair is the same break.
    if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) ++i;
  }
  return plain;
}

SilentUserInteraction::SilentUserInteraction(LogSink log) : log_(std::move(log)) {
  if (!log_) log_ = [](const std::string& line) { std::cerr << withPlainLineEnds(line) << '\n'; };
}

void SilentUserInteraction::showMessage(MessageKind kind, const std::string& title, const std::string& text) {
  log_(std::string(kindName(kind)) + " " + title + ": " + text);
}

Answer SilentUserInteraction::ask(MessageKind kind, const std::string& title, const std::string& text,
                                  unsigned buttons, Answer defaultAnswer) {
  log_(std::string(kindName(kind)) + " " + title + ": " + text);
  return sessionEnded() ? unanswered(buttons) : defaultAnswer;
}

void ScriptedUserInteraction::showMessage(MessageKind kind, const std::string& title, const std::string& text) {
  shown.push_back({kind, title, text, false});
}

Answer ScriptedUserInteraction::ask(MessageKind kind, const std::string& title, const std::string& text, unsigned,
                                    Answer defaultAnswer) {
  shown.push_back({kind, title, text, true});
  // A queued answer is returned as it stands, whatever buttons were offered.
  if (answers_.empty()) return defaultAnswer;
  const Answer a = answers_.front();
  answers_.pop_front();
  return a;
}

}  // namespace quarel::platform
