#pragma once
// The version check (TVersionKontrol): the maker's version server lists the newest version of each
// program in "/VersionXml.xml"; the check compares the running version with it on the schedule the user
// chose (registry key "VersionKontrol" under the program's key: "Runtime", the day of the last check,
// and "Schedule"). The server's address is [Online] "VersionServer" of the shared "Quarel.ini"; an
// empty address turns the check off. Versions compare as numbers part by part: 2.10 is newer than 2.9.

#include <cstdint>
#include <functional>
#include <string>

#include "base/exceptions.h"
#include "ui/core/online_links.h"

namespace quarel::tax_shell {

class VersionControlException : public base::Exception {
 public:
  using base::Exception::Exception;
};
class UnknownIdException : public base::Exception {
 public:
  using base::Exception::Exception;
};

// The download of one address; raises base::Exception with the reason ("HTTP server returned error 404",
// ...) when no document of status 200 arrives.
class Hentning {
 public:
  virtual ~Hentning() = default;
  virtual std::string Hent(const std::string& adresse) = 0;
};

inline constexpr const char* kProgramId = "QuarelRada2014";
inline constexpr const char* kProduktnavn = "Quarel:Zori 2014";

// The schedules 0 to 5 ("Ved hver programstart" ... "Ingen automatisk kontrol"); another value raises
// "Unknown schedule".
std::string PlanTekst(int plan);
inline constexpr int kAntalPlaner = 6;

using ui::SammenlignVersioner;
// The "Version" of the first "Program" element whose "Id" is programId; raises UnknownIdException
// "Program Id '<id>' eksisterer ikke", or base::Exception when the text is no XML document.
std::string NyesteVersion(const std::string& xml, const std::string& programId);

// An address of the shared "Quarel.ini": section, key; blanks around it removed.
std::string OnlineAdresse(const std::string& sektion, const std::string& noegle);
// The version file's address, empty when the check is turned off.
std::string VersionsfilAdresse();

// Today in days since 30 December 1899, whole days.
std::int32_t IDag();

class TVersionKontrol {
 public:
  TVersionKontrol(Hentning& hentning, std::string programId, std::string koerendeVersion);

  // True when the check has run before (the registry key exists).
  bool IndstillingerFindes() const;
  std::int32_t Runtime() const;
  int Schedule() const;
  void SaveSchedule(int plan);
  // Whether a check is due today (or forced).
  bool SkalKoere(bool tvungen) const;

  // True when the running version is current or no check was due; false when the server lists a newer
  // one (NyesteVersion then holds it). Raises VersionControlException with the failure's text.
  bool Check(bool tvungen, const std::string& adresse);
  // The steps of a check whose download runs elsewhere: Begynd before it, then the document that came
  // or the failure.
  void Begynd();
  bool Modtag(const std::string& xml);
  [[noreturn]] void Fejl(const std::string& besked);

  const std::string& Nyeste() const { return nyeste_; }
  const std::string& KoerendeVersion() const { return koerende_; }

 private:
  Hentning& hentning_;
  std::string programId_;
  std::string koerende_;
  std::string nyeste_;
  bool fandtes_ = false;
};

}  // namespace quarel::tax_shell
