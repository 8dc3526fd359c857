#include "tax_shell/eneste_instans.h"

#include "customer_data/start_options.h"
#include "platform/folders.h"

namespace quarel::tax_shell {

namespace cd = customer_data;

bool ErAndenInstansAktiv(const std::vector<std::string> &argv, std::unique_ptr<platform::SingleInstanceLock> &laas,
                         const std::string &programNavn, const std::string &laasMappe) {
  cd::RTParamRec r;
  cd::LaesKommandolinje(r, argv);
  ui::AndenInstansValg valg;
  valg.ProgramNavn = programNavn;
  valg.LaasMappe = laasMappe;
  valg.Testkoersel = r.ZVaerdi >= 30 && r.ZVaerdi <= 34;
  if (!r.Kundefil.empty())
    valg.Kundefil = r.Kundemappe.empty() ? r.Kundefil : platform::joinPath(r.Kundemappe, r.Kundefil);
  return ui::ErAndenInstansAktiv(valg, laas);
}

}  // namespace quarel::tax_shell
