/*
 * Builds the detailed and the condensed tax calculation from the results in one Beregning. An
 * entry routine sets Person and calls an Opbyg method; this first runs Forbered, which fetches the
 * three summaries, decides the number of columns and prints the head, so it must come before the
 * sections. A section gets its amounts through Hent, turns them into text pairs with the
 * formatters, which also note in a shared flag whether there is something to show, and hands the
 * pairs to the line writers. Person is 1 or 2 and 3 - Person is the other one.
 */
#include "tax_printouts/detaljeret_beregning.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/version_info.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "print/prt_glo.h"
#include "tax_calc/checks/amount_predicates.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/run/run_tables.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/stamdata_tekster.h"

namespace quarel::tax_printouts {
namespace {

// The income year's place in the year tables, settled at compile time.
constexpr std::uint8_t kAar = tax_calc::AarIndeks(tax_calc::IndkomstAar);

// A rate of the calculation's tables in per cent.
double Procent(const tax_calc::AarsTabel& t) { return t.VedIndeks(kAar) * 100; }

std::string DanskTal(double v, int decimaler) {
  // Danish separators whatever the printout's language: the calculation texts are the calculation's own.
  return base::FormatReal(0, decimaler, true, v, UdskriftsFormater::ForSprog(0).Tal);
}

}  // namespace

TPrintDetaljeretSkatteberegning::TPrintDetaljeretSkatteberegning(print::THiPrintNT& hp, tax_calc::Beregning& b)
    : TVirksomhedsBeloeb(hp, b) {}

// ---- values

double TPrintDetaljeretSkatteberegning::Hent(const Vaerdi& v, int p) const {
  // p is the person, 1 or 2, not the print column. kilde decides which members of v are read: post
  // for the three result records, kode and kolonne for fields and sums, linje for the summaries,
  // and beregnet for a value worked out on the spot. The other members play no part.
  switch (v.kilde) {
    case Kilde::R1: return b_.R1[p].*v.post;
    case Kilde::R2: return b_.R2[p].*v.post;
    case Kilde::R3: return b_.R3[p].*v.post;
    case Kilde::Felt:
      return b_.SkatRec.FeltBlok(customer_data::SkatRecType::BeloebBlokAf(static_cast<int>(v.kode)))
          .Beloeb(p, v.kolonne);
    case Kilde::Sum: return b_.Summer(v.kode, p, v.kolonne);
    case Kilde::Oversigt1: return (oversigt1_.*v.linje)[p];
    case Kilde::Oversigt2: return (oversigt2_.*v.linje)[p];
    case Kilde::Oversigt3: return (oversigt3_.*v.linje)[p];
    case Kilde::Beregnet: return v.beregnet(b_, p);
  }
  // A source outside the cases above counts as a zero amount.
  return 0;
}

bool TPrintDetaljeretSkatteberegning::Delaar() const {
  const customer_data::StamdataRecType& sd = b_.Stamdata;
  // With FBegrSkpl set the answer is no, whatever the dates are.
  if (sd.FBegrSkpl()) return false;
  const auto start = base::DMYToDayNo(1, 1, tax_calc::IndkomstAar);
  const auto slut = base::DMYToDayNo(31, 12, tax_calc::IndkomstAar);
  // One person with a shorter period is enough: a start on 1 February or an end on 30 November of
  // the income year makes it true, while 1 January to 31 December for both gives false.
  for (int p = 1; p <= 2; ++p)
    if (sd.SkplStart(p) > start || sd.SkplSlut(p) < slut) return true;
  return false;
}

// True when either person has an amount, so the share sections appear with both columns even if
// only the other person has share income.
bool TPrintDetaljeretSkatteberegning::HarAktieindkomst() const {
  return tax_calc::PersonHarBeloebIListe3(b_.SkatRec, b_.Summer, Person, 1) ||
         tax_calc::PersonHarBeloebIListe3(b_.SkatRec, b_.Summer, 3 - Person, 1);
}

bool TPrintDetaljeretSkatteberegning::Gaelder(Betingelse betingelse) const {
  switch (betingelse) {
    case Betingelse::Altid: return true;
    case Betingelse::Delaar: return Delaar();
    // Endelig and Forskud exclude each other, and a calculation type other than 1 or 2 meets
    // neither.
    case Betingelse::Endelig: return tax_calc::HentBeregningstype(b_) == 1;
    case Betingelse::Forskud: return tax_calc::HentBeregningstype(b_) == 2;
    case Betingelse::Sambeskattet: return b_.Param.Sambeskatning != 0 && b_.Param.SamlevAegte != 0;
  }
  return false;
}

// ---- formatters

std::pair<std::string, std::string> TPrintDetaljeretSkatteberegning::FormaterBeloebTo(double egen, double anden,
                                                                                      std::uint8_t decimaler,
                                                                                      bool negativ,
                                                                                      std::uint8_t modus,
                                                                                      bool& vist) const {
  // vist is the caller's and is normally passed on from line to line, so it gathers the tests of a
  // whole section. With one person the second text stays empty and the other person's amount is
  // not tested.
  std::pair<std::string, std::string> t;
  t.first = FormaterTal(negativ, 12, egen, decimaler);
  SkalVises(t.first, vist, modus);
  if (ToPersoner) {
    t.second = FormaterTal(negativ, 12, anden, decimaler);
    SkalVises(t.second, vist, modus);
  }
  return t;
}

std::pair<std::string, std::string> TPrintDetaljeretSkatteberegning::FormaterVaerdi(const Vaerdi& v, bool negativ,
                                                                                    std::uint8_t modus, bool& vist,
                                                                                    std::uint8_t decimaler) const {
  // The own column comes first: with Person 2, the first text is person 2's and the second is
  // person 1's (3 - 2). Both values are fetched even when only one column prints, so the source
  // must be readable for both persons.
  return FormaterBeloebTo(Hent(v, Person), Hent(v, 3 - Person), decimaler, negativ, modus, vist);
}

BeregningsTekster TPrintDetaljeretSkatteberegning::FormaterTekstBeloeb(const std::string& egenTekst,
                                                                       const std::string& andenTekst, double egen,
                                                                       double anden, bool negativ,
                                                                       std::uint8_t modus, bool& vist) const {
  const auto [b1, b2] = FormaterBeloebTo(egen, anden, 0, negativ, modus, vist);
  // The slots depend on the number of persons: alone, the text is in the first and the amount in
  // the fourth; with two, the texts fill the first two and the amounts the next two.
  // SkrivBeregningLinje chooses its writer by the same flag, so the two must be changed together.
  if (!ToPersoner) return {egenTekst, "", "", b1, ""};
  return {egenTekst, andenTekst, b1, b2, ""};
}

// Builds text only: 200, 37.5 and 100 give "200 * 37,50 / 100,00". Nothing is divided, so c may be
// zero.
std::string TPrintDetaljeretSkatteberegning::FormaterForhold(double a, double b, double c) {
  return DanskTal(a, 0) + " * " + DanskTal(b, 2) + " / " + DanskTal(c, 2);
}

// The same without decimals, for whole numbers: 200, 150 and 365 give "200 * 150 / 365".
std::string TPrintDetaljeretSkatteberegning::FormaterForholdHeltal(double a, double b, double c) {
  return DanskTal(a, 0) + " * " + DanskTal(b, 0) + " / " + DanskTal(c, 0);
}

// ---- line writers

void TPrintDetaljeretSkatteberegning::SkrivAfsnitHoved(const std::string& overskrift) {
  // The columns are headed by the real person numbers, so a printout for person 2 reads 2 and then
  // 1.
  const std::string person = HentBasisTekst(Sprog, 72) + " ";
  // An empty heading gets no codes at all, rather than a pair with nothing between.
  const std::string tekst = overskrift.empty() ? "" : "#B" + overskrift + "#b";
  if (ToPersoner)
    HiPrintNT().AddSection(stedKrop, "LineBelobK1K2",
                           {tekst, person + std::to_string(Person), person + std::to_string(3 - Person)});
  else
    HiPrintNT().AddSection(stedKrop, "LineBelobK1", {tekst, person + std::to_string(Person)});
  SkrivKolonneStreg();
}

void TPrintDetaljeretSkatteberegning::SkrivKolonneStreg() {
  if (ToPersoner)
    HiPrintNT().AddSection(stedKrop, "LineBelobTopstregK1K2", {"", " ", " "});
  else
    HiPrintNT().AddSection(stedKrop, "LineBelobTopstregK2", {"", "", " "});
}

void TPrintDetaljeretSkatteberegning::SkrivSumStreg() {
  // With one person this is the same rule as SkrivSumStregK2; only with two does it cover both
  // columns.
  HiPrintNT().AddSection(stedKrop, ToPersoner ? "LineBelobTopstregK1K2" : "LineBelobTopstregK2", {" "});
}

void TPrintDetaljeretSkatteberegning::SkrivDobbeltStreg() {
  SkrivSumStreg();
  TomLinjeSmal();
  SkrivSumStreg();
}

void TPrintDetaljeretSkatteberegning::SkrivSumStregK2() {
  // For sections where only the last column holds a sum even when two persons print, as in
  // SkrivAfsnit130.
  HiPrintNT().AddSection(stedKrop, "LineBelobTopstregK2", {" "});
}

void TPrintDetaljeretSkatteberegning::SkrivDobbeltStregK2() {
  SkrivSumStregK2();
  TomLinjeSmal();
  SkrivSumStregK2();
}

// The text goes between the codes unescaped, so a customer's own text must go through
// print::EscapeCodes first.
void TPrintDetaljeretSkatteberegning::SkrivFedTekst(const std::string& tekst) {
  HiPrintNT().AddSection(stedKrop, "LineBelobK1K2", {"#B" + tekst + "#b"});
}

void TPrintDetaljeretSkatteberegning::SkrivLinje(const std::string& fil, std::int32_t nr,
                                                 const std::pair<std::string, std::string>& t, std::uint8_t modus) {
  // Numbers in kBrgn are translated here, so callers pass them untranslated; numbers in another
  // text file are used as they are.
  const std::int32_t tekst = fil == kBrgn ? EgetTekstNr(nr) : nr;
  if (ToPersoner)
    SkrivBeloebLinjeK1K2(fil, Sprog, tekst, t.first, t.second, modus, false);
  else
    SkrivBeloebLinjeK1(fil, Sprog, tekst, t.first, modus, false);
}

void TPrintDetaljeretSkatteberegning::SkrivTekstBeloebLinje(const std::string& tekst,
                                                            const std::pair<std::string, std::string>& t,
                                                            std::uint8_t modus) {
  // Labels here are built from the customer's own texts: they print as written.
  const std::string label = print::EscapeCodes(tekst);
  if (ToPersoner)
    SkrivTekstBeloebK1K2("", Sprog, label, t.first, t.second, modus, false);
  else
    SkrivTekstBeloebK1("", Sprog, label, t.first, modus, false);
}

void TPrintDetaljeretSkatteberegning::SkrivBeregningLinje(std::int32_t nr, const BeregningsTekster& t,
                                                          std::uint8_t modus) {
  // The branch must match the slots that FormaterTekstBeloeb filled, which differ between one and
  // two persons.
  if (ToPersoner)
    SkrivBeregningLinjeK1K2b(kBrgn, Sprog, EgetTekstNr(nr), t, modus);
  else
    SkrivBeregningLinjeK1K2(kBrgn, Sprog, EgetTekstNr(nr), t, modus);
}

void TPrintDetaljeretSkatteberegning::SkrivBeregningLinjeBegge(std::int32_t nr, const BeregningsTekster& t,
                                                               std::uint8_t modus) {
  if (ToPersoner)
    SkrivBeregningLinjeK1ogK2b(kBrgn, Sprog, EgetTekstNr(nr), t, modus);
  else
    SkrivBeregningLinjeK1ogK2(kBrgn, Sprog, EgetTekstNr(nr), t, modus);
}

// Opens a block protection that LukAfsnit ends. A section that may turn out empty must decide so
// before this call, since a return in between would leave the protection open.
void TPrintDetaljeretSkatteberegning::AabnAfsnit(const std::string& overskrift) {
  HiPrintNT().StartBlockProtect();
  TomLinje();
  SkrivAfsnitHoved(overskrift);
}

void TPrintDetaljeretSkatteberegning::AabnAfsnit(std::int32_t overskrift) {
  AabnAfsnit(HentTekst(kSkber, Sprog, overskrift) + ":");
}

// Also ends sections that began with StartBlockProtect directly, such as SkrivHoved and
// SkrivPersonoplysninger.
void TPrintDetaljeretSkatteberegning::LukAfsnit() {
  SkrivAfsnitsBundstreg();
  HiPrintNT().StopBlockProtect();
}

void TPrintDetaljeretSkatteberegning::SkrivTabelLinje(const LinjeBeskrivelse& l,
                                                      const std::pair<std::string, std::string>& t) {
  // An entry with number 0 has no text or amounts; it is there for the rule or blank line that
  // SkrivEfter adds after it.
  if (l.nr == 0) return;
  // Without a tekst of its own the entry's number also finds its label. A given tekst is used
  // directly, without the translation in SkrivLinje.
  if (l.tekst == 0) {
    SkrivLinje(kBrgn, l.nr, t, l.modus);
  } else if (ToPersoner) {
    SkrivBeloebLinjeK1K2(kBrgn, Sprog, l.tekst, t.first, t.second, l.modus, false);
  } else {
    SkrivBeloebLinjeK1(kBrgn, Sprog, l.tekst, t.first, l.modus, false);
  }
}

void TPrintDetaljeretSkatteberegning::SkrivAfsnitsBundstreg() {
  HiPrintNT().AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
}

// ---- entries

void TPrintDetaljeretSkatteberegning::Forbered(std::uint8_t sprog, std::int32_t titel) {
  SaetSprog(sprog);
  // Has to run before the three HentBeregning calls, which read from the cache.
  HentBeregninger(b_);
  // The cache holds the third record's summary in slot 1, the first's in slot 2, the second's in slot 3.
  HentBeregning(1, 1, oversigt3_);
  HentBeregning(1, 2, oversigt1_);
  HentBeregning(1, 3, oversigt2_);
  // In a divided estate (SkiftetBo) only one column prints, even if the customer has two persons.
  // Code that must still name or list both asks Stamdata.ToPersoner() instead, as SkrivHoved does.
  ToPersoner = b_.Stamdata.ToPersoner() && b_.Param.SkiftetBo == 0;
  TilfoejSidehovedOgFod(hp_, sprog);
  DefinerSideOverskrift();
  DefinerSektioner();
  SkrivSideOverskrift(kSkber, titel);
  SkrivHoved();
  TomLinje();
}

// The call order is the print order. The table sections drop out by themselves when they have
// nothing to show; the tests made here are those that a section does not make itself.
void TPrintDetaljeretSkatteberegning::OpbygDetaljeret(std::uint8_t sprog) {
  Forbered(sprog, 101);
  SkrivPersonoplysninger();
  SkrivTabelAfsnit(detaljeret::Indkomstopgoerelse);
  // A spouse outside the researcher scheme has an empty column there.
  const customer_data::StamdataRecType& sd = b_.Stamdata;
  if (sd.Pgf48E(1) || sd.Pgf48E(2))
    SkrivTabelAfsnit(detaljeret::Forskerindkomst, sd.Pgf48E(Person), sd.Pgf48E(3 - Person));
  SkrivAktieindkomst();
  SkrivTabelAfsnit(detaljeret::Skatteoversigt);
  SkrivTabelAfsnit(detaljeret::Skatteoversigt2);
  SkrivAfsnit107();
  SkrivAfsnit107B();
  SkrivTabelAfsnit(detaljeret::Afsnit108);
  SkrivAfsnit109();
  SkrivAfsnit110();
  SkrivAfsnit111();
  SkrivAfsnit112();
  SkrivTabelAfsnit(detaljeret::Afsnit113);
  SkrivAfsnit114();
  SkrivBundskat();
  SkrivTopskat();
  SkrivAfsnit116();
  SkrivKaskade(detaljeret::Sundhedsbidrag);
  SkrivKaskade(detaljeret::Kommuneskat);
  SkrivKaskade(detaljeret::Kirkeskat);
  SkrivAktieskat();
  if (HarAktieindkomst()) SkrivTabelAfsnit(detaljeret::CFCSkat);
  SkrivTabelAfsnit(detaljeret::Ejendomsvaerdiskat);
  SkrivTabelAfsnit(detaljeret::GroenCheck);
  SkrivTabelAfsnit(detaljeret::Afsnit170);
  SkrivTabelAfsnit(detaljeret::Afsnit124);
  // Both calls are made, but the calculation type lets at most one of them print.
  SkrivAfsnit126Og127(false);
  SkrivAfsnit126Og127(true);
  if (Gaelder(Betingelse::Endelig)) SkrivTabelAfsnit(detaljeret::Restskat);
  if (b_.Stamdata.FBegrSkpl()) {
    SkrivAfsnit130(Person);
    // This section prints one person at a time, so the second follows the customer's data and not
    // the number of columns.
    if (b_.Stamdata.ToPersoner()) SkrivAfsnit130(3 - Person);
  }
  SkrivVirksomhedsBlok();
  const customer_data::TPrvdSkatKundeObj* kunde = customer_data::Omraader().kundeData.get();
  // This section depends on the customer in the work areas and not only on b_; without one it is
  // left out.
  if (kunde != nullptr && kunde->GetUdlandActive() != 0) SkrivUdenlandskIndkomst();
  Afslut();
}

// Shares Forbered and its section routines with the detailed printout, so a change to one of those
// sections shows in both.
void TPrintDetaljeretSkatteberegning::OpbygKoncentreret(std::uint8_t sprog) {
  Forbered(sprog, 100);
  SkrivPersonoplysninger();
  SkrivTabelAfsnit(detaljeret::Indkomstopgoerelse);
  SkrivAktieindkomst();
  SkrivTabelAfsnit(detaljeret::Skatteoversigt);
  SkrivTabelAfsnit(detaljeret::Afsnit124);
  SkrivAfsnit126Og127(false);
  SkrivAfsnit126Og127(true);
  if (Gaelder(Betingelse::Endelig)) SkrivTabelAfsnit(detaljeret::Restskat);
  HiPrintNT().AddBlankSection(stedKrop, 0);
  Afslut();
}

void TPrintDetaljeretSkatteberegning::SkrivHoved() {
  HiPrintNT().StartBlockProtect();
  TomLinje();
  const auto navnOgKommune = [&](int p) {
    // Names are data: a "#" in them prints as written.
    HiPrintNT().AddSection(stedKrop, "LineAdresse", {print::EscapeCodes(HentPersonNavnTilUdskrift(p))});
    HiPrintNT().AddSection(stedKrop, "LineKommune",
                           {HentBasisTekst(Sprog, 1) + ":", print::EscapeCodes(HentKommuneNavn(p))});
  };
  navnOgKommune(Person);
  // Asks the customer's data, so the other person is named even when only one column prints.
  if (b_.Stamdata.ToPersoner()) navnOgKommune(3 - Person);
  TomLinje();
  HiPrintNT().AddSection(stedKrop, "LineKommune", {HentTekst(kSkber, Sprog, 132) + ":", base::GetFileVersionBuildStr()});
  LukAfsnit();
}

// ---- table sections

void TPrintDetaljeretSkatteberegning::SkrivTabelAfsnit(const AfsnitBeskrivelse& afsnit, bool egenKolonne,
                                                       bool andenKolonne) {
  struct Formateret {
    const LinjeBeskrivelse* linje;
    std::pair<std::string, std::string> tekster;
  };
  // The lines are formatted first and printed afterwards, since only the last one settles whether
  // the section has anything to show. The pointers refer to the entries of afsnit, which outlives
  // them.
  std::vector<Formateret> linjer;
  bool vist = false;
  for (const LinjeBeskrivelse& l : afsnit.linjer) {
    // An entry whose condition fails is not formatted either, so its amount cannot make the
    // section print.
    if (!Gaelder(l.naar)) continue;
    Formateret f{&l, l.nr == 0 ? std::pair<std::string, std::string>{}
                               : FormaterVaerdi(l.vaerdi, l.negativ, l.modus, vist)};
    if (!egenKolonne) f.tekster.first.clear();
    if (!andenKolonne) f.tekster.second.clear();
    linjer.push_back(std::move(f));
  }
  // Nothing has been opened yet, so the section leaves no trace.
  if (!vist) return;
  AabnAfsnit(afsnit.overskrift);
  for (const Formateret& f : linjer) {
    SkrivTabelLinje(*f.linje, f.tekster);
    SkrivEfter(f.linje->efter);
  }
  LukAfsnit();
}

// foelger is a set of bits that may be combined; whatever the combination, the order is rule,
// double rule, blank line.
void TPrintDetaljeretSkatteberegning::SkrivEfter(std::uint8_t foelger) {
  if (foelger & efter::Streg) SkrivSumStreg();
  if (foelger & efter::DobbeltStreg) SkrivDobbeltStreg();
  if (foelger & efter::Tom) TomLinje();
}

// ---- sections with rules of their own

void TPrintDetaljeretSkatteberegning::SkrivPersonoplysninger() {
  const customer_data::StamdataRecType& sd = b_.Stamdata;
  const int p1 = Person, p2 = 3 - Person;
  // Builds a line's two texts from one function of the person. With a single column f is not
  // called for the other person, and the second text is empty.
  const auto par = [&](auto f) { return std::pair<std::string, std::string>{f(p1), ToPersoner ? f(p2) : ""}; };
  const auto dato = [&](base::DayNo d) { return Formater.DatoTekst(d); };
  const auto start = base::DMYToDayNo(1, 1, tax_calc::IndkomstAar);
  const auto slut = base::DMYToDayNo(31, 12, tax_calc::IndkomstAar);
  // The bounds are inclusive: a period from 1 January to 31 December is a whole year.
  const auto helAar = [&](int p) { return sd.SkplStart(p) <= start && sd.SkplSlut(p) >= slut; };

  HiPrintNT().StartBlockProtect();
  TomLinje();
  SkrivFedTekst(HentTekst(kSkber, Sprog, 102) + ":");
  SkrivTekstLinjeK1K2(kBrgn, Sprog, 20202, "", JaNejTekst(sd.CivilSt() == 1), 8);
  if (sd.CivilSt() == 1) SkrivTekstLinjeK1K2(kBrgn, Sprog, 20207, "", JaNejTekst(sd.Nygift()), 8);
  if (sd.CivilSt() == 1 && sd.DodPerson() == 1)
    SkrivTekstLinjeK1K2(kBrgn, Sprog, 20206, "", JaNejTekst(sd.SamlevAegte()), 8);
  // With two columns this line stands here, above the column heads; with one it comes near the end
  // of the section instead.
  if (ToPersoner && sd.FBegrSkpl()) SkrivTekstLinjeK1K2(kBrgn, Sprog, 20240, "", JaNejTekst(true), 8);
  TomLinje();
  SkrivAfsnitHoved("");
  SkrivLinje(kBrgn, 20241, par([&](int p) { return HentPersonDato(p, Formater.DatoSeparator); }), 8);
  bool vist = false;
  SkrivLinje(kBrgn, 12010,
             FormaterBeloebTo(b_.Param.AlderUltimoPeriode[p1], b_.Param.AlderUltimoPeriode[p2], 0, false, 1, vist),
             1);
  SkrivLinje(kBrgn, 20325, par([&](int p) { return JaNejTekst(sd.FEftLonForPens(p)); }), 8);
  SkrivLinje(kBrgn, 20327, par([&](int p) { return JaNejTekst(sd.FEfterLevTilEP(p) == 2); }), 10);
  SkrivLinje(kBrgn, 20329, par([&](int p) { return JaNejTekst(sd.FEfterLevTilEP(p) == 3); }), 10);
  SkrivLinje(kBrgn, 20200, par([&](int p) { return JaNejTekst(sd.Medlem(p)); }), 8);
  // One date serves two lines: it prints at 20209 when Medlem is set and at 20210 when it is not,
  // so each person gets at most one of them. A date of 1 January or earlier is not shown.
  SkrivLinje(kBrgn, 20209,
             par([&](int p) { return sd.Medlem(p) && sd.IndUdMeldtDato(p) > start ? dato(sd.IndUdMeldtDato(p)) : ""; }),
             9);
  SkrivLinje(kBrgn, 20210,
             par([&](int p) { return !sd.Medlem(p) && sd.IndUdMeldtDato(p) > start ? dato(sd.IndUdMeldtDato(p)) : ""; }),
             9);
  if (sd.Pgf48E(1) || sd.Pgf48E(2))
    SkrivLinje(kBrgn, 20318, par([&](int p) { return BasisTekst89til91(sd.Pgf48E(p), sd.Pgf48EArt(p)); }), 9);
  SkrivLinje(kBrgn, 20231, par([&](int p) { return sd.SkplStart(p) > start ? dato(sd.SkplStart(p)) : ""; }), 9);
  SkrivLinje(kBrgn, 20232, par([&](int p) { return sd.SkplSlut(p) < slut ? dato(sd.SkplSlut(p)) : ""; }), 9);
  SkrivLinje(kBrgn, 12009, par([&](int p) {
               // Both end days count, hence the + 1: 1 to 31 January is a difference of 30 and
               // prints 31. A whole year prints nothing.
               return helAar(p) ? std::string() : std::to_string(sd.SkplSlut(p) - sd.SkplStart(p) + 1);
             }),
             9);
  if (sd.DodPerson() == 2 || sd.DodPerson() == 3) {
    const tax_calc::BeregnParamRec& param = b_.Param;
    // Text 78 needs an undivided estate and the person named as deceased; text 79 goes to the
    // survivor in either kind of estate. Others get an empty text.
    const auto rolle = [&](int p) {
      if (param.UskiftetBo != 0 && param.AfdoedPerson == p) return HentBasisTekst(Sprog, 78);
      if ((param.SkiftetBo != 0 || param.UskiftetBo != 0) && param.EfterlevendePerson == p)
        return HentBasisTekst(Sprog, 79);
      return std::string();
    };
    const std::string skifte = BasisTekst76eller77(sd.DodSkifte());
    if (ToPersoner)
      HiPrintNT().AddSection(stedKrop, "LineBelobK1K2", {skifte, rolle(p1), rolle(p2)});
    else
      HiPrintNT().AddSection(stedKrop, "LineBelobK1K2", {skifte, " ", rolle(p1)});
    HiPrintNT().AddSection(stedKrop, "LineBelobK1K2", {BasisTekst73til75(sd.DodSamliv()), " ", " "});
    SkrivTekstLinjeK1K2(kBrgn, Sprog, 20230, "", JaNejTekst(sd.DodGift()), 8);
  }
  if (!ToPersoner && sd.FBegrSkpl()) SkrivTekstLinjeK1K2(kBrgn, Sprog, 20240, "", JaNejTekst(true), 8);
  // One person without a whole year is enough to print the line; the one with a whole year then
  // gets an empty text.
  if (sd.FBegrSkpl() && (!helAar(p1) || !helAar(p2)))
    SkrivLinje(kBrgn, 20357,
               par([&](int p) { return helAar(p) ? std::string() : JaNejTekst(sd.BegrDelAarOmregning(p)); }), 8);
  const auto regnskabFra = static_cast<base::DayNo>(sd.RegnskPerFra());
  // Zero means that no accounting period is given. The period prints only when it starts outside
  // January of the income year: a start on 15 January is left out, one on 1 February or in the
  // year before is shown.
  if (regnskabFra != 0 && (regnskabFra < start || regnskabFra > base::DMYToDayNo(31, 1, tax_calc::IndkomstAar))) {
    const std::string fra = dato(regnskabFra), til = dato(static_cast<base::DayNo>(sd.RegnskPerTil()));
    // The period belongs to the customer and not to a person, so both columns show the same dates.
    SkrivLinje(kBrgn, 20348, {fra, ToPersoner ? fra : ""}, 9);
    SkrivLinje(kBrgn, 20349, {til, ToPersoner ? til : ""}, 9);
  }
  // Yes needs both the matching choice in field 0184 and amounts in the list. As the choice has
  // one value, at most one of the two lines below says yes for a person.
  const auto ordning = [&](int p, int art) {
    return JaNejTekst(b_.SkatRec.Toggle("0184", p) == art &&
                      tax_calc::HusstandHarBeloebIListe(b_.Param, b_.SkatRec, p, false));
  };
  SkrivLinje(kBrgn, 20214, par([&](int p) { return ordning(p, 1); }), 8);
  SkrivLinje(kBrgn, 20215, par([&](int p) { return ordning(p, 2); }), 8);
  TomLinje();
  LukAfsnit();
}

void TPrintDetaljeretSkatteberegning::SkrivVirksomhedsBlok() {
  const auto harBeloeb = [&](int p) { return tax_calc::HusstandHarBeloebIListe(b_.Param, b_.SkatRec, p, false); };
  HiPrintNT().StartBlockProtect();
  // The first argument is the place in the printout, 0 for Person and 1 for the other, not the
  // person number.
  if (harBeloeb(Person)) SkrivVirksomhedsBeloeb(0, 0);
  if (harBeloeb(3 - Person)) SkrivVirksomhedsBeloeb(1, 0);
  HiPrintNT().StopBlockProtect();
}

void TPrintDetaljeretSkatteberegning::SkrivAfsnit114() {
  // The protection is opened and closed outside the test, so the pair matches also when there is
  // no part year; then only a blank line prints.
  HiPrintNT().StartBlockProtect();
  TomLinje();
  if (Delaar()) {
    TomLinje();
    SkrivAfsnitHoved(HentTekst(kSkber, Sprog, 114) + ":");
    bool vist = false;
    using P = tax_calc::ResultatPerson;
    SkrivLinje(kBrgn, 13084, FormaterVaerdi(R1(&P::PersIndkGrundlag), false, 1, vist), 1);
    SkrivLinje(kBrgn, 13047, FormaterVaerdi(R1(&P::KapIndkNetto), false, 1, vist), 1);
    const int p1 = Person, p2 = 3 - Person;
    // Four decimals, because this is a factor: 1.25 would print as a whole number with the
    // amounts' zero decimals.
    SkrivLinje(kBrgn, 13050,
               FormaterBeloebTo(b_.R1[p1].Omregningsfaktor, b_.R1[p2].Omregningsfaktor, 4, false, 1, vist), 1);
    SkrivLinje(kBrgn, 13180, FormaterVaerdi(R1(&P::SkplIndkHel), false, 1, vist), 1);
    TomLinje();
    SkrivAfsnitsBundstreg();
  }
  HiPrintNT().StopBlockProtect();
}

void TPrintDetaljeretSkatteberegning::SkrivBundskat() {
  // The table holds a fraction, so 0.05 becomes 5 per cent. The rate is the same for both persons
  // and fills both columns.
  const double sats = Procent(tax_calc::Skattetabeller().BundskatSats);
  bool vist = false;
  AabnAfsnit(115);
  SkrivLinje(kBrgn, 20433, FormaterBeloebTo(sats, sats, 2, false, 1, vist), 1);
  TomLinje();
  using P = tax_calc::ResultatPerson;
  SkrivLinje(kBrgn, 13084, FormaterVaerdi(R1(&P::PersIndkGrundlag), false, 1, vist), 1);
  // The label depends on the marital status; its number is in kSkber, so SkrivLinje does not
  // translate it.
  SkrivLinje(kSkber, b_.Stamdata.CivilSt() == 1 ? 111 : 110,
             FormaterVaerdi(R1(&P::PositivNettoKapIndk), false, 1, vist), 1);
  for (const LinjeBeskrivelse& l : detaljeret::BundskatLinjer) {
    SkrivLinje(kBrgn, l.nr, FormaterVaerdi(l.vaerdi, l.negativ, l.modus, vist), l.modus);
    SkrivEfter(l.efter);
  }
  // vist has gathered the show tests of the lines above and goes on into the step blocks.
  SkrivTrinBlokke(detaljeret::BundskatTrin, vist);
  SkrivLinje(kBrgn, 13322, FormaterVaerdi(R3(&P::BundSkat), false, 1, vist), 1);
  SkrivDobbeltStreg();
  TomLinje();
  LukAfsnit();
}

// One table serves both sections, and each entry's i126 and i127 flags tell where it belongs.
// Unlike SkrivTabelAfsnit, the section opens even if no amount passed its test.
void TPrintDetaljeretSkatteberegning::SkrivAfsnit126Og127(bool endelig) {
  if (!Gaelder(endelig ? Betingelse::Endelig : Betingelse::Forskud)) return;
  bool vist = false;
  std::vector<std::pair<const LinjeBeskrivelse*, std::pair<std::string, std::string>>> linjer;
  for (const detaljeret::BetaltLinje& bl : detaljeret::BetaltSkat) {
    if (!(endelig ? bl.i127 : bl.i126)) continue;
    const LinjeBeskrivelse& l = bl.linje;
    linjer.emplace_back(&l, l.nr == 0 ? std::pair<std::string, std::string>{}
                                      : FormaterVaerdi(l.vaerdi, l.negativ, l.modus, vist));
  }
  AabnAfsnit(endelig ? 127 : 126);
  for (const auto& [l, t] : linjer) {
    SkrivTabelLinje(*l, t);
    SkrivEfter(l->efter);
  }
  LukAfsnit();
}

// vist is the person number here, not a show flag as in the other methods; it picks the person's
// field amounts, result record and summary entry.
void TPrintDetaljeretSkatteberegning::SkrivAfsnit130(int vist) {
  const auto felt = [&](int kode) {
    return b_.SkatRec.FeltBlok(customer_data::SkatRecType::BeloebBlokAf(kode)).Beloeb(vist, 1);
  };
  // The amounts are formatted without a show test of their own, so the section prints whenever it
  // is called.
  const std::string f559 = FormaterTal(false, 12, felt(559), 0);
  const std::string f754 = FormaterTal(false, 12, felt(754), 2);
  const std::string skat = FormaterTal(false, 12, b_.R3[vist].EndeligSkatUdbytte, 0);
  const std::string iAlt = FormaterTal(false, 12, oversigt3_.EndeligSkatIAlt[vist], 0);
  HiPrintNT().StartBlockProtect();
  TomLinje();
  SkrivFedTekst(HentTekst(kSkber, Sprog, 130) + " - " + HentBasisTekst(Sprog, 72) + " " + std::to_string(vist) + ":");
  SkrivBeloebLinjeK1K2(kBrgn, Sprog, EgetTekstNr(559), "", f559, 1, false);
  TomLinje();
  SkrivBeloebLinje3Koll(kBrgn, Sprog, 17, f754, skat, 1, false);
  SkrivSumStregK2();
  SkrivBeloebLinje3Koll(kBrgn, Sprog, 18946, "", iAlt, 1, false);
  SkrivDobbeltStregK2();
  TomLinje();
  LukAfsnit();
}

// ---- routines

void UdskrivDetaljeretSkatteberegningTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) {
  TPrintDetaljeretSkatteberegning udskrift(hp, opgave.Beregning);
  // Person has to be set before the build, as the head and the sections take their column order
  // from it.
  udskrift.Person = opgave.Person;
  udskrift.OpbygDetaljeret(opgave.Sprog);
}

// The same steps as above, ending in the condensed build.
void UdskrivKoncentreretSkatteberegningTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) {
  TPrintDetaljeretSkatteberegning udskrift(hp, opgave.Beregning);
  udskrift.Person = opgave.Person;
  udskrift.OpbygKoncentreret(opgave.Sprog);
}

}  // namespace quarel::tax_printouts
