#include <utility>

#include "batch_converter/konverter.h"
#include "customer_data/start_options.h"
#include "platform/application.h"

namespace quarel::batch_converter {

namespace {

// Where no customer can be chosen, and why.
class UdenSkaerm : public KundeVaelger {
 public:
  explicit UdenSkaerm(std::string grund) : grund_(std::move(grund)) {}
  std::string HvorforIngenSkaerm() override { return grund_; }
  ValgtKunde VaelgKundefilTilKonvertering() override { return {}; }

 private:
  std::string grund_;
};

}  // namespace

int KonverterProgram(const std::vector<std::string>& argv, const std::function<int()>& medSkaerm) {
  customer_data::LaesKommandolinje(customer_data::RTParam, argv);
  if (!customer_data::XmlResultatfil.empty() && customer_data::RTParam.Kundefil.empty()) {
    const platform::ScreenCheck skaerm = platform::screenForUser();
    if (skaerm.answers) return medSkaerm();
    UdenSkaerm vaelger(skaerm.reason);
    return KonverterHovedprogram(argv, vaelger);
  }
  // The customer is given, or there is no result file: nobody is asked.
  UdenSkaerm vaelger("");
  return KonverterHovedprogram(argv, vaelger);
}

}  // namespace quarel::batch_converter
