// The print component's runs and the preview's logic, on the fixed-metric printer and a recording
// screen canvas of 800 x 600 pixels.
#include <gtest/gtest.h>

#include <set>

#include "platform/user_interaction.h"
#include "print/preview_model.h"
#include "print/print_run.h"
#include "print/prt_glo.h"
#include "support/temp_dir.h"

namespace quarel::print::testing {
namespace {

// The preview window of the tests: paints at once on the recording canvas.
class TTestWindow : public TPreviewWindow {
 public:
  // Keeps a reference to the canvas, so the canvas must outlive the window. In Execute it does:
  // the canvas belongs to the viewer and the window is a local.
  explicit TTestWindow(TFixedMetricCanvas& canvas) : canvas_(canvas) {}

  // Set after construction, because the model's constructor already takes the window. RepaintPage
  // dereferences it, so no repaint may come before it is set.
  TPreviewModel* Model = nullptr;
  bool Closed = false;
  TDevPoint Box{800, 600};
  TDevPoint Size{0, 0};
  TDevPoint Pos{0, 0};

  // Paints synchronously, so a test can look at the recording right after a model call. Once
  // ClosePreview has run, repaint requests do nothing.
  void RepaintPage() override {
    if (!Closed) Model->Paint();
  }
  void ClosePreview() override { Closed = true; }
  void SetAutoScroll(bool) override {}
  TDevPoint ScrollBoxSize() const override { return Box; }
  TDevPoint PaintBoxSize() const override { return Size; }
  // Moves the canvas's clip rectangle along with the size, so a page zoomed beyond 800 x 600 is
  // clipped at the enlarged box and not at the first one. It does not repaint.
  void ResizePaintBox(std::int32_t width, std::int32_t height) override {
    Size = {width, height};
    canvas_.SetDeviceClipRect({0, 0, width, height});
  }
  TDevPoint ScrollPos() const override { return Pos; }
  void SetScrollPos(std::int32_t x, std::int32_t y) override { Pos = {x, y}; }
  void StateChanged() override {}

 private:
  TFixedMetricCanvas& canvas_;
};

// A preview component whose window the test drives through a script.
class TTestViewer : public TViewPrint0 {
 public:
  // A member of the viewer and not of the window, so what was drawn can still be read after
  // Execute has returned.
  TFixedMetricCanvas Canvas{FixedScreenCaps(800, 600)};
  std::function<void(TPreviewModel&, TTestWindow&)> Script;

  // The order matters: the box gets its size before the model is made, and Model and window_ are
  // set before the first paint, since painting goes through Model and PaintBoxRect reads window_.
  // The whole preview runs inside this call, and the model's result becomes the answer of Preview.
  std::uint8_t Execute() override {
    TTestWindow window(Canvas);
    window.ResizePaintBox(window.Box.X, window.Box.Y);
    TPreviewModel model(*Owner, window, ReturnOnPrint, false, "");
    window.Model = &model;
    window_ = &window;
    window.RepaintPage();
    // The first paint can already close the window, as when building the document fails; the
    // script then has no open preview to work on and is skipped.
    if (!window.Closed && Script) Script(model, window);
    window_ = nullptr;
    return model.Result();
  }
  TPrintCanvas* PaintBoxCanvas() override { return &Canvas; }
  // Follows the window's current size while Execute runs, so a zoomed page gets the larger
  // rectangle. Without a window it answers the 800 x 600 of the screen.
  TDevRect PaintBoxRect() const override {
    return window_ != nullptr ? TDevRect{0, 0, window_->Size.X, window_->Size.Y} : TDevRect{0, 0, 800, 600};
  }

 private:
  // Borrowed from the local window of Execute, which resets it before returning.
  TTestWindow* window_ = nullptr;
};

// Connects a print component to the scripted viewer. The default document has pages_ pages, with
// the text "Side 1" on the first, "Side 2" on the second and so on, and builds_ counts how often
// it was built. Both are read through this when the document is built, so a test may set pages_
// after construction.
class PrintComponent : public ::testing::Test {
 protected:
  PrintComponent() {
    run_.Print.SetViewer(&viewer_);
    run_.Print.OnCreatePrint = [this](TProgPrint& p) {
      ++builds_;
      p.SetFontSize(10);
      for (int i = 1; i <= pages_; ++i) {
        // The break comes before a page and not after it: three pages give two breaks and no empty
        // page at the end.
        if (i > 1) p.NewPage();
        p.WriteText("Side " + std::to_string(i));
        p.NewLine();
      }
    };
  }
  // The texts drawn on the preview canvas since it was last cleared.
  std::set<std::string> Drawn() const {
    // A set drops order and repetition, so a text painted twice counts once. Tests clear the
    // recording first when they want the texts of a single repaint.
    std::set<std::string> texts;
    for (const TDrawOp& op : viewer_.Canvas.Recording())
      if (op.Op == TDrawOp::Kind::Text) texts.insert(op.Text);
    return texts;
  }

  TFixedRun run_;
  TTestViewer viewer_;
  int pages_ = 1;
  int builds_ = 0;
};

// The count of 0 shows that the missing viewer is noticed before OnCreatePrint is called.
TEST_F(PrintComponent, APreviewWithoutViewerAnswersThreeAndBuildsNothing) {
  run_.Print.SetViewer(nullptr);
  EXPECT_EQ(run_.Print.Preview(), 3);
  EXPECT_EQ(builds_, 0);
}

// The page count of 0 after the preview shows that its document has been dropped, so Print has to
// run OnCreatePrint again: one build for the screen and one for the printer make 2.
TEST_F(PrintComponent, PrintFromThePreviewBuildsTheDocumentAgainForThePrinter) {
  pages_ = 2;
  viewer_.Script = [](TPreviewModel& model, TTestWindow&) { model.PrintClicked(); };
  EXPECT_EQ(run_.Print.Preview(), 2);
  EXPECT_EQ(run_.Print.GetPageCount(), 0);
  run_.Print.Print();
  EXPECT_EQ(builds_, 2);
  EXPECT_EQ(run_.Printing.System().LastJobPages(), (std::vector<std::vector<std::string>>{{"Side 1"}, {"Side 2"}}));
}

// The viewer answers 2, the same result as a click on print, but has painted nothing. Print must
// therefore build the document itself and cannot rely on the preview having done so.
TEST_F(PrintComponent, PrintAfterAPreviewThatNeverBuiltTheDocument) {
  // A preview whose window closed before its first paint.
  class TUnbuiltViewer : public TViewPrint0 {
   public:
    std::uint8_t Execute() override { return 2; }
    TPrintCanvas* PaintBoxCanvas() override { return nullptr; }
    TDevRect PaintBoxRect() const override { return {0, 0, 800, 600}; }
  } unbuilt;
  run_.Print.SetViewer(&unbuilt);
  EXPECT_EQ(run_.Print.Preview(), 2);
  run_.Print.Print();
  EXPECT_EQ(run_.Printing.System().LastJobPages(), (std::vector<std::vector<std::string>>{{"Side 1"}}));
  // The viewer is a local of this test and dies before the fixture's component, so the component
  // must let go of the pointer here.
  run_.Print.SetViewer(nullptr);
}

// The preview's "Udskriv" prints at once: into a file that holds the last print only when the user agrees,
// and the job carries the printout's name.
TEST_F(PrintComponent, PrintFromThePreviewReplacesAnExistingFileOnlyWhenTheUserAgrees) {
  platform::ScriptedUserInteraction ui;
  const platform::ScopedUserInteraction scope(ui);
  quarel::testing::TempDir mappe;
  const std::string fil = mappe.file("udskrift.pdf");
  quarel::testing::writeFileBytes(fil, "sidste udskrift");
  KWPrinter().SetOutputFile(fil);
  run_.Print.Title = "Årsopgørelse";
  viewer_.Script = [](TPreviewModel& model, TTestWindow&) { model.PrintClicked(); };
  // The same component goes through a refusal and then an agreement, which also shows that a No
  // leaves nothing behind that stops the next print.
  for (const platform::Answer svar : {platform::Answer::No, platform::Answer::Yes}) {
    // The answer must be in the queue before the preview starts, since the question comes up while
    // the calls below run.
    ui.queueAnswer(svar);
    ASSERT_EQ(run_.Print.Preview(), 2);
    EXPECT_EQ(run_.Print.Print(), svar == platform::Answer::Yes);
  }
  // Two rounds give two questions: the No of the first round is not remembered for the second.
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_TRUE(ui.shown[0].question);
  EXPECT_EQ(ui.shown[0].text, fil + " findes allerede.\nVil du overskrive den?");
  const auto& job = run_.Printing.System().Jobs;
  ASSERT_EQ(job.size(), 1u) << "the answer No printed nothing";
  EXPECT_EQ(job[0].OutputFile, fil);
  EXPECT_EQ(job[0].Title, "Årsopgørelse");
  EXPECT_FALSE(KWPrinter().Printing());
  EXPECT_EQ(run_.Print.GetPageCount(), 0);
}

// "Udskriv" in the preview asks whether the printer is ready first; a printer that cannot start the job is told with
// its reason and passes nothing on, and the printer stays idle for the next print.
TEST_F(PrintComponent, PreviewAndPrintAsksFirstAndTellsAPrinterThatCannotPrint) {
  platform::ScriptedUserInteraction ui;
  const platform::ScopedUserInteraction scope(ui);
  viewer_.Script = [](TPreviewModel& model, TTestWindow&) { model.PrintClicked(); };
  int spurgt = 0;
  // The comma expression counts the call and then answers false, so the count of 1 below proves
  // that the question was put exactly once.
  EXPECT_FALSE(run_.Print.PreviewAndPrint([&spurgt] { return ++spurgt, false; }));
  EXPECT_EQ(spurgt, 1);
  EXPECT_TRUE(run_.Printing.System().Jobs.empty());

  run_.Printing.System().RefuseJobs = true;
  EXPECT_FALSE(run_.Print.PreviewAndPrint([] { return true; }));
  // One message in total: the printer that was not ready in the first part caused none, and the
  // refused job caused this one. Its text is the general failure, a blank line and the printer's
  // own reason.
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, std::string(kMsgPrintFailed) + "\n\n" + kMsgInvalidPrinter);
  EXPECT_FALSE(KWPrinter().Printing());

  run_.Printing.System().RefuseJobs = false;
  // Without a question to ask, the print goes straight on. It also shows that the refused job did
  // not leave the printer in its printing state.
  EXPECT_TRUE(run_.Print.PreviewAndPrint());
  EXPECT_EQ(run_.Printing.System().Jobs.size(), 1u);
}

// The build fails after it has written text, so there is a half-made document to drop. Print
// passes the exception on to its caller, whereas a preview shows it as a message.
TEST_F(PrintComponent, AFailedBuildLeavesThePrinterIdleAndTheDocumentClear) {
  run_.Print.OnCreatePrint = [](TProgPrint& p) {
    p.WriteText("halvt");
    throw EPrtError("Udskriften kunne ikke dannes");
  };
  EXPECT_THROW(run_.Print.Print(), EPrtError);
  EXPECT_FALSE(KWPrinter().Printing());
  EXPECT_TRUE(run_.Printing.System().Jobs.empty());
  EXPECT_EQ(run_.Print.GetDocument().GetPageCount(), 0);
  EXPECT_FALSE(run_.Print.IsBuilding());
  // The next print runs as if nothing had happened.
  run_.Print.OnCreatePrint = [](TProgPrint& p) { p.WriteText("hel"); };
  run_.Print.Print();
  EXPECT_EQ(run_.Printing.System().Jobs.size(), 1u);
}

TEST_F(PrintComponent, CopiesAreRepeatedByTheDocumentOnly) {
  pages_ = 3;
  run_.Print.SetCopies(2);
  // The range counts from 0: from page 1 starts at "Side 2". The end, 5, lies beyond the three
  // pages, and the print stops at "Side 3" without an error.
  run_.Print.SetPrintRange(prPageNums);
  run_.Print.SetFromPage(1);
  run_.Print.SetToPage(5);
  run_.Print.Print();
  EXPECT_EQ(run_.Printing.System().LastJobPages(),
            (std::vector<std::vector<std::string>>{{"Side 2"}, {"Side 2"}, {"Side 3"}, {"Side 3"}}));
  // The document has already put out two of each page. Were the printer's own count 2 as well, the
  // four pages would become eight.
  EXPECT_EQ(KWPrinter().GetCopies(), 1);
}

// With a single page neither paging nor the two-page view is on offer. The result 1 is that of a
// preview left without printing.
TEST_F(PrintComponent, APreviewOfOnePageHasNothingToPageThrough) {
  viewer_.Script = [](TPreviewModel& model, TTestWindow&) {
    EXPECT_FALSE(model.PrevEnabled);
    EXPECT_FALSE(model.NextEnabled);
    EXPECT_FALSE(model.TwoPagesEnabled);
    EXPECT_EQ(model.PageText, "Side 1 / 1");
  };
  EXPECT_EQ(run_.Print.Preview(), 1);
}

TEST_F(PrintComponent, TheTwoPagePreviewShowsSpreadsFromEvenPages) {
  pages_ = 5;
  viewer_.Script = [this](TPreviewModel& model, TTestWindow&) {
    // Three steps from index 0 lead to index 3, "Side 4", which is the right half of a spread.
    // Turning on two pages must therefore step back to the even index 2 and show "Side 3" and
    // "Side 4".
    for (int i = 0; i < 3; ++i) model.Next();
    EXPECT_EQ(model.PageIndex(), 3);
    viewer_.Canvas.ClearRecording();
    model.ToggleTwoPages();
    EXPECT_EQ(model.PageIndex(), 2);
    EXPECT_EQ(model.PageText, "Side 3+4 / 5");
    // The caption names the view that the button leads to, not the one shown: it offers one page
    // while two are visible.
    EXPECT_EQ(model.TwoPagesCaption, "1 side");
    EXPECT_EQ(Drawn(), (std::set<std::string>{"Side 3", "Side 4"}));
    model.Next();
    EXPECT_EQ(model.PageText, "Side 5 / 5");
    EXPECT_FALSE(model.NextEnabled);
    // The last page of an odd count stands alone; both slots are cleared.
    viewer_.Canvas.ClearRecording();
    // Used here to get a repaint without changing the page, so the recording holds exactly one
    // paint of the last spread.
    model.ScrollEnded();
    EXPECT_EQ(Drawn(), (std::set<std::string>{"Side 5"}));
    int fills = 0;
    for (const TDrawOp& op : viewer_.Canvas.Recording()) fills += op.Op == TDrawOp::Kind::FillRect;
    // One fill for each slot. Without the fill of the empty right slot, "Side 4" of the spread
    // before would stay on the screen beside "Side 5".
    EXPECT_EQ(fills, 2);
  };
  run_.Print.Preview();
}

TEST_F(PrintComponent, ZoomStepsRunFromOneToEight) {
  // Two pages are needed: with one page the two-page view is off at every step, and the checks of
  // TwoPagesEnabled below would say nothing about the zoom.
  pages_ = 2;
  viewer_.Script = [](TPreviewModel& model, TTestWindow& window) {
    EXPECT_FALSE(model.ZoomOutEnabled);
    // Six steps from 1 to 7, so the upper limit is approached from the step just below it.
    for (int step = 2; step <= 7; ++step) model.ZoomIn();
    EXPECT_EQ(model.GetZoom(), 7);
    EXPECT_TRUE(model.ZoomInEnabled);
    EXPECT_FALSE(model.TwoPagesEnabled);
    model.ZoomIn();
    EXPECT_EQ(model.GetZoom(), 8);
    EXPECT_FALSE(model.ZoomInEnabled);
    // Step 8 shows the page at seven times its size: 20 cm of a screen of 800 pixels on 212 mm.
    EXPECT_EQ(window.Size.X, 7 * static_cast<std::int32_t>(20 / 21.2 * 800));
    for (int step = 7; step >= 1; --step) model.ZoomOut();
    EXPECT_EQ(model.GetZoom(), 1);
    EXPECT_TRUE(model.TwoPagesEnabled);
    EXPECT_FALSE(model.ZoomOutEnabled);
    EXPECT_EQ(window.Size.X, 800);
  };
  run_.Print.Preview();
}

TEST_F(PrintComponent, AClickOnThePageZoomsInAroundIt) {
  viewer_.Script = [](TPreviewModel& model, TTestWindow& window) {
    // The centre of the page: the page fills the middle of the square window mapped onto 600 pixels.
    model.MouseDown(TMouseButton::Left, 400, 300);
    EXPECT_EQ(model.GetZoom(), 2);
    EXPECT_TRUE(model.Zoomed());
    // The clicked point was the middle of the page, so the middle of the enlarged box has to lie
    // in the middle of the view, and 400 is half of the view's 800 pixels.
    EXPECT_EQ(window.Pos.X, window.Size.X / 2 - 400);
    // The right button goes one step back; the place of the click, here near the corner, does not
    // matter at step 1, where the whole page is shown.
    model.MouseDown(TMouseButton::Right, 10, 10);
    EXPECT_EQ(model.GetZoom(), 1);
  };
  run_.Print.Preview();
}

// The build runs in the first paint. Its exception does not leave Preview but becomes an error
// message, the window closes, and Execute therefore skips the script. The result is the 1 of a
// preview that did not print.
TEST_F(PrintComponent, APreviewWhoseBuildFailsShowsTheErrorAndCloses) {
  platform::ScriptedUserInteraction ui;
  const platform::ScopedUserInteraction scope(ui);
  run_.Print.OnCreatePrint = [](TProgPrint&) { throw EPrtError("Kunden kunne ikke læses"); };
  bool scriptRan = false;
  viewer_.Script = [&](TPreviewModel&, TTestWindow&) { scriptRan = true; };
  EXPECT_EQ(run_.Print.Preview(), 1);
  EXPECT_FALSE(scriptRan);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Error);
  EXPECT_EQ(ui.shown[0].text, "Kunden kunne ikke læses");
  EXPECT_FALSE(KWPrinter().Printing());
}

TEST_F(PrintComponent, TableRulesAreDrawnOnlyWhileEnabled) {
  // The round with rules enabled proves that this row has lines to draw; without it, finding none
  // in the second round would prove nothing.
  for (const bool enabled : {true, false}) {
    EngineContext().RulesEnabled = enabled;
    run_.Print.OnCreatePrint = [this](TProgPrint& p) {
      p.SetFontSize(10);
      p.SetTableOn(true);
      run_.Table.GetCell(0).SetWidth(4);
      run_.Table.GetCell(0).SetBotLinW(2);
      run_.Row({"Ruden"});
    };
    run_.Print.Print();
    int lines = 0;
    // Each round adds a job, so the last one belongs to this round.
    for (const TDrawOp& op : run_.Printing.System().Jobs.back().Pages[0]) lines += op.Op == TDrawOp::Kind::Line;
    EXPECT_EQ(lines > 0, enabled);
  }
  // The engine context is reached through a global function, so the switch is set back for the
  // tests that follow.
  EngineContext().RulesEnabled = true;
}

}  // namespace
}  // namespace quarel::print::testing
