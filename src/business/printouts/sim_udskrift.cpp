/*
 * Lays out the comparison of the tax schemes and the simulation table, and prints both through
 * TfPrnForm. The Print functions make a form whose body calls the matching Udskriv function; that
 * body runs while the form prints, when a current run exists. The comparison's sections are built
 * separately from the printing, by row numbers that point into the table passed in. How many
 * sections there are depends on whether there is a couple and whether both have a business.
 */
#include "business/printouts/sim_udskrift.h"

#include "base/numbers.h"
#include "base/sys_regi.h"
#include "business/printouts/prn_form.h"
#include "business/virk_blok.h"

namespace quarel::business::printouts {

namespace {

// Married or living together.
bool ErPar(const VirkModul& m) { return m.Stamdata.CivilSt() == 1 || m.Stamdata.CivilSt() == 3; }

std::string Omdannet() {
  return "Personlig indkomst til beskatning " + std::string(kSidsteAar) + ", omdannelse med totalophør";
}
std::string Konj() { return "Indtægtsført konjunkturudligningshenlæggelse til beskatning " + std::string(kSidsteAar); }

// Nr is the row number in OrdningsValgTabel, Art the kind of printed row.
struct Post {
  int Nr;
  int Art;
  std::string Tekst;
};

struct Blok {
  const char* Hoved;
  std::vector<Post> Poster;
};

// Rows of one mixed choice, numbered onwards from foerste. From 22 with both extras, the fixed
// rows take 22 to 25, konj 26 and omdannet 27, so the next block starts at 28. Without konj,
// omdannet moves up: from 12 it gets 16. The deferred-tax row lies outside this run and has its
// own number, udskudt.
std::vector<Post> Blandet(const std::string& navn, int foerste, int udskudt, bool konj, bool omdannet) {
  std::vector<Post> v = {{foerste, 3, "Skat i år ved valg af " + navn},
                         {foerste + 1, 3, "Udskudt skat ekskl. arbejdsmarkedsbidrag"},
                         {foerste + 2, 4, "Udskudt arbejdsmarkedsbidrag"},
                         {foerste + 3, 6, "Samlet skat og udskudt skat i " + navn},
                         {udskudt, 3, "Heraf samlet udskudt skat "}};
  int n = foerste + 4;
  if (konj) v.push_back({n++, 3, Konj()});
  if (omdannet) v.push_back({n, 3, Omdannet()});
  return v;
}

}  // namespace

std::vector<Linjer> OrdningsValgSektioner(const VirkModul& m, const OrdningsValgTabel& t) {
  const bool par = ErPar(m);
  std::vector<Linjer> sektioner;
  // Row number 0 means text only: the amounts are 0 and the table is not read.
  const auto linje = [&](Linjer& l, int art, const std::string& tekst, int nr) {
    if (nr == 0) SaetLinje3(l, art, tekst, 0, 0, 0);
    else SaetLinje3(l, art, tekst, t(1, nr), t(2, nr), t(3, nr));
  };
  // Rates are stored as fractions: 0.25 is formatted as 25 with two decimals.
  const auto procent = [](double x) { return base::FormatReal(6, 2, false, x * 100); };

  // The reference holds only until the next emplace_back, which may move the vector's elements.
  // Each section must therefore be finished before the following one is added.
  Linjer& c0 = sektioner.emplace_back();
  linje(c0, 3, "Udskudt skat:" + procent(m.UdskudtSkatPct) + " %", 0);
  linje(c0, 3, "Udskudt AM-bidrag:" + procent(m.UdskudtAMBidragPct) + " %", 0);

  Linjer& c1 = sektioner.emplace_back();
  SaetLinje(c1, 9, "");
  if (!par) SaetLinje(c1, 7, "");
  SaetLinje(c1, 1, "VIRKSOMHEDSORDNINGEN");
  for (const Post& p : std::vector<Post>{{1, 3, "Skat i år ved valg af VSO"},
                                         {2, 3, "Udskudt skat ekskl. arbejdsmarkedsbidrag"},
                                         {3, 4, "Udskudt arbejdsmarkedsbidrag"},
                                         {4, 6, "Samlet skat og udskudt skat i VSO"},
                                         {44, 3, "Heraf samlet udskudt skat "},
                                         {5, 3, Omdannet()}})
    linje(c1, p.Art, p.Tekst, p.Nr);

  Linjer& c2 = sektioner.emplace_back();
  SaetLinje(c2, 1, "KAPITALAFKASTORDNINGEN");
  for (const Post& p : std::vector<Post>{{6, 3, "Skat i år ved valg af KAO"},
                                         {7, 3, "Udskudt skat ekskl. arbejdsmarkedsbidrag"},
                                         {8, 4, "Udskudt arbejdsmarkedsbidrag"},
                                         {9, 6, "Samlet skat og udskudt skat i KAO"},
                                         {47, 3, "Heraf samlet udskudt skat "}})
    linje(c2, p.Art, p.Tekst, p.Nr);

  Linjer& c3 = sektioner.emplace_back();
  SaetLinje(c3, 1, "PERSONSKATTELOVEN");
  linje(c3, par ? 6 : 3, "Skat i år ved valg af PSL", 10);
  linje(c3, 3, Konj(), 11);

  // The mixed choices need two persons with a business each. Otherwise the result ends after four
  // sections; with them it has ten.
  if (!par || !BeggePersonerHarVirk(m)) return sektioner;
  // The start numbers follow from the lengths of the blocks before them, so changing the flags or
  // rows of one block shifts its numbers against the table.
  const Blok blokke[] = {{"PERSON 1 VSO OG PERSON 2 KAO", Blandet("VSO hhv. KAO", 12, 45, false, true)},
                         {"PERSON 1 KAO OG PERSON 2 VSO", Blandet("KAO hhv. VSO", 17, 48, false, true)},
                         {"PERSON 1 VSO OG PERSON 2 PSL", Blandet("VSO hhv. PSL", 22, 46, true, true)},
                         {"PERSON 1 PSL OG PERSON 2 VSO", Blandet("PSL hhv. VSO", 28, 50, true, true)},
                         {"PERSON 1 KAO OG PERSON 2 PSL", Blandet("KAO hhv. PSL", 34, 49, true, false)},
                         {"PERSON 1 PSL OG PERSON 2 KAO", Blandet("PSL hhv. KAO", 39, 51, true, false)}};
  for (const Blok& b : blokke) {
    Linjer& l = sektioner.emplace_back();
    SaetLinje(l, 1, b.Hoved);
    for (const Post& p : b.Poster) linje(l, p.Art, p.Tekst, p.Nr);
  }
  return sektioner;
}

// Needs a current run, as the module comes from Koersel(). Couples get layout 8 under person 3,
// others layout 1 under person 1.
void UdskrivOrdningsValg(const OrdningsValgTabel& t) {
  VirkUdskriftKoersel& k = Koersel();
  k.FoersteUdskrift = true;
  const bool par = ErPar(*k.Modul);
  bool foerste = true;
  for (const Linjer& l : OrdningsValgSektioner(*k.Modul, t)) UdskrivLinjer(par ? 8 : 1, 0, par ? 3 : 1, l, 10, foerste);
}

void UdskrivSimTabel(int art, int p, const SimTabel& t) {
  Koersel().FoersteUdskrift = true;
  Linjer l;
  SaetLinje5(l, 1, "  " + SimKolonneTekster(art).Samlet, {});
  // The table is read from index 1 to 21; index 0 is not used.
  for (int n = 1; n <= 21; ++n) {
    const SimRaekke& r = t[n];
    SaetLinje5(l, 3, base::FormatReal(2, 0, false, n) + ".", {r.Vaerdi, r.A, r.B, r.C, r.D});
  }
  bool foerste = true;
  UdskrivLinjer(7, 0, p, l, art, foerste);
}

void PrintOrdningsValg(VirkModul& m, const OrdningsValgTabel& t, std::unique_ptr<print::TViewPrint0> visning) {
  // Must be read before std::move hands the viewer to the form, after which visning is null.
  const bool vis = visning != nullptr;
  // The body holds t by reference. That works because the form prints and is destroyed before this
  // function returns.
  TfPrnForm form(
      m, 2, [&t] { UdskrivOrdningsValg(t); }, std::move(visning));
  form.ProgPrint1.Title = UdskriftTitel(10);
  if (vis) form.ViewPrintClick();
  else form.PrintPrintBtnClick();
}

// art selects the column captions, the title and the kind passed on to UdskrivLinjer, so one value
// must fit all three.
void PrintSimTabel(VirkModul& m, int art, int p, const SimTabel& t, std::unique_ptr<print::TViewPrint0> visning) {
  const bool vis = visning != nullptr;
  TfPrnForm form(
      m, 3, [&] { UdskrivSimTabel(art, p, t); }, std::move(visning));
  form.ProgPrint1.Title = UdskriftTitel(art);
  if (vis) form.ViewPrintClick();
  else form.PrintPrintBtnClick();
}

}  // namespace quarel::business::printouts
