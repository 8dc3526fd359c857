#include "tax_shell/eneste_instans.h"

#include <cstdio>

#include "base/texts.h"
#include "customer_data/start_options.h"
#include "platform/folders.h"
#include "platform/message_channel.h"
#include "platform/user_interaction.h"

namespace quarel::tax_shell {

namespace cd = customer_data;

std::string AndenInstansTekst(const std::string& kundefil) {
  const std::string aar = "2014";
  return "Du har åbnet en Quarel:Zori " + aar + " kundefil." + "\n\r" + "\"" + kundefil + "\"" + "\n\r\n\r" +
         "Før denne kan åbnes skal du lukke QV:Zori " + aar + "." + "\n\r" + "Vælg OK for at få QV:Zori " + aar +
         " forrest.";
}

bool ErAndenInstansAktiv(const std::vector<std::string>& argv, std::unique_ptr<platform::SingleInstanceLock>& laas,
                         const std::string& programNavn, const std::string& laasMappe) {
  laas = std::make_unique<platform::SingleInstanceLock>(base::UpperStr(programNavn), laasMappe);
  if (laas->acquired()) return false;

  cd::LaesKommandolinje(cd::RTParam, argv);
  const auto& r = cd::RTParam;
  if (r.ZVaerdi >= 30 && r.ZVaerdi <= 34) {
    // A test run has nobody to ask; its script learns why it ended.
    std::fprintf(stderr, "%s: programmet kører allerede for denne bruger; testkørslen kan først køre, når det er lukket.\n",
                 programNavn.c_str());
    return true;
  }
  const std::vector<platform::ChannelPeer> koerende = platform::channelPeers(programNavn);
  if (koerende.empty()) return true;
  if (r.Kundefil.empty()) return true;
  const std::string navn = r.Kundemappe.empty() ? r.Kundefil : platform::joinPath(r.Kundemappe, r.Kundefil);
  const platform::Answer svar =
      platform::userInteraction().ask(platform::MessageKind::Information, "", AndenInstansTekst(navn),
                                      platform::Ok | platform::Cancel, platform::Answer::Ok);
  if (svar == platform::Answer::Ok)
    for (const auto& peer : koerende)
      platform::channelNotify(peer.socketPath, platform::channelMessage(platform::channel_kind::kBringForward, 0), 2000);
  return true;
}

}  // namespace quarel::tax_shell
