// The estate block of a customer file through the estate routines: created when missing, carried into
// the person's record and back, stored for one person, and the failures of reading and writing.

#include <gtest/gtest.h>

#include "bo_fixture.h"
#include "customer_data/prvd_header.h"
#include "customer_data/skat_test_util.h"

namespace quarel::tax_forms {
namespace {

using customer_data::TPrvdDoedsboObj;
using customer_data::testutil::ContainerFile;
using customer_data::testutil::GemPost;
using customer_data::testutil::NewHeaderText;
using platform::MessageKind;
using test::BoKunde;

// Every amount of the block distinct: person 1 the position, person 2 the position plus a half; one line
// for person 2 on the positions no record field carries.
std::unique_ptr<TPrvdDoedsboObj> FyldtBlok() {
  // At position 40, for example, person 1 gets 40 and person 2 gets 40.5, so a value read from the
  // wrong position or person shows at once.
  auto fyldt = std::make_unique<TPrvdDoedsboObj>();
  TPrvdDoedsboObj& blok = *fyldt;
  for (int position = 1; position <= TPrvdDoedsboObj::kAntalPositioner; ++position) {
    // This position holds the choice of scheme rather than an amount; SetVirksomhedsordning fills
    // it below.
    if (position == TPrvdDoedsboObj::kVirksomhedsordningPosition) continue;
    blok.Beloeb(position).GetSpcFelt(1).SetTotal(position);
    blok.Beloeb(position).GetSpcFelt(2).SetTotal(position + 0.5);
  }
  for (int position : {36, 57, 58, 59}) {
    auto linje = std::make_unique<customer_data::TSSpcLineObj>();
    linje->SetTekst("kun i blokken");
    blok.Beloeb(position).GetSpcFelt(2).AddLine(std::move(linje));
  }
  // Person 1 alone is changed; person 2 keeps kVSO, so the two persons differ here too.
  blok.SetVirksomhedsordning(1, kKAO);
  return fyldt;
}

TEST(DoedsboData, AFileWithoutTheBlockGetsAnEmptyOneWrittenAtOnce) {
  BoKunde k;
  ASSERT_EQ(k.BlokIFil(), nullptr);
  // Loading has a side effect: when the block is missing, an empty one is written to the file.
  k.bo.HentSkiftetBoData(k.fil);

  // The block is in the file under its Windows-1252 name, at the version this program writes.
  const std::string bytes = testing::readFileBytes(k.fil);
  EXPECT_NE(bytes.find("\x44\xD8\x44\x53\x42\x4F"), std::string::npos);
  customer_data::TPrivDataObj container(&customer_data::SkatLoadList());
  ASSERT_NE(container.LoadBlock(k.fil, "DØDSBO"), nullptr);
  // Read after LoadBlock, which is what sets it from the file.
  EXPECT_EQ(container.BlockVersion, 102);

  const auto blok = k.BlokIFil();
  ASSERT_NE(blok, nullptr);
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(blok->GetVirksomhedsordning(p), kVSO);
    EXPECT_FALSE(blok->HarLinjer(p));
    k.bo.HentSkiftetBoPerson(p);
    // Everything is zero apart from the scheme, which an empty block gives as kVSO. The whole
    // record is compared, so a stray value in any field would fail.
    SkiftetBoPersonRec tom{};
    tom.Virksomhedsordning = kVSO;
    EXPECT_EQ(k.bo.Poster.Person, tom);
  }
  EXPECT_TRUE(k.ui.shown.empty());
}

TEST(DoedsboData, EachPositionCarriesItsFieldOfTheRecord) {
  BoKunde k;
  ASSERT_TRUE(GemDoedsboBlok(k.fil, *FyldtBlok()));
  k.bo.HentSkiftetBoData(k.fil);
  k.bo.HentSkiftetBoPerson(2);
  // A reference into the form's shared record, not a copy. The load of person 1 further down
  // overwrites it, so what concerns person 2 is checked first.
  const SkiftetBoPersonRec& r = k.bo.Poster.Person;
  // Pairs a field of the record with its position in the block through a pointer to member, so one
  // loop can check them all.
  const struct {
    double SkiftetBoPersonRec::*felt;
    int position;
  } tilfaelde[] = {
      {&SkiftetBoPersonRec::Loenindkomst, 1},        {&SkiftetBoPersonRec::AMBidragVirksomhed, 7},
      {&SkiftetBoPersonRec::Reserve1, 8},            {&SkiftetBoPersonRec::PensionerDagpenge, 9},
      {&SkiftetBoPersonRec::AndenIndkomst, 17},      {&SkiftetBoPersonRec::Ratepension, 18},
      {&SkiftetBoPersonRec::AndreFradrag, 32},       {&SkiftetBoPersonRec::FrivilligIndbetaling, 35},
      {&SkiftetBoPersonRec::IndregnetRestskat, 37},  {&SkiftetBoPersonRec::Felt0576, 40},
      {&SkiftetBoPersonRec::AndreBetalteSkatter, 41}, {&SkiftetBoPersonRec::Engangsudgifter, 43},
      {&SkiftetBoPersonRec::Aktieindkomst, 44},      {&SkiftetBoPersonRec::Udlodning3, 48},
      {&SkiftetBoPersonRec::OpsparetOverskud50, 49}, {&SkiftetBoPersonRec::OpsparetOverskud25, 55},
      {&SkiftetBoPersonRec::RenteGrundlag, 56},      {&SkiftetBoPersonRec::Reserve5, 61},
      {&SkiftetBoPersonRec::FradragTillaeg1, 62},    {&SkiftetBoPersonRec::AktiePost25673, 68},
      {&SkiftetBoPersonRec::Overgangssaldo, 70},     {&SkiftetBoPersonRec::IndkomstTillaeg, 71},
      {&SkiftetBoPersonRec::GrundlagAFSL40C, 72},
  };
  // Person 2's amounts carry the extra half: Ratepension at position 18 must read 18.5.
  for (const auto& t : tilfaelde) EXPECT_EQ(r.*t.felt, t.position + 0.5) << t.position;
  EXPECT_EQ(r.Virksomhedsordning, kVSO);
  // The slots the calculation fills are not in the block.
  EXPECT_EQ(r.Felt0454, 0);
  EXPECT_EQ(r.Felt0272Og0267, 0);
  k.bo.HentSkiftetBoPerson(1);
  EXPECT_EQ(k.bo.Poster.Person.Virksomhedsordning, kKAO);
  EXPECT_EQ(k.bo.Poster.Person.GrundlagAFSL40C, 72);
}

TEST(DoedsboData, StoringTheLoadedRecordsLeavesTheBlockByteForByte) {
  BoKunde k;
  const auto blok = FyldtBlok();
  ASSERT_TRUE(GemDoedsboBlok(k.fil, *blok));
  k.bo.HentSkiftetBoData(k.fil);
  for (int p = 1; p <= 2; ++p) {
    k.bo.HentSkiftetBoPerson(p);
    // The store takes its values from Poster.Person, so the same person must have been loaded just
    // before; otherwise one person's figures would land on the other.
    k.bo.GemSkiftetBoPerson(k.fil, p);
  }
  // Positions 36 and 57-59, which no field carries, keep their totals and lines.
  EXPECT_EQ(GemPost(*k.BlokIFil()), GemPost(*blok));
}

TEST(DoedsboData, StoringPersonTwoLeavesPersonOne) {
  BoKunde k;
  ASSERT_TRUE(GemDoedsboBlok(k.fil, *FyldtBlok()));
  k.bo.HentSkiftetBoData(k.fil);
  k.bo.HentSkiftetBoPerson(2);
  // Changes the loaded record alone; the block and the file follow with the store below. Person 2
  // had 1.5 at this position.
  k.bo.Poster.Person.Loenindkomst = 250'000;
  k.bo.Poster.Person.Virksomhedsordning = kKAO;
  k.bo.GemSkiftetBoPerson(k.fil, 2);

  // Read back from the file, so the checks cover what was written rather than what the form holds
  // in memory.
  const auto blok = k.BlokIFil();
  EXPECT_EQ(blok->Beloeb(1).GetSpcFelt(2).GetTotal(), 250'000);
  EXPECT_EQ(blok->GetVirksomhedsordning(2), kKAO);
  EXPECT_EQ(blok->Beloeb(1).GetSpcFelt(1).GetTotal(), 1);
  EXPECT_EQ(blok->GetVirksomhedsordning(1), kKAO);
  EXPECT_EQ(blok->Beloeb(72).GetSpcFelt(1).GetTotal(), 72);
}

TEST(DoedsboData, ACutOffBlockIsReportedWithItsReason) {
  BoKunde k;
  const std::string post = GemPost(TPrvdDoedsboObj{});
  // The block has its right name but lacks its last 40 bytes, so it is found and then fails to
  // read. The name is split into two literals because a hex escape takes in all hex digits after
  // it, and the following D is one.
  testing::writeFileBytes(k.fil, ContainerFile(NewHeaderText(), {{"D\xD8" "DSBO", post.substr(0, post.size() - 40)}}));

  EXPECT_FALSE(KanLaeseSkiftetBo(k.fil));
  ASSERT_EQ(k.ui.shown.size(), 1u);
  EXPECT_EQ(k.ui.shown[0].kind, MessageKind::Error);
  // rfind from position 0 tests that the text starts with this opening; the reason after it may
  // vary.
  EXPECT_EQ(k.ui.shown[0].text.rfind("Der er opstået fejl ved læsning af skiftetbo data.\r\nFejl(E.Message) : ", 0), 0u);
  // The fixed opening has 70 characters, 72 bytes in UTF-8, so a text above 75 must carry
  // something more.
  EXPECT_GT(k.ui.shown[0].text.size(), 75u) << "the reason follows";

  try {
    // KanLaeseSkiftetBo answers a damaged block with a message and false, whereas this call
    // throws. FAIL is reached only when nothing is thrown.
    k.bo.HentSkiftetBoData(k.fil);
    FAIL();
  } catch (const ESkiftetBoLoadError& e) {
    EXPECT_STREQ(e.what(), "Skiftetbo kunne ikke indlæses");
  }
  // The failed load leaves no current block behind for later calls to work on.
  EXPECT_EQ(k.bo.AktuelDoedsbo(), nullptr);
}

TEST(DoedsboData, AMissingBlockIsNoReadingError) {
  BoKunde k;
  // False also stands for a block that is not there, and then without a message. The return value
  // alone does not tell a missing block from a damaged one.
  EXPECT_FALSE(KanLaeseSkiftetBo(k.fil));
  EXPECT_TRUE(k.ui.shown.empty());
}

TEST(DoedsboData, AFailedStoreSaysSoAndRaises) {
  BoKunde k;
  // The load succeeds on the good file, so the failure below belongs to the store.
  k.bo.HentSkiftetBoData(k.fil);
  k.bo.HentSkiftetBoPerson(1);
  try {
    // The folder does not exist, so the file cannot be written. The user sees one message, and the
    // caller gets an exception with another text.
    k.bo.GemSkiftetBoPerson(k.mapper.root() + "/ingen-mappe/kunde.4D1", 1);
    FAIL();
  } catch (const base::Exception& e) {
    EXPECT_STREQ(e.what(), "Fejl under skrivning af data. Genstart programmet.");
  }
  ASSERT_EQ(k.ui.shown.size(), 1u);
  EXPECT_EQ(k.ui.shown[0].text, "Skrivning af kundefil lykkedes ikke");
}

}  // namespace
}  // namespace quarel::tax_forms
