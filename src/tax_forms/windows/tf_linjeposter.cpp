/*
 * Edits the lines that make up one field, with locked totals below them. Initialiser must run
 * before the dialog is shown: it loads the model, and Vis then lays out both grids and binds each
 * line's cells to the model's texts. From then on an edit is stored through its binding,
 * CommitCelle lets the model act on it, and Opdater refreshes locks, values, totals and buttons.
 * The grid counts rows from 0 and the model from 1, hence the +1 and -1 where they meet.
 */
#include "tax_forms/windows/tf_linjeposter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/numbers.h"
#include "platform/user_interaction.h"
#include "tax_forms/input/skat_ind_vindue.h"
#include "tax_forms/windows/delte_dialoger.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_forms {

using ui::Q;

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Widths of the text and amount columns, and the help context, of each dialog.
struct Udseende {
  int tekst, beloeb, hjaelp;
};
// Linjer leaves the switch and gets the last set of values, as would a value outside the
// enumeration.
Udseende UdseendeFor(UnderSpecifikation::Art art) {
  switch (art) {
    case UnderSpecifikation::Art::AMBidrag: return {255, 85, 1000};
    case UnderSpecifikation::Art::Skat: return {226, 80, 1200};
    case UnderSpecifikation::Art::Linjer: break;
  }
  return {225, 81, 1300};
}

}  // namespace

TfUnderSpec::TfUnderSpec(QWidget* parent) : QDialog(parent) {
  TilfoejLommeregner(*this);
  auto* lag = new QVBoxLayout(this);
  overskrift_ = new QLabel(this);
  overskrift_->setObjectName(QStringLiteral("OverskriftSpec"));
  overskrift_->setWordWrap(true);
  lag->addWidget(overskrift_);
  view_ = new ui::GridView(grid_, this);
  view_->setObjectName(QStringLiteral("SubGrid"));
  lag->addWidget(view_, 1);
  sumView_ = SumGitter(sumGrid_, this);
  lag->addWidget(sumView_);
  auto* linieKnapper = new QHBoxLayout;
  indsaet_ = new QPushButton(QStringLiteral("&Indsæt linie"), this);
  slet_ = new QPushButton(QStringLiteral("&Slet linie"), this);
  sletAlt_ = new QPushButton(QStringLiteral("Sl&et alt"), this);
  for (auto* k : {indsaet_, slet_, sletAlt_}) linieKnapper->addWidget(k);
  linieKnapper->addStretch(1);
  lag->addLayout(linieKnapper);
  auto* bund = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("OkBtn"));
  auto* annuller = new QPushButton(QStringLiteral("&Annuller"), this);
  auto* hjaelp = new QPushButton(QStringLiteral("&Hjælp"), this);
  bund->addStretch(1);
  for (auto* k : {ok, annuller, hjaelp}) bund->addWidget(k);
  lag->addLayout(bund);
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
  // instead of staying with the grid.
  for (auto* k : {indsaet_, slet_, sletAlt_, ok, annuller, hjaelp}) k->setAutoDefault(false);
  connect(indsaet_, &QPushButton::clicked, this, [this] { IndsaetLinie(); });
  connect(slet_, &QPushButton::clicked, this, [this] {
    // An open edit is stored while its row number still fits its line; after the deletion its
    // binding could write to another line.
    grid_.CommitEdit();
    model_.SletLinie(grid_.CurrentRow() + 1);
    Opdater();
    view_->setFocus();
  });
  connect(sletAlt_, &QPushButton::clicked, this, [this] {
    grid_.CommitEdit();
    // A true answer closes with Accepted through the base class, so the OK steps of
    // TfUnderSpec::accept are not run.
    if (model_.SletAlt()) QDialog::accept();
    Opdater();
  });
  connect(ok, &QPushButton::clicked, this, &TfUnderSpec::accept);
  connect(annuller, &QPushButton::clicked, this, &TfUnderSpec::reject);
  connect(hjaelp, &QPushButton::clicked, this,
          [this] { platform::userInteraction().showHelp(UdseendeFor(model_.Slags()).hjaelp); });
  // Down arrow on the last line or Enter past it adds one, whatever the button's limit.
  grid_.OnEndReached = [this] {
    IndsaetLinie();
    return true;
  };
  grid_.OnDownAtLastRow = [this] { IndsaetLinie(); };
  grid_.OnAmountDropped = [this](int row, int col, double beloeb) {
    model_.SlipTekst(row + 1, col, base::FormatReal(0, 0, false, beloeb));
    Opdater();
  };
  grid_.SetAutoEnter(LaesAutoEnter());
}

TfUnderSpec::~TfUnderSpec() = default;

void TfUnderSpec::Initialiser(customer_data::TSSpcFelt0Obj& feltLinjer, const std::string& feltNr, int kolonneArt,
                             bool harHelaarsKolonne, int person, const customer_data::Blok48& summer, int maalcelle,
                             const customer_data::StamdataRecType& sd) {
  model_.Initialiser(feltLinjer, feltNr, kolonneArt, harHelaarsKolonne, person, summer, maalcelle, sd);
  Vis();
}

void TfUnderSpec::Vis() {
  setWindowTitle(Q(model_.Titel()));
  overskrift_->setText(Q(model_.Overskrift));
  overskrift_->setVisible(!model_.Overskrift.empty());
  const auto& overskrifter = model_.Overskrifter();
  const int kolonner = model_.Kolonner();
  const Udseende u = UdseendeFor(model_.Slags());
  const int tekstBredde = u.tekst, beloebBredde = u.beloeb;
  const auto sum = model_.SumCeller();
  grid_.BeginUpdate();
  sumGrid_.BeginUpdate();
  grid_.SetRowCount(model_.LinjeRaekker());
  sumGrid_.SetRowCount(static_cast<int>(sum.size()));
  // The loop runs past kolonner so that columns shown for an earlier field are hidden again: with
  // kolonner at 3, columns 0 to 2 show and the rest go. vist also guards the lookups in
  // overskrifter and sum.
  for (int c = 0; c < kMaksKolonner; ++c) {
    const bool vist = c < kolonner;
    grid_.SetColumnHidden(c, !vist);
    sumGrid_.SetColumnHidden(c, !vist);
    grid_.SetHeading(c, vist ? overskrifter[Ix(c)] : "");
    grid_.SetColumnWidth(c, c == 0 ? tekstBredde : beloebBredde);
    sumGrid_.SetColumnWidth(c, c == 0 ? tekstBredde : beloebBredde);
    for (int r = 0; r < sumGrid_.RowCount(); ++r) {
      // An empty total stays a text cell, which Opdater then sets to a blank instead of a number.
      const bool tal = c > 0 && vist && !sum[Ix(r)][Ix(c)].empty();
      sumGrid_.SetKind(r, c, tal ? ui::CellKind::Amount : ui::CellKind::Text);
      sumGrid_.SetLocked(r, c, true);
      sumGrid_.SetColor(r, c, ui::clSilver);
    }
  }
  for (int r = 1; r <= model_.LinjeRaekker(); ++r) BindRaekke(r);
  sumGrid_.EndUpdate();
  grid_.EndUpdate();
  sumView_->setFixedHeight(sumGrid_.DefaultRowHeight() * sumGrid_.RowCount() + 6);
  // The columns as the grid laid them out (its amount columns take the largest amount of the screen's font):
  // the dialog opens wide enough for all of them.
  view_->setMinimumWidth(view_->ColumnsWidth());
  overskrift_->setMaximumWidth(view_->ColumnsWidth());
  resize(std::max(BreddeTilAlleKolonner(*this, *view_), 540), 440);
  Opdater();
  grid_.SetCurrent(0, 0);
}

void TfUnderSpec::BindRaekke(int raekke) {
  const int r = raekke - 1;
  // The cell is looked up anew at each call instead of keeping a reference, so the bindings still
  // work if inserting a line moves the model's storage. Each callback holds its own copy of this
  // lookup.
  const auto celle = [this, r](int c) -> std::string& { return model_.Celler[Ix(r)][Ix(c)]; };
  grid_.SetKind(r, 0, ui::CellKind::Text);
  grid_.SetMaxLength(r, 0, 255);
  grid_.BindText(
      r, 0, [celle] { return celle(0); },
      [this, celle, raekke](const std::string& t) {
        // The text must be in the model before CommitCelle, which is told only the line and the
        // column.
        celle(0) = t;
        model_.CommitCelle(raekke, 0);
        Opdater();
      });
  for (int c = 1; c < model_.Kolonner(); ++c) {
    grid_.SetKind(r, c, ui::CellKind::Amount);
    // The grid works with a number and the model with text, so each read parses the cell and each
    // write formats it.
    grid_.BindAmount(
        r, c, [celle, c] { return base::TekstTilTal(celle(c)); },
        [this, celle, raekke, c](double v) {
          celle(c) = base::FormatReal(0, 0, false, v);
          model_.CommitCelle(raekke, c);
          Opdater();
        });
  }
}

void TfUnderSpec::IndsaetLinie() {
  grid_.CommitEdit();
  const int ny = model_.IndsaetLinie();
  grid_.SetRowCount(ny);
  BindRaekke(ny);
  Opdater();
  grid_.SetCurrent(ny - 1, 0);
  view_->setFocus();
}

void TfUnderSpec::Opdater() {
  for (int r = 0; r < grid_.RowCount(); ++r)
    for (int c = 0; c < model_.Kolonner(); ++c) {
      const bool laast = !model_.KanVaelge(r + 1, c);
      grid_.SetLocked(r, c, laast);
      grid_.SetColor(r, c, laast ? ui::clSilver : ui::clWindow);
    }
  // Reads the bound cells again, so that texts the model may have changed in CommitCelle are
  // shown.
  grid_.Reload();
  const auto sum = model_.SumCeller();
  for (std::size_t r = 0; r < sum.size(); ++r)
    for (std::size_t c = 0; c < sum[r].size(); ++c) {
      const int rr = static_cast<int>(r), cc = static_cast<int>(c);
      if (c == 0)
        sumGrid_.SetText(rr, cc, sum[r][c]);
      else if (!sum[r][c].empty())
        sumGrid_.SetAmount(rr, cc, base::TekstTilTal(sum[r][c]));
      else
        sumGrid_.SetText(rr, cc, "");
    }
  indsaet_->setEnabled(model_.IndsaetAktiv);
  slet_->setEnabled(model_.SletAktiv);
}

void TfUnderSpec::accept() {
  grid_.CommitEdit();
  // OkTrykket answering true needs nothing more; on false OkHandling gets the cursor's line and
  // column. The dialog closes with Accepted either way.
  if (!model_.OkTrykket()) model_.OkHandling(grid_.CurrentRow() + 1, grid_.CurrentCol());
  QDialog::accept();
}

void TfUnderSpec::reject() {
  grid_.CommitEdit();
  // 1 closes as Accepted and 2 as Rejected, while any other answer leaves the dialog open. The
  // base class's functions are used so that the OK steps in accept are not run after the question.
  const int svar = model_.LukSpoergsmaal(grid_.CurrentRow() + 1, grid_.CurrentCol());
  if (svar == 1) QDialog::accept();
  if (svar == 2) QDialog::reject();
}

}  // namespace quarel::tax_forms
