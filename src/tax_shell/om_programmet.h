#pragma once
// What the tax module's about box shows: its title and version, the notice years and the versions of
// the sibling programs that are installed.

#include <functional>

#include "ui/core/about_info.h"

namespace quarel::tax_shell {

// The box's description; systemInformation opens the system information window.
ui::TAboutInfo SkattemodulOmInfo(std::function<void()> systemInformation);

}  // namespace quarel::tax_shell
