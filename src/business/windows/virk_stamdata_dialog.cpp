/*
 * Lets the user edit the master data of the businesses in a tabbed dialog and takes the result
 * into the module. The model holds a working copy per business; PostTilKontrol shows the copy
 * numbered Vist and KontrolTilPost writes the controls back, so a handler stores first, lets the
 * model adjust the copy and then shows it again. The flag viser_ keeps handlers quiet while
 * controls are being filled. The objects in items_ carry no data: their position gives the
 * business number. VisVirkStamdata runs the dialog and, after OK, saves the copies and resets
 * calculations when the data changed.
 */
#include "business/windows/virk_stamdata_dialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "base/numbers.h"
#include "base/texts.h"
#include "business/virk_beregning.h"
#include "platform/user_interaction.h"
#include "ui/qt/qt_text.h"

namespace quarel::business {
namespace {

using V = VirkRecType;

// A group of two choices side by side; the buttons' ids are 0 and 1.
QButtonGroup* ToValg(QWidget* forælder, QLayout* lag, const QString& navn, const QString& titel, const QString& a,
                     const QString& b, int hjaelp) {
  auto* boks = new QGroupBox(titel, forælder);
  boks->setObjectName(navn);
  boks->setProperty("helpContext", hjaelp);
  auto* vandret = new QHBoxLayout(boks);
  // The group must have the box as its parent: Aktiv casts the parent to a widget to enable or
  // disable the whole choice.
  auto* gruppe = new QButtonGroup(boks);
  int id = 0;
  for (const QString& t : {a, b}) {
    auto* knap = new QRadioButton(t, boks);
    gruppe->addButton(knap, id++);
    vandret->addWidget(knap);
  }
  gruppe->button(0)->setChecked(true);
  lag->addWidget(boks);
  return gruppe;
}

int Valg(const QButtonGroup* g) { return std::max(0, g->checkedId()); }
void SaetValg(QButtonGroup* g, int i) { g->button(i == 1 ? 1 : 0)->setChecked(true); }
void Aktiv(QButtonGroup* g, bool aktiv) { static_cast<QWidget*>(g->parent())->setEnabled(aktiv); }

// The object name is more than a label: the model's checks report a control by name and Fokus
// looks it up, so a renamed field would no longer get the keyboard after an error.
QLineEdit* Felt(QWidget* forælder, const QString& navn, int maks, int hjaelp) {
  auto* e = new QLineEdit(forælder);
  e->setObjectName(navn);
  e->setMaxLength(maks);
  e->setProperty("helpContext", hjaelp);
  return e;
}

// Typing puts only what the number may hold: digits, and the field's decimal comma, thousands points or
// leading minus.
constexpr const char* kProcent = R"(\d{0,3}(,\d?)?)";
// Points may stand anywhere, "1.2.50" included, as LaesBeloeb removes them before reading:
// "1.250.000" becomes 1250000.
constexpr const char* kBeloeb = R"([\d.]*)";
constexpr const char* kBeloebMedFortegn = R"(-?[\d.]*)";
void TalFelt(QLineEdit* e, const char* moenster) {
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(moenster)), e));
}

std::string T(const QLineEdit* e) { return e->text().toStdString(); }
QString Beloeb(double v) { return ui::Q(base::FormatReal(0, 0, true, v)); }
// "." removed, at most 12 characters, then read.
double LaesBeloeb(const QLineEdit* e) {
  return base::StrToFloatDef(base::FjernTusindtalsPunktum(T(e)).substr(0, 12), 0);
}
double LaesProcent(const QLineEdit* e) { return base::StrToFloatDef(base::FjernTusindtalsPunktum(T(e)), 0); }
// A whole percentage is shown without decimals, others with one: 50 gets none and 33.3 gets one,
// which is also as much as kProcent lets the user type.
QString Procent(double v) { return ui::Q(base::FormatReal(0, v == static_cast<int>(v) ? 0 : 1, false, v)); }

}  // namespace

TfViStam::TfViStam(shell::VirkHoved& hoved, QWidget* parent)
    : TfDynamicTab(QStringLiteral("TfViStam"), parent), model_(hoved) {
  setWindowTitle(QStringLiteral("Virksomhedsstamdata"));
  HelpContext = 2100;
  Byg();
  // A business more only while there are fewer than 20.
  disconnect(btnInsert(), &QPushButton::clicked, nullptr, nullptr);
  // The button's earlier connections are gone, so a click reaches Tabs().Insert() by this way
  // alone, once KanOprette has agreed.
  connect(btnInsert(), &QPushButton::clicked, this, [this] {
    if (model_.KanOprette()) Tabs().Insert();
  });
  btnPrev()->setText(QStringLiteral("<< &Forrige"));
  btnNext()->setText(QStringLiteral("&Næste >>"));
  btnInsert()->setText(QStringLiteral("&Opret"));
  btnDelete()->setText(QStringLiteral("&Slet..."));
  btnInsert()->setToolTip(QStringLiteral("Opret virksomhed"));
  btnDelete()->setToolTip(QStringLiteral("Slet virksomhed"));
  btnPrev()->setToolTip(QStringLiteral("Forrige virksomhed"));
  btnNext()->setToolTip(QStringLiteral("Næste virksomhed"));
  // OK, Annuller and help on the left; the businesses' buttons at the right edge, "&Slet..." last.
  auto* knapper = static_cast<QHBoxLayout*>(BottomPanel()->layout());
  // removeWidget takes a button out of the layout but leaves its parent and connections, so the
  // four can be added again behind the stretch in this order.
  for (QPushButton* b : {btnPrev(), btnNext(), btnInsert(), btnDelete()}) knapper->removeWidget(b);
  for (int i = 0; i < knapper->count(); ++i)
    if (knapper->itemAt(i)->spacerItem() != nullptr) {
      // takeAt hands the spacer over, so it must be deleted here. The loop ends at once because
      // the indexes behind it have moved.
      delete knapper->takeAt(i);
      break;
    }
  knapper->addStretch(1);
  for (QPushButton* b : {btnPrev(), btnNext(), btnInsert(), btnDelete()}) knapper->addWidget(b);
  knapper->setSpacing(4);
  QMargins kant = knapper->contentsMargins();
  kant.setRight(8);
  knapper->setContentsMargins(kant);
  TabControl()->setToolTip(QStringLiteral("Klik på det ønskede virksomhedsnummer"));
  model_.HentVirksomheder();
  // One placeholder for each copy the model fetched, in the same order; NewItem and DeleteItem
  // must keep the two counts equal, or Nr gives a wrong number.
  for (int n = 1; n <= model_.Antal(); ++n) items_.push_back(std::make_unique<ui::TBusinessObj>());
}

TfViStam::~TfViStam() {
  // A dialog destroyed while shown hides on its way out, and the focus that leaves a field then would store
  // it into copies already gone.
  for (QObject* barn : findChildren<QObject*>()) QObject::disconnect(barn, nullptr, this, nullptr);
}

void TfViStam::Byg() {
  const QString aar = ui::Q(std::string(kIndkomstAar));
  auto* lag = new QVBoxLayout(ItemPanel());
  lag->setContentsMargins(4, 4, 4, 0);
  notebook_ = new QTabWidget(ItemPanel());
  notebook_->setObjectName(QStringLiteral("InternNoteBook"));
  lag->addWidget(notebook_);

  // Page 1
  auto* s1 = new QWidget(notebook_);
  auto* g1 = new QVBoxLayout(s1);
  auto* navn = new QFormLayout();
  edVirkNavn_ = Felt(s1, QStringLiteral("edVirkNavn"), 33, 2101);
  navn->addRow(QStringLiteral("Virksomhedsnavn"), edVirkNavn_);
  g1->addLayout(navn);
  auto* raekke = new QHBoxLayout();
  raDriver_ = ToValg(s1, raekke, QStringLiteral("raDriver"), QStringLiteral(" Hvilken person driver virksomheden "),
                     QStringLiteral("Person 1"), QStringLiteral("Person 2"), 2102);
  auto* faelles = new QGroupBox(QStringLiteral("Fælles drevet"), s1);
  auto* fl = new QHBoxLayout(faelles);
  beggeBtn_ = new QPushButton(QStringLiteral("&Begge..."), faelles);
  beggeBtn_->setObjectName(QStringLiteral("BeggeBtn"));
  // A push button in a dialog is otherwise an auto-default one, and Enter could then press it
  // while a field has the keyboard.
  beggeBtn_->setAutoDefault(false);
  fl->addWidget(beggeBtn_);
  raekke->addWidget(faelles);
  g1->addLayout(raekke);
  auto* andel = new QGroupBox(QStringLiteral(" Personernes ejerandel "), s1);
  auto* al = new QHBoxLayout(andel);
  al->addWidget(new QLabel(QStringLiteral("Person 1"), andel));
  spPerson1_ = new QSpinBox(andel);
  spPerson1_->setObjectName(QStringLiteral("spPerson1"));
  spPerson1_->setRange(0, 100);
  spPerson1_->setProperty("helpContext", 2103);
  al->addWidget(spPerson1_);
  al->addSpacing(20);
  al->addWidget(new QLabel(QStringLiteral("Person 2's andel:"), andel));
  labP2Andel_ = new QLabel(andel);
  labP2Andel_->setObjectName(QStringLiteral("labP2Andel"));
  al->addWidget(labP2Andel_);
  al->addStretch(1);
  g1->addWidget(andel);
  raMetode_ =
      ToValg(s1, g1, QStringLiteral("raMetode"), QStringLiteral(" Metode for indtastning af regnskabsoplysninger"),
             QStringLiteral("Hovedtal"), QStringLiteral("Virksomhedsskema"), 2104);
  auto* raekke2 = new QHBoxLayout();
  raUdland_ = ToValg(s1, raekke2, QStringLiteral("raUdland"), QStringLiteral(" Udenlandsk virksomhed "),
                     QStringLiteral("Nej"), QStringLiteral("Ja"), 2105);
  raNyVirk_ = ToValg(s1, raekke2, QStringLiteral("raNyVirk"), QStringLiteral(" Nystartet virksomhed "),
                     QStringLiteral("Nej"), QStringLiteral("Ja"), 2106);
  g1->addLayout(raekke2);
  auto* tal = new QFormLayout();
  edAntalMdr_ = Felt(s1, QStringLiteral("edAntalMdr"), 2, 2111);
  edAntalMdr_->setValidator(new QIntValidator(0, 99, edAntalMdr_));
  edAntalMdr_->setAlignment(Qt::AlignRight);
  edAntalMdr_->setMaximumWidth(60);
  tal->addRow(QStringLiteral("Antal måneder i ") + aar, edAntalMdr_);
  edSeNr_ = Felt(s1, QStringLiteral("edSeNr"), 11, 2107);
  // The mask needs eight digits, and text() returns its separating blanks as well; KontrolTilPost
  // therefore reads the field through SeNr.
  edSeNr_->setInputMask(QStringLiteral("99 99 99 99; "));
  edSeNr_->setMaximumWidth(120);
  tal->addRow(QStringLiteral("CVR/SE-nr."), edSeNr_);
  g1->addLayout(tal);
  g1->addStretch(1);
  notebook_->addTab(s1, QStringLiteral("&Virksomhedsstamdata"));

  // Page 2
  auto* s2 = new QWidget(notebook_);
  auto* g2 = new QVBoxLayout(s2);
  const char* grupper[3] = {" Erhvervsdrivende", " Virksomhed ", " Revisor "};
  const char* navne[9] = {"edEjerNavn", "edEjerAdr",  "edEjerPost", "edVirkName", "edVirkAdr",
                          "edVirkPost", "edReviNavn", "edReviAdr",  "edReviPost"};
  for (int g = 0; g < 3; ++g) {
    auto* boks = new QGroupBox(ui::Q(grupper[g]), s2);
    auto* f = new QFormLayout(boks);
    const QString tekster[3] = {QStringLiteral("Navn"), QStringLiteral("Adresse"), QStringLiteral("Postnr. && by")};
    for (int i = 0; i < 3; ++i) {
      QLineEdit* e = Felt(boks, QString::fromLatin1(navne[3 * g + i]), g == 2 ? 45 : 34, 2150);
      // The owner's lines come from the master data, the business's name from page 1.
      if (g == 0 || (g == 1 && i == 0)) {
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("background: silver"));
        e->setFocusPolicy(Qt::NoFocus);
      }
      adr_[3 * g + i] = e;
      // The label is the field's buddy: its "&&" shows as one "&".
      f->addRow(tekster[i], e);
    }
    g2->addWidget(boks);
  }
  g2->addStretch(1);
  notebook_->addTab(s2, QStringLiteral("&Udvidet"));

  // Page 3
  auto* s3 = new QWidget(notebook_);
  auto* g3 = new QVBoxLayout(s3);
  auto* afst = new QGroupBox(QStringLiteral(" Afståelse af virksomheden "), s3);
  auto* a3 = new QVBoxLayout(afst);
  raSolgt_ = ToValg(afst, a3, QStringLiteral("raSolgt"), QStringLiteral("Er virksomheden afstået i ") + aar,
                    QStringLiteral("Nej"), QStringLiteral("Ja"), 1400);
  auto* af = new QFormLayout();
  edAfhPct_ = Felt(afst, QStringLiteral("edAfhPct"), 5, 1401);
  TalFelt(edAfhPct_, kProcent);
  af->addRow(QStringLiteral("Afstået andel i procent"), edAfhPct_);
  a3->addLayout(af);
  // The choices stand the other way round from the other yes/no groups: "Ja" has id 0, so AdskPriv
  // is true for id 0, both when read and when shown.
  raAdskild_ = ToValg(afst, a3, QStringLiteral("raAdskild"), QStringLiteral(" Fortsat adskillelse fra privatøkonomi "),
                      QStringLiteral("Ja"), QStringLiteral("Nej"), 1402);
  auto* af2 = new QFormLayout();
  edVederlag_ = Felt(afst, QStringLiteral("edVederlag"), 11, 1403);
  TalFelt(edVederlag_, kBeloeb);
  af2->addRow(QStringLiteral("Kontant nettovederlag"), edVederlag_);
  a3->addLayout(af2);
  g3->addWidget(afst);
  auto* omd = new QGroupBox(QStringLiteral("Skattefri virksomhedsomdannelse"), s3);
  auto* o3 = new QVBoxLayout(omd);
  raOmdannet_ = ToValg(omd, o3, QStringLiteral("raOmdannet"), QStringLiteral("Er virksomheden omdannet i ") + aar,
                       QStringLiteral("Nej"), QStringLiteral("Ja"), 2175);
  auto* of = new QFormLayout();
  edOmdanDel_ = Felt(omd, QStringLiteral("edOmdanDel"), 5, 2176);
  TalFelt(edOmdanDel_, kProcent);
  of->addRow(QStringLiteral("Omdannet andel i procent"), edOmdanDel_);
  o3->addLayout(of);
  raOmdanNedOpsOvs_ = ToValg(omd, o3, QStringLiteral("raOmdanNedOpsOvs"),
                             QStringLiteral(" Opsparet overskud nedsætter aktie-anskaffelsessum"),
                             QStringLiteral("Nej"), QStringLiteral("Ja"), 2177);
  auto* of2 = new QFormLayout();
  edOmdanKtVed_ = Felt(omd, QStringLiteral("edOmdanKtVed"), 12, 2178);
  TalFelt(edOmdanKtVed_, kBeloebMedFortegn);
  of2->addRow(QStringLiteral("Kontant værdi af vederlag"), edOmdanKtVed_);
  edOmdanAfkGrund_ = Felt(omd, QStringLiteral("edOmdanAfkGrund"), 12, 2179);
  TalFelt(edOmdanAfkGrund_, kBeloebMedFortegn);
  of2->addRow(QStringLiteral("Afkastgrundlag omdannet del"), edOmdanAfkGrund_);
  o3->addLayout(of2);
  g3->addWidget(omd);
  g3->addStretch(1);
  notebook_->addTab(s3, QStringLiteral("&Afståelse/omdannelse"));

  // The controls are stored before the model updates the owner data, otherwise PostTilKontrol
  // would put the old values back over what was typed. The connections are made after the pages
  // have been added, so the currentChanged that the first tab emits runs no handler.
  const auto genvis = [this] {
    if (viser_) return;
    KontrolTilPost();
    model_.OpdaterVirkEjer(model_.Kopi(model_.Vist));
    PostTilKontrol();
  };
  connect(edVirkNavn_, &QLineEdit::editingFinished, this, genvis);
  connect(spPerson1_, &QSpinBox::editingFinished, this, genvis);
  connect(raDriver_, &QButtonGroup::idClicked, this, [this] {
    if (viser_) return;
    KontrolTilPost();
    V& v = model_.Kopi(model_.Vist);
    // A couple living together: the one who runs the business owns it.
    if (GiftOgSamlevende(model_.Modul())) {
      // Only a share at the opposite extreme is turned over: choosing person 1 makes 0 into 100,
      // choosing person 2 makes 100 into 0, while a split such as 60/40 is kept.
      if (v[V::Driftleder] == 1 && v[V::EjerAndel1] == 0) v[V::EjerAndel1] = 100.0;
      if (v[V::Driftleder] == 2 && v[V::EjerAndel1] == 100) v[V::EjerAndel1] = 0.0;
    }
    model_.OpdaterVirkEjer(v);
    PostTilKontrol();
  });
  connect(beggeBtn_, &QPushButton::clicked, this, [] {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                            "Ved fælles drevet virksomhed\r\nskal der oprettes 2 virksomheder\r\n"
                                            "drevet af hver sin ægtefælle.\r\n\r\nSe evt. programmets hjælp.");
  });
  for (QButtonGroup* g : {raSolgt_, raOmdannet_})
    connect(g, &QButtonGroup::idClicked, this, [this] {
      if (viser_) return;
      KontrolTilPost();
      model_.AfstaaelseAendret(model_.Vist);
      PostTilKontrol();
    });
  connect(edAfhPct_, &QLineEdit::editingFinished, this, [this] {
    if (viser_) return;
    KontrolTilPost();
    model_.AfstaaelseAendret(model_.Vist);
    PostTilKontrol();
  });
  connect(edAntalMdr_, &QLineEdit::editingFinished, this, [this] {
    if (viser_) return;
    if (edAntalMdr_->text().trimmed().isEmpty()) edAntalMdr_->setText(QStringLiteral("0"));
    // Enter and the later loss of focus both finish the editing. Clearing the flag at the first
    // lets the second stop at the test below, so the confirmation does not run twice for one
    // change.
    const bool rettet = edAntalMdr_->isModified();
    edAntalMdr_->setModified(false);
    KontrolTilPost();
    if (!rettet) return;
    const bool spurgt = model_.MaanederSkalBekraeftes(model_.Vist);
    model_.BekraeftMaaneder(model_.Vist);
    PostTilKontrol();
    if (spurgt) edAntalMdr_->setFocus();
  });
  connect(edSeNr_, &QLineEdit::editingFinished, this, [this] {
    if (viser_) return;
    KontrolTilPost();
    PostTilKontrol();
  });
  // The page is left only when its check passes.
  connect(notebook_, &QTabWidget::currentChanged, this, [this](int ny) {
    // The signal comes after the new page is already in front, so side_ still holds the page being
    // left, and it is that page which is checked. side_ counts from 0, KontrollerSide from 1.
    if (viser_ || ny == side_) return;
    KontrolTilPost();
    std::string kontrol;
    if (!model_.KontrollerSide(side_ + 1, model_.Vist, kontrol)) {
      const QSignalBlocker stille(notebook_);
      notebook_->setCurrentIndex(side_);
      Fokus(kontrol);
      return;
    }
    side_ = ny;
  });
  resize(640, 520);
}

int TfViStam::Side() const { return notebook_->currentIndex() + 1; }

// Compares addresses and returns a number from 1, so the third object gives 3. An object not in
// the list counts as the business shown.
int TfViStam::Nr(const ui::TBusinessObj& item) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == &item) return static_cast<int>(i) + 1;
  return model_.Vist;
}

ui::TBusinessObj* TfViStam::GetItem(int index) {
  return index >= 0 && index < ItemCount() ? items_[static_cast<std::size_t>(index)].get() : nullptr;
}

void TfViStam::KontrolTilPost() {
  V& v = model_.Kopi(model_.Vist);
  v[V::VirkNavn] = T(edVirkNavn_);
  v[V::Driftleder] = static_cast<std::uint8_t>(Valg(raDriver_) + 1);
  v[V::EjerAndel1] = static_cast<double>(spPerson1_->value());
  v[V::Skema569] = static_cast<std::uint8_t>(Valg(raMetode_) + 1);
  model_.MetodeValgt(model_.Vist);
  v[V::Udenlandsk] = Valg(raUdland_) == 1;
  v[V::NyVirk] = Valg(raNyVirk_) == 1;
  bool ok = false;
  const int mdr = edAntalMdr_->text().trimmed().toInt(&ok);
  v[V::AntMdiAar] = ok ? static_cast<double>(mdr) : 0.0;
  v[V::SENr] = screens::VirkStamdata::SeNr(T(edSeNr_));
  const TekstFelt adresser[9] = {V::EjerAdr1, V::EjerAdr2, V::EjerAdr3, V::VirkAdr1, V::VirkAdr2,
                                 V::VirkAdr3, V::ReviAdr1, V::ReviAdr2, V::ReviAdr3};
  // Starts at 3 because the owner's three lines are shown here but belong to the master data;
  // index 3, the read-only business name, is stored as shown.
  for (int i = 3; i < 9; ++i) v[adresser[i]] = T(adr_[i]);
  v[V::SolgtiAar] = Valg(raSolgt_) == 1;
  v[V::SolgtDel] = LaesProcent(edAfhPct_);
  v[V::AdskPriv] = Valg(raAdskild_) == 0;
  v[V::KtVed] = LaesBeloeb(edVederlag_);
  v[V::Omdannet] = Valg(raOmdannet_) == 1;
  v[V::OmdanDel] = LaesProcent(edOmdanDel_);
  v[V::OmdanNedOpsOvs] = Valg(raOmdanNedOpsOvs_) == 1;
  v[V::OmdanKtVed] = LaesBeloeb(edOmdanKtVed_);
  v[V::OmdanAfkGrund] = LaesBeloeb(edOmdanAfkGrund_);
}

void TfViStam::PostTilKontrol() {
  // From here to the end the handlers return at once. Disabling a control can move the keyboard
  // and finish the editing of a field, which would store half-filled controls over the copy.
  viser_ = true;
  V& v = model_.Kopi(model_.Vist);
  setWindowTitle(ui::Q(model_.Titel()));
  const std::string se = base::TrimBlanks(static_cast<std::string>(v[V::SENr]));
  // This changes the copy and not just the display: a blank number or one of zeros alone, such as
  // "000", becomes eight zeros, which fills the mask.
  if (se.empty() || se.find_first_not_of('0') == std::string::npos) v[V::SENr] = "00000000";
  edVirkNavn_->setText(ui::Q(std::string(v[V::VirkNavn])));
  SaetValg(raDriver_, v[V::Driftleder] == 2 ? 1 : 0);
  spPerson1_->setValue(static_cast<int>(std::lround(static_cast<double>(v[V::EjerAndel1]))));
  labP2Andel_->setText(QString::number(screens::VirkStamdata::AndelPerson2(v[V::EjerAndel1])));
  SaetValg(raMetode_, v[V::Skema569] == 2 ? 1 : 0);
  SaetValg(raUdland_, v[V::Udenlandsk] ? 1 : 0);
  SaetValg(raNyVirk_, v[V::NyVirk] ? 1 : 0);
  edAntalMdr_->setText(ui::Q(base::FormatReal(0, 0, false, v[V::AntMdiAar])));
  edSeNr_->setText(ui::Q(std::string(v[V::SENr])));
  const TekstFelt adresser[9] = {V::EjerAdr1, V::EjerAdr2, V::EjerAdr3, V::VirkAdr1, V::VirkAdr2,
                                 V::VirkAdr3, V::ReviAdr1, V::ReviAdr2, V::ReviAdr3};
  for (int i = 0; i < 9; ++i) adr_[i]->setText(ui::Q(std::string(v[adresser[i]])));
  SaetValg(raSolgt_, v[V::SolgtiAar] ? 1 : 0);
  edAfhPct_->setText(Procent(v[V::SolgtDel]));
  SaetValg(raAdskild_, v[V::AdskPriv] ? 0 : 1);
  edVederlag_->setText(Beloeb(v[V::KtVed]));
  SaetValg(raOmdannet_, v[V::Omdannet] ? 1 : 0);
  edOmdanDel_->setText(Procent(v[V::OmdanDel]));
  SaetValg(raOmdanNedOpsOvs_, v[V::OmdanNedOpsOvs] ? 1 : 0);
  edOmdanKtVed_->setText(Beloeb(v[V::OmdanKtVed]));
  edOmdanAfkGrund_->setText(Beloeb(v[V::OmdanAfkGrund]));
  Tabs().SletSpoergsmaal = model_.SletSpoergsmaal(model_.Vist);
  btnInsert()->setEnabled(model_.KanOprette());
  OpdaterAktivering();
  viser_ = false;
}

// Disabling a control does not empty it: KontrolTilPost still stores what it holds. The conditions
// read the copy, so the controls must have been stored before.
void TfViStam::OpdaterAktivering() {
  const VirkModul& m = model_.Modul();
  const V& v = model_.Kopi(model_.Vist);
  const bool enlig = m.Stamdata.CivilSt() == 2;
  Aktiv(raDriver_, !enlig);
  beggeBtn_->setEnabled(!enlig);
  spPerson1_->setEnabled(GiftOgSamlevende(m));
  const bool solgt = v[V::SolgtiAar];
  edAfhPct_->setEnabled(solgt);
  edVederlag_->setEnabled(solgt);
  // The choice opens for a sale of practically everything: 100 and 99.5 open it, 99.4 does not,
  // nor does any share while the business is not marked as sold.
  Aktiv(raAdskild_, solgt && v[V::SolgtDel] >= 99.5);
  // Sold in full: no conversion.
  Aktiv(raOmdannet_, !(solgt && v[V::SolgtDel] > 99.5));
  const bool omdannet = v[V::Omdannet];
  edOmdanDel_->setEnabled(omdannet);
  Aktiv(raOmdanNedOpsOvs_, omdannet);
  edOmdanKtVed_->setEnabled(omdannet);
  edOmdanAfkGrund_->setEnabled(omdannet);
}

void TfViStam::Fokus(const std::string& kontrol) {
  // Searches all pages, since the control can be on another than the one in front; an unknown name
  // leaves everything as it is.
  QWidget* w = findChild<QWidget*>(ui::Q(kontrol));
  if (w == nullptr) return;
  for (int i = 0; i < notebook_->count(); ++i)
    if (notebook_->widget(i)->isAncestorOf(w)) {
      const QSignalBlocker stille(notebook_);
      notebook_->setCurrentIndex(i);
      // Must follow the page, or the next change would check the wrong one: the blocked signals
      // keep the currentChanged handler from setting it.
      side_ = i;
    }
  w->setFocus();
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
}

void TfViStam::ObjToControls(ui::TBusinessObj& item) {
  // Comes first, as PostTilKontrol and the handlers work on Vist. What the controls held for the
  // previous business must already be stored, because they are overwritten here.
  model_.Vist = Nr(item);
  {
    const QSignalBlocker stille(notebook_);
    notebook_->setCurrentIndex(0);
    side_ = 0;
  }
  PostTilKontrol();
  edVirkNavn_->setFocus();
}

void TfViStam::ControlsToObj(ui::TBusinessObj& item) {
  if (Nr(item) == model_.Vist) KontrolTilPost();
}

ui::TBusinessObj* TfViStam::NewItem() {
  // With the creation refused the last object is returned instead of a null pointer, and items_
  // keeps its length.
  if (!model_.Opret()) return items_.back().get();
  items_.push_back(std::make_unique<ui::TBusinessObj>());
  return items_.back().get();
}

void TfViStam::DeleteItem(ui::TBusinessObj*& item) {
  const int n = Nr(*item);
  // Done while the numbers still fit the controls; after Slet a number can stand for another
  // business.
  KontrolTilPost();
  model_.Slet(n);
  // The last object goes, whichever business was deleted, because position alone counts: with
  // three objects and number 2 deleted, the second object now stands for whatever the model has as
  // number 2. The test on Antal keeps the object when the model has not grown shorter.
  if (static_cast<int>(items_.size()) > model_.Antal()) items_.pop_back();
  // The caller's pointer may be to the object just freed.
  item = nullptr;
}

bool TfViStam::ElementKontrol() {
  std::string kontrol;
  if (!Tabs().OKTrykket) {
    // Without OK just the page in front is checked; with OK the model checks all the businesses.
    if (model_.KontrollerSide(Side(), model_.Vist, kontrol)) return true;
    Fokus(kontrol);
    return false;
  }
  int fejlVirk = 0;
  if (model_.KontrollerAlle(fejlVirk, kontrol)) return true;
  // The business of the error is shown once the close has been refused.
  if (fejlVirk != model_.Vist)
    QTimer::singleShot(0, this, [this, fejlVirk, kontrol] {
      // Runs from the event loop, so fejlVirk and kontrol are captured by value: the locals are
      // gone by then. SelectTab counts from 0, so business 3 is tab 2, and the focus is set only
      // when the tab could be chosen.
      if (Tabs().SelectTab(fejlVirk - 1)) Fokus(kontrol);
    });
  else Fokus(kontrol);
  return false;
}

void TfViStam::done(int result) {
  if (result == QDialog::Accepted) {
    TfDynamicTab::done(result);
    return;
  }
  // Closed without OK: the copies are kept or discarded on the user's word.
  KontrolTilPost();
  // The KontrolTilPost above makes a value still being typed count as a change.
  if (model_.Aendret()) {
    const platform::Answer svar =
        platform::userInteraction().ask(platform::MessageKind::Warning, "", "Ønskes ændringerne gemt?",
                                        platform::Yes | platform::No | platform::Cancel, platform::Answer::Yes);
    if (svar == platform::Answer::Cancel) return;
    if (svar == platform::Answer::Yes) {
      Tabs().OkClicked();
      TfDynamicTab::done(QDialog::Accepted);
      return;
    }
    model_.Kasser();
  }
  ui::TfBusinessAnc::done(QDialog::Rejected);
}

bool VisVirkStamdata(shell::VirkHoved& hoved, QWidget* parent) {
  // The open windows must close before the data they show is edited; if one refuses, the dialog is
  // not opened. An unset callback is skipped.
  if (hoved.LukAlleVinduer && !hoved.LukAlleVinduer()) return false;
  // Kept so that a dialog given up leaves the flag as it was, whatever happened to it in between.
  const bool aendret = hoved.Aendret;
  TfViStam d(hoved, parent);
  if (d.exec() != QDialog::Accepted) {
    hoved.Aendret = aendret;
    return false;
  }
  screens::VirkStamdata& m = d.Stamdata();
  std::vector<VirkRecType> foer;
  // Taken before GemVirksomheder overwrites the records; VirkStamdataAendret needs the old ones to
  // compare with.
  for (int n = 1; n <= hoved.Modul.Data.Antal(); ++n) foer.push_back(hoved.Modul.Data.Virk(n));
  m.GemVirksomheder();
  // An OK without changes keeps the calculations, while a deletion resets them whatever the
  // comparison says.
  if (VirkStamdataAendret(hoved.Modul, foer) || m.Slettet) {
    NulstilPersonBeregning(hoved.Modul);
    NulstilOrdningsFelter(hoved.Modul, 2);
  }
  OpdaterVirkPrPerson(hoved.Modul);
  hoved.Aendret = true;
  hoved.GemVirksomhedsdata();
  if (hoved.MenuerAendret) hoved.MenuerAendret();
  return true;
}

}  // namespace quarel::business
