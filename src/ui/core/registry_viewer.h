#pragma once
// What the registry viewer shows, without a screen: the configured keys of the maker's programs expanded
// by their wildcards, and the tree of those keys with each key's values. The viewer only reads; nothing
// here writes a key it shows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "platform/registry.h"

namespace quarel::ui {

class ERegDBException : public base::Exception {
 public:
  using base::Exception::Exception;
};

// Roots by their number less 80000000 hex: 0 HKEY_CLASSES_ROOT, 1 HKEY_CURRENT_USER, 2 HKEY_LOCAL_MACHINE.
inline constexpr int kRegDBCurrentUser = 1;
inline constexpr int kRegDBLocalMachine = 2;

// The root's name ("HKEY_CURRENT_USER", ...); any other number raises ERegDBException.
std::string RegDBRootToString(int root);

// A value as the viewer shows it: texts as they are, integers in decimal, bytes as characters without
// their NUL bytes.
std::string RegValueText(const platform::RegistryValue& value);

struct TRegDBValueObj {
  std::string Name;
  std::string Value;
};

struct TRegDBObj {
  int Root = kRegDBCurrentUser;
  std::string Key;
  bool Flag = false;  // carried with the configured key; the display ignores it
  std::vector<TRegDBValueObj> Values;

  // Raises ERegDBException outside 0 to count-1.
  const TRegDBValueObj& GetValueObj(int index) const;
};

// A configured key: its root, its path (which may hold "*" and "?" in the part below the maker's key)
// and its flag.
struct RegDBKeyEntry {
  int Root = kRegDBCurrentUser;
  std::string Key;
  bool Flag = false;
};

// The keys the tax module's viewer lists.
std::vector<RegDBKeyEntry> TaxModuleRegDBKeys();

// The configured list expanded: an existing key as it is, a pattern as each matching sub key of
// "Software\Quarel Dataform" under its root (case-sensitive); sorted by "<root name>\<key>" without
// duplicates.
std::vector<RegDBKeyEntry> ExpandRegDBKeys(const std::vector<RegDBKeyEntry>& keys);

struct RegDBNode {
  std::string Text;
  std::shared_ptr<TRegDBObj> Obj;  // none on the two top nodes
  std::vector<RegDBNode> Children;
};

struct RegDBTree {
  std::vector<RegDBNode> Top;
  // The path of child indices from the top to the selected node; empty when the tree is empty.
  std::vector<int> Selected;
  const RegDBNode* SelectedNode() const;
};

// The tree of the expanded keys under "Quarel Dataform (HKEY_CURRENT_USER)" and "Quarel Dataform
// (HKEY_LOCAL_MACHINE)", top nodes without children left out. The node whose text is selectedNode is
// selected, else the first top node. A root other than these two raises ERegDBException.
RegDBTree BuildRegDBTree(const std::vector<RegDBKeyEntry>& expanded, const std::string& selectedNode);

enum class RegDBSortType : std::uint8_t { None, Ascending, Descending };

// The rows of the value list: the key's values in its order, or sorted by name.
std::vector<TRegDBValueObj> RegDBValueRows(const TRegDBObj* obj, RegDBSortType sort);

}  // namespace quarel::ui
