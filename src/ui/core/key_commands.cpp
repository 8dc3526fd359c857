/*
 * Translates a key and its modifiers into a grid command through an ordered list of named tables.
 * The constructor creates three tables and fills the first with the standard keys; afterwards Bind
 * and Unbind change single entries, and SetActive decides which tables Lookup consults. Tables
 * stay in the order of their creation, and that order settles which binding wins when two active
 * tables hold the same key.
 */
#include "ui/core/key_commands.h"

#include "base/texts.h"

namespace quarel::ui {

KeyCommandTables::KeyCommandTables() {
  AddTable("Default", true);
  AddTable("WordStar", false);
  AddTable("Grid", false);
  const auto bind = [this](GridKey key, unsigned mods, GridCommand command) { Bind("Default", key, mods, command); };
  bind(GridKey::Left, NoMods, GridCommand::Left);
  bind(GridKey::Right, NoMods, GridCommand::Right);
  bind(GridKey::Up, NoMods, GridCommand::Up);
  bind(GridKey::Down, NoMods, GridCommand::Down);
  bind(GridKey::Home, NoMods, GridCommand::Home);
  bind(GridKey::End, NoMods, GridCommand::End);
  bind(GridKey::PageUp, NoMods, GridCommand::PageUp);
  bind(GridKey::PageDown, NoMods, GridCommand::PageDown);
  bind(GridKey::Tab, NoMods, GridCommand::NextOpenCell);
  bind(GridKey::Tab, ShiftMod, GridCommand::PrevOpenCell);
  bind(GridKey::Enter, NoMods, GridCommand::Edit);
  bind(GridKey::F2, NoMods, GridCommand::Edit);
  bind(GridKey::Escape, NoMods, GridCommand::CancelEdit);
  bind(GridKey::Space, NoMods, GridCommand::ClickBox);
}

KeyCommandTables::Table* KeyCommandTables::Find(const std::string& name) {
  for (Table& t : tables_)
    if (base::CompareTextDanish(t.name, name) == 0) return &t;
  return nullptr;
}

const KeyCommandTables::Table* KeyCommandTables::Find(const std::string& name) const {
  return const_cast<KeyCommandTables*>(this)->Find(name);
}

// Adding a name that exists changes only its active flag; its bindings and its place in the search
// order stay.
void KeyCommandTables::AddTable(const std::string& name, bool active) {
  if (Table* t = Find(name)) {
    t->active = active;
    return;
  }
  tables_.push_back({name, active, {}});
}

void KeyCommandTables::SetActive(const std::string& name, bool active) {
  if (Table* t = Find(name)) t->active = active;
}

bool KeyCommandTables::IsActive(const std::string& name) const {
  const Table* t = Find(name);
  return t != nullptr && t->active;
}

// A table created here stays silent in Lookup until SetActive turns it on. Binding the same key
// and modifiers again overwrites the command.
void KeyCommandTables::Bind(const std::string& table, GridKey key, unsigned mods, GridCommand command) {
  if (Find(table) == nullptr) AddTable(table, false);
  Find(table)->bindings[{key, mods}] = command;
}

void KeyCommandTables::Unbind(const std::string& table, GridKey key, unsigned mods) {
  if (Table* t = Find(table)) t->bindings.erase({key, mods});
}

// The modifiers must match exactly: with Left bound under NoMods only, Shift+Left gives nullopt.
std::optional<GridCommand> KeyCommandTables::Lookup(GridKey key, unsigned mods) const {
  for (const Table& t : tables_) {
    if (!t.active) continue;
    const auto it = t.bindings.find({key, mods});
    if (it != t.bindings.end()) return it->second;
  }
  return std::nullopt;
}

}  // namespace quarel::ui
