// The print document's drawing: the finished pages replayed on the printer or in the preview. Nothing is
// laid out again; tab stops, cell alignment, leaders, numbers too wide for their cell, table rules and
// pictures are resolved here.
#include <algorithm>

#include "platform/user_interaction.h"
#include "print/docu_obj.h"
#include "print/engine_context.h"
#include "print/kw_printer.h"
#include "print/prt_glo.h"
#include "print/spooling_dc.h"
#include "print/trans_obj.h"

namespace quarel::print {
namespace {

// The decimal separator of the fixed Danish settings.
constexpr char kDecimalSeparator = ',';

// Callers cast to TCodeStrObj with static_cast after a true answer, so this test must not accept
// other classes.
bool IsTextRun(const TCodeBaseObj* code) { return base::IsSameClass<TCodeStrObj>(code); }

bool IsSing(const TCodeBaseObj* code, std::uint8_t kind) {
  // A null code or one of another class gives false, since dynamic_cast then yields null.
  const auto* s = dynamic_cast<const TCodeSingObj*>(code);
  return s != nullptr && s->GetKind() == kind;
}

bool IsInteger(const TCodeBaseObj* code, std::uint8_t kind) {
  const auto* n = dynamic_cast<const TCodeIntegerObj*>(code);
  return n != nullptr && n->GetKind() == kind;
}

// A style, size, name or colour code (the codes that change the output font while measuring).
bool IsFontCode(const TCodeBaseObj* code) {
  // Relies on the kinds from bkBOLD to bkSTRIKEOUT being contiguous; a kind inserted between them
  // would count as a font code here.
  if (const auto* b = dynamic_cast<const TCodeBooleanObj*>(code)) return b->GetKind() >= bkBOLD && b->GetKind() <= bkSTRIKEOUT;
  if (const auto* t = dynamic_cast<const TCodeTxtObj*>(code)) return t->GetKind() == tkFONTNAME;
  return IsInteger(code, ikFONTSIZE) || dynamic_cast<const TCodeLongIntObj*>(code) != nullptr;
}

// Ends a progress report however the printing ends.
class TProgressScope {
 public:
  explicit TProgressScope(bool on) : on_(on) {
    if (on_) platform::userInteraction().beginProgress("Udskriver ...");
  }
  ~TProgressScope() {
    if (on_) platform::userInteraction().endProgress();
  }
  // A copy would end the same progress report a second time.
  TProgressScope(const TProgressScope&) = delete;
  TProgressScope& operator=(const TProgressScope&) = delete;
  void Report(std::size_t done, std::size_t total) {
    // Whole percent, rounded down: 3 of 8 pages gives 37. The lower bound of 1 avoids a division
    // by zero.
    if (on_) platform::userInteraction().setProgress(static_cast<int>(done * 100 / std::max<std::size_t>(total, 1)));
  }

 private:
  bool on_;
};

}  // namespace

// ---- measuring while drawing

void TDocuObj::TextSpan(const TLineObj& line, std::int32_t from, std::int32_t to, bool decimal, double& width,
                        double& decimalWidth) {
  // Measuring replays the font codes on the live settings and the output font, so the settings at
  // entry are kept and put back at the end. Without that the caller would go on drawing in the
  // last font of the span.
  const TSettingsRec saved = rec_.Settings;
  TDevFont* font = trans_ != nullptr ? &trans_->OutputCanvas().Font() : nullptr;
  width = 0;
  decimalWidth = 0;
  // The end is exclusive, and the span also stops at the first tab. A caller can therefore pass
  // the line's code count to mean "up to the next tab or the end".
  for (std::int32_t i = std::max(from, 0); i < to && i < line.CodeCount(); ++i) {
    const TCodeBaseObj* code = line.GetCode(static_cast<std::uint16_t>(i));
    if (IsSing(code, skTAB)) break;
    if (IsFontCode(code)) {
      ApplyFontCode(*code, rec_.Settings, trans_, font);
      continue;
    }
    if (!IsTextRun(code)) continue;
    const std::string& text = static_cast<const TCodeStrObj*>(code)->GetText();
    const double w = TextWidth(text);
    if (decimal) {
      // Only the part left of the last comma counts for decimal alignment: "1.234,50" is measured
      // as "1.234". A text without a comma counts whole, as if the comma stood after it.
      const std::size_t sep = text.rfind(kDecimalSeparator);
      decimalWidth = sep != std::string::npos ? width + TextWidth(text.substr(0, sep)) : width + w;
    }
    width += w;
  }
  ApplySettingsRec(saved);
}

// Finds where the code at index starts, in cm from the left margin, by replaying the codes before
// it. The settings must be those of the line's start on entry; LineCodeX takes care of that while
// a line is being drawn.
double TDocuObj::CodeX(const TLineObj& line, std::int32_t index) {
  const TSettingsRec saved = rec_.Settings;
  TDevFont* font = trans_ != nullptr ? &trans_->OutputCanvas().Font() : nullptr;
  double x = 0;
  std::int32_t tabs = 0;
  for (std::int32_t i = 0; i < index && i < line.CodeCount(); ++i) {
    const TCodeBaseObj* code = line.GetCode(static_cast<std::uint16_t>(i));
    if (IsFontCode(code)) {
      ApplyFontCode(*code, rec_.Settings, trans_, font);
    } else if (IsTextRun(code)) {
      x += TextWidth(static_cast<const TCodeStrObj*>(code)->GetText());
    } else if (IsSing(code, skCR)) {
      x = 0;
    } else if (IsSing(code, skTAB)) {
      ++tabs;
      double pos = 0;
      std::uint8_t kind = tabNone;
      // A tab without a usable stop leaves x where it was, but it has been counted, so the next
      // tab takes the next stop.
      if (curTab_ == nullptr || !curTab_->GetTab(tabs - 1, pos, kind) || kind == tabNone) continue;
      double w = 0, dw = 0;
      if (kind == tabRight || kind == tabCenter || kind == tabDecimal)
        TextSpan(line, i + 1, line.CodeCount(), kind == tabDecimal, w, dw);
      // These stops depend on the text after the tab. With a stop at 10 and text 3 wide, a right
      // tab gives 7 and a centre tab 8.5; a decimal tab with 2 before the comma gives 8.
      if (kind == tabRight)
        x = pos - w;
      else if (kind == tabDecimal)
        x = pos - dw;
      else if (kind == tabCenter)
        x = pos - w / 2;
      else
        x = pos;
    }
  }
  ApplySettingsRec(saved);
  return x;
}

// While a line is drawn, rec_.Settings already holds the changes of the codes passed so far. CodeX
// starts at the first code again, so it has to start from lineStart_, which RenderLine fills; the
// drawing settings are restored afterwards.
double TDocuObj::LineCodeX(const TLineObj& line, std::int32_t index) {
  const TSettingsRec saved = rec_.Settings;
  ApplySettingsRec(lineStart_);
  const double x = CodeX(line, index);
  ApplySettingsRec(saved);
  return x;
}

// Returns a row of stars as wide as the cell in place of a number; other text comes back
// unchanged. Whether the number is too wide is not tested here, so the caller must do that first.
// A cell of 120 device units with stars 7 wide gives 17 stars.
std::string TDocuObj::FitNumber(const std::string& text, double cellWidth) {
  bool isNumber = false;
  IsStringANumber(text, isNumber);
  if (!isNumber) return text;
  // Measuring 100 stars and dividing gives a fractional width for one star, which matters when
  // many are set side by side.
  const double star = trans_->OutputCanvas().TextWidth(std::string(100, '*')) / 100.0;
  if (star <= 0) return text;
  return std::string(static_cast<std::size_t>(std::max(0.0, trans_->XLen(cellWidth) / star)), '*');
}

// ---- printing

void TDocuObj::PrintPages(bool startJob) {
  if (trans_ == nullptr) return;
  TKWPrinter& printer = KWPrinter();
  // Must be set before the first page, because RenderPage takes the two-page preview path when the
  // printer flag is off and two pages are chosen.
  trans_->SetIsPrinter(true);
  // With startJob false the caller owns the job: no begin or end is sent, and the printer flag is
  // still set on return.
  if (startJob) printer.BeginDoc();
  trans_->Recompute();
  const std::int32_t count = GetPageCount();
  std::int32_t first = 0;
  std::int32_t last = count > 0 ? count - 1 : 0;
  // The bounds are page indexes from 0, and one that does not fit is ignored. With 10 pages, 2 to
  // 4 prints indexes 2, 3 and 4, while 2 to 20 prints 2 to 9.
  if (PrintRange == prPageNums) {
    if (FromPage > 0 && FromPage < count) first = FromPage;
    if (first <= ToPage && ToPage < last) last = ToPage;
  }
  std::vector<std::int32_t> order;
  // Each entry is an offset from first and stands for one printed page. With no pages or no copies
  // the list stays empty, yet a job started here is still begun and ended.
  if (count > 0 && Copies > 0) order = CopyOrder(last - first + 1, Copies, Collate);
  TProgressScope progress(order.size() > 1);
  for (std::size_t k = 0; k < order.size(); ++k) {
    // Called between pages only, so three entries give two calls and no page is begun after the
    // last one.
    if (k > 0) printer.NewPage();
    RenderPage(first + order[k]);
    progress.Report(k + 1, order.size());
  }
  if (startJob) {
    printer.EndDoc();
    trans_->SetIsPrinter(false);
    trans_->Recompute();
  }
}

// ---- pages

void TDocuObj::RenderPage(std::int32_t index) {
  const std::int32_t count = GetPageCount();
  if (count == 0 || trans_ == nullptr) return;
  trans_->ApplyMapping();
  // In the two-page preview index names the left page. An index of -1 leaves the left side empty
  // and puts the first page on the right.
  if (!trans_->IsPrinter() && trans_->GetTwoPages()) {
    if (index >= count) return;
    trans_->SetCurPage(0);
    // Both sides are cleared before anything is drawn, since a side without a page gets no drawing
    // that would replace its old content.
    trans_->ClearPageRect();
    trans_->SetCurPage(1);
    trans_->ClearPageRect();
    trans_->SetCurPage(0);
    if (index >= 0) RenderDocuPage(*docuPages_[static_cast<std::size_t>(index)]);
    if (index + 1 < count) {
      trans_->SetCurPage(1);
      RenderDocuPage(*docuPages_[static_cast<std::size_t>(index + 1)]);
    }
    trans_->SetCurPage(0);
    return;
  }
  trans_->SetCurPage(0);
  trans_->ClearPageRect();
  // An index out of range leaves the page cleared and empty.
  if (index >= 0 && index < count) RenderDocuPage(*docuPages_[static_cast<std::size_t>(index)]);
}

// Searches backwards from the end of the previous page for the nearest table definition in the
// body lines; headers and footers are not looked at. Null means that no earlier page defines one.
const TTableObj* TDocuObj::TableInForceBefore(std::int32_t pageIndex) const {
  for (std::int32_t p = pageIndex - 1; p >= 0; --p) {
    const TPageObj& page = *docuPages_[static_cast<std::size_t>(p)]->Page;
    // The counters are signed so that the loops can end at -1, which also covers a page without
    // lines and a line without codes.
    for (std::int32_t l = page.LineCount() - 1; l >= 0; --l) {
      const TLineObj& line = *page.GetLine(static_cast<std::uint16_t>(l));
      for (std::int32_t c = line.CodeCount() - 1; c >= 0; --c)
        if (const auto* table = dynamic_cast<const TTableObj*>(line.GetCode(static_cast<std::uint16_t>(c)))) return table;
    }
  }
  return nullptr;
}

void TDocuObj::RenderDocuPage(TDocuPageObj& page) {
  const TSettingsRec saved = rec_.Settings;
  // Every page is drawn on its own, in whatever order the preview asks for it.
  EngineContext().TableDraw = {};
  // A switch code on a page drawn earlier may have left the rules off, so the state is reset for
  // this page.
  EngineContext().RulesOn = true;
  // The page is found by identity, because RenderPart needs its index to look up the table it
  // begins with.
  std::int32_t index = 0;
  while (index < GetPageCount() && docuPages_[static_cast<std::size_t>(index)].get() != &page) ++index;
  RenderPart(*page.Header, TPart::Header, 0, index);
  // The body begins below the header by the height of the header's page. Each part applies its own
  // settings, and the caller's settings come back only after the footer.
  RenderPart(page, TPart::Body, page.Header->Page->Height_Page, index);
  RenderPart(*page.Footer, TPart::Footer, 0, index);
  ApplySettingsRec(saved);
}

void TDocuObj::RenderPart(TSingDocuObj& part, TPart which, double headerHeight, std::int32_t pageIndex) {
  // The settings have to be applied first, as the margins read below for y0 come from them.
  ApplySettingsRec(part.Settings);
  curTab_ = part.Tab.get();
  // The header and the footer draw with their own table, so the current one is put back after
  // them. The body leaves its last table current.
  TTableObj* savedTable = curTable_;
  if (which == TPart::Body) {
    // The table definition in force where the page begins, whichever page was drawn before.
    if (pageStartTables_.size() != docuPages_.size()) {
      // The list is refilled when its size differs from the page count; otherwise the backward
      // search is not repeated for each page drawn. Page 0 keeps null, as nothing comes before it.
      pageStartTables_.assign(docuPages_.size(), nullptr);
      for (std::size_t p = 1; p < docuPages_.size(); ++p) {
        const TTableObj* found = TableInForceBefore(static_cast<std::int32_t>(p));
        pageStartTables_[p] = const_cast<TTableObj*>(found);
      }
    }
    SetCurTable(pageStartTables_[static_cast<std::size_t>(pageIndex)]);
  } else {
    SetCurTable(part.Table.get());
  }
  // This is the top of the part, in cm from the top of the paper. The footer is placed from below:
  // paper of 29.7, a bottom margin of 1.5 and a footer 2 high give 26.2.
  double y0 = rec_.Settings.OTMARGIN;
  if (which == TPart::Body) y0 += headerHeight;
  if (which == TPart::Footer) y0 = GetPageHeight() - rec_.Settings.OBMARGIN - part.Page->Height_Page;
  for (std::int32_t i = 0; i < part.Page->LineCount(); ++i) RenderLine(*part.Page->GetLine(static_cast<std::uint16_t>(i)), y0);
  if (which != TPart::Body) curTable_ = savedTable;
}

// ---- lines

void TDocuObj::DrawText(const std::string& text, double xCm, double yCm, const TDevRect* clip) {
  TPrintCanvas& canvas = trans_->OutputCanvas();
  // With a clear brush the background of the text is not painted, so rules drawn before the text
  // stay visible.
  canvas.Brush().Style = bsClear;
  // The left margin is added here, so xCm must not include it, while yCm is already counted from
  // the top of the paper.
  const std::int32_t x = trans_->XPos(rec_.Settings.OLMARGIN + xCm);
  const std::int32_t y = trans_->YPos(yCm);
  if (clip != nullptr)
    canvas.TextRect(*clip, x, y, text);
  else
    canvas.TextOut(x, y, text);
}

// Draws the frame of one row, made of the codes from the given index up to the next skCR.
// RenderLine calls it at the start of a table line and again after each skCR, before that row's
// text is drawn.
void TDocuObj::DrawRowFrame(TLineObj& line, std::int32_t from, double y0) {
  TTableObj* table = curTable_;
  bool text = false;
  std::vector<bool> rules;
  for (std::int32_t i = from; i < line.CodeCount(); ++i) {
    TCodeBaseObj* code = line.GetCode(static_cast<std::uint16_t>(i));
    if (IsSing(code, skCR)) break;
    // A table defined within the row already applies to its own frame, although curTable_ changes
    // only when RenderLine reaches that code.
    if (auto* t = dynamic_cast<TTableObj*>(code)) table = t;
    // A row with none of these codes gets no frame.
    if (IsTextRun(code) || base::IsSameClass<TCodeWrapObj>(code) || IsSing(code, skTBLON)) text = true;
    if (const auto* b = dynamic_cast<const TCodeBooleanObj*>(code); b != nullptr && b->GetKind() == bkTBLLINESON)
      rules.push_back(b->GetValue());
  }
  if (table != nullptr) {
    for (std::int32_t i = 0; i < line.CodeCount(); ++i) {
      const auto* marks = dynamic_cast<const TCellLineObj*>(line.GetCode(static_cast<std::uint16_t>(i)));
      if (marks == nullptr) continue;
      // One byte for each position, with the top in the lowest: marks of 1, 2 and 3 for top,
      // centre and bottom pack to 0x030201.
      const std::uint32_t packed = marks->CellLineArr[clTop] | (std::uint32_t{marks->CellLineArr[clCenter]} << 8) |
                                   (std::uint32_t{marks->CellLineArr[clBot]} << 16);
      // FirstColl counts from 1 and FindCell from 0: FirstColl 2 with NrOfColls 3 marks the cells
      // 1, 2 and 3. Columns the table lacks are skipped.
      for (std::int32_t c = marks->FirstColl; c < marks->FirstColl + marks->NrOfColls; ++c)
        if (TCellObj* cell = table->FindCell(c - 1)) cell->SetCellLines(packed);
    }
  }
  if (line.CodeCount() == 0 || !text || table == nullptr || table->GetCellCount() == 0) return;
  TPrintEngineContext& engine = EngineContext();
  const bool saved = engine.RulesOn;
  // With two or more switches in the row the last but one decides, so "on" followed by "off" draws
  // the rules. A single switch leaves the state from before the row in force, and RulesEnabled off
  // overrides both.
  engine.RulesOn = engine.RulesEnabled && (rules.size() >= 2 ? rules[rules.size() - 2] : engine.RulesOn);
  table->SetTrans(trans_);
  oDoubleCellLines_ += table->MergeVertRules();
  const TLineRec& r = line.Rec();
  oNrOfLineTo_ += table->DrawRow(r.Height_Line, y0 + r.PosFromTop - r.LineTop, rec_.Settings.OLMARGIN);
  // The state is put back because the row's own switches take effect when RenderLine passes them.
  engine.RulesOn = saved;
}

void TDocuObj::PlacePicture(TPicObj& picture, double y0, const TLineObj& line, const TDevRect* cellRect,
                            double lastTextX) {
  // In a cell the rectangle alone is handed over; the size and position modes below are not used.
  if (cellRect != nullptr) {
    picture.DrawInRect(*trans_, *cellRect);
    return;
  }
  const TSettingsRec& s = rec_.Settings;
  const double paperWidth = GetPageWidth(), paperHeight = GetPageHeight();
  const double freeWidth = paperWidth - s.OLMARGIN - s.ORMARGIN;
  const double freeHeight = paperHeight - s.OTMARGIN - s.OBMARGIN;
  double w = picture.OXLen, h = picture.OYLen;
  // The size is settled before the position, because centring and right or bottom alignment need
  // it. Modes other than Fit and File keep the stored size.
  if (picture.SizeXMode == psmt_Fit) w = freeWidth;
  if (picture.SizeXMode == psmt_File) w = trans_->XDevToCm(picture.OXFilePix);
  if (picture.SizeYMode == psmt_Fit) h = freeHeight;
  if (picture.SizeYMode == psmt_File) h = trans_->YDevToCm(picture.OYFilePix);
  switch (picture.PosXMode) {
    case ppxmt_Left: picture.SetCoorX(s.OLMARGIN); break;
    // On paper 21 wide with margins of 2, a picture 7 wide has 17 free and starts at 2 + 5 = 7.
    // One that is wider than the free width starts at the left margin.
    case ppxmt_Center: picture.SetCoorX(w < freeWidth ? s.OLMARGIN + (freeWidth - w) / 2 : s.OLMARGIN); break;
    case ppxmt_Right: picture.SetCoorX(paperWidth - s.ORMARGIN - w); break;
    // This is where the last text drawn on the line starts, or the left margin when none has been
    // drawn yet.
    case ppxmt_Auto: picture.SetCoorX(s.OLMARGIN + lastTextX); break;
    default: break;
  }
  switch (picture.PosYMode) {
    case ppymt_Top: picture.SetCoorY(s.OTMARGIN); break;
    case ppymt_Center: picture.SetCoorY(h < freeHeight ? s.OTMARGIN + (freeHeight - h) / 2 : s.OTMARGIN); break;
    case ppymt_Bottom: picture.SetCoorY(paperHeight - s.OBMARGIN - h); break;
    case ppymt_Auto: picture.SetCoorY(y0 + line.Rec().PosFromTop); break;
    default: break;
  }
  picture.OXLen = w;
  picture.OYLen = h;
  picture.Draw(*trans_);
}

void TDocuObj::RenderLine(TLineObj& line, double y0) {
  const TLineRec& r = line.Rec();
  // Codes on a line without height are not applied either, so a font or table change there has no
  // effect on the drawing.
  if (r.Height_Line <= 0 || trans_ == nullptr) return;
  // Must be taken before the first code is applied, since LineCodeX measures from this state.
  lineStart_ = rec_.Settings;
  if (r.IsTableOn) DrawRowFrame(line, 0, y0);
  TPrintEngineContext& engine = EngineContext();
  TDevFont* font = &trans_->OutputCanvas().Font();
  const double baseY = y0 + r.PosFromTop;

  // The cell being drawn.
  bool cellOpen = false;
  const TCellObj* cell = nullptr;
  double cellLeft = 0, cellX = 0, textEnd = 0;
  TDevRect cellRect;
  bool leader = false;
  double lastTextX = 0;

  for (std::int32_t i = 0; i < line.CodeCount(); ++i) {
    TCodeBaseObj* code = line.GetCode(static_cast<std::uint16_t>(i));
    if (IsTextRun(code)) {
      const std::string& text = static_cast<const TCodeStrObj*>(code)->GetText();
      if (text.empty()) continue;
      if (cellOpen) {
        // Runs in a cell follow one another from cellX, which was set for the whole cell's text
        // when the cell was opened.
        DrawText(text, cellX, baseY, cell->GetCellClipOn() ? &cellRect : nullptr);
        lastTextX = cellX;
        cellX += TextWidth(text);
        textEnd = cellX;
      } else {
        // Outside a cell the position is measured afresh from the line's start for each run, which
        // brings in the tabs before it.
        lastTextX = LineCodeX(line, i);
        DrawText(text, lastTextX, baseY, nullptr);
      }
    } else if (auto* wrap = dynamic_cast<TCodeWrapObj*>(code)) {
      const std::int32_t n = wrap->GetPartCount();
      // The distance between wrapped lines is the font height plus a share of it: a height of 1.0
      // and a factor of 0.05 give 1.05.
      const double step = (double{wrap->GetMaxAscent()} + wrap->GetMaxDescent()) *
                          (1 + (curTable_ != nullptr ? curTable_->GetWrapLineFact() : 0.05));
      const double x0 = cellOpen ? cellLeft : LineCodeX(line, i);
      for (std::int32_t k = 1; k <= n; ++k) {
        std::string part = wrap->GetPart(k - 1);
        // The last part stands on the line's baseline and the others above it. Three parts with a
        // step of 0.5 are raised by 1.0, 0.5 and 0.
        const double y = y0 + r.PosFromTop - (n - k) * step;
        double w = TextWidth(part);
        double x = x0;
        if (cellOpen) {
          const double width = cell->GetWidth();
          switch (cell->GetCellTyp()) {
            // Centres between the margins: width 6, left margin 1, no right margin and text 2 wide
            // give 3.5 - 1 = 2.5 from the cell's left edge.
            case CenterCell: x = x0 + (width + cell->GetLMargin() - cell->GetRMargin()) / 2 - w / 2; break;
            case RightCell:
            case DecimCell:
              // A number that does not fit becomes stars. Other text stays as it is, and the lower
              // bound of 0 below then keeps it at the cell's left edge.
              if (width - cell->GetRMargin() - w < 0) {
                part = FitNumber(part, width);
                w = TextWidth(part);
              }
              x = x0 + std::max(0.0, width - cell->GetRMargin() - w);
              break;
            default: x = x0 + cell->GetLMargin(); break;
          }
        }
        DrawText(part, x, y, cellOpen && cell->GetCellClipOn() ? &cellRect : nullptr);
        lastTextX = x;
        textEnd = x + w;
      }
    } else if (auto* b = dynamic_cast<TCodeBooleanObj*>(code)) {
      if (b->GetKind() >= bkBOLD && b->GetKind() <= bkPORTRAIT) ApplyFontCode(*b, rec_.Settings, trans_, font);
      if (b->GetKind() == bkTABLEON) tableOn_ = b->GetValue();
      if (b->GetKind() == bkTBLLINESON && engine.RulesEnabled) engine.RulesOn = b->GetValue();
    } else if (auto* n = dynamic_cast<TCodeIntegerObj*>(code)) {
      if (n->GetKind() == ikFONTSIZE) {
        ApplyFontCode(*n, rec_.Settings, trans_, font);
      } else if (n->GetKind() == ikBEGINCELL && !cellOpen && curTable_ != nullptr && n->GetValue() >= 0 &&
                 n->GetValue() < curTable_->GetCellCount()) {
        // The end is looked up ahead, because the alignment needs the width of all the text before
        // the first run is drawn.
        std::int32_t end = i + 1;
        while (end < line.CodeCount() && !IsInteger(line.GetCode(static_cast<std::uint16_t>(end)), ikENDCELL)) ++end;
        bool tab = false, wrapped = false;
        for (std::int32_t k = i + 1; k < end; ++k) {
          tab = tab || IsSing(line.GetCode(static_cast<std::uint16_t>(k)), skTAB);
          // Wrapped parts are aligned one by one from the cell's left edge when they are drawn, so
          // such a cell needs no measuring here.
          wrapped = wrapped || base::IsSameClass<TCodeWrapObj>(line.GetCode(static_cast<std::uint16_t>(k)));
        }
        // Without its end, or with a tab in it, the cell's codes are drawn as ordinary line content.
        if (end >= line.CodeCount() || tab) continue;
        cell = curTable_->FindCell(n->GetValue());
        const double top = y0 + r.PosFromTop - r.LineTop;
        curTable_->GetCellRect(n->GetValue(), trans_->YPos(top), cellRect, r.Height_Line, top, rec_.Settings.OLMARGIN);
        cellLeft = curTable_->GetCoorX() + cell->GetXPos();
        double x = cellLeft;
        // A number too wide for its right or decimal cell stays at the cell's left edge.
        if (!wrapped) {
          double w = 0, dw = 0;
          TextSpan(line, i + 1, end, cell->GetCellTyp() == DecimCell, w, dw);
          const double width = cell->GetWidth();
          switch (cell->GetCellTyp()) {
            case LeftCell: x += cell->GetLMargin(); break;
            case CenterCell: x += (width + cell->GetLMargin() - cell->GetRMargin()) / 2 - w / 2; break;
            case RightCell:
              // Width 5, right margin 0.5 and text 2 wide move the start by 2.5.
              if (width - cell->GetRMargin() - w >= 0) x += width - cell->GetRMargin() - w;
              break;
            default:
              // The decimal position counts from the right edge. With width 5, position 1 and 2
              // before the comma, the text starts at 2 and its comma stands at 4.
              if (width - cell->GetDecimPos() - dw >= 0) x += width - cell->GetDecimPos() - dw;
              break;
          }
        }
        leader = cell->GetCellTyp() == LeftCell && cell->GetLeaderOn();
        cellX = x;
        textEnd = x;
        cellOpen = true;
      } else if (n->GetKind() == ikENDCELL && cellOpen) {
        if (leader) {
          const std::string pattern = cell->GetLeaderChar() + std::string(cell->GetLeaderSpaces(), ' ');
          // The average over 50 repeats gives the width of one pattern more finely than measuring
          // it once.
          const double unit = TextWidth([&] {
                                std::string fifty;
                                for (int k = 0; k < 50; ++k) fifty += pattern;
                                return fifty;
                              }()) / 50;
          const double free = cell->GetWidth() - (textEnd - cellLeft);
          // Three patterns are held back to leave a gap after the text. With 6 free and a pattern
          // of 0.5, 12 fit and 9 are drawn; when 3 or fewer fit, none are.
          const auto count = unit > 0 && free > 0 ? static_cast<std::int32_t>(free / unit) - 3 : 0;
          if (count > 0 && trans_->YPos(baseY) > 0) {
            std::string dots;
            for (std::int32_t k = 0; k < count; ++k) dots += pattern;
            // The leader is set from the right, ending at the cell's right margin, so the spare
            // room falls between it and the text.
            DrawText(dots, cellLeft + cell->GetWidth() - cell->GetRMargin() - TextWidth(dots), baseY, nullptr);
          }
        }
        cellOpen = false;
        leader = false;
      }
    } else if (auto* t = dynamic_cast<TCodeTxtObj*>(code)) {
      if (t->GetKind() == tkFONTNAME) ApplyFontCode(*t, rec_.Settings, trans_, font);
    } else if (auto* c = dynamic_cast<TCodeLongIntObj*>(code)) {
      ApplyFontCode(*c, rec_.Settings, trans_, font);
    } else if (IsSing(code, skCR)) {
      // The codes after skCR form a new row with a frame of its own, again drawn ahead of its
      // text.
      if (r.IsTableOn) DrawRowFrame(line, i + 1, y0);
    } else if (auto* d = dynamic_cast<TCodeDoubleObj*>(code)) {
      switch (d->GetKind()) {
        // New margins hold for the rest of this line and for the lines after it. The part's y0 is
        // already fixed, so a new top margin does not move these lines.
        case dkLMARGIN: rec_.Settings.OLMARGIN = d->GetValue(); break;
        case dkRMARGIN: rec_.Settings.ORMARGIN = d->GetValue(); break;
        case dkTMARGIN: rec_.Settings.OTMARGIN = d->GetValue(); break;
        case dkBMARGIN: rec_.Settings.OBMARGIN = d->GetValue(); break;
        case dkEXTLEAD: rec_.ExtLead = d->GetValue(); break;
        default: break;
      }
    } else if (auto* tab = dynamic_cast<TCodeTabObj*>(code)) {
      // The pointer is borrowed from the line's code, so the line must outlive its use as the
      // current tab table.
      curTab_ = tab;
    } else if (auto* table = dynamic_cast<TTableObj*>(code)) {
      SetCurTable(table);
    } else if (auto* rule = dynamic_cast<TStregObj*>(code)) {
      // A running rule takes its place from the text position or the baseline on the axes its mode
      // names; on the others it keeps its own coordinates.
      if (rule->StregMode == smRunningX || rule->StregMode == smBoth)
        rule->SetCoorX(rec_.Settings.OLMARGIN + LineCodeX(line, i));
      if (rule->StregMode == smBaseLineY || rule->StregMode == smBoth) rule->SetCoorY(baseY);
      rule->Draw(*trans_);
    } else if (auto* box = dynamic_cast<TBoxObj*>(code)) {
      box->Draw(*trans_);
    } else if (auto* rotated = dynamic_cast<TFontExtObj*>(code)) {
      rotated->Draw(*trans_);
    } else if (auto* picture = dynamic_cast<TPicObj*>(code)) {
      // Only a picture met inside an open cell of a table line is fitted to the cell; elsewhere
      // its own modes place it.
      PlacePicture(*picture, y0, line, cellOpen && r.IsTableOn ? &cellRect : nullptr, lastTextX);
    }
  }
}

}  // namespace quarel::print
