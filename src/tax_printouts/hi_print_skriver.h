#pragma once
// The printout base's section writer on paper and in RTF: the print engine's THiPrintNT behind the
// interface the printouts write through.

#include "print/section_writer.h"
#include "tax_printouts/sektions_skriver.h"

namespace quarel::tax_printouts {

class THiPrintSkriver : public TSektionsSkriver {
 public:
  // The writer must outlive this one.
  explicit THiPrintSkriver(print::THiPrintNT& hiPrint) : hiPrint_(hiPrint) {}

  void DefineSection(const SektionsDefinition& d) override;
  void SetSectionCellFormatsShort(const std::string& navn, const CelleFormater& f) override;
  void AddSection(std::uint8_t sted, const std::string& navn, const std::vector<std::string>& tekster,
                  std::uint8_t output) override;
  void AddBlankSection(std::uint8_t sted, double hoejde, std::uint8_t output) override;
  void AddTableStartSection(std::uint8_t output, std::uint8_t hovedModus, const std::vector<std::string>& tekster,
                            const std::string& navn) override;
  void AddTableStartBlankSection(std::uint8_t output, std::uint8_t hovedModus, double hoejde) override;
  void NewPage() override { hiPrint_.NewPage(); }
  void StartBlockProtect() override { hiPrint_.StartBlockProtect(); }
  void StopBlockProtect() override { hiPrint_.StopBlockProtect(); }

  print::THiPrintNT& HiPrint() { return hiPrint_; }

 private:
  print::THiPrintNT& hiPrint_;
};

}  // namespace quarel::tax_printouts
