/*
 * Builds the sections of the KAO and PSL printouts and prints them in a fixed order. Each section
 * reads a person's input, disposition or result record and appends rows to a line list; a section
 * that does not apply leaves the list empty. The three printing functions at the end hand the
 * sections to Udskriv one by one and pass a single foerste flag through all of them. Totals are
 * mostly read from stored fields, so a row added to a section does not change the total below it.
 * The current run must be set before anything is printed, since the module is taken from it.
 */
#include "business/printouts/disp_sektioner.h"
#include "business/printouts/udskriv_virk.h"
#include "business/virk_blok.h"

namespace quarel::business::printouts {

namespace {

using P = Persontype;
using I = InputType;
using OD = OverDispType;
using R = ResultType;
using K = KonjType;

KonstVisning<I> Input(const VirkModul& m, int p) { return m.Person(p)[P::Input]; }
KonstVisning<OD> Disp(const VirkModul& m, int p) { return m.Person(p)[P::OverDisp]; }
KonstVisning<R> Res(const VirkModul& m, int p) { return m.Person(p)[P::Resultat]; }

// The handles of the ten specification fields in number order. SektionKAOSpec addresses them by
// position, so the order in kPrimo and kUltimo must stay the same and match the captions there.
struct Opdeling {
  DoubleFelt Felter[10];
};
const Opdeling kPrimo = {{I::KAOGrPSpec1, I::KAOGrPSpec2, I::KAOGrPSpec3, I::KAOGrPSpec4, I::KAOGrPSpec5,
                          I::KAOGrPSpec6, I::KAOGrPSpec7, I::KAOGrPSpec8, I::KAOGrPSpec9, I::KAOGrPSpec10}};
const Opdeling kUltimo = {{I::KAOGrUSpec1, I::KAOGrUSpec2, I::KAOGrUSpec3, I::KAOGrUSpec4, I::KAOGrUSpec5,
                           I::KAOGrUSpec6, I::KAOGrUSpec7, I::KAOGrUSpec8, I::KAOGrUSpec9, I::KAOGrUSpec10}};

// Gives each section a fresh line list, so one section's rows never reach the next. foerste goes
// by reference because its state must carry over from section to section within one printout.
void Udskriv(int p, int layout, int art, void (*sektion)(const VirkModul&, int, Linjer&), bool& foerste) {
  Linjer l;
  sektion(*Koersel().Modul, p, l);
  UdskrivLinjer(layout, 0, p, l, art, foerste);
}

// Tests the three classes that are printed without med245. The closing reserve, which is printed
// with the 24,5 % class as well, goes by KonjSum instead.
bool HarKonj(KonstVisning<K> k) {
  return VisBeloeb(k[K::Konj30]) || VisBeloeb(k[K::Konj28]) || VisBeloeb(k[K::Konj25]);
}

}  // namespace

// Financial assets and trade creditors are stored as positive amounts when they reduce the base,
// hence the minus signs. The last row shows the stored base; it is not added up from the rows
// above.
void SektionKAOGrundlag(const VirkModul& m, int p, bool ultimo, Linjer& l) {
  const KonstVisning<I> in = Input(m, p);
  SektionsBygger b(l);
  b.Hoved(ultimo ? "KAPITALAFKASTGRUNDLAG ULTIMO" : "KAPITALAFKASTGRUNDLAG PRIMO");
  b.Vent("Erhvervsmæssige aktiver", in[ultimo ? I::KAOGrU1 : I::KAOGrP1]);
  const double fin = in[ultimo ? I::KAOGrU2 : I::KAOGrP2], kred = in[ultimo ? I::KAOGrU3 : I::KAOGrP3];
  if (BeloebErUlNul(fin)) b.Vent("Finansielle aktiver", -fin);
  if (BeloebErUlNul(kred)) b.Vent("Varekreditorer", -kred);
  b.Total(6, ultimo ? "Afkastgrundlag ultimo" : "Afkastgrundlag primo", in[ultimo ? I::KAOAfkGrU : I::KAOAfkGrP]);
}

void SektionKAOSpec(const VirkModul& m, int p, bool ultimo, Linjer& l) {
  const KonstVisning<I> in = Input(m, p);
  if (!in[ultimo ? I::SpecUltimo : I::SpecPrimo]) return;
  const Opdeling& s = ultimo ? kUltimo : kPrimo;
  // Field numbers count from 1 as in the field names, the array from 0: f(8) reads Felter[7].
  const auto f = [&](int n) { return in[s.Felter[n - 1]]; };
  // The inner column's subtotal. With 100 in f(5), 50 in f(6) and 0 in f(7) it shows 150; f(8) of
  // 30 then follows as -30, with the stored f(9) beside it in the outer column.
  const double omsaetning = f(5) + f(6) + f(7);
  // Adds the outer column only. f(9) stands for the whole group of f(5) to f(8), so adding those
  // too would count them twice.
  const double aktiver = f(1) + f(2) + f(3) + f(4) + f(9) + f(10);
  SaetLinje(
      l, 1,
      ultimo ? "SPECIFIKATION TIL KAPITALAFKASTGRUNDLAG ULTIMO" : "SPECIFIKATION TIL KAPITALAFKASTGRUNDLAG PRIMO");
  SaetLinje2(l, 31, "Værdi af ejendom", 0, f(1));
  SaetLinje2(l, 31, "Værdi af bil", 0, f(2));
  SaetLinje2(l, 31, "Driftsmidler", 0, f(3));
  SaetLinje2(l, 31, "Finansielle aktiver", 0, f(4));
  SaetLinje2(l, 32, "Varedebitorer", f(5), 0);
  SaetLinje2(l, 32, "Varelager", f(6), 0);
  SaetLinje2(l, 42, "Nettoværdi af igangværende arbejde", f(7), 0);
  SaetLinje2(l, 52, "", omsaetning, 0);
  SaetLinje2(l, 53, "Varekreditorer", -f(8), f(9));
  SaetLinje2(l, 41, "Øvrige aktiver", 0, f(10));
  SaetLinje2(l, 61, "Erhvervsmæssige aktiver ialt", 0, aktiver);
}

void SektionKapitalindkomstUdenfor(const VirkModul& m, int p, Linjer& l) {
  SaetLinje(l, 1, "KAPITALINDKOMST UDEN FOR VIRKSOMHED");
  const KonstVisning<I> in = Input(m, p);
  SaetLinje1(l, 3, "Kapitalindkomst uden for virksomhed", in[I::KapIndk]);
  if (BeloebErUlNul(in[I::KapIndkSkib]))
    SaetLinje1(l, 3, "Heraf kapitalindkomst vedr. skibsvirksomhed", in[I::KapIndkSkib]);
  if (SamlevendeAegtefaeller(m)) {
    // 3 - p turns person 1 into 2 and 2 into 1, so p must be one of the two.
    const KonstVisning<I> aegtefaelle = Input(m, 3 - p);
    SaetLinje1(l, 3, "Kapitalindkomst uden for virksomhed ægtefælle", aegtefaelle[I::KapIndk]);
    if (BeloebErUlNul(aegtefaelle[I::KapIndkSkib]))
      SaetLinje1(l, 3, "Heraf kapitalindkomst vedr. skibsvirksomhed ægtefælle", aegtefaelle[I::KapIndkSkib]);
  }
}

void SektionKonjPrimo(const VirkModul& m, int p, Linjer& l) {
  const KonstVisning<K> k = m.Person(p)[P::KonjPri];
  if (!HarKonj(k)) return;
  SaetLinje(l, 1, "KONJUNKTURUDLIGNINGSHENLÆGGELSE PRIMO");
  KonjLinjer(l, k, "Konjunkturudligningshenlæggelse primo", false);
}

void SektionAaretsHenlaeggelse(const VirkModul& m, int p, Linjer& l) {
  const KonstVisning<OD> od = Disp(m, p);
  if (!VisBeloeb(od[OD::Konj])) return;
  SaetLinje(l, 1, "ÅRETS HENLÆGGELSE TIL KONJUNKTURUDLIGNING");
  SaetLinje1(l, 3, "Overskud før renter og henlæggelse", od[OD::OvsXKonj]);
  SaetLinje1(l, 3, "Henlæggelse til konjunkturudligning", od[OD::Konj]);
}

// Same test and rows as the opening reserve, but taken from the amounts drawn in the disposition
// (KonjHaev).
void SektionKonjIndtaegtsfoert(const VirkModul& m, int p, Linjer& l) {
  const KonstVisning<K> k = Disp(m, p)[OD::KonjHaev];
  if (!HarKonj(k)) return;
  SaetLinje(l, 1, "INDTÆGTSFØRT KONJUNKTURUDLIGNINGSHENLÆGGELSE");
  KonjLinjer(l, k, "Indtægtsført konjunkturudligningshenlæggelse", false);
}

// Unlike the opening and drawn reserves, this section is always printed: a closing reserve of nil
// gives one row with 0.
void SektionKonjUltimo(const VirkModul& m, int p, Linjer& l) {
  const KonstVisning<K> k = Disp(m, p)[OD::KonjUlt];
  SaetLinje(l, 1, "KONJUNKTURUDLIGNINGSHENLÆGGELSE ULTIMO");
  if (!BeloebErUlNul(k[K::KonjSum])) SaetLinje1(l, 3, "Konjunkturudligningshenlæggelse ultimo", 0);
  else KonjLinjer(l, k, "Konjunkturudligningshenlæggelse ultimo", true);
}

// Shows how the capital return was reached, from stored figures alone; nothing is calculated here.
// The two limits appear only along with a provisional return, since they explain how that amount
// was cut down.
void SektionBeregningKapitalafkast(const VirkModul& m, int p, Linjer& l) {
  const KonstVisning<OD> od = Disp(m, p);
  SektionsBygger b(l);
  b.Hoved("BEREGNING AF KAPITALAFKAST");
  b.Linje(3, "Afkastgrundlag primo", Input(m, p)[I::KAOAfkGrP]);
  if (VisBeloeb(od[OD::VKapAfkFore])) {
    // The rate stands as written in the caption, whatever the year's rate.
    b.Linje(3, "Foreløbigt kapitalafkast 2% heraf (forholdstal " + static_cast<std::string>(od[OD::VForhTal]) + ")",
            od[OD::VKapAfkFore]);
    SaetLinje(l, 2, "Begrænset til den største talmæssige værdi af:");
    b.Linje(3, "Årets positive personlige nettoindkomst fra virksomheden", od[OD::VKapAfkMaxOvs]);
    b.Linje(3, "Årets negative nettokapitalindkomst", od[OD::VKapAfkMaxKapKAO]);
  }
  b.Linje(5, "Beregnet kapitalafkast", od[OD::VKapAfkast]);
  // Vent leaves the row open, so both branches must finish it: Total when a remaining capital
  // return is to be shown below, Luk when the row is the last one.
  if (VisBeloeb(od[OD::VKapAfkPers])) {
    b.Vent("Heraf overført til personlig indkomst", od[OD::VKapAfkPers]);
    if (BeloebErUlNul(od[OD::VKapAfkPers])) b.Total(6, "Kapitalafkast", Res(m, p)[R::Ki1]);
    else b.Luk(3);
  }
}

// Starts from the surplus before interest and takes away what is taxed elsewhere or set aside, so
// each deduction is negated: a capital return Ki1 of 40 is shown as -40, and a negative Ki1 as an
// addition. The final amount is the stored PiAarsResult, whichever rows were left out.
void SektionAaretsResultatPI(const VirkModul& m, int p, Linjer& l) {
  const KonstVisning<OD> od = Disp(m, p);
  const KonstVisning<R> r = Res(m, p);
  const KonstVisning<HovedTalType> h = Input(m, p)[I::HovedTal];
  SektionsBygger b(l);
  b.Hoved("OPGØRELSE AF ÅRETS RESULTAT, DER ER PERSONLIG INDKOMST");
  b.Vent("Overskud før renter og henlæggelse", od[OD::OvsXKonj]);
  if (VisBeloeb(od[OD::Konj])) b.Vent("Henlæggelse til konjunkturudligning", -od[OD::Konj]);
  if (BeloebErUlNul(od[OD::VMedArb])) b.Vent("Overført til medarbejdende ægtefælle", -od[OD::VMedArb]);
  if (VisBeloeb(r[R::Ki1])) b.Vent("Kapitalafkast", -r[R::Ki1]);
  if (BeloebErUlNul(h[HovedTalType::AndKapIndk])) b.Vent("Anden kapitalindkomst", -h[HovedTalType::AndKapIndk]);
  if (BeloebErUlNul(h[HovedTalType::AndKapIndkEjdAvanceMv]))
    b.Vent("Ejendomsavance", -h[HovedTalType::AndKapIndkEjdAvanceMv]);
  b.Total(6, "Årets resultat, der er personlig indkomst", r[R::PiAarsResult]);
}

void SektionSkattepligtigtOverskud(const VirkModul& m, int p, Linjer& l) {
  const KonstVisning<R> r = Res(m, p);
  // A positive amount here moves surplus to the spouse and so is shown as a deduction;
  // VResEfMedarb is the stored result after it.
  const double medarb = Disp(m, p)[OD::VMedArb];
  SektionsBygger b(l);
  b.Hoved("ÅRETS SKATTEPLIGTIGE OVERSKUD");
  b.Vent("Skattemæssigt resultat", r[R::VirkRes]);
  if (BeloebErUlNul(medarb)) b.Vent("Overført til medarbejdende ægtefælle", -medarb);
  b.Total(6, "Årets skattepligtige overskud", r[R::VResEfMedarb]);
}

// Uses the whole opening reserve KonjSum without splitting it by class, unlike SektionKonjPrimo.
void SektionKonjSidsteAar(const VirkModul& m, int p, Linjer& l) {
  const double konj = m.Person(p)[P::KonjPri][K::KonjSum];
  if (!BeloebErUlNul(konj)) return;
  SaetLinje(l, 1, "INDTÆGTSFØRT KONJUNKTURUDLIGNINGSHENLÆGGELSE TIL BESKATNING SIDSTE ÅR");
  SaetLinje1(l, 6, "Indtægtsført konjunkturudligningshenlæggelse til beskatning " + std::string(kSidsteAar), konj);
}

// Udskriv takes a plain function pointer, so the lambdas fix the primo or ultimo choice and must
// not capture anything. The specifications use layout 5 because their rows carry two amounts; the
// other sections carry one and use layout 1.
void UdskrivKAOOplysninger(int p) {
  bool foerste = true;
  Udskriv(
      p, 1, 4, [](const VirkModul& m, int q, Linjer& l) { SektionKAOGrundlag(m, q, false, l); }, foerste);
  Udskriv(
      p, 5, 4, [](const VirkModul& m, int q, Linjer& l) { SektionKAOSpec(m, q, false, l); }, foerste);
  Udskriv(p, 1, 4, SektionKapitalindkomstUdenfor, foerste);
  Udskriv(
      p, 1, 4, [](const VirkModul& m, int q, Linjer& l) { SektionKAOGrundlag(m, q, true, l); }, foerste);
  Udskriv(
      p, 5, 4, [](const VirkModul& m, int q, Linjer& l) { SektionKAOSpec(m, q, true, l); }, foerste);
}

void UdskrivOverskudsdispKAO(int p) {
  bool foerste = true;
  // The array order is the order on paper: opening reserve, the year's movements, closing reserve,
  // and then the return and result that build on them.
  for (void (*sektion)(const VirkModul&, int, Linjer&) :
       {SektionKonjPrimo, SektionAaretsHenlaeggelse, SektionMedarbejdendeAegtefaelle, SektionKonjIndtaegtsfoert,
        SektionKonjUltimo, SektionBeregningKapitalafkast, SektionAaretsResultatPI})
    Udskriv(p, 1, 5, sektion, foerste);
  UdskrivAfslutningsSektioner(*Koersel().Modul, p, foerste);
}

void UdskrivOverskudsdispPSL(int p) {
  bool foerste = true;
  Udskriv(p, 1, 5, SektionMedarbejdendeAegtefaelle, foerste);
  Udskriv(p, 1, 5, SektionSkattepligtigtOverskud, foerste);
  UdskrivAfslutningsSektioner(*Koersel().Modul, p, foerste);
  // Comes after the shared closing sections, so foerste must have passed through those first.
  Udskriv(p, 1, 5, SektionKonjSidsteAar, foerste);
}

}  // namespace quarel::business::printouts
