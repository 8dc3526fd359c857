#pragma once
// The securities notes (bonds, mortgage deeds and financial contracts, shares, investment certificates): one layout
// with a holdings table (start of the year, additions and disposals, end of the year) and a return table of eight,
// six or five amounts, filled for the output's person from the customer's lists.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "accounting/statements/spec_ramme.h"

namespace quarel::accounting {

// The eight amounts of a row, in column order (the holdings table's seventh is the rate).
using TVPapirBeloeb = std::array<double, 8>;

class TVPapirSpecObj : public TDataSpecObj {
 public:
  TVPapirSpecObj(std::uint8_t type, bool lastYear, TAcctContext* k) : TDataSpecObj(type, lastYear, k) {}

  std::string GetSectionName(std::uint8_t kind) const override;
  bool DefineSections(std::uint8_t kind) override;
  bool Fill(TLeafObj&) override { return false; }
  // 0 heading or spacer; 5 the holdings group heads (three texts); 6, 9, 40, 43 eight column heads; 31 as given.
  void WriteTextLine(std::uint8_t kind, const std::vector<std::string>& texts);
  // 7 and 8 holdings line and total (the total without rate); from 9 the return rows.
  void WriteAmountLine(std::uint8_t kind, const std::string& text, const TVPapirBeloeb& amounts);
};

class TVObliSpecObj : public TVPapirSpecObj {
 public:
  TVObliSpecObj(bool lastYear, TAcctContext* k) : TVPapirSpecObj(6, lastYear, k) {}
  bool Fill(TLeafObj&) override;
};
class TVPantSpecObj : public TVPapirSpecObj {
 public:
  TVPantSpecObj(bool lastYear, TAcctContext* k) : TVPapirSpecObj(7, lastYear, k) {}
  bool Fill(TLeafObj&) override;
};
class TVAktieSpecObj : public TVPapirSpecObj {
 public:
  TVAktieSpecObj(bool lastYear, TAcctContext* k) : TVPapirSpecObj(8, lastYear, k) {}
  bool Fill(TLeafObj&) override;
};
class TVInvBevSpecObj : public TVPapirSpecObj {
 public:
  TVInvBevSpecObj(bool lastYear, TAcctContext* k) : TVPapirSpecObj(9, lastYear, k) {}
  bool Fill(TLeafObj&) override;
};

// The fillers: true when the note holds a row.
bool UdfyldObliSpec(TVObliSpecObj& spec);
bool UdfyldPantSpec(TVPantSpecObj& spec);
bool UdfyldAktieSpec(TVAktieSpecObj& spec);
bool UdfyldInvBevSpec(TVInvBevSpecObj& spec);

// Whether the person has an item to show (holdings or return) and whether one has a return.
bool HarObligationer(const TAcctContext& k, int person, bool noZero);
bool HarObligationAfkast(const TAcctContext& k, int person, bool noZero);
bool HarPantebreve(const TAcctContext& k, int person, bool noZero);
bool HarPantebrevAfkast(const TAcctContext& k, int person, bool noZero);
bool HarAktier(const TAcctContext& k, int person, bool noZero);
bool HarAktieAfkast(const TAcctContext& k, int person, bool noZero);
bool HarInvBeviser(const TAcctContext& k, int person, bool noZero);
bool HarInvBevAfkast(const TAcctContext& k, int person, bool noZero);

// The holdings table's heads: "Nominel_værdi" as quantity with nominal, else "Antal".
void SkrivVPapirKolonneOverskrift(bool nominal, TVPapirSpecObj& spec);

}  // namespace quarel::accounting
