#pragma once
// "Udskriftsvalg": the accounting module's print dialog over its model (accounting/statements/udskriftsvalg.h).
// Its three outputs go through the output host: "&Udskriv..." to the printer chosen in the print dialog,
// "&Vis" to the preview (or the word processor), "Skriv &RTF" to one RTF file.

#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

#include "accounting/shell/pr_hoved.h"
#include "accounting/statements/ud_final.h"
#include "accounting/statements/udskriftsvalg.h"

namespace quarel::accounting::windows {

class TfPrintDlg : public QDialog {
  Q_OBJECT

 public:
  TfPrintDlg(PRHoved& hoved, QWidget* parent = nullptr);
  ~TfPrintDlg() override;

  TUdskriftsvalgModel& Model() { return *model_; }
  QListWidget* ListAll() const { return listAll_; }
  QListWidget* ListPrint() const { return listPrint_; }
  QPushButton* Knap(const char* navn) const;
  QCheckBox* Option(const char* navn) const;

  void FillDocumentList();
  void UdskrivBtnClick();
  void VisBtnClick();
  void RTFBtnClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* obj, QEvent* event) override;

 private:
  // The lists and buttons from the model.
  void Vis();
  void LaesOptioner();
  void SaveOptions();
  std::vector<int> Valgte(const QListWidget* liste) const;
  // The output host of one output; the statements from the customer's definitions.
  bool Koer(int maal, const std::string& fil, bool rtf);

  PRHoved& hoved_;
  std::unique_ptr<TUdskriftsvalgModel> model_;
  QListWidget* listAll_;
  QListWidget* listPrint_;
  std::vector<QCheckBox*> optioner_;
};

// "Vis udskrift": one statement or one of the customer's texts shown in the preview (or the word processor).
class TfVisPrint : public QDialog {
  Q_OBJECT

 public:
  TfVisPrint(PRHoved& hoved, QWidget* parent = nullptr);
  // Fills the list (at most 255 entries) and selects the first.
  void SetDocuments(const std::vector<std::string>& navne);
  QListWidget* ListBox1() const { return liste_; }
  // The selected document built and shown; a name that is neither a statement nor a text is told.
  void VisBtnClick();

 private:
  PRHoved& hoved_;
  QListWidget* liste_;
};

// The statement trees and their print codes read the open customer and the settings from here.
void SaetStmtEnv(PRHoved& hoved);
// The host's surroundings in the running program: settings, header and footer files, texts, preview.
TUdFinalOpsaetning PRUdFinalOpsaetning(PRHoved& hoved);
// Makes the print command ("&Udskriv...") open its dialog and the preview command ("&Vis udskrift...") its.
void RegistrerUdskriftsvalg(PRHoved& hoved, QWidget* ejer);

}  // namespace quarel::accounting::windows
