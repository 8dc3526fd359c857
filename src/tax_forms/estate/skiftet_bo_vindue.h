#pragma once
// The estate input window ("Skiftet bo") as a definition of the one input-window model
// (tax_forms/input/input_vindue.h): a window of the deceased person's two value columns, the item column
// and the statement column, on the six pages of the estate row list (skiftet_bo_raekker.h).
//
// Each row's two values stand in a block of its own, which the window's reload fills from the estate
// records (negated rows with their sign turned) and its recalculation reads back: an input the user
// changed goes into the person's working record, the record into the current estate block, and the
// statement is computed again. The estate's line lists live in the estate block, not in the tax data,
// so the boxes ask it, and the line-item dialog is opened through SkiftetBoLinjeAabner.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "customer_data/linje_lister.h"
#include "tax_forms/estate/skiftet_bo.h"
#include "tax_forms/input/input_vindue.h"

namespace quarel::tax_forms {

// What the line-item dialog hands back when confirmed: the field's new amount and whether lines remain.
struct SkiftetBoLinjeSvar {
  double Beloeb = 0;
  bool HarLinjer = false;
};
// Shows the line-item dialog on the person's line list of the row's field (the row's label as heading,
// its text number as field text, the value column's amount); nothing when it was cancelled.
using SkiftetBoLinjeAabner = std::function<std::optional<SkiftetBoLinjeSvar>(
    customer_data::TSSpcFelt0Obj& linjer, const std::string& overskrift, std::int32_t tekstNr, int person,
    double beloeb)>;

// The window's kind number in the main window, shared with the estate result window.
inline constexpr std::uint8_t kSkiftetBoVinduesNr = 21;
// The estate error numbers of the KAO check and the rows they put the cursor on.
std::int32_t SkiftetBoFejlRaekke(std::uint16_t fejlNr);

// The definition for the deceased person (1 or 2). Loads the person's record from the current estate
// block, sets the keys and computes the statement; the estate block must be loaded (HentSkiftetBoData).
InputVindueDefinition SkiftetBoDefinition(SkiftetBo& bo, int person, SkiftetBoLinjeAabner linjeAabner);

// The program's window surroundings for the estate window: a save writes the person's estate into the
// customer file (GemSkiftetBoPerson) instead of the tax data, and activation reloads the person's record
// from the current block, which the master data may have changed.
VindueMiljoe SkiftetBoMiljoe(VindueMiljoe program, SkiftetBo& bo, int person);

}  // namespace quarel::tax_forms
