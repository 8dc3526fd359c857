/*
 * Tests the checks that refuse negative amounts, from the single field up to whole customers and
 * their account sheets. KontrolIkkeNegativ gives the error number and text for one field;
 * KontrollerFortegn walks the columns and persons of a customer, limited by area code and
 * calculation type; KontrollerRegnskabsFortegn does the like for numbered sheets fetched through
 * callbacks. The walks stop at the first failure and describe it in a KontrolRapport, so many
 * tests place several negative amounts and look at which one is reported.
 */
#include "tax_calc/checks/sign_checks.h"

#include <gtest/gtest.h>

#include <utility>

#include "base/exceptions.h"
#include "check_test_kunde.h"
#include "tax_calc/checks/check_cells.h"

namespace quarel::tax_calc {
namespace {

using test::KontrolKunde;

TEST(KontrolIkkeNegativ, ErrorNumberAndTheFieldAsTheReturnPrintsIt) {
  struct Tilfaelde {
    std::uint16_t felt;
    std::uint16_t fejlNr;
    const char* meddelelse;
  };
  // The error number is 50,000 plus the field, so 3892 gives 53892. The text shows the last three
  // digits padded to four places, while 8888 keeps all four. Fields 717 and 742 count days and get
  // their own wording.
  const Tilfaelde tilfaelde[] = {
      {1201, 51201, "Beløbet i felt  201 må ikke være negativt."},
      {3892, 53892, "Beløbet i felt  892 må ikke være negativt."},
      {2304, 52304, "Beløbet i felt  304 må ikke være negativt."},
      {7204, 57204, "Beløbet i felt  204 må ikke være negativt."},
      {3490, 53490, "Beløbet i felt  490 må ikke være negativt."},
      {416, 50416, "Beløbet i felt  416 må ikke være negativt."},
      {8888, 58888, "Beløbet i felt 8888 må ikke være negativt."},
      {717, 50717, "Antal dage i felt  717 må ikke være negativt."},
      {742, 50742, "Antal dage i felt  742 må ikke være negativt."},
  };
  for (const Tilfaelde& t : tilfaelde) {
    // The outputs start afresh for each row, so a value left by the row before cannot satisfy the
    // comparison.
    std::uint16_t nr = 0;
    std::string meddelelse;
    EXPECT_FALSE(KontrolIkkeNegativ(t.felt, nr, meddelelse, -0.001)) << t.felt;
    EXPECT_EQ(nr, t.fejlNr);
    EXPECT_EQ(meddelelse, t.meddelelse);
  }
  // Zero and more pass and leave the outputs alone.
  std::uint16_t nr = 7;
  std::string meddelelse = "uændret";
  EXPECT_TRUE(KontrolIkkeNegativ(1201, nr, meddelelse, 0));
  EXPECT_TRUE(KontrolIkkeNegativ(1201, nr, meddelelse, 0.0001));
  EXPECT_EQ(nr, 7);
  EXPECT_EQ(meddelelse, "uændret");
}

TEST(KontrollerFortegn, ACustomerWithoutNegativeAmountsPasses) {
  KontrolKunde k;
  k.Gift().Felt(1201, 300'000).Felt(416, 0, 1, 2).Felt(1201, 250'000, 2, 2);
  KontrolRapport r;
  EXPECT_TRUE(KontrollerFortegn(k.b, 0, r));
  EXPECT_EQ(r.FejlNr, 0);
}

// A walk without a failure leaves the report on its last cell and the last area that ran, also when an
// amount is negative in a field that the calculation type leaves out (215 is checked for final tax only
// among the business amounts).
TEST(KontrollerFortegn, APassingWalkEndsOnTheLastCellAndArea) {
  KontrolKunde k;
  k.Gift().Forskud().Felt(215, -1, 2, 2);
  KontrolRapport r;
  // Code 0 runs the areas in turn, and for preliminary tax field 215 belongs to personal income,
  // so the amount is found here.
  EXPECT_FALSE(KontrollerFortegn(k.b, 0, r));
  // The negative amount now sits in column 1, ahead of the last cell. The expected column 2 and
  // person 2 can therefore only come from the end of the walk.
  k.Felt(215, 0, 2, 2).Felt(215, -1, 2, 1);
  KontrolRapport ok;
  EXPECT_TRUE(KontrollerFortegn(k.b, 4, ok));
  EXPECT_EQ(ok, (KontrolRapport{0, 2, "Virksomhedsbeløb", 2, "", "", ""}));
  // Code 10 is the paid taxes, which preliminary tax leaves out, so no area runs. The reused
  // report must lose the area name of the previous call and show the general one.
  EXPECT_TRUE(KontrollerFortegn(k.b, 10, ok));
  EXPECT_EQ(ok, (KontrolRapport{0, 2, "Fortegn", 2, "", "", ""}));
}

// The rules' cell view reads the person's cell of the column and refuses a person or column outside the
// record with run error 201 when a field is read.
TEST(KontrolCelle, ReadsOnlyItsOwnCell) {
  KontrolKunde k;
  // Each amount spells its own address, person then column, so a read from a wrong cell gives a
  // wrong number.
  k.Gift().Felt(233, 11, 1, 1).Felt(233, 12, 1, 2).Felt(233, 21, 2, 1).Felt(233, 22, 2, 2);
  for (int p = 1; p <= 2; ++p)
    for (int kolonne = 1; kolonne <= 2; ++kolonne)
      EXPECT_EQ((kontrol::Celle{k.b, p, kolonne})(233), 10 * p + kolonne);
  for (const auto& [p, kolonne] : {std::pair{3, 1}, std::pair{1, 0}}) {
    // The cell is built outside the try block: an address outside the record must be accepted here
    // and refused only when a field is read.
    const kontrol::Celle celle{k.b, p, kolonne};
    try {
      celle(233);
      ADD_FAILURE() << p << " " << kolonne;
    } catch (const base::Exception& e) {
      EXPECT_STREQ(e.what(), "RunError:201");
    }
  }
}

TEST(KontrollerFortegn, NegativeWholeYearAmountOfTheSecondSpouse) {
  KontrolKunde k;
  k.Gift().Felt(1201, 300'000).Felt(1201, -1, 2, 2);
  KontrolRapport r;
  EXPECT_FALSE(KontrollerFortegn(k.b, 0, r));
  EXPECT_EQ(r, (KontrolRapport{51201, 2, "Personlig indkomst", 2, "Beløbet i felt  201 må ikke være negativt.", "", ""}));
}

TEST(KontrollerFortegn, TheSecondPersonOfASingleIsNotLookedAt) {
  KontrolKunde k;
  // Without Gift() the customer is single, and negative amounts in both columns of person 2 go
  // unseen.
  k.Felt(1201, -1, 2, 1).Felt(416, -5, 2, 2);
  KontrolRapport r;
  EXPECT_TRUE(KontrollerFortegn(k.b, 0, r));
}

TEST(KontrollerFortegn, CellsAreWalkedPartYearColumnFirstForBothPersons) {
  KontrolKunde k;
  k.Gift().Felt(1201, -1, 1, 2).Felt(8888, -1, 2, 1);
  KontrolRapport r;
  EXPECT_FALSE(KontrollerFortegn(k.b, 0, r));
  // The 1 is the column and the 2 after the area is the person. Column 1 is finished for both
  // persons before column 2 begins, so person 2's 8888 is met before person 1's 1201.
  EXPECT_EQ(r, (KontrolRapport{58888, 1, "Betalte skatter", 2, "Beløbet i felt 8888 må ikke være negativt.", "", ""}));
}

TEST(KontrollerFortegn, NoToleranceBelowZero) {
  KontrolKunde k;
  KontrolRapport r;
  k.Felt(416, 0);
  EXPECT_TRUE(KontrollerFortegn(k.b, 1, r));
  k.Felt(416, -0.001);
  EXPECT_FALSE(KontrollerFortegn(k.b, 1, r));
  EXPECT_EQ(r.FejlNr, 50416);
}

TEST(KontrollerFortegn, AreasFollowTheCalculationType) {
  struct Tilfaelde {
    int felt;
    bool forskud;
    std::uint8_t kode;
    std::uint16_t fejlNr;  // 0: passes
    const char* omraade;
  };
  // Fields 215 and 235 change area with the calculation type: business amounts for final tax,
  // personal income for preliminary tax. Fields 1131 and 1134 are reported under other numbers,
  // 361 and 342, in the error number as well.
  const Tilfaelde tilfaelde[] = {
      {215, false, 4, 50215, "Virksomhedsbeløb"},
      {215, false, 1, 0, ""},
      {215, true, 1, 50215, "Personlig indkomst"},
      {215, true, 4, 0, ""},
      {235, false, 0, 50235, "Virksomhedsbeløb"},
      {235, true, 0, 50235, "Personlig indkomst"},
      // Paid taxes are looked at for final tax only, the tax card for preliminary tax only, whatever
      // the area code.
      {1131, false, 10, 50361, "Betalte skatter"},
      {1131, true, 10, 0, ""},
      {1131, true, 0, 0, ""},
      {1134, false, 0, 50342, "Betalte skatter"},
      {365, true, 11, 50365, "Skattekort"},
      {365, false, 0, 0, ""},
  };
  for (const Tilfaelde& t : tilfaelde) {
    KontrolKunde k;
    if (t.forskud) k.Forskud();
    k.Felt(t.felt, -1);
    KontrolRapport r;
    const bool ok = KontrollerFortegn(k.b, t.kode, r);
    EXPECT_EQ(ok, t.fejlNr == 0) << t.felt << " " << int(t.kode);
    EXPECT_EQ(r.FejlNr, t.fejlNr) << t.felt << " " << int(t.kode);
    // The area is compared on failure only, because a passing walk leaves the name of the last
    // area that ran.
    if (!ok) {
      EXPECT_EQ(r.Omraade, t.omraade);
    }
  }
}

TEST(KontrollerFortegn, PaidTaxesNameTheFieldsTheyAreEnteredAs) {
  KontrolKunde k;
  k.Felt(1131, -100);
  KontrolRapport r;
  EXPECT_FALSE(KontrollerFortegn(k.b, 0, r));
  EXPECT_EQ(r.Meddelelse, "Beløbet i felt  361 må ikke være negativt.");
}

TEST(KontrollerFortegn, FieldFiveSeventySixIsNamedAsItself) {
  KontrolKunde k;
  k.Felt(576, -1);
  KontrolRapport r;
  EXPECT_FALSE(KontrollerFortegn(k.b, 9, r));
  EXPECT_EQ(r.FejlNr, 50576);
  EXPECT_EQ(r.Omraade, "Underskud mv.");
  EXPECT_EQ(r.Meddelelse, "Beløbet i felt  576 må ikke være negativt.");
}

TEST(KontrollerFortegn, OnlyTheAreaOfTheCodeRuns) {
  KontrolKunde k;
  // Three fields of different areas are negative at once, so the code alone decides whether a
  // failure is found and which one.
  k.Felt(247, -1).Felt(439, -1).Felt(717, -1);
  KontrolRapport r;
  for (std::uint8_t kode : {7, 14, 16, 19, 1, 5}) EXPECT_TRUE(KontrollerFortegn(k.b, kode, r)) << int(kode);
  EXPECT_FALSE(KontrollerFortegn(k.b, 8, r));
  EXPECT_EQ(r.FejlNr, 50717);
  EXPECT_EQ(r.Omraade, "Dansk sømandsindkomst");
  EXPECT_EQ(r.Meddelelse, "Antal dage i felt  717 må ikke være negativt.");
  // Every area for code 0, in the order of the areas.
  EXPECT_FALSE(KontrollerFortegn(k.b, 0, r));
  EXPECT_EQ(r.FejlNr, 50247);
  EXPECT_EQ(r.Omraade, "Kapitalindkomst");
}

// Stands in for the customer's account sheets. The callbacks keep a pointer to this object, so it
// must stay in place and alive while they are called, and later changes to the list are seen
// without connecting again.
struct Blade {
  std::vector<VirkRegnskBlad> blade;
  void Tilslut(Beregning& b) {
    b.Kontroltjenester.AntalVirkRegnskBlade = [this] { return static_cast<int>(blade.size()); };
    // Sheets are numbered from 1, so sheet 3 is element 2; at() throws for a number outside the
    // list.
    b.Kontroltjenester.HentVirkRegnskBlad = [this](int n) { return blade.at(static_cast<std::size_t>(n - 1)); };
  }
};

TEST(KontrollerRegnskabsFortegn, NegativeAmountOnTheThirdSheet) {
  KontrolKunde k;
  Blade blade;
  blade.blade.resize(3);
  blade.blade[0].SaetBeloeb(641, 1, 10'000);
  blade.blade[2].SaetBeloeb(666, 1, -1);
  blade.Tilslut(k.b);
  KontrolRapport r;
  // A start value that is no sheet here, so the 3 below must have been written by the check.
  std::uint16_t bladNr = 99;
  EXPECT_FALSE(KontrollerRegnskabsFortegn(k.b, 4, bladNr, r));
  EXPECT_EQ(bladNr, 3);
  EXPECT_EQ(r, (KontrolRapport{50666, 1, "Regnskabsoplysninger: Blad 3", 1, "Beløbet i felt  666 må ikke være negativt.",
                               "", ""}));

  // Other areas do not look at the sheets; without sheets nothing fails.
  EXPECT_TRUE(KontrollerRegnskabsFortegn(k.b, 3, bladNr, r));
  // A passing check sets the sheet number back to 0, so the 3 of the failure before does not
  // linger.
  EXPECT_EQ(bladNr, 0);
  blade.blade.clear();
  EXPECT_TRUE(KontrollerRegnskabsFortegn(k.b, 0, bladNr, r));
}

TEST(KontrollerRegnskabsFortegn, TheSecondSpousesAmountsOfASheet) {
  KontrolKunde k;
  k.Gift();
  Blade blade;
  blade.blade.resize(1);
  blade.blade[0].SaetBeloeb(676, 2, -0.5);
  blade.Tilslut(k.b);
  KontrolRapport r;
  std::uint16_t bladNr = 0;
  EXPECT_FALSE(KontrollerRegnskabsFortegn(k.b, 0, bladNr, r));
  EXPECT_EQ(r.FejlNr, 50676);
  EXPECT_EQ(r.Person, 2);
  EXPECT_EQ(bladNr, 1);

  std::uint16_t nr = 0;
  std::string meddelelse;
  // The sheet is checked for one person at a time: person 1 passes on the very sheet where person
  // 2's -0.5 fails.
  EXPECT_TRUE(KontrollerBladFortegn(1, blade.blade[0], nr, meddelelse));
  EXPECT_FALSE(KontrollerBladFortegn(2, blade.blade[0], nr, meddelelse));
}

}  // namespace
}  // namespace quarel::tax_calc
