#pragma once
// The preliminary income form, "04030": the header with the CPR boxes, the signature, the preliminary
// choices, the liability period, the employer and remark lines, and five groups of amount sections, each
// group under a centred heading shown only when one of its sections has something to show.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tax_printouts/forms/selvangivelse_afsnit.h"
#include "tax_printouts/udskrift_rutiner.h"

namespace quarel::tax_printouts {

class TPrintForskudsSkema : public TSelvangivelseAfsnit {
 public:
  TPrintForskudsSkema(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b);

  void Opbyg(std::uint8_t sprog);

  // A line of an amount section: text, box text, amount, test mode; an unconditional line always prints.
  struct Linje {
    std::int32_t tekst;
    std::string boks;
    std::string beloeb;
    std::uint8_t modus = 0;
    bool altid = false;
  };
  struct Afsnit {
    std::int32_t overskrift = 0;
    std::vector<Linje> linjer;
    bool tvunget = false;  // printed whatever its amounts
    enum class Hoved : std::uint8_t { Tekst, Kolonner, Ingen } hoved = Hoved::Tekst;
    // Between the heading and the lines.
    std::function<void()> mellem = {};
    // The section continues as a second block after this many lines.
    std::size_t deling = 0;
    bool iGruppetest = true;
  };

 private:
  std::string Tekst(std::int32_t nr) { return HentTekstNr(nr); }
  void SkrivRubrikOverskrift3(std::int32_t a, std::int32_t b, std::int32_t c);
  bool HarIndhold(const Afsnit& a) const;
  void Skriv(const Afsnit& a);
  void SkrivGruppe(std::int32_t nr, const std::vector<Afsnit>& afsnit);

  void SkrivHoved();
  void SkrivBegraensetPligt();
  void SkrivForskudsValg();
  void SkrivPeriode();
  void SkrivArbejdsgivere();
  void SkrivBemaerkninger();

  // The line of a field under its own number; M2 under mode 2; K showing another field.
  Linje L(std::int32_t nr) { return {nr, std::to_string(nr), FeltBeloeb(nr)}; }
  Linje M2(std::int32_t nr) { return {nr, std::to_string(nr), FeltBeloeb(nr), 2}; }
  Linje K(std::int32_t nr, std::int32_t kilde) { return {nr, std::to_string(nr), FeltBeloeb(kilde)}; }
  Linje S(std::int32_t nr, int blok, std::uint8_t modus = 0);
};

// The printout routine of the print run.
void UdskrivForskudsSkema(const UdskriftsOpgave& opgave, print::THiPrintNT& hp);

}  // namespace quarel::tax_printouts
