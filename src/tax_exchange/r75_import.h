#pragma once
// The import of a person's pre-filled data from the tax authority (R75). The outside viewer
// "R75Viewer/R75Viewer" of the program folder fetches the data and writes "Result.xml"; every amount of
// it becomes a line of the matching field of the open customer, marked with the kind word 100 so that the
// next import replaces it, and the field is recomputed from its lines. Lines the user typed stay.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quarel::customer_data {
class TSSpcLineObj;
}

namespace quarel::tax_exchange {

// The kind word of a line imported from R75.
inline constexpr std::uint16_t kR75Linje = 100;

// The tax-return fields an R75 amount may go into, in their order.
extern const std::vector<std::int32_t> R75ImportFelter;
// The fields whose standard lines carry the share of the person's contribution rate.
extern const std::vector<std::int32_t> R75AndelsFelter;

// One field element of the result file with what its sequence tells about it.
struct TFelt {
  std::string LinjeTekst;  // "R75: " and the sequence's identification text, or "R75: R75"
  std::string FeltNrTekst;
  std::string Indeks;
  double Beloeb = 0;
  std::string Tag;
  std::string IdentKvalifikator;
  std::string DatoKvalifikator;
  std::string MarkeringKvalifikator;
  std::string IdentifikatorType;
  std::string Identifikator;
  std::string Navn;
  std::string Adresse[4];
  std::string Dato;
  std::string SlutDato;
  std::string ArbejdsTypeTekst;  // Markering "TAA"
  std::string BoligTekst;        // Markering "BOT"
  std::string AftaleKode;        // Markering "AFT"
  std::string AftaleTekst;
};
using R75Sekvens = std::vector<TFelt>;

// An amount as the file writes it: an XML number ("." as decimal point, optional sign) or with a decimal
// comma; anything else is 0.
double R75Beloeb(std::string_view tekst);

// The most a file of the R75 import (the viewer's result, the field list, the mapping) may hold, many times
// one person's data; a larger file is none the viewer wrote for a person, and is not read.
inline constexpr std::int64_t kR75MaksBytes = 16 * 1024 * 1024;
// Such a file read whole; false when it cannot be opened or holds more than kR75MaksBytes.
bool LaesR75Fil(const std::string& sti, std::string& bytes);

enum class R75Resultat { Indlaest, IkkeFundet, Ulaeselig, AndenRod };
// The sequences of a result file that have field elements, in document order. The file may be UTF-8,
// Windows-1252 or as its declaration says.
R75Resultat LaesR75Resultat(const std::string& sti, std::vector<R75Sekvens>& sekvenser);

// Told when no result was read.
inline constexpr const char* kR75IkkeIndlaest = "Der er ikke indlæst data fra R75.";

// One run of the outside viewer for one person: where its files lie and what it is told.
struct R75ViewerKald {
  std::string brugerMappe;   // the user's folder, holding "R75" and "log.txt"
  std::string programMappe;  // holding "R75Viewer/R75Viewer"
  std::string produktMappe;  // the program's folder below the person's "Import": "Rada2014", "PR2014"
  std::string mappingFil;    // full paths of the viewer's mapping and field files
  std::string feltFil;
  std::string cpr;       // the person's CPR number, ten digits
  std::string seNummer;  // the firm's SE number as the firm details hold it
  std::string aar = "2014";
  bool production = true;
  // Called with true before the viewer starts and with false after it ended (the owner window hides
  // and disables itself meanwhile); not called when nothing started.
  std::function<void(bool)> ejerVenter;
};

enum class R75ViewerUdfald {
  Resultat,         // the viewer wrote this run's result file
  IntetResultat,    // it ran, but wrote no result file in this run
  KunneIkkeStarte,  // "R75-programmet kunne ikke startes:" was shown
  UgyldigtCpr,      // no CPR number of ten digits: nothing started, the user was told
};

// The viewer program of a program folder.
std::string R75ViewerSti(const std::string& programMappe);
// The person's folder of the viewer: "R75/<cpr>/Import/<produktMappe>" in the user's folder.
std::string R75PersonMappe(const std::string& brugerMappe, const std::string& cpr, const std::string& produktMappe);

// Runs the viewer with an argument vector (no shell) when it is an executable file, the event loop running
// meanwhile: the folders made owner-only, the person's cache file removed first (nothing else), the start
// and the command line (the CPR number masked) and the exit code logged. resultatFil is this run's result
// file; only a file that the run wrote counts as a result, whatever the exit code.
R75ViewerUdfald KoerR75Viewer(const R75ViewerKald& kald, std::string& resultatFil);

class TR75Importer {
 public:
  // The user's folder (its "R75" folder and "log.txt") and the program folder.
  TR75Importer(const std::string& brugerMappe, const std::string& programMappe);

  // Set by the caller before Import.
  bool Production = true;
  std::string FirmaSEnummer;  // the firm's SE number as the firm details hold it

  // Starts the viewer for person 1 or 2 of the open customer, waits for it and imports its result.
  // True when lines were removed or added; the caller then recomputes, saves and refreshes. False when
  // nothing changed, also when the viewer could not be started or left no readable result: the user is
  // told so and the customer stays as it was.
  bool Import(int person);

  // The import of read sequences into the open customer's person (steps after the viewer).
  bool ImporterSekvenser(int person, const std::vector<R75Sekvens>& sekvenser);

  std::string ViewerSti() const { return R75ViewerSti(programMappe_); }
  std::string LogSti() const { return brugerMappe_ + "/log.txt"; }
  // The person's folder of the viewer: "R75/<cpr>/Import/Rada2014" in the user's folder.
  std::string PersonMappe(const std::string& cpr) const;

 private:
  void ImporterFelt(int person, const TFelt& f, std::vector<const TFelt*>& udskudte);
  void ImporterUnderhold(int person, const TFelt& f);
  void ImporterService(int person, const TFelt& f);
  void ImporterRente(int person, const TFelt& f);
  void ImporterAlmFelt(int person, std::int32_t feltNr, const TFelt& f);
  bool FjernTidligereLinjer(int person);
  void GenberegnFelt(int person, std::int32_t feltNr);

  std::string brugerMappe_;
  std::string programMappe_;
  // The standard lines of the current sequence by field number, for its "Askat" and "AM" elements.
  std::map<std::int32_t, std::vector<customer_data::TSSpcLineObj*>> linjer_;
  bool linjeTilfoejet_ = false;
};

}  // namespace quarel::tax_exchange
