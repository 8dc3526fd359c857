// The statements as the main window's commands and the print choice build them: which statement a command asks for,
// and the trees filled from the tax results only when there are results.

#include "accounting/statements/pr_udskrift_kilde.h"

#include <filesystem>

#include "accounting/capital_items.h"
#include "accounting/statements/prn_styles.h"
#include "stmt_fixture.h"

namespace quarel::accounting {
namespace {

TEST(KommandoValg, TheIncomeStatementIsThePersonChosenTheOthersThePersonsHandled) {
  struct Tilfaelde {
    TOpgArt art;
    int valgt, foerste, sidste;
    std::array<bool, 3> forventet;
  };
  for (const Tilfaelde& t : {Tilfaelde{TOpgArt::Indkomst, 2, 1, 2, {false, false, true}},
                             Tilfaelde{TOpgArt::Indkomst, 0, 1, 2, {false, false, false}},
                             Tilfaelde{TOpgArt::Formue, 0, 1, 2, {true, false, false}},
                             Tilfaelde{TOpgArt::Formue, 0, 2, 2, {false, false, true}},
                             Tilfaelde{TOpgArt::Kapital, 0, 1, 1, {false, true, false}}}) {
    const TOpgValg v = KommandoValg(t.art, t.valgt, t.foerste, t.sidste);
    EXPECT_EQ(v.Af(t.art), t.forventet) << static_cast<int>(t.art) << " " << t.foerste << "-" << t.sidste;
    for (TOpgArt a : {TOpgArt::Indkomst, TOpgArt::Formue, TOpgArt::Kapital}) {
      if (a != t.art) {
        EXPECT_EQ(v.Af(a), (std::array<bool, 3>{})) << "only the command's own statement";
      }
    }
  }
  // Private consumption is the capital explanation on the built-in tree.
  const auto k = OpgoerelsesKommandoer();
  ASSERT_EQ(k.size(), 4u);
  EXPECT_EQ(k[3].Art, TOpgArt::Kapital);
  EXPECT_FALSE(k[3].Definitioner);
  EXPECT_STREQ(k[3].Vent, "Kapitalforklaring beregnes...");
}

class Kilde : public testutil::StmtKunde {
 protected:
  // The texts of the body rows the wealth statement of person 1 prints.
  std::string FormueTekst(TPRUdskriftKilde& kilde) {
    print::THiPrintNT hp;
    kilde.PrintOpgoerelse(TOpgArt::Formue, 1, false, hp);
    std::string alt;
    for (const auto& s : hp.BodySections)
      if (const auto* r = dynamic_cast<const print::TSection*>(s.get()))
        for (const std::string& t : r->Texts) alt += t + "|";
    return alt;
  }
};

TEST_F(Kilde, TheTreesAreFilledFromTheResultsAndNotWithoutThem) {
  SkrivFil({});
  auto& bank = TilfoejPost(*kunde_.BankMlmListe, std::make_unique<TBankMlmObj>());
  bank.Tekst = "Lønkonto";
  bank.Andel1 = 100;
  bank.SetFormue(1, 1200);
  TOpgValg valg;
  valg.Formue[1] = true;

  int kald = 0;
  TPRUdskriftKilde uden(dir_.path(), &k_, [&kald]() -> std::optional<tax_exchange::SkatTilPRRec> {
    ++kald;
    return std::nullopt;
  });
  EXPECT_FALSE(uden.ByggOpgoerelser(valg, false));
  EXPECT_EQ(kald, 1);
  EXPECT_EQ(FormueTekst(uden).find("Lønkonto"), std::string::npos);

  TPRUdskriftKilde med(dir_.path(), &k_, [this] { return std::optional(res_); });
  ASSERT_TRUE(med.ByggOpgoerelser(valg, false));
  EXPECT_NE(FormueTekst(med).find("Lønkonto"), std::string::npos) << FormueTekst(med);
}

// "Maksimer tekstkolonne" (on by default) leaves the indented amount column out of every line style the
// printed statement uses while no line of it has an amount there: the text column takes its room.
TEST_F(Kilde, TheIncomeStatementPrintsWithoutTheUnusedIndentedColumn) {
  SkrivFil({});
  StmtEnv().Kontekst = &k_;
  struct Glem {
    ~Glem() { StmtEnv().Kontekst = nullptr; }
  } glem;
  RebuildPRPrnDf();
  TOpgValg valg;
  valg.Indkomst[1] = true;
  TPRUdskriftKilde kilde(dir_.path(), &k_, [this] { return std::optional(res_); });
  TfUdFinal host(kilde, TUdFinalOpsaetning{}, false);
  ASSERT_TRUE(host.BuildDocuments(nullptr, false, valg));
  host.Output(TfUdFinal::kPreview);
  int linjestile = 0;
  for (const auto& d : host.HiPrintNT.SectionDefs) {
    // The line styles: five cells, the third the indented amounts.
    if (d->CellCount != 5 || d->Name.find("_YES") == std::string::npos) continue;
    ++linjestile;
    EXPECT_TRUE(d->Hidden.at(2)) << d->Name;
    EXPECT_FALSE(d->Hidden.at(3)) << d->Name;
  }
  EXPECT_GT(linjestile, 1);
}

// The Holmkant edition heads the notes with the "Specifikationer" page-header row; a business printout's
// heading takes the style the user gave the specifications heading of the income statement.
TEST_F(Kilde, TheNotesHeadingOfTheHolmkantEditionAndTheBusinessHeadingsStyle) {
  SkrivFil({});
  Indstilling("OverEgenLinie", false);
  RebuildPRPrnDf();
  TRootNodeObj definition;
  definition.SpecList->LineDef->SetNames({"OVERSKRIFTTYPE4"});
  std::filesystem::create_directories(dir_.file("PrintDef"));
  ASSERT_TRUE(GemUdskriftDefinition(dir_.file("PrintDef/Quarel.PR"), definition));
  TOpgValg valg;
  valg.Indkomst[1] = true;
  TPRUdskriftKilde kilde(dir_.path(), &k_, [this] { return std::optional(res_); });
  ASSERT_TRUE(kilde.ByggOpgoerelser(valg, true));

  print::THiPrintNT virk;
  kilde.PrintVirkUdskrift("Virksomhedsregnskab - Person 1", 1, virk);
  const print::TSection* overskrift = nullptr;
  for (const auto& sektion : virk.BodySections)
    if (overskrift == nullptr) overskrift = dynamic_cast<const print::TSection*>(sektion.get());
  ASSERT_NE(overskrift, nullptr);
  EXPECT_EQ(overskrift->DefName, "OVERSKRIFTTYPE4_YES");

  StmtEnv().Holmkant = true;
  print::THiPrintNT noter;
  kilde.PrintNoter(1, noter);
  StmtEnv().Holmkant = false;
  // The heading opens the notes' table: the first rows of its head.
  std::vector<const print::TSectionBase*> hoved;
  for (const auto& sektion : noter.BodySections)
    if (sektion->TableStart) hoved.push_back(sektion.get());
  ASSERT_GE(hoved.size(), 2u);
  const auto* side = dynamic_cast<const print::TSection*>(hoved[0]);
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->DefName, "PAGEHEADER_YES");
  EXPECT_EQ(side->Texts, (std::vector<std::string>{"", "Specifikationer", ""}));
  EXPECT_EQ(side->TableHeadMode, 1);
  EXPECT_EQ(side->OutputTarget, print::kOutputBoth);
  const auto* luft = dynamic_cast<const print::TBlankSection*>(hoved[1]);
  ASSERT_NE(luft, nullptr);
  EXPECT_EQ(luft->TableHeadMode, 3);
  EXPECT_DOUBLE_EQ(luft->Height, 1.2);
  EXPECT_NE(noter.FindSectionDef("PAGEHEADER_YES"), nullptr);
}

}  // namespace
}  // namespace quarel::accounting
