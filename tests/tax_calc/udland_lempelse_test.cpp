#include "tax_calc/foreign/udland_lempelse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/tables/rate_rows.h"
#include "udland_test_kunde.h"

namespace quarel::tax_calc {
namespace {

namespace land = customer_data::land;
namespace loen = customer_data::loen;

TEST(ForholdsmaessigSkat, ShareOfATaxWithItsExplanation) {
  struct Tilfaelde {
    double skat, beloeb, grundlag, andel;
    const char* tekst;
  };
  const Tilfaelde tilfaelde[] = {
      {1000, 300, 1200, 250, "1.000 * 300 / 1.200"},
      {1000, 1500, 1200, 1000, "1.000 * 1.500 / 1.200"},  // never more than the tax
      {1, 1, 2, 1, "1 * 1 / 2"},                          // half a krone up
      {1000, 300, -1200, -250, "1.000 * 300 / -1.200"},
      {1234567, 7654321, 9999999, 944977, "1.234.567 * 7.654.321 / 9.999.999"},
      {0, 300, 1200, 0, ""},
      {1000, -1, 1200, 0, ""},
      {1000, 300, 0, 0, ""},
  };
  for (const Tilfaelde& t : tilfaelde) {
    std::string tekst = "gammel";
    EXPECT_EQ(ForholdsmaessigSkat(t.skat, t.beloeb, t.grundlag, &tekst), t.andel) << t.tekst;
    EXPECT_EQ(tekst, t.tekst);
  }
}

// A wage earner with Danish taxes computed on a personal income of 300,000 and a taxable income of
// 250,000 (the 2014 rates: bottom tax 6.83 %, health contribution 5 %, municipal tax 24.9 %, church tax
// 0.8 %) and a labour-market contribution of 32,000, who also earned foreign income.
class UdlandLempelseTest : public ::testing::Test {
 protected:
  UdlandLempelseTest() {
    kunde.Forbind(b);
    SaetAMSatsRaekker(b);
    NulstilUdlandRecord(*rec);
    DanskeSkatter(1);
  }

  void DanskeSkatter(int p) {
    const auto s = [&](int n, double v) { g[n](p, 1) = v; };
    s(9, 300000);   // personal-income base
    s(17, 300000);  // bottom-tax base
    s(14, 250000);  // taxable income
    s(26, 20490);   // bottom tax
    s(27, 12500);   // health contribution
    s(33, 62250);   // municipal tax
    s(35, 2000);    // church tax
    s(25, 32000);   // labour-market contribution
  }
  customer_data::UdlandBlok Land(int c, std::int32_t landId) {
    rec->Blok(c).SetHeltal(land::kLandId, landId);
    return rec->Blok(c);
  }
  void Beloeb(int c, int p, std::size_t felt, double v) {
    rec->SetMarkering(c, p, 1);
    rec->Blok(c).SetBeloeb(felt, p, 1, v);
    rec->Blok(c).SetBeloeb(felt, p, 2, v);
  }
  void Lempelse(bool foersteGang = true, PersonPar<std::uint8_t> ordning = PersonPar<std::uint8_t>{{3, 3}},
                PersonPar<bool> med = PersonPar<bool>{{true, false}}) {
    BeregnUdlandLempelse(b, *rec, g, med, ordning, foersteGang, !foersteGang, ud);
  }
  const UdlandBeregningRec& Spec() const { return b.Udland->Specifikation; }

  Beregning b;
  testdata::UdlandTestKunde kunde;
  std::unique_ptr<UdlandRecType> rec = std::make_unique<UdlandRecType>();
  UdlandGrundlagRec g;
  UdlandLempelseResultat ud;
};

// A Norwegian wage of 100,000 carries a contribution of 8,000 and leaves 92,000 of personal income, on
// which the Danish taxes fall in proportion: bottom tax 20,490 × 92,000 / 300,000 = 6,283.6, so 6,284;
// health contribution 12,500 × 92,000 / 250,000 = 4,600; municipal tax 22,908; church tax 736; and the
// whole contribution of 8,000. Together 42,528.
constexpr double kBund = 6284, kSund = 4600, kKomm = 22908, kKirke = 736, kAM = 8000;
constexpr double kDanskSkat = kBund + kSund + kKomm + kKirke + kAM;

TEST_F(UdlandLempelseTest, NorwegianWageUnderCreditIsRelievedByTheNorwegianTax) {
  Land(5, 23);  // Norway, credit
  Beloeb(5, 1, land::kLnBdrPlFr, 100000);
  Beloeb(5, 1, land::kSKBtltIndkSkt, 20000);
  Lempelse();
  // The relief is the 20,000 paid; every Danish tax gives up its share of it.
  const double andel = 20000 / kDanskSkat;
  EXPECT_NEAR(ud.Elementer[0][1], kBund * andel, 1e-9);
  EXPECT_NEAR(ud.Elementer[1][1], kSund * andel, 1e-9);
  EXPECT_NEAR(ud.Elementer[4][1], kKomm * andel, 1e-9);
  EXPECT_NEAR(ud.Elementer[5][1], kKirke * andel, 1e-9);
  EXPECT_NEAR(ud.Elementer[10][1], kAM * andel, 1e-9);
  EXPECT_EQ(ud.Elementer[2][1], 0);
  EXPECT_NEAR(ud.AMBidragLempelse[1], kAM * andel, 1e-9);
  EXPECT_NEAR(ud.Lempelse[1], 20000 - kAM * andel, 1e-9);
  EXPECT_EQ(ud.AktieLempelse[1], 0);
  EXPECT_EQ(ud.VirkOrdningLempelse[1], 0);
  EXPECT_EQ(ud.Lempelse[2], 0);

  // The printed breakdown shows the shares before the credit, how they were found, the tax paid and the
  // relief.
  const UdlandBeregningRec& s = Spec();
  EXPECT_EQ(s.ArtVises[1][5][1], 1);
  EXPECT_EQ(s.ArtBeloeb[1][5][0][1], kBund);
  EXPECT_EQ(s.ArtTekst[1][5][0][1], "20.490 * 92.000 / 300.000");
  EXPECT_EQ(s.ArtTekst[1][5][4][1], "62.250 * 92.000 / 250.000");
  EXPECT_EQ(s.ArtSum1[1][5][1], 20000);
  EXPECT_NEAR(s.ArtSum2[1][5][1], 20000, 1e-9);
  EXPECT_NEAR(s.ArtSum5[0][5][1], 20000, 1e-9);
  EXPECT_NEAR(s.UdlandTotal16225[1], 20000, 1e-9);
  EXPECT_NEAR(s.UdlandTotal16226[1], 20000, 1e-9);
  EXPECT_EQ(s.UdlandTotal16233[1], 0);
  EXPECT_NEAR(s.UdlandTotal16232[1], kAM * andel, 1e-9);
  EXPECT_EQ(s.ArtVises[2][5][1], 0);  // no capital income
  // The pass works on a copy: the refreshed country and the contribution are in it.
  EXPECT_EQ(rec->Blok(5).Beloeb(land::kLnArbmBdr, 1, 1), 8000);
}

TEST_F(UdlandLempelseTest, NorwegianWageUnderExemptionIsRelievedByTheWholeDanishTax) {
  Land(5, 44);  // Norway, exemption
  Beloeb(5, 1, land::kLnBdrPlFr, 100000);
  Beloeb(5, 1, land::kSKBtltIndkSkt, 20000);  // not used under exemption
  Lempelse();
  EXPECT_EQ(ud.Elementer[0][1], kBund);
  EXPECT_EQ(ud.Elementer[1][1], kSund);
  EXPECT_EQ(ud.Elementer[4][1], kKomm);
  EXPECT_EQ(ud.Elementer[5][1], kKirke);
  EXPECT_EQ(ud.Elementer[10][1], kAM);
  EXPECT_EQ(ud.AMBidragLempelse[1], kAM);
  EXPECT_EQ(ud.Lempelse[1], kDanskSkat - kAM);
  // The Danish taxes that remain: 20,490 - 6,284 bottom tax, 62,250 - 22,908 municipal tax, ...
  EXPECT_EQ(g[26](1, 1) - ud.Elementer[0][1], 14206);
  EXPECT_EQ(g[27](1, 1) - ud.Elementer[1][1], 7900);
  EXPECT_EQ(g[33](1, 1) - ud.Elementer[4][1], 39342);
  EXPECT_EQ(g[35](1, 1) - ud.Elementer[5][1], 1264);
  EXPECT_EQ(g[25](1, 1) - ud.AMBidragLempelse[1], 24000);
  EXPECT_EQ(Spec().ArtSum1[1][5][1], 0);  // no credit step
}

TEST_F(UdlandLempelseTest, CreditIsTheSmallerOfTheDanishAndTheForeignTax) {
  for (auto [betalt, lempelse] : {std::pair{50000.0, kDanskSkat}, std::pair{0.0, 0.0}}) {
    NulstilUdlandRecord(*rec);
    Land(5, 23);
    Beloeb(5, 1, land::kLnBdrPlFr, 100000);
    Beloeb(5, 1, land::kSKBtltIndkSkt, betalt);
    Lempelse();
    EXPECT_NEAR(ud.Lempelse[1] + ud.AMBidragLempelse[1], lempelse, 1e-9) << betalt;
  }
}

TEST_F(UdlandLempelseTest, HalfReliefOfComponent2) {
  Beloeb(1, 1, loen::kBdrPlLnFr, 100000);
  Lempelse();
  EXPECT_EQ(ud.Lempelse[1] + ud.AMBidragLempelse[1], kDanskSkat);

  NulstilUdlandRecord(*rec);
  Beloeb(2, 1, loen::kBdrPlLnFr, 100000);
  Lempelse();
  EXPECT_EQ(ud.Lempelse[1] + ud.AMBidragLempelse[1], kDanskSkat / 2);
  EXPECT_EQ(ud.AMBidragLempelse[1], kAM / 2);
  EXPECT_EQ(ud.Elementer[0][1], kBund / 2);
  EXPECT_EQ(Spec().ArtSum4[1][2][1], kDanskSkat / 2);
  EXPECT_EQ(Spec().ArtSum2[1][2][1], kDanskSkat);
}

TEST_F(UdlandLempelseTest, AComponentMarkedForPerson2OnlyLeavesPerson1WithoutRelief) {
  DanskeSkatter(2);
  Land(5, 44);
  Beloeb(5, 2, land::kLnBdrPlFr, 100000);
  Lempelse(true, PersonPar<std::uint8_t>{{3, 3}}, PersonPar<bool>{{true, true}});
  EXPECT_EQ(ud.Lempelse[2], kDanskSkat - kAM);
  for (const auto& e : ud.Elementer.Element) EXPECT_EQ(e[1], 0);
  EXPECT_EQ(ud.Lempelse[1], 0);
}

TEST_F(UdlandLempelseTest, EachElementIsCappedByItsDanishTax) {
  g[25](1, 1) = 5000;  // a contribution of 5,000 only
  Land(5, 44);
  Beloeb(5, 1, land::kLnBdrPlFr, 100000);
  Lempelse();
  EXPECT_EQ(ud.AMBidragLempelse[1], 5000);
  EXPECT_EQ(ud.Lempelse[1], kDanskSkat - kAM);
  EXPECT_EQ(Spec().UdlandTotal16225[1], kDanskSkat);
  EXPECT_EQ(Spec().UdlandTotal16226[1], kDanskSkat - 3000);
  EXPECT_EQ(Spec().UdlandTotal16233[1], -3000);
}

TEST_F(UdlandLempelseTest, TheOverallCeilingCutsTheReliefAndScalesItsElements) {
  // A negative top tax of 100,000 leaves a ceiling of 20,490 + 12,500 - 100,000 + 62,250 + 2,000 + 32,000.
  g[28](1, 1) = -100000;
  const double loft = 29240;
  EXPECT_EQ(BeregnLempelsesLoft(g)[1], loft);
  Land(5, 44);
  Beloeb(5, 1, land::kLnBdrPlFr, 100000);
  Lempelse();
  const double faktor = loft / kDanskSkat;
  EXPECT_NEAR(ud.Elementer[0][1], kBund * faktor, 1e-9);
  EXPECT_NEAR(ud.Elementer[10][1], kAM * faktor, 1e-9);
  // The contribution's relief is that of the element before the ceiling.
  EXPECT_EQ(ud.AMBidragLempelse[1], kAM);
  EXPECT_EQ(ud.Lempelse[1], loft - kAM);
}

TEST_F(UdlandLempelseTest, TheBusinessSchemePartIsTakenOutOfTheRelief) {
  // Business in an exemption country: of the business-scheme tax of 5,000 on 40,000 retained in the
  // scheme, the 20,000 retained from abroad carry 2,500.
  g = UdlandGrundlagRec{};
  g[36](1, 1) = 5000;
  g[23](1, 1) = 40000;
  Land(6, 44);
  Beloeb(6, 1, land::kPIVrkOv, 50000);
  Beloeb(6, 1, land::kVOIndkVrkshsOrd, 20000);
  Lempelse(true, PersonPar<std::uint8_t>{{1, 3}}, PersonPar<bool>{{true, true}});
  EXPECT_EQ(ud.Elementer[6][1], 2500);
  EXPECT_EQ(ud.VirkOrdningLempelse[1], 2500);
  EXPECT_EQ(ud.Lempelse[1], 0);
  EXPECT_EQ(Spec().KompPar[UdlandBeregningRec::Element6Del][6][1], 2500);
  EXPECT_EQ(Spec().UdlandTotal16227[1], 2500);
  EXPECT_EQ(Spec().UdlandTotal16228[1], 0);

  // Without a scheme the retained income was cleared by the refresh: no such part.
  Land(6, 44);
  Beloeb(6, 1, land::kVOIndkVrkshsOrd, 20000);
  Lempelse(true, PersonPar<std::uint8_t>{{3, 3}});
  EXPECT_EQ(ud.VirkOrdningLempelse[1], 0);
}

TEST_F(UdlandLempelseTest, KindTenTakesTheBusinessTaxThatKindEightLeftUnused) {
  // A business profit of 100,000 in a credit country carries 6,830 + 5,000 + 24,900 + 800 = 37,530 of
  // Danish tax; its interest of 10,000, a capital-yield amount, 500 + 2,490 + 80 = 3,070.
  Land(7, 23);
  Beloeb(7, 1, land::kPIVrkOv, 100000);
  Beloeb(7, 1, land::kPIVrkRnt, 10000);
  for (auto [betalt, lempelse] : {std::pair{37000.0, 37000.0}, std::pair{38000.0, 37530.0 + 470},
                                  std::pair{50000.0, 37530.0 + 3070}}) {
    Beloeb(7, 1, land::kSKBtltIndkSktVrk, betalt);
    Lempelse();
    EXPECT_NEAR(ud.Lempelse[1], lempelse, 1e-9) << betalt;
  }
  EXPECT_EQ(Spec().ArtSum1[4][7][1], 50000 - 37530);
}

TEST_F(UdlandLempelseTest, ShareDividendsAreRelievedByTheWithheldOrTheTreatyTax) {
  // Listed foreign dividends of 10,000 with 2,700 withheld carry the Danish share tax of 2,700; Norway
  // allows 15 %, 1,500.
  g[43](1, 1) = 2700;
  g[49](1, 1) = 10000;
  struct Tilfaelde {
    int komponent;
    std::uint8_t metode;
    double lempelse;
  };
  // Component 4 always takes the tax withheld.
  const Tilfaelde tilfaelde[] = {{7, 0, 1500}, {7, 2, 1500}, {7, 3, 2700}, {4, 0, 2700}};
  for (const Tilfaelde& t : tilfaelde) {
    NulstilUdlandRecord(*rec);
    Land(t.komponent, 23).SetHeltal(land::kMxUdbtt, 15);
    Beloeb(t.komponent, 1, land::kAKUdbytteNot, 10000);
    Beloeb(t.komponent, 1, land::kAKIndeholdt, 2700);
    rec->Blok(t.komponent).SetPersonByte(land::kAKMetode, 1, t.metode);
    Lempelse();
    EXPECT_EQ(ud.AktieLempelse[1], t.lempelse) << t.komponent << int(t.metode);
    EXPECT_EQ(ud.Lempelse[1], 0);
    EXPECT_EQ(Spec().KompPar[UdlandBeregningRec::AktieLempelse][static_cast<std::size_t>(t.komponent)][1],
              t.lempelse);
  }
  EXPECT_EQ(rec->Blok(4).PersonByte(land::kAKMetode, 1), 3);
}

TEST_F(UdlandLempelseTest, WithheldTaxOverDividendsThatCancelOutGivesNoCredit) {
  g[43](1, 1) = 2700;
  g[49](1, 1) = 10000;
  Land(7, 23);
  Beloeb(7, 1, land::kAKUdbytteNot, 10000);
  Beloeb(7, 1, land::kAKUdbytteUNot, -10000);
  Beloeb(7, 1, land::kAKIndeholdt, 2700);
  rec->Blok(7).SetPersonByte(land::kAKMetode, 1, 3);
  Lempelse();
  EXPECT_EQ(ud.AktieLempelse[1], 0);
}

TEST_F(UdlandLempelseTest, DividendsTaxedAtSourceAreRelievedUpToTheTreatyLimit) {
  // Dividends of 10,000 as capital income: bottom tax 20,490 × 10,000 / 300,000 = 683, health
  // contribution 500, municipal tax 2,490, church tax 80; 3,753 in all. Norway's limit is 15 %.
  g[11](1, 1) = 10000;
  struct Tilfaelde {
    std::uint8_t metode;
    double lempelse;
  };
  const Tilfaelde tilfaelde[] = {{0, 1500}, {2, 1500}, {3, 2700}, {5, 0}};
  for (const Tilfaelde& t : tilfaelde) {
    NulstilUdlandRecord(*rec);
    Land(8, 23);
    Beloeb(8, 1, land::kKIUdbtt, 10000);
    Beloeb(8, 1, land::kSKBtltIndkSktUdb, 2700);
    rec->Blok(8).SetPersonByte(land::kUdbytteMetode, 1, t.metode);
    Lempelse();
    EXPECT_NEAR(ud.Lempelse[1], t.lempelse, 1e-9) << int(t.metode);
    EXPECT_EQ(Spec().KompPar[UdlandBeregningRec::KildeskatDanskUdbytte][8][1], 3753);
    EXPECT_EQ(Spec().KompPar[UdlandBeregningRec::KildeskatLoftUdbytte][8][1], t.lempelse);
  }
}

TEST_F(UdlandLempelseTest, SeafarersIncomeIsRelievedInTheSecondPassAlone) {
  rec->SetMarkering(3, 1, 1);
  rec->Blok(3).SetBeloeb(customer_data::dis::kDISIndkomst, 1, 1, 50000);
  Lempelse(true);
  EXPECT_EQ(ud.Lempelse[1], 0);
  EXPECT_EQ(Spec().UdlandTotal16225[1], 0);

  // 20,490 / 6 = 3,415, 12,500 / 5, 62,250 / 5 and 2,000 / 5 of the Danish taxes; no contribution.
  Lempelse(false);
  EXPECT_EQ(ud.Lempelse[1], 3415 + 2500 + 12450 + 400);
  EXPECT_EQ(ud.AMBidragLempelse[1], 0);
  EXPECT_EQ(Spec().UdlandTotal16225[1], 18765);  // added to the first pass's 0
  EXPECT_EQ(Spec().ArtSum5[0][3][1], 18765);
}

}  // namespace
}  // namespace quarel::tax_calc
