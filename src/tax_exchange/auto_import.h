#pragma once
// The comma files that other programs leave for a customer, taken in when the customer is loaded: the
// master-data file "<customer number>.4s<løbenummer>" (with "/Z=IMPORTERSTAMDATA"), the tax comma file
// "<customer number>.cs<løbenummer>" (with [AutoImport] ImportSkat) and the first business comma file
// "*.FRR" that carries the customer number (with [AutoImport] ImportVirk and a business link), which
// the conversion library takes in.

#include <functional>
#include <string>

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_exchange {

struct AutoImportMiljoe {
  std::string iniFil;             // the shared "Quarel.ini"
  std::string brugermappe;        // where "Import.log" lies
  bool importerStamdata = false;  // the start option "/Z=IMPORTERSTAMDATA"
  bool medBruger = true;          // false in a run without a user
  // The conversion library's business import for the customer file kundefil, once the business comma
  // file fil was found to be the customer's; true when it took the data in. Left empty, the library
  // beside the program is loaded, checked and called (in a run with a user only).
  std::function<bool(const std::string& initialer, const std::string& fil, const std::string& kundefil)>
      importerVirkData;
};

bool AutoImportAktiv(const std::string& iniFil);   // [AutoImport] ImportSkat
bool AutoEksportAktiv(const std::string& iniFil);  // [AutoExport] ExportSkat

// The names of the files beside the customer file: the customer number (before the last "."), ".",
// "4s" or "cs", and the løbenummer (the name's last character).
std::string StamdataImportFilNavn(const std::string& kundefil);
std::string KommaImportFilNavn(const std::string& kundefil);

// The master-data file and the tax comma file of the customer file in mappe, into the open customer.
// virkLink is the customer's business link in and out.
void ImporterKommaFil(tax_calc::Beregning& b, const AutoImportMiljoe& miljoe, const std::string& mappe,
                      bool regnskabsLink, bool& virkLink, bool vaerdipapirLink, const std::string& kundefil,
                      bool& importeret);

// The first "*.FRR" file of mappe that carries the customer number, handed to the conversion library.
void AutoImporterFRRFiler(const AutoImportMiljoe& miljoe, const std::string& initialer, const std::string& mappe,
                          bool virkLink, const std::string& kundefil, bool& importeret);

// Whether a line of the business comma file holding "1010" names the customer number as its value,
// between text indicators.
bool FRRTilhoererKunde(const std::string& kundeNr, const std::string& fil, const std::string& separator,
                       const std::string& tekstIndikator);

}  // namespace quarel::tax_exchange
