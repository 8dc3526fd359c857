/*
 * Prints the lines the user entered behind the amounts of a tax return, one table per list. Opbyg
 * leads to SkrivSpecifikationer, which walks fixed series of field codes and then the lists of
 * group 15, a divided estate and foreign income; they all end in SkrivSpecifikation, which picks
 * the table layout by the Art of the block. Category and subcategory headings are only stored
 * during the walk and are printed by the first list that has lines, so an empty category leaves no
 * trace. Person must be set before Opbyg, and helaarsKolonne_ must be settled before the table
 * sections are defined.
 */
#include "tax_printouts/udskriv_underspecifikationer.h"

#include <algorithm>
#include <map>
#include <cctype>
#include <memory>
#include <vector>

#include "base/texts.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/udland_obj.h"
#include "customer_data/udland_rec.h"
#include "customer_data/virksomhedsmodul_felter.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "print/prt_glo.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/country_table.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_forms/estate/skiftet_bo.h"
#include "tax_forms/estate/skiftet_bo_raekker.h"
#include "tax_forms/estate/skiftet_bo_regler.h"
#include "tax_forms/input/konto_tekst.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/udskriftsvalg.h"

namespace quarel::tax_printouts {
namespace {

namespace cd = customer_data;

const std::string kUSpec = "USpec";
const std::string kBrgn = "brgn";
constexpr const char* kFejl = "Der er opstået en fejl i.f.m. udskrivning af \"Underspecifikationer\":\r\nSpecKode = ";

constexpr std::uint8_t kV = 0, kH = 2;

// Per-cell flag lists: the first cell on and the rest off, the reverse, every cell, none.
const std::vector<bool> kFoerste{true, false}, kResten{false, true}, kAlle{true}, kIngen{false};

// Describes one kind of table row. bredder is an index and not a list of widths because the widths
// depend on the whole-year column and are built in DefinerTabelSektioner. The two pointers refer
// to the flag lists above, which live as long as the program.
struct TabelStil {
  const char* navn;
  int bredder;  // index into the width sets below
  bool hoejreJusteret;
  int skrift;  // 0 bold, 1 regular, 2 bold then regular
  std::int32_t top, bund;
  const std::vector<bool>* ombryd;
  const std::vector<bool>* klip;
};

// Label and amount columns of the kinds; W is the whole-year column.
enum Bredder { kArt1, kArt2, kArt3 };

// SkrivSpecifikation uses these names according to the kind of the block. Kinds 5 and 6 share the
// widths of kind 3, and kind 5 has no content row: its lines use Tabel5SumLinie.
const TabelStil kTabelStile[] = {
    {"Tabel1KolonneOverskrift", kArt1, false, 0, 1, 0, &kFoerste, &kResten},
    {"Tabel1IndholdsLinie", kArt1, true, 1, 1, 0, &kFoerste, &kResten},
    {"Tabel1SumLinieTop", kArt1, true, 2, 5, 0, &kFoerste, &kResten},
    {"Tabel1SumLinie", kArt1, true, 2, 1, 0, &kFoerste, &kResten},
    {"Tabel1SumLinieBund", kArt1, true, 2, 1, 1, &kFoerste, &kResten},
    {"Tabel2KolonneOverskrift", kArt2, false, 0, 1, 0, &kFoerste, &kResten},
    {"Tabel2IndholdsLinie", kArt2, true, 1, 1, 0, &kFoerste, &kResten},
    {"Tabel2SumLinie", kArt2, true, 2, 5, 1, &kFoerste, &kResten},
    {"Tabel3KolonneOverskrift", kArt3, false, 0, 1, 0, &kAlle, &kIngen},
    {"Tabel3IndholdsLinie", kArt3, true, 1, 1, 0, &kFoerste, &kResten},
    {"Tabel3SumLinie", kArt3, true, 2, 5, 1, &kFoerste, &kResten},
    {"Tabel5KolonneOverskrift", kArt3, false, 0, 1, 0, &kAlle, &kIngen},
    {"Tabel5SumLinie", kArt3, true, 1, 5, 1, &kFoerste, &kResten},
    {"Tabel6KolonneOverskrift", kArt3, false, 0, 1, 0, &kAlle, &kIngen},
    {"Tabel6IndholdsLinie", kArt3, true, 1, 1, 0, &kFoerste, &kResten},
    {"Tabel6SumLinieTop", kArt3, true, 1, 5, 0, &kFoerste, &kResten},
    {"Tabel6SumLinieBund", kArt3, true, 2, 5, 1, &kFoerste, &kResten},
};

std::string Trim(const std::string& s) { return base::TrimBlanks(s); }

// A line counts as empty only if its text is blank and all its amounts are exactly 0, so a text
// without amounts is still printed.
bool ErTom(const cd::TSSpcLineObj& l) {
  return Trim(l.GetTekst()).empty() && std::all_of(l.Beloeb.begin(), l.Beloeb.end(), [](double v) { return v == 0; });
}

// The cast to unsigned char is needed because std::toupper is undefined for negative values other
// than EOF, which non-ASCII letters can have as plain char. Texts shorter than three characters
// are returned whole.
std::string Store3(const std::string& t) {
  std::string s = t.substr(0, 3);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The sub-heading of a foreign-income component.
std::string UdlandKomponentTekst(int komponent, const cd::UdlandRecType& rec) {
  // Components 1 to 4 have fixed headings; the others are named by the country stored in their own
  // block. LandNavn gives the name back through navn.
  switch (komponent) {
    case 1: return "§33 A, Fuld lempelse";
    case 2: return "§33 A, Halv lempelse";
    case 3: return "§33 C (D.I.S.)";
    case 4: return "§33";
    default: break;
  }
  std::uint8_t nr = 0;
  std::string navn;
  const int land = rec.Blok(komponent).Heltal(cd::land::kLandId);
  tax_calc::LandNavn(tax_calc::LandNummer(false, true, land), nr, navn);
  return "Land: " + navn;
}

}  // namespace

TUSpec::TUSpec(print::THiPrintNT& hp, tax_calc::Beregning& b)
    : TPrintGlobal(std::make_unique<THiPrintSkriver>(hp)), hp_(hp), b_(b) {}

void TUSpec::Opbyg(std::uint8_t sprog) {
  SaetSprog(sprog);
  SkrivSpecifikationer();
  Afslut();
}

// ---- styles

void TUSpec::DefinerTabelSektioner(bool helaar) {
  DefinerSektioner();
  // A width of 0 collapses the whole-year column while the cell count stays the same, so the
  // AddSection calls need no second form. The tables are 17.5 wide without it and 20 with it: for
  // kind 1 that is 5 + 5 * 2.5 = 17.5, plus 2.5.
  const double w = helaar ? 2.5 : 0;
  const print::TPrtFont& fed = Skrift(1);
  const print::TPrtFont& normal = Skrift(2);
  const auto definer = [&](const SektionsDefinition& d, const CelleFormater& f) {
    HiPrintNT().DefineSection(d);
    HiPrintNT().SetSectionCellFormatsShort(d.Navn, f);
  };
  const CelleFormater hvid{kAlle, kIngen, {HvidFarve}, {0.1}, {0.1}};
  SektionsDefinition kategori{"KatagoriHeader", 2, 0.5, {20, 0.01}, {kV}, {fed, normal}, {true}, {1}, {1}, {1}, {1}};
  definer(kategori, {kAlle, kIngen, {GraaFarve}, {0.1}, {0.1}});
  definer({"UnderKatagoriHeader", 1, 0.5, {20}, {kV}, {fed}, {true}, {0}, {0}, {0}, {0}}, hvid);
  definer({"TabelOverskrift", 1, 0.5, {15}, {kV}, {fed}, {false}, {0}, {0}, {0}, {0}}, hvid);
  const std::vector<double> bredder[] = {{5, 2.5, 2.5, w, 2.5, 2.5, 2.5}, {12.5, 2.5, w, 2.5}, {15, 2.5, w}};
  for (const TabelStil& s : kTabelStile) {
    SektionsDefinition d;
    d.Navn = s.navn;
    d.Bredder = bredder[s.bredder];
    d.Celler = static_cast<std::int32_t>(d.Bredder.size());
    d.Hoejde = 0.5;
    d.Justering = s.hoejreJusteret ? std::vector<std::uint8_t>{kV, kH} : std::vector<std::uint8_t>{kV};
    d.Skrifter = s.skrift == 0 ? std::vector<print::TPrtFont>{fed}
                 : s.skrift == 1 ? std::vector<print::TPrtFont>{normal}
                                 : std::vector<print::TPrtFont>{fed, normal};
    d.AutoBredde = kFoerste;
    d.Top = {s.top};
    d.Bund = {s.bund};
    d.Venstre = {1};
    // The right rule closes the table on its last cell.
    d.Hoejre.assign(static_cast<std::size_t>(d.Celler), 0);
    d.Hoejre.back() = 1;
    definer(d, {*s.ombryd, *s.klip, {HvidFarve}, {0.1}, {0.1}});
  }
}

// ---- texts and numbers

std::string TUSpec::Titel(std::int32_t nr) { return HentTekst(kUSpec, Sprog, nr); }

std::string TUSpec::KolonneTekst(std::uint8_t type) {
  if (type == 1) return "Formue";
  // Types 2 to 11 map to texts 161 to 170, so type 7 gives 166, the caption that kinds 5 and 6
  // take directly. A type outside 1 to 12 gives an empty caption.
  if (type >= 2 && type <= 11) return Titel(159 + type);
  if (type == 12) return Titel(174);
  return {};
}

std::string TUSpec::Tal(double v) const { return FormaterTal(false, 15, v, 0); }
std::string TUSpec::Tal4(double v) const { return FormaterTal(false, 15, v, 4); }

void TUSpec::SkrivKategori(const std::string& tekst) {
  HiPrintNT().AddSection(stedKrop, "KatagoriHeader", {tekst});
  TomLinje();
}

// ---- one block

void TUSpec::SkrivSpecifikation(const cd::TSSpcFelt0Obj& liste, const Blok& blok) {
  // Leaving here keeps the stored headings waiting for the next list. The count is tested, not the
  // content: a list holding only empty lines still gets its headings.
  if (liste.Count() == 0) return;
  TSektionsSkriver& s = HiPrintNT();
  // Stored headings, table and sums lie in one protected block, so that a heading is not parted
  // from its table.
  s.StartBlockProtect();
  // Estate lists take their caption from the estate text file, and TekstFil and Sprog play no part
  // there. The other lists look it up by file and language.
  const std::string tekst = SkiftetBoTekster
                                ? tax_forms::HentKontoTekst(tax_forms::SkiftetBoTekstfilNavn(), blok.TekstNr)
                                : HentTekst(blok.TekstFil, Sprog, blok.TekstNr);
  const std::string overskrift = Trim(blok.Prefiks.empty() ? tekst : blok.Prefiks + " " + tekst);
  // Written once and then cleared, so later lists in the same category do not repeat it.
  if (!VentendeKategori.empty()) {
    SkrivKategori(VentendeKategori);
    VentendeKategori.clear();
  }
  if (!VentendeUnderkategori.empty()) {
    s.AddSection(stedKrop, "UnderKatagoriHeader", {VentendeUnderkategori});
    TomLinje();
    VentendeUnderkategori.clear();
  }
  s.AddSection(stedKrop, "TabelOverskrift", {overskrift});
  // Without the whole-year title the caption is empty, but the cell is still passed to keep the
  // later columns in place.
  const std::string helaar = blok.HelaarsTitel ? Titel(213) : std::string();
  const std::string beloeb = Titel(blok.AlternativTitel ? 172 : 171);
  switch (blok.Art) {
    case 1:
      s.AddSection(stedKrop, "Tabel1KolonneOverskrift",
                   {Titel(200), Titel(161), Titel(201), helaar, beloeb, Titel(202), Titel(203)});
      break;
    case 2:
      s.AddSection(stedKrop, "Tabel2KolonneOverskrift", {Titel(200), KolonneTekst(blok.KolonneType), helaar, beloeb});
      break;
    case 3:
      s.AddSection(stedKrop, "Tabel3KolonneOverskrift", {Titel(200), KolonneTekst(blok.KolonneType), helaar});
      break;
    case 5: s.AddSection(stedKrop, "Tabel5KolonneOverskrift", {Titel(200), Titel(166)}); break;
    case 6: s.AddSection(stedKrop, "Tabel6KolonneOverskrift", {Titel(200), Titel(166), helaar}); break;
    default: break;
  }

  // The first two lines of kind 6: amounts 1 and 2 (R) and 5 and 6 (Q).
  std::array<double, 2> r1{}, q1{}, r2{}, q2{};
  std::array<double, cd::TSSpcLineObj::kKolonner> sum{};
  for (std::int32_t i = 0; i < liste.Count(); ++i) {
    const auto* linje = liste.GetLineAs<cd::TSSpcLineObj>(i);
    if (linje == nullptr) continue;
    for (std::size_t k = 0; k < sum.size(); ++k) sum[k] += linje->Beloeb[k];
    // i still counts the skipped line. Kind 6 depends on this, as its lines are known by position:
    // an empty first line leaves r1 and q1 at 0 and does not move the second one up.
    if (ErTom(*linje)) continue;
    const auto& a = linje->Beloeb;
    // Typed by the user: a "#" prints as written.
    const std::string t = print::EscapeCodes(linje->GetTekst());
    switch (blok.Art) {
      case 1:
        // a[1] has no column of its own in kind 1; only its sum is shown, in a row under the
        // totals.
        s.AddSection(stedKrop, "Tabel1IndholdsLinie", {t, Tal(a[0]), Tal(a[2]), Tal(a[3]), Tal(a[4]), Tal(a[5]), Tal(a[6])});
        break;
      case 2: s.AddSection(stedKrop, "Tabel2IndholdsLinie", {t, Tal(a[2]), Tal(a[3]), Tal(a[4])}); break;
      case 3: s.AddSection(stedKrop, "Tabel3IndholdsLinie", {t, Tal(a[2]), Tal(a[3])}); break;
      case 5:
        // Kind 5 prints the line as a calculation, with a[0] and a[1] joined by text 216 on the
        // left and a[2] on the right. The line's own text is not shown.
        s.AddSection(stedKrop, "Tabel5SumLinie", {Tal(a[0]) + " " + Titel(216) + " " + Tal(a[1]), Tal(a[2])});
        break;
      case 6:
        // Kind 6 is one calculation spread over three lines. The first two only store their
        // figures and the third prints all the rows, so a list without a filled third line prints
        // none.
        if (i == 0) {
          r1 = {a[0], a[1]};
          q1 = {a[4], a[5]};
        } else if (i == 1) {
          r2 = {a[0], a[1]};
          q2 = {a[4], a[5]};
        } else if (i == 2) {
          double p1 = 0, p2 = 0, p3 = 0, p4 = 0, total = 0, skat = 0, rest = 0;
          // Takes the eight stored figures plus a[4] and a[0] of the third line; p1 to p4, total,
          // skat and rest receive the results.
          cd::BeregnProcentBeloeb4(p1, p2, p3, r1[0], r1[1], q1[0], q1[1], r2[0], r2[1], q2[0], q2[1], a[4], a[0], p4,
                                   total, skat, rest);
          // A product row appears only for a positive quantity; q is shown as a whole number and r
          // with four decimals.
          const auto produkt = [&](std::int32_t titel, double q, double r, double p) {
            if (q > 0)
              s.AddSection(stedKrop, "Tabel6IndholdsLinie",
                           {Titel(titel) + " " + Tal(q) + " " + Titel(216) + " " + Tal4(r), Tal(p)});
          };
          produkt(215, q1[0], r1[0], p1);
          produkt(215, q1[1], r1[1], p2);
          produkt(219, q2[0], r2[0], p3);
          produkt(219, q2[1], r2[1], p4);
          // Only the first three characters of the line's text are used, in capitals: "abcdef"
          // would give "ABC".
          s.AddSection(stedKrop, "Tabel6SumLinieTop",
                       {Titel(220) + " " + print::EscapeCodes(Store3(linje->GetTekst())) + " " + Titel(221) + " " +
                            Tal4(a[4]),
                        Tal(total)});
          s.AddSection(stedKrop, "Tabel6IndholdsLinie", {Titel(222), Tal(skat)});
          s.AddSection(stedKrop, "Tabel6IndholdsLinie", {Titel(223), Tal(a[0])});
          s.AddSection(stedKrop, "Tabel6SumLinieBund", {Titel(224), Tal(rest), Tal(a[3])});
        }
        break;
      default: break;
    }
  }

  // Kinds 5 and 6 have no sum rows here, since their results were written in the loop.
  switch (blok.Art) {
    case 1:
      // Three closing rows: the totals, the sum of a[1], and the difference. With sum[0] at 1000
      // and sum[1] at 200 the last row shows 800.
      s.AddSection(stedKrop, "Tabel1SumLinieTop",
                   {Titel(204), Tal(sum[0]), Tal(sum[2]), Tal(sum[3]), Tal(sum[4]), Tal(sum[5]), Tal(sum[6])});
      s.AddSection(stedKrop, "Tabel1SumLinie", {Titel(205), Tal(sum[1])});
      s.AddSection(stedKrop, "Tabel1SumLinieBund", {Titel(206), Tal(sum[0] - sum[1])});
      TomLinje();
      break;
    case 2:
      s.AddSection(stedKrop, "Tabel2SumLinie", {Titel(173), Tal(sum[2]), Tal(sum[3]), Tal(sum[4])});
      TomLinje();
      break;
    case 3:
      s.AddSection(stedKrop, "Tabel3SumLinie", {Titel(173), Tal(sum[2]), Tal(sum[3])});
      TomLinje();
      break;
    default: break;
  }
  TomLinje();
  s.StopBlockProtect();
  TomLinjeMini();
}

// ---- the walk over the return's fields

void TUSpec::SkrivFeltSpecifikation(const std::string& kode, std::int32_t part, Blok blok, bool prefiks,
                                    bool virksomhedsFilter) {
  // Leading zeros vanish here, so "0260" gives 260 and the shorter code "454" works as well. With
  // the filter on, fields owned by the business module are then dropped while that module is
  // active.
  const int nr = std::stoi(kode);
  if (virksomhedsFilter && cd::AabenKunde().KundeObj().VirkActive != 0 && cd::ErVirksomhedsmodulFelt(nr)) return;
  try {
    const auto* felt = cd::AabenKunde().KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>(
        cd::TPrvdSkatKundeObj::FeltKode(nr));
    // A field the customer lacks has no lines.
    if (felt == nullptr) return;
    // The prefix is the remainder of the text number by 1000, so text 2419 gets the prefix 419,
    // the same as text 419 for field 0419.
    if (prefiks) blok.Prefiks = std::to_string(blok.TekstNr % 1000);
    SkrivSpecifikation(felt->GetSpcFelt(Person, part), blok);
  } catch (...) {
    // The message ends with the code of the field that failed, and the exception is raised again
    // for the caller.
    platform::UserInteraction& ui = platform::userInteraction();
    ui.setBusy(false);
    ui.showMessage(platform::MessageKind::Error, platform::applicationTitle(), kFejl + kode);
    throw;
  }
}

void TUSpec::SkrivSpecifikationer() {
  const cd::StamdataRecType& sd = b_.Stamdata;
  const std::uint8_t art2901 = b_.SkatRec.Toggle("2901", 1);
  // Toggle 2901 selects whose captions are used: 2 gives text file 04030, other values 04003.
  formTekstfil_ = b_.SkatRec.Toggle("2901", Person) == 2 ? "04030" : "04003";
  // Limited tax liability rules out the whole-year column even when the whole-year conversion
  // applies.
  helaarsKolonne_ = cd::ErHelaarsOmregning(Person, sd) && b_.Param.BegrSkattepligt == 0;
  const bool begraenset = b_.Param.BegrSkattepligt != 0;

  TilfoejSidehovedOgFod(hp_, Sprog);
  DefinerSideOverskrift();
  DefinerTabelSektioner(helaarsKolonne_);
  SkrivSideOverskrift(kUSpec, 100);
  SkrivAdresse();
  TomLinje();

  const std::string F = formTekstfil_;
  // The defaults fit the common case, where the field number is the text number and is also
  // printed as prefix. {207, true, true} takes text 207 with its prefix and the alternative amount
  // caption 172.
  struct Valg {
    std::int32_t tekst = 0;  // 0: the field's number
    bool prefiks = true;
    bool alternativ = false;
  };
  bool virk = false;
  // Fields of one text file, layout and column type, in order.
  const auto felter = [&](const std::string& fil, std::initializer_list<const char*> koder, std::uint8_t art,
                          std::uint8_t type, Valg v = {}) {
    // virk is captured by reference, so setting it further down turns the business filter on for
    // the calls that follow.
    for (const char* kode : koder) {
      Blok blok{fil, v.tekst != 0 ? v.tekst : std::stoi(kode), {}, art, type, v.alternativ, helaarsKolonne_};
      SkrivFeltSpecifikation(kode, 1, blok, v.prefiks, virk);
    }
  };
  const auto kategori = [&](std::int32_t nr) { VentendeKategori = Titel(nr); };
  // 0 removes a waiting subcategory. A category without one needs this, as a leftover heading
  // would otherwise be printed under it.
  const auto underkategori = [&](std::int32_t nr) { VentendeUnderkategori = nr == 0 ? std::string() : Titel(nr); };

  // Wages, pensions and benefits.
  kategori(101);
  underkategori(130);
  felter(F, {"1201"}, 1, 2, {F == "04030" ? 201 : 202});
  felter(F, {"1207"}, 1, 2, {207, true, true});
  felter(F, {"1210"}, 1, 2, {210, true, true});
  felter("04030", {"1311"}, 1, 2, {311});
  felter(F, {"0260", "0243"}, 1, 2);
  felter("04030", {"0303"}, 2, 2);
  felter(kBrgn, {"0304", "0363"}, 2, 2);
  felter("04030", {"0305", "0306", "0307", "0309", "0234"}, 2, 2);
  felter(F, {"0212"}, 3, 2);
  felter("04030", {"0315", "0216", "0317"}, 2, 2);
  felter(kBrgn, {"0318"}, 2, 2);
  felter("04030", {"0228"}, 2, 2);
  felter(F, {"0229"}, 3, 2);
  felter(F, {"0347", "0250", "0253", "0256"}, 2, 2);
  felter(kBrgn, {"0355", "0356"}, 3, 7);
  felter("04030", {"0530", "0533"}, 3, 7);
  // Field 0215 belongs here when art2901 is 2 and under business income when it is 1, so it prints
  // at most once.
  if (art2901 == 2) felter(F, {"0215"}, 3, 7);

  underkategori(131);
  felter(F, {"0416", "0477", "0436", "0444"}, 3, 7);
  if (begraenset) felter("04009", {"0475"}, 3, 7);
  felter(F, {"0426", "0425", "0437", "0491"}, 3, 7);
  felter(kBrgn, {"0546", "0547", "0628", "0629"}, 3, 7);

  // Capital income.
  kategori(102);
  underkategori(132);
  felter(F, {"0327", "0328", "0330", "0233", "0249"}, 3, 2);
  felter(F, {"0247"}, 3, 8);
  felter(F, {"0217", "0254"}, 3, 7);
  felter(F, {"0218", "0239", "0214", "0346"}, 3, 2);
  underkategori(133);
  felter(F, {"0483", "0481", "0482", "0489"}, 3, 6);
  underkategori(134);
  felter(kBrgn, {"0532"}, 3, 7);
  underkategori(0);

  // Deductions.
  kategori(103);
  felter(F, {"0458", "0417", "0439", "0429"}, 3, 7);
  if (begraenset)
    felter("04009", {"0419"}, 3, 7, {2419});
  else
    felter(F, {"0419"}, 3, 7);
  felter(F, {"0464", "0497", "0412", "0447", "0448", "0472", "0449", "0456"}, 3, 7);
  felter(kBrgn, {"3490"}, 3, 7);

  // Business income: the fields the business module fills are its own.
  virk = true;
  kategori(104);
  underkategori(135);
  felter(kBrgn, {"2001"}, 2, 7, {0, false, true});
  felter(F, {"0473", "0237"}, 3, 7);
  felter("04003", {"0246", "0308"}, 3, 7);
  felter(F, {"0213", "0488", "0438"}, 3, 7);
  felter(kBrgn, {"1438"}, 3, 7);
  if (art2901 == 1)
    felter("04003", {"0531", "0331", "0235", "0593", "0605", "0598", "0215", "0931", "0825", "0462"}, 3, 7);
  underkategori(136);
  felter("04030", {"0205", "0226", "0227", "0440", "0445"}, 3, 7);
  felter(F, {"0432", "0431", "0434", "0280"}, 3, 7);
  felter("04030", {"0236", "0257", "0269", "0270", "0276", "0277", "0278"}, 3, 7);
  felter(F, {"0895"}, 3, 7);
  underkategori(137);
  felter(F, {"0424", "0209", "0211", "0220", "0422", "0203", "0206", "0208", "0835"}, 3, 7);

  kategori(120);
  underkategori(0);
  felter(kBrgn, {"0717", "0741", "0743"}, 3, 12);
  felter(kBrgn, {"0272"}, 3, 7);
  felter(kBrgn, {"0267"}, 2, 2);
  felter(kBrgn, {"0506", "0508", "0450", "0453", "0595", "0200"}, 3, 7);
  underkategori(0);
  virk = false;

  kategori(105);
  felter(F, {"0501", "0505", "0310", "0316", "0502", "0312", "0624"}, 3, 7);
  felter(kBrgn, {"0352"}, 3, 7);

  kategori(106);
  underkategori(130);
  felter("04009", {"1025", "1026"}, 3, 7, {0, false});
  felter(kBrgn, {"0762", "0769"}, 3, 7);
  underkategori(144);
  felter("04009", {"0559"}, 3, 7);
  underkategori(0);

  kategori(123);
  underkategori(0);
  felter(kBrgn, {"0818", "0819", "0820", "0821"}, 3, 7);

  if (sd.Pgf48E(Person)) {
    kategori(145);
    felter(kBrgn, {"0334"}, 1, 2);
    felter(kBrgn, {"0335"}, 2, 2);
    felter(kBrgn, {"0336"}, 1, 2);
    felter(kBrgn, {"0337", "0463"}, 3, 7);
  }
  if (art2901 == 1) {
    kategori(107);
    felter(kBrgn, {"1131", "1134", "1003", "1004", "1006"}, 3, 7, {0, false});
    felter(kBrgn, {"0364"}, 3, 7);
    felter(kBrgn, {"8888", "1009", "1016", "1019"}, 3, 7, {0, false});
  }
  if (art2901 == 2) {
    kategori(108);
    felter("04030", {"0360", "0353", "0341", "0364", "0365"}, 3, 7);
    felter("04030", {"2003"}, 3, 7, {0, false});
  }
  kategori(146);
  felter(kBrgn, {"2100", "2290", "2470"}, 3, 7, {0, false});
  kategori(109);
  felter(kBrgn, {"454", "455", "576", "467", "465", "945", "849", "890", "1892", "2892", "1893", "2893"}, 3, 7,
         {0, false});

  SkrivGruppe15();
  SkrivSkiftetBo();
  SkrivUdland();
}

void TUSpec::SkrivGruppe15() {
  VentendeKategori = Titel(110);
  // Text numbers are 21000 plus the code, so 0101 becomes 21101. No prefix, business filter or
  // whole-year caption applies to this group.
  const auto felt = [&](const char* kode, std::int32_t part, std::uint8_t type) {
    SkrivFeltSpecifikation(kode, part, {"04037", 21000 + std::stoi(kode), {}, 3, type, false, false}, false, false);
  };
  // These codes have two lists, part 1 and part 2, which print as separate tables with column
  // captions 169 and 170.
  for (const char* kode : {"0101", "0102", "0103", "0104", "0105", "0106", "0107", "0108"}) {
    felt(kode, 1, 10);
    felt(kode, 2, 11);
  }
  felt("0001", 2, 1);
  for (const char* kode : {"0011", "0012", "0013"}) felt(kode, 2, 2);
  for (const char* kode : {"0021", "0024", "0022", "0023"}) felt(kode, 1, 9);
  for (const char* kode : {"0031", "0032", "0033"}) {
    felt(kode, 1, 9);
    felt(kode, 2, 2);
  }
  for (const char* kode : {"0041", "0042", "0043"}) felt(kode, 1, 9);
}

// ---- the lists behind the amounts of a divided estate

void TUSpec::SkrivSkiftetBo() {
  if (b_.Param.SkiftetBo == 0) return;
  tax_forms::SkiftetBo bo(b_);
  // Printing leaves a file without estate data as it is.
  if (!bo.BeregnSkiftetBoKontrol(Person, AabenKundefil(), false)) return;
  // The line list of an estate text is the one behind its row in the estate window.
  std::map<std::int32_t, int> positioner;
  // The first row found for a text wins, since emplace does not replace an existing key. Rows with
  // LinjePosition 0 have no list and are skipped.
  for (const auto& side : tax_forms::SkiftetBoSider(tax_forms::kSkattepligtigtBo, true))
    for (const tax_forms::SkiftetBoRaekke& r : side)
      if (r.LinjePosition != 0) positioner.emplace(r.Tekst, r.LinjePosition);
  struct Gruppe {
    std::int32_t underkategori;
    std::vector<std::int32_t> tekster;
  };
  const Gruppe grupper[] = {
      {138, {25101, 25102, 25105, 25108, 25120, 25122, 25126, 25140, 25142, 25141, 25151, 25152, 25160, 25163, 25165,
             25166, 25167}},
      {139, {25201, 25202, 25211, 25212, 25221, 25222, 25223, 25224, 25225, 25233, 25234, 25235, 25236, 25237, 25248}},
      {140, {25512, 25513}},
      {141, {25351, 25352, 25353, 25356, 25357, 25358, 25362, 25363, 25364}},
      {142, {25661, 25663, 25667, 25671, 25673, 25677, 25686, 25623, 25625, 25624}},
      {143, {25711, 25712, 25713, 25714, 25715, 25716, 25717}},
  };
  const std::uint8_t art = bo.Poster.Noegler.SkiftetBoArt;
  const cd::TPrvdDoedsboObj& blok = *bo.AktuelDoedsbo();
  // Makes SkrivSpecifikation read captions from the estate text file. It has to go back to false
  // before SkrivUdland, whose captions come from 04012.
  SkiftetBoTekster = true;
  VentendeKategori = Titel(111);
  for (const Gruppe& g : grupper) {
    VentendeUnderkategori = Titel(g.underkategori);
    for (std::int32_t n : g.tekster) {
      const auto p = positioner.find(n);
      // A number without an amount of its own in the estate data has no lines.
      if (p == positioner.end()) continue;
      // The untranslated n finds the position of the amount, while the caption uses n translated
      // for this kind of estate, so the two must not be mixed up.
      SkrivSpecifikation(blok.Beloeb(p->second).GetSpcFelt(Person),
                         {{}, tax_forms::TekstnrForBoArt(n, art), {}, 3, 7, false, false});
    }
  }
  SkiftetBoTekster = false;
  // If the last groups had no lines to print, their headings are still waiting and must not pass
  // on to what follows.
  VentendeKategori.clear();
  VentendeUnderkategori.clear();
}

// ---- the lists behind the foreign-income figures

void TUSpec::SkrivUdland() {
  const cd::TSUdlandObj* udland = cd::AabenKunde().GetUdlandObj();
  if (cd::AabenKunde().GetUdlandActive() == 0 || udland == nullptr) return;
  VentendeKategori = Titel(112);
  const auto rec = std::make_unique<cd::UdlandRecType>();
  // The record must be filled before the loop, because UdlandKomponentValgt and the country
  // headings read from it.
  tax_calc::HentUdlandRecordFraKunde(b_, *rec);
  struct Liste {
    std::int32_t tekst;
    std::uint8_t art;
  };
  // Both arrays are indexed by slot, so they need an entry for each of the kFelterPrPerson lists;
  // if that count grows, both must grow.
  constexpr Liste loen[] = {{16006, 5}, {16008, 3}, {16080, 6}, {16089, 6}, {16081, 3}};
  constexpr Liste land[] = {{16043, 5}, {16045, 3}, {16070, 6}, {16095, 6}, {16071, 3}};
  for (int komponent = 1; komponent <= 19; ++komponent) {
    // Component 3 is left out of this printout even when it is chosen.
    if (komponent == 3 || !cd::UdlandKomponentValgt(*rec, komponent, Person)) continue;
    // Overwrites the heading of a component whose lists were all empty, so it cannot end up above
    // another component's table.
    VentendeUnderkategori = UdlandKomponentTekst(komponent, *rec);
    // Components 1 and 2 take their captions from loen and the rest from land; the layout per slot
    // is the same in both.
    const Liste* lister = komponent <= 2 ? loen : land;
    for (int slot = 0; slot < cd::TSUdlandObj::kFelterPrPerson; ++slot) {
      const cd::TSSpcFelt0Obj* liste = udland->Liste(komponent, Person, slot);
      if (liste == nullptr) continue;
      SkrivSpecifikation(*liste, {"04012", lister[slot].tekst, {}, lister[slot].art, 7, false, helaarsKolonne_});
    }
  }
}

// Person is set before Opbyg because it decides the text file, the whole-year column and whose
// lists are read.
void UdskrivUnderspecifikationerTil(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) {
  TUSpec uspec(hp, opgave.Beregning);
  uspec.Person = opgave.Person;
  uspec.Opbyg(opgave.Sprog);
}

}  // namespace quarel::tax_printouts
