#pragma once
// The property form, "04039": one copy for each property the person owns a share of and whose data
// differ from the registration, with its address and location, kind, purchase and sale, share, letting,
// business use, foreign details and supplementary lines, and a signature.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customer_data/ejendom.h"
#include "tax_printouts/forms/blanket_udskrift.h"
#include "tax_printouts/udskrift_rutiner.h"

namespace quarel::tax_printouts {

class TPrintEjdSkema : public TBlanketUdskrift {
 public:
  TPrintEjdSkema(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b);

  void Opbyg(std::uint8_t sprog);

 private:
  void SkrivEjendommen();
  void SkrivEjendomsoplysninger();
  // A block: blank, heading (box cell, text), lines, bottom rule.
  void Afsnit(const std::string& boks, const std::string& overskrift, const std::function<void()>& linjer);
  void Graa(const std::string& boks, std::int32_t tekst, const std::string& vaerdi, const std::string& felt);
  // The number, or "0" to be tested and printed empty when it is 0.
  std::string Tal(double v, std::uint8_t decimaler = 0) const;
  static std::string UdenNul(const std::string& tekst) { return tekst == "0" ? std::string() : tekst; }

  customer_data::EjdRecType ejd_;
};

// The printout routine of the print run.
void UdskrivEjdSkema(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);

}  // namespace quarel::tax_printouts
