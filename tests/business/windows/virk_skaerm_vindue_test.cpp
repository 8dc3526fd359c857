// A business screen's window among the main window's children: leaving it
// checks it after the activation, a refusal brings it back, closing asks first.

#include "business/windows/virk_skaerm_vindue.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>

#include "../shell/virk_kunde.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"

namespace quarel::business {
namespace {

using testutil::ProeveSkaerm;

// Drives two screen windows in one area through activation and closing, with godkend on each
// screen deciding whether its check passes. Leaving a screen is noted at once in forladt, while
// the check counted in kontrolleret runs from the event loop, so processEvents() must come between
// an activation and the assertions on its outcome.
TEST(VirkSkaermVindue, LeavingAChangedScreenChecksItAfterTheActivationAndARefusalBringsItBack) {
  quarel::testing::IsolatedFolders folders;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  platform::setApplicationTitle("Quarel:Zori 2014 Virksomhedsmodul");
  shell::VirkHoved h({}, {});
  ProeveSkaerm a(shell::kSkaermBasis), b(shell::kSkaermHovedtal);
  a.aendret = b.aendret = false;
  {
    // The windows are children of main and go with it at the end of this block, while h, a and b,
    // which they work on, still exist.
    ui::TfKWSDI main;
    main.show();
    QApplication::setActiveWindow(&main);
    auto* va = new TVirkSkaermVindue(QStringLiteral("A"), h, a, &main);
    auto* gitter = new QLineEdit;
    va->setWidget(gitter);
    va->SaetFokusKontrol(gitter);
    va->show();
    auto* vb = new TVirkSkaermVindue(QStringLiteral("B"), h, b, &main);
    vb->setWidget(new QLineEdit);
    vb->show();
    QMdiArea* area = main.Area();
    area->setActiveSubWindow(va);
    QCoreApplication::processEvents();
    EXPECT_EQ(h.AktuelSkaerm(), &a);

    a.aendret = b.aendret = true;
    // The activations during opening may have counted already; from 0, the 1 below is this
    // departure alone.
    a.forladt = 0;
    area->setActiveSubWindow(vb);
    EXPECT_EQ(a.forladt, 1);
    EXPECT_EQ(a.kontrolleret, 0);  // not within the activation
    QCoreApplication::processEvents();
    EXPECT_EQ(a.kontrolleret, 1);
    EXPECT_EQ(area->activeSubWindow(), va);
    EXPECT_EQ(h.AktuelSkaerm(), &a);

    a.godkend = true;
    area->setActiveSubWindow(vb);
    QCoreApplication::processEvents();
    EXPECT_EQ(area->activeSubWindow(), vb);
    EXPECT_EQ(h.AktuelSkaerm(), &b);

    // A refused close keeps the window; an accepted one lets it go.
    EXPECT_FALSE(vb->close());
    EXPECT_TRUE(vb->isVisible());
    b.godkend = true;
    EXPECT_TRUE(vb->close());
    // The closed window is deleted through a posted event, delivered by hand here because no event
    // loop is running to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(h.AabenSkaerm(shell::kSkaermHovedtal), nullptr);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  platform::setApplicationTitle("");
}

}  // namespace
}  // namespace quarel::business
