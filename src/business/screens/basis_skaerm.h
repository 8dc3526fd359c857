#pragma once
// "Basisoplysninger": per person the scheme chosen this year and used last
// year, whether VSO was used in the earlier period, and the saved surplus and
// reserves at the start of the year, open by the scheme used last year.

#include <array>

#include "business/screens/virk_gitter_skaerm.h"

namespace quarel::business::screens {

class BasisSkaerm : public VirkGitterSkaerm {
 public:
  // antalPersoner: AntalPersonerVirk, 1 or 2.
  BasisSkaerm(shell::VirkHoved& hoved, int antalPersoner);

  std::string Titel() const override { return "Basisoplysninger"; }
  int AntalPersoner() const { return antal_; }

  // The three lists of each person: the scheme this year ("VSO", "KAO",
  // "PSL"), last year (the same and "NEJ"), and VSO in the earlier period
  // ("JA", "NEJ"); index -1 when none is chosen.
  enum class Liste { IAar, ExAar, Ex5Aar };
  static const std::vector<std::string>& Valg(Liste l);
  int Indeks(Liste l, int p) const;
  // The earlier-period list shows only for VSO this year without VSO last
  // year.
  bool Ex5AarSynlig(int p) const { return ex5Synlig_[static_cast<std::size_t>(p - 1)]; }
  // The user picked an entry: a changed last-year choice moves the cursor to
  // that person's first open line; any change is stored and shown again.
  void VaelgListe(Liste l, int p, int indeks);

  // The list names, for the cursor of a failed check.
  static constexpr const char* kListeIAar2 = "CoVOiAar2";

 protected:
  void BygRaekker() override;
  void BygKolonner() override;
  double Hent(const Raekke& r, int col) const override;
  void Saet(const Raekke& r, int col, double v) override;
  bool Gemmes(const Raekke& r, int col) const override;
  void SaetLaase() override;
  void EfterGem() override;
  std::optional<Fejl> Kontroller() override;

 private:
  int antal_;
  // The lists as shown, per person.
  std::array<std::array<int, 3>, 2> valg_{};
  std::array<bool, 2> ex5Synlig_{};
};

}  // namespace quarel::business::screens
