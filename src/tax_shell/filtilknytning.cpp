#include "tax_shell/filtilknytning.h"

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>

#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "tax_shell/genvej.h"

namespace quarel::tax_shell {

namespace {

// The file holds exactly tekst.
bool Indeholder(const std::string& fil, const std::string& tekst) {
  std::string bytes;
  try {
    return platform::readWholeFile(fil, bytes) && bytes == tekst;
  } catch (const std::exception&) {
    return false;
  }
}

bool Skriv(const std::string& fil, const std::string& tekst) {
  try {
    if (!platform::ensureOwnFolder(std::filesystem::path(fil).parent_path().string(), 0777)) return false;
    platform::replaceWholeFile(fil, tekst);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// One of the desktop's update tools on the folder, when it is installed; its result changes nothing.
void Opdater(const char* vaerktoej, const std::string& mappe) {
  const std::string program = platform::findProgramInPath(vaerktoej);
  if (!program.empty()) platform::runProcessAndWait(program, {mappe});
}

}  // namespace

std::string FilTilknytning::MimePakkeFil() const {
  return platform::joinPath(BrugerDataMappe(), "mime/packages/quarel-zori-2014.xml");
}

std::string FilTilknytning::MimePakkeTekst() const {
  std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                  "  <mime-type type=\"" + std::string(kKundefilMimeType) + "\">\n"
                  "    <comment>" + progId + " datafil</comment>\n";
  for (int n = 1; n <= 9; ++n)
    for (const char d : {'D', 'd'})
      t += std::string("    <glob pattern=\"*.") + aarCiffer + d + std::to_string(n) + "\" case-sensitive=\"true\"/>\n";
  return t + "  </mime-type>\n</mime-info>\n";
}

std::string FilTilknytning::DesktopFil() const {
  return platform::joinPath(HentStartmenuMappe(), "quarel-zori-2014-kundefil.desktop");
}

std::string FilTilknytning::DesktopTekst() const {
  // %f is the opened file, one argument even with blanks in its name.
  return std::string("[Desktop Entry]\n") + "Type=Application\n" + "Version=1.0\n" + "Name=" +
         StrengVaerdi(progId) + " datafil\n" + "Exec=" + ExecArgument(program) + " /K=%f /W=0 /S\n" +
         "MimeType=" + kKundefilMimeType + ";\n" + "NoDisplay=true\n" + "Terminal=false\n";
}

bool FilTilknytning::ExtErRegistreret() const { return Indeholder(MimePakkeFil(), MimePakkeTekst()); }

bool FilTilknytning::ProgramErRegistreret() const { return Indeholder(DesktopFil(), DesktopTekst()); }

bool FilTilknytning::Registrer() const {
  const bool ok = Skriv(MimePakkeFil(), MimePakkeTekst()) && Skriv(DesktopFil(), DesktopTekst());
  Opdater("update-mime-database", platform::joinPath(BrugerDataMappe(), "mime"));
  Opdater("update-desktop-database", HentStartmenuMappe());
  return ok;
}

bool RegistrerFilTilknytning(const FilTilknytning& t) {
  if (t.ExtErRegistreret() && t.ProgramErRegistreret()) return false;
  t.Registrer();
  return true;
}

std::vector<std::string> TMailSender::Argumenter() const {
  std::vector<std::string> a{"--utf8"};
  if (!emne_.empty()) a.insert(a.end(), {"--subject", emne_});
  if (!tekst_.empty()) a.insert(a.end(), {"--body", tekst_});
  if (!vedhaeftning_.empty()) a.insert(a.end(), {"--attach", vedhaeftning_});
  return a;
}

bool TMailSender::Send(const std::function<void()>& whileWaiting) const {
  const std::string program = platform::findProgramInPath("xdg-email");
  if (program.empty()) return false;
  const platform::ProcessResult r = platform::runProcessAndWait(program, Argumenter(), whileWaiting);
  return r.started && r.exitCode == 0;
}

TMailSender KundefilMail(const std::string& mappe, const std::string& filNavn) {
  TMailSender mail;
  mail.SaetEmne("QV:Zori kundefil");
  mail.SaetTekst("Vedhæftet kundefil " + filNavn);
  mail.SaetVedhaeftning(platform::joinPath(mappe, filNavn));
  return mail;
}

}  // namespace quarel::tax_shell
