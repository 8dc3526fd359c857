#include "ui/qt/hvad_er_det.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QPointer>

#include "platform/user_interaction.h"

namespace quarel::ui {

namespace {

int Tag(const QWidget& w) {
  bool ok = false;
  const int nummer = w.property(kHjaelpTag).toInt(&ok);
  return ok ? nummer : 0;
}

class HvadErDetFilter : public QObject {
 public:
  HvadErDetFilter(QWidget& dialog, HjaelpRegel regel, QString tekst)
      : QObject(&dialog), dialog_(dialog), regel_(std::move(regel)), tekst_(std::move(tekst)) {}

  bool eventFilter(QObject* objekt, QEvent* event) override {
    if (objekt != &dialog_ || event->type() != QEvent::ContextMenu) return false;
    auto* e = static_cast<QContextMenuEvent*>(event);
    QWidget* under = dialog_.childAt(e->pos());
    const int nummer = HjaelpNummerUnder(under, &dialog_, regel_);
    if (nummer == -1) return false;
    QMenu menu(&dialog_);
    TilfoejHvadErDet(menu, nummer, tekst_);
    menu.exec(e->globalPos());
    return true;
  }

 private:
  QWidget& dialog_;
  HjaelpRegel regel_;
  QString tekst_;
};

}  // namespace

int HjaelpNummerUnder(const QWidget* under, const QWidget* vindue, const HjaelpRegel& regel) {
  for (const QWidget* w = under; w != nullptr && w != vindue; w = w->parentWidget()) {
    switch (regel(*w)) {
      case HjaelpSvar::Videre: continue;
      case HjaelpSvar::Intet: return -1;
      case HjaelpSvar::Egen: return Tag(*w) > 0 ? Tag(*w) : -1;
      case HjaelpSvar::EgenEllerForaelder:
        for (const QWidget* f = w; f != nullptr && f != vindue; f = f->parentWidget())
          if (Tag(*f) > 0) return Tag(*f);
        return -1;
    }
  }
  return -1;
}

HjaelpSvar GrupperOgKnapper(const QWidget& kontrol) {
  if (qobject_cast<const QCheckBox*>(&kontrol) != nullptr) return HjaelpSvar::EgenEllerForaelder;
  if (qobject_cast<const QGroupBox*>(&kontrol) != nullptr || qobject_cast<const QAbstractButton*>(&kontrol) != nullptr)
    return HjaelpSvar::Egen;
  return HjaelpSvar::Intet;
}

QAction* TilfoejHvadErDet(QMenu& menu, int nummer, const QString& tekst) {
  QAction* a = menu.addAction(tekst);
  a->setObjectName(QStringLiteral("WhatsThis"));
  a->setVisible(nummer != -1);
  QObject::connect(a, &QAction::triggered, &menu, [nummer] {
    if (nummer != -1) platform::userInteraction().showHelp(nummer);
  });
  return a;
}

void InstallerHvadErDet(QWidget& dialog, HjaelpRegel regel, const QString& tekst) {
  dialog.installEventFilter(new HvadErDetFilter(dialog, std::move(regel), tekst));
}

}  // namespace quarel::ui
