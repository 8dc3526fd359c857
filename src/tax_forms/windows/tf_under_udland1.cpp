/*
 * Shows the foreign-income overview as component rows with a checkbox per person, and leaves every
 * decision to the UdlandOversigt model. Box clicks, selections and buttons go to the model, whose
 * answer tells whether a mark holds or the dialog may close; Vis copies the model's state back to
 * the screen. While the code itself changes the boxes, viser_ is set so that a click handler does
 * nothing. VisUdlandOversigt builds the model, gives it the functions that open the component
 * forms, the country list and the country form, and then runs the dialog modally.
 */
#include "tax_forms/windows/tf_under_udland1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_forms/foreign/land_underform.h"
#include "tax_forms/windows/tf_under_udland.h"
#include "tax_forms/windows/udland_dialoger.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_forms {

namespace cd = customer_data;
using ui::Q;

namespace {

// Indexed directly by component number. The constructor reads entries 1 to 4; from component 5 on
// the text comes from the model's LandTekst in Vis.
constexpr const char* kFasteTekster[5] = {"", "Indkomst efter § 33 A", "Indkomst efter § 33 A - halv lempelse",
                                          "Indkomst efter § 33 C  (D.I.S.)", "Indkomst efter § 33"};

// A negative number becomes a huge index, which the at() calls in Boks and Tekst answer with an
// exception.
std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

TfUnderUdland1::TfUnderUdland1(UdlandOversigt& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TfUnderUdland1"));
  setWindowTitle(QStringLiteral("Udenlandske komponenter"));
  auto* lag = new QVBoxLayout(this);
  lag->addWidget(new QLabel(QStringLiteral("Udenlandske indkomster der skal lempes efter"), this));
  auto* g = new QGridLayout;
  g->setHorizontalSpacing(12);
  g->addWidget(new QLabel(QStringLiteral("Person 1"), this), 0, 1, Qt::AlignCenter);
  if (model_.Person2()) g->addWidget(new QLabel(QStringLiteral("Person 2"), this), 0, 2, Qt::AlignCenter);
  // Next free grid row; headings and components each take one. The first heading is in row 1,
  // components 1 to 4 in rows 2 to 5, the second heading in row 6 and components 5 to 19 in rows 7
  // to 21.
  int raekke = 1;
  for (int k = 1; k <= 19; ++k) {
    if (k == 1 || k == 5) {
      auto* overskrift =
          new QLabel(k == 1 ? QStringLiteral("Ligningslovens regler:") : QStringLiteral("Dobbeltbeskatningsoverenskomst:"),
                     this);
      QFont f = overskrift->font();
      f.setBold(true);
      overskrift->setFont(f);
      g->addWidget(overskrift, raekke++, 0);
    }
    auto* tekst = new QLabel(k <= 4 ? Q(kFasteTekster[k]) : QString(), this);
    tekst->setObjectName(k <= 4 ? QStringLiteral("lab%1").arg(k) : QStringLiteral("labLand%1").arg(k));
    // eventFilter recognises the widgets that select a component by this property.
    tekst->setProperty("komponent", k);
    tekst->installEventFilter(this);
    tekst->setMinimumWidth(280);
    tekster_[Ix(k)] = tekst;
    g->addWidget(tekst, raekke, 0);
    for (int p = 1; p <= 2; ++p) {
      auto* boks = new QCheckBox(QStringLiteral("<"), this);
      boks->setObjectName(QStringLiteral("Chk%1%2").arg(p).arg(k));
      boks->setProperty("komponent", k);
      boks->installEventFilter(this);
      // Both persons get a box for all 19 components, including those hidden below, so Vis can set
      // each one without a null check.
      bokse_[Ix(p - 1)][Ix(k)] = boks;
      g->addWidget(boks, raekke, p, Qt::AlignCenter);
      connect(boks, &QCheckBox::clicked, this, [this, boks, k, p](bool markeret) {
        if (viser_) return;
        // Qt has already switched the box when clicked arrives. If Klik refuses, the old state is
        // put back: ticking an empty box gives markeret = true, so the box is set to false again.
        if (!model_.Klik(k, p, markeret)) {
          viser_ = true;
          boks->setChecked(!markeret);
          viser_ = false;
        }
        Vis();
      });
      // The D.I.S. component is never marked here; person 2's boxes only for a couple.
      boks->setVisible(k != 3 && (p == 1 || model_.Person2()));
    }
    tekst->setVisible(k != 3);
    ++raekke;
  }
  lag->addLayout(g);
  auto* vigtigt = new QLabel(
      QStringLiteral("VIGTIGT: I programmet er der for hvert enkelt land indlagt det lempelsesprincip, der er "
                     "hovedreglen jf. dobbeltbeskatningsoverenskomsten. Da der som oftest findes undtagelser til "
                     "hovedreglen er det af stor vigtighed, at du for hver enkelt indkomst kontrollerer i "
                     "dobbeltbeskatningsoverenskomsten, om det er hovedreglen eller en af undtagelserne, der skal "
                     "anvendes. Såfremt en undtagelse skal finde anvendelse, kan du ved tryk på hjælp-knappen, finde "
                     "en vejledning til hvorledes dette skal håndteres"),
      this);
  vigtigt->setWordWrap(true);
  // A press on the notice counts as choosing component 5, the first treaty row.
  vigtigt->setProperty("komponent", 5);
  vigtigt->installEventFilter(this);
  lag->addWidget(vigtigt);
  auto* knapper = new QHBoxLayout;
  auto* indOpl = new QPushButton(QStringLiteral("&Indk. oplys."), this);
  auto* nulstil = new QPushButton(QStringLiteral("&Nulstil"), this);
  landKnap_ = new QPushButton(QStringLiteral("&Land..."), this);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* annuller = new QPushButton(QStringLiteral("Annuller"), this);
  auto* hjaelp = new QPushButton(QStringLiteral("&Hjælp"), this);
  ok->setDefault(true);
  for (auto* k : {indOpl, nulstil, landKnap_}) {
    // Buttons in a dialog are auto-default in Qt and would take Enter when focused; turning that
    // off leaves Enter to OK.
    k->setAutoDefault(false);
    knapper->addWidget(k);
  }
  knapper->addStretch(1);
  for (auto* k : {ok, annuller, hjaelp}) {
    if (k != ok) k->setAutoDefault(false);
    knapper->addWidget(k);
  }
  lag->addLayout(knapper);
  connect(indOpl, &QPushButton::clicked, this, [this] {
    model_.IndOplysninger();
    Vis();
  });
  connect(landKnap_, &QPushButton::clicked, this, [this] {
    model_.VaelgLand();
    Vis();
  });
  connect(nulstil, &QPushButton::clicked, this, [this] {
    // The base class's accept is called because the override would run the model's Ok as well.
    // When Nulstil answers false the dialog stays open.
    if (model_.Nulstil()) QDialog::accept();
  });
  connect(ok, &QPushButton::clicked, this, &TfUnderUdland1::accept);
  connect(annuller, &QPushButton::clicked, this, &TfUnderUdland1::reject);
  connect(hjaelp, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(40001); });
  Vis();
}

QCheckBox* TfUnderUdland1::Boks(int person, int komponent) const { return bokse_.at(Ix(person - 1)).at(Ix(komponent)); }
QLabel* TfUnderUdland1::Tekst(int komponent) const { return tekster_.at(Ix(komponent)); }

void TfUnderUdland1::Vis() {
  viser_ = true;
  for (int k = 1; k <= 19; ++k) {
    for (int p = 1; p <= 2; ++p) Boks(p, k)->setChecked(model_.Markeret(k, p));
    if (k >= 5) Tekst(k)->setText(Q(model_.LandTekst(k)));
    QFont f = Tekst(k)->font();
    f.setBold(k == model_.Aktuel());
    Tekst(k)->setFont(f);
  }
  // Choosing a country makes sense for the treaty rows or with no current component: 0 and 7
  // enable the button, 2 disables it.
  landKnap_->setEnabled(model_.Aktuel() == 0 || model_.Aktuel() >= 5);
  viser_ = false;
}

bool TfUnderUdland1::eventFilter(QObject* o, QEvent* e) {
  const QVariant k = o->property("komponent");
  if (k.isValid() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::FocusIn)) {
    model_.VaelgKomponent(k.toInt());
    Vis();
    // A label passes the focus on to person 1's box in the current row, or in row 5 when nothing
    // is current. The FocusIn this gives the box comes through this filter again and selects that
    // component, but stops there since a box is no label.
    if (e->type() == QEvent::MouseButtonPress && qobject_cast<QLabel*>(o) != nullptr)
      Boks(1, model_.Aktuel() == 0 ? 5 : model_.Aktuel())->setFocus();
  }
  return QDialog::eventFilter(o, e);
}

void TfUnderUdland1::accept() {
  if (!model_.Ok()) return;
  QDialog::accept();
}

void TfUnderUdland1::reject() {
  // 0 keeps the dialog open, 1 closes it as accepted and any other answer closes it as cancelled.
  switch (model_.Annuller()) {
    case 0: return;
    case 1: QDialog::accept(); return;
    default: QDialog::reject(); return;
  }
}

void TfUnderUdland1::closeEvent(QCloseEvent* e) {
  // Closed without a button: the record is stored as with OK.
  if (!model_.Luk()) {
    e->ignore();
    return;
  }
  QDialog::accept();
  e->accept();
}

bool VisUdlandOversigt(QWidget* parent, tax_calc::Beregning& b, bool fraLandeDialog,
                       const std::function<void()>& setModified, const std::function<bool()>& gemKundeData,
                       const std::function<void()>& beregningIkkeAktuel) {
  UdlandOversigt model(b, fraLandeDialog);
  model.SetModified = setModified;
  model.GemKundeData = gemKundeData;
  model.BeregningIkkeAktuel = beregningIkkeAktuel;
  // Captures by reference, model included, which holds because dialog.exec() below returns before
  // these locals go out of scope. The result tells the model whether the form was accepted;
  // without a customer object nothing opens and it is false.
  model.Aabner = [&](int komponent, int mode, int layout, cd::UdlandRecType& rec) {
    cd::TSUdlandObj* obj = b.Kunde.UdlandObj ? b.Kunde.UdlandObj() : nullptr;
    if (obj == nullptr) return false;
    switch (mode) {
      case 21:
      case 22:
        // Mode 22 is the half-relief variant and passes halvLempelse 1; mode 21 passes 0.
        return VisUnderUdland2(parent, b, *obj, mode, layout, rec, komponent, mode == 22 ? 1 : 0, setModified,
                               gemKundeData);
      // This view hands no record back, so the answer is false however it is left.
      case 4: VisUnderUdland4(parent, b, *obj, layout, rec); return false;
      default:
        return VisUnderUdland3(parent, b, *obj, mode == 31, komponent, rec, model.Ordning(), layout, mode,
                               fraLandeDialog, setModified, gemKundeData);
    }
  };
  model.LandValg = [parent]() -> std::optional<int> {
    // A cancelled list gives nullopt, which keeps "no choice" apart from any country number.
    TfLandeList liste(parent);
    if (liste.exec() != QDialog::Accepted) return std::nullopt;
    return liste.ValgtLand();
  };
  model.LandFormVis = [parent](LandUnderform& form) {
    const std::unique_ptr<TfUnderUdland> d = OpretUnderUdland3(parent, form);
    // The row in Markoer counts from 1 and the grid's from 0, while the column is passed
    // unchanged: {3, 2} becomes SetCurrent(2, 2).
    d->Grid().SetCurrent(form.Markoer.first - 1, form.Markoer.second);
    return d->exec() == QDialog::Accepted;
  };
  TfUnderUdland1 dialog(model, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace quarel::tax_forms
