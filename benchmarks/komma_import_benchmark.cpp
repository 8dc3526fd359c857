// A comma file of 5,000 lines imported into a married couple, with both resets, as the import dialog
// runs it: the file read, every line handled, the customer's tax data saved and the sums recomputed.
// And one automatic export of a married couple's calculation: the settings read, the file written
// beside the customer file and renamed into place.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "base/dates.h"
#include "base/log.h"
#include "base/sys_ini.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/start_options.h"
#include "customer_data/work_areas.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "kunde_miljoe.h"
#include "support/isolated_folders.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/core/program_binding.h"
#include "tax_exchange/komma_eksport.h"
#include "tax_exchange/komma_import.h"

namespace {

namespace cd = quarel::customer_data;
namespace tx = quarel::tax_exchange;

// The limit is tested at the head of each person block and before each amount line, not before the
// five lines that open a block.
constexpr int kLinjer = 5000;

// Builds one customer file through two saves to the same path, the master data first and the tax
// block after it. Both persons get the same dates and municipality, so the values set per person
// differ only in name and CPR number.
void SkrivKunde(const std::string& sti) {
  const auto jan1 = quarel::base::DMYToDayNo(1, 1, 2014), dec31 = quarel::base::DMYToDayNo(31, 12, 2014);
  cd::TPrvdStamdataObj stamdata;
  stamdata.Rec.SetCivilSt(1);
  stamdata.Rec.SetSamlevAegte(true);
  stamdata.Rec.SetDodPerson(1);
  stamdata.Rec.SetRegnskPerFra(jan1);
  stamdata.Rec.SetRegnskPerTil(dec31);
  stamdata.Rec.SetErSkatKomNrSat(true);
  stamdata.Rec.SetNavn(1, "Jens Ærø");
  stamdata.Rec.SetNavn(2, "Karen Ærø");
  stamdata.Rec.SetCprNr(1, quarel::base::StrToCprLong("1505601234"));
  stamdata.Rec.SetCprNr(2, quarel::base::StrToCprLong("0203621234"));
  for (int p = 1; p <= 2; ++p) {
    stamdata.Rec.SetSkplStart(p, jan1);
    stamdata.Rec.SetSkplSlut(p, dec31);
    stamdata.Rec.SetIndUdMeldtDato(p, jan1);
    stamdata.Rec.SetSkatKomNr(p, 101);
    stamdata.Rec.SetKommuneNr(p, 101);
  }
  cd::GemStamdata(sti, stamdata);
  cd::TPrvdSkatKundeObj skat;
  skat.KundeObj().Nulstil(1, 1, true);
  // Final tax for both persons (held as 255 minus the type).
  auto* beregningstype = skat.KundeObj().IndObj().FindFeltAs<cd::TSToggFeltObj>("2901");
  for (int p = 1; p <= 2; ++p) beregningstype->SetValue(p, 255 - 1);
  cd::GemSkatKundeBlok(sti, skat);
}

// Master data, properties and amounts of both persons, repeated to kLinjer lines.
void SkrivKommafil(const std::string& sti) {
  const char* const felter[] = {"0200", "0205", "0213", "0250", "0307", "0460", "0448", "0233", "0483", "1201"};
  // Binary mode keeps the explicit CR LF of each line as written, whatever the platform's own line
  // ending is.
  std::ofstream ud(sti, std::ios::binary);
  int n = 0;
  // Counts what it writes. An argument built from n is evaluated before the call, so it sees the
  // number of lines already written.
  const auto linje = [&](const std::string& l) {
    ud << l << "\r\n";
    ++n;
  };
  linje("CIVILSTAND,GIFT");
  // 3 - p switches between person 1 and 2. A full block is 45 lines: after the CIVILSTAND line and
  // 111 blocks n is 4996, so one more block starts, its five opening lines bring n to 5001, and no
  // amounts follow.
  for (int p = 1; n < kLinjer; p = 3 - p) {
    linje("PERSON," + std::to_string(p));
    linje(p == 1 ? "NAVN,Søren Ærø" : "NAVN,Åse Ærø");
    linje("ADRESSE_1,Strandvejen " + std::to_string(n));
    linje("EJENDOM," + std::to_string(1 + n % 5));
    linje("17801,helårshus");
    // Each full block runs through the ten codes four times with a new amount on every line. The
    // first amount line has n = 6 and reads "0200,1006.50"; the decimal sign is a point because
    // the comma separates code and value.
    for (int i = 0; i < 40 && n < kLinjer; ++i)
      linje(std::string(felter[i % 10]) + "," + std::to_string(1000 + n) + ".50");
  }
}

// Only the import is timed; customer and comma file are made once beforehand. The same customer
// stays open through all iterations and is not written anew between them, so both resets are
// requested on every pass.
void BM_KommaImport5000Linjer(benchmark::State& state) {
  quarel::benchmarks::KundeMiljoe miljoe;
  const std::string& data = miljoe.data;
  auto& t = cd::KundeTilstand;
  SkrivKunde(data + "/12345.4D1");
  // SaetLaasFilnavn takes no argument, so the chosen name must stand in the shared state before
  // it, and the lock must be held before the customer is opened.
  t.ValgtNavn = "12345.4D1";
  cd::SaetLaasFilnavn();
  // SkipWithError does not leave the function: the rest of the setup still runs, but the timed
  // loop then makes no iterations.
  if (!cd::VaelgOgLaasKunde(true)) state.SkipWithError("lock refused");
  cd::AabnAktuelKunde(true);
  const std::string fil = miljoe.folders.root() + "/import.txt";
  SkrivKommafil(fil);

  tx::KommaImportValg valg;
  valg.tavs = true;
  valg.kundefil = "12345.4D1";
  valg.importfil = fil;
  valg.nulstilData = true;
  valg.nulstilEjendomme = true;
  for (auto _ : state) {
    bool virkLink = false, importeret = false;
    if (!tx::ImporterEnKommaFil(*miljoe.beregning, valg, virkLink, importeret)) state.SkipWithError("import failed");
  }
  // Plain counters, not divided by the iterations: fejlbeskeder is the number of messages the
  // interface holds once the loop has ended.
  state.counters["linjer"] = kLinjer;
  state.counters["fejlbeskeder"] = static_cast<double>(miljoe.ui.shown.size());
}
BENCHMARK(BM_KommaImport5000Linjer)->Unit(benchmark::kMillisecond);

// The calculation is made once, before the loop, so the time covers exporting a finished result
// and no recalculation.
void BM_AutomatiskEksport(benchmark::State& state) {
  quarel::benchmarks::KundeMiljoe miljoe;
  auto& t = cd::KundeTilstand;
  SkrivKunde(miljoe.data + "/12345.4D1");
  t.ValgtNavn = "12345.4D1";
  cd::SaetLaasFilnavn();
  if (!cd::VaelgOgLaasKunde(true)) state.SkipWithError("lock refused");
  cd::AabnAktuelKunde(true);
  // Both parts of the year get the same amount for each person, in the work areas of the open
  // customer and not in its file.
  for (int del = 1; del <= 2; ++del) {
    cd::Omraader().skatRec.SetBeloeb("1201", 1, del, 520000);
    cd::Omraader().skatRec.SetBeloeb("1201", 2, del, 310000);
  }
  // Parameters and sums are brought up to date after the amounts are set and before the
  // calculation that builds on them.
  cd::SaetBeregningsParametre();
  cd::BeregnSummer();
  if (!quarel::tax_calc::BeregnSkat(*miljoe.beregning, false))
    state.SkipWithError(("the calculation refused: " + std::to_string(miljoe.beregning->Kontrolrapport.FejlNr) + " " + miljoe.beregning->Kontrolrapport.Meddelelse).c_str());
  const std::string ini = miljoe.folders.root() + "/Quarel.ini";
  // Switched on before the export object is made from the same ini path, so the setting is there
  // whenever it is read.
  quarel::base::IniWriteBool(ini, "AutoExport", "ExportSkat", true);
  const tx::eksportDataClass eksport(ini, miljoe.data, false, false, false, "12345.4D1");
  for (auto _ : state) eksport.Eksporter(*miljoe.beregning);
}
BENCHMARK(BM_AutomatiskEksport)->Unit(benchmark::kMicrosecond);

}  // namespace
// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
