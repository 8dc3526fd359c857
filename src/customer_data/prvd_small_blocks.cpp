/*
 * Gives the small block and record classes their copying, text dump and stream form, and moves
 * whole blocks between memory and a container file. Each override runs the base class part first
 * and then handles its own fields, so a stream constructor must read in exactly the order in which
 * Save writes. The load and save functions at the end sit on top of this. The operator list goes
 * through a container of its own, while the comment and the transfer history use the shared
 * single-block routines.
 */
#include "customer_data/prvd_small_blocks.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <type_traits>
#include <utility>

#include "customer_data/prvd_container.h"
#include "customer_data/prvd_header.h"
#include "platform/codec.h"

namespace quarel::customer_data {

namespace {

// Dump lines stand three columns inside the given indent: indent 3 gives six blanks.
std::string Indent(std::uint8_t indent) { return std::string(static_cast<std::size_t>(indent) + 3, ' '); }

// A nested short-text record into a field.
void ReadShortString(base::TStrmDskObj& s, base::TObjShortString& field) {
  // The record read from the stream is a temporary. Its text is put into the field, which is a
  // member by value, and the record is freed at the end of the statement.
  field.SetValue(s.ReadNextIDAs<base::TObjShortString>(base::TObjShortString::kRegId)->GetValue());
}

}  // namespace

// ---- TPrvdOprObj

TPrvdOprObj::TPrvdOprObj(base::TStrmDskObj& s) : TPrvdBaseObj(s) {
  navn_ = s.ReadShortStr();
  // The four bytes are taken as they stand, without testing the length byte; GetId limits it when
  // the initials are used.
  s.Read(id_.data(), static_cast<std::int32_t>(id_.size()));
}

// The record stores the length of the name in one byte, so 255 characters is the most it can hold.
void TPrvdOprObj::SetNavn(const std::string& navn) { navn_ = platform::utf8Truncate(navn, 255); }

std::string TPrvdOprObj::GetId() const {
  // The length byte may come from a file. Limiting it to 3 keeps the read inside the array: a
  // stored length of 9 before "ABC" still gives "ABC".
  const std::size_t n = std::min<std::size_t>(id_[0], 3);
  return platform::cp1252ToUtf8(std::string(reinterpret_cast<const char*>(id_.data()) + 1, n));
}

void TPrvdOprObj::SetId(const std::string& initialer) {
  // The cut comes before the conversion and counts characters, each of which takes one byte in
  // Windows-1252. "ÆØÅ" is six bytes in UTF-8 but three here, so the unchecked copy below cannot
  // run past the array.
  const std::string bytes = platform::utf8ToCp1252(platform::utf8Truncate(initialer, 3));
  id_[0] = static_cast<std::uint8_t>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), id_.begin() + 1);
}

void TPrvdOprObj::CopyTo(base::TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TPrvdOprObj>(dest);
  d.navn_ = navn_;
  // The whole array is copied, including positions beyond the length, so the copy saves the same
  // four bytes as the source.
  d.id_ = id_;
}

void TPrvdOprObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  f << Indent(indent) << "Name        =" << navn_ << '\n';
  f << Indent(indent) << "Id          =" << GetId() << '\n';
}

void TPrvdOprObj::Save(base::TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  s.WriteShortStr(navn_);
  s.Write(id_.data(), static_cast<std::int32_t>(id_.size()));
}

// ---- TPrvdListBlockObj

TPrvdListBlockObj::TPrvdListBlockObj(base::TStrmDskObj& s)
    : TPrvdDataBlockObj(s), list_(s.ReadNextIDAs<base::TObjList>(base::TObjList::kRegId)) {}

void TPrvdListBlockObj::CopyTo(base::TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  // The destination gets a deep copy and its former list is freed, so operator pointers taken from
  // the destination earlier are no longer valid.
  CastDest<TPrvdListBlockObj>(dest).list_ = base::CloneAs(*list_);
}

void TPrvdListBlockObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdDataBlockObj::WriteTxt(f, indent);
  list_->WriteTxt(f, static_cast<std::uint8_t>(indent + 3));
}

void TPrvdListBlockObj::Save(base::TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  list_->Save(s);
}

// ---- TPrvdOprListObj

TPrvdOprObj* TPrvdOprListObj::GetOpr(std::uint16_t index) const {
  // The list keeps ownership. The pointer must not be used after the entry has been deleted or the
  // list replaced by CopyTo.
  return index < Count() ? dynamic_cast<TPrvdOprObj*>(list_->GetItem(index)) : nullptr;
}

std::int32_t TPrvdOprListObj::Add(std::unique_ptr<TPrvdOprObj> opr) { return list_->Add(std::move(opr)); }

std::unique_ptr<TPrvdOprObj> TPrvdOprListObj::Delete(std::uint16_t index) {
  if (index >= Count()) return nullptr;
  std::unique_ptr<base::TObjBase> item = list_->Delete(index);
  // The entry has already left the list here. If it is no operator, item frees it on return and
  // the answer is nil, although Count has dropped by one.
  auto* opr = dynamic_cast<TPrvdOprObj*>(item.get());
  if (opr == nullptr) return nullptr;
  // Ownership is given up only after the cast has succeeded, so the object has exactly one owner
  // throughout.
  item.release();
  return std::unique_ptr<TPrvdOprObj>(opr);
}

std::int32_t TPrvdOprListObj::IndexOfInitialer(const std::string& initialer) const {
  // GetId gives at most three characters, so a longer text has to be cut to match: "ABCD" finds
  // the operator "ABC".
  const std::string wanted = platform::utf8Truncate(initialer, 3);
  for (std::uint16_t i = 0; i < Count(); ++i) {
    const TPrvdOprObj* opr = GetOpr(i);
    if (opr != nullptr && opr->GetId() == wanted) return i;
  }
  return -1;
}

// ---- TPrvdLandeObj

TPrvdLandeObj::TPrvdLandeObj(base::TStrmDskObj& s)
    : TPrvdBaseObj(s),
      id_(s.ReadNextIDAs<base::TObjString>(base::TObjString::kRegId)),
      navn_(s.ReadNextIDAs<base::TObjString>(base::TObjString::kRegId)) {}

void TPrvdLandeObj::CopyTo(base::TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TPrvdLandeObj>(dest);
  d.id_ = base::CloneAs(*id_);
  d.navn_ = base::CloneAs(*navn_);
}

void TPrvdLandeObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdBaseObj::WriteTxt(f, indent);
  f << Indent(indent) << "Id          =" << id_->GetValue() << '\n';
  f << Indent(indent) << "Name        =" << navn_->GetValue() << '\n';
}

void TPrvdLandeObj::Save(base::TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  // The stream constructor fills the members in their order of declaration, id_ before navn_.
  // Reordering them in the class would change the reading order but not this one.
  id_->Save(s);
  navn_->Save(s);
}

// ---- TPrvdLbnrKommentarObj

TPrvdLbnrKommentarObj::TPrvdLbnrKommentarObj() { SetBookMarkStr(std::string(kBlokLbnrKommentar)); }

TPrvdLbnrKommentarObj::TPrvdLbnrKommentarObj(base::TStrmDskObj& s) : TPrvdDataBlockObj(s) {
  ReadShortString(s, Kommentar);
}

void TPrvdLbnrKommentarObj::CopyTo(base::TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  Kommentar.CopyTo(CastDest<TPrvdLbnrKommentarObj>(dest).Kommentar);
}

void TPrvdLbnrKommentarObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdDataBlockObj::WriteTxt(f, indent);
  f << Indent(indent) << "Kommentar       =" << Kommentar.GetValue() << '\n';
}

void TPrvdLbnrKommentarObj::Save(base::TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  Kommentar.Save(s);
}

// ---- TPrvdOverfoerselObj

namespace {

// The six texts in their stored order, with their dump labels.
template <class Self>
auto StoredFields(Self& o) {
  using Field = std::conditional_t<std::is_const_v<Self>, const base::TObjShortString, base::TObjShortString>;
  // Reading, saving, copying and dumping all run through this array, so its order is the file
  // format. It differs from the declaration order in the class, where SidstePR comes third. The
  // pointers lead into o and are valid only as long as o lives.
  return std::array<std::pair<const char*, Field*>, 6>{{{"SidsteAar       =", &o.SidsteAar},
                                                        {"ForrigeAar      =", &o.ForrigeAar},
                                                        {"SidsteSkat      =", &o.SidsteSkat},
                                                        {"SidsteVirk      =", &o.SidsteVirk},
                                                        {"SidstePR        =", &o.SidstePR},
                                                        {"SidsteVP        =", &o.SidsteVP}}};
}

}  // namespace

TPrvdOverfoerselObj::TPrvdOverfoerselObj() { SetBookMarkStr(std::string(kBlokOverfoersel)); }

TPrvdOverfoerselObj::TPrvdOverfoerselObj(base::TStrmDskObj& s) : TPrvdDataBlockObj(s) {
  for (auto& [label, field] : StoredFields(*this)) ReadShortString(s, *field);
}

void TPrvdOverfoerselObj::CopyTo(base::TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  auto to = StoredFields(CastDest<TPrvdOverfoerselObj>(dest));
  auto from = StoredFields(*this);
  // Both arrays have the same order, so equal positions are the same field in the two objects.
  for (std::size_t i = 0; i < from.size(); ++i) from[i].second->CopyTo(*to[i].second);
}

void TPrvdOverfoerselObj::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TPrvdDataBlockObj::WriteTxt(f, indent);
  for (const auto& [label, field] : StoredFields(*this)) f << Indent(indent) << label << field->GetValue() << '\n';
}

void TPrvdOverfoerselObj::Save(base::TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  for (const auto& [label, field] : StoredFields(*this)) field->Save(s);
}

// ---- block routines

std::unique_ptr<TPrvdOprListObj> LaesOperatoerListe(const std::string& fileName) {
  TPrivDataObj container;
  if (!container.LoadAllFromFile(fileName)) return nullptr;
  const std::int32_t index = container.IndexOfBlock(std::string(kBlokOperatoerListe));
  if (index < 0) return nullptr;
  auto* list = dynamic_cast<TPrvdOprListObj*>(container.GetBlock(index));
  // A block with the right name but another class is an error, whereas a missing block just gives
  // nil.
  if (list == nullptr) throw base::EInvalidCast("Invalid class typecast");
  // The container ends with this function, so the caller gets a copy of its own.
  return base::CloneAs(*list);
}

bool GemOperatoerListe(const std::string& fileName, TPrvdOprListObj& list) {
  // The list's constructor sets no name, and LaesOperatoerListe finds the block by name. It must
  // therefore be set before the list is cloned into the container, which is why the parameter is
  // not const.
  list.SetBookMarkStr(std::string(kBlokOperatoerListe));
  TPrivDataObj container;
  container.AddBlock(base::CloneAs(list));
  return container.SaveAllToFile(fileName);
}

std::unique_ptr<TPrvdLbnrKommentarObj> LaesLbnrKommentar(const std::string& fileName) {
  return LaesPrvdBlok<TPrvdLbnrKommentarObj>(fileName, std::string(kBlokLbnrKommentar));
}

bool GemLbnrKommentar(const std::string& fileName, const TPrvdLbnrKommentarObj& block) {
  return GemPrvdBlok(fileName, block);
}

std::unique_ptr<TPrvdOverfoerselObj> LaesOverfoersel(const std::string& fileName) {
  return LaesPrvdBlok<TPrvdOverfoerselObj>(fileName, std::string(kBlokOverfoersel));
}

// The six texts are written as the block holds them. To change one and keep the others, load the
// block first.
bool GemOverfoersel(const std::string& fileName, const TPrvdOverfoerselObj& block) {
  return GemPrvdBlok(fileName, block);
}

}  // namespace quarel::customer_data
