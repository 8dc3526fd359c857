#pragma once
// The print selection of the business module ("Udskriftsvalg") without its
// widgets: per person the ten printouts, the businesses marked for their own
// printouts, and the two print options. The choices live in the customer
// record (PrintBest, PrintVirk) and are saved with it; the options in the
// module's settings "Print" ("Grafik", "NoZero"). The printouts themselves
// are the business printouts' part: they register their run, and until they
// do nothing can be printed or previewed.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "business/virk_modul.h"

namespace quarel::business::shell {

inline constexpr int kAntalUdskrifter = 10;
// The printouts' captions in their order, 1..10.
const char* UdskriftTekst(int n);

class VirkUdskriftsvalg {
 public:
  explicit VirkUdskriftsvalg(VirkModul& m) : m_(m) {}

  // Fills the selection for the persons foerste..sidste (those with
  // businesses): a person outside them gets no choice.
  void LaesValg(int foerste, int sidste);

  bool Valgt(int p, int n) const { return valgt_[Ix(p)][Ix(n)]; }
  // A box the person's scheme or businesses rule out stays off and cannot be
  // chosen while the selection is open.
  bool Tilladt(int p, int n) const { return tilladt_[Ix(p)][Ix(n)] && gruppe_[Ix(p)]; }
  bool GruppeAktiv(int p) const { return gruppe_[Ix(p)]; }
  // The user's click on a box; the automatic business marks follow.
  void Klik(int p, int n, bool valgt);

  int AntalVirk() const { return static_cast<int>(mark_.size()); }
  // "<mark>\t<number>\t<first 15 characters of the name>", the mark "+" or a
  // blank.
  std::string VirkTekst(int i) const;
  // 1 marked, 2 not.
  int VirkMarkering(int i) const { return mark_[Ix(i) - 1] ? 1 : 2; }
  void SaetVirkMarkering(int i, int vaerdi) { mark_[Ix(i) - 1] = vaerdi == 1; }
  // A double click or the space key on the business.
  void SkiftVirkMarkering(int i) { mark_[Ix(i) - 1] = !mark_[Ix(i) - 1]; }
  // "&Markér alle" marks every business, "Af&markér alle" clears them, each
  // written into the record at once; the caption then turns.
  void MarkerAlle();
  std::string MarkerAlleTekst() const { return alleMarkeret_ ? "Af&markér alle" : "&Markér alle"; }

  bool Grafik = true;
  bool NoZero = true;

  // The boxes (also those ruled out) into PrintBest, the marks into PrintVirk
  // (2 for every slot without a business).
  void GemValg();
  // Some printout chosen; else "Ingen udskrift valgt." shows.
  bool ErValgt() const;
  // The names of the chosen printouts, once each in their order: the print job's title.
  std::string Titel() const;
  // Before a printout or a preview: the options into the settings, the
  // choices into the record, and something chosen.
  bool ForberedUdskrift();

 private:
  static std::size_t Ix(int i) { return static_cast<std::size_t>(i); }
  void OpdaterValg();
  void SlaaFra(int p, int n);

  VirkModul& m_;
  std::array<std::array<bool, kAntalUdskrifter + 1>, 3> valgt_{};
  std::array<std::array<bool, kAntalUdskrifter + 1>, 3> tilladt_{};
  std::array<bool, 3> gruppe_{};
  std::vector<bool> mark_;
  bool indlaeser_ = true;
  bool alleMarkeret_ = false;
};

// The print choices of the record (PrintBest, PrintVirk), to compare before and
// after the selection.
std::vector<std::uint8_t> PrintValg(const VKundeType& k);

// The business printouts' run: vis a preview, else a printout; false when
// nothing was printed.
using VirkUdskrivning = std::function<bool(VirkModul& m, VirkUdskriftsvalg& valg, bool vis)>;
void RegistrerVirkUdskrivning(VirkUdskrivning udskrivning);
const VirkUdskrivning* FindVirkUdskrivning();

}  // namespace quarel::business::shell
