/*
 * Gathers the VSO figures for one business or for a whole person and prints them as numbered
 * sections. VSOKildeAf builds the source record first; VSOSektion and HaevningsLinjer then read
 * from it without needing to know which of the two it covers, though some figures are still looked
 * up on the person. The disposition printouts use the same record and functions, so changes here
 * reach them too. In the sections, Vent queues a line whose ending is settled later, and a chain
 * has to be closed by Luk or Total.
 */
#include "business/printouts/udskriv_virk.h"
#include "business/printouts/vso_sektioner.h"
#include "business/virk_blok.h"

namespace quarel::business::printouts {

namespace {

using P = Persontype;
using V = VirkRecType;
using VS = VSOOplType;
using S = S569Type;
using OD = OverDispType;

bool U(double b) { return BeloebErUlNul(b); }

// Gives the share of x that belongs to the spouse of the person running the business. EjerAndel1
// is person 1's share in percent: with 60 and x at 1000, the result is 400 when person 1 runs it
// and 600 when person 2 does. Any other Driftleder gives 0.
double AegtefaelleAndel(const VirkRecType& v, double x) {
  const double andel = v[V::EjerAndel1] / 100;
  const int d = v[V::Driftleder];
  return d == 1 ? (1 - andel) * x : d == 2 ? andel * x : 0;
}

// Leaves its lines pending, so the caller decides how the chain ends. The first line is
// unconditional and the rest appear only with an amount. Items that reduce the base get their
// minus here.
void BeregningsgrundlagLinjer(const VSOKilde& k, SektionsBygger& b) {
  const KonstVisning<VSOOplType>& o = k.Vso;
  b.Vent("Skattemæssigt indestående", o[VS::IndsKtoP1]);
  const std::pair<const char*, double> poster[] = {{"Mellemregning med indehaver", -o[VS::IndsKtoP2]},
                                                   {"Hensat til senere faktisk hævning primo", -o[VS::IndsKtoP3]},
                                                   {"Goodwill og øvrige aktiver", o[VS::IndsKtoP4]},
                                                   {"Tilgang indestående i øvrigt", o[VS::IndsKtoP5]},
                                                   {"Afgang indestående i øvrigt", -o[VS::IndsKtoP6]}};
  for (const auto& [tekst, beloeb] : poster)
    if (U(beloeb)) b.Vent(tekst, beloeb);
}

// The disposal and conversion adjustments after a subtotal, then the total "herefter".
void Reguleringer(const VSOKilde& k, SektionsBygger& b, const char* herefter, double grundlag) {
  // Without adjustments nothing is touched, and the caller's last queued line stays pending as the
  // final one.
  if (!U(k.A) && !U(k.B)) return;
  b.Luk(5);
  if (U(k.A)) b.Vent("Regulering ved afståelse af virksomhed", -k.A);
  if (U(k.B)) b.Vent("Regulering ved skattefri virksomhedsomdannelse", -k.B);
  b.Luk(4);
  // Left pending for the caller to close, just like the line it replaces as the last one. A base
  // of 1000 with k.A at 200 and k.B at 0 gives 800.
  b.Vent(herefter, grundlag - k.A - k.B);
}

}  // namespace

// With virk from 1 up the record covers that business and p is not used. Otherwise it covers
// person p, with the main figures from the person's input and the sums gathered over the
// businesses that person runs.
VSOKilde VSOKildeAf(const VirkModul& m, int virk, int p) {
  if (virk >= 1) {
    const VirkRecType& v = m.Data.Virk(virk);
    const int d = v[V::Driftleder];
    // A Driftleder other than 2 is filed under person 1, so the record points to a person in
    // either case.
    VSOKilde k{v[V::VSOOpl], v[V::HovedTal], d == 2 ? 2 : 1};
    k.A = v[V::KorrKtVed];
    k.B = v[V::KorrOmdanKtVed];
    k.SA = AegtefaelleAndel(v, v[V::KorrKtVed]);
    k.SB = AegtefaelleAndel(v, v[V::KorrOmdanKtVed]);
    k.F = v[V::Skema569] == 2;
    // Sum3 and SkatEgenKap are filled only when the form applies, so readers must check k.F first.
    // The entries run from 1 to 11, and index 0 stays unused.
    if (k.F) {
      const KonstVisning<S569Type> s = v[V::S569];
      k.Sum3 = s[S::Sum3];
      for (int n = 1; n <= 11; ++n) k.SkatEgenKap[static_cast<std::size_t>(n)] = s[S::SkatEgenKap(n)];
    }
    return k;
  }
  const KonstVisning<InputType> in = m.Person(p)[P::Input];
  VSOKilde k{in[InputType::VSOOpl], in[InputType::HovedTal], p};
  const KonstVisning<OD> od = m.Person(p)[P::OverDisp];
  k.A = od[OD::KorrKtVed];
  k.B = od[OD::KorrOmdanKtVed];
  // Starts true and is cleared by the first business without the form, so the form's figures are
  // used only if they cover all the person's businesses.
  k.F = true;
  for (int i = 1; i <= m.Data.Antal(); ++i) {
    const VirkRecType& v = m.Data.Virk(i);
    // Businesses run by the spouse are skipped before anything else and so do not affect k.F
    // either.
    if (v[V::Driftleder] != p) continue;
    if (v[V::SolgtiAar]) k.SA += AegtefaelleAndel(v, v[V::KorrKtVed]);
    if (v[V::Omdannet]) k.SB += AegtefaelleAndel(v, v[V::KorrOmdanKtVed]);
    // Sums already gathered from earlier businesses remain in the record, but they are incomplete
    // from here on; k.F being false is what keeps them out of the print.
    if (v[V::Skema569] != 2) {
      k.F = false;
      continue;
    }
    const KonstVisning<S569Type> s = v[V::S569];
    k.Sum3 += s[S::Sum3];
    for (int n = 1; n <= 11; ++n) k.SkatEgenKap[static_cast<std::size_t>(n)] += s[S::SkatEgenKap(n)];
  }
  return k;
}

// Writes section nr into l; section 1 may leave it empty, as does an unknown number. Sections 1 to
// 3 depend on which scheme the person used last year.
void VSOSektion(const VirkModul& m, const VSOKilde& k, int nr, Linjer& l) {
  const KonstVisning<VSOOplType>& o = k.Vso;
  const int sidsteAar = m.Person(k.Person)[P::UseVOExAar];
  SektionsBygger b(l);
  switch (nr) {
    case 1:
      // After a year in VSO the calculation base is not needed for the indskudskonto, so section 2
      // lists its items instead.
      if (sidsteAar == kVSO) return;
      b.Hoved("BEREGNINGSGRUNDLAG FOR KAPITALAFKASTGRUNDLAG OG INDSKUDSKONTO");
      BeregningsgrundlagLinjer(k, b);
      b.Total(6, "Beregningsgrundlag", o[VS::IndsKtoBerGrP]);
      return;
    case 2:
      b.Hoved("KAPITALAFKASTGRUNDLAG PRIMO");
      // Either the items themselves or a reference to the total of section 1, which exists only in
      // the second case.
      if (sidsteAar == kVSO) BeregningsgrundlagLinjer(k, b);
      else b.Vent("Beregningsgrundlag, jf. ovenfor", o[VS::IndsKtoBerGrP]);
      if (U(o[VS::AfkGrP2])) b.Vent("Korrektion til ejendomme", o[VS::AfkGrP2]);
      b.Luk(4);
      b.Vent("Afkastgrundlag primo", o[VS::AfkastGrP]);
      Reguleringer(k, b, "Afkastgrundlag primo herefter", o[VS::AfkastGrP]);
      b.Luk(6);
      if (U(o[VS::FinAkt])) b.Linje(3, "Heraf finansielle aktiver", o[VS::FinAkt]);
      if (U(o[VS::AfkastGrPAegtef])) b.Linje(3, "Afkastgrundlag primo ægtefælle", o[VS::AfkastGrPAegtef]);
      // The spouse's figures are plain lines after the closed chain. The reduced base is
      // calculated here: 500 with k.SA at 100 and k.SB at 0 gives 400.
      if (U(k.SA) || U(k.SB)) {
        if (U(k.SA)) b.Linje(3, "Regulering ved afståelse af virksomhed, ægtefælle", -k.SA);
        if (U(k.SB)) b.Linje(3, "Regulering ved skattefri virksomhedsomdannelse, ægtefælle", -k.SB);
        b.Linje(3, "Afkastgrundlag primo herefter, ægtefælle", o[VS::AfkastGrPAegtef] - k.SA - k.SB);
      }
      return;
    case 3:
      b.Hoved("INDSKUDSKONTO PRIMO");
      // After VSO the account carries on from last year's closing balance. Otherwise it starts
      // from the calculation base of section 1, corrected for properties and, after the scheme
      // kKAO, for the deposit obligation.
      if (sidsteAar == kVSO) {
        b.Vent("Indskudskonto ultimo " + std::string(kSidsteAar), o[VS::IndktoUExAar]);
      } else {
        b.Vent("Beregningsgrundlag, jf. ovenfor", o[VS::IndsKtoBerGrP]);
        if (U(o[VS::KorrEjd])) b.Vent("Korrektion til ejendomme", o[VS::KorrEjd]);
        if (sidsteAar == kKAO && U(o[VS::IndKonj]))
          b.Vent("Indskudsforpligtelse, konjunkturudligningskonto", -o[VS::IndKonj]);
      }
      b.Luk(4);
      b.Vent("Indskudskonto primo", o[VS::IndsKtoFReg]);
      // Luk must come before Linje here, or the opening balance would still be pending when the
      // regulation is written.
      if (sidsteAar != kVSO && U(o[VS::RegNegIndsKto])) {
        b.Luk(5);
        b.Linje(4, "Regulering af negativ indskudskonto", o[VS::RegNegIndsKto]);
        b.Vent("Indskudskonto primo efter regulering", o[VS::RegIndsKto]);
      }
      Reguleringer(k, b, "Indskudskonto primo herefter", o[VS::RegIndsKto]);
      b.Luk(6);
      return;
    case 4:
      b.Hoved("ÅRETS INDSKUD");
      b.Linje(6, "Årets indskud", o[VS::VIndskud]);
      return;
    case 5:
      b.Hoved("ÅRETS HÆVNINGER");
      HaevningsLinjer(k, b);
      b.Total(6, "Hævninger i alt", o[VS::VHaevnTotal]);
      // A second heading in the same section, set only when one of the two amounts exists.
      if (U(o[VS::Sikkerhed10Juni]) || U(o[VS::SikkerhedFra11Juni])) {
        b.Hoved("SIKKERHEDSSTILLELSE FOR PRIVAT GÆLD");
        if (U(o[VS::Sikkerhed10Juni])) b.Linje(3, "Sikkerhedsstillelse 10. juni 2014", o[VS::Sikkerhed10Juni]);
        if (U(o[VS::SikkerhedFra11Juni]))
          b.Linje(3, "Sikkerhedsstillelse fra og med 11. juni 2014, der anses for hævet", o[VS::SikkerhedFra11Juni]);
      }
      return;
    case 6: {
      b.Hoved("KAPITALAFKASTGRUNDLAG ULTIMO");
      std::vector<std::pair<const char*, double>> poster;
      // Two starting points lead to the same closing base: with the form, the accounting balance
      // and its corrections; without it, the tax balance directly. The items added after this are
      // common to both.
      if (k.F) {
        b.Vent("Regnskabsmæssigt indestående", k.Sum3);
        const auto& e = k.SkatEgenKap;
        // The only correction formed from two entries: with e[1] at 300 and e[2] at 450 the line
        // shows 150.
        poster = {{"Korrektion anlægsaktiver", e[2] - e[1]},
                  {"Korrektion varebeholdning", e[3]},
                  {"Korrektion igangværende arbejder", e[4]},
                  {"Korrektion tilgodehavender for salg og tjenesteydelser", e[5]},
                  {"Korrektion  øvrige omsætningsaktiver", e[6]},
                  {"Korrektion  leverandører af varer og tjenesteydelser", e[7]},
                  {"Mellemregning tilbageført", e[8]},
                  {"Korrektion kortfristet gæld i øvrigt", e[9]},
                  {"Korrektion langfristet gæld", e[10]},
                  {"Korrektion hensættelser", e[11]}};
      } else {
        b.Vent("Skattemæssigt indestående", o[VS::VAfkast1]);
      }
      poster.insert(poster.end(), {{"Mellemregning med indehaver", -o[VS::VAfkast2]},
                                   {"Hensat til senere hævning ultimo", -o[VS::VHensat]},
                                   {"Goodwill og øvrige aktiver", o[VS::VAfkast3]},
                                   {"Tilgang indestående i øvrigt", o[VS::VAfkast4]},
                                   {"Afgang indestående i øvrigt", -o[VS::VAfkast5]},
                                   {"Korrektion til ejendomme", o[VS::VEjendom]}});
      for (const auto& [tekst, beloeb] : poster)
        if (U(beloeb)) b.Vent(tekst, beloeb);
      b.Total(6, "Afkastgrundlag ultimo", o[VS::VAfkastU] - o[VS::VHensat]);
      if (U(o[VS::FinAktU])) b.Linje(3, "Heraf finansielle aktiver", o[VS::FinAktU]);
      return;
    }
    case 7: {
      // Read from the person's disposition and not from k, so these figures cover the person even
      // if the record was made for one business.
      const KonstVisning<OD> od = m.Person(k.Person)[P::OverDisp];
      b.Hoved("INDSKUDSKONTO ULTIMO");
      b.Linje(3, "Indskudskonto primo", od[OD::IndsKtoPri]);
      if (U(od[OD::IndsKtoUNedAfstOmdan]))
        b.Linje(3, "Regulering ved afståelse/omdannelse af virksomhed", -od[OD::IndsKtoUNedAfstOmdan]);
      b.Linje(3, "Årets indskud", od[OD::IndsKtoIndskud]);
      b.Linje(4, "Årets hævning", od[OD::IndsKtoHaev]);
      b.Linje(6, "Indskudskonto ultimo", od[OD::VIndsKtoU]);
      return;
    }
    default: return;
  }
}

// Queues the withdrawals and leaves the chain open: section 5 closes it at once, while section 4
// of the disposition adds more lines first. The first line is always there, so the chain has
// something to close.
void HaevningsLinjer(const VSOKilde& k, SektionsBygger& b) {
  b.Vent("Kontant hævning ifølge bogføring", k.Vso[VS::VHaevn]);
  if (U(k.Hovedtal[HovedTalType::VKontOgGaver]))
    b.Vent("Kontingent til arbejdsgiverforening mv. og gaver til kulturinstitutioner",
           k.Hovedtal[HovedTalType::VKontOgGaver]);
  if (U(k.Vso[VS::VPrvAndel])) b.Vent("Private andele", k.Vso[VS::VPrvAndel]);
}

// Prints either one business or the whole person, with the record built once and a fresh list for
// each section.
void UdskrivVSOOplysninger(int virk, int p) {
  const VirkModul& m = *Koersel().Modul;
  const VSOKilde k = VSOKildeAf(m, virk, p);
  bool foerste = true;
  // Section 7 shows figures that exist per person, so a single business stops at 6.
  for (int nr = 1; nr <= (virk >= 1 ? 6 : 7); ++nr) {
    Linjer l;
    VSOSektion(m, k, nr, l);
    // For a single business the person number is passed as 0; the business number identifies the
    // print instead.
    UdskrivLinjer(1, virk, virk >= 1 ? 0 : p, l, 3, foerste);
  }
}

}  // namespace quarel::business::printouts
