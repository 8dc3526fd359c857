#include "ui/core/history_list.h"

#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "base/texts.h"

namespace quarel::ui {

void HistoryList::SetIniFileName(const std::string& name) {
  if (name == iniFileName_) return;
  iniFileName_ = name;
  if (!iniSectionName_.empty()) Indlaes();
}

void HistoryList::SetIniSectionName(const std::string& name) {
  if (name == iniSectionName_) return;
  iniSectionName_ = name;
  if (!iniFileName_.empty()) Indlaes();
}

std::string HistoryList::RegistryKey() const { return base::GetAppRegKey(FormName + "\\" + iniSectionName_); }

void HistoryList::Indlaes() {
  items_.clear();
  try {
    for (int n = 1; n <= HistoryCount; ++n) {
      const std::string name = std::to_string(n);
      const std::string value =
          Persistens == TPersistensType::ptRegistry
              ? base::ReadStrFromRegDB(0, RegistryKey(), name, "")
              : base::IniReadStr(base::GetIniFileName(iniFileName_), iniSectionName_, name, "");
      if (!value.empty()) items_.push_back(value);
    }
  } catch (const base::Exception&) {
    // A store that cannot be read gives what was read so far.
  }
}

bool HistoryList::Husk(const std::string& text) {
  const std::string trimmed = base::TrimBlanks(text);
  if (trimmed.empty()) return false;
  for (const std::string& item : items_)
    if (base::CompareTextDanish(item, trimmed) == 0) return false;
  items_.insert(items_.begin(), trimmed);
  return true;
}

bool HistoryList::Gem() const {
  try {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const std::string name = std::to_string(i + 1);
      if (Persistens == TPersistensType::ptRegistry)
        base::WriteStrToRegDB(0, RegistryKey(), name, items_[i]);
      else
        base::IniWriteStr(base::GetIniFileName(iniFileName_), iniSectionName_, name, items_[i]);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace quarel::ui
