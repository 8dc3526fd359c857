/*
 * Holds the field tables of the income and deduction lines: stream order, XML key, default and
 * version limits of their fields. The class templates of item_base.h load, save, copy, compare and
 * export by these tables, so moving an entry changes the file format. An entry with Since is
 * absent from older streams, and one with Before applies to older streams only.
 */
#include "accounting/income_items.h"

namespace quarel::accounting {
namespace {

using schema::Fld;

// Deduction lines of files before version 215 store no principle; it follows KapRegNotPriv.
void VurdPrinFromKapReg(TFradrObj& f) { f.VurdPrin = f.KapRegNotPriv == 1 ? 2 : 1; }

}  // namespace

schema::Table<TLonIndkObj> TLonIndkObj::Fields() {
  using C = TLonIndkObj;
  // NotInEmpty keeps a field out of the IsEmpty test: a line with only SkNr set still counts as
  // empty, one with SENr set does not.
  static constexpr std::array kFields = {
      Fld<&C::Tekst>("Tekst"),
      Fld<&C::SkNr>("SkNr").NotInEmpty(),
      Fld<&C::Indkomst>("Indkomst"),
      Fld<&C::AMBidrag>("AMBidrag"),
      Fld<&C::SPBidrag>("SPBidrag").Since(110),
      Fld<&C::ASkat>("ASkat"),
      Fld<&C::SENr>("SENr"),
      Fld<&C::OplSedNr>("OplSedNr").NotInEmpty(),
      Fld<&C::OplSedPkt>("OplSedPkt").NotInEmpty(),
      Fld<&C::DelAar>(nullptr).Since(156),
  };
  return kFields;
}

schema::Table<TSoIndkObj> TSoIndkObj::Fields() {
  using C = TSoIndkObj;
  // Only the class's own fields: TLonIndkObj loads and saves its part first, so the wage fields
  // stand before these in the stream.
  static constexpr std::array kFields = {
      Fld<&C::Dage>("Dage"),
      Fld<&C::IndkomstTilFradrag>("IndkomstTilFradrag").Since(150),
  };
  return kFields;
}

schema::Table<TPersGoderObj> TPersGoderObj::Fields() {
  using C = TPersGoderObj;
  static constexpr std::array kFields = {
      Fld<&C::Tekst>("Tekst"),
      Fld<&C::Indkomst>("Indkomst"),
      Fld<&C::SEnr>("SEnr"),
      Fld<&C::OplSedNr>("OplSedNr").NotInEmpty(),
      Fld<&C::OplSedPkt>("OplSedPkt").NotInEmpty(),
  };
  return kFields;
}

schema::Table<TJubiIndkObj> TJubiIndkObj::Fields() {
  using C = TJubiIndkObj;
  // The two limits are independent: a version 150 record holds GammelRegel but no FType.
  static constexpr std::array kFields = {
      Fld<&C::Tekst>("Tekst"),
      Fld<&C::Indkomst>("Indkomst"),
      Fld<&C::Pension>("Pension"),
      Fld<&C::Ting>("Ting"),
      Fld<&C::SEnr>("SEnr"),
      Fld<&C::OplSedNr>("OplSedNr").NotInEmpty(),
      Fld<&C::OplSedPkt>("OplSedPkt").NotInEmpty(),
      Fld<&C::GammelRegel>("GammelRegel").Since(130).NotInEmpty(),
      Fld<&C::FType>("FType").Default(2).Since(210).NotInEmpty(),
  };
  return kFields;
}

schema::Table<TForskudtIndkObj> TForskudtIndkObj::Fields() {
  using C = TForskudtIndkObj;
  static constexpr std::array kFields = {
      Fld<&C::Indkomst>("Indkomst"),
      Fld<&C::AMBidrag>("AMBidrag"),
      // Up to version 115 a double that is no longer kept stands before SPBidrag.
      schema::Skip<C>(8).Before(120),
      Fld<&C::SPBidrag>("SPBidrag"),
      Fld<&C::Jubi>("Jubi"),
      Fld<&C::SEnr>("SEnr"),
      Fld<&C::JubiGammel>("JubiGammel").Since(130),
      Fld<&C::ForskerLoen>("ForskerLoen").Since(210),
      Fld<&C::ForskerJubi>("ForskerJubi").Since(210),
  };
  return kFields;
}

// Gives positions in the table of Fields(), where the skipped double takes position 2 and is left
// out here. Position 5 is SEnr. An entry inserted into the table shifts the later positions, and
// this list must be changed with it.
std::span<const std::size_t> TForskudtIndkObj::XmlOrder() {
  // SEnr comes last in the export, though it stands between Jubi and JubiGammel in the stream.
  static constexpr std::array<std::size_t, 8> kOrder = {0, 1, 3, 4, 6, 7, 8, 5};
  return kOrder;
}

schema::Table<TFradrObj> TFradrObj::Fields() {
  using C = TFradrObj;
  // Before version 215 the fixup replaces the missing VurdPrin and relies on KapRegNotPriv, which
  // stands earlier in the table: 1 gives principle 2, any other value 1. Before version 150
  // KapRegNotPriv is not stored either; it is then 0, which gives 1.
  static constexpr std::array kFields = {
      Fld<&C::Tekst>("Tekst"),
      Fld<&C::SkNr>("SkNr").NotInEmpty(),
      Fld<&C::Indkomst>("Indkomst"),
      Fld<&C::SENr>("SENr"),
      Fld<&C::KontoNr>("KontoNr"),
      Fld<&C::KapRegNotPriv>("KapRegNotPriv").Since(150).NotInEmpty(),
      Fld<&C::VurdPrin>("VurdPrin").Default(1).Since(215).NotInEmpty(),
      schema::Fixup<C>(&VurdPrinFromKapReg).Before(215),
      Fld<&C::DelAar>(nullptr).Since(156),
  };
  return kFields;
}

}  // namespace quarel::accounting
