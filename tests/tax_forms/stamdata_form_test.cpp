// The master data window's logic: leaving fields, comparing and storing, the checks of OK with the
// field they point to, the follow-ups on the customer's other data and the close question.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/dates.h"
#include "base/postal_boxes.h"
#include "base/postal_data.h"
#include "bo_fixture.h"
#include "stamdata_omgivelser.h"
#include "tax_calc/tables/calc_params.h"
#include "tax_forms/master_data/stamdata_form.h"

namespace quarel::tax_forms {
namespace {

using platform::Answer;
using test::Dato;
using test::Omgivelser;


// A married couple in Aarhus, both alive and liable the whole of 2014.
customer_data::StamdataRecType Par() {
  // Every Set call here gives the neutral state that the tests alter field by field, so a change
  // to a value here moves expected texts in many of them.
  customer_data::StamdataRecType sd;
  sd.SetCivilSt(1);
  sd.SetSammeAdrSom1(true);
  sd.SetSamlevAegte(true);
  sd.SetRegnskPerFra(Dato(1, 1, 2014));
  sd.SetRegnskPerTil(Dato(31, 12, 2014));
  // The choices are stored counted from 1 while the window's lists count from 0: DodPerson 1 is
  // list index 0, nobody deceased, and index 1 is stored as 2.
  sd.SetDodPerson(1);
  sd.SetDodSkifte(1);
  sd.SetSkiftetBoArt(1);
  sd.SetDodSamliv(1);
  // The empty entry at index 0 lets the person numbers 1 and 2 be used as indexes directly.
  const char* cpr[] = {"", "1505601234", "0203651236"};
  for (int p = 1; p <= 2; ++p) {
    sd.SetCprNr(p, base::StrToCprLong(cpr[p]));
    sd.SetNavn(p, p == 1 ? "Jens Hansen" : "Hanne Hansen");
    sd.SetMedlem(p, true);
    sd.SetIndUdMeldtDato(p, Dato(1, 1, 2014));
    sd.SetSkplStart(p, Dato(1, 1, 2014));
    sd.SetSkplSlut(p, Dato(31, 12, 2014));
    // Living persons carry the last day of the income year as date of death, the same date the
    // window fills in when that field is left empty.
    sd.SetDoedDato(p, Dato(31, 12, 2014));
    sd.SetSkaeringsDato(p, Dato(31, 12, 2014));
    sd.SetFEfterLevTilEP(p, 1);
    sd.SetAdresse1(p, "Vestergade 1");
    sd.SetPostNr(p, 8000);
    sd.SetPostBy(p, "Aarhus C");
    sd.SetSkatKomNr(p, 751);
    sd.SetSKommune(p, "Aarhus");
    sd.SetBegrPct(p, 24);
  }
  return sd;
}

struct Stamdata : ::testing::Test {
  // Loaded once for the whole suite, and before any form exists, because Aabn hands the form plain
  // pointers to these shared tables.
  static void SetUpTestSuite() { base::LoadPostByKomData(QUAREL_SHIPPED_SETTINGS, 2014); }

  test::BoKunde k;
  Omgivelser omg;
  std::unique_ptr<StamdataForm> form;

  // The order matters: the parameters are set from the record just put in, and gemt is copied
  // last, so whatever that call does to the record belongs to the baseline the tests compare with.
  void SetUp() override {
    omg.fil = k.fil;
    k.beregning.Stamdata = Par();
    tax_calc::SaetBeregningsParametre(k.beregning);
    gemt = k.beregning.Stamdata;
  }
  // Each call replaces the form, so a reference from an earlier call is dead afterwards. k and omg
  // live on for the whole test, and questions shown, amounts and logged calls therefore add up
  // across forms. Fokus is emptied last, so that a later check sees only the focus set by the step
  // under test.
  StamdataForm& Aabn() {
    form = std::make_unique<StamdataForm>(k.beregning, k.bo, omg, true, 24.0, 2014, base::AktuelPostByKom.get(),
                                          base::AktuelPostByKom2.get());
    form->IndlaesData(k.beregning.Stamdata);
    form->FormShow();
    form->Fokus.clear();
    return *form;
  }
  // The questions asked, and the messages shown, in order. The calculation's own notes on the postal
  // data (a municipality without a church rate) are not the window's and are left out.
  std::vector<std::string> Vist(bool spoergsmaal) const {
    std::vector<std::string> v;
    for (const auto& s : k.ui.shown)
      if (s.question == spoergsmaal && s.text.rfind("Kommunedata for", 0) != 0) v.push_back(s.text);
    return v;
  }
  // Takes questions and messages alike and gives an empty text when nothing was shown, which the
  // tests of silent cases rely on after clearing the list.
  std::string SidsteTekst() const {
    std::string t;
    for (const auto& s : k.ui.shown)
      if (s.text.rfind("Kommunedata for", 0) != 0) t = s.text;
    return t;
  }
  customer_data::StamdataRecType gemt;
};

TEST_F(Stamdata, LoadingShowsTheRecord) {
  StamdataForm& f = Aabn();
  EXPECT_EQ(f.p1.cpr.tekst, "1505601234");
  // Born 15.05.1960, person 1 is 53 on 1 January 2014 and 54 on 31 December, so 54 shows that the
  // age is not taken at the start of the income year.
  EXPECT_EQ(f.p1.alder, "Alder: 54 år");
  EXPECT_EQ(f.Boks(1, base::pbkPostNr).Text(), "8000");
  EXPECT_EQ(f.Boks(1, base::pbkKomNr).Text(), "751");
  EXPECT_EQ(f.Boks(1, base::pbkKomNavn).Text(), "Aarhus");
  // Rates are shown with a decimal comma and two decimals, filled up to six characters, so the
  // leading space is part of the expected text.
  EXPECT_EQ(f.p1.begrPct.tekst, " 24,00");
  EXPECT_EQ(f.p1.kirkeIndUd, "Person 1 indmeldt den");
  EXPECT_EQ(f.civil, kRbGift);
  EXPECT_TRUE(f.chkSammeAdresse.valgt);
  EXPECT_FALSE(f.side2Aktiv);
  EXPECT_EQ(f.DoedGruppeTitel, " Dødsfald i indkomståret 2014 ");
  // Nothing typed: nothing changed, also with a limited-liability rate of the customer's own.
  EXPECT_FALSE(f.ErAendret(k.beregning.Stamdata));
  customer_data::StamdataRecType egenSats = k.beregning.Stamdata;
  egenSats.SetBegrPct(1, 30);
  f.IndlaesData(egenSats);
  EXPECT_FALSE(f.ErAendret(egenSats));

  customer_data::StamdataRecType udenCpr = Par();
  // A CPR number of 0 means none: the field must be empty rather than show zeros, and no age is
  // worked out from it.
  udenCpr.SetCprNr(1, 0);
  f.IndlaesData(udenCpr);
  EXPECT_EQ(f.p1.cpr.tekst, "");
  EXPECT_EQ(f.p1.alder, "");
}

TEST(StamdataTekster, BirthDatesAndPensionAge) {
  // With only two digits for the year, 00 counts as a leap year, as 2000 was, although 1900 was
  // not. 29 February is thus accepted for 16 and 00 but refused for 15 and 45. Letters and too few
  // digits are refused as well.
  for (const auto& [cpr, gyldig] : std::vector<std::pair<std::string, bool>>{
           {"290216", true}, {"290200", true}, {"290215", false}, {"290245", false}, {"300299", false},
           {"010203", true}, {"01xx03", false}, {"0102", false}})
    EXPECT_EQ(GyldigFoedselsdato(cpr), gyldig) << cpr;
  const base::DayNo slut2014 = Dato(31, 12, 2014);
  // The first two persons are born a month apart, 15.06.1939 and 15.07.1939, and fall on either
  // side of the change from 67 to 65 years. The third, born in 1960, is below both ages at the end
  // of 2014 and gets the general text.
  EXPECT_EQ(PensionistTekst("1506391234", slut2014), "Efterlønsmodtager mv. før 67-årsdagen");
  EXPECT_EQ(PensionistTekst("1507391234", slut2014), "Efterlønsmodtager mv. før 65-årsdagen");
  EXPECT_EQ(PensionistTekst("1505601234", slut2014), "Efterlønsmodtager eller førtidspensionist");
  EXPECT_EQ(AlderTekst("  ", slut2014), "");
}

TEST_F(Stamdata, LeavingACprField) {
  struct Tilfaelde {
    std::string tastet;
    Answer svar;
    std::string tekst;
    std::string besked;
    bool naegtet;
  } const tilfaelde[] = {
      {"010203", Answer::Yes, "0102030000", "", false},
      {"0102031", Answer::Yes, "0102030000",
       "Der er fejl i det indtastede CPR-nummer. \r\nØnsker du at afslutte CPR-nummer med '0000'?", false},
      {"0102031", Answer::No, "0102031",
       "Der er fejl i det indtastede CPR-nummer. \r\nØnsker du at afslutte CPR-nummer med '0000'?", true},
      {"300299", Answer::Yes, "300299", "Fødselsdato-format er forkert (DDMMÅÅ).", true},
      {"0102", Answer::Yes, "0102", "Fødselsdato-format er forkert (DDMMÅÅ).", true},
      {"3002991234", Answer::Yes, "3002991234", "Fødselsdato-format er forkert (DDMMÅÅ).", true},
  };
  for (const Tilfaelde& t : tilfaelde) {
    StamdataForm& f = Aabn();
    k.ui.shown.clear();
    // Only the rows that ask get an answer queued; one left over could be taken by a question in a
    // later row.
    if (t.besked.rfind("Der er fejl", 0) == 0) k.ui.queueAnswer(t.svar);
    f.p1.cpr.tekst = t.tastet;
    f.CprFeltForladt(1);
    EXPECT_EQ(f.p1.cpr.tekst, t.tekst) << t.tastet;
    EXPECT_EQ(SidsteTekst(), t.besked) << t.tastet;
    EXPECT_EQ(f.SkiftNaegtet, t.naegtet) << t.tastet;
    EXPECT_EQ(f.Fokus, t.naegtet ? "edtCprnrP1" : "") << t.tastet;
    // A refused field check refuses the next page change once.
    EXPECT_EQ(f.SkiftSide(StamdataSide::Udvidet), !t.naegtet) << t.tastet;
  }
}

TEST_F(Stamdata, LeavingADateField) {
  struct Tilfaelde {
    DatoFelt felt;
    std::string tastet, tekst;
  } const tilfaelde[] = {
      {DatoFelt::DelAar1Start, "01.02.", "01.02.2014"},   {DatoFelt::DelAar1Start, "01.02.14", "01.02.2014"},
      {DatoFelt::KirkeSkift1, "01.02.4", "01.02.2004"},   {DatoFelt::RegnStart, "..", "01.01.2014"},
      {DatoFelt::DelAar2Start, "..", "01.01.2014"},       {DatoFelt::RegnSlut, "..", "31.12.2014"},
      {DatoFelt::DelAar1Slut, "..", "31.12.2014"},        {DatoFelt::DoedDatoPerson2, "..", "31.12.2014"},
      {DatoFelt::SkaeringsDatoPerson1, "..", "31.12.2014"},
  };
  for (const Tilfaelde& t : tilfaelde) {
    StamdataForm& f = Aabn();
    // The last branch takes every value not named above it, so a new row with another DatoFelt
    // needs its own branch here, or the text would be typed into person 1's skaeringsDato.
    Tekstfelt* felt = t.felt == DatoFelt::DelAar1Start          ? &f.p1.delAarStart
                      : t.felt == DatoFelt::KirkeSkift1         ? &f.p1.kirkeSkift
                      : t.felt == DatoFelt::RegnStart           ? &f.RegnStart
                      : t.felt == DatoFelt::DelAar2Start        ? &f.p2.delAarStart
                      : t.felt == DatoFelt::RegnSlut            ? &f.RegnSlut
                      : t.felt == DatoFelt::DelAar1Slut         ? &f.p1.delAarSlut
                      : t.felt == DatoFelt::DoedDatoPerson2     ? &f.p2.doedDato
                                                                : &f.p1.skaeringsDato;
    felt->tekst = t.tastet;
    f.DatoFeltForladt(t.felt);
    EXPECT_EQ(felt->tekst, t.tekst) << t.tastet;
    EXPECT_FALSE(f.SkiftNaegtet) << t.tastet;
  }
  StamdataForm& f = Aabn();
  // An impossible date is not corrected: the move is refused and the focus goes back to the field.
  f.p1.delAarSlut.tekst = "31.02.2014";
  f.DatoFeltForladt(DatoFelt::DelAar1Slut);
  EXPECT_TRUE(f.SkiftNaegtet);
  EXPECT_EQ(f.Fokus, "DelAar1Slut");
  // The date looked for is not the one typed but the example the message gives; the rest of its
  // wording is left open.
  EXPECT_NE(SidsteTekst().find("17.06.2014"), std::string::npos);
}

TEST_F(Stamdata, PartYearLiabilityFollowsLimitedLiability) {
  StamdataForm& f = Aabn();
  // Setting the text alone triggers nothing. It is leaving the field that compares the period with
  // the year and turns on the part-year state, here for a liability ending half a year early.
  f.p1.delAarSlut.tekst = "30.06.2014";
  f.DatoFeltForladt(DatoFelt::DelAar1Slut);
  EXPECT_TRUE(f.Delaar1);
  EXPECT_TRUE(f.p1.psl14.aktiv);
  // A real check box changes its state before its handler runs, so the tests set valgt first and
  // then call the click method. The two part-year choices exclude each other: limited liability
  // closes psl14 and opens begrDelAarOmregning.
  f.BegrSkplChk.valgt = true;
  f.BegrSkplChkClick();
  EXPECT_FALSE(f.p1.psl14.aktiv);
  EXPECT_TRUE(f.p1.begrDelAarOmregning.aktiv);
}

TEST_F(Stamdata, ComparingTheMunicipalityNumber) {
  // The comparison is not symmetric. A loaded 999 against 0 in the record passed in is no change,
  // but a loaded 0 against 999 is one, so the two records cannot be swapped in a call to
  // ErAendret.
  StamdataForm& f = Aabn();
  customer_data::StamdataRecType w = Par(), r = Par();
  w.SetSkatKomNr(1, 999);
  r.SetSkatKomNr(1, 0);
  f.IndlaesData(w);
  EXPECT_FALSE(f.ErAendret(r));
  w.SetSkatKomNr(1, 0);
  r.SetSkatKomNr(1, 999);
  f.IndlaesData(w);
  EXPECT_TRUE(f.ErAendret(r));
}

TEST_F(Stamdata, StoringASingleCustomerCopiesPersonOnesAddress) {
  customer_data::StamdataRecType sd = Par();
  sd.SetCivilSt(2);
  // Person 2 starts with a separate address, 1050 and municipality 101, so that the 8000 and 751
  // found after storing can only come from person 1.
  sd.SetSammeAdrSom1(false);
  sd.SetPostNr(2, 1050);
  sd.SetSkatKomNr(2, 101);
  sd.SetNavn(2, "Tidligere samlever");
  k.beregning.Stamdata = sd;
  StamdataForm& f = Aabn();
  f.p1.adresse[0].tekst = "Nørregade 7";
  // GemData writes into a record that already has contents, and what it does not write stays. That
  // is how person 2's old name survives, so ud must start as a copy of the loaded record.
  customer_data::StamdataRecType ud = sd;
  f.GemData(ud);
  EXPECT_EQ(ud.Adresse1(2), "Nørregade 7");
  EXPECT_EQ(ud.PostNr(2), 8000);
  EXPECT_EQ(ud.SkatKomNr(2), 751);
  EXPECT_EQ(ud.Pct1(2), ud.Pct1(1));
  EXPECT_EQ(ud.Pct2(2), ud.Pct2(1));
  // A single customer's person 2 is kept as it was, and not compared.
  EXPECT_EQ(ud.Navn(2), "Tidligere samlever");
  customer_data::StamdataRecType andenPerson2 = sd;
  andenPerson2.SetNavn(2, "Ændret");
  EXPECT_FALSE(f.ErAendret(andenPerson2));
}

TEST_F(Stamdata, PersonTwosOwnEmptyPostalBoxStoresUnknown) {
  StamdataForm& f = Aabn();
  f.chkSammeAdresse.valgt = false;
  f.chkSammeAdresseClick();
  EXPECT_TRUE(f.side2Aktiv);
  EXPECT_EQ(f.Boks(2, base::pbkPostNr).Text(), "8000");  // person 1's address copied
  // UserEdit acts as typing, so the box counts as emptied by the user and not as left as loaded.
  // The same empty box then stores 65535 for person 2 and 0 for person 1.
  f.Boks(2, base::pbkPostNr).UserEdit("");
  f.Boks(1, base::pbkPostNr).UserEdit("");
  customer_data::StamdataRecType ud = Par();
  f.GemData(ud);
  EXPECT_EQ(ud.PostNr(2), 65535);
  EXPECT_EQ(ud.PostNr(1), 0);
}

// The file's "no post code" is 0 or 65535, and either shows an empty box: left empty it is stored as the
// file held it and is no change; the number the user types, or an emptied box, is stored as the box says.
TEST_F(Stamdata, AnEmptyPostCodeBoxLeftAsLoadedKeepsWhatTheFileHeld) {
  struct Tilfaelde {
    int person;
    std::int32_t fil;
    const char* tastet;  // nullptr: the box left as loaded
    std::int32_t gemt;
  } const tilfaelde[] = {
      {2, 0, nullptr, 0},      {2, 65535, nullptr, 65535}, {1, 0, nullptr, 0},   {1, 65535, nullptr, 65535},
      {2, 0, "8000", 8000},    {2, 8000, "", 65535},       {1, 8000, "", 0},     {2, 1050, nullptr, 1050},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(std::to_string(t.person) + ": " + std::to_string(t.fil) + " typed " + (t.tastet ? t.tastet : "-"));
    customer_data::StamdataRecType sd = Par();
    // Without this, person 2 would share person 1's address and the post code given in the row
    // would not be tested.
    sd.SetSammeAdrSom1(false);
    sd.SetPostNr(t.person, t.fil);
    sd.SetPostBy(t.person, t.fil == 8000 ? "Aarhus C" : t.fil == 1050 ? "København K" : "");
    k.beregning.Stamdata = sd;
    StamdataForm& f = Aabn();
    if (t.fil == 0 || t.fil == 65535) {
      EXPECT_EQ(f.Boks(t.person, base::pbkPostNr).Text(), "");
    }
    if (t.tastet != nullptr) f.Boks(t.person, base::pbkPostNr).UserEdit(t.tastet);
    customer_data::StamdataRecType ud = sd;
    f.GemData(ud);
    EXPECT_EQ(ud.PostNr(t.person), t.gemt);
    // What the close question asks about: the entries against what was loaded.
    EXPECT_EQ(f.ErAendret(ud), t.gemt != t.fil);
  }
}

// A record written without the estate's choices holds 0 in them, which no list has: the lists show their
// first items, and left so they store the 0s and are no change; a death chosen stores what the lists say.
TEST_F(Stamdata, ChoicesOfTheFileBeyondTheListsLeftAsLoadedAreNoChange) {
  customer_data::StamdataRecType sd = Par();
  // Stored choices count from 1, so a 0 has no list item of its own. Index 0 on the screen can
  // thus stand for a stored 0 or a stored 1, and only what was loaded tells them apart.
  sd.SetDodSkifte(0);
  sd.SetDodSamliv(0);
  sd.SetFEfterLevTilEP(2, 0);
  k.beregning.Stamdata = sd;
  StamdataForm& f = Aabn();
  EXPECT_EQ(f.BoetRadio.indeks, 0);
  EXPECT_EQ(f.p2.efterlev.indeks, 0);
  customer_data::StamdataRecType ud = sd;
  f.GemData(ud);
  EXPECT_EQ(ud.DodSkifte(), 0);
  EXPECT_EQ(ud.DodSamliv(), 0);
  EXPECT_EQ(ud.FEfterLevTilEP(2), 0);
  EXPECT_FALSE(f.ErAendret(ud));

  // Index 1 is stored as 2. The lists nobody touched stay at index 0, but once a death is chosen
  // they are stored as 1 instead of the loaded 0.
  f.p2.efterlev.indeks = 1;
  f.DodPersonRadio.indeks = 1;
  f.DodPersonRadioClick();
  f.GemData(ud);
  EXPECT_EQ(ud.DodPerson(), 2);
  EXPECT_EQ(ud.DodSkifte(), 1);
  EXPECT_EQ(ud.DodSamliv(), 1);
  EXPECT_EQ(ud.FEfterLevTilEP(2), 2);
  EXPECT_TRUE(f.ErAendret(ud));
}

TEST_F(Stamdata, RatesOfTheMunicipality) {
  StamdataForm& f = Aabn();
  // An edit of the number alone must carry through to the name box and the rate shown.
  f.Boks(1, base::pbkKomNr).UserEdit("101");
  EXPECT_EQ(f.Boks(1, base::pbkKomNavn).Text(), "København");
  // København 2014: municipal tax 23,80 %.
  EXPECT_EQ(f.p1.kommuneSats, " 23,80");
  // Self-defined rates stay when the municipality changes; giving them up shows the municipality's.
  f.SelvDefSatser(1, 20.5, 1.25, 30);
  f.Boks(1, base::pbkKomNr).UserEdit("751");
  EXPECT_EQ(f.p1.kommuneSats, " 20,50");
  // The handler asks after the box is already unticked, so a No has to tick it again and leave the
  // 20,50 standing.
  k.ui.queueAnswer(Answer::No);
  f.p1.selvDef.valgt = false;
  f.chkSelvDefClick(1);
  EXPECT_TRUE(f.p1.selvDef.valgt);
  EXPECT_EQ(f.p1.kommuneSats, " 20,50");
  k.ui.queueAnswer(Answer::Yes);
  f.p1.selvDef.valgt = false;
  f.chkSelvDefClick(1);
  EXPECT_FALSE(f.p1.selvDef.synlig);
  // The rate is that of 751, chosen while the self-defined rates were in force, and not the 23,80
  // of 101 shown before them. The limited-liability rate also returns, from 30 to 24.
  EXPECT_EQ(f.p1.kommuneSats, " 24,40");
  EXPECT_EQ(f.p1.begrPct.tekst, " 24,00");
}

TEST_F(Stamdata, AnUnknownMunicipalityBecomesTheAverageOne) {
  StamdataForm& f = Aabn();
  f.Boks(1, base::pbkKomNavn).UserEdit("Atlantis");
  // Typing an unknown name gives no message in itself; the check does, and it then sets number 0,
  // the average municipality.
  f.KontrollerKommuner();
  EXPECT_EQ(SidsteTekst(), "Den angivne skattekommune for Person 1 er ikke fundet. \r\nDer vælges gennemsnitskommune!");
  EXPECT_EQ(f.Boks(1, base::pbkKomNr).Text(), "0");
  EXPECT_FALSE(f.p1.autoKommune.valgt);
}

TEST_F(Stamdata, AFailedCheckPointsToItsField) {
  customer_data::StamdataRecType sd = Par();
  sd.SetCprNr(1, 0);
  k.beregning.Stamdata = sd;
  // The record was replaced after SetUp, so the parameters are set again, and sd is read back to
  // be the baseline for the comparison further down.
  tax_calc::SaetBeregningsParametre(k.beregning);
  sd = k.beregning.Stamdata;
  StamdataForm& f = Aabn();
  // Starting on another page shows that a failed check also changes to the page holding its field.
  f.side = StamdataSide::Doedsbo;
  k.ui.queueAnswer(Answer::Cancel);
  // The result tells the caller what to do: 0 keeps the window open, 1 keeps the entries, and 2
  // closes without them. Cancel, Yes and No to the same failed check give these three in turn.
  EXPECT_EQ(f.KWOk1Click(), 0);
  EXPECT_EQ(SidsteTekst(),
            "Fejl nr: 1004\r\n\nIndtast mindst fødsels-dato for person 1. \r\n\nØnsker du at acceptere de "
            "indtastede data alligevel?");
  EXPECT_EQ(f.side, StamdataSide::Adresse);
  EXPECT_EQ(f.Fokus, "edtCprnrP1");
  // The customer's record is as it was.
  EXPECT_EQ(k.beregning.Stamdata, sd);

  k.ui.queueAnswer(Answer::Yes);
  EXPECT_EQ(f.KWOk1Click(), 1);
  k.ui.queueAnswer(Answer::No);
  EXPECT_EQ(f.KWOk1Click(), 2);
}

TEST_F(Stamdata, MarkingAPersonDeceasedAsksBeforeClearingTheReturn) {
  customer_data::SkatRecType& rec = k.beregning.SkatRec;
  // The amounts are chosen to separate what goes from what stays: only person 1's 0201 is cleared
  // on a Yes, while 0717, the yes/no answer 2116 and person 2's 0201 must survive.
  rec.SetBeloeb("0201", 1, 1, 500);
  rec.SetBeloeb("0201", 2, 1, 700);
  rec.SetBeloeb("0717", 1, 1, 100);
  rec.SetJaNej("2116", 1, 1);
  // Leaving the death date field is what moves the end of liability to 15.05.2014, so the handler
  // must be called after the text is set.
  const auto doed = [&](StamdataForm& f) {
    f.DodPersonRadio.indeks = 1;
    f.DodPersonRadioClick();
    f.p1.doedDato.tekst = "15.05.2014";
    f.DatoFeltForladt(DatoFelt::DoedDatoPerson1);
    f.p1.skaeringsDato.tekst = "30.06.2014";
  };

  StamdataForm& f = Aabn();
  doed(f);
  EXPECT_EQ(f.p1.delAarSlut.tekst, "15.05.2014");
  // A No does not stop OK, which still returns 1. It takes back the death itself, both in the list
  // and in the working record, so the return and the master data keep agreeing.
  k.ui.queueAnswer(Answer::No);
  EXPECT_EQ(f.KWOk1Click(), 1);
  ASSERT_FALSE(Vist(true).empty());
  EXPECT_EQ(Vist(true).back().rfind("Du har angivet at person 1 er afdød.", 0), 0u);
  EXPECT_EQ(f.DodPersonRadio.indeks, 0);
  EXPECT_EQ(f.Arbejdspost().DodPerson(), 1);
  EXPECT_EQ(rec.Beloeb("0201", 1, 1), 500);

  // Enter takes the default, which deletes nothing.
  StamdataForm& e = Aabn();
  doed(e);
  EXPECT_EQ(e.KWOk1Click(), 1);
  EXPECT_EQ(Vist(true).back().rfind("Du har angivet at person 1 er afdød.", 0), 0u);
  EXPECT_EQ(e.Arbejdspost().DodPerson(), 1);
  EXPECT_EQ(rec.Beloeb("0201", 1, 1), 500);

  StamdataForm& g = Aabn();
  doed(g);
  // The return is cleared directly in the customer's SkatRec, whereas the master data change only
  // in the form's working record. This case therefore comes last, as the two before it need the
  // 500 intact.
  k.ui.queueAnswer(Answer::Yes);
  EXPECT_EQ(g.KWOk1Click(), 1);
  EXPECT_EQ(g.Arbejdspost().DodPerson(), 2);
  EXPECT_EQ(rec.Beloeb("0201", 1, 1), 0);
  EXPECT_EQ(rec.Beloeb("0717", 1, 1), 100);
  EXPECT_EQ(rec.JaNej("2116", 1), 1);
  EXPECT_EQ(rec.Beloeb("0201", 2, 1), 700);
  // Person 1's period ended at the death every time: person 1's whole-year values are recomputed.
  EXPECT_EQ(omg.genberegnet, (std::vector<int>{1, 1, 1}));
  // The customer's own record is untouched until the caller stores.
  EXPECT_EQ(k.beregning.Stamdata.DodPerson(), 1);
}

TEST_F(Stamdata, ChoosingLimitedLiabilityAsksToDeleteWhatItExcludes) {
  // Seamen's income is left at none, yet its deletion is expected in the log below: a Yes deletes
  // it together with the share income without regard to whether there is any.
  omg.aktier = true;
  omg.udland = true;
  StamdataForm& f = Aabn();
  f.BegrSkplChk.valgt = true;
  f.BegrSkplChkClick();
  k.ui.queueAnswer(Answer::No);
  EXPECT_EQ(f.KWOk1Click(), 1);
  EXPECT_EQ(SidsteTekst(),
            "Du har valgt begrænset skattepligt. Ønsker du at slette alle aktieindkomster og udenlandske indkomster?");
  EXPECT_FALSE(f.BegrSkplChk.valgt);
  EXPECT_FALSE(f.Arbejdspost().FBegrSkpl());

  f.BegrSkplChk.valgt = true;
  k.ui.queueAnswer(Answer::Yes);
  EXPECT_EQ(f.KWOk1Click(), 1);
  // The log spans both runs of OK, and each deletion occurs just once in it, since the No deletes
  // nothing.
  EXPECT_EQ(omg.kald, (std::vector<std::string>{"BeregningAktuel", "BeregningAktuel", "SletAktieindkomst",
                                                "SletSoemandsindkomst", "NulstilUdlandData"}));
  EXPECT_EQ(omg.genberegnet, std::vector<int>{0});
}

TEST_F(Stamdata, AfterNoToTheCloseQuestionTheParametersDescribeTheStoredData) {
  // The form works on the shared k.beregning, so a copy from before it opens is needed to see that
  // a No leaves the parameters as they were.
  const tax_calc::BeregnParamRec gemtParam = k.beregning.Param;
  StamdataForm& f = Aabn();
  f.BegrSkplChk.valgt = true;
  f.BegrSkplChkClick();
  f.rbSamboendeClick();
  k.ui.queueAnswer(Answer::No);
  EXPECT_TRUE(f.FormCloseQuery());
  EXPECT_EQ(SidsteTekst(), "Kundedata er ændret. Ønsker du at bevare ændringerne?");
  EXPECT_EQ(f.Resultat, 2);
  EXPECT_EQ(k.beregning.Param, gemtParam);
  EXPECT_EQ(k.beregning.Stamdata, gemt);
}

TEST_F(Stamdata, TheCloseQuestion) {
  StamdataForm& f = Aabn();
  k.ui.shown.clear();
  // Without changes the window closes unasked, and the result is 2, the same as when changes are
  // dropped.
  EXPECT_TRUE(f.FormCloseQuery());
  EXPECT_TRUE(Vist(true).empty());
  EXPECT_EQ(f.Resultat, 2);

  f.p1.navn.tekst = "Jens Peter Hansen";
  k.ui.queueAnswer(Answer::Cancel);
  EXPECT_FALSE(f.FormCloseQuery());
  EXPECT_EQ(f.p1.navn.tekst, "Jens Peter Hansen");
  // Yes runs the whole of OK: the entries pass the checks and are kept.
  k.ui.queueAnswer(Answer::Yes);
  EXPECT_TRUE(f.FormCloseQuery());
  EXPECT_EQ(f.Resultat, 1);
  EXPECT_EQ(f.Arbejdspost().Navn(1), "Jens Peter Hansen");
  // The new name is so far only in the working record. The customer's own record still has the old
  // one, so the two differ until the caller stores.
  EXPECT_TRUE(f.ErAendret(k.beregning.Stamdata));
}

// A cancel with a municipality the data do not know (left empty, or mistyped) asks first; the municipality is
// only put right, and told, when the entries are kept.
TEST_F(Stamdata, TheCloseQuestionComesBeforeTheMunicipalityIsPutRight) {
  constexpr const char* kSpoergsmaal = "Kundedata er ændret. Ønsker du at bevare ændringerne?";
  constexpr const char* kKommune = "Den angivne skattekommune for Person 1 er ikke fundet. \r\nDer vælges gennemsnitskommune!";
  for (const char* kommune : {"", "Atlantis"}) {
    SCOPED_TRACE(kommune);
    for (const Answer svar : {Answer::Cancel, Answer::No, Answer::Yes}) {
      StamdataForm& f = Aabn();
      f.p1.navn.tekst = "Jens Peter Hansen";
      f.Boks(1, base::pbkKomNavn).UserEdit(kommune);
      // Cleared after the entries are typed, so that the first box in the list is the first one
      // the closing itself shows.
      k.ui.shown.clear();
      k.ui.queueAnswer(svar);
      f.FormCloseQuery();
      // Vist splits questions from messages, which would lose their order among each other, so the
      // list is built here with both kinds.
      std::vector<std::string> vist;
      for (const auto& s : k.ui.shown)
        if (s.text.rfind("Kommunedata for", 0) != 0) vist.push_back(s.text);
      ASSERT_FALSE(vist.empty());
      EXPECT_EQ(vist.front(), kSpoergsmaal) << "the first box of a cancel";
      EXPECT_EQ(std::count(vist.begin(), vist.end(), kKommune), svar == Answer::Yes ? 1 : 0)
          << "answered " << static_cast<int>(svar);
    }
  }
}

TEST_F(Stamdata, BecomingSingle) {
  StamdataForm& f = Aabn();
  // Index 3 is both deceased. A single customer has no person 2, so the Yes must reduce it to 1,
  // person 1 alone.
  f.DodPersonRadio.indeks = 3;
  // Person 2 has data: the user is asked; Yes with both deceased leaves person 1.
  k.ui.queueAnswer(Answer::Yes);
  f.rbUgiftClick();
  EXPECT_EQ(f.DodPersonRadio.indeks, 1);
  EXPECT_FALSE(f.chkSammeAdresse.aktiv);
  EXPECT_FALSE(f.p2.gruppeAktiv);

  // With person 2's defaults nothing is asked.
  StamdataForm& g = Aabn();
  g.rbGiftClick();
  // A birth date ending in 0000, no name, no children and church membership together count as
  // person 2 without data. The fields are set by hand because Par fills in a real person.
  g.p2.cpr.tekst = "1010700000";
  g.p2.navn.tekst.clear();
  g.p2.boern.tekst = "0";
  g.p2.kirke.valgt = true;
  k.ui.shown.clear();
  g.rbUgiftClick();
  EXPECT_TRUE(Vist(true).empty());
  EXPECT_EQ(g.civil, kRbUgift);

  // No keeps person 2: the user chooses married or cohabiting.
  StamdataForm& h = Aabn();
  // Two questions follow each other: the first No keeps person 2, and the second, in the box
  // titled Vælg civilstand, picks cohabiting rather than married.
  k.ui.queueAnswer(Answer::No);
  k.ui.queueAnswer(Answer::No);
  h.rbUgiftClick();
  EXPECT_EQ(h.civil, kRbSamboende);
  EXPECT_EQ(k.ui.shown.back().title, "Vælg civilstand");
}

}  // namespace
}  // namespace quarel::tax_forms
