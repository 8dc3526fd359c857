// The blocks of the sibling modules in a customer file, each read by its own module's loader: the
// business module's VIRKKUNDE (and last year's, as the transfer reads it), the accounting module's
// PRKUNDE and the securities program's ANLAEG2PR. Each block read is dumped, and the business block is
// written into a file of its own and read back, as the business module saves it.

#include <cstdio>

#include "accounting/holdings_block.h"
#include "accounting/pr_block.h"
#include "business/virk_blok.h"
#include "fuzz_target.h"

using namespace quarel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = fuzz::WorkFolder() + "/1234567.4D1";
  fuzz::WriteInput(file, data, size);
  fuzz::Refused([&] {
    const std::unique_ptr<business::TPrvdVirkKundeObj> virk = business::LaesVirkKunde(file);
    fuzz::Dump(virk);
    if (!virk) return;
    business::VirkData vd;
    virk->HentVirkData(vd);
    const std::string kopi = fuzz::WorkFolder() + "/virk.4D1";
    std::remove(kopi.c_str());
    business::TPrvdVirkKundeObj blok;
    blok.GemVirkData(vd);
    if (!business::GemVirkKunde(kopi, blok)) fuzz::Finding("the business block could not be written");
    business::VirkData igen;
    const std::unique_ptr<business::TPrvdVirkKundeObj> laest = business::LaesVirkKunde(kopi);
    if (!laest) fuzz::Finding("the written business block does not read back");
    laest->HentVirkData(igen);
    if (igen.Antal() != vd.Antal()) fuzz::Finding("the written business block lost businesses");
  });
  fuzz::Refused([&] { fuzz::Dump(business::aar2013::LaesVirkKunde13(file)); });
  fuzz::Refused([&] { fuzz::Dump(accounting::LaesPRKundeBlok(file)); });
  fuzz::Refused([&] {
    const accounting::TAPData2PrValidatorObj validator;
    const std::unique_ptr<accounting::TAPData2PrObj> anlaeg = accounting::LaesAnlaeg2PR(file, validator);
    fuzz::Dump(anlaeg);
    if (!anlaeg) return;
    // Every holding of the three lists, by the block's own look-ups.
    for (std::int32_t i = 0; i < anlaeg->AktieCount(); ++i) anlaeg->GetAktieObj(i);
    for (std::int32_t i = 0; i < anlaeg->InvBevisCount(); ++i) anlaeg->GetInvBevisObj(i);
    for (std::int32_t i = 0; i < anlaeg->ObligationCount(); ++i) anlaeg->GetObligationObj(i);
  });
  return 0;
}
