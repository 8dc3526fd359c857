// The property correction: the three columns of a property by kind, the walk
// over the properties of the person's businesses, the principle kept in the
// entry, and the total the caller takes.

#include "business/screens/korr_ejd.h"

#include "skaerm_fixture.h"

namespace quarel::business::screens {
namespace {

using P = Persontype;
using V = VirkRecType;
using E = EjdType;
using Princip = KorrEjdSkaerm::Princip;
using platform::Answer;

// Dialog builds the correction for the given kind; enVirk limits the walk to one business. The
// properties must be filled in before it is called.
class KorrEjdTest : public testutil::SkaermTest {
 protected:
  std::unique_ptr<KorrEjdSkaerm> Dialog(KorrektionsArt art, int slot = 1, bool enVirk = false) {
    auto d = std::make_unique<KorrEjdSkaerm>(*hoved, slot, 1, art, enVirk);
    d->Opret();
    return d;
  }
  Visning<EjdType> Ejd(int k, int n) { return M().Data.Virk(k).Ejendom(n); }
  // A property whose public valuation gives a correction of a and whose cash
  // sum gives b (kind 1).
  void Ejendom(int k, int n, double a, double b) {
    // Both corrections are measured from VEjd9, so VEjd7 - VEjd9 gives a and VEjd1 - VEjd9 gives
    // b.
    Ejd(k, n)[E::VEjd7] = 500'000 + a;
    Ejd(k, n)[E::VEjd1] = 500'000 + b;
    Ejd(k, n)[E::VEjd9] = 500'000;
  }
};

TEST_F(KorrEjdTest, TheColumnsOfTheYieldBasisAtTheStart) {
  Aabn({"Snedkeren"});
  Visning<EjdType> e = Ejd(1, 1);
  e[E::VEjdNavn] = "Værkstedet";
  e[E::VEjd7] = 1'000'000;
  e[E::VEjd3] = 50'000;
  e[E::VEjd1] = 800'000;
  e[E::VEjd2] = 100'000;
  e[E::VEjd5] = 20'000;
  e[E::VEjd9] = 900'000;
  auto d = Dialog(KorrektionsArt::AfkastPrimo);
  const auto& k = d->Vaerdier();
  // The first column is 1,000,000 + 50,000 = 1,050,000, and less the 900,000 of VEjd9 it leaves
  // 150,000.
  EXPECT_EQ(k[0][4], 1'050'000.0);
  EXPECT_EQ(k[0][5], 900'000.0);
  EXPECT_EQ(k[0][6], 150'000.0);
  // The second column is 800,000 + 100,000 + 50,000 - 20,000 = 930,000, which leaves 30,000. VEjd3
  // counts in both columns.
  EXPECT_EQ(k[1][4], 930'000.0);
  EXPECT_EQ(k[1][6], 30'000.0);
  // The grid shows them: row 7 is the correction.
  EXPECT_EQ(d->Grid().Amount(6, 1), 150'000.0);
  EXPECT_EQ(d->Grid().Amount(6, 2), 30'000.0);
  EXPECT_TRUE(d->Grid().ColumnHidden(3));
  EXPECT_EQ(d->EjendomTekst(), "Ejendommens navn: Værkstedet");
  EXPECT_EQ(d->VirkTekst(), "Virksomhedens navn og nr.: Snedkeren - 1");
  // The cash sum chosen: principle 2 kept in the entry.
  d->Valgt = Princip::KontantAnskaffelse;
  EXPECT_TRUE(d->Ok());
  // The total takes the column of the chosen principle, so it is 30,000 and not 150,000.
  EXPECT_EQ(d->KorrektionTotal(), 30'000.0);
  EXPECT_EQ(Ejd(1, 1)[E::VPrincip1], 2);
}

TEST_F(KorrEjdTest, OkWalksThePropertiesOfThePersonsBusinessesAndClosesOnTheLast) {
  Aabn({"Snedkeren", "Maleren"});
  // The used entries have gaps between them, and the walk has to skip the empty ones: 1/2, then
  // 2/1, then 2/3.
  Ejendom(1, 2, 1'000, 0);
  Ejendom(2, 1, 20'000, 0);
  Ejendom(2, 3, 300'000, 0);
  // Each property already has principle 1 stored, so Ok can be pressed without choosing one.
  for (auto [k, n] : {std::pair{1, 2}, {2, 1}, {2, 3}}) Ejd(k, n)[E::VPrincip1] = 1;
  auto d = Dialog(KorrektionsArt::AfkastPrimo);
  EXPECT_EQ(d->Virk(), 1);
  EXPECT_EQ(d->Ejendom(), 2);
  EXPECT_TRUE(d->KanNaeste());
  // False means here that the walk moved on to the next property, not that something was refused;
  // true comes on the last one.
  EXPECT_FALSE(d->Ok());
  EXPECT_EQ(d->Virk(), 2);
  EXPECT_EQ(d->Ejendom(), 1);
  EXPECT_FALSE(d->Ok());
  EXPECT_EQ(d->Ejendom(), 3);
  EXPECT_FALSE(d->KanNaeste());
  EXPECT_TRUE(d->Ok());
  // Each Ok adds its property: 1,000 + 20,000 + 300,000 = 321,000.
  EXPECT_EQ(d->KorrektionTotal(), 321'000.0);
  // A positive total: Cancel asks.
  ui.queueAnswer(Answer::Cancel);
  EXPECT_FALSE(d->Annuller());
  EXPECT_TRUE(Set("Ønskes afslutning uden beregning af korrektion til ejendom?"));
}

TEST_F(KorrEjdTest, AutoCorrectionAppliesTheChosenPrincipleToEveryLaterProperty) {
  Aabn({"Snedkeren", "Maleren"});
  // The valuation gives 0 for these properties, so a property that missed the chosen principle
  // would show as a lower total.
  Ejendom(1, 1, 0, 1'000);
  Ejendom(1, 3, 0, 2'000);
  Ejendom(2, 2, 0, 40'000);
  auto d = Dialog(KorrektionsArt::AfkastPrimo);
  d->Valgt = Princip::KontantAnskaffelse;
  EXPECT_TRUE(d->AutoKorrektion());
  // The automatic run ends on the last property, so a single Ok closes the dialog with 1,000 +
  // 2,000 + 40,000 = 43,000.
  EXPECT_FALSE(d->KanNaeste());
  EXPECT_TRUE(d->Ok());
  EXPECT_EQ(d->KorrektionTotal(), 43'000.0);
  for (auto [k, n] : {std::pair{1, 1}, {1, 3}, {2, 2}}) EXPECT_EQ(Ejd(k, n)[E::VPrincip1], 2) << k << n;
  // One business only: the other's property is left out.
  auto en = Dialog(KorrektionsArt::AfkastPrimo, 1, true);
  en->Valgt = Princip::KontantAnskaffelse;
  en->AutoKorrektion();
  // The total is ready without Ok after the automatic run: 1,000 + 2,000, without the 40,000 of
  // business 2.
  EXPECT_EQ(en->KorrektionTotal(), 3'000.0);
}

TEST_F(KorrEjdTest, NoPrincipleIsRefusedAndCancelWithoutATotalClosesAtOnce) {
  Aabn({"Snedkeren"});
  Ejendom(1, 1, 5'000, 0);
  auto d = Dialog(KorrektionsArt::AfkastPrimo);
  d->Valgt = Princip::Ingen;
  // This false is a refusal: the message is shown and nothing is added to the total.
  EXPECT_FALSE(d->Ok());
  EXPECT_TRUE(Set("Der skal vælges et princip for korrektion."));
  EXPECT_EQ(d->KorrektionTotal(), 0.0);
  // The refusal's message is cleared, so the list shows only what Annuller itself asks.
  ui.shown.clear();
  EXPECT_TRUE(d->Annuller());
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(KorrEjdTest, ABusinessDisposedOfInFullMayLeaveItsPropertyOutAtTheEnd) {
  Aabn({"Snedkeren"});
  // A sale this year with a share of 100 is what brings up the choice of leaving the property out.
  M().Data.Virk(1)[V::SolgtiAar] = true;
  M().Data.Virk(1)[V::SolgtDel] = 100;
  Ejd(1, 1)[E::VEjd7] = 600'000;
  Ejd(1, 1)[E::VEjd10] = 500'000;
  Ejd(1, 1)[E::VPrincip1] = 1;
  auto d = Dialog(KorrektionsArt::AfkastUltimo);
  // Leaving out is chosen from the start, although the entry has principle 1 stored.
  EXPECT_EQ(d->Valgt, Princip::TotaltAfstaaet);
  EXPECT_TRUE(d->TotaltAfstaaet.Synlig);
  EXPECT_TRUE(d->AlmVurdering.Aktiv);
  // Of the two ordinary principles just the one stored in VPrincip1 stays open, so the end is
  // calculated as the start was.
  EXPECT_FALSE(d->KontantAnskaffelse.Aktiv);
  EXPECT_TRUE(d->Ok());
  EXPECT_EQ(d->KorrektionTotal(), 0.0);
  // Not left out: the principle of the start.
  auto e = Dialog(KorrektionsArt::AfkastUltimo);
  e->Valgt = Princip::AlmVurdering;
  EXPECT_TRUE(e->Ok());
  // The end is measured from VEjd10: 600,000 - 500,000 = 100,000.
  EXPECT_EQ(e->KorrektionTotal(), 100'000.0);
}

TEST_F(KorrEjdTest, TheDepositAccountAfterKaoWithAnEarlierSchemeUsesTheValueUsedBefore) {
  Aabn({"Snedkeren"});
  // KAO last year together with an earlier scheme selects the third column and hides the choice
  // between the other two.
  M().Person(1)[P::UseVOExAar] = kKAO;
  M().Person(1)[P::UseVO5ExAar] = true;
  Ejd(1, 1)[E::VEjd8] = 700'000;
  Ejd(1, 1)[E::VEjd9] = 650'000;
  Ejd(1, 1)[E::VEjd11] = 640'000;
  auto d = Dialog(KorrektionsArt::Indskudskonto);
  EXPECT_FALSE(d->Grid().ColumnHidden(3));
  EXPECT_FALSE(d->AlmVurdering.Synlig);
  EXPECT_FALSE(d->KontantAnskaffelse.Synlig);
  EXPECT_EQ(d->AlmVurdering.Tekst, "Kontant ejd. vurd.");
  EXPECT_TRUE(d->Ok());
  // The correction is VEjd11 - VEjd9, 640,000 - 650,000, and a negative result is kept. The
  // 700,000 in VEjd8 plays no part.
  EXPECT_EQ(d->KorrektionTotal(), -10'000.0);
  // Without the earlier scheme: the valuation, principle 1 in the deposit byte.
  M().Person(1)[P::UseVO5ExAar] = false;
  auto e = Dialog(KorrektionsArt::Indskudskonto);
  e->Valgt = Princip::AlmVurdering;
  EXPECT_TRUE(e->Ok());
  // Now VEjd8 counts: 700,000 - 650,000 = 50,000.
  EXPECT_EQ(e->KorrektionTotal(), 50'000.0);
  // The deposit account keeps its principle in VPrincip2, apart from the yield basis, which uses
  // VPrincip1.
  EXPECT_EQ(Ejd(1, 1)[E::VPrincip2], 1);
}

}  // namespace
}  // namespace quarel::business::screens
