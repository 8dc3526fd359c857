// The set-up the customer benchmarks share: isolated folders, a scripted user, the work areas with a
// calculation on the average municipality's rates (no postal data needed), and the customer state on the
// data folder "Data/2014"; all of it taken down again at the end.
#pragma once

#include <memory>
#include <string>

#include "base/log.h"
#include "customer_data/start_options.h"
#include "customer_data/work_areas.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/program_binding.h"

namespace quarel::benchmarks {

struct KundeMiljoe {
  testing::IsolatedFolders folders;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  std::string data = folders.root() + "/Data/2014";
  std::unique_ptr<tax_calc::Beregning> beregning;

  KundeMiljoe() {
    platform::ensureFolder(data);
    base::SaetBrugerIndstillingsMappe("");
    customer_data::OpretBeregningsomraader();
    customer_data::InitStartupGlobals();
    beregning = std::make_unique<tax_calc::Beregning>(customer_data::Omraader());
    beregning->GennemsnitsKommune = true;
    tax_calc::ForbindBeregningOgKundedata(*beregning);
    auto& t = customer_data::KundeTilstand;
    t.DataMappe = data;
    t.DataOmraade = 1;
    t.BackupSuffiks = "2014";
    t.KommuneSatserEndelige = true;
    t.TempKundefil = "KW1234.tmp";
  }
  ~KundeMiljoe() {
    customer_data::InitStartupGlobals();
    tax_calc::AfbrydBeregningOgKundedata(*beregning);
    beregning.reset();
    customer_data::FrigivBeregningsomraader();
  }
  KundeMiljoe(const KundeMiljoe&) = delete;
  KundeMiljoe& operator=(const KundeMiljoe&) = delete;
};

}  // namespace quarel::benchmarks
