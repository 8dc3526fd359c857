#pragma once
// "Begrænset skattepligtige" (kind 14, check area 12) as a definition of the one input-window model: the
// page "&Beløbsfelter" holds the tax-return fields that only limited liability has (personal allowance,
// Danish pension of a resident of Portugal or France, deductions, Danish dividends, business, the income
// that reduces the property value tax relief); the page "Ø&vrige oplysninger" is the window's own
// controls over BegrOplysninger: each person's residence country and maximum Danish taxation of
// dividends, the couple's two answers and the representative in Denmark.
//
// The checks' places on the second page (residence, maximum taxation, same address) go to its controls
// by their names (kBopael1, kBopael2, kSammeBo).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tax_forms/input/input_vindue.h"

namespace quarel::customer_data {
class TSReprObj;
}

namespace quarel::tax_forms {

// The names of the second page's controls that a check's place names.
inline constexpr const char* kBopael1 = "comBopal1";
inline constexpr const char* kBopael2 = "comBoPal2";
inline constexpr const char* kSammeBo = "comSammeBo1";

inline constexpr const char* kBegrNote =
    "Dette skærmbillede indeholder kun de felter, der er specielle for begrænset skattepligt. Øvrige indkomster "
    "indtastes på sædvanlig vis i de øvrige skærmbilleder. Fx. indtastes AM-bidragspligtig løn i felt 201 i "
    "skærmbilledet for Personlig Indkomst.";

// The second page: what the controls show, kept apart from the customer's data until it is stored.
class BegrOplysninger {
 public:
  struct Person {
    // The residence country's number (byte field 2902); 0: none chosen.
    int Land = 0;
    // The maximum Danish taxation of dividends in per cent as shown ("15,0"; field 0754).
    std::string Maks;
  };

  // The residence list: the countries of the treaty table with France and without the split, in table
  // order, beginning with "Ikke oplyst".
  static const std::vector<std::string>& LandeNavne();

  std::array<Person, 2> Personer;
  bool SammeBopael = false;          // field 2107, person 1's byte
  bool BeggeSkattepligtige = false;  // field 2108, person 1's byte
  // Name, two address lines, telephone.
  std::array<std::string, 4> Repraesentant;
  // Person 2 is there: person 2's controls take entries.
  bool Person2 = false;
  // A control changed since the page was last stored.
  bool Aendret = false;
  // The customer's representative object; none: the texts are neither read nor stored.
  std::function<customer_data::TSReprObj*()> ReprObj;
  // The page was read again: the controls show it.
  std::function<void()> OnHentet;

  Person& P(int person) { return Personer.at(static_cast<std::size_t>(person - 1)); }
  const Person& P(int person) const { return Personer.at(static_cast<std::size_t>(person - 1)); }
  // The list position (from 0) of the person's country; -1 when the number is not in the list.
  int LandIndeks(int person) const;
  // The person's dividend field takes entries: "Ikke oplyst" and the two countries whose treaties give a
  // choice of rates (8 and 14); every other country fixes the treaty rate.
  bool MaksAaben(int person) const;
  // The country at the list position becomes the person's, and the dividend field shows its treaty rate
  // (0 for "Ikke oplyst").
  void VaelgLand(int person, int indeks);

  // Everything from the customer's data.
  void Hent(const tax_calc::Beregning& b);
  // Everything into the customer's data: an empty or unreadable maximum taxation is 0.
  void Gem(tax_calc::Beregning& b) const;
};

// The window's definition; the second page's controls show oplysninger.
InputVindueDefinition BegrIndDefinition(std::shared_ptr<BegrOplysninger> oplysninger);

// A control of the second page changed: the customer is marked changed and the checks are due at once,
// so that a change of that page alone is neither lost at closing nor left unchecked.
void MarkerBegrAendring(InputVindue& m, BegrOplysninger& o);
// A control of the second page was left or a choice made: a changed page is stored with the rows and the
// derived amounts are recomputed.
void GemBegrOplysninger(InputVindue& m, BegrOplysninger& o);

}  // namespace quarel::tax_forms
