/*
 * Writes an amount as typed into a person's part-year cell, derives the whole-year cell from it,
 * and reads either cell back. The person and field-number checks come before the write, so an
 * amount they refuse never reaches the record.
 */
#include "tax_calc/core/indtastning.h"

#include "base/exceptions.h"
#include "customer_data/felt_katalog.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/calc_params.h"

namespace quarel::tax_calc {

void IndtastBeloeb(Beregning& b, customer_data::FeltKode felt, Person person, double beloeb) {
  const int p = static_cast<int>(person);
  if (person == Person::To && !b.Stamdata.ToPersoner())
    throw base::Exception("IndtastBeloeb: field " + felt.ToString() +
                          " of person 2, who is not there: the customer is neither married nor cohabiting");
  const customer_data::BeloebBlok blok = b.SkatRec.FeltBlok(felt);
  const auto nummer = felt.Nummer();
  if (!nummer) throw base::Exception("IndtastBeloeb: field " + felt.ToString() + " is no field number");
  // The conversion reads the parameters of the master data as they stand now.
  SaetCivilstandParametre(b.Param, b.Stamdata);
  // Must follow the refresh of Param: the customer-data routines read the parameters from these
  // bytes, not from the struct.
  b.SkrivParamOmraade();
  // Named so that it lasts until the return and covers the conversion as well.
  const customer_data::OmraaderIBrug omraader(b.Omraader);
  blok.SetBeloeb(p, 1, beloeb);
  customer_data::BeregnHelaarsBeloebFelt(static_cast<std::uint16_t>(*nummer), blok, b.Stamdata, p);
}

double Beloeb(const Beregning& b, customer_data::FeltKode felt, Person person, Del del) {
  return b.SkatRec.Beloeb(felt, static_cast<int>(person), static_cast<int>(del));
}

}  // namespace quarel::tax_calc
