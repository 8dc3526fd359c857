#pragma once
// The print component: every printout builds its document through it and sends it to the printer or to
// the preview. A host links a table component (TTablePrint) and a preview component (TViewPrint of the
// window library) to it and writes the document in its OnCreatePrint handler, which the component fires
// once per output run, after it has opened the document against the right device.
//
// One document run is open at a time in a program (the document's hooks fire the events of the
// component that began a document last).

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "print/device.h"
#include "print/docu_obj.h"
#include "print/engine_context.h"
#include "print/trans_obj.h"

namespace quarel::print {

class TProgPrint;

// A print that failed, as the user is told it: this and, after a blank line, the reason when it has one.
inline constexpr const char* kMsgPrintFailed = "Der er opstået en fejl ved udskrivning.";
std::string PrintFailureText(const std::exception& e);

// ---- the events (Sender is the print component)
using THeaderEvent = std::function<void(TProgPrint& sender, bool isFormHeader)>;
using TFooterEvent = std::function<void(TProgPrint& sender, bool isFormFooter)>;
using TNotifyEvent = std::function<void(TProgPrint& sender)>;
using TUserCode1Event = std::function<void(TProgPrint& sender, std::uint8_t mode, std::string& codeStr)>;
using TUserCode2Event = std::function<void(TProgPrint& sender, std::uint8_t mode, std::uint16_t page,
                                           std::uint16_t totPages, std::string& codeStr)>;
using TTableCode1Event = std::function<void(TProgPrint& sender, std::uint8_t mode, std::string& codeStr)>;
using TIsStringANumberEvent = std::function<void(TProgPrint& sender, const std::string& s, bool& isNumber)>;

// ---- the components a print component links to
// A linked component that goes first leaves its print component without the link.
class TTabPrint0 {
 public:
  virtual ~TTabPrint0();
  TProgPrint* Owner = nullptr;
  virtual TCodeTabObj* GetTabTable() = 0;
};

class TTablePrint0 {
 public:
  virtual ~TTablePrint0();
  TProgPrint* Owner = nullptr;
  TTableCode1Event OnGetTableCode1;
  // Rebuilds the column views on the document's current table definition (nil: none).
  virtual void SetTable(TTableObj* tableDef) = 0;
  virtual TTableObj* GetTableDef() const = 0;
};

class TViewPrint0 {
 public:
  virtual ~TViewPrint0();
  TProgPrint* Owner = nullptr;
  // Print returns 2 at once (the print component sets it before every preview).
  bool ReturnOnPrint = false;
  // Shows the preview modally; 1 closed without printing, 2 print requested.
  virtual std::uint8_t Execute() = 0;
  // The canvas the preview draws on and its rectangle in device pixels, for the preview's mapping.
  virtual TPrintCanvas* PaintBoxCanvas() = 0;
  virtual TDevRect PaintBoxRect() const = 0;
};

// The component's document: its hooks fire the events of the component that began a document last.
class TShellDocuObj : public TDocuObj {
 public:
  void DoGetHeader(bool isFormHeader) override;
  void DoGetFooter(bool isFormFooter) override;
  void DoGetUserCode1(std::uint8_t mode, std::string& codeStr) override;
  void DoGetUserCode2(std::uint8_t mode, std::uint16_t page, std::uint16_t totPages, std::string& codeStr) override;
  void DoGetTableCode1(std::uint8_t mode, std::string& codeStr) override;
  void IsStringANumber(const std::string& s, bool& isNumber) override;
};

class TProgPrint : public TPrintComponentLink {
 public:
  static constexpr std::size_t kMaxDebugFileChars = 80;

  TProgPrint();
  ~TProgPrint() override;
  TProgPrint(const TProgPrint&) = delete;
  TProgPrint& operator=(const TProgPrint&) = delete;

  // ---- links (not owned); setting one sets its back reference
  TTabPrint0* GetTabulator() const { return tabulator_; }
  void SetTabulator(TTabPrint0* tabulator);
  TTablePrint0* GetTable() const { return table_; }
  void SetTable(TTablePrint0* table);
  TViewPrint0* GetViewer() const { return viewer_; }
  void SetViewer(TViewPrint0* viewer);

  // ---- events
  THeaderEvent OnGetHeader;
  TFooterEvent OnGetFooter;
  TNotifyEvent OnCreatePrint;
  TUserCode1Event OnGetUserCode1;
  TUserCode2Event OnGetUserCode2;
  TIsStringANumberEvent OnIsStringANumber;

  // Write the document's debug dump after printing.
  bool PrtDebugOn = false;
  const std::string& GetPrtDebugFile() const { return prtDebugFile_; }
  // Cut to its first 80 characters.
  void SetPrtDebugFile(const std::string& fileName);
  // The preview opens one zoom step in.
  bool ZoomInOnPreview = false;
  // The form footer goes on the first page instead of the last.
  bool FormFooterOnFirstPage = false;

  TShellDocuObj& GetDocument() { return *document_; }
  // The device mapping of the current or last run (nil before the first).
  TTransObj* GetTrans() const { return trans_.get(); }
  bool IsBuilding() const { return building_; }
  bool IsBuilt() const { return built_; }

  // ---- layout properties: the document's while a run is open, the stored ones otherwise
  double GetLineSpace() const { return document_->GetLineSpace(); }
  void SetLineSpace(double value);
  double GetTopMargin() const;
  void SetTopMargin(double value);
  double GetBotMargin() const;
  void SetBotMargin(double value);
  double GetLeftMargin() const override;
  void SetLeftMargin(double value);
  double GetRightMargin() const override;
  void SetRightMargin(double value);
  TPrinterOrientation GetPrintOrient() const override;
  void SetPrintOrient(TPrinterOrientation orient);
  double GetLeftIndent() const { return document_->Settings().LeftIndent; }
  void SetLeftIndent(double value);
  double GetRightIndent() const { return document_->Settings().RightIndent; }
  void SetRightIndent(double value);
  const std::string& GetFontName() const { return document_->GetFontName(); }
  void SetFontName(const std::string& name);
  std::int32_t GetFontSize() const { return document_->GetFontSize(); }
  void SetFontSize(std::int32_t size);
  bool GetFontBold() const { return document_->GetFontBold(); }
  void SetFontBold(bool on);
  bool GetFontItalic() const { return document_->GetFontItalic(); }
  void SetFontItalic(bool on);
  bool GetFontUnderline() const { return document_->GetFontUnderline(); }
  void SetFontUnderline(bool on);
  bool GetFontStrikeOut() const { return document_->GetFontStrikeOut(); }
  void SetFontStrikeOut(bool on);
  COLORREF GetFontColor() const { return document_->GetFontColor(); }
  void SetFontColor(COLORREF color);
  bool GetContinuous() const { return document_->GetContinuous(); }
  void SetContinuous(bool on) { document_->SetContinuous(on); }

  // ---- print options (the document's)
  std::uint8_t GetPrintRange() const { return document_->PrintRange; }
  void SetPrintRange(std::uint8_t range) { document_->PrintRange = range; }
  std::int32_t GetFromPage() const { return document_->FromPage; }
  void SetFromPage(std::int32_t page) { document_->FromPage = page; }
  std::int32_t GetToPage() const { return document_->ToPage; }
  void SetToPage(std::int32_t page) { document_->ToPage = page; }
  bool GetCollate() const { return document_->Collate; }
  void SetCollate(bool on) { document_->Collate = on; }
  std::int32_t GetCopies() const { return document_->Copies; }
  void SetCopies(std::int32_t copies) { document_->Copies = copies; }

  // ---- writing (a changed table definition is passed on first)
  void TableChanged() { tableChanged_ = true; }
  void TabChanged() { tabChanged_ = true; }
  void ApplyPending();
  void WriteText(const std::string& text);
  void AddUserCode(bool immediate, const std::string& text);
  void NewLine();
  void NewPage();
  void StartBlock(const std::string& name, std::int32_t kind);
  void EndBlock(std::int32_t kind);
  void SetTableOn(bool on);
  double GetPageWidth() const { return document_->GetPageWidth(); }
  // The document's pages while it is built for the current output, else 0.
  std::int32_t GetPageCount() const;

  // ---- output
  // The printout's name: the print job's and the PDF file's title.
  std::string Title;
  // Builds the document and prints it. The job opens once the document is built; a failure while
  // building or printing ends the job without output and clears the document before it passes on.
  // False, with nothing printed, when the user keeps the existing file the job would replace.
  bool Print();
  // Print, with a failure told to the user (kMsgPrintFailed and its reason) instead of passed on. ready, when
  // given, is asked first and may refuse the print (the print dialog cancelled). True when it printed.
  bool PrintTelling(const std::function<bool()>& ready = {});
  // 1 preview closed, 2 the user asked to print (the host then calls Print), 3 no viewer linked.
  std::uint8_t Preview();
  // The preview, and PrintTelling when the user asks there to print. True when it printed.
  bool PreviewAndPrint(const std::function<bool()>& ready = {});
  // Builds the document against the preview's canvas (the preview calls it before its first paint).
  void BuildForPreview();
  void RenderPage(std::int32_t index) { document_->RenderPage(index); }
  void WriteDebugFile(const std::string& fileName) const;

  // The stored layout into the document (fromComponent) or back; orientOnly: the orientation alone.
  void TransferLayout(bool fromComponent, bool orientOnly);
  void TransferStoredMargins() override { TransferLayout(true, false); }
  bool GetFormFooterOnFirstPage() const override { return FormFooterOnFirstPage; }

  // The component that began a document last: the document hooks fire its events.
  static TProgPrint* HookProgPrint();

 private:
  void BeginDocument(bool forPreview);
  void EndDocument();
  // A run that failed: the run's flags back to idle.
  void AbandonRun();
  bool RunOpen() const { return building_ || rendering_; }

  std::unique_ptr<TShellDocuObj> document_;
  std::unique_ptr<TTransObj> trans_;
  TTabPrint0* tabulator_ = nullptr;
  TViewPrint0* viewer_ = nullptr;
  TTablePrint0* table_ = nullptr;
  bool tabChanged_ = false;
  bool tableChanged_ = false;
  bool built_ = false;
  std::string prtDebugFile_;
  TPrinterOrientation printOrient_ = TPrinterOrientation::poPortrait;
  double leftMargin_ = 0;
  double rightMargin_ = 0;
  double topMargin_ = 0;
  double botMargin_ = 0;
  bool building_ = false;
  bool rendering_ = false;
};

}  // namespace quarel::print
