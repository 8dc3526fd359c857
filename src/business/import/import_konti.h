#pragma once
// The accounts of the business comma files: for each account (or pair of accounts for person 1 and 2,
// or trio for property entries 1 to 3) its text, group, the field it fills, how its value is read and
// checked, the field's default (a field still holding it is overwritten without a question) and whether
// the import percentage scales it. The account texts and the import handlers read this one table.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "business/virk_rec.h"

namespace quarel::business {

// The account groups; the group decides the handler.
enum KontoGruppe : std::uint8_t {
  kIngenGruppe = 0,
  kStamGruppe = 1,     // the business's master data
  kSkemaGruppe = 2,    // the business form S569
  kVSOGruppe = 3,      // VSOOpl of the business
  kPersonGruppe = 4,   // person part 1 or 2 of the customer record
  kKAOGruppe = 5,      // Input of person part 1 or 2
  kEjendomGruppe = 6,  // property entries 1 to 3 of the business
};

enum class ImportVaerdi : std::uint8_t {
  Tekst,
  Heltal,
  Tal,
  JaNej,
  Ingen,      // accepted without effect
  Ignoreret,  // the form's result and equity lines: accepted, even a value that is not a number
};

// The field an account fills, by its place in the group's layout: VirkRecType (groups 1, 2, 3: the field
// of the record itself), Persontype (groups 4, 5) or EjdType (group 6).
struct ImportFelt {
  FeltArt art = FeltArt::Ubenaevnt;  // Ubenaevnt: no field
  std::uint16_t off = 0;
  std::uint16_t tegn = 0;

  constexpr ImportFelt() = default;
  constexpr ImportFelt(DoubleFelt f) : art(FeltArt::Double), off(f.off) {}              // NOLINT: a table of fields
  constexpr ImportFelt(BoolFelt f) : art(FeltArt::Bool), off(f.off) {}                  // NOLINT
  constexpr ImportFelt(ByteFelt f) : art(FeltArt::Byte), off(f.off) {}                  // NOLINT
  constexpr ImportFelt(TekstFelt f) : art(FeltArt::Tekst), off(f.off), tegn(f.tegn) {}  // NOLINT
};

struct ImportKonto {
  std::uint16_t konto;  // the first account of the row
  std::uint8_t antal;   // 1, a pair (person 1, 2) or a trio (property 1, 2, 3)
  std::string_view tekst;
  ImportFelt felt;
  ImportVaerdi vaerdi;
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  std::string_view suffiks;  // ends the log line of a range fault
  double standard = 0;       // numbers, bytes and JA/NEJ (1 for JA); texts: empty
  bool skaleret = false;
};

// The row of an account and the position of the account in it (1 for a single account, 1 to 2 or 1 to 3
// by the last digit); nullopt for an account the import does not know.
struct KontoOpslag {
  const ImportKonto* raekke;
  int nr;
};
std::optional<KontoOpslag> FindImportKonto(int konto);

// The account's text with its group's prefix; empty for an account without text.
std::string HentImportKontoTekst(int konto);
// The group of an account number; 0 for anything outside 1000 to 9999.
KontoGruppe KontoArt(int konto);

}  // namespace quarel::business
