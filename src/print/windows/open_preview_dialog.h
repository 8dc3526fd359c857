#pragma once
// The open dialogs with a preview pane: Qt's own (non-native) file dialog with a pane beside the file
// list that previews the selected file (TPBOpenPreview decides what it shows), and the customer-file
// dialog, whose filter lists the customer files of one or all income years and whose customer-file
// extensions go to the caller's preview handler.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "print/open_preview.h"

class QFileDialog;
class QLabel;
class QScrollArea;
class QSoundEffect;
class QTextEdit;
class QToolButton;

namespace quarel::print::windows {

class TPBOpenPreviewDialog;

// The pane: a caption with the show-preview and word-wrap buttons, and a scroll box with the text or
// the picture.
class TPreviewPane : public QWidget {
 public:
  explicit TPreviewPane(TPBOpenPreviewDialog& dialog, QWidget* parent = nullptr);
  ~TPreviewPane() override;

  // The pane for the dialog's FileName anew (algorithm of the selection change).
  void UpdatePreview();
  void StopSound();

  // What the pane shows (tests).
  QString ShownText() const;
  bool PictureShown() const;
  bool SoundPlaying() const;
  QTextEdit* TextView() const { return text_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyWrapAndScale();

  TPBOpenPreviewDialog& dialog_;
  QLabel* caption_ = nullptr;
  QToolButton* showButton_ = nullptr;
  QToolButton* wrapButton_ = nullptr;
  QScrollArea* box_ = nullptr;
  QTextEdit* text_ = nullptr;
  QLabel* picture_ = nullptr;
  QImage image_;
  std::unique_ptr<QSoundEffect> sound_;
};

class TPBOpenPreviewDialog : public TPBOpenPreview {
 public:
  // The language of the system, the picture formats Qt reads and the type names of the MIME database.
  TPBOpenPreviewDialog();
  ~TPBOpenPreviewDialog() override;

  // The open dialog's own title (when Titles gives none), folder and filter ("description|patterns|...").
  std::string Title;
  std::string InitialDir;
  std::string Filter;
  std::int32_t FilterIndex = 1;

  // Shows the dialog; true when the user chose a file (then in FileName).
  virtual bool Execute(QWidget* parent = nullptr);

  // While Execute runs: the window and its pane. OnShow runs once the window is shown.
  QFileDialog* Dialog() const { return dialog_; }
  TPreviewPane* Pane() const { return pane_; }
  std::function<void(TPBOpenPreviewDialog&)> OnShow;

 private:
  QFileDialog* dialog_ = nullptr;
  TPreviewPane* pane_ = nullptr;
};

// Needs InitialiserQVPreview first.
class TQVOpenPreviewDialog : public TPBOpenPreviewDialog {
 public:
  void SetYearIndex(std::uint8_t index) { yearIndex_ = index; }
  void SetYearSet(const std::set<std::uint8_t>& years) { yearSet_ = years; }

  // Raises EQVPreviewNotInitialized before InitialiserQVPreview; otherwise the filter and the customer
  // extensions of the year, and the dialog.
  bool Execute(QWidget* parent = nullptr) override;

 private:
  std::uint8_t yearIndex_ = 2;
  std::set<std::uint8_t> yearSet_{2};
};

}  // namespace quarel::print::windows
