/*
 * Runs the simulations behind the menu commands and shows their results in windows of the main
 * form. RegistrerSimVinduer ties each command to ValgAfOrdning or Interval, which check the
 * module, ask for input in small dialogs, calculate into a table and hand that to a result window.
 * The dialogs pass their texts to a model that validates them, and stay open on an error. One
 * tracked window per result type is kept, and a new result closes the old one first.
 */
#include "business/windows/sim_vinduer.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "business/shell/virk_kommandoer.h"
#include "business/shell/virk_start.h"
#include "business/virk_beskeder.h"
#include "business/virk_skatteberegning.h"
#include "business/windows/virk_dialoger.h"
#include "platform/user_interaction.h"
#include "ui/qt/qt_text.h"

namespace quarel::business {
namespace {

using P = Persontype;
using OD = OverDispType;

// A QPointer turns null by itself when its window is destroyed, so the user can close the window
// without leaving a dangling pointer here.
QPointer<TfSimValg>& SimValg() {
  static QPointer<TfSimValg> w;
  return w;
}
QPointer<TfSimVis>& SimVis() {
  static QPointer<TfSimVis> w;
  return w;
}

// The length also picks the sample text for the width: 5 gives the percent sample, 13 the amount
// sample. The validator belongs to the field and only limits what can be typed; the dialog's model
// checks the value on OK.
QLineEdit* Felt(QWidget* parent, const char* navn, int laengde, const QString& moenster) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(navn));
  e->setMaxLength(laengde);
  e->setAlignment(Qt::AlignRight);
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(moenster), e));
  // Room for the longest entry the field takes.
  const QString fuld = laengde > 5 ? QStringLiteral("9.999.999.999.999") : QStringLiteral("999,99");
  e->setMinimumWidth(e->fontMetrics().horizontalAdvance(fuld) + 16);
  return e;
}

// The focus is set after the message, so the user lands in the field at fault once the message is
// closed. A null field leaves the focus alone.
void Fejl(QWidget* d, const std::string& tekst, QLineEdit* felt) {
  QApplication::beep();
  platform::userInteraction().showMessage(platform::MessageKind::Error, "", tekst);
  if (felt != nullptr) felt->setFocus();
  (void)d;
}

// OK only (the cancel button of these dialogs is hidden).
QPushButton* OKKnap(QDialog* d, QVBoxLayout* lag) {
  auto* ok = new QPushButton(QStringLiteral("&OK"), d);
  ok->setObjectName(QStringLiteral("bnxOK"));
  ok->setDefault(true);
  auto* raekke = new QHBoxLayout();
  raekke->addStretch(1);
  raekke->addWidget(ok);
  lag->addLayout(raekke);
  return ok;
}

// A comma is the decimal sign: "12,5" fits and "12.5" does not. An empty text matches as well, so
// the model has to deal with it.
const QString kProcentMoenster = QStringLiteral("[0-9]{0,3}(,[0-9]{0,2})?");
// Digits and dots in any order, without a minus sign or decimals; "1.000" and "1000" both pass.
const QString kBeloebMoenster = QStringLiteral("[0-9.]*");

// The deferred-tax rates: offered as the module has them (the defaults of the
// year the first time) and stored on OK; the close box keeps them.
void SpoergUdskudtSkat(VirkModul& m, QWidget* parent) {
  double skat = m.UdskudtSkatPct, ambi = m.UdskudtAMBidragPct;
  if (skat == 0 && ambi == 0) {
    BeregnUdskudtSkatSatser(m);
    // The swaps move the calculated rates into the locals and the zeros back into the module. If
    // the call left 25 and 5, the dialog offers 25 and 5 while the module holds 0 and 0, so
    // closing without OK stores nothing and the defaults are calculated again next time.
    std::swap(skat, m.UdskudtSkatPct);
    std::swap(ambi, m.UdskudtAMBidragPct);
  }
  dispositions::SimPct model(skat, ambi);
  TfSimPct d(model, parent);
  if (d.exec() != QDialog::Accepted) return;
  // Skat and Ambi are the numbers that Valider filled in when OK was accepted, not the texts of
  // the fields.
  m.UdskudtSkatPct = d.Skat;
  m.UdskudtAMBidragPct = d.Ambi;
}

void Vent(bool paa) {
  if (paa) platform::userInteraction().showWaiting("Beregning - vent et øjeblik...");
  else platform::userInteraction().hideWaiting();
}

// The dialog's size: at least the given one, wide enough for its layout and
// its caption.
void Stoerrelse(QDialog* d, int bredde, int hoejde) {
  // The 120 leaves room beside the caption text: a caption 200 wide asks for 320, which wins over
  // a given width of 256.
  const int titel = d->fontMetrics().horizontalAdvance(d->windowTitle()) + 120;
  d->resize(std::max({bredde, d->sizeHint().width(), titel}), std::max(hoejde, d->sizeHint().height()));
}

// Null is the normal case on the first run. Pending events are handled before returning, so the
// effects of the close come before the new window is made.
void LukGammel(QMdiSubWindow* w) {
  if (w == nullptr) return;
  w->close();
  QApplication::processEvents();
}

bool ValgAfOrdning(shell::VirkHoved& h) {
  VirkModul& m = h.Modul;
  // The checks run from left to right and stop at the first that fails; the command then ends
  // before any dialog opens.
  if (!dispositions::IngenUdenlandskVirk(m) || !KanBeregneIkkeSkiftetBo(m) || !KontrollerSimValg(m)) return false;
  QWidget* parent = ui::TfKWSDI::ApplicationMainForm();
  SpoergUdskudtSkat(m, parent);
  {
    dispositions::SimKonj model(m);
    TfSimKonj d(model, parent);
    // The result is not used: the simulation follows whether the dialog ended with OK or by its
    // close box.
    d.exec();
  }
  OrdningsValgTabel tabel;
  Vent(true);
  {
    // The inner block ends the life of omr right after the calculation, before the waiting message
    // is taken down and the window is built.
    VirkSkatteOmraader omr(m);
    SimulerValgAfOrdning(m, omr, tabel);
  }
  Vent(false);
  // Done only now, so the earlier result stays open while the user answers the dialogs and the
  // calculation runs.
  LukGammel(AabentSimValg());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto* w = new TfSimValg(std::make_unique<dispositions::SimValgSkaerm>(m, tabel, AntalPersonerVirk(m)), m,
                          ui::TfKWSDI::ApplicationMainForm());
  SimValg() = w;
  // The window keeps a reference to h, so h must live as long as the window can be activated.
  w->VedAktivering = [&h] { h.SaetAktuelSkaerm(shell::kSkaermSimValg); };
  VisResultatVindue(w);
  // Override cursors form a stack, so each set needs exactly one restore.
  QApplication::restoreOverrideCursor();
  return true;
}

// kind by the command and its variant.
constexpr int kArter[3][3] = {{12, 18, 0}, {15, 17, 0}, {19, 20, 22}};

// Simulates over an interval for one person: hvad picks the quantity and variant, counted from 1,
// the form of the result. The limits start as the module's, may be changed in the dialog and are
// checked both before and after it. False means that no new window was opened.
bool Interval(shell::VirkHoved& h, int hvad, int variant) {
  VirkModul& m = h.Modul;
  if (!dispositions::IngenUdenlandskVirk(m) || !KanBeregneIkkeSkiftetBo(m)) return false;
  QWidget* parent = ui::TfKWSDI::ApplicationMainForm();
  const int p = VaelgSimPerson(m, parent);
  const KonstVisning<OverDispType> od = m.Person(p)[P::OverDisp];
  double nedre = 0, oevre = 0;
  switch (hvad) {
    // Only the upper limit comes from the module here; the lower one stays 0.
    case 0: oevre = od[OD::MaxMedArb]; break;
    case 1:
      nedre = od[OD::MinVirkIndk];
      oevre = od[OD::MaxVirkIndk];
      break;
    default:
      nedre = od[OD::VMinPers];
      oevre = od[OD::VMaxPers];
      break;
  }
  // The limits are captured by reference, so the second call tests what the user entered and not
  // the values of the first call.
  const auto tjek = [&] {
    return hvad == 0 ? KanSimulereMedarbejdende(m, p, nedre, oevre) : IntervalGyldigt(nedre, oevre);
  };
  if (!tjek()) return false;
  const int art = kArter[hvad][variant - 1];
  dispositions::SimOpsp interval;
  interval.Opsaet(art, hvad + 1, nedre, oevre);
  {
    TfSimOpsp d(interval, parent);
    // Without OK, nedre and oevre keep the module's limits and the simulation goes on with those.
    if (d.exec() == QDialog::Accepted) interval.HentGraenser(oevre, nedre);
  }
  if (!tjek()) return false;
  // Only variant 1 asks for the deferred-tax rates; the others go straight to the calculation.
  if (variant == 1) SpoergUdskudtSkat(m, parent);
  SimTabel tabel;
  bool ok = false;
  Vent(true);
  {
    VirkSkatteOmraader omr(m);
    switch (hvad) {
      case 0: ok = SimulerMedarbejdendeAegtefaelle(m, omr, p, tabel, variant, nedre, oevre); break;
      case 1: ok = SimulerOpsparetOverskud(m, omr, p, tabel, variant, nedre, oevre); break;
      default: ok = SimulerPersonligIndkomst(m, omr, p, true, tabel, variant, nedre, oevre); break;
    }
  }
  Vent(false);
  // A failed simulation returns before LukGammel, so the previous result window stays open.
  if (!ok) return false;
  LukGammel(AabentSimVis());
  auto* w = new TfSimVis(std::make_unique<dispositions::SimVisSkaerm>(m, art, p, variant, tabel), m,
                         ui::TfKWSDI::ApplicationMainForm());
  SimVis() = w;
  w->VedAktivering = [&h] { h.SaetAktuelSkaerm(shell::kSkaermSimVis); };
  VisResultatVindue(w);
  return true;
}

}  // namespace

// ---- the dialogs

TfSimPct::TfSimPct(dispositions::SimPct& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TfSimPct"));
  setWindowTitle(QStringLiteral("Definér satser for udskudt skat"));
  setProperty("helpContext", 2900);
  auto* lag = new QVBoxLayout(this);
  lag->addWidget(new QLabel(QStringLiteral("Marginalskatteprocenter:"), this));
  auto* g = new QGridLayout();
  skat_ = Felt(this, "SkatPct", 5, kProcentMoenster);
  ambi_ = Felt(this, "AmbiPct", 5, kProcentMoenster);
  skat_->setText(ui::Q(model_.SkatPct));
  ambi_->setText(ui::Q(model_.AmbiPct));
  g->addWidget(new QLabel(QStringLiteral("Udskudt skat"), this), 0, 0);
  g->addWidget(skat_, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("%"), this), 0, 2);
  g->addWidget(new QLabel(QStringLiteral("Udskudt arbejdsmarkedsbidrag"), this), 1, 0);
  g->addWidget(ambi_, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("%"), this), 1, 2);
  lag->addLayout(g);
  lag->addStretch(1);
  connect(OKKnap(this, lag), &QPushButton::clicked, this, &TfSimPct::OK);
  Stoerrelse(this, 256, 206);
}

// Valider gets the raw texts, writes the numbers to Skat and Ambi and reports the field at fault:
// 1 is the tax rate, another value the contribution. The dialog closes only on an empty error
// text.
void TfSimPct::OK() {
  model_.SkatPct = skat_->text().toStdString();
  model_.AmbiPct = ambi_->text().toStdString();
  int felt = 0;
  const std::string fejl = model_.Valider(Skat, Ambi, felt);
  if (!fejl.empty()) return Fejl(this, fejl, felt == 1 ? skat_ : ambi_);
  accept();
}

TfSimKonj::TfSimKonj(dispositions::SimKonj& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TfSimKonj"));
  setWindowTitle(QStringLiteral("Simulering på valg af ordning"));
  setProperty("helpContext", 3000);
  auto* lag = new QVBoxLayout(this);
  lag->addWidget(new QLabel(QStringLiteral("Konjunkturudligning i kapitalafkastordningen"), this));
  auto* g = new QGridLayout();
  g->addWidget(new QLabel(QStringLiteral("Henlagt til konjunkturudligning"), this), 1, 0);
  g->addWidget(new QLabel(QStringLiteral("Indtægtsført konjunkturudligning"), this), 2, 0);
  // The person number is also the grid column and the index into the arrays, with the row labels
  // in column 0. Person 2 therefore uses column 2 and element 2.
  for (int p = 1; p <= 2; ++p) {
    auto* overskrift = new QLabel(QStringLiteral("Person %1").arg(p), this);
    konj_[p] = Felt(this, p == 1 ? "Konj1" : "Konj2", 13, kBeloebMoenster);
    haev_[p] = Felt(this, p == 1 ? "KonjHaev1" : "KonjHaev2", 13, kBeloebMoenster);
    konj_[p]->setText(ui::Q(model_.Indskud[static_cast<std::size_t>(p)]));
    haev_[p]->setText(ui::Q(model_.Indtaegt[static_cast<std::size_t>(p)]));
    g->addWidget(overskrift, 0, p);
    g->addWidget(konj_[p], 1, p);
    g->addWidget(haev_[p], 2, p);
    // A column that is not shown still gets its fields, since OK reads both persons without asking
    // which are visible.
    const bool vist = model_.KolonneVist(p);
    for (QWidget* w :
         {static_cast<QWidget*>(overskrift), static_cast<QWidget*>(konj_[p]), static_cast<QWidget*>(haev_[p])})
      w->setVisible(vist);
    konj_[p]->setEnabled(model_.IndskudAktiv(p));
    haev_[p]->setEnabled(model_.IndtaegtAktiv(p));
  }
  lag->addLayout(g);
  lag->addStretch(1);
  connect(OKKnap(this, lag), &QPushButton::clicked, this, &TfSimKonj::OK);
  Stoerrelse(this, 395, 206);
}

void TfSimKonj::OK() {
  for (int p = 1; p <= 2; ++p) {
    model_.Indskud[static_cast<std::size_t>(p)] = konj_[p]->text().toStdString();
    model_.Indtaegt[static_cast<std::size_t>(p)] = haev_[p]->text().toStdString();
  }
  int person = 1, felt = 1;
  const std::string fejl = model_.Gem(person, felt);
  // The texts are copied back before the error is looked at, so the fields show what Gem left in
  // the model also when the dialog stays open.
  for (int p = 1; p <= 2; ++p) {
    konj_[p]->setText(ui::Q(model_.Indskud[static_cast<std::size_t>(p)]));
    haev_[p]->setText(ui::Q(model_.Indtaegt[static_cast<std::size_t>(p)]));
  }
  // person indexes the field arrays, so Gem must leave it at 1 or 2; it starts at 1.
  if (!fejl.empty()) return Fejl(this, fejl, felt == 1 ? konj_[person] : haev_[person]);
  accept();
}

// Title, labels, help number and start values all come from the model, so Opsaet must have run on
// it before the dialog is made.
TfSimOpsp::TfSimOpsp(dispositions::SimOpsp& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TfSimOpsp"));
  setWindowTitle(ui::Q(model_.Titel));
  setProperty("helpContext", model_.Hjaelp);
  auto* lag = new QVBoxLayout(this);
  lag->addWidget(new QLabel(ui::Q(model_.Overskrift), this));
  auto* g = new QGridLayout();
  min_ = Felt(this, "MinIndk", 13, kBeloebMoenster);
  max_ = Felt(this, "MaxIndk", 13, kBeloebMoenster);
  min_->setText(ui::Q(model_.MinIndk));
  max_->setText(ui::Q(model_.MaxIndk));
  g->addWidget(new QLabel(ui::Q(model_.MinTekst), this), 0, 0);
  g->addWidget(min_, 0, 1);
  g->addWidget(new QLabel(ui::Q(model_.MaxTekst), this), 1, 0);
  g->addWidget(max_, 1, 1);
  lag->addLayout(g);
  lag->addStretch(1);
  connect(OKKnap(this, lag), &QPushButton::clicked, this, &TfSimOpsp::OK);
  Stoerrelse(this, 395, 206);
}

// As in TfSimKonj::OK, the fields take back the model's texts before a possible error. felt 1
// sends the focus to the lower limit, another value to the upper.
void TfSimOpsp::OK() {
  model_.MinIndk = min_->text().toStdString();
  model_.MaxIndk = max_->text().toStdString();
  int felt = 0;
  const std::string fejl = model_.Valider(felt);
  min_->setText(ui::Q(model_.MinIndk));
  max_->setText(ui::Q(model_.MaxIndk));
  if (!fejl.empty()) return Fejl(this, fejl, felt == 1 ? min_ : max_);
  accept();
}

// ---- the result windows

TfSimValg::TfSimValg(std::unique_ptr<dispositions::SimValgSkaerm> model, VirkModul& m, ui::TfKWSDI* main)
    : TfResultatVindue(QStringLiteral("TfSimValg"), ui::Q(UdskriftTitel(10)), QStringLiteral("Valg af ordning"), 500,
                       model->Grid(), main),
      model_(std::move(model)) {
  // The parameter is empty after the move, so the print callback holds a plain pointer to the
  // model that model_ owns. It is valid only while the window lives, and m must outlive the window
  // too. Without a print function set when the window is made, an empty callback is passed on.
  dispositions::SimValgSkaerm* s = model_.get();
  const auto& print = dispositions::SimUdskriv().Valg;
  TilfoejUdskriv(print ? std::function<bool()>([&m, s, print] { return print(m, s->Tabel(), s->Personer()); })
                       : std::function<bool()>());
}

// Base classes are initialised before members, so the title, help number and grid are read from
// the model before it is moved into model_.
TfSimVis::TfSimVis(std::unique_ptr<dispositions::SimVisSkaerm> model, VirkModul& m, ui::TfKWSDI* main)
    : TfResultatVindue(QStringLiteral("TfSimVis"), ui::Q(model->Titel()), ui::Q(model->Titel()),
                       dispositions::SimHjaelp(model->Art()), model->Grid(), main),
      model_(std::move(model)) {
  dispositions::SimVisSkaerm* s = model_.get();
  const auto& print = dispositions::SimUdskriv().Vis;
  TilfoejUdskriv(print ? std::function<bool()>([&m, s, print] { return print(m, s->Person(), s->Art(), s->Tabel()); })
                       : std::function<bool()>());
}

// Null when no such window exists; callers have to test for it.
TfSimValg* AabentSimValg() { return SimValg().data(); }
TfSimVis* AabentSimVis() { return SimVis().data(); }

void RegistrerSimVinduer(shell::VirkHoved& hoved) {
  // The handler already set is copied into the new one and called first, so handlers chain.
  // Calling the member from inside the lambda instead would make it call itself without end. The
  // windows are hidden, not closed, so their results are kept.
  hoved.SkjulResultatVinduer = [forrige = hoved.SkjulResultatVinduer] {
    if (forrige) forrige();
    if (TfSimValg* w = AabentSimValg()) w->hide();
    if (TfSimVis* w = AabentSimVis()) w->hide();
  };
  shell::RegistrerSkaerm("miValgAfOrdning", [](shell::VirkHoved& h, Personer) { return ValgAfOrdning(h); });
  struct Kommando {
    const char* navn;
    int hvad, variant;
  };
  // Each row gives the command name, hvad and variant. "miOpsparetTopskat" with 1 and 2 runs
  // SimulerOpsparetOverskud and gets kind 17 from kArter. A new row needs a nonzero entry there
  // and a variant from 1 to 3.
  static constexpr Kommando kKommandoer[] = {{"miMedarbejdende", 0, 1},     {"miMedarbejdendeTopskat", 0, 2},
                                             {"miOpsparet", 1, 1},          {"miOpsparetTopskat", 1, 2},
                                             {"miPersonlig", 2, 1},         {"miPersonligTopskat", 2, 2},
                                             {"miPersonligTopskatPI", 2, 3}};
  for (const Kommando& k : kKommandoer)
    shell::RegistrerSkaerm(k.navn, [k](shell::VirkHoved& h, Personer) { return Interval(h, k.hvad, k.variant); });
}

}  // namespace quarel::business
