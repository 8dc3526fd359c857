/*
 * Turns a configured list of keys into a tree for display. ExpandRegDBKeys resolves patterns into
 * existing keys, BuildRegDBTree reads those keys with their values and sub keys into nodes, and
 * RegDBValueRows gives the rows for one node's object. The registry is read during these first two
 * steps only, so the finished tree is a snapshot. BuildRegDBTree knows no wildcards, so the
 * expansion must run first.
 */
#include "ui/core/registry_viewer.h"

#include <algorithm>

#include "base/texts.h"

namespace quarel::ui {
namespace {

constexpr const char* kMakerKey = "Software\\Quarel Dataform";

// Lets through just the two roots the viewer handles; where names the calling routine in the
// exception's text. RegDBRootToString accepts more roots, so having a name there does not mean a
// root is accepted here.
platform::RegistryRoot StandInRoot(int root, const char* where) {
  if (root == kRegDBCurrentUser) return platform::RegistryRoot::CurrentUser;
  if (root == kRegDBLocalMachine) return platform::RegistryRoot::LocalMachine;
  throw ERegDBException(std::string(where) + ": Root invalid (" + std::to_string(root) + ")");
}

std::string EntryName(const RegDBKeyEntry& e) { return RegDBRootToString(e.Root) + "\\" + e.Key; }

std::string LastPart(const std::string& key) {
  const auto slash = key.rfind('\\');
  return slash == std::string::npos ? key : key.substr(slash + 1);
}

// Searches depth first in display order, so the first of several nodes with the same text wins. An
// index is pushed before the descent and popped after a miss: path holds the whole route on
// success and is unchanged on failure.
bool MarkSelected(std::vector<RegDBNode>& level, const std::string& wanted, std::vector<int>& path) {
  for (std::size_t i = 0; i < level.size(); ++i) {
    path.push_back(static_cast<int>(i));
    if (level[i].Text == wanted || MarkSelected(level[i].Children, wanted, path)) return true;
    path.pop_back();
  }
  return false;
}

// Adds the key below parent; top is the root's top node, whose children carry texts only once.
void AddKeyNode(RegDBNode& parent, bool parentIsTop, int root, const std::string& key, bool flag) {
  const platform::RegistryRoot standIn = StandInRoot(root, "TfRegDBInfo.BuildTreeView");
  if (!platform::registryKeyExists(standIn, key)) return;
  auto obj = std::make_shared<TRegDBObj>();
  obj->Root = root;
  obj->Key = key;
  obj->Flag = flag;
  // A name for which no value comes back is left out instead of being shown empty.
  for (const std::string& name : platform::registryValueNames(standIn, key))
    if (const auto value = platform::registryReadValue(standIn, key, name))
      obj->Values.push_back({name, RegValueText(*value)});

  const std::string text = LastPart(key);
  const std::string trimmed = base::TrimBlanks(text);
  // Texts are compared without their outer blanks, and the return drops the later key together
  // with all its sub keys.
  if (parentIsTop)
    for (const RegDBNode& n : parent.Children)
      if (base::TrimBlanks(n.Text) == trimmed) return;
  RegDBNode* below = &parent;
  bool belowIsTop = parentIsTop;
  // A key whose last part is blank gets no node: its sub keys go directly below parent and its own
  // values are not shown. belowIsTop keeps its value then, so the rule of unique texts still holds
  // for those sub keys.
  if (!trimmed.empty()) {
    parent.Children.push_back({text, obj, {}});
    // The pointer stays good through the loop below, because the recursion adds to the Children of
    // this node and not to parent.Children, whose growth could move it.
    below = &parent.Children.back();
    belowIsTop = false;
  }
  for (const std::string& sub : platform::registrySubKeyNames(standIn, key))
    AddKeyNode(*below, belowIsTop, root, key + "\\" + sub, flag);
}

}  // namespace

std::string RegDBRootToString(int root) {
  static const char* const names[] = {"HKEY_CLASSES_ROOT",      "HKEY_CURRENT_USER",   "HKEY_LOCAL_MACHINE",
                                      "HKEY_USERS",             "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG",
                                      "HKEY_DYN_DATA"};
  if (root < 0 || root >= static_cast<int>(std::size(names)))
    throw ERegDBException("RegDBRootToString: Root invalid (" + std::to_string(root) + ")");
  return names[root];
}

std::string RegValueText(const platform::RegistryValue& value) {
  switch (value.kind) {
    case platform::RegistryValue::Kind::String:
      return value.data;
    case platform::RegistryValue::Kind::Integer:
      return std::to_string(value.integer);
    case platform::RegistryValue::Kind::Binary: {
      std::string text = value.data;
      // The bytes 41 00 42 00 hex come out as "AB".
      std::erase(text, '\0');
      return text;
    }
  }
  return {};
}

const TRegDBValueObj& TRegDBObj::GetValueObj(int index) const {
  if (index < 0 || index >= static_cast<int>(Values.size()))
    throw ERegDBException("TRegDBObj.GetValueObj: Index out of bounds (" + std::to_string(index) + ")");
  return Values[static_cast<std::size_t>(index)];
}

std::vector<RegDBKeyEntry> TaxModuleRegDBKeys() {
  return {{kRegDBCurrentUser, "Software\\Quarel Dataform\\F*", false},
          {kRegDBCurrentUser, "Software\\Quarel Dataform\\Quarel*", false},
          {kRegDBCurrentUser, "Software\\Quarel Dataform\\QV*", false}};
}

std::vector<RegDBKeyEntry> ExpandRegDBKeys(const std::vector<RegDBKeyEntry>& keys) {
  std::vector<RegDBKeyEntry> out;
  // Keeps out sorted at each insertion, so one binary search finds both the place and a possible
  // duplicate. Of two names that compare equal the first one added stays, with its Flag.
  const auto add = [&out](RegDBKeyEntry e) {
    const std::string name = EntryName(e);
    const auto at = std::lower_bound(out.begin(), out.end(), name, [](const RegDBKeyEntry& a, const std::string& b) {
      return base::CompareTextDanish(EntryName(a), b) < 0;
    });
    if (at == out.end() || base::CompareTextDanish(EntryName(*at), name) != 0) out.insert(at, std::move(e));
  };
  const std::string prefix = std::string(kMakerKey) + "\\";
  for (const RegDBKeyEntry& e : keys) {
    const platform::RegistryRoot root = StandInRoot(e.Root, "TRegDBInfo.ExpandKeys");
    // Existence is tested before wildcards, so a key found under its literal name is never treated
    // as a pattern. A missing key without wildcards, or a pattern outside the maker's key, is
    // dropped without an error.
    if (platform::registryKeyExists(root, e.Key)) {
      add(e);
    } else if (base::HasWildcards(e.Key) && e.Key.starts_with(prefix)) {
      // For the last key of TaxModuleRegDBKeys the pattern is "QV*", held against the names of
      // direct sub keys.
      const std::string pattern = e.Key.substr(prefix.size());
      for (const std::string& sub : platform::registrySubKeyNames(root, kMakerKey))
        if (base::MatchWildcard(sub, pattern)) add({e.Root, prefix + sub, e.Flag});
    }
  }
  return out;
}

const RegDBNode* RegDBTree::SelectedNode() const {
  const std::vector<RegDBNode>* level = &Top;
  const RegDBNode* node = nullptr;
  // Each index goes one level down and is not checked, so Selected must belong to this Top. An
  // empty path gives null.
  for (const int i : Selected) {
    node = &(*level)[static_cast<std::size_t>(i)];
    level = &node->Children;
  }
  return node;
}

RegDBTree BuildRegDBTree(const std::vector<RegDBKeyEntry>& expanded, const std::string& selectedNode) {
  RegDBTree tree;
  if (expanded.empty()) return tree;
  tree.Top = {{"Quarel Dataform (" + RegDBRootToString(kRegDBCurrentUser) + ")", nullptr, {}},
              {"Quarel Dataform (" + RegDBRootToString(kRegDBLocalMachine) + ")", nullptr, {}}};
  for (const RegDBKeyEntry& e : expanded) {
    // Called for its exception alone: the choice of index below would put any other root under the
    // second top node.
    StandInRoot(e.Root, "TfRegDBInfo.BuildTreeView");
    AddKeyNode(tree.Top[e.Root == kRegDBCurrentUser ? 0 : 1], true, e.Root, e.Key, e.Flag);
  }
  // Must come before the selection, which holds indices into the final Top: with local machine
  // keys alone, their top node moves from index 1 to 0.
  std::erase_if(tree.Top, [](const RegDBNode& n) { return n.Children.empty(); });
  if (tree.Top.empty()) return tree;
  tree.Selected = {0};
  std::vector<int> path;
  if (!selectedNode.empty() && MarkSelected(tree.Top, selectedNode, path)) tree.Selected = path;
  return tree;
}

std::vector<TRegDBValueObj> RegDBValueRows(const TRegDBObj* obj, RegDBSortType sort) {
  // The top nodes have no object and so give an empty list.
  if (obj == nullptr) return {};
  // Sorting a copy leaves the key's own order intact, so None can show it again later.
  std::vector<TRegDBValueObj> rows = obj->Values;
  if (sort != RegDBSortType::None)
    std::stable_sort(rows.begin(), rows.end(), [sort](const TRegDBValueObj& a, const TRegDBValueObj& b) {
      const int c = base::CompareTextDanish(a.Name, b.Name);
      return sort == RegDBSortType::Ascending ? c < 0 : c > 0;
    });
  return rows;
}

}  // namespace quarel::ui
