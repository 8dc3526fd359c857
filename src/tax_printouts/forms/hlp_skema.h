#pragma once
// The surviving spouse's itemised income, form "04018": for every field of the form the
// deceased spouse's amount, the survivor's own amount and the amount the survivor's return shows, which
// under an undivided estate is the sum of both.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "tax_printouts/forms/selvangivelse_afsnit.h"
#include "tax_printouts/udskrift_rutiner.h"

namespace quarel::tax_printouts {

// A line of the form: label, box, the source and the printed field (-1 none).
struct HlpLinje {
  enum class Kilde : std::uint8_t { Felt, Sum, Overskud, Underskud };
  std::int32_t tekst;
  const char* rubrik;
  Kilde kilde = Kilde::Felt;
  std::int32_t nr = 0;  // the field, or the block of the derived sums; 0: the label's field
  std::uint8_t modus = 0;
  std::int32_t felt = 0;  // 0: the label's number
};

class TPrintHlpSkema : public TSelvangivelseAfsnit {
 public:
  TPrintHlpSkema(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b);

  void Opbyg(std::uint8_t sprog);

 private:
  struct Tal {
    std::string anden, egen, selvangivet;
  };
  Tal Beloeb(const HlpLinje& l) const;
  void SkrivPersonBoks();
  void SkrivKolonneOverskrift(std::int32_t nr);
  // The section when one of its amounts, in any column, passes mode 2; a line is written when its return
  // amount passes the line's mode. The seafarer's section (medSvar) tests each line under its own mode,
  // writes its lines under mode 0 and adds the answers after 948 and 960.
  void SkrivAfsnit3(std::int32_t overskrift, std::span<const HlpLinje> linjer, bool medSvar = false);
};

// The printout routine of the print run.
void UdskrivHlpSkema(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);

}  // namespace quarel::tax_printouts
