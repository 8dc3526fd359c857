#include "ui/qt/tegnsaet_vagt.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QValidator>
#include <QVariant>
#include <algorithm>
#include <vector>

#include "platform/user_interaction.h"
#include "ui/core/tegnsaet.h"

namespace quarel::ui {
namespace {

// How many user inputs are being handled now (a context menu's paste comes inside its own event), and the
// objects they were handed to, the innermost last.
int g_brugerinput = 0;
std::vector<QPointer<QObject>> g_modtagere;

// A guarded field of one line takes its length over from the field, which would cut what comes in at it without
// a word; the field itself then takes any length, and the guard refuses with the reason what does not fit.
constexpr int kUbegraenset = 32767;
constexpr const char* kLaengde = "tegnsaetVagtLaengde";

// Whether the user's input being handled is on the field: handed to it, to its menu, or to the box it is the line
// of while it has the focus. A text the program sets meanwhile in another field is the program's.
bool BrugerensFelt(const QLineEdit& felt) {
  if (g_brugerinput == 0 || g_modtagere.empty() || g_modtagere.back().isNull()) return false;
  QObject* modtager = g_modtagere.back().data();
  for (const QObject* o = modtager; o != nullptr; o = o->parent())
    if (o == &felt) return true;
  auto* w = qobject_cast<QWidget*>(modtager);
  return w != nullptr && w->isAncestorOf(&felt) && felt.hasFocus();
}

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

// Tells the user why an edit was refused: a typed character with a beep and the reason beside the field (at
// hvor), a pasted or dropped text with a message once the event that brought it has been handled.
void Fortael(QWidget& felt, const QPoint& hvor, const std::string& grund, bool indsat) {
  QApplication::beep();
  if (!indsat) {
    QToolTip::showText(felt.mapToGlobal(hvor), QString::fromStdString(grund), &felt);
    return;
  }
  QTimer::singleShot(0, qApp, [grund] {
    platform::userInteraction().showMessage(platform::MessageKind::Warning, "", grund);
  });
}

// Whether the text is the one before with characters taken out only.
bool KunFjernet(const QString& foer, const QString& ny) {
  if (ny.size() >= foer.size()) return false;
  qsizetype foran = 0;
  while (foran < ny.size() && ny[foran] == foer[foran]) ++foran;
  return foer.endsWith(QStringView(ny).mid(foran));
}

// Refuses a user's edit that brings in a character the field cannot store, or a text its rule refuses;
// what the field held already (a text the program set) stays editable.
class TegnsaetValidator : public QValidator {
 public:
  TegnsaetValidator(QLineEdit& felt, std::function<std::string(const std::string&)> regel)
      : QValidator(&felt), felt_(felt), kendt_(felt.text()), regel_(std::move(regel)) {
    // The text before an edit: while the edit is validated the field already shows the new one.
    connect(&felt, &QLineEdit::textChanged, this, [this](const QString& t) { kendt_ = t; });
  }

  State validate(QString& input, int& pos) const override {
    // The field asks about its text as it stands too (when it is left): only an edit brings anything in.
    if (input == kendt_) return Acceptable;
    if (const int laengde = Feltlaengde(felt_); input.size() > laengde) {
      if (BrugerensFelt(felt_)) {
        Fortael(felt_, felt_.rect().bottomLeft(), LaengdeAfvisning(laengde), input.size() - kendt_.size() > 1);
        return Invalid;
      }
      // The program's text is cut as the field would cut it, never between the halves of a character.
      input.truncate(laengde > 0 && input[laengde - 1].isHighSurrogate() ? laengde - 1 : laengde);
      pos = std::min(pos, static_cast<int>(input.size()));
    }
    if (g_brugerinput == 0) return Acceptable;
    const std::string ny = input.toStdString();
    std::string grund = regel_ && !KunFjernet(kendt_, input) ? regel_(ny) : std::string();
    if (grund.empty() && UgemmeligeTegn(ny) > UgemmeligeTegn(kendt_.toStdString())) grund = TegnsaetAfvisning(ny);
    if (grund.empty()) return Acceptable;
    Fortael(felt_, felt_.rect().bottomLeft(), grund, input.size() - kendt_.size() > 1);
    return Invalid;
  }

 private:
  QLineEdit& felt_;
  QString kendt_;
  std::function<std::string(const std::string&)> regel_;
};

class TekstVagt;
// The fields of several lines that a user's input has changed, checked once that input has been handled.
std::vector<QPointer<TekstVagt>> g_aendrede;

// The same for a field of several lines, which has no validator: a change that the user's input brought in is
// looked at once that input has been handled, before the next, and a refused one is taken out again, the rest of
// the text and the undo steps before it left as they were.
class TekstVagt : public QObject {
 public:
  TekstVagt(QWidget& felt, QTextDocument& dokument)
      : QObject(&felt), felt_(felt), dokument_(&dokument), kendt_(dokument.toPlainText()) {
    connect(&dokument, &QTextDocument::contentsChanged, this, [this] {
      if (retter_) return;
      if (g_brugerinput == 0) {
        kendt_ = dokument_->toPlainText();
        return;
      }
      if (!venter_) {
        venter_ = true;
        g_aendrede.emplace_back(this);
      }
    });
  }

  void Tjek() {
    venter_ = false;
    if (dokument_ == nullptr) return;
    const QString ny = dokument_->toPlainText();
    if (LaestFelt() || UgemmeligeTegn(ny.toStdString(), true) <= UgemmeligeTegn(kendt_.toStdString(), true)) {
      kendt_ = ny;
      return;
    }
    // What differs between the text before and now: the rest stays as it is.
    qsizetype foran = 0;
    while (foran < ny.size() && foran < kendt_.size() && ny[foran] == kendt_[foran]) ++foran;
    qsizetype bagved = 0;
    while (bagved < ny.size() - foran && bagved < kendt_.size() - foran &&
           ny[ny.size() - 1 - bagved] == kendt_[kendt_.size() - 1 - bagved])
      ++bagved;
    // Never between the halves of a character.
    while (foran > 0 && foran < ny.size() && ny[foran].isLowSurrogate()) --foran;
    while (bagved > 0 && ny[ny.size() - bagved].isLowSurrogate()) --bagved;
    const QString bragt = ny.mid(foran, ny.size() - foran - bagved);
    const QString foer = kendt_.mid(foran, kendt_.size() - foran - bagved);
    retter_ = true;
    QTextCursor c(dokument_);
    c.setPosition(static_cast<int>(foran));
    c.setPosition(static_cast<int>(ny.size() - bagved), QTextCursor::KeepAnchor);
    c.insertText(foer);
    retter_ = false;
    kendt_ = dokument_->toPlainText();
    QPoint hvor = felt_.rect().bottomLeft();
    if (auto* p = qobject_cast<QPlainTextEdit*>(&felt_)) {
      p->setTextCursor(c);
      hvor = p->viewport()->mapTo(&felt_, p->cursorRect().bottomLeft());
    } else if (auto* t = qobject_cast<QTextEdit*>(&felt_)) {
      t->setTextCursor(c);
      hvor = t->viewport()->mapTo(&felt_, t->cursorRect().bottomLeft());
    }
    Fortael(felt_, hvor, TegnsaetAfvisning(bragt.toStdString(), true), bragt.size() - foer.size() > 1);
  }

 private:
  bool LaestFelt() const {
    if (auto* p = qobject_cast<const QPlainTextEdit*>(&felt_)) return p->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(&felt_)) return t->isReadOnly();
    return true;
  }

  QWidget& felt_;
  QPointer<QTextDocument> dokument_;
  QString kendt_;
  bool venter_ = false;
  bool retter_ = false;
};

void TjekAendrede() {
  // A check may bring a message, whose own input is checked in turn.
  std::vector<QPointer<TekstVagt>> aendrede;
  aendrede.swap(g_aendrede);
  for (const QPointer<TekstVagt>& v : aendrede)
    if (v) v->Tjek();
}

bool Fremmed(const QWidget& felt) {
  for (const QWidget* w = felt.parentWidget(); w != nullptr; w = w->parentWidget())
    if (qobject_cast<const QFileDialog*>(w) != nullptr || qobject_cast<const QAbstractPrintDialog*>(w) != nullptr ||
        qobject_cast<const QPageSetupDialog*>(w) != nullptr || qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
        qobject_cast<const QAbstractItemView*>(w) != nullptr)
      return true;
  return false;
}

// The field's length passes to the guard; the cursor, the selection and the modified flag stay as they were.
void OvertagLaengde(QLineEdit& felt) {
  if (felt.maxLength() >= kUbegraenset || felt.property(kLaengde).isValid()) return;
  felt.setProperty(kLaengde, felt.maxLength());
  const int start = felt.selectionStart();
  const int valgt = static_cast<int>(felt.selectedText().size());
  const int markoer = felt.cursorPosition();
  const bool aendret = felt.isModified();
  felt.setMaxLength(kUbegraenset);
  if (start < 0 || valgt == 0)
    felt.setCursorPosition(markoer);
  else if (markoer == start)
    felt.setSelection(start + valgt, -valgt);
  else
    felt.setSelection(start, valgt);
  felt.setModified(aendret);
}

}  // namespace

void VogtTegnsaet(QWidget& widget) {
  if (auto* felt = qobject_cast<QLineEdit*>(&widget)) {
    if (!felt->inputMask().isEmpty() || Fremmed(*felt)) return;
    if (felt->validator() == nullptr) felt->setValidator(new TegnsaetValidator(*felt, {}));
    if (dynamic_cast<const TegnsaetValidator*>(felt->validator()) != nullptr) OvertagLaengde(*felt);
    return;
  }
  // A field of several lines; a help page's browser shows texts, it takes none.
  QTextDocument* dokument = nullptr;
  if (auto* p = qobject_cast<QPlainTextEdit*>(&widget)) dokument = p->document();
  else if (auto* t = qobject_cast<QTextEdit*>(&widget); t != nullptr && qobject_cast<QTextBrowser*>(t) == nullptr)
    dokument = t->document();
  if (dokument == nullptr || Fremmed(widget) || widget.property("tegnsaetVagt").toBool()) return;
  widget.setProperty("tegnsaetVagt", true);
  new TekstVagt(widget, *dokument);
}

void VogtFelt(QLineEdit& felt, std::function<std::string(const std::string& tekst)> regel) {
  felt.setValidator(new TegnsaetValidator(felt, std::move(regel)));
}

int Feltlaengde(const QLineEdit& felt) {
  const QVariant vagtens = felt.property(kLaengde);
  return vagtens.isValid() && felt.maxLength() >= kUbegraenset ? vagtens.toInt() : felt.maxLength();
}

Brugerinput::Brugerinput(QObject* modtager, const QEvent& event) : input_(ErBrugerinput(event.type())) {
  if (!input_) return;
  ++g_brugerinput;
  g_modtagere.emplace_back(modtager);
}

Brugerinput::~Brugerinput() {
  if (!input_) return;
  --g_brugerinput;
  g_modtagere.pop_back();
  if (!g_aendrede.empty()) TjekAendrede();
}

}  // namespace quarel::ui
