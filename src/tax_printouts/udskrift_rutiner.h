#pragma once
// What one printout routine is, as the print run calls it. The run owns the print host (TFormPrint, made
// current with TAktuelFormPrint) and the section writer; a routine builds its pages on that writer, adds
// the headers and footers of its language (TilfoejSidehovedOgFod) and returns. The run then prints the
// writer or previews it. A routine keeps nothing between calls.
//
// A printout of its own:
//
//   void UdskrivMinUdskrift(const UdskriftsOpgave& opgave, print::THiPrintNT& hp) {
//     TPrintGlobal base(std::make_unique<THiPrintSkriver>(hp));
//     base.Person = opgave.Person;
//     base.SaetSprog(opgave.Sprog);
//     ... sections on base, TilfoejSidehovedOgFod(hp, opgave.Sprog), base.Afslut();
//   }
//
// Failures are exceptions: EReportException when a report-text file cannot be opened, any other for a
// fault; the run stops there and shows "Der er opstået en fejl ved udskrivning.".

#include <cstdint>
#include <functional>

#include "print/section_writer.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_printouts {

struct UdskriftsOpgave {
  // The current calculation of the open customer (its master data, tax record and results).
  tax_calc::Beregning& Beregning;
  // The person the printout is made for, 1 or 2 (the joint printouts get the surviving person).
  std::uint8_t Person = 1;
  // 0 Danish, 1 English; the estate printouts always get 0.
  std::uint8_t Sprog = 0;
  // The estate's return and saved surplus: leave out lines whose value is zero.
  bool UdeladNulLinjer = false;
};

// Builds the whole printout on hp.
using UdskriftsRutine = std::function<void(const UdskriftsOpgave& opgave, print::THiPrintNT& hp)>;

}  // namespace quarel::tax_printouts
