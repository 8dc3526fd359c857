/*
 * Turns row descriptors into the locks and colours of grid cells, and gives the grids their common
 * widths, amount mask and Enter behaviour. For each cell CelleAttr settles the lock with
 * CelleLaast and passes it with the row kind to SaetCelleAttributter. The Enter setting is not
 * cached here but read from the stored settings.
 */
#include "business/shell/virk_skaerm.h"

#include <algorithm>

#include "business/shell/virk_start.h"

namespace quarel::business::shell {

bool CelleLaast(bool erDatakolonne, std::uint8_t raekkeType, std::uint8_t kolonneLaas) {
  return !(erDatakolonne && raekkeType == kInputRaekke && kolonneLaas == 0);
}

// Only adds attributes: an unlocked cell or a plain row kind leaves earlier locks and colours
// standing.
void SaetCelleAttributter(ui::GridModel& g, int row, int col, std::uint8_t raekkeType, bool laast) {
  if (laast) g.SetLocked(row, col, true);
  switch (raekkeType) {
    case kInputRaekke:
      if (laast) {
        g.SetColor(row, col, ui::clSilver);
        g.SetFontColor(row, col, ui::clBlack);
      }
      break;
    case kBeloebRaekke:
      g.SetColor(row, col, ui::clSilver);
      g.SetFontColor(row, col, ui::clBlack);
      break;
    case kOverskrift:
    case kOverskrift21:
      g.SetColor(row, col, ui::clSilver);
      g.SetFontColor(row, col, ui::clNavy);
      g.SetBold(row, col, true);
      break;
    case kResultatRaekke:
      g.SetColor(row, col, ui::clGray);
      g.SetFontColor(row, col, ui::clWindow);
      break;
    default: break;
  }
}

void CelleAttr(ui::GridModel& g, int row, int col, int kolonner, const RaekkeBeskrivelse& b) {
  const bool data = col >= 1 && col <= kolonner;
  // Testing data first keeps b from being read outside its columns, and kolonner may be at most 3.
  // With b = {1, 0, 1, 0} and kolonner 2, column 1 is open, column 2 locked by its byte, columns 0
  // and 3 locked without a lookup.
  const bool laast = !data || CelleLaast(true, b[0], b[static_cast<std::size_t>(col)]);
  SaetCelleAttributter(g, row, col, b[0], laast);
}

void SaetKolonneBredder(ui::GridModel& g, int antal) {
  for (int c = 1; c <= antal; ++c) g.SetColumnWidth(c, 90);
}

void VisPersonKolonner(ui::GridModel& g, int foerste, int sidste) {
  g.SetColumnWidth(1, 90);
  g.SetColumnWidth(2, 90);
  // Persons 1..1 hide column 2, 2..2 hide column 1, and 1..2 show both.
  g.SetColumnHidden(1, foerste != 1);
  g.SetColumnHidden(2, sidste != 2);
}

int TekstKolonneBredde(const ui::GridModel& g, int klientBredde, int col) {
  int andre = 0;
  for (int c = 0; c < g.ColCount(); ++c)
    if (c != col && !g.ColumnHidden(c)) andre += g.ColumnWidth(c);
  // With two visible columns of 90, a client width of 600 gives 600 - 26 - 180 = 394; a width of
  // 300 would give 94 and is raised to 150.
  return std::max(150, klientBredde - 26 - andre);
}

void SaetBeloebsmaske(ui::GridModel& g, int row, int col) {
  g.SetMask(row, col, "iii,iii,iii,iii");
  // Twelve digits and three commas, the full length of the mask.
  g.SetMaxLength(row, col, 15);
}

bool ErEnterTast(int tast, bool shift, bool ctrl, bool alt) { return tast == 13 && !shift && !ctrl && !alt; }

bool AutoEnterSlaaetTil() { return VirkIndstillinger::Laes().AutoEnter; }

// Wraps the key handler already in place, so call it after OnKey is set; a later assignment would
// drop the wrapper. The lambda refers to g and is stored in it, so the grid must keep its address.
void FoelgAutoEnter(ui::GridModel& g) {
  g.SetAutoEnter(AutoEnterSlaaetTil(), ui::GridCommand::NextRow);
  // Bound again at each Enter, before the grid's tables read it: the tables a window gives the grid too.
  g.OnKey = [&g, egen = std::move(g.OnKey)](ui::GridKey tast, unsigned mods) {
    if (tast == ui::GridKey::Enter && mods == ui::NoMods) g.SetAutoEnter(AutoEnterSlaaetTil(), ui::GridCommand::NextRow);
    return egen && egen(tast, mods);
  };
}

}  // namespace quarel::business::shell
