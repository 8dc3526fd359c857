/*
 * Opens the window for paid taxes and shows the dialog where voluntary payments of residual tax
 * are entered. The dialog holds no payments of its own: the cells read from and write to the
 * FrivilligIndbetalingDialog model, and a second grid of two rows shows headings and totals.
 * Inserting, deleting and editing end in Opdater, which rebinds the rows if their number has
 * changed and then refreshes both grids. InstallerFrivilligDialog sets the hook through which the
 * dialog is opened.
 */
#include "tax_forms/windows/tf_betalte_skatter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/numbers.h"
#include "platform/user_interaction.h"
#include "tax_forms/input/layout_vaerdi.h"
#include "tax_forms/input/skat_ind_vindue.h"
#include "tax_forms/liability/betalte_skatter.h"
#include "tax_forms/windows/delte_dialoger.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_forms {

using ui::Q;

namespace {
constexpr int kKolonneBredde = 112;
constexpr int kHjaelp = 2415;
}  // namespace

TfInputVindue* OpretBetSkatInd(tax_calc::Beregning& b, VindueMiljoe miljoe, ui::TfKWSDI* main) {
  return TfInputVindue::Opret(QStringLiteral("TfBetSkatInd"), BetSkatIndDefinition(), b, std::move(miljoe),
                              BeregnLayout(b), main);
}

// The model is held by reference and must outlive the dialog. Both grids are given columns and
// headings before the first Opdater binds the payments, and the current cell is set last, when the
// rows exist.
TfFrivilligIndbetalingAfRestskat::TfFrivilligIndbetalingAfRestskat(FrivilligIndbetalingDialog& model, QWidget* parent,
                                                                   bool autoEnter)
    : QDialog(parent), model_(model), autoEnter_(autoEnter) {
  setWindowTitle(Q(model_.Caption()));
  auto* lag = new QVBoxLayout(this);
  auto* overskrift = new QLabel(Q(model_.Overskrift()), this);
  overskrift->setObjectName(QStringLiteral("lblOverskrift"));
  overskrift->setWordWrap(true);
  lag->addWidget(overskrift);
  view_ = new ui::GridView(grid_, this);
  view_->setObjectName(QStringLiteral("SubGrid"));
  lag->addWidget(view_, 1);
  // The sums under the payments: the headings and the totals.
  sumView_ = SumGitter(sumGrid_, this);
  lag->addWidget(sumView_);

  auto* knapper = new QHBoxLayout;
  auto* indsaet = new QPushButton(QStringLiteral("&Indsæt linie"), this);
  auto* slet = new QPushButton(QStringLiteral("&Slet linie"), this);
  auto* sletAlt = new QPushButton(QStringLiteral("Sl&et alt"), this);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* annuller = new QPushButton(QStringLiteral("&Annuller"), this);
  auto* hjaelp = new QPushButton(QStringLiteral("&Hjælp"), this);
  for (auto* k : {indsaet, slet, sletAlt, ok, annuller, hjaelp}) {
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
    // of them. Here Enter belongs to the grid, where it ends an entry or moves on.
    k->setAutoDefault(false);
    knapper->addWidget(k);
  }
  lag->addLayout(knapper);
  connect(indsaet, &QPushButton::clicked, this, &TfFrivilligIndbetalingAfRestskat::IndsaetLinie);
  connect(slet, &QPushButton::clicked, this, &TfFrivilligIndbetalingAfRestskat::SletLinie);
  connect(sletAlt, &QPushButton::clicked, this, &TfFrivilligIndbetalingAfRestskat::SletAlt);
  // This is the class's own accept, which can refuse to close, whereas Annuller goes straight to
  // reject without asking the model.
  connect(ok, &QPushButton::clicked, this, &TfFrivilligIndbetalingAfRestskat::accept);
  connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
  connect(hjaelp, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(kHjaelp); });

  const auto overskrifter = model_.Overskrifter();
  const auto sumOverskrifter = model_.Overskrifter(true);
  grid_.BeginUpdate();
  sumGrid_.BeginUpdate();
  for (int c = 0; c < kFrivilligKolonner; ++c) {
    grid_.SetHeading(c, overskrifter[static_cast<std::size_t>(c)]);
    grid_.SetColumnWidth(c, kKolonneBredde);
    sumGrid_.SetColumnWidth(c, kKolonneBredde);
    sumGrid_.SetKind(0, c, ui::CellKind::FieldNumber);
    sumGrid_.SetText(0, c, sumOverskrifter[static_cast<std::size_t>(c)]);
    // Row 0 of the sum grid holds headings and row 1 the totals. Dates have no sum, so that cell
    // stays empty, and Opdater skips the same column.
    sumGrid_.SetKind(1, c, c == kFrivDato ? ui::CellKind::Empty : ui::CellKind::Amount);
    for (int r = 0; r < 2; ++r) sumGrid_.SetLocked(r, c, true);
  }
  sumGrid_.EndUpdate();
  grid_.EndUpdate();
  // Tab past the last cell goes round to the first payment's date; Down on the last payment adds one.
  grid_.OnEndReached = [this] {
    grid_.SetCurrent(0, kFrivDato);
    return true;
  };
  grid_.OnDownAtLastRow = [this] { IndsaetLinie(); };
  // With AutoEnter, Enter goes from the date to the principal and the total, then on to the next payment,
  // and from the last payment's total adds one; without it Enter only ends the entry.
  grid_.OnKey = [this](ui::GridKey key, unsigned mods) {
    // False leaves the key to the grid's own handling, which is wanted without AutoEnter, for
    // other keys and for Enter with a modifier.
    if (!autoEnter_ || key != ui::GridKey::Enter || mods != ui::NoMods) return false;
    // An entry that cannot be committed keeps the cell: the key counts as handled, but nothing
    // moves. The commit also has to come before the model is asked where to go.
    if (grid_.IsEditing() && !grid_.CommitEdit()) return true;
    const FrivilligIndbetalingDialog::EnterMaal maal = model_.EfterEnter(grid_.CurrentRow(), grid_.CurrentCol());
    if (maal.NyLinje)
      IndsaetLinie();
    else
      grid_.SetCurrent(maal.Raekke, maal.Kolonne);
    return true;
  };
  // bundne_ is still -1 and differs from any count, so this first call binds the rows.
  Opdater();
  sumView_->clearSelection();
  grid_.SetCurrent(0, kFrivDato);
  // At least the width of the columns plus 90, or more if showing them takes it. From then on
  // resizeEvent shares out the width.
  resize(std::max(kFrivilligKolonner * kKolonneBredde + 90, BreddeTilAlleKolonner(*this, *view_)), 320);
}

TfFrivilligIndbetalingAfRestskat::~TfFrivilligIndbetalingAfRestskat() = default;

// Binds one grid row to the payment with the same index. The accessors capture the index and not
// the payment, so they read whatever the model holds there at the moment. at() throws for an index
// past the last payment, which is why the number of rows has to follow the model.
void TfFrivilligIndbetalingAfRestskat::BindRaekke(int r) {
  for (int c = 0; c < kFrivilligKolonner; ++c) {
    const bool dato = c == kFrivDato;
    grid_.SetKind(r, c, dato ? ui::CellKind::Masked : ui::CellKind::Amount);
    // The residual tax and the interest follow from the other columns.
    const bool laast = c == kFrivRestskat || c == kFrivRente;
    grid_.SetLocked(r, c, laast);
    grid_.SetFontColor(r, c, laast ? ui::clGray : ui::clWindowText);
    if (dato) {
      grid_.SetMask(r, c, "99.99.9999");
      grid_.BindText(
          r, c, [this, r] { return model_.Raekker().at(static_cast<std::size_t>(r))[kFrivDato]; },
          [this, r](const std::string& t) {
            model_.SaetCelle(r, kFrivDato, t);
            Opdater();
          });
    } else {
      // The model keeps its cells as text while the grid works with numbers, so amounts are
      // converted on the way out and back. Opdater after the write shows what the entry changed in
      // the other columns and the totals.
      grid_.BindAmount(
          r, c,
          [this, r, c] {
            return base::TekstTilTal(model_.Raekker().at(static_cast<std::size_t>(r))[static_cast<std::size_t>(c)]);
          },
          [this, r, c](double v) {
            model_.SaetCelle(r, c, base::FormatReal(0, 0, false, v));
            Opdater();
          });
    }
  }
}

void TfFrivilligIndbetalingAfRestskat::Opdater() {
  const int antal = std::max(1, model_.AntalIndbetalinger());
  // The model's own count is compared, not the number of rows shown. With no payments the grid
  // still has one row, so going from 0 to 1 payment leaves one row in both cases, yet it must turn
  // from a locked blank into a bound one. A changed value alone needs no rebinding, as the
  // accessors read the model afresh.
  if (bundne_ != model_.AntalIndbetalinger()) {
    bundne_ = model_.AntalIndbetalinger();
    grid_.BeginUpdate();
    grid_.SetRowCount(antal);
    if (model_.AntalIndbetalinger() == 0) {
      for (int c = 0; c < kFrivilligKolonner; ++c) {
        grid_.SetKind(0, c, ui::CellKind::Empty);
        grid_.SetLocked(0, c, true);
      }
    } else {
      for (int r = 0; r < antal; ++r) BindRaekke(r);
    }
    grid_.EndUpdate();
  }
  grid_.Reload();
  const auto sum = model_.SumRaekke();
  for (int c = 0; c < kFrivilligKolonner; ++c)
    if (c != kFrivDato) sumGrid_.SetAmount(1, c, base::TekstTilTal(sum[static_cast<std::size_t>(c)]));
}

void TfFrivilligIndbetalingAfRestskat::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // The layout's margins lie outside the area the columns share.
  const QMargins m = layout() != nullptr ? layout()->contentsMargins() : QMargins();
  // The same width goes to both grids, so the totals stay under their columns. A dialog 500 wide
  // with margins of 9 on either side passes 482.
  const int bredde = FrivilligIndbetalingDialog::KolonneBredde(width() - m.left() - m.right());
  for (ui::GridModel* g : {&grid_, &sumGrid_})
    for (int c = 0; c < kFrivilligKolonner; ++c) g->SetColumnWidth(c, bredde);
}

void TfFrivilligIndbetalingAfRestskat::IndsaetLinie() {
  // An open entry belongs to the row it was typed in, so it is committed before the row numbers
  // can change.
  grid_.CommitEdit();
  const int ny = model_.IndsaetLinje();
  Opdater();
  grid_.SetCurrent(ny, kFrivDato);
  view_->setFocus();
}

void TfFrivilligIndbetalingAfRestskat::SletLinie() {
  grid_.CommitEdit();
  model_.SletLinje(grid_.CurrentRow());
  Opdater();
  view_->setFocus();
}

void TfFrivilligIndbetalingAfRestskat::SletAlt() {
  grid_.CommitEdit();
  // No is the preset answer, and anything but Yes leaves the payments as they are.
  if (platform::userInteraction().ask(platform::MessageKind::Warning, "", kSletAlleLinier,
                                      platform::Yes | platform::No, platform::Answer::No) != platform::Answer::Yes)
    return;
  model_.SletAlt();
  Opdater();
  // Takes the same way as the OK button, so an emptied list is checked and stored at once and the
  // dialog closes without a further click.
  accept();
}

void TfFrivilligIndbetalingAfRestskat::accept() {
  grid_.CommitEdit();
  // Stays -1 unless the model names a row, so a refusal without a particular payment keeps the
  // current cell where it is.
  int fejl = -1;
  if (model_.Ok(&fejl)) {
    QDialog::accept();
    return;
  }
  if (fejl >= 0) grid_.SetCurrent(fejl, kFrivDato);
  view_->setFocus();
}

void InstallerFrivilligDialog(QWidget* parent) {
  // The hook may be called long after this function has returned, so the parent is held by a
  // QPointer: if it has been destroyed, the dialog opens without one. The AutoEnter setting is
  // read at each opening, and only an accepted dialog gives true. Calling the function again
  // replaces the hook.
  FrivilligAabnerHook() = [p = QPointer<QWidget>(parent)](FrivilligIndbetalingDialog& model) {
    TfFrivilligIndbetalingAfRestskat dialog(model, p.data(), LaesAutoEnter());
    return dialog.exec() == QDialog::Accepted;
  };
}

}  // namespace quarel::tax_forms
