// Two commands of the tax module's main window on the offscreen platform, for a married couple whose
// customer file holds 600 specification lines: "&G&enberegn underspec." (the whole-year values of every
// field recomputed in the file, the customer saved), and "&Beregn skat" with the four result windows open
// (each refreshed from the calculation).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "customer_data/linje_lister.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/system_opsaetning.h"
#include "shell_miljoe.h"
#include "tax_shell/qt/dialoger.h"
#include "tax_shell/qt/main_form.h"

namespace {

namespace cd = quarel::customer_data;
namespace ts = quarel::tax_shell;

// 60 lines for each of 5 fields and 2 persons give the 600 lines of the customer file.
constexpr int kLinjerPrFelt = 60;
constexpr const char* kFelter[] = {"0200", "0201", "0202", "0206", "0207"};

// The test fixture used as a plain object: TestBody is overridden because it is pure virtual in
// the test framework, and Op and Ned call SetUp and TearDown by hand. Each Op needs its Ned.
class Miljoe : public ts::testutil::ShellMiljoe {
 public:
  void TestBody() override {}
  std::unique_ptr<ts::TMainForm> Op() {
    SetUp();
    std::filesystem::create_directories(folders.program());
    std::filesystem::copy_file(std::string(QUAREL_RUNTIME_DIR) + "/QuarelRada2014.kto",
                               folders.program() + "/QuarelRada2014.kto");
    cd::StamdataRecType sd = Enlig();
    sd.SetCivilSt(1);
    sd.SetNavn(2, "Hanne Ærø");
    sd.SetCprNr(2, sd.CprNr(1) + 1);
    const std::string fil = Data() + "/12345.4D1";
    SkrivKundefil(fil, sd, [](cd::TPrvdSkatKundeObj& skat) {
      for (const char* kode : kFelter)
        for (int p = 1; p <= 2; ++p) {
          auto* felt = skat.KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>(kode);
          for (int i = 0; i < kLinjerPrFelt; ++i) {
            auto linje = std::make_unique<cd::TSSpcLineObj>();
            linje->SetTekst("Linje " + std::to_string(i));
            // Amounts run from 1,000 to 1,059, so one field of one person sums to 60 x 1,000 +
            // 1,770 = 61,770.
            linje->Beloeb[2] = 1000.0 + i;
            felt->GetSpcFelt(p, 1).AddLine(std::move(linje));
          }
        }
    });
    // The tax-kind question of the first opening is answered with its default.
    QTimer vagt;
    // A modal dialog runs its own event loop, which would hold up the code below, but timers still
    // fire inside it. Every 50 ms this looks for the question and rejects it. The timer is local,
    // so it stops when Op returns.
    vagt.callOnTimeout([] {
      if (auto* d = qobject_cast<ts::TfSkatType*>(QApplication::activeModalWidget())) d->reject();
    });
    vagt.start(50);
    auto vindue = std::make_unique<ts::TMainForm>(std::vector<std::string>{"QuarelRada2014", "/K=" + fil, "/W=4", "/O=ABC"});
    cd::KontrollerDataSti(true);
    vindue->resize(1200, 800);
    vindue->show();
    QElapsedTimer ur;
    ur.start();
    // Opening finishes through the event loop, so events are pumped until the customer is open and
    // has no unsaved changes. After 20 seconds the window is returned regardless, and FKundeAaben
    // tells whether it succeeded.
    while (!(vindue->Model().FKundeAaben && !vindue->Model().FIkkeGemt) && ur.elapsed() < 20'000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    return vindue;
  }
  // Takes over the window so that it is destroyed before TearDown dismantles the surroundings it
  // was built on. The modified mark is cleared before FormClose, so the close starts with no
  // changes marked as unsaved.
  void Ned(std::unique_ptr<ts::TMainForm> vindue) {
    vindue->LukAlleInputVinduer();
    vindue->Model().SetModified(false);
    vindue->Model().FormClose();
    vindue.reset();
    TearDown();
  }
};

void BM_GenberegnUnderspec(benchmark::State& state) {
  Miljoe m;
  auto vindue = m.Op();
  // After SkipWithError the timing loop runs no iterations, but the function continues, so Ned
  // still cleans up.
  if (!vindue->Model().FKundeAaben) state.SkipWithError("the customer did not open");
  for (auto _ : state) vindue->mReorgUnderClick();
  m.Ned(std::move(vindue));
}
BENCHMARK(BM_GenberegnUnderspec)->Unit(benchmark::kMillisecond);

void BM_BeregnSkatMedFireResultatvinduer(benchmark::State& state) {
  Miljoe m;
  auto vindue = m.Op();
  for (int art = 0; art < 4; ++art)
    if (vindue->mResultatVindueClick(static_cast<quarel::tax_forms::ResultatVindueArt>(art)) == nullptr)
      state.SkipWithError("a result window did not open");
  // Handles the events left from opening the windows, so they do not count in the first iteration.
  QApplication::processEvents();
  for (auto _ : state) {
    // Updates that the command leaves in the event queue are handled inside the loop and so belong
    // to the measured time.
    vindue->mBeregnClick();
    QApplication::processEvents();
  }
  m.Ned(std::move(vindue));
}
BENCHMARK(BM_BeregnSkatMedFireResultatvinduer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // Set before any benchmark creates a main window; it is static and so applies to them all.
  ts::TMainForm::SaetUdenBruger(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
