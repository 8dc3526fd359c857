#include "tax_printouts/forms/blanket_udskrift.h"

#include "customer_data/skat_rec.h"
#include "tax_calc/core/calc_context.h"

namespace quarel::tax_printouts {

TBlanketUdskrift::TBlanketUdskrift(std::unique_ptr<TSektionsSkriver> skriver, const tax_calc::Beregning& b,
                                   std::string fil)
    : TPrintGlobal(std::move(skriver)), b_(b), fil_(std::move(fil)) {}

std::string TBlanketUdskrift::HentTekstNr(std::int32_t nr) {
  return nr <= 70 ? HentBasisTekst(Sprog, nr) : HentTekst(fil_, Sprog, nr);
}

void TBlanketUdskrift::SkrivAfsnitOverskrift4(const std::string& tekst, std::int32_t celle3) {
  const std::string tredje = celle3 == kOverskriftTom     ? std::string()
                             : celle3 == kOverskriftBlank ? std::string(" ")
                                                          : HentBasisTekst(Sprog, celle3);
  HiPrintNT().AddSection(stedKrop, "cAfsnitOvrTekstRbXxFelt",
                         {tekst, HentBasisTekst(Sprog, 3), tredje, HentBasisTekst(Sprog, 5)});
}

void TBlanketUdskrift::NySideUdenTitel() {
  HiPrintNT().AddTableStartBlankSection(0, 0, 0);
  HiPrintNT().NewPage();
}

bool TBlanketUdskrift::Vises(const std::string& vaerdi, std::uint8_t modus) const {
  bool vis = false;
  SkalVises(vaerdi, vis, modus);
  return vis;
}

bool TBlanketUdskrift::NogenVises(const std::vector<BlanketLinje>& linjer) const {
  for (const BlanketLinje& l : linjer)
    if (l.art == BlanketLinje::Art::Test && Vises(l.vaerdi, l.modus)) return true;
  return false;
}

void TBlanketUdskrift::SkrivLinje(const BlanketLinje& l) {
  if (l.art == BlanketLinje::Art::Test) {
    if (l.indsaet.empty())
      SkrivTabelLinje(fil_, Sprog, l.tekst, l.rubrik, l.vaerdi, l.felt, l.modus);
    else
      SkrivTabelLinjeParam(fil_, Sprog, l.tekst, l.rubrik, l.vaerdi, l.felt, l.modus, l.indsaet);
  } else if (l.tekst <= 70) {
    HiPrintNT().AddSection(stedKrop, "LineRkBelobFelt", {HentBasisTekst(Sprog, l.tekst), l.rubrik, l.vaerdi, l.felt});
  } else {
    SkrivTabelLinje2Param(fil_, Sprog, l.tekst, l.rubrik, l.vaerdi, l.felt, l.modus, l.indsaet);
  }
}

void TBlanketUdskrift::SkrivAfsnit(std::int32_t overskrift, const std::vector<BlanketLinje>& linjer, bool altid,
                                   std::int32_t celle3) {
  if (!altid && !NogenVises(linjer)) return;
  HiPrintNT().StartBlockProtect();
  TomLinje();
  SkrivAfsnitOverskrift4(HentTekstNr(overskrift) + ":", celle3);
  for (const BlanketLinje& l : linjer) SkrivLinje(l);
  HiPrintNT().AddSection(stedKrop, "LineAfsnitsBundstreg", {" "});
  HiPrintNT().StopBlockProtect();
}

std::string TBlanketUdskrift::FeltBeloeb(int feltNr) {
  const customer_data::ConstBeloebBlok blok = b_.SkatRec.FeltBlok(customer_data::SkatRecType::BeloebBlokAf(feltNr));
  return FormaterFeltBeloeb(20001, blok, Person, 1, 12, 0, false);
}

}  // namespace quarel::tax_printouts
