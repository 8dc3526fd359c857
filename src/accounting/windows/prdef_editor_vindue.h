#pragma once
// "Rediger udskriftstandard": the print-definition editor's window over its model
// (accounting/statements/prdef_editor.h): the outline of the definition's nodes on the left, the property
// page of the selected node on the right, the menus of the definition and the showing and printing of its
// statements.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <array>
#include <memory>

#include "accounting/shell/pr_hoved.h"
#include "accounting/statements/prdef_editor.h"
#include "accounting/windows/outline_tree_view.h"
#include "ui/qt/kw_dialogs.h"

namespace quarel::accounting::windows {

// A radio group whose buttons carry the stored values; -1 none checked.
struct TRadioGruppe {
  QGroupBox* Boks = nullptr;
  QButtonGroup* Knapper = nullptr;
  int Valgt() const { return Knapper->checkedId(); }
  void Vaelg(int id);
};

class TfEditDef : public ui::TfKWDlg {
  Q_OBJECT

 public:
  TfEditDef(PRHoved& hoved, QWidget* parent = nullptr);
  ~TfEditDef() override;

  TPRDefEditor& Editor() { return *editor_; }
  OutlineTreeView* DefOutl() const { return outline_; }
  QStackedWidget* NB() const { return nb_; }
  QAction* Menupunkt(const char* navn) const;

  // The page's controls into the node shown.
  void StorePage();
  // The page of the selected node.
  void ShowNodePage();
  // "&Vis udskrift" (screen) and "&Udskriv" (printer).
  void PrintBtnClick(bool printer);

  void done(int r) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* obj, QEvent* event) override;

 private:
  // The controls of a section page and a group's first tab.
  struct TSektionsFelter {
    TRadioGruppe Udskrives, Placering;
    QRadioButton* Standard = nullptr;
    QRadioButton* Bruger = nullptr;
    QCheckBox* Overskrift = nullptr;
    QCheckBox* Sum = nullptr;
    QLineEdit* OverskriftTekst = nullptr;
    QLineEdit* SumTekst = nullptr;
    QComboBox* Stil0 = nullptr;
    QComboBox* Stil1 = nullptr;
    std::array<QCheckBox*, 3> Blanke{};  // after heading, after sum, before sum
  };
  // nr: 2 the section's page, 3 the group's first tab (their help numbers differ).
  QWidget* ByggSektionsside(TSektionsFelter& f, const char* navn, const char* udskrivesTitel, const char* betinget,
                            int nr);
  QWidget* ByggHovedside();
  QWidget* ByggGruppeside();
  void ByggMenuer(QMenuBar* menu);
  QAction* NytPunkt(QMenu* menu, const char* navn, const char* tekst, void (TfEditDef::*handler)());
  QLineEdit* NytTekstfelt(QWidget* ejer, const char* navn);
  void VisTekster(const TDefSide& s);
  void FyldStil(QComboBox* boks, const std::vector<std::string>& navne, const std::string& valgt);
  void LaesSektion(const TSektionsFelter& f, TDefSide& s) const;
  void VisSektion(TSektionsFelter& f, const TDefSide& s);
  // The page shown follows the outline's selection.
  void FoelgValg();
  void Opdater();
  // Every command stores the page first, then runs, then shows the outline and page anew.
  void Kommando(void (TPRDefEditor::*handling)());
  // The pop-up at global over the control under (none over the outline).
  void PopupMenu(const QPoint& global, const QWidget* under);
  void KodeMenu(QLineEdit* felt, const QPoint& global);
  std::string FilDialog(bool gem, const std::string& titel, const std::string& mappe, const std::string& navn);

  void miOpenClick();
  void miCloseFileClick();
  void miNewClick();
  void miSaveClick();
  void miSaveAsClick();
  void miCloseClick();
  void pmShowWhatClick();
  void miLineDefClick();
  void miExpandAllClick();
  void miCollapseAllClick();
  void miMakeCopyClick();
  void pmReadOnlyClick();

  PRHoved& hoved_;
  std::unique_ptr<TPRDefEditor> editor_;
  OutlineTreeView* outline_;
  QStackedWidget* nb_;
  TDefSide side_;
  bool visning_ = false;
  bool lukker_ = false;
  int traekFra_ = 0;
  QPoint traekStart_;
  bool traekker_ = false;
  // The head page.
  QRadioButton* rbStandard1_ = nullptr;
  QRadioButton* rbBrugerDef1_ = nullptr;
  std::array<QLineEdit*, 5> eOverskrift1_{};
  QLabel* lblLineDef1_ = nullptr;
  QComboBox* cmbLineDef1_ = nullptr;
  TRadioGruppe rgPrintMe1_;
  TSektionsFelter sektion_, gruppe_;
  QTabWidget* gruppeFaner_ = nullptr;
  TRadioGruppe rgSpec_, rgKunSum_, rgIndryk_, rgTekster_;
  QLineEdit* eSpec_ = nullptr;
  QLineEdit* eKunSum_ = nullptr;
  QComboBox* cmbLinie1_ = nullptr;
  QComboBox* cmbLinie2_ = nullptr;
};

// "Vis udskriftsektioner": which statements the editor shows.
class TfVisDef : public ui::TfKWDlg {
  Q_OBJECT

 public:
  TfVisDef(const std::array<bool, 3>& viste, QWidget* parent = nullptr);
  std::array<bool, 3> Viste() const;

 private:
  std::array<QCheckBox*, 3> bokse_{};
};

// Registers "&Rediger udskriftstandard..." of the main window's model.
void RegistrerDefinitionsEditor(PRHoved& hoved, QWidget* ejer);

}  // namespace quarel::accounting::windows
