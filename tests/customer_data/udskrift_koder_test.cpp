/*
 * Checks the name and value pairs that UdskriftKodeVaerdier offers for printouts. The function
 * takes no arguments and reads the work areas in use together with the global customer, start-up
 * and firm settings. The fixture therefore installs its own work areas and fills in a couple, each
 * test changes what it needs, and Koder turns the list into a map for lookup by name.
 */
#include "customer_data/udskrift_koder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "base/dates.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"

namespace quarel::customer_data {
namespace {

class UdskriftKoder : public ::testing::Test {
 protected:
  UdskriftKoder() {
    StamdataRecType& sd = omraader->stamdata;
    // The number packs the birth date as a day number in the upper 16 bits and the last four
    // digits in the lower. 3 April 1965 with 1234 prints as 0304651234.
    sd.SetCprNr(1, (static_cast<std::uint32_t>(base::DMYToDayNo(3, 4, 1965)) << 16) | 1234);
    sd.SetCprNr(2, (static_cast<std::uint32_t>(base::DMYToDayNo(5, 6, 1967)) << 16) | 2468);
    sd.SetNavn(1, "Anne Hansen");
    sd.SetNavn(2, "Bo Hansen");
    omraader->kundeData->KundeObj().Kommentar().SetValue("Selvangivelse");
  }
  // These globals outlive the fixture, so they are cleared to keep one test's customer and firm
  // out of the next.
  ~UdskriftKoder() override {
    KundeTilstand.ValgtNavn.clear();
    StartFirmanavn.clear();
    Firma = {};
  }

  // A map drops the order and merges equal names. Its size therefore counts distinct names, and
  // checks on order must use the list itself.
  std::map<std::string, std::string> Koder() const {
    std::map<std::string, std::string> m;
    for (const UdskriftKode& k : UdskriftKodeVaerdier()) m[k.Navn] = k.Vaerdi;
    return m;
  }

  std::unique_ptr<Beregningsomraader> omraader = std::make_unique<Beregningsomraader>();
  // Declared after omraader, which it refers to, so it is built later and destroyed first.
  OmraaderIBrug iBrug{*omraader};
};

TEST_F(UdskriftKoder, ACoupleGivesBothPersonsAnUnmarriedCustomerOne) {
  // Married and cohabiting couples are treated alike: both persons are joined in one value, with a
  // dash between numbers and "og" between names.
  for (Civilstand cs : {Civilstand::Gift, Civilstand::Samboende}) {
    omraader->stamdata.SetCivilSt(cs);
    const auto k = Koder();
    EXPECT_EQ(k.at("Cpr-numre"), "0304651234 - 0506672468");
    EXPECT_EQ(k.at("Kundenavne"), "Anne Hansen og Bo Hansen");
  }
  omraader->stamdata.SetCivilSt(Civilstand::Ugift);
  const auto k = Koder();
  EXPECT_EQ(k.at("Cpr-numre"), "0304651234");
  EXPECT_EQ(k.at("Kundenavne"), "Anne Hansen");
  // The codes for person 2 alone do not depend on the marital status; the values are still given
  // for an unmarried customer.
  EXPECT_EQ(k.at("Cpr-nummer person 2"), "0506672468");
  EXPECT_EQ(k.at("Kundenavn 2"), "Bo Hansen");
}

TEST_F(UdskriftKoder, CustomerFileFirmAndProgram) {
  // Without a chosen customer the codes are still present with empty values. The at calls would
  // throw if they were left out.
  const auto udenKunde = Koder();
  EXPECT_EQ(udenKunde.at("Kundenummer"), "");
  EXPECT_EQ(udenKunde.at("Løbenummer"), "");

  // The file name supplies both values: the part before the dot is the customer number, and the
  // final digit of the extension is the serial number.
  KundeTilstand.ValgtNavn = "12345.4D2";
  // The explicit length of 17 keeps the zero byte and the text behind it in the string. The firm
  // name must end at that zero byte.
  StartFirmanavn = std::string("Revision A/S\0rest", 17);
  Firma.FirmaTlf = "12345678";
  Firma.FirmaAdr2 = "8000 Aarhus C";
  const auto k = Koder();
  EXPECT_EQ(k.at("Kundenummer"), "12345");
  EXPECT_EQ(k.at("Løbenummer"), "2");
  EXPECT_EQ(k.at("Løbenummer tekst"), "Selvangivelse");
  EXPECT_EQ(k.at("Firmanavn"), "Revision A/S");
  EXPECT_EQ(k.at("Firmatelefon"), "12345678");
  EXPECT_EQ(k.at("Firmaadresse 2"), "8000 Aarhus C");
  EXPECT_EQ(k.at("Dato"), base::DayNoToStr(base::TodayDayNo(), "-", true));
  // The clock keeps moving, so only the length of the time text is checked.
  EXPECT_EQ(k.at("Klokken").size(), 8u);
  EXPECT_EQ(k.size(), 18u);
  // Registration order starts with the date and ends with the program's title.
  EXPECT_EQ(UdskriftKodeVaerdier().front().Navn, "Dato");
  EXPECT_EQ(UdskriftKodeVaerdier().back().Navn, "Programnavn");
}

}  // namespace
}  // namespace quarel::customer_data
