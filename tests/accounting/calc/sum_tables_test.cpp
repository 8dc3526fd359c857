#include "accounting/calc/sum_tables.h"

#include <gtest/gtest.h>

#include "accounting/acct_dates.h"
#include "accounting/calc/shared.h"
#include "base/fixed_record.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

TEST(FordelBeloeb, PersonTwoTakesTheRoundingRest) {
  struct Case {
    double amount, share, both, p1, p2;
  };
  for (const Case& c : {Case{100, 33, 100, 33, 67}, Case{0.5, 50, 1, 0, 1}, Case{-2.5, 100, -3, -3, 0},
                        Case{1001, 60, 1001, 601, 400}, Case{1001, 50, 1001, 501, 500}}) {
    EXPECT_EQ(FordelBeloeb(0, c.amount, c.share), c.both) << c.amount << " at " << c.share;
    EXPECT_EQ(FordelBeloeb(1, c.amount, c.share), c.p1) << c.amount << " at " << c.share;
    EXPECT_EQ(FordelBeloeb(2, c.amount, c.share), c.p2) << c.amount << " at " << c.share;
  }
  EXPECT_DOUBLE_EQ(FordelBeloebDec(1, 2, 10.005, 50), 5.0);
  EXPECT_DOUBLE_EQ(FordelBeloebFaktor(2, 10.4, 0.5), 5.4);
  EXPECT_DOUBLE_EQ(FordelBeloebFaktor(1, 10.4, 0.5), 5.0);
  EXPECT_DOUBLE_EQ(FordelBeloebFaktor(0, 10.4, 0.5), 10.4);
}

TEST(SumTable, ReadsBeyondTheRowsGiveNothingAndWritesGrowTheTable) {
  TSumObligationObj t;
  EXPECT_EQ(t.Count(), 0);
  t.SetBeloeb1(0, 2, 7);
  ASSERT_EQ(t.Count(), 3);
  EXPECT_EQ(t.GetBeloeb1(0, 5), 0);
  EXPECT_EQ(t.GetTekst(5), "");
  EXPECT_EQ(t.Count(), 3);
  t.SetBeloeb1(0, 5, 9);
  EXPECT_EQ(t.Count(), 6);
  EXPECT_EQ(t.GetBeloeb1(0, 5), 9);
  EXPECT_EQ(t.GetBeloeb1(0, 4), 0);
  EXPECT_EQ(t.GetBeloeb10(2, 2), 0);
  t.Nulstil();
  EXPECT_EQ(t.Count(), 0);

  TSumLonIndkObj lon;
  lon.SetSkNr(1, 202);
  lon.SetBeloeb3(1, 5);
  EXPECT_EQ(lon.Count(), 2);
  EXPECT_EQ(lon.GetSkNr(0), 0);
  EXPECT_EQ(lon.GetSkNr(1), 202);
  EXPECT_EQ(lon.GetSkNr(9), 0);
  EXPECT_EQ(lon.GetBeloeb3(1), 5);

  TSumJubiIndkObj jubi;
  jubi.SetBeloeb(4, 0, 1);
  jubi.SetBeloeb(0, 3, 1);
  EXPECT_EQ(jubi.GetBeloeb(4, 0), 0);
  EXPECT_EQ(jubi.GetBeloeb(0, 3), 0);
  EXPECT_EQ(jubi.GetTekst(-1), "");
}

// A couple whose person 1 died.
customer_data::StamdataRecType Doedsbo(int skifte) {
  customer_data::StamdataRecType sd;
  sd.SetCivilSt(1);
  sd.SetDodPerson(2);
  sd.SetDodSkifte(static_cast<std::uint8_t>(skifte));
  return sd;
}

TEST(PersonInterval, ADividedEstateHandlesTheSurvivorAndAnUndividedOneBothButJoinsTheirFigures) {
  TRKundeObj kunde;
  TAcctContext k(kunde);
  int first = 0, last = 0;
  HentPersonInterval(k, 0, first, last);
  EXPECT_EQ(std::pair(first, last), std::pair(1, 2));
  HentPersonInterval(k, 2, first, last);
  EXPECT_EQ(std::pair(first, last), std::pair(2, 2));

  k.SaetStamdata(Doedsbo(1));
  HentPersonInterval(k, 0, first, last);
  EXPECT_EQ(std::pair(first, last), std::pair(2, 2));

  std::array<std::uint8_t, customer_data::kBlok48> blok{};
  base::StoreLE<double>(blok.data() + 0, 100.4);   // person 1, column 1
  base::StoreLE<double>(blok.data() + 24, 200.5);  // person 2, column 1
  const customer_data::ConstBeloebBlok felt{std::span<const std::uint8_t, customer_data::kBlok48>(blok)};
  EXPECT_EQ(HentSkatFelt(k, felt, 1, 1), 100);
  EXPECT_EQ(HentSkatFelt(k, felt, 2, 1), 201);

  k.SaetStamdata(Doedsbo(2));
  EXPECT_TRUE(ErUskiftetBo(k));
  HentPersonInterval(k, 0, first, last);
  EXPECT_EQ(std::pair(first, last), std::pair(1, 2));
  EXPECT_EQ(HentSkatFelt(k, felt, 2, 1), 301);
  EXPECT_EQ(HentSkatFelt(k, felt, 1, 1), 0);

  customer_data::StamdataRecType single;
  single.SetCivilSt(2);
  k.SaetStamdata(single);
  HentPersonInterval(k, 0, first, last);
  EXPECT_EQ(std::pair(first, last), std::pair(1, 1));
}

TEST(SharedRoutines, NamesPairsAndTheMessagesOfLinesWithLastYearsCapitalFigures) {
  TRKundeObj kunde;
  TAcctContext k(kunde);
  customer_data::StamdataRecType sd;
  sd.SetNavn(1, "Jens Ærø");
  k.SaetStamdata(sd);
  EXPECT_EQ(TilfoejPersonNavn(k, 1, "Skat"), "Skat, Jens Ærø");
  EXPECT_EQ(TilfoejPersonNavn(k, 3, "Skat"), "Skat, ");

  BeloebPar totals{1, 2};
  LaegTilBeloebPar(totals, {10, 20}, -1);
  EXPECT_EQ(totals, (BeloebPar{-9, -18}));

  // The computed tax balance of person 1 sits at offset 392 of its block, record byte 413.
  base::StoreLE<double>(k.Resultater.data() + 413, 1500);
  kunde.GetPerson(1).SkatObj->SetBerTilgodeSkyldig(2, -700);
  EXPECT_EQ(HentBeregnetRestskat(1, k.Resultater), 1500);
  EXPECT_EQ(BeregnTilgodeSkyldigSkat(k, 1, 1, k.Resultater), (BeloebPar{0, 0}));
  EXPECT_EQ(BeregnTilgodeSkyldigSkat(k, 2, 1, k.Resultater), (BeloebPar{1500, 700}));
  EXPECT_EQ(BeregnTilgodeSkyldigSkat(k, 0, 1, k.Resultater), (BeloebPar{-1500, -700}));

  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  VisLinieKanIkkeSlettes("Bil");
  VisLinieKanIkkeNulstilles("Bil");
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Information);
  EXPECT_EQ(ui.shown[0].text,
            "Linien (Bil) kan ikke slettes,\rda der er data "
            "til kapitalforklaringen fra sidste år");
  EXPECT_EQ(ui.shown[1].text,
            "Linien (Bil) kan ikke nulstilles,\rda der er "
            "data til kapitalforklaringen fra sidste år");
}

TEST(DagNrTilDateTime, GivesTheSerialOfTheTradeDates) {
  EXPECT_EQ(DatoTilSerial(1, 1, 1600), 0);
  EXPECT_EQ(DatoTilSerial(31, 12, 2014), 151575);
  EXPECT_EQ(DagNrTilDateTime(base::DMYToDayNo(31, 12, 2014)), 151575);
  EXPECT_EQ(DagNrTilDateTime(base::DMYToDayNo(1, 1, 2014)) - 1, 151210);
  // 2000 is a leap year, 1900 is not.
  EXPECT_EQ(DatoTilSerial(1, 3, 2000) - DatoTilSerial(28, 2, 2000), 2);
  EXPECT_EQ(DatoTilSerial(1, 3, 1900) - DatoTilSerial(28, 2, 1900), 1);
}

}  // namespace
}  // namespace quarel::accounting
