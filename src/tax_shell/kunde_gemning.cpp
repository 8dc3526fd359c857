/*
 * Builds the parts of a customer file in memory and hands them to customer_data for writing.
 * SkrivKundefil works on the open customer in cd::KundeTilstand: it calculates if asked, gathers
 * the optional blocks and writes them in one call. NyKundefil needs no open customer: it takes a
 * path, writes the transfer block and adds the master data only if that went well. Both answer
 * false when the write failed.
 */
#include "tax_shell/kunde_gemning.h"

#include <memory>
#include <vector>

#include "base/texts.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/prvd_container.h"
#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/stoetterutiner.h"
#include "tax_shell/tjenester.h"

namespace quarel::tax_shell {

namespace cd = customer_data;

bool SkrivKundefil(tax_calc::Beregning& b, bool beregn, std::string& beregningsfejl) {
  auto& t = cd::KundeTilstand;
  bool beregnet = false;
  try {
    // BeregnSkat is not called when beregn is false. A throw leaves beregnet false, so no losses
    // are taken from an unfinished calculation, but the save below goes on.
    beregnet = beregn && tax_calc::BeregnSkat(b, false);
  } catch (const std::exception& e) {
    beregningsfejl = base::StrBeforeNul(e.what());
  }
  // blokke holds bare pointers only. underskud and bo own the blocks and are declared out here so
  // that these live until GemKundeData has returned.
  std::vector<const cd::TPrvdDataBlockObj*> blokke;
  std::unique_ptr<cd::TPrvdUnderskudObjNext> underskud;
  std::unique_ptr<cd::TPrvdDataBlockObj> bo;
  try {
    if (beregnet) {
      double beloeb[6][2][2];
      // The calculation counts from 1 and beloeb from 0: [1][1][1] goes to beloeb[0][0][0], and
      // [6][2][2] to beloeb[5][1][1].
      for (int a = 1; a <= 6; ++a)
        for (int o = 1; o <= 2; ++o)
          for (int p = 1; p <= 2; ++p)
            beloeb[a - 1][o - 1][p - 1] = b.FremfoertUnderskud.UnderskudFremfoert[a][o][p];
      if (base::ErTmpFil(base::UpperStr(t.AktuelFilnavn))) {
        // Says that the losses wait for a saved customer, and writes nothing.
        cd::GemUnderskud(DataMappe(), t.AktuelFilnavn, kProgramNavn, kIndkomstAar, beloeb);
      } else {
        underskud = cd::UnderskudBlok(platform::joinPath(DataMappe(), t.AktuelFilnavn), kProgramNavn, kIndkomstAar, beloeb);
        blokke.push_back(underskud.get());
      }
    }
    if (const auto& doedsbo = ShellTjenester().doedsbo)
      if ((bo = doedsbo->SkiftetBoBlok())) blokke.push_back(bo.get());
    // Tax data, losses, estate statement and master data reach the file together or not at all.
    cd::RTParam.Initialer = Hoved.OperatoerInitialer;
    // blokke may be empty here: both blocks are optional. An exception while they are built skips
    // this call, so nothing is written without them.
    return cd::GemKundeData(true, blokke);
  } catch (const std::exception& e) {
    cd::VisKundeIkkeGemt(platform::joinPath(DataMappe(), t.AktuelFilnavn), e);
    return false;
  }
}

bool NyKundefil(const std::string& sti, const cd::TPrvdOverfoerselObj& overfoersel, cd::TPrvdStamdataObj& stamdata) {
  if (!cd::GemOverfoersel(sti, overfoersel)) {
    cd::GendanKundefilFraBackup();
    platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(),
                                            "Fejl ved skrivning af data. Genstart programmet.");
    return false;
  }
  // The answer for the whole file is that of this second write.
  return GemStamdataMedKommune(sti, stamdata);
}

}  // namespace quarel::tax_shell
