#pragma once
// The windows "Tekster" and "Arbejdsplan": the standard documents beside the program and the customer's
// own, on two tabs, over the model of accounting/statements/tekster.h.

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

#include "accounting/shell/pr_hoved.h"
#include "accounting/statements/tekster.h"
#include "ui/qt/kw_dialogs.h"

namespace quarel::accounting::windows {

class TfTekster : public ui::TfKWDlg {
  Q_OBJECT

 public:
  // gem saves the customer (the OK button).
  TfTekster(TTeksterModel& model, std::function<void()> gem, QWidget* parent = nullptr);

  TTeksterModel& Model() { return model_; }
  QTabWidget* Faner() const { return faner_; }
  QListWidget* StdListe() const { return lstStd_; }
  QListWidget* KundeListe() const { return lstKunde_; }
  QCheckBox* Skrivebeskyttet() const { return skrivebeskyttet_; }
  QPushButton* Knap(const char* navn) const;

  void done(int r) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FyldStd();
  void FyldKunde();
  void FyldListe(QListWidget* liste, const std::vector<std::string>& navne);
  // Enabling and the write-protection box from the selection; the box's handler is not run by it.
  void Opdater();
  void LaesValg();
  std::string SpoergNavn();
  QPushButton* NyKnap(QWidget* side, const char* navn, const char* tekst, int tag);

  TTeksterModel& model_;
  std::function<void()> gem_;
  QTabWidget* faner_;
  QListWidget* lstStd_;
  QListWidget* lstKunde_;
  QCheckBox* skrivebeskyttet_;
  bool opdaterer_ = false;
};

// Registers the commands "&Rediger" (texts) and "&Opret/Vælg" (work plans) of the main window's model.
void RegistrerTekstVinduer(PRHoved& hoved, QWidget* ejer);

}  // namespace quarel::accounting::windows
