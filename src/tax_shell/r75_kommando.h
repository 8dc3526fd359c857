#pragma once
// The main window's commands for one person's data with the tax authority: "Importér data fra
// &Skattemappen" (the R75 import) and the electronic filing share when they are enabled; the R75 import
// itself runs here around TR75Importer (tax_exchange/r75_import.h).

#include "customer_data/stamdata_rec.h"

namespace quarel::tax_shell {

// A person's command is enabled while a customer is chosen; person 2's only when the customer is not
// single; neither for a person who died with a divided estate.
bool PersonKommandoAktiv(int person, bool kundeValgt, const customer_data::StamdataRecType& sd);

// TMainFormModel::ImporterR75, the import for person 1 or 2 of the open customer: a customer whose tax
// data come from the accounting module is only told so (kR75Regnskabsdata). Otherwise every open input
// window is asked to close (nothing happens when one refuses), the viewer runs, and after an import the
// derived sums are recomputed, the customer is saved and marked changed; a save that fails is told, and
// the imported data stay in the open customer. True when something was imported.

// The text shown instead of an import for a customer linked to the accounting module.
inline constexpr const char* kR75Regnskabsdata =
    "Der er tilknyttet regnskabsdata til denne kunde\n\r\n\rGå i regnskabsmodulet for at starte overførslen"
    "\n\r\n\rAlternativt kan du fjerne tilknytningen til regnskabsmodulet";

}  // namespace quarel::tax_shell
