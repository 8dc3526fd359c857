#pragma once
// The customer files on the user's desktop: a MIME type with the extensions of the income year (".4D1"
// to ".4D9" in either case) and a hidden desktop entry that opens such a file in this program with
// "/K=<file> /W=0 /S". Both go into the user's own folders only; the desktop's update tools run when they
// are installed. The files are rewritten only when missing or different, so a moved program is found
// again and an unchanged one writes nothing.
//
// Mail: the customer file handed to the desktop's mail program through xdg-email, which shows its own
// compose window; nothing is sent by this program.

#include <functional>
#include <string>
#include <vector>

namespace quarel::tax_shell {

inline constexpr const char* kKundefilMimeType = "application/x-quarel-zori-2014";

struct FilTilknytning {
  char aarCiffer = '4';
  std::string progId = "Quarel:Zori 2014";
  std::string program;  // the full path of the program file

  // $XDG_DATA_HOME/mime/packages/quarel-zori-2014.xml and its text.
  std::string MimePakkeFil() const;
  std::string MimePakkeTekst() const;
  // The hidden entry in the user's menu of programs and its text.
  std::string DesktopFil() const;
  std::string DesktopTekst() const;

  // The MIME package is there as this program writes it.
  bool ExtErRegistreret() const;
  // The desktop entry is there and names this program.
  bool ProgramErRegistreret() const;
  // Writes both files and runs the update tools; false when a file could not be written.
  bool Registrer() const;
};

// Registers when either check fails; true when it wrote.
bool RegistrerFilTilknytning(const FilTilknytning& t);

class TMailSender {
 public:
  void SaetEmne(const std::string& s) { emne_ = s; }
  void SaetTekst(const std::string& s) { tekst_ = s; }
  void SaetVedhaeftning(const std::string& s) { vedhaeftning_ = s; }
  // The arguments of xdg-email (after the program itself).
  std::vector<std::string> Argumenter() const;
  // Hands the mail to the mail program; false when xdg-email is missing or could not hand it over.
  // whileWaiting keeps the caller's event loop running.
  bool Send(const std::function<void()>& whileWaiting = {}) const;

 private:
  std::string emne_, tekst_, vedhaeftning_;
};

// "Send fil...": the customer file (folder and name) with the subject "QV:Zori kundefil" and the note
// "Vedhæftet kundefil <name>".
TMailSender KundefilMail(const std::string& mappe, const std::string& filNavn);

}  // namespace quarel::tax_shell
