#pragma once
// The relief for foreign tax. A relief pass turns the foreign-income record into the work area, then
// computes for each component and income kind how much of each Danish tax element falls on the foreign
// income (elements 0..6 the bottom, health, top, equalization, municipal, church and business-scheme tax,
// 7..9 the share taxes, 10 the labour-market contribution) and relieves it by exemption (the Danish tax
// on the foreign income in full, by half for component 2) or by credit (the smaller of that tax and the
// foreign tax paid). The totals are capped by the Danish tax elements and by an overall ceiling.
//
// The core driver runs two passes: the first over every component but 3, the second over component 3
// alone. The first clears the printout specification (UdlandBeregningRec), the second adds to it. All
// reliefs are computed from the part-year cells.

#include <cstdint>
#include <string>

#include "customer_data/udland_rec.h"
#include "tax_calc/core/person_index.h"
#include "tax_calc/foreign/udland_omraader.h"

namespace quarel::tax_calc {

class Beregning;

// One relief pass on the caller's copy of the record (which it refreshes and writes derived amounts
// into) with its own copy of the input record. med: the persons taking part; ordning: their scheme
// codes (field 0184).
void BeregnUdlandLempelse(Beregning& b, customer_data::UdlandRecType& rec, UdlandGrundlagRec g,
                          const PersonPar<bool>& med, const PersonPar<std::uint8_t>& ordning, bool foersteGang,
                          bool andenGang, UdlandLempelseResultat& ud);

// The overall ceiling per person: the Danish taxes the relief may take, from the part-year cells.
PersonPar<double> BeregnLempelsesLoft(const UdlandGrundlagRec& g);

// The share of a tax that falls on an amount of a base: min(tax × amount / base, tax) to the nearest
// krone when tax and amount are above 0 and base is not 0, else 0. tekst, when given, gets the three
// numbers as "tax * amount / base" (empty for 0), at most 40 characters.
double ForholdsmaessigSkat(double skat, double beloeb, double grundlag, std::string* tekst = nullptr);

// The state of one pass, for its steps.
struct UdlandLempelsesPass {
  const Beregning& b;
  customer_data::UdlandRecType& rec;
  const UdlandGrundlagRec& g;
  const UdlandArbejdsRec& arb;
  UdlandLempelseTabel& tabel;
  UdlandBeregningRec& spec;
  PersonPar<bool> med;
  PersonPar<std::uint8_t> ordning;
  bool foersteGang;
};

// The relief of one component for both persons: the income kinds 1, 3, 8, 10, 13 to 17 and 23 to 25
// (slots 1 to 12), then for a treaty component the withholding relief of dividends, interest and
// royalty (slot 13).
void BeregnKomponentLempelse(UdlandLempelsesPass& pass, int komponent);

// The relief of one income kind of one component into the slot's block, added to the component's
// relief total, share-dividend relief and business-scheme part.
void BeregnArtLempelse(UdlandLempelsesPass& pass, int komponent, int art, int slot);

}  // namespace quarel::tax_calc
