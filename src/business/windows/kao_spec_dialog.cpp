/*
 * Shows a person's breakdown grid in a modal dialog and leaves the decision to end it to the
 * model. OK, Annuller and the window's close box all reach done() through QDialog's accept or
 * reject, and there the model answers. The model is held by reference and must outlive the dialog.
 */
#include "business/windows/kao_spec_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/user_interaction.h"
#include "tax_forms/windows/delte_dialoger.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"

namespace quarel::business {

TfKAOSpec::TfKAOSpec(screens::KaoSpecSkaerm& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TfKAOSpec"));
  setWindowTitle(ui::Q(model_.Titel()));
  auto* lag = new QVBoxLayout(this);
  view_ = new ui::GridView(model_.Grid(), this);
  view_->setObjectName(QStringLiteral("InputTable1"));
  view_->FitDefaultRowHeight();
  view_->SetStretchColumn(0);
  lag->addWidget(view_, 1);
  auto* knapper = new QHBoxLayout();
  knapper->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("bnxOK"));
  auto* annuller = new QPushButton(QStringLiteral("Annuller"), this);
  annuller->setObjectName(QStringLiteral("bnxCancel"));
  auto* hjaelp = new QPushButton(QStringLiteral("&Hjælp"), this);
  hjaelp->setObjectName(QStringLiteral("bnxHelp"));
  for (QPushButton* k : {ok, annuller, hjaelp}) {
    k->setAutoDefault(false);
    knapper->addWidget(k);
  }
  lag->addLayout(knapper);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
  connect(hjaelp, &QPushButton::clicked, this, [this] { model_.Hjaelp(1); });
  tax_forms::TilfoejLommeregner(*this);
  view_->FitRowsToColumn(0, 4);
  resize(640, 381);
}

// A deleted child leaves its parent's child list, so QDialog does not delete the view a second
// time.
TfKAOSpec::~TfKAOSpec() { delete view_; }

// The answer of AfslutKaoSpec, not the button, sets the result: empty keeps the dialog open with
// the grid focused, true ends it accepted and false ends it rejected, also after a click on OK.
void TfKAOSpec::done(int result) {
  const std::optional<bool> slut = screens::AfslutKaoSpec(model_, result == QDialog::Accepted);
  if (!slut) {
    view_->setFocus();
    return;
  }
  QDialog::done(*slut ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace quarel::business
