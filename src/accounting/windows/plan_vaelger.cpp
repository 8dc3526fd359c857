#include "accounting/windows/plan_vaelger.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quarel::accounting::windows {

TfPlanVlg::TfPlanVlg(QWidget* parent) : ui::TfKWDlg(QStringLiteral("TfPlanVlg"), parent) {
  setWindowTitle(QStringLiteral("Vælg kundens arbejdsplan"));
  auto* boks = new QGroupBox(QStringLiteral(" Vælg kundens arbejdsplan "), Indhold());
  (new QVBoxLayout(Indhold()))->addWidget(boks);
  auto* lag = new QHBoxLayout(boks);
  lag->addWidget(new QLabel(QStringLiteral("Arbejdsplan"), boks));
  cbArbejdsplaner_ = new QComboBox(boks);
  cbArbejdsplaner_->setObjectName(QStringLiteral("cbArbejdsplaner"));
  cbArbejdsplaner_->setMinimumWidth(220);
  lag->addWidget(cbArbejdsplaner_, 1);
}

void TfPlanVlg::FyldArbejdsplanValg(const std::vector<std::string>& navne) {
  cbArbejdsplaner_->clear();
  for (const std::string& n : navne) cbArbejdsplaner_->addItem(QString::fromStdString(n));
}

void TfPlanVlg::VaelgArbejdsplan(const std::string& navn) {
  const int i = cbArbejdsplaner_->findText(QString::fromStdString(navn), Qt::MatchExactly);
  cbArbejdsplaner_->setCurrentIndex(i >= 0 ? i : (cbArbejdsplaner_->count() > 0 ? 0 : -1));
}

TPlanVaelger PlanVaelger(QWidget* ejer) {
  return [ejer](const std::vector<std::string>& navne, int forvalg) {
    TfPlanVlg dialog(ejer);
    dialog.FyldArbejdsplanValg(navne);
    if (forvalg >= 0 && forvalg < static_cast<int>(navne.size()))
      dialog.VaelgArbejdsplan(navne[static_cast<std::size_t>(forvalg)]);
    if (dialog.exec() != QDialog::Accepted) return -1;
    return dialog.cbArbejdsplaner()->currentIndex();
  };
}

}  // namespace quarel::accounting::windows
