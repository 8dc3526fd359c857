#pragma once
// The rule for the text outputs of the shared units that hold no data: the dumps of objects and print
// documents, the header and footer definition's debug dump, traces, the crash log, the downloaded links
// file and the text editor's printout. The tax module and the business module's converter report a
// failure to write one; the business and accounting modules pass over it, so that the output (or a line
// of it) is missing and the work around it goes on. One rule per process, set by the program at start.
// The data file layer is not ruled by it: its failures are always reported.

#include <functional>

namespace quarel::base {

enum class TextOutputFailures { Reported, Ignored };

void SetTextOutputFailures(TextOutputFailures rule);
TextOutputFailures GetTextOutputFailures();

// Runs one text output. A failure (an exception) is passed on when failures are reported, else
// dropped; true when the output was written.
bool WriteTextOutput(const std::function<void()>& write);

}  // namespace quarel::base
