// The SK-number schema, the income area and the deduction area.

#include "accounting/calc/income.h"

#include <gtest/gtest.h>

#include "accounting/calc/deductions.h"
#include "accounting/calc/schema.h"
#include "accounting/calc/shared.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

// Positions count from 1 and 0 means not found. Group 200 answers membership through SKNrIGruppe,
// yet gives position 0 for a number.
TEST(Schema, GroupsTextsAndSlipPoints) {
  EXPECT_EQ(FindSKNrIndex(1, 363), 25);
  EXPECT_EQ(FindSKNrIndex(1, 364), 0);
  EXPECT_EQ(FindSKNrIndex(206, 272), 1);
  EXPECT_EQ(FindSKNrIndex(206, 508), 3);
  EXPECT_EQ(FindSKNrIndex(12, 3490), 18);
  EXPECT_EQ(FindSKNrIndex(200, 207),
            0);  // a membership list, not a position list
  EXPECT_FALSE(SKNrIGruppe(204, 233));
  EXPECT_TRUE(SKNrIGruppe(200, 210));
  EXPECT_TRUE(SKNrIGruppe(209, 698));
  EXPECT_TRUE(ErSaerligFradragSkNr(459));
  EXPECT_FALSE(ErSaerligFradragSkNr(437));

  const TSkemaS10Obj schema;
  EXPECT_EQ(schema.HentTekst(202, true), "Lønindkomst, bestyrelseshonorar, fri telefon, fri bil mv.");
  const std::string full = schema.HentTekst(202, false);
  // Searching backwards from position 0 can only match at the start, so this tests that the text
  // begins with the slip point and the SK text.
  EXPECT_EQ(full.rfind("13: Lønindkomst, bestyrelseshonorar, fri telefon, fri bil mv.", 0), 0u);
  // 100 characters: "ø" takes two bytes.
  EXPECT_EQ(full.size(), 101u);
  EXPECT_EQ(full.back(), ' ');
  EXPECT_EQ(schema.HentTekst(999, true), "");
  EXPECT_EQ(schema.HentTekst(364, true), "Restskat for 2012");
  EXPECT_EQ(schema.HentTekst(229, true),
            "Gruppelivsforsikring via fagforeningen, legater og bestemte "
            "personalegoder");

  // The flag picks one of two point tables: point 50 is SK 229 in one and 210 in the other, where
  // 229 sits at point 53. An unknown point gives 0.
  EXPECT_EQ(TOplSedObj(false).HentSkNr(50), 229);
  EXPECT_EQ(TOplSedObj(true).HentSkNr(50), 210);
  EXPECT_EQ(TOplSedObj(true).HentSkNr(53), 229);
  EXPECT_EQ(TOplSedObj(false).HentType(69), 3);
  EXPECT_EQ(TOplSedObj(false).HentSkNr(99), 0);
  EXPECT_EQ(HentOplSedPktNr(144), 6);
  EXPECT_EQ(HentOplSedPktNr(17), 0);
  EXPECT_EQ(HentOplSedPktNr(0), 17);
}

class Omraade : public ::testing::Test {
 protected:
  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};

  TPersonObj& P1() { return kunde_.GetPerson(1); }
  TLonIndkObj& Loen(int skNr, double indkomst, double aSkat = 0, double am = 0) {
    auto l = std::make_unique<TLonIndkObj>();
    l->SkNr = static_cast<std::uint16_t>(skNr);
    l->SetIndkomst(1, indkomst);
    l->SetASkat(1, aSkat);
    l->SetAMBidrag(1, am);
    // The returned reference lets a test read the same line again after a check or lock question
    // has changed it in the list.
    return TilfoejPost(*P1().LonIndkList, std::move(l));
  }
  TFradrObj& Fradrag(base::TObjList& list, int skNr, double thisYear, double lastYear = 0) {
    auto l = std::make_unique<TFradrObj>();
    l->SkNr = static_cast<std::uint16_t>(skNr);
    l->SetIndkomst(1, thisYear);
    l->SetIndkomst(2, lastYear);
    return TilfoejPost(list, std::move(l));
  }
  // The texts come in the order shown, so comparing the whole vector also checks the sequence and
  // that nothing else was reported.
  std::vector<std::string> Tekster() const {
    std::vector<std::string> t;
    for (const auto& s : ui_.shown) t.push_back(s.text);
    return t;
  }
};

// The two lines of SK 202 merge into one row: 100000 + 50000 = 150000 in income, 8000 + 4000 =
// 12000 in AM contribution and 30000 + 15000 = 45000 in A-tax. SK 999 belongs to no row and
// disappears without a message.
TEST_F(Omraade, SalaryLinesAddUpPerSkNumberAndUnknownNumbersAreLeftOut) {
  Loen(202, 100000, 30000, 8000);
  Loen(999, 5000);
  Loen(202, 50000, 15000, 4000);
  Loen(317, 20000, 6000);
  BeregnSumLonIndk(k_, 1);
  const TSumLonIndkObj& s = k_.Sum.SumLonIndk;
  ASSERT_EQ(s.Count(),
            3);  // row 0 and the two SK numbers, in the order of the group
  EXPECT_EQ(s.GetSkNr(1), 202);
  EXPECT_EQ(s.GetTekst(1), "Lønindkomst, bestyrelseshonorar, fri telefon, fri bil mv.");
  EXPECT_EQ(s.GetBeloeb1(1), 150000);
  EXPECT_EQ(s.GetBeloeb2(1), 12000);
  EXPECT_EQ(s.GetBeloeb3(1), 45000);
  EXPECT_EQ(s.GetSkNr(2), 317);
  EXPECT_EQ(s.GetBeloeb3(2), 6000);
}

TEST_F(Omraade, Sk475WithoutLimitedLiabilityIsClearedFromTheWindowAndOnlyReportedAfterAnImport) {
  TLonIndkObj& l = Loen(475, 10000, 3000, 800);
  l.SetSPBidrag(1, 100);
  // With true as the last argument the line is only reported, with a longer text telling the user
  // what to do, and its amounts stay.
  KontrollerLonSkNr(k_, 1, true);
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].kind, platform::MessageKind::Information);
  EXPECT_EQ(ui_.shown[0].text,
            "SK-nr. 475 må kun bruges ved begrænset skattepligt.\r\n"
            "Vælg begrænset skattepligt i kundestamdata i Skattemodulet\r\n"
            "eller fjern linjen i skærmbilledet personlig indkomst.");
  EXPECT_EQ(l.GetIndkomst(1), 10000);

  // With false the same line is reported briefly and all four of this year's amounts are set to 0,
  // which is why the next check finds nothing in it.
  KontrollerLonSkNr(k_, 1, false);
  ASSERT_EQ(ui_.shown.size(), 2u);
  EXPECT_EQ(ui_.shown[1].text, "SK-nr. 475 må kun bruges ved begrænset skattepligt.");
  EXPECT_EQ(l.GetIndkomst(1) + l.GetASkat(1) + l.GetAMBidrag(1) + l.GetSPBidrag(1), 0);

  // A line without this year's amounts passes, also a researcher's salary with last year's only.
  Loen(334, 0).SetIndkomst(2, 5000);
  KontrollerLonSkNr(k_, 1, false);
  EXPECT_EQ(ui_.shown.size(), 2u);
}

// The sign is checked in both years: SK 311 is reported for last year's -3 alone, while SK 317 may
// hold -500. Two offending lines give two equal messages.
TEST_F(Omraade, NegativeAmountsAreAllowedOnSk317Only) {
  Loen(202, -1);
  Loen(317, -500);
  Loen(311, 0).SetIndkomst(2, -3);
  KontrollerNegativLonIndkomst(k_, 1, false);
  EXPECT_EQ(Tekster(), (std::vector<std::string>{"Negative tal er kun tilladt ved SK-nr. 317.",
                                                 "Negative tal er kun tilladt ved SK-nr. 317."}));
}

TEST_F(Omraade, SeafarersSk274WarnsAtEverySummationAndAddsNothing) {
  auto so = std::make_unique<TSoIndkObj>();
  so->SkNr = 274;
  so->SetIndkomst(1, 9000);
  TilfoejPost(*P1().SoIndkList, std::move(so));
  BeregnSumSoIndk(k_, 1);
  BeregnSumSoIndk(k_, 1);
  ASSERT_EQ(ui_.shown.size(), 2u);
  EXPECT_EQ(ui_.shown[0].kind, platform::MessageKind::Warning);
  EXPECT_EQ(ui_.shown[0].text.substr(0, 21), "Sømandsindkomst:\r\n\r\n");
  // At most row 0 may be left, so the 9000 has not produced a row of its own.
  EXPECT_LE(k_.Sum.SumSoIndk.Count(), 1);
}

TEST_F(Omraade, BonusesByTypeAndTheBackShiftedPartCappedAtTheAmount) {
  // Each pension is a tenth of the amount, so type 2 sums to 2000 + 500 = 2500 with 250 in
  // pension, and row 0 holds the total of 3800 for all types.
  for (const auto& [type, amount] : {std::pair{1, 1000.0}, {2, 2000.0}, {2, 500.0}, {3, 300.0}}) {
    auto j = std::make_unique<TJubiIndkObj>();
    j->FType = static_cast<std::uint8_t>(type);
    j->SetIndkomst(1, amount);
    j->SetPension(1, amount / 10);
    TilfoejPost(*P1().JubiIndkListe, std::move(j));
  }
  BeregnSumJubiIndk(k_, 1);
  EXPECT_EQ(k_.Sum.SumJubiIndk.GetTekst(2), "Nye regler");
  EXPECT_EQ(k_.Sum.SumJubiIndk.GetBeloeb(0, 0), 3800);
  EXPECT_EQ(k_.Sum.SumJubiIndk.GetBeloeb(2, 0), 2500);
  EXPECT_EQ(k_.Sum.SumJubiIndk.GetBeloeb(2, 1), 250);

  Loen(202, 40000);
  // The braces set the entries to zero; only the two back-shifted parts that the test needs are
  // then filled in.
  ForskudtIndkRec rec{};
  rec[0].Forskudt = 50000;
  rec[3].Forskudt = 1000;
  // The record is both input and output. Entry 0 gets the salary of 40000 and its part is lowered
  // from 50000 to 40000, leaving 0. Entry 3 gets the type 2 bonuses of 2500, and 2500 - 1000
  // leaves 1500.
  BeregnForskudtIndkomst(k_, 1, rec);
  EXPECT_EQ(rec[0].Beloeb, 40000);
  EXPECT_EQ(rec[0].Forskudt, 40000);
  EXPECT_EQ(rec[0].Rest, 0);
  EXPECT_EQ(rec[3].Beloeb, 2500);
  EXPECT_EQ(rec[3].Rest, 1500);
}

TEST_F(Omraade, LockedCellsClearWhatTheCalculationFills) {
  TLonIndkObj& b = Loen(210, 100, 20, 8);
  b.SetASkat(2, 5);
  // The question changes data: when the cell is locked, the A-tax of both years is cleared at the
  // same time, so asking must come before the amounts are read.
  EXPECT_TRUE(ErLonASkatLaast(k_, 1, 1));
  EXPECT_EQ(b.GetASkat(1) + b.GetASkat(2), 0);
  EXPECT_TRUE(ErLonAMBidragLaast(k_, 1, 1));
  EXPECT_EQ(b.GetAMBidrag(1), 0);
  Loen(202, 100, 20, 8);
  EXPECT_FALSE(ErLonASkatLaast(k_, 1, 2));
  EXPECT_FALSE(ErLonASkatLaast(k_, 1, 3));
  EXPECT_TRUE(ErLonSPBidragLaast(k_, 1, 99));
  EXPECT_FALSE(ErLonSkNr317(k_, 1, 99));
}

// The check must run before the summation here. It sets the 1200 on SK 9419 to 0, so the table
// ends with row 0 and SK 458 only, where 1000 + 500 = 1500.
TEST_F(Omraade, DeductionChecksClearWithTheirMessagesAndTheSumsKeepTheGroupsOrder) {
  Fradrag(*P1().LignFradrList, 9419, 1200);
  Fradrag(*P1().LignFradrList, 458, 1000);
  Fradrag(*P1().LignFradrList, 458, 500, 700);
  Fradrag(*P1().LignFradrList, 1439, 800);
  KontrollerLignFradragSkNr(k_, 1);
  EXPECT_EQ(Tekster(), (std::vector<std::string>{"SK-nr. 9419 må kun bruges ved begrænset "
                                                 "skattepligt.\r\nBenyt 419 i stedet."}));
  EXPECT_EQ(P1().LignFradrList->ItemAs<TFradrObj>(1).GetIndkomst(1), 0);

  BeregnSumLignFradrag(k_, 1);
  BeregnSumLignFradrag(k_, 1);
  // SK 1439 warns at every summation and is not summed.
  ASSERT_EQ(ui_.shown.size(), 3u);
  EXPECT_EQ(ui_.shown[1].kind, platform::MessageKind::Warning);
  EXPECT_EQ(ui_.shown[1].text,
            "Ligningsmæssige fradrag:\r\n\r\nDer er fundet fradrag med SK-nr. "
            "1439.\r\n"
            "Dette SK-nr. skal erstattes med nummer 458,\r\nfør der kan "
            "foretages en korrekt skatteberegning.");
  const TSumFradrObj& s = k_.Sum.SumLignFradrag;
  ASSERT_EQ(s.Count(), 2);
  EXPECT_EQ(s.GetSkNr(1), 458);
  EXPECT_EQ(s.GetBeloeb1(1), 1500);
  EXPECT_EQ(s.GetTekst(1), "Fagligt kontingent, højst 3.000 kr.");
  // The entries of this result start at 0, without the extra first row of the sum table, and
  // Beloeb[1] is last year's amount, here the 700 of the second line.
  EXPECT_EQ(SummerLignFradragPrSkNr(k_, 1, 2)[0].Beloeb[1], 700);

  // With limited liability SK 9419 stays; SK 426 of 0 gives no message.
  customer_data::StamdataRecType sd;
  sd.SetFBegrSkpl(true);
  k_.SaetStamdata(sd);
  // A new line is needed because the check above emptied the first one, and an empty line could
  // not show that the amount is kept.
  TFradrObj& ny = Fradrag(*P1().LignFradrList, 9419, 1200);
  Fradrag(*P1().PersFradrList, 426, 0);
  // The three earlier messages are dropped so that the list shows only what the two checks report.
  // SK 1439 is still among the deductions but stays silent, since the summation and not the check
  // warns about it.
  ui_.shown.clear();
  KontrollerLignFradragSkNr(k_, 1);
  KontrollerPersFradragSkNr(k_, 1);
  EXPECT_TRUE(ui_.shown.empty());
  EXPECT_EQ(ny.GetIndkomst(1), 1200);
}

TEST_F(Omraade, OldDeductionNumbersWarnWhatReplacesThem) {
  Fradrag(*P1().PersFradrList, 344, 100);
  Fradrag(*P1().LignFradrList, 3439, 100);
  Fradrag(*P1().PersFradrList, 459, 100);
  // The sums come first because the check clears SK 459; with the order reversed its 100 would be
  // gone before it was summed.
  BeregnSumPersFradrag(k_, 1);
  BeregnSumLignFradrag(k_, 1);
  KontrollerPersFradragSkNr(k_, 1);
  EXPECT_EQ(Tekster(), (std::vector<std::string>{
                           "Fradrag personlig indkomst:\r\n\r\nDer er fundet fradrag med SK-nr. 344.\r\n"
                           "Dette SK-nr. skal erstattes med numrene 546 og 547,\r\n"
                           "før der kan foretages en korrekt skatteberegning.",
                           "Ligningsmæssige fradrag:\r\n\r\nDer er fundet fradrag med SK-nr. 3439.\r\n"
                           "Dette SK-nr. skal erstattes med nummer 439,\r\n"
                           "før der kan foretages en korrekt skatteberegning.",
                           "SK-nr. 459 må kun bruges ved begrænset skattepligt."}));
  // Neither old number is summed; 459 was, before the check cleared it.
  EXPECT_EQ(k_.Sum.SumPersFradrag.Count(), 2);
  EXPECT_EQ(k_.Sum.SumLignFradrag.Count(), 1);
}

TEST_F(Omraade, AResearchersBonusWithoutTheSchemeIsClearedAndReportedOnlyWithAmounts) {
  for (const double amount : {0.0, 700.0}) {
    auto j = std::make_unique<TJubiIndkObj>();
    j->FType = 3;
    j->SetIndkomst(1, amount);
    j->SetTing(1, 5);
    TilfoejPost(*P1().JubiIndkListe, std::move(j));
  }
  KontrollerJubiType3(k_, 1);
  EXPECT_EQ(Tekster(), (std::vector<std::string>{"Type 3 må kun bruges ved forskerordningen."}));
  EXPECT_EQ(P1().JubiIndkListe->ItemAs<TJubiIndkObj>(2).GetIndkomst(1), 0);
  EXPECT_TRUE(ErJubiTingLaast(k_, 1, 1));
  EXPECT_EQ(P1().JubiIndkListe->ItemAs<TJubiIndkObj>(1).GetTing(1), 0);
}

TEST_F(Omraade, DeductionLocksAndAnEmptyTable) {
  TFradrObj& f = Fradrag(*P1().LignFradrList, 497, 100, 200);
  // Only last year's cell is locked for SK 497, so the 200 is cleared and this year's 100 remains.
  EXPECT_TRUE(ErLignFradragSidsteAarLaast(k_, 1, 1));
  EXPECT_EQ(f.GetIndkomst(2), 0);
  EXPECT_EQ(f.GetIndkomst(1), 100);
  // A line number past the end counts as not locked here.
  EXPECT_FALSE(ErLignFradragSidsteAarLaast(k_, 1, 2));
  TFradrObj& p = Fradrag(*P1().PersFradrList, 433, 100);
  EXPECT_TRUE(ErPersFradragLaast(k_, 1, 1));
  EXPECT_EQ(p.GetIndkomst(1), 0);
  // The only line was emptied by the lock question above, so no row is made for it and the table
  // consists of row 0 with the amount 0.
  BeregnSumPersFradrag(k_, 1);
  EXPECT_EQ(k_.Sum.SumPersFradrag.Count(), 1);
  EXPECT_EQ(k_.Sum.SumPersFradrag.GetBeloeb1(0), 0);
}

}  // namespace
}  // namespace quarel::accounting
