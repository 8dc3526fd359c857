/*
 * Shows and edits the properties of a customer in a window of six tab pages. The rules lie in the
 * model form_, whose map k has an entry per control name with text, enabled state and visibility.
 * User actions follow one pattern: Laes copies the texts into the model, a handler of the model
 * runs, and Vis writes the outcome back. Byg ties names to widgets, so a name must be spelled
 * alike in the model, in Byg and in the comparisons of Forladt and Valgt. VisEjendomsVindue runs
 * the window and sees to it that the save callback is called.
 */
#include "tax_forms/windows/tf_ejendom.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "base/postal_data.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_forms/input/skat_ind_vindue.h"
#include "tax_forms/windows/delte_dialoger.h"
#include "ui/qt/postal_combo_boxes.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/tegnsaet_vagt.h"

namespace quarel::tax_forms {
namespace {

using ui::Q;
using ui::S;

constexpr int kBeloebBredde = 95, kProcentBredde = 60, kDageBredde = 45, kDatoBredde = 85;

QLabel* Tekst(const QString& t, QWidget* p, bool ombryd = false) {
  auto* l = new QLabel(t, p);
  l->setWordWrap(ombryd);
  return l;
}

// The names of the boxes whose leaving runs a handler of its own.
bool ErDato(const std::string& n) { return n.starts_with("me"); }

}  // namespace

// The settings on the ancestor and the widgets from Byg have to be in place before the buttons are
// rewired. The list and the surroundings are held by reference, so both must outlive the window.
TfEjendom::TfEjendom(QWidget* parent, tax_calc::Beregning& b, std::vector<std::unique_ptr<TEjendom>>& liste,
                     EjendomOmgivelser& omg)
    : TfDynamicTab(QStringLiteral("TfEjendom"), parent),
      form_(b, liste, omg, base::AktuelPostByKom.get()),
      b_(b),
      omg_(omg) {
  setWindowTitle(QStringLiteral("Ejendomme"));
  form_.AutoEnter = LaesAutoEnter();
  HelpContext = 17800;
  // The window checks its properties itself; the generic check of the modal ancestor stays off.
  Modal().KontrolVedLuk = false;
  setStyleSheet(QStringLiteral("QLineEdit:disabled { background: silver; color: #303030; }"));
  Byg();

  // Removes what the ancestors connected to the click. Otherwise their handler would run beside
  // the one below, and the model could not hold the window open.
  disconnect(btnOK(), &QPushButton::clicked, nullptr, nullptr);
  connect(btnOK(), &QPushButton::clicked, this, [this] {
    Laes();
    // False keeps the window open. Vis runs in both cases, so that anything the model changed, or
    // a field it wants in focus, is shown before the return.
    const bool videre = form_.OkTrykket(Tabs());
    Vis();
    if (!videre) return;
    Modal().OkClicked();
    done(QDialog::Accepted);
  });
  disconnect(btnDelete(), &QPushButton::clicked, nullptr, nullptr);
  connect(btnDelete(), &QPushButton::clicked, this, [this] {
    Laes();
    form_.Slet(Tabs());
    Vis();
  });
  resize(701, 483);
}

TfEjendom::~TfEjendom() {
  // The municipality boxes were linked to the shared postal object in Byg. This body runs before
  // Qt deletes the child widgets, so the links are taken down while the boxes still exist.
  if (base::AktuelPostByKom) base::AktuelPostByKom->UnlinkBoxes();
}

// Gives nullptr for a name without a widget, which the callers have to allow for, since the model
// may hold entries that have no control here.
QWidget* TfEjendom::Kontrol(const std::string& navn) const {
  const auto it = w_.find(navn);
  return it == w_.end() ? nullptr : it->second;
}

QWidget* TfEjendom::Side(int nr) { return notebook_->widget(nr); }

// Builds the six pages. The helper lambdas come first: they create a control, give it its name and
// enter it in w_. Controls entered there get text and state from the model through Vis, while
// labels made with Tekst are fixed and cannot be reached afterwards.
void TfEjendom::Byg() {
  auto* ydre = new QVBoxLayout(ItemPanel());
  ydre->setContentsMargins(0, 0, 0, 0);
  notebook_ = new QTabWidget(ItemPanel());
  notebook_->setObjectName(QStringLiteral("OvcEjdNotebook"));
  ydre->addWidget(notebook_);
  // The pages are added in the order of kEjdSideNavne, and Side(0) to Side(5) below count on that
  // order, as do the model's page number and sideAktiv.
  for (const char* navn : kEjdSideNavne) notebook_->addTab(new QWidget(notebook_), Q(navn));
  // vistSide_ follows the notebook whoever changed the page, but the model is told only when Vis
  // is not the one changing it.
  connect(notebook_, &QTabWidget::currentChanged, this, [this](int i) {
    vistSide_ = i;
    if (!viser_) form_.side = i;
  });

  // Puts a control under its name both in w_ and as object name. Vis and Laes find the widget
  // through the map, while the event filter only gets the widget and goes back to the name through
  // objectName, so the two must agree.
  const auto registrer = [this](const std::string& navn, QWidget* w) {
    w->setObjectName(Q(navn));
    w_[navn] = w;
    if (qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QComboBox*>(w) != nullptr) w->installEventFilter(this);
    // activated comes only when the user picks an item, not when Vis sets the index. The texts are
    // read first, because the handlers in Valgt work on the model's copy and not on the widget.
    if (auto* c = qobject_cast<QComboBox*>(w))
      connect(c, &QComboBox::activated, this, [this, navn] {
        Laes();
        Valgt(navn);
        Vis();
      });
    return w;
  };
  // A width of 0 means a text box that the layout sizes and that keeps its left alignment; a
  // positive width fixes the size and aligns to the right, as for numbers.
  const auto edit = [&](const std::string& navn, QWidget* p, int laengde, int bredde = 0) {
    auto* e = new QLineEdit(p);
    e->setMaxLength(laengde);
    if (bredde > 0) {
      e->setFixedWidth(bredde);
      e->setAlignment(Qt::AlignRight);
    }
    registrer(navn, e);
    return e;
  };
  // A number box takes what its rule allows, as the grids' cells do: a key it refuses is told as it is typed,
  // its length too.
  const auto tal = [&](const std::string& navn, QWidget* p, int bredde) {
    // 32767 is the default limit of a QLineEdit. With a lower one Qt would drop surplus characters
    // silently, before the rule in EjdTastAfvisning could say why.
    QLineEdit* e = edit(navn, p, 32767, bredde);
    ui::VogtFelt(*e, [navn](const std::string& tekst) { return EjdTastAfvisning(navn, tekst); });
    return e;
  };
  const auto beloeb = [&](const std::string& navn, QWidget* p) { return tal(navn, p, kBeloebBredde); };
  const auto procent = [&](const std::string& navn, QWidget* p) { return tal(navn, p, kProcentBredde); };
  const auto dage = [&](const std::string& navn, QWidget* p) { return tal(navn, p, kDageBredde); };
  const auto dato = [&](const std::string& navn, QWidget* p) {
    // Ten characters hold a full date such as 02.07.1998. The box itself puts no other limit on
    // the typing; the model deals with the date when the box is left.
    auto* e = edit(navn, p, 10);
    e->setFixedWidth(kDatoBredde);
    return e;
  };
  const auto combo = [&](const std::string& navn, QWidget* p, const std::vector<std::string>& punkter) {
    auto* c = new QComboBox(p);
    for (const std::string& t : punkter) c->addItem(Q(t));
    registrer(navn, c);
    return c;
  };
  const std::vector<std::string> jaNej{kNej, kJa};
  // For labels whose text the model decides. They bypass registrer because they have no focus or
  // Enter key to watch, but they must be in w_ for Vis to find them.
  const auto label = [&](const std::string& navn, QWidget* p) {
    auto* l = new QLabel(p);
    l->setObjectName(Q(navn));
    w_[navn] = l;
    return l;
  };
  // nr is the transfer to run in the model: 0, 1 and 2 are used on page 2. A negative number
  // connects nothing, so that the caller can attach its own handler, as btnKapLand does. The
  // button is created without a caption; Vis sets it from the model.
  const auto knap = [&](const std::string& navn, QWidget* p, int nr) {
    auto* k = new QPushButton(p);
    k->setObjectName(Q(navn));
    w_[navn] = k;
    if (nr >= 0) {
      connect(k, &QPushButton::clicked, this, [this, nr] {
        Laes();
        form_.Overfoer(nr);
        Vis();
      });
      // Asked once, while the window is being built, so the tooltip does not follow a later
      // change.
      if (!form_.OverfoerselTilgaengelig()) k->setToolTip(Q(kOverfoerselUtilgaengelig));
    }
    return k;
  };
  // Used in the texts of pages 1 and 2; the limitation rule, for instance, reads "2013-2014".
  const std::string aar = "2014", forrige = "2013";

  // ---- page 0: the property
  {
    QWidget* s = Side(0);
    auto* lag = new QHBoxLayout(s);
    auto* v = new QGridLayout;
    lag->addLayout(v, 3);
    int r = 0;
    v->addWidget(Tekst(QStringLiteral("Beliggenhedskommune"), s), r, 0);
    auto* nr = new ui::TKomNrBox(s);
    auto* navn = new ui::TKomNavnBox(s);
    // Both boxes are linked before FillAllBoxes, so that one call fills them both. Without the
    // postal object they stay unlinked, and Vis then writes their texts directly.
    if (base::AktuelPostByKom) {
      nr->Box().SetLink(base::AktuelPostByKom.get());
      navn->Box().SetLink(base::AktuelPostByKom.get());
      base::AktuelPostByKom->FillAllBoxes();
    }
    registrer("KomNrComboBox", nr);
    registrer("KomNavnComboBox", navn);
    nr->setFixedWidth(60);
    v->addWidget(nr, r, 1);
    v->addWidget(navn, r++, 2);
    v->addWidget(Tekst(QStringLiteral("Adresse"), s), r, 0);
    // Gives the names EdtAdresse1 to EdtAdresse4. r moves on only after the last control of a row,
    // here once per address line.
    for (int i = 1; i <= 4; ++i) v->addWidget(edit("EdtAdresse" + std::to_string(i), s, 50), r++, 1, 1, 2);
    v->addWidget(Tekst(QStringLiteral("Beliggende i Danmark"), s), r, 0);
    v->addWidget(combo("CbDanmark", s, jaNej), r++, 1);
    v->addWidget(Tekst(QStringLiteral("Ejendomsnr."), s), r, 0);
    v->addWidget(edit("edtEjendomsnr", s, 6), r++, 1);
    v->addWidget(Tekst(QStringLiteral("Ejendomstype/Fredet"), s), r, 0);
    v->addWidget(combo("cbEjdtype", s, form_.typer), r, 1, 1, 1);
    v->addWidget(combo("cmbFredet", s, {"Almindelig", "Fredet"}), r++, 2, Qt::AlignLeft);
    v->addWidget(Tekst(QStringLiteral("Er de indtastede oplysninger i overensstemmelse med hvad der er registreret "
                                      "hos SKAT"),
                       s, true),
                 r, 0, 1, 2);
    v->addWidget(combo("cmbRegistreringToldSkat", s, jaNej), r++, 2, Qt::AlignLeft);
    v->addWidget(Tekst(QStringLiteral("Er ejendommen erhvervet før 02.07.1998"), s, true), r, 0, 1, 2);
    v->addWidget(combo("CbErhvervet", s, jaNej), r++, 2, Qt::AlignLeft);
    v->setRowStretch(r, 1);
    v->setColumnStretch(2, 1);

    auto* h = new QVBoxLayout;
    lag->addLayout(h, 2);
    auto* andele = new QGridLayout;
    h->addLayout(andele);
    andele->addWidget(Tekst(QStringLiteral("Person 1"), s), 0, 1);
    andele->addWidget(Tekst(QStringLiteral("Person 2"), s), 0, 2);
    andele->addWidget(Tekst(QStringLiteral("Ejerandel"), s), 1, 0);
    andele->addWidget(procent("OvcPfAndel1", s), 1, 1);
    andele->addWidget(procent("OvcPfAndel2", s), 1, 2);
    andele->addWidget(Tekst(QStringLiteral("Manuel skat"), s), 2, 0);
    andele->addWidget(beloeb("OvcPfManuelEjendomsvaerdi1", s), 2, 1);
    andele->addWidget(beloeb("OvcPfManuelEjendomsvaerdi2", s), 2, 2);

    auto* grl = new QGroupBox(QStringLiteral(" Beregningsgrundlag "), s);
    h->addWidget(grl);
    auto* g = new QGridLayout(grl);
    g->addWidget(label("lblEjendomsvaerdi", grl), 0, 0, 1, 2);
    const char* felter[] = {"OvcpfEjdBerGrl2001", "OvcpfEjdBerGrl2002", "OvcpfEjdBerGrlAktuelAar"};
    const char* labels[] = {"lblGrl2001", "lblGrl2002", "lblGrlAktuel"};
    // The two arrays run in parallel: label i describes field i. The label texts come from the
    // model, so only the pairing is fixed here.
    for (int i = 0; i < 3; ++i) {
      g->addWidget(label(labels[i], grl), i + 1, 0);
      g->addWidget(beloeb(felter[i], grl), i + 1, 1);
    }
    // The alteration rows of earlier years' rules: kept, never shown.
    beloeb("OvcPfVrdOmTilNyUdl", grl)->hide();
    beloeb("OvcPfVrdOmTilNyUdlTidligere", grl)->hide();

    auto* to = new QGroupBox(QStringLiteral(" Tofamilieshuse "), s);
    h->addWidget(to);
    auto* t = new QGridLayout(to);
    t->addWidget(Tekst(QStringLiteral("Antal ejerboligværdier (1 eller 2)"), to), 0, 0);
    auto* antal = tal("OvcpfAntalEjerboligvaerdier", to, 30);
    t->addWidget(antal, 0, 1, Qt::AlignRight);
    t->addWidget(Tekst(QStringLiteral("Ejendommens samlede værdi:"), to), 1, 0, 1, 2);
    const char* samlet[] = {"OvcpfSamletVrd2001", "OvcpfSamletVrd2002", "OvcpfSamletVrdAktuelAar"};
    const char* samletLbl[] = {"lblSamlet2001", "lblSamlet2002", "lblSamletAktuel"};
    // Paired like the rows of the group above, but starting at row 2, since the number of values
    // and the heading take rows 0 and 1.
    for (int i = 0; i < 3; ++i) {
      t->addWidget(label(samletLbl[i], to), i + 2, 0);
      t->addWidget(beloeb(samlet[i], to), i + 2, 1);
    }
    h->addStretch(1);
  }

  // ---- page 1: purchase and sale
  {
    QWidget* s = Side(1);
    auto* g = new QGridLayout(s);
    // A row becomes a date box or a yes/no box depending on erDato. The names of the date boxes
    // start with "me", and Forladt recognises them by that prefix, so a new date row needs it too.
    const struct {
      QString tekst;
      const char* navn;
      bool erDato;
    } raekker[] = {
        {QStringLiteral("Er ejendommen erhvervet i ") + Q(aar), "cbOvertagetAktuelAar", false},
        {QStringLiteral("Overtagelsesdato (hvis overtaget i ") + Q(aar) + ")", "meOvertagelsesdato", true},
        {QStringLiteral("Helt eller delvist overtaget fra ægtefælle"), "cbOvertagetAegtefaelle", false},
        {QStringLiteral("Indflytningsdato (hvis overtaget i ") + Q(aar) + ")", "meIndFlytDato", true},
        {QStringLiteral("Er ejendommen afstået i ") + Q(aar), "cbAfstaaetAktuelAar", false},
        {QStringLiteral("Afståelsesdato (hvis afstået i ") + Q(aar) + ")", "meAfstaelsesdato", true},
        {QStringLiteral("Udflytningsdato (hvis afstået i ") + Q(aar) + ")", "meUdFlytDato", true},
    };
    int r = 0;
    for (const auto& raekke : raekker) {
      g->addWidget(Tekst(raekke.tekst, s), r, 0);
      // The cast gives both branches of the conditional one type; a QLineEdit pointer and a
      // QComboBox pointer have no common type that the compiler would pick by itself.
      g->addWidget(raekke.erDato ? static_cast<QWidget*>(dato(raekke.navn, s)) : combo(raekke.navn, s, jaNej), r++, 1,
                   Qt::AlignLeft);
    }
    g->addWidget(Tekst(QStringLiteral("Hjælpen, der fås ved tryk på <F1>, indeholder væsentlige oplysninger om hvad "
                                      "der skal indtastes i feltet"),
                       s, true),
                 r++, 0, 1, 2);
    g->setRowStretch(r, 1);
    g->setColumnStretch(1, 1);
  }

  // ---- page 2: the increase limitation
  {
    QWidget* s = Side(2);
    auto* lag = new QVBoxLayout(s);
    auto* frossen = new QGroupBox(s);
    lag->addWidget(frossen);
    auto* f = new QGridLayout(frossen);
    f->addWidget(Tekst(QStringLiteral("Benyt fastfrosset nedslag beregnet i 2002"), frossen), 0, 0);
    f->addWidget(combo("CmbFastFrossetNedslag2002", frossen, jaNej), 0, 1, Qt::AlignLeft);
    f->addWidget(Tekst(QStringLiteral("Fastfrosset nedslag for stigningsbegrænsning beregnet i 2002 jf EVSL § 9b"),
                       frossen, true),
                 1, 0, 1, 3);
    f->addWidget(Tekst(QStringLiteral("Person 1"), frossen), 2, 1);
    f->addWidget(Tekst(QStringLiteral("Person 2"), frossen), 2, 2);
    f->addWidget(beloeb("FastFrossetNedslag2002_1", frossen), 3, 1);
    f->addWidget(beloeb("FastFrossetNedslag2002_2", frossen), 3, 2);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    // The numbers 0 and 1 here, and 2 in the group below, are passed unchanged to form_.Overfoer
    // and choose the transfer.
    knapper->addWidget(knap("btnOverfoer", frossen, 0));
    knapper->addWidget(knap("btnOverfoerSidsteAar", frossen, 1));
    f->addLayout(knapper, 4, 0, 1, 3);
    f->setColumnStretch(0, 1);

    auto* sidste = new QGroupBox(QStringLiteral(" Oplysninger om ejendomsværdiskat i ") + Q(forrige) + " ", s);
    lag->addWidget(sidste);
    auto* g = new QGridLayout(sidste);
    g->addWidget(Tekst(QStringLiteral("Benyt begrænsningsregel ") + Q(forrige) + "-" + Q(aar), sidste), 0, 0);
    g->addWidget(combo("cmbBenyttetSidsteAar", sidste, jaNej), 0, 1, Qt::AlignLeft);
    g->addWidget(Tekst(QStringLiteral("Helårlig ejendomsværdiskat for hele ejendommen i ") + Q(forrige), sidste, true),
                 1, 0, 1, 3);
    g->addWidget(Tekst(QStringLiteral("Person 1"), sidste), 2, 1);
    g->addWidget(Tekst(QStringLiteral("Person 2"), sidste), 2, 2);
    g->addWidget(beloeb("EjdVrdSkatSidsteAar_1", sidste), 3, 1);
    g->addWidget(beloeb("EjdVrdSkatSidsteAar_2", sidste), 3, 2);
    auto* k2 = new QHBoxLayout;
    k2->addStretch(1);
    k2->addWidget(knap("btnOverfoerEjdVaerdiSkat", sidste, 2));
    g->addLayout(k2, 4, 0, 1, 3);
    g->setColumnStretch(0, 1);
    lag->addStretch(1);
  }

  // ---- page 3: letting and business use
  {
    QWidget* s = Side(3);
    auto* g = new QGridLayout(s);
    const struct {
      QString tekst;
      const char* navn;
      bool pct;
    } raekker[] = {
        {QStringLiteral("Anfør værdien af den udlejede del i procent"), "OvcpfVaerdiUdlejetDel", true},
        {QStringLiteral("Udlejning af en del af boligen en del af året:"), "OvcpfUdlejningDelAfBolig", false},
        {QStringLiteral("Udlejning af hele boligen en del af året:"), "OvcpfUdlejningHeleBolig", false},
        {QStringLiteral("Anfør værdien af den erhvervsmæssige del i procent"), "OvcpfErhvervsVaerdi", true},
        {QStringLiteral("Oplys antal dage med erhvervsmæssig anvendelse"), "OvcpfErhverAntalDage", false},
        {QStringLiteral("Antal dage med udlejning"), "OvcpfUdlejningDage", false},
        {QStringLiteral("Antal dage ejendommen er ubeboelig"), "OvcpfUbeboeligDage", false},
    };
    int r = 0;
    for (const auto& raekke : raekker) {
      g->addWidget(Tekst(raekke.tekst, s), r, 0);
      // pct selects a percentage box that stands alone; the other rows get a narrower day box,
      // with the unit "dage" in the next column.
      g->addWidget(raekke.pct ? procent(raekke.navn, s) : dage(raekke.navn, s), r, 1, Qt::AlignLeft);
      if (!raekke.pct) g->addWidget(Tekst(QStringLiteral("dage"), s), r, 2);
      ++r;
    }
    g->setRowStretch(r, 1);
    g->setColumnStretch(3, 1);
  }

  // ---- page 4: abroad
  {
    QWidget* s = Side(4);
    auto* lag = new QVBoxLayout(s);
    auto* top = new QGridLayout;
    lag->addLayout(top);
    top->addWidget(Tekst(QStringLiteral("Land"), s), 0, 0);
    // The items are the model's list of countries in its own order. Vis selects by text, so the
    // model's text must match an item exactly for the selection to follow it.
    auto* land = combo("cbLand", s, form_.lande);
    land->setMaxVisibleItems(20);
    top->addWidget(land, 0, 1);
    top->addWidget(edit("edtLandText", s, 40), 0, 2);
    top->addWidget(Tekst(QStringLiteral("Lempelse"), s), 1, 0);
    top->addWidget(combo("cbLempelse", s, {kLempelser.begin(), kLempelser.end()}), 1, 1);
    top->addWidget(Tekst(QStringLiteral("Betalt skat i udlandet"), s), 2, 0);
    top->addWidget(beloeb("OvcpfSkatUdlandet1", s), 2, 1, Qt::AlignLeft);
    top->setColumnStretch(2, 1);

    // Read once while building. It decides for the life of the window whether the column of box
    // numbers ("Rubrik") is filled.
    const bool slut = form_.Slutskat();
    // Without Slutskat the label is still made, only empty, so the rows can be laid out in the
    // same way in both cases.
    const auto rubrik = [&](const char* r) { return Tekst(slut ? Q(r) : QString(), s); };
    auto* kap = new QGroupBox(QStringLiteral(" Kapitalindkomst vedrørende udenlandsk ejerbolig "), s);
    lag->addWidget(kap);
    auto* k = new QGridLayout(kap);
    k->addWidget(Tekst(QStringLiteral("Land"), kap), 0, 0);
    auto* kapLand = edit("edtKapLand", kap, 60);
    // The country is chosen through the button beside it. Laes passes over read-only boxes, so
    // this text travels one way only, from the model to the screen.
    kapLand->setReadOnly(true);
    k->addWidget(kapLand, 0, 1, 1, 2);
    auto* vaelg = knap("btnKapLand", kap, -1);
    connect(vaelg, &QPushButton::clicked, this, [this] { VaelgLand(); });
    k->addWidget(vaelg, 0, 3);
    k->addWidget(Tekst(QStringLiteral("Person 1"), kap), 1, 1);
    k->addWidget(Tekst(QStringLiteral("Person 2"), kap), 1, 2);
    k->addWidget(rubrik("Rubrik"), 1, 3);
    const struct {
      QString tekst;
      const char* felt;
      const char* rubrik;
    } kapRaekker[] = {
        {QStringLiteral("Nettobeløb af lejeindtægter samt renteindtægter og -udgifter"), "OvcpfKapIndk", "425"},
        {QStringLiteral(" - Ovenstående indkomst omregnet til helårsbeløb"), "OvcpfKapIndkHel", "425"},
        {QStringLiteral("Betalt udenlandsk skat af lejeindtægter"), "OvcpfKapIndkSkat", "495"},
    };
    int r = 2;
    for (const auto& raekke : kapRaekker) {
      // Made into a std::string so that the characters are compared; two const char pointers would
      // be compared by address.
      const bool helaar = std::string(raekke.felt) == "OvcpfKapIndkHel";
      auto* l = Tekst(raekke.tekst, kap, true);
      k->addWidget(l, r, 0);
      // Adds person 1 or 2 to the field's name, giving for example OvcpfKapIndkPers1, which
      // Forladt looks for by that exact spelling.
      for (int p = 1; p <= 2; ++p) k->addWidget(beloeb(std::string(raekke.felt) + "Pers" + std::to_string(p), kap), r, p);
      auto* rl = rubrik(raekke.rubrik);
      k->addWidget(rl, r, 3);
      // Nobody's amounts are converted: the whole-year row goes.
      if (helaar && !form_.HelaarsRaekke()) {
        // These two labels are not in w_, so Vis cannot hide them and it has to be done here. The
        // amount boxes of the row are registered, and Vis shows or hides them by the model's
        // synlig.
        l->hide();
        rl->hide();
      }
      ++r;
    }
    k->setColumnStretch(0, 1);

    auto* formue = new QGroupBox(QStringLiteral(" Formue vedrørende udenlandsk ejerbolig "), s);
    lag->addWidget(formue);
    auto* fg = new QGridLayout(formue);
    fg->addWidget(Tekst(QStringLiteral("Person 1"), formue), 0, 1);
    fg->addWidget(Tekst(QStringLiteral("Person 2"), formue), 0, 2);
    // With Slutskat column 3 shows the box number and column 4 the field number, so the first row
    // reads 491 and 672. Without it there is just one column, and the same row reads 672.
    fg->addWidget(Tekst(slut ? QStringLiteral("Rubrik") : QStringLiteral("Felt"), formue), 0, 3);
    if (slut) fg->addWidget(Tekst(QStringLiteral("Felt"), formue), 0, 4);
    const struct {
      QString tekst;
      const char* felt;
      const char* rubrik;
      const char* nr;
    } formueRaekker[] = {
        {QStringLiteral("Formueværdi af fast ejendom i udlandet (handelsværdi)"), "OvcpfFormueVaerdiPers", "491", "672"},
        {QStringLiteral("Indestående i udenlandske pengeinstitutter mv. (vedr. drift)"), "OvcpfFormueIndePers", "492",
         "673"},
        {QStringLiteral("Udenlandsk gæld, hvor der er sikkerhed i ejendommen"), "OvcpfFormueGaeldPers", "493", "674"},
    };
    // Starts at 1 because row 0 holds the headings.
    r = 1;
    for (const auto& raekke : formueRaekker) {
      fg->addWidget(Tekst(raekke.tekst, formue, true), r, 0);
      for (int p = 1; p <= 2; ++p) fg->addWidget(beloeb(raekke.felt + std::to_string(p), formue), r, p);
      fg->addWidget(Tekst(Q(slut ? raekke.rubrik : raekke.nr), formue), r, 3);
      if (slut) fg->addWidget(Tekst(Q(raekke.nr), formue), r, 4);
      ++r;
    }
    fg->setColumnStretch(0, 1);
    lag->addStretch(1);
  }

  // ---- page 5: remarks
  {
    QWidget* s = Side(5);
    auto* g = new QVBoxLayout(s);
    g->addWidget(Tekst(QStringLiteral("Supplerende oplysninger"), s));
    // Four separate lines of at most 69 characters, named EdtSupplerende1 to EdtSupplerende4; text
    // does not flow from one to the next.
    for (int i = 1; i <= 4; ++i) g->addWidget(edit("EdtSupplerende" + std::to_string(i), s, 69));
    g->addStretch(1);
  }
}

// Writes the model's state to the controls: text, enabled state, visibility, the usable pages, the
// current page and finally a requested focus. The boxes are overwritten with the model's texts, so
// Laes must come first wherever the user may have typed since the last reading.
void TfEjendom::Vis() {
  // Disabling or hiding the focused control makes Qt move the focus in the middle of the loop. The
  // flag makes the event filter pass over those focus events, which would otherwise run Forladt
  // and a nested Vis on a half-updated window.
  viser_ = true;
  for (const auto& [navn, felt] : form_.k) {
    QWidget* w = Kontrol(navn);
    if (w == nullptr) continue;
    const QString tekst = Q(felt.tekst);
    QSignalBlocker blok(w);
    // This must come before the general combo branch: a municipality box takes its value through
    // its link or as edit text, not by looking up an item.
    if (auto* postal = dynamic_cast<ui::TPostalComboBox*>(w)) {
      if (postal->currentText() != tekst && navn == "KomNrComboBox") {
        base::TPostByKomLink* link = postal->Box().Link();
        bool sat = false;
        // Only a text made up of digits goes through the link as a municipality number. "101" is
        // tried there, while an empty text, "10x" or a number the link refuses is put in the box
        // as it stands.
        if (link != nullptr && !felt.tekst.empty() && felt.tekst.find_first_not_of("0123456789") == std::string::npos) {
          sat = link->SetBoxValue(base::pbkKomNr, felt.tekst);
        }
        if (!sat) postal->setEditText(tekst);
      } else if (postal->currentText() != tekst && postal->Box().Link() == nullptr) {
        postal->setEditText(tekst);
      }
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      // Setting an unchanged text would still move the cursor to the end and clear the undo
      // history, which would be noticed since Vis runs after nearly everything the user does.
      if (e->text() != tekst) e->setText(tekst);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      // findText gives -1 for a text that is not among the items, and the box then keeps its
      // selection.
      const int i = c->findText(tekst);
      if (i >= 0) c->setCurrentIndex(i);
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
      b->setText(tekst);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      l->setText(tekst);
    }
    w->setEnabled(felt.aktiv);
    w->setHidden(!felt.synlig);
  }
  for (int i = 0; i < kEjdSider; ++i) notebook_->setTabEnabled(i, form_.sideAktiv[static_cast<std::size_t>(i)]);
  // Only a page the model asked for is shown here: while a click changes the page, the field that loses the
  // focus on the page going is shown before the notebook tells the new page.
  if (form_.side != vistSide_) notebook_->setCurrentIndex(form_.side);
  viser_ = false;
  if (!form_.Fokus.empty()) {
    // A request for focus counts once: the name is cleared here, or later calls of Vis would pull
    // the focus back again. Vis can run inside the FocusOut of another field, so the move waits
    // until that event is done. The QPointer covers a widget deleted in the meantime, and a
    // disabled field is passed over.
    QPointer<QWidget> w = Kontrol(form_.Fokus);
    form_.Fokus.clear();
    QTimer::singleShot(0, this, [w] {
      if (w != nullptr && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
    });
  }
}

// The reverse of Vis, for texts only. Labels and buttons match neither cast and are skipped, and
// so is a name without a widget, since qobject_cast of a null pointer gives null. Enabled state
// and visibility are the model's alone and are never read back.
void TfEjendom::Laes() {
  for (auto& [navn, felt] : form_.k) {
    QWidget* w = Kontrol(navn);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      if (!e->isReadOnly()) felt.tekst = S(e->text());
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      felt.tekst = S(c->currentText());
    }
  }
}

void TfEjendom::ObjToControls(ui::TBusinessObj& o) {
  // The cast is unchecked, so the objects handed to this window must be TEjendom.
  form_.ObjToControls(static_cast<TEjendom&>(o));
  Vis();
}

void TfEjendom::ControlsToObj(ui::TBusinessObj& o) {
  // The object is filled from the model and not from the widgets, so the latest typing has to be
  // read in first.
  Laes();
  form_.ControlsToObj(static_cast<TEjendom&>(o));
  Vis();
}

void TfEjendom::FocusError(int remark) {
  form_.FocusError(remark);
  Vis();
}

bool TfEjendom::ElementKontrol() {
  // Runs the model's final check of the property shown. EfterSkift follows only when it passes;
  // Vis follows either way, so that a failed check can show its field.
  const bool ok = form_.EndeligKontrol(Tabs());
  if (ok) form_.EfterSkift();
  Vis();
  return ok;
}

void TfEjendom::showEvent(QShowEvent* event) {
  TfDynamicTab::showEvent(event);
  form_.EfterSkift();
  Vis();
}

// Closing goes in steps: the close check, then the save if the window was accepted, then the
// ancestor's closing, and last the discarding of changes. The first two can each stop it and leave
// the window open.
void TfEjendom::done(int result) {
  // The close check of the tabs (the item shown stored and checked) runs once, before the save.
  if (!Modal().CloseQuery()) return;
  // gemt_ keeps a save that went well from being repeated by another accepted call, and lets
  // VisEjendomsVindue see that nothing is left to save. If the save fails, OKTrykket is taken
  // back, so the window does not go on as though OK had been given.
  if (result == QDialog::Accepted && Gem && !gemt_) {
    if (!Gem(Aendret())) {
      Modal().OKTrykket = false;
      return;
    }
    gemt_ = true;
  }
  ui::TfBusinessAnc::done(result);
  // Changes are dropped only once the window has really gone from the screen; if it is still
  // visible, they may yet be needed.
  if (!isVisible() && Modal().Kasseret) form_.Kasser();
}

bool TfEjendom::event(QEvent* event) {
  // WindowActivate also arrives when the user comes back from another window, so FormActivate can
  // run many times in the life of the window.
  if (event->type() == QEvent::WindowActivate) form_.FormActivate();
  return TfDynamicTab::event(event);
}

// Watches the line edits and combo boxes entered through registrer. Enter may move to the next
// control, and focus events are turned into the model's Enter and exit handlers.
bool TfEjendom::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int tast = static_cast<QKeyEvent*>(event)->key();
    // Covers both the main Enter key and the one on the number pad. If the model wants the move,
    // true ends the event here, so that the dialog does not also take it as a press of its default
    // button.
    if ((tast == Qt::Key_Return || tast == Qt::Key_Enter) && form_.EnterFlytter(S(watched->objectName()))) {
      focusNextChild();
      return true;
    }
  }
  if (viser_ || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut))
    return TfDynamicTab::eventFilter(watched, event);
  // A popup or another window taking the focus for a moment is no leaving of the field.
  const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
  if (grund == Qt::PopupFocusReason || grund == Qt::ActiveWindowFocusReason)
    return TfDynamicTab::eventFilter(watched, event);
  const std::string navn = S(watched->objectName());
  // The model gets the typed texts before it is told that a field was entered or left, because its
  // handlers work on their own copy.
  Laes();
  if (event->type() == QEvent::FocusIn) {
    form_.Enter(navn);
  } else {
    Forladt(navn);
    // Leaving a field may change others, so the window is shown anew; entering one only informs
    // the model. Vis writes over the texts just read, so nothing typed is lost.
    Vis();
  }
  return TfDynamicTab::eventFilter(watched, event);
}

void TfEjendom::Forladt(const std::string& navn) {
  if (navn == "OvcPfAndel1" || navn == "OvcPfAndel2") {
    // The last character of the name is the person: for OvcPfAndel2, '2' - '0' gives 2. This holds
    // only while the names end in a single digit.
    form_.AndelExit(navn.back() - '0');
  } else if (navn == "OvcpfKapIndkPers1" || navn == "OvcpfKapIndkPers2") {
    form_.KapIndkExit(navn.back() - '0');
  } else if (ErDato(navn)) {
    // Reached by any name that starts with "me". The four date boxes of page 1 have that prefix,
    // and a box of another kind must not be given it.
    form_.DatoExit(navn);
  } else if (navn == "cbEjdtype") {
    form_.cbEjdtypeExit(Tabs());
  } else {
    form_.Exit(navn);
  }
}

// Passes a choice in a combo box on to the model's handler for it. Boxes not named here, such as
// CbErhvervet and cbLempelse, need no more than the Laes and Vis that the caller runs around this
// call.
void TfEjendom::Valgt(const std::string& navn) {
  if (navn == "cbEjdtype") form_.cbEjdtypeChange();
  else if (navn == "CbDanmark" || navn == "cmbFredet" || navn == "cmbRegistreringToldSkat") form_.CbDanmarkChange();
  else if (navn == "cbOvertagetAktuelAar" || navn == "cbOvertagetAegtefaelle") form_.cbOvertagetAktuelAarChange();
  else if (navn == "cbAfstaaetAktuelAar") form_.cbAfstaaetAktuelAarChange();
  else if (navn == "CmbFastFrossetNedslag2002") form_.CmbFastFrossetNedslag2002Change();
  else if (navn == "cmbBenyttetSidsteAar") form_.cmbBenyttetSidsteAarChange();
  else if (navn == "cbLand") form_.cbLandChange();
  else if (navn == "KomNrComboBox") form_.KomNrAendret();
  else if (navn == "KomNavnComboBox") form_.KomNavnAendret();
}

void TfEjendom::VaelgLand() {
  // The dialog gets a pointer to this record through the lambda, so the lambda shares its
  // ownership and the record lives as long as the dialog keeps the lambda.
  auto udland = std::make_shared<customer_data::UdlandRecType>();
  tax_calc::Beregning& b = b_;
  TfTilknytLand dialog(
      [udland, &b]() -> const customer_data::UdlandRecType* {
        // The record is fetched anew at each call, so income the user has entered meanwhile is
        // included; null tells that none could be fetched.
        return tax_calc::HentUdlandRecordFraKunde(b, *udland) ? udland.get() : nullptr;
      },
      omg_.KanViseUdlandsindkomst() ? std::function<void()>([this] { omg_.VisUdlandsindkomst(); })
                                    : std::function<void()>(),
      this);
  // Done before the dialog is shown, so it opens on the country already attached.
  dialog.VaelgVaerdi(form_.Tilknytning());
  // The Vis at the end overwrites the boxes from the model, so what was typed up to now is read in
  // first.
  Laes();
  if (dialog.exec() == QDialog::Accepted) {
    const int v = dialog.Model().ValgtVaerdi();
    // An accepted choice sets both the value and its text. If the dialog was not accepted and
    // nothing is selected in it, the attachment is cleared with 0 and an empty text. If it was not
    // accepted but a selection remains, the attachment stays as it was.
    form_.KapLandValgt(v, dialog.Model().TekstForVaerdi(v));
  } else if (dialog.Model().Valgt < 0) {
    form_.KapLandValgt(0, {});
  }
  Vis();
}

bool VisEjendomsVindue(QWidget* parent, tax_calc::Beregning& b, std::vector<std::unique_ptr<TEjendom>>& liste,
                       EjendomOmgivelser& omg, const std::function<bool(bool aendret)>& gem) {
  TfEjendom vindue(parent, b, liste, omg);
  // Must be set before exec, because done calls it while the window is still open and can then
  // keep it open when saving fails.
  vindue.Gem = gem;
  vindue.exec();
  // Inserted and deleted properties count as changes too.
  const bool aendret = vindue.Aendret();
  // Reached without a completed save when, for example, the window was closed without OK. gem is
  // then called here with the change flag, so the caller hears of the outcome in that case too.
  // After a save from OK it is not called again.
  if (!vindue.Gemt() && gem) gem(aendret);
  return aendret;
}

}  // namespace quarel::tax_forms
