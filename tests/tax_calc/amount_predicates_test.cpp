#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/dates.h"
#include "tax_calc/checks/amount_predicates.h"
#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {
namespace {

class BeloebPraedikater : public ::testing::Test {
 protected:
  Beregning b;
  // Refers into b, so an amount set here is also seen by functions that take the whole Beregning.
  // b has to be declared first, since members are initialized in order of declaration.
  customer_data::SkatRecType& rec = b.SkatRec;
};

TEST_F(BeloebPraedikater, BusinessList) {
  EXPECT_FALSE(PersonHarBeloebIListe(rec, 1, 1, true));
  rec.SetBeloeb("0213", 1, 1, 0.0001);  // any amount but 0 counts
  EXPECT_TRUE(PersonHarBeloebIListe(rec, 1, 1, false));
  EXPECT_FALSE(PersonHarBeloebIListe(rec, 1, 2, false));
  EXPECT_FALSE(PersonHarBeloebIListe(rec, 2, 1, false));

  // Cleared so that 1023 stands alone in person 1's first column further down; with 0213 still
  // there, the answer without the extra field would be true.
  rec.SetBeloeb("0213", 1, 1, 0);
  rec.SetBeloeb("0292", 2, 2, -5);  // the last of the list
  EXPECT_TRUE(PersonHarBeloebIListe(rec, 2, 2, false));

  // Field 1023 counts only when the last argument is true.
  rec.SetBeloeb("1023", 1, 1, 100);
  EXPECT_FALSE(PersonHarBeloebIListe(rec, 1, 1, false));
  EXPECT_TRUE(PersonHarBeloebIListe(rec, 1, 1, true));
}

TEST_F(BeloebPraedikater, HouseholdOfAnUndividedEstate) {
  rec.SetBeloeb("0431", 2, 1, 1'000);
  BeregnParamRec gift;
  gift.Gift = 1;
  // The amount belongs to person 2, so a question about person 1 finds it only once the couple is
  // an undivided estate.
  EXPECT_FALSE(HusstandHarBeloebIListe(gift, rec, 1, false));
  BeregnParamRec uskiftet = gift;
  uskiftet.Doedsfald = 1;
  uskiftet.UskiftetBo = 1;
  EXPECT_TRUE(HusstandHarBeloebIListe(uskiftet, rec, 1, false));
  EXPECT_TRUE(HusstandHarBeloebIListe(gift, rec, 2, false));
}

TEST_F(BeloebPraedikater, OtherListsOfFields) {
  // The lambdas give the predicates one signature for the table. This one drops the column,
  // because the predicate picks the cell itself: column 2 for 0001, but column 1 for 0021.
  const auto liste2 = [&](int p, int) { return PersonHarBeloebIListe2(rec, p); };
  const auto liste3 = [&](int p, int k) { return PersonHarBeloebIListe3(rec, b.Summer, p, k); };
  const auto liste4 = [&](int p, int k) { return PersonHarBeloebIListe4(rec, p, k); };
  const auto liste5 = [&](int p, int k) { return PersonHarBeloebIListe5(rec, p, k); };
  const auto indeks = [&](int p, int k) { return HarPersonBeloebIndeks(rec, p, k); };
  const struct {
    const char* felt;
    int kolonne;
    std::function<bool(int, int)> praedikat;
    bool forventet;
  } tilfaelde[] = {
      {"0001", 2, liste2, true},  {"0001", 1, liste2, false},  // only the whole-year cell counts
      {"0021", 1, liste2, true},  {"0021", 2, liste2, false},  {"0031", 2, liste2, true},
      {"0121", 2, liste2, true},  {"0310", 1, liste3, true},   {"0624", 2, liste3, true},
      {"0200", 1, liste4, true},  {"0743", 2, liste4, true},   {"0203", 1, liste5, true},
      {"0835", 2, liste5, true},  {"0455", 1, indeks, true},   {"0213", 1, liste5, false},
  };
  for (const auto& t : tilfaelde) {
    rec.SetBeloeb(t.felt, 2, t.kolonne, 1);
    EXPECT_EQ(t.praedikat(2, t.kolonne), t.forventet) << t.felt << " " << t.kolonne;
    // The amount was entered for person 2, so person 1 must stay without one.
    EXPECT_FALSE(t.praedikat(1, t.kolonne)) << t.felt;
    // The record is shared by the rows. An amount left in column 2 of 0001 would make the next
    // row, which expects false, come out true.
    rec.SetBeloeb(t.felt, 2, t.kolonne, 0);
  }
  // The derived share fields of the share-income list.
  b.Summer.Saet(sum::Felt509, 1, 2, -3);
  EXPECT_TRUE(liste3(1, 2));
  EXPECT_FALSE(liste3(1, 1));
}

TEST_F(BeloebPraedikater, ForeignIncomeDataOnlyWhenTheTaxRecordMarksIt) {
  struct Spoergsmaal {
    bool person1, person2, komp3, komp20;
  };
  std::vector<Spoergsmaal> stillet;
  // Notes the arguments of each question, so that the test can see both whether the customer was
  // asked and with what.
  b.Kunde.UdlandRecordHarData = [&](bool p1, bool p2, bool k3, bool k20) {
    stillet.push_back({p1, p2, k3, k20});
    return p2;  // the record holds data for person 2 only
  };
  EXPECT_FALSE(UdlandPersonHarData(b, 2, true, false));
  // Without the mark in the tax record the answer is false and the customer is not asked at all.
  EXPECT_TRUE(stillet.empty());

  rec.Set<std::uint32_t>(customer_data::SkatRecType::kUdlandMarkering, 1);
  EXPECT_TRUE(UdlandPersonHarData(b, 2, true, false));
  EXPECT_FALSE(UdlandPersonHarData(b, 1, false, true));
  // Stops the test here if the count is wrong, since the next lines index into the vector.
  ASSERT_EQ(stillet.size(), 2u);
  // The person number arrives as two flags, person 2 as false and true, while the two component
  // flags are passed on unchanged.
  EXPECT_TRUE(!stillet[0].person1 && stillet[0].person2 && stillet[0].komp3 && !stillet[0].komp20);
  EXPECT_TRUE(stillet[1].person1 && !stillet[1].person2 && !stillet[1].komp3 && stillet[1].komp20);

  Beregning udenRecord;
  udenRecord.SkatRec.Set<std::uint32_t>(customer_data::SkatRecType::kUdlandMarkering, 1);
  EXPECT_FALSE(UdlandPersonHarData(udenRecord, 2, true, true));
}

TEST(HarForskudtRegnskabsaar, AnAccountingYearFromAMonthAfterJanuary) {
  customer_data::StamdataRecType sd;
  sd.SetRegnskPerFra(base::DMYToDayNo(1, 3, 2014));
  EXPECT_TRUE(HarForskudtRegnskabsaar(sd));
  sd.SetRegnskPerFra(base::DMYToDayNo(1, 1, 2014));
  EXPECT_FALSE(HarForskudtRegnskabsaar(sd));
}

// ---- Properties ----

// regOk: the user answered that the property agrees with the tax authority's registration.
customer_data::EjdRecType Ejendom(std::uint8_t art, bool dansk, bool regOk, double andel1, double andel2) {
  namespace ejd = customer_data::ejd;
  customer_data::EjdRecType e;
  e.Set<std::uint8_t>(ejd::EjdType.offset, art);
  e.Set<std::uint8_t>(ejd::Dansk.offset, dansk ? 1 : 0);
  e.Set<std::uint8_t>(ejd::RegHosToldSkatOK.offset, regOk ? 1 : 0);
  e.Set<double>(ejd::Andel.Nr(1), andel1);
  e.Set<double>(ejd::Andel.Nr(2), andel2);
  return e;
}

class Ejendomme : public ::testing::Test {
 protected:
  // The callbacks read liste when they are called, so a test may replace the list at any point.
  // Properties are numbered from 1, and at() throws for a number outside the list.
  Ejendomme() {
    b.Kunde.HarEjendomme = [this] { return static_cast<int>(liste.size()); };
    b.Kunde.HentEjendom = [this](int n) { return liste.at(static_cast<std::size_t>(n - 1)); };
  }
  Beregning b;
  std::vector<customer_data::EjdRecType> liste;
};

TEST_F(Ejendomme, OwnedByShareAndKind) {
  EXPECT_FALSE(HarEjendom(b, 1, 0, 0));
  liste = {Ejendom(2, true, false, 0, 100)};  // person 1 owns nothing of it
  EXPECT_FALSE(HarEjendom(b, 1, 0, 0));
  EXPECT_TRUE(HarEjendom(b, 2, 0, 0));
  // Kind 1 does not count as a property, even with full shares for both persons.
  liste = {Ejendom(1, true, false, 100, 100)};  // "Ingen"
  EXPECT_FALSE(HarEjendom(b, 1, 0, 0));

  Beregning udenEjendomme;
  EXPECT_FALSE(HarEjendom(udenEjendomme, 1, 0, 0));
}

TEST_F(Ejendomme, DanishAndMarkSelectors) {
  // A Danish property that agrees with the registration and a foreign one that does not.
  liste = {Ejendom(2, true, true, 50, 50), Ejendom(5, false, false, 100, 0)};
  // Owner and Danish selector narrow the list first, 1 for Danish and 2 for foreign; the mark is
  // then tested on what is left. The rows fit these meanings: 1 some property agrees, 2 some does
  // not, 3 all agree, 4 none agrees. Person 1 fails mark 3 over both properties because of the
  // foreign one, but passes it with the Danish selector.
  const struct {
    int person, dansk, maerke;
    bool forventet;
  } tilfaelde[] = {
      {1, 0, 0, true},  {1, 1, 0, true},  {1, 2, 0, true},  {1, 3, 0, false},  // no such Danish selector
      {1, 0, 1, true},  {1, 0, 2, true},  {1, 0, 3, false}, {1, 0, 4, false}, {1, 0, 5, false},
      {1, 1, 3, true},  {1, 2, 4, true},  {1, 1, 2, false},
      {2, 0, 3, true},  // person 2 owns only the marked one
  };
  for (const auto& t : tilfaelde)
    EXPECT_EQ(HarEjendom(b, t.person, t.dansk, t.maerke), t.forventet) << t.person << t.dansk << t.maerke;
}

// ---- Print choices ----

TEST(UdskriftsValgStandard, FromCalculationTypeAndFamily) {
  // The expected values hold a flag and a form for person 1, an untouched value, then the same
  // pair for person 2. Form 5 for limited liability needs type 1: type 2 gives 2, and type 0 falls
  // back to 3. In a divided estate the deceased gets 6; in an undivided one the deceased gets 0
  // and 0.
  const struct {
    const char* navn;
    std::uint8_t type, gift, begr, skiftet, uskiftet, afdoed;
    UdskriftsValg forventet;
  } tilfaelde[] = {
      {"single, final tax", 1, 0, 0, 0, 0, 0, {1, 3, 77, 0, 0}},
      {"couple, final tax", 1, 1, 0, 0, 0, 0, {1, 3, 77, 1, 3}},
      {"couple, preliminary tax", 2, 1, 0, 0, 0, 0, {1, 2, 77, 1, 2}},
      {"limited liability", 1, 1, 1, 0, 0, 0, {1, 5, 77, 1, 5}},
      {"limited liability, preliminary", 2, 1, 1, 0, 0, 0, {1, 2, 77, 1, 2}},
      {"divided estate, person 1", 1, 1, 0, 1, 0, 1, {1, 6, 77, 1, 3}},
      {"divided estate, both", 1, 1, 0, 1, 0, 3, {1, 6, 77, 1, 6}},
      {"undivided estate, person 2 deceased", 1, 1, 0, 0, 1, 2, {1, 3, 77, 0, 0}},
      {"undivided estate, person 1 deceased", 1, 1, 0, 0, 1, 1, {0, 0, 77, 1, 3}},
      {"no calculation type", 0, 1, 1, 0, 0, 0, {1, 3, 77, 1, 3}},
  };
  for (const auto& t : tilfaelde) {
    Beregning b;
    b.SkatRec.SetToggle("2901", 1, t.type);
    BeregnParamRec param;
    param.Gift = t.gift;
    param.BegrSkattepligt = t.begr;
    param.Doedsfald = t.afdoed != 0;
    param.SkiftetBo = t.skiftet;
    param.UskiftetBo = t.uskiftet;
    param.AfdoedPerson = t.afdoed;
    // The nines show that both pairs are overwritten, also with zeros, and 77 shows that the
    // middle value is left as it was.
    UdskriftsValg valg{9, 9, 77, 9, 9};
    UdskriftsValgStandard(param, valg, b.SkatRec);
    EXPECT_EQ(valg, t.forventet) << t.navn;
  }
}

}  // namespace
}  // namespace quarel::tax_calc
