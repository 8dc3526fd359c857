// Business figures and the business module's data: the wealth by the input principle, the linked lines refreshed from
// the business block, the current account, the print-code table, the sums, and the block read from the customer file.

#include "accounting/calc/business.h"

#include <gtest/gtest.h>

#include "accounting/acct_bytes.h"
#include "accounting/calc/business_data.h"
#include "customer_data/prvd_stamdata.h"
#include "platform/user_interaction.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

using business::InputType;
using business::S569Type;
using business::VirkRecType;
using business::VSOOplType;
using P = business::Persontype;
using V = VirkRecType;

using enum TVirkTalObj::Tal;

// Gives each test a married couple's master data, an allocated business block and an empty list of
// business lines. Tests fill the block or the lines, run a calculation on k_ and read the result
// from kunde_ or k_. Messages go to the scripted interaction, so they can be counted.
class Virksomheder : public ::testing::Test {
 protected:
  Virksomheder() {
    customer_data::StamdataRecType sd;
    sd.SetNavn(1, "Jens Ærø");
    sd.SetNavn(2, "Eva Ærø");
    sd.SetCivilSt(1);
    k_.SaetStamdata(sd);
    k_.KundeHarVirk = true;
    AllokerVirkData(k_);
  }
  // A business of the block, run by owner.
  VirkRecType& Virk(int unikNr, const std::string& navn, int owner = 1) {
    // Fills the next slot of the block itself, so later writes through the returned reference
    // change the block. The SE number is the same for all unless a test replaces it.
    VirkRecType& v = k_.VirkData.TilfoejVirk();
    v[V::UnikNr] = static_cast<std::uint16_t>(unikNr);
    v[V::VirkNavn] = navn;
    v[V::Driftleder] = static_cast<std::uint8_t>(owner);
    v[V::SENr] = "12345678";
    return v;
  }
  // A view into the block, with persons counted from 1; assigning through it changes the block.
  business::Visning<P> Person(int p) { return k_.VirkData.KundeRec.Person(p); }
  // Lines are counted from 0, as in the ErVirk functions, whereas persons are counted from 1.
  TVirkTalObj& Linje(int i) { return kunde_.VirkTalListe->ItemAs<TVirkTalObj>(i); }
  // A line with number 0 is an entered one; any other number ties it to the business with that
  // UnikNr. The reference is taken before the pointer is moved into the list, which owns the line
  // from then on.
  TVirkTalObj& NyLinje(int unikNr = 0) {
    auto l = std::make_unique<TVirkTalObj>();
    l->UnikNr = static_cast<std::uint16_t>(unikNr);
    TVirkTalObj& r = *l;
    kunde_.VirkTalListe->Add(std::move(l));
    return r;
  }

  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
  platform::ScriptedUserInteraction ui_;
  // The scope uses ui_, so it is declared after it and is destroyed first.
  platform::ScopedUserInteraction scope_{ui_};
};

TEST_F(Virksomheder, TheWealthOrTheMovementByTheInputPrinciple) {
  TVirkTalObj& v = NyLinje();
  v.Princip = 1;
  v.SetVurdPrin(1, 1);
  v.SetTal(2, kFormue, 200000);
  v.SetTal(1, kResultat, 80000);
  v.SetTal(1, kIndskud, 10000);
  v.SetTal(1, kKontHaevet, 50000);
  v.SetTal(1, kPrivatAnd, 15000);
  v.SetTal(1, kResultatDrift, 60000);
  BeregnVirksomheder(k_);
  // Opening wealth plus result and deposits, less withdrawals and private shares: 200000 + 80000 +
  // 10000 - 50000 - 15000 = 225000.
  EXPECT_EQ(v.GetTal(1, kFormue), 225000);
  v.SetVurdPrin(1, 2);  // the operating result instead
  BeregnVirksomheder(k_);
  // Valuation 2 takes 60000 in place of 80000, which lowers the wealth by 20000.
  EXPECT_EQ(v.GetTal(1, kFormue), 205000);
  v.SetVurdPrin(1, 0);  // left as it is
  v.SetTal(1, kFormue, 1);
  BeregnVirksomheder(k_);
  EXPECT_EQ(v.GetTal(1, kFormue), 1);

  v.Princip = 2;
  v.SetVurdPrin(1, 1);
  v.SetTal(1, kFormue, 230000);
  BeregnVirksomheder(k_);
  // Principle 2 turns the sum round: the closing wealth is entered and the movement is what
  // remains. 230000 - 200000 - 80000 - 10000 + 50000 + 15000 = 5000.
  EXPECT_EQ(v.GetTal(1, kFormueBev), 5000);
  // The computed figure is the locked one, while the closing wealth stays open because the line
  // has no business behind it.
  EXPECT_TRUE(ErVirkFormueBevLaast(k_, 0));
  EXPECT_FALSE(ErVirkFormueUltimoLaast(k_, 0));
  EXPECT_FALSE(ErVirkTalKoblet(k_, 0));
  EXPECT_FALSE(ErVirkFormueBevLaast(k_, 1));  // beyond the list
}

TEST_F(Virksomheder, TheSumsSplitByPersonAndShowTheResultsOnlyUnderValuationTwo) {
  TVirkTalObj& a = NyLinje();
  a.Andel1 = 0;  // person 2's business
  a.SetTal(2, kFormue, 1001);
  a.SetTal(1, kFormue, 2001);
  a.SetTal(1, kKontHaevet, 700);
  a.SetTal(1, kIndskud, 200);
  a.SetTal(1, kResultat, 9000);
  a.SetTal(2, kResultat, 8000);
  a.SetTal(2, kResultatDrift, 7000);
  // The valuation is held per year: 1 for this year and 2 for last year, so the result columns
  // differ between the two sums.
  a.SetVurdPrin(1, 1);
  a.SetVurdPrin(2, 2);
  TVirkTalObj& b = NyLinje();
  b.Andel1 = 50;
  b.SetTal(1, kFormueBev, 301);
  b.SetTal(1, kPrivatAnd, 99);
  BeregnSumVirkTal(k_, true);
  const TSumVirkTalObj& s = k_.Sum.SumVirkTal;
  const TSumVirkTalObj& l = k_.Sum.SumVirkTalSidsteAar;
  EXPECT_EQ(s.GetBeloeb1(1, 1), 0);
  EXPECT_EQ(s.GetBeloeb1(2, 1), 1001);
  // The wealth movement is 2001 - 1001 = 1000, and the net withdrawal below it is 700 - 200 = 500.
  EXPECT_EQ(s.GetBeloeb3(0, 1), 1000);
  EXPECT_EQ(s.GetBeloeb5(2, 1), 500);
  EXPECT_EQ(s.GetBeloeb7(0, 1), 0);  // this year valued by principle 1
  // Last year's figures go into their own sum object, still in the column of the person who owns
  // the business.
  EXPECT_EQ(l.GetBeloeb7(2, 1), 8000);
  EXPECT_EQ(l.GetBeloeb8(0, 1), 7000);
  EXPECT_EQ(l.GetBeloeb1(0, 1), 0);  // last year has no wealth columns
  // Half of 301 is rounded up to 151 for person 1, and person 2 gets the remaining 150. In the
  // same way 99 gives person 1 50.
  EXPECT_EQ(s.GetBeloeb4(1, 2), 151);
  EXPECT_EQ(s.GetBeloeb4(2, 2), 150);
  EXPECT_EQ(s.GetBeloeb6(1, 2), 50);
  EXPECT_EQ(s.GetBeloeb4(0, 0), 301);
  EXPECT_EQ(s.GetBeloeb2(0, 0), 2001);
}

TEST_F(Virksomheder, LinkedLinesAreCreatedOnceRefreshedAndUnlinkedWhenTheirBusinessHasGone) {
  NyLinje().Tekst = "Indtastet";
  // The businesses are added in the order 7, 3, 5, so the test can tell sorting by number from the
  // order of the slots.
  VirkRecType& maler = Virk(7, "Maleren", 2);
  maler[V::VirkAdr1] = "Maler ApS";
  maler[V::ReviAdr3] = "2100 Kbh Ø";
  Virk(3, "Snedkeren");
  VirkRecType& smed = Virk(5, "Smeden");
  // Text that is no number gives the line SE number 0 instead of stopping the transfer.
  smed[V::SENr] = "ikke tal";
  Virk(0, "Tom");  // an empty slot
  OverfoerVirksomhederFraVirk(k_);
  // Three businesses with a number and the one entered line; the slot with number 0 gets no line.
  ASSERT_EQ(kunde_.VirkTalListe->Count(), 4);
  // Linked lines come first in rising number, and entered ones follow them.
  const std::vector<std::pair<int, std::string>> forventet = {
      {3, "Snedkeren"}, {5, "Smeden"}, {7, "Maleren"}, {0, "Indtastet"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Linje(i).UnikNr, forventet[static_cast<std::size_t>(i)].first) << i;
    EXPECT_EQ(Linje(i).Tekst, forventet[static_cast<std::size_t>(i)].second) << i;
  }
  // The manager decides the share: person 1 gives 100 and person 2 gives 0, as for the painter
  // below.
  EXPECT_EQ(Linje(0).Andel1, 100);
  EXPECT_EQ(Linje(0).SENr, 12345678);
  EXPECT_EQ(Linje(1).SENr, 0);
  EXPECT_EQ(Linje(2).Andel1, 0);
  EXPECT_TRUE(ErVirkTalKoblet(k_, 0));
  EXPECT_FALSE(ErVirkTalKoblet(k_, 3));

  // The print codes: entry i for slot i, and each person's first business.
  const TVirkKodeData& d = k_.VirkKodeData;
  EXPECT_EQ(d.Virk[0].VirkAdr[0], "Maler ApS");
  EXPECT_EQ(d.Virk[0].ReviAdr[2], "2100 Kbh Ø");
  EXPECT_EQ(d.Virk[0].Ejer, 2);
  EXPECT_EQ(d.Virk[0].Faelle, 1);
  EXPECT_EQ(d.Virk[1].SENr, "12345678");
  // The slot was given an SE number, but with business number 0 its entry stays blank.
  EXPECT_EQ(d.Virk[3].SENr, "");
  EXPECT_EQ(d.Person[0].SENr, "12345678");
  // Person 1's first business is the joiner in the second slot, and the value is 2; the painter in
  // the first slot has 1.
  EXPECT_EQ(d.Person[0].Faelle, 2);
  EXPECT_EQ(d.Person[1].VirkAdr[0], "Maler ApS");

  // A second opening: one line per business; a business gone leaves its line as an entered one.
  Linje(0).SetTal(2, kResultat, 4242);
  // Emptying the block first makes the next calls a complete new set, in which number 5 no longer
  // occurs.
  k_.VirkData.FjernVirk();
  Virk(3, "Snedkeren A/S");
  Virk(7, "Maleren");
  OverfoerVirksomhederFraVirk(k_);
  ASSERT_EQ(kunde_.VirkTalListe->Count(), 4);
  EXPECT_EQ(Linje(0).Tekst, "Snedkeren A/S");
  EXPECT_EQ(Linje(0).GetTal(2, kResultat), 4242);  // last year's figures are not touched
  EXPECT_EQ(Linje(1).UnikNr, 7);
  EXPECT_EQ(Linje(2).Tekst, "Smeden");  // the entered lines in their previous order
  EXPECT_EQ(Linje(2).UnikNr, 0);
  EXPECT_EQ(Linje(3).Tekst, "Indtastet");

  // Not linked: nothing happens.
  k_.KundeHarVirk = false;
  k_.VirkData.FjernVirk();
  OverfoerVirksomhederFraVirk(k_);
  // With the customer flag off the empty block unlinks nothing, so the number 3 stays on the line.
  // The line still does not count as linked, as that needs the flag too.
  EXPECT_EQ(Linje(0).UnikNr, 3);
  EXPECT_FALSE(ErVirkTalKoblet(k_, 0));
}

TEST_F(Virksomheder, AScheduleBusinessGetsPrincipleTwoAndItsFiguresFromTheSchedule) {
  VirkRecType& v = Virk(1, "Skema");
  // The value 2 here makes the line follow principle 2 and take its wealth and operating result
  // from the schedule's sums.
  v[V::Skema569] = 2;
  v[V::S569][S569Type::Sum1] = 90000.0;
  v[V::S569][S569Type::Sum3] = 400000.0;
  v[V::HovedTal][business::HovedTalType::VResTotal1] = 70000.0;
  v[V::HovedTal][business::HovedTalType::AndKapIndk] = 1000.0;
  v[V::HovedTal][business::HovedTalType::AndKapIndkEjdAvanceMv] = 200.0;
  v[V::HovedTal][business::HovedTalType::UdlodInvFor] = 30.0;
  Person(1)[P::UseVOiAar] = 3;  // no scheme: the capital postings
  v[V::S569][S569Type::KapitalPost3] = 1000.0;
  v[V::S569][S569Type::KapitalPost4] = 500.0;
  v[V::S569][S569Type::KapitalPost5] = 40000.0;
  v[V::S569][S569Type::KapitalPost6] = 8000.0;
  OverfoerVirksomhederFraVirk(k_);
  TVirkTalObj& l = Linje(0);
  EXPECT_EQ(l.Princip, 2);
  // The result gathers four of the main figures: 70000 + 1000 + 200 + 30 = 71230.
  EXPECT_EQ(l.GetTal(1, kResultat), 71230);
  EXPECT_EQ(l.GetTal(1, kResultatDrift), 90000);
  EXPECT_EQ(l.GetTal(1, kFormue), 400000);
  // Deposits are postings 3 and 4 together, 1000 + 500, while withdrawals and private shares each
  // come from one posting.
  EXPECT_EQ(l.GetTal(1, kIndskud), 1500);
  EXPECT_EQ(l.GetTal(1, kKontHaevet), 40000);
  EXPECT_EQ(l.GetTal(1, kPrivatAnd), 8000);
  l.SetVurdPrin(1, 2);
  l.SetTal(2, kFormue, 350000);
  BeregnVirksomheder(k_);
  // Valuation 2 uses the operating result of 90000, not 71230, so the movement is 6500.
  EXPECT_EQ(l.GetTal(1, kFormueBev), 400000 - 350000 - 90000 - 1500 + 40000 + 8000);
  EXPECT_TRUE(ErKobletVirkSkema2(k_, 0));
  // Both wealth fields are locked here: the closing value comes from the schedule and the movement
  // is computed from it.
  EXPECT_TRUE(ErVirkFormueUltimoLaast(k_, 0));
  EXPECT_TRUE(ErVirkFormueBevLaast(k_, 0));
  EXPECT_TRUE(ErVirkHaevningerFraVirk(k_, 0));
}

TEST_F(Virksomheder, PrivateSharesComeFromThePostingsTheBusinessOrThePerson) {
  VirkRecType& v = Virk(1, "A");
  // The business has figures from 11 and the person from 21, and the line starts with 5, 6 and 7,
  // so each result shows which source was used.
  v[V::VSOOpl][VSOOplType::VPrvAndel] = 11.0;
  v[V::VSOOpl][VSOOplType::VIndskud] = 12.0;
  v[V::VSOOpl][VSOOplType::VHaevn] = 13.0;
  // This is a view, so the three assignments below land in the person's input in the block.
  auto person = Person(1)[P::Input][InputType::VSOOpl];
  person[VSOOplType::VPrvAndel] = 21.0;
  person[VSOOplType::VIndskud] = 22.0;
  person[VSOOplType::VHaevn] = 23.0;
  struct Case {
    int ordning, antal;
    bool spec;
    double privat, indskud, haevet;
    bool fraVirk;
  };
  // VSO with one business: the person's figures; with two and per-business figures: the business's; two without: the
  // postings, all 0, so the entered values stay.
  for (const Case& c : {Case{1, 1, false, 21, 22, 23, true}, Case{1, 2, true, 11, 12, 13, true},
                        Case{1, 2, false, 5, 6, 7, false}, Case{2, 1, true, 5, 6, 7, false}}) {
    Person(1)[P::UseVOiAar] = static_cast<std::uint8_t>(c.ordning);
    Person(1)[P::AntalVirk] = static_cast<std::uint16_t>(c.antal);
    Person(1)[P::Input][InputType::SpecVirk] = c.spec;
    kunde_.VirkTalListe->Clear();
    // The line already carries number 1, so the transfer refreshes it instead of making a new one,
    // and l can be read afterwards.
    TVirkTalObj& l = NyLinje(1);
    l.SetTal(1, kPrivatAnd, 5);
    l.SetTal(1, kIndskud, 6);
    l.SetTal(1, kKontHaevet, 7);
    OverfoerVirksomhederFraVirk(k_);
    EXPECT_EQ(l.GetTal(1, kPrivatAnd), c.privat) << c.ordning << c.antal << c.spec;
    EXPECT_EQ(l.GetTal(1, kIndskud), c.indskud);
    EXPECT_EQ(l.GetTal(1, kKontHaevet), c.haevet);
    // The withdrawals count as coming from the business only where the transfer replaced the
    // entered figures.
    EXPECT_EQ(ErVirkHaevningerFraVirk(k_, 0), c.fraVirk);
  }
}

TEST_F(Virksomheder, TheCurrentAccountOfEachPersonUnderTheBusinessScheme) {
  testutil::DefaultsScope defaults(SettingsStartDefaults());
  auto vso = Person(1)[P::Input][InputType::VSOOpl];
  vso[VSOOplType::VAfkast2] = 30000.0;
  vso[VSOOplType::IndsKtoP2] = 20000.0;
  Person(1)[P::UseVOiAar] = 1;
  Person(2)[P::UseVOiAar] = 3;
  // Person 2 was under the scheme last year but is not this year, so the account is still made,
  // with 0 this year and 7000 last year.
  Person(2)[P::UseVOExAar] = 1;
  Person(2)[P::Input][InputType::VSOOpl][VSOOplType::IndsKtoP2] = 7000.0;
  auto& tilgode = *kunde_.TilgodeListe;
  ASSERT_EQ(tilgode.Count(), 0);
  OverfoerMellemregningskonto(k_);
  // The list goes from empty to three: the accounts stand at 1 and 2, and entry 0 is not a current
  // account.
  ASSERT_EQ(tilgode.Count(), 3);
  const auto& p1 = tilgode.ItemAs<TDivKapObj>(1);
  EXPECT_EQ(p1.Tekst, "Mellemregningskonto, Jens Ærø");
  EXPECT_EQ(p1.Id, 1);
  // Each account belongs wholly to its person: share 100 for person 1 and 0 for person 2.
  EXPECT_EQ(p1.Andel1, 100);
  EXPECT_EQ(p1.Princip, 2);
  // This year's balance comes from VAfkast2 and last year's from IndsKtoP2.
  EXPECT_EQ(p1.GetTal(1), 30000);
  EXPECT_EQ(p1.GetTal(2), 20000);
  const auto& p2 = tilgode.ItemAs<TDivKapObj>(2);
  EXPECT_EQ(p2.Tekst, "Mellemregningskonto, Eva Ærø");
  EXPECT_EQ(p2.Andel1, 0);
  EXPECT_EQ(p2.GetTal(1), 0);
  EXPECT_EQ(p2.GetTal(2), 7000);
  EXPECT_TRUE(ErMellemregningskonto(k_, 1));
  EXPECT_FALSE(ErMellemregningskonto(k_, 0));

  // No longer under the scheme: an entered account goes, a carried-over one keeps last year's amount.
  tilgode.ItemAs<TDivKapObj>(2).Transfered = 1;
  for (int p = 1; p <= 2; ++p) Person(p)[P::UseVOiAar] = Person(p)[P::UseVOExAar] = 2;
  // This call removes person 1's account, so p1 must not be read after it. Person 2's account
  // moves up to index 1.
  OverfoerMellemregningskonto(k_);
  ASSERT_EQ(tilgode.Count(), 2);
  EXPECT_EQ(tilgode.ItemAs<TDivKapObj>(1).Id, 2);
  EXPECT_EQ(tilgode.ItemAs<TDivKapObj>(1).GetTal(1), 0);
  EXPECT_EQ(tilgode.ItemAs<TDivKapObj>(1).GetTal(2), 7000);
}

// Adds a customer file in a temporary directory, so the block can be saved and read back through
// LaesVirkData.
class VirkDataFil : public Virksomheder {
 protected:
  // Writes a block with the given number of businesses, numbered from 1 and all run by person 1. A
  // second call replaces the block in the same file.
  void Gem(int antal) {
    business::TPrvdVirkKundeObj blok;
    for (int i = 0; i < antal; ++i) {
      auto v = std::make_unique<business::TVVirkObj>();
      VirkRecType r;
      r[V::UnikNr] = static_cast<std::uint16_t>(i + 1);
      r[V::VirkNavn] = "Virk " + std::to_string(i + 1);
      r[V::Driftleder] = 1;
      v->SetRecord(r);
      blok.AddVirk(std::move(v));
    }
    ASSERT_TRUE(business::GemVirkKunde(file_, blok));
  }
  quarel::testing::TempDir dir_;
  // Built from dir_, which must therefore be declared before it.
  std::string file_ = dir_.file("kunde.4D1");
};

TEST_F(VirkDataFil, AFileWithoutTheBlockGivesNoBusinessAndAMissingFileKeepsWhatWasRead) {
  Gem(2);
  LaesVirkData(k_, file_);
  EXPECT_EQ(AntalVirk(k_), 2);
  // A file that cannot be found leaves the two businesses in place, unlike the next file, which
  // exists but holds master data only and so clears them.
  LaesVirkData(k_, dir_.file("findes.ikke"));
  EXPECT_EQ(AntalVirk(k_), 2);
  const std::string tom = dir_.file("tom.4D1");
  customer_data::TPrvdStamdataObj stamdata;
  ASSERT_TRUE(customer_data::GemStamdata(tom, stamdata));
  LaesVirkData(k_, tom);
  EXPECT_EQ(AntalVirk(k_), 0);
  EXPECT_EQ(k_.VirkData.KundeRec.Person(1)[P::UseVOiAar], 0);
  EXPECT_TRUE(ui_.shown.empty());
  FrigivVirkData(k_);
  // Releasing twice must do no harm, and the data can be allocated again afterwards.
  FrigivVirkData(k_);
  EXPECT_FALSE(k_.VirkDataAllokeret);
  EXPECT_TRUE(AllokerVirkData(k_));
}

TEST_F(VirkDataFil, ABlockOfMoreThanTwentyBusinessesIsReportedAndLinksNothing) {
  // Linked to number 4, which none of the later small blocks contains, so it shows when unlinking
  // takes place.
  TVirkTalObj& gammel = NyLinje(4);
  NyLinje();
  Gem(20);
  LaesVirkData(k_, file_);
  // Twenty is the highest number accepted, and it gives no message: the count of one below comes
  // from the 21.
  EXPECT_EQ(AntalVirk(k_), 20);
  Gem(21);
  LaesVirkData(k_, file_);
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].kind, platform::MessageKind::Warning);
  EXPECT_EQ(ui_.shown[0].text, "Der er opstået en fejl ved læsning af virksomhedsdata.");
  // The block is dropped as a whole rather than cut down to the first twenty.
  EXPECT_EQ(AntalVirk(k_), 0);
  OverfoerVirksomhederFraVirk(k_);
  OverfoerMellemregningskonto(k_);
  // Still just the two lines from the start; the transfer neither adds nor removes any after the
  // failed read.
  EXPECT_EQ(kunde_.VirkTalListe->Count(), 2);
  EXPECT_EQ(gammel.UnikNr, 4);  // a line is not unlinked by a block that could not be read
  for (const VirkKodeEntry& e : k_.VirkKodeData.Virk) EXPECT_TRUE(e.SENr.empty() && e.VirkAdr[0].empty());
  EXPECT_EQ(k_.VirkKodeData.Person[0].Ejer, 0);
  // A good block again links as before.
  Gem(1);
  LaesVirkData(k_, file_);
  OverfoerVirksomhederFraVirk(k_);
  EXPECT_EQ(Linje(0).Tekst, "Virk 1");
  // Now that the block has been read, the absence of number 4 counts, and the line becomes an
  // entered one.
  EXPECT_EQ(gammel.UnikNr, 0);
}

}  // namespace
}  // namespace quarel::accounting
