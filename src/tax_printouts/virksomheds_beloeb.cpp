/*
 * Turns amounts of the tax record, the result records, the result summary and the derived sums
 * into print strings, and writes them as named sections through HiPrintNT(). The formatting
 * methods work for the current Person, while the business-amount block has a person of its own and
 * so formats its amounts itself. That block picks a table of lines by the person's answer in field
 * 0184, and SkrivVirkSektion prints the table, or drops it whole when it has no amount to show.
 * HentOversigt must run before Oversigt, which reads the copy it leaves in oversigt3_.
 */
#include "tax_printouts/virksomheds_beloeb.h"

#include "base/dates.h"
#include "customer_data/felt_kode.h"
#include "print/prt_glo.h"
#include "tax_calc/checks/amount_predicates.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_forms/results/resultat_vinduer.h"
#include "tax_printouts/aktie_summer.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/stamdata_tekster.h"

namespace quarel::tax_printouts {
namespace {

const std::string kBrgn = "brgn";

// The answers of field 0184. Value 1 has a line table of its own, 2 and 3 share one, and another
// value prints no table.
constexpr std::uint8_t VirksomhedsOrdning = 1, KapitalafkastOrdning = 2, PersonskatteLoven = 3;

// A rule, a double rule followed by a blank, and a blank among the lines of a business section.
constexpr std::int32_t kStreg = 0, kDobbeltstreg = -1, kBlank = -2;

}  // namespace

double ResultatVaerdi(const tax_calc::ResultatPerson& r, std::int32_t postNr) {
  return tax_forms::ResultatPost(r, postNr);
}

// Both comparisons are strict, so a period running exactly from 1 January to 31 December is not a
// part year, while a start on 2 January is. The year comes from the global IndkomstAar, which must
// be set before the call.
bool ErDelaar(const customer_data::StamdataRecType& stamdata, int person) {
  const std::uint16_t foersteDag = static_cast<std::uint16_t>(base::DMYToDayNo(1, 1, tax_calc::IndkomstAar));
  const std::uint16_t sidsteDag = static_cast<std::uint16_t>(base::DMYToDayNo(31, 12, tax_calc::IndkomstAar));
  return stamdata.SkplSlut(person) < sidsteDag || stamdata.SkplStart(person) > foersteDag;
}

// The base class owns the section writer made here, but b and hp are kept as references and must
// outlive this object.
TVirksomhedsBeloeb::TVirksomhedsBeloeb(print::THiPrintNT& hp, tax_calc::Beregning& b)
    : TPrintGlobal(std::make_unique<THiPrintSkriver>(hp)), b_(b), hp_(hp) {}

// The field's whole block goes to the formatter, with Person and column 1 choosing the cell, since
// number kind 20001 may need the other person's amount too.
std::string TVirksomhedsBeloeb::Felt(customer_data::FeltKode kode, bool vend, std::int32_t art) const {
  return FormaterFeltBeloeb(art, b_.SkatRec.FeltBlok(kode), Person, 1, 12, 0, vend);
}

// Reads the record of Person alone, so the undivided-estate rule has no effect here; ResBo is the
// variant that hands over both persons' values.
std::string TVirksomhedsBeloeb::Res(const tax_calc::ResultatRec& r, std::int32_t postNr, bool vend) const {
  return FormaterTal(vend, 12, ResultatVaerdi(r[Person], postNr), 0);
}

std::string TVirksomhedsBeloeb::ResBo(const tax_calc::ResultatRec& r, std::int32_t postNr, bool vend) const {
  return FormaterHelDelBeloeb(kBoRegel, Person, ResultatVaerdi(r[1], postNr), ResultatVaerdi(r[2], postNr), 12, 0,
                              vend);
}

// Both persons' amounts of the line are passed on and art decides which of them show. A text
// number the summary does not know throws, so a wrong number stops the printout instead of
// printing as zero.
std::string TVirksomhedsBeloeb::Oversigt(std::int32_t tekstNr, bool vend, std::int32_t art) const {
  const tax_calc::PersonPar<double>* linje = oversigt3_.Post(tekstNr);
  if (linje == nullptr) throw std::out_of_range("no summary line for text " + std::to_string(tekstNr));
  return FormaterBeloeb2(art, {(*linje)[1], (*linje)[2]}, Person, 1, 12, 0, vend);
}

// Takes the column-1 cells of both persons. With cells 300 and 200 and Person 1, egen gives 300
// whatever the estate; without it the estate rule decides.
std::string TVirksomhedsBeloeb::Sum(int gruppe, bool vend, bool egen) const {
  return FormaterHelDelBeloeb(egen ? kEgetBeloeb : kBoRegel, Person, b_.Summer(gruppe, 1, 1), b_.Summer(gruppe, 2, 1),
                              12, 0, vend);
}

// The vector's order is the order of the lines. Amounts are formatted at the call, so the list
// belongs to the Person of that moment. Entered fields follow the estate rule through Felt, the
// derived sums are the person's own through EgenSum.
std::vector<TVirksomhedsBeloeb::Post> TVirksomhedsBeloeb::AktieFelter1() const {
  namespace a = aktie;
  return {{501, Felt("0501")},
          {502, Felt("0502")},
          {624, Felt("0624")},
          {505, Felt("0505")},
          {503, EgenSum(a::SumPost503)},
          {504, EgenSum(a::SumPost504)},
          {509, EgenSum(a::SumPost509)}};
}

std::vector<TVirksomhedsBeloeb::Post> TVirksomhedsBeloeb::AktieFelter2() const {
  namespace a = aktie;
  return {{310, Felt("0310")},
          {312, Felt("0312")},
          {316, Felt("0316")},
          {313, EgenSum(a::SumPost313)},
          {314, EgenSum(a::SumPost314)}};
}

// The copy holds both persons, so a change of Person needs no new fetch. SkrivVirksomhedsBeloeb
// fetches another summary into a local record and leaves this one untouched.
void TVirksomhedsBeloeb::HentOversigt() { HentBeregning(1, 1, oversigt3_); }

void TVirksomhedsBeloeb::SkrivKommuneBoks(bool luftFoerAdresse) {
  TSektionsSkriver& s = HiPrintNT();
  // Keeps the municipality line and the rate box together on one page. The protection ends before
  // the address, which may therefore land on the next page.
  s.StartBlockProtect();
  TomLinje();
  KommuneNavn = HentKommuneNavn(Person);
  // The name is data, so it is escaped before it joins texts in which codes such as #B switch the
  // type style.
  s.AddSection(stedKrop, "LineKommune", {HentBasisTekst(Sprog, 1) + ":", print::EscapeCodes(KommuneNavn)});
  s.AddSection(stedKrop, "LineBoxK1", {"", HentBasisTekst(Sprog, 51)});
  const auto sats = [&](std::int32_t tekst, double pct) {
    SatsTekst = FormaterTal(false, 12, pct, 2);
    s.AddSection(stedKrop, "LineBoxK2", {"", HentBasisTekst(Sprog, tekst), SatsTekst});
  };
  // With FBegrSkpl set, a single rate line takes the place of the two. SatsTekst is left holding
  // the last rate written, that of HentPct2 or HentBegrPct.
  if (!b_.Stamdata.FBegrSkpl()) {
    sats(53, HentPct1(Person));
    sats(54, HentPct2(Person));
  } else {
    sats(55, HentBegrPct(Person));
  }
  s.AddSection(stedKrop, "LineBoxBundstreg", {" "});
  s.StopBlockProtect();
  if (luftFoerAdresse) TomLinje();
  SkrivAdresse();
}

void TVirksomhedsBeloeb::SkrivOverskriftCenter(const std::string& fil, std::int32_t nr) {
  HiPrintNT().AddSection(stedKrop, "OverskriftCenterGraa", {HentTekst(fil, Sprog, nr), ""});
}

void TVirksomhedsBeloeb::SkrivOverskriftVenstre(const std::string& tekst) {
  HiPrintNT().AddSection(stedKrop, "cAfsnitOvrLeft", {tekst});
}

void TVirksomhedsBeloeb::SkrivDobbeltstreg() {
  HiPrintNT().AddSection(stedKrop, "LineBelobTopstregK2", {" "});
  TomLinjeSmal();
  HiPrintNT().AddSection(stedKrop, "LineBelobTopstregK2", {" "});
}

void TVirksomhedsBeloeb::SkrivStreg(int kolonne) {
  // The cell holding a space marks the column that gets the rule; any kolonne other than 1 means
  // column 2.
  if (kolonne == 1)
    HiPrintNT().AddSection(stedKrop, "LineBelobTopstregK1", {"", " ", ""});
  else
    HiPrintNT().AddSection(stedKrop, "LineBelobTopstregK2", {"", "", " "});
}

void TVirksomhedsBeloeb::SkrivFedTotal(const std::string& fil, std::int32_t nr, const std::string& beloeb) {
  // #B and #b enclose the label only; the amount stands outside the bold codes.
  HiPrintNT().AddSection(stedKrop, "LineBelobK1K2", {"#B" + HentTekst(fil, Sprog, nr) + "#b", "", beloeb});
}

void TVirksomhedsBeloeb::Linje(std::int32_t nr, const std::string& beloeb, int kolonne, bool altid) {
  // Mode 1 prints the line whatever the amount, mode 2 leaves out a zero.
  SkrivBeloebLinje(kBrgn, Sprog, nr, beloeb, altid ? 1 : 2, kolonne);
}

// ---- the business-amount block

void TVirksomhedsBeloeb::SkrivTopstreg() { HiPrintNT().AddSection(stedKrop, "LineBelobTopstregK2", {"", "", " "}); }

// Puts the bold heading on the left and the person's number over amount column 1, then a rule
// beneath, so the amounts that follow stand under the number of the person they belong to.
void TVirksomhedsBeloeb::SkrivKolonneOverskrift(int person, const std::string& overskrift) {
  HiPrintNT().AddSection(stedKrop, "LineBelobK1",
                         {"#B" + overskrift + "#b", HentBasisTekst(Sprog, 72) + " " + std::to_string(person) + " "});
  SkrivTopstreg();
}

// Works for either person without changing Person: hvem 1 gives 3 - Person, so 1 becomes 2 and 2
// becomes 1. Felt, Res and Oversigt are tied to Person and would show the wrong person's amounts
// here, which is why the block has the local formatters fmt and felt.
void TVirksomhedsBeloeb::SkrivVirksomhedsBeloeb(std::uint8_t hvem, std::uint8_t udskrift) {
  const int person = hvem == 0 ? Person : 3 - Person;
  tax_calc::ResultatOversigtRec o{};
  HentBeregning(1, 3, o);
  const auto fmt = [&](const tax_calc::PersonPar<double>& linje, bool vend) {
    // Number kind 20003 keeps each amount the person's own, also where an estate is undivided.
    return FormaterBeloeb2(kEgetBeloeb, {linje[1], linje[2]}, person, 1, 12, 0, vend);
  };
  // The person's amounts of the tax record, with the sign as the summary shows them.
  const auto felt = [&](const char* kode, bool vend) {
    return FormaterTal(vend, 12, b_.SkatRec.Beloeb(customer_data::FeltKode(kode), person, 1), 0);
  };

  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  // A person without such amounts gets neither the section nor the answer lines below. The block
  // protection is opened and closed all the same, so the calls stay paired.
  if (tax_calc::PersonHarBeloebIListe(b_.SkatRec, person, 1, false)) {
    const std::uint8_t ordning = b_.SkatRec.Toggle("0184", person);
    if (ordning == VirksomhedsOrdning) {
      // Each entry is a text number, an amount and whether it prints at zero; the order is the
      // print order. Several amounts leave one part of the statement and enter another with the
      // sign turned: 1000 in field 0432 prints as -1000 under 18010 and as 1000 under 18020.
      // Felt016 does the same under 18016 and 18022, so both entries must change together.
      SkrivVirkSektion({{18101, felt("2001", false), true},     {18003, felt("0473", true)},
                        {18004, felt("0237", false)},           {18005, felt("0246", false)},
                        {18007, felt("0213", false)},           {18107, felt("0308", false)},
                        {18008, felt("0488", true)},            {18108, felt("0296", false)},
                        {18208, felt("0297", false)},           {kStreg, "", false},
                        {18910, fmt(o.Felt910, false), true},   {kBlank, "", false},
                        {18010, felt("0432", true), true},      {18110, felt("0440", true)},
                        {18111, felt("0434", true)},            {18211, felt("0445", true)},
                        {18311, felt("0424", true)},            {18012, felt("0280", false)},
                        {18978, felt("0232", false)},           {18713, felt("0236", false)},
                        {18613, felt("0257", false)},           {18513, felt("0269", false)},
                        {18413, felt("0270", false)},           {18013, felt("0276", false)},
                        {18313, felt("0277", false)},           {18213, felt("0278", false)},
                        {18415, felt("0205", false)},           {18315, felt("0226", false)},
                        {18215, felt("0227", false)},           {18217, felt("0209", false)},
                        {18117, felt("0211", false)},           {18017, felt("0220", false)},
                        {18414, felt("0415", true)},            {18514, felt("0418", true)},
                        {18614, felt("0291", true)},            {18714, felt("0289", true)},
                        {18314, felt("0292", false)},           {18016, fmt(o.Felt016, false)},
                        {kStreg, "", false},                    {18911, fmt(o.Felt911, false), true},
                        {18201, fmt(o.Felt201, true), true},    {kStreg, "", false},
                        {18019, fmt(o.Felt019, false), true},   {kDobbeltstreg, "", false},
                        {18020, felt("0432", false), true},     {18320, felt("0440", false)},
                        {18120, felt("0431", true)},            {18220, fmt(o.Felt220, false)},
                        {18021, felt("0280", true)},            {18321, felt("0415", false)},
                        {18421, felt("0418", false)},           {18221, felt("0292", true)},
                        {18022, fmt(o.Felt016, true)},          {kStreg, "", false},
                        {18023, fmt(o.Felt023, false), true},   {kDobbeltstreg, "", false}},
                       person, udskrift);
    } else if (ordning == KapitalafkastOrdning || ordning == PersonskatteLoven) {
      // Schemes 2 and 3 split the result into two totals, 18912 and 18914, each closed by a double
      // rule. Fields 0237, 0246, 0213, 0308, 0488 and 0297, which scheme 1 places in its opening
      // part, come after the first double rule here.
      SkrivVirkSektion({{18101, felt("2001", false), true},
                        {18003, felt("0473", true)},
                        {18010, felt("0432", true)},
                        {18110, felt("0440", true)},
                        {18414, felt("0415", true)},
                        {18514, felt("0418", true)},
                        {18111, felt("0434", true)},
                        {18211, felt("0445", true)},
                        {18311, felt("0424", true)},
                        {18614, felt("0291", true)},
                        {18714, felt("0289", true)},
                        {18108, felt("0296", false)},
                        {18713, felt("0236", false)},
                        {18613, felt("0257", false)},
                        {18513, felt("0269", false)},
                        {18413, felt("0270", false)},
                        {18013, felt("0276", false)},
                        {18313, felt("0277", false)},
                        {18213, felt("0278", false)},
                        {18415, felt("0205", false)},
                        {18315, felt("0226", false)},
                        {18215, felt("0227", false)},
                        {18217, felt("0209", false)},
                        {18117, felt("0211", false)},
                        {18017, felt("0220", false)},
                        {18016, fmt(o.Felt016, false)},
                        {kStreg, "", false},
                        {18911, fmt(o.Felt911, false), true},
                        {18201, fmt(o.Felt201, true), true},
                        {kStreg, "", false},
                        {18912, fmt(o.VirkPersonligNetto, false), true},
                        {kDobbeltstreg, "", false},
                        {18901, felt("0237", false), true},
                        {18902, felt("0246", false)},
                        {18903, felt("0213", false)},
                        {18906, felt("0308", false)},
                        {18904, felt("0488", true)},
                        {18020, felt("0432", false)},
                        {18320, felt("0440", false)},
                        {18120, felt("0431", true)},
                        {18220, fmt(o.Felt220, false)},
                        {18321, felt("0415", false)},
                        {18421, felt("0418", false)},
                        {18905, felt("0297", false)},
                        {18022, fmt(o.Felt016, true)},
                        {kStreg, "", false},
                        {18914, fmt(o.VirkKapitalIAlt, false), true},
                        {kDobbeltstreg, "", false}},
                       person, udskrift);
    }
    // The two answers are printed whichever scheme applies; under scheme 3 both are no.
    s.AddSection(stedKrop, "LineBelobK1K2",
                 {HentTekst(kBrgn, Sprog, 20214), "", JaNejTekst(ordning == VirksomhedsOrdning)});
    s.AddSection(stedKrop, "LineBelobK1K2",
                 {HentTekst(kBrgn, Sprog, 20215), "", JaNejTekst(ordning == KapitalafkastOrdning)});
    // The field code doubles as the text number, since stoi drops the leading zero: "0874" gives
    // text 874. A new code here therefore needs a "brgn" text of the same number. Mode 2 leaves
    // out the lines that are zero.
    for (const char* kode : {"0874", "0531", "0593", "0598"})
      SkrivBeloebLinje(kBrgn, Sprog, std::stoi(kode),
                       FormaterFeltBeloeb(kEgetBeloeb, b_.SkatRec.FeltBlok(customer_data::FeltKode(kode)), person, 1,
                                          12, 0, false),
                       2, 2);
  }
  s.StopBlockProtect();
}

// Runs through the lines twice, first to learn whether any amount is worth showing, then to print.
// Lines marked altid do not bring the section out by themselves: they print at zero only once
// another amount has made it appear.
void TVirksomhedsBeloeb::SkrivVirkSektion(const std::vector<VirkLinje>& linjer, int person, std::uint8_t udskrift) {
  bool vis = false;
  for (const VirkLinje& l : linjer)
    if (l.tekst > 0) SkalVises(l.beloeb, vis, 2);
  // Leaving before StartBlockProtect keeps the protection calls paired; this pair lies inside the
  // caller's own.
  if (!vis) return;
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  TomLinje();
  // The detailed calculation heads the column with the person's number each time. The two
  // statements get a centred title from their own text file instead, and the person's number only
  // when DodSkifte is 2.
  if (udskrift == 0) {
    SkrivKolonneOverskrift(person, HentTekst("skber", Sprog, 131) + ":");
  } else {
    SkrivOverskriftCenter(udskrift == 1 ? "aaopg" : "foopg", 119);
    TomLinje();
    if (b_.Stamdata.DodSkifte() == 2) SkrivKolonneOverskrift(person, HentTekst("skber", Sprog, 131) + ":");
  }
  for (const VirkLinje& l : linjer) {
    switch (l.tekst) {
      case kStreg: SkrivTopstreg(); break;
      case kDobbeltstreg:
        SkrivDobbeltstreg();
        TomLinje();
        break;
      case kBlank: TomLinje(); break;
      // Real text numbers end up here, with amounts in column 1. A new layout marker needs a value
      // of 0 or less and a case above, or it would be looked up as a text.
      default: SkrivBeloebLinjeK1(kBrgn, Sprog, l.tekst, l.beloeb, l.altid ? 1 : 2, false);
    }
  }
  s.StopBlockProtect();
}

}  // namespace quarel::tax_printouts
