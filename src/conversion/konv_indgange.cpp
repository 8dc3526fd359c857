/*
 * Runs each transfer inside one frame, Ramme, which installs the user interaction, starts the log,
 * calls the work and turns an exception into a logged line and the answer false. The entry points
 * differ in their log tag and in the lambda that holds the work. The dialog factory and the import
 * dialog are kept in variables shared by the whole process, so they must be set before the call
 * that needs them. Only the version query goes without the frame.
 */
#include "conversion/konv_indgange.h"

#include <exception>
#include <optional>
#include <utility>

#include "business/import/kundefil_import.h"
#include "conversion/konv_log.h"
#include "conversion/konv_overfoersel.h"
#include "platform/codec.h"

namespace quarel::conversion {
namespace {

BrugerfladeFabrik g_fabrik = nullptr;
VirkImportDialog g_virkDialog;

// Sets fejl on an exception and never clears it; a false from arbejde is an ordinary answer and
// leaves it alone. A null fejl is allowed.
template <class Arbejde>
bool Ramme(const std::string& initialer, const std::string& tag, bool* fejl, Arbejde&& arbejde) {
  std::unique_ptr<platform::UserInteraction> ui = g_fabrik ? g_fabrik() : nullptr;
  // Declared after ui and so destroyed before it, which ends the installation while the object
  // still exists. Both outlast the error logging below.
  std::optional<platform::ScopedUserInteraction> installeret;
  if (ui) installeret.emplace(*ui);
  std::string fejltekst;
  try {
    KonvLogStart(initialer);
    KonvLogBegin(tag);
    const bool resultat = arbejde();
    // Skipped when arbejde throws: the log then has the begin line followed by one such as
    // "UNDERSKUD - Fejl: " with the message, and no end line.
    KonvLogSlut(tag);
    return resultat;
  } catch (const std::exception& e) {
    fejltekst = e.what();
  } catch (...) {
    fejltekst = "ukendt fejl";
  }
  try {
    KonvLog(tag + " - Fejl: " + fejltekst);
  } catch (...) {
    // The log itself failed; the answer says enough.
  }
  if (fejl) *fejl = true;
  return false;
}

}  // namespace

void SaetBrugerfladeFabrik(BrugerfladeFabrik fabrik) { g_fabrik = fabrik; }
void SaetVirkImportDialog(VirkImportDialog dialog) { g_virkDialog = std::move(dialog); }

double KonvGetDLLVersion() { return kKonvDllVersion; }

bool KonvOverfoerUnderskud(const std::string& initialer, const std::string& destination, const std::string& kilde,
                           bool& fejl) {
  return Ramme(initialer, "UNDERSKUD", &fejl, [&] { return UdfoerOverfoerUnderskud(destination, kilde); });
}

bool KonvOverfoerEjendom(const std::string& initialer, const std::string& destination, const std::string& kilde,
                         std::int32_t mode, bool korrespondance, bool beholdAlle, bool& fejl) {
  return Ramme(initialer, "OVERFØRSEL EJENDOMME", &fejl, [&] {
    // The year is worked out inside the lambda, so an exception from AarFraKundefilnavn is also
    // caught by the frame.
    return UdfoerOverfoerEjendom(mode, destination, kilde, AarFraKundefilnavn(kilde), korrespondance, beholdAlle);
  });
}

bool KonvOverfoerEjendomsRecord(const std::string& initialer, const std::string& destination,
                                const std::string& kilde, std::uint16_t nummer, std::int32_t mode,
                                customer_data::EjdRecType& record, bool& fejl) {
  return Ramme(initialer, "OVERFØRSEL AF EJENDOMSRECORD", &fejl, [&] {
    // The caller's record changes only when the property was found and converted.
    customer_data::EjdRecType arbejde = record;
    const bool ok = UdfoerOverfoerEjendomsRecord(destination, kilde, nummer, AarFraKundefilnavn(kilde), mode, arbejde);
    if (ok) record = arbejde;
    return ok;
  });
}

bool KonvEksisterEjendom(const std::string& initialer, const std::string& kilde, bool& fejl) {
  return Ramme(initialer, "WIN EXIST EJENDOM", &fejl,
               [&] { return UdfoerEksisterEjendom(kilde, AarFraKundefilnavn(kilde)); });
}

bool KonvHentLoebenrKommentar(const std::string& initialer, const std::string& kilde, std::string& kommentar,
                              bool& laesefejl) {
  // Cleared before the frame, so an exception leaves an empty text and not the caller's old one.
  kommentar.clear();
  return Ramme(initialer, "HENT LØBENUMMER KOMMENTAR", &laesefejl, [&] {
    bool fejl = false;
    std::string tekst;
    UdfoerHentLoebenrKommentar(kilde, AarFraKundefilnavn(kilde), fejl, tekst);
    kommentar = platform::utf8Truncate(tekst, 40);
    // A read error can arrive as this flag without an exception. The frame then still writes its
    // end line, and the text read so far is handed over.
    if (fejl) laesefejl = true;
    return !fejl;
  });
}

bool KonvOverfoerSingleData(const std::string& initialer, const std::string& destination, const std::string& kilde,
                            bool spring, std::int32_t variant, bool helRecord, bool medStamdata, bool& fejl) {
  return Ramme(initialer, "SINGLE DATAOVERFØRSEL", &fejl, [&] {
    // Answers true without a transfer and without reading the year from the file name, but the log
    // is still begun and gets both its lines.
    if (spring) return true;
    return UdfoerOverfoerSingleData(destination, kilde, AarFraKundefilnavn(kilde), helRecord, medStamdata, variant);
  });
}

bool KonvImportVirkDataFraKommaFil(const std::string& initialer, const std::string& kundeFil) {
  return Ramme(initialer, "", nullptr, [&] {
    const VirkImportDialog dialog = g_virkDialog ? g_virkDialog : [](business::VirkModul&) { return false; };
    try {
      return business::UdfoerImportVirkData(kundeFil, initialer, dialog);
    } catch (const std::exception& e) {
      // Caught here and not left to the frame, so that the error is shown while the interaction is
      // installed; the frame then sees a plain false and writes its end line.
      MeldFejl("Der er opstået en fejl ved import af kommafil til virksomhedsmodul.", e.what());
    } catch (...) {
      MeldFejl("Der er opstået en fejl ved import af kommafil til virksomhedsmodul.", "ukendt fejl");
    }
    return false;
  });
}

}  // namespace quarel::conversion
