/*
 * Lays out, measures and draws one table row, whose cells and row settings are kept in records
 * with fixed offsets. CalcPositions derives the x positions and pixel sizes that drawing and hit
 * rectangles build on, and the methods that change the cell list call it. The row height methods
 * turn text ascent and descent, or wrapped text, into a height and baseline. DrawRow leaves the
 * row's bottom edge and rule in EngineContext().TableDraw, where the next row drawn picks them up
 * to join the two.
 */
#include "print/table_obj.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/numbers.h"
#include "base/obj_format.h"
#include "base/strm_dsk.h"
#include "platform/codec.h"
#include "print/engine_context.h"
#include "print/lines_pages.h"
#include "print/prt_glo.h"
#include "print/trans_obj.h"

namespace quarel::print {
namespace {

constexpr std::int32_t kSnap = 4;

// The cell record holds pixel values in 16 bits; clamping turns 40000 into 32767 instead of
// letting it wrap to a negative number.
std::int16_t Pix(std::int32_t v) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, INT16_MIN, INT16_MAX));
}

// With neighbour 100, a value of 104 becomes 100 and 105 stays. Shared edges that were rounded
// separately then land on one pixel.
std::int32_t Snap(std::int32_t value, std::int32_t neighbour) {
  return std::abs(value - neighbour) <= kSnap ? neighbour : value;
}

std::string Dec(double v) { return DumpNumber(v); }
std::string Whole(double v) { return base::FormatReal(12, 0, false, v); }

}  // namespace

// ---- TCellObj

TCellObj::TCellObj() {
  SetTopLinW(1);
  SetLeftLinW(1);
  SetShadeColor(kColorWhite);
  SetCellClipOn(true);
  SetCellWrapOn(true);
  rec_.Set<std::uint8_t>(82, '.');
}

std::string TCellObj::GetLeaderChar() const {
  std::string s;
  platform::utf8Append(s, platform::cp1252ToCodePoint(rec_.Get<std::uint8_t>(82)));
  return s;
}

void TCellObj::SetLeaderChar(std::string_view text) {
  std::size_t pos = 0;
  const int b = text.empty() ? ' ' : platform::codePointToCp1252(platform::utf8Next(text, pos));
  rec_.Set<std::uint8_t>(82, static_cast<std::uint8_t>(b < 0 ? '?' : b));
}

// Bytes 0, 1 and 2 are the marks for top, middle and bottom, as DrawRow places them. A zero byte
// leaves the present mark alone: 0x020001 sets positions 0 and 2 and keeps position 1.
void TCellObj::SetCellLines(std::uint32_t packed) {
  for (std::size_t pos = 0; pos < 3; ++pos) {
    const auto mark = static_cast<std::uint8_t>((packed >> (8 * pos)) & 0xFF);
    if (mark != 0) SetCellLine(pos, mark);
  }
}

void TCellObj::SetPositions(float xPos, std::int16_t xPosPix, std::int16_t heightPix, std::int16_t widthPix) {
  rec_.Set<float>(29, xPos);
  rec_.Set<std::int16_t>(33, xPosPix);
  rec_.Set<std::int16_t>(9, heightPix);
  rec_.Set<std::int16_t>(11, widthPix);
}

std::unique_ptr<base::TObjBase> TCellObj::Clone() const {
  auto copy = std::make_unique<TCellObj>();
  AssignTo(*copy);
  return copy;
}

void TCellObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  static const char* const kTypes[] = {"LeftCell", "CenterCell", "RightCell", "DecimCell"};
  const std::string pad(indent, ' ');
  const std::string in = pad + "   ";
  f << pad << "<TCellObj>" << '\n';
  const std::uint8_t typ = GetCellTyp();
  if (typ < 4)
    f << in << "CellTyp=" << kTypes[typ] << '\n';
  else
    f << in << "Ukendt CellTyp=" << int{typ} << '\n';
  f << in << "Height=" << Dec(GetHeight()) << '\n';
  f << in << "HeightPix=" << Whole(GetHeightPix()) << '\n';
  f << in << "Width=" << Dec(GetWidth()) << '\n';
  f << in << "WidthPix=" << Whole(GetWidthPix()) << '\n';
  f << in << "LMargin=" << Dec(GetLMargin()) << '\n';
  f << in << "RMargin=" << Dec(GetRMargin()) << '\n';
  f << in << "XPos=" << Dec(GetXPos()) << '\n';
  f << in << "XPosPix=" << Whole(GetXPosPix()) << '\n';
  f << in << "FrameColor=" << Whole(GetFrameColor()) << '\n';
  f << in << "ShadeColor=" << Whole(GetShadeColor()) << '\n';
  f << in << "TopLinW=" << Whole(GetTopLinW()) << '\n';
  f << in << "BotLinW=" << Whole(GetBotLinW()) << '\n';
  f << in << "LeftLinW=" << Whole(GetLeftLinW()) << '\n';
  f << in << "RightLinW=" << Whole(GetRightLinW()) << '\n';
  f << in << "Autowidth=" << base::BoolToTrueFalse(GetAutowidth()) << '\n';
  f << in << "LeftFixOn=" << base::BoolToTrueFalse(LeftFixOnSet()) << '\n';
  f << in << "RightFixOn=" << base::BoolToTrueFalse(RightFixOnSet()) << '\n';
  f << in << "RightFixLastOn=" << base::BoolToTrueFalse(RightFixLastOnSet()) << '\n';
  f << in << "CellWrapOn    =" << base::BoolToTrueFalse(GetCellWrapOn()) << '\n';
}

bool TCellObj::IsEqual(const base::TObjBase* other) const {
  if (!TCodeBaseObj::IsEqual(other)) return false;
  // The record includes the positions CalcPositions wrote, so cells with equal settings but
  // different places in a row are unequal.
  if (!(static_cast<const TCellObj&>(*other).rec_ == rec_)) return Differs();
  return true;
}

void TCellObj::Save(base::TStrmDskObj& s) const {
  TCodeBaseObj::Save(s);
  s.Write(rec_.Bytes().data(), static_cast<std::int32_t>(kRecordSize));
}

// ---- TTableObj

TTableObj::TTableObj() {
  rec_.Set<float>(0, 0.05F);
  rec_.Set<float>(4, 0.1F);
  rec_.Set<float>(8, 0.1F);
}

TTableObj::~TTableObj() = default;

// A slot is 5 bytes, a set flag and then a float, with 4 slots to a region, after three leading
// floats of 12 bytes. Region 1, value 2 gives 12 + 20 + 10 = 42, with its float at 43. The range
// is not checked here.
std::size_t TTableObj::RegionOffset(std::uint8_t region, std::uint8_t value) const {
  return 12 + std::size_t{region} * 20 + std::size_t{value} * 5;
}

bool TTableObj::RegionValueSet(std::uint8_t region, std::uint8_t value) const {
  return region < 2 && value < 4 && rec_.Get<std::uint8_t>(RegionOffset(region, value)) != 0;
}

float TTableObj::RegionValue(std::uint8_t region, std::uint8_t value) const {
  return region < 2 && value < 4 ? rec_.Get<float>(RegionOffset(region, value) + 1) : 0.0F;
}

TCellObj& TTableObj::CellAt(std::int32_t index) const { return cells_.ItemAs<TCellObj>(index); }

TCellObj* TTableObj::FindCell(std::int32_t index) const {
  return index >= 0 && index < cells_.Count() ? dynamic_cast<TCellObj*>(cells_.GetItem(index)) : nullptr;
}

// Asking for a cell beyond the end creates it and those before it as copies of the last cell: with
// 2 cells, GetCell(4) adds three copies of cell 1. FindCell looks without growing the row.
TCellObj& TTableObj::GetCell(std::uint16_t index) {
  bool grown = false;
  if (cells_.Count() == 0) {
    cells_.Add(std::make_unique<TCellObj>());
    grown = true;
  }
  if (cells_.Count() < index + 1) {
    const TCellObj& last = CellAt(cells_.Count() - 1);
    auto pattern = std::make_unique<TCellObj>();
    last.AssignTo(*pattern);
    while (cells_.Count() < index + 1) cells_.Add(pattern->Clone());
    grown = true;
  }
  if (grown) CalcPositions();
  return CellAt(index);
}

std::int32_t TTableObj::AddCell(std::unique_ptr<TCellObj> cell) {
  const std::int32_t index = cells_.Add(std::move(cell));
  CalcPositions();
  return index;
}

bool TTableObj::DeleteCell(std::int32_t index) {
  if (index < 0 || index >= cells_.Count()) return false;
  cells_.Delete(index);
  CalcPositions();
  return true;
}

double TTableObj::GetTotalWidth() const {
  double total = 0;
  for (std::int32_t i = 0; i < cells_.Count(); ++i) total += CellAt(i).GetWidth();
  return total;
}

// Only autowidth cells change, in proportion to their widths. Take widths 4, 6 and 10, the last
// two automatic, and 16 available: excess 4, autoSum 16 and factor 0.75 give 4, 4.5 and 7.5. A row
// that is too narrow has a negative excess and is widened the same way.
void TTableObj::FitToWidth(float availWidth) {
  if (cells_.Count() == 0) return;
  const double excess = GetTotalWidth() - availWidth;
  double autoSum = 0;
  for (std::int32_t i = 0; i < cells_.Count(); ++i)
    if (CellAt(i).GetAutowidth()) autoSum += CellAt(i).GetWidth();
  // With no automatic width to share, the last cell becomes the automatic one and keeps that flag,
  // even if the next check returns early because the factor would be zero or negative.
  if (autoSum == 0) {
    TCellObj& last = CellAt(cells_.Count() - 1);
    last.SetAutowidth(true);
    autoSum = last.GetWidth();
  }
  if (autoSum <= 0 || excess >= autoSum) return;
  const double factor = 1 - excess / autoSum;
  for (std::int32_t i = 0; i < cells_.Count(); ++i) {
    TCellObj& cell = CellAt(i);
    if (cell.GetAutowidth()) cell.SetWidth(static_cast<float>(cell.GetWidth() * factor));
  }
  CalcPositions();
}

float TTableObj::GetRowHeight() const { return RegionValue(GetRegionIdx(), TableHeight); }

// Zero clears the slot, so CalcRowHeight goes by the text again, but the cells keep the height
// they had. For the body region any other height is copied into the cells too.
void TTableObj::SetRowHeight(float height) {
  const std::size_t at = RegionOffset(GetRegionIdx(), TableHeight);
  if (GetRegionIdx() >= 2) return;
  if (IsZeroCm(height)) {
    rec_.Set<std::uint8_t>(at, 0);
    rec_.Set<float>(at + 1, 0.0F);
    return;
  }
  rec_.Set<std::uint8_t>(at, 1);
  rec_.Set<float>(at + 1, height);
  if (GetRegionIdx() == Reg_Body)
    for (std::int32_t i = 0; i < cells_.Count(); ++i) CellAt(i).SetHeight(height);
  CalcPositions();
}

// Has to run after cell widths, heights or order change. Each x builds on the cell before, so the
// loop must go left to right. The pixel x is converted from the whole length up to the cell, not
// summed from pixel widths, which keeps rounding errors from adding up.
void TTableObj::CalcPositions() {
  float xPos = 0;
  for (std::int32_t i = 0; i < cells_.Count(); ++i) {
    TCellObj& cell = CellAt(i);
    if (i > 0) {
      const TCellObj& prev = CellAt(i - 1);
      xPos = prev.GetXPos() + prev.GetWidth();
    }
    if (trans_ != nullptr)
      cell.SetPositions(xPos, i == 0 ? 0 : Pix(trans_->XLen(xPos)), Pix(trans_->YLen(cell.GetHeight())),
                        Pix(trans_->XLen(cell.GetWidth())));
    else
      cell.SetPositions(xPos, 0, 0, 0);
  }
}

// With ascent 0.8 and descent 0.2, a fixed height of 2 centres the text: baseline 0.8 + (2 - 1) /
// 2 = 1.3. Otherwise factors of 0.05 above and 0.1 below give height 1.15 and baseline 0.85,
// measured down from the row top.
void TTableObj::CalcRowHeight(bool useFixed, double& height, double& baseline, double descent, double ascent) const {
  const double e = ascent + descent;
  const double tableHeight = GetRowHeight();
  if (useFixed && RegionValueSet(GetRegionIdx(), TableHeight)) {
    height = tableHeight;
    baseline = ascent + (tableHeight - e) / 2;
    return;
  }
  height = e * (1 + GetCellUpFact() + GetCellDownFact());
  baseline = ascent + e * GetCellUpFact();
}

// Height and baseline are each the largest over the wraps with more than one part, so they may
// come from different wraps. If there is none, both stay untouched.
bool TTableObj::MaxWrapExtent(const TLineObj& line, double& height, double& baseline, std::int32_t& maxParts) const {
  const double up = GetCellUpFact(), down = GetCellDownFact(), w = GetWrapLineFact();
  bool found = false;
  maxParts = 1;
  for (std::int32_t i = 0; i < line.CodeCount(); ++i) {
    const TCodeBaseObj* code = line.GetCode(static_cast<std::uint16_t>(i));
    if (!base::IsSameClass<TCodeWrapObj>(code)) continue;
    const auto& wrap = static_cast<const TCodeWrapObj&>(*code);
    const std::int32_t n = wrap.GetPartCount();
    if (n <= 1) continue;
    const double d = wrap.GetMaxDescent();
    const double e = wrap.GetMaxAscent() + d;
    // There are n lines but n - 1 gaps, hence the - w. With e = 1, n = 3, w = 0.1, up = 0.05 and
    // down = 0.1 this is 3.3 + 0.05 = 3.35; a descent of 0.2 puts the last baseline at 3.05.
    const double extent = e * n * (1 + w) + e * (up + down - w);
    const double last = extent - e * down - d;
    if (!found || extent > height) height = extent;
    if (!found || last > baseline) baseline = last;
    maxParts = std::max(maxParts, n);
    found = true;
  }
  return found;
}

// The wrapped extent is the starting point and is enlarged until a single text line also fits
// above and below the baseline. With wrapped text a fixed height can raise the row but not cut it.
void TTableObj::CalcRowExtent(bool useFixed, const TLineObj& line, double descent, double ascent, double& height,
                              double& baseline) const {
  double h2 = 0, b2 = 0;
  std::int32_t parts = 1;
  if (!MaxWrapExtent(line, h2, b2, parts)) {
    CalcRowHeight(useFixed, height, baseline, descent, ascent);
    return;
  }
  double h1 = 0, b1 = 0;
  CalcRowHeight(false, h1, b1, descent, ascent);
  if (b2 < b1) {
    h2 += b1 - b2;
    b2 = b1;
  }
  if (h2 < h1) {
    b2 += h1 - h2;
    h2 = h1;
  }
  // Restores the room a single line needs below the baseline: h2 = 3, b2 = 2.8, h1 = 1.2 and b1 =
  // 0.8 leave 0.2 where 0.4 is needed, so h2 becomes 3.2.
  if (h2 - b2 < h1 - b1) h2 = b2 + (h1 - b1);
  height = h2;
  baseline = b2;
  const double tableHeight = GetRowHeight();
  if (useFixed && RegionValueSet(GetRegionIdx(), TableHeight) && tableHeight > height) {
    // The extra height goes above the text. This must come before height is overwritten, as it
    // uses the old value.
    baseline = tableHeight - (height - baseline);
    height = tableHeight;
  }
}

// Counts back from the last part, with k starting at 1: for n = 3, e = 1 and a line factor of 0.1,
// part 1 lies 2.2 above lastBaseline. With fewer than k parts baseline is left untouched.
bool TTableObj::WrapLineBaseline(const TCodeWrapObj& wrap, std::int32_t k, double& baseline,
                                 double lastBaseline) const {
  const std::int32_t n = wrap.GetPartCount();
  if (n < k) return false;
  const double e = wrap.GetMaxAscent() + wrap.GetMaxDescent();
  baseline = lastBaseline - (n - k) * e * (1 + GetWrapLineFact());
  return true;
}

// Walks from cell 0 because a left edge snaps to the right edge of the cell before it. At x 100
// and width 50 pixels the right edge is 149, so a next cell at 150 starts at 149 and shares that
// pixel.
bool TTableObj::GetCellRect(std::int32_t index, std::int32_t prevBottom, TDevRect& rect, double minHeight,
                            double top, double left) const {
  if (index < 0 || index >= cells_.Count() || trans_ == nullptr) return false;
  const TTransObj& t = *trans_;
  const std::int32_t y = t.YPos(top);
  const std::int32_t bottom = y + t.YLen(std::max<double>(minHeight, CellAt(0).GetHeight())) - 1;
  std::int32_t prevRight = 0;
  for (std::int32_t i = 0; i <= index; ++i) {
    const TCellObj& cell = CellAt(i);
    const std::int32_t x = t.XPos(left + cell.GetXPos());
    const std::int32_t right = x + t.XLen(cell.GetWidth()) - 1;
    rect = {i > 0 ? Snap(x, prevRight) : x, Snap(y, prevBottom), right, bottom};
    prevRight = right;
  }
  return true;
}

// Leaves one rule per inner border, on the left cell and as wide as the wider of the two: right 2
// and left 3 become 3 and 0.
std::int32_t TTableObj::MergeVertRules() {
  std::int32_t merges = 0;
  for (std::int32_t i = 1; i < cells_.Count(); ++i) {
    TCellObj& a = CellAt(i - 1);
    TCellObj& b = CellAt(i);
    if (a.GetRightLinW() > 0 && b.GetLeftLinW() > 0) {
      a.SetRightLinW(std::max(a.GetRightLinW(), b.GetLeftLinW()));
      b.SetLeftLinW(0);
      ++merges;
    }
  }
  return merges;
}

std::int32_t TTableObj::DrawRow(double minHeight, double top, double left) {
  if (trans_ == nullptr || cells_.Count() == 0) return 0;
  TTransObj& t = *trans_;
  TPrintCanvas& c = t.OutputCanvas();
  TTableDrawState& state = EngineContext().TableDraw;
  const bool rules = EngineContext().RulesOn;
  const TDevPen savedPen = c.Pen();
  const TDevBrush savedBrush = c.Brush();
  const TDevPoint savedPos = c.PenPos();

  std::int32_t segments = 0;
  auto line = [&](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t width) {
    c.Pen().Width = width;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    ++segments;
  };

  const double rowHeight = std::max<double>(GetRowHeight(), minHeight);
  // A width shared by all cells lets the row draw one rule across. A 0 means the widths differ or
  // there is no rule, and the cells then draw their own.
  std::int32_t commonTop = CellAt(0).GetTopLinW();
  std::int32_t commonBot = CellAt(0).GetBotLinW();
  for (std::int32_t i = 1; i < cells_.Count(); ++i) {
    if (CellAt(i).GetTopLinW() != commonTop) commonTop = 0;
    if (CellAt(i).GetBotLinW() != commonBot) commonBot = 0;
  }
  const std::int32_t y = t.YPos(top);
  const std::int32_t rowTop = state.HasLastRow ? Snap(y, state.LastRowBottom) : y;
  const std::int32_t bottom = y + t.YLen(rowHeight) - 1;
  std::int32_t rowLeft = 0, rowRight = 0, prevRight = 0;
  for (std::int32_t i = 0; i < cells_.Count(); ++i) {
    TCellObj& cell = CellAt(i);
    c.Pen() = {psSolid, cell.GetFrameColor(), 1};
    std::int32_t x = t.XPos(left + cell.GetXPos());
    if (i > 0) x = Snap(x, prevRight);
    const std::int32_t right = x + t.XLen(cell.GetWidth()) - 1;
    if (i == 0) rowLeft = x;
    rowRight = right;
    prevRight = right;
    if (rules) {
      const bool shaded = cell.GetShadeColor() != kColorWhite;
      if (shaded) {
        c.Brush() = {bsSolid, cell.GetShadeColor()};
        // The fill has to come before the cell's own rules, since it reaches past the bottom edge
        // and would cover them.
        c.FillRect({x, rowTop + 2, right, bottom + 2});
      }
      if ((commonTop == 0 || shaded) && cell.GetTopLinW() > 0) line(x, rowTop, right, rowTop, cell.GetTopLinW());
      const bool second = cell.GetBotLin2Dist() > 0.0001;
      if ((commonBot == 0 || shaded) && (cell.GetBotLinW() > 0 || second)) {
        line(x, bottom, right, bottom, cell.GetBotLinW());
        if (second) {
          const std::int32_t y2 = bottom - t.YLen(cell.GetBotLin2Dist());
          line(x, y2, right, y2, cell.GetBotLinW());
        }
      }
      if (cell.GetLeftLinW() > 0) line(x, rowTop, x, bottom, cell.GetLeftLinW());
      if (cell.GetRightLinW() > 0) line(right, rowTop, right, bottom, cell.GetRightLinW());
    }
    // The rule marks of the row are drawn whatever the rules say, then cleared.
    const std::int32_t middle = (rowTop + bottom) / 2;
    const std::int32_t single[3] = {rowTop, middle, bottom};
    // For rowTop 100 and bottom 140 the pairs are 100/105, 118/123 and 140/135, so the outer pairs
    // lie inside the row.
    const std::int32_t dual[3][2] = {{rowTop, rowTop + 5}, {middle - 2, middle + 3}, {bottom, bottom - 5}};
    for (std::size_t pos = 0; pos < 3; ++pos) {
      const std::uint8_t mark = cell.GetCellLine(pos);
      if (mark == clSing) line(x, single[pos], right, single[pos], 1);
      if (mark == clDobb) {
        line(x, dual[pos][0], right, dual[pos][0], 1);
        line(x, dual[pos][1], right, dual[pos][1], 1);
      }
      cell.SetCellLine(pos, clNone);
    }
  }
  if (rules) {
    if (commonTop > 0) {
      // The top rule is left out if the last bottom rule drawn lies in the same place, with both
      // ends within kSnap, and is at least as thick.
      const bool joined = state.HasBottomLine && std::abs(state.BottomLineY - rowTop) <= kSnap &&
                          std::abs(state.BottomLineX - rowLeft) <= kSnap &&
                          std::abs(state.BottomLineX + state.BottomLineLength - rowRight) <= kSnap &&
                          state.BottomLineWidth >= commonTop;
      if (!joined) line(rowLeft, rowTop, rowRight, rowTop, commonTop);
    }
    if (commonBot >= 1) {
      line(rowLeft, bottom, rowRight, bottom, commonBot);
      state.HasBottomLine = true;
      state.BottomLineY = bottom;
      state.BottomLineX = rowLeft;
      state.BottomLineLength = rowRight - rowLeft;
      state.BottomLineWidth = commonBot;
    } else {
      state.HasBottomLine = false;
    }
  }
  // Set even with the rules off, because the next row's top edge snaps to it.
  state.HasLastRow = true;
  state.LastRowBottom = bottom;
  c.Pen() = savedPen;
  c.Brush() = savedBrush;
  c.MoveTo(savedPos.X, savedPos.Y);
  return segments;
}

// The cells are checked before dest is touched, so a throw from this check leaves dest as it was.
// dest must be another table, because its cells are cleared before the copies are made.
void TTableObj::AssignTo(TTableObj& dest) const {
  for (std::int32_t i = 0; i < cells_.Count(); ++i)
    if (dynamic_cast<const TCellObj*>(cells_.GetItem(i)) == nullptr)
      throw EPrtTableWidth("CellError: i=" + std::to_string(i));
  TPosCodeObj::AssignTo(dest);
  dest.rec_ = rec_;
  dest.cells_.Clear();
  for (std::int32_t i = 0; i < cells_.Count(); ++i) dest.cells_.Add(cells_.GetItem(i)->Clone());
  dest.trans_ = trans_;
}

std::unique_ptr<base::TObjBase> TTableObj::Clone() const {
  auto copy = std::make_unique<TTableObj>();
  AssignTo(*copy);
  return copy;
}

void TTableObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  const std::string pad(indent, ' ');
  const std::string in5(indent + 5u, ' ');
  const std::string in8(indent + 8u, ' ');
  f << pad << "****TTableObj****" << base::objfmt::PointerText(this) << '\n';
  f << in5 << "CellUpFact   =" << DumpNumber(GetCellUpFact()) << '\n';
  f << in5 << "CellDownFact =" << DumpNumber(GetCellDownFact()) << '\n';
  f << in5 << "CellCount    =" << cells_.Count() << '\n';
  f << in5 << "**Reg_Body**" << '\n';
  f << in8 << "TableHeightCalled =" << base::BoolToTrueFalse(RegionValueSet(Reg_Body, TableHeight)) << '\n';
  f << in8 << "TableHeight       =" << DumpNumber(RegionValue(Reg_Body, TableHeight)) << '\n';
  f << in8 << "TableLMarginCalled =" << base::BoolToTrueFalse(RegionValueSet(Reg_Body, TableLMargin)) << '\n';
  f << in8 << "TableLMargin       =" << DumpNumber(RegionValue(Reg_Body, TableLMargin)) << '\n';
  f << in8 << "TableRMarginCalled =" << base::BoolToTrueFalse(RegionValueSet(Reg_Body, TableRMargin)) << '\n';
  f << in8 << "TableRMargin       =" << DumpNumber(RegionValue(Reg_Body, TableRMargin)) << '\n';
  f << in5 << "*Table-Body*" << '\n';
  for (std::int32_t i = 0; i < cells_.Count(); ++i)
    cells_.GetItem(i)->WriteTxt(f, static_cast<std::uint8_t>(indent + 8));
}

// trans_ takes no part itself, but it can show through the pixel positions kept in the cell
// records.
bool TTableObj::IsEqual(const base::TObjBase* other) const {
  if (!TPosCodeObj::IsEqual(other)) return false;
  const auto& o = static_cast<const TTableObj&>(*other);
  if (!(o.rec_ == rec_) || !cells_.IsEqual(&o.cells_)) return Differs();
  return true;
}

void TTableObj::Save(base::TStrmDskObj& s) const {
  TPosCodeObj::Save(s);
  s.Write(rec_.Bytes().data(), static_cast<std::int32_t>(kRecordSize));
  cells_.Save(s);
}

}  // namespace quarel::print
