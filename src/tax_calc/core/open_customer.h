#pragma once
// What the calculation reaches of the open customer beyond the work areas: the properties and the line
// lists of the tax data. The program connects these to the open customer's objects; tests fill them
// with their own. A member left empty means that the customer has nothing of the kind.

#include <cstddef>
#include <functional>

#include "customer_data/ejendom.h"
#include "customer_data/felt_kode.h"
#include "customer_data/linje_lister.h"

namespace quarel::customer_data {
class TSUdlandObj;
}

namespace quarel::tax_calc {

struct AabenKunde {
  // The number of properties.
  std::function<int()> HarEjendomme;
  // A copy of the record of property n, 1-based.
  std::function<customer_data::EjdRecType(int n)> HentEjendom;
  // Stores the record back into property n; the caller saves the customer. Left empty, the
  // calculation's results are not stored in the properties.
  std::function<void(int n, const customer_data::EjdRecType& ejendom)> GemEjendom;
  // Saves the customer data without the master data, which the tax module's build does after the
  // property step has stored results (the work areas' build decides); left empty, nothing is saved.
  std::function<void()> GemKundeDataUdenStamdata;
  // Person p's line list of voluntary payments of residual tax (the person's list of the tax data's
  // voluntary-payment object); nullptr when there is none.
  std::function<customer_data::TSSpcFelt0Obj*(int person)> FrivilligeLinjer;
  // Whether the customer's foreign-income record holds data for the persons asked (components 3 and 20
  // only when asked), answered on a copy of the record.
  std::function<bool(bool medPerson1, bool medPerson2, bool medKomp3, bool medKomp20)> UdlandRecordHarData;
  // The number of specification lines of a field in the person's part-year column.
  std::function<std::size_t(customer_data::FeltKode, int person)> AntalLinjer;
  // The number of specification lines of a field in the person's column (1 part-year, 2 whole-year;
  // the capital explanation keeps the lines of its second cell there).
  std::function<std::size_t(customer_data::FeltKode, int person, int del)> AntalLinjerIDel;
  // Empties the person's part-year specification lines of an amount field.
  std::function<void(customer_data::FeltKode, int person)> SletLinjer;
  // The foreign-income object of the tax block; nullptr while foreign income is off.
  std::function<customer_data::TSUdlandObj*()> UdlandObj;
  // Switches foreign income on (a new object with every byte 0 when there is none) or off (the object
  // is dropped).
  std::function<void(bool on)> SetUdlandActive;
  // Marks the customer data as changed.
  std::function<void()> SetModified;
};

}  // namespace quarel::tax_calc
