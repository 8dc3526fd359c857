// The securities program's figures taken into the fifteen fields of a real customer file.

#include "tax_exchange/vaerdipapir_overfoersel.h"

#include <gtest/gtest.h>

#include <string>

#include "customer_data/aaben_kunde.h"
#include "customer_data/prvd_blocks.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skat_loader.h"
#include "customer_data/vaerdipapir_blok.h"
#include "customer_data/work_areas.h"
#include "integration/program_miljoe.h"
#include "kunde_navn.h"

namespace quarel::tax_exchange {
namespace {

namespace cd = customer_data;

using test::kKunde;
const std::string kOverfoert = "Der er overført data fra Værdipapirmodul.";

// A block cut short, as a securities program still writing it leaves it.
class KortBlok : public cd::TPrvdDataBlockObj {
 public:
  // Takes the bookmark name and, below, the record number of the real block, so the loader treats
  // it as one and runs out of data after a single double.
  KortBlok() { SetBookMarkStr("ANLAEG2SK"); }
  void Save(base::TStrmDskObj& s) const override {
    TPrvdDataBlockObj::Save(s);
    s.WriteDouble(1.0);
  }
  std::uint16_t GetRegId() const override { return cd::TASData2SkObj::kRegId; }
};

class Vaerdipapirer : public integration::ProgramMiljoe {
 protected:
  // Writes the customer, adds the block to that file and only then opens it. The link is set last,
  // on the customer that opening has made current. A civilSt of 2 gives an unmarried customer, 1 a
  // married one. ASSERT_TRUE returns from the function it stands in, which therefore has to be
  // void.
  void Aabn(bool link, bool medBlok, std::uint8_t civilSt = 2) {
    auto sd = Enlig();
    sd.SetCivilSt(civilSt);
    SkrivKundefil(kKunde, sd);
    if (medBlok) {
      cd::TASData2SkObj blok;
      // Fifteen different amounts per person: 1000 + the field for person 1, 2000 + it for person 2.
      for (const std::int32_t felt : cd::kVaerdipapirFelter)
        for (int p = 1; p <= 2; ++p) blok.SetBeloeb(felt, p, p * 1000.0 + felt);
      base::TStrmBookMarkHeader header;
      header.Version = cd::kAnlaeg2SKSidsteVersion;
      cd::TPrvdStrmObj s(&cd::SkatLoadList());
      ASSERT_TRUE(s.UpdateBookMarkExt(Sti(kKunde), "ANLAEG2SK", blok, &header));
    }
    // The base class is named because this overload hides its Aabn; an unqualified call would not
    // find it.
    ProgramMiljoe::Aabn(kKunde);
    cd::AabenKunde().AnlaegActive = link ? 1 : 0;
  }
  // Returns whether the customer's data were changed. The block is looked for in the file at each
  // call, so a test can replace it there between two calls.
  bool Opdater(VaerdipapirMenupunkt& menu) {
    bool fik = false;
    OpdaterVaerdipapirMenu(Sti(kKunde), false, false, fik, menu);
    return fik;
  }
  // Linjer counts the specification lines behind a field, while Beloeb reads the field's amount in
  // the tax record. A transfer has to keep the two in step, so the tests check both.
  static std::int32_t Linjer(std::int32_t felt, int p) { return cd::HentFeltLinjeAntalPerson(felt, p, 1); }
  static double Beloeb(std::int32_t felt, int p) {
    return cd::Omraader().skatRec.Beloeb(cd::FeltKode(cd::TPrvdSkatKundeObj::FeltKode(felt)), p, 1);
  }
};

TEST_F(Vaerdipapirer, EachAmountReachesItsOwnFieldOnceAndOnlyOnce) {
  Aabn(true, true);
  VaerdipapirMenupunkt menu;
  EXPECT_TRUE(Opdater(menu));
  EXPECT_TRUE(menu.synlig);
  EXPECT_EQ(menu.tekst, "Fjern afhængighed af V&ærdipapirmodul");
  for (const std::int32_t felt : cd::kVaerdipapirFelter) {
    SCOPED_TRACE(felt);
    ASSERT_EQ(Linjer(felt, 1), 1);
    const auto* linje = cd::HentFeltSpcListe(felt, 1, 1).GetLineAs<cd::TSSpcLineObj>(0);
    EXPECT_EQ(linje->GetTekst(), kVaerdipapirLinjeTekst);
    // The field number is part of the amount, 1214 for field 214 of person 1, so an amount put in
    // another field is noticed.
    EXPECT_DOUBLE_EQ(linje->Beloeb[2], 1000.0 + felt);
    EXPECT_DOUBLE_EQ(Beloeb(felt, 1), 1000.0 + felt);
    // Unmarried: person 2's amounts stay out.
    EXPECT_EQ(Linjer(felt, 2), 0);
  }
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, kOverfoert);

  // Unchanged amounts change nothing the second time.
  EXPECT_FALSE(Opdater(menu));
  EXPECT_EQ(Linjer(214, 1), 1);
  EXPECT_EQ(ui.shown.size(), 1u);
}

TEST_F(Vaerdipapirer, TheLinkWithoutABlockRemovesTheLines) {
  Aabn(true, false);
  VaerdipapirBeloeb beloeb{};
  beloeb[0] = 500;  // field 310
  bool fik = false;
  // Puts a line in place as an earlier transfer would have left it, without any block in the file.
  OverfoerVaerdipapirData(false, false, beloeb, fik);
  ASSERT_EQ(Linjer(310, 1), 1);
  VaerdipapirMenupunkt menu;
  // Removing the line counts as a change, so the result is true although nothing was brought in.
  EXPECT_TRUE(Opdater(menu));
  EXPECT_EQ(Linjer(310, 1), 0);
  EXPECT_DOUBLE_EQ(Beloeb(310, 1), 0);
  EXPECT_FALSE(menu.synlig);
}

TEST_F(Vaerdipapirer, ABlockThatFailsToReadKeepsTheLines) {
  Aabn(true, true);
  VaerdipapirMenupunkt menu;
  EXPECT_TRUE(Opdater(menu));
  base::TStrmBookMarkHeader header;
  header.Version = cd::kAnlaeg2SKSidsteVersion;
  cd::TPrvdStrmObj s(&cd::SkatLoadList());
  // The good block is overwritten while the customer is open and its lines are already in place.
  ASSERT_TRUE(s.UpdateBookMarkExt(Sti(kKunde), "ANLAEG2SK", KortBlok(), &header));
  ui.shown.clear();
  EXPECT_FALSE(Opdater(menu));
  ASSERT_EQ(ui.shown.size(), 1u);
  // Only the beginning is compared, since the rest is the text of the exception.
  EXPECT_EQ(ui.shown[0].text.rfind("Der er opstået fejl ved læsning af Værdipapirmodul data.\r\nFejl(E.Message) : ", 0),
            0u);
  // A block that cannot be read is not taken for a missing one: the line and its 1214 stay, where
  // a missing block would have removed them.
  EXPECT_EQ(Linjer(214, 1), 1);
  EXPECT_DOUBLE_EQ(Beloeb(214, 1), 1214);
  EXPECT_FALSE(menu.synlig);
}

TEST_F(Vaerdipapirer, ABlockWithoutTheLinkIsOfferedAndNotTaken) {
  Aabn(false, true, 1);
  VaerdipapirMenupunkt menu;
  // Without the link the menu offers to create it, but no amount is moved and no message shown.
  EXPECT_FALSE(Opdater(menu));
  EXPECT_TRUE(menu.synlig);
  EXPECT_TRUE(menu.aktiv);
  EXPECT_EQ(menu.tekst, "Opret afhængighed af V&ærdipapirmodul");
  EXPECT_EQ(Linjer(214, 1), 0);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Vaerdipapirer, AMarriedCoupleTakesBothPersonsAmounts) {
  Aabn(true, true, 1);
  VaerdipapirMenupunkt menu;
  EXPECT_TRUE(Opdater(menu));
  // 2000 + 624 for person 2: the married status lets in the amounts that the unmarried customer
  // above was refused.
  EXPECT_DOUBLE_EQ(Beloeb(624, 2), 2624);
  EXPECT_DOUBLE_EQ(Beloeb(233, 1), 1233);
}

}  // namespace
}  // namespace quarel::tax_exchange
