// The business-accounts and foreign-income records of 2013 taken over into 2014.

#include <gtest/gtest.h>

#include <memory>

#include "base/dates.h"
#include "conversion/record_konvertering.h"

namespace quarel::conversion {
namespace {

using customer_data::UdlandRecType;
using customer_data::VirkRegnskRecType;

template <class Rec>
void FyldMoenster(Rec& rec) {
  for (std::size_t i = 0; i < rec.kSize; ++i) rec.template Set<std::uint8_t>(i, static_cast<std::uint8_t>(i % 251 + 1));
}

TEST(VirkRegnskOpl, TheNumbersAnswersAndAmountsAreTakenOver) {
  VirkRegnskRecType gl;
  FyldMoenster(gl);
  VirkRegnskRecType ny;
  FyldMoenster(ny);
  KonverterVirkRegnskOplRecord(gl, ny);
  for (std::size_t i = 0; i < ny.kSize; ++i) {
    // Bytes 76 on: 26 blocks of four cells, each an 8-byte amount and a 4-byte word.
    const bool beloeb = i >= 76 && i < 76 + 26 * 48 && (i - 76) % 12 < 8;
    EXPECT_EQ(ny.Get<std::uint8_t>(i), i < 66 || beloeb ? gl.Get<std::uint8_t>(i) : 0) << i;
  }
}

class Udland : public ::testing::Test {
 protected:
  std::unique_ptr<UdlandRecType> gl_ = std::make_unique<UdlandRecType>();
  std::unique_ptr<UdlandRecType> ny_ = std::make_unique<UdlandRecType>();
};

TEST_F(Udland, PeriodsMoveIntoTheYear) {
  for (int komponent : {1, 2, 4, 19}) {
    gl_->Blok(komponent).SetDato(komponent <= 2 ? 41 : 0, 2, base::DMYToDayNo(1, 2, 2013));
    gl_->Blok(komponent).SetDato(komponent <= 2 ? 45 : 4, 2, base::DMYToDayNo(31, 5, 2013));
  }
  KonverterUdlandRecord(*gl_, *ny_);
  for (int komponent : {1, 2, 4, 19}) {
    SCOPED_TRACE(komponent);
    EXPECT_EQ(ny_->Blok(komponent).Dato(komponent <= 2 ? 41 : 0, 2), base::DMYToDayNo(1, 2, 2014));
    EXPECT_EQ(ny_->Blok(komponent).Dato(komponent <= 2 ? 45 : 4, 2), base::DMYToDayNo(31, 5, 2014));
  }
}

TEST_F(Udland, TheNamedFieldsAreTakenOverAndTheRestStaysZero) {
  FyldMoenster(*gl_);
  FyldMoenster(*ny_);
  KonverterUdlandRecord(*gl_, *ny_);
  const auto ens = [&](std::size_t offset, std::size_t laengde) {
    for (std::size_t i = offset; i < offset + laengde; ++i)
      if (ny_->Get<std::uint8_t>(i) != gl_->Get<std::uint8_t>(i)) return false;
    return true;
  };
  const auto nul = [&](std::size_t offset, std::size_t laengde) {
    for (std::size_t i = offset; i < offset + laengde; ++i)
      if (ny_->Get<std::uint8_t>(i) != 0) return false;
    return true;
  };
  EXPECT_TRUE(ens(0, 458));                // component marks and country names
  EXPECT_TRUE(nul(458, 102));              // component 20's marks and the windows' data
  EXPECT_TRUE(ens(63910, 128));            // the four D.I.S. amounts
  EXPECT_TRUE(nul(63910 + 128, 804));      // the rest of component 3, component 20, the reserve
  for (std::size_t wage : {560u, 2475u}) {
    SCOPED_TRACE(wage);
    EXPECT_TRUE(ens(wage + 0, 41));         // Land
    EXPECT_TRUE(ens(wage + 51, 96));        // BdrPlLnFr, ArbmBdrLn, BdrPlLnEf
    EXPECT_TRUE(nul(wage + 147, 32));       // not exported
    EXPECT_TRUE(ens(wage + 955, 32));       // EjBdrPlLn
    EXPECT_TRUE(ens(wage + 485, 14));       // DKArbejdsgiver to Arbejdsudlejet
    EXPECT_TRUE(nul(wage + 477, 4));        // unnamed
  }
  for (int komponent : {4, 19}) {
    SCOPED_TRACE(komponent);
    const std::size_t b = UdlandRecType::BlokStart(komponent);
    EXPECT_TRUE(ens(b + 8, 60));            // Land, LandId, IndkLempelse, the three rates, SocBidrag
    EXPECT_TRUE(ens(b + 230, 24));          // PIVrkSeNr of both persons
    EXPECT_TRUE(ens(b + 1022, 32));         // PIPensionPrivat
    EXPECT_TRUE(nul(b + 1054, 32));         // dPIUdbytteNAkt
    EXPECT_TRUE(ens(b + 1086, 32));         // LIKost
    EXPECT_TRUE(nul(b + 1656, 1));          // PensInfoPrivat
    EXPECT_TRUE(nul(b + 1658, 6));          // UdbytteMetode, RenteMetode, RoyaltyMetode
    EXPECT_TRUE(nul(b + 1664, 2));          // PensInfoSocial, PensInfoOffentlig
    EXPECT_TRUE(ens(b + 1600, 42));         // the five position numbers, TastetLnBdrPlFr
    EXPECT_TRUE(ens(b + 3016, 64));         // PIPensionOblSoCredit, PIPensionOblSoExemption
    EXPECT_TRUE(ens(b + 3080, 10));         // PrivatArbejdsgiver to Arbejdsudlejet
    EXPECT_TRUE(nul(b + 3090, 630));        // the rest of the component
  }
}

}  // namespace
}  // namespace quarel::conversion
