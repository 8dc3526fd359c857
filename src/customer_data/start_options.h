#pragma once
// The command line of every program of the suite: the start options it fills, and the argument vector
// with which the tax module starts a sibling module for the open customer. A sibling is started with that
// vector as its arguments (platform/process.h), never through a shell, so each switch arrives as one
// argument exactly as written here, blanks included.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"

namespace quarel::customer_data {

struct RTParamRec {
  std::uint8_t ParamAngivet = 0;     // 1 when any of /V= /O= /K= /N= /W= /Z= /M= /X= /Q= /TEST was given
  std::string Initialer;             // "/O=": the operator's initials, at most 3 characters
  std::uint8_t VisStartbillede = 1;  // "/0" clears it: no splash window
  std::string Kundefil;              // "/K=" or the lone file argument; after parsing the file name only
  std::string Kundemappe;            // after parsing: the folder of Kundefil, without trailing separator
  std::string NVaerdi;               // "/N=": one character
  std::string WhereTo;               // "/W=": one character, the start mode ("4" from the tax module)
  std::uint8_t ZVaerdi = 0;          // "/Z=": the number's low 8 bits, 0 when not a number
  std::uint8_t FastFlag = 1;
  std::uint8_t LFlag = 0;
  std::uint8_t RFlag = 1;            // "/R" clears it
  std::uint8_t IFlag = 0;            // "/I" sets it
  std::string KaldVersion;           // "/V=": the caller's version, at most 10 characters
  std::uint8_t SFlag = 0;            // "/S" sets it
  std::uint8_t ImporterStamdata = 0; // "/Z=IMPORTERSTAMDATA" sets it
};

// The program's start options, filled once at start.
extern RTParamRec RTParam;

// Filled by the parser besides the record; empty (false) until then.
extern std::string StartFirmanavn;   // "/T=", every "_" turned into a blank
extern std::string MinModulVersion;  // "/M=": the lowest version of this program that the caller accepts
extern std::string MaxModulVersion;  // "/X=": the highest
extern std::string XmlResultatfil;   // "/Q=": the file an export run writes its XML result into
extern bool TestKoersel;             // "/TEST"

// Clears the record to its defaults and fills it from the program's own command line.
void LaesKommandolinje(RTParamRec& rec);
// The same from an argument vector; argv[0] is the program and is not looked at.
void LaesKommandolinje(RTParamRec& rec, const std::vector<std::string>& argv);

// Every blank replaced by "|"; the receiving business and accounting modules turn them back with
// LodretTilBlank (the tax module's own parser keeps "|").
std::string BlankTilLodret(std::string_view s);
std::string LodretTilBlank(std::string_view s);

// True when a version text such as "2.03" lies within the window min..max ("/M=", "/X="). The texts are
// compared as numbers, so "10.00" lies above "9.99"; a text that is not a number lies in no window.
bool VersionIVindue(std::string_view version, std::string_view minVersion, std::string_view maxVersion);

// The argument vector that starts a sibling module for the open customer, argv[0] the program:
//   program /0 /O=<initials> /K=<folder with trailing separator><file name with "|" for blanks> /I /W=4
//   /T=<firm name cut at a zero character, "_" for blanks> /M=<lowest> /X=<highest> /V=<own version>
// and, for an export run (xmlResultatfil not empty), /Q=<result file>.
std::vector<std::string> ByggeModulKommandolinje(const std::string& programPath, const std::string& initials,
                                                 const std::string& customerFolder, const std::string& customerFile,
                                                 const std::string& firmName, const std::string& minVersion,
                                                 const std::string& maxVersion,
                                                 const std::string& xmlResultatfil = {});

// Starts the program argv[0] with the rest of argv as its arguments and waits for its end, keeping the
// waiting window messages running every 100 ms; the user's input is held off meanwhile (the busy state).
// True when the program could be started.
bool StartProgramOgVent(const std::vector<std::string>& argv);

// The longest wait for a sibling's export run, in seconds: [Eksport] Ventetid of the shared settings,
// 120 when it is missing or not a positive number.
int EksportVentetid();
// Starts a sibling's export run as StartProgramOgVent does and waits at most EksportVentetid(); a run
// still going then is stopped and counts as timed out.
platform::ProcessResult StartEksportOgVent(const std::vector<std::string>& argv);

}  // namespace quarel::customer_data
