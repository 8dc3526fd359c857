#pragma once
// The data and archive folders: the folder chooser's rules ("Vælg bibliotek"), the checks and the
// storing of "Vedligeholdelse af stihenvisninger", and the texts of "Kontrol af stihenvisninger".

#include <string>

#include "customer_data/system_opsaetning.h"

namespace quarel::tax_shell {

// ---- the folder chooser

// Where the chooser starts: the folder (trailing blanks removed) or its nearest existing parent; the
// home folder for an empty text or a relative one.
std::string StartMappe(const std::string& mappe);
// Creates the folder navn in mappe with every missing level; false with the warning shown when a file or
// folder of that name exists or it cannot be made. ny is the new folder's path.
bool OpretMappe(const std::string& mappe, const std::string& navn, std::string& ny);
// Removes the folder when it is empty; false with the warning shown otherwise.
bool SletMappe(const std::string& mappe);

// ---- the data placement

// The two folders name one folder: compared without regard to case, one trailing "/" removed.
bool SammeSti(const std::string& a, const std::string& b);
// OK of the data placement: the data folder can hold the year folder and differs from the archive
// folder; an archive folder that is given must hold its year folder too.
bool DataPlaceringGyldig(const std::string& data, const std::string& arkiv, const std::string& aar);

// OK of the data placement: refuses a data or archive folder ending in an all-digit name and folders
// whose year folders hold sub-folders (each with its message shown), else creates the year folders.
// programLabel names the program in the messages ("QV:Zori").
bool DataPlaceringOk(const std::string& data, const std::string& arkiv, const std::string& aar,
                     const std::string& programLabel);

// Stores the confirmed folders (trimmed, one trailing "/" removed) into the path record and the shared
// settings "DataPlaceringer" "DataSti" and "ArkivSti"; with older versions installed also into
// "KWDATA.INI" [KWPath] (one warning for a refused write).
void GemStier(customer_data::StiRecord& stier, const std::string& data, const std::string& arkiv,
              const std::string& aar, bool aeldreVersioner);

// ---- the path repair

// The form in which older versions keep a path: without its trailing "/" and made absolute. (There are
// no short names on this system, and the case of a name is kept because names differ by case.)
std::string ConvertToOld(const std::string& sti);

enum class RetHandling { ForetagIntet, BrugGamle, BrugAktuelle, Ret };
// The four texts after the choice, for the paths given to the dialog.
customer_data::StiDialoger::Stihenvisninger RetStierTekster(const customer_data::StiDialoger::Stihenvisninger& givne,
                                                            RetHandling handling, bool skrivbar);
// Whether "KWDATA.INI" in the Windows folder refuses a write (a value written and removed again).
bool KwDataSkrivebeskyttet();

}  // namespace quarel::tax_shell
