#pragma once
// The code objects of a print document. A document line is a list of codes in writing order: text runs
// and the codes that change the font, margins, table mode, cells and tab stops. Every pass over a line
// walks its codes from left to right. Codes are plain values: the line owns them, and every copy is a
// deep copy made by Clone (each class copies its own fields in AssignTo after its base class's).
//
// The classes answer the stream ids 2000 to 2280 and can save themselves; nothing reads a document back.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/obj_base.h"

namespace quarel::print {

// ---- the code kinds (the kind byte of each class)
enum TSingKind : std::uint8_t {
  skSRT = 0, skHRT, skSPG, skHPG, skTAB, skBLOCK, skTMP, skCR, skTBLON, skTBLHEAD, skSUMCOL, skHORZCOPYON,
  skCELLNOWRAP
};
enum TIntegerKind : std::uint8_t { ikINTEGER_NONE = 0, ikFONTSIZE, ikBEGINCELL, ikENDCELL, ikSUMCOLINT };
enum TLongIntKind : std::uint8_t { lkLONGINT_NONE = 0, lkFONTCOLOR };
enum TDoubleKind : std::uint8_t {
  dkLINESPACE = 0, dkLMARGIN, dkRMARGIN, dkTMARGIN, dkBMARGIN, dkHORZPOS, dkVERTPOS, dkHORZPOSREL, dkVERTPOSREL,
  dkEXTLEAD, dkLINDENT, dkRINDENT, dkDOUBLE
};
enum TBooleanKind : std::uint8_t {
  bkBOOLEAN_NONE = 0, bkBOLD, bkITALIC, bkUNDERLINE, bkSTRIKEOUT, bkPORTRAIT, bkTABLEON, bkTBLLINESON
};
enum TTxtKind : std::uint8_t {
  tkTXT_NONE = 0, tkFONTNAME, tkUSERCODE1, tkUSERCODE2, tkTBLUSERCODE1, tkTBLUSERCODE2
};

// A forced line break inside a cell text, and the separator of the parts of a wrapped cell text.
inline constexpr char kCellLineBreakChar = '_';
// Where a word may be broken, and what ends a line broken there.
inline constexpr std::string_view kSoftHyphenMark = "//";
inline constexpr char kHyphenChar = '-';

// A Single (4-byte float) field of a record.
void WriteSingle(base::TStrmDskObj& s, float value);
// "<" + inner + ">", inner cut to maxChars characters.
std::string BracketInfo(std::string_view inner, std::size_t maxChars);
// A number of a dump: width 8, 3 decimals, decimal comma.
std::string DumpNumber(double value);

class TCodeBaseObj : public base::TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 2000;

  std::unique_ptr<base::TObjBase> Clone() const override;
  std::uint16_t GetRegId() const override { return kRegId; }
  // A clone typed as a code.
  std::unique_ptr<TCodeBaseObj> CloneCode() const;

 protected:
  // Calls NotEqualFound and answers false: the first difference IsEqual meets.
  bool Differs() const;
};

// A code without a value.
class TCodeSingObj : public TCodeBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 2010;

  explicit TCodeSingObj(std::uint8_t kind) : kind_(kind) {}

  std::uint8_t GetKind() const { return kind_; }
  void AssignTo(TCodeSingObj& dest) const { dest.kind_ = kind_; }

  std::string InfoStr() const override;
  std::unique_ptr<base::TObjBase> Clone() const override;
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  std::uint8_t kind_;
};

// What the codes with a kind and one value share. Self is the code class itself.
template <class Self, class V, std::uint16_t RegId>
class TCodeValueObj : public TCodeBaseObj {
 public:
  static constexpr std::uint16_t kRegId = RegId;

  TCodeValueObj(std::uint8_t kind, V value) : kind_(kind), value_(value) {}

  std::uint8_t GetKind() const { return kind_; }
  V GetValue() const { return value_; }
  void SetValue(V value) { value_ = value; }
  void AssignTo(Self& dest) const {
    TCodeValueObj& d = dest;
    d.kind_ = kind_;
    d.value_ = value_;
  }

  std::string InfoStr() const override;
  std::unique_ptr<base::TObjBase> Clone() const override {
    auto copy = std::make_unique<Self>(kind_, value_);
    AssignTo(*copy);
    return copy;
  }
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  std::uint8_t kind_;
  V value_;
};

class TCodeIntegerObj : public TCodeValueObj<TCodeIntegerObj, std::int32_t, 2020> {
 public:
  using TCodeValueObj::TCodeValueObj;
};

class TCodeLongIntObj : public TCodeValueObj<TCodeLongIntObj, std::int32_t, 2030> {
 public:
  using TCodeValueObj::TCodeValueObj;
};

class TCodeDoubleObj : public TCodeValueObj<TCodeDoubleObj, double, 2040> {
 public:
  using TCodeValueObj::TCodeValueObj;
};

class TCodeBooleanObj : public TCodeValueObj<TCodeBooleanObj, bool, 2050> {
 public:
  using TCodeValueObj::TCodeValueObj;
};

extern template class TCodeValueObj<TCodeIntegerObj, std::int32_t, 2020>;
extern template class TCodeValueObj<TCodeLongIntObj, std::int32_t, 2030>;
extern template class TCodeValueObj<TCodeDoubleObj, double, 2040>;
extern template class TCodeValueObj<TCodeBooleanObj, bool, 2050>;

// A text code. Op 0: printable text (a text run, a wrapped cell text); Op 1: a code whose text is a
// parameter (TCodeTxtObj).
class TCodeStrObj : public TCodeBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 2060;

  TCodeStrObj(std::uint8_t op, std::string text) : op_(op), text_(std::move(text)) {}

  const std::string& GetText() const { return text_; }
  // Does not count the parts of a TCodeWrapObj anew.
  void SetText(std::string text) { text_ = std::move(text); }
  std::uint8_t GetOp() const { return op_; }
  void SetOp(std::uint8_t op) { op_ = op; }
  void AssignTo(TCodeStrObj& dest) const {
    dest.op_ = op_;
    dest.text_ = text_;
  }

  std::string InfoStr() const override;
  std::unique_ptr<base::TObjBase> Clone() const override;
  // False for an empty text or an empty subStr; without matchCase both are upper-cased first.
  bool ContainsText(const std::string& subStr, bool matchCase) const override;
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  std::uint8_t op_;
  std::string text_;
};

// A code with a text parameter: a font name or a user code.
class TCodeTxtObj : public TCodeStrObj {
 public:
  static constexpr std::uint16_t kRegId = 2070;

  TCodeTxtObj(std::uint8_t kind, std::string text) : TCodeStrObj(1, std::move(text)), kind_(kind) {}

  std::uint8_t GetKind() const { return kind_; }
  void AssignTo(TCodeTxtObj& dest) const {
    TCodeStrObj::AssignTo(dest);
    dest.kind_ = kind_;
  }

  std::string InfoStr() const override;
  std::unique_ptr<base::TObjBase> Clone() const override;
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  std::uint8_t kind_;
};

// The text of a table cell broken into parts (joined by "_") with the width of each part in cm and the
// ascent and descent of the cell's font when it was wrapped.
class TCodeWrapObj : public TCodeStrObj {
 public:
  static constexpr std::uint16_t kRegId = 2080;

  // Parts counted, every part width 0, ascent and descent 0.
  explicit TCodeWrapObj(std::string text);

  char GetSeparator() const { return separator_; }
  std::int32_t GetPartCount() const { return partCount_; }
  // PartCount := 1 + the separators in the text; every part width 0.
  void CountParts();
  // Part index (0-based); empty when there is no such part.
  std::string GetPart(std::int32_t index) const;
  float GetPartWidth(std::int32_t index) const;
  void SetPartWidth(std::int32_t index, float width);
  float GetMaxAscent() const { return maxAscent_; }
  float GetMaxDescent() const { return maxDescent_; }
  void SetMaxAscent(float value) { maxAscent_ = value; }
  void SetMaxDescent(float value) { maxDescent_ = value; }
  void AssignTo(TCodeWrapObj& dest) const;

  std::string InfoStr() const override;
  std::unique_ptr<base::TObjBase> Clone() const override;
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  char separator_ = kCellLineBreakChar;
  std::int32_t partCount_ = 1;
  float maxDescent_ = 0;
  float maxAscent_ = 0;
  std::vector<float> partWidths_;
};

// The metrics (cm) of a line whose cells were wrapped; it lives among the line's special objects.
class TCodeWrap0Obj : public TCodeBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 2081;

  float LineHeight = 0;
  float BaseLinePos = 0;  // distance of the base line from the line's top
  float MaxDescent = 0;
  float MaxAscent = 0;

  void AssignTo(TCodeWrap0Obj& dest) const;

  std::string InfoStr() const override;
  std::unique_ptr<base::TObjBase> Clone() const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  bool IsEqual(const base::TObjBase* other) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

// Tab kinds.
enum TTabKind : std::uint8_t { tabNone = 0, tabLeft = 1, tabRight = 2, tabCenter = 3, tabDecimal = 4 };

struct TTabRec {
  double Pos = 0;  // cm
  std::uint8_t Kind = tabNone;
  std::int32_t Id = 0;
};

// A tab table: stops in ascending Pos order, each with an id from NextId.
class TCodeTabObj : public TCodeBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 2260;

  // NextId + 1, a stop with that id, the stops sorted; answers the id.
  std::int32_t AddTab(std::uint8_t kind, double pos);
  // The stop at index; false when there is none.
  bool GetTab(std::int32_t index, double& pos, std::uint8_t& kind) const;
  // The first stop whose Pos is at least pos: its index, Pos and Kind; false when there is none.
  bool FindTab(std::uint16_t& index, double& pos, std::uint8_t& kind) const;
  std::int32_t TabCount() const { return static_cast<std::int32_t>(tabs_.size()); }
  void ClearTabs() { tabs_.clear(); }
  std::int32_t GetNextId() const { return nextId_; }
  void SetNextId(std::int32_t value) { nextId_ = value; }
  const std::vector<TTabRec>& Tabs() const { return tabs_; }
  // The copy's stops are added anew, so they get fresh ids.
  void AssignTo(TCodeTabObj& dest) const;

  std::string InfoStr() const override { return "<CodeTab Object>"; }
  std::unique_ptr<base::TObjBase> Clone() const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  std::int32_t nextId_ = 0;
  std::vector<TTabRec> tabs_;
};

}  // namespace quarel::print
