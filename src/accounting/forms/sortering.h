#pragma once
// The key providers that order the item lists of the input windows by one column: each turns an item and
// the remembered sort column into a text whose order is the column's order (texts trimmed, numbers and
// amounts padded on the left with blanks, bytes as they stand).

#include <cstdint>
#include <span>
#include <string>

#include "accounting/customer.h"
#include "accounting/forms/modul_tilstand.h"
#include "base/obj_list.h"

namespace quarel::accounting::forms {

// The key kinds.
std::string TekstNoegle(std::string_view s);
std::string TalNoegle(std::int64_t tal, int bredde);
// 15 significant digits with a decimal comma, padded to bredde (9 unless given).
std::string BeloebNoegle(double beloeb, int bredde = 9);
std::string ByteNoegle(std::uint8_t b);

// A provider by a table of column keys over items of class Item; a column without a key gives the empty
// key.
template <class Item>
class TabelSortering : public base::TObjListSortBase {
 public:
  using Noegle = std::string (*)(const Item&);
  TabelSortering(std::span<const Noegle> kolonner, const PRModulTilstand& tilstand)
      : kolonner_(kolonner), tilstand_(tilstand) {}
  std::string GetSortKey(const base::TObjBase& item) const override {
    const std::size_t kolonne = tilstand_.SortKolonne;
    if (kolonne >= kolonner_.size() || !kolonner_[kolonne]) return {};
    return kolonner_[kolonne](dynamic_cast<const Item&>(item));
  }

 private:
  std::span<const Noegle> kolonner_;
  const PRModulTilstand& tilstand_;
};

// The providers of the lists, by the item list they order.
enum class SortListe {
  Lon,          // wage lines
  So,           // seafarer's income
  PersGoder,    // personal benefits
  JubiIndk,     // anniversary and severance payments
  Afskrivning,  // recaptured depreciation
  Fradr,        // deductions in personal income
  LignFradr,    // itemised deductions
  Forbrug,      // private consumption
  Ubeskattet,   // untaxed income
  Kontant,      // cash
  Tilgode,      // receivables
  DivGaeld,     // other debt
  BankMlm,      // bank accounts
  BankRnt,      // bank accounts by their interest
  Prioritet,    // mortgages
  PriOptag,     // mortgages, loan raising
  PriIndfri,    // mortgages, redemption
  PriKurs,      // mortgages, market value
  PriKredit,    // mortgages, mortgage-credit figures
  Ejd,          // properties
  AnskSalg,     // properties, acquisition and sale
  TilAfg,       // breakdown lines of additions and disposals
  UdlejIndtaegt,
  UdlejUdgift,
};

// The provider of the list; the sort column comes from tilstand (the letting window passes a state of its
// own with its grid's column).
std::unique_ptr<base::TObjListSortBase> NySortering(SortListe liste, const PRModulTilstand& tilstand = ModulTilstand());

// Trades of a security: the key of the column followed by the trade's position in its security's trades
// (N10), so that equal values keep their order ascending and swap reversed. The security is the one at
// SortVPapirIndex in the customer's list of the trade's kind; a trade of no kind gets position 0.
class TVPapirTilAfgSortObj : public base::TObjListSortBase {
 public:
  explicit TVPapirTilAfgSortObj(const TRKundeObj& kunde, const PRModulTilstand& tilstand = ModulTilstand())
      : kunde_(kunde), tilstand_(tilstand) {}
  std::string GetSortKey(const base::TObjBase& item) const override;

 private:
  const TRKundeObj& kunde_;
  const PRModulTilstand& tilstand_;
};

// Keeps the trades of the security at index of its list in date order: the sort memory set to the date column
// and that security, the placeholder kept first, the rest ordered ascending by the trades' provider.
void SorterHandlerEfterDato(const TRKundeObj& kunde, base::TObjList& papirer, int index);
// Makes the calculations' ordering of trades use it.
void InstallerHandelSortering();

}  // namespace quarel::accounting::forms
