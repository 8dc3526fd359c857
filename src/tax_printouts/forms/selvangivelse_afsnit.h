#pragma once
// What the two returns (the full return and the return under limited liability) print alike: the person
// box, the closure of a business, the property answers, the business-accounts annex once per business
// and the dates of a part-year liability.

#include <memory>
#include <string>
#include <vector>

#include "customer_data/virk_regnsk.h"
#include "tax_calc/core/person_index.h"
#include "tax_calc/results/summary.h"
#include "tax_printouts/forms/blanket_udskrift.h"

namespace quarel::tax_printouts {

class TSelvangivelseAfsnit : public TBlanketUdskrift {
 public:
  TSelvangivelseAfsnit(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b, std::string fil);

 protected:
  // The page title, text 100 of the form, and the result summary of column 1 and result record 1.
  void Begynd(std::uint8_t sprog);
  // The person's value of a pair of the result summary, through the undivided-estate rule.
  std::string OversigtBeloeb(const tax_calc::PersonPar<double>& par) const;
  // Whether the sections of the business fields are printed: the household has one, or zero lines are on.
  bool MedVirksomhedsfelter() const;

  void SkrivPersonBoks(bool medKommune = true) { SkrivPersonBoksOgAdresse(medKommune); }
  void SkrivOphoer();
  void SkrivEjendom();
  // Each business-accounts object of the person (or, under an undivided estate, of either person); with
  // none and zero lines on, the first.
  void SkrivVirksomheder();
  // The start and end of a part-year liability; none for a whole year.
  std::vector<BlanketLinje> DelaarsDatoer();

  tax_calc::ResultatOversigtRec oversigt_{};

 private:
  void SkrivVirksomhed(const customer_data::VirkRegnskRecType& rec);
};

}  // namespace quarel::tax_printouts
