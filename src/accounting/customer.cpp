#include "accounting/customer.h"

namespace quarel::accounting {

using schema::Fld;
using schema::FldAt;

// ---- TPersonObj

schema::Table<TPersonObj> TPersonObj::Fields() {
  using C = TPersonObj;
  static constexpr std::array kFields = {
      Fld<&C::LonIndkList>("LonIndkList"),
      Fld<&C::SoIndkList>("SoIndkList"),
      Fld<&C::PersGoderList>("PersGoderList"),
      Fld<&C::JubiIndkListe>("JubiIndkListe"),
      Fld<&C::ForskudtIndkObj>("ForskudtIndkObj"),
      Fld<&C::LignFradrList>("LignFradrList"),
      Fld<&C::PersFradrList>("PersFradrList"),
      // Files before version 155 hold one more list here.
      schema::Dropped<C>(base::TObjList::kRegId).Before(155),
      Fld<&C::AfskrivningList>("AfskrivningList"),
      Fld<&C::SkatAmbiObj>("SkatAmbiObj"),
      Fld<&C::SkatObj>("SkatObj"),
      Fld<&C::BSkatAmbiObj>("BSkatAmbiObj"),
      Fld<&C::BSkatObj>("BSkatObj"),
  };
  return kFields;
}

// ---- TRKundeObj

// The fields in stream order. From TeksterList on, "Since" compares with the customer's own stored
// Version; a group of fields that old customers lack raises that version when it is absent, so that a
// customer is upgraded step by step.
schema::Table<TRKundeObj> TRKundeObj::Fields() {
  using C = TRKundeObj;
  static constexpr std::array kFields = {
      Fld<&C::KundeNavn>("KundeNavn"),
      Fld<&C::OprDato>("OprDato").Default(base::kNoDayNo),
      Fld<&C::OprOpr>("OprOpr"),
      Fld<&C::RetDato>("RetDato").Default(base::kNoDayNo),
      Fld<&C::RetOpr>("RetOpr"),
      Fld<&C::Kommentar>("Kommentar"),
      // A record of blocks of versions 100 to 115 that is no longer kept.
      schema::Skip<C>(18).Before(120),
      // Save always writes the newest layout, so the word it stores says so, whatever Version holds
      // until the shell stamps it; an older word would make the next read misplace every later field.
      Fld<&C::Version>("Version").Default(PRDataVersion).SetsVersion().WrittenAs(PRDataVersion),
      Fld<&C::DataVersion>("DataVersion").Default(PRDataVersion).MemoryOnly(),
      Fld<&C::TeksterList>("TeksterList"),
      FldAt<&C::Person, 0>(nullptr).NotCompared(),
      FldAt<&C::Person, 1>("Person1"),
      FldAt<&C::Person, 2>("Person2"),
      Fld<&C::EjendomsListe>("EjendomsListe"),
      Fld<&C::BankMlmListe>("BankMlmListe"),
      Fld<&C::KontantListe>("KontantListe"),
      Fld<&C::DivGaeldListe>("DivGaeldListe"),
      Fld<&C::TilgodeListe>("TilgodeListe"),
      Fld<&C::UbeskattetListe>("UbeskattetListe"),
      Fld<&C::ForbrugListe>("ForbrugListe"),
      Fld<&C::AnpartsListe>("AnpartsListe"),
      Fld<&C::PrioritetsListe>("PrioritetsListe"),
      Fld<&C::ObligationsListe>("ObligationsListe"),
      Fld<&C::AktieListe>("AktieListe"),
      Fld<&C::PantebrevListe>("PantebrevListe"),
      Fld<&C::InvesteringsListe>("InvesteringsListe"),
      Fld<&C::AktivListe>("AktivListe"),
      Fld<&C::ExAarTal>("ExAarTal").Since(110),
      Fld<&C::VirkTalListe>("VirkTalListe").Since(110).TreatAsWhenAbsent(110),
      Fld<&C::NuAarTal>("NuAarTal").Since(115),
      Fld<&C::SelectedPrint>("SelectedPrint").Since(115).TreatAsWhenAbsent(115),
      Fld<&C::HenlagtListe>("HenlagtListe").Since(120),
      Fld<&C::KonvVersion>("KonvVersion").Since(155).TreatAsWhenAbsent(155),
      Fld<&C::UnlockExYear>("UnlockExYear").Since(165),
      Fld<&C::HasBeenUnlocked>("HasBeenUnlocked").Since(165).TreatAsWhenAbsent(165),
      Fld<&C::PromptKonvert>("PromptKonvert").Default(1).Since(175),
      Fld<&C::IndkUdlignList>("IndkUdlignList").Since(175).TreatAsWhenAbsent(175),
      Fld<&C::Korrektion214List>("Korrektion214List").Since(185),
      Fld<&C::Korrektion502List>("Korrektion502List").Since(185),
      Fld<&C::ValgtArbejdsplan>("ValgtArbejdsplan").Since(200),
      Fld<&C::ArbejdsplanList>("ArbejdsplanList").Since(200),
  };
  return kFields;
}

std::span<const std::size_t> TRKundeObj::XmlOrder() {
  // The order in which the customer declares its fields.
  static constexpr std::array<std::size_t, 39> kOrder = {0,  1,  2,  3,  4,  5,  7,  8,  32, 33, 34, 35, 39,
                                                         9,  40, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                                         22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 36, 37, 38};
  return kOrder;
}

TRKundeObj::TRKundeObj(base::TStrmDskObj& s) : TSchemaObj(s) {
  std::uint16_t version = LoadVersion();
  schema::Load(*this, Fields(), s, version);
  Version = version;
  DataVersion = LoadVersion();
}

TPersonObj& TRKundeObj::GetPerson(int index) const {
  if (index < 0 || index > 2) throw base::Exception("TRKundeObj.GetPerson: Index out of range:" + std::to_string(index));
  return *Person[static_cast<std::size_t>(index)];
}

}  // namespace quarel::accounting
