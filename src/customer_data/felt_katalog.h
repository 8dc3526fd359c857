#pragma once
// Part-year conversion: which amounts of a person are scaled from the part-year value (part 1) to a
// whole-year value (part 2), the days and months of the person's period, the scaling with its year
// limits, and the group formulas by which a few fields take their whole-year totals from sub-fields.
//
// The routines read the calculation parameters, the flat tax record and the derived sums of the work
// areas (Omraader()); the master data are passed where a routine takes them, otherwise they are the
// open customer's. Nothing is kept between calls, so run them again after the master data change.
// Field numbers are compared as unsigned 16-bit values.

#include <cstddef>
#include <cstdint>

#include "customer_data/beloeb_blok.h"
#include "customer_data/stamdata_rec.h"

namespace quarel::customer_data {

inline constexpr int kIndkomstAar = 2014;

// Period counts of person 1 or 2.
int PeriodeDage(int p, const StamdataRecType& sd);              // 365 for a whole year
int PeriodeDageVedOmregning(int p, const StamdataRecType& sd);  // PeriodeDage when scaled, else 365
int DelperiodeDage(int p, const StamdataRecType& sd);           // the membership part of the year
int PeriodeMaaneder(int p, const StamdataRecType& sd);
bool HarDelaarsPeriode(int p, const StamdataRecType& sd);

// Conversion state of a person.
bool ErHelaarsOmregning(int p, const StamdataRecType& sd);  // part-year amounts are scaled up
bool ErDelaarsBeregning(int p, const StamdataRecType& sd);  // part-year amounts are used as they are
bool ErDelaarsPerson(int p, const StamdataRecType& sd);
// The person is the deceased person of an undivided estate, whose amounts are scaled by months.
bool ErMaanedsRegel(int p);

// The whole-year value of the field equals its part-year value for the person.
bool ErFeltUdenOmregning(int p, std::uint16_t feltNr, const StamdataRecType& sd);
bool ErFeltUdenOmregning(int p, std::uint16_t feltNr);
// Mode 1: every field; mode 2: the fields whose whole-year value is a copy; other modes: none.
bool SkalOmregnes(int mode, int p, std::uint16_t feltNr);
// The year limit of a whole-year value, 0 for none.
double HelaarsLoft(std::uint16_t feltNr);
// The open customer's master-data predicate.
bool PersonAfdoedSkiftetBo(int p);

// base + (value - base) x 365 / days (x 12 / months), 0.0 for a count of 0; one rounding to double.
double OmregnTilHeltAarDage(int dage, double base, double value);
double OmregnTilHeltAarMaaneder(int maaneder, double base, double value);

// Sets the cell (p, part 2) of the block from its cell (p, part 1); nothing else of the block changes.
void BeregnHelaarsBeloebFelt(std::uint16_t feltNr, BeloebBlok blok, const StamdataRecType& sd, int p);
// The same on a 32-byte block of four doubles.
void BeregnHelaarsBeloebFelt32(std::uint16_t feltNr, std::span<std::uint8_t, kBlok32> blok, const StamdataRecType& sd,
                               int p);
// The whole-year value of one amount, without the year limit.
void BeregnHelaarsVaerdi(std::uint16_t feltNr, double& resultat, const StamdataRecType& sd, int p, double value);
double BeregnHelaarsVaerdiF(std::uint16_t feltNr, const StamdataRecType& sd, int p, double value);

// Group formulas for person p on the flat tax record and the derived sums, with the open customer's
// master data. personSatsPct is the person's rate of the income year as the calculation gives it
// (PersonSatsPct with all three flags set), a fraction; antalLinjer1201 the number of lines of field
// 1201 in the person's part-year column.
void OmregnFelter1201(int p, std::size_t antalLinjer1201, double personSatsPct);
void OmregnFelter1201UdenLinjer(int p, double personSatsPct);
void OmregnFelter2207(int p);
void OmregnFelter2207Afledt(int p);
void OmregnFelter2210(int p);
void OmregnFelter2311(int p);
void OmregnFelter1243(int p);
void OmregnFelter1260(int p);
void OmregnFelter4272(int p);
void OmregnFelter2020(int p);
void OmregnFelter4281(int p);
void OmregnFelter4294(int p);
void OmregnFelter4282(int p);
void OmregnFelter4286(int p);
void OmregnFelt5473(int p);
void OmregnFelt431(int p);

}  // namespace quarel::customer_data
