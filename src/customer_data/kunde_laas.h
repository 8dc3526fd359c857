#pragma once
// The open customer of the tax module and the lock that guards it. While a program has a customer
// open it holds a lock file beside the customer file (the file's name with the extension ".LCK"),
// created and kept open with an exclusive lock. A second program that tries to take the same lock is
// refused; a lock file left behind by a program that ended is held by no one and is simply taken over,
// because the lock goes with the process that held it.
//
// Lock checking can be switched off only for the whole installation: the value "CheckLock" 0 in the
// section "Multiuser" of the shared settings of the local machine. A user's own settings cannot switch
// it off.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file.h"

namespace quarel::customer_data {

// Program-wide state of the open customer.
struct AabenKundeTilstand {
  std::string DataMappe;      // the current data area's folder (local or archive)
  std::string AktuelFilnavn;  // the chosen customer's file name, else the temporary working file's name
  std::string ValgtNavn;      // the file name of the customer the user has chosen; empty when none
  std::string LaastNavn;      // the file name whose lock this program holds; empty when none
  std::string LaasFilnavn;    // the lock file of AktuelFilnavn in DataMappe
  std::string TempKundefil;   // the temporary working file name of a new customer
  std::uint8_t DataOmraade = 0;  // 1 the local data area
  std::uint8_t LaasModus = 0;
  bool KommuneSatserEndelige = false;  // the income year's municipal rates are final
  std::string BackupSuffiks;           // of the backup settings' value names: the income year
};

extern AabenKundeTilstand KundeTilstand;

// Every text of the state empty and every number and flag 0; held locks are released.
void InitStartupGlobals();

// The lock file of a customer file: the folder, "/" and the file name with its extension replaced by
// ".LCK". The whole path is kept, however long: a shortened one would name another file.
std::string LaasFilnavnFor(const std::string& mappe, const std::string& filnavn);

// True when the path lies on drive A or B (a Windows path with that drive letter, or the folder these
// drives map to), where no lock is taken.
bool ErDiskettedrev(const std::string& sti);

// Whether lock files are used at all: the installation-wide "CheckLock" (default on).
bool LaasKontrolAktiv();

// AktuelFilnavn := the chosen name, else the temporary working file name; LaasFilnavn from it.
void SaetLaasFilnavn();
bool ErKundeValgt();

// Takes the lock. kundeTekst names the customer in the messages. True on drives A and B, with lock
// checking off, and when tag is false, all without a lock file. Otherwise the lock file is created (an
// existing one is taken over as it is) and held; when another program holds it, a warning with an OK
// button and false. A link or anything but a regular file under the lock file's name is never opened: a
// warning that names it, and false.
bool TagKundeLaas(const std::string& kundeTekst, const std::string& laasFil, bool tilSletning, bool tag);
// Closes this program's hold on the lock file and deletes it (a lock still held by another program
// stays); nothing with lock checking off, and on drives A and B only the deletion.
void FrigivKundeLaas(const std::string& laasFil);
// The hold on a lock file itself, for a program that keeps it apart from the open customer's (the batch
// converter): opened without emptying, never through a link, exclusively, and counted only while the
// name still leads to the file held, since a holder that let go may have removed the name meanwhile.
// Answers the platform's code (kSharingViolation while another program holds it).
int HoldKundeLaasfil(const std::string& laasFil, platform::File& laas);
// Lets go of a hold: the name goes while it is still held, so that whoever opens the name afterwards
// makes a new file, and whoever opened it before finds that the name no longer leads to it.
void SlipKundeLaasfil(const std::string& laasFil, platform::File& laas);
// True while this program holds the lock file.
bool HolderKundeLaas(const std::string& laasFil);
// The lock files this program holds.
std::vector<std::string> HoldteKundeLaase();

// Makes the chosen customer the locked one: a changed choice releases the old lock and takes the new;
// a refused lock clears the choice. Without a chosen customer the held lock is released. True only when
// a new lock was taken.
bool VaelgOgLaasKunde(bool tag);
// In the local data area the choice is cleared; then VaelgOgLaasKunde(false).
void GenvaelgKunde();
// Leaving a customer: with frigivLaas the lock of LaasFilnavn is released; the customer's text file
// kundeNr + "4.TXT" in mappe is erased after a test calculation run.
void RydKundeTekstfiler(const std::string& kundeNr, bool frigivLaas, const std::string& mappe);

}  // namespace quarel::customer_data
