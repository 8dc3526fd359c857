// The print document: its data, the writing operations, headers and footers,
// table heads and the start and end of keep-together blocks.
#include "print/docu_obj.h"

#include <sstream>

#include "base/numbers.h"
#include "platform/codec.h"
#include "print/analyse.h"
#include "print/engine_context.h"
#include "print/kw_printer.h"
#include "print/prt_glo.h"
#include "print/trans_obj.h"

namespace quarel::print {
namespace {

// Turns writing calls into codes stored in lines, with the current page and line pointers deciding
// where each code lands. StartDocument binds the mapping, aims those pointers at each header and
// footer definition in turn while the hooks write, then at the body of the first page. Setters and
// writers meet in AddCode, which stores nothing unless a run is being built. Table heads and
// blocks use the same redirection: they save the position, write to a page of their own and return
// at the matching end call, so the begin and end calls must pair up.
std::string Underline(std::size_t n) { return std::string(n, '-'); }

}  // namespace

// Leaves fresh_ set, so the first StartDocument uses this empty document instead of resetting it
// again.
TDocuObj::TDocuObj() { InitDocument(true); }

// A document already cleared is not cleared twice, which would also repeat the warnings about open
// table definitions.
TDocuObj::~TDocuObj() {
  if (needsClear_) ClearDocument();
}

// ---- hooks

void TDocuObj::DoGetHeader(bool) {}
void TDocuObj::DoGetFooter(bool) {}
// The default hooks leave the string as it came in, so a user code without a handler is printed as
// its own text.
void TDocuObj::DoGetUserCode1(std::uint8_t, std::string&) {}
void TDocuObj::DoGetUserCode2(std::uint8_t, std::uint16_t, std::uint16_t, std::string&) {}
void TDocuObj::DoGetTableCode1(std::uint8_t, std::string&) {}
void TDocuObj::IsStringANumber(const std::string& s, bool& isNumber) { isNumber = IsNumberText(s); }

// ---- the run

TTableObj* TDocuObj::NewTable(const TTableObj* copyOf) {
  // tables_ owns the table through a pointer, so the address handed out stays valid when the
  // vector grows, until InitDocument empties the list.
  auto table = std::make_unique<TTableObj>();
  if (copyOf != nullptr) copyOf->AssignTo(*table);
  table->SetTrans(trans_);
  tables_.push_back(std::move(table));
  return tables_.back().get();
}

// Brings every field to its starting value, with one empty page in place so that the current page,
// line, header and footer point at real objects. It also drops the mapping, so StartDocument has
// to bind one again.
void TDocuObj::InitDocument(bool resetPrintOptions) {
  rec_ = TDocuRec{};
  InitSettingsRec(rec_.Settings);
  formHeader_.reset();
  normHeader_.reset();
  normFooter_.reset();
  formFooter_.reset();
  docuPages_.clear();
  looseLine_.reset();
  docuPages_.push_back(std::make_unique<TDocuPageObj>());
  curDocuPage_ = docuPages_.back().get();
  curPage_ = curDocuPage_->Page.get();
  curLine_ = curPage_->GetLine(0);
  curHeader_ = curDocuPage_->Header.get();
  curFooter_ = curDocuPage_->Footer.get();
  trans_ = nullptr;
  curTab_ = nullptr;
  // From here until the next assignment curTable_ may point at a freed table, so nothing that
  // reads it can go between the two lines.
  tables_.clear();
  curTable_ = NewTable(nullptr);
  lineTable_ = curTable_;
  savedTable_ = nullptr;
  curTblHead_ = std::make_unique<TTblHeadObj>();
  curTblFoot_ = std::make_unique<TTblFootObj>();
  savedTblHead_.reset();
  building_ = false;
  curY_ = 0;
  maxAscent_ = maxDescent_ = 0;
  tableOn_ = false;
  hdrBuildMode_ = 0;
  // Skipped by ResetDocument, so the page range and copies chosen before a run survive the start
  // of that run.
  if (resetPrintOptions) {
    PrintRange = prAllPages;
    FromPage = 0;
    ToPage = 0;
    Collate = false;
    Copies = 1;
  }
  blockStruct_ = std::make_unique<TBlockStruct>(nullptr);
  pageStartTables_.clear();
  needsClear_ = true;
  fresh_ = true;
  oTblHeadCount_ = oTblFootCount_ = 0;
  oDoubleCellLines_ = oNrOfLineTo_ = 0;
  forceCodes_ = false;
  continuous_ = false;
  metricsMode_ = 0;
  firstPage_ = true;
}

// An open count here means a head or foot definition was begun without its end. That only produces
// a warning, and the run is freed all the same.
void TDocuObj::ClearDocument() {
  if (oTblHeadCount_ != 0) ShowPrtWarning("DestroyProc: OTblHeadCount=" + std::to_string(oTblHeadCount_));
  if (oTblFootCount_ != 0) ShowPrtWarning("DestroyProc: OTblFootCount=" + std::to_string(oTblFootCount_));
  FreeRun();
  needsClear_ = false;
  // The run's pages are gone: the next run starts from a new document, also
  // when none was ever started (a preview closed before it built the document).
  fresh_ = false;
}

// Empties the page and line pointers along with the objects they refer to, after which AddCode
// ignores what it is given. Table head, table foot and block structure are replaced by empty
// objects, not null, because they are used without a null test. The run's tables are left alone.
void TDocuObj::FreeRun() {
  curLine_ = nullptr;
  curPage_ = nullptr;
  curDocuPage_ = nullptr;
  curHeader_ = nullptr;
  curFooter_ = nullptr;
  looseLine_.reset();
  docuPages_.clear();
  curTblHead_ = std::make_unique<TTblHeadObj>();
  curTblFoot_ = std::make_unique<TTblFootObj>();
  savedTblHead_.reset();
  formHeader_.reset();
  normHeader_.reset();
  normFooter_.reset();
  formFooter_.reset();
  blockStruct_ = std::make_unique<TBlockStruct>(nullptr);
  pageStartTables_.clear();
}

// The flag is mirrored in the engine context, so change it through this method to keep the two
// equal.
void TDocuObj::SetBuilding(bool on) {
  building_ = on;
  EngineContext().Building = on;
}

// Entering another area starts at its top. Setting the mode already in force keeps curY_, so code
// that begins a second area of the same kind must zero it itself.
void TDocuObj::SetMode(std::uint8_t mode) {
  if (mode == rec_.Mode) return;
  rec_.Mode = mode;
  curY_ = 0;
}

bool TDocuObj::FormFooterOnFirstPage() const {
  const TPrintComponentLink* component = EngineContext().CurrentComponent;
  return component != nullptr && component->GetFormFooterOnFirstPage();
}

// Needs a mapping that is not null and that outlives the run. The order matters: the output font
// is set before anything is measured, and the header and footer definitions exist before the body
// height is worked out from them.
void TDocuObj::StartDocument(TTransObj* trans) {
  EngineContext().TableDraw = {};
  if (!fresh_) ResetDocument();
  fresh_ = false;
  if (TPrintComponentLink* component = const_cast<TPrintComponentLink*>(EngineContext().CurrentComponent))
    component->TransferStoredMargins();
  oDoubleCellLines_ = oNrOfLineTo_ = 0;
  SetBuilding(true);
  trans_ = trans;
  if (!trans_->IsPrinter()) trans_->ApplyMapping();
  blockStruct_->SetTrans(trans_);
  TDeviceSizeRec paper;
  trans_->GetPaperMetrics(paper);
  // Holds the full paper height while the definitions are built; the margins come off afterwards.
  rec_.PrintHeight = paper.HeightCm;
  ApplySettingsFont(rec_.Settings, *trans_, trans_->OutputCanvas().Font());
  ResetMetrics(true);
  curTable_->SetTrans(trans_);
  curDocuPage_->Header->Table->SetTrans(trans_);
  curDocuPage_->Footer->Table->SetTrans(trans_);
  firstPage_ = true;

  BuildHeader(true);
  BuildHeader(false);
  BuildFooter(true);
  BuildFooter(false);
  hdrBuildMode_ = 5;
  // Done after the hooks have run, so margins they set are the ones that count. Paper 29.7 cm high
  // with margins of 2 and 1.5 leaves 26.2.
  rec_.PrintHeight -= rec_.Settings.OTMARGIN + rec_.Settings.OBMARGIN;

  SetMode(dmHeader);
  SelectHeader(true);
  rec_.CurPageIdx = rec_.CurLineIdx = rec_.CurCodeIdx = 0;
  SetMode(dmBody);
  curPage_ = curDocuPage_->Page.get();
  curPage_->Height_Page = rec_.PrintHeight - formHeader_->Page->Height_Page - normFooter_->Page->Height_Page;
  curFooter_->Page->Height_Page = formFooter_->Page->Height_Page;
  curLine_ = curPage_->GetLine(0);
  // Line spacing counts in sixths of an inch: 1 puts the first base line at about 0.423 cm, 1.5 at
  // 0.635 cm.
  curLine_->Rec().PosFromTop = rec_.Settings.LINESPACE * 2.54 / 6;
  curLine_->Rec().LineSpace = rec_.Settings.LINESPACE;
}

// Points the current page, line and table at a new definition, lets the hook write into it, then
// measures it. Only the table and the largest ascent and descent are put back here; the caller has
// to set page, line and mode for whatever follows.
void TDocuObj::BuildHeader(bool isForm) {
  auto def = std::make_unique<THeaderObj>();
  def->Table->SetTrans(trans_);
  TPageObj* page = def->Page.get();
  const TTableObj* defTable = def->Table.get();
  (isForm ? formHeader_ : normHeader_) = std::move(def);
  SetMode(dmHeader);
  const double savedAscent = maxAscent_, savedDescent = maxDescent_;
  rec_.CurPageIdx = rec_.CurLineIdx = rec_.CurCodeIdx = 0;
  // SetMode does nothing for the second header, since the mode is already dmHeader, so the
  // position is zeroed here.
  curY_ = 0;
  curPage_ = page;
  TTableObj* previous = curTable_;
  // The hook works on a table owned by the run, not on the definition's own, so a pointer kept to
  // it does not depend on the definition's lifetime.
  curTable_ = NewTable(defTable);
  curLine_ = page->GetLine(0);
  curLine_->Rec().PosFromTop = rec_.Settings.LINESPACE * 2.54 / 6;
  curLine_->Rec().LineSpace = rec_.Settings.LINESPACE;
  hdrBuildMode_ = isForm ? 1 : 2;
  DoGetHeader(isForm);
  double height = 0;
  const TDivCalcObj calc;
  for (std::int32_t i = 0; i < page->LineCount(); ++i) {
    const TLineObj& line = *page->GetLine(static_cast<std::uint16_t>(i));
    // A text ending in a line end leaves an empty line behind it, which must not add height: two
    // lines of 0.5 cm and an empty last one give 1.0. Empty lines further up do count.
    if (i == page->LineCount() - 1 && calc.HasNoText(line, 1)) break;
    height += line.Rec().Height_Line;
  }
  page->Height_Page = height;
  curTable_ = previous;
  maxAscent_ = savedAscent;
  maxDescent_ = savedDescent;
}

// Works like BuildHeader, except that the height comes from MeasurePage and not from adding up
// line heights here.
void TDocuObj::BuildFooter(bool isForm) {
  auto def = std::make_unique<TFooterObj>();
  def->Table->SetTrans(trans_);
  TPageObj* page = def->Page.get();
  const TTableObj* defTable = def->Table.get();
  (isForm ? formFooter_ : normFooter_) = std::move(def);
  SetMode(dmFooter);
  const double savedAscent = maxAscent_, savedDescent = maxDescent_;
  rec_.CurPageIdx = rec_.CurLineIdx = rec_.CurCodeIdx = 0;
  curY_ = 0;
  curPage_ = page;
  TTableObj* previous = curTable_;
  curTable_ = NewTable(defTable);
  curLine_ = page->GetLine(0);
  curLine_->Rec().PosFromTop = rec_.Settings.LINESPACE * 2.54 / 6;
  curLine_->Rec().LineSpace = rec_.Settings.LINESPACE;
  hdrBuildMode_ = isForm ? 3 : 4;
  DoGetFooter(isForm);
  page->Height_Page = MeasurePage(*page);
  curTable_ = previous;
  maxAscent_ = savedAscent;
  maxDescent_ = savedDescent;
}

// Runs on a page's copy, never on the definition, so the hook is asked again for each copy and can
// answer differently.
void TDocuObj::ResolveUserCode1(TPageObj& page, std::uint8_t which) {
  for (std::int32_t l = 0; l < page.LineCount(); ++l) {
    TLineObj& line = *page.GetLine(static_cast<std::uint16_t>(l));
    for (std::int32_t i = 0; i < line.CodeCount(); ++i) {
      const auto* code = dynamic_cast<const TCodeTxtObj*>(line.GetCode(static_cast<std::uint16_t>(i)));
      if (code == nullptr || code->GetKind() != tkUSERCODE1) continue;
      // Copied out first, because SetCode replaces the object that code points to. One code takes
      // the place of one, so the loop index stays right.
      std::string text = code->GetText();
      DoGetUserCode1(which, text);
      line.SetCode(static_cast<std::uint16_t>(i), std::make_unique<TCodeStrObj>(0, std::move(text)));
    }
  }
}

// A missing definition gives an empty header, so the caller never receives null. The clone is
// bound to the current mapping before its user codes are resolved.
std::unique_ptr<THeaderObj> TDocuObj::CopyHeader(std::uint8_t which) {
  const THeaderObj* def = which == 0 ? formHeader_.get() : normHeader_.get();
  auto copy = def != nullptr ? base::CloneAs(*def) : std::make_unique<THeaderObj>();
  copy->Table->SetTrans(trans_);
  ResolveUserCode1(*copy->Page, which);
  return copy;
}

std::unique_ptr<TFooterObj> TDocuObj::CopyFooter(std::uint8_t which) {
  // Here 3 is the form footer and 2 the normal one, as the user code hook expects. hdrBuildMode_
  // numbers the footers differently, 3 and 4, so the two values cannot be exchanged.
  const TFooterObj* def = which == 3 ? formFooter_.get() : normFooter_.get();
  auto copy = def != nullptr ? base::CloneAs(*def) : std::make_unique<TFooterObj>();
  copy->Table->SetTrans(trans_);
  ResolveUserCode1(*copy->Page, which);
  return copy;
}

// Replacing the header destroys the old one, so curHeader_ has to be set again in the same step.
void TDocuObj::SelectHeader(bool isForm) {
  curDocuPage_->Header = CopyHeader(isForm ? 0 : 1);
  curHeader_ = curDocuPage_->Header.get();
}

void TDocuObj::SelectFooter(bool isForm) {
  curDocuPage_->Footer = CopyFooter(isForm ? 3 : 2);
  curFooter_ = curDocuPage_->Footer.get();
}

// Any index outside the existing pages gives null, which callers have to test for.
TDocuPageObj* TDocuObj::GetDocuPage(std::int32_t index) const {
  return index >= 0 && index < GetPageCount() ? docuPages_[static_cast<std::size_t>(index)].get() : nullptr;
}

double TDocuObj::GetPageWidth() const {
  // Before a run has bound a mapping the paper is unknown and the width is reported as 0.
  if (trans_ == nullptr) return 0;
  TDeviceSizeRec paper;
  trans_->GetPaperMetrics(paper);
  return paper.WidthCm;
}

double TDocuObj::GetPageHeight() const {
  if (trans_ == nullptr) return 0;
  TDeviceSizeRec paper;
  trans_->GetPaperMetrics(paper);
  return paper.HeightCm;
}

// ---- measuring helpers

double TDocuObj::TextWidth(const std::string& text) {
  return trans_ != nullptr ? trans_->TextWidthCm(text, rec_.Settings.FONTSIZE, building_) : 0;
}

// Changes the settings and the output font without recording codes, unlike ApplySettings. A replay
// of the line will therefore not see the change.
void TDocuObj::ApplySettingsRec(const TSettingsRec& settings) {
  rec_.Settings = settings;
  if (trans_ != nullptr) ApplySettingsFont(settings, *trans_, trans_->OutputCanvas().Font());
}

// Measures the font now on the output canvas, so a font change must reach the canvas first.
// Without a mapping both arguments stay untouched.
bool TDocuObj::CurrentFontExtents(double& ascent, double& descent) {
  return trans_ != nullptr && trans_->FontExtentsCm(ascent, descent);
}

// Without zeroOnly the maxima start from the current font, so a line has a height before any text
// or font change. If the font cannot be measured they stay 0.
void TDocuObj::ResetMetrics(bool zeroOnly) {
  maxAscent_ = maxDescent_ = 0;
  if (zeroOnly) return;
  double a = 0, d = 0;
  if (CurrentFontExtents(a, d)) {
    maxAscent_ = a;
    maxDescent_ = d;
  }
}

// Mode 1 replaces the maxima, modes 0 and 2 only raise them. With a largest ascent of 0.35, a font
// of 0.50 gives 0.50, and going back to the small font keeps 0.50 except in mode 1.
void TDocuObj::UpdateMetrics() {
  double a = 0, d = 0;
  if (!CurrentFontExtents(a, d)) return;
  if (metricsMode_ == 1) {
    maxAscent_ = a;
    maxDescent_ = d;
  } else if (metricsMode_ == 0 || metricsMode_ == 2) {
    maxAscent_ = std::max(maxAscent_, a);
    maxDescent_ = std::max(maxDescent_, d);
  }
}

// ---- recording

TCodeBaseObj* TDocuObj::AddCode(std::unique_ptr<TCodeBaseObj> code) {
  // Null tells the caller that nothing was recorded and the code was discarded; a result other
  // than null also proves that curLine_ can be used.
  if (!building_ || curLine_ == nullptr) return nullptr;
  TCodeBaseObj* added = code.get();
  rec_.CurCodeIdx = static_cast<std::uint16_t>(curLine_->AddCode(std::move(code)));
  return added;
}

void TDocuObj::AddTextRun(std::string text) { AddCode(std::make_unique<TCodeStrObj>(0, std::move(text))); }

void TDocuObj::SetOutputFontStyle(std::uint8_t bit, bool on) {
  if (trans_ == nullptr) return;
  TDevFont& font = trans_->OutputCanvas().Font();
  if (on) font.Style |= bit;
  else font.Style &= static_cast<std::uint8_t>(~bit);
  UpdateMetrics();
}

// The setting changes even when no run is being built; only the code and the correction of the
// line depend on recording.
void TDocuObj::SetLineSpace(double value) {
  if (value == rec_.Settings.LINESPACE && !forceCodes_) return;
  rec_.Settings.LINESPACE = value;
  if (AddCode(std::make_unique<TCodeDoubleObj>(dkLINESPACE, value)) == nullptr) return;
  TLineRec& line = curLine_->Rec();
  // Only a spacing code that is the first code of its line changes that line. Going from 1 to 1.5
  // moves a base line at 0.423 cm to 0.635. A spacing of 0 skips the scaling, which would divide
  // by it.
  if (curLine_->CodeCount() == 1 && value != line.LineSpace) {
    if (line.LineSpace > 0) line.PosFromTop *= value / line.LineSpace;
    line.LineSpace = value;
    line.HasLineSpaceCode = true;
  }
}

// Recorded even when the name is unchanged, unlike margins and line spacing. The canvas font is
// changed before UpdateMetrics, which measures whatever is on the canvas.
void TDocuObj::SetFontName(const std::string& name) {
  rec_.Settings.FONTNAME = name;
  AddCode(std::make_unique<TCodeTxtObj>(tkFONTNAME, name));
  if (trans_ == nullptr) return;
  trans_->OutputCanvas().Font().Name = name;
  UpdateMetrics();
}

void TDocuObj::SetFontSize(std::int32_t size) {
  rec_.Settings.FONTSIZE = size;
  AddCode(std::make_unique<TCodeIntegerObj>(ikFONTSIZE, size));
  if (trans_ == nullptr) return;
  // The mapping converts the size for its device, so the font's height is not set directly here.
  trans_->SizeFont(trans_->OutputCanvas().Font(), size);
  UpdateMetrics();
}

void TDocuObj::SetFontBold(bool on) {
  rec_.Settings.BOLD = on;
  AddCode(std::make_unique<TCodeBooleanObj>(bkBOLD, on));
  SetOutputFontStyle(fsBold, on);
}

void TDocuObj::SetFontItalic(bool on) {
  rec_.Settings.ITALIC = on;
  AddCode(std::make_unique<TCodeBooleanObj>(bkITALIC, on));
  SetOutputFontStyle(fsItalic, on);
}

void TDocuObj::SetFontUnderline(bool on) {
  rec_.Settings.UNDERLINE = on;
  AddCode(std::make_unique<TCodeBooleanObj>(bkUNDERLINE, on));
  SetOutputFontStyle(fsUnderline, on);
}

void TDocuObj::SetFontStrikeOut(bool on) {
  rec_.Settings.STRIKEOUT = on;
  AddCode(std::make_unique<TCodeBooleanObj>(bkSTRIKEOUT, on));
  SetOutputFontStyle(fsStrikeOut, on);
}

// Colour has no influence on ascent or descent, so neither the output font nor the line maxima are
// touched.
void TDocuObj::SetFontColor(COLORREF color) {
  rec_.Settings.FONTCOLOR = color;
  AddCode(std::make_unique<TCodeLongIntObj>(lkFONTCOLOR, static_cast<std::int32_t>(color)));
}

// The field is a reference into the current settings and takes the new value even when AddCode
// discards the code. With forceCodes_ set, an equal value is recorded too.
void TDocuObj::SetMarginField(double& field, double value, std::uint8_t kind) {
  if (value == field && !forceCodes_) return;
  field = value;
  AddCode(std::make_unique<TCodeDoubleObj>(kind, value));
}

void TDocuObj::SetTopMargin(double value) { SetMarginField(rec_.Settings.OTMARGIN, value, dkTMARGIN); }
void TDocuObj::SetBotMargin(double value) { SetMarginField(rec_.Settings.OBMARGIN, value, dkBMARGIN); }
void TDocuObj::SetLeftMargin(double value) { SetMarginField(rec_.Settings.OLMARGIN, value, dkLMARGIN); }
void TDocuObj::SetRightMargin(double value) { SetMarginField(rec_.Settings.ORMARGIN, value, dkRMARGIN); }

void TDocuObj::SetPrintOrient(std::uint8_t orient) {
  if (orient == rec_.Settings.ORIENT && !forceCodes_) return;
  rec_.Settings.ORIENT = orient;
  AddCode(std::make_unique<TCodeBooleanObj>(bkPORTRAIT, orient == kOrientPortrait));
  // The printer cannot be turned in the middle of a job.
  if (!KWPrinter().Printing())
    KWPrinter().SetOrientation(orient == kOrientPortrait ? TPrinterOrientation::poPortrait
                                                         : TPrinterOrientation::poLandscape);
}

// Feeds the height of plain lines: with 0.8, an ascent and descent of 0.4 cm together give a line
// of 0.72 cm.
void TDocuObj::SetExtLead(double value) {
  if (value == rec_.ExtLead) return;
  rec_.ExtLead = value;
  AddCode(std::make_unique<TCodeDoubleObj>(dkEXTLEAD, value));
}

void TDocuObj::ApplySettings(const TSettingsRec& s) {
  SetLineSpace(s.LINESPACE);
  SetLeftMargin(s.OLMARGIN);
  SetRightMargin(s.ORMARGIN);
  SetTopMargin(s.OTMARGIN);
  SetBotMargin(s.OBMARGIN);
  // The indents have no setter and no code of their own here, so they are copied straight into the
  // settings.
  rec_.Settings.LeftIndent = s.LeftIndent;
  rec_.Settings.RightIndent = s.RightIndent;
  SetFontName(s.FONTNAME);
  SetFontSize(s.FONTSIZE);
  SetFontBold(s.BOLD);
  SetFontItalic(s.ITALIC);
  SetFontUnderline(s.UNDERLINE);
  SetFontStrikeOut(s.STRIKEOUT);
  SetFontColor(s.FONTCOLOR);
  // During a print job the orientation is left out entirely, so neither the setting nor a code
  // changes.
  if (!KWPrinter().Printing()) SetPrintOrient(s.ORIENT);
}

// Stores plain pointers to the current line and page, so both must still exist when RestoreState
// runs. The current table and the ascent and descent maxima are not included.
void TDocuObj::SaveState(TStatusRec& status) const {
  status.Settings = rec_.Settings;
  status.CurPageIdx = rec_.CurPageIdx;
  status.CurLineIdx = rec_.CurLineIdx;
  status.CurCodeIdx = rec_.CurCodeIdx;
  status.Mode = rec_.Mode;
  status.CurCellCol = rec_.CurCellCol;
  status.ExtLead = rec_.ExtLead;
  status.CurLine = curLine_;
  status.CurPage = curPage_;
  status.CurY = curY_;
}

// Writes the mode directly and takes curY_ from the saved state, and the settings come back
// without codes. A caller that needs them in the recorded line must follow with ApplySettings.
void TDocuObj::RestoreState(const TStatusRec& status) {
  rec_.CurPageIdx = status.CurPageIdx;
  rec_.CurLineIdx = status.CurLineIdx;
  rec_.CurCodeIdx = status.CurCodeIdx;
  rec_.Mode = status.Mode;
  rec_.CurCellCol = status.CurCellCol;
  rec_.ExtLead = status.ExtLead;
  curLine_ = status.CurLine;
  curPage_ = status.CurPage;
  curY_ = status.CurY;
  ApplySettingsRec(status.Settings);
}

// ---- writing

void TDocuObj::WriteText(const std::string& text) {
  // Splits the text at each hash sign. "A#Bx#b" records the run A, bold on, the run x, bold off
  // and a final empty run; an empty text still records one empty run.
  std::size_t pos = 0;
  while (true) {
    const std::size_t hash = text.find('#', pos);
    // A hash sign at the very end has no letter after it and is printed as it is, so "50#" stays
    // "50#".
    if (hash == std::string::npos || hash + 1 == text.size()) {
      AddTextRun(text.substr(pos));
      break;
    }
    AddTextRun(text.substr(pos, hash - pos));
    std::size_t next = hash + 1;
    // Reads a whole UTF-8 character, so an unknown code with a character of several bytes is
    // written back unbroken by the default case.
    const char32_t code = platform::utf8Next(text, next);
    const std::string codeText = text.substr(hash, next - hash);
    pos = next;
    switch (code) {
      case U'#': AddTextRun("#"); break;
      case U'B': SetFontBold(true); break;
      case U'b': SetFontBold(false); break;
      case U'I': SetFontItalic(true); break;
      case U'i': SetFontItalic(false); break;
      case U'U': SetFontUnderline(true); break;
      case U'u': SetFontUnderline(false); break;
      case U'O': SetFontStrikeOut(true); break;
      case U'o': SetFontStrikeOut(false); break;
      case U'T': AddTab(); break;
      // These two codes are swallowed without leaving text or a code in the line.
      case U'(':
      case U'[': break;
      default: AddTextRun(codeText); break;
    }
  }
  // From here a font change can raise the line's height but not lower it, since text already
  // stands in it.
  metricsMode_ = 2;
}

void TDocuObj::AddTab() { AddCode(std::make_unique<TCodeSingObj>(skTAB)); }

void TDocuObj::AddUserCode(bool isCode1, const std::string& text) {
  AddCode(std::make_unique<TCodeTxtObj>(isCode1 ? tkUSERCODE1 : tkUSERCODE2, text));
}

void TDocuObj::AddTableUserCode(bool isCode1, const std::string& text) {
  AddCode(std::make_unique<TCodeTxtObj>(isCode1 ? tkTBLUSERCODE1 : tkTBLUSERCODE2, text));
}

// The line gets its own copy, while curTab_ keeps the caller's pointer, even when nothing was
// recorded. The caller's table must therefore stay alive as long as it is current.
void TDocuObj::SetTabulator(TCodeTabObj* tab) {
  if (tab == nullptr) return;
  if (AddCode(base::CloneAs(*tab)) != nullptr) curLine_->Rec().HasTabCode = true;
  curTab_ = tab;
}

void TDocuObj::SetTableDef(TTableObj* table) {
  if (table == nullptr) return;
  if (AddCode(base::CloneAs(*table)) != nullptr) curLine_->Rec().HasTableCode = true;
  SetCurTable(table);
}

void TDocuObj::SetCurTable(TTableObj* table) {
  curTable_ = table;
  if (table != nullptr && trans_ != nullptr) table->SetTrans(trans_);
}

void TDocuObj::SetTableOn(bool on) {
  if (on == tableOn_ && !forceCodes_) return;
  rec_.HeadDefState = on ? hdTableOn : hdNormal;
  // tableOn_ has not changed yet, so a switch made before building can be repeated later and will
  // then be recorded.
  if (!building_) return;
  AddCode(std::make_unique<TCodeBooleanObj>(bkTABLEON, on));
  if (curLine_ != nullptr) curLine_->Rec().IsTableOn = on;
  tableOn_ = on;
}

// Remembers the column for EndCell. A column not found in the current table still gets its cell
// code, only without the no-wrap mark.
void TDocuObj::BeginCell(std::int16_t col) {
  rec_.CurCellCol = col;
  AddCode(std::make_unique<TCodeIntegerObj>(ikBEGINCELL, col));
  const TCellObj* cell = curTable_ != nullptr ? curTable_->FindCell(col) : nullptr;
  if (cell != nullptr && !cell->GetCellWrapOn()) AddCode(std::make_unique<TCodeSingObj>(skCELLNOWRAP));
}

void TDocuObj::AddCellText(std::int16_t col, const std::string& text) {
  AddCode(std::make_unique<TCodeIntegerObj>(ikBEGINCELL, col));
  // A negative column turns into a large number, -1 into 65535, and so fails the count test below
  // instead of indexing before the first cell.
  const auto index = static_cast<std::uint16_t>(col);
  if (curTable_ != nullptr && index < curTable_->GetCellCount() && !curTable_->GetCell(index).GetCellWrapOn())
    AddCode(std::make_unique<TCodeSingObj>(skCELLNOWRAP));
  WriteText(text);
  AddCode(std::make_unique<TCodeIntegerObj>(ikENDCELL, col));
}

void TDocuObj::EndCell() {
  AddCode(std::make_unique<TCodeIntegerObj>(ikENDCELL, rec_.CurCellCol));
  rec_.CurCellCol = -1;
}

// ---- table heads

void TDocuObj::BeginTableHeadDef() {
  if (oTblHeadCount_ != 0) ShowPrtWarning("BeginTableHeadDef: OTblHeadCount=" + std::to_string(oTblHeadCount_));
  oTblHeadCount_ = 1;
  // A second begin inside a definition stops here, so it cannot overwrite the saved table and
  // position of the outer text.
  if (rec_.HeadDefState != hdNormal && rec_.HeadDefState != hdTableOn) return;
  savedTable_ = curTable_;
  curTable_ = NewTable(nullptr);
  rec_.SavedHeadDefState = rec_.HeadDefState;
  rec_.HeadDefState = hdDefining;
  savedTblHead_ = std::move(curTblHead_);
  curTblHead_ = std::make_unique<TTblHeadObj>();
  // Has to come before the indexes are zeroed and the pointers move to the head's page, or the way
  // back to the text would be lost.
  SaveState(rec_.Status);
  rec_.CurPageIdx = rec_.CurLineIdx = rec_.CurCodeIdx = 0;
  curPage_ = curTblHead_->Page.get();
  curLine_ = curPage_->GetLine(0);
  curY_ = 0;
}

void TDocuObj::EndTableHeadDef() {
  if (oTblHeadCount_ != 1) ShowPrtWarning("EndTableHeadDef: OTblHeadCount=" + std::to_string(oTblHeadCount_));
  oTblHeadCount_ = 0;
  if (rec_.HeadDefState != hdDefining) return;
  if (blockStruct_->AnyOpen()) blockStruct_->Current().TableHead = base::CloneAs(*curTblHead_);
  TPageObj& head = *curTblHead_->Page;
  // If the first line holds a settings record, its values are also inserted as single codes at the
  // front of that line.
  if (TLineObj* first = head.GetLine(0); first != nullptr && first->CodeCount() > 0) {
    const std::int32_t lead = first->FindSettingsLead();
    if (lead >= 0) {
      const auto& settings = static_cast<const TSettingsObj&>(*first->GetSpecObj(static_cast<std::uint16_t>(lead)));
      first->InsertCodesOf(*settings.GetAllCodes(true), 0, true);
    }
  }
  if (TLineObj* last = head.LastLine(); last != nullptr) {
    // The last line was never closed by a line end, so it is measured now; an empty one is removed
    // so that it adds no height to the head.
    if (last->CodeCount() > 0) {
      curLine_ = last;
      MeasureCurrentLine(true);
    } else {
      head.DeleteLine(static_cast<std::uint16_t>(head.LineCount() - 1));
    }
  }
  head.Height_Page = MeasurePage(head);
  // Marks each line as part of a table head. It runs last, so the mark stands in front of the
  // settings codes inserted above.
  for (std::int32_t i = 0; i < head.LineCount(); ++i)
    head.GetLine(static_cast<std::uint16_t>(i))->InsertCode(0, std::make_unique<TCodeSingObj>(skTBLHEAD), true);
  // Returns the pointers to the text first, so that the codes that follow land there and not in
  // the head. The font settings are then recorded again; margins and line spacing already match
  // and are recorded only with forceCodes_.
  RestoreState(rec_.Status);
  ApplySettings(rec_.Status.Settings);
  AddCode(base::CloneAs(*curTblHead_));
  savedTblHead_.reset();
  rec_.HeadDefState = rec_.SavedHeadDefState;
  rec_.SavedHeadDefState = hdNormal;
  curTable_ = savedTable_;
  lineTable_ = curTable_;
}

// ---- blocks

void TDocuObj::StartBlock(const std::string& name, std::uint8_t kind) {
  if (!building_) return;
  TBlockObj& block = blockStruct_->BeginBlock(name, kind, rec_.ExtLead, rec_.Settings);
  block.Table = curTable_ != nullptr ? base::CloneAs(*curTable_) : std::make_unique<TTableObj>();
  block.BlockPage = std::make_unique<TPageObj>();
  // A new page comes with a line of its own, which makes way for the line moved in below.
  block.BlockPage->DeleteLine(0);
  block.Started = true;

  // The current line moves into the block.
  std::int32_t index = curPage_->IndexOfLine(curLine_);
  std::unique_ptr<TLineObj> moved;
  if (index >= 0) {
    moved = curPage_->TakeLine(static_cast<std::uint16_t>(index));
  } else {
    // The current line may belong to no page after a page break. It then counts as standing just
    // past the page's last line.
    moved = looseLine_ ? std::move(looseLine_) : std::make_unique<TLineObj>();
    index = curPage_->LineCount();
  }
  TLineObj* line = moved.get();
  block.BlockPage->AppendLine(std::move(moved));
  block.AfterParLinNr = index - 1;
  block.StartPageIdx = rec_.CurPageIdx;
  // The index is unsigned, so 0 is kept at 0 instead of wrapping round to 65535.
  block.StartLineIdx = static_cast<std::uint16_t>(rec_.CurLineIdx > 0 ? rec_.CurLineIdx - 1 : 0);
  block.StartCodeIdx = rec_.CurCodeIdx;
  block.StartLine = index > 0 ? curPage_->GetLine(static_cast<std::uint16_t>(index - 1)) : nullptr;
  block.ParentPage = curPage_;
  block.PrevLineMetrics = {0, 0, 0};
  if (index >= 2) {
    const TLineObj& beforeLast = *curPage_->GetLine(static_cast<std::uint16_t>(index - 2));
    block.PrevLineMetrics = {beforeLast.Rec().PosFromTop, beforeLast.Rec().MaxDescent, LineBottom(beforeLast)};
  }

  rec_.CurPageIdx = rec_.CurLineIdx = rec_.CurCodeIdx = 0;
  curPage_ = block.BlockPage.get();
  curLine_ = line;
  // Zeroed by hand because in a nested block the mode is already dmBlock and SetMode would leave
  // the position alone.
  curY_ = 0;
  ResetMetrics(false);
  SetMode(dmBlock);
}

void TDocuObj::EndBlock(std::uint8_t action) {
  if (!building_ || !blockStruct_->AnyOpen()) return;
  TBlockObj& block = blockStruct_->Current();
  TidyBlockPage(block);
  // Writing returns to the place saved by StartBlock before any placing starts, so PlaceBlockTree
  // works on the parent page.
  rec_.CurPageIdx = block.StartPageIdx;
  rec_.CurLineIdx = block.StartLineIdx;
  rec_.CurCodeIdx = block.StartCodeIdx;
  curLine_ = block.StartLine;
  curPage_ = block.ParentPage;
  curY_ = block.PrevLineMetrics[2];
  // Blocks are placed only when the block structure reports that it is time, so the end of a block
  // does not always put lines on the page.
  if (blockStruct_->EndBlock(action, rec_.Settings, rec_.ExtLead)) PlaceBlockTree();
  NewLine();
}

// ---- debug output

void TDocuObj::WriteDebug(std::ostream& f) const {
  // The rule is as long as its title: "PAGE 0 - section" gets 16 dashes.
  auto title = [&](const std::string& text) { f << text << '\n' << Underline(text.size()) << '\n'; };
  f << '\n';
  title("DOCUMENT");
  f << '\n';
  title("ANALYSE-section");
  TAnalyseObj analyse;
  // The analysis takes a document it may change, so the const is cast away; the document itself
  // must not be a const object.
  analyse.Analyse(const_cast<TDocuObj&>(*this));
  analyse.WriteTxt(f, 3);
  title("GENEREL INFO-section");
  const std::string in(3, ' ');
  f << in << "  FILENAME        =" << rec_.FileName << '\n';
  f << in << "  PRINTHEIGHT     =" << base::FormatReal(10, 3, false, rec_.PrintHeight) << '\n';
  f << in << "  ODOUBLECELLLINES=" << oDoubleCellLines_ << '\n';
  f << in << "  ONROFLINETO     =" << oNrOfLineTo_ << '\n';
  WriteSettingsTxt(f, rec_.Settings, 3);
  title("CODE - section");
  // Pointers to the common base let one loop write all four; a definition not yet built shows only
  // its label.
  const std::pair<const char*, const TSingDocuObj*> defs[] = {{"<*** FORMHEADER ***>", formHeader_.get()},
                                                              {"<*** NORMHEADER ***>", normHeader_.get()},
                                                              {"<*** FORMFOOTER ***>", formFooter_.get()},
                                                              {"<*** NORMFOOTER ***>", normFooter_.get()}};
  for (const auto& [label, def] : defs) {
    f << label << '\n';
    if (def != nullptr) def->WriteDocTxt(f, 3);
  }
  for (std::size_t i = 0; i < docuPages_.size(); ++i) {
    f << '\n';
    title("PAGE " + std::to_string(i) + " - section");
    docuPages_[i]->WriteDocTxt(f, 3);
  }
  title("BLOCKSTRUCT - section");
  blockStruct_->WriteTxt(f, 0);
}

void TDocuObj::WriteDebugFile(const std::string& fileName) const {
  // The whole dump is collected in memory first and then handed over in one piece.
  std::ostringstream f;
  WriteDebug(f);
  WriteDebugText(DebugFilePath(fileName), f.str());
}

}  // namespace quarel::print
