// The quick input on a calculated customer: the main figures taken from the calculation, an entry, the
// way Enter goes, the checks of the fields, and OK without a change putting everything back.

#include "tax_forms/kvik_ind/kvik_ind.h"

#include <gtest/gtest.h>

#include <vector>

#include "customer_data/felt_kode.h"
#include "customer_data/work_areas.h"
#include "integration/program_miljoe.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/tables/calc_params.h"
#include "tax_calc/tables/calc_type.h"

namespace quarel::tax_forms {
namespace {

// The tests call Par() first, because the model takes its figures from the finished calculation in
// b(). Building the model changes b() itself, so Felt() reads the effect of an edit straight from
// the return.
class KvikIndTest : public integration::ProgramMiljoe {
 protected:
  std::string tekster = std::string(QUAREL_RUNTIME_DIR) + "/QuarelRada2014.kto";

  void Par() {
    customer_data::StamdataRecType sd = Enlig();
    sd.SetCivilSt(1);
    // The day number of the birth date goes in the upper 16 bits and 1236 in the lower. The cast
    // to an unsigned type comes before the shift, so a large day number cannot run into a sign
    // bit.
    sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(3, 2, 1962)) << 16) | 1236);
    customer_data::Omraader().stamdata = sd;
    tax_calc::SaetBeregningsParametre(b());
    tax_calc::SaetBeregningstype(b(), tax_calc::Slutskat);
    b().SkatRec.SetBeloeb(customer_data::FeltKode("1201"), 1, 1, 300'000);
    b().SkatRec.SetBeloeb(customer_data::FeltKode("1201"), 2, 1, 200'000);
    // A failed ASSERT leaves only Par(), not the test that called it, so later failures in that
    // test may stem from here.
    ASSERT_TRUE(tax_calc::BeregnSkat(b(), false));
  }
  double Felt(const char* kode, int p, int k) { return b().SkatRec.Beloeb(customer_data::FeltKode(kode), p, k); }
};

TEST_F(KvikIndTest, ANegativePersonalIncomeIsSplitIntoItsOwnField) {
  Par();
  // Set after the calculation, so the model meets a loss without inputs that would produce one.
  // Index 1 is person 1.
  b().PersonGrundlag.PersonligIndkomst[1].P = -5'000;
  KvikIndModel m(b(), 2, {false, false}, tekster);
  EXPECT_TRUE(m.HavdeHovedtal());
  // A negative amount is stored without its sign in 0425 while 0229 becomes 0; the row joins the
  // two again and shows -5,000.
  EXPECT_EQ(Felt("0229", 1, 1), 0);
  EXPECT_EQ(Felt("0425", 1, 1), 5'000);
  EXPECT_EQ(Felt("0425", 1, 2), 5'000);
  EXPECT_EQ(m.Raekker()[0].Vaerdi[0], -5'000);
  // Every other input of the return is gone.
  EXPECT_EQ(Felt("1201", 2, 1), 0);

  int kundeAendringer = 0;
  m.AendretKunde = [&] { ++kundeAendringer; };
  ASSERT_TRUE(m.Rediger(0, 2, -2'000));
  EXPECT_EQ((std::array{Felt("0229", 2, 1), Felt("0425", 2, 1), Felt("0229", 2, 2), Felt("0425", 2, 2)}),
            (std::array{0.0, 2'000.0, 0.0, 2'000.0}));
  EXPECT_EQ(m.Raekker()[0].Vaerdi[1], -2'000);
  EXPECT_EQ(kundeAendringer, 1);
  // The same amount in whole kroner is no change.
  EXPECT_FALSE(m.Rediger(0, 2, -2'000.4));
  EXPECT_TRUE(m.Aendret());
}

TEST_F(KvikIndTest, EnterAfterTheLastInputGoesToTheOtherPerson) {
  Par();
  KvikIndModel m(b(), 2, {false, false}, tekster);
  EXPECT_EQ(m.EnterFra(0, 1).Raekke, 1);
  // Row 2 is the last input, so Enter goes to row 0 of the other person, whichever of the two it
  // starts from. With one person, as in the last model, it stays with person 1.
  const KvikIndModel::Celle c = m.EnterFra(2, 1);
  EXPECT_EQ((std::array{c.Raekke, c.Person}), (std::array{0, 2}));
  const KvikIndModel::Celle tilbage = m.EnterFra(2, 2);
  EXPECT_EQ((std::array{tilbage.Raekke, tilbage.Person}), (std::array{0, 1}));
  KvikIndModel enlig(b(), 1, {false, false}, tekster);
  EXPECT_FALSE(enlig.PersonVist(2));
  EXPECT_EQ(enlig.EnterFra(2, 1).Person, 1);
}

TEST_F(KvikIndTest, ADroppedAmountIsTakenOnlyByAnInputRow) {
  Par();
  KvikIndModel m(b(), 2, {false, false}, tekster);
  // Row 4 takes no input: the drop is refused with a message and the model still counts as
  // unchanged. Row 1 passes the amount on to field 0214.
  EXPECT_FALSE(m.OverfoerBeloeb(4, 1, 1'000));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Beløb kan kun overføres til åbne felter");
  EXPECT_FALSE(m.Aendret());
  ASSERT_TRUE(m.OverfoerBeloeb(1, 2, 7'000));
  EXPECT_EQ(Felt("0214", 2, 1), 7'000);
  EXPECT_EQ(m.Raekker()[1].Vaerdi[1], 7'000);
  EXPECT_TRUE(m.Aendret());
}

TEST_F(KvikIndTest, OkWithoutAChangePutsEverythingBack) {
  Par();
  const auto rec = b().SkatRec.Bytes();
  // The bytes are copied into vectors, so the comparison below is against the state before the
  // model even if the areas are overwritten in place.
  const std::vector<std::uint8_t> skatRec(rec.begin(), rec.end());
  const auto sum = b().Summer.Omraade();
  const std::vector<std::uint8_t> summer(sum.begin(), sum.end());
  const tax_calc::PersonGrundlagRec grundlag = b().PersonGrundlag;
  const tax_calc::BeregnArbejdsRec arbejd = b().Arbejd;

  KvikIndModel m(b(), 2, {false, false}, tekster);
  EXPECT_GT(m.Raekker()[5].Vaerdi[0], 0) << "the bottom tax of the main figures";
  const KvikIndModel::OkSvar svar = m.OK();
  EXPECT_EQ(svar.Resultat, KvikIndModel::Udfald::Gendannet);
  const auto efter = b().SkatRec.Bytes();
  EXPECT_TRUE(std::equal(skatRec.begin(), skatRec.end(), efter.begin()));
  const auto sumEfter = b().Summer.Omraade();
  EXPECT_TRUE(std::equal(summer.begin(), summer.end(), sumEfter.begin()));
  EXPECT_EQ(b().PersonGrundlag, grundlag);
  EXPECT_EQ(b().Arbejd, arbejd);
  int ikkeAktuel = 0;
  m.Afslut([&] { ++ikkeAktuel; });
  EXPECT_EQ(ikkeAktuel, 1);
  // Putting the bytes back does not leave the calculation current: after Afslut the flag is down
  // although no figure was changed.
  EXPECT_FALSE(b().Beregnet);
}

TEST_F(KvikIndTest, ChangedFiguresReplaceTheReturnOnlyWhenTheUserSaysYes) {
  Par();
  KvikIndModel m(b(), 2, {false, false}, tekster);
  ASSERT_TRUE(m.Rediger(1, 1, 10'000));
  ui.queueAnswer(platform::Answer::Cancel);
  // Cancel leaves the edit in place, so the same model can be asked again. The Yes that follows
  // runs SletLinjer once, and 1201 stays cleared.
  EXPECT_EQ(m.OK().Resultat, KvikIndModel::Udfald::Bliv);
  ui.queueAnswer(platform::Answer::Yes);
  int slettet = 0;
  m.SletLinjer = [&] { ++slettet; };
  EXPECT_EQ(m.OK().Resultat, KvikIndModel::Udfald::Behold);
  EXPECT_EQ(slettet, 1);
  EXPECT_EQ(Felt("0214", 1, 1), 10'000);
  EXPECT_EQ(Felt("1201", 1, 1), 0);
}

TEST_F(KvikIndTest, ANegativeDeductionIsCaughtByTheSignCheckOfItsOwnField) {
  Par();
  KvikIndModel m(b(), 2, {false, false}, tekster);
  ASSERT_TRUE(m.Rediger(2, 2, -100));
  // Cancel: back to the deductions of person 2.
  ui.queueAnswer(platform::Answer::Cancel);
  const KvikIndModel::OkSvar svar = m.OK();
  EXPECT_EQ(svar.Resultat, KvikIndModel::Udfald::Bliv);
  ASSERT_TRUE(svar.Til.has_value());
  EXPECT_EQ((std::array{svar.Til->Raekke, svar.Til->Person}), (std::array{2, 2}));
  // Saved anyway, then "Nej" to replacing the return: everything as before.
  ui.queueAnswer(platform::Answer::Yes);
  // The answers are used in the order they are queued: the sign question comes first, then the one
  // about replacing the return.
  ui.queueAnswer(platform::Answer::No);
  EXPECT_EQ(m.OK().Resultat, KvikIndModel::Udfald::Gendannet);
  EXPECT_EQ(Felt("1201", 2, 1), 200'000);
}

}  // namespace
}  // namespace quarel::tax_forms
