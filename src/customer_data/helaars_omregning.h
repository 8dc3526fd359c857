#pragma once
// The whole-year recomputation run over the open customer's flat tax record, the working copy of the
// customer file that the main window keeps while a customer is edited, and the loading of the tax data
// into the flat record with the upgrade of data stored by older versions of the program.
//
// Persons: 0 both, 1 or 2 that person only. Modes: 0 only the line sums and the calculation's
// per-person columns; 1 every listed field; 2 only the fields whose whole-year value is a copy of the
// part-year value.

#include <cstdint>
#include <span>
#include <string>

#include "customer_data/beloeb_blok.h"
#include "customer_data/skat_rec.h"

namespace quarel::customer_data {

// The "SKATKUNDE" version this program writes.
inline constexpr std::uint16_t kSkatKundeVersion = 103;

// The working copy of the customer file mappe/filNavn, the undo of what reaches the file until it is
// saved: a whole copy in the run's temporary folder, or none. A copy that cannot be made is told the user
// (the file itself stays as it is) and leaves none; false then, and also when the file does not exist.
bool LavArbejdskopi(const std::string& mappe, const std::string& filNavn);
// Copies a whole working copy of this same file back over it and reloads the tax data into the flat
// record; the copy is gone afterwards. False, the file untouched, when there is no such copy, or the file
// holds a newer program's data.
bool GendanArbejdskopi(const std::string& mappe, const std::string& filNavn);
void SletArbejdskopi(const std::string& mappe, const std::string& filNavn);
// The working copy's path; empty when there is none.
const std::string& ArbejdskopiNavn();

// The name of the safety copy of a customer file: its third-last character replaced by "T"
// ("1234567.4D1" gives "1234567.TD1").
std::string SikkerhedskopiNavn(const std::string& filNavn);

// The recomputation run on the open customer. A safety copy of mappe/filNavn is taken first; the run
// takes place only when that copy was made, and the copy is removed afterwards. With visFremdrift the
// run shows its progress ("Genberegner helårstal - vent et øjeblik..."). dataVersion is not used.
void OmregnAlleFelter(const std::string& mappe, const std::string& filNavn, int personer, std::uint16_t dataVersion,
                      int mode, bool visFremdrift = false);
// The whole-year cell of one amount block for one person; also the sum step of the calculation.
void OmregnFeltBlok(std::uint16_t feltNr, BeloebBlok blok, int person, int mode);
// The cell (person, part) := the total of column 3 of the field's lines of that person and part; a
// field without lines keeps its cell.
void SummerFeltLinjerTilCelle(BeloebBlok blok, std::uint16_t feltNr, int person, int part);
// The whole-year value of one amount of the foreign-income record for one person: from its lines when
// it has any, else from its part-year value.
void OmregnUdlandFeltBlok(std::span<std::uint8_t, kBlok32> blok, std::uint16_t feltNr, int komponent, int person,
                          int mode);
// The foreign-income part of the run: the selected components of the persons, when the open customer
// holds foreign income and the flat record is marked so.
void OmregnUdlandFelter(int personer, int mode);

enum class SkatKundeIndlaesning {
  Aktuel,      // loaded as stored
  Opgraderet,  // data of an older version, brought up to date in the flat record (not yet saved)
  Afvist,      // a newer version's data: refused, the choice of customer undone
};

// Loads the tax data of mappe/filNavn into the open customer and the flat record. Data of an older
// version are brought up to date in memory; they reach the file with the next save. Data of a newer
// version are refused with a warning (none in the test calculation run) and the customer is chosen anew.
// Nothing is written to the file.
// The warning that a customer's data were stored by a program of a newer file version (104 shows "1.04").
void VisNyereFilVersion(std::uint16_t version);
// Its text; enLinje gives the same words in one line, for the runs without a user.
std::string NyereFilVersionTekst(std::uint16_t version, bool enLinje = false);
SkatKundeIndlaesning LaesSkatKundeOgOpgrader(const std::string& mappe, const std::string& filNavn, SkatRecType& rec);

}  // namespace quarel::customer_data
