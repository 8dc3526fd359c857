/*
 * Opens account-text files, checks their layout in full and keeps only the index in memory; a
 * look-up searches that index and reads a single record from disk. Opening works from the end of
 * the file, since the count in the last two bytes fixes where the index starts. Faults found while
 * opening reach two handlers that close the reader, and IgnorerFejl decides there between an
 * exception and false.
 */
#include "base/konto_tekster.h"

#include <algorithm>
#include <array>

#include "base/shared_file.h"
#include "base/texts.h"
#include "platform/codec.h"
#include "platform/folders.h"

namespace quarel::base {
namespace {

// Signals a layout fault within AabnKontoTekstFil, which catches it and turns it into the Danish
// message.
class Beskadiget {};

std::string kunNavn(const std::string& sti) {
  const std::size_t skel = sti.find_last_of("/\\");
  return skel == std::string::npos ? sti : sti.substr(skel + 1);
}

void laes(platform::File& fil, std::int64_t position, void* buf, std::int64_t n) {
  fil.seek(position);
  if (fil.read(buf, n) != n) throw Beskadiget{};
}

}  // namespace

KtRec KtRec::ForVirk(std::string filNavn) {
  KtRec kt(std::move(filNavn));
  kt.Graense = kKontoTekstGraenseVirk;
  kt.IgnorerFejl = true;
  return kt;
}

std::string KontoTekstFilBeskadigetTekst(const std::string& filNavn) {
  return "Filen med kontotekster " + UpperStr(kunNavn(filNavn)) + " er beskadiget.";
}

bool AabnKontoTekstFil(KtRec& kt) {
  // Closing also empties the index, so the entries pushed below never follow those of an earlier
  // file.
  LukKontoTekstFil(kt);
  kt.fejl_.clear();
  const std::string sti = platform::resolvePathCase(kt.FilNavn);
  if (!FileExistsAny(sti)) return false;

  try {
    const int rc = kt.fil_.open(sti, platform::FileAccess::Read, platform::FileShare::DenyNone,
                                platform::FileDisposition::OpenExisting);
    if (rc != platform::oserror::kOk) throw EInOutError("AabnKontoTekstFil: cannot open " + sti, rc);

    const std::int64_t stoerrelse = kt.fil_.size();
    if (stoerrelse < 2) throw Beskadiget{};
    std::array<std::uint8_t, 2> antalBytes{};
    laes(kt.fil_, stoerrelse - 2, antalBytes.data(), 2);
    // The count is read as signed: the bytes FF FF give -1 and are refused by the next line.
    const std::int32_t n = static_cast<std::int16_t>(antalBytes[0] | (antalBytes[1] << 8));
    if (n < 0 || n > kt.Graense) throw Beskadiget{};
    const std::int64_t tekstOmraade = n * kKontoTekstPostBytes;
    // The size must match exactly: two texts need 2 x 262 + 2 = 526 bytes.
    if (stoerrelse != n * (kKontoTekstPostBytes + kKontoTekstIndeksBytes) + 2) throw Beskadiget{};

    std::vector<std::uint8_t> raa(static_cast<std::size_t>(n * kKontoTekstIndeksBytes));
    if (n > 0) laes(kt.fil_, tekstOmraade, raa.data(), static_cast<std::int64_t>(raa.size()));
    kt.indeks_.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
      const std::uint8_t* p = raa.data() + i * kKontoTekstIndeksBytes;
      const auto nr = static_cast<std::int16_t>(p[0] | (p[1] << 8));
      const std::uint32_t offset = static_cast<std::uint32_t>(p[2]) | (static_cast<std::uint32_t>(p[3]) << 8) |
                                   (static_cast<std::uint32_t>(p[4]) << 16) | (static_cast<std::uint32_t>(p[5]) << 24);
      // The search needs strictly ascending numbers; every record must lie inside the text area.
      if (i > 0 && nr <= kt.indeks_.back().nr) throw Beskadiget{};
      // The sum is made in 64 bits, so an offset near the 32-bit limit cannot wrap round and pass.
      // With two texts the area is 512 bytes and the highest offset allowed is 256.
      if (static_cast<std::int64_t>(offset) + kKontoTekstPostBytes > tekstOmraade) throw Beskadiget{};
      kt.indeks_.push_back({nr, offset});
    }
    return true;
  } catch (const Beskadiget&) {
    LukKontoTekstFil(kt);
    // Set after the closing, which leaves fejl_ alone, and before the throw, so Fejl() has the
    // message in both cases.
    kt.fejl_ = KontoTekstFilBeskadigetTekst(kt.FilNavn);
    if (kt.IgnorerFejl) return false;
    throw EKontoTekstFilBeskadiget(kt.fejl_);
  } catch (const EInOutError&) {
    LukKontoTekstFil(kt);
    if (!kt.IgnorerFejl) throw;
    kt.fejl_ = "Filen med kontotekster " + UpperStr(kunNavn(kt.FilNavn)) + " kan ikke læses.";
    return false;
  }
}

bool LaesKontoTekst(KtRec& kt, std::int32_t nr, std::string& tekst) {
  tekst.clear();
  if (!kt.Aaben()) return false;
  // The binary search relies on the strictly ascending order checked at opening. nr stays 32 bits
  // wide, so 70000 is simply not found instead of wrapping to another number.
  const auto it = std::lower_bound(kt.indeks_.begin(), kt.indeks_.end(), nr,
                                   [](const KtRec::Post& p, std::int32_t n) { return p.nr < n; });
  if (it == kt.indeks_.end() || it->nr != nr) return false;

  std::array<std::uint8_t, kKontoTekstPostBytes> post{};
  try {
    kt.fil_.seek(it->offset);
    // Another program may have cut the file since it was opened.
    if (kt.fil_.read(post.data(), kKontoTekstPostBytes) != kKontoTekstPostBytes)
      throw EInOutError("LaesKontoTekst: short read in " + kt.FilNavn, 38);  // 38: end of file
  } catch (const EInOutError&) {
    if (!kt.IgnorerFejl) throw;
    return false;
  }
  // The length byte is at most 255 and the text starts at byte 1, so the view cannot pass the 256
  // bytes of post.
  tekst = platform::cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(post.data()) + 1, post[0]));
  return !tekst.empty();
}

void LukKontoTekstFil(KtRec& kt) {
  kt.fil_.close();
  kt.indeks_.clear();
}

}  // namespace quarel::base
