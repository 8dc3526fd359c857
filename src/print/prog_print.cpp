/*
 * Runs print jobs and previews for one component that wraps a document object. A run goes through
 * BeginDocument, the OnCreatePrint handler, which writes the content through the forwarding
 * methods, and EndDocument; Print then draws the pages, while a preview leaves the built document
 * for page-by-page rendering. The document's callbacks find their component through one shared
 * pointer, set when a run begins. Margins and orientation live in the component between runs and
 * in the document while a run is open, and built_ tells whether the document holds a usable
 * result. Failures reset this state before the exception travels on.
 */
#include "print/prog_print.h"

#include "base/texts.h"
#include "platform/application.h"
#include "platform/codec.h"
#include "platform/user_interaction.h"
#include "print/kw_printer.h"
#include "print/prt_glo.h"

namespace quarel::print {
namespace {

// One pointer for the whole program: the component whose run began last. EndDocument leaves it
// set, and only the destructor of that same component clears it, so callers must check for null.
TProgPrint*& Hook() {
  static TProgPrint* hook = nullptr;
  return hook;
}

// The hourglass while the component works; the previous cursor comes back however the work ends.
class TBusyCursor {
 public:
  TBusyCursor() { platform::userInteraction().setBusy(true); }
  ~TBusyCursor() { platform::userInteraction().setBusy(false); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// Any value other than poPortrait becomes landscape; OrientOf treats unknown bytes the same way.
std::uint8_t OrientByte(TPrinterOrientation o) {
  return o == TPrinterOrientation::poPortrait ? kOrientPortrait : kOrientLandscape;
}

TPrinterOrientation OrientOf(std::uint8_t b) {
  return b == kOrientPortrait ? TPrinterOrientation::poPortrait : TPrinterOrientation::poLandscape;
}

}  // namespace

// The general message comes first, then a blank line and the exception's own reason; with an empty
// reason the general message stands alone.
std::string PrintFailureText(const std::exception& e) {
  std::string text = kMsgPrintFailed;
  if (const std::string reason = base::StrBeforeNul(e.what()); !reason.empty()) text += "\n\n" + reason;
  return text;
}

// ---- the linked components

TTabPrint0::~TTabPrint0() {
  // The comparison matters when another tabulator has been linked since: destroying the replaced
  // one must not unlink its successor. The table and viewer destructors follow the same rule.
  if (Owner != nullptr && Owner->GetTabulator() == this) Owner->SetTabulator(nullptr);
}

TTablePrint0::~TTablePrint0() {
  if (Owner != nullptr && Owner->GetTable() == this) Owner->SetTable(nullptr);
}

TViewPrint0::~TViewPrint0() {
  if (Owner != nullptr && Owner->GetViewer() == this) Owner->SetViewer(nullptr);
}

// ---- TShellDocuObj

void TShellDocuObj::DoGetHeader(bool isFormHeader) {
  if (TProgPrint* p = TProgPrint::HookProgPrint(); p != nullptr && p->OnGetHeader) p->OnGetHeader(*p, isFormHeader);
}

void TShellDocuObj::DoGetFooter(bool isFormFooter) {
  if (TProgPrint* p = TProgPrint::HookProgPrint(); p != nullptr && p->OnGetFooter) p->OnGetFooter(*p, isFormFooter);
}

void TShellDocuObj::DoGetUserCode1(std::uint8_t mode, std::string& codeStr) {
  // Without a component or a handler, codeStr keeps the value the caller gave it.
  if (TProgPrint* p = TProgPrint::HookProgPrint(); p != nullptr && p->OnGetUserCode1) p->OnGetUserCode1(*p, mode, codeStr);
}

void TShellDocuObj::DoGetUserCode2(std::uint8_t mode, std::uint16_t page, std::uint16_t totPages,
                                   std::string& codeStr) {
  if (TProgPrint* p = TProgPrint::HookProgPrint(); p != nullptr && p->OnGetUserCode2)
    p->OnGetUserCode2(*p, mode, page, totPages, codeStr);
}

void TShellDocuObj::DoGetTableCode1(std::uint8_t mode, std::string& codeStr) {
  TProgPrint* p = TProgPrint::HookProgPrint();
  // This handler belongs to the linked table, not to the component, so a missing table also leaves
  // codeStr as it was.
  if (p == nullptr || p->GetTable() == nullptr || !p->GetTable()->OnGetTableCode1) return;
  p->GetTable()->OnGetTableCode1(*p, mode, codeStr);
}

void TShellDocuObj::IsStringANumber(const std::string& s, bool& isNumber) {
  TProgPrint* p = TProgPrint::HookProgPrint();
  // A handler replaces the base class's number test completely; the base test is used only when
  // there is none.
  if (p != nullptr && p->OnIsStringANumber)
    p->OnIsStringANumber(*p, s, isNumber);
  else
    TDocuObj::IsStringANumber(s, isNumber);
}

// ---- TProgPrint

TProgPrint* TProgPrint::HookProgPrint() { return Hook(); }

TProgPrint::TProgPrint() : document_(std::make_unique<TShellDocuObj>()) {}

TProgPrint::~TProgPrint() {
  if (Hook() == this) Hook() = nullptr;
  if (EngineContext().CurrentComponent == this) EngineContext().CurrentComponent = nullptr;
  // The linked objects can outlive the component. Clearing Owner keeps their destructors from
  // calling back into it, and the table also gives up the document's table that BeginDocument
  // handed to it.
  if (table_ != nullptr) {
    table_->SetTable(nullptr);
    table_->Owner = nullptr;
  }
  if (viewer_ != nullptr) viewer_->Owner = nullptr;
  if (tabulator_ != nullptr) tabulator_->Owner = nullptr;
  // The document goes before trans_, because StartDocument gave it a plain pointer to that object.
  document_.reset();
  trans_.reset();
}

void TProgPrint::SetTabulator(TTabPrint0* tabulator) {
  tabulator_ = tabulator;
  if (tabulator != nullptr) tabulator->Owner = this;
}

void TProgPrint::SetTable(TTablePrint0* table) {
  table_ = table;
  if (table != nullptr) table->Owner = this;
}

void TProgPrint::SetViewer(TViewPrint0* viewer) {
  viewer_ = viewer;
  if (viewer != nullptr) viewer->Owner = this;
}

void TProgPrint::SetPrtDebugFile(const std::string& fileName) {
  prtDebugFile_ = platform::utf8Truncate(fileName, kMaxDebugFileChars);
}

// ---- layout properties

void TProgPrint::SetLineSpace(double value) {
  // Pending tabulator and table definitions must reach the document before this change, so that
  // they take effect in the order in which the caller made them.
  ApplyPending();
  if (value == document_->GetLineSpace()) return;
  document_->SetLineSpace(value);
}

// While a run is open the document holds the current value; otherwise the component's own field
// does. The setters compare with this same source, so an unchanged value has no effect.
double TProgPrint::GetTopMargin() const { return RunOpen() ? document_->GetTopMargin() : topMargin_; }
double TProgPrint::GetBotMargin() const { return RunOpen() ? document_->GetBotMargin() : botMargin_; }
double TProgPrint::GetLeftMargin() const { return RunOpen() ? document_->GetLeftMargin() : leftMargin_; }
double TProgPrint::GetRightMargin() const { return RunOpen() ? document_->GetRightMargin() : rightMargin_; }

TPrinterOrientation TProgPrint::GetPrintOrient() const {
  return RunOpen() ? OrientOf(document_->GetPrintOrient()) : printOrient_;
}

void TProgPrint::SetTopMargin(double value) {
  if (value == GetTopMargin()) return;
  // Outside a run the value is only stored, and the document is not touched.
  if (!RunOpen()) {
    topMargin_ = value;
    return;
  }
  document_->SetTopMargin(value);
  if (building_) ApplyPending();
}

void TProgPrint::SetBotMargin(double value) {
  if (value == GetBotMargin()) return;
  if (!RunOpen()) {
    botMargin_ = value;
    return;
  }
  document_->SetBotMargin(value);
  if (building_) ApplyPending();
}

void TProgPrint::SetLeftMargin(double value) {
  if (value == GetLeftMargin()) return;
  if (!RunOpen()) {
    leftMargin_ = value;
    return;
  }
  document_->SetLeftMargin(value);
  if (building_) ApplyPending();
}

void TProgPrint::SetRightMargin(double value) {
  if (value == GetRightMargin()) return;
  if (!RunOpen()) {
    rightMargin_ = value;
    return;
  }
  document_->SetRightMargin(value);
  if (building_) ApplyPending();
}

void TProgPrint::SetPrintOrient(TPrinterOrientation orient) {
  if (orient == GetPrintOrient()) return;
  if (!RunOpen()) {
    printOrient_ = orient;
    return;
  }
  document_->SetPrintOrient(OrientByte(orient));
  if (building_) ApplyPending();
}

void TProgPrint::SetLeftIndent(double value) {
  ApplyPending();
  document_->Settings().LeftIndent = value;
}

void TProgPrint::SetRightIndent(double value) {
  ApplyPending();
  document_->Settings().RightIndent = value;
}

void TProgPrint::SetFontName(const std::string& name) {
  ApplyPending();
  document_->SetFontName(name);
}

void TProgPrint::SetFontSize(std::int32_t size) {
  ApplyPending();
  document_->SetFontSize(size);
}

void TProgPrint::SetFontBold(bool on) {
  ApplyPending();
  document_->SetFontBold(on);
}

void TProgPrint::SetFontItalic(bool on) {
  ApplyPending();
  document_->SetFontItalic(on);
}

void TProgPrint::SetFontUnderline(bool on) {
  ApplyPending();
  document_->SetFontUnderline(on);
}

void TProgPrint::SetFontStrikeOut(bool on) {
  ApplyPending();
  document_->SetFontStrikeOut(on);
}

void TProgPrint::SetFontColor(COLORREF color) {
  ApplyPending();
  document_->SetFontColor(color);
}

// Four cases: to the document with orientOnly sends just the orientation, without it just the four
// margins; from the document without orientOnly fetches the margins, and with it nothing happens.
// The orientation is never copied back.
void TProgPrint::TransferLayout(bool fromComponent, bool orientOnly) {
  if (fromComponent && orientOnly) {
    document_->SetPrintOrient(OrientByte(printOrient_));
  } else if (fromComponent) {
    // Code forcing is switched on for these four calls only, and the document then gets its
    // earlier setting back.
    const bool force = document_->GetForceCodes();
    document_->SetForceCodes(true);
    document_->SetLeftMargin(leftMargin_);
    document_->SetRightMargin(rightMargin_);
    document_->SetTopMargin(topMargin_);
    document_->SetBotMargin(botMargin_);
    document_->SetForceCodes(force);
  } else if (!orientOnly) {
    leftMargin_ = document_->GetLeftMargin();
    rightMargin_ = document_->GetRightMargin();
    topMargin_ = document_->GetTopMargin();
    botMargin_ = document_->GetBotMargin();
  }
}

// ---- writing

void TProgPrint::ApplyPending() {
  // The flag is cleared only once a definition has been handed over, so a change noted while no
  // tabulator is linked waits until one is. The table works likewise.
  if (tabChanged_ && tabulator_ != nullptr) {
    document_->SetTabulator(tabulator_->GetTabTable());
    tabChanged_ = false;
  }
  if (tableChanged_ && table_ != nullptr) {
    document_->SetTableDef(table_->GetTableDef());
    tableChanged_ = false;
  }
}

void TProgPrint::WriteText(const std::string& text) {
  ApplyPending();
  document_->WriteText(text);
}

void TProgPrint::AddUserCode(bool immediate, const std::string& text) {
  ApplyPending();
  document_->AddUserCode(immediate, text);
}

void TProgPrint::NewLine() {
  ApplyPending();
  document_->NewLine();
}

void TProgPrint::NewPage() {
  ApplyPending();
  document_->NewPage();
}

// The kind is narrowed to 8 bits, so callers must stay within 0 to 255; 256 would arrive as 0.
void TProgPrint::StartBlock(const std::string& name, std::int32_t kind) {
  document_->StartBlock(name, static_cast<std::uint8_t>(kind));
}

void TProgPrint::EndBlock(std::int32_t kind) { document_->EndBlock(static_cast<std::uint8_t>(kind)); }

void TProgPrint::SetTableOn(bool on) {
  if (on == document_->GetTableOn()) return;
  ApplyPending();
  document_->SetTableOn(on);
}

// Pages count only while built_ is set, so what an abandoned or finished run left behind reads as
// 0.
std::int32_t TProgPrint::GetPageCount() const { return built_ ? document_->GetPageCount() : 0; }

// ---- runs

void TProgPrint::BeginDocument(bool forPreview) {
  // The component and the hook are registered before StartDocument, so that callbacks raised from
  // there on reach this component.
  EngineContext().CurrentComponent = this;
  Hook() = this;
  building_ = true;
  trans_.reset();
  if (forPreview && viewer_ != nullptr && viewer_->PaintBoxCanvas() != nullptr) {
    trans_ = std::make_unique<TTransObj>(viewer_->PaintBoxCanvas());
    const TDevRect r = viewer_->PaintBoxRect();
    trans_->SetViewport(r.Top, r.Left, r.Right - r.Left, r.Bottom - r.Top);
    trans_->ApplyMapping();
    trans_->RecreateShadowDC();
  } else {
    // Printing, or a preview whose viewer has no canvas, works with a transformation object that
    // has no canvas behind it.
    trans_ = std::make_unique<TTransObj>(nullptr);
  }
  document_->StartDocument(trans_.get());
  // Has to follow StartDocument, so that the linked table gets the table of the run just started.
  if (table_ != nullptr) table_->SetTable(document_->GetCurTable());
}

void TProgPrint::EndDocument() {
  document_->EndDocument();
  if (EngineContext().CurrentComponent == this) EngineContext().CurrentComponent = nullptr;
  building_ = false;
}

// Returns the flags to their idle state after a failure or a refusal, so that the next run builds
// afresh. The document's content stays; clearing it is left to the callers.
void TProgPrint::AbandonRun() {
  if (EngineContext().CurrentComponent == this) EngineContext().CurrentComponent = nullptr;
  document_->SetBuilding(false);
  building_ = false;
  rendering_ = false;
  built_ = false;
}

bool TProgPrint::Print() {
  TKWPrinter& printer = KWPrinter();
  printer.ProposeOutputFile();
  // A refused output file is not an error: the result is false, no exception is thrown and no job
  // is opened.
  if (!printer.MayWriteOutputFile()) {
    AbandonRun();
    document_->ClearDocument();
    return false;
  }
  const TBusyCursor busy;
  std::int32_t savedCopies = 0;
  bool copiesSet = false;
  try {
    printer.SetOrientation(printOrient_);
    TransferLayout(true, true);
    if (!built_) {
      BeginDocument(false);
      // Set before the handler runs, so that GetPageCount already answers from the document while
      // the content is being written.
      built_ = true;
      if (OnCreatePrint) OnCreatePrint(*this);
    }
    EndDocument();
    // The document repeats its pages for its copies; the printer makes one of each.
    if (document_->Copies > 1 && (printer.Capabilities() & pcCopies) != 0) {
      // With 3 copies in the document, a printer also left at 3 would deliver 9. copiesSet turns
      // true only after SetCopies has succeeded, and both the normal and the failure path use it
      // to restore the old number.
      savedCopies = printer.GetCopies();
      printer.SetCopies(1);
      copiesSet = true;
    }
    // The job opens once there are pages to draw: measuring needs none, and a failed build leaves no
    // job behind.
    printer.Title = Title;
    printer.BeginDoc();
    if (document_->GetPageCount() > 0) {
      rendering_ = true;
      document_->PrintPages(false);
      rendering_ = false;
    }
    printer.EndDoc();
    if (copiesSet) printer.SetCopies(savedCopies);
    built_ = false;
    // Margins changed during the run are kept in the component. This and the debug dump read the
    // document, so both come before ClearDocument.
    TransferLayout(false, false);
    if (PrtDebugOn && !prtDebugFile_.empty()) WriteDebugFile(prtDebugFile_);
  } catch (...) {
    AbandonRun();
    // Clean-up errors are swallowed here, so that the final throw passes on the failure that
    // started it.
    if (printer.Printing()) {
      try {
        printer.Abort();
      } catch (...) {
        // the job is gone either way
      }
    }
    if (copiesSet) {
      try {
        printer.SetCopies(savedCopies);
      } catch (...) {
        // the printer's own setting stays as it is
      }
    }
    document_->ClearDocument();
    throw;
  }
  document_->ClearDocument();
  // A print that went into the file proposed for it, not into one the user named, says where it went.
  if (const std::string fil = printer.TakeWrittenProposal(); !fil.empty())
    platform::userInteraction().showMessage(platform::MessageKind::Information, platform::applicationTitle(),
                                            "Udskriften er gemt i PDF-filen " + fil + ".");
  return true;
}

// Lays the document out between BeginDocNoSpool and EndDocNoSpool and draws no page. On success
// built_ stays true, because the preview needs the page count and the pages afterwards; Preview
// clears the document when the viewer is done.
void TProgPrint::BuildForPreview() {
  const TBusyCursor busy;
  TKWPrinter& printer = KWPrinter();
  try {
    printer.SetOrientation(printOrient_);
    TransferLayout(true, true);
    printer.BeginDocNoSpool();
    if (!built_) {
      BeginDocument(true);
      built_ = true;
      if (OnCreatePrint) OnCreatePrint(*this);
    }
    EndDocument();
    printer.EndDocNoSpool();
    TransferLayout(false, false);
  } catch (...) {
    AbandonRun();
    if (printer.Printing()) printer.EndDocNoSpool();
    throw;
  }
}

// An empty function counts as ready, and a false answer ends quietly. The call to ready lies
// outside the try, so its exceptions reach the caller, whereas a std::exception from Print becomes
// a message and false.
bool TProgPrint::PrintTelling(const std::function<bool()>& ready) {
  if (ready && !ready()) return false;
  try {
    return Print();
  } catch (const std::exception& e) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(),
                                            PrintFailureText(e));
    return false;
  }
}

// Preview drops its document before returning, so the print builds it again and OnCreatePrint runs
// a second time; the handler must be able to repeat its work.
bool TProgPrint::PreviewAndPrint(const std::function<bool()>& ready) {
  return Preview() == 2 && PrintTelling(ready);
}

std::uint8_t TProgPrint::Preview() {
  // Forces a fresh build even if an earlier document was still marked as built. Without a viewer
  // the answer is 3, which PreviewAndPrint treats as no print.
  built_ = false;
  if (viewer_ == nullptr) return 3;
  viewer_->ReturnOnPrint = true;
  std::uint8_t result = 1;
  try {
    result = viewer_->Execute();
  } catch (...) {
    built_ = false;
    document_->ClearDocument();
    throw;
  }
  built_ = false;
  document_->ClearDocument();
  return result;
}

void TProgPrint::WriteDebugFile(const std::string& fileName) const {
  document_->WriteDebugFile(platform::utf8Truncate(fileName, kMaxDebugFileChars));
}

}  // namespace quarel::print
