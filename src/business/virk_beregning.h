#pragma once
// The computations that the business module's screens and its three scheme calculations share: amount
// groups by rate class, the per-person count of businesses, alignment of the persons' parts with the civil
// status, the resets before a disposition, the derived fields of the businesses and the persons' totals,
// the deposit account, the first and last steps of every disposition and the co-working spouse's limits.
// Everything works in place on the module's work area.

#include <array>
#include <string_view>

#include "business/virk_modul.h"

namespace quarel::business {

// Saved surplus is kept by the business-tax rate at which it was taxed, oldest first; business-cycle
// reserves in four classes.
inline constexpr std::array<double, 8> kOpOvSatser{50, 38, 34, 32, 30, 28, 25, 24.5};
inline constexpr std::array<DoubleFelt, 8> kOpOvKlasser{OpOvType::OpOv50, OpOvType::OpOv38, OpOvType::OpOv34,
                                                         OpOvType::OpOv32, OpOvType::OpOv30, OpOvType::OpOv28,
                                                         OpOvType::OpOv25, OpOvType::OpOv245};
inline constexpr std::array<double, 4> kKonjSatser{30, 28, 25, 24.5};
inline constexpr std::array<DoubleFelt, 4> kKonjKlasser{KonjType::Konj30, KonjType::Konj28, KonjType::Konj25,
                                                         KonjType::Konj245};

// ---- amount groups (source and destination may be the same group)

double SumBeloebsgruppe8(KonstVisning<OpOvType> g);
// Each class rounded to whole kroner, the total their sum.
void AfrundBeloebsgruppe8(Visning<OpOvType> g);
// Before business tax: class / (1 - rate / 100).
void BruttoBeloebsgruppe8(KonstVisning<OpOvType> kilde, Visning<OpOvType> maal);
// The business tax of each class: -(class x rate / 100).
void SkatBeloebsgruppe8(KonstVisning<OpOvType> kilde, Visning<OpOvType> maal);
void KopierBeloebsgruppe8(KonstVisning<OpOvType> kilde, Visning<OpOvType> maal);
double SumBeloebsgruppe4(KonstVisning<KonjType> g);
void AfrundBeloebsgruppe4(Visning<KonjType> g);
void SkatBeloebsgruppe4(KonstVisning<KonjType> kilde, Visning<KonjType> maal);
void KopierBeloebsgruppe(KonstVisning<KonjType> kilde, Visning<KonjType> maal);

// ---- persons and owners

// Counts each person's businesses (AntalVirk, PersonHarVirks), fills their owner texts, and clears the
// disposition and input of a person without businesses (keeping KapIndk and KapIndkSkib).
void OpdaterVirkPrPerson(VirkModul& m);
// Owner: the person's name, first address line, postal code and town; VirkAdr1 the business's name.
void SaetVirkEjerFraStamdata(const VirkModul& m, int p, VirkRecType& virk);
// Aligns the co-working-spouse amounts and the owner shares with the civil status; true when anything
// changed (the finished dispositions are then reset).
bool TilpasPersonData(VirkModul& m);
// Outside spouses living together person 1 owns 100 % of its businesses and person 2 0 %; true when the
// share was changed.
bool NormaliserEjerAndel(const VirkModul& m, int p, double& andel);
// For persons 1..n: the opening balances that last year's scheme does not allow are cleared.
void NulstilOrdningsFelter(VirkModul& m, int n);
// Clears the computed parts of both persons before a new disposition, keeping the user's choices.
void NulstilPersonBeregning(VirkModul& m);
// Clears the VSO information of every business the person runs.
void NulstilVSOVirkData(VirkModul& m, int p);

// ---- derived fields and totals

// The sums of the business form of one business.
void BeregnVirkFelter(VirkRecType& virk);
// Every business's derived fields and main figures, and each person's totals over its businesses.
void BeregnVirkTotaler(VirkModul& m);
// The person's deposit account and capital-return basis.
void BeregnIndskudskonto(VirkModul& m, int p);

// ---- the shared steps of the dispositions

void ForberedResultat(VirkModul& m, int foerste, int sidste);
void SummerPersonligIndkomst(VirkModul& m, int p);
void BeregnResultatPrPerson(VirkModul& m);
// The co-working-spouse limit of a surplus: min(year amount, max(half of it rounded, 0)).
double MedarbejdendeGraense(double vOvsXRente);
void OpdaterMaksFradragMedarbejdende(VirkModul& m, int p);
void BegraensFradragMedarbejdende(VirkModul& m, int p);
void BegraensIndkomstMedarbejdende(VirkModul& m, int p);
// The year amounts of the income year.
double MaksMedarbejdendeAegtefaelle();
double MaksKapitalafkastPersonlig();
// The information that a recalculation changed a value the user wanted.
void VisAendretVaerdi(std::string_view tekst, int p, double gammel, double ny);

}  // namespace quarel::business
