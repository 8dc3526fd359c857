#pragma once
// The empty state of the flat tax record, for the whole record or a range of persons and columns, with
// the customer's tax objects kept in step; and three small services on the record and on texts:
// clearing the business fields that do not belong to a person's business scheme, moving a stored date
// into the income year, and replacing a placeholder in a text.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/dates.h"
#include "customer_data/beloeb_blok.h"

namespace quarel::customer_data {
class SkatRecType;
}

namespace quarel::tax_calc {

// The title every caller gives the record.
inline constexpr std::string_view SkatRecTitel = "Quarel:Rada2014 kundedata-fil";

// The open customer's tax block ("SKATKUNDE") and its tax customer object, as far as a reset of the
// record touches them.
class SkatteKundeBlok {
 public:
  virtual ~SkatteKundeBlok() = default;
  // The block's reset; with person 0 it also drops the properties, switches foreign income off and
  // leaves one empty business-accounts sheet.
  virtual void NulstilBlok(int person, int kolonne, bool fuldNulstilling) = 0;
  // The tax customer object's reset of a person's column (without full reset).
  virtual void NulstilKunde(int person, int kolonne, bool fuldNulstilling) = 0;
  // The tax customer object takes the record's comment (when its own is empty) and every field value.
  virtual void HentFraSkattePost(const customer_data::SkatRecType& rec) = 0;
};

// Resets persons and columns of the record: 0 both, 1 or 2 that one, any other value both. With both 0
// the header and the tail areas are reset as well, with the given title. kunde may be nullptr when no
// customer block is open.
void NulstilKundeData(std::uint8_t personer, std::uint8_t kolonner, bool nyBeregningstype,
                      customer_data::SkatRecType& rec, std::string_view titel, SkatteKundeBlok* kunde);

// One person's column of every amount block and the person's own items. The calculation type (field
// 2901) is read anew from the settings with nyBeregningstype, or when it is neither 1 nor 2.
void NulstilPersonKolonne(int person, int kolonne, bool nyBeregningstype, customer_data::SkatRecType& rec);

// The twelve bytes of one cell.
void NulstilBeloebCelle(int person, int kolonne, customer_data::BeloebBlok blok);

// Clears both columns of the person's business fields that the business scheme (field 0184) does not
// use.
void NulstilIkkeRelevanteFelter(customer_data::SkatRecType& rec, int person);

// The same day and month in the income year; false, and the date unchanged, when it already lies in the
// income year or is no date. 29 February becomes 28 February.
bool FlytDatoTilIndkomstAar(base::DayNo& dato);

// Every occurrence of navn in s replaced by data, left to right; the inserted text is not searched
// again. An empty navn replaces nothing.
std::string ErstatTekst(std::string_view navn, std::string_view data, std::string_view s);
// The first and the last antal characters of s.
std::string VenstreTekst(std::string_view s, int antal);
std::string HoejreTekst(std::string_view s, int antal);

}  // namespace quarel::tax_calc
