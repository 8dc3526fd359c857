/*
 * Connects the VSO grid screen and its modal per-business window to their screen models, which
 * hold the figures and decide which actions are open. The specification button obtains a
 * sub-model, runs the modal window on it and hands it back with the outcome; the correction
 * buttons run a property dialog and pass its total to the model. In the modal window a tab or step
 * button asks the model for another page, and OnVist brings title, tab and button back in step.
 * TfUnderVSOInd keeps a reference to its model, so the model must outlive the window.
 */
#include "business/windows/vso_vindue.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "business/windows/korr_ejd_dialog.h"
#include "business/windows/virk_dialoger.h"
#include "platform/user_interaction.h"
#include "tax_forms/windows/delte_dialoger.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"

namespace quarel::business {
namespace {

QPushButton* Knap(const QString& tekst, const QString& navn, const QString& hint, QWidget* forælder) {
  auto* k = new QPushButton(tekst, forælder);
  k->setObjectName(navn);
  k->setToolTip(hint);
  // Inside a QDialog a push button is auto-default from the start, so Enter could press it; here
  // Enter must not trigger a button by way of focus.
  k->setAutoDefault(false);
  return k;
}

}  // namespace

// The model lives just for this call, so the total is fetched before it goes. An empty result
// means the dialog was not accepted, and both callers then leave their figures alone; a total of 0
// is a real answer. The main grid passes slot 1 and false, the per-business window its page's slot
// and true.
std::optional<double> KorrigerEjendom(shell::VirkHoved& hoved, int slot, int person, screens::KorrektionsArt art,
                                      bool enVirk, QWidget* parent) {
  screens::KorrEjdSkaerm model(hoved, slot, person, art, enVirk);
  model.Opret();
  TfKorrEjd d(model, parent);
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return model.KorrektionTotal();
}

TfVSOInd::TfVSOInd(std::unique_ptr<screens::VsoSkaerm> model, ui::TfKWSDI* main)
    : TfVirkGitterVindue(QStringLiteral("TfVSOInd"), std::move(model), main) {
  ejendom_ = TilfoejKnap(QStringLiteral("&Korrektion ejendom..."), QStringLiteral("EjendomBtn"));
  ejendom_->setToolTip(QStringLiteral("Vælg korrektion for alle ejendomme"));
  spec_ = TilfoejKnap(QStringLiteral("&Specifikation virksomhed..."), QStringLiteral("SpecBtn"));
  spec_->setToolTip(QStringLiteral("Indtast oplysninger fordelt på virksomheder"));
  slet_ = TilfoejKnap(QStringLiteral("S&let specifikation..."), QStringLiteral("ResetBtn"));
  slet_->setToolTip(QStringLiteral("Slet virksomhedsopdeling"));
  connect(spec_, &QPushButton::clicked, this, [this] {
    std::unique_ptr<screens::VsoVirkSkaerm> sub = Vso().NySpecifikation();
    // Without a sub-model no window opens, but focus and buttons are still refreshed below.
    if (sub) {
      // The flag is up exactly while the modal event loop runs, and is lowered before the model
      // takes the result.
      Vso().UnderspecAaben = true;
      TfUnderVSOInd d(*sub, this);
      StartMaksimeret(d);
      const bool ok = d.exec() == QDialog::Accepted;
      Vso().UnderspecAaben = false;
      // Called after a cancel too, with ok false, so the model learns of both outcomes. The window
      // d is declared after sub and is therefore destroyed first.
      Vso().TagSpecifikation(*sub, ok);
    }
    View().setFocus();
    OpdaterKnapper();
  });
  connect(slet_, &QPushButton::clicked, this, [this] {
    Vso().SletSpecifikation();
    View().setFocus();
    OpdaterKnapper();
  });
  connect(ejendom_, &QPushButton::clicked, this, [this] {
    screens::VsoSkaerm& vso = Vso();
    const int p = vso.AktivPerson();
    // 0 means that the active column belongs to neither person; the user is told so and nothing is
    // changed.
    if (p == 0) {
      platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                              "Vælg kolonne for Person 1 eller Person 2.");
      return;
    }
    const screens::KorrektionsArt art = vso.Korrektion();
    if (art == screens::KorrektionsArt::Ingen) return;
    // An edit still open in the cell is committed before the dialog builds its model on the same
    // customer data.
    vso.CommitEdit();
    vso.UnderspecAaben = true;
    const std::optional<double> total = KorrigerEjendom(vso.Hoved(), 1, p, art, false, this);
    vso.UnderspecAaben = false;
    if (total) vso.TagKorrektion(*total);
    View().setFocus();
    OpdaterKnapper();
  });
  // Which buttons apply depends on the active cell, so they are worked out again as it changes.
  FoelgCelle([this] { OpdaterKnapper(); });
}

void TfVSOInd::OpdaterKnapper() {
  ejendom_->setEnabled(Vso().Korrektion() != screens::KorrektionsArt::Ingen);
  spec_->setEnabled(Vso().KanSpecificere());
  slet_->setEnabled(Vso().KanSletteSpecifikation());
}

TfUnderVSOInd::TfUnderVSOInd(screens::VsoVirkSkaerm& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TfUnderVSOInd"));
  setProperty("helpContext", model_.HelpContext());
  auto* lag = new QVBoxLayout(this);
  lag->setContentsMargins(0, 0, 0, 0);
  lag->setSpacing(0);
  view_ = new ui::GridView(model_.Grid(), this);
  view_->setObjectName(QStringLiteral("InputTable1"));
  view_->FitDefaultRowHeight();
  view_->SetStretchColumn(0);
  lag->addWidget(view_, 1);

  auto* fanelinje = new QHBoxLayout();
  faner_ = new QTabBar(this);
  faner_->setObjectName(QStringLiteral("TabSet"));
  faner_->setShape(QTabBar::RoundedSouth);
  faner_->setExpanding(false);
  faner_->setDrawBase(false);
  faner_->setToolTip(QStringLiteral("Klik på den ønskede virksomhed"));
  // Tabs count from 0 and pages from 1, and the label is the slot, not the page: pages in slots 1
  // and 3 become tabs 0 and 1 labelled "1" and "3".
  for (int s = 1; s <= model_.AntalSider(); ++s) faner_->addTab(QString::number(model_.Slot(s)));
  fanelinje->addWidget(faner_);
  fanelinje->addStretch(1);
  lag->addLayout(fanelinje);

  // The panel spans the window: "&Næste >>" 8 pixels from its right edge, "<<&Forrige" 4 to its left.
  auto* bund = new QWidget(this);
  bund->setObjectName(QStringLiteral("pnBottom"));
  auto* knapper = new QHBoxLayout(bund);
  knapper->setContentsMargins(8, 4, 8, 4);
  knapper->setSpacing(4);
  auto* ok = Knap(QStringLiteral("OK"), QStringLiteral("bnxOK"), QString(), this);
  auto* annuller = Knap(QStringLiteral("Annuller"), QStringLiteral("bnxCancel"), QString(), this);
  ejendom_ = Knap(QStringLiteral("&Korrektion ejendom..."), QStringLiteral("EjendomBtn"),
                  QStringLiteral("Vælg korrektion for virksomhedens ejendomme"), this);
  auto* forrige =
      Knap(QStringLiteral("<<&Forrige"), QStringLiteral("PrevBtn"), QStringLiteral("Forrige virksomhed"), this);
  auto* naeste = Knap(QStringLiteral("&Næste >>"), QStringLiteral("NextBtn"), QStringLiteral("Næste virksomhed"), this);
  knapper->addWidget(ok);
  knapper->addWidget(annuller);
  knapper->addWidget(ejendom_);
  knapper->addStretch(1);
  knapper->addWidget(forrige);
  knapper->addWidget(naeste);
  lag->addWidget(bund);
  // A person with one business has nothing to step through.
  const bool flere = model_.AntalSider() > 1;
  for (QWidget* w : {static_cast<QWidget*>(faner_), static_cast<QWidget*>(forrige), static_cast<QWidget*>(naeste)})
    w->setVisible(flere);
  forrige->setEnabled(model_.Modul().Data.Antal() > 1);
  naeste->setEnabled(model_.Modul().Data.Antal() > 1);

  // accept and reject both end in done(), which may still keep the window open.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
  connect(forrige, &QPushButton::clicked, this, [this] { model_.ForrigeSide(); });
  connect(naeste, &QPushButton::clicked, this, [this] { model_.NaesteSide(); });
  // Connected after the tabs were added, so the signal for the first tab does not reach it. Index
  // -1 means no tab, and a tab whose page is already shown needs no change: index 1 on page 2
  // returns at once.
  connect(faner_, &QTabBar::currentChanged, this, [this](int i) {
    if (i < 0 || i + 1 == model_.Side()) return;
    // Painting is held back so that the page change appears in one step.
    setUpdatesEnabled(false);
    model_.VaelgSide(i + 1);
    setUpdatesEnabled(true);
    view_->setFocus();
  });
  connect(ejendom_, &QPushButton::clicked, this, [this] {
    const screens::KorrektionsArt art = model_.Korrektion();
    if (art == screens::KorrektionsArt::Ingen) return;
    model_.CommitEdit();
    const std::optional<double> total =
        KorrigerEjendom(model_.Hoved(), model_.Slot(), model_.Person(), art, true, this);
    if (total) model_.TagKorrektion(*total);
    view_->setFocus();
  });
  model_.OnVist = [this] { Opdater(); };
  // The grid has a single callback slot, so the handler found there is kept and called first;
  // replacing it outright would cut off whoever installed it.
  model_.Grid().OnCellChanged = [this, forrige = model_.Grid().OnCellChanged](int r, int c) {
    if (forrige) forrige(r, c);
    ejendom_->setEnabled(model_.Korrektion() != screens::KorrektionsArt::Ingen);
  };
  connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { ejendom_->setEnabled(model_.Korrektion() != screens::KorrektionsArt::Ingen); });
  tax_forms::TilfoejLommeregner(*this);
  view_->FitRowsToColumn(0, 4);
  Opdater();
  resize(640, 500);
}

TfUnderVSOInd::~TfUnderVSOInd() {
  // The model lives on after the window, and its callback captures this window.
  model_.OnVist = nullptr;
  // Deleted here, while this object is still whole; as a child widget it would otherwise go later,
  // in the base class destructor.
  delete view_;
}

void TfUnderVSOInd::Opdater() {
  setWindowTitle(ui::Q(model_.Titel()));
  {
    // Moving the tab to match the model must not come back as a user's choice of page. Page 2
    // selects tab 1.
    const QSignalBlocker stille(faner_);
    faner_->setCurrentIndex(model_.Side() - 1);
  }
  ejendom_->setEnabled(model_.Korrektion() != screens::KorrektionsArt::Ingen);
}

void TfUnderVSOInd::done(int result) {
  // The model has the last word on every way out, including Escape. An empty answer keeps the
  // window open; otherwise its yes or no becomes the result, whichever button was pressed.
  const std::optional<bool> slut = screens::AfslutVsoVirk(model_, result == QDialog::Accepted);
  if (!slut) {
    view_->setFocus();
    return;
  }
  QDialog::done(*slut ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace quarel::business
