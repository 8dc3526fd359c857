#pragma once
// What the main window reaches in the windows and services that other parts of the tax module bring:
// each is a small interface that its part implements and installs in Tjenester() at start. While one is
// missing, the main window goes without it: the commands that need it are disabled, and the step of a
// flow that calls it is left out (opening then works by a typed customer number and the file dialog).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "customer_data/prvd_blocks.h"
#include "customer_data/stamdata_rec.h"

namespace quarel::tax_shell {

// One customer of the customer list, as a save writes it.
struct KundelistePost {
  std::string KundeId;         // the file name before its first "."
  std::int32_t LoebeNr = 1;
  std::string Navn;
  std::string OprOpr;          // creating operator
  std::uint16_t OprDato = 0;   // creation date
  std::string RetOpr;          // changing operator
  std::uint16_t RetDato = 0;   // change date
  std::string OptOpr;          // operator who checked it out
  double OptTid = 0;           // check-out time
  std::uint16_t Aar = 0;       // income year
};

// The customer-list window and its list file (TfKundeValg).
class Kundeliste {
 public:
  virtual ~Kundeliste() = default;
  // Whether the list of kind 1 (local) or 2 (archive) holds customers.
  virtual bool HolderKunder(int listeArt) = 0;
  // Shows the list modally. 0: load the file navn; -1: stop; 1 or 2: show that list instead.
  virtual int VaelgKunde(int listeArt, std::string& navn) = 0;
  // Rebuilds the list from the customer files; false when it then holds none. Raises when the list
  // could not be rebuilt.
  virtual bool Genopbyg(int listeArt) = 0;
  // Writes one entry into the local list (the higher year of an existing entry kept); false with the
  // list's reason.
  virtual bool GemListePost(const KundelistePost& post, std::string& fejl) = 0;
  // Enters a customer file of the local data area into the local list when the list lacks its customer;
  // false when the file's master data cannot be read.
  virtual bool OptagKundefil(const std::string& sti) = 0;
};

// The master-data window (TfStamData).
class Stamdatavindue {
 public:
  virtual ~Stamdatavindue() = default;
  // Shows the master data modally; on OK they are stored into sd, aendret tells whether anything
  // changed, and the answer is true. Damaged data raise the range error (base::RaiseRunError(201)) before it shows.
  virtual bool Rediger(customer_data::StamdataRecType& sd, bool& aendret) = 0;
  // Asks for the taxation municipality of the persons (the municipality change).
  virtual void VaelgNyKommune(customer_data::StamdataRecType& sd) = 0;
};

// The operators' login (TfLogon): the initials of the operator, or false when cancelled.
class Login {
 public:
  virtual ~Login() = default;
  virtual bool Logon(std::string& initialer) = 0;
};

// The file associations of the customer files and the earlier-year files chosen without the customer
// list.
class Filtilknytning {
 public:
  virtual ~Filtilknytning() = default;
  virtual void Registrer() = 0;
  // The other income year's file chosen for a customer missing in 2014; empty when none.
  virtual std::string TidligereAarsFil() = 0;
};

// The securities-link menu item as the securities take-over leaves it.
struct VaerdipapirPunkt {
  bool synlig = false;
  bool aktiv = false;
  std::string tekst;
};

// The imports into a customer as it is opened, and the securities module's data.
class Importer {
 public:
  virtual ~Importer() = default;
  // The customer's pending comma file and the automatic import of "*.FRR" files; true when data changed.
  virtual bool ImporterVedAabning(const std::string& mappe, const std::string& filNavn) = 0;
  // The take-over of the securities data, and the state of the securities-link item; true when data
  // changed. Nothing is taken while spring is set (the figures come from the accounting module).
  virtual bool OpdaterVaerdipapirer(const std::string& kundefil, bool spring, VaerdipapirPunkt& punkt) = 0;
  // Both the automatic import and the automatic export are switched on.
  virtual bool AutoImportOgEksport() = 0;
  // The comma export of the customer file filNavn in mappe after a calculation, when the settings ask
  // for it. A file that cannot be written raises.
  virtual void AutoEksporter(const std::string& /*mappe*/, const std::string& /*filNavn*/) {}
};

// The test runs chosen by "/Z=" (30 to 34), run after the first activation.
class Testkoersel {
 public:
  virtual ~Testkoersel() = default;
  virtual void KoerTestTilstand(int kode) = 0;
};

// The properties carried over from an earlier year's file into a new 2014 file; true when the file
// changed. Raises on failure.
class Ejendomsoverfoersel {
 public:
  virtual ~Ejendomsoverfoersel() = default;
  virtual bool OverfoerEjendomme(const std::string& nyFil, const std::string& kildeFil) = 0;
};

// The business module's snapshot of the business values, and the business-rate test after opening.
class Modulkobling {
 public:
  virtual ~Modulkobling() = default;
  virtual void GemPersonSnapshot() = 0;
  virtual void KontrollerVirkSats() = 0;
};

// The version check at start.
class Versionskontrol {
 public:
  virtual ~Versionskontrol() = default;
  // Runs the check (forced or as scheduled); false when it failed.
  virtual bool Koer(bool tvungen) = 0;
  // Lets the user choose the schedule after a failed check.
  virtual void VaelgPlan() = 0;
};

// The estate of a deceased person (the estate window and block).
class Doedsbo {
 public:
  virtual ~Doedsbo() = default;
  virtual bool ErSkiftetBoValgt(const customer_data::StamdataRecType& sd) = 0;
  virtual bool ErAfdoedMedSkiftetBo(int person, const customer_data::StamdataRecType& sd) = 0;
  virtual bool ErIndtastningTilladtVedBo(const customer_data::StamdataRecType& sd) = 0;
  // Loads the estate block of the file; raises when it cannot be read.
  virtual void HentSkiftetBoData(const std::string& kundefil) = 0;
  // The estate statement of the open estate window's person, to be saved with the customer; nil when no
  // estate window is open.
  virtual std::unique_ptr<customer_data::TPrvdDataBlockObj> SkiftetBoBlok() = 0;
  // Clears the estate data of the open customer.
  virtual void NulstilSkiftetBo() = 0;
  // The estate statement of a deceased person after a calculation (of the customer file kundefil when no
  // estate is loaded); false when it failed.
  virtual bool BeregnSkiftetBo(int person, const std::string& kundefil) {
    (void)person;
    (void)kundefil;
    return true;
  }
};

// An input window of the main window, as a save reaches it.
class Inputvindue {
 public:
  virtual ~Inputvindue() = default;
  // After a save: the window's changed flag cleared, its rows reloaded or written back.
  virtual void EfterGem() = 0;
};

struct Tjenester {
  std::shared_ptr<Kundeliste> kundeliste;
  std::shared_ptr<Stamdatavindue> stamdata;
  std::shared_ptr<Login> login;
  std::shared_ptr<Filtilknytning> filtilknytning;
  std::shared_ptr<Importer> importer;
  std::shared_ptr<Testkoersel> testkoersel;
  std::shared_ptr<Ejendomsoverfoersel> ejendomsoverfoersel;
  std::shared_ptr<Modulkobling> modulkobling;
  std::shared_ptr<Versionskontrol> versionskontrol;
  std::shared_ptr<Doedsbo> doedsbo;
};

// The services of the running program; empty until their parts install them.
Tjenester& ShellTjenester();

}  // namespace quarel::tax_shell
