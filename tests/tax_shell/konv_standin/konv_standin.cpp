// A stand-in for the year-conversion library for the transfer commands: every call is appended to the
// file named by KONV_STANDIN_LOG as "<entry point>|<destination>|<source>|<numbers>", and an entry point
// named in KONV_STANDIN_FEJL ("OverfoerSingleData=2,OverfoerEjendom=3") fails with that error code.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "conversion/konverterings_dll_api.h"

// C linkage keeps the plain names, by which a loader can look the functions up; default visibility
// exports them even when the build hides symbols.
#define KONV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Opens and closes the file for each call, so a line can be read as soon as the call has returned,
// with the library still loaded. Without the variable nothing is logged.
void Log(const std::string& linje) {
  const char* fil = std::getenv("KONV_STANDIN_LOG");
  if (fil == nullptr) return;
  if (std::FILE* f = std::fopen(fil, "a")) {
    std::fputs((linje + "\n").c_str(), f);
    std::fclose(f);
  }
}

// The error code configured for the entry point, 0 when it succeeds.
uint8_t Fejl(const char* navn) {
  const char* fejl = std::getenv("KONV_STANDIN_FEJL");
  if (fejl == nullptr) return 0;
  const std::string alle = fejl;
  // The equals sign belongs to the key: without it, OverfoerEjendom would also match an entry for
  // OverfoerEjendomsRecord.
  const std::string noegle = std::string(navn) + "=";
  const auto pos = alle.find(noegle);
  // atoi stops at the comma, so "2,OverfoerEjendom=3" gives 2. Codes must lie between 1 and 255:
  // the cast keeps eight bits, and 256 would become 0, a success.
  return pos == std::string::npos ? 0 : static_cast<uint8_t>(std::atoi(alle.c_str() + pos + noegle.size()));
}

}  // namespace

KONV_EXPORT double GetDLLVersion(void) {
  Log("GetDLLVersion");
  return KONV_TEST_VERSION;
}

// Does not consult Fejl, so an entry for it in KONV_STANDIN_FEJL has no effect.
KONV_EXPORT uint8_t OverfoerUnderskud(const char*, const char* destination, const char* source) {
  Log(std::string("OverfoerUnderskud|") + destination + "|" + source);
  return 1;
}

KONV_EXPORT uint8_t OverfoerEjendom(const char*, const char* destination, const char* source, uint8_t* fejlKode,
                                    uint8_t valg1, uint8_t valg2, uint16_t) {
  Log(std::string("OverfoerEjendom|") + destination + "|" + source + "|" + std::to_string(valg1) + "|" +
      std::to_string(valg2));
  *fejlKode = Fejl("OverfoerEjendom");
  // The result is the reverse of the code: with "OverfoerEjendom=3" the caller gets 3 in fejlKode
  // and 0 back.
  return *fejlKode == 0;
}

KONV_EXPORT uint8_t OverfoerEjendomsRecord(const char*, const char* destination, const char* source, uint16_t valg,
                                           int32_t noegle1, int32_t, uint16_t) {
  Log(std::string("OverfoerEjendomsRecord|") + destination + "|" + source + "|" + std::to_string(valg) + "|" +
      std::to_string(noegle1));
  // There is no parameter for the code here, so any code other than 0 just turns the result into
  // 0.
  return Fejl("OverfoerEjendomsRecord") == 0;
}

KONV_EXPORT uint8_t EksisterEjendom(const char*, const char* source, uint16_t) {
  Log(std::string("EksisterEjendom|") + source);
  // A configured code makes the property appear not to exist.
  return Fejl("EksisterEjendom") == 0;
}

KONV_EXPORT uint8_t HentLoebenrKommentar(const char*, const char* source, char kommentar[KONV_KOMMENTAR_BYTES],
                                         uint8_t* ingenKommentar) {
  // The comment is built from the bare file name, so "/data/12345.4D1" gives "Kommentar 12345.4D1"
  // and shows which source was asked. snprintf cuts a long name to fit the buffer.
  const char* navn = std::strrchr(source, '/');
  std::snprintf(kommentar, KONV_KOMMENTAR_BYTES, "Kommentar %s", navn != nullptr ? navn + 1 : source);
  *ingenKommentar = 0;
  return 1;
}

KONV_EXPORT uint8_t OverfoerSingleData(const char*, const char* destination, const char* source, uint8_t,
                                       uint16_t ord, uint8_t valg1, uint8_t valg2, uint8_t* fejlKode) {
  Log(std::string("OverfoerSingleData|") + destination + "|" + source + "|" + std::to_string(ord) + "|" +
      std::to_string(valg1) + "|" + std::to_string(valg2));
  *fejlKode = Fejl("OverfoerSingleData");
  return *fejlKode == 0;
}

// This entry point and the next return 0 without logging, whatever the environment says.
KONV_EXPORT uint8_t OverfoerAlleVirkData(const char*, const char*, const char*, uint16_t) { return 0; }

KONV_EXPORT uint8_t ImportVirkDataFraKommaFil(const char*, const char*) { return 0; }
