#include "tax_forms/windows/tf_under_udland.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "customer_data/felt_katalog.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_forms/foreign/dis_visning.h"
#include "tax_forms/foreign/loen_underform.h"
#include "tax_forms/foreign/udland_kolonner.h"
#include "tax_forms/windows/delte_dialoger.h"
#include "tax_forms/windows/udland_dialoger.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_forms {

namespace cd = customer_data;
using ui::Q;

namespace {

constexpr int kKolonner = 9;
constexpr const char* kOverskrifter[kKolonner] = {"", " Felt", "", " Person 1", " 1: Helår", "", " Person 2",
                                                  " 2: Helår", " Rb."};

}  // namespace

TfUnderUdland::TfUnderUdland(UdlandUnderform& model, std::string* land, QWidget* parent)
    : QDialog(parent), model_(model), land_(land), grid_(static_cast<int>(model.Raekker().size()), kKolonner) {
  setObjectName(QStringLiteral("TfUnderUdland"));
  setWindowTitle(Q(model_.Titel));
  auto* lag = new QVBoxLayout(this);
  if (land_ != nullptr) {
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Land:"), this));
    landEdit_ = new QLineEdit(this);
    landEdit_->setObjectName(QStringLiteral("edLand"));
    landEdit_->setMaxLength(40);
    top->addWidget(landEdit_, 1);
    lag->addLayout(top);
    connect(landEdit_, &QLineEdit::editingFinished, this, [this] { *land_ = landEdit_->text().toStdString(); });
  }
  view_ = new ui::GridView(grid_, this);
  view_->setObjectName(QStringLiteral("InputTable"));
  lag->addWidget(view_, 1);
  auto* dage = new QHBoxLayout;
  for (int p = 1; p <= (model_.Person2() ? 2 : 1); ++p) {
    const int antal = cd::PeriodeDage(p, cd::Omraader().stamdata);
    dage->addWidget(new QLabel(QStringLiteral("Person %1: %2 dage.").arg(p).arg(antal), this));
  }
  dage->addStretch(1);
  lag->addLayout(dage);
  auto* knapper = new QHBoxLayout;
  auto* nulstil = new QPushButton(QStringLiteral("Nulstil &data"), this);
  knapper->addWidget(nulstil);
  knapper->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  auto* annuller = new QPushButton(QStringLiteral("&Annuller"), this);
  auto* hjaelp = new QPushButton(QStringLiteral("&Hjælp"), this);
  for (auto* k : {nulstil, ok, annuller, hjaelp}) k->setAutoDefault(false);
  for (auto* k : {ok, annuller, hjaelp}) knapper->addWidget(k);
  lag->addLayout(knapper);
  connect(ok, &QPushButton::clicked, this, &TfUnderUdland::accept);
  connect(annuller, &QPushButton::clicked, this, &TfUnderUdland::reject);
  connect(hjaelp, &QPushButton::clicked, this, [this] {
    const int r = grid_.CurrentRow() + 1;
    const int emne = r >= 1 ? model_.HjaelpKontekst + model_.Raekke(r).Hjaelp : model_.HjaelpKontekst;
    platform::userInteraction().showHelp(emne == model_.HjaelpKontekst ? emne + 1 : emne);
  });
  connect(nulstil, &QPushButton::clicked, this, [this] {
    if (land_ != nullptr) *land_ = landEdit_->text().toStdString();
    if (model_.Nulstil()) Vis();
  });

  const UdlandKolonner k = model_.Kolonner(logicalDpiX() > 96);
  const bool rb = model_.Layout() >= 8;
  grid_.BeginUpdate();
  const int bredder[kKolonner] = {k.Bredde0, 32, 15, 90, 90, 15, 90, 90, 32};
  for (int c = 0; c < kKolonner; ++c) {
    grid_.SetHeading(c, c == 1 ? (rb ? " Rb." : " Felt") : c == 8 ? (rb ? " Felt" : " Rb.") : kOverskrifter[c]);
    grid_.SetColumnWidth(c, bredder[c]);
    grid_.SetColumnHidden(c, !k.Vist[static_cast<std::size_t>(c)] || (!model_.Person2() && c >= 5 && c <= 7));
  }
  for (int r = 1; r <= static_cast<int>(model_.Raekker().size()); ++r) {
    const UdlandRaekke& raekke = model_.Raekke(r);
    const int g = r - 1;
    grid_.SetKind(g, 0, ui::CellKind::Caption);
    grid_.SetText(g, 0, raekke.Tekst);
    grid_.SetKind(g, 1, ui::CellKind::FieldNumber);
    grid_.SetKind(g, 8, ui::CellKind::FieldNumber);
    grid_.SetText(g, rb ? 1 : 8, raekke.Rb);
    for (int c : {3, 4, 6, 7}) {
      ui::CellKind art = ui::CellKind::Empty;
      if (raekke.CelleArt == kCelleBeloeb) art = ui::CellKind::Amount;
      if ((raekke.CelleArt == kCellePeriodeFra || raekke.CelleArt == kCellePeriodeTil) && (c == 3 || c == 6))
        art = ui::CellKind::Date;
      if (raekke.CelleArt >= kCelleSpoergsmaal && raekke.CelleArt < kCelleBeloeb && (c == 3 || c == 6)) {
        art = ui::CellKind::Choice;
        grid_.SetChoices(g, c, ui::NejJa());
      }
      grid_.SetKind(g, c, art);
    }
    for (int c : {2, 5}) grid_.SetKind(g, c, ui::CellKind::SubSpecBox);
    for (int c : {0, 1, 2, 5, 8}) grid_.SetLocked(g, c, true);
    if (raekke.Art == kUdlOverskrift) grid_.SetFontColor(g, 0, 0x800000);
    if (raekke.Art == kUdlTekst) grid_.SetFontColor(g, 0, ui::clRed);
  }
  grid_.EndUpdate();
  grid_.CalcRowHeights(0, 4, view_->Measure());
  grid_.OnCellChanged = [this](int row, int col) { CelleAendret(row, col); };
  grid_.OnBoxClicked = [this](int row, int col) {
    model_.Boks(row + 1, col);
    Vis();
  };
  Vis();
  grid_.SetCurrent(0, 3);
  setMinimumWidth(640);
  int bredde = 0;
  for (int c = 0; c < kKolonner; ++c)
    if (!grid_.ColumnHidden(c)) bredde += grid_.ColumnWidth(c);
  resize(std::max(bredde + 60, 640), 620);
}

TfUnderUdland::~TfUnderUdland() = default;

void TfUnderUdland::Vis() {
  viser_ = true;
  if (landEdit_ != nullptr) landEdit_->setText(Q(*land_));
  for (int r = 1; r <= static_cast<int>(model_.Raekker().size()); ++r) {
    const UdlandRaekke& raekke = model_.Raekke(r);
    const int g = r - 1;
    for (int p = 1; p <= 2; ++p) {
      const int boks = 3 * p - 1;
      grid_.SetBoxState(g, boks, raekke.Boks[static_cast<std::size_t>(p - 1)]);
      const bool udenBoks = raekke.Boks[static_cast<std::size_t>(p - 1)] == kBoksUden;
      grid_.SetLocked(g, boks, udenBoks);
      grid_.SetColor(g, boks, udenBoks ? ui::clSilver : ui::clWindow);
      for (int k = 0; k < 2; ++k) {
        const int c = boks + 1 + k;
        const std::size_t i = static_cast<std::size_t>(UdlandUnderform::Celle(c));
        grid_.SetLocked(g, c, raekke.Laast[i]);
        grid_.SetColor(g, c, raekke.Farve[i]);
        switch (grid_.Kind(g, c)) {
          case ui::CellKind::Amount: grid_.SetAmount(g, c, raekke.Beloeb[i]); break;
          case ui::CellKind::Date:
            grid_.SetText(g, c, model_.Datoer[static_cast<std::size_t>(p - 1)][raekke.CelleArt == kCellePeriodeFra ? 0 : 1]);
            break;
          case ui::CellKind::Choice:
            grid_.SetChoiceIndex(g, c, model_.Svar[static_cast<std::size_t>(raekke.CelleArt - kCelleSpoergsmaal)]
                                                  [static_cast<std::size_t>(p - 1)]);
            break;
          default: break;
        }
      }
    }
    for (int c : {0, 1, 8}) grid_.SetColor(g, c, raekke.Art == kUdlMarkeret ? ui::clGray : ui::clSilver);
  }
  grid_.Reload();
  viser_ = false;
}

void TfUnderUdland::CelleAendret(int row, int col) {
  if (viser_) return;
  const int r = row + 1;
  switch (grid_.Kind(row, col)) {
    case ui::CellKind::Amount: model_.Rediger(r, col, grid_.Amount(row, col)); break;
    case ui::CellKind::Date: model_.RedigerDato(r, col, grid_.Text(row, col)); break;
    case ui::CellKind::Choice: model_.RedigerSvar(r, col, grid_.ChoiceIndex(row, col)); break;
    default: break;
  }
  Vis();
}

void TfUnderUdland::Gaa(std::pair<int, int> markoer) {
  view_->setFocus();
  grid_.SetCurrent(markoer.first - 1, markoer.second);
}

void TfUnderUdland::accept() {
  grid_.CommitEdit();
  if (land_ != nullptr) *land_ = landEdit_->text().toStdString();
  if (!model_.Ok()) {
    Vis();
    Gaa(model_.Markoer);
    return;
  }
  QDialog::accept();
}

void TfUnderUdland::reject() {
  grid_.CommitEdit();
  if (land_ != nullptr) *land_ = landEdit_->text().toStdString();
  switch (model_.Annuller()) {
    case 1: QDialog::accept(); break;
    case 2: QDialog::reject(); break;
    default:
      // The kept changes failed a check: the form stays open where it points.
      Vis();
      Gaa(model_.Markoer);
      break;
  }
}

UdlandLinjeAabner UdlandLinjeDialoger(QWidget* parent, const cd::StamdataRecType& sd) {
  return [parent, &sd](UdlandLinjeAnmodning& a) -> std::optional<bool> {
    switch (a.Dialog) {
      case UdlandLinjeDialog::Standardfradrag: {
        StandardFradrag m;
        m.Initialiser(*a.Linjer, a.HalvLempelse, "", a.Person, a.Blok, a.Delaar, a.FeltNr, sd);
        TfUdlandFradrag d(&m, nullptr, parent);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return m.HentSummer(a.Blok);
      }
      case UdlandLinjeDialog::Kost:
      case UdlandLinjeDialog::Logi: {
        KostBoligFradrag m;
        m.Initialiser(*a.Linjer, a.HalvLempelse, "", a.Person, a.Blok, a.Delaar, a.FeltNr, sd,
                      a.Dialog == UdlandLinjeDialog::Kost ? 1 : 2);
        TfUdlandFradrag d(nullptr, &m, parent);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return m.HentSummer(a.Blok);
      }
      case UdlandLinjeDialog::UnderSpec3: {
        TfUnderSpec3 d(parent);
        d.Model().Overskrift = a.Tekst;
        // The sub-form's OK decides what reaches the customer.
        d.Model().IkkeMarkerAendret = true;
        d.Initialiser(*a.Linjer, std::to_string(a.FeltNr), 7, a.NogenDelaar, a.Person, a.Blok, 0, sd);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return d.HentSummer(a.Blok);
      }
      default: return std::nullopt;
    }
  };
}

bool VisUnderUdland2(QWidget* parent, tax_calc::Beregning& b, cd::TSUdlandObj& kunde, int mode, int layout,
                     cd::UdlandRecType& kopi, int komponent, int halvLempelse, const std::function<void()>& setModified) {
  LoenUnderform form(b, kunde, mode, layout, kopi, komponent, halvLempelse);
  form.SaetTitel();
  form.LinjeAabner = UdlandLinjeDialoger(parent, b.Stamdata);
  TfUnderUdland dialog(form, &form.Land, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  form.AfleverUdlandRecord(kopi);
  if (setModified) setModified();
  return true;
}

void VisUnderUdland4(QWidget* parent, tax_calc::Beregning& b, cd::TSUdlandObj& kunde, int layout,
                     const cd::UdlandRecType& kopi) {
  DisVisning form(b, kunde, layout, kopi);
  TfUnderUdland dialog(form, nullptr, parent);
  dialog.exec();
}

}  // namespace quarel::tax_forms
