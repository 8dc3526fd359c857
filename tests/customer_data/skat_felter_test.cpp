/*
 * Checks how the tax field classes are stored in a stream, read back, cleared, copied and dumped
 * as text. FeltCases pairs a factory for a field with its expected record, built byte by byte: a
 * 16-bit RegId, the code as a text record, then the values. The object is written and compared
 * with those bytes, and the loader makes a second object from them, which must write the same
 * bytes again. Fields made by the Opret functions hold their code reversed, 0200 as 0020. The last
 * tests run the loader over 23 classes and over numbers it does not know.
 */
#include "customer_data/skat_felter.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <sstream>

#include "customer_data/doedsbo.h"
#include "customer_data/ejendom.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_loader.h"
#include "customer_data/skattekort_noter.h"
#include "customer_data/specifikation_linjer.h"
#include "skat_test_util.h"

namespace quarel::customer_data {
namespace {

using namespace testutil;

// From 1900 to 2014 there are 114 years of 365 days plus 28 leap days, as 1900 has none: 41610 +
// 28 = 41638. Day 0 is therefore 1 January 1900 itself.
constexpr base::DayNo k1Jan2014 = 41638;  // days from 1 January 1900

// Tells 0.0 from -0.0, which == does not, and finds a NaN equal to itself when the pattern is the
// same.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Every field class, made as the tax data object holds it (natural code reversed, values in stored form),
// with its record as the layout gives it byte by byte.
struct FeltCase {
  const char* navn;
  std::function<std::unique_ptr<TSFeltObj>()> lav;
  std::string post;
};

// opret puts a new field into the list and returns a reference to it, through which saet sets the
// values. The field is then taken out of the list at index 0, because liste and what it still owns
// are gone when the function returns.
template <class T>
std::unique_ptr<TSFeltObj> Opret(T& (*opret)(base::TObjList&, std::string_view), std::string_view kode,
                                 const std::function<void(T&)>& saet) {
  base::TObjList liste;
  saet(opret(liste, kode));
  return std::unique_ptr<TSFeltObj>(static_cast<TSFeltObj*>(liste.Delete(0).release()));
}

std::vector<FeltCase> FeltCases() {
  const double kBeloeb = 1234.5;
  return {
      {"amount: four scrambled totals",
       [&] {
         return Opret<TSDoubFeltObj>(&OpretDoubFelt, "0200", [&](TSDoubFeltObj& f) {
           for (int p = 1; p <= 2; ++p)
             for (int k = 1; k <= 2; ++k) f.GetSpcFelt(p, k).SetTotal(TSIndObj::XorBeloeb(0.0));
           f.GetSpcFelt(1, 1).SetTotal(TSIndObj::XorBeloeb(kBeloeb));
         });
       },
       LE16(9060) + TekstPost("0020") + LE16(9050) + TomListe() + XorBytes(kBeloeb) + LE16(9050) + TomListe() +
           XorBytes(0.0) + LE16(9050) + TomListe() + XorBytes(0.0) + LE16(9050) + TomListe() + XorBytes(0.0)},
      {"yes/no: real value xor 1",
       [] {
         return Opret<TSBoolFeltObj>(&OpretBoolFelt, "0142", [](TSBoolFeltObj& f) {
           // Yes becomes 1 ^ 1 = 0 and no becomes 0 ^ 1 = 1, so the record ends in the bytes 00
           // 01. The expected string is given its length because the leading zero byte would
           // otherwise end it.
           f.SetValue(1, 1 ^ 1);  // yes
           f.SetValue(2, 0 ^ 1);  // no
         });
       },
       LE16(9061) + TekstPost("2410") + std::string("\x00\x01", 2)},
      {"toggle: 255 minus the real byte",
       [] {
         return Opret<TSToggFeltObj>(&OpretToggFelt, "0184", [](TSToggFeltObj& f) {
           // 255 - 2 = 253 is the byte FD, and 255 - 0 = 255 is FF.
           f.SetValue(1, 255 - 2);
           f.SetValue(2, 255 - 0);
         });
       },
       LE16(9062) + TekstPost("4810") + "\xFD\xFF"},
      {"small number: 255 minus the real byte",
       [] {
         return Opret<TSByteFeltObj>(&OpretByteFelt, "1948", [](TSByteFeltObj& f) {
           f.SetValue(1, 255 - 3);
           f.SetValue(2, 255 - 0);
         });
       },
       LE16(9064) + TekstPost("8491") + "\xFC\xFF"},
      {"date: day numbers, -1 for none",
       [] { return Opret<TSDateFeltObj>(&OpretDatoFelt, "0366", [](TSDateFeltObj& f) { f.SetValue(1, k1Jan2014); }); },
       LE16(9063) + TekstPost("6630") + LE16(k1Jan2014) + "\xFF\xFF"},
      {"text: two whole 256-byte buffers",
       [] {
         // The length byte 3, three letters in code page 1252 and 252 zeros make 256 bytes. Person
         // 2 has no text but still takes a whole buffer.
         return Opret<TSStrengFeltObj>(&OpretStrengFelt, "9003", [](TSStrengFeltObj& f) { f.SetValue(1, "Ærø"); });
       },
       LE16(9066) + TekstPost("3009") + "\x03\xC6r\xF8" + std::string(252, '\0') + std::string(256, '\0')},
      {"letter code", [] { return Opret<TSBoolFeltObj>(&OpretBoolFelt, "T201", [](TSBoolFeltObj&) {}); },
       LE16(9061) + TekstPost("102T") + std::string(2, '\0')},
      {"per-person amount without parts",
       [] {
         auto f = std::make_unique<TSDoubObj>();
         f->GetSpcFelt(2).SetTotal(250.0);
         return f;
       },
       LE16(9065) + TekstPost("") + SpcFeltPost(0.0) + SpcFeltPost(250.0)},
      {"voluntary payments: rate between the two levels of lists",
       [] {
         auto f = std::make_unique<TSFrivilligeIndbetalingerAfRestskatObj>();
         // The rate is stored as 8 bytes after the two persons' ordinary lists and before their
         // two further ones, so reading in another order would take the rate for an object.
         f->SetRenteSats(0.5);
         return f;
       },
       LE16(9067) + TekstPost("") + SpcFeltPost(0.0) + SpcFeltPost(0.0) + Dbl(0.5) + LE16(9049) + TomListe() +
           LE16(9049) + TomListe()},
      {"plain field: the code alone",
       [] {
         auto f = std::make_unique<TSFeltObj>();
         f->SetKode("1020");
         return f;
       },
       LE16(9010) + TekstPost("1020")},
  };
}

TEST(SkatFelter, EveryFieldClassStoresItsReversedCodeAndHeldValuesAndReadsThemBack) {
  for (const FeltCase& c : FeltCases()) {
    SCOPED_TRACE(c.navn);
    const std::unique_ptr<TSFeltObj> felt = c.lav();
    EXPECT_EQ(GemPost(*felt), c.post);
    PostLaeser laeser(c.post);
    const std::unique_ptr<base::TObjStrmBase> loaded = laeser.Next();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ClassNameStr(), felt->ClassNameStr());
    EXPECT_EQ(GemPost(*loaded), c.post);
    // Nothing may be left over, or the next object in a stream would start inside this one.
    EXPECT_EQ(laeser.stream().Remaining(), 0);
  }
}

TEST(SkatFelter, HeldValuesConvertBackToTheRealOnes) {
  // Amount, toggle, date and text lie back to back in one stream, so each read depends on the one
  // before it stopping at the right byte.
  PostLaeser laeser(FeltCases()[0].post + FeltCases()[2].post + FeltCases()[4].post + FeltCases()[5].post);
  const auto beloeb = laeser.NextAs<TSDoubFeltObj>();
  EXPECT_EQ(beloeb->GetKode(), "0020");
  // XorBeloeb is its own inverse: the function that scrambled 1234.5 also gives it back.
  EXPECT_EQ(TSIndObj::XorBeloeb(beloeb->GetSpcFelt(1, 1).GetTotal()), 1234.5);
  EXPECT_EQ(Bits(TSIndObj::XorBeloeb(beloeb->GetSpcFelt(2, 2).GetTotal())), Bits(0.0));
  const auto toggle = laeser.NextAs<TSToggFeltObj>();
  EXPECT_EQ(255 - toggle->GetValue(1), 2);
  const auto dato = laeser.NextAs<TSDateFeltObj>();
  EXPECT_EQ(dato->GetValue(1), k1Jan2014);
  EXPECT_EQ(dato->GetValue(2), base::kNoDayNo);
  const auto tekst = laeser.NextAs<TSStrengFeltObj>();
  EXPECT_EQ(tekst->GetValue(1), "Ærø");
  EXPECT_EQ(tekst->GetValue(2), "");
}

TEST(SkatFelter, ATextFieldKeepsTheBufferBeyondItsTextAndCutsLongTexts) {
  // 1 + 2 + 253 = 256 bytes. The letters stand apart from the \x02 escape because a and b are hex
  // digits and would be read as part of it.
  const std::string buffer1 = "\x02" + std::string("ab") + std::string(253, 'x');
  const std::string post = LE16(9066) + TekstPost("3009") + buffer1 + std::string(256, '\0');
  PostLaeser laeser(post);
  auto felt = laeser.NextAs<TSStrengFeltObj>();
  EXPECT_EQ(felt->GetValue(1), "ab");
  EXPECT_EQ(GemPost(*felt), post);

  // A length byte counts to 255, so the last 45 of the 300 characters are dropped and no error is
  // raised.
  felt->SetValue(2, std::string(300, 'y'));
  EXPECT_EQ(felt->GetValue(2), std::string(255, 'y'));
  // 2 bytes for the RegId, 7 for the code (RegId, length, four characters) and two buffers of 256
  // make 521. The length of a text does not alter the size.
  EXPECT_EQ(GemPost(*felt).size(), 2 + 7 + 512u);
}

TEST(SkatFelter, AWrongOrMissingSubObjectFailsTheLoad) {
  // An amount field whose second line list is a text record, and one cut off after its code.
  const std::string forkert = LE16(9060) + TekstPost("0020") + SpcFeltPost(0.0) + TekstPost("x");
  PostLaeser a(forkert);
  EXPECT_THROW(a.Next(), base::ESDIdWrong);
  PostLaeser b(LE16(9060) + TekstPost("0020"));
  EXPECT_THROW(b.Next(), base::ESDReadError);
}

TEST(SkatFelter, ClearingAnAmountFieldKeepsOrZeroesTheTotals) {
  TSDoubFeltObj felt;
  const double held5 = TSIndObj::XorBeloeb(5.0);
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) {
      felt.GetSpcFelt(p, k).SetTotal(held5);
      felt.GetSpcFelt(p, k).AddLine(std::make_unique<TSSpcLineObj>());
    }

  felt.ClearPersonValue(2, 1);
  // A cleared total is the bit pattern 0 itself, not XorBeloeb(0.0), so code that unscrambles a
  // field after clearing it has to allow for that.
  EXPECT_EQ(Bits(felt.GetSpcFelt(2, 1).GetTotal()), 0u);
  EXPECT_EQ(felt.GetSpcFelt(2, 1).Count(), 0);
  EXPECT_EQ(Bits(felt.GetSpcFelt(2, 2).GetTotal()), Bits(held5));
  EXPECT_EQ(felt.GetSpcFelt(2, 2).Count(), 1);

  // Lines and totals are separate: ClearLines empties the lists and leaves the totals as they
  // were, so a total is not worked out again from its lines.
  felt.ClearLines();
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(felt.GetSpcFelt(p, k).Count(), 0);
  EXPECT_EQ(Bits(felt.GetSpcFelt(1, 2).GetTotal()), Bits(held5));

  felt.ClearValues();
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(Bits(felt.GetSpcFelt(p, k).GetTotal()), 0u);
}

TEST(SkatFelter, ClearingAPersonsValueLeavesTheOtherPerson) {
  TSDateFeltObj dato;
  dato.SetValue(1, 100);
  dato.SetValue(2, 200);
  // Date, text and yes/no fields have one value per person, which is cleared here whether part 1
  // or 2 is passed. A cleared date is kNoDayNo and not 0, because 0 is a real day.
  dato.ClearPersonValue(2, 1);
  EXPECT_EQ(dato.GetValue(1), 100);
  EXPECT_EQ(dato.GetValue(2), base::kNoDayNo);

  TSStrengFeltObj tekst;
  tekst.SetValue(1, "a");
  tekst.SetValue(2, "b");
  tekst.ClearPersonValue(1, 2);
  EXPECT_EQ(tekst.GetValue(1), "");
  EXPECT_EQ(tekst.GetValue(2), "b");

  TSBoolFeltObj ja;
  ja.SetValue(1, 1);
  ja.SetValue(2, 1);
  ja.ClearPersonValue(2, 2);
  EXPECT_EQ(ja.GetValue(1), 1);
  EXPECT_EQ(ja.GetValue(2), 0);
  ja.ClearValues();
  EXPECT_EQ(ja.GetValue(1), 0);
}

TEST(SkatFelter, TheVoluntaryPaymentsClearTheirFurtherListsAndRate) {
  TSFrivilligeIndbetalingerAfRestskatObj f;
  f.SetRenteSats(1.5);
  for (int p = 1; p <= 2; ++p) {
    f.GetSpcFelt(p).AddLine(std::make_unique<TSSpcFrivilligIndbetalingAfRestskatObj>());
    f.GetSpcFelt(p).SetTotal(300.0);
    f.GetEkstraListe(p).AddLine(std::make_unique<TSSpcLineObj>());
  }

  f.ClearPerson(2);
  EXPECT_EQ(f.GetEkstraListe(2).Count(), 0);
  EXPECT_EQ(f.GetSpcFelt(2).Count(), 0);
  EXPECT_EQ(f.GetSpcFelt(2).GetTotal(), 0.0);
  EXPECT_EQ(f.GetEkstraListe(1).Count(), 1);
  EXPECT_EQ(f.GetSpcFelt(1).GetTotal(), 300.0);

  // ClearLines reaches the ordinary lists alone: totals and further lists stay until ClearValues,
  // which also sets the rate to 0.0.
  f.ClearLines();
  EXPECT_EQ(f.GetSpcFelt(1).Count(), 0);
  EXPECT_EQ(f.GetSpcFelt(1).GetTotal(), 300.0);
  EXPECT_EQ(f.GetEkstraListe(1).Count(), 1);

  f.ClearValues();
  EXPECT_EQ(f.GetRenteSats(), 0.0);
  EXPECT_EQ(f.GetEkstraListe(1).Count(), 0);
  EXPECT_EQ(f.GetSpcFelt(1).GetTotal(), 0.0);
}

TEST(SkatFelter, CopiesAreDeepAndEqualityComparesClassesOnly) {
  TSStrengFeltObj tekst;
  tekst.SetKode("3009");
  tekst.SetValue(1, "én");
  tekst.SetValue(2, "to");
  auto kopi = base::CloneAs(tekst);
  EXPECT_EQ(kopi->GetKode(), "3009");
  EXPECT_EQ(kopi->GetValue(1), "én");
  EXPECT_EQ(kopi->GetValue(2), "to");

  TSDoubFeltObj beloeb;
  beloeb.GetSpcFelt(1, 2).AddLine(std::make_unique<TSSpcLineObj>());
  auto beloebKopi = base::CloneAs(beloeb);
  beloebKopi->GetSpcFelt(1, 2).Clear();
  EXPECT_EQ(beloeb.GetSpcFelt(1, 2).Count(), 1);

  // Equal whatever the values: callers that need to see a change compare the values themselves.
  TSBoolFeltObj a, b;
  a.SetValue(1, 1);
  EXPECT_TRUE(a.IsEqual(&b));
  EXPECT_FALSE(a.IsEqual(&beloeb));
}

TEST(SkatFelter, SetSpcFeltHandsBackTheListItReplaces) {
  TSDoubFeltObj felt;
  auto ny = std::make_unique<TSSpcFeltObj>();
  ny->SetTotal(7.0);
  // The address is taken before the swap and stays valid after it, because the old list passes to
  // the caller instead of being destroyed.
  TSSpcFeltObj* gammel = &felt.GetSpcFelt(2, 1);
  std::unique_ptr<TSSpcFeltObj> tilbage = felt.SetSpcFelt(2, 1, std::move(ny));
  EXPECT_EQ(tilbage.get(), gammel);
  EXPECT_EQ(felt.GetSpcFelt(2, 1).GetTotal(), 7.0);
  EXPECT_THROW(felt.GetSpcFelt(3, 1), std::out_of_range);
}

TEST(SkatFelter, TextDumpsOfTheValueFields) {
  base::TObjList liste;
  TSBoolFeltObj& ja = OpretBoolFelt(liste, "0142");
  // The dump shows the held byte: 1 prints as TRUE, although 1 in held form means no. The codes
  // are printed reversed too.
  ja.SetValue(2, 1);
  TSDateFeltObj& dato = OpretDatoFelt(liste, "0366");
  dato.SetValue(1, k1Jan2014);
  dato.SetValue(2, k1Jan2014 + 364);
  std::ostringstream out;
  ja.WriteTxt(out, 0);
  dato.WriteTxt(out, 2);
  EXPECT_EQ(out.str(),
            "<TSBoolFeltObj:9061>\n"
            "   <TObjShortString:2410>\n"
            "      Value=2410\n"
            "   Value(1)   =FALSE\n"
            "   Value(2)   =TRUE\n"
            "  <TSDateFeltObj:9063>\n"
            "     <TObjShortString:6630>\n"
            "        Value=6630\n"
            "     Value(1)   =01.01.2014\n"
            "     Value(2)   =31.12.2014\n");
}

TEST(SkatFelter, TheTextDumpOfAnAmountFieldNamesEachPersonAndPart) {
  TSDoubFeltObj felt;
  // The total is set and dumped as it is, with no unscrambling, and appears in Danish style with
  // two decimals.
  felt.GetSpcFelt(2, 1).SetTotal(1234567.891);
  std::ostringstream out;
  felt.WriteTxt(out, 0);
  const std::string dump = out.str();
  EXPECT_NE(dump.find("   i,j=   1,1\n<TSSpcFeltObj:9050>\n"), std::string::npos);
  EXPECT_NE(dump.find("   i,j=   2,1\n"), std::string::npos);
  EXPECT_NE(dump.find("   Value       =1.234.567,89\n"), std::string::npos);
  // Persons form the outer loop of the dump and parts the inner one.
  EXPECT_LT(dump.find("i,j=   1,2"), dump.find("i,j=   2,1"));
}

// ---- the loader

TEST(SkatLoader, EveryTaxDataClassReadsExactlyWhatItWrites) {
  // A named variable, so that it lives through the reads below; the return is read by the block's
  // version.
  const BlokVersion version(103);
  // The order must match regIds below, as the two are paired by index.
  std::vector<std::unique_ptr<base::TObjStrmBase>> objekter;
  objekter.push_back(std::make_unique<TSFeltObj>());
  objekter.push_back(std::make_unique<TSSpcObj>());
  objekter.push_back(std::make_unique<TSSpcLineObj>());
  objekter.push_back(std::make_unique<TSSpcEjdObj>());
  objekter.push_back(std::make_unique<TSSpcFelt0Obj>());
  objekter.push_back(std::make_unique<TSSpcFeltObj>());
  objekter.push_back(std::make_unique<TSSpcFrivilligIndbetalingAfRestskatObj>());
  objekter.push_back(std::make_unique<TSSpcUnderholdLinjeObj>());
  objekter.push_back(std::make_unique<TSSpcServicefradragLinjeObj>());
  objekter.push_back(std::make_unique<TSSpcRenteudgifterAndengaeldLinjeObj>());
  objekter.push_back(std::make_unique<TSDoubFeltObj>());
  objekter.push_back(std::make_unique<TSBoolFeltObj>());
  objekter.push_back(std::make_unique<TSToggFeltObj>());
  objekter.push_back(std::make_unique<TSDateFeltObj>());
  objekter.push_back(std::make_unique<TSByteFeltObj>());
  objekter.push_back(std::make_unique<TSDoubObj>());
  objekter.push_back(std::make_unique<TSStrengFeltObj>());
  objekter.push_back(std::make_unique<TSFrivilligeIndbetalingerAfRestskatObj>());
  objekter.push_back(std::make_unique<TSIndObj>());
  objekter.push_back(std::make_unique<TSBemObj>());
  objekter.push_back(std::make_unique<TSBegrundObj>());
  objekter.push_back(std::make_unique<TSReprObj>());
  objekter.push_back(std::make_unique<TPrvdDoedsboObj>());
  const std::uint16_t regIds[] = {9010, 9020, 9030, 9045, 9049, 9050, 9051, 9052, 9054, 9056, 9060, 9061,
                                  9062, 9063, 9064, 9065, 9066, 9067, 9070, 9080, 9081, 9090, 9150};
  ASSERT_EQ(objekter.size(), std::size(regIds));

  // Each record followed by a marker: the marker is the next object only when the record was read whole.
  const std::string markoer = LE16(102) + LE32(4711);
  for (std::size_t i = 0; i < objekter.size(); ++i) {
    SCOPED_TRACE(objekter[i]->ClassNameStr());
    const std::string post = GemPost(*objekter[i]);
    EXPECT_EQ(post.substr(0, 2), LE16(regIds[i]));
    PostLaeser laeser(post + markoer);
    EXPECT_EQ(laeser.Next()->ClassNameStr(), objekter[i]->ClassNameStr());
    // A class that read too few or too many bytes would leave the stream off the marker's RegId,
    // and this read would fail.
    EXPECT_EQ(laeser.NextAs<base::TObjInteger>()->GetValue(), 4711);
  }
}

TEST(SkatLoader, OtherRegIdsYieldNoObject) {
  for (std::uint16_t regId : {9068, 9999, 8010, 107}) {
    PostLaeser laeser(TekstPost("x"));
    // The function itself answers an unknown number with null, while reading through Next, below,
    // ends in ESDIdNotFound.
    EXPECT_EQ(PdsCreateObjById(regId, laeser.stream()), nullptr) << regId;
  }
  PostLaeser laeser(LE16(9068));
  EXPECT_THROW(laeser.Next(), base::ESDIdNotFound);
}

}  // namespace
}  // namespace quarel::customer_data
