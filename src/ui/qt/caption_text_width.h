#pragma once
// The width in pixels of a text drawn in the window system's caption font (the title-bar font); 0 when
// there is no window system to ask.

#include <string>

namespace quarel::ui {

int CaptionTextWidth(const std::string& text);

}  // namespace quarel::ui
