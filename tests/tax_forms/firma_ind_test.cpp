// The business-amounts window on the input-window model: its four pages in both layouts, the profit and
// loss rows, the stored forms of its choices, the scheme rules of page 2, the business sheets of page 4
// with the locks of their sub-questions, and the rows of the scheme checks' errors.

#include "tax_forms/income/firma_ind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "customer_data/linje_lister.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/virk_regnsk.h"
#include "input_vindue_fixture.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_forms/income/underspec_aabner.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
using tax_calc::Forskudsskat;
using tax_calc::Slutskat;

// Page numbers count from 0 in the model, so page 2 is 1 and page 4 is 3.
constexpr int kSide2 = 1, kSide4 = 3;

// Opens the window on a customer and reaches its rows by key, so that a test does not depend on
// row positions. The helpers read what is shown through the model, while rec() and kunde() reach
// what is stored; comparing the two tells whether an edit got through.
class FirmaIndTest : public testutil::InputVindueMiljoe {
 protected:
  std::unique_ptr<FirmaInd> vindue;
  // Collects the requests to delete line items as (field code, person), so a test can see which
  // fields were cleared and for whom.
  std::vector<std::pair<std::string, int>> slettedeLinjer;
  std::set<std::pair<std::string, int>> linjer;  // (field code, person) with line items

  cd::SkatRecType& rec() { return b().SkatRec; }
  cd::TPrvdSkatKundeObj& kunde() { return *b().Omraader.kundeData; }
  InputVindue& m() { return vindue->Model(); }

  // The callbacks are set after the customer and before the window is built, so line items can be
  // counted while it opens. linjer is read at each call, so later changes to it count too. When
  // called again, the new window is built before the old one is destroyed.
  void Aaben(std::uint8_t type = Slutskat, const cd::StamdataRecType& sd = Par()) {
    Kunde(sd, type);
    b().Kunde.SletLinjer = [this](cd::FeltKode kode, int p) { slettedeLinjer.emplace_back(std::string(kode.Tekst()), p); };
    b().Kunde.AntalLinjer = [this](cd::FeltKode kode, int p) -> std::size_t {
      return linjer.count({std::string(kode.Tekst()), p});
    };
    vindue = std::make_unique<FirmaInd>(b(), Miljoe(), 0);
    m().KontoTekstFil = testutil::SkaermTekster();
    m().AlwaysValid = false;
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(vindue->Opret());
  }

  // Without a page the model searches for the key; with one, the first match on that page is
  // taken. A key that is not found is reported as a failure and gives a default place, so the test
  // continues. Key 0 is shared by several rows and does not identify one.
  RaekkePlads Plads(std::int16_t noegle, int side = -1) {
    if (side >= 0) {
      const std::vector<InputVindue::Raekke>& s = m().Side(side);
      for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].Noegle == noegle) return {side, static_cast<int>(i)};
      ADD_FAILURE() << noegle;
      return {};
    }
    const std::optional<RaekkePlads> p = m().FindRaekke(noegle);
    EXPECT_TRUE(p.has_value()) << noegle;
    return p.value_or(RaekkePlads{});
  }
  // Locks belong to a cell, not to a row: the same key can be closed for person 1 and open for
  // person 2.
  bool Laast(std::int16_t noegle, int kolonne) {
    const RaekkePlads p = Plads(noegle);
    return m().Udseende(p.Side, p.Raekke, kolonne).Skrivebeskyttet;
  }
  // Persons count from 1 and the array from 0. The value tells whether there is no box, a box
  // without line items or a box with them.
  std::uint8_t Boks(std::int16_t noegle, int person) {
    const RaekkePlads p = Plads(noegle);
    return m().RaekkeAt(p.Side, p.Raekke).Vist.Attr.Underspec[static_cast<std::size_t>(person - 1)];
  }
  // Gives the position in the list of choices, which differs from the stored value: position 1 of
  // row 184 is stored as 2.
  int VistValg(std::int16_t noegle, int person) {
    const RaekkePlads p = Plads(noegle);
    return m().RaekkeAt(p.Side, p.Raekke).Vist.Valg[static_cast<std::size_t>(person - 1)];
  }
  double VistBeloeb(std::int16_t noegle, int person, int del = 1) {
    const RaekkePlads p = Plads(noegle);
    return m().RaekkeAt(p.Side, p.Raekke).VistBlok().Beloeb(person, del);
  }
  // A choice made in the person's cell and the edit ended, as the grid reports it.
  void Vaelg(std::int16_t noegle, int person, int indeks) {
    // The cell is made active and given its choice before the edit is ended, because ending the
    // edit is what sets off the questions, the clearing and the locks. Setting the shown choice
    // alone does none of that.
    const RaekkePlads p = Plads(noegle);
    const int kolonne = person == 1 ? kKolP1Del : kKolP2Del;
    m().SaetAktivCelle(p.Side, p.Raekke, kolonne);
    m().SaetVistValg(p.Side, p.Raekke, person, indeks);
    m().CelleRedigeret(p.Side, p.Raekke, kolonne);
  }
  void Indtast(std::int16_t noegle, int person, double beloeb) {
    const RaekkePlads p = Plads(noegle);
    // Goes through the model's own editing, so the rules that follow an amount are applied; a
    // refused edit fails the test.
    ASSERT_TRUE(m().Rediger(p.Side, p.Raekke, person == 1 ? kKolP1Del : kKolP2Del, beloeb)) << noegle;
  }
  std::vector<std::int16_t> Noegler(int side) {
    std::vector<std::int16_t> ud;
    for (const InputVindue::Raekke& r : m().Side(side)) ud.push_back(r.Noegle);
    return ud;
  }
  const cd::TSSpcVirkRegnskOplObj& Ark(int nr) {
    // Sheets count from 0. This reads the customer's stored list, not the rows on the screen.
    return kunde().GetVirkRegnskListe().ItemAs<cd::TSSpcVirkRegnskOplObj>(nr);
  }
  std::size_t Spoergsmaal() const {
    // Counts the shown items that are questions and leaves out plain messages. The number is a
    // total for the test, so a second question gives 2.
    return static_cast<std::size_t>(std::ranges::count_if(ui.shown, [](const auto& s) { return s.question; }));
  }
};

TEST_F(FirmaIndTest, TheChoiceCellsTellHowAChoiceIsEndedByTheEnterSetting) {
  Aaben();
  for (const bool autoEnter : {false, true}) {
    m().AutoEnter = autoEnter;
    const std::vector<std::string> hints = ValgHints(m());
    // Without this, an empty list would let the loop below pass with nothing compared.
    EXPECT_FALSE(hints.empty());
    for (const std::string& h : hints)
      EXPECT_EQ(h, autoEnter ? "Tryk F2 for at afslutte valg" : "Tryk F2 eller Enter for at afslutte valg");
  }
}

TEST_F(FirmaIndTest, PagesFollowTheTaxKind) {
  struct Tilfaelde {
    std::uint8_t type;
    std::array<std::size_t, 4> raekker;
  };
  // Keys that must be found for the final tax and be absent for the preliminary one; row 363 is
  // the reverse case.
  const std::vector<std::int16_t> kunSlut{1023, 155, 531, 235, 593, 605, 598, 215, 931, 825, 462, 895, 948, 1948,
                                          2948, 960, 1960};
  for (const Tilfaelde t : {Tilfaelde{Slutskat, {26, 29, 11, 55}}, Tilfaelde{Forskudsskat, {15, 23, 11, 55}}}) {
    Aaben(t.type);
    ASSERT_EQ(m().AntalSider(), 4);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(m().Side(s).size(), t.raekker[static_cast<std::size_t>(s)]) << s;
    for (std::int16_t k : kunSlut) EXPECT_EQ(m().FindRaekke(k).has_value(), t.type == Slutskat) << k;
    EXPECT_EQ(m().FindRaekke(363).has_value(), t.type != Slutskat);
    const bool slut = t.type == Slutskat;
    // The two number columns trade places between the kinds, so the same column of row 473 shows
    // 113 for the final tax and 473 for the preliminary one.
    EXPECT_EQ(m().Overskrifter()[kKolFelt], slut ? " Rb." : " Felt");
    EXPECT_EQ(m().Overskrifter()[kKolRb], slut ? " Felt" : " Rb.");
    const RaekkePlads r473 = Plads(473);
    EXPECT_EQ(m().KolonneTekst(r473.Side, r473.Raekke, kKolFelt), slut ? "113" : "473");
  }
  // The preliminary layout's page 2: the capital-yield rows in their own order, no row 895 to 1960.
  EXPECT_EQ(Noegler(kSide2), (std::vector<std::int16_t>{0, 184, 0, 205, 226, 227, 1230, 440, 445, 0, 432, 431, 434,
                                                         280, 236, 257, 269, 270, 276, 277, 278, 275, 1164}));
}

TEST_F(FirmaIndTest, OnlyTheIncomeEqualisationRowsFollowTheAccountingLink) {
  // Set before the window opens, since the locks are expected as soon as it is open.
  b().Kontroltjenester.RegnskabsmodulIBrug = [] { return true; };
  Aaben();
  for (std::int16_t k : {424, 422, 835, 215}) EXPECT_TRUE(Laast(k, kKolP1Del)) << k;
  for (std::int16_t k : {473, 432, 641}) EXPECT_FALSE(Laast(k, kKolP1Del)) << k;
}

TEST_F(FirmaIndTest, ProfitAndLossRowsShowTheNetOfFields1221And435) {
  struct Tilfaelde {
    double overskud, underskud, r221, r435;
  };
  // The smaller amount is taken from the larger and only one row shows the rest: 10000 - 2500
  // gives 7500 as profit, the reverse gives 7500 as loss. A net of 0.4 shows as 0 in both.
  for (const Tilfaelde t : {Tilfaelde{10000, 2500, 7500, 0}, Tilfaelde{2500, 10000, 0, 7500},
                            Tilfaelde{0, 0.4, 0, 0}}) {
    Aaben();
    rec().SetBeloeb("1221", 1, 1, t.overskud);
    rec().SetBeloeb("0435", 1, 1, t.underskud);
    // The amounts were written straight to the record, so the rows must be read again before they
    // show them.
    m().HentData();
    EXPECT_EQ(VistBeloeb(1221, 1), t.r221);
    EXPECT_EQ(VistBeloeb(435, 1), t.r435);
    EXPECT_TRUE(Laast(1221, kKolP1Del));
  }
}

TEST_F(FirmaIndTest, ChoicesReachTheStoredFieldsInTheirStoredForms) {
  Aaben();
  // Sets the shown choice without ending an edit, so no question comes up and nothing is cleared;
  // SkrivTilbage then does the storing that this test is about.
  const auto saet = [this](std::int16_t noegle, int person, int indeks) {
    const RaekkePlads p = Plads(noegle);
    m().SaetVistValg(p.Side, p.Raekke, person, indeks);
  };
  saet(184, 1, 1);   // KAO
  saet(1948, 1, 2);  // Ja
  saet(1948, 2, 0);  // Ikke oplyst
  saet(155, 1, 1);   // Ja
  saet(603, 1, 1);   // Ja
  saet(607, 2, 1);   // Nej
  vindue->SkrivTilbage();

  // The scheme is stored as its position plus one: 1 becomes 2.
  EXPECT_EQ(rec().Toggle("0184", 1), 2);
  const cd::TSKundeObj& k = kunde().KundeObj();
  const auto* f1948 = dynamic_cast<const cd::TSByteFeltObj*>(k.FindFelt("1948"));
  ASSERT_NE(f1948, nullptr);
  // This field has codes of its own: position 2 (Ja) is stored as 253 and position 0 (Ikke oplyst)
  // as 255.
  EXPECT_EQ(f1948->GetValue(1), 253);
  EXPECT_EQ(f1948->GetValue(2), 255);
  const auto* f155 = dynamic_cast<const cd::TSBoolFeltObj*>(k.FindFelt("0155"));
  ASSERT_NE(f155, nullptr);
  // Stored the other way round: Ja is 0 here, while Ja in field 603 is 1.
  EXPECT_EQ(f155->GetValue(1), 0);
  // Fields 603 and 607 belong to the business sheet and are looked up there, not on the customer.
  // The casts also check the field's type, as a wrong one gives null.
  const auto* f603 = dynamic_cast<const cd::TSBoolFeltObj*>(Ark(0).FindFelt("0603"));
  const auto* f607 = dynamic_cast<const cd::TSByteFeltObj*>(Ark(0).FindFelt("0607"));
  ASSERT_NE(f603, nullptr);
  ASSERT_NE(f607, nullptr);
  EXPECT_EQ(f603->GetValue(1), 1);
  EXPECT_EQ(f607->GetValue(2), 1);

  // Read back as they were stored.
  m().HentData();
  // Reading back must undo each translation, so that for instance 253 shows as position 2 again.
  EXPECT_EQ(VistValg(184, 1), 1);
  EXPECT_EQ(VistValg(1948, 1), 2);
  EXPECT_EQ(VistValg(155, 1), 1);
  EXPECT_EQ(VistValg(607, 2), 1);
}

TEST_F(FirmaIndTest, TheYearOfCessationIsAYearOfFourDigits) {
  Aaben();
  const RaekkePlads p = Plads(1023);
  ASSERT_TRUE(m().ErTekstCelle(p.Side, p.Raekke, kKolP1Del));
  EXPECT_FALSE(m().ErTekstCelle(p.Side, p.Raekke, kKolP1Hel)) << "no whole-year cell";
  // Two digits are completed, so "14" is stored as 2014, and an empty text is stored as 0.
  for (const auto& [tekst, aar] : {std::pair<const char*, double>{"2014", 2014}, {"14", 2014}, {"", 0}}) {
    m().SaetAktivCelle(p.Side, p.Raekke, kKolP2Del);
    m().SaetVistTekst(p.Side, p.Raekke, 2, tekst);
    m().CelleRedigeret(p.Side, p.Raekke, kKolP2Del);
    m().SkrivTilbage();
    EXPECT_EQ(rec().Beloeb("1023", 2, 1), aar) << tekst << ": a refused text is not stored";
    // A year is not converted between period and whole year, so both parts hold the same number.
    EXPECT_EQ(rec().Beloeb("1023", 2, 2), aar) << tekst;
  }
  EXPECT_EQ(rec().Beloeb("1023", 1, 1), 0);
}

TEST_F(FirmaIndTest, KaoAsksBeforeTheBusinessSchemeAmountsOfThePersonAreCleared) {
  Aaben();
  // Stored value 1 is VSO, the first choice in the list, so both persons start at position 0.
  rec().SetToggle("0184", 1, 1);
  rec().SetToggle("0184", 2, 1);
  for (int p = 1; p <= 2; ++p) {
    rec().SetBeloeb("0432", p, 1, 40000);
    rec().SetBeloeb("0960", p, 1, 300);
  }
  m().HentData();

  // The answer is queued first because the question comes up inside Vaelg, when the edit ends.
  ui.queueAnswer(platform::Answer::No);
  Vaelg(184, 1, 1);
  ASSERT_EQ(Spoergsmaal(), 1u);
  EXPECT_EQ(ui.shown.back().text, kNulstilVSO);
  EXPECT_EQ(rec().Toggle("0184", 1), 1) << "No keeps the scheme";
  // The choice had already changed on the screen, so No must put the shown position back as well
  // as leave the stored value alone.
  EXPECT_EQ(VistValg(184, 1), 0);
  EXPECT_EQ(rec().Beloeb("0432", 1, 1), 40000);

  ui.queueAnswer(platform::Answer::Yes);
  Vaelg(184, 1, 1);
  EXPECT_EQ(rec().Toggle("0184", 1), 2);
  // Only 0432 and 0960 held amounts, yet the line items are deleted for each field in the list,
  // whether it had an amount or not.
  for (const char* f : {"0431", "0432", "0434", "0895", "0280", "1164", "0948", "0960"}) {
    EXPECT_EQ(rec().Beloeb(f, 1, 1), 0) << f;
    EXPECT_NE(std::ranges::find(slettedeLinjer, std::pair<std::string, int>(f, 1)), slettedeLinjer.end()) << f;
  }
  EXPECT_EQ(rec().Beloeb("0432", 2, 1), 40000) << "the other person keeps the amounts";
  // An unchanged amount would not reveal a deletion of line items, so the requests for person 2
  // are counted as well.
  EXPECT_EQ(std::ranges::count_if(slettedeLinjer, [](const auto& l) { return l.second == 2; }), 0);
  // Under KAO the capital-yield rows open and the business-scheme rows close, for person 1 only.
  EXPECT_FALSE(Laast(440, kKolP1Del));
  EXPECT_TRUE(Laast(432, kKolP1Del));
  EXPECT_FALSE(Laast(432, kKolP2Del));
  EXPECT_TRUE(Laast(440, kKolP2Del));
}

TEST_F(FirmaIndTest, PslAsksAboutTheCapitalYieldFieldsFirst) {
  Aaben();
  rec().SetToggle("0184", 1, 2);
  rec().SetBeloeb("0440", 1, 1, 1000);
  // With amounts in both 0440 and 0432 there is something to clear for either scheme, so the test
  // can tell which question comes first.
  rec().SetBeloeb("0432", 1, 1, 1000);
  m().HentData();
  ui.queueAnswer(platform::Answer::No);
  // Position 2 is PSL and would be stored as 3; after No the stored value is still 2.
  Vaelg(184, 1, 2);
  ASSERT_EQ(Spoergsmaal(), 1u) << "No to the first question ends the change";
  EXPECT_EQ(ui.shown.back().text, kNulstilKAO);
  EXPECT_EQ(rec().Toggle("0184", 1), 2);
  EXPECT_EQ(rec().Beloeb("0440", 1, 1), 1000);
}

TEST_F(FirmaIndTest, SchemeRowsCloseByTheSchemeAndRowsWithLineItemsStayClosed) {
  linjer.insert({"0440", 1});
  Aaben();
  rec().SetToggle("0184", 1, 1);
  rec().SetToggle("0184", 2, 1);
  m().HentData();
  // Person 1 has VSO, which closes these rows and takes away their boxes, even for 440 with its
  // line items.
  for (std::int16_t k : {205, 226, 227, 440, 445}) {
    EXPECT_TRUE(Laast(k, kKolP1Del)) << k;
    EXPECT_EQ(Boks(k, 1), kIngenUnderspec) << k;
  }
  EXPECT_FALSE(Laast(432, kKolP1Del));
  Vaelg(184, 1, 1);  // KAO, nothing to clear
  // No amounts are stored under the scheme being left, so the change is made without a question.
  EXPECT_EQ(Spoergsmaal(), 0u);
  EXPECT_FALSE(Laast(445, kKolP1Del));
  EXPECT_EQ(Boks(445, 1), kIngenLinjer);
  EXPECT_TRUE(Laast(440, kKolP1Del)) << "its amount comes from its line items";
  EXPECT_EQ(Boks(440, 1), kHarLinjer);
}

TEST_F(FirmaIndTest, SubQuestionsOfPage4FollowTheirQuestionOnTheCurrentSheetOnly) {
  Aaben();
  // Inserting also selects the new sheet, so the current one is then number 1, the second.
  vindue->Indsaet();
  ASSERT_EQ(vindue->AntalRegnskaber(), 2);
  ASSERT_EQ(vindue->AktueltRegnskab(), 1);
  // Both sheets answered "Ja" throughout for person 1.
  for (int ark = 0; ark < 2; ++ark) {
    vindue->VaelgRegnskab(ark);
    for (std::int16_t k : {603, 1604, 2604, 3604, 1608, 2608, 3608, 4608, 1609, 2609, 1612, 2612, 3612, 1676, 2676,
                           3676, 4676})
      Vaelg(k, 1, 1);
    // Row 607 has three choices, Ikke oplyst, Nej and Ja, so its Ja is position 2; row 603 has
    // only Nej and Ja, where Ja is 1.
    Vaelg(607, 1, 2);
    // Here an amount plays the part of the question: rows 1676 to 4676 are open while row 676
    // holds one.
    Indtast(676, 1, 5000);
  }
  EXPECT_FALSE(Laast(1604, kKolP1Del));
  EXPECT_EQ(VistValg(1604, 1), 1);

  Vaelg(603, 1, 0);  // Nej on sheet 2
  // A No both resets the answers below it and locks them, so that no answer remains to a question
  // that no longer applies.
  for (std::int16_t k : {1604, 2604, 3604}) {
    EXPECT_EQ(VistValg(k, 1), 0) << k;
    EXPECT_TRUE(Laast(k, kKolP1Del)) << k;
  }
  Vaelg(607, 1, 0);  // Ikke oplyst
  for (std::int16_t k : {1608, 2608, 3608, 4608, 1609, 2609, 1612, 2612, 3612}) {
    EXPECT_EQ(VistValg(k, 1), 0) << k;
    EXPECT_TRUE(Laast(k, kKolP1Del)) << k;
  }
  // An amount of 0.4 counts as none, so the rows below are reset and locked as they would be for
  // 0.
  Indtast(676, 1, 0.4);
  for (std::int16_t k : {1676, 2676, 3676, 4676}) {
    EXPECT_EQ(VistValg(k, 1), 0) << k;
    EXPECT_TRUE(Laast(k, kKolP1Del)) << k;
  }
  // Looks in the stored second sheet, since the answer has to be gone there and not just on the
  // screen.
  const auto* f1604 = dynamic_cast<const cd::TSBoolFeltObj*>(Ark(1).FindFelt("1604"));
  ASSERT_NE(f1604, nullptr);
  EXPECT_EQ(f1604->GetValue(1), 0);

  // Both sheets share the same rows on the page, so selecting one must bring back its own answers
  // and its own locks.
  vindue->VaelgRegnskab(0);
  EXPECT_EQ(VistValg(1604, 1), 1) << "the first sheet keeps its answers";
  EXPECT_FALSE(Laast(1604, kKolP1Del));
  EXPECT_EQ(VistValg(1608, 1), 1);
  Vaelg(603, 1, 1);
  EXPECT_FALSE(Laast(1604, kKolP1Del));
}

TEST_F(FirmaIndTest, SheetsAreInsertedDeletedAndWalkedRound) {
  Aaben();
  ASSERT_EQ(vindue->AntalRegnskaber(), 1);
  EXPECT_EQ(vindue->SENummer(1), "00000000");
  vindue->SaetSENummer(1, "12345678");
  // The counter may already have been raised by the steps above, so the test looks for an increase
  // and not for a fixed number.
  const int foer = aendringer;
  // Deleting the only sheet leaves a blank one in its place: the number entered above is back to
  // zeros and the count is still 1.
  vindue->Slet();
  EXPECT_GT(aendringer, foer);
  EXPECT_TRUE(m().AendretFlag);
  ASSERT_EQ(vindue->AntalRegnskaber(), 1) << "the list is never empty";
  EXPECT_EQ(vindue->SENummer(1), "00000000");
  EXPECT_EQ(vindue->SENummer(2), "00000000");

  // Deleting has set the flag; it is cleared so that the next expectation shows what inserting
  // does.
  m().AendretFlag = false;
  vindue->Indsaet();
  vindue->Indsaet();
  EXPECT_TRUE(m().AendretFlag);
  EXPECT_EQ(vindue->AktueltRegnskab(), 2);
  // The tab counts from 1, so the sheet with index 2 is labelled 3.
  EXPECT_EQ(vindue->FaneTekst(2), "3");
  vindue->SaetSENummer(2, "87654321");
  vindue->Naeste();
  EXPECT_EQ(vindue->AktueltRegnskab(), 0) << "from the last to the first";
  // Walking back from index 0 wraps round to the last sheet, index 2 of three.
  vindue->Forrige();
  EXPECT_EQ(vindue->AktueltRegnskab(), 2);
  EXPECT_EQ(vindue->SENummer(2), "87654321");
  // The number entered in the window is also found on the stored sheet, and still is after walking
  // away and back.
  EXPECT_EQ(Ark(2).GetNummer(2).GetValue(), "87654321");
  // Deleting a sheet after the first selects the one before it.
  vindue->Slet();
  EXPECT_EQ(vindue->AntalRegnskaber(), 2);
  EXPECT_EQ(vindue->AktueltRegnskab(), 1);
  // Enter on the last row goes on to the next sheet, and on the last sheet leaves the window.
  vindue->VaelgRegnskab(0);
  // True means that the window moved on to another sheet and stays open; false means there is none
  // after this one, and the selection is left as it is.
  EXPECT_TRUE(vindue->SidsteRaekkeNaaet());
  EXPECT_EQ(vindue->AktueltRegnskab(), 1);
  EXPECT_FALSE(vindue->SidsteRaekkeNaaet());
  EXPECT_EQ(vindue->AktueltRegnskab(), 1);
}

TEST_F(FirmaIndTest, SchemeErrorsNameTheRowOfThePersonsScheme) {
  Aaben();
  rec().SetToggle("0184", 1, 1);
  rec().SetToggle("0184", 2, 2);
  tax_calc::KontrolRapport r;
  // Asks the window's definition directly which row an error belongs to, using one report for all
  // the calls.
  const auto noegle = [&](std::uint16_t fejl, std::uint8_t person) {
    r.FejlNr = fejl;
    r.Person = person;
    return m().Definition().FejlNoegle(m(), r);
  };
  // The same error leads to different rows: 432 for person 1 under VSO and 440 for person 2 under
  // KAO.
  EXPECT_EQ(noegle(30001, 1), 432);
  EXPECT_EQ(noegle(30001, 2), 440);
  EXPECT_EQ(noegle(30008, 2), 445);
  // Not every error depends on the scheme: 50641 is looked up in the fixed table, and its key must
  // exist as a row, here row index 22 on page 4.
  const auto fejl = std::ranges::find_if(m().Definition().FejlTabel, [](const FejlRaekke& f) { return f.FejlNr == 50641; });
  ASSERT_NE(fejl, m().Definition().FejlTabel.end());
  EXPECT_EQ(m().FindRaekke(fejl->Noegle), (RaekkePlads{kSide4, 22}));
}

TEST_F(FirmaIndTest, AFailedCheckOfAnotherSheetSelectsThatSheetAndItsRow) {
  Aaben();
  vindue->Indsaet();
  // The negative amount is on the second sheet, and the first is then selected, so the check has
  // to look beyond what is on the screen.
  Indtast(641, 1, -5);
  vindue->VaelgRegnskab(0);
  std::vector<std::array<int, 3>> markoer;
  m().OnPlacerMarkoer = [&](int side, int raekke, int kolonne) { markoer.push_back({side, raekke, kolonne}); };
  ui.queueAnswer(platform::Answer::Cancel);
  EXPECT_FALSE(m().KontrollerVedAfslut());
  // The sheet has to be switched along with the marker, as the same row exists for each sheet and
  // would otherwise show the wrong amount.
  EXPECT_EQ(vindue->AktueltRegnskab(), 1);
  // The marker is placed once, on the row of field 641 and in the period column of person 1.
  ASSERT_EQ(markoer.size(), 1u);
  EXPECT_EQ(markoer[0], (std::array<int, 3>{kSide4, 22, kKolP1Del}));
}

TEST_F(FirmaIndTest, BoxesOpenTheDialogOfTheirField) {
  struct Tilfaelde {
    std::uint8_t type;
    std::int16_t noegle;
    std::optional<UnderspecDialog> dialog;  // none: no dialog
    int variant;
    std::vector<cd::FeltKode> blokke;
  };
  // Some rows pass two blocks to one dialog, such as 2001 with 1001. Rows 203 and 209 show a box
  // but open no dialog.
  const Tilfaelde tabel[] = {
      {Slutskat, 473, UnderspecDialog::UnderSpec3, 7, {"0473"}},
      {Slutskat, 1164, UnderspecDialog::UnderSpec3, 7, {"1164"}},
      {Slutskat, 835, UnderspecDialog::UnderSpec3, 7, {"0835"}},
      {Slutskat, 2001, UnderspecDialog::UnderSpec2, 2, {"2001", "1001"}},
      {Forskudsskat, 363, UnderspecDialog::UnderSpec2, 2, {"0363", "1012"}},
      {Slutskat, 203, std::nullopt, 0, {}},
      {Slutskat, 209, std::nullopt, 0, {}},
  };
  std::vector<UnderspecAnmodning> anmodninger;
  // Takes the place of the dialog: the request is recorded, and true stands for a dialog that was
  // confirmed.
  UnderspecAabnerHook() = [&](tax_calc::Beregning&, const UnderspecAnmodning& a) -> std::optional<bool> {
    anmodninger.push_back(a);
    return true;
  };
  // The hook outlives the test while its lambda refers to a local list, so it must be removed at
  // the end of the scope. A destructor does this even when an ASSERT leaves the test early.
  struct Ryd {
    ~Ryd() { UnderspecAabnerHook() = nullptr; }
  } ryd;
  linjer = {{"0203", 2}, {"0209", 2}};
  for (const Tilfaelde& t : tabel) {
    Aaben(t.type);
    anmodninger.clear();
    const RaekkePlads p = Plads(t.noegle);
    // The box column decides the person: column kKolBoks2 must give a request for person 2.
    m().SaetAktivCelle(p.Side, p.Raekke, kKolBoks2);
    m().SubSpecClick();
    if (!t.dialog) {
      EXPECT_TRUE(anmodninger.empty()) << t.noegle;
      EXPECT_EQ(Boks(t.noegle, 2), kHarLinjer) << "the box still shows the field's lines";
      continue;
    }
    ASSERT_EQ(anmodninger.size(), 1u) << t.noegle;
    const UnderspecAnmodning& a = anmodninger.front();
    EXPECT_EQ(a.Dialog, *t.dialog) << t.noegle;
    EXPECT_EQ(a.Variant, t.variant) << t.noegle;
    EXPECT_EQ(a.Blokke, t.blokke) << t.noegle;
    EXPECT_EQ(a.Person, 2) << t.noegle;
    // linjer holds nothing for these fields, so the row closes because of the dialog's answer, not
    // because of a count made at opening.
    EXPECT_EQ(Boks(t.noegle, 2), kHarLinjer) << "a confirmed dialog with lines closes the row";
    EXPECT_TRUE(Laast(t.noegle, kKolP2Del)) << t.noegle;
  }
}

TEST_F(FirmaIndTest, TheSchemeOfADeceasedPersonWithAnUndividedEstateChangesOnlyAfterTheQuestion) {
  cd::StamdataRecType sd = Par();
  FraJuli(sd, 1);
  sd.SetDodPerson(2);   // person 1 has died
  sd.SetDodSkifte(2);   // undivided estate
  Aaben(Slutskat, sd);
  // The rest of the test depends on person 1's amounts being converted to a whole year, so it
  // stops here if they are not.
  ASSERT_TRUE(m().Omregnet(1));
  for (int p = 1; p <= 2; ++p) rec().SetToggle("0184", p, 1);
  rec().SetBeloeb("0237", 1, 1, 10000);
  // Part 2 is the whole-year amount. 99999 differs from the period's 10000, so it shows whether
  // the amount was computed again: it stays after No and becomes 10000 after Yes.
  rec().SetBeloeb("0237", 1, 2, 99999);
  rec().SetBeloeb("0237", 2, 1, 5000);
  m().HentData();
  const std::string spoergsmaal =
      "Der er tidligere indtastet i et eller flere af felterne 237, 213, 488, 440, 431 og 432.\r\nNår der ændres på "
      "valget VSO/KAO/PSL skal helårsomregningen af disse ændres.\r\nØnskes valget af ordning ændret?";

  ui.queueAnswer(platform::Answer::No);
  Vaelg(184, 1, 1);
  ASSERT_EQ(Spoergsmaal(), 1u);
  EXPECT_EQ(ui.shown.back().text, spoergsmaal);
  EXPECT_EQ(rec().Toggle("0184", 1), 1) << "No keeps VSO";
  EXPECT_EQ(VistValg(184, 1), 0);
  EXPECT_EQ(rec().Beloeb("0237", 1, 2), 99999);

  ui.queueAnswer(platform::Answer::Yes);
  Vaelg(184, 1, 1);
  EXPECT_EQ(rec().Toggle("0184", 1), 2);
  // Under KAO the deceased person's business income is not converted: the whole year is the period's.
  EXPECT_EQ(rec().Beloeb("0237", 1, 1), 10000);
  EXPECT_EQ(rec().Beloeb("0237", 1, 2), 10000);
  EXPECT_TRUE(Laast(237, kKolP1Hel));

  // The surviving person is asked nothing.
  Vaelg(184, 2, 1);
  // The total is still the two questions asked about person 1.
  EXPECT_EQ(Spoergsmaal(), 2u);
  EXPECT_EQ(rec().Toggle("0184", 2), 2);
}

TEST_F(FirmaIndTest, ASchemeChangeComputesForeignIncomeAgainOrSwitchesItOff) {
  for (const bool harData : {true, false}) {
    Aaben();
    for (int p = 1; p <= 2; ++p) rec().SetToggle("0184", p, 1);
    // The foreign-income object is fetched and marked only after it has been switched on; the
    // marking in the calculation is set as well, so that both can be seen to go off.
    kunde().SetUdlandActive(1);
    ASSERT_NE(kunde().GetUdlandObj(), nullptr);
    kunde().GetUdlandObj()->Record().SetMarkering(5, 1, harData ? 1 : 0);
    tax_calc::SaetUdlandMarkering(b(), 1);
    m().HentData();
    // The number of saves runs on through both rounds of the loop, so each round compares with its
    // own starting point.
    const int gemt = gemninger;
    Vaelg(184, 2, 2);
    EXPECT_EQ(rec().Toggle("0184", 2), 3);
    // With data the marking survives the change to PSL, stored as 3; without data both the marking
    // and the customer's switch go to 0, and nothing is saved.
    EXPECT_EQ(tax_calc::UdlandMarkering(b()), harData ? 1u : 0u) << harData;
    EXPECT_EQ(kunde().GetUdlandActive(), harData ? 1 : 0) << harData;
    EXPECT_EQ(gemninger > gemt, harData) << "the recomputed foreign income is saved";
  }
}

// ---- the business module's link

class FirmaIndModulTest : public FirmaIndTest {
 protected:
  std::vector<std::string> menu;  // "vis" / "skjul" of the removal item
  int starter = 0;
  bool koerer = true;  // the module ends with 0
  bool aendret = false;

  // Opens the window and replaces the program by callbacks, so a module run needs no real program.
  // Each person gets one line item on field 473, which makes it visible whether a run removes them
  // or leaves them.
  void SetUp() override {
    FirmaIndTest::SetUp();
    Aaben();
    for (int p = 1; p <= 2; ++p) Linjer("0473", p).AddLine(std::make_unique<cd::TSSpcLineObj>());
    vindue->Modul.ProgramFindes = [] { return true; };
    vindue->Modul.KlarTilModulstart = [] { return true; };
    // The callback reports in two ways: the return value tells whether the module ran, and the
    // byte tells whether it changed anything. A run that fails leaves the byte alone.
    vindue->Modul.Start = [this](std::uint8_t& nyt) {
      ++starter;
      if (koerer) nyt = 1;  // the module wrote its results
      return koerer;
    };
    vindue->Modul.VisFjernMenu = [this](bool vis) { menu.push_back(vis ? "vis" : "skjul"); };
  }
  // Returns a reference into the customer's own data, so a line added through it is really stored.
  // The 1 selects the period part.
  cd::TSSpcFeltObj& Linjer(const char* kode, int person) {
    return kunde().KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>(kode)->GetSpcFelt(person, 1);
  }
};

TEST_F(FirmaIndModulTest, ARunLinksTheCustomerAndTheModuleTakesOverItsFields) {
  vindue->StartVirksomhedsmodul(aendret);
  EXPECT_EQ(starter, 1);
  EXPECT_EQ(kunde().KundeObj().VirkActive, 1);
  EXPECT_TRUE(aendret) << "the changes byte the module set";
  EXPECT_EQ(menu, std::vector<std::string>{"vis"});
  for (int p = 1; p <= 2; ++p) {
    // The module now supplies the amount, so the line items are removed and the cell is locked
    // without a box.
    EXPECT_EQ(Linjer("0473", p).Count(), 0) << p;
    EXPECT_EQ(Boks(473, p), kIngenUnderspec) << p;
  }
  EXPECT_TRUE(Laast(473, kKolP1Del));
  EXPECT_TRUE(Laast(473, kKolP2Del));
  EXPECT_FALSE(Laast(331, kKolP1Del)) << "a field the module does not fill stays open";
}

TEST_F(FirmaIndModulTest, AStartThatDidNotRunLeavesTheCustomerAsItWas) {
  struct Tilfaelde {
    bool findes, koerer;
  };
  // First the program exists but does not run, then it is missing though it would have run.
  // Neither may change the customer, so the same window serves for both cases.
  for (const Tilfaelde t : {Tilfaelde{true, false}, Tilfaelde{false, true}}) {
    vindue->Modul.ProgramFindes = [t] { return t.findes; };
    koerer = t.koerer;
    // Cleared for each case so that the last message shown belongs to that case.
    ui.shown.clear();
    vindue->StartVirksomhedsmodul(aendret);
    EXPECT_EQ(kunde().KundeObj().VirkActive, 0);
    EXPECT_EQ(kunde().KundeObj().VirkOverfoert, 0);
    EXPECT_FALSE(aendret);
    EXPECT_TRUE(menu.empty());
    for (int p = 1; p <= 2; ++p) EXPECT_EQ(Linjer("0473", p).Count(), 1) << "no line items lost";
    // A linked field is both locked and without a box; the two together must not occur when no
    // link was made.
    EXPECT_FALSE(Laast(473, kKolP1Del) && Boks(473, 1) == kIngenUnderspec);
    if (!t.findes) {
      ASSERT_FALSE(ui.shown.empty());
      EXPECT_EQ(ui.shown.back().text, kVirksomhedsmodulIkkeFundet);
    }
  }
  // The count covers both cases: the first one did call Start, the second did not.
  EXPECT_EQ(starter, 1) << "a missing program is not started";
}

TEST_F(FirmaIndModulTest, RemovingTheLinkAsksAndAKaoPersonKeepsOnlyTheKaoFields) {
  vindue->StartVirksomhedsmodul(aendret);
  // Written straight to the record, so no scheme question is asked that would upset the count
  // further down.
  rec().SetToggle("0184", 1, 2);  // KAO, as the module left it
  rec().SetBeloeb("0440", 1, 1, 3000);
  rec().SetBeloeb("0432", 1, 1, 5000);
  // Starts at 0 so that removing the link can be seen to set it to 1.
  kunde().KundeObj().DispositionGennemfoert = 0;

  ui.queueAnswer(platform::Answer::No);
  EXPECT_FALSE(vindue->FjernAfhaengighed());
  EXPECT_EQ(ui.shown.back().text, kFjernAfhaengighed);
  EXPECT_EQ(kunde().KundeObj().VirkActive, 1);

  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_TRUE(vindue->FjernAfhaengighed());
  // The two are the question about removing the link, asked once for each attempt; clearing 0432
  // adds none.
  EXPECT_EQ(Spoergsmaal(), 2u) << "the schemes are cleared without a question";
  EXPECT_EQ(kunde().KundeObj().VirkActive, 0);
  EXPECT_EQ(kunde().KundeObj().DispositionGennemfoert, 1);
  EXPECT_EQ(menu.back(), "skjul");
  // The amount that belongs to KAO is kept, 3000 in 0440, while the 5000 in 0432 belongs to the
  // business scheme and is cleared.
  EXPECT_EQ(rec().Beloeb("0440", 1, 1), 3000);
  EXPECT_EQ(rec().Beloeb("0432", 1, 1), 0);
  EXPECT_FALSE(Laast(440, kKolP1Del));
  EXPECT_NE(Boks(473, 1), kIngenUnderspec) << "the business fields are ordinary rows again";
}

}  // namespace
}  // namespace quarel::tax_forms
