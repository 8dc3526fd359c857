/*
 * Describes the six pages of the estate statement as lists of rows and turns them into finished
 * rows for a given estate kind and period. Each page function returns its row definitions in
 * display order; SkiftetBoSider drops those whose condition fails and passes the rest to Byg,
 * which settles texts, help, numbering, error key and block position. Rows hold references to
 * record members, not amounts, so the lists need no loaded person. The amounts are reached later,
 * when a reference is resolved against a set of records. Item numbers come from one counter
 * running through all pages, so adding or moving a numbered row renumbers those after it.
 */
#include "tax_forms/estate/skiftet_bo_raekker.h"

namespace quarel::tax_forms {
namespace {

using K = KolonneArt;
using P = SkiftetBoPersonRec;
using I = SkiftetBoIndkomstRec;
using O = SkiftetBoOpsparingRec;
using A = SkiftetBoAktieRec;
using R = SkiftetBoResultatRec;
using U = SkiftetBoUdlandRaekke;
using F = SkiftetBoFelt;

// A row has exactly one condition. A second call of Kun replaces the first, so conditions cannot
// be combined by chaining.
enum class Betingelse : std::uint8_t { Altid, Skattepligtigt, TidligPeriode, SenPeriode };

// A row of the list, before the estate kind and the period decide whether it exists.
struct Def {
  // Rk and Nr fill the first five members by position, so their order must match those two
  // functions.
  bool nummer = false;
  // Above 0 an account text, 0 a label made from etiket and the day counts, -1 a row without a
  // label.
  std::int32_t tekst = 0;
  KolonneArt art = K::SEP;
  SkiftetBoFelt felt1, felt2;
  // When set, this wins over hjaelpAf.
  std::int32_t hjaelp = 0;    // 0: the default help of the text
  std::int32_t hjaelpAf = 0;  // the default help of this text instead
  std::int32_t etiket = 0;    // text-0 rows: the text of the label
  // The two sign flags are only handed on to the finished row; the amount in the record is not
  // changed here.
  bool neg1 = false, neg2 = false, ingenNoegle = false;
  Betingelse betingelse = Betingelse::Altid;

  // The modifiers are meant for chaining on a fresh row, as in Rk(...).H(kH).N1(). Each returns a
  // changed copy and leaves its own object alone, so a result that is not used is lost.
  Def H(std::int32_t h) const { return With(&Def::hjaelp, h); }
  Def HjaelpAf(std::int32_t t) const { return With(&Def::hjaelpAf, t); }
  Def Etiket(std::int32_t t) const { return With(&Def::etiket, t); }
  Def N1() const { return With(&Def::neg1, true); }
  Def N2() const { return With(&Def::neg2, true); }
  Def UdenNoegle() const { return With(&Def::ingenNoegle, true); }
  Def Kun(Betingelse b) const { return With(&Def::betingelse, b); }

 private:
  template <class T>
  Def With(T Def::*m, T v) const {
    Def d = *this;
    d.*m = v;
    return d;
  }
};

Def Rk(std::int32_t tekst, KolonneArt art, SkiftetBoFelt f1 = {}, SkiftetBoFelt f2 = {}) {
  return Def{false, tekst, art, f1, f2};
}
// A row that takes the next item number.
Def Nr(std::int32_t tekst, KolonneArt art, SkiftetBoFelt f1 = {}, SkiftetBoFelt f2 = {}) {
  return Def{true, tekst, art, f1, f2};
}

constexpr std::int32_t kH = kSkiftetBoHjaelp;
constexpr Betingelse kSkattepligtigt = Betingelse::Skattepligtigt;
constexpr Betingelse kTidlig = Betingelse::TidligPeriode;
constexpr Betingelse kSen = Betingelse::SenPeriode;

// The two rows limited to taxable estates, 25165 and 25166, are both numbered. With them the total
// 25198 is the fourteenth numbered row, without them the twelfth, and all later pages shift
// accordingly.
std::vector<Def> Side0() {
  return {
      Nr(25101, K::IB, F::P(&P::Loenindkomst)),
      Rk(25102, K::IB, F::P(&P::Jubilaeumsgratiale)),
      Rk(25103, K::VB, F::I(&I::JubilaeumFri)).H(kH).N1(),
      Rk(25105, K::IB, F::P(&P::Haedersgaver)),
      Rk(25106, K::VB, F::I(&I::HaedersgaveFri)).H(kH).N1(),
      Rk(25108, K::IB, F::P(&P::AMBidragLoen)),
      Rk(25109, K::S2, F::I(&I::LoenIndkomst), F::I(&I::LoenIndkomst)).H(kH),
      Nr(25120, K::IB, F::P(&P::OverskudVirksomhed)),
      Rk(25122, K::IB, F::P(&P::IndtaegterFraAegtefaelle)),
      Rk(25124, K::VB, F::I(&I::OpsparingVSO)),
      Rk(25125, K::VB, F::I(&I::OpsparingKAO)),
      Rk(25126, K::IB, F::P(&P::AMBidragVirksomhed)),
      Rk(25127, K::S2, F::I(&I::Virksomhed), F::I(&I::Virksomhed)).H(kH),
      Nr(25142, K::IT, {}, F::P(&P::PensionerDagpenge)),
      Nr(25141, K::IT, {}, F::P(&P::Honorarer)),
      Nr(25150, K::HD).H(kH),
      Rk(25151, K::IB, F::P(&P::Renteindtaegter1)),
      Rk(25152, K::IB, F::P(&P::Renteindtaegter2)),
      Rk(25154, K::S2, F::I(&I::Renteindtaegter), F::I(&I::Renteindtaegter)).H(kH),
      Nr(25160, K::IT, {}, F::P(&P::OverskudEjendomme)),
      Nr(25687, K::VT, {}, F::I(&I::UdlodningA)).UdenNoegle(),
      Nr(25688, K::VT, {}, F::I(&I::UdlodningB)).UdenNoegle(),
      Nr(25163, K::IT, {}, F::P(&P::OverskudSkibsprojekter)),
      Nr(25168, K::IT, {}, F::P(&P::IndkomstTillaeg)),
      Nr(25165, K::IT, {}, F::P(&P::Efterloen)).Kun(kSkattepligtigt),
      Nr(25166, K::IT, {}, F::P(&P::FortjenesteUdlodning)).Kun(kSkattepligtigt),
      Nr(25096, K::VT, {}, F::P(&P::Felt0274)),
      Rk(25098, K::VT, {}, F::P(&P::Felt0272Og0267)),
      Rk(25167, K::IT, {}, F::P(&P::AndenIndkomst)),
      Nr(25198, K::ST, {}, F::I(&I::IndkomstIAlt)).H(kH),
  };
}

// Has two numbered rows for taxable estates only, 25236 and 25237. Together with the two on the
// page before, a numbered row on a later page lies four places lower for other estates.
std::vector<Def> Side1() {
  return {
      Nr(25201, K::IT, {}, F::P(&P::Ratepension)),
      Nr(25202, K::IT, {}, F::P(&P::Kapitalpension)),
      Nr(25210, K::HD).H(kH),
      Rk(25211, K::IB, F::P(&P::Renteudgifter1)),
      Rk(25212, K::IB, F::P(&P::Renteudgifter2)),
      Rk(25214, K::S2, F::I(&I::Renteudgifter), F::I(&I::Renteudgifter)).H(kH),
      Nr(25221, K::IT, {}, F::P(&P::Befordring)),
      Nr(25222, K::IT, {}, F::P(&P::FagligtKontingent)),
      Nr(25224, K::IT, {}, F::P(&P::OevrigeUdgifter)),
      Nr(25225, K::IT, {}, F::P(&P::Underholdsbidrag)),
      Nr(25229, K::HD).H(kH),
      Rk(25226, K::IB, F::P(&P::FradragTillaeg1)),
      Rk(25227, K::IB, F::P(&P::FradragTillaeg2)),
      Rk(25228, K::S2, F::I(&I::FradragTillaeg), F::I(&I::FradragTillaeg)),
      Nr(25233, K::IT, {}, F::P(&P::UnderskudVirksomhed)),
      Nr(25234, K::IT, {}, F::P(&P::UnderskudEjendomme)),
      Nr(25235, K::IT, {}, F::P(&P::UnderskudSkibsprojekter)),
      Nr(25236, K::IT, {}, F::P(&P::FradragEfterlevende)).Kun(kSkattepligtigt),
      Nr(25237, K::IT, {}, F::P(&P::TabUdlodningSalg)).Kun(kSkattepligtigt),
      Nr(25097, K::VT, {}, F::P(&P::Felt0453)),
      Rk(25099, K::VT, {}, F::P(&P::Felt0450)),
      Rk(25248, K::IT, {}, F::P(&P::AndreFradrag)),
      Nr(25249, K::ST, {}, F::I(&I::FradragIAlt)).H(kH),
  };
}

// Rows for the two period cases stand side by side, and the conditions exclude each other, so a
// text such as 25301 is listed twice but appears once. Both cases keep four numbered rows, which
// leaves the numbering of later pages independent of the period. A new numbered row for just one
// case would end that. Leaving out the input rows 25512 and 25513 does not clear their amounts in
// the person record.
std::vector<Def> Side2() {
  return {
      Nr(25301, K::VB, F::I(&I::IndkomstIAlt)).H(kH).Kun(kTidlig),
      Rk(25512, K::IB, F::P(&P::Engangsindtaegter)).Kun(kTidlig),
      Rk(0, K::VT, {}, F::I(&I::IndkomstPeriode)).H(kH).Etiket(25199).Kun(kTidlig),
      Nr(25301, K::VT, {}, F::I(&I::IndkomstIAlt)).H(kH).Kun(kSen),
      Nr(25303, K::VB, F::I(&I::FradragIAlt)).H(kH).Kun(kTidlig),
      Rk(25513, K::IB, F::P(&P::Engangsudgifter)).Kun(kTidlig),
      Rk(0, K::VT, {}, F::I(&I::FradragPeriode)).H(kH).Etiket(25250).N2().Kun(kTidlig),
      Nr(25303, K::VT, {}, F::I(&I::FradragIAlt)).H(kH).N2().Kun(kSen),
      Rk(-1, K::SEP).H(kH).Kun(kTidlig),
      Rk(25854, K::VB, F::U(&U::NettoIndkomst)).H(kH).Kun(kTidlig),
      Rk(25856, K::VB, F::U(&U::Engangsindtaegter)).H(kH).Kun(kTidlig),
      Rk(25857, K::VB, F::U(&U::Engangsudgifter)).H(kH).Kun(kTidlig),
      Rk(0, K::VT, {}, F::U(&U::PeriodeIndkomst)).H(kH).Etiket(25858).Kun(kTidlig),
      Rk(25854, K::VT, {}, F::U(&U::NettoIndkomst)).H(kH).Kun(kSen),
      Nr(25305, K::VB, F::P(&P::Felt0454)),
      Rk(25307, K::VB, F::I(&I::Felt0454Modregnet)).HjaelpAf(25305).N1(),
      Rk(25308, K::V2, F::I(&I::Felt0454Rest), F::I(&I::Felt0454Rest)).HjaelpAf(25305).N2(),
      Nr(25536, K::ST, {}, F::R(&R::SkattepligtigIndkomst)).H(kH),
  };
}

// No row here takes a number, so the count passes through unchanged. Text 25624 also stands on the
// next page as an input row; the one here is without an error key, so that the key 25624 belongs
// to the input row alone.
std::vector<Def> Side3() {
  return {
      Rk(25351, K::IT, {}, F::P(&P::ASkat)),
      Rk(25352, K::IT, {}, F::P(&P::Paragraf55Udbetaling)),
      Rk(25353, K::IT, {}, F::P(&P::FrivilligIndbetaling)),
      Rk(25866, K::VT, {}, F::U(&U::BetaltSkatIAlt)),
      Rk(25356, K::IT, {}, F::P(&P::IndregnetRestskat)),
      Rk(25357, K::IT, {}, F::P(&P::OverskydendeSkat)),
      Rk(25358, K::IT, {}, F::P(&P::BSkat)),
      Rk(25660, K::VT, {}, F::A(&A::SkatUdbytteSum)).H(kH),
      Rk(25624, K::VT, {}, F::P(&P::Udlodning2)).UdenNoegle(),
      Rk(25363, K::IT, {}, F::P(&P::AndreBetalteSkatter)),
      Rk(25364, K::IT, {}, F::P(&P::RenteGrundlag)),
      Rk(25365, K::IT, {}, F::P(&P::GrundlagAFSL40C)),
      Rk(25595, K::VT, {}, F::R(&R::AFSL40CSkat)).H(kH),
  };
}

std::vector<Def> Side4() {
  return {
      Nr(25661, K::IBV, F::P(&P::Udbytte1), F::A(&A::SkatUdbytte1)),
      Rk(25662, K::VB, F::A(&A::UdlandUdbytte1)),
      Rk(25663, K::IB, F::P(&P::AktiePost25663)),
      Rk(25689, K::VB, F::A(&A::UdlandPost1)),
      Rk(25691, K::VB, F::A(&A::Post1)),
      Rk(25665, K::VB, F::A(&A::Gruppe1Brutto)),
      Rk(25667, K::IB, F::P(&P::Tab1)),
      Rk(25668, K::SB, F::A(&A::Gruppe1)),
      Nr(25671, K::IBV, F::P(&P::Udbytte2), F::A(&A::SkatUdbytte2)),
      Rk(25672, K::VB, F::A(&A::UdlandUdbytte2)),
      Rk(25673, K::IB, F::P(&P::AktiePost25673)),
      Rk(25693, K::VB, F::A(&A::UdlandPost2)),
      Rk(25695, K::VB, F::A(&A::Post2)),
      Rk(25675, K::VB, F::A(&A::Gruppe2Brutto)),
      Rk(25677, K::IB, F::P(&P::Tab2)),
      Rk(25678, K::SB, F::A(&A::Gruppe2)),
      Nr(25681, K::VB, F::A(&A::Gruppe1)),
      Rk(25683, K::VB, F::A(&A::Gruppe2)),
      Rk(25685, K::SB, F::A(&A::Aktieindkomst)),
      Nr(25686, K::IB, F::P(&P::Overgangssaldo)),
      Rk(25623, K::IBV, F::P(&P::Udlodning1), F::A(&A::SkatUdlodning1)),
      Rk(25625, K::IB, F::P(&P::Udlodning3)),
      Rk(25624, K::IBV, F::P(&P::Udlodning2), F::A(&A::SkatUdlodning2)),
  };
}

// Every row of the saved-surplus page has the help of text 25124.
std::vector<Def> Side5() {
  // The person record keeps the seven amounts as separate fields while the computed groups are
  // arrays, so this list supplies the common index. It must follow the order of OpsparingsSatser.
  constexpr double P::*opsparet[] = {&P::OpsparetOverskud50, &P::OpsparetOverskud38, &P::OpsparetOverskud34,
                                     &P::OpsparetOverskud32, &P::OpsparetOverskud30, &P::OpsparetOverskud28,
                                     &P::OpsparetOverskud25};
  std::vector<Def> s = {Rk(25700, K::CT, {}, F::Virksomhedsordning()), Rk(-1, K::SEP)};
  // One index selects the texts, the input and the computed amounts of a rate. For i = 1, the 38 %
  // rate, the rows are 25712 for OpsparetOverskud38, 25722 for Skat[1] and 25732 for Brutto[1].
  for (int i = 0; i < 7; ++i) {
    s.push_back(Rk(25711 + i, K::IB, F::P(opsparet[i])));
    s.push_back(Rk(25721 + i, K::VB, F::O(&O::Skat, i)));
    s.push_back(Rk(25731 + i, K::ST, {}, F::O(&O::Brutto, i)));
  }
  s.push_back(Rk(-1, K::SEP));
  s.push_back(Rk(25740, K::ST, {}, F::O(&O::BruttoIAlt)));
  s.push_back(Rk(25741, K::VT, {}, F::O(&O::Bundgraense)).N2());
  s.push_back(Rk(25742, K::ST, {}, F::O(&O::Overskydende)));
  s.push_back(Rk(25743, K::VT, {}, F::O(&O::SkatAfOverskydende)));
  s.push_back(Rk(-1, K::SEP));
  for (int i = 0; i < 7; ++i) s.push_back(Rk(25751 + i, K::VB, F::O(&O::Fordelt, i)));
  s.push_back(Rk(-1, K::SEP));
  for (int i = 0; i < 7; ++i) s.push_back(Rk(25761 + i, K::VB, F::O(&O::Credit, i)));
  s.push_back(Rk(25770, K::S2, F::O(&O::CreditIAlt), F::O(&O::CreditIAlt)).N2());
  s.push_back(Rk(-1, K::SEP));
  s.push_back(Rk(25771, K::ST, {}, F::O(&O::NettoSkat)));
  // This works only while no row of the page sets its own help with H, since that would take
  // precedence in Byg.
  for (Def& d : s) d.hjaelpAf = kOpsparingHjaelpTekst;
  return s;
}

// The default branch covers Altid, but it also lets through a condition added to the enum without
// a case here.
bool Findes(Betingelse b, std::uint8_t skiftetBoArt, bool tidligPeriode) {
  switch (b) {
    case Betingelse::Skattepligtigt: return ErSkattepligtigtBo(skiftetBoArt);
    case Betingelse::TidligPeriode: return tidligPeriode;
    case Betingelse::SenPeriode: return !tidligPeriode;
    default: return true;
  }
}

// Must be called only for rows that are kept and in display order, because a numbered row advances
// the shared counter.
SkiftetBoRaekke Byg(const Def& d, std::uint8_t art, int& taeller) {
  SkiftetBoRaekke r;
  // 0 and -1 are markers, not text numbers, and must reach SkiftetBoEtiket unchanged; only real
  // texts are exchanged for the variant of the estate kind.
  r.Tekst = d.tekst > 0 ? TekstnrForBoArt(d.tekst, art) : d.tekst;
  if (d.etiket != 0) r.EtiketTekst = TekstnrForBoArt(d.etiket, art);
  if (d.hjaelp != 0)
    r.Hjaelp = d.hjaelp;
  else
    r.Hjaelp = SkiftetBoHjaelpNr(TekstnrForBoArt(d.hjaelpAf != 0 ? d.hjaelpAf : d.tekst, art), art);
  if (d.nummer) r.Nummer = NaesteNummerTekst(taeller);
  // The key is the listed number, not the variant for the estate kind, so it stays the same for
  // every kind. Separator rows and rows with text 0 get 0.
  r.FejlNoegle = d.ingenNoegle || d.tekst < 0 ? 0 : d.tekst;
  r.Art = d.art;
  r.Felt1 = d.felt1;
  r.Felt2 = d.felt2;
  r.Neg1 = d.neg1;
  r.Neg2 = d.neg2;
  const KolonneArtRec k = KolonneArtFor(d.art);
  // The first column decides when it has a box, otherwise the second field is used. Row 25661 has
  // its input in column one, so Udbytte1 gives position 64; row 25142 has it in column two, so
  // PensionerDagpenge gives 9. Fields outside the person record give a null member pointer and so
  // position 0.
  const SkiftetBoFelt& medLinjer = k.Kolonne1.Boks ? d.felt1 : d.felt2;
  if (k.Kolonne1.Boks || k.Kolonne2.Boks) r.LinjePosition = DoedsboPositionAf(medLinjer.PersonFelt());
  return r;
}

}  // namespace

// Maps each row kind to the states of its two columns. IB and IT are the same input in the first
// or the second column, as VB and VT are for a computed value and SB and ST for a sum.
KolonneArtRec KolonneArtFor(KolonneArt art) {
  // A sum row uses tomSum for its empty column, so both columns carry the same first number, 3,
  // although only one shows the second member as true.
  constexpr KolonneTilstand sep{4, false, false}, indtast{1, true, true}, laast{2, false, false},
      vaerdi{2, true, false}, sum{3, true, false}, tomSum{3, false, false}, valg{1, true, false};
  switch (art) {
    case K::SEP: return {sep, sep};
    case K::IB: return {indtast, laast};
    case K::IT: return {laast, indtast};
    case K::IBV: return {indtast, vaerdi};
    case K::VB: return {vaerdi, laast};
    case K::VT: return {laast, vaerdi};
    case K::HD: return {laast, laast};
    case K::V2: return {vaerdi, vaerdi};
    case K::ST: return {tomSum, sum};
    case K::SB: return {sum, tomSum};
    case K::S2: return {sum, sum};
    case K::CT: return {laast, valg};
  }
  // Reached only with a value outside the enumeration; every kind has its case above.
  return {};
}

// Resolves the reference to the address of the amount inside the given records. The pointer gives
// direct write access and is valid only as long as those records live. An empty reference and the
// scheme byte give nullptr, so callers must check before use. Each member type has its own
// overload, so a new type in the variant does not compile until one is added.
double* SkiftetBoFelt::Beloeb(SkiftetBoPoster& poster) const {
  struct Besoeg {
    SkiftetBoPoster& p;
    int sats;
    double* operator()(std::monostate) const { return nullptr; }
    double* operator()(std::uint8_t SkiftetBoPersonRec::*) const { return nullptr; }
    double* operator()(double SkiftetBoPersonRec::*f) const { return &(p.Person.*f); }
    double* operator()(double SkiftetBoIndkomstRec::*f) const { return &(p.Indkomst.*f); }
    double* operator()(SyvBeloeb SkiftetBoOpsparingRec::*f) const {
      // at() throws std::out_of_range for an index outside 0 to 6 instead of reaching past the
      // seven amounts.
      return &(p.Opsparing.*f).at(static_cast<std::size_t>(sats));
    }
    double* operator()(double SkiftetBoOpsparingRec::*f) const { return &(p.Opsparing.*f); }
    double* operator()(double SkiftetBoAktieRec::*f) const { return &(p.Aktie.*f); }
    double* operator()(double SkiftetBoResultatRec::*f) const { return &(p.Resultat.*f); }
    // Foreign income is taken from row 0 of the table, so a row shows the total over the sources
    // and not a single country.
    double* operator()(double SkiftetBoUdlandRaekke::*f) const { return &(p.Udland.Total().*f); }
  };
  return std::visit(Besoeg{poster, satsIndeks_}, felt_);
}

// Counterpart of Beloeb for the scheme byte, which is no double; every other reference gives
// nullptr.
std::uint8_t* SkiftetBoFelt::Valg(SkiftetBoPoster& poster) const {
  const auto* f = std::get_if<std::uint8_t SkiftetBoPersonRec::*>(&felt_);
  // Reads as Person.*(*f): get_if returns a pointer to the stored member pointer, which has to be
  // dereferenced first.
  return f == nullptr ? nullptr : &(poster.Person.**f);
}

// Gives the member itself without needing any records, which lets Byg look up the block position
// while the pages are being built.
SkiftetBoBeloeb SkiftetBoFelt::PersonFelt() const {
  const auto* f = std::get_if<double SkiftetBoPersonRec::*>(&felt_);
  return f == nullptr ? nullptr : *f;
}

std::array<std::vector<SkiftetBoRaekke>, kSkiftetBoSider> SkiftetBoSider(std::uint8_t skiftetBoArt,
                                                                          bool tidligPeriode) {
  const std::array<std::vector<Def>, kSkiftetBoSider> liste = {Side0(), Side1(), Side2(), Side3(), Side4(), Side5()};
  std::array<std::vector<SkiftetBoRaekke>, kSkiftetBoSider> sider;
  // Shared by all pages, so numbering continues from one page to the next. In a taxable estate the
  // first three pages use 33 numbers, and row 25661 is the thirty-fourth.
  int taeller = 0;
  for (int s = 0; s < kSkiftetBoSider; ++s)
    for (const Def& d : liste[static_cast<std::size_t>(s)])
      if (Findes(d.betingelse, skiftetBoArt, tidligPeriode))
        sider[static_cast<std::size_t>(s)].push_back(Byg(d, skiftetBoArt, taeller));
  return sider;
}

// The text numbers in the row are already those of the estate kind and must not be converted
// again.
std::string SkiftetBoEtiket(const SkiftetBoRaekke& raekke, const SkiftetBoNoeglerRec& noegler,
                            const KontoTekstOpslag& tekster) {
  if (raekke.Tekst < 0) return {};
  // Only the rows that set Etiket come here, such as 25199 for the income of the period. The day
  // counts are read from the keys at each call, so the periods must have been computed first.
  if (raekke.Tekst == 0) return tekster(raekke.EtiketTekst) + DageTekst(noegler.DageIAar, noegler.DageIAlt);
  return tekster(raekke.Tekst);
}

}  // namespace quarel::tax_forms
