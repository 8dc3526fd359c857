/*
 * Keeps the current printer, its device mode and its context in step and runs print jobs on them.
 * Choosing a printer or changing a setting drops the context, and SetState creates a new one with
 * the current mode when a measurement or a job next needs it. Changes to printer, settings or
 * output file are refused while printing. The canvas holds no context of its own but asks the
 * printer for it at each use, so it follows such changes.
 */
#include "print/kw_printer.h"

#include <filesystem>
#include <utility>

#include "base/texts.h"
#include "platform/user_interaction.h"
#include "print/engine_context.h"

namespace quarel::print {
namespace {

std::string OnPort(const std::string& device, const std::string& port) { return device + " på " + port; }

}  // namespace

// ---- TPrinterCanvas

TPrinterDC& TPrinterCanvas::Handle() const { return printer_->GetHandle(); }

TDeviceCapsRec TPrinterCanvas::GetDeviceCaps() const { return Handle().GetDeviceCaps(); }

TDevRect TPrinterCanvas::DeviceClipRect() const { return Handle().DeviceClipRect(); }

// Measuring takes the printer's context as well and gives the canvas font the printer's resolution first.
std::int32_t TPrinterCanvas::MeasureText(const TDevFont& font, std::string_view text) {
  UpdateFont();
  return Handle().MeasureText(font, text);
}

bool TPrinterCanvas::MeasureFont(const TDevFont& font, TTextMetric& tm) {
  UpdateFont();
  return Handle().MeasureFont(font, tm);
}

void TPrinterCanvas::UpdateFont() {
  const std::int32_t ppi = Handle().GetDeviceCaps().LogPixelsY;
  // A context that reports no vertical resolution leaves the font alone.
  if (ppi <= 0 || Font().PixelsPerInch == ppi) return;
  // The size has to be read before PixelsPerInch changes and set again afterwards, so that it is
  // taken at the old resolution and applied at the new one.
  const std::int32_t size = Font().GetSize();
  Font().PixelsPerInch = ppi;
  Font().SetSize(size);
}

void TPrinterCanvas::BeforeDraw() {
  // Checked first, so that a refused drawing does not open a printer context through UpdateFont.
  if (!printer_->Printing()) throw EPrinter(kMsgNotPrinting);
  UpdateFont();
}

void TPrinterCanvas::Draw(const TDrawOp& op) { Handle().Draw(op); }

// ---- TKWPrinter

TKWPrinter::TKWPrinter(TPrinterSystem& system) : system_(&system) {}

TKWPrinter::~TKWPrinter() {
  // EndDoc can raise EPrinter, and an exception leaving a destructor would terminate the program.
  try {
    if (printing_) EndDoc();
  } catch (...) {
    // the job is gone with the printer object either way
  }
  printing_ = false;
  canvas_.reset();
  dc_.reset();
}

// The message describes the state found: expecting printing and finding none gives
// kMsgNotPrinting, the reverse kMsgPrinting.
void TKWPrinter::CheckPrinting(bool expected) const {
  if (printing_ != expected) throw EPrinter(expected ? kMsgNotPrinting : kMsgPrinting);
}

// Moves between no context, an information context and a device context. During an open combined
// job the call does nothing, so settings changed between its prints do not reach the context in
// use.
void TKWPrinter::SetState(TState target) {
  // The context of an open combined job serves until the job ends.
  if (state_ == target || combinedOpen_) return;
  if (target == TState::NoHandle) {
    CheckPrinting(false);
    dc_.reset();
    state_ = TState::NoHandle;
    return;
  }
  // A device context serves as information context too.
  if (target == TState::InfoContext && state_ == TState::DeviceContext) return;
  // Context and state are cleared together before anything below can fail. If CreateDC then yields
  // nothing, the state is still NoHandle and the next call tries again.
  dc_.reset();
  state_ = TState::NoHandle;
  std::string device, driver, port;
  std::optional<TDeviceMode> mode;
  // Must come before deviceMode_ is read: with no printer chosen, this call selects the default
  // one and may thereby fill in the mode.
  GetPrinter(device, driver, port, mode);
  dc_ = system_->CreateDC(driver, device, port, deviceMode_ ? &*deviceMode_ : nullptr,
                          target == TState::InfoContext);
  if (!dc_) throw EPrinter(kMsgInvalidPrinter);
  state_ = target;
}

const std::vector<TPrinterListItem>& TKWPrinter::GetPrinters() {
  if (!printers_) {
    std::vector<TPrinterListItem> list;
    for (const TSystemPrinter& p : system_->EnumPrinters()) {
      if (p.Ports.empty()) {
        // The port stays empty here; SetPrinter and RefreshPrinters treat an empty port as
        // matching and fill it in.
        list.push_back({p.Name, {p.Driver, p.Name, ""}});
        continue;
      }
      // One entry per port of a comma-separated list, leading blanks skipped.
      std::size_t pos = 0;
      // With "A, B," the parts start at 0, 2 and 5. The last start equals the length, which substr
      // permits, and its empty part is skipped, leaving the ports "A" and "B".
      while (pos <= p.Ports.size()) {
        const std::size_t comma = p.Ports.find(',', pos);
        const std::string port =
            base::TrimLeading(p.Ports.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
        if (!port.empty()) list.push_back({OnPort(p.Name, port), {p.Driver, p.Name, port}});
        if (comma == std::string::npos) break;
        pos = comma + 1;
      }
    }
    printers_ = std::move(list);
  }
  return *printers_;
}

void TKWPrinter::RefreshPrinters() {
  // A copy, since resetting the list destroys the entry. The printer is found again by device and
  // port because its position may have changed.
  std::optional<TPrinterListItem> chosen;
  if (printers_ && printerIndex_ >= 0 && static_cast<std::size_t>(printerIndex_) < printers_->size())
    chosen = (*printers_)[static_cast<std::size_t>(printerIndex_)];
  printers_.reset();
  GetPrinters();
  std::vector<TPrinterListItem>& list = *printers_;
  if (!chosen) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    TPrinterDevice& d = list[i].Printer;
    if (d.Device == chosen->Printer.Device && (d.Port.empty() || d.Port == chosen->Printer.Port)) {
      d.Port = chosen->Printer.Port;
      printerIndex_ = static_cast<std::int32_t>(i);
      return;
    }
  }
  list.push_back(*chosen);
  printerIndex_ = static_cast<std::int32_t>(list.size()) - 1;
}

void TKWPrinter::SetToDefaultPrinter() {
  const std::string name = system_->DefaultPrinterName();
  if (name.empty()) throw EPrinter(kMsgNoDefault);
  const std::vector<TPrinterListItem>& list = GetPrinters();
  const TPrinterListItem* found = nullptr;
  // An exact name is looked for through the whole list first, so it wins over an earlier entry
  // that differs only in case.
  for (const TPrinterListItem& item : list)
    if (item.Printer.Device == name) {
      found = &item;
      break;
    }
  // The printer system names printers without regard to case.
  if (found == nullptr)
    for (const TPrinterListItem& item : list)
      if (base::UpperStr(item.Printer.Device) == base::UpperStr(name)) {
        found = &item;
        break;
      }
  if (found == nullptr) throw EPrinter(kMsgNoDefault);
  // Copied because SetPrinter changes the list and may append to it, which could leave references
  // into it dangling.
  const TPrinterDevice d = found->Printer;
  SetPrinter(d.Device, d.Driver, d.Port, std::nullopt);
}

// Not a plain getter: with no printer chosen it selects the default one, which drops the context
// and raises EPrinter when there is no default or a print is running.
std::int32_t TKWPrinter::GetPrinterIndex() {
  if (printerIndex_ == -1) SetToDefaultPrinter();
  return printerIndex_;
}

void TKWPrinter::SetPrinterIndex(std::int32_t index) {
  CheckPrinting(false);
  if (index == -1 || GetPrinterIndex() == -1)
    SetToDefaultPrinter();
  else if (index < 0 || index >= static_cast<std::int32_t>(GetPrinters().size()))
    throw EPrinter(kMsgIndexRange);
  printerIndex_ = index;
  SetState(TState::NoHandle);
}

void TKWPrinter::GetPrinter(std::string& device, std::string& driver, std::string& port,
                            std::optional<TDeviceMode>& mode) {
  const std::int32_t index = GetPrinterIndex();
  const TPrinterDevice& d = GetPrinters()[static_cast<std::size_t>(index)].Printer;
  device = d.Device;
  driver = d.Driver;
  port = d.Port;
  mode = deviceMode_;
}

void TKWPrinter::SetCapabilities() {
  capabilities_ = 0;
  if (!deviceMode_) return;
  if ((deviceMode_->Fields & TDeviceMode::kFieldCopies) != 0) capabilities_ |= pcCopies;
  if ((deviceMode_->Fields & TDeviceMode::kFieldOrientation) != 0) capabilities_ |= pcOrientation;
  if ((deviceMode_->Fields & TDeviceMode::kFieldCollate) != 0) capabilities_ |= pcCollation;
}

// The mode passed in replaces the former printer's mode, even when it is empty. The context is
// dropped as well, since it belongs to the former printer.
void TKWPrinter::SetPrinter(const std::string& device, const std::string& driver, const std::string& port,
                            std::optional<TDeviceMode> mode) {
  CheckPrinting(false);
  deviceMode_ = std::move(mode);
  SetCapabilities();
  SetState(TState::NoHandle);
  GetPrinters();
  std::vector<TPrinterListItem>& list = *printers_;
  std::int32_t index = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    TPrinterDevice& d = list[i].Printer;
    // An entry without a port matches any port and takes the one asked for, so no second entry
    // arises for the same printer.
    if (d.Device == device && (d.Port.empty() || d.Port == port)) {
      d.Port = port;
      index = static_cast<std::int32_t>(i);
      break;
    }
  }
  if (index < 0) {
    list.push_back({OnPort(device, port), {driver, device, port}});
    index = static_cast<std::int32_t>(list.size()) - 1;
  }
  printerIndex_ = index;
  const std::optional<TDeviceMode> own = system_->OpenPrinter(device);
  if (own && !deviceMode_) deviceMode_ = own;
  // Repeated because the printer's own mode may only just have been taken over.
  SetCapabilities();
}

TDeviceMode& TKWPrinter::RequireDeviceMode() {
  // Called for its effect: choosing the default printer may supply the mode that is tested next.
  GetPrinterIndex();
  if (!deviceMode_) throw EPrinter(kMsgNotSupported);
  return *deviceMode_;
}

TPrinterOrientation TKWPrinter::GetOrientation() {
  return RequireDeviceMode().Orientation == TDeviceMode::kPortrait ? TPrinterOrientation::poPortrait
                                                                     : TPrinterOrientation::poLandscape;
}

// The mode is handed over when a context is created, so the old context is dropped and the next
// one gets the new orientation. SetCopies and SetCollate work the same way.
void TKWPrinter::SetOrientation(TPrinterOrientation orientation) {
  CheckPrinting(false);
  TDeviceMode& mode = RequireDeviceMode();
  SetState(TState::NoHandle);
  mode.Orientation =
      orientation == TPrinterOrientation::poPortrait ? TDeviceMode::kPortrait : TDeviceMode::kLandscape;
}

std::int32_t TKWPrinter::GetCopies() { return RequireDeviceMode().Copies; }

void TKWPrinter::SetCopies(std::int32_t copies) {
  CheckPrinting(false);
  TDeviceMode& mode = RequireDeviceMode();
  SetState(TState::NoHandle);
  mode.Copies = static_cast<std::int16_t>(copies);
}

bool TKWPrinter::GetCollate() { return RequireDeviceMode().Collate; }

void TKWPrinter::SetCollate(bool collate) {
  CheckPrinting(false);
  TDeviceMode& mode = RequireDeviceMode();
  SetState(TState::NoHandle);
  mode.Collate = collate;
}

// The error codes keep the file system calls from throwing. A file whose time or size cannot be
// read counts like one that does not exist.
TKWPrinter::TFileState TKWPrinter::FileState(const std::string& name) {
  std::error_code ec;
  const auto time = std::filesystem::last_write_time(name, ec);
  if (ec) return std::nullopt;
  const auto size = std::filesystem::file_size(name, ec);
  if (ec) return std::nullopt;
  return std::pair{time, size};
}

void TKWPrinter::SetOutputFile(const std::string& fileName, bool confirmed) {
  CheckPrinting(false);
  outputFile_ = fileName;
  proposalUntold_ = false;
  // Two levels of optional: the outer one tells whether the user agreed, the inner one whether the
  // file existed then. Agreement to a missing file is thus a set value holding nothing.
  confirmedFile_ = confirmed ? std::optional<TFileState>(FileState(fileName)) : std::nullopt;
}

bool TKWPrinter::MayWriteOutputFile() {
  if (outputFile_.empty()) return true;
  const auto now = FileState(outputFile_);
  // The agreement holds for the file as it was then: once a job (or anything) has written it, the next
  // job asks again.
  if (!now || (confirmedFile_ && *confirmedFile_ == now)) return true;
  if (platform::userInteraction().ask(platform::MessageKind::Warning, "",
                                      outputFile_ + " findes allerede.\nVil du overskrive den?",
                                      platform::Yes | platform::No, platform::Answer::No) != platform::Answer::Yes)
    return false;
  // Stores the state read before the question, so a file that changes while the question is open
  // no longer matches and is asked about again.
  confirmedFile_ = now;
  return true;
}

void TKWPrinter::ProposeOutputFile() {
  if (!outputFile_.empty() || printing_) return;
  std::int32_t index = -1;
  try {
    index = GetPrinterIndex();
  } catch (const EPrinter&) {
    // Without a printer the print itself says so.
    return;
  }
  if (index < 0 || static_cast<std::size_t>(index) >= GetPrinters().size()) return;
  const std::string fil = system_->ProposedOutputFile(GetPrinters()[static_cast<std::size_t>(index)].Printer.Device);
  if (fil.empty()) return;
  SetOutputFile(fil);
  // Set after SetOutputFile, which clears the flag for every file it is given.
  proposalUntold_ = true;
}

// Hands the name out once but keeps it as the output file. Whether a job has run is not checked
// here, so the call belongs after the job.
std::string TKWPrinter::TakeWrittenProposal() {
  if (!proposalUntold_) return {};
  proposalUntold_ = false;
  return outputFile_;
}

TPrinterCanvas& TKWPrinter::GetCanvas() {
  if (!canvas_) canvas_ = std::make_unique<TPrinterCanvas>(*this);
  return *canvas_;
}

TPrinterDC& TKWPrinter::GetHandle() {
  // Afterwards dc_ is set, because SetState either has a context or throws. An existing device
  // context is kept, so measuring does not disturb a running job.
  SetState(TState::InfoContext);
  return *dc_;
}

std::int32_t TKWPrinter::GetPageWidth() { return GetHandle().GetDeviceCaps().HorzRes; }

std::int32_t TKWPrinter::GetPageHeight() { return GetHandle().GetDeviceCaps().VertRes; }

void TKWPrinter::PrepareDeviceContext() {
  CheckPrinting(false);
  SetState(TState::DeviceContext);
  GetCanvas().UpdateFont();
}

void TKWPrinter::SetPrintingState(bool on) {
  printing_ = on;
  aborted_ = false;
  pageNumber_ = on ? 1 : 0;
}

void TKWPrinter::BeginDoc() {
  PrepareDeviceContext();
  if (!combinedOpen_) {
    // A failure here comes before the printing state is switched on, so no EndDoc is due after it.
    if (!dc_->StartDoc(Title, outputFile_)) throw EPrinter(kMsgInvalidPrinter);
    combinedOpen_ = combined_;
  }
  SetPrintingState(true);
  dc_->StartPage();
}

void TKWPrinter::BeginDocNoSpool() {
  PrepareDeviceContext();
  SetPrintingState(true);
}

void TKWPrinter::NewPage() {
  CheckPrinting(true);
  dc_->EndPage();
  dc_->StartPage();
  ++pageNumber_;
}

void TKWPrinter::EndDoc() {
  CheckPrinting(true);
  dc_->EndPage();
  // Within a combined job only the print ends here; an aborted print, or a context no longer in a
  // job, goes on to close the whole job.
  if (combinedOpen_ && !aborted_ && dc_->InJob()) {
    SetPrintingState(false);
    return;
  }
  // combined_ stays set, so the next BeginDoc before EndCombinedJob opens a new combined job.
  combinedOpen_ = false;
  // A job that was started and aborted has nothing left to end.
  bool completed = true;
  if (!aborted_ && dc_->InJob()) completed = dc_->EndDoc();
  // Switched off before the error is raised, so that another print can be started after the
  // failure.
  SetPrintingState(false);
  if (!completed) throw EPrinter(kMsgInvalidPrinter);
}

void TKWPrinter::EndDocNoSpool() {
  CheckPrinting(true);
  SetPrintingState(false);
}

void TKWPrinter::Abort() {
  CheckPrinting(true);
  dc_->AbortDoc();
  // Must be set before EndDoc, which then skips ending the job on the context. SetPrintingState
  // clears the mark again at the end.
  aborted_ = true;
  EndDoc();
}

void TKWPrinter::BeginCombinedJob() {
  CheckPrinting(false);
  combined_ = true;
}

void TKWPrinter::EndCombinedJob() {
  combined_ = false;
  if (!combinedOpen_) return;
  // Cleared before the job is ended: if that fails, SetState is free again to replace the context.
  // Without an open job the method has already returned.
  combinedOpen_ = false;
  const bool completed = !dc_->InJob() || dc_->EndDoc();
  if (!completed) throw EPrinter(kMsgInvalidPrinter);
}

TKWPrinter& KWPrinter() { return EngineContext().Printer(); }

}  // namespace quarel::print
