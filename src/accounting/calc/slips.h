#pragma once
// Information slips: a slip is the number OplSedNr that the income lines made from it carry (salary, benefit and bonus
// lines of the person, untaxed items of the customer that belong to the person). These routines turn the lines of a
// slip into its 26-point record and back, delete and renumber slips, find two equal slips, and answer the grids' and
// the slip window's questions.

#include <cstdint>

#include "accounting/calc/context.h"

namespace quarel::accounting {

class TUbeskattetObj;

// The person of an untaxed item: 1 when its Andel1 is not 0, else 2; and the share of a new one.
int PersonForAndel(int andel1);
int AndelForPerson(int person);

void HentOplysningsseddel(TAcctContext& k, OplSedRec& rec, int person, int nr);
// Replaces the lines of slip nr by the lines of the record's points with data. A line whose point code is none of the
// 26 cannot be written again and is left in place.
void GemOplysningsseddel(TAcctContext& k, const OplSedRec& rec, int person, int nr);
// Removes every line of slip nr and numbers the later slips of the person one down.
void SletOplysningsseddel(TAcctContext& k, int person, int nr);
void SletOplSedLinjer(TAcctContext& k, int person, int nr);
void NummererOplSedNed(TAcctContext& k, int person, int nr);
// The greatest slip number of the person, at least 1.
int HentHoejesteOplSedNr(const TAcctContext& k, int person);
bool ErOplysningsseddelTom(const OplSedRec& rec);
// Two slips with the same this-year amounts in every point: the first pair in key order.
bool FindDubletOplysningsseddel(TAcctContext& k, int& nr1, int& person1, int& nr2, int& person2);
// The key the duplicate search compares: the 26 this-year amounts in whole kroner, separated.
std::string OplSedNoegle(const OplSedRec& rec);
bool ErOplSedOverfoert(const TAcctContext& k, int person, int nr);
// False (with the warning when vis) when the benefits of points 19, 20, 21 and 26 of the current slip exceed its
// A-income of point 13.
bool KontrollerPersonalegoder(const TAcctContext& k, bool vis);

bool ErLonFraOplSed(const TAcctContext& k, int person, int line);
bool ErPersGoderFraOplSed(const TAcctContext& k, int person, int line);
bool ErJubiFraOplSed(const TAcctContext& k, int person, int line);
bool ErUbeskattetFraOplSed(const TUbeskattetObj* item);
// Position 1..26 of the slip window.
bool ErOplSedPktLaast(int position);
bool ErOplSedPktLaast2014(int position);
void NulstilOplSedImport(TAcctContext& k);

}  // namespace quarel::accounting
