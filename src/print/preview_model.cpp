/*
 * Drives a print preview: user actions change the page index, view mode or zoom and ask the window
 * to repaint, and the window calls back into Paint, which builds the document once, sizes and maps
 * the page area, scrolls and draws. The zoom step itself lives in the owner's transformation
 * object; the model keeps the flags around it. Zooming repaints more than once, so flags hold back
 * the drawing until size and scroll position are settled. A failed build marks the model closed,
 * and later paints do nothing.
 */
#include "print/preview_model.h"

#include <algorithm>
#include <exception>

#include "platform/codec.h"
#include "platform/user_interaction.h"
#include "print/prog_print.h"

namespace quarel::print {

TPreviewModel::TPreviewModel(TProgPrint& owner, TPreviewWindow& window, bool returnOnPrint, bool debugOn,
                             const std::string& debugFile)
    : owner_(owner),
      window_(window),
      returnOnPrint_(returnOnPrint),
      debugOn_(debugOn),
      debugFile_(platform::utf8Truncate(debugFile, TProgPrint::kMaxDebugFileChars)) {}

std::int32_t TPreviewModel::PageCount() const { return owner_.GetPageCount(); }

std::int32_t TPreviewModel::GetZoom() const { return owner_.GetTrans() != nullptr ? owner_.GetTrans()->GetZoom() : 1; }

// Repaints by itself when the step changes, so callers set zoomed_ first: TargetSize reads it
// during that repaint.
void TPreviewModel::SetZoom(std::int32_t step) {
  TTransObj* trans = owner_.GetTrans();
  if (trans == nullptr || trans->GetZoom() == step) return;
  trans->SetZoom(step);
  window_.RepaintPage();
}

void TPreviewModel::SetPage(std::int32_t index) {
  // The inner max keeps the upper bound at 0 for an empty document, since std::clamp needs a range
  // that is not reversed.
  pageIndex_ = std::clamp(index, 0, std::max(0, PageCount() - 1));
}

// ---- painting

TDevPoint TPreviewModel::TargetSize() const {
  std::int32_t w = 0, h = 0;
  if (zoomed_ && owner_.GetTrans() != nullptr && owner_.GetTrans()->GetZoomedPageSize(w, h)) return {w, h};
  return window_.WholePageSize();
}

void TPreviewModel::BuildOnce() {
  if (rendered_) return;
  try {
    owner_.BuildForPreview();
  } catch (const std::exception& e) {
    // Set before the message appears: rendered_ stops a second attempt at the build, and closed_
    // makes a paint that arrives meanwhile return at once.
    rendered_ = true;
    closed_ = true;
    result_ = 1;
    platform::userInteraction().showMessage(platform::MessageKind::Error, "Vis udskrift", e.what());
    window_.ClosePreview();
    return;
  }
  rendered_ = true;
  ZoomOutEnabled = false;
  UpdateButtons();
}

void TPreviewModel::ShowPage() {
  if (PageCount() > 0 && pageIndex_ >= 0) owner_.RenderPage(pageIndex_);
}

void TPreviewModel::Paint() {
  // Drops a nested paint, should resizing or scrolling the window below ask for one.
  if (painting_ || closed_) return;
  painting_ = true;
  const TDevPoint target = TargetSize();
  if (!(window_.PaintBoxSize() == target)) window_.ResizePaintBox(target.X, target.Y);
  BuildOnce();
  if (closed_) {
    painting_ = false;
    return;
  }
  // Comes after BuildOnce, because the build replaces the transformation object.
  if (TTransObj* trans = owner_.GetTrans()) {
    const TDevPoint size = window_.PaintBoxSize();
    trans->SetViewport(0, 0, size.X, size.Y);
    trans->Recompute();
  }
  if (scrollPending_) {
    const TDevPoint range = window_.PaintBoxSize();
    const TDevPoint box = window_.ScrollBoxSize();
    // Centres the clicked point in the visible area, so it needs the size set above. With a page
    // area 2000 wide, a box 800 wide and a click at 40 percent, the position is 800 - 400 = 400.
    // Near the left or top edge it turns negative and is passed on as it is.
    window_.SetScrollPos(static_cast<std::int32_t>(range.X * scrollXPct_ / 100.0 - box.X * 0.5),
                         static_cast<std::int32_t>(range.Y * scrollYPct_ / 100.0 - box.Y * 0.5));
    scrollPending_ = false;
  }
  if (skipRender_)
    skipRender_ = false;
  else if (redrawPage_ && pageIndex_ >= 0)
    ShowPage();
  UpdatePageText();
  painting_ = false;
  // painting_ is already false here because ZoomIn paints again; firstPaint_ is cleared first so
  // that the inner paint does not zoom too.
  if (firstPaint_) {
    firstPaint_ = false;
    if (owner_.ZoomInOnPreview) ZoomIn();
  }
}

// ---- buttons and texts

void TPreviewModel::UpdatePageText() {
  // In the two-page view with 7 pages, index 2 gives "Side 3+4 / 7" and index 6 gives "Side 7 /
  // 7".
  const std::int32_t n = pageIndex_ + 1;
  const std::int32_t count = PageCount();
  std::string text = "Side " + std::to_string(n);
  if (twoPages_ && n < count) text += "+" + std::to_string(n + 1);
  PageText = text + " / " + std::to_string(count);
  Changed();
}

void TPreviewModel::UpdateButtons() {
  const std::int32_t count = PageCount();
  if (count <= 1) {
    PrevEnabled = NextEnabled = TwoPagesEnabled = false;
  } else {
    PrevEnabled = pageIndex_ != 0;
    // A spread moves on only if a page follows both of its slots: with 5 pages, index 2 allows it
    // (4 < 5) and index 4 does not.
    NextEnabled = twoPages_ ? pageIndex_ + 2 < count : pageIndex_ + 1 != count;
  }
  UpdatePageText();
}

void TPreviewModel::SetTwoPagesView(bool on) {
  twoPages_ = on;
  TwoPagesCaption = on ? "1 side" : "2 sider";
  if (TTransObj* trans = owner_.GetTrans()) trans->SetTwoPages(on);
}

// ---- actions

void TPreviewModel::Prev() {
  if (!twoPages_)
    SetPage(pageIndex_ - 1);
  else if (pageIndex_ >= 2)
    SetPage(pageIndex_ - 2);
  UpdateButtons();
  window_.RepaintPage();
}

void TPreviewModel::Next() {
  if (owner_.GetTrans() == nullptr) return;
  if (!twoPages_)
    SetPage(pageIndex_ + 1);
  else if (PageCount() >= pageIndex_ + 2)
    SetPage(pageIndex_ + 2);
  UpdateButtons();
  window_.RepaintPage();
}

void TPreviewModel::ToggleTwoPages() {
  if (!twoPages_ && pageIndex_ > 0 && pageIndex_ % 2 == 1) --pageIndex_;  // spreads begin at even pages
  SetTwoPagesView(!twoPages_);
  UpdateButtons();
  window_.RepaintPage();
}

void TPreviewModel::ZoomIn() {
  if (GetZoom() >= kMaxZoom) return;
  TwoPagesEnabled = false;
  // Keeps the repaint inside SetZoom to resizing and mapping; the page is drawn once, by the last
  // repaint.
  redrawPage_ = false;
  if (twoPages_) SetTwoPagesView(false);
  if (!zoomed_) window_.SetAutoScroll(true);
  const std::int32_t step = GetZoom() + 1;
  zoomed_ = true;
  ZoomInEnabled = step < kMaxZoom;
  ZoomOutEnabled = true;
  SetZoom(step);
  Changed();
  redrawPage_ = true;
  window_.RepaintPage();
}

void TPreviewModel::ZoomedOutToOne() {
  zoomed_ = false;
  window_.SetAutoScroll(false);
  TwoPagesEnabled = PageCount() > 1;
  ZoomOutEnabled = false;
}

void TPreviewModel::ZoomOut() {
  if (GetZoom() < 2) return;
  redrawPage_ = false;
  const std::int32_t step = GetZoom() - 1;
  // Leaving the zoomed view has to precede SetZoom, whose repaint then takes the whole-page size.
  if (step == 1)
    ZoomedOutToOne();
  else
    ZoomInEnabled = step < kMaxZoom;
  SetZoom(step);
  Changed();
  redrawPage_ = true;
  window_.RepaintPage();
}

void TPreviewModel::PrintClicked() {
  if (!returnOnPrint_) return;
  // TProgPrint::PreviewAndPrint prints only on 2; result_ otherwise stays at 1.
  result_ = 2;
  window_.ClosePreview();
}

void TPreviewModel::CloseClicked() { window_.ClosePreview(); }

void TPreviewModel::DumpText() {
  platform::userInteraction().setBusy(true);
  try {
    owner_.WriteDebugFile(debugFile_);
  } catch (...) {
    platform::userInteraction().setBusy(false);
    throw;
  }
  platform::userInteraction().setBusy(false);
}

void TPreviewModel::MouseDown(TMouseButton button, std::int32_t x, std::int32_t y) {
  const bool left = button == TMouseButton::Left;
  TTransObj* trans = owner_.GetTrans();
  if ((left && GetZoom() >= kMaxZoom) || trans == nullptr) return;
  std::int32_t xPct = 0, yPct = 0, page = 0;
  bool hit = false;
  if (zoomed_) {
    const TDevPoint size = window_.PaintBoxSize();
    // The bounds check also rules out a zero width or height, so the divisions below are defined.
    // An x of 300 in a width of 1200 gives 25 percent.
    hit = x >= 0 && y >= 0 && x < size.X && y < size.Y;
    if (hit) {
      xPct = static_cast<std::int32_t>(std::int64_t{x} * 100 / size.X);
      yPct = static_cast<std::int32_t>(std::int64_t{y} * 100 / size.Y);
    }
  } else {
    hit = trans->HitTestPercent(x, y, xPct, yPct, page);
  }
  // The right slot of a spread without a page there.
  if (hit && twoPages_ && page == 1 && !NextEnabled) hit = false;

  if (hit) {
    scrollXPct_ = xPct;
    scrollYPct_ = yPct;
    if (left) {
      redrawPage_ = false;
      if (twoPages_) {
        SetTwoPagesView(false);
        if (page == 1) SetPage(pageIndex_ + 1);
        UpdateButtons();
      }
      if (!zoomed_) {
        window_.SetAutoScroll(true);
        TwoPagesEnabled = false;
      }
      const std::int32_t step = GetZoom() + 1;
      ZoomInEnabled = step < kMaxZoom;
      ZoomOutEnabled = true;
      zoomed_ = true;
      scrollPending_ = true;
      // Three paints follow. The one inside SetZoom resizes, scrolls to the clicked point and uses
      // up skipRender_; the second draws nothing because redrawPage_ is still false; the last one
      // draws.
      skipRender_ = true;
      SetZoom(step);
      window_.RepaintPage();
      redrawPage_ = true;
      window_.RepaintPage();
    } else if (GetZoom() > 1) {
      redrawPage_ = false;
      const std::int32_t step = GetZoom() - 1;
      ZoomInEnabled = step < kMaxZoom;
      if (step == 1) ZoomedOutToOne();
      scrollPending_ = true;
      SetZoom(step);
      window_.RepaintPage();
      redrawPage_ = true;
      window_.RepaintPage();
    }
    Changed();
  }

  if (debugOn_) {
    std::string text = std::string(left ? "L" : "R") + ": " + std::to_string(x) + "," + std::to_string(y);
    if (hit) text += " ( " + std::to_string(xPct) + " , " + std::to_string(yPct) + " , " + std::to_string(page) + " )";
    const TDevPoint size = window_.PaintBoxSize();
    text += " ** ( 0 , 0 , " + std::to_string(size.X) + " , " + std::to_string(size.Y) + " )";
    DiagnosticText = platform::utf8Truncate(text, kMaxDiagnosticChars);
    Changed();
  }
}

void TPreviewModel::KeyDown(TPreviewKey key) {
  const TDevPoint box = window_.ScrollBoxSize();
  const TDevPoint range = window_.PaintBoxSize();
  const bool vertical = key == TPreviewKey::PageUp || key == TPreviewKey::PageDown || key == TPreviewKey::Up ||
                        key == TPreviewKey::Down;
  const std::int32_t size = vertical ? box.Y : box.X;
  const std::int32_t extent = vertical ? range.Y : range.X;
  if (extent <= size) return;
  // Arrows move a tenth of the visible size and page keys nine tenths, which leaves an overlap:
  // 800 visible pixels give 80 and 720.
  const std::int32_t step = size / 10;
  std::int32_t delta = 0;
  switch (key) {
    case TPreviewKey::PageUp: delta = -9 * step; break;
    case TPreviewKey::PageDown: delta = 9 * step; break;
    case TPreviewKey::Up:
    case TPreviewKey::Left: delta = -step; break;
    case TPreviewKey::Down:
    case TPreviewKey::Right: delta = step; break;
  }
  TDevPoint pos = window_.ScrollPos();
  std::int32_t& coordinate = vertical ? pos.Y : pos.X;
  coordinate = std::clamp(coordinate + delta, 0, extent - size);
  window_.SetScrollPos(pos.X, pos.Y);
  window_.RepaintPage();
}

}  // namespace quarel::print
