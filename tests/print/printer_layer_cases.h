/*
 * Drives the global KWPrinter() through choosing a printer, running jobs and turning the page,
 * without naming a concrete system. The fixture installs a new system in the engine context before
 * a test and takes it out afterwards, and the cases reach it only through the context and the
 * printer object. Refusals are checked by comparing the text from PrinterError with the expected
 * message. A file that includes this header instantiates the suite with its own system type.
 */
#pragma once
// What the printer object does on every printer system: these cases run on the fixed-metric printers
// (print_tests) and on the Qt printers (print_qt_tests). A system type S gives Make() (a new system) and
// PrepareJob(printer, folder) (chooses a printer a test job can go to, with its output file).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "print/engine_context.h"
#include "print/kw_printer.h"
#include "support/temp_dir.h"

namespace quarel::print::testing {

// The message of the EPrinter that call raises; empty when it raises none.
inline std::string PrinterError(const std::function<void()>& call) {
  // Only EPrinter is caught; another exception passes through and fails the test that made the
  // call.
  try {
    call();
  } catch (const EPrinter& e) {
    return e.what();
  }
  return {};
}

// The printer object and the engine context are shared by the whole program, so state left by one
// test would reach the next. Both are therefore reset on the way in and on the way out.
template <class S>
class PrinterLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineContext().Reset();
    EngineContext().InstallPrinterSystem(S::Make());
  }
  void TearDown() override {
    EngineContext().Reset();
    EngineContext().InstallPrinterSystem(nullptr);
  }
  // Takes the first match, so a device listed once per port gives the lowest of its indices; -1
  // when the device is not listed.
  std::int32_t IndexOf(const std::string& device) {
    const auto& list = KWPrinter().GetPrinters();
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].Printer.Device == device) return static_cast<std::int32_t>(i);
    return -1;
  }
  quarel::testing::TempDir dir_;
};

TYPED_TEST_SUITE_P(PrinterLayerTest);

TYPED_TEST_P(PrinterLayerTest, AnUnchosenPrinterIsLookedUpAsTheDefault) {
  TKWPrinter& p = KWPrinter();
  // The call needs this-> because the base class depends on the type parameter, and a plain name
  // would not be looked up there.
  const std::int32_t defaultIndex = this->IndexOf(EngineContext().PrinterSystem().DefaultPrinterName());
  ASSERT_GE(defaultIndex, 0);
  // The index -1 leaves the choice open. The next question for the index or the printer then
  // resolves it to the system's default.
  p.SetPrinterIndex(-1);
  EXPECT_EQ(p.GetPrinterIndex(), defaultIndex);
  std::string device, driver, port;
  std::optional<TDeviceMode> mode;
  p.GetPrinter(device, driver, port, mode);
  EXPECT_EQ(device, EngineContext().PrinterSystem().DefaultPrinterName());
  EXPECT_TRUE(mode.has_value());
}

TYPED_TEST_P(PrinterLayerTest, ChangesDuringAJobAndPagesOutsideOneAreRefused) {
  TKWPrinter& p = KWPrinter();
  TypeParam::PrepareJob(p, this->dir_.path());
  p.BeginDoc();
  EXPECT_EQ(PrinterError([&] { p.SetOrientation(TPrinterOrientation::poLandscape); }), kMsgPrinting);
  EXPECT_EQ(PrinterError([&] { p.SetCopies(2); }), kMsgPrinting);
  EXPECT_EQ(PrinterError([&] { p.SetPrinterIndex(0); }), kMsgPrinting);
  // The refused second start must not harm the running job: the text and EndDoc below still work
  // on the first one.
  EXPECT_EQ(PrinterError([&] { p.BeginDoc(); }), kMsgPrinting);
  p.GetCanvas().TextOut(100, 100, "Side 1");
  p.EndDoc();
  EXPECT_FALSE(p.Printing());
  EXPECT_EQ(PrinterError([&] { p.NewPage(); }), kMsgNotPrinting);
  EXPECT_EQ(PrinterError([&] { p.EndDoc(); }), kMsgNotPrinting);
  EXPECT_EQ(PrinterError([&] { p.GetCanvas().TextOut(0, 0, "x"); }), kMsgNotPrinting);
  // Measuring needs no job.
  EXPECT_GT(p.GetCanvas().TextWidth("x"), 0);
}

// A name the system does not know is taken as a choice and fails later, when it is used. The new
// entry goes last, so its index equals the former size: after three printers it is number 3.
TYPED_TEST_P(PrinterLayerTest, AnUnknownDeviceIsAppendedWithItsPortAndCannotPrint) {
  TKWPrinter& p = KWPrinter();
  const std::size_t before = p.GetPrinters().size();
  p.SetPrinter("Ukendt", "", "LPT1:", std::nullopt);
  ASSERT_EQ(p.GetPrinters().size(), before + 1);
  EXPECT_EQ(p.GetPrinters().back().DisplayName, "Ukendt på LPT1:");
  EXPECT_EQ(p.GetPrinterIndex(), static_cast<std::int32_t>(before));
  EXPECT_EQ(PrinterError([&] { p.GetHandle(); }), kMsgInvalidPrinter);
  EXPECT_EQ(PrinterError([&] { p.GetOrientation(); }), kMsgNotSupported);
}

TYPED_TEST_P(PrinterLayerTest, TheOrientationTurnsThePrintableArea) {
  TKWPrinter& p = KWPrinter();
  TypeParam::PrepareJob(p, this->dir_.path());
  // Set explicitly, since the printer's own starting orientation may differ from one system to
  // another.
  p.SetOrientation(TPrinterOrientation::poPortrait);
  const std::int32_t width = p.GetPageWidth(), height = p.GetPageHeight();
  EXPECT_LT(width, height);
  p.SetOrientation(TPrinterOrientation::poLandscape);
  EXPECT_EQ(p.GetOrientation(), TPrinterOrientation::poLandscape);
  EXPECT_EQ(p.GetPageWidth(), height);
  EXPECT_EQ(p.GetPageHeight(), width);
}

// BeginDocNoSpool sets the printing state without opening a job, so a document can be laid out and
// measured with the same calls as a real print. NewPage is accepted here, although it is refused
// when nothing is printing.
TYPED_TEST_P(PrinterLayerTest, ThePrintingStateWithoutAJobMeasuresAndDrawsNothing) {
  TKWPrinter& p = KWPrinter();
  TypeParam::PrepareJob(p, this->dir_.path());
  p.BeginDocNoSpool();
  EXPECT_TRUE(p.Printing());
  EXPECT_GT(p.GetCanvas().TextWidth("Skat"), 0);
  p.GetCanvas().TextOut(0, 0, "ingen side");
  p.NewPage();
  p.EndDocNoSpool();
  EXPECT_FALSE(p.Printing());
  // A real job can follow.
  p.BeginDoc();
  p.EndDoc();
}

// A new case must be added to this list as well; googletest stops the program when a case of the
// suite is defined but not registered.
REGISTER_TYPED_TEST_SUITE_P(PrinterLayerTest, AnUnchosenPrinterIsLookedUpAsTheDefault,
                            ChangesDuringAJobAndPagesOutsideOneAreRefused,
                            AnUnknownDeviceIsAppendedWithItsPortAndCannotPrint, TheOrientationTurnsThePrintableArea,
                            ThePrintingStateWithoutAJobMeasuresAndDrawsNothing);

}  // namespace quarel::print::testing
