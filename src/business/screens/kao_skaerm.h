#pragma once
// "KAO oplysninger": per person the capital-yield basis at the start and the
// end of the year, the months in the scheme and the capital income outside the
// business; a breakdown of a basis locks its amounts until it is deleted.

#include "business/screens/kao_spec.h"
#include "business/screens/virk_gitter_skaerm.h"

namespace quarel::business::screens {

class KaoSkaerm : public VirkGitterSkaerm {
 public:
  KaoSkaerm(shell::VirkHoved& hoved, int foerste, int sidste);

  std::string Titel() const override { return "KAO oplysninger"; }
  // On the basis row of the start (text 301) or the end (307) in a person's
  // column: that person's breakdown can be entered, or deleted when there
  // is one.
  bool KanSpecificere() const;
  bool KanSletteSpecifikation() const;
  // Deletes the breakdown of the active basis row after the question; the
  // amounts stay and are open again.
  bool SletSpecifikation();
  // The accepted breakdown of a person's start or end: with amounts its
  // total becomes the business assets, its item 4 the financial assets and
  // the creditors 0; without, the amounts stay and the mark goes. The file is
  // saved.
  void TagSpecifikation(const KaoSpecSkaerm& spec);
  // The person and side of the active basis row.
  int SpecPerson() const { return Grid().CurrentCol(); }
  bool SpecPrimo() const;

 protected:
  void BygRaekker() override;
  void BygKolonner() override;
  double Hent(const Raekke& r, int col) const override;
  void Saet(const Raekke& r, int col, double v) override;
  bool Gemmes(const Raekke& r, int col) const override;
  void SaetLaase() override;
  void EfterGem() override;
  void VedAktivering() override { EfterGem(); }
  bool NulstilDispositionVedRettelse() const override;
  std::optional<Fejl> Kontroller() override;

 private:
  bool HarVirk(int p) const;
  int foerste_;
  int sidste_;
};

}  // namespace quarel::business::screens
