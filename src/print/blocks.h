#pragma once
// The tree of keep-together blocks of a document. A block owns the lines written inside it and its
// child blocks; each child stands in its parent's line order after the parent line AfterParLinNr (-1:
// before the parent's first line). The document places the tree when the outermost block closes, taking
// the lines out of the blocks; a block frees the lines it still holds (those of a dropped block).

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/obj_base.h"
#include "base/obj_values.h"
#include "print/lines_pages.h"
#include "print/settings_obj.h"
#include "print/table_obj.h"

namespace quarel::print {

class TTransObj;

enum TBlockType : std::uint8_t { bt_None = 0, bt_PageProtect = 1, bt_Other = 2 };
enum TBlockAction : std::uint8_t { bac_None = 0, bac_PageProtect = 1, bac_WrBlock = 2, bac_DropBlock = 3 };

class TBlockObj : public base::TObjBase {
 public:
  TBlockObj(std::string id, TBlockObj* parent, std::int32_t parentListNr);
  ~TBlockObj() override;

  base::TObjString BlockId;
  bool Open = false;
  TSettingsRec BeginSettings;
  TSettingsRec EndSettings;
  double BeginExtLead = 0;
  double EndExtLead = 0;
  TBlockObj* ParentBlock;
  std::int32_t ParentListNr;
  TTransObj* Trans = nullptr;
  std::int32_t AfterParLinNr = -1;
  std::uint8_t BlockType = bt_None;
  std::uint8_t BlockAction = bac_None;
  bool Started = false;
  std::unique_ptr<TPageObj> BlockPage;  // nil until the document makes it
  std::uint16_t StartPageIdx = 0;
  std::uint16_t StartLineIdx = 0;
  std::uint16_t StartCodeIdx = 0;
  TLineObj* StartLine = nullptr;   // the document line before the block (not owned)
  TPageObj* ParentPage = nullptr;  // the document page the block began in (not owned)
  std::array<double, 3> PrevLineMetrics{};  // position, descent and bottom of the line before the block
  double HeightPage = 0;
  double HeightTree = 0;
  std::unique_ptr<TTableObj> Table;
  std::unique_ptr<TTblHeadObj> TableHead;

  const std::string& GetId() const { return BlockId.GetValue(); }
  std::int32_t GetChildCount() const { return static_cast<std::int32_t>(children_.size()); }
  TBlockObj* GetChild(std::int32_t index) const;
  TBlockObj& AddChild(const std::string& id, std::uint8_t blockType, double extLead, const TSettingsRec& settings);
  void SetBeginSettings(const TSettingsRec& settings) { BeginSettings = settings; }
  void Close(std::uint8_t blockAction, const TSettingsRec& settings, double extLead);
  // On the block and all its descendants.
  void SetAction(std::uint8_t blockAction);
  void SetTrans(TTransObj* trans);
  bool IsDropped() const { return BlockAction == bac_DropBlock; }
  bool HasProtectedParent() const;
  // The last line of the block in document order, with the child it lies in or its own index; nil for a
  // dropped block or one without lines.
  TLineObj* LastLine(std::int32_t& childIdx, std::int32_t& lineIdx) const;
  // The last line of the children from maxIdx down; its child's index, -1 and nil when none.
  std::int32_t LastLineOfChildren(std::int32_t maxIdx, TLineObj*& line) const;
  // The line before line in document order (line nil: before the block). fromParent: it lies outside
  // the block. Nil when there is none or line is not one of the block's own lines.
  TLineObj* PrevLine(const TLineObj* line, bool& fromParent, std::int32_t& lineIdx, std::int32_t& childIdx) const;
  void ClearChildren() { children_.clear(); }

  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;

 private:
  TLineObj* OwnLine(std::int32_t index) const;
  std::int32_t OwnLineCount() const { return BlockPage ? BlockPage->LineCount() : 0; }
  // The last line of the children standing after own line n (-1: before the first), or nil.
  TLineObj* LastLineAt(std::int32_t n, std::int32_t before, std::int32_t& childIdx) const;

  std::vector<std::unique_ptr<TBlockObj>> children_;
};

class TBlockStruct : public base::TObjBase {
 public:
  explicit TBlockStruct(TTransObj* trans);

  TBlockObj& Root() { return *root_; }
  const TBlockObj& Root() const { return *root_; }
  TBlockObj& Current() { return *current_; }
  bool AnyOpen() const { return current_ != root_.get(); }

  void SetTrans(TTransObj* trans);
  // A child of the innermost open block, which becomes the innermost.
  TBlockObj& BeginBlock(const std::string& id, std::uint8_t blockType, double extLead, const TSettingsRec& settings);
  // Closes the innermost block; true when no block is open afterwards. Without an open block nothing
  // happens (true).
  bool EndBlock(std::uint8_t blockAction, const TSettingsRec& settings, double extLead);
  // Every block's own height and the height of its children.
  void CalcHeights();

  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;

 private:
  std::unique_ptr<TBlockObj> root_;
  TBlockObj* current_;
  TTransObj* trans_;
};

}  // namespace quarel::print
