#pragma once
// The tax module and its sibling programs: the business module, the accounting module and the outside
// securities program each work on the open customer's file. The tax module saves the customer, starts
// the sibling with an argument vector that names the file, the operator, the firm and the version window
// the sibling must accept, waits with its own window disabled while its event loop and message channel
// keep running, and reloads the customer from the file afterwards.
//
// The suite's own siblings end with 0 when they ran; any other code, or an end by a signal, means they
// refused their start (start mode, version window) or failed. The file is reloaded either way, because
// it is the truth, but the links and the changed flag are only set after a run.
//
// Also the business module's link: the fields it fills, the snapshot of its figures taken when it last
// returned and the comparison with it after a calculation, and the test of the recorded business rate.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "customer_data/virksomhedsmodul_felter.h"
#include "tax_forms/estate/skiftet_bo_regler.h"
#include "tax_shell/tjenester.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_shell {

// The sibling programs beside the tax module and their version windows.
inline constexpr const char* kVirksomhedsprogram = "QuarelVirk2014";
inline constexpr const char* kRegnskabsprogram = "QuarelPR2014";

// The program of that name in the program folder (its case looked up); the path is returned whether or
// not the file exists.
std::string SoeskendeSti(const std::string& program);
// True when path names an existing executable file.
bool ErProgramfil(const std::string& sti);

// How a sibling's run ended.
struct ModulKoersel {
  bool startet = false;
  int kode = -1;  // the exit code; -1 for an end by a signal
  bool koerte() const { return startet && kode == 0; }
};

// Starts argv[0] with the rest of argv and waits for it: the main window is disabled (and hidden when
// skjul) from the start until the end, and every 100 ms the window's events and the channel's requests
// are handled. The window is not shown again here: the callers do that.
class HovedvindueVisning;
ModulKoersel StartModulOgVent(HovedvindueVisning& visning, const std::vector<std::string>& argv, bool skjul);

// "Der opstod en fejl under opstart af <path>." with the code: the argument vector joined, without
// blanks and "=", and without as many leading characters as the path has. VisOpstartsFejl takes the path
// as the program folder and the name.
std::string StartFejlKode(const std::vector<std::string>& argv, std::size_t stiLaengde);
void VisOpstartsFejl(const std::string& programNavn, const std::vector<std::string>& argv);
void VisOpstartsFejlSti(const std::string& programSti, const std::vector<std::string>& argv);
// The customer cannot be made ready for the module: "<module>et kan ikke starte", with the missing
// customer number named when kundeNr is empty.
void VisModulStartFejl(const std::string& kundeNr, const std::string& modulNavn);
// The sibling refused or failed: "<module>et blev afsluttet med fejl (kode <n>)." or, after a signal,
// "<module>et blev afbrudt.".
void VisModulKoerselFejl(const std::string& modulNavn, const ModulKoersel& k);

// The 34 return fields the business module fills.
using customer_data::ErVirksomhedsmodulFelt;
using customer_data::kVirksomhedsmodulFelter;
// The same for a number given as text; false for a text that is not a number.
bool ErVirksomhedsmodulFeltTekst(std::string_view tekst);
using tax_forms::VirksomhedsordningNavn;
using customer_data::FeltListeTekst;

// The business-module rate of the income year.
inline constexpr double kVirkSkattesats = 24.5;

// The business link of the open customer: the snapshot the business-amounts window takes when the
// module has returned with its disposition done, its comparison after a calculation, and the rate test
// when a customer is opened.
class TModulkobling : public Modulkobling {
 public:
  explicit TModulkobling(const tax_calc::Beregning& beregning) : beregning_(beregning) {}

  // For p = 1, 2: the person's first cell of field 0217, and the same cell of the calculated amount
  // block 18,288 bytes into the field area (a block without a field code).
  void GemPersonSnapshot() override;
  // With the business-module and disposition flags set, a married couple's two persons (else person 1)
  // are compared, and only when a scheme byte of field 0184 is KAO.
  bool VirkBeloebAendret() const;
  // A recorded business rate other than 24.5 clears the disposition when a considered person has a
  // scheme other than PSL (person 2 unless the customer is unmarried).
  void KontrollerVirkSats() override;

  const std::array<double, 4>& Snapshot() const { return snapshot_; }

 private:
  const tax_calc::Beregning& beregning_;
  std::array<double, 4> snapshot_{};  // 0217 of person 1 and 2, then the calculated block of both
};

// The installed TModulkobling, or nullptr when another kind (or none) is installed.
TModulkobling* AktuelModulkobling();

}  // namespace quarel::tax_shell
