/*
 * Builds the online entries of the menus and opens what they point to. OnlineLinks fills its menu
 * from a working file on disk: Start refreshes that file from the shipped copy, builds the links,
 * and rebuilds them if a download brings a new file. OnlineMenu puts the fixed items and a
 * separator in front, so the links, which are added at the end, come below them. Menu items and
 * the search lead to AabnAdresse, which tells the user when an address cannot be opened.
 */
#include "ui/qt/online/online_menu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include "base/texts.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "ui/core/dialog_texts.h"
#include "ui/qt/online/https_henter.h"
#include "ui/qt/qt_text.h"

namespace quarel::ui {

namespace {

bool AabnPaaSkrivebordet(const QUrl& url) {
  if (QDesktopServices::openUrl(url)) return true;
  // A platform without desktop services (offscreen, a bare window manager) hands it to xdg-open.
  const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  // findExecutable gives an empty path when the program is not found. A true result says only that
  // the program was started, not that it showed the page.
  return !program.isEmpty() && QProcess::startDetached(program, {url.toString(QUrl::FullyEncoded)});
}

}  // namespace

void AabnAdresse(const std::optional<std::string>& adresse) {
  // Without an address nothing happens and nothing is said; the message is for an address that
  // could not be handed to the desktop.
  if (adresse && !AabnPaaSkrivebordet(QUrl(Q(*adresse))))
    platform::userInteraction().showMessage(platform::MessageKind::Error, "",
                                            "Adressen " + *adresse + " kunne ikke åbnes.");
}

TfSearchQuarel::TfSearchQuarel(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Søg faglig information ..."));
  ord_ = new QLineEdit(Q(kIndtastSoegeord), this);
  ord_->setObjectName(QStringLiteral("eSoegeord"));
  ord_->installEventFilter(this);
  perspektiv_ = new QComboBox(this);
  // Valgt casts the row number back to TPerspective, so the rows must stand in the order of the
  // enum's values. A new perspective has to be added here at its own place.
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

bool TfSearchQuarel::eventFilter(QObject* objekt, QEvent* event) {
  // Only the untouched hint is cleared, so a click into a word already typed leaves it alone. The
  // event goes on to the base class and the field, which still places the cursor and takes the
  // focus.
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
  // currentIndex is -1 when no row is chosen; max turns that into the first row.
  s.perspektiv = static_cast<TPerspective>(std::max(0, perspektiv_->currentIndex()));
  s.ekskluderEksterne = ekskluder_->isChecked();
  return s;
}

bool SoegQuarel(QWidget* parent, const std::string& forudsatOrd) {
  Soegning s;
  // The hint text, which is also the default argument, means that no word was preset and brings up
  // the dialog. Any other text goes straight to the search.
  if (forudsatOrd != kIndtastSoegeord) {
    s.soegeord = forudsatOrd;
  } else {
    TfSearchQuarel dialog(parent);
    // Cancelling ends the search without a message.
    if (dialog.exec() != QDialog::Accepted) return false;
    s = dialog.Valgt();
  }
  const std::string adresse = SoegeAdresse(s);
  if (adresse.empty()) {
    platform::userInteraction().showMessage(
        platform::MessageKind::Information, "",
        "Søgningen er slået fra: der er ikke angivet nogen portal ([Online] Portal i "
        "Quarel.ini).");
    return false;
  }
  AabnAdresse(adresse);
  return true;
}

std::string HjemmesideAdresse() { return QuarelIniSetting("Online", "Hjemmeside"); }

std::vector<QAction*> TilfoejOnlineHjaelp(QMenu* hjaelp, QAction* foer) {
  const std::string email = QuarelIniSetting("Support", "Email");
  std::vector<HjaelpPunkt> standard;
  // The support item is offered only when an address is set; HjaelpPunkter gets the list as the
  // standard one and returns the items to show.
  if (!email.empty()) standard.push_back({"&Kontakt support", "mailto:" + email, true});
  std::vector<QAction*> punkter;
  for (const HjaelpPunkt& p : HjaelpPunkter(platform::applicationTitle(), standard)) {
    if (p.tekst.empty()) continue;
    QAction* punkt = new QAction(Q(p.tekst), hjaelp);
    // Each item goes in directly before the same action, so the items keep their order: A, then B,
    // then foer.
    hjaelp->insertAction(foer, punkt);
    // The item is captured by value because the list it comes from is gone when the user clicks.
    QObject::connect(punkt, &QAction::triggered, hjaelp, [p] { AabnAdresse(HjaelpAdresse(p.url, p.mail)); });
    punkter.push_back(punkt);
  }
  return punkter;
}

// The menu is the parent, so this object is deleted along with it and menu_ stays valid as long as
// the object lives.
OnlineLinks::OnlineLinks(QMenu* menu, std::string program) : QObject(menu), menu_(menu), program_(std::move(program)) {}

OnlineLinks::~OnlineLinks() = default;

void OnlineLinks::Start(const std::string& brugermappe) {
  arbejdsFil_ = platform::joinPath(platform::joinPath(brugermappe, "links"), kLinksFil);
  try {
    OpdaterLokaleLinks(platform::joinPath(platform::settingsFolder(), kLinksFil), arbejdsFil_);
  } catch (const std::exception&) {
    // The links of the working copy as it stands, or none.
  }
  // The links on disk are shown at once; the menu does not wait for the server, and without one
  // they are what it keeps.
  ByggLinks();
  std::string server = QuarelIniSetting("Online", "LinksServer");
  if (server.empty()) return;
  while (!server.empty() && server.back() == '/') server.pop_back();
  // Trailing slashes are gone by now, so the path below joins with exactly one: a setting ending
  // in "//" gives "/skat/onlinelinks.xml" after the host, not "///skat/onlinelinks.xml".
  henter_ = new HttpsHenter(this);
  henter_->Start(server + "/skat/onlinelinks.xml", [this](bool ok, const std::string& tekst) {
    // A failed download or write keeps the links that are there.
    try {
      // ok must be tested first: after a failure tekst holds the error text, which must not be
      // saved as a links file. The menu is rebuilt only when GemHentedeLinks returns true.
      if (ok && GemHentedeLinks(tekst, arbejdsFil_)) ByggLinks();
    } catch (const std::exception&) {}
  });
}

// The new menu belongs to the menu bar and in turn owns this object. The constructor adds no
// links; they appear when Start or ByggLinks is called.
OnlineMenu::OnlineMenu(QMenuBar* menuBar, QAction* foran, QMenu* hjaelp, QAction* hjaelpFoer,
                       const std::string& program)
    : OnlineLinks(new QMenu(menuBar), program) {
  const std::string hjemmeside = HjemmesideAdresse();
  QMenu* menu = Menu();
  menu->setTitle(hjemmeside.empty() ? QStringLiteral("&Online") : Q(hjemmeside));
  menu->setObjectName(QStringLiteral("miSE"));
  menuBar->insertMenu(foran, menu);
  QAction* hjem = menu->addAction(hjemmeside.empty() ? QStringLiteral("Hjemmeside") : Q(hjemmeside));
  hjem->setObjectName(QStringLiteral("miSEHovedmenu"));
  // Without an address in the settings there is no page to open: the item stays out, not greyed.
  hjem->setVisible(!hjemmeside.empty());
  connect(hjem, &QAction::triggered, this, [hjemmeside] { AabnAdresse(WebAdresse(hjemmeside)); });
  QAction* soeg = menu->addAction(QStringLiteral("Quarel Søg ..."));
  soeg->setObjectName(QStringLiteral("actSearch"));
  // The window is looked up at the click, so the dialog gets the window the bar is in at that
  // time.
  connect(soeg, &QAction::triggered, this, [menuBar] { SoegQuarel(menuBar->window()); });
  menu->addSeparator();
  // Going in before hjaelpFoer after the items did, the separator ends up between them and
  // hjaelpFoer. With no items there is none.
  if (!TilfoejOnlineHjaelp(hjaelp, hjaelpFoer).empty()) hjaelp->insertSeparator(hjaelpFoer);
}

// Calls itself for each group, which becomes a sub-menu. links_ records only the entries directly
// in menu_, since the inner ones go with their sub-menu: a group of three links and one single
// link give two entries.
void OnlineLinks::TilfoejLinks(QMenu* menu, const std::vector<LinkPost>& poster) {
  for (const LinkPost& p : poster) {
    if (p.gruppe) {
      QMenu* under = menu->addMenu(Q(p.tekst));
      TilfoejLinks(under, p.boern);
      if (menu == menu_) links_.push_back(under->menuAction());
    } else {
      QAction* link = menu->addAction(Q(p.tekst));
      link->setToolTip(Q(p.url));
      connect(link, &QAction::triggered, this, [url = p.url] { AabnAdresse(WebAdresse(url)); });
      if (menu == menu_) links_.push_back(link);
    }
  }
}

void OnlineLinks::ByggLinks() {
  for (QAction* a : links_) {
    // deleteLater takes effect only back in the event loop, so without removeAction the old links
    // would still stand beside the new ones.
    menu_->removeAction(a);
    // A sub-menu owns its menu action, so deleting the menu removes both.
    if (QMenu* under = a->menu()) under->deleteLater();
    else a->deleteLater();
  }
  // Cleared before the rebuild, so that no pointer to an action due for deletion is kept.
  links_.clear();
  std::string xml;
  try {
    if (platform::readWholeFile(arbejdsFil_, xml)) TilfoejLinks(menu_, LaesLinks(xml, program_));
  } catch (const std::exception&) {
    // No links: the menu keeps what it has besides them.
  }
  // Runs even when no links were found, so HarLinks may have turned false. Set Opdateret before
  // Start to be told of the first build, which happens inside that call.
  if (Opdateret) Opdateret();
}

}  // namespace quarel::ui
