/*
 * Adds two buttons to the grid window, one that opens the specification dialog for a person and
 * one that deletes the specification. Both act on the KaoSkaerm model, then refresh which buttons
 * are enabled and give the focus back to the grid.
 */
#include "business/windows/kao_vindue.h"

#include <QPushButton>

#include "business/windows/kao_spec_dialog.h"
#include "business/windows/virk_dialoger.h"
#include "platform/user_interaction.h"

#include "ui/qt/grid_view.h"

namespace quarel::business {

TfKaoVindue::TfKaoVindue(std::unique_ptr<screens::KaoSkaerm> model, ui::TfKWSDI* main)
    : TfVirkGitterVindue(QStringLiteral("TfKAOind"), std::move(model), main) {
  spec_ = TilfoejKnap(QStringLiteral("&Specifikation..."), QStringLiteral("SpecBtn"));
  spec_->setToolTip(QStringLiteral("Indtast specifikation"));
  sletSpec_ = TilfoejKnap(QStringLiteral("S&let Specifikation..."), QStringLiteral("SletSpecBtn"));
  sletSpec_->setToolTip(QStringLiteral("Slet specifikation"));
  connect(spec_, &QPushButton::clicked, this, [this] {
    screens::KaoSkaerm& kao = Kao();
    const int p = kao.SpecPerson();
    // Only 1 and 2 are persons; with 0 or 3 the user gets the message and the model is left as it
    // was.
    if (p < 1 || p > 2) {
      platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                              "Vælg kolonne for Person 1 eller Person 2.");
      return;
    }
    if (!kao.KanSpecificere()) return;
    kao.CommitEdit();
    kao.UnderspecAaben = true;
    // Declared before the dialog, which keeps a reference to it, so it is destroyed after the
    // dialog. What was entered reaches kao only through TagSpecifikation, after an accepted end.
    screens::KaoSpecSkaerm spec(kao.Hoved(), p, kao.SpecPrimo());
    spec.Opret();
    TfKAOSpec d(spec, this);
    StartMaksimeret(d);
    if (d.exec() == QDialog::Accepted) kao.TagSpecifikation(spec);
    kao.UnderspecAaben = false;
    OpdaterKnapper();
    View().setFocus();
  });
  connect(sletSpec_, &QPushButton::clicked, this, [this] {
    Kao().SletSpecifikation();
    OpdaterKnapper();
    View().setFocus();
  });
  FoelgCelle([this] { OpdaterKnapper(); });
}

void TfKaoVindue::OpdaterKnapper() {
  spec_->setEnabled(Kao().KanSpecificere());
  sletSpec_->setEnabled(Kao().KanSletteSpecifikation());
}

}  // namespace quarel::business
