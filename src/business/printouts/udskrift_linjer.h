#pragma once
// The lines and tables of the business printouts. A printout builds one section at a time as a list of
// lines (kind, caption, value text, five amounts) and hands it to UdskrivLinjer, which lays it out as a
// small table in one of eight layouts, puts the printout's heading box before its first section, keeps
// each section on one page and starts every printout but the first of a run on a new page.
//
// Captions and value texts reach the cells escaped (print::EscapeCodes) before the bold and underline
// codes of the line kind are added: names and addresses from the data print as written.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "business/udskrift_titel.h"
#include "business/virk_modul.h"

namespace quarel::print {
class TProgPrint;
class TTablePrint;
}  // namespace quarel::print

namespace quarel::business::printouts {

struct UdskriftLinje {
  int Art = 0;
  std::string Tekst;        // at most 80 characters
  std::string VaerdiTekst;  // at most 20 characters
  std::array<double, 5> Beloeb{};
};
using Linjer = std::vector<UdskriftLinje>;

// The latest addend of a section, written once it is known whether a total follows.
struct LinSkrivType {
  std::string Tekst;
  double Beloeb = 0;
  bool Sat = false;
};

// ---- the lines (appended to the section)
void SaetLinje(Linjer& l, int art, const std::string& tekst);
void SaetLinjeMedTekst(Linjer& l, int art, const std::string& tekst, const std::string& vaerdi);
void SaetLinje1(Linjer& l, int art, const std::string& tekst, double b1);
void SaetLinje2(Linjer& l, int art, const std::string& tekst, double b1, double b2);
void SaetLinje3(Linjer& l, int art, const std::string& tekst, double b1, double b2, double b3);
void SaetLinje5(Linjer& l, int art, const std::string& tekst, const std::array<double, 5>& b);

void SaetVentendeLinje(const std::string& tekst, LinSkrivType& v, double beloeb);
// Appends the pending line with the kind when it is set; clears it in every case.
void SkrivVentendeLinje(int art, LinSkrivType& v, Linjer& l);

// A section built with the pending-line pattern: Vent writes the previous addend plain and makes the
// new one pending, Luk writes the last addend before a total underlined.
class SektionsBygger {
 public:
  explicit SektionsBygger(Linjer& l) : l_(l) {}
  void Hoved(const std::string& tekst) { SaetLinje(l_, 1, tekst); }
  void Linje(int art, const std::string& tekst, double b) { SaetLinje1(l_, art, tekst, b); }
  void Vent(const std::string& tekst, double b) {
    SkrivVentendeLinje(3, v_, l_);
    SaetVentendeLinje(tekst, v_, b);
  }
  void Luk(int art = 4) { SkrivVentendeLinje(art, v_, l_); }
  void Total(int art, const std::string& tekst, double b) {
    Luk();
    Linje(art, tekst, b);
  }
  Linjer& L() { return l_; }

 private:
  Linjer& l_;
  LinSkrivType v_;
};

// ---- the run: the print and table components, its flags and settings
struct VirkUdskriftKoersel {
  VirkModul* Modul = nullptr;
  print::TProgPrint* Print = nullptr;
  print::TTablePrint* Tabel = nullptr;
  bool FoersteUdskrift = true;  // the next printout is the run's first: no page break before it
  bool Grafik = true;           // cell rules on, no underline codes
  bool NoZero = true;           // zero-amount lines left out
};
// The current run; raises base::Exception outside one.
VirkUdskriftKoersel& Koersel();
// Makes a run current for its lifetime.
class AktuelKoersel {
 public:
  explicit AktuelKoersel(VirkUdskriftKoersel& k);
  ~AktuelKoersel();
  AktuelKoersel(const AktuelKoersel&) = delete;
  AktuelKoersel& operator=(const AktuelKoersel&) = delete;

 private:
  VirkUdskriftKoersel* forrige_;
};
// The settings "Grafik" and "NoZero" of the module's key "Print" (true when missing).
bool LaesGrafik();
bool LaesNoZero();

// ---- amount rules
// The amount rounded to whole kroner (half away from zero) is not 0.
bool BeloebErUlNul(double b);
bool UndertrykNulBeloeb();
bool VisBeloeb(double b);

// ---- cell texts
std::string FormaterBeloeb(double b);
std::string FormaterLinjeTekst(const std::string& tekst, int art);
std::string FormaterLinjeBeloeb(int art, double b, bool grafik);

// ---- titles and headings (UdskriftTitel: business/udskrift_titel.h)
// Selector 0 "VIRKSOMHED : <name of business virk>", 1 and 2 the person's name, 3 both joined by " og ".
std::string UdskriftEmne(const VirkModul& m, int virk, int person);

// Prints the section lines in layout 1..8 (see the .cpp for the layouts). Nothing at all for no lines:
// the heading then goes with the next section that has some.
void UdskrivLinjer(int layout, int virk, int person, const Linjer& l, int art, bool& foersteSektion);

}  // namespace quarel::business::printouts
