/*
 * Edits a print definition in a dialog with an outline of its nodes on the left and one page of
 * controls for the current node on the right. The definition itself belongs to editor_; the window
 * holds side_, a copy of the values behind the visible page. Data goes from the editor through
 * ShowNodePage into side_ and the controls, and back through StorePage. Whatever reads or changes
 * the definition must therefore call StorePage first and refresh the page afterwards, which
 * Kommando does for the plain commands. Closing stores the page too and then lets the editor
 * refuse. A second small dialog picks which of the three statements are shown, and the
 * registration at the end ties the editor to its menu command.
 */
#include "accounting/windows/prdef_editor_vindue.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "accounting/calc/shared.h"
#include "accounting/forms/hjaelp_numre.h"
#include "accounting/shell/opgoerelser.h"
#include "accounting/statements/pr_udskrift_kilde.h"
#include "accounting/statements/prn_styles.h"
#include "accounting/statements/ud_final.h"
#include "accounting/windows/udskriftsvalg_vindue.h"
#include "platform/user_interaction.h"
#include "print/dialogs/printer_dialoger.h"
#include "print/windows/view_print.h"
#include "ui/qt/hvad_er_det.h"

namespace quarel::accounting::windows {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The help number the editor's screen type gives the control of that name, as the control's tag.
void HjaelpTag(QWidget* kontrol, std::string_view navn) {
  // A name missing from the table leaves the control without a tag.
  for (const auto& [k, nummer] : forms::KontrolHjaelpNumre(50))
    if (k == navn) kontrol->setProperty(ui::kHjaelpTag, nummer);
}

// Builds a titled box of radio buttons in the order given, while the number beside each text is
// the value read and stored, so the texts can be rearranged without touching the data. The button
// group and the buttons are children of the box; the returned struct merely points to them.
TRadioGruppe NyRadioGruppe(QWidget* ejer, const char* navn, const char* titel,
                           std::initializer_list<std::pair<const char*, int>> knapper) {
  TRadioGruppe g;
  g.Boks = new QGroupBox(QString::fromUtf8(titel), ejer);
  g.Boks->setObjectName(QString::fromLatin1(navn));
  g.Knapper = new QButtonGroup(g.Boks);
  auto* lag = new QVBoxLayout(g.Boks);
  for (const auto& [tekst, id] : knapper) {
    auto* k = new QRadioButton(QString::fromUtf8(tekst), g.Boks);
    g.Knapper->addButton(k, id);
    lag->addWidget(k);
  }
  return g;
}

}  // namespace

// Checks the button with that id, or clears the group when no button has it: Vaelg(2) on a group
// with just 0 and 1 leaves both unchecked.
void TRadioGruppe::Vaelg(int id) {
  if (QAbstractButton* k = Knapper->button(id)) {
    k->setChecked(true);
    return;
  }
  // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
  // while the buttons are cleared.
  Knapper->setExclusive(false);
  for (QAbstractButton* k : Knapper->buttons()) k->setChecked(false);
  Knapper->setExclusive(true);
}

// Builds the editor object, the menus, the outline and the pages, in that order, and only then
// starts the editor and shows its first node. The outline view refers to the outline inside
// editor_, so editor_ has to exist before the view.
TfEditDef::TfEditDef(PRHoved& hoved, QWidget* parent)
    : ui::TfKWDlg(QStringLiteral("TfEditDef"), parent), hoved_(hoved) {
  setWindowTitle(QStringLiteral("Rediger Udskriftstandard"));
  setProperty("helpContext", 70000);
  SetResizable(true);
  // The editor asks for file names through these two callbacks, the first for opening and the
  // second for saving, so it needs no dialog code of its own.
  editor_ = std::make_unique<TPRDefEditor>(
      hoved_.Stier.ProgramMappe,
      [this](const std::string& t, const std::string& m, const std::string& n) { return FilDialog(false, t, m, n); },
      [this](const std::string& t, const std::string& m, const std::string& n) { return FilDialog(true, t, m, n); });

  auto* menu = new QMenuBar(this);
  layout()->setMenuBar(menu);
  ByggMenuer(menu);

  auto* splitter = new QSplitter(Qt::Horizontal, Indhold());
  (new QVBoxLayout(Indhold()))->addWidget(splitter);
  outline_ = new OutlineTreeView(editor_->Outline(), splitter);
  outline_->setObjectName(QStringLiteral("DefOutl"));
  outline_->setMinimumWidth(340);
  outline_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Two filters are needed: mouse events reach the viewport, key presses reach the tree widget
  // itself. eventFilter tells them apart by the object.
  outline_->viewport()->installEventFilter(this);
  outline_->installEventFilter(this);
  connect(outline_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu(outline_->viewport()->mapToGlobal(p), nullptr); });
  editor_->Outline().OnClick = [this](TCustOutLine&) { FoelgValg(); };

  nb_ = new QStackedWidget(splitter);
  nb_->setObjectName(QStringLiteral("NB"));
  nb_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(nb_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    // childAt gives null over an empty part of the stack; the stack itself then stands in as the
    // starting point for the help number.
    QWidget* under = nb_->childAt(p);
    PopupMenu(nb_->mapToGlobal(p), under != nullptr ? under : nb_);
  });
  // The order in which the pages are added is their index in ShowNodePage: 0 empty, 1 header, 2
  // section, 3 group. A page inserted between them shifts the numbers there.
  auto* tom = new QWidget(nb_);
  tom->setObjectName(QStringLiteral("Default"));
  nb_->addWidget(tom);
  nb_->addWidget(ByggHovedside());
  nb_->addWidget(
      ByggSektionsside(sektion_, "BaseNodePage", " Sektionen udskrives ", "Hvis linier i undergrupper udskrives", 2));
  nb_->addWidget(ByggGruppeside());
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({360, 600});

  auto* vis = new QPushButton(QStringLiteral("&Vis udskrift"), pnBottom());
  vis->setObjectName(QStringLiteral("VisBtn"));
  auto* udskriv = new QPushButton(QStringLiteral("&Udskriv"), pnBottom());
  udskriv->setObjectName(QStringLiteral("PrintBtn"));
  // The cast is unchecked: the bottom panel must have a QHBoxLayout.
  auto* bund = static_cast<QHBoxLayout*>(pnBottom()->layout());
  bund->addWidget(udskriv);
  bund->addSpacing(4);
  bund->addWidget(vis);
  connect(vis, &QPushButton::clicked, this, [this] { PrintBtnClick(false); });
  connect(udskriv, &QPushButton::clicked, this, [this] { PrintBtnClick(true); });
  resize(980, 600);
  // The definition edited last, or a new one.
  editor_->Start();
  // Fills the page controls, so it has to come after all the pages are built.
  Opdater();
}

TfEditDef::~TfEditDef() {
  // Taken off first, so that no selection change during the teardown reaches FoelgValg. Left to
  // the widget base class, the view would be deleted after the members, when editor_ and its
  // outline are already gone.
  editor_->Outline().OnClick = nullptr;
  // The view goes before the outline it shows.
  outline_->viewport()->removeEventFilter(this);
  outline_->removeEventFilter(this);
  delete outline_;
  // eventFilter tests for this null before it asks for the viewport.
  outline_ = nullptr;
}

// The object name is what Menupunkt later finds the action by, so it must be unique within the
// window.
QAction* TfEditDef::NytPunkt(QMenu* menu, const char* navn, const char* tekst, void (TfEditDef::*handler)()) {
  QAction* a = menu->addAction(QString::fromUtf8(tekst));
  a->setObjectName(QString::fromLatin1(navn));
  connect(a, &QAction::triggered, this, handler);
  return a;
}

// Searches the window's children at all depths, since the actions belong to their menus; an
// unknown name gives nullptr.
QAction* TfEditDef::Menupunkt(const char* navn) const { return findChild<QAction*>(QString::fromLatin1(navn)); }

void TfEditDef::ByggMenuer(QMenuBar* menu) {
  QMenu* fil = menu->addMenu(QStringLiteral("&Fil"));
  NytPunkt(fil, "miOpen", "&Åbn...", &TfEditDef::miOpenClick);
  NytPunkt(fil, "miCloseFile", "&Luk", &TfEditDef::miCloseFileClick);
  NytPunkt(fil, "miNew", "&Opret", &TfEditDef::miNewClick);
  fil->addSeparator();
  NytPunkt(fil, "miSave", "&Gem", &TfEditDef::miSaveClick);
  NytPunkt(fil, "miSaveAs", "G&em som...", &TfEditDef::miSaveAsClick);
  fil->addSeparator();
  NytPunkt(fil, "miClose", "&Afslut", &TfEditDef::miCloseClick);
  QMenu* vis = menu->addMenu(QStringLiteral("&Vis"));
  NytPunkt(vis, "miLineDef", "&Typografier", &TfEditDef::miLineDefClick);
  NytPunkt(vis, "miShowWhat", "&Udskriftsektioner", &TfEditDef::pmShowWhatClick);
  vis->addSeparator();
  NytPunkt(vis, "miExpandAll", "&Vis alle", &TfEditDef::miExpandAllClick);
  NytPunkt(vis, "miCollapseAll", "&Skjul alle", &TfEditDef::miCollapseAllClick);
  QMenu* datamenu = menu->addMenu(QStringLiteral("&Datahåndtering"));
  datamenu->menuAction()->setObjectName(QStringLiteral("miDataHandle"));
  NytPunkt(datamenu, "miMakeCopy", "&Opret kopi af udskriftstandard", &TfEditDef::miMakeCopyClick);
  NytPunkt(datamenu, "miReadOnly", "&Skrivebeskyt udskriftstandard", &TfEditDef::pmReadOnlyClick);
  // Decided each time the menu opens, because the answer can change with the definition being
  // edited.
  connect(datamenu, &QMenu::aboutToShow, this,
          [this] { Menupunkt("miReadOnly")->setVisible(editor_->SkrivebeskytSynlig()); });
}

// A line edit whose right click opens the menu of codes from KodeMenu instead of the usual cut and
// paste menu.
QLineEdit* TfEditDef::NytTekstfelt(QWidget* ejer, const char* navn) {
  auto* e = new QLineEdit(ejer);
  e->setObjectName(QString::fromLatin1(navn));
  e->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(e, &QWidget::customContextMenuRequested, this,
          [this, e](const QPoint& p) { KodeMenu(e, e->mapToGlobal(p)); });
  return e;
}

// The page of a header node: up to five column texts, one style and a yes/no choice for printing.
QWidget* TfEditDef::ByggHovedside() {
  auto* s = new QWidget(nb_);
  s->setObjectName(QStringLiteral("HeaderPage"));
  auto* lag = new QVBoxLayout(s);
  auto* tekster = new QGroupBox(QStringLiteral(" Tekster "), s);
  HjaelpTag(tekster, "gbTekster1");
  auto* g = new QGridLayout(tekster);
  rbStandard1_ = new QRadioButton(QStringLiteral("Standardtekster"), tekster);
  rbStandard1_->setObjectName(QStringLiteral("rbStandard1"));
  rbBrugerDef1_ = new QRadioButton(QStringLiteral("Brugerdefinerede tekster"), tekster);
  rbBrugerDef1_->setObjectName(QStringLiteral("rbBrugerDef1"));
  g->addWidget(rbStandard1_, 0, 0);
  g->addWidget(rbBrugerDef1_, 0, 1);
  for (int i = 0; i < 5; ++i) {
    // Gives the names eOverskrift11 to eOverskrift15: the 1 belongs to the page, the last digit is
    // the column. Grid row 0 holds the radio buttons, hence row i + 1.
    const std::string navn = "eOverskrift1" + std::to_string(i + 1);
    g->addWidget(new QLabel(QStringLiteral("Kolonne %1").arg(i + 1), tekster), i + 1, 0);
    eOverskrift1_[static_cast<std::size_t>(i)] = NytTekstfelt(tekster, navn.c_str());
    g->addWidget(eOverskrift1_[static_cast<std::size_t>(i)], i + 1, 1);
  }
  // The clicked signal comes from the user's choice and not from setChecked, so filling the page
  // does not run this. The editor gets side_ with the new choice, and the fields are then redrawn
  // from side_.
  for (QRadioButton* rb : {rbStandard1_, rbBrugerDef1_})
    connect(rb, &QRadioButton::clicked, this, [this, rb] {
      editor_->VaelgTekster(side_, rb == rbBrugerDef1_);
      VisTekster(side_);
    });
  lag->addWidget(tekster);
  auto* stil = new QHBoxLayout();
  lblLineDef1_ = new QLabel(QStringLiteral("Typografi :"), s);
  cmbLineDef1_ = new QComboBox(s);
  cmbLineDef1_->setObjectName(QStringLiteral("cmbLineDef1"));
  HjaelpTag(cmbLineDef1_, "cmbLineDef1");
  stil->addWidget(lblLineDef1_);
  stil->addWidget(cmbLineDef1_, 1);
  lag->addLayout(stil);
  rgPrintMe1_ = NyRadioGruppe(s, "rgPrintMe1", " Udskrives ", {{"Nej", 0}, {"Ja", 1}});
  lag->addWidget(rgPrintMe1_.Boks);
  lag->addStretch(1);
  return s;
}

// Builds the controls shared by section and group pages and leaves their pointers in f. The number
// nr selects the help tags, so 3 looks up "rgPrintMe3", "gbTekster3" and so on. The connections
// below keep the address of f, so f has to live as long as the page; both callers pass a member of
// the window.
QWidget* TfEditDef::ByggSektionsside(TSektionsFelter& f, const char* navn, const char* udskrivesTitel,
                                     const char* betinget, int nr) {
  auto* s = new QWidget(nb_);
  s->setObjectName(QString::fromLatin1(navn));
  const std::string n = std::to_string(nr);
  // The group page needs no tag here, as its surrounding tab widget carries one.
  if (nr == 2) HjaelpTag(s, "pnBaseNode");
  auto* lag = new QGridLayout(s);
  f.Udskrives = NyRadioGruppe(s, "rgPrintMe", udskrivesTitel, {{"Nej", 0}, {"Ja", 1}, {betinget, 2}});
  HjaelpTag(f.Udskrives.Boks, "rgPrintMe" + n);
  lag->addWidget(f.Udskrives.Boks, 0, 0, 1, 2);
  auto* tekster = new QGroupBox(QStringLiteral(" Overskrift og sumlinie "), s);
  HjaelpTag(tekster, "gbTekster" + n);
  auto* g = new QGridLayout(tekster);
  f.Standard = new QRadioButton(QStringLiteral("Standardtekster"), tekster);
  f.Standard->setObjectName(QStringLiteral("rbStandard"));
  f.Bruger = new QRadioButton(QStringLiteral("Brugerdefinerede tekster"), tekster);
  f.Bruger->setObjectName(QStringLiteral("rbBrugerDef"));
  g->addWidget(f.Standard, 0, 0);
  g->addWidget(f.Bruger, 0, 1);
  f.Overskrift = new QCheckBox(QStringLiteral("Overskrift :"), tekster);
  f.Overskrift->setObjectName(QStringLiteral("cbOverskrift"));
  f.OverskriftTekst = NytTekstfelt(tekster, "eOverskrift");
  f.Stil0 = new QComboBox(tekster);
  f.Stil0->setObjectName(QStringLiteral("cmbLineDef1"));
  f.Sum = new QCheckBox(QStringLiteral("Sum :"), tekster);
  f.Sum->setObjectName(QStringLiteral("cbSum"));
  f.SumTekst = NytTekstfelt(tekster, "eSum");
  f.Stil1 = new QComboBox(tekster);
  f.Stil1->setObjectName(QStringLiteral("cmbLineDef2"));
  g->addWidget(f.Overskrift, 1, 0);
  g->addWidget(f.OverskriftTekst, 1, 1);
  g->addWidget(f.Stil0, 1, 2);
  g->addWidget(f.Sum, 2, 0);
  g->addWidget(f.SumTekst, 2, 1);
  g->addWidget(f.Stil1, 2, 2);
  g->setColumnStretch(1, 1);
  lag->addWidget(tekster, 1, 0, 1, 2);
  // The ids do not follow the order on screen: the first choice is 1, the second 0 and the third
  // 2.
  f.Placering = NyRadioGruppe(s, "rgSumPlacering", " Summens placering ",
                              {{"På sidste linie", 1}, {"På egen linie", 0}, {"På egen linie - indrykket", 2}});
  HjaelpTag(f.Placering.Boks, "gbSumWhere" + n);
  lag->addWidget(f.Placering.Boks, 2, 0);
  auto* blanke = new QGroupBox(QStringLiteral(" Udskriv blank linie "), s);
  HjaelpTag(blanke, "gbBlankLine" + n);
  auto* b = new QVBoxLayout(blanke);
  // VisSektion and LaesSektion address these boxes by position, so 0 must remain after the
  // heading, 1 after the sum and 2 before the sum.
  const char* const kBlanke[] = {"Efter overskrift", "Efter sum", "Før sum"};
  for (std::size_t i = 0; i < 3; ++i) {
    f.Blanke[i] = new QCheckBox(QString::fromUtf8(kBlanke[i]), blanke);
    b->addWidget(f.Blanke[i]);
  }
  lag->addWidget(blanke, 2, 1);
  lag->setRowStretch(3, 1);
  // The placement has a meaning only while a sum is printed, so its box follows the check mark.
  connect(f.Sum, &QCheckBox::toggled, f.Placering.Boks, &QWidget::setEnabled);
  // A pointer to the member is captured, since the lambda outlives the parameter f.
  TSektionsFelter* felter = &f;
  for (QRadioButton* rb : {f.Standard, f.Bruger})
    connect(rb, &QRadioButton::clicked, this, [this, rb, felter] {
      editor_->VaelgTekster(side_, rb == felter->Bruger);
      VisTekster(side_);
    });
  return s;
}

// The group page has three tabs: the common section controls filled into gruppe_, the advanced
// choices with their limits, and the settings for the group lines.
QWidget* TfEditDef::ByggGruppeside() {
  gruppeFaner_ = new QTabWidget(nb_);
  gruppeFaner_->setObjectName(QStringLiteral("LastNodePage"));
  HjaelpTag(gruppeFaner_, "PageControl1");
  gruppeFaner_->addTab(
      ByggSektionsside(gruppe_, "Gruppe", " Gruppen udskrives ", "Hvis der er gruppelinier i gruppen", 3),
      QStringLiteral("Gruppe"));
  auto* avanceret = new QWidget(gruppeFaner_);
  auto* a = new QVBoxLayout(avanceret);
  // Adds a number field below a radio group. The field is usable only while the choice with id 2,
  // the one that names a limit, is checked. The created field is stored through the reference, so
  // eSpec_ and eKunSum_ are set here.
  const auto antal = [this](TRadioGruppe& rg, QLineEdit*& felt, const char* navn) {
    felt = new QLineEdit(rg.Boks);
    felt->setObjectName(QString::fromLatin1(navn));
    felt->setMaximumWidth(60);
    rg.Boks->layout()->addWidget(felt);
    // The signal comes both for the button switched off and for the one switched on. Going from 2
    // to 1 gives (2, false), which disables the field, and (1, true), which is ignored.
    connect(rg.Knapper, &QButtonGroup::idToggled, felt, [felt](int id, bool paa) {
      if (id == 2) felt->setEnabled(paa);
    });
  };
  rgSpec_ = NyRadioGruppe(avanceret, "rgSpec", " Udskriv gruppen i specifikation ",
                          {{"Nej", 0}, {"Ja", 1}, {"Ja - hvis flere gruppelinier end* :", 2}});
  antal(rgSpec_, eSpec_, "eSpecAntal");
  HjaelpTag(rgSpec_.Boks, "gbSpec");
  a->addWidget(rgSpec_.Boks);
  a->addWidget(new QLabel(QStringLiteral("* Udskrives der specifikation, udskrives kun sum"), avanceret));
  rgKunSum_ = NyRadioGruppe(avanceret, "rgKunSum", " Udskriv kun gruppens sum ",
                            {{"Nej", 0}, {"Ja", 1}, {"Ja - hvis ikke flere gruppelinier end :", 2}});
  antal(rgKunSum_, eKunSum_, "eKunSumAntal");
  HjaelpTag(rgKunSum_.Boks, "gbOnlySum");
  a->addWidget(rgKunSum_.Boks);
  a->addStretch(1);
  gruppeFaner_->addTab(avanceret, QStringLiteral("Gruppe - avanceret"));

  auto* linier = new QWidget(gruppeFaner_);
  auto* l = new QVBoxLayout(linier);
  rgIndryk_ = NyRadioGruppe(linier, "rgIndryk", " Indryk dette års tal ",
                            {{"Nej", 0}, {"Ja - hvis flere gruppelinier", 1}, {"Ja - altid", 2}});
  HjaelpTag(rgIndryk_.Boks, "rgYearHvor4");
  l->addWidget(rgIndryk_.Boks);
  rgTekster_ = NyRadioGruppe(linier, "rgTekster", " Tekster ",
                             {{"Benyt kun indtastet tekst", 0},
                              {"Benyt gruppeoverskrift + indtastet tekst", 1},
                              {"Benyt kun gruppeoverskrift", 2},
                              {"Benyt gruppeoverskrift hvis tekst ikke er indtastet", 3}});
  HjaelpTag(rgTekster_.Boks, "rgTekster");
  l->addWidget(rgTekster_.Boks);
  auto* stil = new QGroupBox(QStringLiteral(" Typografi"), linier);
  HjaelpTag(stil, "gbLineDef3");
  auto* g = new QGridLayout(stil);
  cmbLinie1_ = new QComboBox(stil);
  cmbLinie1_->setObjectName(QStringLiteral("cmbLinie1"));
  cmbLinie2_ = new QComboBox(stil);
  cmbLinie2_->setObjectName(QStringLiteral("cmbLinie2"));
  g->addWidget(new QLabel(QStringLiteral("Øvrige linier :"), stil), 0, 0);
  g->addWidget(cmbLinie1_, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Sidste linie* :"), stil), 1, 0);
  g->addWidget(cmbLinie2_, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("* Bruges kun hvis dette års tal er indrykket"), stil), 2, 0, 1, 2);
  l->addWidget(stil);
  l->addStretch(1);
  gruppeFaner_->addTab(linier, QStringLiteral("Gruppelinier"));
  return gruppeFaner_;
}

// ---- page and controls

void TfEditDef::FyldStil(QComboBox* boks, const std::vector<std::string>& navne, const std::string& valgt) {
  // Adding the first item to an empty box selects it, so the index is always set afterwards. An
  // empty name, or one not in the list, ends as index -1 with nothing selected.
  boks->clear();
  for (const std::string& n : navne) boks->addItem(Q(n));
  boks->setCurrentIndex(valgt.empty() ? -1 : boks->findText(Q(valgt)));
}

// The counterpart of FyldStil: no selection reads as an empty string. A style name that was not in
// the list therefore also comes back empty when the page is stored.
static std::string StilTekst(const QComboBox* boks) {
  return boks->currentIndex() >= 0 ? boks->currentText().toStdString() : std::string();
}

// Shows the texts and the choice between standard and own texts, and no other control, so it can
// run alone when that choice changes. A header has five texts; a section or group has two, index 0
// the heading and index 1 the sum.
void TfEditDef::VisTekster(const TDefSide& s) {
  const auto vis = [&s](QLineEdit* e, std::size_t i) {
    e->setText(Q(s.Tekster[i]));
    e->setEnabled(s.TekstAktiv[i]);
  };
  if (s.Art == TDefSideArt::Hoved) {
    (s.BrugerTekster ? rbBrugerDef1_ : rbStandard1_)->setChecked(true);
    for (std::size_t i = 0; i < 5; ++i) vis(eOverskrift1_[i], i);
    return;
  }
  // Anything that is not a group is taken as a section here, so it must not be called for the
  // empty default page.
  TSektionsFelter& f = s.Art == TDefSideArt::Gruppe ? gruppe_ : sektion_;
  (s.BrugerTekster ? f.Bruger : f.Standard)->setChecked(true);
  vis(f.OverskriftTekst, 0);
  vis(f.SumTekst, 1);
}

// Fills the controls shared by sections and groups, except the texts and their radio buttons;
// VisTekster has to follow for those.
void TfEditDef::VisSektion(TSektionsFelter& f, const TDefSide& s) {
  f.Udskrives.Vaelg(s.Udskrives);
  f.Overskrift->setChecked(s.Overskrift);
  f.Sum->setChecked(s.Sum);
  // Set directly as well, because toggled is not emitted when the check mark already had this
  // value.
  f.Placering.Boks->setEnabled(s.Sum);
  f.Placering.Vaelg(s.SumPlacering);
  FyldStil(f.Stil0, s.Stile, s.Stil0);
  FyldStil(f.Stil1, s.Stile, s.Stil1);
  // The blank lines are bits of one value: after heading combined with before sum checks the first
  // and third box and leaves the second clear.
  f.Blanke[0]->setChecked((s.BlankeLinier & kBlankAfterHeading) != 0);
  f.Blanke[1]->setChecked((s.BlankeLinier & kBlankAfterSum) != 0);
  f.Blanke[2]->setChecked((s.BlankeLinier & kBlankBeforeSum) != 0);
}

// The reverse of VisSektion and VisTekster for a section or group. Fields of s without a control
// on these pages keep the values they came with, and texts are read even when their field is
// disabled.
void TfEditDef::LaesSektion(const TSektionsFelter& f, TDefSide& s) const {
  s.Udskrives = f.Udskrives.Valgt();
  s.BrugerTekster = f.Bruger->isChecked();
  s.Tekster[0] = f.OverskriftTekst->text().toStdString();
  s.Tekster[1] = f.SumTekst->text().toStdString();
  s.Overskrift = f.Overskrift->isChecked();
  s.Sum = f.Sum->isChecked();
  s.SumPlacering = f.Placering.Valgt();
  s.Stil0 = StilTekst(f.Stil0);
  s.Stil1 = StilTekst(f.Stil1);
  s.BlankeLinier = static_cast<std::uint8_t>((f.Blanke[0]->isChecked() ? kBlankAfterHeading : 0) |
                                             (f.Blanke[1]->isChecked() ? kBlankAfterSum : 0) |
                                             (f.Blanke[2]->isChecked() ? kBlankBeforeSum : 0));
}

// Takes the current node's values from the editor and fills the matching page. It overwrites side_
// and the controls without storing, so pending entries must have gone through StorePage before.
void TfEditDef::ShowNodePage() {
  // Makes StorePage return at once while the controls hold a mixture of the old and the new node.
  visning_ = true;
  side_ = editor_->ShowNodePage();
  switch (side_.Art) {
    case TDefSideArt::Default: nb_->setCurrentIndex(0); break;
    case TDefSideArt::Hoved:
      nb_->setCurrentIndex(1);
      VisTekster(side_);
      FyldStil(cmbLineDef1_, side_.Stile, side_.Stil0);
      // A header without a style hides the style row. The hidden box has no selection, so the
      // style stays empty when the page is stored.
      lblLineDef1_->setVisible(!side_.Stil0.empty());
      cmbLineDef1_->setVisible(!side_.Stil0.empty());
      rgPrintMe1_.Vaelg(side_.Udskrives);
      break;
    case TDefSideArt::Sektion:
      nb_->setCurrentIndex(2);
      VisSektion(sektion_, side_);
      VisTekster(side_);
      break;
    case TDefSideArt::Gruppe:
      nb_->setCurrentIndex(3);
      // A newly shown group starts on its first tab, whichever tab the previous one was left on.
      gruppeFaner_->setCurrentIndex(0);
      VisSektion(gruppe_, side_);
      VisTekster(side_);
      rgSpec_.Vaelg(side_.Spec);
      eSpec_->setText(Q(side_.SpecAntal));
      // The toggle connection reacts to changes only. If choice 2 was unchecked and remains so, no
      // signal comes and the field must be disabled here.
      eSpec_->setEnabled(side_.Spec == 2);
      rgKunSum_.Vaelg(side_.KunSum);
      eKunSum_->setText(Q(side_.KunSumAntal));
      eKunSum_->setEnabled(side_.KunSum == 2);
      rgIndryk_.Vaelg(side_.IndrykAar);
      rgTekster_.Vaelg(side_.Tekstkilde);
      // The group lines choose among AlleStile, while the heading and the sum are offered the
      // styles in Stile.
      FyldStil(cmbLinie1_, side_.AlleStile, side_.LinieStil0);
      FyldStil(cmbLinie2_, side_.AlleStile, side_.LinieStil1);
      break;
  }
  visning_ = false;
}

// Writes the controls back to the editor. Work starts from a copy of side_, so values that the
// page does not show are carried over unchanged. Nothing happens while a page is being filled or
// when no node is behind the page, which lets callers use it freely before a command.
void TfEditDef::StorePage() {
  if (visning_ || editor_->SideNode() == nullptr) return;
  TDefSide s = side_;
  switch (s.Art) {
    case TDefSideArt::Default: return;
    case TDefSideArt::Hoved:
      s.BrugerTekster = rbBrugerDef1_->isChecked();
      for (std::size_t i = 0; i < 5; ++i) s.Tekster[i] = eOverskrift1_[i]->text().toStdString();
      s.Stil0 = StilTekst(cmbLineDef1_);
      s.Udskrives = rgPrintMe1_.Valgt();
      break;
    case TDefSideArt::Sektion: LaesSektion(sektion_, s); break;
    case TDefSideArt::Gruppe:
      LaesSektion(gruppe_, s);
      s.Spec = rgSpec_.Valgt();
      // The limits are passed on as typed text; nothing here turns them into numbers.
      s.SpecAntal = eSpec_->text().toStdString();
      s.KunSum = rgKunSum_.Valgt();
      s.KunSumAntal = eKunSum_->text().toStdString();
      s.IndrykAar = rgIndryk_.Valgt();
      s.Tekstkilde = rgTekster_.Valgt();
      s.LinieStil0 = StilTekst(cmbLinie1_);
      s.LinieStil1 = StilTekst(cmbLinie2_);
      break;
  }
  editor_->StorePage(s);
  // Keeps side_ equal to what was stored, as it is the basis for the next StorePage and for
  // switching the texts.
  side_ = s;
}

void TfEditDef::FoelgValg() {
  // The outline's selection is compared with the node behind the page. A click on the node already
  // shown leaves the controls, the tab and the cursor alone.
  if (editor_->ValgtNode() == editor_->SideNode()) return;
  // Must come before ShowNodePage, which replaces both side_ and the controls with the new node.
  StorePage();
  ShowNodePage();
}

// Refreshes the caption and the page from the editor. It stores nothing, so entries not yet stored
// are lost when it is called.
void TfEditDef::Opdater() {
  setWindowTitle(Q(editor_->Caption()));
  ShowNodePage();
}

// Runs one of the editor's commands given as a member pointer. Storing first lets the command see
// what was just typed, so saving includes the field still in focus; the refresh afterwards covers
// a changed definition, selection or caption.
void TfEditDef::Kommando(void (TPRDefEditor::*handling)()) {
  StorePage();
  (editor_.get()->*handling)();
  Opdater();
}

// ---- commands

void TfEditDef::miOpenClick() { Kommando(&TPRDefEditor::Aabn); }
void TfEditDef::miCloseFileClick() { Kommando(&TPRDefEditor::Luk); }
void TfEditDef::miNewClick() { Kommando(&TPRDefEditor::Opret); }
void TfEditDef::miSaveClick() { Kommando(&TPRDefEditor::Gem); }
void TfEditDef::miSaveAsClick() { Kommando(&TPRDefEditor::GemSom); }
// Does not store by itself; done does that and asks whether the window may close.
void TfEditDef::miCloseClick() { reject(); }
void TfEditDef::miExpandAllClick() { Kommando(&TPRDefEditor::VisAlle); }
void TfEditDef::miCollapseAllClick() { Kommando(&TPRDefEditor::SkjulAlle); }
void TfEditDef::miMakeCopyClick() { Kommando(&TPRDefEditor::MakeCopy); }
void TfEditDef::pmReadOnlyClick() { Kommando(&TPRDefEditor::WriteProtect); }

void TfEditDef::miLineDefClick() {
  if (!hoved_.KontrollerPrinter()) return;
  StorePage();
  // The sheet previewed on a portrait page with 1 cm margins, printed when the user asks there.
  print::TTablePrint tabel;
  // These locals point to one another: prog to the table and the viewer, ark to prog, and the
  // callback to ark. They are valid only during this call, so the preview has to be finished when
  // PreviewAndPrint returns.
  print::TProgPrint prog;
  print::THiPrintNT ark;
  print::windows::TViewPrint visning;
  prog.SetFontName("Times New Roman");
  prog.SetTable(&tabel);
  prog.SetViewer(&visning);
  ark.ProgPrint = &prog;
  prog.OnCreatePrint = [&ark](print::TProgPrint&) { ark.PrintBody(); };
  ByggTypografiark(PRPrnDf(), ark);
  prog.SetPrintOrient(print::TPrinterOrientation::poPortrait);
  prog.SetLeftMargin(1.0);
  prog.SetRightMargin(1.0);
  prog.SetTopMargin(1.0);
  prog.SetBotMargin(1.0);
  prog.Title = "Typografiark";
  prog.PreviewAndPrint([this] { return print::dialogs::PrinterKlar(this); });
}

// Lets the user choose the statements shown in the outline. Without a definition, or when the
// dialog is cancelled, the editor is left as it is.
void TfEditDef::pmShowWhatClick() {
  StorePage();
  if (editor_->Definition() == nullptr) return;
  TfVisDef dialog(editor_->VisteOpgoerelser(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  // Positions 0, 1 and 2 are income, wealth and capital, the order of the boxes in TfVisDef.
  const std::array<bool, 3> v = dialog.Viste();
  editor_->VisSektioner(v[0], v[1], v[2]);
  Opdater();
}

// Builds the context menu anew for each right click, for the outline (under is null) as well as
// for the pages. The page is stored first, so that the copy commands work on the current entries.
void TfEditDef::PopupMenu(const QPoint& global, const QWidget* under) {
  StorePage();
  QMenu menu(this);
  if (editor_->SkrivebeskytSynlig()) {
    QAction* a = menu.addAction(QStringLiteral("Skrivebeskyt udskriftdefinition"));
    a->setObjectName(QStringLiteral("pmReadOnly"));
    connect(a, &QAction::triggered, this, &TfEditDef::pmReadOnlyClick);
    menu.addSeparator();
  }
  const TPRDefEditor::TKopiMenu k = editor_->KopiMenu();
  const auto punkt = [this, &menu](const std::string& tekst, const char* navn, void (TPRDefEditor::*h)()) {
    // An empty text means that the editor offers no copy at this level, and the item is left out.
    if (tekst.empty()) return;
    QAction* a = menu.addAction(Q(tekst));
    a->setObjectName(QString::fromLatin1(navn));
    connect(a, &QAction::triggered, this, [this, h] { Kommando(h); });
  };
  punkt(k.Sektion, "miCopyBaseNode", &TPRDefEditor::KopierSektion);
  punkt(k.Gruppe, "miCopyLastNode", &TPRDefEditor::KopierGruppe);
  punkt(k.Linier, "miCopyLeaf", &TPRDefEditor::KopierLinier);
  QAction* udskrift = menu.addAction(QStringLiteral("Udskriftsektioner"));
  udskrift->setObjectName(QStringLiteral("pmShowWhat"));
  // Connected directly and not through Kommando, since pmShowWhatClick stores and refreshes on its
  // own.
  connect(udskrift, &QAction::triggered, this, &TfEditDef::pmShowWhatClick);
  // Over the pages a control answers with its number, or the one it lies in; the outline has none.
  const int nummer =
      ui::HjaelpNummerUnder(under, this, [](const QWidget&) { return ui::HjaelpSvar::EgenEllerForaelder; });
  // With -1 no help number was found, and the separator is hidden.
  menu.addSeparator()->setVisible(nummer != -1);
  ui::TilfoejHvadErDet(menu, nummer, QStringLiteral("Hvad er det?"));
  menu.exec(global);
}

// Offers the editor's codes by name and puts the chosen code at the end of the text, wherever the
// cursor was. The field alone changes; the definition gets the text with the next StorePage.
void TfEditDef::KodeMenu(QLineEdit* felt, const QPoint& global) {
  QMenu menu(this);
  for (const auto& [navn, kode] : editor_->Koder()) {
    QAction* a = menu.addAction(Q(navn));
    // A copy of its own for the lambda, which runs after the loop is done.
    const QString tekst = Q(kode);
    connect(a, &QAction::triggered, felt, [felt, tekst] {
      felt->setText(felt->text() + tekst);
      felt->setCursorPosition(felt->text().size());
    });
  }
  menu.exec(global);
}

// The dialog behind both callbacks of the editor; gem chooses between saving and opening. An empty
// result means the user cancelled. Opening accepts existing files only, while saving accepts a new
// name.
std::string TfEditDef::FilDialog(bool gem, const std::string& titel, const std::string& mappe,
                                 const std::string& navn) {
  QFileDialog d(this, Q(titel), Q(mappe));
  d.setNameFilters({QStringLiteral("Quarel:PR udskriftdefinitioner (*.PR)"), QStringLiteral("Alle filer (*.*)")});
  // A name typed without an extension gets this one: "Standard" becomes "Standard.PR".
  d.setDefaultSuffix(QStringLiteral("PR"));
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setAcceptMode(gem ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(gem ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!navn.empty()) d.selectFile(Q(navn));
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().front().toStdString();
}

// Prints or previews the chosen statements from the definition in the editor. It ends quietly
// without a usable printer, without a definition or when no statement is shown; the printer check
// applies to the preview too.
void TfEditDef::PrintBtnClick(bool printer) {
  if (!hoved_.KontrollerPrinter()) return;
  TRootNodeObj* def = editor_->Definition();
  if (def == nullptr) return;
  StorePage();
  const std::array<bool, 3> vist = editor_->VisteOpgoerelser();
  if (!vist[0] && !vist[1] && !vist[2]) return;
  SaetStmtEnv(hoved_);
  int foerste = 1, sidste = 1;
  HentPersonInterval(hoved_.Kontekst(), 0, foerste, sidste);
  // The choice arrays are indexed by person, 1 or 2. An interval starting at 1 gives person 1, any
  // other start person 2, so with foerste = 2 only Indkomst[2], Formue[2] and Kapital[2] are set.
  const auto person = static_cast<std::size_t>(foerste == 1 ? 1 : 2);
  TOpgValg valg;
  valg.Indkomst[person] = vist[0];
  valg.Formue[person] = vist[1];
  valg.Kapital[person] = vist[2];
  // The statements of the definition as it stands in the editor, saved or not.
  TPRUdskriftKilde kilde(
      hoved_.Stier.ProgramMappe, &hoved_.Kontekst(), [this] { return hoved_.BeregnSkat(); }, KapSKVaerdier());
  kilde.BrugDefinition(def);
  TfUdFinal host(kilde, PRUdFinalOpsaetning(hoved_), true);
  // Override cursors are stacked, so this one needs exactly one restore on either path, also when
  // building throws. It is removed before the output, where a preview waits for the user.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool bygget = false;
  try {
    bygget = host.BuildDocuments(nullptr, true, valg);
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  if (bygget) host.Output(printer ? TfUdFinal::kPrinter : TfUdFinal::kPreview);
}

// ---- closing

void TfEditDef::done(int r) {
  // False for a close by accept or reject, which must store and ask here. closeEvent sets it
  // before calling the base class, whose handling can come back to done, and the question is then
  // not put twice.
  if (!lukker_) {
    StorePage();
    if (!editor_->KanLukkes()) {
      // The window stays open after a refusal, so caption and page are refreshed in case the
      // question changed something.
      Opdater();
      return;
    }
  }
  lukker_ = true;
  ui::TfKWDlg::done(r);
  // Cleared again, so that a later close of the same window asks anew.
  lukker_ = false;
}

// Closing by the window frame takes the same check as done, but a refusal has to be told to the
// event with ignore.
void TfEditDef::closeEvent(QCloseEvent* event) {
  StorePage();
  if (!editor_->KanLukkes()) {
    Opdater();
    event->ignore();
    return;
  }
  lukker_ = true;
  ui::TfKWDlg::closeEvent(event);
  lukker_ = false;
}

// Follows the keyboard selection and implements moving nodes by dragging. It returns false on all
// paths, so the outline also handles the events itself.
bool TfEditDef::eventFilter(QObject* obj, QEvent* event) {
  // The zero timer runs FoelgValg after this key press has been handled; called directly, it would
  // still find the old selection.
  if (obj == outline_ && event->type() == QEvent::KeyPress) {
    // The outline moves its selection first; the page follows it.
    QTimer::singleShot(0, this, [this] { FoelgValg(); });
    return false;
  }
  if (outline_ == nullptr || obj != outline_->viewport()) return false;
  auto* m = dynamic_cast<QMouseEvent*>(event);
  if (m == nullptr) return false;
  TCustOutLine& tree = editor_->Outline();
  // Gives the outline index of the node at a point in the viewport, or 0 where there is none; the
  // tests below rely on 0 meaning no node.
  const auto punktVed = [&](const QPoint& p) {
    const QModelIndex i = outline_->indexAt(p);
    const TOutlineNode* n = i.isValid() ? tree.NodeAtRow(i.row()) : nullptr;
    return n != nullptr ? n->Index() : 0;
  };
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // A press only notes where a drag could begin. Another button than the left, or a press
      // beside the nodes, gives 0 and rules out a drag.
      traekker_ = false;
      traekFra_ = m->button() == Qt::LeftButton ? punktVed(m->position().toPoint()) : 0;
      traekStart_ = m->position().toPoint();
      break;
    case QEvent::MouseMove:
      // The drag starts once the pointer has moved far enough, counted as horizontal plus vertical
      // distance. With a start distance of 10, a move of 6 and 3 is still a click, while 7 and 3
      // begins a drag.
      if (traekFra_ > 0 && (m->buttons() & Qt::LeftButton) &&
          (m->position().toPoint() - traekStart_).manhattanLength() >= QApplication::startDragDistance()) {
        traekker_ = true;
        const int til = punktVed(m->position().toPoint());
        // The cursor shows in advance whether a drop is possible here; empty space and the dragged
        // node itself count as forbidden.
        outline_->viewport()->setCursor(til > 0 && til != traekFra_ && editor_->KanTraekke(traekFra_, til)
                                            ? Qt::DragMoveCursor
                                            : Qt::ForbiddenCursor);
      }
      break;
    case QEvent::MouseButtonRelease:
      if (traekker_) {
        outline_->viewport()->unsetCursor();
        const int til = punktVed(m->position().toPoint());
        // The entries are stored before Traek works on the nodes, and the page is read again only
        // if something was moved. Traek also receives a target of 0 or the source itself, so
        // refusing those is left to it.
        StorePage();
        if (editor_->Traek(traekFra_, til)) ShowNodePage();
      }
      traekker_ = false;
      traekFra_ = 0;
      break;
    default: break;
  }
  return false;
}

// ---- "Vis udskriftsektioner"

TfVisDef::TfVisDef(const std::array<bool, 3>& viste, QWidget* parent)
    : ui::TfKWDlg(QStringLiteral("TfVisDef"), parent) {
  setWindowTitle(QStringLiteral("Vis udskriftsektioner"));
  setProperty("helpContext", 70003);
  auto* lag = new QVBoxLayout(Indhold());
  // The order fixes the meaning of the three positions for the constructor's argument, for Viste
  // and for the callers that index the result.
  const char* const kNavne[] = {"Indkomstopgørelse", "Formueopgørelse", "Kapitalforklaring"};
  for (std::size_t i = 0; i < 3; ++i) {
    bokse_[i] = new QCheckBox(QString::fromUtf8(kNavne[i]), Indhold());
    bokse_[i]->setChecked(viste[i]);
    lag->addWidget(bokse_[i]);
  }
}

// Reads the boxes as they stand; the caller decides by the dialog's result whether they apply.
std::array<bool, 3> TfVisDef::Viste() const {
  return {bokse_[0]->isChecked(), bokse_[1]->isChecked(), bokse_[2]->isChecked()};
}

// Ties the menu command to the editor. The handler keeps a reference to hoved and the pointer
// ejer, so both must outlive the registration. Each call opens a fresh modal editor, with the
// statement environment set before the constructor starts its work.
void RegistrerDefinitionsEditor(PRHoved& hoved, QWidget* ejer) {
  RegistrerPRVindue("miRedigerUdskriftstandard", [&hoved, ejer](int) {
    SaetStmtEnv(hoved);
    TfEditDef vindue(hoved, ejer);
    vindue.exec();
  });
}

}  // namespace quarel::accounting::windows
