// The transfers of the conversion library run in the process through their framed calls, with the
// dialogs caught by a scripted user interaction.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/dates.h"
#include "conversion/aar_test_util.h"
#include "conversion/konv_fixtur.h"
#include "conversion/konv_indgange.h"
#include "conversion/konv_log.h"
#include "conversion/konv_overfoersel.h"
#include "customer_data/doedsbo.h"
#include "customer_data/prvd_container.h"
#include "customer_data/prvd_header.h"
#include "customer_data/skat_loader.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/underskud.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "support/temp_dir.h"

namespace quarel::conversion {
namespace {

using customer_data::EjdRecType;
using testutil::Kilde2013;
using testutil::LogLinjer;
using testutil::Maerke;

// Each test gets its own folders, a fresh 2014 destination with master data only, and dialogs that
// are recorded in ui instead of shown. A test writes the source, runs one transfer and then looks
// at the destination, the log and the dialogs.
class KonvOverfoersel : public ::testing::Test {
 protected:
  // The scope is built on ui and the body writes to dest. Both rely on the order in which the
  // members are declared.
  KonvOverfoersel() : scope(ui) {
    testutil::SkrivDestination(dest, testutil::HeltAar(2014));
  }

  // Looks in the log file on disk, so it sees just what the last framed call left there, as each
  // such call starts the log anew.
  bool HarLinje(const std::string& del) const {
    const std::vector<std::string> log = LogLinjer(folders.windows());
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(del) != std::string::npos; });
  }
  bool Viste(const std::string& del) const {
    return std::any_of(ui.shown.begin(), ui.shown.end(),
                       [&](const auto& s) { return s.text.find(del) != std::string::npos; });
  }
  // The marks come in stored order, so a test can check which properties were taken and also their
  // sequence. The destination must have a tax block by now, as the pointer is used unchecked.
  std::vector<std::uint8_t> EjendomsMaerker() const {
    std::vector<std::uint8_t> m;
    const auto blok = customer_data::LaesSkatKundeBlok(dest);
    for (std::int32_t i = 0; i < blok->GetEjendomme().Count(); ++i)
      m.push_back(Maerke(blok->GetEjendomme().ItemAs<customer_data::TSSpcEjdObj>(i).Record()));
    return m;
  }

  quarel::testing::IsolatedFolders folders;
  quarel::testing::TempDir data;
  platform::ScriptedUserInteraction ui;
  // Must stand after ui, which it refers to, so that it is also destroyed before it.
  platform::ScopedUserInteraction scope;
  // The extension carries the year, 4D1 for 2014 and 3D1 for 2013, so these names are part of the
  // setup.
  const std::string dest = data.file("1234.4D1");
  const std::string kilde = data.file("1234.3D1");
  // Shared by the calls of a test and false at the start; an expected refusal has to leave it
  // false.
  bool fejl = false;
};

TEST(FlytDatoEtAar, MovesADateOneYearOn) {
  EXPECT_EQ(FlytDatoEtAar(base::DMYToDayNo(15, 3, 2013)), base::DMYToDayNo(15, 3, 2014));
  // 2013 has no 29 February, so the date falls back to the 28th instead of running into March.
  EXPECT_EQ(FlytDatoEtAar(base::DMYToDayNo(29, 2, 2012)), base::DMYToDayNo(28, 2, 2013));
  // The value for no date must stay as it is and not turn into a real day.
  EXPECT_EQ(FlytDatoEtAar(base::kNoDayNo), base::kNoDayNo);
}

TEST_F(KonvOverfoersel, TheSourceYearComesFromTheExtension) {
  EXPECT_EQ(AarFraKundefilnavn("/x/1234.3D1"), 2013);
  EXPECT_EQ(AarFraKundefilnavn("/x/1234.2D1"), 2012);
  // This year's own extension is no valid source, so it gives 0 just as an empty name does.
  EXPECT_EQ(AarFraKundefilnavn("/x/1234.4D1"), 0);
  EXPECT_EQ(AarFraKundefilnavn(""), 0);

  // The content is a proper 2013 source, so the refusal can only come from the file name.
  Kilde2013().Skriv(data.file("1234.4D1"));
  EXPECT_FALSE(KonvOverfoerSingleData("AB", dest, data.file("1234.4D1"), false, 0, false, false, fejl));
  EXPECT_TRUE(HarLinje("NEW SKAT DATA - Forkert årstal"));
  EXPECT_TRUE(Viste("DLL understøtter kun windows overførsel fra Quarel:Skat2012 eller Quarel:Skat2013"));
  // A wrong year is an answer to the user, not an error in the run.
  EXPECT_FALSE(fejl);
}

TEST_F(KonvOverfoersel, TheWholeRecordShowsNoNotices) {
  Kilde2013 k;
  k.SaetBeloeb("0303", 1, 50'000);  // ATP, which the carry-over tells about
  k.SaetBeloeb("1201", 1, 100'000);
  k.Skriv(kilde);
  ASSERT_TRUE(KonvOverfoerSingleData("AB", dest, kilde, false, 0, true, false, fejl));
  // An ordinary carry-over would give 102,000.
  EXPECT_EQ(testutil::LaesSkatRec(dest).Beloeb("1201", 1, 1), 100'000);  // unregulated
  EXPECT_FALSE(Viste("ATP"));
  EXPECT_FALSE(Viste("Udenlandske indkomster"));
  EXPECT_FALSE(Viste("pensioner"));
}

TEST_F(KonvOverfoersel, AnUnreadableSourceIsToldAndStillEndsWithOk) {
  // The file can be opened, so this goes past the check for a missing file and fails at the tax
  // block.
  testutil::SkrivDestination(kilde, testutil::HeltAar(2013));  // master data, no tax data
  EXPECT_FALSE(KonvOverfoerSingleData("AB", dest, kilde, false, 0, false, false, fejl));
  EXPECT_TRUE(HarLinje("NEW SKAT DATA - Fil fundet, med returneret nil"));
  // The closing line is logged although the call returns false, so the log's OK does not say that
  // data were moved.
  EXPECT_TRUE(HarLinje("NEW SKAT DATA - OK"));
  EXPECT_TRUE(Viste("Der er opstået en fejl ved læsning af data eller beregningsdata ikke oprettet i " + kilde));
}

TEST_F(KonvOverfoersel, MasterDataGoIntoTheDestinationWhereverItLies) {
  Kilde2013 k;
  // The source is married and the destination single, which shows below that this field is not
  // overwritten.
  k.stamdata.Rec.SetCivilSt(customer_data::Civilstand::Gift);
  k.stamdata.Rec.SetDodPerson(customer_data::Afdoede::Person1);
  k.stamdata.Rec.SetDodSkifte(customer_data::Boskifte::Uskiftet);
  // A leap day, so the move by one year also meets the fallback to 28 February.
  k.stamdata.Rec.SetDoedDato(1, base::DMYToDayNo(29, 2, 2012));
  k.stamdata.Rec.SetSkplSlut(1, base::DMYToDayNo(30, 6, 2013));
  k.Skriv(kilde);
  // This year's customer folder has a file of the same name, which must stay as it was.
  const std::string anden = folders.root() + "/1234.4D1";
  testutil::SkrivDestination(anden, testutil::HeltAar(2014));
  // Kept as a value, since the file is read again after the transfer.
  const auto foer = customer_data::LaesStamdata(anden)->Rec;

  ASSERT_TRUE(KonvOverfoerSingleData("AB", dest, kilde, false, 0, true, true, fejl));
  const auto sd = customer_data::LaesStamdata(dest)->Rec;
  EXPECT_EQ(sd.DodPerson(), 2);
  EXPECT_EQ(sd.DodSkifte(), 2);
  EXPECT_EQ(sd.DoedDato(1), base::DMYToDayNo(28, 2, 2013));
  // The end of the tax period moves one year with the other dates.
  EXPECT_EQ(sd.SkplSlut(1), base::DMYToDayNo(30, 6, 2014));
  EXPECT_EQ(sd.CivilSt(), static_cast<std::uint8_t>(customer_data::Civilstand::Ugift));  // not taken
  // The whole record is compared, so a write to the wrong file shows in whichever field it hits.
  EXPECT_EQ(customer_data::LaesStamdata(anden)->Rec, foer);
  // The master-data transfer gives no deceased warning.
  EXPECT_FALSE(Viste("afdød"));
}

TEST_F(KonvOverfoersel, TheEstateOfADividedEstateComesWithTheMasterData) {
  Kilde2013 k;
  k.stamdata.Rec.SetDodPerson(customer_data::Afdoede::Person1);
  // The divided estate is what brings the estate block along with the master data.
  k.stamdata.Rec.SetDodSkifte(customer_data::Boskifte::Skiftet);
  customer_data::TPrvdDoedsboObj bo;
  // Stored places 1 and 53 hold the object's amounts 1 and 69, which move; 48 and 71 hold 57 and 18,
  // which do not.
  for (int position : {1, 53, 48, 71}) bo.Beloeb(position).GetSpcFelt(1).SetTotal(position * 100.0);
  bo.SetVirksomhedsordning(1, customer_data::TPrvdDoedsboObj::kKAO);
  // The header gives the estate kind version 102; the tax kind keeps the version that the writer
  // sets by default.
  testutil::SkrivKundefil(kilde, customer_data::kBlokTypeDoedsbo, 102, {&k.skat, &k.stamdata, &bo});

  ASSERT_TRUE(KonvOverfoerSingleData("AB", dest, kilde, false, 0, true, true, fejl));
  const auto nyt = customer_data::LaesPrvdBlok<customer_data::TPrvdDoedsboObj>(
      dest, std::string(customer_data::kBlokDoedsbo), &customer_data::SkatLoadList());
  // Stops here if no estate was written, as the lines below use the pointer.
  ASSERT_TRUE(nyt);
  EXPECT_EQ(nyt->Beloeb(1).GetSpcFelt(1).GetTotal(), 100.0);
  EXPECT_EQ(nyt->Beloeb(53).GetSpcFelt(1).GetTotal(), 5'300.0);
  // Had it moved, this would be 4,800, and the next one 7,100.
  EXPECT_EQ(nyt->Beloeb(48).GetSpcFelt(1).GetTotal(), 0.0);
  EXPECT_EQ(nyt->Beloeb(71).GetSpcFelt(1).GetTotal(), 0.0);
  EXPECT_EQ(nyt->GetVirksomhedsordning(1), customer_data::TPrvdDoedsboObj::kKAO);
  EXPECT_TRUE(HarLinje("WIN SKAT SKIFTETBO - OK"));
}

TEST_F(KonvOverfoersel, APartYearAmountReadsItsWholeYearValue) {
  auto sd = testutil::HeltAar(2014);
  // January to June 2014 is 31 + 28 + 31 + 30 + 31 + 30 days.
  sd.SetSkplSlut(1, base::DMYToDayNo(30, 6, 2014));  // 181 days
  testutil::SkrivDestination(dest, sd);
  Kilde2013 k;
  k.SaetBeloeb("1201", 1, 100'000);
  k.Skriv(kilde);
  ASSERT_TRUE(KonvOverfoerSingleData("AB", dest, kilde, false, 0, false, false, fejl));
  const customer_data::SkatRecType rec = testutil::LaesSkatRec(dest);
  const double del = rec.Beloeb("1201", 1, 1);
  // The exact figure is 50,580.82 before rounding.
  EXPECT_EQ(del, 50'581);  // 100,000 x 1.02 x 181 / 365, whole kroner
  // The carry-over clears the whole-year cell; the recomputation scales the half year up (1201 less its
  // labour-market share, so not exactly twice).
  EXPECT_GT(rec.Beloeb("1201", 1, 2), del * 1.8);
}

TEST_F(KonvOverfoersel, PropertiesOfA2013File) {
  Kilde2013 k;
  k.TilfoejEjendom(2, false, 11);
  // The middle one of the three is given up, so leaving it out and keeping the order are both
  // tested.
  k.TilfoejEjendom(2, true, 22);
  k.TilfoejEjendom(2, false, 33);
  k.Skriv(kilde);

  ASSERT_TRUE(KonvOverfoerEjendom("AB", dest, kilde, 0, false, false, fejl));
  // With both choices false the given-up property is dropped.
  EXPECT_EQ(EjendomsMaerker().size(), 2u);
  // With both choices true it is kept. The three marks also show that the two properties of the
  // first call were replaced and not added to.
  ASSERT_TRUE(KonvOverfoerEjendom("AB", dest, kilde, 0, true, true, fejl));
  EXPECT_EQ(EjendomsMaerker(), (std::vector<std::uint8_t>{11, 22, 33}));

  // Four old properties are replaced by the source's one.
  Kilde2013 fire;
  for (std::uint8_t m = 1; m <= 4; ++m) fire.TilfoejEjendom(2, false, m);
  fire.Skriv(data.file("fire.3D1"));
  // Puts four properties into the destination, so that the next transfer has more to remove than
  // it brings.
  ASSERT_TRUE(KonvOverfoerEjendom("AB", dest, data.file("fire.3D1"), 0, true, true, fejl));
  Kilde2013 en;
  en.TilfoejEjendom(2, false, 9);
  en.Skriv(data.file("en.3D1"));
  ASSERT_TRUE(KonvOverfoerEjendom("AB", dest, data.file("en.3D1"), 0, true, false, fejl));
  // A transfer that overwrote only the first place would leave 2, 3 and 4 behind it.
  EXPECT_EQ(EjendomsMaerker(), (std::vector<std::uint8_t>{9}));

  // A missing destination makes the call fail without raising the error flag.
  EXPECT_FALSE(KonvOverfoerEjendom("AB", data.file("mangler.4D1"), kilde, 0, true, false, fejl));
  EXPECT_FALSE(fejl);
}

TEST_F(KonvOverfoersel, APropertyNumberNotFoundLeavesTheRecord) {
  Kilde2013 k;
  k.TilfoejEjendom(2, false, 11);
  k.TilfoejEjendom(2, false, 22);
  k.Skriv(kilde);
  EjdRecType rec;
  // A mark that neither source property has, so an overwritten record would show.
  rec.Set<std::uint8_t>(1, 77);
  const EjdRecType foer = rec;
  // The source has two properties, so number 3 is the first that does not exist.
  EXPECT_FALSE(KonvOverfoerEjendomsRecord("AB", dest, kilde, 3, 0, rec, fejl));
  EXPECT_EQ(rec, foer);
  EXPECT_TRUE(Viste("Ejendom 3 findes ikke i 2013\r\nkunde : " + kilde + "\r\n\r\n overførsel afbrudt..."));
  EXPECT_TRUE(HarLinje("WIN OVERFØR EJENDOMS RECORD - Ejendom 3 findes ikke i 2013"));

  // Properties are numbered from 1: number 2 is the second, with mark 22.
  ASSERT_TRUE(KonvOverfoerEjendomsRecord("AB", dest, kilde, 2, 0, rec, fejl));
  EXPECT_EQ(Maerke(rec), 22);
}

TEST_F(KonvOverfoersel, APropertyExistsWhenTheFirstIsARealOne) {
  Kilde2013 k;
  // The first property is of kind 1 and a kind 2 follows; the answer is still no, because the
  // later one is not considered.
  k.TilfoejEjendom(1, false, 1);
  k.TilfoejEjendom(2, false, 2);
  k.Skriv(kilde);
  EXPECT_FALSE(KonvEksisterEjendom("AB", kilde, fejl));
  Kilde2013 rigtig;
  rigtig.TilfoejEjendom(2, false, 1);
  // Writes over the same file, this time with a property of kind 2 first.
  rigtig.Skriv(kilde);
  EXPECT_TRUE(KonvEksisterEjendom("AB", kilde, fejl));
  // This is a plain question, so it must not open a dialog for either answer.
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(KonvOverfoersel, TheCommentArrivesAsItsFirstFortyCharacters) {
  Kilde2013 k;
  // The three Danish letters take two bytes each in UTF-8, so a cut at 40 bytes would give a
  // shorter text than one at 40 characters.
  const std::string lang = "æøå" + std::string(52, 'x');  // 55 characters
  k.skat.KundeObj().Kommentar().SetValue(lang);
  k.Skriv(kilde);
  std::string kommentar;
  bool laesefejl = false;
  EXPECT_TRUE(KonvHentLoebenrKommentar("AB", kilde, kommentar, laesefejl));
  // 3 letters and 37 x make the 40 characters.
  EXPECT_EQ(kommentar, "æøå" + std::string(37, 'x'));
  EXPECT_FALSE(laesefejl);

  // The call counts as done even when the file is missing: it tells the user and empties the
  // comment, so the text of the call before does not linger.
  EXPECT_TRUE(KonvHentLoebenrKommentar("AB", data.file("mangler.3D1"), kommentar, laesefejl));
  EXPECT_EQ(kommentar, "");
  EXPECT_TRUE(Viste("Filen der skal læses (" + data.file("mangler.3D1") + ") er ikke fundet"));
}

// The loss record: double k at offset 3 + 8k.
void SaetTab(customer_data::UnderskudRecType& rec, int k, double v) { std::memcpy(rec.data() + 3 + 8 * k, &v, 8); }

TEST_F(KonvOverfoersel, LossesOfACoupleWhosePerson2DiedFillPerson1Only) {
  Kilde2013 k;
  // A couple is needed for person 2 to be considered; the death then shuts that person out.
  k.stamdata.Rec.SetCivilSt(customer_data::Civilstand::Gift);
  k.stamdata.Rec.SetDodPerson(customer_data::Afdoede::Person2);
  k.SaetBeloeb("1007", 1, 700);
  k.SaetBeloeb("1007", 2, 800);
  customer_data::TPrvdUnderskudObjPrev tab;
  for (int p = 1; p <= 2; ++p)
    for (int i : {0, 2, 4, 6, 8, 10, 16, 18}) SaetTab(tab.Rec, p + i, 10.0 * p + i);
  testutil::SkrivKundefil(kilde, customer_data::kBlokTypeSkat, 103, {&k.skat, &k.stamdata, &tab});

  ASSERT_TRUE(KonvOverfoerUnderskud("AB", dest, kilde, fejl));
  const customer_data::SkatRecType rec = testutil::LaesSkatRec(dest);
  // Person 1: the sums of the doubles 1 and 3, 5 and 7, 9 and 11, 17 and 19.
  EXPECT_EQ(rec.Beloeb("0454", 1, 1), 10 + 12);
  // Read from column 2, while the other codes are read from column 1.
  EXPECT_EQ(rec.Beloeb("0455", 1, 2), 14 + 16);
  EXPECT_EQ(rec.Beloeb("0467", 1, 1), 18 + 20);
  EXPECT_EQ(rec.Beloeb("0576", 1, 1), 26 + 28);
  // This one comes from the tax block, code 1007 of the source, and not from the loss record.
  EXPECT_EQ(rec.Beloeb("0945", 1, 1), 700);
  // Person 2 had 800 and a full set of doubles in the source, so the zeros come from the death.
  for (const char* kode : {"0454", "0455", "0467", "0576", "0945"}) EXPECT_EQ(rec.Beloeb(kode, 2, 1), 0) << kode;
}

TEST_F(KonvOverfoersel, LossesFromASourceWithoutMasterDataAreARefusal) {
  Kilde2013 k;
  customer_data::TPrvdUnderskudObjPrev tab;
  // The master data block is left out of the list; the tax block and the loss record are there.
  testutil::SkrivKundefil(kilde, customer_data::kBlokTypeSkat, 103, {&k.skat, &tab});
  EXPECT_FALSE(KonvOverfoerUnderskud("AB", dest, kilde, fejl));
  // Returned as a refusal with a dialog, so the error flag stays down.
  EXPECT_FALSE(fejl);
  EXPECT_TRUE(Viste("Der er opstået en fejl ved læsning af data eller beregningsdata ikke oprettet i " + kilde));
}

TEST_F(KonvOverfoersel, TheLossBalanceCopyKeepsTheBusinessLink) {
  customer_data::TPrvdSkatKundeObj ny;
  // Neither value comes from the source; they are the destination's own and must outlive the
  // transfer.
  ny.KundeObj().VirkActive = 1;
  ny.KundeObj().VirkOverfoert = 1;
  // Replaces the destination of the fixture, which had no tax block to hold the link.
  ASSERT_TRUE(customer_data::GemSkatKundeBlok(dest, ny));
  Kilde2013 k;
  k.SaetBeloeb("3849", 1, 1'234);
  k.Skriv(kilde);
  // Variant 1 copies the closing loss balances, where variant 0 in the tests above carries the
  // amounts over.
  ASSERT_TRUE(KonvOverfoerSingleData("AB", dest, kilde, false, 1, false, false, fejl));
  const auto blok = customer_data::LaesSkatKundeBlok(dest);
  EXPECT_EQ(blok->KundeObj().VirkActive, 1);
  EXPECT_EQ(blok->KundeObj().VirkOverfoert, 1);
  // Shows that the copy took place, so the link was kept through a real save of the block.
  EXPECT_EQ(testutil::LaesSkatRec(dest).Beloeb("0849", 1, 1), 1'234);
}

}  // namespace
}  // namespace quarel::conversion
