#include "ui/qt/menu_mnemonics.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <set>
#include <vector>

namespace quarel::ui {
namespace {

// The position of the accelerator's letter, -1 for none.
int MnemonicPosition(const QString& caption) {
  for (int i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return i + 1;
  }
  return -1;
}

// The caption without any accelerator mark; written ampersands stay.
QString WithoutMnemonics(const QString& caption) {
  QString out;
  for (int i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
      if (caption[i + 1] == QLatin1Char('&')) {
        out += QStringLiteral("&&");
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

void Apply(const QList<QAction*>& actions) {
  QStringList captions;
  QList<QAction*> items;
  // Only what the menu shows takes a letter; an item shown later is given one when the menu next opens.
  for (QAction* a : actions) {
    if (a->isSeparator() || a->text().isEmpty() || !a->isVisible()) continue;
    items << a;
    captions << a->text();
  }
  const QStringList unique = UniqueMnemonics(captions);
  for (int i = 0; i < items.size(); ++i)
    if (items[i]->text() != unique[i]) items[i]->setText(unique[i]);
}

// Watches a menu or the bar for items coming.
class Watcher : public QObject {
 public:
  explicit Watcher(QWidget* target) : QObject(target), target_(target) { target->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == target_ && event->type() == QEvent::ActionAdded) {
      QAction* added = static_cast<QActionEvent*>(event)->action();
      if (added != nullptr && added->menu() != nullptr) KeepMnemonicsUnique(added->menu());
      // A menu put on the bar later takes a letter the bar's others leave free.
      if (qobject_cast<QMenuBar*>(target_) != nullptr) Apply(target_->actions());
    }
    return false;
  }

 private:
  QPointer<QWidget> target_;
};

constexpr const char* kWatched = "quarelMnemonicsWatched";

}  // namespace

QChar MnemonicOf(const QString& caption) {
  const int at = MnemonicPosition(caption);
  return at < 0 ? QChar() : caption[at].toLower();
}

QStringList UniqueMnemonics(const QStringList& captions) {
  // First every caption keeps its own letter where no caption before it has that letter; only then
  // the others take letters, from those left free, so that a caption moved off its letter never takes
  // the letter another caption was written with.
  std::set<char16_t> used;
  QStringList out = captions;
  std::vector<int> clashing;
  for (int k = 0; k < captions.size(); ++k) {
    const QString& caption = captions[k];
    const int at = MnemonicPosition(caption);
    if (at < 0) continue;  // written without an accelerator: it keeps none
    if (used.insert(caption[at].toLower().unicode()).second) {
      // Only the first mark counts; any later one goes.
      out[k] = caption.left(at) + WithoutMnemonics(caption.mid(at));
    } else {
      clashing.push_back(k);
    }
  }
  for (int k : clashing) {
    const QString plain = WithoutMnemonics(captions[k]);
    // A free letter that starts a word, else any free letter, else a free digit.
    int choice = -1;
    for (int pass = 0; pass < 3 && choice < 0; ++pass)
      for (int i = 0; i < plain.size() && choice < 0; ++i) {
        const QChar c = plain[i];
        if (!(pass == 2 ? c.isDigit() : c.isLetter()) || used.contains(c.toLower().unicode())) continue;
        const bool wordStart = i == 0 || !plain[i - 1].isLetterOrNumber();
        if (pass == 0 && !wordStart) continue;
        choice = i;
      }
    if (choice < 0) {
      out[k] = plain;
      continue;
    }
    used.insert(plain[choice].toLower().unicode());
    out[k] = plain.left(choice) + QLatin1Char('&') + plain.mid(choice);
  }
  return out;
}

void KeepMnemonicsUnique(QMenu* menu) {
  if (menu == nullptr) return;
  Apply(menu->actions());
  for (QAction* a : menu->actions())
    if (a->menu() != nullptr && a->menu() != menu) KeepMnemonicsUnique(a->menu());
  if (menu->property(kWatched).toBool()) return;
  menu->setProperty(kWatched, true);
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { Apply(menu->actions()); });
  new Watcher(menu);
}

void KeepMnemonicsUnique(QMenuBar* bar) {
  if (bar == nullptr) return;
  Apply(bar->actions());
  for (QAction* a : bar->actions()) KeepMnemonicsUnique(a->menu());
  if (bar->property(kWatched).toBool()) return;
  bar->setProperty(kWatched, true);
  new Watcher(bar);
}

}  // namespace quarel::ui
