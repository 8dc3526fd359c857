#pragma once
// The header and footer editor (TfHeaderFooterDlg) with its frame dialog (TfFrame) and print-code
// chooser (TfPrintCodes). The editor shows a THeaderFooterEditorModel: two tabs of a 3 x 3 cell grid
// with range selection, the active cell's settings, the line switches and the margin switch.
// TPrintDlg::Execute opens it once InstallHeaderFooterEditor has run.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "print/hefo_editor_model.h"
#include "ui/core/grid_model.h"
#include "ui/qt/base_dialog.h"
#include "ui/qt/grid_view.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QSpinBox;
class QTabWidget;
class QWidget;
class QAction;

namespace quarel::print::windows {

// TPrintDlg::Execute opens the editor window from now on.
void InstallHeaderFooterEditor();

class TfFrame : public ui::TfQDBaseDialog {
 public:
  static constexpr int kHelpContext = 4514;

  explicit TfFrame(QWidget* parent = nullptr);
  void SetFrames(const std::array<TPrtFrameLine, 4>& frames);
  std::array<TPrtFrameLine, 4> GetFrames() const;

 private:
  std::array<QCheckBox*, 4> shows_{};
  std::array<QSpinBox*, 4> widths_{};
  QWidget* example_ = nullptr;
};

class TfPrintCodes : public ui::TfQDBaseDialog {
 public:
  static constexpr int kHelpContext = 4511;

  TfPrintCodes(const std::vector<std::string>& codes, QWidget* parent = nullptr);
  // The chosen code; empty when none was chosen.
  const std::string& Code() const { return code_; }
  QListWidget* List() const { return list_; }

 private:
  void Choose();

  QListWidget* list_ = nullptr;
  std::string code_;
};

// The grids are the suite's grid: a column of line captions and the three cell columns, which draw the
// cells as they will print (face, style, adjustment, shade and frame lines).
class TfHeaderFooterDlg : public ui::TfQDBaseDialog {
 public:
  explicit TfHeaderFooterDlg(TPrintDlg& definition, QWidget* parent = nullptr);
  ~TfHeaderFooterDlg() override;

  THeaderFooterEditorModel& Model() { return model_; }
  ui::GridView* Grid(int tab) const { return tabs_[static_cast<std::size_t>(tab)].Grid; }
  QTabWidget* Pages() const { return pages_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The controls of one tab.
  struct TTab {
    QWidget* Page = nullptr;
    std::unique_ptr<ui::GridModel> Cells;
    ui::GridView* Grid = nullptr;
    std::array<QCheckBox*, 3> Lines{};
    QLineEdit* Text = nullptr;
    QDoubleSpinBox* Width = nullptr;
    QSpinBox* Shades = nullptr;
    QFrame* Color = nullptr;
    QComboBox* Adjustment = nullptr;
    QCheckBox* Wrap = nullptr;
    QCheckBox* Clip = nullptr;
    QCheckBox* AutoWidth = nullptr;
    QLabel* FontName = nullptr;
    QLabel* FontAttr = nullptr;
    QLabel* FontSize = nullptr;
  };

  void BuildTab(int tab, const std::string& caption);
  int CurrentTab() const;
  void GridSelectionChanged(int tab);
  // The settings of the tab's active cell in its controls.
  void ShowCell(int tab);
  void Redraw(int tab);
  void ChooseFrames(int tab);
  void ChooseCode(int tab);
  void ChooseFont(int tab);
  void CopyFirstPage();
  void ShowPopup(const QPoint& globalPos);

  TPrintDlg& definition_;
  THeaderFooterEditorModel model_;
  QTabWidget* pages_ = nullptr;
  std::array<TTab, 2> tabs_{};
  QCheckBox* margin_ = nullptr;
  QMenu* popup_ = nullptr;
  QAction* wrapAction_ = nullptr;
  QAction* clipAction_ = nullptr;
  QAction* autoWidthAction_ = nullptr;
};

}  // namespace quarel::print::windows
