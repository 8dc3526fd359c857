#pragma once
// Whether a person has anything at all in a group of fields - for the printouts, the exports, the
// business-scheme check and the per-person column - the test for owned properties and the default
// print choices of the print dialog. A field counts as present when its amount is not exactly 0.
// Columns: 1 part-year, 2 whole-year.

#include <cstdint>

#include "customer_data/skat_rec.h"
#include "customer_data/stamdata_rec.h"
#include "tax_calc/core/sums_record.h"

namespace quarel::tax_calc {

class Beregning;
struct BeregnParamRec;

// The business fields; field 1023 counts only with med1023.
bool PersonHarBeloebIListe(const customer_data::SkatRecType& skatRec, int person, int kolonne, bool med1023);
// The business fields of the person in column 1; under an undivided estate those of the spouse too.
bool HusstandHarBeloebIListe(const BeregnParamRec& param, const customer_data::SkatRecType& skatRec, int person,
                             bool med1023);
// The fields 0001 to 0121 of the person, each in the column the list names.
bool PersonHarBeloebIListe2(const customer_data::SkatRecType& skatRec, int person);
// The share-income fields, among them the derived share fields.
bool PersonHarBeloebIListe3(const customer_data::SkatRecType& skatRec, const SummerRec& summer, int person,
                            int kolonne);
// The sailor fields.
bool PersonHarBeloebIListe4(const customer_data::SkatRecType& skatRec, int person, int kolonne);
// Fields 0203, 0206, 0209, 0211, 0208, 0220, 0422, 0424 and 0835.
bool PersonHarBeloebIListe5(const customer_data::SkatRecType& skatRec, int person, int kolonne);
// Field 0455.
bool HarPersonBeloebIndeks(const customer_data::SkatRecType& skatRec, int person, int kolonne);

// The tax record marks foreign-income data and the customer's foreign-income record holds data for the
// person (components 3 and 20 when asked).
bool UdlandPersonHarData(const Beregning& b, int person, bool medKomp3, bool medKomp20);

// The accounting period begins in a month after January (a month outside 1 to 12 counts as January).
bool HarForskudtRegnskabsaar(const customer_data::StamdataRecType& stamdata);

// Whether the person owns a property (kind other than "Ingen" and a share above 0) of the kind asked.
// dansk: 0 any, 1 in Denmark, 2 abroad. maerke, on the acquired-before-2-July-1998 mark: 0 any; 1 or 3
// the mark set, 2 or 4 the mark clear. With 3 or 4 one owned property that fails the mark (and matches
// dansk) makes the answer false: "every such property".
bool HarEjendom(const Beregning& b, int person, int dansk, int maerke);

// The choices of the print dialog: whether each person is printed and with which form.
struct UdskriftsValg {
  std::uint8_t UdskrivPerson1 = 0;
  std::uint8_t Blanket1 = 0;
  std::uint8_t Reserveret = 0;  // not set here
  std::uint8_t UdskrivPerson2 = 0;
  std::uint8_t Blanket2 = 0;
  bool operator==(const UdskriftsValg&) const = default;
};

// The default choices from the calculation type (field 2901) and the family situation.
void UdskriftsValgStandard(const BeregnParamRec& param, UdskriftsValg& valg, const customer_data::SkatRecType& skatRec);

}  // namespace quarel::tax_calc
