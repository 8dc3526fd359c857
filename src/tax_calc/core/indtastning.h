#pragma once
// Setting up a calculation from a program or a test, without the windows and without the program's
// global work areas. A Beregning made with no arguments has work areas of its own; BeregnSkat runs every
// routine of the customer data on them. The master data take their codes by name, and an amount goes
// where the input windows put it, so that nothing is typed into a cell the calculation never reads:
//
//   tax_calc::Beregning b;
//   customer_data::StamdataRecType& sd = b.Stamdata;
//   sd.SetCivilSt(customer_data::Civilstand::Gift);
//   sd.SetSamlevAegte(true);
//   sd.SetDodPerson(customer_data::Afdoede::Ingen);
//   sd.SetCprNr(1, base::StrToCprLong("1505601234"));     // and person 2's
//   sd.SetRegnskPerFra(jan1); sd.SetRegnskPerTil(dec31);  // the accounting year
//   sd.SetSkplStart(p, jan1); sd.SetSkplSlut(p, dec31);   // each person's liability
//   sd.SetIndUdMeldtDato(p, jan1);                        // and church membership (SetMedlem)
//   sd.SetSkatKomNr(p, 101);   // with the postal data loaded (base::LoadPostByKomData), or instead
//   b.GennemsnitsKommune = true;                          // the average municipality's rates
//   SaetBeregningstype(b, Slutskat);
//   IndtastBeloeb(b, "1201", Person::En, 400'000);        // the wage typed in field 201
//   if (!BeregnSkat(b, false)) log(b.Kontrolrapport.Besked());
//   b.R3[1].IndkomstSkat ...                              // the results, per person
//
// Type the master data first: the whole-year value of an amount follows the person's period. One
// Beregning serves one calculation at a time; several may live side by side.

#include <cstdint>

#include "customer_data/felt_kode.h"

namespace quarel::tax_calc {

class Beregning;

// The persons of a return: person 1 the customer, person 2 the spouse or cohabitant.
enum class Person : std::uint8_t { En = 1, To = 2 };
// The two cells of a person's amount: the part of the year the person was liable (as typed), and the
// whole year (derived from it).
enum class Del : std::uint8_t { Delaar = 1, Helaar = 2 };

// The amount the person typed into the field: the part-year cell as typed, the whole-year cell from it
// as the input windows convert it (scaled by the person's period, capped by the year's limit; the same
// amount for a person liable the whole year). Raises base::Exception for a field without an amount in
// the tax record, and for person 2 of a customer who is neither married nor cohabiting, whose amounts
// the calculation never reads.
void IndtastBeloeb(Beregning& b, customer_data::FeltKode felt, Person person, double beloeb);

// The amount of one cell of the person's field.
double Beloeb(const Beregning& b, customer_data::FeltKode felt, Person person, Del del);

}  // namespace quarel::tax_calc
