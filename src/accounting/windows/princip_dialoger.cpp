/*
 * Builds a dialog of combo boxes, with percentage fields if asked for, from a table of choices,
 * and moves the values between the controls and a model held in the dialog. The constructor
 * creates the controls in table order and keeps them in two vectors, whose indexes match the
 * model's Positioner and Procenter. InitDialog fills the controls from the model; on an accepted
 * close, done checks the percentage fields and then calls GemDialog, which reads the combo boxes
 * back and hands over to the model. The two classes at the end supply the name, title, help number
 * and table.
 */
#include "accounting/windows/princip_dialoger.h"

#include <QAbstractItemView>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QStyle>

#include "base/numbers.h"
#include "ui/qt/hvad_er_det.h"
#include "ui/qt/tegnsaet_vagt.h"

namespace quarel::accounting::windows {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The help contexts of the group boxes that have one.
int GruppeHjaelp(const std::string& gruppe) {
  // The names are compared whole, with their leading and trailing spaces, so a title changed in
  // the table but not here falls through to 0.
  if (gruppe == " Prioritetsgæld " || gruppe == " Aktier " || gruppe == " Obligationer " || gruppe == " Pantebreve " ||
      gruppe == " Investeringsbeviser ")
    return 8500;
  if (gruppe == " Virksomheder " || gruppe == " Anparter ") return 8600;
  if (gruppe == " Ejendomme ") return 8420;
  return 0;
}

}  // namespace

// The width is measured anew at each focus, so items added since the last time count. Room for a
// scroll bar is added only when the list has more items than it shows at once: with Qt's default
// of 10 visible items, 11 items get it and 10 do not.
void TQDComboBox::focusInEvent(QFocusEvent* event) {
  const int tillaeg = count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
  std::vector<int> bredder;
  for (int i = 0; i < count(); ++i) bredder.push_back(fontMetrics().horizontalAdvance(itemText(i)));
  view()->setMinimumWidth(DropDownBredde(width(), bredder, tillaeg));
  QComboBox::focusInEvent(event);
}

TfPrincipDialog::TfPrincipDialog(const QString& navn, const QString& titel, int hjaelp, TPRSettingContainer& container,
                                 std::span<const PrincipValg> valg, bool medProcenter, QWidget* parent)
    : ui::TfKWDlg(navn, parent), model_(container, valg, medProcenter) {
  setWindowTitle(titel);
  setProperty("helpContext", hjaelp);
  std::vector<QGroupBox*> bokse;
  QGroupBox* boks = nullptr;
  QFormLayout* form = nullptr;
  std::string gruppe;
  const auto nyGruppe = [&](const std::string& navnet) {
    gruppe = navnet;
    boks = new QGroupBox(Q(navnet), Indhold());
    boks->setProperty(ui::kHjaelpTag, GruppeHjaelp(navnet));
    form = new QFormLayout(boks);
    bokse.push_back(boks);
  };
  for (const PrincipValg& v : valg) {
    // A box begins wherever the group name differs from the current one, so the rows of a group
    // must stand together in the table; a name that returns later gets a second box.
    if (boks == nullptr || gruppe != v.Gruppe) nyGruppe(v.Gruppe);
    QComboBox* kombi = std::string(v.Kontrol) == "UdsVurd" ? new TQDComboBox(boks) : new QComboBox(boks);
    kombi->setObjectName(QString::fromLatin1(v.Kontrol));
    kombi->setProperty(ui::kHjaelpTag, v.Hjaelp);
    for (const std::string& punkt : v.Punkter) kombi->addItem(Q(punkt));
    form->addRow(Q(v.Etiket), kombi);
    kombier_.push_back(kombi);
    if (medProcenter && std::string(v.Kontrol) == "UdsVurd") {
      // The percentage box becomes the current group. A table row after UdsVurd therefore opens a
      // new box, even if it has the same group name as UdsVurd.
      nyGruppe(" Udskudt skat % ");
      for (int i = 0; i < static_cast<int>(StdVurdProcenter().size()); ++i) {
        const ProcentValg& p = StdVurdProcenter()[static_cast<std::size_t>(i)];
        auto* felt = new QLineEdit(boks);
        felt->setObjectName(QString::fromLatin1(p.Kontrol));
        felt->setProperty(ui::kHjaelpTag, p.Hjaelp);
        felt->setAlignment(Qt::AlignRight);
        felt->setMaximumWidth(80);
        ui::VogtFelt(*felt, &ProcentTastAfvisning);
        form->addRow(Q(p.Etiket), felt);
        // The index is captured by value because the loop variable is gone when the signal comes;
        // it picks both the field and the model's percentage.
        connect(felt, &QLineEdit::editingFinished, this, [this, i] { ProcentForladt(i); });
        procenter_.push_back(felt);
      }
    }
  }
  // The group boxes in two columns, the first half on the left, each column from the top.
  auto* gitter = new QGridLayout(Indhold());
  // Rounding up gives the left column the odd box: with 5 boxes venstre is 3, so boxes 0 to 2 go
  // to the left and boxes 3 and 4 to rows 0 and 1 on the right.
  const int venstre = static_cast<int>(bokse.size() + 1) / 2;
  for (int i = 0; i < static_cast<int>(bokse.size()); ++i)
    gitter->addWidget(bokse[static_cast<std::size_t>(i)], i < venstre ? i : i - venstre, i < venstre ? 0 : 1);
  // This row lies below both columns and takes the spare height, which keeps the boxes at the top.
  gitter->setRowStretch(venstre, 1);
  // A control answers with its own number, else with its group's.
  ui::InstallerHvadErDet(
      *this, [](const QWidget&) { return ui::HjaelpSvar::EgenEllerForaelder; }, QStringLiteral("Hvad er det?"));
}

// Answers nullptr for a name that no combo box carries, so the caller has to check.
QComboBox* TfPrincipDialog::Kombi(const char* kontrol) const {
  for (QComboBox* k : kombier_)
    if (k->objectName() == QString::fromLatin1(kontrol)) return k;
  return nullptr;
}

// The model loads first, since the loops read its positions and percentages. Without percentage
// fields the second loop does nothing.
void TfPrincipDialog::InitDialog() {
  model_.InitDialog();
  for (std::size_t i = 0; i < kombier_.size(); ++i) kombier_[i]->setCurrentIndex(model_.Positioner[i]);
  for (std::size_t i = 0; i < procenter_.size(); ++i) procenter_[i]->setText(Q(ProcentTekst(model_.Procenter[i])));
}

void TfPrincipDialog::GemDialog() {
  // Qt answers -1 when nothing is chosen; the model then gets position 0.
  for (std::size_t i = 0; i < kombier_.size(); ++i) model_.Positioner[i] = std::max(kombier_[i]->currentIndex(), 0);
  model_.GemDialog();
}

// Text that cannot be read as a number counts as 0.0. The field is rewritten from the model
// afterwards, so it shows what SkattePctExit left there and not what was typed.
void TfPrincipDialog::ProcentForladt(int i) {
  QLineEdit* felt = Procent(i);
  model_.Procenter[static_cast<std::size_t>(i)] =
      base::ReadNumber(felt->text().toStdString(), base::NumberSeparators{}).value_or(0.0);
  model_.SkattePctExit(i);
  felt->setText(Q(ProcentTekst(model_.Procenter[static_cast<std::size_t>(i)])));
}

void TfPrincipDialog::done(int r) {
  if (r == QDialog::Accepted && OK()) {
    // The field being edited is left first, so that its check runs.
    for (int i = 0; i < static_cast<int>(procenter_.size()); ++i) ProcentForladt(i);
    // Must follow the loop: GemDialog copies only the combo boxes, and the percentages reach the
    // model through ProcentForladt alone.
    GemDialog();
  }
  ui::TfKWDlg::done(r);
}

TfPrinStd::TfPrinStd(TPRSettingContainer& container, QWidget* parent)
    : TfPrincipDialog(QStringLiteral("TfPrinStd"), QStringLiteral("Inputprincip"), 8400, container, PrinStdValg(),
                      false, parent) {}

TfStdVurd::TfStdVurd(TPRSettingContainer& container, QWidget* parent)
    : TfPrincipDialog(QStringLiteral("TfStdVurd"), QStringLiteral("Vurderingsprincip"), 8410, container, StdVurdValg(),
                      true, parent) {}

}  // namespace quarel::accounting::windows
