#pragma once
// The modal sub-windows that the wage window opens for its person; each is defined beside its window.

namespace quarel::accounting::windows {

class TMainForm;

// The information-slip dialog of that person, run modally; returns when it has closed.
void KoerOplysningssedler(TMainForm& main, int person);
// The back-shifted income-year window of that person, run modally; returns when it has closed.
void KoerBagudforskudtAar(TMainForm& main, int person);

}  // namespace quarel::accounting::windows
