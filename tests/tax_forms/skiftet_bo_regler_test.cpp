// The estate codes' predicates, the access rule and its messages, the choice of the deceased person and
// the estate texts.

#include "tax_forms/estate/skiftet_bo_regler.h"

#include <gtest/gtest.h>

#include "bo_fixture.h"

namespace quarel::tax_forms {
namespace {

using platform::MessageKind;
using test::Dato;

// Each row pairs a person with the two codes and gives both predicates. A code naming the other
// person, 3 for person 1, makes neither true, while 4 covers both persons. Skifte 1 can only give
// a divided estate and 2 only an undivided one; 3 gives neither. DodPerson 5 and person 3 match
// nobody, so both answers are false.
TEST(SkiftetBoRegler, DeceasedPersonsByTheCodes) {
  const struct {
    int person;
    std::uint8_t dod, skifte;
    bool skiftet, uskiftet;
  } tilfaelde[] = {
      {1, 3, 1, false, false}, {2, 3, 1, true, false}, {2, 4, 1, true, false}, {1, 4, 2, false, true},
      {1, 2, 1, true, false},  {2, 2, 2, false, false}, {1, 5, 1, false, false}, {1, 2, 3, false, false},
      {3, 4, 1, false, false},
  };
  for (const auto& t : tilfaelde) {
    // The casts print the codes as numbers; a std::uint8_t would be streamed as a character.
    SCOPED_TRACE(::testing::Message() << t.person << " " << int(t.dod) << " " << int(t.skifte));
    EXPECT_EQ(ErAfdoedMedSkiftetBo(t.person, t.dod, t.skifte), t.skiftet);
    EXPECT_EQ(ErAfdoedMedUskiftetBo(t.person, t.dod, t.skifte), t.uskiftet);
  }
  // Any DodPerson above 1 counts as a death here.
  EXPECT_TRUE(ErSkiftetBoValgt(5, 1));
  // Skifte 1 alone is not enough: with DodPerson 1 nobody has died. The check above is wider than
  // the per-person predicate, which is false for person 1 with the same codes 5 and 1.
  EXPECT_FALSE(ErSkiftetBoValgt(1, 1));
  EXPECT_FALSE(ErSkiftetBoValgt(4, 2));
  // An undivided estate needs a surviving partner, so the same codes 2 and 2 hold for a married
  // couple and fail for a single person.
  EXPECT_TRUE(ErUskiftetBoForPar(kGift, 2, 2));
  EXPECT_FALSE(ErUskiftetBoForPar(kUgift, 2, 2));
}

// Code 2 blocks a single person but not a couple, whose person 2 still lives; 4 blocks the couple.
// Code 3 leaves a single person's return open, as it names person 2. The indtast flag changes only
// the verb of the message, "indtaste" or "vise", and not the decision.
TEST(SkiftetBoRegler, InputIsRefusedOnlyWhenNobodyOfTheReturnLives) {
  const struct {
    std::uint8_t civil, dod;
    bool indtast;
    const char* besked;  // nullptr: allowed
  } tilfaelde[] = {
      {kGift, 2, true, nullptr},
      {kSamboende, 3, false, nullptr},
      {kGift, 4, true,
       "Det er ikke muligt at indtaste i 'Skiftet bo', når  \r\nder er valgt skiftet bo og begge er afdøde."},
      {kUgift, 2, false,
       "Det er ikke muligt at vise i 'Skiftet bo', når  \r\nder er valgt skiftet bo og og den enlige person er afdød."},
      {kUgift, 3, true, nullptr},
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(::testing::Message() << int(t.civil) << " " << int(t.dod));
    // A fresh recorder for each row keeps the message count from including earlier rows.
    platform::ScriptedUserInteraction ui;
    platform::ScopedUserInteraction scope(ui);
    EXPECT_EQ(ErIndtastningTilladtVedBo(t.civil, t.dod, kSkiftetBo), t.besked == nullptr);
    // The silent predicate and the check that shows the message must agree on every row.
    EXPECT_EQ(KontrollerBoAdgang("i 'Skiftet bo'", t.indtast, t.civil, t.dod, kSkiftetBo), t.besked == nullptr);
    if (t.besked == nullptr) {
      EXPECT_TRUE(ui.shown.empty());
      continue;
    }
    // ASSERT, because the next lines index shown[0]; a failure here ends the whole test, not just
    // this row.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(ui.shown[0].text, t.besked);
  }
  // An undivided estate leaves the return open.
  EXPECT_TRUE(ErIndtastningTilladtVedBo(kUgift, 2, kUskiftetBo));
}

TEST(SkiftetBoRegler, ACustomerWithoutNumber) {
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  // The caller's name is inserted as given, quotes included, and false selects "vise".
  VisBoAdgangNaegtet(false, "'Årsopgørelse skiftet bo'");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text,
            "Det er ikke muligt at vise 'Årsopgørelse skiftet bo', når  \r\nkunden ikke er blevet tildelt et kundenr.");
}

// Codes 2 and 3 settle the person without a question. Only a couple with code 4 needs the chooser,
// and spoergIkke then gives 0 instead of asking.
TEST(SkiftetBoRegler, ChoosingTheDeceasedPerson) {
  customer_data::StamdataRecType sd;
  sd.SetNavn(1, "Anna Hansen");
  sd.SetNavn(2, "Bent Hansen");
  const struct {
    std::uint8_t civil, dod;
    bool spoergIkke;
    int svar;       // the chooser's answer, -1 when it must not be asked
    int forventet;
  } tilfaelde[] = {
      {kGift, 2, false, -1, 1}, {kGift, 3, false, -1, 2}, {kGift, 1, false, -1, 0}, {kGift, 4, false, 2, 2},
      {kGift, 4, false, 0, 0},  {kGift, 4, true, -1, 0},  {kUgift, 4, false, -1, 0},
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(::testing::Message() << int(t.civil) << " " << int(t.dod) << " " << t.spoergIkke);
    sd.SetCivilSt(t.civil);
    sd.SetDodPerson(t.dod);
    // Counting the calls tells an answer of 0 from the chooser apart from a 0 returned without
    // asking.
    int spurgt = 0;
    const PersonVaelger vaelg = [&](const std::string& navn1, const std::string& navn2) {
      ++spurgt;
      EXPECT_EQ(navn1, "Anna Hansen");
      EXPECT_EQ(navn2, "Bent Hansen");
      return t.svar;
    };
    EXPECT_EQ(VaelgAfdoedPerson(t.spoergIkke, sd, vaelg), t.forventet);
    EXPECT_EQ(spurgt, t.svar < 0 ? 0 : 1);
  }
}

// The help number builds on the number passed in, not on the exempt text: 25120 gives text 25121
// but help 225120. The offset is 100000 for a taxable estate and 200000 for an exempt one. 25121
// maps to itself, so applying the text mapping twice does no harm.
TEST(SkiftetBoRegler, TextNumbersAndHelpNumbersOfATaxExemptEstate) {
  const struct {
    std::int32_t nr;
    std::uint8_t art;
    std::int32_t tekst, hjaelp;
  } tilfaelde[] = {
      {25120, kSkattefritagetBo, 25121, 225120}, {25120, kSkattepligtigtBo, 25120, 125120},
      {25101, kSkattefritagetBo, 25101, 225101}, {25858, kSkattefritagetBo, 25859, 225858},
      {25689, kSkattefritagetBo, 25690, 225689}, {25121, kSkattefritagetBo, 25121, 225121},
  };
  for (const auto& t : tilfaelde) {
    EXPECT_EQ(TekstnrForBoArt(t.nr, t.art), t.tekst) << t.nr;
    EXPECT_EQ(SkiftetBoHjaelpNr(t.nr, t.art), t.hjaelp) << t.nr;
  }
}

TEST(SkiftetBoRegler, TextsWithTheThresholdOfATaxExemptEstate) {
  // The stub puts the requested number into the text, so that the expected strings also show which
  // text was looked up; 25914 has wording of its own.
  const KontoTekstOpslag tekster = [](std::int32_t nr) {
    return nr == 25914 ? std::string("Overskydende skat under xx kr. udbetales ikke")
                       : "Restskat under xx kr. opkræves ikke (" + std::to_string(nr) + ")";
  };
  // The amount replacing xx changes between 14 and 15 March 2006, so these two dates pin the
  // boundary.
  EXPECT_EQ(SkiftetBoTekst(25913, Dato(14, 3, 2006), tekster), "Restskat under 22.400 kr. opkræves ikke (25913)");
  EXPECT_EQ(SkiftetBoTekst(25913, Dato(15, 3, 2006), tekster), "Restskat under 33.300 kr. opkræves ikke (25913)");
  EXPECT_EQ(SkiftetBoTekst(25917, Dato(1, 2, 2014), tekster), "Restskat under 33.300 kr. opkræves ikke (25917)");
  EXPECT_EQ(SkiftetBoTekst(25914, Dato(1, 2, 2014), tekster), "Overskydende skat under 2.900 kr. udbetales ikke");
  // A number without a threshold has its xx replaced by nothing, which leaves two spaces.
  EXPECT_EQ(SkiftetBoTekst(25901, Dato(1, 2, 2014), tekster), "Restskat under  kr. opkræves ikke (25901)");
}

TEST(SkiftetBoRegler, DaysMonthsAndNumbersInTheLines) {
  // A zero in either count suppresses the whole parenthesis.
  EXPECT_EQ(DageTekst(0, 360), "");
  EXPECT_EQ(DageTekst(45, 0), "");
  EXPECT_EQ(DageTekst(45, 360), " (45 dage / 360 dage)");
  const KontoTekstOpslag tekster = [](std::int32_t nr) { return "T" + std::to_string(nr); };
  EXPECT_EQ(MaanedsTekst(25547, 2'000, 0, tekster), "T25547");
  // Searching with rfind from position 0 checks only the beginning, so the formatting of the
  // amount is left open.
  EXPECT_EQ(MaanedsTekst(25547, 2'000, 3, tekster).rfind("T25547 3 mdr. á kr. ", 0), 0u);
  EXPECT_EQ(SkattefriFelterTekst(kSkattefritagetBo, tekster), "· T25165\r\n· T25166\r\n· T25236\r\n· T25237");
  int taeller = 0;
  // The counter is raised before it is written: 0 gives "1", and 11 gives "12" and stays at 12 for
  // the next line.
  EXPECT_EQ(NaesteNummerTekst(taeller), "1");
  taeller = 11;
  EXPECT_EQ(NaesteNummerTekst(taeller), "12");
  EXPECT_EQ(taeller, 12);
}

}  // namespace
}  // namespace quarel::tax_forms
