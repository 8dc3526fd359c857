// The civil-status flags and the person rules that every calculation of the business module asks first.

#include "business/virk_modul.h"

#include <gtest/gtest.h>

#include "virk_test_util.h"

namespace quarel::business {
namespace {

using testutil::NyVirk;
using testutil::SaetCivilstand;

// Sets the civil status and compares the person rules with a table of expected answers, then tests
// the rules about businesses on small hand-built cases. In each table row SaetCivilstand
// translates the status into the module's flags, from which the predicates and the person interval
// follow. The interval says which persons a calculation runs over and can leave out person 1. Both
// persons are marked as having businesses in every row, so differences between rows come from the
// status alone.
struct Civilstand {
  const char* hvad;
  std::uint8_t civilSt;
  bool samlevende;
  std::uint8_t doed;
  std::uint8_t skifte;
  bool samlevendeAegtefaeller;
  bool aegtefaelleRegler;
  bool uskiftetBo;
  bool skiftetBoMedOverlevende;
  int foerste, sidste;
  bool beggeHarVirk;  // with a business of each person
};

TEST(PersonRegler, FollowTheCivilStatus) {
  const Civilstand tabel[] = {
      {"married, together", 1, true, 1, 0, true, true, false, false, 1, 2, true},
      {"married, apart", 1, false, 1, 0, false, false, false, false, 1, 2, true},
      {"cohabiting", 3, false, 1, 0, false, false, false, false, 1, 2, true},
      {"cohabiting, one died, divided estate", 3, false, 2, 1, false, false, false, true, 2, 2, true},
      {"single", 2, false, 1, 0, false, false, false, false, 1, 1, false},
      {"person 1 died, divided estate", 1, true, 2, 1, false, true, false, true, 2, 2, true},
      {"person 2 died, undivided estate", 1, true, 3, 2, false, false, true, false, 1, 2, false},
      {"both died, divided estate", 1, true, 4, 1, true, true, false, false, 1, 2, true},
  };
  for (const Civilstand& c : tabel) {
    SCOPED_TRACE(c.hvad);
    VirkModul m;
    SaetCivilstand(m, c.civilSt, c.samlevende, c.doed, c.skifte);
    // Set even for a single person: BeggePersonerHarVirk must still be false there, since the flag
    // of person 2 may not count.
    m.Person(1)[Persontype::PersonHarVirks] = true;
    m.Person(2)[Persontype::PersonHarVirks] = true;
    EXPECT_EQ(SamlevendeAegtefaeller(m), c.samlevendeAegtefaeller);
    EXPECT_EQ(GiftOgSamlevende(m), c.samlevendeAegtefaeller);
    EXPECT_EQ(AegtefaelleReglerGaelder(m), c.aegtefaelleRegler);
    EXPECT_EQ(m.Flag.UskiftetBoDoedsfald, c.uskiftetBo);
    EXPECT_EQ(m.Flag.SkiftetBoMedOverlevende, c.skiftetBoMedOverlevende);
    // After a divided estate with a survivor the interval is 2 to 2, so a loop that starts at
    // person 1 would calculate for the deceased.
    EXPECT_EQ(PersonInterval(m).Foerste, c.foerste);
    EXPECT_EQ(PersonInterval(m).Sidste, c.sidste);
    EXPECT_EQ(BeggePersonerHarVirk(m), c.beggeHarVirk);
    // The count follows the civil status, not the interval: with person 1 dead and the estate
    // divided it is still 2, although the interval covers one person.
    EXPECT_EQ(AntalPersonerVirk(m), c.civilSt == 2 ? 1 : 2);
  }
}

TEST(PersonRegler, ASchemeUsedOnlyByPersonTwoGivesPersonTwoAlone) {
  VirkModul m;
  SaetCivilstand(m, 1, true);
  for (int p = 1; p <= 2; ++p) m.Person(p)[Persontype::PersonHarVirks] = true;
  m.Person(1)[Persontype::UseVOiAar] = kVSO;
  m.Person(2)[Persontype::UseVOiAar] = kKAO;
  Personer iv;
  ASSERT_TRUE(PersonerMedKAO(m, iv));
  EXPECT_EQ(iv.Foerste, 2);
  EXPECT_EQ(iv.Sidste, 2);
  // A scheme nobody uses gives false and resets the interval to 0, 0, replacing the 2, 2 left by
  // the call above.
  ASSERT_FALSE(PersonerMedPSL(m, iv));
  EXPECT_EQ(iv.Foerste, 0);
  EXPECT_EQ(iv.Sidste, 0);
  // The interval follows the flag at once, without any recalculation: with person 2's flag cleared
  // it shrinks to 1 to 1.
  m.Person(2)[Persontype::PersonHarVirks] = false;
  EXPECT_EQ(PersonerMedVirk(m).Foerste, 1);
  EXPECT_EQ(PersonerMedVirk(m).Sidste, 1);
}

TEST(PersonRegler, DisposedAndConvertedBusinesses) {
  VirkModul m;
  SaetCivilstand(m, 1, true);
  // Person 1 sold everything; person 2 has none.
  for (int i = 0; i < 2; ++i) {
    VirkRecType& v = NyVirk(m, 1);
    v[VirkRecType::SolgtiAar] = true;
    v[VirkRecType::SolgtDel] = 100.0;
  }
  // The number of businesses per person is a stored field and is set by hand here to match the two
  // just added.
  m.Person(1)[Persontype::AntalVirk] = 2;
  EXPECT_TRUE(AlleVirkSolgt(m, 1));
  EXPECT_FALSE(AlleVirkOmdannet(m, 1));
  EXPECT_FALSE(AlleVirkAfstaaet(m, 1));
  // Without businesses the answer is false for all three; "all sold" does not hold merely because
  // there is nothing unsold.
  for (auto f : {&AlleVirkSolgt, &AlleVirkOmdannet, &AlleVirkAfstaaet}) EXPECT_FALSE(f(m, 2));

  // Half of the second converted, half sold: every business disposed of, both ways used.
  VirkRecType& v = m.Data.Virk(2);
  // 50 sold and 50 converted make 100, so business 2 is fully disposed of, but no longer by sale
  // alone.
  v[VirkRecType::SolgtDel] = 50.0;
  v[VirkRecType::Omdannet] = true;
  v[VirkRecType::OmdanDel] = 50.0;
  EXPECT_TRUE(AlleVirkAfstaaet(m, 1));
  EXPECT_FALSE(AlleVirkSolgt(m, 1));
}

TEST(PersonRegler, BusinessPredicates) {
  VirkModul m;
  SaetCivilstand(m, 1, true);
  EXPECT_FALSE(HarVirk(m));
  NyVirk(m, 2, "");
  EXPECT_FALSE(HarVirk(m));  // slot 1 without a name
  m.Data.Virk(1)[VirkRecType::VirkNavn] = "A";
  EXPECT_TRUE(HarVirk(m));
  VirkRecType& b = NyVirk(m, 1);
  // The result is a business number: person 1 owns the second one, person 2 the first.
  EXPECT_EQ(FoersteVirkForPerson(m, 1), 2);
  EXPECT_EQ(FoersteVirkForPerson(m, 2), 1);

  // Every business form of person 1 filled, KapitalPost2 not counting.
  b[VirkRecType::Skema569] = 2;
  b[VirkRecType::S569][S569Type::KapitalPost2] = 100.0;
  EXPECT_FALSE(PersonAlleVirkSkema569Udfyldt(m, 1));
  // A different capital item makes the form count as filled, and 0.002 is enough, while the 100 in
  // KapitalPost2 was not.
  b[VirkRecType::S569][S569Type::KapitalPost8] = 0.002;
  EXPECT_TRUE(PersonAlleVirkSkema569Udfyldt(m, 1));
  EXPECT_FALSE(PersonAlleVirkSkema569Udfyldt(m, 2));
  // The form value 2 is on person 1's business, so the question about any business is true and the
  // one about person 2 is false.
  EXPECT_TRUE(NogenVirkSkema569Er2(m));
  EXPECT_FALSE(PersonHarVirkSkema569Er2(m, 2));

  // Partly owned by the spouse: below 100 for person 1's, above 0 for person 2's.
  EXPECT_FALSE(DelvisEjetAfAegtefaelle(m, 1));
  b[VirkRecType::EjerAndel1] = 99.5;
  EXPECT_TRUE(DelvisEjetAfAegtefaelle(m, 1));
  EXPECT_FALSE(DelvisEjetAfAegtefaelle(m, 2));

  // The vector holds copies, so later changes through b do not reach it and can be detected by
  // comparison.
  std::vector<VirkRecType> gemte{m.Data.Virk(1), m.Data.Virk(2)};
  EXPECT_FALSE(VirkStamdataAendret(m, gemte));
  b[VirkRecType::HovedTal][HovedTalType::VResOpg1] = 5.0;  // not master data
  EXPECT_FALSE(VirkStamdataAendret(m, gemte));
  b[VirkRecType::AntMdiAar] = 6.0;
  EXPECT_TRUE(VirkStamdataAendret(m, gemte));
}

}  // namespace
}  // namespace quarel::business
