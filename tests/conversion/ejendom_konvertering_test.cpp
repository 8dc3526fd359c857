// A property record of 2013 or 2012 carried over into 2014, or taken over whole from 2013.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/dates.h"
#include "conversion/ejendom_konvertering.h"

namespace quarel::conversion {
namespace {

using customer_data::EjdRecType;

// A converter of a property record, as the carry-over and the take-over offer it (mode, old, new).
using Konverter = std::function<void(int, const EjdRecType&, EjdRecType&)>;

// The tests loop over pointers to these three, so each must have the same three-argument shape.
const Konverter kFremskriv2013 = FremskrivEjendom2013;
const Konverter kFremskriv2012 = FremskrivEjendom2012;
// The take-over has a fourth argument, keep-all, which is fixed to false here; the last test of
// the file passes true itself.
const Konverter kOvertag = [](int mode, const EjdRecType& gl, EjdRecType& ny) {
  KonverterEjendomsRecord(mode, gl, ny, false);
};

std::uint16_t Dato(int dag, int maaned, int aar) { return base::DMYToDayNo(dag, maaned, aar); }

// A pair is two doubles side by side: offset 760 puts the second amount at 768, and 1317 puts it
// at 1325.
void SaetPar(EjdRecType& rec, std::size_t offset, double a, double b) {
  rec.Set<double>(offset, a);
  rec.Set<double>(offset + 8, b);
}

// An old property with no byte zero, not given up, with plain numbers where the conversion computes.
EjdRecType GammelEjendom() {
  EjdRecType gl;
  // The pattern runs from 1 to 251 and starts over, so byte 250 holds 251 and byte 251 holds 1. A
  // byte that should be copied can therefore never be mistaken for one that was cleared.
  for (std::size_t i = 0; i < gl.kSize; ++i) gl.Set<std::uint8_t>(i, static_cast<std::uint8_t>(i % 251 + 1));
  // Byte 333 is the given-up mark. It must be zero here, or mode 0 would return an empty record
  // instead of a converted one.
  gl.Set<std::uint8_t>(333, 0);
  gl.Set<double>(720, 1'500'000.0);
  gl.Set<double>(744, 2'100'000.0);
  // Only the first amount of each pair is above zero, which is enough to give the mark.
  SaetPar(gl, 760, 1'000.0, 0.0);
  SaetPar(gl, 1317, 2'000.0, 0.0);
  return gl;
}

// A record the caller filled before: every byte 0xAA.
EjdRecType Udfyldt() {
  EjdRecType rec;
  // The filler is neither zero nor what a conversion is expected to write, so a byte left alone
  // and a byte cleared can be told apart afterwards.
  for (std::size_t i = 0; i < rec.kSize; ++i) rec.Set<std::uint8_t>(i, 0xAA);
  return rec;
}

// The offsets of the bytes in which two records differ.
std::vector<std::size_t> Forskelle(const EjdRecType& a, const EjdRecType& b) {
  std::vector<std::size_t> ud;
  for (std::size_t i = 0; i < a.kSize; ++i)
    if (a.Get<std::uint8_t>(i) != b.Get<std::uint8_t>(i)) ud.push_back(i);
  return ud;
}

// Both ends count, so I(i, 232, 235) covers four bytes, the two day numbers of two bytes each.
bool I(std::size_t i, std::size_t fra, std::size_t til) { return i >= fra && i <= til; }

TEST(Ejendom, AWholeNewRecordTakesTheNamedBytes) {
  const EjdRecType gl = GammelEjendom();
  for (bool overtag : {false, true}) {
    SCOPED_TRACE(overtag ? "take-over" : "carry-over");
    // Starting from the filler proves that mode 0 clears the bytes it does not copy; with a fresh
    // record a forgotten byte might pass unseen.
    EjdRecType ny = Udfyldt();
    (overtag ? kOvertag : kFremskriv2013)(0, gl, ny);
    for (std::size_t i = 0; i < ny.kSize; ++i) {
      // These ranges are the contract of mode 0. The take-over copies the same bytes as the
      // carry-over, and 793 to 908 besides.
      const bool kopieret = I(i, 0, 231) || I(i, 237, 331) || I(i, 335, 338) || I(i, 347, 348) || I(i, 351, 658) ||
                            I(i, 660, 686) || I(i, 704, 751) || I(i, 756, 775) || (overtag && I(i, 793, 908));
      // Computed bytes are left out of the loop, as they match neither the old record nor zero by
      // rule; the checks after the loop read them as whole values.
      const bool beregnet = I(i, 232, 235) || I(i, 752, 755) || I(i, 687, 703) || i == 776;
      if (beregnet) continue;
      EXPECT_EQ(ny.Get<std::uint8_t>(i), kopieret ? gl.Get<std::uint8_t>(i) : 0) << i;
    }
    // Both pairs of dates become the full year 2014, whatever the old record held, because
    // keep-all is off.
    EXPECT_EQ(ny.Get<std::uint16_t>(232), Dato(1, 1, 2014));
    EXPECT_EQ(ny.Get<std::uint16_t>(234), Dato(31, 12, 2014));
    EXPECT_EQ(ny.Get<std::uint16_t>(752), Dato(1, 1, 2014));
    EXPECT_EQ(ny.Get<std::uint16_t>(754), Dato(31, 12, 2014));
    EXPECT_EQ(ny.Get<std::uint8_t>(776), 1);
    // The pair at 1317 of the old record lands at 688 in the new one, with its mark just before it
    // at 687. The pair at 760 keeps its place and has its mark after it at 776.
    EXPECT_EQ(ny.Get<double>(688), 2'000.0);
    EXPECT_EQ(ny.Get<double>(696), 0.0);
    EXPECT_EQ(ny.Get<std::uint8_t>(687), 1);
  }
}

TEST(Ejendom, AGivenUpPropertyBecomesNoProperty) {
  EjdRecType gl = GammelEjendom();
  gl.Set<std::uint8_t>(333, 1);
  for (const Konverter* k : {&kFremskriv2013, &kFremskriv2012, &kOvertag}) {
    EjdRecType ny = Udfyldt();
    (*k)(0, gl, ny);
    // The expected result is a fresh record with nothing but byte 0 set to 1.
    EjdRecType forventet;
    forventet.Set<std::uint8_t>(0, 1);
    EXPECT_EQ(Forskelle(ny, forventet), std::vector<std::size_t>{});
    // In modes 1 and 2 the given-up property changes byte 0 alone; the rest of the caller's record
    // must survive, so the filler is still expected there.
    for (int mode : {1, 2}) {
      SCOPED_TRACE(mode);
      EjdRecType fyldt = Udfyldt();
      (*k)(mode, gl, fyldt);
      EXPECT_EQ(Forskelle(fyldt, Udfyldt()), std::vector<std::size_t>{0});
      EXPECT_EQ(fyldt.Get<std::uint8_t>(0), 1);
    }
  }
}

TEST(Ejendom, Modes1And2RefreshOnlyTheirOwnGroup) {
  const EjdRecType gl = GammelEjendom();
  struct Tilfaelde {
    int mode;
    std::size_t fra;
    std::size_t til;
  };
  // Mode 1 owns the pair at 760 with its mark at 776, and mode 2 the pair at 688 with its mark at
  // 687.
  for (const Tilfaelde c : {Tilfaelde{1, 760, 776}, Tilfaelde{2, 687, 703}})
    for (const Konverter* k : {&kFremskriv2012, &kOvertag}) {
      SCOPED_TRACE(c.mode);
      EjdRecType ny = Udfyldt();
      (*k)(c.mode, gl, ny);
      // A difference is allowed inside the group but not demanded, so the next check reads the
      // first amount to show that the group was written at all.
      for (std::size_t i : Forskelle(ny, Udfyldt())) EXPECT_TRUE(I(i, c.fra, c.til)) << i;
      EXPECT_EQ(ny.Get<double>(c.mode == 1 ? 760 : 688), c.mode == 1 ? 1'000.0 : 2'000.0);
    }
}

TEST(Ejendom, AnyOtherModeChangesNothing) {
  // The numbers lie below the valid modes 0 to 2, just above them and further off.
  for (int mode : {-1, 3, 7})
    for (const Konverter* k : {&kFremskriv2013, &kOvertag}) {
      EjdRecType ny = Udfyldt();
      (*k)(mode, GammelEjendom(), ny);
      EXPECT_EQ(Forskelle(ny, Udfyldt()), std::vector<std::size_t>{}) << mode;
    }
}

TEST(Ejendom, EachPairGivesItsMarkWhenOneOfItsAmountsIsAboveZero) {
  struct Tilfaelde {
    double a;
    double b;
    std::uint8_t maerke;
  };
  // An amount must be above zero to count: 0 and -1,000 give mark 0, while 0 and 1 give mark 1. A
  // negative first amount with a zero second gives 0 as well.
  for (const Tilfaelde c : {Tilfaelde{0, -1'000, 0}, Tilfaelde{0, 1, 1}, Tilfaelde{-5, 0, 0}, Tilfaelde{0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
    EjdRecType gl = GammelEjendom();
    SaetPar(gl, 760, c.a, c.b);
    SaetPar(gl, 1317, c.a, c.b);
    EjdRecType ny;
    FremskrivEjendom2012(0, gl, ny);
    // The amounts are carried as they are, negative ones too; the sign affects only the mark.
    EXPECT_EQ(ny.Get<double>(760), c.a);
    EXPECT_EQ(ny.Get<double>(768), c.b);
    EXPECT_EQ(ny.Get<std::uint8_t>(776), c.maerke);
    EXPECT_EQ(ny.Get<double>(688), c.a);
    EXPECT_EQ(ny.Get<double>(696), c.b);
    EXPECT_EQ(ny.Get<std::uint8_t>(687), c.maerke);
  }
}

TEST(Ejendom, KeepAllMovesThePropertysOwnDatesIntoTheYear) {
  EjdRecType gl = GammelEjendom();
  // The old dates are a part of the year on purpose: without keep-all they would become 1 January
  // and 31 December.
  gl.Set<std::uint16_t>(232, Dato(1, 3, 2013));
  gl.Set<std::uint16_t>(234, Dato(30, 6, 2013));
  gl.Set<std::uint16_t>(752, Dato(1, 3, 2013));
  gl.Set<std::uint16_t>(754, Dato(30, 6, 2013));
  // Without keep-all these three bytes are cleared in the new record, so setting them shows that
  // they come across here.
  gl.Set<std::uint8_t>(332, 1);
  gl.Set<std::uint8_t>(333, 1);
  gl.Set<std::uint8_t>(659, 1);
  EjdRecType ny;
  KonverterEjendomsRecord(0, gl, ny, true);
  EXPECT_EQ(ny.Get<std::uint16_t>(232), Dato(1, 3, 2014));
  EXPECT_EQ(ny.Get<std::uint16_t>(234), Dato(30, 6, 2014));
  EXPECT_EQ(ny.Get<std::uint16_t>(752), Dato(1, 3, 2014));
  EXPECT_EQ(ny.Get<std::uint16_t>(754), Dato(30, 6, 2014));
  // Given up and taken over as it was: the caller keeps it.
  for (std::size_t i : {332, 333, 659}) EXPECT_EQ(ny.Get<std::uint8_t>(i), 1) << i;
  EXPECT_EQ(ny.Get<std::uint8_t>(0), gl.Get<std::uint8_t>(0));
  // The amount proves that the record was copied; a property treated as given up would have zero
  // here.
  EXPECT_EQ(ny.Get<double>(720), 1'500'000.0);
}

}  // namespace
}  // namespace quarel::conversion
