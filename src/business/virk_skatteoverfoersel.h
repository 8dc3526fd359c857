#pragma once
// The business results into the customer's tax data: the business fields of the flat tax record are
// cleared and refilled from each person's part of the customer business record, on every save and on the
// work copy of the module's own tax calculation. Foreign businesses are not handed over: the person's
// totals include them, so their sums are taken out again, and a notice tells the user to enter them in
// the tax module.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "business/virk_modul.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::customer_data {
class SkatRecType;
}

namespace quarel::business {

class VirkSkatteOmraader;

// The scheme codes of person 1 and person 2 (1 VSO, 2 KAO, 3 PSL); index 0 is person 1.
using Ordninger = std::array<std::uint8_t, 2>;

// Field 0184 of person p := ordning; both cells of the person's business fields := 0 (7473 only in the
// divided-estate case), the bytes 1948 and 2948 := 0.
void NulstilVirkFelterISkat(const VirkModul& m, customer_data::SkatRecType& rec, int p, std::uint8_t ordning);
// Clears both persons' business fields, fills them for the persons of PersonInterval and converts
// part-year amounts to whole-year ones. vedGem: a save (otherwise the module's own calculation, which
// also marks each processed person's calculation as final tax).
void OverfoerVirkTilSkat(VirkModul& m, tax_calc::Beregning& b, Ordninger ordninger, bool vedGem);

// The sums of person p's foreign businesses; t the foreign result, r the share of the interest correction
// and a the share of the scheme result that are foreign.
void SummerUdenlandskVirk(VirkModul& m, int p, UdlandVirkSum& sum, double& t, double& r, double& a);
// The foreign share (0..1) of the person's scheme result, s being the foreign scheme amount.
double UdenlandskAndel(const VirkModul& m, int p, double s);
bool PersonHarUdenlandskVirk(const VirkModul& m, int p);
// No business run by the person is domestic (also true without businesses).
bool PersonUdenDanskVirk(const VirkModul& m, int p);
// Some person of PersonInterval has a period of other than 365 days for the part-year conversion.
bool HarDelaarsOmregning(const VirkModul& m, const tax_calc::Beregning& b);
// The whole-year cells of the transferred amount fields from their part-year cells.
void OmregnVirkFelterHelaar(tax_calc::Beregning& b, int p);

// The tax data of the file (SKATKUNDE) into the open customer's tax data and
// the flat record, with the hourglass. A file without tax data gives an empty
// record, never the customer read before.
void HentSkatKunde(const std::string& sti, customer_data::SkatRecType& rec);

// The customer's tax data into the areas' flat tax record (an empty record when the file has none), the
// business results transferred for the module's own calculation, the derived sums recomputed and the
// person PersonInterval leaves out reset. advar: tell the user about foreign businesses. Always true.
bool HentSkatOgOverfoerVirk(VirkModul& m, VirkSkatteOmraader& omr, Ordninger ordninger, bool advar);

// The notice of the foreign businesses the last transfer did not hand over, at most 80 characters a line.
std::vector<std::string> OpbygOverfoertTekst(const VirkModul& m);
// Builds the notice and hands it to the module's notice receiver.
void VisOverfoertMeddelelse(const VirkModul& m);
// The information that part-year amounts were converted, when some person has a part-year period.
void VisDelaarsMeddelelse(const VirkModul& m);

// The fill of the tax step: "SKATKUNDE" of the customer's file read into b's flat tax record and the open
// customer (customer_data::AabenKunde()), the business results transferred (or the business fields
// cleared when the disposition is not complete) and the tax customer marked, the block ready to be
// written. False, after the error box "<file>: Skattedata kan ikke læses og skrives.", when the tax data
// cannot be read.
bool FyldSkattedata(VirkModul& m, tax_calc::Beregning& b);
// The tax step on its own: reads "SKATKUNDE" of the customer's
// file, transfers the business results (or clears the business fields when the disposition is not
// complete), marks the tax customer and writes "SKATKUNDE" back. False, after an error box, when the
// tax data could not be read or written.
bool OverfoerTilSkattemodul(VirkModul& m);

}  // namespace quarel::business
