#pragma once
// The modal sub-windows that the balance-side windows open for one item of their list; each is defined
// beside its window.

#include "accounting/calc/trades.h"

namespace quarel::accounting::windows {

class TMainForm;

// Which amount of which item the breakdown lines make up.
enum class OpdelingsArt { EjendomTilAfgang, AnpartBevaegelse, AktivTilAfgang, AktivKapBevaegelse, AktivDriftUdgifter };

// The breakdown lines of the item at indeks (1 or more) of its customer list, run modally; returns when the
// window has closed (its own cycle has saved).
void KoerOpdelingsLinjer(TMainForm& main, OpdelingsArt art, int indeks);
// The letting of the property at indeks (1 or more) of the property list, run modally; returns when the
// window has closed.
void KoerEjendomUdlejning(TMainForm& main, int indeks);
// The purchases and sales of the security at indeks (1 or more) of its kind's list, run modally; returns when
// the window has closed.
void KoerVPapirHandler(TMainForm& main, VPapirArt art, int indeks);

}  // namespace quarel::accounting::windows
