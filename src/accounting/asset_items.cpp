/*
 * Describes the stored fields of four item types as tables, one entry per member with its name,
 * starting value and version limits. The entries follow the order of the data stream, so moving
 * one changes how existing blocks are read. A type whose XML order differs gives a separate list
 * of positions.
 */
#include "accounting/asset_items.h"

namespace quarel::accounting {
namespace {

using schema::EmptyRule;
using schema::Fld;

}  // namespace

schema::Table<TAnpartObj> TAnpartObj::Fields() {
  using C = TAnpartObj;
  static constexpr std::array kFields = {
      Fld<&C::Tekst>("Tekst"),
      Fld<&C::Andel1>("Andel1").Setting(&TAcctDefaults::DefaultAndel).NotInEmpty(),
      Fld<&C::FType>("FType").Default(1).NotInEmpty(),
      Fld<&C::Princip>("Princip").Setting(&TAcctDefaults::AnpInput).NotInEmpty(),
      Fld<&C::SENr>("SENr"),
      Fld<&C::AnpartNr>("AnpartNr"),
      Fld<&C::Formue>("Formue"),
      Fld<&C::Underskud>("Underskud"),
      Fld<&C::Resultat>("Resultat"),
      Fld<&C::Udlodning>("Udlodning"),
      Fld<&C::Indskud>("Indskud"),
      Fld<&C::Bevaegelse>("Bevaegelse"),
      Fld<&C::ResOphoer>("ResOphoer"),
      // The stream holds the lines before their flag.
      Fld<&C::BevList>("BevList").Empty(EmptyRule::BlankLines),
      Fld<&C::BevSpecBool>("BevSpecBool"),
      Fld<&C::DelAar>(nullptr).Since(156),
  };
  return kFields;
}

// The numbers are positions in Fields(): 13 is BevList and 14 BevSpecBool, swapped here. DelAar,
// at 15, has no name and is left out. A field inserted in the table shifts the later positions, so
// this list must change with it. The array is static because the returned span only points to it.
std::span<const std::size_t> TAnpartObj::XmlOrder() {
  // The flag before its lines, as the share declares them.
  static constexpr std::array<std::size_t, 15> kOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 13};
  return kOrder;
}

// Here the three flags already stand before their lists, so no separate XML order is needed. A
// block of version 160 holds one column of TotalSalgBool, one of version 166 both.
schema::Table<TAktivObj> TAktivObj::Fields() {
  using C = TAktivObj;
  static constexpr std::array kFields = {
      Fld<&C::Tekst>("Tekst"),
      Fld<&C::Andel1>("Andel1").Setting(&TAcctDefaults::DefaultAndel).NotInEmpty(),
      Fld<&C::RegNr>("RegNr"),
      Fld<&C::Formue>("Formue"),
      Fld<&C::Afskrivning>("Afskrivning"),
      Fld<&C::TilAfgang>("TilAfgang"),
      Fld<&C::KapBevaeg>("KapBevaeg"),
      Fld<&C::DriftUdg>("DriftUdg"),
      Fld<&C::KorGodtGor>("KorGodtGor"),
      Fld<&C::ErhvervDel>("ErhvervDel"),
      Fld<&C::PrivatDel>("PrivatDel"),
      Fld<&C::TotalSalg>("TotalSalg"),
      Fld<&C::SKGevTab>("SKGevTab"),
      Fld<&C::EjSKGevTab>("EjSKGevTab"),
      Fld<&C::KapBevSpecBool>("KapBevSpecBool"),
      Fld<&C::TilAfgSpecBool>("TilAfgSpecBool"),
      Fld<&C::DriftUdgSpecBool>("DriftUdgSpecBool"),
      Fld<&C::TilAfgListe>("TilAfgListe").Empty(EmptyRule::BlankLines),
      Fld<&C::KapBevListe>("KapBevListe").Empty(EmptyRule::BlankLines),
      Fld<&C::DriftUdgListe>("DriftUdgListe").Empty(EmptyRule::BlankLines),
      // None up to version 155, this year's alone up to 165.
      Fld<&C::TotalSalgBool>("TotalSalgBool").Since(156).FullFrom(166),
      Fld<&C::DelAar>(nullptr).Since(156),
  };
  return kFields;
}

schema::Table<TAfskrivningObj> TAfskrivningObj::Fields() {
  using C = TAfskrivningObj;
  static constexpr std::array kFields = {
      Fld<&C::Tekst>("Tekst"),
      Fld<&C::Indkomst>("Indkomst"),
      Fld<&C::SENr>("SENr"),
  };
  return kFields;
}

// No entry has a version limit, so a block of any version is read with the same five fields in
// this order.
schema::Table<TPensOpsparObj> TPensOpsparObj::Fields() {
  using C = TPensOpsparObj;
  static constexpr std::array kFields = {
      Fld<&C::Tekst>("Tekst"),
      Fld<&C::BeloebA>("BeloebA"),
      Fld<&C::BeloebB>("BeloebB"),
      Fld<&C::Nummer>("Nummer"),
      Fld<&C::Tekst2>("Tekst2"),
  };
  return kFields;
}

}  // namespace quarel::accounting
