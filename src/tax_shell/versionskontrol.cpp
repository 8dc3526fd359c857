/*
 * Decides whether a version check is due, fetches the version list and compares the running
 * version with it. Check runs the whole course: SkalKoere, Begynd, the download, then Modtag. A
 * caller that downloads by itself calls Begynd first and then Modtag or Fejl. Every failure in
 * these steps ends in Fejl, which throws, and the registry values carry the schedule from one run
 * to the next.
 */
#include "tax_shell/versionskontrol.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/obj_format.h"
#include "base/sys_regi.h"
#include "base/texts.h"
#include "ui/core/dialog_texts.h"

namespace quarel::tax_shell {
namespace {

std::string RegNoegle() { return base::GetAppRegKey("VersionKontrol"); }

}  // namespace

std::string PlanTekst(int plan) {
  static const char* const tekster[kAntalPlaner] = {"Ved hver programstart", "Hver dag",   "Hver uge",
                                                    "Hver 14. dag",          "Hver måned", "Ingen automatisk kontrol"};
  if (plan < 0 || plan >= kAntalPlaner) throw base::Exception("Unknown schedule");
  return tekster[plan];
}

// The search goes depth-first through the descendants of the root element; the root itself is not
// tested. A Program element without a Version attribute gives an empty text, not an exception.
std::string NyesteVersion(const std::string& xml, const std::string& programId) {
  pugi::xml_document doc;
  const pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
  if (!r) throw base::Exception(std::string("XML: ") + r.description());
  const pugi::xml_node program = doc.document_element().find_node([&](const pugi::xml_node& n) {
    return std::string_view(n.name()) == "Program" && programId == n.attribute("Id").value();
  });
  if (!program) throw UnknownIdException("Program Id '" + programId + "' eksisterer ikke");
  return program.attribute("Version").value();
}

std::string OnlineAdresse(const std::string& sektion, const std::string& noegle) {
  return ui::QuarelIniSetting(sektion, noegle);
}

std::string VersionsfilAdresse() {
  std::string server = OnlineAdresse("Online", "VersionServer");
  if (server.empty()) return {};
  while (!server.empty() && server.back() == '/') server.pop_back();
  return server + "/VersionXml.xml";
}

// The floor drops the time of day, so 41640.75 becomes 41640 and due dates are compared in whole
// days.
std::int32_t IDag() { return static_cast<std::int32_t>(std::floor(base::objfmt::NowDateTime())); }

TVersionKontrol::TVersionKontrol(Hentning& hentning, std::string programId, std::string koerendeVersion)
    : hentning_(hentning), programId_(std::move(programId)), koerende_(std::move(koerendeVersion)) {}

bool TVersionKontrol::IndstillingerFindes() const { return base::RegDBKeyExists(0, RegNoegle()); }

std::int32_t TVersionKontrol::Runtime() const { return base::ReadIntFromRegDB(0, RegNoegle(), "Runtime", 0); }

int TVersionKontrol::Schedule() const { return base::ReadIntFromRegDB(0, RegNoegle(), "Schedule", 0); }

void TVersionKontrol::SaveSchedule(int plan) { base::WriteIntToRegDB(0, RegNoegle(), "Schedule", plan); }

bool TVersionKontrol::SkalKoere(bool tvungen) const {
  if (tvungen || !IndstillingerFindes()) return true;
  static const int dage[kAntalPlaner] = {0, 1, 7, 14, 30, 0};
  const int plan = Schedule();
  if (plan == 5) return false;
  // Any other stored value counts as a check at every start.
  if (plan < 1 || plan > 4) return true;
  // With schedule 2 (7 days) and a last check on day 41640, the check is not due on 41646 but is
  // on 41647.
  return Runtime() + dage[plan] <= IDag();
}

// Must run before Modtag or Fejl: it notes whether the settings existed before this check, and
// Fejl relies on that to recognise a first failure.
void TVersionKontrol::Begynd() { fandtes_ = IndstillingerFindes(); }

bool TVersionKontrol::Check(bool tvungen, const std::string& adresse) {
  if (!SkalKoere(tvungen)) return true;
  Begynd();
  std::string xml;
  try {
    xml = hentning_.Hent(adresse);
  } catch (const std::exception& e) {
    // Fejl does not return, so Modtag is never reached with the empty text of a failed download.
    Fejl(e.what());
  }
  return Modtag(xml);
}

bool TVersionKontrol::Modtag(const std::string& xml) {
  try {
    nyeste_ = NyesteVersion(xml, programId_);
  } catch (const std::exception& e) {
    Fejl(e.what());
  }
  // The day is written only after the list was read. When the settings already existed, a failed
  // check leaves the old day in place and so stays due.
  base::WriteIntToRegDB(0, RegNoegle(), "Runtime", IDag());
  return SammenlignVersioner(koerende_, nyeste_) >= 0;
}

void TVersionKontrol::Fejl(const std::string& besked) {
  // A first failure makes the settings exist, so that the schedule counts from today.
  if (!fandtes_) base::WriteIntToRegDB(0, RegNoegle(), "Runtime", IDag());
  throw VersionControlException(besked);
}

}  // namespace quarel::tax_shell
