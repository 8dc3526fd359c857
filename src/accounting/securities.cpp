/*
 * Describes the security classes to the schema layer, one table per class, with each row binding a
 * member to its name, default, version limits and comparison or export rules. A derived class
 * lists just its own members, since the common ones stand in the table of TVPapirObj. Row
 * positions matter: two classes also give an XML order that refers to rows by index, so a row
 * inserted in the middle shifts those numbers.
 */
#include "accounting/securities.h"

namespace quarel::accounting {
namespace {

using schema::EmptyRule;
using schema::Fld;

// Share holdings of files before version 180 store no placement: they take the module's default.
void PlacementFromSetting(TAktieObj& a) { a.VurdPrincip = ItemDefaults().PlacAktier; }

}  // namespace

// The four trade kinds return an empty table of their own and share these rows. Their default
// constructors then replace Princip with the setting of their kind and set Ident, while their load
// constructors leave both as loaded.
schema::Table<TVPapirTilAfgObj> TVPapirTilAfgObj::Fields() {
  using C = TVPapirTilAfgObj;
  static constexpr std::array kFields = {
      Fld<&C::Tekst>("Tekst"),
      Fld<&C::Dato>("Dato").Default(kUltimo2014).NotInEmpty(),
      Fld<&C::Princip>("Princip").Setting(&TAcctDefaults::PrioKursInput).NotInEmpty(),
      Fld<&C::Nominel>("Nominel").RawCompare(),
      Fld<&C::Kurs>("Kurs").Default(100).RawCompare(),
      Fld<&C::KursValue>("KursValue").RawCompare(),
      Fld<&C::Kurtage>("Kurtage").RawCompare(),
      Fld<&C::HandOmk>("HandOmk").RawCompare(),
      Fld<&C::HandRenter>("HandRenter").RawCompare(),
      // The class already tells the kinds apart.
      Fld<&C::Ident>("Ident").NotCompared().NotInEmpty(),
  };
  return kFields;
}

// PapirType and VurdPrincip are members of the common base although each concerns one derived
// class; ExportedOnlyBy ties each to that class by its registration id.
schema::Table<TVPapirObj> TVPapirObj::Fields() {
  using C = TVPapirObj;
  static constexpr std::array kFields = {
      Fld<&C::Tekst>("Tekst"),
      Fld<&C::Andel1>("Andel1").Setting(&TAcctDefaults::DefaultAndel).NotInEmpty(),
      Fld<&C::FType>("FType").Default(1).NotInEmpty(),
      Fld<&C::Princip>("Princip").Default(1).NotInEmpty(),
      Fld<&C::RegNr>("RegNr"),
      Fld<&C::KontoNr>("KontoNr"),
      Fld<&C::FondsKode>("FondsKode"),
      Fld<&C::Nominel>("Nominel"),
      Fld<&C::Kurs>("Kurs").Default(100),
      Fld<&C::KursValue>("KursValue"),
      Fld<&C::AnskafSum>("AnskafSum"),
      Fld<&C::Realiseret>("Realiseret"),
      Fld<&C::TilNominel>("TilNominel"),
      Fld<&C::TilKursValue>("TilKursValue"),
      Fld<&C::AfgNominel>("AfgNominel"),
      Fld<&C::AfgKursValue>("AfgKursValue"),
      Fld<&C::KursRegAfgang>("KursRegAfgang"),
      Fld<&C::KursRegBehold>("KursRegBehold"),
      Fld<&C::TilAfgListe>("TilAfgListe").Empty(EmptyRule::BlankLines),
      Fld<&C::TilAfgSpecBool>("TilAfgSpecBool"),
      // Absent up to version 120, which then reads on as version 125.
      Fld<&C::FraQVAnl>("FraQVAnl").Since(125).TreatAsWhenAbsent(125),
      // Declared among the other bytes, stored last.
      Fld<&C::PapirType>("PapirType").Default(1).Since(180).NotInEmpty().ExportedOnlyBy(TInvesteringObj::kRegId),
      Fld<&C::VurdPrincip>("VurdPrincip").Default(1).Since(180).NotInEmpty().ExportedOnlyBy(TAktieObj::kRegId),
  };
  return kFields;
}

std::span<const std::size_t> TVPapirObj::XmlOrder() {
  // Holds each of the 23 row indexes once. Row 21 (PapirType) is moved up behind FType and row 22
  // (VurdPrincip) behind Princip, although both are stored last. A new row needs its index here
  // and a larger array size.
  static constexpr std::array<std::size_t, 23> kOrder = {0,  1,  2,  21, 3,  22, 4,  5,  6,  7,  8, 9,
                                                         10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  // The span only refers to the array, which must therefore be static to outlive the call.
  return kOrder;
}

schema::Table<TObligationObj> TObligationObj::Fields() {
  using C = TObligationObj;
  // The part-year rows carry a null name, unlike the amounts above them, and begin with version
  // 156.
  static constexpr std::array kFields = {
      Fld<&C::RenteInd>("RenteInd"),
      Fld<&C::HandelsRente>("HandelsRente"),
      Fld<&C::SKKursAvance>("SKKursAvance"),
      Fld<&C::DelAar1>(nullptr).Since(156),
      Fld<&C::DelAar2>(nullptr).Since(156),
      Fld<&C::DelAar3>(nullptr).Since(156),
  };
  return kFields;
}

schema::Table<TAktieObj> TAktieObj::Fields() {
  using C = TAktieObj;
  // The fixup covers files older than version 180, where the base table's VurdPrincip row is
  // absent. A share holding from version 175 thus gets the PlacAktier setting instead of that
  // row's fixed default of 1.
  static constexpr std::array kFields = {
      Fld<&C::AktIndGev>("AktIndGev"),
      Fld<&C::AktIndTab>("AktIndTab"),
      Fld<&C::KapIndGev>("KapIndGev"),
      Fld<&C::KapIndTab>("KapIndTab"),
      Fld<&C::UdbytteMed>("UdbytteMed"),
      Fld<&C::UdbytteUden>("UdbytteUden"),
      // Absent up to version 135, which then reads on as version 140.
      Fld<&C::UdbytteMed25>("UdbytteMed25").Since(140).TreatAsWhenAbsent(140),
      Fld<&C::DelAar1>(nullptr).Since(156),
      Fld<&C::DelAar2>(nullptr).Since(156),
      schema::Fixup<C>(&PlacementFromSetting).Before(180),
  };
  return kFields;
}

schema::Table<TPanteBrevObj> TPanteBrevObj::Fields() {
  using C = TPanteBrevObj;
  static constexpr std::array kFields = {
      Fld<&C::RenteInd>("RenteInd"),
      Fld<&C::SKKursAvance>("SKKursAvance"),
      Fld<&C::DelAar1>(nullptr).Since(156),
      Fld<&C::DelAar2>(nullptr).Since(156),
  };
  return kFields;
}

// Index counts year columns from 1 while the pairs count from 0: index 2 with kind 1 gives
// DelAar2[1]. The range is checked before the kind, so index 3 raises even for an unknown kind.
// The pointer is only lent; the pair keeps ownership.
TDelAarObj* TPanteBrevObj::GetDelAar(int index, int kind) const {
  if (index < 1 || index > 2) RaiseIndexOutOfBounds(*this);
  const auto column = static_cast<std::size_t>(index - 1);
  if (kind == 0) return DelAar1[column].get();
  if (kind == 1) return DelAar2[column].get();
  return nullptr;
}

schema::Table<TInvesteringObj> TInvesteringObj::Fields() {
  using C = TInvesteringObj;
  // TreatAsWhenAbsent stands on the last row of each version group on purpose. For a version 130
  // file both rows since 135 must be found absent before reading goes on as version 135; on the
  // first of them it would make the second look present. The same holds for the three rows since
  // 140.
  static constexpr std::array kFields = {
      Fld<&C::AktIndGev>("AktIndGev"),
      Fld<&C::AktIndTab>("AktIndTab"),
      Fld<&C::KapIndGev>("KapIndGev"),
      Fld<&C::KapIndTab>("KapIndTab"),
      Fld<&C::AktIndUdlod>("AktIndUdlod"),
      Fld<&C::KapIndUdlod>("KapIndUdlod"),
      Fld<&C::EjSKUdlod>("EjSKUdlod"),
      // Absent up to version 130, which then reads on as version 135.
      Fld<&C::KapIndUdlodEjUSkat>("KapIndUdlodEjUSkat").Since(135),
      Fld<&C::EjSkUdlodEjUSkat>("EjSkUdlodEjUSkat").Since(135).TreatAsWhenAbsent(135),
      // Absent in version 135, which then reads on as version 140.
      Fld<&C::AktIndUdlod25>("AktIndUdlod25").Since(140),
      Fld<&C::KapIndUdlod25>("KapIndUdlod25").Since(140),
      Fld<&C::EjSkUdlod25>("EjSkUdlod25").Since(140).TreatAsWhenAbsent(140),
      // Declared with the other distributions without dividend tax, stored after the third set.
      Fld<&C::AktIndUdlodEjUSkat>("AktIndUdlodEjUSkat").Since(190),
      Fld<&C::DelAar1>(nullptr).Since(156),
      Fld<&C::DelAar2>(nullptr).Since(156),
      Fld<&C::DelAar3>(nullptr).Since(156),
  };
  return kFields;
}

std::span<const std::size_t> TInvesteringObj::XmlOrder() {
  // Row 12 (AktIndUdlodEjUSkat) is moved up before row 7, so the three distributions without
  // dividend tax stand together. The unnamed part-year rows 13 to 15 are not listed.
  static constexpr std::array<std::size_t, 13> kOrder = {0, 1, 2, 3, 4, 5, 6, 12, 7, 8, 9, 10, 11};
  return kOrder;
}

}  // namespace quarel::accounting
