/*
 * Exercises the property object TEjendom and the checks on its record, with scripted answers
 * standing in for a user. A test first sets up the customer in b through Kunde, which also
 * computes the parameters, and then builds a property with Hus, which copies household data out of
 * them, so that order matters. The record is then checked directly, through the object's own
 * validation or interactive check, or through the calculation's check service that walks the
 * customer's properties. Answers are queued before the call that asks, and ui.shown grows during a
 * test, so its counts are totals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/dates.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/check_report.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/calc_params.h"
#include "tax_forms/property/ejendom_kontrol.h"
#include "tax_forms/property/ejendom_obj.h"
#include "ui/core/business_dialog_model.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
namespace ejd = customer_data::ejd;

// A customer of 2014 with its own calculation areas: a single person or a couple, liable all year.
class EjendomTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so ui must stay above scope, which is built from it,
  // and is destroyed after it.
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  tax_calc::Beregning b;

  // Clears the customer data first, so a test can call it again to switch customer. As used below,
  // civilSt 2 gives a single person (shares 100 and 0), 1 a couple (50 and 50), and doedePersoner
  // 4 means both have died.
  void Kunde(int civilSt, int doedePersoner = 1) {
    const base::DayNo jan1 = base::DMYToDayNo(1, 1, 2014), dec31 = base::DMYToDayNo(31, 12, 2014);
    b.Stamdata.Clear();
    b.GennemsnitsKommune = true;  // the average rates: no postal data needed
    b.Stamdata.SetCivilSt(static_cast<std::uint8_t>(civilSt));
    b.Stamdata.SetDodPerson(static_cast<std::uint8_t>(doedePersoner));
    b.Stamdata.SetRegnskPerFra(jan1);
    b.Stamdata.SetRegnskPerTil(dec31);
    for (int p = 1; p <= 2; ++p) {
      b.Stamdata.SetSkplStart(p, jan1);
      b.Stamdata.SetSkplSlut(p, dec31);
      b.Stamdata.SetFEfterLevTilEP(p, 1);
    }
    // Comes last because it works on the customer data set above; Hus later reads its result from
    // b.Param.
    tax_calc::SaetBeregningsParametre(b);
  }

  // A house owned all year, entered with the household data of now.
  void Hus(TEjendom& e, double andel1, double andel2) {
    // Init fills in defaults, shares included, so it has to run before the kind and the shares are
    // set.
    e.Init();
    e.Ejendom.Set<std::uint8_t>(ejd::EjdType.offset, 2);
    e.SaetEjerandel(1, andel1);
    e.SaetEjerandel(2, andel2);
    // The check compares the household data stored on the property with those of now and reports
    // 35099 when they differ. Storing the current ones here keeps that error out of tests about
    // something else.
    std::array<std::uint8_t, tax_calc::BeregnParamRecBytes> param{};
    tax_calc::SkrivParamBytes(b.Param, param);
    cd::SaetEjdHusstand(e.Ejendom, cd::AktuelEjdHusstand(b.Stamdata.CivilSt(), param));
  }
  // Returns a copy of the record alone, for tests that change raw fields and need no TEjendom.
  // Kunde must have run before it.
  cd::EjdRecType Hus(double andel1, double andel2) {
    TEjendom e(b);
    Hus(e, andel1, andel2);
    return e.Ejendom;
  }

  // Takes the record by value, so the caller's copy stays as it was. The 1 is the property number
  // that comes back in Omraade as "Ejendom nr. 1".
  EjendomKontrolResultat Kontroller(cd::EjdRecType rec) {
    EjendomKontrolResultat r;
    KontrollerEjendom(1, rec, r, b, UdlandTilknytning{});
    return r;
  }
};

TEST_F(EjendomTest, ANewPropertyHasNoKindAndTheSharesOfTheReturnsPersons) {
  Kunde(2);
  TEjendom enlig(b);
  enlig.Init();
  std::vector<std::string> typer;
  TEjendom::FyldEjendomsTyper(typer);
  // The stored kind counts from 1 while the list of names counts from 0, hence the subtraction; a
  // stored 0 would index outside the list.
  EXPECT_EQ(typer[enlig.Ejendom.Get<std::uint8_t>(ejd::EjdType.offset) - 1], "Ingen");
  EXPECT_EQ(enlig.HentEjerandel(1), 100);
  EXPECT_EQ(enlig.HentEjerandel(2), 0);
  Kunde(1);
  TEjendom par(b);
  par.Init();
  EXPECT_EQ(par.HentEjerandel(1), 50);
  EXPECT_EQ(par.HentEjerandel(2), 50);
  EXPECT_EQ(par.HentEjerandel(3), 0);
}

TEST_F(EjendomTest, RaisingOneShareLowersTheOthers) {
  Kunde(1);
  TEjendom e(b);
  Hus(e, 70, 50);
  // The share of person 1 is kept and the other gets what is left: 100 - 70 = 30 in place of 50.
  e.JusterEjerandel(1);
  EXPECT_EQ(e.HentEjerandel(2), 30);
  e.SaetEjerandel(1, 120);
  e.SaetEjerandel(2, 0);
  // Here 100 - 120 would be -20, but a share already at 0 stays there.
  e.JusterEjerandel(1);
  EXPECT_EQ(e.HentEjerandel(2), 0) << "nothing to lower";
}

TEST_F(EjendomTest, TheInteractiveCheckStopsAtTheErrorAnsweredNo) {
  Kunde(2);
  TEjendom e(b);
  Hus(e, 100, 0);
  // Taken over on 1 March 2014 yet stated as acquired by 1998: this contradiction raises 1002.
  e.Ejendom.Set<std::uint8_t>(ejd::Overtaget.offset, 1);
  e.Ejendom.Set<std::uint16_t>(ejd::EjerFra.offset, base::DMYToDayNo(1, 3, 2014));
  e.Ejendom.Set<std::uint8_t>(ejd::AnskF.offset, 1);  // stated as acquired by 1 July 1998
  // Init turns this on, and without a tax for last year that raises error 1003; switched off, 1002
  // is the one found.
  e.Ejendom.Set<std::uint8_t>(ejd::BenytSidsteAar.offset, 0);
  e.InteraktivKontrol = 1;
  int indeks = -1;
  std::string besked;
  ui.queueAnswer(platform::Answer::No);
  // In interactive mode the user has already seen the error, so the result is true and the message
  // empty. A refusal shows only in indeks, which is why it starts at -1.
  EXPECT_TRUE(e.Validate(nullptr, 1, indeks, besked, 0, 1)) << "the answer is in the index";
  EXPECT_EQ(indeks, 1002);
  EXPECT_EQ(besked, "");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_NE(ui.shown[0].text.find("Fejl  1002"), std::string::npos) << ui.shown[0].text;
  EXPECT_NE(ui.shown[0].text.find("Ønskes alligevel gemt?"), std::string::npos);

  // Yes at every error lets it be saved; a property of no kind asks nothing.
  indeks = -1;
  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_TRUE(e.Validate(nullptr, 1, indeks, besked, 0, 1));
  EXPECT_EQ(indeks, -1);
  e.Ejendom.Set<std::uint8_t>(ejd::EjdType.offset, kEjendomIngen);
  std::uint16_t nr = 0;
  // The record still holds the contradiction behind 1002 and no answer is queued; the kind alone
  // ends the check, and the count of two comes from the two Validate calls.
  EXPECT_TRUE(KontrolEjendomInteraktiv(e.Ejendom, b, nr));
  EXPECT_EQ(ui.shown.size(), 2u);
}

// A new property uses last year's limitation rule: without last year's tax the check asks, naming the rule
// and the year as the tab it points to does ("Benyt begrænsningsregel 2013-2014", last year's tax of 2013).
TEST_F(EjendomTest, Error1003NamesTheRuleAndTheYearOfItsTab) {
  Kunde(1);
  TEjendom e(b);
  Hus(e, 100, 0);
  // A precondition of the test: error 1003 needs the flag that Init has set.
  ASSERT_NE(e.Ejendom.Get<std::uint8_t>(ejd::BenytSidsteAar.offset), 0);
  std::uint16_t nr = 0;
  ui.queueAnswer(platform::Answer::No);
  EXPECT_FALSE(KontrolEjendomInteraktiv(e.Ejendom, b, nr));
  EXPECT_EQ(nr, 1003);
  ASSERT_EQ(ui.shown.size(), 1u);
  const std::string& tekst = ui.shown[0].text;
  EXPECT_NE(tekst.find("Der er svaret Ja til benyttelse af begrænsningsregel 2013-2014, "), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("ejendommen for 2013 er angivet til 0."), std::string::npos) << tekst;
  EXPECT_EQ(tekst.find("2009"), std::string::npos) << tekst;
  // Enter takes the default, which saves nothing.
  EXPECT_FALSE(KontrolEjendomInteraktiv(e.Ejendom, b, nr));
  EXPECT_EQ(ui.shown.size(), 2u);
  // A tax for person 1 is enough, as that person owns the whole property.
  e.SaetEjdVrdSkatSidsteAar(1, 4'000);
  EXPECT_TRUE(KontrolEjendomInteraktiv(e.Ejendom, b, nr));
  EXPECT_EQ(ui.shown.size(), 2u) << "last year's tax given: nothing to ask";
}

TEST_F(EjendomTest, CancelAfterAnEditOfTheCapitalIncomeRestoresIt) {
  Kunde(1);
  TEjendom e(b);
  Hus(e, 50, 50);
  e.SaetKapIndk(1, 0, 1'000);
  // Counts as modified when the object differs from the backup, which EditObject takes. The 1,000
  // is entered before that call and is therefore the value Cancel must bring back.
  class Dialog : public ui::ModalAncModel {
   public:
    bool IsModified() override { return !BusinessObj()->Equals(*Backup(), Mode, 0, Kontekst); }
  } dialog;
  dialog.EditObject(e, 1, 0);
  e.SaetKapIndk(1, 0, 25'000);
  e.SaetFormueGaeld(2, 400'000);
  ASSERT_TRUE(dialog.IsModified());
  ui.queueAnswer(platform::Answer::No);  // do not save
  // True means the dialog may close; answering No to saving discards the edits and does not keep
  // the dialog open.
  EXPECT_TRUE(dialog.CloseQuery());
  EXPECT_EQ(e.HentKapIndk(1, 0), 1'000);
  EXPECT_EQ(e.HentFormueGaeld(2), 0);

  // The calculation's values are neither copied nor compared.
  const auto kopi = e.CreateNew(nullptr);
  kopi->Assign(e, 1, 0, 0);
  // Set after the copy was taken, so the two records really differ in this field when Equals is
  // asked.
  e.Ejendom.Set<double>(ejd::EjenSkat.offset, 12'345);
  EXPECT_TRUE(e.Equals(*kopi, 1, 0, 0));
}

TEST_F(EjendomTest, SharesMayAddUpToAHundredAndAThousandth) {
  Kunde(1);
  const struct {
    double andel2;
    std::uint16_t fejl;
  } tilfaelde[] = {{50, 0}, {50.0005, 0}, {50.01, 35004}};
  for (const auto& t : tilfaelde) {
    const EjendomKontrolResultat r = Kontroller(Hus(50, t.andel2));
    EXPECT_EQ(r.FejlNr, t.fejl) << t.andel2;
    if (t.fejl != 0) {
      EXPECT_EQ(r.Linje1, "Ejerandelenes sum må ikke overstige 100 %");
    }
  }
}

TEST_F(EjendomTest, EachCheckNamesItsProblem) {
  Kunde(1);
  // Each row changes a fresh property that is valid for the couple, so the error found comes from
  // that change alone. An error number of 0 with an empty text means the change is allowed.
  const struct {
    const char* navn;
    std::function<void(cd::EjdRecType&)> aendring;
    std::uint16_t fejl;
    const char* linje1;
  } tilfaelde[] = {
      {"two-family house with 3 owner-dwelling values",
       [](cd::EjdRecType& e) {
         e.Set<std::uint8_t>(ejd::EjdType.offset, kTofamilieshus);
         e.Set<std::uint8_t>(ejd::AntalEjerBolVrd.offset, 3);
       },
       35036, "Antal ejerboligværdier skal være 1 eller 2"},
      {"sold without the buyer's takeover day",
       [](cd::EjdRecType& e) {
         e.Set<std::uint8_t>(ejd::Afstaaet.offset, 1);
         e.Set<std::uint16_t>(ejd::EjerTil.offset, base::kNoDayNo);
         // The move-out date is given, leaving the takeover day as the date that is missing.
         e.Set<std::uint16_t>(ejd::UdFlytDato.offset, base::DMYToDayNo(1, 9, 2014));
       },
       35091, "Overtagelsesdato skal udfyldes"},
      {"bought without a move-in date",
       [](cd::EjdRecType& e) {
         e.Set<std::uint8_t>(ejd::Overtaget.offset, 1);
         e.Set<std::uint16_t>(ejd::EjerFra.offset, base::DMYToDayNo(1, 3, 2014));
         e.Set<std::uint16_t>(ejd::IndFlytDato.offset, base::kNoDayNo);
       },
       35090, "Indflytningsdato skal udfyldes - evt. med et forventet tidspunkt"},
      {"taken over before the year, moved in during it",
       [](cd::EjdRecType& e) {
         e.Set<std::uint8_t>(ejd::Overtaget.offset, 1);
         e.Set<std::uint16_t>(ejd::EjerFra.offset, base::DMYToDayNo(15, 12, 2013));
         // Takeover on 15 December 2013 and moving in on 2 January 2014 are in the right order, so
         // crossing the turn of the year is no error.
         e.Set<std::uint16_t>(ejd::IndFlytDato.offset, base::DMYToDayNo(2, 1, 2014));
       },
       0, ""},
      {"moved in before the takeover",
       [](cd::EjdRecType& e) {
         e.Set<std::uint8_t>(ejd::Overtaget.offset, 1);
         e.Set<std::uint16_t>(ejd::EjerFra.offset, base::DMYToDayNo(1, 3, 2014));
         e.Set<std::uint16_t>(ejd::IndFlytDato.offset, base::DMYToDayNo(1, 2, 2014));
       },
       35079, "Indflytningsdato kan ikke være før overtagelsesdatoen"},
      {"let more days than owned",
       [](cd::EjdRecType& e) { e.Set<std::int32_t>(ejd::UdlejetHelDage.offset, 361); }, 35026,
       "Udlejet antal dage må ikke være større end det "},
      {"debt without a share",
       [](cd::EjdRecType& e) {
         e.Set<double>(ejd::Andel.Nr(2), 0);
         e.Set<double>(ejd::Felt674.Nr(2), 1);
       },
       35052, "Indtast kun gæld for person 2, "},
      {"household data changed since entry",
       [](cd::EjdRecType& e) { e.Set<std::uint8_t>(ejd::CivilSt.offset, 3); }, 35099,
       "Der er ændret stamoplysninger om kunden "},
  };
  for (const auto& t : tilfaelde) {
    // Built anew for each row, since the changes would otherwise pile up.
    cd::EjdRecType rec = Hus(50, 50);
    t.aendring(rec);
    const EjendomKontrolResultat r = Kontroller(rec);
    EXPECT_EQ(r.FejlNr, t.fejl) << t.navn;
    EXPECT_EQ(r.Linje1, t.linje1) << t.navn;
    // Omraade is filled in even for the row that passes.
    EXPECT_EQ(r.Omraade, "Ejendom nr. 1") << t.navn;
  }
  // The days shown are those owned: 360 for the whole year.
  cd::EjdRecType rec = Hus(50, 50);
  rec.Set<std::int32_t>(ejd::UdlejetDelDage.offset, 400);
  EXPECT_EQ(Kontroller(rec).Linje2, "samlede antal dage ejendommen ejes (360 dage)");
  // A property of no kind passes whatever it holds.
  rec.Set<std::uint8_t>(ejd::EjdType.offset, kEjendomIngen);
  // The 400 let days are still in the record, so it is the kind that stops the check.
  EXPECT_EQ(Kontroller(rec).FejlNr, 0);
}

TEST_F(EjendomTest, OnlyTheFirstFailingPropertyIsReportedAndTheChainShowsIt) {
  Kunde(1);
  // The first is valid, the second adds up to 50 + 60 = 110, and the third has a negative share
  // but is not fetched.
  std::vector<cd::EjdRecType> ejendomme = {Hus(50, 50), Hus(50, 60), Hus(-1, 0)};
  std::vector<int> hentet;
  b.Kunde.HarEjendomme = [&] { return static_cast<int>(ejendomme.size()); };
  // Property numbers count from 1, so n - 1 finds the record; each request is noted to show how
  // far the walk went.
  b.Kunde.HentEjendom = [&](int n) {
    hentet.push_back(n);
    return ejendomme.at(static_cast<std::size_t>(n - 1));
  };
  ForbindEjendomsKontrol(b);
  tax_calc::KontrolRapport rapport;
  std::uint16_t nr = 0;
  EXPECT_FALSE(b.Kontroltjenester.KontrollerEjendomme(rapport, nr));
  EXPECT_EQ(nr, 2);
  EXPECT_EQ(rapport.FejlNr, 35004);
  EXPECT_EQ(rapport.Omraade, "Ejendom nr. 2");
  EXPECT_EQ(rapport.Meddelelse, "Ejerandelenes sum må ikke overstige 100 %");
  EXPECT_EQ(hentet, (std::vector<int>{1, 2})) << "later properties are skipped";

  // With both persons of the couple deceased nothing is examined.
  Kunde(1, 4);
  hentet.clear();
  // The callbacks are still in place after the second Kunde call, so an empty list means the check
  // ended before fetching a property.
  EXPECT_TRUE(b.Kontroltjenester.KontrollerEjendomme(rapport, nr));
  EXPECT_TRUE(hentet.empty());
}

TEST_F(EjendomTest, AValidatedPropertyGivesTheErrorAsMessageAndIndex) {
  Kunde(2);
  TEjendom e(b);
  Hus(e, 100, 0);
  e.SaetEjerandel(2, 10);
  int indeks = -1;
  std::string besked;
  // InteraktivKontrol is not set here, so nobody is asked: the result is false, and number and
  // text go back to the caller. The shares add up to 100 + 10 = 110.
  EXPECT_FALSE(e.Validate(nullptr, 1, indeks, besked, 0, 1));
  EXPECT_EQ(indeks, 35004);
  EXPECT_EQ(besked, "Fejl: 35004\r\n\r\nEjerandelenes sum må ikke overstige 100 %");
}

}  // namespace
}  // namespace quarel::tax_forms
