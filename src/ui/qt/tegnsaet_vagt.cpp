#include "ui/qt/tegnsaet_vagt.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

#include "platform/user_interaction.h"
#include "ui/core/tegnsaet.h"

namespace quarel::ui {
namespace {

// How many user inputs are being handled now (a context menu's paste comes inside its own event).
int g_brugerinput = 0;

bool ErBrugerinput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::Drop: return true;
    default: return false;
  }
}

// Refuses a user's edit that brings in a character the field cannot store; what the field held already
// (a text the program set) stays editable.
class TegnsaetValidator : public QValidator {
 public:
  explicit TegnsaetValidator(QLineEdit& felt) : QValidator(&felt), felt_(felt), kendt_(felt.text()) {
    // The text before an edit: while the edit is validated the field already shows the new one.
    connect(&felt, &QLineEdit::textChanged, this, [this](const QString& t) { kendt_ = t; });
  }

  State validate(QString& input, int& /*pos*/) const override {
    if (g_brugerinput == 0) return Acceptable;
    const std::string ny = input.toStdString();
    if (UgemmeligeTegn(ny) <= UgemmeligeTegn(kendt_.toStdString())) return Acceptable;
    Fortael(TegnsaetAfvisning(ny), input.size() - kendt_.size() > 1);
    return Invalid;
  }

 private:
  void Fortael(const std::string& grund, bool indsat) const {
    QApplication::beep();
    if (!indsat) {
      QToolTip::showText(felt_.mapToGlobal(felt_.rect().bottomLeft()), QString::fromStdString(grund), &felt_);
      return;
    }
    // Told once the refused paste has been handled, outside the event that brought it.
    QTimer::singleShot(0, qApp, [grund] {
      platform::userInteraction().showMessage(platform::MessageKind::Warning, "", grund);
    });
  }

  QLineEdit& felt_;
  QString kendt_;
};

bool Fremmed(const QWidget& felt) {
  for (const QWidget* w = felt.parentWidget(); w != nullptr; w = w->parentWidget())
    if (qobject_cast<const QFileDialog*>(w) != nullptr || qobject_cast<const QAbstractPrintDialog*>(w) != nullptr ||
        qobject_cast<const QPageSetupDialog*>(w) != nullptr || qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
        qobject_cast<const QAbstractItemView*>(w) != nullptr)
      return true;
  return false;
}

}  // namespace

void VogtTegnsaet(QWidget& widget) {
  auto* felt = qobject_cast<QLineEdit*>(&widget);
  if (felt == nullptr || felt->validator() != nullptr || !felt->inputMask().isEmpty() || Fremmed(*felt)) return;
  felt->setValidator(new TegnsaetValidator(*felt));
}

Brugerinput::Brugerinput(const QEvent& event) : input_(ErBrugerinput(event.type())) {
  if (input_) ++g_brugerinput;
}

Brugerinput::~Brugerinput() {
  if (input_) --g_brugerinput;
}

}  // namespace quarel::ui
