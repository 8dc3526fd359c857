#pragma once
// The flat tax records of the income years 2013 and 2012, which the year conversion fills from an old
// customer file and converts into the 2014 record. Each year's exchange holds its own set of field
// codes; the record is laid out from it as the 2014 record is: the header with the customer comment,
// one 48-byte block per amount or text field in exchange order from offset 581, one pair of values per
// other field after them, then the persons' text lines and the representative's texts. Only the
// conversion reads these records.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "customer_data/beloeb_blok.h"
#include "customer_data/felt_kode.h"
#include "customer_data/skattepost_felter.h"

namespace quarel::customer_data {
class TSIndObj;
}

namespace quarel::conversion {

using customer_data::FeltArt;
using customer_data::FeltKode;

// The codes that 2014 added to the return (the 2013 return lacks them).
inline constexpr FeltKode kFelterFra2014[] = {"0363", "0465", "0497", "0948", "0960", "1164", "2330", "2331",
                                              "4810", "4811", "4830", "4831", "1948", "1960", "2948"};
// The codes that 2013 added (the 2012 return lacks them).
inline constexpr FeltKode kFelterFra2013[] = {"0347", "0482", "0762", "0769", "2010", "2100", "2290",
                                              "2470", "2782", "8411", "8460", "8485", "9411", "9460",
                                              "9485", "1782", "2119", "2120", "2121"};
// The fields that 2013 and 2014 keep as field objects only, but 2012 also in its flat record; all amounts
// but the yes/no field 2114.
inline constexpr FeltKode kKunSkattePost2012[] = {
    "0241", "0283", "0302", "0427", "0586", "0638", "0919", "0923", "1341", "1357", "1638", "2114",
    "2357", "2638", "3357", "3638", "4357", "4638", "5357", "5638", "6204", "6357", "7204", "7357",
    "8334", "8336", "8357", "9144", "9161", "9301", "9307", "9310", "9311", "9357", "9372"};

// One place of a year's flat record: an amount or text block (48 bytes), or the person pair of another
// field (a byte each, or a day number each for a date).
struct TidligerePlads {
  FeltKode kode;
  FeltArt art;
  std::uint16_t offset;
};

// The exchange of a year and the record layout made from it.
class AarsLayout {
 public:
  // felter in exchange order; a code that stands twice keeps the place of its first row.
  AarsLayout(std::uint16_t aar, const std::vector<std::pair<FeltKode, FeltArt>>& felter);

  std::uint16_t Aar() const { return aar_; }
  // The exchange in its order, every row with its place.
  const std::vector<TidligerePlads>& Udveksling() const { return udveksling_; }
  // The place of a code; nil when the year's record does not hold it.
  const TidligerePlads* Find(FeltKode kode) const;
  std::size_t Stoerrelse() const { return stoerrelse_; }

  static constexpr std::size_t kKommentar = 117;  // short string, 33 characters
  static constexpr std::size_t kKommentarTegn = 33;
  static constexpr std::size_t kFeltOmraade = 581;
  std::size_t Tekst69() const { return tekst69_; }
  std::size_t Tekst40() const { return tekst40_; }
  std::size_t Repr() const { return repr_; }

 private:
  std::uint16_t aar_;
  std::vector<TidligerePlads> udveksling_;
  std::map<FeltKode, TidligerePlads> pladser_;
  std::size_t tekst69_ = 0;
  std::size_t tekst40_ = 0;
  std::size_t repr_ = 0;
  std::size_t stoerrelse_ = 0;
};

// The exchanges of 2013 (the 2014 exchange less kFelterFra2014) and 2012 (that of 2013 less
// kFelterFra2013, with kKunSkattePost2012 after it).
const AarsLayout& Layout2013();
const AarsLayout& Layout2012();

// A flat tax record of an earlier year, all zero when made. Values are plain, as in the 2014 record.
// Asking for a code the year does not hold, or for it as another kind, raises base::Exception.
class TidligereSkatRec {
 public:
  explicit TidligereSkatRec(const AarsLayout& layout);

  const AarsLayout& Layout() const { return *layout_; }
  std::uint16_t Aar() const { return layout_->Aar(); }
  std::span<std::uint8_t> Bytes() { return bytes_; }
  std::span<const std::uint8_t> Bytes() const { return bytes_; }

  bool HarFelt(FeltKode kode) const { return layout_->Find(kode) != nullptr; }
  customer_data::BeloebBlok FeltBlok(FeltKode kode);
  customer_data::ConstBeloebBlok FeltBlok(FeltKode kode) const;
  double Beloeb(FeltKode kode, int person, int del) const { return FeltBlok(kode).Beloeb(person, del); }
  void SetBeloeb(FeltKode kode, int person, int del, double v) { FeltBlok(kode).SetBeloeb(person, del, v); }

  std::uint8_t JaNej(FeltKode kode, int person) const { return bytes_[Plads(kode, FeltArt::JaNej, person)]; }
  void SetJaNej(FeltKode kode, int person, std::uint8_t v) { bytes_[Plads(kode, FeltArt::JaNej, person)] = v; }
  std::uint8_t Toggle(FeltKode kode, int person) const { return bytes_[Plads(kode, FeltArt::Toggle, person)]; }
  void SetToggle(FeltKode kode, int person, std::uint8_t v) { bytes_[Plads(kode, FeltArt::Toggle, person)] = v; }
  std::uint8_t Tal(FeltKode kode, int person) const { return bytes_[Plads(kode, FeltArt::Tal, person)]; }
  void SetTal(FeltKode kode, int person, std::uint8_t v) { bytes_[Plads(kode, FeltArt::Tal, person)] = v; }
  std::uint16_t Dato(FeltKode kode, int person) const;
  void SetDato(FeltKode kode, int person, std::uint16_t v);
  // The text fields, 23 characters a person.
  std::string Tekst(FeltKode kode, int person) const;
  void SetTekst(FeltKode kode, int person, std::string_view tekst);

  std::string Kommentar() const { return LaesTekst(AarsLayout::kKommentar, AarsLayout::kKommentarTegn); }
  void SetKommentar(std::string_view t) { SkrivTekst(AarsLayout::kKommentar, AarsLayout::kKommentarTegn, t); }
  // The person's four text lines (item 1 to 4) and their short forms.
  std::string Tekst69(int person, int item) const { return LaesTekst(LinjeOffset(layout_->Tekst69(), 70, person, item), 69); }
  void SetTekst69(int person, int item, std::string_view t) { SkrivTekst(LinjeOffset(layout_->Tekst69(), 70, person, item), 69, t); }
  std::string Tekst40(int person, int item) const { return LaesTekst(LinjeOffset(layout_->Tekst40(), 41, person, item), 40); }
  void SetTekst40(int person, int item, std::string_view t) { SkrivTekst(LinjeOffset(layout_->Tekst40(), 41, person, item), 40, t); }
  // The representative: name and two address lines of 30 characters, telephone of 8.
  std::string ReprNavn() const { return LaesTekst(layout_->Repr(), 30); }
  void SetReprNavn(std::string_view t) { SkrivTekst(layout_->Repr(), 30, t); }
  std::string ReprAdr1() const { return LaesTekst(layout_->Repr() + 31, 30); }
  void SetReprAdr1(std::string_view t) { SkrivTekst(layout_->Repr() + 31, 30, t); }
  std::string ReprAdr2() const { return LaesTekst(layout_->Repr() + 62, 30); }
  void SetReprAdr2(std::string_view t) { SkrivTekst(layout_->Repr() + 62, 30, t); }
  std::string ReprTlf() const { return LaesTekst(layout_->Repr() + 93, 8); }
  void SetReprTlf(std::string_view t) { SkrivTekst(layout_->Repr() + 93, 8, t); }

  // The foreign-income mark: the 4-byte word behind person 1's part-year amount of field 2088.
  std::uint32_t UdlandMarkering() const { return FeltBlok("2088").Ord(1, 1); }
  void SetUdlandMarkering(std::uint32_t v) { FeltBlok("2088").SetOrd(1, 1, v); }

  // The exchange of the year: the field objects into the record, by the year's exchange in its order.
  // A field that the objects lack is added first as the year's load adds a field of a later block
  // version (an amount zero, a yes/no no, a toggle and a small number 0 in the record, a text empty).
  void GemFelter(customer_data::TSIndObj& ind);

 private:
  std::size_t Plads(FeltKode kode, FeltArt art, int person) const;
  static std::size_t LinjeOffset(std::size_t start, std::size_t bredde, int person, int item);
  std::string LaesTekst(std::size_t offset, std::size_t maxTegn) const;
  void SkrivTekst(std::size_t offset, std::size_t maxTegn, std::string_view t);

  const AarsLayout* layout_;
  std::vector<std::uint8_t> bytes_;
};

class SkatRecType2013 : public TidligereSkatRec {
 public:
  SkatRecType2013() : TidligereSkatRec(Layout2013()) {}
};

class SkatRecType2012 : public TidligereSkatRec {
 public:
  SkatRecType2012() : TidligereSkatRec(Layout2012()) {}
};

}  // namespace quarel::conversion
