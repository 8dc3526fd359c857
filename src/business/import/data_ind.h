#pragma once
// The import dialog of business data from comma files (TfDataInd), its error list (TfImpErr) and the run
// from the menu (KoerKommaImport) with the steps that bring the business data into line afterwards.
//
// The dialogs are models: a window shows them and turns its clicks into their calls; a test drives them
// without a screen. Leaving a business (a tab change, Prev, Next, OK) is refused by ActiveVirkChange's
// answer, and the dialog stays open where LukMedOk or LukUdenOk answers false.

#include <functional>
#include <string>
#include <vector>

#include "business/import/komma_import.h"
#include "business/virk_modul.h"
#include "tax_calc/core/param_record.h"

namespace quarel::business {

inline constexpr int kImportHjaelp = 3700;
inline constexpr const char* kImportMenuTekst = "&Importér virksomhedsdata fra kommafil...";

// The data-file extension of the running program: "frr" at start, then the last one confirmed or read.
std::string AktuelEndelse();
void SaetAktuelEndelse(const std::string& endelse);

// The open-file dialog of the search button.
struct DatafilSoegning {
  std::string Titel;    // "Vælg datafil"
  std::string Mappe;    // the customer's data folder
  std::string Filter;   // "Datafiler (*.frr)"
  std::string Endelse;  // the default extension
};

class TfDataInd {
 public:
  static constexpr const char* kTitel = "Importér virksomhedsdata";

  // Reads the settings and the businesses and shows business 1.
  explicit TfDataInd(VirkModul& m);

  // ---- the settings group
  std::string SepChar;
  std::string TxtChar;
  std::string Ext;
  bool Silent = true;  // "Overskriv alle oplysninger"
  bool Delete = true;  // "Slet importfil efter import"

  // ---- the shown business
  bool ImportVirk = false;
  std::string DatafilNavn;
  std::string Procentdel;
  std::string SENr() const;
  std::string VirkNavn() const;
  // The data file's label, edit and button and the percentage follow the import mark.
  bool DatafilAktiv() const { return ImportVirk; }

  int AktivVirk() const { return aktivVirk_; }
  int AntalFaner() const { return static_cast<int>(valg_.size()); }
  bool PrevAktiv() const { return prevAktiv_; }
  bool NextAktiv() const { return nextAktiv_; }
  bool Importeret() const { return importeret_; }
  const std::vector<TLoadVirk>& Valg() const { return valg_; }

  // Shows business nyFane (0-based); false, and the business stays shown, when it does not validate.
  bool ActiveVirkChange(int nyFane);
  bool PrevBtnClick() { return aktivVirk_ > 0 && ActiveVirkChange(aktivVirk_ - 1); }
  bool NextBtnClick() { return aktivVirk_ + 1 < AntalFaner() && ActiveVirkChange(aktivVirk_ + 1); }
  // A new extension: every business's data file becomes its default file for it.
  void eExtExit();
  DatafilSoegning SoegDatafil() const;
  void VaelgDatafil(const std::string& sti) { DatafilNavn = sti; }

  // The OK button: stores and checks the shown business, then runs the import. True when the dialog
  // closes; false when it stays open (a business that does not validate, shares above 100 %, a
  // separator equal to the text indicator).
  bool LukMedOk();
  // Cancel or the close box: true when the user wants to leave without importing.
  bool LukUdenOk();

  // Shows the error list of a failed import (the log's path); the window installs its TfImpErr.
  std::function<void(const std::string& logFil)> VisFejlliste;

 private:
  void GemValg(int i);
  void VisValg(int i);
  bool ValiderValg(int i);
  void OpdaterKnapper();
  // True when the import was accepted.
  bool KoerImport();

  VirkModul& m_;
  std::vector<TLoadVirk> valg_;
  // The percentage as typed, kept apart so that 300 is refused, not narrowed.
  std::vector<long long> indtastetProcent_;
  int aktivVirk_ = -1;
  bool prevAktiv_ = false;
  bool nextAktiv_ = false;
  bool importeret_ = false;
};

// The error list of a failed import: the log's lines in a monospaced face.
class TfImpErr {
 public:
  static constexpr const char* kTitel = "Fejl under import af virksomhedsdata";
  // Kept only when the file exists.
  void SaetLogFil(const std::string& filNavn);
  const std::string& LogFil() const { return logFil_; }
  // The first showing loads the log; later showings keep what was loaded.
  void FormShow();
  const std::vector<std::string>& Linjer() const { return linjer_; }
  // The lines on the printer, one printed line each, in a monospaced face of 10 points; the print
  // button is off and the cursor busy meanwhile, and both come back also when the printer fails.
  void btnPrintClick();
  bool PrintAktiv() const { return printAktiv_; }

 private:
  bool foersteVisning_ = true;
  bool printAktiv_ = true;
  std::string logFil_;
  std::vector<std::string> linjer_;
};

// The path of the import's log.
std::string VirkImportLogFil();

// The menu's import: nothing without a business; otherwise the dialog step (which shows TfDataInd and
// answers whether it closed with an accepted import) and, after an accepted import, the business data
// brought into line and their derived values computed. True when an import was accepted.
bool KoerKommaImport(VirkModul& m, const tax_calc::BeregnParamRec& param,
                     const std::function<bool(VirkModul&)>& dialog);

// ---- the steps after an accepted import

// Master data made consistent with the number of persons and with sold and converted businesses.
void RetVirkStamdata(VirkModul& m, int antalPersoner);
void RetVSOValg(VirkModul& m, int antalPersoner);
// Person p's own opening VSO figures against the sums of its businesses, before they are recomputed from
// the businesses: copied into its first business where the businesses have none, kept in gemt where they
// differ; GenskabPersonVSO puts the kept figures back afterwards.
void GemPersonVSO(VirkModul& m, int p, GruppeBytes<VSOOplType>& gemt);
void GenskabPersonVSO(VirkModul& m, int p, const GruppeBytes<VSOOplType>& gemt);
// The earlier VSO value (VEjd11) of properties 1 to 3 of every business cleared, unless its person used
// VSO in the earlier period but not last year.
void RydEjdVaerdiVSO(VirkModul& m);

}  // namespace quarel::business
