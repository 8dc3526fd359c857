#pragma once
// The master data record of a customer (block "STAMDATA"): 1,715 bytes, written raw. Accessors carry the
// field names under which the record's fields are exported; a per-person field takes the person 1 or 2.
// Texts are UTF-8 here and Windows-1252 in the record; day numbers are 16-bit.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "customer_data/fixed_record.h"

namespace quarel::customer_data {

// The fields in record order: TEXT(name, offset, characters), TEXT2(name, offset 1, offset 2,
// characters), NUM(name, type, offset), NUM2(name, type, offset 1, offset 2), BOOL(name, offset),
// BOOL2(name, offset 1, offset 2).
#define QUAREL_STAMDATA_FELTER(TEXT, TEXT2, NUM, NUM2, BOOL, BOOL2) \
  TEXT(KundeId, 0, 20)                                               \
  NUM2(CprNr, std::uint32_t, 21, 106)                                \
  TEXT2(Navn, 25, 110, 80)                                           \
  TEXT(OprOpr, 191, 3)                                               \
  NUM(OprDato, std::uint16_t, 195)                                   \
  TEXT(RetOpr, 197, 3)                                               \
  NUM(RetDato, std::uint16_t, 201)                                   \
  NUM(CivilSt, std::uint8_t, 203)                                    \
  BOOL(SamlevAegte, 204)                                             \
  BOOL(Nygift, 205)                                                  \
  BOOL(EnkeMK, 206)                                                  \
  NUM2(SkatKom, std::uint16_t, 207, 209)                             \
  TEXT2(Adresse1, 211, 535, 80)                                      \
  TEXT2(Adresse2, 292, 616, 80)                                      \
  TEXT2(Adresse3, 373, 697, 80)                                      \
  TEXT2(Adresse4, 454, 778, 80)                                      \
  NUM2(PostNr, std::int32_t, 859, 863)                               \
  TEXT2(PostBy, 867, 918, 50)                                        \
  TEXT2(SKommune, 969, 1020, 50)                                     \
  TEXT2(Tlf, 1071, 1112, 40)                                         \
  BOOL2(PensBer, 1153, 1154)                                         \
  BOOL2(Medlem, 1155, 1156)                                          \
  NUM2(IndUdMeldtDato, std::uint16_t, 1157, 1159)                    \
  BOOL2(SelvDef, 1161, 1162)                                         \
  NUM2(Pct1, double, 1163, 1187)                                     \
  NUM2(Pct2, double, 1171, 1195)                                     \
  NUM2(Pct3, double, 1179, 1203)                                     \
  NUM2(BegrPct, double, 1211, 1219)                                  \
  BOOL2(EndeligPct, 1227, 1228)                                      \
  NUM(DodPerson, std::uint8_t, 1229)                                 \
  NUM(DodSkifte, std::uint8_t, 1230)                                 \
  NUM(DodSamliv, std::uint8_t, 1231)                                 \
  BOOL(DodGift, 1232)                                                \
  NUM2(SkplStart, std::uint16_t, 1233, 1235)                         \
  NUM2(SkplSlut, std::uint16_t, 1237, 1239)                          \
  NUM(RegnskPerFra, std::uint32_t, 1241)                             \
  NUM(RegnskPerTil, std::uint32_t, 1245)                             \
  TEXT(StatusDag, 1249, 20)                                          \
  BOOL(SammeAdrSom1, 1270)                                           \
  BOOL(FBegrSkpl, 1271)                                              \
  BOOL2(Autokomm, 1272, 1273)                                        \
  TEXT(GlKundeID, 1274, 10)                                          \
  BOOL(GlCprID, 1285)                                                \
  NUM(GlIDcifre, std::uint8_t, 1286)                                 \
  BOOL2(Pgf48E, 1287, 1288)                                          \
  BOOL2(FEftLonForPens, 1289, 1290)                                  \
  NUM2(FEfterLevTilEP, std::uint8_t, 1291, 1292)                     \
  NUM(SkiftetBoArt, std::uint8_t, 1293)                              \
  NUM2(DoedDato, std::uint16_t, 1294, 1296)                          \
  NUM2(SkaeringsDato, std::uint16_t, 1298, 1300)                     \
  NUM(PersonSelskab, std::uint8_t, 1302)                             \
  TEXT(Revisor1Navn, 1303, 80)                                       \
  TEXT(Revisor2Navn, 1384, 80)                                       \
  TEXT(Revisor1Titel, 1465, 80)                                      \
  TEXT(Revisor2Titel, 1546, 80)                                      \
  NUM2(OmregningP14, std::uint8_t, 1627, 1628)                       \
  NUM2(SkatKomNr, std::uint16_t, 1629, 1631)                         \
  BOOL(ErSkatKomNrSat, 1633)                                         \
  BOOL2(BegrDelAarOmregning, 1634, 1635)                             \
  NUM2(KommuneNr, std::uint16_t, 1636, 1638)                         \
  BOOL2(AutoKomNy, 1640, 1641)                                       \
  NUM2(Pgf48EArt, std::uint8_t, 1642, 1643)                          \
  TEXT2(TastSelv, 1644, 1665, 20)                                    \
  NUM2(AntalBarn, std::uint8_t, 1686, 1687)                          \
  NUM2(KvartalerEnligForsoerger, std::uint8_t, 1688, 1689)

// The codes of CivilSt, DodPerson and DodSkifte by name.
enum class Civilstand : std::uint8_t { Gift = 1, Ugift = 2, Samboende = 3 };
enum class Afdoede : std::uint8_t { Ingen = 1, Person1 = 2, Person2 = 3, Begge = 4 };
enum class Boskifte : std::uint8_t { Skiftet = 1, Uskiftet = 2 };

class StamdataRecType : public FixedRecord<1715> {
 public:
  static constexpr std::size_t kReserve = 1690;  // 25 spare bytes to the end
  static constexpr std::size_t kReserveLaengde = 25;

#define QUAREL_SD_TEXT(Name, Off, Chars)                                                    \
  std::string Name() const { return GetShortString(Off, Chars); }                          \
  void Set##Name(std::string_view v) { SetShortString(Off, Chars, v); }
#define QUAREL_SD_TEXT2(Name, Off1, Off2, Chars)                                            \
  std::string Name(int p) const { return GetShortString(Pick(p, Off1, Off2), Chars); }     \
  void Set##Name(int p, std::string_view v) { SetShortString(Pick(p, Off1, Off2), Chars, v); }
#define QUAREL_SD_NUM(Name, Type, Off)                                                      \
  Type Name() const { return Get<Type>(Off); }                                             \
  void Set##Name(Type v) { Set<Type>(Off, v); }
#define QUAREL_SD_NUM2(Name, Type, Off1, Off2)                                              \
  Type Name(int p) const { return Get<Type>(Pick(p, Off1, Off2)); }                        \
  void Set##Name(int p, Type v) { Set<Type>(Pick(p, Off1, Off2), v); }
#define QUAREL_SD_BOOL(Name, Off)                                                           \
  bool Name() const { return Get<std::uint8_t>(Off) != 0; }                                \
  void Set##Name(bool v) { Set<std::uint8_t>(Off, v ? 1 : 0); }
#define QUAREL_SD_BOOL2(Name, Off1, Off2)                                                   \
  bool Name(int p) const { return Get<std::uint8_t>(Pick(p, Off1, Off2)) != 0; }           \
  void Set##Name(int p, bool v) { Set<std::uint8_t>(Pick(p, Off1, Off2), v ? 1 : 0); }

  QUAREL_STAMDATA_FELTER(QUAREL_SD_TEXT, QUAREL_SD_TEXT2, QUAREL_SD_NUM, QUAREL_SD_NUM2, QUAREL_SD_BOOL,
                         QUAREL_SD_BOOL2)

#undef QUAREL_SD_TEXT
#undef QUAREL_SD_TEXT2
#undef QUAREL_SD_NUM
#undef QUAREL_SD_NUM2
#undef QUAREL_SD_BOOL
#undef QUAREL_SD_BOOL2

  // The three codes by their names. A code that has no name reads as the value it is.
  Civilstand CivilStatus() const { return static_cast<Civilstand>(CivilSt()); }
  void SetCivilSt(Civilstand v) { SetCivilSt(static_cast<std::uint8_t>(v)); }
  Afdoede Afdoed() const { return static_cast<Afdoede>(DodPerson()); }
  void SetDodPerson(Afdoede v) { SetDodPerson(static_cast<std::uint8_t>(v)); }
  Boskifte Skifte() const { return static_cast<Boskifte>(DodSkifte()); }
  void SetDodSkifte(Boskifte v) { SetDodSkifte(static_cast<std::uint8_t>(v)); }
  // Married or cohabiting: person 2 is there.
  bool ToPersoner() const { return CivilStatus() == Civilstand::Gift || CivilStatus() == Civilstand::Samboende; }

  // The record's bytes exactly as given; a span of another length raises base::Exception.
  static StamdataRecType FraBytes(std::span<const std::uint8_t> bytes);

  // The record as it stands in the customer file differs from the record in memory in two places:
  // SkatKomNr (4 bytes at 1629) is exchanged with KommuneNr (1636), and Autokomm (2 bytes at 1272)
  // with AutoKomNy (1640). Applying the exchange twice gives back the record.
  void UdskiftFelter() noexcept;

  // The repairs of a record read from the file, on its file form (before the exchange): the
  // municipality numbers from the municipality indexes when they were never set, and an accounting
  // period that is not a valid date.
  void ReparerFilForm();

  // A record of the file into memory: repairs, then the exchange.
  static StamdataRecType LaesFilForm(std::span<const std::uint8_t> bytes);
  // The record as it is written to the file; this record is not changed.
  std::array<std::uint8_t, kSize> FilForm() const;

  void Nulstil() noexcept { Clear(); }

  // A person died and the estate was divided (DodSkifte 1; DodPerson 2 or 4 for person 1, 3 or 4 for
  // person 2); false for any other person.
  bool PersonAfdoedSkiftetBo(int person) const;
  // A person died and the estate is undivided (DodSkifte 2; DodPerson 2 for person 1, 3 for person 2).
  bool PersonAfdoedUskiftetBo(int person) const;

  // The name split at its last blank: the first part up to and including the blank, the second from
  // the blank to the end; without a blank the first part is empty. At most 80 characters are taken.
  static std::string Fornavn(std::string_view navn);
  static std::string Efternavn(std::string_view navn);

 private:
  static std::size_t Pick(int person, std::size_t off1, std::size_t off2) {
    if (person != 1 && person != 2) base::RaiseRunError(201);
    return person == 1 ? off1 : off2;
  }
};

// One slot of the layout (a per-person field gives two slots).
struct StamdataSlot {
  std::string_view navn;
  std::size_t offset;
  std::size_t laengde;
};

// Every slot of the record in the order of the field list above (for layout checks and the export).
std::span<const StamdataSlot> StamdataLayout();

}  // namespace quarel::customer_data
