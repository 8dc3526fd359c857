/*
 * Tests entered amounts in two ways: sign checks driven by tables of caption numbers and field
 * offsets, and consistency rules written out as functions. An area code selects what runs, and a
 * business slot or person number says on which record. Checking stops at the first error, which is
 * left in VirkKontrolResultat while the check answers false. The checks before a disposition go
 * through valider, which tests the businesses first, then both persons, and shows the error
 * itself. Captions are read from the text file only when an error needs one.
 */
#include "business/virk_kontrol.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>

#include "base/numbers.h"
#include "base/texts.h"
#include "business/virk_beregning.h"
#include "business/virk_beskeder.h"
#include "business/virk_tal.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "tax_calc/checks/check_report.h"

namespace quarel::business {
namespace {

using V = VirkRecType;
using P = Persontype;
using S = S569Type;
using H = HovedTalType;
using VO = VSOOplType;
using I = InputType;
using OD = OverDispType;
using R = ResultType;

// Begins with a colon because it follows the field's caption in the finished message.
const std::string kIkkeNegativ = ":_Beløbet må ikke være negativt";

// One amount of a sign check: its caption text and its place in the business record or the person part.
struct Tjek {
  int nr;
  DoubleFelt felt;
};

// These helpers add up nested offsets, so that a table entry holds one distance from the start of
// the whole record. Those beginning with F count from a business record and those with P from a
// person; PV and PH go down two levels.
constexpr DoubleFelt FS(DoubleFelt f) { return Inde(V::S569, f); }
constexpr DoubleFelt FH(DoubleFelt f) { return Inde(V::HovedTal, f); }
constexpr DoubleFelt FV(DoubleFelt f) { return Inde(V::VSOOpl, f); }
constexpr DoubleFelt PV(DoubleFelt f) { return Inde(Inde(P::Input, I::VSOOpl), f); }
constexpr DoubleFelt PH(DoubleFelt f) { return Inde(Inde(P::Input, I::HovedTal), f); }
constexpr DoubleFelt PI(DoubleFelt f) { return Inde(P::Input, f); }
constexpr DoubleFelt PO(DoubleFelt f) { return Inde(P::OverDisp, f); }

// The order of the entries decides which field is reported when several are negative, since the
// first one found ends the check.
constexpr Tjek kS569Tjek[] = {
    {10025, FS(S::DriftsResultat1)}, {10026, FS(S::DriftsResultat2)}, {10027, FS(S::DriftsResultat3)},
    {10028, FS(S::DriftsResultat4)}, {10029, FS(S::DriftsResultat5)}, {10030, FS(S::DriftsResultat6)},
    {10031, FS(S::DriftsResultat7)}, {10032, FS(S::DriftsResultat8)}, {10033, FS(S::DriftsResultat9)},
    {10034, FS(S::DriftsResultat10)}, {10035, FS(S::DriftsResultat11)}, {10096, FS(S::UdlodInvFor)},
    {10038, FS(S::SkatResultat1)}, {10039, FS(S::SkatResultat2)}, {10049, FS(S::SkatResultat10)},
    {10048, FS(S::GaverKultur)}, {10097, FS(S::AndKapIndkEjdAvanceMv)}, {10057, FS(S::DriftEgenKap1)},
    {10058, FS(S::DriftEgenKap2)}, {10059, FS(S::DriftEgenKap3)}, {10060, FS(S::DriftEgenKap4)},
    {10061, FS(S::DriftEgenKap5)}, {10063, FS(S::DriftEgenKap6)}, {10064, FS(S::DriftEgenKap7)},
    {10065, FS(S::DriftEgenKap8)}, {10066, FS(S::DriftEgenKap9)}, {10067, FS(S::DriftEgenKap10)},
    {10070, FS(S::SkatEgenKap1)}, {10087, FS(S::KapitalPost3)}, {10088, FS(S::KapitalPost4)},
    {10089, FS(S::KapitalPost5)}, {10090, FS(S::KapitalPost6)}, {10091, FS(S::KapitalPost7)},
    {10092, FS(S::KapitalPost8)}};

constexpr Tjek kHovedTalTjek[] = {{42, FH(H::VResOpg2)}, {43, FH(H::VResOpg3)}, {47, FH(H::VKont)},
                                  {48, FH(H::GaverKultur)}, {58, FH(H::AndKapIndkEjdAvanceMv)},
                                  {57, FH(H::UdlodInvFor)}, {51, FH(H::VIndest2)}};

// The business and the person hold the same VSO fields at different offsets, so the list is
// written once and F supplies the offset, FV for a business and PV for a person.
#define QUAREL_VSO_TJEK(F)                                                                                       \
  {204, F(VO::IndsKtoP2)}, {205, F(VO::IndsKtoP3)}, {207, F(VO::IndsKtoP4)}, {208, F(VO::IndsKtoP5)},            \
      {209, F(VO::IndsKtoP6)}, {215, F(VO::FinAkt)}, {221, F(VO::IndKonj)}, {231, F(VO::VIndskud)},              \
      {233, F(VO::VHaevn)}, {235, F(VO::VPrvAndel)}, {261, F(VO::Sikkerhed10Juni)},                              \
      {262, F(VO::SikkerhedFra11Juni)}, {242, F(VO::VAfkast3)}, {243, F(VO::VAfkast4)}, {244, F(VO::VAfkast5)}
constexpr Tjek kVirkVsoTjek[] = {QUAREL_VSO_TJEK(FV), {248, FV(VO::VHensat)}, {249, FV(VO::FinAktU)}};
constexpr Tjek kPersonVsoTjek[] = {QUAREL_VSO_TJEK(PV), {249, PV(VO::FinAktU)}};
#undef QUAREL_VSO_TJEK

constexpr Tjek kBasisTjek[] = {
    {1, Inde(P::OpOvPri, OpOvType::OpOv50)},     {2, Inde(P::OpOvPri, OpOvType::OpOv38)},
    {3, Inde(P::OpOvPri, OpOvType::OpOv34)},     {5, Inde(P::OpOvPri, OpOvType::OpOv32)},
    {9, Inde(P::OpOvPri, OpOvType::OpOv30)},     {24, Inde(P::OpOvPri, OpOvType::OpOv28)},
    {25, Inde(P::OpOvPri, OpOvType::OpOv25)},    {7, Inde(P::KonjPri, KonjType::Konj30)},
    {8, Inde(P::KonjPri, KonjType::Konj28)},     {20, Inde(P::KonjPri, KonjType::Konj25)},
    {10, Inde(P::OpOvPriAfs, OpOvType::OpOv50)}, {11, Inde(P::OpOvPriAfs, OpOvType::OpOv38)},
    {12, Inde(P::OpOvPriAfs, OpOvType::OpOv34)}, {13, Inde(P::OpOvPriAfs, OpOvType::OpOv32)},
    {14, Inde(P::OpOvPriAfs, OpOvType::OpOv30)}, {15, Inde(P::OpOvPriAfs, OpOvType::OpOv28)},
    {16, Inde(P::OpOvPriAfs, OpOvType::OpOv25)}};

constexpr Tjek kPersonHovedTalTjek[] = {
    {42, PH(H::VResOpg2)}, {43, PH(H::VResOpg3)}, {47, PH(H::VKont)}, {48, PH(H::GaverKultur)}, {51, PH(H::VIndest2)}};

constexpr Tjek kPslTjek[] = {{900, PO(OD::VMedArb)}, {1010, Inde(P::Resultat, R::PiMedarb)}};

// A negative recognition would increase the reserve instead of reducing it: BeregnKAOKerne
// computes opening less recognised, so 100 - (-20) would leave 120.
constexpr Tjek kKaoDispTjek[] = {{1092, PO(OD::Konj)},
                                 {1103, Inde(Inde(P::OverDisp, OD::KonjHaev), KonjType::Konj30)},
                                 {1104, Inde(Inde(P::OverDisp, OD::KonjHaev), KonjType::Konj28)},
                                 {1121, Inde(Inde(P::OverDisp, OD::KonjHaev), KonjType::Konj25)},
                                 {900, PO(OD::VMedArb)},
                                 {1118, PO(OD::VKapAfkPers)},
                                 {1010, Inde(P::Resultat, R::PiMedarb)}};

// Item 9 is absent because KAOSpecSummer computes it and never lets it fall below zero. Start and
// end of the year share the caption numbers 321 to 329.
constexpr Tjek kKaoSpecTjek[] = {
    {321, PI(I::KAOGrPSpec1)}, {322, PI(I::KAOGrPSpec2)}, {323, PI(I::KAOGrPSpec3)}, {324, PI(I::KAOGrPSpec4)},
    {325, PI(I::KAOGrPSpec5)}, {326, PI(I::KAOGrPSpec6)}, {327, PI(I::KAOGrPSpec7)}, {328, PI(I::KAOGrPSpec8)},
    {329, PI(I::KAOGrPSpec10)}, {321, PI(I::KAOGrUSpec1)}, {322, PI(I::KAOGrUSpec2)}, {323, PI(I::KAOGrUSpec3)},
    {324, PI(I::KAOGrUSpec4)}, {325, PI(I::KAOGrUSpec5)}, {326, PI(I::KAOGrUSpec6)}, {327, PI(I::KAOGrUSpec7)},
    {328, PI(I::KAOGrUSpec8)}, {329, PI(I::KAOGrUSpec10)}};

constexpr Tjek kKaoOplTjek[] = {{301, PI(I::KAOGrP1)}, {302, PI(I::KAOGrP2)}, {303, PI(I::KAOGrP3)},
                                {307, PI(I::KAOGrU1)}, {308, PI(I::KAOGrU2)}, {309, PI(I::KAOGrU3)}};

// One group of sign checks: the area codes that run it, whether it checks a business or a person.
struct FortegnsGruppe {
  // The list refers to an array it does not own. That array lives as long as kFortegnsGrupper
  // because the table is initialised directly with braces; a group built through a constructor
  // would not get this extension.
  std::initializer_list<int> koder;
  bool virk;
  std::string_view omraade;
  std::span<const Tjek> tjek;
};

// One code can run several groups in table order: 0 runs the basis and then the person's main
// figures, and 103 runs three KAO groups. KontrollerVirkSkema reads the codes differently: 100
// means the S569 signs here but the master data there.
const FortegnsGruppe kFortegnsGrupper[] = {
    {{4, 100}, true, "Virksomhedsskema", kS569Tjek},
    {{2, 101}, true, "Hovedtal", kHovedTalTjek},
    {{20}, true, "VSO oplysninger", kVirkVsoTjek},
    {{0, 1}, false, "Basisoplysninger", kBasisTjek},
    {{0}, false, "Hovedtal", kPersonHovedTalTjek},
    {{5, 102}, false, "VSO oplysninger", kPersonVsoTjek},
    {{13, 104}, false, "Overskudsdisponering PSL", kPslTjek},
    {{12, 103}, false, "Overskudsdisponering KAO", kKaoDispTjek},
    {{10, 103}, false, "KAO specifikation", kKaoSpecTjek},
    {{9, 103}, false, "KAO oplysninger", kKaoOplTjek},
};

bool blandt(int kode, std::initializer_list<int> koder) {
  return std::find(koder.begin(), koder.end(), kode) != koder.end();
}

std::string klip(std::string_view tekst, std::size_t n) { return platform::utf8Truncate(tekst, n); }

void saetOmraade(VirkKontrolResultat& r, std::string_view omraade) {
  r.Omraade = klip(omraade, VirkKontrolResultat::kOmraadeTegn);
}

// Fills the result with a consistency error and answers false.
bool fejl(VirkKontrolResultat& r, std::uint16_t nr, const std::string& meddelelse) {
  r.FejlNr = nr;
  // The text of error 7 is longer than the others may be; it is shown whole.
  r.Meddelelse = nr == 7 ? meddelelse : klip(meddelelse, VirkKontrolResultat::kTekstTegn);
  return false;
}


bool kontrollerStamdata(const VirkRecType& v, VirkKontrolResultat& r) {
  if (base::TrimBlanks(static_cast<std::string>(v[V::VirkNavn])).empty())
    return fejl(r, 1, "Virksomhedsnavn skal altid udfyldes");
  if (v[V::EjerAndel1] > 100 || v[V::EjerAndel1] < 0) return fejl(r, 2, "Person 1's andel skal være 0 - 100 %");
  if (v[V::AntMdiAar] > 18 || v[V::AntMdiAar] < 0) return fejl(r, 3, "Antal måneder skal være 0 - 18 (inkl)");
  // The share is tested only when the flag is set, and then zero is an error too.
  if (v[V::SolgtiAar] && (v[V::SolgtDel] > 100 || v[V::SolgtDel] < 1))
    return fejl(r, 4, "Der kan højst afståes 100% og mindst 1%");
  if (v[V::Omdannet] && (v[V::OmdanDel] > 100 || v[V::OmdanDel] < 1))
    return fejl(r, 5, "Der kan højst omdannes 100% og mindst 1%");
  // Each share can be within its own limits and still fail here: 60 sold and 50 converted make
  // 110.
  if (v[V::Omdannet] && v[V::SolgtDel] + v[V::OmdanDel] > 100)
    return fejl(r, 6, "Omdannet og afstået andel kan højst udgøre 100% tilsammen");
  if (v[V::Omdannet] && v[V::OmdanKtVed] < 0 && v[V::OmdanDel] < 100)
    return fejl(r, 7, "Negativ værdi af vederlag kun tilladt ved total omdannelse (alle virksomheder)");
  return true;
}

bool kontrollerSkema(const VirkRecType& v, VirkKontrolResultat& r) {
  const KonstVisning<S569Type> s = v[V::S569];
  // The correction has its own sign and is added to income but subtracted from expenses below.
  // Income of 1,000 with a correction of -1,200 gives -200 and fails, as do expenses of 500 with a
  // correction of 700.
  if (s[S::DriftsResultat10] + s[S::SkatResultat13] < 0)
    return fejl(r, 10052, "Finansieringsindtægter + korrektion må ikke være negativ");
  if (s[S::DriftsResultat11] - s[S::SkatResultat14] < 0)
    return fejl(r, 10053, "Finansieringsudgifter - korrektion må ikke være negativ");
  bool kapitalPost = !nul(s[S::KapitalPost1]);
  for (int n = 3; n <= 8; ++n) kapitalPost = kapitalPost || !nul(s[S::KapitalPost(n)]);
  // The balance is compared only when one of the tested capital items is filled in. Differences up
  // to 0.5 pass as rounding: 100,000.4 against 100,000 is accepted, 100,001 is not.
  if (kapitalPost && std::abs(s[S::Sum5] - s[S::Afstem]) > 0.5)
    return fejl(r, 10092, "Egenkapital beregnet skal svare til overført fra balance");
  return true;
}

bool kontrollerRegulering(KonstVisning<VSOOplType> vso, VirkKontrolResultat& r) {
  // The adjustment may bring a negative account up to zero but not beyond: -1,000 with 1,000
  // passes, while 1,001 leaves 1 and fails. An account of zero or more is not tested.
  if (vso[VO::IndsKtoFReg] < 0 && vso[VO::IndsKtoFReg] + vso[VO::RegNegIndsKto] > 0.5)
    return fejl(r, 20223, "Regulering kan ikke overstige negativ indskudskonto");
  return true;
}

bool kontrollerMedarbejdende(const VirkModul& m, KonstVisning<Persontype> person, VirkKontrolResultat& r) {
  const KonstVisning<OverDispType> od = person[P::OverDisp];
  const double vMedArb = od[OD::VMedArb];
  // A deduction of zero needs neither a spouse nor a limit, so both tests are skipped.
  if (vMedArb != 0.0) {
    if (!AegtefaelleReglerGaelder(m))
      return fejl(r, 20900, "Fradrag for medarbejdende ægtefælle kun for samlevende ægtefæller");
    // The limit the disposition itself applies, so a negative surplus never asks for a negative amount.
    const double graense = MedarbejdendeGraense(od[OD::VOvsXRente]);
    if (vMedArb > graense)
      return fejl(r, 20900,
                  "Fradrag for medarbejdende ægtefælle må højst være kr " + base::FormatReal(8, 0, true, graense));
  }
  // Income equal to the maximum passes, and without the flag this check does not test the amount.
  if (m.Flag.SkiftetBoMedOverlevende && person[P::Resultat][R::PiMedarb] > MaksMedarbejdendeAegtefaelle())
    return fejl(r, 21010,
                "Indkomst som medarbejdende ægtefælle må højst være kr " +
                    base::FormatReal(8, 0, true, MaksMedarbejdendeAegtefaelle()));
  return true;
}

// Thirteen places hold the word, a space and a number up to 99. Number 0 means no business and
// gives an empty line.
std::string virkLinje(int virkNr) { return virkNr == 0 ? std::string() : klip("Virksomhed " + std::to_string(virkNr), 13); }

// Businesses are tested with code 100 whatever the caller passes; the two lists apply to the
// persons, fortegn for signs and sammenhaeng for consistency.
bool valider(const VirkModul& m, std::initializer_list<int> fortegn, std::initializer_list<int> sammenhaeng) {
  VirkKontrolResultat r;
  for (int slot = 1; slot <= m.Data.Antal(); ++slot) {
    if (!KontrollerVirkIndtastning(m, 100, slot, r) || !KontrollerVirkSkema(m, 100, slot, r)) {
      VisVirkFejl(kModulKode, r.FejlNr, r.Omraade, slot, r.Tekst1, r.Tekst2, r.Meddelelse);
      return false;
    }
  }
  for (int p = 1; p <= 2; ++p) {
    bool ok = true;
    // Once ok is false, the && keeps the remaining checks from being called. This matters because
    // each check clears r on entry, so another call would erase the error about to be shown.
    for (const int kode : fortegn) ok = ok && KontrollerVirkIndtastning(m, kode, p, r);
    for (const int kode : sammenhaeng) ok = ok && KontrollerVirkSkema(m, kode, p, r);
    if (!ok) {
      tax_calc::VisFejlMeddelelse(kModulKode, r.FejlNr, r.Omraade, static_cast<std::uint8_t>(p), r.Tekst1, r.Tekst2,
                                  r.Meddelelse);
      return false;
    }
  }
  return true;
}

}  // namespace

// ---- screen texts

SkaermTekster::SkaermTekster(const VirkModul& m)
    : kt_(base::KtRec::ForVirk(m.SkaermTekstFil.empty()
                                   ? platform::joinPath(platform::programFolder(), std::string(kSkaermTekstFil))
                                   : m.SkaermTekstFil)) {}

// Also runs when no text was requested, so kt_ may never have been opened.
SkaermTekster::~SkaermTekster() { base::LukKontoTekstFil(kt_); }

std::string SkaermTekster::Tekst(int nr) {
  // The file is opened at the first request, and the flag is set beforehand so that a failed
  // attempt is not repeated. A check without errors therefore does not open it.
  if (!forsoegt_) {
    forsoegt_ = true;
    base::AabnKontoTekstFil(kt_);
  }
  std::string tekst;
  base::LaesKontoTekst(kt_, nr, tekst);
  return tekst;
}

// ---- checks

bool KontrollerIkkeNegativ(SkaermTekster& tekster, int nr, double x, VirkKontrolResultat& r) {
  // The answer is true when there is an error, the reverse of the other checks. A NaN is also
  // reported as negative, because its comparison with zero is false.
  if (x >= 0) return false;
  // Cutting by code points keeps a Danish letter, which takes two bytes in UTF-8, from being
  // split. A caption of 70 characters becomes 64 and 6, and text beyond 128 is not shown.
  const std::u32string tegn = platform::utf8ToCodePoints(tekster.Tekst(nr));
  const auto del = [&](std::size_t fra) {
    return fra >= tegn.size() ? std::string()
                              : base::TrimLeading(platform::codePointsToUtf8(tegn.substr(fra, 64)));
  };
  r.Tekst1 = del(0);
  r.Tekst2 = del(64);
  if (!r.Tekst2.empty()) r.Tekst1 += " _";
  // The offset separates sign errors from the consistency errors: caption 10025 gives 60025. The
  // result must fit 16 bits, so caption numbers cannot exceed 15,535.
  r.FejlNr = static_cast<std::uint16_t>(nr + 50'000);
  r.Meddelelse = kIkkeNegativ;
  return true;
}

// The group's virk decides whether nr is a business slot or a person number, so the caller must
// pass a number that suits the code. A code found in no group passes.
bool KontrollerVirkIndtastning(const VirkModul& m, int kode, int nr, VirkKontrolResultat& r) {
  r = {};
  saetOmraade(r, "Fortegn");
  SkaermTekster tekster(m);
  for (const FortegnsGruppe& g : kFortegnsGrupper) {
    if (!blandt(kode, g.koder)) continue;
    saetOmraade(r, g.omraade);
    // The table offsets count from the first of these bytes. A table built for the other kind of
    // record would read unrelated fields without any error.
    const std::span<const std::uint8_t> bytes =
        g.virk ? std::span<const std::uint8_t>(m.Data.Virk(nr).Bytes()) : m.Person(nr).Bytes();
    for (const Tjek& t : g.tjek)
      if (KontrollerIkkeNegativ(tekster, t.nr, LoadLE<double>(bytes.data() + t.felt.off), r)) return false;
  }
  return true;
}

// The blocks are independent, so one code can pass through several: 102 tests the adjustment and
// then the reduction of saved surplus, and 103 the spouse rules and then the months. The area is
// set before each test because fejl does not set it.
bool KontrollerVirkSkema(const VirkModul& m, int kode, int nr, VirkKontrolResultat& r) {
  r = {};
  saetOmraade(r, "Inddata");
  if (kode == 0 || kode == 2) saetOmraade(r, "Hovedtal");
  if (blandt(kode, {21, 100})) {
    saetOmraade(r, "Virksomhedsstamdata");
    if (!kontrollerStamdata(m.Data.Virk(nr), r)) return false;
  }
  if (blandt(kode, {4, 101})) {
    saetOmraade(r, "Virksomhedsskema");
    if (!kontrollerSkema(m.Data.Virk(nr), r)) return false;
  }
  if (blandt(kode, {5, 102})) {
    saetOmraade(r, "VSO oplysninger");
    if (!kontrollerRegulering(m.Person(nr)[P::Input][I::VSOOpl], r)) return false;
  }
  if (kode == 20) {
    saetOmraade(r, "VSO oplysninger");
    if (!kontrollerRegulering(m.Data.Virk(nr)[V::VSOOpl], r)) return false;
  }
  if (blandt(kode, {13, 104, 12, 103})) {
    saetOmraade(r, blandt(kode, {13, 104}) ? "Overskudsdisponering PSL" : "Overskudsdisponering KAO");
    if (!kontrollerMedarbejdende(m, m.Person(nr), r)) return false;
  }
  if (blandt(kode, {9, 103})) {
    saetOmraade(r, "KAO oplysninger");
    const double mdr = m.Person(nr)[P::Input][I::KAOMdiAar];
    // Zero means that no period was entered and is accepted; otherwise 1 and 18 are both allowed.
    if (mdr != 0.0 && (mdr > 18 || mdr < 1)) return fejl(r, 20304, "Periode i behold skal være  1-18 mdr. inkl.");
  }
  if (blandt(kode, {11, 102})) {
    saetOmraade(r, "Overskudsdisponering VSO");
    const KonstVisning<OverDispType> od = m.Person(nr)[P::OverDisp];
    const double reduktion = od[OD::VRedOpsOvsDelOmdan];
    // The comparison is exact, with no allowance for rounding, so the classes must add up to the
    // reduction precisely.
    if (od[OD::OpOvDelOmdanRedukXSkat][OpOvType::OpOvSum] != reduktion)
      return fejl(r, 21410,
                  "Reduktion af opsparet overskud i alt skal være" + base::FormatReal(10, 0, true, reduktion));
  }
  return true;
}

// ---- error texts

std::string VirkFejlTekst(std::string_view titel, std::uint16_t fejlNr, std::string_view omraade, int virkNr,
                          std::string_view tekst1, std::string_view tekst2, std::string_view meddelelse) {
  // The business line is placed between the area and the captions; VisVirkFejl and
  // BekraeftGemTrodsFejl share this text and differ only in how they present it.
  return tax_calc::FejlTekstMedEmne(titel, fejlNr, omraade, virkLinje(virkNr), tekst1, tekst2, meddelelse);
}

void VisVirkFejl(std::string_view titel, std::uint16_t fejlNr, std::string_view omraade, int virkNr,
                 std::string_view tekst1, std::string_view tekst2, std::string_view meddelelse) {
  VisFejl(VirkFejlTekst(titel, fejlNr, omraade, virkNr, tekst1, tekst2, meddelelse));
}

std::uint8_t BekraeftGemTrodsFejl(std::string_view titel, std::uint16_t fejlNr, std::string_view omraade, int virkNr,
                                  std::string_view tekst1, std::string_view tekst2, std::string_view meddelelse) {
  return tax_calc::SpoergGemTrodsFejl(titel,
                                      VirkFejlTekst(titel, fejlNr, omraade, virkNr, tekst1, tekst2, meddelelse));
}

// Code 0 covers the basis and main figures, and 5 adds the person's VSO fields. For KAO, 10 adds
// the specification and 9 the bases and months. The disposition's own amounts, codes 12 and 13,
// are not tested at this stage.
bool KontrollerFoerVSODisp(const VirkModul& m) { return valider(m, {0, 5}, {0, 5}); }
bool KontrollerFoerKAODisp(const VirkModul& m) { return valider(m, {0, 10, 9}, {0, 10, 9}); }
bool KontrollerFoerPSLDisp(const VirkModul& m) { return valider(m, {0}, {0}); }

}  // namespace quarel::business
