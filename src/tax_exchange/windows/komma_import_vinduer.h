/*
 * Both dialogs own their model by value and expose it, together with the widgets, through
 * accessors, so calling code can drive them without simulating the mouse. The import dialog hands
 * its model the calculation and customer file it was given, while the error list needs just two
 * file names. QtImportFejlliste adapts the error list to the ImportFejlliste interface.
 */
#pragma once
// The comma-import dialog "Dataimport fra kommasepareret fil" (TfImportK) and the error list
// "Importfejl" (TVisImportFejl) of a failed automatic import; both show their models of
// tax_exchange/komma_import_dialog.h.

#include <functional>
#include <memory>
#include <string>

#include "tax_exchange/komma_import.h"
#include "tax_exchange/komma_import_dialog.h"
#include "ui/qt/base_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace quarel::tax_exchange {

class TfImportK : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  TfImportK(QWidget* parent, const std::string& iniFil, tax_calc::Beregning& b, std::string kundefil,
            std::function<void()> saetAendret);

  // Changes made through this reference do not appear in the fields, and TilModel overwrites the
  // file name, separator, indicator and reset flag at the next save or import.
  TfImportKModel& Model() { return model_; }
  QLineEdit* edFilNavn() const { return filNavn_; }
  QLineEdit* edSepa() const { return separator_; }
  QLineEdit* edIndi() const { return indikator_; }
  QCheckBox* ChkNulstil() const { return nulstil_; }
  void ImportBtnClick();
  void Button1Click();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  TfImportKModel model_;
  // Not owned: the calculation must exist for as long as the dialog can import.
  tax_calc::Beregning& b_;
  std::string kundefil_;
  std::function<void()> saetAendret_;
  // The widgets are children of the dialog and Qt deletes them with it; these pointers must not be
  // deleted here.
  QLineEdit* filNavn_;
  QLineEdit* separator_;
  QLineEdit* indikator_;
  QCheckBox* nulstil_;

  void TilModel();
};

class TVisImportFejl : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  TVisImportFejl(QWidget* parent, const std::string& logFil, const std::string& kommaFil);

  // A change made through this reference is seen on screen only after the next Opdater, which the
  // buttons for log, comma file and deletion trigger.
  TVisImportFejlModel& Model() { return model_; }
  QPushButton* btnImportLog() const { return importLog_; }
  QPushButton* btnVisKommaFil() const { return kommaFil_; }
  QPushButton* btnPrint() const { return print_; }
  QPushButton* btnSletKommafil() const { return slet_; }
  QPlainTextEdit* Memo() const { return memo_; }

 private:
  TVisImportFejlModel model_;
  QPushButton* fortsaet_;
  QPushButton* importLog_;
  QPushButton* kommaFil_;
  QPushButton* print_;
  QPushButton* slet_;
  QLabel* lblFilnavn_;
  QLabel* lFileName_;
  QPlainTextEdit* memo_;
  QVBoxLayout* lag_;

  void Opdater();
  void Udskriv();
};

// Shows the error list modally over the window given.
class QtImportFejlliste : public ImportFejlliste {
 public:
  explicit QtImportFejlliste(QWidget* parent) : parent_(parent) {}
  void Vis(const std::string& logFil, const std::string& importFil) override;

 private:
  // Not owned, and used only when Vis is called, so the window must still exist then.
  QWidget* parent_;
};

}  // namespace quarel::tax_exchange
