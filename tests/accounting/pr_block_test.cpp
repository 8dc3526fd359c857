/*
 * Builds customer files byte by byte in the layouts of different versions, loads them with
 * LaesPRKundeBlok and checks the objects that come out. Most tests then save with GemPRKundeBlok,
 * load again and compare the two customers. A version outside the accepted ones or a file without
 * the block gives a null pointer, while damaged contents raise an exception. What an old layout
 * doesn't store is filled in at load, partly from the item defaults, so the defaults must be in
 * place before a block is read.
 */
#include "accounting/pr_block.h"

#include <gtest/gtest.h>

#include "accounting/acct_bytes.h"
#include "accounting/asset_items.h"
#include "accounting/capital_items.h"
#include "accounting/item_bytes.h"
#include "accounting/loan_items.h"
#include "accounting/property_items.h"
#include "accounting/securities.h"
#include "customer_data/prvd_stream_versions.h"
#include "customer_data/prvd_test_util.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

namespace tb = testbytes;
using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;
using testutil::DefaultsScope;
using testutil::Saved;

// The version goes only into the file's version table and doesn't shape the record, so the caller
// must build the record in the same version unless the mismatch is wanted.
std::string FileWithCustomer(int kind6Version, const std::string& customerRecord) {
  return tb::CustomerFile(kind6Version, {{"PRKUNDE", tb::PRBlockRecord(customerRecord)}});
}

class PRBlock : public ::testing::Test {
 protected:
  // Declared first, so the defaults are set before a test body makes an item and are the last
  // member to be undone.
  DefaultsScope defaults_{SettingsStartDefaults()};
  TempDir dir_;
  std::string file_ = dir_.file("KUNDE.4D1");
};

TEST_F(PRBlock, RefusedVersionsAndMissingBlockGiveNil) {
  // 101 lies just above the accepted 100, and 221 just above the newest, 220. The record itself is
  // well formed, so the refusal rests on the file's version alone.
  for (const int version : {101, 221}) {
    writeFileBytes(file_, FileWithCustomer(version, tb::CustomerRecord(220, 220)));
    EXPECT_EQ(LaesPRKundeBlok(file_), nullptr) << version;
  }
  // Here the version is accepted but the file holds only another block; this too is a null result
  // and not an exception.
  writeFileBytes(file_, tb::CustomerFile(220, {{"STAMDATA", customer_data::testutil::DataBlockRecord(8020, "STAMDATA", 0, "")}}));
  EXPECT_EQ(LaesPRKundeBlok(file_), nullptr);
}

// A block of version 100 whose customer stores Version 100: everything later is made new, and a save
// writes the newest layout, every item base two bytes longer.
TEST_F(PRBlock, Version100CustomerUpgradesAndSavesAs220) {
  tb::Customer c;
  c.kundeNavn = "Jens \xC6r\xF8";  // Windows-1252
  c.oprDato = 42002;
  c.oprOpr = "AB";
  c.kommentar = "gammel";
  c.teksterList = tb::StringList({{"Navn", "Tekst"}});
  writeFileBytes(file_, FileWithCustomer(100, tb::CustomerRecord(100, 100, c)));

  std::unique_ptr<TPrvdPRKundeObj> block = LaesPRKundeBlok(file_);
  ASSERT_NE(block, nullptr);
  TRKundeObj& k = block->GetRKunde();
  // The stored text has one byte per letter, and the load turns it into UTF-8, in which the two
  // Danish letters take two bytes each.
  EXPECT_EQ(k.KundeNavn, "Jens Ærø");
  EXPECT_EQ(k.OprDato, 42002);
  // Two versions are kept apart: Version is lifted to 175 when the stored one is lower, while
  // DataVersion still tells which layout was read.
  EXPECT_EQ(k.Version, 175);
  EXPECT_EQ(k.DataVersion, 100);
  // PromptKonvert isn't stored in this layout, and the value it is given is 1, not 0.
  EXPECT_EQ(k.PromptKonvert, 1);
  EXPECT_EQ(k.KonvVersion, 0);
  EXPECT_TRUE(k.ExAarTal->IsEmpty());
  EXPECT_TRUE(k.NuAarTal->IsEmpty());
  EXPECT_EQ(k.VirkTalListe->Count() + k.HenlagtListe->Count() + k.IndkUdlignList->Count() +
                k.Korrektion214List->Count() + k.Korrektion502List->Count(),
            0);
  EXPECT_EQ(k.SelectedPrint->Count() + k.ArbejdsplanList->Count(), 0);
  EXPECT_EQ(k.TeksterList->GetString(0), "Navn");
  EXPECT_EQ(k.GetPerson(1).ForskudtIndkObj->Transfered, 0);

  // The shell stamps the customer before it saves.
  k.Version = PRDataVersion;
  k.SetRetOpr("CD");
  k.RetDato = 42000;
  // The expected bytes are built from c, so each change made to the loaded customer has to be
  // repeated here.
  c.retOpr = "CD";
  c.retDato = 42000;
  // Fields that version 100 lacks must be saved with the same values as the builder's own defaults
  // for 220, or the bytes differ.
  EXPECT_EQ(Saved(*block), tb::PRBlockRecord(tb::CustomerRecord(220, 220, c)));

  ASSERT_TRUE(GemPRKundeBlok(file_, *block));
  // Slot 6 of the ten is the one that FileWithCustomer fills and that decides whether the block is
  // accepted.
  std::array<std::int16_t, 10> versions{};
  ASSERT_TRUE(customer_data::ReadPrvdStreamVersions(file_, versions));
  EXPECT_EQ(versions[6], 220);
  std::unique_ptr<TPrvdPRKundeObj> again = LaesPRKundeBlok(file_);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsEqual(block.get()));
  // The saved file is in the newest layout, so the second load no longer knows that the customer
  // came from version 100.
  EXPECT_EQ(again->GetRKunde().DataVersion, 220);
}

// Until the shell stamps it, a customer keeps the version it was stored with; the word saved is always the
// newest, since the layout saved is.
TEST_F(PRBlock, StoredVersion180StaysUntilStamped) {
  writeFileBytes(file_, FileWithCustomer(180, tb::CustomerRecord(180, 180)));
  std::unique_ptr<TPrvdPRKundeObj> block = LaesPRKundeBlok(file_);
  ASSERT_NE(block, nullptr);
  TRKundeObj& k = block->GetRKunde();
  // 180 isn't below 175, so nothing is lifted here.
  EXPECT_EQ(k.Version, 180);
  EXPECT_EQ(k.Korrektion214List->Count() + k.Korrektion502List->Count() + k.ArbejdsplanList->Count(), 0);
  EXPECT_EQ(k.ValgtArbejdsplan, "");

  // Version 180 has no place for this list. The line must survive the save all the same, since the
  // newest layout is written whatever Version says.
  k.Korrektion214List->Add(std::make_unique<TKorrektionObj>());
  ASSERT_TRUE(GemPRKundeBlok(file_, *block));
  // Saving writes 220 to the file but leaves the customer in memory untouched, so the two differ
  // until the next load.
  EXPECT_EQ(k.Version, 180);
  std::unique_ptr<TPrvdPRKundeObj> again = LaesPRKundeBlok(file_);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetRKunde().Version, 220);
  EXPECT_EQ(again->GetRKunde().Korrektion214List->Count(), 1);
}

TEST_F(PRBlock, PersonBefore155DropsItsExtraList) {
  tb::Person old;
  // The old record does hold a line, so the count of 0 shows that it was dropped and not that it
  // was missing. From 155 a list of the same kind of line is kept.
  old.extraList = tb::List({tb::BasisRecord(150, {.bilagNr = 9})});
  auto person = testutil::ReadAs<TPersonObj>(tb::PersonRecord(150, old), 150);
  ASSERT_NE(person, nullptr);
  EXPECT_EQ(person->AfskrivningList->Count(), 0);

  tb::Person current;
  current.afskrivning = tb::List({tb::BasisRecord(155, {.bilagNr = 9})});
  person = testutil::ReadAs<TPersonObj>(tb::PersonRecord(155, current), 155);
  ASSERT_NE(person, nullptr);
  EXPECT_EQ(person->AfskrivningList->Count(), 1);
}

// Damaged blocks stop the load with the stream's error; nothing half-read comes back.
TEST_F(PRBlock, DamagedBlocksRaise) {
  tb::Customer unknownId;
  // The list holds nothing but a class id that isn't registered, so reading fails before any
  // contents are reached.
  unknownId.areaLists[0] = tb::List({tb::U16(11011)});
  writeFileBytes(file_, FileWithCustomer(220, tb::CustomerRecord(220, 220, unknownId)));
  EXPECT_THROW(LaesPRKundeBlok(file_), base::ESDIdNotFound);

  tb::Customer wrongNested;
  // This id is known but belongs to another class than the field calls for, which is a different
  // error from an unknown id.
  wrongNested.exAarTal = tb::VirkTalRecord(220);
  writeFileBytes(file_, FileWithCustomer(220, tb::CustomerRecord(220, 220, wrongNested)));
  EXPECT_THROW(LaesPRKundeBlok(file_), base::ESDIdWrong);

  // The customer record cut short inside its last list: the tail's bytes are no list.
  std::string cut = tb::CustomerRecord(220, 220);
  cut.resize(cut.size() - 3);
  writeFileBytes(file_, FileWithCustomer(220, cut));
  EXPECT_THROW(LaesPRKundeBlok(file_), base::EStrmDskError);
}

// A customer stored by every accepted version, with a line of every kind its version holds: the fields
// come in as that version stores them, and saving and reading again gives the same customer.
TEST_F(PRBlock, EveryAcceptedVersionLoadsAndSurvivesSaveAndLoad) {
  TAcctDefaults d = SettingsStartDefaults();
  // The default 5 is unlike the stored 3 and 4, so a principle read from the file can be told from
  // one filled in at load.
  d.VirkKorrektionVurd = 5;
  DefaultsScope defaults(d);
  for (const int v : testutil::kVersions) {
    SCOPED_TRACE(v);
    // The fields are set away from zero so that a value lost or skipped at load shows.
    const tb::Basis basis{.bilagNr = 3, .note = tb::StringList({{"note", ""}}), .noteBool = 1, .transfered = 1,
                          .finished = 1};
    tb::Customer c;
    c.kundeNavn = "Kunde";
    tb::ExAarTal ex;
    ex.transfered = 1;
    // The pair is the two columns of number 53. GetTal takes the column first, counted from 1, so
    // GetTal(2, 53) gives 12.
    ex.tal[53] = {11, 12};
    // A mark far into the reserve shows that these bytes are carried through load and save.
    ex.reserved[7151] = '\x5A';
    c.exAarTal = tb::ExAarTalRecord(v, ex);
    tb::VirkTal virk;
    virk.basis = basis;
    virk.tekst = "Virk";
    virk.vurdPrin1 = 3;
    virk.vurdPrin2 = 4;
    virk.virkStatus = 2;
    virk.tal[6] = {60, 61};
    c.virkTalListe = tb::List({tb::VirkTalRecord(v, virk)});
    tb::Henlag henlag;
    henlag.basis = basis;
    henlag.tal[2] = {1, 2, 7};
    c.henlagtListe = tb::List({tb::HenlagRecord(v, henlag)});
    c.konvVersion = 2013;
    c.promptKonvert = 0;
    c.indkUdlignList = tb::List({tb::IndkUdlignRecord(v, {.basis = basis, .kontoNr = "1234"})});
    c.korrektion214 = tb::List({tb::KorrektionRecord(v, {.basis = basis, .tekst = "K"})});
    c.valgtArbejdsplan = "Plan";
    writeFileBytes(file_, FileWithCustomer(v, tb::CustomerRecord(v, v, c)));

    std::unique_ptr<TPrvdPRKundeObj> block = LaesPRKundeBlok(file_);
    ASSERT_NE(block, nullptr);
    TRKundeObj& k = block->GetRKunde();
    // Stored 155 becomes 175, while 180 stays 180; DataVersion keeps the stored number in both
    // cases.
    EXPECT_EQ(k.Version, v < 175 ? 175 : v);
    EXPECT_EQ(k.DataVersion, v);
    EXPECT_EQ(k.KonvVersion, v >= 155 ? 2013 : 0);
    EXPECT_EQ(k.PromptKonvert, v >= 175 ? 0 : 1);
    EXPECT_EQ(k.ExAarTal->Transfered, v >= 120 && v >= 110 ? 1 : 0);
    EXPECT_EQ(k.ValgtArbejdsplan, v >= 200 ? "Plan" : "");
    // An ASSERT, because the lines below take item 0, which must exist.
    ASSERT_EQ(k.VirkTalListe->Count(), v >= 110 ? 1 : 0);
    if (v >= 110) {
      const auto& t = k.VirkTalListe->ItemAs<TVirkTalObj>(0);
      EXPECT_EQ(t.Transfered, v >= 120 ? 1 : 0);
      EXPECT_EQ(t.Finished, v >= 145 ? 1 : 0);
      // The two principles entered the layout at different versions. Version 180 gives 3 from the
      // file and 5 from the defaults; 195 gives 3 and 4.
      EXPECT_EQ(t.VurdPrin[1], v >= 175 ? 3 : 5);
      EXPECT_EQ(t.VurdPrin[2], v >= 195 ? 4 : 5);
      EXPECT_EQ(t.VirkStatus, v >= 180 ? 2 : 1);
      EXPECT_EQ(t.GetTal(2, 6), 61);
      EXPECT_EQ(k.ExAarTal->GetTal(2, 53), 12);
    }
    ASSERT_EQ(k.HenlagtListe->Count(), v >= 120 ? 1 : 0);
    if (v >= 120) {
      // The third rate is stored only after 155, so 155 itself still gives 0 although the line is
      // there.
      EXPECT_EQ(k.HenlagtListe->ItemAs<THenlaeggelseObj>(0).UdsSkatPct[3], v > 155 ? 7 : 0);
    }
    EXPECT_EQ(k.IndkUdlignList->Count(), v >= 175 ? 1 : 0);
    EXPECT_EQ(k.Korrektion214List->Count(), v >= 185 ? 1 : 0);

    // The file will say 220 in any case, so the stamp makes the customer in memory agree with the
    // one read back.
    k.Version = PRDataVersion;
    ASSERT_TRUE(GemPRKundeBlok(file_, *block));
    std::unique_ptr<TPrvdPRKundeObj> again = LaesPRKundeBlok(file_);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsEqual(block.get()));
    // The reserve is compared on its own, byte for byte, so a loss there is reported separately.
    EXPECT_EQ(again->GetRKunde().ExAarTal->Reserve.bytes, k.ExAarTal->Reserve.bytes);
  }
}

// A line of every class, written as each accepted version stores it: it loads, and once stamped and saved
// it reads back equal to what was loaded; at the newest version the save gives the very bytes read.
TEST_F(PRBlock, LinesOfEveryClassSurviveEveryVersion) {
  DefaultsScope defaults(SettingsStartDefaults());
  for (const int v : testutil::kVersions) {
    SCOPED_TRACE(v);
    // The lines are built in the layout of v as well, since a record's nested items follow the
    // version of the file they lie in.
    const tb::Customer c = tb::EveryClassCustomer(v);
    writeFileBytes(file_, FileWithCustomer(v, tb::CustomerRecord(v, v, c)));
    std::unique_ptr<TPrvdPRKundeObj> block = LaesPRKundeBlok(file_);
    ASSERT_NE(block, nullptr);
    TRKundeObj& k = block->GetRKunde();

    const auto& property = k.EjendomsListe->ItemAs<TEjendomObj>(0);
    EXPECT_EQ(property.GetVurdering(3), v > 155 ? 400 : 0);
    EXPECT_EQ(property.UdlejObj->UdgiftList->ItemAs<TUdlejUdgiftObj>(0).EjFradragBool, 1);
    EXPECT_EQ(k.BankMlmListe->ItemAs<TBankMlmObj>(0).BankRntObj->GetIndtaegt(1), 3);
    EXPECT_EQ(k.TilgodeListe->ItemAs<TDivKapObj>(0).Princip, 2);
    EXPECT_EQ(k.UbeskattetListe->ItemAs<TUbeskattetObj>(0).VurdPrin, v > 174 ? 2 : 1);
    EXPECT_EQ(k.ForbrugListe->ItemAs<TPensOpsparObj>(3).Nummer, 9);
    EXPECT_EQ(k.AnpartsListe->ItemAs<TAnpartObj>(0).BevList->Count(), 1);
    EXPECT_EQ(k.PrioritetsListe->ItemAs<TPrioritetObj>(0).GetAndenKap(1), v >= 210 ? 3 : 0);
    const auto& bond = k.ObligationsListe->ItemAs<TObligationObj>(0);
    EXPECT_EQ(bond.TilAfgListe->ItemAs<TVObligationTilAfgObj>(0).Ident, 2);
    // A list may mix classes. Item 0 is read as a TVObligationTilAfgObj and item 1 must come back
    // as exactly TVPapirTilAfgObj, so the class follows the stored item and not the list.
    EXPECT_TRUE(base::IsSameClass<TVPapirTilAfgObj>(bond.TilAfgListe->GetItem(1)));
    EXPECT_TRUE(base::IsSameClass<TVPapirObj>(k.ObligationsListe->GetItem(1)));
    EXPECT_EQ(k.AktieListe->ItemAs<TAktieObj>(0).VurdPrincip, v >= 180 ? 2 : 1);
    EXPECT_EQ(k.PantebrevListe->ItemAs<TPanteBrevObj>(0).TilAfgListe->ItemAs<TVPantebrevTilAfgObj>(0).Ident, 3);
    EXPECT_EQ(k.InvesteringsListe->ItemAs<TInvesteringObj>(0).GetAktIndUdlodEjUSkat(2), v >= 190 ? 76 : 0);
    EXPECT_EQ(k.AktivListe->ItemAs<TAktivObj>(0).GetTotalSalgBool(2), v > 165 ? 1 : 0);
    const TPersonObj& person = k.GetPerson(2);
    EXPECT_EQ(person.SoIndkList->ItemAs<TSoIndkObj>(0).GetIndkomstTilFradrag(1), v >= 150 ? 50 : 0);
    EXPECT_EQ(person.JubiIndkListe->ItemAs<TJubiIndkObj>(0).FType, v >= 210 ? 3 : 2);
    // Two limits decide this value: a version below 150 gives 1, one from 150 up to but not
    // including 215 gives 2, and 215 or later gives 3.
    EXPECT_EQ(person.LignFradrList->ItemAs<TFradrObj>(0).VurdPrin, v >= 215 ? 3 : v >= 150 ? 2 : 1);
    EXPECT_EQ(person.AfskrivningList->ItemAs<TAfskrivningObj>(0).Finished, v >= 145 ? 1 : 0);
    EXPECT_EQ(person.LonIndkList->ItemAs<TLonIndkObj>(0).GetSPBidrag(1), v > 100 ? 3 : 0);
    EXPECT_EQ(person.PersGoderList->ItemAs<TPersGoderObj>(0).OplSedPkt, 6);
    // Each comparison counts as 0 or 1. At 180 the sum is 1 + 1 + 1 + 0 = 3, and from 185 both
    // correction lists add a line, which makes 5.
    EXPECT_EQ(k.VirkTalListe->Count() + k.HenlagtListe->Count() + k.IndkUdlignList->Count() +
                  k.Korrektion214List->Count() + k.Korrektion502List->Count(),
              (v >= 110) + (v >= 120) + (v >= 175) + 2 * (v >= 185));
    // A save is in the newest layout, so only a file that was already in it can give back the
    // bytes that were read.
    if (v == PRDataVersion) {
      EXPECT_EQ(Saved(*block), tb::PRBlockRecord(tb::CustomerRecord(v, v, c)));
    }

    k.Version = PRDataVersion;
    ASSERT_TRUE(GemPRKundeBlok(file_, *block));
    std::unique_ptr<TPrvdPRKundeObj> again = LaesPRKundeBlok(file_);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsEqual(block.get()));
  }
}

TEST_F(PRBlock, NewBlockIsNamedAndHoldsAnEmptyCustomer) {
  TPrvdPRKundeObj block;
  EXPECT_EQ(block.GetBookMarkStr(), "PRKUNDE");
  // A customer made new starts at the newest version and needs no stamp, unlike one loaded from an
  // old file.
  EXPECT_EQ(block.GetRKunde().Version, PRDataVersion);
  EXPECT_TRUE(block.GetRKunde().GetPerson(2).SkatObj->IsEmpty());

  // Written into a file that does not exist yet: a new customer file holding the block.
  ASSERT_TRUE(GemPRKundeBlok(file_, block));
  std::unique_ptr<TPrvdPRKundeObj> read = LaesPRKundeBlok(file_);
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->IsEqual(&block));
}

}  // namespace
}  // namespace quarel::accounting
