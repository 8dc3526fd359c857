/*
 * Builds the papers of a deceased person's estate as rows of named table styles and sends them to
 * the print writer. The run enters through three routines that differ in the variant they pass; a
 * check decides whether anything prints, then Opbyg sets the language, registers the styles,
 * writes the content and closes the document. SkrivIndhold calculates the estate first, and the
 * page methods read the posts in bo_ and hand amounts to a small line machinery. That machinery
 * works by shared state: a waiting heading, an open group, a sum mode, a pending item number and a
 * one-time label. Its order of calls therefore matters, and a mode or group that is opened must be
 * closed before the next begins.
 */
#include "tax_printouts/udskriv_doedsbo.h"

#include <vector>

#include "base/dates.h"
#include "base/shared_file.h"
#include "customer_data/perioder.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "print/prt_glo.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_forms/estate/doedsbo_fil.h"
#include "tax_forms/estate/skiftet_bo_regler.h"
#include "tax_forms/input/konto_tekst.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/stamdata_tekster.h"
#include "tax_printouts/udskriftsvalg.h"

namespace quarel::tax_printouts {
namespace {

// Handed to SkrivSideOverskrift together with a text number from 100 to 105, which picks the title
// of the page.
const std::string kDoed = "Doed";
constexpr const char* kDoedFejl = "Der er opstået en fejl i.f.m. udskrivning af \"selvangivelse til skiftet bo\". ";

// The darker grey marks the strongest sums: those with their own item number and those in the
// three-column styles. Sums within an item use kGraa.
constexpr print::TPrtColor kMoerkGraa = 0x969696;
constexpr std::uint8_t kV = 0, kC = 1, kH = 2;
constexpr std::uint8_t kFed = 1;

print::TPrtFont Times(std::int32_t stoerrelse, std::uint8_t stil = 0) { return {"Times New Roman", stoerrelse, stil}; }

// One row of the style table, copied field by field in DefinerStile. The lists run from the
// leftmost cell and may be shorter than celler: TabelLinie has four cells, but kCelle2 gives it
// three values and skygge only two.
struct Stil {
  const char* navn;
  std::int32_t celler;
  double hoejde;
  std::vector<double> bredder;
  std::vector<std::uint8_t> justering;
  std::vector<print::TPrtFont> skrifter;
  std::vector<bool> autoBredde;
  std::vector<std::int32_t> top, bund, venstre, hoejre;
  std::vector<bool> ombryd, klip;
  std::vector<print::TPrtColor> skygge;
};

constexpr print::TPrtColor kHvid = TPrintGlobal::HvidFarve;
constexpr print::TPrtColor kGraa = TPrintGlobal::GraaFarve;

// Item number, label and the amount columns A and B; the 3-column styles leave out the item number.
const std::vector<double> k4{1.0, 6.0, 2.5, 2.5};
// The label column is aligned differently from the amount columns, and the item number differently
// again. These lists must keep the same order as the widths in k4.
const std::vector<std::uint8_t> kJ4{kC, kV, kH, kH};
const std::vector<bool> kCelle2{false, true, false};
const std::vector<double> k3{6.0, 2.5, 2.5};
const std::vector<std::uint8_t> kJ3{kV, kH, kH};
const std::vector<bool> kCelle1{true, false};
const std::vector<double> k2{10.0, 6.0};
const std::vector<std::uint8_t> kJ2{kV, kH};

const std::vector<Stil>& Stile() {
  // The table itself is static: it is built on the first call and shared by later printouts. The
  // fonts are copied into it then, so it doesn't depend on these locals afterwards. Rows are found
  // by the name in the first field, and the same spelling must be used in the calls of Raekke.
  const print::TPrtFont a = Times(10), b8 = Times(8), b8f = Times(8, kFed), b12f = Times(12, kFed), c = Times(10, kFed);
  static const std::vector<Stil> stile = {
      {"UnderskriftTop", 1, 0.5, {15.0}, {kV}, {a}, {true}, {1}, {0}, {1}, {1}, {true}, {false}, {kHvid}},
      {"cUnderskriftMellem", 1, 0.5, {15.0}, {kV}, {a}, {true}, {0}, {0}, {1}, {1}, {true}, {false}, {kHvid}},
      {"UnderskriftBund", 1, 0.5, {15.0}, {kV}, {a}, {true}, {0}, {1}, {1}, {1}, {true}, {false}, {kHvid}},
      {"UnderskriftAnsvar", 1, 0.5, {15.0}, {kV}, {b8}, {true}, {1}, {0}, {0}, {0}, {true}, {false}, {kHvid}},
      {"HeaderTekst", 2, 0.5, k2, kJ2, {b8f}, {true}, {0}, {0}, {0}, {0}, {false, true}, {true}, {kHvid}},
      {"NavneLinie", 3, 0.5, {2.0, 5.0, 5.3}, {kV}, {a}, kCelle2, {0}, {0}, {0}, {0}, {false}, {true}, {kHvid}},
      {"CprnrLinie", 2, 0.5, k2, kJ2, {a}, {true}, {0}, {0}, {0}, {0}, {false, true}, {true}, {kHvid}},
      {"HeaderTekst1Sojle", 1, 0.5, {15.0}, {kV}, {b8f}, {true}, {0}, {0}, {0}, {0}, {true}, {false}, {kHvid}},
      {"HeaderTekstMedTop", 2, 0.5, k2, kJ2, {b8f}, {true}, {1}, {0}, {0}, {0}, {false, true}, {true}, {kHvid}},
      {"HeaderTekstMedBund", 2, 0.5, k2, kJ2, {b8f}, {true}, {0}, {1}, {0}, {0}, {false, true}, {true}, {kHvid}},
      {"TabelLinieUdenRamme", 2, 0.5, k2, kJ2, {a, b12f}, {true}, {0}, {0}, {0}, {0}, {false, true}, {true}, {kHvid}},
      {"HeaderTekstFedMedBund", 2, 0.5, k2, kJ2, {c, b12f}, {true}, {0}, {1}, {0}, {0}, {false, true}, {true},
       {kHvid}},
      {"TabelLinie", 4, 0.5, k4, kJ4, {a}, kCelle2, {2}, {2}, {2}, {2}, kCelle2, {true}, {kGraa, kHvid}},
      {"TabelLinieUdenTopBundIPunkt", 4, 0.5, k4, kJ4, {a}, kCelle2, {0, 2}, {0, 2}, {2}, {2}, kCelle2, {true},
       {kGraa, kHvid}},
      {"TabelLinieUdenBundIPinkt", 4, 0.5, k4, kJ4, {a}, kCelle2, {2}, {0, 2}, {2}, {2}, kCelle2, {true},
       {kGraa, kHvid}},
      {"TabelLinieSum", 4, 0.5, k4, kJ4, {a}, kCelle2, {0, 2}, {2}, {2}, {2}, kCelle2, {true}, {kGraa}},
      {"TabelLinieSum2", 4, 0.5, k4, kJ4, {a}, kCelle2, {2}, {2}, {2}, {2}, kCelle2, {true}, {kMoerkGraa}},
      {"TabelLinieudenPunkt", 3, 0.5, k3, kJ3, {a}, kCelle1, {2}, {2}, {2}, {2}, kCelle1, {true}, {kHvid}},
      {"TabelLinieSumUdenPunkt", 3, 0.5, k3, kJ3, {a}, kCelle1, {2}, {2}, {2}, {2}, kCelle1, {true}, {kMoerkGraa}},
      {"TabelLinieAarudenPunkt", 3, 0.5, k3, kJ3, {a}, kCelle1, {0}, {0}, {0}, {0}, kCelle1, {true}, {kHvid}},
      {"TabelLinieAarSumUdenPunkt", 3, 0.5, k3, kJ3, {a}, kCelle1, {0, 2, 0}, {0}, {0}, {0}, kCelle1, {true}, {kHvid}},
      {"TabelLinieAarSumUdenPunktSoejle3", 3, 0.5, k3, kJ3, {a}, kCelle1, {0, 0, 2}, {0}, {0}, {0}, kCelle1, {true},
       {kHvid}},
      {"TabelLinieAarSumUdenPunktSoejle2og3", 3, 0.5, k3, kJ3, {a}, kCelle1, {0, 2, 2}, {0}, {0}, {0}, kCelle1, {true},
       {kHvid}},
      {"TabelLinieDobbeltStreg", 3, 0.1, k3, kJ3, {a}, kCelle1, {0, 0, 6}, {0}, {0}, {0}, kCelle1, {true}, {kHvid}},
      {"TabelLinieSpecUdenPunkt", 2, 0.5, {6.0, 5.0}, {kV}, {a}, kCelle1, {2}, {2}, {2}, {2}, kCelle1, {true},
       {kHvid}},
      {"TabelLinieTop", 4, 0.1, k4, kJ4, {a}, kCelle2, {2}, {0}, {0}, {0}, kCelle2, {true}, {kHvid}},
      {"TabelLinieOverskrift", 1, 0.5, {6.0}, {kV}, {c}, {true}, {0}, {0}, {0}, {0}, {false}, {true}, {kHvid}},
      {"TabelLinieOverskriftSkraveret", 1, 0.5, {6.0}, {kC}, {c}, {true}, {1}, {1}, {1}, {1}, {false}, {true},
       {kGraa}},
  };
  return stile;
}

// Turns the sign of an amount that is to be subtracted, so 1200 becomes -1200. Zero is handled
// apart because negating a floating-point 0 gives negative zero, which can be formatted with a
// minus sign.
double Minus(double v) { return v == 0 ? 0 : -v; }

// Names, addresses and country names are data: a "#" in them prints as written.
std::string Data(const std::string& tekst) { return print::EscapeCodes(tekst); }

}  // namespace

TDoed::TDoed(print::THiPrintNT& hp, tax_calc::Beregning& b)
    : TPrintGlobal(std::make_unique<THiPrintSkriver>(hp)), hp_(hp), b_(b), bo_(b) {}

TDoed::~TDoed() = default;

// The caller must have set Person, Variant and UdeladNullinjer before this. Styles are defined
// before the content because the rows refer to them by name, and Afslut has to come last.
void TDoed::Opbyg(std::uint8_t sprog) {
  SaetSprog(sprog);
  DefinerStile();
  SkrivIndhold();
  Afslut();
}

// Registers the whole style table, also the styles that the chosen variant doesn't use. The
// section must exist before its cell formats are set, since the second call finds it by the name
// given in the first.
void TDoed::DefinerStile() {
  for (const Stil& s : Stile()) {
    SektionsDefinition d;
    d.Navn = s.navn;
    d.Celler = s.celler;
    d.Hoejde = s.hoejde;
    d.Bredder = s.bredder;
    d.Justering = s.justering;
    d.Skrifter = s.skrifter;
    d.AutoBredde = s.autoBredde;
    d.Top = s.top;
    d.Bund = s.bund;
    d.Venstre = s.venstre;
    d.Hoejre = s.hoejre;
    HiPrintNT().DefineSection(d);
    HiPrintNT().SetSectionCellFormatsShort(s.navn, {s.ombryd, s.klip, s.skygge, {0.2}, {0.2}});
  }
}

// ---- texts and cells

std::string TDoed::Tekst(std::int32_t nr) {
  // The number is first translated for the kind of estate, and the cache is keyed by the
  // translated number. Two numbers that translate to the same text thus share one entry, and each
  // text is fetched from the text file once per printout. The kind comes from the posts in bo_, so
  // the estate must be calculated before a text is asked for.
  const std::int32_t n = tax_forms::TekstnrForBoArt(nr, bo_.Poster.Noegler.SkiftetBoArt);
  auto it = tekster_.find(n);
  if (it == tekster_.end())
    it = tekster_.emplace(n, tax_forms::HentKontoTekst(tax_forms::SkiftetBoTekstfilNavn(), n)).first;
  return it->second;
}

// Gives the label of a line. Number 0 means that the caller has put a ready-made label in
// linjeTekst_, such as one with a count of days in it.
std::string TDoed::Etiket(std::int32_t nr) {
  if (nr != 0) return Tekst(nr);
  std::string t;
  // The swap empties linjeTekst_ as it is read, so a ready-made label serves one line and can't
  // turn up again on a later one.
  t.swap(linjeTekst_);
  return t;
}

std::string TDoed::Tal(double v) const { return FormaterTal(false, 15, v, 0); }

// An amount that isn't given leaves the cell empty, while an amount of 0 is formatted like other
// numbers. Callers use this to choose which of the columns A and B a line fills.
std::string TDoed::Celle(const Beloeb& v) const { return v ? Tal(*v) : std::string(); }

// Puts the birth date with dots before the last four digits. With the number written as
// 0102031234, substr(6, 4) takes 1234. The written number must have at least six characters, or
// substr throws.
std::string TDoed::Cpr() const {
  const std::uint32_t cpr = b_.Stamdata.CprNr(Person);
  return base::CprBirthDateStr(cpr, true, ".") + "-" + base::CprLongToStr(cpr).substr(6, 4);
}

// Day number 0 stands for no date and prints as nothing, so the head texts can be joined without
// testing each date first.
std::string TDoed::Dato(base::DayNo d) const { return d == 0 ? std::string() : base::DayNoToStr(d, ".", true); }

// The kind of estate steers much of the layout: the page titles, the wording of the head, the
// income and deduction items that apply, and the line for the months after the death.
bool TDoed::Skattepligtigt() const { return tax_forms::ErSkattepligtigtBo(bo_.Poster.Noegler.SkiftetBoArt); }

// When true, section 3 of the return and the calculation of each country also show one-off amounts
// and a line for the period with its days. When false, the period amounts aren't printed.
bool TDoed::TidligPeriode() const {
  return customer_data::SammenlignDatoMedAar(1, tax_calc::IndkomstAar, bo_.Poster.Noegler.RegnskPerFra);
}

void TDoed::Blank(double hoejde) { HiPrintNT().AddBlankSection(stedKrop, hoejde); }

void TDoed::Raekke(const std::string& stil, const std::vector<std::string>& celler) {
  HiPrintNT().AddSection(stedKrop, stil, celler);
}

// ---- line machinery

void TDoed::SaetOverskrift(std::int32_t tekst, const std::string& bogstavelig) {
  // The heading is only remembered here and is written by the first line that gets printed after
  // it. If no line follows, the next heading replaces it, and a section without lines leaves no
  // bare heading on the page.
  overskriftTekst_ = tekst != 0 ? Tekst(tekst) : bogstavelig;
  overskriftVenter_ = true;
}

// Called by the line methods just before they write a row. The flag is cleared afterwards, so the
// heading comes once however many lines the section has.
void TDoed::SkrivVentendeOverskrift() {
  if (!overskriftVenter_) return;
  Blank(0.5);
  Raekke("TabelLinieOverskrift", {overskriftTekst_});
  Blank(0.1);
  overskriftVenter_ = false;
}

// Marks that written lines are to be counted as part of a group. gruppeSkrevet_ isn't reset here,
// so the previous group must have been closed with NulstilGruppe, or its lines would make the new
// group look written.
void TDoed::AabnGruppe() { gruppeAaben_ = true; }

void TDoed::NulstilGruppe() { gruppeAaben_ = gruppeSkrevet_ = false; }

// Puts the following lines in sum style until SlutSumLinje. With tving they are also written when
// their amounts are zero, which the totals of a section need.
void TDoed::SumLinje(bool tving) {
  sumLinje_ = true;
  tving_ = tving;
}

void TDoed::SlutSumLinje() { sumLinje_ = tving_ = false; }

// Takes the next item number from punktTaeller_, which SkrivSelvangivelse sets to 0 at its start.
// The number is taken before it is known whether the line will be printed.
std::string TDoed::NytPunkt() { return tax_forms::NaesteNummerTekst(punktTaeller_); }

// The common way out for the lines with amounts. A failure is shown to the user and then thrown
// on, so the printout stops instead of going on with a line lost. The busy state is lifted first
// because the message waits for the user.
void TDoed::SkrivTabelLinje(const std::string& stil, const std::vector<std::string>& celler) {
  try {
    Raekke(stil, celler);
  } catch (...) {
    platform::UserInteraction& ui = platform::userInteraction();
    ui.setBusy(false);
    ui.showMessage(platform::MessageKind::Error, platform::applicationTitle(), kDoedFejl);
    throw;
  }
  // Set after the row has been added, so lines left out don't count. Sums test this flag to see
  // whether there is anything above them to add up. Rows written directly with Raekke don't set
  // it.
  if (gruppeAaben_) gruppeSkrevet_ = true;
}

// Writes a four-column line of the return. An example with zero lines left out: item 25101 has 0
// and isn't written, but its number stays in punktNr_. If 25102 then has 500, it is written with
// that number and gets the style of a first line.
void TDoed::SkrivPunktLinje(const std::string& punkt, std::int32_t tekst, Beloeb a, Beloeb b) {
  // A new number replaces one that is still waiting, so an item with no printed lines loses its
  // number instead of passing it to the next item. At most two characters are kept.
  if (!punkt.empty()) punktNr_ = punkt.substr(0, 2);
  // The choice rests on the number passed in this call, not on a number still waiting: a sum that
  // opens its own item is dark, a sum that ends an item is light.
  const auto sumStil = [&] { return punkt.empty() ? "TabelLinieSum" : "TabelLinieSum2"; };
  if (tving_) {
    SkrivVentendeOverskrift();
    SkrivTabelLinje(sumLinje_ ? sumStil() : "TabelLinie", {punktNr_, Etiket(tekst), Celle(a), Celle(b)});
    punktNr_.clear();
  } else if (!UdeladNullinjer || a.value_or(0) != 0 || b.value_or(0) != 0) {
    // The first line of an item has a rule above its number, a continuation line none.
    const char* almindelig = punktNr_.empty() ? "TabelLinieUdenTopBundIPunkt" : "TabelLinieUdenBundIPinkt";
    SkrivVentendeOverskrift();
    SkrivTabelLinje(sumLinje_ ? sumStil() : almindelig, {punktNr_, Etiket(tekst), Celle(a), Celle(b)});
    punktNr_.clear();
  }
  // A line left out keeps its item number for the next written line.
  linjeTekst_.clear();
}

// The three-column counterpart without item numbers, used for the taxes paid and the saved
// surplus. An amount not given counts as zero, so a line goes out only when neither column has a
// value, and then only if UdeladNullinjer is set.
void TDoed::SkrivLinje(std::int32_t tekst, Beloeb a, Beloeb b) {
  if (tving_ || !UdeladNullinjer || a.value_or(0) != 0 || b.value_or(0) != 0) {
    SkrivVentendeOverskrift();
    SkrivTabelLinje(sumLinje_ ? "TabelLinieSumUdenPunkt" : "TabelLinieudenPunkt", {Etiket(tekst), Celle(a), Celle(b)});
    if (tving_) punktNr_.clear();
  }
  linjeTekst_.clear();
}

// Writes a line of the annual statement. Here the caller decides line by line whether a zero is
// left out; UdeladNullinjer isn't consulted.
void TDoed::SkrivAarLinje(std::int32_t tekst, bool udeladNul, Beloeb a, Beloeb b) {
  if (tving_) {
    SkrivVentendeOverskrift();
    SkrivTabelLinje(sumLinje_ ? "TabelLinieAarSumUdenPunkt" : "TabelLinieAarudenPunkt",
                    {Etiket(tekst), Celle(a), Celle(b)});
    punktNr_.clear();
  } else if (!udeladNul || a.value_or(0) != 0 || b.value_or(0) != 0) {
    SkrivVentendeOverskrift();
    std::string stil = "TabelLinieAarudenPunkt";
    // The column flags choose where the sum has its rule: over both amounts, over the last one,
    // or, by default, over the first. They are cleared after use, so the caller must set them anew
    // just before each sum that needs them.
    if (sumLinje_) {
      stil = soejle2Streg_ && soejle3Streg_ ? "TabelLinieAarSumUdenPunktSoejle2og3"
             : soejle3Streg_                ? "TabelLinieAarSumUdenPunktSoejle3"
                                            : "TabelLinieAarSumUdenPunkt";
      soejle2Streg_ = soejle3Streg_ = false;
    } else if (gruppeAaben_ && !gruppeSkrevet_) {
      // Sets a group apart from what stands above it. It happens only before its first written
      // line, since gruppeSkrevet_ is true from then on, and a group without lines adds no space.
      Blank(0.5);
    }
    SkrivTabelLinje(stil, {Etiket(tekst), Celle(a), Celle(b)});
  }
  linjeTekst_.clear();
}

// This line has a text in its second cell instead of amounts, so the rule about zeros doesn't
// apply and it is written every time.
void TDoed::SkrivSpecPunkt(std::int32_t tekst, std::uint8_t ordning) {
  SkrivVentendeOverskrift();
  SkrivTabelLinje("TabelLinieSpecUdenPunkt", {Tekst(tekst), tax_forms::VirksomhedsordningNavn(ordning)});
  if (tving_) punktNr_.clear();
}

// ---- the build

void TDoed::SkrivIndhold() {
  // Must come first: page heads, tables and even the text lookup read the posts that belong to
  // this calculation. A variant other than 0, 1 or 2 writes no content.
  bo_.BeregnSkiftetBo(Person, AabenKundefil(), false);
  switch (Variant) {
    case 0:
      SkrivHovedSelvangivelse();
      SkrivSelvangivelse();
      break;
    case 1:
      SkrivHovedOpsparing();
      // The head makes the same test before its title, so title and table appear together or not
      // at all.
      if (bo_.HarSkiftetBoBeloeb()) SkrivOpsparetOverskud();
      break;
    case 2:
      SkrivHovedAarsopgoerelse();
      SkrivAarsopgoerelse();
      SkrivLempelse();
      break;
    default: break;
  }
}

// ---- page heads

void TDoed::SkrivHovedSelvangivelse() {
  // Writes the head of the return in one of two wordings. A taxable estate gets its period up to
  // the cut-off date, the other kind the income year and the period up to the day of death.
  const tax_forms::SkiftetBoNoeglerRec& k = bo_.Poster.Noegler;
  TilfoejSidehovedOgFod(hp_, Sprog);
  DefinerSideOverskrift();
  SkrivSideOverskrift(kDoed, Skattepligtigt() ? 100 : 101);
  Blank(0.2);
  if (Skattepligtigt())
    Raekke("HeaderTekst1Sojle", {"fra den: " + Dato(k.RegnskPerFra) + " til skæringsdagen: " +
                                     Dato(k.SkaeringsDato) + ". " + "Dødsdato  : " + Dato(k.DoedDato) + ". " +
                                     "Afdødes personnummer : " + Cpr()});
  Blank(0.2);
  if (Skattepligtigt()) {
    Raekke("HeaderTekst1Sojle",
           {"Til brug for opgørelse af bobeskatningsindkomsten for boet efter en afdød skattepligtig person. Boet har "
            "pligt til at meddele de i blanketten udbedte oplysninger og specifikationer samt angive indkomsten, hvad "
            "enten denne er positiv eller negativ"});
  } else {
    Raekke("HeaderTekst", {"Indkomståret : " + std::to_string(tax_calc::IndkomstAar) +
                               "    Afdødes personnummer : " + Cpr(),
                           ""});
    Raekke("HeaderTekst1Sojle",
           {"Til brug for afsluttende skatteansættelse for en afdød skattepligtig person. Boet har pligt til at "
            "meddele de i blanketten udbedte oplysninger og specifikationer samt angive indkomsten, hvad enten denne "
            "er positiv eller negativ for tiden fra indkomstårets"});
    // Ends the sentence begun in the row above, whose last word is "indkomstårets". The two rows
    // must follow each other directly to be readable.
    Raekke("HeaderTekst1Sojle", {"begyndelse : " + Dato(k.RegnskPerFra) + " til dødsdagen den " + Dato(k.DoedDato)});
  }
  Blank(0.2);
  SkrivBoetsNavn();
}

void TDoed::SkrivHovedOpsparing() {
  TilfoejSidehovedOgFod(hp_, Sprog);
  DefinerSideOverskrift();
  if (bo_.HarSkiftetBoBeloeb()) SkrivSideOverskrift(kDoed, 105);
}

void TDoed::SkrivHovedAarsopgoerelse() {
  // Writes the title, the names and a framed block of dates and day counts.
  const tax_forms::SkiftetBoNoeglerRec& k = bo_.Poster.Noegler;
  TilfoejSidehovedOgFod(hp_, Sprog);
  DefinerSideOverskrift();
  SkrivSideOverskrift(kDoed, Skattepligtigt() ? 102 : 103);
  Blank(0.5);
  SkrivBoetsNavn();
  Blank(0.1);
  Blank(0.5);
  Raekke("CprnrLinie", {"", "Afdødes personnummer : " + Cpr()});
  Blank(0.5);

  // The lines are gathered before they are written because their number varies and the frame
  // depends on which is first and which is last. There are two at the least, the date of death and
  // the days before it, and seven at the most.
  std::vector<std::pair<std::int32_t, std::string>> linjer;
  const bool iAaret = customer_data::SammenlignDatoMedAar(0, tax_calc::IndkomstAar, k.RegnskPerFra);
  if (iAaret) linjer.emplace_back(25052, Dato(k.RegnskPerFra));
  linjer.emplace_back(25053, Dato(k.DoedDato));
  if (Skattepligtigt()) {
    linjer.emplace_back(25054, Dato(k.SkaeringsDato));
    if (iAaret) linjer.emplace_back(25064, std::to_string(k.DageIAar));
    // Left out when the days before the death make up the whole period, since the line with the
    // total then says the same.
    if (k.DageFoerDoed != k.DageIAlt) linjer.emplace_back(25061, std::to_string(k.DageFoerDoed));
    if (k.DageEfterDoed != 0) linjer.emplace_back(25062, std::to_string(k.DageEfterDoed));
    linjer.emplace_back(25063, std::to_string(k.DageIAlt));
  } else {
    if (iAaret) linjer.emplace_back(25064, std::to_string(k.DageIAar));
    linjer.emplace_back(25061, std::to_string(k.DageFoerDoed));
  }
  for (std::size_t i = 0; i < linjer.size(); ++i) {
    // The first row carries the upper rule of the frame and the last row the lower one. With at
    // least two lines no row has to carry both.
    const char* stil = i == 0 ? "HeaderTekstMedTop" : i + 1 == linjer.size() ? "HeaderTekstMedBund" : "HeaderTekst";
    Raekke(stil, {Tekst(linjer[i].first), linjer[i].second});
  }
  Blank(1.0);
}

// The names and addresses pass through Data, since they may hold characters that the writer would
// read as codes. Empty address lines and a postal number of 0 are skipped, so the block has no
// gaps.
void TDoed::SkrivBoetsNavn() {
  Raekke("NavneLinie",
         {"Boet efter:", Data(HentPersonNavnTilUdskrift(Person)), Data("Kommune : " + HentSkatteKommuneNavn(Person))});
  for (const std::string& l : {HentAdresselinje1(Person), HentAdresselinje2(Person), HentAdresselinje3(Person),
                               HentAdresselinje4(Person)})
    if (!l.empty()) Raekke("NavneLinie", {"", Data(l), ""});
  if (b_.Stamdata.PostNr(Person) != 0) Raekke("NavneLinie", {"", Data(HentPostNrByLinje(Person)), ""});
}

// The first three rows stack into one box: the top row has the upper rule, the bottom row the
// lower one, and all three the sides. Their order must be kept, with nothing between them.
void TDoed::SkrivUnderskrift() {
  Raekke("UnderskriftTop", {"Dato og underskrift (boets repræsentant)"});
  Raekke("cUnderskriftMellem", {" "});
  Raekke("UnderskriftBund", {" "});
  Raekke("UnderskriftAnsvar", {"Det er dit ansvar, at selvangivelsen er fyldestgørende og korrekt!"});
}

// ---- variant 0: the estate's return

void TDoed::SkrivSelvangivelse() {
  // Writes the five sections of the return. Parts of an item usually stand in column A and the
  // amount that counts towards the section's total in column B.
  const tax_forms::SkiftetBoPersonRec& P = bo_.Poster.Person;
  const tax_forms::SkiftetBoIndkomstRec& I = bo_.Poster.Indkomst;
  const tax_forms::SkiftetBoAktieRec& A = bo_.Poster.Aktie;
  const tax_forms::SkiftetBoUdlandRaekke& U = bo_.Poster.Udland.Total();
  const tax_forms::SkiftetBoNoeglerRec& K = bo_.Poster.Noegler;
  // An amount that isn't given, used for the column a line leaves empty. On lines where both are
  // empty only the text is printed.
  const Beloeb _;
  punktTaeller_ = 0;
  // A number is drawn for each new item even if its line is then left out, so with zero lines left
  // out the printed numbers can have gaps.
  const auto linje = [&](bool nyt, std::int32_t tekst, Beloeb a, Beloeb b) {
    SkrivPunktLinje(nyt ? NytPunkt() : std::string(), tekst, a, b);
  };
  // Closes a group with its sum in both columns, but only if a line of the group was written. A
  // group of zeros then vanishes together with its sum.
  const auto sumHvisSkrevet = [&](std::int32_t tekst, double v) {
    if (!gruppeSkrevet_) return;
    SumLinje();
    linje(false, tekst, v, v);
    SlutSumLinje();
  };
  // For totals that must appear even when they are 0. Being written in any case, such a line also
  // brings out the heading of its section.
  const auto tvungen = [&](bool nyt, std::int32_t tekst, Beloeb a, Beloeb b) {
    SumLinje(true);
    linje(nyt, tekst, a, b);
    SlutSumLinje();
  };
  // Prepares a label that ends with the days of the period. The next line must be written with
  // text number 0, or the label is dropped unused.
  const auto dageEtiket = [&](std::int32_t tekst) {
    linjeTekst_ = Tekst(tekst) + tax_forms::DageTekst(K.DageIAar, K.DageIAlt);
  };
  constexpr bool kNy = true, kFort = false;

  // 1. Taxable income.
  SaetOverskrift(0, "Skattepligtig indkomst");
  AabnGruppe();
  linje(kNy, 25101, P.Loenindkomst, _);
  linje(kFort, 25102, P.Jubilaeumsgratiale, _);
  linje(kFort, 25103, Minus(I.JubilaeumFri), _);
  linje(kFort, 25105, P.Haedersgaver, _);
  linje(kFort, 25106, Minus(I.HaedersgaveFri), _);
  linje(kFort, 25108, Minus(P.AMBidragLoen), _);
  sumHvisSkrevet(25109, I.LoenIndkomst);
  // Closes the wage group before the business group opens. Without it the wage lines would make
  // the business sum print even with no business lines above it.
  NulstilGruppe();
  AabnGruppe();
  linje(kNy, 25120, P.OverskudVirksomhed, _);
  linje(kFort, 25122, P.IndtaegterFraAegtefaelle, _);
  linje(kFort, 25124, I.OpsparingVSO, _);
  linje(kFort, 25125, I.OpsparingKAO, _);
  linje(kFort, 25126, Minus(P.AMBidragVirksomhed), _);
  sumHvisSkrevet(25127, I.Virksomhed);
  NulstilGruppe();
  linje(kNy, 25142, _, P.PensionerDagpenge);
  linje(kNy, 25141, _, P.Honorarer);
  AabnGruppe();
  // A caption without amounts. With zero lines left out it isn't printed, and its item number
  // moves to the first interest line that is.
  linje(kNy, 25150, _, _);
  linje(kFort, 25151, P.Renteindtaegter1, _);
  linje(kFort, 25152, P.Renteindtaegter2, _);
  sumHvisSkrevet(25154, I.Renteindtaegter);
  NulstilGruppe();
  linje(kNy, 25160, _, P.OverskudEjendomme);
  linje(kNy, 25687, _, I.UdlodningA);
  linje(kNy, 25688, _, I.UdlodningB);
  linje(kNy, 25163, _, P.OverskudSkibsprojekter);
  linje(kNy, 25168, _, P.IndkomstTillaeg);
  // These items draw numbers only in a taxable estate, so the numbers of the items after them
  // differ between the two kinds of estate.
  if (Skattepligtigt()) {
    linje(kNy, 25165, _, P.Efterloen);
    linje(kNy, 25166, _, P.FortjenesteUdlodning);
  }
  // Holds the lines up to the matching stop together on one page. Each start needs its stop, also
  // where a condition lies between them.
  HiPrintNT().StartBlockProtect();
  linje(kNy, 25096, _, P.Felt0274);
  linje(kFort, 25098, _, P.Felt0272Og0267);
  linje(kFort, 25167, _, P.AndenIndkomst);
  HiPrintNT().StopBlockProtect();
  tvungen(kNy, 25198, _, I.IndkomstIAlt);

  // 2. Deductions.
  HiPrintNT().StartBlockProtect();
  SaetOverskrift(0, "Fradrag i indkomst");
  linje(kNy, 25201, _, P.Ratepension);
  linje(kNy, 25202, _, P.Kapitalpension);
  AabnGruppe();
  linje(kNy, 25210, _, _);
  linje(kFort, 25211, P.Renteudgifter1, _);
  linje(kFort, 25212, P.Renteudgifter2, _);
  sumHvisSkrevet(25214, I.Renteudgifter);
  NulstilGruppe();
  linje(kNy, 25221, _, P.Befordring);
  linje(kNy, 25222, _, P.FagligtKontingent);
  linje(kNy, 25224, _, P.OevrigeUdgifter);
  linje(kNy, 25225, _, P.Underholdsbidrag);
  linje(kNy, 25229, _, _);
  linje(kFort, 25226, P.FradragTillaeg1, _);
  linje(kFort, 25227, P.FradragTillaeg2, _);
  // Not forced, unlike the section totals: with zero lines left out this sum disappears when the
  // supplement is 0.
  SumLinje();
  linje(kFort, 25228, I.FradragTillaeg, I.FradragTillaeg);
  SlutSumLinje();
  linje(kNy, 25233, _, P.UnderskudVirksomhed);
  linje(kNy, 25234, _, P.UnderskudEjendomme);
  linje(kNy, 25235, _, P.UnderskudSkibsprojekter);
  if (Skattepligtigt()) {
    linje(kNy, 25236, _, P.FradragEfterlevende);
    linje(kNy, 25237, _, P.TabUdlodningSalg);
  }
  linje(kNy, 25097, _, P.Felt0453);
  linje(kFort, 25099, _, P.Felt0450);
  linje(kFort, 25248, _, P.AndreFradrag);
  tvungen(kNy, 25249, _, I.FradragIAlt);
  HiPrintNT().StopBlockProtect();

  // 3. The taxable income of the period.
  HiPrintNT().StartBlockProtect();
  SaetOverskrift(0, "Opgørelse af skattepligtig indkomst");
  const bool tidlig = TidligPeriode();
  // With the period split out, column A holds the amounts before the division and the one-off
  // amounts, and column B the result for the period. Otherwise the totals go straight to column B.
  // The figures come ready from the calculation; only the labels are put together here.
  if (tidlig) {
    linje(kNy, 25301, I.IndkomstIAlt, _);
    linje(kFort, 25512, P.Engangsindtaegter, _);
    dageEtiket(25199);
    linje(kFort, 0, _, I.IndkomstPeriode);
    linje(kNy, 25303, I.FradragIAlt, _);
    linje(kFort, 25513, P.Engangsudgifter, _);
    dageEtiket(25250);
    linje(kFort, 0, _, Minus(I.FradragPeriode));
    // The blank number isn't empty, so the line looks like the start of an item but draws no
    // number from the counter.
    SkrivPunktLinje(" ", 25854, U.NettoIndkomst, _);
    linje(kFort, 25856, U.Engangsindtaegter, _);
    linje(kFort, 25857, U.Engangsudgifter, _);
    dageEtiket(25858);
    linje(kFort, 0, _, U.PeriodeIndkomst);
  } else {
    linje(kNy, 25301, _, I.IndkomstIAlt);
    linje(kNy, 25303, _, Minus(I.FradragIAlt));
    SkrivPunktLinje(" ", 25854, _, U.NettoIndkomst);
  }
  linje(kNy, 25305, P.Felt0454, _);
  linje(kFort, 25307, Minus(I.Felt0454Modregnet), _);
  // What is left is shown in column A and taken off in column B. With 5000 in the field, 2000 of
  // it already used and 3000 left, the three lines show 5000, -2000 and 3000, the last with -3000
  // beside it.
  linje(kFort, 25308, I.Felt0454Rest, Minus(I.Felt0454Rest));
  // Read from the calculated result, not added up from the lines printed above it.
  tvungen(kNy, 25593, _, bo_.Poster.Resultat.Beregningsgrundlag);
  Blank(0.5);
  HiPrintNT().StopBlockProtect();

  // 4. Share income.
  HiPrintNT().StartBlockProtect();
  SaetOverskrift(0, "Aktieindkomst");
  linje(kNy, 25697, _, _);
  linje(kFort, 25661, _, P.Udbytte1);
  linje(kFort, 25662, _, A.UdlandUdbytte1);
  linje(kFort, 25691, _, A.Post1);
  linje(kFort, 25665, _, A.Gruppe1Brutto);
  linje(kFort, 25667, _, P.Tab1);
  SumLinje();
  linje(kFort, 25668, _, A.Gruppe1);
  SlutSumLinje();
  linje(kNy, 25698, _, _);
  linje(kFort, 25671, _, P.Udbytte2);
  linje(kFort, 25672, _, A.UdlandUdbytte2);
  linje(kFort, 25695, _, A.Post2);
  linje(kFort, 25675, _, A.Gruppe2Brutto);
  linje(kFort, 25677, _, P.Tab2);
  SumLinje();
  linje(kFort, 25678, _, A.Gruppe2);
  SlutSumLinje();
  // Brings the two groups together to the share income. If both are zero and left out, the number
  // drawn here waits and is printed on the forced total.
  linje(kNy, 25681, _, A.Gruppe1);
  linje(kFort, 25683, _, A.Gruppe2);
  tvungen(kFort, 25685, _, A.Aktieindkomst);
  linje(kNy, 25686, _, P.Overgangssaldo);
  HiPrintNT().StopBlockProtect();

  // 5. Taxes paid, and the signature.
  HiPrintNT().StartBlockProtect();
  SaetOverskrift(0, "Forskudskatter mv.");
  SkrivLinje(25866, _, U.BetaltSkatIAlt);
  SkrivLinje(25660, _, A.SkatUdbytteSum);
  SkrivLinje(25624, _, P.Udlodning2);
  SkrivLinje(25365, _, P.GrundlagAFSL40C);
  // A very low row with only an upper rule, which draws the closing line of the table.
  Raekke("TabelLinieTop", {" ", "", "", ""});
  Blank(0.5);
  // Stands inside the protected block, so the signature isn't left alone on a page apart from the
  // last section.
  SkrivUnderskrift();
  HiPrintNT().StopBlockProtect();
}

// ---- variant 1: the saved business surplus

void TDoed::SkrivOpsparetOverskud() {
  // Writes the saved surplus layer by layer, then the tax of what exceeds the limit, how it is
  // shared out and the credit.
  const tax_forms::SkiftetBoOpsparingRec& O = bo_.Poster.Opsparing;
  const tax_forms::SyvBeloeb opsparet = bo_.Poster.Person.OpsparetOverskud();
  const Beloeb _;
  HiPrintNT().StartBlockProtect();
  SaetOverskrift(0, "Opsparet overskud");
  SkrivSpecPunkt(25700, bo_.Poster.Person.Virksomhedsordning);
  Blank(0.5);
  // The index ties each layer to its tax, its gross amount and three text numbers. For i = 2 the
  // texts are 25713, 25723 and 25733, so the arrays must keep the same order.
  for (std::size_t i = 0; i < opsparet.size(); ++i) {
    const auto n = static_cast<std::int32_t>(i);
    AabnGruppe();
    SkrivLinje(25711 + n, opsparet[i], _);
    SkrivLinje(25721 + n, O.Skat[i], _);
    if (gruppeSkrevet_) {
      // Forced, so a layer with a surplus or a tax also shows its gross amount when that is 0. A
      // layer without either is skipped whole.
      SumLinje(true);
      SkrivLinje(25731 + n, _, O.Brutto[i]);
      SlutSumLinje();
    }
    NulstilGruppe();
  }
  Blank(0.5);
  SumLinje();
  SkrivLinje(25740, _, O.BruttoIAlt);
  SlutSumLinje();
  SkrivLinje(25741, _, Minus(O.Bundgraense));
  SkrivLinje(25742, _, O.Overskydende);
  SumLinje(true);
  SkrivLinje(25743, _, O.SkatAfOverskydende);
  SlutSumLinje();
  HiPrintNT().StopBlockProtect();

  Blank(0.5);
  HiPrintNT().StartBlockProtect();
  // The text number follows the position, from 25751 here and from 25761 for the credits. More
  // than ten shares would run into the texts of the credits.
  for (std::size_t i = 0; i < O.Fordelt.size(); ++i) SkrivLinje(25751 + static_cast<std::int32_t>(i), O.Fordelt[i], _);
  Blank(0.5);
  for (std::size_t i = 0; i < O.Credit.size(); ++i) SkrivLinje(25761 + static_cast<std::int32_t>(i), O.Credit[i], _);
  // The credits are listed in column A; their total is repeated with the sign turned in column B,
  // where it reduces the tax.
  SkrivLinje(25770, O.CreditIAlt, Minus(O.CreditIAlt));
  Blank(0.5);
  SkrivLinje(25771, _, O.NettoSkat);
  HiPrintNT().StopBlockProtect();
}

// ---- variant 2: the estate's annual statement

void TDoed::SkrivAarsopgoerelse() {
  // Writes the statement from taxable income through the tax and the payments to the result. Sums
  // are read from the calculated posts, and amounts that reduce the tax are printed with their
  // sign turned.
  const tax_forms::SkiftetBoResultatRec& R = bo_.Poster.Resultat;
  const tax_forms::SkiftetBoAktieRec& A = bo_.Poster.Aktie;
  const tax_forms::SkiftetBoNoeglerRec& K = bo_.Poster.Noegler;
  const Beloeb _;
  // Names for the udeladNul argument of SkrivAarLinje: the first leaves a line out when its
  // amounts are zero, the second prints it regardless.
  constexpr bool kUdelad = true, kAltid = false;
  const auto sum = [&](std::int32_t tekst, Beloeb a, Beloeb b) {
    SumLinje();
    SkrivAarLinje(tekst, kAltid, a, b);
    SlutSumLinje();
  };
  // Lets the label helpers fetch their texts through Tekst, so they get the wording for this kind
  // of estate and share the cache.
  const tax_forms::KontoTekstOpslag opslag = [this](std::int32_t nr) { return Tekst(nr); };

  SkrivAarLinje(25536, kAltid, R.SkattepligtigIndkomst, _);
  SkrivAarLinje(25592, kAltid, R.ModregnetNegativ, _);
  sum(25593, R.Beregningsgrundlag, _);
  SkrivAarLinje(25538, kUdelad, R.NegativVaerdi, _);
  Blank(0.5);
  // The share income is shown at this point only when a negative amount was set off, and its
  // reduction only when some of it was taken from the share income.
  if (R.ModregnetNegativ != 0) {
    SkrivAarLinje(25685, kAltid, A.Aktieindkomst, _);
    if (A.Modregnet != 0) {
      SkrivAarLinje(25616, kAltid, A.Modregnet, _);
      sum(25618, A.AktieindkomstNetto, _);
    }
    Blank(0.5);
  }
  SkrivAarLinje(25540, kAltid, R.Boskat, _);
  SkrivAarLinje(25600, kAltid, R.AktieskatLav, _);
  SkrivAarLinje(25601, kUdelad, R.AktieskatHoej, _);
  if (Skattepligtigt()) {
    // The label must be set right before the line that uses it, because that line empties it
    // again. The months after the death concern only a taxable estate; those before it are printed
    // for both kinds.
    linjeTekst_ = tax_forms::MaanedsTekst(25544, R.FradragPrMaanedEfter, R.MaanederEfter, opslag);
    SkrivAarLinje(0, kAltid, Minus(R.FradragEfter), _);
  }
  linjeTekst_ = tax_forms::MaanedsTekst(25547, R.FradragPrMaanedFoer, R.MaanederFoer, opslag);
  SkrivAarLinje(0, kAltid, Minus(R.FradragFoer), _);
  sum(25604, R.SkatInklAktieskat, _);
  SkrivAarLinje(25550, kUdelad, Minus(R.Lempelse), _);
  SkrivAarLinje(25551, kUdelad, Minus(R.DISLempelse), _);
  SkrivAarLinje(25552, kAltid, R.IndregnetRestskat, _);
  SkrivAarLinje(25553, kAltid, Minus(R.OverskydendeSkat), _);
  sum(25554, R.SkatEfterLempelse, _);
  SkrivAarLinje(25362, kAltid, R.Modregning0576, _);
  sum(25556, R.SkatEfter0576, R.SkatEfter0576);
  Blank(0.5);
  SkrivAarLinje(25351, kAltid, R.ASkat, _);
  SkrivAarLinje(25572, kUdelad, R.BSkat, _);
  SkrivAarLinje(25573, kUdelad, R.OpsparingCredit, _);
  SkrivAarLinje(25574, kUdelad, R.Udbytteskat, _);
  SkrivAarLinje(25576, kUdelad, R.FrivilligIndbetaling, _);
  SkrivAarLinje(25352, kUdelad, Minus(R.Paragraf55), _);
  SkrivAarLinje(25578, kUdelad, R.NegativVaerdiCredit, _);
  SkrivAarLinje(25363, kUdelad, R.AndreBetalteSkatter, _);
  linjeTekst_ = tax_forms::DageBeloebTekst(25569, K.Dage360, bo_.Poster.Person.RenteGrundlag, opslag);
  SkrivAarLinje(0, kUdelad, Minus(R.RenteFradrag), _);
  SkrivAarLinje(25595, kUdelad, R.AFSL40CSkat, _);
  sum(25580, R.BetaltIAlt, R.BetaltIAlt);
  // The result stands only in column B, so the rule of the sum is moved there. The flag holds for
  // one sum line.
  soejle3Streg_ = true;
  // Exactly one of the two is printed. A remaining tax of 0 gives the line for overpaid tax, even
  // if that amount is 0 as well.
  if (R.Restskat > 0)
    sum(25582, _, R.Restskat);
  else
    sum(25581, _, R.Overbetalt);

  // When relief was used, the limit, the use and the rest are shown as a calculation. Otherwise
  // only the rest is printed, and only if it isn't 0.
  if (R.AktielempelseBrugt > 0) {
    AabnGruppe();
    SkrivAarLinje(25589, kUdelad, R.AktielempelseGraense, _);
    SkrivAarLinje(25587, kUdelad, Minus(R.AktielempelseBrugt), _);
    soejle2Streg_ = true;
    if (gruppeSkrevet_) sum(25583, R.AktielempelseRest, R.AktielempelseRest);
    NulstilGruppe();
  } else {
    SkrivAarLinje(25583, kUdelad, _, R.AktielempelseRest);
  }
  AabnGruppe();
  SkrivAarLinje(25584, kUdelad, R.CFCSkat, _);
  SkrivAarLinje(25585, kUdelad, Minus(R.CFCSkatModregnet), _);
  // The blank line belongs to the sum, so nothing is added before the result box when there are no
  // such taxes.
  if (gruppeSkrevet_) {
    sum(25586, R.CFCSkatRest, R.CFCSkatRest);
    Blank(0.5);
  }
  NulstilGruppe();

  Raekke("TabelLinieOverskriftSkraveret", {"RESULTAT AF ÅRSOPGØRELSEN"});
  // The conclusions are text numbers in print order. A 0 marks an unused place and is passed over.
  for (std::uint16_t nr : R.Konklusion)
    if (nr != 0) Raekke("TabelLinieUdenRamme", {tax_forms::SkiftetBoTekst(nr, K.DoedDato, opslag), ""});
  SkrivAarLinje(25590, kUdelad, _, R.Tilbage);
  SkrivAarLinje(25591, kUdelad, _, R.AtBetale);
  // The double rule underlines the amount to pay, so it is drawn only when there is one.
  if (R.AtBetale != 0) Raekke("TabelLinieDobbeltStreg", {" ", " ", " "});
}

// ---- the relief specification of variant 2

namespace {

using Land = tax_forms::SkiftetBoUdlandRaekke;

// Decides which rows get a specification. The test looks at these two totals only: if both are 0
// the row is skipped, whatever its other fields hold. A negative total counts as something to
// show.
bool LandUdskrives(const Land& l) { return l.NettoIndkomst != 0 || l.Aktieindkomst != 0; }

// Methods 1 and 2 exempt the income, the others credit the foreign tax.
bool Eksemption(const Land& l) { return l.Lempelsesform == 1 || l.Lempelsesform == 2; }

}  // namespace

// Writes the specification for each row with amounts, the DIS row first and in a shorter form, and
// then the relief by country.
void TDoed::SkrivLempelse() {
  const tax_forms::SkiftetBoUdlandTabel& tabel = bo_.Poster.Udland;
  constexpr int kDIS = tax_forms::SkiftetBoUdlandTabel::kDISRaekke;
  const Beloeb _;
  // Reset here so that the first printed country, whichever it is, brings out the common heading.
  foersteLand_ = true;
  if (LandUdskrives(tabel.Raekke[kDIS])) {
    const Land& l = tabel.Raekke[kDIS];
    HiPrintNT().StartBlockProtect();
    SkrivLandOverskrift(kDIS);
    SkrivAarLinje(25881, false, _, l.PersonligIndkomst);
    SkrivAarLinje(25882, false, _, Minus(l.Fradrag));
    SkrivLandBeregning(kDIS);
    HiPrintNT().StopBlockProtect();
  }
  std::vector<int> lande;
  // Row 0 is passed over, and so is the DIS row, which has been written already. The rows that are
  // printed are remembered for the table below.
  for (int i = 1; i < tax_forms::SkiftetBoUdlandTabel::kAntalRaekker; ++i) {
    if (i == kDIS || !LandUdskrives(tabel.Raekke[static_cast<std::size_t>(i)])) continue;
    HiPrintNT().StartBlockProtect();
    SkrivLandOverskrift(i);
    SkrivLandIndkomst(i);
    SkrivLandBeregning(i);
    HiPrintNT().StopBlockProtect();
    lande.push_back(i);
  }
  // A breakdown by country says nothing new for a single country. The DIS row isn't in the list,
  // so DIS and one country together give no table.
  if (lande.size() < 2) return;
  HiPrintNT().StartBlockProtect();
  Blank(1.0);
  Raekke("TabelLinieOverskriftSkraveret", {"LEMPELSE FORDELT PÅ LANDE"});
  for (int i : lande) {
    const Land& l = tabel.Raekke[static_cast<std::size_t>(i)];
    linjeTekst_ = Data(l.Tekst);
    SkrivAarLinje(0, false, _, l.LempelseIAlt);
  }
  soejle2Streg_ = false;
  // The table has amounts in column B only, so the rule of its sum goes there; the other flag is
  // cleared to keep column A without one.
  soejle3Streg_ = true;
  SumLinje();
  SkrivAarLinje(25560, false, _, bo_.Poster.Resultat.LempelseIAlt);
  SlutSumLinje();
  Raekke("TabelLinieDobbeltStreg", {" ", " ", " "});
  HiPrintNT().StopBlockProtect();
}

// Writes the common heading the first time, then the name of the country and its method of relief.
// As it waits for a country, the heading never stands alone.
void TDoed::SkrivLandOverskrift(int land) {
  const Land& l = bo_.Poster.Udland.Raekke[static_cast<std::size_t>(land)];
  if (foersteLand_) {
    Blank(1.0);
    Raekke("TabelLinieOverskriftSkraveret", {"SPECIFIKATION AF LEMPELSESBEREGNING"});
    foersteLand_ = false;
  }
  Blank(0.5);
  Raekke("HeaderTekstFedMedBund", {l.Tekst.empty() ? std::string(" ") : Data(l.Tekst), ""});
  Raekke("TabelLinieAarudenPunkt", {"Lempelsesmetode", "", Eksemption(l) ? "Eksemption" : "Credit"});
}

// Writes the income that the relief is calculated from: the tax rates if the row has them, the
// share income, and then the other kinds of income.
void TDoed::SkrivLandIndkomst(int land) {
  const Land& l = bo_.Poster.Udland.Raekke[static_cast<std::size_t>(land)];
  const Beloeb _;
  constexpr bool kUdelad = true;
  // Tells the caller whether the sum was written, so that the space after it can be left out along
  // with it.
  const auto sumHvisSkrevet = [&](std::int32_t tekst, Beloeb a, Beloeb b) {
    if (!gruppeSkrevet_) return false;
    SumLinje();
    SkrivAarLinje(tekst, false, a, b);
    SlutSumLinje();
    return true;
  };
  // Only rows from 5 upwards show the three maximum rates. The same limit decides whether the line
  // for relief on shares is printed in SkrivLandBeregning.
  if (land >= 5) {
    const std::pair<std::int32_t, std::int32_t> satser[] = {
        {25807, l.MaxUdbytte}, {25808, l.MaxRenter}, {25809, l.MaxRoyalty}};
    for (const auto& [tekst, pct] : satser) Raekke("TabelLinieAarudenPunkt", {Tekst(tekst), " ", Tal(pct) + "%"});
  }
  AabnGruppe();
  SkrivAarLinje(25826, kUdelad, l.UdbytteNoterede, _);
  SkrivAarLinje(25827, kUdelad, l.AndenNoterede, _);
  SkrivAarLinje(25828, kUdelad, l.UdbytteUnoterede, _);
  SkrivAarLinje(25829, kUdelad, l.AndenUnoterede, _);
  if (sumHvisSkrevet(25822, l.Aktieindkomst, _)) Blank(0.5);
  SkrivAarLinje(25823, kUdelad, l.IndeholdtUdbytteskat, _);
  SkrivAarLinje(25824, kUdelad, l.GodkendtUdbytteskat, _);
  NulstilGruppe();

  // The income of the country by kind, each closed by its sum in both columns (the deductions with their
  // sign turned in column B).
  struct Post {
    std::int32_t tekst;
    // A pointer to a member, so the table below names the fields once and the loop reads them from
    // the country at hand. On a line, minus turns the sign in column A; on a sum it turns only
    // column B.
    double Land::*felt;
    bool minus = false;
  };
  struct Gruppe {
    std::vector<Post> poster;
    Post sum;
  };
  // Each group is a list of lines followed by its sum. The sum is a field of its own, so a new
  // line here must also be part of that field's calculation, or the printed figures won't add up.
  const Gruppe grupper[] = {
      {{{25811, &Land::LoenIndkomst}, {25812, &Land::AMBidrag, true}, {25815, &Land::Royalty},
        {25816, &Land::AndenPersonligIndkomst}},
       {25817, &Land::PersonligIndkomst}},
      {{{25830, &Land::KapitalUdbytte}, {25832, &Land::Nettorenter}, {25833, &Land::AndenKapitalIndkomst}},
       {25834, &Land::KapitalIndkomst}},
      {{{25840, &Land::Arbejdsloeshed}, {25841, &Land::Befordring}, {25842, &Land::AndreFradrag}},
       {25843, &Land::Fradrag, true}},
      {{{25850, &Land::VirksomhedOverskud}, {25851, &Land::VirksomhedRenter},
        {25852, &Land::VirksomhedKorrektion, true}},
       {25853, &Land::Virksomhed}},
  };
  for (const Gruppe& g : grupper) {
    AabnGruppe();
    for (const Post& p : g.poster) SkrivAarLinje(p.tekst, kUdelad, p.minus ? Minus(l.*p.felt) : l.*p.felt, _);
    const double sum = l.*g.sum.felt;
    // For the deductions, a sum of 800 is printed as 800 in column A and -800 in column B. The
    // other kinds show the same amount in both.
    sumHvisSkrevet(g.sum.tekst, sum, g.sum.minus ? Minus(sum) : sum);
    NulstilGruppe();
  }
}

// Continues from the income to the relief of one row, and is used for the DIS row as well as for
// the countries.
void TDoed::SkrivLandBeregning(int land) {
  const Land& l = bo_.Poster.Udland.Raekke[static_cast<std::size_t>(land)];
  const tax_forms::SkiftetBoNoeglerRec& K = bo_.Poster.Noegler;
  const Beloeb _;
  constexpr bool kAltid = false;
  const auto sum = [&](std::int32_t tekst, Beloeb a, Beloeb b) {
    SumLinje();
    SkrivAarLinje(tekst, kAltid, a, b);
    SlutSumLinje();
  };
  // Puts the rule over column B for the net income that follows; without it the rule would stand
  // over the empty column A.
  soejle3Streg_ = true;
  sum(25854, _, l.NettoIndkomst);
  if (TidligPeriode()) {
    if (l.Engangsindtaegter != 0) SkrivAarLinje(25856, kAltid, _, l.Engangsindtaegter);
    if (l.Engangsudgifter != 0) SkrivAarLinje(25857, kAltid, _, l.Engangsudgifter);
    linjeTekst_ = Tekst(25858) + tax_forms::DageTekst(K.DageIAar, K.DageIAlt);
    SkrivAarLinje(0, kAltid, _, l.PeriodeIndkomst);
  }
  Blank(0.5);
  // Dividends, interest and royalties each get a pair of lines, the proportional tax and the
  // relief, when the row has a positive amount of that kind. Zero or negative amounts give no
  // lines.
  if (l.KapitalUdbytte > 0) {
    SkrivAarLinje(25867, kAltid, l.ForholdsmaessigUdbytte, _);
    SkrivAarLinje(25868, kAltid, l.LempelseUdbytte, _);
  }
  if (l.Nettorenter > 0) {
    SkrivAarLinje(25869, kAltid, l.ForholdsmaessigRenter, _);
    SkrivAarLinje(25870, kAltid, l.LempelseRenter, _);
  }
  if (l.Royalty > 0) {
    SkrivAarLinje(25871, kAltid, l.ForholdsmaessigRoyalty, _);
    SkrivAarLinje(25872, kAltid, l.LempelseRoyalty, _);
  }
  SkrivAarLinje(25873, kAltid, l.ForholdsmaessigGenerel, _);
  // The general relief line is limited to method 3, while the proportional amount above it is
  // printed for each method.
  if (l.Lempelsesform == 3) SkrivAarLinje(25874, kAltid, l.LempelseGenerel, _);
  if (land >= 5) SkrivAarLinje(25875, kAltid, l.LempelseAktier, _);
  sum(25876, l.LempelseIAlt, l.LempelseIAlt);
  Raekke("TabelLinieDobbeltStreg", {" ", " ", " "});
}

// ---- the print run

bool SkiftetBoHarOpsparetOverskud(int person) {
  // Reads the customer file directly, so the question can be answered without calculating the
  // estate. No open file, a file that can't be found or a file without an estate block all give
  // false. One amount other than 0 is enough for true, also a negative one.
  const std::string fil = AabenKundefil();
  if (fil.empty() || !base::FileExistsAny(fil)) return false;
  const std::unique_ptr<customer_data::TPrvdDoedsboObj> blok = tax_forms::HentDoedsboBlok(fil);
  if (!blok) return false;
  for (double v : tax_forms::HentSkiftetBoPerson(*blok, person).OpsparetOverskud())
    if (v != 0) return true;
  return false;
}

namespace {

void UdskrivDoedsbo(const UdskriftsOpgave& opgave, print::THiPrintNT& hp, std::uint8_t variant, bool udelad) {
  // Only a deceased person of a divided estate has estate papers, and the saved surplus its page only when
  // the estate holds one: a printout asked for by its number otherwise writes nothing, not an empty page.
  if (!opgave.Beregning.Stamdata.PersonAfdoedSkiftetBo(opgave.Person)) return;
  if (variant == 1 && !SkiftetBoHarOpsparetOverskud(opgave.Person)) return;
  TDoed doed(hp, opgave.Beregning);
  // The settings have to be in place before Opbyg, which uses the person in the calculation and
  // the variant to choose the pages.
  doed.Person = opgave.Person;
  doed.UdeladNullinjer = udelad;
  doed.Variant = variant;
  // The estate's papers are Danish whatever the run's language.
  doed.Opbyg(0);
}

}  // namespace

// The three routines of the run differ in the variant they choose: 0 is the return, 1 the saved
// surplus and 2 the annual statement.
void UdskrivDoedsbo1Til(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) {
  UdskrivDoedsbo(opgave, hp, 0, opgave.UdeladNulLinjer);
}
void UdskrivDoedsbo2Til(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) {
  UdskrivDoedsbo(opgave, hp, 1, opgave.UdeladNulLinjer);
}
// The run's wish to leave out zero lines isn't passed on, because the annual statement settles
// this for each line by itself.
void UdskrivDoedsbo3Til(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) { UdskrivDoedsbo(opgave, hp, 2, false); }

}  // namespace quarel::tax_printouts
