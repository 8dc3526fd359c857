/*
 * Carries the master data record between its file form and its form in memory, and lists its
 * layout. LaesFilForm takes raw bytes through a length check, the repairs and the exchange of two
 * field pairs, in that order; FilForm applies the exchange to a copy. The rest reads the death and
 * estate codes and splits names.
 */
#include "customer_data/stamdata_rec.h"

#include <algorithm>
#include <utility>

#include "base/dates.h"
#include "base/kommune_tabeller.h"
#include "platform/codec.h"

namespace quarel::customer_data {
namespace {

// A text fills one byte more than its characters: KundeId with 20 takes bytes 0 to 20, and CprNr
// starts at 21.
#define QUAREL_SLOT_TEXT(Name, Off, Chars) {#Name, Off, (Chars) + 1},
#define QUAREL_SLOT_TEXT2(Name, Off1, Off2, Chars) {#Name, Off1, (Chars) + 1}, {#Name, Off2, (Chars) + 1},
#define QUAREL_SLOT_NUM(Name, Type, Off) {#Name, Off, sizeof(Type)},
#define QUAREL_SLOT_NUM2(Name, Type, Off1, Off2) {#Name, Off1, sizeof(Type)}, {#Name, Off2, sizeof(Type)},
#define QUAREL_SLOT_BOOL(Name, Off) {#Name, Off, 1},
#define QUAREL_SLOT_BOOL2(Name, Off1, Off2) {#Name, Off1, 1}, {#Name, Off2, 1},

// The slots follow the field list, not the offsets: CprNr's at 21 and 106 come before Navn's at 25
// and 110.
constexpr StamdataSlot kLayout[] = {
    QUAREL_STAMDATA_FELTER(QUAREL_SLOT_TEXT, QUAREL_SLOT_TEXT2, QUAREL_SLOT_NUM, QUAREL_SLOT_NUM2, QUAREL_SLOT_BOOL,
                           QUAREL_SLOT_BOOL2)};

#undef QUAREL_SLOT_TEXT
#undef QUAREL_SLOT_TEXT2
#undef QUAREL_SLOT_NUM
#undef QUAREL_SLOT_NUM2
#undef QUAREL_SLOT_BOOL
#undef QUAREL_SLOT_BOOL2

// These offsets repeat the field list and must change with it. Each is person 1's value, with
// person 2's right behind, so one swap of 4 or 2 bytes moves both.
constexpr std::size_t kSkatKomNr = 1629, kKommuneNr = 1636, kAutokomm = 1272, kAutoKomNy = 1640;

void ByttBytes(std::span<std::uint8_t> bytes, std::size_t a, std::size_t b, std::size_t n) noexcept {
  std::swap_ranges(bytes.begin() + static_cast<std::ptrdiff_t>(a), bytes.begin() + static_cast<std::ptrdiff_t>(a + n),
                   bytes.begin() + static_cast<std::ptrdiff_t>(b));
}

// A real date of 1900 to 2078.
bool GyldigDagNr(std::uint32_t dato, int& aar) {
  // Without this test the cast would drop the high word, and 65537 would be read as day 1.
  if (dato > 0xFFFF) return false;
  int dag = 0, maaned = 0;
  base::DayNoToDMY(static_cast<base::DayNo>(dato), dag, maaned, aar);
  return base::ValidDMY(dag, maaned, aar);
}

// A date of the accounting period that is not a valid day number becomes the default's day and month
// in the year of the liability date, or the default itself when that gives no valid date.
std::uint32_t KontrollerPeriodeDato(std::uint32_t dato, std::uint16_t skplDato, int dag, int maaned) {
  int aar = 0;
  if (GyldigDagNr(dato, aar)) return dato;
  // The second GyldigDagNr overwrites aar with the liability year: 15 March 2021 with 31 and 12
  // gives 31 December 2021.
  if (GyldigDagNr(skplDato, aar) && base::ValidDMY(dag, maaned, aar)) return base::DMYToDayNo(dag, maaned, aar);
  return base::DMYToDayNo(dag, maaned, 2014);
}

}  // namespace

std::span<const StamdataSlot> StamdataLayout() { return kLayout; }

StamdataRecType StamdataRecType::FraBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kSize)
    throw base::Exception("StamdataRecType: a record of " + std::to_string(bytes.size()) + " bytes, expected " +
                          std::to_string(kSize));
  StamdataRecType rec;
  std::copy(bytes.begin(), bytes.end(), rec.bytes_.begin());
  return rec;
}

void StamdataRecType::UdskiftFelter() noexcept {
  ByttBytes(bytes_, kSkatKomNr, kKommuneNr, 4);
  ByttBytes(bytes_, kAutokomm, kAutoKomNy, 2);
}

void StamdataRecType::ReparerFilForm() {
  if (!ErSkatKomNrSat()) {
    for (int p = 1; p <= 2; ++p) SetSkatKomNr(p, base::IndexToKomNr(SkatKom(p)));
    // Set so that a later read of the saved record keeps the numbers instead of deriving them
    // again.
    SetErSkatKomNrSat(true);
    std::fill_n(bytes_.begin() + kReserve, kReserveLaengde, std::uint8_t{0});
  }
  SetRegnskPerFra(KontrollerPeriodeDato(RegnskPerFra(), SkplStart(1), 1, 1));
  SetRegnskPerTil(KontrollerPeriodeDato(RegnskPerTil(), SkplSlut(1), 31, 12));
}

StamdataRecType StamdataRecType::LaesFilForm(std::span<const std::uint8_t> bytes) {
  StamdataRecType rec = FraBytes(bytes);
  // The repairs write SkatKomNr at 1629 as the file has it; the exchange then moves those bytes to
  // 1636, so the two calls cannot trade places.
  rec.ReparerFilForm();
  rec.UdskiftFelter();
  return rec;
}

std::array<std::uint8_t, StamdataRecType::kSize> StamdataRecType::FilForm() const {
  StamdataRecType copy = *this;
  copy.UdskiftFelter();
  return copy.bytes_;
}

bool StamdataRecType::PersonAfdoedSkiftetBo(int person) const {
  if (DodSkifte() != 1) return false;
  const int dod = DodPerson();
  if (person == 1) return dod == 2 || dod == 4;
  if (person == 2) return dod == 3 || dod == 4;
  return false;
}

// Code 4, both dead, counts for neither person here, while it counts for both in a divided estate.
bool StamdataRecType::PersonAfdoedUskiftetBo(int person) const {
  if (DodSkifte() != 2) return false;
  return (person == 1 && DodPerson() == 2) || (person == 2 && DodPerson() == 3);
}

namespace {

// Cuts at the last blank; the blank belongs to both parts.
std::pair<std::string, std::string> DelNavn(std::string_view navn) {
  const std::string kort = platform::utf8Truncate(navn, 80);
  const std::size_t blank = kort.rfind(' ');
  if (blank == std::string::npos) return {std::string(), kort};
  // "Anna Marie" gives "Anna " and " Marie".
  return {kort.substr(0, blank + 1), kort.substr(blank)};
}

}  // namespace

std::string StamdataRecType::Fornavn(std::string_view navn) { return DelNavn(navn).first; }
std::string StamdataRecType::Efternavn(std::string_view navn) { return DelNavn(navn).second; }

}  // namespace quarel::customer_data
