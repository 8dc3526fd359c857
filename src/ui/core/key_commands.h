#pragma once
// The key command tables of a form's entry-field controller: named tables ("Default" active,
// "WordStar" and "Grid" inactive), each binding keys with modifiers to commands. A key is looked up in
// the active tables in order; the first binding found counts. A window changes what a key does by
// binding it again (Enter to "edit" or to "next open cell").

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quarel::ui {

enum class GridKey : std::uint8_t {
  Enter, Tab, Escape, F2, Up, Down, Left, Right, Home, End, PageUp, PageDown, Space
};

enum KeyMods : unsigned { NoMods = 0, ShiftMod = 1, CtrlMod = 2, AltMod = 4 };

enum class GridCommand : std::uint8_t {
  Left, Right, Up, Down, Home, End, PageUp, PageDown,
  Edit,          // starts an edit, or ends (and keeps) the edit in progress
  NextOpenCell,  // ends an edit and moves to the next cell that can be edited
  PrevOpenCell,
  NextRow,       // ends an edit and moves down the column to the next cell that can be edited
  NextInLine,    // ends an edit and moves along the row to the next cell that takes a key, then to the next line
  CancelEdit,    // ends an edit and restores the cell
  ClickBox,      // the sub-specification box of the cell, as a click
};

class KeyCommandTables {
 public:
  // "Default" (active, with the standard grid keys), "WordStar" and "Grid" (both inactive).
  KeyCommandTables();

  void AddTable(const std::string& name, bool active);
  void SetActive(const std::string& name, bool active);
  bool IsActive(const std::string& name) const;
  // Binds in the named table (created inactive when missing).
  void Bind(const std::string& table, GridKey key, unsigned mods, GridCommand command);
  void Unbind(const std::string& table, GridKey key, unsigned mods);
  std::optional<GridCommand> Lookup(GridKey key, unsigned mods) const;

 private:
  struct Table {
    std::string name;
    bool active = false;
    std::map<std::pair<GridKey, unsigned>, GridCommand> bindings;
  };
  Table* Find(const std::string& name);
  const Table* Find(const std::string& name) const;

  std::vector<Table> tables_;
};

}  // namespace quarel::ui
