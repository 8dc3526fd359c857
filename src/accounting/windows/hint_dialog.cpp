/*
 * Shows a tip in a dialog of fixed size whose list paints each line run by run. The constructor
 * stores a line's index in its list item, and the delegate uses that index to find the runs in its
 * own copy of the lines. LineWidth measures the same runs beforehand, so that the dialog can be
 * made wide enough. InstallHintDialog hands THint the function that builds the dialog and runs it.
 */
#include "accounting/windows/hint_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "ui/qt/qt_text.h"

namespace quarel::accounting::windows {

namespace {

constexpr int kLinesRole = Qt::UserRole + 1;

// The width a tip line takes when drawn as its runs.
int LineWidth(const THintLine& line, const QFont& base) {
  // This has to add up the same steps as paint, or lines are cut: the left margin, then each run's
  // indent and its text in its own weight. Runs of 10 + 50 and 0 + 30 pixels give kHintLeft + 90.
  int width = kHintLeft;
  for (const THintRun& run : line.Runs) {
    QFont font = base;
    font.setBold(run.Bold);
    width += run.Indent + QFontMetrics(font).horizontalAdvance(QString::fromStdString(run.Text));
  }
  return width;
}

// Draws a tip line as its runs; a faulty line arrives as one plain run.
class HintLineDelegate : public QStyledItemDelegate {
 public:
  HintLineDelegate(const std::vector<THintLine>& lines, QObject* parent) : QStyledItemDelegate(parent), lines_(lines) {}

  // The width is left at 0 because the constructor sets the list's minimum width from the measured
  // lines. The height is at least 16: a font height of 12 gives 16, one of 18 gives 20.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {0, std::max(16, option.fontMetrics.height() + 2)};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    painter->fillRect(option.rect, Qt::white);
    const int row = index.data(kLinesRole).toInt();
    int x = option.rect.left() + kHintLeft;
    // An index outside the lines draws the white background and nothing more.
    if (row >= 0 && row < static_cast<int>(lines_.size())) {
      for (const THintRun& run : lines_[row].Runs) {
        QFont font = option.font;
        font.setBold(run.Bold);
        painter->setFont(font);
        painter->setPen(ui::ToQColor(run.Color, option.palette));
        // The indent comes before the text and the text's width after it, so that the next run
        // starts where this one ended.
        x += run.Indent;
        const QString text = QString::fromStdString(run.Text);
        painter->drawText(QRect(x, option.rect.top(), option.rect.right() - x, option.rect.height()),
                          Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine | Qt::TextExpandTabs, text);
        x += QFontMetrics(font).horizontalAdvance(text);
      }
    }
    painter->restore();
  }

 private:
  std::vector<THintLine> lines_;
};

}  // namespace

HintDialog::HintDialog(const THint& hint, const std::vector<THintLine>& lines, QWidget* parent) : QDialog(parent) {
  setWindowTitle("Vis...");
  auto* pictures = new QVBoxLayout;
  for (const auto kind : {QStyle::SP_MessageBoxInformation, QStyle::SP_DialogHelpButton}) {
    auto* label = new QLabel;
    label->setPixmap(style()->standardIcon(kind).pixmap(48, 48));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    pictures->addWidget(label);
  }
  pictures->addStretch();

  list_ = new QListWidget;
  // A view does not take ownership of its delegate; the list is made its parent so that it is
  // deleted with the list.
  list_->setItemDelegate(new HintLineDelegate(lines, list_));
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  // The list is only read: without focus or selection, the keyboard stays with the check box and
  // the button.
  list_->setFocusPolicy(Qt::NoFocus);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string plain;
    for (const THintRun& run : lines[i].Runs) plain += run.Text;
    auto* item = new QListWidgetItem(QString::fromStdString(plain), list_);
    item->setData(kLinesRole, static_cast<int>(i));
  }
  chkShowAgain_ = new QCheckBox(QString::fromStdString(hint.CheckboxTekst));
  chkShowAgain_->setObjectName("chkShowAgain");
  chkShowAgain_->setVisible(hint.VisCheckbox);
  auto* ok = new QPushButton("&OK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* right = new QVBoxLayout;
  right->addWidget(list_, 1);
  right->addWidget(chkShowAgain_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(pictures);
  layout->addLayout(right, 1);

  // The dialog keeps its size unless a tip line is wider than the list: then it widens, so no line is cut.
  int widest = 0;
  for (const THintLine& line : lines) widest = std::max(widest, LineWidth(line, list_->font()));
  // Room is added for the frame on both sides, a vertical scroll bar and 4 pixels more: a widest
  // line of 400, a frame of 1 and a scroll bar of 16 give 422.
  list_->setMinimumWidth(widest + 2 * list_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
  // The layout's size hint depends on the minimum width just set, so this comes last. A hint of
  // 400 gives a width of 442, one of 510 gives 510; the height stays 323 whatever the number of
  // lines.
  setFixedSize(std::max(442, layout->sizeHint().width()), 323);
}

// The function captures nothing, so it can be installed before any window exists. Its dialog has
// no parent, and the call returns when the dialog has closed.
void InstallHintDialog() {
  THint::SetDialogRunner([](THint& hint, const THintObj&, const std::vector<THintLine>& lines) {
    HintDialog dialog(hint, lines);
    dialog.exec();
  });
}

}  // namespace quarel::accounting::windows
