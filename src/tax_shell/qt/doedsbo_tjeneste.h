#pragma once
// The estate service of the shell (tax_shell/tjenester.h) on the main window's estate context: the
// estate rules of the master data, the estate block loaded with the customer, and the block of the open
// estate input window saved with the customer.

#include "tax_shell/qt/main_form.h"
#include "tax_shell/tjenester.h"

namespace quarel::tax_shell {

class DoedsboTjeneste : public Doedsbo {
 public:
  explicit DoedsboTjeneste(TMainForm& main) : main_(main) {}

  bool ErSkiftetBoValgt(const customer_data::StamdataRecType& sd) override;
  bool ErAfdoedMedSkiftetBo(int person, const customer_data::StamdataRecType& sd) override;
  bool ErIndtastningTilladtVedBo(const customer_data::StamdataRecType& sd) override;
  void HentSkiftetBoData(const std::string& kundefil) override;
  std::unique_ptr<customer_data::TPrvdDataBlockObj> SkiftetBoBlok() override;
  void NulstilSkiftetBo() override;

 private:
  TMainForm& main_;
};

}  // namespace quarel::tax_shell
