#include "ui/qt/person_valg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/core/dialog_texts.h"
#include "ui/qt/qt_text.h"

namespace quarel::ui {

TfPerson::TfPerson(QWidget* parent)
    : TfQDBaseDialog(QStringLiteral("fPerson"), parent,
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  SetCentred(true);
  setWindowTitle(QStringLiteral("Vælg person"));
  auto* group = new QGroupBox(QStringLiteral(" Vælg person "), this);
  radPers1_ = new QRadioButton(Q(PersonCaption(1, "")), group);
  radPers1_->setObjectName(QStringLiteral("radPers1"));
  radPers2_ = new QRadioButton(Q(PersonCaption(2, "")), group);
  radPers2_->setObjectName(QStringLiteral("radPers2"));
  radPers1_->setChecked(true);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(radPers1_);
  groupLayout->addWidget(radPers2_);

  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("KWBmpBtn1"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("&Annuller"), this);
  cancel->setObjectName(QStringLiteral("KWBmpBtn2"));
  helpBtn_ = new QPushButton(QStringLiteral("&Hjælp"), this);
  helpBtn_->setObjectName(QStringLiteral("HelpBtn"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(helpBtn_, &QPushButton::clicked, this,
          [this] { platform::userInteraction().showHelp(HelpContext); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(helpBtn_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

int TfPerson::ChosenPerson() const { return radPers1_->isChecked() ? 1 : 2; }

void TPersonValg::SetTexts(const QString& person1, const QString& person2) {
  text1_ = person1;
  text2_ = person2;
}

platform::Answer TPersonValg::Execute() {
  if (form_ != nullptr) return platform::Answer::Cancel;
  TfPerson form(owner_);
  form_ = &form;
  person_ = 0;
  form.radPers1()->setText(Q(PersonCaption(1, S(text1_))));
  form.radPers2()->setText(Q(PersonCaption(2, S(text2_))));
  form.HelpBtn()->setVisible(HelpButton);
  form.HelpContext = HelpContext;
  form.setWindowTitle(Title);
  const int result = form.exec();
  person_ = form.ChosenPerson();
  form_ = nullptr;
  return result == QDialog::Accepted ? platform::Answer::Ok : platform::Answer::Cancel;
}

}  // namespace quarel::ui
