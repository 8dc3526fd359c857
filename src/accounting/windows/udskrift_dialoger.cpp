/*
 * Fills two modal print settings dialogs from their models and writes the fields back when they
 * are saved. Widget number i is entry i in the model, so the widget containers must keep the
 * model's order. Tfmargins loads and saves in its overrides InitDialog and GemDialog, while
 * TfFontPrn loads in its constructor and saves in done().
 */
#include "accounting/windows/udskrift_dialoger.h"

#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarel::accounting::windows {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Tfmargins::Tfmargins(TSettingContainer& c, bool medAfstand, QWidget* parent)
    : ui::TfKWDlg(QStringLiteral("Tfmargins"), parent), model_(c) {
  setWindowTitle(QStringLiteral("Udskriftsmargin"));
  setProperty("helpContext", 4422);
  auto* lag = new QVBoxLayout(Indhold());
  auto* form = new QGridLayout();
  lag->addLayout(form);
  const char* navne[] = {"eLeft", "eRight", "eTop", "eBottom", "eHeader", "eFooter"};
  const char* tekster[] = {"Venstre :", "Højre :", "Top :", "Bund :", "Toptekst :", "Bundtekst :"};
  afstand_ = new QGroupBox(QStringLiteral("Afstand fra kanten"), Indhold());
  afstand_->setObjectName(QStringLiteral("grpFromEdge"));
  auto* afstandLag = new QGridLayout(afstand_);
  for (std::size_t i = 0; i < felter_.size(); ++i) {
    QWidget* ejer = i < 4 ? Indhold() : static_cast<QWidget*>(afstand_);
    QGridLayout* g = i < 4 ? form : afstandLag;
    // Fields 0 to 3 take rows 0 to 3 of the upper grid; 4 and 5 start again in the group, so
    // eFooter (5) is on row 1.
    const int raekke = static_cast<int>(i < 4 ? i : i - 4);
    auto* felt = new QLineEdit(ejer);
    felt->setObjectName(QString::fromLatin1(navne[i]));
    felt->setAlignment(Qt::AlignRight);
    felt->setMaximumWidth(70);
    g->addWidget(new QLabel(QString::fromUtf8(tekster[i]), ejer), raekke, 0);
    g->addWidget(felt, raekke, 1);
    g->addWidget(new QLabel(QStringLiteral("mm"), ejer), raekke, 2);
    felter_[i] = felt;
  }
  lag->addWidget(afstand_);
  // The distances are used by the RTF output to Word only.
  afstand_->setVisible(medAfstand);
}

void Tfmargins::InitDialog() {
  model_.InitDialog();
  for (std::size_t i = 0; i < felter_.size(); ++i) felter_[i]->setText(Q(model_.Tekster[i]));
}

// Reads all six fields, the hidden distances too: InitDialog has filled them, so they go back with
// the values they came with.
void Tfmargins::LaesFelter() {
  for (std::size_t i = 0; i < felter_.size(); ++i) model_.Tekster[i] = felter_[i]->text().toStdString();
}

bool Tfmargins::ErAendret() {
  LaesFelter();
  return model_.DialogAendret();
}

void Tfmargins::GemDialog() {
  LaesFelter();
  model_.GemDialog();
}

TfFontPrn::TfFontPrn(TSettingContainer& c, QWidget* parent)
    : ui::TfKWDlg(QStringLiteral("TfFontPrn"), parent), model_(c) {
  setWindowTitle(QStringLiteral("Skrifttype"));
  setProperty("helpContext", 4420);
  // FormCreate comes first: the fields below are filled from the model's Navne, Stoerrelser and
  // Typo.
  model_.FormCreate();
  auto* g = new QGridLayout(Indhold());
  g->addWidget(new QLabel(QStringLiteral("Font"), Indhold()), 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Størrelse"), Indhold()), 0, 2);
  int raekke = 1;
  for (std::size_t r = 0; r < FontRaekker().size(); ++r, ++raekke) {
    const TFontRaekke& f = FontRaekker()[r];
    auto* navn = new QLineEdit(Q(model_.Navne[r]), Indhold());
    navn->setObjectName(QString::fromLatin1(f.NavnFelt));
    auto* str = new QLineEdit(Q(model_.Stoerrelser[r]), Indhold());
    str->setObjectName(QString::fromLatin1(f.StrFelt));
    str->setMaximumWidth(50);
    auto* knap = new QPushButton(QStringLiteral("Gennemse"), Indhold());
    knap->setObjectName(QStringLiteral("BrowseBtn%1").arg(r + 1));
    connect(knap, &QPushButton::clicked, this, [this, r] { Gennemse(r); });
    g->addWidget(new QLabel(QString::fromUtf8(f.Tekst), Indhold()), raekke, 0);
    g->addWidget(navn, raekke, 1);
    g->addWidget(str, raekke, 2);
    g->addWidget(knap, raekke, 3);
    navne_.push_back(navn);
    stoerrelser_.push_back(str);
  }
  for (std::size_t i = 0; i < TypoValg().size(); ++i, ++raekke) {
    const TTypoValg& v = TypoValg()[i];
    if (v.Overskrift != nullptr) {
      // A heading takes a row of its own: at raekke 5 the heading gets row 5 and the combo row 6,
      // and the next choice starts at 7.
      g->addWidget(new QLabel(QString::fromUtf8(v.Overskrift), Indhold()), raekke++, 0, 1, 3);
    }
    auto* kombi = new QComboBox(Indhold());
    kombi->setObjectName(QString::fromLatin1(v.Kombi));
    for (const char* t : v.Tekster) kombi->addItem(QString::fromUtf8(t));
    // findText gives -1 for a text that is not among the choices, and the combo then shows none.
    kombi->setCurrentIndex(kombi->findText(Q(model_.Typo[i])));
    g->addWidget(new QLabel(QString::fromUtf8(v.Tekst), Indhold()), raekke, 0);
    g->addWidget(kombi, raekke, 1, 1, 2);
    kombier_.push_back(kombi);
  }
}

void TfFontPrn::Gennemse(std::size_t r) {
  // The typed size goes to the model first, so that the font chooser opens with it. On cancel the
  // fields are left as they were; the model's size is saved only through Gem in done().
  model_.Stoerrelser[r] = stoerrelser_[r]->text().toStdString();
  bool ok = false;
  const QFont valgt = QFontDialog::getFont(&ok, QFont(navne_[r]->text(), model_.Stoerrelse(r)), this);
  if (!ok) return;
  navne_[r]->setText(valgt.family());
  stoerrelser_[r]->setText(QString::number(valgt.pointSize()));
}

// The fields are copied and saved only for an accepted dialog whose OK() also holds after the
// base's done(). The widgets can still be read then, as they live until the dialog is destroyed.
void TfFontPrn::done(int r) {
  ui::TfKWDlg::done(r);
  if (r != QDialog::Accepted || !OK()) return;
  for (std::size_t i = 0; i < navne_.size(); ++i) {
    model_.Navne[i] = navne_[i]->text().toStdString();
    model_.Stoerrelser[i] = stoerrelser_[i]->text().toStdString();
  }
  for (std::size_t i = 0; i < kombier_.size(); ++i) model_.Typo[i] = kombier_[i]->currentText().toStdString();
  model_.Gem();
}

}  // namespace quarel::accounting::windows
