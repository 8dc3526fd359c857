#pragma once
// The printouts of the business module: the dispatcher of the chosen printouts and, per printout, its
// entry routine and section builders. Business number 0 means the person level; the person is then
// given. All run only while the print form builds its document (udskrift_linjer.h: Koersel()).

#include "business/printouts/udskrift_linjer.h"

namespace quarel::business::printouts {

// The printouts chosen in the print selection (PrintBest, PrintVirk of the customer record), persons in
// order, each printout on a new page but the first.
void UdskrivVirkValgte();
// The business-level printouts of person p: mode 1 master data, main figures and VSO information, mode 6
// the business form.
void UdskrivVirksomheder(int p, int mode);

// ---- entry routines
void UdskrivStamoplysninger(int virk);
void UdskrivHovedtal(int virk, int p);
void UdskrivVirksomhedsskema(int virk);
void UdskrivVSOOplysninger(int virk, int p);
void UdskrivKAOOplysninger(int p);
void UdskrivOverskudsdispKAO(int p);
void UdskrivOverskudsdispPSL(int p);
void UdskrivOverskudsdispVSO(int p);
void UdskrivOverskudsdispSkaerm(int p);
void UdskrivVSOOverblik(int p);
void UdskrivResultatskema(int p);
void UdskrivSumskema(int p);

// ---- sections (appended to l)
void StamdataSektion(const VirkModul& m, int virk, Linjer& l);
void AdresseSektion(const VirkModul& m, int virk, Linjer& l);
// "12345678" as "12 34 56 78": a blank before the 3rd, 6th and 9th character, appended past the end.
std::string CvrTekst(std::string se);

bool HarEkstraordinaerIndkomst(KonstVisning<HovedTalType> h);
void HovedtalResultatSektion(KonstVisning<HovedTalType> h, Linjer& l);
void HovedtalEkstraSektion(KonstVisning<HovedTalType> h, Linjer& l);
void HovedtalFormueSektion(KonstVisning<HovedTalType> h, Linjer& l);
// The main figures of business virk, or of person p's input at the person level (virk 0).
KonstVisning<HovedTalType> Hovedtal(const VirkModul& m, int virk, int p);

// The five sections of the business form, 1 to 5.
void VirksomhedsskemaSektion(KonstVisning<S569Type> s, int sektion, Linjer& l);

}  // namespace quarel::business::printouts
