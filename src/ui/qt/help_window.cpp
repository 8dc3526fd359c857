#include "ui/qt/help_window.h"

#include <QTextBrowser>
#include <QUrl>

#include "platform/user_interaction.h"
#include "ui/core/help_page.h"

namespace quarel::ui {

void VisHjaelpEmne(QWidget *ejer, const std::string &hjaelpMappe, int emne, const std::string &titel) {
  const std::string side = HjaelpSide(hjaelpMappe, emne);
  if (side.empty()) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                            "Der findes ingen hjælp til emne " + std::to_string(emne) + ".");
    return;
  }
  auto *vindue = ejer != nullptr ? ejer->findChild<QTextBrowser *>(QStringLiteral("Hjaelpevindue")) : nullptr;
  if (vindue == nullptr) {
    vindue = new QTextBrowser(ejer);
    vindue->setObjectName(QStringLiteral("Hjaelpevindue"));
    vindue->setWindowFlag(Qt::Window);
    vindue->setWindowTitle(QString::fromUtf8("Hjælp - ") + QString::fromStdString(titel));
    vindue->setOpenExternalLinks(false);
    vindue->resize(640, 520);
  }
  vindue->setSource(QUrl::fromLocalFile(QString::fromStdString(side)));
  vindue->show();
  vindue->raise();
}

}  // namespace quarel::ui
