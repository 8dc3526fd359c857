/*
 * Decides at start-up whether this copy of the program may go on. ErAndenInstansAktiv tries the
 * lock first; if another copy holds it, that copy is looked up on the message channel and asked to
 * come forward, if need be after a question to the user.
 */
#include "ui/core/eneste_instans.h"

#include <cstdio>

#include "base/log.h"
#include "base/texts.h"
#include "platform/message_channel.h"
#include "platform/user_interaction.h"

namespace quarel::ui {

std::string AndenInstansTekst(const std::string &kundefil) {
  const std::string aar = "2014";
  return "Du har åbnet en Quarel:Zori " + aar + " kundefil." + "\n\r" + "\"" + kundefil + "\"" + "\n\r\n\r" +
         "Før denne kan åbnes skal du lukke QV:Zori " + aar + "." + "\n\r" + "Vælg OK for at få QV:Zori " + aar +
         " forrest.";
}

bool ErAndenInstansAktiv(const AndenInstansValg &valg, std::unique_ptr<platform::SingleInstanceLock> &laas) {
  // The lock goes straight into the caller's pointer, so the caller owns it whatever the outcome;
  // destroying it early would give up the hold on the name.
  laas = std::make_unique<platform::SingleInstanceLock>(base::UpperStr(valg.ProgramNavn), valg.LaasMappe);
  if (const std::string note = platform::channelFolderNotice(); !note.empty()) {
    try {
      base::SkrivLogLinje("", "INFO " + note, true);
    } catch (const std::exception &) {  // without a log the note has nowhere to go
    }
  }
  // From here on the lock was not obtained, and each way out returns true.
  if (laas->acquired()) return false;
  if (!laas->error().empty()) {
    // Without its lock a second copy could work on the same customer: the
    // program does not start.
    platform::userInteraction().showMessage(platform::MessageKind::Error, "", laas->error());
    return true;
  }
  if (valg.Testkoersel) {
    std::fprintf(stderr,
                 "%s: programmet kører allerede for denne bruger; testkørslen "
                 "kan først køre, når det er lukket.\n",
                 valg.ProgramNavn.c_str());
    return true;
  }
  // An empty list means the lock is held but nobody listens; this copy ends all the same.
  const std::vector<platform::ChannelPeer> koerende = platform::channelPeers(valg.ProgramNavn);
  if (koerende.empty()) return true;
  if (valg.SpoergFoerst) {
    if (valg.Kundefil.empty()) return true;
    if (platform::userInteraction().ask(platform::MessageKind::Information, "", AndenInstansTekst(valg.Kundefil),
                                        platform::Ok | platform::Cancel, platform::Answer::Ok) != platform::Answer::Ok)
      return true;
  }
  // The result of the notice is not looked at: this copy ends whether or not the other one could
  // be reached.
  for (const auto &peer : koerende)
    platform::channelNotify(peer.socketPath, platform::channelMessage(platform::channel_kind::kBringForward, 0), 2000);
  return true;
}

}  // namespace quarel::ui
