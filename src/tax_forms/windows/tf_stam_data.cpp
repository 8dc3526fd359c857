/*
 * Builds the dialog for taxpayer master data and the small dialog for self-defined tax rates, both
 * as thin Qt shells around a model that holds the texts, ticks and choices. While the pages are
 * built, widgets are tied to model fields in two directions: slots write user input into the
 * model, and closures gathered in vis_ copy the model back to the widgets. A user action that has
 * consequences goes through Trin, which runs the model's step, calls Vis to redraw from the model
 * and then moves the focus if the model asked for it. Controls are registered by object name,
 * which is how the model's focus wishes find their widget. The model must therefore exist before
 * the pages, and the postal boxes before they are handed to it.
 */
#include "tax_forms/windows/tf_stam_data.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QUrl>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/sys_ini.h"
#include "base/settings.h"
#include "platform/user_interaction.h"
#include "ui/qt/dato_edit.h"
#include "ui/qt/field_width.h"
#include "ui/qt/postal_combo_boxes.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_forms {

namespace {

using ui::Q;

// Gives UTF-8, since that is what toStdString produces; Danish letters thus take more than one
// byte in the model's strings.
std::string S(const QString& t) { return t.toStdString(); }

}  // namespace

// ---- self-defined rates

TfSelvDefNy::TfSelvDefNy(QWidget* parent) : QDialog(parent) {
  // The fields stay empty here; Initialiser fills them and must run before the dialog is shown.
  setWindowTitle(QStringLiteral("Definér satser"));
  auto* lag = new QVBoxLayout(this);
  overskrift_ = new QLabel(QStringLiteral("Skatteprocenter:"), this);
  lag->addWidget(overskrift_);
  auto* gitter = new QGridLayout;
  const char* navne[] = {"Kommune", "Kirke", "Begr. skpl."};
  // The index is shared by these names, the rows of the grid, felter_ and model_.Tekster: 0 is the
  // municipality, 1 the church and 2 limited liability. Changing the order here means changing it
  // in the model too.
  const char* objekter[] = {"KommPct", "KirkePct", "BegrPct"};
  for (int i = 0; i < 3; ++i) {
    gitter->addWidget(new QLabel(QString::fromUtf8(navne[i]), this), i, 0);
    felter_[i] = new QLineEdit(this);
    felter_[i]->setObjectName(QString::fromLatin1(objekter[i]));
    // Five characters hold a rate such as 24,92. Nothing else is checked while typing; the texts
    // are judged when OK is pressed.
    felter_[i]->setMaxLength(5);
    felter_[i]->setAlignment(Qt::AlignRight);
    felter_[i]->setFixedWidth(70);
    gitter->addWidget(felter_[i], i, 1);
    gitter->addWidget(new QLabel(QStringLiteral("%"), this), i, 2);
  }
  lag->addLayout(gitter);
  auto* knapper = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  knapper->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuller"));
  knapper->button(QDialogButtonBox::Help)->setText(QStringLiteral("&Hjælp"));
  // QDialog::accept is virtual, so this connection ends in the accept below and the rates are
  // checked before the dialog can close.
  connect(knapper, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(knapper, &QDialogButtonBox::helpRequested, this,
          [this] { platform::userInteraction().showHelp(model_.HjaelpKontekst); });
  lag->addWidget(knapper);
}

// The texts go through the model and are read back from it, so the fields show what the model made
// of them and not the raw arguments. An empty style sheet takes the red colour off the heading
// again when the dialog is initialised anew.
void TfSelvDefNy::Initialiser(const std::string& komTekst, const std::string& kirkeTekst, bool begrAktiv,
                              bool kommunerettelse, const std::string& begrTekst) {
  model_.Initialiser(komTekst, kirkeTekst, begrAktiv, kommunerettelse, begrTekst);
  overskrift_->setText(Q(model_.Overskrift));
  overskrift_->setStyleSheet(model_.OverskriftRoed ? QStringLiteral("color: red") : QString());
  for (int i = 0; i < 3; ++i) felter_[i]->setText(Q(model_.Tekster[static_cast<std::size_t>(i)]));
  felter_[2]->setEnabled(model_.BegrAktiv);
  felter_[0]->setFocus();
}

// The three texts are copied to the model first, because OkKlik judges the model and not the
// widgets. Its answer 1 closes the dialog as accepted and 2 closes it as rejected. With 0 the
// dialog stays open and the focus goes to felter_[Fokus], so Fokus must then be 0, 1 or 2.
void TfSelvDefNy::accept() {
  for (int i = 0; i < 3; ++i) model_.Tekster[static_cast<std::size_t>(i)] = S(felter_[i]->text());
  const int svar = model_.OkKlik();
  if (svar == 1) QDialog::accept();
  if (svar == 2) QDialog::reject();
  if (svar == 0) felter_[model_.Fokus]->setFocus();
}

// ---- the master data window

void AabnTastSelv() {
  // The address comes from a setting that can be changed, so it is checked before it reaches the
  // desktop's browser. QUrl lowers the case of the scheme, so HTTPS passes as well as https. An
  // http address, one written without a scheme or one without a host gives the warning and opens
  // nothing.
  std::string adresse;
  base::ReadStrSetting(0, "", 1, "DefaultSetting", "TastSelvAdresse", base::GetProgIniName(), "DefaultSetting",
                       "TastSelvAdresse", false, "https://www.tastselv.skat.dk", adresse);
  const QUrl url(Q(adresse));
  if (url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
    platform::userInteraction().showMessage(platform::MessageKind::Warning, "",
                                            "TastSelv-adressen i indstillingerne er ikke en sikker (https) adresse: " +
                                                adresse);
    return;
  }
  QDesktopServices::openUrl(url);
}

// Creates a control under its parent, which owns it, and files it under its name for Kontrol. T
// must be a widget with a constructor that takes only the parent. Names must be unique in the
// whole window: a second control with the same name would replace the first in the map, and focus
// requests would go to the wrong one.
template <class T>
T* TfStamData::Ny(const QString& navn, QWidget* parent) {
  T* w = new T(parent);
  w->setObjectName(navn);
  kontroller_[navn] = w;
  return w;
}


// The initialiser list builds model_ before the body runs, which matters because the page builders
// bind slots and closures to references into it. The order in the body matters as well: pages,
// then the page-change connection, then the buttons, and last the hand-over of the postal boxes.
TfStamData::TfStamData(QWidget* parent, tax_calc::Beregning& beregning, SkiftetBo& bo,
                       StamdataOmgivelser& omgivelser, bool endeligeSatser, double begrPctStd, std::uint16_t aar,
                       base::TPostByKomLink* postlink1, base::TPostByKomLink* postlink2)
    : ui::TfQDBaseDialog(QStringLiteral("TfStamData"), parent),
      model_(beregning, bo, omgivelser, endeligeSatser, begrPctStd, aar, postlink1, postlink2) {
  SetCentred(true);
  setWindowTitle(QStringLiteral("Stamdata"));
  setModal(true);
  auto* lag = new QVBoxLayout(this);
  sider_ = new QTabWidget(this);
  sider_->setObjectName(QStringLiteral("onbStamdata"));
  sider_->addTab(ByggAdresseside(), QString::fromUtf8(kSideNavne[0]));
  sider_->addTab(ByggUdvidetside(), QString::fromUtf8(kSideNavne[1]));
  sider_->addTab(ByggDoedsboside(), QString::fromUtf8(kSideNavne[2]));
  lag->addWidget(sider_);
  // Connected after the tabs are added, since adding the first tab already reports a change. The
  // comparison with side_ lets the code move the tab without asking the model. Example: side_ is 0
  // and the user clicks tab 2; if SkiftSide refuses, side_ remains 0, the timer sets the tab back
  // to 0, and the change reported for that ends at the first test.
  connect(sider_, &QTabWidget::currentChanged, this, [this](int ny) {
    if (ny == side_) return;
    // The tab index is cast straight to StamdataSide, so the tabs must be added in the order of
    // its enumerators.
    if (!model_.SkiftSide(static_cast<StamdataSide>(ny))) {
      // Refused: the field in error keeps the focus, its page stays.
      QTimer::singleShot(0, this, [this] {
        sider_->setCurrentIndex(side_);
        Fokuser();
      });
      return;
    }
    side_ = ny;
    Vis();
  });

  auto* bund = new QHBoxLayout;
  gemKomm_ = Ny<QPushButton>(QStringLiteral("GemKommBtn"), this);
  gemKomm_->setText(QStringLiteral("Gem &kommune"));
  connect(gemKomm_, &QPushButton::clicked, this, [this] { Trin([this] { model_.GemKommBtnClick(); }); });
  bund->addWidget(gemKomm_);
  bund->addStretch();
  auto* ok = Ny<QPushButton>(QStringLiteral("KWOk1"), this);
  ok->setText(QStringLiteral("OK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { KWOk1Click(); });
  auto* annuller = Ny<QPushButton>(QStringLiteral("KWCancel1"), this);
  annuller->setText(QStringLiteral("Annuller"));
  connect(annuller, &QPushButton::clicked, this, &TfStamData::reject);
  auto* hjaelp = Ny<QPushButton>(QStringLiteral("KWHelp1"), this);
  hjaelp->setText(QStringLiteral("&Hjælp"));
  connect(hjaelp, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(53300); });
  for (auto* k : {ok, annuller, hjaelp}) bund->addWidget(k);
  lag->addLayout(bund);

  // The model counts persons from 1 and bokse_ from 0. The four boxes are passed as postcode,
  // town, municipality name and municipality number, the order in which ByggAdresse stores them.
  // They exist only once the address page is built.
  for (int p = 0; p < 2; ++p)
    model_.BrugBokse(p + 1, {&bokse_[p][0]->Box(), &bokse_[p][1]->Box(), &bokse_[p][2]->Box(), &bokse_[p][3]->Box()});
}

TfStamData::~TfStamData() {
  // The fields lose their focus as the window is taken down after this: what they would then say of being
  // left must not reach a window that is gone.
  for (QObject* felt : findChildren<QObject*>()) felt->disconnect(this);
  // OnForladt is a plain callable and not a signal, so the disconnect above does not reach it, yet
  // it holds this window's pointer. The date fields are still alive here, because Qt deletes child
  // widgets in the base class destructor, after this body and after model_ is gone.
  for (ui::TDatoEdit* dato : datoer_) dato->OnForladt = nullptr;
  model_.FormClose();
}

// Gives null for an unknown name, which Fokuser relies on when the model names a control the
// window does not have.
QWidget* TfStamData::Kontrol(const QString& navn) const {
  const auto it = kontroller_.find(navn);
  return it == kontroller_.end() ? nullptr : it->second;
}

// The model takes the record first; title and widgets are then drawn from the model, so nothing is
// read from the record here.
void TfStamData::IndlaesData(const customer_data::StamdataRecType& rec) {
  model_.IndlaesData(rec);
  setWindowTitle(Q(model_.Titel));
  Vis();
}

// Qt sends a show event each time the window becomes visible again, for instance after being
// minimised. The flag lets the model's opening steps run once, so that data already typed are not
// reset.
void TfStamData::showEvent(QShowEvent* event) {
  ui::TfQDBaseDialog::showEvent(event);
  if (viser_) return;
  viser_ = true;
  model_.FormShow();
  // Set before the tab is moved, so that the page-change handler sees no change and does not ask
  // the model for leave.
  side_ = 0;
  sider_->setCurrentIndex(0);
  model_.FormActivate();
  Vis();
  Fokuser();
}

// The common path for user actions with consequences: the model does its step, the window is
// redrawn, and a focus wish is met afterwards. The focus waits for the event loop because the step
// may run while a field is losing focus, and Qt would finish that move after ours and undo it. The
// step must not be an empty std::function, as calling one throws.
void TfStamData::Trin(const std::function<void()>& trin) {
  trin();
  Vis();
  if (!model_.Fokus.empty()) QTimer::singleShot(0, this, [this] { Fokuser(); });
}

void TfStamData::Fokuser() {
  const QString navn = Q(model_.Fokus);
  // The wish is taken and cleared before any focus is moved. Moving it may make another field
  // report being left, and that step can put a new name in Fokus, which clearing afterwards would
  // lose. Clearing also means that a second waiting timer finds no name and moves no focus.
  model_.Fokus.clear();
  QWidget* w = navn.isEmpty() ? nullptr : Kontrol(navn);
  // The control's own page: a field refused on leaving may have been left for another page, whose tab
  // was clicked before the field reported being left.
  for (int i = 0; w != nullptr && i < sider_->count(); ++i)
    if (sider_->widget(i)->isAncestorOf(w)) model_.side = static_cast<StamdataSide>(i);
  // Back in the refused field is the refusal of the page change its leaving came with; no later change
  // is refused for it.
  model_.SkiftNaegtet = false;
  // Also reached without a control to focus, when the model itself has changed page. side_ is set
  // first, so that the move does not go through SkiftSide again.
  if (static_cast<int>(model_.side) != sider_->currentIndex()) {
    side_ = static_cast<int>(model_.side);
    sider_->setCurrentIndex(side_);
    Vis();
  }
  if (w == nullptr) return;
  // Person 2's address lines lie on the second inner tab, and a widget on a hidden tab cannot show
  // the focus. The name edtAdresse3P2, for example, passes both tests and brings that tab forward,
  // while edtAdresse3P1 does not.
  if (navn.endsWith(QLatin1String("P2")) && navn.startsWith(QLatin1String("edtAdresse")))
    adresseSider_->setCurrentIndex(1);
  w->setFocus();
}

// The model's answer 1 closes the window as accepted and 2 closes it as rejected; otherwise the
// window stays and the focus goes to the field the model named. The window is redrawn first, since
// the model may have changed fields while checking.
void TfStamData::KWOk1Click() {
  const int svar = model_.KWOk1Click();
  Vis();
  if (svar == 1) {
    // Must be set before done: closing takes the focus from the current field, and a date field
    // would otherwise run its check, and perhaps ask for focus, in a window that is on its way
    // out.
    lukker_ = true;
    done(QDialog::Accepted);
  } else if (svar == 2) {
    lukker_ = true;
    done(QDialog::Rejected);
  } else {
    QTimer::singleShot(0, this, [this] { Fokuser(); });
  }
}

// Cancel, Escape and the window's close button all end here. When FormCloseQuery says no, the
// window stays open and is redrawn. When it says yes, Resultat decides the outcome, so a window
// closed this way still returns Accepted if the model has set it to 1.
void TfStamData::reject() {
  if (lukker_) return QDialog::reject();
  if (!model_.FormCloseQuery()) {
    Vis();
    return;
  }
  lukker_ = true;
  done(model_.Resultat == 1 ? QDialog::Accepted : QDialog::Rejected);
}

// The event is ignored so that Qt does not close the window itself; reject then asks the model and
// closes with done if allowed. Once lukker_ is set the question has been answered and the event
// goes through.
void TfStamData::closeEvent(QCloseEvent* event) {
  if (lukker_) return QDialog::closeEvent(event);
  event->ignore();
  reject();
}

// Opens the rates dialog with the person's present texts. Cancelling returns before anything is
// written, so the model is unchanged. After OK the rates are fetched as numbers from the dialog's
// own model and given to the window's model inside Trin, which makes the new rates appear at once.
void TfStamData::SelvDef(int person) {
  TfSelvDefNy dlg(this);
  const auto tekster = model_.SatsTekster(person);
  dlg.Initialiser(tekster[0], tekster[1], model_.BegrSkplChk.valgt, false, tekster[2]);
  if (dlg.exec() != QDialog::Accepted) return;
  double kom = 0, kirke = 0, begr = 0;
  bool kommune = false;
  dlg.Model().HentSatser(kom, kirke, kommune, begr);
  Trin([&] { model_.SelvDefSatser(person, kom, kirke, begr); });
}

// ---- the pages

namespace {

// The grid is installed as the layout of w and owned by it, so w must not have a layout already.
QGridLayout* Gitter(QWidget* w) {
  auto* g = new QGridLayout(w);
  g->setHorizontalSpacing(8);
  g->setVerticalSpacing(4);
  return g;
}

}  // namespace

// Marks the places where a closure is added that copies the model to a widget. Vis runs the
// closures in the order they were added. They hold references to model fields, which stay valid
// because model_ lives as long as the window.
#define BIND vis_

QWidget* TfStamData::ByggPerson(int person) {
  PersonKontroller& p = model_.P(person);
  const QString n = QString::number(person);
  auto* boks = Ny<QGroupBox>(QStringLiteral("gbPerson") + n);
  boks->setTitle(QStringLiteral(" Person %1 ").arg(person));
  auto* g = Gitter(boks);
  // The next free grid row, counted up by both helpers below, so the order of the calls is the
  // order on the screen.
  int r = 0;
  // Makes one labelled text field tied to f. A maks of 0 sets no limit; an empty forladt or
  // aendret means that leaving or typing has no further effect than storing the text. The slots
  // outlive this call, so they keep the callables as copies; f is bound to a field of the model
  // and not to a local, which makes its reference safe to keep.
  const auto tekst = [&](const QString& navn, const QString& ledetekst, Tekstfelt& f, int maks,
                         std::function<void()> forladt, std::function<void()> aendret) {
    auto* e = Ny<QLineEdit>(navn, boks);
    if (maks > 0) e->setMaxLength(maks);
    g->addWidget(new QLabel(ledetekst, boks), r, 0);
    g->addWidget(e, r, 1, 1, 2);
    ++r;
    // textEdited reports typing only, not setText, so redrawing from Vis does not come back here
    // as input. In the masked field the text includes the hyphen, which the model does not hold:
    // 010203-1234 is stored as 0102031234.
    connect(e, &QLineEdit::textEdited, this, [this, &f, e, aendret](const QString& t) {
      f.tekst = S(e->inputMask().isEmpty() ? t : QString(t).remove(QLatin1Char('-')));
      if (aendret) Trin(aendret);
    });
    if (forladt) connect(e, &QLineEdit::editingFinished, this, [this, forladt] { Trin(forladt); });
    // The text is set only when it differs, because setText moves the cursor to the end and would
    // disturb typing in the middle of a field. The hyphen is left out of the comparison: a
    // half-typed CPR number reads 010203- in the field and 010203 in the model, and counts as
    // equal.
    BIND.push_back([&f, e] {
      const QString t = Q(f.tekst);
      if (QString(e->text()).remove(QLatin1Char('-')) != t) e->setText(t);
      e->setEnabled(f.aktiv);
    });
    return e;
  };
  auto* cpr = tekst(QStringLiteral("edtCprnrP") + n, QStringLiteral("Cpr-nummer"), p.cpr, 0,
                    [this, person] { model_.CprFeltForladt(person); }, [this, person] { model_.CprAendret(person); });
  // Each place may stay blank, so that a CPR number of six digits reaches its completion on leaving.
  cpr->setInputMask(QStringLiteral("000000-0000; "));
  cpr->setFixedWidth(110);
  ui::FitFieldToText(*cpr, QStringLiteral("000000-0000"));
  auto* alder = new QLabel(boks);
  // Row 0 is the row of the CPR field, made first by the helper; the age stands beside it.
  g->addWidget(alder, 0, 3);
  BIND.push_back([&p, alder] { alder->setText(Q(p.alder)); });
  ui::FitFieldToChars(*tekst(QStringLiteral("edtNavnP") + n, QStringLiteral("Navn"), p.navn, 33, {}, {}), 33);

  // The TastSelv code is a credential: shown masked until the user asks to see it.
  auto* kode = tekst(QStringLiteral("edtTastSelvP") + n, QStringLiteral("TastSelv-kode"), p.tastSelv, 20, {}, {});
  kode->setEchoMode(QLineEdit::Password);
  auto* vis = Ny<QToolButton>(QStringLiteral("btnVisTastSelvP") + n, boks);
  vis->setText(QStringLiteral("Vis"));
  vis->setCheckable(true);
  vis->setToolTip(QStringLiteral("Vis TastSelv-koden"));
  connect(vis, &QToolButton::toggled, kode,
          [kode](bool on) { kode->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password); });
  // The helper has already counted r past the code field. With three fields made r is 3, so the
  // button belongs in row 2.
  g->addWidget(vis, r - 1, 3);
  // The self-service button stays hidden, as nothing in the window shows it; person 1's opens the
  // configured login page, and only an https address.
  auto* tastSelv = Ny<QPushButton>(QStringLiteral("btnTastSelvP") + n, boks);
  tastSelv->setText(QStringLiteral("TastSelv"));
  tastSelv->hide();
  if (person == 1) connect(tastSelv, &QPushButton::clicked, this, [] { AabnTastSelv(); });

  // The counts are single bytes: the fields take 0 to 255.
  tekst(QStringLiteral("edtBoernP") + n, QStringLiteral("Antal børn, der berettiger til \"grøn check\""), p.boern, 3,
        {}, {})
      ->setValidator(new QIntValidator(0, 255, boks));
  tekst(QStringLiteral("edtKvartalerEnligP") + n, QStringLiteral("Antal kvartaler som enlig forsørger"), p.kvartaler,
        3, {}, {})
      ->setValidator(new QIntValidator(0, 255, boks));
  // Makes one tick box on a row of its own. The tick is stored before the step, as the model's
  // handler works from the model. Without klik an empty step is passed, so the window is still
  // redrawn. The signal used is clicked, which setChecked does not send, so the closure below
  // cannot start a step.
  const auto afkryds = [&](const QString& navn, const QString& tekst_, Afkrydsning& a, std::function<void()> klik) {
    auto* c = Ny<QCheckBox>(navn, boks);
    c->setText(tekst_);
    g->addWidget(c, r++, 0, 1, 4);
    connect(c, &QCheckBox::clicked, this, [this, &a, klik](bool on) {
      a.valgt = on;
      Trin(klik ? klik : [] {});
    });
    BIND.push_back([&a, c] {
      c->setChecked(a.valgt);
      c->setEnabled(a.aktiv);
      c->setVisible(a.synlig);
    });
    return c;
  };
  afkryds(QStringLiteral("chkKirkeP") + n, QStringLiteral("Medlem af folkekirken ultimo året"), p.kirke,
          [this] { model_.chkKirkeClick(); });
  // Built without a caption, since the text comes from the model and is set by the closure below
  // whenever the window is redrawn.
  auto* efterloen = afkryds(QStringLiteral("chkEfterloenP") + n, {}, p.efterloen, {});
  BIND.push_back([&p, efterloen] { efterloen->setText(Q(p.efterloenTekst)); });
  // Disabling the group greys everything inside it, whatever the fields' own aktiv says; enabling
  // it again brings back their own states.
  BIND.push_back([&p, boks] { boks->setEnabled(p.gruppeAktiv); });
  return boks;
}

QWidget* TfStamData::ByggAdresse(int person) {
  PersonKontroller& p = model_.P(person);
  const QString n = QString::number(person);
  auto* side = new QWidget;
  auto* g = Gitter(side);
  for (int i = 0; i < 4; ++i) {
    // Gives edtAdresse1P1 to edtAdresse4P2. Fokuser recognises person 2's fields by the start and
    // end of these names, so the pattern must not change on its own.
    auto* e = Ny<QLineEdit>(QStringLiteral("edtAdresse%1P%2").arg(i + 1).arg(person), side);
    e->setMaxLength(80);
    if (i == 0) g->addWidget(new QLabel(QStringLiteral("Adresse"), side), 0, 0);
    g->addWidget(e, i, 1, 1, 4);
    Tekstfelt& f = p.adresse[static_cast<std::size_t>(i)];
    // Address lines are only stored; typing in them runs no step of the model and no redraw.
    connect(e, &QLineEdit::textEdited, this, [&f](const QString& t) { f.tekst = S(t); });
    BIND.push_back([&f, e] {
      if (e->text() != Q(f.tekst)) e->setText(Q(f.tekst));
    });
  }
  int r = 4;
  // The order 0 postcode, 1 town, 2 municipality name, 3 municipality number is shared with the
  // names below and with the constructor's hand-over to the model. On the screen the municipality
  // number stands before its name, so the grid takes index 3 before 2.
  bokse_[person - 1][0] = new ui::TPostNrBox(side);
  bokse_[person - 1][1] = new ui::TByNavnBox(side);
  bokse_[person - 1][2] = new ui::TKomNavnBox(side);
  bokse_[person - 1][3] = new ui::TKomNrBox(side);
  const char* navne[] = {"cbxPostNrP", "cbxByNavnP", "cbxKommuneNavnP", "cbxKommuneNrP"};
  for (int k = 0; k < 4; ++k) {
    ui::TPostalComboBox* boks = bokse_[person - 1][k];
    boks->setObjectName(QString::fromLatin1(navne[k]) + n);
    // These boxes are not made by Ny, so they are filed by hand; without this Kontrol would not
    // find them. The loop also uses lineEdit(), which Qt gives only for an editable combo box, so
    // the boxes must be editable when constructed.
    kontroller_[boks->objectName()] = boks;
    // A box's change reaches the form by itself (the municipality's rates among others); the window then
    // shows the form again, while the user types as well as after a pick from the list.
    connect(boks->lineEdit(), &QLineEdit::textEdited, this, [this] { Vis(); });
    connect(boks, &QComboBox::activated, this, [this] { Vis(); });
  }
  g->addWidget(new QLabel(QStringLiteral("Postnr"), side), r, 0);
  g->addWidget(bokse_[person - 1][0], r, 1);
  g->addWidget(new QLabel(QStringLiteral("Bynavn"), side), r, 2);
  g->addWidget(bokse_[person - 1][1], r++, 3, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Kommunenr"), side), r, 0);
  g->addWidget(bokse_[person - 1][3], r, 1);
  g->addWidget(new QLabel(QStringLiteral("Kommunenavn"), side), r, 2);
  g->addWidget(bokse_[person - 1][2], r++, 3, 1, 2);
  auto* tlf = Ny<QLineEdit>(QStringLiteral("edtTelefonP") + n, side);
  tlf->setMaxLength(20);
  g->addWidget(new QLabel(QStringLiteral("Telefon"), side), r, 0);
  g->addWidget(tlf, r++, 1, 1, 2);
  connect(tlf, &QLineEdit::textEdited, this, [&p](const QString& t) { p.telefon.tekst = S(t); });
  BIND.push_back([&p, tlf] {
    if (tlf->text() != Q(p.telefon.tekst)) tlf->setText(Q(p.telefon.tekst));
  });
  auto* auto_ = Ny<QCheckBox>(QStringLiteral("chkAutoKommuneP") + n, side);
  auto_->setText(QStringLiteral("Foreslå kommune"));
  g->addWidget(auto_, r++, 1, 1, 3);
  // The tick is stored first, because the model's step is told only the person and must find the
  // new state in the model.
  connect(auto_, &QCheckBox::clicked, this, [this, &p, person](bool on) {
    p.autoKommune.valgt = on;
    Trin([this, person] { model_.chkAutoKommuneClick(person); });
  });
  BIND.push_back([&p, auto_] {
    auto_->setChecked(p.autoKommune.valgt);
    auto_->setEnabled(p.autoKommune.aktiv);
  });

  auto* satser = new QGroupBox(QStringLiteral(" Satser "), side);
  auto* sg = Gitter(satser);
  auto* kom = Ny<QLabel>(QStringLiteral("lblKommuneSatsP") + n, satser);
  auto* kirke = Ny<QLabel>(QStringLiteral("lblKirkeSatsP") + n, satser);
  sg->addWidget(new QLabel(QStringLiteral("Kommune"), satser), 0, 0);
  sg->addWidget(kom, 0, 1);
  sg->addWidget(new QLabel(QStringLiteral("%"), satser), 0, 2);
  sg->addWidget(new QLabel(QStringLiteral("Kirke"), satser), 1, 0);
  sg->addWidget(kirke, 1, 1);
  sg->addWidget(new QLabel(QStringLiteral("%"), satser), 1, 2);
  auto* selvDef = Ny<QCheckBox>(QStringLiteral("chkSelvDefP") + n, satser);
  selvDef->setText(QStringLiteral("Anvend selvdefinerede satser"));
  sg->addWidget(selvDef, 2, 0, 1, 3);
  auto* knap = Ny<QPushButton>(QStringLiteral("btnSelvDefP") + n, satser);
  knap->setText(QStringLiteral("&Selvdefinerede satser..."));
  sg->addWidget(knap, 3, 0, 1, 3);
  connect(knap, &QPushButton::clicked, this, [this, person] { SelvDef(person); });
  connect(selvDef, &QCheckBox::clicked, this, [this, &p, person](bool on) {
    p.selvDef.valgt = on;
    Trin([this, person] { model_.chkSelvDefClick(person); });
  });
  BIND.push_back([&p, kom, kirke, selvDef, knap] {
    kom->setText(Q(p.kommuneSats));
    kirke->setText(Q(p.kirkeSats));
    selvDef->setChecked(p.selvDef.valgt);
    selvDef->setVisible(p.selvDef.synlig);
    knap->setEnabled(p.btnSelvDef.aktiv);
  });
  // One button for the whole window, placed with person 1's rates. It opens the same dialog as
  // that person's own button, and the model decides whether it is visible.
  if (person == 1) {
    kommunerettelse_ = Ny<QPushButton>(QStringLiteral("btnKommunerettelse"), satser);
    kommunerettelse_->setText(QStringLiteral("Skatte&pct. kommune ..."));
    sg->addWidget(kommunerettelse_, 4, 0, 1, 3);
    connect(kommunerettelse_, &QPushButton::clicked, this, [this] { SelvDef(1); });
    BIND.push_back([this] { kommunerettelse_->setVisible(model_.btnKommunerettelseSynlig); });
  }
  // Placed last because its height follows the rows used: four address lines, two rows of postal
  // boxes, the telephone and the tick box make r 8, so the group spans rows 0 to 7 beside them.
  g->addWidget(satser, 0, 5, r, 1);
  return side;
}

QWidget* TfStamData::ByggAdresseside() {
  auto* side = new QWidget;
  auto* lag = new QGridLayout(side);
  lag->addWidget(ByggPerson(1), 0, 0);
  lag->addWidget(ByggPerson(2), 0, 1);
  adresseSider_ = new QTabWidget(side);
  adresseSider_->setObjectName(QStringLiteral("onbAdresse"));
  adresseSider_->addTab(ByggAdresse(1), QStringLiteral("Adresse Person &1"));
  adresseSider_->addTab(ByggAdresse(2), QStringLiteral("Adresse Person &2"));
  lag->addWidget(adresseSider_, 1, 0, 1, 2);
  // Redrawing sets the inner tab from the model, so the model's value must follow the user's
  // clicks; otherwise the next redraw would throw the user back to the earlier tab. The connection
  // below keeps the two alike, also when Fokuser moves the tab.
  BIND.push_back([this] {
    adresseSider_->setTabEnabled(1, model_.side2Aktiv);
    adresseSider_->setCurrentIndex(model_.adresseSide);
  });
  connect(adresseSider_, &QTabWidget::currentChanged, this, [this](int i) { model_.adresseSide = i; });

  auto* samme = Ny<QCheckBox>(QStringLiteral("chkSammeAdresse"), side);
  samme->setText(QStringLiteral("Adresseoplysninger gælder også for  Person 2"));
  lag->addWidget(samme, 2, 0, 1, 2);
  connect(samme, &QCheckBox::clicked, this, [this](bool on) {
    model_.chkSammeAdresse.valgt = on;
    Trin([this] { model_.chkSammeAdresseClick(); });
  });
  BIND.push_back([this, samme] {
    samme->setChecked(model_.chkSammeAdresse.valgt);
    samme->setEnabled(model_.chkSammeAdresse.aktiv);
  });

  auto* civil = new QGroupBox(QStringLiteral(" Civilstand "), side);
  auto* cg = new QHBoxLayout(civil);
  civil_ = new QButtonGroup(this);
  const char* knapper[] = {"rbGift", "rbUgift", "rbSamboende"};
  const char* tekster[] = {"&Gift", "Ug&ift", "Sa&mboende"};
  for (int i = 0; i < 3; ++i) {
    auto* rb = Ny<QRadioButton>(QString::fromLatin1(knapper[i]), civil);
    rb->setText(QString::fromUtf8(tekster[i]));
    // The ids run from 1 to 3, which leaves 0 free for no choice made. The same numbers are used
    // in model_.civil and compared with the kRb constants below, so the order of the buttons must
    // match them.
    civil_->addButton(rb, i + 1);
    cg->addWidget(rb);
  }
  connect(civil_, &QButtonGroup::idClicked, this, [this](int id) {
    Trin([this, id] {
      if (id == kRbGift) model_.rbGiftClick();
      if (id == kRbUgift) model_.rbUgiftClick();
      if (id == kRbSamboende) model_.rbSamboendeClick();
    });
  });
  auto* giftIAar = Ny<QCheckBox>(QStringLiteral("chkGiftIAar"), civil);
  giftIAar->setText(QStringLiteral("Ægteskab indgået i løbet af året"));
  auto* samlev = Ny<QCheckBox>(QStringLiteral("chkSamlevUltimo"), civil);
  samlev->setText(QStringLiteral("Gift og samlevende ved indkomstårets udløb"));
  cg->addWidget(giftIAar);
  cg->addWidget(samlev);
  // This tick and the next are only stored; no step of the model follows from them.
  connect(giftIAar, &QCheckBox::clicked, this, [this](bool on) { model_.chkGiftIAar.valgt = on; });
  connect(samlev, &QCheckBox::clicked, this, [this](bool on) { model_.chkSamlevUltimo.valgt = on; });
  BIND.push_back([this, giftIAar, samlev] {
    QSignalBlocker b(civil_);
    // An exclusive group does not let its checked button be unchecked, so exclusiveness is lifted
    // while all three are cleared and then put back. For other values button() must find the id,
    // so civil has to be 1, 2 or 3 there.
    if (model_.civil == 0) {
      civil_->setExclusive(false);
      for (auto* k : civil_->buttons()) k->setChecked(false);
      civil_->setExclusive(true);
    } else {
      civil_->button(model_.civil)->setChecked(true);
    }
    giftIAar->setChecked(model_.chkGiftIAar.valgt);
    giftIAar->setEnabled(model_.chkGiftIAar.aktiv);
    samlev->setChecked(model_.chkSamlevUltimo.valgt);
    samlev->setEnabled(model_.chkSamlevUltimo.aktiv);
  });
  lag->addWidget(civil, 3, 0, 1, 2);
  return side;
}

QWidget* TfStamData::ByggUdvidetside() {
  auto* side = new QWidget;
  auto* lag = new QGridLayout(side);
  // Only places the field in the grid; NytDatofelt makes it and ties it to the model. The DatoFelt
  // value tells the model which date was left, so it must belong to the same field as f.
  const auto dato = [&](QWidget* foraelder, QGridLayout* g, int r, int c, const QString& navn, Tekstfelt& f, DatoFelt df) {
    g->addWidget(NytDatofelt(navn, foraelder, f, df), r, c);
  };
  // Church membership dates.
  auto* kirke = new QGroupBox(QStringLiteral(" Dato for ind-/udmeldelse af folkekirken "), side);
  auto* kg = Gitter(kirke);
  for (int p = 1; p <= 2; ++p) {
    auto* l = Ny<QLabel>(QStringLiteral("KirkeIndUd%1").arg(p), kirke);
    kg->addWidget(l, p - 1, 0);
    BIND.push_back([this, l, p] { l->setText(Q(model_.P(p).kirkeIndUd)); });
    dato(kirke, kg, p - 1, 1, QStringLiteral("KirkeSkift%1").arg(p), model_.P(p).kirkeSkift,
         p == 1 ? DatoFelt::KirkeSkift1 : DatoFelt::KirkeSkift2);
    auto* status = Ny<QLabel>(QStringLiteral("KirkeStatus%1").arg(p), kirke);
    kg->addWidget(status, p - 1, 2);
    BIND.push_back([this, status, p] {
      // Asked for again at each redraw, so it follows the dates. The brackets are added here and
      // left out when the text is empty, which avoids showing a bare pair.
      const std::string tekst = model_.KirkeStatus(p);
      status->setText(tekst.empty() ? QString() : QStringLiteral("(") + Q(tekst) + QStringLiteral(")"));
    });
  }
  kg->setColumnStretch(2, 1);
  lag->addWidget(kirke, 0, 0);
  // The auditors.
  for (int rev = 1; rev <= 2; ++rev) {
    auto* gb = new QGroupBox(QStringLiteral(" Revisor %1 ").arg(rev), side);
    auto* g = Gitter(gb);
    Tekstfelt& navn = rev == 1 ? model_.revisor1Navn : model_.revisor2Navn;
    Tekstfelt& titel = rev == 1 ? model_.revisor1Titel : model_.revisor2Titel;
    int r = 0;
    for (auto [lt, f, obj] : {std::tuple{"Navn", &navn, "Navn"}, std::tuple{"Titel", &titel, "Titel"}}) {
      auto* e = Ny<QLineEdit>(QStringLiteral("edRevisor%1%2").arg(rev).arg(QString::fromLatin1(obj)), gb);
      e->setMaxLength(50);
      g->addWidget(new QLabel(QString::fromLatin1(lt), gb), r, 0);
      g->addWidget(e, r++, 1);
      // A copy of the pointer in an ordinary variable, since a name from a structured binding
      // cannot be captured by a lambda before C++20.
      Tekstfelt* fp = f;
      connect(e, &QLineEdit::textEdited, this, [fp](const QString& t) { fp->tekst = S(t); });
      BIND.push_back([fp, e] {
        if (e->text() != Q(fp->tekst)) e->setText(Q(fp->tekst));
      });
    }
    // The auditor's number serves as the grid row: the church group is in row 0, the auditors in 1
    // and 2 and the income year in 3. The right column fills the same four rows with two groups of
    // two rows each.
    lag->addWidget(gb, rev, 0);
  }
  // The income year.
  auto* aar = new QGroupBox(QStringLiteral(" Indkomstår (evt. forskudt) "), side);
  auto* ag = Gitter(aar);
  ag->addWidget(new QLabel(QStringLiteral("Startdato"), aar), 0, 0);
  dato(aar, ag, 0, 1, QStringLiteral("RegnStart"), model_.RegnStart, DatoFelt::RegnStart);
  ag->addWidget(new QLabel(QStringLiteral("Slutdato"), aar), 1, 0);
  dato(aar, ag, 1, 1, QStringLiteral("RegnSlut"), model_.RegnSlut, DatoFelt::RegnSlut);
  lag->addWidget(aar, 3, 0);

  // Part-year liability.
  auto* delaar = new QGroupBox(QStringLiteral(" Delårsskattepligtigt (til- eller fraflytning) "), side);
  auto* dg = Gitter(delaar);
  dg->addWidget(new QLabel(QStringLiteral("Vælg helårsindkomst jf. personskattelovens"), delaar), 0, 2, 1, 2);
  for (int p = 1; p <= 2; ++p) {
    PersonKontroller& pk = model_.P(p);
    // Each person takes two rows below the heading: person 1 has rows 1 and 2, person 2 has rows 3
    // and 4. The explanation below relies on row 5 being free.
    const int r = p * 2 - 1;
    dg->addWidget(new QLabel(QStringLiteral("Person %1  Startdato:").arg(p), delaar), r, 0);
    dato(delaar, dg, r, 1, QStringLiteral("DelAar%1Start").arg(p), pk.delAarStart,
         p == 1 ? DatoFelt::DelAar1Start : DatoFelt::DelAar2Start);
    dg->addWidget(new QLabel(QStringLiteral("Slutdato:"), delaar), r + 1, 0, Qt::AlignRight);
    dato(delaar, dg, r + 1, 1, QStringLiteral("DelAar%1Slut").arg(p), pk.delAarSlut,
         p == 1 ? DatoFelt::DelAar1Slut : DatoFelt::DelAar2Slut);
    psl14_[p - 1] = new QButtonGroup(this);
    auto* rb1 = Ny<QRadioButton>(QStringLiteral("DelAar%1Psl14_1").arg(p), delaar);
    rb1->setText(QStringLiteral("§ 14, stk. 1"));
    auto* rb2 = Ny<QRadioButton>(QStringLiteral("DelAar%1Psl14_2").arg(p), delaar);
    rb2->setText(QStringLiteral("§ 14, stk. 2"));
    // Files the pair under a common name as well, DelAar1Psl14 or DelAar2Psl14, with the first
    // button standing for both, so that a focus request can name the choice as a whole.
    kontroller_[QStringLiteral("DelAar%1Psl14").arg(p)] = rb1;
    psl14_[p - 1]->addButton(rb1, 0);
    psl14_[p - 1]->addButton(rb2, 1);
    dg->addWidget(rb1, r, 2);
    dg->addWidget(rb2, r, 3);
    // The ids 0 and 1 are stored directly as indeks. The step that follows is the same one the
    // estate page runs for its choice of estate type.
    connect(psl14_[p - 1], &QButtonGroup::idClicked, this, [this, &pk](int id) {
      pk.psl14.indeks = id;
      Trin([this] { model_.BoetRadioClick(); });
    });
    auto* omregn = Ny<QCheckBox>(QStringLiteral("chkBegrDelAarOmregningP%1").arg(p), delaar);
    omregn->setText(QStringLiteral("<"));
    // The box belongs to the text below the dates, to which its "<" points.
    omregn->setToolTip(QStringLiteral(
        "Begrænset skattepligtige, der er skattepligtige en del af året: Benyt personfradrag og omregning"));
    dg->addWidget(omregn, r + 1, 2);
    // Runs the step for a changed part-year date, so ticking the box has the same effect in the
    // model as a change of those dates.
    connect(omregn, &QCheckBox::clicked, this, [this, &pk](bool on) {
      pk.begrDelAarOmregning.valgt = on;
      Trin([this] { model_.DelAarDatoChange(); });
    });
    BIND.push_back([this, &pk, rb1, rb2, omregn, p] {
      // Any indeks other than 1 shows the first button, so one of the two is checked after a
      // redraw even if the model holds no choice.
      QSignalBlocker b(psl14_[p - 1]);
      (pk.psl14.indeks == 1 ? rb2 : rb1)->setChecked(true);
      rb1->setEnabled(pk.psl14.aktiv);
      rb2->setEnabled(pk.psl14.aktiv);
      omregn->setChecked(pk.begrDelAarOmregning.valgt);
      omregn->setEnabled(pk.begrDelAarOmregning.aktiv);
    });
  }
  auto* forklaring = new QLabel(
      QStringLiteral("Begrænset skattepligtige, der er skattepligtige en del af året: Benyt personfradrag og omregning"),
      delaar);
  forklaring->setWordWrap(true);
  dg->addWidget(forklaring, 5, 0, 1, 4);
  lag->addWidget(delaar, 0, 1, 2, 1);

  // Miscellaneous.
  auto* diverse = new QGroupBox(QStringLiteral(" Diverse oplysninger "), side);
  auto* vg = Gitter(diverse);
  auto* begr = Ny<QCheckBox>(QStringLiteral("BegrSkplChk"), diverse);
  begr->setText(QStringLiteral("Begrænset skattepligtig"));
  vg->addWidget(begr, 0, 0, 1, 2);
  connect(begr, &QCheckBox::clicked, this, [this](bool on) {
    model_.BegrSkplChk.valgt = on;
    Trin([this] { model_.BegrSkplChkClick(); });
  });
  for (int p = 1; p <= 2; ++p) {
    // The two names do not follow one pattern, so they are written out; they are the keys under
    // which Kontrol finds the labels.
    auto* pct = Ny<QLabel>(p == 1 ? QStringLiteral("lBegrPct") : QStringLiteral("BegrPct2"), diverse);
    vg->addWidget(new QLabel(QStringLiteral("Person %1").arg(p), diverse), p, 0);
    vg->addWidget(pct, p, 1);
    vg->addWidget(new QLabel(QStringLiteral("%"), diverse), p, 2);
    BIND.push_back([this, pct, p] {
      pct->setText(Q(model_.P(p).begrPct.tekst));
      pct->setEnabled(model_.P(p).begrPct.aktiv);
    });
  }
  BIND.push_back([this, begr] {
    begr->setChecked(model_.BegrSkplChk.valgt);
    begr->setEnabled(model_.BegrSkplChk.aktiv);
  });
  // Makes a list tied to v. The position in punkter is the value kept in the model, so entries
  // must not be reordered or inserted without changing the model. activated comes only from the
  // user's choice, and the blocker in the closure also holds back the box's other signals while
  // the index is set.
  const auto liste = [&](const QString& navn, Valgliste& v, const QStringList& punkter, int r, int c,
                         std::function<void()> klik) {
    auto* cb = Ny<QComboBox>(navn, diverse);
    cb->addItems(punkter);
    vg->addWidget(cb, r, c);
    connect(cb, &QComboBox::activated, this, [this, &v, klik](int i) {
      v.indeks = i;
      Trin(klik ? klik : [] {});
    });
    BIND.push_back([&v, cb] {
      QSignalBlocker b(cb);
      cb->setCurrentIndex(v.indeks);
      cb->setEnabled(v.aktiv);
    });
  };
  auto* efterlev = new QLabel(
      QStringLiteral("Efterlevende ægtefælle til en afdød pensionist eller efterlønsmodtager. Tast F1 for hjælp til at "
                     "vælge"),
      diverse);
  efterlev->setWordWrap(true);
  vg->addWidget(efterlev, 3, 0, 1, 4);
  const QStringList efterlevPunkter{QStringLiteral("Nej"), QStringLiteral("Alderspensionist"),
                                    QStringLiteral("Efterlønner mv.")};
  // With no step given, a choice here is stored and the window redrawn, nothing more. The
  // positions stored are 0 for Nej, 1 for Alderspensionist and 2 for Efterlønner mv.
  liste(QStringLiteral("cbEfterlev1"), model_.p1.efterlev, efterlevPunkter, 4, 0, {});
  liste(QStringLiteral("cbEfterlev2"), model_.p2.efterlev, efterlevPunkter, 4, 1, {});
  vg->addWidget(new QLabel(QStringLiteral("Valgt beskatning efter KSL §§ 48 E-F (Forskerordning)"), diverse), 5, 0, 1,
                4);
  const QStringList forsker{QStringLiteral("Nej"), QStringLiteral("Senest 30/6-04"), QStringLiteral("Tidligst 1/7-04")};
  liste(QStringLiteral("cb1Pgf48E"), model_.p1.pgf48E, forsker, 6, 0, [this] { model_.cbPgf48EClick(); });
  liste(QStringLiteral("cb2Pgf48E"), model_.p2.pgf48E, forsker, 6, 1, [this] { model_.cbPgf48EClick(); });
  lag->addWidget(diverse, 2, 1, 2, 1);
  return side;
}

QWidget* TfStamData::ByggDoedsboside() {
  auto* side = new QWidget;
  auto* lag = new QVBoxLayout(side);
  auto* gb = Ny<QGroupBox>(QStringLiteral("gbDoedIndkomstAar"), side);
  BIND.push_back([this, gb] { gb->setTitle(Q(model_.DoedGruppeTitel)); });
  auto* g = Gitter(gb);
  // Makes a titled group of radio buttons whose ids are their positions in punkter, stored as
  // v.indeks. gruppe is an out-parameter that fills the window's member. Unlike the lists on the
  // previous page, klik is passed on without a test, so a callable must be given even when there
  // is nothing to do.
  const auto radio = [&](const QString& navn, const QString& titel, const QStringList& punkter, Valgliste& v,
                         QButtonGroup*& gruppe, std::function<void()> klik, int r, int c) {
    auto* boks = Ny<QGroupBox>(navn, gb);
    boks->setTitle(titel);
    auto* bl = new QVBoxLayout(boks);
    gruppe = new QButtonGroup(this);
    for (int i = 0; i < punkter.size(); ++i) {
      auto* rb = new QRadioButton(punkter[i], boks);
      gruppe->addButton(rb, i);
      bl->addWidget(rb);
    }
    QButtonGroup* grp = gruppe;
    connect(grp, &QButtonGroup::idClicked, this, [this, &v, klik](int id) {
      v.indeks = id;
      Trin(klik);
    });
    BIND.push_back([&v, grp, boks] {
      QSignalBlocker b(grp);
      // An index without a button, such as -1, gives null and leaves the buttons as they are; the
      // closure does not clear an earlier choice.
      if (auto* k = grp->button(v.indeks)) k->setChecked(true);
      boks->setEnabled(v.aktiv);
    });
    g->addWidget(boks, r, c);
  };
  radio(QStringLiteral("DodPersonRadio"), QStringLiteral(" Afdød person "),
        {QStringLiteral("Ingen"), QStringLiteral("Person 1"), QStringLiteral("Person 2"), QStringLiteral("Begge")},
        model_.DodPersonRadio, dodPerson_, [this] { model_.DodPersonRadioClick(); }, 0, 0);
  radio(QStringLiteral("BoetRadio"), QStringLiteral(" Boet "), {QStringLiteral("Skiftet bo"), QStringLiteral("Uskiftet bo")},
        model_.BoetRadio, boet_, [this] { model_.BoetRadioClick(); }, 0, 1);
  radio(QStringLiteral("skiftetBoArtRadio"), QStringLiteral(" Skiftet bo "),
        {QStringLiteral("Skattepligtigt bo"), QStringLiteral("Skattefritaget bo")}, model_.skiftetBoArtRadio, boArt_,
        [this] { model_.skiftetBoArtRadioClick(); }, 1, 1);
  // The empty lambda is needed: an empty std::function would throw when Trin calls it. The choice
  // is stored and the window redrawn.
  radio(QStringLiteral("SamlivRadio"), QStringLiteral(" Samliv ved dødsfald (for gifte) "),
        {QStringLiteral("Samlevende"), QStringLiteral("Faktisk adskilt")}, model_.SamlivRadio, samliv_, [] {}, 1, 0);
  auto* gift = Ny<QCheckBox>(QStringLiteral("GiftIAarDodChk"), gb);
  gift->setText(QStringLiteral("Efterlevende ægtefælle gift igen i dødsåret."));
  g->addWidget(gift, 2, 0, 1, 2);
  connect(gift, &QCheckBox::clicked, this, [this](bool on) { model_.GiftIAarDodChk.valgt = on; });
  BIND.push_back([this, gift] {
    gift->setChecked(model_.GiftIAarDodChk.valgt);
    gift->setEnabled(model_.GiftIAarDodChk.aktiv);
  });
  auto* datoer = Ny<QGroupBox>(QStringLiteral("PeriodeAfdoedeGrpBx"), gb);
  datoer->setTitle(QStringLiteral(" Dødsdato mv. "));
  auto* dg = Gitter(datoer);
  dg->addWidget(new QLabel(QStringLiteral("Dødsdato"), datoer), 0, 1);
  dg->addWidget(new QLabel(QStringLiteral("Skæringsdato"), datoer), 0, 2);
  for (int p = 1; p <= 2; ++p) {
    dg->addWidget(new QLabel(QStringLiteral("Person %1").arg(p), datoer), p, 0);
    for (int k = 0; k < 2; ++k) {
      Tekstfelt& f = k == 0 ? model_.P(p).doedDato : model_.P(p).skaeringsDato;
      // Pairs the text field with its DatoFelt. For p 2 and k 1 the result is person 2's
      // skaeringsDato with SkaeringsDatoPerson2, placed in row 2, column 2.
      const DatoFelt df = k == 0 ? (p == 1 ? DatoFelt::DoedDatoPerson1 : DatoFelt::DoedDatoPerson2)
                                 : (p == 1 ? DatoFelt::SkaeringsDatoPerson1 : DatoFelt::SkaeringsDatoPerson2);
      const QString navn = (k == 0 ? QStringLiteral("DoedDatoPerson%1") : QStringLiteral("SkaeringsDatoPerson%1")).arg(p);
      dg->addWidget(NytDatofelt(navn, datoer, f, df), p, k + 1);
    }
  }
  dg->setColumnStretch(3, 1);
  BIND.push_back([this, datoer] { datoer->setEnabled(model_.PeriodeAfdoedeGrpBx.aktiv); });
  g->addWidget(datoer, 3, 0, 1, 2);
  lag->addWidget(gb);
  lag->addStretch();
  return side;
}

// Makes a date field for the two later pages. Typing only stores the text; the model judges the
// date when the field is left. The field is also put in datoer_, which the destructor needs in
// order to clear OnForladt, so date fields should be made here and not directly with Ny.
QWidget* TfStamData::NytDatofelt(const QString& navn, QWidget* foraelder, Tekstfelt& f, DatoFelt df) {
  auto* e = Ny<ui::TDatoEdit>(navn, foraelder);
  datoer_.push_back(e);
  e->setFixedWidth(90);
  ui::FitFieldToText(*e, QStringLiteral("00.00.0000"));
  connect(e, &QLineEdit::textEdited, this, [&f](const QString& t) { f.tekst = S(t); });
  // Every leaving checks the date, also of a date refused before and left untouched; not once the window
  // closes.
  e->OnForladt = [this, df] {
    if (!lukker_) Trin([this, df] { model_.DatoFeltForladt(df); });
  };
  vis_.push_back([&f, e] {
    if (e->text() != Q(f.tekst)) e->setText(Q(f.tekst));
    e->setEnabled(f.aktiv);
  });
  return e;
}

// Redraws the whole window from the model. It needs gemKomm_, so it must not run before the
// constructor has made the button. Disabling the focused field can make it report being left and
// lead to a nested call; the loop stands that, because vis_ grows only while the pages are built.
void TfStamData::Vis() {
  for (const auto& vis : vis_) vis();
  gemKomm_->setVisible(model_.GemKommBtnSynlig());
}

#undef BIND

}  // namespace quarel::tax_forms
