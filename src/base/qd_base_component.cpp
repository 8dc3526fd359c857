/*
 * Gives the about-information placeholder texts, so that no field starts out empty.
 */
#include "base/qd_base_component.h"

namespace quarel::base {

TQDBaseComponent::TQDBaseComponent()
    : Author("No details"), Date("No details"), Version("No details"), Description{"No description"} {}

}  // namespace quarel::base
