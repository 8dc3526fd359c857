/*
 * Puts a tax-return record back to its starting values, whole or for chosen persons and columns,
 * and offers small helpers for dates and texts. NulstilKundeData leads the reset: it renews the
 * header when everything is chosen, sends each chosen person and column through
 * NulstilPersonKolonne, and finally clears the customer block, if there is one, and refills it
 * from the finished record. Fields with a code are set through that code, while areas without one
 * are written by byte offset, so the offsets must agree with the record layout.
 */
#include "tax_calc/results/record_reset.h"

#include <algorithm>
#include <array>

#include "customer_data/skat_rec.h"
#include "platform/codec.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {
namespace {

using customer_data::Blok;
using customer_data::FeltKode;
using customer_data::SkatRecType;

// Header places.
constexpr std::size_t LedendeOmraade = 0, LedendeBytes = 80;
constexpr std::size_t NaesteVaerdi = 82;
constexpr std::size_t LangTekst = 151, LangTekstBytes = 201;  // length byte and 200 characters
// The long text ends at byte 351, so the two values fill 352 to 355, right up to the flags at 356.
constexpr std::size_t PersonVaerdi = 352;                     // 16-bit per person
// Person 1 has bytes 356 to 360 and person 2 has 361 to 365, just before FlagPar1.
constexpr std::size_t PersonFlag = 356, PersonFlagAntal = 5;  // per person
constexpr std::size_t FlagPar1 = 366, EnkeltBytes = 368, FlagPar2 = 379;
constexpr std::size_t SidsteHovedomraade = 381, SidsteHovedBytes = 200;
// Tail areas: the representative's four texts (SkatRecType::kReprNavn on), then calculation data.
constexpr std::size_t Haleomraade1 = 32513, Haleomraade1Bytes = 102;
constexpr std::size_t Haleomraade2 = 32615, Haleomraade2Bytes = 100;
// Unnamed per-person entries of the small-value area: a pair of values (person 1, person 2) each.
constexpr std::size_t EfterFelt1782 = 31439, EfterFelt1782Antal = 20;
constexpr std::size_t EfterFelt0782 = 31493, EfterFelt0782Antal = 10;
constexpr std::size_t EfterFelt1960 = 31521, EfterFelt1960Antal = 10;
constexpr std::size_t EfterFelt0366 = 31545, EfterFelt0366Antal = 20;  // 16-bit values

constexpr std::array<FeltKode, 5> TekstFelter = {"9003", "9013", "9023", "9033", "9043"};

constexpr std::array<FeltKode, 12> JaNejNul = {"0142", "0155", "0343", "2102", "2106", "2108",
                                               "2109", "2117", "T201", "T207", "T311", "T210"};
constexpr std::array<FeltKode, 3> JaNejEt = {"2107", "2113", "2116"};
constexpr std::array<FeltKode, 4> TalNul = {"0340", "1948", "2948", "1960"};

// Starting value of toggle 0184. NulstilIkkeRelevanteFelter clears both of its field groups for
// this value.
constexpr std::uint8_t PersonskatteloveOrdning = 3;

bool ErTekstBlok(Blok blok) {
  // The lookup result is used without a check, so every code in TekstFelter must exist in the
  // field table.
  return std::any_of(TekstFelter.begin(), TekstFelter.end(),
                     [&](FeltKode kode) { return customer_data::FindSkattePostFelt(kode)->FeltBlok() == blok; });
}

// The range must lie inside the record.
void Nul(SkatRecType& rec, std::size_t offset, std::size_t antal) {
  const auto bytes = rec.Bytes().subspan(offset, antal);
  std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
}

// Byte entries of a pair area: entry i of person p.
void NulParBytes(SkatRecType& rec, std::size_t start, std::size_t antal, int person) {
  // The persons alternate byte by byte: from start 31439, entry 3 of person 2 is at 31439 + 6 + 1
  // = 31446.
  for (std::size_t i = 0; i < antal; ++i) rec.Set<std::uint8_t>(start + 2 * i + static_cast<std::size_t>(person - 1), 0);
}

void NulstilHoved(SkatRecType& rec, std::string_view titel) {
  Nul(rec, LedendeOmraade, LedendeBytes);
  rec.SetDataVersion(100);
  rec.Set<std::uint32_t>(NaesteVaerdi, 0);
  rec.SetTitel(platform::utf8Truncate(titel, SkatRecType::kTitelTegn));
  rec.SetKommentar("");
  Nul(rec, LangTekst, LangTekstBytes);
  rec.Set<std::uint8_t>(FlagPar1, 1);
  rec.Set<std::uint8_t>(FlagPar1 + 1, 1);
  Nul(rec, EnkeltBytes, 3);
  rec.Set<std::uint8_t>(FlagPar2, 1);
  rec.Set<std::uint8_t>(FlagPar2 + 1, 1);
  Nul(rec, SidsteHovedomraade, SidsteHovedBytes);
  Nul(rec, Haleomraade1, Haleomraade1Bytes);
  Nul(rec, Haleomraade2, Haleomraade2Bytes);
}

// 0 chooses both, 1 or 2 that one, any other value both.
std::pair<int, int> Interval(std::uint8_t valg) {
  if (valg == 1 || valg == 2) return {valg, valg};
  return {1, 2};
}

base::DayNo FoersteJanuar() {
  return static_cast<base::DayNo>(base::StrToDayNo("0101" + std::string(IndkomstAarTekst)));
}

}  // namespace

void NulstilBeloebCelle(int person, int kolonne, customer_data::BeloebBlok blok) { blok.NulstilCelle(person, kolonne); }

// Only the amount cells depend on the column. Texts, answers, toggles, numbers and the date are
// held per person, so resetting a single column resets these too, and a run over both columns sets
// them twice to the same values.
void NulstilPersonKolonne(int person, int kolonne, bool nyBeregningstype, SkatRecType& rec) {
  // Comes before any write, because the offsets below are computed from person with no check of
  // their own.
  customer_data::CheckPersonDel(person, kolonne);
  const auto p = static_cast<std::size_t>(person - 1);
  for (std::uint16_t nr = 0; nr < Blok::kAntal; ++nr) {
    const Blok blok{nr};
    // Text blocks have no amount cells; clearing one as if it had could overwrite part of a text.
    // They are emptied just below instead.
    if (!ErTekstBlok(blok)) NulstilBeloebCelle(person, kolonne, rec.FeltBlok(blok));
  }
  // A text block holds a text per person: its length byte makes it empty.
  for (FeltKode kode : TekstFelter) rec.Set<std::uint8_t>(SkatRecType::Plads(kode, customer_data::FeltArt::Tekst, person), 0);

  for (FeltKode kode : JaNejNul) rec.SetJaNej(kode, person, 0);
  for (FeltKode kode : JaNejEt) rec.SetJaNej(kode, person, 1);
  NulParBytes(rec, EfterFelt1782, EfterFelt1782Antal, person);

  rec.SetToggle("0782", person, 0);
  rec.SetToggle("0184", person, PersonskatteloveOrdning);
  rec.SetToggle("2902", person, 1);
  rec.SetToggle("2903", person, 0);
  const std::uint8_t type = rec.Toggle("2901", person);
  // A valid calculation type survives the reset unless a new one is asked for; any other value is
  // replaced.
  if (nyBeregningstype || (type != Slutskat && type != Forskudsskat)) rec.SetToggle("2901", person, LaesBeregningstype());
  NulParBytes(rec, EfterFelt0782, EfterFelt0782Antal, person);

  for (FeltKode kode : TalNul) rec.SetTal(kode, person, 0);
  NulParBytes(rec, EfterFelt1960, EfterFelt1960Antal, person);

  rec.SetDato("0366", person, FoersteJanuar());
  // These are 16-bit values, so an entry takes four bytes, two per person: entry 3 of person 2 is
  // at 31545 + 12 + 2 = 31559.
  for (std::size_t i = 0; i < EfterFelt0366Antal; ++i) rec.Set<std::uint16_t>(EfterFelt0366 + 4 * i + 2 * p, 0);
}

void NulstilKundeData(std::uint8_t personer, std::uint8_t kolonner, bool nyBeregningstype, SkatRecType& rec,
                      std::string_view titel, SkatteKundeBlok* kunde) {
  const auto [foersteP, sidsteP] = Interval(personer);
  const auto [foersteK, sidsteK] = Interval(kolonner);
  // Needs an exact 0 in both. A value such as 3 also chooses both persons or columns in Interval,
  // but leaves the header alone.
  if (personer == 0 && kolonner == 0) NulstilHoved(rec, titel);

  for (int p = foersteP; p <= sidsteP; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    rec.Set<std::int16_t>(PersonVaerdi + 2 * i, 0);
    for (std::size_t f = 0; f < PersonFlagAntal; ++f) rec.Set<std::uint8_t>(PersonFlag + PersonFlagAntal * i + f, 1);
    for (int k = foersteK; k <= sidsteK; ++k) NulstilPersonKolonne(p, k, nyBeregningstype, rec);
    for (int item = 1; item <= 4; ++item) {
      rec.SetTekst69(p, item, "");
      rec.SetTekst40(p, item, "");
    }
  }

  if (kunde == nullptr) return;
  // Depends on personer alone, so it also runs when a single column is chosen.
  if (personer == 0) kunde->NulstilBlok(0, 0, true);
  for (int p = foersteP; p <= sidsteP; ++p)
    for (int k = foersteK; k <= sidsteK; ++k) kunde->NulstilKunde(p, k, false);
  // Has to come last: the record is now complete, and the clearing above would wipe out what is
  // fetched here.
  kunde->HentFraSkattePost(rec);
}

// Goes by the person's toggle 0184: 1 clears the first group, 2 the second, 3 both, and any other
// value nothing. Both columns are cleared.
void NulstilIkkeRelevanteFelter(SkatRecType& rec, int person) {
  static constexpr std::array<FeltKode, 5> Virksomhedsordning = {"0205", "0226", "0227", "0440", "0445"};
  static constexpr std::array<FeltKode, 4> Kapitalafkast = {"0431", "0432", "0434", "0280"};
  const auto nulstil = [&](const auto& felter) {
    for (FeltKode kode : felter) {
      NulstilBeloebCelle(person, 1, rec.FeltBlok(kode));
      NulstilBeloebCelle(person, 2, rec.FeltBlok(kode));
    }
  };
  const std::uint8_t ordning = rec.Toggle("0184", person);
  if (ordning == 1 || ordning == 3) nulstil(Virksomhedsordning);
  if (ordning == 2 || ordning == 3) nulstil(Kapitalafkast);
}

// Returns true only when the date was changed. A missing date, or one already in the income year,
// is left as it is.
bool FlytDatoTilIndkomstAar(base::DayNo& dato) {
  if (dato == base::kNoDayNo) return false;
  int dag = 0, maaned = 0, aar = 0;
  base::DayNoToDMY(dato, dag, maaned, aar);
  if (aar == IndkomstAar) return false;
  // 29 February has no place in a year that is not a leap year; the last day of February takes it.
  if (!base::ValidDMY(dag, maaned, IndkomstAar)) dag = 28;
  dato = base::DMYToDayNo(dag, maaned, IndkomstAar);
  return true;
}

std::string ErstatTekst(std::string_view navn, std::string_view data, std::string_view s) {
  // An empty search text is found at every position without moving forward, so the loop would
  // never end.
  if (navn.empty()) return std::string(s);
  std::string resultat;
  std::size_t fra = 0;
  for (std::size_t pos = s.find(navn); pos != std::string_view::npos; pos = s.find(navn, fra)) {
    resultat.append(s.substr(fra, pos - fra));
    resultat.append(data);
    // The search goes on after the match in s and never looks at inserted text, so data may
    // contain navn: replacing "a" by "aa" in "bab" gives "baab".
    fra = pos + navn.size();
  }
  resultat.append(s.substr(fra));
  return resultat;
}

std::string VenstreTekst(std::string_view s, int antal) {
  // A negative count becomes 0; converted directly to an unsigned type it would turn into a huge
  // length.
  return platform::utf8Truncate(s, static_cast<std::size_t>(std::max(antal, 0)));
}

std::string HoejreTekst(std::string_view s, int antal) {
  const std::u32string tegn = platform::utf8ToCodePoints(s);
  // Counts code points, not bytes, and is capped at the text's length so that the subtraction
  // below cannot wrap. The last 2 of "æøå" are "øå", and asking for 5 gives the whole text.
  const std::size_t n = std::min(tegn.size(), static_cast<std::size_t>(std::max(antal, 0)));
  return platform::codePointsToUtf8(std::u32string_view(tegn).substr(tegn.size() - n));
}

}  // namespace quarel::tax_calc
