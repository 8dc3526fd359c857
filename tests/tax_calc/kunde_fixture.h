#pragma once
// A customer as the program holds one, for calculations from end to end: the master data and the flat
// tax record in the program's work areas, every amount typed into both columns as the input windows do
// for a whole year, and the municipal data of 2014 loaded with one municipality (101, municipal tax
// 24.9 %, church tax 0.7 %). Nobody is a church member until a test says so; the calculation type is
// final tax.

#include <gtest/gtest.h>

#include "check_test_kunde.h"
#include "kommune_data.h"
#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc::test {

inline constexpr std::uint16_t Kommune101 = 101;

class KundeFixture : public ::testing::Test {
 public:
  KundeFixture() {
    for (int p = 1; p <= 2; ++p) b.Stamdata.SetSkatKomNr(p, Kommune101);
  }

  // The amount of the field for the whole year.
  KundeFixture& Beloeb(int felt, double beloeb, int p = 1) {
    k.Felt(felt, beloeb, p, 1).Felt(felt, beloeb, p, 2);
    return *this;
  }
  KundeFixture& Kirkemedlem(int p) {
    b.Stamdata.SetMedlem(p, true);
    return *this;
  }
  // The person's own municipal rate, no church tax.
  KundeFixture& EgenKommuneskat(int p, double pct) {
    b.Stamdata.SetSelvDef(p, true);
    b.Stamdata.SetPct1(p, pct);
    b.Stamdata.SetPct2(p, 0);
    return *this;
  }
  KundeFixture& Aegtepar() {
    k.Gift(true);
    return *this;
  }

  const ResultatPerson& R3(int p) const { return b.R3[p]; }

 private:
  KommuneData kommuner_{R"(<?xml version="1.0" encoding="UTF-8"?>
<Data>
  <Kommuner>
    <Kommune komnr="101" startAar="2007">
      <KommuneNavn>Kirkeby</KommuneNavn>
      <KomPct aarstal="2014" kommunePct="24.9" kirkePct="0.7"/>
    </Kommune>
  </Kommuner>
</Data>
)"};

 public:
  KontrolKunde k{true};
  Beregning& b = k.b;
};

}  // namespace quarel::tax_calc::test
