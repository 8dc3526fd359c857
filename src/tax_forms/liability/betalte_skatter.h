#pragma once
// "Indtastning af betalte skatter" (kind 15, check area 10) as a definition of the one input-window model
// (tax_forms/input/input_vindue.h): the taxes and labour-market contribution paid, withheld or assessed
// per person; the voluntary payments of residual tax behind the box of row 1019, which open the dialog of
// frivillig_indbetaling.h after a tax calculation; the interest of row 1014 shown with reversed sign; the
// rows of the § 48 E scheme for a customer who has it.
//
// Every whole-year cell is read-only and shows the part-year amount: each change makes the row's
// whole-year amounts equal to its part-year amounts, so a typed whole-year amount would be lost.

#include "tax_forms/income/underspec_aabner.h"
#include "tax_forms/input/input_vindue.h"

namespace quarel::tax_forms {

InputVindueDefinition BetSkatIndDefinition();

// What the paid-taxes and tax-card windows share: every change makes the whole-year amounts of the
// changed row (and of a field whose lines a dialog changed) equal to its part-year amounts, so a
// whole-year cell is read-only; the line-item boxes of the fields given open the amount dialog, after
// which the field's whole-year amounts are its part-year amounts (kunUomregnede: only of a person whose
// amounts are not converted).
void HelaarFoelgerDelaar(InputVindueDefinition& d);
std::optional<bool> AabnLinjer(InputVindue& m, int person, int side, int raekke,
                               std::initializer_list<std::int16_t> felter, bool kunUomregnede = false);
// The amount dialog ("Beløb") of the field's lines, with a whole-year column when the person's own
// amounts are converted.
UnderspecAnmodning BeloebsLinjer(std::int16_t felt);

// The heading rows' captions.
inline constexpr const char* kBetalteSkatter = "BETALTE SKATTER";
inline constexpr const char* kAmBidrag = "PÅLIGNET OG INDEHOLDT AM-BIDRAG";
// Appended to the caption of row 1019.
inline constexpr const char* kTrykUnderspec = " (tryk på underspecifikationsknappen)";

}  // namespace quarel::tax_forms
