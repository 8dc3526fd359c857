#pragma once
// The start of the accounting module: its names and version, the gates of the command line the tax module
// writes, the installation's folders and firm details, the first start's migration from last year's
// installation and the conversion of the old standard texts, and the small program-wide functions of the
// input tables, the word processor and last year's customer file.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "accounting/shell/pr_settings.h"
#include "accounting/statements/tekster.h"
#include "customer_data/modul_start.h"

namespace quarel::customer_data {
class TPrvdOverfoerselObj;
}

namespace quarel::accounting {

inline constexpr const char* kPRProgramNavn = "QuarelPR2014";
inline constexpr const char* kPRKonverterNavn = "QuarelPR2014Konverter";
inline constexpr const char* kSkatteprogram = "QuarelRada2014";
inline constexpr std::string_view kPRModulVersion = "2.03";

using PRKommandolinje = customer_data::ModulKommandolinje;
inline PRKommandolinje LaesPRKommandolinje(const std::vector<std::string>& argv) {
  return customer_data::LaesModulKommandolinje(argv);
}

// "<title> kan kun startes via QuarelRada2014."
std::string PRStartTilstandTekst();
std::string PRForkertVersionTekst(std::string_view minVersion, std::string_view maxVersion);
// Empty when the start may go on, else the message that refuses it.
std::string KontrollerPRStart(const PRKommandolinje& k);
// A refused start tells the running tax module (its beep); the number of peers that took it.
int MeldAfvistStart();

// The installation's folders and firm details, the program folder and the user's help folder.
struct PRStier : customer_data::ModulOpsaetning {
  std::string ProgramMappe;
  std::string Brugermappe;  // ".quarel" in the user's profile folder
  std::string HjaelpMappe;  // its "help"
  std::string KundeSti(const std::string& kundefil) const;
};
// Reads the folders; a missing system folder raises base::Exception with the "Systemdatadrev" message.
PRStier InitStier(const PRKommandolinje& k);

// ---- columns of the input tables

using SkjulteKolonner = std::array<bool, 16>;
inline constexpr std::uint8_t kIngenKolonne = 255;
// The base columns, the last-year columns hidden unless shown, and of the other list (ID columns, the
// voucher column, the note column last) what the settings do not show.
SkjulteKolonner GetHiddenColumns(const std::vector<std::uint8_t>& sidsteAar, const std::vector<std::uint8_t>& andre,
                                 SkjulteKolonner basis);
// The last column of count that is not hidden; 0 when none is.
int LastVisibleColumn(const SkjulteKolonner& skjult, int antal);
// The table's width less 27 and the widths of the visible columns other than kolonne; at least 70.
int CalcRemainingColumnWidth(int tabelBredde, const std::vector<int>& bredder, const SkjulteKolonner& skjult,
                             int kolonne);

// ---- the word processor

// The program an App Paths key of the local machine names ("WORDPAD.EXE", "WINWORD.EXE"), blanks and
// double quotes removed; false when none is entered.
bool WordpadSti(std::string& sti);
bool WordSti(std::string& sti);
bool BrugerWordpad();
bool BrugerWord();
// The word processors to choose among (the setting "WordProcessor"), in this order and each when it is there: the
// two the machine's registry names, the desktop's program for RTF files (through xdg-open) and LibreOffice Writer.
inline constexpr const char* kWordpad = "Wordpad";
inline constexpr const char* kMicrosoftWord = "Microsoft Word";
inline constexpr const char* kSkrivebordetsProgram = "Skrivebordets program til RTF";
inline constexpr const char* kLibreOfficeWriter = "LibreOffice Writer";
std::vector<std::string> Tekstbehandlere();
// Opens the file in the chosen word processor, or in the first there is when the choice is not installed, and
// waits with the event loop running (whileWaiting) until the editing ends: the program gets the file as its
// argument, and only an executable file is started. With "Microsoft Word" the word control runs it under its
// waiting message; LibreOffice Writer runs as an instance of its own, which ends with the window; the desktop's
// program hands the file on, and the user says when the editing is done. Without any word processor it says so.
// False when nothing was started.
bool VisTekstIBehandler(const std::string& fil, const std::function<void()>& whileWaiting);

// ---- first start and old standard texts

// The registry value FirstStart of the module: once per installation it takes over last year's header and
// footer, standard texts, work plans (into the user's folders), edition switch and settings (where this year has
// none).
void FoersteStart(TPRSettingContainer* indstillinger, const std::string& programMappe,
                  const std::string& indstillingsMappe);
// The standard texts and work plans in the program folder ("printdef/tekster", "arbplan"): the delivered ones and
// those an earlier installation wrote there. An installed program cannot write its folder, so they are only read.
std::string PrintDefTeksterMappe(const std::string& programMappe);
std::string ArbPlanMappe(const std::string& programMappe);
// The user's own, in the user's data ("PrintDef/Tekster" and "ArbPlan" under ~/Quarel), where they are written.
std::string BrugerTeksterMappe();
std::string BrugerArbPlanMappe();
// Both folders of a kind: the user's, then the program's.
TStandardMapper StandardTekstMapper(const std::string& programMappe);
TStandardMapper StandardArbPlanMapper(const std::string& programMappe);
// "Tekster.stm" of the customer folder turned into one RTF file per text in the user's standard-texts folder. A
// text whose name is no plain file name, or that either folder has already, is not written.
void KonverterStandardtekster(const std::string& kundeMappe, const std::string& programMappe);

// ---- last year's customer file

bool BrugKundeliste(const std::string& indstillingsMappe);
bool ErR75TestServer(const std::string& indstillingsMappe);
// Last year's file of the customer at sti: with the customer list the sibling folder "2013" with
// extension "3D" + the last digit, else the transfer record's SidsteAar.
std::string SidsteAarsKundefil(const std::string& sti, const std::string& indstillingsMappe);
// The file names (without folder, upper case) equal, or nothing recorded.
bool SammeOverfoerselsfil(const std::string* registreret, const std::string& fil);
std::string TidligereOverfoertTekst(const std::string& modul, const std::string* registreret, const std::string& fil);
std::string OverfoertFraTekst(const std::string& modul, const std::string* registreret, const std::string& fil);
// The warning when the modules transferred from different files.
void KontrolSammeOverfoerselsfil(const std::string& sti);
// The confirmation before a transfer from last year without the customer list.
bool BekraeftOverfoerselsfil(const std::string& sti);

}  // namespace quarel::accounting
