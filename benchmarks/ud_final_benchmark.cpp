// The statement output host on a 100-page document with a footer code on every page: written as one RTF
// file and printed into the fixed-metric printer; and the conversion of an RTF text of the argument's KB into
// sections.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "accounting/statements/rtf_files.h"
#include "accounting/statements/ud_final.h"
#include "print/print_run.h"

namespace {

using namespace quarel;
using namespace quarel::accounting;

const print::THiFont kTimes{"Times New Roman", 10, 0};

// Every statement 100 pages of 40 lines; the footer's cell is a code the host fills on every page.
class Kilde : public TUdskriftKilde {
 public:
  bool ByggOpgoerelser(const TOpgValg&, bool) override { return true; }
  void PrintOpgoerelse(TOpgArt, int, bool, print::THiPrintNT& w) override {
    w.DefineSection("L", 3, 0.5, {10.0, 3.0, 3.0}, {0, 2, 2}, {kTimes}, {true, false, false}, {0}, {0}, {0}, {0});
    // 100 pages of 40 lines make 4,000 body sections. The page break also follows the last page.
    for (int side = 0; side < 100; ++side) {
      for (int i = 0; i < 40; ++i)
        w.AddSection(print::kPlaceBody, "L", {"Linie " + std::to_string(i), "1.234", "5.678"});
      w.NewPage();
    }
  }
  bool HarNoter() override { return false; }
  void PrintNoter(int, print::THiPrintNT&) override {}
  std::vector<std::string> VirkUdskriftNavne() override { return {}; }
  void PrintVirkUdskrift(const std::string&, int, print::THiPrintNT&) override {}
  void FyldTekstKoder(int, print::TKodeParser&) override {}
  // The guard defines "Fod" once per writer, so a repeated call does not define it again, but each
  // call adds a footer section.
  void OpsaetSidehovedFod(print::THiPrintNT& w) override {
    if (w.FindSectionDef("Fod") == nullptr)
      w.DefineSection("Fod", 1, 0.5, {10.0}, {0}, {kTimes}, {true}, {0}, {0}, {0}, {0});
    // The name between #C and #c is the one the user-code handler in BM_HundredPages compares
    // with.
    w.AddSection(print::kPlacePageFooter, "Fod", {"#CFOOTER1#c"});
  }
  std::vector<std::string> BrugteStile(const TOpgValg&) override { return {}; }
};

// Owns a temporary folder holding the footer file and, for the RTF case, the output. The
// destructor deletes the whole folder, so the object has to outlive every host that uses its
// paths.
struct Opsaetning {
  Opsaetning() {
    mappe = (std::filesystem::temp_directory_path() / ("udfinal-bench-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(mappe);
    print::TPrintFooterDlg fod;
    fod.FileName = mappe + "/FootPR14.dat";
    // Both cell sets are cleared before their first cell gets its text, since a later reset would
    // wipe it. The first page and the remaining pages get the same footer.
    print::TPrintDlg::ResetCells(fod.PrtCellsPageOne);
    print::TPrintDlg::ResetCells(fod.PrtCellsRemainPages);
    fod.PrtCellsPageOne[0].Text = fod.PrtCellsRemainPages[0].Text = "%Kundenavne% side %Side% af %Sider ialt%";
    fod.SaveToFile();
    o.FodFil = fod.FileName;
    // Supplies the value for the %Kundenavne% placeholder in the footer text above.
    o.StandardKoder = [] { return std::vector<customer_data::UdskriftKode>{{"Kundenavne", "Jens og Hanne Ærø"}}; };
  }
  ~Opsaetning() { std::filesystem::remove_all(mappe); }
  std::string mappe;
  TUdFinalOpsaetning o;
};

TOpgValg Indkomst() {
  TOpgValg v;
  v.Indkomst[1] = true;
  return v;
}

// Argument 0: the RTF file; 1: printed, the footer's code filled on every page.
void BM_HundredPages(benchmark::State& state) {
  Opsaetning s;
  Kilde kilde;
  for (auto _ : state) {
    // A new host per iteration, so the time of both cases includes building the 4,000 lines, not
    // just the output.
    TfUdFinal host(kilde, s.o, true);
    host.BuildDocuments(nullptr, true, Indkomst());
    if (state.range(0) == 0) {
      host.OutputFile = s.mappe + "/ud.rtf";
      benchmark::DoNotOptimize(host.Output(TfUdFinal::kRTF));
      continue;
    }
    // The printed case goes around Output, so the footer section is added here, before the pages
    // are run.
    kilde.OpsaetSidehovedFod(host.HiPrintNT);
    print::testing::TFixedRun run;
    host.HiPrintNT.ProgPrint = &run.Print;
    // The flag picks between the first page's footer and the one for the remaining pages.
    run.Print.OnGetFooter = [&](print::TProgPrint&, bool form) {
      form ? host.HiPrintNT.PrintFirstPageFooter() : host.HiPrintNT.PrintPageFooter();
    };
    run.Print.OnGetUserCode2 = [&](print::TProgPrint&, std::uint8_t, std::uint16_t side, std::uint16_t sider,
                                   std::string& kode) {
      // Page 1 passes true for the first-page argument and page 2 onwards false. A code other than
      // FOOTER1 is left as it came.
      if (kode == "FOOTER1") kode = host.HovedFodTekst(false, side <= 1, 1, side, sider, false);
    };
    benchmark::DoNotOptimize(run.Pages([&](print::TProgPrint&) { host.HiPrintNT.PrintBody(); }).size());
  }
}
BENCHMARK(BM_HundredPages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RTFTextToSections(benchmark::State& state) {
  std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}\\pard";
  // The argument is in KB: 1024 gives a target of 1,048,576 bytes, which the last paragraph may
  // overshoot by less than its own length. One ø is written as an RTF escape and the other
  // directly in the text, so the converter meets both forms.
  while (rtf.size() < static_cast<std::size_t>(state.range(0)) * 1024)
    rtf += "\\f0\\fs20 Opg\\'f8relse for \\b kunden\\b0  med beløb 1.234,00 kr.\\tab i alt\\par\r\n";
  // Closes the group opened at the start of the text. The text is built once, outside the timed
  // loop.
  rtf += "}";
  for (auto _ : state) benchmark::DoNotOptimize(RTFTextToSections(rtf)->BodySections.size());
}
BENCHMARK(BM_RTFTextToSections)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
