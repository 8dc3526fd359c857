/*
 * Adds buttons for creating and deleting a property to the grid window and hands both actions to
 * the screen model, with creation enabled as the model allows.
 */
#include "business/windows/ejendom_vindue.h"

#include <QPushButton>

#include "ui/qt/grid_view.h"

namespace quarel::business {

TfEjendomVindue::TfEjendomVindue(std::unique_ptr<screens::EjendomSkaerm> model, ui::TfKWSDI* main)
    : TfVirkGitterVindue(QStringLiteral("TfEjendom"), std::move(model), main) {
  opret_ = TilfoejKnap(QStringLiteral("&Opret ejendom"), QStringLiteral("NewBtn"));
  opret_->setToolTip(QStringLiteral("Opret virksomhedens ejendom"));
  slet_ = TilfoejKnap(QStringLiteral("&Slet ejendom..."), QStringLiteral("DelBtn"));
  slet_->setToolTip(QStringLiteral("Slet virksomhedens ejendom"));
  Faner().setToolTip(QStringLiteral("Klik på det ønskede virksomhedsnummer"));
  connect(opret_, &QPushButton::clicked, this, [this] {
    // A refused creation leaves the focus alone; after the delete action it returns to the grid
    // whatever the outcome.
    if (Ejendom().OpretEjendom()) View().setFocus();
  });
  connect(slet_, &QPushButton::clicked, this, [this] {
    Ejendom().SletEjendom();
    View().setFocus();
  });
  Opdateret();
}

void TfEjendomVindue::Opdateret() {
  // The button is null until the constructor has made it, so an earlier refresh does nothing.
  if (opret_ != nullptr) opret_->setEnabled(Ejendom().KanOprette());
}

}  // namespace quarel::business
