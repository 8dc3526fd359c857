/*
 * Builds the text lines of the overskudsdisponering, the result scheme and the related VSO
 * printouts for one person and sends them to print. Two functions pick a numbered section in a
 * switch and fill a Linjer list from the person's stored figures; closing amounts are mostly
 * stored fields too, not sums of the lines above them. Koer runs through a list of steps, gives
 * each a fresh list and hands it to UdskrivLinjer, so the printouts at the end are plain step
 * lists. Sections write both through a SektionsBygger and straight into the same Linjer, so a
 * pending chain must be closed before anything is written past it.
 */
#include "base/numbers.h"
#include "business/printouts/disp_sektioner.h"
#include "business/printouts/udskriv_virk.h"
#include "business/printouts/vso_sektioner.h"
#include "business/virk_blok.h"

namespace quarel::business::printouts {

namespace {

using P = Persontype;
using OD = OverDispType;
using R = ResultType;
using O = OpOvType;
using VS = VSOOplType;
using H = HovedTalType;

// Passes non-zero amounts. It is a plain function so that it can be stored in Led::Test.
bool U(double b) { return BeloebErUlNul(b); }
// Not interchangeable with U: section 12 has a branch for an amount that passes Vis and still
// fails U.
bool Vis(double b) { return VisBeloeb(b); }
// For lines that must stand even at zero, such as the amount a calculation starts from.
bool Altid(double) { return true; }

// Holds the module by reference, so it must not outlive the VirkModul; the section functions build
// one locally for each call. The VSO figures are reached through the person's input, which is why
// vso() goes by way of in().
struct Person {
  const VirkModul& m;
  int p;
  KonstVisning<OD> od() const { return m.Person(p)[P::OverDisp]; }
  KonstVisning<R> r() const { return m.Person(p)[P::Resultat]; }
  KonstVisning<InputType> in() const { return m.Person(p)[P::Input]; }
  KonstVisning<VS> vso() const { return in()[InputType::VSOOpl]; }
};

// A chain: each line held pending while it passes its test, the last underlined, then the total.
struct Led {
  // Not owned. The chains here pass string literals, so the text lives as long as it is needed.
  const char* Tekst;
  double Beloeb;
  // Sees the amount as displayed, after any change of sign in the list.
  bool (*Test)(double);
};
// Only queues lines, so the caller must close the chain afterwards. A line that fails its test is
// dropped from the print, but the total is passed separately and does not change: 100, 0 and 50
// tested with U give two lines.
void Kaede(SektionsBygger& b, std::initializer_list<Led> led) {
  for (const Led& l : led)
    if (l.Test(l.Beloeb)) b.Vent(l.Tekst, l.Beloeb);
}

// For "50" the result is " (50%)" with parentheses and " 50%" without. The leading space belongs
// to the result, so a caption placed before it must not end in a space.
std::string Klasse(const char* s, bool parentes) {
  return parentes ? std::string(" (") + s + "%)" : std::string(" ") + s + "%";
}

}  // namespace

// Writes one line for each tax class with an amount, highest rate first. The callback receives the
// rate as text and returns the whole caption. If no class has an amount nothing is written, so a
// caller that wants a zero line must add it itself.
void KlasseListe(Linjer& l, KonstVisning<OpOvType> r, const std::function<std::string(const char*)>& tekst,
                 bool med245) {
  // The order here is the print order. The rates are text with a decimal comma because they go
  // unchanged into the captions.
  const std::pair<DoubleFelt, const char*> klasser[] = {{O::OpOv50, "50"}, {O::OpOv38, "38"},   {O::OpOv34, "34"},
                                                        {O::OpOv32, "32"}, {O::OpOv30, "30"},   {O::OpOv28, "28"},
                                                        {O::OpOv25, "25"}, {O::OpOv245, "24,5"}};
  for (const auto& [felt, sats] : klasser) {
    // The class is recognised by its field offset, and without med245 it is skipped whatever its
    // amount.
    if (felt.off == O::OpOv245.off && !med245) continue;
    if (U(r[felt])) SaetLinje1(l, 3, tekst(sats), r[felt]);
  }
}

// Looks at the eight classes one by one, 24,5 included, and stops at the first with an amount. It
// does not read OpOvSum, so the answer tells whether KlasseListe with med245 set would write
// anything.
bool HarKlasse(KonstVisning<OpOvType> r) {
  for (DoubleFelt f : {O::OpOv50, O::OpOv38, O::OpOv34, O::OpOv32, O::OpOv30, O::OpOv28, O::OpOv25, O::OpOv245})
    if (U(r[f])) return true;
  return false;
}

// Here the sum field decides: a zero sum gives a single line with 0, any other sum gives the class
// lines. Disposition section 7 and result scheme section 1 share it.
void OpsparetPrimoLinjer(const VirkModul& m, int p, Linjer& l) {
  const KonstVisning<O> pri = m.Person(p)[P::OverDisp][OD::OPOvPriXSkat];
  if (!U(pri[O::OpOvSum])) SaetLinje1(l, 3, "Opsparet overskud primo", 0);
  else
    KlasseListe(
        l, pri, [](const char* s) { return std::string("Opsparet overskud primo ekskl. ") + s + "% virksomhedsskat"; },
        false);
}

// The zero line concerns the continuing business only, and only when none of its classes has an
// amount. The part that comes up for taxation is listed by class or left out entirely.
void OpsparetUltimoLinjer(const VirkModul& m, int p, Linjer& l, bool nulLinje) {
  const KonstVisning<OD> od = m.Person(p)[P::OverDisp];
  if (HarKlasse(od[OD::OPOvUltFor]))
    KlasseListe(
        l, od[OD::OPOvUltFor],
        [](const char* s) { return "Opsparet overskud for fortsættende virksomhed" + Klasse(s, true); }, true);
  else if (nulLinje) SaetLinje1(l, 3, "Opsparet overskud ultimo for fortsættende virksomhed", 0);
  KlasseListe(
      l, od[OD::OPOvUltAfs], [](const char* s) { return "Opsparet overskud til beskatning i 2015" + Klasse(s, true); },
      true);
}

// Writes section nr into l. An unknown number, or a section whose opening test fails, leaves l
// empty, so callers must accept an empty list. The parameter nulLinje is read in section 8 only.
void VSODispSektion(const VirkModul& m, int p, int nr, Linjer& l, bool nulLinje) {
  const Person x{m, p};
  const KonstVisning<OD> od = x.od();
  const KonstVisning<R> r = x.r();
  SektionsBygger b(l);
  switch (nr) {
    case 1:
      b.Hoved("ÅRETS SKATTEPLIGTIGE OVERSKUD");
      // Signs are set for display: a VMedArb of 200 appears as -200, since the transfer to the
      // spouse lowers the result. The first line stands even at zero, as the rest is measured from
      // it.
      Kaede(b, {{"Skattemæssigt resultat", od[OD::VirkResultat1], Altid},
                {"Overført til medarbejdende ægtefælle", -od[OD::VMedArb], U},
                {"Hævet opsparet overskud ved underskudsmodregning", r[R::UnTal2], U}});
      b.Total(6, "Årets skattepligtige overskud", od[OD::VirkResultat3]);
      return;
    case 2:
      b.Hoved("OVERSKUDSDISPONERING");
      // Splits by use the same stored VirkResultat3 that closes section 1. Withdrawals of saved-up
      // surplus therefore enter with a minus, as they do not come from the year's own surplus.
      Kaede(b, {{"Personlig indkomst fra virksomhed", r[R::PerIndkVirk], U},
                {"Underskud der ikke er modregnet i opsparet overskud", -r[R::UudnUndIalt], U},
                {"Indkomst som medarbejdende ægtefælle", -r[R::PiMedarb], U},
                {"Rentekorrektion", -r[R::PiRenteKorr], U},
                {"Hævet opsparet overskud vedr. afstået virksomhed i 2014", -r[R::PiSalgIAar][O::OpOvSum], U},
                {"Hævet opsparet overskud vedr. afstået virksomhed i 2013", -r[R::PiSalgExAar][O::OpOvSum], U},
                {"Hævet opsparet overskud", -r[R::PiOpOvHaev][O::OpOvSum], U},
                {"Kapitalafkast", r[R::Ki1], U},
                {"Indkomst til virksomhedsbeskatning", r[R::VOpsparMedSkat], U}});
      b.Total(6, "Årets skattepligtige overskud", od[OD::VirkResultat3]);
      return;
    case 3:
      b.Hoved("OVERFØRSLER");
      Kaede(b, {{"Hævninger i alt", x.vso()[VS::VHaevnTotal], Altid},
                {"Beløb anset for hævet og genindskudt", od[OD::VGenIndsk], Vis},
                {"Hensat til senere faktisk hævning ultimo", od[OD::VHensatU], Vis}});
      b.Total(6, "Overførsler i alt", od[OD::HavningIalt]);
      return;
    case 4:
      b.Hoved("ÅRETS RELEVANTE HÆVNING");
      // Business number 0 asks for the person's own figures instead of those of one business.
      // HaevningsLinjer queues into b, so its lines open the chain that Kaede continues, and its
      // first line is unconditional, which keeps the chain from being empty.
      HaevningsLinjer(VSOKildeAf(m, 0, p), b);
      Kaede(b, {{"Beløb anset for hævet og genindskudt", od[OD::VGenIndsk], U},
                {"Hensat til senere faktisk hævning ultimo", od[OD::VHensatU], U},
                {"Hensat til senere faktisk hævning primo", -od[OD::VTvHvn1], U},
                {"Hævet opsparet overskud ved delafståelse", -od[OD::VTvHvnOpsDelAfst], U},
                {"Overført til medarbejdende ægtefælle", -od[OD::VTvHvn2], U}});
      // Added up here, not stored: a tax of 100 and 300 withdrawn within the order give 400.
      // Section 6 shows the same sum with a minus, so the two expressions must be changed
      // together.
      b.Total(6, "Årets relevante hævning", r[R::VSkatAarsResult] + od[OD::HvnIRk]);
      return;
    case 5:
      b.Hoved("OVERFØRSLER FORUD FOR HÆVERÆKKEFØLGEN");
      // The first three amounts are those that section 4 deducts. Here they count with a plus,
      // next to the business tax, because they are covered before the hæverækkefølge begins.
      Kaede(b, {{"Hensat til senere faktisk hævning primo", od[OD::VTvHvn1], Vis},
                {"Hævet opsparet overskud ved delafståelse", od[OD::VTvHvnOpsDelAfst], U},
                {"Overført til medarbejdende ægtefælle", od[OD::VTvHvn2], Vis},
                {"Beregnet virksomhedsskat", r[R::VSkatAarsResult], Vis}});
      b.Total(6, "Overførsler forud for hæverækkefølgen", od[OD::HvnFoerRk]);
      return;
    case 6: {
      b.Hoved("ÅRETS OPSPAREDE OVERSKUD");
      // IndsKtoHaev changes sign here. A stored -100, which the section on Indskudskonto ultimo in
      // VSOSektion prints as -100, appears as 100.
      Kaede(b, {{"Årets skattepligtige overskud", od[OD::VirkResultat3], Altid},
                {"Underskud der ikke er modregnet i opsparet overskud", r[R::UudnUndIalt], U},
                {"Årets relevante hævning", -(r[R::VSkatAarsResult] + od[OD::HvnIRk]), Altid},
                {"Heraf hævning på indskudskonto", -od[OD::IndsKtoHaev], U},
                {"Hævet opsparet overskud ved totalafståelse/omdannelse", od[OD::VTvHvnOpsTotAfst], U}});
      // The caption follows the sign of the amount in whole kroner.
      const double opsparet = od[OD::OpOvOpsparOrHaev];
      b.Total(6, base::RoundByMode(1, opsparet) >= 0 ? "Årets opsparede overskud" : "Hævet opsparet overskud",
              opsparet);
      return;
    }
    case 7: {
      b.Hoved("OPSPARET OVERSKUD EKSKL. VIRKSOMHEDSSKAT");
      // These lines bypass b. They land between the heading and the chain only because nothing is
      // pending yet, so the call must stay ahead of Kaede.
      OpsparetPrimoLinjer(m, p, l);
      // Here the sign of the unrounded amount.
      const double opsparet = od[OD::OpOvOpsparOrHaev];
      // Exactly 0 counts as saved up, while -0.4 gets the caption for a withdrawal. The line
      // itself is shown in either case.
      Kaede(b, {{opsparet >= 0 ? "Årets opsparede overskud" : "Hævet opsparet overskud", opsparet, Altid},
                {"Underskudsmodregning", -od[OD::ModUndskXSkat][O::OpOvSum], U},
                {"Reduktion ved skattefri virksomhedsomdannelse", -od[OD::VRedOpsOvsOmdan], U},
                {"Hævet opsparet overskud ved afståelse/omdannelse", -od[OD::VTvHvn4], U}});
      // The continuing and the disposed part are added here, so 800 and 200 give 1000. Section 8
      // lists the same two parts class by class.
      b.Total(6, "Opsparet overskud ultimo ekskl. virksomhedsskat",
              od[OD::OPOvUltFor][O::OpOvSum] + od[OD::OPOvUltAfs][O::OpOvSum]);
      return;
    }
    case 8:
      // Tested before the heading, so no heading is left without lines. With nulLinje set the
      // section stands anyway, and OpsparetUltimoLinjer supplies the zero line.
      if (!HarKlasse(od[OD::OPOvUltFor]) && !HarKlasse(od[OD::OPOvUltAfs]) && !nulLinje) return;
      b.Hoved("OPSPARET OVERSKUD ULTIMO EKSKL. VIRKSOMHEDSSKAT");
      OpsparetUltimoLinjer(m, p, l, nulLinje);
      return;
    case 9:
      if (!Vis(r[R::VOpsparMedSkat])) return;
      b.Hoved("VIRKSOMHEDSINDKOMST");
      b.Linje(6, "Indkomst til virksomhedsbeskatning", r[R::VOpsparMedSkat]);
      return;
    case 10:
      // One of the two amounts is enough to show the section; the chain then drops the other if it
      // fails Vis.
      if (!Vis(r[R::SkfHaevn1]) && !Vis(r[R::SkfHaevn2])) return;
      b.Hoved("SKATTEFRI HÆVNINGER");
      Kaede(b, {{"Hensat til senere faktisk hævning primo", r[R::SkfHaevn1], Vis},
                {"Årets virksomhedsskat", r[R::SkfHaevn2], Vis}});
      b.Total(6, "Skattefri hævninger i alt", r[R::SkfHvn]);
      return;
    case 11:
      b.Hoved("HENSÆTTELSE TIL SENERE FAKTISK HÆVNING ULTIMO");
      HensaettelsesLinjer(m, p, l);
      return;
    case 12: {
      b.Hoved("BEREGNING AF KAPITALAFKAST");
      const double a = od[OD::KorrKtVed], bb = od[OD::KorrOmdanKtVed];
      // VKapAfkGr is the base after both adjustments, so they are added back to show the opening
      // figure. With 900 stored and adjustments of 100 and 0, the lines read 1000, -100 and 900.
      b.Linje(3, "Afkastgrundlag primo", od[OD::VKapAfkGr] + a + bb);
      // Without adjustments the first line already equals VKapAfkGr, and a subtotal would only
      // repeat it.
      if (U(a) || U(bb)) {
        Kaede(b, {{"Regulering ved afståelse af virksomhed", -a, U},
                  {"Regulering ved skattefri virksomhedsomdannelse", -bb, U}});
        b.Total(5, "Afkastgrundlag primo herefter", od[OD::VKapAfkGr]);
      }
      // The provisional return governs both lines, so the limit is not shown without the amount it
      // limits.
      if (Vis(od[OD::VKapAfkFore])) {
        // The rate stands as written in the caption, whatever the year's rate.
        b.Linje(3, "Foreløbigt kapitalafkast 2% heraf (forholdstal " + static_cast<std::string>(od[OD::VForhTal]) + ")",
                od[OD::VKapAfkFore]);
        b.Linje(3, "Begrænset til årets overskud", od[OD::VKapAfkMaxOvs]);
      }
      b.Linje(5, "Beregnet kapitalafkast", od[OD::VKapAfkBerVSO]);
      if (Vis(od[OD::VKapAfkFinVSO])) b.Linje(3, "Tvangshævning vedr. finansielle aktiver", od[OD::VKapAfkFinVSO]);
      // The condition looks at the calculated return, not at the amount printed, so a chosen
      // return of 0 is still passed on when there was something to choose from.
      if (Vis(od[OD::VKapAfkBerVSO])) b.Linje(6, "Faktisk ønsket hævet kapitalafkast", od[OD::VKapAfkast]);
      if (Vis(od[OD::VKapAfkPers])) {
        // Queued instead of written, because its ending depends on the next test: a non-zero
        // amount is followed by the Kapitalafkast total, while a zero that passed Vis is closed
        // without one.
        b.Vent("Heraf overført til personlig indkomst", od[OD::VKapAfkPers]);
        if (U(od[OD::VKapAfkPers])) b.Total(6, "Kapitalafkast", r[R::Ki1]);
        else b.Luk(3);
      }
      return;
    }
    case 13:
      // The final correction decides for the whole calculation. Once it is shown, the intermediate
      // lines follow without tests of their own, so the reader can trace every step.
      if (!Vis(od[OD::VRKorr111C])) return;
      b.Hoved("BEREGNING AF RENTEKORREKTION EFTER § 11 STK. 1");
      b.Linje(3, "Negativ indskudskonto, primo", od[OD::VRKorr111A1]);
      b.Linje(3, "Negativ indskudskonto, ultimo", od[OD::VRKorr111A2]);
      b.Linje(3, "Negativt afkastgrundlag, primo", od[OD::VRKorr111A3]);
      b.Linje(3, "Negativt afkastgrundlag, ultimo", od[OD::VRKorr111A4]);
      b.Linje(6, "Grundlag for beregning af rentekorrektion", od[OD::VRKorr111A5]);
      b.Linje(3, "Rentekorrektion beregnet til 2% heraf", od[OD::VRKorr111B1]);
      b.Linje(3, "Begrænset til nettorenteudgifter", od[OD::VRKorr111B2]);
      b.Linje(6, "Rentekorrektion efter § 11 stk. 1", od[OD::VRKorr111C]);
      return;
    case 14:
      if (!Vis(od[OD::VRKorr112D])) return;
      b.Hoved("BEREGNING AF RENTEKORREKTION EFTER § 11 STK. 2");
      b.Linje(3, "Samlet hævning", od[OD::VRKorr112A1]);
      // This and the next amount are shown as deductions from the withdrawals: 500, 300 and 100
      // appear as 500, -300 and -100. The subtotal after them is read from VRKorr112B1 and not
      // calculated from these lines.
      b.Linje(3, "Årets overskud", -od[OD::VRKorr112A2]);
      b.Linje(3, "Hævet opsparet overskud", -od[OD::VRKorr112A3]);
      b.Linje(5, "Hævet på indskudskonto", od[OD::VRKorr112B1]);
      b.Linje(3, "Årets indskud", od[OD::IndsKtoIndskud]);
      b.Linje(5, "Grundlag for beregning af rentekorrektion (2%)", od[OD::VRKorr112C]);
      b.Linje(6, "Rentekorrektion efter § 11 stk. 2", od[OD::VRKorr112D]);
      return;
    case 15:
      if (!U(r[R::PIExAarOmdan])) return;
      b.Hoved("PERSONLIG INDKOMST TIL BESKATNING SIDSTE ÅR");
      b.Linje(6, "Delvis skattefri virksomhedsomdannelse med totalophør", r[R::PIExAarOmdan]);
      return;
    case 16:
      b.Hoved("OVERFØRSLER I HÆVERÆKKEFØLGEN");
      // The same stored HvnIRk that closes this chain is part of the total in section 4.
      // IndsKtoHaev is turned around as in section 6.
      Kaede(b, {{"Kapitalafkast", r[R::Ki1], Vis},
                {"Resterende overskud", r[R::PiAarsResult], Vis},
                {"Hævet opsparet overskud (ekskl. virksomhedsskat)", od[OD::OPOvHaevXSkat][O::OpOvSum], Vis},
                {"Hævet opsparet overskud ved totalafståelse/omdannelse", od[OD::VTvHvnOpsTotAfst], U},
                {"Hævet på indskudskonto", -od[OD::IndsKtoHaev], Vis}});
      b.Total(6, "Overførsler i hæverækkefølgen", od[OD::HvnIRk]);
      return;
    case 17:
      // Has no heading; the screen printout uses these two lines as its opening.
      b.Linje(3, "HÆVNING", od[OD::VHaevning]);
      b.Linje(3, "OVERSKUD", od[OD::VOverskud]);
      return;
    case 18: {
      b.Hoved("DELOMDANNELSE: AKTIE-ANSKAFFELSESSUM NEDSÆTTES");
      b.Linje(3, "Beregnet reduktion af opsparet overskud i alt", od[OD::VRedOpsOvsDelOmdan]);
      const KonstVisning<O> red = od[OD::OpOvDelOmdanRedukXSkat];
      // With no amount in any class, one zero line replaces the method, the class list and the
      // total.
      if (!HarKlasse(red)) {
        b.Linje(3, "Opsparet overskud ekskl. virksomhedsskat nedsætter aktie-anskaffelsessum", 0);
        return;
      }
      static constexpr const char* kMetoder[] = {"Ældst først", "Nyest først", "Forholdsvis", "Frit valg"};
      // The stored code indexes kMetoder directly, so the order of the texts must follow the
      // codes: 2 gives "Forholdsvis". A code outside 0 to 3 never reaches the array; the line is
      // then set with an empty text.
      const int metode = od[OD::OpOvDelOmdanRedukType];
      SaetLinje(l, 2,
                metode >= 0 && metode <= 3 ? std::string("Metode for reduktion af overskud: ") + kMetoder[metode] : "");
      KlasseListe(
          l, red,
          [](const char* s) {
            return "Opsparet overskud ekskl. virksomhedsskat nedsætter aktie-anskaffelsessum" + Klasse(s, false);
          },
          false);
      b.Linje(6, "Opsparet overskud ekskl. virksomhedsskat nedsætter aktie-anskaffelsessum i alt", red[O::OpOvSum]);
      return;
    }
    case 19:
      b.Hoved("MODREGNING AF UNDERSKUD");
      b.Linje(3, "Resultat før modregning", od[OD::VResFModr]);
      // The saved-up surplus falls back on a zero line, while the ModUndsk list further down
      // simply adds nothing when its classes are empty.
      if (HarKlasse(od[OD::ModOpsOvs]))
        KlasseListe(
            l, od[OD::ModOpsOvs],
            [](const char* s) { return "Opsparet overskud inkl. virksomhedsskat" + Klasse(s, false); }, false);
      else b.Linje(3, "Opsparet overskud", 0);
      KlasseListe(
          l, od[OD::ModUndsk],
          [](const char* s) { return "Underskud modregnet i opsparet overskud" + Klasse(s, false); }, false);
      return;
    case 20:
      b.Hoved("FASTLÆGGELSE AF PERSONLIG INDKOMST FRA VIRKSOMHED");
      b.Linje(3, "Minimum for personlig indkomst", od[OD::VMinPers]);
      b.Linje(3, "Hensættelse til senere hævning ultimo herfor", od[OD::VMinHensat]);
      b.Linje(3, "Maksimum for personlig indkomst", od[OD::VMaxPers]);
      b.Linje(3, "Hensættelse til senere hævning ultimo herfor", od[OD::VMaxHensat]);
      b.Linje(3, "Ønsket personlig indkomst", od[OD::VPers]);
      // Adds the same lines as section 11, but under this section's heading.
      HensaettelsesLinjer(m, p, l);
      return;
    case 21:
      b.Hoved("OPSPARET OVERSKUD EKSKL. VIRKSOMHEDSSKAT");
      b.Linje(3, "Årets opsparede overskud ekskl. virksomhedsskat", od[OD::VOpSpar]);
      KlasseListe(
          l, od[OD::OPOvHaevXSkat], [](const char* s) { return "Hævet opsparet overskud" + Klasse(s, true); }, false);
      KlasseListe(
          l, od[OD::OPOvBeskatIAarXSkat],
          [](const char* s) { return "Opsparet overskud til beskatning i 2014" + Klasse(s, true); }, false);
      return;
    case 22:
      b.Hoved("INDSKUDSKONTO");
      b.Linje(3, "Årets bevægelse på indskudskonto", od[OD::VIndsKtoB]);
      b.Linje(3, "Indskudskonto ultimo", od[OD::VIndsKtoU]);
      return;
    case 23:
      b.Hoved("TVANGSHÆVNING");
      Kaede(b, {{"Hensat til senere faktisk hævning primo", od[OD::VTvHvn1], Vis},
                {"Overført til medarbejdende ægtefælle", od[OD::VTvHvn2], Vis},
                {"Virksomhedsskat (teoretisk)", od[OD::VTvHvn3], Vis},
                {"Hævet opsparet overskud ved afståelse/omdannelse", od[OD::VTvHvn4], Vis},
                {"Kapitalafkast", od[OD::VTvHvn5], Vis},
                {"Begrænset/opfyldt til overskuddet", od[OD::VTvHvn6], Vis}});
      b.Total(6, "Tvangshævning i alt", od[OD::VTvHvnTotal]);
      return;
    case 24:
      if (!U(r[R::UnTal1]) && !U(r[R::UnTal2])) return;
      b.Hoved("UNDERSKUD");
      // UnTal2 is deducted here because it uses up part of the loss; section 1 shows the same
      // amount with a plus, where it raises the taxable surplus. A loss of 500 with 200 set off
      // appears as 500 and -200.
      Kaede(b, {{"Årets underskud", r[R::UnTal1], U}, {"Modregnet i opsparet overskud primo", -r[R::UnTal2], U}});
      b.Total(6, "Uudnyttet underskud", r[R::UudnUndIalt]);
      return;
    default: return;
  }
}

// Shared by sections 11 and 20. It writes straight into l and sets no heading, so the caller
// provides one and must have no line pending.
void HensaettelsesLinjer(const VirkModul& m, int p, Linjer& l) {
  const KonstVisning<OD> od = m.Person(p)[P::OverDisp];
  SaetLinje1(l, 3, "Beregnet hensættelse til senere hævning ultimo", od[OD::VBerHensat]);
  // The two remaining lines belong together: the reserve "herefter" is only of interest when an
  // amount was withdrawn and deposited again.
  if (!VisBeloeb(od[OD::VGenIndsk])) return;
  SaetLinje1(l, 4, "Ønsket hævning og genindskud i året", od[OD::VGenIndsk]);
  SaetLinje1(l, 6, "Hensættelse til senere faktisk hævning ultimo herefter", od[OD::VHensatU]);
}

// Works like VSODispSektion but has its own numbering, 1 to 7, so a section number has no meaning
// without knowing which of the two functions it is for. Other numbers write nothing.
void ResultatskemaSektion(const VirkModul& m, int p, int nr, Linjer& l) {
  const Person x{m, p};
  const KonstVisning<OD> od = x.od();
  const KonstVisning<R> r = x.r();
  const KonstVisning<InputType> in = x.in();
  const KonstVisning<VS> vso = x.vso();
  SektionsBygger b(l);
  switch (nr) {
    case 1: {
      b.Hoved("OPLYSNINGER VEDR. INDKOMSTÅRETS BEGYNDELSE");
      b.Linje(3, "Indskudskonto primo", od[OD::IndsKtoPri]);
      if (U(od[OD::IndsKtoUNedAfstOmdan])) {
        b.Linje(4, "Regulering ved afståelse/omdannelse af virksomhed", -od[OD::IndsKtoUNedAfstOmdan]);
        b.Linje(6, "Indskudskonto primo herefter", od[OD::IndsKtoPri] - od[OD::IndsKtoUNedAfstOmdan]);
      }
      // VKapAfkGr is already adjusted, so only the caption changes here; section 12 of the
      // disposition shows the calculation itself.
      const bool reguleret = U(od[OD::KorrKtVed]) || U(od[OD::KorrOmdanKtVed]);
      b.Linje(
          3,
          std::string("Kapitalafkastgrundlag primo") + (reguleret ? " efter regulering ved afståelse/omdannelse" : ""),
          od[OD::VKapAfkGr]);
      if (U(vso[VS::FinAkt])) b.Linje(3, "Heraf finansielle aktiver", vso[VS::FinAkt]);
      OpsparetPrimoLinjer(m, p, l);
      if (U(od[OD::VRedOpsOvsOmdan]))
        b.Linje(3, "Reduktion ved skattefri virksomhedsomdannelse", -od[OD::VRedOpsOvsOmdan]);
      if (U(r[R::PIExAarOmdan])) b.Linje(3, "Virksomhedsomdannelse: Personlig indkomst sidste år", r[R::PIExAarOmdan]);
      if (U(vso[VS::RegNegIndsKto])) b.Linje(3, "Regulering af negativ indskudskonto", vso[VS::RegNegIndsKto]);
      return;
    }
    case 2: {
      b.Hoved("OPLYSNINGER VEDR. SKATTEPLIGTIG INDKOMST");
      b.Linje(3, "Skattepligtig indkomst før renter", od[OD::VOvsXRente]);
      b.Linje(3, "Renteindtægter", in[InputType::Renteind]);
      b.Linje(3, "Renteudgifter", in[InputType::Renteud]);
      b.Linje(3, "Udlodning fra aktier eller investeringsbeviser, udstedt af investeringsselskab",
              in[InputType::HovedTal][H::UdlodInvFor]);
      b.Linje(3, "Overført til medarbejdende ægtefælle", od[OD::VMedArb]);
      // Writes past the builder and must therefore stay ahead of the chain of withdrawn surplus
      // further down.
      KlasseListe(
          l, od[OD::ModUndsk],
          [](const char* s) { return "Underskud modregnet i opsparet overskud" + Klasse(s, false); }, false);
      b.Linje(3, "Årets skattepligtige overskud", od[OD::VirkResultat3]);
      b.Linje(3, "Kapitalafkast", r[R::Ki1]);
      b.Linje(3, "Indkomst til virksomhedsbeskatning", r[R::VOpsparMedSkat]);
      // KlasseLinjer takes the builder, not l, so its lines join the pending chain. The else
      // branch queues a zero line, which gives the later Luk something to close when nothing was
      // withdrawn.
      if (U(r[R::PiOpOvHaev][O::OpOvSum]))
        KlasseLinjer(b, r[R::PiOpOvHaev], [](const char* s) {
          return std::string("Hævet opsparet overskud inkl. ") + s + "% virksomhedsskat";
        });
      else b.Vent("Hævet opsparet overskud", 0);
      KlasseLinjer(b, r[R::PiSalgExAar], [](const char* s) {
        return "Hævet opsparet overskud vedr. afstået virksomhed " + std::string(kSidsteAar) + Klasse(s, true);
      });
      KlasseLinjer(b, r[R::PiSalgIAar], [](const char* s) {
        return "Hævet opsparet overskud vedr. afstået/omdannet virksomhed 2014" + Klasse(s, true);
      });
      // Ends the chain without a total, before the ordinary lines that follow.
      b.Luk(3);
      b.Linje(3, "Personlig indkomst fra virksomhed før rentekorrektion", r[R::PiSum]);
      b.Linje(3, "Rentekorrektion", r[R::PiRenteKorr]);
      return;
    }
    case 3:
      b.Hoved("OPLYSNINGER VEDR. ÅRETS OVERFØRSLER OG INDSKUD");
      b.Linje(3, "Årets overførsler", vso[VS::VHaevnTotal]);
      b.Linje(3, "Hensat til senere hævning ultimo", od[OD::VHensatU]);
      b.Linje(3, "Årets indskud", vso[VS::VIndskud]);
      b.Linje(3, "Beløb hævet og genindskudt", od[OD::VGenIndsk]);
      return;
    case 4:
      b.Hoved("OPLYSNINGER VEDR. OVERFØRSELSRÆKKEFØLGEN");
      b.Linje(3, "Hensat til senere faktisk hævning primo", vso[VS::IndsKtoP3]);
      return;
    case 5:
      b.Hoved("OPLYSNINGER VEDR. INDKOMSTÅRETS SLUTNING");
      OpsparetUltimoLinjer(m, p, l, true);
      b.Linje(3, "Indskudskonto ultimo", od[OD::VIndsKtoU]);
      b.Linje(3, "Mellemregningskonto ultimo", in[InputType::HovedTal][H::VIndest2]);
      // The reserve is deducted here because VAfkastU includes it: 1000 and 150 give 850.
      // VSOSektion makes the same subtraction in its section on the closing base, so both
      // printouts agree.
      b.Linje(3, "Kapitalafkastgrundlag ultimo", vso[VS::VAfkastU] - vso[VS::VHensat]);
      if (U(vso[VS::FinAktU])) b.Linje(3, "Heraf finansielle aktiver", vso[VS::FinAktU]);
      return;
    case 6:
      b.Hoved("KAPITALAFKASTGRUNDLAG PRIMO");
      b.Linje(6, "Afkastgrundlag primo", od[OD::VKapAfkGr]);
      return;
    case 7:
      b.Hoved("INDKOMST FRA VIRKSOMHED TIL BESKATNING FØR AM-BIDRAG");
      Kaede(b, {{"Personlig indkomst", r[R::PerIndkVirk], Vis},
                {"Kapitalindkomst", r[R::KapIndkvirk], Vis},
                {"Indkomst til virksomhedsbeskatning", r[R::VOpsparMedSkat], Vis}});
      // Calculated here from the full amounts, so a part that Vis hides still counts: 100, 20 and
      // 30 give 150.
      b.Total(6, "Indkomst fra virksomhed til beskatning",
              r[R::PerIndkVirk] + r[R::KapIndkvirk] + r[R::VOpsparMedSkat]);
      return;
    default: return;
  }
}

namespace {

// The steps of a VSO printout: section n of the disposition (also with the zero line), of the result
// scheme or of the VSO information, and the shared closing sections.
enum class Kilde { Disp, DispNul, Skema, Opl, Medarb, PI, KI, LF, SI, VSkat };
struct Trin {
  Kilde K;
  // Read only for Disp, DispNul, Skema and Opl. The closing sections have no numbering, so their
  // steps leave it at 0.
  int Nr = 0;
};

// Prints the steps in the order given, for the VirkModul of the current run. A step may produce no
// lines; its empty list is passed on all the same. A new Kilde needs its own case here, since the
// switch has no default and would otherwise leave the list empty.
void Koer(int p, int art, std::initializer_list<Trin> trin) {
  const VirkModul& m = *Koersel().Modul;
  // Built once for the whole person, as the Opl steps can share it.
  const VSOKilde vso = VSOKildeAf(m, 0, p);
  bool foerste = true;
  for (const Trin& t : trin) {
    Linjer l;
    switch (t.K) {
      case Kilde::Disp: VSODispSektion(m, p, t.Nr, l, false); break;
      case Kilde::DispNul: VSODispSektion(m, p, t.Nr, l, true); break;
      case Kilde::Skema: ResultatskemaSektion(m, p, t.Nr, l); break;
      case Kilde::Opl: VSOSektion(m, vso, t.Nr, l); break;
      case Kilde::Medarb: SektionMedarbejdendeAegtefaelle(m, p, l); break;
      case Kilde::PI: SektionPersonligIndkomst(m, p, l); break;
      case Kilde::KI: SektionKapitalindkomst(m, p, l); break;
      case Kilde::LF: SektionLigningsmaessigeFradrag(m, p, l); break;
      case Kilde::SI: SektionSkattepligtigIndkomst(m, p, l); break;
      case Kilde::VSkat: SektionVirksomhedsskat(m, p, l); break;
    }
    UdskrivLinjer(1, 0, p, l, art, foerste);
  }
}

using K = Kilde;

}  // namespace

// The position in the list sets the print order; the numbers are only labels. Sections 3, 5 and 16
// thus show the transfers in total, before the order and within it, ahead of the relevant
// withdrawal in 4. Section 8 is left out when there is nothing saved up.
void UdskrivOverskudsdispVSO(int p) {
  Koer(p, 5, {{K::Disp, 1},  {K::Disp, 2},  {K::Disp, 3}, {K::Disp, 5},  {K::Disp, 16}, {K::Disp, 4},  {K::Disp, 6},
              {K::Disp, 7},  {K::Disp, 8},  {K::PI},      {K::KI},       {K::LF},       {K::SI},       {K::Disp, 9},
              {K::Disp, 10}, {K::Disp, 11}, {K::VSkat},   {K::Disp, 12}, {K::Disp, 13}, {K::Disp, 14}, {K::Disp, 15}});
}

// Uses the same print kind as UdskrivOverskudsdispVSO but shows more of the intermediate figures.
// Section 8 runs with the zero line here, so the closing balance appears even when it is empty.
void UdskrivOverskudsdispSkaerm(int p) {
  Koer(p, 5,
       {{K::Disp, 17},
        {K::Medarb},
        {K::Disp, 18},
        {K::Disp, 19},
        {K::Disp, 12},
        {K::Disp, 20},
        {K::Disp, 21},
        {K::DispNul, 8},
        {K::Disp, 22},
        {K::Disp, 23},
        {K::Disp, 13},
        {K::Disp, 14},
        {K::PI},
        {K::KI},
        {K::LF},
        {K::Disp, 10},
        {K::Disp, 24},
        {K::VSkat}});
}

// The two Opl steps come from VSOSektion: first the closing indskudskonto, then the closing base
// for the capital return.
void UdskrivVSOOverblik(int p) {
  Koer(p, 21,
       {{K::Disp, 2},
        {K::Disp, 7},
        {K::Opl, 7},
        {K::Opl, 6},
        {K::Disp, 12},
        {K::Disp, 4},
        {K::Disp, 6},
        {K::Disp, 13},
        {K::Disp, 14},
        {K::Disp, 15}});
}

// Uses result scheme sections 1 to 5 only; 6 and 7 are for UdskrivSumskema.
void UdskrivResultatskema(int p) {
  Koer(p, 8, {{K::Skema, 1}, {K::Skema, 2}, {K::Skema, 3}, {K::Skema, 4}, {K::Skema, 5}});
}

// Draws on all three section functions, so a change to a shared section shows here as well.
// Section 8 keeps its zero line.
void UdskrivSumskema(int p) {
  Koer(p, 9,
       {{K::Opl, 7},
        {K::Skema, 6},
        {K::Opl, 6},
        {K::Disp, 3},
        {K::Disp, 5},
        {K::Disp, 16},
        {K::Disp, 6},
        {K::DispNul, 8},
        {K::Skema, 7},
        {K::Disp, 15}});
}

}  // namespace quarel::business::printouts
