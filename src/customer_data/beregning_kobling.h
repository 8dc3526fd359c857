#pragma once
// The steps of the tax calculation that opening, saving and exporting a customer call. The calculation
// is built on the customer data, so it cannot be called from here directly: the program connects these
// steps once at start (tests connect stand-ins whose effect they control). A step that is called before
// it is connected raises base::Exception naming it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "customer_data/fixed_record.h"
#include "customer_data/skat_rec.h"

namespace quarel::customer_data {

// The result summary of one person, 121 lines of a person-1 and a person-2 amount.
using ResultatOversigtBytes = FixedRecord<1936>;

struct BeregningsKobling {
  // Refills the calculation parameters and rates from the open customer's master data.
  std::function<void()> SaetBeregningsParametre;
  // Recomputes the derived values of the flat tax record and the derived sums.
  std::function<void()> BeregnSummer;
  // Resets persons and columns of the record (0 both, 1 or 2 that one); with both 0 and medHoved also
  // its header with the title, and the open customer's tax objects.
  std::function<void(int personer, int kolonner, bool medHoved, SkatRecType& rec, std::string_view titel)>
      NulstilKundeData;
  // Recomputes the person's derived amounts of one column of the flat tax record.
  std::function<void(int person, int kolonne)> BeregnPersonKolonne;
  // The person's labour-market and special pension contribution rate of the income year, a fraction.
  std::function<double(int person)> PersonSatsPct;
  // Person 1's result summary of the result record that the result windows show.
  std::function<void(ResultatOversigtBytes& oversigt)> UdfyldResultatOversigt;
  // Whether the person has a non-zero part-year amount in the calculation's business fields (without
  // field 1023), its sailor fields, and its fifth list of fields.
  std::function<bool(int person)> PersonHarBeloebIListe;
  std::function<bool(int person)> PersonHarBeloebIListe4;
  std::function<bool(int person)> PersonHarBeloebIListe5;
  // The two-letter code of a country number, two blanks when unknown.
  std::function<std::string(int landNr)> LandKode;
};

// The program's connection; empty until the program fills it.
BeregningsKobling& Beregningskobling();

// The connected steps, under the names the customer data know them by.
void SaetBeregningsParametre();
void BeregnSummer();
void NulstilKundeData(int personer, int kolonner, bool medHoved, SkatRecType& rec, std::string_view titel);
void BeregnPersonKolonne(int person, int kolonne);
double PersonSatsPct(int person);
void UdfyldResultatOversigt(ResultatOversigtBytes& oversigt);
bool PersonHarBeloebIListe(int person);
bool PersonHarBeloebIListe4(int person);
bool PersonHarBeloebIListe5(int person);
std::string LandKode(int landNr);

// The title the flat tax record of a customer file carries.
inline constexpr std::string_view kKundedataTitel = "Quarel:Rada2014 kundedata-fil";

}  // namespace quarel::customer_data
