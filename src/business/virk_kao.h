#pragma once
// The capital-yield scheme (KAO) and the ordinary rules of the personal tax act (PSL) for the persons who
// chose them. KAO: the capital return moved from personal income to capital income, the business-cycle
// reserves set aside, recognised and left at the end of the year by rate class, the forced recognition of
// reserves in a year with a loss, the personal income and the business tax on the reserves. PSL: the
// year's result is personal income and saved surplus from earlier VSO years is taxed in full.

#include <array>

#include "business/virk_modul.h"

namespace quarel::business {

// ---- KAO

// The ten items of a basis specification: property, car, operating assets, financial assets, trade
// debtors, stock, work in progress, trade creditors, net working capital (item 9, computed) and other.
using KAOSpec = std::array<double, 10>;

bool HarKAOSpecBeloeb(const KAOSpec& spec);
// Stores item 9 = max(debtors + stock + work in progress - creditors, 0); the total of the basis, the
// subtotal of items 5 to 7 and the financial assets.
void KAOSpecSummer(KAOSpec& spec, double& subtotal, double& total, double& finansielle);
// Both persons' KAO bases from their specifications, where one is entered.
void KAOSpecBeregnPersoner(VirkModul& m);

// The negative net capital income that may still carry capital return.
double KAONegativKapitalindkomst(const VirkModul& m, int foerste, int sidste);
// Notices for persons who cannot or must soon recognise reserves, then the preparation.
void BeregnKAODisposition(VirkModul& m, int foerste, int sidste);
void ForberedKAO(VirkModul& m, int foerste, int sidste);
// Recognition oldest class first; no new reserve in a year with recognition or below 5,000 kroner.
void KAOHenlaeggelsesOrden(VirkModul& m, int foerste, int sidste);
void BeregnKAOKerne(VirkModul& m, int foerste, int sidste, bool udenMedArbJustering);
void BeregnKAOOgOpdater(VirkModul& m, int foerste, int sidste, bool udenMedArbJustering);
// Reserves recognised as far as the year's loss needs them (§ 22b, stk. 7); true when it happened.
bool KAOTvungenIndtaegtsfoersel(VirkModul& m, int foerste, int sidste, bool udenMedArbJustering);
// The preparation, the calculation and the forced recognition (the simulations' run).
bool BeregnKAOFuld(VirkModul& m, int foerste, int sidste);
// Warns when this year's reserve exceeds 25 % of the surplus before interest; changes nothing.
void KontrollerKAOHenlaeggelse(const VirkModul& m, int p);

// ---- PSL

void ForberedPSL(VirkModul& m, int foerste, int sidste);
void PSLFaellesTrin(VirkModul& m, int foerste, int sidste);
void BeregnPSLDisposition(VirkModul& m, int foerste, int sidste);
void BeregnPSLPerson(VirkModul& m, int foerste, int sidste);
void BeregnPSLFuld(VirkModul& m, int foerste, int sidste);

}  // namespace quarel::business
