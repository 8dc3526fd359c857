/*
 * Proposes, checks and stores the files of one customer for the two years before the income year.
 * TidligereFilerUdfoer runs the flow: it reads the stored names, fills empty ones from
 * TidligereFilnavn, lets the dialog callback edit them and writes the block back. It does not call
 * TidligereFilerGyldige, so a dialog that wants the names checked must do so before it returns
 * true.
 */
#include "tax_shell/tidligere_filer.h"

#include <exception>
#include <filesystem>
#include <memory>

#include "base/dates.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/prvd_small_blocks.h"
#include "customer_data/prvd_stamdata.h"
#include "platform/application.h"
#include "platform/user_interaction.h"

namespace quarel::tax_shell {

namespace fs = std::filesystem;
namespace cd = customer_data;

namespace {

bool Findes(const std::string& fil) {
  std::error_code ec;
  return !fil.empty() && fs::is_regular_file(fil, ec);
}

// Adding 10 before the second remainder keeps the digit within 0 to 9 for negative years too: 2013
// gives '3', -1 gives '9'.
char SidsteCiffer(int aar) { return static_cast<char>('0' + ((aar % 10) + 10) % 10); }

}  // namespace

std::string TidligereFilnavn(const std::string& fil, int aar) {
  if (fil.empty()) return {};
  fs::path sti = fs::absolute(fs::path(fil));
  const std::string navn = sti.filename().string();
  // The last character of the name is carried over as the sequence number: for 2013, a name ending
  // in ".4D2" gets ".3D2".
  sti.replace_extension(std::string(".") + SidsteCiffer(aar) + "D" + navn.back());
  return Findes(sti.string()) ? sti.string() : std::string();
}

bool TidligereFilerGyldige(const std::string& sidste, const std::string& forrige, int aar) {
  if (!sidste.empty() && !ErGyldigTidligereFil(sidste, aar - 1)) return false;
  return forrige.empty() || ErGyldigTidligereFil(forrige, aar - 2);
}

bool TidligereFilerUdfoer(const std::string& kundefil, int aar, const TidligereFilerDialog& vis) {
  if (!Findes(kundefil)) return false;
  std::unique_ptr<cd::TPrvdOverfoerselObj> blok;
  try {
    blok = cd::LaesOverfoersel(kundefil);
  } catch (const std::exception&) {
    blok.reset();
  }
  // A block that cannot be read counts as empty, so the dialog still opens with the proposals.
  if (!blok) blok = std::make_unique<cd::TPrvdOverfoerselObj>();
  std::string sidste = blok->SidsteAar.GetValue();
  std::string forrige = blok->ForrigeAar.GetValue();
  if (sidste.empty()) sidste = TidligereFilnavn(kundefil, aar - 1);
  if (forrige.empty()) forrige = TidligereFilnavn(kundefil, aar - 2);
  if (!vis(sidste, forrige)) return false;
  blok->SidsteAar.SetValue(sidste);
  blok->ForrigeAar.SetValue(forrige);
  bool gemt = false;
  try {
    gemt = cd::GemOverfoersel(kundefil, *blok);
  } catch (const std::exception&) {
    gemt = false;
  }
  if (gemt) return true;
  cd::GendanKundefilFraBackup();
  platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(),
                                          "Fejl ved skrivning af data. Genstart programmet.");
  return false;
}

}  // namespace quarel::tax_shell
