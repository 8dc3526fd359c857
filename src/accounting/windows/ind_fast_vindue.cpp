#include "accounting/windows/ind_fast_vindue.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QVBoxLayout>

#include "accounting/shell/pr_settings.h"
#include "platform/user_interaction.h"
#include "ui/qt/calculator.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"

namespace quarel::accounting::windows {

using ui::Q;

TfIndFast::TfIndFast(TMainForm& main, const QString& navn, const forms::FastRaekkeTabel& tabel)
    : ui::TfKWSDICh(navn, &main), main_(main), tabel_(tabel), popup_(new QMenu(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  model_ = std::make_unique<forms::FastRaekkeModel>(main.Model(), tabel);
  model_->AutoEnter = PRModulFlag().AutoEnter;
  auto* indhold = new QWidget(this);
  auto* lag = new QVBoxLayout(indhold);
  lag->setContentsMargins(4, 4, 4, 4);
  view_ = new ui::GridView(model_->Input(), indhold);
  view_->setObjectName(QStringLiteral("InputTable1"));
  view_->horizontalHeader()->hide();
  view_->SetStretchColumn(0);
  view_->setToolTip(Q("<Pil ned> giver ny linie"));
  view_->installEventFilter(this);
  lag->addWidget(view_);
  setWidget(indhold);
  QAction* lommeregner = popup_->addAction(Q("&Lommeregner"));
  lommeregner->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
  lommeregner->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(lommeregner);
  connect(lommeregner, &QAction::triggered, this, [this] { main_.CalcDlg1().Execute(); });
  popup_->addSeparator();
  hvadErDet_ = popup_->addAction(Q("Hvad er det?"));
  connect(hvadErDet_, &QAction::triggered, this, [this] {
    if (hjaelpNummer_ != -1) platform::userInteraction().showHelp(hjaelpNummer_);
  });
  if (QMdiArea* omraade = main_.Area())
    connect(omraade, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
      if (w == this) model_->Aktiver();
      else model_->Input().CommitEdit();
    });
  setWindowTitle(Q(forms::HentSkaermTitel(tabel.type)));
  // F1 on the window shows its own help.
  setProperty("helpContext", forms::GetFormHelpContext(tabel.type));
  resize(730, 480);
}

TfIndFast::~TfIndFast() {
  if (QMdiArea* omraade = mdiArea()) disconnect(omraade, nullptr, this, nullptr);
  delete widget();
}

bool TfIndFast::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == view_ && event->type() == QEvent::KeyPress) {
    auto* tast = static_cast<QKeyEvent*>(event);
    const bool enter = tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter;
    if (enter && (tast->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        model_->Tast(ui::GridKey::Enter, ui::NoMods))
      return true;
  }
  return ui::TfKWSDICh::eventFilter(objekt, event);
}

void TfIndFast::contextMenuEvent(QContextMenuEvent* event) {
  const QModelIndex i = view_->indexAt(view_->viewport()->mapFromGlobal(event->globalPos()));
  hjaelpNummer_ = i.isValid()
                      ? forms::GetColumnHelpContext(main_.Children(), tabel_.type, static_cast<std::uint32_t>(i.row()))
                      : -1;
  hvadErDet_->setVisible(hjaelpNummer_ != -1);
  popup_->exec(event->globalPos());
}

}  // namespace quarel::accounting::windows
