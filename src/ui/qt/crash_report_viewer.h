#pragma once
// The crash-report viewer (TRipRap, window TfMA): "&Fejlrapport" under System > Support. It names the
// report's addresses into the annotated copy (".DOC"), shows that copy, prints it, and cuts the report
// back when the window closes.

#include <cstdint>
#include <string>

#include "ui/qt/base_dialog.h"

class QPlainTextEdit;
class QPushButton;

namespace quarel::ui {

class TfMA : public TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfMA(QWidget* parent = nullptr);

  // False, after its message, when there is no report; otherwise the paths are set and the work starts
  // once the window shows.
  bool PrepareFiles(const std::string& reportPath, const std::string& programPath);
  // Names the addresses, writes and shows the annotated copy; the caption follows the steps.
  void Process();

  QPlainTextEdit* Viewer() const { return viewer_; }
  QPushButton* CloseBtn() const { return closeBtn_; }
  QPushButton* PrintBtn() const { return printBtn_; }
  const std::string& DocPath() const { return docPath_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void CloseBtnClick();
  void PrintBtnClick();

  QPlainTextEdit* viewer_;
  QPushButton* closeBtn_;
  QPushButton* printBtn_;
  std::string reportPath_;
  std::string programPath_;
  std::string docPath_;
  bool started_ = false;
  bool deleteDoc_ = false;
};

class TRipRap {
 public:
  // The program folder's report in place of the user's.
  bool LookLocal = false;
  // A report larger than this (bytes) is cut to its last 100 lines after viewing.
  std::int64_t MaxSize = 30'000;

  // Shows the viewer modally and cuts the report; false when there is no report. The buttons never
  // give OK, so the answer is false after a viewing too.
  bool Execute(QWidget* parent = nullptr);
  // The report the viewer looks at.
  std::string ReportPath() const;
};

}  // namespace quarel::ui
