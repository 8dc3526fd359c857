#pragma once
// The framed calls behind the nine entry points of the conversion library. Each call installs the user
// interaction that the library's loader chose, begins QVKONV.LOG anew, writes its begin and end lines
// around one transfer and answers its result. Nothing thrown leaves a call: an error that ends it is
// logged where the log can still be written, answered false, and sets fejl.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "customer_data/ejendom.h"
#include "platform/user_interaction.h"

namespace quarel::business {
struct VirkModul;
}

namespace quarel::conversion {

// Makes the user interaction of one call; nil keeps the one installed (tests in the process).
using BrugerfladeFabrik = std::unique_ptr<platform::UserInteraction> (*)();
void SaetBrugerfladeFabrik(BrugerfladeFabrik fabrik);

// The dialog step of the business import: shows the import dialog on the module it is given and answers
// whether it closed after an accepted import. The library's loader gives the one with a window; without
// one nothing is imported.
using VirkImportDialog = std::function<bool(business::VirkModul&)>;
void SaetVirkImportDialog(VirkImportDialog dialog);

double KonvGetDLLVersion();
bool KonvOverfoerUnderskud(const std::string& initialer, const std::string& destination, const std::string& kilde,
                           bool& fejl);
bool KonvOverfoerEjendom(const std::string& initialer, const std::string& destination, const std::string& kilde,
                         std::int32_t mode, bool korrespondance, bool beholdAlle, bool& fejl);
bool KonvOverfoerEjendomsRecord(const std::string& initialer, const std::string& destination,
                                const std::string& kilde, std::uint16_t nummer, std::int32_t mode,
                                customer_data::EjdRecType& record, bool& fejl);
bool KonvEksisterEjendom(const std::string& initialer, const std::string& kilde, bool& fejl);
// kommentar: at most 40 characters.
bool KonvHentLoebenrKommentar(const std::string& initialer, const std::string& kilde, std::string& kommentar,
                              bool& laesefejl);
bool KonvOverfoerSingleData(const std::string& initialer, const std::string& destination, const std::string& kilde,
                            bool spring, std::int32_t variant, bool helRecord, bool medStamdata, bool& fejl);
// The business data of the customer file kundeFil filled from the comma files of its businesses. The only
// call that shows its own error: anything raised in the import is shown and answered false.
bool KonvImportVirkDataFraKommaFil(const std::string& initialer, const std::string& kundeFil);

}  // namespace quarel::conversion
