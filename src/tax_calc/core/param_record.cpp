/*
 * Converts the calculation parameters to and from their packed 45-byte form. Both directions walk
 * the single offset table in Felter and differ only in the two callbacks they pass, so a field
 * moved there moves for writing and reading alike.
 */
#include "tax_calc/core/param_record.h"

#include <array>

namespace quarel::tax_calc {
namespace {

// Visits the fields in byte order with their offsets; one list serves both directions.
template <class Rec, class Byte, class Int>
void Felter(Rec& r, Byte byte, Int int32) {
  byte(0, r.Doedsfald);
  byte(1, r.SkiftetBo);
  byte(2, r.UskiftetBo);
  byte(3, r.GiftIgenIDoedsaar);
  byte(4, r.EfterlevendePerson);
  byte(5, r.AfdoedPerson);
  byte(6, r.SamlivVedDoed);
  byte(7, r.Forskerordning[1]);
  byte(8, r.Forskerordning[2]);
  // Carried along so that a record written and read back compares equal.
  byte(9, r.Ubrugt);
  byte(10, r.BegrSkattepligt);
  byte(11, r.EnkeMK);
  byte(12, r.Nygift);
  byte(13, r.SamlevAegte);
  byte(14, r.Sambeskatning);
  byte(15, r.Samboende);
  byte(16, r.Gift);
  byte(17, r.EfterlevTilPensionist[1]);
  byte(18, r.EfterlevTilPensionist[2]);
  byte(19, r.EfterlevTilEfterloen[1]);
  byte(20, r.EfterlevTilEfterloen[2]);
  // The integers start right after the 21 single bytes and are four bytes apart; the last occupies
  // 41 to 44, which gives the total of 45.
  int32(21, r.AlderUltimoPeriode[1]);
  int32(25, r.AlderUltimoPeriode[2]);
  int32(29, r.PensionsAlder[1]);
  int32(33, r.PensionsAlder[2]);
  int32(37, r.AlderUltimoAar[1]);
  int32(41, r.AlderUltimoAar[2]);
}

}  // namespace

void SkrivParamBytes(const BeregnParamRec& param, std::span<std::uint8_t, BeregnParamRecBytes> bytes) {
  Felter(
      param, [&](std::size_t at, std::uint8_t v) { bytes[at] = v; },
      [&](std::size_t at, std::int32_t v) {
        // Shifting the unsigned value gives the same bytes on any host: a pension age of 67 for
        // person 1 becomes 67, 0, 0, 0 at offsets 29 to 32.
        const auto u = static_cast<std::uint32_t>(v);
        for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
      });
}

BeregnParamRec LaesParamBytes(std::span<const std::uint8_t, BeregnParamRecBytes> bytes) {
  BeregnParamRec param;
  // Here the record is not const, so the callbacks receive references and fill the fields.
  Felter(
      param, [&](std::size_t at, std::uint8_t& v) { v = bytes[at]; },
      [&](std::size_t at, std::int32_t& v) {
        std::uint32_t u = 0;
        for (std::size_t i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
        v = static_cast<std::int32_t>(u);
      });
  return param;
}

}  // namespace quarel::tax_calc
