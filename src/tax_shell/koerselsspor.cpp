#include "tax_shell/koerselsspor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

#include "base/texts.h"
#include "customer_data/prvd_container.h"
#include "platform/atomic_file.h"
#include "platform/file.h"
#include "platform/folders.h"

namespace quarel::tax_shell {

namespace {

constexpr const char* kFilLinje = "fil=";
constexpr const char* kKundefilLinje = "kundefil=";
constexpr const char* kKundelisteLinje = "kundeliste=";
// The command step's own lines are kept as they are, after this mark.
constexpr const char* kKommandoLinje = "kommando:";
// The work files of a customer list's write and of the trace's own.
constexpr const char* kKundelisteArbejdsfil = ".~lst";
constexpr const char* kSporArbejdsfil = ".new";

std::string NavnAf(const std::string& sti) {
  const auto skraa = sti.rfind('/');
  return skraa == std::string::npos ? sti : sti.substr(skraa + 1);
}

bool AlmindeligFil(const std::string& sti) {
  struct stat st {};
  return ::lstat(sti.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ErLaasfil(const std::string& sti) { return base::UpperStr(NavnAf(sti)).ends_with(".LCK"); }

bool ErMidlertidigKundefil(const std::string& sti) {
  const std::string navn = base::UpperStr(NavnAf(sti));
  return navn.starts_with("KW") && navn.ends_with(".TMP");
}

// The kinds of file a trace's clean-up removes.
bool Ryddes(const std::string& sti) { return ErLaasfil(sti) || ErMidlertidigKundefil(sti); }

// A lock file is left for the taking when no running program holds it.
bool LaasLedig(const std::string& sti) {
  platform::File f;
  return f.open(sti, platform::FileAccess::ReadWrite, platform::FileShare::Exclusive,
                platform::FileDisposition::OpenExisting) == platform::oserror::kOk;
}

}  // namespace

Koerselsspor::Koerselsspor(std::string sti) : sti_(std::move(sti)) {
  std::string indhold;
  try {
    forrigeAfbrudt_ = platform::readWholeFile(sti_, indhold);
  } catch (const std::exception&) {
    forrigeAfbrudt_ = true;  // a trace that cannot be read is still a trace
  }
  // A write of the trace that a kill cut short leaves its work file, also before the trace's first whole
  // version; no other run of the program writes it now.
  egneArbejdsfiler_ = platform::removeLeftoverWorkFiles(sti_, std::vector<std::string>{kSporArbejdsfil});
  std::istringstream linjer(indhold);
  for (std::string linje; std::getline(linjer, linje);) {
    if (!linje.empty() && linje.back() == '\r') linje.pop_back();
    if (linje.starts_with(kFilLinje)) forrigeFiler_.push_back(linje.substr(std::string(kFilLinje).size()));
    if (linje.starts_with(kKundefilLinje))
      forrigeKundefiler_.push_back(linje.substr(std::string(kKundefilLinje).size()));
    if (linje.starts_with(kKundelisteLinje))
      forrigeKundelister_.push_back(linje.substr(std::string(kKundelisteLinje).size()));
    if (linje.starts_with(kKommandoLinje))
      forrigeKommandotrin_.push_back(linje.substr(std::string(kKommandoLinje).size()));
  }
}

std::vector<std::string> Koerselsspor::RydOp() {
  std::vector<std::string> fjernet;
  for (const std::string& fil : forrigeFiler_) {
    if (!AlmindeligFil(fil)) continue;
    const bool fjern = (ErLaasfil(fil) && LaasLedig(fil)) || ErMidlertidigKundefil(fil);
    if (fjern && platform::eraseFile(fil) == platform::oserror::kOk) fjernet.push_back(fil);
  }
  for (const std::string& kundefil : forrigeKundefiler_)
    for (std::string& arbejdsfil : customer_data::RydKundefilensArbejdsfiler(kundefil))
      fjernet.push_back(std::move(arbejdsfil));
  for (const std::string& liste : forrigeKundelister_)
    for (std::string& arbejdsfil : platform::removeLeftoverWorkFiles(liste, std::vector<std::string>{kKundelisteArbejdsfil}))
      fjernet.push_back(std::move(arbejdsfil));
  fjernet.insert(fjernet.end(), egneArbejdsfiler_.begin(), egneArbejdsfiler_.end());
  return fjernet;
}

std::vector<std::string> Koerselsspor::Tilbage() const {
  std::vector<std::string> tilbage;
  for (const std::string& fil : forrigeFiler_)
    if (Ryddes(fil) && AlmindeligFil(fil)) tilbage.push_back(fil);
  return tilbage;
}

void Koerselsspor::Opdater(const std::vector<std::string>& filer, const std::vector<std::string>& kundefiler,
                           const std::vector<std::string>& kundelister, const std::vector<std::string>& kommandotrin) {
  std::string indhold = "QuarelRada2014 " + std::to_string(::getpid()) + "\n";
  for (const std::string& fil : filer) indhold += kFilLinje + fil + "\n";
  for (const std::string& fil : kundefiler) indhold += kKundefilLinje + fil + "\n";
  for (const std::string& fil : kundelister) indhold += kKundelisteLinje + fil + "\n";
  for (const std::string& linje : kommandotrin) indhold += kKommandoLinje + linje + "\n";
  try {
    platform::replaceWholeFile(sti_, indhold);
  } catch (const std::exception&) {
    // Without a trace the next start only misses the notice of an unexpected end.
  }
}

void Koerselsspor::Afslut() { platform::eraseFile(sti_); }

std::string AfbrudtKoerselTekst(const std::vector<std::string>& tilbage, const std::vector<std::string>& kunder,
                                bool medFejlrapport) {
  std::string tekst =
      "Skatteprogrammet blev ikke afsluttet normalt sidste gang det kørte. Ændringer, der ikke var gemt, "
      "er gået tabt.\r\n\r\n";
  if (tilbage.empty()) {
    tekst += "Kundens lås og programmets midlertidige filer fra den kørsel er fjernet.";
  } else {
    // Only what is gone is said to be gone.
    tekst += "Programmets midlertidige filer fra den kørsel er fjernet, undtagen disse, som ikke kunne fjernes "
             "(en lås, som et program stadig holder, fjernes ikke):";
    for (const std::string& fil : tilbage) tekst += "\r\n" + fil;
  }
  if (!kunder.empty()) {
    tekst += "\r\n\r\nKørslen var midt i en kommando på markerede kunder i kundelisten:";
    for (const std::string& kunde : kunder) tekst += "\r\n" + kunde;
  }
  if (medFejlrapport) tekst += "\r\n\r\nØnsker du at se fejlrapporten?";
  return tekst;
}

}  // namespace quarel::tax_shell
