// The business accounts of a person: per business the person runs, the detailed account schema (profit and loss,
// balance sheet, capital movements and the tax corrections) or the tax result alone.

#include "accounting/calc/business_data.h"
#include "accounting/statements/print_codes.h"
#include "accounting/statements/virk_layout.h"
#include "base/numbers.h"
#include "print/prt_glo.h"

namespace quarel::accounting {
namespace {

using business::HovedTalType;
using business::KonstVisning;
using business::S569Type;
using business::VirkRecType;

// The column headings use these fixed texts, and virk_vso.cpp holds its own copy of the pair, so a
// change of year has to be made in both files.
const char* const kAar = "2014";
const char* const kExAar = "2013";

// Expects the caller to have opened a block and written the business name in it. It closes that
// block and each one it opens itself, so the caller can begin the next business straight away.
void skema569(TSpecVirkObj& o, KonstVisning<S569Type> s) {
  using S = S569Type;
  o.BlankTitel();
  o.SkrivBlokOverskrift(kAar, kExAar, "Resultatopgørelse");
  o.Linje("Nettoomsætning", s[S::DriftsResultat1]);
  static const char* const kOmk[] = {"Vareforbrug",         "Produktionsløn",      "Andre stykomkostninger",
                                     "Øvrig løn, gage mv.", "Øvrige omkostninger", "Driftsøkonomiske afskrivninger"};
  // The six labels stand for DriftsResultat 2 to 7: i = 0 prints number 2 as "Vareforbrug", i = 5
  // prints number 7 as the depreciation. Costs are negated, so a stored 40,000 is printed as
  // -40,000. A label moved in the list moves to another field.
  for (int i = 0; i < 6; ++i) o.Linje(kOmk[i], -s[S::DriftsResultat(2 + i)]);
  o.Linje("Sekundære og ekstraordinære indtægter", s[S::DriftsResultat8]);
  o.Linje("Sekundære og ekstraordinære udgifter", -s[S::DriftsResultat9]);
  o.Linje("Finansieringsindtægter", s[S::DriftsResultat10]);
  o.Linje("Finansieringsudgifter", -s[S::DriftsResultat11]);
  o.Linje("Anden kapitalindkomst", s[S::AndKapIndk]);
  o.Linje("Ejendomsavance", s[S::AndKapIndkEjdAvanceMv]);
  o.Linje("Udlodning fra aktier eller investeringsbeviser, udstedt af investeringsselskab", s[S::UdlodInvFor]);
  // The total is the stored Sum1 and is not added up from the lines above, so a sign changed in a
  // line would not show up in it.
  o.Total("Regnskabsmæssigt resultat", s[S::Sum1]);

  o.EndBlock();
  o.BeginBlock();
  o.SkrivBlokOverskrift(kAar, kExAar, "Balance");
  if (GetSpecFlytOverskrift()) o.WriteAmountLine(52, " ");
  o.WriteTextLine(46, "", "Aktiver");
  static const char* const kAktiver[] = {"Anlægsaktiver", "Varebeholdning", "Igangværende arbejder",
                                         "Tilgodehavender for salg og tjenesteydelser", "Øvrige omsætningsaktiver"};
  for (int i = 0; i < 5; ++i) o.Linje(kAktiver[i], s[S::DriftEgenKap(1 + i)]);
  o.Total("Aktiver", s[S::AktiverIalt]);
  o.BlankTitel();
  o.WriteTextLine(46, "", "Passiver");
  o.Linje("Regnskabsmæssigt indestående ultimo", s[S::Sum3], true);
  // The liabilities come in the order 10, 9, 6, 7, 8, which is why they are written out one by one
  // and not looped over like the assets.
  o.Linje("Hensættelser", s[S::DriftEgenKap10]);
  o.Linje("Langfristet gæld", s[S::DriftEgenKap9]);
  o.Linje("Leverandører af varer og tjenesteydelser", s[S::DriftEgenKap6]);
  o.Linje("Mellemregning med indehaver", s[S::DriftEgenKap7]);
  o.Linje("Kortfristet gæld i øvrigt", s[S::DriftEgenKap8]);
  o.Total("Passiver", s[S::PassiverIalt]);

  bool bevaegelser = false;
  // Post 2, the result carried over, is left out of the test on purpose of the list: with post 2
  // at 50,000 and the other seven at zero the capital block is not printed. Tiny amounts count as
  // zero.
  for (int n : {1, 3, 4, 5, 6, 7, 8}) bevaegelser = bevaegelser || base::ZeroIfTiny(s[S::KapitalPost(n)]) != 0.0;
  if (bevaegelser) {
    // The balance block is still open here. Without movements it stays open until the EndBlock
    // after this branch, so exactly one block is closed there in both cases.
    o.EndBlock();
    o.BeginBlock();
    o.SkrivBlokOverskrift(kAar, kExAar, "Kapitalposteringer");
    o.Linje("Regnskabsmæssigt indestående primo", s[S::KapitalPost1], true);
    o.Linje("Regnskabsmæssigt resultat overført", s[S::KapitalPost2], true);
    o.Linje("Indskud kontant", s[S::KapitalPost3]);
    o.Linje("Øvrige indskud", s[S::KapitalPost4]);
    o.Linje("Kontant hævning", -s[S::KapitalPost5]);
    o.Linje("Private andele", -s[S::KapitalPost6]);
    o.Linje("Andre kapitalindtægter", s[S::KapitalPost7]);
    o.Linje("Andre kapitaludgifter", -s[S::KapitalPost8]);
    // Reads Sum5, while the balance prints Sum3 under the same label. That the two agree depends
    // on the calculation, as nothing here compares them.
    o.Total("Regnskabsmæssigt indestående ultimo", s[S::Sum5]);
  }

  o.EndBlock();
  o.BeginBlock();
  o.SkrivBlokOverskrift(kAar, kExAar, "Skattemæssige korrektioner til resultatopgørelsen");
  o.Linje("Regnskabsmæssigt resultat", s[S::Sum1], true);
  o.Linje("Regnskabsmæssige afskrivninger tilbageført", s[S::SkatResultat1]);
  o.Linje("Skattemæssige afskrivninger", -s[S::SkatResultat2]);
  static const char* const kKorr[] = {"Korrektion nettoomsætning",      "Korrektion vareforbrug",
                                      "Korrektion produktionsløn",      "Korrektion andre stykomkostninger",
                                      "Korrektion øvrig løn, gage mv.", "Korrektion øvrige omkostninger"};
  // Covers SkatResultat 4 to 9. Number 10 and the gifts follow as separate lines, and the next
  // loop takes 11 to 14. The corrections carry their own sign and are therefore not negated.
  for (int i = 0; i < 6; ++i) o.Linje(kKorr[i], s[S::SkatResultat(4 + i)]);
  o.Linje("Kontingent til arbejdsgiverforening/fradrag syge- og arbejdsskadeforsikringer", s[S::SkatResultat10]);
  o.Linje("Gaver til kulturinstitutioner", s[S::GaverKultur]);
  static const char* const kKorr2[] = {"Korrektion sekundære og ekstraordinære indtægter",
                                       "Korrektion sekundære og ekstraordinære udgifter",
                                       "Korrektion finansieringsindtægter", "Korrektion finansieringsudgifter"};
  for (int i = 0; i < 4; ++i) o.Linje(kKorr2[i], s[S::SkatResultat(11 + i)]);
  o.Total("Skattemæssigt resultat", s[S::Sum2]);

  o.EndBlock();
  o.BeginBlock();
  o.SkrivBlokOverskrift(kAar, kExAar, "Skattemæssige korrektioner til balancen");
  o.Linje("Regnskabsmæssigt indestående ultimo", s[S::Sum3], true);
  o.Linje("Regnskabsmæssige værdier af anlægsaktiver tilbageført", -s[S::SkatEgenKap1]);
  o.Linje("Skattemæssige værdier af anlægsaktiver", s[S::SkatEgenKap2]);
  // Covers SkatEgenKap 3 to 11. The nine labels are shared with the VSO overview, so their order
  // must fit the field numbers in both printouts.
  for (int i = 0; i < 9; ++i) o.Linje(SkatEgenKapKorrektioner()[static_cast<std::size_t>(i)], s[S::SkatEgenKap(3 + i)]);
  o.Total("Skattemæssigt indestående", s[S::Sum4]);
  o.EndBlock();
}

// The short form for a business without the detailed schema. Like skema569 it continues in the
// block the caller opened and closes it at the end.
void skatteresultat(TSpecVirkObj& o, KonstVisning<HovedTalType> h) {
  using H = HovedTalType;
  o.BlankTitel();
  o.SkrivBlokOverskrift(kAar, kExAar, "Skattemæssigt resultat");
  o.Linje("Resultat før renter", h[H::VResOpg1], true);
  o.Linje("Renteindtægter", h[H::VResOpg2], true);
  o.Linje("Renteudgifter", -h[H::VResOpg3], true);
  SkrivHovedTalPoster(o, h);
  // VResTotal2 does not include the three extra items here, so they are added: 100,000 with 5,000,
  // 0 and 2,000 gives 107,000.
  o.Total("Skattemæssigt resultat",
          h[H::VResTotal2] + h[H::AndKapIndk] + h[H::AndKapIndkEjdAvanceMv] + h[H::UdlodInvFor]);
  o.EndBlock();
}

}  // namespace

bool UdfyldVirksomhedsregnskab(TSpecVirkObj& o) {
  const TAcctContext* k = TSpecVirkObj::VirkKontekst();
  const int p = o.Person;
  // A missing context or a person other than 1 or 2 writes nothing. The return value then tells
  // only what the object already held.
  if (k == nullptr || (p != 1 && p != 2)) return o.HarIndhold();
  if (VirkPerson(*k, p)[business::Persontype::PersonHarVirks] == 0 || AntalVirk(*k) == 0) return o.HarIndhold();
  // Slots are numbered from 1, so the last one is AntalVirk itself.
  for (int slot = 1; slot <= AntalVirk(*k); ++slot) {
    const VirkRecType& v = k->VirkData.Virk(slot);
    // A business is printed under its Driftleder only, so it does not appear in the other person's
    // accounts.
    if (v[VirkRecType::Driftleder] != p) continue;
    o.BeginBlock();
    o.WriteTextLine(46, "", print::EscapeCodes(v[VirkRecType::VirkNavn]));
    // Only the value 2 selects the detailed schema; any other value gives the tax result alone.
    if (v[VirkRecType::Skema569] == 2) skema569(o, v[VirkRecType::S569]);
    else skatteresultat(o, v[VirkRecType::HovedTal]);
  }
  return o.HarIndhold();
}

}  // namespace quarel::accounting
