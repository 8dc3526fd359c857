#include "accounting/loan_items.h"

namespace quarel::accounting {
namespace {

using schema::EmptyRule;
using schema::Fld;

constexpr std::array kOptagTal = {&TPriOptagObj::NomBelob, &TPriOptagObj::Provenu, &TPriOptagObj::Omkostning};
constexpr std::array kIndfriTal = {&TPriIndfriObj::RestGaeld, &TPriIndfriObj::Indfriet, &TPriIndfriObj::Omkostning};

}  // namespace

// Up to version 115 each amount is one double of this year. The empty test looks at this year alone; the
// loan's own flag keeps a specified part from being dropped.
schema::Table<TPriOptagObj> TPriOptagObj::Fields() {
  using C = TPriOptagObj;
  static constexpr std::array kFields = {
      Fld<&C::NomBelob>("NomBelob").FullFrom(120).Empty(EmptyRule::FirstColumn),
      Fld<&C::Provenu>("Provenu").FullFrom(120).Empty(EmptyRule::FirstColumn),
      Fld<&C::Omkostning>("Omkostning").FullFrom(120).Empty(EmptyRule::FirstColumn),
  };
  return kFields;
}

double TPriOptagObj::GetTal(int index, int kind) const { return ColumnOf(*this, KindMember(*this, kOptagTal, kind), index); }

void TPriOptagObj::SetTal(int index, int kind, double value) {
  ColumnOf(*this, KindMember(*this, kOptagTal, kind), index) = value;
}

schema::Table<TPriIndfriObj> TPriIndfriObj::Fields() {
  using C = TPriIndfriObj;
  static constexpr std::array kFields = {
      Fld<&C::RestGaeld>("RestGaeld").FullFrom(120).Empty(EmptyRule::FirstColumn),
      Fld<&C::Indfriet>("Indfriet").FullFrom(120).Empty(EmptyRule::FirstColumn),
      Fld<&C::Omkostning>("Omkostning").FullFrom(120).Empty(EmptyRule::FirstColumn),
  };
  return kFields;
}

double TPriIndfriObj::GetTal(int index, int kind) const {
  return ColumnOf(*this, KindMember(*this, kIndfriTal, kind), index);
}

void TPriIndfriObj::SetTal(int index, int kind, double value) {
  ColumnOf(*this, KindMember(*this, kIndfriTal, kind), index) = value;
}

schema::Table<TKursObj> TKursObj::Fields() {
  using C = TKursObj;
  static constexpr std::array kFields = {
      Fld<&C::Princip>("Princip").Setting(&TAcctDefaults::PrioKursInput).NotInEmpty(),
      Fld<&C::VurdPrin>("VurdPrin").Setting(&TAcctDefaults::PrioVurd).NotInEmpty(),
      Fld<&C::RestGaeld>("RestGaeld").FullFrom(156),
      Fld<&C::Kurs>("Kurs").Default(100),
      Fld<&C::KursValue>("KursValue").FullFrom(156),
  };
  return kFields;
}

schema::Table<TPriKreditObj> TPriKreditObj::Fields() {
  using C = TPriKreditObj;
  static constexpr std::array kFields = {
      Fld<&C::Fradrag>("Fradrag"),
      Fld<&C::Skattepligt>("Skattepligt"),
      Fld<&C::EjSkattepligt>("EjSkattepligt"),
      Fld<&C::DelAar>(nullptr).Since(156),
  };
  return kFields;
}

void TPriKreditObj::ClearAmounts() { Fradrag = Skattepligt = EjSkattepligt = Amounts<2>{}; }

schema::Table<TPrioritetObj> TPrioritetObj::Fields() {
  using C = TPrioritetObj;
  static constexpr std::array kFields = {
      Fld<&C::Tekst>("Tekst"),
      Fld<&C::Andel1>("Andel1").Setting(&TAcctDefaults::DefaultAndel).NotInEmpty(),
      Fld<&C::FType>("FType").Default(1).NotInEmpty(),
      Fld<&C::Formue>("Formue").FullFrom(156),
      Fld<&C::Rente>("Rente"),
      Fld<&C::AndenKap>("AndenKap").Since(210),
      Fld<&C::RegNr>("RegNr"),
      Fld<&C::KontoNr>("KontoNr"),
      Fld<&C::OptagSpecBool>("OptagSpecBool"),
      Fld<&C::OptagObj>("OptagObj"),
      Fld<&C::IndfriSpecBool>("IndfriSpecBool"),
      Fld<&C::IndfriObj>("IndfriObj"),
      Fld<&C::KursSpecBool>("KursSpecBool"),
      Fld<&C::KursObj>("KursObj"),
      Fld<&C::KreditSpecBool>("KreditSpecBool"),
      Fld<&C::KreditObj>("KreditObj"),
      Fld<&C::DelAar>(nullptr).Since(156),
  };
  return kFields;
}

std::span<const std::size_t> TPrioritetObj::XmlOrder() {
  // The flags together, then the four parts as child elements in the export's order.
  static constexpr std::array<std::size_t, 16> kOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 15, 13, 9, 11};
  return kOrder;
}

}  // namespace quarel::accounting
