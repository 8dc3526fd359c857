#pragma once
// "Virksomhedsstamdata": the businesses of the customer, created, deleted and
// described on working copies of their records; the module's records take
// them only when the user accepts. The page checks name the control of their
// error; the OK check runs over every business.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "business/shell/virk_hoved.h"

namespace quarel::business::screens {

class VirkStamdata {
 public:
  // The dialog's pages.
  static constexpr int kStamdataSide = 1;
  static constexpr int kUdvidetSide = 2;
  static constexpr int kAfstaaelseSide = 3;

  explicit VirkStamdata(shell::VirkHoved& hoved);
  const VirkModul& Modul() const { return hoved_.Modul; }

  // The working copies of the module's businesses, or one new business when
  // the customer has none.
  void HentVirksomheder();
  // The accepted copies into the module's records: each business takes its own
  // record (and print choice) along, with the dialog's fields from its copy, so
  // that a deletion moves every later business whole; new records are made,
  // those above the count removed.
  void GemVirksomheder();

  int Antal() const { return static_cast<int>(kopier_.size()); }
  // Working copy n (1..Antal()).
  VirkRecType& Kopi(int n) { return kopier_.at(static_cast<std::size_t>(n - 1)); }
  const VirkRecType& Kopi(int n) const { return kopier_.at(static_cast<std::size_t>(n - 1)); }
  // The business shown and the dialog's one new flag.
  int Vist = 1;
  bool Ny = false;
  bool Slettet = false;
  // The method each business had when loaded or last confirmed.
  std::uint8_t MetodeVedAabning(int n) const { return metode_[static_cast<std::size_t>(n - 1)]; }
  int AntalVedAabning() const { return antalVedAabning_; }
  // While the business is new its method is the one chosen.
  void MetodeValgt(int n) {
    if (Ny) metode_[static_cast<std::size_t>(n - 1)] = Kopi(n)[VirkRecType::Skema569];
  }

  // Owner share and owner lines from the master data, the business's name as
  // its first line.
  void OpdaterVirkEjer(VirkRecType& v) const;
  // The caption of the business shown.
  std::string Titel() const { return "Virksomhedsstamdata (virksomhed " + std::to_string(Vist) + ")"; }
  // The CVR/SE number as typed: its blanks not stored, none (or zero) is
  // "00000000".
  static std::string SeNr(std::string_view tekst);
  // Person 2's share shown beside person 1's.
  static int AndelPerson2(double andel1);

  // ---- the checks: false after the error box; kontrol names the control of
  // the error. Page 1 also asks about a changed method.
  bool KontrollerStamdataSide(int n, std::string& kontrol);
  bool KontrollerAfstaaelseSide(int n, std::string& kontrol);
  bool KontrollerSide(int side, int n, std::string& kontrol);
  // Every business in order; fejlVirk the one that failed.
  bool KontrollerAlle(int& fejlVirk, std::string& kontrol);

  // The sale or the conversion of business n changed ("Er virksomheden
  // afstået", the disposed share, "Er virksomheden omdannet"): not sold clears
  // the sale; "Fortsat adskillelse" is asked only of a sale of at least 99.5 %,
  // else it is "Ja"; a sale above 99.5 % cannot be converted, and what is not
  // converted is cleared.
  void AfstaaelseAendret(int n);

  // The months of business n were edited: for a business partly disposed of
  // a period other than 12 months is confirmed, and No puts 12 back. True
  // when it did.
  bool BekraeftMaaneder(int n);
  bool MaanederSkalBekraeftes(int n) const;

  // ---- creating and deleting
  bool KanOprette() const { return Antal() < kMaksVirk; }
  // A new business after the last one, shown; false at 20.
  bool Opret();
  // Deletes business n (the question is the dialog's): the later ones move
  // down; the only one is made new again.
  void Slet(int n);
  // "Ønskes virksomhed nr. n slettet?  (en sletning kan ikke fortrydes!)"
  std::string SletSpoergsmaal(int n) const;

  // The copies differ from the module's records.
  bool Aendret() const;
  // No to the close question: a new business not deleted is dropped again.
  void Kasser();

 private:
  void InitVirksomhed(int n);

  shell::VirkHoved& hoved_;
  std::vector<VirkRecType> kopier_;
  // Per copy the module's slot it was loaded from, 0 for a new business.
  std::vector<int> herkomst_;
  std::array<std::uint8_t, kMaksVirk> metode_{};
  int antalVedAabning_ = 0;
};

}  // namespace quarel::business::screens
