#include "print/code_objects.h"

#include <bit>
#include <iterator>

#include "base/numbers.h"
#include "base/strm_dsk.h"
#include "base/texts.h"
#include "platform/codec.h"

namespace quarel::print {
namespace {

const char* const kSingNames[] = {"SRT", "HRT", "SPG", "HPG", "TAB", "BLOCK", "TMP",
                                  "CR", "TBLON", "TBLHEAD", "SUMCOL", "HORZCOPYON", "CELLNOWRAP"};
const char* const kIntegerNames[] = {"INTEGER_NONE", "FONTSIZE", "BEGINCELL", "ENDCELL", "SUMCOLINT"};
const char* const kLongIntNames[] = {"LONGINT_NONE", "FONTCOLOR"};
const char* const kDoubleNames[] = {"LINESPACE", "LMARGIN",    "RMARGIN",    "TMARGIN", "BMARGIN",
                                    "HORZPOS",   "VERTPOS",    "HORZPOSREL", "VERTPOSREL", "EXTLEAD",
                                    "LINDENT",   "RINDENT",    "DOUBLE"};
const char* const kBooleanNames[] = {"BOOLEAN_NONE", "BOLD",     "ITALIC",  "UNDERLINE",
                                     "STRIKEOUT",    "PORTRAIT", "TABLEON", "TBLLINESON"};
const char* const kTxtNames[] = {"TXT_NONE", "FONTNAME", "USERCODE1", "USERCODE2", "TBLUSERCODE1", "TBLUSERCODE2"};

template <std::size_t N>
std::string KindName(const char* const (&names)[N], std::uint8_t kind, const char* fallback) {
  return kind < N ? names[kind] : fallback;
}

template <class Self>
struct CodeNames;
template <>
struct CodeNames<TCodeIntegerObj> {
  static std::string Of(std::uint8_t k) { return KindName(kIntegerNames, k, "IntegerObj"); }
};
template <>
struct CodeNames<TCodeLongIntObj> {
  static std::string Of(std::uint8_t k) { return KindName(kLongIntNames, k, "TCodeLongIntObj"); }
};
template <>
struct CodeNames<TCodeDoubleObj> {
  static std::string Of(std::uint8_t k) { return KindName(kDoubleNames, k, "DoubleObj"); }
};
template <>
struct CodeNames<TCodeBooleanObj> {
  static std::string Of(std::uint8_t k) { return KindName(kBooleanNames, k, "BooleanObj"); }
};

std::string ValueText(std::int32_t v) { return std::to_string(v); }
std::string ValueText(double v) { return base::FormatReal(10, 3, false, v); }
std::string ValueText(bool v) { return v ? "true" : "false"; }

void WriteValue(base::TStrmDskObj& s, std::int32_t v) { s.WriteI32(v); }
void WriteValue(base::TStrmDskObj& s, double v) { s.WriteDouble(v); }
void WriteValue(base::TStrmDskObj& s, bool v) { s.WriteBool(v); }

// Stops of equal Pos swap their order at each sort, as the stops are taken in list order and each is put
// before the first stop whose Pos is at least its own.
void SortTabs(std::vector<TTabRec>& tabs) {
  std::vector<TTabRec> sorted;
  sorted.reserve(tabs.size());
  for (const TTabRec& t : tabs) {
    auto at = sorted.begin();
    while (at != sorted.end() && at->Pos < t.Pos) ++at;
    sorted.insert(at, t);
  }
  tabs = std::move(sorted);
}

const char* TabLetter(std::uint8_t kind) {
  static const char* const letters[] = {" ", "L", "R", "C", "D"};
  return kind < std::size(letters) ? letters[kind] : " ";
}

}  // namespace

void WriteSingle(base::TStrmDskObj& s, float value) { s.WriteU32(std::bit_cast<std::uint32_t>(value)); }

std::string BracketInfo(std::string_view inner, std::size_t maxChars) {
  return "<" + platform::utf8Truncate(inner, maxChars) + ">";
}

std::string DumpNumber(double value) { return base::FormatReal(8, 3, false, value); }

// ---- TCodeBaseObj

std::unique_ptr<base::TObjBase> TCodeBaseObj::Clone() const { return std::make_unique<TCodeBaseObj>(); }

std::unique_ptr<TCodeBaseObj> TCodeBaseObj::CloneCode() const { return base::CloneAs<TCodeBaseObj>(*this); }

bool TCodeBaseObj::Differs() const {
  NotEqualFound();
  return false;
}

// ---- TCodeSingObj

std::string TCodeSingObj::InfoStr() const { return BracketInfo(KindName(kSingNames, kind_, "Unknown"), 32); }

std::unique_ptr<base::TObjBase> TCodeSingObj::Clone() const {
  auto copy = std::make_unique<TCodeSingObj>(kind_);
  AssignTo(*copy);
  return copy;
}

bool TCodeSingObj::IsEqual(const base::TObjBase* other) const {
  if (!TCodeBaseObj::IsEqual(other)) return false;
  if (static_cast<const TCodeSingObj&>(*other).kind_ != kind_) return Differs();
  return true;
}

void TCodeSingObj::Save(base::TStrmDskObj& s) const {
  TCodeBaseObj::Save(s);
  s.WriteU8(kind_);
}

// ---- the value codes

template <class Self, class V, std::uint16_t RegId>
std::string TCodeValueObj<Self, V, RegId>::InfoStr() const {
  return BracketInfo(CodeNames<Self>::Of(kind_) + ":" + ValueText(value_), 32);
}

template <class Self, class V, std::uint16_t RegId>
bool TCodeValueObj<Self, V, RegId>::IsEqual(const base::TObjBase* other) const {
  if (!TCodeBaseObj::IsEqual(other)) return false;
  const auto& o = static_cast<const TCodeValueObj&>(*other);
  if (o.kind_ != kind_ || o.value_ != value_) return Differs();
  return true;
}

template <class Self, class V, std::uint16_t RegId>
void TCodeValueObj<Self, V, RegId>::Save(base::TStrmDskObj& s) const {
  TCodeBaseObj::Save(s);
  s.WriteU8(kind_);
  WriteValue(s, value_);
}

template class TCodeValueObj<TCodeIntegerObj, std::int32_t, 2020>;
template class TCodeValueObj<TCodeLongIntObj, std::int32_t, 2030>;
template class TCodeValueObj<TCodeDoubleObj, double, 2040>;
template class TCodeValueObj<TCodeBooleanObj, bool, 2050>;

// ---- TCodeStrObj

std::string TCodeStrObj::InfoStr() const { return "\"" + text_ + "\""; }

std::unique_ptr<base::TObjBase> TCodeStrObj::Clone() const {
  auto copy = std::make_unique<TCodeStrObj>(op_, text_);
  AssignTo(*copy);
  return copy;
}

bool TCodeStrObj::ContainsText(const std::string& subStr, bool matchCase) const {
  if (subStr.empty() || text_.empty()) return false;
  if (matchCase) return text_.find(subStr) != std::string::npos;
  return base::UpperStr(text_).find(base::UpperStr(subStr)) != std::string::npos;
}

bool TCodeStrObj::IsEqual(const base::TObjBase* other) const {
  if (!TCodeBaseObj::IsEqual(other)) return false;
  const auto& o = static_cast<const TCodeStrObj&>(*other);
  if (o.op_ != op_ || o.text_ != text_) return Differs();
  return true;
}

void TCodeStrObj::Save(base::TStrmDskObj& s) const {
  TCodeBaseObj::Save(s);
  s.WriteU8(op_);
  s.WriteLongStr(text_);
}

// ---- TCodeTxtObj

std::string TCodeTxtObj::InfoStr() const {
  return BracketInfo(KindName(kTxtNames, kind_, "TCodeTxtObj") + ":" + GetText(), 64);
}

std::unique_ptr<base::TObjBase> TCodeTxtObj::Clone() const {
  auto copy = std::make_unique<TCodeTxtObj>(kind_, GetText());
  AssignTo(*copy);
  return copy;
}

bool TCodeTxtObj::IsEqual(const base::TObjBase* other) const {
  if (!TCodeStrObj::IsEqual(other)) return false;
  if (static_cast<const TCodeTxtObj&>(*other).kind_ != kind_) return Differs();
  return true;
}

void TCodeTxtObj::Save(base::TStrmDskObj& s) const {
  TCodeStrObj::Save(s);
  s.WriteU8(kind_);
}

// ---- TCodeWrapObj

TCodeWrapObj::TCodeWrapObj(std::string text) : TCodeStrObj(0, std::move(text)) { CountParts(); }

void TCodeWrapObj::CountParts() {
  partCount_ = 1;
  for (const char c : GetText())
    if (c == separator_) ++partCount_;
  partWidths_.assign(static_cast<std::size_t>(partCount_), 0.0F);
}

std::string TCodeWrapObj::GetPart(std::int32_t index) const {
  const std::string& text = GetText();
  if (partCount_ == 1 && index == 0) return text;
  if (index < 0 || index > partCount_) return {};
  std::size_t start = 0;
  for (std::int32_t i = 0; i < index; ++i) {
    const std::size_t sep = text.find(separator_, start);
    if (sep == std::string::npos) return {};
    start = sep + 1;
  }
  const std::size_t end = text.find(separator_, start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

float TCodeWrapObj::GetPartWidth(std::int32_t index) const {
  return index >= 0 && index < partCount_ ? partWidths_[static_cast<std::size_t>(index)] : 0.0F;
}

void TCodeWrapObj::SetPartWidth(std::int32_t index, float width) {
  if (index >= 0 && index < partCount_) partWidths_[static_cast<std::size_t>(index)] = width;
}

void TCodeWrapObj::AssignTo(TCodeWrapObj& dest) const {
  TCodeStrObj::AssignTo(dest);
  dest.separator_ = separator_;
  dest.partCount_ = partCount_;
  dest.maxDescent_ = maxDescent_;
  dest.maxAscent_ = maxAscent_;
  dest.partWidths_ = partWidths_;
}

std::string TCodeWrapObj::InfoStr() const { return BracketInfo("WRAP:" + TCodeStrObj::InfoStr(), 64); }

std::unique_ptr<base::TObjBase> TCodeWrapObj::Clone() const {
  auto copy = std::make_unique<TCodeWrapObj>(GetText());
  AssignTo(*copy);
  return copy;
}

bool TCodeWrapObj::IsEqual(const base::TObjBase* other) const {
  if (!TCodeStrObj::IsEqual(other)) return false;
  const auto& o = static_cast<const TCodeWrapObj&>(*other);
  if (o.separator_ != separator_ || o.partCount_ != partCount_ || o.partWidths_ != partWidths_ ||
      o.maxDescent_ != maxDescent_ || o.maxAscent_ != maxAscent_)
    return Differs();
  return true;
}

void TCodeWrapObj::Save(base::TStrmDskObj& s) const {
  TCodeStrObj::Save(s);
  s.WriteU8(static_cast<std::uint8_t>(separator_));
  s.WriteI32(partCount_);
  WriteSingle(s, maxDescent_);
  WriteSingle(s, maxAscent_);
  for (const float w : partWidths_) WriteSingle(s, w);
}

// ---- TCodeWrap0Obj

void TCodeWrap0Obj::AssignTo(TCodeWrap0Obj& dest) const {
  dest.LineHeight = LineHeight;
  dest.BaseLinePos = BaseLinePos;
  dest.MaxDescent = MaxDescent;
  dest.MaxAscent = MaxAscent;
}

std::string TCodeWrap0Obj::InfoStr() const {
  return BracketInfo("WRAP0:" + TObjStrmBase::InfoStr() + ": " + DumpNumber(LineHeight) + "," +
                         DumpNumber(BaseLinePos) + "," + DumpNumber(MaxDescent) + "," + DumpNumber(MaxAscent),
                     64);
}

std::unique_ptr<base::TObjBase> TCodeWrap0Obj::Clone() const {
  auto copy = std::make_unique<TCodeWrap0Obj>();
  AssignTo(*copy);
  return copy;
}

void TCodeWrap0Obj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  const std::string pad(indent, ' ');
  f << pad << base::OverlayStr("LineHeihgt =", DumpNumber(LineHeight), 20) << '\n';
  f << pad << base::OverlayStr("BaseLinePos=", DumpNumber(BaseLinePos), 20) << '\n';
  f << pad << base::OverlayStr("MaxDescent =", DumpNumber(MaxDescent), 20) << '\n';
  f << pad << base::OverlayStr("MaxAscent  =", DumpNumber(MaxAscent), 20) << '\n';
}

bool TCodeWrap0Obj::IsEqual(const base::TObjBase* other) const {
  if (!TCodeBaseObj::IsEqual(other)) return false;
  const auto& o = static_cast<const TCodeWrap0Obj&>(*other);
  if (o.LineHeight != LineHeight || o.BaseLinePos != BaseLinePos || o.MaxDescent != MaxDescent ||
      o.MaxAscent != MaxAscent)
    return Differs();
  return true;
}

void TCodeWrap0Obj::Save(base::TStrmDskObj& s) const {
  TCodeBaseObj::Save(s);
  WriteSingle(s, LineHeight);
  WriteSingle(s, BaseLinePos);
  WriteSingle(s, MaxDescent);
  WriteSingle(s, MaxAscent);
}

// ---- TCodeTabObj

std::int32_t TCodeTabObj::AddTab(std::uint8_t kind, double pos) {
  ++nextId_;
  tabs_.push_back({pos, kind, nextId_});
  SortTabs(tabs_);
  return nextId_;
}

bool TCodeTabObj::GetTab(std::int32_t index, double& pos, std::uint8_t& kind) const {
  if (index < 0 || index >= TabCount()) return false;
  pos = tabs_[static_cast<std::size_t>(index)].Pos;
  kind = tabs_[static_cast<std::size_t>(index)].Kind;
  return true;
}

bool TCodeTabObj::FindTab(std::uint16_t& index, double& pos, std::uint8_t& kind) const {
  for (std::size_t i = 0; i < tabs_.size(); ++i)
    if (tabs_[i].Pos >= pos) {
      index = static_cast<std::uint16_t>(i);
      pos = tabs_[i].Pos;
      kind = tabs_[i].Kind;
      return true;
    }
  return false;
}

void TCodeTabObj::AssignTo(TCodeTabObj& dest) const {
  dest.ClearTabs();
  dest.nextId_ = nextId_;
  for (const TTabRec& t : tabs_) dest.AddTab(t.Kind, t.Pos);
}

std::unique_ptr<base::TObjBase> TCodeTabObj::Clone() const {
  auto copy = std::make_unique<TCodeTabObj>();
  AssignTo(*copy);
  return copy;
}

void TCodeTabObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  const std::string pad(indent, ' ');
  f << pad << InfoStr() << '\n';
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    std::string line = base::OverlayStr("", std::to_string(i), 5);
    line = base::OverlayStr(line, DumpNumber(tabs_[i].Pos), 12);
    line = base::OverlayStr(line, TabLetter(tabs_[i].Kind), 22);
    f << pad << line << '\n';
  }
}

void TCodeTabObj::Save(base::TStrmDskObj& s) const {
  TCodeBaseObj::Save(s);
  s.WriteI32(nextId_);
  s.WriteU16(static_cast<std::uint16_t>(tabs_.size()));
  for (const TTabRec& t : tabs_) {
    s.WriteDouble(t.Pos);
    s.WriteU8(t.Kind);
    s.WriteI32(t.Id);
  }
}

}  // namespace quarel::print
