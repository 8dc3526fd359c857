#pragma once
// Account-text files: read-only files beside the programs that map a text number to one caption of at
// most 255 characters. Layout (little-endian): N text records of 256 bytes (a length byte and the text in
// Windows-1252), then the index of N entries of 6 bytes (text number as signed 16 bits, offset of the
// record from the start of the file as 32 bits) sorted by number, then N as 16 bits. The file is thus
// 262 x N + 2 bytes long.
//
// Use: set FilNavn, AabnKontoTekstFil, any number of LaesKontoTekst, LukKontoTekstFil. Every reader knows
// for itself whether its file is open, so several files can be open at once.
//
// The files come from outside the program's control, so a file whose size, count or index does not fit
// the layout is refused as a whole: a look-up never reads outside the loaded index or the text area.

#include <cstdint>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "platform/file.h"

namespace quarel::base {

// The most texts the programs load; the business module's build loads fewer.
inline constexpr std::int32_t kKontoTekstGraense = 3000;
inline constexpr std::int32_t kKontoTekstGraenseVirk = 1000;
inline constexpr std::int64_t kKontoTekstPostBytes = 256;
inline constexpr std::int64_t kKontoTekstIndeksBytes = 6;

// An account-text file that does not have the layout above. The text is the Danish message.
class EKontoTekstFilBeskadiget : public Exception {
 public:
  using Exception::Exception;
};

class KtRec {
 public:
  KtRec() = default;
  explicit KtRec(std::string filNavn) : FilNavn(std::move(filNavn)) {}
  KtRec(const KtRec&) = delete;
  KtRec& operator=(const KtRec&) = delete;
  KtRec(KtRec&&) = default;
  KtRec& operator=(KtRec&&) = default;

  // The reader of the business module: at most 1,000 texts, and a damaged or unreadable file answers
  // false (empty captions) instead of raising.
  static KtRec ForVirk(std::string filNavn);

  std::string FilNavn;
  std::int32_t Graense = kKontoTekstGraense;
  bool IgnorerFejl = false;

  bool Aaben() const { return fil_.isOpen(); }
  // N of the open file; 0 while closed.
  std::int32_t Antal() const { return static_cast<std::int32_t>(indeks_.size()); }
  // Why the last open was refused, as a Danish message ("Filen med kontotekster ... er beskadiget." or
  // "... kan ikke læses."); empty after a successful open or a missing file.
  const std::string& Fejl() const { return fejl_; }

 private:
  struct Post {
    std::int16_t nr;
    std::uint32_t offset;
  };

  friend bool AabnKontoTekstFil(KtRec& kt);
  friend bool LaesKontoTekst(KtRec& kt, std::int32_t nr, std::string& tekst);
  friend void LukKontoTekstFil(KtRec& kt);

  platform::File fil_;
  std::vector<Post> indeks_;
  std::string fejl_;
};

// "Filen med kontotekster " + the file's name in upper case + " er beskadiget."
std::string KontoTekstFilBeskadigetTekst(const std::string& filNavn);

// False when nothing of that name exists. Otherwise opens the file for reading (others may read and
// write it meanwhile) and loads its index. A file that does not have the layout raises
// EKontoTekstFilBeskadiget, an input/output error raises EInOutError; with IgnorerFejl both answer false
// and leave the message in Fejl(). An open reader is closed first.
bool AabnKontoTekstFil(KtRec& kt);
// tekst := the text of the number; true when it is not empty. A number that is not in the index, a
// closed reader and (with IgnorerFejl) a failed read give the empty text and false.
bool LaesKontoTekst(KtRec& kt, std::int32_t nr, std::string& tekst);
void LukKontoTekstFil(KtRec& kt);

}  // namespace quarel::base
