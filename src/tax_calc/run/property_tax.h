#pragma once
// The property value tax ("ejendomsværdiskat") of the customer's properties for both persons: per
// property and person the owner's share of a manual or computed tax with its reductions, booked into the
// result record and stored back into the property. The properties are the open customer's (Beregning::
// Kunde); the calculation writes no file, so the caller saves the customer when the step reports a
// change.

#include <array>
#include <cstdint>

#include "base/dates.h"
#include "customer_data/ejendom.h"
#include "tax_calc/core/person_index.h"

namespace quarel::tax_calc {

class Beregning;
struct AarsTabeller;
struct ResultatRec;

// The kind code of a property, in the order of the kind list.
namespace ejd_art {
inline constexpr std::uint8_t Ingen = 1;
inline constexpr std::uint8_t Helaarshus = 2;
inline constexpr std::uint8_t Tofamilieshus = 3;
inline constexpr std::uint8_t EjerlejlighedHelaar = 4;
inline constexpr std::uint8_t Fritidshus = 5;
inline constexpr std::uint8_t EjerlejlighedFritid = 6;
inline constexpr std::uint8_t Landbrug = 7;
}  // namespace ejd_art

// The tax of one property for one person, element by element, in whole kroner.
struct EjdSkatElementer {
  double Brutto = 0;
  double Nedslag2Promille = 0;
  double Nedslag4Promille = 0;
  double PensionistNedslag = 0;  // granted to a pensioner
  double Aftrapning = 0;         // phase-out of the pensioner reduction, added back
  double Begraensning = 0;       // increase limitation beyond the frozen 2002 reduction
  double Begraensning2002 = 0;   // the part covered by the frozen 2002 reduction
  // Period reductions, in the order they are taken.
  double NedslagEjerperiode = 0;
  double NedslagDelvisUdlejning = 0;
  double NedslagHelUdlejning = 0;
  double NedslagErhvUdlejning = 0;
  double NedslagErhverv = 0;
  double NedslagUbeboelig = 0;
  double PensionistNedslagMuligt = 0;  // the pensioner reduction before the pensioner test
  double BegraensningPensionist = 0;   // the limitation as a pensioner
  double BegraensningOevrig = 0;       // the limitation as a non-pensioner
  double NaesteAar = 0;                // the tax before period reductions as next year will see it
  double Skat = 0;
  bool operator==(const EjdSkatElementer&) const = default;
};

// What the calculation stores in a property for one person.
struct EjdPersonResultat {
  int EjerDage = 0;  // owned days, 30-day months
  EjdSkatElementer Elementer;
  double SkatFoerPeriode = 0;  // before the period reductions
  double SkatEfterPeriode = 0;
  double Andel = 0;           // the person's rounded share of the tax
  double UdlandLempelse = 0;  // the person's rounded share of the foreign relief
  double AndelEfterLempelse = 0;
  bool operator==(const EjdPersonResultat&) const = default;
};

// One property of the customer: what the calculation reads, and its results.
struct EjendomData {
  std::uint8_t Art = ejd_art::Ingen;
  bool Dansk = true;
  PersonPar<double> EjerAndelPct;
  PersonPar<double> ManuelSkat;
  // Valuations of 1 January 2001 plus 5 %, of 1 January 2002 and of the current year: the property's own
  // and, for a two-family house, those of the whole property.
  std::array<double, 3> EgneVaerdier{};
  std::array<double, 3> SamledeVaerdier{};
  std::uint8_t AntalEjerboligVaerdier = 1;
  bool KoebtFoer1Juli1998 = false;  // acquired before 2 July 1998
  bool Uden4PromilleNedslag = false;  // the property record has no place for it: always false there
  bool BrugSidsteAarsBegraensning = false;
  PersonPar<double> SidsteAarsSkat;
  bool BrugFastfrossetNedslag2002 = false;
  PersonPar<double> FastfrossetNedslag2002;
  bool KoebtIAaret = false;
  bool OvertagetFraAegtefaelle = false;
  bool SolgtIAaret = false;
  base::DayNo KoebsDato = 0, SalgsDato = 0, IndflytningsDato = 0, FraflytningsDato = 0;
  double DelvisUdlejetPct = 0;
  int DelvisUdlejetDage = 0;
  int HelUdlejetDage = 0;
  double ErhvervPct = 0;
  int ErhvervDage = 0;
  int ErhvUdlejetDage = 0;
  int UbeboeligDage = 0;
  std::uint8_t UdlandLempelsesmetode = 0;  // 0 to 4
  double UdlandBetaltSkat = 0;

  // Results of the calculation.
  double Grundlag1 = 0, Grundlag2 = 0;
  PersonPar<EjdPersonResultat> Resultat;
  bool PersonerForskellige = false;  // the two owners' results differ

  bool operator==(const EjendomData&) const = default;
};

// A property as the calculation reads it from the property record, and the record with the results
// of the calculation stored in their places.
EjendomData LaesEjendom(const customer_data::EjdRecType& rec);
void GemEjdResultater(const EjendomData& e, customer_data::EjdRecType& rec);

// The per-person facts the tax depends on: ages, survivor flags and the income amounts of the phase-out.
struct EjdPersonForhold {
  PersonPar<bool> Over60, VedPensionsalder, VedPensionsalderNaesteAar;
  PersonPar<bool> EfterlevTilPensionist;
  PersonPar<std::uint8_t> EfterlevTilEfterloen;
  PersonPar<double> PI, KI, A1, A2;
  bool ParFlag = false;  // limited tax liability of a married couple: each person phased out alone
  bool Gift = false, SamlevAegte = false, UskiftetBo = false, BegrSkattepligt = false;
};

// The facts of both persons from the parameters, the person base record, the derived sums and the flat
// tax record.
EjdPersonForhold HentEjdPersonForhold(const Beregning& b);

// Books the property value tax of every property into the result record (its property fields cleared
// first) and stores each property's results back. True when a property was stored.
bool BeregnEjendomsvaerdiskat(Beregning& b, ResultatRec& res);

// The basis of a valuation triple. Code 1, 2 or 3 takes that value; code 0 takes the smallest positive
// value and sets the code to it, or 0 when none is positive.
double VaelgEjdGrundlag(int& kode, double foerste, double anden, double tredje);

// The mapping of a kind code to the tax kind (0: no tax).
int EjdSkatteArt(std::uint8_t artKode);

// The tax of one property for one person.
EjdSkatElementer BeregnEjdSkatAfEjendom(const AarsTabeller& t, const EjdPersonForhold& f, int person,
                                        const EjendomData& e, int skatteArt, double grundlag1, double grundlag2,
                                        int ejerDage);

// The phase-out amount of the pensioner reduction of the person.
double BeregnAftrapning(const AarsTabeller& t, const EjdPersonForhold& f, int person);

// The increase limitation.
double BeregnStigningsbegraensning(bool pensionist, double pensionistNedslag, double nedslag4, double nedslag2,
                                   double brutto, double sidsteAarsSkat);

}  // namespace quarel::tax_calc
