/*
 * Edits one text file at a time in a plain text field. HentFil decodes the file and remembers its
 * path in fil_, which GemBtnClick writes back to. The document's modified flag links the rest:
 * loading and saving clear it, typing sets it, and MaaLukke asks only while it is set. Both ways
 * of closing, done and closeEvent, pass through MaaLukke.
 */
#include "ui/qt/support_editor.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/text_printing.h"

namespace quarel::ui {

TfEditor::TfEditor(QWidget* parent) : TfQDBaseDialog(QStringLiteral("TfEditor"), parent) {
  setWindowTitle(QStringLiteral("Support editor"));
  StartMappe = platform::windowsFolder();
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName(QStringLiteral("Memo"));
  memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Nothing can be typed before HentFil has given the memo a file to belong to.
  memo_->setEnabled(false);
  filnavn_ = new QLabel(this);
  filnavn_->setObjectName(QStringLiteral("lblFilnavn"));
  filnavn_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* filRaekke = new QHBoxLayout;
  filRaekke->addWidget(new QLabel(QStringLiteral("Filnavn:"), this));
  filRaekke->addWidget(filnavn_, 1);
  hent_ = new QPushButton(QStringLiteral("&Hent..."), this);
  hent_->setObjectName(QStringLiteral("HentBtn"));
  auto* gem = new QPushButton(QStringLiteral("&Gem..."), this);
  gem->setObjectName(QStringLiteral("GemBtn"));
  print_ = new QPushButton(QStringLiteral("&Print..."), this);
  print_->setObjectName(QStringLiteral("PrintBtn"));
  auto* luk = new QPushButton(QStringLiteral("&Luk"), this);
  luk->setObjectName(QStringLiteral("LukBtn"));
  // Kept as a protected member, unlike the other layouts, so a derived class can reach the button
  // row.
  knapRaekke_ = new QHBoxLayout;
  knapRaekke_->addWidget(hent_);
  knapRaekke_->addWidget(gem);
  knapRaekke_->addWidget(print_);
  knapRaekke_->addStretch();
  knapRaekke_->addWidget(luk);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filRaekke);
  layout->addWidget(memo_, 1);
  layout->addLayout(knapRaekke_);
  connect(hent_, &QPushButton::clicked, this, [this] { HentBtnClick(); });
  connect(gem, &QPushButton::clicked, this, [this] { GemBtnClick(); });
  connect(print_, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
  // accept ends in done, so this button asks about changes as well.
  connect(luk, &QPushButton::clicked, this, &QDialog::accept);
  resize(640, 480);
  // Comes from the constructor, so the warning is given before the caller can load a file or show
  // the window.
  platform::userInteraction().showMessage(platform::MessageKind::Warning, "",
                                          "Denne editor er lavet til brug for Quarel Dataform's\r\n"
                                          "supportmedarbejdere. Al brug af editoren på egen hånd\r\n"
                                          "er derfor på eget ansvar!!!");
}

bool TfEditor::HentFil(const std::string& fil) {
  memo_->setEnabled(true);
  fil_ = fil;
  // As it is: on this system a path's case is part of its name.
  filnavn_->setText(Q(fil));
  std::string bytes;
  bool laest = false;
  try {
    // A false result and an IoError both count as unreadable and lead to the one message below.
    laest = platform::readWholeFile(fil, bytes);
  } catch (const platform::IoError&) {
    laest = false;
  }
  if (!laest) {
    memo_->clear();
    platform::userInteraction().showMessage(platform::MessageKind::Error, "", "Kan ikke hente " + fil + ".");
    return false;
  }
  // The memo holds the file's lines; each goes back with CR LF.
  QString tekst = Q(platform::externalTextToUtf8(bytes));
  tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Takes off one final line break because GemBtnClick adds one. "a\r\nb\r\n" is shown as two
  // lines and saved with the same bytes; without this each load and save would add an empty line.
  if (tekst.endsWith(QLatin1Char('\n'))) tekst.chop(1);
  memo_->setPlainText(tekst);
  // Loaded text counts as unchanged, so closing at once asks nothing.
  memo_->document()->setModified(false);
  memo_->setFocus();
  return true;
}

void TfEditor::HentBtnClick() {
  const QString fil = QFileDialog::getOpenFileName(
      this, QStringLiteral("Hent fil"), Q(StartMappe),
      QStringLiteral("Tekstfiler(*.ini, *.sys, *.bat, *.rip, *.log) (*.INI *.SYS *.BAT *.RIP *.LOG *.ini *.sys *.bat "
                     "*.rip *.log)"));
  // An empty name means that the file dialog was cancelled; the memo and fil_ then stay as they
  // are.
  if (!fil.isEmpty()) HentFil(S(fil));
}

void TfEditor::GemBtnClick() {
  try {
    // With no file loaded the throw leads to the same message and early return as a failed write.
    if (fil_.empty()) throw platform::IoError("no file", platform::oserror::kFileNotFound);
    // The text goes back in the Windows code page, as the suite's text files are kept.
    QString tekst = memo_->toPlainText() + QLatin1Char('\n');
    // toPlainText parts lines with a bare LF, so no CR is doubled here.
    tekst.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    platform::replaceWholeFile(fil_, platform::utf8ToCp1252(S(tekst)));
  } catch (const platform::IoError&) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, "", "Kan ikke gemme " + fil_ + ".");
    return;
  }
  memo_->setFocus();
  // Reached only after the write went through; a failed one returns above with the text still
  // marked as changed.
  memo_->document()->setModified(false);
}

// Prints the memo as it stands, with changes not yet saved.
void TfEditor::PrintBtnClick() { PrintPlainText(this, print_, memo_->toPlainText(), 10); }

// Unchanged text closes without a question. Cancel returns false and leaves the text and its flag
// alone, while No gives up the changes.
bool TfEditor::MaaLukke() {
  if (!memo_->document()->isModified()) return true;
  const platform::Answer svar =
      platform::userInteraction().ask(platform::MessageKind::Warning, "", "Filen er ændret. Ønsker du at gemme?",
                                      platform::Yes | platform::No | platform::Cancel, platform::Answer::Yes);
  if (svar == platform::Answer::Cancel) return false;
  if (svar == platform::Answer::Yes) GemBtnClick();
  // Keeps the question from coming twice: QDialog answers a close event with reject, which ends in
  // done and calls this method again.
  memo_->document()->setModified(false);
  return true;
}

void TfEditor::closeEvent(QCloseEvent* event) {
  if (!MaaLukke()) {
    // An ignored close event tells Qt to leave the window open.
    event->ignore();
    return;
  }
  TfQDBaseDialog::closeEvent(event);
}

// accept and reject both end here, so Escape is covered too. If the user cancels, the base is not
// called and the dialog runs on.
void TfEditor::done(int result) {
  if (MaaLukke()) TfQDBaseDialog::done(result);
}

}  // namespace quarel::ui
