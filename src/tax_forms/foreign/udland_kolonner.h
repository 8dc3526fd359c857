#pragma once
// Which columns of a foreign-income grid show for a layout value, and how wide the caption column is.
// Columns: 0 caption, 1 field text, 2 person 1's box, 3 person 1, 4 person 1's full year, 5 person 2's
// box, 6 person 2, 7 person 2's full year, 8 field text when the return-box numbers are shown.

#include <array>

namespace quarel::tax_forms {

struct UdlandKolonner {
  std::array<bool, 9> Vist{};
  // The width of column 0, and the width the caller keeps for resizing.
  int Bredde0 = 0;
  int Bredde = 0;
};

// The caption column's width for H hidden value columns: 90 × H + 179, 15 more when wide.
int UdlandKolonneBredde(int skjulte, bool bred);

// doed1, doed2: the person is deceased with a divided estate; storSkaerm: more than 96 pixels per inch.
UdlandKolonner SaetUdlandKolonneSynlighed(int layout, bool doed1, bool doed2, bool storSkaerm);

}  // namespace quarel::tax_forms
