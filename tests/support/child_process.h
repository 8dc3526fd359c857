#pragma once
// Runs a piece of a test in a child process, for what must not touch the test process itself
// (resource limits, a second program holding a file, faults of the file layer in a whole program's run).

#include <cstdint>
#include <functional>

namespace quarel::testing {

// Runs body in a forked child and waits at most maxSeconds for its end (then kills it); answers the
// child's exit code, the body's answer, or -1.
int runInChild(const std::function<int()>& body, int maxSeconds);

// Runs body in a forked child whose files may not grow beyond maxFileBytes (a write past it fails with
// an input/output error instead of a signal); answers the child's exit code, the body's answer, or -1.
int runWithFileSizeLimit(std::int64_t maxFileBytes, const std::function<int()>& body);

}  // namespace quarel::testing
