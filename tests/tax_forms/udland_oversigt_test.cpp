// The foreign-income overview on a customer opened from its file: marks, countries, property links and
// how the record is stored or given up.
#include <gtest/gtest.h>

#include "customer_data/aaben_kunde.h"
#include "customer_data/ejendom.h"
#include "customer_data/udland_rec.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_forms/foreign/land_underform.h"
#include "tax_forms/foreign/udland_oversigt.h"
#include "tax_forms/input_vindue_fixture.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;
namespace ld = customer_data::land;
using platform::Answer;

// Runs the overview against a customer file that is written and opened for each test. gemt counts
// the calls to the save hook, so a test can tell an attempted save from one that never happened.
class UdlandOversigtTest : public testutil::InputVindueMiljoe {
 protected:
  int gemt = 0;

  // The file has to be written and opened before the overview is built, since the overview works
  // on the open customer. The hook reports success; tests of a failing save set their own.
  std::unique_ptr<UdlandOversigt> Aaben(const cd::StamdataRecType& sd) {
    SkrivKundefil("1234567.4D1", sd);
    Aabn("1234567.4D1");
    auto o = std::make_unique<UdlandOversigt>(b(), false);
    o->GemKundeData = [this] {
      ++gemt;
      return true;
    };
    return o;
  }
  // A property with person 1's share, linked to a component.
  static void Ejendom(int komponent, double andel1) {
    cd::EjdRecType e;
    e.Set<std::int32_t>(cd::ejd::UdlandTilknytning.offset, komponent);
    e.Set<double>(cd::ejd::Andel.Nr(1), andel1);
    const std::int32_t i = cd::TilfoejEjendom(std::make_unique<cd::TSSpcEjdObj>());
    // TilfoejEjendom returns a zero-based index while GemEjendom and HentEjendom count from 1.
    // Tilknytning(1) therefore reads the property added first.
    cd::GemEjendom(i + 1, e);
  }
  static int Tilknytning(int n) {
    cd::EjdRecType e;
    cd::HentEjendom(n, e);
    return e.Get<std::int32_t>(cd::ejd::UdlandTilknytning.offset);
  }
};

TEST_F(UdlandOversigtTest, ASingleWithoutForeignIncomeGetsItOnlyWhileTheOverviewIsOpen) {
  auto o = Aaben(Enlig());
  EXPECT_FALSE(o->Person2());
  // Building the overview creates the foreign-income object, so a customer without one has it for
  // as long as the window is open. Annuller has to remove it again, or merely looking would leave
  // the customer marked.
  EXPECT_NE(b().Kunde.UdlandObj(), nullptr) << "switched on with a reset record";
  EXPECT_EQ(tax_calc::UdlandMarkering(b()), 1u);
  EXPECT_FALSE(o->Klik(1, 2, true)) << "no person 2";
  EXPECT_EQ(o->Annuller(), 2);
  EXPECT_EQ(b().Kunde.UdlandObj(), nullptr) << "Annuller without changes switches it off again";
  EXPECT_EQ(tax_calc::UdlandMarkering(b()), 0u);
}

TEST_F(UdlandOversigtTest, MarksComponentThreeAndTheCountryOfAnUnmarkedComponent) {
  auto o = Aaben(Par());
  EXPECT_TRUE(o->Person2());
  EXPECT_FALSE(o->Klik(3, 1, true)) << "the D.I.S. boxes are never ticked";
  ASSERT_TRUE(o->Klik(6, 2, true));
  // Ticking the first person of a component without a country sets the country number to 1, the
  // list's entry for not stated.
  EXPECT_EQ(o->Record().Blok(6).Heltal(ld::kLandId), 1);
  EXPECT_EQ(o->Layout(6), 5 + 8) << "person 2 only, final tax";
  ASSERT_TRUE(o->Klik(6, 2, false));
  EXPECT_EQ(o->LandTekst(6), "Ikke oplyst");
  // Each component has a slot of 28 bytes, one length byte and 27 characters; for component 6 the
  // offset is 168 − 102 = 66. The country text stays after the last mark is removed.
  EXPECT_EQ(o->Record().GetShortString(28 * 6 - 102, 27), "Ikke oplyst");

  // Opening needs a marked component.
  o->VaelgKomponent(6);
  o->IndOplysninger();
  EXPECT_NE(ui.shown.back().text.find("Indtastning ikke mulig før en person er markeret"), std::string::npos);
}

TEST_F(UdlandOversigtTest, PropertyLinksGoOnlyWithTheStoredRecord) {
  auto o = Aaben(Par());
  // Properties 1 and 2 belong to component 7 and property 3 to component 8. The question must
  // count two, and the third link must survive the whole test.
  Ejendom(7, 50);
  Ejendom(7, 100);
  Ejendom(8, 100);
  ASSERT_TRUE(o->Klik(7, 1, true));
  // Cancel stops the unticking itself. Yes below accepts it, but the links are only noted for
  // removal until the record is stored.
  ui.queueAnswer(Answer::Cancel);
  EXPECT_FALSE(o->Klik(7, 1, false)) << "Annuller ticks the box again";
  EXPECT_TRUE(o->Markeret(7, 1));
  EXPECT_NE(ui.shown.back().text.find("Der er 2 ejendomme, hvor person 1 er tilknyttet til dette land."),
            std::string::npos);
  EXPECT_NE(ui.shown.back().text.find("Ønsker du at fjerne tilknytningen?"), std::string::npos);

  ui.queueAnswer(Answer::Yes);
  ASSERT_TRUE(o->Klik(7, 1, false));
  EXPECT_EQ(Tilknytning(1), 7) << "not before the record is stored";
  // The answer is for the question about saving. With No the record is dropped, and the removal of
  // the links accepted earlier is dropped with it.
  ui.queueAnswer(Answer::No);
  EXPECT_EQ(o->Annuller(), 2);
  EXPECT_NE(ui.shown.back().text.find("Data er ændret, men ikke gemt."), std::string::npos);
  EXPECT_EQ(Tilknytning(1), 7) << "Nej to saving keeps the links";
  EXPECT_EQ(Tilknytning(2), 7);

  auto igen = std::make_unique<UdlandOversigt>(b(), false);
  // The mark was never stored, so the new overview starts without it and has to set it before it
  // can be removed. This time Ok stores the record, and only then do the links of component 7
  // become 0.
  ASSERT_TRUE(igen->Klik(7, 1, true));
  ui.queueAnswer(Answer::Yes);
  ASSERT_TRUE(igen->Klik(7, 1, false));
  igen->Ok();
  EXPECT_EQ(Tilknytning(1), 0);
  EXPECT_EQ(Tilknytning(2), 0);
  EXPECT_EQ(Tilknytning(3), 8) << "another country's property";
}

TEST_F(UdlandOversigtTest, ANewCountryIsTakenOnlyAfterItsFormsOkPassed) {
  auto foer = Aaben(Par());
  ASSERT_TRUE(foer->Klik(5, 1, true));
  foer->Ok();
  // A negative salary, which the country check refuses.
  b().Kunde.UdlandObj()->Record().Blok(5).SetBeloeb(ld::kLnBdrPlFr, 1, 1, -5'000);
  // Built after the negative salary is put into the stored record, so that the overview reads it.
  // The first overview's Ok had to come before, as it created that record.
  auto o = std::make_unique<UdlandOversigt>(b(), false);
  o->GemKundeData = [this] {
    ++gemt;
    return true;
  };
  o->VaelgKomponent(5);
  // LandValg takes the place of the country list and always picks 29. LandFormVis takes the place
  // of showing the country form; its return value says whether the user left the form with OK.
  o->LandValg = [] { return std::optional<int>(29); };
  int vist = 0;
  bool okEfterVisning = false;
  o->LandFormVis = [&](LandUnderform& form) {
    ++vist;
    EXPECT_EQ(form.Markoer.second, 3) << "the form opens at person 1's failing cell";
    return okEfterVisning;
  };
  // Cancel declines to save despite the failed check, so the form is shown at the cell in
  // question. The form is then left without OK, and country 1 comes back.
  ui.queueAnswer(Answer::Cancel);
  o->VaelgLand();
  EXPECT_EQ(vist, 1);
  EXPECT_EQ(o->Record().Blok(5).Heltal(ld::kLandId), 1) << "cancelled: the country change is undone";
  EXPECT_EQ(o->LandTekst(5), "Ikke oplyst");

  // The same course, but now the form is left with OK: the country is kept although the salary
  // still fails the check.
  okEfterVisning = true;
  ui.queueAnswer(Answer::Cancel);
  o->VaelgLand();
  EXPECT_EQ(vist, 2);
  EXPECT_EQ(o->Record().Blok(5).Heltal(ld::kLandId), 29) << "taken after the OK the user gave";
  EXPECT_NE(o->LandTekst(5), "Ikke oplyst");

  ui.queueAnswer(Answer::Yes);  // the country check's "save anyway"
  o->Ok();
  // The first overview's Ok saved once through the same counter, so at least one more save came
  // from this window.
  EXPECT_GE(gemt, 2);
  ASSERT_NE(b().Kunde.UdlandObj(), nullptr);
  EXPECT_EQ(b().Kunde.UdlandObj()->Record().Blok(5).Heltal(ld::kLandId), 29);
  EXPECT_EQ(b().Kunde.UdlandObj()->Record().Markering(5, 1), 1);
}

// The data folder full: a reset or an OK that cannot save is no reset and no OK. The window stays with what it
// had, and so does the customer; the close box tries the save again, and with space everything goes on.
TEST_F(UdlandOversigtTest, AResetOrAnOkThatCannotSaveLeavesTheWindowAndTheCustomerAsTheyWere) {
  auto foer = Aaben(Enlig());
  ASSERT_TRUE(foer->Klik(5, 1, true));
  ASSERT_TRUE(foer->Ok());
  // A field the foreign income feeds.
  b().SkatRec.SetBeloeb("0281", 1, 1, 4'000);
  // The first overview has already saved through the shared counter; from here it counts only the
  // window under test.
  gemt = 0;

  auto o = std::make_unique<UdlandOversigt>(b(), false);
  // The hook captures this flag by reference, so setting it to true later makes the same window's
  // next save succeed.
  bool plads = false;
  o->GemKundeData = [&] {
    ++gemt;
    return plads;
  };
  ui.queueAnswer(Answer::Yes);
  EXPECT_FALSE(o->Nulstil());
  EXPECT_EQ(gemt, 1) << "the reset was to be saved";
  EXPECT_TRUE(o->Markeret(5, 1)) << "the window keeps its marks";
  ASSERT_NE(b().Kunde.UdlandObj(), nullptr) << "the customer keeps its foreign income";
  EXPECT_EQ(b().Kunde.UdlandObj()->Record().Markering(5, 1), 1);
  // The reset has to be undone entirely when the save fails: marks, foreign-income object and the
  // 4,000 in the field it feeds all have their old values.
  EXPECT_EQ(tax_calc::UdlandMarkering(b()), 1u);
  EXPECT_EQ(b().SkatRec.Beloeb("0281", 1, 1), 4'000);

  // Marked once more and OK: not saved, the window stays, and its close box saves again.
  ASSERT_TRUE(o->Klik(6, 1, true));
  EXPECT_FALSE(o->Ok());
  EXPECT_FALSE(o->Luk());
  // One attempt each from Nulstil, Ok and Luk.
  EXPECT_EQ(gemt, 3);

  plads = true;
  ui.queueAnswer(Answer::Yes);
  EXPECT_TRUE(o->Nulstil());
  EXPECT_EQ(b().Kunde.UdlandObj(), nullptr) << "reset and saved: no foreign income";
  EXPECT_EQ(tax_calc::UdlandMarkering(b()), 0u);
  EXPECT_EQ(b().SkatRec.Beloeb("0281", 1, 1), 0);
  EXPECT_TRUE(o->Luk()) << "nothing more to save";
  // The reset made the fourth save. Luk found nothing left to store and closed without a fifth.
  EXPECT_EQ(gemt, 4);
}

}  // namespace
}  // namespace quarel::tax_forms
