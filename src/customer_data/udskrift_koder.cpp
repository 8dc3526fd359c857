/*
 * Gathers the print codes and their values afresh on each call from the work areas' master data,
 * the chosen file name in KundeTilstand, the firm details and the clock. The result is a snapshot:
 * it does not follow a later change of customer, so callers fetch it again when they need current
 * values. Language 1 gives the English forms and every other number the Danish ones.
 */
#include "customer_data/udskrift_koder.h"

#include <cstdio>
#include <ctime>

#include "base/dates.h"
#include "base/texts.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "platform/application.h"

namespace quarel::customer_data {

namespace {

// The time of day as the language's long time: "HH:mm:ss" in Danish, "h:mm:ss AM" in English.
std::string KlokkenNu(bool engelsk) {
  const std::time_t nu = std::time(nullptr);
  std::tm tid{};
  localtime_r(&nu, &tid);
  char tekst[16];
  if (!engelsk) {
    std::strftime(tekst, sizeof tekst, "%H:%M:%S", &tid);
    return tekst;
  }
  // Hours 0 and 12 both leave remainder 0 and must show as 12: 00:05:09 becomes "12:05:09 AM",
  // 13:05:09 becomes "1:05:09 PM".
  const int time = tid.tm_hour % 12 == 0 ? 12 : tid.tm_hour % 12;
  std::snprintf(tekst, sizeof tekst, "%d:%02d:%02d %s", time, tid.tm_min, tid.tm_sec, tid.tm_hour < 12 ? "AM" : "PM");
  return tekst;
}

}  // namespace

std::vector<UdskriftKode> UdskriftKodeVaerdier(std::uint8_t sprog) {
  const bool engelsk = sprog == 1;
  const Beregningsomraader& omr = Omraader();
  const StamdataRecType& sd = omr.stamdata;
  // Only this status leaves person 2 out of the joined codes; the separate person 2 codes are
  // filled in regardless.
  const bool ugift = sd.CivilStatus() == Civilstand::Ugift;
  const std::string cpr1 = base::CprLongToStr(sd.CprNr(1));
  const std::string cpr2 = base::CprLongToStr(sd.CprNr(2));
  const std::string& valgt = KundeTilstand.ValgtNavn;
  // The work areas can exist without a tax customer; the comment is then empty.
  const std::string kommentar = omr.kundeData ? omr.kundeData->KundeObj().Kommentar().GetValue() : std::string();

  return {
      {"Dato", base::DayNoToStr(base::TodayDayNo(), engelsk ? "/" : "-", true)},
      {"Cpr-numre", ugift ? cpr1 : cpr1 + " - " + cpr2},
      {"Cpr-nummer person 1", cpr1},
      {"Cpr-nummer person 2", cpr2},
      {"Firmaemail", Firma.FirmaEMail},
      {"Firmafax", Firma.FirmaFax},
      {"Firmanavn", base::StrBeforeNul(StartFirmanavn)},
      {"Firmatelefon", Firma.FirmaTlf},
      {"Firmaadresse 1", Firma.FirmaAdr1},
      {"Firmaadresse 2", Firma.FirmaAdr2},
      {"Klokken", KlokkenNu(engelsk)},
      {"Kundenavne", ugift ? sd.Navn(1) : sd.Navn(1) + (engelsk ? " and " : " og ") + sd.Navn(2)},
      {"Kundenavn 1", sd.Navn(1)},
      {"Kundenavn 2", sd.Navn(2)},
      {"Kundenummer", base::FjernEndelse(valgt)},
      {"Løbenummer", base::SidsteTegn(valgt)},
      {"Løbenummer tekst", kommentar},
      {"Programnavn", platform::applicationTitle()},
  };
}

}  // namespace quarel::customer_data
