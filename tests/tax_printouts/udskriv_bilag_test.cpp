// The annexes of the return on real customers, printed on the fixed-metric device.
#include "tax_printouts/udskriv_bilag.h"

#include <gtest/gtest.h>

#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/sums_record.h"
#include "tax_printouts/udskrift_koersel.h"

namespace quarel::tax_printouts {
namespace {

using test::Antal;
using test::Linjer;

using Annexes = test::UdskriftKoersel;

TEST_F(Annexes, LossAnnexWithoutLossesHasTitleHeaderAndSignatureOnly) {
  Kunde(Enlig());
  // The arguments after the routine are the person and the language, 0 for Danish and 1 for
  // English.
  const Linjer l = Udskriv(UdskrivTabUnderTil, 1, 0);
  EXPECT_GE(Antal(l, "Bilag til selvangivelsen: Tab til fremførsel til senere indkomstår"), 1);
  EXPECT_EQ(Antal(l, "Indkomstår"), 1);  // the person box's form texts
  EXPECT_EQ(Antal(l, "Jens Ærø"), 1);
  EXPECT_EQ(Antal(l, "Underskud og tab til fremførsel"), 0);
  EXPECT_EQ(Antal(l, "Tab på aktier optaget til handel, der kan fremføres"), 0);
  EXPECT_EQ(Antal(l, "Underskrift"), 1);
  // The spouse's line belongs to a married person's annex only;
  // MarriedPersonsAnnexCarriesTheSpouseCpr checks that it is there.
  EXPECT_EQ(Antal(l, "Ægtefællens personnummer"), 0);
}

TEST_F(Annexes, LossYearsPairTextAndAmountAndAnEmptyTextPrintsDots) {
  Kunde(Enlig());
  // The calculation's carried losses, as it leaves them in the record.
  b().SkatRec.SetBeloeb("9000", 1, 1, 12'000);
  // Amount 9010 belongs with text 9013, so 7.000 must stand on the line of 2012. Amount 9000 above
  // has no text, and its line prints dots where the year would be.
  b().SkatRec.SetBeloeb("9010", 1, 1, 7'000);
  b().SkatRec.SetBeloeb("0892", 1, 1, 4'000);  // without 2892 the amount is not shown
  b().SkatRec.SetTekst("9013", 1, "2012");
  const Linjer l = Udskriv(UdskrivTabUnderTil, 1, 0);
  // Gives the first printed line that holds the text, or an empty string. An empty string also
  // passes a check that something is absent, so such a check needs the line to be found first.
  const auto linje = [&](const std::string& tekst) {
    for (const std::string& s : l)
      if (s.find(tekst) != std::string::npos) return s;
    return std::string();
  };
  // The search text ends in 23 dots and the check below rules out 24, so together they fix the
  // length exactly.
  const std::string aar1 = linje("Negativt afkast fra .......................");
  EXPECT_NE(aar1.find("12.000"), std::string::npos) << aar1;
  EXPECT_EQ(aar1.find("........................"), std::string::npos) << aar1;  // 23 dots, not more
  EXPECT_NE(linje("Negativt afkast fra 2012").find("7.000"), std::string::npos);
  // All five year lines print, though only two have an amount.
  EXPECT_EQ(Antal(l, "Negativt afkast fra"), 5);
  const std::string l892 = linje("Tab på fast ejendom til fremførsel");
  // Without this assert the next check would also pass if the line were not printed at all.
  ASSERT_FALSE(l892.empty());
  EXPECT_EQ(l892.find("4.000"), std::string::npos) << l892;
}

TEST_F(Annexes, SharesAnnexWithOnlyTheDerivedForeignDividendsPrintsTheShareIncomeSectionAlone) {
  Kunde(Enlig());
  // The amount is put among the calculation's sums and not in a field of the return, so the annex
  // has to look there too when it decides which sections to print.
  b().Summer.Saet(tax_calc::sum::Felt509, 1, 1, 1'350);
  const Linjer l = Udskriv(UdskrivAktierOgInvTil, 1, 0);
  EXPECT_EQ(Antal(l, "Aktieindkomst:"), 1);
  EXPECT_EQ(Antal(l, "Kapitalindkomst:"), 0);
  EXPECT_EQ(Antal(l, "Unoterede aktier:"), 0);
  EXPECT_EQ(Antal(l, "1.350"), 1);
  EXPECT_EQ(Antal(l, "Udbytte af danske aktier"), 0);  // zero lines left out
}

TEST_F(Annexes, MarriedPersonsAnnexCarriesTheSpouseCpr) {
  Kunde(Par());
  // Gives person 2 an amount for the equalisation annex, checked in English below.
  b().SkatRec.SetBeloeb("0424", 2, 1, 20'000);
  // All three annexes are printed for person 2, so the spouse's number must be that of person 1
  // and not simply that of the second person.
  for (const UdskriftsRutine& rutine : {UdskriftsRutine(UdskrivTabUnderTil), UdskriftsRutine(UdskrivUdlignOrdnTil),
                                        UdskriftsRutine(UdskrivAktierOgInvTil)}) {
    const Linjer l = Udskriv(rutine, 2, 0);
    EXPECT_EQ(Antal(l, "Ægtefællens personnummer"), 1);
    EXPECT_EQ(Antal(l, "150560-1234"), 1);  // person 1's number on person 2's annex
  }
  // Language 1 changes both the texts and the thousands separator: 20,000 with a comma.
  const Linjer u = Udskriv(UdskrivUdlignOrdnTil, 2, 1);
  EXPECT_EQ(Antal(u, "20,000"), 1);
  EXPECT_EQ(Antal(u, "Equalisation scheme for artists:"), 1);
}

TEST_F(Annexes, LockedFieldsAnnexShowsEachLockedAmountBesideItsTotalAndNoOtherSection) {
  Kunde(Enlig());
  // The yes in 2119 comes with the locked amount in 2010. The wage line is then expected to show
  // 5.000 beside the total 100,000 + 5,000 = 105.000.
  b().SkatRec.SetJaNej("2119", 1, 1);
  b().SkatRec.SetBeloeb("0202", 1, 1, 100'000);
  b().SkatRec.SetBeloeb("2010", 1, 1, 5'000);
  const Linjer l = Udskriv(UdskrivLaasteFelterTil, 1, 0);
  EXPECT_GE(Antal(l, "Bilag til selvangivelsen: Låste felter"), 1);
  EXPECT_EQ(Antal(l, "Beløb låst af indberetninger fra tredjemand"), 1);
  EXPECT_EQ(Antal(l, "Beløb, som ikke kan ændres"), 0);
  EXPECT_EQ(Antal(l, "låst"), 11);  // the ten lines and the heading
  const auto linje = [&](const std::string& tekst) {
    for (const std::string& s : l)
      if (s.find(tekst) != std::string::npos) return s;
    return std::string();
  };
  const std::string loen = linje("Lønindkomst");
  EXPECT_TRUE(test::Har(loen, "105.000")) << loen;
  EXPECT_TRUE(test::Har(loen, "5.000")) << loen;
  // A field that is not locked shows its line without amounts.
  const std::string honorar = linje("Honorarer");
  // No digit anywhere on the line means neither a total nor a locked amount, not even a zero.
  EXPECT_EQ(honorar.find_first_of("0123456789"), std::string::npos) << honorar;
  EXPECT_EQ(Antal(l, "Underskrift"), 1);
}

}  // namespace
}  // namespace quarel::tax_printouts
