#include <gtest/gtest.h>

#include <vector>

#include "beregning_testdata.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/run/property_tax.h"

namespace quarel::tax_calc {
namespace {

using testdata::Dato;

namespace ejd = customer_data::ejd;
using customer_data::EjdRecType;

// A property record with the kind, the current valuation and the owners' shares.
EjdRecType Ejendom(std::uint8_t art, double vaerdi, double andel1, double andel2 = 0) {
  EjdRecType e;
  e.Set<std::uint8_t>(ejd::EjdType.offset, art);
  e.Set<std::uint8_t>(ejd::Dansk.offset, 1);
  e.Set<double>(ejd::EjdBerGrlAktuel.offset, vaerdi);
  e.Set<double>(ejd::Andel.Nr(1), andel1);
  e.Set<double>(ejd::Andel.Nr(2), andel2);
  return e;
}

double Felt(const EjdRecType& e, customer_data::EjdFelt felt, int p = 1) { return e.Get<double>(felt.Nr(p)); }

// Person 1, aged 70 (state pension from 65), has a personal income of 200,000: the pensioner reduction
// is phased out by 5 % of 22,200 above 177,800, that is 1,110.
class Ejendomsvaerdiskat : public ::testing::Test {
 protected:
  Ejendomsvaerdiskat() {
    testdata::HeleAaret(b);
    b.Kunde.HarEjendomme = [this] { return static_cast<int>(ejendomme.size()); };
    b.Kunde.HentEjendom = [this](int n) { return ejendomme.at(static_cast<std::size_t>(n - 1)); };
    b.Kunde.GemEjendom = [this](int n, const EjdRecType& e) {
      ejendomme.at(static_cast<std::size_t>(n - 1)) = e;
      gemt.push_back(n);
    };
    b.PersonGrundlag.PersonMedIBeregning[1] = 1;
    b.PersonGrundlag.PersonligIndkomst[1].P = 200'000;
    b.Param.AlderUltimoAar = PersonPar<std::int32_t>{{70, 50}};
    b.Param.PensionsAlder = PersonPar<std::int32_t>{{65, 67}};
  }

  Beregning b;
  std::vector<EjdRecType> ejendomme;
  std::vector<int> gemt;
};

TEST_F(Ejendomsvaerdiskat, BelowAndAboveTheLimitOwnedPartOfTheYearWithThePensionerReduction) {
  ejendomme.push_back(Ejendom(ejd_art::Helaarshus, 2'000'000, 100));
  EjdRecType fritid = Ejendom(ejd_art::Fritidshus, 3'140'000, 100);
  fritid.Set<std::uint8_t>(ejd::Overtaget.offset, 1);
  fritid.Set<base::DayNo>(ejd::EjerFra.offset, Dato(30, 6));  // owned from 1 July: 180 days
  ejendomme.push_back(fritid);
  b.R3[2].EjdSkat = 99;

  EXPECT_TRUE(BeregnEjendomsvaerdiskat(b, b.R3));

  // The house: 1 % of 2,000,000 less the pensioner reduction (0.4 %, at most 6,000) plus the phase-out.
  const EjdRecType& hus = ejendomme[0];
  EXPECT_EQ(hus.Get<double>(ejd::BenGrundlag.offset), 2'000'000);
  EXPECT_EQ(Felt(hus, ejd::EjerDage), 360);
  EXPECT_EQ(Felt(hus, ejd::EjenSkatBrutto), 20'000);
  EXPECT_EQ(Felt(hus, ejd::EjenSkatP8), 6'000);
  EXPECT_EQ(Felt(hus, ejd::EjenSkatP8Red), 1'110);
  EXPECT_EQ(Felt(hus, ejd::EjenSkatPeriodeRed), 0);
  EXPECT_EQ(Felt(hus, ejd::EjenSkat), 15'110);
  EXPECT_EQ(Felt(hus, ejd::SmlGrlFraIAar), 14'000);  // next year: 20,000 less the pensioner reduction
  EXPECT_EQ(Felt(hus, ejd::EjenSkatPersonF), 15'110);
  EXPECT_EQ(Felt(hus, ejd::EjenSkatPerson), 15'110);
  EXPECT_EQ(Felt(hus, ejd::EjenSkat, 2), 0);

  // The holiday home: 30,400 up to 3,040,000 and 3 % of the 100,000 above; the pensioner reduction of a
  // holiday home is at most 2,000; half of the tax is taken off for the half year not owned.
  const EjdRecType& fritidshus = ejendomme[1];
  EXPECT_EQ(Felt(fritidshus, ejd::EjerDage), 180);
  EXPECT_EQ(Felt(fritidshus, ejd::EjenSkatBrutto), 33'400);
  EXPECT_EQ(Felt(fritidshus, ejd::EjenSkatP8), 2'000);
  EXPECT_EQ(Felt(fritidshus, ejd::EjenSkatP8Red), 1'110);
  EXPECT_EQ(Felt(fritidshus, ejd::EjenSkatSubTotal), 32'510);
  EXPECT_EQ(Felt(fritidshus, ejd::EjenSkatPeriodeRed), 16'255);
  EXPECT_EQ(Felt(fritidshus, ejd::EjenSkat), 16'255);

  const ResultatPerson& r = b.R3[1];
  EXPECT_EQ(r.EjdSkatBrutto, 53'400);
  EXPECT_EQ(r.EjdPensionistNedslag, 8'000);
  EXPECT_EQ(r.EjdAftrapning, 2'220);
  EXPECT_EQ(r.EjdNedslagEjerperiode, 16'255);
  EXPECT_EQ(r.EjdSkat, 31'365);
  EXPECT_EQ(b.R3[2].EjdSkat, 0);
  EXPECT_EQ(gemt, (std::vector<int>{1, 2}));
  EXPECT_EQ(hus.Get<std::uint8_t>(ejd::VisBeregningForPerson2.offset), 0);
}

TEST_F(Ejendomsvaerdiskat, NothingToStoreWithoutProperties) {
  b.R3[1].EjdSkat = 99;
  b.R3[1].EjdSkatBrutto = 99;
  EXPECT_FALSE(BeregnEjendomsvaerdiskat(b, b.R3));
  EXPECT_EQ(b.R3[1].EjdSkat, 0);
  EXPECT_EQ(b.R3[1].EjdSkatBrutto, 0);
  // A property is taxed but not stored when the customer gives no place to store it.
  ejendomme.push_back(Ejendom(ejd_art::Helaarshus, 1'000'000, 100));
  b.Kunde.GemEjendom = nullptr;
  EXPECT_FALSE(BeregnEjendomsvaerdiskat(b, b.R3));
  EXPECT_EQ(b.R3[1].EjdSkatBrutto, 10'000);
  b.Kunde = AabenKunde{};
  EXPECT_FALSE(BeregnEjendomsvaerdiskat(b, b.R3));
  EXPECT_EQ(b.R3[1].EjdSkatBrutto, 0);
}

// A couple owning a house half each. Person 1 entered a manual tax of 5,000, which is booked as it
// stands. Person 2's tax is computed, with credit for 1,000 of tax paid abroad; but as the deceased
// person of an undivided estate, person 2 gets no computed tax.
TEST_F(Ejendomsvaerdiskat, ManualTaxAndTheDeceasedOfAnUndividedEstate) {
  b.Param.AlderUltimoAar = PersonPar<std::int32_t>{{50, 50}};
  b.PersonGrundlag.PersonMedIBeregning[2] = 1;
  for (const std::uint8_t uskiftet : {0, 1}) {
    SCOPED_TRACE(int{uskiftet});
    b.Param.UskiftetBo = uskiftet;
    b.Param.AfdoedPerson = uskiftet != 0 ? 2 : 0;
    EjdRecType hus = Ejendom(ejd_art::Helaarshus, 2'000'000, 50, 50);
    hus.Set<double>(ejd::ManuelSkat1.offset, 5'000);
    hus.Set<std::uint8_t>(ejd::Lempelse.offset, 1);
    hus.Set<double>(ejd::EjdSkatUdl.offset, 1'000);
    ejendomme = {hus};
    b.R3 = ResultatRec{};
    BeregnEjendomsvaerdiskat(b, b.R3);

    EXPECT_EQ(b.R3[1].EjdSkat, 5'000);
    EXPECT_EQ(b.R3[1].EjdUdlandLempelse, 0);
    EXPECT_EQ(Felt(ejendomme[0], ejd::EjenSkatBrutto), 10'000);
    EXPECT_EQ(b.R3[2].EjdSkatBrutto, uskiftet != 0 ? 0 : 10'000);
    EXPECT_EQ(b.R3[2].EjdUdlandLempelse, uskiftet != 0 ? 0 : 500);
    EXPECT_EQ(b.R3[2].EjdSkat, uskiftet != 0 ? 0 : 9'500);
    EXPECT_EQ(Felt(ejendomme[0], ejd::EjenSkatUd, 2), uskiftet != 0 ? 0 : 500);
    EXPECT_EQ(Felt(ejendomme[0], ejd::EjenSkatPerson, 2), uskiftet != 0 ? 0 : 9'500);
    EXPECT_EQ(ejendomme[0].Get<std::uint8_t>(ejd::VisBeregningForPerson2.offset), 1);
  }
}

TEST(Ejendomsrecord, WhatTheCalculationReads) {
  EjdRecType rec;
  const auto byte = [&](customer_data::EjdFelt f, std::uint8_t v) { rec.Set<std::uint8_t>(f.offset, v); };
  const auto beloeb = [&](customer_data::EjdFelt f, double v, int n = 1) { rec.Set<double>(f.Nr(n), v); };
  const auto dage = [&](customer_data::EjdFelt f, std::int32_t v) { rec.Set<std::int32_t>(f.offset, v); };
  const auto dato = [&](customer_data::EjdFelt f, base::DayNo v) { rec.Set<base::DayNo>(f.offset, v); };
  byte(ejd::EjdType, ejd_art::Tofamilieshus);
  byte(ejd::Dansk, 1);
  beloeb(ejd::Andel, 60);
  beloeb(ejd::Andel, 40, 2);
  beloeb(ejd::ManuelSkat1, 1);
  beloeb(ejd::ManuelSkat2, 2);
  beloeb(ejd::EjdBerGrl2001, 2001);
  beloeb(ejd::EjdBerGrl2002, 2002);
  beloeb(ejd::EjdBerGrlAktuel, 2014);
  beloeb(ejd::EjdSamletVrd2001, 12001);
  beloeb(ejd::EjdSamletVrd2002, 12002);
  beloeb(ejd::EjdSamletVrdAktuel, 12014);
  byte(ejd::AntalEjerBolVrd, 2);
  byte(ejd::AnskF, 1);
  byte(ejd::BenytSidsteAar, 1);
  beloeb(ejd::EjdVrdSkatSidsteAar, 31);
  beloeb(ejd::EjdVrdSkatSidsteAar, 32, 2);
  byte(ejd::BenytFastFrosset, 1);
  beloeb(ejd::FastFrossetNedslag2002, 41);
  beloeb(ejd::FastFrossetNedslag2002, 42, 2);
  byte(ejd::Overtaget, 1);
  byte(ejd::FraAegte, 1);
  byte(ejd::Afstaaet, 1);
  dato(ejd::EjerFra, Dato(1, 2));
  dato(ejd::EjerTil, Dato(3, 4));
  dato(ejd::IndFlytDato, Dato(5, 6));
  dato(ejd::UdFlytDato, Dato(7, 8));
  beloeb(ejd::UdlejetDelPct, 25);
  dage(ejd::UdlejetDelDage, 10);
  dage(ejd::UdlejetHelDage, 20);
  beloeb(ejd::ErhvsmDelPct, 15);
  dage(ejd::ErhvsmDelDage, 30);
  dage(ejd::UdlejetErhDage, 40);
  dage(ejd::UbeboeligDage, 50);
  byte(ejd::Lempelse, 4);
  beloeb(ejd::EjdSkatUdl, 777);

  EjendomData forventet;
  forventet.Art = ejd_art::Tofamilieshus;
  forventet.Dansk = true;
  forventet.EjerAndelPct = PersonPar<double>{{60, 40}};
  forventet.ManuelSkat = PersonPar<double>{{1, 2}};
  forventet.EgneVaerdier = {2001, 2002, 2014};
  forventet.SamledeVaerdier = {12001, 12002, 12014};
  forventet.AntalEjerboligVaerdier = 2;
  forventet.KoebtFoer1Juli1998 = true;
  forventet.BrugSidsteAarsBegraensning = true;
  forventet.SidsteAarsSkat = PersonPar<double>{{31, 32}};
  forventet.BrugFastfrossetNedslag2002 = true;
  forventet.FastfrossetNedslag2002 = PersonPar<double>{{41, 42}};
  forventet.KoebtIAaret = forventet.OvertagetFraAegtefaelle = forventet.SolgtIAaret = true;
  forventet.KoebsDato = Dato(1, 2);
  forventet.SalgsDato = Dato(3, 4);
  forventet.IndflytningsDato = Dato(5, 6);
  forventet.FraflytningsDato = Dato(7, 8);
  forventet.DelvisUdlejetPct = 25;
  forventet.DelvisUdlejetDage = 10;
  forventet.HelUdlejetDage = 20;
  forventet.ErhvervPct = 15;
  forventet.ErhvervDage = 30;
  forventet.ErhvUdlejetDage = 40;
  forventet.UbeboeligDage = 50;
  forventet.UdlandLempelsesmetode = 4;
  forventet.UdlandBetaltSkat = 777;
  EXPECT_EQ(LaesEjendom(rec), forventet);
}

TEST(EjdGrundlag, TheSmallestPositiveValuation) {
  struct Tilfaelde {
    int kode;
    double a, b, c;
    double grundlag;
    int nyKode;
  };
  for (const Tilfaelde& t : {Tilfaelde{0, 2'000'000, 1'900'000, 1'900'000, 1'900'000, 3},
                             Tilfaelde{0, 1'800'000, 1'800'000, 1'900'000, 1'800'000, 1},
                             Tilfaelde{0, -1, 500, 0, 500, 2}, Tilfaelde{0, 0, 0, 0, 0, 0},
                             Tilfaelde{2, 1, 2, 3, 2, 2}, Tilfaelde{5, 1, 2, 3, 0, 5}}) {
    int kode = t.kode;
    EXPECT_EQ(VaelgEjdGrundlag(kode, t.a, t.b, t.c), t.grundlag) << t.a << " " << t.b << " " << t.c;
    EXPECT_EQ(kode, t.nyKode);
  }
  // The kind list maps to the tax kinds of the rules.
  EXPECT_EQ(EjdSkatteArt(ejd_art::Tofamilieshus), 8);
  EXPECT_EQ(EjdSkatteArt(ejd_art::EjerlejlighedFritid), 9);
  EXPECT_EQ(EjdSkatteArt(ejd_art::Ingen), 0);
}

// The tax of one property for a person who is no pensioner.
class EnEjendom : public ::testing::Test {
 protected:
  EjdSkatElementer Skat(const EjendomData& e, int skatteArt, double grundlag1, double grundlag2 = 0,
                        int ejerDage = 360) {
    return BeregnEjdSkatAfEjendom(t, f, 1, e, skatteArt, grundlag1, grundlag2, ejerDage);
  }
  AarsTabeller t;
  EjdPersonForhold f;
};

TEST_F(EnEjendom, OnePerCentUpToTheLimitAndThreeAbove) {
  struct Tilfaelde {
    int art;
    double grundlag, skat;
  };
  for (const Tilfaelde& c : {Tilfaelde{1, 3'040'000, 30'400}, Tilfaelde{1, 3'140'000, 33'400},
                             Tilfaelde{2, 1'000'000, 10'000}, Tilfaelde{1, 0.5, 0}, Tilfaelde{0, 1'000'000, 0}}) {
    const EjdSkatElementer el = Skat(EjendomData{}, c.art, c.grundlag);
    EXPECT_EQ(el.Brutto, c.skat) << c.grundlag;
    EXPECT_EQ(el.Skat, c.skat) << c.grundlag;
  }
}

// Acquired before 2 July 1998: 0.2 % of the basis, and for houses, holiday homes, farms and two-family
// houses 0.4 % of the (whole) valuation at most 1,200 (2,400 for a two-family house with one
// owner-dwelling value). The increase limitation against last year's tax of 10,000, and the frozen 2002
// reduction, which the limitation covers first.
TEST_F(EnEjendom, ReductionsAndLimitation) {
  struct Tilfaelde {
    const char* navn;
    int art;
    double grundlag1, grundlag2;
    int ejerboliger;
    bool uden4, sidsteAar, koebtIAaret;
    double fastfrosset;
    double n2, n4, begraensning, begraensning2002, skat;
  };
  for (const Tilfaelde& c : {
           Tilfaelde{"house", 1, 2'000'000, 0, 1, false, false, false, 0, 4'000, 1'200, 0, 0, 14'800},
           Tilfaelde{"flat", 2, 2'000'000, 0, 1, false, false, false, 0, 4'000, 0, 0, 0, 16'000},
           Tilfaelde{"without 0.4 %", 1, 2'000'000, 0, 1, true, false, false, 0, 4'000, 0, 0, 0, 16'000},
           Tilfaelde{"two-family", 8, 1'000'000, 3'000'000, 1, false, false, false, 0, 2'000, 2'400, 0, 0, 5'600},
           Tilfaelde{"two dwellings", 8, 1'000'000, 3'000'000, 2, false, false, false, 0, 2'000, 1'200, 0, 0, 6'800},
           Tilfaelde{"limited", 1, 2'000'000, 0, 1, false, true, false, 0, 4'000, 1'200, 2'400, 0, 12'400},
           Tilfaelde{"frozen 2002", 1, 2'000'000, 0, 1, false, true, false, 3'000, 4'000, 1'200, 0, 3'000, 11'800},
           Tilfaelde{"bought this year", 1, 2'000'000, 0, 1, false, true, true, 3'000, 4'000, 1'200, 0, 0, 14'800},
       }) {
    SCOPED_TRACE(c.navn);
    EjendomData e;
    e.KoebtFoer1Juli1998 = true;
    e.AntalEjerboligVaerdier = static_cast<std::uint8_t>(c.ejerboliger);
    e.Uden4PromilleNedslag = c.uden4;
    e.BrugSidsteAarsBegraensning = c.sidsteAar;
    e.SidsteAarsSkat[1] = 10'000;
    e.BrugFastfrossetNedslag2002 = c.fastfrosset > 0;
    e.FastfrossetNedslag2002[1] = c.fastfrosset;
    e.KoebtIAaret = c.koebtIAaret;
    const EjdSkatElementer el = Skat(e, c.art, c.grundlag1, c.grundlag2);
    EXPECT_EQ(el.Nedslag2Promille, c.n2);
    EXPECT_EQ(el.Nedslag4Promille, c.n4);
    EXPECT_EQ(el.Begraensning, c.begraensning);
    EXPECT_EQ(el.Begraensning2002, c.begraensning2002);
    EXPECT_EQ(el.Skat, c.skat);
  }
}

// Who counts as a pensioner: a married spouse living with a person at state-pension age, or a survivor
// of an early retiree (code 2), gets the pensioner reduction and the pensioner's limitation; a survivor
// with code 3 gets the pensioner's limitation only. Last year's tax 5,000; gross 20,000 less 5,200.
TEST_F(EnEjendom, PensionersAndTheirLimitation) {
  struct Tilfaelde {
    const char* navn;
    bool gift, aegtefaelleVedPension;
    std::uint8_t efterlevTilEfterloen;
    double pension, begraensning, skat;
  };
  for (const Tilfaelde& c : {Tilfaelde{"spouse at pension age", true, true, 0, 6'000, 3'300, 5'500},
                             Tilfaelde{"no pensioner", false, true, 0, 0, 7'400, 7'400},
                             Tilfaelde{"early retiree's survivor", false, false, 2, 6'000, 3'300, 5'500},
                             Tilfaelde{"survivor, code 3", false, false, 3, 0, 9'300, 5'500}}) {
    SCOPED_TRACE(c.navn);
    f = EjdPersonForhold{};
    f.Gift = f.SamlevAegte = c.gift;
    f.VedPensionsalder[2] = c.aegtefaelleVedPension;
    f.EfterlevTilEfterloen[1] = c.efterlevTilEfterloen;
    EjendomData e;
    e.KoebtFoer1Juli1998 = true;
    e.BrugSidsteAarsBegraensning = true;
    e.SidsteAarsSkat[1] = 5'000;
    const EjdSkatElementer el = Skat(e, 1, 2'000'000);
    EXPECT_EQ(el.PensionistNedslag, c.pension);
    EXPECT_EQ(el.Begraensning, c.begraensning);
    EXPECT_EQ(el.Skat, c.skat);
  }
}

TEST(Stigningsbegraensning, AgainstLastYearsTax) {
  struct Tilfaelde {
    bool pensionist;
    double brutto, sidsteAar, begraensning;
  };
  // Gross tax less 4,000 and 1,200: 14,800 this year.
  for (const Tilfaelde& c : {Tilfaelde{true, 20'000, 10'000, 3'700}, Tilfaelde{false, 20'000, 10'000, 2'400},
                             Tilfaelde{false, 10'000, 10'000, 0}, Tilfaelde{false, 20'000, -5, 12'400}}) {
    EXPECT_EQ(BeregnStigningsbegraensning(c.pensionist, 0, 1'200, 4'000, c.brutto, c.sidsteAar), c.begraensning)
        << c.pensionist << " " << c.brutto << " " << c.sidsteAar;
  }
}

// The phase-out: 5 % of the income above 177,800 for a single person (share income above 5,000
// counting), above 273,500 for a married couple living together (their incomes together, share income
// above 10,000), and per person above 273,500 for a married couple under limited tax liability.
TEST(EjdAftrapning, ByCivilStatus) {
  const AarsTabeller t;
  struct Tilfaelde {
    const char* navn;
    bool gift, parFlag, uskiftet;
    PersonPar<double> pi, ki, a1, a2;
    PersonPar<double> aftrapning;
  };
  for (const Tilfaelde& c : {
           Tilfaelde{"single", false, false, false, {{200'000, 0}}, {}, {}, {}, {{1'110, 0}}},
           Tilfaelde{"single with shares", false, false, false, {{200'000, 0}}, {{-5'000, 0}}, {{12'000, 0}},
                     {{1'000, 0}}, {{1'510, 0}}},
           Tilfaelde{"married", true, false, false, {{200'000, 150'000}}, {{-10'000, 5'000}}, {}, {},
                     {{3'825, 3'825}}},
           Tilfaelde{"undivided estate", true, false, true, {{200'000, 150'000}}, {}, {}, {}, {{1'110, 0}}},
           Tilfaelde{"limited liability", true, true, false, {{200'000, 300'000}}, {}, {{12'000, 0}}, {},
                     {{0, 1'325}}},
       }) {
    SCOPED_TRACE(c.navn);
    EjdPersonForhold f;
    f.Gift = f.SamlevAegte = c.gift;
    f.ParFlag = c.parFlag;
    f.BegrSkattepligt = c.parFlag;
    f.UskiftetBo = c.uskiftet;
    f.PI = c.pi;
    f.KI = c.ki;
    f.A1 = c.a1;
    f.A2 = c.a2;
    for (int p = 1; p <= 2; ++p) EXPECT_NEAR(BeregnAftrapning(t, f, p), c.aftrapning[p], 1e-9) << p;
  }
}

TEST_F(Ejendomsvaerdiskat, IncomesOfThePhaseOut) {
  b.Summer.Saet(sum::Aktie1Rest, 1, 1, 20'000);
  b.SkatRec.SetBeloeb("0501", 1, 1, 5'000);
  b.SkatRec.SetBeloeb("0505", 1, 1, 3'000);
  b.Summer.Saet(sum::Felt509, 1, 1, 1'000);
  b.Summer.Saet(sum::Felt503, 1, 1, 1'000);
  b.SkatRec.SetBeloeb("0310", 1, 1, 500);
  b.SkatRec.SetBeloeb("0316", 1, 1, 400);
  b.Summer.Saet(sum::Felt313, 1, 1, 100);
  b.Summer.Saet(sum::AktieGrundlag, 1, 1, 15'000);
  b.PersonGrundlag.KapitalIndkomst[1].P = -3'000;
  b.SkatRec.SetBeloeb("0769", 2, 1, 1);
  b.SkatRec.SetBeloeb("0762", 1, 1, 7'000);

  EjdPersonForhold f = HentEjdPersonForhold(b);
  EXPECT_EQ(f.A1[1], 11'000);  // the share income, at most fields 0501, 0505, 509 and 503, plus 0310, 0316, 313
  EXPECT_EQ(f.A2[1], 4'000);
  EXPECT_EQ(f.KI[1], -3'000);
  EXPECT_EQ(f.PI[1], 200'000);
  EXPECT_TRUE(f.VedPensionsalder[1]);
  EXPECT_FALSE(f.VedPensionsalder[2]);
  EXPECT_FALSE(f.ParFlag);

  // Under limited tax liability fields 0762 and 0769 count as personal income, and field 0769 of
  // either person makes each person's phase-out their own.
  b.Param.BegrSkattepligt = 1;
  f = HentEjdPersonForhold(b);
  EXPECT_EQ(f.PI[1], 207'000);
  EXPECT_EQ(f.PI[2], 1);
  EXPECT_TRUE(f.ParFlag);
}

// Period reductions: each a share of the tax of 10,000, never more than is left of it, in the order
// owned period, partly let, wholly let, let for business, business use, uninhabitable.
TEST_F(EnEjendom, PeriodReductionsTakeWhatIsLeft) {
  struct Tilfaelde {
    const char* navn;
    int ejerDage;
    double delvisPct;
    int delvisDage, helDage, erhvUdlDage;
    double erhvPct;
    int erhvDage, ubeboeligDage;
    double ejer, delvis, hel, erhvUdl, erhv, ubeboelig, skat;
  };
  for (const Tilfaelde& c : {
           Tilfaelde{"let and used", 360, 50, 180, 90, 360, 50, 360, 360, 0, 2'500, 2'500, 5'000, 0, 0, 0},
           Tilfaelde{"uninhabitable", 360, 50, 180, 0, 0, 0, 0, 180, 0, 2'500, 0, 0, 0, 5'000, 2'500},
           Tilfaelde{"owned 90 days", 90, 0, 0, 0, 0, 0, 0, 0, 7'500, 0, 0, 0, 0, 0, 2'500},
       }) {
    SCOPED_TRACE(c.navn);
    EjendomData e;
    e.DelvisUdlejetPct = c.delvisPct;
    e.DelvisUdlejetDage = c.delvisDage;
    e.HelUdlejetDage = c.helDage;
    e.ErhvUdlejetDage = c.erhvUdlDage;
    e.ErhvervPct = c.erhvPct;
    e.ErhvervDage = c.erhvDage;
    e.UbeboeligDage = c.ubeboeligDage;
    const EjdSkatElementer el = Skat(e, 1, 1'000'000, 0, c.ejerDage);
    EXPECT_EQ(el.NedslagEjerperiode, c.ejer);
    EXPECT_EQ(el.NedslagDelvisUdlejning, c.delvis);
    EXPECT_EQ(el.NedslagHelUdlejning, c.hel);
    EXPECT_EQ(el.NedslagErhvUdlejning, c.erhvUdl);
    EXPECT_EQ(el.NedslagErhverv, c.erhv);
    EXPECT_EQ(el.NedslagUbeboelig, c.ubeboelig);
    EXPECT_EQ(el.Skat, c.skat);
  }
}

}  // namespace
}  // namespace quarel::tax_calc
