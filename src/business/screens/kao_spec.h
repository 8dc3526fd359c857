#pragma once
// "KAO specifikation": one person's business assets of the capital-yield basis
// at the start or the end of the year, item by item. The items are the
// person's; the basis screen takes the total and the financial assets after
// OK. Closed without OK after a change the user decides: Yes checks and keeps
// the items, No puts back the items of the opening.

#include "business/screens/virk_gitter_skaerm.h"
#include "business/virk_kao.h"

#include <optional>

namespace quarel::business::screens {

class KaoSpecSkaerm : public VirkGitterSkaerm {
 public:
  KaoSpecSkaerm(shell::VirkHoved& hoved, int person, bool primo);

  std::string Titel() const override { return "KAO specifikation"; }
  int Person() const { return person_; }
  bool Primo() const { return primo_; }
  // The items as they stand, and the sums of the last store.
  KAOSpec Specifikation() const;
  double Subtotal() const { return subtotal_; }
  double TotalErhvervsaktiver() const { return total_; }
  double FinansielleAktiver() const { return finansielle_; }
  // The items of the opening put back.
  void Fortryd();
  // Something changed since the opening.
  bool AendretSidenAabning() const { return Specifikation() != aabning_; }

 protected:
  void BygRaekker() override;
  void BygKolonner() override;
  double Hent(const Raekke& r, int col) const override;
  void Saet(const Raekke& r, int col, double v) override;
  bool Gemmes(const Raekke& r, int col) const override;
  bool HarCelle(const Raekke& r, int col) const override;
  void SaetLaase() override;
  void EfterGem() override;
  void VedAktivering() override { EfterGem(); }
  bool NulstilDispositionVedRettelse() const override { return false; }
  std::optional<Fejl> Kontroller() override;

 private:
  DoubleFelt Punkt(int n) const;  // item n (1..10) of the person
  void SaetSpecifikation(const KAOSpec& s);
  int person_;
  bool primo_;
  KAOSpec aabning_{};
  double subtotal_ = 0, total_ = 0, finansielle_ = 0;
};

// The dialog's end: OK (ok) checks and keeps the items; otherwise, after a
// change, "Ønskes ændringerne gemt?": Yes as OK, No the items of the opening
// again, Cancel stays. True accepted, false not, nullopt the dialog stays.
std::optional<bool> AfslutKaoSpec(KaoSpecSkaerm& spec, bool ok);

}  // namespace quarel::business::screens
