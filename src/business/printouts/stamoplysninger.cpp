/*
 * Builds the master data printout of one business in two sections: captions with value texts, then
 * the addresses of owner, business and auditor. The section builders only read the module and
 * append to the list they are given; the entry routine takes the module from the current run and
 * hands each list to UdskrivLinjer. One first-section flag goes through both calls, so the heading
 * box comes once.
 */
#include "base/numbers.h"
#include "business/printouts/udskriv_virk.h"

namespace quarel::business::printouts {

namespace {

using P = Persontype;
using V = VirkRecType;

std::string JaNej(bool b) { return b ? " Ja" : "Nej"; }
std::string PersonTekst(int p) { return p == 1 ? "Person 1" : p == 2 ? "Person 2" : ""; }
std::string MetodeTekst(int s) { return s == 1 ? "Hovedtal" : s == 2 ? "Virksomhedsskema" : ""; }
// Code 4 reads "Ingen" only with medIngen, which is set for the 2013 line and not for 2014. Other
// codes, such as 0 for an unknown manager, give an empty value text.
std::string OrdningTekst(int o, bool medIngen) {
  switch (o) {
    case 1: return "Virksomhedsordning";
    case 2: return "Kapitalafkastordning";
    case 3: return "Personskattelov";
    case 4: return medIngen ? "Ingen" : "";
    default: return {};
  }
}
std::string Tal(double x, bool tusinder) { return base::FormatReal(20, 0, tusinder, x); }

// Appends nothing when all parts are empty, so a missing address leaves neither a heading nor the
// blank line before it. Otherwise empty parts are skipped and the rest close up.
void Adresser(Linjer& l, std::initializer_list<std::string> adr, const char* overskrift, bool blank) {
  bool nogen = false;
  for (const std::string& a : adr) nogen = nogen || !a.empty();
  if (!nogen) return;
  if (blank) SaetLinje(l, 7, "");
  SaetLinje(l, 2, overskrift);
  for (const std::string& a : adr)
    if (!a.empty()) SaetLinje(l, 2, "    " + a);
}

}  // namespace

std::string CvrTekst(std::string se) {
  // The positions count the blanks already put in: "12345678" becomes "12 345678", then "12 34
  // 5678", then "12 34 56 78". A short text such as "123" becomes "12 3" and gets two more blanks
  // at its end.
  for (std::size_t pos : {2u, 5u, 8u}) {
    if (pos <= se.size()) se.insert(pos, " ");
    else se += ' ';
  }
  return se;
}

void StamdataSektion(const VirkModul& m, int virk, Linjer& l) {
  const VirkRecType& v = m.Data.Virk(virk);
  const int drift = v[V::Driftleder];
  // Person 1 only gives the view something to refer to when Driftleder is neither 1 nor 2: kendt
  // is then false, none of that person's values is read and both scheme codes stay 0.
  const auto person = drift == 1 || drift == 2 ? m.Person(drift) : m.Person(1);
  const bool kendt = drift == 1 || drift == 2;
  const int iAar = kendt ? person[P::UseVOiAar] : 0;
  const int sidsteAar = kendt ? person[P::UseVOExAar] : 0;
  SaetLinje(l, 1, "STAMDATA FOR VIRKSOMHED");
  SaetLinjeMedTekst(l, 2, "Virksomheden drives af", PersonTekst(drift));
  SaetLinjeMedTekst(l, 2, "Person 1's ejerandel i %", Tal(v[V::EjerAndel1], false));
  SaetLinjeMedTekst(l, 2, "Virksomhedens CVR/SE-nr.", CvrTekst(v[V::SENr]));
  SaetLinjeMedTekst(l, 2, "Metode for regnskabsoplysninger", MetodeTekst(v[V::Skema569]));
  if (v[V::Udenlandsk]) SaetLinjeMedTekst(l, 2, "Udenlandsk virksomhed", JaNej(true));
  if (v[V::NyVirk]) SaetLinjeMedTekst(l, 2, "Nystartet virksomhed", JaNej(true));
  if (iAar == kVSO) SaetLinjeMedTekst(l, 2, "Antal måneder i 2014", Tal(v[V::AntMdiAar], false));
  SaetLinje(l, 7, "");
  SaetLinjeMedTekst(l, 2, "Ordning anvendt i 2014", OrdningTekst(iAar, false));
  SaetLinjeMedTekst(l, 2, "Ordning anvendt i 2013", OrdningTekst(sidsteAar, true));
  if (sidsteAar != 1)
    SaetLinjeMedTekst(l, 2, "Virksomhedsordning anvendt tidligere", JaNej(kendt && person[P::UseVO5ExAar]));
  if (v[V::SolgtiAar]) {
    SaetLinje(l, 7, "");
    SaetLinjeMedTekst(l, 2, "Virksomhed afstået i 2014", JaNej(true));
    SaetLinjeMedTekst(l, 2, "Afstået andel i %", Tal(v[V::SolgtDel], false));
    if (iAar == kVSO) {
      SaetLinjeMedTekst(l, 2, "Fortsat adskilt privatøkonomi", JaNej(v[V::AdskPriv]));
      SaetLinjeMedTekst(l, 2, "Kontant nettovederlag", Tal(v[V::KtVed], true));
    }
  }
  if (v[V::Omdannet]) {
    SaetLinje(l, 7, "");
    SaetLinjeMedTekst(l, 2, "Skattefri virksomhedsomdannelse i 2014", JaNej(true));
    SaetLinjeMedTekst(l, 2, "Omdannet andel i %", Tal(v[V::OmdanDel], false));
    SaetLinjeMedTekst(l, 2, "Opsparet overskud nedsætter aktie-anskaffelsessum", JaNej(v[V::OmdanNedOpsOvs]));
    SaetLinjeMedTekst(l, 2, "Kontant værdi af vederlag", Tal(v[V::OmdanKtVed], true));
    SaetLinjeMedTekst(l, 2, "Afkastgrundlag omdannet del", Tal(v[V::OmdanAfkGrund], true));
  }
}

void AdresseSektion(const VirkModul& m, int virk, Linjer& l) {
  const VirkRecType& v = m.Data.Virk(virk);
  SaetLinje(l, 2, "Erhvervsdrivendes navn og adresse:");
  // Written even when empty, unlike the address lines after it.
  SaetLinje(l, 2, "    " + static_cast<std::string>(v[V::EjerAdr1]));
  for (const std::string& a : {static_cast<std::string>(v[V::EjerAdr2]), static_cast<std::string>(v[V::EjerAdr3])})
    if (!a.empty()) SaetLinje(l, 2, "    " + a);
  Adresser(l, {v[V::VirkAdr1], v[V::VirkAdr2], v[V::VirkAdr3]}, "Virksomhedens navn og adresse:", true);
  Adresser(l, {v[V::ReviAdr1], v[V::ReviAdr2], v[V::ReviAdr3]}, "Revisors navn og adresse:", true);
}

void UdskrivStamoplysninger(int virk) {
  const VirkModul& m = *Koersel().Modul;
  bool foerste = true;
  Linjer l;
  StamdataSektion(m, virk, l);
  UdskrivLinjer(4, virk, 0, l, 1, foerste);
  l.clear();
  AdresseSektion(m, virk, l);
  // Layout 3 writes the caption cell alone; layout 4 above also fills the value text.
  UdskrivLinjer(3, virk, 0, l, 1, foerste);
}

}  // namespace quarel::business::printouts
