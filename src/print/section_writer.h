#pragma once
// The section writer: a printout describes its pages as rows of a table instead of drawing text. It
// defines named row layouts (TSectionDef: cells with widths, justifications, fonts, rules, shading,
// margins and leaders), then adds rows of cell texts (TSection), blank spacer rows (TBlankSection), page
// breaks and kept-together blocks to one of six places. The same content goes either to the print
// engine, through the print component's table component, or to one RTF document.
//
// Use:
//   THiPrintNT hp;  hp.ProgPrint = &print;            // print.GetTable() must be a TTablePrint
//   hp.DefineSection("Linie", 2, 0, {4.0, 3.0}, {0, 2}, {font}, {true, false}, {0}, {0}, {0}, {0});
//   hp.AddSection(kPlaceBody, "Linie", {"Indkomst", "1.000"});
//   print.OnGetHeader = [&](TProgPrint& p, bool) { p.GetPageCount() ... hp.PrintPageHeader(); };
//   print.OnCreatePrint = [&](TProgPrint&) { hp.PrintBody(); };
// or, for RTF:  hp.BeginRTF(false, 29.7, 21.0, ...); hp.SaveRTFToFile(name, true); hp.EndRTF();
//
// Place codes of the add operations: 0 page header, 1 body, 2 body starting a table (a table-head row),
// 3 page footer, 4 first-page header, 5 first-page footer. A section added to a place above 5 is kept by
// the writer but printed nowhere.
//
// A cell text may hold the print engine's inline style codes ("#B...#b" and so on), its line break "_",
// and "#C<code>#c": a user code of the second kind, which the print component's OnGetUserCode2 resolves
// at the end of the run with the page number and the page count (page headers "Side 1 af 3").
//
// Lengths are in centimetres. Lists of per-cell values are filled by the rule that the last value fills
// the remaining cells.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "print/device.h"
#include "print/prt_he_fo.h"

namespace quarel::print {

class TProgPrint;
class THiPrintNT;

// Definitions, sections and printing.
class EHiPrintNT : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The RTF output.
class ERTFWriter : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A cell font: name, size in points, style bits (1 bold, 2 italic, 4 underline, 8 strike-out).
using THiFont = TPrtFont;
inline constexpr std::uint8_t kFontBold = 1, kFontItalic = 2, kFontUnderline = 4, kFontStrikeOut = 8;

inline constexpr std::uint8_t kPlacePageHeader = 0, kPlaceBody = 1, kPlaceTableStart = 2, kPlacePageFooter = 3,
                              kPlaceFirstPageHeader = 4, kPlaceFirstPageFooter = 5;
// OutputTarget of a section.
inline constexpr std::uint8_t kOutputPrinter = 0, kOutputRTF = 1, kOutputBoth = 2;
// A block mark: a kept-together block starts, or the open one ends, before the section.
inline constexpr std::uint8_t kBlockEnd = 0, kBlockStart = 1;
// The filler of a cell without a text.
inline const std::string kEmptyCellText(15, ' ');

// A named row layout. Every per-cell list holds CellCount entries.
class TSectionDef {
 public:
  explicit TSectionDef(std::string name) : Name(std::move(name)) {}

  std::string Name;  // looked up ignoring letter case
  std::int32_t CellCount = 0;
  double RowHeight = 20.0;  // cm; 0 lets the print engine size the row
  std::vector<double> Widths;  // cm; a relative weight for auto-width cells
  std::vector<std::uint8_t> CellJusts;  // 0 left, 1 centred, 2 right
  std::vector<THiFont> Fonts;
  std::vector<bool> AutoWidth;
  std::vector<std::int32_t> TopLines, BotLines, LeftLines, RightLines;  // rule widths, 0 none
  std::vector<bool> CellWraps;
  std::vector<bool> Clips;
  std::vector<COLORREF> ShadeColors;
  std::vector<double> LeftMargins, RightMargins;  // cm
  std::vector<bool> Leaders;
  std::vector<std::string> LeaderChars;
  std::vector<std::uint8_t> LeaderSpaces;
  // Passed to the print engine's cell as the distance of a second bottom rule; in RTF a value above
  // 0.0001 makes the bottom rule double, above 80 removes it. Run-time definitions may leave it shorter:
  // their cells keep the distance the print engine has.
  std::vector<double> Frames;
  std::vector<bool> Hidden;  // left out of both outputs

  // Appends cells with the values of a new cell, or deletes cells from the end.
  void ChangeCellCount(std::int32_t n);
  // Sets CellCount alone, for callers that fill the per-cell lists themselves.
  void SetCellCount(std::int32_t n) { CellCount = n; }
  // Moves cell from to position to (0-based) in every list; nothing when from is not a cell.
  void MoveCell(std::int32_t from, std::int32_t to);
};

class TSectionBase {
 public:
  virtual ~TSectionBase() = default;
  virtual std::unique_ptr<TSectionBase> Clone() const = 0;
  // The section's RTF text; def is its definition or nil.
  virtual std::string BuildRTF(THiPrintNT& writer, const TSectionDef* def) const;

  bool NewPageAfter = false;
  std::vector<std::uint8_t> BlockMarks;  // kBlockStart / kBlockEnd, in registration order
  bool TableStart = false;
  std::uint8_t OutputTarget = kOutputPrinter;
  // 0 a one-row table head, 1 begins a multi-row head, 2 continues it, 3 ends it.
  std::uint8_t TableHeadMode = 0;
};

// An item written after a row's cells as a user code of its kind (1 or 2).
struct TAddObj {
  std::uint8_t Kind = 0;
  std::string Item;
};

class TSection : public TSectionBase {
 public:
  std::unique_ptr<TSectionBase> Clone() const override { return std::make_unique<TSection>(*this); }
  std::string BuildRTF(THiPrintNT& writer, const TSectionDef* def) const override;
  // Moves one text when both indexes are in range.
  void MoveText(std::int32_t from, std::int32_t to);

  std::vector<std::string> Texts;
  std::string DefName;
  std::vector<TAddObj> Extras;
};

class TBlankSection : public TSectionBase {
 public:
  std::unique_ptr<TSectionBase> Clone() const override { return std::make_unique<TBlankSection>(*this); }
  std::string BuildRTF(THiPrintNT& writer, const TSectionDef* def) const override;

  double Height = 0;  // cm
};

// An RTF document embedded as a sub-document (RTF output only).
class TRTFSection : public TSectionBase {
 public:
  std::unique_ptr<TSectionBase> Clone() const override { return std::make_unique<TRTFSection>(*this); }
  std::string BuildRTF(THiPrintNT& writer, const TSectionDef* def) const override;

  std::string RTFText;
  std::string RTFFileName;  // empty: a temporary file
};

using TSectionList = std::vector<std::unique_ptr<TSectionBase>>;

// Supplies the text of header or footer cell cellNo (counted from 1 across the group's rows).
using TRTFGetHeaderFooterEvent = std::function<void(THiPrintNT& sender, std::uint8_t cellNo, std::string& cellText)>;

// Set when RTF output goes to a word processor that inserts sub-documents at bookmarks.
extern bool RTFFilesAsBookmarks;

// cm to twips, to the nearest integer, a half to the even neighbour.
std::int32_t CmToTwips(double cm);
// A cell text in RTF: style codes as control words, the line break as "\par\ ", "\", "{" and "}"
// escaped, characters from 128 up as "\'hh" (Windows-1252) or "\uN?". With headerFields the codes
// "%Dato%", "%Klokken%", "%Side%" and "%Sider ialt%" become the date, time, page and page-count fields
// after the escape, so that a header or footer cell keeps them.
std::string RTFConvertText(const std::string& text, bool headerFields = false);
// Characters from 128 up of a UTF-8 text as RTF escapes.
std::string RTFHexHighChars(const std::string& text);
std::string RTFEscapeBackslash(const std::string& text);

class THiPrintNT {
 public:
  THiPrintNT() = default;
  THiPrintNT(const THiPrintNT&) = delete;
  THiPrintNT& operator=(const THiPrintNT&) = delete;

  static constexpr const char* Version = "0.91";

  bool EnableLines = true;   // false: every rule and frame reaches the print engine as 0
  bool EnableShades = true;  // false: every cell is white on paper
  TProgPrint* ProgPrint = nullptr;
  // Folder of the files that bookmarked texts are written to; empty: the run's temporary folder.
  std::string TempFolder;

  std::vector<std::unique_ptr<TSectionDef>> SectionDefs;
  TSectionList PageHeaderSections, BodySections, PageFooterSections, FirstPageHeaderSections,
      FirstPageFooterSections;
  std::vector<std::uint8_t> PendingBlockMarks;
  std::int32_t BlockNumber = 0;  // never reset: block names go on across documents
  std::int32_t StartCount = 0, StopCount = 0;
  // The note heading's values (number, text, the two year texts and the two column headings), which the
  // statement trees read and write; empty when created.
  std::string SpecNrText, SpecTextText, ThisYearText, LastYearText, ThisYearColText, LastYearColText;

  // ---- definitions
  void DefineSection(const std::string& name, std::uint8_t cellCount, double rowHeight,
                     const std::vector<double>& widths, const std::vector<std::uint8_t>& cellJusts,
                     const std::vector<THiFont>& fonts, const std::vector<bool>& autoWidth,
                     const std::vector<std::int32_t>& topLines, const std::vector<std::int32_t>& botLines,
                     const std::vector<std::int32_t>& leftLines, const std::vector<std::int32_t>& rightLines);
  // frames may be empty: every frame value 0.
  void SetSectionCellFormats(const std::string& name, const std::vector<bool>& cellWraps,
                             const std::vector<bool>& clips, const std::vector<COLORREF>& shadeColors,
                             const std::vector<double>& leftMargins, const std::vector<double>& rightMargins,
                             const std::vector<double>& frames);
  // SetSectionCellFormats with every frame value 0.
  void SetSectionCellFormatsShort(const std::string& name, const std::vector<bool>& cellWraps,
                                  const std::vector<bool>& clips, const std::vector<COLORREF>& shadeColors,
                                  const std::vector<double>& leftMargins, const std::vector<double>& rightMargins);
  void SetSectionCellOptions(const std::string& name, const std::vector<bool>& leaders,
                             const std::vector<std::string>& leaderChars, const std::vector<std::uint8_t>& leaderSpaces);
  // Hides cell cellNo (from 1); a number above the cell count is ignored.
  void SetSectionCellFlag(const std::string& name, std::int32_t cellNo, bool value);
  TSectionDef* FindSectionDef(const std::string& name) const;
  void ClearSectionDefs() { SectionDefs.clear(); }
  void AppendSectionDefsFrom(const THiPrintNT& other);

  // ---- sections
  TSection* AddSection(std::uint8_t place, const std::string& name, const std::vector<std::string>& texts);
  TSection* AddSectionForOutput(std::uint8_t output, std::uint8_t place, const std::string& name,
                                const std::vector<std::string>& texts);
  TSection* AddTableStartSection(std::uint8_t output, std::uint8_t tableHeadMode, const std::string& name,
                                 const std::vector<std::string>& texts);
  TBlankSection* AddBlankSection(std::uint8_t place, double height);
  TBlankSection* AddBlankSectionForOutput(std::uint8_t output, std::uint8_t place, double height);
  TBlankSection* AddTableStartBlankSection(std::uint8_t output, std::uint8_t tableHeadMode, double height);
  TRTFSection* AddRTFFileSection(const std::string& rtfText, const std::string& fileName);
  // A page break after the last body section (a 0.1 cm spacer first when the body is empty).
  TSectionBase* NewPage();
  THiPrintNT& StartBlockProtect();
  // Ignored when no block is open.
  void StopBlockProtect();
  // Frees the body and the pending marks; headers, footers, definitions and BlockNumber stay.
  void ClearSections();
  // Frees the page-header sections.
  void ClearPageHeaderSections() { PageHeaderSections.clear(); }
  void AppendSectionsFrom(std::uint8_t place, const THiPrintNT& other);

  // ---- printing through ProgPrint (raise "PropPrint er udefineret" without one)
  void PrintPageHeader();
  void PrintFirstPageHeader();
  void PrintPageFooter();
  void PrintFirstPageFooter();
  void PrintBody();
  void PrintSections(const TSectionList& list);

  // ---- RTF output (lengths in cm)
  TRTFGetHeaderFooterEvent OnRTFFirstPageHeader, OnRTFPageHeader, OnRTFLeftPageHeader, OnRTFRightPageHeader,
      OnRTFFirstPageFooter, OnRTFPageFooter, OnRTFLeftPageFooter, OnRTFRightPageFooter;
  // The first header text stands as a paragraph hanging into the left margin above the header table.
  bool HeaderInMargin = false;

  void BeginRTF(bool landscape, double paperHeight, double paperWidth, double leftMargin, double rightMargin,
                double topMargin, double bottomMargin, double headerDistance, double footerDistance);
  // The whole document; sub-document sections write their files again.
  std::string GetRTFText();
  // False without writing for an unusable name, a missing folder or a refused overwrite; file-system
  // errors raise platform::IoError. The file ends with CR LF.
  bool SaveRTFToFile(const std::string& fileName, bool askOverwrite);
  void EndRTF();
  bool RTFStarted() const { return rtfStarted_; }

  // Steps of GetRTFText.
  void CollectRTFFonts();
  std::string BuildRTFBody();
  std::string BuildRTFHeadersFooters();
  std::string BuildRTFHeaderFooter(const TSectionList& list, std::uint8_t kind);
  std::string BuildRTFPrologue();
  // The row definition, right cell edges and cell formats of a definition.
  std::string RTFRowDef(const TSectionDef& def) const;
  std::vector<std::int32_t> RTFCellEdges(const TSectionDef& def) const;
  std::string RTFCellFormat(std::size_t cell, const TSectionDef& def);

  const std::vector<std::string>& FontTable() const { return fontTable_; }
  const std::vector<std::string>& FileTable() const { return fileTable_; }
  std::int32_t PaperWidthTwips() const { return paperWidth_; }
  std::int32_t TextWidthTwips() const { return paperWidth_ - marginLeft_ - marginRight_; }

 private:
  friend class TSection;
  friend class TBlankSection;
  friend class TRTFSection;

  TSectionDef& DefinitionForCells(const std::string& name) const;
  TSectionList* ListOfPlace(std::uint8_t place);
  void StoreSection(std::uint8_t place, std::unique_ptr<TSectionBase> section);
  void RequirePrint() const;
  void PrintHeaderOrFooter(const TSectionList& list);
  void EmitMark(std::uint8_t mark);
  void WriteCellText(const std::string& text);
  void RequireRTF() const;
  void ResetRTFTexts();
  // The block-mark rule of an RTF row: "\keepn" while the row belongs to a kept-together block.
  std::string RTFKeep(const TSectionBase& section);

  TSectionList unplaced_;

  bool rtfStarted_ = false;
  bool rtfLandscape_ = false;
  std::int32_t paperHeight_ = 0, paperWidth_ = 0, marginLeft_ = 0, marginRight_ = 0, marginTop_ = 0,
               marginBottom_ = 0, headerY_ = 0, footerY_ = 0;
  std::string rtfPrologue_, rtfHeadersFooters_, rtfBody_;
  std::vector<std::string> fontTable_;
  std::vector<std::string> fileTable_;
  bool rtfInBlock_ = false;
  std::string rtfSmallerSize_;
};

}  // namespace quarel::print
