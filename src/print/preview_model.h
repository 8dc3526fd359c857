#pragma once
// The logic of the preview window ("Vis udskrift"): paging, one or two pages side by side, zoom steps 1
// to 8 (also by clicking into the page), keyboard scrolling, printing on request and the text dump. The
// window (print/windows) shows the model's state and hands it its events; a test drives it headless
// through a window of its own.

#include <cstdint>
#include <string>

#include "print/device.h"

namespace quarel::print {

class TProgPrint;

// What the model asks of its window.
class TPreviewWindow {
 public:
  virtual ~TPreviewWindow() = default;
  // Paints the page area now; the window's paint calls TPreviewModel::Paint.
  virtual void RepaintPage() = 0;
  virtual void ClosePreview() = 0;
  // Scroll bars of the page area on or off.
  virtual void SetAutoScroll(bool on) = 0;
  // The visible size of the scroll area and the size of the page area in it (device pixels).
  virtual TDevPoint ScrollBoxSize() const = 0;
  // The page area's size in the whole-page view; the visible scroll area unless the window chooses less.
  virtual TDevPoint WholePageSize() const { return ScrollBoxSize(); }
  virtual TDevPoint PaintBoxSize() const = 0;
  virtual void ResizePaintBox(std::int32_t width, std::int32_t height) = 0;
  virtual TDevPoint ScrollPos() const = 0;
  virtual void SetScrollPos(std::int32_t x, std::int32_t y) = 0;
  // Buttons, captions or texts of the model changed.
  virtual void StateChanged() = 0;
};

enum class TPreviewKey : std::uint8_t { PageUp, PageDown, Up, Down, Left, Right };
enum class TMouseButton : std::uint8_t { Left, Right };

class TPreviewModel {
 public:
  static constexpr std::int32_t kMaxZoom = 8;
  static constexpr std::size_t kMaxDiagnosticChars = 60;

  // returnOnPrint: "Udskriv" closes the window with result 2. debugFile: the dump's file (cut to 80
  // characters); the dump button shows only with debugOn.
  TPreviewModel(TProgPrint& owner, TPreviewWindow& window, bool returnOnPrint, bool debugOn,
                const std::string& debugFile);

  // ---- state shown by the window
  bool PrevEnabled = false;
  bool NextEnabled = true;
  bool TwoPagesEnabled = true;
  bool ZoomInEnabled = true;
  bool ZoomOutEnabled = true;
  std::string TwoPagesCaption = "2 sider";
  std::string PageText;
  // The click diagnostics and the dump button (shown with debugOn only).
  std::string DiagnosticText;
  bool DebugOn() const { return debugOn_; }
  // 1 closed without printing, 2 print requested.
  std::uint8_t Result() const { return result_; }
  std::int32_t PageIndex() const { return pageIndex_; }
  bool TwoPages() const { return twoPages_; }
  bool Zoomed() const { return zoomed_; }
  bool Rendered() const { return rendered_; }

  // ---- actions of the window
  void Prev();
  void Next();
  void ToggleTwoPages();
  void ZoomIn();
  void ZoomOut();
  void PrintClicked();
  void CloseClicked();
  void DumpText();
  void MouseDown(TMouseButton button, std::int32_t x, std::int32_t y);
  void KeyDown(TPreviewKey key);
  // A scroll has ended: the page is drawn anew.
  void ScrollEnded() { window_.RepaintPage(); }

  // ---- painting
  // The size the page area should have: the zoomed page, or the window's whole-page size.
  TDevPoint TargetSize() const;
  // The paint of the page area: builds the document once, maps the page area, scrolls to a clicked
  // point, draws the page(s) and updates the page text. A build that fails shows its error through
  // the user-interaction interface and closes the window with result 1; nothing escapes the paint.
  void Paint();

  // Builds the document for the preview once (Paint does it as well); a window that must not build
  // inside its paint calls it when it is shown.
  void Build() { BuildOnce(); }
  bool Closed() const { return closed_; }

  // PageIndex kept between 0 and the last page.
  void SetPage(std::int32_t index);
  std::int32_t GetZoom() const;
  void SetZoom(std::int32_t step);

 private:
  std::int32_t PageCount() const;
  void BuildOnce();
  void ShowPage();
  void UpdateButtons();
  void UpdatePageText();
  void SetTwoPagesView(bool on);
  // Back to the whole-page view after a zoom out reached step 1.
  void ZoomedOutToOne();
  void Changed() { window_.StateChanged(); }

  TProgPrint& owner_;
  TPreviewWindow& window_;
  bool returnOnPrint_;
  bool debugOn_;
  std::string debugFile_;
  std::int32_t pageIndex_ = 0;
  bool rendered_ = false;
  bool twoPages_ = false;
  bool zoomed_ = false;
  bool painting_ = false;
  bool redrawPage_ = true;
  bool skipRender_ = false;
  std::int32_t scrollXPct_ = 0;
  std::int32_t scrollYPct_ = 0;
  bool scrollPending_ = false;
  std::uint8_t result_ = 1;
  bool firstPaint_ = true;
  bool closed_ = false;
};

}  // namespace quarel::print
