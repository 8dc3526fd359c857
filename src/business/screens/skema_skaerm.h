#pragma once
// "Virksomhedsskema": the accounts of a business on the business schema, one
// business at a time, with the sign of each line; the sums and derived lines
// from the business calculation. A business on key figures is shown read-only.

#include "business/screens/virk_gitter_skaerm.h"

namespace quarel::business::screens {

class SkemaSkaerm : public VirkGitterSkaerm {
 public:
  explicit SkemaSkaerm(shell::VirkHoved& hoved);

  std::string Titel() const override;
  int AntalSider() const override;

  static constexpr int kFortegnKolonne = 1;
  static constexpr int kBeloebKolonne = 2;

 protected:
  void BygRaekker() override;
  void BygKolonner() override;
  double Hent(const Raekke& r, int col) const override;
  void Saet(const Raekke& r, int col, double v) override;
  bool Gemmes(const Raekke& r, int col) const override;
  bool BeloebsKolonne(int col) const override { return col == kBeloebKolonne; }
  void SaetLaase() override;
  void EfterGem() override;
  void VedAktivering() override;
  bool Afrund() const override { return false; }
  int StartKolonne() const override { return kBeloebKolonne; }
  std::optional<Fejl> Kontroller() override;
};

// The sign a line of the schema shows by its text number: '+', '-' or ' '.
char SkemaFortegn(int tekstNr);

}  // namespace quarel::business::screens
