#pragma once
// The help numbers of the accounting input screens: each window's own help context, the numbers of its
// buttons and other controls, and the numbers of the cells of its grids. The control and cell numbers
// apply only while the window of the screen type is open.

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "accounting/forms/skaerm_tabeller.h"
#include "ui/core/child_windows.h"

namespace quarel::accounting::forms {

// What an open input window tells the help look-ups: its screen type, and where a control's help
// number goes.
class SkaermVindue {
 public:
  virtual ~SkaermVindue() = default;
  virtual PRSkaermType SkaermType() const = 0;
  // The help number of the control of that name; a name the window does not have is ignored.
  virtual void SaetHjaelpTag(std::string_view kontrol, std::int32_t nummer) { (void)kontrol, (void)nummer; }
};

// The open input window of the type among the main window's children (shown and not hidden), or none.
SkaermVindue* AabentSkaermVindue(const ui::ChildList& aabne, PRSkaermType type);

// 0 for a type without a help context.
std::int32_t GetFormHelpContext(PRSkaermType type);
// The control numbers of the type (name, number), in the window's order; empty for a type without any.
std::vector<std::pair<std::string_view, std::int32_t>> KontrolHjaelpNumre(PRSkaermType type);
// Writes the control numbers into the open window of the type; nothing when it is not open.
void SetFormHelpTags(const ui::ChildList& aabne, PRSkaermType type);
// The help number of a grid cell as the window numbers it (a column, a row, or either plus an offset);
// -1 while the window of the type is not open or for a cell without one.
std::int32_t GetColumnHelpContext(const ui::ChildList& aabne, PRSkaermType type, std::uint32_t celle);

namespace detail {
const std::map<PRSkaermType, std::int32_t>& VindueHjaelp();
const std::map<PRSkaermType, std::map<std::uint32_t, std::int32_t>>& KolonneHjaelp();
}  // namespace detail

}  // namespace quarel::accounting::forms
