#pragma once
// What every statement-definition test stands on: isolated folders, recorded messages, the module's settings with
// their defaults, the print environment pointed at them and a fresh style instance; a customer on request. And a
// writer of print-definition files in the layout of an older version, built here from the record layout.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "accounting/calc/context.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/statements/prn_styles.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/statements/stmt_root.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"

namespace quarel::accounting::testutil {

class StmtTest : public ::testing::Test {
 protected:
  StmtTest();
  ~StmtTest() override;

  // A customer with master data: a couple (civil status 1) or a single person (2).
  TAcctContext& Kunde(bool couple);
  template <class T>
  T& Setting(const std::string& name) {
    return settings_->Get<T>(name);
  }
  void SetBool(const std::string& name, bool v) { Setting<TBooleanSetting>(name).SetValue(v); }
  void SetStr(const std::string& name, const std::string& v) { Setting<TStringSetting>(name).SetValue(v); }
  // A default root bound for printing.
  std::unique_ptr<TRootNodeObj> BoundRoot();
  // The error texts shown.
  std::vector<std::string> Errors() const;

  quarel::testing::IsolatedFolders folders_;
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
  std::unique_ptr<TPRSettingContainer> settings_;
  TAcctDefaults defaults_;
  TPRModulFlag flag_;
  TRKundeObj kunde_;
  std::unique_ptr<TAcctContext> kontekst_;
};

// The bytes of a definition file of the version: the header text (number and a character 0, or the raw text when
// given), then the root as that version stored it.
std::string DefinitionFile(const TRootNodeObj& root, int version, const std::string& headerText = "");
// The record of one node as the version stored it.
std::string NodeRecord(const TLeafObj& node, int version);

// The (type id, line number) of the children of a section.
std::vector<std::pair<int, int>> ChildIds(const TBaseNodeObj& node);
// Removes the children that match.
void RemoveChildren(TBaseNodeObj& node, bool (*match)(const TLeafObj&, int), int arg);
bool HasLineNo(const TLeafObj& c, int nr);

// The body sections of a writer as "STYLE|cell|cell|..." lines.
std::vector<std::string> BodyRows(const print::THiPrintNT& writer);
// The cells of the nth body section of that style (0 the first); empty when there is none.
std::vector<std::string> CellsOf(const print::THiPrintNT& writer, const std::string& style, int nth = 0);

}  // namespace quarel::accounting::testutil
