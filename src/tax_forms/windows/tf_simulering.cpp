/*
 * Runs the tax simulation as nested modal dialogs. The set-up dialog copies its choices into the
 * model it owns, starts the model and gives the resulting list to a callback, which by default
 * opens the list dialog; a button there opens the chart. The list dialog makes its rows from the
 * simulated points, and the chart makes its bars from the same points. The list holds the points
 * by reference, so whoever supplies them must keep them alive until it closes. When the set-up
 * closes, VisSimulering lets the model finish while the dialog that owns it still exists.
 */
#include "tax_forms/windows/tf_simulering.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/application.h"
#include "platform/user_interaction.h"
#include "ui/qt/just_edit.h"
#include "ui/qt/popup.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/soejle_diagram.h"

namespace quarel::tax_forms {
namespace {

// Close below a dialog; F1 opens the help context, and so does a help button when the dialog has one.
QDialogButtonBox* LukOgHjaelp(QDialog* d, int hjaelp, bool hjaelpKnap = true) {
  auto* knapper = new QDialogButtonBox(hjaelpKnap ? QDialogButtonBox::Close | QDialogButtonBox::Help
                                                  : QDialogButtonBox::StandardButtons(QDialogButtonBox::Close),
                                       d);
  knapper->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Luk"));
  // Close has the reject role, so its click arrives as rejected and ends exec() with Rejected.
  QObject::connect(knapper, &QDialogButtonBox::rejected, d, &QDialog::reject);
  const auto hjaelpen = [hjaelp] { platform::userInteraction().showHelp(hjaelp); };
  if (hjaelpKnap) {
    knapper->button(QDialogButtonBox::Help)->setText(QStringLiteral("&Hjælp"));
    QObject::connect(knapper, &QDialogButtonBox::helpRequested, d, hjaelpen);
  } else {
    // Without a help button nothing emits helpRequested, so F1 gets a shortcut of its own. The
    // dialog is its parent and deletes it.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), d), &QShortcut::activated, d, hjaelpen);
  }
  return knapper;
}

// The amount stays text from here on: LaesValg hands the field's text to the model unparsed, so
// the start values are written the way a user would type them, as in "400.000".
ui::TJustEdit* BeloebsFelt(QWidget* parent, const char* tekst) {
  auto* e = new ui::TJustEdit(parent);
  e->SetAlignment(ui::TAlignment::taRightJustify);
  e->SetMaxLength(12);
  e->SetText(tekst);
  return e;
}

}  // namespace

// The widgets must be in valg_ and konsekvenser_ before SaetPersoner runs, because it dereferences
// each entry; that is why it comes near the end.
TfSimu1::TfSimu1(tax_calc::Beregning& b, QWidget* parent)
    : ui::TfQDBaseDialog(QStringLiteral("TfSimu1"), parent), model_(b) {
  setWindowTitle(QStringLiteral("Skattesimulering"));
  SetCentred(true);
  auto* lag = new QVBoxLayout(this);

  auto* type = new QGroupBox(QStringLiteral(" Simuleringstype "), this);
  auto* typeLag = new QGridLayout(type);
  typeLag->addWidget(new QLabel(QStringLiteral("Ændret indkomst for"), type), 0, 0);
  typeLag->addWidget(new QLabel(QStringLiteral("Konsekvens for"), type), 0, 1);
  const auto tekster = SimuleringsValgTekster();
  for (int i = 0; i < kSimuleringsValg; ++i) {
    // The person and the consequence in their own columns, under their headings.
    const std::string& t = tekster.at(static_cast<std::size_t>(i));
    // Each text is cut by position: index 0 is skipped, indexes 1 to 8 are the person, and the
    // consequence starts at the first non-blank from index 9. With blanks at 9 to 11 it starts at
    // 12. A text needs a non-blank from index 9 on, since substr throws when skel is npos.
    const std::size_t skel = t.find_first_not_of(' ', 9);
    auto* knap = new QRadioButton(ui::Q(t.substr(1, 8)), type);
    // Grid row 0 holds the headings, so choice i stands in row i + 1.
    typeLag->addWidget(knap, i + 1, 0);
    auto* konsekvens = new QLabel(ui::Q(t.substr(skel)), type);
    typeLag->addWidget(konsekvens, i + 1, 1);
    konsekvenser_.at(static_cast<std::size_t>(i)) = konsekvens;
    valg_.at(static_cast<std::size_t>(i)) = knap;
  }
  // Radio buttons with the same parent exclude each other, so after this exactly one choice stays
  // checked and LaesValg finds a number to store.
  valg_[0]->setChecked(true);
  lag->addWidget(type);

  auto* art = new QGroupBox(QStringLiteral(" Indkomsttype"), this);
  auto* artLag = new QVBoxLayout(art);
  const std::array<const char*, 3> arter{"Personlig indkomst", "Kapitalindkomst", "Ligningsmæssige fradrag"};
  for (std::size_t i = 0; i < arter.size(); ++i) {
    // The group box as parent keeps these three buttons apart from the simulation types; with a
    // shared parent, checking an income type would uncheck the type of simulation.
    indkomst_.at(i) = new QRadioButton(QString::fromUtf8(arter.at(i)), art);
    artLag->addWidget(indkomst_.at(i));
  }
  indkomst_[0]->setChecked(true);
  lag->addWidget(art);

  auto* interval = new QGridLayout;
  foerste_ = BeloebsFelt(this, "0");
  sidste_ = BeloebsFelt(this, "400.000");
  interval->addWidget(new QLabel(QStringLiteral("Første beløb i beregningsinterval"), this), 0, 0);
  interval->addWidget(foerste_, 0, 1);
  interval->addWidget(new QLabel(QStringLiteral("Sidste beløb i beregningsinterval"), this), 1, 0);
  interval->addWidget(sidste_, 1, 1);
  lag->addLayout(interval);

  auto* knapper = LukOgHjaelp(this, 3100);
  // A button with the action role triggers neither accepted nor rejected, so it needs its own
  // click connection and the set-up stays open for another run.
  auto* start = knapper->addButton(QStringLiteral("&Start simulering..."), QDialogButtonBox::ActionRole);
  start->setDefault(true);
  connect(start, &QPushButton::clicked, this, &TfSimu1::StartSimBtnClick);
  lag->addWidget(knapper);
  SaetPersoner(model_.ToPersoner());

  // The list argument goes unused because TfVisSimu builds its own from the points. The dialog is
  // local and exec() returns before this window can go away, so the model outlives it.
  VisResultat = [this](const SimuleringsListe&) {
    TfVisSimu vis(model_.Punkter(), model_.Indkomsttype, this);
    vis.exec();
  };
}

TfSimu1::~TfSimu1() = default;

// Choice 1 is available in both cases. With one person it is also checked, which unchecks a choice
// 2 made earlier; disabling alone would leave that checked, and LaesValg looks at the check mark,
// not at whether the button is enabled.
void TfSimu1::SaetPersoner(bool toPersoner) {
  for (int nr = 2; nr <= kSimuleringsValg; ++nr) {
    Valg(nr).setEnabled(toPersoner);
    konsekvenser_.at(static_cast<std::size_t>(nr - 1))->setEnabled(toPersoner);
  }
  if (!toPersoner) Valg(1).setChecked(true);
}

// Choices are numbered from 1, as in Valg(nr), while the arrays start at 0. Income type 3 is
// tested first, then 2, and the first type is what remains.
void TfSimu1::LaesValg() {
  for (int nr = 1; nr <= kSimuleringsValg; ++nr)
    if (Valg(nr).isChecked()) model_.Valg = nr;
  model_.Indkomsttype = Indkomst(3).isChecked()   ? tax_calc::SimLigningsFradrag
                        : Indkomst(2).isChecked() ? tax_calc::SimKapitalIndkomst
                                                  : tax_calc::SimPersonligIndkomst;
  model_.Foerste = foerste_->Text();
  model_.Sidste = sidste_->Text();
}

// The choices are read anew at each start, so changes made since the last run count. The popup is
// taken down before either the error message or the result appears, as both wait for the user.
void TfSimu1::StartSimBtnClick() {
  LaesValg();
  ui::TfPopup popup(this);
  popup.ShowPopup(QStringLiteral("Foretager skatteberegnings-simulering..."));
  const SimuleringModel::Svar svar = model_.Start();
  popup.HidePopup();
  if (!svar.Liste) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(), svar.Fejl);
    return;
  }
  // An empty std::function throws when called, so a cleared callback simply means that nothing is
  // shown.
  if (VisResultat) VisResultat(*svar.Liste);
}

// The labels take their texts from a list that lives only in this constructor. What remains
// afterwards is the reference to the points and the income type, both needed when the chart is
// opened.
TfVisSimu::TfVisSimu(const std::array<tax_calc::SimuleringsPunkt, 21>& punkter, std::uint8_t indkomsttype,
                     QWidget* parent)
    : ui::TfQDBaseDialog(QStringLiteral("TfVisSimu"), parent), punkter_(punkter), indkomsttype_(indkomsttype) {
  setWindowTitle(QStringLiteral("Simulerede resultater"));
  SetCentred(true);
  const SimuleringsListe liste = SimuleringsResultater(punkter, indkomsttype);
  auto* lag = new QVBoxLayout(this);
  auto* titel = new QLabel(ui::Q(liste.Titel), this);
  QFont fed = titel->font();
  fed.setBold(true);
  titel->setFont(fed);
  lag->addWidget(titel);
  auto* blokke = new QHBoxLayout;
  for (int blok = 0; blok < 2; ++blok) {
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(14);
    g->addWidget(new QLabel(QStringLiteral("Beløb"), this), 0, 1, Qt::AlignRight);
    g->addWidget(new QLabel(QStringLiteral("%"), this), 0, 2, Qt::AlignRight);
    const auto& raekker = blok == 0 ? liste.Venstre : liste.Hoejre;
    for (std::size_t i = 0; i < raekker.size(); ++i) {
      // Row 0 holds the headings, so entry 0 goes in grid row 1. The number shown comes from the
      // entry itself, not from its position.
      const int r = static_cast<int>(i) + 1;
      g->addWidget(new QLabel(QString::number(raekker[i].Nr), this), r, 0);
      auto* beloeb = new QLabel(ui::Q(raekker[i].Beloeb), this);
      auto* pct = new QLabel(ui::Q(raekker[i].Pct), this);
      beloeb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      pct->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      beloeb->setMinimumWidth(80);
      pct->setMinimumWidth(50);
      g->addWidget(beloeb, r, 1);
      g->addWidget(pct, r, 2);
      // Entries are appended in display order, so the index here is the raekke that Vaerdi
      // expects.
      vaerdier_.at(static_cast<std::size_t>(blok)).push_back({beloeb, pct});
    }
    blokke->addLayout(g);
    if (blok == 0) blokke->addSpacing(30);
  }
  lag->addLayout(blokke);
  // The list and the chart have only their close button; F1 gives their help.
  auto* knapper = LukOgHjaelp(this, 3200, false);
  auto* graf = knapper->addButton(QStringLiteral("&Vis graf..."), QDialogButtonBox::ActionRole);
  graf->setDefault(true);
  connect(graf, &QPushButton::clicked, this, &TfVisSimu::GrafBtnClick);
  lag->addWidget(knapper);
}

// All three indexes start at 0: Vaerdi(1, 0, 1) is the percentage in the first row of the right
// block. An index out of range, negative ones included, throws std::out_of_range.
QLabel& TfVisSimu::Vaerdi(int blok, int raekke, int kolonne) {
  return *vaerdier_.at(static_cast<std::size_t>(blok)).at(static_cast<std::size_t>(raekke)).at(
      static_cast<std::size_t>(kolonne));
}

void TfVisSimu::GrafBtnClick() {
  TfSimuGra graf(this);
  graf.Opsaet(SimuleringsGrafTitel(indkomsttype_), kSimuleringsAkseTitel, punkter_);
  // Set before exec() so that the chart opens maximised; the size from its constructor is then the
  // one it returns to when restored.
  graf.setWindowState(Qt::WindowMaximized);
  graf.exec();
}

TfSimuGra::TfSimuGra(QWidget* parent) : ui::TfQDBaseDialog(QStringLiteral("TfSimuGra"), parent) {
  setWindowTitle(QStringLiteral("Marginalskatteprocent graf"));
  auto* lag = new QVBoxLayout(this);
  diagram_ = new ui::TSoejleDiagram(this);
  diagram_->SaetAkse(0, 70, 10);
  lag->addWidget(diagram_, 1);
  lag->addWidget(LukOgHjaelp(this, 3300, false));
  resize(800, 500);
}

// The cut at 40 leaves shorter titles whole, since substr stops at the end of the text; a title of
// 45 loses its last five. The unit under the amount axis is fixed here and not taken from the
// caller.
void TfSimuGra::Opsaet(const std::string& titel, const std::string& akseTitel,
                       const std::array<tax_calc::SimuleringsPunkt, 21>& punkter) {
  diagram_->SaetTitel(ui::Q(titel.substr(0, 40)));
  diagram_->SaetAkseTitler(ui::Q(akseTitel.substr(0, 40)), QStringLiteral("Beløb i hele 1.000 kr"));
  std::vector<ui::Soejle> soejler;
  for (const SoejleData& s : SimuleringsSoejler(punkter)) soejler.push_back({ui::Q(s.Etiket), s.Vaerdi});
  diagram_->SaetSoejler(std::move(soejler));
}

void VisSimulering(tax_calc::Beregning& b, QWidget* parent, const std::function<void()>& beregningIkkeAktuel) {
  TfSimu1 d(b, parent);
  d.exec();
  // Runs however the dialog was closed. The model decides whether the callback is due, and d must
  // still be alive because it owns that model.
  d.Model().Afslut(beregningIkkeAktuel);
}

}  // namespace quarel::tax_forms
