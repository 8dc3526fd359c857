/*
 * Checks how customer master data become the parameters, rate rows and municipal rates of a tax
 * calculation. The first group calls SaetCivilstandParametre with a bare master record and
 * parameter record. The later groups work on a shared context b: a test fills b.Stamdata and the
 * year tables, runs SaetBeregningsParametre, then reads the results back from several places in b.
 * Input must therefore be in place before the pass. The tax-card date is tested by a direct call
 * to BegraensSkattekortDato. The municipal group adds its own municipality data and a scripted
 * user interaction that records messages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/dates.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/calc_params.h"
#include "tax_calc/tables/rate_rows.h"
#include "kommune_data.h"
#include "omraade_fixture.h"

namespace quarel::tax_calc {
namespace {

using fixture::D;
using customer_data::StamdataRecType;

// ---- Civil status, death and estate ----

TEST(SaetCivilstandParametre, CivilStatusDeathAndEstate) {
  // Death code 1 means nobody died, 2 person 1, 3 person 2 and 4 both, which gives afdoed 3 and no
  // survivor. Estate code 1 is divided, 2 undivided. A living-together code of 1 or 2 overrides
  // samlevAegte: with 2 a couple marked as living together gets samlev 0, while 0 falls back on
  // samlevAegte. Joint taxation needs a married couple living together, no limited liability, and
  // after a death an undivided estate.
  const struct {
    const char* navn;
    std::uint8_t civil;
    bool samlevAegte;
    std::uint8_t dodPerson, dodSkifte, dodSamliv;
    bool begr;
    // expected
    std::uint8_t gift, samboende, doedsfald, skiftet, uskiftet, efterlevende, afdoed, samlev, sambeskatning;
  } tilfaelde[] = {
      {"single", 2, false, 1, 0, 0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"married couple", 1, true, 1, 0, 0, false, 1, 0, 0, 0, 0, 0, 0, 1, 1},
      {"married, living apart", 1, false, 1, 0, 0, false, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {"cohabiting", 3, false, 1, 0, 0, false, 0, 1, 0, 0, 0, 0, 0, 0, 0},
      // Only a married couple has a surviving spouse.
      {"cohabiting, person 1 died", 3, false, 2, 1, 0, false, 0, 1, 1, 1, 0, 0, 1, 0, 0},
      {"limited liability", 1, true, 1, 0, 0, true, 1, 0, 0, 0, 0, 0, 0, 1, 0},
      {"person 2 died, undivided, living together", 1, false, 3, 2, 1, false, 1, 0, 1, 0, 1, 1, 2, 1, 1},
      {"person 1 died, undivided, separated", 1, true, 2, 2, 2, false, 1, 0, 1, 0, 1, 2, 1, 0, 0},
      {"person 1 died, undivided, no living-together code", 1, true, 2, 2, 0, false, 1, 0, 1, 0, 1, 2, 1, 1, 1},
      {"person 1 died, divided", 1, true, 2, 1, 1, false, 1, 0, 1, 1, 0, 2, 1, 1, 0},
      {"both died", 1, true, 4, 1, 1, false, 1, 0, 1, 1, 0, 0, 3, 1, 0},
  };
  for (const auto& t : tilfaelde) {
    StamdataRecType sd;
    sd.SetCivilSt(t.civil);
    sd.SetSamlevAegte(t.samlevAegte);
    sd.SetDodPerson(t.dodPerson);
    sd.SetDodSkifte(t.dodSkifte);
    sd.SetDodSamliv(t.dodSamliv);
    sd.SetFBegrSkpl(t.begr);
    // A new record for each case, so no value from the case before can satisfy an expectation.
    BeregnParamRec p;
    SaetCivilstandParametre(p, sd);
    EXPECT_EQ(p.Gift, t.gift) << t.navn;
    EXPECT_EQ(p.Samboende, t.samboende) << t.navn;
    EXPECT_EQ(p.Doedsfald, t.doedsfald) << t.navn;
    EXPECT_EQ(p.SkiftetBo, t.skiftet) << t.navn;
    EXPECT_EQ(p.UskiftetBo, t.uskiftet) << t.navn;
    EXPECT_EQ(p.EfterlevendePerson, t.efterlevende) << t.navn;
    EXPECT_EQ(p.AfdoedPerson, t.afdoed) << t.navn;
    EXPECT_EQ(p.SamlevAegte, t.samlev) << t.navn;
    EXPECT_EQ(p.Sambeskatning, t.sambeskatning) << t.navn;
    EXPECT_EQ(p.BegrSkattepligt, t.begr ? 1 : 0) << t.navn;
    // The raw code is kept beside the resolved SamlevAegte: code 2 stays 2 here while SamlevAegte
    // becomes 0.
    EXPECT_EQ(p.SamlivVedDoed, t.dodSamliv) << t.navn;
  }
}

// Code 0 lies outside the known codes 1 to 4. The fields are preset to non-zero values so that a
// reset to zero would show.
TEST(SaetCivilstandParametre, AnUnknownDeathCodeKeepsTheDeathFields) {
  BeregnParamRec p;
  p.Doedsfald = 1;
  p.UskiftetBo = 1;
  p.EfterlevendePerson = 1;
  p.AfdoedPerson = 2;
  StamdataRecType sd;
  sd.SetCivilSt(1);
  sd.SetDodPerson(0);
  SaetCivilstandParametre(p, sd);
  EXPECT_EQ(p.Doedsfald, 1);
  EXPECT_EQ(p.UskiftetBo, 1);
  EXPECT_EQ(p.EfterlevendePerson, 1);
  EXPECT_EQ(p.AfdoedPerson, 2);
}

TEST(SaetCivilstandParametre, CopiesAndResearcherScheme) {
  StamdataRecType sd;
  sd.SetDodPerson(1);
  sd.SetNygift(true);
  sd.SetEnkeMK(true);
  sd.SetDodGift(true);
  // The two setters fill different fields than their names suggest: this one ends up in
  // EfterlevTilPensionist, the next in EfterlevTilEfterloen. The second carries a number, so 3
  // must arrive as 3 and not as a flag.
  sd.SetFEftLonForPens(2, true);
  sd.SetFEfterLevTilEP(1, 3);
  BeregnParamRec p;
  SaetCivilstandParametre(p, sd);
  EXPECT_EQ(p.Nygift, 1);
  EXPECT_EQ(p.EnkeMK, 1);
  EXPECT_EQ(p.GiftIgenIDoedsaar, 1);
  EXPECT_EQ(p.EfterlevTilPensionist[1], 0);
  EXPECT_EQ(p.EfterlevTilPensionist[2], 1);
  EXPECT_EQ(p.EfterlevTilEfterloen[1], 3);

  // When the scheme is chosen the result is the kind plus one for kinds 0 and 1, and 0 for kind 2.
  // When it is not chosen the kind is ignored.
  const struct {
    bool valgt;
    std::uint8_t art, forventet;
  } forsker[] = {{false, 0, 0}, {false, 1, 0}, {true, 0, 1}, {true, 1, 2}, {true, 2, 0}};
  // Both records are reused on purpose: the fourth case leaves 2 in the field, so the fifth passes
  // only if the call writes the 0.
  for (const auto& f : forsker) {
    sd.SetPgf48E(1, f.valgt);
    sd.SetPgf48EArt(1, f.art);
    SaetCivilstandParametre(p, sd);
    EXPECT_EQ(p.Forskerordning[1], f.forventet) << f.valgt << " " << int(f.art);
  }
}

// The birth year comes from the seventh digit of the CPR number; the state-pension age is 65 for a
// birth on 1 July 1939 or later.
TEST(SaetCivilstandParametre, AgesFromTheCprNumber) {
  // The first age counts on 31 December 2014, the second on the last day of the accounting year. A
  // birthday on that day counts: someone born on 30 June 1939 is 76 on 30 June 2015, while someone
  // born a day later is still 75.
  const struct {
    const char* cpr;
    int alderUltimoAar, alderUltimoPeriode, pensionsAlder;
  } tilfaelde[] = {
      {"1505701234", 44, 45, 65},  // 1970
      {"3112974123", 17, 17, 65},  // digit 4 and 97: 1997; 17 on the last day of the year
      {"0102055123", 9, 10, 65},   // digit 5 and 05: 2005
      {"0107391234", 75, 75, 65},  // 1 July 1939
      {"3006391234", 75, 76, 67},  // 30 June 1939
      {"0101374123", 77, 78, 67},  // digit 4 and 37: 1937
  };
  StamdataRecType sd;
  sd.SetDodPerson(1);
  // An accounting year from 1 July 2014 to 30 June 2015.
  sd.SetRegnskPerFra(D(1, 7, 2014));
  sd.SetRegnskPerTil(D(30, 6, 2015));
  for (const auto& t : tilfaelde) {
    sd.SetCprNr(2, base::StrToCprLong(t.cpr));
    BeregnParamRec p;
    SaetCivilstandParametre(p, sd);
    EXPECT_EQ(p.AlderUltimoAar[2], t.alderUltimoAar) << t.cpr;
    EXPECT_EQ(p.AlderUltimoPeriode[2], t.alderUltimoPeriode) << t.cpr;
    EXPECT_EQ(p.PensionsAlder[2], t.pensionsAlder) << t.cpr;
  }
}

// ---- The whole pass ----

using Parametre = fixture::MedOmraader;

TEST_F(Parametre, WrittenWhereTheCustomerDataReadThemWithTheRateRows) {
  b.GennemsnitsKommune = true;  // no postal data needed
  b.Stamdata.SetCivilSt(1);
  b.Stamdata.SetDodPerson(3);
  b.Stamdata.SetDodSkifte(2);
  b.Stamdata.SetDodSamliv(1);
  SaetBeregningsParametre(b);
  // The customer data address these fields by byte position, so the raw bytes are checked at those
  // offsets. A field moved in the record would fail here even if b.Param still read correctly.
  const auto bytes = b.Omraader.beregnParam.Bytes();
  EXPECT_EQ(bytes[customer_data::beregn_param::kDoedsfald], 1);
  EXPECT_EQ(bytes[customer_data::beregn_param::kUskiftetBo], 1);
  EXPECT_EQ(bytes[customer_data::beregn_param::kAfdoedPerson], 2);
  EXPECT_EQ(b.Param.EfterlevendePerson, 1);
  EXPECT_EQ(b.Param.Sambeskatning, 1);
  // Shows that the same pass also filled the rate rows. Rates here are fractions, so 0.08 is 8 %.
  EXPECT_EQ(PersonSatsPct(b, 2, 2014, true, false, 1), 0.08);
}

// The special pension rate needs an age above 16 on the day each kind looks at; the tax-card run
// raises the 2014 rate to 1 %, which shows the rows.
TEST_F(Parametre, PensionRowsByAgeAtTheEndOfTheYearAndOfTheAccountingYear) {
  b.GennemsnitsKommune = true;
  // Must come before the pass, which builds the rows from the year tables.
  b.Aarstabeller.PensionSats.SaetIAar(2014, 0.01);
  b.Stamdata.SetRegnskPerFra(D(1, 7, 2013));
  b.Stamdata.SetRegnskPerTil(D(30, 6, 2014));
  b.Stamdata.SetCprNr(1, base::StrToCprLong("1505701234"));  // 44
  b.Stamdata.SetCprNr(2, base::StrToCprLong("3112974123"));  // 16 on 30 June, 17 on 31 December 2014
  SaetBeregningsParametre(b);
  EXPECT_EQ(PersonSatsPct(b, 1, 2014, false, true, 1), 0.01);
  EXPECT_EQ(PersonSatsPct(b, 1, 2014, false, true, 2), 0.01);
  EXPECT_EQ(PersonSatsPct(b, 2, 2014, false, true, 1), 0.01);
  // The last argument picks the day: kind 1 looks at the end of the year, kind 2 at the end of the
  // accounting year. Person 2 is 17 on the first and 16 on the second, and 16 is not above 16.
  EXPECT_EQ(PersonSatsPct(b, 2, 2014, false, true, 2), 0.0);
  // The figure equals 0.09 / (1 - 0.09) to three decimals, with 8 % and the special 1 % added
  // together. Without the 1 %, 0.08 / 0.92 gives the 0.087 expected for 2015.
  EXPECT_EQ(b.Satsraekker.BruttoFaktorRaekke[1][AarIndeks(2014)], 0.099);
  // The other years have no special pension rate.
  EXPECT_EQ(PersonSatsPct(b, 1, 2015, false, true, 1), 0.0);
  EXPECT_EQ(b.Satsraekker.BruttoFaktorRaekke[1][AarIndeks(2015)], 0.087);
}

// Person 1 tests the lower bound, where 1 January moves up to 1 March. Person 2 tests the upper
// bound, where 1 August moves back to 30 June, and then a date inside the period, which must stay.
TEST_F(Parametre, TaxCardDateWithinTheLiabilityPeriod) {
  Periode(1, D(1, 3, 2014), D(31, 12, 2014));
  Periode(2, D(1, 1, 2014), D(30, 6, 2014));
  b.SkatRec.SetDato("0366", 1, D(1, 1, 2014));
  b.SkatRec.SetDato("0366", 2, D(1, 8, 2014));
  BegraensSkattekortDato(b.SkatRec, b.Stamdata);
  EXPECT_EQ(b.SkatRec.Dato("0366", 1), D(1, 3, 2014));
  EXPECT_EQ(b.SkatRec.Dato("0366", 2), D(30, 6, 2014));
  b.SkatRec.SetDato("0366", 2, D(1, 5, 2014));
  BegraensSkattekortDato(b.SkatRec, b.Stamdata);
  EXPECT_EQ(b.SkatRec.Dato("0366", 2), D(1, 5, 2014));
}

// ---- Municipal rates ----

// Kirkeby has all rates for 2014; Aarhus has no church rate in the data.
const char* const kKommuner = R"(<?xml version="1.0" encoding="UTF-8"?>
<Data>
  <Kommuner>
    <Kommune komnr="101" startAar="2007">
      <KommuneNavn>Kirkeby</KommuneNavn>
      <KomPct aarstal="2014" kommunePct="23.8" kirkePct="0.8"/>
    </Kommune>
    <Kommune komnr="751" startAar="2007">
      <KommuneNavn>Aarhus</KommuneNavn>
      <KomPct aarstal="2014" kommunePct="24.4"/>
    </Kommune>
  </Kommuner>
</Data>
)";

// Places both persons in Kirkeby, which has a complete set of rates, so a test changes just the
// person it is about.
class KommuneSatser : public fixture::MedOmraader {
 protected:
  void SetUp() override {
    for (int p = 1; p <= 2; ++p) b.Stamdata.SetSkatKomNr(p, 101);
  }

  // Compares percentages, not fractions: 23.8 means 23.8 %. The person number is added to a
  // failure, since the same checks run for both.
  void ForventSatser(int p, double kom, double kirke, double amt, double begr, const std::string& navn) {
    EXPECT_DOUBLE_EQ(b.Stamdata.Pct1(p), kom) << p;
    EXPECT_DOUBLE_EQ(b.Stamdata.Pct2(p), kirke) << p;
    EXPECT_DOUBLE_EQ(b.Stamdata.Pct3(p), amt) << p;
    EXPECT_DOUBLE_EQ(b.Stamdata.BegrPct(p), begr) << p;
    EXPECT_EQ(b.KommuneNavn[p], navn) << p;
  }

  test::KommuneData kommuner_{kKommuner};
  platform::ScriptedUserInteraction ui_;
  // Declared after ui_ because it takes a reference to it; members are destroyed in reverse order,
  // so the scope ends while ui_ still exists.
  platform::ScopedUserInteraction scope_{ui_};
};

TEST_F(KommuneSatser, RatesOfTheTaxMunicipality) {
  // Person 2 of a single person gets no church-rate message at all. With a couple, the empty
  // message list below really depends on person 2 not being a member.
  b.Stamdata.SetCivilSt(1);
  b.Stamdata.SetSkatKomNr(2, 751);
  b.Stamdata.SetMedlem(2, false);  // left on 1 January: no church tax
  SaetBeregningsParametre(b);
  ForventSatser(1, 23.8, 0.8, 0, 24, "Kirkeby");
  ForventSatser(2, 24.4, 0, 0, 24, "Aarhus");
  EXPECT_TRUE(ui_.shown.empty());
}

// The typed values all differ from Kirkeby's, so an overwrite would show. The municipality name is
// still looked up.
TEST_F(KommuneSatser, OwnRatesStayAsTyped) {
  b.Stamdata.SetSelvDef(1, true);
  b.Stamdata.SetPct1(1, 30);
  b.Stamdata.SetPct2(1, 1.5);
  b.Stamdata.SetPct3(1, 2);
  b.Stamdata.SetBegrPct(1, 20);
  SaetBeregningsParametre(b);
  ForventSatser(1, 30, 1.5, 2, 20, "Kirkeby");
}

// Here the edition alone keeps the rates; SelvDef is not set.
TEST_F(KommuneSatser, TheBusinessBuildUsesTheRatesTheMasterDataHold) {
  b.Omraader.Udgave = customer_data::BeregningsUdgave::Virksomhedsmodul();
  b.Stamdata.SetPct1(1, 30);
  b.Stamdata.SetPct2(1, 1.5);
  b.Stamdata.SetPct3(1, 2);
  b.Stamdata.SetBegrPct(1, 20);
  SaetBeregningsParametre(b);
  EXPECT_DOUBLE_EQ(b.Stamdata.Pct1(1), 30);
  EXPECT_DOUBLE_EQ(b.Stamdata.Pct2(1), 1.5);
  EXPECT_DOUBLE_EQ(b.Stamdata.Pct3(1), 2);
  EXPECT_DOUBLE_EQ(b.Stamdata.BegrPct(1), 20);
}

// The flag takes precedence over municipality 101 from SetUp: both the rates and the name change.
TEST_F(KommuneSatser, AverageMunicipality) {
  b.GennemsnitsKommune = true;
  SaetBeregningsParametre(b);
  ForventSatser(1, 24.58, 0.74, 0, 24, "Gennemsnitskommune");
}

TEST_F(KommuneSatser, AMissingChurchRateIsReportedForWhoeverPaysChurchTax) {
  const struct {
    const char* navn;
    int person;
    std::uint8_t civil;
    bool medlem;
    base::DayNo udmeldt;
    bool selvDef, begr;
    bool melding;
  } tilfaelde[] = {
      {"member", 1, 2, true, D(1, 1, 2014), false, false, true},
      {"left during the year", 1, 2, false, D(1, 7, 2014), false, false, true},
      {"never a member in the year", 1, 2, false, D(1, 1, 2014), false, false, false},
      {"own rates", 1, 2, true, D(1, 1, 2014), true, false, false},
      {"limited liability", 1, 2, true, D(1, 1, 2014), false, true, false},
      {"person 2 of a single person", 2, 2, true, D(1, 1, 2014), false, false, false},
      {"person 2 of a couple", 2, 3, true, D(1, 1, 2014), false, false, true},
  };
  for (const auto& t : tilfaelde) {
    ui_.shown.clear();
    // Each case as the master data leave it after their OK, which forgets what was told before.
    b.KirkeSatsAdvaret = {};
    // The context is shared by all cases, so every field that a case depends on is set anew for
    // both persons.
    StamdataRecType& sd = b.Stamdata;
    sd.SetCivilSt(t.civil);
    sd.SetFBegrSkpl(t.begr);
    for (int p = 1; p <= 2; ++p) {
      // The person under test goes to Aarhus, which lacks a church rate. The other stays a member
      // in Kirkeby, where the rate exists, and so cannot cause a message.
      const bool aarhus = p == t.person;
      sd.SetSkatKomNr(p, aarhus ? 751 : 101);
      sd.SetMedlem(p, aarhus ? t.medlem : true);
      sd.SetIndUdMeldtDato(p, aarhus ? t.udmeldt : D(1, 1, 2014));
      sd.SetSelvDef(p, aarhus && t.selvDef);
    }
    SaetBeregningsParametre(b);
    // The parameters are set again after every entry and save: the user is told once.
    SaetBeregningsParametre(b);
    // A fatal check, because the lines below read the first message and need it to exist.
    ASSERT_EQ(ui_.shown.size(), t.melding ? 1u : 0u) << t.navn;
    if (!t.melding) continue;
    const std::string& tekst = ui_.shown[0].text;
    EXPECT_EQ(ui_.shown[0].kind, platform::MessageKind::Warning) << t.navn;
    EXPECT_NE(tekst.find("Aarhus Kommune (kommunenr. 751)"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("person " + std::to_string(t.person)), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("egen kirkeskatteprocent i stamdata"), std::string::npos) << tekst;
    // The warning does not stop the pass: the missing church rate is stored as 0.
    EXPECT_EQ(sd.Pct2(t.person), 0) << t.navn;
  }
}

}  // namespace
}  // namespace quarel::tax_calc
