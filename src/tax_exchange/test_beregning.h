#pragma once
// The test calculation: a customer is calculated without a user and 34 figures per person are compared
// with the customer's reference file (".4T" and the last character of the customer file's extension, in
// the data folder), or the reference file is written from them. The outcome goes to the log
// "QuarelRada2014.PRN" of the data folder; each run appends its block whole under an exclusive lock, so
// runs over a folder of customers in parallel never mix their lines.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/exceptions.h"
#include "tax_calc/core/person_index.h"

namespace quarel::tax_calc {
struct ResultatRec;
struct UnderskudRec;
}  // namespace quarel::tax_calc

namespace quarel::tax_exchange {

// A queue of text lines, filled in mode "O" and read in mode "I"; a call in the other mode is a run-time
// error (code 255).
class TekstKoe {
 public:
  // Empties the queue and sets mode "O".
  void Init();
  void Tilfoej(const std::string& tekst);
  // Reading from the first line on; mode "I".
  void StartLaes();
  // The current line, then the next; an empty text at the end.
  std::string Naeste();
  bool Slut() const { return naeste_ >= linjer_.size(); }
  // Frees every line; mode "O".
  void Ryd() { Init(); }

  char Tilstand() const { return tilstand_; }
  // The lines themselves, for the store that replaces one in place.
  std::vector<std::string>& Linjer() { return linjer_; }
  const std::vector<std::string>& Linjer() const { return linjer_; }

 private:
  std::vector<std::string> linjer_;
  std::size_t naeste_ = 0;
  char tilstand_ = 'O';
};

// The program-wide store of "NAME=value" lines in eight buckets: the bucket of a name is (code of its
// first + code of its last character) mod 8, the name trimmed, upper-cased and cut to 16 characters.
int TalLagerSpand(std::string_view navn);
void TalLagerNulstil();
void TalLagerFrigiv();
// The largest reference file that is read: its 68 lines fill a few kilobytes.
inline constexpr std::int64_t kMaksReferenceBytes = 64 * 1024;
// A reference file beyond that bound: damaged, never read into memory.
class EReferenceForStor : public base::Exception {
 public:
  using base::Exception::Exception;
};
// Empties the store and reads every line of the file into it; false when the file cannot be opened.
// Raises EReferenceForStor, the store empty, for a file beyond kMaksReferenceBytes.
bool TalLagerLaes(const std::string& sti);
// Writes every line, bucket 0 to 7; false when the file cannot be created or written.
bool TalLagerSkriv(const std::string& sti);
// The trimmed text after "=" of the first line of that name, cut to maxLaengde characters.
bool TalLagerHentTekst(std::string_view navn, std::string& tekst, std::size_t maxLaengde);
// The found text as a whole number; standard when absent or not a whole number. Whole numbers are 64-bit:
// every figure of a customer's largest amounts is kept whole.
std::int64_t TalLagerHentHeltal(std::string_view navn, std::int64_t standard);
// Replaces the first line of the name in its bucket, or appends one.
void TalLagerSaetHeltal(std::string_view navn, std::int64_t vaerdi);
// The lines of one bucket (tests).
const std::vector<std::string>& TalLagerSpandLinjer(int spand);

// The 34 figures, in their order, without the person suffix "_1" or "_2".
inline constexpr int kAntalTestTal = 34;
const std::array<std::string_view, kAntalTestTal>& TestNoegler();
using TestTal = std::array<tax_calc::PersonPar<double>, kAntalTestTal>;

// What the statement of a deceased person's divided estate gives the test, per person.
struct BoTestTal {
  double SkplIndk = 0;
  double SkatEftFrad = 0;
  double SkatForPer = 0;
  double SkatTilUdb = 0;
  double SkatTilOpkr = 0;
};
using BoTestResultater = std::array<BoTestTal, 2>;  // index 0 person 1

// The figures from the whole-year result record, the result record, the carried-forward losses and the
// estate statements.
void UdfyldTestTal(TestTal& tal, const tax_calc::ResultatRec& helaar, const tax_calc::ResultatRec& res,
                   const tax_calc::UnderskudRec& underskud, const BoTestResultater& bo);

// The customer under test, and what the test reaches of the program.
struct Testkunde {
  std::string dataMappe;
  std::string kundeFil;   // the customer file's name in the data folder
  std::string titel;      // the program title that heads each block
  int antalPersoner = 1;  // 2 for a married or cohabiting couple
  // Nobody answers: a missing reference file is neither asked about nor written.
  bool udenBruger = false;
  // Runs the calculation driver; true when it calculated.
  std::function<bool()> beregn;
  // The figures of the calculation just made.
  std::function<TestTal()> testTal;
};

enum class Testudfald {
  Enighed,          // every figure within 10 kroner of the reference
  Afvigelse,        // a figure deviates
  IngenBeregning,   // the calculation failed
  IngenReference,   // no reference file, and none written
  ReferenceSkrevet, // the reference file was written
  ListeSkrevet,     // the listing was appended (list only, reference present and in agreement)
  SkrivefejlReference,
  ReferenceBeskadiget  // the reference file is beyond the bound of one
};

// The exit code of a test run: 0 agreement, written, listed; 1 deviation; 2 no test or a damaged
// reference file; 3 no reference; 4 a file that could not be written.
int Afslutningskode(Testudfald u);

std::string ReferenceFil(const std::string& dataMappe, const std::string& kundeFil);
std::string TestLogFil(const std::string& dataMappe);
// The PDF file of a test print when the printer of the run is the file printer: the reference file's name
// with ".pdf" after it.
inline std::string TestudskriftFil(const std::string& dataMappe, const std::string& kundeFil) {
  return ReferenceFil(dataMappe, kundeFil) + ".pdf";
}

// Compares (and with listeKun lists) the figures; the question about a missing reference file goes to
// the user interaction, whose answer without a user is "Nej". An input/output error on the log raises
// base::EInOutError.
Testudfald Testberegning(const Testkunde& k, bool listeKun);
// Writes the reference file from the figures, without a question.
Testudfald TestberegnKunde(const Testkunde& k);

}  // namespace quarel::tax_exchange
