#pragma once
// The test runs of "/Z=": after the first activation has opened the customer named by "/K=", the
// customer is calculated and tested against its reference figures, its list entry is updated and the
// program ends with the outcome as its exit code (tax_exchange/test_beregning.h). Code 32 then prints
// every printout that applies to the customer on the default printer; a print that fails ends with 4. Code 33 instead
// transfers last year's data and properties into the customer's file and ends with 0 when both transfers
// answered true, else 1. A reason for codes other than 0 goes to standard error, since the run has
// nobody to show it to.

#include <functional>
#include <string>

#include "tax_shell/tjenester.h"

namespace quarel::tax_shell {

class TMainFormModel;

class TestkoerselTjeneste : public Testkoersel {
 public:
  // afslut ends the program with the exit code; filprinter readies the printer of a test print: a file
  // printer without a file is given the file named.
  TestkoerselTjeneste(TMainFormModel& model, std::function<void(int)> afslut,
                      std::function<void(const std::string&)> filprinter = {})
      : model_(model), afslut_(std::move(afslut)), filprinter_(std::move(filprinter)) {}
  void KoerTestTilstand(int kode) override;

 private:
  int Koer(int kode);
  void ForladKunde();
  TMainFormModel& model_;
  std::function<void(int)> afslut_;
  std::function<void(const std::string&)> filprinter_;
};

}  // namespace quarel::tax_shell
