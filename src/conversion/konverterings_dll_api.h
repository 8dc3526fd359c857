/* The entry points of the year-conversion library libQuarelKonv2014.so, as the tax module calls them
 * and the library exports them (unmangled names). Texts are NUL-terminated UTF-8; booleans and bytes
 * are uint8_t (0 false, anything else true); words are 16 bits unless a 32-bit value is named. */
#ifndef QUAREL_KONVERTERINGS_DLL_API_H
#define QUAREL_KONVERTERINGS_DLL_API_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The løbenummer comment: at most 40 characters of up to four UTF-8 bytes each, and the NUL. */
#define KONV_KOMMENTAR_BYTES 161

/* "GetDLLVersion": the library's version number. */
typedef double (*TGetDLLVersion)(void);

/* "OverfoerUnderskud": the losses carried forward from source into destination. */
typedef uint8_t (*TOverfoerUnderskud)(const char* initialer, const char* destination, const char* source);

/* "OverfoerEjendom": the property data carried forward; fejlKode is written on failure. */
typedef uint8_t (*TOverfoerEjendom)(const char* initialer, const char* destination, const char* source,
                                    uint8_t* fejlKode, uint8_t valg1, uint8_t valg2, uint16_t ubrugt);

/* "OverfoerEjendomsRecord": one property record, chosen by a 16-bit and two 32-bit values. */
typedef uint8_t (*TOverfoerEjendomsRecord)(const char* initialer, const char* destination, const char* source,
                                           uint16_t valg, int32_t noegle1, int32_t noegle2, uint16_t ubrugt);

/* "EksisterEjendom": whether source holds property data. */
typedef uint8_t (*TEksisterEjendom)(const char* initialer, const char* source, uint16_t ubrugt);

/* "HentLoebenrKommentar": the comment into kommentar (KONV_KOMMENTAR_BYTES bytes); false with
 * ingenKommentar 1 when the file has none. */
typedef uint8_t (*THentLoebenrKommentar)(const char* initialer, const char* source,
                                         char kommentar[KONV_KOMMENTAR_BYTES], uint8_t* ingenKommentar);

/* "OverfoerSingleData": the year conversion of source into destination; callers pass spring 0. */
typedef uint8_t (*TOverfoerSingleData)(const char* initialer, const char* destination, const char* source,
                                       uint8_t spring, uint16_t ord, uint8_t valg1, uint8_t valg2,
                                       uint8_t* fejlKode);

/* "OverfoerAlleVirkData": does nothing. */
typedef uint8_t (*TOverfoerAlleVirkData)(const char* initialer, const char* tekst1, const char* tekst2,
                                         uint16_t ord);

/* "ImportVirkDataFraKommaFil": business data imported from a comma file into the open customer. */
typedef uint8_t (*TImportVirkDataFraKommaFil)(const char* initialer, const char* kommaFil);

#ifdef __cplusplus
}
#endif

#endif
