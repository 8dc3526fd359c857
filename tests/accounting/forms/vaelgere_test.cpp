// The choosers of the input windows: the SK numbers of a screen type, a code from a list, a note.

#include "accounting/forms/vaelgere.h"

#include <gtest/gtest.h>

namespace quarel::accounting::forms {
namespace {

TEST(Vaelgere, SkNumbersOfTheScreenTypeWithTheLastMatchActive) {
  SkNrVaelger so(506, skaerm::IndSo);
  ASSERT_EQ(so.Raekker().size(), 6u);
  EXPECT_EQ(so.AktivRaekke(), 2);
  EXPECT_EQ(so.Resultat(so.AktivRaekke()), 506);
  EXPECT_EQ(so.Overskrift(), "Tekst");
  SkNrVaelger ukendt(999, skaerm::IndSo);
  EXPECT_EQ(ukendt.AktivRaekke(), 0);
  SkNrVaelger loen(305, skaerm::IndLon);
  EXPECT_EQ(loen.Raekker().size(), 25u);
  EXPECT_EQ(loen.Overskrift(), "Oplysningsseddel pkt. / Tekst");
  EXPECT_EQ(loen.Raekker()[static_cast<std::size_t>(loen.AktivRaekke())].tekst, "141: Social pension");
  EXPECT_EQ(SkNrVaelger(0, 11).Raekker().size(), 17u);
  EXPECT_EQ(SkNrVaelger(0, 12).Raekker().size(), 18u);
  // With no rows there is nothing to look up; Resultat answers 0, so a caller needs no check for
  // an empty list.
  SkNrVaelger ingen(5, skaerm::IndPers);
  EXPECT_TRUE(ingen.Raekker().empty());
  EXPECT_EQ(ingen.Resultat(ingen.AktivRaekke()), 0);
}

TEST(Vaelgere, CodesAndNotes) {
  // The active row is an index and the code a value: code 2 stands in row 1, and row 2 gives code
  // 3. A code not in the list, as 9 below, selects row 0.
  KodeVaelger type(2, {1, 2, 3}, {"Gamle regler", "Nye regler", "Forskerordning"});
  EXPECT_EQ(type.Tekster()[static_cast<std::size_t>(type.AktivRaekke())], "Nye regler");
  EXPECT_EQ(type.Resultat(2), 3);
  // In UTF-8 the æ takes two bytes, so the text has 61. It is cut before that letter rather than
  // through it, which leaves 59.
  KodeVaelger lang(9, {1}, {std::string(59, 'a') + "æ"});
  EXPECT_EQ(lang.Tekster()[0], std::string(59, 'a'));
  EXPECT_EQ(lang.AktivRaekke(), 0);

  NoteModel note({"en", "to"});
  // Changes the note's own lines; Annuller goes back to those given to the constructor.
  note.Linjer().push_back("tre");
  note.Annuller();
  EXPECT_EQ(note.Linjer(), (std::vector<std::string>{"en", "to"}));
  note.SletNote();
  EXPECT_TRUE(note.Linjer().empty());
}

}  // namespace
}  // namespace quarel::accounting::forms
