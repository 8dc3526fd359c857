/*
 * Walks the user through properties one at a time, with a radio button for the principle to use on
 * each. The model holds the current property and the choice: a click writes the choice to it, a
 * button calls one of its steps, and Opdater then redraws the labels and buttons from it. The
 * first show also fits the grid to its rows and places the dialog by the main window.
 */
#include "business/windows/korr_ejd_dialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/qt/kw_buttons.h"
#include "tax_forms/windows/delte_dialoger.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/sdi_main.h"

namespace quarel::business {

using Princip = screens::KorrEjdSkaerm::Princip;

TfKorrEjd::TfKorrEjd(screens::KorrEjdSkaerm& model, QWidget* parent)
    : TfOvcDlg(QStringLiteral("TfKorrEjd"), parent), model_(model) {
  setWindowTitle(ui::Q(model_.Titel()));
  setProperty("helpContext", model_.HelpContext());
  SetResizable(true);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* lag = new QVBoxLayout(Indhold());
  auto* panel = new QWidget(Indhold());
  panel->setObjectName(QStringLiteral("Panel1"));
  auto* pl = new QVBoxLayout(panel);
  labVirk_ = new QLabel(panel);
  labVirk_->setObjectName(QStringLiteral("LabVirkStr"));
  labEjd_ = new QLabel(panel);
  labEjd_->setObjectName(QStringLiteral("LabEjdNavn"));
  pl->addWidget(labVirk_);
  pl->addWidget(labEjd_);
  lag->addWidget(panel);
  view_ = new ui::GridView(model_.Grid(), Indhold());
  view_->setObjectName(QStringLiteral("InputTable1"));
  view_->FitDefaultRowHeight();
  view_->SetStretchColumn(0);
  AttachGrid(model_.Grid());
  lag->addWidget(view_);
  auto* boks = new QGroupBox(QStringLiteral("Valgt kriterie"), Indhold());
  auto* bl = new QHBoxLayout(boks);
  alm_ = new QRadioButton(boks);
  alm_->setObjectName(QStringLiteral("AlmVurdBtn"));
  kontant_ = new QRadioButton(boks);
  kontant_->setObjectName(QStringLiteral("KontAnskSumBtn"));
  total_ = new QRadioButton(boks);
  total_->setObjectName(QStringLiteral("TotalafstBtn"));
  // A change of choice makes two buttons emit toggled, the one going off and the one going on;
  // only the latter writes to the model.
  for (QRadioButton* r : {alm_, kontant_, total_}) {
    bl->addWidget(r);
    connect(r, &QRadioButton::toggled, this, [this](bool paa) {
      if (paa) Valgt();
    });
  }
  bl->addStretch(1);
  lag->addWidget(boks);
  lag->addStretch(1);

  auto_ = new QPushButton(QStringLiteral("&Auto korrektion"), pnBottom());
  auto_->setObjectName(QStringLiteral("AutoKorrBtn"));
  auto_->setToolTip(QStringLiteral("Benyt valgt kriterie for efterfølgende ejendomme"));
  auto_->setAutoDefault(false);
  naeste_ = new ui::TKWBtn(QStringLiteral("&Næste >>"), pnBottom());
  naeste_->setObjectName(QStringLiteral("NextBtn"));
  naeste_->setToolTip(QStringLiteral("Næste ejendom"));
  naeste_->setAutoDefault(false);
  auto_->setFixedSize(100, 26);
  // "&Næste >>" at the panel's right edge, "&Auto korrektion" 4 pixels to its left.
  auto* par = new QHBoxLayout();
  par->setSpacing(4);
  par->addWidget(auto_);
  par->addWidget(naeste_);
  static_cast<QBoxLayout*>(pnBottom()->layout())->addLayout(par);

  // The dialog's own OK and Cancel.
  disconnect(bnxOK(), &QPushButton::clicked, nullptr, nullptr);
  // With the connections made before this point gone from both buttons, a click closes the dialog
  // only when the model's Ok or Annuller returns true. Left in place, they would run beside the
  // handlers below.
  disconnect(bnxCancel(), &QPushButton::clicked, nullptr, nullptr);
  connect(bnxOK(), &QPushButton::clicked, this, [this] {
    if (model_.Ok()) accept();
    else Opdater();
  });
  connect(bnxCancel(), &QPushButton::clicked, this, [this] {
    if (model_.Annuller()) reject();
  });
  // Opdater may move the focus to the checked radio button, so the move to OK comes after it. It
  // happens when the step has reached a property with no next one.
  connect(naeste_, &QPushButton::clicked, this, [this] {
    model_.Naeste();
    Opdater();
    if (!model_.KanNaeste()) bnxOK()->setFocus();
  });
  connect(auto_, &QPushButton::clicked, this, [this] {
    if (model_.AutoKorrektion()) bnxOK()->setFocus();
    Opdater();
  });
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tax_forms::TilfoejLommeregner(*this);
  // Needs the labels, radio buttons and naeste_ to exist, so it runs after they are all made.
  Opdater();
  resize(640, 346);
}

// The view is deleted here, ahead of the base class destructors, and leaves its parent's child
// list, so it is not deleted twice.
TfKorrEjd::~TfKorrEjd() { delete view_; }

// Radio buttons of one parent exclude each other, so at most one test holds; with none checked the
// model keeps its choice.
void TfKorrEjd::Valgt() {
  if (alm_->isChecked()) model_.Valgt = Princip::AlmVurdering;
  else if (kontant_->isChecked()) model_.Valgt = Princip::KontantAnskaffelse;
  else if (total_->isChecked()) model_.Valgt = Princip::TotaltAfstaaet;
}

void TfKorrEjd::Opdater() {
  labVirk_->setText(ui::Q(model_.VirkTekst()));
  labEjd_->setText(ui::Q(model_.EjendomTekst()));
  const std::pair<QRadioButton*, const screens::KorrEjdSkaerm::Valg*> knapper[] = {
      {alm_, &model_.AlmVurdering}, {kontant_, &model_.KontantAnskaffelse}, {total_, &model_.TotaltAfstaaet}};
  // Read before the buttons are touched, because setChecked emits toggled and so reaches Valgt,
  // which writes to the model. The value is put back afterwards, so a redraw never changes the
  // choice.
  const Princip valgt = model_.Valgt;
  for (const auto& [knap, valg] : knapper) {
    knap->setText(ui::Q(valg->Tekst));
    knap->setVisible(valg->Synlig);
    knap->setEnabled(valg->Aktiv);
  }
  alm_->setChecked(valgt == Princip::AlmVurdering);
  kontant_->setChecked(valgt == Princip::KontantAnskaffelse);
  total_->setChecked(valgt == Princip::TotaltAfstaaet);
  model_.Valgt = valgt;
  naeste_->setEnabled(model_.KanNaeste());
  // isVisible is false until the dialog is on screen, so the call from the constructor moves no
  // focus.
  for (QRadioButton* k : {alm_, kontant_, total_})
    if (k->isChecked() && k->isVisible()) k->setFocus();
}

void TfKorrEjd::showEvent(QShowEvent* event) {
  TfOvcDlg::showEvent(event);
  // A later show keeps the size and place the dialog then has.
  if (placeret_) return;
  placeret_ = true;
  // The rows fitted to the label column as it is shown, once; every row
  // shows, as the grid is read only and has nothing to scroll to.
  view_->FitRowsToColumn(0, 4);
  // Header, all rows and the frame at top and bottom: with a header of 24, rows of 100 in total
  // and a frame of 1 the height is 126. The scroll bar is off, so a lower view would cut off rows.
  view_->setFixedHeight(view_->horizontalHeader()->sizeHint().height() + view_->verticalHeader()->length() +
                        2 * view_->frameWidth());
  resize(width(), sizeHint().height());
  // At the main window's bottom edge where the window system lets a program
  // place its windows, else centred on it.
  QWidget* main = parentWidget() != nullptr ? parentWidget()->window() : ui::TfKWSDI::ApplicationMainForm();
  if (main == nullptr) return;
  const QRect m = main->frameGeometry();
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    move(m.center() - rect().center());
    return;
  }
  // Kept on the screen: a main window low on it would leave the dialog out
  // of reach.
  QPoint p(m.left(), m.bottom() - 2);
  // Example: with a free area ending at y 1039, a dialog 400 high and a wanted y of 998, the top
  // moves up to 639. For x the inner max keeps the upper bound from falling below the left edge
  // when the dialog is wider than the screen, as std::clamp requires.
  if (const QScreen* skaerm = main->screen()) {
    const QRect fri = skaerm->availableGeometry();
    p.setY(std::min(p.y(), fri.bottom() - frameGeometry().height()));
    p.setX(std::clamp(p.x(), fri.left(), std::max(fri.left(), fri.right() - frameGeometry().width())));
  }
  move(p);
}

void TfKorrEjd::resizeEvent(QResizeEvent* event) {
  TfOvcDlg::resizeEvent(event);
  // The view stretches column 0 with the dialog, so the width it got is copied to the model's grid
  // after each resize.
  model_.Grid().SetColumnWidth(0, view_->horizontalHeader()->sectionSize(0));
}

}  // namespace quarel::business
