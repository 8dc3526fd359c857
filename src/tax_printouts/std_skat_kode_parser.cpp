#include "tax_printouts/std_skat_kode_parser.h"

#include <memory>

#include "customer_data/udskrift_koder.h"
#include "print/prt_glo.h"

namespace quarel::tax_printouts {

namespace {

void ErstatAlle(std::string& tekst, const std::string& kode, const std::string& vaerdi) {
  // Searching on after the value, so a value that holds the code never loops.
  for (std::size_t p = tekst.find(kode); p != std::string::npos; p = tekst.find(kode, p + vaerdi.size()))
    tekst.replace(p, kode.size(), vaerdi);
}

}  // namespace

void TStdSkatKodeParser::DefineCodes() {
  // The values are data (names, firm details): a "#" in them prints as written.
  for (const customer_data::UdskriftKode& kode : customer_data::UdskriftKodeVaerdier(sprog_))
    AddCode(kode.Navn, print::EscapeCodes(kode.Vaerdi));
}

std::string UdskriftHovedTekst(print::TPrintDlg& komponent, std::int32_t part, std::int32_t cellNr,
                               print::TPrtTextParser* parser, std::int32_t sider, std::int32_t side,
                               std::uint8_t sprog) {
  std::unique_ptr<TStdSkatKodeParser> egen;
  if (parser == nullptr) {
    egen = print::TPrtTextParser::Make<TStdSkatKodeParser>(komponent, sprog);
    parser = egen.get();
  }
  std::string tekst;
  parser->GetCellText(part, cellNr, tekst);
  ErstatAlle(tekst, "%Side%", std::to_string(side));
  ErstatAlle(tekst, "%Sider ialt%", std::to_string(sider));
  return tekst;
}

}  // namespace quarel::tax_printouts
