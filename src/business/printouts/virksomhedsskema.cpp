/*
 * Prints the business form as five sections, from the income statement to the capital entries.
 * Four of them are described as data: headings, fixed lines, a first addend, optional addends and
 * a total; the balance has two groups and is built in code. Each addend is held pending until the
 * next shown one arrives, because only the last before the total is underlined. Totals are read
 * from their stored fields and not added up here.
 */
#include <cmath>

#include "business/printouts/udskriv_virk.h"

namespace quarel::business::printouts {

namespace {

using S = S569Type;

// A line of a section: the field, its caption and its sign on paper (expenses and liabilities are held
// positive).
struct Post {
  // A pointer to the field rather than its value, so the static table below can serve any
  // business.
  DoubleFelt Felt;
  const char* Tekst;
  int Fortegn = 1;
};

// How the lines after the section's fixed head are tested: shown (zero suppression applies), or a
// rounded amount not 0 whatever the setting.
enum class Test { Vis, UlNul };

// The order of the members is the order on paper. Foerste is written even at 0, while Poster must
// pass the test chosen by Proeve.
struct Sektion {
  std::vector<const char*> Hoved;  // kind-1 headings; nullptr is a blank line
  std::vector<Post> Faste;         // plain lines before the first pending one, always
  Post Foerste;                    // set pending always
  Test Proeve;
  std::vector<Post> Poster;
  Post Total;
};

// Takes 1 to 5 without a check. Entry 3 is an empty placeholder that keeps the numbers in step
// with the index; VirksomhedsskemaSektion handles that section before it gets here.
const Sektion& SektionAf(int nr) {
  static const std::array<Sektion, 5> kSektioner = {{
      {{"RESULTATOPGØRELSE", nullptr, "Regnskabsmæssige oplysninger"},
       {},
       {S::DriftsResultat1, "Nettoomsætning"},
       Test::Vis,
       {{S::DriftsResultat2, "Vareforbrug", -1},
        {S::DriftsResultat3, "Produktionsløn", -1},
        {S::DriftsResultat4, "Andre stykomkostninger", -1},
        {S::DriftsResultat5, "Øvrig løn, gage mv.", -1},
        {S::DriftsResultat6, "Øvrige omkostninger", -1},
        {S::DriftsResultat7, "Driftsøkonomiske afskrivninger", -1},
        {S::DriftsResultat8, "Sekundære og ekstraordinære indtægter"},
        {S::DriftsResultat9, "Sekundære og ekstraordinære udgifter", -1},
        {S::DriftsResultat10, "Finansieringsindtægter"},
        {S::DriftsResultat11, "Finansieringsudgifter", -1},
        {S::AndKapIndk, "Anden kapitalindkomst"},
        {S::AndKapIndkEjdAvanceMv, "Ejendomsavance"},
        {S::UdlodInvFor, "Udlodning fra aktier eller investeringsbeviser, udstedt af investeringsselskab"}},
       {S::Sum1, "Driftsøkonomisk resultat"}},
      {{"Skattemæssige korrektioner"},
       {{S::SkatResultat1, "Driftsøkonomiske afskrivninger tilbageført"}},
       {S::SkatResultat2, "Skattemæssige afskrivninger", -1},
       Test::UlNul,
       {{S::SkatResultat4, "Korrektion nettoomsætning"},
        {S::SkatResultat5, "Korrektion vareforbrug"},
        {S::SkatResultat6, "Korrektion produktionsløn"},
        {S::SkatResultat7, "Korrektion andre stykomkostninger"},
        {S::SkatResultat8, "Korrektion øvrig løn, gage mv."},
        {S::SkatResultat9, "Korrektion øvrige omkostninger"},
        {S::SkatResultat10, "Kontingent til arbejdsgiverforening/ fradrag syge- og arbejdsskadeforsikringer"},
        {S::GaverKultur, "Gaver til kulturinstitutioner (indberettet til SKAT)"},
        {S::SkatResultat11, "Korrektion sekundære og ekstraordinære indtægter"},
        {S::SkatResultat12, "Korrektion sekundære og ekstraordinære udgifter"},
        {S::SkatResultat13, "Korrektion finansieringsindtægter"},
        {S::SkatResultat14, "Korrektion finansieringsudgifter"}},
       {S::Sum2, "Skattemæssigt resultat"}},
      {},  // the balance has two groups: built apart
      {{"Skattemæssige korrektioner"},
       {{S::SkatEgenKap1, "Anlægsaktiver tilbageført", -1}},
       {S::SkatEgenKap2, "Skattemæssige værdier af anlægsaktiver"},
       Test::UlNul,
       {{S::SkatEgenKap3, "Korrektion varebeholdning"},
        {S::SkatEgenKap4, "Korrektion igangværende arbejder"},
        {S::SkatEgenKap5, "Korrektion tilgodehavender for salg og tjenesteydelser"},
        {S::SkatEgenKap6, "Korrektion øvrige omsætningsaktiver"},
        {S::SkatEgenKap7, "Korrektion leverandører af varer og tjenesteydelser"},
        {S::SkatEgenKap8, "Mellemregning tilbageført"},
        {S::SkatEgenKap9, "Korrektion kortfristet gæld i øvrigt"},
        {S::SkatEgenKap10, "Korrektion langfristet gæld"},
        {S::SkatEgenKap11, "Korrektion hensættelser"}},
       {S::Sum4, "Skattemæssig egenkapital"}},
      {{"KAPITALPOSTERINGER"},
       {},
       {S::KapitalPost1, "Egenkapital primo"},
       Test::Vis,
       {{S::KapitalPost2, "Driftsøkonomisk resultat overført"},
        {S::KapitalPost3, "Indskud kontant"},
        {S::KapitalPost4, "Øvrige indskud"},
        {S::KapitalPost5, "Kontant hævning", -1},
        {S::KapitalPost6, "Private andele", -1},
        {S::KapitalPost7, "Andre kapitalindtægter"},
        {S::KapitalPost8, "Andre kapitaludgifter", -1}},
       {S::Sum5, "Egenkapital ultimo beregnet"}},
  }};
  return kSektioner[static_cast<std::size_t>(nr - 1)];
}

// A cost held as 400 with Fortegn -1 comes out as -400.
double Beloeb(KonstVisning<S569Type> s, const Post& p) { return p.Fortegn * s[p.Felt]; }

void Hoveder(const std::vector<const char*>& hoved, Linjer& l) {
  for (const char* h : hoved) {
    if (h == nullptr) SaetLinje(l, 7, "");
    else SaetLinje(l, 1, h);
  }
}

// Lines shown, each pending until the next; the first of them set pending without a flush.
void Poster(KonstVisning<S569Type> s, const std::vector<Post>& poster, bool (*test)(double), LinSkrivType& v,
            Linjer& l) {
  for (const Post& p : poster) {
    const double b = Beloeb(s, p);
    // A skipped post leaves the pending line alone, so the last post shown is the one still
    // pending at the end, even if many zero posts follow it.
    if (!test(b)) continue;
    SkrivVentendeLinje(3, v, l);
    SaetVentendeLinje(p.Tekst, v, b);
  }
}

}  // namespace

// Traced for section 1 with zero lines suppressed, turnover 1000, goods 400 and the rest 0: 1000
// is set pending; goods passes the test, so 1000 is written as kind 3 and -400 becomes pending; at
// the end -400 is written as kind 4 and the total follows as kind 6.
void VirksomhedsskemaSektion(KonstVisning<S569Type> s, int nr, Linjer& l) {
  LinSkrivType v;
  if (nr == 3) {
    SaetLinje(l, 1, "BALANCE");
    SaetLinje(l, 7, "");
    SaetLinje(l, 1, "Aktiver");
    Poster(s,
           {{S::DriftEgenKap1, "Anlægsaktiver"},
            {S::DriftEgenKap2, "Varebeholdning"},
            {S::DriftEgenKap3, "Igangværende arbejder"},
            {S::DriftEgenKap4, "Tilgodehavender for salg og tjenesteydelser"},
            {S::DriftEgenKap5, "Øvrige omsætningsaktiver"}},
           VisBeloeb, v, l);
    // The assets have no total line of their own, so their last line is written plain. It must be
    // written before the next heading, or it would land among the liabilities.
    SkrivVentendeLinje(3, v, l);
    SaetLinje(l, 1, "Passiver");
    Poster(s,
           {{S::DriftEgenKap6, "Leverandører af varer og tjenesteydelser", -1},
            {S::DriftEgenKap7, "Mellemregning med indehaver", -1},
            {S::DriftEgenKap8, "Kortfristet gæld i øvrigt", -1},
            {S::DriftEgenKap9, "Langfristet gæld", -1},
            {S::DriftEgenKap10, "Hensættelser", -1}},
           VisBeloeb, v, l);
    // Writes nothing when no liability was shown; the equity line then follows the heading
    // directly.
    SkrivVentendeLinje(4, v, l);
    SaetLinje1(l, 6, "Egenkapital ultimo", s[S::Sum3]);
    return;
  }
  if (nr == 5) {
    bool nogen = false;
    // KapitalPost2, the result carried over, is left out of the test: a value there alone does not
    // bring up the section. Without any of the others the list stays empty.
    for (int n : {1, 3, 4, 5, 6, 7, 8}) nogen = nogen || std::fabs(s[S::KapitalPost(n)]) >= 0.001;
    if (!nogen) return;
  }
  const Sektion& sek = SektionAf(nr);
  Hoveder(sek.Hoved, l);
  for (const Post& p : sek.Faste) SaetLinje1(l, 3, p.Tekst, Beloeb(s, p));
  SaetVentendeLinje(sek.Foerste.Tekst, v, Beloeb(s, sek.Foerste));
  // In sections 2 and 4 a correction that rounds to 0 is dropped even when zero lines are set to
  // be shown; in 1 and 5 the setting decides.
  Poster(s, sek.Poster, sek.Proeve == Test::Vis ? VisBeloeb : BeloebErUlNul, v, l);
  SkrivVentendeLinje(4, v, l);
  SaetLinje1(l, 6, sek.Total.Tekst, Beloeb(s, sek.Total));
}

void UdskrivVirksomhedsskema(int virk) {
  const VirkModul& m = *Koersel().Modul;
  const KonstVisning<S569Type> s = m.Data.Virk(virk)[VirkRecType::S569];
  bool foerste = true;
  for (int nr = 1; nr <= 5; ++nr) {
    // A fresh list per section, since UdskrivLinjer prints all it is given. An empty one, as
    // section 5 can leave, prints nothing, not even a gap.
    Linjer l;
    VirksomhedsskemaSektion(s, nr, l);
    UdskrivLinjer(1, virk, 0, l, 7, foerste);
  }
}

}  // namespace quarel::business::printouts
