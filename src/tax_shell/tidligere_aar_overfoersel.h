#pragma once
// "Overfør data fra &tidligere år...": the transfer of a 2013 or 2012 customer's amounts and properties
// into the open 2014 customer through the year-conversion library (customer_data/konverterings_dll.h),
// with its refusals, the order of its steps, the texts of the library's error codes, the record of the
// source file in the customer's transfer list, and the reload after each step that succeeded. Also the
// choice of an earlier year's sequence number. The dialogs and the customer's side are the caller's
// (OverfoerselOmgivelser).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quarel::tax_shell {

// What "Overfør fra tidligere indkomstår" chose with the customer list in use.
struct ImportValg {
  bool forskudForrigeAar = false;  // incomes and deductions of 2012
  bool forskudSidsteAar = false;   // incomes and deductions of 2013
  bool alleIndkomster = false;     // all amounts of 2013, unadjusted
  bool ejendomSidsteAar = false;   // the properties of 2013
  std::string fil2012;
  std::string fil2013;
};

// ... and without the customer list.
struct ImportNyValg {
  bool indkomstForrige = false;
  bool indkomstSidste = false;
  bool ejendomme = false;
  bool ureguleret = false;
  std::string filForrige;
  std::string filSidste;
};

class OverfoerselOmgivelser {
 public:
  virtual ~OverfoerselOmgivelser() = default;
  // The open customer has no file of its own.
  virtual bool IkkeGemt() const = 0;
  // The customer's figures come from the accounting module.
  virtual bool FraRegnskabsmodul() const = 0;
  virtual bool Aendret() const = 0;
  // The customer's file name in the data folder ("12345.4D1").
  virtual std::string KundeFilNavn() const = 0;
  virtual std::string DataMappe() const = 0;
  // The root of the years' data folders (the path record's data folder).
  virtual std::string BasisDataMappe() const = 0;
  virtual std::string Initialer() const = 0;
  virtual bool BrugKundeliste() const = 0;
  // The main window's question; false on Cancel.
  virtual bool SpoergGemAendringer(const std::string& spoergsmaal) = 0;
  virtual bool LukInputVinduer() = 0;
  virtual std::optional<ImportValg> VisImport(const std::string& aar1, const std::string& aar2,
                                              const std::string& kundeNr) = 0;
  virtual std::optional<ImportNyValg> VisImportNy(const std::string& kundeFil) = 0;
  // The sequence-number list: rows of number and text; the chosen number, nullopt on Cancel.
  virtual std::optional<int> VaelgLoebenummer(const std::string& titel,
                                              const std::vector<std::pair<int, std::string>>& raekker) = 0;
  // After a step that succeeded: the customer loaded again and its whole-year values recomputed.
  virtual void GenindlaesKunde() = 0;
};

inline constexpr const char* kIkkeNavngivet =
    "Kundedata er ikke navngivet. \r\n\r\nOverførsel af data fra tidligere år kan kun foretages på navngivne kunder.";

// The menu command.
void OverfoerFraTidligereAar(OverfoerselOmgivelser& omg);

// One data step (OverfoerSingleData) and one property step (OverfoerEjendom), with their record, reload
// and messages; true when the library reported success. The library must be loaded.
bool OverfoerAarsData(OverfoerselOmgivelser& omg, int aar, const std::string& kilde, std::uint8_t mode);
bool OverfoerAarsEjendomme(OverfoerselOmgivelser& omg, int aar, const std::string& kilde, std::uint8_t modeA,
                           std::uint8_t modeB);

// The text of a transfer error code; false for the codes without one (0, 4 and unknown codes).
bool OverfoerselFejlTekst(const std::string& kunde, const std::string& loebenr, std::string& tekst, int kode);

// One property of an earlier year into kundeFil (the property window's transfer): with the customer list
// the customer's file of that year is looked up in the base data folder (sequence number 1 when it is
// the only one, else chosen), without it kilde is the file when kildeArt is '2' or '3'. The source is
// recorded in the transfer list. Loads and releases the library itself. False when nothing was
// transferred (said already).
bool OverfoerEjendomFraTidligereAar(OverfoerselOmgivelser& omg, const std::string& kundeFil, const std::string& kilde,
                                    int mode, int aar, char kildeArt, int ejendomNr);

// kind: 0 data, 1 property, 2 source-limited losses, 3 deficits. The chosen sequence number, nullopt
// when none was offered or the user cancelled. The library must be loaded.
std::optional<int> VaelgLoebenummerTilOverfoersel(OverfoerselOmgivelser& omg, const std::vector<std::string>& filer,
                                                  int aar, int art);

// "12345.3D1": sequence digit "1", customer number "12345".
void SplitKundeFilnavn(const std::string& filNavn, std::string& loebenr, std::string& kundeNr);

// The earlier year's customer file: <base>/<year>/<customer>.<last digit of year>D<sequence>.
std::string TidligereAarsKundefil(const std::string& basisMappe, int aar, const std::string& kundeNr,
                                  const std::string& loebenr);

}  // namespace quarel::tax_shell
