/*
 * Keeps lines as lists of codes and pages as lists of lines, with the functions to add, replace,
 * copy, compare, save and dump them. An object handed in by unique_ptr belongs to its list from
 * then on; getters lend plain pointers, while the Take and Set functions pass ownership back to
 * the caller. Copying, comparing, saving and dumping a page go down through its lines to their
 * codes. A field added to a line therefore has to be thought of in the record, in its comparison,
 * in Save and in WriteDebug.
 */
#include "print/lines_pages.h"

#include <bit>

#include "base/obj_format.h"
#include "base/strm_dsk.h"
#include "base/texts.h"
#include "print/settings_obj.h"

namespace quarel::print {
namespace {

// Differs from == in two cases: 0.0 and -0.0 count as different, and a NaN equals a NaN with the
// same bits.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

std::string Field(const char* label, const std::string& value) { return base::OverlayStr(label, value, 20); }

std::string YesNo(bool b) { return b ? "= TRUE" : "= FALSE"; }

}  // namespace

bool TLineRec::SameBytes(const TLineRec& o) const {
  // Goes field by field rather than over the memory as a block, because the padding between the
  // flags and the doubles has no defined content.
  return System == o.System && SameBits(PosFromTop, o.PosFromTop) && SameBits(Height_Line, o.Height_Line) &&
         SameBits(MaxDescent, o.MaxDescent) && SameBits(LineSpace, o.LineSpace) &&
         HasLineSpaceCode == o.HasLineSpaceCode && HasTabCode == o.HasTabCode && HasTableCode == o.HasTableCode &&
         IsTableOn == o.IsTableOn && SameBits(LineTop, o.LineTop);
}

// ---- TLineObj

TLineObj::~TLineObj() = default;

TCodeBaseObj* TLineObj::GetCode(std::uint16_t index) const {
  // The cast is unchecked, so whatever enters codes_, also through Codes() or InsertCodesOf, must
  // be a TCodeBaseObj. The pointer is lent; the line keeps the object.
  return index < codes_.Count() ? static_cast<TCodeBaseObj*>(codes_.GetItem(index)) : nullptr;
}

std::unique_ptr<TCodeBaseObj> TLineObj::SetCode(std::uint16_t index, std::unique_ptr<TCodeBaseObj> code) {
  if (index >= codes_.Count()) return code;
  std::unique_ptr<base::TObjBase> old = codes_.PutItem(index, std::move(code));
  // PutItem answers the base type, so ownership is released and wrapped again at once under the
  // code type.
  return std::unique_ptr<TCodeBaseObj>(static_cast<TCodeBaseObj*>(old.release()));
}

std::int32_t TLineObj::AddCode(std::unique_ptr<TCodeBaseObj> code) { return codes_.Add(std::move(code)); }

// With 3 codes and pos 1 the new code gets index 1 when before is set, otherwise 2. Behind the
// last code, pos + 1 equals the count, which inserts at the end.
bool TLineObj::InsertCode(std::uint16_t pos, std::unique_ptr<TCodeBaseObj> code, bool before) {
  if (pos < codes_.Count())
    codes_.Insert(before ? pos : pos + 1, std::move(code));
  else
    codes_.Add(std::move(code));
  return false;
}

bool TLineObj::DeleteCode(std::uint16_t index) {
  if (index >= codes_.Count()) return true;
  // Delete hands the object out as a unique_ptr; dropping that result is what frees the code.
  // TakeCode uses the same call but keeps the result.
  codes_.Delete(index);
  return false;
}

std::unique_ptr<TCodeBaseObj> TLineObj::TakeCode(std::uint16_t index) {
  if (index >= codes_.Count()) return nullptr;
  return std::unique_ptr<TCodeBaseObj>(static_cast<TCodeBaseObj*>(codes_.Delete(index).release()));
}

bool TLineObj::InsertCodesOf(const base::TObjList& list, std::uint16_t pos, bool before) {
  // With 4 codes and pos 1, the copies start at index 1 when before is set, otherwise at 2; from
  // pos 4 on they start at the end.
  std::int32_t at = pos < codes_.Count() ? (before ? pos : pos + 1) : codes_.Count();
  // The position moves on with each copy; with a fixed position the copies would end up in reverse
  // order.
  for (std::int32_t i = 0; i < list.Count(); ++i) codes_.Insert(at++, list.GetItem(i)->Clone());
  return true;
}

bool TLineObj::InsertLineCodes(const TLineObj& line, std::uint16_t pos, bool before) {
  return InsertCodesOf(line.codes_, pos, before);
}

void TLineObj::AppendLineCodes(const TLineObj& line) {
  for (std::int32_t i = 0; i < line.codes_.Count(); ++i) codes_.Add(line.codes_.GetItem(i)->Clone());
}

// Compares the exact class, so an object of a derived class is passed over. The first hit counts
// when there are several.
template <class T>
std::int32_t TLineObj::FindSpec() const {
  for (std::int32_t i = 0; i < specObjs_.Count(); ++i)
    if (base::IsSameClass<T>(specObjs_.GetItem(i))) return i;
  return -1;
}

std::int32_t TLineObj::FindWrap0() const { return FindSpec<TCodeWrap0Obj>(); }

std::int32_t TLineObj::FindSettingsLead() const { return FindSpec<TSettingsLeadObj>(); }

TCodeBaseObj* TLineObj::GetSpecObj(std::uint16_t index) const {
  // Unlike GetCode the cast is checked here, since a special object need not be a code; nil means
  // either out of range or another kind of object. A -1 from the Find functions turns into 65535
  // as index and so normally answers nil as well.
  return index < specObjs_.Count() ? dynamic_cast<TCodeBaseObj*>(specObjs_.GetItem(index)) : nullptr;
}

void TLineObj::WriteDebug(std::ostream& f, std::uint8_t indent) const {
  const std::string pad(indent, ' ');
  f << pad << "****TLineObj****" << base::objfmt::PointerText(this) << '\n';
  f << pad << Field("System=", "   " + std::to_string(rec_.System)) << '\n';
  f << pad << Field("PosFromTop=", DumpNumber(rec_.PosFromTop)) << '\n';
  f << pad << Field("Height_Line=", DumpNumber(rec_.Height_Line)) << '\n';
  f << pad << Field("MaxDescent=", DumpNumber(rec_.MaxDescent)) << '\n';
  f << pad << Field("LineSpace=", DumpNumber(rec_.LineSpace)) << '\n';
  f << pad << "HasLineSpaceCode=" << YesNo(rec_.HasLineSpaceCode) << '\n';
  f << pad << "HasTabCode=" << YesNo(rec_.HasTabCode) << '\n';
  f << pad << "HasTableCode=" << YesNo(rec_.HasTableCode) << '\n';
  f << pad << "IsTableOn=" << YesNo(rec_.IsTableOn) << '\n';
  f << pad << Field("LineTop=", DumpNumber(rec_.LineTop)) << '\n';
  if (theObj_) {
    f << pad << "THEOBJ:" << '\n';
    theObj_->WriteTxt(f, static_cast<std::uint8_t>(indent + 3));
  }
  f << pad << "SPECOBJLIST:" << '\n';
  specObjs_.WriteTxt(f, static_cast<std::uint8_t>(indent + 3));
  f << pad << "CODELIST:" << '\n';
  // Codes are indented by 10, deeper than the attached object and the special objects with 3,
  // which sets them apart in the dump.
  for (std::int32_t i = 0; i < codes_.Count(); ++i) codes_.GetItem(i)->WriteTxt(f, static_cast<std::uint8_t>(indent + 10));
}

// Strings the codes' own texts together without a separator; a line without codes gives "<LINE:>".
std::string TLineObj::InfoStr() const {
  std::string s = "<LINE:";
  for (std::int32_t i = 0; i < codes_.Count(); ++i) s += codes_.GetItem(i)->InfoStr();
  return s + ">";
}

// A deep copy: the record is copied by value, while codes, attached object and special objects are
// cloned, so that the two lines share nothing and can be changed or freed separately.
std::unique_ptr<base::TObjBase> TLineObj::Clone() const {
  auto copy = std::make_unique<TLineObj>();
  copy->rec_ = rec_;
  for (std::int32_t i = 0; i < codes_.Count(); ++i) copy->codes_.Add(codes_.GetItem(i)->Clone());
  if (theObj_) copy->theObj_ = base::CloneAs<base::TObjStrmBase>(*theObj_);
  for (std::int32_t i = 0; i < specObjs_.Count(); ++i) copy->specObjs_.Add(specObjs_.GetItem(i)->Clone());
  return copy;
}

void TLineObj::ChildHook() {
  codes_.ChildHook();
  if (theObj_) theObj_->ChildHook();
  specObjs_.ChildHook();
}

bool TLineObj::ContainsText(const std::string& subStr, bool matchCase) const {
  // Searches the codes alone; text in the attached object or the special objects is not found.
  return codes_.ContainsText(subStr, matchCase);
}

bool TLineObj::IsEqual(const base::TObjBase* other) const {
  if (!TCodeBaseObj::IsEqual(other)) return false;
  // The cast relies on the base class's IsEqual having turned away nil and objects of another
  // class, so that check must stay first.
  const auto& o = static_cast<const TLineObj&>(*other);
  if (!rec_.SameBytes(o.rec_)) return Differs();
  if (!codes_.IsEqual(&o.codes_)) return Differs();
  // Both lines or neither must have an attached object; after this test the next line can use the
  // other's object without asking again.
  if ((theObj_ != nullptr) != (o.theObj_ != nullptr)) return Differs();
  if (theObj_ && !theObj_->IsEqual(o.theObj_.get())) return Differs();
  if (!specObjs_.IsEqual(&o.specObjs_)) return Differs();
  return true;
}

// The order and width of these writes are the stored format, so reading has to follow the same
// sequence.
void TLineObj::Save(base::TStrmDskObj& s) const {
  TCodeBaseObj::Save(s);
  s.WriteI16(rec_.System);
  s.WriteDouble(rec_.PosFromTop);
  s.WriteDouble(rec_.Height_Line);
  s.WriteDouble(rec_.MaxDescent);
  s.WriteDouble(rec_.LineSpace);
  s.WriteBool(rec_.HasLineSpaceCode);
  s.WriteBool(rec_.HasTabCode);
  s.WriteBool(rec_.HasTableCode);
  s.WriteBool(rec_.IsTableOn);
  s.WriteDouble(rec_.LineTop);
  codes_.Save(s);
  // The flag goes ahead of the object, so that a reader knows whether one follows or the special
  // objects come next.
  s.WriteBool(theObj_ != nullptr);
  if (theObj_) theObj_->Save(s);
  specObjs_.Save(s);
}

// ---- TPageObj

TPageObj::TPageObj() { lines_.Add(std::make_unique<TLineObj>()); }

TPageObj::~TPageObj() = default;

TLineObj* TPageObj::GetLine(std::uint16_t index) const {
  return index < lines_.Count() ? static_cast<TLineObj*>(lines_.GetItem(index)) : nullptr;
}

// The caller gets a line back in both cases: the replaced one, or its own when index is out of
// range.
std::unique_ptr<TLineObj> TPageObj::SetLine(std::uint16_t index, std::unique_ptr<TLineObj> line) {
  if (index >= lines_.Count()) return line;
  return std::unique_ptr<TLineObj>(static_cast<TLineObj*>(lines_.PutItem(index, std::move(line)).release()));
}

TLineObj* TPageObj::LastLine() const {
  // Although a new page starts with a line, deleting or taking lines can empty it, and then the
  // answer is nil.
  return lines_.Count() > 0 ? static_cast<TLineObj*>(lines_.GetItem(lines_.Count() - 1)) : nullptr;
}

std::int32_t TPageObj::AddLine() { return lines_.Add(std::make_unique<TLineObj>()); }

std::int32_t TPageObj::AppendLine(std::unique_ptr<TLineObj> line) { return lines_.Add(std::move(line)); }

bool TPageObj::DeleteLine(std::uint16_t index) {
  if (index >= lines_.Count()) return true;
  lines_.Delete(index);
  return false;
}

std::unique_ptr<TLineObj> TPageObj::TakeLine(std::uint16_t index) {
  if (index >= lines_.Count()) return nullptr;
  return std::unique_ptr<TLineObj>(static_cast<TLineObj*>(lines_.Delete(index).release()));
}

std::unique_ptr<TPageObj> TPageObj::CopyPage() const {
  auto copy = std::make_unique<TPageObj>();
  // Removes the empty line that the constructor made; otherwise a page of 3 lines would become a
  // copy of 4.
  copy->lines_.Clear();
  copy->Height_Page = Height_Page;
  for (std::int32_t i = 0; i < lines_.Count(); ++i) copy->lines_.Add(lines_.GetItem(i)->Clone());
  return copy;
}

std::unique_ptr<base::TObjBase> TPageObj::Clone() const { return CopyPage(); }

void TPageObj::WriteDebug(std::ostream& f, std::uint8_t indent) const {
  const std::string pad(indent, ' ');
  f << pad << "****TPageObj****" << base::objfmt::PointerText(this) << '\n';
  f << pad << Field("Height_Page=", DumpNumber(Height_Page)) << '\n';
  for (std::int32_t i = 0; i < lines_.Count(); ++i) {
    f << '\n';
    // Lines are numbered from 0 here, the same number that GetLine takes.
    f << pad << "LINE " << i << " - section" << '\n';
    f << pad << "-------------------" << '\n';
    GetLine(static_cast<std::uint16_t>(i))->WriteDebug(f, static_cast<std::uint8_t>(indent + 5));
  }
}

void TPageObj::ChildHook() { lines_.ChildHook(); }

bool TPageObj::IsEqual(const base::TObjBase* other) const {
  if (!TCodeBaseObj::IsEqual(other)) return false;
  const auto& o = static_cast<const TPageObj&>(*other);
  // The height is compared by its bits, as a line's measures are; the line lists are compared only
  // when it matches.
  if (!SameBits(Height_Page, o.Height_Page) || !lines_.IsEqual(&o.lines_)) return Differs();
  return true;
}

void TPageObj::Save(base::TStrmDskObj& s) const {
  TCodeBaseObj::Save(s);
  s.WriteDouble(Height_Page);
  lines_.Save(s);
}

}  // namespace quarel::print
