/*
 * Creates three input windows by giving TfInputVindue a definition and a column layout. The losses
 * window also gets two transfer buttons, one per page, which call back to the caller and reload
 * the tables after a successful transfer.
 */
#include "tax_forms/windows/tf_skattepligt.h"

#include <QPushButton>
#include <QTabWidget>
#include <utility>

#include "ui/qt/grid_view.h"

#include "tax_forms/input/layout_vaerdi.h"
#include "tax_forms/liability/delaar.h"
#include "tax_forms/liability/forsker.h"
#include "tax_forms/liability/underskud.h"

namespace quarel::tax_forms {

// Differs from the other two windows in passing the customer's layout through ForskerLayout first.
TfInputVindue* OpretForskerInd(tax_calc::Beregning& b, VindueMiljoe miljoe, ui::TfKWSDI* main) {
  return TfInputVindue::Opret(QStringLiteral("TfForskerInd"), ForskerIndDefinition(), b, std::move(miljoe),
                              ForskerLayout(BeregnLayout(b)), main);
}

TfInputVindue* OpretPeriInd(tax_calc::Beregning& b, VindueMiljoe miljoe, ui::TfKWSDI* main) {
  return TfInputVindue::Opret(QStringLiteral("TfPeriInd"), PeriIndDefinition(), b, std::move(miljoe), BeregnLayout(b),
                              main);
}

TfInputVindue* OpretUUdnytInd(tax_calc::Beregning& b, VindueMiljoe miljoe, ui::TfKWSDI* main,
                              std::function<bool(int art)> overfoer) {
  TfInputVindue* w = TfInputVindue::Opret(QStringLiteral("TfuUdnytInd"), UUdnytIndDefinition(), b, std::move(miljoe),
                                          BeregnLayout(b), main);
  if (w == nullptr) return nullptr;
  QPushButton* almindelig = w->TilfoejKnap(QStringLiteral("&Overførsel almindelig underskud"));
  almindelig->setObjectName(QStringLiteral("OverforBtn"));
  QPushButton* kildeart = w->TilfoejKnap(QStringLiteral("&Overførsel kildeartsbegrænset tab"));
  kildeart->setObjectName(QStringLiteral("overfoerKildeartBtn"));
  if (overfoer) {
    // Each button carries its own art, 0 or 1, and its own copy of the callback.
    for (auto [knap, art] : {std::pair{almindelig, 0}, std::pair{kildeart, 1}})
      QObject::connect(knap, &QPushButton::clicked, w, [w, art, overfoer] {
        // A false answer means that no transfer took place, so the tables are left alone.
        // Otherwise the data are fetched first and then each page is repainted, the hidden one
        // included.
        if (!overfoer(art)) return;
        w->Input().HentData();
        for (int side = 0; side < w->AntalSider(); ++side) w->View(side).viewport()->update();
      });
  } else {
    // The transfer is the year-conversion library's work.
    for (QPushButton* k : {almindelig, kildeart}) {
      k->setEnabled(false);
      k->setToolTip(QString::fromUtf8(kOverfoerselKraeverKonvertering));
    }
  }
  // Each page shows its own button.
  const auto vis = [almindelig, kildeart](int side) {
    almindelig->setVisible(side == 0);
    kildeart->setVisible(side == 1);
  };
  // The first page is already current and sends no currentChanged, so its button is chosen by
  // hand.
  vis(0);
  if (auto* sider = w->findChild<QTabWidget*>()) QObject::connect(sider, &QTabWidget::currentChanged, w, vis);
  return w;
}

}  // namespace quarel::tax_forms
