#pragma once
// The built-in table of the countries whose double-taxation treaties the foreign-income relief handles:
// number, code, Danish name, relief methods, treaty withholding rates, pension and matching-credit codes.
// It comes in three variants: plain (50 entries), with France (51) and split (61), where eleven countries
// have a credit entry and an exemption entry each. Positions are counted from 1 in the variant.

#include <cstdint>
#include <string>
#include <vector>

namespace quarel::tax_calc {

// Every column of an entry but number, code and name.
struct LandOplysninger {
  std::uint8_t Metode = 0;       // relief for income: 4 exemption (new rules), 5 exemption (old), 6 credit
  std::uint8_t EjdMetode = 0;    // relief for property: 0 none, 5 exemption (old rules), 6 credit
  std::uint8_t UdbytteSats = 0;  // treaty withholding rates in whole per cent, 100 = no treaty limit
  std::uint8_t RenteSats = 0;
  std::uint8_t RoyaltySats = 0;
  std::uint8_t PensInfoPrivat = 0;  // pension codes 0..3; 3 = special rules, may not be entered
  std::uint8_t PensInfoSocial = 0;
  std::uint8_t PensInfoOffentlig = 0;
  std::uint8_t MatchUdbytte = 0;  // matching-credit codes 0..3
  std::uint8_t MatchRente = 0;
  std::uint8_t MatchRoyalty = 0;

  bool operator==(const LandOplysninger&) const = default;
};

struct LandRec : LandOplysninger {
  std::uint8_t Nr = 0;  // country number 1..65; 1 is "Ikke oplyst"
  std::string Kode;     // at most 2 characters, two blanks when the country has none
  std::string Navn;     // at most 25 characters

  bool operator==(const LandRec&) const = default;
};

// The variant's entries in table order. With both flags the table has 62 entries, of which the lookups
// read only the first 51.
std::vector<LandRec> ByggLandeTabel(bool medFrankrig, bool medDeling);

// The position of a country number in the variant (the last one when it occurs twice), 0 when absent.
std::uint8_t LandNummer(bool medFrankrig, bool medDeling, int nr);
// The number of the entry at a position of the variant, 0 for a position outside the variant.
std::uint8_t LandNrVedPosition(bool medFrankrig, bool medDeling, int position);

// Number and name of the entry at a position of the split, plain and France variant; both outputs stay
// as they were for a position outside the variant.
void LandNavn(int position, std::uint8_t& nr, std::string& navn);
void LandNavnSimpel(int position, std::uint8_t& nr, std::string& navn);
void LandNavnVariant(int position, std::uint8_t& nr, std::string& navn);

// The two-letter code of a country number (split variant), two blanks when absent.
std::string LandKode(int nr);

// The treaty rates of a country number (split variant); sats stays as it was when the number is absent.
void LandUdbytteSats(int nr, std::int32_t& sats);
void LandRenteSats(int nr, std::int32_t& sats);
void LandRoyaltySats(int nr, std::int32_t& sats);

// Copies the columns of the country's entry (searching as LandNummer does) into ud. Without alleSatser
// the rates that the user chooses among several treaty rates are not delivered and ud keeps them: the
// dividend rate of countries 8 and 14, the interest rate of country 20 and the royalty rate of country
// 47. ud stays as it was when the number is absent. The answer is always false.
bool HentLandOplysninger(bool medFrankrig, bool medDeling, int nr, bool alleSatser, LandOplysninger& ud);

// Finds a country by name for the importers: the first min(20, length) characters of navn, upper-cased,
// against as many characters of each name of the split variant. Found: true, the outputs from the entry
// and navn replaced by the entry's name cut to 20 characters. Not found: false, every output 0 and navn
// empty.
bool FindLandVedNavn(std::uint8_t& nr, std::string& navn, std::uint8_t& metode, std::uint8_t& ejdMetode,
                     std::uint8_t& udbytteSats, std::uint8_t& renteSats, std::uint8_t& royaltySats);

// The relief kind of a foreign-income component for a relief method: 4 -> 1, 5 -> 2, 6 -> 3; 0 otherwise.
std::uint8_t LempelsesArt(std::uint8_t metode);

// The country fields of a foreign-income country component.
struct LandKomponent {
  std::int32_t LandId = 0;
  std::string Land;  // at most 40 characters
  std::uint8_t IndkLempelse = 0;  // 0 none, 1 exemption (new rules), 2 exemption (old rules), 3 credit
  std::int32_t MxUdbtt = 0;
  std::int32_t MxRntIndtgtr = 0;
  std::int32_t MxRlty = 0;
  std::uint8_t PensInfoPrivat = 0;
  std::uint8_t PensInfoSocial = 0;
  std::uint8_t PensInfoOffentlig = 0;

  bool operator==(const LandKomponent&) const = default;
};

// Refreshes a component from its country number: "Ikke oplyst" (1) changes nothing; a number outside
// 1..65 only sets the relief kind to credit; otherwise name, rates (without the user-chosen ones) and
// pension codes come from the split variant and the relief kind from its method.
void OpdaterUdlandKomponent(LandKomponent& komponent);

// For the input windows: appends the names of the plain variant (positions 1..50), or of the split
// variant (1..61).
void FyldLandeListe(std::vector<std::string>& liste, bool deling);
// Appends "Ingen", "Exemption (ny)", "Exemption (gl)", "Credit".
void FyldLempelsesMetoder(std::vector<std::string>& liste);
// The 0-based list index of a country number (LandNummer - 1), 0 when absent.
int LandListeIndeks(bool deling, int nr);
// A 1-based code as a 0-based list index; 0 for 0.
int KodeTilListeIndeks(int kode);
// EjdMetode of a country (variant without France); 0 when absent.
std::uint8_t LandLempelsesMetode(int nr, bool deling);
// The help context of a country number; 40000 for a number without one.
int UdlandFeltHjaelp(int nr);

}  // namespace quarel::tax_calc
