#include "business/windows/kao_vindue.h"

#include <QPushButton>

#include "ui/qt/grid_view.h"

namespace quarel::business {

TfKaoVindue::TfKaoVindue(std::unique_ptr<screens::KaoSkaerm> model, ui::TfKWSDI* main)
    : TfVirkGitterVindue(QStringLiteral("TfKAOind"), std::move(model), main) {
  spec_ = TilfoejKnap(QStringLiteral("&Specifikation..."), QStringLiteral("SpecBtn"));
  spec_->setToolTip(QStringLiteral("Indtast specifikation"));
  sletSpec_ = TilfoejKnap(QStringLiteral("S&let Specifikation..."), QStringLiteral("SletSpecBtn"));
  sletSpec_->setToolTip(QStringLiteral("Slet specifikation"));
  // The specification of a basis has no dialog in this module yet.
  spec_->setEnabled(false);
  connect(sletSpec_, &QPushButton::clicked, this, [this] {
    Kao().SletSpecifikation();
    OpdaterKnapper();
    View().setFocus();
  });
  // The buttons follow the active cell.
  Kao().Grid().OnCellChanged = [this, forrige = Kao().Grid().OnCellChanged](int r, int c) {
    if (forrige) forrige(r, c);
    OpdaterKnapper();
  };
  connect(&View(), &QAbstractItemView::clicked, this, [this] { OpdaterKnapper(); });
  OpdaterKnapper();
}

void TfKaoVindue::OpdaterKnapper() { sletSpec_->setEnabled(Kao().KanSletteSpecifikation()); }

}  // namespace quarel::business
