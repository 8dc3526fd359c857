#include "ui/qt/kw_dialogs.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "platform/application.h"
#include "ui/qt/kw_buttons.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/qt_user_interaction.h"
#include "ui/qt/text_printing.h"

namespace quarel::ui {

TfKWDlg::TfKWDlg(const QString& name, QWidget* parent) : TfQDBaseDialog(name, parent) {
  SetCentred(true);
  auto* lag = new QVBoxLayout(this);
  lag->setContentsMargins(0, 0, 0, 0);
  indhold_ = new QWidget(this);
  lag->addWidget(indhold_, 1);
  pnBottom_ = new QFrame(this);
  pnBottom_->setObjectName(QStringLiteral("pnBottom"));
  pnBottom_->setFrameShape(QFrame::Panel);
  pnBottom_->setFrameShadow(QFrame::Sunken);
  pnBottom_->setFixedHeight(33);
  auto* knapper = new QHBoxLayout(pnBottom_);
  knapper->setContentsMargins(7, 3, 7, 3);
  knapper->setSpacing(5);
  ok_ = new TKWBtn(QStringLiteral("OK"), pnBottom_);
  ok_->setObjectName(QStringLiteral("bnxOK"));
  ok_->setDefault(true);
  cancel_ = new TKWBtn(QStringLiteral("Annuller"), pnBottom_);
  cancel_->setObjectName(QStringLiteral("bnxCancel"));
  help_ = new TKWHelpBtn(pnBottom_);
  knapper->addWidget(ok_);
  knapper->addWidget(cancel_);
  knapper->addWidget(help_);
  knapper->addStretch(1);
  lag->addWidget(pnBottom_);
  connect(ok_, &QPushButton::clicked, this, [this] {
    OKKlik();
    accept();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
}

void TfKWDlg::showEvent(QShowEvent* event) {
  TfQDBaseDialog::showEvent(event);
  if (!resizable_ && minimumSize() != maximumSize()) setFixedSize(size());
  FormShow();
}

void TfKWDlg::done(int r) {
  // Every way out (OK, Cancel, Escape) passes the close check once.
  if (!lukker_ && !MaaLukke()) return;
  lukker_ = true;
  TfQDBaseDialog::done(r);
  lukker_ = false;
}

void TfKWDlg::closeEvent(QCloseEvent* event) {
  if (!MaaLukke()) {
    event->ignore();
    return;
  }
  lukker_ = true;
  TfQDBaseDialog::closeEvent(event);
  lukker_ = false;
}

namespace {

// A line edit as the dialog's controller sees it. A refused field shows in the
// error colours until it is edited again.
class LineEntryField : public OvcEntryField {
 public:
  LineEntryField(QLineEdit& field, const TfOvcDlg::EntryCheck* check) : field_(field), check_(check) {}

  bool Modified() const override { return field_.isModified(); }
  std::string Error() const override {
    if (!field_.hasAcceptableInput()) return "Feltet indeholder ikke en gyldig værdi.";
    return check_ != nullptr ? (*check_)(field_.text()) : std::string();
  }
  void TakeFocus() override {
    QPalette p = field_.palette();
    p.setColor(QPalette::Text, ToQColor(text_, p));
    p.setColor(QPalette::Base, ToQColor(back_, p));
    field_.setPalette(p);
    if (!field_.property("ovcRecolours").toBool()) {
      field_.setProperty("ovcRecolours", true);
      QLineEdit* f = &field_;
      QObject::connect(f, &QLineEdit::textEdited, f, [f] { f->setPalette(QPalette()); });
    }
    field_.setFocus(Qt::OtherFocusReason);
    field_.selectAll();
  }
  void SetErrorColors(TColor text, TColor back) override {
    text_ = text;
    back_ = back;
  }

 private:
  QLineEdit& field_;
  const TfOvcDlg::EntryCheck* check_;
  TColor text_ = clWindowText;
  TColor back_ = clWindow;
};

}  // namespace

struct TfOvcDlg::Fields {
  std::vector<std::unique_ptr<LineEntryField>> owned;
  std::vector<OvcEntryField*> list;
};

TfOvcDlg::TfOvcDlg(const QString& name, QWidget* parent)
    : TfKWDlg(name, parent), TfOvcSize(1900, clWindowText, clWindow) {}

TfOvcDlg::Fields TfOvcDlg::Wrap() const {
  Fields f;
  for (QLineEdit* e : EntryFields()) {
    const EntryCheck* check = nullptr;
    for (const auto& [field, c] : checks_)
      if (field == e && c) check = &c;
    f.owned.push_back(std::make_unique<LineEntryField>(*e, check));
    f.owned.back()->SetErrorColors(ErrorTextColor, ErrorBackColor);
    f.list.push_back(f.owned.back().get());
  }
  return f;
}

std::vector<QLineEdit*> TfOvcDlg::EntryFields() const {
  std::vector<QLineEdit*> fields;
  for (QLineEdit* e : Indhold()->findChildren<QLineEdit*>()) {
    bool inner = false;
    for (QWidget* w = e->parentWidget(); w != nullptr && w != Indhold() && !inner; w = w->parentWidget())
      inner = qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w);
    if (!inner) fields.push_back(e);
  }
  return fields;
}

void TfOvcDlg::SetEntryCheck(QLineEdit* field, EntryCheck check) {
  for (auto& [f, c] : checks_)
    if (f == field) {
      c = std::move(check);
      return;
    }
  checks_.emplace_back(field, std::move(check));
}

void TfOvcDlg::SetErrorColors(TColor text, TColor back) {
  ErrorTextColor = text;
  ErrorBackColor = back;
}

bool TfOvcDlg::ErAendret() { return AnyFieldModified(Wrap().list); }

bool TfOvcDlg::ErGyldig() { return ValidateFields(Wrap().list); }

platform::Answer KwMessageDlg(const std::string& tekst, KwDlgType type, unsigned knapper) {
  static constexpr const char* kTitler[] = {"Advarsel", "Fejl", "Information", "Bekræft"};
  const std::string titel = type == KwDlgType::Egen ? platform::applicationTitle() : kTitler[static_cast<int>(type)];
  const platform::MessageKind art = type == KwDlgType::Advarsel ? platform::MessageKind::Warning
                                    : type == KwDlgType::Fejl   ? platform::MessageKind::Error
                                                                : platform::MessageKind::Information;
  const platform::Answer standard = (knapper & platform::Ok) != 0    ? platform::Answer::Ok
                                    : (knapper & platform::Yes) != 0 ? platform::Answer::Yes
                                                                     : platform::Answer::Cancel;
  return QtUserInteraction::AskBox(art, titel, tekst, knapper, standard, "&Ja", "&Nej");
}

namespace {

// Only the keys that scroll reach the memo; the text cannot be changed.
class LaastMemo : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    switch (e->key()) {
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Up:
      case Qt::Key_Down: QPlainTextEdit::keyPressEvent(e); return;
      default: e->accept();
    }
  }
};

}  // namespace

bool TMsgDlg::Execute(QWidget* parent) {
  TfQDBaseDialog dlg(QStringLiteral("TfMsgDlg"), parent);
  dlg.setWindowTitle(QString::fromStdString(Titel));
  dlg.resize(Width, Height);
  auto* lag = new QVBoxLayout(&dlg);
  lag->setContentsMargins(0, 0, 0, 0);
  auto* memo = new LaastMemo(&dlg);
  memo->setObjectName(QStringLiteral("Memo"));
  memo->setReadOnly(true);
  memo->setEnabled(Enabled);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont courier(QStringLiteral("Courier"));
  courier.setStyleHint(QFont::TypeWriter);
  courier.setPointSize(8);
  memo->setFont(courier);
  QString tekst;
  for (std::size_t i = 0; i < Txt.size(); ++i)
    tekst += (i > 0 ? QStringLiteral("\n") : QString()) + QString::fromStdString(Txt[i]);
  memo->setPlainText(tekst);
  lag->addWidget(memo, 1);
  auto* panel = new QFrame(&dlg);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setFixedHeight(33);
  auto* knapper = new QHBoxLayout(panel);
  knapper->setContentsMargins(3, 3, 3, 3);
  auto* ok = new TKWBtn(QStringLiteral("OK"), panel);
  ok->setObjectName(QStringLiteral("Button1"));
  ok->setDefault(true);
  auto* print = new TKWBtn(QStringLiteral("&Print..."), panel);
  print->setObjectName(QStringLiteral("PrintButton"));
  print->setVisible(PrintBtn);
  knapper->addWidget(ok);
  knapper->addWidget(print);
  knapper->addStretch(1);
  lag->addWidget(panel);
  constexpr int kPrint = 6;
  QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
  QObject::connect(print, &QPushButton::clicked, &dlg, [&] {
    if (UseDefaultPrintFunction) PrintPlainText(&dlg, print, tekst, 10);
    dlg.done(kPrint);
  });
  if (VedVisning) QTimer::singleShot(0, &dlg, [&] { VedVisning(dlg); });
  int r = 0;
  {
    const PilUnderBoks pil;
    r = dlg.exec();
  }
  if (r != QDialog::Accepted && r != kPrint) return false;
  PrintChosen = r == kPrint;
  return true;
}

}  // namespace quarel::ui
