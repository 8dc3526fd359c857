/*
 * Lets the user pick printouts for two persons and the businesses to include, then previews or
 * prints them. The dialog keeps no selection of its own: a click goes to the model in valg_, and
 * Vis() redraws the controls from it, so the model decides what is ticked, allowed and listed.
 * Preview and printing both end in Udskriv, which asks the model to prepare itself before it calls
 * the installed printing function. The printer set-up, the print dialog and the header and footer
 * editor are free functions that also work without this dialog.
 */
#include "business/windows/virk_udskrift.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "business/virk_blok.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "print/kw_printer.h"
#include "print/prt_he_fo.h"
#include "ui/qt/kw_buttons.h"
#include "ui/qt/printer_dialogs.h"

namespace quarel::business {

namespace {

// Reads the literal as UTF-8, which the Danish letters need, and copies it, so a temporary
// string's c_str() may be passed.
QString U(const char* s) { return QString::fromUtf8(s); }

// The print codes the page header and footer editors offer; all but the last shown.
constexpr const char* kKoder[] = {"Cpr-nummer person 1",
                                  "Cpr-nummer person 2",
                                  "Cpr-numre",
                                  "Dato",
                                  "Firmaemail",
                                  "Firmafax",
                                  "Firmanavn",
                                  "Firmatelefon",
                                  "Firmaadresse 1",
                                  "Firmaadresse 2",
                                  "Klokken",
                                  "Kundenavn 1",
                                  "Kundenavn 2",
                                  "Kundenavne",
                                  "Kundenummer",
                                  "Løbenummer",
                                  "Løbenummer tekst",
                                  "Programnavn",
                                  "Side",
                                  "Sider ialt",
                                  "Sektionsnavn"};

// A business of the list: its mark, number and name at 2, 17 and 30 pixels from the item's left, one
// pixel below its top, on the item's background.
class VirkDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The item's text holds its parts separated by tabs. The style draws the background and
  // selection first, then each part goes in its own column. With an item at left 0 and 200 pixels
  // wide, the columns start at 2, 17 and 30 and are 15, 13 and 169 wide, as QRect::right() is 199.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const QStringList dele = index.data(Qt::DisplayRole).toString().split(QLatin1Char('\t'));
    // Without this the style would draw the whole tabbed string beneath the columns.
    o.text.clear();
    o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
    p->save();
    p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect r = o.rect;
    const int xs[] = {r.left() + 2, r.left() + 17, r.left() + 30};
    // An item with fewer than three parts leaves the last columns blank; parts after the third are
    // not drawn.
    for (int i = 0; i < 3 && i < dele.size(); ++i) {
      // A column ends where the next begins, so a long mark or number is clipped instead of
      // running into its neighbour.
      const int hoejre = i < 2 ? xs[i + 1] : r.right();
      p->drawText(QRect(xs[i], r.top() + 1, hoejre - xs[i], r.height() - 1), Qt::AlignLeft | Qt::AlignTop, dele.at(i));
    }
    p->restore();
  }
};

}  // namespace

bool VaelgPrinter(QWidget* parent) { return ui::TPrinterSetupDlg().Execute(parent); }

bool VisUdskriftsDialog(QWidget* parent) {
  ui::TPrintDialog d;
  d.Collate = true;
  return d.Execute(parent);
}

void RedigerSidehoved(bool hoved, const std::string& indstillinger) {
  print::TPrintHeaderDlg top;
  print::TPrintFooterDlg bund;
  // The cast gives both branches the base type as an lvalue, so dlg refers to top or bund itself
  // and not to a copy.
  print::TPrintDlg& dlg = hoved ? static_cast<print::TPrintDlg&>(top) : bund;
  // A missing file is shown with the default that printing would give it.
  const std::string hovedFil = platform::joinPath(indstillinger, std::string(kHovedFil));
  const std::string fodFil = platform::joinPath(indstillinger, std::string(kFodFil));
  print::SikrStandardHovedFod(hovedFil, fodFil);
  dlg.FileName = hoved ? hovedFil : fodFil;
  dlg.ShowHeaderInMargin = false;
  std::vector<std::pair<std::string, bool>> koder;
  // The hidden code is found by its text, not its place, so the table can be reordered, but
  // renaming that entry here or there alone would make it visible.
  for (const char* k : kKoder) koder.emplace_back(k, std::string(k) != "Sektionsnavn");
  dlg.ReadCodeList(koder);
  dlg.Execute();
}

// Builds three columns: the persons' boxes, the options with the business list, and the buttons.
// The module and the selection are kept as references and must outlive the dialog, while the
// settings folder is copied. The controls get their values from Vis() at the end.
TfPrintDlg::TfPrintDlg(VirkModul& m, shell::VirkUdskriftsvalg& valg, const std::string& indstillinger, QWidget* parent)
    : TfQDBaseDialog(QStringLiteral("TfPrintDlg"), parent), m_(m), valg_(valg), indstillinger_(indstillinger) {
  setWindowTitle(U("Udskriftsvalg"));
  setProperty("helpContext", kHjaelp);
  auto* lag = new QHBoxLayout(this);
  for (int p = 1; p <= 2; ++p) {
    auto* gruppe = new QGroupBox(U(p == 1 ? " Person 1 " : " Person 2 "), this);
    gruppe->setObjectName(p == 1 ? QStringLiteral("grpP1") : QStringLiteral("grpP2"));
    auto* g = new QVBoxLayout(gruppe);
    for (int n = 1; n <= shell::kAntalUdskrifter; ++n) {
      auto* b = new QCheckBox(U(shell::UdskriftTekst(n)), gruppe);
      b->setObjectName(QStringLiteral("p%1_%2").arg(n).arg(p));
      // Persons and printouts count from 1, the array from 0: person 2, printout 1 is bokse_[1][0]
      // and is named "p1_2", the printout first.
      bokse_[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(n - 1)] = b;
      g->addWidget(b);
      // The clicked signal comes only from the user, not from setChecked, so the redraw in Vis()
      // does not call Klik again. All boxes are reread because one choice may affect what the
      // model says of the others.
      connect(b, &QCheckBox::clicked, this, [this, p, n](bool valgt) {
        valg_.Klik(p, n, valgt);
        Vis();
      });
    }
    g->addStretch(1);
    lag->addWidget(gruppe);
  }
  auto* midte = new QVBoxLayout;
  auto* udskriv = new QGroupBox(U("Udskriv"), this);
  auto* u = new QVBoxLayout(udskriv);
  grafik_ = new QCheckBox(U("Udskriv grafisk (med linjer/kasser/raster)"), udskriv);
  grafik_->setObjectName(QStringLiteral("ChkGrafik"));
  noZero_ = new QCheckBox(U("Undertryk nul-beløb linjer"), udskriv);
  noZero_->setObjectName(QStringLiteral("ChkNoZero"));
  u->addWidget(grafik_);
  u->addWidget(noZero_);
  midte->addWidget(udskriv);
  midte->addWidget(new QLabel(U("Udskriv virksomhed (+)"), this));
  midte->addWidget(new QLabel(U("(vælg med dobb. klik)"), this));
  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("VirkList"));
  // The list does not take ownership of a delegate, so it is also made its parent.
  liste_->setItemDelegate(new VirkDelegate(liste_));
  midte->addWidget(liste_, 1);
  lag->addLayout(midte);
  // Unlike clicked, toggled also fires when Vis() sets the box; it then writes back the value the
  // model already holds.
  connect(grafik_, &QCheckBox::toggled, this, [this](bool b) { valg_.Grafik = b; });
  connect(noZero_, &QCheckBox::toggled, this, [this](bool b) { valg_.NoZero = b; });
  liste_->installEventFilter(this);
  connect(liste_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) { Skift(liste_->row(i)); });

  auto* knapper = new QVBoxLayout;
  // With autoDefault off, a button that gets the focus does not take over Enter, which stays with
  // the print button.
  const auto knap = [&](const char* navn, const char* tekst) {
    auto* b = new ui::TKWBtn(U(tekst), this);
    b->setObjectName(QLatin1String(navn));
    b->setAutoDefault(false);
    knapper->addWidget(b);
    return b;
  };
  markerAlle_ = knap("MarkAllBtn", valg_.MarkerAlleTekst().c_str());
  udskriv_ = knap("UdskrivBtn", "&Udskriv");
  udskriv_->setDefault(true);
  vis_ = knap("VisBtn", "&Vis");
  QPushButton* printervalg = knap("PrtValgBtn", "&Printervalg");
  QPushButton* top = knap("HeaderBtn", "&Toptekster");
  QPushButton* bund = knap("FooterBtn", "&Bundtekster");
  QPushButton* annuller = knap("CancelBtn", "Annuller");
  knapper->addWidget(new ui::TKWHelpBtn(this, kHjaelp));
  knapper->addStretch(1);
  lag->addLayout(knapper);
  udskriv_->setProperty("helpContext", 91004);
  vis_->setProperty("helpContext", 91001);
  printervalg->setProperty("helpContext", 91002);
  top->setProperty("helpContext", 4500);
  bund->setProperty("helpContext", 4550);
  grafik_->setProperty("helpContext", 91005);
  noZero_->setProperty("helpContext", 91006);
  // Until the business printouts are installed there is nothing to print.
  const bool kan = shell::FindVirkUdskrivning() != nullptr;
  udskriv_->setEnabled(kan);
  vis_->setEnabled(kan);
  connect(markerAlle_, &QPushButton::clicked, this, [this] {
    valg_.MarkerAlle();
    Vis();
  });
  connect(udskriv_, &QPushButton::clicked, this, [this] { Udskriv(false); });
  connect(vis_, &QPushButton::clicked, this, [this] { Udskriv(true); });
  connect(printervalg, &QPushButton::clicked, this, [this] { VaelgPrinter(this); });
  connect(top, &QPushButton::clicked, this, [this] { RedigerSidehoved(true, indstillinger_); });
  connect(bund, &QPushButton::clicked, this, [this] { RedigerSidehoved(false, indstillinger_); });
  connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
  Vis();
}

// Copies the model to the controls and must follow each change of the model that they show.
void TfPrintDlg::Vis() {
  for (int p = 1; p <= 2; ++p) {
    // The group is reached as the parent of its first box. When it is disabled its boxes are too,
    // whatever their own setting below.
    bokse_[static_cast<std::size_t>(p - 1)][0]->parentWidget()->setEnabled(valg_.GruppeAktiv(p));
    for (int n = 1; n <= shell::kAntalUdskrifter; ++n) {
      QCheckBox* b = Boks(p, n);
      b->setChecked(valg_.Valgt(p, n));
      b->setEnabled(valg_.Tilladt(p, n));
    }
  }
  grafik_->setChecked(valg_.Grafik);
  noZero_->setChecked(valg_.NoZero);
  // Rebuilding the list loses the current row, so it is read first and restored if it still
  // exists. It is -1 when no row is current, as on the first call.
  const int valgt = liste_->currentRow();
  liste_->clear();
  for (int i = 1; i <= valg_.AntalVirk(); ++i) liste_->addItem(QString::fromStdString(valg_.VirkTekst(i)));
  if (valgt >= 0 && valgt < liste_->count()) liste_->setCurrentRow(valgt);
  markerAlle_->setText(QString::fromStdString(valg_.MarkerAlleTekst()));
}

// Switches the mark of a business. Rows count from 0 and the model from 1, so row 4 is business 5;
// with no current row, -1 becomes row 0 and business 1 is switched.
void TfPrintDlg::Skift(int raekke) {
  if (valg_.AntalVirk() == 0) return;
  const int i = raekke < 0 ? 0 : raekke;
  valg_.SkiftVirkMarkering(i + 1);
  Vis();
  // Comes after Vis(), which restores the earlier current row and would leave none if there was
  // none.
  liste_->setCurrentRow(i);
}

bool TfPrintDlg::eventFilter(QObject* o, QEvent* e) {
  // Of the typed characters the list takes only the space, which marks as a
  // double click does; the arrows still move in it.
  if (o == liste_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // The space is printable too, so it must be handled before the test below swallows it
    // unmarked.
    if (k->key() == Qt::Key_Space) {
      Skift(liste_->currentRow());
      return true;
    }
    // Swallowing the character keeps the list from jumping to an item by its first letters. Arrows
    // have no text and Enter's is not printable, so both pass on.
    if (!k->text().isEmpty() && k->text().at(0).isPrint()) return true;
  }
  return TfQDBaseDialog::eventFilter(o, e);
}

// A preview leaves the dialog open for further choices. Printing first shows the print dialog;
// cancelling that returns here with nothing changed, while going through with it closes this
// dialog.
void TfPrintDlg::Udskriv(bool vis) {
  const shell::VirkUdskrivning* udskrivning = shell::FindVirkUdskrivning();
  if (udskrivning == nullptr) return;
  if (vis) {
    // The printing function runs only when the model reports that it is prepared.
    if (valg_.ForberedUdskrift()) (*udskrivning)(m_, valg_, true);
    return;
  }
  if (!VisUdskriftsDialog(this)) return;
  platform::UserInteraction& ui = platform::userInteraction();
  ui.showWaiting("Udskriver til printer - vent...");
  // The destructor takes the waiting message away on every way out, also when the printing throws.
  struct Skjul {
    platform::UserInteraction& ui;
    ~Skjul() { ui.hideWaiting(); }
  } skjul{ui};
  if (valg_.ForberedUdskrift()) (*udskrivning)(m_, valg_, false);
  accept();
}

}  // namespace quarel::business
