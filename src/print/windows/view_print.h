#pragma once
// The preview component and its window "Vis udskrift": a maximised modal window with the buttons of the
// preview at the top, the page text below them and the page area in a scroll area. The window shows the
// state of its TPreviewModel and hands it every event; the pages are drawn by the print component on a
// Qt painter canvas of the page area.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "print/preview_model.h"
#include "print/prog_print.h"
#include "print/qt/qt_canvas.h"
#include "ui/qt/base_dialog.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace quarel::print::windows {

class TViewForm;

class TViewPrint : public TViewPrint0 {
 public:
  TViewPrint() = default;
  ~TViewPrint() override;

  // Show the dump button and the click diagnostics.
  bool DebugOn = false;
  const std::string& GetDebugFile() const { return debugFile_; }
  // Cut to 80 characters.
  void SetDebugFile(const std::string& fileName);

  std::uint8_t Execute() override;
  TPrintCanvas* PaintBoxCanvas() override;
  TDevRect PaintBoxRect() const override;

  // The window while Execute runs, else nil.
  TViewForm* Form() const { return form_; }

 private:
  std::string debugFile_;
  TViewForm* form_ = nullptr;
};

class TPreviewPaintBox;

class TViewForm : public ui::TfQDBaseDialog, public TPreviewWindow {
 public:
  static constexpr int kHelpContext = 91200;

  TViewForm(TProgPrint& owner, bool returnOnPrint, bool debugOn, const std::string& debugFile);
  ~TViewForm() override;

  TPreviewModel& Model() { return *model_; }
  qt::TQtPainterCanvas& Canvas() { return *canvas_; }
  TDevRect PaintBoxRect() const;
  // Builds the document and shows the first page; the window runs it once it is shown.
  void Start();

  // ---- TPreviewWindow
  void RepaintPage() override;
  void ClosePreview() override;
  void SetAutoScroll(bool on) override;
  TDevPoint ScrollBoxSize() const override;
  // A square in the middle of the scroll area: the page's square window is centred on the screen.
  TDevPoint WholePageSize() const override;
  TDevPoint PaintBoxSize() const override;
  void ResizePaintBox(std::int32_t width, std::int32_t height) override;
  TDevPoint ScrollPos() const override;
  void SetScrollPos(std::int32_t x, std::int32_t y) override;
  void StateChanged() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<qt::TQtPainterCanvas> canvas_;
  std::unique_ptr<TPreviewModel> model_;
  QPushButton* prevBtn_ = nullptr;
  QPushButton* nextBtn_ = nullptr;
  QPushButton* twoPagesBtn_ = nullptr;
  QPushButton* zoomInBtn_ = nullptr;
  QPushButton* zoomOutBtn_ = nullptr;
  QPushButton* printBtn_ = nullptr;
  QPushButton* txtButton_ = nullptr;
  QLabel* pageText_ = nullptr;
  QLabel* diagnostics_ = nullptr;
  QScrollArea* scrollBox_ = nullptr;
  TPreviewPaintBox* paintBox_ = nullptr;
  bool started_ = false;
  bool closing_ = false;
};

}  // namespace quarel::print::windows
