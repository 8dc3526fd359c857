#pragma once
// The master data window (TfStamData): a modal dialog that shows the model StamdataForm
// (tax_forms/master_data/stamdata_form.h) and hands every action of the user to it. After each step it
// shows the model again; a focus the model asks for, and a page change it refuses, are carried out with
// a queued call. The self-defined rates dialog (TfSelvDefNy) lies beside it.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "tax_forms/master_data/selvdef_satser.h"
#include "tax_forms/master_data/stamdata_form.h"
#include "ui/qt/base_dialog.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace quarel::ui {
class TDatoEdit;
class TPostalComboBox;
}

namespace quarel::tax_forms {

// The self-defined rates of a person (or, in municipality mode, of the municipality).
class TfSelvDefNy : public QDialog {
  Q_OBJECT

 public:
  explicit TfSelvDefNy(QWidget* parent = nullptr);
  void Initialiser(const std::string& komTekst, const std::string& kirkeTekst, bool begrAktiv, bool kommunerettelse,
                   const std::string& begrTekst);
  const SelvDefSatser& Model() const { return model_; }
  void accept() override;

 private:
  SelvDefSatser model_;
  QLabel* overskrift_;
  QLineEdit* felter_[3];
};

// Opens the tax authority's self-service login page of the settings ("DefaultSetting",
// "TastSelvAdresse") in the user's browser; an address that is not https is refused.
void AabnTastSelv();

class TfStamData : public ui::TfQDBaseDialog {
  Q_OBJECT

 public:
  TfStamData(QWidget* parent, tax_calc::Beregning& beregning, SkiftetBo& bo, StamdataOmgivelser& omgivelser,
             bool endeligeSatser, double begrPctStd, std::uint16_t aar, base::TPostByKomLink* postlink1,
             base::TPostByKomLink* postlink2);
  ~TfStamData() override;

  void IndlaesData(const customer_data::StamdataRecType& rec);
  bool ErAendret(const customer_data::StamdataRecType& rec) const { return model_.ErAendret(rec); }
  void GemData(customer_data::StamdataRecType& rec) { model_.GemData(rec); }
  StamdataForm& Model() { return model_; }

  // The window's controls by their names (tests and the focus requests).
  QWidget* Kontrol(const QString& navn) const;
  // The OK button's work (also what a click does).
  void KWOk1Click();

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* ByggAdresseside();
  QWidget* ByggUdvidetside();
  QWidget* ByggDoedsboside();
  QWidget* ByggPerson(int person);
  QWidget* ByggAdresse(int person);
  // A date field of the model's text f, checked as df each time it is left.
  QWidget* NytDatofelt(const QString& navn, QWidget* foraelder, Tekstfelt& f, DatoFelt df);
  // Shows the model in the controls.
  void Vis();
  // Runs a step of the model, then shows it and carries out its focus request.
  void Trin(const std::function<void()>& trin);
  void Fokuser();
  void SelvDef(int person);
  // The control of the model named navn.
  template <class T>
  T* Ny(const QString& navn, QWidget* parent = nullptr);

  StamdataForm model_;
  bool viser_ = false;
  bool lukker_ = false;
  QTabWidget* sider_ = nullptr;
  QTabWidget* adresseSider_ = nullptr;
  QPushButton* gemKomm_ = nullptr;
  QPushButton* kommunerettelse_ = nullptr;
  std::map<QString, QWidget*> kontroller_;
  // Each control shows its part of the model after every step.
  std::vector<std::function<void()>> vis_;
  ui::TPostalComboBox* bokse_[2][4] = {};
  std::vector<ui::TDatoEdit*> datoer_;
  QButtonGroup *civil_ = nullptr, *dodPerson_ = nullptr, *boet_ = nullptr, *boArt_ = nullptr, *samliv_ = nullptr;
  QButtonGroup* psl14_[2] = {};
  int side_ = 0;
};

}  // namespace quarel::tax_forms
