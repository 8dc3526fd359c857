/*
 * Lays out the net-salary result as named print sections and sends them to the preview or the
 * printer. UdskrivNettoloen sets up the print run and Opbyg fills the section writer: language and
 * styles first, then names and addresses, then three groups of figures. A group heading is held
 * back until a figure line under it is written, and rules above amounts are requested through two
 * flags that the next written line uses up. Opbyg settles once which persons are shown, and both
 * head and body follow that.
 */
#include "tax_printouts/udskriv_nettoloen.h"

#include <memory>

#include "base/postal_data.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "print/engine_context.h"
#include "print/prt_glo.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/stamdata_tekster.h"
#include "tax_printouts/udskriv_valgte.h"

namespace quarel::tax_printouts {
namespace {

const std::string kNetto = "Netto";
constexpr const char* kNettoFejl = "Der er opstået en fejl i.f.m. udskrivning af \"nettolønsberegning\". ";

print::TPrtFont Times10(std::uint8_t stil = 0) { return {"Times New Roman", 10, stil}; }
constexpr std::uint8_t kFed = 1;
constexpr std::uint8_t kV = 0, kH = 2;

// One row of the style table. The per-cell lists may be shorter than celler: TabelLinie has four
// cells but two justification entries, one for the label and one for the amounts.
struct Stil {
  const char* navn;
  std::int32_t celler;
  std::vector<double> bredder;
  std::vector<std::uint8_t> justering;
  bool fed;
  std::vector<bool> autoBredde;
  std::vector<std::int32_t> top, bund;
  std::vector<bool> ombryd, klip;
};

// The label column, person 1's amount, a gap of 0.1 and person 2's amount.
const std::vector<double> kKolonner{6.0, 2.5, 0.1, 2.5};
const std::vector<std::uint8_t> kJustering{kV, kH};
const std::vector<bool> kFoerste{true, false};

// The names are the keys passed to AddSection, so a renamed row needs its callers changed too.
// HeaderTekstMedTop2 has only two columns: its 8.6 is 6.0 + 2.5 + 0.1 from kKolonner, which puts
// the heading over the fourth column of the table lines.
const Stil kStile[] = {
    {"NavneLinie", 3, {7.0}, {kV}, false, {false, true, false}, {0}, {0}, {false}, {true}},
    {"HeaderTekst1Sojle", 1, {15.0}, {kV}, false, {true}, {0}, {0}, {true}, {false}},
    {"HeaderTekstMedTop1", 4, kKolonner, kJustering, true, kFoerste, {1}, {0, 2, 0, 2}, {false}, {true}},
    {"HeaderTekstMedTop2", 2, {8.6, 2.5}, kJustering, true, kFoerste, {1}, {0, 1}, {false}, {true}},
    {"HeaderTekstMedBund", 4, kKolonner, kJustering, true, kFoerste, {0}, {1}, {false}, {true}},
    {"TabelLinie", 4, kKolonner, kJustering, false, kFoerste, {0}, {0}, kFoerste, {true}},
    {"TabelLinieAarSumUdenPunktSoejle3", 4, kKolonner, kJustering, false, kFoerste, {0, 0, 2}, {0}, kFoerste, {true}},
    {"TabelLinieAarSumUdenPunktSoejle2og3", 4, kKolonner, kJustering, false, kFoerste, {0, 2, 0, 2}, {0}, kFoerste,
     {true}},
};

}  // namespace

// The base writes through a THiPrintSkriver around hp, and hp_ keeps the same object for the page
// head and foot. It is held by reference, so hp must outlive the printout.
TNettoLon::TNettoLon(print::THiPrintNT& hp) : TPrintGlobal(std::make_unique<THiPrintSkriver>(hp)), hp_(hp) {}

// Language, styles and the two person flags must be in place before SkrivHoved: texts are looked
// up by Sprog, sections by style name, and the layout depends on who is shown.
void TNettoLon::Opbyg(std::uint8_t sprog, const NettoUdskriftData& data) {
  SaetSprog(sprog);
  data_ = data;
  DefinerSideOverskrift();
  DefinerStile();
  person1Vises_ = !data_.Udelukket[0];
  person2Vises_ = !data_.Udelukket[1];
  SkrivHoved();
  SkrivIndhold();
  Afslut();
}

void TNettoLon::DefinerStile() {
  for (const Stil& s : kStile) {
    SektionsDefinition d;
    d.Navn = s.navn;
    d.Celler = s.celler;
    d.Hoejde = 0.5;
    d.Bredder = s.bredder;
    d.Justering = s.justering;
    d.Skrifter = {Times10(s.fed ? kFed : 0)};
    d.AutoBredde = s.autoBredde;
    d.Top = s.top;
    d.Bund = s.bund;
    d.Venstre = {0};
    d.Hoejre = {0};
    HiPrintNT().DefineSection(d);
    HiPrintNT().SetSectionCellFormatsShort(s.navn, {s.ombryd, s.klip, {HvidFarve}, {0.0}, {0.2}});
  }
}

std::string TNettoLon::Tekst(std::int32_t nr) { return HentTekst(kNetto, Sprog, nr); }

std::string TNettoLon::Beloeb(double beloeb) const { return FormaterTal(false, 15, beloeb, 0); }

// ---- page head

void TNettoLon::SkrivHoved() {
  TilfoejSidehovedOgFod(hp_, Sprog);
  SkrivSideOverskrift(kNetto, 100);
  HiPrintNT().AddBlankSection(stedKropNyTabel, 0.2);
  HiPrintNT().AddSection(stedKrop, "HeaderTekst1Sojle", {Tekst(115)});
  HiPrintNT().AddBlankSection(stedKrop, 0.1);
  if (person1Vises_ && person2Vises_) {
    SkrivParBlok();
    return;
  }
  if (person1Vises_) SkrivPersonBlok(1);
  HiPrintNT().AddBlankSection(stedKrop, 0.5);
  if (person2Vises_) SkrivPersonBlok(2);
}

namespace {

// Names and addresses are data: a "#" in them prints as written.
std::vector<std::string> Navn(const std::string& tekst) { return {print::EscapeCodes(tekst)}; }

std::vector<std::string> AdresseLinjer(int person) {
  std::vector<std::string> linjer;
  for (const std::string& l : {HentAdresselinje1(person), HentAdresselinje2(person), HentAdresselinje3(person),
                               HentAdresselinje4(person)})
    if (!l.empty()) linjer.push_back(l);
  if (customer_data::Omraader().stamdata.PostNr(person) != 0) linjer.push_back(HentPostNrByLinje(person));
  return linjer;
}

}  // namespace

void TNettoLon::SkrivPersonBlok(int person) {
  HiPrintNT().AddSection(stedKrop, "NavneLinie", Navn(HentPersonNavnTilUdskrift(person)));
  for (const std::string& l : AdresseLinjer(person)) HiPrintNT().AddSection(stedKrop, "NavneLinie", Navn(l));
  HiPrintNT().AddSection(stedKrop, "NavneLinie", Navn(HentBasisTekst(Sprog, 1) + ": " + HentSkatteKommuneNavn(person)));
}

// With a shared address both names come first, then person 1's address once and the municipality
// of person 2. Otherwise name, address and municipality follow for one person and then the other.
void TNettoLon::SkrivParBlok() {
  const bool sammeAdresse = customer_data::Omraader().stamdata.SammeAdrSom1();
  const auto kommune = [this](int p) {
    HiPrintNT().AddSection(stedKrop, "NavneLinie", Navn(HentBasisTekst(Sprog, 1) + ": " + HentSkatteKommuneNavn(p)));
  };
  HiPrintNT().AddSection(stedKrop, "NavneLinie", Navn(HentPersonNavnTilUdskrift(1)));
  if (!sammeAdresse) {
    for (const std::string& l : AdresseLinjer(1)) HiPrintNT().AddSection(stedKrop, "NavneLinie", Navn(l));
    kommune(1);
  }
  HiPrintNT().AddSection(stedKrop, "NavneLinie", Navn(HentPersonNavnTilUdskrift(2)));
  for (const std::string& l : AdresseLinjer(sammeAdresse ? 1 : 2))
    HiPrintNT().AddSection(stedKrop, "NavneLinie", Navn(l));
  kommune(2);
}

// ---- body

std::vector<std::string> TNettoLon::PersonCeller(const std::string& etiket, const std::string& p1,
                                                 const std::string& p2) const {
  // Both forms return four cells to fit the four-column styles. For "Ja" and "Nej" with person 2
  // alone the result is the label, "", "" and "Nej".
  if (person1Vises_ && person2Vises_) return {etiket, p1, "", p2};
  return {etiket, "", "", person1Vises_ ? p1 : p2};
}

void TNettoLon::SaetOverskrift(std::int32_t nr) {
  overskrift_ = Tekst(nr) + ":";
  overskriftVenter_ = true;
}

void TNettoLon::SkrivVentendeOverskrift() {
  if (!overskriftVenter_) return;
  overskriftVenter_ = false;
  HiPrintNT().AddBlankSection(stedKrop, 0.5);
  const std::string person = HentBasisTekst(Sprog, 72) + " ";
  if (person1Vises_ && person2Vises_)
    HiPrintNT().AddSection(stedKrop, "HeaderTekstMedTop1", {overskrift_, person + "1", "", person + "2"});
  else
    HiPrintNT().AddSection(stedKrop, "HeaderTekstMedTop2", {overskrift_, person + (person1Vises_ ? "1" : "2")});
  HiPrintNT().AddBlankSection(stedKrop, 0.1);
}

// A line left out returns before the heading and the rule flags are touched, so both stay pending
// for the next line.
void TNettoLon::SkrivLinje(std::int32_t nr, bool udeladNul, double p1, double p2) {
  if (udeladNul && p1 == 0 && p2 == 0) return;
  SkrivVentendeOverskrift();
  std::string stil = "TabelLinie";
  // Two rules need two visible amounts. With one person the amount is in the last cell, so the
  // Soejle3 style is used even when both flags are set.
  if (soejle2Streg_ && soejle3Streg_ && person1Vises_ && person2Vises_)
    stil = "TabelLinieAarSumUdenPunktSoejle2og3";
  else if (soejle2Streg_ || soejle3Streg_)
    stil = "TabelLinieAarSumUdenPunktSoejle3";
  soejle2Streg_ = soejle3Streg_ = false;
  HiPrintNT().AddSection(stedKrop, stil, PersonCeller(Tekst(nr), Beloeb(p1), Beloeb(p2)));
}

// Unlike SkrivLinje this writes no pending heading and leaves the rule flags alone, so a group
// must start with a SkrivLinje call that cannot be left out.
void TNettoLon::SkrivTekstCeller(std::int32_t nr, const std::string& p1, const std::string& p2) {
  HiPrintNT().AddSection(stedKrop, "TabelLinie", PersonCeller(Tekst(nr), p1, p2));
}

void TNettoLon::SkrivIndhold() {
  const auto& o = data_.Print.Oensker;
  const auto& s = data_.Print.NettoSkatter;
  const auto& r = data_.Resultater;
  // Kept Danish in the English printout too.
  const auto jaNej = [](std::uint8_t ja) { return std::string(ja != 0 ? "Ja" : "Nej"); };
  const auto rulerBegge = [this] { soejle2Streg_ = soejle3Streg_ = true; };
  try {
    SaetOverskrift(116);
    SkrivLinje(101, false, o[0].Udbetaling, o[1].Udbetaling);
    SkrivTekstCeller(102, jaNej(o[0].AM), jaNej(o[1].AM));
    SkrivTekstCeller(103, jaNej(o[0].Tekniker), jaNej(o[1].Tekniker));
    SaetOverskrift(117);
    SkrivLinje(104, false, s[0].PersonligIndkomst, s[1].PersonligIndkomst);
    SkrivLinje(105, false, s[0].Kapitalindkomst, s[1].Kapitalindkomst);
    SkrivLinje(106, true, s[0].Fradrag, s[1].Fradrag);
    rulerBegge();
    SkrivLinje(107, false, s[0].Beregnet, s[1].Beregnet);
    rulerBegge();
    SkrivLinje(108, true, s[0].Felt0537, s[1].Felt0537);
    // A line left out keeps its rules away from the next one.
    soejle2Streg_ = soejle3Streg_ = false;
    // Text 109 is printed with empty amount cells when HarPersonEjendom holds for person 1 or 2.
    if (customer_data::HarPersonEjendom(1, 0) || customer_data::HarPersonEjendom(2, 0)) SkrivTekstCeller(109, "", "");
    SaetOverskrift(118);
    // The results are four per person, so the same figure for person 2 lies four places on: r[1]
    // pairs with r[5].
    SkrivLinje(110, false, r[0], r[4]);
    SkrivLinje(111, false, r[1], r[5]);
    rulerBegge();
    SkrivLinje(113, false, r[2], r[6]);
    rulerBegge();
    SkrivLinje(114, false, r[3], r[7]);
    // A blank row whose bottom border closes the table.
    HiPrintNT().AddSection(stedKrop, "HeaderTekstMedBund", {" ", " ", " ", " "});
  } catch (...) {
    // The busy state is lifted before the message is shown, and the exception goes on to the
    // caller after it.
    platform::UserInteraction& ui = platform::userInteraction();
    ui.setBusy(false);
    ui.showMessage(platform::MessageKind::Error, platform::applicationTitle(), kNettoFejl);
    throw;
  }
}

// ---- the print buttons

NettoUdskriftData NettoUdskriftFraModel(const tax_forms::NettoloenModel& model) {
  return {model.Resultater(), model.PrintData(), {!model.PersonAaben(1), !model.PersonAaben(2)}};
}

// hp is declared before the form and the printout that use it, so it is destroyed last. The form
// gets the section writer after Opbyg has filled it and before printing starts.
void UdskrivNettoloen(const NettoUdskriftData& data, std::uint8_t sprog, bool tilPrinter) {
  TUdskriftsKoersel& koersel = UdskriftsKoersel();
  print::THiPrintNT hp;
  // A null preview is passed for a direct print, and also when no Visning callback is set.
  TFormPrint form(tilPrinter || !koersel.Visning ? nullptr : koersel.Visning());
  TAktuelFormPrint aktuel(form);
  TNettoLon netto(hp);
  netto.Opbyg(sprog, data);
  form.SaetSektionsSkriver(hp);
  form.ProgPrint.Title = "Nettoløn";
  if (tilPrinter)
    form.Print();
  else
    form.PreviewAndPrint();
}

std::function<void(std::uint8_t, const tax_forms::NettoloenModel&)> NettoloenUdskrivning() {
  return [](std::uint8_t sprog, const tax_forms::NettoloenModel& model) {
    UdskrivNettoloen(NettoUdskriftFraModel(model), sprog);
  };
}

}  // namespace quarel::tax_printouts
