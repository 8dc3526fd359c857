#pragma once
// The sections of the surplus dispositions and the KAO information: the closing sections the three
// schemes share, the rate-class rows, and the sections of the KAO and PSL printouts. Each appends to
// its section's lines; a section whose condition fails appends nothing.

#include <functional>

#include "business/printouts/udskrift_linjer.h"

namespace quarel::business::printouts {

// One pending row per rate class 50 % .. 25 % that rounds to non-zero, when the record's sum does; the
// caption is the text with the rate ("50") put in.
void KlasseLinjer(SektionsBygger& b, KonstVisning<OpOvType> r, const std::function<std::string(const char*)>& tekst);
// The reserve rows: one kind-3 row per class (30 %, 28 %, 25 % and, with med245, 24,5 %) that rounds to
// non-zero, captioned by the text and the rate; none of them: one row of the text alone with 0.
void KonjLinjer(Linjer& l, KonstVisning<KonjType> r, const std::string& tekst, bool med245);

// ---- shared by the three schemes
void SektionMedarbejdendeAegtefaelle(const VirkModul& m, int p, Linjer& l);
bool HarPersonligIndkomstSektion(const VirkModul& m, int p);
void SektionPersonligIndkomst(const VirkModul& m, int p, Linjer& l);
bool HarKapitalindkomstSektion(const VirkModul& m, int p);
void SektionKapitalindkomst(const VirkModul& m, int p, Linjer& l);
void SektionLigningsmaessigeFradrag(const VirkModul& m, int p, Linjer& l);
void SektionSkattepligtigIndkomst(const VirkModul& m, int p, Linjer& l);
bool HarVirksomhedsskatSektion(const VirkModul& m, int p);
void SektionVirksomhedsskat(const VirkModul& m, int p, Linjer& l);
// The five closing sections in order, each printed at once.
void UdskrivAfslutningsSektioner(const VirkModul& m, int p, bool& foerste);

// ---- KAO
void SektionKAOGrundlag(const VirkModul& m, int p, bool ultimo, Linjer& l);
void SektionKAOSpec(const VirkModul& m, int p, bool ultimo, Linjer& l);
void SektionKapitalindkomstUdenfor(const VirkModul& m, int p, Linjer& l);
void SektionKonjPrimo(const VirkModul& m, int p, Linjer& l);
void SektionAaretsHenlaeggelse(const VirkModul& m, int p, Linjer& l);
void SektionKonjIndtaegtsfoert(const VirkModul& m, int p, Linjer& l);
void SektionKonjUltimo(const VirkModul& m, int p, Linjer& l);
void SektionBeregningKapitalafkast(const VirkModul& m, int p, Linjer& l);
void SektionAaretsResultatPI(const VirkModul& m, int p, Linjer& l);

// ---- PSL
void SektionSkattepligtigtOverskud(const VirkModul& m, int p, Linjer& l);
void SektionKonjSidsteAar(const VirkModul& m, int p, Linjer& l);

}  // namespace quarel::business::printouts
