#pragma once
// The online menu of the main window (its caption the product's web address, [Online] "Hjemmeside"):
// the home page, the portal search ("Quarel Søg ...") and below them the links of the working links
// file, refreshed at start from the shipped copy and then from the links server ([Online]
// "LinksServer") in the background. Also the online-help items of the Help menu and the search dialog.

#include <QDialog>
#include <QObject>
#include <string>
#include <vector>

#include "tax_shell/online_links.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QMenuBar;

namespace quarel::tax_shell {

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

class OnlineMenu : public QObject {
  Q_OBJECT

 public:
  // Builds the online menu in menuBar before foran, and the help items before hjaelpFoer in hjaelp.
  OnlineMenu(QMenuBar* menuBar, QAction* foran, QMenu* hjaelp, QAction* hjaelpFoer);
  ~OnlineMenu() override;
  // The start: the working copy refreshed, the links built, the download started.
  void Start(const std::string& brugermappe);
  // The links of the working copy rebuilt below the separator.
  void ByggLinks();
  QMenu* Menu() const { return menu_; }

 private:
  void TilfoejLinks(QMenu* menu, const std::vector<LinkPost>& poster);
  QMenu* menu_;
  QAction* separator_;
  std::vector<QAction*> links_;
  std::string arbejdsFil_;
  HttpsHenter* henter_ = nullptr;
};

}  // namespace quarel::tax_shell
