/*
 * Builds the closing sections of a person's printout from the results already stored for that
 * person; apart from changed signs nothing is calculated here. UdskrivAfslutningsSektioner runs
 * five section functions in page order and hands each one's lines to UdskrivLinjer. The person's
 * scheme, kVSO, kKAO or kPSL, decides which amounts are looked at. Three sections first ask a Har
 * function whether they have anything to show, and that function repeats the conditions of the
 * section's lines, so a line added to one must be added to the other.
 */
#include "business/printouts/disp_sektioner.h"

#include "business/virk_blok.h"

namespace quarel::business::printouts {

namespace {

using P = Persontype;
using R = ResultType;
using O = OpOvType;
using K = KonjType;

// An amount field for one tax rate, with the rate as the text that goes into the label.
struct Klasse {
  DoubleFelt Felt;
  const char* Sats;
};
// The order here is the order of the lines on the page, highest rate first.
constexpr Klasse kKlasser[] = {{O::OpOv50, "50"}, {O::OpOv38, "38"}, {O::OpOv34, "34"}, {O::OpOv32, "32"},
                               {O::OpOv30, "30"}, {O::OpOv28, "28"}, {O::OpOv25, "25"}};

// The result part of person p, which most sections read from.
KonstVisning<R> Res(const VirkModul& m, int p) { return m.Person(p)[P::Resultat]; }
int Ordning(const VirkModul& m, int p) { return m.Person(p)[P::UseVOiAar]; }
double KontOgGaver(const VirkModul& m, int p) {
  return m.Person(p)[P::Input][InputType::HovedTal][HovedTalType::VKontOgGaver];
}
// Rate("25") gives " (25%)", with the leading blank, so it can be put straight after a label.
std::string Rate(const char* s) { return std::string(" (") + s + "%)"; }

}  // namespace

// One line for each rate that has an amount. tekst gets the bare rate, such as "38", and answers
// the whole label. The sum is tested first, so OpOvSum must be filled for any rate to appear. With
// amounts at 25 and 38 the line for 38 comes first.
void KlasseLinjer(SektionsBygger& b, KonstVisning<OpOvType> r, const std::function<std::string(const char*)>& tekst) {
  if (!BeloebErUlNul(r[O::OpOvSum])) return;
  for (const Klasse& k : kKlasser)
    if (BeloebErUlNul(r[k.Felt])) b.Vent(tekst(k.Sats), r[k.Felt]);
}

// One line for each rate with an amount, or a single line of 0 with the bare text when there is
// none, so the caller gets at least one line. An amount at 28 alone gives the text followed by "
// 28%".
void KonjLinjer(Linjer& l, KonstVisning<KonjType> r, const std::string& tekst, bool med245) {
  const std::pair<DoubleFelt, const char*> klasser[] = {
      {K::Konj30, " 30%"}, {K::Konj28, " 28%"}, {K::Konj25, " 25%"}, {K::Konj245, " 24,5%"}};
  bool nogen = false;
  for (const auto& [felt, sats] : klasser) {
    // The field is recognised by its offset in the record; without med245 its amount is left out
    // even when there is one.
    if (felt.off == K::Konj245.off && !med245) continue;
    if (!BeloebErUlNul(r[felt])) continue;
    SaetLinje1(l, 3, tekst + sats, r[felt]);
    nogen = true;
  }
  if (!nogen) SaetLinje1(l, 3, tekst, 0);
}

// Depends on the transferred amount alone: without it the profit line is left out as well. The
// scheme only changes the label of the profit, not the field it is read from.
void SektionMedarbejdendeAegtefaelle(const VirkModul& m, int p, Linjer& l) {
  const KonstVisning<OverDispType> od = m.Person(p)[P::OverDisp];
  if (!VisBeloeb(od[OverDispType::VMedArb])) return;
  SaetLinje(l, 1, "MEDARBEJDENDE ÆGTEFÆLLE");
  SaetLinje1(l, 3, Ordning(m, p) == kKAO ? "Overskud før renter og efter henlæggelse" : "Overskud før renter",
             od[OverDispType::VOvsXRente]);
  SaetLinje1(l, 3, "Overført til medarbejdende ægtefælle", od[OverDispType::VMedArb]);
}

// True when at least one line of the section below has an amount. Some amounts count under one
// scheme only, so a value left in a field of another scheme does not bring up the section.
bool HarPersonligIndkomstSektion(const VirkModul& m, int p) {
  const KonstVisning<R> r = Res(m, p);
  const int o = Ordning(m, p);
  if (VisBeloeb(r[R::PiAarsResult]) || BeloebErUlNul(r[R::PiOpOvHaev][O::OpOvSum]) ||
      BeloebErUlNul(r[R::PiSalgExAar][O::OpOvSum]) || BeloebErUlNul(r[R::PiMedarb]))
    return true;
  if (o == kVSO && (BeloebErUlNul(r[R::PiSalgIAar][O::OpOvSum]) || BeloebErUlNul(r[R::PiSikkerhedFra11Juni]) ||
                    BeloebErUlNul(r[R::PiRenteKorr])))
    return true;
  return o == kKAO && BeloebErUlNul(r[R::PiKonjHaev][K::KonjSum]);
}

void SektionPersonligIndkomst(const VirkModul& m, int p, Linjer& l) {
  if (!HarPersonligIndkomstSektion(m, p)) return;
  const KonstVisning<R> r = Res(m, p);
  const int o = Ordning(m, p);
  SektionsBygger b(l);
  b.Hoved("PERSONLIG INDKOMST FRA VIRKSOMHED FØR AM-BIDRAG");
  if (VisBeloeb(r[R::PiAarsResult]))
    b.Vent(o == kVSO ? "Hævet af årets overskud" : "Årets resultat", r[R::PiAarsResult]);
  if (o == kKAO && BeloebErUlNul(r[R::PiKonjHaev][K::KonjSum]))
    b.Vent("Indtægtsført konjunkturudligningshenlæggelse", r[R::PiKonjHaev][K::KonjSum]);
  KlasseLinjer(b, r[R::PiOpOvHaev],
               [](const char* s) { return std::string("Hævet opsparet overskud inkl. ") + s + "% virksomhedsskat"; });
  KlasseLinjer(b, r[R::PiSalgExAar], [](const char* s) {
    return "Hævet opsparet overskud vedr. afstået virksomhed " + std::string(kSidsteAar) + Rate(s);
  });
  if (o == kVSO)
    KlasseLinjer(b, r[R::PiSalgIAar], [](const char* s) {
      return "Hævet opsparet overskud vedr. afstået/omdannet virksomhed 2014" + Rate(s);
    });
  // These three lines come after a subtotal. They are tested beforehand because the subtotal has
  // to be placed before the first of them.
  const bool medarb = BeloebErUlNul(r[R::PiMedarb]);
  const bool sikkerhed = o == kVSO && BeloebErUlNul(r[R::PiSikkerhedFra11Juni]);
  const bool rente = o == kVSO && BeloebErUlNul(r[R::PiRenteKorr]);
  // With none of the three, the section goes straight to its closing total. Both totals are read
  // from the result and not added up from the lines, so a line left out does not change them.
  if (medarb || sikkerhed || rente) {
    b.Total(5, "Personlig indkomst fra virksomhed før AM-bidrag", r[R::PiSum]);
    if (medarb) b.Vent("Indkomst som medarbejdende ægtefælle før AM-bidrag", r[R::PiMedarb]);
    if (rente) b.Vent("Rentekorrektion", r[R::PiRenteKorr]);
    if (sikkerhed)
      b.Vent("Sikkerhedsstillelse fra og med 11. juni 2014, der anses for hævet", r[R::PiSikkerhedFra11Juni]);
  }
  b.Total(6, "Personlig indkomst fra virksomhed i alt før AM-bidrag", r[R::PerIndkVirk]);
}

// Uses the same pairs of scheme and amount as the lines below. Ki6 and Ki7 count under every
// scheme.
bool HarKapitalindkomstSektion(const VirkModul& m, int p) {
  const KonstVisning<R> r = Res(m, p);
  const int o = Ordning(m, p);
  return ((o == kVSO || o == kKAO) && VisBeloeb(r[R::Ki1])) ||
         (o == kVSO && (VisBeloeb(r[R::Ki2]) || VisBeloeb(r[R::Ki5]))) ||
         ((o == kKAO || o == kPSL) && (VisBeloeb(r[R::Ki3]) || VisBeloeb(r[R::Ki4]))) || BeloebErUlNul(r[R::Ki6]) ||
         BeloebErUlNul(r[R::Ki7]);
}

void SektionKapitalindkomst(const VirkModul& m, int p, Linjer& l) {
  if (!HarKapitalindkomstSektion(m, p)) return;
  const KonstVisning<R> r = Res(m, p);
  const int o = Ordning(m, p);
  SektionsBygger b(l);
  b.Hoved("KAPITALINDKOMST FRA VIRKSOMHED");
  if ((o == kVSO || o == kKAO) && VisBeloeb(r[R::Ki1])) b.Vent("Kapitalafkast", r[R::Ki1]);
  if (o == kVSO && VisBeloeb(r[R::Ki2])) b.Vent("Rentekorrektion", r[R::Ki2]);
  if ((o == kKAO || o == kPSL) && VisBeloeb(r[R::Ki3])) b.Vent("Renteindtægter", r[R::Ki3]);
  // The sign is turned for the printout: a stored 500 is shown as -500. The stored value is left
  // as it is.
  if ((o == kKAO || o == kPSL) && VisBeloeb(r[R::Ki4])) b.Vent("Renteudgifter", -r[R::Ki4]);
  if (o == kVSO && VisBeloeb(r[R::Ki5])) b.Vent("Kapitalafkast overført til ægtefælle", r[R::Ki5]);
  if (BeloebErUlNul(r[R::Ki6])) b.Vent("Kapitalafkast overført fra ægtefælle", r[R::Ki6]);
  if (BeloebErUlNul(r[R::Ki7])) b.Vent("Ekstraordinær kapitalindkomst", r[R::Ki7]);
  b.Total(6, "Kapitalindkomst fra virksomhed i alt", r[R::KapIndkvirk]);
}

// One amount and no total, so the lines are set directly without a SektionsBygger.
void SektionLigningsmaessigeFradrag(const VirkModul& m, int p, Linjer& l) {
  if (!VisBeloeb(KontOgGaver(m, p))) return;
  SaetLinje(l, 1, "LIGNINGSMÆSSIGE FRADRAG FRA VIRKSOMHED");
  SaetLinje1(l, 6, "Kontingent til arbejdsgiverforening mv. og gaver til kulturinstitutioner", KontOgGaver(m, p));
}

// Has no test in front, unlike the other sections: the heading and the total are set even when
// none of the three amounts is shown.
void SektionSkattepligtigIndkomst(const VirkModul& m, int p, Linjer& l) {
  const KonstVisning<R> r = Res(m, p);
  SektionsBygger b(l);
  b.Hoved("SKATTEPLIGTIG INDKOMST FRA VIRKSOMHED FØR AM-BIDRAG");
  if (VisBeloeb(r[R::PerIndkVirk])) b.Vent("Personlig indkomst", r[R::PerIndkVirk]);
  if (VisBeloeb(r[R::KapIndkvirk])) b.Vent("Kapitalindkomst", r[R::KapIndkvirk]);
  // Shown with the sign turned, as it is a deduction; the section for the deductions themselves
  // shows the same amount unturned.
  if (VisBeloeb(KontOgGaver(m, p))) b.Vent("Ligningsmæssige fradrag", -KontOgGaver(m, p));
  b.Total(6, "Skattepligtig indkomst fra virksomhed i alt", r[R::SkplIndkVirk]);
}

// Tests the amounts of the person's own scheme first. Withdrawn savings and businesses sold
// earlier count under every scheme, so they decide when the others give nothing.
bool HarVirksomhedsskatSektion(const VirkModul& m, int p) {
  const KonstVisning<R> r = Res(m, p);
  const int o = Ordning(m, p);
  if (o == kVSO && (VisBeloeb(r[R::VSkatAarsResult]) || BeloebErUlNul(r[R::VSkatModUndsk][O::OpOvSum]) ||
                    BeloebErUlNul(r[R::VSkatSalgIAar][O::OpOvSum])))
    return true;
  if (o == kKAO && (VisBeloeb(r[R::VSkatKonj]) || BeloebErUlNul(r[R::VSkatKonjHaev][K::KonjSum]))) return true;
  return BeloebErUlNul(r[R::VSkatOpOvHaev][O::OpOvSum]) || BeloebErUlNul(r[R::VSkatSalgExAar][O::OpOvSum]);
}

void SektionVirksomhedsskat(const VirkModul& m, int p, Linjer& l) {
  if (!HarVirksomhedsskatSektion(m, p)) return;
  const KonstVisning<R> r = Res(m, p);
  const int o = Ordning(m, p);
  SektionsBygger b(l);
  b.Hoved("VIRKSOMHEDSSKAT");
  if (o == kVSO) {
    if (VisBeloeb(r[R::VSkatAarsResult])) b.Vent("Virksomhedsskat af årets opsparede overskud", r[R::VSkatAarsResult]);
    KlasseLinjer(b, r[R::VSkatModUndsk], [](const char* s) {
      return "Virksomhedsskat vedr. underskud modregnet i opsparet overskud" + Rate(s);
    });
  }
  if (o == kKAO) {
    if (VisBeloeb(r[R::VSkatKonj])) b.Vent("Konjunkturudligningsskat af årets henlæggelse", r[R::VSkatKonj]);
    const KonstVisning<K> kh = r[R::VSkatKonjHaev];
    // The rates are paired with their fields on the spot. An amount in Konj28 gives a label ending
    // in " (28%)".
    for (const auto& [felt, sats] :
         {std::pair{K::Konj30, "30"}, std::pair{K::Konj28, "28"}, std::pair{K::Konj25, "25"}})
      if (BeloebErUlNul(kh[felt]))
        b.Vent("Konjunkturudligningsskat af indtægtsført henlæggelse" + Rate(sats), kh[felt]);
  }
  KlasseLinjer(b, r[R::VSkatOpOvHaev],
               [](const char* s) { return "Virksomhedsskat af hævet opsparet overskud" + Rate(s); });
  KlasseLinjer(b, r[R::VSkatSalgExAar], [](const char* s) {
    return "Virksomhedsskat vedr. afstået virksomhed " + std::string(kSidsteAar) + Rate(s);
  });
  if (o == kVSO)
    KlasseLinjer(b, r[R::VSkatSalgIAar],
                 [](const char* s) { return "Virksomhedsskat vedr. afstået/omdannet virksomhed 2014" + Rate(s); });
  // The total is read from the result and covers the lines of whichever scheme applied.
  b.Total(6, "Virksomhedsskat i alt", r[R::VirkSkat]);
}

// The order of the list is the order on the page. A new section needs the same signature, as the
// list holds plain function pointers.
void UdskrivAfslutningsSektioner(const VirkModul& m, int p, bool& foerste) {
  for (void (*sektion)(const VirkModul&, int, Linjer&) :
       {SektionPersonligIndkomst, SektionKapitalindkomst, SektionLigningsmaessigeFradrag, SektionSkattepligtigIndkomst,
        SektionVirksomhedsskat}) {
    // A fresh list for each section, so no lines carry over. A section with nothing to show hands
    // on an empty list, while foerste goes by reference through all the calls.
    Linjer l;
    sektion(m, p, l);
    UdskrivLinjer(1, 0, p, l, 5, foerste);
  }
}

}  // namespace quarel::business::printouts
