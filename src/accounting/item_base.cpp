/*
 * Gives the accounting lines their common base and holds the tables of three small classes beside
 * them. TBasisObj spells out the load, save, copy and compare steps that TSchemaObj supplies to
 * the classes below it. Each step does the parent's part first and then its own table, so base
 * fields precede derived ones in the stream, while the export puts them last.
 */
#include "accounting/item_base.h"

namespace quarel::accounting {

void RaiseIndexOutOfBounds(const base::TObjBase& obj) {
  throw base::Exception(obj.ClassNameStr() + ": Index out of Bounds");
}

bool IsBlankLineList(const base::TObjList& list) {
  if (list.Count() == 0) return true;
  // Only no lines or exactly two empty ones count as blank; a single empty line does not.
  if (list.Count() != 2) return false;
  for (std::int32_t i = 0; i < 2; ++i) {
    const auto* line = dynamic_cast<const TBasisObj*>(list.GetItem(i));
    // A null item or one of another class makes the list not blank.
    if (line == nullptr || !line->IsEmpty()) return false;
  }
  return true;
}

// ---- TBasisObj

schema::Table<TBasisObj> TBasisObj::Fields() {
  using schema::Fld;
  // Transfered and Finished stay out of the empty test, so a line carried over without content is
  // still empty. VisitBaseFields picks these entries by position.
  static constexpr std::array kFields = {
      Fld<&TBasisObj::BilagNr>("BilagNr"),
      Fld<&TBasisObj::NoteObj>("NoteObj"),
      Fld<&TBasisObj::NoteBool>("NoteBool"),
      Fld<&TBasisObj::Transfered>("Transfered").Since(120).NotInEmpty(),
      Fld<&TBasisObj::Finished>("Finished").Since(145).NotInEmpty(),
  };
  return kFields;
}

// Sets the five base fields only; a derived constructor calls InitFields for its own.
TBasisObj::TBasisObj() { schema::Init(*this, Fields()); }

TBasisObj::TBasisObj(base::TStrmDskObj& s) : TPrvdBaseObj(s) {
  // The version decides which marks the stream holds: a version 130 record has Transfered but not
  // Finished.
  std::uint16_t version = LoadVersion();
  schema::Load(*this, Fields(), s, version);
}

void TBasisObj::CopyTo(base::TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  schema::Copy(*this, CastDest<TBasisObj>(dest), Fields());
}

bool TBasisObj::IsEqual(const base::TObjBase* other) const {
  // The order matters: other is cast and dereferenced only after the parent's comparison has
  // accepted it.
  return TPrvdBaseObj::IsEqual(other) && schema::Equal(*this, static_cast<const TBasisObj&>(*other), Fields());
}

void TBasisObj::Save(base::TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  schema::Save(*this, Fields(), s);
}

bool TBasisObj::IsEmpty() const { return schema::IsEmpty(*this, Fields()); }

void TBasisObj::VisitFields(FieldVisitor& visitor) const { VisitBaseFields(visitor); }

// Visits one entry at a time by its table position, 1 being NoteObj. A new entry in Fields() is
// exported only if its position is added to the list.
void TBasisObj::VisitBaseFields(FieldVisitor& visitor) const {
  const schema::Table<TBasisObj> fields = Fields();
  // The note comes last in the export, though second in the stream.
  for (const std::size_t i : {0, 2, 3, 4, 1}) schema::Visit(*this, fields.subspan(i, 1), visitor);
}

// ---- TDelAarObj

schema::Table<TDelAarObj> TDelAarObj::Fields() {
  using schema::Fld;
  static constexpr std::array kFields = {
      Fld<&TDelAarObj::InputPrincip>("InputPrincip").Default(1),
      Fld<&TDelAarObj::OmregnMetode>("OmregnMetode").Default(1),
      Fld<&TDelAarObj::AntalDage>("AntalDage"),
      Fld<&TDelAarObj::AntalMdr>("AntalMdr"),
      Fld<&TDelAarObj::BeloebA>("BeloebA"),
      Fld<&TDelAarObj::BeloebB>("BeloebB"),
  };
  return kFields;
}

// IsEmpty comes from TBasisObj and covers the base fields alone, as this class is no TItemObj; its
// own table needs the second test. InputPrincip 2 is enough to make it false.
bool TDelAarObj::IsStandard() const { return IsEmpty() && schema::IsEmpty(*this, Fields()); }

// ---- TKorrektionObj

schema::Table<TKorrektionObj> TKorrektionObj::Fields() {
  using schema::Fld;
  static constexpr std::array kFields = {
      Fld<&TKorrektionObj::Tekst>("Tekst"),
      Fld<&TKorrektionObj::VurdPrin>("VurdPrin").Default(1).NotInEmpty(),
      Fld<&TKorrektionObj::FraQVAnl>("FraQVAnl"),
      Fld<&TKorrektionObj::P1Tal>("P1Tal"),
      Fld<&TKorrektionObj::P2Tal>("P2Tal"),
  };
  return kFields;
}

// Needs both tests for the same reason as TDelAarObj::IsStandard.
bool TKorrektionObj::IsBlank() const { return IsEmpty() && schema::IsEmpty(*this, Fields()); }

double TKorrektionObj::GetTal(int index, int kind) const {
  // The kind counts from 0 but the column from 1: GetTal(2, 1) is person 2's second column, and
  // GetTal(0, 0) raises.
  if ((kind != 0 && kind != 1) || index < 1 || index > 2)
    throw base::Exception("TKorrektionObj.GetTal: Index out of bounds");
  return kind == 0 ? P1Tal[index] : P2Tal[index];
}

// ---- TBaseUdlandObj

schema::Table<TBaseUdlandObj> TBaseUdlandObj::Fields() {
  using schema::Fld;
  static constexpr std::array kFields = {
      Fld<&TBaseUdlandObj::UdlType>("UdlType"),
      Fld<&TBaseUdlandObj::UdlKode>("UdlKode").ShortText(3),
      Fld<&TBaseUdlandObj::UdlTal1>("UdlTal1"),
      Fld<&TBaseUdlandObj::UdlTal2>("UdlTal2"),
  };
  return kFields;
}

}  // namespace quarel::accounting
