// The transfer of the SK value table into a real customer file's tax data, read back by the tax data's own loader.

#include "accounting/shell/overfoersel.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/shared_file.h"

#include "accounting/calc/shared.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

namespace cd = customer_data;
using G = SKGrp;

class Overfoersel : public ::testing::Test {
 protected:
  // The tests start from civil status 1. A test that changes sd_ must hand it to k_ again through
  // SaetStamdata, as the one-person test does.
  Overfoersel() {
    sd_.SetCivilSt(1);
    k_.SaetStamdata(sd_);
    InitSKNumre(sk_);
  }

  // The customer file as the tax module leaves it: amounts typed in fields the accounting module owns and does not
  // own, choices, texts, a tax-card note, a reason and a voluntary payment; edit changes the block before it is saved.
  void SkrivKunde(const std::function<void(cd::TSKundeObj&)>& edit = {}) {
    cd::TPrvdStamdataObj stamdata;
    stamdata.Rec = sd_;
    cd::TPrvdSkatKundeObj blok;
    cd::TSKundeObj& kunde = blok.KundeObj();
    kunde.Nulstil(1, 1, true);
    for (int p = 1; p <= 2; ++p)
      for (int del = 1; del <= 2; ++del) kunde.Nulstil(p, del, false);
    auto rec = std::make_unique<cd::SkatRecType>();
    // Amounts, toggles and texts are set in a tax record taken from the customer and then loaded
    // back into it. The notes, the reason and the voluntary payment are set on the customer
    // afterwards.
    kunde.GemISkattePost(*rec);
    for (int del = 1; del <= 2; ++del) {
      // The transfer must replace 0216, 0214 and 1201, with 0 where the accounts have no amount.
      // It must leave 0226 and 1164 alone.
      rec->SetBeloeb("0216", 1, del, 500);
      rec->SetBeloeb("0226", 1, del, 700);
      rec->SetBeloeb("0214", 1, del, 900);
      rec->SetBeloeb("1201", 2, del, 999);
      rec->SetBeloeb("1164", 1, del, 42);
    }
    // Neither 2 nor 3 is the 1 that the transfer sets, so both persons' toggles show whether it
    // ran.
    rec->SetToggle("2901", 1, 2);
    rec->SetToggle("2901", 2, 3);
    rec->SetTekst("9003", 1, "Tekst til 9003");
    kunde.HentFraSkattePost(*rec);
    kunde.BemObj().GetBemLinje(1, 1).SetValue("Skattekort note");
    kunde.BemObj().GetArbgLinje(2, 1).SetValue("Arbejdsgiver A/S");
    kunde.BegrundObj().GetLinje(1, 1).SetValue("Begrundelse");
    kunde.IndObj().Frivillige().GetSpcFelt(1).SetTotal(123);
    kunde.IndObj().FindFeltAs<cd::TSBoolFeltObj>("2101")->SetValue(1, 0);  // yes, held inverted
    kunde.IndObj().FindFeltAs<cd::TSBoolFeltObj>("2102")->SetValue(1, 0);
    // Runs last, on the filled customer, so an edit can also remove fields that were set above.
    if (edit) edit(kunde);
    // A failed assertion leaves only this function. The calling test goes on, with a file that may
    // be missing or incomplete.
    ASSERT_TRUE(cd::GemStamdata(fil_, stamdata) && cd::GemSkatKundeBlok(fil_, blok));
  }

  // The file's tax data through the tax data's own loader, on work areas of the test's own.
  std::unique_ptr<cd::SkatRecType> LaesIgen(std::unique_ptr<cd::TPrvdSkatKundeObj>* blok = nullptr) {
    auto omr = std::make_unique<cd::Beregningsomraader>();
    // Makes omr the current work areas until the function returns. It is declared after omr so
    // that it lets go of them before they are destroyed.
    const cd::OmraaderIBrug brug(*omr);
    cd::LaesSkatKundeTilSkattePost(fil_, omr->skatRec);
    auto rec = std::make_unique<cd::SkatRecType>(omr->skatRec);
    // The work areas are destroyed on return, so the caller gets copies of both the record and the
    // block.
    if (blok != nullptr) *blok = base::CloneAs(*omr->kundeData);
    return rec;
  }

  // Gives the message of a failed transfer, or an empty text when it went through. Exceptions of
  // other types pass on to the test.
  std::string Fejl(const std::string& fil) {
    try {
      OverfoerTilSkatteberegning(k_, sk_, fil, begr_);
    } catch (const TOverfoerException& e) {
      return e.what();
    }
    return "";
  }

  // The order of the members matters: fil_ is built from dir_, k_ refers to kunde_, and scope_
  // refers to ui_.
  quarel::testing::TempDir dir_;
  std::string fil_ = dir_.file("12345.4D1");
  cd::StamdataRecType sd_;
  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
  SKVaerdiRec sk_{};
  std::array<double, 2> begr_{};
};

TEST_F(Overfoersel, WritesRoundedAmountsClearsTheRestAndKeepsWhatTheTaxModuleOwns) {
  SkrivKunde();
  // SKBeloeb gives a reference into the table, so an amount can be assigned. Halves round away
  // from zero: 1234.5 becomes 1235 and -1234.5 becomes -1235, while 10.4 becomes 10.
  SKBeloeb(sk_, 1, G::PersInd, 202) = 1234.5;
  SKBeloeb(sk_, 2, G::PersInd, 202) = -1234.5;
  SKBeloeb(sk_, 1, G::KapInd, 214) = 10.4;
  // Both 419 and 9419 lead to field 0419. Here, with full liability and begr_ at 0, the 55 is
  // written and the 77 is not.
  SKBeloeb(sk_, 1, G::FraLign, 419) = 55;
  SKBeloeb(sk_, 1, G::FraLign, 9419) = 77;
  SKBeloeb(sk_, 1, G::AktieInd, 624) = 33;  // kept and a target: the amount wins
  SKBeloeb(sk_, 1, G::FraPers, 433) = 99;   // never written
  ASSERT_TRUE(OverfoerTilSkatteberegning(k_, sk_, fil_, begr_));
  // The transfer must not leave its work record behind as the current one. The same is checked
  // after the failures further down.
  EXPECT_EQ(IndRec(), nullptr);

  std::unique_ptr<cd::TPrvdSkatKundeObj> blok;
  const auto rec = LaesIgen(&blok);
  // The table has one amount per person and number, and the transfer writes it to both parts of
  // the field.
  for (int del = 1; del <= 2; ++del) {
    EXPECT_EQ(rec->Beloeb("1201", 1, del), 1235);
    EXPECT_EQ(rec->Beloeb("1201", 2, del), -1235);
    EXPECT_EQ(rec->Beloeb("0214", 1, del), 10);
    EXPECT_EQ(rec->Beloeb("0216", 1, del), 0);
    EXPECT_EQ(rec->Beloeb("0226", 1, del), 700);
    EXPECT_EQ(rec->Beloeb("0419", 1, del), 55);
    EXPECT_EQ(rec->Beloeb("0624", 1, del), 33);
    EXPECT_EQ(rec->Beloeb("0433", 1, del), 0);
    EXPECT_EQ(rec->Beloeb("1164", 1, del), 42);
  }
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(rec->JaNej("2116", p), 1);
    EXPECT_EQ(rec->Toggle("2901", p), 1);
  }
  EXPECT_EQ(rec->Tekst("9003", 1), "Tekst til 9003");
  EXPECT_EQ(blok->PRActive, 1);
  const cd::TSKundeObj& kunde = blok->KundeObj();
  EXPECT_EQ(kunde.BegrundObj().GetLinje(1, 1).GetValue(), "Begrundelse");
  EXPECT_EQ(kunde.IndObj().Frivillige().GetSpcFelt(1).GetTotal(), 123);
  // What the tax module's user typed on the tax card stays.
  EXPECT_EQ(kunde.BemObj().GetBemLinje(1, 1).GetValue(), "Skattekort note");
  EXPECT_EQ(kunde.BemObj().GetArbgLinje(2, 1).GetValue(), "Arbejdsgiver A/S");
  EXPECT_EQ(kunde.IndObj().FindFeltAs<cd::TSBoolFeltObj>("2101")->GetValue(1), 0);
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(Overfoersel, KeptFieldsGoBackByCodeWhenTheReturnLacksOne) {
  SkrivKunde([](cd::TSKundeObj& kunde) {
    // Taking 2101 out of the list moves the fields after it one place. Values put back by position
    // would then land in the wrong field, so they must be matched by code.
    base::TObjList& felter = kunde.IndObj().Felter();
    for (std::int32_t i = 0; i < felter.Count(); ++i)
      if (&felter.ItemAs<cd::TSFeltObj>(i) == kunde.FindFelt("2101")) {
        felter.Delete(i);
        // The positions have shifted after the deletion, so the loop must not go on with the old
        // index.
        break;
      }
  });
  ASSERT_TRUE(OverfoerTilSkatteberegning(k_, sk_, fil_, begr_));
  std::unique_ptr<cd::TPrvdSkatKundeObj> blok;
  const auto rec = LaesIgen(&blok);
  EXPECT_EQ(blok->KundeObj().IndObj().FindFeltAs<cd::TSBoolFeltObj>("2102")->GetValue(1), 0);
  EXPECT_EQ(rec->Beloeb("0226", 1, 1), 700);
  EXPECT_EQ(rec->Toggle("2901", 2), 1);
}

TEST_F(Overfoersel, OnePersonAndLimitedLiability) {
  sd_.SetCivilSt(2);
  sd_.SetFBegrSkpl(true);
  k_.SaetStamdata(sd_);
  SkrivKunde();
  // Person 2 gets an income that would end in field 1201. With civil status 2 it must not be
  // transferred.
  auto l = std::make_unique<TLonIndkObj>();
  l->SkNr = 202;
  l->SetIndkomst(1, 5000);
  TilfoejPost(*kunde_.GetPerson(2).LonIndkList, std::move(l));
  // Fills sk_ and begr_ from the customer, so the amounts this test sets itself have to come after
  // it.
  BeregnSKVaerdier(k_, sk_, begr_);
  SKBeloeb(sk_, 1, G::FraLign, 419) = 55;
  SKBeloeb(sk_, 1, G::FraLign, 9419) = 77;
  begr_ = {100, 0};
  ASSERT_TRUE(OverfoerTilSkatteberegning(k_, sk_, fil_, begr_));
  const auto rec = LaesIgen();
  // With limited liability and 100 in begr_ for person 1, field 0419 takes the 77 from 9419
  // instead of the 55 from 419.
  EXPECT_EQ(rec->Beloeb("0419", 1, 1), 77);
  // The 999 that SkrivKunde stored for person 2 is cleared as well, so no old amount remains.
  EXPECT_EQ(rec->Beloeb("1201", 2, 1), 0);
  EXPECT_EQ(rec->Beloeb("1201", 2, 2), 0);
  EXPECT_EQ(rec->JaNej("2116", 2), 1);
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].text,
            "Ved begrænset skattepligt skal Felt 559, Udbytte af danske aktier\r\n"
            "udfyldes i Skattemodulets skærmbillede Begrænset skattepligt.");
}

TEST_F(Overfoersel, FailuresRaiseAndLeaveTheFileAsItWas) {
  // A blank file name and a file that does not exist give different messages, and the failed call
  // must not create the file.
  EXPECT_EQ(Fejl("  "), "Det er ikke muligt at læse data fra Skattemodulet");
  EXPECT_EQ(Fejl(fil_), "Fatal fejl:  Kunde = NIL under overførsel til beregning!");
  EXPECT_FALSE(base::FileExistsAny(fil_));
  EXPECT_EQ(IndRec(), nullptr);

  SkrivKunde();
  const std::string foer = quarel::testing::readFileBytes(fil_);
  // A number with no target stops the transfer, and the message names the group and the number.
  // The bytes are compared because nothing may be written before the whole table has been
  // accepted.
  sk_.Slot(1, 1).SkNr = 999;
  EXPECT_EQ(Fejl(fil_), "PersInd: SK-nummer ikke fundet: 999");
  EXPECT_EQ(quarel::testing::readFileBytes(fil_), foer);
  EXPECT_EQ(IndRec(), nullptr);
}

TEST_F(Overfoersel, LinkFlagsComeFromTheTaxData) {
  k_.Globals.KundeFilNavn = fil_;
  // Both flags start as true, so the false below shows that they are reset when the file does not
  // exist yet.
  k_.KundeHarVirk = k_.KundeHarVaerdipapir = true;
  HentSkattepligtStatus(k_);
  EXPECT_FALSE(k_.KundeHarVirk || k_.KundeHarVaerdipapir);

  cd::TPrvdSkatKundeObj blok;
  // The two flags sit at different levels: VirkActive in the customer, AnlaegActive in the block
  // around it.
  blok.KundeObj().VirkActive = 1;
  blok.AnlaegActive = 1;
  ASSERT_TRUE(cd::GemSkatKundeBlok(fil_, blok));
  HentSkattepligtStatus(k_);
  EXPECT_TRUE(k_.KundeHarVirk);
  EXPECT_TRUE(k_.KundeHarVaerdipapir);
  k_.Globals.KundeFilNavn.clear();
}

}  // namespace
}  // namespace quarel::accounting
