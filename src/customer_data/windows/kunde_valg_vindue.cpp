/*
 * Shows the model's rows in a grid and turns clicks, keys and menu points into calls on the model.
 * The usual round is that TagAktuelRaekke hands the grid's cursor row to the model, the model does
 * the work, and FyldGitter copies rows, sort indicator and cursor back. The window passes itself
 * to the model for choices and commands, so the model can open the delete and løbenummer dialogs
 * in the middle of a call. The outcome is kept in the model's Resultat, which is read together
 * with the dialog's own accepted or rejected state.
 */
#include "customer_data/windows/kunde_valg_vindue.h"

#include <algorithm>

#include <QAction>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include "customer_data/windows/kunde_dialoger.h"
#include "platform/user_interaction.h"
#include "print/dialogs/printer_dialoger.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"

namespace quarel::customer_data {

using ui::Q;
using ui::S;

namespace {

// Holds the busy state for as long as the object lives. Because the destructor ends it, it also
// ends when an exception leaves the block.
struct Travl {
  Travl() { platform::userInteraction().setBusy(true); }
  ~Travl() { platform::userInteraction().setBusy(false); }
};

}  // namespace

TfKundeValgVindue::TfKundeValgVindue(QWidget* parent, TfKundeValg& model)
    // The archive's list has columns of its own: each list keeps its own size.
    : TfQDBaseDialog(model.GetMode() == TfKundeValg::kLokal ? QStringLiteral("fKundeValg") : QStringLiteral("fKundeValgArkiv"),
                     parent),
      model_(model),
      grid_(0, model.KolonneAntal()) {
  // The column count of grid_ is fixed from the model at construction; later refills change the
  // number of rows only.
  SetCentred(true);
  const bool lokal = model_.GetMode() == TfKundeValg::kLokal;
  setWindowTitle(lokal ? QStringLiteral("Kundeliste") : QStringLiteral("A R K I V Kundeliste"));

  view_ = new ui::GridView(grid_, this);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->horizontalHeader()->setSectionsClickable(true);
  view_->horizontalHeader()->setSortIndicatorShown(true);
  view_->horizontalHeader()->setHighlightSections(false);
  view_->verticalHeader()->hide();
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Both objects need the filter: mouse events arrive at the viewport, key presses at the view
  // itself.
  view_->viewport()->installEventFilter(this);
  view_->installEventFilter(this);
  connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int i) { bnHeadClick(i); });

  ok_ = new QPushButton(lokal ? QStringLiteral("OK") : QStringLiteral("&Luk"), this);
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("Annuller"), this);
  cancel_->setVisible(lokal);
  help_ = new QPushButton(QString::fromUtf8("&Hjælp"), this);
  menuBtn_ = new QPushButton(QStringLiteral("Menu"), this);
  connect(ok_, &QPushButton::clicked, this, [this] { OkBtnClick(); });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    // reject() alone does not touch Resultat, so the cancel code has to be stored first.
    model_.Resultat = -1;
    reject();
  });
  connect(help_, &QPushButton::clicked, this,
          [this] { platform::userInteraction().showHelp(model_.GetMode() == TfKundeValg::kLokal ? 52600 : 53211); });
  // menu_ is still null at this point; the function reads it on the click, when ByggMenu has long
  // since run.
  connect(menuBtn_, &QPushButton::clicked, this,
          [this] { menu_->exec(menuBtn_->mapToGlobal(QPoint(0, menuBtn_->height()))); });

  auto* knapper = new QHBoxLayout;
  knapper->addWidget(ok_);
  knapper->addWidget(cancel_);
  knapper->addWidget(help_);
  knapper->addStretch(1);
  knapper->addWidget(menuBtn_);
  auto* l = new QVBoxLayout(this);
  l->addWidget(view_, 1);
  l->addLayout(knapper);

  // The view must exist by now: Laeg measures with its font and scroll bar, and FyldGitter sets
  // its sort indicator.
  ByggMenu();
  Laeg();
  FyldGitter();
}

// grid_ is a member and is destroyed before the QWidget base deletes the child view_. Cutting the
// observer first keeps the grid from reporting to anything during that time.
TfKundeValgVindue::~TfKundeValgVindue() { grid_.SetObserver(nullptr); }

void TfKundeValgVindue::ByggMenu() {
  menu_ = new QMenu(this);
  const bool lokal = model_.GetMode() == TfKundeValg::kLokal;
  const bool arkiv = model_.ArkivFindes();
  // Makes one menu point. One with a shortcut is also added to the window itself, because an
  // action that sits only in a closed popup menu would not react to its keys.
  auto punkt = [this](const char* tekst, const QKeySequence& genvej, auto handling) {
    QAction* a = menu_->addAction(QString::fromUtf8(tekst));
    if (!genvej.isEmpty()) {
      a->setShortcut(genvej);
      a->setShortcutContext(Qt::WindowShortcut);
      addAction(a);
    }
    connect(a, &QAction::triggered, this, handling);
    return a;
  };
  punkt("&Søg ", QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
    // The search begins from the row the user stands on. After that the model's own row moves with
    // each hit, and the grid cursor follows while the search dialog is still open.
    TagAktuelRaekke();
    TfSeek soeg(this, [this](const std::string& t, int art, bool fraStart) {
      const bool fundet = model_.Soeg(t, art, fraStart);
      if (fundet) grid_.SetCurrent(model_.AktuelRaekke, 1);
      return fundet;
    });
    soeg.exec();
  });
  QAction* opsaetning = menu_->addAction(QString::fromUtf8("Opsætning"));
  opsaetning->setVisible(false);
  opsaetning->setEnabled(false);
  menu_->addSeparator();
  punkt("S&let kunde", QKeySequence(Qt::CTRL | Qt::Key_D), [this] { MenuKommando(TfKundeValg::kSlet); });
  punkt("&Afmarker alle kunder", {}, [this] {
    model_.AfmarkerAlle();
    // Only the mark column changes, so its cells are emptied directly; a full refill would also
    // reset the cursor.
    for (int r = 0; r < grid_.RowCount(); ++r) grid_.SetText(r, 0, "");
  });
  // Without an archive none of these points exist. With one, each list gets its own set. Switching
  // lists only stores the code of the wanted list and closes; the caller opens the other one.
  if (arkiv) {
    menu_->addSeparator();
    if (lokal) {
      punkt("&Gå til arkiv", QKeySequence(Qt::CTRL | Qt::Key_A), [this] {
        model_.Resultat = 2;
        accept();
      });
      punkt("A&rkiver kunde", {}, [this] { MenuKommando(TfKundeValg::kArkiver); });
    } else {
      punkt("&Gå til lokalt dataområde", QKeySequence(Qt::CTRL | Qt::Key_L), [this] {
        model_.Resultat = 1;
        accept();
      });
      punkt("&Hent kunde til lokalt dataområde", {}, [this] { MenuKommando(TfKundeValg::kHentTilLokal); });
      punkt("&Frigiv uden tilbagelægning", {}, [this] { MenuKommando(TfKundeValg::kFrigiv); });
    }
  }
  menu_->addSeparator();
  punkt("&Opdater kundeliste", {}, [this] {
    Travl travl;
    model_.OpdaterListe();
    FyldGitter();
  });
  punkt("G&enopbyg kundeliste", {}, [this] {
    Travl travl;
    try {
      model_.GenopbygKundeliste();
    } catch (const std::exception& e) {
      platform::userInteraction().showMessage(platform::MessageKind::Error, "Kundeliste", e.what());
    }
    // Runs after a failed rebuild too, since the exception was caught above. The order matters:
    // the model reads its list, fills its own rows, and only then does the window copy them into
    // the grid.
    model_.IndlaesListe();
    model_.FyldGitter();
    FyldGitter();
  });
  punkt("&Udskriv kundeliste...", {}, [this] {
    std::vector<print::dialogs::TekstLinje> linjer;
    const QString nu = QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm"));
    for (const std::string& l : model_.UdskriftLinjer(nu.toStdString())) linjer.push_back({l, "Courier New", 12, false});
    // The heading in 14 point is wider than the page: the date and time go on a line of their own, so
    // that it is never broken inside a word.
    const std::string overskrift = linjer.front().Tekst;
    // Splits at the last ". ", keeping the full stop in the first part. For "Liste A. Dato" slut
    // is 7: the first 8 characters, "Liste A.", stay, and the text from 9, "Dato", becomes the
    // second line. Without ". " the heading stays whole and no line is inserted. The model must
    // deliver at least one line, as front() is read unchecked.
    const std::size_t slut = overskrift.rfind(". ");
    linjer.front() = {overskrift.substr(0, slut == std::string::npos ? overskrift.size() : slut + 1), "Courier New",
                      14, true};
    if (slut != std::string::npos)
      linjer.insert(linjer.begin() + 1, {overskrift.substr(slut + 2), "Courier New", 14, true});
    print::dialogs::UdskrivTekstlinjer(this, linjer, "Kundeliste");
  });
  auto* altF10 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F10), this);
  connect(altF10, &QShortcut::activated, this, [this] { menu_->exec(mapToGlobal(QPoint(20, 20))); });
}

// Sets headings and widths and then sizes the window to fit them. The model's width is a minimum
// that the screen font can only increase.
void TfKundeValgVindue::Laeg() {
  grid_.BeginUpdate();
  int bredde = 0;
  // The date columns take a whole date in this screen's font.
  const QFontMetrics fm(view_->font());
  for (int i = 0; i < model_.KolonneAntal(); ++i) {
    int b = model_.KolonneBredde(i);
    // Column 0 holds the marks and has no kind in the model, so it gets -1, which matches none of
    // the date kinds.
    const int art = i > 0 ? model_.KolonneArt(i) : -1;
    if (art == 4 || art == 6) b = std::max(b, fm.horizontalAdvance(QStringLiteral("88-88-8888")) + 12);
    if (art == 8) b = std::max(b, fm.horizontalAdvance(QStringLiteral("88-88-8888 88:88")) + 12);
    // The mark column shows its "X" whole.
    if (i == 0) b = std::max(b, fm.horizontalAdvance(QStringLiteral("X")) + 10);
    grid_.SetHeading(i, model_.Overskrift(i));
    grid_.SetColumnWidth(i, b);
    bredde += b + 1;
  }
  grid_.SetDefaultRowHeight(20);
  grid_.EndUpdate();
  // The horizontal scroll bar is switched off, so the window itself must be wide enough for every
  // column. Widths of 30, 100 and 200 give bredde 31 + 101 + 201 = 333, and the window 358 plus
  // the vertical scroll bar, which is always shown.
  resize(bredde + 25 + view_->verticalScrollBar()->sizeHint().width(), 532);
}

// Rewrites every cell from the model. The cursor goes to the model's AktuelRaekke, not to where
// the grid had it, so a row the user has moved to survives only if TagAktuelRaekke was called
// first.
void TfKundeValgVindue::FyldGitter() {
  grid_.BeginUpdate();
  grid_.SetRowCount(model_.RaekkeAntal());
  for (int r = 0; r < model_.RaekkeAntal(); ++r)
    for (int c = 0; c < model_.KolonneAntal(); ++c) {
      grid_.SetKind(r, c, ui::CellKind::Text);
      grid_.SetLocked(r, c, true);
      grid_.SetColor(r, c, ui::clSilver);
      grid_.SetText(r, c, model_.CelleTekst(r, c));
    }
  grid_.EndUpdate();
  view_->horizontalHeader()->setSortIndicator(model_.SortKolonne(),
                                              model_.Faldende() ? Qt::DescendingOrder : Qt::AscendingOrder);
  // Comes last, when the rows exist; an empty list has no row to stand on. Column 1 is the first
  // one after the marks.
  if (model_.RaekkeAntal() > 0) grid_.SetCurrent(model_.AktuelRaekke, 1);
}

void TfKundeValgVindue::TagAktuelRaekke() { model_.AktuelRaekke = grid_.CurrentRow(); }

void TfKundeValgVindue::bnHeadClick(int gridKolonne) {
  // The mark column cannot be sorted by.
  if (gridKolonne < 1) return;
  // The model must know the current row before it reorders the list, as FyldGitter afterwards
  // places the cursor by the model's row.
  TagAktuelRaekke();
  model_.SorterEfterKolonne(gridKolonne);
  FyldGitter();
}

void TfKundeValgVindue::OkBtnClick() {
  // In the archive the button only closes. Enter in the grid also ends here, so it closes the
  // archive list as well and chooses nobody.
  if (model_.GetMode() == TfKundeValg::kArkiv) {
    reject();
    return;
  }
  TagAktuelRaekke();
  // The model may ask for a løbenummer through this window. If it returns false, nothing was
  // chosen and the list stays open.
  if (model_.VaelgAktuel(*this)) accept();
}

void TfKundeValgVindue::MenuKommando(int tag) {
  TagAktuelRaekke();
  {
    Travl travl;
    model_.UdfoerKommando(tag, *this);
  }
  FyldGitter();
}

int TfKundeValgVindue::GetValgtKunde(std::string& fil) const {
  // A file is given only for a real choice. Going to the other list also accepts, but with
  // Resultat 1 or 2, and therefore yields an empty string.
  fil = result() == QDialog::Accepted && model_.Resultat == 0 ? model_.ValgtFil() : std::string();
  return model_.Resultat;
}

int TfKundeValgVindue::SletValg(const std::string& titel, const std::string& aarTekst, bool detteAar,
                                bool loebenumre) {
  TfDeleteDlg d(this);
  d.Opsaet(aarTekst, titel, detteAar, loebenumre);
  // Cancelling must be -1, because 0 already means deletion for all years.
  return d.exec() == QDialog::Accepted ? d.HentValg() : -1;
}

std::optional<std::string> TfKundeValgVindue::VaelgLoebenumre(const std::string& overskrift, bool flervalg,
                                                              bool sletning, const std::vector<std::string>& linjer) {
  TfLoebLstDlg d(this);
  d.SaetOverskrift(overskrift);
  d.SaetFlervalg(flervalg);
  d.Sletning = sletning;
  // Everything must be in place before exec(): showing the dialog selects the first line, and OK
  // reads Sletning.
  for (const std::string& l : linjer) d.TilfoejLinje(l);
  // An empty optional means cancelled, which the model can tell apart from an accepted dialog with
  // an empty choice.
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.HentValgte();
}

bool TfKundeValgVindue::eventFilter(QObject* object, QEvent* event) {
  if (object == view_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* m = static_cast<QMouseEvent*>(event);
    const QModelIndex i = view_->indexAt(m->position().toPoint());
    if (i.isValid() && i.column() == 0) {
      // Only the clicked cell is refreshed. The event is not consumed, so the view still moves its
      // cursor to the clicked row.
      model_.SkiftMaerke(i.row());
      grid_.SetText(i.row(), 0, model_.CelleTekst(i.row(), 0));
    }
  } else if (object == view_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    if (model_.GetMode() == TfKundeValg::kLokal) OkBtnClick();
    // Consumed in both modes, so a double click in the archive does nothing. The first press of a
    // double click has already passed through the branch above, so on the mark column it has
    // switched the mark once.
    return true;
  } else if (object == view_ && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    const QString t = k->text();
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      OkBtnClick();
      return true;
    }
    // Takes single printable characters, with or without Shift, for the quick search. Combinations
    // with Ctrl or Alt are let through, so that the menu shortcuts and button letters keep
    // working.
    if (t.size() == 1 && t[0].isPrint() && (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
      TagAktuelRaekke();
      model_.HurtigSoeg(S(t));
      // Only the row follows the search; the cursor stays in its column.
      grid_.SetCurrent(model_.AktuelRaekke, grid_.CurrentCol());
      return true;
    }
  }
  return TfQDBaseDialog::eventFilter(object, event);
}

void TfKundeValgVindue::contextMenuEvent(QContextMenuEvent* event) { menu_->exec(event->globalPos()); }

// In QDialog both accept() and reject() end in done(), so the sorting is saved here once for every
// way of closing, cancelling included.
void TfKundeValgVindue::done(int result) {
  model_.GemSortering();
  TfQDBaseDialog::done(result);
}

}  // namespace quarel::customer_data
