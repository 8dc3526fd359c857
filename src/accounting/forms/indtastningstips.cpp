/*
 * Builds the input tip sheets of the accounting windows and hands them to a hint component. The
 * texts stand in a table keyed by screen type, and Tips returns a fresh copy of it.
 * FyldIndtastningsTips turns that copy into hint objects in the program-wide list
 * AcctGlobals().InputTips, but only while that list is empty. A later call therefore builds
 * nothing and just points its component at the same list. The components share the list, so a
 * change made through one of them shows in the others.
 */
#include "accounting/forms/indtastningstips.h"

#include <string>
#include <vector>

#include "accounting/acct_globals.h"
#include "accounting/forms/skaerm_tabeller.h"
#include "customer_data/felt_katalog.h"

namespace quarel::accounting::forms {

namespace {

// One sheet before it becomes a THintObj. It holds no heading, because that is put together from
// the screen title when the list is built, so a new sheet needs only its screen type and its body
// lines.
struct Tip {
  PRSkaermType type;
  std::vector<std::string> linjer;  // after the heading; "" is an empty line
};

// Lines used by more than one sheet are kept here once, so a change of wording reaches each sheet
// that names them. This one opens the four sheets 34, 35, 32 and 33. The # markers are part of the
// text and go to the hint component unchanged, so they must be kept when a line is edited.
const std::string kFoerAar = "#F#BIndtast dette års tal#B#F Sidste års tal overføres automatisk fra sidste års program";
const std::string kHandler = "Klik på #F#BHandler#B#F for indtastning af alle handler";
// This sentence ends in a comma and runs on in kGennemsnit. The sheets 36, 37, 39 and 38 list the
// two directly after each other, and a line put between them would break the sentence.
const std::string kMindstEtKoeb =
    "Start med #F#Bmindst et køb#B#F ultimo sidste år, hvis der er beholdning primo året,";
const std::string kGennemsnit = "idet primo anskaffelsessum beregnes (gennemsnitsmetoden)";
// Used by sheets 37 and 39 only. Sheet 36 is otherwise built much like them but leaves this line
// out.
const std::string kUdenlandsk = "Husk at indtaste udbytte af udenlandske værdipapirer i Udlandsmodulet";
// Completes the line before it, which ends in "for" after naming the SK number. Sheets 10, 11 and
// 12 therefore place it right after that line, with no empty line between.
const std::string kSkNrValg = "#T#Tvalg af skatteberegningsfelt#T#T";
// Works as a small heading: the sheets that use it (21, 27, 52 and 53) follow it with the settings
// to be found there, so it should not end a sheet.
const std::string kSystemMenu = "#F#BVælg generelt i System-menuen#B#F";

// Returns the whole table by value, so the caller owns the strings and may move them out. It reads
// the namespace-level strings above, which are built when the program starts, so it must not be
// reached from the static initialiser of another source file.
std::vector<Tip> Tips() {
  // The restskat of two years before the income year.
  const std::string restskatAar = std::to_string(customer_data::kIndkomstAar - 2);
  // The order here becomes the order of the hint list. It does not follow the screen numbers: 39
  // stands before 38, and 34 and 35 before 32 and 33. Nothing checks for a type entered twice;
  // both sheets would be added. Sheet 32 is the one with a computed line, which joins in
  // restskatAar: an income year of 2010 would put 2008 in the text.
  return {
      {1,
       {"Klik på #F#BOpl.seddel#F#B for Oplysningssedler", "", "Klik på #F#BJubilæum mv.#B#F for",
        "#T#T- Jubilæumsgratiale#T#T", "#T#T- Vederlag afløsning pensionstilsagn#T#T", "",
        "Klik på #F#BGenvundne afskr#B#F for Genvundne afskrivninger", "",
        "Vælg #F#BSK-nr#B#F: Øvrige skattepligtige indkomster", "",
        "Klik på #B#FBagudforskudt år#B#F for Bagudforskudt indkomstår(selvangivelse)", "",
        "Klik på #B#FPers.goder#F#B for Personalegoder(kapitalforklaring)"}},
      {10, {"#F#BOpret indkomster#B#F (1 linie pr. indkomst)", "", "Klik på #F#BSK-nr.#B#F for", kSkNrValg}},
      {11,
       {"#F#BOpret fradrag#B#F (1 linie pr. fradrag)", "", "Klik på #F#BSK-nr.#B#F for", kSkNrValg, "",
        "Husk #B#Farbejdsgiveradministreret kapitalpension#B#F (selvangivelse)"}},
      {12,
       {"#F#BOpret fradrag#B#F (1 linie pr. fradrag)", "", "Klik på #F#BSK-nr.#B#F for", kSkNrValg, "",
        "#F#RPlacering i kapitalforklaringen:#R#F",
        "Marker #F#BKap.Reg/Priv#B#F for placering under kapitalreguleringer",
        "Afmarker #F#BKap.Reg/Priv#B#F for placering under øvrigt privatforbrug", "",
        "#F#RBeregningsgrundlag for beskæftigelsesfradrag#R#F",
        "skal i særlige tilfælde indtastes for at opnå en korrekt skatteberegning", "Benyt #F#BSK-nr. 3490#B#F"}},
      {13,
       {"#F#BOpret ejendomme#B#F (1 linie pr. ejendom)", "", "Klik på #F#BAnskaffelse/salg#B#F for",
        "#T#T- Anskaffelsessum#T#T", "#T#T- Tilgang/afgang#T#T", "#T#T- Total afståelse#T#T", "",
        "Klik på knappen #F#BEjd.værdiskat#B#F for",
        "#F#BIndtastning af oplysninger til beregning af ejendomsværdiskat#B#F",
        "eller udfyld Ejendomme i Skattemodulet"}},
      {18,
       {"#F#BOpret prioriteter#B#F (1 linie pr. prioritet)", "", "Klik på #F#BRealkredit#B#F for",
        "#T#Tyderligere oplysninger vedr. realkredit#T#T", "", "Klik på #F#BKursværdi#B#F for", "#T#T- Restgæld#T#T",
        "#T#T- Kursværdi#T#T", "", "Klik på #F#BIndfri lån#B#F for", "#T#Toplysninger vedr. låneindfrielse#T#T", "",
        "Klik på #F#BOptag lån#B#F for", "#T#Toplysninger vedr. nye lån#T#T"}},
      {21,
       {"#F#BIndtast restgæld#B#F", "", "#F#BIndtast eller beregn#B#F (Vælg inputprincip)", "#T#T- Kursværdi#T#T", "",
        "Klik på #F#BVurd.princip#B#F for valg af", "#T#Trestgæld eller kursværdi i udskrifter#T#T", "", kSystemMenu,
        "#T#T- Inputprincip#T#T", "#T#T- Vurderingsprincip#T#T"}},
      {23,
       {"#F#BOpret konti#B#F (1 linie pr. konto)", "", "Vælg #F#Btype#B#F for hver konto",
        "#T#T- for korrekt overførsel til selvangivelsen#T#T", "", "Klik på #F#BRenter#B#F for",
        "#T#T- Renteindtægt#T#T", "#T#T- Renteudgift#T#T"}},
      {36,
       {"#F#BBenyttes Værdipapirmodulet hentes automatisk#B#F", "",
        "#F#BOpret øvrige papirer#B#F (1 faneblad pr. papir)", "", kHandler, kMindstEtKoeb, kGennemsnit}},
      {37,
       {"#F#BBenyttes Værdipapirmodulet hentes automatisk.#B#F", kUdenlandsk, "",
        "#F#BOpret øvrige papirer#B#F (1 faneblad pr. papir)", "", kHandler, kMindstEtKoeb, kGennemsnit, "",
        "Klik på #F#BABL § 45#B#F for overgangsordning i aktieavancebeskatningsloven:",
        "Indtast maksimalt beløb til omlægning af aktieindkomst til kapitalindkomst"}},
      {39,
       {"#F#BBenyttes Værdipapirmodulet hentes automatisk.#B#F", kUdenlandsk, "",
        "#F#BOpret øvrige papirer#B#F (1 faneblad pr. papir)", "", kHandler, kMindstEtKoeb, kGennemsnit}},
      {38, {"#F#BOpret papirer#B#F (1 faneblad pr. papir)", "", kHandler, kMindstEtKoeb, kGennemsnit}},
      {25, {"#F#BOpret papirer#B#F (1 faneblad pr. papir)"}},
      {44, {"#F#BOpret aktiver#B#F (1 faneblad pr. aktiv)"}},
      {49,
       {"#F#BBenyttes Virksomhedsmodulet hentes automatisk#B#F", "",
        "#F#Bellers opret virksomheder#B#F (1 faneblad pr. virksomhed)",
        "#F#BHusk også#B#F at udfylde Virksomhedsbeløb i Skattemodulet", "",
        "#F#BSammenligningstal Indkomstopgørelse#B#F", "#T#TIndtast i skærmbilledet Sammenligningstal#T#T"}},
      {27,
       {"#F#BOpret tilgodehavender#B#F (1 linie pr. tilgodehavende)", "",
        "#F#BMellemregningskonto fra Virksomhedsordningen overføres#B#F", "#T#Tautomatisk fra Virksomhedsmodulet#T#T",
        "", "Klik på #F#BVurd.princip#B#F for at", "#T#Tmedtage mellemregningskontoen i udskrifter#T#T", "",
        kSystemMenu, "#T#TVurderingsprincip for mellemregningskontoen#T#T"}},
      {28, {"#F#BOpret gældsposter#B#F (1 linie pr. gældspost)"}},
      {29, {"#F#BOpret kontanter#B#F (1 linie pr. kontantpost)"}},
      {30, {"#F#BOpret indkomster#B#F (1 linie pr. indkomst)"}},
      {31, {"#F#BOpret forbrugsposter#B#F (1 linie pr. forbrugspost)"}},
      {52,
       {"#F#BBenyttes Virksomhedsmodulet hentes automatisk#B#F",
        "#F#BOpret øvrige henlæggelser#B#F (1 faneblad pr. henlæggelse)", "",
        "Klik på #F#BVurd.princip Henl.#B#F for at", "#T#Tmedtage henlæggelser i udskrifter#T#T", "",
        "Klik på #F#BVurd.princip Skat#B#F for at", "#T#Tmedtage udskudt skat i udskrifter#T#T", "", kSystemMenu,
        "#T#T- Inputprincipper#T#T", "#T#T- Vurderingsprincipper#T#T", "#T#T- Udskudt skat %#T#T"}},
      {53,
       {"#F#BOpret udligningskonti#B#F (1 faneblad pr. konto)", "", "Vælg #F#Btype#B#F for hver konto",
        "#T#T- for korrekt selvangivelse og beregning#T#T", "", "Klik på #F#BVurd.princip Henl.#B#F for at",
        "#T#Tmedtage henlæggelser i udskrifter#T#T", "", "Klik på #F#BVurd.princip Skat#B#F for at",
        "#T#Tmedtage udskudt skat i udskrifter#T#T", "", kSystemMenu, "#T#T- Udskudt skat %#T#T"}},
      {48,
       {"#F#BIndtast sammenligningstal for Indkomstopgørelse#B#F",
        "#T#TDisse tal stammer fra sidste års skatteberegning#T#T"}},
      {34,
       {kFoerAar, "", "#F#BPålignet#B#F", "#T#TIndkomstårets pålignede B-skat#T#T",
        "#T#TIndgår i årets betalte skatter ved skatteberegningen#T#T", "", "#F#BBetalt#B#F",
        "#T#TDen del af pålignet, som er betalt i indkomståret#T#T", "", "#F#BFrivillig indbetaling i året#B#F",
        "#T#TIndbetaling ud over pålignet i indkomstsåret#T#T",
        "#T#TIndgår i årets betalte skatter ved skatteberegningen#T#T", "", "#F#B§55 tilbagebetaling i året#B#F",
        "#T#TModregnes i årets betalte skatter ved skatteberegningen#T#T"}},
      {35,
       {kFoerAar, "", "#F#BPålignet AM-bidrag mv. i alt#B#F", "#T#TIndkomstårets pålignede AM-bidrag og SP-bidrag#T#T",
        "#T#TIndgår i årets betalte skatter ved skatteberegningen#T#T", "", "#F#BHeraf pålignet SP-bidrag#B#F",
        "#T#TIndkomstårets pålignede SP-bidrag#T#T", "", "#F#BBetalt#B#F",
        "#T#TDen del af pålignet, som er betalt i indkomståret#T#T"}},
      {32,
       {kFoerAar, "", "#F#BRegulering tilgodehavende eller skyldig#B#F",
        "#T#TÆndring af skattemellemværende vedr. tidligere år#T#T", "#T#Tefter udløb af sidste indkomstår#T#T", "",
        "#F#BBetalt eller udbetalt#B#F", "#T#TBetalinger efter udløb af sidste indkomstår vedr. tidligere års skat#T#T",
        "", "#F#BIndregnet restskat#B#F", "#T#TIndtast indregnet restskat vedr. " + restskatAar + "#T#T",
        "#T#TIndgår i skatteberegningen#T#T"}},
      {33,
       {kFoerAar, "", "#F#BRegulering tilgodehavende eller skyldig#B#F",
        "#T#TÆndring af mellemværende vedr. AM-bidrag eller SP-bidrag for tidligere år#T#T",
        "#T#Tefter udløb af sidste indkomstår#T#T", "", "#F#BBetalt eller udbetalt#B#F",
        "#T#TBetalinger efter udløb af sidste indkomstår vedr. tidligere års AM-bidrag mv.#T#T"}},
  };
}

}  // namespace

// Can be called for each hint component. The first call pays for building the sheets, and the
// component's HintList is set on that call and on later ones alike.
void FyldIndtastningsTips(THint& hint) {
  // A reference to the global list, not a copy. The component keeps a pointer to it, so it has to
  // be an object that lives on after this function returns.
  std::vector<THintObj>& liste = AcctGlobals().InputTips;
  if (liste.empty())
    for (Tip& tip : Tips()) {
      // Each sheet starts out as shown. As the list is built once, a flag changed later in the run
      // is not set back by another call.
      THintObj t;
      t.Number = tip.type;
      t.Shown = true;
      t.Lines.push_back("INDTASTNINGSTIPS #F#R" + HentSkaermTitel(tip.type) + "#F#R");
      // Moving is allowed because the table is a temporary of this loop, which C++ keeps alive
      // until the loop ends. Nobody reads its strings again.
      for (std::string& l : tip.linjer) t.Lines.push_back(std::move(l));
      liste.push_back(std::move(t));
    }
  // Stands outside the emptiness test on purpose: a component created after the list was built
  // still needs its pointer.
  hint.HintList = &liste;
}

}  // namespace quarel::accounting::forms
