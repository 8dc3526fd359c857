#pragma once
// What the calculation reaches of the open customer beyond the work areas: the properties and the line
// lists of the tax data. The program connects these to the customer's own objects; tests fill them with
// their own data. A member left empty means that the customer has nothing of the kind.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "base/dates.h"
#include "customer_data/fixed_record.h"

namespace quarel::customer_data {
class TSUdlandObj;
}

namespace quarel::tax_calc {

// A property of the customer: the property record, 1,647 bytes, kept whole.
inline constexpr std::size_t EjendomRecBytes = 1647;
using EjendomRecType = customer_data::FixedRecord<EjendomRecBytes>;

// Offsets of the values of the property record that the calculation reads.
namespace ejendom {
inline constexpr std::size_t EjdType = 0;  // kind, byte: 1 "Ingen" (no property), 2 to 7 the kinds
inline constexpr std::size_t Dansk = 1;    // byte, 1 when the property lies in Denmark
inline constexpr std::size_t AnskF = 215;  // byte, 1 when acquired before 2 July 1998
// Owner share of person p in per cent, double.
constexpr std::size_t Andel(int person) { return person == 1 ? 216 : 224; }
}  // namespace ejendom

// One voluntary payment of residual tax as it is stored: the day it was paid and the amount.
struct FrivilligIndbetalingsLinje {
  base::DayNo Dato = 0;
  double Indbetaling = 0;
  bool operator==(const FrivilligIndbetalingsLinje&) const = default;
};

// A person's line list of voluntary payments in the customer's tax data.
class FrivilligIndbetalingsLinjer {
 public:
  virtual ~FrivilligIndbetalingsLinjer() = default;
  virtual int Antal() const = 0;
  // Line i, 0-based, in list order.
  virtual FrivilligIndbetalingsLinje Linje(int i) const = 0;
  // Replaces the list by a new empty one.
  virtual void NyListe() = 0;
  // Appends a line.
  virtual void AddLine(const FrivilligIndbetalingsLinje& linje) = 0;
};

struct AabenKunde {
  // The number of properties.
  std::function<int()> HarEjendomme;
  // A copy of property n, 1-based.
  std::function<EjendomRecType(int n)> HentEjendom;
  // Person p's line list of voluntary payments of residual tax; nullptr when there is none.
  std::function<FrivilligIndbetalingsLinjer*(int person)> FrivilligeLinjer;
  // The foreign-income object of the tax block; nullptr while foreign income is off.
  std::function<customer_data::TSUdlandObj*()> UdlandObj;
  // Switches foreign income on (a new object with every byte 0 when there is none) or off (the object
  // is dropped).
  std::function<void(bool on)> SetUdlandActive;
  // Marks the customer data as changed.
  std::function<void()> SetModified;
};

}  // namespace quarel::tax_calc
