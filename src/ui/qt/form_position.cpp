/*
 * Carries a form's geometry between its widget and the store. Load takes a snapshot, lets the
 * store overwrite it and applies only the differences; Store sends a fresh snapshot, but only
 * after Load has run.
 */
#include "ui/qt/form_position.h"

#include <QGuiApplication>
#include <QWidget>

#include "ui/qt/qt_text.h"

namespace quarel::ui {

bool WindowSystemPlacesWindows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

FormPlacement PlacementOf(const QWidget& form) {
  FormPlacement p;
  // Maximised is tested first: a maximised window that is then minimised has both flags and yields
  // 2, not 1.
  p.state = form.isMaximized() ? 2 : form.isMinimized() ? 1 : 0;
  p.left = form.x();
  p.top = form.y();
  p.width = form.width();
  p.height = form.height();
  p.sizeable = form.minimumSize() != form.maximumSize();
  return p;
}

FormPosition::FormPosition(QWidget* form, const QString& name) : form_(form) {
  pos_.Persistens = TPersistensType::ptRegistry;
  pos_.SavePosition = true;
  pos_.SaveSize = true;
  pos_.FormName = S(name);
}

void FormPosition::Load() {
  if (loaded_) return;
  loaded_ = true;
  const FormPlacement before = PlacementOf(*form_);
  FormPlacement p = before;
  pos_.LoadFormPos(p);
  // A subwindow is no window to Qt, so it can be moved even on Wayland.
  const bool placeable = form_->isWindow() ? WindowSystemPlacesWindows() : true;
  // Only what the store gave is applied: a form without stored values keeps its own size.
  if (KeepPosition && placeable && (p.left != before.left || p.top != before.top)) form_->move(p.left, p.top);
  if (p.width != before.width || p.height != before.height) form_->resize(p.width, p.height);
  // Adding the flag keeps the other state bits; 0 or 1 changes nothing.
  if (p.state == 2) form_->setWindowState(form_->windowState() | Qt::WindowMaximized);
}

void FormPosition::Store() {
  if (!loaded_) return;  // never shown: nothing of its own to remember
  pos_.StoreFormPos(PlacementOf(*form_));
}

}  // namespace quarel::ui
