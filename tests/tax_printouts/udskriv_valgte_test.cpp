// The print run on real customers, checked by the printouts it makes: the order of a return and its
// annexes, the estate rules, the joint printouts' person, the language and formats, and a failure.
#include "tax_printouts/udskriv_valgte.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <vector>

#include "print/engine_context.h"
#include "print/kw_printer.h"
#include "tax_calc/core/calc_context.h"
#include "tax_printouts/udskrift_koersel.h"
#include "tax_printouts/udskriftsvalg.h"
#include "tax_printouts/udskriv_aarsopgoerelse.h"
#include "tax_printouts/udskriv_satser.h"

namespace quarel::tax_printouts {
namespace {

using U = Udskrift;
// Printout, person, language.
using Lavet = std::tuple<U, int, int>;

class PrintRun : public test::UdskriftKoersel {
 protected:
  void SetUp() override {
    UdskriftKoersel::SetUp();
    gemtTabel_ = UdskriftsTabel();
    // Every routine records what it was asked for and builds one blank line.
    for (UdskriftsIndgang& indgang : UdskriftsTabel())
      indgang.Rutine = [this, u = indgang.Id](const UdskriftsOpgave& opgave, print::THiPrintNT& hp) {
        lavet.emplace_back(u, opgave.Person, opgave.Sprog);
        hp.AddBlankSection(print::kPlaceBody, 0.5);
        personUnder.push_back(UdskriftsKoersel().UdskriftPerson);
        datoer.push_back(AktuelleUdskriftsFormater().DatoTekst(base::DMYToDayNo(31, 12, 2014)));
        aktivUnder = aktivUnder && UdskriftsKoersel().SkatteUdskriftAktiv();
      };
  }
  void TearDown() override {
    UdskriftsTabel() = gemtTabel_;
    AktueltUdskriftsvalg() = {};
    UdskriftKoersel::TearDown();
  }

  // The selection as the preview command loads it: every choice the customer's kinds of return allow.
  void Koer(bool engelsk = false) {
    Udskriftsvalg& valg = AktueltUdskriftsvalg();
    SaetUdskriftsArt(b(), valg);
    HentUdskriftsvalg(b(), valg, true, b().Stamdata.ToPersoner(), b().SkatRec.Toggle("2901", 1));
    valg.Engelsk = engelsk;
    UdskrivValgte(b(), true);
  }

  std::vector<Lavet> lavet;
  std::vector<int> personUnder;
  std::vector<std::string> datoer;
  bool aktivUnder = true;
  print::TFixedMetricPrinting printere;

 private:
  std::array<UdskriftsIndgang, kAntalUdskrifter> gemtTabel_;
};

TEST_F(PrintRun, FullReturnWithItsAnnexesInOrderThenTheJointPrintouts) {
  customer_data::StamdataRecType sd = Enlig();
  Kunde(sd, [](customer_data::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "2892", 1, 10'000);  // loss carried forward
    SaetBeloeb(skat, "0208", 1, 5'000);   // artists' equalisation
    SaetBeloeb(skat, "0330", 1, 2'000);   // shares
    SaetBeloeb(skat, "0021", 1, 1'000);   // capital explanation
  });
  b().SkatRec.SetJaNej("2119", 1, 1);  // a locked field
  Koer();
  const std::vector<Lavet> venter = {{U::UdvidetSelvangivelse, 1, 0},
                                     {U::TabUnder, 1, 0},
                                     {U::UdlignOrdn, 1, 0},
                                     {U::AktierOgInv, 1, 0},
                                     {U::LaasteFelter, 1, 0},
                                     {U::KapitalForklaring, 1, 0},
                                     {U::Aarsopgoerelse, 1, 0},
                                     {U::KoncentreretSkatteberegning, 1, 0},
                                     {U::DetaljeretSkatteberegning, 1, 0},
                                     {U::Satser, 1, 0}};
  EXPECT_EQ(lavet, venter);
  // A printout is being made while it is built, and none between runs.
  EXPECT_TRUE(aktivUnder);
  EXPECT_FALSE(UdskriftsKoersel().SkatteUdskriftAktiv());
}

TEST_F(PrintRun, PlainReturnHasNoAnnexes) {
  Kunde(Enlig());
  Koer();
  const std::vector<Lavet> venter = {{U::UdvidetSelvangivelse, 1, 0},
                                     {U::Aarsopgoerelse, 1, 0},
                                     {U::KoncentreretSkatteberegning, 1, 0},
                                     {U::DetaljeretSkatteberegning, 1, 0},
                                     {U::Satser, 1, 0}};
  EXPECT_EQ(lavet, venter);
}

TEST_F(PrintRun, UndividedEstateGivesTheSurvivorTheReturnAndTheSpecificationOfBoth) {
  const customer_data::StamdataRecType sd = ParMedDoedsbo(customer_data::Boskifte::Uskiftet);
  Kunde(sd);
  ASSERT_NE(b().Param.UskiftetBo, 0);
  ASSERT_EQ(b().Param.EfterlevendePerson, 2);
  Koer();
  ASSERT_GE(lavet.size(), 3u);
  EXPECT_EQ(lavet[0], (Lavet{U::UdvidetSelvangivelse, 2, 0}));
  EXPECT_EQ(lavet[1], (Lavet{U::HlpSkema, 2, 0}));
  EXPECT_EQ(lavet[2], (Lavet{U::Aarsopgoerelse, 2, 0}));
  // The deceased has no printouts of their own; the joint ones follow.
  EXPECT_EQ(std::get<0>(lavet[3]), U::KoncentreretSkatteberegning);
}

TEST_F(PrintRun, DividedEstateOfPersonOneGivesTheJointPrintoutsToPersonTwoAndTheEstateInDanish) {
  const customer_data::StamdataRecType sd = ParMedDoedsbo(customer_data::Boskifte::Skiftet);
  Kunde(sd);
  ASSERT_NE(b().Param.SkiftetBo, 0);
  const auto standard = UdskriftsKoersel().HarSkiftetBoBeloeb;
  UdskriftsKoersel().HarSkiftetBoBeloeb = [](int) { return true; };
  Koer(true);
  UdskriftsKoersel().HarSkiftetBoBeloeb = standard;
  const auto har = [&](const Lavet& l) { return std::find(lavet.begin(), lavet.end(), l) != lavet.end(); };
  EXPECT_TRUE(har({U::Doedsbo1, 1, 0}));
  EXPECT_TRUE(har({U::Doedsbo2, 1, 0}));
  EXPECT_TRUE(har({U::Doedsbo3, 1, 0}));
  EXPECT_TRUE(har({U::UdvidetSelvangivelse, 2, 1}));
  ASSERT_GE(lavet.size(), 4u);
  for (std::size_t i = lavet.size() - 3; i < lavet.size(); ++i) {
    EXPECT_EQ(std::get<1>(lavet[i]), 2);
    EXPECT_EQ(personUnder[i], 2);
  }
  EXPECT_EQ(std::get<0>(lavet.back()), U::Satser);
}

TEST_F(PrintRun, EnglishRunPrintsEnglishDatesAndLeavesTheFormatsDanish) {
  Kunde(Enlig());
  Koer(true);
  ASSERT_FALSE(datoer.empty());
  for (const std::string& d : datoer) EXPECT_EQ(d, "31/12/2014");
  EXPECT_EQ(AktuelleUdskriftsFormater().DatoTekst(base::DMYToDayNo(31, 12, 2014)), "31-12-2014");
  EXPECT_EQ(AktuelleUdskriftsFormater().Tal.thousands, '.');
}

TEST_F(PrintRun, FailureShowsTheMessageKeepsEarlierPrintoutsAndMakesNoMore) {
  Kunde(Enlig());
  std::filesystem::remove(folders.program() + "/sats_14.UK");
  // The annual statement, third of the run, fails as the rates printout does without its texts.
  UdskriftsTabel()[static_cast<std::size_t>(U::Aarsopgoerelse)].Rutine = [this](const UdskriftsOpgave& o,
                                                                                print::THiPrintNT& hp) {
    lavet.emplace_back(U::Aarsopgoerelse, o.Person, o.Sprog);
    UdskrivSatserTil(o, hp);
  };
  EXPECT_THROW(Koer(true), EReportException);
  const std::vector<Lavet> venter = {{U::UdvidetSelvangivelse, 1, 1}, {U::Aarsopgoerelse, 1, 1}};
  EXPECT_EQ(lavet, venter);
  ASSERT_FALSE(ui.shown.empty());
  // The message first, then the reason.
  EXPECT_EQ(ui.shown.back().text.rfind(std::string(kUdskrivningsFejl) + "\n\n", 0), 0u) << ui.shown.back().text;
  EXPECT_EQ(AktuelleUdskriftsFormater().Tal.decimal, ',');
  EXPECT_FALSE(print::EngineContext().PrintoutRunning);
}

TEST_F(PrintRun, ARunIntoAFileIsOneJobInOrderAndToAPrinterEachPrintoutIsItsOwn) {
  Kunde(Enlig());
  // Two printouts built for real, the others a blank line.
  const auto bygget = [this](U u, UdskriftsRutine rutine) {
    UdskriftsTabel()[static_cast<std::size_t>(u)].Rutine = [this, u, rutine](const UdskriftsOpgave& o,
                                                                             print::THiPrintNT& hp) {
      lavet.emplace_back(u, o.Person, o.Sprog);
      rutine(o, hp);
    };
  };
  bygget(U::Aarsopgoerelse, UdskrivAarsopgoerelseTil);
  bygget(U::Satser, UdskrivSatserTil);
  print::TKWPrinter& printer = print::KWPrinter();
  const std::string fil = folders.program() + "/udskrifter.pdf";
  printer.SetOutputFile(fil);
  Koer();
  printer.SetOutputFile("");
  std::vector<print::TFixedJob>& jobs = printere.System().Jobs;
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].OutputFile, fil);
  const std::string tekst = print::TFixedMetricPrinterSystem::JobText(jobs[0]);
  const std::size_t aars = tekst.find("Årsopgørelse 2014"), satser = tekst.find("Satser og grænsebeløb 2014");
  ASSERT_NE(aars, std::string::npos);
  ASSERT_NE(satser, std::string::npos);
  EXPECT_LT(aars, satser);
  EXPECT_FALSE(printer.Printing());

  jobs.clear();
  lavet.clear();
  Koer();
  EXPECT_GT(lavet.size(), 2u);
  EXPECT_EQ(jobs.size(), lavet.size());
}

TEST_F(PrintRun, NothingChosenMakesNothingButEndsAnOpenPrinterJob) {
  Kunde(Enlig());
  print::KWPrinter().BeginDoc();
  ASSERT_TRUE(print::KWPrinter().Printing());
  UdskrivValgte(b(), true);
  EXPECT_TRUE(lavet.empty());
  EXPECT_FALSE(print::KWPrinter().Printing());
}

TEST_F(PrintRun, RatesPrintoutAlwaysPrintsGraphically) {
  Kunde(Enlig());
  UdskriftsTabel()[static_cast<std::size_t>(U::Satser)].Rutine = UdskrivSatserTil;
  test::SkrivPrintIndstilling("Grafik", false);
  UdskrivValgtSatser(b(), 1, 0, true);
  EXPECT_TRUE(UdskriftsKoersel().UdskriftGrafik);
  EXPECT_TRUE(print::EngineContext().RulesEnabled);
  UdskrivValgtEjdSkema(b(), 1, 0, true);
  EXPECT_FALSE(UdskriftsKoersel().UdskriftGrafik);
  EXPECT_FALSE(print::EngineContext().RulesEnabled);
  print::EngineContext().RulesEnabled = true;
}

}  // namespace
}  // namespace quarel::tax_printouts
