/*
 * Follows the foreign-income record from reset, through the refresh of countries and the clearing
 * of data that no longer applies, to its exchange with the customer. The first tests work on a
 * free-standing record, and the refresh functions change it in place. The customer tests need the
 * calculation connected to the test customer first. There two states must agree before a record is
 * copied out: the customer must own a foreign-income object, and the marker in the calculation
 * must be set.
 */
#include "tax_calc/foreign/udland_record.h"

#include <gtest/gtest.h>

#include <memory>

#include "tax_calc/core/calc_context.h"
#include "udland_test_kunde.h"

namespace quarel::tax_calc {
namespace {

namespace land = customer_data::land;
namespace loen = customer_data::loen;

// Day numbers counted from 1 January 1900: 114 years with 28 leap days to 1 January 2014.
constexpr std::uint16_t k1Jan2014 = 114 * 365 + 28;
// 1 January is itself a day of the period, so the last day of a 365-day year lies 364 later:
// 41,638 + 364 = 42,002, well within 16 bits.
constexpr std::uint16_t k31Dec2014 = k1Jan2014 + 364;

// The caller owns the record, which comes back already reset: full-year periods and exemption in
// the country blocks, not merely zeros.
std::unique_ptr<UdlandRecType> NytRecord() {
  auto rec = std::make_unique<UdlandRecType>();
  NulstilUdlandRecord(*rec);
  return rec;
}

TEST(UdlandRecord, ResetGivesTheWholeOf2014AndExemptionInEveryCountryBlock) {
  auto rec = std::make_unique<UdlandRecType>();
  rec->Range(0, customer_data::kUdlandRecBytes)[40000] = 7;  // something to clear
  NulstilUdlandRecord(*rec);
  for (int c : {1, 2, 4, 11, 19}) {
    // Components 1 and 2 have the wage layout and the other components listed have the country
    // layout, so the period must be read at the offset belonging to the block's kind.
    const bool loenBlok = c <= 2;
    for (int p = 1; p <= 2; ++p) {
      EXPECT_EQ(rec->Blok(c).Dato(loenBlok ? loen::kPerioFra : land::kPerioFra, p), k1Jan2014) << c;
      EXPECT_EQ(rec->Blok(c).Dato(loenBlok ? loen::kPerioTil : land::kPerioTil, p), k31Dec2014) << c;
    }
  }
  EXPECT_EQ(rec->Blok(4).Byte(land::kIndkLempelse), 1);
  EXPECT_EQ(rec->Blok(19).Byte(land::kIndkLempelse), 1);
  EXPECT_EQ(rec->Blok(19).Heltal(land::kLandId), 0);
  EXPECT_EQ(rec->Bytes()[40000], 0);

  // A country number of 0 turns into credit once the component is marked; the name stays.
  rec->Blok(5).SetTekst(land::kLand, land::kLandTegn, "Eget land");
  // A marker for person 2 alone is enough to have the country refreshed.
  rec->SetMarkering(5, 2, 1);
  OpdaterUdlandLande(*rec);
  EXPECT_EQ(rec->Blok(5).Byte(land::kIndkLempelse), 3);
  EXPECT_EQ(rec->Blok(5).Tekst(land::kLand, land::kLandTegn), "Eget land");
  EXPECT_EQ(rec->Blok(6).Byte(land::kIndkLempelse), 1);  // unmarked: not refreshed
}

TEST(UdlandRecord, MarkedCountriesTakeNameRatesAndReliefFromTheTable) {
  auto rec = NytRecord();
  struct Tilfaelde {
    int komponent;
    std::int32_t landId;
    const char* navn;
    std::int32_t udbytte, renter, royalty;
    std::uint8_t lempelse;
  };
  // Ireland's dividend rate is the user's choice and stays as entered (here 0).
  const Tilfaelde tilfaelde[] = {
      {5, 23, "Norge (Credit)", 15, 0, 0, 3},
      {6, 44, "Norge (Exemption)", 0, 0, 0, 1},
      {7, 14, "Irland", 0, 0, 0, 3},
      {8, 7, "Brasilien", 25, 25, 25, 1},
  };
  for (const Tilfaelde& t : tilfaelde) {
    rec->SetMarkering(t.komponent, 1, 1);
    rec->Blok(t.komponent).SetHeltal(land::kLandId, t.landId);
    // A stale rate in every block shows that the table's value replaces it, even where that value
    // is 0, as for Norway.
    rec->Blok(t.komponent).SetHeltal(land::kMxRntIndtgtr, 99);
  }
  rec->Blok(4).SetHeltal(land::kLandId, 23);  // component 4 is never refreshed
  rec->SetMarkering(4, 1, 1);
  OpdaterUdlandLande(*rec);
  for (const Tilfaelde& t : tilfaelde) {
    const auto b = rec->Blok(t.komponent);
    EXPECT_EQ(b.Tekst(land::kLand, land::kLandTegn), t.navn);
    EXPECT_EQ(b.Heltal(land::kMxUdbtt), t.udbytte) << t.navn;
    EXPECT_EQ(b.Heltal(land::kMxRntIndtgtr), t.renter) << t.navn;
    EXPECT_EQ(b.Heltal(land::kMxRlty), t.royalty) << t.navn;
    EXPECT_EQ(b.Byte(land::kIndkLempelse), t.lempelse) << t.navn;
  }
  EXPECT_EQ(rec->Blok(7).Byte(land::kPensInfoPrivat), 3);  // Ireland's pensions follow special rules
  EXPECT_EQ(rec->Blok(4).Tekst(land::kLand, land::kLandTegn), "");
}

TEST(UdlandRecord, AnAbsentPersonLosesMarkersAndAmountsButTheCountryDataStay) {
  auto rec = NytRecord();
  rec->SetMarkering(7, 1, 1);
  rec->SetMarkering(7, 2, 1);
  rec->SetMarkering(1, 2, 1);
  const auto b = rec->Blok(7);
  b.SetHeltal(land::kLandId, 23);
  // The start is moved 100 days into the year, so that finding 1 January again proves the period
  // was restored.
  b.SetDato(land::kPerioFra, 2, k1Jan2014 + 100);
  // Amounts are scaled by person, giving person 2 twice those of person 1. A value left standing
  // therefore shows whose it is: 40 and 60 below can only be person 2's own.
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) {
      b.SetBeloeb(land::kLnBdrPlFr, p, k, 1000 * p);
      b.SetBeloeb(land::kPIPensionOblSoExemption, p, k, 10 * p);
      b.SetBeloeb(land::kSKBtltSkatPension, p, k, 20 * p);
      b.SetBeloeb(land::kPIPensionSoExemption, p, k, 30 * p);
    }
  b.SetPersonByte(land::kPrivatArbejdsgiver, 2, 1);
  b.SetPersonByte(land::kUdbytteMetode, 2, 2);

  // Person 1 is present and person 2 is not; both have scheme code 3.
  OpdaterUdlandData(*rec, true, false, 3, 3);

  EXPECT_FALSE(UdlandKomponentValgt(*rec, 0, 2));
  EXPECT_EQ(rec->Markering(7, 1), 1);
  EXPECT_EQ(b.Dato(land::kPerioFra, 2), k1Jan2014);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(b.Beloeb(land::kLnBdrPlFr, 2, k), 0);
    EXPECT_EQ(b.Beloeb(land::kPIPensionOblSoExemption, 2, k), 0);
    EXPECT_EQ(b.Beloeb(land::kSKBtltSkatPension, 2, k), 40);  // the four blocks from 2760 stay
    EXPECT_EQ(b.Beloeb(land::kPIPensionSoExemption, 2, k), 60);
    EXPECT_EQ(b.Beloeb(land::kLnBdrPlFr, 1, k), 1000);
  }
  EXPECT_EQ(b.PersonByte(land::kPrivatArbejdsgiver, 2), 0);
  EXPECT_EQ(b.PersonByte(land::kUdbytteMetode, 2), 2);  // the relief methods stay
  // The cleared number is not an empty text but eight zero characters.
  EXPECT_EQ(b.Tekst(land::kPIVrkSeNr + 12, land::kPIVrkSeNrTegn), "00000000");
  // The same call also refreshes the countries. Person 1's marker keeps component 7 in use, so its
  // name and dividend rate are filled in from country number 23.
  EXPECT_EQ(b.Tekst(land::kLand, land::kLandTegn), "Norge (Credit)");
  EXPECT_EQ(b.Heltal(land::kMxUdbtt), 15);
}

TEST(UdlandRecord, AnUnmarkedWageComponentKeepsItsEmployerFlagsAndWageWithoutContribution) {
  auto rec = NytRecord();
  // Component 2 is left without a marker. Both persons are present in the call below, so whatever
  // is cleared is cleared for want of the marker.
  const auto b = rec->Blok(2);
  b.SetBeloeb(loen::kBdrPlLnFr, 1, 2, 5000);
  b.SetBeloeb(loen::kEngangsUdg, 1, 1, 7);
  b.SetBeloeb(loen::kEjBdrPlLn, 1, 1, 300);
  b.SetPersonHeltal(loen::kBefordrPos, 1, 4);
  b.SetPersonByte(loen::kDKArbejdsgiver, 1, 1);
  b.SetPersonByte(loen::kPrivatArbejdsgiver, 1, 1);
  OpdaterUdlandData(*rec, true, true, 3, 3);
  EXPECT_EQ(b.Beloeb(loen::kBdrPlLnFr, 1, 2), 0);
  EXPECT_EQ(b.Beloeb(loen::kEngangsUdg, 1, 1), 0);
  EXPECT_EQ(b.PersonHeltal(loen::kBefordrPos, 1), 0);
  EXPECT_EQ(b.PersonByte(loen::kDKArbejdsgiver, 1), 0);
  EXPECT_EQ(b.Beloeb(loen::kEjBdrPlLn, 1, 1), 300);
  EXPECT_EQ(b.PersonByte(loen::kPrivatArbejdsgiver, 1), 1);
}

TEST(UdlandRecord, SchemeCodesClearTheirSchemeAmountsOnEveryRefresh) {
  struct Tilfaelde {
    std::uint8_t ordning;
    double kapitalafkast, indkomst, rentekorrektion;
  };
  // Code 3 clears all three amounts and code 2 only the interest correction, while codes 1 and 0
  // leave everything: an unset code does not count as being outside the schemes.
  const Tilfaelde tilfaelde[] = {{1, 10, 20, 30}, {2, 10, 20, 0}, {3, 0, 0, 0}, {0, 10, 20, 30}};
  for (const Tilfaelde& t : tilfaelde) {
    auto rec = NytRecord();
    // Component 4 is passed over by the country refresh but not by this clearing, so it is tested
    // beside an ordinary country component.
    for (int c : {4, 12}) {
      rec->SetMarkering(c, 2, 1);
      for (int k = 1; k <= 2; ++k) {
        rec->Blok(c).SetBeloeb(land::kVOKptlAfkst, 2, k, 10);
        rec->Blok(c).SetBeloeb(land::kVOIndkVrkshsOrd, 2, k, 20);
        rec->Blok(c).SetBeloeb(land::kVORntKrrktn, 2, k, 30);
      }
    }
    // The varying code is that of person 2, who holds the amounts. Person 1's code stays at 1
    // throughout, which clears nothing.
    OpdaterUdlandData(*rec, true, true, 1, t.ordning);
    for (int c : {4, 12})
      for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(rec->Blok(c).Beloeb(land::kVOKptlAfkst, 2, k), t.kapitalafkast) << int(t.ordning);
        EXPECT_EQ(rec->Blok(c).Beloeb(land::kVOIndkVrkshsOrd, 2, k), t.indkomst) << int(t.ordning);
        EXPECT_EQ(rec->Blok(c).Beloeb(land::kVORntKrrktn, 2, k), t.rentekorrektion) << int(t.ordning);
      }
  }
}

// Connects the calculation to a customer who has no foreign-income object yet; a test that needs
// one creates it or has it created by storing.
class UdlandKundeTest : public ::testing::Test {
 protected:
  UdlandKundeTest() { kunde.Forbind(b); }
  Beregning b;
  testdata::UdlandTestKunde kunde;
};

TEST_F(UdlandKundeTest, RecordIsCopiedOutOnlyWhileTheMarkerIsSet) {
  kunde.obj = std::make_unique<customer_data::TSUdlandObj>();
  kunde.obj->Record().SetMarkering(9, 1, 1);
  auto buffer = std::make_unique<UdlandRecType>();
  // The customer has an object with component 9 marked, but without the marker in the calculation
  // the call returns false and leaves the buffer as it was.
  EXPECT_FALSE(HentUdlandRecordFraKunde(b, *buffer));
  EXPECT_EQ(buffer->Markering(9, 1), 0);

  SaetUdlandMarkering(b, 5);
  EXPECT_TRUE(HentUdlandRecordFraKunde(b, *buffer));
  EXPECT_EQ(buffer->Markering(9, 1), 1);
  // The marker is set with 5 but reads back as 1, both through the accessor and in field 2088,
  // where it is kept.
  EXPECT_EQ(UdlandMarkering(b), 1u);
  EXPECT_EQ(b.SkatRec.FeltBlok("2088").Ord(1, 1), 1u);

  // The marker is still set here; the missing object alone makes the copy fail.
  kunde.obj.reset();
  buffer->SetMarkering(9, 1, 0);
  EXPECT_FALSE(HentUdlandRecordFraKunde(b, *buffer));  // foreign income switched off
}

TEST_F(UdlandKundeTest, StoringSwitchesForeignIncomeOnAndSetsTheMarker) {
  auto rec = NytRecord();
  rec->SetMarkering(20, 2, 1);
  GemUdlandRecordIKunde(b, *rec);
  // ASSERT ends the test here if no object was created, before the next line dereferences it.
  ASSERT_NE(kunde.obj, nullptr);
  EXPECT_TRUE(kunde.obj->Record() == *rec);
  EXPECT_EQ(UdlandMarkering(b), 1u);
  EXPECT_TRUE(UdlandActive(b));
}

TEST_F(UdlandKundeTest, OneOffAmountsOfOnePersonAreClearedInTheCustomersRecord) {
  NulstilUdlandPersonFelter(b, 1);  // no foreign income: nothing
  EXPECT_EQ(kunde.aendret, 0);

  kunde.obj = std::make_unique<customer_data::TSUdlandObj>();
  // A reference into the customer's own record, so the clearing further down can be read through
  // it without fetching the record again.
  UdlandRecType& rec = kunde.obj->Record();
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) {
      rec.Blok(2).SetBeloeb(loen::kEngangsIndt, p, k, 100);
      rec.Blok(19).SetBeloeb(land::kEngangsUdg, p, k, 200);
      rec.Blok(19).SetBeloeb(land::kEngangsIndt, p, k, 300);
    }
  // An ordinary wage of the same person serves as a control: only the one-off amounts may go.
  rec.Blok(19).SetBeloeb(land::kLnBdrPlFr, 2, 1, 400);
  NulstilUdlandPersonFelter(b, 2);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(rec.Blok(2).Beloeb(loen::kEngangsIndt, 2, k), 0);
    EXPECT_EQ(rec.Blok(19).Beloeb(land::kEngangsUdg, 2, k), 0);
    EXPECT_EQ(rec.Blok(19).Beloeb(land::kEngangsIndt, 2, k), 0);
    EXPECT_EQ(rec.Blok(19).Beloeb(land::kEngangsIndt, 1, k), 300);
  }
  EXPECT_EQ(rec.Blok(19).Beloeb(land::kLnBdrPlFr, 2, 1), 400);
  // The change is counted once for the call, although amounts in two components and both columns
  // were cleared.
  EXPECT_EQ(kunde.aendret, 1);
}

}  // namespace
}  // namespace quarel::tax_calc
