#pragma once
// The accounting module's 85 user settings in one container: columns and behaviour of the input windows, the default
// input and valuation principles of new items, print layout, fonts and files. Each lives in the current user's registry
// under this year's key of the module, with last year's key as the read-only fallback that the first start migrates
// from. The principle and percentage settings fill the defaults object that new items read; AutoEnter, AlwaysMax and
// VisHint the module flags.
//
// Also the settings standard: one ini file in the installation's settings folder that a user exports his settings
// into, that any user imports, that may be imported at every start and may be made read-only.

#include <cstdint>
#include <string>

#include "accounting/acct_globals.h"
#include "accounting/settings.h"

namespace quarel::accounting {

inline constexpr const char* kPRModulTitel = "Quarel:Zori 2014 Regnskabsmodul";
inline constexpr const char* kPRSidsteAarsTitel = "Quarel:Zori 2013 Regnskabsmodul";

class TPRSettingContainer : public TSettingContainer {};

// The module's flags that settings set, beside the defaults object.
struct TPRModulFlag {
  bool AutoEnter = true;   // Enter in the last input column goes on to the next row
  bool AlwaysMax = false;  // input windows open maximised
  TBooleanSetting* VisHintIndstilling = nullptr;
  std::uint8_t PlacOpsOver = 2;  // placing of withdrawn saved business profit, principle code
  bool Holmkant = false;         // the edition switch
};
TPRModulFlag& PRModulFlag();

// The program's one container, which its start-up makes and registers here; nil before (tests make their own).
TPRSettingContainer*& PRIndstillinger();

// "Software\Quarel Dataform\" + program + "\".
std::string RegNoegle(const std::string& program);

// Creates and registers every setting in its order, each read from this year's key with last year's as fallback; the
// change handlers fill defaults and flags at once.
void RegistrerPRSettings(TPRSettingContainer& container, TAcctDefaults& defaults = ItemDefaults(),
                         TPRModulFlag& flag = PRModulFlag());

// ---- the settings standard

// The settings folder with a trailing "/", and the standard in it ("QuarelPR2014.ini").
std::string StandardMappe();
std::string StandardFil();
// Every setting the file holds taken over (handlers run, registry written), and the edition switch from the file;
// false when a step raised. No message.
bool ImporterIndstillinger(TPRSettingContainer& container, TPRModulFlag& flag = PRModulFlag());
// The file written anew with every setting, Holmkant when the switch is on, and the program's version.
bool EksporterIndstillinger(TPRSettingContainer& container);
bool KanImportereStandard();
// The folder can be written in and the file is missing or has write permission.
bool KanEksportereStandard();
bool ErAutomatiskImport();
void SaetAutomatiskImport();
// Takes every write permission off the file.
void SkrivebeskytStandard();
// The menu commands: the questions, then the operation.
void ImporterStandardKommando(TPRSettingContainer& container);
void EksporterStandardKommando(TPRSettingContainer& container);

}  // namespace quarel::accounting
