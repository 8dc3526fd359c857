/*
 * Sets out how the property record types lie in the customer file: each table lists one type's
 * fields in stream order, with the version that brought a field or its wider form and its part in
 * the test for an empty record. The constructors in the header work through these tables with
 * InitFields and LoadFields, so moving an entry changes how existing files are read.
 */
#include "accounting/property_items.h"

namespace quarel::accounting {
namespace {

using schema::EmptyRule;
using schema::Fld;

}  // namespace

schema::Table<TTilAfgObj> TTilAfgObj::Fields() {
  static constexpr std::array kFields = {Fld<&TTilAfgObj::Tekst>("Tekst"), Fld<&TTilAfgObj::Tal>("Tal")};
  return kFields;
}

schema::Table<TAnskSalgObj> TAnskSalgObj::Fields() {
  using C = TAnskSalgObj;
  static constexpr std::array kFields = {
      Fld<&C::AnskafSum>("AnskafSum").FullFrom(156),
      Fld<&C::TilAfgang>("TilAfgang"),
      Fld<&C::TilAfgSpecBool>("TilAfgSpecBool"),
      // One double of this year up to version 115.
      Fld<&C::SalgSum>("SalgSum").FullFrom(120),
      Fld<&C::ProfitTilSK>("ProfitTilSK").FullFrom(120),
      Fld<&C::SpecBool>("SpecBool").NotInEmpty(),
      Fld<&C::TilAfgListe>("TilAfgListe").Empty(EmptyRule::BlankLines),
      Fld<&C::Profit>("Profit"),
      Fld<&C::DelAar>(nullptr).Since(156),
  };
  return kFields;
}

// Still needed although TEjendomObj has no member of this type: the property table reads such a
// record by its kRegId in versions before 140 and drops it, so these entries must go on matching
// the old layout.
schema::Table<TEgenlejObj> TEgenlejObj::Fields() {
  using C = TEgenlejObj;
  static constexpr std::array kFields = {
      Fld<&C::BeloebA>("BeloebA"),
      Fld<&C::BeloebB>("BeloebB"),
      Fld<&C::Valg>("Valg").NotInEmpty(),
  };
  return kFields;
}

schema::Table<TUdlejIndtaegtObj> TUdlejIndtaegtObj::Fields() {
  using C = TUdlejIndtaegtObj;
  static constexpr std::array kFields = {
      Fld<&C::Tekst>("Tekst"),
      Fld<&C::Tal>("Tal"),
      Fld<&C::DelAar>(nullptr).Since(156),
  };
  return kFields;
}

// Lists only the flag this type adds; text, amount and DelAar are entries of its base type
// TUdlejIndtaegtObj.
schema::Table<TUdlejUdgiftObj> TUdlejUdgiftObj::Fields() {
  static constexpr std::array kFields = {Fld<&TUdlejUdgiftObj::EjFradragBool>("EjFradragBool")};
  return kFields;
}

schema::Table<TUdlejObj> TUdlejObj::Fields() {
  using C = TUdlejObj;
  static constexpr std::array kFields = {
      Fld<&C::IndtaegtList>("IndtaegtList").Empty(EmptyRule::BlankLines),
      Fld<&C::UdgiftList>("UdgiftList").Empty(EmptyRule::BlankLines),
      Fld<&C::BundFradrag>("BundFradrag"),
      Fld<&C::RestFradrag>("RestFradrag"),
      // Up to version 115 one byte, this year's; last year's is then 1.
      Fld<&C::BundFraBool>("BundFraBool").Default(1).FullFrom(120).NotInEmpty(),
      Fld<&C::IndtaegtSum>("IndtaegtSum"),
      Fld<&C::UdgiftSKSum>("UdgiftSKSum"),
      Fld<&C::UdgiftEjSKSum>("UdgiftEjSKSum"),
  };
  return kFields;
}

// A property is empty only while its principle is the module's default, so a property whose principle
// the user chose is kept.
schema::Table<TEjendomObj> TEjendomObj::Fields() {
  using C = TEjendomObj;
  // The place of the version-bound entries matters. A version 139 record has the 16 bytes after
  // Vurdering and the old record after EjdNr, but no SKEjdFradrag; versions 140 to 144 have none
  // of the three; from 145 only SKEjdFradrag is there.
  static constexpr std::array kFields = {
      Fld<&C::Tekst>("Tekst"),
      Fld<&C::Andel1>("Andel1").Setting(&TAcctDefaults::DefaultAndel).NotInEmpty(),
      Fld<&C::FType>("FType").Default(1).NotInEmpty(),
      Fld<&C::Princip>("Princip").Setting(&TAcctDefaults::EjdVurd),
      Fld<&C::Vurdering>("Vurdering").FullFrom(156),
      // Records before version 140 hold 16 bytes and an owner-occupied rental-value record that are no
      // longer kept.
      schema::Skip<C>(16).Before(140),
      Fld<&C::SKEjdFradrag>("SKEjdFradrag").Since(145),
      Fld<&C::UdlejBool>("UdlejBool"),
      Fld<&C::EjdNr>("EjdNr"),
      schema::Dropped<C>(TEgenlejObj::kRegId).Before(140),
      Fld<&C::AnskSalgObj>("AnskSalgObj"),
      Fld<&C::UdlejObj>("UdlejObj"),
      Fld<&C::DelAar>(nullptr).Since(156),
  };
  return kFields;
}

}  // namespace quarel::accounting
