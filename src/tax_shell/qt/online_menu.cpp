/*
 * Fills the online menu and adds support items to the Help menu, with each address going through
 * AabnAdresse. The constructor makes the fixed items; Start must follow, since it sets the path of
 * the links file that ByggLinks reads. Start shows the local links at once and rebuilds them if a
 * download brings a file that is stored. links_ holds the top-level entries of the current build,
 * so that the next one can remove exactly those. SoegQuarel is independent of the menu object and
 * can run with or without its dialog.
 */
#include "tax_shell/qt/online_menu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "base/texts.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_shell/qt/https_hentning.h"
#include "tax_shell/versionskontrol.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_shell {

using ui::Q;
using ui::S;

// An empty optional is passed over in silence; the message comes only when the desktop reports
// that it could not open the address.
void AabnAdresse(const std::optional<std::string>& adresse) {
  if (adresse && !QDesktopServices::openUrl(QUrl(Q(*adresse))))
    platform::userInteraction().showMessage(platform::MessageKind::Error, "", "Adressen " + *adresse + " kunne ikke åbnes.");
}

TfSearchQuarel::TfSearchQuarel(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Søg faglig information ..."));
  ord_ = new QLineEdit(Q(kIndtastSoegeord), this);
  ord_->setObjectName(QStringLiteral("eSoegeord"));
  // Lets eventFilter see the field's mouse and focus events without a subclass of QLineEdit.
  ord_->installEventFilter(this);
  perspektiv_ = new QComboBox(this);
  // The order here must follow the values of TPerspective, because Valgt turns the list index
  // straight into the enumerator.
  for (TPerspective p : {TPerspective::perspectiveAlt, TPerspective::perspectiveSkat, TPerspective::perspectiveMoms,
                         TPerspective::perspectiveRegnskab, TPerspective::perspectiveJura})
    perspektiv_->addItem(Q(PerspektivTekst(p)));
  ekskluder_ = new QCheckBox(QStringLiteral("Ekskluder eksterne kilder"), this);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Søgeord:"), ord_);
  form->addRow(QStringLiteral("Søg i:"), perspektiv_);
  form->addRow(QString(), ekskluder_);
  auto* knapper = new QDialogButtonBox(this);
  QPushButton* ok = knapper->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  QPushButton* annuller = knapper->addButton(QStringLiteral("&Annuller"), QDialogButtonBox::RejectRole);
  QPushButton* hjaelp = knapper->addButton(QStringLiteral("&Hjælp"), QDialogButtonBox::HelpRole);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
  connect(hjaelp, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(56000); });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(knapper);
  setMinimumWidth(380);
  ord_->setFocus();
}

// Changes the text but does not swallow the event: the base class decides, so the click still
// places the cursor. Only a field that holds exactly the hint is cleared, so a typed word survives
// a second click.
bool TfSearchQuarel::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == ord_) {
    // The hint gives way to the word and comes back when the field is left blank.
    if (event->type() == QEvent::MouseButtonPress && S(ord_->text()) == kIndtastSoegeord) ord_->clear();
    if (event->type() == QEvent::FocusOut && ord_->text().trimmed().isEmpty()) ord_->setText(Q(kIndtastSoegeord));
  }
  return QDialog::eventFilter(objekt, event);
}

Soegning TfSearchQuarel::Valgt() const {
  Soegning s;
  s.soegeord = base::TrimBlanks(S(ord_->text()));
  // A combo box without a selection reports -1, which becomes 0, the first perspective; index 2
  // becomes the enumerator with value 2.
  s.perspektiv = static_cast<TPerspective>(std::max(0, perspektiv_->currentIndex()));
  s.ekskluderEksterne = ekskluder_->isChecked();
  return s;
}

bool SoegQuarel(QWidget* parent, const std::string& forudsatOrd) {
  Soegning s;
  // The hint text serves as the mark for "no word given". Any other text, an empty one included,
  // skips the dialog and leaves the perspective and the exclusion at the defaults of Soegning.
  if (forudsatOrd != kIndtastSoegeord) {
    s.soegeord = forudsatOrd;
  } else {
    TfSearchQuarel dialog(parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    s = dialog.Valgt();
  }
  const std::string adresse = SoegeAdresse(s);
  if (adresse.empty()) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                            "Søgningen er slået fra: der er ikke angivet nogen portal ([Online] Portal i "
                                            "Quarel.ini).");
    return false;
  }
  AabnAdresse(adresse);
  // True tells that the address was handed over; a failure to open it is reported by AabnAdresse
  // itself.
  return true;
}

OnlineMenu::OnlineMenu(QMenuBar* menuBar, QAction* foran, QMenu* hjaelp, QAction* hjaelpFoer) : QObject(menuBar) {
  const std::string hjemmeside = OnlineAdresse("Online", "Hjemmeside");
  menu_ = new QMenu(hjemmeside.empty() ? QStringLiteral("&Online") : Q(hjemmeside), menuBar);
  menu_->setObjectName(QStringLiteral("miSE"));
  menuBar->insertMenu(foran, menu_);
  QAction* hjem = menu_->addAction(hjemmeside.empty() ? QStringLiteral("Hjemmeside") : Q(hjemmeside));
  hjem->setObjectName(QStringLiteral("miSEHovedmenu"));
  // Without an address in the settings there is no page to open: the item stays out, not greyed.
  hjem->setVisible(!hjemmeside.empty());
  // The address is captured by value, since the local string is gone when the item is chosen.
  connect(hjem, &QAction::triggered, this, [hjemmeside] { AabnAdresse(WebAdresse(hjemmeside)); });
  QAction* soeg = menu_->addAction(QStringLiteral("Quarel Søg ..."));
  soeg->setObjectName(QStringLiteral("actSearch"));
  connect(soeg, &QAction::triggered, this, [menuBar] { SoegQuarel(menuBar->window()); });
  separator_ = menu_->addSeparator();

  // The online-help items: "&Kontakt support" by mail unless the registry's list says otherwise.
  const std::string email = OnlineAdresse("Support", "Email");
  std::vector<HjaelpPunkt> standard;
  // Without a mail address in the settings the standard list stays empty.
  if (!email.empty()) standard.push_back({"&Kontakt support", "mailto:" + email, true});
  QAction* skille = nullptr;
  for (const HjaelpPunkt& p : HjaelpPunkter(platform::applicationTitle(), standard)) {
    if (p.tekst.empty()) continue;
    QAction* punkt = new QAction(Q(p.tekst), hjaelp);
    // Each item goes in before the same action, which keeps the list's order: A and then B before
    // X gives A, B, X.
    hjaelp->insertAction(hjaelpFoer, punkt);
    connect(punkt, &QAction::triggered, this, [p] { AabnAdresse(HjaelpAdresse(p.url, p.mail)); });
    // Remembers that at least one item was added; without any, no separator is set.
    if (skille == nullptr) skille = punkt;
  }
  if (skille != nullptr) hjaelp->insertSeparator(hjaelpFoer);
}

OnlineMenu::~OnlineMenu() = default;

void OnlineMenu::Start(const std::string& brugermappe) {
  // Set before anything else, as both the refresh and ByggLinks work on this path.
  arbejdsFil_ = platform::joinPath(platform::joinPath(brugermappe, "links"), kLinksFil);
  try {
    OpdaterLokaleLinks(platform::joinPath(platform::settingsFolder(), kLinksFil), arbejdsFil_);
  } catch (const std::exception&) {
    // The links of the working copy as it stands, or none.
  }
  // Built before the server is asked, so the local links show without waiting, and also when no
  // server is set.
  ByggLinks();
  std::string server = OnlineAdresse("Online", "LinksServer");
  if (server.empty()) return;
  while (!server.empty() && server.back() == '/') server.pop_back();
  henter_ = new HttpsHenter(this);
  // The slashes at the end are gone by now: "server//" gives "server/skat/onlinelinks.xml".
  henter_->Start(server + "/skat/onlinelinks.xml", [this](bool ok, const std::string& tekst) {
    // A failed download or write keeps the links that are there.
    try {
      // The test of ok comes first, so the text of a failed download is never stored.
      if (ok && GemHentedeLinks(tekst, arbejdsFil_)) ByggLinks();
    } catch (const std::exception&) {
    }
  });
}

// Calls itself for the children of a group. Only entries placed directly in menu_ are noted in
// links_: a group with three links adds one entry there, and its links go when the submenu is
// deleted.
void OnlineMenu::TilfoejLinks(QMenu* menu, const std::vector<LinkPost>& poster) {
  for (const LinkPost& p : poster) {
    if (p.gruppe) {
      QMenu* under = menu->addMenu(Q(p.tekst));
      TilfoejLinks(under, p.boern);
      if (menu == menu_) links_.push_back(under->menuAction());
    } else {
      QAction* link = menu->addAction(Q(p.tekst));
      link->setToolTip(Q(p.url));
      // The address is copied because the list of links lives only until ByggLinks returns.
      connect(link, &QAction::triggered, this, [url = p.url] { AabnAdresse(WebAdresse(url)); });
      if (menu == menu_) links_.push_back(link);
    }
  }
}

void OnlineMenu::ByggLinks() {
  for (QAction* a : links_) {
    menu_->removeAction(a);
    // A submenu owns its menu action, so the menu is deleted and the action goes with it; a plain
    // link is deleted itself. deleteLater puts this off until control is back in the event loop.
    if (QMenu* under = a->menu()) under->deleteLater();
    else a->deleteLater();
  }
  // Cleared before the file is read, so that a failed read leaves an empty list and no pointers to
  // deleted actions.
  links_.clear();
  std::string xml;
  try {
    if (!platform::readWholeFile(arbejdsFil_, xml)) return;
  } catch (const std::exception&) {
    return;
  }
  TilfoejLinks(menu_, LaesLinks(xml, kLinksProgram));
}

}  // namespace quarel::tax_shell
