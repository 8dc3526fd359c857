/*
 * Exercises KontrollerStamdata, which checks a customer record for an income year and reports the
 * first broken rule in a StamdataFejl. Gyldig builds a record that passes; the table in the first
 * test then changes fresh copies of it, once to break a rule and once to stay just inside it, and
 * compares the reported number, person, area and texts. The other tests cover what single changes
 * cannot show: which rule wins when several are broken, how the business build differs from the
 * default, that a pass resets the error object, and which years are refused.
 */
#include "customer_data/stamdata_kontrol.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/dates.h"
#include "base/exceptions.h"

namespace quarel::customer_data {
namespace {

base::DayNo D(int d, int m, int y) { return base::DMYToDayNo(d, m, y); }

// A married couple of the income year with whole-year liability, as a new customer starts.
StamdataRecType Gyldig(int aar) {
  StamdataRecType sd;
  sd.SetCprNr(1, base::StrToCprLong("0101601234"));
  sd.SetCprNr(2, base::StrToCprLong("0202621234"));
  sd.SetCivilSt(1);
  sd.SetDodPerson(1);
  sd.SetDodSkifte(1);
  sd.SetDodSamliv(1);
  sd.SetSkiftetBoArt(2);
  sd.SetRegnskPerFra(D(1, 1, aar));
  sd.SetRegnskPerTil(D(31, 12, aar));
  for (int p = 1; p <= 2; ++p) {
    sd.SetSkplStart(p, D(1, 1, aar));
    sd.SetSkplSlut(p, D(31, 12, aar));
    sd.SetIndUdMeldtDato(p, D(1, 1, aar));
    // Filled in even though nobody is dead, so a case that only sets DodPerson gets a death inside
    // the income year.
    sd.SetDoedDato(p, D(31, 12, aar));
    sd.SetSkaeringsDato(p, D(31, 12, aar));
  }
  return sd;
}

using Aendring = std::function<void(StamdataRecType&)>;

// Moves the accounting period only. The persons' dates stay at 1 January and 31 December of the
// income year, so a shifted period leaves some of them outside it.
void Periode(StamdataRecType& sd, base::DayNo fra, base::DayNo til) {
  sd.SetRegnskPerFra(fra);
  sd.SetRegnskPerTil(til);
}

// One row of the table. The year is part of it because the same fault is numbered differently: an
// empty start date is 1006 for 1993 but 1105 for 2014.
struct Regel {
  std::uint16_t nr;
  int aar;
  Aendring fejler;   // makes the rule fail
  Aendring bestaar;  // a near case that passes every rule
  // 0 when the rule concerns the record as a whole, otherwise person 1 or 2.
  std::uint8_t person;
  const char* tekst1;
  const char* tekst2 = "";
};

TEST(KontrollerStamdata, EachRuleFailsAndPasses) {
  // Where a rule has a limit, the two changes mostly lie close on either side of it. Rules 1130
  // and 1131 turn on the seventh digit of the CPR number, which helps to give the century:
  // 3112195000 reads as born in 2019, a negative age in 2014, while 3112193000 reads as 1919. With
  // the last four digits zero, 010115 is likewise taken as 2015.
  const Regel regler[] = {
      {1004, 2014, [](auto& s) { s.SetCprNr(1, 0); }, [](auto& s) { s.SetCprNr(1, base::StrToCprLong("0101600000")); },
       0, "Indtast mindst fødsels-dato for person 1"},
      {1005, 1993, [](auto& s) { s.SetCivilSt(0); }, [](auto& s) { s.SetCivilSt(3); }, 0,
       "Civilstand skal være Gift, Ugift eller Samboende"},
      {1006, 1993, [](auto& s) { s.SetRegnskPerFra(base::kNoDayNo); },
       [](auto& s) { Periode(s, D(1, 7, 1993), D(30, 6, 1994)); }, 0, "Indkomstårets startdato skal udfyldes"},
      {1007, 1993, [](auto& s) { s.SetRegnskPerTil(base::kNoDayNo); }, [](auto&) {}, 0,
       "Indkomstårets slutdato skal udfyldes"},
      {1008, 1993, [](auto& s) { s.SetRegnskPerTil(D(31, 12, 1992)); }, [](auto&) {}, 0,
       "Indkomstårets slutdato skal være senere end startdatoen"},
      // Deceased persons of a divided estate: the death must fall in the twelve months from the later
      // of 1 January and the period start.
      {25011, 2014,
       [](auto& s) {
         // DodSkifte is still 1 from Gyldig, so naming a dead person is enough to bring in the
         // divided-estate rules. The window opens on 1 January 2014, and this death is one day too
         // early.
         s.SetDodPerson(2);
         s.SetDoedDato(1, D(31, 12, 2013));
       },
       [](auto& s) {
         s.SetDodPerson(2);
         s.SetDoedDato(1, D(1, 1, 2014));
       },
       1, "Dødsdato kan ikke være før 01.01.2014"},
      {25012, 2014,
       [](auto& s) {
         // The period start is later than 1 January, so the twelve months run from 1 July 2014 to
         // 30 June 2015, and a death on 1 July 2015 is one day too late.
         s.SetDodPerson(3);
         Periode(s, D(1, 7, 2014), D(30, 6, 2015));
         s.SetDoedDato(2, D(1, 7, 2015));
       },
       [](auto& s) {
         s.SetDodPerson(3);
         Periode(s, D(1, 7, 2014), D(30, 6, 2015));
         s.SetDoedDato(2, D(30, 6, 2015));
       },
       2, "Dødsdato kan ikke være efter 30.06.2015"},
      {25021, 2014,
       [](auto& s) {
         // The cut-off day is measured against the date of death, and the same day is allowed.
         // Both changes set SkiftetBoArt to 1, where Gyldig has 2.
         s.SetDodPerson(4);
         s.SetSkiftetBoArt(1);
         s.SetDoedDato(2, D(1, 6, 2014));
         s.SetSkaeringsDato(2, D(31, 5, 2014));
       },
       [](auto& s) {
         s.SetDodPerson(4);
         s.SetSkiftetBoArt(1);
         s.SetDoedDato(2, D(1, 6, 2014));
         s.SetSkaeringsDato(2, D(1, 6, 2014));
       },
       2, "Boets skæringsdag kan ikke være før 01.06.2014"},
      {1101, 2014, [](auto& s) { s.SetCivilSt(4); }, [](auto& s) { s.SetCivilSt(3); }, 0,
       "Civilstand skal være Gift, Ugift eller Samboende"},
      {1102, 2014,
       [](auto& s) {
         // DodSamliv 3 is the separated case; 2 passes with the same undivided estate.
         s.SetDodPerson(2);
         s.SetDodSkifte(2);
         s.SetDodSamliv(3);
       },
       [](auto& s) {
         s.SetDodPerson(2);
         s.SetDodSkifte(2);
         s.SetDodSamliv(2);
       },
       0, "Efter separation kan efterlevende ikke hensidde i uskiftet bo"},
      {1103, 2014,
       [](auto& s) {
         s.SetDodPerson(2);
         s.SetDodSkifte(2);
         s.SetDodGift(true);
       },
       [](auto& s) {
         s.SetDodPerson(2);
         s.SetDodSkifte(1);
         s.SetDodGift(true);
       },
       0, "Når efterlevende er gift igen skal boet skiftes"},
      {1104, 2014,
       [](auto& s) {
         s.SetCivilSt(3);
         s.SetDodPerson(2);
         s.SetDodSkifte(2);
       },
       [](auto& s) {
         s.SetCivilSt(1);
         s.SetDodPerson(2);
         s.SetDodSkifte(2);
       },
       0, "Kun gifte kan hensidde i uskiftet bo"},
      {1105, 2014, [](auto& s) { s.SetRegnskPerFra(base::kNoDayNo); }, [](auto&) {}, 0,
       "Indkomstårets startdato skal udfyldes"},
      {1106, 2014, [](auto& s) { s.SetRegnskPerTil(base::kNoDayNo); }, [](auto&) {}, 0,
       "Indkomstårets slutdato skal udfyldes"},
      {1107, 2014, [](auto& s) { s.SetRegnskPerTil(D(31, 12, 2013)); }, [](auto&) {}, 0,
       "Indkomstårets slutdato skal være senere end startdatoen"},
      {1118, 2014,
       [](auto& s) {
         // A single person can be dead only as person 1. Code 3 would point to a person 2 who is
         // not part of the case.
         s.SetCivilSt(2);
         s.SetDodPerson(3);
       },
       [](auto& s) {
         s.SetCivilSt(2);
         s.SetDodPerson(2);
       },
       0, "For ugifte (enlige) kan man ikke vælge at person 2 er død"},
      {1119, 2014,
       [](auto& s) {
         s.SetCivilSt(2);
         s.SetDodPerson(4);
       },
       [](auto& s) {
         s.SetCivilSt(1);
         s.SetDodPerson(4);
       },
       0, "For ugifte (enlige) kan man ikke vælge at begge er døde"},
      {1133, 2014,
       [](auto& s) {
         // DodSkifte stays 1, so rule 1103, which is about remarriage with an undivided estate,
         // does not get in first.
         s.SetDodPerson(4);
         s.SetDodGift(true);
       },
       [](auto& s) {
         s.SetDodPerson(2);
         s.SetDodGift(true);
       },
       0, "Hvis begge personer er afdøde kan man ikke vælge at ", "efterlevende ægtefælle er gift igen"},
      {1121, 2014,
       [](auto& s) {
         s.SetCivilSt(3);
         s.SetNygift(true);
       },
       [](auto& s) {
         s.SetCivilSt(1);
         s.SetNygift(true);
       },
       0, "Person 1 og 2 kan ikke være gift i 2014, når ", "person 1 er ugift eller samboende"},
      {1122, 2014,
       [](auto& s) {
         s.SetCivilSt(3);
         s.SetDodGift(true);
       },
       [](auto& s) {
         s.SetCivilSt(1);
         s.SetDodGift(true);
       },
       0, "En person kan ikke være gift igen i dødsåret, når ", "person 1 er ugift eller samboende"},
      {1123, 2014,
       [](auto& s) {
         // An undivided estate needs a survivor to keep it, so one death passes and two fail.
         s.SetDodSkifte(2);
         s.SetDodPerson(4);
       },
       [](auto& s) {
         s.SetDodSkifte(2);
         s.SetDodPerson(3);
       },
       0, "For uskiftet bo kan man ikke vælge at begge er døde"},
      {1124, 2014, [](auto& s) { Periode(s, D(1, 12, 2012), D(30, 11, 2013)); },
       [](auto& s) { Periode(s, D(1, 1, 2013), D(31, 12, 2013)); }, 0,
       "Dato for indkomstårets start kan ikke være før 01.01.2013"},
      {1124, 2014, [](auto& s) { Periode(s, D(1, 1, 2012), D(31, 12, 2012)); }, [](auto&) {}, 0,
       "Dato for indkomstårets start kan ikke være før 01.01.2013"},
      {1125, 2014, [](auto& s) { Periode(s, D(1, 1, 2015), D(31, 12, 2015)); },
       [](auto& s) { Periode(s, D(1, 12, 2014), D(30, 11, 2015)); }, 0,
       "Dato for indkomstårets start kan ikke være efter 31.12.2014"},
      {1126, 2014, [](auto& s) { Periode(s, D(15, 7, 2014), D(14, 7, 2015)); },
       [](auto& s) { Periode(s, D(1, 7, 2014), D(30, 6, 2015)); }, 0,
       "Dato for indkomstårets start skal være den 1. i måneden"},
      {1127, 2014, [](auto& s) { Periode(s, D(1, 7, 2014), D(31, 12, 2014)); },
       [](auto& s) { Periode(s, D(1, 3, 2014), D(28, 2, 2015)); }, 0,
       "Indkomståret skal være en periode på 12 måneder"},
      // The person's dates: 1 January and 31 December are accepted outside a shifted period.
      {1108, 2014, [](auto& s) { s.SetIndUdMeldtDato(1, D(15, 6, 2013)); },
       [](auto& s) {
         // 1 January 2014 lies before this period and still passes, whereas 15 June 2013 in the
         // failing change is neither inside the period nor one of the two accepted days.
         Periode(s, D(1, 7, 2014), D(30, 6, 2015));
         s.SetIndUdMeldtDato(1, D(1, 1, 2014));
       },
       1, "Dato for ind/udmeldelse af folkekirke skal ligge i indkomståret"},
      {1109, 2014, [](auto& s) { s.SetSkplStart(2, D(1, 3, 2013)); },
       [](auto& s) {
         Periode(s, D(1, 7, 2014), D(30, 6, 2015));
         s.SetSkplStart(2, D(1, 1, 2014));
       },
       2, "Dato for skattepligts start skal ligge i indkomståret"},
      {1110, 2014, [](auto& s) { s.SetSkplSlut(1, D(1, 1, 2015)); },
       [](auto& s) {
         s.SetDodPerson(2);
         s.SetSkplSlut(1, D(1, 1, 2015));
       },
       1,  // divided estate: not tested
       "Dato for skattepligts ophør skal ligge i indkomståret"},
      {1113, 2014,
       [](auto& s) {
         // Liability ends the day before it starts. The passing change keeps these very dates and
         // differs in that person 2 is dead with an undivided estate, where their order is not
         // tested.
         s.SetSkplStart(2, D(1, 6, 2014));
         s.SetSkplSlut(2, D(31, 5, 2014));
       },
       [](auto& s) {
         s.SetDodSkifte(2);
         s.SetDodPerson(3);
         s.SetSkplStart(2, D(1, 6, 2014));
         s.SetSkplSlut(2, D(31, 5, 2014));
       },
       2, "Dato for skattepligts ophør skal være senere end indtræden"},
      {1134, 2014, [](auto& s) { s.SetBegrDelAarOmregning(1, true); },
       [](auto& s) {
         // The option needs both conditions at once: limited liability, and a part year, here from
         // 1 April in a period that starts on 1 January.
         s.SetBegrDelAarOmregning(1, true);
         s.SetFBegrSkpl(true);
         s.SetSkplStart(1, D(1, 4, 2014));
       },
       1, "Der kan kun vælges personfradrag og omregning ",
       "\r\nhvis der er delårsskattepligt og begrænset skattepligt"},
      {1134, 2014,  // limited liability over the whole accounting period is no part year
       [](auto& s) {
         Periode(s, D(1, 7, 2014), D(30, 6, 2015));
         s.SetSkplStart(2, D(1, 7, 2014));
         s.SetSkplSlut(2, D(30, 6, 2015));
         s.SetFBegrSkpl(true);
         s.SetBegrDelAarOmregning(2, true);
       },
       [](auto& s) {
         // Ending on 31 March 2015 leaves nine of the period's twelve months, which makes it a
         // part year.
         Periode(s, D(1, 7, 2014), D(30, 6, 2015));
         s.SetSkplStart(2, D(1, 7, 2014));
         s.SetSkplSlut(2, D(31, 3, 2015));
         s.SetFBegrSkpl(true);
         s.SetBegrDelAarOmregning(2, true);
       },
       2, "Der kan kun vælges personfradrag og omregning ",
       "\r\nhvis der er delårsskattepligt og begrænset skattepligt"},
      {1117, 2014,
       [](auto& s) {
         // The message speaks of the date of death, but the date that decides is the end of
         // liability: the passing change moves SkplSlut to 31 December 2013 and leaves DoedDato in
         // 2014. Rule 1110 does not catch the failing case, because it accepts 31 December 2014
         // outside the period.
         s.SetDodSkifte(2);
         s.SetDodPerson(2);
         Periode(s, D(1, 1, 2013), D(31, 12, 2013));
       },
       [](auto& s) {
         s.SetDodSkifte(2);
         s.SetDodPerson(2);
         Periode(s, D(1, 1, 2013), D(31, 12, 2013));
         s.SetSkplSlut(1, D(31, 12, 2013));
       },
       1, "Dødsdato skal ligge i indkomståret"},
      {1128, 2014,
       [](auto& s) {
         // Age is taken at 31 December of the income year. Born on 1 January 1955 gives 59 and
         // fails; born on 31 December 1954 turns 60 that very day and passes.
         s.SetFEftLonForPens(1, true);
         s.SetCprNr(1, base::StrToCprLong("0101551234"));
       },
       [](auto& s) {
         s.SetFEftLonForPens(1, true);
         s.SetCprNr(1, base::StrToCprLong("3112541234"));
       },
       1, "Efterlønner/Førtidspensionist skal ikke udfyldes, når ",
       "personen ikke er fyldt 60 år. Se i hjælpen til feltet "},
      {1129, 2014,
       [](auto& s) {
         s.SetFEftLonForPens(2, true);
         s.SetCprNr(2, base::StrToCprLong("0101551234"));
       },
       [](auto& s) {
         s.SetFEftLonForPens(2, true);
         s.SetCprNr(2, base::StrToCprLong("3112544123"));
       },
       2, "Efterlønner/Førtidspensionist skal ikke udfyldes, når ",
       "personen ikke er fyldt 60 år. Se i hjælpen til feltet "},
      {1130, 2014, [](auto& s) { s.SetCprNr(1, base::StrToCprLong("0101150000")); },
       [](auto& s) { s.SetCprNr(1, base::StrToCprLong("0101151000")); }, 1,
       "Alderen er negativ. For personer født før 1920 skal ",
       "der altid indtastes det fulde cpr-nummer for at få en "},
      {1131, 2014, [](auto& s) { s.SetCprNr(2, base::StrToCprLong("3112195000")); },
       [](auto& s) { s.SetCprNr(2, base::StrToCprLong("3112193000")); }, 2,
       "Alderen er negativ. For personer født før 1920 skal ",
       "der altid indtastes det fulde cpr-nummer for at få en "},
      {1202, 2014, [](auto& s) { s.SetCprNr(2, 0); },
       [](auto& s) {
         // A single person has no spouse or cohabitant to identify, so a missing second number is
         // accepted.
         s.SetCivilSt(2);
         s.SetCprNr(2, 0);
       },
       0, "For gifte/samboende skal fødsels-dato for person 2 indtastes"},
      {1204, 1993,
       [](auto& s) {
         s.SetCivilSt(3);
         s.SetCprNr(2, 0);
       },
       [](auto& s) { s.SetCivilSt(3); }, 0, "For gifte og samboende skal fødselsdato for person 2 indtastes"},
  };
  for (const Regel& r : regler) {
    SCOPED_TRACE(testing::Message() << r.nr << " in " << r.aar);
    StamdataFejl fejl;

    StamdataRecType ok = Gyldig(r.aar);
    r.bestaar(ok);
    EXPECT_TRUE(KontrollerStamdata(ok, static_cast<std::uint16_t>(r.aar), fejl)) << fejl.nr << " " << fejl.Besked();

    // A second fresh record, since the passing change would otherwise still be in effect when the
    // failing one is applied.
    StamdataRecType sd = Gyldig(r.aar);
    r.fejler(sd);
    EXPECT_FALSE(KontrollerStamdata(sd, static_cast<std::uint16_t>(r.aar), fejl));
    EXPECT_EQ(fejl.nr, r.nr);
    EXPECT_EQ(fejl.person, r.person);
    // Rules 1004 to 1008 report the fixed data and name no year, even when checked for 2014 as
    // 1004 is. Other numbers name the year, so 1204 in the 1993 row gives "Stamdata 1993".
    EXPECT_EQ(fejl.omraade,
              r.nr >= 1004 && r.nr <= 1008 ? std::string("Faste stamdata") : "Stamdata " + std::to_string(r.aar));
    EXPECT_EQ(fejl.tekst1, r.tekst1);
    EXPECT_EQ(fejl.tekst2, r.tekst2);
  }
}

// With no fourth argument the tax build applies. For the deceased person of a divided estate it
// skips the test of when liability ends and checks the date of death; the business build does the
// reverse, so both dates are tried with both builds.
TEST(KontrollerStamdata, TheBusinessBuildHasNoEstateRulesForADividedEstate) {
  const auto doedMedSkiftetBo = [](StamdataRecType& s) {
    s.SetCivilSt(1);
    s.SetDodPerson(2);  // person 1
    s.SetDodSkifte(1);
  };
  const BeregningsUdgave virk = BeregningsUdgave::Virksomhedsmodul();
  StamdataFejl fejl;

  // The end of liability after the income year: the business build asks it of the deceased person too.
  StamdataRecType sd = Gyldig(2014);
  doedMedSkiftetBo(sd);
  sd.SetSkplSlut(1, D(1, 1, 2015));
  EXPECT_TRUE(KontrollerStamdata(sd, 2014, fejl)) << fejl.nr;
  EXPECT_FALSE(KontrollerStamdata(sd, 2014, fejl, virk));
  EXPECT_EQ(fejl.nr, 1110);
  EXPECT_EQ(fejl.person, 1);

  // A date of death before the income year: only the tax build has the pass of the deceased person.
  sd = Gyldig(2014);
  doedMedSkiftetBo(sd);
  sd.SetDoedDato(1, D(31, 12, 2013));
  EXPECT_FALSE(KontrollerStamdata(sd, 2014, fejl));
  EXPECT_EQ(fejl.nr, 25011);
  EXPECT_TRUE(KontrollerStamdata(sd, 2014, fejl, virk)) << fejl.nr;
}

TEST(KontrollerStamdata, ThreePartMessagesAndCleanPass) {
  StamdataRecType sd = Gyldig(2014);
  sd.SetFEftLonForPens(2, true);
  sd.SetCprNr(2, base::StrToCprLong("0101551234"));  // 59 on 31 December
  StamdataFejl fejl;
  ASSERT_FALSE(KontrollerStamdata(sd, 2014, fejl));
  // Besked joins three parts. The table compares only the first two, so the last, from "for
  // information" on, is checked here alone.
  EXPECT_EQ(fejl.Besked(),
            "Efterlønner/Førtidspensionist skal ikke udfyldes, når personen ikke er fyldt 60 år. Se i hjælpen til "
            "feltet for information om hvornår feltet skal udfyldes");

  // A pass clears what an earlier failure left.
  EXPECT_TRUE(KontrollerStamdata(Gyldig(2014), 2014, fejl));
  EXPECT_EQ(fejl.nr, 0);
  EXPECT_EQ(fejl.person, 0);
  EXPECT_EQ(fejl.omraade, "");
  EXPECT_EQ(fejl.Besked(), "");
}

TEST(KontrollerStamdata, FirstFailureInGroupOrderWins) {
  // Person 2's CPR number is asked for only after every earlier group passes.
  StamdataRecType sd = Gyldig(2014);
  sd.SetCprNr(2, 0);
  sd.SetSkplStart(2, D(1, 3, 2013));
  StamdataFejl fejl;
  EXPECT_FALSE(KontrollerStamdata(sd, 2014, fejl));
  EXPECT_EQ(fejl.nr, 1109);

  // Person 1 before person 2, and the divided estate before the general rules.
  sd = Gyldig(2014);
  sd.SetSkplStart(1, D(1, 3, 2013));
  sd.SetSkplStart(2, D(1, 3, 2013));
  EXPECT_FALSE(KontrollerStamdata(sd, 2014, fejl));
  EXPECT_EQ(fejl.person, 1);
  // The faults add up in one record: both start dates are still wrong and civil status 7 is
  // invalid, yet the late death is what gets reported.
  sd.SetDodPerson(2);
  sd.SetDoedDato(1, D(1, 1, 2015));
  sd.SetCivilSt(7);
  EXPECT_FALSE(KontrollerStamdata(sd, 2014, fejl));
  EXPECT_EQ(fejl.nr, 25012);

  // Person 1's CPR number comes before everything.
  sd.SetCprNr(1, 0);
  EXPECT_FALSE(KontrollerStamdata(sd, 2014, fejl));
  EXPECT_EQ(fejl.nr, 1004);
}

TEST(KontrollerStamdata, MissingCprNumberIsNoNegativeAge) {
  // Read as a birth date, a missing number would be 1 January 2000 and negative in 1993.
  StamdataRecType sd = Gyldig(1993);
  // Being single keeps rule 1204 from asking for the missing number, which leaves the age check as
  // the one that could object, with 1993 - 2000 = -7.
  sd.SetCivilSt(2);
  sd.SetCprNr(2, 0);
  StamdataFejl fejl;
  EXPECT_TRUE(KontrollerStamdata(sd, 1993, fejl)) << fejl.nr;
}

// The record stays a valid one for 2014, so the year argument alone causes the throw. A year out
// of range raises an exception instead of filling fejl, and a caller has to handle both outcomes.
TEST(KontrollerStamdata, IncomeYearOutsideDayNumbersIsRefused) {
  StamdataFejl fejl;
  EXPECT_THROW(KontrollerStamdata(Gyldig(2014), 1900, fejl), base::Exception);
  EXPECT_THROW(KontrollerStamdata(Gyldig(2014), 2079, fejl), base::Exception);
}

}  // namespace
}  // namespace quarel::customer_data
