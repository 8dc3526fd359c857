#pragma once
// The income windows of the tax return as definitions of the one input-window model
// (tax_forms/input/input_vindue.h): their row tables for final and preliminary tax and for a customer
// whose figures come from the accounting module, their checks, error rows, whole-year rules, yes/no rows
// and sub-specification dialogs.
//
//   PersIndDefinition    "Indtastning af personlig indkomst"      kind 6
//   KapIndDefinition     "Indtastning af kapitalindkomst"         kind 7
//   LignIndDefinition    "Indtastning af ligningsmæssige fradrag" kind 8
//   AktieIndDefinition   "Indtastning af aktieindkomst"           kind 11
//   SoemandIndDefinition "Indtastning af sømandsindkomst"         kind 19
//   KapForklarDefinition "Kapitalforklaring vedrørende 2014 for Person n" kind 10, one person

#include <functional>
#include <optional>
#include <vector>

#include "tax_forms/income/underspec_aabner.h"
#include "tax_forms/input/input_vindue.h"

namespace quarel::tax_forms {

InputVindueDefinition PersIndDefinition();
InputVindueDefinition KapIndDefinition();
InputVindueDefinition LignIndDefinition();
InputVindueDefinition AktieIndDefinition();
InputVindueDefinition SoemandIndDefinition();
InputVindueDefinition KapForklarDefinition(int person);

// The question before field 318 of a person is cleared ("Nej" in row 2117 with an amount in 318).
inline constexpr const char* kNulstil318 = "Der er tidligere indtastet i felt 318. \r\nØnskes dette nulstillet?";

// The dialog of a row's box, or nothing when the row has none.
using UnderspecTabel =
    std::function<std::optional<UnderspecAnmodning>(const InputVindue& m, const InputVindue::Raekke& r, int person)>;
// Opens the dialog that the table gives for the row's box through the program's opener, for the person,
// with the window's conversion state and the row's caption; the customer's file is written first when
// it does not exist yet, as the dialog keeps its lines with it. The answer is the opener's.
std::optional<bool> AabnUnderspec(InputVindue& m, int person, int side, int raekke, const UnderspecTabel& tabel);
// TfUnderSpec3 with the column layout on the blocks.
UnderspecAnmodning Spec3(int layout, std::vector<customer_data::FeltKode> blokke);

// The derived-sums groups the deductions window shows under keys 10109, 490 and 2490.
int SumGruppeForNoegle(int noegle);

}  // namespace quarel::tax_forms
