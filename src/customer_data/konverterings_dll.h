#pragma once
// The binding of the year-conversion library libQuarelKonv2014.so beside the program. A caller loads
// it around each action and releases it again (MedKonverteringsDll does the whole cycle): load and
// bind, check the version, call, release. Every call checks its entry point, so a library that failed
// to load or bind is reported, never called.

#include <cstdint>
#include <functional>
#include <string>

#include "customer_data/ejendom.h"

namespace quarel::customer_data {

// The library version this program is built for.
constexpr double DLLVersion = 2.02;
extern const char* const kKonverteringsDllNavn;  // "libQuarelKonv2014.so"

// Loads the library and binds the nine entry points. A missing or unloadable library shows
// "DLL Errorcode = 0" with the path and the loader's reason, and leaves every entry point unbound. A
// missing entry point unbinds all of them and raises base::Exception "<library> fejl. Entry point
// <name> ikke fundet!".
void IndlaesKonverteringsDll();
// True when the library's version is ProgramVersion; otherwise the error box naming both.
bool KontrollerDllVersion(double programVersion);
// Releases the library and unbinds every entry point.
void FrigivKonverteringsDll();

// Load, version check, the call, release (also when the call raises). False when the version is
// refused; the call's own answer otherwise.
bool MedKonverteringsDll(const std::function<bool()>& kald);

// The entry points; an unbound one raises base::Exception "<library> fejl. Entry point <name> ikke
// fundet!". Texts are UTF-8.
double GetDLLVersion();
bool OverfoerUnderskud(const std::string& initialer, const std::string& destination, const std::string& source);
// fejl is set when the call ended on an error (the library has logged it); it is left alone otherwise.
bool OverfoerEjendom(const std::string& initialer, const std::string& destination, const std::string& source,
                     std::int32_t mode, bool korrespondance, bool beholdAlle, bool& fejl);
// record: the property record (1,647 bytes) that receives property nummer (from 1) of source.
bool OverfoerEjendomsRecord(const std::string& initialer, const std::string& destination, const std::string& source,
                            std::uint16_t nummer, std::int32_t mode, EjdRecType& record, bool& fejl);
bool EksisterEjendom(const std::string& initialer, const std::string& source, bool& fejl);
// kommentar: at most 40 characters; laesefejl set when source's tax data cannot be read.
bool HentLoebenrKommentar(const std::string& initialer, const std::string& source, std::string& kommentar,
                          bool& laesefejl);
bool OverfoerSingleData(const std::string& initialer, const std::string& destination, const std::string& source,
                        std::int32_t variant, bool helRecord, bool medStamdata, bool& fejl);
bool OverfoerAlleVirkData(const std::string& initialer);
bool ImportVirkDataFraKommaFil(const std::string& initialer, const std::string& kundeFil);

// Which entry points are bound now (tests).
bool KonverteringsDllBundet(const char* entryPoint);

}  // namespace quarel::customer_data
