#include "ui/qt/qt_user_interaction.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "platform/application.h"
#include "ui/qt/popup.h"
#include "ui/qt/sdi_main.h"
#include "ui/qt/progress_dlg.h"
#include "ui/qt/qt_text.h"

namespace quarel::ui {

namespace {

// The window a box opens over. Never a passing window: the splash deletes itself as soon as another
// window takes the focus and would take the box along, and the waiting note hides when the work is done.
QWidget* BoxParent() {
  QWidget* active = QApplication::activeWindow();
  if (active == nullptr || (active->windowType() != Qt::SplashScreen && qobject_cast<TfPopup*>(active) == nullptr))
    return active;
  QWidget* main = TfKWSDI::ApplicationMainForm();
  return main != nullptr && main->isVisible() ? main : nullptr;
}

using platform::Answer;
using platform::MessageKind;

QString Title(const std::string& title) { return Q(title.empty() ? platform::applicationTitle() : title); }

QMessageBox::Icon IconOf(MessageKind kind, bool question) {
  switch (kind) {
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Information: break;
  }
  return question ? QMessageBox::Question : QMessageBox::Information;
}

}  // namespace

PilUnderBoks::PilUnderBoks() {
  if (QApplication::overrideCursor() == nullptr) return;
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  sat_ = true;
}

PilUnderBoks::~PilUnderBoks() {
  if (sat_) QApplication::restoreOverrideCursor();
}

QtUserInteraction::QtUserInteraction() = default;

QtUserInteraction::~QtUserInteraction() {
  while (busy_ > 0) setBusy(false);
}

void QtUserInteraction::showMessage(MessageKind kind, const std::string& title, const std::string& text) {
  ask(kind, title, text, platform::Ok, Answer::Ok);
}

Answer QtUserInteraction::ask(MessageKind kind, const std::string& title, const std::string& text,
                              unsigned buttons, Answer defaultAnswer) {
  return AskBox(kind, title, text, buttons, defaultAnswer, "&Ja", "&Nej");
}

Answer QtUserInteraction::askCaptioned(MessageKind kind, const std::string& title, const std::string& text,
                                       const std::string& yesCaption, const std::string& noCaption,
                                       Answer defaultAnswer) {
  return AskBox(kind, title, text, platform::Yes | platform::No, defaultAnswer, yesCaption, noCaption);
}

Answer QtUserInteraction::AskBox(MessageKind kind, const std::string& title, const std::string& text,
                                 unsigned buttons, Answer defaultAnswer, const std::string& yesCaption,
                                 const std::string& noCaption) {
  if (buttons == 0) buttons = platform::Ok;
  // Nobody is there to read it any more.
  if (platform::sessionEnded()) return platform::unanswered(buttons);
  const QString message = BoxText(text);
  QMessageBox box(IconOf(kind, (buttons & (platform::Yes | platform::No)) != 0), Title(title), message,
                  QMessageBox::NoButton, BoxParent());
  // Lines broken by the text itself are not broken again, unless one is wider than a box should be.
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    int widest = 0;
    for (const QString& line : message.split(QLatin1Char('\n')))
      widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    label->setMinimumWidth(std::min(widest + 4, 640));
  }
  struct Choice {
    unsigned flag;
    Answer answer;
    std::string caption;
    QMessageBox::ButtonRole role;
  };
  const Choice choices[] = {
      {platform::Yes, Answer::Yes, yesCaption, QMessageBox::YesRole},
      {platform::No, Answer::No, noCaption, QMessageBox::NoRole},
      {platform::All, Answer::All, "&Alle", QMessageBox::YesRole},
      {platform::Ok, Answer::Ok, "OK", QMessageBox::AcceptRole},
      {platform::Cancel, Answer::Cancel, "Annuller", QMessageBox::RejectRole},
  };
  std::vector<std::pair<QAbstractButton*, Answer>> shown;
  for (const Choice& c : choices) {
    if ((buttons & c.flag) == 0) continue;
    QPushButton* b = box.addButton(Q(c.caption), c.role);
    shown.emplace_back(b, c.answer);
    if (c.answer == defaultAnswer) box.setDefaultButton(b);
  }
  // Escape answers Cancel, else No, else the only button there is.
  for (Answer escape : {Answer::Cancel, Answer::No, Answer::Ok})
    for (auto& [b, a] : shown)
      if (a == escape && box.escapeButton() == nullptr) box.setEscapeButton(b);
  {
    const PilUnderBoks pil;
    box.exec();
  }
  for (auto& [b, a] : shown)
    if (box.clickedButton() == b) return a;
  // Ended without a button (by the session's end): nobody answered, and the default is no answer.
  return platform::unanswered(buttons);
}

TfPopup& QtUserInteraction::Popup() {
  if (!popup_) popup_ = std::make_unique<TfPopup>(nullptr);
  return *popup_;
}

void QtUserInteraction::showWaiting(const std::string& text) { Popup().ShowPopup(Q(text)); }

void QtUserInteraction::hideWaiting() {
  if (popup_) popup_->HidePopup();
}

void QtUserInteraction::beginProgress(const std::string& caption) {
  progress_ = std::make_unique<TfProgressDlg>(BoxParent());
  // The events let through at each step reach no other window: the work runs on under the gauge.
  progress_->setWindowModality(Qt::ApplicationModal);
  progress_->setWindowTitle(Title(caption));
  progress_->show();
  processEvents();
}

void QtUserInteraction::setProgress(int percent) {
  if (!progress_) return;
  VisProgress(*progress_, percent, 100);
}

void QtUserInteraction::endProgress() { progress_.reset(); }

void QtUserInteraction::setBusy(bool busy) {
  if (busy) {
    ++busy_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busy_ > 0) {
    --busy_;
    QApplication::restoreOverrideCursor();
  }
}

void QtUserInteraction::processEvents() { QCoreApplication::processEvents(); }

void QtUserInteraction::showHelp(int context) {
  if (HelpHandler) {
    HelpHandler(context);
    return;
  }
  showMessage(MessageKind::Information, "", "Der er ingen hjælpetekster i denne udgave af programmet.");
}

}  // namespace quarel::ui
