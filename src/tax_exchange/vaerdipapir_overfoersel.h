#pragma once
// The securities program's figures in the fifteen tax-return fields: each person's amount of a field
// as one line "Overført fra Værdipapirmodul." in the field's part-year lines, kept in step with the
// block "ANLAEG2SK" of the customer file while the customer is linked to the program.

#include <array>
#include <string>

#include "customer_data/stamdata_rec.h"

namespace quarel::tax_exchange {

inline constexpr const char* kVaerdipapirLinjeTekst = "Overført fra Værdipapirmodul.";

// Person 1's fifteen amounts, then person 2's, in the order of customer_data::kVaerdipapirFelter.
using VaerdipapirBeloeb = std::array<double, 30>;

enum class VaerdipapirBlok { Ingen, Laest, Fejl };

// The block of the customer file; an error while reading is said to the user and answers Fejl.
VaerdipapirBlok LaesVaerdipapirBeloeb(const std::string& kundefilSti, VaerdipapirBeloeb& beloeb);
// The customer is linked to the securities program and its file holds a block that can be read.
bool HarVaerdipapirData(const std::string& kundefilSti);

// Into the open customer's field objects (persons of the return only); nothing with spring.
void OverfoerVaerdipapirBeloeb(bool tilfoej, bool spring, const customer_data::StamdataRecType& sd,
                               const VaerdipapirBeloeb& beloeb, bool& aendret);
// The same through the flat tax record, with the message when anything changed.
void OverfoerVaerdipapirData(bool tilfoej, bool spring, const VaerdipapirBeloeb& beloeb, bool& aendret);
// Every securities line of the fifteen fields removed.
void FjernVaerdipapirData(const customer_data::StamdataRecType& sd, bool& aendret);

// The main window's securities-link item.
struct VaerdipapirMenupunkt {
  bool synlig = false;
  bool aktiv = false;
  std::string tekst;
};
// The take-over as the customer load and the securities commands run it, and the state of the item.
void OpdaterVaerdipapirMenu(const std::string& kundefilSti, bool tilfoej, bool spring, bool& aendret,
                            VaerdipapirMenupunkt& menu);

}  // namespace quarel::tax_exchange
