#include "ui/qt/business_forms.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "base/exceptions.h"
#include "platform/user_interaction.h"
#include "ui/qt/qt_text.h"

namespace quarel::ui {

namespace {

const char* const kSkalOverrides = "Metoden må ikke kaldes direkte (skal overrides)";

// The models call the form's hooks (the form is complete before any of them is called).
template <class Base, class Form>
class FormHooks : public Base {
 public:
  explicit FormHooks(Form* form) : form_(form) {}
  void ObjToControls(TBusinessObj& o) override { form_->ObjToControls(o); }
  void ControlsToObj(TBusinessObj& o) override { form_->ControlsToObj(o); }
  bool IsModified() override { return form_->IsModified() || Base::IsModified(); }
  void FocusError(int index) override { form_->FocusError(index); }

 protected:
  Form* form_;
};

class ModalHooks : public FormHooks<ModalAncModel, TfBusinessAnc> {
 public:
  using FormHooks::FormHooks;
};

class DynamicHooks : public FormHooks<DynamicTabModel, TfDynamicTab> {
 public:
  using FormHooks::FormHooks;
  TBusinessObj* NewItem() override { return form_->NewItem(); }
  void DeleteItem(TBusinessObj*& item) override { form_->DeleteItem(item); }
  int ItemCount() override { return form_->ItemCount(); }
  TBusinessObj* GetItem(int index) override { return form_->GetItem(index); }
  std::string TabCaption(TBusinessObj& item, int index) override { return form_->TabCaption(item, index); }
  bool ElementKontrol() override { return form_->ElementKontrol(); }
};

}  // namespace

std::string GetVisualControlStr(const QWidget& control) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return S(edit->text());
  if (const auto* combo = qobject_cast<const QComboBox*>(&control)) return S(combo->currentText());
  if (const auto* check = qobject_cast<const QAbstractButton*>(&control); check != nullptr && check->isCheckable())
    return BoolTekst(check->isChecked());
  throw base::Exception(std::string("'") + control.metaObject()->className() +
                        "' is unsupported in 'GetVisualControlStr'");
}

// ---- TfBusinessAnc

TfBusinessAnc::TfBusinessAnc(const QString& name, QWidget* parent, std::unique_ptr<BusinessAncModel> model)
    : TfQDBaseDialog(name, parent), model_(std::move(model)) {}

TfBusinessAnc::~TfBusinessAnc() = default;

void TfBusinessAnc::EditObject(TBusinessObj& obj, std::uint8_t mode, int context) {
  model_->EditObject(obj, mode, context);
}

bool TfBusinessAnc::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) model_->Activated();
  return TfQDBaseDialog::event(event);
}

void TfBusinessAnc::showEvent(QShowEvent* event) {
  const BusinessAncModel& m = *model_;
  if (m.MinBredde > 0) setMinimumWidth(m.MinBredde);
  if (m.MinHoejde > 0) setMinimumHeight(m.MinHoejde);
  if (m.MaksBredde > 0) setMaximumWidth(m.MaksBredde);
  if (m.MaksHoejde > 0) setMaximumHeight(m.MaksHoejde);
  TfQDBaseDialog::showEvent(event);
}

// ---- TfModalAnc

TfModalAnc::TfModalAnc(const QString& name, QWidget* parent)
    : TfModalAnc(name, parent, std::make_unique<ModalHooks>(this)) {}

TfModalAnc::TfModalAnc(const QString& name, QWidget* parent, std::unique_ptr<ModalAncModel> model)
    : TfBusinessAnc(name, parent, std::move(model)) {
  Build();
}

void TfModalAnc::Build() {
  SetCentred(true);
  clientPanel_ = new QWidget(this);
  clientPanel_->setObjectName(QStringLiteral("ClientPanel"));
  bottomPanel_ = new QWidget(this);
  bottomPanel_->setObjectName(QStringLiteral("BottomPanel"));
  btnOK_ = new QPushButton(QStringLiteral("OK"), bottomPanel_);
  btnOK_->setObjectName(QStringLiteral("btnOK"));
  btnOK_->setDefault(true);
  btnCancel_ = new QPushButton(QStringLiteral("Annuller"), bottomPanel_);
  btnCancel_->setObjectName(QStringLiteral("btnCancel"));
  btnHelp_ = new QPushButton(QStringLiteral("&Hjælp"), bottomPanel_);
  btnHelp_->setObjectName(QStringLiteral("btnHelp"));
  auto* buttons = new QHBoxLayout(bottomPanel_);
  buttons->addStretch();
  buttons->addWidget(btnOK_);
  buttons->addWidget(btnCancel_);
  buttons->addWidget(btnHelp_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(clientPanel_, 1);
  layout->addWidget(bottomPanel_);
  connect(btnOK_, &QPushButton::clicked, this, [this] {
    Modal().OkClicked();
    done(QDialog::Accepted);
  });
  connect(btnCancel_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  connect(btnHelp_, &QPushButton::clicked, this, [this] { platform::userInteraction().showHelp(HelpContext); });
}

void TfModalAnc::showEvent(QShowEvent* event) {
  TfBusinessAnc::showEvent(event);
  Modal().FormShow();
  ArrangeTabOrder();
}

void TfModalAnc::ArrangeTabOrder() {
  // The descendant's fields first (they are made after the buttons), then the buttons as they stand.
  QList<QWidget*> order;
  const auto add = [this, &order](QWidget* w) {
    // A combo box's popup is a window of its own.
    if (w->window() != this) return;
    QWidget* parent = w->parentWidget();
    const bool inner = qobject_cast<QComboBox*>(parent) != nullptr || qobject_cast<QAbstractSpinBox*>(parent) != nullptr;
    if ((w->focusPolicy() & Qt::TabFocus) != 0 && !inner && w->focusProxy() == nullptr) order << w;
  };
  for (QWidget* w : clientPanel_->findChildren<QWidget*>()) add(w);
  const int fields = static_cast<int>(order.size());
  QLayout* buttons = bottomPanel_->layout();
  for (int i = 0; i < buttons->count(); ++i)
    if (QWidget* w = buttons->itemAt(i)->widget()) add(w);
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  QWidget* focused = focusWidget();
  if (fields > 0 && (focused == nullptr || focused->parentWidget() == bottomPanel_)) order.first()->setFocus();
}

void TfModalAnc::done(int result) {
  if (!Modal().CloseQuery()) return;
  TfBusinessAnc::done(result);
}

// ---- TfDynamicTab

TfDynamicTab::TfDynamicTab(const QString& name, QWidget* parent)
    : TfModalAnc(name, parent, std::make_unique<DynamicHooks>(this)) {
  itemPanel_ = new QWidget(ClientPanel());
  itemPanel_->setObjectName(QStringLiteral("ItemPanel"));
  tabBar_ = new QTabBar(ClientPanel());
  tabBar_->setObjectName(QStringLiteral("TabControl"));
  tabBar_->setShape(QTabBar::RoundedSouth);
  tabBar_->setMinimumWidth(20);
  auto* client = new QVBoxLayout(ClientPanel());
  client->setContentsMargins(0, 0, 0, 0);
  client->addWidget(itemPanel_, 1);
  client->addWidget(tabBar_);

  btnPrev_ = new QPushButton(QStringLiteral("&Forrige"), BottomPanel());
  btnPrev_->setObjectName(QStringLiteral("btnPrev"));
  btnNext_ = new QPushButton(QStringLiteral("&Næste"), BottomPanel());
  btnNext_->setObjectName(QStringLiteral("btnNext"));
  btnInsert_ = new QPushButton(QStringLiteral("&Indsæt"), BottomPanel());
  btnInsert_->setObjectName(QStringLiteral("btnInsert"));
  btnDelete_ = new QPushButton(QStringLiteral("&Slet"), BottomPanel());
  btnDelete_->setObjectName(QStringLiteral("btnDelete"));
  auto* buttons = static_cast<QHBoxLayout*>(BottomPanel()->layout());
  int at = 0;
  for (QPushButton* b : {btnPrev_, btnNext_, btnInsert_, btnDelete_}) buttons->insertWidget(at++, b);

  Tabs().OnChanged = [this] { Refresh(); };
  connect(tabBar_, &QTabBar::currentChanged, this, [this](int index) {
    if (refreshing_ || index == Tabs().Selected()) return;
    // The change stands only when the item left stores and checks out.
    if (!Tabs().SelectTab(index)) Refresh();
  });
  connect(btnPrev_, &QPushButton::clicked, this, [this] { Tabs().Prev(); });
  connect(btnNext_, &QPushButton::clicked, this, [this] { Tabs().Next(); });
  connect(btnInsert_, &QPushButton::clicked, this, [this] { Tabs().Insert(); });
  connect(btnDelete_, &QPushButton::clicked, this, [this] { Tabs().Delete(); });
}

void TfDynamicTab::Refresh() {
  refreshing_ = true;
  const DynamicTabModel& m = Tabs();
  while (tabBar_->count() > static_cast<int>(m.Tabs().size())) tabBar_->removeTab(tabBar_->count() - 1);
  for (std::size_t i = 0; i < m.Tabs().size(); ++i) {
    const int index = static_cast<int>(i);
    if (index < tabBar_->count())
      tabBar_->setTabText(index, Q(m.Tabs()[i]));
    else
      tabBar_->addTab(Q(m.Tabs()[i]));
  }
  if (m.Selected() >= 0) tabBar_->setCurrentIndex(m.Selected());
  btnPrev_->setEnabled(m.PrevEnabled());
  btnNext_->setEnabled(m.NextEnabled());
  btnDelete_->setEnabled(m.DeleteEnabled());
  ClientPanel()->setVisible(m.ClientVisible());
  refreshing_ = false;
}

void TfDynamicTab::ObjToControls(TBusinessObj&) { throw EfBusinessAnc(kSkalOverrides); }
void TfDynamicTab::ControlsToObj(TBusinessObj&) { throw EfBusinessAnc(kSkalOverrides); }
TBusinessObj* TfDynamicTab::NewItem() { throw EfBusinessAnc(kSkalOverrides); }
void TfDynamicTab::DeleteItem(TBusinessObj*&) { throw EfBusinessAnc(kSkalOverrides); }
int TfDynamicTab::ItemCount() { throw EfBusinessAnc(kSkalOverrides); }
TBusinessObj* TfDynamicTab::GetItem(int) { throw EfBusinessAnc(kSkalOverrides); }
std::string TfDynamicTab::TabCaption(TBusinessObj&, int index) { return std::to_string(index + 1); }
bool TfDynamicTab::ElementKontrol() { return true; }

}  // namespace quarel::ui
