/*
 * Collects printout lines and turns them into table rows on the print components of the current
 * run. The SaetLinje routines append to a section's list, and UdskrivLinjer then sets up the cells
 * for a layout and formats each line by its kind, which decides bold, underline and whether an
 * amount is shown. Drawing needs a current run, held in one shared pointer that AktuelKoersel sets
 * and restores; building lines does not. Two flags steer headings and page breaks: one in the run
 * for its first printout, one passed in by the caller for the printout's first section.
 */
#include "business/printouts/udskrift_linjer.h"

#include "base/exceptions.h"
#include "base/numbers.h"
#include "base/sys_regi.h"
#include "base/texts.h"
#include "business/virk_simulering.h"
#include "platform/codec.h"
#include "print/device.h"
#include "print/prog_print.h"
#include "print/prt_glo.h"
#include "print/table_print.h"

namespace quarel::business::printouts {

namespace {

// Not owned: the run must outlive the AktuelKoersel that put it here.
VirkUdskriftKoersel* g_koersel = nullptr;

// The returned reference points into the vector and is valid only until the next line is appended,
// so callers fill in values at once.
UdskriftLinje& NyLinje(Linjer& l, int art, const std::string& tekst) {
  UdskriftLinje& n = l.emplace_back();
  n.Art = art;
  n.Tekst = platform::utf8Truncate(tekst, 80);
  return n;
}

bool ErFed(int art) { return art == 1 || art == 5 || art == 6 || (art >= 51 && art <= 53) || (art >= 61 && art <= 63); }

// Widths in cm of the columns after the caption, by layout.
struct Layout {
  double Tekst;
  std::vector<double> Kolonner;
};
// Entry 0 is the fallback for a number outside 1 to 8; the others are indexed by the layout number
// itself. Kolonner decides how many cells UdskrivLinjer sets up, so it must cover the columns that
// layout's case writes.
const Layout& LayoutAf(int layout) {
  static const std::array<Layout, 9> kLayouts = {{{15, {3.2}},
                                                  {15, {3.2}},
                                                  {15, {3.2, 3.2}},
                                                  {15, {0}},
                                                  {15, {4.7}},
                                                  {15, {3.2, 3.2}},
                                                  {15, {0.5, 1.5, 3.2}},
                                                  {0.5, {3.2, 3.2, 3.2, 3.2, 3.2}},
                                                  {15, {3.2, 3.2, 3.2}}}};
  return kLayouts[static_cast<std::size_t>(layout >= 1 && layout <= 8 ? layout : 0)];
}

void SaetCelleRammer(print::TSingCell& c, bool grafik) {
  c.SetLMargin(0.1);
  c.SetRMargin(0.1);
  const int w = grafik ? 1 : 0;
  c.SetLeftLinW(w);
  c.SetRightLinW(w);
  c.SetTopLinW(w);
  c.SetBotLinW(w);
}

double PrintbarBredde(const print::TProgPrint& p) { return p.GetPageWidth() - p.GetLeftMargin() - p.GetRightMargin(); }

void StandardSideopsaetning(print::TProgPrint& p) {
  p.SetTopMargin(1);
  p.SetBotMargin(1);
  p.SetLeftMargin(1);
  p.SetRightMargin(1);
  p.SetFontName("Times New Roman");
  p.SetFontSize(10);
  p.SetTableOn(false);
}

// Makes the same three rows for two uses: between BeginTableHead and EndTableHead as the repeated
// table head, or with straks as ordinary rows printed at once. The frame and shading are taken off
// before the third row, which is a plain gap between the box and the section.
void DefinerOverskriftsboks(VirkUdskriftKoersel& k, const std::string& titel, const std::string& emne, bool straks) {
  print::TProgPrint& p = *k.Print;
  print::TTablePrint& t = *k.Tabel;
  if (!straks) t.BeginTableHead();
  p.SetFontBold(false);
  t.ClearCells();
  print::TSingCell& c = t.GetCell(0);
  c.SetWidth(15);
  c.SetAutoWidth(true);
  c.SetLeftLinW(1);
  c.SetRightLinW(1);
  c.SetTopLinW(1);
  c.SetBotLinW(1);
  c.SetLMargin(0.1);
  c.SetRMargin(0.1);
  c.SetShadeColor(0xE6E6E6);
  t.FitToWidth(PrintbarBredde(p));
  t.AddText(0, titel);
  p.NewLine();
  t.AddText(0, emne);
  p.NewLine();
  c.SetLeftLinW(0);
  c.SetRightLinW(0);
  c.SetTopLinW(0);
  c.SetBotLinW(0);
  c.SetShadeColor(print::kColorWhite);
  t.AddText(0, " ");
  p.NewLine();
  if (!straks) t.EndTableHead();
}

void UdskrivOverskriftsboks(VirkUdskriftKoersel& k, const std::string& titel, const std::string& emne, bool foerste) {
  k.Print->SetTableOn(true);
  DefinerOverskriftsboks(k, titel, emne, false);
  // The run's first printout has no page break before it, so its box is also written directly.
  if (foerste) DefinerOverskriftsboks(k, titel, emne, true);
}

// One empty line between two sections. It is an empty table row, not a line outside the table: a page
// that breaks at it still opens with the printout's heading box, which only a table row repeats.
void Mellemrumslinje(VirkUdskriftKoersel& k) {
  print::TProgPrint& p = *k.Print;
  print::TTablePrint& t = *k.Tabel;
  p.SetTableOn(true);
  t.ClearCells();
  print::TSingCell& c = t.GetCell(0);
  SaetCelleRammer(c, false);
  c.SetWidth(15);
  c.SetAutoWidth(true);
  t.FitToWidth(PrintbarBredde(p));
  t.AddText(0, " ");
  p.NewLine();
}

}  // namespace

void SaetLinje(Linjer& l, int art, const std::string& tekst) { NyLinje(l, art, tekst); }

void SaetLinjeMedTekst(Linjer& l, int art, const std::string& tekst, const std::string& vaerdi) {
  NyLinje(l, art, tekst).VaerdiTekst = platform::utf8Truncate(vaerdi, 20);
}

void SaetLinje1(Linjer& l, int art, const std::string& tekst, double b1) { NyLinje(l, art, tekst).Beloeb[0] = b1; }

void SaetLinje2(Linjer& l, int art, const std::string& tekst, double b1, double b2) {
  UdskriftLinje& n = NyLinje(l, art, tekst);
  n.Beloeb[0] = b1;
  n.Beloeb[1] = b2;
}

void SaetLinje3(Linjer& l, int art, const std::string& tekst, double b1, double b2, double b3) {
  UdskriftLinje& n = NyLinje(l, art, tekst);
  n.Beloeb[0] = b1;
  n.Beloeb[1] = b2;
  n.Beloeb[2] = b3;
}

void SaetLinje5(Linjer& l, int art, const std::string& tekst, const std::array<double, 5>& b) {
  NyLinje(l, art, tekst).Beloeb = b;
}

// Overwrites whatever is pending, so an earlier addend must be written with SkrivVentendeLinje
// first or it is lost.
void SaetVentendeLinje(const std::string& tekst, LinSkrivType& v, double beloeb) {
  v.Tekst = tekst;
  v.Beloeb = beloeb;
  v.Sat = true;
}

void SkrivVentendeLinje(int art, LinSkrivType& v, Linjer& l) {
  if (v.Sat) SaetLinje1(l, art, v.Tekst, v.Beloeb);
  v = LinSkrivType{};
}

VirkUdskriftKoersel& Koersel() {
  if (g_koersel == nullptr) throw base::Exception("Virksomhedsudskrifterne kan kun køres fra udskriftsformen.");
  return *g_koersel;
}

// Runs may nest: each guard remembers the run before it and puts it back on destruction, so guards
// must end in the reverse order of their creation.
AktuelKoersel::AktuelKoersel(VirkUdskriftKoersel& k) : forrige_(g_koersel) { g_koersel = &k; }
AktuelKoersel::~AktuelKoersel() { g_koersel = forrige_; }

bool LaesGrafik() { return base::ReadBoolFromRegDB(0, base::GetAppRegKey("Print"), "Grafik", true); }
bool LaesNoZero() { return base::ReadBoolFromRegDB(0, base::GetAppRegKey("Print"), "NoZero", true); }

// An amount of 0.4 counts as zero, while 0.5 and -0.5 do not.
bool BeloebErUlNul(double b) { return base::RoundByMode(1, b) != 0; }
// Inside a run the flag held by the run decides; outside one the setting is read again on each
// call.
bool UndertrykNulBeloeb() { return g_koersel == nullptr ? LaesNoZero() : g_koersel->NoZero; }
bool VisBeloeb(double b) { return !UndertrykNulBeloeb() || BeloebErUlNul(b); }

std::string FormaterBeloeb(double b) { return base::FormatReal(0, 0, true, b); }

// Blank text becomes one space whatever the kind, also for kind 7, since that test comes first.
// Kind 7 with real text prints none of it.
std::string FormaterLinjeTekst(const std::string& tekst, int art) {
  const std::string t = base::TrimBlanks(tekst);
  if (t.empty()) return " ";
  if (art == 7) return {};
  const std::string e = print::EscapeCodes(t);
  return ErFed(art) ? "#B" + e + "#b" : e;
}

// Kinds 1, 2, 7 and 8 carry no amount, so their unset 0 does not show up as a figure. Kind 4 and
// 41 to 44 mark the last addend before a total: underlined by codes only when the cells have no
// rules.
std::string FormaterLinjeBeloeb(int art, double b, bool grafik) {
  if (art == 1 || art == 2 || art == 7 || art == 8) return " ";
  const std::string t = FormaterBeloeb(b);
  if (art == 4 || (art >= 41 && art <= 44)) return grafik ? t : "#U" + t + "#u";
  if (ErFed(art)) return "#B" + t + "#b";
  return t;
}

std::string UdskriftEmne(const VirkModul& m, int virk, int person) {
  std::string emne;
  switch (person) {
    case 0:
      emne = "VIRKSOMHED : ";
      // A number outside 1 to Antal leaves the label without a name instead of reading past the
      // businesses.
      if (virk >= 1 && virk <= m.Data.Antal())
        emne += static_cast<std::string>(m.Data.Virk(virk)[VirkRecType::VirkNavn]);
      break;
    case 1:
    case 2: emne = PersonNavn(m, person); break;
    case 3: emne = PersonNavn(m, 1) + " og " + PersonNavn(m, 2); break;
    default: break;
  }
  return base::TrimBlanks(emne);
}

// Traced over a run: the first section of the first printout sets up the page and writes the box;
// its next section gets an empty row before it; the first section of the next printout defines a
// new box and then starts a page. The box must be defined before NewPage, so that the new page
// opens with the new heading and not the previous one.
void UdskrivLinjer(int layout, int virk, int person, const Linjer& l, int art, bool& foersteSektion) {
  if (l.empty()) return;
  VirkUdskriftKoersel& k = Koersel();
  print::TProgPrint& p = *k.Print;
  print::TTablePrint& t = *k.Tabel;
  const bool grafik = k.Grafik;
  if (foersteSektion) {
    if (k.FoersteUdskrift) StandardSideopsaetning(p);
    const std::string emne = print::EscapeCodes(UdskriftEmne(*k.Modul, virk, person));
    UdskrivOverskriftsboks(k, print::EscapeCodes(UdskriftTitel(art)), emne, k.FoersteUdskrift);
    if (!k.FoersteUdskrift) p.NewPage();
    k.FoersteUdskrift = false;
    foersteSektion = false;
  } else {
    Mellemrumslinje(k);
  }
  p.SetTableOn(true);
  p.StartBlock("", 1);
  t.ClearCells();
  const Layout& lay = LayoutAf(layout);
  print::TSingCell& tekst = t.GetCell(0);
  SaetCelleRammer(tekst, grafik);
  tekst.SetWidth(lay.Tekst);
  tekst.SetAutoWidth(true);
  for (std::size_t i = 0; i < lay.Kolonner.size(); ++i) {
    print::TSingCell& c = t.GetCell(static_cast<std::uint16_t>(i + 1));
    SaetCelleRammer(c, grafik);
    c.SetWidth(lay.Kolonner[i]);
    c.SetAutoWidth(false);
    c.SetCellJust(2);
  }
  t.FitToWidth(PrintbarBredde(p));

  // In layout 7 the first line is only a place for the column titles: its caption and amounts are
  // not printed, but its kind still formats the titles. The titles depend on the printout kind,
  // not on the line.
  const SimKolonner kolonner = layout == 7 ? SimKolonneTekster(art) : SimKolonner{};
  for (std::size_t i = 0; i < l.size(); ++i) {
    const UdskriftLinje& n = l[i];
    // Column 0 is the caption and amounts are numbered from 1, so beloeb(3, 2) puts Beloeb[1] in
    // the third column after the caption.
    const auto beloeb = [&](int col, int nr) {
      t.AddText(static_cast<std::int16_t>(col),
                FormaterLinjeBeloeb(n.Art, n.Beloeb[static_cast<std::size_t>(nr - 1)], grafik));
    };
    if (!(layout == 7 && i == 0)) t.AddText(0, FormaterLinjeTekst(n.Tekst, n.Art));
    // Kind 9 writes column headings in place of amounts; layouts other than 1, 2 and 8 get its
    // caption only.
    if (n.Art == 9) {
      static constexpr const char* kHoveder[] = {"PERSON 1", "PERSON 2", "BEGGE"};
      const int antal = layout == 1 ? 1 : layout == 2 ? 2 : layout == 8 ? 3 : 0;
      for (int c = 1; c <= antal; ++c) t.AddText(static_cast<std::int16_t>(c), kHoveder[c - 1]);
    } else {
      switch (layout) {
        case 1: beloeb(1, 1); break;
        case 2:
          beloeb(1, 1);
          beloeb(2, 2);
          break;
        case 4: t.AddText(1, FormaterLinjeTekst(n.VaerdiTekst, n.Art)); break;
        // The last digit of the kind picks the columns: 41 fills only the second, 42 only the
        // first and 43 both.
        case 5:
          if (n.Art % 10 != 1) beloeb(1, 1);
          if (n.Art % 10 != 2) beloeb(2, 2);
          break;
        // The first amount serves as a plain number without thousands separators, blank when 0;
        // the second is the real amount.
        case 6:
          t.AddText(1, FormaterLinjeTekst(n.VaerdiTekst, n.Art));
          t.AddText(2,
                    FormaterLinjeTekst(n.Beloeb[0] == 0 ? "    " : base::FormatReal(4, 0, false, n.Beloeb[0]), n.Art));
          beloeb(3, 2);
          break;
        case 7:
          if (i == 0) {
            for (int c = 1; c <= 5; ++c)
              t.AddText(static_cast<std::int16_t>(c),
                        FormaterLinjeTekst(kolonner.Tekster[static_cast<std::size_t>(c - 1)], n.Art));
          } else {
            for (int c = 1; c <= 5; ++c) beloeb(c, c);
          }
          break;
        case 8:
          beloeb(1, 1);
          beloeb(2, 2);
          beloeb(3, 3);
          break;
        default: break;
      }
    }
    p.NewLine();
  }
  p.EndBlock(1);
  p.SetTableOn(false);
}

}  // namespace quarel::business::printouts
