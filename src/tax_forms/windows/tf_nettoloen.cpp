#include "tax_forms/windows/tf_nettoloen.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/numbers.h"
#include "platform/application.h"
#include "platform/user_interaction.h"
#include "ui/qt/just_edit.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_forms {
namespace {

constexpr int kHjaelp = 3600;

// A whole-krone amount field of the window, starting at 0.
ui::TJustEdit* KroneFelt(QWidget* parent) {
  auto* felt = new ui::TJustEdit(parent);
  felt->SetAlignment(ui::TAlignment::taRightJustify);
  felt->SetMaxLength(10);
  felt->SetText("0");
  felt->setMinimumWidth(100);
  return felt;
}

}  // namespace

TfUNetto::TfUNetto(tax_calc::Beregning& b, bool toPersoner, std::array<bool, 2> udelukket, QWidget* parent,
                   NettoUdskrivning udskrivning)
    : ui::TfQDBaseDialog(QStringLiteral("TfUNetto"), parent),
      model_(b, toPersoner, udelukket),
      udskrivning_(std::move(udskrivning)) {
  setWindowTitle(QStringLiteral("Nettoløn"));
  SetCentred(true);
  auto* lag = new QVBoxLayout(this);

  auto* oensker = new QGroupBox(QStringLiteral("Specifikationer"), this);
  auto* g = new QGridLayout(oensker);
  g->setColumnStretch(0, 1);
  g->addWidget(new QLabel(QStringLiteral("Person 1"), oensker), 0, 1, Qt::AlignRight);
  g->addWidget(new QLabel(QStringLiteral("Person 2"), oensker), 0, 2, Qt::AlignRight);
  g->addWidget(new QLabel(QStringLiteral("Ønsket lønudbetaling efter samlet skat"), oensker), 1, 0);
  g->addWidget(new QLabel(QStringLiteral("AM-bidragspligtig indkomst"), oensker), 2, 0);
  g->addWidget(new QLabel(QStringLiteral("Teknikerfradrag"), oensker), 3, 0);
  for (int p = 1; p <= 2; ++p) {
    auto* felt = KroneFelt(oensker);
    udbetaling_.at(Idx(p)) = felt;
    g->addWidget(felt, 1, p);
    am_.at(Idx(p)) = new QCheckBox(QStringLiteral("<"), oensker);
    am_.at(Idx(p))->setChecked(true);
    tekniker_.at(Idx(p)) = new QCheckBox(QStringLiteral("<"), oensker);
    g->addWidget(am_.at(Idx(p)), 2, p, Qt::AlignRight);
    g->addWidget(tekniker_.at(Idx(p)), 3, p, Qt::AlignRight);
  }
  auto* maade = new QGroupBox(QStringLiteral("Beregningsmåde "), oensker);
  auto* mg = new QGridLayout(maade);
  mg->setColumnStretch(0, 1);
  const std::array<const char*, 3> maader{"Den beregnede bruttoløn skal dække skatten af alle indkomster",
                                          "Den beregnede bruttoløn skal kun dække den merskat, som den medfører",
                                          "Indtast skat, som den beregnede bruttoløn ikke skal dække"};
  for (std::size_t i = 0; i < maader.size(); ++i) {
    maade_.at(i) = new QRadioButton(QString::fromUtf8(maader.at(i)), maade);
    mg->addWidget(maade_.at(i), static_cast<int>(i), 0);
  }
  maade_[0]->setChecked(true);
  for (int p = 1; p <= 2; ++p) {
    auto* felt = KroneFelt(maade);
    andenSkat_.at(Idx(p)) = felt;
    mg->addWidget(felt, 2, p);
  }
  g->addWidget(maade, 4, 0, 1, 3);
  auto* beregn = new QPushButton(QStringLiteral("&Beregn"), oensker);
  beregn->setDefault(true);
  connect(beregn, &QPushButton::clicked, this, [this] { Beregn(); });
  g->addWidget(beregn, 5, 2);
  lag->addWidget(oensker);

  auto* res = new QGroupBox(QStringLiteral("Resultat"), this);
  auto* rg = new QGridLayout(res);
  rg->setColumnStretch(0, 1);
  rg->addWidget(new QLabel(QStringLiteral("Person 1"), res), 0, 1, Qt::AlignRight);
  rg->addWidget(new QLabel(QStringLiteral("Person 2"), res), 0, 2, Qt::AlignRight);
  const std::array<const char*, 4> raekker{"Nødvendig bruttoløn", "Skat i alt", "Lønudbetaling efter samlet skat",
                                           "Beregnet teknikerfradrag"};
  for (std::size_t r = 0; r < raekker.size(); ++r) {
    rg->addWidget(new QLabel(QString::fromUtf8(raekker.at(r)), res), static_cast<int>(r) + 1, 0);
    for (std::size_t p = 0; p < 2; ++p) {
      auto* v = new QLabel(QStringLiteral("0"), res);
      v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      v->setMinimumWidth(100);
      resultater_.at(4 * p + r) = v;
      rg->addWidget(v, static_cast<int>(r) + 1, static_cast<int>(p) + 1);
    }
  }
  lag->addWidget(res);

  auto* knapper = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help, this);
  knapper->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Luk"));
  knapper->button(QDialogButtonBox::Help)->setText(QStringLiteral("Hjælp"));
  udskriv_ = knapper->addButton(QStringLiteral("&Udskriv"), QDialogButtonBox::ActionRole);
  udskrivEngelsk_ = knapper->addButton(QStringLiteral("Udskriv på &engelsk"), QDialogButtonBox::ActionRole);
  udskriv_->setEnabled(static_cast<bool>(udskrivning_));
  udskrivEngelsk_->setEnabled(static_cast<bool>(udskrivning_));
  connect(udskriv_, &QPushButton::clicked, this, [this] { UdskrivISprog(0); });
  connect(udskrivEngelsk_, &QPushButton::clicked, this, [this] { UdskrivISprog(1); });
  connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(knapper, &QDialogButtonBox::helpRequested, this, [] { platform::userInteraction().showHelp(kHjaelp); });
  lag->addWidget(knapper);

  for (int p = 1; p <= 2; ++p) {
    const bool aaben = model_.PersonAaben(p);
    LaasFelt(Udbetaling(p), !aaben);
    LaasFelt(AndenSkat(p), !aaben);
    AM(p).setEnabled(aaben);
    Tekniker(p).setEnabled(aaben);
  }
}

TfUNetto::~TfUNetto() = default;

void TfUNetto::LaasFelt(ui::TJustEdit& felt, bool laast) {
  felt.setEnabled(!laast);
  QPalette pal = felt.palette();
  pal.setColor(QPalette::Disabled, QPalette::Base, laast ? QColor(Qt::lightGray) : pal.color(QPalette::Base));
  felt.setPalette(pal);
}

bool TfUNetto::Beregn() {
  for (int p = 1; p <= 2; ++p) {
    const std::size_t i = Idx(p);
    model_.Udbetaling.at(i) = base::TekstTilTal(Udbetaling(p).Text());
    model_.AndenSkat.at(i) = base::TekstTilTal(AndenSkat(p).Text());
    model_.AM.at(i) = AM(p).isChecked();
    model_.Tekniker.at(i) = Tekniker(p).isChecked();
  }
  model_.Beregningsmaade = NettoloenModel::AlleIndkomster;
  if (Maade(1).isChecked()) model_.Beregningsmaade = NettoloenModel::Merskat;
  if (Maade(2).isChecked()) model_.Beregningsmaade = NettoloenModel::UdenAndenSkat;
  bool ok = false;
  try {
    ok = model_.Beregn();
  } catch (const std::exception& e) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(), e.what());
    return false;
  }
  if (!ok) {
    platform::userInteraction().showMessage(platform::MessageKind::Warning, platform::applicationTitle(),
                                            kNettoloenFejl);
    return false;
  }
  const auto tekster = model_.ResultatTekster();
  for (std::size_t i = 0; i < tekster.size(); ++i) resultater_.at(i)->setText(ui::Q(tekster.at(i)));
  return true;
}

bool TfUNetto::UdskrivISprog(std::uint8_t sprog) {
  if (!udskrivning_ || !Beregn()) return false;
  try {
    udskrivning_(sprog, model_);
  } catch (const std::exception&) {
    // The printout has shown its own error.
    return false;
  }
  return true;
}

void VisNettoloen(tax_calc::Beregning& b, bool toPersoner, std::array<bool, 2> udelukket, QWidget* parent,
                  const std::function<void()>& beregningIkkeAktuel, NettoUdskrivning udskrivning) {
  TfUNetto d(b, toPersoner, udelukket, parent, std::move(udskrivning));
  d.exec();
  d.Model().Afslut(beregningIkkeAktuel);
}

}  // namespace quarel::tax_forms
