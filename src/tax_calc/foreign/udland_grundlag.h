#pragma once
// The work area of the foreign income (UdlandArbejdsRec): for every component, person and column the
// record's amounts summed into one set of income, deduction and base amounts, with the labour-market
// contribution on foreign wages, the properties linked to a country, the part of the Danish deductions
// and of the business contribution that falls on the foreign income, the domestic remainder (slot 0) and
// the split of each component into a personal and a capital part per income kind. The derived
// contributions are written back into the record copy.
//
// Loops run column 1 then 2, component 1 to 20, person 1 then 2, and act only where the component is
// marked for the person.

#include <cstdint>

#include "customer_data/udland_rec.h"
#include "tax_calc/core/person_index.h"
#include "tax_calc/foreign/udland_omraader.h"

namespace quarel::tax_calc {

class Beregning;

// The derived sum whose cell adds the seafarers' amount to the personal income of component 3.
inline constexpr int UdlandKomp3SumGruppe = 148;

// Clears the work area and fills slots 1..20. spec, when given, gets the proportional deduction, the
// business income and its contribution per component and person (part-year).
void BeregnUdlandGrundlag(const Beregning& b, UdlandArbejdsRec& arb, const UdlandGrundlagRec& g,
                          customer_data::UdlandRecType& rec, const PersonPar<std::uint8_t>& ordning,
                          UdlandBeregningRec* spec);

// Adds the properties linked to country component j into its block (all cells cleared first): capital
// income, foreign tax paid, fields 672 to 674, and the property's foreign tax by owner share.
void TilfoejUdlandEjendomme(const Beregning& b, int j, customer_data::UdlandBlok landBlok);

// The share of the Danish deductions that falls on each component's gross income (Grundlag5 in
// proportion to Grundlag6 + Grundlag7; 0 when those are 0.5 or less).
void BeregnForholdsFradrag(UdlandArbejdsRec& arb, const UdlandGrundlagRec& g, const customer_data::UdlandRecType& rec,
                           UdlandBeregningRec* spec);

// The labour-market contribution that falls on each component's business income.
void BeregnVirkAMBidrag(const Beregning& b, UdlandArbejdsRec& arb, const UdlandGrundlagRec& g,
                        const customer_data::UdlandRecType& rec, UdlandBeregningRec* spec);

// Slot 0: the Danish results less the foreign amounts of the person's marked components, for the
// persons taking part.
void BeregnDanskRest(UdlandArbejdsRec& arb, const PersonPar<bool>& med, const customer_data::UdlandRecType& rec,
                     const UdlandGrundlagRec& g);

// The personal and capital parts of the income kinds, for slot 0 and every component marked for a
// person taking part.
void FordelPaaArter(UdlandArbejdsRec& arb, const PersonPar<bool>& med, const customer_data::UdlandRecType& rec);

}  // namespace quarel::tax_calc
