/*
 * Checks the summary of a calculation, a table of lines with one amount per person. The lines draw
 * on the amount fields of the tax record, the derived sums, the deficit records and the result
 * record, and a test fills these before asking for the summary. The column argument picks the
 * cells of the tax record, while lines from the result record do not depend on it. The last two
 * tests look at how a line is found, by its number or by the report text it prints under.
 */
#include <gtest/gtest.h>

#include "base/exceptions.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/results/summary.h"

namespace quarel::tax_calc {
namespace {

class Resultatoversigt : public ::testing::Test {
 protected:
  // Fills the same o again on every call and returns a reference to it. Tests that loop over cases
  // thus also check that old amounts are replaced, and a test that compares two summaries has to
  // copy them.
  const ResultatOversigtRec& Udfyld(int kolonne = 1) {
    UdfyldResultatOversigt(b, o, b.R3, kolonne);
    return o;
  }
  void Felt(const char* kode, int p, double beloeb, int kolonne = 1) { b.SkatRec.SetBeloeb(kode, p, kolonne, beloeb); }

  Beregning b;
  ResultatOversigtRec o;
};

// A single person with business income 50,000 (field 2001), interest expenses 2,000 (field 0432), a
// labour-market contribution of 4,000 and two business items: 10,000 in field 0237 and 3,000 in field
// 0232. Under the business scheme they belong to the business section; under the other schemes field
// 0237 is shown with capital income and field 0232 not at all.
TEST_F(Resultatoversigt, TheBusinessSchemeDecidesWhereTheBusinessItemsStand) {
  struct Tilfaelde {
    std::uint8_t ordning;
    double felt004, felt901, felt978, delsum, felt019, felt023, felt910, felt911, personligNetto, kapital;
  };
  for (const Tilfaelde& t : {
           Tilfaelde{1, 10'000, 0, 3'000, 56'000, 57'000, 2'000, 60'000, 61'000, 0, 0},
           Tilfaelde{2, 0, 10'000, 0, 46'000, 44'000, 12'000, 50'000, 48'000, 44'000, 12'000},
           Tilfaelde{3, 0, 10'000, 0, 46'000, 44'000, 12'000, 50'000, 48'000, 44'000, 12'000},
           Tilfaelde{0, 0, 10'000, 0, 46'000, 44'000, 12'000, 0, 0, 0, 0},
       }) {
    // The scheme is a byte, which would print as a character; as an int the failing case can be
    // read.
    SCOPED_TRACE(int{t.ordning});
    b.SkatRec.SetToggle("0184", 1, t.ordning);
    Felt("2001", 1, 50'000);
    Felt("0432", 1, 2'000);
    Felt("0237", 1, 10'000);
    Felt("0232", 1, 3'000);
    // The contribution is read from the result record, unlike the items above, which are fields of
    // the tax record.
    b.R3[1].AMBidragC1 = 4'000;
    Udfyld();
    EXPECT_EQ(o.Felt101[1], 50'000);
    EXPECT_EQ(o.Felt201[1], 4'000);
    EXPECT_EQ(o.Felt010[1], -2'000);  // an expense is shown negated
    EXPECT_EQ(o.Felt020[1], 2'000);   // and with a plus sign among the capital items
    EXPECT_EQ(o.Felt004[1], t.felt004);
    EXPECT_EQ(o.Felt901[1], t.felt901);
    EXPECT_EQ(o.Felt978[1], t.felt978);
    EXPECT_EQ(o.VirkResultatDelsum[1], t.delsum);
    EXPECT_EQ(o.Felt019[1], t.felt019);
    EXPECT_EQ(o.Felt019Kopi[1], t.felt019);
    EXPECT_EQ(o.Felt023[1], t.felt023);
    EXPECT_EQ(o.Felt023Kopi[1], t.felt023);
    EXPECT_EQ(o.Felt910[1], t.felt910);
    EXPECT_EQ(o.Felt911[1], t.felt911);
    EXPECT_EQ(o.VirkPersonligNetto[1], t.personligNetto);
    EXPECT_EQ(o.VirkKapitalIAlt[1], t.kapital);
    // Nothing was entered for person 2, so an amount here would mean that the persons were mixed
    // up.
    EXPECT_EQ(o.Felt101[2], 0);
  }
}

// The residual tax above 1.049 x 18,700 = 19,616.3 stands apart; an overpayment fills only its own
// four lines, all positive; a deceased person of a divided estate has none of these lines.
TEST_F(Resultatoversigt, ResidualOrOverpaidTax) {
  // The limit is held against the residual tax with its surcharge, 24,000 + 1,000 = 25,000, which
  // splits into 19,616.3 and 5,383.7. A total of 10,000 stays below it, and the upper part is 0.
  // An overpayment comes in negative and has its signs turned. In the last two cases person 1's
  // lines vanish when person 1 is the deceased and stay when it is person 2.
  struct Tilfaelde {
    double rest, restOverSkat, pctTill;
    std::uint8_t skiftetBo, afdoed;
    double foerTillaeg, underGraense, overGraense, tillaeg, tilBetaling;
    double overskudFoer, overskud, rente, udbetaling;
  };
  for (const Tilfaelde& t : {
           Tilfaelde{24'000, 25'000, 1'000, 0, 0, 24'000, 19'616.3, 5'383.7, 1'000, 25'000, 0, 0, 0, 0},
           Tilfaelde{9'600, 10'000, 400, 0, 0, 9'600, 10'000, 0, 400, 10'000, 0, 0, 0, 0},
           Tilfaelde{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
           Tilfaelde{-5'000, -5'025, -25, 0, 0, 0, 0, 0, 0, 0, 5'000, 5'025, 25, 5'025},
           Tilfaelde{24'000, 25'000, 1'000, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
           Tilfaelde{24'000, 25'000, 1'000, 1, 2, 24'000, 19'616.3, 5'383.7, 1'000, 25'000, 0, 0, 0, 0},
       }) {
    SCOPED_TRACE(testing::Message() << t.restOverSkat << ", divided estate " << int{t.skiftetBo});
    b.R3[1].Rest = t.rest;
    b.R3[1].RestOverSkat = t.restOverSkat;
    b.R3[1].PctTill = t.pctTill;
    b.Param.SkiftetBo = t.skiftetBo;
    b.Param.AfdoedPerson = t.afdoed;
    Udfyld();
    EXPECT_EQ(o.RestskatFoerTillaeg[1], t.foerTillaeg);
    // Compared with a tolerance, since the limit is a product with a decimal factor that has no
    // exact binary form.
    EXPECT_NEAR(o.RestskatUnderGraense[1], t.underGraense, 1e-6);
    EXPECT_NEAR(o.RestskatOverGraense[1], t.overGraense, 1e-6);
    EXPECT_EQ(o.TillaegAfRestskat[1], t.tillaeg);
    EXPECT_EQ(o.RestskatTilBetaling[1], t.tilBetaling);
    EXPECT_EQ(o.OverskydendeFoerTillaeg[1], t.overskudFoer);
    EXPECT_EQ(o.OverskydendeIAlt[1], t.overskud);
    EXPECT_EQ(o.RenteAfOverskydende[1], t.rente);
    EXPECT_EQ(o.OverskydendeTilUdbetaling[1], t.udbetaling);
  }
}

// A couple: each person's lines come from that person's cells and result block; a second summary of
// the whole-year column is independent of the first, while the result-record lines are the same.
TEST_F(Resultatoversigt, ACoupleColumnByColumn) {
  // Four different amounts in one field, so a mix-up of persons or columns shows in the value
  // itself.
  Felt("0874", 1, 100);
  Felt("0874", 1, 200, 2);
  Felt("0874", 2, 300);
  Felt("0874", 2, 400, 2);
  Felt("0431", 2, 1'500);
  Felt("8888", 2, 700);
  Felt("1221", 1, 2'000);
  Felt("0435", 1, 5'000);
  Felt("5304", 2, 9'000);
  Felt("1025", 2, 1'000);
  Felt("0267", 2, 2'000);
  Felt("0274", 2, 500);
  Felt("0202", 1, 8'000);
  Felt("0311", 1, 3'000);
  Felt("5334", 2, 100);
  Felt("0335", 2, 200);
  Felt("7336", 2, 300);
  Felt("0463", 2, 50);
  Felt("1004", 2, 400);
  b.Summer.Saet(sum::Kapitalindkomst, 1, 1, 12'000);
  b.Summer.Saet(sum::Felt455Rest, 2, 1, 6'000);
  b.Summer.Saet(sum::VirkPersonligGrundlag, 2, 1, -3'000);
  b.Underskud.ModregnetUnderskudKapital[1] = 2'500;
  b.Koerselssatser.SatsVaerdiBund[2] = 45'000;
  b.Koerselssatser.SatsVaerdiSund[2] = 46'000;
  // The last index is the person and the middle one the origin, 1 being the year's own. Person 2
  // gets 7,000 + 3,000 = 10,000 in the total line and 7,000 in the line for the new deficit. The
  // 40 has the other origin alone, so it appears in its total but not as new.
  b.FremfoertUnderskud.UnderskudFremfoert[1][1][2] = 7'000;
  b.FremfoertUnderskud.UnderskudFremfoert[1][2][2] = 3'000;
  b.FremfoertUnderskud.UnderskudFremfoert[6][2][2] = 40;

  ResultatPerson& r2 = b.R3[2];
  r2.IndkomstSkatFoerModregning = 50'000;
  r2.EjdSkat = 6'000;
  r2.CFCSkat = 100;
  r2.AktieskatIAltEfter = 900;
  r2.ArbejdsmBidr = 8'000;
  r2.PaaregnetBetalt = 1'000;
  r2.SamletSkat = 65'000;
  r2.PersIndk = 250'000;
  r2.KapIndk = -20'000;
  r2.LignFradr3 = 30'000;
  r2.KapIndkNetto = -18'000;
  r2.KapReduktion = 1'000;
  r2.PersonligReduktionRes = 500;
  r2.SkplIndkBeregnet = 200'000;
  r2.RestPersonfradrag = 4'000;
  r2.EndeligSkatRente = 10;
  r2.EndeligSkatUdbytte = 20;

  // Both are copies. As references they would name the same object, and the second call would have
  // overwritten the first summary.
  const ResultatOversigtRec del = Udfyld(1);
  const ResultatOversigtRec hel = Udfyld(2);

  EXPECT_EQ(del.Beloeb0874[1], 100);
  EXPECT_EQ(del.Beloeb0874[2], 300);
  EXPECT_EQ(hel.Beloeb0874[1], 200);
  EXPECT_EQ(hel.Beloeb0874[2], 400);

  EXPECT_EQ(del.Felt120[2], -1'500);
  EXPECT_EQ(del.Felt023[2], -1'500);
  // The deficit set off is shown once as it is and once negated, and it lowers the capital income:
  // 12,000 - 2,500 = 9,500.
  EXPECT_EQ(del.Felt016[1], 2'500);
  EXPECT_EQ(del.Felt022[1], -2'500);
  EXPECT_EQ(del.KapitalindkomstEfterModregning[1], 9'500);
  EXPECT_EQ(del.Minus0435[1], -5'000);
  // Field 1221 less field 0435 is 2,000 - 5,000 = -3,000. The result is split by sign over two
  // lines, both without a minus, and the one that does not apply is 0.
  EXPECT_EQ(del.Beloeb1221Positiv[1], 0);
  EXPECT_EQ(del.Beloeb1221Negativ[1], 3'000);
  EXPECT_EQ(del.Beloeb0202Netto[1], 5'000);
  EXPECT_EQ(del.Beloeb5304Og1025[2], 10'000);
  // Field 5304 less fields 0267 and 0274: 9,000 - 2,000 - 500. Field 1025 counts in the line
  // before this one but not here.
  EXPECT_EQ(del.Beloeb5304Netto[2], 6'500);
  // Three fields added and field 0463 taken off: 100 + 200 + 300 - 50 = 550.
  EXPECT_EQ(del.Beloeb5334IAlt[2], 550);
  EXPECT_EQ(del.VirkGrundlagNegativ[2], 3'000);

  // Taxes and incomes of the result record.
  EXPECT_EQ(del.Felt921[2], 59'000);
  EXPECT_EQ(del.Felt929[2], 65'000);
  EXPECT_EQ(del.Felt929Kopi[2], 65'000);
  EXPECT_EQ(del.Felt931[2], 63'300);  // less field 8888 and the green check
  EXPECT_EQ(del.Felt925[2], 62'900);  // 65,000 - 400 - 700 - 1,000
  // The share tax of 900 less field 1004, 400.
  EXPECT_EQ(del.AktieskatEfter1004[2], 500);
  EXPECT_EQ(del.Felt919[2], 200'000);
  EXPECT_EQ(del.PersonligIndkomstResultat[2], 249'500);
  EXPECT_EQ(del.KapitalindkomstResultat[2], -20'000);
  EXPECT_EQ(del.KapitalindkomstNettoResultat[2], -19'000);
  // The unused personal allowance is added back to the taxable income: 200,000 + 4,000.
  EXPECT_EQ(del.SkplIndkMedPersonfradrag[2], 204'000);
  // The derived sum of 6,000 less the 1,500 of field 0431.
  EXPECT_EQ(del.Felt455RestNetto[2], 4'500);
  EXPECT_EQ(del.EndeligSkatIAlt[2], 30);
  EXPECT_EQ(del.SatsVaerdiBundKopi[2], 45'000);
  EXPECT_EQ(del.SatsVaerdiSundKopi[2], 46'000);
  EXPECT_EQ(hel.Felt929[2], del.Felt929[2]);
  EXPECT_EQ(hel.Felt931[2], 65'000 - 1'000);  // field 8888 has no whole-year amount here

  // Carried-forward deficits: both origins, and the year's own.
  EXPECT_EQ(del.Felt959[2], 10'000);
  EXPECT_EQ(del.FremfoertNyt1[2], 7'000);
  EXPECT_EQ(del.FremfoertIAlt6[2], 40);
  EXPECT_EQ(del.FremfoertNyt6[2], 0);
  EXPECT_EQ(del.Felt959[1], 0);

  // These lines stay 0 for both persons and in both columns, however much has been entered.
  for (const ResultatOversigtRec* s : {&del, &hel}) {
    for (const auto& nul : {s->Nul20, s->Nul67, s->Nul71, s->Nul81, s->Nul86, s->Nul87, s->Nul94, s->Nul102,
                            s->Nul103, s->Felt958}) {
      EXPECT_EQ(nul, PersonPar<double>{});
    }
  }
}

// Line numbers run from 1 to 121, and the number on either side of that range throws. The amounts
// are set by name and read by number, which ties the two together.
TEST(ResultatOversigtRec, LinesByNumber) {
  ResultatOversigtRec o;
  o.Felt101[2] = 1;
  o.Felt958[1] = 105;
  o.Beloeb5334IAlt[1] = 121;
  EXPECT_EQ(o.Linje(1)[2], 1);
  EXPECT_EQ(o.Linje(105)[1], 105);
  EXPECT_EQ(o.Linje(121)[1], 121);
  // Comparing addresses shows that the line itself is returned, not a copy of it.
  EXPECT_EQ(&o.Linje(57), &o.Felt023);
  EXPECT_THROW(o.Linje(0), base::Exception);
  EXPECT_THROW(o.Linje(122), base::Exception);
}

// The last three digits often match the field in the name, as 18919 and Felt919, but 18979 leads
// to Beloeb5334IAlt. The text number can therefore not be computed from the name; the pairs have
// to be listed.
TEST(ResultatOversigtRec, LinesByTheReportTextTheyPrintUnder) {
  const ResultatOversigtRec o;
  struct Tilfaelde {
    int tekst;
    const PersonPar<double>* linje;
  };
  for (const Tilfaelde& t : {Tilfaelde{18101, &o.Felt101}, Tilfaelde{18313, &o.OvsFelt313},
                             Tilfaelde{18915, &o.Felt019Kopi}, Tilfaelde{18917, &o.PersonligIndkomstOpgjort},
                             Tilfaelde{18919, &o.Felt919}, Tilfaelde{18922, &o.OverskydendeFoerTillaeg},
                             Tilfaelde{18949, &o.RestskatOverGraense}, Tilfaelde{18950, &o.RestskatUnderGraense},
                             Tilfaelde{18954, &o.RestskatTilBetaling}, Tilfaelde{18959, &o.Felt959},
                             Tilfaelde{18961, &o.Felt961}, Tilfaelde{18979, &o.Beloeb5334IAlt}})
    EXPECT_EQ(o.Post(t.tekst), t.linje) << t.tekst;
  // A text without a line gives a null pointer instead of an exception, so the result has to be
  // tested before use. 18960 lies between two numbers that do have a line.
  for (int ingen : {18000, 18960, 18999, 13052}) EXPECT_EQ(o.Post(ingen), nullptr) << ingen;
}

}  // namespace
}  // namespace quarel::tax_calc
