/*
 * Prints the property annex for one person, using the same class for properties in Denmark and for
 * those abroad. The entry routines set the person and the flag before Opbyg, because form number,
 * property filter and box column all depend on them. Opbyg hands ForHverEjendom a filter and a
 * writer, which both read the current property from the shared record ejd_. The writer builds its
 * sections as lists of lines, most of which take their box and field from one table by text
 * number. Zero and absent values are handled as the lines are built, so the section code has few
 * tests of its own.
 */
#include "tax_printouts/forms/ejendom_bilag.h"

#include <vector>

#include "base/numbers.h"
#include "base/texts.h"
#include "customer_data/aaben_kunde.h"
#include "print/prt_glo.h"
#include "print/section_writer.h"
#include "tax_calc/core/calc_context.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/stamdata_tekster.h"

namespace quarel::tax_printouts {

namespace {

namespace ejd = customer_data::ejd;

// The boxes of the two forms and the program's field, by the line's text.
struct EjendomsLinje {
  // The text number is the search key; the two box columns are alternatives chosen by the form,
  // while the field number is the same on both forms.
  std::int32_t tekst;
  const char* rubrikDK;
  const char* rubrikUdland;
  const char* felt;
};

// Each text number has one row. For example, 17813 gives box 177 on the Danish form and box 218 on
// the form for properties abroad, with field 735 on both. A text without a row gets an empty box
// and an empty field, so a new line needs a row here or must set both by hand.
constexpr EjendomsLinje kLinjer[] = {
    {17804, "171", "210", "711"}, {17811, "179", "220", "712"}, {17813, "177", "218", "735"},
    {17815, "181", "226", "732"}, {17817, "187", "232", "733"}, {17855, "199", "244", "737"},
    {17856, "197", "242", "736"}, {17857, "201", "246", "739"}, {17858, "203", "248", "744"},
    {17859, "205", "250", "746"}, {17875, "207", "252", "747"}, {17911, "175", "214", "614"},
    {17912, "173", "213", "615"}, {17913, "172", "212", "616"}, {17914, "193", "238", "621"},
    {17915, "191", "237", "622"}, {17916, "190", "236", "626"}, {17933, "183", "228", "766"},
    {17935, "189", "234", "767"}, {17937, "195", "240", "768"}, {17940, "185", "230", "772"},
};

// A linear search that returns a pointer into the constant table, so the result stays valid for
// the whole run. It is null for an unknown text, which Rubrik and Felt turn into an empty string.
const EjendomsLinje* Find(std::int32_t tekst) {
  for (const EjendomsLinje& l : kLinjer)
    if (l.tekst == tekst) return &l;
  return nullptr;
}

// n picks the cell of a field that has several; fields held per person are read with n = Person,
// the others with the first cell.
double Tal(const customer_data::EjdRecType& r, customer_data::EjdFelt f, int n = 1) { return r.Get<double>(f.Nr(n)); }
std::int32_t Heltal(const customer_data::EjdRecType& r, customer_data::EjdFelt f) {
  return r.Get<std::int32_t>(f.offset);
}
std::uint8_t Byte(const customer_data::EjdRecType& r, customer_data::EjdFelt f) { return r.Get<std::uint8_t>(f.offset); }
base::DayNo Dato(const customer_data::EjdRecType& r, customer_data::EjdFelt f) { return r.Get<std::uint16_t>(f.offset); }

// The non-empty address lines joined by ", ".
std::string Adresse(const customer_data::EjdRecType& r) {
  // The separator is added only when something is already in the result, so blank address lines
  // leave no stray commas: "Vej 1", "", "By" becomes "Vej 1, By". Four blank lines give an empty
  // string.
  std::string ud;
  for (int i = 1; i <= 4; ++i) {
    const std::string linje = base::TrimBlanks(r.GetShortString(ejd::Adresse.Nr(i), ejd::Adresse.MaxTegn()));
    if (linje.empty()) continue;
    ud += (ud.empty() ? "" : ", ") + linje;
  }
  return ud;
}

}  // namespace

// The form number given here is provisional. DanskBilag is set after construction, so Opbyg
// chooses the final number.
TPrintEjendom::TPrintEjendom(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b)
    : TBlanketUdskrift(std::move(skriver), b, "04052") {}

std::string TPrintEjendom::Rubrik(std::int32_t tekst) const {
  const EjendomsLinje* l = Find(tekst);
  return l == nullptr ? std::string() : Dansk() ? l->rubrikDK : l->rubrikUdland;
}

std::string TPrintEjendom::Felt(std::int32_t tekst) {
  const EjendomsLinje* l = Find(tekst);
  return l == nullptr ? std::string() : l->felt;
}

// An absent amount becomes an empty text when zero lines are shown and "0" when they are not; the
// "0" is what gets the line left out. The caller decides through til whether the value counts as
// present.
BlanketLinje TPrintEjendom::Beloeb(std::int32_t tekst, const std::string& vaerdi, bool til) const {
  return {tekst, Rubrik(tekst), til ? vaerdi : VisNulLinjer ? std::string() : std::string("0"), Felt(tekst)};
}

// Unlike Beloeb, an absent value is an empty text in both modes, and the line is marked Altid
// because a text or a date cannot be judged by a zero test.
BlanketLinje TPrintEjendom::Tekst(std::int32_t tekst, const std::string& vaerdi, bool til) const {
  return {tekst, Rubrik(tekst), til ? vaerdi : std::string(), Felt(tekst), 0, BlanketLinje::Art::Altid};
}

void TPrintEjendom::Opbyg(std::uint8_t sprog) {
  SaetSprog(sprog);
  DefinerSideOverskrift();
  DefinerSektioner();
  // Must come before the properties are written, since the type line and the signature pass Fil()
  // on.
  SaetFil(Dansk() ? "04052" : "04053");
  // The run prints either the Danish properties or those abroad.
  ForHverEjendom(ejd_, [this] { return (Byte(ejd_, ejd::Dansk) != 0) == Dansk(); }, [this] { SkrivEjendommen(); });
  Afslut();
}

// Runs once for each property that passes the filter in Opbyg and writes its sections in form
// order. The sections read ejd_ directly, so it must hold the current property throughout.
void TPrintEjendom::SkrivEjendommen() {
  const auto beloeb = [this](double v, std::uint8_t decimaler = 0) { return FormaterTal(false, 12, v, decimaler); };
  // Counts of days and the like: zero counts as absent.
  const auto antal = [&](std::int32_t tekst, double v, std::uint8_t decimaler = 0) {
    // With v = 0 the line counts as absent and follows the rule in Beloeb; with v = 30 the
    // formatted number is passed on. The test is on the raw number, so it does not depend on how
    // zero is formatted.
    return Beloeb(tekst, beloeb(v, decimaler), v != 0);
  };

  SkrivPersonOgEjendom();
  SkrivIdentifikation();
  SkrivAfsnit(151, {Beloeb(17913, beloeb(Tal(ejd_, ejd::EjdBerGrlAktuel))),
                    Beloeb(17912, beloeb(Tal(ejd_, ejd::EjdBerGrl2002))),
                    Beloeb(17911, beloeb(Tal(ejd_, ejd::EjdBerGrl2001)))},
              false, kOverskriftBlank);
  // The share is read from the person's own cell, so two owners of the same property each get
  // their own percentage, with two decimals.
  SkrivAfsnit(152, {Beloeb(17813, beloeb(Tal(ejd_, ejd::Andel, Person), 2))}, true, kOverskriftBlank);
  SkrivAfsnit(153, {Tekst(17811, JaNejTekst(Byte(ejd_, ejd::AnskF) != 0))}, true, kOverskriftBlank);
  if (!Dansk()) SkrivEjendomstype();
  // Purchase and sale share one routine. Only the purchase passes true at the end, which adds the
  // question about moving in later.
  SkrivKoebEllerSalg(155, Byte(ejd_, ejd::Overtaget) != 0, 17815, 17933, Dato(ejd_, ejd::EjerFra),
                     Dato(ejd_, ejd::IndFlytDato), true);
  SkrivKoebEllerSalg(156, Byte(ejd_, ejd::Afstaaet) != 0, 17817, 17935, Dato(ejd_, ejd::EjerTil),
                     Dato(ejd_, ejd::UdFlytDato), false);
  // The total values are printed for type 3. For other types the three lines appear empty under
  // zero lines, and otherwise the section is skipped altogether.
  if (Byte(ejd_, ejd::EjdType) == 3) {
    SkrivAfsnit(157, {Beloeb(17916, beloeb(Tal(ejd_, ejd::EjdSamletVrdAktuel))),
                      Beloeb(17915, beloeb(Tal(ejd_, ejd::EjdSamletVrd2002))),
                      Beloeb(17914, beloeb(Tal(ejd_, ejd::EjdSamletVrd2001)))},
                false, kOverskriftBlank);
  } else if (VisNulLinjer) {
    SkrivAfsnit(157, {Tekst(17916, ""), Tekst(17915, ""), Tekst(17914, "")}, true, kOverskriftBlank);
  }
  SkrivAfsnit(158, {antal(17937, Heltal(ejd_, ejd::UbeboeligDage))}, false, kOverskriftBlank);
  SkrivAfsnit(159, {antal(17856, Heltal(ejd_, ejd::UdlejetDelDage)), antal(17855, Tal(ejd_, ejd::UdlejetDelPct), 2),
                    antal(17857, Heltal(ejd_, ejd::UdlejetHelDage))},
              false, kOverskriftBlank);
  SkrivAfsnit(160, {antal(17858, Tal(ejd_, ejd::ErhvsmDelPct), 2), antal(17859, Heltal(ejd_, ejd::ErhvsmDelDage))},
              false, kOverskriftBlank);
  SkrivAfsnit(161, {antal(17875, Heltal(ejd_, ejd::UdlejetErhDage))}, false, kOverskriftBlank);
  if (!Dansk()) {
    // Text 17832 has no row in kLinjer, so antal returns the line with empty box and field, and
    // both are filled in here before the line is used.
    BlanketLinje skat = antal(17832, Tal(ejd_, ejd::EjdSkatUdl));
    skat.rubrik = "254";
    skat.felt = "910";
    SkrivAfsnit(162, {skat}, false, kOverskriftBlank);
    // The part-year cell of the person in the amount block of the capital income.
    const double kapital = ejd_.Get<double>(ejd::KapitalIndkomst.Nr(2 * (Person - 1) + 1));
    // The cell index 2 * (Person - 1) + 1 gives cell 1 for person 1 and cell 3 for person 2,
    // whereas the tax paid on the next line has one cell per person and is indexed by Person
    // itself.
    SkrivAfsnit(167, {{17947, "425", beloeb(kapital), ""},
                      {17948, "495", beloeb(Tal(ejd_, ejd::BetaltSkatVedrKapIndk, Person)), ""}},
                false, kOverskriftBlank);
    SkrivAfsnit(168, {{17949, "491", beloeb(Tal(ejd_, ejd::Felt672, Person)), "672"},
                      {17950, "492", beloeb(Tal(ejd_, ejd::Felt673, Person)), "673"},
                      {17951, "493", beloeb(Tal(ejd_, ejd::Felt674, Person)), "674"}},
                false, kOverskriftBlank);
  } else {
    HiPrintNT().StartBlockProtect();
    HiPrintNT().AddSection(stedKrop, "UnderskriftSektionFod", {HentTekstNr(164)});
    HiPrintNT().StopBlockProtect();
  }
  SkrivUnderskrift(Fil(), Sprog, "", 29);
}

// The CPR lines and the Danish address are kept together by one block protection, so the start and
// stop calls must stay paired. For a property abroad the address is written by SkrivIdentifikation
// instead.
void TPrintEjendom::SkrivPersonOgEjendom() {
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  SkrivCprLinjer(false);
  if (Dansk()) {
    s.AddSection(stedKrop, "cAfsnitOvrTekstRbXxFelt", {HentTekstNr(102), " ", " ", " "});
    s.AddSection(stedKrop, "LineMindreSkrift", {" ", print::EscapeCodes(Adresse(ejd_))});
    std::uint16_t komNr = ejd_.Get<std::uint16_t>(ejd::KommuneNr.offset);
    const std::string navn = HentEjendomPostNrBy(ejd_, komNr);
    s.AddSection(stedKrop, "LineMindreSkriftDK",
                 {" ", HentTekstNr(103) + ":", std::to_string(komNr), print::EscapeCodes(navn)});
  }
  s.StopBlockProtect();
}

void TPrintEjendom::SkrivIdentifikation() {
  const std::uint16_t komNr = ejd_.Get<std::uint16_t>(ejd::KommuneNr.offset);
  const std::string nummer = ejd_.GetShortString(ejd::EjendomsNr.offset, ejd::EjendomsNr.MaxTegn());
  // Municipality 101 and number "12345" give "101 12345"; municipality 0 leaves the property
  // number alone, without a leading zero or blank.
  const std::string ident = print::EscapeCodes(komNr > 0 ? std::to_string(komNr) + " " + nummer : nummer);
  if (Dansk()) {
    SkrivAfsnit(150, {Tekst(17804, ident)}, true, kOverskriftBlank);
    return;
  }
  // Only the low byte counts as the country number, which also makes the cast below lossless.
  // Numbers above 1 are looked up as country names; 0 and 1 fall back to the country text stored
  // on the property.
  const std::int32_t landId = ejd_.Get<std::int32_t>(ejd::Landid.offset) & 0xFF;
  const std::string land =
      landId > 1 ? HentLandeTekst(static_cast<std::uint8_t>(landId))
                 : ejd_.GetShortString(ejd::Land.offset, ejd::Land.MaxTegn());
  // Address and country are not single values but extra text, so the value stays empty and the
  // text goes in the list at the end. Both lines belong to box 211 but to different fields.
  BlanketLinje adresse{17807, "211", "", "703", 0, BlanketLinje::Art::Altid, {Adresse(ejd_)}};
  BlanketLinje landLinje{17826, "211", "", "105", 0, BlanketLinje::Art::Altid, {land}};
  SkrivAfsnit(166, {Tekst(17804, ident), adresse, landLinje}, true, kOverskriftBlank);
}

// Turns the type code into a text number. An unknown code leaves nr at 0, which prints the line
// with an empty answer instead of dropping it.
void TPrintEjendom::SkrivEjendomstype() {
  const std::uint8_t type = Byte(ejd_, ejd::EjdType);
  const std::uint8_t boliger = Byte(ejd_, ejd::AntalEjerBolVrd);
  std::int32_t nr = 0;
  switch (type) {
    case 2: nr = 201; break;
    case 5: nr = 203; break;
    // Type 3 also depends on the number of dwellings: 2 gives text 204, 1 gives text 205, and any
    // other number leaves the answer empty.
    case 3: nr = boliger == 2 ? 204 : boliger == 1 ? 205 : 0; break;
    case 4: nr = 207; break;
    case 6: nr = 208; break;
    case 7: nr = 209; break;
    default: break;
  }
  TSektionsSkriver& s = HiPrintNT();
  s.StartBlockProtect();
  TomLinje();
  SkrivAfsnitOverskrift4(HentTekstNr(154) + ":", kOverskriftBlank);
  SkrivTekstFeltLinje(Fil(), Sprog, 17896, "222", nr == 0 ? std::string() : HentTekstNr(nr), "705", 0);
  s.AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  s.StopBlockProtect();
}

void TPrintEjendom::SkrivKoebEllerSalg(std::int32_t overskrift, bool sket, std::int32_t datoTekst,
                                       std::int32_t flytTekst, base::DayNo ejerDato, base::DayNo flytDato,
                                       bool medFlytSvar) {
  // Without a purchase or sale the section is of interest only when zero lines are shown; from
  // here on, sket being false means an empty form section.
  if (!sket && !VisNulLinjer) return;
  std::vector<BlanketLinje> linjer = {Tekst(datoTekst, Formater.DatoTekst(ejerDato), sket)};
  // A moving date earns its own line only when it is set and differs from the ownership date.
  // Ownership and moving on the same day therefore give a single date line.
  const bool andenDato = flytDato != 0 && flytDato != ejerDato;
  if (sket && andenDato)
    linjer.push_back(Tekst(flytTekst, Formater.DatoTekst(flytDato)));
  else if (!sket && !andenDato)
    linjer.push_back(Tekst(flytTekst, ""));
  if (medFlytSvar) {
    // The answer is yes only for a moving date after the end of the accounting period. A missing
    // date is 0 and gives no.
    const bool senere = flytDato != 0 && flytDato > b_.Stamdata.RegnskPerTil();
    linjer.push_back(Tekst(17940, JaNejTekst(senere), sket));
  }
  SkrivAfsnit(overskrift, linjer, true, kOverskriftBlank);
}

namespace {

// Person and DanskBilag must be set before Opbyg, which reads the flag for both form number and
// filter. The flag defaults to the Danish form, so forgetting it would print the wrong set of
// properties.
void UdskrivEjendom(const UdskriftsOpgave& opgave, print::THiPrintNT& hp, std::uint8_t dansk) {
  TilfoejSidehovedOgFod(hp, opgave.Sprog);
  TPrintEjendom udskrift(std::make_unique<THiPrintSkriver>(hp), opgave.Beregning);
  udskrift.Person = opgave.Person;
  udskrift.DanskBilag = dansk;
  udskrift.Opbyg(opgave.Sprog);
}

}  // namespace

void UdskrivEjendomDansk(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) { UdskrivEjendom(opgave, hp, 1); }
void UdskrivEjendomUdland(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) { UdskrivEjendom(opgave, hp, 0); }

}  // namespace quarel::tax_printouts
