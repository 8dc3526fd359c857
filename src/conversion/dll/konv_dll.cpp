// The exported entry points: the C shapes of konverterings_dll_api.h onto the framed calls.
#include <cstring>
#include <string>
#include <type_traits>

#include "conversion/dll/qt_brugerflade.h"
#include "conversion/konv_indgange.h"
#include "conversion/konverterings_dll_api.h"

// Turns C arguments into C++ strings, flags and records, passes them to the framed calls and turns
// the answers back into bytes for a C caller. Forbered runs before each framed transfer and stores
// how dialogs are shown; the call itself then opens the interaction and the log. An answer of 0
// covers both a plain no and an error. Where an export takes an error flag, an error inside the
// framed call sets it.
#define KONV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using namespace quarel::conversion;

// A null argument becomes an empty string, because building a std::string from a null pointer is
// undefined.
std::string Tekst(const char* t) { return t == nullptr ? std::string() : std::string(t); }

// Writes 1 on an error and otherwise leaves the byte alone, so a flag still at 1 from an earlier
// call stays 1 unless the caller clears it. A null flag is allowed.
void Saet(std::uint8_t* flag, bool fejl) {
  if (fejl && flag != nullptr) *flag = 1;
}

// Every framed call shows its dialogs in the host's windows, or logs them in a run without one.
void Forbered() {
  SaetBrugerfladeFabrik(&KaldetsBrugerflade);
  SaetVirkImportDialog(&KaldetsVirkImportDialog);
}

}  // namespace

KONV_EXPORT double GetDLLVersion(void) { return KonvGetDLLVersion(); }

KONV_EXPORT uint8_t OverfoerUnderskud(const char* initialer, const char* destination, const char* source) {
  Forbered();
  bool fejl = false;
  // This shape has no error flag: fejl is dropped, and 0 can mean a transfer answered false or an
  // error.
  return KonvOverfoerUnderskud(Tekst(initialer), Tekst(destination), Tekst(source), fejl) ? 1 : 0;
}

KONV_EXPORT uint8_t OverfoerEjendom(const char* initialer, const char* destination, const char* source, int32_t mode,
                                    uint8_t korrespondance, uint8_t beholdAlle, uint8_t* fejlFlag) {
  Forbered();
  bool fejl = false;
  const bool ok = KonvOverfoerEjendom(Tekst(initialer), Tekst(destination), Tekst(source), mode, korrespondance != 0,
                                      beholdAlle != 0, fejl);
  Saet(fejlFlag, fejl);
  return ok ? 1 : 0;
}

KONV_EXPORT uint8_t OverfoerEjendomsRecord(const char* initialer, const char* destination, const char* source,
                                           uint16_t nummer, int32_t mode, uint8_t* record, uint8_t* fejlFlag) {
  Forbered();
  // Answered before the framed call, so no log is begun and fejlFlag is not touched.
  if (record == nullptr) return 0;
  quarel::customer_data::EjdRecType rec;
  // The caller's buffer must hold KONV_EJENDOM_BYTES for this read and for the write after the
  // call; no length is passed to check it against.
  std::memcpy(rec.Bytes().data(), record, KONV_EJENDOM_BYTES);
  bool fejl = false;
  const bool ok = KonvOverfoerEjendomsRecord(Tekst(initialer), Tekst(destination), Tekst(source), nummer, mode, rec,
                                             fejl);
  // Copied back without looking at ok: the framed call changes rec only on success, so a failure
  // puts the same bytes back.
  std::memcpy(record, rec.Bytes().data(), KONV_EJENDOM_BYTES);
  Saet(fejlFlag, fejl);
  return ok ? 1 : 0;
}

KONV_EXPORT uint8_t EksisterEjendom(const char* initialer, const char* source, uint8_t* fejlFlag) {
  Forbered();
  bool fejl = false;
  const bool ok = KonvEksisterEjendom(Tekst(initialer), Tekst(source), fejl);
  Saet(fejlFlag, fejl);
  return ok ? 1 : 0;
}

KONV_EXPORT uint8_t HentLoebenrKommentar(const char* initialer, const char* source,
                                         char kommentar[KONV_KOMMENTAR_BYTES], uint8_t* laesefejl) {
  Forbered();
  std::string tekst;
  bool fejl = false;
  const bool ok = KonvHentLoebenrKommentar(Tekst(initialer), Tekst(source), tekst, fejl);
  if (kommentar != nullptr) {
    // One byte is kept for the closing zero. The limit here counts bytes, while the framed call
    // limits the text to 40 characters, and a letter such as ø takes two bytes in UTF-8.
    const std::size_t n = std::min(tekst.size(), std::size_t{KONV_KOMMENTAR_BYTES - 1});
    std::memcpy(kommentar, tekst.data(), n);
    kommentar[n] = '\0';
  }
  Saet(laesefejl, fejl);
  return ok ? 1 : 0;
}

KONV_EXPORT uint8_t OverfoerSingleData(const char* initialer, const char* destination, const char* source,
                                       uint8_t spring, int32_t variant, uint8_t helRecord, uint8_t medStamdata,
                                       uint8_t* fejlFlag) {
  Forbered();
  bool fejl = false;
  const bool ok = KonvOverfoerSingleData(Tekst(initialer), Tekst(destination), Tekst(source), spring != 0, variant,
                                         helRecord != 0, medStamdata != 0, fejl);
  Saet(fejlFlag, fejl);
  return ok ? 1 : 0;
}

KONV_EXPORT uint8_t OverfoerAlleVirkData(const char*, int32_t, int32_t, int32_t) { return 0; }

KONV_EXPORT uint8_t ImportVirkDataFraKommaFil(const char* initialer, const char* kundeFil) {
  Forbered();
  // The framed call shows an import error itself, so 0 is all that the caller gets back.
  return KonvImportVirkDataFraKommaFil(Tekst(initialer), Tekst(kundeFil)) ? 1 : 0;
}

// The exports have exactly the shapes the program calls.
static_assert(std::is_same_v<decltype(&GetDLLVersion), TGetDLLVersion>);
static_assert(std::is_same_v<decltype(&OverfoerUnderskud), TOverfoerUnderskud>);
static_assert(std::is_same_v<decltype(&OverfoerEjendom), TOverfoerEjendom>);
static_assert(std::is_same_v<decltype(&OverfoerEjendomsRecord), TOverfoerEjendomsRecord>);
static_assert(std::is_same_v<decltype(&EksisterEjendom), TEksisterEjendom>);
static_assert(std::is_same_v<decltype(&HentLoebenrKommentar), THentLoebenrKommentar>);
static_assert(std::is_same_v<decltype(&OverfoerSingleData), TOverfoerSingleData>);
static_assert(std::is_same_v<decltype(&OverfoerAlleVirkData), TOverfoerAlleVirkData>);
static_assert(std::is_same_v<decltype(&ImportVirkDataFraKommaFil), TImportVirkDataFraKommaFil>);
