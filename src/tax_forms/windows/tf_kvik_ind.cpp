/*
 * Shows a modal grid of figures for two persons and keeps it in step with a model that holds the
 * values. An edit, a drop or Enter goes from the grid to the model, and Vis writes the model's
 * amounts back when a change call returns true. afsluttet_ keeps a finished dialog from restoring
 * the earlier state, and dropVenter_ carries the news of a drop to the next cell change.
 * VisKvikInd builds the dialog, runs it and calls Afslut on the model afterwards.
 */
#include "tax_forms/windows/tf_kvik_ind.h"

#include <QDialogButtonBox>
#include <algorithm>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_forms/input/konto_tekst.h"
#include "tax_forms/windows/delte_dialoger.h"
#include "ui/qt/grid_view.h"

namespace quarel::tax_forms {
namespace {

constexpr int kKolTekst = 0, kKolNr1 = 1, kKolNr2 = 2;

}  // namespace

// An exception from the model's constructor leaves here before any cell is set up or the view is
// made; VisKvikInd catches the one for missing account texts.
TfKvikInd::TfKvikInd(tax_calc::Beregning& b, int personer, std::array<bool, 2> skjult,
                     const std::string& kontoTekstFil, QWidget* parent)
    : ui::TfQDBaseDialog(QStringLiteral("TfKvikInd"), parent),
      model_(std::make_unique<KvikIndModel>(b, personer, skjult, kontoTekstFil)) {
  setWindowTitle(QStringLiteral("Kort indtastning"));
  SetCentred(true);
  const std::array<const char*, 5> overskrifter{"", " Felt", " Felt", " Person 1", " Person 2"};
  const std::array<int, 5> bredder{179, 32, 32, 90, 90};
  for (int k = 0; k < 5; ++k) {
    grid_.SetHeading(k, overskrifter.at(static_cast<std::size_t>(k)));
    grid_.SetColumnWidth(k, bredder.at(static_cast<std::size_t>(k)));
  }
  for (int p = 1; p <= 2; ++p) grid_.SetColumnHidden(Kolonne(p), !model_->PersonVist(p));
  // The field numbers go with person 1's column.
  grid_.SetColumnHidden(kKolNr1, !model_->PersonVist(1));
  grid_.SetColumnHidden(kKolNr2, !model_->PersonVist(1));
  for (int r = 0; r < KvikIndModel::kRaekker; ++r) {
    const KvikIndModel::Raekke& raekke = model_->Raekker().at(static_cast<std::size_t>(r));
    grid_.SetKind(r, kKolTekst, ui::CellKind::Caption);
    grid_.SetText(r, kKolTekst, raekke.Tekst);
    grid_.SetKind(r, kKolNr1, ui::CellKind::FieldNumber);
    grid_.SetText(r, kKolNr1, raekke.Nr1);
    grid_.SetKind(r, kKolNr2, ui::CellKind::FieldNumber);
    grid_.SetText(r, kKolNr2, raekke.Nr2);
    // Total rows are grey with white text right across, the other rows silver; below, only the
    // amount cells of an Input row get the window colour and stay unlocked.
    for (int k = 0; k < 3; ++k) grid_.SetColor(r, k, raekke.Slags == KvikIndModel::Art::Total ? ui::clGray : ui::clSilver);
    if (raekke.Slags == KvikIndModel::Art::Total)
      for (int k = 0; k < 3; ++k) grid_.SetFontColor(r, k, ui::clWhite);
    for (int p = 1; p <= 2; ++p) {
      const int k = Kolonne(p);
      grid_.SetKind(r, k, ui::CellKind::Amount);
      const bool aaben = raekke.Slags == KvikIndModel::Art::Input;
      grid_.SetLocked(r, k, !aaben);
      grid_.SetColor(r, k, aaben ? ui::clWindow : raekke.Slags == KvikIndModel::Art::Total ? ui::clGray : ui::clSilver);
      if (raekke.Slags == KvikIndModel::Art::Total) grid_.SetFontColor(r, k, ui::clWhite);
    }
  }
  grid_.OnCellChanged = [this](int r, int k) {
    // Column 3 gives person 1 and column 4 person 2; columns 0 to 2 give -2 to 0 and are ignored.
    const int person = k - kKolPerson1 + 1;
    if (person < 1 || person > 2) return;
    // Reading the flag also clears it, so a drop marks one change only and the next typed amount
    // goes to Rediger. OnAmountDropped must have run before this for the same drop.
    const bool slip = std::exchange(dropVenter_, false);
    if (slip ? model_->OverfoerBeloeb(r, person, grid_.Amount(r, k)) : model_->Rediger(r, person, grid_.Amount(r, k)))
      Vis();
  };
  grid_.OnAmountDropped = [this](int, int, double) { dropVenter_ = true; };
  // The grid refuses a drop on a closed cell before anything is stored; the model says why.
  grid_.OnDropRefused = [this](int r, int k) { model_->OverfoerBeloeb(r, k - kKolPerson1 + 1, 0); };
  TilfoejLommeregner(*this);

  auto* lag = new QVBoxLayout(this);
  view_ = new ui::GridView(grid_, this);
  view_->SetStretchColumn(kKolTekst);
  view_->FitDefaultRowHeight();
  view_->FitRowsToColumn(kKolTekst, 4);
  view_->installEventFilter(this);
  lag->addWidget(view_, 1);
  auto* knapper = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Help, this);
  knapper->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
  knapper->button(QDialogButtonBox::Help)->setText(QStringLiteral("&Hjælp"));
  // OK runs from the button only: leaving the grid takes over the changed cell and nothing more.
  connect(knapper, &QDialogButtonBox::accepted, this, &TfKvikInd::OkClick);
  connect(knapper, &QDialogButtonBox::helpRequested, this, [this] {
    const int r = grid_.CurrentRow();
    // No current row, or a row whose help number is 0, falls back on the dialog's own help
    // context.
    const int hjaelp = r >= 0 && r < KvikIndModel::kRaekker ? model_->Raekker().at(static_cast<std::size_t>(r)).Hjaelp : 0;
    platform::userInteraction().showHelp(hjaelp != 0 ? hjaelp : KvikIndModel::kHjaelp);
  });
  lag->addWidget(knapper);
  // view_ must exist by now, because Vis measures the row heights with it.
  Vis();
  grid_.SetCurrent(0, Kolonne(model_->PersonVist(1) ? 1 : 2));
  // The designed size, wider where the amount columns need more for their largest amounts.
  resize(std::max(460, BreddeTilAlleKolonner(*this, *view_)), 330);
}

TfKvikInd::~TfKvikInd() = default;

void TfKvikInd::Vis() {
  grid_.BeginUpdate();
  for (int r = 0; r < KvikIndModel::kRaekker; ++r)
    for (int p = 1; p <= 2; ++p)
      grid_.SetAmount(r, Kolonne(p), model_->Raekker().at(static_cast<std::size_t>(r)).Vaerdi.at(static_cast<std::size_t>(p - 1)));
  grid_.EndUpdate();
  grid_.CalcRowHeights(kKolTekst, 4, view_->Measure());
}

void TfKvikInd::Enter() {
  // The open edit goes to the model first, so EnterFra decides from the amount just typed. The
  // model names the next cell by row and person, which Kolonne turns back into a column.
  if (grid_.IsEditing()) grid_.CommitEdit();
  const int person = grid_.CurrentCol() - kKolPerson1 + 1;
  if (person < 1 || person > 2) return;
  const KvikIndModel::Celle c = model_->EnterFra(grid_.CurrentRow(), person);
  grid_.SetCurrent(c.Raekke, Kolonne(c.Person));
}

void TfKvikInd::OkClick() {
  if (grid_.IsEditing()) grid_.CommitEdit();
  const KvikIndModel::OkSvar svar = model_->OK();
  switch (svar.Resultat) {
    case KvikIndModel::Udfald::Behold:
      // Set before closing, so a later call of reject cannot put the earlier state back over
      // figures that are to stay.
      afsluttet_ = true;
      accept();
      return;
    case KvikIndModel::Udfald::Gendannet:
      afsluttet_ = true;
      // The base class's reject is called directly, since the model has answered that the earlier
      // state is back already.
      QDialog::reject();
      return;
    case KvikIndModel::Udfald::Bliv: break;
  }
  // Til may be empty; the cursor then stays where it was and only the focus returns to the grid.
  if (svar.Til) grid_.SetCurrent(svar.Til->Raekke, Kolonne(svar.Til->Person));
  view_->setFocus();
}

void TfKvikInd::reject() {
  if (!afsluttet_) model_->GendanSnapshot();
  afsluttet_ = true;
  QDialog::reject();
}

bool TfKvikInd::eventFilter(QObject* o, QEvent* e) {
  if (o == view_ && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Enter();
      // True ends the key here; passed on, Enter could press the dialog's default button.
      return true;
    }
  }
  return ui::TfQDBaseDialog::eventFilter(o, e);
}

bool VisKvikInd(tax_calc::Beregning& b, int personer, std::array<bool, 2> skjult, const std::string& kontoTekstFil,
                QWidget* parent, const std::function<void()>& beregningIkkeAktuel,
                const std::function<void()>& sletLinjer) {
  std::unique_ptr<TfKvikInd> d;
  try {
    d = std::make_unique<TfKvikInd>(b, personer, skjult, kontoTekstFil, parent);
  } catch (const excpKontotekstError& e) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(), e.what());
    return false;
  }
  d->Model().SletLinjer = sletLinjer;
  const bool ok = d->exec() == QDialog::Accepted;
  // Runs after both outcomes, while d still owns the model; a dialog that could not be built has
  // returned above without it.
  d->Model().Afslut(beregningIkkeAktuel);
  return ok;
}

}  // namespace quarel::tax_forms
