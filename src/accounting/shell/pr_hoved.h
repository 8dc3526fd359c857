#pragma once
// The accounting module's main window as a model: the one customer file the tax module named, opened with
// its business links, last year's offer and the securities take-over; saved after every change; the close
// that saves, has the running tax module calculate over the channel and keeps this year's figures; the
// screen requests to the tax module; the caption, the enabling of the commands and the commands that
// change the data. The window (Qt) shows it and connects the dialogs through the hooks; export mode and
// tests run it with none.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "accounting/calc/context.h"
#include "accounting/pr_block.h"
#include "accounting/shell/pr_start.h"
#include "platform/message_channel.h"
#include "tax_exchange/skat_til_pr.h"

namespace quarel::accounting {

// The codes of the calculation request and of the screen requests, and their answers.
inline constexpr std::uint32_t kBeregnAnmodning = 144;
inline constexpr std::uint32_t kBeregnet = 361;
inline constexpr std::uint32_t kIkkeBeregnet = 344;
inline constexpr std::uint32_t kBip = 678;
inline constexpr std::uint32_t kSkaermEjendom = 3526;
inline constexpr std::uint32_t kSkaermAktier = 3527;
inline constexpr std::uint32_t kSkaermInvest = 3528;
inline constexpr std::uint32_t kSkaermInvestSvar = 3529;
// The kind of the year's figures that holds the residual tax.
inline constexpr int kRestskat = 24;

// The windows the commands open, registered by the windows' own code; a command whose window is not
// registered stays disabled. The opener gets the person (0 for a common window).
using PRVindueAabner = std::function<void(int person)>;
void RegistrerPRVindue(const std::string& kommando, PRVindueAabner aabner);
void FjernPRVindue(const std::string& kommando);
const PRVindueAabner* FindPRVindue(const std::string& kommando);

class PRHoved {
 public:
  PRHoved(PRKommandolinje kommandolinje, PRStier stier);
  ~PRHoved();
  PRHoved(const PRHoved&) = delete;
  PRHoved& operator=(const PRHoved&) = delete;

  PRKommandolinje Kommandolinje;
  PRStier Stier;
  bool KundeAaben = false;

  // ---- the windows' part (none connected: the answers of a run without a user)

  // Asks every open child window and closes them all; false when one refused.
  std::function<bool()> LukAlleVinduer;
  // Asks each open input window to validate; false at the first that refuses.
  std::function<bool()> ValiderAlleVinduer;
  // The person chooser ("Vælg person") with the two names: 1, 2, or 0 when cancelled.
  std::function<int(const std::string& navn1, const std::string& navn2)> PersonValg;
  // Runs the event loop while a request waits.
  std::function<void()> HoldLiv;
  // Enables (true) or disables the main window.
  std::function<void(bool)> SaetAktiv;
  // The main window hidden and disabled while the outside R75 viewer runs (true), shown and enabled again
  // when it has ended (false).
  std::function<void(bool)> SkjulUnderViewer;
  // The caption or the enabling changed.
  std::function<void()> MenuerAendret;
  // How long the tax module is waited for, in milliseconds.
  int Svartid = 30'000;

  // The customer file with its folder; empty without "/K=".
  std::string KundeSti() const;
  // Opens "/K=": kModulKoerte, or kModulAfvist after the message when the module must end.
  int AabnKunde();
  // Saves the accounting block with the operator and today's date; false after the message (the data stay
  // in memory): a full disk or a missing permission as the tax module's save tells it, with its folder,
  // any other failure as "Regnskabsdata kunne ikke gemmes i kundefilen.".
  bool GemPRKunde();
  TRKundeObj& Kunde() const { return Blok->GetRKunde(); }
  TAcctContext& Kontekst() const { return *kontekst_; }
  const customer_data::StamdataRecType& Stamdata() const { return kontekst_->Stamdata; }

  // "<title>    Fil: <NAME> (<name>)".
  std::string Titel() const;
  std::map<std::string, bool> MenuTilstand() const;

  // The close: the input windows validated, then the accounts and their figures in the tax data saved in
  // one step, the calculation asked for, the residual tax of each person kept in this year's figures and
  // saved again. A tax module that does not answer is shown and the close goes on. When the one step
  // fails, nothing is transferred: its message asks whether to end all the same (spoerg; without it the
  // module ends), and false keeps the module open.
  bool Luk(bool spoerg = true);
  // The program's exit code once it ends: 0, 1 after a close whose save failed, kModulAfvist when the
  // customer named was never opened.
  int Slutkode() const;
  // Writes the figures into the tax data and asks the running tax module to calculate; the result, or
  // nothing after its message. The transfer's error (TOverfoerException) passes to the caller.
  std::optional<tax_exchange::SkatTilPRRec> BeregnSkat();

  // ---- screen requests

  // Asks the tax module for its screen (3526 property, 3527 shares, 3528 certificates) once every child
  // window closed; the main window is disabled until the answer, however long the user stays in that screen,
  // and not at all when no tax module took the request. The request's id, or 0 when nothing was sent.
  std::uint32_t VisSkatSkaerm(std::uint32_t kode);
  // A broadcast to the module's own channel: the answer to the request waiting (its id, from the tax
  // module) enables the window and opens the window it names. True when it was that answer.
  bool ModtagSkaermSvar(const platform::ChannelMessage& m);
  // Asked now and then while request id waits: when no tax module runs any more nothing will answer, and the
  // window is enabled again. True while the request still waits.
  bool VentPaaSkaerm(std::uint32_t id);
  std::uint32_t VentendeSkaerm() const { return ventendeSkaerm_; }

  // ---- commands

  // The person of a person-bound window: the only person handled, else the chooser's choice (0 stops).
  int VaelgPerson();
  int ValgtPerson = 0;
  // Closes the command's window when it is open.
  std::function<void(const std::string& kommando)> LukAabentVindue;
  // An input window's command: a person-bound window open already is closed first; then the chooser.
  bool AabnVindue(const std::string& kommando);
  // The statements need a printer: false after "Der er endnu ikke valgt en standardprinter".
  std::function<bool()> HarPrinter;
  bool KontrollerPrinter();
  bool Nulstil();
  // The transfer from last year; vedAabning: the offer at opening (no warning first).
  bool OverfoerFraSidsteAar(bool vedAabning);
  bool TilladAendringSidsteAar();
  // The R75 import's commands of person 1 and 2.
  bool KanImportereR75(int person) const;
  // Once every child window closed: the person's data fetched by the outside viewer (the firm's SE number,
  // the person's CPR number), stored and saved; the main window hidden while the viewer runs. The import
  // clears the person's income and deduction figures of this year and removes the lines without figures of
  // last year, the user's own included: when that takes anything away, the user is asked first. False when
  // nothing was stored.
  bool ImporterR75(int person);

 private:
  bool LaesKunde(const std::string& sti);
  // The accounts stamped and, with the figures they give in the tax data, written by one replace of the
  // customer file; false with fejl, the Danish text of what failed, when nothing was written.
  bool GemOgOverfoer(std::string& fejl);
  // The running tax module asked to calculate on what the file holds.
  std::optional<tax_exchange::SkatTilPRRec> AnmodOmBeregning();
  void StempelKunde();
  void OvertagVaerdipapirer();
  // The person's name, or "person <n>" without one.
  std::string PersonTekst(int person) const;
  bool LaesPRKunde(const std::string& sti);
  void NyKontekst();
  void Menuer();
  bool AlleVinduerLukket();
  void OpdaterSidstePR(const std::string& sti, const std::string& sidsteAar);
  void GenberegnEfterRulOver();

  std::unique_ptr<TPrvdPRKundeObj> Blok;
  std::unique_ptr<TAcctContext> kontekst_;
  std::uint32_t ventendeSkaerm_ = 0;
  bool lukFejlet_ = false;
};

// The enabling of each person-bound command.
bool ErPersonKommando(const std::string& kommando);

}  // namespace quarel::accounting
