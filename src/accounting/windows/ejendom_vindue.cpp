/*
 * Adds a tax status line to the property list window and registers the buttons and cell actions
 * that lead on from it. Activating the window and coming back from the acquisition or letting
 * window both end in Genaktiveret, which puts the calculation off until the current event is over.
 * The result returns through the Vist callback, which writes it into the status line's label.
 */
#include "accounting/windows/ejendom_vindue.h"

#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "accounting/shell/pr_hoved.h"
#include "accounting/windows/balance_undervinduer.h"
#include "ui/qt/calculator.h"
#include "ui/qt/qt_text.h"

namespace quarel::accounting::windows {

using ui::Q;

namespace {

// The property window that owns a sub-window's dialog, when it is one.
TfEjendom* EjendomVindue(QWidget* ejer) {
  // The search starts with ejer itself and climbs through its parents. A null ejer or one outside
  // a property window gives null, so callers test the result.
  for (QWidget* w = ejer; w != nullptr; w = w->parentWidget())
    if (auto* v = qobject_cast<TfEjendom*>(w)) return v;
  return nullptr;
}

// The factory given to RegistrerListeVindue; the window has to be a TfEjendom for EjendomVindue to
// find it by its cast.
TfIndListe* LavEjendomVindue(TMainForm& main, const QString& navn, const forms::ListeFormTabel& tabel, int person) {
  return new TfEjendom(main, navn, tabel, person);
}

}  // namespace

TfEjendom::TfEjendom(TMainForm& main, const QString& navn, const forms::ListeFormTabel& tabel, int person)
    : TfIndListe(main, navn, tabel, person), main_(main) {
  skat_ = std::make_unique<forms::EjendomSkatLinje>(main.Model(), static_cast<forms::SkatteForbindelse&>(main));
  // The status line goes under the list window's content.
  QWidget* indhold = widget();
  auto* ramme = new QWidget;
  auto* lag = new QVBoxLayout(ramme);
  lag->setContentsMargins(0, 0, 0, 0);
  lag->setSpacing(0);
  // Replacing the content does not delete the old widget, which was fetched beforehand and now
  // moves into the frame's layout. Changing parent hides a widget, hence the show below.
  setWidget(ramme);
  lag->addWidget(indhold, 1);
  indhold->show();
  statuslinje_ = new QStatusBar(ramme);
  statuslinje_->setObjectName(QStringLiteral("MessageBar"));
  statuslinje_->setSizeGripEnabled(false);
  panel_ = new QLabel(statuslinje_);
  statuslinje_->addWidget(panel_, 1);
  lag->addWidget(statuslinje_);
  skat_->Vist = [this](const std::string& t) { panel_->setText(Q(t)); };
  if (QMdiArea* omraade = main_.Area()) connect(omraade, &QMdiArea::subWindowActivated, this, &TfEjendom::Aktiv);
}

// Both the area's signal and the Vist callback lead to this object and its label, so they are cut
// before the members and child widgets go.
TfEjendom::~TfEjendom() {
  if (QMdiArea* omraade = mdiArea()) disconnect(omraade, &QMdiArea::subWindowActivated, this, &TfEjendom::Aktiv);
  skat_->Vist = nullptr;
}

QString TfEjendom::StatusTekst() const { return panel_->text(); }

void TfEjendom::Aktiv(QMdiSubWindow* vindue) {
  // Only a change of the active window counts: a message box over the window leaves it active.
  if (vindue == nullptr) return;
  // Another window taking over clears the flag, so that the next return counts as a new
  // activation; a repeated signal for this window changes nothing.
  if (vindue != this) {
    aktiv_ = false;
    return;
  }
  if (aktiv_) return;
  aktiv_ = true;
  Genaktiveret();
}

void TfEjendom::Genaktiveret() {
  // Whether the model is closing is asked when the timer fires, not when it is started.
  QTimer::singleShot(0, this, [this] {
    if (!Model().Lukker()) skat_->Beregn();
  });
}

void RegistrerEjendomVinduer(TMainForm& main) {
  RegistrerListeVindue(main, "miEjendom", "fEjd", &forms::EjendomTabel, &LavEjendomVindue);
  RegistrerEgenKnap("AnskafBtn", [](TMainForm& m, forms::ListeFormModel&, int, QWidget* ejer) {
    KoerModalListe(m, QStringLiteral("fEjdAnsk"), forms::EjdAnskTabel(), 0, ejer);
    // A modal window leaves this one the active subwindow, so aktiv_ stays true and Aktiv would
    // not ask for the tax; it is asked for here instead.
    if (TfEjendom* v = EjendomVindue(ejer)) v->Genaktiveret();
  });
  RegistrerEgenKnap("btnVisSkatEjd", [](TMainForm& m, forms::ListeFormModel&, int, QWidget*) {
    // After the click: the shell closes every input window first, this one too.
    QTimer::singleShot(0, &m, [&m] { static_cast<forms::SkatteForbindelse&>(m).VisSkatSkaerm(kSkaermEjendom); });
  });
  RegistrerCelleHandling(forms::skaerm::Ejendom, [](TMainForm& m, forms::ListeFormModel& model, int r, QWidget* ejer) {
    m.CalcDlg1().CloseCalculator();
    KoerEjendomUdlejning(m, r);
    forms::EfterUdlejning(model.Kontekst(), r);
    if (TfEjendom* v = EjendomVindue(ejer)) v->Genaktiveret();
  });
  RegistrerCelleHandling(forms::skaerm::EjdAnsk, [](TMainForm& m, forms::ListeFormModel& model, int r, QWidget*) {
    forms::RedigerTilAfgang(model.Kontekst(), r,
                            [&m, r] { KoerOpdelingsLinjer(m, OpdelingsArt::EjendomTilAfgang, r); });
  });
}

}  // namespace quarel::accounting::windows
