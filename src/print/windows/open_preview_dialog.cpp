/*
 * Opens Qt's file dialog with a preview pane built into its layout. Each change of the current
 * file writes FileName and then has the pane ask the dialog object for a new preview, which the
 * pane shows as text, a centred message or a picture, with a sound if there is one. The switches
 * for preview and wrapping live in the dialog object, not in the pane, so they outlast the window
 * and the next Execute starts with the buttons as they were left. In the pane, a null image_ means
 * that text is the current content.
 */
#include "print/windows/open_preview_dialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QPainter>
#include <QScrollArea>
#include <QSoundEffect>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>

#include "print/qt/qt_canvas.h"

namespace quarel::print::windows {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

enum class TGlyph { ShowPreview, Scale, WordWrap };

// The three button glyphs: an eye, arrows pointing inwards, and lines that wrap.
QIcon Glyph(TGlyph kind) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.4));
  switch (kind) {
    case TGlyph::ShowPreview:
      p.drawEllipse(QRectF(1.5, 4.5, 13, 7));
      p.setBrush(Qt::black);
      p.drawEllipse(QPointF(8, 8), 2, 2);
      break;
    case TGlyph::Scale:
      p.drawRect(QRectF(1.5, 1.5, 13, 13));
      p.drawLine(QPointF(4, 4), QPointF(7, 7));
      p.drawLine(QPointF(12, 12), QPointF(9, 9));
      p.drawLine(QPointF(7, 7), QPointF(7, 4.5));
      p.drawLine(QPointF(7, 7), QPointF(4.5, 7));
      p.drawLine(QPointF(9, 9), QPointF(9, 11.5));
      p.drawLine(QPointF(9, 9), QPointF(11.5, 9));
      break;
    case TGlyph::WordWrap:
      p.drawLine(QPointF(1, 3.5), QPointF(14, 3.5));
      p.drawLine(QPointF(1, 7.5), QPointF(12, 7.5));
      // Qt counts arc angles in sixteenths of a degree, and a negative span runs clockwise. The
      // arc starts at the top of its square (11.5, 7.5) and ends at the bottom (11.5, 12.5), where
      // the next line takes over.
      p.drawArc(QRectF(9, 7.5, 5, 5), 90 * 16, -180 * 16);
      p.drawLine(QPointF(11.5, 12.5), QPointF(6, 12.5));
      p.drawLine(QPointF(6, 12.5), QPointF(8, 10.5));
      p.drawLine(QPointF(6, 12.5), QPointF(8, 14.5));
      break;
  }
  // Painting has to end before the pixmap is handed to the icon.
  p.end();
  return QIcon(pixmap);
}

std::vector<std::string> QtPictureExtensions() {
  std::vector<std::string> extensions;
  for (const QByteArray& format : QImageReader::supportedImageFormats()) extensions.push_back(format.toLower().toStdString());
  return extensions;
}

}  // namespace

// ---- the pane

TPreviewPane::TPreviewPane(TPBOpenPreviewDialog& dialog, QWidget* parent) : QWidget(parent), dialog_(dialog) {
  setObjectName("PreviewPane");
  setMinimumWidth(240);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 0, 0, 0);
  layout->setSpacing(1);
  auto* captionPanel = new QWidget(this);
  captionPanel->setObjectName("CaptionPanel");
  captionPanel->setFixedHeight(26);
  auto* row = new QHBoxLayout(captionPanel);
  row->setContentsMargins(0, 0, 0, 0);
  showButton_ = new QToolButton(captionPanel);
  showButton_->setObjectName("FShowPreviewButton");
  wrapButton_ = new QToolButton(captionPanel);
  wrapButton_->setObjectName("FWordWrapButton");
  for (QToolButton* b : {showButton_, wrapButton_}) {
    b->setFixedSize(22, 22);
    b->setCheckable(true);
    b->setAutoRaise(true);
  }
  // The wrap button gets no icon or hint here, because both depend on whether text or a picture is
  // shown; UpdatePreview sets them.
  showButton_->setIcon(Glyph(TGlyph::ShowPreview));
  caption_ = new QLabel(captionPanel);
  caption_->setAlignment(Qt::AlignCenter);
  row->addWidget(showButton_);
  row->addWidget(caption_, 1);
  row->addWidget(wrapButton_);
  layout->addWidget(captionPanel);

  box_ = new QScrollArea(this);
  box_->setObjectName("PreviewBox");
  box_->setFrameShape(QFrame::Box);
  box_->setFrameShadow(QFrame::Plain);
  box_->setWidgetResizable(true);
  // Created without a parent, as the scroll area takes ownership in setWidget below.
  auto* content = new QWidget;
  auto* stack = new QVBoxLayout(content);
  stack->setContentsMargins(0, 0, 0, 0);
  text_ = new QTextEdit(content);
  text_->setObjectName("FPreviewText");
  text_->setReadOnly(true);
  text_->setFrameShape(QFrame::NoFrame);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Labels of a dozen letters before a tab keep their values in one column, whatever the font.
  text_->setTabStopDistance(text_->fontMetrics().averageCharWidth() * 18);
  picture_ = new QLabel(content);
  picture_->setObjectName("FPreviewImage");
  picture_->setAlignment(Qt::AlignCenter);
  picture_->setBackgroundRole(QPalette::Base);
  picture_->setAutoFillBackground(true);
  stack->addWidget(text_);
  stack->addWidget(picture_);
  box_->setWidget(content);
  layout->addWidget(box_, 1);

  // The buttons take their state before the handlers are connected, so this does not start a
  // preview while the pane is still being built.
  showButton_->setChecked(dialog_.ShowPreview);
  showButton_->setToolTip(Q(dialog_.Local(dialog_.ShowPreviewButtonHints)));
  wrapButton_->setChecked(dialog_.WordWrapAndScale);
  caption_->setText(Q(dialog_.Local(dialog_.PreviewCaptions)));
  connect(showButton_, &QToolButton::toggled, this, [this](bool on) {
    dialog_.ShowPreview = on;
    UpdatePreview();
  });
  connect(wrapButton_, &QToolButton::toggled, this, [this](bool on) {
    dialog_.WordWrapAndScale = on;
    ApplyWrapAndScale();
  });
}

// Defined here because the unique_ptr needs the complete QSoundEffect type to delete it.
TPreviewPane::~TPreviewPane() { StopSound(); }

void TPreviewPane::StopSound() {
  if (sound_) sound_->stop();
  sound_.reset();
}

void TPreviewPane::UpdatePreview() {
  // Everything from the previous file goes first. Its image in particular must be null again, or a
  // text file would be treated as a picture further down.
  StopSound();
  image_ = QImage();
  picture_->clear();
  text_->clear();
  // Takes back the centring that an earlier message may have left.
  text_->setAlignment(Qt::AlignLeft);
  TPanePreview preview = dialog_.UpdatePreview();
  if (preview.Kind == TPanePreview::TKind::Picture) {
    // A picture that cannot be loaded leaves image_ null and replaces the whole preview, sound
    // included, with the no-preview text. The tests on Kind below therefore come after this block
    // and see the replacement.
    try {
      image_ = qt::LoadPicture(preview.PictureFile);
    } catch (const std::exception&) {
      preview = {};
      preview.Text = dialog_.Local(dialog_.NoPreviewTexts);
    }
  }
  if (preview.Kind == TPanePreview::TKind::Text) {
    text_->setPlainText(Q(preview.Text));
    if (preview.TextBackground) {
      // Red is in the lowest byte, then green, then blue: 0x0080FFFF gives red 255, green 255,
      // blue 128.
      const std::uint32_t c = *preview.TextBackground;
      QTextCharFormat format;
      format.setBackground(QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                                  static_cast<int>((c >> 16) & 0xFF)));
      QTextCursor all(text_->document());
      all.select(QTextCursor::Document);
      all.mergeCharFormat(format);
    }
  } else if (preview.Kind == TPanePreview::TKind::Message) {
    text_->setLineWrapMode(QTextEdit::WidgetWidth);
    text_->setPlainText(Q(TPBOpenPreview::CentredMessage(preview.Text, box_->viewport()->height(),
                                                         text_->fontMetrics().height())));
    // Alignment belongs to each paragraph, so the message must be in place and fully selected
    // before it is centred.
    QTextCursor all(text_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignCenter);
    all.mergeBlockFormat(centred);
  }
  if (!preview.SoundFile.empty()) {
    sound_ = std::make_unique<QSoundEffect>();
    sound_->setSource(QUrl::fromLocalFile(Q(preview.SoundFile)));
    sound_->play();  // a sound that cannot play is simply not heard
  }
  // Judged by the loaded image and not by Kind, so a failed load counts as text.
  const bool pictureShown = !image_.isNull();
  text_->setVisible(!pictureShown);
  picture_->setVisible(pictureShown);
  wrapButton_->setToolTip(Q(dialog_.Local(pictureShown ? dialog_.ScaleHints : dialog_.WordWrapHints)));
  wrapButton_->setIcon(Glyph(pictureShown ? TGlyph::Scale : TGlyph::WordWrap));
  ApplyWrapAndScale();
  caption_->setText(Q(dialog_.Local(dialog_.PreviewCaptions)));
}

// One switch with two meanings: line wrapping for text, shrinking to fit for pictures. In a
// viewport of 400 x 300 an 800 x 300 picture is shown as 400 x 150 when on, and at full size with
// scrolling when off. A 200 x 100 picture is never enlarged. Scaling starts from image_ each time,
// so narrowing and widening the pane loses no quality.
void TPreviewPane::ApplyWrapAndScale() {
  const bool on = dialog_.WordWrapAndScale;
  if (image_.isNull()) {
    text_->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    return;
  }
  const QSize room = box_->viewport()->size();
  const bool larger = image_.width() > room.width() || image_.height() > room.height();
  const QImage shown = on && larger ? image_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation) : image_;
  picture_->setPixmap(QPixmap::fromImage(shown));
  box_->setWidgetResizable(on || !larger);
  // A scroll area that does not resize its widget leaves the size to us; the content must be as
  // large as the picture for the scroll bars to reach all of it.
  if (!on && larger) box_->widget()->resize(shown.size());
}

void TPreviewPane::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!image_.isNull()) ApplyWrapAndScale();
}

// isVisible is also false while the window itself is hidden, so a null image counts as text too.
// With a picture shown the result is empty.
QString TPreviewPane::ShownText() const { return text_->isVisible() || image_.isNull() ? text_->toPlainText() : QString(); }

bool TPreviewPane::PictureShown() const { return !image_.isNull(); }

// Tells whether a sound is held, which lasts until StopSound and not just until it has played out.
bool TPreviewPane::SoundPlaying() const { return sound_ != nullptr; }

// ---- the dialog

TPBOpenPreviewDialog::TPBOpenPreviewDialog() {
  const QLocale locale = QLocale::system();
  // "da_DK" gives "da" and "DK". A name without a country, such as "C", has one part, and value(1)
  // then yields an empty string.
  const QStringList parts = locale.name().split('_');
  SetLanguageId(LanguageIdOf(parts.value(0).toStdString(), parts.value(1).toStdString()));
  SetPictureExtensions(QtPictureExtensions());
  FileTypeName = [](const std::string& path) {
    return QMimeDatabase().mimeTypeForFile(Q(path)).comment().toStdString();
  };
}

TPBOpenPreviewDialog::~TPBOpenPreviewDialog() = default;

bool TPBOpenPreviewDialog::Execute(QWidget* parent) {
  QFileDialog dialog(parent);
  // The pane is placed in the dialog's own layout and its child views are looked up below; a
  // native dialog has neither.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setLabelText(QFileDialog::LookIn, QString::fromUtf8("Søg i:"));
  dialog.setLabelText(QFileDialog::FileName, QString::fromUtf8("Filnavn:"));
  dialog.setLabelText(QFileDialog::FileType, QString::fromUtf8("Filtype:"));
  dialog.setLabelText(QFileDialog::Accept, QString::fromUtf8("&Åbn"));
  dialog.setLabelText(QFileDialog::Reject, QString::fromUtf8("Annuller"));
  // File names are told apart without regard to case, as customer files are named in both.
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  const std::vector<std::string> filters = QtNameFilters(Filter);
  QStringList names;
  for (const std::string& f : filters) names << Q(f);
  if (!names.isEmpty()) {
    dialog.setNameFilters(names);
    // FilterIndex counts from 1, so 2 selects the second filter; 0 and negative values fall back
    // to the first.
    dialog.selectNameFilter(names.value(std::max(0, FilterIndex - 1)));
  }
  // The folder is set before the file, so a FileName with a full path still moves the dialog to
  // its own folder.
  if (!InitialDir.empty()) dialog.setDirectory(Q(InitialDir));
  // A file name given before is the file the dialog starts on.
  if (!FileName.empty()) dialog.selectFile(Q(FileName));
  const std::string title = Local(Titles);
  dialog.setWindowTitle(Q(title.empty() ? Title : title));

  auto* pane = new TPreviewPane(*this, &dialog);
  // columnCount() is one past the last column: with columns 0 to 2 the pane goes into a new column
  // 3, beside all rows.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
    grid->addWidget(pane, 0, grid->columnCount(), grid->rowCount(), 1);
  dialog.resize(std::max(dialog.sizeHint().width(), 620) + 280, std::max(dialog.sizeHint().height(), 440));
  // Size, type and date fit their columns once a folder is read: the dialog's own widths cut them.
  auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  // Both are internals of QFileDialog, found by name and type, so either may be missing; the
  // columns then keep their widths.
  auto* files = dialog.findChild<QFileSystemModel*>();
  if (details != nullptr && files != nullptr)
    QObject::connect(files, &QFileSystemModel::directoryLoaded, details, [details] {
      // Column 0, the file name, is left alone.
      for (int column = 1; column < details->header()->count(); ++column) details->resizeColumnToContents(column);
    });
  // FileName must be set before the update, which reads it. It follows the selection even if the
  // user then cancels, so callers must go by the result of Execute.
  QObject::connect(&dialog, &QFileDialog::currentChanged, pane, [this, pane](const QString& path) {
    FileName = path.toStdString();
    pane->UpdatePreview();
  });
  dialog_ = &dialog;
  pane_ = pane;
  // Fires once exec runs its event loop, when the window is laid out and the viewport has its real
  // size. Dialog() and Pane() are already set for OnShow.
  QTimer::singleShot(0, &dialog, [this, pane] {
    pane->UpdatePreview();
    if (OnShow) OnShow(*this);
  });
  const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  pane->StopSound();
  QToolTip::hideText();
  // The window is a local of this call and takes the pane with it, so neither pointer may outlive
  // it.
  dialog_ = nullptr;
  pane_ = nullptr;
  if (chosen) FileName = dialog.selectedFiles().front().toStdString();
  return chosen;
}

bool TQVOpenPreviewDialog::Execute(QWidget* parent) {
  // Comes first, so that a failed check leaves the filter and extensions untouched. Both are
  // rebuilt on each call, which replaces any Filter the caller has set.
  CheckQVPreviewInitialized();
  CustomPreviewExtensions = QVCustomerExtensions();
  Filter = QVBuildFilter(yearIndex_, yearSet_);
  return TPBOpenPreviewDialog::Execute(parent);
}

}  // namespace quarel::print::windows
