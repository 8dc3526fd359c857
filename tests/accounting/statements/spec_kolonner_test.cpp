// The column notes: bank accounts in deposit and debt blocks, mortgages, the deferred tax with its reconciliation
// on the closing equity, assets and property letting.

#include <gtest/gtest.h>

#include "accounting/asset_items.h"
#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/loan_items.h"
#include "accounting/property_items.h"
#include "accounting/statements/spec_kolonner.h"
#include "accounting/year_figures.h"
#include "stmt_fixture.h"

namespace quarel::accounting {
namespace {

using testutil::BodyRows;
using testutil::CellsOf;
using Rows = std::vector<std::string>;

// The tests put accounts, mortgages, provisions, assets and properties into a customer's lists,
// fill a column note from them and compare the rows it wrote. A row is read back as text joined by
// '|', with the name of its section definition first, so cutting at the first bar gives the
// sequence of row kinds. The fixture keeps the customer, the statement tree and the result of the
// last fill. Items must be in the lists before the note is filled.
std::vector<std::string> Names(const Rows& rows) {
  std::vector<std::string> n;
  for (const auto& r : rows) n.push_back(r.substr(0, r.find('|')));
  return n;
}

// Fixture for the column notes. The customer is set up before the statement tree is bound and its
// codes are filled. The notes get only a raw pointer to root_, so the fixture has to outlive their
// use of it.
class KolonneNote : public testutil::StmtTest {
 protected:
  KolonneNote() {
    SetBool("SpecMaksimerTekst", false);
    Kunde(true);
    root_ = BoundRoot();
    root_->FillCodes(0);
  }
  // Fills the note for one person, or for the whole customer when person is 0. The outcome of Fill
  // goes to filled_ because the rows are the return value; a test that expects no note must check
  // filled_. Number 4 comes back as the first cell of the SpecOverskrift row.
  template <class Note>
  Rows FillNote(Note& note, int person = 0) {
    note.Root = root_.get();
    note.Person = static_cast<std::uint8_t>(person);
    note.Number = 4;
    filled_ = note.Fill(node_);
    return BodyRows(*note.Writer);
  }
  // Adds an account that belongs wholly to person one and returns a reference to the item, which
  // the list now owns. A positive balance is a deposit and a negative one a debt.
  TBankMlmObj& Konto(const std::string& text, int reg, const std::string& nr, double primo, double ultimo) {
    auto b = std::make_unique<TBankMlmObj>();
    b->Tekst = text;
    b->Andel1 = 100;
    b->RegNr = reg;
    b->KontoNr = nr;
    // Index 2 holds the opening balance and index 1 the closing one.
    b->SetFormue(2, primo);
    b->SetFormue(1, ultimo);
    return TilfoejPost(*kunde_.BankMlmListe, std::move(b));
  }
  std::unique_ptr<TRootNodeObj> root_;
  // A bare node is enough for most notes here, as their figures come from the customer's lists and
  // not from the node.
  TBaseNodeObj node_;
  bool filled_ = false;
};

TEST_F(KolonneNote, RegistrationAndAccountNumber) {
  EXPECT_EQ(RegKontoTekst(1234, "5678"), "1234-5678");
  EXPECT_EQ(RegKontoTekst(0, "5678"), "5678");
}

TEST_F(KolonneNote, DepositOrDebtByBalancesThenInterest) {
  // The columns are opening balance, closing balance, interest income, interest expense and the
  // expected answer. Interest counts only when both balances are 0: 100 against 100 is still a
  // deposit, 50 against 100 is a debt, and with no figures at all the account counts as a debt.
  const std::tuple<double, double, double, double, bool> cases[] = {
      {0, 500, 0, 0, true}, {0, -500, 0, 0, false}, {800, 0, 0, 0, true},   {-800, 0, 0, 0, false},
      {0, 0, 100, 0, true}, {0, 0, 100, 100, true}, {0, 0, 50, 100, false}, {0, 0, 0, 0, false}};
  for (const auto& [p, u, ri, ru, d] : cases) EXPECT_EQ(ErBankIndestaaende(p, u, ri, ru), d) << p << u << ri << ru;
}

TEST_F(KolonneNote, DepositsAndDebtsGiveTwoBlocksAndANetTotal) {
  Konto("Lønkonto", 1234, "5678", 10000, 25000);
  Konto("Kassekredit", 0, "99887766", -40000, -30000);
  TBankSpecObj note(true, kontekst_.get());
  const Rows rows = FillNote(note);
  ASSERT_TRUE(filled_);
  // Both blocks have a heading, column titles and a subtotal of their own; a third heading then
  // introduces the common total.
  EXPECT_EQ(Names(rows),
            (std::vector<std::string>{"SpecOverskrift", "BankHeader1", "BankLine", "BankMellemsum", "SpecOverskrift",
                                      "BankHeader1", "BankLine", "BankMellemsum", "SpecOverskrift", "BankTotal"}));
  EXPECT_EQ(rows[0], "SpecOverskrift|4|Bankmellemværender");
  EXPECT_EQ(rows[1], "BankHeader1|||Reg.nr._Kontonr.|Indestående primo|Indestående ultimo|Renteindtægt|Renteudgift");
  EXPECT_EQ(rows[2], "BankLine||Lønkonto|1234-5678|10.000|25.000|0|0");
  EXPECT_EQ(rows[5], "BankHeader1|||Reg.nr._Kontonr.|Gæld primo|Gæld ultimo|Renteindtægt|Renteudgift");
  EXPECT_EQ(rows[6], "BankLine||Kassekredit|99887766|40.000|30.000|0|0");   // debt shown positive
  // Opening 10,000 - 40,000 = -30,000 and closing 25,000 - 30,000 = -5,000. The total keeps its
  // sign, unlike the debt lines above.
  EXPECT_EQ(rows[9], "BankTotal||Bankmellemværender||-30.000|-5.000|0|0");  // the net of both
}

TEST_F(KolonneNote, OnlyDepositsEndInOneTotalUnderTheDepositLinesText) {
  // Both balances are 0, so the interest income of 100 against no expense is what makes this
  // account a deposit.
  Konto("Opsparing", 0, "1111", 0, 0).BankRntObj->SetIndtaegt(1, 100);
  auto& b = *ItemAt<TBankMlmObj>(kunde_.BankMlmListe.get(), 1);
  b.RenteSpecBool = 1;
  TBankSpecObj note(false, kontekst_.get());
  const Rows rows = FillNote(note);
  // With a single block there is no subtotal and no third heading; BankTotal closes the block
  // directly.
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"SpecOverskrift", "BankHeader1", "BankLine", "BankTotal"}));
  EXPECT_EQ(rows[0], "SpecOverskrift|4|Bankindestående");
  EXPECT_EQ(rows[2], "BankLine||Opsparing|1111|0|0|100|0");
}

TEST_F(KolonneNote, NoZeroDecidesOverAnAccountOfZeros) {
  Konto("Nul", 0, "1", 0, 0);
  // With NoZero on, an account of zeros gives no rows at all, not even a heading, and Fill reports
  // false.
  SetBool("NoZero", true);
  TBankSpecObj none(false, kontekst_.get());
  EXPECT_TRUE(FillNote(none).empty());
  EXPECT_FALSE(filled_);
  SetBool("NoZero", false);
  TBankSpecObj debt(false, kontekst_.get());
  const Rows rows = FillNote(debt);
  ASSERT_TRUE(filled_);
  EXPECT_EQ(rows[0], "SpecOverskrift|4|Bankgæld");  // zeros count as a debt
  EXPECT_EQ(rows[2], "BankLine||Nul|1|0|0|0|0");
}

TEST_F(KolonneNote, ABankAccountOfPersonOneIsNotPersonTwos) {
  Konto("Annes konto", 0, "2", 100, 200);
  TBankSpecObj p2(false, kontekst_.get());
  // Andel1 is person one's percentage; at 100 nothing is left for person two.
  FillNote(p2, 2);
  EXPECT_FALSE(filled_);
  TBankSpecObj p1(false, kontekst_.get());
  FillNote(p1, 1);
  EXPECT_TRUE(filled_);
}

TEST_F(KolonneNote, AMortgageAtItsRateShowsTheRatePartAndItsInterestAsExpense) {
  auto p = std::make_unique<TPrioritetObj>();
  p->Tekst = "Realkredit Danmark";
  p->Andel1 = 60;
  p->KursSpecBool = 1;
  // A marker value: with KursSpecBool set, the line must show the figures of KursObj, and -999
  // must not turn up in it.
  p->SetFormue(1, -999);
  p->KursObj->SetRestGaeld(2, 500000);
  p->KursObj->SetRestGaeld(1, 480000);
  p->KursObj->SetKursValue(1, 470000);
  p->SetRente(1, 5000);
  TilfoejPost(*kunde_.PrioritetsListe, std::move(p));
  TPrioSpecObj note(false, kontekst_.get());
  const Rows rows = FillNote(note, 1);
  ASSERT_TRUE(filled_);
  EXPECT_EQ(rows[1], "PrioHeader1|||Nominel_primo|Nominel_ultimo|Kurs-_værdi|Rente-_udgift|Kurstabs-_fradrag");
  // Person one has 60 percent: 500,000 gives 300,000, 480,000 gives 288,000 and 470,000 gives
  // 282,000. The interest of 5,000 gives 3,000 and is written with a minus as an expense.
  EXPECT_EQ(CellsOf(*note.Writer, "PrioLine"),
            (std::vector<std::string>{"", "Realkredit Danmark", "300.000", "288.000", "282.000", "-3.000", "0"}));
}

TEST_F(KolonneNote, DeferredTaxReconcilesOnlyTheClosingEquity) {
  auto r = std::make_unique<THenlaeggelseObj>();
  r->Tekst = "Opsparet overskud";
  r->Andel1 = 100;
  // PrincipVuSkat decides whether a provision is listed: 2 brings this one in, while the one below
  // with 1 is left out although it has a tax amount.
  r->PrincipVuSkat = 2;
  r->SetTal(1, THenlaeggelseObj::kHenlag, 681818);
  r->SetTal(1, THenlaeggelseObj::kUdsSkatPct, 22);
  // The amount agrees with the rate: 22 percent of 681,818 is 150,000 when rounded.
  r->SetTal(1, THenlaeggelseObj::kUdsSkat, 150000);
  kunde_.HenlagtListe->Add(std::move(r));
  auto skipped = std::make_unique<THenlaeggelseObj>();
  skipped->Tekst = "Uden udskudt skat";
  skipped->Andel1 = 100;
  skipped->PrincipVuSkat = 1;
  skipped->SetTal(1, THenlaeggelseObj::kUdsSkat, 9999);
  kunde_.HenlagtListe->Add(std::move(skipped));
  root_->CapitalExplanation->FindNode(4).SetBeloeb(1, 1000000);

  TUdskudtSpecObj onProvisions(false, kontekst_.get());
  // Filled on the bare node, the note ends with its total and has no reconciliation rows.
  const Rows plain = FillNote(onProvisions);
  ASSERT_TRUE(filled_);
  EXPECT_EQ(Names(plain),
            (std::vector<std::string>{"SpecOverskrift", "UdskudtHeader1", "UdskudtLine", "UdskudtTotal"}));
  const auto line = CellsOf(*onProvisions.Writer, "UdskudtLine");
  EXPECT_EQ(line[1], "Opsparet overskud");
  EXPECT_EQ(line[2], "681.818");
  EXPECT_EQ(line[3], "22,00");
  EXPECT_EQ(line[5], "150.000");
  EXPECT_EQ(CellsOf(*onProvisions.Writer, "UdskudtTotal")[3], "");

  TUdskudtSpecObj onEquity(false, kontekst_.get());
  TBaseNodeObj& equity = root_->CapitalExplanation->FindNode(4);
  equity.SetUserText(0, "Egenkapital i alt");  // the standard caption decides
  // FillNote is not used here because it passes node_; the reconciliation appears only when Fill
  // gets the closing equity node itself.
  onEquity.Root = root_.get();
  onEquity.Number = 5;
  ASSERT_TRUE(onEquity.Fill(equity));
  EXPECT_EQ(CellsOf(*onEquity.Writer, "UdskudtEnkelt", 0),
            (std::vector<std::string>{"", "Egenkapital ifølge kapitalforklaring", "1.000.000", "", "", "",
                                      print::kEmptyCellText}));
  // The last argument picks among rows with the same definition, so 1 is the second UdskudtEnkelt
  // row.
  EXPECT_EQ(CellsOf(*onEquity.Writer, "UdskudtEnkelt", 1),
            (std::vector<std::string>{"", "Udskudt skat", "-150.000", "", "", "", print::kEmptyCellText}));
  // 1,000,000 less the deferred tax of 150,000 leaves 850,000.
  EXPECT_EQ(CellsOf(*onEquity.Writer, "UdskudtEnkeltTotal"),
            (std::vector<std::string>{"", "Beskattet egenkapital", "850.000", "", "", "", print::kEmptyCellText}));
}

TEST_F(KolonneNote, AnAssetsMovementsAndGains) {
  auto a = std::make_unique<TAktivObj>();
  a->Tekst = "Bil";
  a->Andel1 = 100;
  a->SetTilAfgang(1, 50000);
  a->SetTotalSalg(1, 20000);
  a->SetSKGevTab(1, 5000);
  a->SetEjSKGevTab(1, -2000);
  a->SetAfskrivning(1, 10000);
  TilfoejPost(*kunde_.AktivListe, std::move(a));
  TBilSpecObj p2(false, kontekst_.get());
  // Person two has no share of the asset, so the note stays unfilled.
  FillNote(p2, 2);
  EXPECT_FALSE(filled_);
  TBilSpecObj note(false, kontekst_.get());
  FillNote(note, 1);
  ASSERT_TRUE(filled_);
  const auto line = CellsOf(*note.Writer, "BilLine");
  ASSERT_EQ(line.size(), 8u);
  // Additions less sales: 50,000 - 20,000 = 30,000. The next cell nets the two gains, 5,000 -
  // 2,000 = 3,000, and depreciation is written as a negative amount.
  EXPECT_EQ(line[3], "30.000");
  EXPECT_EQ(line[4], "3.000");
  EXPECT_EQ(line[5], "-10.000");
}

TEST_F(KolonneNote, ALetPropertyShowsItsRentalSums) {
  auto e = std::make_unique<TEjendomObj>();
  e->Tekst = "Sommerhus";
  e->Andel1 = 100;
  e->UdlejBool = 1;
  e->UdlejObj->SetIndtaegtSum(1, 40000);
  e->UdlejObj->SetUdgiftSKSum(1, 12000);
  e->UdlejObj->SetBundFraBool(1, 1);
  e->UdlejObj->SetBundFradrag(1, 16000);
  TilfoejPost(*kunde_.EjendomsListe, std::move(e));
  auto notLet = std::make_unique<TEjendomObj>();
  notLet->Tekst = "Ikke udlejet";
  notLet->Andel1 = 100;
  // This property has income but its UdlejBool is not set, so it must give no line; the note has a
  // single EjdLejLine.
  notLet->UdlejObj->SetIndtaegtSum(1, 1000);
  TilfoejPost(*kunde_.EjendomsListe, std::move(notLet));
  TEjdLejSpecObj note(false, kontekst_.get());
  const Rows rows = FillNote(note);
  ASSERT_TRUE(filled_);
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"SpecOverskrift", "EjdLejHeader1", "EjdLejLine", "EjdLejTotal"}));
  // The trailing blank belongs to the caption, and HentSpecType does not recognise the caption
  // without it.
  EXPECT_EQ(rows[0], "SpecOverskrift|4|Værelses- og sommerhusudlejning ");
  const auto line = CellsOf(*note.Writer, "EjdLejLine");
  EXPECT_EQ(line[2], "40.000");
  // Expenses and the basic deduction are stored as positive amounts and written with a minus.
  EXPECT_EQ(line[3], "-12.000");
  EXPECT_EQ(line[5], "-16.000");
}

TEST_F(KolonneNote, SecondWriteKeepsTheFirstDefinitionAndMaximisedTextHidesTheIndent) {
  SetBool("SpecMaksimerTekst", true);
  Konto("Konto", 0, "1", 1, 2);
  TBankSpecObj note(false, kontekst_.get());
  FillNote(note);
  EXPECT_TRUE(note.Writer->FindSectionDef("BankLine")->Hidden[0]);
  EXPECT_FALSE(note.Writer->FindSectionDef("BankHeader1")->Hidden[0]);
  SetBool("SpecMaksimerTekst", false);
  // The writer already has BankLine from the first fill, so this line reuses it and the changed
  // setting has no effect. A new value shows only in definitions that are made after the change.
  note.WriteAmountLine(13, "Igen", {1, 2, 3, 4}, "");
  EXPECT_TRUE(note.Writer->FindSectionDef("BankLine")->Hidden[0]);
}

}  // namespace
}  // namespace quarel::accounting
