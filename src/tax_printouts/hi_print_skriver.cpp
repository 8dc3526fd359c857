/*
 * Forwards each call of the printouts' writer interface to the print engine, unpacking the
 * definition structs and putting the arguments in the engine's order, with no state beyond the
 * reference.
 */
#include "tax_printouts/hi_print_skriver.h"

namespace quarel::tax_printouts {

void THiPrintSkriver::DefineSection(const SektionsDefinition& d) {
  // The cell count is cast to a byte, so a definition may hold at most 255 cells.
  hiPrint_.DefineSection(d.Navn, static_cast<std::uint8_t>(d.Celler), d.Hoejde, d.Bredder, d.Justering, d.Skrifter,
                         d.AutoBredde, d.Top, d.Bund, d.Venstre, d.Hoejre);
}

void THiPrintSkriver::SetSectionCellFormatsShort(const std::string& navn, const CelleFormater& f) {
  hiPrint_.SetSectionCellFormatsShort(navn, f.Ombryd, f.Klip, f.Skygge, f.VenstreMargen, f.HoejreMargen);
}

void THiPrintSkriver::AddSection(std::uint8_t sted, const std::string& navn, const std::vector<std::string>& tekster,
                                 std::uint8_t output) {
  // The engine wants the output before the place. Both are bytes, so swapping them would still
  // compile and send the section elsewhere.
  hiPrint_.AddSectionForOutput(output, sted, navn, tekster);
}

void THiPrintSkriver::AddBlankSection(std::uint8_t sted, double hoejde, std::uint8_t output) {
  hiPrint_.AddBlankSectionForOutput(output, sted, hoejde);
}

void THiPrintSkriver::AddTableStartSection(std::uint8_t output, std::uint8_t hovedModus,
                                           const std::vector<std::string>& tekster, const std::string& navn) {
  // Name and texts change places on the way to the engine.
  hiPrint_.AddTableStartSection(output, hovedModus, navn, tekster);
}

void THiPrintSkriver::AddTableStartBlankSection(std::uint8_t output, std::uint8_t hovedModus, double hoejde) {
  hiPrint_.AddTableStartBlankSection(output, hovedModus, hoejde);
}

}  // namespace quarel::tax_printouts
