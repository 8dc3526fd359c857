#pragma once
// The amounts and rates of the estate statement for one income year, gathered from the year tables of
// the calculation (every caller passes the income year 2014).

#include <cstdint>

namespace quarel::tax_forms {

struct SkiftetBoSatser {
  double JubilaeumFri = 0;             // tax-free part of a jubilee gratuity
  double HaedersgaveFri = 0;           // tax-free part of honorary gifts
  double OpsparetOverskudGraense = 0;  // saved surplus: gross amount not taxed as income
  double BoskatSats = 0;               // the estate's tax rate
  double NegativIndkomstSats = 0;      // value rate of a negative income
  double AktieGraense = 0;             // share income taxed at the low rate
  double AktieSatsLav = 0, AktieSatsHoej = 0;
  double UdbytteskatSats = 0;          // dividend tax withheld
  double FradragEfterDoed = 0;         // monthly allowance after the death (taxable estate)
  double FradragFoerDoed = 0;          // monthly allowance before the death
  double OpkraevningsGraenseFoer2006 = 0, OpkraevningsGraense = 0;  // tax-exempt estate, by date of death
  double MindsteUdbetaling = 0;        // tax-exempt estate: smallest refund paid
  double SelskabsskatSats = 0;         // the AFSL § 40 C base and CFC income
};

SkiftetBoSatser SkiftetBoSatserForAar(std::uint16_t aar);

}  // namespace quarel::tax_forms
