/*
 * Supplies the sections that several return forms share, on top of TBlanketUdskrift. Begynd opens
 * the form and loads the summary into oversigt_, which OversigtBeloeb and derived forms read
 * later, so it has to run first. The section routines build lists of lines from the customer's
 * records and pass them to SkrivAfsnit, while DelaarsDatoer returns its lines to the caller. In
 * the business annex, answers that depend on a leading question are left empty, not printed as no,
 * when that question does not open them.
 */
#include "tax_printouts/forms/selvangivelse_afsnit.h"

#include "base/dates.h"
#include "base/numbers.h"
#include "base/texts.h"
#include "customer_data/aaben_kunde.h"
#include "print/prt_glo.h"
#include "tax_calc/checks/amount_predicates.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_printouts/stamdata_tekster.h"

namespace quarel::tax_printouts {

namespace {

constexpr FeltLinje kVirkBeloeb[] = {  // 132
    {641, "320"}, {643, "321"}, {645, "322"}, {647, "323"}, {648, "324"}, {652, "325"}, {654, "326"}, {660, "327"},
    {662, "328"}, {631, "329"}, {633, "330"}, {634, "331"}, {635, "332"}, {666, "333"}, {667, "334"}, {669, "335"},
};
constexpr FeltLinje kVirkOphoer[] = {  // 133, after the line of 0676 and its answers
    {680, "351"}, {681, "352"}, {683, "353"}, {688, "354"}, {689, "355"}, {690, "356"}, {684, "357"}, {685, "358"}, {686, "359"},
};

// "00000000" and its relatives are what a business number holds before the user gives one.
bool ErTomtNummer(const std::string& nummer) {
  const std::string t = base::TrimBlanks(nummer);
  return t.empty() || t == "00000000" || t == "00-00-00-00" || t == "-  -  -";
}


}  // namespace

TSelvangivelseAfsnit::TSelvangivelseAfsnit(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b,
                                           std::string fil)
    : TBlanketUdskrift(std::move(skriver), b, std::move(fil)) {}

void TSelvangivelseAfsnit::Begynd(std::uint8_t sprog) {
  SaetSprog(sprog);
  DefinerSideOverskrift();
  DefinerSektioner();
  SkrivSideOverskrift(Fil(), 100);
  HentBeregninger(b_);
  HentBeregning(1, 1, oversigt_);
}

std::string TSelvangivelseAfsnit::OversigtBeloeb(const tax_calc::PersonPar<double>& par) const {
  return FormaterBeloeb2(20001, par.v, Person, 1, 12, 0, false);
}

bool TSelvangivelseAfsnit::MedVirksomhedsfelter() const {
  return tax_calc::HusstandHarBeloebIListe(b_.Param, b_.SkatRec, Person, true) || VisNulLinjer;
}

void TSelvangivelseAfsnit::SkrivOphoer() {
  // The field holds an amount, but the line asks a yes/no question. An amount of 5000 gives yes
  // and is inserted in the line; 0 or less gives no and an empty insertion.
  const double beloeb = b_.SkatRec.Beloeb("1023", Person, 1);
  BlanketLinje linje = Altid(1023, "71", JaNejTekst(beloeb > 0), "131");
  linje.indsaet = {beloeb > 0 ? base::FormatReal(0, 0, false, beloeb) : std::string()};
  SkrivAfsnit(126, {linje}, true);
}

void TSelvangivelseAfsnit::SkrivEjendom() {
  std::vector<BlanketLinje> linjer;
  // A blank answer differs from a no: a no is printed only for a person who has property that does
  // not meet the question.
  if (tax_calc::HarEjendom(b_, Person, 0, 0)) {
    linjer = {Altid(3013, "166", JaNejTekst(tax_calc::HarEjendom(b_, Person, 0, 3)), "129"),
              Altid(3014, "167", JaNejTekst(tax_calc::HarEjendom(b_, Person, 0, 2)), "130")};
  } else {
    linjer = {{3013, "166", " ", "129"}, {3014, "167", " ", "130"}};
  }
  SkrivAfsnit(118, linjer, true, kOverskriftBlank);
}

void TSelvangivelseAfsnit::SkrivVirksomheder() {
  std::int32_t antal = 0;
  if (!customer_data::HarVirkRegnskObj(antal)) return;
  const int anden = 3 - Person;
  const bool uskiftet = b_.Param.UskiftetBo != 0;
  customer_data::VirkRegnskRecType rec;
  std::vector<std::int32_t> udvalgte;
  // Records are numbered from 1. The choice is completed before anything is printed, so that an
  // empty one can fall back on record 1. With the person's amounts in records 1 and 3 of 3,
  // udvalgte becomes {1, 3}.
  for (std::int32_t n = 1; n <= antal; ++n) {
    customer_data::HentVirkRegnskRecord(n, rec);
    if (customer_data::HarPersonBeloeb(Person, rec) || (uskiftet && customer_data::HarPersonBeloeb(anden, rec)))
      udvalgte.push_back(n);
  }
  if (udvalgte.empty() && VisNulLinjer) udvalgte.push_back(1);
  for (std::int32_t n : udvalgte) {
    // The first loop reused rec for every record, so each chosen one has to be fetched again.
    customer_data::HentVirkRegnskRecord(n, rec);
    SkrivVirksomhed(rec);
  }
}

void TSelvangivelseAfsnit::SkrivVirksomhed(const customer_data::VirkRegnskRecType& rec) {
  using customer_data::VirkRegnskParVaerdi;
  const auto flag = [&](const char* kode) { return VirkRegnskParVaerdi(rec, kode, Person) != 0; };
  // When med is false the line is kept but its text is empty, so a flag still set in the record
  // does not show.
  const auto svar = [&](std::int32_t nr, bool med, bool ja) { return Altid(nr, kBlankRubrik3, med ? JaNejTekst(ja) : "", kBlankRubrik3); };

  const std::string nummer = rec.Nummer(Person);
  std::string nummerTekst = print::EscapeCodes(nummer);
  // The person's CPR number replaces an unfilled number only if this person has amounts in the
  // record. A record chosen for the other spouse's amounts gets a blank.
  if (ErTomtNummer(nummer)) nummerTekst = customer_data::HarPersonBeloeb(Person, rec) ? HentCprNrTekst(Person) : " ";
  const bool med603 = flag("0603");
  SkrivAfsnit(130,
              {Altid(602, "300", nummerTekst, "602"), Altid(603, "301", JaNejTekst(med603), "603"),
               Altid(604, "302", "", "604"), svar(1604, med603, flag("1604")), svar(2604, med603, flag("2604")),
               svar(3604, med603, flag("3604"))},
              true, kOverskriftTom);

  const std::uint8_t kode607 = VirkRegnskParVaerdi(rec, "0607", Person);
  const bool med607 = kode607 == 2;
  // 607 is a code and not a flag: only the value 2 opens the answers below it. 3609 is derived
  // from two others and is yes when both 1609 and 2609 are no.
  SkrivAfsnit(131,
              {Altid(607, "303", NejJaTekst(kode607), "607"), Altid(608, "304", "", "608"),
               svar(1608, med607, flag("1608")), svar(2608, med607, flag("2608")), svar(3608, med607, flag("3608")),
               svar(4608, med607, flag("4608")), Altid(609, "305", "", "609"), svar(1609, med607, flag("1609")),
               svar(2609, med607, flag("2609")), svar(3609, med607, !flag("1609") && !flag("2609")),
               Altid(612, "306", "", "612"), svar(1612, med607, flag("1612")), svar(2612, med607, flag("2612")),
               svar(3612, med607, flag("3612"))},
              true, kOverskriftTom);

  const auto beloeb = [&](int nr) {
    // Pads the number to the four-digit field code, so 641 becomes "0641". It must have at most
    // four digits, because the count of zeros is unsigned.
    const std::string kode = std::string(4 - std::to_string(nr).size(), '0') + std::to_string(nr);
    // The search ends only at a match, so each number used must occur in kVirkRegnskBeloebFelter.
    // Its position there is also the index of the block in the amount area, so list and record
    // must keep the same order.
    std::size_t i = 0;
    while (customer_data::kVirkRegnskBeloebFelter[i] != kode) ++i;
    const auto blok = customer_data::ConstBlokIOmraade(
        std::span<const std::uint8_t>(rec.Bytes()).subspan(customer_data::VirkRegnskRecType::kFoersteBeloeb), i);
    return FormaterFeltBeloeb(20001, blok, Person, 1, 12, 0, false);
  };
  SkrivAfsnit(132, Linjer(kVirkBeloeb, beloeb));

  const bool ophoer = customer_data::VirkRegnskBeloeb(rec, "0676", Person) > 0;
  std::vector<BlanketLinje> linjer = {{676, "350", beloeb(676), "676"}};
  for (const char* svarKode : {"1676", "2676", "3676", "4676"})
    linjer.push_back(svar(std::stoi(svarKode), ophoer, flag(svarKode)));
  Tilfoej(linjer, Linjer(kVirkOphoer, beloeb));
  SkrivAfsnit(133, linjer, ophoer);

  SkrivAfsnit(134, {Altid(697, "380", NejJaTekst(VirkRegnskParVaerdi(rec, "0697", Person)), "697")}, true,
              kOverskriftTom);
}

std::vector<BlanketLinje> TSelvangivelseAfsnit::DelaarsDatoer() {
  const customer_data::StamdataRecType& sd = b_.Stamdata;
  const base::DayNo start = sd.SkplStart(Person), slut = sd.SkplSlut(Person);
  // A period that covers the income year or more gives no lines. One from 1 April to 31 December
  // fails the first comparison and gives both dates, including the one at the year's end.
  if (start <= base::DMYToDayNo(1, 1, tax_calc::IndkomstAar) && slut >= base::DMYToDayNo(31, 12, tax_calc::IndkomstAar))
    return {};
  return {Altid(20231, " ", Formater.DatoTekst(start), " "), Altid(20232, " ", Formater.DatoTekst(slut), " ")};
}

}  // namespace quarel::tax_printouts
