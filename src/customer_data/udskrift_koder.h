#pragma once
// The print codes of the tax programs: the names that header and footer cells of the printouts hold
// between "%" signs, and their values over the open customer, the firm details and the running program.
// The print engine's parser of the tax module (tax_printouts/std_skat_kode_parser.h) registers them; the
// page codes "%Side%" and "%Sider ialt%" are not among them, the page's text fills them in.

#include <cstdint>
#include <string>
#include <vector>

namespace quarel::customer_data {

struct UdskriftKode {
  std::string Navn;    // the placeholder is "%" + Navn + "%"
  std::string Vaerdi;
};

// Every code in registration order with its value at this moment: today's date and the time, both persons'
// CPR numbers and names (person 2 joined to person 1 unless the customer is unmarried), the firm details,
// the chosen customer file's number and løbenummer (empty while none is chosen), the tax customer's
// comment and the program's title. The date, the time and the joining of the names are those of the
// printout's language (0 Danish, 1 English: "dd/MM/yyyy", "h:mm:ss AM", " and "). Raises base::Exception
// when no work areas exist.
std::vector<UdskriftKode> UdskriftKodeVaerdier(std::uint8_t sprog = 0);

}  // namespace quarel::customer_data
