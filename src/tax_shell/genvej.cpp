#include "tax_shell/genvej.h"

#include <cstdlib>
#include <filesystem>

#include "base/sys_regi.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"

namespace quarel::tax_shell {

std::string StrengVaerdi(const std::string& s) {
  std::string ud;
  for (const char c : s) {
    switch (c) {
      case '\\': ud += "\\\\"; break;
      case '\n': ud += "\\n"; break;
      case '\r': ud += "\\r"; break;
      case '\t': ud += "\\t"; break;
      default: ud += c;
    }
  }
  return ud;
}

std::string BrugerDataMappe() {
  const char* data = std::getenv("XDG_DATA_HOME");
  return data != nullptr && *data == '/' ? std::string(data)
                                         : platform::joinPath(platform::userProfileFolder(), ".local/share");
}

std::string HentStartmenuMappe() { return platform::joinPath(BrugerDataMappe(), "applications"); }

std::string GenvejFil() { return platform::joinPath(HentStartmenuMappe(), std::string(kGenvejNavn) + ".desktop"); }

bool GenvejFindes() {
  std::error_code ec;
  return std::filesystem::is_regular_file(GenvejFil(), ec);
}

std::string ExecArgument(const std::string& sti) {
  // Inside double quotes ", `, $ and \ are escaped with a backslash; a field code's % is doubled.
  std::string citeret = "\"";
  for (const char c : sti) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') citeret += '\\';
    if (c == '%') citeret += '%';
    citeret += c;
  }
  citeret += '"';
  // The general escapes of a string value come on top of the quoting.
  return StrengVaerdi(citeret);
}

std::string GenvejTekst(const std::string& program, const std::string& mappe) {
  return std::string("[Desktop Entry]\n") + "Type=Application\n" + "Version=1.0\n" + "Name=" + kGenvejNavn + "\n" +
         "Comment=Quarel:Zori 2014 Skattemodul\n" + "Exec=" + ExecArgument(program) + "\n" +
         "Path=" + StrengVaerdi(mappe) + "\n" + "Terminal=false\n" + "Categories=Office;Finance;\n";
}

bool OpretGenvej(const std::string& program, const std::string& mappe) {
  if (!platform::ensureOwnFolder(HentStartmenuMappe(), 0777)) return false;
  try {
    platform::LockedFileUpdate fil(GenvejFil());
    fil.commit(GenvejTekst(program, mappe));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool SpoergOmGenvej() { return base::ReadBoolFromRegDB(0, base::GetAppRegKey("ProgramInfo"), "AskForShortCutCreation", true); }

void SpoergIkkeOmGenvej() {
  try {
    base::WriteBoolToRegDB(0, base::GetAppRegKey("ProgramInfo"), "AskForShortCutCreation", false);
  } catch (const std::exception&) {
    // The question comes again at the next start.
  }
}

}  // namespace quarel::tax_shell
