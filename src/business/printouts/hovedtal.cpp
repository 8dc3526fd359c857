/*
 * Builds and prints the key figures of one business or, when no business is given, those held in a
 * person's input. UdskrivHovedtal picks the figures once, then runs three section builders over
 * them and prints each section's lines before the next is built. The result section works through
 * a pending row: text and amount are set first, and the row gets its kind only when it is written,
 * once it is clear what follows. The order of the set and write calls is therefore part of the
 * layout.
 */
#include "business/printouts/udskriv_virk.h"

namespace quarel::business::printouts {

namespace {

using H = HovedTalType;

}  // namespace

// Business numbers start at 1. With virk at 0 or below the figures come from person p; otherwise p
// is not read.
KonstVisning<HovedTalType> Hovedtal(const VirkModul& m, int virk, int p) {
  if (virk >= 1) return m.Data.Virk(virk)[VirkRecType::HovedTal];
  return m.Person(p)[Persontype::Input][InputType::HovedTal];
}

bool HarEkstraordinaerIndkomst(KonstVisning<HovedTalType> h) {
  return VisBeloeb(h[H::AndKapIndk]) || VisBeloeb(h[H::AndKapIndkEjdAvanceMv]) || VisBeloeb(h[H::UdlodInvFor]);
}

// With a result of 100, no interest income, interest expenses of 20 and nothing else, the zero row
// is skipped, the 100 row is written as kind 3 when the expenses take its place in v, and the -20
// row gets kind 4 just before the tax result.
void HovedtalResultatSektion(KonstVisning<HovedTalType> h, Linjer& l) {
  const bool ekstra = HarEkstraordinaerIndkomst(h);
  LinSkrivType v;
  SaetLinje(l, 1, "RESULTATOPGØRELSE");
  SaetVentendeLinje(std::string("Resultat før renter") + (ekstra ? " og ekstraordinær indkomst" : ""), v,
                    h[H::VResOpg1]);
  const std::string suffiks = ekstra ? " før ekstraordinær indkomst" : "";
  const std::pair<const char*, double> poster[] = {{"Renteindtægter", h[H::VResOpg2]},
                                                   {"Renteudgifter", -h[H::VResOpg3]},
                                                   {"Valutakursregulering", h[H::VResOpg4]},
                                                   {"Andre finansieringsposter", h[H::VResOpg5]}};
  for (const auto& [tekst, beloeb] : poster) {
    if (!VisBeloeb(beloeb)) continue;
    SkrivVentendeLinje(3, v, l);
    SaetVentendeLinje(tekst, v, beloeb);
  }
  // VKontOgGaver alone decides whether the intermediate result VResTotal1 is shown; VResTotal2 is
  // printed in either case.
  if (VisBeloeb(h[H::VKontOgGaver])) {
    SkrivVentendeLinje(4, v, l);
    SaetVentendeLinje("Resultat" + suffiks, v, h[H::VResTotal1]);
    SkrivVentendeLinje(5, v, l);
    if (VisBeloeb(h[H::VKont]))
      SaetVentendeLinje("Kontingent til arbejdsgiverforening/fradrag syge- og arbejdsskadeforsikringer", v,
                        h[H::VKont]);
    if (VisBeloeb(h[H::GaverKultur])) {
      SkrivVentendeLinje(3, v, l);
      SaetVentendeLinje("Gaver til kulturinstitutioner", v, h[H::GaverKultur]);
    }
  }
  SkrivVentendeLinje(4, v, l);
  SaetVentendeLinje("Skattemæssigt resultat" + suffiks, v, h[H::VResTotal2]);
  SkrivVentendeLinje(6, v, l);
}

void HovedtalEkstraSektion(KonstVisning<HovedTalType> h, Linjer& l) {
  if (HarEkstraordinaerIndkomst(h)) {
    SaetLinje(l, 1, "EKSTRAORDINÆR INDKOMST");
    if (VisBeloeb(h[H::AndKapIndk])) SaetLinje1(l, 3, "Anden kapitalindkomst", h[H::AndKapIndk]);
    if (VisBeloeb(h[H::AndKapIndkEjdAvanceMv])) SaetLinje1(l, 3, "Ejendomsavance", h[H::AndKapIndkEjdAvanceMv]);
    if (VisBeloeb(h[H::UdlodInvFor]))
      SaetLinje1(l, 3, "Udlodning fra aktier eller investeringsbeviser, udstedt af investeringsselskab",
                 h[H::UdlodInvFor]);
  }
  // The block hangs on Overskud10Juni: a VSO result without that amount prints nothing here.
  if (VisBeloeb(h[H::Overskud10Juni])) {
    SaetLinje(l, 1, "SKATTEMÆSSIGT RESULTAT I VSO");
    SaetLinje1(l, 3, "Årets skattemæssige resultat VSO", h[H::VirkResultatVSO]);
    SaetLinje1(l, 3, "Heraf skattepligtigt overskud fra indkomstårets begyndelse til og med 10.6 2014",
               h[H::Overskud10Juni]);
  }
}

void HovedtalFormueSektion(KonstVisning<HovedTalType> h, Linjer& l) {
  SaetLinje(l, 1, "FORMUEOPGØRELSE");
  if (VisBeloeb(h[H::VIndest2])) {
    SaetLinje1(l, 3, "Skattemæssigt indestående efter modregning af mellemregning med indehaver", h[H::VIndest1]);
    SaetLinje1(l, 4, "Mellemregningskonto med indehaver", h[H::VIndest2]);
  }
  SaetLinje1(l, 6, "Skattemæssigt indestående i virksomhed", h[H::VSkmIndest]);
}

void UdskrivHovedtal(int virk, int p) {
  const VirkModul& m = *Koersel().Modul;
  const KonstVisning<HovedTalType> h = Hovedtal(m, virk, p);
  // A business is printed under person 0, so p counts only when virk is below 1.
  const int person = virk >= 1 ? 0 : p;
  bool foerste = true;
  for (void (*sektion)(KonstVisning<HovedTalType>, Linjer&) :
       {HovedtalResultatSektion, HovedtalEkstraSektion, HovedtalFormueSektion}) {
    Linjer l;
    sektion(h, l);
    UdskrivLinjer(1, virk, person, l, 2, foerste);
  }
}

}  // namespace quarel::business::printouts
