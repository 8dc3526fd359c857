// The print selection: the automatic business marks, the printouts a scheme
// rules out, and what it stores in the customer record and the settings.

#include "business/shell/virk_udskriftsvalg.h"

#include <gtest/gtest.h>

#include "base/sys_regi.h"
#include "business/virk_beregning.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"

namespace quarel::business::shell {
namespace {

using P = Persontype;
using V = VirkRecType;

// Each test starts with an empty module, isolated settings and scripted dialogs. scope holds on to
// ui, so ui must be declared before it: members are built in this order and destroyed in reverse.
class Udskriftsvalg : public ::testing::Test {
 protected:
  // A couple with the businesses run by the given persons.
  void Virksomheder(std::initializer_list<int> driftledere) {
    // The civil status has to be in place before the loop, as InitNyVirk is handed the master
    // data.
    m.Stamdata.SetCivilSt(std::uint8_t{1});
    for (int d : driftledere) {
      VirkRecType& v = m.Data.TilfoejVirk();
      InitNyVirk(v, m.Stamdata);
      v[V::VirkNavn] = "Virksomhed nummer " + std::to_string(m.Data.Antal());
      v[V::Driftleder] = static_cast<std::uint8_t>(d);
      v[V::EjerAndel1] = d == 1 ? 100.0 : 0.0;
    }
    // Runs after the last business is added, since it works out for each person whether there are
    // businesses and how many.
    OpdaterVirkPrPerson(m);
  }

  quarel::testing::IsolatedFolders mapper;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  VirkModul m;
};

TEST_F(Udskriftsvalg, OneBusinessIsAlwaysMarkedAndTwoOfEachPersonFollowTheirPersonsBoxes) {
  Virksomheder({1});
  // In the record 1 stands for marked and 2 for not marked. Reading the selection turns this 2
  // into 1, because a single business cannot be left out; the toggle below has no effect either.
  m.Data.KundeRec.PrintVirkValg(1) = 2;
  VirkUdskriftsvalg een(m);
  een.LaesValg(1, 1);
  EXPECT_EQ(een.VirkMarkering(1), 1);
  EXPECT_EQ(m.Data.KundeRec.PrintVirkValg(1), 1);
  een.SkiftVirkMarkering(1);
  een.Klik(1, 1, true);
  EXPECT_EQ(een.VirkMarkering(1), 1);
  // The name is cut to 15 characters: "Virksomhed nummer 1" becomes "Virksomhed numm".
  EXPECT_EQ(een.VirkTekst(1), "+\t1\tVirksomhed numm");

  VirkModul tom;
  // Assigning an empty module removes the first business; without it Virksomheder would add two
  // more and make three, where the automatic marks no longer apply.
  m = tom;
  Virksomheder({1, 2});
  m.Data.KundeRec.PrintBestValg(2, 1) = true;
  VirkUdskriftsvalg to(m);
  to.LaesValg(1, 2);
  EXPECT_EQ(to.VirkMarkering(1), 2);  // nothing of person 1's chosen
  EXPECT_EQ(to.VirkMarkering(2), 1);
  // This was person 2's last checked box, so the mark of that person's business goes with it.
  to.Klik(2, 1, false);
  EXPECT_EQ(to.VirkMarkering(2), 2);
  to.Klik(1, 2, true);
  EXPECT_EQ(to.VirkMarkering(1), 1);
}

TEST_F(Udskriftsvalg, WithThreeBusinessesOnlyTheUsersMarksCountAndAnUnstoredMarkIsStoredAsNotMarked) {
  Virksomheder({1, 1, 2});
  m.Data.KundeRec.PrintVirkValg(1) = 1;
  m.Data.KundeRec.PrintVirkValg(2) = 0;  // never stored
  m.Data.KundeRec.PrintVirkValg(3) = 2;
  VirkUdskriftsvalg v(m);
  v.LaesValg(1, 2);
  // With one or two businesses this click would set marks; here businesses 1 and 2, both run by
  // person 1, keep 1 and "not marked".
  v.Klik(1, 1, true);
  EXPECT_EQ(v.VirkMarkering(1), 1);
  EXPECT_EQ(v.VirkMarkering(2), 2);
  EXPECT_EQ(v.VirkMarkering(3), 2);
  v.GemValg();
  EXPECT_EQ(m.Data.KundeRec.PrintVirkValg(2), 2);
  // Number 20 lies beyond the three businesses and is stored as not marked as well.
  EXPECT_EQ(m.Data.KundeRec.PrintVirkValg(20), 2);
  EXPECT_TRUE(m.Data.KundeRec.PrintBestValg(1, 1));
  // The caption tells what the next press does: one of three marked offers to mark all, and all
  // marked offers to remove the marks.
  EXPECT_EQ(v.MarkerAlleTekst(), "&Markér alle");
  v.MarkerAlle();
  EXPECT_EQ(v.MarkerAlleTekst(), "Af&markér alle");
  // The marks reach the customer record at once, without another GemValg.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(m.Data.KundeRec.PrintVirkValg(i), 1) << i;
  v.MarkerAlle();
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(v.VirkMarkering(i), 2) << i;
}

TEST_F(Udskriftsvalg, ThePersonsSchemeRulesOutPrintoutsAndAPersonWithoutBusinessesHasNone) {
  struct Tilfaelde {
    std::uint8_t ordning;
    bool skema;
    std::vector<int> tilladt;
  };
  // Of the ten printouts, kVSO rules out 4 and 6, and kKAO leaves 1, 2, 4 and 5. Under kPSL number
  // 6 depends on the form: it is allowed when Skema569 is 2.
  for (const Tilfaelde& t : {Tilfaelde{kVSO, false, {1, 2, 3, 5, 7, 8, 9, 10}}, Tilfaelde{kKAO, false, {1, 2, 4, 5}},
                             Tilfaelde{kPSL, false, {1, 2, 5}}, Tilfaelde{kPSL, true, {1, 2, 5, 6}}}) {
    m = VirkModul();
    Virksomheder({2});
    m.Person(2)[P::UseVOiAar] = t.ordning;
    if (t.skema) m.Data.Virk(1)[V::Skema569] = 2;
    // Everything is checked in the record first, so that the comparison below shows both that
    // ruled-out printouts are unchecked and that allowed ones keep their check.
    for (int n = 1; n <= kAntalUdskrifter; ++n) m.Data.KundeRec.PrintBestValg(2, n) = true;
    VirkUdskriftsvalg v(m);
    v.LaesValg(2, 2);
    std::vector<int> tilladt;
    for (int n = 1; n <= kAntalUdskrifter; ++n) {
      if (v.Tilladt(2, n)) tilladt.push_back(n);
      EXPECT_EQ(v.Valgt(2, n), v.Tilladt(2, n)) << n;  // a ruled-out printout is unchecked
    }
    EXPECT_EQ(tilladt, t.tilladt) << int{t.ordning};
    // Only person 2 has businesses: person 1 has no choice.
    EXPECT_FALSE(v.GruppeAktiv(1));
    // A click in an inactive group must be ignored, or a person without businesses would get a
    // printout.
    v.Klik(1, 1, true);
    EXPECT_FALSE(v.Valgt(1, 1));
  }
}

TEST_F(Udskriftsvalg, TheOptionsAreStoredAtEveryPrintAlsoWhenNothingIsChosen) {
  Virksomheder({1});
  VirkUdskriftsvalg v(m);
  v.LaesValg(1, 1);
  EXPECT_TRUE(v.Grafik);
  EXPECT_TRUE(v.NoZero);
  v.Grafik = false;
  // Nothing is chosen, so the print is refused with a message, but the options are stored before
  // that.
  EXPECT_FALSE(v.ForberedUdskrift());
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Ingen udskrift valgt.");
  // The default is true, so false can come only from the stored value.
  EXPECT_FALSE(base::ReadBoolFromRegDB(0, base::GetAppRegKey("Print"), "Grafik", true));
  // A copy from before the click, to show that the accepted print changes the choices in the
  // record.
  const std::vector<std::uint8_t> foer = PrintValg(m.Data.KundeRec);
  v.Klik(1, 2, true);
  EXPECT_TRUE(v.ForberedUdskrift());
  EXPECT_NE(PrintValg(m.Data.KundeRec), foer);
}

}  // namespace
}  // namespace quarel::business::shell
