#include "accounting/year_figures.h"

#include <utility>

namespace quarel::accounting {
namespace {

using schema::Fld;

// Deferred tax valued by principle 2 was stored as 2 up to version 200 where the module places deferred
// tax by placement 2; it reads as principle 3.
template <class C>
void FixDeferredTaxPrinciple(C& obj) {
  if (obj.PrincipVuSkat == 2 && ItemDefaults().PlacUdsSkat == 2) obj.PrincipVuSkat = 3;
}

template <std::size_t... K>
constexpr auto TalFields(std::index_sequence<K...>) {
  return std::array{schema::FldAt<&TExAarTalObj::Tal, K>(TExAarTalObj::kKindNames[K])...};
}

}  // namespace

// ---- TExAarTalObj

static_assert(TExAarTalObj::kKindNames.back() != nullptr, "a name for every kind");

schema::Table<TExAarTalObj> TExAarTalObj::Fields() {
  static constexpr auto kFields = [] {
    std::array<schema::Field<TExAarTalObj>, kKinds + 2> f{};
    f[0] = Fld<&TExAarTalObj::Transfered>("Transfered").Since(120);
    const auto tal = TalFields(std::make_index_sequence<kKinds>());
    for (std::size_t k = 0; k < tal.size(); ++k) f[k + 1] = tal[k];
    f[kKinds + 1] = Fld<&TExAarTalObj::Reserve>(nullptr).NotCopied().NotCompared();
    return f;
  }();
  return kFields;
}

double TExAarTalObj::GetTal(int person, int kind) const {
  if (kind < 0 || kind >= kKinds) RaiseIndexOutOfBounds(*this);
  return ColumnOf(*this, Tal[static_cast<std::size_t>(kind)], person);
}

void TExAarTalObj::SetTal(int person, int kind, double value) {
  if (kind < 0 || kind >= kKinds) RaiseIndexOutOfBounds(*this);
  ColumnOf(*this, Tal[static_cast<std::size_t>(kind)], person) = value;
}

// ---- TVirkTalObj

namespace {
constexpr std::array kVirkTal = {&TVirkTalObj::Formue,    &TVirkTalObj::Resultat,  &TVirkTalObj::PrivatAnd,
                                 &TVirkTalObj::KontHaevet, &TVirkTalObj::Indskud,   &TVirkTalObj::FormueBev,
                                 &TVirkTalObj::ResultatDrift, &TVirkTalObj::FormueSkat};
}  // namespace

schema::Table<TVirkTalObj> TVirkTalObj::Fields() {
  static constexpr std::array kFields = {
      Fld<&TVirkTalObj::Tekst>("Tekst"),
      Fld<&TVirkTalObj::Andel1>("Andel1").Setting(&TAcctDefaults::DefaultAndel).NotInEmpty(),
      Fld<&TVirkTalObj::Princip>("Princip").Setting(&TAcctDefaults::VirkInput).NotInEmpty(),
      // Column 1 alone from version 175, both from 195.
      Fld<&TVirkTalObj::VurdPrin>("VurdPrin")
          .Setting(&TAcctDefaults::VirkKorrektionVurd)
          .Since(175)
          .FullFrom(195)
          .NotInEmpty(),
      Fld<&TVirkTalObj::VirkStatus>(nullptr).Default(1).Since(180).NotInEmpty(),
      Fld<&TVirkTalObj::SENr>("SENr"),
      Fld<&TVirkTalObj::Formue>("Formue"),
      Fld<&TVirkTalObj::Resultat>("Resultat"),
      Fld<&TVirkTalObj::PrivatAnd>("PrivatAnd"),
      Fld<&TVirkTalObj::KontHaevet>("KontHaevet"),
      Fld<&TVirkTalObj::Indskud>("Indskud"),
      Fld<&TVirkTalObj::FormueBev>("FormueBev"),
      Fld<&TVirkTalObj::ResultatDrift>("ResultatDrift"),
      Fld<&TVirkTalObj::FormueSkat>("FormueSkat"),
      Fld<&TVirkTalObj::Reserve>(nullptr).NotCopied().NotCompared(),
      Fld<&TVirkTalObj::UnikNr>("UnikNr"),
  };
  return kFields;
}

std::span<const std::size_t> TVirkTalObj::XmlOrder() {
  // The identifying fields first, then the amounts in kind order.
  static constexpr std::array<std::size_t, 14> kOrder = {0, 1, 2, 3, 5, 15, 6, 7, 8, 9, 10, 11, 12, 13};
  return kOrder;
}

double TVirkTalObj::GetTal(int index, int kind) const {
  return ColumnOf(*this, KindMember(*this, kVirkTal, kind), index);
}

void TVirkTalObj::SetTal(int index, int kind, double value) {
  ColumnOf(*this, KindMember(*this, kVirkTal, kind), index) = value;
}

// ---- THenlaeggelseObj

namespace {
constexpr std::array kHenlagTal = {&THenlaeggelseObj::Henlag, &THenlaeggelseObj::TilAfg,
                                   &THenlaeggelseObj::UdsSkatPct, &THenlaeggelseObj::AContoSkat,
                                   &THenlaeggelseObj::UdsSkat};
}  // namespace

schema::Table<THenlaeggelseObj> THenlaeggelseObj::Fields() {
  static constexpr std::array kFields = {
      Fld<&THenlaeggelseObj::UnikNr>("UnikNr"),
      Fld<&THenlaeggelseObj::Tekst>("Tekst"),
      Fld<&THenlaeggelseObj::Andel1>("Andel1").Setting(&TAcctDefaults::DefaultAndel).NotInEmpty(),
      Fld<&THenlaeggelseObj::PrincipInHen>("PrincipInHen").Setting(&TAcctDefaults::HenlagInput).NotInEmpty(),
      Fld<&THenlaeggelseObj::PrincipInSkat>("PrincipInSkat").Setting(&TAcctDefaults::UdsSkatInput).NotInEmpty(),
      Fld<&THenlaeggelseObj::PrincipVuHen>("PrincipVuHen").Setting(&TAcctDefaults::HenlagVurd).NotInEmpty(),
      Fld<&THenlaeggelseObj::PrincipVuSkat>("PrincipVuSkat").Setting(&TAcctDefaults::UdsSkatVurd).NotInEmpty(),
      // Two year columns up to version 155.
      Fld<&THenlaeggelseObj::Henlag>("Henlag").FullFrom(156),
      Fld<&THenlaeggelseObj::TilAfg>("TilAfg").FullFrom(156),
      Fld<&THenlaeggelseObj::UdsSkatPct>("UdsSkatPct").UdsSkatPctDefault().FullFrom(156),
      Fld<&THenlaeggelseObj::AContoSkat>("AContoSkat").FullFrom(156),
      Fld<&THenlaeggelseObj::UdsSkat>("UdsSkat").FullFrom(156),
      schema::Fixup<THenlaeggelseObj>(&FixDeferredTaxPrinciple<THenlaeggelseObj>).Before(201),
  };
  return kFields;
}

double THenlaeggelseObj::GetTal(int index, int kind) const {
  return ColumnOf(*this, KindMember(*this, kHenlagTal, kind), index);
}

void THenlaeggelseObj::SetTal(int index, int kind, double value) {
  ColumnOf(*this, KindMember(*this, kHenlagTal, kind), index) = value;
}

// ---- TIndkomstUdligningObj

namespace {
constexpr std::array kUdligningTal = {&TIndkomstUdligningObj::Henlag,     &TIndkomstUdligningObj::Tilgang,
                                      &TIndkomstUdligningObj::Afgang,     &TIndkomstUdligningObj::UdsSkatPct,
                                      &TIndkomstUdligningObj::AContoSkat, &TIndkomstUdligningObj::UdsSkat};
}  // namespace

schema::Table<TIndkomstUdligningObj> TIndkomstUdligningObj::Fields() {
  using C = TIndkomstUdligningObj;
  static constexpr std::array kFields = {
      Fld<&C::UnikNr>("UnikNr"),
      Fld<&C::Tekst>("Tekst"),
      Fld<&C::Andel1>("Andel1").Setting(&TAcctDefaults::DefaultAndel).NotInEmpty(),
      Fld<&C::FType>("FType").Default(1).NotInEmpty(),
      Fld<&C::TypeSkat>("TypeSkat").Default(4).NotInEmpty(),
      Fld<&C::PrincipVuHen>("PrincipVuHen").Default(2).NotInEmpty(),
      Fld<&C::PrincipVuSkat>("PrincipVuSkat").Setting(&TAcctDefaults::UdsSkatVurd).NotInEmpty(),
      Fld<&C::SENr>("SENr"),
      Fld<&C::KontoNr>("KontoNr"),
      Fld<&C::Henlag>("Henlag"),
      Fld<&C::Tilgang>("Tilgang"),
      Fld<&C::Afgang>("Afgang"),
      Fld<&C::UdsSkatPct>("UdsSkatPct").UdsSkatPctDefault(),
      Fld<&C::AContoSkat>("AContoSkat"),
      Fld<&C::UdsSkat>("UdsSkat"),
      schema::Fixup<C>(&FixDeferredTaxPrinciple<C>).Before(201),
  };
  return kFields;
}

double TIndkomstUdligningObj::GetTal(int index, int kind) const {
  return ColumnOf(*this, KindMember(*this, kUdligningTal, kind), index);
}

void TIndkomstUdligningObj::SetTal(int index, int kind, double value) {
  ColumnOf(*this, KindMember(*this, kUdligningTal, kind), index) = value;
}

}  // namespace quarel::accounting
