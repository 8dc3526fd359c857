/*
 * Checks what a reset of the tax record clears, what it sets to a default and what it leaves
 * alone, together with the small date and text helpers. The fixture fills the record with one
 * pattern byte, so after NulstilKundeData each byte shows whether it was written. A recording
 * customer block logs the calls made to it, which pins down their order as well as their
 * arguments. The calculation type depends on a saved setting, so the fixture stores that before
 * any reset runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "customer_data/skat_rec.h"
#include "support/isolated_folders.h"
#include "tax_calc/results/record_reset.h"
#include "tax_calc/tables/calc_type.h"

namespace quarel::tax_calc {
namespace {

using customer_data::Blok;
using customer_data::SkatRecType;

// The pattern differs from the defaults a reset writes, such as 0, 1 and 3, and it is no
// calculation type, so an untouched toggle 2901 counts as invalid.
constexpr std::uint8_t Moenster = 0xAB;
// The blocks of these fields hold text, so they are checked by reading an empty text and not by
// looking for zero bytes.
constexpr const char* TekstFelter[] = {"9003", "9013", "9023", "9033", "9043"};

// The customer's tax block: records what it was asked to do.
class Kundeblok final : public SkatteKundeBlok {
 public:
  // Person and column are written as two digits without a space, so a full reset with 0 and 0 is
  // logged as "blok 00 fuld".
  void NulstilBlok(int person, int kolonne, bool fuld) override {
    kald.push_back("blok " + std::to_string(person) + std::to_string(kolonne) + (fuld ? " fuld" : ""));
  }
  void NulstilKunde(int person, int kolonne, bool fuld) override {
    kald.push_back("kunde " + std::to_string(person) + std::to_string(kolonne) + (fuld ? " fuld" : ""));
  }
  void HentFraSkattePost(const SkatRecType& rec) override { kald.push_back("hent " + rec.Titel()); }
  std::vector<std::string> kald;
};

// A record whose every byte is the pattern, so that what a reset leaves alone shows.
class Nulstilling : public ::testing::Test {
 protected:
  Nulstilling() {
    // The saved type is what a reset falls back on when the record holds no valid one, as with the
    // pattern below.
    GemBeregningstype(Slutskat);
    const auto bytes = rec->Bytes();
    std::fill(bytes.begin(), bytes.end(), Moenster);
  }
  std::uint8_t Byte(std::size_t offset) const { return rec->Get<std::uint8_t>(offset); }
  // Takes a start offset and a length, not an end: (371, 8) covers bytes 371 to 378.
  bool Uroert(std::size_t fra, std::size_t antal) const {
    const auto bytes = rec->Bytes().subspan(fra, antal);
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t v) { return v == Moenster; });
  }
  bool Nul(std::size_t fra, std::size_t antal) const {
    const auto bytes = rec->Bytes().subspan(fra, antal);
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t v) { return v == 0; });
  }
  // A cell is 12 bytes. CelleNul and CelleUroert are not opposites: a cell cleared only in part
  // fails both, which is why the tests ask for each of them.
  bool CelleNul(Blok blok, int p, int k) const { return Nul(SkatRecType::CelleAdresse(blok, p, k), 12); }
  bool CelleUroert(Blok blok, int p, int k) const { return Uroert(SkatRecType::CelleAdresse(blok, p, k), 12); }

  // Members are built before the constructor body runs, so the isolated folders are in place when
  // GemBeregningstype saves the setting.
  testing::IsolatedFolders mapper;
  std::unique_ptr<SkatRecType> rec = std::make_unique<SkatRecType>();
  Kundeblok kunde;
};

TEST_F(Nulstilling, TheWholeRecord) {
  // Only person 1 gets a valid type before the reset; person 2 keeps the pattern. One run thus
  // shows both the kept type and the one read from the settings.
  rec->SetToggle("2901", 1, Forskudsskat);
  NulstilKundeData(0, 0, false, *rec, "Quarel:Rada2014 kundedata-fil med en for lang titel", &kunde);

  // Header.
  EXPECT_TRUE(Nul(0, 80));
  EXPECT_EQ(rec->DataVersion(), 100);
  EXPECT_TRUE(Nul(82, 4));
  EXPECT_EQ(rec->Titel(), "Quarel:Rada2014 kundedata-fil ");  // cut to 30 characters
  EXPECT_EQ(rec->Kommentar(), "");
  EXPECT_TRUE(Nul(151, 201));
  EXPECT_TRUE(Nul(352, 4));
  for (std::size_t i = 356; i <= 367; ++i) EXPECT_EQ(Byte(i), 1) << i;
  EXPECT_TRUE(Nul(368, 3));
  EXPECT_TRUE(Uroert(371, 8));
  EXPECT_EQ(Byte(379), 1);
  EXPECT_EQ(Byte(380), 1);
  EXPECT_TRUE(Nul(381, 200));

  // Every amount cell; a text of the text blocks is empty.
  const auto tekstblok = [](Blok blok) {
    // True when the block belongs to at least one of the text fields.
    return std::any_of(std::begin(TekstFelter), std::end(TekstFelter),
                       [&](const char* kode) { return customer_data::FindSkattePostFelt(kode)->FeltBlok() == blok; });
  };
  for (std::uint16_t nr = 0; nr < Blok::kAntal; ++nr) {
    const Blok blok{nr};
    if (tekstblok(blok)) continue;
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k) ASSERT_TRUE(CelleNul(blok, p, k)) << nr << " " << p << k;
  }
  for (const char* kode : TekstFelter) {
    EXPECT_EQ(rec->Tekst(kode, 1), "");
    EXPECT_EQ(rec->Tekst(kode, 2), "");
  }

  // Each person's items.
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(p);
    for (const char* kode : {"0142", "0155", "0343", "2102", "2106", "2108", "2109", "2117", "T201", "T207", "T311", "T210"})
      EXPECT_EQ(rec->JaNej(kode, p), 0) << kode;
    for (const char* kode : {"2107", "2113", "2116"}) EXPECT_EQ(rec->JaNej(kode, p), 1) << kode;
    // These yes/no fields still read as the pattern, so the reset must not write them.
    for (const char* kode : {"T638", "2119", "2120", "2121"}) EXPECT_EQ(rec->JaNej(kode, p), Moenster) << kode;
    EXPECT_EQ(rec->Toggle("0184", p), 3);
    EXPECT_EQ(rec->Toggle("2902", p), 1);
    EXPECT_EQ(rec->Toggle("2903", p), 0);
    EXPECT_EQ(rec->Toggle("0782", p), 0);
    EXPECT_EQ(rec->Toggle("0727", p), Moenster);
    for (const char* kode : {"0340", "1948", "2948", "1960"}) EXPECT_EQ(rec->Tal(kode, p), 0) << kode;
    // The default date is the first day of the income year, not "no date".
    EXPECT_EQ(base::DayNoToStr(rec->Dato("0366", p), ".", true), "01.01.2014");
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(rec->Tekst69(p, i), "");
      EXPECT_EQ(rec->Tekst40(p, i), "");
    }
  }
  // The calculation type kept where it is one, read from the settings where it is not.
  EXPECT_EQ(rec->Toggle("2901", 1), Forskudsskat);
  EXPECT_EQ(rec->Toggle("2901", 2), Slutskat);
  // The unnamed entries after fields 1782, 0782, 1960 and 0366; the entries that belong to no field
  // and the field 1782 itself stay.
  EXPECT_TRUE(Nul(31439, 40));
  EXPECT_TRUE(Nul(31493, 20));
  EXPECT_TRUE(Nul(31521, 20));
  EXPECT_TRUE(Nul(31545, 80));
  EXPECT_TRUE(Uroert(31427, 2));
  EXPECT_TRUE(Uroert(31437, 2));
  EXPECT_TRUE(Uroert(31479, 2));
  // The tail's calculation areas; the save stamp stays.
  EXPECT_TRUE(Nul(32513, 202));
  // The cleared area ends at 32513 + 202 = 32715, exactly where the stamp starts, so a reset
  // running one byte too far fails here.
  EXPECT_TRUE(Uroert(32715, 12));

  // The block is reset first, then each person's columns, and the record's values are fetched
  // last. The title in the last entry is already the cut one, so the fetch sees the record after
  // its reset.
  EXPECT_EQ(kunde.kald, (std::vector<std::string>{"blok 00 fuld", "kunde 11", "kunde 12", "kunde 21", "kunde 22",
                                                  "hent Quarel:Rada2014 kundedata-fil "}));
}

// Persons and columns: 0 both, 1 or 2 that one, any other value both; the header and the block as a
// whole only with both 0.
TEST_F(Nulstilling, PersonsAndColumns) {
  struct Tilfaelde {
    std::uint8_t personer, kolonner;
    bool p1k1, p1k2, p2k1, p2k2, hoved;
    std::vector<std::string> kald;
  };
  // Person 0 is enough for the "blok 00 fuld" call, even with column 2 chosen, while the record's
  // header stays untouched in that case too.
  for (const Tilfaelde& t : {
           Tilfaelde{2, 0, false, false, true, true, false, {"kunde 21", "kunde 22"}},
           Tilfaelde{1, 2, false, true, false, false, false, {"kunde 12"}},
           Tilfaelde{5, 1, true, false, true, false, false, {"kunde 11", "kunde 21"}},
           Tilfaelde{0, 2, false, true, false, true, false, {"blok 00 fuld", "kunde 12", "kunde 22"}},
       }) {
    SCOPED_TRACE(::testing::Message() << int{t.personer} << " " << int{t.kolonner});
    // The pattern is laid anew for each case; zeros left by the case before would otherwise pass
    // as cleared by this one.
    const auto bytes = rec->Bytes();
    std::fill(bytes.begin(), bytes.end(), Moenster);
    kunde.kald.clear();
    NulstilKundeData(t.personer, t.kolonner, false, *rec, SkatRecTitel, &kunde);
    for (const Blok blok : {Blok{0}, Blok{641}}) {
      EXPECT_EQ(CelleNul(blok, 1, 1), t.p1k1);
      EXPECT_EQ(CelleNul(blok, 1, 2), t.p1k2);
      EXPECT_EQ(CelleNul(blok, 2, 1), t.p2k1);
      EXPECT_EQ(CelleNul(blok, 2, 2), t.p2k2);
      EXPECT_EQ(CelleUroert(blok, 1, 1), !t.p1k1);
      EXPECT_EQ(CelleUroert(blok, 2, 2), !t.p2k2);
    }
    EXPECT_EQ(Uroert(0, 352), !t.hoved);
    EXPECT_EQ(Uroert(32513, 202), !t.hoved);
    // This drops the "hent" entry, which must be the last one. Its text is the record's title, and
    // that differs between cases because the header is not reset here.
    kunde.kald.pop_back();  // the values are always taken over
    EXPECT_EQ(kunde.kald, t.kald);
  }
  // Without an open customer block only the record is reset.
  NulstilKundeData(0, 0, false, *rec, SkatRecTitel, nullptr);
  EXPECT_EQ(rec->Titel(), SkatRecTitel);
}

TEST_F(Nulstilling, TheCalculationTypeIsReadAnewWhenAskedOrWhenItIsNoType) {
  struct Tilfaelde {
    std::uint8_t foer;
    bool ny;
    std::uint8_t efter;
  };
  // The saved type is 1. Types 1 and 2 are kept, 0 and 3 are replaced by the saved one, and a
  // valid 2 is replaced only when a new reading is asked for. The two cases starting from 2 tell
  // keeping and reading apart; starting from 1 gives 1 either way.
  for (const Tilfaelde& t : {Tilfaelde{1, false, 1}, Tilfaelde{2, false, 2}, Tilfaelde{0, false, 1},
                             Tilfaelde{3, false, 1}, Tilfaelde{2, true, 1}}) {
    rec->SetToggle("2901", 2, t.foer);
    NulstilPersonKolonne(2, 1, t.ny, *rec);
    EXPECT_EQ(rec->Toggle("2901", 2), t.efter) << int{t.foer} << " " << t.ny;
  }
}

// The business fields that the person's scheme does not use, both columns.
TEST(IkkeRelevanteFelter, ClearedByTheBusinessScheme) {
  const std::vector<const char*> vso = {"0205", "0226", "0227", "0440", "0445"};
  const std::vector<const char*> kao = {"0431", "0432", "0434", "0280"};
  struct Tilfaelde {
    std::uint8_t ordning;
    bool vsoNul, kaoNul;
  };
  // Scheme 0 clears neither list, 1 clears the first, 2 the second and 3 both.
  for (const Tilfaelde& t : {Tilfaelde{0, false, false}, Tilfaelde{1, true, false}, Tilfaelde{2, false, true},
                             Tilfaelde{3, true, true}}) {
    SCOPED_TRACE(int{t.ordning});
    // A new record for each case keeps amounts cleared earlier from affecting the next scheme.
    auto rec = std::make_unique<SkatRecType>();
    for (const auto* liste : {&vso, &kao})
      for (const char* kode : *liste)
        for (int p = 1; p <= 2; ++p)
          for (int k = 1; k <= 2; ++k) rec->SetBeloeb(kode, p, k, 100);
    // Only person 2 has the scheme set and is reset, so the amounts of person 1 must stay at 100
    // throughout.
    rec->SetToggle("0184", 2, t.ordning);
    NulstilIkkeRelevanteFelter(*rec, 2);
    for (const char* kode : vso) {
      EXPECT_EQ(rec->Beloeb(kode, 2, 1), t.vsoNul ? 0 : 100) << kode;
      EXPECT_EQ(rec->Beloeb(kode, 2, 2), t.vsoNul ? 0 : 100) << kode;
      EXPECT_EQ(rec->Beloeb(kode, 1, 1), 100) << kode;
    }
    for (const char* kode : kao) {
      EXPECT_EQ(rec->Beloeb(kode, 2, 1), t.kaoNul ? 0 : 100) << kode;
      EXPECT_EQ(rec->Beloeb(kode, 2, 2), t.kaoNul ? 0 : 100) << kode;
    }
  }
}

TEST(FlytDato, IntoTheIncomeYear) {
  struct Tilfaelde {
    base::DayNo foer;
    bool flyttet;
    const char* efter;
  };
  // Day and month are kept and the year becomes 2014. As 2014 has no 29 February, that date moves
  // to the 28th. The result is false when nothing changed, either because the date is already in
  // the year or because there is none.
  for (const Tilfaelde& t : {
           Tilfaelde{base::DMYToDayNo(15, 3, 2012), true, "15.03.2014"},
           Tilfaelde{base::DMYToDayNo(31, 12, 2013), true, "31.12.2014"},
           Tilfaelde{base::DMYToDayNo(29, 2, 2012), true, "28.02.2014"},  // a valid date, not "no date"
           Tilfaelde{base::DMYToDayNo(10, 10, 2014), false, "10.10.2014"},
           Tilfaelde{base::kNoDayNo, false, "**********"},  // no date stays no date
       }) {
    // The function changes its argument in place, so it gets a copy of the constant case.
    base::DayNo dato = t.foer;
    EXPECT_EQ(FlytDatoTilIndkomstAar(dato), t.flyttet) << t.efter;
    EXPECT_EQ(base::DayNoToStr(dato, ".", true), t.efter);
  }
}

TEST(ErstatTekst, EveryOccurrenceOnce) {
  struct Tilfaelde {
    const char* navn;
    const char* data;
    const char* s;
    const char* resultat;
  };
  // An empty search text leaves the string as it is. In "banan" each of the two original letters a
  // is doubled once, giving "baanaan"; searching the inserted text again would never end.
  for (const Tilfaelde& t : {
           Tilfaelde{"xxxx", "2014", "Restskat for xxxx", "Restskat for 2014"},
           Tilfaelde{"xxxx", "2014", "xxxx og xxxx", "2014 og 2014"},
           Tilfaelde{"a", "aa", "banan", "baanaan"},  // the inserted text is not searched again
           Tilfaelde{"x", "y", "abc", "abc"},
           Tilfaelde{"", "y", "abc", "abc"},
           Tilfaelde{"ø", "oe", "Skøn sø", "Skoen soe"},
       }) {
    EXPECT_EQ(ErstatTekst(t.navn, t.data, t.s), t.resultat) << t.s;
  }
  // Lengths count characters, not bytes: in UTF-8 "Skø" is four bytes, and a cut after three would
  // split the ø. A count beyond the length gives the whole text.
  EXPECT_EQ(VenstreTekst("Skøn", 3), "Skø");
  EXPECT_EQ(HoejreTekst("Skøn", 2), "øn");
  EXPECT_EQ(HoejreTekst("ab", 5), "ab");
  EXPECT_EQ(VenstreTekst("ab", 0), "");
}

}  // namespace
}  // namespace quarel::tax_calc
