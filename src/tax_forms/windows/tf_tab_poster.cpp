/*
 * Builds a dialog from the control list of its model and keeps the two in step. Byg makes one
 * widget for each control; a click, a change of tab or an edit being left goes to the model, and
 * Opdater then writes the model's state back to the widgets. While Opdater runs, opdaterer_ keeps
 * the signals it causes from reaching the model again. Widgets and captions are found by the
 * control's id, so an id may occur only once in a model.
 */
#include "tax_forms/windows/tf_tab_poster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "base/numbers.h"
#include "platform/user_interaction.h"
#include "tax_forms/line_items/lande_liste.h"
#include "ui/qt/dato_edit.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/tegnsaet_vagt.h"

namespace quarel::tax_forms {

using ui::Q;

namespace {

std::string Tekst(const QString& s) { return s.toStdString(); }

// A CPR number's edit shows its dash as the mask puts it, and the number is kept without it.
bool CprMaske(const PostKontrol& k) { return k.Art == KontrolArt::Nummer && k.Maske == kCprMaske; }
// The character after the semicolon is what an unfilled place shows, here a space; the toolkit
// leaves such places out of text().
const QString kQtCprMaske = QStringLiteral("000000-0000; ");

// The mask of a number edit as the toolkit writes it: a CPR number, or a birth date whose places may stay blank
// until the check on leaving.
QString QtMaske(const PostKontrol& k) {
  if (CprMaske(k)) return kQtCprMaske;
  if (k.Art == KontrolArt::Nummer && k.Maske == kFoedselsdatoMaske) return QStringLiteral("00.00.0000;_");
  if (k.Art == KontrolArt::Dato) return QStringLiteral("00.00.0000; ");
  return {};
}

// The edit's text as the control keeps it.
QString VistVaerdi(const PostKontrol& k, const QLineEdit& e) {
  // An empty CPR edit reads "-" because the mask's dash is part of its text; without the dash it
  // is empty, as the control keeps it. "123456-7890" gives "1234567890".
  QString t = e.text();
  if (CprMaske(k)) t.remove(QLatin1Char('-'));
  return t;
}

}  // namespace

TfTabPoster::TfTabPoster(const QString& navn, std::unique_ptr<TabPostDialog> model, QWidget* parent)
    : TfQDBaseDialog(navn, parent), model_(std::move(model)) {
  setObjectName(navn);
  setWindowTitle(Q(model_->Titel));
  // Byg must come first, since Opdater looks up the widgets it registers. The size hint is taken
  // last, when texts and tabs are in place.
  Byg();
  Opdater();
  const QSize behov = sizeHint();
  // The model's minimum height counts up to 720, but a layout that needs more gets it: a minimum
  // of 900 gives 720 when the layout needs 600, and 800 when it needs 800.
  resize(std::max(behov.width(), 661), std::max(behov.height(), std::min(model_->MinHoejde, 720)));
}

TfTabPoster::~TfTabPoster() = default;

// Gives nullptr for an unknown id. For a country it is the combo box and not the edit inside it,
// which callers reach through lineEdit().
QWidget* TfTabPoster::Felt(const std::string& id) const {
  const auto it = felter_.find(id);
  return it == felter_.end() ? nullptr : it->second;
}

void TfTabPoster::Byg() {
  auto* lag = new QVBoxLayout(this);
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("pnlClient"));
  auto* panelLag = new QVBoxLayout(panel);
  panelLag->setContentsMargins(0, 0, 0, 0);
  // The groups in the order of their first control, in two columns of about equal height; controls
  // outside a group below them.
  auto* kolonner = new QHBoxLayout;
  QVBoxLayout* kolonne[2] = {new QVBoxLayout, new QVBoxLayout};
  for (QVBoxLayout* k : kolonne) kolonner->addLayout(k, 1);
  panelLag->addLayout(kolonner);
  const auto& alle = model_->Kontroller;
  const auto iGruppe = std::count_if(alle.begin(), alle.end(), [](const PostKontrol& k) { return !k.Gruppe.empty(); });
  int placeret = 0;
  std::map<std::string, QGridLayout*> grupper;
  auto* fri = new QGridLayout;
  // Finds the grid of a group and makes its box on first use, so the order of the control list
  // decides the order of the boxes. An empty name means the free grid below the columns.
  const auto gitter = [&](const std::string& gruppe) -> QGridLayout* {
    if (gruppe.empty()) return fri;
    if (auto it = grupper.find(gruppe); it != grupper.end()) return it->second;
    auto* boks = new QGroupBox(Q(gruppe), panel);
    auto* g = new QGridLayout(boks);
    g->setColumnStretch(1, 1);
    // With groups of 4, 3 and 3 controls, 10 in all, the first goes left, the second sees 2 * 4 =
    // 8 < 10 and goes left too, and the third sees 2 * 7 = 14 >= 10 and goes right.
    const auto antal = std::count_if(alle.begin(), alle.end(), [&](const PostKontrol& k) { return k.Gruppe == gruppe; });
    // A group starts the right column once the left one holds half of the grouped controls.
    kolonne[2 * placeret >= iGruppe && !grupper.empty() ? 1 : 0]->addWidget(boks);
    // Counted after the column was chosen, and for the whole group at once, including its controls
    // further down the list.
    placeret += static_cast<int>(antal);
    return grupper[gruppe] = g;
  };
  for (const PostKontrol& k : model_->Kontroller) {
    QGridLayout* g = gitter(k.Gruppe);
    const int r = g->rowCount();
    QWidget* w = nullptr;
    if (k.Art == KontrolArt::Valg || k.Art == KontrolArt::Afkryds) {
      QAbstractButton* b = k.Art == KontrolArt::Valg ? static_cast<QAbstractButton*>(new QRadioButton(Q(k.Tekst)))
                                                      : new QCheckBox(Q(k.Tekst));
      // The toolkit would otherwise let radio buttons under one parent switch each other off. Here
      // the model decides which are chosen, and Opdater shows it.
      b->setAutoExclusive(false);
      // clicked is not sent by setChecked, and the button has already changed by itself when it
      // arrives; Opdater puts it to what the model decided.
      connect(b, &QAbstractButton::clicked, this, [this, id = k.Id] {
        if (opdaterer_) return;
        model_->Klik(id);
        Opdater();
      });
      g->addWidget(b, r, 0, 1, 2);
      w = b;
    } else {
      auto* etiket = new QLabel(Q(k.Tekst));
      etiketter_[k.Id] = etiket;
      QLineEdit* e = nullptr;
      if (k.Art == KontrolArt::Land) {
        auto* c = new QComboBox;
        c->setEditable(true);
        for (const std::string& land : LandeListe()) c->addItem(Q(land));
        // A country typed freely stays as text in the edit and is not added to the list.
        c->setInsertPolicy(QComboBox::NoInsert);
        e = c->lineEdit();
        w = c;
      } else if (k.Art == KontrolArt::Dato) {
        // Entered, it selects its date, so that the digits typed replace it.
        e = new ui::TDatoEdit;
        w = e;
      } else {
        e = new QLineEdit;
        w = e;
      }
      // A length of 0 or less leaves the toolkit's own limit in force.
      if (k.MaksLaengde > 0) e->setMaxLength(k.MaksLaengde);
      // The control is looked up by its id at each check, so the guard judges the new text by the
      // control's present state.
      if (k.Art == KontrolArt::Beloeb)
        ui::VogtFelt(*e, [this, id = k.Id](const std::string& tekst) { return PostTastAfvisning(model_->K(id), tekst); });
      if (k.Art == KontrolArt::Beloeb || k.Art == KontrolArt::Total) {
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(140);
      }
      if (k.Art == KontrolArt::Dato) e->setMaximumWidth(140);
      e->setReadOnly(k.Art == KontrolArt::Total);
      connect(e, &QLineEdit::editingFinished, this, [this, id = k.Id] { Forlad(id); });
      // Only the edits are filtered, so Enter on a check box or radio button still reaches the
      // dialog's default button.
      e->installEventFilter(this);
      etiket->setBuddy(w);
      g->addWidget(etiket, r, 0);
      g->addWidget(w, r, 1, Qt::AlignLeft);
      if (k.Art != KontrolArt::Beloeb && k.Art != KontrolArt::Total && k.Art != KontrolArt::Dato) w->setMinimumWidth(220);
    }
    w->setObjectName(Q(k.Id));
    felter_[k.Id] = w;
  }
  for (QVBoxLayout* k : kolonne) k->addStretch(1);
  fri->setColumnStretch(1, 1);
  panelLag->addLayout(fri);
  panelLag->addStretch(1);
  lag->addWidget(panel, 1);

  faner_ = new QTabBar(this);
  faner_->setObjectName(QStringLiteral("TabControl"));
  faner_->setShape(QTabBar::RoundedSouth);
  faner_->setExpanding(false);
  // The toolkit sends this also when the first tab is added and when Opdater sets the index, and
  // with -1 when no tab is left.
  connect(faner_, &QTabBar::currentChanged, this, [this](int i) {
    if (opdaterer_ || i < 0) return;
    model_->VaelgFane(i);
    Opdater();
  });
  lag->addWidget(faner_);

  auto* navigation = new QHBoxLayout;
  forrige_ = new QPushButton(QStringLiteral("&Forrige"), this);
  naeste_ = new QPushButton(QStringLiteral("&Næste"), this);
  auto* indsaet = new QPushButton(QStringLiteral("&Indsæt"), this);
  slet_ = new QPushButton(QStringLiteral("&Slet"), this);
  auto* sletAlt = new QPushButton(QStringLiteral("Slet alt"), this);
  // Push buttons in a QDialog are auto-default, so one with the focus would take Enter; without it
  // OK stays the default button.
  for (auto* k : {forrige_, naeste_, indsaet, slet_, sletAlt}) {
    k->setAutoDefault(false);
    navigation->addWidget(k);
  }
  navigation->addStretch(1);
  lag->addLayout(navigation);
  connect(forrige_, &QPushButton::clicked, this, [this] {
    model_->Forrige();
    Opdater();
  });
  connect(naeste_, &QPushButton::clicked, this, [this] {
    model_->Naeste();
    Opdater();
  });
  connect(indsaet, &QPushButton::clicked, this, [this] {
    model_->Indsaet();
    Opdater();
  });
  connect(slet_, &QPushButton::clicked, this, [this] {
    model_->Slet();
    Opdater();
  });
  connect(sletAlt, &QPushButton::clicked, this, [this] {
    // The base accept is called directly, so the check in TfTabPoster::accept does not run on
    // entries that were just deleted.
    if (model_->SletAlt()) QDialog::accept();
  });

  auto* bund = new QHBoxLayout;
  bund->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  auto* annuller = new QPushButton(QStringLiteral("Annuller"), this);
  auto* hjaelp = new QPushButton(QStringLiteral("&Hjælp"), this);
  for (auto* k : {ok, annuller, hjaelp}) bund->addWidget(k);
  lag->addLayout(bund);
  connect(ok, &QPushButton::clicked, this, &TfTabPoster::accept);
  connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
  connect(hjaelp, &QPushButton::clicked, this, [this] { platform::userInteraction().showHelp(model_->Hjaelp); });
}

void TfTabPoster::Opdater() {
  opdaterer_ = true;
  for (const PostKontrol& k : model_->Kontroller) {
    QWidget* w = Felt(k.Id);
    // A total is shown enabled even when it is not active; the read-only setting from Byg keeps it
    // from being edited.
    w->setEnabled(k.Aktiv || k.Art == KontrolArt::Total);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      b->setChecked(k.Valgt);
      continue;
    }
    QLineEdit* e = qobject_cast<QLineEdit*>(w);
    if (auto* c = qobject_cast<QComboBox*>(w)) e = c->lineEdit();
    const bool beloeb = k.Art == KontrolArt::Beloeb || k.Art == KontrolArt::Total;
    const QString tekst = beloeb ? Q(base::FormatReal(0, 0, true, k.Beloeb)) : Q(k.Vaerdi);
    // The mask is worked out on each pass, so a change of the control's Maske is followed. It is
    // set before the text, which must fit it, and only when it differs.
    const QString maske = QtMaske(k);
    if (e->inputMask() != maske) e->setInputMask(maske);
    // setText moves the cursor and drops the selection, so an unchanged text is left alone. The
    // comparison uses the form without the dash, as Vaerdi has it.
    if (VistVaerdi(k, *e) != tekst) e->setText(tekst);
    // Closed and computed fields show silver.
    e->setStyleSheet(!k.Aktiv || k.Art == KontrolArt::Total ? QStringLiteral("background-color: silver; color: black;")
                                                             : QString());
    if (k.Art == KontrolArt::Nummer) etiketter_[k.Id]->setText(Q(k.Tekst));
  }
  // Surplus tabs go from the end, the remaining ones are renamed and missing ones added; only then
  // can the model's index be set.
  const auto faner = model_->Faner();
  while (faner_->count() > static_cast<int>(faner.size())) faner_->removeTab(faner_->count() - 1);
  for (std::size_t i = 0; i < faner.size(); ++i) {
    const int n = static_cast<int>(i);
    if (n < faner_->count())
      faner_->setTabText(n, Q(faner[i]));
    else
      faner_->addTab(Q(faner[i]));
  }
  faner_->setCurrentIndex(model_->Valgt());
  forrige_->setEnabled(model_->ForrigeAktiv());
  naeste_->setEnabled(model_->NaesteAktiv());
  slet_->setEnabled(model_->SletAktiv());
  // Cleared last, since setCurrentIndex above would otherwise choose the tab in the model once
  // more.
  opdaterer_ = false;
}

// Moves the text of an edit to its control, lets the model check it and shows the result; a
// refused value gets the focus back. Buttons and read-only totals have nothing to move and return
// early.
void TfTabPoster::Forlad(const std::string& id) {
  if (opdaterer_) return;
  PostKontrol& k = model_->K(id);
  QWidget* w = Felt(id);
  QLineEdit* e = qobject_cast<QLineEdit*>(w);
  if (auto* c = qobject_cast<QComboBox*>(w)) e = c->lineEdit();
  if (e == nullptr || e->isReadOnly()) return;
  if (k.Art == KontrolArt::Beloeb) {
    // An emptied amount counts as 0.
    k.Beloeb = base::TekstTilTal(Tekst(e->text()).empty() ? "0" : Tekst(e->text()));
  } else {
    k.Vaerdi = Tekst(VistVaerdi(k, *e));
  }
  const bool ok = model_->Forlad(id);
  Opdater();
  if (!ok) w->setFocus();
}

// A plain Enter is consumed here, so it does not press the default button; the edit is finished by
// losing the focus.
bool TfTabPoster::eventFilter(QObject* obj, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
      // Enter acts as Tab in the entry controls.
      focusNextChild();
      return true;
    }
  }
  return TfQDBaseDialog::eventFilter(obj, event);
}

void TfTabPoster::accept() {
  // The dialog can be accepted while an edit still has the focus and has not reported its text. In
  // a combo box the focus is on the inner edit, hence the test for an ancestor.
  if (QWidget* f = focusWidget()) {
    // The edit being left first.
    for (const auto& [id, w] : felter_)
      if (w == f || w->isAncestorOf(f)) Forlad(id);
  }
  if (!model_->Ok()) {
    Opdater();
    return;
  }
  QDialog::accept();
}

}  // namespace quarel::tax_forms
