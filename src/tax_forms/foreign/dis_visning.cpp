/*
 * Presents three stored seafarer amounts as rows of a read-only grid, using the shared
 * UdlandUnderform behaviour for component 3. The constructor sets title and help topic and then
 * builds the grid; TilfoejRaekker supplies the rows and Kolonner picks visible columns and widths
 * from the layout number.
 */
#include "tax_forms/foreign/dis_visning.h"

namespace quarel::tax_forms {

namespace cd = customer_data;

DisVisning::DisVisning(tax_calc::Beregning& b, cd::TSUdlandObj& kunde, int layout, const cd::UdlandRecType& rec)
    : UdlandUnderform(b, kunde, layout, rec, 3) {
  Titel = "Sømandsindkomst pgf. 33 C (D.I.S.)";
  HjaelpKontekst = 40200;
  // Called here and not from the base constructor, because virtual calls made there would not
  // reach this class's overrides.
  Opbyg();
}

void DisVisning::TilfoejRaekker() {
  for (const auto& [tekst, feltNr, felt] : {std::tuple{"DIS-indkomst", 16058, cd::dis::kDISIndkomst},
                                           std::tuple{"Fradrag i DIS-indkomst", 16059, cd::dis::kDISFradrag},
                                           std::tuple{"Antal dage med DIS-indkomst", 16060, cd::dis::kDISDage}}) {
    UdlandRaekke r;
    r.Tekst = tekst;
    r.FeltNr = static_cast<std::uint16_t>(feltNr);
    r.Art = kUdlLaest;
    r.CelleArt = kCelleBeloeb;
    r.Felt = felt;
    TilfoejRaekke(r);
  }
}

UdlandKolonner DisVisning::Kolonner(bool storSkaerm) const {
  // Person 1, person 1's full year, person 2, person 2's full year; the caption width (large fonts
  // second).
  struct Valg {
    bool p1, h1, p2, h2;
    int bredde, storBredde;
  };
  static constexpr Valg kValg[8] = {{true, false, false, false, 574, 459}, {true, true, false, false, 486, 389},
                                    {true, false, true, false, 486, 389},  {true, true, true, true, 311, 249},
                                    {false, false, true, true, 486, 389},  {false, false, true, false, 574, 459},
                                    {true, true, true, false, 399, 319},   {true, false, true, true, 399, 319}};
  // A negative layout counts as 0 and larger numbers wrap at 8: layout 9 takes entry 1, person 1
  // with the full-year column, width 486 or 389.
  const Valg& v = kValg[(Layout() < 0 ? 0 : Layout()) % 8];
  UdlandKolonner k;
  k.Vist = {true, false, false, v.p1, v.h1, false, v.p2, v.h2, false};
  k.Bredde0 = k.Bredde = storSkaerm ? v.storBredde : v.bredde;
  return k;
}

bool DisVisning::Kontroller() {
  GemGitter();
  return true;
}

}  // namespace quarel::tax_forms
