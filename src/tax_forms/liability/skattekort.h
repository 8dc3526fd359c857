#pragma once
// "Skattekort-oplysninger" (kind 17, check area 11) as a definition of the one input-window model: per
// person the date of a change of the tax card (field 0366), the two yes/no choices 0343 and 2106, the
// method of raising the withholding rate (0340) and the A-income, on-account taxes and contributions of
// the year to date. The calculation reads these fields. A new date of a card that starts during the year
// fills the person's amounts of the year before it (0360, 0353, 1131, 1134, 0341) from the year's
// figures; the user may correct them afterwards. The remarks for the change ("&Note...") are the tax
// data's notes object, edited through SkatKortNoter.
//
// The whole-year columns are never shown (SkatKortLayout). A date text that is not a date warns at once
// and holds the user in the window until it is mended; an empty date is no date and is stored as 0.

#include <array>
#include <string>

#include "tax_forms/input/input_vindue.h"

namespace quarel::customer_data {
class TSBemObj;
}

namespace quarel::tax_forms {

InputVindueDefinition SkatKortIndDefinition();

// The layout the window is made with: the persons of the layout value, without whole-year columns and
// without the final-tax box column.
std::uint8_t SkatKortLayout(std::uint8_t layout);

inline constexpr const char* kSkatKortHint1 =
    "Normalt vil trækprocenten kunne forhøjes med op til 5%, hvis B-skatterater på tilsammen mindre end 15.000 kr "
    "dermed kan undgås\r\nTast evt. <F1> for yderligere herom.";
inline constexpr const char* kSkatKortHint2 =
    "- STANDARD-beregning, som anført ovenfor\r\n- Trækprocenten ønskes UFORHØJET, og dermed B-skatterater "
    "fastholdt\r\n- Trækprocenten ønskes FORHØJET selvom B-skatten overstiger 15.000 kr eller trækprocenten dermed "
    "forhøjes mere end 5%.";

// The date text of a day number as the window shows it ("17.06.2014"); 0 and the mark of a text that
// was no date show empty.
std::string SkatKortDatoTekst(std::uint16_t dag);
// The day number a date text is stored as: 0 for an empty text, 0xFFFF (-1) for one that is no date.
std::uint16_t SkatKortDagNr(const std::string& tekst);

// The remarks dialog "Bemærkninger til ændring af forskudsregistreringer": per person four remark lines
// and the employer's name, address, postal code and town, and pay number.
struct SkatKortNoter {
  static constexpr const char* kTitel = "Bemærkninger til ændring af forskudsregistreringer";
  std::array<std::array<std::string, 4>, 2> Bemaerkninger;
  std::array<std::array<std::string, 4>, 2> Arbejdsgiver;
  // The page shown first: person 2 from column 5 or 6, else person 1; page 2 only for two persons.
  int Person = 1;
  bool ToPersoner = false;

  void Hent(const customer_data::TSBemObj& noter, int kolonne, bool toPersoner);
  // Every line back, cut to 255 characters; person 2's only for two persons.
  void Gem(customer_data::TSBemObj& noter) const;
};

}  // namespace quarel::tax_forms
