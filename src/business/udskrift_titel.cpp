/*
 * Turns a print kind into its fixed heading with one stateless switch; the numbering differs from
 * that of UdskriftTekst, where the Virksomhedsskema is 6 and not 7.
 */
#include "business/udskrift_titel.h"

namespace quarel::business {

std::string UdskriftTitel(int art) {
  switch (art) {
    case 1: return "STAMOPLYSNINGER";
    case 2: return "HOVEDTAL FRA RESULTAT OG BALANCE";
    case 3: return "VSO OPLYSNINGER";
    case 4: return "KAO OPLYSNINGER";
    case 5: return "OVERSKUDSDISPONERING";
    case 7: return "VIRKSOMHEDSSKEMA";
    case 8: return "VIRKSOMHEDSSKATTEORDNINGEN - RESULTATSKEMA";
    case 9: return "KONCENTRERET SUMSKEMA";
    case 10: return "Simulering valg af ordning";
    case 11: return "AFKASTGRUNDLAG ULTIMO";
    case 12: return "Simulering overførsel til medarbejdende ægtefælle";
    case 15: return "Simulering opsparet overskud";
    case 17: return "Simulering opsparet overskud/topskat";
    case 18: return "Simulering medarbejdende ægtefælle/topskat";
    case 19: return "Simulering personlig indkomst";
    case 20: return "Simulering personlig indkomst/topskat";
    case 21: return "VSO OVERBLIK";
    case 22: return "Simulering personlig indkomst/topskat personlig indkomst";
    // The numbers 6, 13, 14 and 16 have no case and end here, just like 0 or 23, so a caller can
    // recognise them by the empty string.
    default: return {};
  }
}

}  // namespace quarel::business
