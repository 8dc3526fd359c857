// The flat tax records of 2013 and 2012: the codes each year's exchange holds, and a tax customer of the
// year exchanged into its record.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/dates.h"
#include "conversion/aar2012.h"
#include "conversion/aar2013.h"
#include "conversion/tidligere_skat_rec.h"

namespace quarel::conversion {
namespace {

using customer_data::TSBoolFeltObj;
using customer_data::TSDateFeltObj;
using customer_data::TSDoubFeltObj;
using customer_data::TSStrengFeltObj;
using customer_data::TSToggFeltObj;

// Collects into a set, so the sizes checked below count distinct codes and not places.
std::set<FeltKode> Koder(const AarsLayout& layout) {
  std::set<FeltKode> koder;
  for (const TidligerePlads& p : layout.Udveksling()) koder.insert(p.kode);
  return koder;
}

TEST(AarsLayout, EachYearsExchangeHoldsItsOwnCodes) {
  const std::set<FeltKode> k2013 = Koder(Layout2013());
  const std::set<FeltKode> k2012 = Koder(Layout2012());
  EXPECT_EQ(k2013.size(), 504u);
  EXPECT_EQ(k2012.size(), 520u);
  for (FeltKode kode : kFelterFra2014) EXPECT_FALSE(k2013.contains(kode)) << kode.ToString();
  // These codes came with 2013 and must be missing in 2012; the list after it holds the reverse,
  // codes that 2012 has and 2013 does not.
  for (FeltKode kode : kFelterFra2013) {
    EXPECT_TRUE(k2013.contains(kode)) << kode.ToString();
    EXPECT_FALSE(k2012.contains(kode)) << kode.ToString();
  }
  for (FeltKode kode : kKunSkattePost2012) {
    EXPECT_FALSE(k2013.contains(kode)) << kode.ToString();
    EXPECT_TRUE(k2012.contains(kode)) << kode.ToString();
  }
  EXPECT_EQ(Layout2012().Find("2114")->art, FeltArt::JaNej);
  EXPECT_EQ(Layout2012().Find("0241")->art, FeltArt::Beloeb);
}

TEST(AarsLayout, EveryPlaceHasItsOwnBytes) {
  for (const AarsLayout* layout : {&Layout2013(), &Layout2012()}) {
    SCOPED_TRACE(layout->Aar());
    // Keyed by offset, so the map yields the pieces in byte order whatever order the exchange
    // lists them in. The four entries are the parts of the record that are no coded fields.
    std::map<std::size_t, std::size_t> stykker = {{AarsLayout::kKommentar, 34},
                                                  {layout->Tekst69(), 8 * 70},
                                                  {layout->Tekst40(), 8 * 41},
                                                  {layout->Repr(), 102}};
    for (const TidligerePlads& p : layout->Udveksling()) {
      // Amounts and texts take a block of 48 bytes, a date takes 4, and the other kinds take 2.
      const bool blok = p.art == FeltArt::Beloeb || p.art == FeltArt::Tekst;
      stykker.emplace(p.offset, blok ? 48 : p.art == FeltArt::Dato ? 4 : 2);
    }
    std::size_t slut = 0;
    for (const auto& [offset, laengde] : stykker) {
      // Each piece must start at or after the end of the one before. Gaps are allowed between
      // pieces, but the last piece must end exactly at the record's size.
      EXPECT_LE(slut, offset) << offset;
      slut = offset + laengde;
    }
    EXPECT_EQ(slut, layout->Stoerrelse());
  }
}

// A tax customer of the year with one value of each kind, exchanged into the year's record.
template <class Kunde, class Rec>
void FyldOgUdveksl(Kunde& kunde, Rec& rec) {
  auto& ind = kunde.IndObj();
  // Longer than the record has room for: the comment has 34 bytes there and comes back as its
  // first 33 characters, including the space after "tegn". The ten-digit phone number is likewise
  // cut to eight.
  kunde.Kommentar().SetValue("En kommentar på mere end 33 tegn i alt");
  // The customer objects hold values in a changed form, which the exchange must turn back: amounts
  // go through XorBeloeb, a yes is held as 0, and toggle value 23 is held as 255 - 23 = 232. The
  // date and texts are set as they are.
  ind.template FindFeltAs<TSDoubFeltObj>("0200")->GetSpcFelt(2, 1).SetTotal(ind.XorBeloeb(1234.5));
  ind.template FindFeltAs<TSBoolFeltObj>("0142")->SetValue(1, 0);  // held form of yes
  ind.template FindFeltAs<TSToggFeltObj>("2902")->SetValue(2, 255 - 23);
  ind.template FindFeltAs<TSDateFeltObj>("0366")->SetValue(1, base::DMYToDayNo(15, 3, 2012));
  ind.template FindFeltAs<TSStrengFeltObj>("9003")->SetValue(2, "Udlandet");
  kunde.ReprObj().Navn.SetValue("Revisor A/S");
  kunde.ReprObj().Tlf.SetValue("1234567890");
  kunde.GemISkattePost(rec);
}

// Expects the plain values, so one set of checks serves both years although their layouts differ.
template <class Rec>
void ForventUdvekslet(const Rec& rec) {
  EXPECT_EQ(rec.Kommentar(), "En kommentar på mere end 33 tegn ");
  EXPECT_EQ(rec.Beloeb("0200", 2, 1), 1234.5);
  EXPECT_EQ(rec.JaNej("0142", 1), 1);
  EXPECT_EQ(rec.Toggle("2902", 2), 23);
  EXPECT_EQ(rec.Dato("0366", 1), base::DMYToDayNo(15, 3, 2012));
  EXPECT_EQ(rec.Tekst("9003", 2), "Udlandet");
  EXPECT_EQ(rec.ReprNavn(), "Revisor A/S");
  EXPECT_EQ(rec.ReprTlf(), "12345678");
}

TEST(TidligereSkatRec, ATaxCustomerOfTheYearFillsItsRecord) {
  y2013::TSKundeObj kunde2013;
  SkatRecType2013 rec2013;
  FyldOgUdveksl(kunde2013, rec2013);
  ForventUdvekslet(rec2013);
  EXPECT_FALSE(rec2013.HarFelt("0241"));

  y2012::TSKundeObj kunde2012;
  // Must be set before FyldOgUdveksl, because that call ends with the exchange; an amount entered
  // later would not reach the record.
  kunde2012.IndObj().FindFeltAs<TSDoubFeltObj>("0241")->GetSpcFelt(1, 2).SetTotal(kunde2012.IndObj().XorBeloeb(-7.25));
  SkatRecType2012 rec2012;
  FyldOgUdveksl(kunde2012, rec2012);
  ForventUdvekslet(rec2012);
  EXPECT_EQ(rec2012.Beloeb("0241", 1, 2), -7.25);
  EXPECT_FALSE(rec2012.HarFelt("0347"));
}

// There are two grounds for refusal: 0363 is no code of 2013, while 0200 exists but is an amount
// and cannot be read as yes/no.
TEST(TidligereSkatRec, ACodeTheYearDoesNotHoldIsRefused) {
  const SkatRecType2013 rec;
  EXPECT_THROW(rec.Beloeb("0363", 1, 1), base::Exception);
  EXPECT_THROW(rec.JaNej("0200", 1), base::Exception);
}

}  // namespace
}  // namespace quarel::conversion
