/*
 * Runs a text output through a callback; one process-wide atomic setting, Reported until changed,
 * decides whether a std::exception from it goes on to the caller or becomes false.
 */
#include "base/text_output.h"

#include <atomic>
#include <exception>

namespace quarel::base {

namespace {

std::atomic<TextOutputFailures> g_rule{TextOutputFailures::Reported};

}  // namespace

void SetTextOutputFailures(TextOutputFailures rule) { g_rule.store(rule); }

TextOutputFailures GetTextOutputFailures() { return g_rule.load(); }

bool WriteTextOutput(const std::function<void()>& write) {
  try {
    write();
    return true;
  } catch (const std::exception&) {
    if (GetTextOutputFailures() == TextOutputFailures::Reported) throw;
    return false;
  }
}

}  // namespace quarel::base
