#pragma once
// The transfer of business data from last year's (2013) customer file at the start of a new year: Primo
// takes the businesses' master data and turns last year's closing figures into this year's opening
// figures; Alt takes over everything last year's records hold in this year's layout. Both rebuild the
// work area; the caller has asked the user, reset the customer record (InitKundeRecord), found last
// year's file, and saves the result. Steps that fail are written to the conversion log "QVKONV.LOG".

#include <string>

#include "business/virk_modul.h"

namespace quarel::business {

inline constexpr const char* kKonverteringsLog = "QVKONV.LOG";

// True when last year's block was found.
bool OverfoerPrimoFraSidsteAar(VirkModul& m, const std::string& sidsteAarsFil);
// True when last year's block was found and held at least one business.
bool OverfoerAltFraSidsteAar(VirkModul& m, const std::string& sidsteAarsFil);
// Last year's file holds a "VIRKKUNDE" block.
bool VirkDataSidsteAarFindes(const std::string& sidsteAarsFil);
// "Virksomhedsdata fra sidste år blev ikke fundet."
void MeldIngenVirkDataSidsteAar();
// 2 for a married or cohabiting customer, else 1.
int AntalPersonerStamdata(const VirkModul& m);

}  // namespace quarel::business
