#pragma once
// The tax program as far as the customer and the calculation go, for the targets that open a customer:
// the work areas with the program's calculation bound to them, the shipped postal data, the data folder
// of the process and the open customer's state put back before every input.

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "base/log.h"
#include "base/postal_data.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "fuzz_target.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/program_binding.h"

namespace quarel::fuzz {

// The customer file the targets open, in the program's data folder.
inline const std::string kKundefil = "1234567.4D1";

// A file's bytes.
inline std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Skatteprogram {
  int messages = 0;  // the messages shown, each a refusal or a failure
  platform::SilentUserInteraction ui{[this](const std::string&) { ++messages; }};
  platform::ScopedUserInteraction scope{ui};
  std::string data = WorkFolder() + "/Data/2014";
  std::unique_ptr<tax_calc::Beregning> beregning;

  Skatteprogram() {
    platform::ensureFolder(data);
    base::SaetBrugerIndstillingsMappe(WorkFolder());
    customer_data::OpretBeregningsomraader();
    base::LoadPostByKomData(QUAREL_SHIPPED_SETTINGS, 2014);
    beregning = std::make_unique<tax_calc::Beregning>(customer_data::Omraader());
    tax_calc::ForbindBeregningOgKundedata(*beregning);
  }

  // No customer chosen, the data folder the local area.
  void Reset() const {
    namespace cd = customer_data;
    cd::InitStartupGlobals();
    cd::RTParam = cd::RTParamRec{};
    cd::Koersel = cd::KoerselsFlag{};
    auto& t = cd::KundeTilstand;
    t.DataMappe = data;
    t.DataOmraade = 1;
    t.BackupSuffiks = "2014";
    t.KommuneSatserEndelige = true;
    t.TempKundefil = "KW1234.tmp";
  }

  // Chooses and locks the customer file of that name in the data folder.
  void Vaelg(const std::string& navn) const {
    customer_data::KundeTilstand.ValgtNavn = navn;
    customer_data::SaetLaasFilnavn();
    if (!customer_data::VaelgOgLaasKunde(true)) Finding("the customer could not be locked");
  }
};

}  // namespace quarel::fuzz
