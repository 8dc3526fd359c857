/*
 * Runs BeregnPersonSkat on work areas filled by hand and checks the base record it leaves in
 * b.PersonGrundlag, with the health rate checked in b.Koerselssatser. Input goes in as fields,
 * sums, deficit offsets, parameters and master data, and the results are read through the
 * reference g. The work areas are made anew for each test but carry over between runs within a
 * test, so a loop over cases has to set again whatever an earlier case changed.
 */
#include <gtest/gtest.h>

#include <string>

#include "customer_data/skattepost_felter.h"
#include "omraade_fixture.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/sums/person_base.h"

namespace quarel::tax_calc {
namespace {

using customer_data::Blok;
using customer_data::SkatBlok;
using fixture::D;

// Amounts are stored in two columns, 1 for the period and 2 for the whole year. The helpers take
// them in that order, while HelDel lists the whole year first: an input of 150,000, 300,000 comes
// back as {300,000, 150,000} before offsets.
class PersonGrundlag : public fixture::MedOmraader {
 protected:
  // Leaving out hel writes 0 to column 2; it does not keep an earlier whole-year amount.
  void Felt(const char* kode, int p, double del, double hel = 0) {
    b.SkatRec.SetBeloeb(kode, p, 1, del);
    b.SkatRec.SetBeloeb(kode, p, 2, hel);
  }
  void Sum(int gruppe, int p, double del, double hel = 0) {
    b.Summer.Saet(gruppe, p, 1, del);
    b.Summer.Saet(gruppe, p, 2, hel);
  }
  // Simulation person 0 and type 0 make this an ordinary run. The slot says where the result goes
  // and the person whose data are read, and the two may differ.
  void Beregn(int slot, int person, std::uint16_t aar = 2014) { BeregnPersonSkat(b, slot, person, aar, 0, 0, 0.0); }
  // Refers to the record inside b, so it shows the newest run without being fetched again.
  const PersonGrundlagRec& g = b.PersonGrundlag;
};

// Each column has its own offset: 150,000 - 1,000 = 149,000 for the period and 300,000 - 2,000 =
// 298,000 for the whole year.
TEST_F(PersonGrundlag, AmountsOfTheRunLessTheDeficitOffsets) {
  Sum(sum::PersonligIndkomstIAlt, 1, 150'000, 300'000);
  b.Underskud.ModregnetUnderskudVirk[1] = 1'000;
  b.Underskud.ModregnetUnderskudVirkHelaar[1] = 2'000;
  Sum(sum::Kapitalindkomst, 1, 20'000, 40'000);
  b.Underskud.ModregnetUnderskudKapital[1] = 5'000;
  b.Underskud.ModregnetUnderskudKapitalHelaar[1] = 10'000;
  b.Underskud.UdaekketUnderskud[1] = 777;
  // The deductions add up four sums per column: 10,000 + 1,000 + 200 + 30 = 11,230 and 11,000 +
  // 1,100 + 220 + 33 = 12,353.
  Sum(sum::LigningsmaessigeFradrag, 1, 10'000, 11'000);
  Sum(sum::LoftBeloebA, 1, 1'000, 1'100);
  Sum(sum::LoftGrundlagB, 1, 200, 220);
  Sum(sum::LoftGrundlagC, 1, 30, 33);
  Felt("2546", 1, 300, 600);
  Felt("2547", 1, 200, 400);
  Sum(sum::Felt454Rest, 1, 44);
  Sum(sum::Felt455Rest, 1, 45);
  Sum(sum::Kopi0291, 1, 33);
  Sum(sum::Kopi0203, 1, 157);
  Sum(sum::Felt576Rest, 1, 43);
  Sum(sum::Sum021, 1, 21);
  Felt("2085", 1, 2'085);
  Felt("0530", 1, 530);
  // Share income: a negative amount above the limit moves into the first low-rate part.
  Sum(sum::AktieOverGraense, 1, -1'000);
  Sum(sum::AktieFelterIAlt, 1, 5'000);
  // The three parts -1,000, 6,000 and 15,000 still add up to this pool of 20,000.
  Sum(sum::AktiePulje, 1, 20'000);
  // Column 2 is 0 for these fields, so HelaarsIndkomst360 = 100,000 + 5,000 comes from column 1 in
  // spite of its name.
  Felt("0201", 1, 100'000);
  Felt("0260", 1, 5'000);
  Felt("5201", 1, 7'000);
  Felt("0317", 1, 317);
  Felt("0267", 1, 267);
  // Field 0463 is subtracted where the other three are added: 1,000 + 200 + 30 - 4 = 1,226.
  Felt("5334", 1, 1'000);
  Felt("0335", 1, 200);
  Felt("7336", 1, 30);
  Felt("0463", 1, 4);
  Sum(sum::Fradrag2546Til0258, 1, 232, 464);
  Sum(sum::PensionsUdligningGrundlag, 1, 235, 470);
  Felt("0318", 1, 318, 636);

  Beregn(1, 1);
  EXPECT_EQ(g.PersonMedIBeregning[1], 1);
  EXPECT_EQ(g.PersonligIndkomst[1], (HelDel{298'000, 149'000}));
  EXPECT_EQ(g.KapitalIndkomst[1], (HelDel{30'000, 15'000}));
  EXPECT_EQ(g.LigningsFradrag[1], (HelDel{12'353, 11'230}));
  EXPECT_EQ(g.TopskatTillaeg[1], (HelDel{1'000, 500}));
  EXPECT_EQ(g.Sum44[1], 44);
  EXPECT_EQ(g.Sum45[1], 45);
  EXPECT_EQ(g.a[1](33), 33);
  EXPECT_EQ(g.a[1](157), 157);
  EXPECT_EQ(g.TidligereAktieskatGrundlag[1], 43);
  EXPECT_EQ(g.Sum21[1], 21);
  EXPECT_EQ(g.Felt2085[1], 2'085);
  EXPECT_EQ(g.Felt0530[1], 530);
  EXPECT_EQ(g.Nettoeringsbeloeb[1], 777);
  EXPECT_EQ(g.AktieIndkomstHoej[1], -1'000);
  EXPECT_EQ(g.AktieIndkomstLavI[1], 6'000);
  EXPECT_EQ(g.AktieIndkomstLavII[1], 15'000);
  EXPECT_EQ(g.HelaarsIndkomst360[1], 105'000);
  EXPECT_EQ(g.HelaarsIndkomstOevrig[1], 7'000);
  EXPECT_EQ(g.HelaarsIndkomst353[1], 584);
  EXPECT_EQ(g.FastSatsGrundlag[1], 1'226);
  EXPECT_EQ(g.UdligningTillaeg[1], 464);
  EXPECT_EQ(g.UdligningTillaegDel[1], 232);
  EXPECT_EQ(g.UdligningPension[1], 470);
  EXPECT_EQ(g.UdligningPensionDel[1], 235);
  EXPECT_EQ(g.UdligningFastBeloeb[1], 636);
  EXPECT_EQ(g.UdligningFastBeloebDel[1], 318);
  EXPECT_EQ(g.DageIPerioden[1], 365);
  EXPECT_EQ(g.AntalMaaneder[1], 12);
  EXPECT_EQ(g.DelaarsPerson[1], 0);
}

// Municipal 24.9 %, church 0.7 %, county 1 % in the master data; 24 % under limited tax liability.
TEST_F(PersonGrundlag, RatesOfThePerson) {
  // The units differ: the health rate is a fraction, 0.05, while the municipal, church and county
  // rates are percentages. Limited liability swaps 24.9 for 24 and drops the church rate although
  // the person is still a member.
  const struct {
    std::uint16_t komNr;
    bool begr;
    std::uint16_t aar;
    double sundhed, kommune, kirke, amt;
  } tilfaelde[] = {
      {101, false, 2014, 0.05, 24.9, 0.7, 0},
      {411, false, 2014, 0, 24.9, 0.7, 0},  // no health contribution in municipality 411
      {101, true, 2014, 0.05, 24, 0, 0},
      {101, false, 2006, 0.05, 24.9, 0.7, 1},  // the county rate only before 2007
  };
  b.Stamdata.SetPct1(1, 24.9);
  b.Stamdata.SetPct2(1, 0.7);
  b.Stamdata.SetPct3(1, 1);
  b.Stamdata.SetBegrPct(1, 24);
  for (const auto& t : tilfaelde) {
    b.Stamdata.SetSkatKomNr(1, t.komNr);
    b.Stamdata.SetFBegrSkpl(t.begr);
    Beregn(1, 1, t.aar);
    EXPECT_EQ(b.Koerselssatser.SundhedsbidragSats[1], t.sundhed) << t.komNr << " " << t.begr;
    EXPECT_EQ(g.KommunePct[1], t.kommune) << t.komNr << " " << t.begr;
    EXPECT_EQ(g.KirkePct[1], t.kirke) << t.komNr << " " << t.begr;
    EXPECT_EQ(g.AmtsPct[1], t.amt) << t.aar;
  }
}

// The one date in the master data is a joining date for a member and a leaving date for anyone
// else. Both end days count, so 1 July to 31 December is 184 days. Leaving on 1 January gives 0
// days, yet both period texts read 010114, so the texts alone do not tell whether there was a
// membership.
TEST_F(PersonGrundlag, ChurchPeriod) {
  const struct {
    bool medlem;
    base::DayNo dato;
    std::uint8_t flag;
    int dage;
    const char *fra, *til;
  } tilfaelde[] = {
      {true, D(1, 1, 2014), 1, 365, "010114", "311214"},
      {true, D(1, 7, 2014), 1, 184, "010714", "311214"},    // joined on 1 July
      {false, D(30, 6, 2014), 1, 181, "010114", "300614"},  // left on 30 June
      {false, D(1, 1, 2014), 0, 0, "010114", "010114"},     // not a member in the year
  };
  for (const auto& t : tilfaelde) {
    b.Stamdata.SetMedlem(1, t.medlem);
    b.Stamdata.SetIndUdMeldtDato(1, t.dato);
    Beregn(1, 1);
    EXPECT_EQ(g.KirkeMedlem[1], t.flag) << t.fra << t.til;
    EXPECT_EQ(g.KirkeDage[1], t.dage) << t.fra << t.til;
    EXPECT_EQ(g.KirkePeriodeFra[1], t.fra);
    EXPECT_EQ(g.KirkePeriodeTil[1], t.til);
  }
}

TEST_F(PersonGrundlag, CalculationTypeChoosesTheBase) {
  Felt("1020", 1, 1'020);
  Felt("1021", 1, 1'021);
  // The third amount sits in the block right after that of 1021 and is reached by block number, so
  // the order of the blocks matters here.
  b.SkatRec.SetBeloeb(Blok{static_cast<std::uint16_t>(SkatBlok("1021").nr + 1)}, 1, 1, 1'022);
  const struct {
    std::uint8_t type;
    double grundlag, grundlagII;
  } tilfaelde[] = {{1, 1'020, 1'022}, {2, 1'021, 0}, {0, 0, 0}, {3, 0, 0}};
  // Type 1 takes 1020 and the block after 1021, type 2 takes 1021 alone, and types 0 and 3 leave
  // both bases at 0.
  for (const auto& t : tilfaelde) {
    b.SkatRec.SetToggle("2901", 1, t.type);
    Beregn(1, 1);
    EXPECT_EQ(g.Felt2901Grundlag[1], t.grundlag) << int(t.type);
    EXPECT_EQ(g.Felt2901GrundlagII[1], t.grundlagII) << int(t.type);
  }
}

TEST_F(PersonGrundlag, ResearcherRate) {
  Beregn(1, 1);
  // Without the mark in the master data the rate is 0, so the 26 below comes from SetPgf48E.
  EXPECT_EQ(g.ForskerSatsPct[1], 0);
  b.Stamdata.SetPgf48E(1, true);
  Beregn(1, 1);
  EXPECT_EQ(g.ForskerSatsPct[1], 26);
}

TEST_F(PersonGrundlag, SimulationReplacesOnePersonsAmount) {
  b.Stamdata.SetCivilSt(1);
  for (int p = 1; p <= 2; ++p) {
    Sum(sum::Kapitalindkomst, p, 8'000, 8'000);
    b.Underskud.ModregnetUnderskudKapital[p] = 3'000;
    b.Underskud.ModregnetUnderskudKapitalHelaar[p] = 3'000;
  }
  for (int p = 1; p <= 2; ++p) BeregnPersonSkat(b, p, p, 2014, 2, 2, 50'000);
  // The simulated amount replaces the net figure in both columns, and the offset of 3,000 is not
  // taken from it. Person 1 keeps 8,000 - 3,000 = 5,000.
  EXPECT_EQ(g.KapitalIndkomst[2], (HelDel{50'000, 50'000}));
  EXPECT_EQ(g.KapitalIndkomst[1], (HelDel{5'000, 5'000}));
  EXPECT_EQ(g.PersonligIndkomst[2], (HelDel{0, 0}));

  const struct {
    std::uint8_t simPerson, simType;
  } ingen[] = {{0, 2}, {2, 0}, {2, 4}};
  // No person, no type or an unknown type means no simulation. Slot 2 still holds the 50,000 at
  // this point, so 5,000 also shows that an ordinary run overwrites a simulated one.
  for (const auto& t : ingen) {
    BeregnPersonSkat(b, 2, 2, 2014, t.simPerson, t.simType, 50'000);
    EXPECT_EQ(g.KapitalIndkomst[2], (HelDel{5'000, 5'000})) << int(t.simPerson) << int(t.simType);
  }
  // Type 3 aims at the deductions, and -1 is used as an amount, not as a sign that nothing is
  // simulated.
  BeregnPersonSkat(b, 2, 2, 2014, 2, 3, -1);
  EXPECT_EQ(g.LigningsFradrag[2], (HelDel{-1, -1}));
}

TEST_F(PersonGrundlag, TheDeceasedOfADividedEstateIsNotCalculated) {
  b.Stamdata.SetCivilSt(1);
  // This is a code and not a person number: the fixture's 1 stands for nobody deceased, and 2
  // takes person 1 out of the calculation.
  b.Stamdata.SetDodPerson(2);
  b.Stamdata.SetDodSkifte(1);
  Sum(sum::PersonligIndkomstIAlt, 1, 100'000, 100'000);
  Sum(sum::PersonligIndkomstIAlt, 2, 200'000, 200'000);
  Beregn(1, 1);
  Beregn(2, 2);
  EXPECT_EQ(g.PersonMedIBeregning[1], 0);
  EXPECT_EQ(g.PersonligIndkomst[1], (HelDel{0, 0}));
  EXPECT_EQ(g.PersonMedIBeregning[2], 1);
  EXPECT_EQ(g.PersonligIndkomst[2], (HelDel{200'000, 200'000}));
}

// Person 2 computed alone in slot 1 (spouses taxed separately): the slot describes person 2 throughout.
TEST_F(PersonGrundlag, ASlotTakesEverythingFromItsPerson) {
  b.Stamdata.SetCivilSt(3);
  b.Stamdata.SetPct1(1, 22);
  b.Stamdata.SetPct1(2, 26);
  b.Stamdata.SetMedlem(2, false);
  b.Stamdata.SetSkatKomNr(2, 411);
  b.Param.AlderUltimoPeriode[2] = 30;
  Periode(2, D(1, 1, 2014), D(30, 6, 2014));
  Sum(sum::PersonligIndkomstIAlt, 2, 90'000, 180'000);
  // Fills slot 1 with person 1 first, so that anything the second run fails to replace shows up
  // below.
  Beregn(1, 1);
  Beregn(1, 2);
  // This flag is indexed by person, whereas the values below are indexed by slot.
  EXPECT_EQ(g.PersonMedIBeregning[2], 1);
  EXPECT_EQ(g.KommunePct[1], 26);
  EXPECT_EQ(g.KirkeMedlem[1], 0);
  EXPECT_EQ(b.Koerselssatser.SundhedsbidragSats[1], 0);
  EXPECT_EQ(g.DageIPerioden[1], 181);
  EXPECT_EQ(g.AlderUltimoPeriode[1], 30);
  EXPECT_EQ(g.PersonligIndkomst[1], (HelDel{180'000, 90'000}));
}

TEST_F(PersonGrundlag, PartYearPersons) {
  Periode(1, D(1, 1, 2014), D(30, 6, 2014));  // 181 days, 6 months
  // 201,657 is 100,000 x 365 / 181 without decimals, but it is given as input here; the run just
  // carries it over.
  Sum(sum::PersonligIndkomstIAlt, 1, 100'000, 201'657);
  Felt("0818", 1, 0, 818);
  Felt("0819", 1, 0, 819);
  Felt("0820", 1, 0, 820);
  Felt("2821", 1, 0, 2'821);

  // Converted to a whole year.
  Beregn(1, 1);
  EXPECT_EQ(g.DelaarsPerson[1], 1);
  EXPECT_EQ(g.DageIPerioden[1], 181);
  EXPECT_EQ(g.AntalMaaneder[1], 6);
  EXPECT_EQ(g.PersonligIndkomst[1].W, 201'657);

  // Calculated with the part-year amounts: the whole-year base takes fields 0818 to 0821.
  b.Stamdata.SetOmregningP14(1, 1);
  Beregn(1, 1);
  EXPECT_EQ(g.DelaarsPerson[1], 1);
  // The days are now those of the full year although the period still ends on 30 June, so
  // part-year status has to be read from DelaarsPerson and not from the days.
  EXPECT_EQ(g.DageIPerioden[1], 365);
  EXPECT_EQ(g.PersonligIndkomst[1].W, 201'657 + 818);
  EXPECT_EQ(g.KapitalIndkomst[1].W, 819);
  EXPECT_EQ(g.LigningsFradrag[1].W, 820);
  EXPECT_EQ(g.TopskatTillaeg[1].W, 2'821);
}

// Full liability gives the flag whatever field 2113 says. Limited liability needs 2113 and, for a
// part-year period, the conversion choice as well.
TEST_F(PersonGrundlag, PersonalAllowanceFlag) {
  const struct {
    bool begr;
    base::DayNo slut;
    bool omregning;
    std::uint8_t felt2113, flag;
  } tilfaelde[] = {
      {false, D(31, 12, 2014), false, 0, 1},
      {true, D(31, 12, 2014), false, 1, 1},
      {true, D(31, 12, 2014), false, 0, 0},
      {true, D(30, 6, 2014), false, 1, 0},  // part-year without the conversion choice
      {true, D(30, 6, 2014), true, 1, 1},
  };
  for (const auto& t : tilfaelde) {
    b.Stamdata.SetFBegrSkpl(t.begr);
    b.Param.BegrSkattepligt = t.begr ? 1 : 0;
    // The customer-data routines read their own copy of the parameters, so a change in b.Param has
    // to be written out before the flag is calculated.
    SkrivParam();
    Periode(2, D(1, 1, 2014), t.slut);
    b.Stamdata.SetBegrDelAarOmregning(2, t.omregning);
    b.SkatRec.SetJaNej("2113", 2, t.felt2113);
    EXPECT_EQ(BeregnDelaarsFlag(b)[2], t.flag) << t.begr << t.omregning << int(t.felt2113);
    Beregn(2, 2);
    EXPECT_EQ(g.PersonfradragFlag[2], t.flag);
  }
}

// The rate is capped at 27 % and the tax rounded down: 1,000 at 30 % gives 270, and 999 at 15 %
// gives 149.85, so 149.
TEST_F(PersonGrundlag, FinalTaxOnDividends) {
  const struct {
    double felt0559, felt0754, skat;
  } tilfaelde[] = {{1'000, 20, 200}, {1'000, 30, 270}, {999, 15, 149}, {0, 30, 0}};
  for (const auto& t : tilfaelde) {
    Felt("0559", 1, t.felt0559, t.felt0559);
    Felt("0754", 1, t.felt0754, t.felt0754);
    // Column 0 is a valid argument too. Both stored columns hold the same amounts, so one expected
    // value covers all three.
    for (int kolonne = 0; kolonne <= 2; ++kolonne)
      EXPECT_EQ(BeregnAktieSkatAfFelt(b, 1, kolonne), t.skat) << t.felt0754 << " " << kolonne;
  }
}

// With false the reset clears amounts, rates and church days but keeps participation, membership
// and period data; with true nothing of the run remains.
TEST_F(PersonGrundlag, Reset) {
  Sum(sum::PersonligIndkomstIAlt, 1, 100'000, 100'000);
  b.Stamdata.SetPct1(1, 25);
  Periode(1, D(1, 1, 2014), D(30, 6, 2014));
  Beregn(1, 1);

  NulstilPersonGrundlag(b, 1, false);
  EXPECT_EQ(g.PersonligIndkomst[1], HelDel{});
  EXPECT_EQ(g.KommunePct[1], 0);
  EXPECT_EQ(g.KirkeDage[1], 0);
  EXPECT_EQ(g.PersonMedIBeregning[1], 1);
  EXPECT_EQ(g.KirkeMedlem[1], 1);
  EXPECT_EQ(g.DageIPerioden[1], 181);
  EXPECT_EQ(g.KirkePeriodeFra[1], "010114");

  NulstilPersonGrundlag(b, 1, true);
  PersonGrundlagRec tom;
  // Compares the whole record, which works because slot 1 is the one slot this test has
  // calculated.
  EXPECT_EQ(g, tom);
}

}  // namespace
}  // namespace quarel::tax_calc
