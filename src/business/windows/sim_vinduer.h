#pragma once
// The simulations of the business module on Qt: the three input dialogs
// ("Definér satser for udskudt skat", "Simulering på valg af ordning" and the
// interval), the two result windows in the main window's area, and the
// commands of the menu "&Simulering".

#include <QDialog>
#include <memory>

#include "business/dispositions/simulering_skaerme.h"
#include "business/shell/virk_hoved.h"
#include "business/windows/disp_vinduer.h"

class QLineEdit;

namespace quarel::business {

class TfSimPct : public QDialog {
  Q_OBJECT

 public:
  TfSimPct(dispositions::SimPct& model, QWidget* parent = nullptr);
  QLineEdit& SkatPct() { return *skat_; }
  QLineEdit& AmbiPct() { return *ambi_; }
  // The rates of an accepted OK, as fractions.
  double Skat = 0, Ambi = 0;

 private:
  void OK();
  dispositions::SimPct& model_;
  QLineEdit* skat_;
  QLineEdit* ambi_;
};

class TfSimKonj : public QDialog {
  Q_OBJECT

 public:
  TfSimKonj(dispositions::SimKonj& model, QWidget* parent = nullptr);
  QLineEdit& Konj(int p) { return *konj_[p]; }
  QLineEdit& KonjHaev(int p) { return *haev_[p]; }

 private:
  void OK();
  dispositions::SimKonj& model_;
  QLineEdit* konj_[3] = {};
  QLineEdit* haev_[3] = {};
};

class TfSimOpsp : public QDialog {
  Q_OBJECT

 public:
  TfSimOpsp(dispositions::SimOpsp& model, QWidget* parent = nullptr);
  QLineEdit& MinIndk() { return *min_; }
  QLineEdit& MaxIndk() { return *max_; }

 private:
  void OK();
  dispositions::SimOpsp& model_;
  QLineEdit* min_;
  QLineEdit* max_;
};

class TfSimValg : public TfResultatVindue {
  Q_OBJECT

 public:
  ~TfSimValg() override { FrigivVisning(); }
  TfSimValg(std::unique_ptr<dispositions::SimValgSkaerm> model, VirkModul& m, ui::TfKWSDI* main);
  dispositions::SimValgSkaerm& Model() { return *model_; }

 protected:
  void Udfyld() override { model_->UdfyldVaerdier(); }

 private:
  std::unique_ptr<dispositions::SimValgSkaerm> model_;
};

class TfSimVis : public TfResultatVindue {
  Q_OBJECT

 public:
  ~TfSimVis() override { FrigivVisning(); }
  TfSimVis(std::unique_ptr<dispositions::SimVisSkaerm> model, VirkModul& m, ui::TfKWSDI* main);
  dispositions::SimVisSkaerm& Model() { return *model_; }

 protected:
  void Udfyld() override { model_->UdfyldVaerdier(); }

 private:
  std::unique_ptr<dispositions::SimVisSkaerm> model_;
};

// The commands of "&Simulering" registered with the main window; the
// simulation windows hidden with the other result windows.
void RegistrerSimVinduer(shell::VirkHoved& hoved);
TfSimValg* AabentSimValg();
TfSimVis* AabentSimVis();

}  // namespace quarel::business
