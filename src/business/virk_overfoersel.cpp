/*
 * Reads last year's customer block and rebuilds this year's businesses and persons from it, either
 * as opening figures or as a full copy. Both commands read the block first, empty the business
 * list, convert the carried businesses into fresh slots, raise the unique-number counter and then
 * handle the persons. The opening transfer depends on that order, because its person step looks up
 * which businesses now belong to the person. The module m is the shared state, and the small copy
 * helpers bridge the groups whose layout differs between the years. A refused person is reported
 * and skipped without stopping the transfer.
 */
#include "business/virk_overfoersel.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/log.h"
#include "base/numbers.h"
#include "business/virk_beregning.h"
#include "business/virk_beskeder.h"
#include "business/virk_tal.h"

namespace quarel::business {
namespace {

using V = VirkRecType;
using V13 = aar2013::VirkRecType;
using P = Persontype;
using P13 = aar2013::Persontype;
using I = InputType;
using I13 = aar2013::InputType;
using OD = OverDispType;
using OD13 = aar2013::OverDispType;
using VO = VSOOplType;
using E = EjdType;

// The main figures that last year's layout holds lie at this year's offsets.
static_assert(aar2013::HovedTalType::AndKapIndkOgEjdAvance.off == HovedTalType::AndKapIndkOgEjdAvance.off);


// Filled once by laesSidsteAar and only read afterwards, so the persons can still be taken from it
// after the work area has been emptied.
struct SidsteAar {
  aar2013::VKundeType kunde;
  std::vector<V13> virk;
};

// Last year's block; false, after the log line and the message, when the file holds none.
bool laesSidsteAar(const std::string& fil, const char* logTekst, SidsteAar& sidste) {
  // The module is not passed in, so a failed read leaves its businesses alone; the callers empty
  // the list only after this returns true.
  const auto blok = aar2013::LaesVirkKunde13(fil);
  if (!blok) {
    try {
      base::WriteLogLine(kKonverteringsLog, logTekst, false);
    } catch (const base::EInOutError&) {
      // The log is a trace only; the user is told below in any case.
    }
    MeldIngenVirkDataSidsteAar();
    return false;
  }
  blok->HentVirkData(sidste.kunde, sidste.virk);
  return true;
}

// The named amounts of last year's main figures into this year's.
void kopierHovedTal(KonstVisning<aar2013::HovedTalType> fra, Visning<HovedTalType> til) {
  // The 2013 field table drives the loop: the 17 amounts both years share are copied, while
  // VirkResultatVSO and Overskud10Juni keep the value til had. One offset serves both sides
  // because the shared amounts lie at equal places.
  for (const FeltInfo& f : aar2013::HovedTalType::kFelter)
    if (f.art == FeltArt::Double) til[DoubleFelt{f.off}] = fra[DoubleFelt{f.off}];
}

void kopierS569(KonstVisning<S569Type> fra, Visning<S569Type> til) {
  for (const FeltInfo& f : S569Type::kFelter)
    if (f.art == FeltArt::Double) til[DoubleFelt{f.off}] = fra[DoubleFelt{f.off}];
}

// Seven classes; the total is the sum of all eight.
void kopierOpOv13(KonstVisning<aar2013::OpOvType> fra, Visning<OpOvType> til) {
  // Pairs by position: amount i of the 2013 table goes to entry i of kOpOvKlasser, so both must
  // list the classes in the same order. The 24.5 % class has no source and keeps what til holds.
  for (std::size_t i = 0; i < 7; ++i) til[kOpOvKlasser[i]] = fra[DoubleFelt{aar2013::OpOvType::kFelter[i].off}];
  til[OpOvType::OpOvSum] = SumBeloebsgruppe8(til);
}

void kopierKonj13(KonstVisning<aar2013::KonjType> fra, Visning<KonjType> til) {
  for (std::size_t i = 0; i < 3; ++i) til[kKonjKlasser[i]] = fra[DoubleFelt{aar2013::KonjType::kFelter[i].off}];
  til[KonjType::KonjSum] = SumBeloebsgruppe4(til);
}

void kopierVSOOpl13(KonstVisning<VSOOplType> fra, Visning<VSOOplType> til) {
  // The raw copy covers 32 amounts of 8 bytes, 256 bytes in all, ending with FinAktU. The two
  // amounts after it, Sikkerhed10Juni and SikkerhedFra11Juni, are left untouched.
  std::copy_n(fra.Bytes().begin(), VSOOplType::kFoersteBeloebBytes, til.Bytes().begin());
}

// The opening figures of the VSO information from last year's closing ones.
void primoVSO(KonstVisning<VSOOplType> fra, Visning<VSOOplType> til, double hensat) {
  // The caller supplies hensat because its source differs: a business uses its own VHensat, a
  // person the VHensatU of last year's disposition.
  til[VO::IndsKtoP1] = static_cast<double>(fra[VO::VAfkast1]);
  til[VO::IndsKtoP2] = static_cast<double>(fra[VO::VAfkast2]);
  til[VO::IndsKtoP3] = rund(hensat);
  til[VO::IndsKtoP4] = static_cast<double>(fra[VO::VAfkast3]);
  til[VO::IndsKtoP5] = static_cast<double>(fra[VO::VAfkast4]);
  til[VO::IndsKtoP6] = static_cast<double>(fra[VO::VAfkast5]);
  // Needs the six amounts above in place. With 100, 20, 10, 5, 0 and 15 the result is 100 - 20 -
  // 10 + 5 + 0 - 15 = 60; a VEjendom of 40 then makes AfkastGrP 100.
  til[VO::IndsKtoBerGrP] =
      til[VO::IndsKtoP1] - til[VO::IndsKtoP2] - til[VO::IndsKtoP3] + til[VO::IndsKtoP4] + til[VO::IndsKtoP5] - til[VO::IndsKtoP6];
  til[VO::AfkGrP1] = static_cast<double>(til[VO::IndsKtoBerGrP]);
  til[VO::AfkGrP2] = static_cast<double>(fra[VO::VEjendom]);
  til[VO::AfkastGrP] = til[VO::AfkGrP1] + til[VO::AfkGrP2];
  til[VO::FinAkt] = static_cast<double>(fra[VO::FinAktU]);
}

// The fields both commands take over unchanged.
void kopierStamdata(const V13& fra, VirkRecType& til) {
  // Generic in both arguments, so one helper serves text, number and flag fields alike.
  const auto k = [&](auto a, auto b) { til[a] = fra[b]; };
  k(V::VirkNavn, V13::VirkNavn);
  k(V::UnikNr, V13::UnikNr);
  k(V::Udenlandsk, V13::Udenlandsk);
  k(V::EjerAndel1, V13::EjerAndel1);
  k(V::Driftleder, V13::Driftleder);
  k(V::Skema569, V13::Skema569);
  k(V::SENr, V13::SENr);
  k(V::EjerAdr1, V13::EjerAdr1);
  k(V::EjerAdr2, V13::EjerAdr2);
  k(V::EjerAdr3, V13::EjerAdr3);
  k(V::VirkAdr1, V13::VirkAdr1);
  k(V::VirkAdr2, V13::VirkAdr2);
  k(V::VirkAdr3, V13::VirkAdr3);
  k(V::ReviAdr1, V13::ReviAdr1);
  k(V::ReviAdr2, V13::ReviAdr2);
  k(V::ReviAdr3, V13::ReviAdr3);
}

// Expects til fresh from nyVirk: groups not written here, such as HovedTal and S569, stay at their
// new-business values, and last year's main figures appear only as the ExAar comparison.
void primoKonverterVirk(const V13& fra, VirkRecType& til) {
  kopierStamdata(fra, til);
  til[V::NyVirk] = false;
  til[V::SolgtiAar] = false;
  til[V::SolgtDel] = 0.0;
  til[V::AntMdiAar] = 12.0;
  kopierHovedTal(fra[V13::HovedTal], til[V::HovedTalExAar]);
  til[V::HovedtalFraExAar] = true;
  // Reads the form choice from til, so kopierStamdata must already have run.
  if (til[V::Skema569] == 2) {
    kopierS569(fra[V13::S569], til[V::S569ExAar]);
    til[V::S569FraExAar] = true;
  }
  primoVSO(fra[V13::VSOOpl], til[V::VSOOpl], fra[V13::VSOOpl][VO::VHensat]);
  for (int n = 1; n <= 3; ++n) {
    const KonstVisning<EjdType> f = fra.Ejendom(n);
    const Visning<EjdType> t = til.Ejendom(n);
    t[E::VEjdNavn] = f[E::VEjdNavn];
    t[E::VEjd1] = f[E::VEjd1];
    t[E::VEjd2] = f[E::VEjd2];
    // The year's movement is rolled into the opening amount and its own field cleared: 500 in
    // VEjd3 and 20 in VEjd4 become 520 and 0. VEjd5 and VEjd6 are treated the same way.
    t[E::VEjd3] = f[E::VEjd3] + f[E::VEjd4];
    t[E::VEjd4] = 0.0;
    t[E::VEjd5] = f[E::VEjd5] + f[E::VEjd6];
    t[E::VEjd6] = 0.0;
    t[E::VEjd7] = f[E::VEjd7];
    t[E::VEjd8] = 0.0;
    // Here the amount moves instead of being added: last year's VEjd10 becomes VEjd9, and last
    // year's VEjd9 is not carried on.
    t[E::VEjd9] = f[E::VEjd10];
    t[E::VEjd10] = 0.0;
    t[E::VEjd11] = f[E::VEjd11];
    t[E::VPrincip1] = f[E::VPrincip1];
    t[E::VPrincip2] = f[E::VPrincip2];
  }
}

// Unlike the opening transfer, this keeps last year's sale, conversion and month fields and rolls
// no amounts forward.
void altKonverterVirk(const V13& fra, VirkRecType& til) {
  kopierStamdata(fra, til);
  const auto k = [&](auto a, auto b) { til[a] = fra[b]; };
  k(V::NyVirk, V13::NyVirk);
  k(V::SolgtiAar, V13::SolgtiAar);
  k(V::SolgtDel, V13::SolgtDel);
  k(V::AntMdiAar, V13::AntMdiAar);
  k(V::AdskPriv, V13::AdskPriv);
  k(V::KtVed, V13::KtVed);
  k(V::Omdannet, V13::Omdannet);
  k(V::OmdanDel, V13::OmdanDel);
  k(V::OmdanNedOpsOvs, V13::OmdanNedOpsOvs);
  k(V::OmdanKtVed, V13::OmdanKtVed);
  k(V::OmdanAfkGrund, V13::OmdanAfkGrund);
  k(V::KorrOmdanKtVed, V13::KorrOmdanKtVed);
  k(V::KorrKtVed, V13::KorrKtVed);
  k(V::ISAndel, V13::ISAndel);
  kopierHovedTal(fra[V13::HovedTal], til[V::HovedTal]);
  // The same figures are stored twice, as current and as last year's, so a comparison shows no
  // difference until the current ones change.
  kopierHovedTal(fra[V13::HovedTal], til[V::HovedTalExAar]);
  til[V::HovedtalFraExAar] = true;
  for (int n = 1; n <= 3; ++n) {
    const KonstVisning<EjdType> f = fra.Ejendom(n);
    const Visning<EjdType> t = til.Ejendom(n);
    t[E::VEjdNavn] = f[E::VEjdNavn];
    // Walks the field table by index, which relies on VEjd1 to VEjd11 standing next to each other
    // in the field list. EjdType is the same type in both years, so the offsets match.
    for (int i = E::i_VEjd1; i <= E::i_VEjd11; ++i) t[DoubleFelt{E::kFelter[i].off}] = f[DoubleFelt{E::kFelter[i].off}];
    t[E::VPrincip1] = f[E::VPrincip1];
    t[E::VPrincip2] = f[E::VPrincip2];
  }
  kopierVSOOpl13(fra[V13::VSOOpl], til[V::VSOOpl]);
  if (til[V::Skema569] == 2) {
    kopierS569(fra[V13::S569], til[V::S569]);
    kopierS569(fra[V13::S569], til[V::S569ExAar]);
    til[V::S569FraExAar] = true;
  }
}

// A new business in the next slot, set up as new; CurrUnikNr then lies above every carried number, so
// a number handed out later is never one a carried business already has.
VirkRecType& nyVirk(VirkModul& m) {
  VirkRecType& v = m.Data.TilfoejVirk();
  InitNyVirk(v, m.Stamdata);
  return v;
}

// Takes the highest carried number plus one: 3, 7 and 5 give 8. With no business, or with 65535
// already in use, the counter is left as it is.
void saetCurrUnikNr(VirkModul& m) {
  int hoejeste = 0;
  for (int slot = 1; slot <= m.Data.Antal(); ++slot) hoejeste = std::max<int>(hoejeste, m.Data.Virk(slot)[V::UnikNr]);
  if (m.Data.Antal() > 0 && hoejeste < 0xFFFF) m.Data.KundeRec[VKundeType::CurrUnikNr] = hoejeste + 1;
}

bool harVirk(const VirkModul& m, int p) { return FoersteVirkForPerson(m, p) != 0; }

// Both checks of a person of last year's record; false, after the message, when the person is refused.
bool personKanOverfoeres(KonstVisning<P13> sidste, int p) {
  const std::string start = "Persondata for person" + base::FormatReal(2, 0, false, p) +
                            " kan ikke overføres, da_overskudsdisponeringen for " + std::string(kSidsteAar);
  if (!sidste[P13::OverDispOK]) {
    VisInformation(start + " ikke er gennemført.");
    return false;
  }
  const std::uint8_t ordning = sidste[P13::UseVOiAar];
  // The rate matters only for a person who has businesses and uses VSO or KAO. Such a person with
  // 24.5 is refused, while one without businesses passes at any rate.
  if (sidste[P13::PersonHarVirks] && (ordning == kVSO || ordning == kKAO) && sidste[P13::ODVirkSkatPct] != 25.0) {
    VisInformation(start + " ikke er gennemført _med virksomhedsskatteprocent 25%");
    return false;
  }
  return true;
}

void primoOverfoerPerson(VirkModul& m, KonstVisning<P13> sidste, int p) {
  Visning<Persontype> person = m.Person(p);
  // The groups are cleared first because the steps below fill them only in part, and a person
  // without businesses leaves early with Input still zero.
  person[P::Input].Nulstil();
  person[P::OpOvPri].Nulstil();
  person[P::OpOvPriAfs].Nulstil();
  person[P::KonjPri].Nulstil();
  // Last year's current scheme becomes both this year's choice and the previous-year scheme; last
  // year's own UseVOExAar is not used.
  person[P::UseVOiAar] = sidste[P13::UseVOiAar];
  person[P::UseVOExAar] = sidste[P13::UseVOiAar];
  person[P::UseVO5ExAar] = false;

  const KonstVisning<OD13> od = sidste[P13::OverDisp];
  // Looks at the businesses already placed in m, so one left behind as sold does not count here.
  const bool virk = harVirk(m, p);
  if (person[P::UseVOExAar] == kVSO) {
    if (virk) {
      kopierOpOv13(od[OD13::OPOvUltFor], person[P::OpOvPri]);
      AfrundBeloebsgruppe8(person[P::OpOvPri]);
    }
    // Not tied to having a business, unlike OpOvPri above: the OPOvUltAfs balance is carried even
    // when none of the person's businesses came along.
    kopierOpOv13(od[OD13::OPOvUltAfs], person[P::OpOvPriAfs]);
    AfrundBeloebsgruppe8(person[P::OpOvPriAfs]);
  }
  if (person[P::UseVOExAar] == kKAO && virk) {
    kopierKonj13(od[OD13::KonjUlt], person[P::KonjPri]);
    AfrundBeloebsgruppe4(person[P::KonjPri]);
  }
  if (!virk) return;

  const Visning<InputType> input = person[P::Input];
  const KonstVisning<I13> sidsteInput = sidste[P13::Input];
  input[I::SpecVirk] = sidsteInput[I13::SpecVirk];
  const double indskudskonto = rund(od[OD13::VIndsKtoU]);
  const auto saetIndskudskonto = [&](Visning<VSOOplType> vso) {
    vso[VO::IndktoUExAar] = indskudskonto;
    vso[VO::IndsKtoFReg] = indskudskonto;
    vso[VO::RegIndsKto] = indskudskonto;
  };
  saetIndskudskonto(input[I::VSOOpl]);
  // The early return above guarantees a slot other than 0 here. The balance goes to the person's
  // first business alone, so it is not repeated over several.
  if (input[I::SpecVirk]) saetIndskudskonto(m.Data.Virk(FoersteVirkForPerson(m, p))[V::VSOOpl]);
  primoVSO(sidsteInput[I13::VSOOpl], input[I::VSOOpl], od[OD13::VHensatU]);
  if (person[P::UseVOExAar] == kKAO) input[I::KAOMdiAar] = 12.0;
  // Closing amounts (KAOGrU) become opening amounts (KAOGrP); the closing fields of this year stay
  // zero from the reset above.
  input[I::KAOGrP1] = sidsteInput[I13::KAOGrU1];
  input[I::KAOGrP2] = sidsteInput[I13::KAOGrU2];
  input[I::KAOGrP3] = sidsteInput[I13::KAOGrU3];
  input[I::KAOAfkGrP] = sidsteInput[I13::KAOAfkGrU];
  // Addresses the ten specification amounts as one run of 8-byte fields: n = 0 is Spec1 and n = 9
  // is Spec10, 72 bytes further on. Each side starts from its own year's offset.
  for (int n = 0; n < 10; ++n)
    input[DoubleFelt{static_cast<std::uint16_t>(I::KAOGrPSpec1.off + 8 * n)}] =
        sidsteInput[DoubleFelt{static_cast<std::uint16_t>(I13::KAOGrUSpec1.off + 8 * n)}];
  input[I::SpecPrimo] = sidsteInput[I13::SpecUltimo];
}

void altOverfoerPerson(VirkModul& m, const aar2013::VKundeType& sidsteKunde, KonstVisning<P13> sidste, int p) {
  VKundeType& k = m.Data.KundeRec;
  // The comment and print choices per business belong to the customer, so a second person writes
  // the same values again. They are carried only if at least one person is accepted.
  k[VKundeType::Kommentar] = sidsteKunde[aar2013::VKundeType::Kommentar];
  for (int slot = 1; slot <= kMaksVirk; ++slot)
    k.PrintVirkValg(slot) = sidsteKunde[aar2013::VKundeType::PrintVirk][static_cast<std::size_t>(slot - 1)];
  for (int n = 1; n <= 10; ++n) k.PrintBestValg(p, n) = sidsteKunde.PrintBestValg(p, n);

  Visning<Persontype> person = m.Person(p);
  person[P::UseVOiAar] = sidste[P13::UseVOiAar];
  person[P::UseVOExAar] = sidste[P13::UseVOExAar];
  person[P::UseVO5ExAar] = sidste[P13::UseVO5ExAar];
  kopierOpOv13(sidste[P13::OpOvPri], person[P::OpOvPri]);
  AfrundBeloebsgruppe8(person[P::OpOvPri]);
  kopierKonj13(sidste[P13::KonjPri], person[P::KonjPri]);
  AfrundBeloebsgruppe4(person[P::KonjPri]);
  kopierOpOv13(sidste[P13::OpOvPriAfs], person[P::OpOvPriAfs]);
  AfrundBeloebsgruppe8(person[P::OpOvPriAfs]);

  const Visning<InputType> input = person[P::Input];
  const KonstVisning<I13> sidsteInput = sidste[P13::Input];
  kopierVSOOpl13(sidsteInput[I13::VSOOpl], input[I::VSOOpl]);
  input[I::SpecVirk] = sidsteInput[I13::SpecVirk];
  // The KAO group lies in one piece in both years.
  for (int i = I::i_KAOGrP1; i <= I::i_SpecUltimo; ++i) {
    // Both years build the group from one field list, so index i names the same field, but the
    // offsets differ: KAOGrP1 lies at 809 this year and at 729 last year. Each side therefore
    // needs its own table entry.
    const FeltInfo& f = I::kFelter[i];
    const FeltInfo& f13 = I13::kFelter[i];
    std::copy_n(sidsteInput.Bytes().begin() + f13.off, f.bredde, input.Bytes().begin() + f.off);
  }

  const Visning<OverDispType> od = person[P::OverDisp];
  const KonstVisning<OD13> sidsteOd = sidste[P13::OverDisp];
  od[OD::VMedArb] = sidsteOd[OD13::VMedArb];
  od[OD::Konj] = sidsteOd[OD13::Konj];
  kopierKonj13(sidsteOd[OD13::KonjHaev], od[OD::KonjHaev]);
  od[OD::VMinPers] = sidsteOd[OD13::VMinPers];
  od[OD::VKapAfkPers] = sidsteOd[OD13::VKapAfkPers];
  od[OD::VPers] = sidsteOd[OD13::VPers];
  od[OD::VGenIndsk] = sidsteOd[OD13::VGenIndsk];
}

template <class PersonFn>
void overfoerPersoner(VirkModul& m, const SidsteAar& sidste, PersonFn overfoer) {
  // The person count comes from this year's master data. A refusal affects only that person and
  // does not change the command's return value.
  for (int p = 1; p <= AntalPersonerStamdata(m); ++p) {
    const KonstVisning<P13> person = sidste.kunde.Person(p);
    if (personKanOverfoeres(person, p)) overfoer(person, p);
  }
}

}  // namespace

bool OverfoerPrimoFraSidsteAar(VirkModul& m, const std::string& sidsteAarsFil) {
  // Runs before the read, so the customer record has been reset even when the function returns
  // false.
  InitKundeRecord(m, true, PersonNavn(m, 1));
  SidsteAar sidste;
  if (!laesSidsteAar(sidsteAarsFil, "NEW VIRK DATA - Fil fundet, med returneret nil", sidste)) return false;

  m.Data.FjernVirk();
  bool efterladt = false;
  for (const V13& v : sidste.virk) {
    // A business stays behind only when it is marked sold or converted and the two shares add up
    // to exactly 100, such as 60 sold and 40 converted. One that is half sold is carried over and
    // starts with SolgtDel 0.
    if ((v[V13::SolgtiAar] || v[V13::Omdannet]) && v[V13::SolgtDel] + v[V13::OmdanDel] == 100.0) {
      efterladt = true;
      continue;
    }
    primoKonverterVirk(v, nyVirk(m));
  }
  // Must follow the loop, since it reads the carried numbers, and precedes the blank business
  // added below, which carries none.
  saetCurrUnikNr(m);
  if (m.Data.Antal() == 0) {
    // Keeps at least one business in the work area; the transfer still counts as done and returns
    // true.
    nyVirk(m);
    VisInformation("Der er ikke blevet overført virksomhedsdata!\r\nDette kan skyldes, at virksomhederne\r\nblev "
                   "afstået/omdannet i " +
                   std::string(kSidsteAar) + ".");
  } else if (efterladt) {
    VisInformation("Der er ikke overført data vedr. afståede/omdannede virksomheder.");
  }

  overfoerPersoner(m, sidste, [&](KonstVisning<P13> person, int p) { primoOverfoerPerson(m, person, p); });
  NulstilPersonBeregning(m);
  OpdaterVirkPrPerson(m);
  return true;
}

bool OverfoerAltFraSidsteAar(VirkModul& m, const std::string& sidsteAarsFil) {
  SidsteAar sidste;
  if (!laesSidsteAar(sidsteAarsFil, "NEW ALLE VIRK DATA - Fil fundet, med returneret nil", sidste)) return false;

  m.Data.FjernVirk();
  for (const V13& v : sidste.virk) altKonverterVirk(v, nyVirk(m));
  saetCurrUnikNr(m);
  // Taken before the blank business is added, which would otherwise make the count positive and
  // hide that nothing was carried.
  const bool resultat = m.Data.Antal() > 0;
  if (!resultat) nyVirk(m);

  overfoerPersoner(m, sidste, [&](KonstVisning<P13> person, int p) { altOverfoerPerson(m, sidste.kunde, person, p); });
  if (resultat) {
    // The reset of the computed parts would drop the disposition figures just taken over; they are put
    // back after it.
    std::array<GruppeBytes<OverDispType>, 2> overtaget{};
    // Both persons' dispositions are saved, whatever the number of persons in the master data.
    for (int p = 1; p <= 2; ++p) Visning<OverDispType>(overtaget[p - 1]).KopierFra(m.Person(p)[P::OverDisp]);
    NulstilPersonBeregning(m);
    for (int p = 1; p <= 2; ++p) {
      const KonstVisning<OverDispType> fra(overtaget[p - 1]);
      const Visning<OverDispType> til = m.Person(p)[P::OverDisp];
      for (const DoubleFelt f : {OD::Konj, OD::VMinPers, OD::VPers, OD::VGenIndsk}) til[f] = fra[f];
      til[OD::KonjHaev].KopierFra(fra[OD::KonjHaev]);
    }
    OpdaterVirkPrPerson(m);
  }
  return resultat;
}

bool VirkDataSidsteAarFindes(const std::string& sidsteAarsFil) {
  // Reads the block just to test for it, without the log line or message that laesSidsteAar gives.
  return aar2013::LaesVirkKunde13(sidsteAarsFil) != nullptr;
}

void MeldIngenVirkDataSidsteAar() { VisFejl("Virksomhedsdata fra sidste år blev ikke fundet."); }

int AntalPersonerStamdata(const VirkModul& m) {
  // Civil status codes 1 and 3 give two persons. With any other code, person 2 of last year's
  // record is not transferred.
  const std::uint8_t civilSt = m.Stamdata.CivilSt();
  return civilSt == 1 || civilSt == 3 ? 2 : 1;
}

}  // namespace quarel::business
