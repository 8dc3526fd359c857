/*
 * Fills a parameter record, writes it out with SkrivParamBytes, compares the bytes with a literal
 * layout and reads them back with LaesParamBytes.
 */
#include <gtest/gtest.h>

#include <array>

#include "tax_calc/core/param_record.h"

namespace quarel::tax_calc {
namespace {

TEST(BeregnParamRec, ByteFormAtTheOffsetsTheCustomerDataReads) {
  BeregnParamRec p;
  p.Doedsfald = 1;
  p.UskiftetBo = 1;
  p.AfdoedPerson = 2;
  p.EfterlevendePerson = 1;
  p.Forskerordning[2] = 2;
  p.BegrSkattepligt = 1;
  p.SamlevAegte = 1;
  p.Gift = 1;
  p.EfterlevTilPensionist[2] = 1;
  p.EfterlevTilEfterloen[1] = 1;
  p.AlderUltimoPeriode = {{54, 51}};
  p.PensionsAlder = {{67, 65}};
  // Ages are signed 32-bit numbers, lowest byte first: -1 becomes four 0xFF bytes, and 70,000,
  // which is 0x11170, becomes 70 11 01 00.
  p.AlderUltimoAar = {{-1, 70'000}};

  std::array<std::uint8_t, BeregnParamRecBytes> b;
  // A byte that SkrivParamBytes leaves alone stays 0xEE and breaks the comparison.
  b.fill(0xEE);
  SkrivParamBytes(p, b);
  const std::array<std::uint8_t, BeregnParamRecBytes> forventet = {
      1, 0, 1, 0, 1, 2, 0, 0, 2, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 1, 0,  //
      54, 0, 0, 0, 51, 0, 0, 0,                                        // ages at the end of the period
      67, 0, 0, 0, 65, 0, 0, 0,                                        // state-pension ages
      0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00};                 // ages at the end of the year
  EXPECT_EQ(b, forventet);
  EXPECT_EQ(LaesParamBytes(b), p);
}

}  // namespace
}  // namespace quarel::tax_calc
