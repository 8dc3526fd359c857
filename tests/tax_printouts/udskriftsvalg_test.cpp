// The print selection on real customers: defaults, the clearing rules, saving, the person range and the
// warnings before printing.
#include "tax_printouts/udskriftsvalg.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "base/sys_ini.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/beloeb_blok.h"
#include "customer_data/doedsbo.h"
#include "customer_data/ejendom.h"
#include "customer_data/kunde_laas.h"
#include "platform/registry.h"
#include "tax_calc/core/calc_context.h"
#include "tax_forms/estate/doedsbo_fil.h"
#include "tax_printouts/udskrift_koersel.h"

namespace quarel::tax_printouts {
namespace {

using Valg5 = std::array<bool, 5>;

// Reads a whole file into one string. A file that cannot be opened gives an empty string, so a
// search in it finds nothing: a missing registry file fails the key checks below, while a missing
// ini file counts as one without the key.
std::string Indhold(const std::string& fil) {
  std::ifstream ind(fil);
  std::stringstream s;
  s << ind.rdbuf();
  return s.str();
}

class PrintSelection : public test::UdskriftKoersel {
 protected:
  // Fills a fresh selection in two steps, the kind of printout per person first and then the
  // choices, so nothing carries over from one call to the next within a test. A customer must have
  // been set up with Kunde before, since both steps read b().
  Udskriftsvalg Hent(bool saetAlle, bool andenPerson) {
    Udskriftsvalg valg;
    SaetUdskriftsArt(b(), valg);
    // The last argument is field 2901 of person 1 alone, also when the choices of person 2 are
    // asked for with andenPerson.
    HentUdskriftsvalg(b(), valg, saetAlle, andenPerson, b().SkatRec.Toggle("2901", 1));
    return valg;
  }
};

// Nothing is stored before Hent, so the values are the defaults after the clearing for person 1.
// P2 stays all true because andenPerson is false, which shows that the clearing touches only the
// persons asked for.
TEST_F(PrintSelection, NeverStoredFinalTaxSingleWithoutProperty) {
  Kunde(Enlig());
  const Udskriftsvalg v = Hent(false, false);
  // Person 1 gets kind 3 when 2901 is left as Enlig sets it; the place of the person who does not
  // exist stays 0.
  EXPECT_EQ(v.UdskriftsArt, (std::array<std::int32_t, 2>{3, 0}));
  // Final tax and a full return: no preliminary choices; no property: no property forms or details.
  EXPECT_EQ(v.P1, (Valg5{false, false, true, true, true}));
  // Person 2 of a single person keeps what was read.
  EXPECT_EQ(v.P2, (Valg5{true, true, true, true, true}));
  EXPECT_TRUE(v.Fls_Prn1 && v.Fls_Prn2 && v.Nulbelob && v.Grafik && v.HiPrint && v.Satser);
  EXPECT_FALSE(v.Engelsk);
  EXPECT_FALSE(v.P1_Ejendomsskema || v.P2_Ejendomsskema || v.Detaljeret_Ejendomsskema);
}

TEST_F(PrintSelection, PreliminaryTaxClearsTheReturnAndStatementOfBothPersons) {
  Kunde(Par(), [](customer_data::TPrvdSkatKundeObj& skat) {
    auto* type = skat.KundeObj().IndObj().FindFeltAs<customer_data::TSToggFeltObj>("2901");
    // Both persons get 253 in field 2901, and the kind expected for each is then 2 instead of the
    // 3 of the final tax test.
    for (int p = 1; p <= 2; ++p) type->SetValue(p, 255 - 2);  // preliminary tax
  });
  // With andenPerson true the clearing reaches P2 as well, so both persons lose places 3 and 4 and
  // keep 1, 2 and 5: the reverse of final tax, which loses 1 and 2 and keeps 3 and 4.
  const Udskriftsvalg v = Hent(false, true);
  EXPECT_EQ(v.UdskriftsArt, (std::array<std::int32_t, 2>{2, 2}));
  EXPECT_EQ(v.P1, (Valg5{true, true, false, false, true}));
  EXPECT_EQ(v.P2, (Valg5{true, true, false, false, true}));
}

TEST_F(PrintSelection, SavedChoicesComeBackAndGoToTheRegistryOnly) {
  Kunde(Enlig());
  Udskriftsvalg gem;
  // Places 1 and 2 must be false here: this customer has final tax, which clears them on reading,
  // so a stored true would not come back. Place 4 is the one that shows a stored false winning
  // over the default true.
  gem.P1 = {false, false, true, false, true};
  // P2 may hold any pattern, since Hent is called without the second person and returns it as
  // stored.
  gem.P2 = {false, true, false, true, false};
  gem.Fls_Prn2 = true;
  gem.Engelsk = true;
  gem.HiPrint = false;
  gem.Satser = true;
  GemUdskriftsvalg(gem);
  const Udskriftsvalg v = Hent(false, false);
  EXPECT_EQ(v.P1, (Valg5{false, false, true, false, true}));
  EXPECT_EQ(v.P2, gem.P2);
  // Fls_Prn1 is not set in gem and comes back false, though a selection never stored has it true:
  // storing writes the choices that are off too, and they replace the defaults.
  EXPECT_FALSE(v.Fls_Prn1);
  EXPECT_TRUE(v.Fls_Prn2 && v.Engelsk && v.Satser);
  EXPECT_FALSE(v.HiPrint || v.Grafik || v.Nulbelob);
  const std::string register_ = Indhold(platform::registryFile(platform::RegistryRoot::CurrentUser));
  // Only the names are looked for, not their values. P1_Prn1 and Fls_Prn1 are off in gem, so
  // finding them shows that a choice is written whether it is on or off.
  for (const char* noegle : {"P1_Prn1", "P2_Prn5", "Fls_Prn1", "Fls_Prn2", "Nulbelob", "Grafik", "Engelsk", "HiPrint",
                             "P1_Ejendomsskema", "P2_Ejendomsskema", "Detaljeret_Ejendomsskema", "Satser"}) {
    EXPECT_NE(register_.find(noegle), std::string::npos) << noegle;
  }
  EXPECT_EQ(Indhold(base::DefaultIniName()).find("P1_Prn1"), std::string::npos);
}

// The counterpart of the defaults test: for the same single customer P2 is all true when read with
// saetAlle false, but all false when everything is set.
TEST_F(PrintSelection, SetAllGivesPersonTwoOnlyToACouple) {
  Kunde(Enlig());
  EXPECT_EQ(Hent(true, false).P2, (Valg5{false, false, false, false, false}));
  EXPECT_TRUE(Hent(true, false).Satser);
}

// One case: the customer to build (par, foreloebig) and the selection expected from it. navn
// becomes part of the test's name, so it must be unique and hold only letters and digits.
struct Testudskrift {
  const char* navn;
  bool par;
  bool foreloebig;  // preliminary tax for both persons, else final tax
  Valg5 p1, p2;
  bool ejendom1, ejendom2;
};

class TestPrintSelection : public PrintSelection, public ::testing::WithParamInterface<Testudskrift> {};

// A test print takes every printout that applies, whatever was stored: by each person's kind of return,
// with a couple's person of final tax printing no property schedule and a single person's person 2 nothing.
TEST_P(TestPrintSelection, ChoosesWhatAppliesByTheKindsOfReturnWhateverWasStored) {
  const Testudskrift& t = GetParam();
  Udskriftsvalg ingen;
  // Only the language is stored as on. The printouts expected below therefore cannot come from the
  // stored choices, while Engelsk must survive the test selection.
  ingen.Engelsk = true;
  GemUdskriftsvalg(ingen);
  Kunde(t.par ? Par() : Enlig(), [&t](customer_data::TPrvdSkatKundeObj& skat) {
    auto* type = skat.KundeObj().IndObj().FindFeltAs<customer_data::TSToggFeltObj>("2901");
    if (t.foreloebig)
      for (int p = 1; p <= 2; ++p) type->SetValue(p, 255 - 2);
  });
  Udskriftsvalg v;
  // The kind of printout is set before the test selection, in the same order as in Hent.
  SaetUdskriftsArt(b(), v);
  SaetTestudskriftsvalg(b(), v);
  EXPECT_EQ(v.P1, t.p1);
  EXPECT_EQ(v.P2, t.p2);
  EXPECT_EQ(v.P1_Ejendomsskema, t.ejendom1);
  EXPECT_EQ(v.P2_Ejendomsskema, t.ejendom2);
  EXPECT_TRUE(v.Fls_Prn1 && v.Fls_Prn2 && v.Satser);
  EXPECT_TRUE(v.Engelsk) << "the options are the user's";
  // The property details only where there is a property to detail.
  EXPECT_FALSE(v.Detaljeret_Ejendomsskema) << "no property";
  // A property owned 100 % by person 1 is added to the open customer, which takes over the object.
  // The same v is then filled again, so the details flag has to turn from false to true through
  // the property alone.
  auto hus = std::make_unique<customer_data::TSSpcEjdObj>();
  hus->Record().Set<std::uint8_t>(customer_data::ejd::EjdType.offset, 2);
  hus->Record().Set<double>(customer_data::ejd::Andel.Nr(1), 100);
  customer_data::TilfoejEjendom(std::move(hus));
  SaetTestudskriftsvalg(b(), v);
  EXPECT_TRUE(v.Detaljeret_Ejendomsskema);
}

// The empty braces of SingleFinal give five false values, so person 2 prints nothing. The last two
// values are the property schedules: the single person gets one with final tax, the couple only
// with preliminary tax.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TestPrintSelection,
    ::testing::Values(Testudskrift{"SingleFinal", false, false, {false, false, true, true, true}, {}, true, false},
                      Testudskrift{"CoupleFinal", true, false, {false, false, true, true, true},
                                   {false, false, true, true, true}, false, false},
                      Testudskrift{"CouplePreliminary", true, true, {true, true, false, false, true},
                                   {true, true, false, false, true}, true, true}),
    [](const ::testing::TestParamInfo<Testudskrift>& i) { return std::string(i.param.navn); });

TEST_F(PrintSelection, EstateSpecificationLinesCountAsSubSpecificationsOfTheirPersonOnly) {
  const customer_data::StamdataRecType sd = ParMedDoedsbo(customer_data::Boskifte::Skiftet);
  Kunde(sd);
  // The customer's file has no estate block yet.
  EXPECT_FALSE(HarDoedsboUnderspecLinjer(1));
  customer_data::TPrvdDoedsboObj blok;
  blok.Beloeb(1).GetSpcFelt(1).SetTotal(5'000);  // an amount without lines is no specification
  // The line is added without text or amount: its presence alone makes a specification, while the
  // 5,000 of person 1 above does not.
  blok.Beloeb(2).GetSpcFelt(2).AddLine(std::make_unique<customer_data::TSSpcLineObj>());
  const customer_data::AabenKundeTilstand& k = customer_data::KundeTilstand;
  // The block is only in memory until it is saved, and the checks below are given a person but no
  // block, so it has to reach the open customer's file first. The assert stops the test if the
  // save fails.
  ASSERT_TRUE(tax_forms::GemDoedsboBlok(k.DataMappe + "/" + k.AktuelFilnavn, blok));
  EXPECT_FALSE(HarDoedsboUnderspecLinjer(1));
  EXPECT_TRUE(HarDoedsboUnderspecLinjer(2));
  // The general check for sub-specifications also counts the estate lines.
  EXPECT_TRUE(HarUnderspecifikationer(b(), 2));
}

TEST_F(PrintSelection, BusinessModuleFieldsAreItsOwnForALinkedCustomerOnly) {
  struct Tilfaelde {
    int felt;
    bool koblet;  // whether lines still count while the business module keeps the customer's data
  };
  // 0440 is the business module's and counted nowhere else; 2001 is its too but also among the fields
  // the windows itemise; 0363 is the return's own.
  Kunde(Enlig());
  for (const Tilfaelde& t : {Tilfaelde{440, false}, Tilfaelde{2001, true}, Tilfaelde{363, true}}) {
    SCOPED_TRACE(t.felt);
    // Each round starts unlinked and without lines, so the first check would fail if a line of the
    // previous field were left behind.
    customer_data::AabenKunde().KundeObj().VirkActive = 0;
    EXPECT_FALSE(HarUnderspecLinjerListe2(1, 1));
    customer_data::HentFeltSpcListe(t.felt, 1, 1).AddLine(std::make_unique<customer_data::TSSpcLineObj>());
    EXPECT_TRUE(HarUnderspecLinjerListe2(1, 1));
    // A line stored under (1, 1) must not count under (1, 2).
    EXPECT_FALSE(HarUnderspecLinjerListe2(1, 2));
    customer_data::AabenKunde().KundeObj().VirkActive = 1;
    // The line is still there; only the link has changed. Field 440 then drops out, while 2001 and
    // 363 still count.
    EXPECT_EQ(HarUnderspecLinjerListe2(1, 1), t.koblet);
    // Removes the line again, for the next field starts by expecting none.
    customer_data::RydFeltDelaarsLinjer(1, t.felt);
  }
}

TEST(PrintPersonRange, ChosenPersonsAsARange) {
  struct Tilfaelde {
    bool valg1, valg2;
    std::int32_t foerste, sidste;
  };
  for (const Tilfaelde& t : {Tilfaelde{false, true, 2, 2}, Tilfaelde{true, false, 1, 1}, Tilfaelde{true, true, 1, 2},
                             Tilfaelde{false, false, 0, 0}}) {
    // Starting from -1 shows that both ends are written in every case, also when nobody is chosen
    // and they become 0.
    std::int32_t foerste = -1, sidste = -1;
    UdskriftPersonInterval(t.valg1, t.valg2, foerste, sidste);
    EXPECT_EQ(foerste, t.foerste) << t.valg1 << t.valg2;
    EXPECT_EQ(sidste, t.sidste) << t.valg1 << t.valg2;
  }
}

class PrintWarnings : public test::UdskriftKoersel {
 protected:
  // A business-accounts object with a part-year amount of 0641 for person 1, or with nothing.
  static void TilfoejRegnskab(bool medTal) {
    // The new object comes last, so the count read back is also its number. Its record is fetched
    // as a copy, changed and stored again under that number; without the store the amount would be
    // lost.
    customer_data::TilfoejVirkRegnskObj();
    std::int32_t antal = 0;
    customer_data::HarVirkRegnskObj(antal);
    customer_data::VirkRegnskRecType rec;
    customer_data::HentVirkRegnskRecord(antal, rec);
    if (medTal)
      rec.Set<double>(customer_data::VirkRegnskRecType::kFoersteBeloeb + customer_data::CelleOffset(1, 1), 5'000);
    customer_data::GemVirkRegnskRecord(antal, rec);
  }
  int Beskeder(const std::string& start) const {
    // rfind with position 0 matches only at the start of the text, so a message is counted by its
    // opening sentence whatever follows it.
    return static_cast<int>(
        std::count_if(ui.shown.begin(), ui.shown.end(), [&](const auto& s) { return s.text.rfind(start, 0) == 0; }));
  }
  static constexpr const char* kVirksomhed = "Der er indtastet virksomhedsbeløb.";
};

TEST_F(PrintWarnings, CprNumberWithoutItsDateWarnsThoughTheNameIsThere) {
  customer_data::StamdataRecType sd = Enlig();
  // The day number of the birth date fills the upper 16 bits and the serial the lower 16. With
  // kNoDayNo above and 1234 below, the number has its last digits but no date, which must count as
  // missing.
  sd.SetCprNr(1, (static_cast<std::uint32_t>(base::kNoDayNo) << 16) | 1234);  // the serial digits alone
  Kunde(sd);
  AdvarManglendeNavnCpr(b(), true, false);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(
      ui.shown[0].text,
      "Husk at både navn og fuldt cpr-nummer for person 1 skal udfyldes \ninden de færdige blanketter skrives ud.");
  // Emptied so that the next check sees only what the call without chosen persons shows.
  ui.shown.clear();
  AdvarManglendeNavnCpr(b(), false, false);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(PrintWarnings, BusinessMessageOnlyWhenNoAccountsObjectHoldsFigures) {
  Kunde(Enlig(), [](customer_data::TPrvdSkatKundeObj& skat) { SaetBeloeb(skat, "0213", 1, 50'000); });
  // Object 1 is empty and object 2 has 5,000, so a check that stopped at the first object would
  // warn wrongly.
  TilfoejRegnskab(false);
  TilfoejRegnskab(true);
  AdvarManglendeNavnCpr(b(), true, false);
  EXPECT_EQ(Beskeder(kVirksomhed), 0);

  customer_data::VirkRegnskRecType tom;
  // Overwriting object 2 with an empty record leaves two objects without figures: having objects
  // is not enough to hold the message back.
  customer_data::GemVirkRegnskRecord(2, tom);
  AdvarManglendeNavnCpr(b(), true, false);
  EXPECT_EQ(Beskeder(kVirksomhed), 1);
}

TEST_F(PrintWarnings, TaxCardWarningNamesThePersonsWithoutATaxCard) {
  Kunde(Par());
  // The flags are set directly in the result records after the customer is ready, so that exactly
  // one person lacks a tax card.
  b().R3[1].SkattekortBeregnet = 1;
  b().R3[2].SkattekortBeregnet = 0;
  AdvarManglendeSkattekortBo(b(), false, false);
  EXPECT_TRUE(ui.shown.empty());
  AdvarManglendeSkattekortBo(b(), true, false);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text,
            "Programmet beregner og udskriver ikke skattekort for \nskiftet og uskiftet bo.\n\n"
            "Skattekortberegning mangler derfor for person 2");
}

}  // namespace
}  // namespace quarel::tax_printouts
