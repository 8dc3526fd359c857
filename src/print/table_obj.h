#pragma once
// Table definitions of a print document. A table row is one document line whose codes open and close
// cells; how each column looks is held apart, in a table definition (TTableObj) with one cell
// description (TCellObj) per column: width, alignment, margins, rules, shading, wrapping and leader dots,
// and the row-height factors of the table. Both keep their data as the packed records of the stored form
// (85 bytes a cell, 53 bytes a table), read and written at their offsets.
//
// Lengths are cm; device values are units of the table's device mapping (SetTrans), which every
// operation that computes device values needs.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "base/fixed_record.h"
#include "base/obj_list.h"
#include "print/code_objects.h"
#include "print/positioned_codes.h"

namespace quarel::print {

class TTransObj;
class TLineObj;

enum TCellTyp : std::uint8_t { LeftCell = 0, CenterCell = 1, RightCell = 2, DecimCell = 3 };
// Bits of FixFlags.
enum TCellFixFlag : std::uint8_t { LeftFixOn = 1, RightFixOn = 2, RightFixLastOn = 4 };

class TCellObj : public TCodeBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 2250;
  static constexpr std::size_t kRecordSize = 85;
  using TRecord = base::FixedRecord<kRecordSize>;

  // Left-aligned, width 0, top and left rules of width 1, white shading, clipped and wrapped, leader ".".
  TCellObj();

  const TRecord& Record() const { return rec_; }

  std::uint8_t GetCellTyp() const { return rec_.Get<std::uint8_t>(0); }
  void SetCellTyp(std::uint8_t value) { rec_.Set<std::uint8_t>(0, value); }
  float GetHeight() const { return rec_.Get<float>(1); }
  void SetHeight(float value) { rec_.Set<float>(1, value); }
  float GetWidth() const { return rec_.Get<float>(5); }
  // A negative width is stored as 0.
  void SetWidth(float value) { rec_.Set<float>(5, value < 0 ? 0.0F : value); }
  std::int16_t GetHeightPix() const { return rec_.Get<std::int16_t>(9); }
  std::int16_t GetWidthPix() const { return rec_.Get<std::int16_t>(11); }
  float GetLMargin() const { return rec_.Get<float>(13); }
  void SetLMargin(float value) { rec_.Set<float>(13, value); }
  float GetRMargin() const { return rec_.Get<float>(17); }
  void SetRMargin(float value) { rec_.Set<float>(17, value); }
  float GetDecimPos() const { return rec_.Get<float>(21); }
  float GetXPos() const { return rec_.Get<float>(29); }
  std::int16_t GetXPosPix() const { return rec_.Get<std::int16_t>(33); }
  std::int32_t GetTopLinW() const { return rec_.Get<std::int32_t>(35); }
  void SetTopLinW(std::int32_t value) { rec_.Set<std::int32_t>(35, value); }
  std::int32_t GetBotLinW() const { return rec_.Get<std::int32_t>(39); }
  void SetBotLinW(std::int32_t value) { rec_.Set<std::int32_t>(39, value); }
  std::int32_t GetLeftLinW() const { return rec_.Get<std::int32_t>(43); }
  void SetLeftLinW(std::int32_t value) { rec_.Set<std::int32_t>(43, value); }
  std::int32_t GetRightLinW() const { return rec_.Get<std::int32_t>(47); }
  void SetRightLinW(std::int32_t value) { rec_.Set<std::int32_t>(47, value); }
  double GetBotLin2Dist() const { return rec_.Get<double>(51); }
  void SetBotLin2Dist(double value) { rec_.Set<double>(51, value); }
  COLORREF GetFrameColor() const { return rec_.Get<std::uint32_t>(67); }
  void SetFrameColor(COLORREF value) { rec_.Set<std::uint32_t>(67, value); }
  COLORREF GetShadeColor() const { return rec_.Get<std::uint32_t>(71); }
  void SetShadeColor(COLORREF value) { rec_.Set<std::uint32_t>(71, value); }
  bool GetAutowidth() const { return rec_.Get<std::uint8_t>(75) != 0; }
  void SetAutowidth(bool value) { rec_.Set<std::uint8_t>(75, value ? 1 : 0); }
  // The rule marks of the current row: 0 top, 1 centre, 2 bottom.
  std::uint8_t GetCellLine(std::size_t pos) const { return rec_.Get<std::uint8_t>(76 + pos); }
  void SetCellLine(std::size_t pos, std::uint8_t kind) { rec_.Set<std::uint8_t>(76 + pos, kind); }
  bool GetCellClipOn() const { return rec_.Get<std::uint8_t>(79) != 0; }
  void SetCellClipOn(bool value) { rec_.Set<std::uint8_t>(79, value ? 1 : 0); }
  bool GetCellWrapOn() const { return rec_.Get<std::uint8_t>(80) != 0; }
  void SetCellWrapOn(bool value) { rec_.Set<std::uint8_t>(80, value ? 1 : 0); }
  std::uint8_t GetFixFlags() const { return rec_.Get<std::uint8_t>(81); }
  bool LeftFixOnSet() const { return (GetFixFlags() & LeftFixOn) != 0; }
  bool RightFixOnSet() const { return (GetFixFlags() & RightFixOn) != 0; }
  bool RightFixLastOnSet() const { return (GetFixFlags() & RightFixLastOn) != 0; }
  // The leader character (a Windows-1252 character of the record) as text.
  std::string GetLeaderChar() const;
  // The first character of text; a character outside Windows-1252 is stored as "?".
  void SetLeaderChar(std::string_view text);
  std::uint8_t GetLeaderSpaces() const { return rec_.Get<std::uint8_t>(83); }
  void SetLeaderSpaces(std::uint8_t value) { rec_.Set<std::uint8_t>(83, value); }
  bool GetLeaderOn() const { return rec_.Get<std::uint8_t>(84) != 0; }
  void SetLeaderOn(bool value) { rec_.Set<std::uint8_t>(84, value ? 1 : 0); }

  // The low byte sets the top mark, the second the centre mark, the third the bottom mark; a zero byte
  // leaves its mark, so the marks of several codes on one row add up.
  void SetCellLines(std::uint32_t packed);
  // XPos, and the device values of height, width and position (the table's CalcPositions).
  void SetPositions(float xPos, std::int16_t xPosPix, std::int16_t heightPix, std::int16_t widthPix);

  void AssignTo(TCellObj& dest) const { dest.rec_ = rec_; }

  std::unique_ptr<base::TObjBase> Clone() const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  TRecord rec_;
};

// The regions of a table record; only the body is ever set.
enum TTableRegion : std::uint8_t { Reg_Body = 0, Reg_Other = 1 };
// The value pairs of a region.
enum TTableRegionValue : std::uint8_t { TableHeight = 0, TableLMargin = 1, TableRMargin = 2 };

class TTableObj : public TPosCodeObj {
 public:
  static constexpr std::uint16_t kRegId = 2240;
  static constexpr std::size_t kRecordSize = 53;
  using TRecord = base::FixedRecord<kRecordSize>;

  // No cells; wrapped lines 0.05 apart, 0.1 above and below a row (fractions of the font height).
  TTableObj();
  ~TTableObj() override;

  const TRecord& Record() const { return rec_; }
  float GetWrapLineFact() const { return rec_.Get<float>(0); }
  float GetCellUpFact() const { return rec_.Get<float>(4); }
  float GetCellDownFact() const { return rec_.Get<float>(8); }
  std::uint8_t GetRegionIdx() const { return rec_.Get<std::uint8_t>(52); }
  // A value pair of a region: its set flag and value.
  bool RegionValueSet(std::uint8_t region, std::uint8_t value) const;
  float RegionValue(std::uint8_t region, std::uint8_t value) const;

  void SetTrans(TTransObj* trans) { trans_ = trans; }
  TTransObj* GetTrans() const { return trans_; }

  std::uint16_t GetCellCount() const { return static_cast<std::uint16_t>(cells_.Count()); }
  base::TObjList& Cells() { return cells_; }
  const base::TObjList& Cells() const { return cells_; }
  // The cell of a column, made when missing: an empty list gets a default cell first, then cells are
  // appended up to index as copies of the last one.
  TCellObj& GetCell(std::uint16_t index);
  // The cell when there is one, else nil (no cell is made).
  TCellObj* FindCell(std::int32_t index) const;
  std::int32_t AddCell(std::unique_ptr<TCellObj> cell);
  // False when index is outside the cells.
  bool DeleteCell(std::int32_t index);
  double GetTotalWidth() const;
  // The auto-width columns (the last column when none is) take up the difference to availWidth, unless
  // they cannot absorb it.
  void FitToWidth(float availWidth);
  // The fixed row height of the region in force (0: none).
  float GetRowHeight() const;
  // 0 clears the fixed row height; otherwise it is set and, in the body, every cell gets it.
  void SetRowHeight(float height);
  // Columns edge to edge from the table's left edge, with their device values.
  void CalcPositions();

  // Row height and base line (from the row's top) of a row of one text line in a font of ascent and
  // descent; with useFixed the fixed row height, the text centred.
  void CalcRowHeight(bool useFixed, double& height, double& baseline, double descent, double ascent) const;
  // The same for a row that may hold wrapped cell texts.
  void CalcRowExtent(bool useFixed, const TLineObj& line, double descent, double ascent, double& height,
                     double& baseline) const;
  // The extent and last base line of the wrapped cell texts of line; false when it has none.
  bool MaxWrapExtent(const TLineObj& line, double& height, double& baseline, std::int32_t& maxParts) const;
  // The base line of part k (1-based) of a wrapped text whose last part lies on lastBaseline.
  bool WrapLineBaseline(const TCodeWrapObj& wrap, std::int32_t k, double& baseline, double lastBaseline) const;

  // The device rectangle of a cell (Right and Bottom inside it) of a row whose top is top, left edge
  // left (cm); edges within 4 units of their neighbours snap to them. False outside the cells.
  bool GetCellRect(std::int32_t index, std::int32_t prevBottom, TDevRect& rect, double minHeight, double top,
                   double left) const;
  // Vertical rules meeting between neighbouring cells drawn once, the wider; the number of merges.
  std::int32_t MergeVertRules();
  // The rules, shading and rule marks of a row; the number of rule segments drawn.
  std::int32_t DrawRow(double minHeight, double top, double left);

  // Dest gets this table's position, record, copies of its cells (in place of its own) and mapping. An
  // item that is no cell raises EPrtTableWidth "CellError: i=" with its index.
  void AssignTo(TTableObj& dest) const;

  std::string InfoStr() const override { return "<Table Object>"; }
  std::unique_ptr<base::TObjBase> Clone() const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void ChildHook() override { cells_.ChildHook(); }
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  TCellObj& CellAt(std::int32_t index) const;
  std::size_t RegionOffset(std::uint8_t region, std::uint8_t value) const;

  TRecord rec_;
  base::TObjList cells_;
  TTransObj* trans_ = nullptr;
};

}  // namespace quarel::print
