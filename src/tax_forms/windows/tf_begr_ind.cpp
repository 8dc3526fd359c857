/*
 * Builds the window for limited tax liability and runs its second page. OpretBegrInd makes one
 * BegrOplysninger, shares it between the window's definition and BegrSide2, and adds the note and
 * the button that leads on. BegrSide2 builds the controls, and Vis copies the shared values into
 * them at the start and again when OnHentet is called. In the other direction an edit is written
 * to the shared values first, then marked as a change, and stored once the entry is finished.
 */
#include "tax_forms/windows/tf_begr_ind.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>
#include <memory>

#include "tax_forms/input/layout_vaerdi.h"
#include "tax_forms/liability/begraenset.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_forms {

using ui::Q;

namespace {

constexpr int kMaksTegn = 4;
constexpr int kTlfTegn = 8;
constexpr int kTekstTegn = 255;
// The help contexts of the representative's name, address lines and telephone.
constexpr std::array<int, 4> kReprHjaelp = {2111, 2112, 2112, 2113};

// The second page's controls over the window's BegrOplysninger.
class BegrSide2 : public QObject {
 public:
  BegrSide2(TfInputVindue& w, std::shared_ptr<BegrOplysninger> o, QWidget& side)
      : QObject(&side), w_(w), o_(std::move(o)) {
    auto* lag = new QVBoxLayout(&side);
    lag->addWidget(ByggSkat(side));
    lag->addWidget(ByggAegte(side));
    lag->addWidget(ByggRepr(side));
    lag->addStretch(1);
    // The three builders must have run by now, since Vis uses the control pointers they put in the
    // arrays. The first Vis is called directly, so the page shows its values without waiting for
    // OnHentet.
    o_->OnHentet = [this] { Vis(); };
    Vis();
  }

 private:
  QGroupBox* ByggSkat(QWidget& side) {
    auto* gb = new QGroupBox(QStringLiteral(" Bopæl og maksimal dansk beskatning af udbytter "), &side);
    gb->setObjectName(QStringLiteral("gbSkat"));
    auto* g = new QGridLayout(gb);
    g->addWidget(new QLabel(QStringLiteral("Bopæl"), gb), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Maksimal dansk beskatning"), gb), 0, 2);
    QStringList lande;
    // The order of the names matters: the combo's index is handed to VaelgLand as the country, and
    // Vis sets it from LandIndeks.
    for (const std::string& navn : BegrOplysninger::LandeNavne()) lande << Q(navn);
    for (int p = 1; p <= 2; ++p) {
      auto* bopael = new QComboBox(gb);
      bopael->setObjectName(QString::fromUtf8(p == 1 ? kBopael1 : kBopael2));
      bopael->addItems(lande);
      bopael->setMaxVisibleItems(20);
      bopael->setMinimumContentsLength(25);
      auto* maks = new QLineEdit(gb);
      maks->setObjectName(p == 1 ? QStringLiteral("edOverUdbyt1") : QStringLiteral("edOverUdbyt2"));
      maks->setAlignment(Qt::AlignRight);
      // At most four characters typed, digits with one decimal after a comma; "100,0" may still be shown.
      const QRegularExpression maksMoenster(QStringLiteral("^(?=.{0,%1}$)\\d*(,\\d?)?$").arg(kMaksTegn));
      // The lookahead limits the whole text to four characters, and the rest allows digits, one
      // comma and one digit after it. So "27,5" and "100," can be typed, "1,55" fails on its
      // second decimal, and the last key of "100,0" is refused as the fifth character.
      maks->setValidator(new QRegularExpressionValidator(maksMoenster, maks));
      maks->setMaximumWidth(maks->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
      auto* navn = new QLabel(QStringLiteral("Person %1").arg(p), gb);
      g->addWidget(navn, p, 0);
      g->addWidget(bopael, p, 1);
      g->addWidget(maks, p, 2, Qt::AlignLeft);
      TfInputVindue::SaetHjaelp(*bopael, 2106);
      TfInputVindue::SaetHjaelp(*maks, 2107);
      // The arrays count from 0 and the persons from 1; I(p) converts, so person 2 is stored at
      // index 1.
      bopael_[I(p)] = bopael;
      maks_[I(p)] = maks;
      // Only a change of country sets the dividend field up again: a rate typed for country 8 or 14 stays
      // when the same country is chosen once more.
      connect(bopael, &QComboBox::currentIndexChanged, this, [this, p](int indeks) {
        // A combo box reports index -1 when nothing is selected, and that is no country to pass
        // on.
        if (indeks < 0) return;
        // VaelgLand changes the values first, so that both the marking and the storing below work
        // on the new country.
        o_->VaelgLand(p, indeks);
        Aendret();
        Gem();
      });
      // textEdited comes only from the user's typing, not from setText, so Vis can fill the box
      // without marking a change. The value is kept at each key, while storing waits for
      // editingFinished, which comes on Enter or when the box loses the focus.
      connect(maks, &QLineEdit::textEdited, this, [this, p](const QString& t) {
        o_->P(p).Maks = t.toStdString();
        Aendret();
      });
      connect(maks, &QLineEdit::editingFinished, this, [this] { Gem(); });
    }
    g->setColumnStretch(3, 1);
    return gb;
  }

  QGroupBox* ByggAegte(QWidget& side) {
    auto* gb = new QGroupBox(QStringLiteral(" Ægteskabelig status "), &side);
    gb->setObjectName(QStringLiteral("gbAegte"));
    auto* g = new QGridLayout(gb);
    const std::array<QString, 2> navne = {QString::fromUtf8(kSammeBo), QStringLiteral("comSkplDk1")};
    const std::array<QString, 2> tekster = {QStringLiteral("Har ægtefællerne samme bopæl (hvis gift)"),
                                            QStringLiteral("Er begge ægtefæller skattepligtige til den\n"
                                                           "danske stat (hvis gift)")};
    for (std::size_t i = 0; i < 2; ++i) {
      auto* valg = new QComboBox(gb);
      valg->setObjectName(navne[i]);
      TfInputVindue::SaetHjaelp(*valg, i == 0 ? 2109 : 2110);
      valg->addItems({QStringLiteral("Nej"), QStringLiteral("Ja")});
      auto* tekst = new QLabel(tekster[i], gb);
      tekst->setBuddy(valg);
      g->addWidget(tekst, static_cast<int>(i), 0);
      g->addWidget(valg, static_cast<int>(i), 1);
      jaNej_[i] = valg;
      // The index follows the order the items were added in: 0 is "Nej" and 1 is "Ja", so the
      // comparison with 1 gives the truth value. Box 0 sets SammeBopael and box 1
      // BeggeSkattepligtige, the same pairing Vis uses when it reads them back.
      connect(valg, &QComboBox::activated, this, [this, i](int indeks) {
        (i == 0 ? o_->SammeBopael : o_->BeggeSkattepligtige) = indeks == 1;
        Aendret();
        Gem();
      });
    }
    g->setColumnStretch(2, 1);
    return gb;
  }

  QGroupBox* ByggRepr(QWidget& side) {
    auto* gb = new QGroupBox(QStringLiteral(" Repræsentant i Danmark "), &side);
    gb->setObjectName(QStringLiteral("gbRepr"));
    auto* g = new QGridLayout(gb);
    const std::array<QString, 4> navne = {QStringLiteral("edNavn"), QStringLiteral("edAdr1"), QStringLiteral("edAdr2"),
                                          QStringLiteral("edTlf")};
    const std::array<QString, 4> tekster = {QStringLiteral("Navn"), QStringLiteral("Adresse"), QString(),
                                            QStringLiteral("Tlf")};
    for (std::size_t i = 0; i < 4; ++i) {
      auto* e = new QLineEdit(gb);
      e->setObjectName(navne[i]);
      TfInputVindue::SaetHjaelp(*e, kReprHjaelp[i]);
      // Index 3 is the telephone: digits only, at most eight, in a narrow box. The three others
      // are free text of up to 255 characters.
      if (i == 3) {
        e->setMaxLength(kTlfTegn);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*$")), e));
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000000000000")) + 12);
      } else {
        e->setMaxLength(kTekstTegn);
      }
      // The second address line has an empty text and gets no label, so it stands as a
      // continuation of the line above.
      if (!tekster[i].isEmpty()) {
        auto* tekst = new QLabel(tekster[i], gb);
        tekst->setBuddy(e);
        g->addWidget(tekst, static_cast<int>(i), 0);
      }
      g->addWidget(e, static_cast<int>(i), 1, i == 3 ? Qt::AlignLeft : Qt::Alignment());
      repr_[i] = e;
      connect(e, &QLineEdit::textEdited, this, [this, i](const QString& t) {
        // The box's index is also the index in Repraesentant: name, two address lines and
        // telephone. Reordering the names here would move the stored texts.
        o_->Repraesentant[i] = t.toStdString();
        Aendret();
      });
      connect(e, &QLineEdit::editingFinished, this, [this] { Gem(); });
    }
    return gb;
  }

  // The controls show the page's values; person 2's only take entries when the customer has one.
  void Vis() {
    for (int p = 1; p <= 2; ++p) {
      // Without the blockers setCurrentIndex would emit currentIndexChanged, and merely showing a
      // country would run VaelgLand, set up the dividend field again and store the result.
      const QSignalBlocker a(bopael_[I(p)]), b(maks_[I(p)]);
      bopael_[I(p)]->setCurrentIndex(o_->LandIndeks(p));
      const QString maks = Q(o_->P(p).Maks);
      // setText moves the cursor to the end and drops the undo history, so a box that already
      // shows the value is left alone.
      if (maks_[I(p)]->text() != maks) maks_[I(p)]->setText(maks);
      const bool person = p == 1 || o_->Person2;
      bopael_[I(p)]->setEnabled(person);
      // The rate takes entries only when the person exists and MaksAaben allows it for that
      // person, so it can be closed while the residence beside it is open.
      maks_[I(p)]->setEnabled(person && o_->MaksAaben(p));
    }
    for (std::size_t i = 0; i < 2; ++i) {
      const QSignalBlocker b(jaNej_[i]);
      jaNej_[i]->setCurrentIndex((i == 0 ? o_->SammeBopael : o_->BeggeSkattepligtige) ? 1 : 0);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      const QSignalBlocker b(repr_[i]);
      const QString t = Q(o_->Repraesentant[i]);
      if (repr_[i]->text() != t) repr_[i]->setText(t);
    }
  }

  void Aendret() { MarkerBegrAendring(w_.Input(), *o_); }
  void Gem() { GemBegrOplysninger(w_.Input(), *o_); }

  static std::size_t I(int p) { return static_cast<std::size_t>(p - 1); }

  TfInputVindue& w_;
  std::shared_ptr<BegrOplysninger> o_;
  std::array<QComboBox*, 2> bopael_{};
  std::array<QLineEdit*, 2> maks_{};
  std::array<QComboBox*, 2> jaNej_{};
  std::array<QLineEdit*, 4> repr_{};
};

}  // namespace

TfInputVindue* OpretBegrInd(tax_calc::Beregning& b, VindueMiljoe miljoe,
                            std::function<customer_data::TSReprObj*()> repraesentant, ui::TfKWSDI* main) {
  // Shared ownership, because both the window's definition and the second page work on this one
  // object.
  auto o = std::make_shared<BegrOplysninger>();
  o->ReprObj = std::move(repraesentant);
  TfInputVindue* w =
      TfInputVindue::Opret(QStringLiteral("TfBegrInd"), BegrIndDefinition(o), b, std::move(miljoe), BeregnLayout(b), main);
  if (w == nullptr) return nullptr;
  QLabel* note = w->TilfoejNote(0, QString::fromUtf8(kBegrNote));
  note->setObjectName(QStringLiteral("Label17"));
  // The pointer is not kept: the page widget is the QObject parent and deletes the object along
  // with itself.
  new BegrSide2(*w, o, *w->EgenSide(1));
  QPushButton* naeste = w->TilfoejKnap(QStringLiteral("&Næste"));
  naeste->setObjectName(QStringLiteral("NextBtn"));
  // OnVidere is looked up at the click, not here, so it can be set after the window has been
  // returned; while it is empty the button does nothing.
  QObject::connect(naeste, &QPushButton::clicked, w, [w] {
    if (w->OnVidere) w->OnVidere(w->Input().AktivKolonne());
  });
  return w;
}

}  // namespace quarel::tax_forms
