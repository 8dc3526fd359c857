#pragma once
// Services on the open customer's tax data (the "SKATKUNDE" block of the work areas, KundeDataObj()) for
// the windows, printouts and calculation steps: the itemised lines behind an amount field, the
// properties and the business-accounts objects, addressed by field number or item number, a few sums
// over line lists and the arithmetic of the input windows. Nothing here saves anything.
//
// Persons are 1 and 2, parts 1 (part-year) and 2 (whole-year). A field, property or business-accounts
// number that the open customer does not have raises base::Exception (base::EListError for an item
// number outside its list), as does a call while no customer is open.

#include <array>
#include <cstdint>
#include <memory>

#include "customer_data/ejendom.h"
#include "customer_data/linje_lister.h"
#include "customer_data/stamdata_rec.h"
#include "customer_data/virk_regnsk.h"

namespace quarel::customer_data {

// ---- the lines of an amount field, found by number (200 is the code "0200")

std::int32_t HentFeltLinjeAntalPerson(int feltNr, int person, int part);
TSSpcFeltObj& HentFeltSpcListe(int feltNr, int person, int part);
// Removes and frees the person's part-year lines of the field; the total stays.
void RydFeltDelaarsLinjer(int person, int feltNr);
// The same when the customer has the field as an amount field; nothing otherwise.
void RydFeltLinjerHvisFindes(int feltNr, int person);

// ---- the lines of a foreign-income amount: fields 16006, 16008, 16080, 16089 and 16081 in the wage
// components 1 and 2, fields 16043, 16045, 16070, 16095 and 16071 in the country components 4 to 19

// The number of lines; 0 for another field or component, or while the customer has no foreign income.
std::int32_t HentUdlandLinjeAntal(int feltNr, int person, int komponent);
// The list; nil for another field or component, or while the customer has no foreign income.
TSSpcFelt0Obj* HentUdlandSpcListe(int feltNr, int person, int komponent);

// ---- line lists

// Removes and frees every line; a total stays.
void RydSpcListe(TSSpcFelt0Obj& liste);
// Removes and frees, from the last line to the first, the plain lines whose nine amounts are 0 and whose
// text is empty after trimming blanks and control characters, and the maintenance lines that are empty.
void FjernTommeSpcLinjer(TSSpcFelt0Obj& liste);
// The totals of the columns 1 to 9 (index 0 to 8) over the plain lines; other lines are skipped.
std::array<double, TSSpcLineObj::kKolonner> SummerSpcLinjer(const TSSpcFelt0Obj& liste);
// Mode 0: the total of column 3 (part-year), mode 1: of column 4 (whole-year), over the plain lines.
// Another mode raises base::Exception.
double SumSpcLinjerKolonne(const TSSpcFelt0Obj& liste, int mode);
// For the plain lines among the first antal lines: column 4 := the whole-year value of column 3 for the
// field and the person (customer_data/felt_katalog.h).
void OmregnSpcLinjer(TSSpcFelt0Obj& liste, int feltNr, const StamdataRecType& sd, std::int32_t antal, int person);

// ---- properties (n counts from 1, i from 0)

// antal := the number of properties; true when there is one.
bool HarEjendomme(std::int32_t& antal);
// rec := the record of property i; the answer is the property.
TSSpcEjdObj& HentEjendomIdx(std::int32_t i, EjdRecType& rec);
TSSpcEjdObj& HentEjendom(std::int32_t n, EjdRecType& rec);
// Property n takes the record's 1,647 bytes; the answer is the property.
TSSpcEjdObj& GemEjendom(std::int32_t n, const EjdRecType& rec);
// Appends the property to the list, which owns it from then on; the answer is its index.
std::int32_t TilfoejEjendom(std::unique_ptr<TSSpcEjdObj> ejendom);
// Whether the person owns a property of the category (HarEjendom of customer_data/ejendom.h anywhere,
// the category as the mark): 0 any, 2 one without the mark, 3 only ones with it.
bool HarPersonEjendom(int person, int kategori);

// ---- business accounts (n counts from 1)

bool HarVirkRegnskObj(std::int32_t& antal);
// rec := the flat record of object n (cleared first).
void HentVirkRegnskRecord(std::int32_t n, VirkRegnskRecType& rec);
// Object n takes the record's values.
void GemVirkRegnskRecord(std::int32_t n, const VirkRegnskRecType& rec);
// Appends a new business-accounts object.
void TilfoejVirkRegnskObj();

// ---- arithmetic of the input windows, unrounded

void MultiplicerBeloeb(double& resultat, double a, double b);
// P1 := a1 f1; P2 := a2 f2; S := P1 + P2; Pct := S pct / 100; Rest := Pct - fradrag.
void BeregnProcentBeloeb2(double& P1, double& P2, double& S, double a1, double a2, double f1, double f2, double pct,
                          double fradrag, double& Pct, double& Rest);
// The same over four products: P3 := a3 f3; P4 := a4 f4; S := P1 + P2 + P3 + P4.
void BeregnProcentBeloeb4(double& P1, double& P2, double& P3, double a1, double a2, double f1, double f2, double a3,
                          double a4, double f3, double f4, double pct, double fradrag, double& P4, double& S,
                          double& Pct, double& Rest);

}  // namespace quarel::customer_data
