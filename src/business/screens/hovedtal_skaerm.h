#pragma once
// "Hovedtal": the key figures of one business at a time, entered for a business
// on key figures and shown, with one line open, for a business on the business
// schema; beside them each person's totals over the person's businesses.

#include "business/screens/virk_gitter_skaerm.h"

namespace quarel::business::screens {

class HovedtalSkaerm : public VirkGitterSkaerm {
 public:
  // The persons foerste..sidste with businesses (PersonerMedVirk) have a
  // column of totals each.
  HovedtalSkaerm(shell::VirkHoved& hoved, int foerste, int sidste);

  std::string Titel() const override;
  int AntalSider() const override;

  static constexpr int kVirkKolonne = 1;

 protected:
  void BygRaekker() override;
  void BygKolonner() override;
  double Hent(const Raekke& r, int col) const override;
  void Saet(const Raekke& r, int col, double v) override;
  bool Gemmes(const Raekke& r, int col) const override;
  void SaetLaase() override;
  void EfterGem() override;
  void VedAktivering() override;
  std::optional<Fejl> Kontroller() override;

 private:
  int foerste_;
  int sidste_;
};

}  // namespace quarel::business::screens
