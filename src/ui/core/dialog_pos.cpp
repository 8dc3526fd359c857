/*
 * Saves and restores a form's state, position and size under the form's name, either in the
 * current user's registry or in an ini file. LoadFormPos and StoreFormPos choose the store by
 * Persistens and go through it in the same order: state first, then a stop if the form is
 * maximised, then position, then size. A std::exception raised on the way ends the call quietly,
 * and what was read or written before it stands.
 */
#include "ui/core/dialog_pos.h"

#include <optional>

#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "platform/registry.h"

namespace quarel::ui {

namespace {

using platform::RegistryRoot;

// A missing value and a value of another kind both come back as nothing, so the caller keeps the
// figure the form already has.
std::optional<int> RegInt(const std::string& key, const char* name) {
  const std::optional<platform::RegistryValue> v = platform::registryReadValue(RegistryRoot::CurrentUser, key, name);
  if (!v || v->kind != platform::RegistryValue::Kind::Integer) return std::nullopt;
  return v->integer;
}

constexpr int kMaximised = 2;

}  // namespace

TDialogPos::TDialogPos() {
  Date = "2002";
  Version = "1.01";
  Description = {"Komponent som kan gemme størrelse og position af en dialog.", "",
                 "Data kan gemmes i enten en inifil eller Windows's registreringsdatabase."};
}

// A FormName of "Kunde" asks for the key of "DialogPos\Kunde"; renaming a form therefore loses
// sight of what was stored under the old name.
std::string TDialogPos::RegistryKey() const { return base::GetAppRegKey("DialogPos\\" + FormName); }

void TDialogPos::LoadFormPos(FormPlacement& form) const {
  try {
    if (Persistens == TPersistensType::ptRegistry) {
      const std::string key = RegistryKey();
      if (!platform::registryKeyExists(RegistryRoot::CurrentUser, key)) return;
      if (const auto state = RegInt(key, "FormState"); state && *state != form.state) form.state = *state;
      // The test is on form.state, not on the stored value: a form that is already maximised stops
      // here too when the store holds no state.
      if (form.state == kMaximised) return;
      if (const auto x = RegInt(key, "FormXPos")) form.left = *x;
      if (const auto y = RegInt(key, "FormYPos")) form.top = *y;
      if (form.sizeable) {
        if (const auto h = RegInt(key, "FormHeight")) form.height = *h;
        if (const auto w = RegInt(key, "FormWidth")) form.width = *w;
      }
    } else {
      const std::string ini = base::GetIniFileName(IniFileName);
      // The present value goes in as the default, so an entry that is not there leaves the form
      // unchanged.
      form.state = base::IniReadInt(ini, FormName, "FormState", form.state);
      if (form.state == kMaximised) return;
      if (SavePosition) {
        form.left = base::IniReadInt(ini, FormName, "FormXPos", form.left);
        form.top = base::IniReadInt(ini, FormName, "FormYPos", form.top);
      }
      if (SaveSize && form.sizeable) {
        form.height = base::IniReadInt(ini, FormName, "FormHeight", form.height);
        form.width = base::IniReadInt(ini, FormName, "FormWidth", form.width);
      }
    }
  } catch (const std::exception&) {
    // A store that cannot be read leaves the form as it was designed.
  }
}

void TDialogPos::StoreFormPos(const FormPlacement& form) const {
  try {
    if (Persistens == TPersistensType::ptRegistry) {
      const std::string key = RegistryKey();
      if (!platform::registryCreateKey(RegistryRoot::CurrentUser, key)) return;
      const auto write = [&](const char* name, int v) {
        platform::registryWriteValue(RegistryRoot::CurrentUser, key, name, platform::RegistryValue::ofInteger(v));
      };
      // The state is written before the maximised test. A maximised form thus records its state
      // but leaves the position and size of its last normal showing in the store.
      write("FormState", form.state);
      if (form.state == kMaximised) return;
      if (SavePosition) {
        write("FormXPos", form.left);
        write("FormYPos", form.top);
      }
      if (SaveSize && form.sizeable) {
        write("FormHeight", form.height);
        write("FormWidth", form.width);
      }
    } else {
      const std::string ini = base::GetIniFileName(IniFileName);
      base::IniWriteInt(ini, FormName, "FormState", form.state);
      if (form.state == kMaximised) return;
      if (SavePosition) {
        base::IniWriteInt(ini, FormName, "FormXPos", form.left);
        base::IniWriteInt(ini, FormName, "FormYPos", form.top);
      }
      if (SaveSize && form.sizeable) {
        base::IniWriteInt(ini, FormName, "FormHeight", form.height);
        base::IniWriteInt(ini, FormName, "FormWidth", form.width);
      }
    }
  } catch (const std::exception&) {
    // A store that cannot be written is skipped: a lost position is no reason to stop the program.
  }
}

}  // namespace quarel::ui
