#pragma once
// The module-wide values of the accounting data: the version written and the version being read, the
// defaults that new items take from the accounting module's settings, and the globals the accounting
// programs set up at start.

#include <cstdint>
#include <string>
#include <vector>

#include "accounting/hint.h"
#include "base/obj_list.h"
#include "customer_data/prvd_header.h"

namespace quarel::accounting {

// The version of the accounting data this program writes (block kind 6, and the customer's Version).
inline constexpr std::uint16_t PRDataVersion = 220;

// The version of the block being loaded: the block check of the customer file sets it before any object
// of the block is read, and every load constructor branches on it.
inline std::uint16_t LoadVersion() { return customer_data::SidsteBlokVersion; }

// What new items take from the accounting module's settings. Each principle is the setting's stored
// 0-based choice plus 1; the member initialisers are the values before any setting is read.
struct TAcctDefaults {
  std::uint8_t DefaultAndel = 100;  // person 1's share of a new item in percent
  // Business figures, reserves and equalisation accounts.
  std::uint8_t VirkInput = 1;
  std::uint8_t VirkKorrektionVurd = 1;
  std::uint8_t HenlagInput = 1;
  std::uint8_t UdsSkatInput = 1;
  std::uint8_t HenlagVurd = 1;
  std::uint8_t UdsSkatVurd = 1;
  std::uint8_t PlacUdsSkat = 1;      // placement of deferred tax
  std::uint8_t MellemKontoVurd = 1;  // principle of a new business current account ("Mellemregningskonto")
  double UdsSkatPctNuAar = 0;        // deferred-tax percentage of year column 1
  double UdsSkatPctExAar = 0;        // of year column 2
  // Standard input principles (settings section "InputPrincip").
  std::uint8_t PrioKursInput = 1;
  std::uint8_t AnpInput = 1;
  std::uint8_t AktInput = 1;
  std::uint8_t AktTilAfgInput = 1;
  std::uint8_t OblInput = 1;
  std::uint8_t OblTilAfgInput = 1;
  std::uint8_t PanInput = 1;
  std::uint8_t PanTilAfgInput = 1;
  std::uint8_t InvInput = 1;
  std::uint8_t InvTilAfgInput = 1;
  // Standard valuation principles (settings section "VurderingsPrincip").
  std::uint8_t PrioVurd = 1;
  std::uint8_t PlacAktier = 1;
  std::uint8_t EjdVurd = 1;
  std::uint8_t PlacUbeskatIndk = 1;
};

// The defaults in force; the accounting shell fills them from its settings (main thread only).
TAcctDefaults& ItemDefaults();

// The defaults with every setting at its own start value: the principles 1 except UdsSkatVurd,
// MellemKontoVurd and PrioVurd 2 and the ten input principles 2, the deferred-tax percentages 53.
TAcctDefaults SettingsStartDefaults();

// The values the accounting programs hold from start to end.
struct TAcctGlobals {
  // The header and footer definition files of the accounting printouts.
  std::string HeadFileName = "HeadPR14.dat";
  std::string FootFileName = "FootPR14.dat";
  // The input tips of the accounting input forms.
  std::vector<THintObj> InputTips;
  // The open customer file (set by the shell) and the standard-texts file.
  std::string KundeFilNavn;
  std::string TeksterFilNavn;
};

TAcctGlobals& AcctGlobals();

}  // namespace quarel::accounting
