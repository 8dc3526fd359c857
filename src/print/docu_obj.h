#pragma once
// The print document. A print component hands it a stream of writing operations (text with inline
// style codes, setting changes, tab tables, table definitions, cells, user codes, table heads,
// keep-together blocks, line and page ends); the document records each as a code in the current line,
// measures every line as it is closed, starts a new page when the body is full, and keeps for every
// page its own copy of the header and footer. Nothing is drawn while it is built: at the end the page
// count is known, the page-number codes are resolved, and the finished pages are drawn on the printer
// or in the preview any number of times, by replaying their codes.
//
// Positions are centimetres measured from the top of their area (header, body, footer, table head,
// block); a line's position is its base line. Building (docu_obj.cpp), pagination (docu_layout.cpp)
// and drawing (docu_render.cpp) are one class.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/obj_base.h"
#include "print/blocks.h"
#include "print/code_objects.h"
#include "print/docu_pages.h"
#include "print/lines_pages.h"
#include "print/settings_obj.h"
#include "print/table_obj.h"
#include "print/wrapping.h"

namespace quarel::print {

class TTransObj;

// The area being written.
enum TDocuMode : std::uint8_t { dmNone = 0, dmBody = 1, dmHeader = 2, dmFooter = 3, dmBlock = 4 };
// Table-head definition state.
enum THeadDefState : std::uint8_t { hdNormal = 0, hdDefining = 1, hdTableOn = 3 };
// Print ranges.
enum TPrintRange : std::uint8_t { prAllPages = 0, prSelection = 1, prPageNums = 2 };

// The writing position saved while a table head is defined.
struct TStatusRec {
  TSettingsRec Settings;
  std::uint16_t CurPageIdx = 0;
  std::uint16_t CurLineIdx = 0;
  std::uint16_t CurCodeIdx = 0;
  std::uint8_t Mode = dmNone;
  std::int32_t CurCellCol = -1;
  double ExtLead = 0.8;
  TLineObj* CurLine = nullptr;
  TPageObj* CurPage = nullptr;
  double CurY = 0;
};

struct TDocuRec {
  std::string FileName;  // shown in the debug output only
  TSettingsRec Settings;
  std::uint16_t CurPageIdx = 0;
  std::uint16_t CurLineIdx = 0;
  std::uint16_t CurCodeIdx = 0;
  std::uint8_t Mode = dmNone;
  std::uint8_t HeadDefState = hdNormal;
  std::uint8_t SavedHeadDefState = hdNormal;
  TStatusRec Status;
  double PrintHeight = 0;  // paper height less the top and bottom margins
  std::int32_t CurCellCol = -1;
  double ExtLead = 0.8;  // a plain line is (ascent + descent) * (1 + ExtLead) high
};

class TDocuObj : public base::TObjBase, public TLayoutDocument {
 public:
  TDocuObj();
  ~TDocuObj() override;

  // ---- the owner's hooks (the document itself answers nothing; the component's document fires events)
  // While a header or footer definition is built: what the handler writes goes into it.
  virtual void DoGetHeader(bool isFormHeader);
  virtual void DoGetFooter(bool isFormFooter);
  // The text of a user code: mode 0 form header, 1 normal header, 2 normal footer, 3 form footer (4 the
  // body for code 2); CodeStr comes in as the code's text.
  virtual void DoGetUserCode1(std::uint8_t mode, std::string& codeStr);
  virtual void DoGetUserCode2(std::uint8_t mode, std::uint16_t page, std::uint16_t totPages, std::string& codeStr);
  // Mode 1 table head lines, 2 table foot lines.
  virtual void DoGetTableCode1(std::uint8_t mode, std::string& codeStr);
  void IsStringANumber(const std::string& s, bool& isNumber) override;

  // ---- the run
  void InitDocument(bool resetPrintOptions);
  void ResetDocument() { InitDocument(false); }
  void ClearDocument();
  // Binds the mapping (not owned), builds the four header and footer definitions, opens page 1.
  void StartDocument(TTransObj* trans);
  // Last footer, trailing empty pages dropped, page codes resolved, neighbouring text runs joined.
  void EndDocument();

  // ---- writing
  // Text runs and the inline codes "##", "#B"/"#b", "#I"/"#i", "#U"/"#u", "#O"/"#o", "#T", "#(" and "#[".
  void WriteText(const std::string& text);
  void AddTab();
  void AddUserCode(bool isCode1, const std::string& text);
  void AddTableUserCode(bool isCode1, const std::string& text);
  // Records a copy and makes the table (not owned) current.
  void SetTabulator(TCodeTabObj* tab);
  // Records a copy and makes the definition current.
  void SetTableDef(TTableObj* table);
  void SetTableOn(bool on);
  void BeginCell(std::int16_t col);
  void EndCell();
  // A whole cell in one call: what BeginCell, WriteText and EndCell write, except that the open cell is
  // neither set nor cleared (a cell opened by BeginCell stays open across it). The no-wrap mark comes
  // only for a column below the definition's cell count whose cell does not wrap.
  void AddCellText(std::int16_t col, const std::string& text);
  void BeginTableHeadDef();
  void EndTableHeadDef();
  void StartBlock(const std::string& name, std::uint8_t kind);
  void EndBlock(std::uint8_t action);
  void NewLine();
  void NewPage() { DoNewPage(false); }

  // ---- settings
  double GetLineSpace() const { return rec_.Settings.LINESPACE; }
  void SetLineSpace(double value);
  const std::string& GetFontName() const { return rec_.Settings.FONTNAME; }
  void SetFontName(const std::string& name);
  std::int32_t GetFontSize() const { return rec_.Settings.FONTSIZE; }
  void SetFontSize(std::int32_t size);
  bool GetFontBold() const { return rec_.Settings.BOLD; }
  void SetFontBold(bool on);
  bool GetFontItalic() const { return rec_.Settings.ITALIC; }
  void SetFontItalic(bool on);
  bool GetFontUnderline() const { return rec_.Settings.UNDERLINE; }
  void SetFontUnderline(bool on);
  bool GetFontStrikeOut() const { return rec_.Settings.STRIKEOUT; }
  void SetFontStrikeOut(bool on);
  COLORREF GetFontColor() const { return rec_.Settings.FONTCOLOR; }
  void SetFontColor(COLORREF color);
  double GetTopMargin() const { return rec_.Settings.OTMARGIN; }
  void SetTopMargin(double value);
  double GetBotMargin() const { return rec_.Settings.OBMARGIN; }
  void SetBotMargin(double value);
  double GetLeftMargin() const { return rec_.Settings.OLMARGIN; }
  void SetLeftMargin(double value);
  double GetRightMargin() const { return rec_.Settings.ORMARGIN; }
  void SetRightMargin(double value);
  std::uint8_t GetPrintOrient() const { return rec_.Settings.ORIENT; }
  // Records PORTRAIT and turns the printer at once (not while it prints).
  void SetPrintOrient(std::uint8_t orient);
  double GetExtLead() const { return rec_.ExtLead; }
  void SetExtLead(double value);
  // Calls the setters one by one, so that every setting is recorded.
  void ApplySettings(const TSettingsRec& settings);
  void SetSettingsRec(const TSettingsRec& settings) { rec_.Settings = settings; }
  void SaveState(TStatusRec& status) const;
  void RestoreState(const TStatusRec& status);
  void ResetMetrics(bool zeroOnly);
  void UpdateMetrics();

  // ---- state
  void SetBuilding(bool on);
  bool GetBuilding() const { return building_; }
  void SetMode(std::uint8_t mode);
  std::uint8_t GetMode() const { return rec_.Mode; }
  bool GetTableOn() const { return tableOn_; }
  bool GetContinuous() const { return continuous_; }
  void SetContinuous(bool on) { continuous_ = on; }
  bool GetForceCodes() const { return forceCodes_; }
  void SetForceCodes(bool on) { forceCodes_ = on; }
  const TDocuRec* DocState() const { return &rec_; }
  double GetPrintHeight() const { return rec_.PrintHeight; }
  double GetCurY() const { return curY_; }
  TLineObj* GetCurLine() const { return curLine_; }
  void SetCurTable(TTableObj* table);
  const TCodeTabObj* GetCurTab() const { return curTab_; }
  double GetPageWidth() const;
  double GetPageHeight() const;
  std::int32_t ODoubleCellLines() const { return oDoubleCellLines_; }
  std::int32_t ONrOfLineTo() const { return oNrOfLineTo_; }
  const THeaderObj* FormHeader() const { return formHeader_.get(); }
  const THeaderObj* NormHeader() const { return normHeader_.get(); }
  const TFooterObj* FormFooter() const { return formFooter_.get(); }
  const TFooterObj* NormFooter() const { return normFooter_.get(); }
  const TTblHeadObj& CurTblHead() const { return *curTblHead_; }

  // ---- print options
  std::uint8_t PrintRange = prAllPages;
  std::int32_t FromPage = 0;  // page indexes counted from 0
  std::int32_t ToPage = 0;
  bool Collate = false;
  std::int32_t Copies = 1;

  // ---- the layout interface (wrapping, page analysis)
  double TextWidth(const std::string& text) override;
  TSettingsRec& Settings() override { return rec_.Settings; }
  void ApplySettingsRec(const TSettingsRec& settings) override;
  TTableObj* GetCurTable() const override { return curTable_; }
  TTransObj* GetTrans() const override { return trans_; }
  bool CurrentFontExtents(double& ascent, double& descent) override;
  std::int32_t GetPageCount() const override { return static_cast<std::int32_t>(docuPages_.size()); }
  TDocuPageObj* GetDocuPage(std::int32_t index) const override;

  // ---- measuring a page part
  double MeasurePage(const TPageObj& page);
  double MeasureLine(const TLineObj& line);

  // ---- drawing the finished pages
  // The chosen pages with copies on the printer; with startJob the job is begun and ended here.
  void PrintPages(bool startJob);
  // Page index (and index + 1 in the two-page preview).
  void RenderPage(std::int32_t index);
  void RenderDocuPage(TDocuPageObj& page);
  void RenderLine(TLineObj& line, double y0);
  // The x offset (cm from OLMARGIN) where code index of line starts, from the line's start settings.
  double CodeX(const TLineObj& line, std::int32_t index);
  // Width of the text runs of codes from .. to (to not included), stopping at a TAB; with decimal also
  // the width up to the last decimal separator.
  void TextSpan(const TLineObj& line, std::int32_t from, std::int32_t to, bool decimal, double& width,
                double& decimalWidth);

  // ---- debug output
  void WriteDebug(std::ostream& f) const;
  // The dump into a new file readable by its owner only.
  void WriteDebugFile(const std::string& fileName) const;

 private:
  // building (docu_obj.cpp)
  TCodeBaseObj* AddCode(std::unique_ptr<TCodeBaseObj> code);
  void AddTextRun(std::string text);
  TTableObj* NewTable(const TTableObj* copyOf);
  void BuildHeader(bool isForm);
  void BuildFooter(bool isForm);
  std::unique_ptr<THeaderObj> CopyHeader(std::uint8_t which);
  std::unique_ptr<TFooterObj> CopyFooter(std::uint8_t which);
  void ResolveUserCode1(TPageObj& page, std::uint8_t which);
  void SelectHeader(bool isForm);
  void SelectFooter(bool isForm);
  bool FormFooterOnFirstPage() const;
  void SetOutputFontStyle(std::uint8_t bit, bool on);
  void SetMarginField(double& field, double value, std::uint8_t kind);
  void FreeRun();

  // pagination (docu_layout.cpp)
  bool LineFits(double height, bool tableLine) const;
  bool MeasureCurrentLine(bool tableLine);
  void CloseLine(bool tableLine, bool hadLine);
  void AddNewLine(bool tableLine);
  void WrapCurrentCells();
  void TableRowMetrics(const TLineObj& line, double& h, double& b);
  void DoNewPage(bool noTableHead);
  void InsertTableHeadFoot(std::uint8_t mode, TPageObj& page);
  void EnsureSettingsLead(TLineObj& line);
  void JoinLastLine();
  void TidyBlockPage(TBlockObj& block);
  void PlaceBlockTree();
  void PlaceBlock(TBlockObj& block);
  void CheckBlockFits(TBlockObj& block);
  void PlaceBlockLine(std::unique_ptr<TLineObj> owned, bool protectedLine);
  void PositionLine(TLineObj& line);
  // Whether the current page holds text in another line than line.
  bool OtherContentThan(const TLineObj& line) const;
  void ResolvePageCodes();
  void ResolveCodes2(TPageObj& page, std::uint8_t mode, std::uint16_t pageNo, std::uint16_t total);
  double LineBottom(const TLineObj& line) const;
  double HeaderHeight() const;
  double FooterHeight() const;

  // drawing (docu_render.cpp)
  enum class TPart : std::uint8_t { Header, Body, Footer };
  void RenderPart(TSingDocuObj& part, TPart which, double headerHeight, std::int32_t pageIndex);
  const TTableObj* TableInForceBefore(std::int32_t pageIndex) const;
  void DrawRowFrame(TLineObj& line, std::int32_t from, double y0);
  // CodeX from the settings where the line being drawn began.
  double LineCodeX(const TLineObj& line, std::int32_t index);
  std::string FitNumber(const std::string& text, double cellWidth);
  void DrawText(const std::string& text, double xCm, double yCm, const TDevRect* clip);
  void PlacePicture(TPicObj& picture, double y0, const TLineObj& line, const TDevRect* cellRect, double lastTextX);

  TDocuRec rec_;
  std::unique_ptr<THeaderObj> formHeader_;
  std::unique_ptr<THeaderObj> normHeader_;
  std::unique_ptr<TFooterObj> normFooter_;
  std::unique_ptr<TFooterObj> formFooter_;
  std::vector<std::unique_ptr<TDocuPageObj>> docuPages_;
  TLineObj* curLine_ = nullptr;
  TPageObj* curPage_ = nullptr;
  TDocuPageObj* curDocuPage_ = nullptr;
  THeaderObj* curHeader_ = nullptr;
  TFooterObj* curFooter_ = nullptr;
  // The current line while it belongs to no page (taken out at a page break).
  std::unique_ptr<TLineObj> looseLine_;
  TTransObj* trans_ = nullptr;
  TCodeTabObj* curTab_ = nullptr;
  // Table definitions of the run: the current one, the one of the line being closed and the one saved
  // around a table-head definition point into the run's tables or into line codes. The run's tables
  // live until the next run, so the table component's view of the current one stays valid.
  std::vector<std::unique_ptr<TTableObj>> tables_;
  TTableObj* lineTable_ = nullptr;
  TTableObj* curTable_ = nullptr;
  TTableObj* savedTable_ = nullptr;
  std::unique_ptr<TTblHeadObj> curTblHead_;
  std::unique_ptr<TTblFootObj> curTblFoot_;
  std::unique_ptr<TTblHeadObj> savedTblHead_;
  bool fresh_ = true;
  bool building_ = false;
  bool tableOn_ = false;
  double curY_ = 0;
  double maxAscent_ = 0;
  double maxDescent_ = 0;
  std::unique_ptr<TBlockStruct> blockStruct_;
  std::uint8_t hdrBuildMode_ = 0;
  bool needsClear_ = true;
  std::int32_t oTblHeadCount_ = 0;
  std::int32_t oTblFootCount_ = 0;
  bool forceCodes_ = false;
  std::int32_t oDoubleCellLines_ = 0;
  std::int32_t oNrOfLineTo_ = 0;
  std::uint8_t metricsMode_ = 0;
  bool continuous_ = false;
  bool firstPage_ = true;
  // Drawing: the settings in force where the line being drawn began (the start of CodeX), and the table
  // definition in force where each page's body begins.
  TSettingsRec lineStart_;
  std::vector<TTableObj*> pageStartTables_;
};

}  // namespace quarel::print
