// Foreign income in the estate statement: the rows taken from the customer's foreign-income record, the
// admitted dividend tax, the relief under the treaty rates, and the D.I.S. part.

#include "tax_forms/estate/skiftet_bo_udland.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bo_fixture.h"
#include "customer_data/udland_obj.h"
#include "tax_forms/estate/skiftet_bo_beregning.h"

namespace quarel::tax_forms {
namespace {

namespace land = customer_data::land;
using customer_data::UdlandRecType;
using test::Dato;

// A taxable estate of person 1 (death 31.03.2014, cut-off 30.06.2014: 21,900 of allowances) and a
// foreign-income record without data.
struct UdlandBo {
  // The fixture owns all three inputs, so a test can fill them in any order before it calls
  // Beregn.
  SkiftetBoPoster p;
  std::unique_ptr<customer_data::SkatRecType> skatRec = std::make_unique<customer_data::SkatRecType>();
  std::unique_ptr<UdlandRecType> udland = std::make_unique<UdlandRecType>();

  UdlandBo() {
    p.Noegler = {kSkattepligtigtBo, 0, Dato(1, 1, 2014), Dato(31, 3, 2014), Dato(30, 6, 2014)};
    p.Person.Virksomhedsordning = kVSO;
  }
  // A country component of person 1 with its country, relief method and treaty rate for dividends.
  customer_data::UdlandBlok Land(int komponent, const char* navn, std::uint8_t lempelse, std::int32_t udbytteSats) {
    udland->SetMarkering(komponent, 1, 1);
    // The block writes through to the record: amounts that a test sets on the returned copy are
    // seen by Beregn. It must therefore not be used after the fixture is gone.
    customer_data::UdlandBlok b = udland->Blok(komponent);
    b.SetTekst(land::kLand, land::kLandTegn, navn);
    b.SetByte(land::kIndkLempelse, lempelse);
    b.SetHeltal(land::kMxUdbtt, udbytteSats);
    return b;
  }
  // The reference points into p, so a later Beregn on the same fixture changes what an earlier
  // caller holds.
  const SkiftetBoResultatRec& Beregn() {
    BeregnSkiftetBoOpgoerelse(1, 2014, p, *skatRec, udland.get());
    return p.Resultat;
  }
};

TEST(SkiftetBoUdland, WithoutForeignIncomeEveryRowStaysZero) {
  UdlandBo b;
  b.p.Person.Loenindkomst = 200'000;
  b.p.Udland.Raekke[7].SkatOevrig = 1;  // left from an earlier person
  // Called directly, because Beregn would pass the fixture's empty record instead of a null
  // pointer.
  BeregnSkiftetBoOpgoerelse(1, 2014, b.p, *b.skatRec, nullptr);
  // Comparing the whole table also proves that the leftover amount in row 7 was cleared, even
  // though there was no record to read.
  EXPECT_EQ(b.p.Udland, SkiftetBoUdlandTabel{});
  EXPECT_EQ(b.p.Resultat.UdlandIndkomst, 0);
  EXPECT_EQ(b.p.Resultat.Lempelse, 0);

  // Foreign income of the other person only.
  b.udland->SetMarkering(5, 2, 1);
  // The record now holds data, but under person 2, while the statement is computed for person 1.
  b.udland->Blok(5).SetBeloeb(land::kKIUdbtt, 2, 1, 10'000);
  b.Beregn();
  EXPECT_EQ(b.p.Udland, SkiftetBoUdlandTabel{});
}

// The treaty cap is 15 % of 10,000, or 1,500. Tax paid of 1,000 is relieved in full and 2,000 is
// cut to 1,500. With no tax entered the relief is the full 1,500, so a zero here does not mean no
// relief.
TEST(SkiftetBoUdland, ACreditComponentCountsForeignDividendTaxUpToTheTreatyRate) {
  const struct {
    double betalt, lempelse;
  } tilfaelde[] = {{0, 1'500}, {1'000, 1'000}, {2'000, 1'500}};
  for (const auto& t : tilfaelde) {
    UdlandBo b;
    b.p.Person.Loenindkomst = 190'000;
    customer_data::UdlandBlok land5 = b.Land(5, "Norge", 3, 15);
    land5.SetBeloeb(land::kKIUdbtt, 1, 1, 10'000);
    land5.SetBeloeb(land::kSKBtltIndkSktUdb, 1, 1, t.betalt);
    const SkiftetBoResultatRec& r = b.Beregn();
    const SkiftetBoUdlandRaekke& raekke = b.p.Udland.Raekke[5];
    EXPECT_EQ(raekke.Tekst, "Norge");
    EXPECT_EQ(raekke.PeriodeIndkomst, 10'000);
    EXPECT_EQ(r.UdlandIndkomst, 10'000);
    // The dividends are part of the base: 190,000 + 10,000.
    EXPECT_EQ(r.Beregningsgrundlag, 200'000);
    // Half of 200,000 is 100,000, less the 21,900 of allowances.
    EXPECT_EQ(r.SkatEfterFradrag, 78'100);
    // The Danish tax on the dividends: 78,100 x 10,000 / 200,000.
    EXPECT_EQ(raekke.ForholdsmaessigUdbytte, 3'905);
    // The Danish share of 3,905 lies above all three amounts, so it never sets the limit here.
    EXPECT_EQ(raekke.LempelseUdbytte, t.lempelse) << t.betalt;
    EXPECT_EQ(raekke.LempelseGenerel, 0);
    EXPECT_EQ(b.p.Udland.Total().LempelseIAlt, t.lempelse);
    EXPECT_EQ(r.Lempelse, t.lempelse);
    EXPECT_EQ(r.SkatEfterLempelse, 78'100 - t.lempelse);
  }
}

TEST(SkiftetBoUdland, NoReliefWithoutADanishTaxToRelieve) {
  UdlandBo b;
  customer_data::UdlandBlok land5 = b.Land(5, "Norge", 1, 0);
  land5.SetBeloeb(land::kLnBdrPlFr, 1, 1, 30'000);  // taxed only 15,000 before the allowances
  const SkiftetBoResultatRec& r = b.Beregn();
  EXPECT_EQ(r.Beregningsgrundlag, 30'000);
  // 15,000 less 21,900 would be negative; the tax stops at zero, and the share computed from it is
  // zero as well.
  EXPECT_EQ(r.SkatEfterFradrag, 0);
  EXPECT_EQ(b.p.Udland.Raekke[5].ForholdsmaessigGenerel, 0);
  EXPECT_EQ(r.Lempelse, 0);
}

// Methods 0 and 2 cap each kind separately: the smaller of 75 and 45 plus the smaller of 25 and 15
// gives 60. Method 3 admits the whole 100, and the unknown method 9 admits nothing.
TEST(SkiftetBoUdland, AdmittedDividendTaxByMethod) {
  const struct {
    int komponent;
    std::uint8_t metode;
    double noteret, unoteret, indeholdt, godkendt;
  } tilfaelde[] = {
      // Treaty rate 15 %: 45 and 15; withheld 100 split 75 / 25.
      {5, 0, 300, 100, 100, 60},
      {5, 2, 300, 100, 100, 60},
      {5, 3, 300, 100, 100, 100},
      {5, 9, 300, 100, 100, 0},
      {4, 0, 300, 100, 100, 100},  // the § 33 component always takes the tax withheld
      // Listed and unlisted dividends that cancel out leave nothing to split.
      {5, 3, 5, -5, 10, 0},
      {4, 1, 5, -5, 10, 0},
  };
  for (const auto& t : tilfaelde) {
    UdlandBo b;
    customer_data::UdlandBlok blok = b.Land(t.komponent, "Sverige", 3, 15);
    // The method is stored per person, unlike the country, relief method and treaty rate that Land
    // sets for the component.
    blok.SetPersonByte(land::kAKMetode, 1, t.metode);
    blok.SetBeloeb(land::kAKUdbytteNot, 1, 1, t.noteret);
    blok.SetBeloeb(land::kAKUdbytteUNot, 1, 1, t.unoteret);
    blok.SetBeloeb(land::kAKIndeholdt, 1, 1, t.indeholdt);
    b.Beregn();
    const double godkendt = b.p.Udland.Raekke[t.komponent].GodkendtUdbytteskat;
    // With 5 and -5 the divisor of the split is zero, which in floating point would give an
    // infinity or NaN rather than an error. The 10 withheld is then not admitted, not even for
    // component 4.
    EXPECT_TRUE(std::isfinite(godkendt));
    EXPECT_DOUBLE_EQ(godkendt, t.godkendt) << t.komponent << " " << int(t.metode) << " " << t.noteret;
  }
}

// The D.I.S. income stands both on the return and in component 3. The return's amount is taxed;
// the component's serves to compute the relief.
TEST(SkiftetBoUdland, TheDISPartIsReliefOnlyAndStaysOutOfTheTotal) {
  UdlandBo b;
  b.p.Person.Loenindkomst = 150'000;
  b.skatRec->SetBeloeb("0274", 1, 1, 50'000);  // D.I.S. income on the return
  // Component 3 is marked without Land, since its block is addressed through the dis fields and
  // not the land fields.
  b.udland->SetMarkering(3, 1, 1);
  b.udland->Blok(3).SetBeloeb(customer_data::dis::kDISIndkomst, 1, 1, 50'000);
  const SkiftetBoResultatRec& r = b.Beregn();
  EXPECT_EQ(b.p.Udland.Raekke[3].NettoIndkomst, 50'000);
  EXPECT_EQ(b.p.Udland.Total().NettoIndkomst, 0);
  // 150,000 of wages plus 50,000 from the return. Counting component 3 as well would give 250,000.
  EXPECT_EQ(r.SkattepligtigIndkomst, 200'000);
  EXPECT_EQ(r.Lempelse, 0);
  // 78,100 x 50,000 / 200,000, exemption.
  EXPECT_EQ(r.DISLempelse, 19'525);
}

TEST(SkiftetBoUdland, TheCustomersRecordIsReadWhileItsMarkerIsSet) {
  test::BoKunde k;
  customer_data::TSUdlandObj obj;
  // The callback hands out the address of obj, so what is written through rec below is what the
  // calculation reads.
  k.beregning.Kunde.UdlandObj = [&obj] { return &obj; };
  UdlandRecType& rec = obj.Record();
  rec.SetMarkering(1, 1, 1);
  rec.Blok(1).SetTekst(customer_data::loen::kLand, customer_data::loen::kLandTegn, "Storbritannien og Nordirland");
  rec.Blok(1).SetBeloeb(customer_data::loen::kBdrPlLnFr, 1, 1, 40'000);
  // Sets the keys that UdlandBo fills in by hand; they must be in place before the statement is
  // computed.
  k.bo.SaetSkiftetBoNoegler(1);
  k.bo.Poster.Person.Virksomhedsordning = kVSO;
  k.bo.Poster.Person.Loenindkomst = 160'000;

  // The member function takes no foreign record and finds the customer's own. The first call runs
  // with the marker unset, so the 40,000 already entered must not appear.
  k.bo.BeregnSkiftetBoOpgoerelse(1, 2014);
  EXPECT_EQ(k.bo.Poster.Udland.Total().LoenIndkomst, 0) << "the tax record says the customer has no foreign data";

  // Setting the marker is the only change between the two calls.
  k.beregning.SkatRec.FeltBlok("2088").SetOrd(1, 1, 1);
  k.bo.BeregnSkiftetBoOpgoerelse(1, 2014);
  // The label joins the component's caption and the country, and the long country name is cut off,
  // leaving a line of 40 characters.
  EXPECT_EQ(k.bo.Poster.Udland.Raekke[1].Tekst, "§ 33 A, Fuld lempelse - Storbritannien o");
  // The base is again 200,000, here 160,000 of wages plus this 40,000, which is why the tax of
  // 78,100 applies below.
  EXPECT_EQ(k.bo.Poster.Udland.Total().LoenIndkomst, 40'000);
  EXPECT_EQ(k.bo.Poster.Resultat.UdlandIndkomst, 40'000);
  // Full exemption: 78,100 x 40,000 / 200,000.
  EXPECT_EQ(k.bo.Poster.Resultat.Lempelse, 15'620);
}

}  // namespace
}  // namespace quarel::tax_forms
