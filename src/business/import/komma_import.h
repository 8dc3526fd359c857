#pragma once
// The import of business data from comma files: one file per business, each line an account and a value.
// The values go into the businesses and the two persons' parts of the module's work area; the user is
// asked before data already entered are overwritten (unless everything is to be overwritten), every step
// and fault goes to the log "VirkLoad.Log" in the user's settings folder, and the answer says whether every
// line of every file went in. The caller puts the data back when it did not.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "business/import/imp_fil.h"
#include "business/virk_modul.h"

namespace quarel::business {

inline constexpr const char* kVirkImportLog = "VirkLoad.Log";
inline constexpr const char* kStandardEndelse = "frr";
inline constexpr const char* kIngenSENr = "00000000";

// The import choice of one business, in the order of the businesses.
struct TLoadVirk {
  std::uint8_t Importer = 1;
  std::string SENr;
  std::string Navn;
  // The full path of the file to read.
  std::string DataFil;
  // The share of the business amounts to import, 0 to 100 (the dialog refuses another number).
  int Procent = 100;
};

// The separator and text indicator of the import settings ("ImportSettings" of the shared "Quarel.INI").
struct ImportTegn {
  std::string Separator = ",";
  std::string TekstIndikator = "\"";
};
std::string ImportIniFil();
ImportTegn LaesImportTegn();

void InitLoadVirk(TLoadVirk& valg);
// The folder of the open customer's files.
std::string KundeDataMappe(const VirkModul& m);
// The data file of a business: folder/number.extension (the extension cut to 3 characters) as found on
// disk, whatever its case; empty for the number "00000000" or when there is no such file.
std::string FindDatafil(const std::string& mappe, const std::string& seNr, const std::string& endelse);
// One choice per business of the customer.
void OpbygVirkListe(const VirkModul& m, std::vector<TLoadVirk>& liste, const std::string& endelse);

using ImportLinjer = std::vector<std::unique_ptr<TImpLineObj>>;
// The file's data lines of exactly two fields; fields not between text indicators trimmed and without
// blanks. Faulty lines, and a file that exists but cannot be read, are logged and set harFejl.
ImportLinjer LaesKommafil(const std::string& filNavn, bool& harFejl);
// The value of the first line whose account is konto (by number, so "01020" is 1020); empty when none.
std::string FindKontoVaerdi(const ImportLinjer& linjer, int konto);

// Imports every marked choice's file into the work area; true when every line of every file went in
// without a fault. laesteFiler receives the files that were read.
bool ImporterVirkData(VirkModul& m, std::vector<TLoadVirk>& valg, bool overskrivAlle,
                      std::vector<std::string>* laesteFiler = nullptr);

// X scaled by the business's import percentage and rounded to whole kroner, half away from zero.
double SkalerBeloeb(int procent, double x);

}  // namespace quarel::business
