// The statements as the main window's commands and the print choice build them: which statement a command asks for,
// and the trees filled from the tax results only when there are results.

#include "accounting/statements/pr_udskrift_kilde.h"

#include "accounting/capital_items.h"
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

}  // namespace
}  // namespace quarel::accounting
