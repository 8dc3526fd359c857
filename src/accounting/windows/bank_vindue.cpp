/*
 * Builds and runs the modal part-year window and connects the bank accounts' windows to the main
 * window. TfDelAar owns a model and shows its line and its sums in two grids; focus, keys and the
 * standard button are passed on to that model. Closing goes through done, with the destructor as a
 * fallback, and lukket_ keeps the model from being closed twice. RegistrerBankVinduer supplies the
 * handlers through which the list windows open the interest window and the part-year window.
 */
#include "accounting/windows/bank_vindue.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "accounting/capital_items.h"
#include "accounting/forms/bank_former.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "platform/user_interaction.h"
#include "ui/qt/calculator.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/kw_buttons.h"
#include "ui/qt/qt_text.h"

namespace quarel::accounting::windows {

using ui::Q;

namespace {

constexpr int kBredde = 730;
constexpr int kHoejde = 480;

}  // namespace

// ---- the part-year window

TfDelAar::TfDelAar(TMainForm& main, TDelAarObj& delAar, double beloeb, const std::string& tekst, QWidget* ejer)
    : ui::TfKWDlg(QStringLiteral("fDelAar"), ejer), main_(main), popup_(new QMenu(this)) {
  model_ = std::make_unique<forms::DelAarModel>(main.Model(), delAar, beloeb, tekst);
  // The setting is kept both in the model and in its input grid, so the two have to be set
  // together.
  model_->AutoEnter = PRModulFlag().AutoEnter;
  model_->Input().SetAutoEnter(model_->AutoEnter);
  // The model has no window of its own to put a chooser over. The callback captures this window,
  // which is why the destructor clears it before anything else.
  model_->AabnVaelger = [this](const forms::ListeKolonne& k, std::uint8_t aktuel) {
    return VaelgKode(this, k, aktuel);
  };

  auto* lag = new QVBoxLayout(Indhold());
  lag->setContentsMargins(4, 4, 4, 4);
  auto* deler = new QSplitter(Qt::Vertical, Indhold());
  inputView_ = new ui::GridView(model_->Input(), deler);
  inputView_->setObjectName(QStringLiteral("InputTable1"));
  inputView_->horizontalHeader()->hide();
  inputView_->SetStretchColumn(0);
  inputView_->installEventFilter(this);
  auto* sumBoks = new QGroupBox(Q(" Sum "), deler);
  auto* sumLag = new QVBoxLayout(sumBoks);
  sumView_ = LavSumGitter(model_->Sum(), sumBoks);
  sumView_->setToolTip(QString());
  VisSumRaekker(*sumView_);
  sumLag->addWidget(sumView_);
  // The stretch factors below go by position: the input has to be number 0 and the sums number 1
  // for extra height to be shared three to one.
  deler->addWidget(inputView_);
  deler->addWidget(sumBoks);
  deler->setStretchFactor(0, 3);
  deler->setStretchFactor(1, 1);
  lag->addWidget(deler, 1);

  auto* panel = new QHBoxLayout;
  standard_ = new QPushButton(Q("&Standard"), Indhold());
  standard_->setObjectName(QStringLiteral("ClearBtn"));
  standard_->setToolTip(Q("Vælg Standardomregning"));
  // In a dialog a push button is otherwise auto-default, and Enter could then press it while the
  // user is typing.
  standard_->setAutoDefault(false);
  standard_->setProperty("HelpTag", 1);
  panel->addWidget(standard_);
  panel->addStretch(1);
  lag->addLayout(panel);
  connect(standard_, &QPushButton::clicked, this, [this] {
    model_->Standard();
    inputView_->setFocus();
  });

  auto* lommeregner = popup_->addAction(Q("&Lommeregner"));
  lommeregner->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
  lommeregner->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // The action is added to the window as well as to the menu, so that Alt+C works while the menu
  // is closed and the focus is on the window or one of its children.
  addAction(lommeregner);
  connect(lommeregner, &QAction::triggered, this, [this] { main_.CalcDlg1().Execute(); });
  // Nothing here is sorted: the item shows, greyed, over the line.
  sorter_ = popup_->addAction(Q("&Sorter"));
  sorter_->setEnabled(false);
  popup_->addSeparator();
  hvadErDet_ = popup_->addAction(Q("Hvad er det?"));
  connect(hvadErDet_, &QAction::triggered, this, [this] {
    if (hjaelpNummer_ != -1) platform::userInteraction().showHelp(hjaelpNummer_);
  });

  bnxOK()->setObjectName(QStringLiteral("OKBtn"));
  bnxCancel()->setObjectName(QStringLiteral("CancelBtn"));
  bnxHelp()->Emne = model_->HjaelpEmne();
  setWindowTitle(Q(forms::DelAarModel::Titel()));
  SetResizable(true);
  resize(kBredde, kHoejde);
  PasOverskrifter(*inputView_);
  PasOverskrifter(*sumView_);
  inputView_->setFocus();
}

// A window destroyed without passing through done still closes its model, as not accepted. The
// chooser callback goes first, so that closing the model cannot open a dialog over a window that
// is being torn down.
TfDelAar::~TfDelAar() {
  model_->AabnVaelger = nullptr;
  if (!lukket_) model_->Luk(false);
  // The grid views go before the model they show.
  delete inputView_;
  delete sumView_;
}

// Both column fits take the viewport's width plus 27: a viewport of 700 is fitted as 727.
void TfDelAar::resizeEvent(QResizeEvent* event) {
  ui::TfKWDlg::resizeEvent(event);
  forms::TilpasKolonneBredde(model_->Input(), inputView_->viewport()->width() + 27, 0);
  forms::TilpasKolonneBredde(model_->Sum(), sumView_->viewport()->width() + 27, 0);
}

bool TfDelAar::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == inputView_ && event->type() == QEvent::FocusIn) {
    // Coming back from a chooser or message is no new entry into the table.
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
    // The entry waits until the focus event has been handled. By then the window may have closed,
    // so lukket_ is tested when the timer fires; if the window is destroyed first, Qt drops the
    // call because this is its context object.
    if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
      QTimer::singleShot(0, this, [this] {
        if (!lukket_) model_->Indgang();
      });
  }
  if (objekt == inputView_ && event->type() == QEvent::KeyPress) {
    unsigned m = ui::NoMods;
    // A key is kept from the grid only when VinduesTast recognises it and the model reports it as
    // used; otherwise the grid handles it as usual.
    const std::optional<ui::GridKey> k = VinduesTast(*static_cast<QKeyEvent*>(event), m);
    if (k && model_->Tast(*k, m)) return true;
  }
  return ui::TfKWDlg::eventFilter(objekt, event);
}

void TfDelAar::contextMenuEvent(QContextMenuEvent* event) {
  QWidget* under = childAt(mapFromGlobal(event->globalPos()));
  const bool overTabel = under != nullptr && (under == inputView_ || inputView_->isAncestorOf(under));
  // The line's columns have no help; the button and the sums their tag.
  hjaelpNummer_ = -1;
  // The pointer may be over an inner child, such as the viewport of the sum grid, so the search
  // climbs through the parents until it meets a known control or the window itself.
  if (!overTabel)
    for (QWidget* w = under; w != nullptr && w != this; w = w->parentWidget())
      if (w == standard_ || w == sumView_) {
        hjaelpNummer_ = 1;
        break;
      }
  sorter_->setVisible(overTabel);
  hvadErDet_->setVisible(overTabel || hjaelpNummer_ != -1);
  popup_->exec(event->globalPos());
}

// OK, Cancel and the close box of a dialog all arrive here, and just Accepted closes the model as
// accepted. The flag is set before Luk, so a nested call does not close the model again.
void TfDelAar::done(int r) {
  if (!lukket_) {
    lukket_ = true;
    model_->Luk(r == QDialog::Accepted);
  }
  ui::TfKWDlg::done(r);
}

void RegistrerBankVinduer(TMainForm& main) {
  RegistrerListeVindue(main, "miBank", "fBankMlm", &forms::BankMlmTabel);
  RegistrerEgenKnap("RenteBtn", [](TMainForm& m, forms::ListeFormModel&, int, QWidget* ejer) {
    KoerModalListe(m, QStringLiteral("fBankRnt"), forms::BankRntTabel(), 0, ejer);
  });
  RegistrerCelleHandling(forms::BankMlmTabel().type,
                         [](TMainForm& m, forms::ListeFormModel& model, int r, QWidget* ejer) {
                           // The cast to a reference throws std::bad_cast for any other kind of
                           // line, so this handler belongs to the account list's type alone. The
                           // part-year settings and the net interest must come from the same year
                           // column, here 1.
                           auto& konto = dynamic_cast<TBankMlmObj&>(model.Linje(r));
                           KoerDelAar(m, konto.GetDelAar(1), konto.NettoRente[1], konto.Tekst, ejer);
                         });
}

// The dialog lives on the stack and is gone when exec has returned; delAar has to stay alive until
// then.
void KoerDelAar(TMainForm& main, TDelAarObj& delAar, double beloeb, const std::string& tekst, QWidget* ejer) {
  TfDelAar dlg(main, delAar, beloeb, tekst, ejer);
  dlg.exec();
}

}  // namespace quarel::accounting::windows
