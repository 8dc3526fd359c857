#pragma once
// Whether a window, as it opens, shows every column of its grids: the right edge of each grid's last shown
// column lies inside the grid's visible part, so nothing has to be scrolled to.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <string>

#include "ui/core/grid_model.h"
#include "ui/qt/grid_view.h"

namespace quarel::tax_forms::testutil {

inline ::testing::AssertionResult AlleKolonnerSes(QWidget& vindue) {
  vindue.show();
  QCoreApplication::processEvents();
  for (ui::GridView* v : vindue.findChildren<ui::GridView*>()) {
    if (!v->isVisible()) continue;
    int sidste = -1;
    for (int c = 0; c < v->Grid().ColCount(); ++c)
      if (!v->Grid().ColumnHidden(c)) sidste = c;
    if (sidste < 0) continue;
    const int hoejre = v->columnViewportPosition(sidste) + v->columnWidth(sidste);
    if (hoejre > v->viewport()->width())
      return ::testing::AssertionFailure()
             << vindue.windowTitle().toStdString() << ", grid " << v->objectName().toStdString() << " at width "
             << vindue.width() << ": its last column \"" << v->Grid().Heading(sidste) << "\" ends at " << hoejre
             << " of " << v->viewport()->width() << " shown";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quarel::tax_forms::testutil
