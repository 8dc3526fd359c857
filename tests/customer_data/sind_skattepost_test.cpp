/*
 * Checks the exchange of values between the field objects of a TSIndObj and the flat record
 * SkatRecType, in both directions. The table kSkattePostFelter gives each row a code, a kind and
 * an offset. Helpers derive a plain value from row, person and part, put its held form into the
 * objects and its plain form into an expected byte image. GemISkattePost has to produce that
 * image, and HentFraSkattePost has to turn it back into the same held values. Further tests cover
 * fixed offsets, missing fields, long texts, the customer's comment and the foreign income mark.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "customer_data/sind_obj.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skat_rec.h"
#include "customer_data/skattepost_felter.h"
#include "customer_data/work_areas.h"
#include "skat_test_util.h"

namespace quarel::customer_data {
namespace {

using namespace testutil;

// Replaces as many bytes as it inserts, so the image keeps its length and later offsets stay
// right, provided offset plus bytes.size() lies inside rec. The bytes must already be in
// little-endian order.
void PutLE(std::string& rec, std::size_t offset, const std::string& bytes) { rec.replace(offset, bytes.size(), bytes); }

std::string RecBytes(const SkatRecType& rec) {
  const auto b = rec.Bytes();
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// The first offset at which two records differ, for a readable failure.
std::string FoersteForskel(const std::string& a, const std::string& b) {
  // std::mismatch gets no end for b, so b must be at least as long as a; here both are images of
  // the same record type.
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin());
  return ia == a.end() ? "none" : std::to_string(ia - a.begin());
}

// A fill that is not zero makes a byte visible that was cleared when it should have been left
// alone.
std::unique_ptr<SkatRecType> RecordMedMoenster(std::uint8_t moenster) {
  auto rec = std::make_unique<SkatRecType>();
  std::fill(rec->Bytes().begin(), rec->Bytes().end(), moenster);
  return rec;
}

// Plain values, different for every row, person and part.
double RaekkeBeloeb(std::size_t i, int p, int k) { return 1000.0 * static_cast<double>(i + 1) + 10 * p + k + 0.25; }
// Row 2, person 1 gives 3 * 2 + 1 = 7. The remainder stays within 0 to 250, so 255 minus it never
// drops below 5.
std::uint8_t RaekkeByte(std::size_t i, int p) { return static_cast<std::uint8_t>((3 * i + p) % 251); }
std::uint16_t RaekkeDato(std::size_t i, int p) { return static_cast<std::uint16_t>(41638 + 7 * i + p); }
std::string RaekkeTekst(const SkattePostFelt& f, int p) { return "Tekst " + f.kode.ToString() + " p" + std::to_string(p); }

// Gives the field of row i its held values: plain value converted by the rule of its kind.
void SaetHeldeVaerdier(TSIndObj& ind, const SkattePostFelt& f, std::size_t i) {
  TSFeltObj* felt = ind.FindFelt(f.kode.Tekst());
  // A failed ASSERT leaves this helper alone, not the calling test, which goes on with the next
  // row.
  ASSERT_NE(felt, nullptr) << f.kode.ToString();
  for (int p = 1; p <= 2; ++p) {
    switch (f.art) {
      case FeltArt::Beloeb:
        for (int k = 1; k <= 2; ++k)
          base::ObjAs<TSDoubFeltObj>(*felt).GetSpcFelt(p, k).SetTotal(HeldBeloeb(RaekkeBeloeb(i, p, k)));
        break;
      // The row byte goes beyond 0 and 1, so the xor is tested on the whole byte: 7 is held as 6,
      // and a second xor gives 7 again.
      case FeltArt::JaNej: base::ObjAs<TSBoolFeltObj>(*felt).SetValue(p, RaekkeByte(i, p) ^ 1); break;
      case FeltArt::Toggle: base::ObjAs<TSToggFeltObj>(*felt).SetValue(p, 255 - RaekkeByte(i, p)); break;
      case FeltArt::Tal: base::ObjAs<TSByteFeltObj>(*felt).SetValue(p, 255 - RaekkeByte(i, p)); break;
      case FeltArt::Dato: base::ObjAs<TSDateFeltObj>(*felt).SetValue(p, RaekkeDato(i, p)); break;
      case FeltArt::Tekst: base::ObjAs<TSStrengFeltObj>(*felt).SetValue(p, RaekkeTekst(f, p)); break;
    }
  }
}

// Writes the plain values of row i into a record image, by the record layout.
void SkrivForventet(std::string& rec, const SkattePostFelt& f, std::size_t i) {
  for (int p = 1; p <= 2; ++p) {
    const std::size_t pp = static_cast<std::size_t>(p - 1);
    switch (f.art) {
      case FeltArt::Beloeb:
        // An amount cell is 12 bytes, an 8-byte double and a 4-byte word, and a person has two of
        // them. Person 2, part 2 therefore starts at 24 + 12 = 36. The word is not written here,
        // so the image expects it unchanged.
        for (int k = 1; k <= 2; ++k) PutLE(rec, f.offset + 24 * pp + 12 * (k - 1u), Dbl(RaekkeBeloeb(i, p, k)));
        break;
      case FeltArt::JaNej:
      case FeltArt::Toggle:
      // The three kinds share one layout, a plain byte per person side by side; they differ in the
      // held form and in the class of the field.
      case FeltArt::Tal: rec[f.offset + pp] = static_cast<char>(RaekkeByte(i, p)); break;
      case FeltArt::Dato: PutLE(rec, f.offset + 2 * pp, LE16(RaekkeDato(i, p))); break;
      case FeltArt::Tekst: {
        std::string slot = Short(RaekkeTekst(f, p));
        // The rest of the slot is expected as zeros, not as the old pattern, so the export has to
        // write all 24 bytes of a text.
        slot.resize(24, '\0');
        PutLE(rec, f.offset + 24 * pp, slot);
        break;
      }
    }
  }
}

TEST(SkattePost, EveryRowOfTheTableMovesItsValuesIntoTheRecordAndBack) {
  TSIndObj ind;
  auto rec = RecordMedMoenster(0x5A);
  // Taken before the export, so whatever no row covers is expected to keep 0x5A.
  std::string forventet = RecBytes(*rec);
  for (std::size_t i = 0; i < kSkattePostFelter.size(); ++i) {
    SaetHeldeVaerdier(ind, kSkattePostFelter[i], i);
    SkrivForventet(forventet, kSkattePostFelter[i], i);
  }
  // 1125 stands twice; its values are those of its later row.
  ind.GemISkattePost(*rec);
  // Every byte outside the values, the words behind the amounts too, keeps what it held.
  EXPECT_EQ(RecBytes(*rec), forventet) << "first difference at " << FoersteForskel(RecBytes(*rec), forventet);

  TSIndObj tilbage;
  tilbage.HentFraSkattePost(*rec);
  // Equal counts show that the import found a field for each code and appended none.
  EXPECT_EQ(tilbage.Felter().Count(), ind.Felter().Count());
  for (const SkattePostFelt& f : kSkattePostFelter) {
    SCOPED_TRACE(f.kode.ToString());
    const TSFeltObj& a = *ind.FindFelt(f.kode.Tekst());
    const TSFeltObj& b = *tilbage.FindFelt(f.kode.Tekst());
    for (int p = 1; p <= 2; ++p) {
      switch (f.art) {
        case FeltArt::Beloeb:
          // Bits are compared because a held amount is a scrambled pattern: as a double it could
          // be a NaN, which does not even equal itself.
          for (int k = 1; k <= 2; ++k)
            EXPECT_EQ(BitsAf(dynamic_cast<const TSDoubFeltObj&>(b).GetSpcFelt(p, k).GetTotal()),
                      BitsAf(dynamic_cast<const TSDoubFeltObj&>(a).GetSpcFelt(p, k).GetTotal()));
          break;
        case FeltArt::JaNej:
          EXPECT_EQ(dynamic_cast<const TSBoolFeltObj&>(b).GetValue(p), dynamic_cast<const TSBoolFeltObj&>(a).GetValue(p));
          break;
        case FeltArt::Toggle:
          EXPECT_EQ(dynamic_cast<const TSToggFeltObj&>(b).GetValue(p), dynamic_cast<const TSToggFeltObj&>(a).GetValue(p));
          break;
        case FeltArt::Tal:
          EXPECT_EQ(dynamic_cast<const TSByteFeltObj&>(b).GetValue(p), dynamic_cast<const TSByteFeltObj&>(a).GetValue(p));
          break;
        case FeltArt::Dato:
          EXPECT_EQ(dynamic_cast<const TSDateFeltObj&>(b).GetValue(p), dynamic_cast<const TSDateFeltObj&>(a).GetValue(p));
          break;
        case FeltArt::Tekst:
          EXPECT_EQ(dynamic_cast<const TSStrengFeltObj&>(b).GetValue(p),
                    dynamic_cast<const TSStrengFeltObj&>(a).GetValue(p));
          break;
      }
    }
  }
}

TEST(SkattePost, RecordValuesReachTheFieldsInTheirHeldForm) {
  auto rec = std::make_unique<SkatRecType>();
  rec->Set<std::uint8_t>(31419, 1);         // T201 person 1 yes
  rec->Set<std::uint8_t>(31420, 0);         // T201 person 2 no
  rec->Set<std::uint8_t>(31481, 2);         // toggle 0184 person 1
  rec->Set<std::uint8_t>(31513 + 1, 7);     // small number 0340 person 2
  rec->Set<std::uint16_t>(31541, 41800);    // date 0366 person 1
  rec->Set<double>(8069, 1234.5);           // 0344 person 1 part-year
  // An amount field takes 4 * 12 = 48 bytes, so 15221 + 48 is one field further on, and 36 more
  // leads to person 2, whole-year.
  rec->Set<double>(15221 + 48 + 36, 11.0);  // 1118 person 2 whole-year
  rec->Set<double>(16229 + 36, 19.0);       // 1119 person 2 whole-year

  TSIndObj ind;
  ind.HentFraSkattePost(*rec);
  EXPECT_EQ(ind.FindFeltAs<TSBoolFeltObj>("T201")->GetValue(1), 0);
  EXPECT_EQ(ind.FindFeltAs<TSBoolFeltObj>("T201")->GetValue(2), 1);
  EXPECT_EQ(ind.FindFeltAs<TSToggFeltObj>("0184")->GetValue(1), 253);
  EXPECT_EQ(ind.FindFeltAs<TSByteFeltObj>("0340")->GetValue(2), 248);
  EXPECT_EQ(ind.FindFeltAs<TSDateFeltObj>("0366")->GetValue(1), 41800);
  EXPECT_EQ(BitsAf(ind.FindFeltAs<TSDoubFeltObj>("0344")->GetSpcFelt(1, 1).GetTotal()), BitsAf(HeldBeloeb(1234.5)));
  EXPECT_EQ(BitsAf(ind.FindFeltAs<TSDoubFeltObj>("1118")->GetSpcFelt(2, 2).GetTotal()), BitsAf(HeldBeloeb(11.0)));
  EXPECT_EQ(BitsAf(ind.FindFeltAs<TSDoubFeltObj>("1119")->GetSpcFelt(2, 2).GetTotal()), BitsAf(HeldBeloeb(19.0)));
  // A zero amount comes in as the scrambled zero.
  EXPECT_EQ(BitsAf(ind.FindFeltAs<TSDoubFeltObj>("0200")->GetSpcFelt(1, 1).GetTotal()), BitsAf(HeldBeloeb(0.0)));

  auto ud = RecordMedMoenster(0);
  // Written out into zeros, the record has to match rec byte for byte, so the values set above
  // return to their places and no others appear.
  ind.GemISkattePost(*ud);
  EXPECT_EQ(RecBytes(*ud), RecBytes(*rec));
}

TEST(SkattePost, AFieldMissingFromTheListIsAddedInEitherDirection) {
  const auto udenFelt = [](const char* kode) {
    auto ind = std::make_unique<TSIndObj>();
    // Delete gives up ownership of the field, and as its result is not kept, the field is
    // destroyed here.
    ind->Felter().Delete(ind->Felter().IndexOf(ind->FindFelt(kode)));
    return ind;
  };
  // Objects into record: 0.0 in the four cells, the words behind them kept.
  auto ind = udenFelt("1164");
  auto rec = RecordMedMoenster(0x77);
  ind->GemISkattePost(*rec);
  const auto* felt = ind->FindFeltAs<TSDoubFeltObj>("1164");
  ASSERT_NE(felt, nullptr);
  // The export appends the missing field at the end of the list, so the fields before it keep
  // their places.
  EXPECT_EQ(ind->Felter().IndexOf(felt), ind->Felter().Count() - 1);
  for (int celle = 0; celle < 4; ++celle) {
    EXPECT_EQ(rec->Get<double>(23717 + 12 * celle), 0.0);
    EXPECT_EQ(rec->Get<std::uint32_t>(23717 + 12 * celle + 8), 0x77777777u);
  }

  // Record into objects: the new field takes the record's values; other kinds start from their class.
  auto ind2 = udenFelt("1164");
  ind2->Felter().Delete(ind2->Felter().IndexOf(ind2->FindFelt("1948")));
  auto rec2 = std::make_unique<SkatRecType>();
  rec2->Set<double>(23717 + 24, 3.5);
  rec2->Set<std::uint8_t>(31515, 4);
  ind2->HentFraSkattePost(*rec2);
  EXPECT_EQ(BitsAf(ind2->FindFeltAs<TSDoubFeltObj>("1164")->GetSpcFelt(2, 1).GetTotal()), BitsAf(HeldBeloeb(3.5)));
  // The added field must be of the class for small numbers, and it holds 255 - 4 = 251.
  EXPECT_EQ(ind2->FindFeltAs<TSByteFeltObj>("1948")->GetValue(1), 251);
  EXPECT_EQ(ind2->Felter().Count(), TSIndObj().Felter().Count());
}

TEST(SkattePost, TextsBeyondTheRecordsRoomSurviveARoundTripUnchanged) {
  const std::string tre23 = "Aktier i Nordea Bank AB";  // 23 characters
  const std::string tredive = "Udbytte fra Skandinavisk Tobak";
  ASSERT_EQ(tredive.size(), 30u);
  struct Case {
    std::string gemt;      // the field's text
    std::string iRecord;   // what the record shows
    int laengde;           // its length byte
    std::string aendret;   // what the window writes into the slot, empty for no change
    std::string resultat;  // the field's text after the record is copied back
  };
  // A slot is one length byte and 23 characters. A text whose beginning still agrees with the slot
  // keeps its tail on the way back, while a changed slot replaces the whole text. The count is in
  // characters, not UTF-8 bytes: "Ejendomsværdiskat på Bo" has 23 characters but 25 bytes.
  const Case cases[] = {
      {tre23, tre23, 23, "", tre23},
      {tredive, tredive.substr(0, 23), 23, "", tredive},
      {tredive, tredive.substr(0, 23), 23, "Renter", "Renter"},
      {"Ejendomsværdiskat på Bornholm", "Ejendomsværdiskat på Bo", 23, "", "Ejendomsværdiskat på Bornholm"},
      {"", "", 0, "Nyt", "Nyt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gemt);
    TSIndObj ind;
    ind.FindFeltAs<TSStrengFeltObj>("9013")->SetValue(2, c.gemt);
    auto rec = std::make_unique<SkatRecType>();
    ind.GemISkattePost(*rec);
    EXPECT_EQ(rec->Tekst("9013", 2), c.iRecord);
    EXPECT_EQ(rec->Get<std::uint8_t>(20645 + 24), c.laengde);
    if (!c.aendret.empty()) rec->SetTekst("9013", 2, c.aendret);
    // Read back into the same object, because the characters past the 23rd exist nowhere else.
    ind.HentFraSkattePost(*rec);
    EXPECT_EQ(ind.FindFeltAs<TSStrengFeltObj>("9013")->GetValue(2), c.resultat);
  }
}

TEST(SkattePost, TheCustomersCommentAndTheForeignIncomeMark) {
  auto rec = std::make_unique<SkatRecType>();
  rec->SetKommentar("Fra posten");
  rec->Set<std::uint32_t>(SkatRecType::kUdlandMarkering, 1);

  TSKundeObj tom;
  // An empty comment is filled from the record, while one that has text, as in kunde below, is
  // kept.
  tom.HentFraSkattePost(*rec);
  EXPECT_EQ(tom.Kommentar().GetValue(), "Fra posten");

  TSKundeObj kunde;
  kunde.Kommentar().SetValue("Kunden siden 1998, se også mappen for 2013");
  kunde.HentFraSkattePost(*rec);
  EXPECT_EQ(kunde.Kommentar().GetValue(), "Kunden siden 1998, se også mappen for 2013");
  // Without an open customer holding foreign income the mark is left as it is, in both directions.
  EXPECT_EQ(rec->Get<std::uint32_t>(SkatRecType::kUdlandMarkering), 1u);

  kunde.GemISkattePost(*rec);
  // The comment is cut after 33 characters, and byte 117 of the record holds that length.
  EXPECT_EQ(rec->Kommentar(), "Kunden siden 1998, se også mappen");
  EXPECT_EQ(rec->Get<std::uint8_t>(117), 33);
  EXPECT_EQ(rec->Get<std::uint32_t>(SkatRecType::kUdlandMarkering), 1u);
  EXPECT_EQ(kunde.FindFelt("0344"), kunde.IndObj().FindFelt("0344"));
}

TEST(SkattePost, WithForeignIncomeTheMarkIsSetInBothDirections) {
  OpretBeregningsomraader();
  // The mark follows the open customer, not the TSIndObj being exchanged, so the shared work areas
  // have to exist first.
  AabenKunde().SetUdlandActive(1);
  for (const SkattePostRetning retning : {SkattePostRetning::TilRecord, SkattePostRetning::FraRecord}) {
    auto rec = std::make_unique<SkatRecType>();
    TSIndObj ind;
    ind.UdvekslSkattePost(*rec, retning);
    EXPECT_EQ(rec->Get<std::uint32_t>(SkatRecType::kUdlandMarkering), 1u);
    EXPECT_EQ(rec->Beloeb("2088", 1, 1), 0.0);
  }
  // Released at the end, since an open customer with foreign income would change the marks that
  // other tests expect.
  FrigivBeregningsomraader();
}

TEST(SkattePost, AFieldOfAnotherKindUnderACodeOfTheTableIsRefused) {
  TSIndObj ind;
  base::TObjList& felter = ind.Felter();
  felter.Delete(felter.IndexOf(ind.FindFelt("0200")));
  // The code is found but the class is wrong. Unlike a missing field, which is added, this has to
  // end in an exception.
  OpretBoolFelt(felter, "0200");
  auto rec = std::make_unique<SkatRecType>();
  EXPECT_THROW(ind.GemISkattePost(*rec), base::EInvalidCast);
}

}  // namespace
}  // namespace quarel::customer_data
