// A stand-in for the year-conversion library: it answers the version it was built with, and its
// entry points write what they were given into the file named as destination (or as the comma file),
// so that a test sees the call and its arguments. Built with KONV_UDEN_IMPORT it lacks
// "ImportVirkDataFraKommaFil".
//
// With the environment variable KONV_KALD naming a file, the library instead appends one line per call
// to that file ("<entry point> <source> <arguments>"), writes nothing else, and answers true; an entry
// point named in KONV_FEJL answers false with its error flag set, one named in KONV_NEJ answers a plain
// false (a failure the library has told the user of itself). A test of a caller sees the calls in order.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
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

const char* KaldLog() { return std::getenv("KONV_KALD"); }

// Whether the blank-separated list of the variable names the entry point. Plain C throughout: a C++
// library's template statics would keep the stand-in loaded after it is released.
bool Naevnt(const char* variabel, const char* navn) {
  const char* liste = std::getenv(variabel);
  const std::size_t n = std::strlen(navn);
  for (const char* p = liste; p != nullptr && (p = std::strstr(p, navn)) != nullptr; p += n)
    if ((p == liste || p[-1] == ' ') && (p[n] == '\0' || p[n] == ' ')) return true;
  return false;
}

// In the call-log mode: the line of the call, and the answer chosen for the entry point.
uint8_t Kald(const char* navn, const char* argumenter, uint8_t* fejl) {
  if (std::FILE* f = std::fopen(KaldLog(), "a")) {
    std::fprintf(f, "%s %s\n", navn, argumenter);
    std::fclose(f);
  }
  if (Naevnt("KONV_FEJL", navn)) {
    if (fejl != nullptr) *fejl = 1;
    return 0;
  }
  return Naevnt("KONV_NEJ", navn) ? 0 : 1;
}

// The source and the numbers of a call, blank-separated.
const char* Argumenter(char (&tekst)[1024], const char* source, std::initializer_list<long> tal) {
  int n = std::snprintf(tekst, sizeof tekst, "%s", source);
  for (long t : tal)
    if (n >= 0 && n < static_cast<int>(sizeof tekst)) n += std::snprintf(tekst + n, sizeof tekst - n, " %ld", t);
  return tekst;
}

}  // namespace

KONV_EXPORT double GetDLLVersion(void) { return KONV_TEST_VERSION; }

KONV_EXPORT uint8_t OverfoerUnderskud(const char* initialer, const char* destination, const char* source) {
  if (KaldLog()) return Kald("OverfoerUnderskud", source, nullptr);
  return Skriv(destination, initialer);
}

// The error flag is set, so the caller sees what the library answered in it.
KONV_EXPORT uint8_t OverfoerEjendom(const char*, const char*, const char* source, int32_t mode,
                                    uint8_t korrespondance, uint8_t beholdAlle, uint8_t* fejl) {
  if (KaldLog()) {
    char tekst[1024];
    return Kald("OverfoerEjendom", Argumenter(tekst, source, {mode, korrespondance, beholdAlle}), fejl);
  }
  *fejl = 1;
  return 0;
}

// Writes the number and the mode into the file, and marks the record's first and last bytes.
KONV_EXPORT uint8_t OverfoerEjendomsRecord(const char*, const char* destination, const char* source, uint16_t nummer,
                                           int32_t mode, uint8_t* record, uint8_t* fejl) {
  if (KaldLog()) {
    char tekst[1024];
    const uint8_t svar = Kald("OverfoerEjendomsRecord", Argumenter(tekst, source, {nummer, mode}), fejl);
    if (svar) record[0] = 0xAB;
    return svar;
  }
  char tekst[64];
  std::snprintf(tekst, sizeof tekst, "%u %d", static_cast<unsigned>(nummer), mode);
  record[0] = 0xAB;
  record[KONV_EJENDOM_BYTES - 1] = 0xCD;
  return Skriv(destination, tekst);
}

KONV_EXPORT uint8_t EksisterEjendom(const char*, const char* source, uint8_t* fejl) {
  if (KaldLog()) return Kald("EksisterEjendom", source, fejl);
  return 1;
}

// Fills the whole buffer with "x": the caller must cut it to 40 characters.
KONV_EXPORT uint8_t HentLoebenrKommentar(const char*, const char* source, char kommentar[KONV_KOMMENTAR_BYTES],
                                         uint8_t* laesefejl) {
  if (KaldLog()) {
    // The comment names the file's extension.
    const char* punktum = std::strrchr(source, '.');
    std::snprintf(kommentar, KONV_KOMMENTAR_BYTES, "kommentar %s", punktum != nullptr ? punktum + 1 : source);
    return Kald("HentLoebenrKommentar", source, laesefejl);
  }
  std::memset(kommentar, 'x', KONV_KOMMENTAR_BYTES);
  return 1;
}

KONV_EXPORT uint8_t OverfoerSingleData(const char*, const char*, const char* source, uint8_t spring, int32_t variant,
                                       uint8_t helRecord, uint8_t medStamdata, uint8_t* fejl) {
  if (KaldLog()) {
    char tekst[1024];
    return Kald("OverfoerSingleData", Argumenter(tekst, source, {spring, variant, helRecord, medStamdata}), fejl);
  }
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
