/*
 * Builds the supplementary return on the general TfInputVindue and adds a button that opens a
 * dialog of free-text reasons, one page for each person. The dialog fills its edits from its own
 * model, and they go back only through GemBegrundelser, which the button's handler calls once the
 * dialog was accepted. That handler then marks the window and, through the callback, the
 * surroundings as changed.
 */
#include "tax_forms/windows/tf_suppl_selv.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/user_interaction.h"
#include "tax_forms/input/form_rutiner.h"
#include "ui/core/grid_model.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_forms {
namespace {

constexpr int kBegrundHjaelp = 2300;

}  // namespace

TfSupSelvBegrund::TfSupSelvBegrund(customer_data::TSBegrundObj& begrund, int person, bool toPersoner, QWidget* parent)
    : ui::TfQDBaseDialog(QStringLiteral("TfSupSelvBegrund"), parent), model_(begrund, person, toPersoner) {
  setWindowTitle(QStringLiteral("Begrundelse for fritagelse"));
  SetCentred(true);
  auto* lag = new QVBoxLayout(this);
  notebook_ = new QTabWidget(this);
  const std::array<QString, 2> titler{QStringLiteral("&Person 1"), QStringLiteral("P&erson 2")};
  // Both pages are built even when there is one person, so that Linje and GemBegrundelser find an
  // edit for either person; the page not in use is only disabled.
  for (int p = 1; p <= 2; ++p) {
    auto* side = new QWidget(notebook_);
    auto* g = new QVBoxLayout(side);
    g->addWidget(new QLabel(QStringLiteral("Begrundelse"), side));
    for (int l = 1; l <= BegrundelseModel::kLinjer; ++l) {
      auto* e = new QLineEdit(side);
      e->setMaxLength(255);
      e->setMinimumWidth(470);
      e->setText(ui::Q(model_.Linjer.at(static_cast<std::size_t>(p - 1)).at(static_cast<std::size_t>(l - 1))));
      linjer_.at(static_cast<std::size_t>(p - 1)).at(static_cast<std::size_t>(l - 1)) = e;
      g->addWidget(e);
    }
    notebook_->addTab(side, titler.at(static_cast<std::size_t>(p - 1)));
    notebook_->setTabEnabled(p - 1, model_.SideAktiv(p));
  }
  notebook_->setCurrentIndex(model_.Person() - 1);
  lag->addWidget(notebook_);
  auto* knapper = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  knapper->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuller"));
  knapper->button(QDialogButtonBox::Help)->setText(QStringLiteral("&Hjælp"));
  connect(knapper, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(knapper, &QDialogButtonBox::helpRequested, this, [] { platform::userInteraction().showHelp(kBegrundHjaelp); });
  lag->addWidget(knapper);
}

TfSupSelvBegrund::~TfSupSelvBegrund() = default;

void TfSupSelvBegrund::GemBegrundelser() {
  // The lines of a disabled page are taken too; its edits still hold the text they were filled
  // with, so nothing is lost there.
  for (int p = 1; p <= 2; ++p)
    for (int l = 1; l <= BegrundelseModel::kLinjer; ++l)
      model_.Linjer.at(static_cast<std::size_t>(p - 1)).at(static_cast<std::size_t>(l - 1)) =
          Linje(p, l).text().toStdString();
  model_.Gem();
}

TfInputVindue* OpretSupplSelv(tax_calc::Beregning& b, VindueMiljoe miljoe, std::uint8_t layout,
                              std::function<customer_data::TSBegrundObj*()> begrundelser,
                              const std::string& webAdresse, ui::TfKWSDI* main) {
  // Copied out first, because miljoe is moved into the window by the next statement while the
  // button's handler still needs the callback.
  auto setModified = miljoe.SetModified;
  TfInputVindue* v = TfInputVindue::Opret(QStringLiteral("TfSupplSelvInd"), SupplSelvDefinition(webAdresse), b,
                                          std::move(miljoe), layout, main);
  if (v == nullptr) return nullptr;
  v->setMinimumWidth(640);
  // Room for a readable caption and every shown amount column, as far as the area allows.
  const ui::GridModel& g = v->Grid(0);
  // 480 for the caption plus the visible columns from 1 on: three columns of 90 give 750, which an
  // area 700 wide cuts to 700. The window is only ever widened to this, not narrowed.
  int bredde = 480;
  for (int k = 1; k < g.ColCount(); ++k)
    if (!g.ColumnHidden(k)) bredde += g.ColumnWidth(k);
  if (main != nullptr && main->Area()->viewport()->width() > 0) bredde = std::min(bredde, main->Area()->viewport()->width());
  if (bredde > v->width()) v->resize(bredde, v->height());
  auto* knap = new QPushButton(QStringLiteral("&Begrundelse..."), v->widget());
  if (auto* lag = qobject_cast<QBoxLayout*>(v->widget()->layout())) lag->addWidget(knap, 0, Qt::AlignLeft);
  // The reasons object is fetched at each click, so the dialog works on the customer open at that
  // moment; without a callback or a customer the click does nothing.
  QObject::connect(knap, &QPushButton::clicked, v, [v, begrundelser, setModified] {
    customer_data::TSBegrundObj* begrund = begrundelser ? begrundelser() : nullptr;
    if (begrund == nullptr) return;
    InputVindue& m = v->Input();
    const int kolonne = m.AktivKolonne();
    // The two columns of person 2 open that person's page; every other column gives person 1.
    const int person = kolonne == kKolBoks2 || kolonne == kKolP2Del ? 2 : 1;
    TfSupSelvBegrund d(*begrund, person, m.PersonFindes(2), v);
    if (d.exec() != QDialog::Accepted) return;
    d.GemBegrundelser();
    m.AendretFlag = true;
    if (setModified) setModified(true);
  });
  return v;
}

}  // namespace quarel::tax_forms
