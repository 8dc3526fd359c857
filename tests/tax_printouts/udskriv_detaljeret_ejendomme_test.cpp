// The detailed property schedule of a real customer: the two-family house's lines, a foreign property
// without a country of the list, the persons' columns, and the calculation of the person it was made for.
#include "tax_printouts/udskriv_detaljeret_ejendomme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "customer_data/aaben_kunde.h"
#include "customer_data/ejendom.h"
#include "tax_printouts/forms/blanket_kunde.h"

namespace quarel::tax_printouts {
namespace {

namespace cd = customer_data;
namespace ejd = cd::ejd;
using test::Raekke;
using Tekster = std::vector<std::string>;

class PropertySchedule : public test::BlanketKunde {
 protected:
  void SetUp() override {
    BlanketKunde::SetUp();
    // The calculation's captions as "T<number>".
    std::vector<int> brgn;
    // Each caption from 17801 to 17944 becomes its own number, so the tests can look up a line
    // such as T17915 without depending on its wording.
    for (int n = 17801; n <= 17944; ++n) brgn.push_back(n);
    FixturTekster("brgn", brgn, {}, 70);
  }

  // Builds a property record with its type, whether it is Danish, and the two persons' shares in
  // per cent. The tests set only the further fields they need.
  static cd::EjdRecType Ejendom(std::uint8_t type, bool dansk, double andel1, double andel2) {
    cd::EjdRecType r;
    r.Set<std::uint8_t>(ejd::EjdType.offset, type);
    r.Set<std::uint8_t>(ejd::Dansk.offset, dansk ? 1 : 0);
    r.Set<double>(ejd::Andel.Nr(1), andel1);
    r.Set<double>(ejd::Andel.Nr(2), andel2);
    return r;
  }
  // Puts a copy of the record in an object of its own and hands that over to the customer's list,
  // so the caller may go on using r. Kunde must have run first, since the property is added to the
  // open customer.
  static void Tilfoej(const cd::EjdRecType& r) {
    auto obj = std::make_unique<cd::TSSpcEjdObj>();
    obj->SetRecord(r);
    cd::TilfoejEjendom(std::move(obj));
  }

  std::vector<Raekke> Udskriv(std::uint8_t person, std::uint8_t sprog = 0) {
    print::TFixedMetricPrinting printere;
    TFormPrint form;
    TAktuelFormPrint aktuel(form);
    print::THiPrintNT hp;
    TPrintDetaljeretEjendomme ejendomme(hp, b());
    // The person must be set before Opbyg builds the schedule, because it decides the order of the
    // columns.
    ejendomme.Person = person;
    ejendomme.Opbyg(sprog, false);
    // The rows are copied from the built document before the form prints it. Blank cells at the
    // end of each row are then dropped, so an expected row lists its cells only up to the last one
    // with text; blank cells in between stay.
    std::vector<Raekke> raekker = test::Raekker(hp);
    form.SaetSektionsSkriver(hp);
    form.Print();
    for (Raekke& r : raekker)
      while (!r.tekster.empty() && r.tekster.back().find_first_not_of(' ') == std::string::npos) r.tekster.pop_back();
    return raekker;
  }
  // Finds the first row whose first cell is exactly the label, or nullptr. The pointer goes into
  // the caller's vector, so the vector must be kept in a variable for as long as the row is used.
  static const Raekke* Med(const std::vector<Raekke>& raekker, const std::string& etiket) {
    const auto i = std::find_if(raekker.begin(), raekker.end(),
                                [&](const Raekke& r) { return !r.tekster.empty() && r.tekster[0] == etiket; });
    // Later rows with the same label are not seen, which is why the test with two properties
    // counts its rows itself.
    return i == raekker.end() ? nullptr : &*i;
  }
};

TEST_F(PropertySchedule, ATwoFamilyHousePrintsItsOwnValuationLabelsAndSection) {
  Kunde(Enlig());
  cd::EjdRecType r = Ejendom(3, true, 100, 0);
  // The value is printed as stored, 1.260.000, under a label that says + 5 %: the schedule adds
  // nothing to it.
  r.Set<double>(ejd::EjdBerGrl2001.offset, 1'260'000);
  r.Set<double>(ejd::EjdSamletVrd2002.offset, 2'400'000);
  r.Set<std::uint8_t>(ejd::AntalEjerBolVrd.offset, 2);
  Tilfoej(r);
  const std::vector<Raekke> l = Udskriv(1);
  EXPECT_NE(Med(l, "#BTofamilieshus:#b"), nullptr);
  ASSERT_NE(Med(l, "Ejerboligværdi 1. januar 2001 + 5 %"), nullptr);
  EXPECT_EQ(Med(l, "Ejerboligværdi 1. januar 2001 + 5 %")->tekster.at(1), "1.260.000");
  EXPECT_NE(Med(l, "Ejerboligværdi 1. januar 2002"), nullptr);
  EXPECT_NE(Med(l, "Ejerboligværdi 2014"), nullptr);
  // These captions must not appear for this type of property, which has valuation labels of its
  // own.
  for (const char* ikke : {"T17911", "T17912", "T17913"}) EXPECT_EQ(Med(l, ikke), nullptr) << ikke;
  EXPECT_EQ(Med(l, "T17915")->tekster.at(1), "2.400.000");
  EXPECT_EQ(Med(l, "T17874")->tekster.at(1), "2");
  // The type's name is in the third cell, unlike the amounts above, which are in the second.
  EXPECT_EQ(Med(l, "T17801")->tekster.at(2), "Tofamilieshus");
  // One person: no second column anywhere.
  EXPECT_EQ(Med(l, "Ejerandel (%)")->tekster, (Tekster{"Ejerandel (%)", "100,00"}));
}

TEST_F(PropertySchedule, AForeignPropertyWithoutAListedCountryKeepsItsOwnName) {
  Kunde(Enlig());
  cd::EjdRecType r = Ejendom(2, false, 100, 0);
  r.SetShortString(ejd::Land.offset, ejd::Land.MaxTegn(), "Atlantis");
  // Country number 0 is no country of the list, so the line has to fall back on the name stored in
  // the record.
  r.Set<std::int32_t>(ejd::Landid.offset, 0);
  Tilfoej(r);
  const std::vector<Raekke> l = Udskriv(1);
  ASSERT_NE(Med(l, "T17826"), nullptr);
  EXPECT_EQ(Med(l, "T17826")->tekster, (Tekster{"T17826", "Atlantis"}));
  EXPECT_EQ(Med(l, "T17827"), nullptr);
  // The tax paid abroad is 0: the line is there with an empty amount.
  ASSERT_NE(Med(l, "T17832"), nullptr);
  // Only the caption is left because the blank amount cell was dropped by Udskriv.
  EXPECT_EQ(Med(l, "T17832")->tekster, (Tekster{"T17832"}));
  // No municipality line for a foreign property; its own valuation labels.
  EXPECT_EQ(Med(l, "Kommune"), nullptr);
  EXPECT_NE(Med(l, "Ejendomsværdi 1. januar 2002"), nullptr);
}

TEST_F(PropertySchedule, PrintedForPersonTwoItsColumnComesFirstAndOneFlagShowsItsOwnPerson) {
  cd::StamdataRecType sd = Enlig();
  // The customer starts as a single person and gets person 2 by hand: civil status, name and a cpr
  // number with the birth date's day number in the upper 16 bits and the serial in the lower.
  sd.SetCivilSt(1);
  sd.SetNavn(2, "Karen Ærø");
  sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(2, 3, 1962)) << 16) | 2346);
  Kunde(sd);
  cd::EjdRecType r = Ejendom(2, true, 60, 40);
  r.Set<double>(ejd::EjenSkat.Nr(1), 9'000);
  r.Set<double>(ejd::EjenSkat.Nr(2), 6'000);
  // Stored as a positive 500 and expected as -500 on the line T17881, so the sign comes from the
  // printout.
  r.Set<double>(ejd::EjenSkatP6.Nr(1), 500);
  r.Set<double>(ejd::EjenSkatPerson.Nr(1), 9'000);
  r.Set<double>(ejd::EjenSkatPerson.Nr(2), 6'000);
  // The flag belongs to a person, not to a column. Person 2's flag is left unset, so the
  // calculation has one column while the distribution above it still has two.
  r.Set<std::uint8_t>(ejd::VisBeregningForPerson1.offset, 1);
  Tilfoej(r);
  const std::vector<Raekke> l = Udskriv(2);
  // The columns follow the person printed for: shares stored as 60 and 40 come out as 40,00 and
  // 60,00.
  EXPECT_EQ(Med(l, "#BFordeling:#b")->tekster, (Tekster{"#BFordeling:#b", "Person 2", "Person 1"}));
  EXPECT_EQ(Med(l, "Ejerandel (%)")->tekster, (Tekster{"Ejerandel (%)", "40,00", "60,00"}));
  EXPECT_EQ(Med(l, "T17925")->tekster, (Tekster{"T17925", "6.000", "9.000"}));
  // Only person 1's calculation is shown: its figures, in one column, also on person 2's printout.
  EXPECT_NE(Med(l, "#BBeregning af ejendomsværdiskat:#b"), nullptr);
  EXPECT_EQ(Med(l, "T17889")->tekster, (Tekster{"T17889", "9.000"}));
  EXPECT_EQ(Med(l, "T17881")->tekster, (Tekster{"T17881", "-500"}));
}

TEST_F(PropertySchedule, BothCalculationsFollowThePrintoutsPersonAndNoneLeavesTheSectionOut) {
  cd::StamdataRecType sd = Enlig();
  sd.SetCivilSt(1);
  sd.SetNavn(2, "Karen Ærø");
  sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(2, 3, 1962)) << 16) | 2346);
  Kunde(sd);
  cd::EjdRecType r = Ejendom(2, true, 0, 100);
  // Person 1's tax is zero, but both calculations are shown, so T17889 must print 0 in its column
  // and not leave it blank like the foreign tax line.
  r.Set<double>(ejd::EjenSkat.Nr(1), 0);
  r.Set<double>(ejd::EjenSkat.Nr(2), 7'000);
  r.Set<std::uint8_t>(ejd::VisBeregningForPerson1.offset, 1);
  r.Set<std::uint8_t>(ejd::VisBeregningForPerson2.offset, 1);
  Tilfoej(r);
  // Neither flag is set on this property, so it prints its distribution but no calculation.
  cd::EjdRecType uden = Ejendom(2, true, 50, 50);
  Tilfoej(uden);
  const std::vector<Raekke> l = Udskriv(2);
  EXPECT_EQ(Med(l, "#BBeregning af ejendomsværdiskat:#b")->tekster,
            (Tekster{"#BBeregning af ejendomsværdiskat:#b", "Person 2", "Person 1"}));
  EXPECT_EQ(Med(l, "T17889")->tekster, (Tekster{"T17889", "7.000", "0"}));
  // Two properties printed, the second without its calculation section.
  const auto antal = [&](const std::string& etiket) {
    // Counts every row with the label, since Med stops at the first one and could not tell one
    // property from two.
    return std::count_if(l.begin(), l.end(), [&](const Raekke& x) { return !x.tekster.empty() && x.tekster[0] == etiket; });
  };
  EXPECT_EQ(antal("#BFordeling:#b"), 2);
  EXPECT_EQ(antal("#BBeregning af ejendomsværdiskat:#b"), 1);
}

// The schedule with the texts the program ships: every line has its caption in both languages, and the
// captions stand at the values the lines print.
class PropertyScheduleShippedTexts : public PropertySchedule {
 protected:
  // Calls the setup of BlanketKunde directly and skips that of PropertySchedule, which would
  // replace the shipped captions with their numbers.
  void SetUp() override { BlanketKunde::SetUp(); }
};

TEST_F(PropertyScheduleShippedTexts, EveryLineHasItsCaptionAtItsValue) {
  Kunde(Enlig());
  cd::EjdRecType hus = Ejendom(3, true, 100, 0);
  hus.Set<double>(ejd::EjdBerGrl2001.offset, 1'260'000);
  hus.Set<double>(ejd::EjdSamletVrd2002.offset, 2'400'000);
  hus.Set<std::uint8_t>(ejd::AntalEjerBolVrd.offset, 2);
  Tilfoej(hus);
  cd::EjdRecType ude = Ejendom(2, false, 100, 0);
  ude.SetShortString(ejd::Land.offset, ejd::Land.MaxTegn(), "Atlantis");
  ude.Set<double>(ejd::EjdSkatUdl.offset, 3'000);
  Tilfoej(ude);
  // Both properties are printed in both languages, and each cell is searched for the marker text
  // that must not appear, so one caption lacking in one language is enough to fail.
  for (std::uint8_t sprog : {0, 1}) {
    SCOPED_TRACE(sprog == 0 ? "Danish" : "English");
    for (const Raekke& r : Udskriv(1, sprog))
      for (const std::string& t : r.tekster) EXPECT_EQ(t.find("FEJL TEKST"), std::string::npos) << t;
  }
  // The values are checked on a new Danish printout, looked up by the shipped captions instead of
  // the T numbers.
  const std::vector<Raekke> l = Udskriv(1);
  ASSERT_NE(Med(l, "Samlet værdi pr. 1. januar 2002"), nullptr);
  EXPECT_EQ(Med(l, "Samlet værdi pr. 1. januar 2002")->tekster.at(1), "2.400.000");
  ASSERT_NE(Med(l, "Antal ejerboligværdier"), nullptr);
  EXPECT_EQ(Med(l, "Antal ejerboligværdier")->tekster.at(1), "2");
  ASSERT_NE(Med(l, "Land"), nullptr);
  EXPECT_EQ(Med(l, "Land")->tekster, (Tekster{"Land", "Atlantis"}));
  ASSERT_NE(Med(l, "Ejendomsskat betalt i udlandet"), nullptr);
  // The amount is taken as the last cell, so the check does not depend on which column it stands
  // in. A blank amount would leave the caption last and fail.
  EXPECT_EQ(Med(l, "Ejendomsskat betalt i udlandet")->tekster.back(), "3.000");
}

}  // namespace
}  // namespace quarel::tax_printouts
