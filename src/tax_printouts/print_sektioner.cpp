/*
 * Turns tables of short texts into named row styles and registers them on the printout's section
 * writer. A Stil row passes through Definition, which parses its texts into a SektionsDefinition,
 * and then through one of the two Definer overloads, which hand it to skriver_ with or without
 * per-cell formats. Separate methods register the ordinary lines, the short column tables and the
 * page heading. Fonts are taken from skrifter_ while a style is being built, so it must be filled
 * first. The writer raises on a name it already has, so a method cannot be run twice on the same
 * writer.
 */
#include <sstream>

#include "base/numbers.h"
#include "base/settings.h"
#include "base/sys_ini.h"
#include "tax_printouts/print_global.h"

namespace quarel::tax_printouts {

namespace {

// kStandard sends no cell formats at all. kHvid does send them: Ombryd and Klip off, HvidFarve as
// the shade and margins of 0.1 cm. kOmbrydHvid and kKlipHvid each differ from kHvid by one flag
// turned on.
enum FormatArt : std::uint8_t { kStandard, kOmbrydHvid, kKlipHvid, kHvid };

// One style as a row of texts: widths in cm, alignments L/C/R, fonts F0-F3, auto-width flags and the
// rules per side ("T 1, L 1 0, R 0 0 1"; a side not named has none). Each list may stop short of the cell
// count; its last value fills the rest.
struct Stil {
  const char* navn;
  int celler;
  double hoejde;
  const char* bredder;
  const char* justering;
  const char* skrifter;
  const char* auto_;
  const char* streger;
  // Has an effect only for the rows of the three tables. OverskriftCenterGraa and SideOverskrift
  // get their formats passed directly, so changing the value there alters nothing.
  FormatArt formater;
};

constexpr Stil kLinjeStile1[] = {
{"cAfsnitOvrLeft", 1, 0.4, "20", "L", "F1", "1", "none", kStandard},
    {"cAfsnitOvrLeftRight", 2, 0.4, "10 10", "L R", "F1", "1 0", "none", kStandard},
    {"cAfsnitOvrTekstRbXxFelt", 4, 0.4, "15.5 1 2.5 1", "L R R R", "F1", "1 0 0 0", "none", kOmbrydHvid},
    {"cAfsnitOvrTekstRbXxFelt2", 4, 0.4, "1.5 15 2.5 1", "L", "F1", "1 0 0 0", "none", kStandard},
    {"AfsnitOvrRubrikTekst", 2, 0.4, "1.5 18.5", "L", "F1", "0 1", "none", kStandard},
    {"LineBelobK1", 2, 0.45, "17.5 2.5", "L R", "F2", "1 0", "none", kOmbrydHvid},
    {"LineBelobK1K2", 3, 0.45, "15 2.5 2.5", "L R R", "F2", "1 0 0", "none", kOmbrydHvid},
    {"LineTekst", 1, 0.45, "20", "L", "F2", "1", "none", kOmbrydHvid},
    {"LineKommune", 2, 0.45, "3 15", "L", "F2", "1 0", "none", kStandard},
    {"LineAdresse", 1, 0.45, "20", "L", "F2", "1", "none", kStandard},
    {"UnderskriftSektionFod", 1, 0.45, "20", "L", "F3", "1", "none", kStandard},
    {"LineMindreSkrift", 2, 0.4, "1.5 17.5", "L", "F3", "0 1", "none", kStandard},
    {"LineMindreSkriftUDLL", 3, 0.4, "1.5 4 8", "L", "F3", "0 0 1", "none", kStandard},
    {"LineMindreSkriftDK", 4, 0.4, "1.5 4 1 7", "L", "F3", "0 0 0 1", "none", kStandard},
    {"cFelt2", 5, 0.4, "1.5 15 2.5 1 1", "R L R R R", "F3", "0 1 0 0 0", "none", kStandard},
    {"AfsnitBelobFelt", 3, 0.45, "16.5 2.5 1", "L R R", "F1", "1 0 0", "none", kStandard},
    {"cAfsnitOvr2TalKolonner", 3, 0.45, "15 2.5 2.5", "L R R", "F1", "1 0 0", "none", kOmbrydHvid},
    {"LineOvrK4", 5, 0.45, "10 2.5 2.5 2.5 2.5", "L C C C C", "F2", "1 0 0 0 0", "none", kOmbrydHvid},
    {"LineBelobK4", 5, 0.45, "10 2.5 2.5 2.5 2.5", "L R R R R", "F2", "1 0 0 0 0", "none", kOmbrydHvid},
    {"AfsnitOverskriftTekst", 6, 0.45, "10.5 1 2.5 2.5 2.5 1", "L C C C C C", "F1", "1 0 0 0 0 0", "none", kOmbrydHvid},
    // The label column holds "Arbejdsmarkedsbidrag" of the relief lines on one line.
    {"LineBeregningBelobK1K2", 5, 0.45, "4.5 5 5 2.5 2.5", "L L L R R", "F2", "0 1 1 0 0", "none", kOmbrydHvid},
    {"LineBeregningBelobK1ogK2", 5, 0.45, "5 4.5 4.5 2.5 2.5", "L L L R R", "F2", "0 1 1 0 0", "none", kOmbrydHvid},
};

// A row 0.01 cm high is there for its rules: LineBelobTopstregK1 with widths "15 2.5 2.5" and "T 0
// 1 0" draws a line above its second cell alone. Where two cells meet, either the left cell's R or
// the right cell's L can draw the line. In Line3BelobFelt the line between cells 5 and 6 comes
// from the L of cell 6, since the R of cell 5 is 0.
constexpr Stil kLinjeStile2[] = {
    {"LineAfsnitsBundstreg", 1, 0.01, "20", "L", "F2", "1", "T 1", kStandard},
    {"BemaerkningerTop", 1, 0.45, "20", "L", "F2", "1", "T 1, L 1, R 1", kStandard},
    {"Bemaerkninger", 1, 0.45, "20", "L", "F2", "1", "L 1, R 1", kStandard},
    {"LineBopael", 2, 0.45, "3 15", "L", "F2", "0 1", "T 1, L 1, R 1", kStandard},
    {"cLineAegteskabeligStatus", 2, 0.45, "8.5 4.5", "L", "F2", "1 0", "T 1, L 1 0, R 1", kOmbrydHvid},
    {"cLineAegteskabeligStatus2", 2, 0.45, "8.5 4.5", "L", "F2", "1 0", "L 1 0, R 1", kOmbrydHvid},
    {"cLineAegteskabeligStatusFod", 2, 0.01, "8.5 4.5", "L", "F2", "1 0", "T 1", kStandard},
    {"LineBelobFelt", 3, 0.45, "16.5 2.5 1", "L R R", "F2", "1 0 0", "T 1, L 1, R 0 0 1", kOmbrydHvid},
    {"cLine2TalKolonner", 3, 0.45, "15 2.5 2.5", "L R R", "F2", "1 0 0", "T 1, L 1, R 0 0 1", kOmbrydHvid},
    {"LineRkBelobFelt", 4, 0.45, "15.5 1 2.5 1", "L R R R", "F2", "1 0 0 0", "T 1, L 1, R 0 0 0 1", kOmbrydHvid},
    {"cLineRkBelobFelt2", 4, 0.4, "1.5 15 2.5 1", "R L R R", "F3", "0 1 0 0", "T 1, L 1, R 0 0 0 1", kOmbrydHvid},
    {"cLineRkBelobFelt3", 4, 0.4, "1.5 15 2.5 1", "R L R R", "F3", "0 1 0 0", "L 1, R 0 0 0 1", kOmbrydHvid},
    {"cLineRkBelobFelt4", 4, 0.4, "1.5 15 2.5 1", "R L R R", "F3", "0 1 0 0", "T 1, L 1, R 0 0 0 1", kOmbrydHvid},
    {"LineRkBelobFeltHlp", 4, 0.45, "10.5 1 7.5 1", "L R R R", "F2", "1 0 0 0", "T 1, L 1, R 0 0 0 1", kOmbrydHvid},
    {"LineRkTextFelt", 4, 0.45, "15.5 1 2.5 1", "L R L R", "F2", "1 0 0 0", "T 1, L 1, R 0 0 0 1", kOmbrydHvid},
    {"Sumkontrol", 4, 0.45, "14 2.5 2.5 1", "L R R R", "F2", "1 0 0 0", "T 1, B 1, L 1, R 0 0 0 1", kOmbrydHvid},
    {"SumkontrolTop", 4, 0.4, "14 2.5 2.5 1", "R", "F1", "1 0 0 0", "none", kStandard},
    {"SektionGraaTekstTalFelt", 4, 0.4, "1.5 15 2.5 1", "R L R R", "F3", "0 1 0 0", "T 1, L 1 0 0 0, R 1", kOmbrydHvid},
    {"SektionFelt", 4, 0.4, "1.5 15 2.5 1", "R L R R", "F3", "0 1 0 0", "none", kStandard},
    {"SektionFelt_2", 4, 0.4, "1.5 15 2.5 1", "R L R R", "F2", "0 1 0 0", "none", kStandard},
    {"Line3BelobFelt", 6, 0.45, "10.5 1 2.5 2.5 2.5 1", "L R R R R R", "F2", "1 0 0 0 0 0", "T 1, L 1 0 0 0 0 1, R 1 1 1 1 0 1", kOmbrydHvid},
    {"LineLaastFelt", 5, 0.45, "5 2.5 2.2 2.5 4.6", "L R L R L", "F2", "1 0 0 0 1", "T 1, L 1 0 0 0 0, R 1", kOmbrydHvid},
    {"UnderskriftSektionTop", 3, 0.4, "3 11 5", "L", "F2", "0 1 0", "T 1, L 1 0 0, R 0 0 1", kStandard},
    {"UnderskriftSektionTopMed4Kol", 4, 0.45, "3 9 3 3", "L", "F2", "0 1 0 0", "T 1, L 1 0 0 0, R 0 0 0 1", kStandard},
    {"DatoUnderskriftTlfogTlfArb", 4, 0.45, "3 9 3 3", "L", "F2", "0 1 0 0", "L 1 0 0 0, R 0 0 0 1", kStandard},
    {"UnderskriftSektionMid", 3, 0.45, "3 11 5", "L", "F2", "0 1 0", "L 1 0 0, R 0 0 1", kStandard},
    {"cDatoUnderskriftTlf", 3, 0.45, "3 11 5", "L", "F2", "0 1 0", "L 1 0 0, R 0 0 1", kStandard},
    {"UnderskriftSektionBund", 1, 0.01, "19", "L", "F2", "1", "B 1, L 1, R 1", kStandard},
    {"cArbjedsOpl3KolTop", 3, 0.01, "3.2 15.8 1", "L L R", "F2", "0 1 0", "T 1, L 1, R 1", kKlipHvid},
    {"cArbjedsOpl3Kol", 3, 0.45, "3.2 15.8 1", "L L R", "F2", "0 1 0", "T 0 0 1, B 0 0 1, L 1, R 1", kKlipHvid},
    {"SektionPeriodeFraTil", 7, 0.45, "6.5 1 4 1 4 2.5 1", "L", "F2", "1 0 0 0 0 0 0", "T 1, L 1 0 0 0 0 1 1, R 1 0 1 0 0 0 1", kHvid},
    {"SektionTekstTalGraaGraa", 4, 0.45, "14 2.5 2.5 1", "L R R R", "F2", "1 0 0 0", "T 1, L 1 0 1 1, R 1 0 0 1", kOmbrydHvid},
    {"LineBoxK1", 2, 0.45, "10.5 9.5", "L", "F2", "1 0", "T 0 1, R 1", kStandard},
    {"LineBoxK2", 3, 0.45, "10.5 6 3.5", "L L R", "F2", "1 0 0", "T 0 1 1, R 1 0 1", kStandard},
    {"LineBoxK3", 3, 0.45, "12.5 2 5.5", "L L R", "F2", "1 0 0", "T 0 1 1, R 1 0 1", kStandard},
    {"LineBoxK4", 4, 0.45, "11.5 5 2.5 1", "L L R R", "F2", "1 0 0 0", "T 0 1 1 1, R 1 1 0 1", kKlipHvid},
    {"LineBoxBundstreg", 2, 0.01, "10.5 9.5", "L R", "F2", "1 0", "T 0 1", kStandard},
    {"LineBoxBundstregK4", 4, 0.01, "11.5 5 2.5 1", "L R R R", "F2", "1 0 0 0", "T 0 1 1 1", kStandard},
    {"LineBelobTopstregK1", 3, 0.01, "15 2.5 2.5", "L", "F2", "1 0 0", "T 0 1 0", kStandard},
    {"LineBelobTopstregK2", 3, 0.01, "15 2.5 2.5", "L", "F2", "1 0 0", "T 0 0 1", kStandard},
    {"LineBelobTopstregK1K2", 3, 0.01, "15 2.5 2.5", "L", "F2", "1 0 0", "T 0 1 1", kStandard},
    {"cLineBelobTopstregK4_1", 5, 0.01, "10 2.5 2.5 2.5 2.5", "L", "F2", "1 0 0 0 0", "T 0 1 1 1 1", kStandard},
    {"cLineBelobTopstregK4", 5, 0.01, "10 2.5 2.5 2.5 2.5", "L", "F2", "1 0 0 0 0", "T 0 1 0 0 0", kStandard},
    {"c3Koll", 3, 0.4, "10 7.5 2.5", "L L R", "F2", "1 0 0", "none", kStandard},
    {"c5Koll", 3, 0.4, "7.5 1 2.5", "L", "F2", "0 0 1", "none", kStandard},
};

// The single auto-width "0" spreads to every cell, so no column here is auto-width; the widths add
// up to 12, 14, 18 and 18 cm. Likewise "L 1, R 1" gives both side rules to each cell, not just to
// the outer edges of the row.
constexpr Stil kKorteKolonner[] = {
    {"LineKorte2Koll", 2, 0.45, "10 2", "L R", "F2", "0", "T 1, B 1, L 1, R 1", kOmbrydHvid},
    {"LineKorte3Koll", 3, 0.45, "10 2 2", "L R R", "F2", "0", "T 1, B 1, L 1, R 1", kStandard},
    {"LineKorte5Koll", 5, 0.45, "10 2 2 2 2", "L R R R R", "F2", "0", "T 1, B 1, L 1, R 1", kStandard},
    {"Korte5Koll", 5, 0.45, "10 2 2 2 2", "L R R R R", "F2", "0", "none", kOmbrydHvid},
};

constexpr Stil kSideOverskrift = {"SideOverskrift", 2, 0.5, "19.9 0.1", "L", "F0 F2", "1", "none", kOmbrydHvid};

// Splits at white space; runs of blanks and leading blanks vanish, and an empty text gives an
// empty list. Definition relies on this for the blank that follows each comma in the rules.
std::vector<std::string> Ord(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> ord;
  for (std::string o; in >> o;) ord.push_back(o);
  return ord;
}

std::vector<double> Tal(const std::string& s) {
  std::vector<double> tal;
  for (const std::string& o : Ord(s)) tal.push_back(base::ReadPointNumber(o).value());
  return tal;
}

// std::stoi throws on a word that does not begin with a number, so a mistyped flag list stops the
// definition instead of being skipped.
std::vector<std::int32_t> Heltal(const std::string& s) {
  std::vector<std::int32_t> tal;
  for (const std::string& o : Ord(s)) tal.push_back(std::stoi(o));
  return tal;
}

}  // namespace

void TPrintGlobal::Definer(const SektionsDefinition& definition) { skriver_->DefineSection(definition); }

// The style is defined first because the formats are attached to it by name.
void TPrintGlobal::Definer(const SektionsDefinition& definition, const CelleFormater& formater) {
  skriver_->DefineSection(definition);
  skriver_->SetSectionCellFormatsShort(definition.Navn, formater);
}

namespace {

// Parses one row without comparing list lengths with the cell count; short lists are passed on
// short, and the writer repeats the last value. LineKommune, for example, gives Celler 2, Bredder
// {3, 15}, Justering {0}, one font and AutoBredde {true, false}.
SektionsDefinition Definition(const Stil& s, const std::array<print::TPrtFont, 4>& skrifter) {
  SektionsDefinition d;
  d.Navn = s.navn;
  d.Celler = s.celler;
  d.Hoejde = s.hoejde;
  d.Bredder = Tal(s.bredder);
  // Any word other than L or C becomes 2, right-aligned, so a misspelt letter raises no error.
  for (const std::string& j : Ord(s.justering)) d.Justering.push_back(j == "L" ? 0 : j == "C" ? 1 : 2);
  // The digit after the F is the index: "F2" takes skrifter[2]. at() throws for a digit above 3.
  for (const std::string& f : Ord(s.skrifter)) d.Skrifter.push_back(skrifter.at(static_cast<std::size_t>(f[1] - '0')));
  for (std::int32_t a : Heltal(s.auto_)) d.AutoBredde.push_back(a != 0);
  // A single 0 stands for no rule in the whole row, and it remains for each side that the text
  // does not name.
  d.Top = d.Bund = d.Venstre = d.Hoejre = {0};
  std::string streger = s.streger;
  // Must return before the parsing: "none" would otherwise be read as a side whose letter is not
  // T, B or L, and Hoejre would become an empty list instead of {0}.
  if (streger == "none") return d;
  std::istringstream in(streger);
  // Each part between commas is one side. "T 1, L 1 0, R 1" on two cells gives Top {1}, Venstre
  // {1, 0} and Hoejre {1}: a rule above both, at the left of the first only, and at the right of
  // both.
  for (std::string side; std::getline(in, side, ',');) {
    const std::vector<std::string> ord = Ord(side);
    std::vector<std::int32_t> bredder;
    for (std::size_t i = 1; i < ord.size(); ++i) bredder.push_back(std::stoi(ord[i]));
    // Throws on a part holding only blanks, as a comma followed by a blank at the end would leave.
    // A letter other than T, B or L counts as the right side.
    const char hvilken = ord.at(0)[0];
    (hvilken == 'T' ? d.Top : hvilken == 'B' ? d.Bund : hvilken == 'L' ? d.Venstre : d.Hoejre) = bredder;
  }
  return d;
}

// Every list holds one value, which the writer repeats for all cells, so a style's cells share the
// same flags, shade and 0.1 cm margins.
CelleFormater CelleFormat(bool ombryd, bool klip, print::TPrtColor skygge) {
  return CelleFormater{{ombryd}, {klip}, {skygge}, {0.1}, {0.1}};
}

}  // namespace

void TPrintGlobal::DefinerSektioner() {
  // The switch names every FormatArt and has no default; a new value without its own case would
  // leave its styles undefined, and AddSection raises on an undefined name.
  const auto definer = [this](const Stil& s) {
    const SektionsDefinition d = Definition(s, skrifter_);
    switch (s.formater) {
      case kStandard: Definer(d); break;
      case kOmbrydHvid: Definer(d, CelleFormat(true, false, HvidFarve)); break;
      case kKlipHvid: Definer(d, CelleFormat(false, true, HvidFarve)); break;
      case kHvid: Definer(d, CelleFormat(false, false, HvidFarve)); break;
    }
  };
  // Read once per run, before the bar is built, so its rules and its shade below follow the same
  // value.
  const bool grafik = base::ReadBoolSetting(0, "", 1, "Print", "Grafik", base::GetProgIniName(), "Print", "Grafik",
                                            false, true);
  for (const Stil& s : kLinjeStile1) definer(s);
  // The one style that the graphics setting changes: a framed grey bar, or plain text without it.
  const Stil bar{"OverskriftCenterGraa", 2, 0.45, "20 0.01", "C", "F1 F2", "1", grafik ? "T 1, B 1, L 1, R 1" : "none",
                 kStandard};
  // With graphics on the bar has rules on all sides and GraaFarve; with graphics off it has
  // neither rules nor grey, only HvidFarve. The name is the same either way, so printouts need not
  // know the setting.
  Definer(Definition(bar, skrifter_), CelleFormat(false, false, grafik ? GraaFarve : HvidFarve));
  for (const Stil& s : kLinjeStile2) definer(s);
}

void TPrintGlobal::DefinerKorteKolonner() {
  for (const Stil& s : kKorteKolonner) {
    const SektionsDefinition d = Definition(s, skrifter_);
    // Two branches are enough because the table uses only kStandard and kOmbrydHvid. A row with
    // kKlipHvid or kHvid would come out here with Ombryd on.
    if (s.formater == kStandard)
      Definer(d);
    else
      Definer(d, CelleFormat(true, false, HvidFarve));
  }
}

// DefinerSektioner does not include this style, so a printout that uses SideOverskrift needs this
// call as well.
void TPrintGlobal::DefinerSideOverskrift() { Definer(Definition(kSideOverskrift, skrifter_), CelleFormat(true, false, HvidFarve)); }

}  // namespace quarel::tax_printouts
