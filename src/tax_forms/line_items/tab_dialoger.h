#pragma once
// The three tabbed line-item dialogs: interest on other debt (field 485, TfPrivateRenteudgifter),
// maintenance payments (field 411, TfUnderhold) and the service deduction (field 460,
// TfServiceFradrag). Each lays out its controls, its field states and its computation on the tabbed
// base of tab_poster.h.

#include <memory>

#include "tax_forms/line_items/tab_poster.h"

namespace quarel::tax_forms {

// The normal child support of 2014 per month: the basic amount and the supplement that is not
// deductible.
inline constexpr double kNormalbidragGrundbeloeb = 1124;
inline constexpr double kNormalbidragTillaeg = 146;

class RenteudgifterDialog : public TabPostDialog {
 public:
  RenteudgifterDialog();

 protected:
  void VisPost(int i) override;
  void GemPost(int i) override;
  std::unique_ptr<customer_data::TSSpcObj> NyPost() const override;
  void AabnOgLukFelter() override;
  void Beregn() override;
  double Total() const override { return K("OvcpfBelobTilSelvangivelse").Beloeb; }
  bool CprTjekAktiv() const override;
};

class UnderholdDialog : public TabPostDialog {
 public:
  UnderholdDialog();
  // Months paid of the period choice and dates shown, counted inside the income year only.
  double Maaneder() const;

 protected:
  void VisPost(int i) override;
  void GemPost(int i) override;
  std::unique_ptr<customer_data::TSSpcObj> NyPost() const override;
  void AabnOgLukFelter() override;
  void Beregn() override;
  double Total() const override { return K("OvcpfBelobTilSelvangivelse").Beloeb; }
  bool CprTjekAktiv() const override;
  bool FoedselsdatoAktiv() const override;
  bool HarUgyldigDato(int i) const override;
};

class ServicefradragDialog : public TabPostDialog {
 public:
  ServicefradragDialog();

 protected:
  void VisPost(int i) override;
  void GemPost(int i) override;
  std::unique_ptr<customer_data::TSSpcObj> NyPost() const override;
  void AabnOgLukFelter() override;
  void Beregn() override;
  double Total() const override { return K("OvcpfBelobTilSelvangivelse").Beloeb; }
  bool CprTjekAktiv() const override;
  bool HarUgyldigDato(int i) const override;
};

}  // namespace quarel::tax_forms
