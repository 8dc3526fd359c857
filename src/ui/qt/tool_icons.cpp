/*
 * Gives a command its icon in one of two ways: looked up by name in the desktop's theme, or
 * painted here. A lookup first makes sure, once per process, that Qt has folders and theme names
 * to search; a name the theme lacks falls through to the painted sheet. The sheet is painted anew
 * for each size from proportions of its side, not scaled from one picture.
 */
#include "ui/qt/tool_icons.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

namespace quarel::ui {
namespace {

// A desktop without a theme of its own (a bare window manager, the offscreen platform) still finds the
// standard icons.
void EnsureTheme() {
  // The static's initialiser runs once, so a theme the program chooses after the first lookup is
  // not overwritten.
  static const bool done = [] {
    // The freedesktop folders of icon themes, which only a desktop's platform theme names to Qt.
    QStringList paths = QIcon::themeSearchPaths();
    QStringList data = qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // An unset and an empty variable both come out as an empty list and take the standard's two
    // default folders.
    if (data.isEmpty()) data = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    data.prepend(qEnvironmentVariable("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share")));
    for (const QString& d : data) {
      const QString icons = QDir(d).filePath(QStringLiteral("icons"));
      if (!paths.contains(icons) && QDir(icons).exists()) paths << icons;
    }
    QIcon::setThemeSearchPaths(paths);
    // hicolor is only the base theme that others fall back on, so it counts as no choice; any
    // other name stays.
    if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == QLatin1String("hicolor"))
      QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
      QIcon::setThemeName(QStringLiteral("Adwaita"));
    return true;
  }();
  (void)done;
}

QPixmap Sheet(int side, const QString& mark, QColor color) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = side;
  const qreal left = s * 0.12, top = s * 0.04, right = s * 0.88, bottom = s * 0.96, fold = s * 0.22;
  QPainterPath page;
  page.moveTo(left, top);
  page.lineTo(right - fold, top);
  page.lineTo(right, top + fold);
  page.lineTo(right, bottom);
  page.lineTo(left, bottom);
  page.closeSubpath();
  p.setPen(QPen(QColor(96, 96, 96), std::max(1.0, s / 24.0)));
  p.setBrush(Qt::white);
  p.drawPath(page);
  // The coloured head of the form, below the folded corner's edge.
  const QRectF head(left + 1, top + fold, right - left - 2, s * 0.12);
  p.fillRect(head, color);
  QPainterPath corner;
  corner.moveTo(right - fold, top);
  corner.lineTo(right - fold, top + fold);
  corner.lineTo(right, top + fold);
  p.setBrush(QColor(220, 220, 220));
  p.drawPath(corner);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setBold(true);
  // Longer marks get smaller letters to fit the page: at side 16 one character has pixel size 8,
  // two have 6 and three have 5.
  f.setPixelSize(static_cast<int>(s * (mark.size() >= 3 ? 0.32 : mark.size() == 2 ? 0.42 : 0.54)));
  p.setFont(f);
  p.setPen(color.darker(130));
  const QRectF text(left, head.bottom(), right - left, bottom - head.bottom());
  p.drawText(text, Qt::AlignCenter, mark);
  return pixmap;
}

}  // namespace

QIcon FormSheetIcon(const QString& mark, QColor color) {
  QIcon icon;
  for (int side : {16, 22, 24, 32, 48}) icon.addPixmap(Sheet(side, mark, color));
  return icon;
}

QIcon StandardIcon(const char* freedesktopName, const QString& mark, QColor color) {
  EnsureTheme();
  const QString name = QString::fromLatin1(freedesktopName);
  if (QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);
  return FormSheetIcon(mark, color);
}

}  // namespace quarel::ui
