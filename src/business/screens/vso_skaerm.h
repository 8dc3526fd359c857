#pragma once
// "VSO oplysninger": per person the figures of the business scheme that the
// disposition needs (the deposit account and the yield basis at the start,
// the year's deposits and withdrawals, the securities for private debt and the
// yield basis at the end); and the same figures entered per business of one
// person (VsoVirkSkaerm), whose sums then are the person's, locked there.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "business/screens/virk_gitter_skaerm.h"

namespace quarel::business::screens {

class VsoVirkSkaerm;

// The kinds of a property correction by the row it is asked from: the yield
// basis at the start (text 213), at the end (246), the deposit account (219).
enum class KorrektionsArt : int { Ingen = 0, AfkastPrimo = 1, AfkastUltimo = 2, Indskudskonto = 3 };
KorrektionsArt KorrektionForTekst(int tekstNr);

class VsoSkaerm : public VirkGitterSkaerm {
 public:
  VsoSkaerm(shell::VirkHoved& hoved, int foerste, int sidste);
  ~VsoSkaerm() override;

  std::string Titel() const override { return "VSO oplysninger"; }

  // The buttons as the active cell leaves them: "&Specifikation
  // virksomhed...", "S&let specifikation..." and "&Korrektion ejendom...".
  bool KanSpecificere() const;
  bool KanSletteSpecifikation() const;
  KorrektionsArt Korrektion() const;
  // The person of the active column; 0 outside the persons' columns.
  int AktivPerson() const;

  // The figures of the active column's person per business: the page stored
  // first; the sub-screen keeps what it needs to put everything back.
  std::unique_ptr<VsoVirkSkaerm> NySpecifikation();
  // The sub-screen's end: accepted, the person's figures are the businesses'
  // sums and locked, and the file is saved when anything changed; otherwise
  // everything is as it was before it opened.
  void TagSpecifikation(VsoVirkSkaerm& sub, bool accepteret);
  // After the question, the businesses' figures of the active column's person
  // are cleared and the column is open again.
  bool SletSpecifikation();
  // The correction dialog's total into the active cell, as if typed.
  void TagKorrektion(double total);

 protected:
  void BygRaekker() override;
  void BygKolonner() override;
  double Hent(const Raekke& r, int col) const override;
  void Saet(const Raekke& r, int col, double v) override;
  bool Gemmes(const Raekke& r, int col) const override;
  void SaetLaase() override;
  void EfterGem() override;
  void VedAktivering() override;
  bool NulstilDispositionVedRettelse() const override;
  std::optional<Fejl> Kontroller() override;

 private:
  bool IInterval(int p) const { return p >= foerste_ && p <= sidste_; }
  int foerste_;
  int sidste_;
};

class VsoVirkSkaerm : public VirkGitterSkaerm {
 public:
  VsoVirkSkaerm(shell::VirkHoved& hoved, int person);

  std::string Titel() const override;
  int Person() const { return person_; }
  // A page per business the person runs, in business order.
  int AntalSider() const override { return static_cast<int>(slots_.size()); }
  int Slot(int side) const { return slots_.at(static_cast<std::size_t>(side - 1)); }
  int Slot() const { return Slot(Side()); }

  static constexpr int kVirkKolonne = 1;
  static constexpr int kPersonKolonne = 2;

  // The property correction of the active cell (column 1 only).
  KorrektionsArt Korrektion() const;
  void TagKorrektion(double total);

  // Anything differs from the opening: the person's figures, the mark, a
  // business's figures.
  bool AendretSidenAabning() const;
  // The person's figures differ from the opening in a field other than the
  // provision for later withdrawal.
  bool PersonAendret() const;
  // Everything of the opening put back, byte for byte.
  void Fortryd();

  // The checks, then the three sum questions (each until a Yes).
  bool Validate() override;

 protected:
  void BygRaekker() override;
  void BygKolonner() override;
  double Hent(const Raekke& r, int col) const override;
  void Saet(const Raekke& r, int col, double v) override;
  bool Gemmes(const Raekke& r, int col) const override;
  void SaetLaase() override;
  void EfterGem() override;
  void VedAktivering() override { EfterGem(); }
  bool NulstilDispositionVedRettelse() const override { return false; }
  std::optional<Fejl> Kontroller() override;

 private:
  bool SumSpoergsmaal(int i, int tekstNr, DoubleFelt felt, const std::string& indledning, bool afrund);
  int person_;
  std::vector<int> slots_;
  // The opening: the person's figures and mark, and every business's figures.
  GruppeBytes<VSOOplType> person0_{};
  bool specVirk0_ = false;
  std::vector<GruppeBytes<VSOOplType>> virk0_;
  std::array<bool, 3> sumJa_{};
};

// The sub-screen's end: OK checks; otherwise, after a change, "Data er ændret.
// Ønskes ændringerne gemt?": Yes as OK, No not accepted, Cancel stays. True
// accepted, false not, nullopt the window stays.
std::optional<bool> AfslutVsoVirk(VsoVirkSkaerm& sub, bool ok);

}  // namespace quarel::business::screens
