#pragma once
// Lines and pages of a print document. A line is an ordered list of codes with its vertical geometry
// (cm) and a few flags; a page of lines is what the document, its headers and footers, table heads and
// feet, blocks and document pages hold their content in.
//
// Geometry kept by the document: the line's top edge lies at PosFromTop - LineTop, the next line begins
// at PosFromTop - LineTop + Height_Line. Indexes of codes and lines are 0-based and unsigned 16-bit; out of
// range, getters answer nil, setters do nothing and deletions answer true.

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "base/obj_list.h"
#include "print/code_objects.h"

namespace quarel::print {

// The record a line copies and compares as one block.
struct TLineRec {
  std::int16_t System = 0;
  double PosFromTop = 0;   // the base line, from the top of the page area
  double Height_Line = 0;  // the height the line takes
  double MaxDescent = 0;
  double LineSpace = 0;
  bool HasLineSpaceCode = false;
  bool HasTabCode = false;
  bool HasTableCode = false;
  bool IsTableOn = false;
  double LineTop = 0;  // from the line's top edge down to its base line

  // Byte for byte: doubles by their bits.
  bool SameBytes(const TLineRec& other) const;
};

class TLineObj : public TCodeBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 2090;

  TLineObj() = default;
  ~TLineObj() override;

  TLineRec& Rec() { return rec_; }
  const TLineRec& Rec() const { return rec_; }

  TCodeBaseObj* GetCode(std::uint16_t index) const;
  // Puts code at index and hands the old code back; out of range nothing changes and code comes back.
  std::unique_ptr<TCodeBaseObj> SetCode(std::uint16_t index, std::unique_ptr<TCodeBaseObj> code);
  std::int32_t CodeCount() const { return codes_.Count(); }
  base::TObjList& Codes() { return codes_; }
  const base::TObjList& Codes() const { return codes_; }
  // Answers the new code's index.
  std::int32_t AddCode(std::unique_ptr<TCodeBaseObj> code);
  // Below the count: at pos when before, else after it; otherwise appended. Answers false.
  bool InsertCode(std::uint16_t pos, std::unique_ptr<TCodeBaseObj> code, bool before);
  // True (nothing done) when index is not below the count; otherwise frees the code and answers false.
  bool DeleteCode(std::uint16_t index);
  // Takes the code out of the line without freeing it; nil out of range.
  std::unique_ptr<TCodeBaseObj> TakeCode(std::uint16_t index);
  void DeleteCodes() { codes_.Clear(); }
  // Copies of list's objects in their order, before (or after) the code at pos; appended when pos is not
  // below the count. Answers true.
  bool InsertCodesOf(const base::TObjList& list, std::uint16_t pos, bool before);
  bool InsertLineCodes(const TLineObj& line, std::uint16_t pos, bool before);
  void AppendLineCodes(const TLineObj& line);

  // The attached object (the system's documents attach none).
  base::TObjStrmBase* GetTheObj() const { return theObj_.get(); }
  void SetTheObj(std::unique_ptr<base::TObjStrmBase> obj) { theObj_ = std::move(obj); }

  base::TObjList& SpecObjs() { return specObjs_; }
  const base::TObjList& SpecObjs() const { return specObjs_; }
  // Index of the first special object of exactly that class, or -1.
  std::int32_t FindWrap0() const;
  std::int32_t FindSettingsLead() const;
  TCodeBaseObj* GetSpecObj(std::uint16_t index) const;

  void WriteDebug(std::ostream& f, std::uint8_t indent) const;

  std::string InfoStr() const override;
  std::unique_ptr<base::TObjBase> Clone() const override;
  void ChildHook() override;
  bool ContainsText(const std::string& subStr, bool matchCase) const override;
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  template <class T>
  std::int32_t FindSpec() const;

  TLineRec rec_;
  base::TObjList codes_;
  std::unique_ptr<base::TObjStrmBase> theObj_;
  base::TObjList specObjs_;
};

class TPageObj : public TCodeBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 2100;

  // One empty line.
  TPageObj();
  ~TPageObj() override;

  double Height_Page = 0;

  TLineObj* GetLine(std::uint16_t index) const;
  // Puts line at index and hands the old one back; out of range nothing changes and line comes back.
  std::unique_ptr<TLineObj> SetLine(std::uint16_t index, std::unique_ptr<TLineObj> line);
  TLineObj* LastLine() const;
  std::int32_t LineCount() const { return lines_.Count(); }
  base::TObjList& Lines() { return lines_; }
  const base::TObjList& Lines() const { return lines_; }
  // A new empty line; its index.
  std::int32_t AddLine();
  std::int32_t AppendLine(std::unique_ptr<TLineObj> line);
  // True (nothing done) out of range; otherwise frees the line and answers false.
  bool DeleteLine(std::uint16_t index);
  std::unique_ptr<TLineObj> TakeLine(std::uint16_t index);
  // Index of that very line, or -1.
  std::int32_t IndexOfLine(const TLineObj* line) const { return lines_.IndexOf(line); }
  // A new page with the height and copies of the lines (without a new page's own empty line).
  std::unique_ptr<TPageObj> CopyPage() const;

  void WriteDebug(std::ostream& f, std::uint8_t indent) const;

  // The same as CopyPage.
  std::unique_ptr<base::TObjBase> Clone() const override;
  void ChildHook() override;
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  base::TObjList lines_;
};

}  // namespace quarel::print
