#pragma once
// What the document calls while it builds and finishes a print document: the wrapping of cell texts
// into lines that fit their cells (and the rebuild of a table row with wrapped-text codes), and the page
// analysis: lines and pages without text, the count of trailing empty pages, the joining of adjacent
// text runs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "print/lines_pages.h"
#include "print/settings_obj.h"

namespace quarel::print {

class TTableObj;
class TTransObj;
class TDocuPageObj;

// The print document as the wrapping and the page analysis see it (the document implements it).
class TLayoutDocument {
 public:
  virtual ~TLayoutDocument() = default;
  // The width of a text in the document's current font, cm.
  virtual double TextWidth(const std::string& text) = 0;
  // Whether a cell text is a number (the document's hook; IsNumberText by default).
  virtual void IsStringANumber(const std::string& s, bool& isNumber) = 0;
  // The settings in force.
  virtual TSettingsRec& Settings() = 0;
  // The settings in force and the output font, from a record.
  virtual void ApplySettingsRec(const TSettingsRec& settings) = 0;
  // The current table definition (not handed over).
  virtual TTableObj* GetCurTable() const = 0;
  virtual TTransObj* GetTrans() const = 0;
  // Ascent and descent (cm) of the current font; false when the device gives none.
  virtual bool CurrentFontExtents(double& ascent, double& descent) = 0;
  virtual std::int32_t GetPageCount() const = 0;
  virtual TDocuPageObj* GetDocuPage(std::int32_t index) const = 0;
};

// One line of a wrapped text with its width in cm.
struct TWrappedLine {
  std::string Text;
  float Width = 0;
};

// The wrapped text of one cell of a row.
struct TWrapRecObj {
  std::int32_t CellIndex = -1;
  std::int32_t CodeIndex = -1;  // the text code in the row line
  std::vector<TWrappedLine> Lines;
  double Descent = 0;  // of the font in force for the cell text
  double Ascent = 0;
  bool StarFilled = false;  // a number too wide for the cell, replaced by asterisks
  bool LeaderOn = false;
};

// A calculator the document makes for one call.
class TDivCalcObj {
 public:
  // The lines of text in cells of width cm. On entry numberFlag says whether the cell is right- or
  // decimal-aligned: then a number too wide for the cell becomes the asterisks that fit, never broken,
  // and numberFlag says so on return. Otherwise the text breaks at blanks (or at soft-hyphen marks
  // "//", where a hyphen ends the line); a word wider than the cell breaks between characters, at least
  // one character a line, so no text is lost. With noWrap the text is one line.
  std::vector<TWrappedLine> WrapText(TLayoutDocument& docu, const std::string& text, bool noWrap, double width,
                                     bool& numberFlag);

  // The row line rebuilt for table (the document's current one when nil): every cell text that needs
  // more than one line becomes a TCodeWrapObj; numbers replaced by asterisks and texts of leader cells
  // take their fitted text. Nil when nothing changes. replaced: only cell texts were adjusted, no cell
  // needs a second line. The document's settings and font are as before afterwards.
  std::unique_ptr<TLineObj> WrapCells(TLayoutDocument& docu, const TLineObj& line, bool& replaced,
                                      TTableObj* table);

  // Mode 1: the line holds no text run and no text code; any other mode: false.
  bool HasNoText(const TLineObj& line, std::uint8_t mode) const;
  // Neighbouring text runs of the headers, bodies and footers named joined into one.
  void JoinAdjacentTexts(TLayoutDocument& docu, bool merge, bool footers, bool bodies, bool headers);
  // A line up to its first table head is empty unless it holds a text run, a wrapped cell text or a
  // picture.
  bool IsEmptyLine(const TLineObj& line) const;
  bool IsEmptyPage(const TPageObj& page) const;
  // The pages at the end whose bodies are empty; the first page is never counted, so a document without
  // text keeps one page.
  std::uint16_t CountTrailingEmptyPages(TLayoutDocument& docu) const;

 private:
  void AddLine(TLayoutDocument& docu, std::vector<TWrappedLine>& lines, std::string text);
  std::string BlankRuleLine(TLayoutDocument& docu, std::string& rest, double width);
  std::string SoftHyphenLine(TLayoutDocument& docu, std::string& rest, double width);
  std::string CharacterLine(TLayoutDocument& docu, std::string& rest, double width);
};

}  // namespace quarel::print
