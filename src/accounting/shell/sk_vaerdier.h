#pragma once
// The amounts the accounting module hands to the tax return, per person and SK number: two person blocks of 120 slots
// in a fixed order of fifteen groups, built from this year's accounting data and the area sums. Building the table
// changes no accounting data; the amounts are not rounded here.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "accounting/calc/context.h"

namespace quarel::accounting {

inline constexpr int kSKSlots = 120;

struct SKVaerdiSlot {
  std::int16_t SkNr = 0;
  double Beloeb = 0;  // kroner, unrounded
};

// Person 1's block first. A zero-filled record is a valid start: the builders write every slot's SK number.
struct SKVaerdiRec {
  std::array<std::array<SKVaerdiSlot, kSKSlots>, 2> Blok{};
  // Slot n (1..120) of person (1 or 2).
  SKVaerdiSlot& Slot(int person, int n) {
    return Blok.at(static_cast<std::size_t>(person - 1)).at(static_cast<std::size_t>(n - 1));
  }
  const SKVaerdiSlot& Slot(int person, int n) const {
    return Blok.at(static_cast<std::size_t>(person - 1)).at(static_cast<std::size_t>(n - 1));
  }
};

// The groups in slot order.
enum class SKGrp : std::uint8_t {
  PersInd,
  IndJubi,
  IndSomand,
  DageSomand,
  FraPers,
  FraLign,
  Ejd,
  Anpart,
  KapInd,
  KapUd,
  Ambi,
  Skat,
  AktieInd,
  SKFri,
  Udlign
};
inline constexpr int kSKGrupper = 15;

struct SKGruppeDef {
  SKGrp Id;
  std::string_view Navn;  // the group word of the transfer's messages
  int Foerste;            // its first slot (1-based)
  std::span<const std::uint16_t> SkNumre;
};

// The fifteen groups in slot order.
std::span<const SKGruppeDef> SKGrupper();
const SKGruppeDef& SKGruppeAf(SKGrp g);
// The slot (1..120) of the SK number in the group, 0 when the group does not hold it.
int SKSlot(SKGrp g, int skNr);
// The amount of the SK number of the group for person; an SK number outside the group raises base::Exception.
double& SKBeloeb(SKVaerdiRec& rec, int person, SKGrp g, int skNr);
double SKBeloeb(const SKVaerdiRec& rec, int person, SKGrp g, int skNr);

// Writes the SK numbers of both blocks; the amounts stay as they are.
void InitSKNumre(SKVaerdiRec& rec);
// This year's amounts of the persons of the customer; begrUdbytte is cleared and, under limited tax liability, holds
// each person's dividends (312 + 624) that were taken out of the share-income slots.
void BeregnSKVaerdier(TAcctContext& k, SKVaerdiRec& rec, std::array<double, 2>& begrUdbytte);
// The SK numbers and then only person's salary, seafarers' and tax amounts of year column aar (1 this year, 2 last
// year); for the capital explanation, which passes a fresh zero-filled record per call.
void BeregnSKVaerdierPerson(TAcctContext& k, int person, int aar, SKVaerdiRec& rec);

}  // namespace quarel::accounting
