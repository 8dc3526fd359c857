#pragma once
// The flat tax record: every tax-return value of the open customer at a fixed place, read and written
// by the input windows and the calculation by field code, by block or by position.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "customer_data/beloeb_blok.h"
#include "customer_data/felt_kode.h"
#include "customer_data/fixed_record.h"
#include "customer_data/skattepost_felter.h"

namespace quarel::customer_data {

class SkatRecType : public FixedRecord<32727> {
 public:
  // Header.
  static constexpr std::size_t kDataVersion = 80;     // unsigned 16-bit, 100 after a reset
  static constexpr std::size_t kTitel = 86;           // short string, 30 characters
  static constexpr std::size_t kTitelTegn = 30;
  static constexpr std::size_t kKommentar = 117;      // short string, 33 characters
  static constexpr std::size_t kKommentarTegn = 33;
  // Field area: 642 blocks of 48 bytes.
  static constexpr std::size_t kFeltOmraade = Blok::kFeltOmraade;
  static constexpr std::size_t kSidsteFeltByte = 31396;
  // The 4-byte word behind person 1's part-year amount of field 2088: 1 when the customer holds
  // foreign income.
  static constexpr std::size_t kUdlandMarkering = 17245;
  // Small-value area.
  static constexpr std::size_t kSmaaVaerdier = 31397;
  // Tail: per person four texts of 69 characters, then per person four of 40 characters.
  static constexpr std::size_t kTekst69 = 31625;
  static constexpr std::size_t kTekst40 = 32185;
  // The representative's name, two address lines (30 characters each) and telephone (8 characters).
  static constexpr std::size_t kReprNavn = 32513;
  static constexpr std::size_t kReprAdr1 = 32544;
  static constexpr std::size_t kReprAdr2 = 32575;
  static constexpr std::size_t kReprTlf = 32606;
  static constexpr std::size_t kReprTegn = 30;
  static constexpr std::size_t kReprTlfTegn = 8;
  static constexpr std::size_t kGemtDato = 32721;     // day number of the last save
  static constexpr std::size_t kGemtAf = 32723;       // initials, short string of 3 characters

  // Record offset of the cell (block, person, part): 581 + 48 b + 24 (p - 1) + 12 (k - 1).
  static std::size_t CelleAdresse(Blok blok, int person, int del) {
    CheckPersonDel(person, del);
    CheckBlok(blok);
    return blok.Offset() + CelleOffset(person, del);
  }

  // Amount blocks by block number (use SkatBlok("0200") for a constant) or by field code. The look-ups
  // are inlined where they are used, so that a literal code costs nothing when the program runs.
  [[gnu::always_inline]] BeloebBlok FeltBlok(Blok blok) {
    CheckBlok(blok);
    return BeloebBlok(std::span(bytes_).subspan(blok.Offset()).first<kBlok48>());
  }
  [[gnu::always_inline]] ConstBeloebBlok FeltBlok(Blok blok) const {
    CheckBlok(blok);
    return ConstBeloebBlok(std::span(bytes_).subspan(blok.Offset()).first<kBlok48>());
  }
  // A code without an amount block raises base::Exception.
  [[gnu::always_inline]] BeloebBlok FeltBlok(FeltKode kode) { return FeltBlok(BeloebBlokAf(kode)); }
  [[gnu::always_inline]] ConstBeloebBlok FeltBlok(FeltKode kode) const { return FeltBlok(BeloebBlokAf(kode)); }

  [[gnu::always_inline]] double Beloeb(Blok blok, int person, int del) const { return FeltBlok(blok).Beloeb(person, del); }
  [[gnu::always_inline]] void SetBeloeb(Blok blok, int person, int del, double v) { FeltBlok(blok).SetBeloeb(person, del, v); }
  [[gnu::always_inline]] double Beloeb(FeltKode kode, int person, int del) const { return FeltBlok(kode).Beloeb(person, del); }
  [[gnu::always_inline]] void SetBeloeb(FeltKode kode, int person, int del, double v) { FeltBlok(kode).SetBeloeb(person, del, v); }

  // The 4-byte word of a cell.
  std::uint32_t Ord(Blok blok, int person, int del) const { return FeltBlok(blok).Ord(person, del); }
  void SetOrd(Blok blok, int person, int del, std::uint32_t v) { FeltBlok(blok).SetOrd(person, del, v); }

  // Values of the small-value area by field code and person, plain (as the windows see them). Asking a
  // code for a kind it is not raises base::Exception.
  [[gnu::always_inline]] std::uint8_t JaNej(FeltKode kode, int person) const { return Byte(kode, FeltArt::JaNej, person); }
  void SetJaNej(FeltKode kode, int person, std::uint8_t v) { Set(Plads(kode, FeltArt::JaNej, person), v); }
  [[gnu::always_inline]] std::uint8_t Toggle(FeltKode kode, int person) const { return Byte(kode, FeltArt::Toggle, person); }
  void SetToggle(FeltKode kode, int person, std::uint8_t v) { Set(Plads(kode, FeltArt::Toggle, person), v); }
  std::uint8_t Tal(FeltKode kode, int person) const { return Byte(kode, FeltArt::Tal, person); }
  void SetTal(FeltKode kode, int person, std::uint8_t v) { Set(Plads(kode, FeltArt::Tal, person), v); }
  std::uint16_t Dato(FeltKode kode, int person) const {
    return Get<std::uint16_t>(Plads(kode, FeltArt::Dato, person));
  }
  void SetDato(FeltKode kode, int person, std::uint16_t v) { Set(Plads(kode, FeltArt::Dato, person), v); }

  // The text fields (9003, 9013, 9023, 9033, 9043): one 24-byte slot per person, 23 characters.
  static constexpr std::size_t kTekstFeltTegn = 23;
  std::string Tekst(FeltKode kode, int person) const {
    return GetShortString(Plads(kode, FeltArt::Tekst, person), kTekstFeltTegn);
  }
  void SetTekst(FeltKode kode, int person, std::string_view text) {
    SetShortString(Plads(kode, FeltArt::Tekst, person), kTekstFeltTegn, text);
  }

  std::uint16_t DataVersion() const { return Get<std::uint16_t>(kDataVersion); }
  void SetDataVersion(std::uint16_t v) { Set(kDataVersion, v); }
  std::string Titel() const { return GetShortString(kTitel, kTitelTegn); }
  void SetTitel(std::string_view text) { SetShortString(kTitel, kTitelTegn, text); }
  std::string Kommentar() const { return GetShortString(kKommentar, kKommentarTegn); }
  void SetKommentar(std::string_view text) { SetShortString(kKommentar, kKommentarTegn, text); }
  std::uint16_t GemtDato() const { return Get<std::uint16_t>(kGemtDato); }
  void SetGemtDato(std::uint16_t dayNo) { Set(kGemtDato, dayNo); }
  std::string GemtAf() const { return GetShortString(kGemtAf, 3); }
  void SetGemtAf(std::string_view initials) { SetShortString(kGemtAf, 3, initials); }

  // The four tail texts of a person, item 1 to 4.
  std::string Tekst69(int person, int item) const { return GetShortString(Tekst69Offset(person, item), 69); }
  void SetTekst69(int person, int item, std::string_view t) { SetShortString(Tekst69Offset(person, item), 69, t); }
  std::string Tekst40(int person, int item) const { return GetShortString(Tekst40Offset(person, item), 40); }
  void SetTekst40(int person, int item, std::string_view t) { SetShortString(Tekst40Offset(person, item), 40, t); }

  std::string ReprNavn() const { return GetShortString(kReprNavn, kReprTegn); }
  void SetReprNavn(std::string_view t) { SetShortString(kReprNavn, kReprTegn, t); }
  std::string ReprAdr1() const { return GetShortString(kReprAdr1, kReprTegn); }
  void SetReprAdr1(std::string_view t) { SetShortString(kReprAdr1, kReprTegn, t); }
  std::string ReprAdr2() const { return GetShortString(kReprAdr2, kReprTegn); }
  void SetReprAdr2(std::string_view t) { SetShortString(kReprAdr2, kReprTegn, t); }
  std::string ReprTlf() const { return GetShortString(kReprTlf, kReprTlfTegn); }
  void SetReprTlf(std::string_view t) { SetShortString(kReprTlf, kReprTlfTegn, t); }

  // Record offset of the person's value of a field of the given kind.
  [[gnu::always_inline]] static std::size_t Plads(FeltKode kode, FeltArt art, int person) {
    if (person != 1 && person != 2) base::RaiseRunError(201);
    const SkattePostFelt felt = FindArt(kode, art);
    const std::size_t i = static_cast<std::size_t>(person - 1);
    switch (art) {
      case FeltArt::Beloeb: return felt.offset + 24 * i;
      case FeltArt::Dato: return felt.offset + 2 * i;
      case FeltArt::Tekst: return felt.offset + 24 * i;
      default: return felt.offset + i;
    }
  }
  [[gnu::always_inline]] static Blok BeloebBlokAf(FeltKode kode) { return FindArt(kode, FeltArt::Beloeb).FeltBlok(); }
  // The same by field number (0 to 9999).
  [[gnu::always_inline]] static Blok BeloebBlokAf(int feltNr) {
    const SkattePostFelt* felt = SkattePostFeltAf(feltNr);
    if (felt == nullptr || felt->art != FeltArt::Beloeb) IkkeFeltAfArt(FeltKode(feltNr), FeltArt::Beloeb);
    return felt->FeltBlok();
  }

 private:
  [[gnu::always_inline]] static SkattePostFelt FindArt(FeltKode kode, FeltArt art) {
    const SkattePostFelt* felt = SkattePostFeltAf(kode);
    if (felt == nullptr || felt->art != art) IkkeFeltAfArt(kode, art);
    return *felt;
  }
  // Raises base::Exception naming the code and the kind it is not.
  [[noreturn]] static void IkkeFeltAfArt(FeltKode kode, FeltArt art);
  [[gnu::always_inline]] std::uint8_t Byte(FeltKode kode, FeltArt art, int person) const {
    return Get<std::uint8_t>(Plads(kode, art, person));
  }
  static void CheckBlok(Blok blok) {
    if (blok.nr >= Blok::kAntal) base::RaiseRunError(201);
  }
  static std::size_t Tekst69Offset(int person, int item);
  static std::size_t Tekst40Offset(int person, int item);
};

static_assert(SkatRecType::kSize == 32727);
static_assert(SkatRecType::kReprTlf + SkatRecType::kReprTlfTegn + 1 == 32615);
static_assert(Blok{641}.Offset() + Blok::kStoerrelse - 1 == SkatRecType::kSidsteFeltByte);

}  // namespace quarel::customer_data
