#pragma once
// A printout of three pages on the printout base, for the tests of the print host: the open customer's
// name and address, then on each page a heading and the person's figures of the calculation, with the
// headers and footers of the language added through the current print host.

#include <cstdint>
#include <memory>
#include <string>

#include "print/section_writer.h"
#include "tax_calc/core/calc_context.h"
#include "tax_printouts/form_print.h"
#include "tax_printouts/hi_print_skriver.h"
#include "tax_printouts/print_global.h"

namespace quarel::tax_printouts::test {

class ProeveUdskrift {
 public:
  ProeveUdskrift(const tax_calc::Beregning& b, std::uint8_t sprog) {
    base_.SaetSprog(sprog);
    base_.DefinerSektioner();
    base_.SkrivAdresse();
    const tax_calc::ResultatPerson& r = b.R3[1];
    const auto d = [](auto v) { return static_cast<double>(v); };
    const double tal[3][2] = {{d(r.ArbejdsmBidr), d(r.PersIndk)}, {d(r.BundSkat), d(r.SundSkat)},
                              {d(r.KommSkat), d(r.IndkomstSkat)}};
    const char* tekster[3][2] = {{"Arbejdsmarkedsbidrag", "Personlig indkomst"},
                                 {"Bundskat", "Sundhedsbidrag"},
                                 {"Kommuneskat", "Indkomstskat i alt"}};
    for (int side = 0; side < 3; ++side) {
      if (side > 0) hp.NewPage();
      base_.TomLinje();
      base_.SkrivAfsnitOverskrift("Prøveudskrift, afsnit " + std::to_string(side + 1));
      for (int l = 0; l < 2; ++l)
        base_.SkrivTekstBeloebK1("", sprog, tekster[side][l], base_.FormaterTal(false, 12, tal[side][l], 0), 0, true);
    }
    TilfoejSidehovedOgFod(hp, sprog);
    base_.Afslut();
  }

  print::THiPrintNT hp;

 private:
  TPrintGlobal base_{std::make_unique<THiPrintSkriver>(hp)};
};

}  // namespace quarel::tax_printouts::test
