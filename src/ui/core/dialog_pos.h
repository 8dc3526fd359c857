#pragma once
// The remembered place and size of a form: "FormState" (0 normal, 1 minimised, 2 maximised),
// "FormXPos", "FormYPos", "FormHeight" and "FormWidth", in the registry under
// "Software\Quarel Dataform\<program>\DialogPos\<form name>" or in an ini file section named after the
// form. Position and size are read only for a form that is not maximised, size only for a sizeable one.
// A store that cannot be opened is skipped silently. The window layer (ui/qt/form_position.h) applies
// the placement to a widget.

#include <string>

#include "base/qd_base_component.h"
#include "ui/core/persistens.h"

namespace quarel::ui {

// The state, place and size of a form as the store sees them.
struct FormPlacement {
  int state = 0;  // 0 normal, 1 minimised, 2 maximised
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  // The border can be resized: only then are the height and width kept.
  bool sizeable = true;

  bool operator==(const FormPlacement&) const = default;
};

class TDialogPos : public base::TQDBaseComponent {
 public:
  TDialogPos();

  // Store (and, in the ini store only, restore) Left and Top; Width and Height.
  bool SavePosition = true;
  bool SaveSize = true;
  TPersistensType Persistens = TPersistensType::ptIniFile;
  // The ini file of the ini store; empty means the program's own ini file.
  std::string IniFileName;
  // The owner form's name.
  std::string FormName;

  std::string RegistryKey() const;

  // Applies what is stored to form (left as it is where nothing is stored).
  void LoadFormPos(FormPlacement& form) const;
  void StoreFormPos(const FormPlacement& form) const;
};

}  // namespace quarel::ui
