#pragma once
// The print selection: which printouts the user wants for person 1, person 2 and the couple together,
// and the options of every printout (English, graphics, zero lines). Stored as Boolean values in section
// "Print" of the user's settings; loading clears the choices that do not fit the customer. The tests of
// whether a person has anything for an annex or a choice, and the two warnings before printing.
//
// Persons are 1 and 2; choice i of a person is index i - 1 (1 preliminary income form, 2 preliminary
// assessment, 3 return with its annexes, 4 annual statement, 5 sub-specifications).

#include <array>
#include <cstdint>
#include <string>

#include "customer_data/virk_regnsk.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_printouts {

struct Udskriftsvalg {
  // The kind of return of each person: 0 no printouts of their own, 2 preliminary tax, 3 full return,
  // 5 limited tax liability, 6 the deceased of a divided estate. Set before loading; never stored.
  std::array<std::int32_t, 2> UdskriftsArt{};
  std::array<bool, 5> P1{};
  std::array<bool, 5> P2{};
  bool Fls_Prn1 = false;  // concentrated tax calculation
  bool Fls_Prn2 = false;  // detailed tax calculation
  bool Grafik = false;
  bool Nulbelob = false;
  bool P1_Ejendomsskema = false;
  bool P2_Ejendomsskema = false;
  bool Engelsk = false;
  bool HiPrint = false;
  bool Satser = false;
  bool Detaljeret_Ejendomsskema = false;

  std::array<bool, 5>& P(int person) { return person == 2 ? P2 : P1; }
  const std::array<bool, 5>& P(int person) const { return person == 2 ? P2 : P1; }
  bool& Ejendomsskema(int person) { return person == 2 ? P2_Ejendomsskema : P1_Ejendomsskema; }
  bool Ejendomsskema(int person) const { return person == 2 ? P2_Ejendomsskema : P1_Ejendomsskema; }
  bool IngenValgt() const;

  bool operator==(const Udskriftsvalg&) const = default;
};

// The selection of the process; all false until first loaded.
Udskriftsvalg& AktueltUdskriftsvalg();

// The kinds of return of the open customer's persons from the calculation's defaults.
void SaetUdskriftsArt(const tax_calc::Beregning& b, Udskriftsvalg& valg);

// Loads the selection. saetAlle: every choice true (person 2's only with andenPerson) instead of the
// stored ones; the options are always read. Then the clearing rules by property, undivided estate,
// calculation type (1 final, 2 preliminary) and kind of return.
void HentUdskriftsvalg(const tax_calc::Beregning& b, Udskriftsvalg& valg, bool saetAlle, bool andenPerson,
                       std::uint8_t beregningsType);
// The selection of a test print, from the kinds of return set before: every printout that applies to the
// customer, with the options as the user's settings have them. A person without preliminary tax gets no
// preliminary printouts (in a couple no property schedule either), one without a final return no return
// and no annual statement; a single person's person 2 nothing; a customer without a property no property
// details. Nothing is stored.
void SaetTestudskriftsvalg(const tax_calc::Beregning& b, Udskriftsvalg& valg);
// Writes every stored key, in a fixed order, to the registry only.
void GemUdskriftsvalg(const Udskriftsvalg& valg);

// The chosen persons as a range: (false, false) 0 to 0, else 1 or 2 to 1 or 2.
void UdskriftPersonInterval(bool valg1, bool valg2, std::int32_t& foerste, std::int32_t& sidste);

// ---- what a person has to print

bool HarPersonNogenEjendom(int person);
// Kind 2: a property subject to the property value tax.
bool HarEjendomsvaerdiskatBilag(const tax_calc::Beregning& b, int person, bool dansk);
bool HarTabTilFremfoersel(const tax_calc::Beregning& b, int person);
bool HarUdligningsordning(const tax_calc::Beregning& b, int person);
bool HarAktierOgInvestering(const tax_calc::Beregning& b, int person);
bool HarLaasteFelter(const tax_calc::Beregning& b, int person);
bool HarUnderspecLinjerListe1(int person);
bool HarUnderspecLinjerListe2(int person, int part);
bool HarUdlandUnderspecLinjer(tax_calc::Beregning& b, int person);
// The open customer's file: its data folder, "/" and its name; empty while no customer is open.
std::string AabenKundefil();
// The divided estate's data in the open customer's file hold specification lines of the person; false
// when the file has no estate block or it cannot be read (then the user is told why).
bool HarDoedsboUnderspecLinjer(int person);
bool HarUnderspecifikationer(tax_calc::Beregning& b, int person);

// ---- the warnings before printing (p1, p2: the relevant choice is ticked for the person)

void AdvarManglendeSkattekortBo(const tax_calc::Beregning& b, bool p1, bool p2);
void AdvarManglendeNavnCpr(const tax_calc::Beregning& b, bool p1, bool p2);

}  // namespace quarel::tax_printouts
