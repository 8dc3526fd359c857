/*
 * Checks the input window for persons with limited tax liability, from its column layout to the
 * cursor placement after a failed check. A test first sets the customer with Kunde and then opens
 * the window with Aaben, which builds it from BegrIndDefinition and the fixture's side2. The first
 * page is edited through the window, and the results are read in the shared tax record. The second
 * page has its data in a BegrOplysninger, which is tested both alone, through Hent and Gem, and
 * together with the window.
 */
#include "tax_forms/liability/begraenset.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "customer_data/skattekort_noter.h"
#include "customer_data/work_areas.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_forms/input_vindue_fixture.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

// The rows of the first page, counted from 0.
constexpr int kPersonfradrag = 1, kPension = 4, kSkatPension = 5, k475 = 7, k459 = 8, k419 = 10, kUdbytte = 12,
              kVirksomhed = 14, k762 = 16;

class BegrIndTest : public testutil::InputVindueMiljoe {
 protected:
  // The hooks are set before Opret, so places reported during opening are collected as well; a
  // test that counts them has to clear the vectors first. They capture the fixture, which must
  // therefore outlive the window.
  std::unique_ptr<InputVindue> Aaben(std::uint8_t layout = 2) {
    auto m = Vindue(BegrIndDefinition(side2), layout);
    m->OnPlacerMarkoer = [this](int side, int raekke, int kolonne) { markoer.push_back({side, raekke, kolonne}); };
    m->OnPlacerKontrol = [this](const KontrolPlads& k) { kontroller.push_back(k); };
    EXPECT_TRUE(m->Opret());
    return m;
  }
  static cd::StamdataRecType Begr(cd::StamdataRecType sd) {
    sd.SetFBegrSkpl(true);
    return sd;
  }
  // A name that is not in the list gives the length of the list, not -1, because find then returns
  // the end.
  static int Indeks(const std::string& land) {
    const std::vector<std::string>& navne = BegrOplysninger::LandeNavne();
    return static_cast<int>(std::ranges::find(navne, land) - navne.begin());
  }

  // This is the global work area and no copy: what one window stores is still there when the next
  // is opened in the same test.
  static cd::SkatRecType& rec() { return cd::Omraader().skatRec; }

  std::shared_ptr<BegrOplysninger> side2 = std::make_shared<BegrOplysninger>();
  std::vector<std::array<int, 3>> markoer;
  std::vector<KontrolPlads> kontroller;
};

TEST_F(BegrIndTest, FinalTaxShowsTheBoxNumbersFirstAndPreliminaryTaxTheFieldNumbers) {
  struct Raekke {
    int raekke;
    const char* felt;
    const char* rb;
  };
  // Grid row, field number and box number. The pension row has neither number, and 762 has a field
  // number only.
  const Raekke raekker[] = {{k475, "475", "28"},   {k459, "459", "459"},     {k419, "419", "54"},
                            {kUdbytte, "559", "66"}, {kVirksomhed, "142", "126"}, {k762, "762", ""},
                            {kPension, "", ""}};
  Kunde(Begr(Par()));
  auto slut = Aaben();
  EXPECT_EQ(slut->Titel(), "Begrænset skattepligtige");
  EXPECT_EQ(slut->Side(0).size(), 18U);
  EXPECT_TRUE(slut->EgenSide(1)) << "the second page is the window's own controls";
  // The headings change places together with the numbers: for final tax row 475 shows 28 in
  // kKolFelt and 475 in kKolRb, for preliminary tax 475 in kKolFelt and 28 in kKolRb.
  EXPECT_EQ(slut->Overskrifter()[kKolFelt], " Rb.");
  EXPECT_EQ(slut->Overskrifter()[kKolRb], " Felt");
  for (const Raekke& r : raekker) {
    EXPECT_EQ(slut->KolonneTekst(0, r.raekke, kKolFelt), r.rb) << r.raekke;
    EXPECT_EQ(slut->KolonneTekst(0, r.raekke, kKolRb), r.felt) << r.raekke;
  }
  EXPECT_EQ(slut->RaekkeAt(0, 3).Etiket.Tekst, "Dansk pension (hvis bopæl i Portugal eller Frankrig):");
  EXPECT_EQ(slut->RaekkeAt(0, 15).Etiket.Tekst, "INDKOMST TIL BEREGNING AF REDUKTION I NEDSLAG I EJENDOMSVÆRDISKAT");
  EXPECT_EQ(slut->RaekkeAt(0, kUdbytte).Etiket.Tekst, "Udbytte af danske aktier ved begrænset skattepligt");

  Kunde(Begr(Par()), tax_calc::Forskudsskat);
  auto forskud = Aaben();
  EXPECT_EQ(forskud->Overskrifter()[kKolFelt], " Felt");
  for (const Raekke& r : raekker) {
    EXPECT_EQ(forskud->KolonneTekst(0, r.raekke, kKolFelt), r.felt) << r.raekke;
    EXPECT_EQ(forskud->KolonneTekst(0, r.raekke, kKolRb), r.rb) << r.raekke;
  }
}

TEST_F(BegrIndTest, AYesNoAnswerAloneIsStoredAndMarksTheCustomer) {
  Kunde(Begr(Par()));
  // Stored before the window is opened, so that the shown answer below must have been read from
  // the record.
  rec().SetJaNej("2113", 1, 1);
  auto m = Aaben();
  EXPECT_EQ(m->RaekkeAt(0, kPersonfradrag).Vist.Valg[0], 1);
  // The two calls together stand for one edit by the user: first the shown answer changes, then
  // the window is told which cell was edited.
  m->SaetVistValg(0, kVirksomhed, 2, 1);
  m->CelleRedigeret(0, kVirksomhed, kKolP2Del);
  EXPECT_EQ(rec().JaNej("0142", 2), 1);
  EXPECT_EQ(rec().JaNej("0142", 1), 0);
  EXPECT_EQ(aendringer, 1);
  // Going back to No is a change like any other and is counted as the second.
  m->SaetVistValg(0, kPersonfradrag, 1, 0);
  m->CelleRedigeret(0, kPersonfradrag, kKolP1Del);
  EXPECT_EQ(rec().JaNej("2113", 1), 0);
  EXPECT_EQ(aendringer, 2);
}

TEST_F(BegrIndTest, AConvertedPersonsAmountGetsItsWholeYearValueAndTheOthersTheSame) {
  cd::StamdataRecType sd = Begr(Par());
  FraJuli(sd, 1);
  sd.SetBegrDelAarOmregning(1, true);
  Kunde(sd);
  auto m = Aaben(5);
  // The rest of the test needs one converted and one unconverted person side by side, hence
  // ASSERT.
  ASSERT_TRUE(m->Omregnet(1));
  ASSERT_FALSE(m->Omregnet(2));
  // 184 liable days: 18,400 is 36,500 for the whole year.
  ASSERT_TRUE(m->Rediger(0, k475, kKolP1Del, 18'400));
  // 18,400 over 184 days is 100 a day, and 365 days of that give 36,500. Person 2 below has no
  // conversion, so 5,000 stays 5,000.
  EXPECT_EQ(rec().Beloeb("0475", 1, 2), 36'500);
  ASSERT_TRUE(m->Rediger(0, k475, kKolP2Del, 5'000));
  EXPECT_EQ(rec().Beloeb("0475", 2, 2), 5'000);
  // Dividends and the yes/no rows take no whole-year entry.
  for (int raekke : {kUdbytte, kPersonfradrag, kVirksomhed})
    for (int kolonne : {kKolP1Hel, kKolP2Hel})
      EXPECT_TRUE(m->Udseende(0, raekke, kolonne).Skrivebeskyttet) << raekke << " " << kolonne;
  EXPECT_FALSE(m->Udseende(0, k475, kKolP1Hel).Skrivebeskyttet);
}

TEST_F(BegrIndTest, TheResidenceListAndTheDividendFieldOfEachCountry) {
  const std::vector<std::string>& navne = BegrOplysninger::LandeNavne();
  ASSERT_EQ(navne.size(), 51U);
  EXPECT_EQ(navne.front(), "Ikke oplyst");
  // 51 is what Indeks returns for an unknown name as long as the list has 51 entries, so these
  // lines mean that the country is found. If the list grows, the number here must follow.
  EXPECT_NE(Indeks("Frankrig"), 51);
  EXPECT_NE(Indeks("Portugal"), 51);
  EXPECT_TRUE(std::ranges::none_of(navne, [](const std::string& n) { return n.find("(Credit)") != n.npos; }));

  struct Tilfaelde {
    const char* land;
    int nr;
    const char* maks;
    bool aaben;
  };
  BegrOplysninger o;
  for (const Tilfaelde t : {Tilfaelde{"Ikke oplyst", 1, "0,0", true}, Tilfaelde{"Tyskland", 29, "15,0", false},
                            Tilfaelde{"Canada", 8, "15,0", true}, Tilfaelde{"Irland", 14, "15,0", true}}) {
    // Both values are set to something that no case expects, so each round proves that VaelgLand
    // itself writes the maximum and sets the flag.
    o.P(2).Maks = "99,9";
    o.Aendret = false;
    o.VaelgLand(2, Indeks(t.land));
    EXPECT_EQ(o.P(2).Land, t.nr) << t.land;
    EXPECT_EQ(o.P(2).Maks, t.maks) << t.land;
    EXPECT_EQ(o.MaksAaben(2), t.aaben) << t.land;
    // The stored country number is not the position in the list: "Ikke oplyst" has number 1 but
    // stands first, at index 0. LandIndeks has to lead back to the position.
    EXPECT_EQ(o.LandIndeks(2), Indeks(t.land)) << t.land;
    EXPECT_TRUE(o.Aendret);
  }
  o.P(1).Land = 0;
  // Index 0 is already taken by "Ikke oplyst", so a missing choice needs the value -1.
  EXPECT_EQ(o.LandIndeks(1), -1) << "no country chosen selects nothing";
  EXPECT_FALSE(o.MaksAaben(1));
}

TEST_F(BegrIndTest, TheSecondPageIsStoredAndReadBack) {
  Kunde(Begr(Par()));
  cd::TSReprObj repr;
  BegrOplysninger o;
  // The function hands out a pointer to the local repr without giving up ownership; repr is
  // declared first and so outlives both objects that use it.
  o.ReprObj = [&repr] { return &repr; };
  // The blanks around 12,5 must be dropped on the way to the number 12.5, and the empty text must
  // become 0. Read back, they appear as "12,5" and "0,0".
  o.Personer = {BegrOplysninger::Person{11, " 12,5 "}, BegrOplysninger::Person{25, ""}};
  o.SammeBopael = true;
  o.Repraesentant = {"Hans Ærø", "Strandvejen 1", "8000 Aarhus C", "12345678"};
  o.Gem(b());
  EXPECT_EQ(rec().Toggle("2902", 1), 11);
  EXPECT_EQ(rec().Toggle("2902", 2), 25);
  // The maximum is stored alike as part-year and whole-year value, with no conversion.
  for (int del = 1; del <= 2; ++del) {
    EXPECT_EQ(rec().Beloeb("0754", 1, del), 12.5);
    EXPECT_EQ(rec().Beloeb("0754", 2, del), 0) << "an empty maximum taxation is 0";
  }
  EXPECT_EQ(rec().JaNej("2107", 1), 1);
  EXPECT_EQ(rec().JaNej("2108", 1), 0);
  EXPECT_EQ(repr.Navn.GetValue(), "Hans Ærø");
  EXPECT_EQ(repr.Tlf.GetValue(), "12345678");

  // A fresh object, so that its values can only come from the tax record and repr.
  BegrOplysninger igen;
  igen.ReprObj = o.ReprObj;
  igen.Hent(b());
  EXPECT_EQ(igen.P(1).Land, 11);
  EXPECT_EQ(igen.P(1).Maks, "12,5");
  EXPECT_EQ(igen.P(2).Maks, "0,0");
  EXPECT_TRUE(igen.SammeBopael);
  EXPECT_FALSE(igen.BeggeSkattepligtige);
  EXPECT_EQ(igen.Repraesentant, o.Repraesentant);
}

TEST_F(BegrIndTest, AChangeOfTheSecondPageAloneMarksTheCustomerAndIsStoredWhenLeft) {
  Kunde(Begr(Par()));
  auto m = Aaben();
  // Cleared by hand, so that the check further down shows that MarkerBegrAendring sets it again.
  m->KontrolPaakraevet = false;
  GemBegrOplysninger(*m, *side2);
  EXPECT_EQ(ikkeAktuel, 0) << "nothing changed, nothing stored";
  side2->P(1).Maks = "30";
  // Has to come between the edit and GemBegrOplysninger: the first save above, without a reported
  // change, stored nothing.
  MarkerBegrAendring(*m, *side2);
  EXPECT_EQ(aendringer, 1);
  EXPECT_TRUE(m->AendretFlag);
  EXPECT_TRUE(m->KontrolPaakraevet);
  GemBegrOplysninger(*m, *side2);
  EXPECT_EQ(rec().Beloeb("0754", 1, 1), 30);
  EXPECT_EQ(ikkeAktuel, 1);
  EXPECT_EQ(side2->P(1).Maks, "30,0") << "read back as the page shows it";
  EXPECT_FALSE(side2->Aendret);
}

TEST_F(BegrIndTest, FailedChecksGoToTheResidenceTheSecondPageOrTheRow) {
  // Each case must fill either kontrol or raekke. The checks at the end look at kontrol first and
  // otherwise dereference raekke without asking.
  struct Tilfaelde {
    std::function<void(cd::SkatRecType&)> data;
    platform::Answer svar;
    std::optional<KontrolPlads> kontrol;
    std::optional<std::array<int, 3>> raekke;
    const char* nr;
  };
  const Tilfaelde tilfaelde[] = {
      // Danish pension with residence in Germany (29): 20913 on person 1's residence.
      {[](cd::SkatRecType& r) {
         r.SetToggle("2902", 1, 29);
         r.SetBeloeb("1025", 1, 1, 10'000);
       },
       platform::Answer::Cancel, KontrolPlads{1, kBopael1}, std::nullopt, "20913"},
      {[](cd::SkatRecType& r) {
         // Person 2 with country 1, "Ikke oplyst", and 500 in 1026 gives 20914, and the place is
         // person 2's residence.
         r.SetToggle("2902", 2, 1);
         r.SetBeloeb("1026", 2, 1, 500);
       },
       platform::Answer::Cancel, KontrolPlads{1, kBopael2}, std::nullopt, "20914"},
      // Dividends, residence "Ikke oplyst" and no maximum taxation: remark 911, answered No.
      {[](cd::SkatRecType& r) {
         r.SetToggle("2902", 1, 1);
         r.SetBeloeb("0559", 1, 1, 5'000);
       },
       platform::Answer::No, KontrolPlads{1, ""}, std::nullopt, "911"},
      {[](cd::SkatRecType& r) { r.SetBeloeb("0762", 1, 1, -100); }, platform::Answer::Cancel, std::nullopt,
       std::array<int, 3>{0, k762, kKolP1Del}, "50762"},
  };
  for (const Tilfaelde& t : tilfaelde) {
    // The record is global, so without this the amounts of the previous case would still be there
    // and could raise its error first. The new data are set after Kunde and before the window
    // opens.
    rec() = cd::SkatRecType{};
    Kunde(Begr(Par()));
    t.data(rec());
    auto m = Aaben();
    markoer.clear();
    kontroller.clear();
    // ui.shown grows through all the cases, so a new message is recognised by the count having
    // risen.
    const std::size_t vist = ui.shown.size();
    ui.queueAnswer(t.svar);
    EXPECT_FALSE(m->KontrollerVedAfslut()) << t.nr;
    ASSERT_GT(ui.shown.size(), vist) << t.nr;
    EXPECT_NE(ui.shown.back().text.find(t.nr), std::string::npos) << ui.shown.back().text;
    // Just one of the two hooks may fire, and once: a place on the second page must not move the
    // grid cursor as well, and the other way round.
    if (t.kontrol) {
      ASSERT_EQ(kontroller.size(), 1U) << t.nr;
      EXPECT_EQ(kontroller[0], *t.kontrol) << t.nr;
      EXPECT_TRUE(markoer.empty()) << t.nr;
    } else {
      ASSERT_EQ(markoer.size(), 1U) << t.nr;
      EXPECT_EQ(markoer[0], *t.raekke) << t.nr;
      EXPECT_TRUE(kontroller.empty()) << t.nr;
    }
  }
}

}  // namespace
}  // namespace quarel::tax_forms
