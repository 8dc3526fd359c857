#pragma once
// "Nettolønsberegning": the result of the net-salary window for one or both persons, the wanted payout,
// the tax figures of the calculation and the gross salary that reaches the payout. Captions come from the
// report texts "Netto" of the language; "Ja" and "Nej" stay Danish in both languages.
//
// The printout's number formats are its own (SaetSprog), so the program's formats are the same after it.

#include <array>
#include <cstdint>
#include <functional>

#include "print/section_writer.h"
#include "tax_forms/results/nettoloen.h"
#include "tax_printouts/print_global.h"

namespace quarel::tax_printouts {

// What the window hands the printout: per person the necessary gross salary, the total tax, the payout
// after the total tax and the technician deduction (the window's results, person 1 first), and the
// wanted payout, flags and tax figures of the calculation.
struct NettoUdskriftData {
  std::array<double, 8> Resultater{};
  tax_forms::NettoPrintRec Print;
  // A person not shown: excluded by the master data (deceased or an estate), or no second person.
  std::array<bool, 2> Udelukket{};
};

class TNettoLon : public TPrintGlobal {
 public:
  // Built on hp inside a print run (the headers and footers come from its print host).
  explicit TNettoLon(print::THiPrintNT& hp);

  // The whole printout in the language (0 Danish, 1 English), headers and footers included.
  void Opbyg(std::uint8_t sprog, const NettoUdskriftData& data);

 private:
  void DefinerStile();
  void SkrivHoved();
  void SkrivPersonBlok(int person);
  void SkrivParBlok();
  void SkrivIndhold();
  void SaetOverskrift(std::int32_t nr);
  void SkrivVentendeOverskrift();
  void SkrivLinje(std::int32_t nr, bool udeladNul, double p1, double p2);
  void SkrivTekstCeller(std::int32_t nr, const std::string& p1, const std::string& p2);
  // The label and the persons' cells: both persons side by side, one person in the rightmost column.
  std::vector<std::string> PersonCeller(const std::string& etiket, const std::string& p1, const std::string& p2) const;
  std::string Tekst(std::int32_t nr);
  std::string Beloeb(double beloeb) const;

  print::THiPrintNT& hp_;
  NettoUdskriftData data_;
  bool person1Vises_ = false;
  bool person2Vises_ = false;
  bool overskriftVenter_ = false;
  std::string overskrift_;
  bool soejle2Streg_ = false;
  bool soejle3Streg_ = false;
};

// The window's print buttons: the printout in a print run of its own, shown in the preview (tilPrinter:
// straight to the printer). A failure shows "Der er opstået en fejl i.f.m. udskrivning af
// "nettolønsberegning". " and is raised again.
void UdskrivNettoloen(const NettoUdskriftData& data, std::uint8_t sprog, bool tilPrinter = false);

// The data of the window's last calculation; a person whose inputs are closed is not shown.
NettoUdskriftData NettoUdskriftFraModel(const tax_forms::NettoloenModel& model);

// What the program hands the net-salary window for its print buttons (VisNettoloen): the printout of the
// model's last calculation in the preview.
std::function<void(std::uint8_t sprog, const tax_forms::NettoloenModel& model)> NettoloenUdskrivning();

}  // namespace quarel::tax_printouts
