// "&Hvad er det?" over a dialog's controls: which control's number a right click shows by the dialog's rule,
// and the pop-up itself, which offers the item only where there is a number.

#include "ui/qt/hvad_er_det.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "qt_fixture.h"

namespace quarel::ui {
namespace {

using HvadErDet = testutil::WindowTest;

// A dialog as the print choice lays it out: a group with a number, holding a check box without one and a
// list; a group without a number holding a check box with one; a button with a number; a label.
struct Dialog {
  QDialog d;
  QGroupBox* medNummer = new QGroupBox(QStringLiteral("Grafisk"), &d);
  QWidget* mellem = new QWidget(medNummer);  // a layout's container between the box and its group
  QCheckBox* udenTag = new QCheckBox(QStringLiteral("Udpunkt"), mellem);
  QListWidget* liste = new QListWidget(medNummer);
  QGroupBox* udenNummer = new QGroupBox(QStringLiteral("Udskriv"), &d);
  QCheckBox* medTag = new QCheckBox(QStringLiteral("Specifikationer"), udenNummer);
  QPushButton* knap = new QPushButton(QStringLiteral("&Vis"), &d);
  QLabel* etiket = new QLabel(QStringLiteral("Tekst"), &d);

  Dialog() {
    medNummer->setProperty(kHjaelpTag, 4403);
    medTag->setProperty(kHjaelpTag, 4411);
    knap->setProperty(kHjaelpTag, 4407);
    auto* lag = new QVBoxLayout(&d);
    for (QWidget* w : {static_cast<QWidget*>(medNummer), static_cast<QWidget*>(udenNummer), static_cast<QWidget*>(knap),
                       static_cast<QWidget*>(etiket)})
      lag->addWidget(w);
    (new QVBoxLayout(mellem))->addWidget(udenTag);
    auto* g = new QVBoxLayout(medNummer);
    g->addWidget(mellem);
    g->addWidget(liste);
    (new QVBoxLayout(udenNummer))->addWidget(medTag);
  }
};

TEST_F(HvadErDet, EachRuleFindsTheNumberOfTheControlUnderThePointer) {
  Dialog t;
  // A rule whose pop-up belongs to the groups and check boxes: everything else passes on to what it lies in.
  const HjaelpRegel grupper = [](const QWidget& w) {
    if (qobject_cast<const QCheckBox*>(&w) != nullptr) return HjaelpSvar::EgenEllerForaelder;
    if (qobject_cast<const QGroupBox*>(&w) != nullptr) return HjaelpSvar::Egen;
    return HjaelpSvar::Videre;
  };
  struct Tilfaelde {
    QWidget* under;
    int grupperOgKnapper, grupper;
  };
  for (const Tilfaelde& c : {Tilfaelde{t.medNummer, 4403, 4403}, Tilfaelde{t.udenTag, 4403, 4403},
                             Tilfaelde{t.medTag, 4411, 4411}, Tilfaelde{t.udenNummer, -1, -1},
                             Tilfaelde{t.liste->viewport(), -1, 4403}, Tilfaelde{t.knap, 4407, -1},
                             Tilfaelde{t.etiket, -1, -1}, Tilfaelde{nullptr, -1, -1}}) {
    SCOPED_TRACE(c.under != nullptr ? c.under->metaObject()->className() : "nothing");
    EXPECT_EQ(HjaelpNummerUnder(c.under, &t.d, GrupperOgKnapper), c.grupperOgKnapper);
    EXPECT_EQ(HjaelpNummerUnder(c.under, &t.d, grupper), c.grupper);
  }
}

TEST_F(HvadErDet, ARightClickOffersTheItemOnlyOverANumberAndItShowsThatNumber) {
  Dialog t;
  InstallerHvadErDet(t.d, GrupperOgKnapper);
  t.d.resize(300, 400);
  Activate(t.d);
  const auto hoejreklik = [&](QWidget* w) {
    std::vector<std::string> punkter;
    QTimer vent;
    QObject::connect(&vent, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      vent.stop();
      for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator()) punkter.push_back(a->text().toStdString());
      if (!menu->actions().isEmpty()) menu->setActiveAction(menu->actions().front());
      QTest::keyClick(menu, Qt::Key_Return);
    });
    vent.start(5);
    const QPoint midt = w->rect().center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, midt, w->mapToGlobal(midt));
    QApplication::sendEvent(w, &e);
    vent.stop();
    return punkter;
  };
  EXPECT_EQ(hoejreklik(t.medTag), std::vector<std::string>{"&Hvad er det?"});
  EXPECT_EQ(hoejreklik(t.udenTag), std::vector<std::string>{"&Hvad er det?"});
  EXPECT_EQ(ui.helpContexts, (std::vector<int>{4411, 4403}));
  // No number: no menu at all.
  EXPECT_TRUE(hoejreklik(t.etiket).empty());
  EXPECT_TRUE(hoejreklik(t.liste->viewport()).empty());
  EXPECT_EQ(ui.helpContexts.size(), 2u);
}

}  // namespace
}  // namespace quarel::ui
