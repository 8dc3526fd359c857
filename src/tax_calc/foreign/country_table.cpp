/*
 * Holds the tax-treaty columns for each country in one static table and answers questions about
 * them by country number, by 1-based list position or by name. The table is filtered into four
 * variants, with or without France and plain or split into credit and exemption rows, which are
 * built on first use and then shared. A lookup by number first turns the number into a position
 * within its variant and then reads the entry there. Positions therefore mean something only
 * together with the variant they came from, and the row order of the table decides them as well as
 * the list indexes.
 */
#include "tax_calc/foreign/country_table.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "base/texts.h"
#include "platform/codec.h"

namespace quarel::tax_calc {
namespace {

struct Raekke {
  // Not unique in Tabel: a plain row and its credit row share a number (23 for Norge and Norge
  // (Credit)). Within one variant each number occurs once, and the lookups by number depend on
  // that.
  std::uint8_t Nr;
  std::string_view Kode;
  std::string_view Navn;
  std::string_view Varianter;  // P plain, F with France, S split
  LandOplysninger Kolonner;
  // Written over UdbytteSats and RoyaltySats in the variants with France. The other columns are
  // the same in all variants.
  std::uint8_t UdbytteSatsFrankrig, RoyaltySatsFrankrig;
  // Read straight from Tabel by UdlandFeltHjaelp, which takes the first row with the number, so
  // rows sharing a number carry the same value.
  int Hjaelp;
};

// In table order. The rates "with France" apply whenever France is in the variant.
constexpr Raekke Tabel[] = {
    {1, "  ", "Ikke oplyst", "PFS", {4, 6, 100, 100, 100, 0, 0, 0, 0, 0, 0}, 100, 100, 40500},
    {47, "AR", "Argentina", "PF", {6, 6, 25, 12, 15, 0, 0, 0, 0, 0, 0}, 25, 15, 40600},
    {47, "AR", "Argentina (Credit)", "S", {6, 6, 25, 12, 15, 0, 0, 0, 0, 0, 0}, 25, 15, 40600},
    {55, "AR", "Argentina (Exemption)", "S", {4, 6, 0, 0, 0, 2, 2, 2, 0, 0, 0}, 0, 0, 40700},
    {5, "AU", "Australien", "PFS", {6, 0, 15, 10, 10, 0, 0, 0, 0, 0, 0}, 15, 10, 40800},
    {6, "BE", "Belgien", "PFS", {6, 6, 15, 10, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 40900},
    {7, "BR", "Brasilien", "PFS", {4, 0, 25, 25, 25, 0, 0, 0, 0, 1, 1}, 25, 25, 41000},
    {60, "BG", "Bulgarien", "PFS", {6, 6, 15, 0, 0, 3, 3, 3, 0, 0, 0}, 15, 0, 46100},
    {8, "CA", "Canada", "PF", {6, 6, 15, 10, 10, 0, 0, 0, 0, 0, 0}, 15, 10, 41100},
    {8, "CA", "Canada (Credit)", "S", {6, 6, 15, 10, 10, 2, 2, 2, 0, 0, 0}, 15, 10, 41100},
    {56, "CA", "Canada (Exemption)", "S", {4, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 41200},
    {9, "CY", "Cypern", "PFS", {6, 6, 15, 10, 0, 3, 3, 3, 2, 2, 0}, 15, 0, 41300},
    {35, "EE", "Estland", "PFS", {6, 6, 15, 10, 10, 0, 0, 0, 0, 0, 0}, 15, 10, 41400},
    {10, "FI", "Finland", "PF", {6, 6, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 41500},
    {10, "FI", "Finland (Credit)", "S", {6, 6, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 41500},
    {41, "FI", "Finland (Exemption)", "S", {4, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 41600},
    {11, "FR", "Frankrig", "F", {5, 5, 100, 0, 0, 0, 0, 0, 0, 0, 0}, 100, 0, 41700},
    {12, "FO", "Færøerne", "PF", {6, 6, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 41800},
    {12, "FO", "Færøerne (Credit)    ", "S", {6, 6, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 41800},
    {42, "FO", "Færøerne (Exemption)", "S", {4, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 41900},
    {38, "GR", "Grækenland", "PFS", {6, 6, 38, 8, 5, 3, 3, 3, 0, 0, 0}, 18, 5, 42000},
    {13, "GL", "Grønland", "PFS", {6, 6, 100, 0, 10, 1, 1, 1, 3, 0, 0}, 100, 10, 42100},
    {14, "IE", "Irland", "PFS", {6, 0, 15, 0, 0, 3, 3, 3, 0, 0, 0}, 15, 0, 42200},
    {15, "IS", "Island", "PF", {6, 6, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 42300},
    {15, "IS", "Island (Credit)", "S", {6, 6, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 42300},
    {43, "IS", "Island (Exemption)", "S", {4, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 42400},
    {61, "IL", "Israel", "PFS", {4, 6, 25, 25, 25, 0, 0, 0, 0, 1, 1}, 15, 10, 46200},
    {16, "IT", "Italien", "PFS", {6, 6, 15, 10, 5, 0, 0, 0, 0, 0, 0}, 15, 5, 42500},
    {17, "JP", "Japan", "PFS", {6, 0, 15, 10, 10, 0, 0, 0, 0, 0, 0}, 15, 10, 42600},
    {53, "  ", "Jugoslavien", "PFS", {6, 6, 15, 0, 10, 3, 3, 3, 0, 0, 0}, 15, 10, 42700},
    {59, "CN", "Kina", "PFS", {6, 0, 10, 10, 20, 3, 3, 3, 1, 1, 1}, 10, 20, 46300},
    {18, "HR", "Kroatien", "PFS", {6, 6, 15, 5, 10, 3, 3, 3, 0, 0, 0}, 15, 10, 42800},
    {36, "LV", "Letland", "PFS", {6, 6, 15, 10, 10, 3, 3, 3, 0, 0, 0}, 15, 10, 42900},
    {37, "LT", "Litauen", "PFS", {6, 6, 15, 10, 10, 3, 3, 3, 0, 0, 0}, 15, 10, 43000},
    {19, "LU", "Luxembourg", "PFS", {6, 6, 15, 0, 0, 3, 3, 3, 0, 0, 0}, 15, 0, 43100},
    {46, "MK", "Makedonien", "PFS", {6, 6, 15, 0, 10, 0, 0, 0, 0, 0, 0}, 15, 10, 43200},
    {20, "MY", "Malaysia", "PFS", {6, 0, 28, 0, 10, 1, 2, 0, 1, 1, 1}, 28, 10, 43300},
    {62, "MX", "Mexico", "PFS", {6, 6, 15, 15, 10, 0, 0, 0, 0, 0, 0}, 15, 10, 46400},
    {21, "NL", "Nederlandene", "PF", {6, 6, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 43400},
    {21, "NL", "Nederlandene (Credit)", "S", {6, 6, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 43400},
    {54, "NL", "Nederlandene (Exemption)", "S", {4, 6, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 43500},
    {22, "NZ", "New Zealand", "PFS", {6, 0, 15, 10, 10, 0, 0, 0, 0, 0, 0}, 15, 10, 43600},
    {23, "NO", "Norge", "PF", {6, 6, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 43700},
    {23, "NO", "Norge (Credit)", "S", {6, 6, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 43700},
    {44, "NO", "Norge (Exemption)", "S", {4, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 43800},
    {24, "PL", "Polen", "PFS", {6, 6, 15, 5, 5, 0, 0, 0, 0, 0, 0}, 15, 5, 43900},
    {25, "PT", "Portugal", "PFS", {6, 0, 10, 10, 10, 0, 0, 0, 0, 0, 0}, 10, 10, 46600},
    {26, "RO", "Rumænien", "PFS", {6, 6, 15, 10, 10, 3, 3, 3, 0, 0, 0}, 15, 10, 44100},
    {48, "RU", "Rusland", "PFS", {6, 6, 10, 0, 0, 3, 3, 3, 0, 0, 0}, 10, 0, 44200},
    {27, "CH", "Schweiz", "PFS", {6, 6, 15, 0, 0, 0, 3, 3, 0, 0, 0}, 15, 0, 44300},
    {65, "RS", "Serbien", "PFS", {6, 6, 10, 10, 10, 0, 0, 0, 0, 0, 0}, 10, 10, 46700},
    {64, "SG", "Singapore", "PFS", {6, 6, 10, 10, 10, 0, 0, 0, 0, 0, 0}, 10, 10, 46500},
    {39, "SK", "Slovakiet", "PFS", {6, 6, 15, 0, 5, 3, 3, 3, 0, 0, 0}, 15, 5, 44400},
    {40, "SI", "Slovenien", "PFS", {6, 6, 15, 5, 5, 3, 3, 3, 0, 0, 0}, 15, 5, 44500},
    {33, "RU", "SNG", "PF", {6, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 44600},
    {33, "RU", "SNG (Credit)", "S", {6, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 44600},
    {63, "RU", "SNG (Exemption)", "S", {4, 0, 15, 0, 0, 2, 2, 2, 0, 0, 0}, 15, 0, 44600},
    {2, "GB", "Storbritannien", "PFS", {6, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 44800},
    {3, "SE", "Sverige", "PF", {6, 6, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 44900},
    {3, "SE", "Sverige (Credit)", "S", {6, 6, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 44900},
    {45, "SE", "Sverige (Exemption)", "S", {4, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 45000},
    {49, "ZA", "Sydafrika", "PFS", {6, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 45100},
    {4, "CZ", "Tjekkiet", "PFS", {6, 6, 15, 0, 5, 3, 3, 3, 0, 0, 0}, 15, 5, 45200},
    {57, "TR", "Tyrkiet", "PF", {6, 0, 20, 15, 10, 0, 0, 0, 2, 2, 2}, 20, 10, 45300},
    {57, "TR", "Tyrkiet (Credit)", "S", {6, 0, 20, 15, 10, 2, 2, 2, 2, 2, 2}, 20, 10, 45300},
    {58, "TR", "Tyrkiet (Exemption)", "S", {4, 0, 20, 15, 10, 0, 0, 0, 2, 2, 2}, 20, 10, 45400},
    {29, "DE", "Tyskland", "PF", {6, 6, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 45500},
    {29, "DE", "Tyskland (Credit)", "S", {6, 6, 15, 0, 0, 2, 2, 2, 0, 0, 0}, 15, 0, 45500},
    {51, "DE", "Tyskland (Exemption)", "S", {4, 6, 15, 0, 0, 0, 0, 0, 0, 0, 0}, 15, 0, 45600},
    {50, "UA", "Ukraine", "PFS", {6, 6, 15, 10, 10, 3, 3, 3, 0, 0, 0}, 15, 10, 45700},
    {30, "HU", "Ungarn", "PFS", {6, 6, 15, 0, 0, 3, 3, 3, 0, 0, 0}, 15, 0, 45800},
    {31, "US", "USA", "PFS", {6, 0, 15, 0, 0, 3, 3, 3, 0, 0, 0}, 15, 0, 45900},
    {32, "AT", "Østrig", "PFS", {6, 6, 15, 0, 0, 1, 3, 1, 0, 0, 0}, 15, 0, 46000},
};

// These counts must follow Tabel: 50 rows carry P, the row tagged F makes 51, and 61 carry S.
// After adding a row, raise each count it affects, or the last entry of that variant drops out of
// the lookups by number while still showing in the lists.
constexpr std::size_t AntalSimpel = 50;
constexpr std::size_t AntalFrankrig = 51;
constexpr std::size_t AntalDeling = 61;

bool IVariant(const Raekke& r, bool medFrankrig, bool medDeling) {
  // Splitting swaps the required letter instead of adding rows. Norge (PF) is in the plain table,
  // while the split one has Norge (Credit) and Norge (Exemption) in its place.
  const bool grund = r.Varianter.find(medDeling ? 'S' : 'P') != std::string_view::npos;
  // Compares the whole tag, so this admits just the row tagged F alone. The F in PF or PFS is not
  // tested here; those rows come in through P or S.
  return grund || (medFrankrig && r.Varianter == "F");
}

// Appends one entry, cutting the code to 2 and the name to 25 characters.
void TilfoejLand(std::vector<LandRec>& tabel, const Raekke& r, bool medFrankrig) {
  LandRec l;
  // Assigns the base part of the entry in one go, so it has to come before the France rates below,
  // which would otherwise be overwritten. Grækenland, for example, ends with UdbytteSats 18 in a
  // variant with France.
  static_cast<LandOplysninger&>(l) = r.Kolonner;
  if (medFrankrig) {
    l.UdbytteSats = r.UdbytteSatsFrankrig;
    l.RoyaltySats = r.RoyaltySatsFrankrig;
  }
  l.Nr = r.Nr;
  l.Kode = platform::utf8Truncate(r.Kode, 2);
  l.Navn = platform::utf8Truncate(r.Navn, 25);
  tabel.push_back(std::move(l));
}

// The variants never change: each is built once and shared.
const std::vector<LandRec>& Variant(bool medFrankrig, bool medDeling) {
  // A function-local static is initialized once, even with concurrent first calls, and lives until
  // program exit, so pointers and spans into these vectors stay valid. ByggLandeTabel runs inside
  // this initialization and must not call Variant itself.
  static const std::array<std::vector<LandRec>, 4> varianter = [] {
    std::array<std::vector<LandRec>, 4> v;
    // Bit 0 of the index is France and bit 1 is the split, the same coding as in the return below.
    // Index 2 is thus the split table without France.
    for (int i = 0; i < 4; ++i) v[static_cast<std::size_t>(i)] = ByggLandeTabel(i & 1, i & 2);
    return v;
  }();
  return varianter[(medFrankrig ? 1u : 0u) | (medDeling ? 2u : 0u)];
}

// The entries that the lookups search: 51 with France, else 61 when split, else 50.
std::span<const LandRec> Soegbare(bool medFrankrig, bool medDeling) {
  const std::vector<LandRec>& v = Variant(medFrankrig, medDeling);
  const std::size_t n = medFrankrig ? AntalFrankrig : medDeling ? AntalDeling : AntalSimpel;
  // The min keeps the span within the vector should a count be larger than the variant.
  return std::span<const LandRec>(v).first(std::min(n, v.size()));
}

// Positions start at 1. Position 0, which LandNummer returns for an unknown number, gives nullptr
// here, and so does anything negative or past the end.
const LandRec* VedPosition(std::span<const LandRec> v, int position) {
  if (position < 1 || static_cast<std::size_t>(position) > v.size()) return nullptr;
  return &v[static_cast<std::size_t>(position - 1)];
}

// Null for a number that the variant does not have; the callers use that to leave their output
// alone or to return a default.
const LandRec* MedNummer(bool medFrankrig, bool medDeling, int nr) {
  return VedPosition(Soegbare(medFrankrig, medDeling), LandNummer(medFrankrig, medDeling, nr));
}

// Leaves nr and navn as they were when the position is outside the table.
void NavnVed(std::span<const LandRec> v, int position, std::uint8_t& nr, std::string& navn) {
  if (const LandRec* l = VedPosition(v, position)) {
    nr = l->Nr;
    navn = l->Navn;
  }
}

// These treaties allow several rates of one kind; the user chooses among them.
bool ValgtAfBrugeren(int nr, std::uint8_t LandOplysninger::*sats) {
  // The member pointer tells which kind of rate is asked about. The numbers are Canada and Irland
  // here, then Malaysia and Argentina. The exemption rows of Canada (56) and Argentina (55) have
  // their own numbers and are not covered.
  if (sats == &LandOplysninger::UdbytteSats) return nr == 8 || nr == 14;
  if (sats == &LandOplysninger::RenteSats) return nr == 20;
  return sats == &LandOplysninger::RoyaltySats && nr == 47;
}

// The first n characters of a UTF-8 text, or the whole text when it is shorter.
std::string_view Foerste(std::string_view tekst, std::size_t n) {
  // Counts characters but cuts at a byte offset, so a multi-byte letter is not split: the 8
  // characters of Færøerne take 10 bytes. The result is a view into the caller's text and must not
  // outlive it.
  std::size_t pos = 0;
  for (std::size_t i = 0; i < n && pos < tekst.size(); ++i) platform::utf8Next(tekst, pos);
  return tekst.substr(0, pos);
}

}  // namespace

// Keeps the order of Tabel, which all positions build on. Returns a fresh vector, while the
// lookups here use the shared copies from Variant.
std::vector<LandRec> ByggLandeTabel(bool medFrankrig, bool medDeling) {
  std::vector<LandRec> tabel;
  for (const Raekke& r : Tabel) {
    if (IVariant(r, medFrankrig, medDeling)) TilfoejLand(tabel, r, medFrankrig);
  }
  return tabel;
}

// Returns the 1-based position within the variant, not a country number, and 0 when the number is
// not found. Number 5 (Australien) is at position 3 in the plain table but 4 in the split one,
// where Argentina takes two rows.
std::uint8_t LandNummer(bool medFrankrig, bool medDeling, int nr) {
  const std::span<const LandRec> v = Soegbare(medFrankrig, medDeling);
  std::uint8_t position = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i].Nr == nr) position = static_cast<std::uint8_t>(i + 1);
  }
  return position;
}

// The reverse of LandNummer for the same variant; 0 means that no entry has this position, as no
// row is numbered 0.
std::uint8_t LandNrVedPosition(bool medFrankrig, bool medDeling, int position) {
  const LandRec* l = VedPosition(Variant(medFrankrig, medDeling), position);
  return l != nullptr ? l->Nr : 0;
}

// Position in the split table without France. The two functions below differ just in the variant:
// position 3 is Argentina (Exemption) here but Australien in both of theirs.
void LandNavn(int position, std::uint8_t& nr, std::string& navn) {
  NavnVed(Variant(false, true), position, nr, navn);
}

void LandNavnSimpel(int position, std::uint8_t& nr, std::string& navn) {
  NavnVed(Variant(false, false), position, nr, navn);
}

void LandNavnVariant(int position, std::uint8_t& nr, std::string& navn) {
  NavnVed(Variant(true, false), position, nr, navn);
}

// An unknown number gives two spaces, the same as the rows that have no code (1 and 53), so the
// caller can't tell the two cases apart.
std::string LandKode(int nr) {
  const LandRec* l = MedNummer(false, true, nr);
  return l != nullptr ? l->Kode : std::string("  ");
}

// This and the next two read the split table without France and leave sats unchanged for an
// unknown number, so the caller must set a default first. They return the table's rate even where
// ValgtAfBrugeren holds.
void LandUdbytteSats(int nr, std::int32_t& sats) {
  if (const LandRec* l = MedNummer(false, true, nr)) sats = l->UdbytteSats;
}

void LandRenteSats(int nr, std::int32_t& sats) {
  if (const LandRec* l = MedNummer(false, true, nr)) sats = l->RenteSats;
}

void LandRoyaltySats(int nr, std::int32_t& sats) {
  if (const LandRec* l = MedNummer(false, true, nr)) sats = l->RoyaltySats;
}

bool HentLandOplysninger(bool medFrankrig, bool medDeling, int nr, bool alleSatser, LandOplysninger& ud) {
  const LandRec* l = MedNummer(medFrankrig, medDeling, nr);
  if (l == nullptr) return false;
  // Must be copied before ud is overwritten, since ud also carries the user's chosen rates in.
  // With nr 20 and alleSatser false, RenteSats comes back as the caller had it and the other
  // columns come from the table.
  const LandOplysninger valgt = ud;
  ud = *l;
  if (!alleSatser) {
    for (auto sats : {&LandOplysninger::UdbytteSats, &LandOplysninger::RenteSats, &LandOplysninger::RoyaltySats}) {
      if (ValgtAfBrugeren(nr, sats)) ud.*sats = valgt.*sats;
    }
  }
  return false;
}

// Finds the first split-table entry whose name begins with the given text, with both sides
// uppercased. At most 20 characters count, so "norge" finds Norge (Credit), number 23, ahead of
// the exemption row. An empty text compares zero characters and matches the first row.
bool FindLandVedNavn(std::uint8_t& nr, std::string& navn, std::uint8_t& metode, std::uint8_t& ejdMetode,
                     std::uint8_t& udbytteSats, std::uint8_t& renteSats, std::uint8_t& royaltySats) {
  constexpr std::size_t SammenlignTegn = 20;
  const std::size_t n = std::min(SammenlignTegn, platform::utf8Length(navn));
  const std::string soeg = base::UpperStr(std::string(Foerste(navn, n)));
  for (const LandRec& l : Variant(false, true)) {
    if (base::UpperStr(std::string(Foerste(l.Navn, n))) == soeg) {
      nr = l.Nr;
      // The name handed back is cut to 20 characters, so Nederlandene (Credit) loses its closing
      // parenthesis. It still finds the same row when passed in again.
      navn = platform::utf8Truncate(l.Navn, SammenlignTegn);
      metode = l.Metode;
      ejdMetode = l.EjdMetode;
      udbytteSats = l.UdbytteSats;
      renteSats = l.RenteSats;
      royaltySats = l.RoyaltySats;
      return true;
    }
  }
  nr = metode = ejdMetode = udbytteSats = renteSats = royaltySats = 0;
  navn.clear();
  return false;
}

// Turns the table's method code into the relief kind kept in IndkLempelse: 4, 5 and 6 become 1, 2
// and 3. Any other code gives 0, which OpdaterUdlandKomponent takes as no change.
std::uint8_t LempelsesArt(std::uint8_t metode) {
  switch (metode) {
    case 4: return 1;
    case 5: return 2;
    case 6: return 3;
    default: return 0;
  }
}

void OpdaterUdlandKomponent(LandKomponent& k) {
  constexpr std::int32_t IkkeOplyst = 1;
  constexpr std::uint8_t Credit = 3;
  if (k.LandId == IkkeOplyst) return;
  // 65 is the highest number in Tabel; a row with a higher one needs this bound raised. Outside
  // the range just the relief is set, to credit, and the name and rates stay.
  if (k.LandId < 1 || k.LandId > 65) {
    k.IndkLempelse = Credit;
    return;
  }
  // A number without an entry (28, 34, 52) leaves the component as it was.
  const LandRec* l = MedNummer(false, true, k.LandId);
  // Number 11 returns here too: its row is tagged F, and this lookup uses the split table without
  // France.
  if (l == nullptr) return;
  k.Land.assign(l->Navn);  // at most 25 characters, within the 40 of a component; reuses k.Land's storage
  // The user's own rate is kept where the treaty leaves a choice: MxUdbtt for 8 and 14,
  // MxRntIndtgtr for 20 and MxRlty for 47.
  if (!ValgtAfBrugeren(k.LandId, &LandOplysninger::UdbytteSats)) k.MxUdbtt = l->UdbytteSats;
  if (!ValgtAfBrugeren(k.LandId, &LandOplysninger::RenteSats)) k.MxRntIndtgtr = l->RenteSats;
  if (!ValgtAfBrugeren(k.LandId, &LandOplysninger::RoyaltySats)) k.MxRlty = l->RoyaltySats;
  k.PensInfoPrivat = l->PensInfoPrivat;
  k.PensInfoSocial = l->PensInfoSocial;
  k.PensInfoOffentlig = l->PensInfoOffentlig;
  if (const std::uint8_t art = LempelsesArt(l->Metode); art != 0) k.IndkLempelse = art;
}

// Appends without clearing. The indexes from LandListeIndeks fit if the list was empty before and
// the same deling is used for both.
void FyldLandeListe(std::vector<std::string>& liste, bool deling) {
  for (const LandRec& l : Variant(false, deling)) liste.push_back(l.Navn);
}

// The order matters: offsets 0 to 3 match the values of LempelsesArt, with 3 as credit.
void FyldLempelsesMetoder(std::vector<std::string>& liste) {
  liste.insert(liste.end(), {"Ingen", "Exemption (ny)", "Exemption (gl)", "Credit"});
}

// Number 5 in the split table has position 4 and so index 3. An unknown number falls back to index
// 0, the entry Ikke oplyst.
int LandListeIndeks(bool deling, int nr) {
  const int position = LandNummer(false, deling, nr);
  return position > 0 ? position - 1 : 0;
}

// Codes count from 1 and list indexes from 0; code 0 and negative codes share index 0 with code 1.
int KodeTilListeIndeks(int kode) { return kode > 0 ? kode - 1 : 0; }

// Gives the EjdMetode column as it stands in the table, not translated by LempelsesArt. For an
// unknown number HentLandOplysninger leaves o alone, so the result is the value of a
// default-constructed LandOplysninger.
std::uint8_t LandLempelsesMetode(int nr, bool deling) {
  LandOplysninger o;
  HentLandOplysninger(false, deling, nr, true, o);
  return o.EjdMetode;
}

int UdlandFeltHjaelp(int nr) {
  // No row has number 28, so without this case it would get the general 40000 at the end.
  if (nr == 28) return 44700;
  for (const Raekke& r : Tabel) {
    if (r.Nr == nr) return r.Hjaelp;
  }
  return 40000;
}

}  // namespace quarel::tax_calc
