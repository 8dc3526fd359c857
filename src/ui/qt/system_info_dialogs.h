#pragma once
// The system information (TSystemInfo, window TfSysInfo) and the window list (TWinList, window
// TfWinList) of the main window's menus.

#include <QString>
#include <string>
#include <vector>

#include "ui/core/system_info.h"
#include "ui/qt/base_dialog.h"

class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace quarel::ui {

class TfSysInfo : public TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfSysInfo(QWidget* parent = nullptr);
  // Fills both pages (the hourglass shows meanwhile).
  void Fill(const std::vector<InfoRow>& program, const std::vector<MountRow>& mounts);
  int HelpContext = 5700;
  std::string AppIniFile;

  QTabWidget* Pages() const { return pages_; }
  QTableWidget* ProgramGrid() const { return program_; }
  QTableWidget* DiskGrid() const { return disks_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTabWidget* pages_;
  QTableWidget* program_;
  QTableWidget* disks_;
};

class TSystemInfo {
 public:
  std::string AppIniFile;
  int HelpContext = 0;
  // The module's build-options line; empty: none shown.
  std::string ByggeLinje;
  void Execute(QWidget* parent = nullptr);
};

class TfWinList : public TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfWinList(QWidget* parent = nullptr);
  // The windows of the program that are shown and enabled, the active first (the list itself left out).
  void FillFromProgram(bool zOrder);
  void Fill(const WindowListView& view);
  // Brings the chosen window forward (in its normal size when it was minimised) and closes.
  void KWOk1Click();

  QListWidget* List() const { return list_; }
  QPushButton* HelpButton() const { return help_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QListWidget* list_;
  QPushButton* help_;
  bool wasActive_ = false;
};

class TWinList {
 public:
  QString Caption;
  int Height = 240;
  int Width = 350;
  int HelpContext = 0;
  bool ZOrder = true;
  void Execute(QWidget* parent = nullptr);
};

}  // namespace quarel::ui
