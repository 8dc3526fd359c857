#pragma once
// The folder windows: the folder chooser "Vælg bibliotek" (TDirDlg with its form TDirForm), the data
// placement "Vedligeholdelse af stihenvisninger" (TfDataPlac) and the path repair "Kontrol af
// stihenvisninger" (TfRetStihenvisninger). Their rules are tax_shell/dataplacering.h.

#include <string>

#include "customer_data/system_opsaetning.h"
#include "ui/qt/base_dialog.h"

class QButtonGroup;
class QCheckBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeView;

namespace quarel::ui {
class THistoryCombo;
}

namespace quarel::tax_shell {

class TDirForm : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TDirForm(QWidget* parent = nullptr);
  // The folder shown in the tree.
  std::string Mappe() const;
  void VisMappe(const std::string& mappe);
  void OkBtnClick();
  void CreateBtnClick();
  void DeleteBtnClick();
  bool Opretter() const { return opretter_; }

  QTreeView* DirectoryListBox1;
  QLineEdit* DirEdit;
  QPushButton *OkBtn, *CancelBtn, *DeleteBtn, *CreateBtn;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* obj, QEvent* event) override;

 private:
  void VisAktuel();
  QFileSystemModel* model_;
  // The tree's folders are read in the background, and each level that arrives moves the rows: the folder
  // shown is brought into view again until the user moves in the tree.
  QTimer* iVisning_;
  bool foelgMappe_ = false;
  bool opretter_ = false;
};

class TDirDlg {
 public:
  std::string DirStr;
  int HelpContext = 0;
  bool ShowDeleteBtn = true, ShowCreateBtn = true;
  // True when a folder was chosen; it is then in DirStr.
  bool Execute(QWidget* parent = nullptr);
};

// The folder a browse button starts in: the text when it names a folder, else the documents folder,
// else the home folder.
std::string GennemseStart(const std::string& tekst);

class TfDataPlac : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfDataPlac(QWidget* parent = nullptr);
  void SaetIniFil(const std::string& navn);
  void VisStier(const customer_data::StiRecord& stier, const std::string& aar, const std::string& programLabel);
  void GemStier(customer_data::StiRecord& stier);
  void btnOKClick();
  // OK enabled by the rules of both folders.
  void CheckPath();

  ui::THistoryCombo *coData, *coArkiv;
  QLineEdit* edSys;
  QPushButton *btnOK, *Hent1Btn, *Hent2Btn;

 private:
  void Hent(ui::THistoryCombo* combo);
  std::string aar_, label_;
};

class TfRetStihenvisninger : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfRetStihenvisninger(QWidget* parent = nullptr);
  void SaetStier(const customer_data::StiDialoger::Stihenvisninger& stier);
  void HentStier(customer_data::StiDialoger::Stihenvisninger& stier) const;
  bool SpoergIgen() const;
  // Tested once: whether "KWDATA.INI" refuses a write.
  bool ErSkrivebeskyttet();
  void rgActionClick();
  // OK enabled when each column's folders can be used and differ.
  void KontrollerOk();

  ui::THistoryCombo *cbData2004, *cbData2005, *cbArkiv2004, *cbArkiv2005;
  QButtonGroup* rgAction;
  QCheckBox* cbAskAgain;
  QLabel* pnlWarning;
  QGroupBox* pnlArkivsti;
  QPushButton* btnOK;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void VisTekster(const customer_data::StiDialoger::Stihenvisninger& stier);
  customer_data::StiDialoger::Stihenvisninger givne_;
  int skrivebeskyttet_ = -1;  // not yet tested
};

// Connects the path dialogs of the start-up configuration and the main window.
void InstallerStidialoger(QWidget* ejer);

}  // namespace quarel::tax_shell
