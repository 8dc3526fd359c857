#pragma once
// The print run of the tax module. Every printout is made by its printout routine (the table below): a
// print host is made current, the routine builds its pages, and the pages go to the printer or to the
// preview. The choice routines decide which printouts a choice of the print selection stands for and run
// them in a fixed order; UdskrivValgte runs every chosen one, person 1's, person 2's, then the joint ones.
//
// The state of a run (the printout's person, graphics, whether a printout is being made) lives in one
// print-run context; the print engine's flags follow it.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "print/prog_print.h"
#include "tax_printouts/udskrift_rutiner.h"
#include "tax_printouts/udskrifts_formater.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_printouts {

// The printouts, in the order of their numbers.
enum class Udskrift : std::uint8_t {
  ForskudsSkema,            // form 04030
  Aarsopgoerelse,           // annual tax statement
  UdvidetSelvangivelse,     // form 04003
  Ejendom1,                 // Danish property annex, forms 04052/04053
  Ejendom0,                 // foreign property annex
  BegraensetSelvangivelse,  // form 04009
  UdenlandskVirkIndk,       // form 04011
  UdenlandskPension,        // form 04064
  UdenlandskIndk,           // form 04012
  KapitalForklaring,        // form 04037
  ForskudsOpgoerelse,       // preliminary tax assessment
  DetaljeretSkatteberegning,
  KoncentreretSkatteberegning,
  EjdSkema,             // form 04039
  HlpSkema,             // form 04018
  TabUnder,             // losses carried forward
  UdlignOrdn,           // artists' equalisation scheme
  AktierOgInv,          // shares and investment certificates
  DetaljeretEjendomme,  // property details
  Satser,               // rates and limits
  Doedsbo1,             // the estate's return
  Doedsbo2,             // the estate's saved business surplus
  Doedsbo3,             // the estate's annual statement
  Underspecifikationer,
  LaasteFelter,  // locked fields
};
inline constexpr std::size_t kAntalUdskrifter = 25;

struct UdskriftsIndgang {
  Udskrift Id;
  const char* Navn;        // the routine's name, for logs and messages
  const char* Titel;       // the printout's name: the title of its print job and PDF file
  std::uint8_t Nummer;     // the number that identifies the printout to the print host
  bool AltidGrafik;        // always graphical, else the "Grafik" setting
  UdskriftsRutine Rutine;  // empty: this build does not make the printout; the run passes it over
};

// The printout routines, indexed by Udskrift. The official forms are entered where they are built.
std::array<UdskriftsIndgang, kAntalUdskrifter>& UdskriftsTabel();
const UdskriftsIndgang& Indgang(Udskrift u);

// ---- the print-run context

class TUdskriftsKoersel {
 public:
  // The person the printout being made is for; the master-data getters of the forms read it.
  std::uint8_t UdskriftPerson = 1;
  // Print graphically; the engine's table rules follow it.
  bool UdskriftGrafik = true;
  // A printout object exists (the engine carries protected blocks by it).
  bool SkatteUdskriftAktiv() const;

  // The preview of a printout not sent straight to the printer; without one previews print nothing. The
  // program installs its preview window.
  std::function<std::unique_ptr<print::TViewPrint0>()> Visning;
  // Whether the divided-estate record of the deceased person holds any saved-surplus amount; by default
  // read from the open customer's estate block. Unset: none.
  std::function<bool(int person)> HarSkiftetBoBeloeb;
  // Told of every printout made (before it is built), for logs and checks.
  std::function<void(Udskrift, std::uint8_t person, std::uint8_t sprog)> UdskriftLaves;
};

TUdskriftsKoersel& UdskriftsKoersel();

// ---- the print formats

// The formats of the language (0 Danish, 1 English; another changes nothing) become the print formats;
// the first switch keeps the formats in force before it. The program's own formats are never touched.
void SaetUdskriftsFormater(std::uint8_t sprog);
void GemUdskriftsFormater();
void GendanUdskriftsFormater();
const UdskriftsFormater& AktuelleUdskriftsFormater();

// ---- printout routines

// Makes one printout: built for the person in the language and printed at once (tilPrinter) or previewed
// first. Estate printouts are built in Danish whatever the language, the sub-specifications in Danish
// when a deceased person's estate is divided. Failures propagate after the print host is gone.
void Udskriv(Udskrift u, tax_calc::Beregning& b, std::uint8_t person, std::uint8_t sprog, bool tilPrinter,
             bool udeladNulLinjer = false);

// ---- choice routines

void UdskrivValgtForskudsSkema(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter);
void UdskrivValgtForskudsOpgoerelse(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter);
void UdskrivValgtSelvangivelse(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter);
void UdskrivValgtAarsopgoerelse(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter);
void UdskrivValgtEjdSkema(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter);
void UdskrivValgtUnderspecifikationer(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter);
void UdskrivValgtKoncentreret(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter);
void UdskrivValgtDetaljeret(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter);
void UdskrivValgtDetaljeretEjendomme(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter);
void UdskrivValgtSatser(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter);
void UdskrivValgtUdland(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter);
void UdskrivValgtTabUnder(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter);
void UdskrivValgtUdlignOrdn(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter);
void UdskrivValgtAktierOgInv(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter);
void UdskrivValgtLaasteFelter(tax_calc::Beregning& b, std::uint8_t p, std::uint8_t sprog, bool tilPrinter);
void UdskrivValgtEjendomme(tax_calc::Beregning& b, std::uint8_t p, bool dansk, std::uint8_t sprog, bool tilPrinter);

// The joint printouts' person: the survivor (2) when person 1 died with a divided estate and person 2 lives.
std::uint8_t FaellesPerson(const tax_calc::Beregning& b, std::uint8_t p);

// ---- the print run

// Every chosen printout of the process's print selection (AktueltUdskriftsvalg, filled and with its kinds
// of return set) in its fixed order, in the selection's language. A failure shows "Der er opstået en fejl
// ved udskrivning." and propagates; the printouts before it stay made.
void UdskrivValgte(tax_calc::Beregning& b, bool tilPrinter);

// The test print of a run without a user: the printouts of SaetTestudskriftsvalg for the customer, printed
// at once on the printer of the run, "Testprint af <kunde> - " shown meanwhile. Failures propagate.
void UdskrivTestudskrift(tax_calc::Beregning& b, const std::string& kundeId);

inline constexpr const char* kUdskrivningsFejl = print::kMsgPrintFailed;

}  // namespace quarel::tax_printouts
