#pragma once
// The online menu of a main window: the maker's home page ([Online] "Hjemmeside") and below a separator
// the program's links of the working links file, refreshed at start from the shipped copy and then from
// the links server ([Online] "LinksServer") in the background; the online-help items of the Help menu;
// the portal search and its dialog.

#include <QDialog>
#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "ui/core/online_links.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QMenuBar;

namespace quarel::ui {

class HttpsHenter;

// Opens an address in the desktop's browser or mail program, when it is one that may be opened.
void AabnAdresse(const std::optional<std::string>& adresse);

class TfSearchQuarel : public QDialog {
  Q_OBJECT

 public:
  explicit TfSearchQuarel(QWidget* parent = nullptr);
  QLineEdit* eSoegeord() const { return ord_; }
  QComboBox* Perspektiv() const { return perspektiv_; }
  QCheckBox* Ekskluder() const { return ekskluder_; }
  // What OK takes over: the trimmed word, the perspective and the check box.
  Soegning Valgt() const;

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  QLineEdit* ord_;
  QComboBox* perspektiv_;
  QCheckBox* ekskluder_;
};

// TSearchQuarel.Execute: a preset word skips the dialog; true when a search was opened.
bool SoegQuarel(QWidget* parent, const std::string& forudsatOrd = kIndtastSoegeord);

// The home page's address; empty when the settings name none.
std::string HjemmesideAdresse();

// The online-help items before foer in the Help menu: "&Kontakt support" by mail ([Support] "Email")
// unless the registry's list of the program says otherwise. The items, in order.
std::vector<QAction*> TilfoejOnlineHjaelp(QMenu* hjaelp, QAction* foer);

// The links of one program ("program" element of the links file) at the end of menu, after its separator.
class OnlineLinks : public QObject {
  Q_OBJECT

 public:
  OnlineLinks(QMenu* menu, std::string program);
  ~OnlineLinks() override;
  // The start: the working copy refreshed, the links built, the download started.
  void Start(const std::string& brugermappe);
  // The links of the working copy rebuilt below the separator; then Opdateret.
  void ByggLinks();
  QMenu* Menu() const { return menu_; }
  bool HarLinks() const { return !links_.empty(); }
  // Runs each time the links have been rebuilt (a download may bring them after the start).
  std::function<void()> Opdateret;

 private:
  void TilfoejLinks(QMenu* menu, const std::vector<LinkPost>& poster);
  QMenu* menu_;
  std::string program_;
  std::vector<QAction*> links_;
  std::string arbejdsFil_;
  HttpsHenter* henter_ = nullptr;
};

// The tax module's online menu: captioned with the home page's address, the home page, the portal
// search ("Quarel Søg ...") and the links; the online-help items before hjaelpFoer in hjaelp.
class OnlineMenu : public OnlineLinks {
  Q_OBJECT

 public:
  OnlineMenu(QMenuBar* menuBar, QAction* foran, QMenu* hjaelp, QAction* hjaelpFoer, const std::string& program);
};

}  // namespace quarel::ui
