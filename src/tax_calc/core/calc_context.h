#pragma once
// Beregning: every work area of the calculation in one object. The program holds one for its whole run
// (created zeroed, refilled by every calculation); tests create fresh ones. The steps of the calculation
// take it as their first argument.
//
// The flat tax record, the master data, the derived sums and the parameter bytes live in the work areas
// of the customer data, which their routines also address: the program's Beregning is bound to those
// areas (create it after OpretBeregningsomraader and drop it before FrigivBeregningsomraader); a
// Beregning made without them has areas of its own.

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "customer_data/work_areas.h"
#include "tax_calc/checks/check_report.h"
#include "tax_calc/checks/check_services.h"
#include "tax_calc/core/koblinger.h"
#include "tax_calc/core/open_customer.h"
#include "tax_calc/core/param_record.h"
#include "tax_calc/core/person_records.h"
#include "tax_calc/core/result_record.h"
#include "tax_calc/core/run_rates.h"
#include "tax_calc/core/sums_record.h"
#include "tax_calc/core/work_record.h"
#include "tax_calc/foreign/udland_omraader.h"
#include "tax_calc/results/voluntary_payments.h"
#include "tax_calc/tables/rate_rows.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {

// One point of the tax simulation: the amount and the marginal percentage there.
struct SimuleringsPunkt {
  double Beloeb = 0;
  double MarginalPct = 0;
  bool operator==(const SimuleringsPunkt&) const = default;
};

inline constexpr std::size_t StartBlokBytes = 109;

class Beregning {
 public:
  // With areas of its own.
  Beregning();
  // Bound to the program's work areas.
  explicit Beregning(customer_data::Beregningsomraader& omraader);
  Beregning(const Beregning&) = delete;
  Beregning& operator=(const Beregning&) = delete;

 private:
  std::unique_ptr<customer_data::Beregningsomraader> egneOmraader_;

 public:
  customer_data::Beregningsomraader& Omraader;
  customer_data::SkatRecType& SkatRec;         // the flat tax record of the open customer
  customer_data::StamdataRecType& Stamdata;   // its master data

  AarsTabeller Aarstabeller;
  SatsRaekker Satsraekker;
  KoerselsSatser Koerselssatser;

  BeregnParamRec Param;
  SummerRec Summer;
  PersonGrundlagRec PersonGrundlag;
  PersonAfledtRec PersonAfledt;
  UnderskudRec Underskud;
  FremfoertUnderskudRec FremfoertUnderskud;
  BeregnArbejdsRec Arbejd;

  // R1 the whole-year result, R2 the result before the undivided-estate rule, R3 the result.
  ResultatRec R1, R2, R3;

  std::array<SimuleringsPunkt, 21> Simulering{};

  // The open customer's properties and line lists.
  AabenKunde Kunde;

  // Calculate every customer with the average municipality's rates instead of the customer's own.
  bool GennemsnitsKommune = false;
  // The name of each person's tax municipality, for the printouts (at most 128 characters).
  PersonPar<std::string> KommuneNavn;
  // The customer whose parameters are set: its file, or a mark of its own while it is new.
  std::string KirkeSatsKunde;
  // The customers, persons (CPR number) and tax municipalities a missing church rate was told for in the
  // program's run: the parameters are set again after every opening, entry, save and calculation, and the user
  // is told once for each customer. The master data's OK forgets the customer's, so that it tells again what is
  // still missing.
  struct KirkeSatsAdvarsel {
    std::string kunde;
    int person = 0;
    std::uint32_t cprNr = 0;
    std::uint16_t komNr = 0;
    auto operator<=>(const KirkeSatsAdvarsel&) const = default;
  };
  std::set<KirkeSatsAdvarsel> KirkeSatsAdvaret;
  void GlemKirkeSatsAdvarsler() {
    std::erase_if(KirkeSatsAdvaret, [this](const KirkeSatsAdvarsel& a) { return a.kunde == KirkeSatsKunde; });
  }
  // Set while the parameters follow master data that are not being stored (entries only compared, a record
  // put back): what those lack is not told.
  bool KirkeSatsTavs = false;

  // The voluntary payments of residual tax of the person last loaded.
  FrivilligeIndbetalingerType FrivilligeIndbetalinger;

  // A block whose first eight bytes the customer object takes over when it is created or reset.
  std::array<std::uint8_t, StartBlokBytes> StartBlok{};

  // Steps that the simulation and the part-year conversion reach through a connection (koblinger.h):
  // the calculation's own unless a test connects stand-ins.
  Koblinger Kobling = StandardKoblinger();

  // The three result records hold a complete calculation of the customer's data as BeregnSkat found
  // them. Cleared when a calculation starts, when the check chain refuses, when a step raises an error
  // and when a trial calculation (simulation, net salary, tax card) has changed the inputs; only a
  // calculation whose records may be stored as the customer's result sets it.
  bool Beregnet = false;

  // The open customer's flags, sheets and the checks of other subsystems, as the checks reach them.
  KontrolTjenester Kontroltjenester;
  // The check chain's report of the last BeregnSkat: the first failure when it refused, which a run
  // without a user can log. Its texts have room from the start, so a passing chain allocates nothing.
  KontrolRapport Kontrolrapport;
  // The work areas of the foreign-income calculation.
  std::unique_ptr<UdlandOmraader> Udland = std::make_unique<UdlandOmraader>();

  // Clears the three result records.
  void NulstilResultatRecords();
  // Writes Param into its byte form, where the customer-data routines read it.
  void SkrivParamOmraade();

 private:
  explicit Beregning(std::unique_ptr<customer_data::Beregningsomraader> egne);
  void Forbered();
};

// Zeroes the start block.
void NulstilStartBlok(Beregning& b);

}  // namespace quarel::tax_calc
