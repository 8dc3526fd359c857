// The property entries of a business and the rows of the year-end breakdown.

#include "business/virk_ejendom.h"

#include <gtest/gtest.h>

#include "platform/user_interaction.h"
#include "virk_test_util.h"

namespace quarel::business {
namespace {

using testutil::NyVirk;
using testutil::SaetCivilstand;
using E = EjdType;

// Sets up a couple with three businesses, A and C belonging to person 1 and B to person 2, and
// runs the property functions on them. The interleaved ownership lets the search tests show that
// another person's business is skipped. Tests fill entries through fyld and then delete, search or
// check them by business and entry number, both counted from 1. The year-end test works on the
// persons' disposition figures instead and needs no entries.
class Ejendomme : public ::testing::Test {
 protected:
  VirkModul m;
  void SetUp() override {
    SaetCivilstand(m, 1, true);
    m.SkaermTekstFil = testutil::SkaermTekstFil();
    NyVirk(m, 1, "A");
    NyVirk(m, 2, "B");
    NyVirk(m, 1, "C");
  }
  void fyld(int k, int n, const std::string& navn, double beloeb) {
    Visning<EjdType> e = m.Data.Virk(k).Ejendom(n);
    e[E::VEjdNavn] = navn;
    e[E::VEjd1] = beloeb;
    // The second amount is one higher so that the two fields can be told apart after a move; with
    // 0 both stay 0, which leaves the name alone to decide whether the entry is in use.
    e[E::VEjd11] = beloeb == 0 ? 0 : beloeb + 1;
  }
};

TEST_F(Ejendomme, DeletingTheFirstEntryMovesTheOthersUp) {
  fyld(1, 1, "Et", 1);
  fyld(1, 2, "To", 2);
  fyld(1, 3, "Tre", 3);
  m.Data.Virk(1).Ejendom(1)[E::VPrincip1] = 7;
  m.Data.Virk(1).Ejendom(2)[E::VPrincip2] = 8;
  // The arguments are the business and then the entry. "To" moves from 2 to 1 with its amounts 2
  // and 3, "Tre" from 3 to 2.
  SletEjendom(m, 1, 1);
  const VirkRecType& v = m.Data.Virk(1);
  EXPECT_EQ(v.Ejendom(1)[E::VEjdNavn], "To");
  EXPECT_EQ(v.Ejendom(1)[E::VEjd11], 3.0);
  EXPECT_EQ(v.Ejendom(2)[E::VEjdNavn], "Tre");
  EXPECT_EQ(v.Ejendom(2)[E::VEjd1], 3.0);
  // The principle bytes stay with their place; the last entry is new.
  EXPECT_EQ(v.Ejendom(1)[E::VPrincip1], 7);
  EXPECT_EQ(v.Ejendom(2)[E::VPrincip2], 8);
  GruppeBytes<EjdType> ny{};
  // A new entry is zero throughout except for bytes 100 and 101, which are 1; comparing the raw
  // bytes also catches remains of "Tre" in unnamed fields.
  ny[100] = ny[101] = 1;
  EXPECT_TRUE(std::equal(ny.begin(), ny.end(), v.Ejendom(3).Bytes().begin()));
  EXPECT_FALSE(EjendomIBrug(m, 1, 3));
}

TEST_F(Ejendomme, AnEntryIsInUseWithANameOrAnAmount) {
  fyld(1, 1, "   ", 0);
  EXPECT_FALSE(EjendomIBrug(m, 1, 1));
  fyld(1, 1, " Hus ", 0);
  EXPECT_TRUE(EjendomIBrug(m, 1, 1));
  fyld(1, 2, "", 0);
  // A negative amount counts as well, so the test is for a value other than zero, not for a
  // positive one.
  m.Data.Virk(1).Ejendom(2)[E::VEjd7] = -1.0;
  EXPECT_TRUE(EjendomIBrug(m, 1, 2));
}

TEST_F(Ejendomme, TheNextEntryInUseOfAPersonsBusinesses) {
  fyld(1, 2, "A2", 1);
  fyld(2, 1, "B1", 1);  // person 2's
  fyld(3, 1, "C1", 1);
  int slot = 1, entry = 1;
  // Slot and entry are both the starting point and the result; the caller moves entry on before it
  // searches again.
  ASSERT_TRUE(NaesteEjendomIBrug(m, slot, entry, 1));
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(entry, 2);
  entry = 4;  // past the last entry of business 1: on to the next business of person 1
  ASSERT_TRUE(NaesteEjendomIBrug(m, slot, entry, 1));
  EXPECT_EQ(slot, 3);
  EXPECT_EQ(entry, 1);
  entry = 2;
  // With nothing left to find, both variables keep their values, so the false result must be
  // checked before they are used.
  EXPECT_FALSE(NaesteEjendomIBrug(m, slot, entry, 1));
  EXPECT_EQ(slot, 3);
  EXPECT_EQ(entry, 2);
}

TEST_F(Ejendomme, ANegativeAmountOfAnEntryFailsItsSignCheck) {
  VirkKontrolResultat r;
  m.Data.Virk(2).Ejendom(3)[E::VEjd2] = -1.0;
  EXPECT_TRUE(KontrollerEjendomIndtastning(m, 1, 2, 3, r));
  EXPECT_EQ(r.Omraade, "Fortegn");
  // The first number picks the area to check: the same negative amount passes under 1 and is
  // caught under 3.
  EXPECT_FALSE(KontrollerEjendomIndtastning(m, 3, 2, 3, r));
  EXPECT_EQ(r.FejlNr, 50103);
  EXPECT_EQ(r.Omraade, "Ejendomsoplysninger");
  EXPECT_EQ(r.Tekst1, "Forbedringer før 1. januar 1986");

  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  ui.queueAnswer(platform::Answer::Yes);
  // Here the entry comes before the business, the reverse of the check above: 3, 2 is shown as
  // "Virk. 2 Ejendom 3". The answer Yes gives 1.
  EXPECT_EQ(BekraeftGemEjendomTrodsFejl("VIRK2014", r.FejlNr, r.Omraade, r.Meddelelse, r.Tekst2, r.Tekst1, 3, 2), 1);
  EXPECT_EQ(testutil::Linjer(ui.shown.at(0).text),
            (std::vector<std::string>{"VIRK2014", "", "Fejl 50103", "Ejendomsoplysninger", "Virk. 2 Ejendom 3", "",
                                      "Forbedringer før 1. januar 1986:", "Beløbet må ikke være negativt", "",
                                      "Ønskes alligevel gemt?"}));
}

TEST_F(Ejendomme, TheYearEndRowsOfOnePerson) {
  Visning<OverDispType> od = m.Person(1)[Persontype::OverDisp];
  od[OverDispType::ResultAar] = 100;
  od[OverDispType::HvnRelevantAar] = 30;
  od[OverDispType::OPOvPriXSkat][OpOvType::OpOv38] = 50;
  od[OverDispType::ModUndskXSkat][OpOvType::OpOv38] = 20;
  od[OverDispType::OPOvUltFor][OpOvType::OpOv245] = 7;
  od[OverDispType::OPOvUltAfs][OpOvType::OpOv245] = 8;
  od[OverDispType::OPOvUltFor][OpOvType::OpOvSum] = 7;
  od[OverDispType::OPOvUltAfs][OpOvType::OpOvSum] = 8;
  od[OverDispType::IndsKtoHaev] = -4;
  m.Person(2)[Persontype::OverDisp][OverDispType::ResultAar] = 999;

  UltimoTabel t;
  // A leftover value in the column of person 2, who is outside the interval 1 to 1, must be
  // cleared.
  t[1][5] = 42;
  UltimoSpecRaekker(m, t, 1, 1);
  const auto& r = t[0];
  EXPECT_EQ(r[0], 100);
  EXPECT_EQ(r[1], 30);
  // Rows are numbered from 1 and the array from 0, so row 5 is r[4]: 50 - 20 = 30.
  EXPECT_EQ(r[4], 30);  // row 5: class 38 less its undisposed share
  EXPECT_EQ(r[11], 4);  // row 12: -IndsKtoHaev
  EXPECT_EQ(r[12], 15);
  EXPECT_EQ(r[27], 7);  // rows 28 and 29: class 24.5 of both
  EXPECT_EQ(r[28], 8);
  EXPECT_EQ(r[32], -4);
  EXPECT_EQ(r[34], 100);
  EXPECT_EQ(r[36], -30);
  EXPECT_EQ(r[38], -4);
  for (const double x : t[1]) EXPECT_EQ(x, 0.0);

  // First person 2 and last person 1 make an empty interval, which clears the whole table,
  // including the column just filled.
  UltimoSpecRaekker(m, t, 2, 1);
  for (const auto& kolonne : t)
    for (const double x : kolonne) EXPECT_EQ(x, 0.0);
}

}  // namespace
}  // namespace quarel::business
