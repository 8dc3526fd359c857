#pragma once
// The layout settings of a document position (line spacing, margins, indents, font, orientation), the
// code object that keeps a set of them in a line and turns it back into single-setting codes, and the
// embedded pages the document repeats at page breaks (the table head and the table foot).

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "base/obj_list.h"
#include "print/code_objects.h"
#include "print/device.h"
#include "print/lines_pages.h"

namespace quarel::print {

class TTransObj;

inline constexpr std::uint8_t kOrientPortrait = 0;
inline constexpr std::uint8_t kOrientLandscape = 1;

struct TSettingsRec {
  double LINESPACE = 1.0;
  double OLMARGIN = 0;  // cm
  double ORMARGIN = 0;
  double OTMARGIN = 0;
  double OBMARGIN = 0;
  double LeftIndent = 0;
  double RightIndent = 0;
  std::string FONTNAME = "Times New Roman";
  std::int32_t FONTSIZE = 12;  // points
  bool BOLD = false;
  bool ITALIC = false;
  bool UNDERLINE = false;
  bool STRIKEOUT = false;
  COLORREF FONTCOLOR = kColorBlack;
  std::uint8_t ORIENT = kOrientLandscape;  // 0 portrait, 1 landscape

  bool operator==(const TSettingsRec&) const = default;
};

// The defaults; with a print component's run open, its side margins and orientation (the top and bottom
// margins are not taken over).
void InitSettingsRec(TSettingsRec& rec);
TSettingsRec DefaultSettingsRec();

// The record's fields in order (the name as a long string, the flags a byte each).
void SaveSettingsRec(base::TStrmDskObj& s, const TSettingsRec& rec);
// The debug lines of a record: label at column 3, value at column 20.
void WriteSettingsTxt(std::ostream& f, const TSettingsRec& rec, std::uint8_t indent);

// The output font of a settings record: name, height for the device, style, colour.
void ApplySettingsFont(const TSettingsRec& rec, const TTransObj& trans, TDevFont& font);
// A style, font or orientation code applied to a settings record and, when given, to the output font
// (BOLD, ITALIC, UNDERLINE, STRIKEOUT, PORTRAIT, FONTSIZE, FONTNAME, FONTCOLOR). False for any other code.
bool ApplyFontCode(const TCodeBaseObj& code, TSettingsRec& rec, const TTransObj* trans, TDevFont* font);

class TSettingsObj : public TCodeBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 2161;

  TSettingsObj() { InitSettingsRec(Rec); }

  TSettingsRec Rec;

  void AssignTo(TSettingsObj& dest) const { dest.Rec = Rec; }
  // One new code per setting that differs between old and Rec (every setting with all), in a fixed
  // order, each with Rec's value: LINESPACE, LMARGIN, RMARGIN, TMARGIN, BMARGIN, LINDENT, RINDENT (not
  // with fontOnly), FONTNAME, FONTSIZE, BOLD, ITALIC, UNDERLINE, STRIKEOUT, FONTCOLOR, PORTRAIT (not with
  // fontOnly).
  std::unique_ptr<base::TObjList> GetChangeCodes(const TSettingsRec& old, bool all, bool fontOnly) const;
  std::unique_ptr<base::TObjList> GetAllCodes(bool fontOnly) const { return GetChangeCodes(Rec, true, fontOnly); }

  std::unique_ptr<base::TObjBase> Clone() const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

// The settings in force where a line starts (one of the line's special objects).
class TSettingsLeadObj : public TSettingsObj {
 public:
  std::unique_ptr<base::TObjBase> Clone() const override;
};

// A page of lines kept inside a line or a block.
class TEmbedPageObj : public TCodeBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 2160;

  TEmbedPageObj() : Page(std::make_unique<TPageObj>()) {}

  std::unique_ptr<TPageObj> Page;  // never nil

  std::unique_ptr<base::TObjBase> Clone() const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 protected:
  void CopyPageTo(TEmbedPageObj& dest) const { dest.Page = Page->CopyPage(); }
  // The embedded page's own dump lines.
  void WriteEmbedTxt(std::ostream& f, std::uint8_t indent) const;
};

// The table head repeated at the top of each page while a table runs.
class TTblHeadObj : public TEmbedPageObj {
 public:
  static constexpr std::uint16_t kRegId = 2170;

  std::unique_ptr<base::TObjBase> Clone() const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

// The table foot repeated at the bottom of a page before a break inside a table.
class TTblFootObj : public TEmbedPageObj {
 public:
  static constexpr std::uint16_t kRegId = 2180;

  std::unique_ptr<base::TObjBase> Clone() const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

}  // namespace quarel::print
