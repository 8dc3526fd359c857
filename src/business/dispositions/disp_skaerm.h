#pragma once
// The surplus disposition of the persons under one scheme (VSO, KAO or PSL),
// as the modal disposition window shows it: two pages of rows ("&Indkomst" and
// "Fradrag/&Virksomhedsskat") given as tables of a label text, a kind, a help
// topic and the person-part field each row shows; per scheme the rule that
// opens each input row and the calculation that runs after each accepted
// change. The figures all come from the scheme calculations; the screen only
// shows them, writes the few input rows back and validates on OK.
//
// The ends: OK validates and marks the disposition done (the window closes
// with OK); a failed validation keeps the window at the error's cell; any
// other end is a cancel, after which the main window puts its copy of the
// customer record back. The close question "Ønskes ændringerne gemt?" answered
// Yes runs OK's path and closes only when that path closes.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "business/shell/virk_hoved.h"
#include "business/shell/virk_skaerm.h"
#include "business/virk_kontrol.h"
#include "business/virk_vso_disp.h"
#include "ui/core/grid_model.h"

namespace quarel::business::dispositions {

using shell::Disposition;

// The texts of the reduction choice of a partial conversion.
std::vector<std::string> ReduktionsValg();

// What a row's person cell shows beside a plain field.
enum class Visning2 : std::uint8_t {
  Felt,         // the double at Felt (plus the one at Felt2 when given)
  Forholdstal,  // the first two characters of VForhTal divided by 12, two decimals
  KAOMaaneder,  // KAOMdiAar divided by 12, two decimals
  Reduktion,    // the reduction choice (a list)
};

// One row of a page: the label's text number, its kind (shell::kInputRaekke,
// ...), the help topic (0: the window's) and the field of the person part it
// shows (a byte offset into Persontype).
struct DispRaekke {
  int Tekst = 0;
  std::uint8_t Type = 0;
  int Hjaelp = 0;
  std::uint16_t Felt = 0;
  std::uint16_t Felt2 = 0;
  Visning2 Vis = Visning2::Felt;
};

// The rows of a scheme's page (0 "&Indkomst", 1 "Fradrag/&Virksomhedsskat").
const std::vector<DispRaekke>& DispRaekker(Disposition art, int side);

// Where the window goes after a close was asked for.
enum class Luk : std::uint8_t { Bliv, OK, Annuller };

class DispSkaerm {
 public:
  // Opens the disposition for the persons iv: the scheme's preparation and
  // calculation (with their notices), then the rows and their values.
  DispSkaerm(shell::VirkHoved& hoved, Disposition art, Personer iv);
  ~DispSkaerm();
  DispSkaerm(const DispSkaerm&) = delete;
  DispSkaerm& operator=(const DispSkaerm&) = delete;

  Disposition Art() const { return art_; }
  Personer Persons() const { return iv_; }
  std::string Titel() const;
  int HjaelpKontekst() const;
  // The help topic of the active row of the page shown; the window's when the
  // row has none.
  int CelleHjaelp() const;

  ui::GridModel& Grid(int side) { return *grid_[static_cast<std::size_t>(side)]; }
  const ui::GridModel& Grid(int side) const { return *grid_[static_cast<std::size_t>(side)]; }
  const std::vector<DispRaekke>& Raekker(int side) const { return DispRaekker(art_, side); }
  const std::string& Etiket(int side, int row) const;
  // The grid row of a text number on the page; -1 when there is none.
  int RaekkeForTekst(int side, int tekst) const;
  int Side() const { return side_; }
  // Ends an edit on the page shown, then shows the other page.
  void VaelgSide(int side);

  // ---- the steps
  // The cell's whole-krone amount (or the choice) differs from what the page
  // showed: the changed mark set and true.
  bool CelleAendret(int side, int row, int col);
  // Write back, the scheme's calculation, the values shown again, the result
  // windows hidden.
  void Genberegn();
  // The input rows of the persons in range into the record, then the
  // scheme's calculation.
  void GemInput();
  // The values and locks of both pages from the record.
  void UdfyldVaerdier();
  // Ends an edit of the page shown keeping its text; recalculates when the cell
  // changed.
  void AfslutRedigering();
  void AnvendAendringer();
  // The validation: true when the disposition may be marked done; otherwise
  // code 1 (save despite the error) or 3 (stay at side/row/col).
  struct Fejlsted {
    int Kode = 0;
    int Side = 0;
    int Raekke = -1;
    int Kolonne = 1;
  };
  bool KontrollerDisposition(Fejlsted& f);
  // True when the window may close with OK.
  bool AfslutDisposition();
  // The OK button: true when the window closes with OK.
  bool OK();
  // The close (Cancel, the close box, Escape): what the window does.
  Luk KanLukke(bool annulleret);

  bool Aendret() const { return aendret_; }
  bool HoldAaben() const { return holdAaben_; }
  // PSL: a person not done, or a choice other than at opening.
  bool ErAendret() const;

  // ---- VSO: the Topskat buttons
  bool TopskatKnapperAktive() const;
  // kind 2 top tax, 3 top tax of personal income.
  void MinimerTopskat(int soegning);

  // The window's hooks: the values were shown again; the cursor put on a cell
  // (after a failed validation: edit it).
  std::function<void()> OnVist;
  std::function<void(int side, int row, int col, bool rediger)> OnMarkoer;

  // The checks OK runs; the module's own unless a test gives others.
  std::function<bool(const VirkModul&, int kode, int nr, VirkKontrolResultat&)> KontrolIndtastning =
      KontrollerVirkIndtastning;
  std::function<bool(const VirkModul&, int kode, int nr, VirkKontrolResultat&)> KontrolSkema = KontrollerVirkSkema;

 private:
  struct Foer {
    double Konj = 0, VMedArb = 0, VKapAfkPers = 0, PiMedarb = 0;
    std::array<double, 3> KonjHaev{};
  };

  int SkaermNr() const;
  bool Aaben(int tekst, int p) const;
  double Hent(const DispRaekke& r, int p) const;
  void Byg();
  void VisRaekke(int side, int row);
  void GemFoerVaerdier();
  void VisAendredeVaerdier();
  void Beregn();
  int FejlRaekke(int tekst, int& side) const;

  shell::VirkHoved& hoved_;
  VirkModul& m_;
  Disposition art_;
  Personer iv_;
  std::array<std::unique_ptr<ui::GridModel>, 2> grid_;
  std::array<std::vector<std::string>, 2> etiketter_;
  // What each cell showed (per page, row, column 1..2), for the comparison.
  std::array<std::vector<std::array<double, 3>>, 2> vist_;
  std::array<int, 3> valg_{};
  int side_ = 0;
  VSODispData vso_{};
  std::array<Foer, 3> foer_{};
  std::array<Foer, 3> aabning_{};
  bool redigerer_ = false;
  bool holdAaben_ = false;
  bool okTrykket_ = false;
  bool annulTrykket_ = false;
  bool aendret_ = true;
};

}  // namespace quarel::business::dispositions
