#pragma once
// What the checks need of the open customer beyond the flat tax record and the master data: the flags
// of its tax block, its business-accounts sheets, and the property and foreign-income checks of their
// own subsystems. The program wires these to the customer's objects; an unset service answers as a
// customer without any of it (flags clear, no sheets, no error).

#include <array>
#include <cstdint>
#include <functional>

#include "tax_calc/core/person_index.h"

namespace quarel::tax_calc {

struct KontrolRapport;

// One business-accounts sheet: per person the part-year amounts of its fields and the two turnover
// marks.
struct VirkRegnskBlad {
  static constexpr std::array<std::uint16_t, 10> Felter{631, 633, 641, 643, 645, 647, 648, 666, 667, 676};

  // A field that is not on the sheet is a run-time error.
  double Beloeb(std::uint16_t felt, int person) const;
  void SaetBeloeb(std::uint16_t felt, int person, double beloeb);

  PersonPar<bool> OmsaetningOver25Mio;
  PersonPar<bool> OmsaetningUnder300000;

 private:
  PersonPar<std::array<double, Felter.size()>> beloeb_;
};

struct KontrolTjenester {
  // The accounting module is in use for the customer: fields 9411, 9460 and 9485 then hold its amounts.
  std::function<bool()> RegnskabsmodulIBrug;
  // The business module is in use for the customer, and its surplus disposition has been done.
  std::function<bool()> VirksomhedsmodulIBrug;
  std::function<bool()> OverskudsdisponeringUdfoert;

  // The business-accounts sheets, numbered from 1.
  std::function<int()> AntalVirkRegnskBlade;
  std::function<VirkRegnskBlad(int nr)> HentVirkRegnskBlad;

  // The property check of the customer, given a copy of its foreign-income record (head cleared, filled
  // from the customer when the tax record's foreign-data marker is set). Reports the failing
  // property's number.
  std::function<bool(KontrolRapport& r, std::uint16_t& ejendomNr)> KontrollerEjendomme;
  // The foreign-income check on a copy of the customer's foreign-income record; run only when the
  // marker is set.
  std::function<bool(KontrolRapport& r)> KontrollerUdland;
};

// The services with their defaults for the unset ones.
bool RegnskabsmodulIBrug(const KontrolTjenester& t);
bool VirksomhedsmodulIBrug(const KontrolTjenester& t);
bool OverskudsdisponeringUdfoert(const KontrolTjenester& t);
int AntalVirkRegnskBlade(const KontrolTjenester& t);

}  // namespace quarel::tax_calc
