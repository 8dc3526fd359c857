#pragma once
// "Indtastning af virksomhedsbeløb": the input window of its four pages (tax_forms/income/firma_ind.h),
// and on the accounts page the business sheets as tabs at the bottom ("1", "2", ...) with "&Forrige",
// "&Indsæt", "&Slet" and "&Næste", and the SE numbers in masked cells ("99-99-99-99").

#include <functional>
#include <memory>

#include "tax_forms/income/firma_ind.h"
#include "tax_forms/windows/tf_input_vindue.h"

class QCheckBox;
class QPushButton;
class QTabBar;
class QWidget;

namespace quarel::tax_forms {

class TfFirmaInd : public TfInputVindue {
  Q_OBJECT

 public:
  // The window in main's area; nullptr when the screen-text file is missing (which has been said).
  static TfFirmaInd* Opret(const QString& navn, tax_calc::Beregning& b, VindueMiljoe miljoe, std::uint8_t layout,
                           ui::TfKWSDI* main = nullptr);
  ~TfFirmaInd() override;

  FirmaInd& Firma() { return *firma_; }
  QTabBar& Faner() { return *faner_; }
  // The sheet buttons, by their captions.
  QWidget& Knap(int nr) { return *knapper_.at(static_cast<std::size_t>(nr)); }
  // "Afhængighed af Virksomhedsmodul" and "&Virksomhedsmodul".
  QCheckBox& Afhaengighed() { return *chkVirk_; }
  QPushButton& VirkStart() { return *virkStart_; }
  // The check box follows the customer's link: enabled and checked exactly while it is linked.
  void OpdaterAfhaengighed();
  // The business module's button: the main window starts the module through this window.
  std::function<void()> OnStartVirksomhedsmodul;
  // The pages rebuilt from the customer (after the module ran or the link was removed).
  void VisIgen();

 private:
  TfFirmaInd(const QString& navn, std::unique_ptr<FirmaInd> firma, std::unique_ptr<InputVindue> model,
             ui::TfKWSDI* main);
  void BygArkPanel();
  // The tabs follow the sheets and the pages show the current one.
  void ArkSkiftet();
  void VisSENumre();

  std::unique_ptr<FirmaInd> firma_;
  QTabBar* faner_ = nullptr;
  QWidget* arkPanel_ = nullptr;
  std::array<QWidget*, 4> knapper_{};
  QCheckBox* chkVirk_ = nullptr;
  QPushButton* virkStart_ = nullptr;
  bool opdaterer_ = false;
};

}  // namespace quarel::tax_forms
