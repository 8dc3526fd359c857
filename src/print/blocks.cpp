#include "print/blocks.h"

#include <algorithm>

#include "base/obj_format.h"
#include "base/texts.h"

namespace quarel::print {
namespace {

const char* BlockTypeName(std::uint8_t t) {
  static const char* const names[] = {"bt_None", "bt_PageProtect", "bt_Other"};
  return t < 3 ? names[t] : "";
}

const char* BlockActionName(std::uint8_t a) {
  static const char* const names[] = {"bac_None", "bac_PageProtect", "bac_WrBlock", "bac_DropBlock"};
  return a < 4 ? names[a] : "";
}

}  // namespace

// ---- TBlockObj

TBlockObj::TBlockObj(std::string id, TBlockObj* parent, std::int32_t parentListNr)
    : BlockId(std::move(id)), ParentBlock(parent), ParentListNr(parentListNr) {}

TBlockObj::~TBlockObj() = default;

TBlockObj* TBlockObj::GetChild(std::int32_t index) const {
  return index >= 0 && index < GetChildCount() ? children_[static_cast<std::size_t>(index)].get() : nullptr;
}

TBlockObj& TBlockObj::AddChild(const std::string& id, std::uint8_t blockType, double extLead,
                               const TSettingsRec& settings) {
  auto child = std::make_unique<TBlockObj>(id, this, GetChildCount());
  child->Trans = Trans;
  child->BlockType = blockType;
  child->BeginExtLead = extLead;
  child->BeginSettings = settings;
  children_.push_back(std::move(child));
  return *children_.back();
}

void TBlockObj::Close(std::uint8_t blockAction, const TSettingsRec& settings, double extLead) {
  if (blockAction == bac_DropBlock)
    SetAction(blockAction);
  else
    BlockAction = blockAction;
  EndSettings = settings;
  EndExtLead = extLead;
}

void TBlockObj::SetAction(std::uint8_t blockAction) {
  BlockAction = blockAction;
  for (auto& child : children_) child->SetAction(blockAction);
}

void TBlockObj::SetTrans(TTransObj* trans) {
  Trans = trans;
  for (auto& child : children_) child->SetTrans(trans);
}

bool TBlockObj::HasProtectedParent() const {
  for (const TBlockObj* p = ParentBlock; p != nullptr; p = p->ParentBlock)
    if (p->BlockType == bt_PageProtect) return true;
  return false;
}

TLineObj* TBlockObj::OwnLine(std::int32_t index) const {
  return BlockPage && index >= 0 ? BlockPage->GetLine(static_cast<std::uint16_t>(index)) : nullptr;
}

std::int32_t TBlockObj::LastLineOfChildren(std::int32_t maxIdx, TLineObj*& line) const {
  line = nullptr;
  for (std::int32_t i = std::min(maxIdx, GetChildCount() - 1); i >= 0; --i) {
    const TBlockObj& child = *children_[static_cast<std::size_t>(i)];
    if (child.IsDropped()) continue;
    std::int32_t c = -1, l = -1;
    if (TLineObj* last = child.LastLine(c, l)) {
      line = last;
      return i;
    }
  }
  return -1;
}

TLineObj* TBlockObj::LastLine(std::int32_t& childIdx, std::int32_t& lineIdx) const {
  childIdx = -1;
  lineIdx = -1;
  if (IsDropped()) return nullptr;
  TLineObj* childLine = nullptr;
  const std::int32_t k = LastLineOfChildren(GetChildCount() - 1, childLine);
  const std::int32_t n = OwnLineCount();
  if (k >= 0 && (n == 0 || children_[static_cast<std::size_t>(k)]->AfterParLinNr >= n - 1)) {
    childIdx = k;
    return childLine;
  }
  if (n == 0) return nullptr;
  lineIdx = n - 1;
  return OwnLine(n - 1);
}

TLineObj* TBlockObj::LastLineAt(std::int32_t n, std::int32_t before, std::int32_t& childIdx) const {
  for (std::int32_t i = std::min(before, GetChildCount()) - 1; i >= 0; --i) {
    const TBlockObj& child = *children_[static_cast<std::size_t>(i)];
    if (child.AfterParLinNr != n || child.IsDropped()) continue;
    std::int32_t c = -1, l = -1;
    if (TLineObj* last = child.LastLine(c, l)) {
      childIdx = i;
      return last;
    }
  }
  return nullptr;
}

TLineObj* TBlockObj::PrevLine(const TLineObj* line, bool& fromParent, std::int32_t& lineIdx,
                              std::int32_t& childIdx) const {
  fromParent = false;
  lineIdx = -1;
  childIdx = -1;
  if (line != nullptr) {
    if (!BlockPage) return nullptr;
    const std::int32_t a = BlockPage->IndexOfLine(line);
    if (a < 0) return nullptr;
    if (TLineObj* c = LastLineAt(a - 1, GetChildCount(), childIdx)) return c;
    if (a > 0) {
      lineIdx = a - 1;
      return OwnLine(a - 1);
    }
  }
  // The line before the block, in its parent.
  fromParent = true;
  if (ParentBlock == nullptr) return nullptr;
  const TBlockObj& parent = *ParentBlock;
  const std::int32_t n = AfterParLinNr;
  // Earlier siblings standing at the same place come between the parent's line and this block.
  if (TLineObj* s = parent.LastLineAt(n, ParentListNr, childIdx)) return s;
  if (n < 0) {
    bool fp = false;
    return parent.PrevLine(nullptr, fp, lineIdx, childIdx);
  }
  lineIdx = n;
  if (parent.BlockPage) return parent.BlockPage->GetLine(static_cast<std::uint16_t>(n));
  return ParentPage != nullptr ? ParentPage->GetLine(static_cast<std::uint16_t>(n)) : nullptr;
}

void TBlockObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  const std::string pad(indent, ' ');
  f << '\n';
  f << pad << "****TBlock****" << base::objfmt::PointerText(this) << '\n';
  f << pad << "BlockId=" << GetId() << '\n';
  f << pad << base::OverlayStr("HeightPage=", DumpNumber(HeightPage), 20) << '\n';
  f << pad << base::OverlayStr("HeightTree=", DumpNumber(HeightTree), 20) << '\n';
  f << pad << "AfterParLinNr=" << AfterParLinNr << '\n';
  f << pad << "ParentBlock=" << base::objfmt::PointerText(ParentBlock) << '\n';
  f << pad << "ParentListNr=" << ParentListNr << '\n';
  f << pad << "BlockType=" << BlockTypeName(BlockType) << '\n';
  f << pad << "BlockAction=" << BlockActionName(BlockAction) << '\n';
  f << pad << "BlockPage=" << base::objfmt::PointerText(BlockPage.get()) << '\n';
  if (BlockPage) {
    f << pad << base::OverlayStr("NrOfLines=", DumpNumber(BlockPage->LineCount()), 20) << '\n';
    for (std::int32_t i = 0; i < BlockPage->LineCount(); ++i)
      f << pad << "  " << i + 1 << "  " << OwnLine(i)->InfoStr() << '\n';
  }
  for (const auto& child : children_) child->WriteTxt(f, static_cast<std::uint8_t>(indent + 5));
}

// ---- TBlockStruct

TBlockStruct::TBlockStruct(TTransObj* trans)
    : root_(std::make_unique<TBlockObj>("ROOT", nullptr, -1)), current_(root_.get()), trans_(trans) {
  root_->Trans = trans;
}

void TBlockStruct::SetTrans(TTransObj* trans) {
  trans_ = trans;
  root_->SetTrans(trans);
}

TBlockObj& TBlockStruct::BeginBlock(const std::string& id, std::uint8_t blockType, double extLead,
                                    const TSettingsRec& settings) {
  TBlockObj& child = current_->AddChild(id, blockType, extLead, settings);
  child.Trans = trans_;
  child.Open = true;
  current_ = &child;
  return child;
}

bool TBlockStruct::EndBlock(std::uint8_t blockAction, const TSettingsRec& settings, double extLead) {
  if (current_ == root_.get()) return true;
  current_->Close(blockAction, settings, extLead);
  current_ = current_->ParentBlock;
  return current_ == root_.get();
}

namespace {

void CalcBlockHeights(TBlockObj& block) {
  block.HeightTree = 0;
  for (std::int32_t i = 0; i < block.GetChildCount(); ++i) {
    TBlockObj& child = *block.GetChild(i);
    CalcBlockHeights(child);
    block.HeightTree += child.HeightTree + child.HeightPage;
  }
  block.HeightPage = 0;
  if (block.BlockPage)
    for (std::int32_t i = 0; i < block.BlockPage->LineCount(); ++i)
      block.HeightPage += block.BlockPage->GetLine(static_cast<std::uint16_t>(i))->Rec().Height_Line;
}

}  // namespace

void TBlockStruct::CalcHeights() { CalcBlockHeights(*root_); }

void TBlockStruct::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  f << std::string(indent, ' ') << "****TBlockStruct****" << base::objfmt::PointerText(this) << '\n';
  root_->WriteTxt(f, static_cast<std::uint8_t>(indent + 3));
}

}  // namespace quarel::print
