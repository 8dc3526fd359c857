/*
 * Runs the shared printer cases on the fixed-metric system and adds tests that change that system
 * directly: its list, its default and its refusal of jobs. A local TFixedMetricPrinting supplies
 * the system, and its fields play the part of the computer's printer setup. The tests act through
 * KWPrinter() and then read the jobs that the system has recorded. Where the list matters, it is
 * set before the printer object is first asked, because the object keeps what it has read.
 */
#include <gtest/gtest.h>

#include "platform/user_interaction.h"
#include "print/fixed_metric_device.h"
#include "printer_layer_cases.h"
#include "support/temp_dir.h"

namespace quarel::print::testing {
namespace {

struct FixedPrinters {
  static std::unique_ptr<TPrinterSystem> Make() { return std::make_unique<TFixedMetricPrinterSystem>(); }
  // Nothing to choose: the fixed system's default printer takes a job without an output file.
  static void PrepareJob(TKWPrinter&, const std::string&) {}
};

INSTANTIATE_TYPED_TEST_SUITE_P(Fixed, PrinterLayerTest, FixedPrinters);

// A job of the pages "A" and "B" on the fixed printer; the dump of what came out.
std::string TwoPageJob(TFixedMetricPrinterSystem& system) {
  // The dump ends each line with a line feed and puts a form feed between pages, so a single copy
  // reads "A\n\fB\n". The job must be ended before the dump is taken, since a job counts only once
  // it is finished.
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
  // Index 0 was found through the old default. Opening the choice again must drop that answer, so
  // the new default leads to index 1.
  p.SetPrinterIndex(-1);
  printing.System().DefaultPrinter = "Anden";
  EXPECT_EQ(p.GetPrinterIndex(), 1);
}

// The print dialog reads the list again when it opens: a queue added while the program runs is offered,
// and the printer chosen before stays the choice, also when the system no longer lists it, so that
// printing on it fails rather than going to another printer.
TEST(FixedPrinters, TheListReadAgainOffersANewPrinterAndKeepsTheChoice) {
  TFixedMetricPrinting printing;
  printing.System().Printers = {{"Første", "", ""}, {"Anden", "", ""}};
  printing.System().DefaultPrinter = "Første";
  TKWPrinter& p = KWPrinter();
  p.SetPrinter("Anden", "", "", std::nullopt);
  // Put in front on purpose: "Anden" moves from index 1 to 2, so a choice kept as a bare index
  // would now point to "Første".
  printing.System().Printers.insert(printing.System().Printers.begin(), {"Ny", "", ""});
  EXPECT_EQ(p.GetPrinters().size(), 2u) << "the list is read once until it is read again";
  p.RefreshPrinters();
  ASSERT_EQ(p.GetPrinters().size(), 3u);
  EXPECT_EQ(p.GetPrinters()[0].Printer.Device, "Ny");
  EXPECT_EQ(p.GetPrinters()[static_cast<std::size_t>(p.GetPrinterIndex())].Printer.Device, "Anden");
  printing.System().Printers = {{"Ny", "", ""}};
  p.RefreshPrinters();
  // The system lists one printer, but the chosen one is added behind it, which makes two. The
  // choice stays visible, and starting a job on it is refused.
  ASSERT_EQ(p.GetPrinters().size(), 2u);
  EXPECT_EQ(p.GetPrinters()[static_cast<std::size_t>(p.GetPrinterIndex())].Printer.Device, "Anden");
  EXPECT_EQ(PrinterError([] { KWPrinter().BeginDoc(); }), kMsgInvalidPrinter);
  EXPECT_TRUE(printing.System().Jobs.empty());
}

// A job replaces an existing output file only with the user's agreement, which holds for the file as it
// was then: the print dialog's agreement (it asks itself) until a job has written the file again.
TEST(FixedPrinters, AnExistingOutputFileIsReplacedOnlyWhenTheUserAgreesToItAsItIs) {
  TFixedMetricPrinting printing;
  platform::ScriptedUserInteraction ui;
  const platform::ScopedUserInteraction scope(ui);
  quarel::testing::TempDir mappe;
  const std::string fil = mappe.file("ud.pdf");
  TKWPrinter& p = KWPrinter();
  EXPECT_TRUE(p.MayWriteOutputFile()) << "no file";
  p.SetOutputFile(fil);
  EXPECT_TRUE(p.MayWriteOutputFile()) << "a new file";
  EXPECT_TRUE(ui.shown.empty());
  quarel::testing::writeFileBytes(fil, "en udskrift");
  // An answer is queued just before the call that should ask. The calls without one are those
  // expected to go through unasked, and the count of questions confirms it.
  ui.queueAnswer(platform::Answer::No);
  EXPECT_FALSE(p.MayWriteOutputFile());
  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_TRUE(p.MayWriteOutputFile());
  EXPECT_TRUE(p.MayWriteOutputFile()) << "agreed to the file as it is";
  EXPECT_EQ(ui.shown.size(), 2u);
  // The second argument says that the user has already agreed to this file, so the count of
  // questions stays at 2.
  p.SetOutputFile(fil, true);
  EXPECT_TRUE(p.MayWriteOutputFile()) << "the print dialog has asked";
  EXPECT_EQ(ui.shown.size(), 2u);
  // Writing the file again ends the agreement, even though the name is the same. The new content
  // also differs in length from the old.
  quarel::testing::writeFileBytes(fil, "den næste udskrift");
  ui.queueAnswer(platform::Answer::No);
  EXPECT_FALSE(p.MayWriteOutputFile()) << "written again since";
  ASSERT_EQ(ui.shown.size(), 3u);
  EXPECT_TRUE(ui.shown[2].question);
  EXPECT_EQ(ui.shown[2].text, fil + " findes allerede.\nVil du overskrive den?");
}

// Both the list and the default are emptied. Measuring a text fails with the same message as
// asking for the index, because the canvas needs a printer too.
TEST(FixedPrinters, WithoutPrintersThereIsNoDefaultPrinter) {
  TFixedMetricPrinting printing;
  printing.System().Printers.clear();
  printing.System().DefaultPrinter.clear();
  EXPECT_EQ(PrinterError([] { KWPrinter().GetPrinterIndex(); }), kMsgNoDefault);
  EXPECT_EQ(PrinterError([] { KWPrinter().GetCanvas().TextWidth("x"); }), kMsgNoDefault);
}

TEST(FixedPrinters, APrinterOnSeveralPortsIsListedOncePerPort) {
  TFixedMetricPrinting printing;
  // The port field is split at the comma and the blank after it is dropped, so the second entry
  // has the port "COM2:" without a leading space.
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
  // Two copies of two pages make four pages in both cases: A A B B when not collated, A B A B when
  // collated. Eight pages would mean that the copies were applied twice.
  for (const Case c : {Case{false, "A\n\fA\n\fB\n\fB\n"}, Case{true, "A\n\fB\n\fA\n\fB\n"}}) {
    // Made anew in each round, so the copies set in the first do not carry over to the second.
    TFixedMetricPrinting printing;
    TKWPrinter& p = KWPrinter();
    std::string device, driver, port;
    std::optional<TDeviceMode> mode;
    p.GetPrinter(device, driver, port, mode);
    mode->Copies = 2;
    mode->Collate = c.collate;
    // GetPrinter fills local variables, so a change to the mode takes effect only when it is
    // handed back here.
    p.SetPrinter(device, driver, port, mode);
    EXPECT_EQ(p.GetCopies(), 2);
    EXPECT_EQ(TwoPageJob(printing.System()), c.pages) << "collate " << c.collate;
  }
}

// The refusal must come before the printing state is kept; otherwise the job started afterwards
// would be turned away as a second one.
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

// Abort ends the printing state as EndDoc does, but the page already begun is thrown away and no
// job is recorded.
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
