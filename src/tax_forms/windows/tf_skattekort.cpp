/*
 * Opens the tax-card input window and adds a button for the customer's remarks. A click copies the
 * notes into a working object, lets the dialog edit it and writes it back to the customer only
 * after OK. The dialog shows one page per person and holds the working object by reference, so
 * that object must outlive it.
 */
#include "tax_forms/windows/tf_skattekort.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/user_interaction.h"
#include "tax_forms/input/layout_vaerdi.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_forms {

using ui::Q;

namespace {
constexpr int kHjaelp = 2300;
}  // namespace

TfInputVindue* OpretSkatKortInd(tax_calc::Beregning& b, VindueMiljoe miljoe,
                                std::function<customer_data::TSBemObj*()> noter, ui::TfKWSDI* main) {
  // Copied before miljoe is moved into the window, because the note button needs SetModified long
  // after this function has returned.
  VindueMiljoe m = miljoe;
  TfInputVindue* w = TfInputVindue::Opret(QStringLiteral("TfSkatKortInd"), SkatKortIndDefinition(), b,
                                          std::move(miljoe), SkatKortLayout(BeregnLayout(b)), main);
  if (w == nullptr) return nullptr;
  QPushButton* note = w->TilfoejKnap(QStringLiteral("&Note..."));
  note->setObjectName(QStringLiteral("BemBtn"));
  // The notes object is fetched at each click, so the button follows whatever noter returns at
  // that moment. With w as context, the connection ends when the window is destroyed.
  QObject::connect(note, &QPushButton::clicked, w, [w, m, noter = std::move(noter)] {
    customer_data::TSBemObj* obj = noter ? noter() : nullptr;
    if (obj == nullptr) return;
    // An edit still open in the grid is finished first, before the active column is read and the
    // dialog takes over.
    w->Input().CommitEdit();
    SkatKortNoter n;
    n.Hent(*obj, w->Input().AktivKolonne(), w->Input().PersonFindes(2));
    // The flag is up only while the dialog runs. It is lowered before the result is tested, so
    // that Annuller cannot leave it set.
    w->Input().UnderspecAaben = true;
    TfSkatKortBem dialog(n, w);
    const bool ok = dialog.exec() == QDialog::Accepted;
    w->Input().UnderspecAaben = false;
    if (!ok) return;
    n.Gem(*obj);
    // OK counts as a change even when no text was altered; the input and the surrounding program
    // are told separately.
    w->Input().AendretFlag = true;
    if (m.SetModified) m.SetModified(true);
  });
  return w;
}

TfSkatKortBem::TfSkatKortBem(SkatKortNoter& noter, QWidget* parent) : QDialog(parent), noter_(noter) {
  setWindowTitle(Q(SkatKortNoter::kTitel));
  auto* lag = new QVBoxLayout(this);
  sider_ = new QTabWidget(this);
  sider_->setObjectName(QStringLiteral("BemNoteBook"));
  lag->addWidget(sider_);
  for (int p = 1; p <= 2; ++p) {
    auto* side = new QWidget(sider_);
    auto* sideLag = new QVBoxLayout(side);
    auto* bem = new QGroupBox(QStringLiteral("Bemærkninger"), side);
    auto* bemLag = new QVBoxLayout(bem);
    for (int l = 1; l <= 4; ++l) {
      auto* e = new QLineEdit(Q(noter_.Bemaerkninger[I(p)][I(l)]), bem);
      e->setMaxLength(255);
      e->setObjectName(QStringLiteral("edBem%1%2").arg(p).arg(l));
      bemLag->addWidget(e);
      bem_[I(p)][I(l)] = e;
    }
    sideLag->addWidget(bem);
    auto* arbg = new QGroupBox(QStringLiteral("Arbejdsgivers adresse"), side);
    auto* arbgLag = new QFormLayout(arbg);
    // A label with a buddy reads & as a shortcut mark, so && is needed to show a single one.
    const QString navne[4] = {p == 1 ? QStringLiteral("Navn/CVR/SE-nr.") : QStringLiteral("Navn/SE-nummer"),
                              QStringLiteral("Adresse"), QStringLiteral("Postnr. && By"),
                              QStringLiteral("Lønnr., etc.")};
    for (int l = 1; l <= 4; ++l) {
      auto* e = new QLineEdit(Q(noter_.Arbejdsgiver[I(p)][I(l)]), arbg);
      e->setMaxLength(255);
      auto* tekst = new QLabel(navne[l - 1], arbg);
      tekst->setBuddy(e);
      arbgLag->addRow(tekst, e);
      arbg_[I(p)][I(l)] = e;
    }
    sideLag->addWidget(arbg);
    sider_->addTab(side, p == 1 ? QStringLiteral("&Person 1") : QStringLiteral("P&erson 2"));
  }
  // For one person the second page is only disabled, not left out. Person counts from 1 and tabs
  // from 0, so person 2 opens tab 1.
  sider_->setTabEnabled(1, noter_.ToPersoner);
  sider_->setCurrentIndex(noter_.Person - 1);
  auto* knapper = new QDialogButtonBox(this);
  knapper->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  knapper->addButton(QStringLiteral("Annuller"), QDialogButtonBox::RejectRole);
  auto* hjaelp = knapper->addButton(QStringLiteral("&Hjælp"), QDialogButtonBox::HelpRole);
  connect(knapper, &QDialogButtonBox::accepted, this, &TfSkatKortBem::accept);
  connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(hjaelp, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(kHjaelp); });
  lag->addWidget(knapper);
  resize(520, sizeHint().height());
}

// The texts must be in noter_ before the base class ends exec(), as the caller saves them right
// after. The disabled page is copied too, which returns the texts it was loaded with.
void TfSkatKortBem::accept() {
  for (int p = 1; p <= 2; ++p)
    for (int l = 1; l <= 4; ++l) {
      noter_.Bemaerkninger[I(p)][I(l)] = bem_[I(p)][I(l)]->text().toStdString();
      noter_.Arbejdsgiver[I(p)][I(l)] = arbg_[I(p)][I(l)]->text().toStdString();
    }
  QDialog::accept();
}

}  // namespace quarel::tax_forms
