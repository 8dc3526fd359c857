/*
 * Checks the block ANLAEG2SK, which carries amounts from the securities program into the tax data,
 * and what happens when the customer ends that link. The block tests write a block under a chosen
 * layout version, read it through LaesAnlaeg2SkBlok and compare field by field. The dependency
 * tests instead work on the global work areas: they add specification lines, queue an answer to
 * the question and look at the lines, menu text and flags afterwards.
 */
#include "customer_data/vaerdipapir_blok.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "customer_data/aaben_kunde.h"
#include "customer_data/linje_lister.h"
#include "customer_data/prvd_blocks.h"
#include "customer_data/skat_loader.h"
#include "customer_data/prvd_container.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"
#include "support/temp_dir.h"

namespace quarel::customer_data {
namespace {

using testing::TempDir;

// A block as the securities program writes it in an older layout: the data block's fields and the
// doubles given.
class RaaBlok : public TPrvdDataBlockObj {
 public:
  // The block name must match the one the reader looks up in the file.
  explicit RaaBlok(std::vector<double> tal) : tal_(std::move(tal)) { SetBookMarkStr("ANLAEG2SK"); }
  void Save(base::TStrmDskObj& s) const override {
    TPrvdDataBlockObj::Save(s);
    for (const double v : tal_) s.WriteDouble(v);
  }
  // Returns the id of the real block type, so the loader creates a TASData2SkObj and lets it
  // interpret these raw doubles.
  std::uint16_t GetRegId() const override { return TASData2SkObj::kRegId; }

 private:
  std::vector<double> tal_;
};

class VaerdipapirBlok : public ::testing::Test {
 protected:
  TempDir dir;
  std::string fil = dir.file("kunde.4D1");

  // The file must exist with its master data before a block is written into it.
  void SetUp() override { ASSERT_TRUE(GemStamdata(fil, TPrvdStamdataObj())); }
  // The version is written in the block's header, apart from its contents. The caller must supply
  // doubles that fit it, since nothing here compares the two.
  void Skriv(const TPrvdDataBlockObj& blok, std::int32_t version) {
    base::TStrmBookMarkHeader header;
    header.Version = version;
    TPrvdStrmObj s(&SkatLoadList());
    ASSERT_TRUE(s.UpdateBookMarkExt(fil, "ANLAEG2SK", blok, &header));
  }
  std::unique_ptr<TASData2SkObj> Laes() { return LaesAnlaeg2SkBlok(fil, TASData2SkValidatorObj()); }
};

// Person p's value of a field in the fixtures: the field number, plus 1000 for person 2.
double Tal(std::int32_t felt, int person) { return felt + (person == 2 ? 1000 : 0); }

// One person's doubles in the order of the older layouts, with the value the reader skips.
std::vector<double> Person(int p, bool med327og328) {
  std::vector<double> tal = {Tal(310, p), Tal(316, p), Tal(312, p), Tal(501, p), Tal(505, p), Tal(502, p), Tal(214, p)};
  // Fields 327 and 328 were put in the middle of each person's values, not at the end. A reader
  // that gets this wrong for a version shifts everything that follows.
  if (med327og328) tal.insert(tal.end(), {Tal(327, p), Tal(328, p)});
  // The closing -1 is read past. If it were taken as a field, person 2's values would start one
  // place too early.
  tal.insert(tal.end(), {Tal(233, p), Tal(247, p), Tal(532, p), -1.0});
  return tal;
}

TEST_F(VaerdipapirBlok, OlderLayoutsReadWhatTheyCarry) {
  struct Case {
    std::int32_t version;
    // From version 101 field 239 is carried, from 102 field 330, from 103 fields 327 and 328, and
    // from 104 field 624. Fields that a version lacks must read as 0.
    std::vector<std::int32_t> uden;  // fields the version does not carry
  } cases[] = {{100, {327, 328, 239, 330, 624}}, {101, {327, 328, 330, 624}}, {103, {624}}, {104, {}}};
  for (const Case& c : cases) {
    std::vector<double> tal = Person(1, c.version >= 103);
    const std::vector<double> p2 = Person(2, c.version >= 103);
    tal.insert(tal.end(), p2.begin(), p2.end());
    // The later additions come after both persons' blocks, as a pair for person 1 and person 2.
    if (c.version >= 101) tal.insert(tal.end(), {Tal(239, 1), Tal(239, 2)});
    if (c.version >= 102) tal.insert(tal.end(), {Tal(330, 1), Tal(330, 2)});
    if (c.version >= 104) tal.insert(tal.end(), {Tal(624, 1), Tal(624, 2)});
    if (c.version == 100) {
      // Two persons with 11 values each, the skipped one included.
      EXPECT_EQ(tal.size(), 22u);
    }
    if (c.version == 104) {
      // Two persons with 13 values each, plus three pairs: 26 + 6 = 32.
      EXPECT_EQ(tal.size(), 32u);
    }
    Skriv(RaaBlok(tal), c.version);

    const auto blok = Laes();
    ASSERT_TRUE(blok) << c.version;
    for (const std::int32_t felt : kVaerdipapirFelter) {
      const bool uden = std::find(c.uden.begin(), c.uden.end(), felt) != c.uden.end();
      for (int p = 1; p <= 2; ++p) EXPECT_EQ(blok->Beloeb(felt, p), uden ? 0.0 : Tal(felt, p)) << c.version << " " << felt;
    }
  }
}

TEST_F(VaerdipapirBlok, TheNewestLayoutRoundTripsAndANewerOneIsRefused) {
  TASData2SkObj blok;
  for (const std::int32_t felt : kVaerdipapirFelter) {
    for (int p = 1; p <= 2; ++p) blok.SetBeloeb(felt, p, Tal(felt, p));
  }
  // Version 105 is written by the block type's own Save, not by RaaBlok, so this covers writing as
  // well as reading.
  Skriv(blok, 105);
  const auto laest = Laes();
  ASSERT_TRUE(laest);
  EXPECT_TRUE(laest->IsEqual(&blok));
  EXPECT_EQ(laest->GetBookMarkStr(), "ANLAEG2SK");

  // The contents are the same as before and only the version is higher. An unknown layout must
  // give null, not a guess at the amounts.
  Skriv(blok, 106);
  EXPECT_EQ(Laes(), nullptr);

  EXPECT_EQ(VaerdipapirFeltIndex(310), 1);
  // The index counts from 1 and there are 15 fields, so 0 is free to mean that the field is not
  // part of the block.
  EXPECT_EQ(VaerdipapirFeltIndex(624), 15);
  EXPECT_EQ(VaerdipapirFeltIndex(311), 0);
}

TEST(VaerdipapirBlokUdenFil, AFileWithoutTheBlockGivesNone) {
  TempDir dir;
  const std::string fil = dir.file("kunde.4D1");
  ASSERT_TRUE(GemStamdata(fil, TPrvdStamdataObj()));
  EXPECT_EQ(LaesAnlaeg2SkBlok(fil, TASData2SkValidatorObj()), nullptr);
}

class VaerdipapirAfhaengighed : public ::testing::Test {
 protected:
  platform::ScriptedUserInteraction ui;
  // Takes ui by reference, so ui must be declared first and outlive it.
  platform::ScopedUserInteraction scope{ui};

  void SetUp() override {
    // The work areas are global and must exist before Linje, Tekster or the tested function is
    // used. TearDown releases them again.
    OpretBeregningsomraader();
    Omraader().kundeData->AnlaegActive = 1;
  }
  void TearDown() override { FrigivBeregningsomraader(); }

  // A code of 1 marks a line that came from the securities program, and 0 one entered by the user.
  // The amount goes into index 0.
  static void Linje(int felt, int person, std::uint16_t kode, const std::string& tekst, double beloeb) {
    auto l = std::make_unique<TSSpcLineObj>();
    l->Kodefelt = kode;
    l->SetTekst(tekst);
    l->Beloeb[0] = beloeb;
    HentFeltSpcListe(felt, person, 1).AddLine(std::move(l));
  }
  static std::vector<std::string> Tekster(int felt, int person) {
    std::vector<std::string> tekster;
    const auto& liste = HentFeltSpcListe(felt, person, 1);
    for (std::int32_t i = 0; i < liste.Count(); ++i) tekster.push_back(liste.GetLineAs<TSSpcLineObj>(i)->GetTekst());
    return tekster;
  }
};

// Lines with code 1 are handed over to the user. The standard text is reworded, another text gets
// a note added, and a line without an amount is removed. The user's own line stays although its
// amount is also zero.
TEST_F(VaerdipapirAfhaengighed, TheProgramsLinesBecomeTheUsers) {
  Linje(310, 1, 1, "Overført fra Værdipapirmodul.", 100.0);
  Linje(310, 1, 1, "Aktier A/S", 50.0);
  Linje(310, 1, 1, "Tom", 0.0);
  Linje(310, 1, 0, "Egen linje", 0.0);
  Linje(624, 2, 1, "Person 2", 10.0);  // a single customer has no person 2

  std::string menu = "Fjern afhængighed af V&ærdipapirmodul";
  bool changed = false;
  // The answer must be queued before the call, because the function asks its question while
  // running.
  ui.queueAnswer(platform::Answer::Yes);
  FjernVaerdipapirAfhaengighed(false, Omraader().stamdata, menu, false, changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(Tekster(310, 1), (std::vector<std::string>{"Tidligere overført fra Værdipapirmodul.",
                                                      "Aktier A/S(Tidligere overført fra Værdipapirmodul.)",
                                                      "Egen linje"}));
  // The code changes from 1 to 2, so the line no longer counts as the program's own but can still
  // be told from a line typed by the user.
  EXPECT_EQ(HentFeltSpcListe(310, 1, 1).GetLineAs<TSSpcLineObj>(0)->Kodefelt, 2);
  EXPECT_EQ(Tekster(624, 2), std::vector<std::string>{"Person 2"});
  // The menu item now offers the opposite action, and the active flag is cleared to match.
  EXPECT_EQ(menu, "Opret afhængighed af V&ærdipapirmodul");
  EXPECT_EQ(Omraader().kundeData->AnlaegActive, 0);
}

TEST_F(VaerdipapirAfhaengighed, NoLeavesEverythingAndTheWarningNamesLimitedLiability) {
  Linje(310, 1, 1, "Overført fra Værdipapirmodul.", 100.0);
  std::string menu = "uændret";
  // Starts as true to show that the function sets it to false on a No, and does not merely leave
  // it alone.
  bool changed = true;
  ui.queueAnswer(platform::Answer::No);
  FjernVaerdipapirAfhaengighed(false, Omraader().stamdata, menu, false, changed);
  EXPECT_FALSE(changed);
  EXPECT_EQ(menu, "uændret");
  EXPECT_EQ(Tekster(310, 1), std::vector<std::string>{"Overført fra Værdipapirmodul."});
  EXPECT_EQ(Omraader().kundeData->AnlaegActive, 1);

  Omraader().stamdata.SetFBegrSkpl(true);
  AdvarVaerdipapirForbehold();
  // The first message shown is the question answered with No, so the warning is at index 1.
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[1].text,
            "Der tages forbehold for beregningerne i værdipapirmodulet, når der er valgt\r\n\r\n"
            "-begrænset skattepligt\r\n\r\n"
            "Værdipapirmodulet tager pt. ikke højde herfor, og indkomstopgørelsen kan som følge heraf være forkert.");
}

}  // namespace
}  // namespace quarel::customer_data
