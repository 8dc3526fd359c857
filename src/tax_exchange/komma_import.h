#pragma once
// The comma-file import of tax data: a text file of lines "keyword,value" or "field,amount" read into
// the open customer's master data, flat tax record, foreign income, properties, business accounts and
// voluntary payments. Run interactively (errors asked about in dialogs) or automatically (errors written
// to a log and shown in the error list afterwards). A failed import changes nothing: the master data,
// the tax data and the flat record are put back as they were, and the customer file is written only
// after a successful import.

#include <cstdint>
#include <memory>
#include <string>

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_exchange {

// The log of the automatic imports, in the user's folder.
inline constexpr const char* kImportLogNavn = "Import.log";

// The window that lists the errors of a failed automatic import.
class ImportFejlliste {
 public:
  virtual ~ImportFejlliste() = default;
  virtual void Vis(const std::string& logFil, const std::string& importFil) = 0;
};
// The program installs its window; without one (a run without a user) the log's path goes to the
// general log instead.
void SaetImportFejlliste(std::shared_ptr<ImportFejlliste> liste);
void VisImportFejl(const std::string& logFil, const std::string& importFil);

struct KommaImportValg {
  bool interaktiv = true;        // errors as dialogs; else as log lines
  bool tavs = false;             // no closing message
  std::string kundefil;          // the open customer's file name in the data folder
  std::string importfil;         // the comma file
  std::string logfil;            // the automatic import's log; empty in interactive use
  bool vaerdipapirLink = false;  // the securities fields are locked
  std::string separator = ",";   // one character
  bool nulstilData = false;
  bool nulstilEjendomme = false;
  bool sletEfterImport = false;
};

// One import into the open customer. virkLink is the customer's business link in and out: a line
// "9999,JA" clears it, and the caller stores it back. True, and importeret set, when the data were
// taken in.
bool ImporterEnKommaFil(tax_calc::Beregning& b, const KommaImportValg& valg, bool& virkLink, bool& importeret);

// Reads the file's lines into the open customer and saves its tax data; false when the import failed,
// in which case nothing is saved and the caller puts the customer back.
bool LaesImportLinjer(tax_calc::Beregning& b, const KommaImportValg& valg, bool& virkLink);

// A text file from another program (Windows-1252 or UTF-8) as UTF-8; false when it cannot be read.
bool LaesKommaTekst(const std::string& sti, std::string& utf8);
// The first character of a separator or text-indicator setting; standard when it is empty.
std::string FoersteTegn(const std::string& s, const std::string& standard = {});

}  // namespace quarel::tax_exchange
