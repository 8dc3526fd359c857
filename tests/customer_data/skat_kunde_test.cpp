/*
 * Checks the tax customer TSKundeObj and the block TPrvdSkatKundeObj that holds it in a container
 * file. Helpers build the expected record of a customer and of an older block from the records of
 * their parts, and Udfyld gives a customer values that differ from those of a new one. The tests
 * follow these through writing, reading under versions 100 to 103, copying, resetting and the text
 * dump. LaesSkatKundeBlok also leaves the version it met in the global SkatKundeBlokVersion, which
 * some tests set to 0 first so that an old value cannot pass for a new one.
 */
#include "customer_data/skat_kunde.h"

#include <gtest/gtest.h>

#include <sstream>

#include "customer_data/ejendom.h"
#include "customer_data/prvd_container.h"
#include "customer_data/prvd_header.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/virk_regnsk.h"
#include "platform/codec.h"
#include "skat_test_util.h"

namespace quarel::customer_data {
namespace {

using namespace testutil;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

// Built by count, since a flag of 0 is a zero byte that a string made from a C string would lose.
std::string Flag(int b) { return std::string(1, static_cast<char>(b)); }

// The record of a tax customer from its parts; without the reasons as blocks of version 100 hold it.
std::string KundePost(const TSKundeObj& k, bool medBegrund) {
  // The parts are written from the customer's own members, so a comparison tests their order and
  // the values between them, not how each part is stored. The comment is UTF-8 in memory and goes
  // into the record in code page 1252.
  return LE16(9110) + TekstPost(platform::utf8ToCp1252(k.Kommentar().GetValue())) + GemPost(k.IndObj()) + GemPost(k.BemObj()) +
         (medBegrund ? GemPost(k.BegrundObj()) : "") + GemPost(k.ReprObj()) + LE16(k.Version) +
         Flag(k.DispositionGennemfoert) + Flag(k.VirkActive) + Flag(k.VirkOverfoert) + Dbl(k.VirkSkattesats);
}

// A list is RegId 105, a 16-bit count and the records one after another; the count has to match,
// as it tells the reader how many follow.
std::string Liste(const std::vector<std::string>& poster) {
  std::string s = LE16(105) + LE16(static_cast<int>(poster.size()));
  for (const std::string& p : poster) s += p;
  return s;
}

std::string SkatKundeHeader(int version) {
  // The seventh header field is the one that varies here, and the tests expect it back in
  // SkatKundeBlokVersion.
  return Fields({"PRVD STREAM", "100", "NORM", "100", "100", "102", std::to_string(version), "100", "220", "102", "100",
                 "100", ""});
}

// A customer with something in every member.
void Udfyld(TSKundeObj& k) {
  k.Kommentar().SetValue("Ægtepar med udlejning");
  k.IndObj().FindFeltAs<TSDoubFeltObj>("0200")->GetSpcFelt(1, 1).SetTotal(HeldBeloeb(412000.0));
  k.BemObj().GetBemLinje(2, 3).SetValue("Frikort fra 1. marts");
  k.BegrundObj().GetLinje(1, 1).SetValue("Fejl i årsopgørelsen");
  k.ReprObj().Navn.SetValue("Revisionsfirmaet A/S");
  k.Version = 103;
  // A new customer has 1 here and 0 in the two flags and the rate below, so a member that was not
  // stored or copied would show its default.
  k.DispositionGennemfoert = 0;
  k.VirkActive = 1;
  k.VirkOverfoert = 1;
  k.VirkSkattesats = 0.245;
}

TEST(SKunde, ANewTaxCustomerAndItsStoredForm) {
  TSKundeObj ny;
  EXPECT_EQ(ny.Version, 100);
  EXPECT_EQ(ny.DispositionGennemfoert, 1);
  EXPECT_EQ(ny.VirkActive, 0);
  EXPECT_EQ(ny.VirkOverfoert, 0);
  EXPECT_EQ(ny.VirkSkattesats, 0.0);
  EXPECT_EQ(ny.Kommentar().GetValue(), "");
  EXPECT_EQ(ny.IndObj().Felter().Count(), 598);

  Udfyld(ny);
  const std::string post = GemPost(ny);
  EXPECT_EQ(post, KundePost(ny, true));
  const BlokVersion version(103);
  EXPECT_EQ(GemPost(*Rundtur(ny)), post);
}

TEST(SKunde, ABlockOfVersion100HasNoReasonsAndItsOwnVersionWordWins) {
  TSKundeObj gammel;
  Udfyld(gammel);
  // The customer's version word is set apart from the block's version to show that they are
  // independent: 100 decides what is read, while 101 is data and is kept.
  gammel.Version = 101;
  const BlokVersion version(100);
  // This record goes straight from BemObj to ReprObj. The version has to be set before the read,
  // as a reader that expected the reasons here would meet the wrong object.
  PostLaeser laeser(KundePost(gammel, false));
  const auto laest = laeser.NextAs<TSKundeObj>();
  EXPECT_EQ(laeser.stream().Remaining(), 0);
  EXPECT_EQ(laest->Version, 101);
  EXPECT_EQ(laest->BegrundObj().GetLinje(1, 1).GetValue(), "");
  EXPECT_EQ(laest->ReprObj().Navn.GetValue(), "Revisionsfirmaet A/S");
  EXPECT_EQ(laest->VirkSkattesats, 0.245);
}

TEST(SKunde, ACopyKeepsTheVersionTheBusinessFlagsAndTheRate) {
  auto kilde = std::make_unique<TSKundeObj>();
  Udfyld(*kilde);
  const std::string post = GemPost(*kilde);
  auto kopi = base::CloneAs(*kilde);
  // The source is destroyed before the copy is used, so that the copy has to stand on its own.
  kilde.reset();
  EXPECT_EQ(GemPost(*kopi), post);
  EXPECT_EQ(kopi->Version, 103);
  EXPECT_EQ(kopi->DispositionGennemfoert, 0);
  EXPECT_EQ(kopi->VirkSkattesats, 0.245);

  TSKundeObj maal;
  kopi->CopyTo(maal);
  EXPECT_EQ(GemPost(maal), post);
}

TEST(SKunde, ResettingTheCustomerOrOnePerson) {
  TSKundeObj k;
  Udfyld(k);
  k.BemObj().GetBemLinje(1, 1).SetValue("Bem 1");
  k.IndObj().FindFeltAs<TSDoubFeltObj>("0200")->GetSpcFelt(2, 1).SetTotal(HeldBeloeb(9.0));
  for (int p = 1; p <= 2; ++p) k.IndObj().Frivillige().GetSpcFelt(p).SetTotal(500.0 * p);

  // With true, the members common to the customer are reset: comment, version, flags, rate,
  // ReprObj and the voluntary payments. The version returns to 100 and DispositionGennemfoert to
  // 1, not to 0.
  k.Nulstil(0, 0, true);
  EXPECT_EQ(k.Kommentar().GetValue(), "");
  EXPECT_EQ(k.Version, 100);
  EXPECT_EQ(k.DispositionGennemfoert, 1);
  EXPECT_EQ(k.VirkActive, 0);
  EXPECT_EQ(k.VirkOverfoert, 0);
  EXPECT_EQ(k.VirkSkattesats, 0.0);
  EXPECT_EQ(k.ReprObj().Navn.GetValue(), "");
  EXPECT_EQ(k.IndObj().Frivillige().GetSpcFelt(1).GetTotal(), 0.0);
  EXPECT_EQ(k.IndObj().Frivillige().GetSpcFelt(2).GetTotal(), 0.0);
  // Fields, notes and reasons stay.
  EXPECT_EQ(BitsAf(k.IndObj().FindFeltAs<TSDoubFeltObj>("0200")->GetSpcFelt(1, 1).GetTotal()),
            BitsAf(HeldBeloeb(412000.0)));
  EXPECT_EQ(k.BemObj().GetBemLinje(2, 3).GetValue(), "Frikort fra 1. marts");
  EXPECT_EQ(k.BegrundObj().GetLinje(1, 1).GetValue(), "Fejl i årsopgørelsen");

  k.Kommentar().SetValue("Beholdes");
  // Person 2, part 1: that amount and the person's notes go, while person 1's note, the reasons
  // and, with false, the comment stay.
  k.Nulstil(2, 1, false);
  // The amount becomes the held form of 0.0, unlike the bit pattern 0 that ClearPersonValue leaves
  // in an amount field.
  EXPECT_EQ(BitsAf(k.IndObj().FindFeltAs<TSDoubFeltObj>("0200")->GetSpcFelt(2, 1).GetTotal()), BitsAf(HeldBeloeb(0.0)));
  EXPECT_EQ(k.BemObj().GetBemLinje(2, 3).GetValue(), "");
  EXPECT_EQ(k.BemObj().GetBemLinje(1, 1).GetValue(), "Bem 1");
  EXPECT_EQ(k.BegrundObj().GetLinje(1, 1).GetValue(), "Fejl i årsopgørelsen");
  EXPECT_EQ(k.Kommentar().GetValue(), "Beholdes");
  EXPECT_THROW(k.Nulstil(0, 1, false), std::out_of_range);
}

TEST(SKunde, TheTextDump) {
  TSKundeObj k;
  Udfyld(k);
  std::ostringstream ud;
  k.WriteTxt(ud, 2);
  const std::string txt = ud.str();
  // The line breaks on both sides pin down the indentation: 2 spaces from the call and 3 more for
  // the members.
  for (const char* linje : {"\n     Kommentar       =Ægtepar med udlejning\n", "\n     IndObj\n", "\n     BemObj\n",
                            "\n     BegrundObj\n", "\n     ReprObj\n", "\n     Version         =103\n"})
    EXPECT_NE(txt.find(linje), std::string::npos) << linje;
}

// ---- the block

TEST(SkatKundeBlok, ANewBlockWithoutItsOptionalMembers) {
  const TPrvdSkatKundeObj ny;
  EXPECT_EQ(ny.GetBookMarkStr(), "SKATKUNDE");
  EXPECT_EQ(ny.GetUdlandActive(), 0);
  EXPECT_EQ(ny.GetUdlandObj(), nullptr);
  EXPECT_EQ(ny.GetEjendomme().Count(), 0);
  EXPECT_EQ(ny.GetVirkRegnskListe().Count(), 0);
  // The order is customer, foreign income flag, property list, PRActive, AnlaegActive and business
  // accounts list. With the foreign income flag at 0, no record for it follows.
  EXPECT_EQ(GemPost(ny), DataBlockRecord(9120, "SKATKUNDE", 0,
                                         KundePost(ny.KundeObj(), true) + Flag(0) + TomListe() + Flag(0) + Flag(0) +
                                             TomListe()));

  TempDir dir;
  const std::string fil = dir.file("kunde.4D1");
  ASSERT_TRUE(GemSkatKundeBlok(fil, ny));
  SkatKundeBlokVersion = 0;
  auto laest = LaesSkatKundeBlok(fil);
  ASSERT_NE(laest, nullptr);
  EXPECT_EQ(SkatKundeBlokVersion, 103);
  EXPECT_EQ(laest->GetUdlandObj(), nullptr);
  EXPECT_EQ(GemPost(*laest), GemPost(ny));

  // Switching foreign income on creates its object, which is null until then, and returns the new
  // flag.
  EXPECT_EQ(laest->SetUdlandActive(1), 1);
  ASSERT_NE(laest->GetUdlandObj(), nullptr);
  EXPECT_EQ(laest->GetUdlandObj()->Record().Get<std::uint8_t>(0), 0);
  EXPECT_EQ(GemPost(*laest->GetUdlandObj()), GemPost(TSUdlandObj()));
}

TEST(SkatKundeBlok, EveryOptionalMemberIsStoredInItsPlaceAndReadBack) {
  TPrvdSkatKundeObj blok;
  Udfyld(blok.KundeObj());
  blok.SetUdlandActive(1);
  blok.GetUdlandObj()->Record().SetMarkering(7, 2, 1);
  auto ejendom = std::make_unique<TSSpcEjdObj>();
  ejendom->Record().SetShortString(ejd::Adresse.offset, ejd::Adresse.MaxTegn(), "Strandvejen 12");
  // The list takes over ownership, so ejendom is empty from here on and the property is reached
  // through the list.
  blok.GetEjendomme().Add(std::move(ejendom));
  for (const char* cvr : {"12345678", "87654321"}) {
    auto v = std::make_unique<TSSpcVirkRegnskOplObj>();
    v->GetNummer(1).SetValue(cvr);
    blok.GetVirkRegnskListe().Add(std::move(v));
  }
  blok.PRActive = 1;
  blok.AnlaegActive = 1;

  const std::string post = GemPost(blok);
  // The foreign income record now stands right behind its flag and before the properties, so a
  // reader has to look at the flag before it goes on.
  EXPECT_EQ(post, DataBlockRecord(9120, "SKATKUNDE", 0,
                                  KundePost(blok.KundeObj(), true) + Flag(1) + GemPost(*blok.GetUdlandObj()) +
                                      Liste({GemPost(blok.GetEjendomme().ItemAs<TSSpcEjdObj>(0))}) +
                                      Flag(1) + Flag(1) +
                                      Liste({GemPost(blok.GetVirkRegnskListe().ItemAs<TSSpcVirkRegnskOplObj>(0)),
                                             GemPost(blok.GetVirkRegnskListe().ItemAs<TSSpcVirkRegnskOplObj>(1))})));

  TempDir dir;
  const std::string fil = dir.file("kunde.4D1");
  ASSERT_TRUE(GemSkatKundeBlok(fil, blok));
  const auto laest = LaesSkatKundeBlok(fil);
  ASSERT_NE(laest, nullptr);
  EXPECT_EQ(GemPost(*laest), post);
  EXPECT_EQ(laest->GetUdlandActive(), 1);
  EXPECT_EQ(laest->GetUdlandObj()->Record().Markering(7, 2), 1);
  EXPECT_EQ(laest->GetEjendomme().ItemAs<TSSpcEjdObj>(0).Record().GetShortString(ejd::Adresse.offset,
                                                                                    ejd::Adresse.MaxTegn()),
            "Strandvejen 12");
  EXPECT_EQ(laest->GetVirkRegnskListe().ItemAs<TSSpcVirkRegnskOplObj>(1).GetNummer(1).GetValue(), "87654321");
  EXPECT_EQ(laest->KundeObj().VirkSkattesats, 0.245);
  EXPECT_EQ(laest->PRActive, 1);
  EXPECT_EQ(laest->AnlaegActive, 1);
}

// A block as a program writes it whose block has no business-accounts list yet.
std::string BlokUdenVirkRegnsk(const TSKundeObj& k, bool medBegrund) {
  // Ends after the two flags, where a newer block has its list. PRActive is 1 and AnlaegActive 0,
  // so the two differ in the stored bytes.
  return DataBlockRecord(9120, "SKATKUNDE", 0, KundePost(k, medBegrund) + Flag(0) + TomListe() + Flag(1) + Flag(0));
}

TEST(SkatKundeBlok, AnOlderBlockLoadsWithOneNewBusinessAccountsObject) {
  TSKundeObj k;
  Udfyld(k);
  const std::string stamdata = DataBlockRecord(8030, "STAMDATA", 0, std::string(1715, '\0'));
  struct Case {
    int version;
    std::vector<StoredBlock> blokke;  // the block is followed by another block or by the tail
    int nyeFelter;                    // the return's fields introduced after the version
  };
  // The block stands before another block, alone, and last, so whatever follows it must not be
  // read as its missing list. The stored return already has 598 fields, which makes the expected
  // totals 610 for version 102, 599 for 101 and 617 for 100.
  const Case cases[] = {
      {102, {{"SKATKUNDE", BlokUdenVirkRegnsk(k, true)}, {"STAMDATA", stamdata}}, 12},
      {101, {{"SKATKUNDE", BlokUdenVirkRegnsk(k, true)}}, 1},
      {100, {{"STAMDATA", stamdata}, {"SKATKUNDE", BlokUdenVirkRegnsk(k, false)}}, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    TempDir dir;
    const std::string fil = dir.file("kunde.4D1");
    writeFileBytes(fil, ContainerFile(SkatKundeHeader(c.version), c.blokke));
    const auto blok = LaesSkatKundeBlok(fil);
    ASSERT_NE(blok, nullptr);
    EXPECT_EQ(SkatKundeBlokVersion, c.version);
    // A missing list gives one new entry with the number 00000000, while an empty list stored by a
    // newer block stays empty.
    ASSERT_EQ(blok->GetVirkRegnskListe().Count(), 1);
    EXPECT_EQ(blok->GetVirkRegnskListe().ItemAs<TSSpcVirkRegnskOplObj>(0).GetNummer(1).GetValue(), "00000000");
    EXPECT_EQ(blok->PRActive, 1);
    EXPECT_EQ(blok->KundeObj().Kommentar().GetValue(), "Ægtepar med udlejning");
    EXPECT_EQ(blok->KundeObj().BegrundObj().GetLinje(1, 1).GetValue(), c.version > 100 ? "Fejl i årsopgørelsen" : "");
    // The return is read by the block's version and gains the fields that came after it.
    EXPECT_EQ(blok->KundeObj().IndObj().Felter().Count(), 598 + c.nyeFelter);
  }
}

TEST(SkatKundeBlok, APropertyListThatCannotBeReadMakesTheBlockUnreadable) {
  const TSKundeObj k;
  const std::string ejendom = GemPost(TSSpcEjdObj());
  const std::string skadet[] = {
      Liste({TekstPost("ikke en ejendom")}),             // another object in the list
      LE16(106) + LE16(0),                               // no list
      LE16(105) + LE16(2) + ejendom + ejendom.substr(0, 900),  // a property cut short by the next member
  };
  for (const std::string& liste : skadet) {
    TempDir dir;
    const std::string fil = dir.file("kunde.4D1");
    const std::string post = DataBlockRecord(9120, "SKATKUNDE", 0, KundePost(k, true) + Flag(0) + liste + Flag(0) +
                                                                       Flag(0) + TomListe());
    writeFileBytes(fil, ContainerFile(NewHeaderText(), {{"SKATKUNDE", post}}));
    // Written out instead of EXPECT_THROW because the message is checked too; an exception of
    // another type passes the catch and fails the test.
    try {
      LaesSkatKundeBlok(fil);
      ADD_FAILURE() << "no error";
    } catch (const EEjendomLoadError& e) {
      EXPECT_STREQ(e.what(), "Ejendomme kunne ikke indlæses");
    }
  }
}

TEST(SkatKundeBlok, AFileWithoutTheBlockOrWithARefusedVersionGivesNone) {
  TempDir dir;
  const std::string stamdata = DataBlockRecord(8030, "STAMDATA", 0, std::string(1715, '\0'));
  const std::string uden = dir.file("uden.4D1");
  writeFileBytes(uden, ContainerFile(SkatKundeHeader(101), {{"STAMDATA", stamdata}}));
  SkatKundeBlokVersion = 0;
  // A file without the block is no error: the result is null, but the version from the header is
  // still recorded.
  EXPECT_EQ(LaesSkatKundeBlok(uden), nullptr);
  EXPECT_EQ(SkatKundeBlokVersion, 101);

  const std::string nyere = dir.file("nyere.4D1");
  writeFileBytes(nyere, ContainerFile(SkatKundeHeader(130), {{"SKATKUNDE", GemPost(TPrvdSkatKundeObj())}}));
  // A refused version gives null as well, so a caller who must tell the two cases apart has to
  // look at SkatKundeBlokVersion.
  EXPECT_EQ(LaesSkatKundeBlok(nyere), nullptr);
  EXPECT_EQ(SkatKundeBlokVersion, 130);
  // Nor is it written over.
  EXPECT_FALSE(GemSkatKundeBlok(nyere, TPrvdSkatKundeObj()));

  const std::string forkert = dir.file("forkert.4D1");
  writeFileBytes(forkert, ContainerFile(NewHeaderText(), {{"SKATKUNDE", stamdata}}));
  // An entry named SKATKUNDE that holds a block of another class counts as an error and not as an
  // absent block, hence an exception instead of null.
  EXPECT_THROW(LaesSkatKundeBlok(forkert), base::EInvalidCast);
}

TEST(SkatKundeBlok, ACopyIsCompleteAndIndependent) {
  auto kilde = std::make_unique<TPrvdSkatKundeObj>();
  Udfyld(kilde->KundeObj());
  kilde->SetUdlandActive(1);
  kilde->GetUdlandObj()->Liste(4, 1, 0)->AddLine(std::make_unique<TSSpcLineObj>());
  kilde->GetEjendomme().Add(std::make_unique<TSSpcEjdObj>());
  kilde->GetVirkRegnskListe().Add(std::make_unique<TSSpcVirkRegnskOplObj>());
  kilde->PRActive = 1;
  kilde->AnlaegActive = 1;
  const std::string post = GemPost(*kilde);

  auto kopi = base::CloneAs(*kilde);
  kilde.reset();
  EXPECT_EQ(GemPost(*kopi), post);
  EXPECT_EQ(kopi->PRActive, 1);
  EXPECT_EQ(kopi->KundeObj().VirkActive, 1);
  EXPECT_EQ(kopi->GetUdlandObj()->Liste(4, 1, 0)->Count(), 1);

  // Copying over a block with foreign income of its own.
  TPrvdSkatKundeObj maal;
  maal.SetUdlandActive(1);
  // The source has no foreign income, so the target's own object has to go; keeping it would leave
  // an object behind a flag of 0.
  TPrvdSkatKundeObj().CopyTo(maal);
  EXPECT_EQ(maal.GetUdlandActive(), 0);
  EXPECT_EQ(maal.GetUdlandObj(), nullptr);
}

TEST(SkatKundeBlok, ResettingOnePersonOrTheWholeBlock) {
  TPrvdSkatKundeObj blok;
  Udfyld(blok.KundeObj());
  blok.SetUdlandActive(1);
  blok.GetEjendomme().Add(std::make_unique<TSSpcEjdObj>());
  blok.GetVirkRegnskListe().Add(std::make_unique<TSSpcVirkRegnskOplObj>());
  blok.GetVirkRegnskListe().Add(std::make_unique<TSSpcVirkRegnskOplObj>());
  blok.GetVirkRegnskListe().ItemAs<TSSpcVirkRegnskOplObj>(0).GetNummer(1).SetValue("11111111");

  // A reset for one person leaves what belongs to the whole block: foreign income, properties,
  // business accounts and the comment.
  blok.Nulstil(1, 1, false);
  EXPECT_EQ(blok.GetUdlandActive(), 1);
  EXPECT_EQ(blok.GetEjendomme().Count(), 1);
  EXPECT_EQ(blok.GetVirkRegnskListe().Count(), 2);
  EXPECT_EQ(blok.KundeObj().Kommentar().GetValue(), "Ægtepar med udlejning");

  blok.Nulstil(0, 0, true);
  EXPECT_EQ(blok.GetUdlandActive(), 0);
  EXPECT_EQ(blok.GetUdlandObj(), nullptr);
  EXPECT_EQ(blok.GetEjendomme().Count(), 0);
  // The list is not left empty: its two entries give way to one new one, and the number 11111111
  // is gone.
  ASSERT_EQ(blok.GetVirkRegnskListe().Count(), 1);
  EXPECT_EQ(blok.GetVirkRegnskListe().ItemAs<TSSpcVirkRegnskOplObj>(0).GetNummer(1).GetValue(), "00000000");
  EXPECT_EQ(blok.KundeObj().Kommentar().GetValue(), "");
  EXPECT_EQ(blok.KundeObj().VirkActive, 0);
}

TEST(SkatKundeBlok, FieldCodesOfNumbersAndTheTextDump) {
  // The number is filled up with zeros to four digits; one with more digits is kept whole, not
  // cut.
  EXPECT_EQ(TPrvdSkatKundeObj::FeltKode(7), "0007");
  EXPECT_EQ(TPrvdSkatKundeObj::FeltKode(307), "0307");
  EXPECT_EQ(TPrvdSkatKundeObj::FeltKode(12345), "12345");

  TPrvdSkatKundeObj blok;
  std::ostringstream uden;
  blok.WriteTxt(uden, 0);
  EXPECT_NE(uden.str().find("\n   KundeObj\n"), std::string::npos);
  EXPECT_NE(uden.str().find("\n        Version         =100\n"), std::string::npos);
  EXPECT_NE(uden.str().find("\n   UdlandActive    =FALSE\n"), std::string::npos);
  EXPECT_EQ(uden.str().find("UdlandObj"), std::string::npos);

  blok.SetUdlandActive(1);
  std::ostringstream med;
  blok.WriteTxt(med, 0);
  EXPECT_NE(med.str().find("\n   UdlandActive    =TRUE\n   UdlandObj\n"), std::string::npos);
  EXPECT_NE(med.str().find("\n        UdlandType-udskrift ikke implementeret\n"), std::string::npos);
}

}  // namespace
}  // namespace quarel::customer_data
