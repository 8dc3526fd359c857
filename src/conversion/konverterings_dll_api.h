/* The entry points of the year-conversion library libQuarelKonv2014.so, as the tax module calls them
 * and the library exports them (unmangled names). Texts are NUL-terminated UTF-8; booleans are uint8_t
 * (0 false, anything else true).
 *
 * No exception leaves the library. An error that ends a call (a damaged block, a log file that cannot be
 * written) is caught, logged where the log can still be written, and answered false; an entry point that
 * has an unused boolean address sets that boolean true, so the caller shows its own text ("Der er ikke
 * overført data", ...). Expected failures (a missing file, an unreadable block, a wrong year) are told in
 * the library's log "QVKONV.LOG" and its dialogs, and answered false. */
#ifndef QUAREL_KONVERTERINGS_DLL_API_H
#define QUAREL_KONVERTERINGS_DLL_API_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The løbenummer comment: at most 40 characters of up to four UTF-8 bytes each, and the NUL. */
#define KONV_KOMMENTAR_BYTES 161
/* A property record. */
#define KONV_EJENDOM_BYTES 1647

/* "GetDLLVersion": the library's version number, 2.02. No log. */
typedef double (*TGetDLLVersion)(void);

/* "OverfoerUnderskud": the losses carried forward from source (read as a 2013 file) into destination. */
typedef uint8_t (*TOverfoerUnderskud)(const char* initialer, const char* destination, const char* source);

/* "OverfoerEjendom": every property of source replaces those of destination. mode 0 carries over, 1 and
 * 2 refresh parts of a record; korrespondance takes a 2013 record over whole, beholdAlle then keeps a
 * property that was given up. True when the properties were written. */
typedef uint8_t (*TOverfoerEjendom)(const char* initialer, const char* destination, const char* source,
                                    int32_t mode, uint8_t korrespondance, uint8_t beholdAlle, uint8_t* fejl);

/* "OverfoerEjendomsRecord": property nummer (from 1) of source converted into record (KONV_EJENDOM_BYTES
 * bytes); nothing is written to a file. False, the record unchanged, when there is no such property. */
typedef uint8_t (*TOverfoerEjendomsRecord)(const char* initialer, const char* destination, const char* source,
                                           uint16_t nummer, int32_t mode, uint8_t* record, uint8_t* fejl);

/* "EksisterEjendom": whether source's first property is a real one that was not given up. */
typedef uint8_t (*TEksisterEjendom)(const char* initialer, const char* source, uint8_t* fejl);

/* "HentLoebenrKommentar": the comment of source's tax data, its first 40 characters, into kommentar
 * (always written, empty when nothing was read). False, with laesefejl set to 1, when the tax data cannot
 * be read; true also when the file is missing. */
typedef uint8_t (*THentLoebenrKommentar)(const char* initialer, const char* source,
                                         char kommentar[KONV_KOMMENTAR_BYTES], uint8_t* laesefejl);

/* "OverfoerSingleData": the tax data of source into destination. spring: only the frame's log lines
 * (callers pass 0). variant 1 copies the ten closing loss balances, any other value carries the amounts
 * forward; helRecord takes the whole 2013 record over, medStamdata also its estate and master data. */
typedef uint8_t (*TOverfoerSingleData)(const char* initialer, const char* destination, const char* source,
                                       uint8_t spring, int32_t variant, uint8_t helRecord, uint8_t medStamdata,
                                       uint8_t* fejl);

/* "OverfoerAlleVirkData": does nothing, writes no log; answers false. */
typedef uint8_t (*TOverfoerAlleVirkData)(const char* initialer, int32_t a, int32_t b, int32_t c);

/* "ImportVirkDataFraKommaFil": the business data of the customer file kundeFil filled from the comma
 * files of its businesses, through the import dialog shown in the caller's application (the operator's
 * first three initials stamp the written data). True when an import was accepted (a failed write of it
 * is shown and still answered true). Without a QApplication no dialog can be shown: the refusal is logged
 * and the answer is false. Any other error is shown by the library itself and answered false. */
typedef uint8_t (*TImportVirkDataFraKommaFil)(const char* initialer, const char* kundeFil);

#ifdef __cplusplus
}
#endif

#endif
