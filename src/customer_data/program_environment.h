#pragma once
// The installation check run before the tax module creates its windows, and the small environment
// routines of the programs' start: the user's settings folder and its help files, the version text of a
// settings file, a line-append to a text log and the temporary customer file.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quarel::customer_data {

// The user's settings folder: the profile folder + "/.quarel" (this system counts as the NT family).
extern std::string BrugerMappe;
// The ident under which the shared settings file names the system folder: "System" (from 2010), "KWSystem".
extern std::string PathSettingIdent;
// The folder of the temporary customer file, without trailing separator.
extern std::string TempMappe;

// The postal data files required for an income year: the year's own and, for 2007, 2011 and 2014, the
// previous one's too (empty when not required).
struct PostDataFiler {
  std::string aarets;
  std::string forrige;
};
PostDataFiler KraevedePostDataFiler(std::uint16_t incomeYear);

// True when the installation is complete: the shared settings file in "Indstillinger" beside the program,
// the postal data files in the system folder it names, the help files. Every missing piece is one error
// box, then the closing message; a shared settings file that cannot be used (BeskadigetIndstillingsfilTekst)
// is one box of its own and nothing else is tested. The caller ends the program on false. Never raises.
bool KontrollerProgrammiljoe(std::uint16_t incomeYear);

// What a shared settings file that no program can use is told with, in one line: its name and folder, what
// is wrong with it (empty, bytes that are no ini text, cut short before its [PathSetting] or without the
// system folder's entry there, a folder or a file that cannot be read in its place), what to do, and that
// the program ends. Empty when the file is whole or missing. Never raises.
std::string BeskadigetIndstillingsfilTekst(const std::string& fil);

// Sets BrugerMappe and brings the help files ("*.chm" of the program folder) into its sub-folder "help",
// copying a file when the copy there is missing or older. False when the help folder cannot be made, a
// copy fails, or the help folder ends up without any help file.
bool CopyHelpFiles();

void SetPathSettingIdent(const std::string& ident);

// The entry [Version] "Ver" of the ini file; empty when absent.
std::string LaesVersionsInfo(const std::string& iniFile);

// Appends the text as one line (CR LF, Windows-1252) to the file; a missing file or rewrite starts it anew
// (rewrite through a new file renamed over the old). Input/output errors raise EInOutError, and so does a
// file that must not be appended to (a link, another user's file), with a message that names it.
void SkrivTekstLinje(const std::string& fileName, const std::string& text, bool rewrite);

// Creates a new empty file with the prefix "KW" in the run's private temporary folder (removed when the
// run ends) and answers its name without folder; TempMappe becomes that folder. Raises EInOutError when
// no file can be created.
std::string NyTempKundefil();

// The files this run would leave behind if it ended without closing: the customer lock files it holds,
// the working copy and the temporary customer file, by full path.
std::vector<std::string> Koerselsfiler();
// The customer files beside which a save of this run may be under way, and leave its work file if the run
// ends in the middle of it: the locked customer's file and the customer file it last began to write.
std::vector<std::string> KoerselsKundefiler();
// A save of the customer file begins: it is one of KoerselsKundefiler from now on, told before the save
// makes its work file.
void KundefilSkrives(const std::string& fil);
// The customer list files this run may write, beside which a write cut short leaves its work file.
void KundelisteBruges(const std::string& fil);
std::vector<std::string> KoerselsKundelister();
// The step of a command on one customer that is under way, as lines of the trace; empty between steps. A
// step is told at once, before it acts; its end is told as the other changes are.
void SaetKoerselsKommandotrin(std::vector<std::string> linjer);
const std::vector<std::string>& KoerselsKommandotrin();
// Told whenever one of them is made or removed, or the customer files change, so that the program can keep
// a trace of them.
void SaetKoerselsfilLytter(std::function<void()> lytter);
void KoerselsfilerAendret();
// While one lives, the changes are told once, as it ends: a step that takes several locks writes the trace
// once, having named them in advance.
class SamledeKoerselsfilAendringer {
 public:
  SamledeKoerselsfilAendringer();
  ~SamledeKoerselsfilAendringer();
  SamledeKoerselsfilAendringer(const SamledeKoerselsfilAendringer&) = delete;
  SamledeKoerselsfilAendringer& operator=(const SamledeKoerselsfilAendringer&) = delete;
};

}  // namespace quarel::customer_data
