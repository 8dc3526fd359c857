/*
 * Pins the contents of the country table and the lookups built on it. Two switches choose the
 * variant: one adds France, the other splits countries into a credit and an exemption entry. A
 * country keeps its number, while its position, counted from 1, depends on the variant; LandNummer
 * turns a number into a position and LandNrVedPosition turns it back. The later tests cover rates,
 * the search by name, the refresh of a component from its country number, and the lists and help
 * contexts of the input windows.
 */
#include <gtest/gtest.h>

#include <set>

#include "tax_calc/foreign/country_table.h"

namespace quarel::tax_calc {
namespace {

// France adds one entry and the split eleven, so 50 grows to 51, 61 or 62. Argentina shows the
// split: number 47 becomes the credit entry, and the exemption entry has a number of its own, 55.
TEST(LandeTabel, VariantsHoldTheirEntriesInTableOrder) {
  const struct {
    bool frankrig, deling;
    std::size_t antal;
  } varianter[] = {{false, false, 50}, {true, false, 51}, {false, true, 61}, {true, true, 62}};
  for (const auto& v : varianter) {
    const std::vector<LandRec> t = ByggLandeTabel(v.frankrig, v.deling);
    // A fatal check, since front() and back() on an empty vector are undefined.
    ASSERT_EQ(t.size(), v.antal);
    EXPECT_EQ(t.front().Navn, "Ikke oplyst");
    EXPECT_EQ(t.front().Kode, "  ");
    EXPECT_EQ(t.back().Navn, "Østrig");
    // A number stands once in a variant.
    std::set<int> numre;
    for (const LandRec& l : t) EXPECT_TRUE(numre.insert(l.Nr).second) << int(l.Nr);
  }
  const std::vector<LandRec> simpel = ByggLandeTabel(false, false);
  EXPECT_EQ(simpel[1].Navn, "Argentina");
  const std::vector<LandRec> deling = ByggLandeTabel(false, true);
  EXPECT_EQ(deling[1].Navn, "Argentina (Credit)");
  EXPECT_EQ(deling[2].Navn, "Argentina (Exemption)");
  EXPECT_EQ(deling[2].Nr, 55);
  // France follows Finland.
  const std::vector<LandRec> frankrig = ByggLandeTabel(true, false);
  // The position counts from 1, so used directly as an index it points at the entry after number
  // 10, which is Finland.
  EXPECT_EQ(frankrig[LandNummer(true, false, 10)].Navn, "Frankrig");
}

TEST(LandeTabel, AnEntryCarriesEveryColumn) {
  const std::vector<LandRec> t = ByggLandeTabel(false, false);
  // Less 1 turns the position into a vector index. A number missing from the variant gives
  // position 0 and would index out of range here.
  const LandRec& malaysia = t[LandNummer(false, false, 20) - 1];
  LandRec forventet;
  forventet.Nr = 20;
  forventet.Kode = "MY";
  forventet.Navn = "Malaysia";
  // Assigns the base part alone, so the number, code and name set above stay.
  static_cast<LandOplysninger&>(forventet) = {6, 0, 28, 0, 10, 1, 2, 0, 1, 1, 1};
  EXPECT_EQ(malaysia, forventet);
}

TEST(LandeTabel, FranceChangesTwoTreaties) {
  const struct {
    bool frankrig;
    int nr;
    std::int32_t udbytte, royalty;
  } tilfaelde[] = {{false, 38, 38, 5}, {true, 38, 18, 5}, {false, 61, 25, 25}, {true, 61, 15, 10}};
  // France lowers the dividend rate of country 38 from 38 to 18 and leaves its royalty rate at 5;
  // for country 61 both fall, from 25 to 15 and from 25 to 10.
  for (const auto& t : tilfaelde) {
    LandOplysninger o;
    EXPECT_FALSE(HentLandOplysninger(t.frankrig, false, t.nr, true, o));
    EXPECT_EQ(o.UdbytteSats, t.udbytte) << t.nr << " France " << t.frankrig;
    EXPECT_EQ(o.RoyaltySats, t.royalty) << t.nr << " France " << t.frankrig;
  }
}

TEST(LandNummer, PositionInTheVariantSearched) {
  // Position 0 means that the variant lacks the number: 55 is missing from the unsplit table and
  // 11 from the one without France.
  EXPECT_EQ(LandNummer(false, false, 47), 2);
  EXPECT_EQ(LandNummer(false, true, 47), 2);
  EXPECT_EQ(LandNummer(false, true, 55), 3);
  EXPECT_EQ(LandNummer(false, false, 55), 0);
  EXPECT_EQ(LandNummer(false, false, 11), 0);
  EXPECT_EQ(LandNummer(false, true, 32), 61);
  // With France only 51 positions are searched, also when the table is split.
  EXPECT_EQ(LandNummer(true, false, 32), 51);
  EXPECT_EQ(LandNummer(true, true, 32), 0);
  EXPECT_EQ(LandNummer(false, false, 28), 0);
}

TEST(LandNrVedPosition, PositionsOutsideTheVariantGiveNoCountry) {
  EXPECT_EQ(LandNrVedPosition(false, false, 1), 1);
  EXPECT_EQ(LandNrVedPosition(false, false, 2), 47);
  EXPECT_EQ(LandNrVedPosition(false, true, 3), 55);
  EXPECT_EQ(LandNrVedPosition(false, false, 50), 32);
  EXPECT_EQ(LandNrVedPosition(true, true, 62), 32);
  // 51 is the first position past the 50 entries of this variant; 0 and negative values are
  // refused because positions count from 1.
  for (int position : {0, -1, 51, 256}) EXPECT_EQ(LandNrVedPosition(false, false, position), 0) << position;
  EXPECT_EQ(LandNrVedPosition(false, true, 62), 0);
}

TEST(LandNavn, EachVariantByPosition) {
  std::uint8_t nr = 99;
  std::string navn = "uændret";
  // LandNavn reads the split table and LandNavnSimpel the plain one, so position 3 gives two
  // different entries.
  LandNavn(3, nr, navn);
  EXPECT_EQ(nr, 55);
  EXPECT_EQ(navn, "Argentina (Exemption)");
  LandNavnSimpel(3, nr, navn);
  EXPECT_EQ(nr, 5);
  EXPECT_EQ(navn, "Australien");
  LandNavnVariant(LandNummer(true, false, 11), nr, navn);
  EXPECT_EQ(nr, 11);
  EXPECT_EQ(navn, "Frankrig");

  // Outside the variant both outputs stay as they were.
  const struct {
    void (*opslag)(int, std::uint8_t&, std::string&);
    int position;
  } udenfor[] = {{LandNavn, 0}, {LandNavn, 62}, {LandNavnSimpel, 51}, {LandNavnSimpel, 61}, {LandNavnVariant, 52}};
  // The upper cases lie just past their tables: 62 after 61 entries, 51 after 50 and 52 after 51.
  // Position 61 exists in the split table but not in the plain one.
  for (const auto& u : udenfor) {
    nr = 99;
    navn = "uændret";
    u.opslag(u.position, nr, navn);
    EXPECT_EQ(nr, 99) << u.position;
    EXPECT_EQ(navn, "uændret") << u.position;
  }
}

TEST(LandKode, CodeOfTheSplitVariant) {
  // The argument is the country number, not a position. 23 and 44 are the credit and the exemption
  // entry of the same country and share its code.
  EXPECT_EQ(LandKode(23), "NO");
  EXPECT_EQ(LandKode(44), "NO");
  EXPECT_EQ(LandKode(53), "  ");  // Yugoslavia has an entry but no code
  EXPECT_EQ(LandKode(28), "  ");
  EXPECT_EQ(LandKode(11), "  ");  // France is not in the split variant
}

TEST(LandSatser, RatesOfTheSplitVariantOrUnchanged) {
  std::int32_t udbytte = -1, rente = -1, royalty = -1;
  LandUdbytteSats(62, udbytte);
  LandRenteSats(62, rente);
  LandRoyaltySats(62, royalty);
  EXPECT_EQ(udbytte, 15);
  EXPECT_EQ(rente, 15);
  EXPECT_EQ(royalty, 10);
  // The outputs still hold the rates of number 62, and the calls for number 34 must not alter
  // them.
  LandUdbytteSats(34, udbytte);
  LandRenteSats(34, rente);
  LandRoyaltySats(34, royalty);
  EXPECT_EQ(udbytte, 15);
  EXPECT_EQ(rente, 15);
  EXPECT_EQ(royalty, 10);
}

TEST(HentLandOplysninger, TheUsersChoiceOfRateStays) {
  LandOplysninger valgt;
  valgt.UdbytteSats = valgt.RenteSats = valgt.RoyaltySats = 7;
  const struct {
    int nr;
    std::int32_t udbytte, rente, royalty;
  } tilfaelde[] = {{14, 7, 0, 0}, {8, 7, 10, 10}, {20, 28, 7, 10}, {47, 25, 12, 7}, {23, 15, 0, 0}};
  // With false as the fourth argument, a rate that the country leaves to the user keeps the 7 and
  // the others come from the table. That is the dividend rate for 14 and 8, the interest rate for
  // 20, the royalty rate for 47 and none for 23.
  for (const auto& t : tilfaelde) {
    LandOplysninger o = valgt;
    EXPECT_FALSE(HentLandOplysninger(false, false, t.nr, false, o));
    EXPECT_EQ(o.UdbytteSats, t.udbytte) << t.nr;
    EXPECT_EQ(o.RenteSats, t.rente) << t.nr;
    EXPECT_EQ(o.RoyaltySats, t.royalty) << t.nr;
  }
  LandOplysninger o = valgt;
  HentLandOplysninger(false, false, 14, true, o);
  EXPECT_EQ(o.UdbytteSats, 15);

  // An absent number leaves everything as it was.
  o = valgt;
  EXPECT_FALSE(HentLandOplysninger(false, false, 52, true, o));
  EXPECT_EQ(o, valgt);
}

TEST(FindLandVedNavn, ImportedNames) {
  const struct {
    const char* navn;
    int nr;
    const char* fundet;
  } tilfaelde[] = {
      {"norge", 23, "Norge (Credit)"},
      {"Norge (Exemption)", 44, "Norge (Exemption)"},
      {"NEDERLANDENE (EXEMPTION)", 54, "Nederlandene (Exempt"},
      {"færøerne", 12, "Færøerne (Credit)   "},
      {"Storbritannien og Nordirland", 0, ""},
      {"Spanien", 0, ""},
  };
  // Case is ignored, and a bare name finds the credit entry. The name written back for the Dutch
  // exemption entry is cut at 20 characters. Starting the bytes at 99 shows that a failed search
  // really sets them to 0; it also empties the name.
  for (const auto& t : tilfaelde) {
    std::uint8_t nr = 99, metode = 99, ejd = 99, udbytte = 99, rente = 99, royalty = 99;
    std::string navn = t.navn;
    EXPECT_EQ(FindLandVedNavn(nr, navn, metode, ejd, udbytte, rente, royalty), t.nr != 0) << t.navn;
    EXPECT_EQ(nr, t.nr) << t.navn;
    EXPECT_EQ(navn, t.fundet) << t.navn;
    if (t.nr == 0) {
      // The bytes are added as int, so the sum is 0 only when each of them is 0.
      EXPECT_EQ(metode + ejd + udbytte + rente + royalty, 0) << t.navn;
    }
  }
  std::uint8_t nr = 0, metode = 0, ejd = 0, udbytte = 0, rente = 0, royalty = 0;
  std::string navn = "Norge (Exemption)";
  FindLandVedNavn(nr, navn, metode, ejd, udbytte, rente, royalty);
  // The outer parentheses keep the commas inside the braces from being read as separate macro
  // arguments.
  EXPECT_EQ((std::array<int, 5>{metode, ejd, udbytte, rente, royalty}), (std::array<int, 5>{4, 6, 0, 0, 0}));
}

TEST(OpdaterUdlandKomponent, RefreshFromTheCountryNumber) {
  LandKomponent k;
  k.LandId = 29;
  k.Land = "gammelt navn";
  k.MxUdbtt = 1;
  k.IndkLempelse = 1;
  OpdaterUdlandKomponent(k);
  LandKomponent tyskland{29, "Tyskland (Credit)", 3, 15, 0, 0, 2, 2, 2};
  EXPECT_EQ(k, tyskland);

  // The rates that the user chooses stay.
  k = LandKomponent{20, "", 0, 1, 3, 1, 0, 0, 0};
  OpdaterUdlandKomponent(k);
  // Number 20 leaves the interest rate to the user: the 3 stays, while the two rates entered as 1
  // are replaced by 28 and 10.
  EXPECT_EQ(k, (LandKomponent{20, "Malaysia", 3, 28, 3, 10, 1, 2, 0}));
}

TEST(OpdaterUdlandKomponent, UnknownAndUnstatedCountries) {
  const LandKomponent foer{0, "gammelt navn", 1, 9, 0, 0, 3, 0, 0};
  const struct {
    std::int32_t landId;
    std::uint8_t lempelse;
  } tilfaelde[] = {{1, 1}, {0, 3}, {66, 3}, {-5, 3}, {28, 1}, {52, 1}};
  // Numbers 0, 66 and -5 give IndkLempelse 3, while 1, the unstated country, and 28 and 52, which
  // have no entry, give 1. The rest of the component stays, the old name included.
  for (const auto& t : tilfaelde) {
    LandKomponent k = foer;
    k.LandId = t.landId;
    OpdaterUdlandKomponent(k);
    LandKomponent forventet = foer;
    forventet.LandId = t.landId;
    forventet.IndkLempelse = t.lempelse;
    EXPECT_EQ(k, forventet) << t.landId;
  }
}

TEST(LandeLister, ListsOfTheInputWindows) {
  std::vector<std::string> liste{"først"};
  // Entries are appended, not replaced: 1 + 50 makes 51, and Argentina moves from index 1 to 2. A
  // caller that wants a fresh list has to clear it first, as below.
  FyldLandeListe(liste, false);
  ASSERT_EQ(liste.size(), 51u);
  EXPECT_EQ(liste[2], "Argentina");
  liste.clear();
  FyldLandeListe(liste, true);
  ASSERT_EQ(liste.size(), 61u);
  EXPECT_EQ(liste[1], "Argentina (Credit)");

  liste.clear();
  FyldLempelsesMetoder(liste);
  EXPECT_EQ(liste, (std::vector<std::string>{"Ingen", "Exemption (ny)", "Exemption (gl)", "Credit"}));

  // List indexes count from 0, one less than the position. A number missing from the variant also
  // gives 0, the same as the first row, Ikke oplyst.
  EXPECT_EQ(LandListeIndeks(false, 47), 1);
  EXPECT_EQ(LandListeIndeks(true, 55), 2);
  EXPECT_EQ(LandListeIndeks(false, 55), 0);
  EXPECT_EQ(KodeTilListeIndeks(0), 0);
  EXPECT_EQ(KodeTilListeIndeks(4), 3);
  EXPECT_EQ(LandLempelsesMetode(5, false), 0);
  EXPECT_EQ(LandLempelsesMetode(6, false), 6);
  EXPECT_EQ(LandLempelsesMetode(11, false), 0);
  // Methods 4, 5 and 6 become 1, 2 and 3, and 0 stays 0.
  EXPECT_EQ(LempelsesArt(4), 1);
  EXPECT_EQ(LempelsesArt(5), 2);
  EXPECT_EQ(LempelsesArt(6), 3);
  EXPECT_EQ(LempelsesArt(0), 0);
}

TEST(UdlandFeltHjaelp, HelpContextOfACountry) {
  const struct {
    int nr, hjaelp;
  } tilfaelde[] = {{1, 40500}, {47, 40600}, {55, 40700}, {11, 41700}, {28, 44700}, {63, 44600}, {33, 44600},
                   {32, 46000}, {34, 40000}, {0, 40000}, {99, 40000}};
  // The lookup takes no variant: 11 and 28 have contexts of their own although the plain table
  // lacks them. Numbers 34, 0 and 99 share 40000.
  for (const auto& t : tilfaelde) EXPECT_EQ(UdlandFeltHjaelp(t.nr), t.hjaelp) << t.nr;
}

}  // namespace
}  // namespace quarel::tax_calc
