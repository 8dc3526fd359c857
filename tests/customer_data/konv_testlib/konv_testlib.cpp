// A stand-in for the year-conversion library: it answers the version it was built with, and its
// entry points write what they were given into the file named as destination (or as the comma file),
// so that a test sees the call and its arguments. Built with KONV_UDEN_IMPORT it lacks
// "ImportVirkDataFraKommaFil".
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "conversion/konverterings_dll_api.h"

#define KONV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

uint8_t Skriv(const char* fil, const char* tekst) {
  std::FILE* f = std::fopen(fil, "w");
  if (!f) return 0;
  std::fputs(tekst, f);
  std::fclose(f);
  return 1;
}

}  // namespace

KONV_EXPORT double GetDLLVersion(void) { return KONV_TEST_VERSION; }

KONV_EXPORT uint8_t OverfoerUnderskud(const char* initialer, const char* destination, const char*) {
  return Skriv(destination, initialer);
}

// The error flag is set, so the caller sees what the library answered in it.
KONV_EXPORT uint8_t OverfoerEjendom(const char*, const char*, const char*, int32_t, uint8_t, uint8_t,
                                    uint8_t* fejl) {
  *fejl = 1;
  return 0;
}

// Writes the number and the mode into the file, and marks the record's first and last bytes.
KONV_EXPORT uint8_t OverfoerEjendomsRecord(const char*, const char* destination, const char*, uint16_t nummer,
                                           int32_t mode, uint8_t* record, uint8_t*) {
  char tekst[64];
  std::snprintf(tekst, sizeof tekst, "%u %d", static_cast<unsigned>(nummer), mode);
  record[0] = 0xAB;
  record[KONV_EJENDOM_BYTES - 1] = 0xCD;
  return Skriv(destination, tekst);
}

KONV_EXPORT uint8_t EksisterEjendom(const char*, const char*, uint8_t*) { return 1; }

// Fills the whole buffer with "x": the caller must cut it to 40 characters.
KONV_EXPORT uint8_t HentLoebenrKommentar(const char*, const char*, char kommentar[KONV_KOMMENTAR_BYTES],
                                         uint8_t*) {
  std::memset(kommentar, 'x', KONV_KOMMENTAR_BYTES);
  return 1;
}

KONV_EXPORT uint8_t OverfoerSingleData(const char*, const char*, const char*, uint8_t, int32_t, uint8_t, uint8_t,
                                       uint8_t*) {
  return 1;
}

KONV_EXPORT uint8_t OverfoerAlleVirkData(const char*, int32_t, int32_t, int32_t) { return 0; }

#ifndef KONV_UDEN_IMPORT
KONV_EXPORT uint8_t ImportVirkDataFraKommaFil(const char* initialer, const char* kommaFil) {
  return Skriv(kommaFil, initialer);
}
static_assert(std::is_same_v<decltype(&ImportVirkDataFraKommaFil), TImportVirkDataFraKommaFil>);
#endif

// The exports have exactly the shapes the program calls.
static_assert(std::is_same_v<decltype(&GetDLLVersion), TGetDLLVersion>);
static_assert(std::is_same_v<decltype(&OverfoerUnderskud), TOverfoerUnderskud>);
static_assert(std::is_same_v<decltype(&OverfoerEjendom), TOverfoerEjendom>);
static_assert(std::is_same_v<decltype(&OverfoerEjendomsRecord), TOverfoerEjendomsRecord>);
static_assert(std::is_same_v<decltype(&EksisterEjendom), TEksisterEjendom>);
static_assert(std::is_same_v<decltype(&HentLoebenrKommentar), THentLoebenrKommentar>);
static_assert(std::is_same_v<decltype(&OverfoerSingleData), TOverfoerSingleData>);
static_assert(std::is_same_v<decltype(&OverfoerAlleVirkData), TOverfoerAlleVirkData>);
