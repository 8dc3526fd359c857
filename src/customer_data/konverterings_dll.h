#pragma once
// The binding of the year-conversion library libQuarelKonv2014.so beside the program. A caller loads
// it around each action and releases it again (MedKonverteringsDll does the whole cycle): load and
// bind, check the version, call, release. Every call checks its entry point, so a library that failed
// to load or bind is reported, never called.

#include <cstdint>
#include <functional>
#include <string>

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
bool OverfoerEjendom(const std::string& initialer, const std::string& destination, const std::string& source,
                     std::uint8_t& fejlKode, std::uint8_t valg1, std::uint8_t valg2);
bool OverfoerEjendomsRecord(const std::string& initialer, const std::string& destination, const std::string& source,
                            std::uint16_t valg, std::int32_t noegle1, std::int32_t noegle2);
bool EksisterEjendom(const std::string& initialer, const std::string& source);
// kommentar: at most 40 characters; ingenKommentar true when the file has none.
bool HentLoebenrKommentar(const std::string& initialer, const std::string& source, std::string& kommentar,
                          bool& ingenKommentar);
bool OverfoerSingleData(const std::string& initialer, const std::string& destination, const std::string& source,
                        std::uint16_t ord, std::uint8_t valg1, std::uint8_t valg2);
// The same, with the error code the library leaves in its error byte (0 when it wrote none).
bool OverfoerSingleData(const std::string& initialer, const std::string& destination, const std::string& source,
                        std::uint16_t ord, std::uint8_t valg1, std::uint8_t valg2, std::uint8_t& fejlKode);
bool OverfoerAlleVirkData(const std::string& initialer, const std::string& tekst1, const std::string& tekst2,
                          std::uint16_t ord);
bool ImportVirkDataFraKommaFil(const std::string& initialer, const std::string& kommaFil);

// Which entry points are bound now (tests).
bool KonverteringsDllBundet(const char* entryPoint);

}  // namespace quarel::customer_data
