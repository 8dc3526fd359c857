#pragma once
// The remembered entries of a history combo box: read from the registry (the program's key, the owner
// form's name and the section) or from an ini file section as the values "1", "2", ... up to
// HistoryCount, a typed text put in front once (trimmed; a text already listed in any case is not added
// again), and written back when the control goes away. The Qt box is ui/qt/history_combo.h.

#include <string>
#include <vector>

#include "ui/core/persistens.h"

namespace quarel::ui {

class HistoryList {
 public:
  int HistoryCount = 10;
  TPersistensType Persistens = TPersistensType::ptRegistry;
  // The owner form's name: part of the registry key.
  std::string FormName;

  const std::string& IniFileName() const { return iniFileName_; }
  const std::string& IniSectionName() const { return iniSectionName_; }
  // A changed value reloads the list when the other of the two is set.
  void SetIniFileName(const std::string& name);
  void SetIniSectionName(const std::string& name);

  const std::vector<std::string>& Items() const { return items_; }
  // "Software\Quarel Dataform\<program>\<form>\<section>".
  std::string RegistryKey() const;

  // Reads the list; a missing key or file gives an empty list.
  void Indlaes();
  // Puts the trimmed text in front unless it is empty or already listed; true when it was added.
  bool Husk(const std::string& text);
  // Writes every entry as "1".."count"; false when the store refused the write.
  bool Gem() const;

 private:
  std::string iniFileName_;
  std::string iniSectionName_;
  std::vector<std::string> items_;
};

}  // namespace quarel::ui
