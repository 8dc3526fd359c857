#include <gtest/gtest.h>

#include "print/fixed_metric_device.h"
#include "printer_layer_cases.h"

namespace quarel::print::testing {
namespace {

struct FixedPrinters {
  static std::unique_ptr<TPrinterSystem> Make() { return std::make_unique<TFixedMetricPrinterSystem>(); }
  static void PrepareJob(TKWPrinter&, const std::string&) {}
};

INSTANTIATE_TYPED_TEST_SUITE_P(Fixed, PrinterLayerTest, FixedPrinters);

// A job of the pages "A" and "B" on the fixed printer; the dump of what came out.
std::string TwoPageJob(TFixedMetricPrinterSystem& system) {
  TKWPrinter& p = KWPrinter();
  p.BeginDoc();
  p.GetCanvas().TextOut(0, 0, "A");
  p.NewPage();
  p.GetCanvas().TextOut(0, 0, "B");
  p.EndDoc();
  return system.LastJobText();
}

TEST(FixedPrinters, TheDefaultIsLookedUpAnewAfterTheChoiceWasLeftOpen) {
  TFixedMetricPrinting printing;
  printing.System().Printers = {{"Første", "", ""}, {"Anden", "", ""}};
  printing.System().DefaultPrinter = "Første";
  TKWPrinter& p = KWPrinter();
  EXPECT_EQ(p.GetPrinterIndex(), 0);
  p.SetPrinterIndex(-1);
  printing.System().DefaultPrinter = "Anden";
  EXPECT_EQ(p.GetPrinterIndex(), 1);
}

TEST(FixedPrinters, WithoutPrintersThereIsNoDefaultPrinter) {
  TFixedMetricPrinting printing;
  printing.System().Printers.clear();
  printing.System().DefaultPrinter.clear();
  EXPECT_EQ(PrinterError([] { KWPrinter().GetPrinterIndex(); }), kMsgNoDefault);
  EXPECT_EQ(PrinterError([] { KWPrinter().GetCanvas().TextWidth("x"); }), kMsgNoDefault);
}

TEST(FixedPrinters, APrinterOnSeveralPortsIsListedOncePerPort) {
  TFixedMetricPrinting printing;
  printing.System().Printers = {{"Laser", "drv", "LPT1:, COM2:"}};
  const auto& list = KWPrinter().GetPrinters();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].DisplayName, "Laser på LPT1:");
  EXPECT_EQ(list[1].DisplayName, "Laser på COM2:");
  EXPECT_EQ(list[1].Printer.Port, "COM2:");
}

TEST(FixedPrinters, CopiesOfTheDeviceModeRepeatThePagesOnce) {
  struct Case {
    bool collate;
    const char* pages;
  };
  for (const Case c : {Case{false, "A\n\fA\n\fB\n\fB\n"}, Case{true, "A\n\fB\n\fA\n\fB\n"}}) {
    TFixedMetricPrinting printing;
    TKWPrinter& p = KWPrinter();
    std::string device, driver, port;
    std::optional<TDeviceMode> mode;
    p.GetPrinter(device, driver, port, mode);
    mode->Copies = 2;
    mode->Collate = c.collate;
    p.SetPrinter(device, driver, port, mode);
    EXPECT_EQ(p.GetCopies(), 2);
    EXPECT_EQ(TwoPageJob(printing.System()), c.pages) << "collate " << c.collate;
  }
}

TEST(FixedPrinters, AJobThatCannotStartRaisesAndLeavesNoPrintingState) {
  TFixedMetricPrinting printing;
  printing.System().RefuseJobs = true;
  EXPECT_EQ(PrinterError([] { KWPrinter().BeginDoc(); }), kMsgInvalidPrinter);
  EXPECT_FALSE(KWPrinter().Printing());
  EXPECT_TRUE(printing.System().Jobs.empty());
  printing.System().RefuseJobs = false;
  EXPECT_EQ(TwoPageJob(printing.System()), "A\n\fB\n");
  EXPECT_EQ(printing.System().LastJobPages(), (std::vector<std::vector<std::string>>{{"A"}, {"B"}}));
}

TEST(FixedPrinters, AnAbortedJobPutsNothingOut) {
  TFixedMetricPrinting printing;
  TKWPrinter& p = KWPrinter();
  p.BeginDoc();
  p.GetCanvas().TextOut(0, 0, "halvt");
  p.Abort();
  EXPECT_FALSE(p.Printing());
  EXPECT_TRUE(printing.System().Jobs.empty());
}

}  // namespace
}  // namespace quarel::print::testing
