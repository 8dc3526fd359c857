/*
 * Turns a layout value into the visible grid columns and the caption width that fills the room
 * left by hidden ones. layout % 8 picks the columns and the count of hidden ones, which
 * UdlandKolonneBredde converts to pixels, while a layout of 8 or more adds column 8.
 */
#include "tax_forms/foreign/udland_kolonner.h"

#include <cmath>

namespace quarel::tax_forms {

int UdlandKolonneBredde(int skjulte, bool bred) { return 90 * skjulte + 179 + (bred ? 15 : 0); }

UdlandKolonner SaetUdlandKolonneSynlighed(int layout, bool doed1, bool doed2, bool storSkaerm) {
  UdlandKolonner k;
  k.Vist.fill(true);
  int skjulte = 0;
  bool bred = false;
  // A negative layout keeps columns 0 to 7 visible at the base width of 179.
  if (layout >= 0) {
    const auto vis = [&](std::initializer_list<int> kolonner) {
      for (int c = 2; c <= 7; ++c) k.Vist[static_cast<std::size_t>(c)] = false;
      for (int c : kolonner) k.Vist[static_cast<std::size_t>(c)] = true;
    };
    switch (layout % 8) {
      case 0: vis({2, 3}), skjulte = 3, bred = true; break;
      case 1:
        vis({2, 3});
        k.Vist[4] = !doed1;
        skjulte = doed1 ? 3 : 2;
        bred = true;
        break;
      case 2: vis({2, 3, 5, 6}), skjulte = 2; break;
      case 3:
        vis({2, 3, 5, 6});
        k.Vist[4] = !doed1;
        k.Vist[7] = !doed2;
        skjulte = (doed1 ? 1 : 0) + (doed2 ? 1 : 0);
        break;
      case 4:
        vis({5, 6});
        k.Vist[7] = !doed2;
        skjulte = doed2 ? 3 : 2;
        break;
      case 5: vis({5, 6}), skjulte = 3; break;
      case 6:
        vis({2, 3, 5, 6});
        k.Vist[4] = !doed1;
        skjulte = doed1 ? 2 : 1;
        break;
      default:
        vis({2, 3, 5, 6});
        k.Vist[7] = !doed2;
        skjulte = doed2 ? 2 : 1;
        break;
    }
  }
  // Layout 8 hides three columns and is wide: 90 × 3 + 179 + 15 = 464. With storSkaerm Bredde0
  // becomes 580, and Bredde is 32 less, 548.
  const int bredde = UdlandKolonneBredde(skjulte, bred);
  k.Bredde0 = storSkaerm ? static_cast<int>(std::nearbyint(bredde * 1.25)) : bredde;
  k.Vist[8] = layout >= 8;
  k.Bredde = k.Bredde0 - 32 * (layout >= 0 ? layout / 8 : 0);
  return k;
}

}  // namespace quarel::tax_forms
