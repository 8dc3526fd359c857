// The two printouts of a person under the business scheme (VSO): the result schema and the overview, both read from
// the person's part of the business record as the business module left it.

#include <array>
#include <optional>

#include "accounting/calc/business_data.h"
#include "accounting/statements/virk_layout.h"
#include "base/numbers.h"
#include "print/prt_glo.h"

namespace quarel::accounting {
namespace {

using business::DoubleFelt;
using business::HovedTalType;
using business::InputType;
using business::KonstVisning;
using business::OpOvType;
using business::OverDispType;
using business::Persontype;
using business::ResultType;
using business::S569Type;
using business::VirkRecType;
using business::VSOOplType;
using O = OverDispType;
using R = ResultType;
using H = HovedTalType;
using V = VSOOplType;

const char* const kAar = "2014";
const char* const kExAar = "2013";

// Ties the field of a rate to the text used in the line labels, so that one loop can both read the
// amount and name it.
struct Sats {
  DoubleFelt felt;
  const char* tekst;
};
// The rates of business tax in the order of the printouts; the last, 24.5 %, only in the saved-surplus lines.
constexpr std::array<Sats, 8> kSatser{{{OpOvType::OpOv50, "50%"},
                                       {OpOvType::OpOv38, "38%"},
                                       {OpOvType::OpOv34, "34%"},
                                       {OpOvType::OpOv32, "32%"},
                                       {OpOvType::OpOv30, "30%"},
                                       {OpOvType::OpOv28, "28%"},
                                       {OpOvType::OpOv25, "25%"},
                                       {OpOvType::OpOv245, "24,5%"}}};

// The groups of a person's part that the two printouts read.
struct VSODel {
  // Members are initialised in the order of their declaration. As h and vso are built from inp,
  // inp has to stay declared before them.
  explicit VSODel(KonstVisning<Persontype> pt)
      : inp(pt[Persontype::Input]),
        h(inp[InputType::HovedTal]),
        vso(inp[InputType::VSOOpl]),
        od(pt[Persontype::OverDisp]),
        res(pt[Persontype::Resultat]) {}
  KonstVisning<InputType> inp;
  KonstVisning<HovedTalType> h;
  KonstVisning<VSOOplType> vso;
  KonstVisning<OverDispType> od;
  KonstVisning<ResultType> res;
};

// The person's part when the printout exists for it: the module's data usable, the person running businesses and
// using the business scheme this year.
std::optional<VSODel> vsoDel(const TSpecVirkObj& o) {
  const TAcctContext* k = TSpecVirkObj::VirkKontekst();
  // The person is checked before VirkPerson is called, so the lookup never runs for the common
  // part or an unknown number.
  if (k == nullptr || (o.Person != 1 && o.Person != 2)) return std::nullopt;
  const KonstVisning<Persontype> pt = VirkPerson(*k, o.Person);
  // UseVOiAar must be exactly 1. Both printouts start from this test, so a person outside the
  // scheme gets neither.
  if (pt[Persontype::PersonHarVirks] == 0 || pt[Persontype::UseVOiAar] != 1) return std::nullopt;
  return VSODel(pt);
}

// The four sources of the saved surplus including business tax.
std::array<KonstVisning<OpOvType>, 4> opsparetKilder(KonstVisning<OverDispType> od, KonstVisning<ResultType> res) {
  // The order is part of the contract: opsparetOverskud unpacks the array by position as opening,
  // last year's sales and the two closing arrays. Moving an element would put amounts in the wrong
  // column without any compile error.
  return {od[O::OPOvPriMSkat], res[R::PiSalgExAar], od[O::OPOvUltForMSkat], od[O::OPOvUltAfsMSkat]};
}

// Each source is tested by itself and not their total, so 500 in one and -500 in another still
// count as a saved surplus.
bool harOpsparetOverskud(KonstVisning<OverDispType> od, KonstVisning<ResultType> res) {
  for (const KonstVisning<OpOvType>& a : opsparetKilder(od, res))
    if (ErAfrundetIkkeNul(a[OpOvType::OpOvSum])) return true;
  return false;
}

// The saved-surplus lines by rate (two columns): ultimo from the closing arrays, primo from the opening one and last
// year's sales.
void opsparetOverskud(TSpecVirkObj& o, KonstVisning<OverDispType> od, KonstVisning<ResultType> res) {
  const auto [pri, salg, ultFor, ultAfs] = opsparetKilder(od, res);
  for (const Sats& s : kSatser) {
    bool vis = false;
    // One source with a rounded amount is enough to show the rate. With 1,000 at 25% in the
    // opening array alone, the 25% line prints 0 as ultimo and 1,000 as primo; rates at zero in
    // all four sources are left out.
    for (const KonstVisning<OpOvType>& a : opsparetKilder(od, res)) vis = vis || ErAfrundetIkkeNul(a[s.felt]);
    if (!vis) continue;
    o.WriteAmountLine(50, std::string("Opsparet overskud inkl. ") + s.tekst + " virksomhedsskat",
                      ultFor[s.felt] + ultAfs[s.felt], pri[s.felt] + salg[s.felt]);
  }
}

// Decides whether the first line of the overview mentions extraordinary income. The items are
// tested one by one, so opposite amounts do not cancel each other.
bool harEkstraordinaerIndkomst(KonstVisning<HovedTalType> h) {
  return ErAfrundetIkkeNul(h[H::AndKapIndk]) || ErAfrundetIkkeNul(h[H::UdlodInvFor]) ||
         ErAfrundetIkkeNul(h[H::AndKapIndkEjdAvanceMv]);
}

}  // namespace

// ---- the result schema

bool HarVSOPrimoOplysninger(int person) {
  // Makes its own checks of context and person because it can be called from outside this file. It
  // does not ask for PersonHarVirks as vsoDel does; the result schema has passed that test before
  // it calls.
  const TAcctContext* k = TSpecVirkObj::VirkKontekst();
  if (k == nullptr || (person != 1 && person != 2)) return false;
  const KonstVisning<Persontype> pt = VirkPerson(*k, person);
  if (pt[Persontype::UseVOiAar] != 1) return false;
  const KonstVisning<InputType> inp = pt[Persontype::Input];
  // One of the three amounts is enough. They are the same three that the opening block of the
  // result schema prints, so a line added there needs its field here too.
  return ErAfrundetIkkeNul(pt[Persontype::OverDisp][O::VRedOpsOvsOmdan]) ||
         ErAfrundetIkkeNul(pt[Persontype::Resultat][R::PIExAarOmdan]) ||
         ErAfrundetIkkeNul(inp[InputType::VSOOpl][V::RegNegIndsKto]);
}

bool UdfyldVSOResultatSkema(TSpecVirkObj& o) {
  const std::optional<VSODel> del = vsoDel(o);
  if (!del) return o.HarIndhold();
  // The names refer into del, and the lambda below captures them by reference, so del has to live
  // until the function returns.
  const auto& [inp, h, vso, od, res] = *del;
  // Writes one line per rate with the label foer + rate + efter, for example "Hævet opsparet
  // overskud inkl. " + "50%" + " virksomhedsskat". With kunSum set, the whole group is dropped
  // when its sum rounds to zero.
  auto satsLinjer = [&](KonstVisning<OpOvType> a, const std::string& foer, const std::string& efter, bool kunSum) {
    if (kunSum && !ErAfrundetIkkeNul(a[OpOvType::OpOvSum])) return;
    // The condition i + 1 < size stops before the last entry, so seven rates from 50% to 25% are
    // written and 24,5% is not.
    for (std::size_t i = 0; i + 1 < kSatser.size(); ++i) o.Linje(foer + kSatser[i].tekst + efter, a[kSatser[i].felt]);
  };

  o.BeginBlock();
  o.SkrivBlokOverskrift(kAar, kExAar, "Oplysninger vedr. skattepligtig indkomst");
  o.Linje("Skattepligtig indkomst før renter", od[O::VOvsXRente], true);
  o.Linje("Renteindtægter", inp[InputType::Renteind], true);
  o.Linje("Renteudgifter", inp[InputType::Renteud], true);
  o.Linje("Udlodning fra aktier eller investeringsbeviser, udstedt af investeringsselskab", h[H::UdlodInvFor]);
  o.Linje("Overført til medarbejdende ægtefælle", od[O::VMedArb]);
  // Passes false for kunSum, so these lines are handed on even when the sum is zero.
  satsLinjer(od[O::ModUndsk], "Underskud modregnet i opsparet overskud ", "", false);
  o.Linje("Årets skattepligtige overskud", od[O::VirkResultat3], true);
  o.Linje("Kapitalafkast", res[R::Ki1], true);
  o.Linje("Indkomst til virksomhedsbeskatning", res[R::VOpsparMedSkat], true);
  const KonstVisning<OpOvType> haevet = res[R::PiOpOvHaev];
  satsLinjer(haevet, "Hævet opsparet overskud inkl. ", " virksomhedsskat", true);
  // The reverse of the kunSum test above: either the lines by rate are written or this single zero
  // line, never both.
  if (!ErAfrundetIkkeNul(haevet[OpOvType::OpOvSum])) o.Linje("Hævet opsparet overskud", 0, true);
  // The bracket is opened in the first part and closed in the last, giving "... afstået virksomhed
  // 2013 (50%)".
  satsLinjer(res[R::PiSalgExAar], std::string("Hævet opsparet overskud vedr. afstået virksomhed ") + kExAar + " (", ")",
             true);
  satsLinjer(res[R::PiSalgIAar],
             std::string("Hævet opsparet overskud vedr. afstået/omdannet virksomhed ") + kAar + " (", ")", true);
  o.Linje("Personlig indkomst fra virksomhed før rentekorrektion", res[R::PiSum], true);
  o.Linje("Rentekorrektion", res[R::PiRenteKorr], true);
  o.EndBlock();
  o.BeginBlock();

  // A new block has just been opened. The opening figures use it and then open another, so the
  // transfers find exactly one open block whether or not this branch ran.
  if (HarVSOPrimoOplysninger(o.Person)) {
    o.SkrivBlokOverskrift(kAar, kExAar, "Oplysninger vedr. primo");
    o.Linje("Reduktion af opsparet overskud ved skattefri virksomhedsomdannelse", od[O::VRedOpsOvsOmdan]);
    o.Linje("Virksomhedsomdannelse: Personlig indkomst sidste år", res[R::PIExAarOmdan]);
    o.Linje("Regulering af negativ indskudskonto", vso[V::RegNegIndsKto]);
    o.EndBlock();
    o.BeginBlock();
  }

  o.SkrivBlokOverskrift(kAar, kExAar, "Oplysninger vedr. årets overførsler og indskud");
  o.Linje("Årets overførsler", vso[V::VHaevnTotal], true);
  o.Linje("Årets indskud", vso[V::VIndskud], true);
  o.Linje("Beløb hævet og genindskudt", od[O::VGenIndsk]);
  o.EndBlock();
  o.BeginBlock();

  // From here to the end the first amount of a line is the closing figure and the second the
  // opening one. The two often come from different groups, so the arguments must not be swapped.
  o.SkrivBlokOverskrift2Kol("Ultimo", "Primo", "Oplysninger vedr. primo og ultimo");
  o.WriteAmountLine(50, "Indskudskonto", od[O::VIndsKtoU], od[O::IndsKtoPri]);
  const double nedskrivning = od[O::IndsKtoUNedAfstOmdan];
  // A write-down adds two lines to the opening column. With an opening balance of 100,000 and a
  // write-down of 30,000 they show -30,000 and then 70,000, while the closing balance is repeated
  // unchanged.
  if (ErAfrundetIkkeNul(nedskrivning)) {
    o.WriteAmountLine(50, "Regulering af indskudskonto ved afståelse/omdannelse af virksomhed", 0, -nedskrivning);
    o.WriteAmountLine(50, "Indskudskonto primo herefter", od[O::VIndsKtoU], od[O::IndsKtoPri] - nedskrivning);
  }
  // Affects the label only; the amounts in the line are the same in both cases.
  const bool reguleret = ErAfrundetIkkeNul(od[O::KorrKtVed]) || ErAfrundetIkkeNul(od[O::KorrOmdanKtVed]);
  // The closing base is VAfkastU less VHensat, the same expression as the total "Afkastgrundlag
  // ultimo" in the overview. The two printouts agree only as long as both are changed together.
  o.WriteAmountLine(
      50, reguleret ? "Kapitalafkastgrundlag efter regulering ved afståelse/omdannelse" : "Kapitalafkastgrundlag",
      vso[V::VAfkastU] - vso[V::VHensat], od[O::VKapAfkGr]);
  // An amount in either column is enough, so a holding that was sold or bought during the year is
  // still shown.
  if (ErAfrundetIkkeNul(vso[V::FinAkt]) || ErAfrundetIkkeNul(vso[V::FinAktU]))
    o.WriteAmountLine(50, "Heraf finansielle aktiver", vso[V::FinAktU], vso[V::FinAkt]);
  o.WriteAmountLine(50, "Mellemregningskonto", h[H::VIndest2], vso[V::IndsKtoP2]);
  o.WriteAmountLine(50, "Hensat til senere faktisk hævning", od[O::VHensatU], vso[V::IndsKtoP3]);
  // Without a saved surplus a zero line takes the place of the lines by rate.
  if (harOpsparetOverskud(od, res)) opsparetOverskud(o, od, res);
  else o.WriteAmountLine(50, "Opsparet overskud", 0, 0);
  // The printout ends with EndLastBlock, not EndBlock. A block added after this one has to take
  // over that call.
  o.EndLastBlock();
  return o.HarIndhold();
}

// ---- the overview

bool AlleVirkPaaSkema569(int person) {
  // True means that no counterexample was found, so it is also the answer without a context and
  // for a person who runs no business.
  const TAcctContext* k = TSpecVirkObj::VirkKontekst();
  if (k == nullptr) return true;
  for (int slot = 1; slot <= AntalVirk(*k); ++slot) {
    const VirkRecType& v = k->VirkData.Virk(slot);
    // One business of the person without the value 2 settles the answer. Businesses of the other
    // person have no influence.
    if (v[VirkRecType::Driftleder] == person && v[VirkRecType::Skema569] != 2) return false;
  }
  return true;
}

business::GruppeBytes<S569Type> SummerSkema569EgenKapital(int person) {
  // Starts at zero, and s writes straight into these bytes, so returning sum returns the totals.
  // Only Sum3 and SkatEgenKap 1 to 11 are filled; all other fields of the result stay zero and say
  // nothing about the businesses.
  business::GruppeBytes<S569Type> sum{};
  const business::Visning<S569Type> s(sum);
  const TAcctContext* k = TSpecVirkObj::VirkKontekst();
  if (k == nullptr) return sum;
  for (int slot = 1; slot <= AntalVirk(*k); ++slot) {
    const VirkRecType& v = k->VirkData.Virk(slot);
    // The same choice of businesses as skema569 gets in the accounts: those run by the person and
    // marked 2.
    if (v[VirkRecType::Driftleder] != person || v[VirkRecType::Skema569] != 2) continue;
    const KonstVisning<S569Type> e = v[VirkRecType::S569];
    // Two businesses with 200,000 and 50,000 give 250,000 here, and the eleven corrections are
    // added in the same way.
    s[S569Type::Sum3] += e[S569Type::Sum3];
    for (int n = 1; n <= 11; ++n) s[S569Type::SkatEgenKap(n)] += e[S569Type::SkatEgenKap(n)];
  }
  return sum;
}

bool UdfyldVSOOverblik(TSpecVirkObj& o) {
  const std::optional<VSODel> del = vsoDel(o);
  if (!del) return o.HarIndhold();
  const auto& [inp, h, vso, od, res] = *del;
  // For amounts stored as positive deductions: 10,000 is printed as -10,000. A field that already
  // carries its minus must go through Linje instead.
  auto minus = [&](const std::string& t, double beloeb) { o.Linje(t, -beloeb); };
  // Opens a block and writes its heading but does not close it, so every call needs its own
  // EndBlock or EndLastBlock.
  auto blok = [&](const std::string& titel) {
    o.BeginBlock();
    o.SkrivBlokOverskrift(kAar, kExAar, titel);
  };

  blok("Skattemæssigt resultat");
  o.Linje(std::string("Resultat før renter") + (harEkstraordinaerIndkomst(h) ? " og ekstraordinær indkomst" : ""),
          h[H::VResOpg1], true);
  o.Linje("Renteindtægter", h[H::VResOpg2]);
  minus("Renteudgifter", h[H::VResOpg3]);
  SkrivHovedTalPoster(o, h);
  minus("Overført til medarbejdende ægtefælle", od[O::VMedArb]);
  o.Total("Skattemæssigt resultat", od[O::VirkResultat2]);
  o.EndBlock();

  blok("Overskudsdisponering");
  // The block goes from the personal income back to the year's taxable surplus. Saved surplus
  // withdrawn is taken out again, while the capital return and the income taxed in the business
  // are added.
  o.Linje("Personlig indkomst fra virksomhed", res[R::PerIndkVirk]);
  minus("Underskud der ikke er modregnet i opsparet overskud", res[R::UudnUndIalt]);
  minus("Indkomst som medarbejdende ægtefælle", res[R::PiMedarb]);
  minus("Rentekorrektion", res[R::PiRenteKorr]);
  minus(std::string("Hævet opsparet overskud vedr. afstået virksomhed i ") + kAar,
        res[R::PiSalgIAar][OpOvType::OpOvSum]);
  minus(std::string("Hævet opsparet overskud vedr. afstået virksomhed i ") + kExAar,
        res[R::PiSalgExAar][OpOvType::OpOvSum]);
  minus("Hævet opsparet overskud", res[R::PiOpOvHaev][OpOvType::OpOvSum]);
  o.Linje("Kapitalafkast", res[R::Ki1]);
  o.Linje("Indkomst til virksomhedsbeskatning", res[R::VOpsparMedSkat]);
  // The same field opens the block on the saved surplus further down, which ties the two
  // calculations together for the reader.
  o.Total("Årets skattepligtige overskud", od[O::VirkResultat3]);
  o.EndBlock();

  // Worked out once because two blocks need it. With 250,000 and 10,000 the total of this block is
  // 260,000, and the block on the saved surplus starts its deduction with -260,000.
  const double relevant = res[R::VSkatAarsResult] + od[O::HvnIRk];
  blok("Årets relevante hævning");
  o.Linje("Kontant hævning ifølge bogføring", vso[V::VHaevn], true);
  o.Linje("Kontingent til arbejdsgiverforening mv. og gaver til kulturinstitutioner", h[H::VKontOgGaver]);
  o.Linje("Private andele", vso[V::VPrvAndel]);
  o.Linje("Beløb anset for hævet og genindskudt", od[O::VGenIndsk]);
  o.Linje("Hensat til senere faktisk hævning ultimo", od[O::VHensatU]);
  minus("Hensat til senere faktisk hævning primo", od[O::VTvHvn1]);
  minus("Hævet opsparet overskud ved delafståelse", od[O::VTvHvnOpsDelAfst]);
  minus("Overført til medarbejdende ægtefælle", od[O::VTvHvn2]);
  o.Total("Årets relevante hævning", relevant);
  o.EndBlock();

  // The sign carries the meaning: zero or more is a surplus saved in the year, a negative amount
  // is a withdrawal. Both this block and the next choose their label by it.
  const double opsparet = od[O::OpOvOpsparOrHaev];
  blok("Årets opsparede overskud");
  o.Linje("Årets skattepligtige overskud", od[O::VirkResultat3], true);
  o.Linje("Underskud der ikke er modregnet i opsparet overskud", res[R::UudnUndIalt]);
  o.Linje("Årets relevante hævning", -relevant, true);
  minus("Heraf hævning på indskudskonto", od[O::IndsKtoHaev]);
  o.Linje("Hævet opsparet overskud ved totalafståelse/omdannelse", od[O::VTvHvnOpsTotAfst]);
  // Rounded here, unrounded in the next block: the two blocks may name a tiny withdrawal differently.
  o.Total(base::RoundByMode(1, opsparet) >= 0 ? "Årets opsparede overskud" : "Hævet opsparet overskud", opsparet);
  o.EndBlock();

  blok("Opsparet overskud ekskl. virksomhedsskat");
  const KonstVisning<OpOvType> priX = od[O::OPOvPriXSkat];
  // The opening balance is split by rate when its sum is not zero after rounding, otherwise one
  // zero line is written. The split covers the first seven rates, without 24,5%.
  if (ErAfrundetIkkeNul(priX[OpOvType::OpOvSum])) {
    for (std::size_t i = 0; i + 1 < kSatser.size(); ++i)
      o.Linje(std::string("Opsparet overskud primo ekskl. ") + kSatser[i].tekst + " virksomhedsskat",
              priX[kSatser[i].felt]);
  } else {
    o.Linje("Opsparet overskud primo", 0, true);
  }
  // Tests the raw amount, so -0.3 is already called a withdrawal here.
  o.Linje(opsparet >= 0 ? "Årets opsparede overskud" : "Hævet opsparet overskud", opsparet, true);
  minus("Underskudsmodregning", od[O::ModUndskXSkat][OpOvType::OpOvSum]);
  minus("Reduktion af opsparet overskud ved skattefri virksomhedsomdannelse", od[O::VRedOpsOvsOmdan]);
  minus("Hævet opsparet overskud ved afståelse/omdannelse", od[O::VTvHvn4]);
  // The closing balance lies in two arrays, and only their sums are used, so the total needs no
  // split by rate.
  o.Total("Opsparet overskud ultimo ekskl. virksomhedsskat",
          od[O::OPOvUltFor][OpOvType::OpOvSum] + od[O::OPOvUltAfs][OpOvType::OpOvSum]);
  o.EndBlock();

  // The block, with its heading and its boundary, only with a saved surplus including business tax.
  if (harOpsparetOverskud(od, res)) {
    // The helper blok is not used because it writes the ordinary heading, while this block needs
    // the two-column one.
    o.BeginBlock();
    o.SkrivBlokOverskrift2Kol(kAar, kExAar, "Opsparet overskud ultimo inkl. virksomhedsskat");
    opsparetOverskud(o, od, res);
    o.EndBlock();
  }

  blok("Indskudskonto");
  o.Linje("Indskudskonto primo", od[O::IndsKtoPri], true);
  minus("Regulering af indskudskonto ved afståelse/omdannelse af virksomhed", od[O::IndsKtoUNedAfstOmdan]);
  o.Linje("Årets indskud", od[O::IndsKtoIndskud], true);
  // Passed with its stored sign here but turned by minus in the block on the saved surplus: a
  // stored -20,000 is printed as -20,000 here and as 20,000 there.
  o.Linje("Årets hævning", od[O::IndsKtoHaev], true);
  o.Total("Indskudskonto ultimo", od[O::VIndsKtoU]);
  o.EndBlock();

  blok("Kapitalafkastgrundlag primo");
  o.Linje("Skattemæssigt indestående primo", vso[V::IndsKtoP1], true);
  minus("Mellemregning med indehaver", vso[V::IndsKtoP2]);
  minus("Hensat til senere faktisk hævning primo", vso[V::IndsKtoP3]);
  o.Linje("Goodwill og øvrige aktiver", vso[V::IndsKtoP4]);
  o.Linje("Tilgang indestående i øvrigt", vso[V::IndsKtoP5]);
  minus("Afgang indestående i øvrigt", vso[V::IndsKtoP6]);
  o.Linje("Korrektion til ejendomme", vso[V::AfkGrP2]);
  minus("Regulering ved afståelse af virksomhed", od[O::KorrKtVed]);
  minus("Regulering ved skattefri virksomhedsomdannelse", od[O::KorrOmdanKtVed]);
  minus("Regulering ved nystartet virksomhed", od[O::RedKapAfkGrNyVirk]);
  // The same field is the first line of the return calculation below and the opening figure in the
  // result schema.
  o.Total("Afkastgrundlag primo", od[O::VKapAfkGr]);
  o.EndBlock();

  blok("Kapitalafkastgrundlag ultimo");
  // The breakdown needs the detailed schema for all of the person's businesses. If one lacks it,
  // the sums would cover only some of them, so the tax balance is shown as one amount instead.
  if (AlleVirkPaaSkema569(o.Person)) {
    // Kept in a named variable because s reads from it throughout this branch.
    const business::GruppeBytes<S569Type> bytes = SummerSkema569EgenKapital(o.Person);
    const KonstVisning<S569Type> s(bytes);
    o.Linje("Regnskabsmæssigt indestående ultimo", s[S569Type::Sum3], true);
    // The accounts print these two fields as separate lines; here they are one difference. A book
    // value of 300,000 and a tax value of 260,000 give -40,000.
    o.Linje("Korrektion anlægsaktiver", s[S569Type::SkatEgenKap2] - s[S569Type::SkatEgenKap1]);
    for (int i = 0; i < 9; ++i)
      o.Linje(SkatEgenKapKorrektioner()[static_cast<std::size_t>(i)], s[S569Type::SkatEgenKap(3 + i)]);
  } else {
    o.Linje("Skattemæssigt indestående", vso[V::VAfkast1], true);
  }
  minus("Mellemregning med indehaver", vso[V::VAfkast2]);
  minus("Hensat til senere hævning ultimo", vso[V::VHensat]);
  o.Linje("Goodwill og øvrige aktiver", vso[V::VAfkast3]);
  o.Linje("Tilgang indestående i øvrigt", vso[V::VAfkast4]);
  minus("Afgang indestående i øvrigt", vso[V::VAfkast5]);
  o.Linje("Korrektion til ejendomme", vso[V::VEjendom]);
  // VHensat is subtracted here because VAfkastU does not have it deducted, which matches the
  // separate line for it above.
  o.Total("Afkastgrundlag ultimo", vso[V::VAfkastU] - vso[V::VHensat]);
  o.EndBlock();

  blok("Beregning af kapitalafkast");
  o.Linje("Afkastgrundlag primo", od[O::VKapAfkGr], true);
  const std::string forhold = od[O::VForhTal];
  std::string foreloebig = "Foreløbigt kapitalafkast 2% heraf";
  // The ratio is mentioned only when it is not the full "12/12". A value of "6/12" adds "
  // (forholdstal 6/12)" to the label.
  if (forhold != "12/12") foreloebig += " (forholdstal " + print::EscapeCodes(forhold) + ")";
  // The limit belongs to the provisional return, so both lines disappear together when that return
  // rounds to zero.
  if (ErAfrundetIkkeNul(od[O::VKapAfkFore])) {
    o.Linje(foreloebig, od[O::VKapAfkFore], true);
    o.Linje("Begrænset til årets overskud", od[O::VKapAfkMaxOvs], true);
  }
  o.Linje("Beregnet kapitalafkast", od[O::VKapAfkBerVSO], true);
  o.Linje("Tvangshævning vedr. finansielle aktiver", od[O::VKapAfkFinVSO]);
  // A chosen return is shown only when there is a calculated one to choose from.
  if (ErAfrundetIkkeNul(od[O::VKapAfkBerVSO])) o.Linje("Faktisk ønsket hævet kapitalafkast", od[O::VKapAfkast], true);
  o.Linje("Heraf overført til personlig indkomst", od[O::VKapAfkPers]);
  // The total is needed only when part of the return was moved to personal income; otherwise the
  // block ends without one.
  if (ErAfrundetIkkeNul(od[O::VKapAfkPers])) o.Total("Kapitalafkast", res[R::Ki1]);
  o.EndLastBlock();
  return o.HarIndhold();
}

}  // namespace quarel::accounting
