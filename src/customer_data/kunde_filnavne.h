#pragma once
// Names of customer files. A customer file is found by its name alone: the customer number in its
// seven-character file-name form, a point, the last digit of the income year, "D" and the løbenummer
// ("<folder>/2014/1A2B3C4.4D1"). Earlier years' files lie in the data area's per-year folders.
// Folders are paths of this system ("/"); a missing trailing "/" is added.

#include <string>
#include <string_view>
#include <vector>

namespace quarel::customer_data {

// The file-name form of a customer number: seven characters "0"-"9", "A"-"V" that the base library's
// KundeNrFraFilNavn decodes back into exactly this number. A number of 5 to 9 digits is stored as its
// value, one of 10 digits as a packed CPR number. Empty for anything else (fewer than 5 or more than 10
// digits, a non-digit, the number 0, or a 10-digit number whose first six digits are no date).
std::string KundeNrTilFilNavn(std::string_view kundeNr);

// The customer file of the current income year: yearFolder + "/" + code + "." + yearDigit + "D" + loebeNr.
std::string KundefilNavn(const std::string& yearFolder, std::string_view kundeKode, std::string_view yearDigit,
                         int loebeNr);

// Whether the name ends in the extension of a customer file: a point, a digit, "D" (either case) and a
// digit. A point elsewhere in a name ("A.B. Hansen") starts no extension.
bool HarKundefilEndelse(std::string_view navn);

// The year digit before digit ("0" gives 9), and the digit count years before it, one wrapping step at a
// time. Only the first character of digit counts.
int ForrigeAarsCiffer(std::string_view digit);
int AarsCifferFor(std::string_view digit, int count);

// Whether the file of løbenummer 1 exists in folder/(year - 1), respectively folder/fromYear; digit is
// the current income year's digit and year the current income year.
bool FindesTidligereAarsKundefil(std::string_view kundeKode, const std::string& folder, std::string_view digit,
                                 int year);
bool FindesAarsKundefil(std::string_view kundeKode, const std::string& folder, std::string_view digit, int year,
                        int fromYear);

// folder/(year - 1)/code.<d>D, respectively folder/fromYear/code.<d>D: the name without the løbenummer.
std::string TidligereAarsFilnavn(std::string_view kundeKode, const std::string& folder, std::string_view digit,
                                 int year);
std::string AarsFilnavn(std::string_view kundeKode, const std::string& folder, std::string_view digit, int year,
                        int fromYear);

// Appends to list, for løbenummer 1 to 9 in turn, the bare file name (code.<d>D<n>) of each of that
// year's files that exists.
void ListTidligereAarsLoebenumre(std::string_view kundeKode, const std::string& folder, std::string_view digit,
                                 int year, std::vector<std::string>& list);
void ListAarsLoebenumre(std::string_view kundeKode, const std::string& folder, std::string_view digit, int year,
                        int fromYear, std::vector<std::string>& list);

}  // namespace quarel::customer_data
