// The accounting module's exchange: the XML export of a customer of 3,000 items (salary lines, bank
// accounts with their interest, properties, mortgages, shares with trades) built in memory and written to
// a file, and the R75 import of a result with 1,000 fields (200 employers and bank accounts of five fields)
// into a customer that already holds what the same import made, so every run clears and finds it again.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "accounting/loan_items.h"
#include "accounting/property_items.h"
#include "accounting/r75/r75_importer.h"
#include "accounting/securities.h"
#include "accounting/xml/xml_eksport.h"
#include "platform/user_interaction.h"

namespace {

namespace a = quarel::accounting;
namespace fs = std::filesystem;

// The directory is made on the first call and kept in a static, so all benchmarks of the process
// share it. If it cannot be made, the files go directly into /tmp.
std::string Mappe() {
  static const std::string mappe = [] {
    // mkdtemp writes the final name over the X characters, so this must be an array that can be
    // changed, not a pointer to a literal.
    char skabelon[] = "/tmp/quarel-bench-acct-XXXXXX";
    const char* m = ::mkdtemp(skabelon);
    return std::string(m != nullptr ? m : "/tmp");
  }();
  return mappe;
}


// Each of the 600 rounds adds five items, which gives the 3,000; the trade inside each share is
// not counted. The texts hold Danish letters and an ampersand, and some amounts have decimals, so
// the export also meets text that XML must escape and figures that are not whole.
std::unique_ptr<a::TRKundeObj> StorKunde() {
  auto k = std::make_unique<a::TRKundeObj>();
  k->KundeNavn = "Jens Ærø";
  for (int i = 0; i < 600; ++i) {
    auto l = std::make_unique<a::TLonIndkObj>();
    l->Tekst = "Firma " + std::to_string(i) + " A/S & Co";
    l->SkNr = 202;
    l->Indkomst[1] = 300000.5 + i;
    l->ASkat[1] = 100000;
    // Even rounds go to person 1 and odd ones to person 2, 300 salary lines each.
    a::TilfoejPost(*k->GetPerson(1 + i % 2).LonIndkList, std::move(l));

    auto b = std::make_unique<a::TBankMlmObj>();
    b->Tekst = "Konto " + std::to_string(i);
    b->RegNr = 9570;
    b->KontoNr = std::to_string(1000000000 + i);
    b->Formue[1] = 50000.25;
    b->RenteSpecBool = 1;
    b->BankRntObj->Indtaegt[1] = 125;
    a::TilfoejPost(*k->BankMlmListe, std::move(b));

    auto e = std::make_unique<a::TEjendomObj>();
    e->Tekst = "Villa " + std::to_string(i);
    e->Vurdering[1] = 2000000.5;
    a::TilfoejPost(*k->EjendomsListe, std::move(e));

    auto p = std::make_unique<a::TPrioritetObj>();
    p->Tekst = "Lån " + std::to_string(i);
    p->Formue[1] = 1500000;
    a::TilfoejPost(*k->PrioritetsListe, std::move(p));

    auto s = std::make_unique<a::TAktieObj>();
    s->Tekst = "Aktie " + std::to_string(i);
    auto h = std::make_unique<a::TVAktieTilAfgObj>();
    h->Nominel = 10;
    // The trade must go in before the share is moved into the customer's list, because s is empty
    // after that move.
    a::TilfoejPost(*s->TilAfgListe, std::move(h));
    a::TilfoejPost(*k->AktieListe, std::move(s));
  }
  return k;
}

void BM_XmlEksport3000Poster(benchmark::State& state) {
  const auto kunde = StorKunde();
  const std::string fil = Mappe() + "/eksport.xml";
  std::size_t linjer = 0;
  for (auto _ : state) {
    // The result of the last round is removed first, so every round creates the file anew. The
    // removal is part of the measured time.
    fs::remove(fil);
    std::string aarsag;
    if (!a::xml::EksporterXml(*kunde, fil, &aarsag)) state.SkipWithError(aarsag.c_str());
  }
  // Builds the document once more after the timed loop, just to count its lines. The byte count
  // comes from the file that the last round left.
  a::xml::Linjer l;
  a::xml::SkrivKundeSomXml(l, *kunde);
  linjer = l.size();
  state.counters["linjer"] = static_cast<double>(linjer);
  state.counters["bytes"] = static_cast<double>(fs::file_size(fil));
}
// Wall-clock time is used because processor time alone would leave out waiting for the disk. The
// benchmark in memory below does without it, and comparing the two shows what writing the file
// costs.
BENCHMARK(BM_XmlEksport3000Poster)->Unit(benchmark::kMillisecond)->UseRealTime();

// The document alone, in memory.
void BM_XmlDokument3000Poster(benchmark::State& state) {
  const auto kunde = StorKunde();
  for (auto _ : state) {
    a::xml::Linjer l;
    a::xml::SkrivKundeSomXml(l, *kunde);
    benchmark::DoNotOptimize(l.data());
  }
}
BENCHMARK(BM_XmlDokument3000Poster)->Unit(benchmark::kMillisecond);

std::string R75Resultat1000() {
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R75Import>\n";
  // Each round adds one employer and one account with five fields each: 100 * 2 * 5 = 1,000
  // fields.
  for (int s = 0; s < 100; ++s) {
    // Field 202 comes three times, told apart by its tag: none, Askat and AM. Field 203 has a
    // decimal comma where the first amount has a point, so both forms are read. Field 9999 is not
    // in the field list that the import benchmark writes.
    x += "<Sekvens gruppe=\"35\"><SekvensIdentifikation><Identifikationer><Identifikation kvalifikator=\"ABG\">"
         "<Navn>Firma " +
         std::to_string(s) + "</Navn><Identifikator>" + std::to_string(10000000 + s) +
         "</Identifikator></Identifikation></Identifikationer></SekvensIdentifikation><Felter>"
         "<Felt navn=\"202\"><Beloeb beloeb=\"300000.00\"/></Felt>"
         "<Felt navn=\"202\"><Beloeb beloeb=\"100000\" tag=\"Askat\"/></Felt>"
         "<Felt navn=\"202\"><Beloeb beloeb=\"24000\" tag=\"AM\"/></Felt>"
         "<Felt navn=\"203\"><Beloeb beloeb=\"1000,50\"/></Felt>"
         "<Felt navn=\"9999\"><Beloeb beloeb=\"5\"/></Felt></Felter></Sekvens>\n";
    // The account number changes with s, so the file names 100 different accounts. The qualifier
    // tells the Bank fields apart, and the field Ukendt is missing from the field list.
    x += "<Konto gruppe=\"45\"><SekvensIdentifikation><Referencer><Reference kvalifikator=\"RES\" tekst=\"9570\"/>"
         "<Reference kvalifikator=\"KTD\" tekst=\"" +
         std::to_string(1000000000 + s) +
         "\"/></Referencer></SekvensIdentifikation><Felter>"
         "<Felt navn=\"Bank\"><Beloeb kvalifikator=\"INS\" beloeb=\"50000\"/></Felt>"
         "<Felt navn=\"Bank\"><Beloeb kvalifikator=\"RIT\" beloeb=\"125\"/></Felt>"
         "<Felt navn=\"Bank\"><Beloeb kvalifikator=\"RUG\" beloeb=\"-3\"/></Felt>"
         "<Felt navn=\"Bank\"><Beloeb kvalifikator=\"XXX\" beloeb=\"1\"/></Felt>"
         "<Felt navn=\"Ukendt\"><Beloeb beloeb=\"1\"/></Felt></Felter></Konto>\n";
  }
  return x + "</R75Import>\n";
}

void BM_R75Import1000Felter(benchmark::State& state) {
  // Declared before the importer and so destroyed after it; anything the import asks or reports
  // goes to this object instead of a user.
  quarel::platform::ScriptedUserInteraction ui;
  quarel::platform::ScopedUserInteraction scope(ui);
  const std::string program = Mappe() + "/program";
  fs::create_directories(program + "/Indstillinger");
  // Each stream is a temporary that closes its file at the end of the statement, so the settings
  // are complete on disk before the importer reads them. The mapping is left empty, while the
  // field list names 202, 203 and Bank.
  std::ofstream(program + "/Indstillinger/R75PRMapping.xml") << "<R75Mappings/>";
  std::ofstream(program + "/Indstillinger/R75PRFelter.xml")
      << "<R75Felter><G shortName=\"PIIND\"><F id=\"202\"/><F id=\"203\"/></G>"
         "<G shortName=\"BANK\"><F id=\"Bank\"/></G></R75Felter>";
  const std::string fil = Mappe() + "/Result.xml";
  std::ofstream(fil) << R75Resultat1000();
  // The importer works on the context and the context on the customer, so the three must be
  // declared in this order.
  a::TRKundeObj kunde;
  a::TAcctContext k(kunde);
  a::r75::TR75Importer imp(k);
  imp.SetProgramFolder(program);
  // The customer is not reset between rounds. The first round imports into an empty one, and each
  // later round finds what the one before put there.
  for (auto _ : state)
    if (!imp.ImporterFil(1, fil)) state.SkipWithError("not imported");
  // A fixed number that is not measured, so it must follow any change to R75Resultat1000.
  state.counters["felter"] = 1'000;
  // One entry is taken off the count as not being an imported account. The file names 100
  // accounts, so a figure that grows with the number of rounds would mean that accounts were added
  // again instead of being found.
  state.counters["konti"] = static_cast<double>(kunde.BankMlmListe->Count() - 1);
}
BENCHMARK(BM_R75Import1000Felter)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
