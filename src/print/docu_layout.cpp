// The print document's pagination: closing and measuring lines, page breaks with repeated table heads,
// the placing of keep-together blocks, and the end of the run with its page-number codes.
#include <algorithm>

#include "print/docu_obj.h"
#include "print/engine_context.h"
#include "print/prt_glo.h"
#include "print/trans_obj.h"

namespace quarel::print {
namespace {

// Positions are sums of doubles: a line that ends at the page's end within this much still fits, so a
// rounding difference never moves it.
constexpr double kFitTolerance = 1e-7;

// Gives the wrap metrics stored on the line, or null when FindWrap0 finds none. The pointer
// belongs to the line and must not be kept after the line is replaced or deleted.
const TCodeWrap0Obj* Wrap0Of(const TLineObj& line) {
  const std::int32_t i = line.FindWrap0();
  return i < 0 ? nullptr : static_cast<const TCodeWrap0Obj*>(line.GetSpecObj(static_cast<std::uint16_t>(i)));
}

// The row-height factors of a table line without a table definition.
const TTableObj& DefaultTable() {
  static const TTableObj table;
  return table;
}

// A line without codes gives false, so "only definitions" also means at least one. TidyBlockPage
// deals with empty lines before it asks.
bool OnlyTableDefinitions(const TLineObj& line) {
  for (std::int32_t i = 0; i < line.CodeCount(); ++i)
    if (dynamic_cast<const TTableObj*>(line.GetCode(static_cast<std::uint16_t>(i))) == nullptr) return false;
  return line.CodeCount() > 0;
}

bool HoldsTableHeadCode(const TLineObj& line) {
  for (std::int32_t i = 0; i < line.CodeCount(); ++i)
    if (const auto* s = dynamic_cast<const TCodeSingObj*>(line.GetCode(static_cast<std::uint16_t>(i)));
        s != nullptr && s->GetKind() == skTBLHEAD)
      return true;
  return false;
}

}  // namespace

// PosFromTop is the baseline and LineTop its distance below the top of the line, so their
// difference is the line's top. With PosFromTop 5.4, LineTop 0.4 and Height_Line 0.5 the bottom is
// 5.0 + 0.5 = 5.5.
double TDocuObj::LineBottom(const TLineObj& line) const {
  return line.Rec().PosFromTop - line.Rec().LineTop + line.Rec().Height_Line;
}

double TDocuObj::HeaderHeight() const { return curHeader_ != nullptr ? curHeader_->Page->Height_Page : 0; }

double TDocuObj::FooterHeight() const { return curFooter_ != nullptr ? curFooter_->Page->Height_Page : 0; }

// A table row must also leave room for the table foot that a break would put below it. With header
// 2, curY_ 20, height 0.5, table foot 1 and footer 1.5 the sum is 25, which just fits a
// PrintHeight of 25.
bool TDocuObj::LineFits(double height, bool tableLine) const {
  const double foot = tableLine ? curTblFoot_->Page->Height_Page : 0;
  return HeaderHeight() + curY_ + height + foot + FooterHeight() <= rec_.PrintHeight + kFitTolerance;
}

void TDocuObj::EnsureSettingsLead(TLineObj& line) {
  // A lead already present is kept, even if the settings have changed since, so it holds the
  // settings from the moment it was added.
  if (line.FindSettingsLead() >= 0) return;
  auto lead = std::make_unique<TSettingsLeadObj>();
  lead->Rec = rec_.Settings;
  line.SpecObjs().Add(std::move(lead));
}

// ---- closing a line

void TDocuObj::TableRowMetrics(const TLineObj& line, double& h, double& b) {
  // Metrics stored by the wrapping win over a new calculation, because a wrapped row can hold
  // several text lines that the font extents alone do not show.
  if (const TCodeWrap0Obj* w = Wrap0Of(line)) {
    h = w->LineHeight;
    b = w->BaseLinePos;
    return;
  }
  const TTableObj& table = curTable_ != nullptr ? *curTable_ : DefaultTable();
  table.CalcRowExtent(true, line, maxDescent_, maxAscent_, h, b);
  // A row without a font change of its own takes the font in force.
  if (IsZeroCm(h) || IsZeroCm(maxAscent_ + maxDescent_)) {
    ResetMetrics(false);
    table.CalcRowExtent(true, line, maxDescent_, maxAscent_, h, b);
  }
}

// Writes the current line's final geometry into its record, with curY_ as the line's top. It does
// not move curY_ past the line; the caller does that from LineBottom. False means that the height
// is still zero after the fallback to the font in force, and then the record is left unchanged.
bool TDocuObj::MeasureCurrentLine(bool tableLine) {
  if (curLine_ == nullptr) {
    if (curPage_->LineCount() == 0) curPage_->AddLine();
    curLine_ = curPage_->LastLine();
  }
  TLineObj& line = *curLine_;
  TLineRec& r = line.Rec();
  const TCodeWrap0Obj* w = Wrap0Of(line);
  if (tableLine) {
    double h = 0, b = 0;
    TableRowMetrics(line, h, b);
    if (IsZeroCm(h)) return false;
    const std::int32_t at = curPage_->IndexOfLine(&line);
    // A line not on the page, index -1, is taken to follow the page's last line; otherwise the
    // line before it counts.
    const std::int32_t before = at < 0 ? curPage_->LineCount() - 1 : at - 1;
    if (curPage_->LineCount() >= 2 && before >= 0) {
      const double bottom = LineBottom(*curPage_->GetLine(static_cast<std::uint16_t>(before)));
      // Closes a gap so that table rows meet. With the row above ending at 4.0, a curY_ of 4.2
      // goes back to 4.0, while 3.9 is left alone.
      if (curY_ - bottom > 0.000001) curY_ = bottom;
    }
    double d = maxDescent_;
    if (w != nullptr) d = w->MaxDescent;
    r.PosFromTop = curY_ + b;
    r.Height_Line = h;
    r.MaxDescent = d;
    r.LineTop = b;
    return true;
  }
  double a = maxAscent_, d = maxDescent_;
  double h = (a + d) * (rec_.ExtLead + 1);
  if (w != nullptr) {
    h = w->LineHeight;
    a = w->MaxAscent;
    d = w->MaxDescent;
  }
  if (IsZeroCm(h) || IsZeroCm(a + d)) {
    ResetMetrics(false);
    a = maxAscent_;
    d = maxDescent_;
    h = (a + d) * (rec_.ExtLead + 1);
  }
  if (IsZeroCm(h)) return false;
  // The extra lead goes above the text. With ascent 0.3, descent 0.1 and ExtLead 0.2 the height is
  // 0.48 and the baseline lies 0.38 below the top, which leaves exactly the descent, 0.1, beneath
  // it.
  r.PosFromTop = curY_ + a + (a + d) * rec_.ExtLead;
  r.Height_Line = h;
  r.MaxDescent = d;
  r.LineTop = r.PosFromTop - curY_;
  return true;
}

// Opens a line at curY_, which must already be at the bottom of the line before. The geometry set
// here is provisional, from the current font; MeasureCurrentLine replaces it when the line is
// closed.
void TDocuObj::AddNewLine(bool tableLine) {
  rec_.CurLineIdx = static_cast<std::uint16_t>(curPage_->AddLine());
  curLine_ = curPage_->LastLine();
  TLineRec& r = curLine_->Rec();
  double a = 0, d = 0;
  CurrentFontExtents(a, d);
  if (tableLine) {
    double h = 0, b = 0;
    (curTable_ != nullptr ? *curTable_ : DefaultTable()).CalcRowHeight(true, h, b, d, a);
    r.IsTableOn = true;
    r.PosFromTop = curY_ + b;
    r.LineTop = b;
    r.Height_Line = h;
  } else {
    r.PosFromTop = curY_ + a + (a + d) * rec_.ExtLead;
    r.LineTop = r.PosFromTop - curY_;
    r.Height_Line = (a + d) * (rec_.ExtLead + 1);
  }
  // The extents start from zero, so that a previous line's larger font does not raise this one. If
  // they are still zero at closing, the measuring takes the font in force.
  maxAscent_ = maxDescent_ = 0;
  r.LineSpace = rec_.Settings.LINESPACE;
  rec_.CurCodeIdx = 0;
  EnsureSettingsLead(*curLine_);
}

// Wrapping comes before measuring because it can replace curLine_ and store the height that the
// measuring then reads. A line without height does not move curY_. With hadLine false the page's
// last line was only picked up on entry, and no further line is opened.
void TDocuObj::CloseLine(bool tableLine, bool hadLine) {
  lineTable_ = curTable_;
  if (tableLine) WrapCurrentCells();
  if (MeasureCurrentLine(tableLine)) curY_ = LineBottom(*curLine_);
  if (hadLine) AddNewLine(tableLine);
}

void TDocuObj::WrapCurrentCells() {
  // A row that already has its wrap metrics is not wrapped twice; NewLine wraps before its fit
  // check and CloseLine calls this again.
  if (curLine_ == nullptr || curLine_->FindWrap0() >= 0) return;
  bool replaced = false;
  std::unique_ptr<TLineObj> result = TDivCalcObj().WrapCells(*this, *curLine_, replaced, lineTable_);
  if (!result) return;
  const std::int32_t at = curPage_->IndexOfLine(curLine_);
  // The wrapped row takes the old one's place only if that is the last on the page. SetLine gives
  // up the old object, so curLine_ must be pointed at the new one at once. In other cases the
  // result is discarded and the old row stays current.
  if (at >= 0 && at == curPage_->LineCount() - 1) {
    TLineObj* fresh = result.get();
    curPage_->SetLine(static_cast<std::uint16_t>(at), std::move(result));
    curLine_ = fresh;
  }
  if (replaced) return;
  if (IsZeroCm(maxAscent_ + maxDescent_)) ResetMetrics(false);
  // The row's extents are stored on the row itself, so TableRowMetrics and PositionLine later use
  // the same height and baseline even if the font or the table in force has changed.
  double h = 0, b = 0;
  (lineTable_ != nullptr ? *lineTable_ : DefaultTable()).CalcRowExtent(true, *curLine_, maxDescent_, maxAscent_, h, b);
  const std::int32_t wi = curLine_->FindWrap0();
  TCodeWrap0Obj* w = nullptr;
  if (wi >= 0) {
    w = static_cast<TCodeWrap0Obj*>(curLine_->GetSpecObj(static_cast<std::uint16_t>(wi)));
  } else {
    auto made = std::make_unique<TCodeWrap0Obj>();
    w = made.get();
    curLine_->SpecObjs().Add(std::move(made));
  }
  w->LineHeight = static_cast<float>(h);
  w->BaseLinePos = static_cast<float>(b);
  w->MaxAscent = static_cast<float>(maxAscent_);
  w->MaxDescent = static_cast<float>(maxDescent_);
}

void TDocuObj::NewLine() {
  if (!building_ || curPage_ == nullptr) return;
  // The first line end after a page part was begun stores the settings now in force as that part's
  // own. The mode is then cleared, so later lines do not overwrite them.
  switch (hdrBuildMode_) {
    case 1: formHeader_->Settings = rec_.Settings; break;
    case 2: normHeader_->Settings = rec_.Settings; break;
    case 3: formFooter_->Settings = rec_.Settings; break;
    case 4: normFooter_->Settings = rec_.Settings; break;
    case 5: curDocuPage_->Settings = rec_.Settings; break;
    default: break;
  }
  hdrBuildMode_ = 0;
  if (curPage_->LineCount() == 1) EnsureSettingsLead(*curPage_->GetLine(0));
  const bool hadLine = curLine_ != nullptr;
  if (!hadLine) {
    if (curPage_->LineCount() == 0) curPage_->AddLine();
    curLine_ = curPage_->LastLine();
  }

  // Page breaks are considered only for body text outside a table head definition, and not in
  // continuous mode. In the other cases the line is simply closed.
  if (rec_.Mode != dmBody) {
    CloseLine(tableOn_, hadLine);
  } else if (rec_.HeadDefState == hdDefining) {
    CloseLine(true, hadLine);
  } else if (tableOn_) {
    if (continuous_) {
      CloseLine(true, hadLine);
    } else {
      // The row is wrapped before the check, so a row of several text lines is checked at its height.
      lineTable_ = curTable_;
      WrapCurrentCells();
      double h = 0, b = 0;
      TableRowMetrics(*curLine_, h, b);
      if (!LineFits(h, true)) {
        // Measured before the break, because DoNewPage takes LineTop and Height_Line from the line
        // it carries over. CloseLine is not called as well: DoNewPage places the line and opens
        // the next one itself.
        MeasureCurrentLine(true);
        DoNewPage(false);
      } else {
        CloseLine(true, hadLine);
      }
    }
  } else {
    double h = (maxAscent_ + maxDescent_) * (rec_.ExtLead + 1);
    if (const TCodeWrap0Obj* w = Wrap0Of(*curLine_)) h = w->LineHeight;
    // A line without a font change of its own is checked at the height of the font in force.
    if (IsZeroCm(h)) {
      ResetMetrics(false);
      h = (maxAscent_ + maxDescent_) * (rec_.ExtLead + 1);
    }
    if (continuous_) {
      CloseLine(false, hadLine);
    } else if (!LineFits(h, false)) {
      lineTable_ = curTable_;
      MeasureCurrentLine(false);
      DoNewPage(false);
    } else {
      CloseLine(false, hadLine);
    }
  }
  metricsMode_ = 1;
}

// ---- page breaks

void TDocuObj::DoNewPage(bool noTableHead) {
  // Finishes the current page and starts the next. The line in progress moves over, the old page
  // gets its table foot and footer, and the new page gets its header, the repeated table head
  // unless noTableHead is set, and then the carried line. On return curLine_ is a line of the new
  // page and curY_ lies below what was placed there.
  if (!building_ || curDocuPage_ == nullptr) return;
  const std::uint16_t oldIndex = rec_.CurPageIdx;
  std::unique_ptr<TCodeTabObj> tab = curTab_ != nullptr ? base::CloneAs(*curTab_) : std::make_unique<TCodeTabObj>();
  TTableObj* tableCopy = NewTable(curTable_);
  // If the row's table is the one in force, it gets a copy of its own, apart from the one that
  // becomes current on the new page.
  if (lineTable_ == curTable_) lineTable_ = NewTable(curTable_);

  // The current line leaves the page; a copy of it is carried over.
  std::unique_ptr<TLineObj> carried;
  const bool pageHadLines = curPage_->LineCount() > 0;
  const std::int32_t at = curLine_ != nullptr ? curPage_->IndexOfLine(curLine_) : -1;
  // Cloned before the codes are deleted below: the clone keeps the text and heights, while the
  // emptied original is used again as the first open line of the new page.
  if (pageHadLines && curLine_ != nullptr) carried = base::CloneAs(*curLine_);
  if (at >= 0) {
    looseLine_ = curPage_->TakeLine(static_cast<std::uint16_t>(at));
  } else if (curLine_ == nullptr || looseLine_.get() != curLine_) {
    // If curLine_ is already the loose line it is kept; a new object here would destroy the one
    // that curLine_ points to.
    looseLine_ = std::make_unique<TLineObj>();
  }
  curLine_ = looseLine_.get();
  curLine_->DeleteCodes();

  // The line has left the page by now, so the table foot comes directly below the last row that
  // stays.
  if (tableOn_) InsertTableHeadFoot(2, *curPage_);
  SetMode(dmFooter);
  SelectFooter(firstPage_ && FormFooterOnFirstPage());

  auto page = std::make_unique<TDocuPageObj>();
  page->Settings = curDocuPage_->Settings;
  page->Header->Settings = curDocuPage_->Header->Settings;
  page->Footer->Settings = curDocuPage_->Footer->Settings;
  page->Tab = std::move(tab);
  page->Header->Table->SetTrans(trans_);
  page->Footer->Table->SetTrans(trans_);
  docuPages_.push_back(std::move(page));
  // The page is held by pointer, so curDocuPage_ stays valid when the vector grows.
  curDocuPage_ = docuPages_.back().get();
  curPage_ = curDocuPage_->Page.get();
  curHeader_ = curDocuPage_->Header.get();
  curFooter_ = curDocuPage_->Footer.get();
  rec_.CurPageIdx = rec_.CurLineIdx = rec_.CurCodeIdx = 0;
  // This page's footer is selected only at its end, but LineFits needs its height from the first
  // line on, so the normal footer's height is reserved now.
  curFooter_->Page->Height_Page = normFooter_ ? normFooter_->Page->Height_Page : 0;

  SetMode(dmHeader);
  SelectHeader(false);

  rec_.CurPageIdx = static_cast<std::uint16_t>(oldIndex + 1);
  rec_.CurLineIdx = rec_.CurCodeIdx = 0;
  SetMode(dmBody);
  curPage_ = curDocuPage_->Page.get();
  const TSettingsRec saved = rec_.Settings;
  if (tableOn_ && !noTableHead) InsertTableHeadFoot(1, *curPage_);
  // The new page begins with the settings in force at the break.
  ApplySettings(saved);

  // An empty carried line is dropped when the page already has lines, so no blank row follows a
  // repeated table head.
  if (carried && carried->CodeCount() == 0 && curPage_->LineCount() > 0) carried.reset();
  const TDivCalcObj calc;
  if (carried) {
    TLineRec& r = curLine_->Rec();
    r.LineTop = carried->Rec().LineTop;
    r.Height_Line = carried->Rec().Height_Line;
    // With a table head ending at 1.2, a carried LineTop of 0.4 and a height of 0.5, the baseline
    // is at 1.6 and curY_ moves to 1.7.
    r.PosFromTop = curY_ + r.LineTop;
    curY_ += r.Height_Line;
    curLine_->AppendLineCodes(*carried);
    if (tableOn_) {
      // The row takes its table definition along as its first code, so that it can be read on the
      // new page without the previous one.
      curLine_->InsertCode(0, base::CloneAs(lineTable_ != nullptr ? *lineTable_ : *tableCopy), true);
      SetCurTable(tableCopy);
    }
    curPage_->AppendLine(std::move(looseLine_));
    // A line carried by a forced break before it was closed has no height yet: it is measured here, so
    // its text is not lost.
    if (IsZeroCm(r.Height_Line)) {
      curY_ -= r.Height_Line;
      if (MeasureCurrentLine(tableOn_)) curY_ = LineBottom(*curLine_);
    }
    // A line with content is finished, so a new one is opened after it. An empty one remains the
    // open line.
    if (!calc.IsEmptyLine(*curLine_)) {
      curPage_->AddLine();
      curLine_ = curPage_->LastLine();
      EnsureSettingsLead(*curLine_);
    }
  } else if (curPage_->LastLine() != curLine_) {
    // Nothing was carried. If the page holds only table head lines, or none, the loose line
    // becomes a line of its own, so later text is not written into the head. Otherwise its codes
    // join the last line and it is released.
    bool onlyHead = true;
    for (std::int32_t i = 0; i < curPage_->LineCount() && onlyHead; ++i)
      onlyHead = HoldsTableHeadCode(*curPage_->GetLine(static_cast<std::uint16_t>(i)));
    if (onlyHead) {
      curPage_->AppendLine(std::move(looseLine_));
      if (!calc.IsEmptyLine(*curLine_)) {
        curPage_->AddLine();
        curLine_ = curPage_->LastLine();
        EnsureSettingsLead(*curLine_);
      }
    } else {
      TLineObj* last = curPage_->LastLine();
      last->AppendLineCodes(*curLine_);
      looseLine_.reset();
      curLine_ = last;
    }
  }

  rec_.CurCodeIdx = 0;
  if (tableOn_) curLine_->Rec().IsTableOn = true;
  rec_.CurLineIdx = static_cast<std::uint16_t>(std::max(0, curPage_->LineCount() - 1));
  curLine_->Rec().LineSpace = rec_.Settings.LINESPACE;
  // The body gets what the normal header and footer leave: 25 with 2 and 1.5 gives 21.5.
  curPage_->Height_Page = rec_.PrintHeight - (normHeader_ ? normHeader_->Page->Height_Page : 0) -
                          (normFooter_ ? normFooter_->Page->Height_Page : 0);
  // Cleared last, since the choice of footer for the page just finished depends on it.
  firstPage_ = false;
}

// Copies the table head (mode 1) or the table foot onto the page. The head clears the page's lines
// first and moves curY_ below itself; the foot is added after the existing lines and leaves curY_
// alone.
void TDocuObj::InsertTableHeadFoot(std::uint8_t mode, TPageObj& page) {
  const TPageObj& source = mode == 1 ? *curTblHead_->Page : *curTblFoot_->Page;
  if (mode == 1) page.Lines().Clear();
  double y = curY_;
  const std::int32_t n = source.LineCount();
  for (std::int32_t i = 0; i < n; ++i) {
    const TLineObj& line = *source.GetLine(static_cast<std::uint16_t>(i));
    // The empty line left open at the end of the definition is not copied, as it would add a blank
    // row.
    if (i == n - 1 && line.CodeCount() == 0) continue;
    auto copy = base::CloneAs(line);
    for (std::int32_t k = 0; k < copy->CodeCount(); ++k) {
      const auto* code = dynamic_cast<const TCodeTxtObj*>(copy->GetCode(static_cast<std::uint16_t>(k)));
      if (code == nullptr || code->GetKind() != tkTBLUSERCODE1) continue;
      std::string text = code->GetText();
      DoGetTableCode1(mode, text);
      // The user code is replaced in the copy only, so the source still holds it and it is asked
      // for again on the next page.
      copy->SetCode(static_cast<std::uint16_t>(k), std::make_unique<TCodeStrObj>(0, std::move(text)));
    }
    TLineRec& r = copy->Rec();
    r.IsTableOn = true;
    r.PosFromTop = y + r.LineTop;
    y += r.Height_Line;
    page.AppendLine(std::move(copy));
  }
  if (mode == 1) curY_ = y;
}

// ---- blocks

void TDocuObj::JoinLastLine() {
  const std::int32_t at = curPage_->IndexOfLine(curLine_);
  if (at <= 0 || curPage_->LineCount() < 2) return;
  TLineObj* before = curPage_->GetLine(static_cast<std::uint16_t>(at - 1));
  before->AppendLineCodes(*curLine_);
  curPage_->DeleteLine(static_cast<std::uint16_t>(at));
  curLine_ = before;
  rec_.CurLineIdx = static_cast<std::uint16_t>(at - 1);
  rec_.CurCodeIdx = static_cast<std::uint16_t>(before->CodeCount());
  curY_ = at >= 2 ? LineBottom(*curPage_->GetLine(static_cast<std::uint16_t>(at - 2))) : 0;
}

void TDocuObj::TidyBlockPage(TBlockObj& block) {
  TPageObj& page = *block.BlockPage;
  TLineObj* last = page.LastLine();
  if (last == nullptr) return;
  if (last->CodeCount() == 0) {
    if (curLine_ == last) curLine_ = nullptr;
    page.DeleteLine(static_cast<std::uint16_t>(page.LineCount() - 1));
    return;
  }
  if (!OnlyTableDefinitions(*last)) return;
  if (page.LineCount() >= 2) {
    // JoinLastLine works on curPage_ and curLine_, so both are set to the block's page first. They
    // still point there afterwards.
    page.GetLine(static_cast<std::uint16_t>(page.LineCount() - 2))->AddCode(std::make_unique<TCodeSingObj>(skCR));
    curPage_ = &page;
    curLine_ = last;
    JoinLastLine();
    return;
  }
  bool fromParent = false;
  std::int32_t lineIdx = -1, childIdx = -1;
  // The definitions stand on the block's only line, so they go to the line that PrevLine finds
  // before it. Without such a line they stay where they are.
  if (TLineObj* target = block.PrevLine(last, fromParent, lineIdx, childIdx)) {
    target->AppendLineCodes(*last);
    if (curLine_ == last) curLine_ = nullptr;
    page.DeleteLine(0);
  }
}

void TDocuObj::PlaceBlockTree() {
  // The heights must be known first, because CheckBlockFits reads them. curY_ then moves to the
  // bottom of the current line, where the first block line is placed.
  blockStruct_->CalcHeights();
  if (curLine_ != nullptr) curY_ = LineBottom(*curLine_);
  PlaceBlock(blockStruct_->Root());
  // The table definitions in use point into the run's tables, never into a block: the tree can go.
  blockStruct_->Root().ClearChildren();
  rec_.Mode = dmBody;
  // curY_ goes back to the top of the last line, which is still open: closing it adds its height
  // again.
  curY_ -= curLine_ != nullptr ? curLine_->Rec().Height_Line : 0;
}

// Places a block's lines and its children on the document's pages. The table and the table head in
// force are saved and put back, so those of the block hold only for itself and its children. A
// dropped block is skipped together with its children.
void TDocuObj::PlaceBlock(TBlockObj& block) {
  TTableObj* savedTable = curTable_;
  if (block.Table) SetCurTable(NewTable(block.Table.get()));
  std::unique_ptr<TTblHeadObj> savedHead;
  if (block.TableHead) {
    savedHead = std::move(curTblHead_);
    curTblHead_ = base::CloneAs(*block.TableHead);
  }
  if (!block.IsDropped()) {
    if (block.BlockType == bt_PageProtect) CheckBlockFits(block);
    // Lines under a protected block are not checked one by one, since CheckBlockFits has already
    // decided for the block as a whole.
    const bool protectedLines = block.HasProtectedParent();
    auto placeChildrenAfter = [&](std::int32_t after) {
      for (std::int32_t c = 0; c < block.GetChildCount(); ++c)
        if (block.GetChild(c)->AfterParLinNr == after) PlaceBlock(*block.GetChild(c));
    };
    const std::int32_t n = block.BlockPage ? block.BlockPage->LineCount() : 0;
    if (n > 0) {
      // All lines are taken out first, as each is handed on to the document. The count n is fixed
      // before that, since the block's page is empty afterwards.
      std::vector<std::unique_ptr<TLineObj>> lines;
      while (block.BlockPage->LineCount() > 0) lines.push_back(block.BlockPage->TakeLine(0));
      placeChildrenAfter(-1);
      for (std::int32_t i = 0; i < n; ++i) {
        TLineObj& line = *lines[static_cast<std::size_t>(i)];
        // Searched from the end, so the last definition on the line wins. It is in force before
        // the line is placed, because a page break copies the current table.
        for (std::int32_t k = line.CodeCount() - 1; k >= 0; --k)
          if (auto* table = dynamic_cast<TTableObj*>(line.GetCode(static_cast<std::uint16_t>(k)))) {
            SetCurTable(table);
            break;
          }
        PlaceBlockLine(std::move(lines[static_cast<std::size_t>(i)]), protectedLines);
        placeChildrenAfter(i);
      }
      // Children anchored outside the block's lines come last, so they are not lost. With n = 3,
      // -1 is placed before the lines and 0 to 2 after theirs, while 3 or -2 is placed here.
      for (std::int32_t c = 0; c < block.GetChildCount(); ++c)
        if (block.GetChild(c)->AfterParLinNr >= n || block.GetChild(c)->AfterParLinNr < -1) PlaceBlock(*block.GetChild(c));
    } else {
      for (std::int32_t c = 0; c < block.GetChildCount(); ++c) PlaceBlock(*block.GetChild(c));
    }
  }
  curTable_ = savedTable;
  if (savedHead) curTblHead_ = std::move(savedHead);
}

void TDocuObj::CheckBlockFits(TBlockObj& block) {
  // The block counts with all its children. With header 2, curY_ 15, block and tree 8 and footer 1
  // the sum is 26, so a PrintHeight of 25 breaks before the block.
  if (HeaderHeight() + curY_ + block.HeightPage + block.HeightTree + FooterHeight() <= rec_.PrintHeight + kFitTolerance)
    return;
  const TDivCalcObj calc;
  bool content = false;
  for (std::int32_t i = 0; i < curPage_->LineCount() && !content; ++i) {
    const TLineObj& line = *curPage_->GetLine(static_cast<std::uint16_t>(i));
    content = line.CodeCount() > 0 && !calc.IsEmptyLine(line);
  }
  // At the top of an empty page the block is placed as it comes and breaks line by line.
  if (!content) return;
  lineTable_ = curTable_;
  // The line before the block is complete where it stands; a fresh line is what the break carries.
  if (curLine_ != nullptr && curLine_->CodeCount() > 0) AddNewLine(tableOn_);
  // While a printout is running, a block with a table head of its own starts the new page without
  // the repeated head.
  DoNewPage(EngineContext().PrintoutRunning && block.TableHead != nullptr);
}

bool TDocuObj::OtherContentThan(const TLineObj& line) const {
  const TDivCalcObj calc;
  for (std::int32_t i = 0; i < curPage_->LineCount(); ++i) {
    const TLineObj* other = curPage_->GetLine(static_cast<std::uint16_t>(i));
    if (other != &line && !calc.IsEmptyLine(*other)) return true;
  }
  return false;
}

// Places a line whose height is already known at curY_, without moving curY_. At curY_ 10, height
// 0.48 and descent 0.1 give the baseline 10.38 and LineTop 0.38. A wrapped row uses its stored
// baseline instead.
void TDocuObj::PositionLine(TLineObj& line) {
  TLineRec& r = line.Rec();
  if (IsZeroCm(r.Height_Line)) return;
  if (const TCodeWrap0Obj* w = Wrap0Of(line)) {
    r.LineTop = w->BaseLinePos;
    r.PosFromTop = curY_ + r.LineTop;
  } else {
    r.PosFromTop = curY_ + r.Height_Line - r.MaxDescent;
    r.LineTop = r.PosFromTop - curY_;
  }
}

void TDocuObj::PlaceBlockLine(std::unique_ptr<TLineObj> owned, bool protectedLine) {
  // The plain pointer stays usable after ownership has gone to the page.
  TLineObj* line = owned.get();
  const bool fits = protectedLine || LineFits(line->Rec().Height_Line, line->Rec().IsTableOn);
  if (fits) {
    PositionLine(*line);
    rec_.CurLineIdx = static_cast<std::uint16_t>(curPage_->AppendLine(std::move(owned)));
  } else {
    lineTable_ = curTable_;
    PositionLine(*line);
    // The last line placed goes along to the new page, unless it is all the page holds: a block higher
    // than a page that began at the top of one stays there.
    if (curLine_ != nullptr && !OtherContentThan(*curLine_)) AddNewLine(curLine_->Rec().IsTableOn);
    DoNewPage(false);
    // If the break left an empty open line, the block line takes its place, so no blank line
    // stands above it. Otherwise it is appended. It is positioned again in both cases, because
    // curY_ now belongs to the new page.
    const std::int32_t at = curPage_->IndexOfLine(curLine_);
    if ((curLine_ != nullptr && curLine_->CodeCount() > 0) || at < 0) {
      PositionLine(*line);
      rec_.CurLineIdx = static_cast<std::uint16_t>(curPage_->AppendLine(std::move(owned)));
    } else {
      curPage_->SetLine(static_cast<std::uint16_t>(at), std::move(owned));
      rec_.CurLineIdx = static_cast<std::uint16_t>(at);
      PositionLine(*line);
    }
  }
  const std::int32_t lead = line->FindSettingsLead();
  if (lead >= 0) {
    const auto& settings = static_cast<const TSettingsObj&>(*line->GetSpecObj(static_cast<std::uint16_t>(lead)));
    // The settings stored with the line become codes at its front, so it prints with the settings
    // it was built with, whatever line now stands before it.
    line->InsertCodesOf(*settings.GetAllCodes(true), 0, true);
  }
  curLine_ = line;
  curY_ = LineBottom(*line);
}

// ---- the end of the run

void TDocuObj::EndDocument() {
  if (building_ && curDocuPage_ != nullptr) {
    SetMode(dmFooter);
    SelectFooter(firstPage_ || !FormFooterOnFirstPage());
    if (GetPageCount() >= 2) {
      std::uint16_t empty = TDivCalcObj().CountTrailingEmptyPages(*this);
      if (empty > 0) {
        looseLine_.reset();
        while (empty-- > 0) docuPages_.pop_back();
        // The removed pages owned what these pointers pointed to, so all of them are set to the
        // page that is now last.
        curDocuPage_ = docuPages_.back().get();
        curPage_ = curDocuPage_->Page.get();
        curLine_ = curPage_->LastLine();
        curHeader_ = curDocuPage_->Header.get();
        curFooter_ = curDocuPage_->Footer.get();
      }
    }
    // The order matters: the page total is final only after the empty pages are gone, and resolved
    // codes become plain texts that can then be joined to their neighbours. Building ends last,
    // after which NewLine and DoNewPage do nothing.
    ResolvePageCodes();
    TDivCalcObj().JoinAdjacentTexts(*this, true, true, true, true);
    SetBuilding(false);
  }
  curTable_ = nullptr;
  pageStartTables_.clear();
  if (trans_ != nullptr && !trans_->IsPrinter()) trans_->ApplyMapping();
}

void TDocuObj::ResolvePageCodes() {
  const auto total = static_cast<std::uint16_t>(GetPageCount());
  for (std::uint16_t i = 1; i <= total; ++i) {
    TDocuPageObj& page = *docuPages_[i - 1u];
    // The mode tells the callback which part asks. With 3 pages the headers get 0, 1, 1 and the
    // footers 2, 2, 3; the body gets 4. A single page gets 0 and 3.
    ResolveCodes2(*page.Header->Page, i == 1 ? 0 : 1, i, total);
    ResolveCodes2(*page.Page, 4, i, total);
    ResolveCodes2(*page.Footer->Page, i == total ? 3 : 2, i, total);
  }
}

void TDocuObj::ResolveCodes2(TPageObj& page, std::uint8_t mode, std::uint16_t pageNo, std::uint16_t total) {
  for (std::int32_t l = 0; l < page.LineCount(); ++l) {
    TLineObj& line = *page.GetLine(static_cast<std::uint16_t>(l));
    std::int32_t k = 0;
    while (k < line.CodeCount()) {
      const auto* code = dynamic_cast<const TCodeTxtObj*>(line.GetCode(static_cast<std::uint16_t>(k)));
      if (code == nullptr || (code->GetKind() != tkUSERCODE2 && code->GetKind() != tkTBLUSERCODE2)) {
        ++k;
        continue;
      }
      // Copied out, because the code that owns the text is replaced or deleted below.
      std::string text = code->GetText();
      DoGetUserCode2(mode, pageNo, total, text);
      if (text.find('#') == std::string::npos) {
        line.SetCode(static_cast<std::uint16_t>(k), std::make_unique<TCodeStrObj>(0, std::move(text)));
        ++k;
        continue;
      }
      // A text with inline codes becomes the codes WriteText makes of it.
      TLineObj fresh;
      // WriteText works on the run's own state, so that state is saved and curLine_ is pointed at
      // a scratch line that collects the codes.
      TStatusRec state;
      SaveState(state);
      const bool force = forceCodes_;
      forceCodes_ = true;
      curLine_ = &fresh;
      WriteText(text);
      forceCodes_ = force;
      RestoreState(state);
      line.DeleteCode(static_cast<std::uint16_t>(k));
      line.InsertCodesOf(fresh.Codes(), static_cast<std::uint16_t>(k), true);
      // Steps past the inserted codes, so they are not resolved again. With k = 2 and 3 new codes
      // the next is 5; with none, k already stands at the code that followed.
      k += fresh.CodeCount();
    }
  }
}

// ---- measuring a page part

double TDocuObj::MeasurePage(const TPageObj& page) {
  // Adds up the heights of the lines without changing any of them. Each line starts from the same
  // extents, so a large font in one does not raise the next. The settings and extents in force are
  // put back at the end.
  const TSettingsRec saved = rec_.Settings;
  const double savedAscent = maxAscent_, savedDescent = maxDescent_;
  ResetMetrics(false);
  const double startAscent = maxAscent_, startDescent = maxDescent_;
  double sum = 0;
  for (std::int32_t i = 0; i < page.LineCount(); ++i) {
    maxAscent_ = startAscent;
    maxDescent_ = startDescent;
    sum += MeasureLine(*page.GetLine(static_cast<std::uint16_t>(i)));
  }
  ApplySettingsRec(saved);
  maxAscent_ = savedAscent;
  maxDescent_ = savedDescent;
  return sum;
}

double TDocuObj::MeasureLine(const TLineObj& line) {
  // Applies the line's font codes in order and lets the extents grow with them, then puts the
  // settings back. maxAscent_ and maxDescent_ stay changed; MeasurePage sets them before each line
  // and restores them afterwards.
  const TSettingsRec saved = rec_.Settings;
  TDevFont* font = trans_ != nullptr ? &trans_->OutputCanvas().Font() : nullptr;
  for (std::int32_t i = 0; i < line.CodeCount(); ++i) {
    const TCodeBaseObj& code = *line.GetCode(static_cast<std::uint16_t>(i));
    if (dynamic_cast<const TCodeLongIntObj*>(&code) != nullptr) continue;
    if (const auto* b = dynamic_cast<const TCodeBooleanObj*>(&code); b != nullptr && b->GetKind() == bkPORTRAIT) continue;
    if (ApplyFontCode(code, rec_.Settings, trans_, font)) UpdateMetrics();
  }
  const double h = (maxAscent_ + maxDescent_) * (rec_.ExtLead + 1);
  ApplySettingsRec(saved);
  return h;
}

}  // namespace quarel::print
