/*
 * Describes how bank accounts, cash lines, untaxed income and other debts are stored, one field
 * table per class. Entries stand in stream order, and the version marks tell from which file
 * version a field is present, so moving an entry changes how existing files are read.
 * TUbeskattetObj and TDivKapObj list just the fields they add to TKontantObj.
 */
#include "accounting/capital_items.h"

namespace quarel::accounting {
namespace {

using schema::Fld;

}  // namespace

schema::Table<TBankRntObj> TBankRntObj::Fields() {
  using C = TBankRntObj;
  static constexpr std::array kFields = {
      Fld<&C::Tekst>("Tekst"),
      Fld<&C::Indtaegt>("Indtaegt"),
      Fld<&C::Udgift>("Udgift"),
      Fld<&C::DelAar1>(nullptr).Since(156),
      Fld<&C::DelAar2>(nullptr).Since(156),
  };
  return kFields;
}

schema::Table<TBankMlmObj> TBankMlmObj::Fields() {
  using C = TBankMlmObj;
  // Andel1 starts from the module's setting, not from a fixed percentage.
  static constexpr std::array kFields = {
      Fld<&C::Tekst>("Tekst"),
      Fld<&C::Andel1>("Andel1").Setting(&TAcctDefaults::DefaultAndel).NotInEmpty(),
      Fld<&C::FType>("FType").Default(1).NotInEmpty(),
      Fld<&C::Formue>("Formue").FullFrom(156),
      Fld<&C::NettoRente>("NettoRente"),
      Fld<&C::RenteSpecBool>("RenteSpecBool"),
      Fld<&C::RegNr>("RegNr"),
      Fld<&C::KontoNr>("KontoNr"),
      Fld<&C::BankRntObj>("BankRntObj"),
      Fld<&C::DelAar>(nullptr).MemoryOnly(),
  };
  return kFields;
}

// Columns count from 1 while the array counts from 0, so column 2 is element 1; any other index
// raises an error.
TDelAarObj& TBankMlmObj::GetDelAar(int index) const {
  if (index < 1 || index > 2) RaiseIndexOutOfBounds(*this);
  return *DelAar[static_cast<std::size_t>(index - 1)];
}

schema::Table<TKontantObj> TKontantObj::Fields() {
  using C = TKontantObj;
  static constexpr std::array kFields = {
      Fld<&C::Tekst>("Tekst"),
      Fld<&C::Andel1>("Andel1").Setting(&TAcctDefaults::DefaultAndel).NotInEmpty(),
      Fld<&C::Tal>("Tal").FullFrom(156),
  };
  return kFields;
}

schema::Table<TUbeskattetObj> TUbeskattetObj::Fields() {
  using C = TUbeskattetObj;
  static constexpr std::array kFields = {
      Fld<&C::Afgift>("Afgift"),
      Fld<&C::SENr>("SENr"),
      Fld<&C::OplSedNr>("OplSedNr"),
      Fld<&C::OplSedPkt>("OplSedPkt"),
      // Lines of files before version 175 take the module's default placement.
      Fld<&C::VurdPrin>("VurdPrin").Setting(&TAcctDefaults::PlacUbeskatIndk).Since(175).NotInEmpty(),
  };
  return kFields;
}

schema::Table<TDivKapObj> TDivKapObj::Fields() {
  using C = TDivKapObj;
  // FType is newer than DelAar but stands before it: a version 160 file has DelAar right after Id,
  // and its lines take FType 1. Lines older than 150 take Princip 2.
  static constexpr std::array kFields = {
      Fld<&C::Rente>("Rente"),
      Fld<&C::RegNr>("RegNr"),
      Fld<&C::KontoNr>("KontoNr"),
      Fld<&C::Princip>("Princip").Default(2).Since(150).NotInEmpty(),
      Fld<&C::Id>("Id").Since(150),
      Fld<&C::FType>("FType").Default(1).Since(216).NotInEmpty(),
      Fld<&C::DelAar>(nullptr).Since(156),
  };
  return kFields;
}

}  // namespace quarel::accounting
