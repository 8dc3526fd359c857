// The property screen on the grid-screen model: its columns by the entries in
// use, deleting a property, the VSO line's lock, the name as a change, and the
// cursor after a failed check.

#include "business/screens/ejendom_skaerm.h"

#include "business/shell/virk_start.h"
#include "business/virk_ejendom.h"
#include "skaerm_fixture.h"
#include "ui/core/key_commands.h"

namespace quarel::business::screens {
namespace {

using E = EjdType;
using V = VirkRecType;
using P = Persontype;
using platform::Answer;

class EjendomSkaermTest : public testutil::SkaermTest {
 protected:
  std::unique_ptr<EjendomSkaerm> Skaerm() {
    auto s = std::make_unique<EjendomSkaerm>(*hoved);
    s->Opret();
    return s;
  }
  static int R(const VirkGitterSkaerm& s, int tekst) { return s.RaekkeForTekst(tekst); }
};

TEST_F(EjendomSkaermTest, EntriesOneAndThreeInUseShowThreeColumnsAndNoNewOne) {
  Aabn({"Snedkeren"});
  M().Data.Virk(1).Ejendom(1)[E::VEjdNavn] = "Gården";
  M().Data.Virk(1).Ejendom(3)[E::VEjd2] = 500;
  auto s = Skaerm();
  EXPECT_EQ(s->Titel(), "Ejendomsoplysninger for virksomhed nummer 1");
  EXPECT_EQ(s->Overskrift(), "Virksomhed: Snedkeren");
  EXPECT_EQ(s->AntalEjendomme(), 3);
  EXPECT_FALSE(s->KanOprette());
  EXPECT_FALSE(s->Grid().ColumnHidden(3));
  EXPECT_EQ(s->Grid().Text(0, 1), "Gården");
  EXPECT_EQ(s->Grid().Amount(R(*s, 103), 3), 500.0);
}

// With "AutoEnter" set, Enter ends the entry and goes one row down in the same property's column, not on
// to the next property's cell of the same row.
TEST_F(EjendomSkaermTest, EnterWithAutoEnterGoesOneRowDownInTheSameColumn) {
  shell::VirkIndstillinger v;
  v.AutoEnter = true;
  v.Gem();
  Aabn({"Snedkeren"});
  for (int n = 1; n <= 2; ++n) M().Data.Virk(1).Ejendom(n)[E::VEjdNavn] = "E" + std::to_string(n);
  auto s = Skaerm();
  const int fra = R(*s, 103);
  ASSERT_TRUE(s->Grid().SetCurrent(fra, 1));
  ASSERT_TRUE(s->Grid().HandleKey(ui::GridKey::Enter, ui::NoMods));
  EXPECT_EQ(s->Grid().CurrentCol(), 1);
  EXPECT_GT(s->Grid().CurrentRow(), fra);
}

TEST_F(EjendomSkaermTest, DeletingTheFirstOfThreeMovesTheOthersUp) {
  Aabn({"Snedkeren"});
  for (int n = 1; n <= 3; ++n) M().Data.Virk(1).Ejendom(n)[E::VEjdNavn] = "E" + std::to_string(n);
  auto s = Skaerm();
  ASSERT_TRUE(s->Grid().SetCurrent(R(*s, 101), 1));
  ui.queueAnswer(Answer::Yes);
  EXPECT_TRUE(s->SletEjendom());
  EXPECT_TRUE(Set("Ønskes ejendom nr. 1 slettet?"));
  EXPECT_EQ(s->AntalEjendomme(), 2);
  EXPECT_TRUE(s->Grid().ColumnHidden(3));
  EXPECT_EQ(std::string(M().Data.Virk(1).Ejendom(1)[E::VEjdNavn]), "E2");
  EXPECT_EQ(std::string(M().Data.Virk(1).Ejendom(2)[E::VEjdNavn]), "E3");
  EXPECT_FALSE(EjendomIBrug(M(), 1, 3));
  EXPECT_TRUE(s->AendretFlag);

  // A new one takes the next column with its name active.
  EXPECT_TRUE(s->OpretEjendom());
  EXPECT_EQ(s->AntalEjendomme(), 3);
  EXPECT_EQ(s->Grid().CurrentRow(), 0);
  EXPECT_EQ(s->Grid().CurrentCol(), 3);
  // The name alone is a change, stored at once.
  s->AendretFlag = false;
  ASSERT_TRUE(s->Grid().BeginEdit("Skoven"));
  ASSERT_TRUE(s->Grid().CommitEdit());
  EXPECT_TRUE(s->AendretFlag);
  EXPECT_EQ(std::string(M().Data.Virk(1).Ejendom(3)[E::VEjdNavn]), "Skoven");
}

TEST_F(EjendomSkaermTest, TheVSOLineIsLockedWhenTheRunnerUsedVSOLastYear) {
  Aabn({"Snedkeren"});
  Visning<P> p = M().Person(1);
  struct Tilfaelde {
    std::uint8_t exAar;
    bool ex5Aar;
    bool aaben;
  };
  for (const Tilfaelde t : {Tilfaelde{kVSO, true, false}, Tilfaelde{kVSO, false, false}, Tilfaelde{kKAO, true, true},
                            Tilfaelde{kKAO, false, false}}) {
    p[P::UseVOExAar] = t.exAar;
    p[P::UseVO5ExAar] = t.ex5Aar;
    auto s = Skaerm();
    EXPECT_EQ(s->Grid().Editable(R(*s, 112), 1), t.aaben) << int(t.exAar) << t.ex5Aar;
    EXPECT_TRUE(s->Grid().Editable(R(*s, 111), 1));
  }
}

TEST_F(EjendomSkaermTest, ANegativeAmountSelectsItsBusinessColumnAndRow) {
  Aabn({"Snedkeren", "Maleren"});
  M().Data.Virk(2).Ejendom(3)[E::VEjd4] = -1;
  auto s = Skaerm();
  ui.queueAnswer(Answer::Cancel);
  EXPECT_FALSE(s->Validate());
  EXPECT_TRUE(Set("Fejl 50105"));
  EXPECT_TRUE(Set("Virk. 2 Ejendom 3"));
  EXPECT_EQ(s->Side(), 2);
  EXPECT_EQ(s->Titel(), "Ejendomsoplysnigner for virksomhed nummer 2");
  EXPECT_EQ(s->Grid().CurrentCol(), 3);
  EXPECT_EQ(s->Grid().CurrentRow(), R(*s, 105));
}

}  // namespace
}  // namespace quarel::business::screens
