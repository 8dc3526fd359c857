#pragma once
// The business module's main window as a model: the one customer file the tax
// module named, opened, prepared and saved at once; every save one step that
// writes the business data and their results in the tax data together; the
// caption, the menu state and the commands that change the data (dispositions,
// the transfer from last year, the reset, the comma-file import). The window
// (Qt) shows it and connects the dialogs through the hooks; export mode and
// tests run it with none.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "business/shell/virk_skaerm.h"
#include "business/shell/virk_start.h"
#include "business/shell/virk_udskriftsvalg.h"
#include "business/virk_modul.h"
#include "customer_data/prvd_blocks.h"
#include "tax_calc/core/param_record.h"

namespace quarel::business::shell {

// The loaders of the module's customer file: the tax data's, then the business
// data's.
const customer_data::TPrvdLoadListObj& VirkLoadList();

enum class Disposition { VSO, KAO, PSL };

// The person a simulation is for: of a couple where both run businesses the
// one chosen (valg: the choice dialog, 0 when closed without OK, which keeps
// person 1); else person 2 when only person 2 does; otherwise, and for a single
// customer, person 1.
int VaelgSimPerson(const VirkModul& m, const std::function<int()>& valg);

class VirkHoved {
 public:
  VirkHoved(VirkKommandolinje kommandolinje, VirkOpsaetning opsaetning);
  ~VirkHoved();
  VirkHoved(const VirkHoved&) = delete;
  VirkHoved& operator=(const VirkHoved&) = delete;

  VirkModul Modul;
  VirkKommandolinje Kommandolinje;
  VirkOpsaetning Opsaetning;
  tax_calc::BeregnParamRec Param{};

  bool KundeAaben = false;
  bool SkatDataLaest = false;
  bool Aendret = false;
  bool GemtVedLuk = false;
  // The last save of the customer file was refused (the opening's save included).
  bool SkrivningAfvist = false;
  // Per person (index 1, 2) the two capital amounts of the tax data.
  std::array<double, 3> KapIndkEjVirk{};
  std::array<double, 3> KapIndkSkib{};

  // ---- the windows' part (none connected: the answers of a run without a
  // user)

  // The choice for a single customer's person 2 with businesses: 0 reset them,
  // 1 person 1 runs them, -1 cancelled.
  std::function<int()> VaelgMetodeP2;
  // Asks every open screen and closes them all; false when one refused.
  std::function<bool()> LukAlleVinduer;
  // The result windows hidden after the disposition became invalid.
  std::function<void()> SkjulResultatVinduer;
  // The tax calculation's window shown again, when it is open and the
  // disposition is complete.
  std::function<void()> VisSkatteberegning;
  // The window applies MenuTilstand().
  std::function<void()> MenuerAendret;
  // The open input screens store their grids before the save at close.
  std::function<void()> GemSkaerme;

  // The customer file with its folder; empty without "/K=".
  std::string KundeSti() const;
  // Opens "/K=": kKoerte, or kAfvist after the message when the module must end
  // (master data, tax data or business data unreadable). A missing file is
  // neither opened nor saved.
  int AabnKunde();
  // The save: VIRKKUNDE and, from SKATKUNDE as read back, the tax block, in one
  // step. False after its message when nothing could be written or the tax data
  // could not be read (VIRKKUNDE is then saved alone).
  bool GemVirksomhedsdata();
  // The save at close: marks the saved-at-close state first, so that the
  // notices of the transfer show.
  bool GemAabneVinduer();
  void NulstilDispositionsresultat();

  // "<title>    Fil: <NAME> (<name>)".
  std::string Titel() const;
  // The enabling of the menu items, by item name.
  std::map<std::string, bool> MenuTilstand() const;

  // The close's question; true when the module may end.
  bool MaaLukke();
  // The save at close when something changed. A disposition still open (the session ends) is put back
  // first, as its Cancel does, and nothing it reports afterwards is saved. A save that fails is told; then,
  // with spoerg, the user chooses: No keeps the module open with what was typed (false), Yes ends it
  // without; without spoerg it ends without. True when the module may end.
  bool LukKunde(bool spoerg = false);
  // The program's exit code once it ends: 0, or 1 after a close or a session's end without its save.
  int Slutkode() const;

  // ---- the open screens

  void TilmeldSkaerm(VirkSkaerm& skaerm);
  void AfmeldSkaerm(VirkSkaerm& skaerm);
  // The screen activated last is the current one until another is activated or
  // it closes.
  void SaetAktuelSkaerm(VirkSkaerm& skaerm);
  VirkSkaerm* AktuelSkaerm() const { return aktuel_; }
  // A window that is no screen became the current one (the simulations, 18
  // and 19): the commands' checks and the help treat it like the main window.
  void SaetAktuelSkaerm(int nr);
  int AktueltSkaermNr() const { return aktuel_ != nullptr ? aktuel_->SkaermNr() : aktueltNr_; }
  // A help request of the main window (1 context, F1; 3 contents): while an
  // input screen (1-5, 9) or a disposition screen (11-13) is current, that
  // screen shows its own help; with the main window itself active no screen is
  // current afterwards. True when the request's own topic is to be shown.
  bool Hjaelp(int kommando, bool hovedvindueAktivt);
  VirkSkaerm* AabenSkaerm(int nr) const;
  // Before a command opens a screen (medKAO: the input screens 1-5 and 9) or a
  // disposition (1-5): the current screen is left as leaving it does (stored,
  // and checked when it changed) without moving the keyboard; false when it
  // stays changed and not valid, and the command stops.
  bool AktivSkaermGyldig(bool medKAO = true);
  // A screen command ("miBasis", "miHovedtal", ...): the current screen
  // checked first, then the registered screen opened on the command's persons.
  bool AabnSkaerm(const std::string& kommando);

  // ---- commands; each true when it changed and saved the data

  // The print command: the open screens closed first (one may refuse), then
  // the selection (dialog) for the persons with businesses; changed print
  // choices are kept as a change of the customer. True when they changed.
  bool Udskriv(const std::function<void(VirkUdskriftsvalg&)>& dialog);

  bool NulstilVirksomhedsdata();
  // kind 1 the opening balances, 2 everything.
  bool OverfoerFraSidsteAar(int art, bool spoerg);
  // Last year's file of the customer; false, after its message when asked, when
  // none is chosen.
  bool FindSidsteAarsFil(bool spoerg, std::string& fil);
  bool KanOverfoereFraSidsteAar();
  // The disposition: the checks, then vindue (the disposition window, modal;
  // true for OK) on the persons of the scheme. A window that does not end with
  // OK leaves the customer record as it was, and the tax calculation's window,
  // which its recalculations hid, is shown again.
  bool Disponer(Disposition art, const std::function<bool(VirkModul&, Personer)>& vindue);
  // Called by the disposition windows on OK.
  void MarkerDispositionGennemfoert(int foerste, int sidste);
  // The comma-file import through the dialog step; true after an accepted
  // import.
  bool Importer(const std::function<bool(VirkModul&)>& dialog);

 private:
  bool IndlaesKunde();
  void TjekPersonData();
  void OverfoerKapIndk();
  bool TjekNegativtVederlag(Personer iv);
  bool TjekVSOIndskud(Personer iv);
  bool TjekVSOFordeling(Personer iv);
  bool AlleVinduerLukket();
  // The open input screens the disposition reads must be valid.
  bool SkaermeGyldigeFoerDisp(Disposition art);
  void Menuer();

  std::vector<VirkSkaerm*> skaerme_;
  VirkSkaerm* aktuel_ = nullptr;
  int aktueltNr_ = 0;  // the current window's number while it is no screen
  // The customer record as it was before the disposition window that is open.
  const VKundeType* dispositionFoer_ = nullptr;
  // The close came while a disposition was open: the module ends, and what the window does then is not saved.
  bool dispositionAfbrudt_ = false;
  // The module ends after its close's save failed.
  bool lukFejlet_ = false;
};

}  // namespace quarel::business::shell
