#pragma once
// The SK numbers the accounting module hands to the tax return: their groups in a fixed order, the text of each, and
// the 26 points of an employer's information slip with the SK number each point feeds.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace quarel::accounting {

// The SK numbers of a group in their order, empty for an unknown group code (1, 10, 11, 12, 200, 201, 202, 203, 204,
// 205, 209, 210 are known).
std::span<const std::uint16_t> SKGruppe(int group);
// The position (from 1) of the SK number in the group, 0 when absent or when the group is not one of 1, 10, 11, 12,
// 204, 205, 206, 210. Group 206 maps a seafarers' number to its days position.
int FindSKNrIndex(int group, int skNr);
// Membership in the groups 1, 10, 11, 12, 200, 201, 202, 203 and 209; any other code gives false.
bool SKNrIGruppe(int group, int skNr);
// The deductions shown line by line.
bool ErSaerligFradragSkNr(int skNr);

// The texts of the SK numbers, each padded with blanks to 100 characters.
class TSkemaS10Obj {
 public:
  TSkemaS10Obj();
  // The text of the SK number, "" when it has none; UdenNummer drops the leading slip point numbers ("13: ") and trims.
  std::string HentTekst(int skNr, bool udenNummer) const;
  bool TeksterIndlaest = true;
};

// The 26 information-slip points.
struct OplSedPunkt {
  std::uint8_t Type = 0;  // 0 heading, 1 salary line, 2 benefit, 3 anniversary
                          // bonus, 4 tax-free allowance
  std::uint16_t PktKode = 0;
  std::uint16_t SkNr = 0;
  std::string Tekst;  // padded with blanks to 100 characters
};
inline constexpr int kOplSedPunkter = 26;

class TOplSedObj {
 public:
  // Director: points 50, 51 and 52 feed SK 210 instead of 229.
  explicit TOplSedObj(bool direktoer);
  std::string HentTekst(int pktKode) const;
  int HentSkNr(int pktKode) const;
  int HentType(int pktKode) const;
  // Point k (1..26).
  const OplSedPunkt& Punkt(int k) const { return Punkter[static_cast<std::size_t>(k - 1)]; }

  std::array<OplSedPunkt, kOplSedPunkter> Punkter;
  bool TeksterIndlaest = true;
};

// The position (1..26) of the first point with the code, 0 when none.
int HentOplSedPktNr(int pktKode);

}  // namespace quarel::accounting
