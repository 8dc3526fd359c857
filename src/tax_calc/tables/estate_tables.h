#pragma once
// The per-year amounts and rates of the statement of a divided estate ("skiftet bo") that the other
// tables do not hold. The estate statement is computed for the income year alone, so only the 2014
// entries are filled; the other years hold 0. The estate also reads the jubilee and honorary-gift limits
// (AarsTabeller), the share-income threshold and rates (AarsTabeller, SkatteTabeller) and the company
// tax rate (SelskabsskatPct).

#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {

struct DoedsboTabeller {
  // Saved business surplus: the gross amount up to which it is not taxed as the estate's income.
  AarsTabel OpsparetOverskudGraense = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 0, 155'000, 0, 0, 0, 0, 0});
  // The estate's tax rate, and the rate at which a negative income is valued.
  AarsTabel BoskatSats = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 0});
  AarsTabel NegativIndkomstSats = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 0, 0.3, 0, 0, 0, 0, 0});
  // Dividend tax withheld.
  AarsTabel UdbytteskatSats = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 0, 0.27, 0, 0, 0, 0, 0});
  // Monthly allowances: after the death (taxable estate only) and before it.
  AarsTabel FradragEfterDoed = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 0, 5'300, 0, 0, 0, 0, 0});
  AarsTabel FradragFoerDoed = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 0, 2'000, 0, 0, 0, 0, 0});
  // Tax-exempt estate: the residual tax collected above a threshold that depends on whether the death
  // lies before 15 March 2006, and the smallest overpaid tax paid out.
  AarsTabel OpkraevningsGraenseFoer2006 = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 0, 22'400, 0, 0, 0, 0, 0});
  AarsTabel OpkraevningsGraense = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 0, 33'300, 0, 0, 0, 0, 0});
  AarsTabel MindsteUdbetaling = AarsTabel::Fra2007({0, 0, 0, 0, 0, 0, 0, 2'900, 0, 0, 0, 0, 0});
};

const DoedsboTabeller& Doedsbotabeller();

}  // namespace quarel::tax_calc
