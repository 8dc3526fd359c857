/*
 * Exercises the recomputation of whole-year amounts from part-year amounts and itemised lines, and
 * the working copy that can put a customer file back. The fixture fills the shared work areas with
 * two persons liable for all of 2014, so the two cells of a converted field agree unless a test
 * shortens the period. A test either runs OmregnAlleFelter against a file on disk or hands one
 * amount block to OmregnFeltBlok, and then reads the outcome from the same shared records.
 * Calculation calls are logged in kald, in order.
 */
#include "customer_data/helaars_omregning.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "base/dates.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/linje_lister.h"
#include "customer_data/skat_felter.h"
#include "customer_data/specifikation_linjer.h"
#include "customer_data/udland_obj.h"
#include "customer_data/udland_rec.h"
#include "customer_data/work_areas.h"
#include "kunde_miljoe.h"
#include "support/temp_dir.h"

namespace quarel::customer_data {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;
using testutil::KundeMiljoe;

// Gives the flat record inside the shared work areas, not a copy: what a test writes here is what
// the code under test reads, and its results appear here too.
SkatRecType& Rec() { return Omraader().skatRec; }

class HelaarsOmregning : public KundeMiljoe {
 protected:
  void SetUp() override {
    KundeMiljoe::SetUp();
    // Both persons liable for the whole year: a whole-year value is the part-year value.
    StamdataRecType& sd = Omraader().stamdata;
    // Value 1 keeps person 2 in play: runs with person argument 0 are expected to visit persons 1
    // and 2.
    sd.SetCivilSt(1);
    sd.SetRegnskPerFra(base::DMYToDayNo(1, 1, 2014));
    sd.SetRegnskPerTil(base::DMYToDayNo(31, 12, 2014));
    for (int p = 1; p <= 2; ++p) {
      sd.SetSkplStart(p, base::DMYToDayNo(1, 1, 2014));
      sd.SetSkplSlut(p, base::DMYToDayNo(31, 12, 2014));
    }
    // A fresh customer object for each test, handed over with its ownership, so lines added by one
    // test cannot be summed in the next.
    SaetKundeDataObj(std::make_unique<TPrvdSkatKundeObj>());
  }

  // Finds the line list of one field, person and part in the open customer. The lookup is used
  // without a check, so the code must name a field held as TSDoubFeltObj. The reference points
  // into the customer object and is valid only as long as that object is.
  TSSpcFeltObj& Linjer(const std::string& kode, int p, int del = 1) {
    return AabenKunde().KundeObj().IndObj().FindFeltAs<TSDoubFeltObj>(kode)->GetSpcFelt(p, del);
  }
  // Adds a line with only the third column filled, index 2, which is the column the plain-line
  // sums below are made of.
  void PlainLinje(const std::string& kode, int p, int del, double kolonne3) {
    auto l = std::make_unique<TSSpcLineObj>();
    l->Beloeb[2] = kolonne3;
    Linjer(kode, p, del).AddLine(std::move(l));
  }
};

// The first character of the extension becomes T and the rest is kept: 4D1 gives TD1. For a tmp
// file the two names then differ in case alone.
TEST_F(HelaarsOmregning, SafetyCopyNames) {
  EXPECT_EQ(SikkerhedskopiNavn("1234567.4D1"), "1234567.TD1");
  EXPECT_EQ(SikkerhedskopiNavn("7654321.4D3"), "7654321.TD3");
  EXPECT_EQ(SikkerhedskopiNavn("KW1A2B.tmp"), "KW1A2B.Tmp");
}

TEST_F(HelaarsOmregning, TheRunWorksUnderASafetyCopyThatIsGoneAfterwards) {
  writeFileBytes(Sti("7654321.4D3"), "kundefil");
  bool kopiUnderKoersel = false;
  // Looks at the disk in the middle of the run. The flag is overwritten on each call, so it ends
  // up telling of the last one, person 2 column 2: the copy must still be whole at that point.
  Beregningskobling().BeregnPersonKolonne = [&](int p, int kolonne) {
    kald.push_back("BeregnPersonKolonne " + std::to_string(p) + " " + std::to_string(kolonne));
    kopiUnderKoersel = readFileBytes(Sti("7654321.TD3")) == "kundefil";
  };
  // Person argument 0 takes both persons; the calls come person by person, column 1 before column
  // 2.
  OmregnAlleFelter(data, "7654321.4D3", 0, 0, 1);
  EXPECT_TRUE(kopiUnderKoersel);
  EXPECT_FALSE(std::filesystem::exists(Sti("7654321.TD3")));
  EXPECT_EQ(kald, (std::vector<std::string>{"BeregnPersonKolonne 1 1", "BeregnPersonKolonne 1 2",
                                            "BeregnPersonKolonne 2 1", "BeregnPersonKolonne 2 2"}));

  // Without a customer file there is no copy and no run; a stale copy is removed all the same.
  kald.clear();
  writeFileBytes(Sti("1111111.TD1"), "gammel");
  OmregnAlleFelter(data, "1111111.4D1", 2, 0, 1);
  EXPECT_TRUE(kald.empty());
  EXPECT_FALSE(std::filesystem::exists(Sti("1111111.TD1")));
}

// Person 1 is liable all year, so a conversion would turn the 999 into 100. Mode 0 must leave it,
// yet still add the lines of 0021 into the first cell: 40 + 2.5 = 42.5.
TEST_F(HelaarsOmregning, ModeZeroLeavesWholeYearValuesAndSumsTheLines) {
  writeFileBytes(Sti("1234567.4D1"), "kundefil");
  Rec().SetBeloeb("0200", 1, 1, 100);
  Rec().SetBeloeb("0200", 1, 2, 999);
  PlainLinje("0021", 1, 1, 40);
  PlainLinje("0021", 1, 1, 2.5);
  OmregnAlleFelter(data, "1234567.4D1", 1, 0, 0);
  EXPECT_EQ(Rec().Beloeb("0200", 1, 2), 999);
  EXPECT_EQ(Rec().Beloeb("0021", 1, 1), 42.5);
  // Person argument 1 keeps person 2 out of the calculation calls.
  EXPECT_EQ(kald, (std::vector<std::string>{"BeregnPersonKolonne 1 1", "BeregnPersonKolonne 1 2"}));

  OmregnAlleFelter(data, "1234567.4D1", 1, 0, 1);
  EXPECT_EQ(Rec().Beloeb("0200", 1, 2), 100) << "mode 1 recomputes it";
}

// The provider type decides the amount: kCVR adds 25 per cent before rounding, while kCPR and kVAT
// count the amount as entered, so 200.25 gives 200. The result is in whole numbers.
TEST_F(HelaarsOmregning, ServiceDeductionLinesCountWithVatForACompanyProvider) {
  const struct {
    std::int32_t type;
    double beloeb;
    double forventet;
  } tilfaelde[] = {
      {TSSpcServicefradragLinjeObj::kCVR, 1000.50, 1251},  // 1,250.625 rounded
      {TSSpcServicefradragLinjeObj::kCPR, 1000.50, 1001},  // a half away from zero
      {TSSpcServicefradragLinjeObj::kVAT, 200.25, 200},
  };
  for (const auto& t : tilfaelde) {
    // The cases share one line list. Without the clearing, the second case would sum its own 1001
    // on top of the 1251 of the first.
    Linjer("0460", 1).Clear();
    auto l = std::make_unique<TSSpcServicefradragLinjeObj>();
    l->CPRellerCVRellerVATType = t.type;
    l->AngivelseBeloeb = t.beloeb;
    Linjer("0460", 1).AddLine(std::move(l));
    Linjer("0460", 1).AddLine(std::make_unique<TSSpcLineObj>());  // a plain line counts for nothing here
    // The block is fetched before the recomputation and read after it; it works because the block
    // refers to the record's own cells.
    const BeloebBlok blok = Rec().FeltBlok(FeltKode("0460"));
    OmregnFeltBlok(460, blok, 1, 1);
    EXPECT_EQ(blok.Beloeb(1, 1), t.forventet) << t.beloeb;
    // The same amount is expected in the second cell because the person is liable for the whole
    // year.
    EXPECT_EQ(blok.Beloeb(1, 2), t.forventet) << t.beloeb;
  }
}

// Each line type brings its own amount member: SamletBelob for 0411, BetaltBeloeb for 0485. Unlike
// the service deduction the amount is not rounded, so 310.75 keeps its decimals in both cells.
TEST_F(HelaarsOmregning, MaintenanceAndInterestLinesGiveBothCells) {
  auto underhold = std::make_unique<TSSpcUnderholdLinjeObj>();
  underhold->SamletBelob = 1200;
  Linjer("0411", 2).AddLine(std::move(underhold));
  auto rente = std::make_unique<TSSpcRenteudgifterAndengaeldLinjeObj>();
  rente->BetaltBeloeb = 310.75;
  Linjer("0485", 2).AddLine(std::move(rente));
  OmregnFeltBlok(411, Rec().FeltBlok(FeltKode("0411")), 2, 1);
  OmregnFeltBlok(485, Rec().FeltBlok(FeltKode("0485")), 2, 1);
  EXPECT_EQ(Rec().Beloeb("0411", 2, 1), 1200);
  EXPECT_EQ(Rec().Beloeb("0411", 2, 2), 1200);
  EXPECT_EQ(Rec().Beloeb("0485", 2, 1), 310.75);
  EXPECT_EQ(Rec().Beloeb("0485", 2, 2), 310.75);
}

TEST_F(HelaarsOmregning, TheBusinessBuildLeavesTheItemisedFieldsWholeYearValue) {
  // Person 1 liable the first half of the year, so 460 would be converted.
  Omraader().stamdata.SetSkplSlut(1, base::DMYToDayNo(30, 6, 2014));
  auto l = std::make_unique<TSSpcServicefradragLinjeObj>();
  l->CPRellerCVRellerVATType = TSSpcServicefradragLinjeObj::kCPR;
  l->AngivelseBeloeb = 1000;
  Linjer("0460", 1).AddLine(std::move(l));
  const BeloebBlok blok = Rec().FeltBlok(FeltKode("0460"));
  // The seeds differ from each other and from the line's 1000, so a write to either cell would
  // show.
  blok.SetBeloeb(1, 1, 700);
  blok.SetBeloeb(1, 2, 900);
  // The build is looked up at each call, so switching it between two calls is enough to see both
  // behaviours on the same block.
  Omraader().Udgave = BeregningsUdgave::Virksomhedsmodul();
  OmregnFeltBlok(460, blok, 1, 1);
  EXPECT_EQ(blok.Beloeb(1, 1), 700);
  EXPECT_EQ(blok.Beloeb(1, 2), 900);

  Omraader().Udgave = BeregningsUdgave::Skattemodul();
  OmregnFeltBlok(460, blok, 1, 1);
  // Only the first cell is checked here: it takes the line total, 1000, whereas the second depends
  // on the conversion from half a year.
  EXPECT_EQ(blok.Beloeb(1, 1), 1000);
}

// For 0223 the line total, 500 + 250 = 750, goes into the second cell, and the 7 already in the
// first must survive. This is the reverse of 0021 above, whose total lands in the first cell.
TEST_F(HelaarsOmregning, PlainLinesGiveTheWholeYearCellAlone) {
  PlainLinje("0223", 1, 1, 500);
  PlainLinje("0223", 1, 1, 250);
  Rec().SetBeloeb("0223", 1, 1, 7);
  const std::array<std::uint8_t, kBlok48> blok0320 = [] {
    std::array<std::uint8_t, kBlok48> b{};
    // Counting up from 1 gives neighbouring bytes different values, so a stray write into block
    // 0320 is seen even if it only shifts or clears something.
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i + 1);
    return b;
  }();
  const BeloebBlok b0320 = Rec().FeltBlok(FeltKode("0320"));
  std::copy(blok0320.begin(), blok0320.end(), b0320.Bytes().begin());
  OmregnFeltBlok(223, Rec().FeltBlok(FeltKode("0223")), 1, 1);
  EXPECT_EQ(Rec().Beloeb("0223", 1, 2), 750);
  EXPECT_EQ(Rec().Beloeb("0223", 1, 1), 7) << "the part-year cell stays";
  EXPECT_TRUE(std::equal(blok0320.begin(), blok0320.end(), b0320.Bytes().begin()));
}

// Three conditions must hold together before a foreign amount is recomputed: the mark in the flat
// record, mode 1, and the component's own mark for that person. The test switches them on one at a
// time and compares the whole foreign record after each run.
TEST_F(HelaarsOmregning, TheForeignIncomeOfTheSelectedComponentsIsRecomputedByTheRun) {
  writeFileBytes(Sti("1234567.4D1"), "kundefil");
  TPrvdSkatKundeObj& kunde = AabenKunde();
  kunde.SetUdlandActive(1);
  UdlandRecType& udl = kunde.GetUdlandObj()->Record();
  // Marks entry 4 for person 1 only; entry 5 and person 2 get amounts but no mark.
  udl.SetMarkering(4, 1, 1);
  const UdlandBlok land4 = udl.Blok(4);
  land4.SetBeloeb(land::kPILn, 1, 1, 1000);
  land4.SetBeloeb(land::kLnBdrPlFr, 1, 1, 500);
  land4.SetBeloeb(land::kLnArbmBdr, 1, 1, 40);
  auto linje = std::make_unique<TSSpcLineObj>();
  linje->Beloeb[2] = 100;
  HentUdlandSpcListe(16043, 1, 4)->AddLine(std::move(linje));
  land4.SetBeloeb(land::kLIStdLn, 1, 1, 100);  // the lines' total, as the window keeps it
  // Person 2 has not chosen the component.
  land4.SetBeloeb(land::kPILn, 2, 1, 777);
  // A component that is not chosen is left alone.
  udl.Blok(5).SetBeloeb(land::kPILn, 1, 1, 300);

  // A copy to compare with, while udl stays a reference to the live record that the runs work on.
  const UdlandRecType foer = udl;
  OmregnAlleFelter(data, "1234567.4D1", 0, 0, 1);
  EXPECT_TRUE(udl == foer) << "nothing without the flat record's foreign-income mark";

  Rec().Set<std::uint32_t>(SkatRecType::kUdlandMarkering, 1);
  OmregnAlleFelter(data, "1234567.4D1", 0, 0, 0);
  EXPECT_TRUE(udl == foer) << "mode 0 recomputes no foreign-income amount";

  OmregnAlleFelter(data, "1234567.4D1", 0, 0, 1);
  EXPECT_EQ(land4.Beloeb(land::kPILn, 1, 2), 1000);
  EXPECT_EQ(land4.Beloeb(land::kLnArbmBdr, 1, 2), 40);
  EXPECT_EQ(land4.Beloeb(land::kLnBdrPlFr, 1, 2), 500);
  EXPECT_EQ(land4.Beloeb(land::kLIStdLn, 1, 2), 100);
  // A foreign line carries its whole-year amount in the column after the part-year one: index 2
  // held 100, index 3 receives it.
  EXPECT_EQ(HentUdlandSpcListe(16043, 1, 4)->GetLineAs<TSSpcLineObj>(0)->Beloeb[3], 100) << "and its lines";
  // The 777 of person 2 and the 300 of entry 5 give no whole-year amount, since neither is marked.
  EXPECT_EQ(land4.Beloeb(land::kPILn, 2, 2), 0);
  EXPECT_EQ(udl.Blok(5).Beloeb(land::kPILn, 1, 2), 0);
  // The run must leave the mark standing, otherwise the next run would skip the foreign amounts.
  EXPECT_EQ(Rec().Get<std::uint32_t>(SkatRecType::kUdlandMarkering), 1u);
}

TEST_F(HelaarsOmregning, TheProgressWindowShowsTheRun) {
  writeFileBytes(Sti("1234567.4D1"), "kundefil");
  OmregnAlleFelter(data, "1234567.4D1", 0, 0, 2, true);
  EXPECT_EQ(ui.progressCaptions, std::vector<std::string>{"Genberegner helårstal - vent et øjeblik..."});
  // Asserted before the values are used, because back() on an empty vector is undefined.
  ASSERT_FALSE(ui.progressValues.empty());
  // Progress may stand still but never go backwards, and it ends at 100 at the most.
  EXPECT_TRUE(std::is_sorted(ui.progressValues.begin(), ui.progressValues.end()));
  EXPECT_LE(ui.progressValues.back(), 100);

  ui.progressCaptions.clear();
  // Without the last argument the run opens no window.
  OmregnAlleFelter(data, "1234567.4D1", 0, 0, 2);
  EXPECT_TRUE(ui.progressCaptions.empty());
}

TEST_F(HelaarsOmregning, TheWorkingCopyIsRestoredAndRemoved) {
  SkrivKundefil("1234567.4D1", 1, [](TPrvdSkatKundeObj& b) { SaetBeloeb(b, "0200", 1, 1000); });
  const std::string foer = readFileBytes(Sti("1234567.4D1"));
  LavArbejdskopi(data, "1234567.4D1");
  // Taken before the restore, since the name is empty once the copy is gone.
  const std::string kopi = ArbejdskopiNavn();
  ASSERT_FALSE(kopi.empty());
  EXPECT_EQ(std::filesystem::path(kopi).filename().string().substr(0, 2), "KW");
  EXPECT_EQ(readFileBytes(kopi), foer);

  // Changes the amount from 1000 to 5 on disk, so that the restore has something to undo.
  SkrivKundefil("1234567.4D1", 1, [](TPrvdSkatKundeObj& b) { SaetBeloeb(b, "0200", 1, 5); });
  GendanArbejdskopi(data, "1234567.4D1");
  EXPECT_EQ(readFileBytes(Sti("1234567.4D1")), foer);
  // The restore also loads the file again: the flat record must hold the old 1000, not just the
  // file.
  EXPECT_EQ(Rec().Beloeb("0200", 1, 1), 1000);
  EXPECT_FALSE(std::filesystem::exists(kopi));
  EXPECT_TRUE(ArbejdskopiNavn().empty());

  // A copy goes back over its own file only.
  ASSERT_TRUE(LavArbejdskopi(data, "1234567.4D1"));
  SkrivKundefil("7654321.4D1", 1, [](TPrvdSkatKundeObj& b) { SaetBeloeb(b, "0200", 1, 7); });
  const std::string andenFoer = readFileBytes(Sti("7654321.4D1"));
  // The copy belongs to 1234567.4D1. Asked to restore another file, the call answers false and
  // leaves that file's bytes alone.
  EXPECT_FALSE(GendanArbejdskopi(data, "7654321.4D1"));
  EXPECT_EQ(readFileBytes(Sti("7654321.4D1")), andenFoer);
  SletArbejdskopi(data, "1234567.4D1");
  EXPECT_TRUE(ArbejdskopiNavn().empty());
}

}  // namespace
}  // namespace quarel::customer_data
