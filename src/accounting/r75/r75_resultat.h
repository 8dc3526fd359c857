#pragma once
// The R75 viewer's result as the accounting module reads it: a list of sequences, each with who reported it
// (an employer, a bank account, a pension policy, a property ...) and its fields, and the field file that
// tells by a field's id which kind of accounting item it feeds. Element and attribute names are matched
// by their local name, exactly.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarel::accounting::r75 {

// Who reported a sequence.
struct TPRSekvensIdentifikation {
  std::string Navn;
  std::int32_t Identifikator = 0;  // SE number, registration number ...; 0 when absent
  std::string Reference;           // account number, policy, property number
};

// One field of a sequence, as the file gives it.
struct TFelt {
  std::string Navn;  // the field's id in the field file
  std::int32_t Spec = 0;
  std::string Indeks;
  std::string Kvalifikator;
  double Beloeb = 0;
  std::string Tag;
};

struct TSekvens {
  std::string Gruppe;
  TPRSekvensIdentifikation Identifikation;
  std::vector<TFelt> Felter;
};

// A whole number as the file writes it (blanks around it allowed); 0 for anything else.
std::int32_t R75Heltal(std::string_view tekst);

// How a sequence's identification is read, chosen by its group number.
enum class SekvensParser { Arbejdsgiver, Medlem, Konto, Police, Modtager, Matrikel, Plain };
SekvensParser ParserFor(std::string_view gruppe);

enum class LaesUdfald { Indlaest, IkkeFundet, Ulaeselig, AndenRod };
// The sequences of a result file in document order; any other root than "R75Import" gives none.
LaesUdfald LaesSekvenser(const std::string& sti, std::vector<TSekvens>& sekvenser);
LaesUdfald LaesSekvenserAfTekst(std::string bytes, std::vector<TSekvens>& sekvenser);

// Whether the file is an XML document whose root has that local name.
bool ErXmlRod(const std::string& sti, std::string_view rod);

// The field file: its groups' short names by the ids of their fields.
class TFeltDokument {
 public:
  // False when the file cannot be read or its root is not "R75Felter".
  bool Laes(const std::string& sti);
  bool LaesTekst(std::string bytes);
  // The short name of the first group that lists id; "DUMMY" when none does.
  std::string KortNavn(std::string_view id) const;

 private:
  std::vector<std::pair<std::string, std::string>> felter_;  // id, short name, in document order
};

}  // namespace quarel::accounting::r75
