#pragma once
// "Korrektion til ejendom": the property correction of a person's VSO
// figures, property by property over the businesses the person runs (or of
// one business): each property's values by the public valuation, by the cash
// acquisition sum and, for the deposit account, by the value used before; the
// principle chosen is kept in the property entry, and the chosen corrections
// add up to the total the caller takes.

#include <array>
#include <string>

#include "business/screens/virk_gitter_skaerm.h"
#include "business/screens/vso_skaerm.h"

namespace quarel::business::screens {

class KorrEjdSkaerm : public VirkGitterSkaerm {
 public:
  // enVirk: only the business slot is walked.
  KorrEjdSkaerm(shell::VirkHoved& hoved, int slot, int person, KorrektionsArt art, bool enVirk);

  std::string Titel() const override { return "Korrektion til ejendom"; }
  int Virk() const { return slot_; }
  int Ejendom() const { return entry_; }
  KorrektionsArt Art() const { return art_; }
  std::string VirkTekst() const;
  std::string EjendomTekst() const;

  enum class Princip { Ingen, AlmVurdering, KontantAnskaffelse, TotaltAfstaaet };
  struct Valg {
    std::string Tekst;
    bool Synlig = true;
    bool Aktiv = true;
  };
  // The radio buttons of the property shown, and the one checked.
  Valg AlmVurdering, KontantAnskaffelse, TotaltAfstaaet;
  Princip Valgt = Princip::Ingen;

  // The three columns of the property shown (rows 1..7 of the grid).
  using Kolonne = std::array<double, 7>;
  const std::array<Kolonne, 3>& Vaerdier() const { return kolonner_; }
  double KorrektionTotal() const { return total_; }
  bool KanNaeste() const { return naesteAktiv_; }

  // "&Næste >>": the property shown applied, the next one shown; false when
  // no principle is chosen.
  bool Naeste();
  // "&Auto korrektion": the chosen principle applied to this and every later
  // property; false when no principle is chosen.
  bool AutoKorrektion();
  // OK: true when the dialog closes (the last property applied), false when
  // it stays (the next property shown, or no principle).
  bool Ok();
  // Cancel: true when the dialog closes.
  bool Annuller();

 protected:
  void BygRaekker() override;
  void BygKolonner() override;
  double Hent(const Raekke& r, int col) const override;
  void Saet(const Raekke&, int, double) override {}
  bool Gemmes(const Raekke&, int) const override { return false; }
  bool NulstilDispositionVedRettelse() const override { return false; }
  std::optional<Fejl> Kontroller() override { return std::nullopt; }
  int StartKolonne() const override { return 1; }

 private:
  bool PrincipValgt() const;
  // The values of the property shown and its buttons; shown.
  void VisEjendom();
  void VisKnapper();
  void Beregn();
  // The property's correction under the chosen principle added to the total.
  void GetData();
  // The next entry in use after the one shown; false when none.
  bool FindNaeste(int& slot, int& entry) const;
  bool TotaltAfstaaetVirk() const;

  int slot_;
  int entry_ = 1;
  int person_;
  KorrektionsArt art_;
  bool enVirk_;
  bool auto_ = false;
  bool naesteAktiv_ = false;
  double total_ = 0;
  std::array<Kolonne, 3> kolonner_{};
};

}  // namespace quarel::business::screens
