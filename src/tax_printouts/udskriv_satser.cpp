/*
 * Prints the persons' own tax rates followed by the income year's rates and limits, read from the
 * calculation's tables. Opbyg settles whether there are two persons, defines the sections and runs
 * the SkrivAfsnit methods, which pass their lines as lambdas to Afsnit for a common frame. Year
 * values come through Aar at one fixed index, are turned into text by Sats, Procent or Beloeb and
 * end in Linje. Person has to be set before Opbyg.
 */
#include "tax_printouts/udskriv_satser.h"

#include "customer_data/work_areas.h"
#include "print/prt_glo.h"
#include "tax_calc/checks/consistency_checks.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/run/run_tables.h"
#include "tax_calc/tables/estate_tables.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/stamdata_tekster.h"

namespace quarel::tax_printouts {
namespace {

const std::string kSats = "sats";
// The printout shows the entry the calculation uses.
constexpr std::uint8_t kAar = tax_calc::AarIndeks(tax_calc::IndkomstAar);

// One index serves all the year tables, so the printed values belong to the same income year.
double Aar(const tax_calc::AarsTabel& t) { return t.VedIndeks(kAar); }

}  // namespace

// b and hp are kept by reference and must outlive the object; the year tables are read while the
// lines are written.
TPrintSatser::TPrintSatser(print::THiPrintNT& hp, const tax_calc::Beregning& b)
    : TPrintGlobal(std::make_unique<THiPrintSkriver>(hp)), hp_(hp), b_(b) {}

void TPrintSatser::Opbyg(std::uint8_t sprog) {
  const std::uint8_t civil = customer_data::Omraader().stamdata.CivilSt();
  // CivilSt 1 and 3 count as two persons, other values as one.
  beggePersoner_ = civil == 1 || civil == 3;
  SaetSprog(sprog);
  TilfoejSidehovedOgFod(hp_, sprog);
  DefinerSideOverskrift();
  DefinerSektioner();
  SkrivSideOverskrift(kSats, 100);
  SkrivAfsnit();
  Afslut();
}

// The order of the calls is the order on paper. The numbers are those of the heading texts, and
// there is no 106 among them.
void TPrintSatser::SkrivAfsnit() {
  SkrivAfsnit101();
  SkrivAfsnit102();
  SkrivAfsnit103();
  SkrivAfsnit104();
  SkrivAfsnit105();
  SkrivAfsnit107();
  SkrivAfsnit108();
  SkrivAfsnit109();
}

// linjer runs between the start and the end of the block protection, so it must write its sections
// at once. The template can be defined here because its uses are in this file.
template <class Linjer>
void TPrintSatser::Afsnit(std::int32_t nr, Linjer linjer) {
  HiPrintNT().StartBlockProtect();
  TomLinje();
  SkrivFedOverskrift(HentTekst(kSats, Sprog, nr) + ":");
  linjer();
  TomLinje();
  HiPrintNT().AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  HiPrintNT().StopBlockProtect();
}

// #B and #b switch bold on and off inside the text, so tekst goes in unescaped.
void TPrintSatser::SkrivFedOverskrift(const std::string& tekst) {
  HiPrintNT().AddSection(stedKrop, "LineBelobK1K2", {"#B" + tekst + "#b"});
}

// The printed person comes first and 3 - Person gives the other: 1 gives 2 and 2 gives 1. The rate
// lines use the same order, so heading and values match.
void TPrintSatser::SkrivKolonneOverskrift() {
  const std::string person = HentBasisTekst(Sprog, 72) + " ";
  if (beggePersoner_)
    HiPrintNT().AddSection(stedKrop, "LineBelobK1K2",
                           {"", person + std::to_string(Person), person + std::to_string(3 - Person)});
  else
    HiPrintNT().AddSection(stedKrop, "LineBelobK1", {"", person + std::to_string(Person)});
  SkrivKolonneStreg();
}

void TPrintSatser::SkrivKolonneStreg() {
  if (beggePersoner_)
    HiPrintNT().AddSection(stedKrop, "LineBelobTopstregK1K2", {"", " ", " "});
  else
    HiPrintNT().AddSection(stedKrop, "LineBelobTopstregK2", {"", "", " "});
}

// Expects a percentage, not a fraction: Sats turns a stored 0.08 into 8 before calling. The
// municipal rates are percentages already and come here directly.
std::string TPrintSatser::Procent(double pct) const { return FormaterTal(false, 12, pct, 2) + " %"; }

std::string TPrintSatser::Beloeb(double beloeb) const { return FormaterTal(false, 12, beloeb, 0); }

// modus is handed on unchanged. Percentages use 8 and amounts 1, except text 21200, an amount with
// 8.
void TPrintSatser::Linje(std::int32_t nr, const std::string& k1, const std::string& k2, std::uint8_t modus) {
  SkrivBeloebLinjeK1K2(kSats, Sprog, nr, k1, k2, modus, false);
}

void TPrintSatser::SkrivAfsnit101() {
  Afsnit(101, [this] {
    const customer_data::StamdataRecType& sd = customer_data::Omraader().stamdata;
    const int anden = 3 - Person;
    const auto navnOgKommune = [&](int p) {
      // Names are data: a "#" in them prints as written.
      HiPrintNT().AddSection(stedKrop, "LineAdresse", {print::EscapeCodes(HentPersonNavnTilUdskrift(p))});
      HiPrintNT().AddSection(stedKrop, "LineKommune",
                             {HentBasisTekst(Sprog, 1), print::EscapeCodes(HentKommuneNavn(p))});
    };
    navnOgKommune(Person);
    if (beggePersoner_) navnOgKommune(anden);
    TomLinje();
    SkrivKolonneOverskrift();
    TomLinje();
    // With CivilSt 2 one value stands in the second column, otherwise Person's value and then the
    // other person's. With FBegrSkpl set, the single rate of text 20406 replaces the two of 20400
    // and 20402.
    if (sd.CivilSt() == 2) {
      if (sd.FBegrSkpl()) {
        Linje(20406, {}, Procent(sd.BegrPct(Person)), 8);
      } else {
        Linje(20400, {}, Procent(sd.Pct1(Person)), 8);
        Linje(20402, {}, Procent(sd.Pct2(Person)), 8);
      }
    } else if (sd.FBegrSkpl()) {
      Linje(20406, Procent(sd.BegrPct(Person)), Procent(sd.BegrPct(anden)), 8);
    } else {
      Linje(20400, Procent(sd.Pct1(Person)), Procent(sd.Pct1(anden)), 8);
      Linje(20402, Procent(sd.Pct2(Person)), Procent(sd.Pct2(anden)), 8);
    }
    TomLinje();
    Linje(20409, Sats(Aar(b_.Aarstabeller.AMSats)));
    Linje(20410, Sats(Aar(b_.Aarstabeller.PensionSats)));
  });
}

// Two sources are mixed here: d holds the estate tables, which do not come from b_, and t the year
// tables of this calculation.
void TPrintSatser::SkrivAfsnit102() {
  Afsnit(102, [this] {
    const tax_calc::AarsTabeller& t = b_.Aarstabeller;
    const tax_calc::DoedsboTabeller& d = tax_calc::Doedsbotabeller();
    Linje(20600, Sats(Aar(d.BoskatSats)));
    Linje(20601, Sats(Aar(t.AarsTabel20601)));
    Linje(20602, Sats(Aar(t.AarsTabel20602)));
    Linje(20603, Sats(Aar(t.AarsTabel20603)));
    Linje(20604, Beloeb(Aar(t.AarsTabel20604)), 1);
    Linje(20605, Beloeb(Aar(t.AarsTabel20605)), 1);
    Linje(20607, Beloeb(Aar(d.OpsparetOverskudGraense)), 1);
    Linje(20608, Beloeb(Aar(d.OpkraevningsGraense)), 1);
    Linje(20609, Beloeb(Aar(d.MindsteUdbetaling)), 1);
    Linje(20610, Beloeb(Aar(d.FradragFoerDoed)), 1);
    Linje(20611, Beloeb(Aar(d.FradragEfterDoed)), 1);
    Linje(20612, Beloeb(Aar(t.AarsTabel20612)), 1);
  });
}

// The formatter has to fit how the table stores its value: fractions go through Sats, which makes
// 0.004 into 0.4 percent, and limits go through Beloeb, which would round such a fraction away.
void TPrintSatser::SkrivAfsnit103() {
  Afsnit(103, [this] {
    const tax_calc::AarsTabeller& t = b_.Aarstabeller;
    Linje(20700, Sats(Aar(t.EjdSkatSatsLav)));
    Linje(20701, Sats(Aar(t.EjdSkatSatsHoej)));
    Linje(20702, Sats(Aar(t.EjdNedslag4PromilleSats)));
    Linje(20703, Sats(Aar(t.EjdAftrapningSats)));
    Linje(20704, Sats(Aar(t.EjdPensionistSats)));
    Linje(20705, Sats(Aar(t.EjdNedslag2PromilleSats)));
    Linje(20706, Beloeb(Aar(t.EjdProgressionsgraense)), 1);
    Linje(20707, Beloeb(Aar(t.EjdPensionistLoft)), 1);
    Linje(20708, Beloeb(Aar(t.EjdPensionistLoftFritid)), 1);
    Linje(20709, Beloeb(Aar(t.EjdAktieBundfradragEnlig)), 1);
    Linje(20710, Beloeb(Aar(t.EjdAktieBundfradragPar)), 1);
    Linje(20711, Beloeb(Aar(t.EjdIndkomstGraenseEnlig)), 1);
    Linje(20712, Beloeb(Aar(t.EjdIndkomstGraensePar)), 1);
    Linje(20713, Beloeb(Aar(t.EjdNedslag4PromilleLoft)), 1);
  });
}

// Three sets of tables feed this section; only RestskatGraense comes from the calculation object.
void TPrintSatser::SkrivAfsnit104() {
  Afsnit(104, [this] {
    const tax_calc::SammenhaengTabeller& s = tax_calc::SammenhaengsTabeller();
    const tax_calc::SkatteTabeller& k = tax_calc::Skattetabeller();
    Linje(20800, Beloeb(Aar(s.MedarbejdendeAegtefaelleMaksimum)), 1);
    Linje(20801, Beloeb(Aar(s.RestskatGrundbeloeb)), 1);
    Linje(20802, Beloeb(Aar(b_.Aarstabeller.RestskatGraense)), 1);
    Linje(20805, Sats(Aar(k.RestskatTillaegSats)));
    Linje(20806, Sats(Aar(k.OverskudRenteSats)));
  });
}

void TPrintSatser::SkrivAfsnit105() {
  Afsnit(105, [this] {
    const tax_calc::AarsTabeller& t = b_.Aarstabeller;
    Linje(20900, Beloeb(Aar(t.Graense25500)), 1);
    Linje(20901, Beloeb(Aar(t.Graense8000)), 1);
    Linje(20902, Beloeb(Aar(t.UdlandBundfradragMax)), 1);
    Linje(20903, Beloeb(Aar(t.LoftTaerskelA)), 1);
    Linje(20904, Sats(Aar(t.LoftSatsB)));
    Linje(20905, Beloeb(Aar(t.LoftB)), 1);
  });
}

// Lines appear in the order they are called, rates first and amounts after, so the caption numbers
// do not rise steadily.
void TPrintSatser::SkrivAfsnit107() {
  Afsnit(107, [this] {
    const tax_calc::SkatteTabeller& k = tax_calc::Skattetabeller();
    const tax_calc::AarsTabeller& t = b_.Aarstabeller;
    Linje(21110, Sats(Aar(k.BundskatSats)));
    Linje(21111, Sats(Aar(k.TopskatSats)));
    Linje(21112, Sats(Aar(k.UdligningSats)));
    // The table itself: the municipality exception of the calculation does not belong here.
    Linje(21113, Sats(Aar(t.SundhedsbidragTabel)));
    Linje(21114, Sats(Aar(k.SkatteloftPI)));
    Linje(21115, Sats(Aar(k.SkatteloftKI)));
    Linje(21100, Sats(Aar(k.AktieskatLavSats)));
    Linje(21101, Sats(Aar(k.AktieskatHoejSats)));
    Linje(21103, Beloeb(Aar(k.TopskatGraense)), 1);
    Linje(21108, Beloeb(Aar(k.UdligningGraense)), 1);
    Linje(21109, Beloeb(Aar(k.UdligningOverfoerselGraense)), 1);
    Linje(21104, Beloeb(Aar(t.AktieProgressionsgraense)), 1);
    Linje(21105, Beloeb(Aar(k.PersonfradragKommune)), 1);
    Linje(21106, Beloeb(Aar(k.PersonfradragStat)), 1);
    Linje(21107, Beloeb(Aar(k.PersonfradragUnder18)), 1);
  });
}

void TPrintSatser::SkrivAfsnit108() {
  Afsnit(108, [this] { Linje(21200, Beloeb(Aar(b_.Aarstabeller.DagsSats)), 8); });
}

void TPrintSatser::SkrivAfsnit109() {
  Afsnit(109, [this] {
    const auto& v = tax_calc::VirksomhedsskatSatser;
    // Business tax, then the cyclical equalisation tax of the same periods (from 1992: up to 1998).
    constexpr std::int32_t virksomhedsskat[9] = {21301, 21302, 21303, 21304, 21312, 21314, 21316, 21318, 21320};
    constexpr std::int32_t konjunktur[8] = {21305, 21306, 21307, 21313, 21315, 21317, 21319, 21321};
    for (std::size_t i = 0; i < 9; ++i) Linje(virksomhedsskat[i], Procent(v[i].Pct));
    // Shifted by one because the second series starts a period later: 21305 uses v[1], the period
    // of 21302, and 21321 uses v[8], that of 21320. The two loops together need nine entries in v.
    // Pct is a percentage already and skips Sats.
    for (std::size_t i = 0; i < 8; ++i) Linje(konjunktur[i], Procent(v[i + 1].Pct));
    const tax_calc::SammenhaengTabeller& s = tax_calc::SammenhaengsTabeller();
    Linje(21308, Beloeb(Aar(b_.Aarstabeller.AarsTabel21308)), 1);
    Linje(21309, Beloeb(Aar(s.KunstnerIndkomstGulv)), 1);
    Linje(21310, Beloeb(Aar(s.KunstnerMinimum)), 1);
    Linje(21311, Beloeb(Aar(s.KunstnerMaksimum)), 1);
  });
}

// Person is assigned before Opbyg because the columns and the personal rates depend on it. The
// finished sections stay in hp for the caller.
void UdskrivSatserTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) {
  TPrintSatser satser(hp, opgave.Beregning);
  satser.Person = opgave.Person;
  satser.Opbyg(opgave.Sprog);
}

}  // namespace quarel::tax_printouts
