/*
 * Shows the foreign sub-forms in one grid dialog, TfUnderUdland, over whichever UdlandUnderform it
 * is given; the functions at the end open it for three kinds of model. Each edit goes to the
 * model, and Vis then fills the grid again from it, so amounts, locks and colours are decided
 * there. Rows count from 1 in the model and from 0 in the grid. The two editing forms hand their
 * record to the caller through AfleverUdlandRecord after the dialog was accepted.
 */
#include "tax_forms/windows/tf_under_udland.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "customer_data/felt_katalog.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_forms/foreign/dis_visning.h"
#include "tax_forms/foreign/land_underform.h"
#include "tax_forms/foreign/loen_underform.h"
#include "tax_forms/foreign/udland_kolonner.h"
#include "tax_forms/input/form_rutiner.h"
#include "tax_forms/input/skat_ind_vindue.h"
#include "tax_forms/windows/delte_dialoger.h"
#include "tax_forms/windows/tf_linjeposter.h"
#include "tax_forms/windows/udland_dialoger.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_forms {

namespace cd = customer_data;
using ui::Q;

namespace {

// Column 0 is the caption, 1 and 8 are the margins, 2 and 5 the boxes, 3 and 4 the cells of person
// 1, and 6 and 7 those of person 2. Loops with fixed column numbers below depend on this order.
constexpr int kKolonner = 9;
constexpr const char* kOverskrifter[kKolonner] = {"", " Felt", "", " Person 1", " 1: Helår", "", " Person 2",
                                                  " 2: Helår", " Rb."};

// The country, the relief method and the three maximum relief percentages with their verdicts.
class LandPanel : public QWidget {
 public:
  // The model is kept by reference and must outlive the panel. Edits are written to it as they are
  // finished; a new method or percentage also calls EfterAendring.
  LandPanel(LandUnderform& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Land"), this), 0, 0);
    land_ = new QLineEdit(this);
    land_->setObjectName(QStringLiteral("edLand"));
    land_->setMaxLength(40);
    g->addWidget(land_, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Lempelsesmetode mv."), this), 0, 3);
    metode_ = new QComboBox(this);
    metode_->setObjectName(QStringLiteral("cbLempelse"));
    for (const char* m : LandUnderform::Lempelsesmetoder()) metode_->addItem(Q(m));
    g->addWidget(metode_, 0, 4, 1, 2);
    static constexpr const char* kTekster[3] = {"Max. lempelse udbytter", "Max. lempelse renter",
                                                "Max. lempelse royalty"};
    for (int i = 0; i < 3; ++i) {
      tekst_[i] = new QLabel(Q(kTekster[i]), this);
      mx_[i] = new QLineEdit(this);
      mx_[i]->setObjectName(QStringLiteral("edMx%1").arg(i));
      mx_[i]->setMaxLength(3);
      mx_[i]->setAlignment(Qt::AlignRight);
      // The validator only sees to digits, at most three, and accepts an empty edit; 250 can be
      // typed and goes to ForladMx like any other text.
      mx_[i]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), mx_[i]));
      mx_[i]->setFixedWidth(48);
      etiket_[i] = new QLabel(this);
      etiket_[i]->setMinimumWidth(140);
      g->addWidget(tekst_[i], 1 + i, 0);
      g->addWidget(mx_[i], 1 + i, 1);
      g->addWidget(etiket_[i], 1 + i, 2, 1, 2);
      connect(mx_[i], &QLineEdit::editingFinished, this, [this, i] {
        // Vis can disable or hide the edit that has the focus, which makes it report as finished;
        // that must not count as the user's entry.
        if (viser_) return;
        model_.ForladMx(i, mx_[i]->text().toStdString());
        if (EfterAendring) EfterAendring();
      });
    }
    g->setColumnStretch(5, 1);
    connect(land_, &QLineEdit::editingFinished, this, [this] {
      if (!viser_) model_.Land = land_->text().toStdString();
    });
    connect(metode_, &QComboBox::currentIndexChanged, this, [this](int i) {
      // setCurrentIndex in Vis sends this signal as well, and without the test showing the model
      // would choose the method again.
      if (viser_) return;
      model_.VaelgLempelse(i);
      if (EfterAendring) EfterAendring();
    });
  }

  // Copies the model to the controls with viser_ set, so the signals this causes are ignored. The
  // three percentages are shown or hidden together.
  void Vis() {
    viser_ = true;
    land_->setText(Q(model_.Land));
    land_->setEnabled(model_.LandAktiv);
    metode_->setCurrentIndex(model_.LempelsesIndeks);
    metode_->setEnabled(model_.LempelseAktiv);
    for (int i = 0; i < 3; ++i) {
      const auto u = static_cast<std::size_t>(i);
      mx_[i]->setText(Q(model_.MxTekst[u]));
      mx_[i]->setEnabled(model_.MxAktiv[u]);
      etiket_[i]->setText(Q(model_.Etiket[u]));
      for (QWidget* w : {static_cast<QWidget*>(tekst_[i]), static_cast<QWidget*>(mx_[i]),
                         static_cast<QWidget*>(etiket_[i])})
        w->setVisible(model_.MxVist);
    }
    viser_ = false;
  }
  void FokusMx(int i) {
    // An index outside 0 to 2 names no percentage and leaves the focus where it is.
    if (i >= 0 && i < 3) mx_[i]->setFocus();
  }

  // Set by the owner after construction; it may stay empty.
  std::function<void()> EfterAendring;

 private:
  LandUnderform& model_;
  QLineEdit* land_;
  QComboBox* metode_;
  QLabel* tekst_[3];
  QLineEdit* mx_[3];
  QLabel* etiket_[3];
  bool viser_ = false;
};

}  // namespace

// The grid gets its rows from the model here, so the model must have them before the dialog is
// built and keep their number while it lives. A null land leaves out the country line; otherwise
// the string must outlive the dialog, which writes to it.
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
  // With AutoEnter on, Enter ends the entry and goes down to the next row.
  grid_.SetAutoEnter(LaesAutoEnter(), ui::GridCommand::NextRow);
  grid_.SetChoiceHint(AfslutValgHint(LaesAutoEnter()));
  lag->addWidget(view_, 1);
  auto* dage = new QHBoxLayout;
  for (int p = 1; p <= (model_.Person2() ? 2 : 1); ++p) {
    const int antal = cd::PeriodeDage(p, cd::Omraader().stamdata);
    dage->addWidget(new QLabel(QStringLiteral("Person %1: %2 dage.").arg(p).arg(antal), this));
  }
  dage->addStretch(1);
  lag->addLayout(dage);
  auto* knapper = new QHBoxLayout;
  auto* nulstil = nulstil_ = new QPushButton(QStringLiteral("Nulstil &data"), this);
  knapper->addWidget(nulstil);
  knapper->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  auto* annuller = annuller_ = new QPushButton(QStringLiteral("&Annuller"), this);
  auto* hjaelp = new QPushButton(QStringLiteral("&Hjælp"), this);
  // Push buttons in a QDialog are auto-default and could take an Enter meant for the entry in the
  // grid.
  for (auto* k : {nulstil, ok, annuller, hjaelp}) k->setAutoDefault(false);
  for (auto* k : {ok, annuller, hjaelp}) knapper->addWidget(k);
  lag->addLayout(knapper);
  connect(ok, &QPushButton::clicked, this, &TfUnderUdland::accept);
  connect(annuller, &QPushButton::clicked, this, &TfUnderUdland::reject);
  connect(hjaelp, &QPushButton::clicked, this, [this] {
    const int r = grid_.CurrentRow() + 1;
    // The topic is the form's base plus the row's own number. With a base of 5000, a row with 12
    // opens 5012; a row with 0, or no current row, opens 5001.
    const int emne = r >= 1 ? model_.HjaelpKontekst + model_.Raekke(r).Hjaelp : model_.HjaelpKontekst;
    platform::userInteraction().showHelp(emne == model_.HjaelpKontekst ? emne + 1 : emne);
  });
  connect(nulstil, &QPushButton::clicked, this, [this] {
    // Vis writes the string back to the edit, so a country still being typed is stored first.
    if (land_ != nullptr) *land_ = landEdit_->text().toStdString();
    if (model_.Nulstil()) Vis();
  });

  // 96 dots per inch is an unscaled display; the model is told whether the screen is above that
  // when it gives widths and visible columns.
  const UdlandKolonner k = model_.Kolonner(logicalDpiX() > 96);
  const bool rb = model_.RbForrest();
  grid_.BeginUpdate();
  const int bredder[kKolonner] = {k.Bredde0, 32, 15, 90, 90, 15, 90, 90, 32};
  for (int c = 0; c < kKolonner; ++c) {
    // When RbForrest holds, the headings of the two margins change places. The headings of 4 and 7
    // are asked of the model for each person.
    grid_.SetHeading(c, c == 1 ? (rb ? " Rb." : " Felt")
                        : c == 8 ? (rb ? " Felt" : " Rb.")
                        : c == 4 || c == 7 ? model_.HelaarsOverskrift(c == 4 ? 1 : 2)
                                           : kOverskrifter[c]);
    grid_.SetColumnWidth(c, bredder[c]);
    // Without a second person columns 5 to 7 are hidden whatever the model's own visibility says.
    grid_.SetColumnHidden(c, !k.Vist[static_cast<std::size_t>(c)] || (!model_.Person2() && c >= 5 && c <= 7));
  }
  for (int r = 1; r <= static_cast<int>(model_.Raekker().size()); ++r) {
    const UdlandRaekke& raekke = model_.Raekke(r);
    const int g = r - 1;
    grid_.SetKind(g, 0, ui::CellKind::Caption);
    grid_.SetText(g, 0, raekke.Tekst);
    grid_.SetKind(g, 1, ui::CellKind::FieldNumber);
    grid_.SetKind(g, 8, ui::CellKind::FieldNumber);
    const std::array<std::string, 2> rand = model_.RandTekster(raekke);
    grid_.SetText(g, 1, rand[0]);
    grid_.SetText(g, 8, rand[1]);
    // A cell stays Empty unless the row's CelleArt gives it a kind. SE numbers, dates and
    // questions exist once for each person, so they take only the first cell, 3 or 6, and leave 4
    // and 7 empty.
    for (int c : {3, 4, 6, 7}) {
      ui::CellKind art = ui::CellKind::Empty;
      if (raekke.CelleArt == kCelleBeloeb) art = ui::CellKind::Amount;
      if (raekke.CelleArt == kCelleIkkeRelevant) art = ui::CellKind::FieldNumber;
      if (raekke.CelleArt == kCelleSeNr && (c == 3 || c == 6)) {
        art = ui::CellKind::Masked;
        grid_.SetMask(g, c, "99-99-99-99", ui::MaskValue::Placeholders);
        // Eight digits and three dashes make 11 characters.
        grid_.SetMaxLength(g, c, 11);
      }
      if ((raekke.CelleArt == kCellePeriodeFra || raekke.CelleArt == kCellePeriodeTil) && (c == 3 || c == 6))
        art = ui::CellKind::Date;
      // There are eight question kinds in a row; the distance from kCelleSpoergsmaal, 0 to 7, is
      // the index of the answers in Svar.
      if (raekke.CelleArt >= kCelleSpoergsmaal && raekke.CelleArt < kCelleSpoergsmaal + 8 && (c == 3 || c == 6)) {
        art = ui::CellKind::Choice;
        grid_.SetChoices(g, c, ui::NejJa());
      }
      grid_.SetKind(g, c, art);
    }
    for (int c : {2, 5}) grid_.SetKind(g, c, ui::CellKind::SubSpecBox);
    // Captions and margins stay locked from here on. The boxes in 2 and 5 are only locked to begin
    // with; Vis sets their lock by the row's box state.
    for (int c : {0, 1, 2, 5, 8}) grid_.SetLocked(g, c, true);
    if (raekke.Art == kUdlOverskrift) grid_.SetFontColor(g, 0, 0x800000);
    if (raekke.Art == kUdlTekst) grid_.SetFontColor(g, 0, ui::clRed);
  }
  // The margin columns take their widest text ("403D", "480 470") on one line.
  for (int c : {1, 8}) {
    int bredde = grid_.ColumnWidth(c);
    for (int g = 0; g < grid_.RowCount(); ++g)
      bredde = std::max(bredde, view_->fontMetrics().horizontalAdvance(Q(grid_.Text(g, c))) + 8);
    grid_.SetColumnWidth(c, bredde);
  }
  grid_.EndUpdate();
  grid_.CalcRowHeights(0, 4, view_->Measure());
  // Attached after the grid is set up, so nothing done above can reach the model as an edit.
  grid_.OnCellChanged = [this](int row, int col) { CelleAendret(row, col); };
  // The row is turned to the model's count while the column is passed as it is; Vis then shows
  // whatever the model changed.
  grid_.OnBoxClicked = [this](int row, int col) {
    model_.Boks(row + 1, col);
    Vis();
  };
  Vis();
  grid_.SetCurrent(0, 3);
  setMinimumWidth(640);
  resize(std::max(BreddeTilAlleKolonner(*this, *view_), 640), 620);
}

TfUnderUdland::~TfUnderUdland() = default;

// Turns the form into a display without the reset button and, through the window flags, without a
// close button in the title bar. Call it before the dialog is shown, since changing the flags
// hides a visible window.
void TfUnderUdland::SomVisning() {
  nulstil_->hide();
  annuller_->setText(QStringLiteral("&Fortryd"));
  grid_.SetAutoEnter(false);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The constructor's minimum is lifted before the size is fixed. A height of 620 with a hint of
  // 450 becomes 450, while a hint of 800 leaves 620.
  setMinimumWidth(0);
  setFixedSize(width(), std::min(height(), sizeHint().height()));
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// Puts the panel above everything else and makes it a child of the dialog. The cast relies on the
// constructor having made a QVBoxLayout.
void TfUnderUdland::IndsaetPanel(QWidget* panel) { static_cast<QVBoxLayout*>(layout())->insertWidget(0, panel); }

// Fills the grid from the model, row by row. viser_ is set meanwhile, so that CelleAendret does
// not send these values back and start Vis again.
void TfUnderUdland::Vis() {
  viser_ = true;
  if (landEdit_ != nullptr) landEdit_->setText(Q(*land_));
  for (int r = 1; r <= static_cast<int>(model_.Raekker().size()); ++r) {
    const UdlandRaekke& raekke = model_.Raekke(r);
    const int g = r - 1;
    for (int p = 1; p <= 2; ++p) {
      // The box column of a person, followed by the two cells: 2, 3, 4 for person 1 and 5, 6, 7
      // for person 2.
      const int boks = 3 * p - 1;
      grid_.SetBoxState(g, boks, raekke.Boks[static_cast<std::size_t>(p - 1)]);
      // A row without a box for this person shows silver and takes no click.
      const bool udenBoks = raekke.Boks[static_cast<std::size_t>(p - 1)] == kBoksUden;
      grid_.SetLocked(g, boks, udenBoks);
      grid_.SetColor(g, boks, udenBoks ? ui::clSilver : ui::clWindow);
      for (int k = 0; k < 2; ++k) {
        const int c = boks + 1 + k;
        // Locks, colours and amounts share one index, which the model derives from the grid
        // column.
        const std::size_t i = static_cast<std::size_t>(UdlandUnderform::Celle(c));
        grid_.SetLocked(g, c, raekke.Laast[i]);
        grid_.SetColor(g, c, raekke.Farve[i]);
        switch (grid_.Kind(g, c)) {
          case ui::CellKind::Amount: grid_.SetAmount(g, c, raekke.Beloeb[i]); break;
          case ui::CellKind::Date:
            // Dates are kept by person and not by row: index 0 is the start of the period and 1
            // its end.
            grid_.SetText(g, c, model_.Datoer[static_cast<std::size_t>(p - 1)][raekke.CelleArt == kCellePeriodeFra ? 0 : 1]);
            break;
          case ui::CellKind::Masked:
          case ui::CellKind::FieldNumber: grid_.SetText(g, c, model_.TekstCelle(raekke, p)); break;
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

// Passes a changed cell to the model by the kind it was given in the constructor. The whole grid
// is shown again afterwards, as one entry may change other rows.
void TfUnderUdland::CelleAendret(int row, int col) {
  if (viser_) return;
  const int r = row + 1;
  switch (grid_.Kind(row, col)) {
    case ui::CellKind::Amount: model_.Rediger(r, col, grid_.Amount(row, col)); break;
    case ui::CellKind::Date: model_.RedigerDato(r, col, grid_.Text(row, col)); break;
    case ui::CellKind::Choice: model_.RedigerSvar(r, col, grid_.ChoiceIndex(row, col)); break;
    case ui::CellKind::Masked: model_.RedigerTekst(r, col, grid_.Text(row, col)); break;
    default: break;
  }
  Vis();
}

// Takes the model's cursor, with the row counted from 1: (3, 6) goes to grid row 2, column 6.
void TfUnderUdland::Gaa(std::pair<int, int> markoer) {
  view_->setFocus();
  grid_.SetCurrent(markoer.first - 1, markoer.second);
}

void TfUnderUdland::accept() {
  // A value still being typed is not in the model yet, so it is committed first; otherwise Ok
  // would check the old one.
  grid_.CommitEdit();
  if (land_ != nullptr) *land_ = landEdit_->text().toStdString();
  if (!model_.Ok()) {
    Vis();
    Gaa(model_.Markoer);
    // Runs after Gaa, so that a panel can take the focus over from the grid when the mistake lies
    // there.
    if (EfterFejl) EfterFejl();
    return;
  }
  QDialog::accept();
}

// Escape comes here too, through QDialog. The entry is committed even on a cancel, because the
// model has to know all changes to settle what becomes of them: 1 closes the form as accepted, 2
// as cancelled, and anything else keeps it open.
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
      if (EfterFejl) EfterFejl();
      break;
  }
}

// Gives the function through which a model opens the line dialog of a field. The result is empty
// when the dialog was cancelled or the kind has none here, and otherwise what HentSummer returned.
// sd is held by reference and parent as a pointer, so both must outlive the function.
UdlandLinjeAabner UdlandLinjeDialoger(QWidget* parent, const cd::StamdataRecType& sd,
                                      std::function<bool()> gemKundeData, std::function<void()> setModified) {
  return [parent, &sd, gemKundeData = std::move(gemKundeData),
          setModified = std::move(setModified)](UdlandLinjeAnmodning& a) -> std::optional<bool> {
    switch (a.Dialog) {
      case UdlandLinjeDialog::Standardfradrag: {
        // Declared before the dialog, which only points to it, and read again after exec for the
        // sums.
        StandardFradrag m;
        m.GemKundeData = gemKundeData;
        m.SetModified = setModified;
        m.Initialiser(*a.Linjer, a.HalvLempelse, "", a.Person, a.Blok, a.Delaar, a.FeltNr, sd);
        // The dialog takes one of two models, and the other pointer is null; here it is the first,
        // for board and lodging the second.
        TfUdlandFradrag d(&m, nullptr, parent);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return m.HentSummer(a.Blok);
      }
      case UdlandLinjeDialog::Kost:
      // Both kinds share one model, told apart by the last argument of Initialiser: 1 for Kost and
      // 2 for Logi.
      case UdlandLinjeDialog::Logi: {
        KostBoligFradrag m;
        m.GemKundeData = gemKundeData;
        m.SetModified = setModified;
        m.Initialiser(*a.Linjer, a.HalvLempelse, "", a.Person, a.Blok, a.Delaar, a.FeltNr, sd,
                      a.Dialog == UdlandLinjeDialog::Kost ? 1 : 2);
        TfUdlandFradrag d(nullptr, &m, parent);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return m.HentSummer(a.Blok);
      }
      case UdlandLinjeDialog::UnderSpec3: {
        TfUnderSpec d(parent);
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
                     cd::UdlandRecType& kopi, int komponent, int halvLempelse, const std::function<void()>& setModified,
                     const std::function<bool()>& gemKundeData) {
  LoenUnderform form(b, kunde, mode, layout, kopi, komponent, halvLempelse);
  // The title and the line opener are set before the dialog is built, as its constructor reads
  // Titel only there.
  form.SaetTitel();
  form.LinjeAabner = UdlandLinjeDialoger(parent, b.Stamdata, gemKundeData, setModified);
  TfUnderUdland dialog(form, &form.Land, parent);
  // False tells the caller that the form was cancelled; the record is then not handed over and
  // setModified is not called.
  if (dialog.exec() != QDialog::Accepted) return false;
  form.AfleverUdlandRecord(kopi);
  if (setModified) setModified();
  return true;
}

std::unique_ptr<TfUnderUdland> OpretUnderUdland3(QWidget* parent, LandUnderform& form) {
  // No country string is passed, because the panel has its own edit for the country and writes it
  // straight to the form.
  auto dialog = std::make_unique<TfUnderUdland>(form, nullptr, parent);
  dialog->setObjectName(QStringLiteral("TfUnderUdland3"));
  auto* panel = new LandPanel(form, dialog.get());
  dialog->IndsaetPanel(panel);
  // The plain pointer stays valid when the dialog is returned, as only the ownership moves. The
  // panel is a child of the dialog and goes with it.
  TfUnderUdland* d = dialog.get();
  panel->EfterAendring = [d] { d->Vis(); };
  panel->Vis();
  // After a refused OK or cancel the panel shows the form again and moves the focus to the
  // percentage named by FokusMx, if there is one.
  dialog->EfterFejl = [panel, &form] {
    panel->Vis();
    panel->FokusMx(form.FokusMx);
  };
  return dialog;
}

bool VisUnderUdland3(QWidget* parent, tax_calc::Beregning& b, cd::TSUdlandObj& kunde, bool pgf33, int komponent,
                     cd::UdlandRecType& kopi, std::uint16_t ordning, int layout, int mode, bool fraLandeDialog,
                     const std::function<void()>& setModified, const std::function<bool()>& gemKundeData) {
  LandUnderform form(b, kunde, pgf33, komponent, kopi, ordning, layout, mode, fraLandeDialog);
  form.LinjeAabner = UdlandLinjeDialoger(parent, b.Stamdata, gemKundeData, setModified);
  // The dialog and its panel refer to form, which is declared first and so is destroyed after
  // them.
  const std::unique_ptr<TfUnderUdland> dialog = OpretUnderUdland3(parent, form);
  if (dialog->exec() != QDialog::Accepted) return false;
  form.AfleverUdlandRecord(kopi);
  if (setModified) setModified();
  return true;
}

// Only displays: kopi is const, the result of exec is not used, and no change is reported,
// whichever button closes the form.
void VisUnderUdland4(QWidget* parent, tax_calc::Beregning& b, cd::TSUdlandObj& kunde, int layout,
                     const cd::UdlandRecType& kopi) {
  DisVisning form(b, kunde, layout, kopi);
  TfUnderUdland dialog(form, nullptr, parent);
  dialog.setObjectName(QStringLiteral("TfUnderUdland4"));
  dialog.SomVisning();
  dialog.exec();
}

}  // namespace quarel::tax_forms
