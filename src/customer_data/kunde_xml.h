#pragma once
// The XML of one customer: the master data and the tax data of the open customer as one document, as
// the electronic filing program and the batch converter read it, with the business and the accounting
// modules' own XML appended when asked. The document declares Windows-1252 and is stored in it.
//
// Tax amounts are written as whole kroner, a half going to the even neighbour; other numbers as they
// are. Each step is logged in the general log.

#include <cstdint>
#include <string>

#include "customer_data/ejendom.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "platform/atomic_file.h"

namespace quarel::customer_data {

// The sibling programs whose export runs append their data, in the folder of the running program.
inline constexpr const char* kVirkKonverter = "QuarelVirk2014Konverter";
inline constexpr const char* kPRKonverter = "QuarelPR2014Konverter";

// The document of the customer file kundefil: the master data, the tax data when given, and with
// tilfoej the business and accounting sections, for which resultatFil is the sibling programs' work
// file. tag is the transformer's Tag. The text is UTF-8 (DocumentBytes form of the transformer for
// storing). The operator initials of the sibling programs' command lines are the program's, "ABC"
// when it has none; the program's own are not changed.
std::string WriteSkatKundeToXml(const TPrvdStamdataObj& stamdata, const TPrvdSkatKundeObj* skat, std::int32_t tag,
                                bool tilfoej, const std::string& resultatFil, const std::string& kundefil,
                                const std::string& programNavn, const std::string& programVersion);

// Writes the UTF-8 text as the Windows-1252 bytes of the result file, created anew: durable for the
// finished result, Passing for what another program reads at once and the finished result replaces.
// Errors raise platform::IoError.
void SkrivResultatfil(const std::string& resultatFil, const std::string& tekst,
                      platform::Durability varighed = platform::Durability::Durable);

// The municipality of a Danish property as the postal data name it in the income year: number and
// name; number 0 and the name " " when the data do not know it (or the property is not Danish).
void HentEjendomKommune(const EjdRecType& rec, std::uint16_t& komNr, std::string& navn);

}  // namespace quarel::customer_data
