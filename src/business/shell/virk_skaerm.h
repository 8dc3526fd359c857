#pragma once
// What every grid screen of the business module shares: the row kinds and
// column locks of a row descriptor and the cell attributes they give, the
// column widths, the amount mask and the keyboard's Enter. The screens build on
// the suite's grid model (ui/core/grid_model.h); the texts come from
// SkaermTekster (business/virk_kontrol.h).

#include <array>
#include <cstdint>
#include <functional>

#include "business/virk_modul.h"
#include "ui/core/grid_model.h"

namespace quarel::business::shell {

// Row kinds: 1 input, 2 and 21 heading, 3 highlighted result, 4 read-only
// amount; others plain.
inline constexpr std::uint8_t kInputRaekke = 1;
inline constexpr std::uint8_t kOverskrift = 2;
inline constexpr std::uint8_t kOverskrift21 = 21;
inline constexpr std::uint8_t kResultatRaekke = 3;
inline constexpr std::uint8_t kBeloebRaekke = 4;

// Byte 0 the row kind, bytes 1..3 the lock of data columns 1..3 (0 open).
using RaekkeBeskrivelse = std::array<std::uint8_t, 4>;

inline void SaetRaekkeType(std::uint8_t type, RaekkeBeskrivelse& b) { b[0] = type; }
// An input row whose column col is open or locked.
inline void AabnLukKolonne(int col, bool aaben, RaekkeBeskrivelse& b) {
  b[0] = kInputRaekke;
  b[static_cast<std::size_t>(col)] = aaben ? 0 : 1;
}

// Only an open column of an input row may be edited.
bool CelleLaast(bool erDatakolonne, std::uint8_t raekkeType, std::uint8_t kolonneLaas);
// The cell's attributes by the row kind: a locked cell read-only; a locked
// input cell silver on black, a read-only amount row silver, a heading silver,
// navy and bold, a result row grey on the window colour.
void SaetCelleAttributter(ui::GridModel& g, int row, int col, std::uint8_t raekkeType, bool laast);
// The attributes of a cell of a screen with `kolonner` data columns (2 or 3);
// columns outside 1..kolonner (the label column) are locked.
void CelleAttr(ui::GridModel& g, int row, int col, int kolonner, const RaekkeBeskrivelse& b);

// Data columns 1..antal 90 pixels wide.
void SaetKolonneBredder(ui::GridModel& g, int antal);
// The person columns of the persons foerste..sidste (PersonInterval): 90 wide,
// hidden outside it.
void VisPersonKolonner(ui::GridModel& g, int foerste, int sidste);
// The label column's width at a client width: what the other visible columns
// and 26 pixels leave, at least 150.
int TekstKolonneBredde(const ui::GridModel& g, int klientBredde, int col);
// An amount cell: the mask "iii,iii,iii,iii", at most 15 characters.
void SaetBeloebsmaske(ui::GridModel& g, int row, int col);

// Enter without Shift, Ctrl or Alt.
bool ErEnterTast(int tast, bool shift, bool ctrl, bool alt);
// "AutoEnter" of the module's settings, read anew at every call.
bool AutoEnterSlaaetTil();
// Enter in the grid as "AutoEnter" stands at the key: one row down in the same column, or the grid's own
// Enter; ticked in "Systemopsætning", it holds in the screens already open.
void FoelgAutoEnter(ui::GridModel& g);

// The numbers of the screens as the main window knows them.
inline constexpr int kSkaermBasis = 1;
inline constexpr int kSkaermHovedtal = 2;
inline constexpr int kSkaermEjendom = 3;
inline constexpr int kSkaermSkema = 4;
inline constexpr int kSkaermVSO = 5;
inline constexpr int kSkaermKAO = 9;
inline constexpr int kSkaermDispVSO = 11;
inline constexpr int kSkaermDispKAO = 12;
inline constexpr int kSkaermDispPSL = 13;
// The simulation windows: current windows that the help treats like the main
// window.
inline constexpr int kSkaermSimValg = 18;
inline constexpr int kSkaermSimVis = 19;

// An open screen as the main window sees it: its number, its valid and
// changed marks, and its two steps of leaving. A screen's model derives from
// it and registers with the main model while its window is open
// (VirkHoved::TilmeldSkaerm); its window connects TagFokus.
class VirkSkaerm {
 public:
  virtual ~VirkSkaerm() = default;
  virtual int SkaermNr() const = 0;
  // Leaving the screen: an edit in progress ends keeping its text and the
  // values are stored; true when the changed mark is set, so that the leave
  // check is due.
  virtual bool Forlad() = 0;
  // The leave check: true when the screen may be left; a refusal has told the
  // user why and set the marks.
  virtual bool ForladKontrol() = 0;
  virtual bool Gyldig() const = 0;
  virtual bool Aendret() const = 0;
  // The screen's window takes the keyboard (none connected: nothing).
  std::function<void()> TagFokus;
  // The screen's own help for a help request of the main window (1 context,
  // 3 contents), shown by the screen; true when the main window shows the
  // request's topic as well (none connected: true).
  std::function<bool(int kommando)> Hjaelp;
};

}  // namespace quarel::business::shell
