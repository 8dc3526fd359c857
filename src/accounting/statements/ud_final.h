#pragma once
// The output host of the accounting module's statements: a plain object, never shown, that owns the print
// components and the output state of one run. It builds the chosen documents (statements, their notes,
// business notes, customer and standard texts) into one section writer in the user's order and
// sends the result to the printer, the preview or one RTF file with the texts merged in.
//
// The statement trees and their builders are reached through TUdskriftKilde, so that the host's order,
// page breaks and codes do not depend on how a statement is made.
//
// Use:  TfUdFinal host(kilde, opsaetning, printSpecs);
//       if (host.BuildDocuments(&navne, true, valg)) host.Output(TfUdFinal::kPrinter);

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "accounting/settings.h"
#include "accounting/statements/tekster.h"
#include "base/obj_values.h"
#include "customer_data/udskrift_koder.h"
#include "print/kode_parser.h"
#include "print/prog_print.h"
#include "print/prt_he_fo.h"
#include "print/section_writer.h"
#include "print/table_print.h"

namespace quarel::accounting {

enum class TOpgArt : std::uint8_t { Indkomst, Formue, Kapital };

// Which statements to build: per kind [common, person 1, person 2]; the income statement has no common one.
struct TOpgValg {
  std::array<bool, 3> Kapital{}, Formue{}, Indkomst{};
  std::array<bool, 3>& Af(TOpgArt art);
  const std::array<bool, 3>& Af(TOpgArt art) const;
};

struct TOpgNavn {
  TOpgArt Art;
  int Person;  // 0 common
  const char* Navn;
};
// The eight statements in the fixed order of printing.
std::span<const TOpgNavn> OpgoerelsesNavne();
const TOpgNavn* FindOpgoerelse(const std::string& navn);

// 0 when a common statement or statements of both persons are chosen, else the one person.
int PersonMode(const TOpgValg& valg);
int CodePersonOf(int valg);
// The statement name stands last of the statements in the list (the notes follow it).
bool IsLastStatement(const std::string& navn, const std::vector<std::string>& liste);

// What the statement trees and their builders give the host.
class TUdskriftKilde {
 public:
  virtual ~TUdskriftKilde() = default;
  // Loads the definitions (brugDefinitioner) or the default trees, fetches the tax results and builds the
  // chosen statements. False without results (the fetch has told the user); errors raise.
  virtual bool ByggOpgoerelser(const TOpgValg& valg, bool brugDefinitioner) = 0;
  // Prints one built statement into writer; medNoter: its lines carry the numbers of their notes.
  virtual void PrintOpgoerelse(TOpgArt art, int person, bool medNoter, print::THiPrintNT& writer) = 0;
  // The notes collected so far exist.
  virtual bool HarNoter() = 0;
  // Prints the heading of the notes and the notes collected so far for the person selection, and
  // forgets them.
  virtual void PrintNoter(int personValg, print::THiPrintNT& writer) = 0;
  // The business-note printouts available now, and one of them printed for a person.
  virtual std::vector<std::string> VirkUdskriftNavne() = 0;
  virtual void PrintVirkUdskrift(const std::string& navn, int person, print::THiPrintNT& writer) = 0;
  // The print codes of the texts for a person (0 both).
  virtual void FyldTekstKoder(int person, print::TKodeParser& parser) = 0;
  // The page header and footer sections of the module's definitions.
  virtual void OpsaetSidehovedFod(print::THiPrintNT& writer) = 0;
  // The base names of the line styles the chosen statements use.
  virtual std::vector<std::string> BrugteStile(const TOpgValg& valg) = 0;
};

// What the host reads around it.
struct TUdFinalOpsaetning {
  TSettingContainer* Indstillinger = nullptr;
  std::string HovedFil, FodFil;  // "HeadPR14.dat", "FootPR14.dat" in the settings folder
  TStandardMapper StandardTekster;
  const base::TObjStringList* KundeTekster = nullptr;
  // The preview; without one the preview shows nothing.
  std::function<std::unique_ptr<print::TViewPrint0>()> Visning;
  // Asked before a print: whether the printer may print (the print dialog when the printer has nowhere to print
  // yet); without one the print goes ahead.
  std::function<bool()> PrinterKlar;
  // The standard print codes with their values (the open customer's); the program's by default.
  std::function<std::vector<customer_data::UdskriftKode>()> StandardKoder;
};

// The header and footer codes: the standard codes with "Cpr-numre" and "Kundenavne" by the person
// selection. For RTF the date, time and page codes stay in the text for the writer to make them fields.
class TPRKodeParser : public print::TPrtTextParser {
 public:
  TPRKodeParser(print::TPrintDlg& definition, int personValg, bool rtf,
                std::function<std::vector<customer_data::UdskriftKode>()> koder)
      : TPrtTextParser(definition), personValg_(personValg), rtf_(rtf), koder_(std::move(koder)) {}

 protected:
  void DefineCodes() override;

 private:
  int personValg_;
  bool rtf_;
  std::function<std::vector<customer_data::UdskriftKode>()> koder_;
};

// A code value as RTF: "\", "{" and "}" escaped, characters from 128 up as RTF escapes.
std::string RTFEscapeValue(const std::string& value);

class TfUdFinal {
 public:
  static constexpr int kPrinter = 1, kPreview = 2, kRTF = 3;

  TfUdFinal(TUdskriftKilde& kilde, TUdFinalOpsaetning opsaetning, bool printSpecs);
  ~TfUdFinal();
  TfUdFinal(const TfUdFinal&) = delete;
  TfUdFinal& operator=(const TfUdFinal&) = delete;

  // Builds the documents of the list (nil: every chosen statement in the fixed order) into HiPrintNT.
  // True when one was appended. A failure is told once.
  bool BuildDocuments(const std::vector<std::string>* documents, bool useDefinitions, TOpgValg valg);
  // The same for RTF output: the definitions are loaded and texts stay RTF.
  bool BuildDocumentsRTF(const std::vector<std::string>* documents, TOpgValg valg);
  // Target 1 printer, 2 preview (printed when the user chooses so); both print once PrinterKlar lets them. 3 the
  // RTF file OutputFile with the texts merged. A print that fails is told with its reason. False when the printer
  // printed nothing or the RTF file could not be written (told with its name).
  bool Output(int target);
  // Appends another writer's definitions and body (a converted text), after a page break unless it is
  // the first document.
  void AppendDocument(print::THiPrintNT& writer);

  // The text of header (or footer) cell n on a page; rtf: the date, time and page codes stay.
  std::string HovedFodTekst(bool hoved, bool foersteSide, int celle, int side, int sider, bool rtf) const;

  print::TTablePrint TablePrint1;
  print::TProgPrint ProgPrint1;
  print::THiPrintNT HiPrintNT;
  std::string OutputFile;
  int DocumentCount = 0;
  int PersonSelection = 0;
  bool PrintSpecs;
  // The base names of the line styles the chosen statements use, upper-cased and sorted.
  std::vector<std::string> UsedStyles;
  // The folder of this run's temporary files (made at the first use, 0700, removed with the host).
  const std::string& PrivatMappe();

 private:
  bool Build(const std::vector<std::string>* documents, bool useDefinitions, TOpgValg valg, bool rtf);
  void StartNextDocumentPage(bool rtf);
  void PrintStatement(const TOpgNavn& opg, TOpgValg& valg, const std::vector<std::string>* documents, bool rtf);
  void PrintText(const std::string& navn, int kodePerson, bool rtf);
  std::string FindText(const std::string& navn) const;
  void MoveSpecColumnFirst();
  bool ThirdCellUsed(const std::string& suffix) const;
  bool Bool(const char* navn, bool standard) const;
  std::int32_t Int(const char* navn, std::int32_t standard) const;

  TUdskriftKilde& kilde_;
  TUdFinalOpsaetning o_;
  std::unique_ptr<print::TViewPrint0> visning_;
  std::unique_ptr<print::TKodeParser> textParser_;
  // The documents appended, in their order: the print job's title.
  std::vector<std::string> dokumentNavne_;
  std::string privatMappe_;
  double headerDistance_ = 1.0, footerDistance_ = 1.0;
};

}  // namespace quarel::accounting
