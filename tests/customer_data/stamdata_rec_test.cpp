#include "customer_data/stamdata_rec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/dates.h"

namespace quarel::customer_data {
namespace {

using base::DMYToDayNo;

TEST(StamdataRec, FieldsTileTheRecordUpToTheSpareBytes) {
  std::vector<StamdataSlot> slots(StamdataLayout().begin(), StamdataLayout().end());
  std::sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
  std::size_t next = 0;
  for (const StamdataSlot& s : slots) {
    EXPECT_EQ(s.offset, next) << s.navn;
    next = s.offset + s.laengde;
  }
  EXPECT_EQ(next, 1690u);
  EXPECT_EQ(StamdataRecType::kReserve + StamdataRecType::kReserveLaengde, StamdataRecType::kSize);
  EXPECT_EQ(StamdataRecType::kSize, 1715u);
}

TEST(StamdataRec, ValuesAtTheirOffsets) {
  StamdataRecType sd;
  sd.SetCprNr(2, 0x12345678);
  sd.SetNavn(1, "Søren Ærø");
  sd.SetMedlem(2, true);
  sd.SetRegnskPerTil(0x0001A2A6);
  sd.SetKvartalerEnligForsoerger(2, 4);
  sd.SetPct3(2, 0.5);
  EXPECT_EQ(sd.Get<std::uint32_t>(106), 0x12345678u);
  EXPECT_EQ(sd.Get<std::uint8_t>(25), 9);
  EXPECT_EQ(sd.Get<std::uint8_t>(27), 0xF8);  // ø in Windows-1252
  EXPECT_EQ(sd.Get<std::uint8_t>(1156), 1);
  EXPECT_EQ(sd.Get<std::uint32_t>(1245), 0x0001A2A6u);
  EXPECT_EQ(sd.Get<std::uint8_t>(1689), 4);
  EXPECT_EQ(sd.Get<double>(1203), 0.5);
  EXPECT_EQ(sd.Navn(1), "Søren Ærø");
  sd.Set<std::uint8_t>(1155, 2);  // any non-zero byte is yes
  EXPECT_TRUE(sd.Medlem(1));
  sd.SetKundeId(std::string(25, '7'));
  EXPECT_EQ(sd.KundeId(), std::string(20, '7'));
  EXPECT_THROW(sd.CprNr(3), base::Exception);
  EXPECT_THROW(sd.SetNavn(0, "x"), base::Exception);
}

TEST(StamdataRec, TwoFieldPairsAreExchangedOnDisk) {
  StamdataRecType sd;
  sd.SetSkatKomNr(1, 751);
  sd.SetKommuneNr(1, 999);
  sd.SetSkatKomNr(2, 101);
  sd.SetKommuneNr(2, 147);
  sd.SetAutokomm(1, true);
  sd.SetAutoKomNy(2, true);
  sd.SetErSkatKomNrSat(true);

  const auto fil = sd.FilForm();
  const std::vector<std::uint8_t> komNr(fil.begin() + 1629, fil.begin() + 1633);
  const std::vector<std::uint8_t> kommuneNr(fil.begin() + 1636, fil.begin() + 1640);
  EXPECT_EQ(komNr, (std::vector<std::uint8_t>{0xE7, 0x03, 0x93, 0x00}));     // 999, 147
  EXPECT_EQ(kommuneNr, (std::vector<std::uint8_t>{0xEF, 0x02, 0x65, 0x00}));  // 751, 101
  EXPECT_EQ(fil[1272], 0);
  EXPECT_EQ(fil[1273], 1);
  EXPECT_EQ(fil[1640], 1);
  EXPECT_EQ(fil[1641], 0);
  EXPECT_EQ(sd.SkatKomNr(1), 751);  // the record itself is unchanged

  const StamdataRecType tilbage = StamdataRecType::LaesFilForm(fil);
  EXPECT_EQ(tilbage, sd);
}

TEST(StamdataRec, MunicipalityNumbersFromTheIndexesWhenNeverSet) {
  StamdataRecType fil;  // as read from the file
  fil.SetSkatKom(1, 1);    // 165
  fil.SetSkatKom(2, 301);  // 400
  fil.Set<std::uint16_t>(1636, 851);
  std::fill_n(fil.Range(1690, 25).begin(), 25, std::uint8_t{0xAA});

  const StamdataRecType sd = StamdataRecType::LaesFilForm(fil.Bytes());
  // Written where the file keeps them, the numbers end in KommuneNr after the exchange.
  EXPECT_EQ(sd.KommuneNr(1), 165);
  EXPECT_EQ(sd.KommuneNr(2), 400);
  EXPECT_EQ(sd.SkatKomNr(1), 851);
  EXPECT_TRUE(sd.ErSkatKomNrSat());
  const auto spare = sd.Range(1690, 25);
  EXPECT_TRUE(std::all_of(spare.begin(), spare.end(), [](std::uint8_t b) { return b == 0; }));

  fil.SetSkatKom(2, 0);  // no such index
  EXPECT_EQ(StamdataRecType::LaesFilForm(fil.Bytes()).KommuneNr(2), 9999);

  // Once set, the numbers and the spare bytes stay as they are.
  fil.SetErSkatKomNrSat(true);
  const StamdataRecType urort = StamdataRecType::LaesFilForm(fil.Bytes());
  EXPECT_EQ(urort.KommuneNr(1), 0);
  EXPECT_EQ(urort.Range(1690, 1)[0], 0xAA);
}

TEST(StamdataRec, AccountingPeriodRepairedFromTheLiabilityYear) {
  const std::uint32_t ugyldig = 0xFFFFFFFF;
  struct Case {
    std::uint32_t fra, til;
    std::uint16_t skplStart, skplSlut;
    std::uint32_t forventetFra, forventetTil;
  };
  const std::uint16_t marts13 = DMYToDayNo(1, 3, 2013), juni13 = DMYToDayNo(15, 6, 2013);
  const std::uint16_t maj14 = DMYToDayNo(15, 5, 2014), aug14 = DMYToDayNo(31, 8, 2014);
  const Case cases[] = {
      {ugyldig, ugyldig, marts13, juni13, DMYToDayNo(1, 1, 2013), DMYToDayNo(31, 12, 2013)},
      {ugyldig, ugyldig, 65535, 65535, DMYToDayNo(1, 1, 2014), DMYToDayNo(31, 12, 2014)},
      {65535, 0x0001'0000u + aug14, marts13, juni13, DMYToDayNo(1, 1, 2013), DMYToDayNo(31, 12, 2013)},
      {65400, 65400, 65400, 65400, DMYToDayNo(1, 1, 2014), DMYToDayNo(31, 12, 2014)},  // beyond 2078
      {maj14, aug14, 65535, 65535, maj14, aug14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fra);
    StamdataRecType fil;
    fil.SetErSkatKomNrSat(true);
    fil.SetRegnskPerFra(c.fra);
    fil.SetRegnskPerTil(c.til);
    fil.SetSkplStart(1, c.skplStart);
    fil.SetSkplSlut(1, c.skplSlut);
    const StamdataRecType sd = StamdataRecType::LaesFilForm(fil.Bytes());
    EXPECT_EQ(sd.RegnskPerFra(), c.forventetFra);
    EXPECT_EQ(sd.RegnskPerTil(), c.forventetTil);
  }
}

TEST(StamdataRec, ARecordOfAnotherLengthIsRefused) {
  const std::vector<std::uint8_t> kort(1714);
  EXPECT_THROW(StamdataRecType::FraBytes(kort), base::Exception);
  EXPECT_THROW(StamdataRecType::LaesFilForm(std::vector<std::uint8_t>(1716)), base::Exception);
}

TEST(StamdataRec, NameSplitAtTheLastBlank) {
  EXPECT_EQ(StamdataRecType::Fornavn("Anders Peter Hansen"), "Anders Peter ");
  EXPECT_EQ(StamdataRecType::Efternavn("Anders Peter Hansen"), " Hansen");
  EXPECT_EQ(StamdataRecType::Fornavn("Hansen"), "");
  EXPECT_EQ(StamdataRecType::Efternavn("Hansen"), "Hansen");
  // Only the first 80 characters count.
  const std::string lang = std::string(79, 'a') + "b c";
  EXPECT_EQ(StamdataRecType::Fornavn(lang), "");
  EXPECT_EQ(StamdataRecType::Efternavn(lang), std::string(79, 'a') + "b");
}

TEST(StamdataRec, DeceasedPersonAndEstate) {
  struct Case {
    int dodPerson, dodSkifte, person;
    bool skiftet, uskiftet;
  };
  const Case cases[] = {
      {4, 1, 2, true, false}, {4, 2, 2, false, false}, {2, 1, 1, true, false}, {2, 2, 1, false, true},
      {3, 2, 2, false, true}, {3, 2, 1, false, false}, {1, 1, 1, false, false}, {4, 1, 3, false, false},
  };
  for (const Case& c : cases) {
    StamdataRecType sd;
    sd.SetDodPerson(static_cast<std::uint8_t>(c.dodPerson));
    sd.SetDodSkifte(static_cast<std::uint8_t>(c.dodSkifte));
    EXPECT_EQ(sd.PersonAfdoedSkiftetBo(c.person), c.skiftet) << c.dodPerson << c.dodSkifte << c.person;
    EXPECT_EQ(sd.PersonAfdoedUskiftetBo(c.person), c.uskiftet) << c.dodPerson << c.dodSkifte << c.person;
  }
}

}  // namespace
}  // namespace quarel::customer_data
