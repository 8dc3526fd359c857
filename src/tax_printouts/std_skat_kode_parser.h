#pragma once
// The print codes of the tax module in the cells of the printouts' headers and footers, and the finished
// text of one such cell on a page.

#include <cstdint>
#include <string>

#include "print/prt_he_fo.h"

namespace quarel::tax_printouts {

// Defines the codes of customer_data/udskrift_koder.h with their values at the moment it is made, in the
// printout's language (0 Danish, 1 English); make one for each use
// (TPrtTextParser::Make<TStdSkatKodeParser>(definition, sprog)).
class TStdSkatKodeParser : public print::TPrtTextParser {
 public:
  explicit TStdSkatKodeParser(print::TPrintDlg& definition, std::uint8_t sprog = 0)
      : TPrtTextParser(definition), sprog_(sprog) {}

 protected:
  void DefineCodes() override;

 private:
  std::uint8_t sprog_;
};

// Cell cellNr (1 to 9) of the definition for page kind part (0 the first page, 1 the others) with its
// codes replaced by parser (a TStdSkatKodeParser of the language made for this call when nil), then every
// "%Side%" by the page number and every "%Sider ialt%" by the page count.
std::string UdskriftHovedTekst(print::TPrintDlg& komponent, std::int32_t part, std::int32_t cellNr,
                               print::TPrtTextParser* parser, std::int32_t sider, std::int32_t side,
                               std::uint8_t sprog = 0);

}  // namespace quarel::tax_printouts
