#include "tax_shell/koerselsspor.h"

#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

#include "base/texts.h"
#include "platform/atomic_file.h"
#include "platform/file.h"
#include "platform/folders.h"

namespace quarel::tax_shell {

namespace {

constexpr const char* kFilLinje = "fil=";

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
  std::istringstream linjer(indhold);
  for (std::string linje; std::getline(linjer, linje);) {
    if (!linje.empty() && linje.back() == '\r') linje.pop_back();
    if (linje.starts_with(kFilLinje)) forrigeFiler_.push_back(linje.substr(std::string(kFilLinje).size()));
  }
}

std::vector<std::string> Koerselsspor::RydOp() {
  std::vector<std::string> fjernet;
  for (const std::string& fil : forrigeFiler_) {
    if (!AlmindeligFil(fil)) continue;
    const bool fjern = (ErLaasfil(fil) && LaasLedig(fil)) || ErMidlertidigKundefil(fil);
    if (fjern && platform::eraseFile(fil) == platform::oserror::kOk) fjernet.push_back(fil);
  }
  return fjernet;
}

void Koerselsspor::Opdater(const std::vector<std::string>& filer) {
  std::string indhold = "QuarelRada2014 " + std::to_string(::getpid()) + "\n";
  for (const std::string& fil : filer) indhold += kFilLinje + fil + "\n";
  try {
    platform::replaceWholeFile(sti_, indhold);
  } catch (const std::exception&) {
    // Without a trace the next start only misses the notice of an unexpected end.
  }
}

void Koerselsspor::Afslut() { platform::eraseFile(sti_); }

std::string AfbrudtKoerselTekst(bool medFejlrapport) {
  std::string tekst =
      "Skatteprogrammet blev ikke afsluttet normalt sidste gang det kørte. Ændringer, der ikke var gemt, "
      "er gået tabt.\r\n\r\nKundens lås og programmets midlertidige filer fra den kørsel er fjernet.";
  if (medFejlrapport) tekst += "\r\n\r\nØnsker du at se fejlrapporten?";
  return tekst;
}

}  // namespace quarel::tax_shell
