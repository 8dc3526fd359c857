#pragma once
// The support editor ("Support editor"): a plain text file of the installation loaded, edited, saved in
// the Windows code page with CR LF and printed; meant for support staff, as it warns when it opens.

#include <string>

#include "ui/qt/base_dialog.h"

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quarel::ui {

class TfEditor : public TfQDBaseDialog {
  Q_OBJECT

 public:
  // Warns that the editor is meant for support staff.
  explicit TfEditor(QWidget* parent = nullptr);
  // Loads the file into the memo; false (with the message) when it cannot be read.
  bool HentFil(const std::string& fil);
  void HentBtnClick();
  // Saves under the file loaded last, without asking.
  void GemBtnClick();
  void PrintBtnClick();
  // The folder the file dialogs start in.
  std::string StartMappe;

  QPlainTextEdit* Memo() const { return memo_; }
  QLabel* FilNavn() const { return filnavn_; }
  // Closing asks first about a changed memo.
  void done(int result) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  QHBoxLayout* knapRaekke_ = nullptr;

 private:
  // Asks about a changed memo; false keeps the window open.
  bool MaaLukke();
  QPlainTextEdit* memo_;
  QLabel* filnavn_;
  QPushButton* hent_;
  QPushButton* print_;
  std::string fil_;
};

}  // namespace quarel::ui
