/*
 * Fills the table of amounts per person and SK number from the customer's income lists,
 * deductions, taxes and area sums. kGrupper maps each number to a slot, and the rules write
 * through SKBeloeb, with Tilfoej adding to a slot and Saet overwriting it. BeregnSKVaerdier runs
 * the rules per person first, then Omraader, which adds to some of the same slots, and last the
 * clearing for limited tax liability, which needs the finished share amounts.
 * BeregnSKVaerdierPerson runs just three of the per-person rules. Neither clears old amounts, so
 * the record has to come in zero-filled.
 */
#include "accounting/shell/sk_vaerdier.h"

#include <string>

#include "accounting/asset_items.h"
#include "accounting/capital_items.h"
#include "accounting/calc/assets.h"
#include "accounting/calc/bank.h"
#include "accounting/calc/bonds.h"
#include "accounting/calc/cash.h"
#include "accounting/calc/certificates.h"
#include "accounting/calc/deductions.h"
#include "accounting/calc/equalisation.h"
#include "accounting/calc/income.h"
#include "accounting/calc/mortgages.h"
#include "accounting/calc/partnerships.h"
#include "accounting/calc/property.h"
#include "accounting/calc/shared.h"
#include "accounting/calc/shares.h"
#include "accounting/loan_items.h"
#include "accounting/securities.h"
#include "base/exceptions.h"

namespace quarel::accounting {
namespace {

// The position of a number in its list decides its slot, so inserting or moving one shifts the
// slots after it. The lists for FraPers and FraLign must also keep the order of the deduction
// tables, which SaetFradrag pairs with them by position.
constexpr std::uint16_t kPersInd[] = {202, 311, 334, 207, 210, 304, 305, 212, 229,  250, 253, 256, 530,
                                      533, 215, 235, 835, 475, 355, 356, 317, 1025, 335, 306, 363};
constexpr std::uint16_t kIndJubi[] = {260, 258, 259, 243, 568, 569, 336, 337};
constexpr std::uint16_t kIndSomand[] = {272, 267, 506, 508, 200, 698};
constexpr std::uint16_t kDageSomand[] = {717, 741, 743};
constexpr std::uint16_t kFraPers[] = {416, 433, 477, 425, 426, 436, 444, 463, 459,
                                      437, 491, 546, 547, 519, 628, 629, 347};
constexpr std::uint16_t kFraLign[] = {458, 439, 417, 419, 449, 411, 412, 472, 9419,
                                      595, 429, 447, 448, 456, 460, 464, 497, 3490};
constexpr std::uint16_t kEjd[] = {218};
constexpr std::uint16_t kAnpart[] = {217, 254};
constexpr std::uint16_t kKapInd[] = {233, 249, 247, 239, 214, 330, 327, 328, 346};
constexpr std::uint16_t kKapUd[] = {483, 481, 489, 485, 482};
constexpr std::uint16_t kAmbi[] = {1358, 4358, 7358};
constexpr std::uint16_t kSkat[] = {1131, 1134, 364, 1009, 1016, 1026, 1136};
constexpr std::uint16_t kAktieInd[] = {501, 502, 505, 310, 312, 316, 624};
constexpr std::uint16_t kSKFri[] = {532};
constexpr std::uint16_t kUdlign[] = {424, 220, 422, 208, 211, 206, 209, 203};

// The rows must stand in the order of SKGrp, because SKGruppeAf uses the enum value as index. Each
// first slot is the previous one plus the previous group's count: PersInd holds 25 numbers from
// slot 1, so IndJubi starts at 26.
constexpr SKGruppeDef kGrupper[] = {
    {SKGrp::PersInd, "PersInd", 1, kPersInd},
    {SKGrp::IndJubi, "IndJubi", 26, kIndJubi},
    {SKGrp::IndSomand, "IndSomand", 34, kIndSomand},
    {SKGrp::DageSomand, "DageSomand", 40, kDageSomand},
    {SKGrp::FraPers, "FraPers", 43, kFraPers},
    {SKGrp::FraLign, "FraLign", 60, kFraLign},
    {SKGrp::Ejd, "Ejd", 78, kEjd},
    {SKGrp::Anpart, "Anpart", 79, kAnpart},
    {SKGrp::KapInd, "KapInd", 81, kKapInd},
    {SKGrp::KapUd, "KapUd", 90, kKapUd},
    {SKGrp::Ambi, "Ambi", 95, kAmbi},
    {SKGrp::Skat, "Skat", 98, kSkat},
    {SKGrp::AktieInd, "AktieInd", 105, kAktieInd},
    {SKGrp::SKFri, "SKFri", 112, kSKFri},
    {SKGrp::Udlign, "Udlign", 113, kUdlign},
};
static_assert(std::size(kGrupper) == kSKGrupper);
// The last group has 8 numbers from slot 113 and so ends at 120, exactly the size of a person's
// block.
static_assert(113 + std::size(kUdlign) - 1 == kSKSlots);

using G = SKGrp;

// "Add" and "set" of the area rules.
void Tilfoej(SKVaerdiRec& r, int p, G g, int sk, double v) { SKBeloeb(r, p, g, sk) += v; }
void Saet(SKVaerdiRec& r, int p, G g, int sk, double v) { SKBeloeb(r, p, g, sk) = v; }

// Adds up the salary items of person p for year column a. An item whose SK number is not in
// PersInd is skipped altogether, so its AM contribution and tax are left out as well.
void SKVaerdierLoen(TAcctContext& k, SKVaerdiRec& r, int p, int a) {
  const base::TObjList* list = k.Person(p).LonIndkList.get();
  for (int i = 1; i <= AntalPoster(list); ++i) {
    const auto* l = ItemAt<TLonIndkObj>(list, i);
    if (l == nullptr || SKSlot(G::PersInd, l->SkNr) == 0) continue;
    // The numbers 334 and 335 have slots of their own for AM contribution (7358) and tax (1136).
    // Number 1025 has its own slot for tax only (1026), and its contribution joins the others on
    // 1358.
    const bool forsker = l->SkNr == 334 || l->SkNr == 335;
    Tilfoej(r, p, G::PersInd, l->SkNr, l->GetIndkomst(a));
    Tilfoej(r, p, G::Ambi, forsker ? 7358 : 1358, l->GetAMBidrag(a));
    Tilfoej(r, p, G::Skat, forsker ? 1136 : l->SkNr == 1025 ? 1026 : 1131, l->GetASkat(a));
  }
  // Added rather than set, since salary items may already stand on 253; Omraader later adds asset
  // gains to the same slot.
  Tilfoej(r, p, G::PersInd, 253, SummerGenvundneAfskrivninger(k, p, a)[1]);
}

void SKVaerdierJubi(TAcctContext& k, SKVaerdiRec& r, int p, int a) {
  // Row by type and column by kind of amount, so type 2 puts its first amount on 243 and its third
  // on 569. The 0 marks that type 3 has no number for the third kind, and that amount is not
  // passed on.
  constexpr std::uint16_t kSk[3][3] = {{260, 258, 259}, {243, 568, 569}, {336, 337, 0}};
  for (int type = 1; type <= 3; ++type) {
    const auto sum = SummerJubiIndkomst(k, type, p, a);
    for (std::size_t kind = 0; kind < 3; ++kind)
      if (const int sk = kSk[type - 1][kind]; sk != 0) Saet(r, p, G::IndJubi, sk, sum[kind]);
  }
}

// Must add to 1358 and 1131, which SKVaerdierLoen has already filled from the salary items.
void SKVaerdierSoemand(TAcctContext& k, SKVaerdiRec& r, int p, int a) {
  const base::TObjList* list = k.Person(p).SoIndkList.get();
  for (int i = 1; i <= AntalPoster(list); ++i) {
    const auto* l = ItemAt<TSoIndkObj>(list, i);
    if (l == nullptr) continue;
    if (SKSlot(G::IndSomand, l->SkNr) != 0) {
      Tilfoej(r, p, G::IndSomand, l->SkNr, l->GetIndkomst(a));
      Tilfoej(r, p, G::Ambi, 1358, l->GetAMBidrag(a));
      Tilfoej(r, p, G::Skat, 1131, l->GetASkat(a));
    }
    // The number of days goes to a slot of its own, chosen by the income's SK number; 267 and 272
    // share 717. Items on 200 or 698 give an amount but no days. The DageSomand slots thus hold
    // days, not kroner, in Beloeb.
    const int dage = l->SkNr == 267 || l->SkNr == 272 ? 717 : l->SkNr == 506 ? 741 : l->SkNr == 508 ? 743 : 0;
    if (dage != 0) Tilfoej(r, p, G::DageSomand, dage, l->Dage);
  }
}

// Entry n of the table belongs to number n of the group, and the loop stops at the shorter of the
// two. It overwrites, so it has to run before Omraader adds asset losses to 425 in FraPers.
template <class Tabel>
void SaetFradrag(SKVaerdiRec& r, int p, int a, G g, const Tabel& t) {
  const auto numre = SKGruppeAf(g).SkNumre;
  for (std::size_t n = 0; n < t.size() && n < numre.size(); ++n)
    Saet(r, p, g, numre[n], t[n].Beloeb[static_cast<std::size_t>(a - 1)]);
}

// A tax object the person does not have leaves its slots as they are. The numbers set here are
// others than those the salary and seafarers' rules add to, so nothing is overwritten.
void SKVaerdierSkat(TAcctContext& k, SKVaerdiRec& r, int p, int a) {
  const TPersonObj& person = k.Person(p);
  if (person.BSkatAmbiObj) Saet(r, p, G::Ambi, 4358, person.BSkatAmbiObj->GetTal(a, 1));
  if (person.BSkatObj) {
    Saet(r, p, G::Skat, 1134, person.BSkatObj->GetTal(a, 1));
    Saet(r, p, G::Skat, 1009, person.BSkatObj->GetTilbagebetalt(a));
    Saet(r, p, G::Skat, 1016, person.BSkatObj->GetIndbetalt(a));
  }
  if (person.SkatObj) Saet(r, p, G::Skat, 364, person.SkatObj->GetRestSkat(a));
}

// The item's kind, 0 when the list holds no such item.
template <class T>
int Art(const base::TObjList* list, int q) {
  const auto* item = ItemAt<T>(list, q);
  return item == nullptr ? 0 : item->FType;
}

// Carries the area sums over to the slots. The sums are computed once, ahead of the loop, because
// every person's amounts are read from them. Index 0 in place of an item number reads the area's
// total; where the SK number depends on the item's kind, the items are read one by one.
void Omraader(TAcctContext& k, SKVaerdiRec& r, int foerste, int sidste) {
  TSumTabeller& s = k.Sum;
  const TRKundeObj& kunde = k.Kunde;
  BeregnSumEjendom(k, false);
  BeregnSumAnpart(k, false);
  BeregnSumObligation(k, false);
  BeregnSumPantebrev(k, false);
  BeregnSumAktie(k, false);
  BeregnSumInvestering(k, false);
  BeregnSumBankMlm(k, false);
  BeregnSumPrioritet(k, false);
  BeregnSumTilgode(k, false);
  BeregnSumAndenGaeld(k, false);
  BeregnSumAktiv(k, false);
  BeregnSumUdlign(k, false);
  for (int p = foerste; p <= sidste; ++p) {
    Saet(r, p, G::Ejd, 218, s.SumEjendom.GetBeloeb5(p, 0));
    // Number 214 collects amounts from several areas, among them property, mortgage deeds and
    // investments, so each of them must add.
    Tilfoej(r, p, G::KapInd, 214, s.SumEjendom.GetBeloeb4(p, 0));

    Saet(r, p, G::Anpart, 217, s.SumAnpart.GetBeloeb4(p, 0));
    Saet(r, p, G::Anpart, 254, s.SumAnpart.GetBeloeb6(p, 0));

    Tilfoej(r, p, G::KapInd, 233, s.SumObligation.GetBeloeb4(p, 0));
    Tilfoej(r, p, G::KapInd, 327, s.SumObligation.GetBeloeb9(p, 0));
    Tilfoej(r, p, G::KapInd, 328, s.SumObligation.GetBeloeb10(p, 0));

    for (int q = 1; q <= AntalPoster(kunde.PantebrevListe.get()); ++q) {
      const int art = Art<TPanteBrevObj>(kunde.PantebrevListe.get(), q);
      const double renter = s.SumPantebrev.GetBeloeb4(p, q);
      // Kinds 1, 2 and 3 put the first amount on 233, 214 and 346. The second amount, on the next
      // line, goes to 346 for kind 3 and to 214 for any other kind, including 0.
      if (art >= 1 && art <= 3) Tilfoej(r, p, G::KapInd, art == 1 ? 233 : art == 2 ? 214 : 346, renter);
      Tilfoej(r, p, G::KapInd, art == 3 ? 346 : 214, s.SumPantebrev.GetBeloeb5(p, q));
    }

    const TSumAktieObj& akt = s.SumAktie;
    Tilfoej(r, p, G::AktieInd, 501, akt.GetBeloeb16(p, 0));
    Tilfoej(r, p, G::AktieInd, 502, akt.GetBeloeb20(p, 0));
    Tilfoej(r, p, G::AktieInd, 505, akt.GetBeloeb18(p, 0));
    Tilfoej(r, p, G::AktieInd, 310, akt.GetBeloeb19(p, 0));
    Tilfoej(r, p, G::AktieInd, 312, akt.GetBeloeb21(p, 0));
    Tilfoej(r, p, G::AktieInd, 316, akt.GetBeloeb17(p, 0));
    Tilfoej(r, p, G::AktieInd, 624, akt.GetBeloeb22(p, 0));

    const TSumInvesteringObj& inv = s.SumInvestering;
    // Investments add to the same seven share-income slots that the shares have just filled.
    Tilfoej(r, p, G::AktieInd, 502, inv.GetBeloeb20(p, 0) + inv.GetBeloeb21(p, 0) + inv.GetBeloeb23(p, 0));
    Tilfoej(r, p, G::AktieInd, 312, inv.GetBeloeb22(p, 0) + inv.GetBeloeb32(p, 0));
    Tilfoej(r, p, G::AktieInd, 501, inv.GetBeloeb27(p, 0));
    Tilfoej(r, p, G::AktieInd, 505, inv.GetBeloeb28(p, 0));
    Tilfoej(r, p, G::AktieInd, 310, inv.GetBeloeb29(p, 0));
    Tilfoej(r, p, G::AktieInd, 316, inv.GetBeloeb30(p, 0));
    Tilfoej(r, p, G::AktieInd, 624, inv.GetBeloeb31(p, 0));
    Tilfoej(r, p, G::KapInd, 239, inv.GetBeloeb26(p, 0));
    Tilfoej(r, p, G::KapInd, 330, inv.GetBeloeb24(p, 0) + inv.GetBeloeb25(p, 0));
    Tilfoej(r, p, G::KapInd, 247, inv.GetBeloeb7(p, 0));
    Tilfoej(r, p, G::KapInd, 233, inv.GetBeloeb13(p, 0));
    Tilfoej(r, p, G::KapInd, 214, inv.GetBeloeb11(p, 0) + inv.GetBeloeb12(p, 0));
    Saet(r, p, G::SKFri, 532, inv.GetBeloeb8(p, 0));

    for (int q = 1; q <= AntalPoster(kunde.BankMlmListe.get()); ++q) {
      const int art = Art<TBankMlmObj>(kunde.BankMlmListe.get(), q);
      const double ind = s.SumBankMlm.GetBeloeb4(p, q), ud = s.SumBankMlm.GetBeloeb5(p, q);
      if (art == 1 || art == 3) Tilfoej(r, p, G::KapInd, 233, ind);
      if (art == 4) Tilfoej(r, p, G::KapInd, 214, ind);
      // Kinds 1 and 3 give 233 and 481, kind 4 gives 214 and 485. Kinds 2 and 5 pass on only the
      // expense, on 489 and 482, and an unknown kind passes on nothing.
      const int udSk = art == 1 || art == 3 ? 481 : art == 2 ? 489 : art == 4 ? 485 : art == 5 ? 482 : 0;
      if (udSk != 0) Tilfoej(r, p, G::KapUd, udSk, ud);
    }

    Tilfoej(r, p, G::KapInd, 214, s.SumPrioritet.GetBeloeb11(p, 0));
    for (int q = 1; q <= AntalPoster(kunde.PrioritetsListe.get()); ++q) {
      const int art = Art<TPrioritetObj>(kunde.PrioritetsListe.get(), q);
      const TSumPrioritetObj& pri = s.SumPrioritet;
      if (art == 1) Tilfoej(r, p, G::KapInd, 249, pri.GetBeloeb7(p, q));
      // Kind 1 uses 233 and 483, kind 2 233 and 481, kind 3 214 and 485. Kind 1 also has an amount
      // on 249 and a second expense on 483.
      if (art >= 1 && art <= 3) {
        Tilfoej(r, p, G::KapInd, art == 3 ? 214 : 233, pri.GetBeloeb5(p, q));
        Tilfoej(r, p, G::KapUd, art == 1 ? 483 : art == 2 ? 481 : 485, pri.GetBeloeb4(p, q));
      }
      if (art == 1) Tilfoej(r, p, G::KapUd, 483, pri.GetBeloeb6(p, q));
    }

    for (int q = 1; q <= AntalPoster(kunde.TilgodeListe.get()); ++q)
      Tilfoej(r, p, G::KapInd, 214, s.SumTilgode.GetBeloeb4(p, q));

    for (int q = 1; q <= AntalPoster(kunde.DivGaeldListe.get()); ++q) {
      const int art = Art<TDivKapObj>(kunde.DivGaeldListe.get(), q);
      if (art == 1 || art == 2) Tilfoej(r, p, G::KapUd, art == 1 ? 485 : 482, s.SumAndenGaeld.GetBeloeb4(p, q));
    }

    // An asset's gain or loss is judged on both persons together; each person then carries its own part.
    for (int q = 1; q <= AntalPoster(kunde.AktivListe.get()); ++q) {
      // Person 0 stands for both together. With parts of 500 and -200 the total is 300, a gain, so
      // 253 receives 500 for one and -200 for the other. With -400 and 100 the total is a loss,
      // and 425 receives 400 and -100.
      const double samlet = s.SumAktiv.GetBeloeb4(0, q);
      if (samlet > 0) Tilfoej(r, p, G::PersInd, 253, s.SumAktiv.GetBeloeb4(p, q));
      if (samlet < 0) Tilfoej(r, p, G::FraPers, 425, -s.SumAktiv.GetBeloeb4(p, q));
    }

    // Pairs of sum column and SK number. Only a positive sum is written; otherwise the slot keeps
    // its value, 0 in a fresh record.
    constexpr int kUdlignPar[][2] = {{8, 424}, {14, 220}, {15, 211}, {17, 209},
                                     {6, 422}, {12, 208}, {13, 206}, {16, 203}};
    for (const auto& [kolonne, sk] : kUdlignPar)
      if (const double v = s.SumUdlign.GetBeloeb(p, 0, kolonne); v > 0) Saet(r, p, G::Udlign, sk, v);
  }
}

void SKVaerdierBegrSkattepligt(TAcctContext& k, SKVaerdiRec& r, std::array<double, 2>& begrUdbytte, int foerste,
                               int sidste) {
  if (!k.Stamdata.FBegrSkpl()) return;
  for (int p = foerste; p <= sidste; ++p) {
    // The dividends are saved before the loop below clears their slots: 1000 on 312 and 200 on 624
    // give 1200 here and 0 in both slots.
    begrUdbytte[static_cast<std::size_t>(p - 1)] = SKBeloeb(r, p, G::AktieInd, 312) + SKBeloeb(r, p, G::AktieInd, 624);
    for (const std::uint16_t sk : SKGruppeAf(G::AktieInd).SkNumre) Saet(r, p, G::AktieInd, sk, 0);
    Saet(r, p, G::KapInd, 233, 0);
    Saet(r, p, G::KapInd, 239, 0);
  }
}

}  // namespace

std::span<const SKGruppeDef> SKGrupper() { return kGrupper; }

// No range check: g must be one of the fifteen values of the enum.
const SKGruppeDef& SKGruppeAf(SKGrp g) { return kGrupper[static_cast<std::size_t>(g)]; }

// Searches the group's list and adds the position found to its first slot: 4358 has index 1 in
// Ambi, which starts at 95, so the result is 96. Slots count from 1, which leaves 0 free to mean
// not found.
int SKSlot(SKGrp g, int skNr) {
  const SKGruppeDef& d = SKGruppeAf(g);
  for (std::size_t i = 0; i < d.SkNumre.size(); ++i)
    if (d.SkNumre[i] == skNr) return d.Foerste + static_cast<int>(i);
  return 0;
}

// Returns a reference into rec, which lets Tilfoej and Saet write through it. A wrong pairing of
// group and number in a rule therefore raises an exception instead of landing in another slot.
double& SKBeloeb(SKVaerdiRec& rec, int person, SKGrp g, int skNr) {
  const int slot = SKSlot(g, skNr);
  if (slot == 0)
    throw base::Exception(std::string(SKGruppeAf(g).Navn) + ": SK-nummer ikke fundet: " + std::to_string(skNr));
  return rec.Slot(person, slot).Beloeb;
}

double SKBeloeb(const SKVaerdiRec& rec, int person, SKGrp g, int skNr) {
  // The cast only serves to share the lookup; the amount is read and returned as a copy, and rec
  // is not changed.
  return SKBeloeb(const_cast<SKVaerdiRec&>(rec), person, g, skNr);
}

// The groups cover slots 1..120 without gaps, so every slot gets its number. The largest, 9419,
// fits in the 16-bit field.
void InitSKNumre(SKVaerdiRec& rec) {
  for (int p = 1; p <= 2; ++p)
    for (const SKGruppeDef& d : kGrupper)
      for (std::size_t i = 0; i < d.SkNumre.size(); ++i)
        rec.Slot(p, d.Foerste + static_cast<int>(i)).SkNr = static_cast<std::int16_t>(d.SkNumre[i]);
}

void BeregnSKVaerdier(TAcctContext& k, SKVaerdiRec& rec, std::array<double, 2>& begrUdbytte) {
  begrUdbytte = {0, 0};
  InitSKNumre(rec);
  int foerste = 1, sidste = 2;
  HentPersonInterval(k, 0, foerste, sidste);
  for (int p = foerste; p <= sidste; ++p) {
    SKVaerdierLoen(k, rec, p, 1);
    SKVaerdierJubi(k, rec, p, 1);
    SKVaerdierSoemand(k, rec, p, 1);
    SaetFradrag(rec, p, 1, G::FraPers, SummerPersFradragPrSkNr(k, p, 1));
    SaetFradrag(rec, p, 1, G::FraLign, SummerLignFradragPrSkNr(k, p, 1));
    SKVaerdierSkat(k, rec, p, 1);
  }
  // Has to follow the per-person rules, whose Saet on 425 would otherwise wipe out the asset
  // losses added here.
  Omraader(k, rec, foerste, sidste);
  SKVaerdierBegrSkattepligt(k, rec, begrUdbytte, foerste, sidste);
}

// Deductions, anniversary income and area sums are left out, so their slots keep what the record
// held. Number 253 then lacks the asset gains that BeregnSKVaerdier includes.
void BeregnSKVaerdierPerson(TAcctContext& k, int person, int aar, SKVaerdiRec& rec) {
  InitSKNumre(rec);
  SKVaerdierLoen(k, rec, person, aar);
  SKVaerdierSoemand(k, rec, person, aar);
  SKVaerdierSkat(k, rec, person, aar);
}

}  // namespace quarel::accounting
