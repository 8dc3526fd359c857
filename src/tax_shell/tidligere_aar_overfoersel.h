#pragma once
// "Overfør data fra &tidligere år...": the transfer of a 2013 or 2012 customer's amounts and properties
// into the open 2014 customer through the year-conversion library (customer_data/konverterings_dll.h),
// with its refusals, the order of its steps, the record of each source in the customer's transfer list
// (tax_exchange/overfoersel.h) and the reload after each step that succeeded. Also the property
// window's transfer of one property record, the automatic property transfer when a customer is made
// from an earlier year's file, and the choice of an earlier year's løbenummer. The dialogs and the
// customer's side are the caller's (OverfoerselOmgivelser).

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "customer_data/ejendom.h"
#include "customer_data/prvd_small_blocks.h"
#include "tax_shell/tjenester.h"

namespace quarel::tax_shell {

// What "Overfør fra tidligere indkomstår" chose with the customer list in use.
struct ImportValg {
  bool forskudForrigeAar = false;  // incomes and deductions of 2012
  bool forskudSidsteAar = false;   // incomes and deductions of 2013
  bool alleIndkomster = false;     // all amounts and the properties of 2013, unadjusted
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
  // The customer's file name in the data folder ("1234567.4D1").
  virtual std::string KundeFilNavn() const = 0;
  virtual std::string DataMappe() const = 0;
  // The root of the years' data folders.
  virtual std::string BasisDataMappe() const = 0;
  virtual std::string Initialer() const = 0;
  virtual bool BrugKundeliste() const = 0;
  // The main window's save question; false on Cancel.
  virtual bool SpoergGemAendringer(const std::string& spoergsmaal) = 0;
  virtual bool LukInputVinduer() = 0;
  virtual std::optional<ImportValg> VisImport(const std::string& forrigeAar, const std::string& sidsteAar,
                                              const std::string& kundeNr) = 0;
  virtual std::optional<ImportNyValg> VisImportNy(const std::string& kundeFil) = 0;
  // The løbenummer list: rows of number and text; the chosen number, nullopt on Cancel.
  virtual std::optional<int> VaelgLoebenummer(const std::string& titel,
                                              const std::vector<std::pair<int, std::string>>& raekker) = 0;
  // After a step that succeeded: the customer loaded again and its whole-year values recomputed.
  virtual void GenindlaesKunde() = 0;
};

inline constexpr const char* kIkkeNavngivet =
    "Kundedata er ikke navngivet. \r\n\r\nOverførsel af data fra tidligere år kan kun foretages på navngivne kunder.";

// The menu command.
void OverfoerFraTidligereAar(OverfoerselOmgivelser& omg);

// One data step (helRecord: all amounts of 2013 unadjusted) and one property step (korrespondance: the
// 2013 records taken over whole), each recorded and followed by the reload; true when the library
// answered true. A step the library ended on an error shows "Der er ikke overført data" or
// "... ejendomsdata"; a plain false has been told by the library itself. The library must be loaded.
bool OverfoerAarsData(OverfoerselOmgivelser& omg, int aar, const std::string& kilde, bool helRecord);
bool OverfoerAarsEjendomme(OverfoerselOmgivelser& omg, int aar, const std::string& kilde, int mode,
                           bool korrespondance);

// One property (nr, from 1) of an earlier year into ejendom, for the property window: with the customer
// list the customer's file of that year is looked up in the base data folder (løbenummer 1 when it is the
// only one, else chosen among the files that hold properties); without it kilde is the file when kode is
// '2' or '3'. The source is recorded in overfoersel and in the customer file's transfer list. Loads and
// releases the library itself. False when nothing was taken over (said already).
bool OverfoerEjendomFraTidligereAar(OverfoerselOmgivelser& omg, const std::string& kundeFil, const std::string& kilde,
                                    customer_data::EjdRecType& ejendom, customer_data::TPrvdOverfoerselObj& overfoersel,
                                    int mode, int aar, char kode, int nr);

// art: 0 data, 1 property, 2 source-limited losses, 3 deficits. The chosen løbenummer, nullopt when
// none was offered or the user cancelled. The library must be loaded.
std::optional<int> VaelgLoebenummerTilOverfoersel(OverfoerselOmgivelser& omg, const std::vector<std::string>& filer,
                                                  int aar, int art);

// "1234567.3D1": løbenummer "1", customer number "1234567".
void SplitKundeFilnavn(const std::string& filNavn, std::string& loebenr, std::string& kundeNr);

// The properties carried over when a customer is made from an earlier year's file (the customer load's
// service): through the transfer object, with the year read from the source file's extension.
class AutomatiskEjendomsoverfoersel : public Ejendomsoverfoersel {
 public:
  explicit AutomatiskEjendomsoverfoersel(std::function<std::string()> initialer) : initialer_(std::move(initialer)) {}
  bool OverfoerEjendomme(const std::string& nyFil, const std::string& kildeFil) override;

 private:
  std::function<std::string()> initialer_;
};

}  // namespace quarel::tax_shell
