/*
 * Builds a panel of drop-down lists above the grid, three for each of two persons, and keeps them
 * in step with the screen model. A choice by the user goes straight to the model through
 * VaelgListe, and Opdateret carries the model's indexes and visibility back to the lists. Six
 * lists are made even when the model has one person; the surplus ones are hidden rather than left
 * out, so Liste can return a reference for person 1 or 2. Printing takes its own path: the window
 * is drawn to an image, saved as a temporary PNG and stretched onto a page.
 */
#include "business/windows/basis_vindue.h"

#include <QAction>
#include <algorithm>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include "business/virk_blok.h"
#include "business/windows/virk_udskrift.h"
#include "platform/user_interaction.h"
#include "print/dialogs/printer_dialoger.h"
#include "print/engine_context.h"
#include "print/kw_printer.h"
#include "print/qt/qt_printer.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"

namespace quarel::business {
namespace {

using Liste = screens::BasisSkaerm::Liste;

// The three tables are read with the same index l, and the label arrays in the constructor follow
// the same order. A new or moved entry must change place in each of them, and index 2 must stay
// the earlier period, because the code tests l == 2.
constexpr Liste kLister[] = {Liste::IAar, Liste::ExAar, Liste::Ex5Aar};
constexpr const char* kNavne[3] = {"CoVOiAar", "CoVOExAar", "CoVO5ExAar"};
constexpr int kHjaelp[3] = {2201, 2202, 2203};

}  // namespace

TfBasisVindue::TfBasisVindue(std::unique_ptr<screens::BasisSkaerm> model, ui::TfKWSDI* main)
    : TfVirkGitterVindue(QStringLiteral("TfBasis"), std::move(model), main) {
  screens::BasisSkaerm& m = Basis();
  auto* panel = new QWidget(widget());
  panel->setObjectName(QStringLiteral("Panel1"));
  auto* gitter = new QGridLayout(panel);
  gitter->setContentsMargins(8, 6, 26, 6);
  gitter->setHorizontalSpacing(8);
  gitter->setColumnStretch(0, 1);
  const QString tekster[3] = {ui::Q("Valg VSO/KAO/PSL i " + std::string(kIndkomstAar)),
                              ui::Q("Anvendt VSO/KAO/PSL i " + std::string(kSidsteAar)),
                              ui::Q("VSO anvendt i perioden " + std::string(kTidligerePeriode))};
  const char* labelNavne[3] = {"LVSOiAar", "LVSOExAar", "LVSOEx5Aar"};
  for (int p = 1; p <= 2; ++p) {
    auto* overskrift = new QLabel(QStringLiteral("Person %1").arg(p), panel);
    overskrift->setObjectName(QStringLiteral("LP%1").arg(p));
    overskrift->setVisible(p <= m.AntalPersoner());
    gitter->addWidget(overskrift, 0, p);
  }
  for (int l = 0; l < 3; ++l) {
    auto* tekst = new QLabel(tekster[l], panel);
    tekst->setObjectName(QString::fromLatin1(labelNavne[l]));
    tekst->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gitter->addWidget(tekst, l + 1, 0);
    if (l == 2) ex5Tekst_ = tekst;
    for (int p = 1; p <= 2; ++p) {
      auto* liste = new QComboBox(panel);
      // The name joins the table entry and the person: l = 1 and p = 2 give "CoVOExAar2".
      // FokusPaaKontrol can find a list by such a name.
      liste->setObjectName(QString::fromLatin1(kNavne[l]) + QString::number(p));
      for (const std::string& v : screens::BasisSkaerm::Valg(kLister[l])) liste->addItem(ui::Q(v));
      liste->setProperty("helpContext", kHjaelp[l]);
      liste->setMinimumWidth(View().AmountColumnWidth());
      gitter->addWidget(liste, l + 1, p);
      lister_[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(l)] = liste;
      // Qt sends activated for a choice by the user but not for setCurrentIndex, so Opdateret does
      // not write back to the model. The row and person are captured by value because the loop
      // variables are gone when the signal comes.
      connect(liste, &QComboBox::activated, this,
              [this, l, p](int indeks) { Basis().VaelgListe(kLister[l], p, indeks); });
    }
  }
  IndsaetOverGitter(panel);
  auto* udskriv = new QAction(this);
  udskriv->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));
  udskriv->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(udskriv);
  connect(udskriv, &QAction::triggered, this, [this] { UdskrivBillede(); });
  // Lists and grid in reading order: this year, last year, the earlier
  // period, person 1 before person 2, then the grid.
  QWidget* forrige = nullptr;
  for (int p = 1; p <= m.AntalPersoner(); ++p)
    for (int l = 0; l < 3; ++l) {
      QWidget* w = &Liste(p, l);
      if (forrige != nullptr) setTabOrder(forrige, w);
      forrige = w;
    }
  if (forrige != nullptr) setTabOrder(forrige, &View());
  // First fill of the lists. A virtual call from a constructor runs this class's version, so an
  // override in a further derived class would not be reached here.
  Opdateret();
}

void TfBasisVindue::Opdateret() {
  // The lists are null until the constructor has built the panel. The first one stands for all
  // six, which are made together.
  if (lister_[0][0] == nullptr) return;
  screens::BasisSkaerm& m = Basis();
  bool ex5 = false;
  for (int p = 1; p <= 2; ++p)
    for (int l = 0; l < 3; ++l) {
      QComboBox& liste = Liste(p, l);
      const QSignalBlocker stille(&liste);
      liste.setCurrentIndex(m.Indeks(kLister[l], p));
      // With one person, p = 2 fails the first test and its three lists are hidden. The list of
      // the earlier period also needs the model's consent for that person, and one visible list is
      // enough to set ex5.
      const bool vist = p <= m.AntalPersoner() && (l < 2 || m.Ex5AarSynlig(p));
      liste.setVisible(vist);
      ex5 = ex5 || (l == 2 && vist);
    }
  // The label of the earlier period stands only beside a list.
  ex5Tekst_->setVisible(ex5);
}

void TfBasisVindue::FokusPaaKontrol(const QString& navn) {
  // The search goes through nested children as well. An unknown name leaves the focus where it is.
  if (QWidget* w = findChild<QWidget*>(navn)) w->setFocus();
}

bool TfBasisVindue::FormCloseQuery() {
  if (Skaerm().FormCloseQuery(true)) return true;
  VisMarkoer();
  return false;
}

bool TfBasisVindue::UdskrivBillede() {
  const QImage billede = grab().toImage();
  // The directory and its PNG are deleted when this object leaves scope, so it must live until the
  // print job has ended or been aborted.
  QTemporaryDir mappe;
  const QString fil = mappe.filePath(QStringLiteral("basis.png"));
  if (!mappe.isValid() || !billede.save(fil, "PNG")) return false;
  if (!print::dialogs::PrinterKlar(this)) return false;
  print::TKWPrinter& printer = print::KWPrinter();
  // The file of the last print is replaced only with the user's leave.
  if (!printer.MayWriteOutputFile()) return false;
  try {
    printer.Title = "Basisoplysninger";
    printer.BeginDoc();
    // The image as large as the page allows, its proportions kept.
    const double bredde = printer.GetPageWidth();
    const double hoejde = printer.GetPageHeight();
    // The smaller ratio makes both sides fit. An image of 800 by 600 on a page of 2000 by 3000
    // gives 2.5 and 5, so it is drawn at 2000 by 1500.
    const double skala = std::min(bredde / billede.width(), hoejde / billede.height());
    const auto b = static_cast<std::int32_t>(billede.width() * skala);
    const auto h = static_cast<std::int32_t>(billede.height() * skala);
    printer.GetCanvas().StretchPicture({0, 0, b, h}, fil.toStdString());
    printer.EndDoc();
  } catch (const std::exception& e) {
    // The exception may come from BeginDoc before a job is open, so the abort depends on
    // Printing().
    if (printer.Printing()) printer.Abort();
    platform::userInteraction().showMessage(platform::MessageKind::Error, "", e.what());
    return false;
  }
  return true;
}

}  // namespace quarel::business
