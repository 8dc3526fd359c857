#pragma once
// The logic of the two print windows, without a screen: the print selection dialog "Udskriftsvalg" and
// the list "Vis udskrift" that previews one chosen printout at a time. The widgets in windows/ only
// show these models.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tax_printouts/kto_tekstfil.h"
#include "tax_printouts/udskriftsvalg.h"
#include "tax_printouts/udskriv_valgte.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_printouts {

// The check boxes of "Udskriftsvalg", in tab order.
enum class Valg : std::uint8_t {
  ForSkema1,
  Ejendomsskema1,
  ForOpgor1,
  SelvAngiv1,
  AarsOpgor1,
  UnderSpec1,
  ForSkema2,
  Ejendomsskema2,
  ForOpgor2,
  SelvAngiv2,
  AarsOpgor2,
  UnderSpec2,
  KoncBrgn,
  DetBrgn,
  DetaljerEjendomme,
  Satser,
  IngenNulBel,
  Grafik,
  EngelskeTekster,
};
inline constexpr std::size_t kAntalValg = 19;

struct ValgTilstand {
  bool Markeret = false;
  bool Aktiv = true;
  bool Graa = false;  // shown in gray
};

// What the dialog needs of the program.
struct UdskriftsTjenester {
  // The printer dialog; false when the user cancels it. Unset: always on.
  std::function<bool()> PrinterDialog;
  // Makes sure there is a current calculation (recalculating an open customer); false when there is none.
  // Unset: the calculation given is current.
  std::function<bool()> SikrBeregning;
  // Opens the preview list, modally, on the selection as stored.
  std::function<void()> VisListe;
};

class UdskriftsvalgDialog {
 public:
  UdskriftsvalgDialog(tax_calc::Beregning& b, UdskriftsTjenester tjenester = {});

  // Kinds of return, the stored selection by its rules, then the check boxes and what is enabled.
  void ForberedValg(bool toPersoner, std::uint8_t beregningsType);
  // The check boxes into the process's selection, which is saved.
  void GemValg();

  const ValgTilstand& Tilstand(Valg v) const { return valg_[static_cast<std::size_t>(v)]; }
  // A click on an enabled check box.
  void Saet(Valg v, bool markeret);
  bool Person2Aktiv() const { return person2Aktiv_; }

  // "&Udskriv": true when the dialog closes (printed), false when it stays open (printer dialog
  // cancelled). No current calculation raises EReportException.
  bool Udskriv();
  // "&Vis": the preview list of the chosen printouts; the dialog stays open.
  void Vis();

  static constexpr const char* kIngenValgt = "Ingen udskrifter valgt.";

 private:
  ValgTilstand& T(Valg v) { return valg_[static_cast<std::size_t>(v)]; }
  void Deaktiver(std::initializer_list<Valg> valg, bool fjernMarkering);
  void SikrBeregning(const char* tekst);

  tax_calc::Beregning& b_;
  UdskriftsTjenester tjenester_;
  std::array<ValgTilstand, kAntalValg> valg_{};
  bool person2Aktiv_ = true;
};

// Whether any printout is chosen (language and graphics do not count).
bool ErNogetUdskriftValgt(const Udskriftsvalg& valg);

// ---- "Vis udskrift"

struct VisningsLinje {
  std::string Tekst;
  // The printout routine, or for the joint lines the choice routine's printout.
  Udskrift Rutine;
  std::uint8_t Person;
  bool Faelles = false;  // run as a joint choice (person 1, the survivor by the joint rule)
};

class VisUdskriftListe {
 public:
  explicit VisUdskriftListe(tax_calc::Beregning& b) : b_(b) {}

  // The lines of the process's selection that have something to print, in their fixed order.
  void OpbygListe();
  const std::vector<VisningsLinje>& Linjer() const { return linjer_; }
  std::vector<std::string> Tekster() const;
  int Valgt = -1;

  // Previews the chosen line in the selection's language. A failure shows "Der er opstået en fejl ved
  // udskrivning." with the error's text; the list stays open either way.
  void VisValgte();

 private:
  void Tilfoej(const std::string& tekst, Udskrift u, int person);
  void TilfoejSelvangivelser(int n);
  void TilfoejAarsopgoerelse(int n);
  void TilfoejUdland(int n, bool altidVirksomhed);

  tax_calc::Beregning& b_;
  std::vector<VisningsLinje> linjer_;
};

}  // namespace quarel::tax_printouts
