#pragma once
// What a printout asks of its section writer: named row styles, rows of cell texts, spacers, kept-together
// blocks and table heads. The print engine's section writer answers these calls; tests record them.

#include <cstdint>
#include <string>
#include <vector>

#include "print/prt_he_fo.h"

namespace quarel::tax_printouts {

// The places of a section.
enum SektionsSted : std::uint8_t {
  stedSidehoved = 0,
  stedKrop = 1,
  stedKropNyTabel = 2,
  stedSidefod = 3,
  stedFoersteSidehoved = 4,
  stedFoersteSidefod = 5,
};

// One row style. Every per-cell list may be shorter than the cell count; its last value fills the rest.
struct SektionsDefinition {
  std::string Navn;
  std::int32_t Celler = 1;
  double Hoejde = 0.45;                  // cm
  std::vector<double> Bredder;           // cm
  std::vector<std::uint8_t> Justering;   // 0 left, 1 centre, 2 right
  std::vector<print::TPrtFont> Skrifter;
  std::vector<bool> AutoBredde;
  std::vector<std::int32_t> Top, Bund, Venstre, Hoejre;  // rule widths, 0 none
};

// The per-cell formats that follow a style's definition.
struct CelleFormater {
  std::vector<bool> Ombryd;
  std::vector<bool> Klip;
  std::vector<print::TPrtColor> Skygge;
  std::vector<double> VenstreMargen, HoejreMargen;  // cm
};

class TSektionsSkriver {
 public:
  virtual ~TSektionsSkriver() = default;
  // A name already defined (without regard to case) raises "Der findes allerede en sektions-definition
  // med navnet "<navn>"".
  virtual void DefineSection(const SektionsDefinition& definition) = 0;
  virtual void SetSectionCellFormatsShort(const std::string& navn, const CelleFormater& formater) = 0;
  // Cells beyond the texts stay empty; an undefined name raises.
  virtual void AddSection(std::uint8_t sted, const std::string& navn, const std::vector<std::string>& tekster,
                          std::uint8_t output = 2) = 0;
  virtual void AddBlankSection(std::uint8_t sted, double hoejde, std::uint8_t output = 2) = 0;
  // Head mode: 0 a one-row head, 1 begins a head, 2 continues it, 3 ends it.
  virtual void AddTableStartSection(std::uint8_t output, std::uint8_t hovedModus, const std::vector<std::string>& tekster,
                                    const std::string& navn) = 0;
  virtual void AddTableStartBlankSection(std::uint8_t output, std::uint8_t hovedModus, double hoejde) = 0;
  // The following body sections begin a new page.
  virtual void NewPage() = 0;
  virtual void StartBlockProtect() = 0;
  virtual void StopBlockProtect() = 0;
};

}  // namespace quarel::tax_printouts
